<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>TAboutText</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>%1
%2
Version %3
%4
%5</source>
        <translation>%1
%2
Version %3
%4
%5</translation>
    </message>
</context>
<context>
    <name>TAccessibleTexts</name>
    <message>
        <source>Road traffic at a junction: the picture, the Pause button, three figures and six settings</source>
        <translation>Circulation routière à une bifurcation : l’image, le bouton Pause, trois chiffres et six réglages</translation>
    </message>
    <message>
        <source>Stops and resumes the animation; keys %1</source>
        <translation>Arrête et reprend l’animation ; touches %1</translation>
    </message>
    <message>
        <source>Traffic picture</source>
        <translation>Image du trafic</translation>
    </message>
    <message>
        <source>The road and its cars.</source>
        <translation>La route et ses voitures.</translation>
    </message>
    <message>
        <source>choices</source>
        <translation>choix</translation>
    </message>
    <message>
        <source> choices</source>
        <translation> – choix</translation>
    </message>
    <message>
        <source> table</source>
        <translation> – tableau</translation>
    </message>
</context>
<context>
    <name>TCarPanelWindow</name>
    <message>
        <source>tick</source>
        <translation>pas</translation>
    </message>
    <message>
        <source>slot</source>
        <translation>case</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>type</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>vitesse</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>Pos</translation>
    </message>
    <message>
        <source>X, Y</source>
        <translation>X, Y</translation>
    </message>
    <message>
        <source>turning car</source>
        <translation>voiture qui tourne</translation>
    </message>
    <message>
        <source>through car</source>
        <translation>voiture qui continue</translation>
    </message>
    <message>
        <source>right edge</source>
        <translation>bord droit</translation>
    </message>
    <message>
        <source>branch road</source>
        <translation>route secondaire</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Car panel</source>
        <translation>Fiche de la voiture</translation>
    </message>
    <message>
        <source>speed since it entered</source>
        <translation>vitesse depuis son entrée</translation>
    </message>
    <message>
        <source>backwards</source>
        <translation>en arrière</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
</context>
<context>
    <name>TCompareWindow</name>
    <message>
        <source>flow (cars/h, last 10 s)</source>
        <translation>débit (voitures/h, 10 dernières s)</translation>
    </message>
    <message>
        <source>queue (cars)</source>
        <translation>file d’attente (voitures)</translation>
    </message>
    <message>
        <source>%1 flow (veh/h, 60 s)</source>
        <translation>%1 débit (véh/h, 60 s)</translation>
    </message>
    <message>
        <source>%1 speed (km/h, 60 s)</source>
        <translation>%1 vitesse (km/h, 60 s)</translation>
    </message>
    <message>
        <source>Compare: this run and its twin from tick %1</source>
        <translation>Comparer : ce déroulement et son jumeau depuis le pas %1</translation>
    </message>
</context>
<context>
    <name>TControlsWindow</name>
    <message>
        <source>Junction traffic – Controls</source>
        <translation>Junction traffic – Commandes</translation>
    </message>
</context>
<context>
    <name>TDetectorsWindow</name>
    <message>
        <source>flow (veh/h)</source>
        <translation>débit (véh/h)</translation>
    </message>
    <message>
        <source>mean headway (s)</source>
        <translation>intervalle moyen (s)</translation>
    </message>
    <message>
        <source>Right-click the road in the drawing area to place or remove a detector. Flow, speed and headway cover the last 60 s.</source>
        <translation>Un clic droit sur la route dans la zone de dessin place ou retire un détecteur. Débit, vitesse et intervalle portent sur les 60 dernières secondes.</translation>
    </message>
    <message>
        <source>detector</source>
        <translation>détecteur</translation>
    </message>
    <message>
        <source>place</source>
        <translation>emplacement</translation>
    </message>
    <message>
        <source>passed</source>
        <translation>passées</translation>
    </message>
