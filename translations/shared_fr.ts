<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Shared</name>
    <message>
        <source>Min Speed</source>
        <translation>Vitesse min.</translation>
    </message>
    <message>
        <source>Max Speed</source>
        <translation>Vitesse max.</translation>
    </message>
    <message>
        <source>turn &gt; (0-100%)</source>
        <translation>virage &gt; (0-100%)</translation>
    </message>
    <message>
        <source>min interval</source>
        <translation>intervalle min.</translation>
    </message>
    <message>
        <source>min group</source>
        <translation>groupe min.</translation>
    </message>
    <message>
        <source>red car speed</source>
        <translation>vitesse de la voiture rouge</translation>
    </message>
    <message>
        <source>car number</source>
        <translation>numéro de voiture</translation>
    </message>
    <message>
        <source>car per hour</source>
        <translation>voitures par heure</translation>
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
