<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>name[:options]</source>
        <comment>placeholder</comment>
        <translation>Name[:Optionen]</translation>
    </message>
    <message>
        <source>The platform plugin to use: xcb, wayland, offscreen, ...</source>
        <translation>Das zu verwendende Plattform-Plugin: xcb, wayland, offscreen, …</translation>
    </message>
    <message>
        <source>path</source>
        <comment>placeholder</comment>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Where to look for platform plugins.</source>
        <translation>Wo nach Plattform-Plugins gesucht wird.</translation>
    </message>
    <message>
        <source>theme</source>
        <comment>placeholder</comment>
        <translation>Thema</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>Das zu verwendende Plattform-Thema.</translation>
    </message>
    <message>
        <source>plugin</source>
        <comment>placeholder</comment>
        <translation>Plugin</translation>
    </message>
    <message>
        <source>Loads an additional plugin.</source>
        <translation>Lädt ein zusätzliches Plugin.</translation>
    </message>
    <message>
        <source>geometry</source>
        <comment>placeholder</comment>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>The main window&apos;s geometry, as WIDTHxHEIGHT+X+Y.</source>
        <translation>Die Geometrie des Hauptfensters, als BREITExHÖHE+X+Y.</translation>
    </message>
    <message>
        <source>icon</source>
        <comment>placeholder</comment>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>The windows&apos; icon.</source>
        <translation>Das Symbol der Fenster.</translation>
    </message>
    <message>
        <source>title</source>
        <comment>placeholder</comment>
        <translation>Titel</translation>
    </message>
    <message>
        <source>The main window&apos;s title.</source>
        <translation>Der Titel des Hauptfensters.</translation>
    </message>
    <message>
        <source>session</source>
        <comment>placeholder</comment>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>Restores the given desktop session.</source>
        <translation>Stellt die angegebene Desktop-Sitzung wieder her.</translation>
    </message>
    <message>
        <source>style</source>
        <comment>placeholder</comment>
        <translation>Stil</translation>
    </message>
    <message>
        <source>The widget style: Fusion, Windows, ...</source>
        <translation>Der Stil der Bedienelemente: Fusion, Windows, …</translation>
    </message>
    <message>
        <source>file</source>
        <comment>placeholder</comment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>A style sheet for every window.</source>
        <translation>Ein Stylesheet für alle Fenster.</translation>
    </message>
    <message>
        <source>display</source>
        <comment>placeholder</comment>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>The X display to use (X11).</source>
        <translation>Die zu verwendende X-Anzeige (X11).</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry (X11).</source>
        <translation>Dasselbe wie -qwindowgeometry (X11).</translation>
    </message>
    <message>
        <source>name</source>
        <comment>placeholder</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>The application name for the window manager (X11).</source>
        <translation>Der Anwendungsname für den Fenstermanager (X11).</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle (X11).</source>
        <translation>Dasselbe wie -qwindowtitle (X11).</translation>
    </message>
    <message>
        <source>visual</source>
        <comment>placeholder</comment>
        <translation>Visual</translation>
    </message>
    <message>
        <source>Forces a TrueColor visual (X11).</source>
        <translation>Erzwingt ein TrueColor-Visual (X11).</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Ordnet die Fenster von rechts nach links an.</translation>
    </message>
    <message>
        <source>Prints how many widgets were left at exit.</source>
        <translation>Gibt beim Beenden aus, wie viele Widgets übrig geblieben sind.</translation>
    </message>
    <message>
        <source>Never grabs the mouse or the keyboard.</source>
        <translation>Nimmt Maus und Tastatur nie exklusiv in Beschlag.</translation>
    </message>
    <message>
        <source>Grabs the mouse and the keyboard even under a debugger.</source>
        <translation>Nimmt Maus und Tastatur auch unter einem Debugger exklusiv in Beschlag.</translation>
    </message>
    <message>
        <source>Talks to the X server synchronously (X11).</source>
        <translation>Spricht synchron mit dem X-Server (X11).</translation>
    </message>
    <message>
        <source>A running-time meter with a recurring, always-on-top reminder.</source>
        <translation>Ein Betriebsstundenzähler mit einer wiederkehrenden Erinnerung, die stets im Vordergrund bleibt.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name --help gives the file after --keep-reading, in capitals as a placeholder.</extracomment>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>%1 See --help.</source>
        <extracomment>%1 is what is wrong, as Qt words it (&quot;Unknown option &apos;x&apos;.&quot;).</extracomment>
        <translation>%1 Siehe --help.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;. See --help.</source>
        <translation>Unerwartetes Argument „%1“. Siehe --help.</translation>
    </message>
    <message>
        <source>The name of the file after --keep-reading is not valid UTF-8, so it cannot be used exactly as given. Rename the file or choose another.</source>
        <translation>Der Name der Datei nach --keep-reading ist kein gültiges UTF-8 und kann daher nicht genau so verwendet werden, wie er angegeben wurde. Benennen Sie die Datei um oder wählen Sie eine andere.</translation>
    </message>
    <message>
        <source>The folder of the file after --keep-reading, &quot;%1&quot;, has a name that is not valid UTF-8, so it cannot be used exactly as given. Give the file with a full path in UTF-8, or start from another folder.</source>
        <extracomment>%1 is the folder.</extracomment>
        <translation>Der Ordner der Datei nach --keep-reading, „%1“, hat einen Namen, der kein gültiges UTF-8 ist, und kann daher nicht genau so verwendet werden, wie er angegeben wurde. Geben Sie die Datei mit vollständigem Pfad in UTF-8 an oder starten Sie aus einem anderen Ordner.</translation>
    </message>
    <message numerus="yes">
        <source>--keep-reading is given %n times; give it once, with the one file to keep the reading in.</source>
        <translation>
            <numerusform>--keep-reading wurde %n-mal angegeben; geben Sie es nur einmal an, mit der einen Datei, in der der Zählerstand aufbewahrt werden soll.</numerusform>
            <numerusform>--keep-reading wurde %n-mal angegeben; geben Sie es nur einmal an, mit der einen Datei, in der der Zählerstand aufbewahrt werden soll.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file after --keep-reading begins with ~, which stands for your home folder, but no home folder is known (HOME is not set, and the user database names none). Give the file with a full path.</source>
        <translation>Die Datei nach --keep-reading beginnt mit ~, das für Ihren Persönlichen Ordner steht, aber es ist kein Persönlicher Ordner bekannt (HOME ist nicht gesetzt, und die Benutzerdatenbank nennt keinen). Geben Sie die Datei mit vollständigem Pfad an.</translation>
    </message>
    <message>
        <source>No home folder is known to keep the reading in (HOME is not set, and the user database names none). Give the file: --keep-reading=FILE.</source>
        <extracomment>FILE is the name given the file in --help.</extracomment>
        <translation>Es ist kein Persönlicher Ordner bekannt, in dem der Zählerstand aufbewahrt werden könnte (HOME ist nicht gesetzt, und die Benutzerdatenbank nennt keinen). Geben Sie die Datei an: --keep-reading=DATEI.</translation>
    </message>
    <message>
        <source>The file after --keep-reading begins with ~%1, which stands for the home folder of the user %1, but no such user is known. Give the file with a full path, or with ./ before a name that begins with ~.</source>
        <extracomment>%1 is the user&apos;s name as given after ~.</extracomment>
        <translation>Die Datei nach --keep-reading beginnt mit ~%1, das für den Persönlichen Ordner des Benutzers %1 steht, aber ein solcher Benutzer ist nicht bekannt. Geben Sie die Datei mit vollständigem Pfad an oder mit ./ vor einem Namen, der mit ~ beginnt.</translation>
    </message>
    <message>
        <source>The folder of the file after --keep-reading, &quot;%1&quot;, does not exist. Check the name, or make the folder first: only the default file&apos;s folder is made.</source>
        <extracomment>%1 is the folder.</extracomment>
        <translation>Der Ordner der Datei nach --keep-reading, „%1“, existiert nicht. Prüfen Sie den Namen oder legen Sie den Ordner zuerst an: Angelegt wird nur der Ordner der vorgegebenen Datei.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Optionen der Befehlszeile an.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt die Hilfe einschließlich der Optionen von Qt an.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt die Versionsinformationen an.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the program as it was started, then &quot;[options]&quot;.</extracomment>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <extracomment>Shown after the program in the usage line.</extracomment>
        <translation>[Optionen]</translation>
    </message>
    <message>
        <source>Keep the reading, the reminder interval and the message between runs: start from what is kept in FILE and save it there at Pause, Reset, Exit, every minute of counting and when a changed box is left. The reading&apos;s tooltip names the file. FILE follows an = (--keep-reading=FILE) or comes as the next argument (--keep-reading FILE) where it does not begin with -. A leading ~/ in FILE stands for your home folder. FILE may be left out or left empty (--keep-reading=); it is then %1.</source>
        <extracomment>FILE is the name given the file above; %1 is the default file. The forms in parentheses are typed as shown, with FILE translated.</extracomment>
        <translation>Zählerstand, Erinnerungsintervall und Nachricht über das Programmende hinaus aufbewahren: beim Start das in DATEI Gespeicherte übernehmen und es bei Pause, Zurücksetzen, Beenden, in jeder gezählten Minute und beim Verlassen eines geänderten Feldes dort speichern. Der Tooltip des Zählerstands nennt die Datei. DATEI folgt auf ein = (--keep-reading=DATEI) oder kommt als nächstes Argument (--keep-reading DATEI), sofern sie nicht mit - beginnt. Ein ~/ am Anfang von DATEI steht für Ihren Persönlichen Ordner. DATEI kann weggelassen oder leer gelassen werden (--keep-reading=); sie ist dann %1.</translation>
    </message>
