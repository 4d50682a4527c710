<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="fr_FR">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Afficher l'aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Afficher l'aide, y compris les options propres à Qt.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A dungeon crawl against the setting sun, played with the mouse or the keys in its windows.
The keys and files are described in the manual page quillmere(6).</source>
        <translation>Une exploration de donjon en course contre le soleil couchant, qui se joue dans des fenêtres, à la souris ou au clavier.
Les touches et les fichiers sont décrits dans la page de manuel quillmere(6) (en anglais).</translation>
    </message>
    <message>
        <source>quillmere: %1
Try 'quillmere --help' for the options.</source>
        <extracomment>On the command line; %1 is the reason the options were refused.</extracomment>
        <translation>quillmere : %1
Essayez « quillmere --help » pour voir les options.</translation>
    </message>
    <message>
        <source>Unexpected argument '%1'.</source>
        <extracomment>On the command line; %1 is what was typed.</extracomment>
        <translation>Argument inattendu « %1 ».</translation>
    </message>
    <message>
        <source>Opens the hall of fame and the statistics alone, without the splash screen.</source>
        <translation>Ouvre le panthéon et les statistiques seuls, sans l'écran d'accueil.</translation>
    </message>
    <message>
        <source>Play the dungeon of this seed: the same seed and the same choices give the same adventure. The hall of fame shows every adventure's seed.</source>
        <translation>Jouer le donjon de cette graine : la même graine et les mêmes choix donnent la même aventure. Le Panthéon montre la graine de chaque aventure.</translation>
    </message>
    <message>
        <source>number</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>Play the dungeon of the day, the same for everyone today.</source>
        <translation>Jouer le donjon du jour, le même pour tous aujourd'hui.</translation>
    </message>
    <message>
        <source>--seed and --daily choose a dungeon each: give one of them.</source>
        <translation>--seed et --daily choisissent chacun un donjon : donnez l'un des deux.</translation>
    </message>
    <message>
        <source>The seed '%1' is not a whole number from 0 to %2.</source>
        <extracomment>On the command line; %1 is what was typed after --seed.</extracomment>
        <translation>La graine « %1 » n'est pas un nombre entier de 0 à %2.</translation>
    </message>
</context>
<context>
    <name>qlm::Adventure</name>
    <message>
        <source>I got out in time, carrying treasure worth %1 gold pieces!</source>
        <extracomment>%1 is the gold, grouped by thousands as the locale does.</extracomment>
        <translation>J'ai quitté le donjon à temps, avec un trésor de %1 pièces d'or !</translation>
    </message>
    <message>
        <source>You got out in time, and with %1 GP!</source>
        <extracomment>%1 is the gold, grouped by thousands as the locale does.</extracomment>
        <translation>Vous avez quitté le donjon à temps, avec %1 PO !</translation>
    </message>
    <message>
        <source>You made it!</source>
        <translation>Vous avez réussi !</translation>
    </message>
    <message>
        <source>I got out in time, but with no gold.</source>
        <translation>J'ai quitté le donjon à temps, mais les mains vides.</translation>
    </message>
    <message>
        <source>You got out in time, but with no gold.</source>
        <translation>Vous avez quitté le donjon à temps, mais les mains vides.</translation>
    </message>
    <message>
        <source>NEW HIGHSCORE!</source>
        <translation>NOUVEAU RECORD !</translation>
    </message>
    <message>
        <source>The high score could not be saved in %1:
%2</source>
        <extracomment>%1 is the file's path, %2 the reason.</extracomment>
        <translation>Impossible d'enregistrer le record dans %1 :
%2</translation>
    </message>
    <message>
        <source>Do you want to save your log?</source>
        <translation>Voulez-vous enregistrer votre journal ?</translation>
    </message>
    <message>
        <source>
My quest ends here, as well as my li__________</source>
        <translation>
Ici s'achève ma quête, et avec elle ma vi__________</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Game Over</translation>
    </message>
    <message>
        <source>Do you want your log to be found?</source>
        <translation>Voulez-vous qu'on retrouve un jour votre journal ?</translation>
    </message>
    <message>
        <source>End Game</source>
        <translation>Fin de la partie</translation>
    </message>
    <message>
        <source>The log could not be saved in %1:
%2</source>
        <extracomment>%1 is the file's path, %2 the reason.</extracomment>
        <translation>Impossible d'enregistrer le journal dans %1 :
%2</translation>
    </message>
    <message>
        <source>NORTH</source>
        <translation>NORD</translation>
    </message>
    <message>
        <source>EAST</source>
        <translation>EST</translation>
    </message>
    <message>
        <source>SOUTH</source>
        <translation>SUD</translation>
    </message>
    <message>
        <source>WEST</source>
        <translation>OUEST</translation>
    </message>
    <message>
        <source>Tower room</source>
        <translation>Salle de la tour</translation>
    </message>
    <message>
        <source>Do you want to exit Dungeon?</source>
        <translation>Voulez-vous quitter le donjon ?</translation>
    </message>
    <message>
        <source>Tower</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Treasure Chamber!</source>
        <translation>Salle du Trésor !</translation>
    </message>
    <message>
        <source>The sun is setting...</source>
        <translation>Le soleil se couchait...</translation>
    </message>
    <message>
        <source>Night falls...
So do you.</source>
        <translation>La nuit tombe...
