<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>TAboutText</name>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>%1
%2
Version %3
%4
%5</source>
        <translation>%1
%2
Versión %3
%4
%5</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Road traffic at a junction: the picture, the Pause button, three figures and six settings</source>
        <translation>Tráfico en un cruce: la imagen, el botón Pause, tres cifras y seis ajustes</translation>
    </message>
    <message>
        <source>Stops and resumes the animation; keys %1</source>
        <translation>Detiene y reanuda la animación; teclas %1</translation>
    </message>
    <message>
        <source>Traffic picture</source>
        <translation>Imagen del tráfico</translation>
    </message>
    <message>
        <source>The road and its cars.</source>
        <translation>La carretera y sus coches.</translation>
    </message>
    <message>
        <source>choices</source>
        <translation>opciones</translation>
    </message>
    <message>
        <source> choices</source>
        <translation> – opciones</translation>
    </message>
    <message>
        <source> table</source>
        <translation> – tabla</translation>
    </message>
</context>
<context>
    <name>TCarPanelWindow</name>
    <message>
        <source>tick</source>
        <translation>paso</translation>
    </message>
    <message>
        <source>slot</source>
        <translation>casilla</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>tipo</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>velocidad</translation>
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
        <translation>coche que gira</translation>
    </message>
    <message>
        <source>through car</source>
        <translation>coche que sigue recto</translation>
    </message>
    <message>
        <source>right edge</source>
        <translation>borde derecho</translation>
    </message>
    <message>
        <source>branch road</source>
        <translation>carretera secundaria</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Car panel</source>
        <translation>Ficha del coche</translation>
    </message>
    <message>
        <source>speed since it entered</source>
        <translation>velocidad desde su entrada</translation>
    </message>
    <message>
        <source>backwards</source>
        <translation>hacia atrás</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
</context>
<context>
    <name>TCompareWindow</name>
    <message>
        <source>flow (cars/h, last 10 s)</source>
        <translation>flujo (coches/h, últimos 10 s)</translation>
    </message>
    <message>
        <source>queue (cars)</source>
        <translation>cola (coches)</translation>
    </message>
    <message>
        <source>%1 flow (veh/h, 60 s)</source>
        <translation>%1 flujo (veh/h, 60 s)</translation>
    </message>
    <message>
        <source>%1 speed (km/h, 60 s)</source>
        <translation>%1 velocidad (km/h, 60 s)</translation>
    </message>
    <message>
        <source>Compare: this run and its twin from tick %1</source>
        <translation>Comparar: esta ejecución y su gemela desde el paso %1</translation>
    </message>
</context>
<context>
    <name>TControlsWindow</name>
    <message>
        <source>Junction traffic – Controls</source>
        <translation>Junction traffic – Controles</translation>
    </message>
</context>
<context>
    <name>TDetectorsWindow</name>
    <message>
        <source>flow (veh/h)</source>
        <translation>flujo (veh/h)</translation>
    </message>
    <message>
        <source>mean headway (s)</source>
        <translation>intervalo medio (s)</translation>
    </message>
    <message>
        <source>Right-click the road in the drawing area to place or remove a detector. Flow, speed and headway cover the last 60 s.</source>
        <translation>Un clic derecho en la carretera del área de dibujo coloca o quita un detector. Flujo, velocidad e intervalo abarcan los últimos 60 s.</translation>
    </message>
    <message>
        <source>detector</source>
        <translation>detector</translation>
    </message>
    <message>
        <source>place</source>
        <translation>lugar</translation>
    </message>
    <message>
        <source>passed</source>
        <translation>pasados</translation>
    </message>
