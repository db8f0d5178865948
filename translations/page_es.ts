<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>Page</name>
    <message>
        <source>English</source>
        <comment>this language's own name, in the language switch</comment>
        <translation>Español</translation>
    </message>
    <message>
        <source>Junction traffic</source>
        <translation>Tráfico en el cruce</translation>
    </message>
    <message>
        <source>The drawing</source>
        <translation>El dibujo</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Fit</source>
        <comment>the drawing's zoom that fits the screen</comment>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Presentation (F11)</source>
        <translation>Presentación (F11)</translation>
    </message>
    <message>
        <source>Leave presentation (Esc)</source>
        <translation>Salir de la presentación (Esc)</translation>
    </message>
    <message>
        <source>The junction: main road, branch road and cars</source>
        <translation>El cruce: carretera principal, ramal y coches</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>◀︎ tick</source>
        <comment>one tick back</comment>
        <translation>◀︎ paso</translation>
    </message>
    <message>
        <source>tick ▶︎</source>
        <comment>one tick forward</comment>
        <translation>paso ▶︎</translation>
    </message>
    <message>
        <source>Run or pause</source>
        <translation>Iniciar o pausar</translation>
    </message>
    <message>
        <source>speed</source>
        <comment>the speed of the animation</comment>
        <translation>velocidad</translation>
    </message>
    <message>
        <source>as fast as it goes</source>
        <comment>a speed of the animation</comment>
        <translation>lo más rápido posible</translation>
    </message>
    <message>
        <source>The ten-minute history</source>
        <translation>El historial de diez minutos</translation>
    </message>
    <message>
        <source>seed</source>
        <comment>of the random generator</comment>
        <translation>semilla</translation>
    </message>
    <message>
        <source>Keys: . one tick forward, , one tick back, P run or pause, + and - speed, R restart, [ and ] previous and next car.</source>
        <translation>Teclas: . un paso adelante, , un paso atrás, P iniciar o pausar, + y - velocidad, R reiniciar, [ y ] coche anterior y siguiente.</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Record WebM</source>
        <translation>Grabar WebM</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>A new version of the page is ready.</source>
        <translation>Hay una nueva versión de la página.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Install</source>
        <comment>installs the page as an app</comment>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Each slider writes its text into the form's box; typing into a box works as before.</source>
        <translation>Cada control deslizante escribe su texto en la casilla del formulario; escribir en una casilla funciona como antes.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a slider's range</comment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1 lies outside %2, what the model expects; the box's text is used as typed.</source>
        <comment>value, range</comment>
        <translation>%1 está fuera de %2, lo que espera el modelo; el texto de la casilla se usa tal como se escribió.</translation>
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
        <translation>%1 coches</translation>
    </message>
    <message>
        <source>Car</source>
        <comment>the car panel's heading</comment>
        <translation>Coche</translation>
    </message>
    <message>
        <source>(tap or click a car)</source>
        <translation>(toque o haga clic en un coche)</translation>
    </message>
    <message>
        <source>Previous car</source>
        <translation>Coche anterior</translation>
    </message>
    <message>
        <source>Next car</source>
        <translation>Coche siguiente</translation>
    </message>
    <message>
        <source>No car on the road.</source>
        <translation>Ningún coche en la carretera.</translation>
    </message>
    <message>
        <source>Detector place, main:D or branch:D</source>
        <translation>Lugar del detector, main:D o branch:D</translation>
    </message>
    <message>
        <source>Place</source>
        <comment>places a detector</comment>
        <translation>Colocar</translation>
    </message>
    <message>
        <source>The link: %1.</source>
        <translation>El enlace: %1.</translation>
    </message>
    <message>
        <source>tick %1 (%2 s)</source>
        <translation>paso %1 (%2 s)</translation>
    </message>
    <message>
        <source>running</source>
        <translation>en marcha</translation>
    </message>
    <message>
        <source>decimal separator &quot;%1&quot;</source>
        <translation>separador decimal «%1»</translation>
    </message>
    <message>
        <source>The seed '%1' is not a number 0..4294967295.</source>
        <translation>La semilla «%1» no es un número de 0 a 4294967295.</translation>
    </message>
    <message>
        <source>%1 in slot %2 (%3)</source>
        <comment>car number, slot, kind</comment>
        <translation>%1 en la posición %2 (%3)</translation>
    </message>
    <message>
        <source>position</source>
        <translation>posición</translation>
    </message>
    <message>
        <source>Pos %1, drawn at (%2, %3)</source>
        <translation>Pos %1, dibujado en (%2; %3)</translation>
    </message>
    <message>
        <source>car %1 (slot %2), %3 ahead</source>
        <translation>coche %1 (posición %2), %3 por delante</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 o más</translation>
    </message>
    <message>
        <source>gone from the record</source>
        <translation>ya no está en el registro</translation>
    </message>
    <message>
        <source>none in this tick</source>
        <comment>no rule set the speed</comment>
        <translation>ninguna en este paso</translation>
    </message>
    <message>
        <source>at the right edge</source>
        <translation>por el borde derecho</translation>
    </message>
    <message>
        <source>at the end of the branch road</source>
        <translation>al final del ramal</translation>
    </message>
    <message>
        <source>backwards, behind the entry</source>
        <translation>hacia atrás, detrás de la entrada</translation>
    </message>
    <message>
        <source>%1 passed</source>
        <comment>cars that passed a detector</comment>
        <translation>%1 pasados</translation>
    </message>
    <message>
        <source>flow —</source>
        <translation>flujo —</translation>
    </message>
    <message>
        <source>%1 veh/h</source>
        <comment>vehicles per hour</comment>
        <translation>%1 veh/h</translation>
    </message>
    <message>
        <source>Copied the link: %1</source>
        <translation>Enlace copiado: %1</translation>
    </message>
    <message>
        <source>Copied the command: %1</source>
        <translation>Orden copiada: %1</translation>
    </message>
    <message>
        <source>The link (select and copy it): %1</source>
        <translation>El enlace (selecciónelo y cópielo): %1</translation>
    </message>
    <message>
        <source>The command (select and copy it): %1</source>
        <translation>La orden (selecciónela y cópiela): %1</translation>
    </message>
    <message>
        <source>This browser cannot record the drawing area as WebM.</source>
        <translation>Este navegador no puede grabar el área de dibujo en WebM.</translation>
    </message>
    <message>
        <source>The page could not start: %1</source>
        <translation>La página no pudo iniciarse: %1</translation>
    </message>
    <message>
        <source>red car speed (km/h)</source>
        <translation>velocidad del coche rojo (km/h)</translation>
    </message>
    <message>
        <source>cars on the road</source>
        <translation>coches en la carretera</translation>
    </message>
    <message>
        <source>queue before the junction</source>
        <translation>cola antes del cruce</translation>
    </message>
    <message>
        <source>fundamental diagram: flow (veh/h) against density (veh/km), every 10 s</source>
        <translation>diagrama fundamental: flujo (veh/h) frente a densidad (veh/km), cada 10 s</translation>
    </message>
    <message>
        <source>%1 veh/km</source>
        <comment>vehicles per kilometre</comment>
        <translation>%1 veh/km</translation>
    </message>
    <message>
        <source>Tick %1 (%2 s): %3 cars on the road, %4 of them turning; red car %5; queue before the junction %6.</source>
        <comment>the scene in words, for screen readers</comment>
        <translation>Paso %1 (%2 s): %3 coches en la carretera, %4 de ellos girando; coche rojo %5; cola antes del cruce %6.</translation>
    </message>
    <message>
        <source>Tick %1 (%2 s): the roads without cars, as a box's text does not convert.</source>
        <translation>Paso %1 (%2 s): las carreteras sin coches, porque el texto de una casilla no se puede convertir.</translation>
    </message>
    <message>
        <source>not on the road</source>
        <comment>the red car</comment>
        <translation>no está en la carretera</translation>
    </message>
    <message>
        <source>Selected: car %1 at %2.</source>
        <comment>car number, its speed</comment>
        <translation>Seleccionado: coche %1 a %2.</translation>
    </message>
    <message>
        <source>The last minute up to %1 s: red car speed %2, mean speed %3, %4 cars on the road, queue %5.</source>
        <comment>the plots' text alternative</comment>
        <translation>El último minuto hasta %1 s: velocidad del coche rojo %2, velocidad media %3, %4 coches en la carretera, cola %5.</translation>
    </message>
    <message>
        <source>Fundamental diagram: no point yet (one every 10 s).</source>
        <translation>Diagrama fundamental: aún ningún punto (uno cada 10 s).</translation>
    </message>
    <message>
        <source>Fundamental diagram, %1 points; the latest: %2 at %3.</source>
        <comment>count, flow, density</comment>
        <translation>Diagrama fundamental, %1 puntos; el último: %2 a %3.</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>a large figure of the presentation</comment>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Mean speed</source>
        <comment>a large figure of the presentation</comment>
        <translation>Velocidad media</translation>
    </message>
    <message>
        <source>Cars on the road</source>
        <comment>a large figure of the presentation</comment>
        <translation>Coches en la carretera</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>a large figure of the presentation</comment>
        <translation>Cola</translation>
    </message>
    <message>
        <source>'%1' is not a setting of the link</source>
        <translation>«%1» no es un ajuste del enlace</translation>
    </message>
    <message>
        <source>seed: '%1' is not a number 0..4294967295</source>
        <comment>seed is the link's parameter</comment>
        <translation>seed: «%1» no es un número de 0 a 4294967295</translation>
    </message>
    <message>
        <source>speed: '%1' is not one of %2</source>
        <comment>speed is the link's parameter</comment>
        <translation>speed: «%1» no es ninguno de %2</translation>
    </message>
    <message>
        <source>ticks: '%1' is not a number 0..12000</source>
        <comment>ticks is the link's parameter</comment>
        <translation>ticks: «%1» no es un número de 0 a 12000</translation>
    </message>
</context>
</TS>
