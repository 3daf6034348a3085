<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>name[:options]</source>
        <comment>placeholder</comment>
        <translation>nom[:options]</translation>
    </message>
    <message>
        <source>The platform plugin to use: xcb, wayland, offscreen, ...</source>
        <translation>Le module de plateforme à utiliser&#xa0;: xcb, wayland, offscreen…</translation>
    </message>
    <message>
        <source>path</source>
        <comment>placeholder</comment>
        <translation>chemin</translation>
    </message>
    <message>
        <source>Where to look for platform plugins.</source>
        <translation>Où chercher les modules de plateforme.</translation>
    </message>
    <message>
        <source>theme</source>
        <comment>placeholder</comment>
        <translation>thème</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>Le thème de plateforme à utiliser.</translation>
    </message>
    <message>
        <source>plugin</source>
        <comment>placeholder</comment>
        <translation>module</translation>
    </message>
    <message>
        <source>Loads an additional plugin.</source>
        <translation>Charge un module supplémentaire.</translation>
    </message>
    <message>
        <source>geometry</source>
        <comment>placeholder</comment>
        <translation>géométrie</translation>
    </message>
    <message>
        <source>The main window&apos;s geometry, as WIDTHxHEIGHT+X+Y.</source>
        <translation>La géométrie de la fenêtre principale, sous la forme LARGEURxHAUTEUR+X+Y.</translation>
    </message>
    <message>
        <source>icon</source>
        <comment>placeholder</comment>
        <translation>icône</translation>
    </message>
    <message>
        <source>The windows&apos; icon.</source>
        <translation>L’icône des fenêtres.</translation>
    </message>
    <message>
        <source>title</source>
        <comment>placeholder</comment>
        <translation>titre</translation>
    </message>
    <message>
        <source>The main window&apos;s title.</source>
        <translation>Le titre de la fenêtre principale.</translation>
    </message>
    <message>
        <source>session</source>
        <comment>placeholder</comment>
        <translation>session</translation>
    </message>
    <message>
        <source>Restores the given desktop session.</source>
        <translation>Restaure la session de bureau indiquée.</translation>
    </message>
    <message>
        <source>style</source>
        <comment>placeholder</comment>
        <translation>style</translation>
    </message>
    <message>
        <source>The widget style: Fusion, Windows, ...</source>
        <translation>Le style des éléments d’interface&#xa0;: Fusion, Windows…</translation>
    </message>
    <message>
        <source>file</source>
        <comment>placeholder</comment>
        <translation>fichier</translation>
    </message>
    <message>
        <source>A style sheet for every window.</source>
        <translation>Une feuille de style pour toutes les fenêtres.</translation>
    </message>
    <message>
        <source>display</source>
        <comment>placeholder</comment>
        <translation>affichage</translation>
    </message>
    <message>
        <source>The X display to use (X11).</source>
        <translation>L’affichage X à utiliser (X11).</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry (X11).</source>
        <translation>Identique à -qwindowgeometry (X11).</translation>
    </message>
    <message>
        <source>name</source>
        <comment>placeholder</comment>
        <translation>nom</translation>
    </message>
    <message>
        <source>The application name for the window manager (X11).</source>
        <translation>Le nom de l’application pour le gestionnaire de fenêtres (X11).</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle (X11).</source>
        <translation>Identique à -qwindowtitle (X11).</translation>
    </message>
    <message>
        <source>visual</source>
        <comment>placeholder</comment>
        <translation>visuel</translation>
    </message>
    <message>
        <source>Forces a TrueColor visual (X11).</source>
        <translation>Impose un visuel TrueColor (X11).</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Dispose les fenêtres de droite à gauche.</translation>
    </message>
    <message>
        <source>Prints how many widgets were left at exit.</source>
        <translation>Indique à la sortie combien d’éléments d’interface subsistaient.</translation>
    </message>
    <message>
        <source>Never grabs the mouse or the keyboard.</source>
        <translation>Ne capture jamais la souris ni le clavier.</translation>
    </message>
    <message>
        <source>Grabs the mouse and the keyboard even under a debugger.</source>
        <translation>Capture la souris et le clavier même sous un débogueur.</translation>
    </message>
    <message>
        <source>Talks to the X server synchronously (X11).</source>
        <translation>Communique avec le serveur X de façon synchrone (X11).</translation>
    </message>
    <message>
        <source>A running-time meter with a recurring, always-on-top reminder.</source>
        <translation>Un compteur de temps de fonctionnement avec un rappel périodique toujours au premier plan.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name --help gives the file after --keep-reading, in capitals as a placeholder.</extracomment>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>%1 See --help.</source>
        <extracomment>%1 is what is wrong, as Qt words it (&quot;Unknown option &apos;x&apos;.&quot;).</extracomment>
        <translation>%1 Voir --help.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;. See --help.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;». Voir --help.</translation>
    </message>
    <message>
        <source>The name of the file after --keep-reading is not valid UTF-8, so it cannot be used exactly as given. Rename the file or choose another.</source>
        <translation>Le nom du fichier qui suit --keep-reading n’est pas de l’UTF-8 valide&#x202f;; il ne peut donc pas être utilisé tel quel. Renommez le fichier ou choisissez-en un autre.</translation>
    </message>
    <message numerus="yes">
        <source>--keep-reading is given %n times; give it once, with the one file to keep the reading in.</source>
        <translation>
            <numerusform>--keep-reading est indiqué %n fois&#x202f;; indiquez-le une seule fois, avec le fichier où conserver le relevé.</numerusform>
            <numerusform>--keep-reading est indiqué %n fois&#x202f;; indiquez-le une seule fois, avec le fichier où conserver le relevé.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file after --keep-reading begins with ~, which stands for your home folder, but no home folder is known (HOME is not set, and the user database names none). Give the file with a full path.</source>
        <translation>Le fichier qui suit --keep-reading commence par ~, qui désigne votre dossier personnel, mais aucun dossier personnel n’est connu (HOME n’est pas défini et la base des utilisateurs n’en indique aucun). Indiquez le fichier avec un chemin complet.</translation>
    </message>
    <message>
        <source>No home folder is known to keep the reading in (HOME is not set, and the user database names none). Give the file: --keep-reading=FILE.</source>
        <extracomment>FILE is the name given the file in --help.</extracomment>
        <translation>Aucun dossier personnel n’est connu pour y conserver le relevé (HOME n’est pas défini et la base des utilisateurs n’en indique aucun). Indiquez le fichier&#xa0;: --keep-reading=FICHIER.</translation>
    </message>
    <message>
        <source>The folder of the file after --keep-reading, &quot;%1&quot;, has a name that is not valid UTF-8, so it cannot be used exactly as given. Give the file with a full path in UTF-8, or start from another folder.</source>
        <extracomment>%1 is the folder.</extracomment>
        <translation>Le dossier du fichier qui suit --keep-reading, «&#xa0;%1&#xa0;», a un nom qui n’est pas de l’UTF-8 valide&#x202f;; il ne peut donc pas être utilisé tel quel. Indiquez le fichier avec un chemin complet en UTF-8, ou lancez le programme depuis un autre dossier.</translation>
    </message>
    <message>
        <source>The file after --keep-reading begins with ~%1, which stands for the home folder of the user %1, but no such user is known. Give the file with a full path, or with ./ before a name that begins with ~.</source>
        <extracomment>%1 is the user&apos;s name as given after ~.</extracomment>
        <translation>Le fichier qui suit --keep-reading commence par ~%1, qui désigne le dossier personnel de l’utilisateur %1, mais aucun utilisateur de ce nom n’est connu. Indiquez le fichier avec un chemin complet, ou avec ./ devant un nom qui commence par ~.</translation>
    </message>
    <message>
        <source>The folder of the file after --keep-reading, &quot;%1&quot;, does not exist. Check the name, or make the folder first: only the default file&apos;s folder is made.</source>
        <extracomment>%1 is the folder.</extracomment>
        <translation>Le dossier du fichier qui suit --keep-reading, « %1 », n’existe pas. Vérifiez le nom, ou créez d’abord le dossier : seul le dossier du fichier par défaut est créé.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l’aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Affiche l’aide, options propres à Qt comprises.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Affiche les informations de version.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the program as it was started, then &quot;[options]&quot;.</extracomment>
        <translation>Utilisation : %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <extracomment>Shown after the program in the usage line.</extracomment>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Keep the reading, the reminder interval and the message between runs: start from what is kept in FILE and save it there at Pause, Reset, Exit, every minute of counting and when a changed box is left. The reading&apos;s tooltip names the file. FILE follows an = (--keep-reading=FILE) or comes as the next argument (--keep-reading FILE) where it does not begin with -. A leading ~/ in FILE stands for your home folder. FILE may be left out or left empty (--keep-reading=); it is then %1.</source>
        <extracomment>FILE is the name given the file above; %1 is the default file. The forms in parentheses are typed as shown, with FILE translated.</extracomment>
        <translation>Conserver le relevé, l’intervalle de rappel et le message d’une exécution à l’autre&#xa0;: repartir de ce qui est conservé dans FICHIER et l’y enregistrer lors d’une Pause, d’une Remise à zéro, en quittant, à chaque minute comptée et en quittant un champ modifié. L’infobulle du relevé indique le fichier. FICHIER suit un = (--keep-reading=FICHIER) ou vient en argument suivant (--keep-reading FICHIER) s’il ne commence pas par -. Un ~/ au début de FICHIER désigne votre dossier personnel. FICHIER peut être omis ou laissé vide (--keep-reading=)&#x202f;; c’est alors %1.</translation>
    </message>
