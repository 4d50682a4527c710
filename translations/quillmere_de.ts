<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de_DE">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Befehlszeilenoptionen.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt die Hilfe samt den Optionen von Qt.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A dungeon crawl against the setting sun, played with the mouse or the keys in its windows.
The keys and files are described in the manual page quillmere(6).</source>
        <translation>Ein Verlies-Abenteuer im Wettlauf mit der untergehenden Sonne, gespielt in Fenstern, mit Maus oder Tastatur.
Tasten und Dateien beschreibt die Handbuchseite quillmere(6) (auf Englisch).</translation>
    </message>
    <message>
        <source>quillmere: %1
Try 'quillmere --help' for the options.</source>
        <extracomment>On the command line; %1 is the reason the options were refused.</extracomment>
        <translation>quillmere: %1
„quillmere --help“ zeigt die Optionen.</translation>
    </message>
    <message>
        <source>Unexpected argument '%1'.</source>
        <extracomment>On the command line; %1 is what was typed.</extracomment>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Opens the hall of fame and the statistics alone, without the splash screen.</source>
        <translation>Öffnet die Ruhmeshalle und die Statistik allein, ohne den Startbildschirm.</translation>
    </message>
    <message>
        <source>Play the dungeon of this seed: the same seed and the same choices give the same adventure. The hall of fame shows every adventure's seed.</source>
        <translation>Das Verlies dieses Startwerts spielen: derselbe Startwert und dieselben Entscheidungen ergeben dasselbe Abenteuer. Die Ruhmeshalle zeigt den Startwert jedes Abenteuers.</translation>
    </message>
    <message>
        <source>number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>Play the dungeon of the day, the same for everyone today.</source>
        <translation>Das Verlies des Tages spielen, heute für alle dasselbe.</translation>
    </message>
    <message>
        <source>--seed and --daily choose a dungeon each: give one of them.</source>
        <translation>--seed und --daily wählen je ein Verlies: gib nur eines davon an.</translation>
    </message>
    <message>
        <source>The seed '%1' is not a whole number from 0 to %2.</source>
        <extracomment>On the command line; %1 is what was typed after --seed.</extracomment>
        <translation>Der Startwert „%1“ ist keine ganze Zahl von 0 bis %2.</translation>
    </message>
</context>
<context>
    <name>qlm::Adventure</name>
    <message>
        <source>I got out in time, carrying treasure worth %1 gold pieces!</source>
        <extracomment>%1 is the gold, grouped by thousands as the locale does.</extracomment>
        <translation>Ich kam rechtzeitig hinaus, mit Schätzen im Wert von %1 Goldmünzen!</translation>
    </message>
    <message>
        <source>You got out in time, and with %1 GP!</source>
        <extracomment>%1 is the gold, grouped by thousands as the locale does.</extracomment>
        <translation>Du bist rechtzeitig draußen – mit %1 GM!</translation>
    </message>
    <message>
        <source>You made it!</source>
        <translation>Geschafft!</translation>
    </message>
    <message>
        <source>I got out in time, but with no gold.</source>
        <translation>Ich kam rechtzeitig hinaus, aber mit leeren Händen.</translation>
    </message>
    <message>
        <source>You got out in time, but with no gold.</source>
        <translation>Du bist rechtzeitig draußen, aber mit leeren Händen.</translation>
    </message>
    <message>
        <source>NEW HIGHSCORE!</source>
        <translation>NEUER REKORD!</translation>
    </message>
    <message>
        <source>The high score could not be saved in %1:
%2</source>
        <extracomment>%1 is the file's path, %2 the reason.</extracomment>
        <translation>Der Rekord ließ sich nicht in %1 speichern:
%2</translation>
    </message>
    <message>
        <source>Do you want to save your log?</source>
        <translation>Willst du deine Chronik speichern?</translation>
    </message>
    <message>
        <source>
My quest ends here, as well as my li__________</source>
        <translation>
Hier endet meine Heldenfahrt und mit ihr mein Le__________</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Game Over</translation>
    </message>
    <message>
        <source>Do you want your log to be found?</source>
        <translation>Soll man deine Chronik eines Tages finden?</translation>
    </message>
    <message>
        <source>End Game</source>
        <translation>Spielende</translation>
    </message>
    <message>
        <source>The log could not be saved in %1:
%2</source>
        <extracomment>%1 is the file's path, %2 the reason.</extracomment>
        <translation>Die Chronik ließ sich nicht in %1 speichern:
%2</translation>
    </message>
    <message>
        <source>NORTH</source>
        <translation>NORDEN</translation>
    </message>
    <message>
        <source>EAST</source>
        <translation>OSTEN</translation>
    </message>
    <message>
        <source>SOUTH</source>
        <translation>SÜDEN</translation>
    </message>
    <message>
        <source>WEST</source>
        <translation>WESTEN</translation>
    </message>
    <message>
        <source>Tower room</source>
        <translation>Turmzimmer</translation>
    </message>
    <message>
        <source>Do you want to exit Dungeon?</source>
        <translation>Willst du das Verlies verlassen?</translation>
    </message>
    <message>
        <source>Tower</source>
        <translation>Turm</translation>
    </message>
    <message>
        <source>Treasure Chamber!</source>
        <translation>Schatzkammer!</translation>
    </message>
    <message>
        <source>The sun is setting...</source>
        <translation>Die Sonne ging unter...</translation>
    </message>
    <message>
        <source>Night falls...
So do you.</source>
        <translation>Die Nacht bricht herein...