</context>
<context>
    <name>TFrameFile</name>
    <message>
        <source>there is no frame yet</source>
        <translation>il n’y a pas encore d’image</translation>
    </message>
    <message>
        <source>JPEG images (*.jpg *.jpeg)</source>
        <translation>Images JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP images (*.bmp)</source>
        <translation>Images BMP (*.bmp)</translation>
    </message>
    <message>
        <source>WebP images (*.webp)</source>
        <translation>Images WebP (*.webp)</translation>
    </message>
    <message>
        <source>TIFF images (*.tif *.tiff)</source>
        <translation>Images TIFF (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>frames cannot be written as .%1 files; name the file %2</source>
        <translation>les images ne peuvent pas être écrites en fichiers .%1 ; nommez le fichier %2</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Junction traffic – Help</source>
        <translation>Junction traffic – Aide</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The window&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;La fenêtre&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Cars enter the main road at the left edge, 20 steps a second. Through cars (blue) drive on to the right edge; turning cars (green) brake before the junction and leave by the branch road. The red car is the car in the first slot of the car table. &lt;b&gt;Pause&lt;/b&gt; stops and resumes the animation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Les voitures entrent sur la route principale par le bord gauche, 20 pas par seconde. Les voitures qui continuent (bleues) roulent jusqu’au bord droit ; les voitures qui tournent (vertes) freinent avant la bifurcation et partent par la route secondaire. La voiture rouge est celle de la première case du tableau des voitures. &lt;b&gt;Pause&lt;/b&gt; arrête et reprend l’animation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;On the left: &lt;b&gt;car per hour&lt;/b&gt;, 30 cars divided by the time between the last two entries of a car into the red car&apos;s slot; &lt;b&gt;car number&lt;/b&gt;, the serial number of the last car that entered; &lt;b&gt;red car speed&lt;/b&gt;, in km/h, shown at each reading of the settings.&lt;/p&gt;</source>
        <translation>&lt;p&gt;À gauche : &lt;b&gt;car per hour&lt;/b&gt;, 30 voitures divisées par le temps entre les deux dernières entrées d’une voiture dans la case de la voiture rouge ; &lt;b&gt;car number&lt;/b&gt;, le numéro de la dernière voiture entrée ; &lt;b&gt;red car speed&lt;/b&gt;, en km/h, affichée à chaque lecture des réglages.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The settings&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Les réglages&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;They are read every fifth step while the red car is on the road. &lt;b&gt;Min Speed&lt;/b&gt; (km/h): on the way to the junction a turning car is braked whenever it is faster than a limit that falls to Min Speed at the junction. &lt;b&gt;Max Speed&lt;/b&gt; (km/h): the speed entering cars start with (free driving speeds up to 100 km/h, a released follower gains 20 km/h). &lt;b&gt;turn &amp;gt; (0-100%)&lt;/b&gt;: ten times it is compared with a draw from 0 to min group × 1000; a hit starts a group of min group turning cars. &lt;b&gt;car on screen&lt;/b&gt;: the number of car slots, 30. &lt;b&gt;min interval&lt;/b&gt; (pixels): the gap below which a car takes the speed of the car ahead. &lt;b&gt;min group&lt;/b&gt;: the size of a group of turning cars. A text that is not a number brings up an error box.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ils sont lus tous les cinq pas tant que la voiture rouge est sur la route. &lt;b&gt;Min Speed&lt;/b&gt; (km/h) : en allant vers la bifurcation, une voiture qui tourne est freinée dès qu’elle dépasse une limite qui descend jusqu’à Min Speed à la bifurcation. &lt;b&gt;Max Speed&lt;/b&gt; (km/h) : la vitesse de départ des voitures qui entrent (la conduite libre accélère jusqu’à 100 km/h, une suiveuse libérée gagne 20 km/h). &lt;b&gt;turn &amp;gt; (0-100%)&lt;/b&gt; : dix fois sa valeur est comparée à un tirage de 0 à min group × 1000 ; un succès lance un groupe de min group voitures qui tournent. &lt;b&gt;car on screen&lt;/b&gt; : le nombre de cases de voitures, 30. &lt;b&gt;min interval&lt;/b&gt; (pixels) : l’écart en dessous duquel une voiture prend la vitesse de celle qui la précède. &lt;b&gt;min group&lt;/b&gt; : la taille d’un groupe de voitures qui tournent. Un texte qui n’est pas un nombre ouvre une boîte d’erreur.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;The model&apos;s scale&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;L’échelle du modèle&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;One pixel is 5/18 m (0.28 m), and a speed of one pixel a step is 20 km/h. A car is 10 pixels, 2.8 m, long, and the 500-pixel road is about 139 m. Cars this short follow at gaps of a few metres, so flows (13,000 to 21,000 cars an hour), headways (well under a second) and densities (over 200 cars a km) are several times those of a real lane, which carries about 2,000 cars an hour.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Un pixel vaut 5/18 m (0,28 m), et une vitesse d’un pixel par pas vaut 20 km/h. Une voiture mesure 10 pixels, 2,8 m, et la route de 500 pixels environ 139 m. Des voitures aussi courtes se suivent à quelques mètres, si bien que les débits (13 000 à 21 000 voitures par heure), les intervalles (bien moins d’une seconde) et les densités (plus de 200 voitures au km) sont plusieurs fois ceux d’une vraie voie, qui écoule environ 2 000 voitures par heure.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Two flow figures: &lt;b&gt;car per hour&lt;/b&gt; on the form is the rate at which cars have recently entered the red car&apos;s slot (30 cars over the time of one round of the slots), a figure of the last few seconds; the &lt;b&gt;flow_per_hour&lt;/b&gt; of junction-sim&apos;s summary counts the cars that left the road over the whole run, its empty start included, so it is lower for the same run. The plots&apos; and the detectors&apos; flows count cars passing a place.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Deux chiffres de débit : &lt;b&gt;car per hour&lt;/b&gt; sur le formulaire est le rythme auquel les voitures sont récemment entrées dans la case de la voiture rouge (30 voitures pendant un tour des cases), un chiffre des dernières secondes ; le &lt;b&gt;flow_per_hour&lt;/b&gt; du résumé de junction-sim compte les voitures sorties de la route sur tout le déroulement, début à vide compris, et il est donc plus bas pour le même déroulement. Les débits des graphiques et des détecteurs comptent les voitures qui passent en un endroit.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Beyond the form&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Au-delà du formulaire&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A right click on the picture, the Menu key or Shift+F10 opens its menu. A left click on the picture selects a car and gives the keys to the picture (a ring around it shows that it has them); Escape in a box gives them back to it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Un clic droit sur l’image, la touche Menu ou Maj+F10 ouvre son menu. Un clic gauche sur l’image choisit une voiture et donne le clavier à l’image (un cadre autour le montre) ; Échap dans une case le lui rend.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Controls&lt;/b&gt;: run and pause, one tick forward or back, the speed, a timeline of the last ten minutes to go back to, restarts with a seed, the clock, and the junction-sim command that replays the run.&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Commandes&lt;/b&gt; : marche et pause, un pas en avant ou en arrière, la vitesse, une frise des dix dernières minutes où revenir, des redémarrages avec une graine, l’horloge, et la commande junction-sim qui rejoue le déroulement.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Space-time diagram&lt;/b&gt;: the last minute of every car&apos;s position along the road; a click on a line selects that car, also one that has left (within the last 15 minutes).&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Diagramme espace-temps&lt;/b&gt; : la dernière minute de la position de chaque voiture le long de la route ; un clic sur une ligne choisit cette voiture, même sortie (dans les 15 dernières minutes).&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Car panel&lt;/b&gt;: the selected car&apos;s speed, place, leader and what set its speed, and its speed over the time it has been on the road; frozen once it has left.&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Fiche de la voiture&lt;/b&gt; : la vitesse, la position et le meneur de la voiture choisie, ce qui a fixé sa vitesse, et sa vitesse pendant son temps sur la route ; figée une fois la voiture sortie.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Detectors&lt;/b&gt;: loop detectors placed on the roads (from the menu, or D with the picture focused), with their passages, flow and mean speed; each can be removed.&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Détecteurs&lt;/b&gt; : des boucles de comptage posées sur les routes (depuis le menu, ou D quand l’image a le clavier), avec leurs passages, leur débit et leur vitesse moyenne ; chacun peut être retiré.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Plots&lt;/b&gt;: speeds, cars on the road, the queue before the junction and the detectors&apos; flows over time, and the fundamental diagram (flow against density) of the section before the junction; copy or save them. The queue counts the cars before the junction slower than 20 km/h.&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Graphiques&lt;/b&gt; : les vitesses, les voitures sur la route, la file d’attente avant la bifurcation et les débits des détecteurs au fil du temps, et le diagramme fondamental (débit en fonction de la densité) du tronçon avant la bifurcation ; copiez-les ou enregistrez-les. La file compte les voitures avant la bifurcation plus lentes que 20 km/h.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Open scenario / Save scenario&lt;/b&gt;: a run&apos;s settings, seed, timeline and description in a file; the description is shown while the scenario runs.&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Ouvrir un scénario / Enregistrer le scénario&lt;/b&gt; : les réglages, la graine, le calendrier et la description d’un déroulement dans un fichier ; la description s’affiche pendant le scénario.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;For a class: &lt;b&gt;Presentation view&lt;/b&gt; (F11) fills the screen with the picture and the figures; on a car, &lt;b&gt;Brake to a stop for 3 s&lt;/b&gt; and &lt;b&gt;Hold at … km/h for … s&lt;/b&gt; make it brake on purpose; &lt;b&gt;Compare…&lt;/b&gt; branches the run into a twin that goes on in lockstep with its own settings, measured by detectors at the places of the window&apos;s own. The two share the turning generator&apos;s seed: they make the same random draws in the same order, but once a changed setting changes which cars enter when, the same numbers fall to different cars, so the runs differ by more than the setting alone.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour une classe : la &lt;b&gt;vue de présentation&lt;/b&gt; (F11) remplit l’écran de l’image et des chiffres ; sur une voiture, &lt;b&gt;Freiner jusqu’à l’arrêt pendant 3 s&lt;/b&gt; et &lt;b&gt;Maintenir à … km/h pendant … s&lt;/b&gt; la font freiner exprès ; &lt;b&gt;Comparer…&lt;/b&gt; dédouble le déroulement en un jumeau qui avance au même pas avec ses propres réglages, mesuré par des détecteurs aux emplacements de ceux de la fenêtre. Les deux partagent la graine du générateur de virages : ils font les mêmes tirages dans le même ordre, mais dès qu’un réglage changé modifie quelles voitures entrent et quand, les mêmes nombres tombent sur d’autres voitures, et les déroulements diffèrent de plus que le seul réglage.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Keys&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Touches&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Single keys (letters, “.”, “+”) act wherever no text is typed; the forms after the semicolon act in every window, also in a box.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Les touches seules (lettres, « . », « + ») agissent partout où l’on ne tape pas de texte ; les formes après le point-virgule agissent dans toutes les fenêtres, même dans une case.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;Settings&lt;/b&gt; (S): a slider for each of the five settings, with its range; moving one writes a whole number into the setting&apos;s box, a text the model always reads.&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;b&gt;Réglages&lt;/b&gt; (S) : un curseur pour chacun des cinq réglages, avec sa plage ; en déplacer un écrit un nombre entier dans la case du réglage, un texte que le modèle lit toujours.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;With the keys alone: with the picture focused (or in the presentation view) the arrow keys select a car, starting with the one that entered last; Shift+Left and Shift+Right move a dashed place for a detector along its road, Shift+Up and Shift+Down move it to the other road; D places a detector at the selected car or at that place, and the Menu key opens the menu for them.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Au clavier seul : quand l’image a le clavier (ou dans la vue de présentation), les flèches choisissent une voiture, en commençant par la dernière entrée ; Maj+Gauche et Maj+Droite déplacent un emplacement en pointillés pour un détecteur le long de sa route, Maj+Haut et Maj+Bas le mettent sur l’autre route ; D pose un détecteur à la voiture choisie ou à cet emplacement, et la touche Menu ouvre le menu pour eux.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TImageMenu</name>
    <message>
        <source>Record…</source>
        <translation>Enregistrer une vidéo…</translation>
    </message>
</context>
<context>
    <name>TInterventionLines</name>
    <message>
        <source>held at %1 km/h from tick %2 for %3 ticks (%4 s)</source>
        <translation>maintenue à %1 km/h dès le pas %2 pendant %3 pas (%4 s)</translation>
    </message>
    <message>
        <source>, now</source>
        <translation>, en cours</translation>
    </message>
</context>
<context>
    <name>TInterventionMenu</name>
    <message>
        <source>Brake to a stop for 3 s</source>
        <translation>Freiner jusqu’à l’arrêt pendant 3 s</translation>
    </message>
    <message>
        <source>Hold at … km/h for … s</source>
        <translation>Maintenir à … km/h pendant … s</translation>
    </message>
</context>
<context>
    <name>TKeyTable</name>
    <message>
        <source>Run or pause, as “Pause” does</source>
        <translation>Lancer ou mettre en pause, comme « Pause »</translation>
    </message>
    <message>
        <source>One tick forward (pauses first)</source>
        <translation>Un pas en avant (met d’abord en pause)</translation>
    </message>
    <message>
        <source>One tick back (pauses first)</source>
        <translation>Un pas en arrière (met d’abord en pause)</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Plus vite</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Plus lent</translation>
    </message>
    <message>
        <source>Restart (asks first when it would discard more than a minute)</source>
        <translation>Redémarrer (demande d’abord s’il perdrait plus d’une minute)</translation>
    </message>
    <message>
        <source>Move the place for a detector along the road</source>
        <translation>Avancer l’emplacement d’un détecteur le long de la route</translation>
    </message>
    <message>
        <source>Move the place for a detector back towards the entry</source>
        <translation>Reculer l’emplacement d’un détecteur vers l’entrée</translation>
    </message>
    <message>
        <source>Move the place for a detector to the other road</source>
        <translation>Mettre l’emplacement d’un détecteur sur l’autre route</translation>
    </message>
    <message>
        <source>Select the next car along the road</source>
        <translation>Choisir la voiture suivante le long de la route</translation>
    </message>
    <message>
        <source>Select the car before along the road</source>
        <translation>Choisir la voiture précédente le long de la route</translation>
    </message>
    <message>
        <source>Place a detector where the selected car is, else at the place the Shift+arrow keys chose</source>
        <translation>Poser un détecteur à la voiture choisie, sinon à l’emplacement choisi avec Maj+flèches</translation>
    </message>
    <message>
        <source>The Controls window</source>
        <translation>La fenêtre Commandes</translation>
    </message>
    <message>
        <source>The Settings window: a slider for each setting</source>
        <translation>La fenêtre Réglages : un curseur par réglage</translation>
    </message>
    <message>
        <source>The space-time diagram</source>
        <translation>Le diagramme espace-temps</translation>
    </message>
    <message>
        <source>The plots</source>
        <translation>Les graphiques</translation>
    </message>
    <message>
        <source>Save the frame</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>The drawing area&apos;s menu</source>
        <translation>Le menu de la zone de dessin</translation>
    </message>
    <message>
        <source>Back to the drawing area, from a box of the main window</source>
        <translation>Retour à la zone de dessin, depuis une case de la fenêtre principale</translation>
    </message>
    <message>
        <source>Close this window (not the main window)</source>
        <translation>Fermer cette fenêtre (pas la fenêtre principale)</translation>
    </message>
    <message>
        <source>The presentation view, full screen (Escape or F11 leaves it)</source>
        <translation>La vue de présentation, en plein écran (Échap ou F11 la quitte)</translation>
    </message>
    <message>
        <source>This help</source>
        <translation>Cette aide</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>TPresentationWindow</name>
    <message>
        <source>red car</source>
        <translation>voiture rouge</translation>
    </message>
    <message>
        <source>Junction traffic: presentation</source>
        <translation>Junction traffic : présentation</translation>
    </message>
    <message>
        <source>tick %1 · %2:%3</source>
        <translation>pas %1 · %2:%3</translation>
    </message>
</context>
<context>
    <name>TScenarioWindow</name>
    <message>
        <source>Scenario</source>
        <translation>Scénario</translation>
    </message>
</context>
<context>
    <name>TSceneText</name>
    <message>
        <source> km/h</source>
        <translation> km/h</translation>
    </message>
    <message>
        <source>%1 cars on the road, %2 turning</source>
        <translation>%1 voitures sur la route, dont %2 qui tournent</translation>
    </message>
    <message>
        <source>queue %1</source>
        <translation>file %1</translation>
    </message>
    <message>
        <source>red car %1</source>
        <translation>voiture rouge %1</translation>
    </message>
    <message>
        <source>red car not on the road</source>
        <translation>voiture rouge absente de la route</translation>
    </message>
    <message>
        <source>selected car %1 (%2) at %3, %4 m along the road</source>
        <translation>voiture choisie %1 (%2) à %3, à %4 m le long de la route</translation>
    </message>
    <message>
        <source>selected car %1 has left the road</source>
        <translation>la voiture choisie %1 a quitté la route</translation>
    </message>
    <message>
        <source>no car selected</source>
        <translation>aucune voiture choisie</translation>
    </message>
    <message>
        <source>car %1 at %2</source>
        <translation>voiture %1 à %2</translation>
    </message>
    <message>
        <source>held: %1</source>
        <translation>maintenues : %1</translation>
    </message>
    <message>
        <source>turning</source>
        <translation>tourne</translation>
    </message>
    <message>
        <source>through</source>
        <translation>continue</translation>
    </message>
</context>
<context>
    <name>TSettingNames</name>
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
</context>
<context>
    <name>TSpaceTimeWindow</name>
    <message>
        <source>%1. Each car&apos;s position along the road over the last %2 s, up to tick %3 (%4 s).</source>
        <translation>%1. La position de chaque voiture le long de la route sur les %2 dernières s, jusqu’au pas %3 (%4 s).</translation>
    </message>
    <message>
        <source>Car %1 is drawn bold.</source>
        <translation>La voiture %1 est tracée en gras.</translation>
    </message>
</context>
<context>
    <name>TWindowTexts</name>
    <message>
        <source>red car speed</source>
        <translation>vitesse de la voiture rouge</translation>
    </message>
    <message>
        <source>car number</source>
        <translation>numéro de voiture</translation>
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
<context>
    <name>junction::TCarPanelWindow</name>
    <message>
        <source>Car %1 left the road at tick %2; its last values:</source>
        <translation>La voiture %1 a quitté la route au pas %2 ; ses dernières valeurs :</translation>
    </message>
    <message>
        <source>Car %1 has left the road; its values as last seen, at tick %2:</source>
        <translation>La voiture %1 a quitté la route ; ses valeurs vues en dernier, au pas %2 :</translation>
    </message>
    <message>
        <source>after tick %1</source>
        <translation>après le pas %1</translation>
    </message>
    <message>
        <source>Car %1 is not on the road at tick %2.</source>
        <translation>La voiture %1 n’est pas sur la route au pas %2.</translation>
    </message>
    <message>
        <source>Click a car in the drawing area to follow it.</source>
        <translation>Cliquez sur une voiture dans la zone de dessin pour la suivre.</translation>
    </message>
    <message>
        <source>Car %1</source>
        <translation>Voiture %1</translation>
    </message>
    <message>
        <source>%1 (%2 s)</source>
        <translation>%1 (%2 s)</translation>
    </message>
    <message>
        <source>1 (the red car)</source>
        <translation>1 (la voiture rouge)</translation>
    </message>
    <message>
        <source>%1 km/h (%2 px/tick)</source>
        <translation>%1 km/h (%2 px/pas)</translation>
    </message>
    <message>
        <source>%1 px (%2 m)</source>
        <translation>%1 px (%2 m)</translation>
    </message>
    <message>
        <source>car %1 in slot %2, gap %3 px = %4 m</source>
        <translation>voiture %1 en case %2, écart %3 px = %4 m</translation>
    </message>
    <message>
        <source>slot %1, whose car has left</source>
        <translation>case %1, dont la voiture est sortie</translation>
    </message>
    <message>
        <source>not recorded (the car was not followed then)</source>
        <translation>non enregistrée (la voiture n’était pas suivie alors)</translation>
    </message>
    <message>
        <source>%1%2 s, since tick %3</source>
        <translation>%1%2 s, depuis le pas %3</translation>
    </message>
    <message>
        <source>over </source>
        <translation>plus de </translation>
    </message>
    <message>
        <source>%1 at tick %2</source>
        <translation>%1 au pas %2</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>pas encore</translation>
    </message>
</context>
<context>
    <name>junction::TCompanions</name>
    <message>
        <source>Stops and resumes the animation (%1)</source>
        <translation>Arrête et reprend l’animation (%1)</translation>
    </message>
    <message>
        <source>Click to give the keys to the picture; right-click, %1 opens its menu. 1 px = 5/18 m; a car is 2.8 m long.</source>
        <translation>Un clic donne le clavier à l’image ; clic droit ou %1 ouvre son menu. 1 px = 5/18 m ; une voiture mesure 2,8 m.</translation>
    </message>
    <message>
        <source>%1 (paused: press to run)</source>
        <translation>%1 (en pause : appuyer pour relancer)</translation>
    </message>
    <message>
        <source>Restart the traffic from the beginning? The %1 minutes of this run kept so far will be discarded.</source>
        <translation>Recommencer le trafic depuis le début ? Les %1 minutes de ce déroulement gardées jusqu’ici seront perdues.</translation>
    </message>
</context>
<context>
    <name>junction::TCompareWindow</name>
    <message>
        <source>Twin:</source>
        <translation>Jumeau :</translation>
    </message>
    <message>
        <source>Twin&apos;s %1</source>
        <translation>%1 du jumeau</translation>
    </message>
    <message>
        <source>Copy as junction-sim command (this run)</source>
        <translation>Copier en commande junction-sim (ce déroulement)</translation>
    </message>
    <message>
        <source>Copy as junction-sim command (twin)</source>
        <translation>Copier en commande junction-sim (jumeau)</translation>
    </message>
    <message>
        <source>The main window&apos;s run restarted: this comparison has ended. Choose &quot;Compare…&quot; again to branch the new run.</source>
        <translation>Le déroulement de la fenêtre principale a redémarré : cette comparaison est terminée. Choisissez à nouveau « Comparer… » pour dédoubler le nouveau.</translation>
    </message>
    <message>
        <source>Since the branch (%1 s):  cars through %2 | %3 (twin %4%5)   flow %6 | %7 per hour   mean speed %8 | %9 km/h   queue %10 | %11</source>
        <translation>Depuis le dédoublement (%1 s) :  voitures passées %2 | %3 (jumeau %4%5)   débit %6 | %7 par heure   vitesse moyenne %8 | %9 km/h   file %10 | %11</translation>
    </message>
    <message>
        <source>D%1 %2%3:  cars passed %4 | %5 (twin %6%7)   flow %8 | %9 per hour</source>
        <translation>D%1 %2%3 :  voitures passées %4 | %5 (jumeau %6%7)   débit %8 | %9 par heure</translation>
    </message>
    <message>
        <source> (since tick %1)</source>
        <translation> (depuis le pas %1)</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>Ce déroulement</translation>
    </message>
    <message>
        <source>Twin, from tick %1</source>
        <translation>Jumeau, depuis le pas %1</translation>
    </message>
    <message>
        <source>Both runs: the frames, the space-time diagrams and the plots of this run and its twin</source>
        <translation>Les deux déroulements : les images, les diagrammes espace-temps et les graphiques de ce déroulement et de son jumeau</translation>
    </message>
    <message>
        <source>Both runs go on from the same state with the same turning generator, and whatever runs, steps or rewinds the main window moves both. A shared seed means the same sequence of random draws, not the same cars: once a changed setting changes which cars enter when, the two runs draw the same random numbers for different cars, so they differ by more than the setting alone.</source>
        <translation>Les deux déroulements repartent du même état avec le même générateur de virages, et tout ce que la fenêtre principale lance, fait avancer d’un pas ou rembobine les fait bouger tous les deux. Une graine commune signifie la même suite de tirages, pas les mêmes voitures : dès qu’un réglage changé modifie quelles voitures entrent et quand, les deux déroulements tirent les mêmes nombres pour d’autres voitures, et diffèrent donc de plus que le seul réglage.</translation>
    </message>
    <message>
        <source>Tick %1. This run: %2 cars on the road, flow %3 per hour, queue %4. Twin: %5 cars on the road, flow %6 per hour, queue %7.</source>
        <translation>Pas %1. Ce déroulement : %2 voitures sur la route, débit %3 par heure, file %4. Jumeau : %5 voitures sur la route, débit %6 par heure, file %7.</translation>
    </message>
    <message>
        <source>Detectors: none placed. Right-click the road in the main window to place one; the twin measures there too.</source>
        <translation>Détecteurs : aucun posé. Un clic droit sur la route de la fenêtre principale en pose un ; le jumeau y mesure aussi.</translation>
    </message>
</context>
<context>
    <name>junction::TControlsWindow</name>
    <message>
        <source>Runs or pauses the animation, as &quot;Pause&quot; does (key P)</source>
        <translation>Lance ou met en pause l’animation, comme « Pause » (touche P)</translation>
    </message>
    <message>
        <source>◀ Tick back</source>
        <translation>◀ Pas en arrière</translation>
    </message>
    <message>
        <source>Shows the tick before, from the history (key ,)</source>
        <translation>Montre le pas précédent, pris dans l’historique (touche ,)</translation>
    </message>
    <message>
        <source>Tick forward ▶</source>
        <translation>Pas en avant ▶</translation>
    </message>
    <message>
        <source>Runs one tick from the one shown (key .)</source>
        <translation>Calcule un pas à partir de celui affiché (touche .)</translation>
    </message>
    <message>
        <source>Ticks per timer event (keys + and -)</source>
        <translation>Pas par événement de la minuterie (touches + et -)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>The ticks kept: the last ten minutes. Moving it shows a past tick; running or stepping on from there starts a new branch.</source>
        <translation>Les pas gardés : les dix dernières minutes. Le déplacer montre un pas passé ; repartir ou avancer d’un pas depuis là commence une nouvelle branche.</translation>
    </message>
    <message>
        <source>A fresh start of the traffic; the settings keep their texts (key R)</source>
        <translation>Un nouveau départ du trafic ; les réglages gardent leurs textes (touche R)</translation>
    </message>
    <message>
        <source>Restart with seed</source>
        <translation>Redémarrer avec la graine</translation>
    </message>
    <message>
        <source>A fresh start with the turning generator at the seed beside</source>
        <translation>Un nouveau départ avec le générateur de virages à la graine d’à côté</translation>
    </message>
    <message>
        <source>0 to 4294967295; 0 is the generator&apos;s usual start</source>
        <translation>de 0 à 4294967295 ; 0 est le départ habituel du générateur</translation>
    </message>
    <message>
        <source>System clock</source>
        <translation>Horloge du système</translation>
    </message>
    <message>
        <source>The flow estimate reads the system&apos;s milliseconds</source>
        <translation>L’estimation du débit lit les millisecondes du système</translation>
    </message>
    <message>
        <source>Steady clock, 50 ms a tick</source>
        <translation>Horloge régulière, 50 ms par pas</translation>
    </message>
    <message>
        <source>The flow estimate reads 50 ms more every tick, as junction-sim does. A speed above 1×, a step or a rewind moves the run onto it; a restart goes back to the clock chosen here.</source>
        <translation>L’estimation du débit lit 50 ms de plus à chaque pas, comme junction-sim. Une vitesse au-dessus de 1×, un pas ou un retour en arrière y fait passer le déroulement ; un redémarrage revient à l’horloge choisie ici.</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Vitesse :</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Graine :</translation>
    </message>
    <message>
        <source>Start on:</source>
        <translation>Démarrer sur :</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Tick %1 · %2</source>
        <translation>Pas %1 · %2</translation>
    </message>
    <message>
        <source>on the system clock</source>
        <translation>sur l’horloge du système</translation>
    </message>
    <message>
        <source>on the steady clock from the start</source>
        <translation>sur l’horloge régulière depuis le début</translation>
    </message>
    <message>
        <source>ran on the system clock; the steady clock from tick %1 on</source>
        <translation>a tourné sur l’horloge du système ; l’horloge régulière depuis le pas %1</translation>
    </message>
    <message>
        <source>on the steady clock since tick %1</source>
        <translation>sur l’horloge régulière depuis le pas %1</translation>
    </message>
    <message>
        <source>Kept: ticks %1 to %2%3</source>
        <translation>Gardés : pas %1 à %2%3</translation>
    </message>
    <message>
        <source> (a past tick is shown)</source>
        <translation> (un pas passé est affiché)</translation>
    </message>
    <message>
        <source>Replays the run up to this tick, car per hour included.</source>
        <translation>Rejoue le déroulement jusqu’à ce pas, car per hour compris.</translation>
    </message>
    <message>
        <source>a number from 0 to 4294967295</source>
        <translation>un nombre de 0 à 4294967295</translation>
    </message>
</context>
<context>
    <name>junction::TFrameOutput</name>
    <message>
        <source>Save frame</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>Could not save the frame to %1: %2</source>
        <translation>Impossible d’enregistrer l’image dans %1 : %2</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer une vidéo</translation>
    </message>
    <message>
        <source>GIF animations (*.gif)</source>
        <translation>Animations GIF (*.gif)</translation>
    </message>
    <message>
        <source>MP4 videos (*.mp4)</source>
        <translation>Vidéos MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>WebM videos (*.webm)</source>
        <translation>Vidéos WebM (*.webm)</translation>
    </message>
    <message>
        <source>Could not record to %1: %2</source>
        <translation>Impossible d’enregistrer dans %1 : %2</translation>
    </message>
</context>
<context>
    <name>junction::TImageMenu</name>
    <message>
        <source>Save frame as PNG…</source>
        <translation>Enregistrer l’image en PNG…</translation>
    </message>
    <message>
        <source>Saves the model&apos;s frame, without the selection ring and the detector marks</source>
        <translation>Enregistre l’image du modèle, sans l’anneau de sélection ni les marques des détecteurs</translation>
    </message>
    <message>
        <source>Record…</source>
        <translation>Enregistrer une vidéo…</translation>
    </message>
    <message>
        <source>About Junction traffic…</source>
        <translation>À propos de Junction traffic…</translation>
    </message>
    <message>
        <source>Controls…</source>
        <translation>Commandes…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Réglages…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Presentation view</source>
        <translation>Vue de présentation</translation>
    </message>
    <message>
        <source>Compare…</source>
        <translation>Comparer…</translation>
    </message>
    <message>
        <source>Records a GIF animation; MP4 and WebM are not in this build: it was made without FFmpeg</source>
        <translation>Enregistre une animation GIF ; MP4 et WebM ne sont pas dans cette version : elle a été construite sans FFmpeg</translation>
    </message>
</context>
<context>
    <name>junction::TInspection</name>
    <message>
        <source>Place detector here</source>
        <translation>Poser un détecteur ici</translation>
    </message>
    <message>
        <source>Remove detector</source>
        <translation>Retirer le détecteur</translation>
    </message>
    <message>
        <source>Car panel</source>
        <translation>Fiche de la voiture</translation>
    </message>
    <message>
        <source>Place detector here (%1)</source>
        <translation>Poser un détecteur ici (%1)</translation>
    </message>
    <message>
        <source>Remove detector D%1 (%2)</source>
        <translation>Retirer le détecteur D%1 (%2)</translation>
    </message>
</context>
<context>
    <name>junction::TInterventionMenu</name>
    <message>
        <source>Car %1, from the next tick on; the model&apos;s step does the rest</source>
        <translation>Voiture %1, dès le pas suivant ; le pas du modèle fait le reste</translation>
    </message>
    <message>
        <source>Right-click on a car, or select one with the arrow keys, to make it brake or hold a speed</source>
        <translation>Clic droit sur une voiture, ou choix avec les flèches, pour la faire freiner ou tenir une vitesse</translation>
    </message>
    <message>
        <source>Hold car %1</source>
        <translation>Maintenir la voiture %1</translation>
    </message>
    <message>
        <source> km/h</source>
        <translation> km/h</translation>
    </message>
    <message>
        <source>Hold at</source>
        <translation>Maintenir à</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
</context>
<context>
    <name>junction::TPlotsWindow</name>
    <message>
        <source>last %1 min</source>
        <translation>%1 dernières min</translation>
    </message>
    <message>
        <source>Time span shown</source>
        <translation>Durée affichée</translation>
    </message>
    <message>
        <source>Export series as CSV…</source>
        <translation>Exporter les séries en CSV…</translation>
    </message>
    <message>
        <source>Export fundamental diagram as CSV…</source>
        <translation>Exporter le diagramme fondamental en CSV…</translation>
    </message>
    <message>
        <source>Save plots as PNG…</source>
        <translation>Enregistrer les graphiques en PNG…</translation>
    </message>
    <message>
        <source>Show the</source>
        <translation>Afficher les</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Cars</source>
        <translation>Voitures</translation>
    </message>
    <message>
        <source>Detector flow over the last 60 s</source>
        <translation>Débit des détecteurs sur les 60 dernières s</translation>
    </message>
    <message>
        <source>Fundamental diagram, main road before the junction, a point per 10 s</source>
        <translation>Diagramme fondamental, route principale avant la bifurcation, un point par 10 s</translation>
    </message>
    <message>
        <source>mean on the road</source>
        <translation>moyenne sur la route</translation>
    </message>
    <message>
        <source>red car</source>
        <translation>voiture rouge</translation>
    </message>
    <message>
        <source>queue before the junction (below 20 km/h)</source>
        <translation>file avant la bifurcation (sous 20 km/h)</translation>
    </message>
    <message>
        <source>veh/h</source>
        <translation>véh/h</translation>
    </message>
    <message>
        <source>seconds before the tick shown</source>
        <translation>secondes avant le pas affiché</translation>
    </message>
    <message>
        <source>car %1</source>
        <translation>voiture %1</translation>
    </message>
    <message>
        <source>up to %1 s (tick %2)</source>
        <translation>jusqu’à %1 s (pas %2)</translation>
    </message>
    <message>
        <source>car %1, left at tick %2</source>
        <translation>voiture %1, sortie au pas %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>Export series as CSV</source>
        <translation>Exporter les séries en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export fundamental diagram as CSV</source>
        <translation>Exporter le diagramme fondamental en CSV</translation>
    </message>
    <message>
        <source>Save plots as PNG</source>
        <translation>Enregistrer les graphiques en PNG</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>Could not save the plots to %1.</source>
        <translation>Impossible d’enregistrer les graphiques dans %1.</translation>
    </message>
    <message>
        <source>cars</source>
        <translation>voitures</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s)</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message>
        <source>the last at %1 cars a km and %2 cars an hour</source>
        <translation>le dernier à %1 voitures au km et %2 voitures par heure</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 none</source>
        <translation>%1 aucune</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1 : %2.</translation>
    </message>
