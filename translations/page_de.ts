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
    <message>
        <source>%1: not a parameter of a lesson's link</source>
        <comment>%1 is a parameter of the link</comment>
        <translation>%1: kein Parameter des Links einer Lektion</translation>
    </message>
    <message>
        <source>lesson: not a lesson written by the page (the link may be cut short)</source>
        <comment>lesson is the link's parameter</comment>
        <translation>lesson: keine Lektion, die die Seite geschrieben hat (der Link ist vielleicht abgeschnitten)</translation>
    </message>
    <message>
        <source>car: '%1' is not a car's number</source>
        <comment>car is the link's parameter</comment>
        <translation>car: „%1“ ist keine Autonummer</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>%1: %2</source>
        <comment>a place and what is wrong there: a file and a key, or a key and its value</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <comment>where a scenario file's text is not JSON</comment>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>line %1</source>
        <comment>a line of a scenario file</comment>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>illegal value</source>
        <comment>a JSON reader's error</comment>
        <translation>ungültiger Wert</translation>
    </message>
    <message>
        <source>illegal number</source>
        <comment>a JSON reader's error</comment>
        <translation>ungültige Zahl</translation>
    </message>
    <message>
        <source>unterminated string</source>
        <comment>a JSON reader's error</comment>
        <translation>nicht abgeschlossene Zeichenkette</translation>
    </message>
    <message>
        <source>unterminated object</source>
        <comment>a JSON reader's error</comment>
        <translation>nicht abgeschlossenes Objekt</translation>
    </message>
    <message>
        <source>unterminated array</source>
        <comment>a JSON reader's error</comment>
        <translation>nicht abgeschlossenes Array</translation>
    </message>
    <message>
        <source>invalid termination by number</source>
        <comment>a JSON reader's error</comment>
        <translation>ungültiges Ende nach einer Zahl</translation>
    </message>
    <message>
        <source>missing name separator</source>
        <comment>a JSON reader's error: the ':' after a key</comment>
        <translation>fehlender Doppelpunkt nach dem Namen</translation>
    </message>
    <message>
        <source>missing value separator</source>
        <comment>a JSON reader's error: the ',' between values</comment>
        <translation>fehlendes Komma zwischen Werten</translation>
    </message>
    <message>
        <source>object is missing after a comma</source>
        <comment>a JSON reader's error</comment>
        <translation>nach einem Komma fehlt ein Objekt</translation>
    </message>
    <message>
        <source>garbage at the end of the document</source>
        <comment>a JSON reader's error</comment>
        <translation>überzählige Zeichen am Ende des Dokuments</translation>
    </message>
    <message>
        <source>invalid UTF8 string</source>
        <comment>a JSON reader's error</comment>
        <translation>ungültige UTF-8-Zeichenkette</translation>
    </message>
    <message>
        <source>invalid escape sequence</source>
        <comment>a JSON reader's error</comment>
        <translation>ungültige Escape-Sequenz</translation>
    </message>
    <message>
        <source>not a scenario: the file holds a JSON array, not an object</source>
        <translation>kein Szenario: Die Datei enthält ein JSON-Array, kein Objekt</translation>
    </message>
    <message>
        <source>an array</source>
        <comment>a JSON value named in words</comment>
        <translation>ein Array</translation>
    </message>
    <message>
        <source>an object</source>
        <comment>a JSON value named in words</comment>
        <translation>ein Objekt</translation>
    </message>
    <message>
        <source>%1 is given twice (first on line %2)</source>
        <comment>%1 a key of the file</comment>
        <translation>%1 ist zweimal angegeben (zuerst in Zeile %2)</translation>
    </message>
    <message>
        <source>not a key of a scenario file</source>
        <translation>kein Schlüssel einer Szenariodatei</translation>
    </message>
    <message>
        <source>not a key here (%1)</source>
        <comment>%1 the keys that may stand here</comment>
        <translation>hier kein Schlüssel (%1)</translation>
    </message>
    <message>
        <source>has no %1</source>
        <comment>%1 a key the object must have</comment>
        <translation>hat kein %1</translation>
    </message>
    <message>
        <source>%1 is not a text</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 ist kein Text</translation>
    </message>
    <message>
        <source>%1 is not a text or a number</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 ist weder ein Text noch eine Zahl</translation>
    </message>
    <message>
        <source>%1 is not an array</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 ist kein Array</translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 ist kein Objekt</translation>
    </message>
    <message>
        <source>%1 is not a box (%2)</source>
        <comment>%1 a value as the file writes it, %2 the boxes' names</comment>
        <translation>%1 ist kein Feld (%2)</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4 or %5</source>
        <comment>the five boxes' names</comment>
        <translation>%1, %2, %3, %4 oder %5</translation>
    </message>
    <message>
        <source>%1 is not one punctuation character such as '.' or ','</source>
        <comment>%1 a decimal separator as the file writes it</comment>
        <translation>%1 ist nicht genau ein Satzzeichen wie „.“ oder „,“</translation>
    </message>
    <message>
        <source>%1 is not a seed (0 to 4294967295)</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 ist kein Startwert (0 bis 4294967295)</translation>
    </message>
    <message>
        <source>%1 is not a size from 2 to 16384</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 ist keine Größe von 2 bis 16384</translation>
    </message>
    <message>
        <source>%1 is not a 32-bit unsigned number of milliseconds</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 ist keine vorzeichenlose 32-Bit-Zahl von Millisekunden</translation>
    </message>
    <message>
        <source>%1 is not a 32-bit unsigned clock reading</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 ist kein vorzeichenloser 32-Bit-Stand der Uhr</translation>
    </message>
    <message>
        <source>%1 is not a number of ticks (0 to 2^53)</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 ist keine Anzahl von Takten (0 bis 2^53)</translation>
    </message>
    <message>
        <source>%1 is not a tick number (1 or more)</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 ist keine Taktnummer (1 oder mehr)</translation>
    </message>
    <message>
        <source>%1 is not a car's number (1 or more)</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 ist keine Autonummer (1 oder mehr)</translation>
    </message>
    <message>
        <source>%1 is not a speed in km/h (0 or more)</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 ist keine Geschwindigkeit in km/h (0 oder mehr)</translation>
    </message>
    <message>
        <source>%1 is not a number of ticks (1 or more)</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 ist keine Anzahl von Takten (1 oder mehr)</translation>
    </message>
    <message>
        <source>%1 is not a detector ("main:D" or "branch:D", D in pixels)</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 ist kein Detektor („main:D“ oder „branch:D“, D in Pixeln)</translation>
    </message>
    <message>
        <source>the box %1 is swept twice</source>
        <comment>%1 a box's name</comment>
        <translation>das Feld %1 kommt im Sweep zweimal vor</translation>
    </message>
    <message>
        <source>%1 is not a number of seeds (1 to 1000000) or a list of seeds</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 ist weder eine Anzahl von Startwerten (1 bis 1000000) noch eine Liste von Startwerten</translation>
    </message>
    <message>
        <source>an empty list of seeds</source>
        <translation>eine leere Liste von Startwerten</translation>
    </message>
    <message>
        <source>seed %1 is given twice</source>
        <translation>der Startwert %1 ist zweimal angegeben</translation>
    </message>
    <message>
        <source>%1 %2 is not a decimal number (digits, an optional '-' and '.', no exponent)</source>
        <comment>%1 FROM, TO or STEP of a sweep, %2 its value</comment>
        <translation>%1 %2 ist keine Dezimalzahl (Ziffern, wahlweise „-“ und „.“, kein Exponent)</translation>
    </message>
    <message>
        <source>%1 %2 has too many digits (at most %3 with the decimals of all three)</source>
        <comment>%1 FROM, TO or STEP of a sweep, %2 its value</comment>
        <translation>%1 %2 hat zu viele Ziffern (höchstens %3 mit den Nachkommastellen aller drei)</translation>
    </message>
    <message>
        <source>STEP %1 is not above 0</source>
        <comment>FROM, TO and STEP as a sweep names them</comment>
        <translation>STEP %1 ist nicht größer als 0</translation>
    </message>
    <message>
        <source>FROM %1 is above TO %2</source>
        <comment>FROM, TO and STEP as a sweep names them</comment>
        <translation>FROM %1 ist größer als TO %2</translation>
    </message>
    <message>
        <source>%1 values, more than the %2 an axis may have</source>
        <comment>of a sweep</comment>
        <translation>%1 Werte, mehr als die %2, die eine Achse haben darf</translation>
    </message>
    <message>
        <source>a sweep scenario runs in junction-sim or Python; the page runs single runs</source>
        <translation>ein Sweep-Szenario läuft in junction-sim oder Python; die Seite führt einzelne Läufe aus</translation>
    </message>
    <message>
        <source>the page's drawing area is 500 x 408 pixels</source>
        <translation>die Zeichenfläche der Seite ist 500 x 408 Pixel groß</translation>
    </message>
    <message>
        <source>the page's ticks read 50 ms of its clock each</source>
        <translation>jeder Takt der Seite dauert auf ihrer Uhr 50 ms</translation>
    </message>
    <message>
        <source>the page's clock starts at 0</source>
        <translation>die Uhr der Seite beginnt bei 0</translation>
    </message>
    <message>
        <source>'%1' does not read with the page's decimal separator '%2' as it does with the file's '%3'</source>
        <comment>%1 a box's text</comment>
        <translation>„%1“ liest sich mit dem Dezimaltrennzeichen der Seite, „%2“, anders als mit dem der Datei, „%3“</translation>
    </message>
    <message>
        <source>'%1' is not main:D or branch:D</source>
        <comment>a detector's place as typed</comment>
        <translation>„%1“ ist weder main:D noch branch:D</translation>
    </message>
    <message>
        <source>%1 is off the main road, which runs from -10 to %2</source>
        <comment>%1 a detector's place, main:D</comment>
        <translation>%1 liegt nicht auf der Hauptstraße, die von -10 bis %2 reicht</translation>
    </message>
    <message>
        <source>%1 is off the branch road, which runs from above %2 to %3</source>
        <comment>%1 a detector's place, branch:D</comment>
        <translation>%1 liegt nicht auf der abzweigenden Straße, die von über %2 bis %3 reicht</translation>
    </message>
    <message>
        <source>the tick is not a tick number (1 or more)</source>
        <comment>of an intervention</comment>
        <translation>der Takt ist keine Taktnummer (1 oder mehr)</translation>
    </message>
    <message>
        <source>the car is not a car's number (1 or more)</source>
        <comment>of an intervention</comment>
        <translation>das Auto ist keine Autonummer (1 oder mehr)</translation>
    </message>
    <message>
        <source>the speed is not 0 km/h or more</source>
        <comment>of an intervention</comment>
        <translation>die Geschwindigkeit ist nicht 0 km/h oder mehr</translation>
    </message>
    <message>
        <source>the ticks are not a number of ticks (1 or more)</source>
        <comment>of an intervention: how long it lasts</comment>
        <translation>die Takte sind keine Anzahl von Takten (1 oder mehr)</translation>
    </message>
</context>
</TS>
