<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>name[:options]</source>
        <comment>placeholder</comment>
        <translation>naam[:opties]</translation>
    </message>
    <message>
        <source>The platform plugin to use: xcb, wayland, offscreen, ...</source>
        <translation>De te gebruiken platformplug-in: xcb, wayland, offscreen, …</translation>
    </message>
    <message>
        <source>path</source>
        <comment>placeholder</comment>
        <translation>pad</translation>
    </message>
    <message>
        <source>Where to look for platform plugins.</source>
        <translation>Waar naar platformplug-ins wordt gezocht.</translation>
    </message>
    <message>
        <source>theme</source>
        <comment>placeholder</comment>
        <translation>thema</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>Het te gebruiken platformthema.</translation>
    </message>
    <message>
        <source>plugin</source>
        <comment>placeholder</comment>
        <translation>plug-in</translation>
    </message>
    <message>
        <source>Loads an additional plugin.</source>
        <translation>Laadt een extra plug-in.</translation>
    </message>
    <message>
        <source>geometry</source>
        <comment>placeholder</comment>
        <translation>geometrie</translation>
    </message>
    <message>
        <source>The main window&apos;s geometry, as WIDTHxHEIGHT+X+Y.</source>
        <translation>De geometrie van het hoofdvenster, als BREEDTExHOOGTE+X+Y.</translation>
    </message>
    <message>
        <source>icon</source>
        <comment>placeholder</comment>
        <translation>pictogram</translation>
    </message>
    <message>
        <source>The windows&apos; icon.</source>
        <translation>Het pictogram van de vensters.</translation>
    </message>
    <message>
        <source>title</source>
        <comment>placeholder</comment>
        <translation>titel</translation>
    </message>
    <message>
        <source>The main window&apos;s title.</source>
        <translation>De titel van het hoofdvenster.</translation>
    </message>
    <message>
        <source>session</source>
        <comment>placeholder</comment>
        <translation>sessie</translation>
    </message>
    <message>
        <source>Restores the given desktop session.</source>
        <translation>Herstelt de opgegeven bureaubladsessie.</translation>
    </message>
    <message>
        <source>style</source>
        <comment>placeholder</comment>
        <translation>stijl</translation>
    </message>
    <message>
        <source>The widget style: Fusion, Windows, ...</source>
        <translation>De stijl van de bedieningselementen: Fusion, Windows, …</translation>
    </message>
    <message>
        <source>file</source>
        <comment>placeholder</comment>
        <translation>bestand</translation>
    </message>
    <message>
        <source>A style sheet for every window.</source>
        <translation>Een stijlblad voor alle vensters.</translation>
    </message>
    <message>
        <source>display</source>
        <comment>placeholder</comment>
        <translation>scherm</translation>
    </message>
    <message>
        <source>The X display to use (X11).</source>
        <translation>Het te gebruiken X-scherm (X11).</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry (X11).</source>
        <translation>Hetzelfde als -qwindowgeometry (X11).</translation>
    </message>
    <message>
        <source>name</source>
        <comment>placeholder</comment>
        <translation>naam</translation>
    </message>
    <message>
        <source>The application name for the window manager (X11).</source>
        <translation>De toepassingsnaam voor de vensterbeheerder (X11).</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle (X11).</source>
        <translation>Hetzelfde als -qwindowtitle (X11).</translation>
    </message>
    <message>
        <source>visual</source>
        <comment>placeholder</comment>
        <translation>visual</translation>
    </message>
    <message>
        <source>Forces a TrueColor visual (X11).</source>
        <translation>Dwingt een TrueColor-visual af (X11).</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Deelt de vensters van rechts naar links in.</translation>
    </message>
    <message>
        <source>Prints how many widgets were left at exit.</source>
        <translation>Toont bij het afsluiten hoeveel widgets er over waren.</translation>
    </message>
    <message>
        <source>Never grabs the mouse or the keyboard.</source>
        <translation>Neemt de muis of het toetsenbord nooit exclusief in beslag.</translation>
    </message>
    <message>
        <source>Grabs the mouse and the keyboard even under a debugger.</source>
        <translation>Neemt muis en toetsenbord ook onder een debugger exclusief in beslag.</translation>
    </message>
    <message>
        <source>Talks to the X server synchronously (X11).</source>
        <translation>Communiceert synchroon met de X-server (X11).</translation>
    </message>
    <message>
        <source>A running-time meter with a recurring, always-on-top reminder.</source>
        <translation>Een urenteller met een terugkerende herinnering die altijd bovenop blijft.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name --help gives the file after --keep-reading, in capitals as a placeholder.</extracomment>
        <translation>BESTAND</translation>
    </message>
    <message>
        <source>%1 See --help.</source>
        <extracomment>%1 is what is wrong, as Qt words it (&quot;Unknown option &apos;x&apos;.&quot;).</extracomment>
        <translation>%1 Zie --help.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;. See --help.</source>
        <translation>Onverwacht argument ‘%1’. Zie --help.</translation>
    </message>
    <message>
        <source>The name of the file after --keep-reading is not valid UTF-8, so it cannot be used exactly as given. Rename the file or choose another.</source>
        <translation>De naam van het bestand na --keep-reading is geen geldige UTF-8 en kan dus niet precies zo worden gebruikt als hij is opgegeven. Geef het bestand een andere naam of kies een ander bestand.</translation>
    </message>
    <message numerus="yes">
        <source>--keep-reading is given %n times; give it once, with the one file to keep the reading in.</source>
        <translation>
            <numerusform>--keep-reading is %n keer opgegeven; geef het één keer op, met het ene bestand waarin de stand bewaard moet worden.</numerusform>
            <numerusform>--keep-reading is %n keer opgegeven; geef het één keer op, met het ene bestand waarin de stand bewaard moet worden.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file after --keep-reading begins with ~, which stands for your home folder, but no home folder is known (HOME is not set, and the user database names none). Give the file with a full path.</source>
        <translation>Het bestand na --keep-reading begint met ~, dat voor uw persoonlijke map staat, maar er is geen persoonlijke map bekend (HOME is niet ingesteld en de gebruikersdatabase noemt er geen). Geef het bestand op met een volledig pad.</translation>
    </message>
    <message>
        <source>No home folder is known to keep the reading in (HOME is not set, and the user database names none). Give the file: --keep-reading=FILE.</source>
        <extracomment>FILE is the name given the file in --help.</extracomment>
        <translation>Er is geen persoonlijke map bekend om de stand in te bewaren (HOME is niet ingesteld en de gebruikersdatabase noemt er geen). Geef het bestand op: --keep-reading=BESTAND.</translation>
    </message>
    <message>
        <source>The folder of the file after --keep-reading, &quot;%1&quot;, has a name that is not valid UTF-8, so it cannot be used exactly as given. Give the file with a full path in UTF-8, or start from another folder.</source>
        <extracomment>%1 is the folder.</extracomment>
        <translation>De map van het bestand na --keep-reading, ‘%1’, heeft een naam die geen geldige UTF-8 is en kan dus niet precies zo worden gebruikt als hij is opgegeven. Geef het bestand op met een volledig pad in UTF-8, of start vanuit een andere map.</translation>
    </message>
    <message>
        <source>The file after --keep-reading begins with ~%1, which stands for the home folder of the user %1, but no such user is known. Give the file with a full path, or with ./ before a name that begins with ~.</source>
        <extracomment>%1 is the user&apos;s name as given after ~.</extracomment>
        <translation>Het bestand na --keep-reading begint met ~%1, dat voor de persoonlijke map van gebruiker %1 staat, maar zo’n gebruiker is niet bekend. Geef het bestand op met een volledig pad, of met ./ vóór een naam die met ~ begint.</translation>
    </message>
    <message>
        <source>The folder of the file after --keep-reading, &quot;%1&quot;, does not exist. Check the name, or make the folder first: only the default file&apos;s folder is made.</source>
        <extracomment>%1 is the folder.</extracomment>
        <translation>De map van het bestand na --keep-reading, ‘%1’, bestaat niet. Controleer de naam, of maak eerst de map aan: alleen de map van het standaardbestand wordt aangemaakt.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Toont hulp bij de opties op de opdrachtregel.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Toont hulp, ook bij de opties van Qt zelf.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Toont de versie-informatie.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the program as it was started, then &quot;[options]&quot;.</extracomment>
        <translation>Gebruik: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <extracomment>Shown after the program in the usage line.</extracomment>
        <translation>[opties]</translation>
    </message>
    <message>
        <source>Keep the reading, the reminder interval and the message between runs: start from what is kept in FILE and save it there at Pause, Reset, Exit, every minute of counting and when a changed box is left. The reading&apos;s tooltip names the file. FILE follows an = (--keep-reading=FILE) or comes as the next argument (--keep-reading FILE) where it does not begin with -. A leading ~/ in FILE stands for your home folder. FILE may be left out or left empty (--keep-reading=); it is then %1.</source>
        <extracomment>FILE is the name given the file above; %1 is the default file. The forms in parentheses are typed as shown, with FILE translated.</extracomment>
        <translation>De stand, het herinneringsinterval en het bericht bewaren tussen sessies: beginnen bij wat in BESTAND is bewaard en het daar opslaan bij Pauze, Nulstellen en Afsluiten, elke getelde minuut en bij het verlaten van een gewijzigd vak. De tooltip van de stand noemt het bestand. BESTAND volgt op een = (--keep-reading=BESTAND) of komt als volgend argument (--keep-reading BESTAND) als het niet met - begint. Een ~/ aan het begin van BESTAND staat voor uw persoonlijke map. BESTAND mag worden weggelaten of leeg gelaten (--keep-reading=); het is dan %1.</translation>
    </message>