Und du brichst zusammen.</translation>
    </message>
    <message>
        <source>Empty.</source>
        <translation>Leer.</translation>
    </message>
    <message>
        <source>Ability  %1</source>
        <extracomment>The main window's label; %1 is the value.</extracomment>
        <translation>Geschick  %1</translation>
    </message>
    <message>
        <source>Toughness  %1</source>
        <extracomment>The main window's label; %1 is the value.</extracomment>
        <translation>Zähigkeit  %1</translation>
    </message>
    <message>
        <source>Luck  %1</source>
        <extracomment>The main window's label; %1 is the value.</extracomment>
        <translation>Glück  %1</translation>
    </message>
    <message>
        <source>MY QUEST</source>
        <translation>MEINE HELDENFAHRT</translation>
    </message>
    <message>
        <source>by</source>
        <extracomment>The log's header: "MY QUEST", then "by", then the adventurer's name on a line of its own.</extracomment>
        <translation>von</translation>
    </message>
    <message>
        <source>%1, female, %2 years of age</source>
        <extracomment>The log's header; %1 is the adventurer's name, %2 the age (empty for 0).</extracomment>
        <translation>%1, weiblich, %2 Jahre alt</translation>
    </message>
    <message>
        <source>%1, male, %2 years of age</source>
        <extracomment>The log's header; %1 is the adventurer's name, %2 the age (empty for 0).</extracomment>
        <translation>%1, männlich, %2 Jahre alt</translation>
    </message>
    <message>
        <source>Ability %1 Toughness %2 Luck %3 Life %4</source>
        <extracomment>The log's header; the attributes' values (empty for 0).</extracomment>
        <translation>Geschick %1 Zähigkeit %2 Glück %3 Leben %4</translation>
    </message>
    <message>
        <source>I was attacked by a swarm of vampire bats!</source>
        <translation>Ein Schwarm Vampirfledermäuse fiel über mich her!</translation>
    </message>
    <message>
        <source>You are attacked by a swarm of vampire bats!</source>
        <translation>Ein Schwarm Vampirfledermäuse fällt über dich her!</translation>
    </message>
    <message>
        <source>The room was full of snakes!</source>
        <translation>Der Raum wimmelte von Schlangen!</translation>
    </message>
    <message>
        <source>The room is full of snakes!</source>
        <translation>Der Raum wimmelt von Schlangen!</translation>
    </message>
    <message>
        <source>I was attacked by a Mutant Centipede!</source>
        <translation>Ein mutierter Tausendfüßler fiel mich an!</translation>
    </message>
    <message>
        <source>You are attacked by a Mutant Centipede!</source>
        <translation>Ein mutierter Tausendfüßler fällt dich an!</translation>
    </message>
    <message>
        <source>I encountered another wandering adventurer.</source>
        <comment>the adventurer is a man, the stranger a woman</comment>
        <translation>Ich begegnete einer anderen umherziehenden Abenteurerin.</translation>
    </message>
    <message>
        <source>I encountered another wandering adventurer.</source>
        <comment>the adventurer is a woman, the stranger a man</comment>
        <translation>Ich begegnete einem anderen umherziehenden Abenteurer.</translation>
    </message>
    <message>
        <source>You encounter another wandering adventurer.</source>
        <comment>the adventurer is a man, the stranger a woman</comment>
        <translation>Du begegnest einer anderen umherziehenden Abenteurerin.</translation>
    </message>
    <message>
        <source>You encounter another wandering adventurer.</source>
        <comment>the adventurer is a woman, the stranger a man</comment>
        <translation>Du begegnest einem anderen umherziehenden Abenteurer.</translation>
    </message>
    <message numerus="yes">
        <source>You loose %n LP.</source>
        <translation>
            <numerusform>Du verlierst %n LP.</numerusform>
            <numerusform>Du verlierst %n LP.</numerusform>
        </translation>
    </message>
    <message>
        <source>You are not harmed.</source>
        <translation>Du bleibst unverletzt.</translation>
    </message>
    <message>
        <source>I was attacked by a Giant Spider!</source>
        <translation>Eine Riesenspinne fiel mich an!</translation>
    </message>
    <message>
        <source>I was sneak attacked by %1!</source>
        <extracomment>%1 is the monster, indefinite, as the subject ("an Orc").</extracomment>
        <translation>Aus dem Hinterhalt fiel mich %1 an!</translation>
    </message>
    <message>
        <source>I was confronted by %1!</source>
        <extracomment>%1 is the monster, indefinite, as the subject ("an Orc").</extracomment>
        <translation>Mir stellte sich %1 in den Weg!</translation>
    </message>
    <message>
        <source>%1 sneak attack</source>
        <extracomment>The encounter's title after a sneak attack; %1 is the monster's name as a title.</extracomment>
        <translation>%1 – Hinterhalt</translation>
    </message>
    <message>
        <source>%1! Do you want to use the Blinding spell?</source>
        <extracomment>%1 is the monster's name as a title, or the sneak attack's title.</extracomment>
        <translation>%1! Willst du den Blendzauber wirken?</translation>
    </message>
    <message>
        <source>%1!</source>
        <extracomment>An alarm; %1 is the trap's name in capitals ("TRAPDOOR!").</extracomment>
        <translation>%1!</translation>
    </message>
    <message>
        <source>Using the Blinding spell, I defeated the %1.</source>
        <extracomment>%1 is the monster, definite, as the object.</extracomment>
        <translation>Mit dem Blendzauber bezwang ich %1.</translation>
    </message>
    <message>
        <source>It slashed me!</source>
        <translation>Ein Hieb sauste heran!</translation>
    </message>
    <message>
        <source>You are sneak attacked by %1! It slashes you!</source>
        <extracomment>%1 is the monster, indefinite, as the subject ("an Orc").</extracomment>
        <translation>Aus dem Hinterhalt fällt dich %1 an! Ein Hieb saust heran!</translation>
    </message>
    <message>
        <source>You are attacked by a Giant Spider!</source>
        <translation>Eine Riesenspinne fällt dich an!</translation>
    </message>
    <message>
        <source>You are confronted by %1!</source>
        <extracomment>%1 is the monster, indefinite, as the subject ("an Orc").</extracomment>
        <translation>Dir stellt sich %1 in den Weg!</translation>
    </message>
    <message>
        <source>I found %1.</source>
        <extracomment>%1 is the crypt, indefinite, as the object ("a Chest").</extracomment>
        <translation>Ich fand %1.</translation>
    </message>
    <message>
        <source>You find %1.</source>
        <extracomment>%1 is the crypt, indefinite, as the object ("a Chest").</extracomment>
        <translation>Du findest %1.</translation>
    </message>
    <message>
        <source>I found the corps of a dead adventurer.</source>
        <translation>Ich fand die Leiche eines Abenteurers.</translation>
    </message>
    <message>
        <source>You find the corps of a dead adventurer.</source>
        <translation>Du findest die Leiche eines Abenteurers.</translation>
    </message>
    <message>
        <source>I found treasure worth %1 GP.</source>
        <extracomment>%1 is the gold, in plain digits (10 to 250).</extracomment>
        <translation>Ich fand Schätze im Wert von %1 GM.</translation>
    </message>
    <message>
        <source>I came across a vial containing a mysterious potion... But since I already had one, I left it there.</source>
        <translation>Ich stieß auf ein Fläschchen mit einem geheimnisvollen Trank... Da ich aber schon einen hatte, ließ ich es liegen.</translation>
    </message>
    <message>
        <source>I came across a vial containing a mysterious potion...</source>
        <translation>Ich stieß auf ein Fläschchen mit einem geheimnisvollen Trank...</translation>
    </message>
    <message numerus="yes">
        <source>I healed %n LP.</source>
        <translation>
            <numerusform>Ich gewann %n LP zurück.</numerusform>
            <numerusform>Ich gewann %n LP zurück.</numerusform>
        </translation>
    </message>
    <message>
        <source>Torch goes out</source>
        <translation>Die Fackel erlischt</translation>
    </message>
    <message>
        <source>You try to relight the torch.</source>
        <translation>Du versuchst, die Fackel wieder anzuzünden.</translation>
    </message>
    <message>
        <source>Your torch goes out!</source>
        <translation>Deine Fackel erlischt!</translation>
    </message>
    <message>
        <source>My torch went out.</source>
        <translation>Meine Fackel erlosch.</translation>
    </message>
    <message>
        <source>I managed to relight the torch.</source>
        <translation>Ich konnte die Fackel wieder anzünden.</translation>
    </message>
    <message>
        <source>I failed to relight the torch, loosing precious time!</source>
        <translation>Die Fackel wollte nicht brennen, und ich verlor kostbare Zeit!</translation>
    </message>
    <message>
        <source>I wonder if this "Return-Before-Sunset" rule, applies to the non-married as well...</source>
        <translation>Ob diese „Vor-Sonnenuntergang-daheim“-Regel wohl auch für Unverheiratete gilt...</translation>
    </message>
    <message>
        <source>I felt the urge to relieve my bladder.</source>
        <translation>Ich verspürte den Drang, meine Blase zu erleichtern.</translation>
    </message>
    <message>
        <source>I most certainly need a bath.</source>
        <translation>Ich brauche ganz dringend ein Bad.</translation>
    </message>
    <message>
        <source>Ulof Quickhand was arrested by the town militia. They beat him for D12-luck+drunkness-armour damage. He stayed D6-toughness months in hospital. Finally, the judge sentenced him to D12-lawyer-bribe years hard labour.</source>
        <translation>Ulof Flinkhand wurde von der Stadtwache verhaftet. Die Wachleute prügelten ihm W12-Glück+Trunkenheit-Rüstung Lebenspunkte aus dem Leib. Er lag W6-Zähigkeit Monate im Hospital. Schließlich verurteilte ihn der Richter zu W12-Anwalt-Bestechung Jahren Zwangsarbeit.</translation>
    </message>
    <message>
        <source>No saves!.. Someone should report this to the Guild of Thieves!</source>
        <translation>Kein Speichern! Das sollte mal jemand der Diebesgilde melden!</translation>
    </message>
    <message>
        <source>It's so quite... I could only hear my footsteps... That is if the game supported sound...</source>
        <translation>So still hier... Ich hörte nur meine eigenen Schritte... Na ja, wenn das Spiel denn Ton hätte...</translation>
    </message>
    <message>
        <source>I am so hungry I could eat a Mutant Centipede.</source>
        <translation>Ich habe solchen Hunger, ich könnte einen mutierten Tausendfüßler verspeisen.</translation>
    </message>
    <message>
        <source>Three blond female orcs are standing by the river side...</source>
        <translation>Drei blonde Orkinnen stehen am Flussufer...</translation>
    </message>
    <message>
        <source>Three blond orcs are standing by the river side...</source>
        <translation>Drei blonde Orks stehen am Flussufer...</translation>
    </message>
    <message numerus="yes">
        <source>I lost %n LP.</source>
        <translation>
            <numerusform>Ich verlor %n LP.</numerusform>
            <numerusform>Ich verlor %n LP.</numerusform>
        </translation>
    </message>
    <message>
        <source>I was not harmed.</source>
        <translation>Ich blieb unverletzt.</translation>
    </message>
    <message>
        <source>You die...</source>
        <translation>Du stirbst...</translation>
    </message>
    <message>
        <source>I searched the room.</source>
        <translation>Ich durchsuchte den Raum.</translation>
    </message>
    <message>
        <source>Nothing!</source>
        <translation>Nichts!</translation>
    </message>
    <message>
        <source>You have %1/%2 LP.
Are you sure you want to drink the potion?</source>
        <extracomment>%1 is the life points left, %2 the most there can be.</extracomment>
        <translation>Du hast %1/%2 LP.
Willst du den Trank wirklich trinken?</translation>
    </message>
    <message>
        <source>Potion</source>
        <translation>Trank</translation>
    </message>
    <message>
        <source>I tried the potion.</source>
        <translation>Ich kostete den Trank.</translation>
    </message>
    <message>
        <source>Weak poison!</source>
        <translation>Schwaches Gift!</translation>
    </message>
    <message>
        <source>Strong poison!</source>
        <translation>Starkes Gift!</translation>
    </message>
    <message>
        <source>Deadly poison!</source>
        <translation>Tödliches Gift!</translation>
    </message>
    <message>
        <source>Bliahh!</source>
        <translation>Bäh!</translation>
    </message>
    <message>
        <source>You have %1/%2 LP.
Are you sure you want to use the Healing spell?</source>
        <extracomment>%1 is the life points left, %2 the most there can be.</extracomment>
        <translation>Du hast %1/%2 LP.
