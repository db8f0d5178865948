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
    <message>
        <source>%1: not a parameter of a lesson's link</source>
        <comment>%1 is a parameter of the link</comment>
        <translation>%1: no es un parámetro del enlace de una lección</translation>
    </message>
    <message>
        <source>lesson: not a lesson written by the page (the link may be cut short)</source>
        <comment>lesson is the link's parameter</comment>
        <translation>lesson: no es una lección escrita por la página (puede que el enlace esté cortado)</translation>
    </message>
    <message>
        <source>car: '%1' is not a car's number</source>
        <comment>car is the link's parameter</comment>
        <translation>car: «%1» no es un número de coche</translation>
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
        <translation>línea %1, columna %2</translation>
    </message>
    <message>
        <source>line %1</source>
        <comment>a line of a scenario file</comment>
        <translation>línea %1</translation>
    </message>
    <message>
        <source>illegal value</source>
        <comment>a JSON reader's error</comment>
        <translation>valor no válido</translation>
    </message>
    <message>
        <source>illegal number</source>
        <comment>a JSON reader's error</comment>
        <translation>número no válido</translation>
    </message>
    <message>
        <source>unterminated string</source>
        <comment>a JSON reader's error</comment>
        <translation>cadena sin terminar</translation>
    </message>
    <message>
        <source>unterminated object</source>
        <comment>a JSON reader's error</comment>
        <translation>objeto sin terminar</translation>
    </message>
    <message>
        <source>unterminated array</source>
        <comment>a JSON reader's error</comment>
        <translation>array sin terminar</translation>
    </message>
    <message>
        <source>invalid termination by number</source>
        <comment>a JSON reader's error</comment>
        <translation>final no válido tras un número</translation>
    </message>
    <message>
        <source>missing name separator</source>
        <comment>a JSON reader's error: the ':' after a key</comment>
        <translation>faltan los dos puntos tras el nombre</translation>
    </message>
    <message>
        <source>missing value separator</source>
        <comment>a JSON reader's error: the ',' between values</comment>
        <translation>falta la coma entre valores</translation>
    </message>
    <message>
        <source>object is missing after a comma</source>
        <comment>a JSON reader's error</comment>
        <translation>falta un objeto tras una coma</translation>
    </message>
    <message>
        <source>garbage at the end of the document</source>
        <comment>a JSON reader's error</comment>
        <translation>caracteres sobrantes al final del documento</translation>
    </message>
    <message>
        <source>invalid UTF8 string</source>
        <comment>a JSON reader's error</comment>
        <translation>cadena UTF-8 no válida</translation>
    </message>
    <message>
        <source>invalid escape sequence</source>
        <comment>a JSON reader's error</comment>
        <translation>secuencia de escape no válida</translation>
    </message>
    <message>
        <source>not a scenario: the file holds a JSON array, not an object</source>
        <translation>no es un escenario: el archivo contiene un array JSON, no un objeto</translation>
    </message>
    <message>
        <source>an array</source>
        <comment>a JSON value named in words</comment>
        <translation>un array</translation>
    </message>
    <message>
        <source>an object</source>
        <comment>a JSON value named in words</comment>
        <translation>un objeto</translation>
    </message>
    <message>
        <source>%1 is given twice (first on line %2)</source>
        <comment>%1 a key of the file</comment>
        <translation>%1 aparece dos veces (la primera en la línea %2)</translation>
    </message>
    <message>
        <source>not a key of a scenario file</source>
        <translation>no es una clave de un archivo de escenario</translation>
    </message>
    <message>
        <source>not a key here (%1)</source>
        <comment>%1 the keys that may stand here</comment>
        <translation>no es una clave aquí (%1)</translation>
    </message>
    <message>
        <source>has no %1</source>
        <comment>%1 a key the object must have</comment>
        <translation>no tiene %1</translation>
    </message>
    <message>
        <source>%1 is not a text</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 no es un texto</translation>
    </message>
    <message>
        <source>%1 is not a text or a number</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 no es ni un texto ni un número</translation>
    </message>
    <message>
        <source>%1 is not an array</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 no es un array</translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 no es un objeto</translation>
    </message>
    <message>
        <source>%1 is not a box (%2)</source>
        <comment>%1 a value as the file writes it, %2 the boxes' names</comment>
        <translation>%1 no es una casilla (%2)</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4 or %5</source>
        <comment>the five boxes' names</comment>
        <translation>%1, %2, %3, %4 o %5</translation>
    </message>
    <message>
        <source>%1 is not one punctuation character such as '.' or ','</source>
        <comment>%1 a decimal separator as the file writes it</comment>
        <translation>%1 no es un único signo de puntuación como «.» o «,»</translation>
    </message>
    <message>
        <source>%1 is not a seed (0 to 4294967295)</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 no es una semilla (0 a 4294967295)</translation>
    </message>
    <message>
        <source>%1 is not a size from 2 to 16384</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 no es un tamaño de 2 a 16384</translation>
    </message>
    <message>
        <source>%1 is not a 32-bit unsigned number of milliseconds</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 no es un número de milisegundos entero sin signo de 32 bits</translation>
    </message>
    <message>
        <source>%1 is not a 32-bit unsigned clock reading</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 no es una lectura de reloj entera sin signo de 32 bits</translation>
    </message>
    <message>
        <source>%1 is not a number of ticks (0 to 2^53)</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 no es un número de pasos (0 a 2^53)</translation>
    </message>
    <message>
        <source>%1 is not a tick number (1 or more)</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 no es un número de paso (1 o más)</translation>
    </message>
    <message>
        <source>%1 is not a car's number (1 or more)</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 no es un número de coche (1 o más)</translation>
    </message>
    <message>
        <source>%1 is not a speed in km/h (0 or more)</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 no es una velocidad en km/h (0 o más)</translation>
    </message>
    <message>
        <source>%1 is not a number of ticks (1 or more)</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 no es un número de pasos (1 o más)</translation>
    </message>
    <message>
        <source>%1 is not a detector ("main:D" or "branch:D", D in pixels)</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 no es un detector («main:D» o «branch:D», D en píxeles)</translation>
    </message>
    <message>
        <source>the box %1 is swept twice</source>
        <comment>%1 a box's name</comment>
        <translation>la casilla %1 se barre dos veces</translation>
    </message>
    <message>
        <source>%1 is not a number of seeds (1 to 1000000) or a list of seeds</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 no es ni un número de semillas (1 a 1000000) ni una lista de semillas</translation>
    </message>
    <message>
        <source>an empty list of seeds</source>
        <translation>una lista de semillas vacía</translation>
    </message>
    <message>
        <source>seed %1 is given twice</source>
        <translation>la semilla %1 aparece dos veces</translation>
    </message>
    <message>
        <source>%1 %2 is not a decimal number (digits, an optional '-' and '.', no exponent)</source>
        <comment>%1 FROM, TO or STEP of a sweep, %2 its value</comment>
        <translation>%1 %2 no es un número decimal (dígitos, «-» y «.» opcionales, sin exponente)</translation>
    </message>
    <message>
        <source>%1 %2 has too many digits (at most %3 with the decimals of all three)</source>
        <comment>%1 FROM, TO or STEP of a sweep, %2 its value</comment>
        <translation>%1 %2 tiene demasiados dígitos (como mucho %3 con los decimales de los tres)</translation>
    </message>
    <message>
        <source>STEP %1 is not above 0</source>
        <comment>FROM, TO and STEP as a sweep names them</comment>
        <translation>STEP %1 no es mayor que 0</translation>
    </message>
    <message>
        <source>FROM %1 is above TO %2</source>
        <comment>FROM, TO and STEP as a sweep names them</comment>
        <translation>FROM %1 es mayor que TO %2</translation>
    </message>
    <message>
        <source>%1 values, more than the %2 an axis may have</source>
        <comment>of a sweep</comment>
        <translation>%1 valores, más de los %2 que puede tener un eje</translation>
    </message>
    <message>
        <source>a sweep scenario runs in junction-sim or Python; the page runs single runs</source>
        <translation>un escenario de barrido se ejecuta en junction-sim o en Python; la página ejecuta simulaciones de una en una</translation>
    </message>
    <message>
        <source>the page's drawing area is 500 x 408 pixels</source>
        <translation>el área de dibujo de la página mide 500 x 408 píxeles</translation>
    </message>
    <message>
        <source>the page's ticks read 50 ms of its clock each</source>
        <translation>cada paso de la página dura 50 ms en su reloj</translation>
    </message>
    <message>
        <source>the page's clock starts at 0</source>
        <translation>el reloj de la página empieza en 0</translation>
    </message>
    <message>
        <source>'%1' does not read with the page's decimal separator '%2' as it does with the file's '%3'</source>
        <comment>%1 a box's text</comment>
        <translation>«%1» no se lee con el separador decimal de la página, «%2», como con el del archivo, «%3»</translation>
    </message>
    <message>
        <source>'%1' is not main:D or branch:D</source>
        <comment>a detector's place as typed</comment>
        <translation>«%1» no es ni main:D ni branch:D</translation>
    </message>
    <message>
        <source>%1 is off the main road, which runs from -10 to %2</source>
        <comment>%1 a detector's place, main:D</comment>
        <translation>%1 está fuera de la carretera principal, que va de -10 a %2</translation>
    </message>
    <message>
        <source>%1 is off the branch road, which runs from above %2 to %3</source>
        <comment>%1 a detector's place, branch:D</comment>
        <translation>%1 está fuera del ramal, que va de más de %2 a %3</translation>
    </message>
    <message>
        <source>the tick is not a tick number (1 or more)</source>
        <comment>of an intervention</comment>
        <translation>el paso no es un número de paso (1 o más)</translation>
    </message>
    <message>
        <source>the car is not a car's number (1 or more)</source>
        <comment>of an intervention</comment>
        <translation>el coche no es un número de coche (1 o más)</translation>
    </message>
    <message>
        <source>the speed is not 0 km/h or more</source>
        <comment>of an intervention</comment>
        <translation>la velocidad no es de 0 km/h o más</translation>
    </message>
    <message>
        <source>the ticks are not a number of ticks (1 or more)</source>
        <comment>of an intervention: how long it lasts</comment>
        <translation>los pasos no son un número de pasos (1 o más)</translation>
    </message>
</context>
</TS>
