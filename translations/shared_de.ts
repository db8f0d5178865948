<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Shared</name>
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
    <message>
        <source>red car speed</source>
        <translation>Geschwindigkeit des roten Autos</translation>
    </message>
    <message>
        <source>car number</source>
        <translation>Autonummer</translation>
    </message>
    <message>
        <source>car per hour</source>
        <translation>Autos je Stunde</translation>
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