Willst du den Heilzauber wirklich wirken?</translation>
    </message>
    <message>
        <source>I used the Healing spell.</source>
        <translation>Ich wirkte den Heilzauber.</translation>
    </message>
    <message>
        <source>You cannot use the Opening spell in a Tower room.</source>
        <translation>Im Turmzimmer kannst du den Öffnungszauber nicht wirken.</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to use the Opening spell? You have %n  left.</source>
        <extracomment>%n is how many times the spell can still be cast (2 or 1).</extracomment>
        <translation>
            <numerusform>Willst du den Öffnungszauber wirklich wirken? Er reicht noch für %n Anwendung.</numerusform>
            <numerusform>Willst du den Öffnungszauber wirklich wirken? Er reicht noch für %n Anwendungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>I used the Opening spell.</source>
        <translation>Ich wirkte den Öffnungszauber.</translation>
    </message>
    <message>
        <source>THE ROOM WAS TRAPPED!</source>
        <translation>IN DIESEM RAUM LAUERTE EINE FALLE!</translation>
    </message>
    <message>
        <source>Using the Warning Spell, I avoided the trap.</source>
        <translation>Dank des Warnzaubers entging ich der Falle.</translation>
    </message>
    <message>
        <source>I managed to avoid the trap.</source>
        <translation>Ich konnte der Falle ausweichen.</translation>
    </message>
    <message>
        <source>You are killed in the Cave-In.</source>
        <translation>Der Einsturz begräbt dich unter sich.</translation>
    </message>
    <message>
        <source>I lost precious time.</source>
        <translation>Ich verlor kostbare Zeit.</translation>
    </message>
    <message>
        <source>The opening swallowed me!</source>
        <translation>Der Boden tat sich auf und verschluckte mich!</translation>
    </message>
    <message>
        <source>You try to climb up...</source>
        <translation>Du versuchst hinaufzuklettern...</translation>
    </message>
    <message>
        <source>I managed to climb up using my rope.</source>
        <translation>Mit meinem Seil kam ich wieder hinauf.</translation>
    </message>
    <message>
        <source>I managed to climb up.</source>
        <translation>Ich kam wieder hinauf.</translation>
    </message>
    <message>
        <source>I failed to climb up, loosing precious time!</source>
        <translation>Ich kam nicht hinauf und verlor kostbare Zeit!</translation>
    </message>
    <message>
        <source>The Dragon was sleeping... I plundered treasure worth %1 GP.</source>
        <extracomment>%1 is the gold, grouped by thousands as the locale does.</extracomment>
        <translation>Der Drache schlief... Ich erbeutete Schätze im Wert von %1 GM.</translation>
    </message>
    <message>
        <source>The Dragon woke up! I dropped all my gold.</source>
        <translation>Der Drache erwachte! Ich ließ all mein Gold fallen.</translation>
    </message>
</context>
<context>
    <name>qlm::AdventureBook</name>
    <message>
        <source>Out through a tower</source>
        <translation>Durch einen Turm entkommen</translation>
    </message>
    <message>
        <source>%1 trap</source>
        <extracomment>What killed an adventurer: %1 is a sarcophagus or a chest, the name alone.</extracomment>
        <translation>%1-Falle</translation>
    </message>
    <message>
        <source>Dragon</source>
        <extracomment>What killed an adventurer, the name alone.</extracomment>
        <translation>Drache</translation>
    </message>
    <message>
        <source>Night</source>
        <extracomment>What ended an adventure outside a tower at sunset, the word alone.</extracomment>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Left unfinished</source>
        <extracomment>An adventure whose window was closed before its end.</extracomment>
        <translation>Unvollendet verlassen</translation>
    </message>
    <message>
        <source>Unknown</source>
        <extracomment>What killed an adventurer, when the game does not know.</extracomment>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Killed: %1</source>
        <extracomment>How an adventure ended: %1 is what killed the adventurer, the name alone ("Orc", "Cave-In", "Potion").</extracomment>
        <translation>Getötet: %1</translation>
    </message>
    <message>
        <source>Overtaken by the night</source>
        <translation>Von der Nacht überrascht</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the file is not text</source>
        <translation>die Datei enthält keinen Text</translation>
    </message>
    <message>
        <source>the file is not a record of adventures</source>
        <translation>die Datei ist keine Chronik von Abenteuern</translation>
    </message>
    <message>
        <source>the file is of version %1, which this version of the game cannot read</source>
        <extracomment>%1 is the version the file names.</extracomment>
        <translation>die Datei hat die Version %1, die diese Version des Spiels nicht lesen kann</translation>
    </message>
    <message>
        <source>line %1 cannot be read</source>
        <extracomment>%1 is the number of the line, counted from 1.</extracomment>
        <translation>Zeile %1 ist unlesbar</translation>
    </message>
    <message>
        <source>the file is too large to be a record of adventures</source>
        <translation>die Datei ist zu groß für eine Chronik von Abenteuern</translation>
    </message>
    <message>
        <source>The record of your adventures, %1, cannot be opened:
%2</source>
        <extracomment>%1 is the file's path, %2 the reason.</extracomment>
        <translation>Die Chronik deiner Abenteuer, %1, lässt sich nicht öffnen:
%2</translation>
    </message>
    <message>
        <source>The record of your adventures, %1, cannot be read: %2.
It will be kept under another name when the next adventure ends.</source>
        <extracomment>%1 is the file's path, %2 the reason.</extracomment>
        <translation>Die Chronik deiner Abenteuer, %1, ist unlesbar: %2.
Sie wird unter einem anderen Namen aufbewahrt, sobald das nächste Abenteuer endet.</translation>
    </message>
    <message>
        <source>This adventure could not be recorded in %1:
%2</source>
        <extracomment>%1 is the file's path, %2 the reason.</extracomment>
        <translation>Dieses Abenteuer ließ sich nicht in %1 festhalten:
%2</translation>
    </message>
    <message>
        <source>the record there cannot be read (%1) nor set aside</source>
        <extracomment>%1 is the reason the file cannot be read.</extracomment>
        <translation>die Chronik dort ist unlesbar (%1) und lässt sich nicht beiseitelegen</translation>
    </message>
    <message>
        <source>The record of your adventures, %1, could not be read: %2.
It was kept as %3, and a new record was begun.</source>
        <extracomment>%1 is the file's path, %2 the reason it cannot be read, %3 the path it was kept under.</extracomment>
        <translation>Die Chronik deiner Abenteuer, %1, war unlesbar: %2.
Sie wurde als %3 aufbewahrt, und eine neue Chronik wurde begonnen.</translation>
    </message>
</context>
<context>
    <name>qlm::Adventurer</name>
    <message>
        <source>Blinding</source>
        <translation>Blenden</translation>
    </message>
    <message>
        <source>Blinding spell</source>
        <translation>Blendzauber</translation>
    </message>
    <message>
        <source>Blinding Spell</source>
        <translation>Blendzauber</translation>
    </message>
    <message>
        <source>Use once. Defeat one enemy without combat.</source>
        <translation>Einmal nutzbar. Besiegt einen Gegner ohne Kampf.</translation>
    </message>
    <message>
        <source>Healing</source>
        <translation>Heilen</translation>
    </message>
    <message>
        <source>Healing spell</source>
        <translation>Heilzauber</translation>
    </message>
    <message>
        <source>Healing Spell</source>
        <translation>Heilzauber</translation>
    </message>
    <message>
        <source>Use once. Heal 6 life points. You may never exceed your initial life points.</source>
        <translation>Einmal nutzbar. Heilt 6 Lebenspunkte, doch nie über den Anfangswert hinaus.</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Opening spell</source>
        <translation>Öffnungszauber</translation>
    </message>
    <message>
        <source>Opening Spell</source>
        <translation>Öffnungszauber</translation>
    </message>
    <message>
        <source>Use twice. Reveal a secret exit, leading to any adjacent room.</source>
        <translation>Zweimal nutzbar. Enthüllt einen Geheimausgang in einen beliebigen Nachbarraum.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnen</translation>
    </message>
    <message>
        <source>Warning spell</source>
        <translation>Warnzauber</translation>
    </message>
    <message>
        <source>Warning Spell</source>
        <translation>Warnzauber</translation>
    </message>
    <message>
        <source>Allways active. Avoid all room traps. Doesn't work when searching items within a room.</source>
        <translation>Immer aktiv. Schützt vor allen Raumfallen, aber nicht, wenn du etwas im Raum durchsuchst.</translation>
    </message>
    <message>
        <source>M</source>
        <extracomment>The setup dialog's option for a male adventurer: one letter.</extracomment>
        <translation>M</translation>
    </message>
    <message>
        <source>F</source>
        <extracomment>The setup dialog's option for a female adventurer: one letter.</extracomment>
        <translation>W</translation>
    </message>
</context>
<context>
    <name>qlm::Announcer</name>
    <message>
        <source>What happens</source>
        <translation>Was geschieht</translation>
    </message>
    <message>
        <source>Nothing said yet.</source>
        <extracomment>Spoken on the repeat key before anything was said in the window.</extracomment>
        <translation>Noch nichts gesagt.</translation>
    </message>
