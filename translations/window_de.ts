<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TAboutText</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>%1
%2
Version %3
%4
%5</source>
        <translation>%1
%2
Version %3
%4
%5</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Road traffic at a junction: the picture, the Pause button, three figures and six settings</source>
        <translation>Straßenverkehr an einer Einmündung: das Bild, die Schaltfläche Pause, drei Kennzahlen und sechs Einstellungen</translation>
    </message>
    <message>
        <source>Stops and resumes the animation; keys %1</source>
        <translation>Hält die Animation an und setzt sie fort; Tasten %1</translation>
    </message>
    <message>
        <source>Traffic picture</source>
        <translation>Verkehrsbild</translation>
    </message>
    <message>
        <source>The road and its cars.</source>
        <translation>Die Straße und ihre Autos.</translation>
    </message>
    <message>
        <source>choices</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source> choices</source>
        <translation> – Auswahl</translation>
    </message>
    <message>
        <source> table</source>
        <translation> – Tabelle</translation>
    </message>
</context>
<context>
    <name>TCarPanelWindow</name>
    <message>
        <source>tick</source>
        <translation>Takt</translation>
    </message>
    <message>
        <source>slot</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>Pos</translation>
    </message>
    <message>
        <source>X, Y</source>
        <translation>X, Y</translation>
    </message>
    <message>
        <source>turning car</source>
        <translation>abbiegendes Auto</translation>
    </message>
    <message>
        <source>through car</source>
        <translation>durchfahrendes Auto</translation>
    </message>
    <message>
        <source>right edge</source>
        <translation>rechter Rand</translation>
    </message>
    <message>
        <source>branch road</source>
        <translation>abzweigende Straße</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Car panel</source>
        <translation>Autotafel</translation>
    </message>
    <message>
        <source>speed since it entered</source>
        <translation>Geschwindigkeit seit der Einfahrt</translation>
    </message>
    <message>
        <source>backwards</source>
        <translation>rückwärts</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keines</translation>
    </message>
</context>
<context>
    <name>TCompareWindow</name>
    <message>
        <source>flow (cars/h, last 10 s)</source>
        <translation>Fluss (Autos/h, letzte 10 s)</translation>
    </message>
    <message>
        <source>queue (cars)</source>
        <translation>Stau (Autos)</translation>
    </message>
    <message>
        <source>%1 flow (veh/h, 60 s)</source>
        <translation>%1 Fluss (Fz/h, 60 s)</translation>
    </message>
    <message>
        <source>%1 speed (km/h, 60 s)</source>
        <translation>%1 Geschwindigkeit (km/h, 60 s)</translation>
    </message>
    <message>
        <source>Compare: this run and its twin from tick %1</source>
        <translation>Vergleich: dieser Lauf und sein Zwilling ab Takt %1</translation>
    </message>
</context>
<context>
    <name>TControlsWindow</name>
    <message>
        <source>Junction traffic – Controls</source>
        <translation>Junction traffic – Steuerung</translation>
    </message>
</context>
<context>
    <name>TDetectorsWindow</name>
    <message>
        <source>flow (veh/h)</source>
        <translation>Fluss (Fz/h)</translation>
    </message>
    <message>
        <source>mean headway (s)</source>
        <translation>mittlere Zeitlücke (s)</translation>
    </message>
    <message>
        <source>Right-click the road in the drawing area to place or remove a detector. Flow, speed and headway cover the last 60 s.</source>
        <translation>Rechtsklick auf die Straße in der Zeichenfläche setzt oder entfernt einen Detektor. Fluss, Geschwindigkeit und Zeitlücke gelten für die letzten 60 s.</translation>
    </message>
    <message>
        <source>detector</source>
        <translation>Detektor</translation>
    </message>
    <message>
        <source>place</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>passed</source>
        <translation>vorbei</translation>
    </message>
