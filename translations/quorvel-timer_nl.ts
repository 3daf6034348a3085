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
        <source>Keep the reading, the reminder interval and the message between runs: start from what is kept in FILE and save it there at Pause, Reset, Exit, every minute of counting and when a changed box is left. The reading&apos;s tooltip names the file. A leading ~/ in FILE stands for your home folder. FILE may be left out; it is then %1.</source>
        <extracomment>FILE is the name given the file above; %1 is the default file.</extracomment>
        <translation>De stand, het herinneringsinterval en het bericht bewaren tussen sessies: beginnen bij wat in BESTAND is bewaard en het daar opslaan bij Pauze, Op nul en Afsluiten, elke getelde minuut en bij het verlaten van een gewijzigd vak. De tooltip van de stand noemt het bestand. Een ~/ aan het begin van BESTAND staat voor uw persoonlijke map. BESTAND mag worden weggelaten; het is dan %1.</translation>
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
        <translation>Op nul</translation>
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
    <message numerus="yes">
        <source>it is %1 bytes long, and a kept reading is never more than %2 bytes.</source>
        <extracomment>Completes &quot;The reading kept in ... cannot be used: &quot;. %1 is the file&apos;s size; %2 is 1048576.</extracomment>
        <translation>
            <numerusform>het is %1 byte groot, en een bewaarde stand is nooit groter dan %2 bytes.</numerusform>
            <numerusform>het is %1 bytes groot, en een bewaarde stand is nooit groter dan %2 bytes.</numerusform>
        </translation>
    </message>
    <message>
        <source>it is %1, not a file.</source>
        <extracomment>Completes &quot;The reading kept in ... cannot be used: &quot;. %1 is what it is instead (&quot;a folder&quot;, &quot;a socket&quot;, ...).</extracomment>
        <translation>het is %1, geen bestand.</translation>
    </message>
    <message>
        <source>it leads to &quot;%1&quot;, which is %2, not a file.</source>
        <extracomment>%1 is where a link leads, %2 what that is (&quot;a folder&quot;, ...).</extracomment>
        <translation>het verwijst naar ‘%1’, en dat is %2, geen bestand.</translation>
    </message>
    <message>
        <source>a folder</source>
        <extracomment>What a name leads to instead of a file, completing &quot;it is %1, not a file.&quot;</extracomment>
        <translation>een map</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>een tekenapparaat</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>een blokapparaat</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>een benoemde pipe (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>een socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>it cannot be read (%1).</source>
        <extracomment>Completes &quot;The reading kept in ... cannot be used: &quot;. %1 is the system&apos;s reason.</extracomment>
        <translation>het kan niet worden gelezen (%1).</translation>
    </message>
    <message numerus="yes">
        <source>its name is %1 bytes long, and its folder takes names of at most %2 bytes: a save first writes the new file under the name with %3 more, and the lock file beside it has %4 more.</source>
        <extracomment>%1 is the name&apos;s length, %2 the longest name the folder takes, %3 and %4 how much longer the save&apos;s names are.</extracomment>
        <translation>
            <numerusform>de naam is %1 byte lang, en de map accepteert namen van hoogstens %2 bytes: bij opslaan wordt het nieuwe bestand eerst geschreven onder de naam met %3 meer, en het vergrendelingsbestand ernaast heeft er %4 meer.</numerusform>
            <numerusform>de naam is %1 bytes lang, en de map accepteert namen van hoogstens %2 bytes: bij opslaan wordt het nieuwe bestand eerst geschreven onder de naam met %3 meer, en het vergrendelingsbestand ernaast heeft er %4 meer.</numerusform>
        </translation>
    </message>
    <message>
        <source>it cannot be locked (%1).</source>
        <translation>het kan niet worden vergrendeld (%1).</translation>
    </message>
    <message>
        <source>it cannot be made (%1).</source>
        <extracomment>Of the lock file; completes &quot;The lock file ... cannot be used: &quot;. %1 is the system&apos;s reason.</extracomment>
        <translation>het kan niet worden aangemaakt (%1).</translation>
    </message>
    <message>
        <source>it cannot be opened (%1).</source>
        <translation>het kan niet worden geopend (%1).</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a lock file.</source>
        <translation>het is een symbolische koppeling, geen vergrendelingsbestand.</translation>
    </message>
    <message>
        <source>it is %1, not a lock file.</source>
        <translation>het is %1, geen vergrendelingsbestand.</translation>
    </message>
    <message>
        <source>it belongs to another user.</source>
        <translation>het is van een andere gebruiker.</translation>
    </message>
    <message>
        <source>it is not a lock file of this program, and something holds a lock on it.</source>
        <translation>het is geen vergrendelingsbestand van dit programma, en iets houdt het vergrendeld.</translation>
    </message>
    <message>
        <source>it is empty, and a lock file of this program never is.</source>
        <translation>het is leeg, en een vergrendelingsbestand van dit programma is dat nooit.</translation>
    </message>
    <message>
        <source>it does not begin as the lock files of this program do.</source>
        <translation>het begint niet zoals de vergrendelingsbestanden van dit programma.</translation>
    </message>
    <message>
        <source>it was replaced again and again while it was being locked.</source>
        <translation>het werd steeds opnieuw vervangen terwijl het werd vergrendeld.</translation>
    </message>
    <message>
        <source>Windows takes &quot;%1&quot; for the device %2, not a file.</source>
        <extracomment>%1 is a file name, %2 the device Windows takes it for (NUL, COM1, ...).</extracomment>
        <translation>Windows ziet ‘%1’ aan voor het apparaat %2, niet voor een bestand.</translation>
    </message>
    <message>
        <source>its network folder &quot;%1&quot; cannot be reached.</source>
        <translation>de netwerkmap ‘%1’ is niet bereikbaar.</translation>
    </message>
    <message numerus="yes">
        <source>its name is %1 characters long, and Windows takes names of at most %2: a save first writes the new file under the name with %3 more, and the lock file beside it has %4 more.</source>
        <extracomment>%1 is the name&apos;s length, %2 the longest name Windows takes, %3 and %4 how much longer the save&apos;s names are.</extracomment>
        <translation>
            <numerusform>de naam is %1 teken lang, en Windows accepteert namen van hoogstens %2 tekens: bij opslaan wordt het nieuwe bestand eerst geschreven onder de naam met %3 meer, en het vergrendelingsbestand ernaast heeft er %4 meer.</numerusform>
            <numerusform>de naam is %1 tekens lang, en Windows accepteert namen van hoogstens %2 tekens: bij opslaan wordt het nieuwe bestand eerst geschreven onder de naam met %3 meer, en het vergrendelingsbestand ernaast heeft er %4 meer.</numerusform>
        </translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; is missing from the section [%2].</source>
        <extracomment>Completes &quot;The reading kept in ... cannot be used: &quot;. %1 is a key of the file, %2 its section.</extracomment>
        <translation>de sleutel ‘%1’ ontbreekt in de sectie [%2].</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; holds &quot;%2&quot;, which is not a number.</source>
        <translation>de sleutel ‘%1’ bevat ‘%2’, en dat is geen getal.</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; holds &quot;%2&quot;, outside 0 to %3.</source>
        <translation>de sleutel ‘%1’ bevat ‘%2’, buiten 0 tot en met %3.</translation>
    </message>
    <message>
        <source>it is more than %1 bytes long.</source>
        <translation>het is groter dan %1 bytes.</translation>
    </message>
    <message>
        <source>it is written in %1, and a kept reading is UTF-8 or ANSI text.</source>
        <extracomment>%1 names an encoding (&quot;UTF-16&quot;, ...).</extracomment>
        <translation>het is geschreven in %1, terwijl een bewaarde stand UTF-8- of ANSI-tekst is.</translation>
    </message>
    <message>
        <source>it holds NUL bytes, so it is not UTF-8 or ANSI text (it may be UTF-16 without a byte-order mark).</source>
        <translation>het bevat NUL-bytes en is dus geen UTF-8- of ANSI-tekst (misschien is het UTF-16 zonder bytevolgordemarkering).</translation>
    </message>
    <message>
        <source>its name ends in &quot;%1&quot;, as the lock files of this program do, so it may be another meter&apos;s lock.</source>
        <translation>de naam eindigt op ‘%1’, zoals de vergrendelingsbestanden van dit programma, dus het kan de vergrendeling van een andere teller zijn.</translation>
    </message>
    <message>
        <source>its name holds U+FFFD, the stand-in for bytes that are not UTF-8, so it may not be the file meant.</source>
        <translation>de naam bevat U+FFFD, het vervangteken voor bytes die geen UTF-8 zijn, dus het is misschien niet het bedoelde bestand.</translation>
    </message>
    <message>
        <source>it leads to &quot;%1&quot;, whose name holds U+FFFD, the stand-in for bytes that are not UTF-8, so it may not be the file meant.</source>
        <translation>het verwijst naar ‘%1’, waarvan de naam U+FFFD bevat, het vervangteken voor bytes die geen UTF-8 zijn, dus het is misschien niet het bedoelde bestand.</translation>
    </message>
    <message>
        <source>Another %1%2 is already running and keeping its reading in &quot;%3&quot; (its lock file is &quot;%4&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. End the other one first, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 &quot; (process 1234)&quot; or nothing, %3 the kept file, %4 its lock file.</extracomment>
        <translation>Er draait al een andere %1%2 die zijn stand bewaart in ‘%3’ (het vergrendelingsbestand is ‘%4’).

Slechts één teller tegelijk mag een bestand bewaren, zodat er geen getelde tijd verloren gaat: deze start niet. Sluit eerst de andere af, of bewaar deze stand in een ander bestand.</translation>
    </message>
    <message>
        <source> (process %1)</source>
        <extracomment>%1 is a process ID.</extracomment>
        <translation> (proces %1)</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; %2</source>
        <extracomment>Completes &quot;The reading cannot be saved to ... (%2).&quot; %1 is the lock file, %2 why none can be made, as &quot;it cannot be made (reason)&quot;.</extracomment>
        <translation>het vergrendelingsbestand ‘%1’: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: %3 It is left as it is.

This meter does not start. Keep the reading in a file of another name.</source>
        <extracomment>%1 is the lock file, %2 the kept file, %3 why it is not one of this program&apos;s (a sentence).</extracomment>
        <translation>‘%1’ is de plaats van het vergrendelingsbestand dat een tweede teller van ‘%2’ weghoudt, maar het is geen vergrendelingsbestand van dit programma: %3 Het blijft zoals het is.

Deze teller start niet. Bewaar de stand in een bestand met een andere naam.</translation>
    </message>
    <message>
        <source>The folder of &quot;%1&quot; is on a file system that cannot lock files (%2), as a network folder without its lock service cannot, so this meter could not keep a second one off the file.

This meter does not start. Keep the reading in a folder on this computer&apos;s own disk, or have file locking turned on where the folder is.</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>De map van ‘%1’ staat op een bestandssysteem dat geen bestanden kan vergrendelen (%2), zoals een netwerkmap zonder zijn vergrendelingsdienst; deze teller zou een tweede dus niet van het bestand kunnen weghouden.

Deze teller start niet. Bewaar de stand in een map op de eigen schijf van deze computer, of laat bestandsvergrendeling inschakelen waar de map staat.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: %3

This meter does not start. Remove what is in its place, or keep the reading in another file.</source>
        <extracomment>%1 is the lock file, %2 the kept file, %3 why (starting in lower case).</extracomment>
        <translation>Het vergrendelingsbestand ‘%1’, dat een tweede teller van ‘%2’ weghoudt, kan niet worden gebruikt: %3

Deze teller start niet. Verwijder wat op zijn plaats staat, of bewaar de stand in een ander bestand.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: %2

%3</source>
        <extracomment>%1 is the kept file, %2 what is wrong with it (starting in lower case), %3 what happens now.</extracomment>
        <translation>De stand die in ‘%1’ is bewaard, kan niet worden gebruikt: %2

%3</translation>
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
        <source>What it holds could not be copied aside (%1). %2</source>
        <translation>De inhoud kon niet apart worden gekopieerd (%1). %2</translation>
    </message>
    <message>
        <source>What it held has been copied to &quot;%1&quot;. The meter starts at zero and saves its reading into &quot;%2&quot; from now on.</source>
        <translation>De inhoud is gekopieerd naar ‘%1’. De teller begint bij nul en slaat zijn stand voortaan op in ‘%2’.</translation>
    </message>
    <message>
        <source>too many copies beside it already</source>
        <extracomment>Completes &quot;What it holds could not be copied aside (%1).&quot;</extracomment>
        <translation>er staan al te veel kopieën naast</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (%2).</source>
        <extracomment>%1 is the kept file, %2 why (starting in lower case).</extracomment>
        <translation>De stand kan niet worden opgeslagen in ‘%1’ (%2).</translation>
    </message>
    <message>
        <source>the file is left as it was found</source>
        <translation>het bestand blijft zoals het werd aangetroffen</translation>
    </message>
    <message>
        <source>another meter keeps it now</source>
        <translation>een andere teller bewaart het nu</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>de map ervan kan niet worden aangemaakt</translation>
    </message>
    <message>
        <source>what it holds cannot be used and could not be copied aside: %1</source>
        <translation>de inhoud is onbruikbaar en kon niet apart worden gekopieerd: %1</translation>
    </message>
    <message numerus="yes">
        <source>with the reading written in, it would be %1 bytes long, more than the %2 bytes a kept reading may be; make the rest of the file shorter</source>
        <extracomment>%1 is the size the file would have; %2 is 1048576.</extracomment>
        <translation>
            <numerusform>met de stand erin zou het %1 byte groot zijn, meer dan de %2 bytes die een bewaarde stand mag zijn; maak de rest van het bestand korter</numerusform>
            <numerusform>met de stand erin zou het %1 bytes groot zijn, meer dan de %2 bytes die een bewaarde stand mag zijn; maak de rest van het bestand korter</numerusform>
        </translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; may not be written in, and a save puts a new file in place of the old one there: %2</source>
        <translation>in de map ‘%1’ mag niet worden geschreven, en bij opslaan komt daar een nieuw bestand in de plaats van het oude: %2</translation>
    </message>
    <message>
        <source>the new file is in place, but its folder could not be written out to the disk: %1</source>
        <translation>het nieuwe bestand staat op zijn plaats, maar de map kon niet naar de schijf worden geschreven: %1</translation>
    </message>
    <message>
        <source>error %1</source>
        <extracomment>A Windows error that has no text of its own; %1 is its code.</extracomment>
        <translation>fout %1</translation>
    </message>
</context>
<context>
    <name>launch</name>
    <message>
        <source>%1: the meter that keeps its reading in &quot;%2&quot; is already running, and has been brought forward.
</source>
        <extracomment>On the terminal, for a second start on a kept file. %1 is the program&apos;s name, %2 the file.</extracomment>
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
        <extracomment>After a failed save, which the box tells first.</extracomment>
        <translation>De teller blijft tellen. Dit wordt maar één keer gemeld.</translation>
    </message>
    <message>
        <source>If the program ends now, the reading %1 is not kept. Try again, or close without saving?</source>
        <extracomment>After a failed save at Exit, which the box tells first; its buttons are Retry and Close. %1 is the reading, as 000012:34:56.7.</extracomment>
        <translation>Als het programma nu stopt, wordt de stand %1 niet bewaard. Opnieuw proberen, of sluiten zonder op te slaan?</translation>
    </message>
</context>
</TS>
