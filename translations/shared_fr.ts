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
        <source>held to the leader&apos;s speed</source>
        <comment>a rule of the traffic step</comment>
        <translation>tenue à la vitesse du meneur</translation>
    </message>
    <message>
        <source>junction braking</source>
        <comment>a rule of the traffic step</comment>
        <translation>freinage avant l&apos;embranchement</translation>
    </message>
    <message>
        <source>released by a turning leader</source>
        <comment>a rule of the traffic step</comment>
        <translation>libérée par un meneur qui tourne</translation>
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
        <translation>Copier en commande junction-sim</translation>
    </message>
    <message>
        <source>Detectors</source>
        <translation>Détecteurs</translation>
    </message>
    <message>
        <source>Open scenario…</source>
        <translation>Ouvrir un scénario…</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Save scenario…</source>
        <translation>Enregistrer le scénario…</translation>
    </message>
    <message>
        <source>Space-time diagram</source>
        <translation>Diagramme espace-temps</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Arrêter l’enregistrement</translation>
    </message>
    <message>
        <source>car</source>
        <comment>a row of the car panel</comment>
        <translation>voiture</translation>
    </message>
    <message>
        <source>car per hour</source>
        <translation>voitures par heure</translation>
    </message>
    <message>
        <source>for</source>
        <translation>pendant</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>leader</source>
        <comment>the car ahead</comment>
        <translation>meneur</translation>
    </message>
    <message>
        <source>left</source>
        <comment>how the car left the road</comment>
        <translation>sortie</translation>
    </message>
    <message>
        <source>mean speed (km/h)</source>
        <translation>vitesse moyenne (km/h)</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no leader</comment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>on the road</source>
        <translation>sur la route</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pause</translation>
    </message>
    <message>
        <source>speed set by</source>
        <translation>vitesse fixée par</translation>
    </message>
</context>
</TS>
