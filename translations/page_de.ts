<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Page</name>
    <message>
        <source>English</source>
        <comment>this language's own name, in the language switch</comment>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Junction traffic</source>
        <translation>Verkehr an der Abzweigung</translation>
    </message>
    <message>
        <source>The drawing</source>
        <translation>Die Zeichnung</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Fit</source>
        <comment>the drawing's zoom that fits the screen</comment>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Presentation (F11)</source>
        <translation>Präsentation (F11)</translation>
    </message>
    <message>
        <source>Leave presentation (Esc)</source>
        <translation>Präsentation beenden (Esc)</translation>
    </message>
    <message>
        <source>The junction: main road, branch road and cars</source>
        <translation>Die Abzweigung: Hauptstraße, abzweigende Straße und Autos</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Bedienung</translation>
    </message>
    <message>
        <source>◀︎ tick</source>
        <comment>one tick back</comment>
        <translation>◀︎ Takt</translation>
    </message>
    <message>
        <source>tick ▶︎</source>
        <comment>one tick forward</comment>
        <translation>Takt ▶︎</translation>
    </message>
    <message>
        <source>Run or pause</source>
        <translation>Starten oder anhalten</translation>
    </message>
    <message>
        <source>speed</source>
        <comment>the speed of the animation</comment>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>as fast as it goes</source>
        <comment>a speed of the animation</comment>
        <translation>so schnell es geht</translation>
    </message>
    <message>
        <source>The ten-minute history</source>
        <translation>Die letzten zehn Minuten</translation>
    </message>
    <message>
        <source>seed</source>
        <comment>of the random generator</comment>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>Keys: . one tick forward, , one tick back, P run or pause, + and - speed, R restart, [ and ] previous and next car.</source>
        <translation>Tasten: . ein Takt vor, , ein Takt zurück, P starten oder anhalten, + und - Tempo, R neu starten, [ und ] voriges und nächstes Auto.</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Record WebM</source>
        <translation>WebM aufnehmen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>A new version of the page is ready.</source>
        <translation>Eine neue Version der Seite ist bereit.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Install</source>
        <comment>installs the page as an app</comment>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Each slider writes its text into the form's box; typing into a box works as before.</source>
        <translation>Jeder Schieberegler schreibt seinen Text in das Feld des Formulars; Tippen in ein Feld wirkt wie bisher.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a slider's range</comment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1 lies outside %2, what the model expects; the box's text is used as typed.</source>
        <comment>value, range</comment>
        <translation>%1 liegt außerhalb von %2, dem Bereich, den das Modell erwartet; der Text des Feldes gilt so, wie er getippt ist.</translation>
    </message>
    <message>
        <source>%1 px</source>
        <comment>pixels of the drawing</comment>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>a percentage</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 cars</source>
        <translation>%1 Autos</translation>
    </message>
    <message>
        <source>Car</source>
        <comment>the car panel's heading</comment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>(tap or click a car)</source>
        <translation>(Auto antippen oder anklicken)</translation>
    </message>
    <message>
        <source>Previous car</source>
        <translation>Voriges Auto</translation>
    </message>
    <message>
        <source>Next car</source>
        <translation>Nächstes Auto</translation>
    </message>
    <message>
        <source>No car on the road.</source>
        <translation>Kein Auto auf der Straße.</translation>
    </message>
    <message>
        <source>Detector place, main:D or branch:D</source>
        <translation>Ort des Detektors, main:D oder branch:D</translation>
    </message>
    <message>
        <source>Place</source>
        <comment>places a detector</comment>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>The link: %1.</source>
        <translation>Der Link: %1.</translation>
    </message>
    <message>
        <source>tick %1 (%2 s)</source>
        <translation>Takt %1 (%2 s)</translation>
    </message>
    <message>
        <source>running</source>
        <translation>läuft</translation>
    </message>
    <message>
        <source>decimal separator &quot;%1&quot;</source>
        <translation>Dezimaltrennzeichen „%1“</translation>
    </message>
    <message>
        <source>The seed '%1' is not a number 0..4294967295.</source>
        <translation>Der Startwert „%1“ ist keine Zahl von 0 bis 4294967295.</translation>
    </message>
    <message>
        <source>%1 in slot %2 (%3)</source>
        <comment>car number, slot, kind</comment>
        <translation>%1 in Platz %2 (%3)</translation>
    </message>
    <message>
        <source>position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Pos %1, drawn at (%2, %3)</source>
        <translation>Pos %1, gezeichnet bei (%2, %3)</translation>
    </message>
    <message>
        <source>car %1 (slot %2), %3 ahead</source>
        <translation>Auto %1 (Platz %2), %3 voraus</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 oder mehr</translation>
    </message>
    <message>
        <source>gone from the record</source>
        <translation>nicht mehr in der Aufzeichnung</translation>
    </message>
    <message>
        <source>none in this tick</source>
        <comment>no rule set the speed</comment>
        <translation>keine in diesem Takt</translation>
    </message>
    <message>
        <source>at the right edge</source>
        <translation>am rechten Rand</translation>
    </message>
    <message>
        <source>at the end of the branch road</source>
        <translation>am Ende der abzweigenden Straße</translation>
    </message>
    <message>
        <source>backwards, behind the entry</source>
        <translation>rückwärts, hinter der Einfahrt</translation>
    </message>
    <message>
        <source>%1 passed</source>
        <comment>cars that passed a detector</comment>
        <translation>%1 vorbei</translation>
    </message>
    <message>
        <source>flow —</source>
        <translation>Fluss —</translation>
    </message>
    <message>
        <source>%1 veh/h</source>
        <comment>vehicles per hour</comment>
        <translation>%1 Fz/h</translation>
    </message>
    <message>
        <source>Copied the link: %1</source>
        <translation>Link kopiert: %1</translation>
    </message>
    <message>
        <source>Copied the command: %1</source>
        <translation>Befehl kopiert: %1</translation>
    </message>
    <message>
        <source>The link (select and copy it): %1</source>
        <translation>Der Link (markieren und kopieren): %1</translation>
    </message>
    <message>
        <source>The command (select and copy it): %1</source>
        <translation>Der Befehl (markieren und kopieren): %1</translation>
    </message>
    <message>
        <source>This browser cannot record the drawing area as WebM.</source>
        <translation>Dieser Browser kann die Zeichenfläche nicht als WebM aufnehmen.</translation>
    </message>
    <message>
        <source>The page could not start: %1</source>
        <translation>Die Seite konnte nicht starten: %1</translation>
    </message>
    <message>
        <source>red car speed (km/h)</source>
        <translation>Tempo des roten Autos (km/h)</translation>
    </message>
    <message>
        <source>cars on the road</source>
        <translation>Autos auf der Straße</translation>
    </message>
    <message>
        <source>queue before the junction</source>
        <translation>Stau vor der Abzweigung</translation>
    </message>
    <message>
        <source>fundamental diagram: flow (veh/h) against density (veh/km), every 10 s</source>
        <translation>Fundamentaldiagramm: Fluss (Fz/h) über Dichte (Fz/km), alle 10 s</translation>
    </message>
    <message>
        <source>%1 veh/km</source>
        <comment>vehicles per kilometre</comment>
        <translation>%1 Fz/km</translation>
    </message>
    <message>
        <source>Tick %1 (%2 s): %3 cars on the road, %4 of them turning; red car %5; queue before the junction %6.</source>
        <comment>the scene in words, for screen readers</comment>
        <translation>Takt %1 (%2 s): %3 Autos auf der Straße, davon %4 abbiegend; rotes Auto %5; Stau vor der Abzweigung %6.</translation>
    </message>
    <message>
        <source>Tick %1 (%2 s): the roads without cars, as a box's text does not convert.</source>
        <translation>Takt %1 (%2 s): die Straßen ohne Autos, da der Text eines Feldes nicht umgewandelt werden kann.</translation>
    </message>
    <message>
        <source>not on the road</source>
        <comment>the red car</comment>
        <translation>nicht auf der Straße</translation>
    </message>
    <message>
        <source>Selected: car %1 at %2.</source>
        <comment>car number, its speed</comment>
        <translation>Ausgewählt: Auto %1 mit %2.</translation>
    </message>
    <message>
        <source>The last minute up to %1 s: red car speed %2, mean speed %3, %4 cars on the road, queue %5.</source>
        <comment>the plots' text alternative</comment>
        <translation>Die letzte Minute bis %1 s: Tempo des roten Autos %2, mittleres Tempo %3, %4 Autos auf der Straße, Stau %5.</translation>
    </message>
    <message>
        <source>Fundamental diagram: no point yet (one every 10 s).</source>
        <translation>Fundamentaldiagramm: noch kein Punkt (einer alle 10 s).</translation>
    </message>
    <message>
        <source>Fundamental diagram, %1 points; the latest: %2 at %3.</source>
        <comment>count, flow, density</comment>
        <translation>Fundamentaldiagramm, %1 Punkte; der neueste: %2 bei %3.</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>a large figure of the presentation</comment>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Mean speed</source>
        <comment>a large figure of the presentation</comment>
        <translation>Mittleres Tempo</translation>
    </message>
    <message>
        <source>Cars on the road</source>
        <comment>a large figure of the presentation</comment>
        <translation>Autos auf der Straße</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>a large figure of the presentation</comment>
        <translation>Stau</translation>
    </message>
    <message>
        <source>'%1' is not a setting of the link</source>
        <translation>„%1“ ist keine Einstellung des Links</translation>
    </message>
    <message>
        <source>seed: '%1' is not a number 0..4294967295</source>
        <comment>seed is the link's parameter</comment>
        <translation>seed: „%1“ ist keine Zahl von 0 bis 4294967295</translation>
    </message>
    <message>
        <source>speed: '%1' is not one of %2</source>
        <comment>speed is the link's parameter</comment>
        <translation>speed: „%1“ ist keins von %2</translation>
    </message>
    <message>
        <source>ticks: '%1' is not a number 0..12000</source>
        <comment>ticks is the link's parameter</comment>
        <translation>ticks: „%1“ ist keine Zahl von 0 bis 12000</translation>
    </message>
</context>
</TS>