</context>
<context>
    <name>NoDisplay</name>
    <message>
        <source>There is no display to show the window on: DISPLAY is not set.</source>
        <translation>Er is geen beeldscherm om het venster op te tonen: DISPLAY is niet ingesteld.</translation>
    </message>
    <message>
        <source>The X display &quot;%1&quot; cannot be reached: no X server answers there, or it does not let this program in.</source>
        <extracomment>%1 is the display, as DISPLAY names it (&quot;:0&quot;).</extracomment>
        <translation>Het X-beeldscherm ‘%1’ is niet bereikbaar: daar antwoordt geen X-server, of die laat dit programma niet toe.</translation>
    </message>
    <message>
        <source>The Wayland display &quot;%1&quot; cannot be reached: it is gone, or WAYLAND_DISPLAY names another one.</source>
        <extracomment>%1 is the display, as WAYLAND_DISPLAY names it (&quot;wayland-0&quot;).</extracomment>
        <translation>Het Wayland-beeldscherm ‘%1’ is niet bereikbaar: het is verdwenen, of WAYLAND_DISPLAY noemt een ander.</translation>
    </message>
    <message>
        <source>The window system &quot;%1&quot; could not be started.</source>
        <extracomment>%1 is the name of Qt&apos;s platform plugin (&quot;eglfs&quot;).</extracomment>
        <translation>Het venstersysteem ‘%1’ kon niet worden gestart.</translation>
    </message>
    <message>
        <source>Start the program in a desktop session, or name a display: DISPLAY=:0 for an X server, or QT_QPA_PLATFORM=offscreen for a test without a screen.</source>
        <translation>Start het programma in een bureaubladsessie, of geef een beeldscherm op: DISPLAY=:0 voor een X-server, of QT_QPA_PLATFORM=offscreen voor een test zonder scherm.</translation>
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
        <translation>Bewaard in %1</translation>
    </message>
    <message>
        <source>Standing still: the interval box holds no number</source>
        <extracomment>The reading&apos;s and the interval box&apos;s tooltip while the meter counts but the interval box is empty or holds no number: the reading stands still.</extracomment>
        <translation>Staat stil: het intervalvak bevat geen getal</translation>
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
        <translation>Herinnering</translation>
    </message>
    <message>
        <source>This desktop does not let the Reminder window stay on top of other windows, nor lets the program beep. To have both, start the program in an X11 or XWayland session (for example with QT_QPA_PLATFORM=xcb).</source>
        <translation>Deze bureaubladomgeving laat het herinneringsvenster niet boven andere vensters blijven en laat het programma geen pieptoon geven. Start het programma in een X11- of XWayland-sessie (bijvoorbeeld met QT_QPA_PLATFORM=xcb) om allebei te krijgen.</translation>
    </message>
    <message>
        <source>This desktop does not let the Reminder window stay on top of other windows, nor lets the program beep: other windows may cover the Reminder, and it opens without a sound.</source>
        <translation>Deze bureaubladomgeving laat het herinneringsvenster niet boven andere vensters blijven en laat het programma geen pieptoon geven: andere vensters kunnen de herinnering bedekken, en die verschijnt zonder geluid.</translation>
    </message>
    <message>
        <source>This desktop does not let the Reminder window stay on top of other windows: its window manager does not support it, so other windows may cover the Reminder.</source>
        <translation>Deze bureaubladomgeving laat het herinneringsvenster niet boven andere vensters blijven: de vensterbeheerder ondersteunt dat niet, dus andere vensters kunnen de herinnering bedekken.</translation>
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
        <translation>Herinneringsinterval (min)</translation>
    </message>
    <message>
        <source>Reminder Message</source>
        <extracomment>Above the box for the text the reminder shows.</extracomment>
        <translation>Herinneringstekst</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>The button that stops counting.</extracomment>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Remember to Save</source>
        <extracomment>The reminder&apos;s text until the user types another.</extracomment>
        <translation>Vergeet niet op te slaan</translation>
    </message>
    <message>
        <source>Hours : Minutes : Seconds . Tenths</source>
        <extracomment>The title over the reading 000000:00:00.0.</extracomment>
        <translation>Uren : Minuten : Seconden . Tienden</translation>
    </message>
    <message>
        <source>Reset </source>
        <extracomment>The button that sets the reading back to zero, after a question. The English label ends in a blank, which a translation needs not.</extracomment>
        <translation>Nulstellen</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The button that ends the program.</extracomment>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>This action will reset the Timer. Do you wish to continue?</source>
        <extracomment>Asked before Reset; the buttons are OK and Cancel. &quot;WARNING&quot; is its title, in capitals.</extracomment>
        <translation>Hiermee wordt de teller op nul gezet. Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>WAARSCHUWING</translation>
    </message>
    <message>
        <source>Interval must be an integer between %1 and %2 mins.  Please Reenter a value.</source>
        <extracomment>When the interval typed is not a whole number of minutes from %1 to %2 (1 and 59, in the locale&apos;s digits).</extracomment>
        <translation>Het interval moet een geheel aantal minuten tussen %1 en %2 zijn. Voer opnieuw een waarde in.</translation>
    </message>