</context>
<context>
    <name>TFrameFile</name>
    <message>
        <source>there is no frame yet</source>
        <translation>aún no hay ninguna imagen</translation>
    </message>
    <message>
        <source>JPEG images (*.jpg *.jpeg)</source>
        <translation>Imágenes JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP images (*.bmp)</source>
        <translation>Imágenes BMP (*.bmp)</translation>
    </message>
    <message>
        <source>WebP images (*.webp)</source>
        <translation>Imágenes WebP (*.webp)</translation>
    </message>
    <message>
        <source>TIFF images (*.tif *.tiff)</source>
        <translation>Imágenes TIFF (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>frames cannot be written as .%1 files; name the file %2</source>
        <translation>las imágenes no se pueden escribir como archivos .%1; llame al archivo %2</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Junction traffic – Help</source>
        <translation>Junction traffic – Ayuda</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The window&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;La ventana&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Cars enter the main road at the left edge, 20 steps a second. Through cars (blue) drive on to the right edge; turning cars (green) brake before the junction and leave by the branch road. The red car is the car in the first slot of the car table. &lt;b&gt;Pause&lt;/b&gt; stops and resumes the animation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Los coches entran en la carretera principal por el borde izquierdo, 20 pasos por segundo. Los coches que siguen recto (azules) llegan hasta el borde derecho; los que giran (verdes) frenan antes del cruce y salen por la carretera secundaria. El coche rojo es el de la primera casilla de la tabla de coches. &lt;b&gt;Pause&lt;/b&gt; detiene y reanuda la animación.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;On the left: &lt;b&gt;car per hour&lt;/b&gt;, 30 cars divided by the time between the last two entries of a car into the red car&apos;s slot; &lt;b&gt;car number&lt;/b&gt;, the serial number of the last car that entered; &lt;b&gt;red car speed&lt;/b&gt;, in km/h, shown at each reading of the settings.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A la izquierda: &lt;b&gt;car per hour&lt;/b&gt;, 30 coches divididos por el tiempo entre las dos últimas entradas de un coche en la casilla del coche rojo; &lt;b&gt;car number&lt;/b&gt;, el número del último coche que entró; &lt;b&gt;red car speed&lt;/b&gt;, en km/h, mostrada en cada lectura de los ajustes.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The settings&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Los ajustes&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;They are read every fifth step while the red car is on the road. &lt;b&gt;Min Speed&lt;/b&gt; (km/h): on the way to the junction a turning car is braked whenever it is faster than a limit that falls to Min Speed at the junction. &lt;b&gt;Max Speed&lt;/b&gt; (km/h): the speed entering cars start with (free driving speeds up to 100 km/h, a released follower gains 20 km/h). &lt;b&gt;turn &amp;gt; (0-100%)&lt;/b&gt;: ten times it is compared with a draw from 0 to min group × 1000; a hit starts a group of min group turning cars. &lt;b&gt;car on screen&lt;/b&gt;: the number of car slots, 30. &lt;b&gt;min interval&lt;/b&gt; (pixels): the gap below which a car takes the speed of the car ahead. &lt;b&gt;min group&lt;/b&gt;: the size of a group of turning cars. A text that is not a number brings up an error box.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Se leen cada cinco pasos mientras el coche rojo está en la carretera. &lt;b&gt;Min Speed&lt;/b&gt; (km/h): camino del cruce, un coche que gira frena siempre que supera un límite que baja hasta Min Speed en el cruce. &lt;b&gt;Max Speed&lt;/b&gt; (km/h): la velocidad con la que empiezan los coches que entran (la conducción libre acelera hasta 100 km/h, un seguidor liberado gana 20 km/h). &lt;b&gt;turn &amp;gt; (0-100%)&lt;/b&gt;: diez veces su valor se compara con un sorteo de 0 a min group × 1000; un acierto inicia un grupo de min group coches que giran. &lt;b&gt;car on screen&lt;/b&gt;: el número de casillas de coches, 30. &lt;b&gt;min interval&lt;/b&gt; (píxeles): la distancia por debajo de la cual un coche toma la velocidad del de delante. &lt;b&gt;min group&lt;/b&gt;: el tamaño de un grupo de coches que giran. Un texto que no es un número abre un cuadro de error.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The model&apos;s scale&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;La escala del modelo&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;One pixel is 5/18 m (0.28 m), and a speed of one pixel a step is 20 km/h. A car is 10 pixels, 2.8 m, long, and the 500-pixel road is about 139 m. Cars this short follow at gaps of a few metres, so flows (13,000 to 21,000 cars an hour), headways (well under a second) and densities (over 200 cars a km) are several times those of a real lane, which carries about 2,000 cars an hour.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Un píxel son 5/18 m (0,28 m), y una velocidad de un píxel por paso son 20 km/h. Un coche mide 10 píxeles, 2,8 m, y la carretera de 500 píxeles unos 139 m. Coches tan cortos se siguen a pocos metros, así que los flujos (de 13.000 a 21.000 coches por hora), los intervalos (muy por debajo de un segundo) y las densidades (más de 200 coches por km) multiplican los de un carril real, que lleva unos 2.000 coches por hora.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Two flow figures: &lt;b&gt;car per hour&lt;/b&gt; on the form is the rate at which cars have recently entered the red car&apos;s slot (30 cars over the time of one round of the slots), a figure of the last few seconds; the &lt;b&gt;flow_per_hour&lt;/b&gt; of junction-sim&apos;s summary counts the cars that left the road over the whole run, its empty start included, so it is lower for the same run. The plots&apos; and the detectors&apos; flows count cars passing a place.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Dos cifras de flujo: &lt;b&gt;car per hour&lt;/b&gt; en el formulario es el ritmo al que han entrado hace poco coches en la casilla del coche rojo (30 coches en el tiempo de una vuelta por las casillas), una cifra de los últimos segundos; el &lt;b&gt;flow_per_hour&lt;/b&gt; del resumen de junction-sim cuenta los coches que salieron de la carretera en toda la ejecución, su comienzo vacío incluido, por lo que es menor para la misma ejecución. Los flujos de los gráficos y de los detectores cuentan los coches que pasan por un lugar.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Beyond the form&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Más allá del formulario&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A right click on the picture, the Menu key or Shift+F10 opens its menu. A left click on the picture selects a car and gives the keys to the picture (a ring around it shows that it has them); Escape in a box gives them back to it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Un clic derecho en la imagen, la tecla Menú o Mayús+F10 abre su menú. Un clic izquierdo en la imagen elige un coche y le da el teclado a la imagen (un marco alrededor lo indica); Escape en un cuadro se lo devuelve.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Controls&lt;/b&gt;: run and pause, one tick forward or back, the speed, a timeline of the last ten minutes to go back to, restarts with a seed, the clock, and the junction-sim command that replays the run.&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Controles&lt;/b&gt;: marcha y pausa, un paso adelante o atrás, la velocidad, una línea de tiempo de los últimos diez minutos a la que volver, reinicios con una semilla, el reloj y la orden de junction-sim que repite la ejecución.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Space-time diagram&lt;/b&gt;: the last minute of every car&apos;s position along the road; a click on a line selects that car, also one that has left (within the last 15 minutes).&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Diagrama espacio-tiempo&lt;/b&gt;: el último minuto de la posición de cada coche a lo largo de la carretera; un clic en una línea elige ese coche, también uno que ya salió (en los últimos 15 minutos).&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Car panel&lt;/b&gt;: the selected car&apos;s speed, place, leader and what set its speed, and its speed over the time it has been on the road; frozen once it has left.&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Ficha del coche&lt;/b&gt;: la velocidad, el lugar y el coche delantero del coche elegido, qué fijó su velocidad y su velocidad durante su tiempo en la carretera; congelada cuando ha salido.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Detectors&lt;/b&gt;: loop detectors placed on the roads (from the menu, or D with the picture focused), with their passages, flow and mean speed; each can be removed.&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Detectores&lt;/b&gt;: espiras colocadas en las carreteras (desde el menú, o con D cuando la imagen tiene el teclado), con sus pasos, su flujo y su velocidad media; cada una se puede quitar.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Plots&lt;/b&gt;: speeds, cars on the road, the queue before the junction and the detectors&apos; flows over time, and the fundamental diagram (flow against density) of the section before the junction; copy or save them. The queue counts the cars before the junction slower than 20 km/h.&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Gráficos&lt;/b&gt;: las velocidades, los coches en la carretera, la cola antes del cruce y los flujos de los detectores a lo largo del tiempo, y el diagrama fundamental (flujo frente a densidad) del tramo antes del cruce; cópielos o guárdelos. La cola cuenta los coches antes del cruce más lentos que 20 km/h.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Open scenario / Save scenario&lt;/b&gt;: a run&apos;s settings, seed, timeline and description in a file; the description is shown while the scenario runs.&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Abrir escenario / Guardar escenario&lt;/b&gt;: los ajustes, la semilla, el calendario y la descripción de una ejecución en un archivo; la descripción se muestra mientras el escenario se ejecuta.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;For a class: &lt;b&gt;Presentation view&lt;/b&gt; (F11) fills the screen with the picture and the figures; on a car, &lt;b&gt;Brake to a stop for 3 s&lt;/b&gt; and &lt;b&gt;Hold at … km/h for … s&lt;/b&gt; make it brake on purpose; &lt;b&gt;Compare…&lt;/b&gt; branches the run into a twin that goes on in lockstep with its own settings, measured by detectors at the places of the window&apos;s own. The two share the turning generator&apos;s seed: they make the same random draws in the same order, but once a changed setting changes which cars enter when, the same numbers fall to different cars, so the runs differ by more than the setting alone.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Para una clase: la &lt;b&gt;vista de presentación&lt;/b&gt; (F11) llena la pantalla con la imagen y las cifras; sobre un coche, &lt;b&gt;Frenar hasta pararse durante 3 s&lt;/b&gt; y &lt;b&gt;Mantener a … km/h durante … s&lt;/b&gt; lo hacen frenar a propósito; &lt;b&gt;Comparar…&lt;/b&gt; divide la ejecución en una gemela que avanza al mismo paso con sus propios ajustes, medida por detectores en los lugares de los de la ventana. Ambas comparten la semilla del generador de giros: hacen los mismos sorteos en el mismo orden, pero en cuanto un ajuste cambiado altera qué coches entran y cuándo, los mismos números recaen en otros coches, así que las ejecuciones difieren en algo más que el ajuste.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Keys&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Teclas&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Single keys (letters, “.”, “+”) act wherever no text is typed; the forms after the semicolon act in every window, also in a box.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Las teclas solas (letras, «.», «+») actúan donde no se escribe texto; las formas tras el punto y coma actúan en todas las ventanas, también en un cuadro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Settings&lt;/b&gt; (S): a slider for each of the five settings, with its range; moving one writes a whole number into the setting&apos;s box, a text the model always reads.&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Ajustes&lt;/b&gt; (S): un deslizador para cada uno de los cinco ajustes, con su intervalo; mover uno escribe un número entero en el cuadro del ajuste, un texto que el modelo siempre lee.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;With the keys alone: with the picture focused (or in the presentation view) the arrow keys select a car, starting with the one that entered last; Shift+Left and Shift+Right move a dashed place for a detector along its road, Shift+Up and Shift+Down move it to the other road; D places a detector at the selected car or at that place, and the Menu key opens the menu for them.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Solo con el teclado: con la imagen con el teclado (o en la vista de presentación) las flechas eligen un coche, empezando por el último que entró; Mayús+Izquierda y Mayús+Derecha mueven un lugar discontinuo para un detector a lo largo de su carretera, Mayús+Arriba y Mayús+Abajo lo pasan a la otra carretera; D coloca un detector en el coche elegido o en ese lugar, y la tecla Menú abre el menú para ellos.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TImageMenu</name>
    <message>
        <source>Record…</source>
        <translation>Grabar…</translation>
    </message>
</context>
<context>
    <name>TInterventionLines</name>
    <message>
        <source>held at %1 km/h from tick %2 for %3 ticks (%4 s)</source>
        <translation>mantenido a %1 km/h desde el paso %2 durante %3 pasos (%4 s)</translation>
    </message>
    <message>
        <source>, now</source>
        <translation>, ahora</translation>
    </message>
</context>
<context>
    <name>TInterventionMenu</name>
    <message>
        <source>Brake to a stop for 3 s</source>
        <translation>Frenar hasta pararse durante 3 s</translation>
    </message>
    <message>
        <source>Hold at … km/h for … s</source>
        <translation>Mantener a … km/h durante … s</translation>
    </message>
</context>
<context>
    <name>TKeyTable</name>
    <message>
        <source>Run or pause, as “Pause” does</source>
        <translation>Ejecutar o pausar, como «Pause»</translation>
    </message>
    <message>
        <source>One tick forward (pauses first)</source>
        <translation>Un paso adelante (pausa primero)</translation>
    </message>
    <message>
        <source>One tick back (pauses first)</source>
        <translation>Un paso atrás (pausa primero)</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Más rápido</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Más lento</translation>
    </message>
    <message>
        <source>Restart (asks first when it would discard more than a minute)</source>
        <translation>Reiniciar (pregunta antes si descartaría más de un minuto)</translation>
    </message>
    <message>
        <source>Move the place for a detector along the road</source>
        <translation>Mover el lugar de un detector a lo largo de la carretera</translation>
    </message>
    <message>
        <source>Move the place for a detector back towards the entry</source>
        <translation>Mover el lugar de un detector hacia la entrada</translation>
    </message>
    <message>
        <source>Move the place for a detector to the other road</source>
        <translation>Pasar el lugar de un detector a la otra carretera</translation>
    </message>
    <message>
        <source>Select the next car along the road</source>
        <translation>Elegir el coche siguiente a lo largo de la carretera</translation>
    </message>
    <message>
        <source>Select the car before along the road</source>
        <translation>Elegir el coche anterior a lo largo de la carretera</translation>
    </message>
    <message>
        <source>Place a detector where the selected car is, else at the place the Shift+arrow keys chose</source>
        <translation>Colocar un detector en el coche elegido o, si no, en el lugar elegido con Mayús+flechas</translation>
    </message>
    <message>
        <source>The Controls window</source>
        <translation>La ventana de controles</translation>
    </message>
    <message>
        <source>The Settings window: a slider for each setting</source>
        <translation>La ventana de ajustes: un deslizador para cada ajuste</translation>
    </message>
    <message>
        <source>The space-time diagram</source>
        <translation>El diagrama espacio-tiempo</translation>
    </message>
    <message>
        <source>The plots</source>
        <translation>Los gráficos</translation>
    </message>
    <message>
        <source>Save the frame</source>
        <translation>Guardar la imagen</translation>
    </message>
    <message>
        <source>The drawing area&apos;s menu</source>
        <translation>El menú del área de dibujo</translation>
    </message>
    <message>
        <source>Back to the drawing area, from a box of the main window</source>
        <translation>Volver al área de dibujo desde un cuadro de la ventana principal</translation>
    </message>
    <message>
        <source>Close this window (not the main window)</source>
        <translation>Cerrar esta ventana (no la principal)</translation>
    </message>
    <message>
        <source>The presentation view, full screen (Escape or F11 leaves it)</source>
        <translation>La vista de presentación, a pantalla completa (Escape o F11 la cierra)</translation>
    </message>
    <message>
        <source>This help</source>
        <translation>Esta ayuda</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>TPresentationWindow</name>
    <message>
        <source>red car</source>
        <translation>coche rojo</translation>
    </message>
    <message>
        <source>Junction traffic: presentation</source>
        <translation>Junction traffic: presentación</translation>
    </message>
    <message>
        <source>tick %1 · %2:%3</source>
        <translation>paso %1 · %2:%3</translation>
    </message>
</context>
<context>
    <name>TScenarioWindow</name>
    <message>
        <source>Scenario</source>
        <translation>Escenario</translation>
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
        <translation>%1 coches en la carretera, %2 giran</translation>
    </message>
    <message>
        <source>queue %1</source>
        <translation>cola %1</translation>
    </message>
    <message>
        <source>red car %1</source>
        <translation>coche rojo %1</translation>
    </message>
    <message>
        <source>red car not on the road</source>
        <translation>coche rojo fuera de la carretera</translation>
    </message>
    <message>
        <source>selected car %1 (%2) at %3, %4 m along the road</source>
        <translation>coche elegido %1 (%2) a %3, a %4 m a lo largo de la carretera</translation>
    </message>
    <message>
        <source>selected car %1 has left the road</source>
        <translation>el coche elegido %1 ha salido de la carretera</translation>
    </message>
    <message>
        <source>no car selected</source>
        <translation>ningún coche elegido</translation>
    </message>
    <message>
        <source>car %1 at %2</source>
        <translation>coche %1 a %2</translation>
    </message>
    <message>
        <source>held: %1</source>
        <translation>retenidos: %1</translation>
    </message>
    <message>
        <source>turning</source>
        <translation>gira</translation>
    </message>
    <message>
        <source>through</source>
        <translation>sigue recto</translation>
    </message>
</context>
<context>
    <name>TSettingNames</name>
    <message>
        <source>Min Speed</source>
        <translation>Velocidad mín.</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>Velocidad máx.</translation>
    </message>
    <message>
        <source>turn &gt; (0-100%)</source>
        <translation>giro &gt; (0-100%)</translation>
    </message>
    <message>
        <source>min interval</source>
        <translation>intervalo mín.</translation>
    </message>
    <message>
        <source>min group</source>
        <translation>grupo mín.</translation>
    </message>
</context>
<context>
    <name>TSpaceTimeWindow</name>
    <message>
        <source>%1. Each car&apos;s position along the road over the last %2 s, up to tick %3 (%4 s).</source>
        <translation>%1. La posición de cada coche a lo largo de la carretera en los últimos %2 s, hasta el paso %3 (%4 s).</translation>
    </message>
    <message>
        <source>Car %1 is drawn bold.</source>
        <translation>El coche %1 se dibuja en negrita.</translation>
    </message>
</context>
<context>
    <name>TWindowTexts</name>
    <message>
        <source>red car speed</source>
        <translation>velocidad del coche rojo</translation>
    </message>
    <message>
        <source>car number</source>
        <translation>número de coche</translation>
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
        <translation>El coche %1 salió de la carretera en el paso %2; sus últimos valores:</translation>
    </message>
    <message>
        <source>Car %1 has left the road; its values as last seen, at tick %2:</source>
        <translation>El coche %1 ha salido de la carretera; sus valores vistos por última vez, en el paso %2:</translation>
    </message>
    <message>
        <source>after tick %1</source>
        <translation>después del paso %1</translation>
    </message>
    <message>
        <source>Car %1 is not on the road at tick %2.</source>
        <translation>El coche %1 no está en la carretera en el paso %2.</translation>
    </message>
    <message>
        <source>Click a car in the drawing area to follow it.</source>
        <translation>Haga clic en un coche del área de dibujo para seguirlo.</translation>
    </message>
    <message>
        <source>Car %1</source>
        <translation>Coche %1</translation>
    </message>
    <message>
        <source>%1 (%2 s)</source>
        <translation>%1 (%2 s)</translation>
    </message>
    <message>
        <source>1 (the red car)</source>
        <translation>1 (el coche rojo)</translation>
    </message>
    <message>
        <source>%1 km/h (%2 px/tick)</source>
        <translation>%1 km/h (%2 px/paso)</translation>
    </message>
    <message>
        <source>%1 px (%2 m)</source>
        <translation>%1 px (%2 m)</translation>
    </message>
    <message>
        <source>car %1 in slot %2, gap %3 px = %4 m</source>
        <translation>coche %1 en la casilla %2, distancia %3 px = %4 m</translation>
    </message>
    <message>
        <source>slot %1, whose car has left</source>
        <translation>casilla %1, cuyo coche ha salido</translation>
    </message>
    <message>
        <source>not recorded (the car was not followed then)</source>
        <translation>no registrada (entonces no se seguía al coche)</translation>
    </message>
    <message>
        <source>%1%2 s, since tick %3</source>
        <translation>%1%2 s, desde el paso %3</translation>
    </message>
    <message>
        <source>over </source>
        <translation>más de </translation>
    </message>
    <message>
        <source>%1 at tick %2</source>
        <translation>%1 en el paso %2</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>todavía no</translation>
    </message>
</context>
<context>
    <name>junction::TCompanions</name>
    <message>
        <source>Stops and resumes the animation (%1)</source>
        <translation>Detiene y reanuda la animación (%1)</translation>
    </message>
    <message>
        <source>Click to give the keys to the picture; right-click, %1 opens its menu. 1 px = 5/18 m; a car is 2.8 m long.</source>
        <translation>Un clic da el teclado a la imagen; clic derecho o %1 abre su menú. 1 px = 5/18 m; un coche mide 2,8 m.</translation>
    </message>
    <message>
        <source>%1 (paused: press to run)</source>
        <translation>%1 (en pausa: pulse para seguir)</translation>
    </message>
    <message>
        <source>Restart the traffic from the beginning? The %1 minutes of this run kept so far will be discarded.</source>
        <translation>¿Reiniciar el tráfico desde el principio? Se descartarán los %1 minutos de esta ejecución guardados hasta ahora.</translation>
    </message>
</context>
<context>
    <name>junction::TCompareWindow</name>
    <message>
        <source>Twin:</source>
        <translation>Gemela:</translation>
    </message>
    <message>
        <source>Twin&apos;s %1</source>
        <translation>%1 de la gemela</translation>
    </message>
    <message>
        <source>Copy as junction-sim command (this run)</source>
        <translation>Copiar como orden de junction-sim (esta ejecución)</translation>
    </message>
    <message>
        <source>Copy as junction-sim command (twin)</source>
        <translation>Copiar como orden de junction-sim (gemela)</translation>
    </message>
    <message>
        <source>The main window&apos;s run restarted: this comparison has ended. Choose &quot;Compare…&quot; again to branch the new run.</source>
        <translation>La ejecución de la ventana principal se reinició: esta comparación ha terminado. Elija de nuevo «Comparar…» para dividir la nueva ejecución.</translation>
    </message>
    <message>
        <source>Since the branch (%1 s):  cars through %2 | %3 (twin %4%5)   flow %6 | %7 per hour   mean speed %8 | %9 km/h   queue %10 | %11</source>
        <translation>Desde la división (%1 s):  coches pasados %2 | %3 (gemela %4%5)   flujo %6 | %7 por hora   velocidad media %8 | %9 km/h   cola %10 | %11</translation>
    </message>
    <message>
        <source>D%1 %2%3:  cars passed %4 | %5 (twin %6%7)   flow %8 | %9 per hour</source>
        <translation>D%1 %2%3:  coches pasados %4 | %5 (gemela %6%7)   flujo %8 | %9 por hora</translation>
    </message>
    <message>
        <source> (since tick %1)</source>
        <translation> (desde el paso %1)</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>Esta ejecución</translation>
    </message>
    <message>
        <source>Twin, from tick %1</source>
        <translation>Gemela, desde el paso %1</translation>
    </message>
    <message>
        <source>Both runs: the frames, the space-time diagrams and the plots of this run and its twin</source>
        <translation>Ambas ejecuciones: las imágenes, los diagramas espacio-tiempo y los gráficos de esta ejecución y de su gemela</translation>
    </message>
    <message>
        <source>Both runs go on from the same state with the same turning generator, and whatever runs, steps or rewinds the main window moves both. A shared seed means the same sequence of random draws, not the same cars: once a changed setting changes which cars enter when, the two runs draw the same random numbers for different cars, so they differ by more than the setting alone.</source>
        <translation>Ambas ejecuciones siguen desde el mismo estado con el mismo generador de giros, y lo que la ventana principal ejecuta, avanza paso a paso o rebobina mueve las dos. Una semilla compartida significa la misma secuencia de sorteos, no los mismos coches: en cuanto un ajuste cambiado altera qué coches entran y cuándo, las dos ejecuciones sortean los mismos números para otros coches, así que difieren en algo más que el ajuste.</translation>
    </message>
    <message>
        <source>Tick %1. This run: %2 cars on the road, flow %3 per hour, queue %4. Twin: %5 cars on the road, flow %6 per hour, queue %7.</source>
        <translation>Paso %1. Esta ejecución: %2 coches en la carretera, flujo %3 por hora, cola %4. Gemela: %5 coches en la carretera, flujo %6 por hora, cola %7.</translation>
    </message>
    <message>
        <source>Detectors: none placed. Right-click the road in the main window to place one; the twin measures there too.</source>
        <translation>Detectores: ninguno colocado. Un clic derecho en la carretera de la ventana principal coloca uno; la gemela también mide allí.</translation>
    </message>
</context>
<context>
    <name>junction::TControlsWindow</name>
    <message>
        <source>Runs or pauses the animation, as &quot;Pause&quot; does (key P)</source>
        <translation>Ejecuta o pausa la animación, como «Pause» (tecla P)</translation>
    </message>
    <message>
        <source>◀ Tick back</source>
        <translation>◀ Paso atrás</translation>
    </message>
    <message>
        <source>Shows the tick before, from the history (key ,)</source>
        <translation>Muestra el paso anterior, del historial (tecla ,)</translation>
    </message>
    <message>
        <source>Tick forward ▶</source>
        <translation>Paso adelante ▶</translation>
    </message>
    <message>
        <source>Runs one tick from the one shown (key .)</source>
        <translation>Calcula un paso desde el mostrado (tecla .)</translation>
    </message>
    <message>
        <source>Ticks per timer event (keys + and -)</source>
        <translation>Pasos por evento del temporizador (teclas + y -)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>The ticks kept: the last ten minutes. Moving it shows a past tick; running or stepping on from there starts a new branch.</source>
        <translation>Los pasos guardados: los últimos diez minutos. Moverlo muestra un paso pasado; seguir o avanzar desde ahí inicia una rama nueva.</translation>
    </message>
    <message>
        <source>A fresh start of the traffic; the settings keep their texts (key R)</source>
        <translation>Un nuevo comienzo del tráfico; los ajustes conservan sus textos (tecla R)</translation>
    </message>
    <message>
        <source>Restart with seed</source>
        <translation>Reiniciar con semilla</translation>
    </message>
    <message>
        <source>A fresh start with the turning generator at the seed beside</source>
        <translation>Un nuevo comienzo con el generador de giros en la semilla de al lado</translation>
    </message>
    <message>
        <source>0 to 4294967295; 0 is the generator&apos;s usual start</source>
        <translation>de 0 a 4294967295; 0 es el comienzo habitual del generador</translation>
    </message>
    <message>
        <source>System clock</source>
        <translation>Reloj del sistema</translation>
    </message>
    <message>
        <source>The flow estimate reads the system&apos;s milliseconds</source>
        <translation>La estimación del flujo lee los milisegundos del sistema</translation>
    </message>
    <message>
        <source>Steady clock, 50 ms a tick</source>
        <translation>Reloj regular, 50 ms por paso</translation>
    </message>
    <message>
        <source>The flow estimate reads 50 ms more every tick, as junction-sim does. A speed above 1×, a step or a rewind moves the run onto it; a restart goes back to the clock chosen here.</source>
        <translation>La estimación del flujo lee 50 ms más en cada paso, como junction-sim. Una velocidad por encima de 1×, un paso o un retroceso pasan la ejecución a él; un reinicio vuelve al reloj elegido aquí.</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Semilla:</translation>
    </message>
    <message>
        <source>Start on:</source>
        <translation>Empezar con:</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Tick %1 · %2</source>
        <translation>Paso %1 · %2</translation>
    </message>
    <message>
        <source>on the system clock</source>
        <translation>con el reloj del sistema</translation>
    </message>
    <message>
        <source>on the steady clock from the start</source>
        <translation>con el reloj regular desde el principio</translation>
    </message>
    <message>
        <source>ran on the system clock; the steady clock from tick %1 on</source>
        <translation>funcionó con el reloj del sistema; con el reloj regular desde el paso %1</translation>
    </message>
    <message>
        <source>on the steady clock since tick %1</source>
        <translation>con el reloj regular desde el paso %1</translation>
    </message>
    <message>
        <source>Kept: ticks %1 to %2%3</source>
        <translation>Guardados: pasos %1 a %2%3</translation>
    </message>
    <message>
        <source> (a past tick is shown)</source>
        <translation> (se muestra un paso pasado)</translation>
    </message>
    <message>
        <source>Replays the run up to this tick, car per hour included.</source>
        <translation>Repite la ejecución hasta este paso, car per hour incluido.</translation>
    </message>
    <message>
        <source>a number from 0 to 4294967295</source>
        <translation>un número de 0 a 4294967295</translation>
    </message>
</context>
<context>
    <name>junction::TFrameOutput</name>
    <message>
        <source>Save frame</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Could not save the frame to %1: %2</source>
        <translation>No se pudo guardar la imagen en %1: %2</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>GIF animations (*.gif)</source>
        <translation>Animaciones GIF (*.gif)</translation>
    </message>
    <message>
        <source>MP4 videos (*.mp4)</source>
        <translation>Vídeos MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>WebM videos (*.webm)</source>
        <translation>Vídeos WebM (*.webm)</translation>
    </message>
    <message>
        <source>Could not record to %1: %2</source>
        <translation>No se pudo grabar en %1: %2</translation>
    </message>
</context>
<context>
    <name>junction::TImageMenu</name>
    <message>
        <source>Save frame as PNG…</source>
        <translation>Guardar imagen como PNG…</translation>
    </message>
    <message>
        <source>Saves the model&apos;s frame, without the selection ring and the detector marks</source>
        <translation>Guarda la imagen del modelo, sin el anillo de selección ni las marcas de los detectores</translation>
    </message>
    <message>
        <source>Record…</source>
        <translation>Grabar…</translation>
    </message>
    <message>
        <source>About Junction traffic…</source>
        <translation>Acerca de Junction traffic…</translation>
    </message>
    <message>
        <source>Controls…</source>
        <translation>Controles…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Presentation view</source>
        <translation>Vista de presentación</translation>
    </message>
    <message>
        <source>Compare…</source>
        <translation>Comparar…</translation>
    </message>
    <message>
        <source>Records a GIF animation; MP4 and WebM are not in this build: it was made without FFmpeg</source>
        <translation>Graba una animación GIF; MP4 y WebM no están en esta versión: se compiló sin FFmpeg</translation>
    </message>
</context>
<context>
    <name>junction::TInspection</name>
    <message>
        <source>Place detector here</source>
        <translation>Colocar detector aquí</translation>
    </message>
    <message>
        <source>Remove detector</source>
        <translation>Quitar detector</translation>
    </message>
    <message>
        <source>Car panel</source>
        <translation>Ficha del coche</translation>
    </message>
    <message>
        <source>Place detector here (%1)</source>
        <translation>Colocar detector aquí (%1)</translation>
    </message>
    <message>
        <source>Remove detector D%1 (%2)</source>
        <translation>Quitar el detector D%1 (%2)</translation>
    </message>
</context>
<context>
    <name>junction::TInterventionMenu</name>
    <message>
        <source>Car %1, from the next tick on; the model&apos;s step does the rest</source>
        <translation>Coche %1, desde el paso siguiente; el paso del modelo hace el resto</translation>
    </message>
    <message>
        <source>Right-click on a car, or select one with the arrow keys, to make it brake or hold a speed</source>
        <translation>Clic derecho en un coche, o elíjalo con las flechas, para que frene o mantenga una velocidad</translation>
    </message>
    <message>
        <source>Hold car %1</source>
        <translation>Mantener el coche %1</translation>
    </message>
    <message>
        <source> km/h</source>
        <translation> km/h</translation>
    </message>
    <message>
        <source>Hold at</source>
        <translation>Mantener a</translation>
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
        <translation>últimos %1 min</translation>
    </message>
    <message>
        <source>Time span shown</source>
        <translation>Intervalo mostrado</translation>
    </message>
    <message>
        <source>Export series as CSV…</source>
        <translation>Exportar series como CSV…</translation>
    </message>
    <message>
        <source>Export fundamental diagram as CSV…</source>
        <translation>Exportar diagrama fundamental como CSV…</translation>
    </message>
    <message>
        <source>Save plots as PNG…</source>
        <translation>Guardar gráficos como PNG…</translation>
    </message>
    <message>
        <source>Show the</source>
        <translation>Mostrar los</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Cars</source>
        <translation>Coches</translation>
    </message>
    <message>
        <source>Detector flow over the last 60 s</source>
        <translation>Flujo de los detectores en los últimos 60 s</translation>
    </message>
    <message>
        <source>Fundamental diagram, main road before the junction, a point per 10 s</source>
        <translation>Diagrama fundamental, carretera principal antes del cruce, un punto cada 10 s</translation>
    </message>
    <message>
        <source>mean on the road</source>
        <translation>media en la carretera</translation>
    </message>
    <message>
        <source>red car</source>
        <translation>coche rojo</translation>
    </message>
    <message>
        <source>queue before the junction (below 20 km/h)</source>
        <translation>cola antes del cruce (por debajo de 20 km/h)</translation>
    </message>
    <message>
        <source>veh/h</source>
        <translation>veh/h</translation>
    </message>
    <message>
        <source>seconds before the tick shown</source>
        <translation>segundos antes del paso mostrado</translation>
    </message>
    <message>
        <source>car %1</source>
        <translation>coche %1</translation>
    </message>
    <message>
        <source>up to %1 s (tick %2)</source>
        <translation>hasta %1 s (paso %2)</translation>
    </message>
    <message>
        <source>car %1, left at tick %2</source>
        <translation>coche %1, salió en el paso %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>Export series as CSV</source>
        <translation>Exportar series como CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export fundamental diagram as CSV</source>
        <translation>Exportar diagrama fundamental como CSV</translation>
    </message>
    <message>
        <source>Save plots as PNG</source>
        <translation>Guardar gráficos como PNG</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>Could not save the plots to %1.</source>
        <translation>No se pudieron guardar los gráficos en %1.</translation>
    </message>
    <message>
        <source>cars</source>
        <translation>coches</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s)</source>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n puntos</numerusform>
        </translation>
    </message>
    <message>
        <source>the last at %1 cars a km and %2 cars an hour</source>
        <translation>el último a %1 coches por km y %2 coches por hora</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 none</source>
        <translation>%1 ninguna</translation>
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
        <translation>Vista de presentación, en pausa</translation>
    </message>
    <message>
        <source>Presentation view</source>
        <translation>Vista de presentación</translation>
    </message>