</context>
<context>
    <name>qlm::Creature</name>
    <message>
        <source>Female Orc</source>
        <comment>the name alone, as a title</comment>
        <translation>Orkin</translation>
    </message>
    <message>
        <source>Female Orc</source>
        <comment>definite, subject, at the start of a sentence</comment>
        <translation>Die Orkin</translation>
    </message>
    <message>
        <source>Female Orc</source>
        <comment>definite, subject</comment>
        <translation>die Orkin</translation>
    </message>
    <message>
        <source>Female Orc</source>
        <comment>definite, object</comment>
        <translation>die Orkin</translation>
    </message>
    <message>
        <source>a Female Orc</source>
        <comment>indefinite, subject</comment>
        <translation>eine Orkin</translation>
    </message>
    <message>
        <source>Orc</source>
        <comment>the name alone, as a title</comment>
        <translation>Ork</translation>
    </message>
    <message>
        <source>Orc</source>
        <comment>definite, subject, at the start of a sentence</comment>
        <translation>Der Ork</translation>
    </message>
    <message>
        <source>Orc</source>
        <comment>definite, subject</comment>
        <translation>der Ork</translation>
    </message>
    <message>
        <source>Orc</source>
        <comment>definite, object</comment>
        <translation>den Ork</translation>
    </message>
    <message>
        <source>an Orc</source>
        <comment>indefinite, subject</comment>
        <translation>ein Ork</translation>
    </message>
    <message>
        <source>Undead Warrior</source>
        <comment>the name alone, as a title</comment>
        <translation>Untoter Krieger</translation>
    </message>
    <message>
        <source>Undead Warrior</source>
        <comment>definite, subject, at the start of a sentence</comment>
        <translation>Der untote Krieger</translation>
    </message>
    <message>
        <source>Undead Warrior</source>
        <comment>definite, subject</comment>
        <translation>der untote Krieger</translation>
    </message>
    <message>
        <source>Undead Warrior</source>
        <comment>definite, object</comment>
        <translation>den untoten Krieger</translation>
    </message>
    <message>
        <source>an Undead Warrior</source>
        <comment>indefinite, subject</comment>
        <translation>ein untoter Krieger</translation>
    </message>
    <message>
        <source>Cave Troll</source>
        <comment>the name alone, as a title</comment>
        <translation>Höhlentroll</translation>
    </message>
    <message>
        <source>Cave Troll</source>
        <comment>definite, subject, at the start of a sentence</comment>
        <translation>Der Höhlentroll</translation>
    </message>
    <message>
        <source>Cave Troll</source>
        <comment>definite, subject</comment>
        <translation>der Höhlentroll</translation>
    </message>
    <message>
        <source>Cave Troll</source>
        <comment>definite, object</comment>
        <translation>den Höhlentroll</translation>
    </message>
    <message>
        <source>a Cave Troll</source>
        <comment>indefinite, subject</comment>
        <translation>ein Höhlentroll</translation>
    </message>
    <message>
        <source>Cursed Champion</source>
        <comment>the name alone, as a title</comment>
        <translation>Verfluchter Recke</translation>
    </message>
    <message>
        <source>Cursed Champion</source>
        <comment>definite, subject, at the start of a sentence</comment>
        <translation>Der verfluchte Recke</translation>
    </message>
    <message>
        <source>Cursed Champion</source>
        <comment>definite, subject</comment>
        <translation>der verfluchte Recke</translation>
    </message>
    <message>
        <source>Cursed Champion</source>
        <comment>definite, object</comment>
        <translation>den verfluchten Recken</translation>
    </message>
    <message>
        <source>a Cursed Champion</source>
        <comment>indefinite, subject</comment>
        <translation>ein verfluchter Recke</translation>
    </message>
    <message>
        <source>Giant Spider</source>
        <comment>the name alone, as a title</comment>
        <translation>Riesenspinne</translation>
    </message>
    <message>
        <source>Giant Spider</source>
        <comment>definite, subject, at the start of a sentence</comment>
        <translation>Die Riesenspinne</translation>
    </message>
    <message>
        <source>Giant Spider</source>
        <comment>definite, subject</comment>
        <translation>die Riesenspinne</translation>
    </message>
    <message>
        <source>Giant Spider</source>
        <comment>definite, object</comment>
        <translation>die Riesenspinne</translation>
    </message>
    <message>
        <source>a Giant Spider</source>
        <comment>indefinite, subject</comment>
        <translation>eine Riesenspinne</translation>
    </message>
    <message>
        <source>Vampire Bats</source>
        <comment>the name alone, as a title</comment>
        <translation>Vampirfledermäuse</translation>
    </message>
    <message>
        <source>Snakes</source>
        <comment>the name alone, as a title</comment>
        <translation>Schlangen</translation>
    </message>
    <message>
        <source>Mutant Centipede</source>
        <comment>the name alone, as a title</comment>
        <translation>Mutierter Tausendfüßler</translation>
    </message>
    <message>
        <source>Encounter</source>
        <comment>the name alone, as a title</comment>
        <translation>Begegnung</translation>
    </message>
    <message>
        <source>Sarcophage</source>
        <comment>the name alone, as a title</comment>
        <translation>Sarkophag</translation>
    </message>
    <message>
        <source>a Sarcophage</source>
        <comment>indefinite, object</comment>
        <translation>einen Sarkophag</translation>
    </message>
    <message>
        <source>Chest</source>
        <comment>the name alone, as a title</comment>
        <translation>Truhe</translation>
    </message>
    <message>
        <source>a Chest</source>
        <comment>indefinite, object</comment>
        <translation>eine Truhe</translation>
    </message>
    <message>
        <source>Corps</source>
        <comment>the name alone, as a title</comment>
        <translation>Leiche</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <comment>the name alone, as a title</comment>
        <translation>Skelett</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <comment>definite, subject, at the start of a sentence</comment>
        <translation>Das Skelett</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <comment>definite, subject</comment>
        <translation>das Skelett</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <comment>definite, object</comment>
        <translation>das Skelett</translation>
    </message>
    <message>
        <source>a Skeleton</source>
        <comment>indefinite, subject</comment>
        <translation>ein Skelett</translation>
    </message>
</context>
<context>
    <name>qlm::Dialog</name>
    <message>
        <source>Quillmere - Setup</source>
        <translation>Quillmere – Vorbereitung</translation>
    </message>
    <message>
        <source>Ability</source>
        <translation>Geschick</translation>
    </message>
    <message>
        <source>Toughness</source>
        <translation>Zähigkeit</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Glück</translation>
    </message>
    <message>
        <source>Max Life Points</source>
        <translation>Max. LP</translation>
    </message>
    <message>
        <source>Reroll</source>
        <translation>Neu würfeln</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Yes!</source>
        <translation>Ja!</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>Credit Card No</source>
        <translation>Kreditkarte</translation>
    </message>
    <message>
        <source>Just kiddin'</source>
        <translation>War nur Spaß!</translation>
    </message>
    <message>
        <source>Spell</source>
        <translation>Zauber</translation>
    </message>
    <message>
        <source>Entry Tower</source>
        <translation>Startturm</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>View Logs</source>
        <translation>Chroniken lesen</translation>
    </message>
    <message>
        <source>Enter Dungeon!</source>
        <translation>Ins Verlies!</translation>
    </message>
    <message>
        <source>Another time...</source>
        <translation>Ein andermal...</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A value's name for a screen reader: %1 is the caption beside it, %2 the value ("Ability 7").</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The spell list for a screen reader: %1 is the spell chosen, %2 what it does.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Keys in the setup dialog</source>
        <translation>Tasten im Vorbereitungsfenster</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>presses the button that has the focus, otherwise "Enter Dungeon!"</source>
        <translation>drückt die Schaltfläche mit dem Fokus, sonst „Ins Verlies!“</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>presses the button or chooses the option that has the focus</source>
        <translation>drückt die Schaltfläche oder wählt die Option mit dem Fokus</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>choose among the towers and the sexes, and in the spell list</source>
        <translation>wählen unter den Türmen und Geschlechtern und in der Zauberliste</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>"Another time...": the game ends</source>
        <translation>„Ein andermal...“: das Spiel endet</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Strg+H</translation>
    </message>
    <message>
        <source>the hall of fame: the ten best adventures and the statistics</source>
        <translation>die Ruhmeshalle: die zehn besten Abenteuer und die Statistik</translation>
    </message>