</context>
<context>
    <name>NoDisplay</name>
    <message>
        <source>There is no display to show the window on: DISPLAY is not set.</source>
        <translation>Es gibt keine Anzeige, auf der das Fenster erscheinen kann: DISPLAY ist nicht gesetzt.</translation>
    </message>
    <message>
        <source>The X display &quot;%1&quot; cannot be reached: no X server answers there, or it does not let this program in.</source>
        <extracomment>%1 is the display, as DISPLAY names it (&quot;:0&quot;).</extracomment>
        <translation>Die X-Anzeige „%1“ ist nicht erreichbar: Dort antwortet kein X-Server, oder er lässt dieses Programm nicht zu.</translation>
    </message>
    <message>
        <source>The Wayland display &quot;%1&quot; cannot be reached: it is gone, or WAYLAND_DISPLAY names another one.</source>
        <extracomment>%1 is the display, as WAYLAND_DISPLAY names it (&quot;wayland-0&quot;).</extracomment>
        <translation>Die Wayland-Anzeige „%1“ ist nicht erreichbar: Sie ist nicht mehr da, oder WAYLAND_DISPLAY nennt eine andere.</translation>
    </message>
    <message>
        <source>The window system &quot;%1&quot; could not be started.</source>
        <extracomment>%1 is the name of Qt&apos;s platform plugin (&quot;eglfs&quot;).</extracomment>
        <translation>Das Fenstersystem „%1“ ließ sich nicht starten.</translation>
    </message>
    <message>
        <source>Start the program in a desktop session, or name a display: DISPLAY=:0 for an X server, or QT_QPA_PLATFORM=offscreen for a test without a screen.</source>
        <translation>Starten Sie das Programm in einer Desktop-Sitzung, oder nennen Sie eine Anzeige: DISPLAY=:0 für einen X-Server oder QT_QPA_PLATFORM=offscreen für einen Test ohne Bildschirm.</translation>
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
        <translation>Gespeichert in %1</translation>
    </message>
    <message>
        <source>Standing still: the interval box holds no number</source>
        <extracomment>The reading&apos;s and the interval box&apos;s tooltip while the meter counts but the interval box is empty or holds no number: the reading stands still.</extracomment>
        <translation>Stillstand: Im Intervallfeld steht keine Zahl</translation>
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
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>This desktop does not let the Reminder window stay on top of other windows, nor lets the program beep. To have both, start the program in an X11 or XWayland session (for example with QT_QPA_PLATFORM=xcb).</source>
        <translation>Diese Arbeitsumgebung lässt das Erinnerungsfenster nicht über anderen Fenstern bleiben und das Programm keinen Signalton ausgeben. Für beides starten Sie das Programm in einer X11- oder XWayland-Sitzung (zum Beispiel mit QT_QPA_PLATFORM=xcb).</translation>
    </message>
    <message>
        <source>This desktop does not let the Reminder window stay on top of other windows, nor lets the program beep: other windows may cover the Reminder, and it opens without a sound.</source>
        <translation>Diese Arbeitsumgebung lässt das Erinnerungsfenster nicht über anderen Fenstern bleiben und das Programm keinen Signalton ausgeben: Andere Fenster können die Erinnerung verdecken, und sie erscheint ohne Ton.</translation>
    </message>
    <message>
        <source>This desktop does not let the Reminder window stay on top of other windows: its window manager does not support it, so other windows may cover the Reminder.</source>
        <translation>Diese Arbeitsumgebung lässt das Erinnerungsfenster nicht über anderen Fenstern bleiben: Der Fenstermanager unterstützt das nicht, daher können andere Fenster die Erinnerung verdecken.</translation>
    </message>