Vous aussi.</translation>
    </message>
    <message>
        <source>Empty.</source>
        <translation>Vide.</translation>
    </message>
    <message>
        <source>Ability  %1</source>
        <extracomment>The main window's label; %1 is the value.</extracomment>
        <translation>Habileté  %1</translation>
    </message>
    <message>
        <source>Toughness  %1</source>
        <extracomment>The main window's label; %1 is the value.</extracomment>
        <translation>Résistance  %1</translation>
    </message>
    <message>
        <source>Luck  %1</source>
        <extracomment>The main window's label; %1 is the value.</extracomment>
        <translation>Chance  %1</translation>
    </message>
    <message>
        <source>MY QUEST</source>
        <translation>MA QUÊTE</translation>
    </message>
    <message>
        <source>by</source>
        <extracomment>The log's header: "MY QUEST", then "by", then the adventurer's name on a line of its own.</extracomment>
        <translation>par</translation>
    </message>
    <message>
        <source>%1, female, %2 years of age</source>
        <extracomment>The log's header; %1 is the adventurer's name, %2 the age (empty for 0).</extracomment>
        <translation>%1, femme, %2 ans</translation>
    </message>
    <message>
        <source>%1, male, %2 years of age</source>
        <extracomment>The log's header; %1 is the adventurer's name, %2 the age (empty for 0).</extracomment>
        <translation>%1, homme, %2 ans</translation>
    </message>
    <message>
        <source>Ability %1 Toughness %2 Luck %3 Life %4</source>
        <extracomment>The log's header; the attributes' values (empty for 0).</extracomment>
        <translation>Habileté %1 Résistance %2 Chance %3 Vie %4</translation>
    </message>
    <message>
        <source>I was attacked by a swarm of vampire bats!</source>
        <translation>Une nuée de chauves-souris vampires s'est abattue sur moi !</translation>
    </message>
    <message>
        <source>You are attacked by a swarm of vampire bats!</source>
        <translation>Une nuée de chauves-souris vampires s'abat sur vous !</translation>
    </message>
    <message>
        <source>The room was full of snakes!</source>
        <translation>La salle grouillait de serpents !</translation>
    </message>
    <message>
        <source>The room is full of snakes!</source>
        <translation>La salle grouille de serpents !</translation>
    </message>
    <message>
        <source>I was attacked by a Mutant Centipede!</source>
        <translation>Un mille-pattes mutant s'est jeté sur moi !</translation>
    </message>
    <message>
        <source>You are attacked by a Mutant Centipede!</source>
        <translation>Un mille-pattes mutant vous attaque !</translation>
    </message>
    <message>
        <source>I encountered another wandering adventurer.</source>
        <comment>the adventurer is a man, the stranger a woman</comment>
        <translation>J'ai croisé une autre aventurière errante.</translation>
    </message>
    <message>
        <source>I encountered another wandering adventurer.</source>
        <comment>the adventurer is a woman, the stranger a man</comment>
        <translation>J'ai croisé un autre aventurier errant.</translation>
    </message>
    <message>
        <source>You encounter another wandering adventurer.</source>
        <comment>the adventurer is a man, the stranger a woman</comment>
        <translation>Vous croisez une autre aventurière errante.</translation>
    </message>
    <message>
        <source>You encounter another wandering adventurer.</source>
        <comment>the adventurer is a woman, the stranger a man</comment>
        <translation>Vous croisez un autre aventurier errant.</translation>
    </message>
    <message numerus="yes">
        <source>You loose %n LP.</source>
        <translation>
            <numerusform>Vous perdez %n PV.</numerusform>
            <numerusform>Vous perdez %n PV.</numerusform>
        </translation>
    </message>
    <message>
        <source>You are not harmed.</source>
        <translation>Vous êtes indemne.</translation>
    </message>
    <message>
        <source>I was attacked by a Giant Spider!</source>
        <translation>Une araignée géante s'est jetée sur moi !</translation>
    </message>
    <message>
        <source>I was sneak attacked by %1!</source>
        <extracomment>%1 is the monster, indefinite, as the subject ("an Orc").</extracomment>
        <translation>Par surprise, %1 m'a sauté dessus !</translation>
    </message>
    <message>
        <source>I was confronted by %1!</source>
        <extracomment>%1 is the monster, indefinite, as the subject ("an Orc").</extracomment>
        <translation>Sur mon chemin se dressait %1 !</translation>
    </message>
    <message>
        <source>%1 sneak attack</source>
        <extracomment>The encounter's title after a sneak attack; %1 is the monster's name as a title.</extracomment>
        <translation>%1 – attaque surprise</translation>
    </message>
    <message>
        <source>%1! Do you want to use the Blinding spell?</source>
        <extracomment>%1 is the monster's name as a title, or the sneak attack's title.</extracomment>
        <translation>%1 ! Voulez-vous lancer le sort d'aveuglement ?</translation>
    </message>
    <message>
        <source>%1!</source>
        <extracomment>An alarm; %1 is the trap's name in capitals ("TRAPDOOR!").</extracomment>
        <translation>%1 !</translation>
    </message>
    <message>
        <source>Using the Blinding spell, I defeated the %1.</source>
        <extracomment>%1 is the monster, definite, as the object.</extracomment>
        <translation>Grâce au sort d'aveuglement, j'ai vaincu %1.</translation>
    </message>
    <message>
        <source>It slashed me!</source>
        <translation>Le coup est parti !</translation>
    </message>
    <message>
        <source>You are sneak attacked by %1! It slashes you!</source>
        <extracomment>%1 is the monster, indefinite, as the subject ("an Orc").</extracomment>
        <translation>Par surprise, %1 vous saute dessus ! Le coup part !</translation>
    </message>
    <message>
        <source>You are attacked by a Giant Spider!</source>
        <translation>Une araignée géante vous attaque !</translation>
    </message>
    <message>
        <source>You are confronted by %1!</source>
        <extracomment>%1 is the monster, indefinite, as the subject ("an Orc").</extracomment>
        <translation>Sur votre chemin se dresse %1 !</translation>
    </message>
    <message>
        <source>I found %1.</source>
        <extracomment>%1 is the crypt, indefinite, as the object ("a Chest").</extracomment>
        <translation>J'ai trouvé %1.</translation>
    </message>
    <message>
        <source>You find %1.</source>
        <extracomment>%1 is the crypt, indefinite, as the object ("a Chest").</extracomment>
        <translation>Vous trouvez %1.</translation>
    </message>
    <message>
        <source>I found the corps of a dead adventurer.</source>
        <translation>J'ai trouvé le cadavre d'un aventurier.</translation>
    </message>
    <message>
        <source>You find the corps of a dead adventurer.</source>
        <translation>Vous trouvez le cadavre d'un aventurier.</translation>
    </message>
    <message>
        <source>I found treasure worth %1 GP.</source>
        <extracomment>%1 is the gold, in plain digits (10 to 250).</extracomment>
        <translation>J'ai trouvé un trésor d'une valeur de %1 PO.</translation>
    </message>
    <message>
        <source>I came across a vial containing a mysterious potion... But since I already had one, I left it there.</source>
        <translation>J'ai découvert une fiole contenant une mystérieuse potion... Mais comme j'en avais déjà une, je l'ai laissée là.</translation>
    </message>
    <message>
        <source>I came across a vial containing a mysterious potion...</source>
        <translation>J'ai découvert une fiole contenant une mystérieuse potion...</translation>
    </message>
    <message numerus="yes">
        <source>I healed %n LP.</source>
        <translation>
            <numerusform>J'ai récupéré %n PV.</numerusform>
            <numerusform>J'ai récupéré %n PV.</numerusform>
        </translation>
    </message>
    <message>
        <source>Torch goes out</source>
        <translation>Torche éteinte</translation>
    </message>
    <message>
        <source>You try to relight the torch.</source>
        <translation>Vous tentez de rallumer la torche.</translation>
    </message>
    <message>
        <source>Your torch goes out!</source>
        <translation>Votre torche s'éteint !</translation>
    </message>
    <message>
        <source>My torch went out.</source>
        <translation>Ma torche s'est éteinte.</translation>
    </message>
    <message>
        <source>I managed to relight the torch.</source>
        <translation>J'ai réussi à rallumer la torche.</translation>
    </message>
    <message>
        <source>I failed to relight the torch, loosing precious time!</source>
        <translation>Je n'ai pas pu rallumer la torche et j'ai perdu un temps précieux !</translation>
    </message>
    <message>
        <source>I wonder if this "Return-Before-Sunset" rule, applies to the non-married as well...</source>
        <translation>Je me demande si cette règle du « Rentré-avant-la-nuit » vaut aussi pour les célibataires...</translation>
    </message>
    <message>
        <source>I felt the urge to relieve my bladder.</source>
        <translation>J'ai ressenti un besoin pressant de soulager ma vessie.</translation>
    </message>
    <message>
        <source>I most certainly need a bath.</source>
        <translation>J'ai vraiment grand besoin d'un bain.</translation>
    </message>
    <message>
        <source>Ulof Quickhand was arrested by the town militia. They beat him for D12-luck+drunkness-armour damage. He stayed D6-toughness months in hospital. Finally, the judge sentenced him to D12-lawyer-bribe years hard labour.</source>
        <translation>Ulof Mainleste a été arrêté par la milice de la ville. Les miliciens l'ont roué de coups, lui faisant perdre D12-chance+ivresse-armure points de vie. Il a passé D6-résistance mois à l'hôpital. Pour finir, le juge l'a condamné à D12-avocat-pot-de-vin ans de travaux forcés.</translation>
    </message>
    <message>
        <source>No saves!.. Someone should report this to the Guild of Thieves!</source>
        <translation>Pas de sauvegardes ! Quelqu'un devrait signaler ça à la Guilde des Voleurs !</translation>
    </message>
    <message>
        <source>It's so quite... I could only hear my footsteps... That is if the game supported sound...</source>
        <translation>C'est si calme... Je n'entendais que mes pas... Enfin, si le jeu avait du son...</translation>
    </message>
    <message>
        <source>I am so hungry I could eat a Mutant Centipede.</source>
        <translation>J'ai tellement faim que je mangerais un mille-pattes mutant.</translation>
    </message>
    <message>
        <source>Three blond female orcs are standing by the river side...</source>
        <translation>Trois orques femelles blondes attendent au bord de la rivière...</translation>
    </message>
    <message>
        <source>Three blond orcs are standing by the river side...</source>
        <translation>Trois orques blonds attendent au bord de la rivière...</translation>
    </message>
    <message numerus="yes">
        <source>I lost %n LP.</source>
        <translation>
            <numerusform>J'ai perdu %n PV.</numerusform>
            <numerusform>J'ai perdu %n PV.</numerusform>
        </translation>
    </message>
    <message>
        <source>I was not harmed.</source>
        <translation>Pas une égratignure.</translation>
    </message>
    <message>
        <source>You die...</source>
        <translation>Vous mourez...</translation>
    </message>
    <message>
        <source>I searched the room.</source>
        <translation>J'ai fouillé la salle.</translation>
    </message>
    <message>
        <source>Nothing!</source>
        <translation>Rien !</translation>
    </message>
    <message>
        <source>You have %1/%2 LP.
Are you sure you want to drink the potion?</source>
        <extracomment>%1 is the life points left, %2 the most there can be.</extracomment>
        <translation>Vous avez %1/%2 PV.
Voulez-vous vraiment boire la potion ?</translation>
    </message>
    <message>
        <source>Potion</source>
        <translation>Potion</translation>
    </message>
    <message>
        <source>I tried the potion.</source>
        <translation>J'ai goûté la potion.</translation>
    </message>
    <message>
        <source>Weak poison!</source>
        <translation>Poison faible !</translation>
    </message>
    <message>
        <source>Strong poison!</source>
        <translation>Poison violent !</translation>
    </message>
    <message>
        <source>Deadly poison!</source>
        <translation>Poison mortel !</translation>
    </message>
    <message>
        <source>Bliahh!</source>
        <translation>Beurk !</translation>
    </message>
    <message>
        <source>You have %1/%2 LP.
Are you sure you want to use the Healing spell?</source>
        <extracomment>%1 is the life points left, %2 the most there can be.</extracomment>
        <translation>Vous avez %1/%2 PV.