</context>
<context>
    <name>qlm::Encounter</name>
    <message>
        <source>You kill the Giant Spider!</source>
        <translation>Du tötest die Riesenspinne!</translation>
    </message>
    <message>
        <source>I killed the Giant Spider!</source>
        <translation>Ich tötete die Riesenspinne!</translation>
    </message>
    <message>
        <source>The Giant Spider is unharmed. You loose precious time.</source>
        <translation>Die Riesenspinne bleibt unversehrt. Du verlierst kostbare Zeit.</translation>
    </message>
    <message>
        <source>I lost precious time.</source>
        <translation>Ich verlor kostbare Zeit.</translation>
    </message>
    <message>
        <source>You loose 1 life point.</source>
        <translation>Du verlierst 1 Lebenspunkt.</translation>
    </message>
    <message>
        <source>I attacked the %1.</source>
        <extracomment>%1 is the monster, definite, as the object.</extracomment>
        <translation>Ich griff %1 an.</translation>
    </message>
    <message>
        <source>The %1 attacks back.</source>
        <extracomment>%1 is the monster, definite, as the subject at the start of a sentence.</extracomment>
        <translation>%1 schlägt zurück.</translation>
    </message>
    <message>
        <source>The %1 attacked back.</source>
        <extracomment>%1 is the monster, definite, as the subject at the start of a sentence.</extracomment>
        <translation>%1 schlug zurück.</translation>
    </message>
    <message>
        <source>I waited...</source>
        <translation>Ich wartete ab...</translation>
    </message>
    <message>
        <source>The %1 attacks you.</source>
        <extracomment>%1 is the monster, definite, as the subject at the start of a sentence.</extracomment>
        <translation>%1 greift dich an.</translation>
    </message>
    <message>
        <source>The %1 attacked me.</source>
        <extracomment>%1 is the monster, definite, as the subject at the start of a sentence.</extracomment>
        <translation>%1 griff mich an.</translation>
    </message>
    <message>
        <source>The %1 flees.</source>
        <extracomment>%1 is the monster, definite, as the subject at the start of a sentence.</extracomment>
        <translation>%1 flieht.</translation>
    </message>
    <message>
        <source>The %1 fled.</source>
        <extracomment>%1 is the monster, definite, as the subject at the start of a sentence.</extracomment>
        <translation>%1 floh.</translation>
    </message>
    <message>
        <source>Deuce.</source>
        <extracomment>Neither side hits (the tennis word).</extracomment>
        <translation>Einstand.</translation>
    </message>
    <message numerus="yes">
        <source>%1 looses %n LP.</source>
        <extracomment>%1 is the monster, definite, as the subject at the start of a sentence (English writes no article).</extracomment>
        <translation>
            <numerusform>%1 verliert %n LP.</numerusform>
            <numerusform>%1 verliert %n LP.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You loose %n LP.</source>
        <translation>
            <numerusform>Du verlierst %n LP.</numerusform>
            <numerusform>Du verlierst %n LP.</numerusform>
        </translation>
    </message>
    <message>
        <source>You defeat the %1.</source>
        <extracomment>%1 is the monster, definite, as the object.</extracomment>
        <translation>Du bezwingst %1.</translation>
    </message>
    <message>
        <source>I defeated the %1.</source>
        <extracomment>%1 is the monster, definite, as the object.</extracomment>
        <translation>Ich bezwang %1.</translation>
    </message>
    <message>
        <source>I tried to escape.</source>
        <translation>Ich versuchte zu fliehen.</translation>
    </message>
    <message numerus="yes">
        <source>As you try to escape, the %1 slashes you for %n lifepoints.</source>
        <extracomment>%1 is the monster, definite, as the subject; %n the life points lost.</extracomment>
        <translation>
            <numerusform>Auf der Flucht erwischt dich %1: Du verlierst %n Lebenspunkt.</numerusform>
            <numerusform>Auf der Flucht erwischt dich %1: Du verlierst %n Lebenspunkte.</numerusform>
        </translation>
    </message>
    <message>
        <source>You manage to escape.</source>
        <translation>Dir gelingt die Flucht.</translation>
    </message>
    <message>
        <source>I managed to escape.</source>
        <translation>Mir gelang die Flucht.</translation>
    </message>
    <message>
        <source>You failed to escape. You 'll have to fight!</source>
        <translation>Die Flucht misslingt. Du musst kämpfen!</translation>
    </message>
    <message>
        <source>I failed to escape.</source>
        <translation>Meine Flucht misslang.</translation>
    </message>
    <message>
        <source>Empty!</source>
        <translation>Leer!</translation>
    </message>
    <message>
        <source>Trapped</source>
        <translation>Eine Falle</translation>
    </message>
    <message>
        <source>Trap</source>
        <translation>Falle</translation>
    </message>
    <message>
        <source>You come across a vial containing a mysterious potion...</source>
        <translation>Du stößt auf ein Fläschchen mit einem geheimnisvollen Trank...</translation>
    </message>
    <message>
        <source>You find treasure worth %1 GP inside.</source>
        <extracomment>%1 is the gold, in plain digits.</extracomment>
        <translation>Darin findest du Schätze im Wert von %1 GM.</translation>
    </message>
    <message>
        <source>I found a drawing inside.</source>
        <translation>Darin fand ich eine Zeichnung.</translation>
    </message>
    <message>
        <source>A drawing... This must be Smauk! The fierce, tobacco-breathing Dragon!</source>
        <translation>Eine Zeichnung... Das muss Smauk sein! Der grimmige, tabakschnaubende Drache!</translation>
    </message>
    <message>
        <source>A drawing... The Dragon and Mrs. Dragon, I presume.</source>
        <translation>Eine Zeichnung... Der Drache und Frau Drache, nehme ich an.</translation>
    </message>
    <message>
        <source>There is a skeleton inside!</source>
        <translation>Darin liegt ein Skelett!</translation>
    </message>
    <message>
        <source>There was a skeleton inside.</source>
        <translation>Darin lag ein Skelett.</translation>
    </message>
    <message>
        <source>The skeleton springs to life!</source>
        <translation>Das Skelett erwacht zum Leben!</translation>
    </message>
    <message>
        <source>The skeleton sprang to life!</source>
        <translation>Das Skelett erwachte zum Leben!</translation>
    </message>
    <message>
        <source>Nothing!</source>
        <translation>Nichts!</translation>
    </message>
    <message>
        <source>Scorpion</source>
        <translation>Skorpion</translation>
    </message>
    <message>
        <source>You find treasure worth %1 GP.</source>
        <extracomment>%1 is the gold, in plain digits.</extracomment>
        <translation>Du findest Schätze im Wert von %1 GM.</translation>
    </message>
    <message>
        <source>You find a rope.</source>
        <translation>Du findest ein Seil.</translation>
    </message>
    <message>
        <source>I found a piece of rope. But since I already had one, I left it there.</source>
        <translation>Ich fand ein Stück Seil. Da ich aber schon eines hatte, ließ ich es liegen.</translation>
    </message>
    <message>
        <source>I found a piece of rope.</source>
        <translation>Ich fand ein Stück Seil.</translation>
    </message>
    <message>
        <source>%1! It almost got you!</source>
        <extracomment>%1 is what struck: "Trapped", "Trap" or "Scorpion".</extracomment>
        <translation>%1! Beinahe hätte es dich erwischt!</translation>
    </message>
    <message>
        <source>%1! It almost got me!</source>
        <extracomment>%1 is what struck: "Trapped", "Trap" or "Scorpion".</extracomment>
        <translation>%1! Beinahe hätte es mich erwischt!</translation>
    </message>
    <message numerus="yes">
        <source>%1! You loose %n LP.</source>
        <extracomment>%1 is what struck: "Trapped", "Trap" or "Scorpion".</extracomment>
        <translation>
            <numerusform>%1! Du verlierst %n LP.</numerusform>
            <numerusform>%1! Du verlierst %n LP.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1!</source>
        <extracomment>%1 is what struck: "Trapped", "Trap" or "Scorpion".</extracomment>
        <translation>%1!</translation>
    </message>
    <message>
        <source>After a pleasant, but time-consuming intercourse, you discover some clues of the Dragon's whereabouts.</source>
        <translation>Nach angenehmem, aber zeitraubendem Verkehr bekommst du ein paar Hinweise darauf, wo der Drache haust.</translation>
    </message>
    <message>
        <source>After a pleasant, but time-consuming intercourse, I discovered some clues of the Dragon's whereabouts.</source>
        <translation>Nach angenehmem, aber zeitraubendem Verkehr bekam ich ein paar Hinweise darauf, wo der Drache haust.</translation>
    </message>
</context>
<context>
    <name>qlm::FileDialogs</name>
    <message>
        <source>Save Log</source>
        <translation>Chronik speichern</translation>
    </message>
    <message>
        <source>Open Log</source>
        <translation>Chronik öffnen</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <extracomment>%1 is the file's name.</extracomment>
        <translation>%1 existiert bereits.
Willst du die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Print Log</source>
        <translation>Chronik drucken</translation>
    </message>
    <message>
        <source>Blood-stained manuscript</source>
        <translation>Blutbeflecktes Manuskript</translation>
    </message>