</context>
<context>
    <name>junction::TRunControl</name>
    <message>
        <source>The run reads the system clock, so junction-sim&apos;s &quot;car per hour&quot; and the time of the last entry may differ; the cars are the same. Start on the steady clock and restart to replay it exactly.</source>
        <translation>La ejecución lee el reloj del sistema, así que el «car per hour» de junction-sim y la hora de la última entrada pueden diferir; los coches son los mismos. Empiece con el reloj regular y reinicie para repetirla exactamente.</translation>
    </message>
    <message>
        <source>The run read the system clock before it went onto the steady clock, so junction-sim&apos;s &quot;car per hour&quot; and the time of the last entry may differ; the cars are the same.</source>
        <translation>La ejecución leyó el reloj del sistema antes de pasar al reloj regular, así que el «car per hour» de junction-sim y la hora de la última entrada pueden diferir; los coches son los mismos.</translation>
    </message>
</context>
<context>
    <name>junction::TScenarioWindow</name>
    <message>
        <source>The file has no description.</source>
        <translation>El archivo no tiene descripción.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Not run in the window:&lt;/p&gt;&lt;ul&gt;</source>
        <translation>&lt;p&gt;No se ejecuta en la ventana:&lt;/p&gt;&lt;ul&gt;</translation>
    </message>
    <message>
        <source>Scenario %1</source>
        <translation>Escenario %1</translation>
    </message>
