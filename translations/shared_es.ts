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
        <source>held to the leader's speed</source>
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
</context>
</TS>