</context>
<context>
    <name>keeping</name>
    <message>
        <source>The folder of &quot;%1&quot; is on a file system that cannot lock files (%2), as a network folder without its lock service cannot, so this meter could not keep a second one off the file.

This meter does not start. Keep the reading in a folder on this computer&apos;s own disk, or have file locking turned on where the folder is.</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>De map van ‘%1’ staat op een bestandssysteem dat geen bestanden kan vergrendelen (%2), zoals een netwerkmap zonder zijn vergrendelingsdienst; deze teller zou een tweede dus niet van het bestand kunnen weghouden.

Deze teller start niet. Bewaar de stand in een map op de eigen schijf van deze computer, of laat bestandsvergrendeling inschakelen waar de map staat.</translation>
    </message>
    <message>
        <source>The meter starts at zero and leaves the file as it is: nothing is kept this run.</source>
        <translation>De teller begint bij nul en laat het bestand zoals het is: deze keer wordt er niets bewaard.</translation>
    </message>
    <message>
        <source>The meter starts at zero.</source>
        <translation>De teller begint bij nul.</translation>
    </message>
    <message>
        <source>What it held has been copied to &quot;%1&quot;. The meter starts at zero and saves its reading into &quot;%2&quot; from now on.</source>
        <extracomment>%1 is the copy, %2 the kept file.</extracomment>
        <translation>De inhoud is gekopieerd naar ‘%1’. De teller begint bij nul en slaat zijn stand voortaan op in ‘%2’.</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (%2).</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>De stand kan niet worden opgeslagen in ‘%1’ (%2).</translation>
    </message>
    <message>
        <source>error %1</source>
        <extracomment>A Windows error that has no text of its own; %1 is its code.</extracomment>
        <translation>fout %1</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its name ends in &quot;%2&quot;, as the lock files of this program do, so it may be another meter&apos;s lock.</source>
        <extracomment>%1 is the kept file, %2 &quot;.lock&quot;.</extracomment>
        <translation>Het bestand ‘%1’ met de bewaarde stand kan niet worden gebruikt: de naam eindigt op ‘%2’, zoals de vergrendelingsbestanden van dit programma, dus het kan de vergrendeling van een andere teller zijn.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its name holds U+FFFD, the stand-in for bytes that are not UTF-8, so it may not be the file meant.</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>Het bestand ‘%1’ met de bewaarde stand kan niet worden gebruikt: de naam bevat U+FFFD, het vervangteken voor bytes die geen UTF-8 zijn, dus het is misschien niet het bedoelde bestand.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, whose name holds U+FFFD, the stand-in for bytes that are not UTF-8, so it may not be the file meant.</source>
        <extracomment>%1 is the kept file, %2 where it leads.</extracomment>
        <translation>Het bestand ‘%1’ met de bewaarde stand kan niet worden gebruikt: het verwijst naar ‘%2’, waarvan de naam U+FFFD bevat, het vervangteken voor bytes die geen UTF-8 zijn, dus het is misschien niet het bedoelde bestand.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: Windows takes &quot;%2&quot; for the device %3, not a file.</source>
        <extracomment>%1 is the kept file, %2 its name, %3 the device Windows takes it for (NUL, COM1, ...).</extracomment>
        <translation>Het bestand ‘%1’ met de bewaarde stand kan niet worden gebruikt: Windows ziet ‘%2’ aan voor het apparaat %3, niet voor een bestand.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its network folder &quot;%2&quot; cannot be reached.</source>
        <extracomment>%1 is the kept file, %2 the network folder (\servershare).</extracomment>
        <translation>Het bestand ‘%1’ met de bewaarde stand kan niet worden gebruikt: de netwerkmap ‘%2’ is niet bereikbaar.</translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: its name is %2 characters long, and Windows takes names of at most %3: a save first writes the new file under the name with %4 more, and the lock file beside it has %5 more.</source>
        <extracomment>%1 is the kept file, %2 its name&apos;s length, %3 the longest name Windows takes, %4 and %5 how much longer the save&apos;s names are.</extracomment>
        <translation>
            <numerusform>Het bestand ‘%1’ met de bewaarde stand kan niet worden gebruikt: de naam is %2 teken lang, en Windows accepteert namen van hoogstens %3 tekens: bij opslaan wordt het nieuwe bestand eerst geschreven onder de naam met %4 meer, en het vergrendelingsbestand ernaast heeft er %5 meer.</numerusform>
            <numerusform>Het bestand ‘%1’ met de bewaarde stand kan niet worden gebruikt: de naam is %2 tekens lang, en Windows accepteert namen van hoogstens %3 tekens: bij opslaan wordt het nieuwe bestand eerst geschreven onder de naam met %4 meer, en het vergrendelingsbestand ernaast heeft er %5 meer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: its name is %2 bytes long, and its folder takes names of at most %3 bytes: a save first writes the new file under the name with %4 more, and the lock file beside it has %5 more.</source>
        <translation>
            <numerusform>Het bestand ‘%1’ met de bewaarde stand kan niet worden gebruikt: de naam is %2 byte lang, en de map accepteert namen van hoogstens %3 bytes: bij opslaan wordt het nieuwe bestand eerst geschreven onder de naam met %4 meer, en het vergrendelingsbestand ernaast heeft er %5 meer.</numerusform>
            <numerusform>Het bestand ‘%1’ met de bewaarde stand kan niet worden gebruikt: de naam is %2 bytes lang, en de map accepteert namen van hoogstens %3 bytes: bij opslaan wordt het nieuwe bestand eerst geschreven onder de naam met %4 meer, en het vergrendelingsbestand ernaast heeft er %5 meer.</numerusform>
        </translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it cannot be read (%2).</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>Het bestand ‘%1’ met de bewaarde stand kan niet worden gebruikt: het kan niet worden gelezen (%2).</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a folder, not a file.</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>Het bestand ‘%1’ met de bewaarde stand kan niet worden gebruikt: het is een map, geen bestand.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a character device, not a file.</source>
        <translation>Het bestand ‘%1’ met de bewaarde stand kan niet worden gebruikt: het is een tekenapparaat, geen bestand.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a block device, not a file.</source>
        <translation>Het bestand ‘%1’ met de bewaarde stand kan niet worden gebruikt: het is een blokapparaat, geen bestand.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a named pipe (FIFO), not a file.</source>
        <translation>Het bestand ‘%1’ met de bewaarde stand kan niet worden gebruikt: het is een benoemde pipe (FIFO), geen bestand.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a socket, not a file.</source>
        <translation>Het bestand ‘%1’ met de bewaarde stand kan niet worden gebruikt: het is een socket, geen bestand.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is not a regular file.</source>
        <translation>Het bestand ‘%1’ met de bewaarde stand kan niet worden gebruikt: het is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a folder, not a file.</source>
        <extracomment>%1 is the kept file, %2 where it leads.</extracomment>
        <translation>Het bestand ‘%1’ met de bewaarde stand kan niet worden gebruikt: het verwijst naar ‘%2’, en dat is een map, geen bestand.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a character device, not a file.</source>
        <translation>Het bestand ‘%1’ met de bewaarde stand kan niet worden gebruikt: het verwijst naar ‘%2’, en dat is een tekenapparaat, geen bestand.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a block device, not a file.</source>
        <translation>Het bestand ‘%1’ met de bewaarde stand kan niet worden gebruikt: het verwijst naar ‘%2’, en dat is een blokapparaat, geen bestand.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a named pipe (FIFO), not a file.</source>
        <translation>Het bestand ‘%1’ met de bewaarde stand kan niet worden gebruikt: het verwijst naar ‘%2’, en dat is een benoemde pipe (FIFO), geen bestand.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a socket, not a file.</source>
        <translation>Het bestand ‘%1’ met de bewaarde stand kan niet worden gebruikt: het verwijst naar ‘%2’, en dat is een socket, geen bestand.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is not a regular file.</source>
        <translation>Het bestand ‘%1’ met de bewaarde stand kan niet worden gebruikt: het verwijst naar ‘%2’, en dat is geen gewoon bestand.</translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: it is %2 bytes long, and a kept reading is never more than %3 bytes.</source>
        <extracomment>%1 is the kept file, %2 its size, %3 is 1048576.</extracomment>
        <translation>
            <numerusform>Het bestand ‘%1’ met de bewaarde stand kan niet worden gebruikt: het is %2 byte groot, en een bewaarde stand is nooit groter dan %3 bytes.</numerusform>
            <numerusform>Het bestand ‘%1’ met de bewaarde stand kan niet worden gebruikt: het is %2 bytes groot, en een bewaarde stand is nooit groter dan %3 bytes.</numerusform>
        </translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: the key &quot;%2&quot; is missing from the section [%3].</source>
        <extracomment>%1 is the kept file, %2 a key of the file, %3 its section.</extracomment>
        <translation>Het bestand ‘%1’ met de bewaarde stand kan niet worden gebruikt: de sleutel ‘%2’ ontbreekt in de sectie [%3].</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: the key &quot;%2&quot; holds &quot;%3&quot;, which is not a number.</source>
        <extracomment>%1 is the kept file, %2 a key of the file, %3 what it holds.</extracomment>
        <translation>Het bestand ‘%1’ met de bewaarde stand kan niet worden gebruikt: de sleutel ‘%2’ bevat ‘%3’, en dat is geen getal.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: the key &quot;%2&quot; holds &quot;%3&quot;, outside 0 to %4.</source>
        <extracomment>%1 is the kept file, %2 a key of the file, %3 what it holds, %4 the largest number it may hold.</extracomment>
        <translation>Het bestand ‘%1’ met de bewaarde stand kan niet worden gebruikt: de sleutel ‘%2’ bevat ‘%3’, buiten 0 tot en met %4.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is more than %2 bytes long.</source>
        <extracomment>%1 is the kept file, %2 is 1048576.</extracomment>
        <translation>Het bestand ‘%1’ met de bewaarde stand kan niet worden gebruikt: het is groter dan %2 bytes.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is written in %2, and a kept reading is UTF-8 or ANSI text.</source>
        <extracomment>%1 is the kept file, %2 names an encoding (&quot;UTF-16 (little-endian)&quot;, ...).</extracomment>
        <translation>Het bestand ‘%1’ met de bewaarde stand kan niet worden gebruikt: het is geschreven in %2, terwijl een bewaarde stand UTF-8- of ANSI-tekst is.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it holds NUL bytes, so it is not UTF-8 or ANSI text (it may be UTF-16 without a byte-order mark).</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>Het bestand ‘%1’ met de bewaarde stand kan niet worden gebruikt: het bevat NUL-bytes en is dus geen UTF-8- of ANSI-tekst (misschien is het UTF-16 zonder bytevolgordemarkering).</translation>
    </message>
    <message>
        <source>What it holds could not be copied aside (&quot;%1&quot;: %2). The meter starts at zero and leaves the file as it is: nothing is kept this run.</source>
        <extracomment>%1 is the copy it could not make, %2 the system&apos;s reason.</extracomment>
        <translation>Er kon geen reservekopie van de inhoud worden gemaakt (‘%1’: %2). De teller begint bij nul en laat het bestand zoals het is: deze keer wordt er niets bewaard.</translation>
    </message>
    <message>
        <source>What it holds could not be copied aside (too many copies beside it already). The meter starts at zero and leaves the file as it is: nothing is kept this run.</source>
        <translation>Er kon geen reservekopie van de inhoud worden gemaakt (er staan al te veel kopieën naast). De teller begint bij nul en laat het bestand zoals het is: deze keer wordt er niets bewaard.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it cannot be opened (%3).</source>
        <extracomment>%1 is the lock file, %2 the kept file, %3 the system&apos;s reason.</extracomment>
        <translation>Het vergrendelingsbestand ‘%1’, dat een tweede teller van ‘%2’ weghoudt, kan niet worden gebruikt: het kan niet worden geopend (%3).</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it cannot be locked (%3).</source>
        <translation>Het vergrendelingsbestand ‘%1’, dat een tweede teller van ‘%2’ weghoudt, kan niet worden gebruikt: het kan niet worden vergrendeld (%3).</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it cannot be made (%3).</source>
        <translation>Het vergrendelingsbestand ‘%1’, dat een tweede teller van ‘%2’ weghoudt, kan niet worden gebruikt: het kan niet worden aangemaakt (%3).</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a symbolic link, not a lock file.</source>
        <extracomment>%1 is the lock file, %2 the kept file.</extracomment>
        <translation>Het vergrendelingsbestand ‘%1’, dat een tweede teller van ‘%2’ weghoudt, kan niet worden gebruikt: het is een symbolische koppeling, geen vergrendelingsbestand.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it was replaced again and again while it was being locked.</source>
        <translation>Het vergrendelingsbestand ‘%1’, dat een tweede teller van ‘%2’ weghoudt, kan niet worden gebruikt: het werd steeds opnieuw vervangen terwijl het werd vergrendeld.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a folder, not a lock file.</source>
        <translation>Het vergrendelingsbestand ‘%1’, dat een tweede teller van ‘%2’ weghoudt, kan niet worden gebruikt: het is een map, geen vergrendelingsbestand.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a character device, not a lock file.</source>
        <translation>Het vergrendelingsbestand ‘%1’, dat een tweede teller van ‘%2’ weghoudt, kan niet worden gebruikt: het is een tekenapparaat, geen vergrendelingsbestand.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a block device, not a lock file.</source>
        <translation>Het vergrendelingsbestand ‘%1’, dat een tweede teller van ‘%2’ weghoudt, kan niet worden gebruikt: het is een blokapparaat, geen vergrendelingsbestand.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a named pipe (FIFO), not a lock file.</source>
        <translation>Het vergrendelingsbestand ‘%1’, dat een tweede teller van ‘%2’ weghoudt, kan niet worden gebruikt: het is een benoemde pipe (FIFO), geen vergrendelingsbestand.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a socket, not a lock file.</source>
        <translation>Het vergrendelingsbestand ‘%1’, dat een tweede teller van ‘%2’ weghoudt, kan niet worden gebruikt: het is een socket, geen vergrendelingsbestand.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is not a regular file, so it is not a lock file.</source>
        <translation>Het vergrendelingsbestand ‘%1’, dat een tweede teller van ‘%2’ weghoudt, kan niet worden gebruikt: het is geen gewoon bestand, dus ook geen vergrendelingsbestand.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: it is empty, and a lock file of this program never is. It is left as it is.</source>
        <extracomment>%1 is the lock file, %2 the kept file.</extracomment>
        <translation>‘%1’ is de plaats van het vergrendelingsbestand dat een tweede teller van ‘%2’ weghoudt, maar het is geen vergrendelingsbestand van dit programma: het is leeg, en een vergrendelingsbestand van dit programma is dat nooit. Het blijft zoals het is.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: it belongs to another user. It is left as it is.</source>
        <translation>‘%1’ is de plaats van het vergrendelingsbestand dat een tweede teller van ‘%2’ weghoudt, maar het is geen vergrendelingsbestand van dit programma: het is van een andere gebruiker. Het blijft zoals het is.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: it is not a lock file of this program, and something holds a lock on it. It is left as it is.</source>
        <translation>‘%1’ is de plaats van het vergrendelingsbestand dat een tweede teller van ‘%2’ weghoudt, maar het is geen vergrendelingsbestand van dit programma: het is geen vergrendelingsbestand van dit programma, en iets houdt het vergrendeld. Het blijft zoals het is.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: it does not begin as the lock files of this program do. It is left as it is.</source>
        <translation>‘%1’ is de plaats van het vergrendelingsbestand dat een tweede teller van ‘%2’ weghoudt, maar het is geen vergrendelingsbestand van dit programma: het begint niet zoals de vergrendelingsbestanden van dit programma. Het blijft zoals het is.</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (another meter keeps it now).</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>De stand kan niet worden opgeslagen in ‘%1’ (een andere teller bewaart het nu).</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (its lock file &quot;%2&quot; cannot be made (%3)).</source>
        <extracomment>%1 is the kept file, %2 its lock file, %3 the system&apos;s reason.</extracomment>
        <translation>De stand kan niet worden opgeslagen in ‘%1’ (het vergrendelingsbestand ‘%2’ kan niet worden aangemaakt (%3)).</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (its folder cannot be made).</source>
        <translation>De stand kan niet worden opgeslagen in ‘%1’ (de map ervan kan niet worden aangemaakt).</translation>
    </message>
    <message numerus="yes">
        <source>The reading cannot be saved to &quot;%1&quot; (with the reading written in, it would be %2 bytes long, more than the %3 bytes a kept reading may be; make the rest of the file shorter).</source>
        <extracomment>%1 is the kept file, %2 the size it would have; %3 is 1048576.</extracomment>
        <translation>
            <numerusform>De stand kan niet worden opgeslagen in ‘%1’ (met de stand erin zou het %2 byte groot zijn, meer dan de %3 bytes die een bewaarde stand mag zijn; maak de rest van het bestand korter).</numerusform>
            <numerusform>De stand kan niet worden opgeslagen in ‘%1’ (met de stand erin zou het %2 bytes groot zijn, meer dan de %3 bytes die een bewaarde stand mag zijn; maak de rest van het bestand korter).</numerusform>
        </translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (its folder &quot;%2&quot; may not be written in, and a save puts a new file in place of the old one there: %3).</source>
        <extracomment>%1 is the kept file, %2 its folder, %3 the system&apos;s reason.</extracomment>
        <translation>De stand kan niet worden opgeslagen in ‘%1’ (in de map ‘%2’ mag niet worden geschreven, en bij opslaan komt daar een nieuw bestand in de plaats van het oude: %3).</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (the new file is in place, but its folder could not be written out to the disk: %2).</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>De stand kan niet worden opgeslagen in ‘%1’ (het nieuwe bestand staat op zijn plaats, maar de map kon niet naar de schijf worden geschreven: %2).</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (the file is left as it was found).</source>
        <translation>De stand kan niet worden opgeslagen in ‘%1’ (het bestand blijft zoals het werd aangetroffen).</translation>
    </message>
    <message>
        <source>Another %1 (process %2) is already running and keeping its reading in &quot;%3&quot; (its lock file is &quot;%4&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. End the other one first, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 its process ID, %3 the kept file, %4 its lock file.</extracomment>
        <translation>Er draait al een andere %1 (proces %2) die zijn stand bewaart in ‘%3’ (het vergrendelingsbestand is ‘%4’).

Slechts één teller tegelijk mag een bestand bewaren, zodat er geen getelde tijd verloren gaat: deze start niet. Sluit eerst de andere af, of bewaar deze stand in een ander bestand.</translation>
    </message>
    <message>
        <source>Another %1 is already running and keeping its reading in &quot;%2&quot; (its lock file is &quot;%3&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. End the other one first, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 the kept file, %3 its lock file.</extracomment>
        <translation>Er draait al een andere %1 die zijn stand bewaart in ‘%2’ (het vergrendelingsbestand is ‘%3’).

Slechts één teller tegelijk mag een bestand bewaren, zodat er geen getelde tijd verloren gaat: deze start niet. Sluit eerst de andere af, of bewaar deze stand in een ander bestand.</translation>
    </message>
    <message>
        <source>This meter does not start. Keep the reading in a file of another name.</source>
        <translation>Deze teller start niet. Bewaar de stand in een bestand met een andere naam.</translation>
    </message>
    <message>
        <source>This meter does not start. Remove what is in its place, or keep the reading in another file.</source>
        <translation>Deze teller start niet. Verwijder wat op zijn plaats staat, of bewaar de stand in een ander bestand.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been written by another meter or program since this meter last read or saved it, so this meter does not save over it: what it holds now stays as it is.

This meter keeps its own reading in &quot;%2&quot; from now on. To go on from that reading later, start the meter with --keep-reading=&quot;%3&quot;.</source>
        <extracomment>Told once. %1 is the kept file, %2 the new file beside it, %3 the same for the command line.</extracomment>
        <translation>‘%1’ is door een andere teller of een ander programma geschreven sinds deze teller het voor het laatst las of opsloeg, dus deze teller slaat er niet overheen op: wat er nu in staat, blijft zoals het is.

Deze teller bewaart zijn eigen stand voortaan in ‘%2’. Start de teller met --keep-reading=&quot;%3&quot; om later vanaf die stand verder te gaan.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been written by another meter or program since this meter last read or saved it, so this meter does not save over it: what it holds now stays as it is.

Nor can this meter keep its own reading in a new file beside it, so it saves nothing more this run.</source>
        <extracomment>Told once. %1 is the kept file.</extracomment>
        <translation>‘%1’ is door een andere teller of een ander programma geschreven sinds deze teller het voor het laatst las of opsloeg, dus deze teller slaat er niet overheen op: wat er nu in staat, blijft zoals het is.

Deze teller kan zijn eigen stand ook niet in een nieuw bestand ernaast bewaren, dus slaat hij deze keer niets meer op.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been written by another meter or program since this meter last read or saved it, so this meter does not save over it: what it holds now stays as it is.

Nor can this meter keep its own reading in &quot;%2&quot; (%3), so it saves nothing more this run.</source>
        <extracomment>Told once. %1 is the kept file, %2 the new file beside it, %3 the system&apos;s reason.</extracomment>
        <translation>‘%1’ is door een andere teller of een ander programma geschreven sinds deze teller het voor het laatst las of opsloeg, dus deze teller slaat er niet overheen op: wat er nu in staat, blijft zoals het is.

Deze teller kan zijn eigen stand ook niet in ‘%2’ bewaren (%3), dus slaat hij deze keer niets meer op.</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (the file is read-only, or another user&apos;s, so it may not be written over).</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>De stand kan niet worden opgeslagen in ‘%1’ (het bestand is alleen-lezen of van een andere gebruiker, dus het mag niet worden overschreven).</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it ends in &quot;%2&quot;, so it names a folder, not a file.</source>
        <extracomment>%1 is the kept file, %2 how it ends: a backslash or slash, &quot;.&quot; or &quot;..&quot;.</extracomment>
        <translation>De stand die in ‘%1’ is bewaard, kan niet worden gebruikt: de naam eindigt op ‘%2’, dus hij duidt een map aan, geen bestand.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: to Windows, the colon in its name begins a data stream, so it names the stream &quot;%3&quot; inside the file &quot;%2&quot;, not a file of its own.</source>
        <extracomment>%1 is the kept file, %2 the name before its colon, %3 the name after it.</extracomment>
        <translation>De stand die in ‘%1’ is bewaard, kan niet worden gebruikt: voor Windows begint met de dubbele punt in de naam een gegevensstroom, dus de naam duidt de stroom ‘%3’ in het bestand ‘%2’ aan, geen eigen bestand.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its path holds the control character %2, which Windows does not allow in the name of a file or folder.</source>
        <extracomment>%1 is the kept file, %2 a control character&apos;s code (U+0009).</extracomment>
        <translation>De stand die in ‘%1’ is bewaard, kan niet worden gebruikt: het pad bevat het stuurteken %2, dat Windows niet toestaat in de naam van een bestand of map.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its path holds &quot;%2&quot;, which Windows does not allow in the name of a file or folder.</source>
        <extracomment>%1 is the kept file, %2 the character (?, *, &lt;, &gt;, |, &quot;, :).</extracomment>
        <translation>De stand die in ‘%1’ is bewaard, kan niet worden gebruikt: het pad bevat ‘%2’, een teken dat Windows niet toestaat in de naam van een bestand of map.</translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: its path is %2 bytes long, and the system takes paths of at most %3 bytes: a save first writes the new file under the name with %4 more.</source>
        <extracomment>%1 is the kept file, %2 its path&apos;s length, %3 the longest path the system takes, %4 how much longer the save&apos;s names are.</extracomment>
        <translation>
            <numerusform>De stand die in ‘%1’ is bewaard, kan niet worden gebruikt: het pad is %2 byte lang, en het systeem accepteert paden van hoogstens %3 bytes: bij opslaan wordt het nieuwe bestand eerst geschreven onder de naam met %4 meer.</numerusform>
            <numerusform>De stand die in ‘%1’ is bewaard, kan niet worden gebruikt: het pad is %2 bytes lang, en het systeem accepteert paden van hoogstens %3 bytes: bij opslaan wordt het nieuwe bestand eerst geschreven onder de naam met %4 meer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: the name of its folder &quot;%2&quot; is %3 bytes long, and the file system takes names of at most %4 bytes.</source>
        <extracomment>%1 is the kept file, %2 the name of a folder on its path, %3 that name&apos;s length, %4 the longest name the file system takes.</extracomment>
        <translation>
            <numerusform>De stand die in ‘%1’ is bewaard, kan niet worden gebruikt: de naam van de map ‘%2’ is %3 byte lang, en het bestandssysteem accepteert namen van hoogstens %4 bytes.</numerusform>
            <numerusform>De stand die in ‘%1’ is bewaard, kan niet worden gebruikt: de naam van de map ‘%2’ is %3 bytes lang, en het bestandssysteem accepteert namen van hoogstens %4 bytes.</numerusform>
        </translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: &quot;%2&quot; is a symbolic link of the user %3 in a folder that every user may write in, so it leads wherever %3 chose, perhaps to a file of yours. Such a link is not followed.</source>
        <extracomment>%1 is the kept file, %2 the symbolic link on its way, %3 the user who owns the link (a login name, or a number).</extracomment>
        <translation>De stand die in ‘%1’ is bewaard, kan niet worden gebruikt: ‘%2’ is een symbolische koppeling van gebruiker %3 in een map waarin elke gebruiker mag schrijven, dus die leidt waarheen %3 maar wilde, misschien naar een bestand van u. Zo’n koppeling wordt niet gevolgd.</translation>
    </message>
    <message>
        <source>Another %1 (process %2), run by the user %3, is already running and keeping its reading in &quot;%4&quot; (its lock file is &quot;%5&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. Ask %3 to end that one, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 its process ID, %3 the user who runs it (a login name, or a number), %4 the kept file, %5 its lock file.</extracomment>
        <translation>Er draait al een andere %1 (proces %2) van gebruiker %3 die zijn stand bewaart in ‘%4’ (het vergrendelingsbestand is ‘%5’).

Slechts één teller tegelijk mag een bestand bewaren, zodat er geen getelde tijd verloren gaat: deze start niet. Vraag %3 die andere af te sluiten, of bewaar deze stand in een ander bestand.</translation>
    </message>
    <message>
        <source>Another %1, run by the user %2, is already running and keeping its reading in &quot;%3&quot; (its lock file is &quot;%4&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. Ask %2 to end that one, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 the user who runs it (a login name, or a number), %3 the kept file, %4 its lock file.</extracomment>
        <translation>Er draait al een andere %1 van gebruiker %2 die zijn stand bewaart in ‘%3’ (het vergrendelingsbestand is ‘%4’).

Slechts één teller tegelijk mag een bestand bewaren, zodat er geen getelde tijd verloren gaat: deze start niet. Vraag %2 die andere af te sluiten, of bewaar deze stand in een ander bestand.</translation>
    </message>
    <message>
        <source>The meter keeping &quot;%1&quot; holds its lock file, but could not also lock the file in &quot;%2&quot;, which is not a folder of this user&apos;s alone: should its lock file be removed while it runs, a second meter could start on the file.</source>
        <extracomment>On the standard error. %1 is the kept file, %2 the folder.</extracomment>
        <translation>De teller die ‘%1’ bewaart, houdt zijn vergrendelingsbestand vast, maar kon het bestand niet ook vergrendelen in ‘%2’, dat geen map van deze gebruiker alleen is: zou zijn vergrendelingsbestand worden verwijderd terwijl hij draait, dan kon een tweede teller met het bestand starten.</translation>
    </message>
    <message>
        <source>The meter keeping &quot;%1&quot; holds its lock file, but could not also lock the file in &quot;%2&quot; (%3): should its lock file be removed while it runs, a second meter could start on the file.</source>
        <extracomment>On the standard error. %1 is the kept file, %2 the folder, %3 the system&apos;s reason.</extracomment>
        <translation>De teller die ‘%1’ bewaart, houdt zijn vergrendelingsbestand vast, maar kon het bestand niet ook vergrendelen in ‘%2’ (%3): zou zijn vergrendelingsbestand worden verwijderd terwijl hij draait, dan kon een tweede teller met het bestand starten.</translation>
    </message>
</context>
<context>
    <name>launch</name>
    <message>
        <source>%1: the meter that keeps its reading in &quot;%2&quot; is already running, and has been brought forward.
</source>
        <extracomment>On the terminal (on Windows, only where started from a console), for a second start on a kept file. %1 is the program&apos;s name, %2 the file.</extracomment>
        <translation>%1: de meter die zijn stand in ‘%2’ bewaart, draait al en is naar voren gehaald.
</translation>
    </message>
</context>
<context>
    <name>main_window::KeptReminder</name>
    <message>
        <source>The reminder interval kept in &quot;%1&quot;, &quot;%2&quot;, is not a number of minutes from %4 to %5. The interval is %3 instead; the kept one is replaced at the next save.</source>
        <extracomment>%1 is the kept file, %2 the interval it holds, %3 the interval used instead, %4 and %5 are 1 and 59 (in the locale&apos;s digits).</extracomment>
        <translation>Het herinneringsinterval dat in ‘%1’ is bewaard, ‘%2’, is geen aantal minuten van %4 tot %5. Het interval is in plaats daarvan %3; het bewaarde wordt bij de volgende keer opslaan vervangen.</translation>
    </message>
</context>
<context>
    <name>main_window::SavePolicy</name>
    <message>
        <source>The meter keeps counting. This is reported only once.</source>
        <extracomment>After a failed save while the meter counts, which the box tells first.</extracomment>
        <translation>De teller blijft tellen. Dit wordt maar één keer gemeld.</translation>
    </message>
    <message>
        <source>If the program ends now, the reading %1 is not kept. Try again, or close without saving?</source>
        <extracomment>After a failed save at Exit, which the box tells first; its buttons are Retry and Close. %1 is the reading, as 000012:34:56.7.</extracomment>
        <translation>Als het programma nu stopt, wordt de stand %1 niet bewaard. Opnieuw proberen, of sluiten zonder op te slaan?</translation>
    </message>
    <message>
        <source>This is reported only once.</source>
        <translation>Dit wordt maar één keer gemeld.</translation>
    </message>
</context>
</TS>