Voulez-vous vraiment lancer le sort de guérison ?</translation>
    </message>
    <message>
        <source>I used the Healing spell.</source>
        <translation>J'ai lancé le sort de guérison.</translation>
    </message>
    <message>
        <source>You cannot use the Opening spell in a Tower room.</source>
        <translation>Vous ne pouvez pas lancer le sort d'ouverture dans une salle de tour.</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to use the Opening spell? You have %n  left.</source>
        <extracomment>%n is how many times the spell can still be cast (2 or 1).</extracomment>
        <translation>
            <numerusform>Voulez-vous vraiment lancer le sort d'ouverture ? Il vous reste %n utilisation.</numerusform>
            <numerusform>Voulez-vous vraiment lancer le sort d'ouverture ? Il vous reste %n utilisations.</numerusform>
        </translation>
    </message>
    <message>
        <source>I used the Opening spell.</source>
        <translation>J'ai lancé le sort d'ouverture.</translation>
    </message>
    <message>
        <source>THE ROOM WAS TRAPPED!</source>
        <translation>LA SALLE ÉTAIT PIÉGÉE !</translation>
    </message>
    <message>
        <source>Using the Warning Spell, I avoided the trap.</source>
        <translation>Grâce au sort de vigilance, j'ai évité le piège.</translation>
    </message>
    <message>
        <source>I managed to avoid the trap.</source>
        <translation>J'ai réussi à éviter le piège.</translation>
    </message>
    <message>
        <source>You are killed in the Cave-In.</source>
        <translation>Vous périssez dans l'éboulement.</translation>
    </message>
    <message>
        <source>I lost precious time.</source>
        <translation>J'ai perdu un temps précieux.</translation>
    </message>
    <message>
        <source>The opening swallowed me!</source>
        <translation>Le sol s'est dérobé sous mes pieds !</translation>
    </message>
    <message>
        <source>You try to climb up...</source>
        <translation>Vous tentez de remonter...</translation>
    </message>
    <message>
        <source>I managed to climb up using my rope.</source>
        <translation>J'ai réussi à remonter grâce à ma corde.</translation>
    </message>
    <message>
        <source>I managed to climb up.</source>
        <translation>J'ai réussi à remonter.</translation>
    </message>
    <message>
        <source>I failed to climb up, loosing precious time!</source>
        <translation>Je n'ai pas pu remonter et j'ai perdu un temps précieux !</translation>
    </message>
    <message>
        <source>The Dragon was sleeping... I plundered treasure worth %1 GP.</source>
        <extracomment>%1 is the gold, grouped by thousands as the locale does.</extracomment>
        <translation>Le Dragon dormait... J'ai raflé un trésor d'une valeur de %1 PO.</translation>
    </message>
    <message>
        <source>The Dragon woke up! I dropped all my gold.</source>
        <translation>Le Dragon s'est réveillé ! J'ai lâché tout mon or.</translation>
    </message>
</context>
<context>
    <name>qlm::AdventureBook</name>
    <message>
        <source>Out through a tower</source>
        <translation>Sorti par une tour</translation>
    </message>
    <message>
        <source>%1 trap</source>
        <extracomment>What killed an adventurer: %1 is a sarcophagus or a chest, the name alone.</extracomment>
        <translation>%1 piégé</translation>
    </message>
    <message>
        <source>Dragon</source>
        <extracomment>What killed an adventurer, the name alone.</extracomment>
        <translation>Dragon</translation>
    </message>
    <message>
        <source>Night</source>
        <extracomment>What ended an adventure outside a tower at sunset, the word alone.</extracomment>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>Left unfinished</source>
        <extracomment>An adventure whose window was closed before its end.</extracomment>
        <translation>Abandonnée en cours</translation>
    </message>
    <message>
        <source>Unknown</source>
        <extracomment>What killed an adventurer, when the game does not know.</extracomment>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Killed: %1</source>
        <extracomment>How an adventure ended: %1 is what killed the adventurer, the name alone ("Orc", "Cave-In", "Potion").</extracomment>
        <translation>Tué : %1</translation>
    </message>
    <message>
        <source>Overtaken by the night</source>
        <translation>Surpris par la nuit</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>the file is not text</source>
        <translation>le fichier n'est pas du texte</translation>
    </message>
    <message>
        <source>the file is not a record of adventures</source>
        <translation>le fichier n'est pas un registre d'aventures</translation>
    </message>
    <message>
        <source>the file is of version %1, which this version of the game cannot read</source>
        <extracomment>%1 is the version the file names.</extracomment>
        <translation>le fichier est en version %1, que cette version du jeu ne sait pas lire</translation>
    </message>
    <message>
        <source>line %1 cannot be read</source>
        <extracomment>%1 is the number of the line, counted from 1.</extracomment>
        <translation>la ligne %1 est illisible</translation>
    </message>
    <message>
        <source>the file is too large to be a record of adventures</source>
        <translation>le fichier est trop grand pour être un registre d'aventures</translation>
    </message>
    <message>
        <source>The record of your adventures, %1, cannot be opened:
%2</source>
        <extracomment>%1 is the file's path, %2 the reason.</extracomment>
        <translation>Impossible d'ouvrir le registre de vos aventures, %1 :
%2</translation>
    </message>
    <message>
        <source>The record of your adventures, %1, cannot be read: %2.
It will be kept under another name when the next adventure ends.</source>
        <extracomment>%1 is the file's path, %2 the reason.</extracomment>
        <translation>Le registre de vos aventures, %1, est illisible : %2.
Il sera conservé sous un autre nom à la fin de la prochaine aventure.</translation>
    </message>
    <message>
        <source>This adventure could not be recorded in %1:
%2</source>
        <extracomment>%1 is the file's path, %2 the reason.</extracomment>
        <translation>Impossible d'inscrire cette aventure dans %1 :
%2</translation>
    </message>
    <message>
        <source>the record there cannot be read (%1) nor set aside</source>
        <extracomment>%1 is the reason the file cannot be read.</extracomment>
        <translation>le registre y est illisible (%1) et ne peut être mis de côté</translation>
    </message>
    <message>
        <source>The record of your adventures, %1, could not be read: %2.
It was kept as %3, and a new record was begun.</source>
        <extracomment>%1 is the file's path, %2 the reason it cannot be read, %3 the path it was kept under.</extracomment>
        <translation>Le registre de vos aventures, %1, était illisible : %2.
Il a été conservé sous le nom %3, et un nouveau registre a été commencé.</translation>
    </message>
</context>
<context>
    <name>qlm::Adventurer</name>
    <message>
        <source>Blinding</source>
        <translation>Aveuglement</translation>
    </message>
    <message>
        <source>Blinding spell</source>
        <translation>Sort d'aveuglement</translation>
    </message>
    <message>
        <source>Blinding Spell</source>
        <translation>Sort d'aveuglement</translation>
    </message>
    <message>
        <source>Use once. Defeat one enemy without combat.</source>
        <translation>Usage unique. Terrasse un ennemi sans combattre.</translation>
    </message>
    <message>
        <source>Healing</source>
        <translation>Guérison</translation>
    </message>
    <message>
        <source>Healing spell</source>
        <translation>Sort de guérison</translation>
    </message>
    <message>
        <source>Healing Spell</source>
        <translation>Sort de guérison</translation>
    </message>
    <message>
        <source>Use once. Heal 6 life points. You may never exceed your initial life points.</source>
        <translation>Usage unique. Rend 6 points de vie, sans jamais dépasser vos points de vie de départ.</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Opening spell</source>
        <translation>Sort d'ouverture</translation>
    </message>
    <message>
        <source>Opening Spell</source>
        <translation>Sort d'ouverture</translation>
    </message>
    <message>
        <source>Use twice. Reveal a secret exit, leading to any adjacent room.</source>
        <translation>Deux usages. Révèle une issue secrète vers n'importe quelle salle voisine.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Vigilance</translation>
    </message>
    <message>
        <source>Warning spell</source>
        <translation>Sort de vigilance</translation>
    </message>
    <message>
        <source>Warning Spell</source>
        <translation>Sort de vigilance</translation>
    </message>
    <message>
        <source>Allways active. Avoid all room traps. Doesn't work when searching items within a room.</source>
        <translation>Toujours actif. Déjoue tous les pièges des salles, mais pas ceux des objets que vous fouillez.</translation>
    </message>
    <message>
        <source>M</source>
        <extracomment>The setup dialog's option for a male adventurer: one letter.</extracomment>
        <translation>H</translation>
    </message>
    <message>
        <source>F</source>
        <extracomment>The setup dialog's option for a female adventurer: one letter.</extracomment>
        <translation>F</translation>
    </message>
</context>
<context>
    <name>qlm::Announcer</name>
    <message>
        <source>What happens</source>
        <translation>Ce qui se passe</translation>
    </message>
    <message>
        <source>Nothing said yet.</source>
        <extracomment>Spoken on the repeat key before anything was said in the window.</extracomment>
        <translation>Rien n'a encore été annoncé.</translation>
    </message>