</context>
<context>
    <name>NoDisplay</name>
    <message>
        <source>There is no display to show the window on: DISPLAY is not set.</source>
        <translation>Aucun affichage où montrer la fenêtre&#xa0;: DISPLAY n’est pas défini.</translation>
    </message>
    <message>
        <source>The X display &quot;%1&quot; cannot be reached: no X server answers there, or it does not let this program in.</source>
        <extracomment>%1 is the display, as DISPLAY names it (&quot;:0&quot;).</extracomment>
        <translation>L’affichage X «&#xa0;%1&#xa0;» est injoignable&#xa0;: aucun serveur X n’y répond, ou il refuse ce programme.</translation>
    </message>
    <message>
        <source>The Wayland display &quot;%1&quot; cannot be reached: it is gone, or WAYLAND_DISPLAY names another one.</source>
        <extracomment>%1 is the display, as WAYLAND_DISPLAY names it (&quot;wayland-0&quot;).</extracomment>
        <translation>L’affichage Wayland «&#xa0;%1&#xa0;» est injoignable&#xa0;: il n’existe plus, ou WAYLAND_DISPLAY en désigne un autre.</translation>
    </message>
    <message>
        <source>The window system &quot;%1&quot; could not be started.</source>
        <extracomment>%1 is the name of Qt&apos;s platform plugin (&quot;eglfs&quot;).</extracomment>
        <translation>Le système de fenêtrage «&#xa0;%1&#xa0;» n’a pas pu démarrer.</translation>
    </message>
    <message>
        <source>Start the program in a desktop session, or name a display: DISPLAY=:0 for an X server, or QT_QPA_PLATFORM=offscreen for a test without a screen.</source>
        <translation>Lancez le programme dans une session de bureau, ou indiquez un affichage&#xa0;: DISPLAY=:0 pour un serveur X, ou QT_QPA_PLATFORM=offscreen pour un test sans écran.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;LTR&quot;, or &quot;RTL&quot; for a language written from right to left.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>ReadingNotes</name>
    <message>
        <source>Kept in %1</source>
        <extracomment>The reading&apos;s tooltip, with --keep-reading. %1 is the kept file.</extracomment>
        <translation>Conservé dans %1</translation>
    </message>
    <message>
        <source>Standing still: the interval box holds no number</source>
        <extracomment>The reading&apos;s and the interval box&apos;s tooltip while the meter counts but the interval box is empty or holds no number: the reading stands still.</extracomment>
        <translation>À l’arrêt&#xa0;: le champ de l’intervalle ne contient aucun nombre</translation>
    </message>
