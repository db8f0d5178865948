<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Page</name>
    <message>
        <source>English</source>
        <comment>this language's own name, in the language switch</comment>
        <translation>Français</translation>
    </message>
    <message>
        <source>Junction traffic</source>
        <translation>Circulation à l'embranchement</translation>
    </message>
    <message>
        <source>The drawing</source>
        <translation>Le dessin</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Fit</source>
        <comment>the drawing's zoom that fits the screen</comment>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Presentation (F11)</source>
        <translation>Présentation (F11)</translation>
    </message>
    <message>
        <source>Leave presentation (Esc)</source>
        <translation>Quitter la présentation (Échap)</translation>
    </message>
    <message>
        <source>The junction: main road, branch road and cars</source>
        <translation>L'embranchement : route principale, bretelle et voitures</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>◀︎ tick</source>
        <comment>one tick back</comment>
        <translation>◀︎ pas</translation>
    </message>
    <message>
        <source>tick ▶︎</source>
        <comment>one tick forward</comment>
        <translation>pas ▶︎</translation>
    </message>
    <message>
        <source>Run or pause</source>
        <translation>Lancer ou arrêter</translation>
    </message>
    <message>
        <source>speed</source>
        <comment>the speed of the animation</comment>
        <translation>vitesse</translation>
    </message>
    <message>
        <source>as fast as it goes</source>
        <comment>a speed of the animation</comment>
        <translation>aussi vite que possible</translation>
    </message>
    <message>
        <source>The ten-minute history</source>
        <translation>L'historique des dix dernières minutes</translation>
    </message>
    <message>
        <source>seed</source>
        <comment>of the random generator</comment>
        <translation>graine</translation>
    </message>
    <message>
        <source>Keys: . one tick forward, , one tick back, P run or pause, + and - speed, R restart, [ and ] previous and next car.</source>
        <translation>Touches : . un pas en avant, , un pas en arrière, P lancer ou arrêter, + et - vitesse, R redémarrer, [ et ] voiture précédente et suivante.</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Record WebM</source>
        <translation>Enregistrer en WebM</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>A new version of the page is ready.</source>
        <translation>Une nouvelle version de la page est prête.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Install</source>
        <comment>installs the page as an app</comment>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Each slider writes its text into the form's box; typing into a box works as before.</source>
        <translation>Chaque curseur écrit son texte dans la case du formulaire ; la saisie dans une case fonctionne comme avant.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>a slider's range</comment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1 lies outside %2, what the model expects; the box's text is used as typed.</source>
        <comment>value, range</comment>
        <translation>%1 est en dehors de %2, ce qu'attend le modèle ; le texte de la case est utilisé tel quel.</translation>
    </message>
    <message>
        <source>%1 px</source>
        <comment>pixels of the drawing</comment>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>a percentage</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 cars</source>
        <translation>%1 voitures</translation>
    </message>
    <message>
        <source>Car</source>
        <comment>the car panel's heading</comment>
        <translation>Voiture</translation>
    </message>
    <message>
        <source>(tap or click a car)</source>
        <translation>(touchez ou cliquez une voiture)</translation>
    </message>
    <message>
        <source>Previous car</source>
        <translation>Voiture précédente</translation>
    </message>
    <message>
        <source>Next car</source>
        <translation>Voiture suivante</translation>
    </message>
    <message>
        <source>No car on the road.</source>
        <translation>Aucune voiture sur la route.</translation>
    </message>
    <message>
        <source>Detector place, main:D or branch:D</source>
        <translation>Emplacement du détecteur, main:D ou branch:D</translation>
    </message>
    <message>
        <source>Place</source>
        <comment>places a detector</comment>
        <translation>Placer</translation>
    </message>
    <message>
        <source>The link: %1.</source>
        <translation>Le lien : %1.</translation>
    </message>
    <message>
        <source>tick %1 (%2 s)</source>
        <translation>pas %1 (%2 s)</translation>
    </message>
    <message>
        <source>running</source>
        <translation>en marche</translation>
    </message>
    <message>
        <source>decimal separator &quot;%1&quot;</source>
        <translation>séparateur décimal « %1 »</translation>
    </message>
    <message>
        <source>The seed '%1' is not a number 0..4294967295.</source>
        <translation>La graine « %1 » n'est pas un nombre de 0 à 4294967295.</translation>
    </message>
    <message>
        <source>%1 in slot %2 (%3)</source>
        <comment>car number, slot, kind</comment>
        <translation>%1 dans l'emplacement %2 (%3)</translation>
    </message>
    <message>
        <source>position</source>
        <translation>position</translation>
    </message>
    <message>
        <source>Pos %1, drawn at (%2, %3)</source>
        <translation>Pos %1, dessinée en (%2 ; %3)</translation>
    </message>
    <message>
        <source>car %1 (slot %2), %3 ahead</source>
        <translation>voiture %1 (emplacement %2), %3 devant</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>%1 or more</source>
        <translation>%1 ou plus</translation>
    </message>
    <message>
        <source>gone from the record</source>
        <translation>disparue de l'enregistrement</translation>
    </message>
    <message>
        <source>none in this tick</source>
        <comment>no rule set the speed</comment>
        <translation>aucune à ce pas</translation>
    </message>
    <message>
        <source>at the right edge</source>
        <translation>au bord droit</translation>
    </message>
    <message>
        <source>at the end of the branch road</source>
        <translation>au bout de la bretelle</translation>
    </message>
    <message>
        <source>backwards, behind the entry</source>
        <translation>en arrière, derrière l'entrée</translation>
    </message>
    <message>
        <source>%1 passed</source>
        <comment>cars that passed a detector</comment>
        <translation>%1 passées</translation>
    </message>
    <message>
        <source>flow —</source>
        <translation>débit —</translation>
    </message>
    <message>
        <source>%1 veh/h</source>
        <comment>vehicles per hour</comment>
        <translation>%1 véh/h</translation>
    </message>
    <message>
        <source>Copied the link: %1</source>
        <translation>Lien copié : %1</translation>
    </message>
    <message>
        <source>Copied the command: %1</source>
        <translation>Commande copiée : %1</translation>
    </message>
    <message>
        <source>The link (select and copy it): %1</source>
        <translation>Le lien (à sélectionner et copier) : %1</translation>
    </message>
    <message>
        <source>The command (select and copy it): %1</source>
        <translation>La commande (à sélectionner et copier) : %1</translation>
    </message>
    <message>
        <source>This browser cannot record the drawing area as WebM.</source>
        <translation>Ce navigateur ne peut pas enregistrer la zone de dessin en WebM.</translation>
    </message>
    <message>
        <source>The page could not start: %1</source>
        <translation>La page n'a pas pu démarrer : %1</translation>
    </message>
    <message>
        <source>red car speed (km/h)</source>
        <translation>vitesse de la voiture rouge (km/h)</translation>
    </message>
    <message>
        <source>cars on the road</source>
        <translation>voitures sur la route</translation>
    </message>
    <message>
        <source>queue before the junction</source>
        <translation>file avant l'embranchement</translation>
    </message>
    <message>
        <source>fundamental diagram: flow (veh/h) against density (veh/km), every 10 s</source>
        <translation>diagramme fondamental : débit (véh/h) selon la densité (véh/km), toutes les 10 s</translation>
    </message>
    <message>
        <source>%1 veh/km</source>
        <comment>vehicles per kilometre</comment>
        <translation>%1 véh/km</translation>
    </message>
    <message>
        <source>Tick %1 (%2 s): %3 cars on the road, %4 of them turning; red car %5; queue before the junction %6.</source>
        <comment>the scene in words, for screen readers</comment>
        <translation>Pas %1 (%2 s) : %3 voitures sur la route, dont %4 qui tournent ; voiture rouge %5 ; file avant l'embranchement %6.</translation>
    </message>
    <message>
        <source>Tick %1 (%2 s): the roads without cars, as a box's text does not convert.</source>
        <translation>Pas %1 (%2 s) : les routes sans voitures, car le texte d'une case ne se convertit pas.</translation>
    </message>
    <message>
        <source>not on the road</source>
        <comment>the red car</comment>
        <translation>pas sur la route</translation>
    </message>
    <message>
        <source>Selected: car %1 at %2.</source>
        <comment>car number, its speed</comment>
        <translation>Sélection : voiture %1 à %2.</translation>
    </message>
    <message>
        <source>The last minute up to %1 s: red car speed %2, mean speed %3, %4 cars on the road, queue %5.</source>
        <comment>the plots' text alternative</comment>
        <translation>La dernière minute jusqu'à %1 s : vitesse de la voiture rouge %2, vitesse moyenne %3, %4 voitures sur la route, file %5.</translation>
    </message>
    <message>
        <source>Fundamental diagram: no point yet (one every 10 s).</source>
        <translation>Diagramme fondamental : aucun point encore (un toutes les 10 s).</translation>
    </message>
    <message>
        <source>Fundamental diagram, %1 points; the latest: %2 at %3.</source>
        <comment>count, flow, density</comment>
        <translation>Diagramme fondamental, %1 points ; le dernier : %2 à %3.</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>a large figure of the presentation</comment>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Mean speed</source>
        <comment>a large figure of the presentation</comment>
        <translation>Vitesse moyenne</translation>
    </message>
    <message>
        <source>Cars on the road</source>
        <comment>a large figure of the presentation</comment>
        <translation>Voitures sur la route</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>a large figure of the presentation</comment>
        <translation>File</translation>
    </message>
    <message>
        <source>'%1' is not a setting of the link</source>
        <translation>« %1 » n'est pas un réglage du lien</translation>
    </message>
    <message>
        <source>seed: '%1' is not a number 0..4294967295</source>
        <comment>seed is the link's parameter</comment>
        <translation>seed : « %1 » n'est pas un nombre de 0 à 4294967295</translation>
    </message>
    <message>
        <source>speed: '%1' is not one of %2</source>
        <comment>speed is the link's parameter</comment>
        <translation>speed : « %1 » n'est pas l'une des valeurs %2</translation>
    </message>
    <message>
        <source>ticks: '%1' is not a number 0..12000</source>
        <comment>ticks is the link's parameter</comment>
        <translation>ticks : « %1 » n'est pas un nombre de 0 à 12000</translation>
    </message>
    <message>
        <source>%1: not a parameter of a lesson's link</source>
        <comment>%1 is a parameter of the link</comment>
        <translation>%1 : pas un paramètre du lien d’une leçon</translation>
    </message>
    <message>
        <source>lesson: not a lesson written by the page (the link may be cut short)</source>
        <comment>lesson is the link's parameter</comment>
        <translation>lesson : pas une leçon écrite par la page (le lien est peut-être coupé)</translation>
    </message>
    <message>
        <source>car: '%1' is not a car's number</source>
        <comment>car is the link's parameter</comment>
        <translation>car : « %1 » n’est pas un numéro de voiture</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>%1: %2</source>
        <comment>a place and what is wrong there: a file and a key, or a key and its value</comment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <comment>where a scenario file's text is not JSON</comment>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>line %1</source>
        <comment>a line of a scenario file</comment>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>illegal value</source>
        <comment>a JSON reader's error</comment>
        <translation>valeur non valide</translation>
    </message>
    <message>
        <source>illegal number</source>
        <comment>a JSON reader's error</comment>
        <translation>nombre non valide</translation>
    </message>
    <message>
        <source>unterminated string</source>
        <comment>a JSON reader's error</comment>
        <translation>chaîne non terminée</translation>
    </message>
    <message>
        <source>unterminated object</source>
        <comment>a JSON reader's error</comment>
        <translation>objet non terminé</translation>
    </message>
    <message>
        <source>unterminated array</source>
        <comment>a JSON reader's error</comment>
        <translation>tableau non terminé</translation>
    </message>
    <message>
        <source>invalid termination by number</source>
        <comment>a JSON reader's error</comment>
        <translation>fin non valide après un nombre</translation>
    </message>
    <message>
        <source>missing name separator</source>
        <comment>a JSON reader's error: the ':' after a key</comment>
        <translation>deux-points manquant après le nom</translation>
    </message>
    <message>
        <source>missing value separator</source>
        <comment>a JSON reader's error: the ',' between values</comment>
        <translation>virgule manquante entre des valeurs</translation>
    </message>
    <message>
        <source>object is missing after a comma</source>
        <comment>a JSON reader's error</comment>
        <translation>un objet manque après une virgule</translation>
    </message>
    <message>
        <source>garbage at the end of the document</source>
        <comment>a JSON reader's error</comment>
        <translation>caractères superflus à la fin du document</translation>
    </message>
    <message>
        <source>invalid UTF8 string</source>
        <comment>a JSON reader's error</comment>
        <translation>chaîne UTF-8 non valide</translation>
    </message>
    <message>
        <source>invalid escape sequence</source>
        <comment>a JSON reader's error</comment>
        <translation>séquence d’échappement non valide</translation>
    </message>
    <message>
        <source>not a scenario: the file holds a JSON array, not an object</source>
        <translation>pas un scénario : le fichier contient un tableau JSON, pas un objet</translation>
    </message>
    <message>
        <source>an array</source>
        <comment>a JSON value named in words</comment>
        <translation>un tableau</translation>
    </message>
    <message>
        <source>an object</source>
        <comment>a JSON value named in words</comment>
        <translation>un objet</translation>
    </message>
    <message>
        <source>%1 is given twice (first on line %2)</source>
        <comment>%1 a key of the file</comment>
        <translation>%1 est donné deux fois (d’abord à la ligne %2)</translation>
    </message>
    <message>
        <source>not a key of a scenario file</source>
        <translation>pas une clé d’un fichier de scénario</translation>
    </message>
    <message>
        <source>not a key here (%1)</source>
        <comment>%1 the keys that may stand here</comment>
        <translation>pas une clé ici (%1)</translation>
    </message>
    <message>
        <source>has no %1</source>
        <comment>%1 a key the object must have</comment>
        <translation>n’a pas de %1</translation>
    </message>
    <message>
        <source>%1 is not a text</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 n’est pas un texte</translation>
    </message>
    <message>
        <source>%1 is not a text or a number</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 n’est ni un texte ni un nombre</translation>
    </message>
    <message>
        <source>%1 is not an array</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 n’est pas un tableau</translation>
    </message>
    <message>
        <source>%1 is not an object</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 n’est pas un objet</translation>
    </message>
    <message>
        <source>%1 is not a box (%2)</source>
        <comment>%1 a value as the file writes it, %2 the boxes' names</comment>
        <translation>%1 n’est pas une case (%2)</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4 or %5</source>
        <comment>the five boxes' names</comment>
        <translation>%1, %2, %3, %4 ou %5</translation>
    </message>
    <message>
        <source>%1 is not one punctuation character such as '.' or ','</source>
        <comment>%1 a decimal separator as the file writes it</comment>
        <translation>%1 n’est pas un seul signe de ponctuation comme « . » ou « , »</translation>
    </message>
    <message>
        <source>%1 is not a seed (0 to 4294967295)</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 n’est pas une graine (0 à 4294967295)</translation>
    </message>
    <message>
        <source>%1 is not a size from 2 to 16384</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 n’est pas une taille de 2 à 16384</translation>
    </message>
    <message>
        <source>%1 is not a 32-bit unsigned number of milliseconds</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 n’est pas un nombre de millisecondes entier non signé sur 32 bits</translation>
    </message>
    <message>
        <source>%1 is not a 32-bit unsigned clock reading</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 n’est pas une lecture d’horloge entière non signée sur 32 bits</translation>
    </message>
    <message>
        <source>%1 is not a number of ticks (0 to 2^53)</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 n’est pas un nombre de pas (0 à 2^53)</translation>
    </message>
    <message>
        <source>%1 is not a tick number (1 or more)</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 n’est pas un numéro de pas (1 ou plus)</translation>
    </message>
    <message>
        <source>%1 is not a car's number (1 or more)</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 n’est pas un numéro de voiture (1 ou plus)</translation>
    </message>
    <message>
        <source>%1 is not a speed in km/h (0 or more)</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 n’est pas une vitesse en km/h (0 ou plus)</translation>
    </message>
    <message>
        <source>%1 is not a number of ticks (1 or more)</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 n’est pas un nombre de pas (1 ou plus)</translation>
    </message>
    <message>
        <source>%1 is not a detector ("main:D" or "branch:D", D in pixels)</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 n’est pas un détecteur (« main:D » ou « branch:D », D en pixels)</translation>
    </message>
    <message>
        <source>the box %1 is swept twice</source>
        <comment>%1 a box's name</comment>
        <translation>la case %1 est balayée deux fois</translation>
    </message>
    <message>
        <source>%1 is not a number of seeds (1 to 1000000) or a list of seeds</source>
        <comment>%1 a value as the file writes it</comment>
        <translation>%1 n’est ni un nombre de graines (1 à 1000000) ni une liste de graines</translation>
    </message>
    <message>
        <source>an empty list of seeds</source>
        <translation>une liste de graines vide</translation>
    </message>
    <message>
        <source>seed %1 is given twice</source>
        <translation>la graine %1 est donnée deux fois</translation>
    </message>
    <message>
        <source>%1 %2 is not a decimal number (digits, an optional '-' and '.', no exponent)</source>
        <comment>%1 FROM, TO or STEP of a sweep, %2 its value</comment>
        <translation>%1 %2 n’est pas un nombre décimal (des chiffres, un « - » et un « . » facultatifs, pas d’exposant)</translation>
    </message>
    <message>
        <source>%1 %2 has too many digits (at most %3 with the decimals of all three)</source>
        <comment>%1 FROM, TO or STEP of a sweep, %2 its value</comment>
        <translation>%1 %2 a trop de chiffres (au plus %3 avec les décimales des trois)</translation>
    </message>
    <message>
        <source>STEP %1 is not above 0</source>
        <comment>FROM, TO and STEP as a sweep names them</comment>
        <translation>STEP %1 n’est pas supérieur à 0</translation>
    </message>
    <message>
        <source>FROM %1 is above TO %2</source>
        <comment>FROM, TO and STEP as a sweep names them</comment>
        <translation>FROM %1 est supérieur à TO %2</translation>
    </message>
    <message>
        <source>%1 values, more than the %2 an axis may have</source>
        <comment>of a sweep</comment>
        <translation>%1 valeurs, plus que les %2 qu’un axe peut avoir</translation>
    </message>
    <message>
        <source>a sweep scenario runs in junction-sim or Python; the page runs single runs</source>
        <translation>un scénario de balayage se lance dans junction-sim ou en Python ; la page lance une simulation à la fois</translation>
    </message>
    <message>
        <source>the page's drawing area is 500 x 408 pixels</source>
        <translation>la zone de dessin de la page fait 500 x 408 pixels</translation>
    </message>
    <message>
        <source>the page's ticks read 50 ms of its clock each</source>
        <translation>chaque pas de la page dure 50 ms sur son horloge</translation>
    </message>
    <message>
        <source>the page's clock starts at 0</source>
        <translation>l’horloge de la page part de 0</translation>
    </message>
    <message>
        <source>'%1' does not read with the page's decimal separator '%2' as it does with the file's '%3'</source>
        <comment>%1 a box's text</comment>
        <translation>« %1 » ne se lit pas avec le séparateur décimal de la page, « %2 », comme avec celui du fichier, « %3 »</translation>
    </message>
    <message>
        <source>'%1' is not main:D or branch:D</source>
        <comment>a detector's place as typed</comment>
        <translation>« %1 » n’est ni main:D ni branch:D</translation>
    </message>
    <message>
        <source>%1 is off the main road, which runs from -10 to %2</source>
        <comment>%1 a detector's place, main:D</comment>
        <translation>%1 est hors de la route principale, qui va de -10 à %2</translation>
    </message>
    <message>
        <source>%1 is off the branch road, which runs from above %2 to %3</source>
        <comment>%1 a detector's place, branch:D</comment>
        <translation>%1 est hors de la bretelle, qui va d’au-delà de %2 jusqu’à %3</translation>
    </message>
    <message>
        <source>the tick is not a tick number (1 or more)</source>
        <comment>of an intervention</comment>
        <translation>le pas n’est pas un numéro de pas (1 ou plus)</translation>
    </message>
    <message>
        <source>the car is not a car's number (1 or more)</source>
        <comment>of an intervention</comment>
        <translation>la voiture n’est pas un numéro de voiture (1 ou plus)</translation>
    </message>
    <message>
        <source>the speed is not 0 km/h or more</source>
        <comment>of an intervention</comment>
        <translation>la vitesse n’est pas de 0 km/h ou plus</translation>
    </message>
    <message>
        <source>the ticks are not a number of ticks (1 or more)</source>
        <comment>of an intervention: how long it lasts</comment>
        <translation>les pas ne sont pas un nombre de pas (1 ou plus)</translation>
    </message>
</context>
</TS>