</context>
<context>
    <name>qlm::Creature</name>
    <message>
        <source>Female Orc</source>
        <comment>the name alone, as a title</comment>
        <translation>Orque femelle</translation>
    </message>
    <message>
        <source>Female Orc</source>
        <comment>definite, subject, at the start of a sentence</comment>
        <translation>L'orque femelle</translation>
    </message>
    <message>
        <source>Female Orc</source>
        <comment>definite, subject</comment>
        <translation>l'orque femelle</translation>
    </message>
    <message>
        <source>Female Orc</source>
        <comment>definite, object</comment>
        <translation>l'orque femelle</translation>
    </message>
    <message>
        <source>a Female Orc</source>
        <comment>indefinite, subject</comment>
        <translation>une orque femelle</translation>
    </message>
    <message>
        <source>Orc</source>
        <comment>the name alone, as a title</comment>
        <translation>Orque</translation>
    </message>
    <message>
        <source>Orc</source>
        <comment>definite, subject, at the start of a sentence</comment>
        <translation>L'orque</translation>
    </message>
    <message>
        <source>Orc</source>
        <comment>definite, subject</comment>
        <translation>l'orque</translation>
    </message>
    <message>
        <source>Orc</source>
        <comment>definite, object</comment>
        <translation>l'orque</translation>
    </message>
    <message>
        <source>an Orc</source>
        <comment>indefinite, subject</comment>
        <translation>un orque</translation>
    </message>
    <message>
        <source>Undead Warrior</source>
        <comment>the name alone, as a title</comment>
        <translation>Guerrier mort-vivant</translation>
    </message>
    <message>
        <source>Undead Warrior</source>
        <comment>definite, subject, at the start of a sentence</comment>
        <translation>Le guerrier mort-vivant</translation>
    </message>
    <message>
        <source>Undead Warrior</source>
        <comment>definite, subject</comment>
        <translation>le guerrier mort-vivant</translation>
    </message>
    <message>
        <source>Undead Warrior</source>
        <comment>definite, object</comment>
        <translation>le guerrier mort-vivant</translation>
    </message>
    <message>
        <source>an Undead Warrior</source>
        <comment>indefinite, subject</comment>
        <translation>un guerrier mort-vivant</translation>
    </message>
    <message>
        <source>Cave Troll</source>
        <comment>the name alone, as a title</comment>
        <translation>Troll des cavernes</translation>
    </message>
    <message>
        <source>Cave Troll</source>
        <comment>definite, subject, at the start of a sentence</comment>
        <translation>Le troll des cavernes</translation>
    </message>
    <message>
        <source>Cave Troll</source>
        <comment>definite, subject</comment>
        <translation>le troll des cavernes</translation>
    </message>
    <message>
        <source>Cave Troll</source>
        <comment>definite, object</comment>
        <translation>le troll des cavernes</translation>
    </message>
    <message>
        <source>a Cave Troll</source>
        <comment>indefinite, subject</comment>
        <translation>un troll des cavernes</translation>
    </message>
    <message>
        <source>Cursed Champion</source>
        <comment>the name alone, as a title</comment>
        <translation>Champion maudit</translation>
    </message>
    <message>
        <source>Cursed Champion</source>
        <comment>definite, subject, at the start of a sentence</comment>
        <translation>Le champion maudit</translation>
    </message>
    <message>
        <source>Cursed Champion</source>
        <comment>definite, subject</comment>
        <translation>le champion maudit</translation>
    </message>
    <message>
        <source>Cursed Champion</source>
        <comment>definite, object</comment>
        <translation>le champion maudit</translation>
    </message>
    <message>
        <source>a Cursed Champion</source>
        <comment>indefinite, subject</comment>
        <translation>un champion maudit</translation>
    </message>
    <message>
        <source>Giant Spider</source>
        <comment>the name alone, as a title</comment>
        <translation>Araignée géante</translation>
    </message>
    <message>
        <source>Giant Spider</source>
        <comment>definite, subject, at the start of a sentence</comment>
        <translation>L'araignée géante</translation>
    </message>
    <message>
        <source>Giant Spider</source>
        <comment>definite, subject</comment>
        <translation>l'araignée géante</translation>
    </message>
    <message>
        <source>Giant Spider</source>
        <comment>definite, object</comment>
        <translation>l'araignée géante</translation>
    </message>
    <message>
        <source>a Giant Spider</source>
        <comment>indefinite, subject</comment>
        <translation>une araignée géante</translation>
    </message>
    <message>
        <source>Vampire Bats</source>
        <comment>the name alone, as a title</comment>
        <translation>Chauves-souris vampires</translation>
    </message>
    <message>
        <source>Snakes</source>
        <comment>the name alone, as a title</comment>
        <translation>Serpents</translation>
    </message>
    <message>
        <source>Mutant Centipede</source>
        <comment>the name alone, as a title</comment>
        <translation>Mille-pattes mutant</translation>
    </message>
    <message>
        <source>Encounter</source>
        <comment>the name alone, as a title</comment>
        <translation>Rencontre</translation>
    </message>
    <message>
        <source>Sarcophage</source>
        <comment>the name alone, as a title</comment>
        <translation>Sarcophage</translation>
    </message>
    <message>
        <source>a Sarcophage</source>
        <comment>indefinite, object</comment>
        <translation>un sarcophage</translation>
    </message>
    <message>
        <source>Chest</source>
        <comment>the name alone, as a title</comment>
        <translation>Coffre</translation>
    </message>
    <message>
        <source>a Chest</source>
        <comment>indefinite, object</comment>
        <translation>un coffre</translation>
    </message>
    <message>
        <source>Corps</source>
        <comment>the name alone, as a title</comment>
        <translation>Cadavre</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <comment>the name alone, as a title</comment>
        <translation>Squelette</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <comment>definite, subject, at the start of a sentence</comment>
        <translation>Le squelette</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <comment>definite, subject</comment>
        <translation>le squelette</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <comment>definite, object</comment>
        <translation>le squelette</translation>
    </message>
    <message>
        <source>a Skeleton</source>
        <comment>indefinite, subject</comment>
        <translation>un squelette</translation>
    </message>
</context>
<context>
    <name>qlm::Dialog</name>
    <message>
        <source>Quillmere - Setup</source>
        <translation>Quillmere – Préparatifs</translation>
    </message>
    <message>
        <source>Ability</source>
        <translation>Habileté</translation>
    </message>
    <message>
        <source>Toughness</source>
        <translation>Résistance</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Max Life Points</source>
        <translation>PV max.</translation>
    </message>
    <message>
        <source>Reroll</source>
        <translation>Relancer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>Yes!</source>
        <translation>Oui !</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Homme</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femme</translation>
    </message>
    <message>
        <source>Credit Card No</source>
        <translation>N° de carte bleue</translation>
    </message>
    <message>
        <source>Just kiddin'</source>
        <translation>Je rigole !</translation>
    </message>
    <message>
        <source>Spell</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Entry Tower</source>
        <translation>Tour de départ</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>View Logs</source>
        <translation>Lire les journaux</translation>
    </message>
    <message>
        <source>Enter Dungeon!</source>
        <translation>Au donjon !</translation>
    </message>
    <message>
        <source>Another time...</source>
        <translation>Une autre fois...</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A value's name for a screen reader: %1 is the caption beside it, %2 the value ("Ability 7").</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The spell list for a screen reader: %1 is the spell chosen, %2 what it does.</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Keys in the setup dialog</source>
        <translation>Touches de la fenêtre de préparation</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>presses the button that has the focus, otherwise "Enter Dungeon!"</source>
        <translation>appuie sur le bouton qui a le focus, sinon sur « Au donjon ! »</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>presses the button or chooses the option that has the focus</source>
        <translation>appuie sur le bouton ou choisit l'option qui a le focus</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Touches fléchées</translation>
    </message>
    <message>
        <source>choose among the towers and the sexes, and in the spell list</source>
        <translation>choisissent parmi les tours et les sexes, et dans la liste des sorts</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>"Another time...": the game ends</source>
        <translation>« Une autre fois... » : le jeu prend fin</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>the hall of fame: the ten best adventures and the statistics</source>
        <translation>le panthéon : les dix meilleures aventures et les statistiques</translation>
    </message>
