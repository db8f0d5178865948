<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Shared</name>
    <message>
        <source>through</source>
        <comment>a car that keeps to the main road</comment>
        <translation>tout droit</translation>
    </message>
    <message>
        <source>turning</source>
        <comment>a car that turns off onto the branch road</comment>
        <translation>qui tourne</translation>
    </message>
    <message>
        <source>free acceleration</source>
        <comment>a rule of the traffic step</comment>
        <translation>accélération libre</translation>
    </message>
    <message>
        <source>follow blend</source>
        <comment>a rule of the traffic step</comment>
        <translation>fondu de suivi</translation>
    </message>
    <message>
        <source>held to the leader's speed</source>
        <comment>a rule of the traffic step</comment>
        <translation>tenue à la vitesse du meneur</translation>
    </message>
    <message>
        <source>junction braking</source>
        <comment>a rule of the traffic step</comment>
        <translation>freinage avant l'embranchement</translation>
    </message>
    <message>
        <source>released by a turning leader</source>
        <comment>a rule of the traffic step</comment>
        <translation>libérée par un meneur qui tourne</translation>
    </message>
</context>
</TS>