</context>
<context>
    <name>qlm::Files</name>
    <message>
        <source>Qt's JPEG image reader is not installed</source>
        <translation>Der JPEG-Bildleser von Qt ist nicht installiert</translation>
    </message>
    <message>
        <source>The program carries no %1 resource named %2.</source>
        <extracomment>%1 is the kind of resource (JPG, AVI, TXT, RTF), %2 its name.</extracomment>
        <translation>Das Programm enthält keine %1-Ressource namens %2.</translation>
    </message>
    <message>
        <source>No temporary folder could be made: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Es ließ sich kein temporärer Ordner anlegen: %1</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: %2</source>
        <extracomment>%1 is the folder's path, %2 the reason.</extracomment>
        <translation>Der Ordner %1 lässt sich nicht anlegen: %2</translation>
    </message>
    <message>
        <source>This is not an ordinary file.</source>
        <translation>Das ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The file is damaged: its groups are nested more than %1 deep.</source>
        <extracomment>%1 is a number.</extracomment>
        <translation>Die Datei ist beschädigt: Ihre Gruppen sind mehr als %1 Ebenen tief verschachtelt.</translation>
    </message>
    <message>
        <source>The file holds too many paragraphs to show (more than %L1).</source>
        <translation>Die Datei enthält zu viele Absätze (mehr als %L1).</translation>
    </message>
    <message>
        <source>The file holds too much text to show (more than %L1 characters).</source>
        <translation>Die Datei enthält zu viel Text (mehr als %L1 Zeichen).</translation>
    </message>
    <message>
        <source>The file is too large to be a log (more than %1 MiB).</source>
        <extracomment>%1 is a number of mebibytes.</extracomment>
        <translation>Die Datei ist zu groß für eine Chronik (mehr als %1 MiB).</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>This is not a rich-text (RTF) file.</source>
        <translation>Das ist keine RTF-Datei (Rich Text).</translation>
    </message>
    <message>
        <source>The file's text is in a character set this program cannot read: code page %1 (%2).</source>
        <extracomment>%1 is a code page number, %2 its name, such as x-mac-japanese.</extracomment>
        <translation>Der Text der Datei steht in einem Zeichensatz, den dieses Programm nicht lesen kann: Codepage %1 (%2).</translation>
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
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>How the adventures ended: %1. Gold of the last adventures, oldest first: %2.</source>
        <extracomment>The chart for a screen reader; %1 lists the endings ("Orc: 2, Night: 1"), %2 the gold, oldest first.</extracomment>
        <translation>Wie die Abenteuer endeten: %1. Gold der letzten Abenteuer, das älteste zuerst: %2.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>How the adventures ended</source>
        <translation>Wie die Abenteuer endeten</translation>
    </message>
    <message>
        <source>Gold of the last %1 adventures</source>
        <translation>Gold der letzten %1 Abenteuer</translation>
    </message>
    <message>
        <source>Quillmere - Hall of Fame</source>
        <translation>Quillmere – Ruhmeshalle</translation>
    </message>
    <message>
        <source>Hall of Fame and statistics</source>
        <translation>Ruhmeshalle und Statistik</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>Ruhmeshalle</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No adventure is recorded yet. Every adventure you play is kept here.</source>
        <translation>Noch ist kein Abenteuer verzeichnet. Jedes Abenteuer, das du spielst, wird hier festgehalten.</translation>
    </message>
    <message>
        <source>No adventurer has come out alive yet: the ten best are those who did.</source>
        <translation>Noch ist niemand lebend herausgekommen: Die zehn besten sind die, denen es gelang.</translation>
    </message>
    <message>
        <source>The ten best adventures</source>
        <translation>Die zehn besten Abenteuer</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Spell</source>
        <translation>Zauber</translation>
    </message>
    <message>
        <source>Tower</source>
        <translation>Turm</translation>
    </message>
    <message>
        <source>How it ended</source>
        <translation>Wie es endete</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>Play this dungeon again</source>
        <translation>Dieses Verlies noch einmal spielen</translation>
    </message>
    <message>
        <source>Adventures</source>
        <translation>Abenteuer</translation>
    </message>
    <message>
        <source>Survived</source>
        <translation>Überlebt</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Gold carried out, all told</source>
        <translation>Gold hinausgetragen, insgesamt</translation>
    </message>
    <message>
        <source>Most gold carried out</source>
        <translation>Meistes hinausgetragenes Gold</translation>
    </message>
    <message>
        <source>Treasure Chamber reached</source>
        <translation>Schatzkammer erreicht</translation>
    </message>
    <message>
        <source>Treasure Chamber plundered</source>
        <translation>Schatzkammer geplündert</translation>
    </message>
    <message>
        <source>%1 (gold %2)</source>
        <translation>%1 (Gold: %2)</translation>
    </message>
    <message>
        <source>Dragon woken</source>
        <translation>Drache geweckt</translation>
    </message>
    <message numerus="yes">
        <source>%n time(s)</source>
        <translation>
            <numerusform>%n-mal</numerusform>
            <numerusform>%n-mal</numerusform>
        </translation>
    </message>
    <message>
        <source>Deaths by cause</source>
        <translation>Tode nach Ursache</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Anteil</translation>
    </message>
    <message>
        <source>Survival by spell</source>
        <translation>Überleben nach Zauber</translation>
    </message>
    <message>
        <source>Survival by tower</source>
        <translation>Überleben nach Turm</translation>
    </message>
    <message>
        <source>The dungeon of seed %1, with the adventurer you choose next.</source>
        <extracomment>The button "Play this dungeon again" for a screen reader; %1 is the dungeon's seed.</extracomment>
        <translation>Das Verlies mit dem Startwert %1, mit dem Abenteurer, den du als Nächstes wählst.</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Pfeil hoch, Pfeil runter</translation>
    </message>
    <message>
        <source>choose an adventure in the table</source>
        <translation>wählen ein Abenteuer in der Tabelle</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>"Play this dungeon again": the setup dialog, then "Enter Dungeon!"</source>
        <translation>„Dieses Verlies noch einmal spielen“: das Vorbereitungsfenster, dann „Ins Verlies!“</translation>
    </message>
    <message>
        <source>Ctrl+Tab</source>
        <translation>Strg+Tab</translation>
    </message>
    <message>
        <source>the other page: "Hall of Fame" or "Statistics"</source>
        <translation>die andere Seite: „Ruhmeshalle“ oder „Statistik“</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>closes the window</source>
        <translation>schließt das Fenster</translation>
    </message>
    <message>
        <source>Keys in the hall of fame</source>
        <translation>Tasten in der Ruhmeshalle</translation>
    </message>
</context>
<context>
    <name>qlm::Help</name>
    <message>
        <source>this help</source>
        <translation>diese Hilfe</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <extracomment>In the help's list of keys.</extracomment>
        <translation>Tab, Umschalt+Tab</translation>
    </message>
    <message>
        <source>move the focus to the next or the previous control</source>
        <translation>bringen den Fokus zum nächsten oder vorigen Element</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>So wird gespielt</translation>
    </message>
    <message>
        <source>Quillmere is a short dungeon crawl against the setting sun. In the setup dialog you roll your adventurer's Ability, Toughness and Luck ("Reroll" as often as you like), give a name and an age, pick a sex, one spell and one of the four entry towers, then press "Enter Dungeon!".</source>
        <translation>Quillmere ist ein kurzes Verlies-Abenteuer gegen die untergehende Sonne. Im Vorbereitungsfenster würfelst du Geschick, Zähigkeit und Glück deiner Figur („Neu würfeln“ so oft du magst), gibst einen Namen und ein Alter ein, wählst ein Geschlecht, einen Zauber und einen der vier Starttürme und drückst dann „Ins Verlies!“.</translation>
    </message>
    <message>
        <source>Your goal: come out alive through one of the towers, the green squares in the corners of the map, within 30 turns, carrying as much gold as you can. Every step costs a turn, and so does every search. If the sun sets while you are outside a tower, the night takes you.</source>
        <translation>Dein Ziel: Komm innerhalb von 30 Runden lebend durch einen der Türme heraus, die grünen Felder in den Ecken der Karte, mit so viel Gold wie möglich. Jeder Schritt kostet eine Runde, jedes Durchsuchen ebenso. Geht die Sonne unter, während du außerhalb eines Turms bist, holt dich die Nacht.</translation>
    </message>
    <message>
        <source>Rooms hold traps, gold, a potion, monsters, crypts and corpses. The big money lies in the Treasure Chamber, the red square in the centre of the map, guarded by a Dragon that must not be woken.</source>
        <translation>In den Räumen warten Fallen, Gold, ein Trank, Monster, Grüfte und Leichen. Das große Geld liegt in der Schatzkammer, dem roten Feld in der Mitte der Karte, bewacht von einem Drachen, der nicht geweckt werden darf.</translation>
    </message>
    <message>
        <source>Monsters are met in the encounter window: fight, wait and see, or escape. The torch button searches a room, the flask drinks the potion, and the Healing or Opening spell has a button of its own. The Opening spell (two uses, never in a tower) opens every way out of the room you stand in for your next step.</source>
        <translation>Monstern begegnest du im Begegnungsfenster: kämpfen, abwarten oder fliehen. Die Fackel durchsucht einen Raum, das Fläschchen trinkt den Trank, und der Heil- oder Öffnungszauber hat eine eigene Schaltfläche. Der Öffnungszauber (zwei Mal, nie in einem Turm) öffnet für deinen nächsten Schritt jeden Weg aus dem Raum, in dem du stehst.</translation>
    </message>
    <message>
        <source>Step into a tower to be asked whether to leave the dungeon. Leave alive with more gold than the high score to take its place. Closing the main window gives the adventure up, with no score.</source>
        <translation>Betritt einen Turm, und du wirst gefragt, ob du das Verlies verlassen willst. Verlässt du es lebend mit mehr Gold als der Rekord, nimmst du seinen Platz ein. Wer das Hauptfenster schließt, gibt das Abenteuer auf, ohne Wertung.</translation>
    </message>
    <message>
        <source>Every adventure is kept in the hall of fame (Ctrl+H in the setup dialog): the ten best, the statistics, and the dungeon of any listed adventure to play again.</source>
        <translation>Jedes Abenteuer wird in der Ruhmeshalle festgehalten (Strg+H im Vorbereitungsfenster): die zehn besten, die Statistik und das Verlies jedes dort genannten Abenteuers, um es noch einmal zu spielen.</translation>
    </message>
    <message>
        <source>Quillmere - Help</source>
        <translation>Quillmere – Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>speaks the last announcement again</source>
        <translation>sagt die letzte Ansage noch einmal</translation>
    </message>
    <message>
        <source>speaks the keys that work now</source>
        <translation>sagt die Tasten, die jetzt wirken</translation>
    </message>
