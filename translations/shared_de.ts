<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Shared</name>
    <message>
        <source>through</source>
        <comment>a car that keeps to the main road</comment>
        <translation>geradeaus</translation>
    </message>
    <message>
        <source>turning</source>
        <comment>a car that turns off onto the branch road</comment>
        <translation>abbiegend</translation>
    </message>
    <message>
        <source>free acceleration</source>
        <comment>a rule of the traffic step</comment>
        <translation>freie Beschleunigung</translation>
    </message>
    <message>
        <source>follow blend</source>
        <comment>a rule of the traffic step</comment>
        <translation>Angleichen beim Folgen</translation>
    </message>
    <message>
        <source>held to the leader's speed</source>
        <comment>a rule of the traffic step</comment>
        <translation>auf das Tempo des Vordermanns gehalten</translation>
    </message>
    <message>
        <source>junction braking</source>
        <comment>a rule of the traffic step</comment>
        <translation>Bremsen vor der Abzweigung</translation>
    </message>
    <message>
        <source>released by a turning leader</source>
        <comment>a rule of the traffic step</comment>
        <translation>freigegeben durch abbiegenden Vordermann</translation>
    </message>
</context>
</TS>