</context>
<context>
    <name>frmVelto</name>
    <message>
        <source>Start</source>
        <extracomment>The button that starts counting.</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Reminder Interval (mins)</source>
        <extracomment>Above the box for the reminder&apos;s interval, a whole number of minutes.</extracomment>
        <translation>Erinnerungsintervall (Min.)</translation>
    </message>
    <message>
        <source>Reminder Message</source>
        <extracomment>Above the box for the text the reminder shows.</extracomment>
        <translation>Erinnerungstext</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>The button that stops counting.</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Remember to Save</source>
        <extracomment>The reminder&apos;s text until the user types another.</extracomment>
        <translation>Speichern nicht vergessen</translation>
    </message>
    <message>
        <source>Hours : Minutes : Seconds . Tenths</source>
        <extracomment>The title over the reading 000000:00:00.0.</extracomment>
        <translation>Stunden : Minuten : Sekunden . Zehntel</translation>
    </message>
    <message>
        <source>Reset </source>
        <extracomment>The button that sets the reading back to zero, after a question. The English label ends in a blank, which a translation needs not.</extracomment>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The button that ends the program.</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>This action will reset the Timer. Do you wish to continue?</source>
        <extracomment>Asked before Reset; the buttons are OK and Cancel. &quot;WARNING&quot; is its title, in capitals.</extracomment>
        <translation>Damit wird der Zähler auf null zurückgesetzt. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>WARNUNG</translation>
    </message>
    <message>
        <source>Interval must be an integer between %1 and %2 mins.  Please Reenter a value.</source>
        <extracomment>When the interval typed is not a whole number of minutes from %1 to %2 (1 and 59, in the locale&apos;s digits).</extracomment>
        <translation>Das Intervall muss eine ganze Zahl zwischen %1 und %2 Minuten sein. Bitte geben Sie einen neuen Wert ein.</translation>
    </message>
</context>
<context>
    <name>keeping</name>
    <message>
        <source>The meter starts at zero and leaves the file as it is: nothing is kept this run.</source>
        <translation>Der Zähler beginnt bei null und lässt die Datei, wie sie ist: In diesem Lauf wird nichts aufbewahrt.</translation>
    </message>
    <message>
        <source>The meter starts at zero.</source>
        <translation>Der Zähler beginnt bei null.</translation>
    </message>
    <message>
        <source>What it held has been copied to &quot;%1&quot;. The meter starts at zero and saves its reading into &quot;%2&quot; from now on.</source>
        <extracomment>%1 is the copy, %2 the kept file.</extracomment>
        <translation>Ihr Inhalt wurde nach „%1“ kopiert. Der Zähler beginnt bei null und speichert seinen Stand ab jetzt in „%2“.</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (%2).</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>Der Zählerstand kann nicht in „%1“ gespeichert werden (%2).</translation>
    </message>
    <message>
        <source>The folder of &quot;%1&quot; is on a file system that cannot lock files (%2), as a network folder without its lock service cannot, so this meter could not keep a second one off the file.

This meter does not start. Keep the reading in a folder on this computer&apos;s own disk, or have file locking turned on where the folder is.</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>Der Ordner von „%1“ liegt auf einem Dateisystem, das keine Dateien sperren kann (%2), wie ein Netzwerkordner ohne seinen Sperrdienst; dieser Zähler könnte also einen zweiten nicht von der Datei fernhalten.