</context>
<context>
    <name>qlm::Encounter</name>
    <message>
        <source>You kill the Giant Spider!</source>
        <translation>Vous tuez l'araignée géante !</translation>
    </message>
    <message>
        <source>I killed the Giant Spider!</source>
        <translation>J'ai tué l'araignée géante !</translation>
    </message>
    <message>
        <source>The Giant Spider is unharmed. You loose precious time.</source>
        <translation>L'araignée géante n'a rien. Vous perdez un temps précieux.</translation>
    </message>
    <message>
        <source>I lost precious time.</source>
        <translation>J'ai perdu un temps précieux.</translation>
    </message>
    <message>
        <source>You loose 1 life point.</source>
        <translation>Vous perdez 1 point de vie.</translation>
    </message>
    <message>
        <source>I attacked the %1.</source>
        <extracomment>%1 is the monster, definite, as the object.</extracomment>
        <translation>J'ai attaqué %1.</translation>
    </message>
    <message>
        <source>The %1 attacks back.</source>
        <extracomment>%1 is the monster, definite, as the subject at the start of a sentence.</extracomment>
        <translation>%1 riposte.</translation>
    </message>
    <message>
        <source>The %1 attacked back.</source>
        <extracomment>%1 is the monster, definite, as the subject at the start of a sentence.</extracomment>
        <translation>%1 a riposté.</translation>
    </message>
    <message>
        <source>I waited...</source>
        <translation>J'ai attendu...</translation>
    </message>
    <message>
        <source>The %1 attacks you.</source>
        <extracomment>%1 is the monster, definite, as the subject at the start of a sentence.</extracomment>
        <translation>%1 passe à l'attaque.</translation>
    </message>
    <message>
        <source>The %1 attacked me.</source>
        <extracomment>%1 is the monster, definite, as the subject at the start of a sentence.</extracomment>
        <translation>%1 a lancé l'assaut.</translation>
    </message>
    <message>
        <source>The %1 flees.</source>
        <extracomment>%1 is the monster, definite, as the subject at the start of a sentence.</extracomment>
        <translation>%1 prend la fuite.</translation>
    </message>
    <message>
        <source>The %1 fled.</source>
        <extracomment>%1 is the monster, definite, as the subject at the start of a sentence.</extracomment>
        <translation>%1 a pris la fuite.</translation>
    </message>
    <message>
        <source>Deuce.</source>
        <extracomment>Neither side hits (the tennis word).</extracomment>
        <translation>Égalité.</translation>
    </message>
    <message numerus="yes">
        <source>%1 looses %n LP.</source>
        <extracomment>%1 is the monster, definite, as the subject at the start of a sentence (English writes no article).</extracomment>
        <translation>
            <numerusform>%1 perd %n PV.</numerusform>
            <numerusform>%1 perd %n PV.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You loose %n LP.</source>
        <translation>
            <numerusform>Vous perdez %n PV.</numerusform>
            <numerusform>Vous perdez %n PV.</numerusform>
        </translation>
    </message>
    <message>
        <source>You defeat the %1.</source>
        <extracomment>%1 is the monster, definite, as the object.</extracomment>
        <translation>Vous terrassez %1.</translation>
    </message>
    <message>
        <source>I defeated the %1.</source>
        <extracomment>%1 is the monster, definite, as the object.</extracomment>
        <translation>J'ai terrassé %1.</translation>
    </message>
    <message>
        <source>I tried to escape.</source>
        <translation>J'ai tenté de fuir.</translation>
    </message>
    <message numerus="yes">
        <source>As you try to escape, the %1 slashes you for %n lifepoints.</source>
        <extracomment>%1 is the monster, definite, as the subject; %n the life points lost.</extracomment>
        <translation>
            <numerusform>Alors que vous tentez de fuir, %1 vous frappe : vous perdez %n point de vie.</numerusform>
            <numerusform>Alors que vous tentez de fuir, %1 vous frappe : vous perdez %n points de vie.</numerusform>
        </translation>
    </message>
    <message>
        <source>You manage to escape.</source>
        <translation>Vous parvenez à fuir.</translation>
    </message>
    <message>
        <source>I managed to escape.</source>
        <translation>J'ai réussi à fuir.</translation>
    </message>
    <message>
        <source>You failed to escape. You 'll have to fight!</source>
        <translation>Votre fuite échoue. Il va falloir vous battre !</translation>
    </message>
    <message>
        <source>I failed to escape.</source>
        <translation>Ma fuite a échoué.</translation>
    </message>
    <message>
        <source>Empty!</source>
        <translation>Vide !</translation>
    </message>
    <message>
        <source>Trapped</source>
        <translation>Un piège</translation>
    </message>
    <message>
        <source>Trap</source>
        <translation>Piège</translation>
    </message>
    <message>
        <source>You come across a vial containing a mysterious potion...</source>
        <translation>Vous découvrez une fiole contenant une mystérieuse potion...</translation>
    </message>
    <message>
        <source>You find treasure worth %1 GP inside.</source>
        <extracomment>%1 is the gold, in plain digits.</extracomment>
        <translation>Vous y trouvez un trésor d'une valeur de %1 PO.</translation>
    </message>
    <message>
        <source>I found a drawing inside.</source>
        <translation>J'y ai trouvé un dessin.</translation>
    </message>
    <message>
        <source>A drawing... This must be Smauk! The fierce, tobacco-breathing Dragon!</source>
        <translation>Un dessin... Ce doit être Smauk ! Le redoutable Dragon à l'haleine de tabac !</translation>
    </message>
    <message>
        <source>A drawing... The Dragon and Mrs. Dragon, I presume.</source>
        <translation>Un dessin... Le Dragon et Madame Dragon, je présume.</translation>
    </message>
    <message>
        <source>There is a skeleton inside!</source>
        <translation>Il y a un squelette à l'intérieur !</translation>
    </message>
    <message>
        <source>There was a skeleton inside.</source>
        <translation>Il y avait un squelette à l'intérieur.</translation>
    </message>
    <message>
        <source>The skeleton springs to life!</source>
        <translation>Le squelette prend vie !</translation>
    </message>
    <message>
        <source>The skeleton sprang to life!</source>
        <translation>Le squelette a pris vie !</translation>
    </message>
    <message>
        <source>Nothing!</source>
        <translation>Rien !</translation>
    </message>
    <message>
        <source>Scorpion</source>
        <translation>Scorpion</translation>
    </message>
    <message>
        <source>You find treasure worth %1 GP.</source>
        <extracomment>%1 is the gold, in plain digits.</extracomment>
        <translation>Vous trouvez un trésor d'une valeur de %1 PO.</translation>
    </message>
    <message>
        <source>You find a rope.</source>
        <translation>Vous trouvez une corde.</translation>
    </message>
    <message>
        <source>I found a piece of rope. But since I already had one, I left it there.</source>
        <translation>J'ai trouvé un bout de corde. Mais comme j'en avais déjà un, je l'ai laissé là.</translation>
    </message>
    <message>
        <source>I found a piece of rope.</source>
        <translation>J'ai trouvé un bout de corde.</translation>
    </message>
    <message>
        <source>%1! It almost got you!</source>
        <extracomment>%1 is what struck: "Trapped", "Trap" or "Scorpion".</extracomment>
        <translation>%1 ! Vous l'avez échappé belle !</translation>
    </message>
    <message>
        <source>%1! It almost got me!</source>
        <extracomment>%1 is what struck: "Trapped", "Trap" or "Scorpion".</extracomment>
        <translation>%1 ! Je l'ai échappé belle !</translation>
    </message>
    <message numerus="yes">
        <source>%1! You loose %n LP.</source>
        <extracomment>%1 is what struck: "Trapped", "Trap" or "Scorpion".</extracomment>
        <translation>
            <numerusform>%1 ! Vous perdez %n PV.</numerusform>
            <numerusform>%1 ! Vous perdez %n PV.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1!</source>
        <extracomment>%1 is what struck: "Trapped", "Trap" or "Scorpion".</extracomment>
        <translation>%1 !</translation>
    </message>
    <message>
        <source>After a pleasant, but time-consuming intercourse, you discover some clues of the Dragon's whereabouts.</source>
        <translation>Après un commerce agréable mais fort long, vous découvrez quelques indices sur le repaire du Dragon.</translation>
    </message>
    <message>
        <source>After a pleasant, but time-consuming intercourse, I discovered some clues of the Dragon's whereabouts.</source>
        <translation>Après un commerce agréable mais fort long, j'ai découvert quelques indices sur le repaire du Dragon.</translation>
    </message>
</context>
<context>
    <name>qlm::FileDialogs</name>
    <message>
        <source>Save Log</source>
        <translation>Enregistrer le journal</translation>
    </message>
    <message>
        <source>Open Log</source>
        <translation>Ouvrir un journal</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>%1 is the file's name.</extracomment>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Print Log</source>
        <translation>Imprimer le journal</translation>
    </message>
    <message>
        <source>Blood-stained manuscript</source>
        <translation>Manuscrit taché de sang</translation>
    </message>
</context>
<context>
    <name>qlm::Files</name>
    <message>
        <source>Qt's JPEG image reader is not installed</source>
        <translation>Le lecteur d'images JPEG de Qt n'est pas installé</translation>
    </message>
    <message>
        <source>The program carries no %1 resource named %2.</source>
        <extracomment>%1 is the kind of resource (JPG, AVI, TXT, RTF), %2 its name.</extracomment>
        <translation>Le programme ne contient aucune ressource %1 nommée %2.</translation>
    </message>
    <message>
        <source>No temporary folder could be made: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Impossible de créer un dossier temporaire : %1</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: %2</source>
        <extracomment>%1 is the folder's path, %2 the reason.</extracomment>
        <translation>Impossible de créer le dossier %1 : %2</translation>
    </message>
    <message>
        <source>This is not an ordinary file.</source>
        <translation>Ce n'est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The file is damaged: its groups are nested more than %1 deep.</source>
        <extracomment>%1 is a number.</extracomment>
        <translation>Le fichier est endommagé : ses groupes sont imbriqués sur plus de %1 niveaux.</translation>
    </message>
    <message>
        <source>The file holds too many paragraphs to show (more than %L1).</source>
        <translation>Le fichier contient trop de paragraphes pour être affiché (plus de %L1).</translation>
    </message>
    <message>
        <source>The file holds too much text to show (more than %L1 characters).</source>
        <translation>Le fichier contient trop de texte pour être affiché (plus de %L1 caractères).</translation>
    </message>
    <message>
        <source>The file is too large to be a log (more than %1 MiB).</source>
        <extracomment>%1 is a number of mebibytes.</extracomment>
        <translation>Le fichier est trop volumineux pour être un journal (plus de %1 Mio).</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>This is not a rich-text (RTF) file.</source>
        <translation>Ce n'est pas un fichier RTF (texte enrichi).</translation>
    </message>
    <message>
        <source>The file's text is in a character set this program cannot read: code page %1 (%2).</source>
        <extracomment>%1 is a code page number, %2 its name, such as x-mac-japanese.</extracomment>
        <translation>Le texte du fichier est dans un jeu de caractères que ce programme ne sait pas lire : page de code %1 (%2).</translation>
    </message>