</context>
<context>
    <name>frMessage</name>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the reminder.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>This desktop does not let the Reminder window stay on top of other windows, nor lets the program beep. To have both, start the program in an X11 or XWayland session (for example with QT_QPA_PLATFORM=xcb).</source>
        <translation>Ce bureau ne permet pas à la fenêtre de rappel de rester au-dessus des autres fenêtres, ni au programme d’émettre un bip. Pour avoir les deux, lancez le programme dans une session X11 ou XWayland (par exemple avec QT_QPA_PLATFORM=xcb).</translation>
    </message>
    <message>
        <source>This desktop does not let the Reminder window stay on top of other windows, nor lets the program beep: other windows may cover the Reminder, and it opens without a sound.</source>
        <translation>Ce bureau ne permet pas à la fenêtre de rappel de rester au-dessus des autres fenêtres, ni au programme d’émettre un bip&#xa0;: d’autres fenêtres peuvent masquer le rappel, et il s’ouvre sans aucun son.</translation>
    </message>
    <message>
        <source>This desktop does not let the Reminder window stay on top of other windows: its window manager does not support it, so other windows may cover the Reminder.</source>
        <translation>Ce bureau ne permet pas à la fenêtre de rappel de rester au-dessus des autres fenêtres&#xa0;: son gestionnaire de fenêtres ne le prend pas en charge, si bien que d’autres fenêtres peuvent masquer le rappel.</translation>
    </message>
</context>
<context>
    <name>frmVelto</name>
    <message>
        <source>Start</source>
        <extracomment>The button that starts counting.</extracomment>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Reminder Interval (mins)</source>
        <extracomment>Above the box for the reminder&apos;s interval, a whole number of minutes.</extracomment>
        <translation>Intervalle de rappel (min)</translation>
    </message>
    <message>
        <source>Reminder Message</source>
        <extracomment>Above the box for the text the reminder shows.</extracomment>
        <translation>Message de rappel</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>The button that stops counting.</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Remember to Save</source>
        <extracomment>The reminder&apos;s text until the user types another.</extracomment>
        <translation>Pensez à enregistrer</translation>
    </message>
    <message>
        <source>Hours : Minutes : Seconds . Tenths</source>
        <extracomment>The title over the reading 000000:00:00.0.</extracomment>
        <translation>Heures&#xa0;: Minutes&#xa0;: Secondes . Dixièmes</translation>
    </message>
    <message>
        <source>Reset </source>
        <extracomment>The button that sets the reading back to zero, after a question. The English label ends in a blank, which a translation needs not.</extracomment>
        <translation>Remise à zéro</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The button that ends the program.</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>This action will reset the Timer. Do you wish to continue?</source>
        <extracomment>Asked before Reset; the buttons are OK and Cancel. &quot;WARNING&quot; is its title, in capitals.</extracomment>
        <translation>Cette action va remettre le compteur à zéro. Voulez-vous continuer&#x202f;?</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ATTENTION</translation>
    </message>
    <message>
        <source>Interval must be an integer between %1 and %2 mins.  Please Reenter a value.</source>
        <extracomment>When the interval typed is not a whole number of minutes from %1 to %2 (1 and 59, in the locale&apos;s digits).</extracomment>
        <translation>L’intervalle doit être un nombre entier de minutes compris entre %1 et %2. Veuillez saisir une nouvelle valeur.</translation>
    </message>
</context>
<context>
    <name>keeping</name>
    <message>
        <source>The folder of &quot;%1&quot; is on a file system that cannot lock files (%2), as a network folder without its lock service cannot, so this meter could not keep a second one off the file.

This meter does not start. Keep the reading in a folder on this computer&apos;s own disk, or have file locking turned on where the folder is.</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>Le dossier de «&#xa0;%1&#xa0;» se trouve sur un système de fichiers qui ne sait pas verrouiller les fichiers (%2), comme un dossier réseau sans son service de verrouillage&#x202f;; ce compteur ne pourrait donc pas empêcher un second d’utiliser le fichier.