</context>
<context>
    <name>qlm::HighScoreFile</name>
    <message>
        <source>Best till now: %1, %2 GP</source>
        <extracomment>The setup dialog's first line: %1 is the best adventurer's name, %2 the gold, grouped by thousands as the locale does.</extracomment>
        <translation>Bisheriger Rekord: %1, %2 GM</translation>
    </message>
    <message>
        <source>Unknown Adventurer</source>
        <translation>Namenlos</translation>
    </message>
</context>
<context>
    <name>qlm::Narration</name>
    <message>
        <source>Life %1 of %2, gold %3, %4.</source>
        <extracomment>Spoken on the I key: %1 life points of %2 at most, %3 the gold as shown, %4 the turns left ("5 turns left").</extracomment>
        <translation>Leben %1 von %2, Gold %3, %4.</translation>
    </message>
    <message>
        <source>1 turn left</source>
        <translation>noch 1 Runde</translation>
    </message>
    <message numerus="yes">
        <source>%n turns left</source>
        <translation>
            <numerusform>noch %n Runde</numerusform>
            <numerusform>noch %n Runden</numerusform>
        </translation>
    </message>
    <message>
        <source>I, your state</source>
        <extracomment>A key and what it does, in the list of keys: the state key.</extracomment>
        <translation>I, dein Zustand</translation>
    </message>
    <message>
        <source>R, the last words again</source>
        <extracomment>A key and what it does, in the list of keys: the repeat key.</extracomment>
        <translation>R, das Letzte noch einmal</translation>
    </message>
    <message>
        <source>Keys here: %1.</source>
        <extracomment>Spoken on L: %1 lists the keys that work in the window, "S, Search and Plunder; I, your state".</extracomment>
        <translation>Tasten hier: %1.</translation>
    </message>
    <message>
        <source>Life %1 of %2.</source>
        <extracomment>Spoken when life changes: %1 life points of %2 at most.</extracomment>
        <translation>Leben: %1 von %2.</translation>
    </message>
    <message>
        <source>Gold %1.</source>
        <extracomment>Spoken when the gold changes: %1 is the gold as shown, grouped by thousands as the locale does.</extracomment>
        <translation>Gold: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n east</source>
        <extracomment>A part of a distance the screen reader says: %n squares east (or west, south, north).</extracomment>
        <translation>
            <numerusform>%n Feld östlich</numerusform>
            <numerusform>%n Felder östlich</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n west</source>
        <translation>
            <numerusform>%n Feld westlich</numerusform>
            <numerusform>%n Felder westlich</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n south</source>
        <translation>
            <numerusform>%n Feld südlich</numerusform>
            <numerusform>%n Felder südlich</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n north</source>
        <translation>
            <numerusform>%n Feld nördlich</numerusform>
            <numerusform>%n Felder nördlich</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the two parts of a distance: "4 east and 5 south".</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>a tower</source>
        <translation>in einem Turm</translation>
    </message>
    <message>
        <source>the Treasure Chamber</source>
        <translation>in der Schatzkammer</translation>
    </message>
    <message>
        <source>a room</source>
        <translation>in einem Raum</translation>
    </message>
    <message>
        <source>The Treasure Chamber lies %1.</source>
        <extracomment>Spoken; %1 is the distance ("4 east and 5 south").</extracomment>
        <translation>Die Schatzkammer liegt %1.</translation>
    </message>
    <message>
        <source>The nearest tower, the %1, lies %2.</source>
        <extracomment>Spoken; %1 is where the tower lies ("north-west"), %2 the distance ("4 east and 5 south").</extracomment>
        <translation>Der nächste Turm ist der im %1; er liegt %2.</translation>
    </message>
    <message>
        <source>north</source>
        <translation>Norden</translation>
    </message>
    <message>
        <source>east</source>
        <translation>Osten</translation>
    </message>
    <message>
        <source>south</source>
        <translation>Süden</translation>
    </message>
    <message>
        <source>west</source>
        <translation>Westen</translation>
    </message>
    <message>
        <source>You stand in %1, column %2, row %3. Ways open: %4.</source>
        <extracomment>Spoken; %1 is the kind of square ("a tower", "the Treasure Chamber", "a room"), %2 and %3 count from 1, %4 lists the ways open ("north, east") or says "none".</extracomment>
        <translation>Du stehst %1, Spalte %2, Zeile %3. Offene Wege: %4.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>1 turn left.</source>
        <translation>Noch 1 Runde.</translation>
    </message>
    <message numerus="yes">
        <source>%n turns left.</source>
        <translation>
            <numerusform>Noch %n Runde.</numerusform>
            <numerusform>Noch %n Runden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Explored around you: %1.</source>
        <extracomment>Spoken on the neighbourhood key; %1 lists the squares around ("north, east a tower").</extracomment>
        <translation>Ringsum erkundet: %1.</translation>
    </message>
    <message>
        <source>Not yet explored: %1.</source>
        <extracomment>Spoken on the neighbourhood key; %1 lists the squares around ("south, south-east").</extracomment>
        <translation>Noch nicht erkundet: %1.</translation>
    </message>
    <message>
        <source>L, these keys</source>
        <extracomment>A key and what it does, in the list of keys: this list.</extracomment>
        <translation>L, diese Tasten</translation>
    </message>
    <message>
        <source>F1, the help</source>
        <extracomment>A key and what it does, in the list of keys: the help window.</extracomment>
        <translation>F1, die Hilfe</translation>
    </message>
    <message>
        <source>%1 does nothing here. L lists the keys, F1 opens the help.</source>
        <extracomment>Spoken when a key does nothing in the window; %1 is the key ("Q").</extracomment>
        <translation>%1 bewirkt hier nichts. L nennt die Tasten, F1 öffnet die Hilfe.</translation>
    </message>
</context>
<context>
    <name>qlm::Tower</name>
    <message>
        <source>NW</source>
        <translation>NW</translation>
    </message>
    <message>
        <source>north-west</source>
        <translation>Nordwesten</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>north-east</source>
        <translation>Nordosten</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>south-east</source>
        <translation>Südosten</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>SW</translation>
    </message>
    <message>
        <source>south-west</source>
        <translation>Südwesten</translation>
    </message>
</context>
<context>
    <name>qlm::Trap</name>
    <message>
        <source>Trapdoor</source>
        <translation>Falltür</translation>
    </message>
    <message>
        <source>Cave-In</source>
        <translation>Einsturz</translation>
    </message>
    <message>
        <source>Crossfire Trap</source>
        <translation>Kreuzfeuerfalle</translation>
    </message>
    <message>
        <source>Poisonous Gas</source>
        <translation>Giftgas</translation>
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
        <translation>Über Quillmere</translation>
    </message>
    <message>
        <source>The About text cannot be shown:
%1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Der Infotext lässt sich nicht anzeigen:
%1</translation>
    </message>
    <message>
        <source>The game's windows do not fit on this screen at its present scale: part of them lies beyond its edge.
A smaller scale in the desktop's display settings, or QT_SCALE_FACTOR=1 before quillmere, shows them whole.</source>
        <translation>Die Fenster des Spiels passen bei diesem Skalierungsfaktor nicht auf den Bildschirm: Ein Teil von ihnen liegt außerhalb.
Eine kleinere Skalierung in den Anzeigeeinstellungen des Desktops oder QT_SCALE_FACTOR=1 vor quillmere zeigt sie ganz.</translation>
    </message>
    <message>
        <source>The next adventure plays the dungeon of seed %1.</source>
        <extracomment>Said in the setup dialog after "Play this dungeon again"; %1 is the dungeon's seed.</extracomment>
        <translation>Das nächste Abenteuer spielt im Verlies mit dem Startwert %1.</translation>
    </message>
</context>
<context>
    <name>qlm::frmDragon</name>
    <message>
        <source>The Dragon wakes up!</source>
        <translation>Der Drache erwacht!</translation>
    </message>
    <message>
        <source>Keys in the dragon window</source>
        <translation>Tasten im Drachenfenster</translation>
    </message>
    <message>
        <source>Any character key</source>
        <translation>Jede Zeichentaste</translation>
    </message>
    <message>
        <source>sends the Dragon away, as a click on the picture does</source>
        <translation>schickt den Drachen fort, wie ein Klick auf das Bild</translation>
    </message>