</context>
<context>
    <name>qlm::HallOfFame</name>
    <message>
        <source>%1%</source>
        <extracomment>A share of adventures; %1 is a whole number ("45%").</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>How the adventures ended: %1. Gold of the last adventures, oldest first: %2.</source>
        <extracomment>The chart for a screen reader; %1 lists the endings ("Orc: 2, Night: 1"), %2 the gold, oldest first.</extracomment>
        <translation>Comment les aventures ont fini : %1. Or des dernières aventures, de la plus ancienne à la plus récente : %2.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>How the adventures ended</source>
        <translation>Comment les aventures ont fini</translation>
    </message>
    <message>
        <source>Gold of the last %1 adventures</source>
        <translation>Or des %1 dernières aventures</translation>
    </message>
    <message>
        <source>Quillmere - Hall of Fame</source>
        <translation>Quillmere – Panthéon</translation>
    </message>
    <message>
        <source>Hall of Fame and statistics</source>
        <translation>Panthéon et statistiques</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>Panthéon</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No adventure is recorded yet. Every adventure you play is kept here.</source>
        <translation>Aucune aventure n'est encore enregistrée. Chaque aventure que vous jouez est gardée ici.</translation>
    </message>
    <message>
        <source>No adventurer has come out alive yet: the ten best are those who did.</source>
        <translation>Aucun aventurier n'est encore sorti vivant : les dix meilleurs sont ceux qui y parviennent.</translation>
    </message>
    <message>
        <source>The ten best adventures</source>
        <translation>Les dix meilleures aventures</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Tours</translation>
    </message>
    <message>
        <source>Spell</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Tower</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>How it ended</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Graine</translation>
    </message>
    <message>
        <source>Play this dungeon again</source>
        <translation>Rejouer ce donjon</translation>
    </message>
    <message>
        <source>Adventures</source>
        <translation>Aventures</translation>
    </message>
    <message>
        <source>Survived</source>
        <translation>Survécu</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Gold carried out, all told</source>
        <translation>Or rapporté, au total</translation>
    </message>
    <message>
        <source>Most gold carried out</source>
        <translation>Le plus d'or rapporté</translation>
    </message>
    <message>
        <source>Treasure Chamber reached</source>
        <translation>Salle du Trésor atteinte</translation>
    </message>
    <message>
        <source>Treasure Chamber plundered</source>
        <translation>Salle du Trésor pillée</translation>
    </message>
    <message>
        <source>%1 (gold %2)</source>
        <translation>%1 (or : %2)</translation>
    </message>
    <message>
        <source>Dragon woken</source>
        <translation>Dragon réveillé</translation>
    </message>
    <message numerus="yes">
        <source>%n time(s)</source>
        <translation>
            <numerusform>%n fois</numerusform>
            <numerusform>%n fois</numerusform>
        </translation>
    </message>
    <message>
        <source>Deaths by cause</source>
        <translation>Morts par cause</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>Survival by spell</source>
        <translation>Survie par sort</translation>
    </message>
    <message>
        <source>Survival by tower</source>
        <translation>Survie par tour</translation>
    </message>
    <message>
        <source>The dungeon of seed %1, with the adventurer you choose next.</source>
        <extracomment>The button "Play this dungeon again" for a screen reader; %1 is the dungeon's seed.</extracomment>
        <translation>Le donjon de graine %1, avec l'aventurier que vous choisirez ensuite.</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Haut, Bas</translation>
    </message>
    <message>
        <source>choose an adventure in the table</source>
        <translation>choisissent une aventure dans le tableau</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>"Play this dungeon again": the setup dialog, then "Enter Dungeon!"</source>
        <translation>« Rejouer ce donjon » : la fenêtre de préparation, puis « Au donjon ! »</translation>
    </message>
    <message>
        <source>Ctrl+Tab</source>
        <translation>Ctrl+Tab</translation>
    </message>
    <message>
        <source>the other page: "Hall of Fame" or "Statistics"</source>
        <translation>l'autre page : « Panthéon » ou « Statistiques »</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>closes the window</source>
        <translation>ferme la fenêtre</translation>
    </message>
    <message>
        <source>Keys in the hall of fame</source>
        <translation>Touches du panthéon</translation>
    </message>
</context>
<context>
    <name>qlm::Help</name>
    <message>
        <source>this help</source>
        <translation>cette aide</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <extracomment>In the help's list of keys.</extracomment>
        <translation>Tab, Maj+Tab</translation>
    </message>
    <message>
        <source>move the focus to the next or the previous control</source>
        <translation>déplacent le focus vers l'élément suivant ou précédent</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>Quillmere is a short dungeon crawl against the setting sun. In the setup dialog you roll your adventurer's Ability, Toughness and Luck ("Reroll" as often as you like), give a name and an age, pick a sex, one spell and one of the four entry towers, then press "Enter Dungeon!".</source>
        <translation>Quillmere est une courte exploration de donjon contre le soleil couchant. Dans la fenêtre de préparation, vous tirez l'Habileté, la Résistance et la Chance de votre aventurier (« Relancer » aussi souvent que vous voulez), donnez un nom et un âge, choisissez un sexe, un sort et l'une des quatre tours de départ, puis appuyez sur « Au donjon ! ».</translation>
    </message>
    <message>
        <source>Your goal: come out alive through one of the towers, the green squares in the corners of the map, within 30 turns, carrying as much gold as you can. Every step costs a turn, and so does every search. If the sun sets while you are outside a tower, the night takes you.</source>
        <translation>Votre but : ressortir vivant par l'une des tours, les cases vertes aux coins de la carte, en 30 tours au plus, avec autant d'or que possible. Chaque pas coûte un tour, chaque fouille aussi. Si le soleil se couche alors que vous êtes hors d'une tour, la nuit vous emporte.</translation>
    </message>
    <message>
        <source>Rooms hold traps, gold, a potion, monsters, crypts and corpses. The big money lies in the Treasure Chamber, the red square in the centre of the map, guarded by a Dragon that must not be woken.</source>
        <translation>Les salles cachent des pièges, de l'or, une potion, des monstres, des cryptes et des cadavres. Le gros du butin est dans la Salle du Trésor, la case rouge au centre de la carte, gardée par un Dragon qu'il ne faut pas réveiller.</translation>
    </message>
    <message>
        <source>Monsters are met in the encounter window: fight, wait and see, or escape. The torch button searches a room, the flask drinks the potion, and the Healing or Opening spell has a button of its own. The Opening spell (two uses, never in a tower) opens every way out of the room you stand in for your next step.</source>
        <translation>Les monstres se rencontrent dans la fenêtre de rencontre : combattre, voir venir ou fuir. Le bouton de la torche fouille une salle, la fiole fait boire la potion, et le sort de guérison ou d'ouverture a son propre bouton. Le sort d'ouverture (deux fois, jamais dans une tour) ouvre chaque issue de la salle où vous êtes pour votre prochain pas.</translation>
    </message>
    <message>
        <source>Step into a tower to be asked whether to leave the dungeon. Leave alive with more gold than the high score to take its place. Closing the main window gives the adventure up, with no score.</source>
        <translation>Entrez dans une tour et l'on vous demande si vous quittez le donjon. Sortez vivant avec plus d'or que le record pour prendre sa place. Fermer la fenêtre principale abandonne l'aventure, sans score.</translation>
    </message>
    <message>
        <source>Every adventure is kept in the hall of fame (Ctrl+H in the setup dialog): the ten best, the statistics, and the dungeon of any listed adventure to play again.</source>
        <translation>Chaque aventure est gardée au panthéon (Ctrl+H dans la fenêtre de préparation) : les dix meilleures, les statistiques, et le donjon de toute aventure listée, à rejouer.</translation>
    </message>
    <message>
        <source>Quillmere - Help</source>
        <translation>Quillmere – Aide</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>speaks the last announcement again</source>
        <translation>répète la dernière annonce</translation>
    </message>
    <message>
        <source>speaks the keys that work now</source>
        <translation>dit les touches qui agissent maintenant</translation>
    </message>
