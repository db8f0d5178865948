<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Lessons</name>
    <message>
        <source>&apos;%1&apos; is not a number of seconds, 0.05 or more.</source>
        <translation>« %1 » n’est pas un nombre de secondes égal ou supérieur à 0,05.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a speed of 0 km/h or more.</source>
        <translation>« %1 » n’est pas une vitesse égale ou supérieure à 0 km/h.</translation>
    </message>
    <message>
        <source>1. The phantom jam</source>
        <translation>1. Le bouchon fantôme</translation>
    </message>
    <message>
        <source>2. Turning groups and the min group</source>
        <translation>2. Les groupes qui tournent et « min group »</translation>
    </message>
    <message>
        <source>3. The min interval and the fundamental diagram</source>
        <translation>3. « min interval » et le diagramme fondamental</translation>
    </message>
    <message>
        <source>A jam from turning groups</source>
        <translation>Un bouchon dû aux groupes qui tournent</translation>
    </message>
    <message>
        <source>A jam from turning groups: every draw starts a group of five turning cars, so about two cars in three brake before the junction. Watch the queue grow back from the junction to the entry, the through cars caught in it, and the flow fall below 4,000 cars an hour.</source>
        <translation>Un bouchon dû aux groupes qui tournent : chaque tirage lance un groupe de cinq voitures qui tournent, si bien qu’environ deux voitures sur trois freinent avant le carrefour. Observez la file remonter du carrefour jusqu’à l’entrée, les voitures qui vont tout droit prises dedans, et le débit tomber sous 4 000 voitures par heure.</translation>
    </message>
    <message>
        <source>A jam with no cause in sight: one driver brakes hard for three seconds, and long after that driver has gone, cars further back still stand.</source>
        <translation>Un bouchon sans cause visible : un conducteur freine fort pendant trois secondes, et bien après son départ, des voitures plus loin derrière sont encore à l’arrêt.</translation>
    </message>
    <message>
        <source>A phantom jam: free-flowing traffic at 100 km/h, no car turns, and at 30 s one car past the junction (number 156) brakes to a stop for 3 s. Watch the space-time diagram: behind the orange mark the cars brake one after the other, later the further back they are, and the jam grows back towards the entry while the cars ahead drive on; the road needs twice as long as the brake to run freely again.</source>
        <translation>Un bouchon fantôme : une circulation fluide à 100 km/h, aucune voiture ne tourne, et à 30 s une voiture après l’embranchement (numéro 156) freine jusqu’à l’arrêt pendant 3 s. Observez le diagramme espace-temps : derrière la marque orange, les voitures freinent l’une après l’autre, d’autant plus tard qu’elles sont loin derrière, et le bouchon remonte vers l’entrée tandis que les voitures de devant continuent ; la route met deux fois plus longtemps que le freinage à redevenir fluide.</translation>
    </message>
    <message>
        <source>A turning car brakes before the junction and holds up everyone behind it. The same number of turning cars hurts less when they come together.</source>
        <translation>Une voiture qui tourne freine avant le carrefour et retient toutes celles qui la suivent. Le même nombre de voitures qui tournent gêne moins quand elles arrivent ensemble.</translation>
    </message>
    <message>
        <source>A twin of the run goes on from the tick shown, in step with it; give it other texts and see both.</source>
        <translation>Un jumeau de la simulation repart du pas affiché, au même rythme qu’elle ; donnez-lui d’autres textes et regardez les deux.</translation>
    </message>
    <message>
        <source>Ask.</source>
        <translation>Demandez.</translation>
    </message>
    <message>
        <source>Brake or hold a car</source>
        <translation>Freiner ou retenir une voiture</translation>
    </message>
    <message>
        <source>Brake to a stop for %1 s</source>
        <translation>Freiner jusqu’à l’arrêt pendant %1 s</translation>
    </message>
    <message>
        <source>Close the twin</source>
        <translation>Fermer le jumeau</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Compare from this tick</source>
        <translation>Comparer à partir de ce pas</translation>
    </message>
    <message>
        <source>Copy its junction-sim command</source>
        <translation>Copier sa commande junction-sim</translation>
    </message>
    <message>
        <source>Copy link to this lesson</source>
        <translation>Copier le lien vers cette leçon</translation>
    </message>
    <message>
        <source>Does a larger min group make the jam worse? The flow for turn 0 to 100 and min group 1 to 5, ten seeds each, five minutes of traffic a run: junction-sim --scenario FILE --plot flow.png. Watch the flow fall as turn grows, and rise, at the same turn, with larger groups: at turn 10 about one car in ten turns whatever the group, yet five in a group let 45 % more cars through than one at a time.</source>
        <translation>Un « min group » plus grand aggrave-t-il le bouchon ? Le débit pour turn de 0 à 100 et min group de 1 à 5, dix graines chacun, cinq minutes de circulation par simulation : junction-sim --scenario FILE --plot flow.png. Observez le débit baisser quand turn augmente, et monter, au même turn, avec des groupes plus grands : à turn 10, environ une voiture sur dix tourne quel que soit le groupe, et pourtant cinq en groupe laissent passer 45 % de voitures de plus qu’une à la fois.</translation>
    </message>
    <message>
        <source>Free flow</source>
        <translation>Circulation fluide</translation>
    </message>
    <message>
        <source>Free flow, to brake a car yourself</source>
        <translation>Circulation fluide, pour freiner vous-même une voiture</translation>
    </message>
    <message>
        <source>Free flow: no car turns, so every car keeps 100 km/h and the next enters as soon as the entry is clear. Watch the space-time diagram&apos;s straight, evenly spaced lines, and a flow of about 21,000 cars an hour.</source>
        <translation>Circulation fluide : aucune voiture ne tourne, chaque voiture garde donc 100 km/h et la suivante entre dès que l’entrée est libre. Observez les lignes droites et régulièrement espacées du diagramme espace-temps, et un débit d’environ 21 000 voitures par heure.</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Retenir</translation>
    </message>
    <message>
        <source>In the first minute the diagram is a comb of kinks below the junction line: each lone green turner brakes, and the blue through cars behind it bend with it. After the change the kinks gather into a few dense blocks with long straight stretches between them, and &quot;car per hour&quot; rises.</source>
        <translation>Pendant la première minute, le diagramme est un peigne de coudes sous la ligne du carrefour : chaque voiture verte qui tourne seule freine, et les voitures bleues qui vont tout droit derrière elle plient avec elle. Après le changement, les coudes se regroupent en quelques blocs denses séparés de longs tronçons droits, et « car per hour » augmente.</translation>
    </message>
    <message>
        <source>In the space-time diagram each car is a line, time across, position up. The orange band is the car held, the triangle marks where the hold began. Below it the lines bend flat one after the other: the jam&apos;s tail travels back towards the entry while every car in it drives forwards.</source>
        <translation>Dans le diagramme espace-temps, chaque voiture est une ligne, le temps en abscisse, la position en ordonnée. La bande orange est la voiture retenue, le triangle marque le début de la retenue. En dessous, les lignes s’aplatissent l’une après l’autre : la queue du bouchon remonte vers l’entrée alors que chaque voiture qui s’y trouve avance.</translation>
    </message>
    <message>
        <source>Lessons and scenarios</source>
        <translation>Leçons et scénarios</translation>
    </message>
    <message>
        <source>No driver drives slower by choice when the min interval is larger, yet the road carries a third less. What changes? Where beyond 20 px does the min interval stop mattering, and why?</source>
        <translation>Aucun conducteur ne roule plus lentement par choix quand « min interval » est plus grand, et pourtant la route écoule un tiers de moins. Qu’est-ce qui change ? Au-delà de 20 px, à partir d’où « min interval » ne compte-t-il plus, et pourquoi ?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open the phantom jam</source>
        <translation>Ouvrir le bouchon fantôme</translation>
    </message>
    <message>
        <source>Opened %1.</source>
        <translation>%1 ouvert.</translation>
    </message>
    <message>
        <source>Opened %1; it pauses after %2 ticks, as junction-sim stops there.</source>
        <translation>%1 ouvert ; la simulation se met en pause après %2 pas, là où junction-sim s’arrête.</translation>
    </message>
    <message>
        <source>Select a car first: tap or click it, or press ] for the first one.</source>
        <translation>Choisissez d’abord une voiture : touchez-la ou cliquez dessus, ou appuyez sur ] pour la première.</translation>
    </message>
    <message>
        <source>Stop-and-go waves</source>
        <translation>Vagues d’accordéon</translation>
    </message>
    <message>
        <source>Stop-and-go waves behind the junction: with a minimum interval of 30 px a car takes its leader&apos;s speed from twice as far back, so a turning car&apos;s braking stops the whole queue behind it. Watch the queue stand, then leave past the junction in dense blocks, a wave every 10 to 20 seconds.</source>
        <translation>Vagues d’accordéon derrière le carrefour : avec un intervalle minimal de 30 px, une voiture prend la vitesse de celle qui la précède deux fois plus loin, si bien que le freinage d’une voiture qui tourne arrête toute la file derrière elle. Observez la file à l’arrêt, puis qui passe le carrefour en blocs denses, une vague toutes les 10 à 20 secondes.</translation>
    </message>
    <message>
        <source>Tap or click a car, or choose one with [ and ]; B brakes it, H holds it.</source>
        <translation>Touchez ou cliquez une voiture, ou choisissez-en une avec [ et ] ; B la freine, H la retient.</translation>
    </message>
    <message>
        <source>The car cannot be held: %1.</source>
        <translation>La voiture ne peut pas être retenue : %1.</translation>
    </message>
    <message>
        <source>The car that braked is long gone at 36 s. Why do the cars at the entry still stand? Where on the road would you have to stand to see the jam coming towards you, and how fast does it come?</source>
        <translation>La voiture qui a freiné est partie depuis longtemps à 36 s. Pourquoi les voitures à l’entrée sont-elles encore à l’arrêt ? Où faudrait-il se tenir le long de la route pour voir le bouchon venir vers soi, et à quelle vitesse arrive-t-il ?</translation>
    </message>
    <message>
        <source>The fundamental diagram plots flow (cars an hour) against density (cars a kilometre). A setting that changes how drivers follow moves the road&apos;s state.</source>
        <translation>Le diagramme fondamental porte le débit (voitures par heure) en fonction de la densité (voitures par kilomètre). Un réglage qui change la façon dont les conducteurs suivent déplace l’état de la route.</translation>
    </message>
    <message>
        <source>The pale points of the first three minutes lie low; after the change the dark points climb to more flow at about the same density. The whole curve is a sweep, which runs in junction-sim or Python: junction-sim --sweep min-interval=2:40:2 --seeds 3 --ticks 6000 --plot sweep.png</source>
        <translation>Les points pâles des trois premières minutes sont bas ; après le changement, les points foncés montent vers plus de débit à densité à peu près égale. La courbe entière est un balayage, qui se fait dans junction-sim ou en Python : junction-sim --sweep min-interval=2:40:2 --seeds 3 --ticks 6000 --plot sweep.png</translation>
    </message>
    <message>
        <source>The phantom jam</source>
        <translation>Le bouchon fantôme</translation>
    </message>
    <message>
        <source>The twin closed: the run went back before its branch.</source>
        <translation>Le jumeau s’est fermé : la simulation est revenue avant son embranchement.</translation>
    </message>
    <message>
        <source>Thirty cars in a hundred turn either way. Why does bunching them let a third more cars through? Would a traffic engineer want turning traffic grouped for the same reason?</source>
        <translation>Trente voitures sur cent tournent dans les deux cas. Pourquoi les regrouper laisse-t-il passer un tiers de voitures en plus ? Un ingénieur du trafic voudrait-il regrouper les voitures qui tournent pour la même raison ?</translation>
    </message>
    <message>
        <source>Turn and min group: a sweep</source>
        <translation>turn et min group : un balayage</translation>
    </message>
    <message>
        <source>Watch.</source>
        <translation>Observez.</translation>
    </message>
    <message>
        <source>at</source>
        <translation>à</translation>
    </message>
    <message>
        <source>car %1 brakes to a stop for %2 s from %3 s (tick %4)</source>
        <translation>la voiture %1 freine jusqu’à l’arrêt pendant %2 s à partir de %3 s (pas %4)</translation>
    </message>
    <message>
        <source>car %1 held at %2 km/h for %3 s from %4 s (tick %5)</source>
        <translation>la voiture %1 retenue à %2 km/h pendant %3 s à partir de %4 s (pas %5)</translation>
    </message>
    <message>
        <source>cars entered since the branch</source>
        <translation>voitures entrées depuis l’embranchement</translation>
    </message>
    <message>
        <source>cars on the road</source>
        <translation>voitures sur la route</translation>
    </message>
    <message>
        <source>difference</source>
        <translation>différence</translation>
    </message>
    <message>
        <source>junction</source>
        <translation>carrefour</translation>
    </message>
    <message>
        <source>positions along the road (px) against time</source>
        <translation>positions le long de la route (px) en fonction du temps</translation>
    </message>
    <message>
        <source>queue before the junction</source>
        <translation>file avant le carrefour</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>scenario</source>
        <translation>scénario</translation>
    </message>
    <message>
        <source>scenarios that come with the program</source>
        <translation>scénarios fournis avec le programme</translation>
    </message>
    <message>
        <source>space-time diagram: every car a line, time across, position up</source>
        <translation>diagramme espace-temps : chaque voiture une ligne, le temps en abscisse, la position en ordonnée</translation>
    </message>
    <message>
        <source>the lesson&apos;s run</source>
        <translation>la simulation de la leçon</translation>
    </message>
    <message>
        <source>the twin</source>
        <translation>le jumeau</translation>
    </message>
    <message>
        <source>the twin: the junction</source>
        <translation>le jumeau : le carrefour</translation>
    </message>
    <message>
        <source>the twin: the space-time diagram</source>
        <translation>le jumeau : le diagramme espace-temps</translation>
    </message>
    <message>
        <source>this run</source>
        <translation>cette simulation</translation>
    </message>
    <message>
        <source>this run: the junction</source>
        <translation>cette simulation : le carrefour</translation>
    </message>
    <message>
        <source>this run: the space-time diagram</source>
        <translation>cette simulation : le diagramme espace-temps</translation>
    </message>
    <message>
        <source>turn 15, min interval 30, then min interval 4 from 3 minutes</source>
        <translation>turn 15, min interval 30, puis min interval 4 à partir de 3 minutes</translation>
    </message>
    <message>
        <source>turn 30, min group 1, then min group 6 from 60 s</source>
        <translation>turn 30, min group 1, puis min group 6 à partir de 60 s</translation>
    </message>
    <message>
        <source>twin from tick %1</source>
        <translation>jumeau à partir du pas %1</translation>
    </message>
</context>
</TS>