</context>
<context>
    <name>qlm::frmEvent</name>
    <message>
        <source>A swarm of vampire bats.</source>
        <translation>Ein Schwarm Vampirfledermäuse.</translation>
    </message>
    <message>
        <source>Snakes coiling on the floor.</source>
        <translation>Schlangen, die sich auf dem Boden winden.</translation>
    </message>
    <message>
        <source>A huge centipede rearing up.</source>
        <translation>Ein riesiger Tausendfüßler, der sich aufbäumt.</translation>
    </message>
    <message>
        <source>A giant spider on its web.</source>
        <translation>Eine Riesenspinne in ihrem Netz.</translation>
    </message>
    <message>
        <source>A stone sarcophagus with a knight carved on its lid.</source>
        <translation>Ein steinerner Sarkophag, auf dessen Deckel ein Ritter gemeißelt ist.</translation>
    </message>
    <message>
        <source>An old chest bound with iron.</source>
        <translation>Eine alte, eisenbeschlagene Truhe.</translation>
    </message>
    <message>
        <source>A long-dead adventurer lying on the floor.</source>
        <translation>Ein längst toter Abenteurer am Boden.</translation>
    </message>
    <message>
        <source>An empty room with a doorway leading on.</source>
        <translation>Ein leerer Raum mit einem Durchgang.</translation>
    </message>
    <message>
        <source>A drawing of the Dragon in an armchair with his pipe.</source>
        <translation>Eine Zeichnung: der Drache mit Pfeife im Lehnstuhl.</translation>
    </message>
    <message>
        <source>A drawing of the Dragon and Mrs. Dragon.</source>
        <translation>Eine Zeichnung: der Drache und Frau Drache.</translation>
    </message>
    <message>
        <source>An Orc.</source>
        <translation>Ein Ork.</translation>
    </message>
    <message>
        <source>A female Orc.</source>
        <translation>Eine Orkin.</translation>
    </message>
    <message>
        <source>An undead warrior.</source>
        <translation>Ein untoter Krieger.</translation>
    </message>
    <message>
        <source>A cave troll.</source>
        <translation>Ein Höhlentroll.</translation>
    </message>
    <message>
        <source>A cursed champion.</source>
        <translation>Ein verfluchter Recke.</translation>
    </message>
    <message>
        <source>Another adventurer, greeting you.</source>
        <translation>Jemand, der wie du auf Abenteuer aus ist, grüßt dich.</translation>
    </message>
    <message>
        <source>The other adventurer, resting by a small fire.</source>
        <translation>Die fremde Gestalt rastet an einem kleinen Feuer.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>Fight!</source>
        <translation>Kämpfen!</translation>
    </message>
    <message>
        <source>Escape!</source>
        <translation>Fliehen!</translation>
    </message>
    <message>
        <source>Wait and see...</source>
        <translation>Abwarten...</translation>
    </message>
    <message>
        <source>Search and Plunder</source>
        <translation>Durchsuchen und plündern</translation>
    </message>
    <message>
        <source>Whatever</source>
        <translation>Ach, was soll's</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>The encounter clips cannot be shown:
%1
The encounters go on without them.</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Die Filme der Begegnungen lassen sich nicht zeigen:
%1
Die Begegnungen gehen ohne sie weiter.</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <extracomment>In the help's list of keys.</extracomment>
        <translation>Leertaste, Eingabe</translation>
    </message>
    <message>
        <source>press the button that has the focus</source>
        <translation>drücken die Schaltfläche mit dem Fokus</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>"Go on", when no button has the focus</source>
        <translation>„Weiter“, wenn keine Schaltfläche den Fokus hat</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>"Go on", where it is shown</source>
        <translation>„Weiter“, wo es angezeigt wird</translation>
    </message>
    <message>
        <source>speaks your life, gold and the turns left</source>
        <translation>sagt dein Leben, dein Gold und die übrigen Runden</translation>
    </message>
    <message>
        <source>Keys in the encounter window</source>
        <translation>Tasten im Begegnungsfenster</translation>
    </message>
</context>
<context>
    <name>qlm::frmSplash</name>
    <message>
        <source>A simple game. Press any key or click to go on.</source>
        <translation>Ein Spielchen. Drücke eine Taste oder klicke, um weiterzumachen.</translation>
    </message>
    <message>
        <source>Don't worry... it's just a splash screen. You won't have to do THAT!</source>
        <translation>Keine Sorge... Das ist nur ein Startbild. DAS musst du nicht tun!</translation>
    </message>
    <message>
        <source>A warrior faces a dragon</source>
        <translation>Ein Krieger stellt sich einem Drachen</translation>
    </message>
    <message>
        <source>A skull with a burning candle</source>
        <translation>Ein Schädel mit brennender Kerze</translation>
    </message>
    <message>
        <source>The Quillmere Guild</source>
        <translation>Die Quillmere-Gilde</translation>
    </message>
    <message>
        <source>A simple game</source>
        <translation>Ein Spielchen</translation>
    </message>
    <message>
        <source>The high score will not be kept: the file %1 cannot be written.
%2</source>
        <extracomment>%1 is the file's path, %2 the reason.</extracomment>
        <translation>Der Rekord wird nicht gespeichert: Die Datei %1 lässt sich nicht schreiben.
%2</translation>
    </message>
    <message>
        <source>Keys on the splash screen</source>
        <translation>Tasten auf dem Startbildschirm</translation>
    </message>
    <message>
        <source>Any character key</source>
        <translation>Jede Zeichentaste</translation>
    </message>
    <message>
        <source>goes on to the setup dialog, as a click does</source>
        <translation>führt zum Vorbereitungsfenster, wie ein Klick</translation>
    </message>
</context>
<context>
    <name>qlm::frmlog</name>
    <message>
        <source>View Quest Logs</source>
        <translation>Chroniken lesen</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Chronik</translation>
    </message>
    <message>
        <source>Open Log</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Print Log</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The log %1 cannot be opened:
%2</source>
        <extracomment>%1 is the file's name, %2 the reason.</extracomment>
        <translation>Die Chronik %1 lässt sich nicht öffnen:
%2</translation>
    </message>
    <message>
        <source>The log could not be printed into %1:
%2</source>
        <extracomment>%1 is the file printed into, %2 the reason.</extracomment>
        <translation>Die Chronik ließ sich nicht in %1 drucken:
%2</translation>
    </message>
    <message>
        <source>Keys in the log viewer</source>
        <translation>Tasten im Chronik-Betrachter</translation>
    </message>
    <message>
        <source>Arrow keys, Page Up, Page Down</source>
        <translation>Pfeiltasten, Bild auf, Bild ab</translation>
    </message>
    <message>
        <source>move the caret through the text, which has the focus after Tab</source>
        <translation>bewegen die Schreibmarke durch den Text, der nach Tab den Fokus hat</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>presses the button that has the focus</source>
        <translation>drückt die Schaltfläche mit dem Fokus</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>closes the viewer</source>
        <translation>schließt den Betrachter</translation>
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
        <translation>Norden</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Osten</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Süden</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Westen</translation>
    </message>
    <message>
        <source>Search and Plunder</source>
        <translation>Durchsuchen und plündern</translation>
    </message>
    <message>
        <source>Life</source>
        <translation>LP</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>You have a rope</source>
        <translation>Du hast ein Seil</translation>
    </message>
    <message>
        <source>Drink potion</source>
        <translation>Trank trinken</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Sonnenaufgang</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Sonnenuntergang</translation>
    </message>
    <message>
        <source>Map of the dungeon</source>
        <translation>Karte des Verlieses</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Chronik</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>A wall there. Ways open: %1.</source>
        <extracomment>Spoken when an arrow key meets a wall; %1 lists the ways open ("north, east") or says "none".</extracomment>
        <translation>Dort ist eine Wand. Offene Wege: %1.</translation>
    </message>
    <message>
        <source>Nothing to search here.</source>
        <extracomment>Spoken when the search key is pressed where nothing can be searched.</extracomment>
        <translation>Hier gibt es nichts zu durchsuchen.</translation>
    </message>
    <message>
        <source>You have no potion.</source>
        <extracomment>Spoken when the potion key is pressed without a potion.</extracomment>
        <translation>Du hast keinen Trank.</translation>
    </message>
    <message>
        <source>%1: not possible now.</source>
        <extracomment>Spoken when a button's key is pressed while the button cannot be used; %1 is the button ("Healing").</extracomment>
        <translation>%1: jetzt nicht möglich.</translation>
    </message>
    <message>
        <source>arrow keys, walk</source>
        <extracomment>A key and what it does, in the list of keys: the arrow keys.</extracomment>
        <translation>Pfeiltasten, gehen</translation>
    </message>
    <message>
        <source>N, what lies around</source>
        <extracomment>A key and what it does, in the list of keys: the neighbourhood key.</extracomment>
        <translation>N, was ringsum liegt</translation>
    </message>
    <message>
        <source>You left the adventure unfinished: no score, no log.</source>
        <translation>Du hast das Abenteuer abgebrochen: keine Wertung, keine Chronik.</translation>
    </message>
    <message>
        <source>Keys in the main window</source>
        <translation>Tasten im Hauptfenster</translation>
    </message>
    <message>
        <source>Arrow keys (the keypad's too)</source>
        <extracomment>In the help's list of keys.</extracomment>
        <translation>Pfeiltasten (auch die des Ziffernblocks)</translation>
    </message>
    <message>
        <source>walk, where the way is open</source>
        <translation>gehen, wo der Weg offen ist</translation>
    </message>
    <message>
        <source>speaks your life, gold, the turns left and the square</source>
        <translation>sagt dein Leben, dein Gold, die übrigen Runden und das Feld</translation>
    </message>
    <message>
        <source>speaks what lies around</source>
        <translation>sagt, was ringsum liegt</translation>
    </message>
</context>
</TS>