</context>
<context>
    <name>qlm::HighScoreFile</name>
    <message>
        <source>Best till now: %1, %2 GP</source>
        <extracomment>The setup dialog's first line: %1 is the best adventurer's name, %2 the gold, grouped by thousands as the locale does.</extracomment>
        <translation>Record actuel : %1, %2 PO</translation>
    </message>
    <message>
        <source>Unknown Adventurer</source>
        <translation>Sans-Nom</translation>
    </message>
</context>
<context>
    <name>qlm::Narration</name>
    <message>
        <source>Life %1 of %2, gold %3, %4.</source>
        <extracomment>Spoken on the I key: %1 life points of %2 at most, %3 the gold as shown, %4 the turns left ("5 turns left").</extracomment>
        <translation>Vie %1 sur %2, or %3, %4.</translation>
    </message>
    <message>
        <source>1 turn left</source>
        <translation>1 tour restant</translation>
    </message>
    <message numerus="yes">
        <source>%n turns left</source>
        <translation>
            <numerusform>%n tour restant</numerusform>
            <numerusform>%n tours restants</numerusform>
        </translation>
    </message>
    <message>
        <source>I, your state</source>
        <extracomment>A key and what it does, in the list of keys: the state key.</extracomment>
        <translation>I, votre état</translation>
    </message>
    <message>
        <source>R, the last words again</source>
        <extracomment>A key and what it does, in the list of keys: the repeat key.</extracomment>
        <translation>R, la dernière annonce</translation>
    </message>
    <message>
        <source>Keys here: %1.</source>
        <extracomment>Spoken on L: %1 lists the keys that work in the window, "S, Search and Plunder; I, your state".</extracomment>
        <translation>Touches ici : %1.</translation>
    </message>
    <message>
        <source>Life %1 of %2.</source>
        <extracomment>Spoken when life changes: %1 life points of %2 at most.</extracomment>
        <translation>Vie : %1 sur %2.</translation>
    </message>
    <message>
        <source>Gold %1.</source>
        <extracomment>Spoken when the gold changes: %1 is the gold as shown, grouped by thousands as the locale does.</extracomment>
        <translation>Or : %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n east</source>
        <extracomment>A part of a distance the screen reader says: %n squares east (or west, south, north).</extracomment>
        <translation>
            <numerusform>%n case vers l'est</numerusform>
            <numerusform>%n cases vers l'est</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n west</source>
        <translation>
            <numerusform>%n case vers l'ouest</numerusform>
            <numerusform>%n cases vers l'ouest</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n south</source>
        <translation>
            <numerusform>%n case vers le sud</numerusform>
            <numerusform>%n cases vers le sud</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n north</source>
        <translation>
            <numerusform>%n case vers le nord</numerusform>
            <numerusform>%n cases vers le nord</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the two parts of a distance: "4 east and 5 south".</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>a tower</source>
        <translation>dans une tour</translation>
    </message>
    <message>
        <source>the Treasure Chamber</source>
        <translation>dans la Salle du Trésor</translation>
    </message>
    <message>
        <source>a room</source>
        <translation>dans une salle</translation>
    </message>
    <message>
        <source>The Treasure Chamber lies %1.</source>
        <extracomment>Spoken; %1 is the distance ("4 east and 5 south").</extracomment>
        <translation>La Salle du Trésor est à %1.</translation>
    </message>
    <message>
        <source>The nearest tower, the %1, lies %2.</source>
        <extracomment>Spoken; %1 is where the tower lies ("north-west"), %2 the distance ("4 east and 5 south").</extracomment>
        <translation>La tour la plus proche, celle du %1, est à %2.</translation>
    </message>
    <message>
        <source>north</source>
        <translation>nord</translation>
    </message>
    <message>
        <source>east</source>
        <translation>est</translation>
    </message>
    <message>
        <source>south</source>
        <translation>sud</translation>
    </message>
    <message>
        <source>west</source>
        <translation>ouest</translation>
    </message>
    <message>
        <source>You stand in %1, column %2, row %3. Ways open: %4.</source>
        <extracomment>Spoken; %1 is the kind of square ("a tower", "the Treasure Chamber", "a room"), %2 and %3 count from 1, %4 lists the ways open ("north, east") or says "none".</extracomment>
        <translation>Vous êtes %1, colonne %2, rangée %3. Chemins ouverts : %4.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>1 turn left.</source>
        <translation>Il reste 1 tour.</translation>
    </message>
    <message numerus="yes">
        <source>%n turns left.</source>
        <translation>
            <numerusform>Il reste %n tour.</numerusform>
            <numerusform>Il reste %n tours.</numerusform>
        </translation>
    </message>
    <message>
        <source>Explored around you: %1.</source>
        <extracomment>Spoken on the neighbourhood key; %1 lists the squares around ("north, east a tower").</extracomment>
        <translation>Salles explorées autour de vous : %1.</translation>
    </message>
    <message>
        <source>Not yet explored: %1.</source>
        <extracomment>Spoken on the neighbourhood key; %1 lists the squares around ("south, south-east").</extracomment>
        <translation>Salles encore inexplorées : %1.</translation>
    </message>
    <message>
        <source>L, these keys</source>
        <extracomment>A key and what it does, in the list of keys: this list.</extracomment>
        <translation>L, ces touches</translation>
    </message>
    <message>
        <source>F1, the help</source>
        <extracomment>A key and what it does, in the list of keys: the help window.</extracomment>
        <translation>F1, l'aide</translation>
    </message>
    <message>
        <source>%1 does nothing here. L lists the keys, F1 opens the help.</source>
        <extracomment>Spoken when a key does nothing in the window; %1 is the key ("Q").</extracomment>
        <translation>%1 ne fait rien ici. L donne la liste des touches, F1 ouvre l'aide.</translation>
    </message>
</context>
<context>
    <name>qlm::Tower</name>
    <message>
        <source>NW</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>north-west</source>
        <translation>nord-ouest</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>NE</translation>
    </message>
    <message>
        <source>north-east</source>
        <translation>nord-est</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>SE</translation>
    </message>
    <message>
        <source>south-east</source>
        <translation>sud-est</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>south-west</source>
        <translation>sud-ouest</translation>
    </message>
</context>
<context>
    <name>qlm::Trap</name>
    <message>
        <source>Trapdoor</source>
        <translation>Trappe</translation>
    </message>
    <message>
        <source>Cave-In</source>
        <translation>Éboulement</translation>
    </message>
    <message>
        <source>Crossfire Trap</source>
        <translation>Piège à tirs croisés</translation>
    </message>
    <message>
        <source>Poisonous Gas</source>
        <translation>Gaz toxique</translation>
    </message>
    <message>
        <source>Explosion</source>
        <translation>Explosion</translation>
    </message>
</context>
<context>
    <name>qlm::Windows</name>
    <message>
        <source>About Quillmere</source>
        <translation>À propos de Quillmere</translation>
    </message>
    <message>
        <source>The About text cannot be shown:
%1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Impossible d'afficher le texte « À propos » :
%1</translation>
    </message>
    <message>
        <source>The game's windows do not fit on this screen at its present scale: part of them lies beyond its edge.
A smaller scale in the desktop's display settings, or QT_SCALE_FACTOR=1 before quillmere, shows them whole.</source>
        <translation>Les fenêtres du jeu ne tiennent pas sur cet écran à l'échelle actuelle : une partie dépasse du bord.
Une échelle plus petite dans les réglages d'affichage du bureau, ou QT_SCALE_FACTOR=1 devant quillmere, les montre en entier.</translation>
    </message>
    <message>
        <source>The next adventure plays the dungeon of seed %1.</source>
        <extracomment>Said in the setup dialog after "Play this dungeon again"; %1 is the dungeon's seed.</extracomment>
        <translation>La prochaine aventure se joue dans le donjon de graine %1.</translation>
    </message>
</context>
<context>
    <name>qlm::frmDragon</name>
    <message>
        <source>The Dragon wakes up!</source>
        <translation>Le Dragon se réveille !</translation>
    </message>
    <message>
        <source>Keys in the dragon window</source>
        <translation>Touches de la fenêtre du Dragon</translation>
    </message>
    <message>
        <source>Any character key</source>
        <translation>Toute touche de caractère</translation>
    </message>
    <message>
        <source>sends the Dragon away, as a click on the picture does</source>
        <translation>renvoie le Dragon, comme un clic sur l'image</translation>
    </message>