Ce compteur ne démarre pas. Conservez le relevé dans un dossier du disque de cet ordinateur, ou faites activer le verrouillage des fichiers là où se trouve le dossier.</translation>
    </message>
    <message>
        <source>The meter starts at zero and leaves the file as it is: nothing is kept this run.</source>
        <translation>Le compteur part de zéro et laisse le fichier tel quel&#xa0;: rien n’est conservé pendant cette exécution.</translation>
    </message>
    <message>
        <source>The meter starts at zero.</source>
        <translation>Le compteur part de zéro.</translation>
    </message>
    <message>
        <source>What it held has been copied to &quot;%1&quot;. The meter starts at zero and saves its reading into &quot;%2&quot; from now on.</source>
        <extracomment>%1 is the copy, %2 the kept file.</extracomment>
        <translation>Son contenu a été copié dans «&#xa0;%1&#xa0;». Le compteur part de zéro et enregistre désormais son relevé dans «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (%2).</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>Le relevé ne peut pas être enregistré dans «&#xa0;%1&#xa0;» (%2).</translation>
    </message>
    <message>
        <source>error %1</source>
        <extracomment>A Windows error that has no text of its own; %1 is its code.</extracomment>
        <translation>erreur %1</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its name ends in &quot;%2&quot;, as the lock files of this program do, so it may be another meter&apos;s lock.</source>
        <extracomment>%1 is the kept file, %2 &quot;.lock&quot;.</extracomment>
        <translation>Le fichier «&#xa0;%1&#xa0;», qui conserve le relevé, est inutilisable&#xa0;: son nom se termine par «&#xa0;%2&#xa0;», comme les fichiers de verrou de ce programme&#xa0;: il peut donc s’agir du verrou d’un autre compteur.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its name holds U+FFFD, the stand-in for bytes that are not UTF-8, so it may not be the file meant.</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>Le fichier «&#xa0;%1&#xa0;», qui conserve le relevé, est inutilisable&#xa0;: son nom contient U+FFFD, le caractère qui remplace les octets qui ne sont pas de l’UTF-8&#xa0;: ce n’est peut-être pas le fichier voulu.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, whose name holds U+FFFD, the stand-in for bytes that are not UTF-8, so it may not be the file meant.</source>
        <extracomment>%1 is the kept file, %2 where it leads.</extracomment>
        <translation>Le fichier «&#xa0;%1&#xa0;», qui conserve le relevé, est inutilisable&#xa0;: il mène à «&#xa0;%2&#xa0;», dont le nom contient U+FFFD, le caractère qui remplace les octets qui ne sont pas de l’UTF-8&#xa0;: ce n’est peut-être pas le fichier voulu.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: Windows takes &quot;%2&quot; for the device %3, not a file.</source>
        <extracomment>%1 is the kept file, %2 its name, %3 the device Windows takes it for (NUL, COM1, ...).</extracomment>
        <translation>Le fichier «&#xa0;%1&#xa0;», qui conserve le relevé, est inutilisable&#xa0;: Windows prend «&#xa0;%2&#xa0;» pour le périphérique %3, et non pour un fichier.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its network folder &quot;%2&quot; cannot be reached.</source>
        <extracomment>%1 is the kept file, %2 the network folder (\servershare).</extracomment>
        <translation>Le fichier «&#xa0;%1&#xa0;», qui conserve le relevé, est inutilisable&#xa0;: son dossier réseau «&#xa0;%2&#xa0;» est inaccessible.</translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: its name is %2 characters long, and Windows takes names of at most %3: a save first writes the new file under the name with %4 more, and the lock file beside it has %5 more.</source>
        <extracomment>%1 is the kept file, %2 its name&apos;s length, %3 the longest name Windows takes, %4 and %5 how much longer the save&apos;s names are.</extracomment>
        <translation>
            <numerusform>Le fichier «&#xa0;%1&#xa0;», qui conserve le relevé, est inutilisable&#xa0;: son nom fait %2 caractère, et Windows accepte des noms d’au plus %3 caractères&#xa0;: un enregistrement écrit d’abord le nouveau fichier sous ce nom allongé de %4, et le fichier de verrou à côté en a %5 de plus.</numerusform>
            <numerusform>Le fichier «&#xa0;%1&#xa0;», qui conserve le relevé, est inutilisable&#xa0;: son nom fait %2 caractères, et Windows accepte des noms d’au plus %3 caractères&#xa0;: un enregistrement écrit d’abord le nouveau fichier sous ce nom allongé de %4, et le fichier de verrou à côté en a %5 de plus.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: its name is %2 bytes long, and its folder takes names of at most %3 bytes: a save first writes the new file under the name with %4 more, and the lock file beside it has %5 more.</source>
        <translation>
            <numerusform>Le fichier «&#xa0;%1&#xa0;», qui conserve le relevé, est inutilisable&#xa0;: son nom fait %2 octet, et son dossier accepte des noms d’au plus %3 octets&#xa0;: un enregistrement écrit d’abord le nouveau fichier sous ce nom allongé de %4, et le fichier de verrou à côté en a %5 de plus.</numerusform>
            <numerusform>Le fichier «&#xa0;%1&#xa0;», qui conserve le relevé, est inutilisable&#xa0;: son nom fait %2 octets, et son dossier accepte des noms d’au plus %3 octets&#xa0;: un enregistrement écrit d’abord le nouveau fichier sous ce nom allongé de %4, et le fichier de verrou à côté en a %5 de plus.</numerusform>
        </translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it cannot be read (%2).</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>Le fichier «&#xa0;%1&#xa0;», qui conserve le relevé, est inutilisable&#xa0;: il ne peut pas être lu (%2).</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a folder, not a file.</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>Le fichier «&#xa0;%1&#xa0;», qui conserve le relevé, est inutilisable&#xa0;: c’est un dossier, et non un fichier.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a character device, not a file.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;», qui conserve le relevé, est inutilisable&#xa0;: c’est un périphérique en mode caractère, et non un fichier.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a block device, not a file.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;», qui conserve le relevé, est inutilisable&#xa0;: c’est un périphérique en mode bloc, et non un fichier.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a named pipe (FIFO), not a file.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;», qui conserve le relevé, est inutilisable&#xa0;: c’est un tube nommé (FIFO), et non un fichier.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a socket, not a file.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;», qui conserve le relevé, est inutilisable&#xa0;: c’est un socket, et non un fichier.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is not a regular file.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;», qui conserve le relevé, est inutilisable&#xa0;: ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a folder, not a file.</source>
        <extracomment>%1 is the kept file, %2 where it leads.</extracomment>
        <translation>Le fichier «&#xa0;%1&#xa0;», qui conserve le relevé, est inutilisable&#xa0;: il mène à «&#xa0;%2&#xa0;», qui est un dossier, et non un fichier.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a character device, not a file.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;», qui conserve le relevé, est inutilisable&#xa0;: il mène à «&#xa0;%2&#xa0;», qui est un périphérique en mode caractère, et non un fichier.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a block device, not a file.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;», qui conserve le relevé, est inutilisable&#xa0;: il mène à «&#xa0;%2&#xa0;», qui est un périphérique en mode bloc, et non un fichier.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a named pipe (FIFO), not a file.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;», qui conserve le relevé, est inutilisable&#xa0;: il mène à «&#xa0;%2&#xa0;», qui est un tube nommé (FIFO), et non un fichier.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a socket, not a file.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;», qui conserve le relevé, est inutilisable&#xa0;: il mène à «&#xa0;%2&#xa0;», qui est un socket, et non un fichier.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is not a regular file.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;», qui conserve le relevé, est inutilisable&#xa0;: il mène à «&#xa0;%2&#xa0;», qui n’est pas un fichier ordinaire.</translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: it is %2 bytes long, and a kept reading is never more than %3 bytes.</source>
        <extracomment>%1 is the kept file, %2 its size, %3 is 1048576.</extracomment>
        <translation>
            <numerusform>Le fichier «&#xa0;%1&#xa0;», qui conserve le relevé, est inutilisable&#xa0;: il fait %2 octet, et un relevé conservé ne dépasse jamais %3 octets.</numerusform>
            <numerusform>Le fichier «&#xa0;%1&#xa0;», qui conserve le relevé, est inutilisable&#xa0;: il fait %2 octets, et un relevé conservé ne dépasse jamais %3 octets.</numerusform>
        </translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: the key &quot;%2&quot; is missing from the section [%3].</source>
        <extracomment>%1 is the kept file, %2 a key of the file, %3 its section.</extracomment>
        <translation>Le fichier «&#xa0;%1&#xa0;», qui conserve le relevé, est inutilisable&#xa0;: la clé «&#xa0;%2&#xa0;» manque dans la section [%3].</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: the key &quot;%2&quot; holds &quot;%3&quot;, which is not a number.</source>
        <extracomment>%1 is the kept file, %2 a key of the file, %3 what it holds.</extracomment>
        <translation>Le fichier «&#xa0;%1&#xa0;», qui conserve le relevé, est inutilisable&#xa0;: la clé «&#xa0;%2&#xa0;» contient «&#xa0;%3&#xa0;», qui n’est pas un nombre.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: the key &quot;%2&quot; holds &quot;%3&quot;, outside 0 to %4.</source>
        <extracomment>%1 is the kept file, %2 a key of the file, %3 what it holds, %4 the largest number it may hold.</extracomment>
        <translation>Le fichier «&#xa0;%1&#xa0;», qui conserve le relevé, est inutilisable&#xa0;: la clé «&#xa0;%2&#xa0;» contient «&#xa0;%3&#xa0;», hors de l’intervalle de 0 à %4.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is more than %2 bytes long.</source>
        <extracomment>%1 is the kept file, %2 is 1048576.</extracomment>
        <translation>Le fichier «&#xa0;%1&#xa0;», qui conserve le relevé, est inutilisable&#xa0;: il fait plus de %2 octets.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is written in %2, and a kept reading is UTF-8 or ANSI text.</source>
        <extracomment>%1 is the kept file, %2 names an encoding (&quot;UTF-16 (little-endian)&quot;, ...).</extracomment>
        <translation>Le fichier «&#xa0;%1&#xa0;», qui conserve le relevé, est inutilisable&#xa0;: il est écrit en %2, alors qu’un relevé conservé est du texte UTF-8 ou ANSI.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it holds NUL bytes, so it is not UTF-8 or ANSI text (it may be UTF-16 without a byte-order mark).</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>Le fichier «&#xa0;%1&#xa0;», qui conserve le relevé, est inutilisable&#xa0;: il contient des octets NUL&#xa0;: ce n’est donc pas du texte UTF-8 ou ANSI (c’est peut-être de l’UTF-16 sans indicateur d’ordre des octets).</translation>
    </message>
    <message>
        <source>What it holds could not be copied aside (&quot;%1&quot;: %2). The meter starts at zero and leaves the file as it is: nothing is kept this run.</source>
        <extracomment>%1 is the copy it could not make, %2 the system&apos;s reason.</extracomment>
        <translation>Son contenu n’a pas pu être mis de côté («&#xa0;%1&#xa0;»&#xa0;: %2). Le compteur part de zéro et laisse le fichier tel quel&#xa0;: rien n’est conservé pendant cette exécution.</translation>
    </message>
    <message>
        <source>What it holds could not be copied aside (too many copies beside it already). The meter starts at zero and leaves the file as it is: nothing is kept this run.</source>
        <translation>Son contenu n’a pas pu être mis de côté (il y a déjà trop de copies à côté du fichier). Le compteur part de zéro et laisse le fichier tel quel&#xa0;: rien n’est conservé pendant cette exécution.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it cannot be opened (%3).</source>
        <extracomment>%1 is the lock file, %2 the kept file, %3 the system&apos;s reason.</extracomment>
        <translation>Le fichier de verrou «&#xa0;%1&#xa0;», qui empêche un second compteur d’utiliser «&#xa0;%2&#xa0;», est inutilisable&#xa0;: il ne peut pas être ouvert (%3).</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it cannot be locked (%3).</source>
        <translation>Le fichier de verrou «&#xa0;%1&#xa0;», qui empêche un second compteur d’utiliser «&#xa0;%2&#xa0;», est inutilisable&#xa0;: il ne peut pas être verrouillé (%3).</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it cannot be made (%3).</source>
        <translation>Le fichier de verrou «&#xa0;%1&#xa0;», qui empêche un second compteur d’utiliser «&#xa0;%2&#xa0;», est inutilisable&#xa0;: il ne peut pas être créé (%3).</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a symbolic link, not a lock file.</source>
        <extracomment>%1 is the lock file, %2 the kept file.</extracomment>
        <translation>Le fichier de verrou «&#xa0;%1&#xa0;», qui empêche un second compteur d’utiliser «&#xa0;%2&#xa0;», est inutilisable&#xa0;: c’est un lien symbolique, et non un fichier de verrou.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it was replaced again and again while it was being locked.</source>
        <translation>Le fichier de verrou «&#xa0;%1&#xa0;», qui empêche un second compteur d’utiliser «&#xa0;%2&#xa0;», est inutilisable&#xa0;: il a été remplacé encore et encore pendant son verrouillage.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a folder, not a lock file.</source>
        <translation>Le fichier de verrou «&#xa0;%1&#xa0;», qui empêche un second compteur d’utiliser «&#xa0;%2&#xa0;», est inutilisable&#xa0;: c’est un dossier, et non un fichier de verrou.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a character device, not a lock file.</source>
        <translation>Le fichier de verrou «&#xa0;%1&#xa0;», qui empêche un second compteur d’utiliser «&#xa0;%2&#xa0;», est inutilisable&#xa0;: c’est un périphérique en mode caractère, et non un fichier de verrou.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a block device, not a lock file.</source>
        <translation>Le fichier de verrou «&#xa0;%1&#xa0;», qui empêche un second compteur d’utiliser «&#xa0;%2&#xa0;», est inutilisable&#xa0;: c’est un périphérique en mode bloc, et non un fichier de verrou.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a named pipe (FIFO), not a lock file.</source>
        <translation>Le fichier de verrou «&#xa0;%1&#xa0;», qui empêche un second compteur d’utiliser «&#xa0;%2&#xa0;», est inutilisable&#xa0;: c’est un tube nommé (FIFO), et non un fichier de verrou.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a socket, not a lock file.</source>
        <translation>Le fichier de verrou «&#xa0;%1&#xa0;», qui empêche un second compteur d’utiliser «&#xa0;%2&#xa0;», est inutilisable&#xa0;: c’est un socket, et non un fichier de verrou.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is not a regular file, so it is not a lock file.</source>
        <translation>Le fichier de verrou «&#xa0;%1&#xa0;», qui empêche un second compteur d’utiliser «&#xa0;%2&#xa0;», est inutilisable&#xa0;: ce n’est pas un fichier ordinaire, donc pas un fichier de verrou.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: it is empty, and a lock file of this program never is. It is left as it is.</source>
        <extracomment>%1 is the lock file, %2 the kept file.</extracomment>
        <translation>«&#xa0;%1&#xa0;» est l’emplacement du fichier de verrou qui empêche un second compteur d’utiliser «&#xa0;%2&#xa0;», mais ce n’est pas un fichier de verrou de ce programme&#xa0;: il est vide, ce que n’est jamais un fichier de verrou de ce programme. Il est laissé tel quel.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: it belongs to another user. It is left as it is.</source>
        <translation>«&#xa0;%1&#xa0;» est l’emplacement du fichier de verrou qui empêche un second compteur d’utiliser «&#xa0;%2&#xa0;», mais ce n’est pas un fichier de verrou de ce programme&#xa0;: il appartient à un autre utilisateur. Il est laissé tel quel.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: it is not a lock file of this program, and something holds a lock on it. It is left as it is.</source>
        <translation>«&#xa0;%1&#xa0;» est l’emplacement du fichier de verrou qui empêche un second compteur d’utiliser «&#xa0;%2&#xa0;», mais ce n’est pas un fichier de verrou de ce programme&#xa0;: ce n’est pas un fichier de verrou de ce programme, et quelque chose le tient verrouillé. Il est laissé tel quel.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: it does not begin as the lock files of this program do. It is left as it is.</source>
        <translation>«&#xa0;%1&#xa0;» est l’emplacement du fichier de verrou qui empêche un second compteur d’utiliser «&#xa0;%2&#xa0;», mais ce n’est pas un fichier de verrou de ce programme&#xa0;: il ne commence pas comme les fichiers de verrou de ce programme. Il est laissé tel quel.</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (another meter keeps it now).</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>Le relevé ne peut pas être enregistré dans «&#xa0;%1&#xa0;» (un autre compteur le conserve désormais).</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (its lock file &quot;%2&quot; cannot be made (%3)).</source>
        <extracomment>%1 is the kept file, %2 its lock file, %3 the system&apos;s reason.</extracomment>
        <translation>Le relevé ne peut pas être enregistré dans «&#xa0;%1&#xa0;» (son fichier de verrou «&#xa0;%2&#xa0;» ne peut pas être créé (%3)).</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (its folder cannot be made).</source>
        <translation>Le relevé ne peut pas être enregistré dans «&#xa0;%1&#xa0;» (son dossier ne peut pas être créé).</translation>
    </message>
    <message numerus="yes">
        <source>The reading cannot be saved to &quot;%1&quot; (with the reading written in, it would be %2 bytes long, more than the %3 bytes a kept reading may be; make the rest of the file shorter).</source>
        <extracomment>%1 is the kept file, %2 the size it would have; %3 is 1048576.</extracomment>
        <translation>
            <numerusform>Le relevé ne peut pas être enregistré dans «&#xa0;%1&#xa0;» (avec le relevé, il ferait %2 octet, plus que les %3 octets permis pour un relevé conservé&#x202f;; raccourcissez le reste du fichier).</numerusform>
            <numerusform>Le relevé ne peut pas être enregistré dans «&#xa0;%1&#xa0;» (avec le relevé, il ferait %2 octets, plus que les %3 octets permis pour un relevé conservé&#x202f;; raccourcissez le reste du fichier).</numerusform>
        </translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (its folder &quot;%2&quot; may not be written in, and a save puts a new file in place of the old one there: %3).</source>
        <extracomment>%1 is the kept file, %2 its folder, %3 the system&apos;s reason.</extracomment>
        <translation>Le relevé ne peut pas être enregistré dans «&#xa0;%1&#xa0;» (il est interdit d’écrire dans son dossier «&#xa0;%2&#xa0;», or un enregistrement y met un nouveau fichier à la place de l’ancien&#xa0;: %3).</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (the new file is in place, but its folder could not be written out to the disk: %2).</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>Le relevé ne peut pas être enregistré dans «&#xa0;%1&#xa0;» (le nouveau fichier est en place, mais son dossier n’a pas pu être écrit sur le disque&#xa0;: %2).</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (the file is left as it was found).</source>
        <translation>Le relevé ne peut pas être enregistré dans «&#xa0;%1&#xa0;» (le fichier est laissé tel qu’il a été trouvé).</translation>
    </message>
    <message>
        <source>Another %1 (process %2) is already running and keeping its reading in &quot;%3&quot; (its lock file is &quot;%4&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. End the other one first, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 its process ID, %3 the kept file, %4 its lock file.</extracomment>
        <translation>Un autre %1 (processus %2) est déjà lancé et conserve son relevé dans «&#xa0;%3&#xa0;» (son fichier de verrou est «&#xa0;%4&#xa0;»).

Un seul compteur à la fois peut conserver un fichier, afin qu’aucun temps compté ne soit perdu&#xa0;: celui-ci ne démarre pas. Fermez d’abord l’autre, ou conservez ce relevé dans un autre fichier.</translation>
    </message>
    <message>
        <source>Another %1 is already running and keeping its reading in &quot;%2&quot; (its lock file is &quot;%3&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. End the other one first, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 the kept file, %3 its lock file.</extracomment>
        <translation>Un autre %1 est déjà lancé et conserve son relevé dans «&#xa0;%2&#xa0;» (son fichier de verrou est «&#xa0;%3&#xa0;»).

Un seul compteur à la fois peut conserver un fichier, afin qu’aucun temps compté ne soit perdu&#xa0;: celui-ci ne démarre pas. Fermez d’abord l’autre, ou conservez ce relevé dans un autre fichier.</translation>
    </message>
    <message>
        <source>This meter does not start. Keep the reading in a file of another name.</source>
        <translation>Ce compteur ne démarre pas. Conservez le relevé dans un fichier d’un autre nom.</translation>
    </message>
    <message>
        <source>This meter does not start. Remove what is in its place, or keep the reading in another file.</source>
        <translation>Ce compteur ne démarre pas. Supprimez ce qui se trouve à sa place, ou conservez le relevé dans un autre fichier.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been written by another meter or program since this meter last read or saved it, so this meter does not save over it: what it holds now stays as it is.

This meter keeps its own reading in &quot;%2&quot; from now on. To go on from that reading later, start the meter with --keep-reading=&quot;%3&quot;.</source>
        <extracomment>Told once. %1 is the kept file, %2 the new file beside it, %3 the same for the command line.</extracomment>
        <translation>«&#xa0;%1&#xa0;» a été écrit par un autre compteur ou un autre programme depuis que ce compteur l’a lu ou enregistré pour la dernière fois&#xa0;; ce compteur ne l’écrase donc pas&#xa0;: son contenu actuel reste tel quel.

Ce compteur conserve désormais son propre relevé dans «&#xa0;%2&#xa0;». Pour reprendre plus tard à partir de ce relevé, lancez le compteur avec --keep-reading=&quot;%3&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been written by another meter or program since this meter last read or saved it, so this meter does not save over it: what it holds now stays as it is.

Nor can this meter keep its own reading in a new file beside it, so it saves nothing more this run.</source>
        <extracomment>Told once. %1 is the kept file.</extracomment>
        <translation>«&#xa0;%1&#xa0;» a été écrit par un autre compteur ou un autre programme depuis que ce compteur l’a lu ou enregistré pour la dernière fois&#xa0;; ce compteur ne l’écrase donc pas&#xa0;: son contenu actuel reste tel quel.

Ce compteur ne peut pas non plus conserver son propre relevé dans un nouveau fichier à côté&#xa0;; il n’enregistre donc plus rien pendant cette exécution.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been written by another meter or program since this meter last read or saved it, so this meter does not save over it: what it holds now stays as it is.

Nor can this meter keep its own reading in &quot;%2&quot; (%3), so it saves nothing more this run.</source>
        <extracomment>Told once. %1 is the kept file, %2 the new file beside it, %3 the system&apos;s reason.</extracomment>
        <translation>«&#xa0;%1&#xa0;» a été écrit par un autre compteur ou un autre programme depuis que ce compteur l’a lu ou enregistré pour la dernière fois&#xa0;; ce compteur ne l’écrase donc pas&#xa0;: son contenu actuel reste tel quel.

Ce compteur ne peut pas non plus conserver son propre relevé dans «&#xa0;%2&#xa0;» (%3)&#xa0;; il n’enregistre donc plus rien pendant cette exécution.</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (the file is read-only, or another user&apos;s, so it may not be written over).</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>Le relevé ne peut pas être enregistré dans «&#xa0;%1&#xa0;» (le fichier est en lecture seule ou appartient à un autre utilisateur, il ne peut donc pas être remplacé).</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it ends in &quot;%2&quot;, so it names a folder, not a file.</source>
        <extracomment>%1 is the kept file, %2 how it ends: a backslash or slash, &quot;.&quot; or &quot;..&quot;.</extracomment>
        <translation>Le relevé conservé dans « %1 » est inutilisable : ce nom se termine par « %2 », il désigne donc un dossier, et non un fichier.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: to Windows, the colon in its name begins a data stream, so it names the stream &quot;%3&quot; inside the file &quot;%2&quot;, not a file of its own.</source>
        <extracomment>%1 is the kept file, %2 the name before its colon, %3 the name after it.</extracomment>
        <translation>Le relevé conservé dans « %1 » est inutilisable : pour Windows, le deux-points de ce nom ouvre un flux de données ; il désigne donc le flux « %3 » à l’intérieur du fichier « %2 », et non un fichier à part entière.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its path holds the control character %2, which Windows does not allow in the name of a file or folder.</source>
        <extracomment>%1 is the kept file, %2 a control character&apos;s code (U+0009).</extracomment>
        <translation>Le relevé conservé dans « %1 » est inutilisable : son chemin contient le caractère de contrôle %2, que Windows n’admet pas dans le nom d’un fichier ou d’un dossier.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its path holds &quot;%2&quot;, which Windows does not allow in the name of a file or folder.</source>
        <extracomment>%1 is the kept file, %2 the character (?, *, &lt;, &gt;, |, &quot;, :).</extracomment>
        <translation>Le relevé conservé dans « %1 » est inutilisable : son chemin contient « %2 », caractère que Windows n’admet pas dans le nom d’un fichier ou d’un dossier.</translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: its path is %2 bytes long, and the system takes paths of at most %3 bytes: a save first writes the new file under the name with %4 more.</source>
        <extracomment>%1 is the kept file, %2 its path&apos;s length, %3 the longest path the system takes, %4 how much longer the save&apos;s names are.</extracomment>
        <translation>
            <numerusform>Le relevé conservé dans « %1 » est inutilisable : son chemin fait %2 octet, et le système accepte des chemins d’au plus %3 octets : un enregistrement écrit d’abord le nouveau fichier sous ce nom allongé de %4.</numerusform>
            <numerusform>Le relevé conservé dans « %1 » est inutilisable : son chemin fait %2 octets, et le système accepte des chemins d’au plus %3 octets : un enregistrement écrit d’abord le nouveau fichier sous ce nom allongé de %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: the name of its folder &quot;%2&quot; is %3 bytes long, and the file system takes names of at most %4 bytes.</source>
        <extracomment>%1 is the kept file, %2 the name of a folder on its path, %3 that name&apos;s length, %4 the longest name the file system takes.</extracomment>
        <translation>
            <numerusform>Le relevé conservé dans « %1 » est inutilisable : le nom de son dossier « %2 » fait %3 octet, et le système de fichiers accepte des noms d’au plus %4 octets.</numerusform>
            <numerusform>Le relevé conservé dans « %1 » est inutilisable : le nom de son dossier « %2 » fait %3 octets, et le système de fichiers accepte des noms d’au plus %4 octets.</numerusform>
        </translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: &quot;%2&quot; is a symbolic link of the user %3 in a folder that every user may write in, so it leads wherever %3 chose, perhaps to a file of yours. Such a link is not followed.</source>
        <extracomment>%1 is the kept file, %2 the symbolic link on its way, %3 the user who owns the link (a login name, or a number).</extracomment>
        <translation>Le relevé conservé dans « %1 » est inutilisable : « %2 » est un lien symbolique de l’utilisateur %3 dans un dossier où chaque utilisateur peut écrire ; il mène donc là où %3 l’a voulu, peut-être vers l’un de vos fichiers. Un tel lien n’est pas suivi.</translation>
    </message>
    <message>
        <source>Another %1 (process %2), run by the user %3, is already running and keeping its reading in &quot;%4&quot; (its lock file is &quot;%5&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. Ask %3 to end that one, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 its process ID, %3 the user who runs it (a login name, or a number), %4 the kept file, %5 its lock file.</extracomment>
        <translation>Un autre %1 (processus %2), de l’utilisateur %3, est déjà lancé et conserve son relevé dans « %4 » (son fichier de verrou est « %5 »).

Un seul compteur à la fois peut conserver un fichier, afin qu’aucun temps compté ne soit perdu : celui-ci ne démarre pas. Demandez à %3 de fermer l’autre, ou conservez ce relevé dans un autre fichier.</translation>
    </message>
    <message>
        <source>Another %1, run by the user %2, is already running and keeping its reading in &quot;%3&quot; (its lock file is &quot;%4&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. Ask %2 to end that one, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 the user who runs it (a login name, or a number), %3 the kept file, %4 its lock file.</extracomment>
        <translation>Un autre %1, de l’utilisateur %2, est déjà lancé et conserve son relevé dans « %3 » (son fichier de verrou est « %4 »).

Un seul compteur à la fois peut conserver un fichier, afin qu’aucun temps compté ne soit perdu : celui-ci ne démarre pas. Demandez à %2 de fermer l’autre, ou conservez ce relevé dans un autre fichier.</translation>
    </message>
    <message>
        <source>The meter keeping &quot;%1&quot; holds its lock file, but could not also lock the file in &quot;%2&quot;, which is not a folder of this user&apos;s alone: should its lock file be removed while it runs, a second meter could start on the file.</source>
        <extracomment>On the standard error. %1 is the kept file, %2 the folder.</extracomment>
        <translation>Le compteur qui conserve « %1 » tient son fichier de verrou, mais n’a pas pu verrouiller aussi le fichier dans « %2 », qui n’est pas un dossier réservé à cet utilisateur : si son fichier de verrou était supprimé pendant qu’il tourne, un second compteur pourrait démarrer sur ce fichier.</translation>
    </message>
    <message>
        <source>The meter keeping &quot;%1&quot; holds its lock file, but could not also lock the file in &quot;%2&quot; (%3): should its lock file be removed while it runs, a second meter could start on the file.</source>
        <extracomment>On the standard error. %1 is the kept file, %2 the folder, %3 the system&apos;s reason.</extracomment>
        <translation>Le compteur qui conserve « %1 » tient son fichier de verrou, mais n’a pas pu verrouiller aussi le fichier dans « %2 » (%3) : si son fichier de verrou était supprimé pendant qu’il tourne, un second compteur pourrait démarrer sur ce fichier.</translation>
    </message>
</context>
<context>
    <name>launch</name>
    <message>
        <source>%1: the meter that keeps its reading in &quot;%2&quot; is already running, and has been brought forward.
</source>
        <extracomment>On the terminal (on Windows, only where started from a console), for a second start on a kept file. %1 is the program&apos;s name, %2 the file.</extracomment>
        <translation>%1&#xa0;: le compteur qui conserve son relevé dans «&#xa0;%2&#xa0;» est déjà lancé, et a été mis au premier plan.
</translation>
    </message>
</context>
<context>
    <name>main_window::KeptReminder</name>
    <message>
        <source>The reminder interval kept in &quot;%1&quot;, &quot;%2&quot;, is not a number of minutes from %4 to %5. The interval is %3 instead; the kept one is replaced at the next save.</source>
        <extracomment>%1 is the kept file, %2 the interval it holds, %3 the interval used instead, %4 and %5 are 1 and 59 (in the locale&apos;s digits).</extracomment>
        <translation>L’intervalle de rappel conservé dans «&#xa0;%1&#xa0;», «&#xa0;%2&#xa0;», n’est pas un nombre de minutes de %4 à %5. L’intervalle est %3 à la place&#xa0;; celui conservé sera remplacé au prochain enregistrement.</translation>
    </message>
</context>
<context>
    <name>main_window::SavePolicy</name>
    <message>
        <source>The meter keeps counting. This is reported only once.</source>
        <extracomment>After a failed save while the meter counts, which the box tells first.</extracomment>
        <translation>Le compteur continue de compter. Ce message n’apparaît qu’une fois.</translation>
    </message>
    <message>
        <source>If the program ends now, the reading %1 is not kept. Try again, or close without saving?</source>
        <extracomment>After a failed save at Exit, which the box tells first; its buttons are Retry and Close. %1 is the reading, as 000012:34:56.7.</extracomment>
        <translation>Si le programme se termine maintenant, le relevé %1 ne sera pas conservé. Réessayer, ou fermer sans enregistrer&#x202f;?</translation>
    </message>
    <message>
        <source>This is reported only once.</source>
        <translation>Ce message n’apparaît qu’une fois.</translation>
    </message>
</context>
</TS>
