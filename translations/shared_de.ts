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
        <source>held to the leader&apos;s speed</source>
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
        <translation>Als junction-sim-Befehl kopieren</translation>
    </message>
    <message>
        <source>Detectors</source>
        <translation>Detektoren</translation>
    </message>
    <message>
        <source>Open scenario…</source>
        <translation>Szenario öffnen…</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Save scenario…</source>
        <translation>Szenario speichern…</translation>
    </message>
    <message>
        <source>Space-time diagram</source>
        <translation>Weg-Zeit-Diagramm</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>car</source>
        <comment>a row of the car panel</comment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>car per hour</source>
        <translation>Autos pro Stunde</translation>
    </message>
    <message>
        <source>for</source>
        <translation>für</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>leader</source>
        <comment>the car ahead</comment>
        <translation>Vordermann</translation>
    </message>
    <message>
        <source>left</source>
        <comment>how the car left the road</comment>
        <translation>verlassen</translation>
    </message>
    <message>
        <source>mean speed (km/h)</source>
        <translation>mittlere Geschwindigkeit (km/h)</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no leader</comment>
        <translation>keiner</translation>
    </message>
    <message>
        <source>on the road</source>
        <translation>auf der Straße</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>speed set by</source>
        <translation>Geschwindigkeit bestimmt durch</translation>
    </message>
</context>
</TS>
