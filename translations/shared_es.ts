<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Shared</name>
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
    <message>
        <source>red car speed</source>
        <translation>velocidad del coche rojo</translation>
    </message>
    <message>
        <source>car number</source>
        <translation>número de coche</translation>
    </message>
    <message>
        <source>car per hour</source>
        <translation>coches por hora</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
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
</TS>