</context>
<context>
    <name>qlm::frmEvent</name>
    <message>
        <source>A swarm of vampire bats.</source>
        <translation>Une nuée de chauves-souris vampires.</translation>
    </message>
    <message>
        <source>Snakes coiling on the floor.</source>
        <translation>Des serpents qui se tordent sur le sol.</translation>
    </message>
    <message>
        <source>A huge centipede rearing up.</source>
        <translation>Un énorme mille-pattes dressé.</translation>
    </message>
    <message>
        <source>A giant spider on its web.</source>
        <translation>Une araignée géante sur sa toile.</translation>
    </message>
    <message>
        <source>A stone sarcophagus with a knight carved on its lid.</source>
        <translation>Un sarcophage de pierre au couvercle sculpté d'un chevalier.</translation>
    </message>
    <message>
        <source>An old chest bound with iron.</source>
        <translation>Un vieux coffre cerclé de fer.</translation>
    </message>
    <message>
        <source>A long-dead adventurer lying on the floor.</source>
        <translation>Un aventurier mort depuis longtemps, étendu sur le sol.</translation>
    </message>
    <message>
        <source>An empty room with a doorway leading on.</source>
        <translation>Une salle vide, avec une porte qui mène plus loin.</translation>
    </message>
    <message>
        <source>A drawing of the Dragon in an armchair with his pipe.</source>
        <translation>Un dessin du Dragon dans un fauteuil, la pipe au bec.</translation>
    </message>
    <message>
        <source>A drawing of the Dragon and Mrs. Dragon.</source>
        <translation>Un dessin du Dragon et de Madame Dragon.</translation>
    </message>
    <message>
        <source>An Orc.</source>
        <translation>Un orque.</translation>
    </message>
    <message>
        <source>A female Orc.</source>
        <translation>Une orque femelle.</translation>
    </message>
    <message>
        <source>An undead warrior.</source>
        <translation>Un guerrier mort-vivant.</translation>
    </message>
    <message>
        <source>A cave troll.</source>
        <translation>Un troll des cavernes.</translation>
    </message>
    <message>
        <source>A cursed champion.</source>
        <translation>Un champion maudit.</translation>
    </message>
    <message>
        <source>Another adventurer, greeting you.</source>
        <translation>Une autre âme aventureuse vous salue.</translation>
    </message>
    <message>
        <source>The other adventurer, resting by a small fire.</source>
        <translation>L'autre âme aventureuse se repose près d'un petit feu.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>Séquence</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>Combattre !</translation>
    </message>
    <message>
        <source>Escape!</source>
        <translation>Fuir !</translation>
    </message>
    <message>
        <source>Wait and see...</source>
        <translation>Voir venir...</translation>
    </message>
    <message>
        <source>Search and Plunder</source>
        <translation>Fouiller et piller</translation>
    </message>
    <message>
        <source>Whatever</source>
        <translation>Pourquoi pas...</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>The encounter clips cannot be shown:
%1
The encounters go on without them.</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Impossible d'afficher les séquences des rencontres :
%1
Les rencontres continuent sans elles.</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <extracomment>In the help's list of keys.</extracomment>
        <translation>Espace, Entrée</translation>
    </message>
    <message>
        <source>press the button that has the focus</source>
        <translation>appuient sur le bouton qui a le focus</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>"Go on", when no button has the focus</source>
        <translation>« Continuer », quand aucun bouton n'a le focus</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>"Go on", where it is shown</source>
        <translation>« Continuer », là où il est affiché</translation>
    </message>
    <message>
        <source>speaks your life, gold and the turns left</source>
        <translation>dit votre vie, votre or et les tours restants</translation>
    </message>
    <message>
        <source>Keys in the encounter window</source>
        <translation>Touches de la fenêtre de rencontre</translation>
    </message>
</context>
<context>
    <name>qlm::frmSplash</name>
    <message>
        <source>A simple game. Press any key or click to go on.</source>
        <translation>Un jeu simple. Appuyez sur une touche ou cliquez pour continuer.</translation>
    </message>
    <message>
        <source>Don't worry... it's just a splash screen. You won't have to do THAT!</source>
        <translation>Pas d'inquiétude... Ce n'est qu'un écran d'accueil. Vous n'aurez pas à faire ÇA !</translation>
    </message>
    <message>
        <source>A warrior faces a dragon</source>
        <translation>Un guerrier face à un dragon</translation>
    </message>
    <message>
        <source>A skull with a burning candle</source>
        <translation>Un crâne surmonté d'une bougie allumée</translation>
    </message>
    <message>
        <source>The Quillmere Guild</source>
        <translation>La Guilde de Quillmere</translation>
    </message>
    <message>
        <source>A simple game</source>
        <translation>Un jeu simple</translation>
    </message>
    <message>
        <source>The high score will not be kept: the file %1 cannot be written.
%2</source>
        <extracomment>%1 is the file's path, %2 the reason.</extracomment>
        <translation>Le record ne sera pas conservé : impossible d'écrire le fichier %1.
%2</translation>
    </message>
    <message>
        <source>Keys on the splash screen</source>
        <translation>Touches de l'écran d'accueil</translation>
    </message>
    <message>
        <source>Any character key</source>
        <translation>Toute touche de caractère</translation>
    </message>
    <message>
        <source>goes on to the setup dialog, as a click does</source>
        <translation>mène à la fenêtre de préparation, comme un clic</translation>
    </message>
</context>
<context>
    <name>qlm::frmlog</name>
    <message>
        <source>View Quest Logs</source>
        <translation>Journaux de quête</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Open Log</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Print Log</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The log %1 cannot be opened:
%2</source>
        <extracomment>%1 is the file's name, %2 the reason.</extracomment>
        <translation>Impossible d'ouvrir le journal %1 :
%2</translation>
    </message>
    <message>
        <source>The log could not be printed into %1:
%2</source>
        <extracomment>%1 is the file printed into, %2 the reason.</extracomment>
        <translation>Impossible d'imprimer le journal dans %1 :
%2</translation>
    </message>
    <message>
        <source>Keys in the log viewer</source>
        <translation>Touches de la visionneuse de journaux</translation>
    </message>
    <message>
        <source>Arrow keys, Page Up, Page Down</source>
        <translation>Touches fléchées, Page préc., Page suiv.</translation>
    </message>
    <message>
        <source>move the caret through the text, which has the focus after Tab</source>
        <translation>déplacent le curseur dans le texte, qui a le focus après Tab</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>presses the button that has the focus</source>
        <translation>appuie sur le bouton qui a le focus</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>closes the viewer</source>
        <translation>ferme la visionneuse</translation>
    </message>
</context>
<context>
    <name>qlm::frmqlmmain</name>
    <message>
        <source>Quillmere</source>
        <translation>Quillmere</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Est</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Sud</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Ouest</translation>
    </message>
    <message>
        <source>Search and Plunder</source>
        <translation>Fouiller et piller</translation>
    </message>
    <message>
        <source>Life</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>You have a rope</source>
        <translation>Vous avez une corde</translation>
    </message>
    <message>
        <source>Drink potion</source>
        <translation>Boire la potion</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Lever du soleil</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Coucher du soleil</translation>
    </message>
    <message>
        <source>Map of the dungeon</source>
        <translation>Carte du donjon</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Tours</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>A wall there. Ways open: %1.</source>
        <extracomment>Spoken when an arrow key meets a wall; %1 lists the ways open ("north, east") or says "none".</extracomment>
        <translation>Un mur de ce côté. Passages ouverts : %1.</translation>
    </message>
    <message>
        <source>Nothing to search here.</source>
        <extracomment>Spoken when the search key is pressed where nothing can be searched.</extracomment>
        <translation>Rien à fouiller ici.</translation>
    </message>
    <message>
        <source>You have no potion.</source>
        <extracomment>Spoken when the potion key is pressed without a potion.</extracomment>
        <translation>Vous n'avez pas de potion.</translation>
    </message>
    <message>
        <source>%1: not possible now.</source>
        <extracomment>Spoken when a button's key is pressed while the button cannot be used; %1 is the button ("Healing").</extracomment>
        <translation>%1 : impossible pour l'instant.</translation>
    </message>
    <message>
        <source>arrow keys, walk</source>
        <extracomment>A key and what it does, in the list of keys: the arrow keys.</extracomment>
        <translation>flèches, marcher</translation>
    </message>
    <message>
        <source>N, what lies around</source>
        <extracomment>A key and what it does, in the list of keys: the neighbourhood key.</extracomment>
        <translation>N, ce qui vous entoure</translation>
    </message>
    <message>
        <source>You left the adventure unfinished: no score, no log.</source>
        <translation>Vous avez abandonné l'aventure : ni score, ni journal.</translation>
    </message>
    <message>
        <source>Keys in the main window</source>
        <translation>Touches de la fenêtre principale</translation>
    </message>
    <message>
        <source>Arrow keys (the keypad's too)</source>
        <extracomment>In the help's list of keys.</extracomment>
        <translation>Touches fléchées (celles du pavé numérique aussi)</translation>
    </message>
    <message>
        <source>walk, where the way is open</source>
        <translation>marcher, là où le passage est ouvert</translation>
    </message>
    <message>
        <source>speaks your life, gold, the turns left and the square</source>
        <translation>dit votre vie, votre or, les tours restants et la case</translation>
    </message>
    <message>
        <source>speaks what lies around</source>
        <translation>dit ce qui se trouve autour</translation>
    </message>
</context>
</TS>