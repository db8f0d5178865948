<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>Shared</name>
    <message>
        <source>through</source>
        <comment>a car that keeps to the main road</comment>
        <translation>recto</translation>
    </message>
    <message>
        <source>turning</source>
        <comment>a car that turns off onto the branch road</comment>
        <translation>que gira</translation>
    </message>
    <message>
        <source>free acceleration</source>
        <comment>a rule of the traffic step</comment>
        <translation>aceleración libre</translation>
    </message>
    <message>
        <source>follow blend</source>
        <comment>a rule of the traffic step</comment>
        <translation>ajuste al seguir</translation>
    </message>
    <message>
        <source>held to the leader&apos;s speed</source>
        <comment>a rule of the traffic step</comment>
        <translation>limitado a la velocidad del coche de delante</translation>
    </message>
    <message>
        <source>junction braking</source>
        <comment>a rule of the traffic step</comment>
        <translation>frenado antes del cruce</translation>
    </message>
    <message>
        <source>released by a turning leader</source>
        <comment>a rule of the traffic step</comment>
        <translation>liberado por un coche de delante que gira</translation>
    </message>
    <message>
        <source>%1 km/h</source>
        <translation>%1 km/h</translation>
    </message>
    <message>
        <source>%1 s</source>
        <comment>seconds</comment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Copy as junction-sim command</source>
        <translation>Copiar como orden de junction-sim</translation>
    </message>
    <message>
        <source>Detectors</source>
        <translation>Detectores</translation>
    </message>
    <message>
        <source>Open scenario…</source>
        <translation>Abrir escenario…</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Save scenario…</source>
        <translation>Guardar escenario…</translation>
    </message>
    <message>
        <source>Space-time diagram</source>
        <translation>Diagrama espacio-tiempo</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Detener la grabación</translation>
    </message>
    <message>
        <source>car</source>
        <comment>a row of the car panel</comment>
        <translation>coche</translation>
    </message>
    <message>
        <source>car per hour</source>
        <translation>coches por hora</translation>
    </message>
    <message>
        <source>for</source>
        <translation>durante</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>leader</source>
        <comment>the car ahead</comment>
        <translation>coche delantero</translation>
    </message>
    <message>
        <source>left</source>
        <comment>how the car left the road</comment>
        <translation>salida</translation>
    </message>
    <message>
        <source>mean speed (km/h)</source>
        <translation>velocidad media (km/h)</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no leader</comment>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>on the road</source>
        <translation>en la carretera</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pausa</translation>
    </message>
    <message>
        <source>speed set by</source>
        <translation>velocidad fijada por</translation>
    </message>
</context>
</TS>