Dieser Zähler startet nicht. Bewahren Sie den Zählerstand in einem Ordner auf der eigenen Festplatte dieses Computers auf, oder lassen Sie dort, wo der Ordner liegt, das Sperren von Dateien einschalten.</translation>
    </message>
    <message>
        <source>error %1</source>
        <extracomment>A Windows error that has no text of its own; %1 is its code.</extracomment>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its name ends in &quot;%2&quot;, as the lock files of this program do, so it may be another meter&apos;s lock.</source>
        <extracomment>%1 is the kept file, %2 &quot;.lock&quot;.</extracomment>
        <translation>Die Datei „%1“ mit dem aufbewahrten Zählerstand kann nicht verwendet werden: ihr Name endet auf „%2“ wie die Sperrdateien dieses Programms; sie könnte also die Sperre eines anderen Zählers sein.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its name holds U+FFFD, the stand-in for bytes that are not UTF-8, so it may not be the file meant.</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>Die Datei „%1“ mit dem aufbewahrten Zählerstand kann nicht verwendet werden: ihr Name enthält U+FFFD, den Platzhalter für Bytes, die kein UTF-8 sind; es ist also vielleicht nicht die gemeinte Datei.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, whose name holds U+FFFD, the stand-in for bytes that are not UTF-8, so it may not be the file meant.</source>
        <extracomment>%1 is the kept file, %2 where it leads.</extracomment>
        <translation>Die Datei „%1“ mit dem aufbewahrten Zählerstand kann nicht verwendet werden: sie verweist auf „%2“, dessen Name U+FFFD enthält, den Platzhalter für Bytes, die kein UTF-8 sind; es ist also vielleicht nicht die gemeinte Datei.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: Windows takes &quot;%2&quot; for the device %3, not a file.</source>
        <extracomment>%1 is the kept file, %2 its name, %3 the device Windows takes it for (NUL, COM1, ...).</extracomment>
        <translation>Die Datei „%1“ mit dem aufbewahrten Zählerstand kann nicht verwendet werden: Windows hält „%2“ für das Gerät %3, nicht für eine Datei.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its network folder &quot;%2&quot; cannot be reached.</source>
        <extracomment>%1 is the kept file, %2 the network folder (\servershare).</extracomment>
        <translation>Die Datei „%1“ mit dem aufbewahrten Zählerstand kann nicht verwendet werden: ihr Netzwerkordner „%2“ ist nicht erreichbar.</translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: its name is %2 characters long, and Windows takes names of at most %3: a save first writes the new file under the name with %4 more, and the lock file beside it has %5 more.</source>
        <extracomment>%1 is the kept file, %2 its name&apos;s length, %3 the longest name Windows takes, %4 and %5 how much longer the save&apos;s names are.</extracomment>
        <translation>
            <numerusform>Die Datei „%1“ mit dem aufbewahrten Zählerstand kann nicht verwendet werden: ihr Name ist %2 Zeichen lang, und Windows nimmt Namen von höchstens %3 Zeichen an: Beim Speichern wird die neue Datei zuerst unter dem Namen mit %4 mehr geschrieben, und die Sperrdatei daneben hat %5 mehr.</numerusform>
            <numerusform>Die Datei „%1“ mit dem aufbewahrten Zählerstand kann nicht verwendet werden: ihr Name ist %2 Zeichen lang, und Windows nimmt Namen von höchstens %3 Zeichen an: Beim Speichern wird die neue Datei zuerst unter dem Namen mit %4 mehr geschrieben, und die Sperrdatei daneben hat %5 mehr.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: its name is %2 bytes long, and its folder takes names of at most %3 bytes: a save first writes the new file under the name with %4 more, and the lock file beside it has %5 more.</source>
        <translation>
            <numerusform>Die Datei „%1“ mit dem aufbewahrten Zählerstand kann nicht verwendet werden: ihr Name ist %2 Byte lang, und ihr Ordner nimmt Namen von höchstens %3 Byte auf: Beim Speichern wird die neue Datei zuerst unter dem Namen mit %4 mehr geschrieben, und die Sperrdatei daneben hat %5 mehr.</numerusform>
            <numerusform>Die Datei „%1“ mit dem aufbewahrten Zählerstand kann nicht verwendet werden: ihr Name ist %2 Byte lang, und ihr Ordner nimmt Namen von höchstens %3 Byte auf: Beim Speichern wird die neue Datei zuerst unter dem Namen mit %4 mehr geschrieben, und die Sperrdatei daneben hat %5 mehr.</numerusform>
        </translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it cannot be read (%2).</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>Die Datei „%1“ mit dem aufbewahrten Zählerstand kann nicht verwendet werden: sie kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a folder, not a file.</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>Die Datei „%1“ mit dem aufbewahrten Zählerstand kann nicht verwendet werden: es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a character device, not a file.</source>
        <translation>Die Datei „%1“ mit dem aufbewahrten Zählerstand kann nicht verwendet werden: es ist ein zeichenorientiertes Gerät, keine Datei.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a block device, not a file.</source>
        <translation>Die Datei „%1“ mit dem aufbewahrten Zählerstand kann nicht verwendet werden: es ist ein blockorientiertes Gerät, keine Datei.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a named pipe (FIFO), not a file.</source>
        <translation>Die Datei „%1“ mit dem aufbewahrten Zählerstand kann nicht verwendet werden: es ist eine benannte Pipe (FIFO), keine Datei.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a socket, not a file.</source>
        <translation>Die Datei „%1“ mit dem aufbewahrten Zählerstand kann nicht verwendet werden: es ist ein Socket, keine Datei.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is not a regular file.</source>
        <translation>Die Datei „%1“ mit dem aufbewahrten Zählerstand kann nicht verwendet werden: es ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a folder, not a file.</source>
        <extracomment>%1 is the kept file, %2 where it leads.</extracomment>
        <translation>Die Datei „%1“ mit dem aufbewahrten Zählerstand kann nicht verwendet werden: sie verweist auf „%2“, und das ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a character device, not a file.</source>
        <translation>Die Datei „%1“ mit dem aufbewahrten Zählerstand kann nicht verwendet werden: sie verweist auf „%2“, und das ist ein zeichenorientiertes Gerät, keine Datei.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a block device, not a file.</source>
        <translation>Die Datei „%1“ mit dem aufbewahrten Zählerstand kann nicht verwendet werden: sie verweist auf „%2“, und das ist ein blockorientiertes Gerät, keine Datei.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a named pipe (FIFO), not a file.</source>
        <translation>Die Datei „%1“ mit dem aufbewahrten Zählerstand kann nicht verwendet werden: sie verweist auf „%2“, und das ist eine benannte Pipe (FIFO), keine Datei.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a socket, not a file.</source>
        <translation>Die Datei „%1“ mit dem aufbewahrten Zählerstand kann nicht verwendet werden: sie verweist auf „%2“, und das ist ein Socket, keine Datei.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is not a regular file.</source>
        <translation>Die Datei „%1“ mit dem aufbewahrten Zählerstand kann nicht verwendet werden: sie verweist auf „%2“, und das ist keine reguläre Datei.</translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: it is %2 bytes long, and a kept reading is never more than %3 bytes.</source>
        <extracomment>%1 is the kept file, %2 its size, %3 is 1048576.</extracomment>
        <translation>
            <numerusform>Die Datei „%1“ mit dem aufbewahrten Zählerstand kann nicht verwendet werden: sie ist %2 Byte lang, und ein aufbewahrter Zählerstand ist nie länger als %3 Byte.</numerusform>
            <numerusform>Die Datei „%1“ mit dem aufbewahrten Zählerstand kann nicht verwendet werden: sie ist %2 Byte lang, und ein aufbewahrter Zählerstand ist nie länger als %3 Byte.</numerusform>
        </translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: the key &quot;%2&quot; is missing from the section [%3].</source>
        <extracomment>%1 is the kept file, %2 a key of the file, %3 its section.</extracomment>
        <translation>Die Datei „%1“ mit dem aufbewahrten Zählerstand kann nicht verwendet werden: der Schlüssel „%2“ fehlt im Abschnitt [%3].</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: the key &quot;%2&quot; holds &quot;%3&quot;, which is not a number.</source>
        <extracomment>%1 is the kept file, %2 a key of the file, %3 what it holds.</extracomment>
        <translation>Die Datei „%1“ mit dem aufbewahrten Zählerstand kann nicht verwendet werden: der Schlüssel „%2“ enthält „%3“, und das ist keine Zahl.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: the key &quot;%2&quot; holds &quot;%3&quot;, outside 0 to %4.</source>
        <extracomment>%1 is the kept file, %2 a key of the file, %3 what it holds, %4 the largest number it may hold.</extracomment>
        <translation>Die Datei „%1“ mit dem aufbewahrten Zählerstand kann nicht verwendet werden: der Schlüssel „%2“ enthält „%3“, außerhalb von 0 bis %4.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is more than %2 bytes long.</source>
        <extracomment>%1 is the kept file, %2 is 1048576.</extracomment>
        <translation>Die Datei „%1“ mit dem aufbewahrten Zählerstand kann nicht verwendet werden: sie ist länger als %2 Byte.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is written in %2, and a kept reading is UTF-8 or ANSI text.</source>
        <extracomment>%1 is the kept file, %2 names an encoding (&quot;UTF-16 (little-endian)&quot;, ...).</extracomment>
        <translation>Die Datei „%1“ mit dem aufbewahrten Zählerstand kann nicht verwendet werden: sie ist in %2 geschrieben, ein aufbewahrter Zählerstand ist aber UTF-8- oder ANSI-Text.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it holds NUL bytes, so it is not UTF-8 or ANSI text (it may be UTF-16 without a byte-order mark).</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>Die Datei „%1“ mit dem aufbewahrten Zählerstand kann nicht verwendet werden: sie enthält NUL-Bytes und ist daher kein UTF-8- oder ANSI-Text (vielleicht UTF-16 ohne Byte-Order-Mark).</translation>
    </message>
    <message>
        <source>What it holds could not be copied aside (&quot;%1&quot;: %2). The meter starts at zero and leaves the file as it is: nothing is kept this run.</source>
        <extracomment>%1 is the copy it could not make, %2 the system&apos;s reason.</extracomment>
        <translation>Von ihrem Inhalt konnte keine Sicherungskopie angelegt werden („%1“: %2). Der Zähler beginnt bei null und lässt die Datei, wie sie ist: In diesem Lauf wird nichts aufbewahrt.</translation>
    </message>
    <message>
        <source>What it holds could not be copied aside (too many copies beside it already). The meter starts at zero and leaves the file as it is: nothing is kept this run.</source>
        <translation>Von ihrem Inhalt konnte keine Sicherungskopie angelegt werden (es liegen schon zu viele Kopien daneben). Der Zähler beginnt bei null und lässt die Datei, wie sie ist: In diesem Lauf wird nichts aufbewahrt.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it cannot be opened (%3).</source>
        <extracomment>%1 is the lock file, %2 the kept file, %3 the system&apos;s reason.</extracomment>
        <translation>Die Sperrdatei „%1“, die einen zweiten Zähler von „%2“ fernhält, kann nicht verwendet werden: sie kann nicht geöffnet werden (%3).</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it cannot be locked (%3).</source>
        <translation>Die Sperrdatei „%1“, die einen zweiten Zähler von „%2“ fernhält, kann nicht verwendet werden: sie kann nicht gesperrt werden (%3).</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it cannot be made (%3).</source>
        <translation>Die Sperrdatei „%1“, die einen zweiten Zähler von „%2“ fernhält, kann nicht verwendet werden: sie kann nicht angelegt werden (%3).</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a symbolic link, not a lock file.</source>
        <extracomment>%1 is the lock file, %2 the kept file.</extracomment>
        <translation>Die Sperrdatei „%1“, die einen zweiten Zähler von „%2“ fernhält, kann nicht verwendet werden: es ist eine symbolische Verknüpfung, keine Sperrdatei.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it was replaced again and again while it was being locked.</source>
        <translation>Die Sperrdatei „%1“, die einen zweiten Zähler von „%2“ fernhält, kann nicht verwendet werden: sie wurde während des Sperrens immer wieder ersetzt.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a folder, not a lock file.</source>
        <translation>Die Sperrdatei „%1“, die einen zweiten Zähler von „%2“ fernhält, kann nicht verwendet werden: es ist ein Ordner, keine Sperrdatei.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a character device, not a lock file.</source>
        <translation>Die Sperrdatei „%1“, die einen zweiten Zähler von „%2“ fernhält, kann nicht verwendet werden: es ist ein zeichenorientiertes Gerät, keine Sperrdatei.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a block device, not a lock file.</source>
        <translation>Die Sperrdatei „%1“, die einen zweiten Zähler von „%2“ fernhält, kann nicht verwendet werden: es ist ein blockorientiertes Gerät, keine Sperrdatei.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a named pipe (FIFO), not a lock file.</source>
        <translation>Die Sperrdatei „%1“, die einen zweiten Zähler von „%2“ fernhält, kann nicht verwendet werden: es ist eine benannte Pipe (FIFO), keine Sperrdatei.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a socket, not a lock file.</source>
        <translation>Die Sperrdatei „%1“, die einen zweiten Zähler von „%2“ fernhält, kann nicht verwendet werden: es ist ein Socket, keine Sperrdatei.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is not a regular file, so it is not a lock file.</source>
        <translation>Die Sperrdatei „%1“, die einen zweiten Zähler von „%2“ fernhält, kann nicht verwendet werden: es ist keine reguläre Datei und damit keine Sperrdatei.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: it is empty, and a lock file of this program never is. It is left as it is.</source>
        <extracomment>%1 is the lock file, %2 the kept file.</extracomment>
        <translation>„%1“ ist der Platz der Sperrdatei, die einen zweiten Zähler von „%2“ fernhält, aber dort liegt keine Sperrdatei dieses Programms: sie ist leer, und das ist eine Sperrdatei dieses Programms nie. Sie bleibt unverändert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: it belongs to another user. It is left as it is.</source>
        <translation>„%1“ ist der Platz der Sperrdatei, die einen zweiten Zähler von „%2“ fernhält, aber dort liegt keine Sperrdatei dieses Programms: sie gehört einem anderen Benutzer. Sie bleibt unverändert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: it is not a lock file of this program, and something holds a lock on it. It is left as it is.</source>
        <translation>„%1“ ist der Platz der Sperrdatei, die einen zweiten Zähler von „%2“ fernhält, aber dort liegt keine Sperrdatei dieses Programms: sie ist keine Sperrdatei dieses Programms, und etwas hält eine Sperre darauf. Sie bleibt unverändert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: it does not begin as the lock files of this program do. It is left as it is.</source>
        <translation>„%1“ ist der Platz der Sperrdatei, die einen zweiten Zähler von „%2“ fernhält, aber dort liegt keine Sperrdatei dieses Programms: sie beginnt nicht so wie die Sperrdateien dieses Programms. Sie bleibt unverändert.</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (another meter keeps it now).</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>Der Zählerstand kann nicht in „%1“ gespeichert werden (ein anderer Zähler bewahrt dort jetzt seinen Stand auf).</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (its lock file &quot;%2&quot; cannot be made (%3)).</source>
        <extracomment>%1 is the kept file, %2 its lock file, %3 the system&apos;s reason.</extracomment>
        <translation>Der Zählerstand kann nicht in „%1“ gespeichert werden (die zugehörige Sperrdatei „%2“ kann nicht angelegt werden (%3)).</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (its folder cannot be made).</source>
        <translation>Der Zählerstand kann nicht in „%1“ gespeichert werden (der Ordner der Datei kann nicht angelegt werden).</translation>
    </message>
    <message numerus="yes">
        <source>The reading cannot be saved to &quot;%1&quot; (with the reading written in, it would be %2 bytes long, more than the %3 bytes a kept reading may be; make the rest of the file shorter).</source>
        <extracomment>%1 is the kept file, %2 the size it would have; %3 is 1048576.</extracomment>
        <translation>
            <numerusform>Der Zählerstand kann nicht in „%1“ gespeichert werden (mit dem Zählerstand wäre die Datei %2 Byte lang, mehr als die %3 Byte, die ein aufbewahrter Zählerstand haben darf; kürzen Sie den Rest der Datei).</numerusform>
            <numerusform>Der Zählerstand kann nicht in „%1“ gespeichert werden (mit dem Zählerstand wäre die Datei %2 Byte lang, mehr als die %3 Byte, die ein aufbewahrter Zählerstand haben darf; kürzen Sie den Rest der Datei).</numerusform>
        </translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (its folder &quot;%2&quot; may not be written in, and a save puts a new file in place of the old one there: %3).</source>
        <extracomment>%1 is the kept file, %2 its folder, %3 the system&apos;s reason.</extracomment>
        <translation>Der Zählerstand kann nicht in „%1“ gespeichert werden (in den Ordner „%2“ darf nicht geschrieben werden, und beim Speichern tritt dort eine neue Datei an die Stelle der alten: %3).</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (the new file is in place, but its folder could not be written out to the disk: %2).</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>Der Zählerstand kann nicht in „%1“ gespeichert werden (die neue Datei ist an ihrem Platz, aber der Ordner der Datei konnte nicht auf die Festplatte geschrieben werden: %2).</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (the file is left as it was found).</source>
        <translation>Der Zählerstand kann nicht in „%1“ gespeichert werden (die Datei bleibt, wie sie vorgefunden wurde).</translation>
    </message>
    <message>
        <source>Another %1 (process %2) is already running and keeping its reading in &quot;%3&quot; (its lock file is &quot;%4&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. End the other one first, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 its process ID, %3 the kept file, %4 its lock file.</extracomment>
        <translation>Ein anderer %1 (Prozess %2) läuft bereits und bewahrt seinen Zählerstand in „%3“ auf (seine Sperrdatei ist „%4“).

Nur ein Zähler zugleich darf seinen Zählerstand in einer Datei aufbewahren, damit keine gezählte Zeit verloren geht: Dieser startet nicht. Beenden Sie zuerst den anderen oder bewahren Sie diesen Zählerstand in einer anderen Datei auf.</translation>
    </message>
    <message>
        <source>Another %1 is already running and keeping its reading in &quot;%2&quot; (its lock file is &quot;%3&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. End the other one first, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 the kept file, %3 its lock file.</extracomment>
        <translation>Ein anderer %1 läuft bereits und bewahrt seinen Zählerstand in „%2“ auf (seine Sperrdatei ist „%3“).

Nur ein Zähler zugleich darf seinen Zählerstand in einer Datei aufbewahren, damit keine gezählte Zeit verloren geht: Dieser startet nicht. Beenden Sie zuerst den anderen oder bewahren Sie diesen Zählerstand in einer anderen Datei auf.</translation>
    </message>
    <message>
        <source>This meter does not start. Keep the reading in a file of another name.</source>
        <translation>Dieser Zähler startet nicht. Bewahren Sie den Zählerstand in einer Datei mit anderem Namen auf.</translation>
    </message>
    <message>
        <source>This meter does not start. Remove what is in its place, or keep the reading in another file.</source>
        <translation>Dieser Zähler startet nicht. Entfernen Sie, was an ihrer Stelle steht, oder bewahren Sie den Zählerstand in einer anderen Datei auf.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been written by another meter or program since this meter last read or saved it, so this meter does not save over it: what it holds now stays as it is.

This meter keeps its own reading in &quot;%2&quot; from now on. To go on from that reading later, start the meter with --keep-reading=&quot;%3&quot;.</source>
        <extracomment>Told once. %1 is the kept file, %2 the new file beside it, %3 the same for the command line.</extracomment>
        <translation>„%1“ wurde seit dem letzten Lesen oder Speichern durch diesen Zähler von einem anderen Zähler oder Programm geschrieben, daher speichert dieser Zähler nicht darüber: Was die Datei jetzt enthält, bleibt, wie es ist.

Dieser Zähler bewahrt seinen eigenen Zählerstand von jetzt an in „%2“ auf. Um später mit diesem Zählerstand weiterzumachen, starten Sie den Zähler mit --keep-reading=&quot;%3&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been written by another meter or program since this meter last read or saved it, so this meter does not save over it: what it holds now stays as it is.

Nor can this meter keep its own reading in a new file beside it, so it saves nothing more this run.</source>
        <extracomment>Told once. %1 is the kept file.</extracomment>
        <translation>„%1“ wurde seit dem letzten Lesen oder Speichern durch diesen Zähler von einem anderen Zähler oder Programm geschrieben, daher speichert dieser Zähler nicht darüber: Was die Datei jetzt enthält, bleibt, wie es ist.

Auch in einer neuen Datei daneben kann dieser Zähler seinen eigenen Zählerstand nicht aufbewahren, daher speichert er in diesem Lauf nichts mehr.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been written by another meter or program since this meter last read or saved it, so this meter does not save over it: what it holds now stays as it is.

Nor can this meter keep its own reading in &quot;%2&quot; (%3), so it saves nothing more this run.</source>
        <extracomment>Told once. %1 is the kept file, %2 the new file beside it, %3 the system&apos;s reason.</extracomment>
        <translation>„%1“ wurde seit dem letzten Lesen oder Speichern durch diesen Zähler von einem anderen Zähler oder Programm geschrieben, daher speichert dieser Zähler nicht darüber: Was die Datei jetzt enthält, bleibt, wie es ist.

Auch in „%2“ kann dieser Zähler seinen eigenen Zählerstand nicht aufbewahren (%3), daher speichert er in diesem Lauf nichts mehr.</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (the file is read-only, or another user&apos;s, so it may not be written over).</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>Der Zählerstand kann nicht in „%1“ gespeichert werden (die Datei ist schreibgeschützt oder gehört einem anderen Benutzer und darf daher nicht überschrieben werden).</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it ends in &quot;%2&quot;, so it names a folder, not a file.</source>
        <extracomment>%1 is the kept file, %2 how it ends: a backslash or slash, &quot;.&quot; or &quot;..&quot;.</extracomment>
        <translation>Der in „%1“ aufbewahrte Zählerstand kann nicht verwendet werden: der Name endet auf „%2“, er benennt also einen Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: to Windows, the colon in its name begins a data stream, so it names the stream &quot;%3&quot; inside the file &quot;%2&quot;, not a file of its own.</source>
        <extracomment>%1 is the kept file, %2 the name before its colon, %3 the name after it.</extracomment>
        <translation>Der in „%1“ aufbewahrte Zählerstand kann nicht verwendet werden: für Windows beginnt mit dem Doppelpunkt im Namen ein Datenstrom, der Name benennt also den Datenstrom „%3“ in der Datei „%2“, keine eigene Datei.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its path holds the control character %2, which Windows does not allow in the name of a file or folder.</source>
        <extracomment>%1 is the kept file, %2 a control character&apos;s code (U+0009).</extracomment>
        <translation>Der in „%1“ aufbewahrte Zählerstand kann nicht verwendet werden: der Pfad enthält das Steuerzeichen %2, das Windows im Namen einer Datei oder eines Ordners nicht zulässt.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its path holds &quot;%2&quot;, which Windows does not allow in the name of a file or folder.</source>
        <extracomment>%1 is the kept file, %2 the character (?, *, &lt;, &gt;, |, &quot;, :).</extracomment>
        <translation>Der in „%1“ aufbewahrte Zählerstand kann nicht verwendet werden: der Pfad enthält das Zeichen „%2“, das Windows im Namen einer Datei oder eines Ordners nicht zulässt.</translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: its path is %2 bytes long, and the system takes paths of at most %3 bytes: a save first writes the new file under the name with %4 more.</source>
        <extracomment>%1 is the kept file, %2 its path&apos;s length, %3 the longest path the system takes, %4 how much longer the save&apos;s names are.</extracomment>
        <translation>
            <numerusform>Der in „%1“ aufbewahrte Zählerstand kann nicht verwendet werden: ihr Pfad ist %2 Byte lang, und das System nimmt Pfade von höchstens %3 Byte an: Beim Speichern wird die neue Datei zuerst unter dem Namen mit %4 mehr geschrieben.</numerusform>
            <numerusform>Der in „%1“ aufbewahrte Zählerstand kann nicht verwendet werden: ihr Pfad ist %2 Byte lang, und das System nimmt Pfade von höchstens %3 Byte an: Beim Speichern wird die neue Datei zuerst unter dem Namen mit %4 mehr geschrieben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: the name of its folder &quot;%2&quot; is %3 bytes long, and the file system takes names of at most %4 bytes.</source>
        <extracomment>%1 is the kept file, %2 the name of a folder on its path, %3 that name&apos;s length, %4 the longest name the file system takes.</extracomment>
        <translation>
            <numerusform>Der in „%1“ aufbewahrte Zählerstand kann nicht verwendet werden: Der Name ihres Ordners „%2“ ist %3 Byte lang, und das Dateisystem nimmt Namen von höchstens %4 Byte an.</numerusform>
            <numerusform>Der in „%1“ aufbewahrte Zählerstand kann nicht verwendet werden: Der Name ihres Ordners „%2“ ist %3 Byte lang, und das Dateisystem nimmt Namen von höchstens %4 Byte an.</numerusform>
        </translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: &quot;%2&quot; is a symbolic link of the user %3 in a folder that every user may write in, so it leads wherever %3 chose, perhaps to a file of yours. Such a link is not followed.</source>
        <extracomment>%1 is the kept file, %2 the symbolic link on its way, %3 the user who owns the link (a login name, or a number).</extracomment>
        <translation>Der in „%1“ aufbewahrte Zählerstand kann nicht verwendet werden: „%2“ ist eine symbolische Verknüpfung des Benutzers %3 in einem Ordner, in den jeder Benutzer schreiben darf; sie führt also, wohin %3 wollte, vielleicht zu einer Ihrer Dateien. Einer solchen Verknüpfung wird nicht gefolgt.</translation>
    </message>
    <message>
        <source>Another %1 (process %2), run by the user %3, is already running and keeping its reading in &quot;%4&quot; (its lock file is &quot;%5&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. Ask %3 to end that one, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 its process ID, %3 the user who runs it (a login name, or a number), %4 the kept file, %5 its lock file.</extracomment>
        <translation>Ein anderer %1 (Prozess %2) des Benutzers %3 läuft bereits und behält seinen Zählerstand in „%4“ (seine Sperrdatei ist „%5“).

Nur ein Zähler zugleich darf seinen Zählerstand in einer Datei aufbewahren, damit keine gezählte Zeit verloren geht: Dieser startet nicht. Bitten Sie %3, jenen zu beenden, oder bewahren Sie diesen Zählerstand in einer anderen Datei auf.</translation>
    </message>
    <message>
        <source>Another %1, run by the user %2, is already running and keeping its reading in &quot;%3&quot; (its lock file is &quot;%4&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. Ask %2 to end that one, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 the user who runs it (a login name, or a number), %3 the kept file, %4 its lock file.</extracomment>
        <translation>Ein anderer %1 des Benutzers %2 läuft bereits und behält seinen Zählerstand in „%3“ (seine Sperrdatei ist „%4“).

Nur ein Zähler zugleich darf seinen Zählerstand in einer Datei aufbewahren, damit keine gezählte Zeit verloren geht: Dieser startet nicht. Bitten Sie %2, jenen zu beenden, oder bewahren Sie diesen Zählerstand in einer anderen Datei auf.</translation>
    </message>
    <message>
        <source>The meter keeping &quot;%1&quot; holds its lock file, but could not also lock the file in &quot;%2&quot;, which is not a folder of this user&apos;s alone: should its lock file be removed while it runs, a second meter could start on the file.</source>
        <extracomment>On the standard error. %1 is the kept file, %2 the folder.</extracomment>
        <translation>Der Zähler, der „%1“ aufbewahrt, hält seine Sperrdatei, konnte die Datei aber nicht auch in „%2“ sperren, da dieser Ordner nicht diesem Benutzer allein gehört: Würde seine Sperrdatei entfernt, während er läuft, könnte ein zweiter Zähler mit der Datei starten.</translation>
    </message>
    <message>
        <source>The meter keeping &quot;%1&quot; holds its lock file, but could not also lock the file in &quot;%2&quot; (%3): should its lock file be removed while it runs, a second meter could start on the file.</source>
        <extracomment>On the standard error. %1 is the kept file, %2 the folder, %3 the system&apos;s reason.</extracomment>
        <translation>Der Zähler, der „%1“ aufbewahrt, hält seine Sperrdatei, konnte die Datei aber nicht auch in „%2“ sperren (%3): Würde seine Sperrdatei entfernt, während er läuft, könnte ein zweiter Zähler mit der Datei starten.</translation>
    </message>
</context>
<context>
    <name>launch</name>
    <message>
        <source>%1: the meter that keeps its reading in &quot;%2&quot; is already running, and has been brought forward.
</source>
        <extracomment>On the terminal (on Windows, only where started from a console), for a second start on a kept file. %1 is the program&apos;s name, %2 the file.</extracomment>
        <translation>%1: Der Zähler, der seinen Stand in „%2“ speichert, läuft bereits und wurde in den Vordergrund geholt.
</translation>
    </message>
</context>
<context>
    <name>main_window::KeptReminder</name>
    <message>
        <source>The reminder interval kept in &quot;%1&quot;, &quot;%2&quot;, is not a number of minutes from %4 to %5. The interval is %3 instead; the kept one is replaced at the next save.</source>
        <extracomment>%1 is the kept file, %2 the interval it holds, %3 the interval used instead, %4 and %5 are 1 and 59 (in the locale&apos;s digits).</extracomment>
        <translation>Das in „%1“ gespeicherte Erinnerungsintervall „%2“ ist keine Minutenzahl von %4 bis %5. Das Intervall ist stattdessen %3; das gespeicherte wird beim nächsten Speichern ersetzt.</translation>
    </message>
</context>
<context>
    <name>main_window::SavePolicy</name>
    <message>
        <source>The meter keeps counting. This is reported only once.</source>
        <extracomment>After a failed save while the meter counts, which the box tells first.</extracomment>
        <translation>Der Zähler zählt weiter. Dies wird nur einmal gemeldet.</translation>
    </message>
    <message>
        <source>If the program ends now, the reading %1 is not kept. Try again, or close without saving?</source>
        <extracomment>After a failed save at Exit, which the box tells first; its buttons are Retry and Close. %1 is the reading, as 000012:34:56.7.</extracomment>
        <translation>Wenn das Programm jetzt endet, wird der Zählerstand %1 nicht aufbewahrt. Erneut versuchen oder ohne Speichern schließen?</translation>
    </message>
    <message>
        <source>This is reported only once.</source>
        <translation>Dies wird nur einmal gemeldet.</translation>
    </message>
</context>
</TS>