</context>
<context>
    <name>junction::TPresentationWindow</name>
    <message>
        <source>Junction traffic</source>
        <comment>the program&apos;s name</comment>
        <translation>Junction traffic</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Presentation view, paused</source>
        <translation>Vue de présentation, en pause</translation>
    </message>
    <message>
        <source>Presentation view</source>
        <translation>Vue de présentation</translation>
    </message>
</context>
<context>
    <name>junction::TRunControl</name>
    <message>
        <source>The run reads the system clock, so junction-sim&apos;s &quot;car per hour&quot; and the time of the last entry may differ; the cars are the same. Start on the steady clock and restart to replay it exactly.</source>
        <translation>Le déroulement lit l’horloge du système : le « car per hour » de junction-sim et l’heure de la dernière entrée peuvent différer ; les voitures sont les mêmes. Démarrez sur l’horloge régulière et redémarrez pour le rejouer exactement.</translation>
    </message>
    <message>
        <source>The run read the system clock before it went onto the steady clock, so junction-sim&apos;s &quot;car per hour&quot; and the time of the last entry may differ; the cars are the same.</source>
        <translation>Le déroulement a lu l’horloge du système avant de passer à l’horloge régulière : le « car per hour » de junction-sim et l’heure de la dernière entrée peuvent différer ; les voitures sont les mêmes.</translation>
    </message>
