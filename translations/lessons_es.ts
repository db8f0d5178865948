<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>Lessons</name>
    <message>
        <source>&apos;%1&apos; is not a number of seconds, 0.05 or more.</source>
        <translation>«%1» no es un número de segundos de 0,05 o más.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a speed of 0 km/h or more.</source>
        <translation>«%1» no es una velocidad de 0 km/h o más.</translation>
    </message>
    <message>
        <source>1. The phantom jam</source>
        <translation>1. El atasco fantasma</translation>
    </message>
    <message>
        <source>2. Turning groups and the min group</source>
        <translation>2. Grupos que giran y «min group»</translation>
    </message>
    <message>
        <source>3. The min interval and the fundamental diagram</source>
        <translation>3. «min interval» y el diagrama fundamental</translation>
    </message>
    <message>
        <source>A jam from turning groups</source>
        <translation>Un atasco por grupos que giran</translation>
    </message>
    <message>
        <source>A jam from turning groups: every draw starts a group of five turning cars, so about two cars in three brake before the junction. Watch the queue grow back from the junction to the entry, the through cars caught in it, and the flow fall below 4,000 cars an hour.</source>
        <translation>Un atasco por grupos que giran: cada sorteo inicia un grupo de cinco coches que giran, así que unos dos de cada tres coches frenan antes del cruce. Observe cómo la cola crece desde el cruce hasta la entrada, con los coches que siguen recto atrapados en ella, y cómo el flujo cae por debajo de 4.000 coches por hora.</translation>
    </message>
    <message>
        <source>A jam with no cause in sight: one driver brakes hard for three seconds, and long after that driver has gone, cars further back still stand.</source>
        <translation>Un atasco sin causa a la vista: un conductor frena en seco durante tres segundos y, mucho después de que se haya ido, los coches de más atrás siguen parados.</translation>
    </message>
    <message>
        <source>A phantom jam: free-flowing traffic at 100 km/h, no car turns, and at 30 s one car past the junction (number 156) brakes to a stop for 3 s. Watch the space-time diagram: behind the orange mark the cars brake one after the other, later the further back they are, and the jam grows back towards the entry while the cars ahead drive on; the road needs twice as long as the brake to run freely again.</source>
        <translation>Un atasco fantasma: tráfico fluido a 100 km/h, ningún coche gira, y a los 30 s un coche pasado el cruce (el número 156) frena hasta parar durante 3 s. Observe el diagrama espacio-tiempo: detrás de la marca naranja los coches frenan uno tras otro, más tarde cuanto más atrás están, y el atasco crece hacia la entrada mientras los coches de delante siguen; la carretera tarda el doble que el frenazo en volver a fluir.</translation>
    </message>
    <message>
        <source>A turning car brakes before the junction and holds up everyone behind it. The same number of turning cars hurts less when they come together.</source>
        <translation>Un coche que gira frena antes del cruce y retiene a todos los que vienen detrás. El mismo número de coches que giran molesta menos cuando llegan juntos.</translation>
    </message>
    <message>
        <source>A twin of the run goes on from the tick shown, in step with it; give it other texts and see both.</source>
        <translation>Un gemelo de la simulación continúa desde el paso mostrado, al mismo ritmo; dele otros textos y vea ambos.</translation>
    </message>
    <message>
        <source>Ask.</source>
        <translation>Pregunte.</translation>
    </message>
    <message>
        <source>Brake or hold a car</source>
        <translation>Frenar o retener un coche</translation>
    </message>
    <message>
        <source>Brake to a stop for %1 s</source>
        <translation>Frenar hasta parar durante %1 s</translation>
    </message>
    <message>
        <source>Close the twin</source>
        <translation>Cerrar el gemelo</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Compare from this tick</source>
        <translation>Comparar desde este paso</translation>
    </message>
    <message>
        <source>Copy its junction-sim command</source>
        <translation>Copiar su orden de junction-sim</translation>
    </message>
    <message>
        <source>Copy link to this lesson</source>
        <translation>Copiar el enlace a esta lección</translation>
    </message>
    <message>
        <source>Does a larger min group make the jam worse? The flow for turn 0 to 100 and min group 1 to 5, ten seeds each, five minutes of traffic a run: junction-sim --scenario FILE --plot flow.png. Watch the flow fall as turn grows, and rise, at the same turn, with larger groups: at turn 10 about one car in ten turns whatever the group, yet five in a group let 45 % more cars through than one at a time.</source>
        <translation>¿Empeora el atasco un «min group» mayor? El flujo para turn de 0 a 100 y min group de 1 a 5, diez semillas cada uno, cinco minutos de tráfico por simulación: junction-sim --scenario FILE --plot flow.png. Observe cómo el flujo baja al crecer turn y sube, con el mismo turn, con grupos mayores: con turn 10 gira aproximadamente uno de cada diez coches sea cual sea el grupo, y sin embargo cinco en grupo dejan pasar un 45 % más de coches que de uno en uno.</translation>
    </message>
    <message>
        <source>Free flow</source>
        <translation>Tráfico fluido</translation>
    </message>
    <message>
        <source>Free flow, to brake a car yourself</source>
        <translation>Tráfico fluido, para frenar usted mismo un coche</translation>
    </message>
    <message>
        <source>Free flow: no car turns, so every car keeps 100 km/h and the next enters as soon as the entry is clear. Watch the space-time diagram&apos;s straight, evenly spaced lines, and a flow of about 21,000 cars an hour.</source>
        <translation>Tráfico fluido: ningún coche gira, así que cada coche mantiene 100 km/h y el siguiente entra en cuanto la entrada queda libre. Observe las líneas rectas y regularmente espaciadas del diagrama espacio-tiempo y un flujo de unos 21.000 coches por hora.</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Retener</translation>
    </message>
    <message>
        <source>In the first minute the diagram is a comb of kinks below the junction line: each lone green turner brakes, and the blue through cars behind it bend with it. After the change the kinks gather into a few dense blocks with long straight stretches between them, and &quot;car per hour&quot; rises.</source>
        <translation>En el primer minuto el diagrama es un peine de quiebros bajo la línea del cruce: cada coche verde que gira solo frena, y los coches azules que siguen recto detrás de él se doblan con él. Tras el cambio, los quiebros se juntan en unos pocos bloques densos con largos tramos rectos entre ellos, y «car per hour» sube.</translation>
    </message>
    <message>
        <source>In the space-time diagram each car is a line, time across, position up. The orange band is the car held, the triangle marks where the hold began. Below it the lines bend flat one after the other: the jam&apos;s tail travels back towards the entry while every car in it drives forwards.</source>
        <translation>En el diagrama espacio-tiempo cada coche es una línea, el tiempo en horizontal, la posición en vertical. La banda naranja es el coche retenido, el triángulo marca dónde empezó la retención. Debajo, las líneas se aplanan una tras otra: la cola del atasco retrocede hacia la entrada mientras cada coche que está en él avanza.</translation>
    </message>
    <message>
        <source>Lessons and scenarios</source>
        <translation>Lecciones y escenarios</translation>
    </message>
    <message>
        <source>No driver drives slower by choice when the min interval is larger, yet the road carries a third less. What changes? Where beyond 20 px does the min interval stop mattering, and why?</source>
        <translation>Ningún conductor va más despacio por gusto cuando «min interval» es mayor, y sin embargo la carretera lleva un tercio menos. ¿Qué cambia? ¿A partir de dónde, más allá de 20 px, deja de importar «min interval», y por qué?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open the phantom jam</source>
        <translation>Abrir el atasco fantasma</translation>
    </message>
    <message>
        <source>Opened %1.</source>
        <translation>%1 abierto.</translation>
    </message>
    <message>
        <source>Opened %1; it pauses after %2 ticks, as junction-sim stops there.</source>
        <translation>%1 abierto; se detiene tras %2 pasos, donde junction-sim termina.</translation>
    </message>
    <message>
        <source>Select a car first: tap or click it, or press ] for the first one.</source>
        <translation>Elija primero un coche: tóquelo o haga clic en él, o pulse ] para el primero.</translation>
    </message>
    <message>
        <source>Stop-and-go waves</source>
        <translation>Ondas de parar y arrancar</translation>
    </message>
    <message>
        <source>Stop-and-go waves behind the junction: with a minimum interval of 30 px a car takes its leader&apos;s speed from twice as far back, so a turning car&apos;s braking stops the whole queue behind it. Watch the queue stand, then leave past the junction in dense blocks, a wave every 10 to 20 seconds.</source>
        <translation>Ondas de parar y arrancar detrás del cruce: con un intervalo mínimo de 30 px un coche toma la velocidad del de delante desde el doble de distancia, así que el frenazo de un coche que gira detiene toda la cola de detrás. Observe la cola parada y luego cómo pasa el cruce en bloques densos, una onda cada 10 a 20 segundos.</translation>
    </message>
    <message>
        <source>Tap or click a car, or choose one with [ and ]; B brakes it, H holds it.</source>
        <translation>Toque o haga clic en un coche, o elija uno con [ y ]; B lo frena, H lo retiene.</translation>
    </message>
    <message>
        <source>The car cannot be held: %1.</source>
        <translation>El coche no se puede retener: %1.</translation>
    </message>
    <message>
        <source>The car that braked is long gone at 36 s. Why do the cars at the entry still stand? Where on the road would you have to stand to see the jam coming towards you, and how fast does it come?</source>
        <translation>El coche que frenó ya se ha ido hace rato a los 36 s. ¿Por qué siguen parados los coches de la entrada? ¿Dónde habría que ponerse en la carretera para ver venir el atasco hacia uno, y a qué velocidad llega?</translation>
    </message>
    <message>
        <source>The fundamental diagram plots flow (cars an hour) against density (cars a kilometre). A setting that changes how drivers follow moves the road&apos;s state.</source>
        <translation>El diagrama fundamental representa el flujo (coches por hora) frente a la densidad (coches por kilómetro). Un ajuste que cambia cómo siguen los conductores mueve el estado de la carretera.</translation>
    </message>
    <message>
        <source>The pale points of the first three minutes lie low; after the change the dark points climb to more flow at about the same density. The whole curve is a sweep, which runs in junction-sim or Python: junction-sim --sweep min-interval=2:40:2 --seeds 3 --ticks 6000 --plot sweep.png</source>
        <translation>Los puntos pálidos de los tres primeros minutos quedan bajos; tras el cambio, los puntos oscuros suben a más flujo con casi la misma densidad. La curva entera es un barrido, que se ejecuta en junction-sim o en Python: junction-sim --sweep min-interval=2:40:2 --seeds 3 --ticks 6000 --plot sweep.png</translation>
    </message>
    <message>
        <source>The phantom jam</source>
        <translation>El atasco fantasma</translation>
    </message>
    <message>
        <source>The twin closed: the run went back before its branch.</source>
        <translation>El gemelo se cerró: la simulación volvió a antes de su bifurcación.</translation>
    </message>
    <message>
        <source>Thirty cars in a hundred turn either way. Why does bunching them let a third more cars through? Would a traffic engineer want turning traffic grouped for the same reason?</source>
        <translation>En ambos casos giran treinta coches de cada cien. ¿Por qué agruparlos deja pasar un tercio más de coches? ¿Querría un ingeniero de tráfico agrupar el tráfico que gira por la misma razón?</translation>
    </message>
    <message>
        <source>Turn and min group: a sweep</source>
        <translation>turn y min group: un barrido</translation>
    </message>
    <message>
        <source>Watch.</source>
        <translation>Observe.</translation>
    </message>
    <message>
        <source>at</source>
        <translation>a</translation>
    </message>
    <message>
        <source>car %1 brakes to a stop for %2 s from %3 s (tick %4)</source>
        <translation>el coche %1 frena hasta parar durante %2 s desde %3 s (paso %4)</translation>
    </message>
    <message>
        <source>car %1 held at %2 km/h for %3 s from %4 s (tick %5)</source>
        <translation>el coche %1 retenido a %2 km/h durante %3 s desde %4 s (paso %5)</translation>
    </message>
    <message>
        <source>cars entered since the branch</source>
        <translation>coches entrados desde la bifurcación</translation>
    </message>
    <message>
        <source>cars on the road</source>
        <translation>coches en la carretera</translation>
    </message>
    <message>
        <source>difference</source>
        <translation>diferencia</translation>
    </message>
    <message>
        <source>junction</source>
        <translation>cruce</translation>
    </message>
    <message>
        <source>positions along the road (px) against time</source>
        <translation>posiciones a lo largo de la carretera (px) frente al tiempo</translation>
    </message>
    <message>
        <source>queue before the junction</source>
        <translation>cola antes del cruce</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>scenario</source>
        <translation>escenario</translation>
    </message>
    <message>
        <source>scenarios that come with the program</source>
        <translation>escenarios que vienen con el programa</translation>
    </message>
    <message>
        <source>space-time diagram: every car a line, time across, position up</source>
        <translation>diagrama espacio-tiempo: cada coche una línea, el tiempo en horizontal, la posición en vertical</translation>
    </message>
    <message>
        <source>the lesson&apos;s run</source>
        <translation>la simulación de la lección</translation>
    </message>
    <message>
        <source>the twin</source>
        <translation>el gemelo</translation>
    </message>
    <message>
        <source>the twin: the junction</source>
        <translation>el gemelo: el cruce</translation>
    </message>
    <message>
        <source>the twin: the space-time diagram</source>
        <translation>el gemelo: el diagrama espacio-tiempo</translation>
    </message>
    <message>
        <source>this run</source>
        <translation>esta simulación</translation>
    </message>
    <message>
        <source>this run: the junction</source>
        <translation>esta simulación: el cruce</translation>
    </message>
    <message>
        <source>this run: the space-time diagram</source>
        <translation>esta simulación: el diagrama espacio-tiempo</translation>
    </message>
    <message>
        <source>turn 15, min interval 30, then min interval 4 from 3 minutes</source>
        <translation>turn 15, min interval 30, y luego min interval 4 desde los 3 minutos</translation>
    </message>
    <message>
        <source>turn 30, min group 1, then min group 6 from 60 s</source>
        <translation>turn 30, min group 1, y luego min group 6 desde los 60 s</translation>
    </message>
    <message>
        <source>twin from tick %1</source>
        <translation>gemelo desde el paso %1</translation>
    </message>
</context>
</TS>