</context>
<context>
    <name>junction::TScenarios</name>
    <message>
        <source>Open scenario</source>
        <translation>Abrir escenario</translation>
    </message>
    <message>
        <source>Scenarios (*.json)</source>
        <translation>Escenarios (*.json)</translation>
    </message>
    <message>
        <source>Save scenario</source>
        <translation>Guardar escenario</translation>
    </message>
    <message>
        <source>Could not save the scenario to %1: %2</source>
        <translation>No se pudo guardar el escenario en %1: %2</translation>
    </message>
</context>
<context>
    <name>junction::TSettingsWindow</name>
    <message>
        <source>Junction traffic – Settings</source>
        <translation>Junction traffic – Ajustes</translation>
    </message>
    <message>
        <source>Each slider writes its value into the setting&apos;s box; the traffic takes it at its next settings read. A number typed into a box moves its slider.</source>
        <translation>Cada deslizador escribe su valor en el cuadro del ajuste; el tráfico lo toma en la siguiente lectura de los ajustes. Un número escrito en un cuadro mueve su deslizador.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Writes the “%1” box</source>
        <translation>Escribe en el cuadro «%1»</translation>
    </message>
    <message>
        <source>%1: least</source>
        <translation>%1: mínimo</translation>
    </message>
    <message>
        <source>%1: most</source>
        <translation>%1: máximo</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