</context>
<context>
    <name>TFrameFile</name>
    <message>
        <source>there is no frame yet</source>
        <translation>es gibt noch kein Bild</translation>
    </message>
    <message>
        <source>JPEG images (*.jpg *.jpeg)</source>
        <translation>JPEG-Bilder (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP images (*.bmp)</source>
        <translation>BMP-Bilder (*.bmp)</translation>
    </message>
    <message>
        <source>WebP images (*.webp)</source>
        <translation>WebP-Bilder (*.webp)</translation>
    </message>
    <message>
        <source>TIFF images (*.tif *.tiff)</source>
        <translation>TIFF-Bilder (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>frames cannot be written as .%1 files; name the file %2</source>
        <translation>Bilder lassen sich nicht als .%1-Dateien schreiben; nennen Sie die Datei %2</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Junction traffic – Help</source>
        <translation>Junction traffic – Hilfe</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The window&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Das Fenster&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Cars enter the main road at the left edge, 20 steps a second. Through cars (blue) drive on to the right edge; turning cars (green) brake before the junction and leave by the branch road. The red car is the car in the first slot of the car table. &lt;b&gt;Pause&lt;/b&gt; stops and resumes the animation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Autos fahren am linken Rand auf die Hauptstraße, 20 Schritte in der Sekunde. Durchfahrende Autos (blau) fahren bis zum rechten Rand; abbiegende Autos (grün) bremsen vor der Einmündung und verlassen die Straße über die abzweigende Straße. Das rote Auto ist das Auto im ersten Platz der Autotabelle. &lt;b&gt;Pause&lt;/b&gt; hält die Animation an und setzt sie fort.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;On the left: &lt;b&gt;car per hour&lt;/b&gt;, 30 cars divided by the time between the last two entries of a car into the red car&apos;s slot; &lt;b&gt;car number&lt;/b&gt;, the serial number of the last car that entered; &lt;b&gt;red car speed&lt;/b&gt;, in km/h, shown at each reading of the settings.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Links: &lt;b&gt;car per hour&lt;/b&gt;, 30 Autos geteilt durch die Zeit zwischen den beiden letzten Einfahrten eines Autos in den Platz des roten Autos; &lt;b&gt;car number&lt;/b&gt;, die laufende Nummer des zuletzt eingefahrenen Autos; &lt;b&gt;red car speed&lt;/b&gt;, in km/h, bei jedem Lesen der Einstellungen angezeigt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The settings&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Die Einstellungen&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;They are read every fifth step while the red car is on the road. &lt;b&gt;Min Speed&lt;/b&gt; (km/h): on the way to the junction a turning car is braked whenever it is faster than a limit that falls to Min Speed at the junction. &lt;b&gt;Max Speed&lt;/b&gt; (km/h): the speed entering cars start with (free driving speeds up to 100 km/h, a released follower gains 20 km/h). &lt;b&gt;turn &amp;gt; (0-100%)&lt;/b&gt;: ten times it is compared with a draw from 0 to min group × 1000; a hit starts a group of min group turning cars. &lt;b&gt;car on screen&lt;/b&gt;: the number of car slots, 30. &lt;b&gt;min interval&lt;/b&gt; (pixels): the gap below which a car takes the speed of the car ahead. &lt;b&gt;min group&lt;/b&gt;: the size of a group of turning cars. A text that is not a number brings up an error box.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Sie werden jeden fünften Schritt gelesen, solange das rote Auto auf der Straße ist. &lt;b&gt;Min Speed&lt;/b&gt; (km/h): auf dem Weg zur Einmündung wird ein abbiegendes Auto gebremst, sobald es schneller ist als eine Grenze, die bis zur Einmündung auf Min Speed fällt. &lt;b&gt;Max Speed&lt;/b&gt; (km/h): die Geschwindigkeit, mit der einfahrende Autos beginnen (freie Fahrt beschleunigt bis 100 km/h, ein freigegebenes Folgeauto gewinnt 20 km/h). &lt;b&gt;turn &amp;gt; (0-100%)&lt;/b&gt;: das Zehnfache wird mit einer Zufallszahl von 0 bis min group × 1000 verglichen; ein Treffer beginnt eine Gruppe von min group abbiegenden Autos. &lt;b&gt;car on screen&lt;/b&gt;: die Zahl der Autoplätze, 30. &lt;b&gt;min interval&lt;/b&gt; (Pixel): der Abstand, unterhalb dessen ein Auto die Geschwindigkeit des vorderen übernimmt. &lt;b&gt;min group&lt;/b&gt;: die Größe einer Gruppe abbiegender Autos. Ein Text, der keine Zahl ist, öffnet ein Fehlerfenster.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The model&apos;s scale&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Der Maßstab des Modells&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;One pixel is 5/18 m (0.28 m), and a speed of one pixel a step is 20 km/h. A car is 10 pixels, 2.8 m, long, and the 500-pixel road is about 139 m. Cars this short follow at gaps of a few metres, so flows (13,000 to 21,000 cars an hour), headways (well under a second) and densities (over 200 cars a km) are several times those of a real lane, which carries about 2,000 cars an hour.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ein Pixel ist 5/18 m (0,28 m), und eine Geschwindigkeit von einem Pixel je Schritt ist 20 km/h. Ein Auto ist 10 Pixel, 2,8 m, lang, und die 500 Pixel lange Straße misst etwa 139 m. So kurze Autos folgen einander in Abständen von wenigen Metern, daher sind Flüsse (13.000 bis 21.000 Autos in der Stunde), Zeitlücken (weit unter einer Sekunde) und Dichten (über 200 Autos je km) ein Mehrfaches derer eines echten Fahrstreifens, der etwa 2.000 Autos in der Stunde trägt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Two flow figures: &lt;b&gt;car per hour&lt;/b&gt; on the form is the rate at which cars have recently entered the red car&apos;s slot (30 cars over the time of one round of the slots), a figure of the last few seconds; the &lt;b&gt;flow_per_hour&lt;/b&gt; of junction-sim&apos;s summary counts the cars that left the road over the whole run, its empty start included, so it is lower for the same run. The plots&apos; and the detectors&apos; flows count cars passing a place.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Zwei Flusszahlen: &lt;b&gt;car per hour&lt;/b&gt; im Formular ist die Rate, mit der zuletzt Autos in den Platz des roten Autos eingefahren sind (30 Autos in der Zeit einer Runde durch die Plätze), eine Zahl der letzten Sekunden; &lt;b&gt;flow_per_hour&lt;/b&gt; in der Zusammenfassung von junction-sim zählt die Autos, die die Straße im ganzen Lauf verlassen haben, den leeren Anfang eingeschlossen, und ist daher für denselben Lauf kleiner. Die Flüsse der Diagramme und der Detektoren zählen die Autos, die einen Ort passieren.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Beyond the form&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Jenseits des Formulars&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A right click on the picture, the Menu key or Shift+F10 opens its menu. A left click on the picture selects a car and gives the keys to the picture (a ring around it shows that it has them); Escape in a box gives them back to it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ein Rechtsklick auf das Bild, die Menütaste oder Umschalt+F10 öffnet sein Menü. Ein Linksklick auf das Bild wählt ein Auto und gibt dem Bild die Tastatur (ein Rahmen darum zeigt es); Escape in einem Feld gibt sie ihm zurück.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Controls&lt;/b&gt;: run and pause, one tick forward or back, the speed, a timeline of the last ten minutes to go back to, restarts with a seed, the clock, and the junction-sim command that replays the run.&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Steuerung&lt;/b&gt;: Lauf und Pause, ein Takt vor oder zurück, die Geschwindigkeit, eine Zeitleiste der letzten zehn Minuten zum Zurückgehen, Neustarts mit einem Startwert, die Uhr und der junction-sim-Befehl, der den Lauf wiederholt.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Space-time diagram&lt;/b&gt;: the last minute of every car&apos;s position along the road; a click on a line selects that car, also one that has left (within the last 15 minutes).&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Weg-Zeit-Diagramm&lt;/b&gt;: die letzte Minute der Position jedes Autos entlang der Straße; ein Klick auf eine Linie wählt dieses Auto, auch eines, das die Straße verlassen hat (in den letzten 15 Minuten).&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Car panel&lt;/b&gt;: the selected car&apos;s speed, place, leader and what set its speed, and its speed over the time it has been on the road; frozen once it has left.&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Autotafel&lt;/b&gt;: Geschwindigkeit, Ort und Vorderauto des gewählten Autos, was seine Geschwindigkeit bestimmt hat, und seine Geschwindigkeit über die Zeit auf der Straße; hat es die Straße verlassen, bleiben die letzten Werte stehen.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Detectors&lt;/b&gt;: loop detectors placed on the roads (from the menu, or D with the picture focused), with their passages, flow and mean speed; each can be removed.&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Detektoren&lt;/b&gt;: Schleifendetektoren auf den Straßen (aus dem Menü oder mit D, wenn das Bild die Tastatur hat), mit ihren Durchfahrten, ihrem Fluss und ihrer mittleren Geschwindigkeit; jeder lässt sich entfernen.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Plots&lt;/b&gt;: speeds, cars on the road, the queue before the junction and the detectors&apos; flows over time, and the fundamental diagram (flow against density) of the section before the junction; copy or save them. The queue counts the cars before the junction slower than 20 km/h.&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Diagramme&lt;/b&gt;: Geschwindigkeiten, Autos auf der Straße, der Stau vor der Einmündung und die Flüsse der Detektoren über die Zeit, und das Fundamentaldiagramm (Fluss über Dichte) des Abschnitts vor der Einmündung; kopieren oder speichern Sie sie. Der Stau zählt die Autos vor der Einmündung, die langsamer als 20 km/h sind.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Open scenario / Save scenario&lt;/b&gt;: a run&apos;s settings, seed, timeline and description in a file; the description is shown while the scenario runs.&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Szenario öffnen / Szenario speichern&lt;/b&gt;: Einstellungen, Startwert, Zeitplan und Beschreibung eines Laufs in einer Datei; die Beschreibung wird angezeigt, solange das Szenario läuft.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;For a class: &lt;b&gt;Presentation view&lt;/b&gt; (F11) fills the screen with the picture and the figures; on a car, &lt;b&gt;Brake to a stop for 3 s&lt;/b&gt; and &lt;b&gt;Hold at … km/h for … s&lt;/b&gt; make it brake on purpose; &lt;b&gt;Compare…&lt;/b&gt; branches the run into a twin that goes on in lockstep with its own settings, measured by detectors at the places of the window&apos;s own. The two share the turning generator&apos;s seed: they make the same random draws in the same order, but once a changed setting changes which cars enter when, the same numbers fall to different cars, so the runs differ by more than the setting alone.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Für eine Klasse: &lt;b&gt;Präsentationsansicht&lt;/b&gt; (F11) füllt den Bildschirm mit dem Bild und den Kennzahlen; auf einem Auto lassen &lt;b&gt;Für 3 s bis zum Stillstand bremsen&lt;/b&gt; und &lt;b&gt;Mit … km/h für … s halten&lt;/b&gt; es absichtlich bremsen; &lt;b&gt;Vergleichen…&lt;/b&gt; verzweigt den Lauf in einen Zwilling, der im Gleichschritt mit eigenen Einstellungen weiterläuft, gemessen von Detektoren an den Orten der Detektoren des Fensters. Beide teilen den Startwert des Abbiegegenerators: sie ziehen dieselben Zufallszahlen in derselben Reihenfolge, doch sobald eine geänderte Einstellung ändert, welche Autos wann einfahren, fallen dieselben Zahlen auf andere Autos, so dass sich die Läufe um mehr als die Einstellung allein unterscheiden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Keys&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Tasten&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Single keys (letters, “.”, “+”) act wherever no text is typed; the forms after the semicolon act in every window, also in a box.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Einzelne Tasten (Buchstaben, „.“, „+“) wirken überall, wo kein Text getippt wird; die Formen nach dem Semikolon wirken in jedem Fenster, auch in einem Feld.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Settings&lt;/b&gt; (S): a slider for each of the five settings, with its range; moving one writes a whole number into the setting&apos;s box, a text the model always reads.&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Einstellungen&lt;/b&gt; (S): ein Schieberegler für jede der fünf Einstellungen, mit ihrem Bereich; wer einen bewegt, schreibt eine ganze Zahl in das Feld der Einstellung, einen Text, den das Modell immer liest.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;With the keys alone: with the picture focused (or in the presentation view) the arrow keys select a car, starting with the one that entered last; Shift+Left and Shift+Right move a dashed place for a detector along its road, Shift+Up and Shift+Down move it to the other road; D places a detector at the selected car or at that place, and the Menu key opens the menu for them.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nur mit der Tastatur: hat das Bild die Tastatur (oder in der Präsentationsansicht), wählen die Pfeiltasten ein Auto, zuerst das zuletzt eingefahrene; Umschalt+Links und Umschalt+Rechts bewegen einen gestrichelten Ort für einen Detektor entlang seiner Straße, Umschalt+Auf und Umschalt+Ab setzen ihn auf die andere Straße; D setzt einen Detektor beim gewählten Auto oder an diesem Ort, und die Menütaste öffnet das Menü für sie.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TImageMenu</name>
    <message>
        <source>Record…</source>
        <translation>Aufnehmen…</translation>
    </message>
</context>
<context>
    <name>TInterventionLines</name>
    <message>
        <source>held at %1 km/h from tick %2 for %3 ticks (%4 s)</source>
        <translation>gehalten bei %1 km/h ab Takt %2 für %3 Takte (%4 s)</translation>
    </message>
    <message>
        <source>, now</source>
        <translation>, jetzt</translation>
    </message>
</context>
<context>
    <name>TInterventionMenu</name>
    <message>
        <source>Brake to a stop for 3 s</source>
        <translation>Für 3 s bis zum Stillstand bremsen</translation>
    </message>
    <message>
        <source>Hold at … km/h for … s</source>
        <translation>Mit … km/h für … s halten</translation>
    </message>
</context>
<context>
    <name>TKeyTable</name>
    <message>
        <source>Run or pause, as “Pause” does</source>
        <translation>Laufen lassen oder anhalten, wie „Pause“</translation>
    </message>
    <message>
        <source>One tick forward (pauses first)</source>
        <translation>Einen Takt vor (hält zuerst an)</translation>
    </message>
    <message>
        <source>One tick back (pauses first)</source>
        <translation>Einen Takt zurück (hält zuerst an)</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Schneller</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Langsamer</translation>
    </message>
    <message>
        <source>Restart (asks first when it would discard more than a minute)</source>
        <translation>Neu starten (fragt zuerst, wenn mehr als eine Minute verloren ginge)</translation>
    </message>
    <message>
        <source>Move the place for a detector along the road</source>
        <translation>Den Ort für einen Detektor die Straße entlang bewegen</translation>
    </message>
    <message>
        <source>Move the place for a detector back towards the entry</source>
        <translation>Den Ort für einen Detektor zur Einfahrt zurück bewegen</translation>
    </message>
    <message>
        <source>Move the place for a detector to the other road</source>
        <translation>Den Ort für einen Detektor auf die andere Straße setzen</translation>
    </message>
    <message>
        <source>Select the next car along the road</source>
        <translation>Das nächste Auto entlang der Straße wählen</translation>
    </message>
    <message>
        <source>Select the car before along the road</source>
        <translation>Das vorige Auto entlang der Straße wählen</translation>
    </message>
    <message>
        <source>Place a detector where the selected car is, else at the place the Shift+arrow keys chose</source>
        <translation>Einen Detektor beim gewählten Auto setzen, sonst an dem mit Umschalt+Pfeiltasten gewählten Ort</translation>
    </message>
    <message>
        <source>The Controls window</source>
        <translation>Das Steuerungsfenster</translation>
    </message>
    <message>
        <source>The Settings window: a slider for each setting</source>
        <translation>Das Einstellungsfenster: ein Schieberegler für jede Einstellung</translation>
    </message>
    <message>
        <source>The space-time diagram</source>
        <translation>Das Weg-Zeit-Diagramm</translation>
    </message>
    <message>
        <source>The plots</source>
        <translation>Die Diagramme</translation>
    </message>
    <message>
        <source>Save the frame</source>
        <translation>Das Bild speichern</translation>
    </message>
    <message>
        <source>The drawing area&apos;s menu</source>
        <translation>Das Menü der Zeichenfläche</translation>
    </message>
    <message>
        <source>Back to the drawing area, from a box of the main window</source>
        <translation>Zurück zur Zeichenfläche, aus einem Feld des Hauptfensters</translation>
    </message>
    <message>
        <source>Close this window (not the main window)</source>
        <translation>Dieses Fenster schließen (nicht das Hauptfenster)</translation>
    </message>
    <message>
        <source>The presentation view, full screen (Escape or F11 leaves it)</source>
        <translation>Die Präsentationsansicht, bildschirmfüllend (Escape oder F11 verlässt sie)</translation>
    </message>
    <message>
        <source>This help</source>
        <translation>Diese Hilfe</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>TPresentationWindow</name>
    <message>
        <source>red car</source>
        <translation>rotes Auto</translation>
    </message>
    <message>
        <source>Junction traffic: presentation</source>
        <translation>Junction traffic: Präsentation</translation>
    </message>
    <message>
        <source>tick %1 · %2:%3</source>
        <translation>Takt %1 · %2:%3</translation>
    </message>
</context>
<context>
    <name>TScenarioWindow</name>
    <message>
        <source>Scenario</source>
        <translation>Szenario</translation>
    </message>
</context>
<context>
    <name>TSceneText</name>
    <message>
        <source> km/h</source>
        <translation> km/h</translation>
    </message>
    <message>
        <source>%1 cars on the road, %2 turning</source>
        <translation>%1 Autos auf der Straße, %2 biegen ab</translation>
    </message>
    <message>
        <source>queue %1</source>
        <translation>Stau %1</translation>
    </message>
    <message>
        <source>red car %1</source>
        <translation>rotes Auto %1</translation>
    </message>
    <message>
        <source>red car not on the road</source>
        <translation>rotes Auto nicht auf der Straße</translation>
    </message>
    <message>
        <source>selected car %1 (%2) at %3, %4 m along the road</source>
        <translation>gewähltes Auto %1 (%2) mit %3, %4 m entlang der Straße</translation>
    </message>
    <message>
        <source>selected car %1 has left the road</source>
        <translation>gewähltes Auto %1 hat die Straße verlassen</translation>
    </message>
    <message>
        <source>no car selected</source>
        <translation>kein Auto gewählt</translation>
    </message>
    <message>
        <source>car %1 at %2</source>
        <translation>Auto %1 mit %2</translation>
    </message>
    <message>
        <source>held: %1</source>
        <translation>gehalten: %1</translation>
    </message>
    <message>
        <source>turning</source>
        <translation>abbiegend</translation>
    </message>
    <message>
        <source>through</source>
        <translation>durchfahrend</translation>
    </message>
</context>
<context>
    <name>TSettingNames</name>
    <message>
        <source>Min Speed</source>
        <translation>Mindestgeschwindigkeit</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>Höchstgeschwindigkeit</translation>
    </message>
    <message>
        <source>turn &gt; (0-100%)</source>
        <translation>Abbiegen &gt; (0-100%)</translation>
    </message>
    <message>
        <source>min interval</source>
        <translation>Mindestabstand</translation>
    </message>
    <message>
        <source>min group</source>
        <translation>Mindestgruppe</translation>
    </message>
</context>
<context>
    <name>TSpaceTimeWindow</name>
    <message>
        <source>%1. Each car&apos;s position along the road over the last %2 s, up to tick %3 (%4 s).</source>
        <translation>%1. Die Position jedes Autos entlang der Straße in den letzten %2 s, bis Takt %3 (%4 s).</translation>
    </message>
    <message>
        <source>Car %1 is drawn bold.</source>
        <translation>Auto %1 ist fett gezeichnet.</translation>
    </message>
</context>
<context>
    <name>TWindowTexts</name>
    <message>
        <source>red car speed</source>
        <translation>Geschwindigkeit des roten Autos</translation>
    </message>
    <message>
        <source>car number</source>
        <translation>Autonummer</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>junction::TCarPanelWindow</name>
    <message>
        <source>Car %1 left the road at tick %2; its last values:</source>
        <translation>Auto %1 hat die Straße bei Takt %2 verlassen; seine letzten Werte:</translation>
    </message>
    <message>
        <source>Car %1 has left the road; its values as last seen, at tick %2:</source>
        <translation>Auto %1 hat die Straße verlassen; seine Werte, zuletzt gesehen bei Takt %2:</translation>
    </message>
    <message>
        <source>after tick %1</source>
        <translation>nach Takt %1</translation>
    </message>
    <message>
        <source>Car %1 is not on the road at tick %2.</source>
        <translation>Auto %1 ist bei Takt %2 nicht auf der Straße.</translation>
    </message>
    <message>
        <source>Click a car in the drawing area to follow it.</source>
        <translation>Klicken Sie ein Auto in der Zeichenfläche an, um ihm zu folgen.</translation>
    </message>
    <message>
        <source>Car %1</source>
        <translation>Auto %1</translation>
    </message>
    <message>
        <source>%1 (%2 s)</source>
        <translation>%1 (%2 s)</translation>
    </message>
    <message>
        <source>1 (the red car)</source>
        <translation>1 (das rote Auto)</translation>
    </message>
    <message>
        <source>%1 km/h (%2 px/tick)</source>
        <translation>%1 km/h (%2 px/Takt)</translation>
    </message>
    <message>
        <source>%1 px (%2 m)</source>
        <translation>%1 px (%2 m)</translation>
    </message>
    <message>
        <source>car %1 in slot %2, gap %3 px = %4 m</source>
        <translation>Auto %1 in Platz %2, Abstand %3 px = %4 m</translation>
    </message>
    <message>
        <source>slot %1, whose car has left</source>
        <translation>Platz %1, dessen Auto weg ist</translation>
    </message>
    <message>
        <source>not recorded (the car was not followed then)</source>
        <translation>nicht aufgezeichnet (dem Auto wurde damals nicht gefolgt)</translation>
    </message>
    <message>
        <source>%1%2 s, since tick %3</source>
        <translation>%1%2 s, seit Takt %3</translation>
    </message>
    <message>
        <source>over </source>
        <translation>über </translation>
    </message>
    <message>
        <source>%1 at tick %2</source>
        <translation>%1 bei Takt %2</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>noch nicht</translation>
    </message>
</context>
<context>
    <name>junction::TCompanions</name>
    <message>
        <source>Stops and resumes the animation (%1)</source>
        <translation>Hält die Animation an und setzt sie fort (%1)</translation>
    </message>
    <message>
        <source>Click to give the keys to the picture; right-click, %1 opens its menu. 1 px = 5/18 m; a car is 2.8 m long.</source>
        <translation>Klicken gibt dem Bild die Tastatur; Rechtsklick oder %1 öffnet sein Menü. 1 px = 5/18 m; ein Auto ist 2,8 m lang.</translation>
    </message>
    <message>
        <source>%1 (paused: press to run)</source>
        <translation>%1 (angehalten: drücken zum Weiterlaufen)</translation>
    </message>
    <message>
        <source>Restart the traffic from the beginning? The %1 minutes of this run kept so far will be discarded.</source>
        <translation>Den Verkehr von vorn beginnen? Die bisher aufbewahrten %1 Minuten dieses Laufs gehen verloren.</translation>
    </message>
</context>
<context>
    <name>junction::TCompareWindow</name>
    <message>
        <source>Twin:</source>
        <translation>Zwilling:</translation>
    </message>
    <message>
        <source>Twin&apos;s %1</source>
        <translation>%1 des Zwillings</translation>
    </message>
    <message>
        <source>Copy as junction-sim command (this run)</source>
        <translation>Als junction-sim-Befehl kopieren (dieser Lauf)</translation>
    </message>
    <message>
        <source>Copy as junction-sim command (twin)</source>
        <translation>Als junction-sim-Befehl kopieren (Zwilling)</translation>
    </message>
    <message>
        <source>The main window&apos;s run restarted: this comparison has ended. Choose &quot;Compare…&quot; again to branch the new run.</source>
        <translation>Der Lauf des Hauptfensters wurde neu gestartet: dieser Vergleich ist beendet. Wählen Sie erneut „Vergleichen…“, um den neuen Lauf zu verzweigen.</translation>
    </message>
    <message>
        <source>Since the branch (%1 s):  cars through %2 | %3 (twin %4%5)   flow %6 | %7 per hour   mean speed %8 | %9 km/h   queue %10 | %11</source>
        <translation>Seit der Verzweigung (%1 s):  Autos durch %2 | %3 (Zwilling %4%5)   Fluss %6 | %7 je Stunde   mittlere Geschwindigkeit %8 | %9 km/h   Stau %10 | %11</translation>
    </message>
    <message>
        <source>D%1 %2%3:  cars passed %4 | %5 (twin %6%7)   flow %8 | %9 per hour</source>
        <translation>D%1 %2%3:  Autos vorbei %4 | %5 (Zwilling %6%7)   Fluss %8 | %9 je Stunde</translation>
    </message>
    <message>
        <source> (since tick %1)</source>
        <translation> (seit Takt %1)</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>Dieser Lauf</translation>
    </message>
    <message>
        <source>Twin, from tick %1</source>
        <translation>Zwilling, ab Takt %1</translation>
    </message>
    <message>
        <source>Both runs: the frames, the space-time diagrams and the plots of this run and its twin</source>
        <translation>Beide Läufe: die Bilder, die Weg-Zeit-Diagramme und die Diagramme dieses Laufs und seines Zwillings</translation>
    </message>
    <message>
        <source>Both runs go on from the same state with the same turning generator, and whatever runs, steps or rewinds the main window moves both. A shared seed means the same sequence of random draws, not the same cars: once a changed setting changes which cars enter when, the two runs draw the same random numbers for different cars, so they differ by more than the setting alone.</source>
        <translation>Beide Läufe gehen vom selben Zustand mit demselben Abbiegegenerator weiter, und was das Hauptfenster laufen lässt, schrittweise schaltet oder zurückspult, bewegt beide. Ein gemeinsamer Startwert bedeutet dieselbe Folge von Zufallszahlen, nicht dieselben Autos: sobald eine geänderte Einstellung ändert, welche Autos wann einfahren, ziehen beide Läufe dieselben Zufallszahlen für andere Autos und unterscheiden sich daher um mehr als die Einstellung allein.</translation>
    </message>
    <message>
        <source>Tick %1. This run: %2 cars on the road, flow %3 per hour, queue %4. Twin: %5 cars on the road, flow %6 per hour, queue %7.</source>
        <translation>Takt %1. Dieser Lauf: %2 Autos auf der Straße, Fluss %3 je Stunde, Stau %4. Zwilling: %5 Autos auf der Straße, Fluss %6 je Stunde, Stau %7.</translation>
    </message>
    <message>
        <source>Detectors: none placed. Right-click the road in the main window to place one; the twin measures there too.</source>
        <translation>Detektoren: keine gesetzt. Ein Rechtsklick auf die Straße im Hauptfenster setzt einen; der Zwilling misst dort auch.</translation>
    </message>
</context>
<context>
    <name>junction::TControlsWindow</name>
    <message>
        <source>Runs or pauses the animation, as &quot;Pause&quot; does (key P)</source>
        <translation>Lässt die Animation laufen oder hält sie an, wie „Pause“ (Taste P)</translation>
    </message>
    <message>
        <source>◀ Tick back</source>
        <translation>◀ Takt zurück</translation>
    </message>
    <message>
        <source>Shows the tick before, from the history (key ,)</source>
        <translation>Zeigt den vorigen Takt aus dem Verlauf (Taste ,)</translation>
    </message>
    <message>
        <source>Tick forward ▶</source>
        <translation>Takt vor ▶</translation>
    </message>
    <message>
        <source>Runs one tick from the one shown (key .)</source>
        <translation>Rechnet einen Takt ab dem gezeigten (Taste .)</translation>
    </message>
    <message>
        <source>Ticks per timer event (keys + and -)</source>
        <translation>Takte je Zeitgeberereignis (Tasten + und -)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>The ticks kept: the last ten minutes. Moving it shows a past tick; running or stepping on from there starts a new branch.</source>
        <translation>Die aufbewahrten Takte: die letzten zehn Minuten. Verschieben zeigt einen vergangenen Takt; Weiterlaufen oder -schalten von dort beginnt einen neuen Zweig.</translation>
    </message>
    <message>
        <source>A fresh start of the traffic; the settings keep their texts (key R)</source>
        <translation>Ein neuer Anfang des Verkehrs; die Einstellungen behalten ihre Texte (Taste R)</translation>
    </message>
    <message>
        <source>Restart with seed</source>
        <translation>Mit Startwert neu starten</translation>
    </message>
    <message>
        <source>A fresh start with the turning generator at the seed beside</source>
        <translation>Ein neuer Anfang mit dem Abbiegegenerator beim Startwert daneben</translation>
    </message>
    <message>
        <source>0 to 4294967295; 0 is the generator&apos;s usual start</source>
        <translation>0 bis 4294967295; 0 ist der übliche Anfang des Generators</translation>
    </message>
    <message>
        <source>System clock</source>
        <translation>Systemuhr</translation>
    </message>
    <message>
        <source>The flow estimate reads the system&apos;s milliseconds</source>
        <translation>Die Flussschätzung liest die Millisekunden des Systems</translation>
    </message>
    <message>
        <source>Steady clock, 50 ms a tick</source>
        <translation>Gleichmäßige Uhr, 50 ms je Takt</translation>
    </message>
    <message>
        <source>The flow estimate reads 50 ms more every tick, as junction-sim does. A speed above 1×, a step or a rewind moves the run onto it; a restart goes back to the clock chosen here.</source>
        <translation>Die Flussschätzung liest jeden Takt 50 ms mehr, wie junction-sim. Eine Geschwindigkeit über 1×, ein Schritt oder ein Zurückspulen setzt den Lauf auf sie; ein Neustart kehrt zur hier gewählten Uhr zurück.</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Geschwindigkeit:</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Startwert:</translation>
    </message>
    <message>
        <source>Start on:</source>
        <translation>Beginnen mit:</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Laufen</translation>
    </message>
    <message>
        <source>Tick %1 · %2</source>
        <translation>Takt %1 · %2</translation>
    </message>
    <message>
        <source>on the system clock</source>
        <translation>mit der Systemuhr</translation>
    </message>
    <message>
        <source>on the steady clock from the start</source>
        <translation>mit der gleichmäßigen Uhr von Anfang an</translation>
    </message>
    <message>
        <source>ran on the system clock; the steady clock from tick %1 on</source>
        <translation>lief mit der Systemuhr; ab Takt %1 mit der gleichmäßigen Uhr</translation>
    </message>
    <message>
        <source>on the steady clock since tick %1</source>
        <translation>mit der gleichmäßigen Uhr seit Takt %1</translation>
    </message>
    <message>
        <source>Kept: ticks %1 to %2%3</source>
        <translation>Aufbewahrt: Takte %1 bis %2%3</translation>
    </message>
    <message>
        <source> (a past tick is shown)</source>
        <translation> (ein vergangener Takt wird gezeigt)</translation>
    </message>
    <message>
        <source>Replays the run up to this tick, car per hour included.</source>
        <translation>Wiederholt den Lauf bis zu diesem Takt, car per hour eingeschlossen.</translation>
    </message>
    <message>
        <source>a number from 0 to 4294967295</source>
        <translation>eine Zahl von 0 bis 4294967295</translation>
    </message>
</context>
<context>
    <name>junction::TFrameOutput</name>
    <message>
        <source>Save frame</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Could not save the frame to %1: %2</source>
        <translation>Das Bild konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>GIF animations (*.gif)</source>
        <translation>GIF-Animationen (*.gif)</translation>
    </message>
    <message>
        <source>MP4 videos (*.mp4)</source>
        <translation>MP4-Videos (*.mp4)</translation>
    </message>
    <message>
        <source>WebM videos (*.webm)</source>
        <translation>WebM-Videos (*.webm)</translation>
    </message>
    <message>
        <source>Could not record to %1: %2</source>
        <translation>Aufnahme nach %1 nicht möglich: %2</translation>
    </message>
</context>
<context>
    <name>junction::TImageMenu</name>
    <message>
        <source>Save frame as PNG…</source>
        <translation>Bild als PNG speichern…</translation>
    </message>
    <message>
        <source>Saves the model&apos;s frame, without the selection ring and the detector marks</source>
        <translation>Speichert das Bild des Modells, ohne den Auswahlring und die Detektormarken</translation>
    </message>
    <message>
        <source>Record…</source>
        <translation>Aufnehmen…</translation>
    </message>
    <message>
        <source>About Junction traffic…</source>
        <translation>Über Junction traffic…</translation>
    </message>
    <message>
        <source>Controls…</source>
        <translation>Steuerung…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Presentation view</source>
        <translation>Präsentationsansicht</translation>
    </message>
    <message>
        <source>Compare…</source>
        <translation>Vergleichen…</translation>
    </message>
    <message>
        <source>Records a GIF animation; MP4 and WebM are not in this build: it was made without FFmpeg</source>
        <translation>Nimmt eine GIF-Animation auf; MP4 und WebM fehlen in diesem Build: er wurde ohne FFmpeg gebaut</translation>
    </message>
</context>
<context>
    <name>junction::TInspection</name>
    <message>
        <source>Place detector here</source>
        <translation>Detektor hier setzen</translation>
    </message>
    <message>
        <source>Remove detector</source>
        <translation>Detektor entfernen</translation>
    </message>
    <message>
        <source>Car panel</source>
        <translation>Autotafel</translation>
    </message>
    <message>
        <source>Place detector here (%1)</source>
        <translation>Detektor hier setzen (%1)</translation>
    </message>
    <message>
        <source>Remove detector D%1 (%2)</source>
        <translation>Detektor D%1 entfernen (%2)</translation>
    </message>
</context>
<context>
    <name>junction::TInterventionMenu</name>
    <message>
        <source>Car %1, from the next tick on; the model&apos;s step does the rest</source>
        <translation>Auto %1, ab dem nächsten Takt; den Rest macht der Schritt des Modells</translation>
    </message>
    <message>
        <source>Right-click on a car, or select one with the arrow keys, to make it brake or hold a speed</source>
        <translation>Rechtsklick auf ein Auto oder Wahl mit den Pfeiltasten, um es bremsen oder eine Geschwindigkeit halten zu lassen</translation>
    </message>
    <message>
        <source>Hold car %1</source>
        <translation>Auto %1 halten</translation>
    </message>
    <message>
        <source> km/h</source>
        <translation> km/h</translation>
    </message>
    <message>
        <source>Hold at</source>
        <translation>Halten bei</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
</context>
<context>
    <name>junction::TPlotsWindow</name>
    <message>
        <source>last %1 min</source>
        <translation>letzten %1 min</translation>
    </message>
    <message>
        <source>Time span shown</source>
        <translation>Gezeigte Zeitspanne</translation>
    </message>
    <message>
        <source>Export series as CSV…</source>
        <translation>Zeitreihen als CSV exportieren…</translation>
    </message>
    <message>
        <source>Export fundamental diagram as CSV…</source>
        <translation>Fundamentaldiagramm als CSV exportieren…</translation>
    </message>
    <message>
        <source>Save plots as PNG…</source>
        <translation>Diagramme als PNG speichern…</translation>
    </message>
    <message>
        <source>Show the</source>
        <translation>Zeige die</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Cars</source>
        <translation>Autos</translation>
    </message>
    <message>
        <source>Detector flow over the last 60 s</source>
        <translation>Detektorfluss über die letzten 60 s</translation>
    </message>
    <message>
        <source>Fundamental diagram, main road before the junction, a point per 10 s</source>
        <translation>Fundamentaldiagramm, Hauptstraße vor der Einmündung, ein Punkt je 10 s</translation>
    </message>
    <message>
        <source>mean on the road</source>
        <translation>Mittel auf der Straße</translation>
    </message>
    <message>
        <source>red car</source>
        <translation>rotes Auto</translation>
    </message>
    <message>
        <source>queue before the junction (below 20 km/h)</source>
        <translation>Stau vor der Einmündung (unter 20 km/h)</translation>
    </message>
    <message>
        <source>veh/h</source>
        <translation>Fz/h</translation>
    </message>
    <message>
        <source>seconds before the tick shown</source>
        <translation>Sekunden vor dem gezeigten Takt</translation>
    </message>
    <message>
        <source>car %1</source>
        <translation>Auto %1</translation>
    </message>
    <message>
        <source>up to %1 s (tick %2)</source>
        <translation>bis %1 s (Takt %2)</translation>
    </message>
    <message>
        <source>car %1, left at tick %2</source>
        <translation>Auto %1, weg bei Takt %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Export series as CSV</source>
        <translation>Zeitreihen als CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Export fundamental diagram as CSV</source>
        <translation>Fundamentaldiagramm als CSV exportieren</translation>
    </message>
    <message>
        <source>Save plots as PNG</source>
        <translation>Diagramme als PNG speichern</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Could not save the plots to %1.</source>
        <translation>Die Diagramme konnten nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>cars</source>
        <translation>Autos</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s)</source>
        <translation>
            <numerusform>%n Punkt</numerusform>
            <numerusform>%n Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source>the last at %1 cars a km and %2 cars an hour</source>
        <translation>der letzte bei %1 Autos je km und %2 Autos je Stunde</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 none</source>
        <translation>%1 keine</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
</context>
<context>
    <name>junction::TPresentationWindow</name>
    <message>
        <source>Junction traffic</source>
        <comment>the program&apos;s name</comment>
        <translation>Junction traffic</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Presentation view, paused</source>
        <translation>Präsentationsansicht, angehalten</translation>
    </message>
    <message>
        <source>Presentation view</source>
        <translation>Präsentationsansicht</translation>
    </message>
</context>
<context>
    <name>junction::TRunControl</name>
    <message>
        <source>The run reads the system clock, so junction-sim&apos;s &quot;car per hour&quot; and the time of the last entry may differ; the cars are the same. Start on the steady clock and restart to replay it exactly.</source>
        <translation>Der Lauf liest die Systemuhr, daher können „car per hour“ von junction-sim und die Zeit der letzten Einfahrt abweichen; die Autos sind dieselben. Beginnen Sie mit der gleichmäßigen Uhr und starten Sie neu, um ihn genau zu wiederholen.</translation>
    </message>
    <message>
        <source>The run read the system clock before it went onto the steady clock, so junction-sim&apos;s &quot;car per hour&quot; and the time of the last entry may differ; the cars are the same.</source>
        <translation>Der Lauf las die Systemuhr, bevor er auf die gleichmäßige Uhr wechselte, daher können „car per hour“ von junction-sim und die Zeit der letzten Einfahrt abweichen; die Autos sind dieselben.</translation>
    </message>
</context>
<context>
    <name>junction::TScenarioWindow</name>
    <message>
        <source>The file has no description.</source>
        <translation>Die Datei hat keine Beschreibung.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Not run in the window:&lt;/p&gt;&lt;ul&gt;</source>
        <translation>&lt;p&gt;Im Fenster nicht ausgeführt:&lt;/p&gt;&lt;ul&gt;</translation>
    </message>
    <message>
        <source>Scenario %1</source>
        <translation>Szenario %1</translation>
    </message>
</context>
<context>
    <name>junction::TScenarios</name>
    <message>
        <source>Open scenario</source>
        <translation>Szenario öffnen</translation>
    </message>
    <message>
        <source>Scenarios (*.json)</source>
        <translation>Szenarien (*.json)</translation>
    </message>
    <message>
        <source>Save scenario</source>
        <translation>Szenario speichern</translation>
    </message>
    <message>
        <source>Could not save the scenario to %1: %2</source>
        <translation>Das Szenario konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>junction::TSettingsWindow</name>
    <message>
        <source>Junction traffic – Settings</source>
        <translation>Junction traffic – Einstellungen</translation>
    </message>
    <message>
        <source>Each slider writes its value into the setting&apos;s box; the traffic takes it at its next settings read. A number typed into a box moves its slider.</source>
        <translation>Jeder Schieberegler schreibt seinen Wert in das Feld der Einstellung; der Verkehr übernimmt ihn beim nächsten Lesen der Einstellungen. Eine in ein Feld getippte Zahl bewegt seinen Schieberegler.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Writes the “%1” box</source>
        <translation>Schreibt in das Feld „%1“</translation>
    </message>
    <message>
        <source>%1: least</source>
        <translation>%1: kleinster Wert</translation>
    </message>
    <message>
        <source>%1: most</source>
        <translation>%1: größter Wert</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
