<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Lessons</name>
    <message>
        <source>&apos;%1&apos; is not a number of seconds, 0.05 or more.</source>
        <translation>„%1“ ist keine Anzahl Sekunden von 0,05 oder mehr.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a speed of 0 km/h or more.</source>
        <translation>„%1“ ist keine Geschwindigkeit von 0 km/h oder mehr.</translation>
    </message>
    <message>
        <source>1. The phantom jam</source>
        <translation>1. Der Stau aus dem Nichts</translation>
    </message>
    <message>
        <source>2. Turning groups and the min group</source>
        <translation>2. Abbiegergruppen und „min group“</translation>
    </message>
    <message>
        <source>3. The min interval and the fundamental diagram</source>
        <translation>3. „min interval“ und das Fundamentaldiagramm</translation>
    </message>
    <message>
        <source>A jam from turning groups</source>
        <translation>Ein Stau aus Abbiegergruppen</translation>
    </message>
    <message>
        <source>A jam from turning groups: every draw starts a group of five turning cars, so about two cars in three brake before the junction. Watch the queue grow back from the junction to the entry, the through cars caught in it, and the flow fall below 4,000 cars an hour.</source>
        <translation>Ein Stau aus Abbiegergruppen: Jede Ziehung beginnt eine Gruppe von fünf Abbiegern, sodass etwa zwei von drei Autos vor der Kreuzung bremsen. Beobachten Sie, wie die Schlange von der Kreuzung bis zur Einfahrt zurückwächst, die Geradeausfahrer darin gefangen, und der Fluss unter 4.000 Autos pro Stunde fällt.</translation>
    </message>
    <message>
        <source>A jam with no cause in sight: one driver brakes hard for three seconds, and long after that driver has gone, cars further back still stand.</source>
        <translation>Ein Stau ohne sichtbaren Grund: Ein Fahrer bremst drei Sekunden lang scharf, und lange nachdem er weitergefahren ist, stehen weiter hinten noch Autos.</translation>
    </message>
    <message>
        <source>A phantom jam: free-flowing traffic at 100 km/h, no car turns, and at 30 s one car past the junction (number 156) brakes to a stop for 3 s. Watch the space-time diagram: behind the orange mark the cars brake one after the other, later the further back they are, and the jam grows back towards the entry while the cars ahead drive on; the road needs twice as long as the brake to run freely again.</source>
        <translation>Ein Stau aus dem Nichts: fließender Verkehr mit 100 km/h, kein Auto biegt ab, und bei 30 s bremst ein Auto hinter der Abzweigung (Nummer 156) 3 s lang bis zum Stillstand. Beobachten Sie das Weg-Zeit-Diagramm: Hinter der orangen Markierung bremsen die Autos eins nach dem anderen, je weiter hinten, desto später, und der Stau wächst zur Einfahrt zurück, während die Autos davor weiterfahren; die Straße braucht doppelt so lange wie das Bremsen, bis sie wieder frei fließt.</translation>
    </message>
    <message>
        <source>A turning car brakes before the junction and holds up everyone behind it. The same number of turning cars hurts less when they come together.</source>
        <translation>Ein abbiegendes Auto bremst vor der Kreuzung und hält alle dahinter auf. Gleich viele Abbieger schaden weniger, wenn sie zusammen kommen.</translation>
    </message>
    <message>
        <source>A twin of the run goes on from the tick shown, in step with it; give it other texts and see both.</source>
        <translation>Ein Zwilling des Laufs geht vom gezeigten Takt an im Gleichschritt mit ihm weiter; geben Sie ihm andere Texte und sehen Sie beide.</translation>
    </message>
    <message>
        <source>Ask.</source>
        <translation>Fragen Sie.</translation>
    </message>
    <message>
        <source>Brake or hold a car</source>
        <translation>Ein Auto bremsen oder halten</translation>
    </message>
    <message>
        <source>Brake to a stop for %1 s</source>
        <translation>%1 s lang bis zum Stillstand bremsen</translation>
    </message>
    <message>
        <source>Close the twin</source>
        <translation>Zwilling schließen</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Compare from this tick</source>
        <translation>Ab diesem Takt vergleichen</translation>
    </message>
    <message>
        <source>Copy its junction-sim command</source>
        <translation>Seinen junction-sim-Befehl kopieren</translation>
    </message>
    <message>
        <source>Copy link to this lesson</source>
        <translation>Link zu dieser Lektion kopieren</translation>
    </message>
    <message>
        <source>Does a larger min group make the jam worse? The flow for turn 0 to 100 and min group 1 to 5, ten seeds each, five minutes of traffic a run: junction-sim --scenario FILE --plot flow.png. Watch the flow fall as turn grows, and rise, at the same turn, with larger groups: at turn 10 about one car in ten turns whatever the group, yet five in a group let 45 % more cars through than one at a time.</source>
        <translation>Macht ein größeres „min group“ den Stau schlimmer? Der Fluss für turn 0 bis 100 und min group 1 bis 5, je zehn Startwerte, fünf Minuten Verkehr pro Lauf: junction-sim --scenario FILE --plot flow.png. Beobachten Sie, wie der Fluss mit wachsendem turn fällt und bei gleichem turn mit größeren Gruppen steigt: Bei turn 10 biegt etwa jedes zehnte Auto ab, gleich welche Gruppe, und doch lassen fünf in einer Gruppe 45 % mehr Autos durch als einzeln.</translation>
    </message>
    <message>
        <source>Free flow</source>
        <translation>Freier Verkehr</translation>
    </message>
    <message>
        <source>Free flow, to brake a car yourself</source>
        <translation>Freier Verkehr, um selbst ein Auto zu bremsen</translation>
    </message>
    <message>
        <source>Free flow: no car turns, so every car keeps 100 km/h and the next enters as soon as the entry is clear. Watch the space-time diagram&apos;s straight, evenly spaced lines, and a flow of about 21,000 cars an hour.</source>
        <translation>Freier Verkehr: Kein Auto biegt ab, also behält jedes Auto 100 km/h, und das nächste fährt ein, sobald die Einfahrt frei ist. Beobachten Sie die geraden, gleichmäßig verteilten Linien im Weg-Zeit-Diagramm und einen Fluss von etwa 21.000 Autos pro Stunde.</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>In the first minute the diagram is a comb of kinks below the junction line: each lone green turner brakes, and the blue through cars behind it bend with it. After the change the kinks gather into a few dense blocks with long straight stretches between them, and &quot;car per hour&quot; rises.</source>
        <translation>In der ersten Minute ist das Diagramm ein Kamm aus Knicken unterhalb der Kreuzungslinie: Jeder einzelne grüne Abbieger bremst, und die blauen Geradeausfahrer dahinter knicken mit ab. Nach der Änderung sammeln sich die Knicke in wenigen dichten Blöcken mit langen geraden Strecken dazwischen, und „car per hour“ steigt.</translation>
    </message>
    <message>
        <source>In the space-time diagram each car is a line, time across, position up. The orange band is the car held, the triangle marks where the hold began. Below it the lines bend flat one after the other: the jam&apos;s tail travels back towards the entry while every car in it drives forwards.</source>
        <translation>Im Weg-Zeit-Diagramm ist jedes Auto eine Linie, die Zeit nach rechts, der Ort nach oben. Das orange Band ist das gehaltene Auto, das Dreieck zeigt, wo das Halten begann. Darunter knicken die Linien eins nach dem anderen flach ab: Das Ende des Staus wandert zur Einfahrt zurück, während jedes Auto darin vorwärts fährt.</translation>
    </message>
    <message>
        <source>Lessons and scenarios</source>
        <translation>Lektionen und Szenarien</translation>
    </message>
    <message>
        <source>No driver drives slower by choice when the min interval is larger, yet the road carries a third less. What changes? Where beyond 20 px does the min interval stop mattering, and why?</source>
        <translation>Kein Fahrer fährt freiwillig langsamer, wenn „min interval“ größer ist, und doch trägt die Straße ein Drittel weniger. Was ändert sich? Ab wo jenseits von 20 px spielt „min interval“ keine Rolle mehr, und warum?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open the phantom jam</source>
        <translation>Den Stau aus dem Nichts öffnen</translation>
    </message>
    <message>
        <source>Opened %1.</source>
        <translation>%1 geöffnet.</translation>
    </message>
    <message>
        <source>Opened %1; it pauses after %2 ticks, as junction-sim stops there.</source>
        <translation>%1 geöffnet; der Lauf hält nach %2 Takten an, wie junction-sim dort aufhört.</translation>
    </message>
    <message>
        <source>Select a car first: tap or click it, or press ] for the first one.</source>
        <translation>Wählen Sie zuerst ein Auto: Tippen oder klicken Sie es an, oder drücken Sie ] für das erste.</translation>
    </message>
    <message>
        <source>Stop-and-go waves</source>
        <translation>Stop-and-go-Wellen</translation>
    </message>
    <message>
        <source>Stop-and-go waves behind the junction: with a minimum interval of 30 px a car takes its leader&apos;s speed from twice as far back, so a turning car&apos;s braking stops the whole queue behind it. Watch the queue stand, then leave past the junction in dense blocks, a wave every 10 to 20 seconds.</source>
        <translation>Stop-and-go-Wellen hinter der Kreuzung: Mit einem Mindestabstand von 30 px übernimmt ein Auto die Geschwindigkeit seines Vordermanns aus doppelter Entfernung, sodass das Bremsen eines Abbiegers die ganze Schlange dahinter anhält. Beobachten Sie, wie die Schlange steht und dann in dichten Blöcken an der Kreuzung vorbei abfließt, eine Welle alle 10 bis 20 Sekunden.</translation>
    </message>
    <message>
        <source>Tap or click a car, or choose one with [ and ]; B brakes it, H holds it.</source>
        <translation>Tippen oder klicken Sie ein Auto an, oder wählen Sie eins mit [ und ]; B bremst es, H hält es.</translation>
    </message>
    <message>
        <source>The car cannot be held: %1.</source>
        <translation>Das Auto kann nicht gehalten werden: %1.</translation>
    </message>
    <message>
        <source>The car that braked is long gone at 36 s. Why do the cars at the entry still stand? Where on the road would you have to stand to see the jam coming towards you, and how fast does it come?</source>
        <translation>Das Auto, das gebremst hat, ist bei 36 s längst weg. Warum stehen die Autos an der Einfahrt noch? Wo an der Straße müssten Sie stehen, um den Stau auf sich zukommen zu sehen, und wie schnell kommt er?</translation>
    </message>
    <message>
        <source>The fundamental diagram plots flow (cars an hour) against density (cars a kilometre). A setting that changes how drivers follow moves the road&apos;s state.</source>
        <translation>Das Fundamentaldiagramm zeigt den Fluss (Autos pro Stunde) über der Dichte (Autos pro Kilometer). Eine Einstellung, die ändert, wie Fahrer folgen, verschiebt den Zustand der Straße.</translation>
    </message>
    <message>
        <source>The pale points of the first three minutes lie low; after the change the dark points climb to more flow at about the same density. The whole curve is a sweep, which runs in junction-sim or Python: junction-sim --sweep min-interval=2:40:2 --seeds 3 --ticks 6000 --plot sweep.png</source>
        <translation>Die blassen Punkte der ersten drei Minuten liegen tief; nach der Änderung steigen die dunklen Punkte bei etwa gleicher Dichte zu mehr Fluss. Die ganze Kurve ist ein Sweep, der in junction-sim oder Python läuft: junction-sim --sweep min-interval=2:40:2 --seeds 3 --ticks 6000 --plot sweep.png</translation>
    </message>
    <message>
        <source>The phantom jam</source>
        <translation>Der Stau aus dem Nichts</translation>
    </message>
    <message>
        <source>The twin closed: the run went back before its branch.</source>
        <translation>Der Zwilling wurde geschlossen: Der Lauf ging vor seine Abzweigung zurück.</translation>
    </message>
    <message>
        <source>Thirty cars in a hundred turn either way. Why does bunching them let a third more cars through? Would a traffic engineer want turning traffic grouped for the same reason?</source>
        <translation>So oder so biegen dreißig von hundert Autos ab. Warum lässt ihre Bündelung ein Drittel mehr Autos durch? Würde eine Verkehrsplanerin abbiegenden Verkehr aus demselben Grund gebündelt haben wollen?</translation>
    </message>
    <message>
        <source>Turn and min group: a sweep</source>
        <translation>turn und min group: ein Sweep</translation>
    </message>
    <message>
        <source>Watch.</source>
        <translation>Beobachten Sie.</translation>
    </message>
    <message>
        <source>at</source>
        <translation>mit</translation>
    </message>
    <message>
        <source>car %1 brakes to a stop for %2 s from %3 s (tick %4)</source>
        <translation>Auto %1 bremst ab %3 s (Takt %4) %2 s lang bis zum Stillstand</translation>
    </message>
    <message>
        <source>car %1 held at %2 km/h for %3 s from %4 s (tick %5)</source>
        <translation>Auto %1 ab %4 s (Takt %5) %3 s lang auf %2 km/h gehalten</translation>
    </message>
    <message>
        <source>cars entered since the branch</source>
        <translation>seit der Abzweigung eingefahrene Autos</translation>
    </message>
    <message>
        <source>cars on the road</source>
        <translation>Autos auf der Straße</translation>
    </message>
    <message>
        <source>difference</source>
        <translation>Unterschied</translation>
    </message>
    <message>
        <source>junction</source>
        <translation>Kreuzung</translation>
    </message>
    <message>
        <source>positions along the road (px) against time</source>
        <translation>Orte entlang der Straße (px) über der Zeit</translation>
    </message>
    <message>
        <source>queue before the junction</source>
        <translation>Schlange vor der Kreuzung</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>scenario</source>
        <translation>Szenario</translation>
    </message>
    <message>
        <source>scenarios that come with the program</source>
        <translation>Szenarien, die mit dem Programm kommen</translation>
    </message>
    <message>
        <source>space-time diagram: every car a line, time across, position up</source>
        <translation>Weg-Zeit-Diagramm: jedes Auto eine Linie, die Zeit nach rechts, der Ort nach oben</translation>
    </message>
    <message>
        <source>the lesson&apos;s run</source>
        <translation>der Lauf der Lektion</translation>
    </message>
    <message>
        <source>the twin</source>
        <translation>der Zwilling</translation>
    </message>
    <message>
        <source>the twin: the junction</source>
        <translation>der Zwilling: die Kreuzung</translation>
    </message>
    <message>
        <source>the twin: the space-time diagram</source>
        <translation>der Zwilling: das Weg-Zeit-Diagramm</translation>
    </message>
    <message>
        <source>this run</source>
        <translation>dieser Lauf</translation>
    </message>
    <message>
        <source>this run: the junction</source>
        <translation>dieser Lauf: die Kreuzung</translation>
    </message>
    <message>
        <source>this run: the space-time diagram</source>
        <translation>dieser Lauf: das Weg-Zeit-Diagramm</translation>
    </message>
    <message>
        <source>turn 15, min interval 30, then min interval 4 from 3 minutes</source>
        <translation>turn 15, min interval 30, dann ab 3 Minuten min interval 4</translation>
    </message>
    <message>
        <source>turn 30, min group 1, then min group 6 from 60 s</source>
        <translation>turn 30, min group 1, dann ab 60 s min group 6</translation>
    </message>
    <message>
        <source>twin from tick %1</source>
        <translation>Zwilling ab Takt %1</translation>
    </message>
</context>
</TS>