</context>
<context>
    <name>junction::TScenarioWindow</name>
    <message>
        <source>The file has no description.</source>
        <translation>Le fichier n’a pas de description.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Not run in the window:&lt;/p&gt;&lt;ul&gt;</source>
        <translation>&lt;p&gt;Non exécuté dans la fenêtre :&lt;/p&gt;&lt;ul&gt;</translation>
    </message>
    <message>
        <source>Scenario %1</source>
        <translation>Scénario %1</translation>
    </message>
</context>
<context>
    <name>junction::TScenarios</name>
    <message>
        <source>Open scenario</source>
        <translation>Ouvrir un scénario</translation>
    </message>
    <message>
        <source>Scenarios (*.json)</source>
        <translation>Scénarios (*.json)</translation>
    </message>
    <message>
        <source>Save scenario</source>
        <translation>Enregistrer le scénario</translation>
    </message>
    <message>
        <source>Could not save the scenario to %1: %2</source>
        <translation>Impossible d’enregistrer le scénario dans %1 : %2</translation>
    </message>
</context>
<context>
    <name>junction::TSettingsWindow</name>
    <message>
        <source>Junction traffic – Settings</source>
        <translation>Junction traffic – Réglages</translation>
    </message>
    <message>
        <source>Each slider writes its value into the setting&apos;s box; the traffic takes it at its next settings read. A number typed into a box moves its slider.</source>
        <translation>Chaque curseur écrit sa valeur dans la case du réglage ; le trafic la prend à la prochaine lecture des réglages. Un nombre tapé dans une case déplace son curseur.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Writes the “%1” box</source>
        <translation>Écrit dans la case « %1 »</translation>
    </message>
    <message>
        <source>%1: least</source>
        <translation>%1 : minimum</translation>
    </message>
    <message>
        <source>%1: most</source>
        <translation>%1 : maximum</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
