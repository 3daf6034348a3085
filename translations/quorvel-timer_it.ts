<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>name[:options]</source>
        <comment>placeholder</comment>
        <translation>nome[:opzioni]</translation>
    </message>
    <message>
        <source>The platform plugin to use: xcb, wayland, offscreen, ...</source>
        <translation>Il plugin di piattaforma da usare: xcb, wayland, offscreen…</translation>
    </message>
    <message>
        <source>path</source>
        <comment>placeholder</comment>
        <translation>percorso</translation>
    </message>
    <message>
        <source>Where to look for platform plugins.</source>
        <translation>Dove cercare i plugin di piattaforma.</translation>
    </message>
    <message>
        <source>theme</source>
        <comment>placeholder</comment>
        <translation>tema</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>Il tema di piattaforma da usare.</translation>
    </message>
    <message>
        <source>plugin</source>
        <comment>placeholder</comment>
        <translation>plugin</translation>
    </message>
    <message>
        <source>Loads an additional plugin.</source>
        <translation>Carica un plugin aggiuntivo.</translation>
    </message>
    <message>
        <source>geometry</source>
        <comment>placeholder</comment>
        <translation>geometria</translation>
    </message>
    <message>
        <source>The main window&apos;s geometry, as WIDTHxHEIGHT+X+Y.</source>
        <translation>La geometria della finestra principale, come LARGHEZZAxALTEZZA+X+Y.</translation>
    </message>
    <message>
        <source>icon</source>
        <comment>placeholder</comment>
        <translation>icona</translation>
    </message>
    <message>
        <source>The windows&apos; icon.</source>
        <translation>L’icona delle finestre.</translation>
    </message>
    <message>
        <source>title</source>
        <comment>placeholder</comment>
        <translation>titolo</translation>
    </message>
    <message>
        <source>The main window&apos;s title.</source>
        <translation>Il titolo della finestra principale.</translation>
    </message>
    <message>
        <source>session</source>
        <comment>placeholder</comment>
        <translation>sessione</translation>
    </message>
    <message>
        <source>Restores the given desktop session.</source>
        <translation>Ripristina la sessione del desktop indicata.</translation>
    </message>
    <message>
        <source>style</source>
        <comment>placeholder</comment>
        <translation>stile</translation>
    </message>
    <message>
        <source>The widget style: Fusion, Windows, ...</source>
        <translation>Lo stile dei controlli: Fusion, Windows…</translation>
    </message>
    <message>
        <source>file</source>
        <comment>placeholder</comment>
        <translation>file</translation>
    </message>
    <message>
        <source>A style sheet for every window.</source>
        <translation>Un foglio di stile per tutte le finestre.</translation>
    </message>
    <message>
        <source>display</source>
        <comment>placeholder</comment>
        <translation>display</translation>
    </message>
    <message>
        <source>The X display to use (X11).</source>
        <translation>Il display X da usare (X11).</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry (X11).</source>
        <translation>Come -qwindowgeometry (X11).</translation>
    </message>
    <message>
        <source>name</source>
        <comment>placeholder</comment>
        <translation>nome</translation>
    </message>
    <message>
        <source>The application name for the window manager (X11).</source>
        <translation>Il nome dell’applicazione per il gestore delle finestre (X11).</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle (X11).</source>
        <translation>Come -qwindowtitle (X11).</translation>
    </message>
    <message>
        <source>visual</source>
        <comment>placeholder</comment>
        <translation>visual</translation>
    </message>
    <message>
        <source>Forces a TrueColor visual (X11).</source>
        <translation>Forza un visual TrueColor (X11).</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Dispone le finestre da destra a sinistra.</translation>
    </message>
    <message>
        <source>Prints how many widgets were left at exit.</source>
        <translation>All’uscita indica quanti controlli erano rimasti.</translation>
    </message>
    <message>
        <source>Never grabs the mouse or the keyboard.</source>
        <translation>Non cattura mai il mouse né la tastiera.</translation>
    </message>
    <message>
        <source>Grabs the mouse and the keyboard even under a debugger.</source>
        <translation>Cattura il mouse e la tastiera anche sotto un debugger.</translation>
    </message>
    <message>
        <source>Talks to the X server synchronously (X11).</source>
        <translation>Comunica con il server X in modo sincrono (X11).</translation>
    </message>
    <message>
        <source>A running-time meter with a recurring, always-on-top reminder.</source>
        <translation>Un contaore con un promemoria periodico sempre in primo piano.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name --help gives the file after --keep-reading, in capitals as a placeholder.</extracomment>
        <translation>FILE</translation>
    </message>
    <message>
        <source>%1 See --help.</source>
        <extracomment>%1 is what is wrong, as Qt words it (&quot;Unknown option &apos;x&apos;.&quot;).</extracomment>
        <translation>%1 Vedere --help.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;. See --help.</source>
        <translation>Argomento inatteso «%1». Vedere --help.</translation>
    </message>
    <message>
        <source>The name of the file after --keep-reading is not valid UTF-8, so it cannot be used exactly as given. Rename the file or choose another.</source>
        <translation>Il nome del file dopo --keep-reading non è UTF-8 valido, quindi non può essere usato esattamente come indicato. Rinominare il file o sceglierne un altro.</translation>
    </message>
    <message numerus="yes">
        <source>--keep-reading is given %n times; give it once, with the one file to keep the reading in.</source>
        <translation>
            <numerusform>--keep-reading è indicato %n volta; indicarlo una volta sola, con l’unico file in cui conservare la lettura.</numerusform>
            <numerusform>--keep-reading è indicato %n volte; indicarlo una volta sola, con l’unico file in cui conservare la lettura.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file after --keep-reading begins with ~, which stands for your home folder, but no home folder is known (HOME is not set, and the user database names none). Give the file with a full path.</source>
        <translation>Il file dopo --keep-reading inizia con ~, che indica la cartella home, ma non è nota alcuna cartella home (HOME non è impostata e il database degli utenti non ne indica nessuna). Indicare il file con un percorso completo.</translation>
    </message>
    <message>
        <source>No home folder is known to keep the reading in (HOME is not set, and the user database names none). Give the file: --keep-reading=FILE.</source>
        <extracomment>FILE is the name given the file in --help.</extracomment>
        <translation>Non è nota alcuna cartella home in cui conservare la lettura (HOME non è impostata e il database degli utenti non ne indica nessuna). Indicare il file: --keep-reading=FILE.</translation>
    </message>
    <message>
        <source>The folder of the file after --keep-reading, &quot;%1&quot;, has a name that is not valid UTF-8, so it cannot be used exactly as given. Give the file with a full path in UTF-8, or start from another folder.</source>
        <extracomment>%1 is the folder.</extracomment>
        <translation>La cartella del file dopo --keep-reading, «%1», ha un nome che non è UTF-8 valido, quindi non può essere usata esattamente come indicato. Indicare il file con un percorso completo in UTF-8 o avviare il programma da un’altra cartella.</translation>
    </message>
    <message>
        <source>The file after --keep-reading begins with ~%1, which stands for the home folder of the user %1, but no such user is known. Give the file with a full path, or with ./ before a name that begins with ~.</source>
        <extracomment>%1 is the user&apos;s name as given after ~.</extracomment>
        <translation>Il file dopo --keep-reading inizia con ~%1, che indica la cartella home dell’utente %1, ma nessun utente con questo nome è noto. Indicare il file con un percorso completo, oppure con ./ davanti a un nome che inizia con ~.</translation>
    </message>
    <message>
        <source>The folder of the file after --keep-reading, &quot;%1&quot;, does not exist. Check the name, or make the folder first: only the default file&apos;s folder is made.</source>
        <extracomment>%1 is the folder.</extracomment>
        <translation>La cartella del file dopo --keep-reading, «%1», non esiste. Controllare il nome, oppure creare prima la cartella: viene creata solo la cartella del file predefinito.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra la guida alle opzioni della riga di comando.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostra la guida, comprese le opzioni proprie di Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra le informazioni sulla versione.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the program as it was started, then &quot;[options]&quot;.</extracomment>
        <translation>Utilizzo: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <extracomment>Shown after the program in the usage line.</extracomment>
        <translation>[opzioni]</translation>
    </message>
    <message>
        <source>Keep the reading, the reminder interval and the message between runs: start from what is kept in FILE and save it there at Pause, Reset, Exit, every minute of counting and when a changed box is left. The reading&apos;s tooltip names the file. FILE follows an = (--keep-reading=FILE) or comes as the next argument (--keep-reading FILE) where it does not begin with -. A leading ~/ in FILE stands for your home folder. FILE may be left out or left empty (--keep-reading=); it is then %1.</source>
        <extracomment>FILE is the name given the file above; %1 is the default file. The forms in parentheses are typed as shown, with FILE translated.</extracomment>
        <translation>Conservare la lettura, l’intervallo del promemoria e il messaggio tra un avvio e l’altro: ripartire da quanto conservato in FILE e salvarlo lì quando si preme Pausa, Azzera o Esci, a ogni minuto contato e quando si lascia una casella modificata. Il suggerimento della lettura indica il file. FILE segue un = (--keep-reading=FILE) o viene come argomento successivo (--keep-reading FILE) se non comincia con -. Un ~/ all’inizio di FILE indica la propria cartella home. FILE si può omettere o lasciare vuoto (--keep-reading=); in tal caso è %1.</translation>
    </message>
</context>
<context>
    <name>NoDisplay</name>
    <message>
        <source>There is no display to show the window on: DISPLAY is not set.</source>
        <translation>Non c’è alcun display su cui mostrare la finestra: DISPLAY non è impostata.</translation>
    </message>
    <message>
        <source>The X display &quot;%1&quot; cannot be reached: no X server answers there, or it does not let this program in.</source>
        <extracomment>%1 is the display, as DISPLAY names it (&quot;:0&quot;).</extracomment>
        <translation>Il display X «%1» non è raggiungibile: lì non risponde alcun server X, oppure non accetta questo programma.</translation>
    </message>
    <message>
        <source>The Wayland display &quot;%1&quot; cannot be reached: it is gone, or WAYLAND_DISPLAY names another one.</source>
        <extracomment>%1 is the display, as WAYLAND_DISPLAY names it (&quot;wayland-0&quot;).</extracomment>
        <translation>Il display Wayland «%1» non è raggiungibile: non esiste più, oppure WAYLAND_DISPLAY ne indica un altro.</translation>
    </message>
    <message>
        <source>The window system &quot;%1&quot; could not be started.</source>
        <extracomment>%1 is the name of Qt&apos;s platform plugin (&quot;eglfs&quot;).</extracomment>
        <translation>Non è stato possibile avviare il sistema di finestre «%1».</translation>
    </message>
    <message>
        <source>Start the program in a desktop session, or name a display: DISPLAY=:0 for an X server, or QT_QPA_PLATFORM=offscreen for a test without a screen.</source>
        <translation>Avviare il programma in una sessione desktop, oppure indicare un display: DISPLAY=:0 per un server X, o QT_QPA_PLATFORM=offscreen per una prova senza schermo.</translation>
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
        <translation>Conservato in %1</translation>
    </message>
    <message>
        <source>Standing still: the interval box holds no number</source>
        <extracomment>The reading&apos;s and the interval box&apos;s tooltip while the meter counts but the interval box is empty or holds no number: the reading stands still.</extracomment>
        <translation>Fermo: la casella dell’intervallo non contiene alcun numero</translation>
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
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>This desktop does not let the Reminder window stay on top of other windows, nor lets the program beep. To have both, start the program in an X11 or XWayland session (for example with QT_QPA_PLATFORM=xcb).</source>
        <translation>Questo desktop non consente alla finestra del promemoria di restare sopra le altre finestre, né al programma di emettere un segnale acustico. Per avere entrambe le cose, avviare il programma in una sessione X11 o XWayland (per esempio con QT_QPA_PLATFORM=xcb).</translation>
    </message>
    <message>
        <source>This desktop does not let the Reminder window stay on top of other windows, nor lets the program beep: other windows may cover the Reminder, and it opens without a sound.</source>
        <translation>Questo desktop non consente alla finestra del promemoria di restare sopra le altre finestre, né al programma di emettere un segnale acustico: altre finestre possono coprire il promemoria, che si apre senza alcun suono.</translation>
    </message>
    <message>
        <source>This desktop does not let the Reminder window stay on top of other windows: its window manager does not support it, so other windows may cover the Reminder.</source>
        <translation>Questo desktop non consente alla finestra del promemoria di restare sopra le altre finestre: il suo gestore delle finestre non lo supporta, quindi altre finestre possono coprire il promemoria.</translation>
    </message>
</context>
<context>
    <name>frmVelto</name>
    <message>
        <source>Start</source>
        <extracomment>The button that starts counting.</extracomment>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Reminder Interval (mins)</source>
        <extracomment>Above the box for the reminder&apos;s interval, a whole number of minutes.</extracomment>
        <translation>Intervallo promemoria (min)</translation>
    </message>
    <message>
        <source>Reminder Message</source>
        <extracomment>Above the box for the text the reminder shows.</extracomment>
        <translation>Messaggio del promemoria</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>The button that stops counting.</extracomment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Remember to Save</source>
        <extracomment>The reminder&apos;s text until the user types another.</extracomment>
        <translation>Ricordarsi di salvare</translation>
    </message>
    <message>
        <source>Hours : Minutes : Seconds . Tenths</source>
        <extracomment>The title over the reading 000000:00:00.0.</extracomment>
        <translation>Ore : Minuti : Secondi . Decimi</translation>
    </message>
    <message>
        <source>Reset </source>
        <extracomment>The button that sets the reading back to zero, after a question. The English label ends in a blank, which a translation needs not.</extracomment>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The button that ends the program.</extracomment>
        <translation>Esci</translation>
    </message>
    <message>
        <source>This action will reset the Timer. Do you wish to continue?</source>
        <extracomment>Asked before Reset; the buttons are OK and Cancel. &quot;WARNING&quot; is its title, in capitals.</extracomment>
        <translation>Questa azione azzererà il contaore. Continuare?</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ATTENZIONE</translation>
    </message>
    <message>
        <source>Interval must be an integer between %1 and %2 mins.  Please Reenter a value.</source>
        <extracomment>When the interval typed is not a whole number of minutes from %1 to %2 (1 and 59, in the locale&apos;s digits).</extracomment>
        <translation>L’intervallo deve essere un numero intero di minuti compreso tra %1 e %2. Inserire di nuovo un valore.</translation>
    </message>
</context>
<context>
    <name>keeping</name>
    <message>
        <source>The folder of &quot;%1&quot; is on a file system that cannot lock files (%2), as a network folder without its lock service cannot, so this meter could not keep a second one off the file.

This meter does not start. Keep the reading in a folder on this computer&apos;s own disk, or have file locking turned on where the folder is.</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>La cartella di «%1» si trova su un file system che non può bloccare i file (%2), come una cartella di rete senza il suo servizio di blocco, quindi questo contaore non potrebbe impedire a un altro di usare il file.

Questo contaore non si avvia. Conservare la lettura in una cartella sul disco di questo computer, oppure far attivare il blocco dei file dove si trova la cartella.</translation>
    </message>
    <message>
        <source>The meter starts at zero and leaves the file as it is: nothing is kept this run.</source>
        <translation>Il contaore parte da zero e lascia il file com’è: in questa esecuzione non si conserva nulla.</translation>
    </message>
    <message>
        <source>The meter starts at zero.</source>
        <translation>Il contaore parte da zero.</translation>
    </message>
    <message>
        <source>What it held has been copied to &quot;%1&quot;. The meter starts at zero and saves its reading into &quot;%2&quot; from now on.</source>
        <extracomment>%1 is the copy, %2 the kept file.</extracomment>
        <translation>Il suo contenuto è stato copiato in «%1». Il contaore parte da zero e d’ora in poi salva la lettura in «%2».</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (%2).</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>Impossibile salvare la lettura in «%1» (%2).</translation>
    </message>
    <message>
        <source>error %1</source>
        <extracomment>A Windows error that has no text of its own; %1 is its code.</extracomment>
        <translation>errore %1</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its name ends in &quot;%2&quot;, as the lock files of this program do, so it may be another meter&apos;s lock.</source>
        <extracomment>%1 is the kept file, %2 &quot;.lock&quot;.</extracomment>
        <translation>Il file «%1», che conserva la lettura, non può essere usato: il suo nome termina in «%2», come i file di blocco di questo programma, quindi potrebbe essere il blocco di un altro contaore.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its name holds U+FFFD, the stand-in for bytes that are not UTF-8, so it may not be the file meant.</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>Il file «%1», che conserva la lettura, non può essere usato: il suo nome contiene U+FFFD, il carattere che sostituisce i byte non UTF-8, quindi potrebbe non essere il file voluto.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, whose name holds U+FFFD, the stand-in for bytes that are not UTF-8, so it may not be the file meant.</source>
        <extracomment>%1 is the kept file, %2 where it leads.</extracomment>
        <translation>Il file «%1», che conserva la lettura, non può essere usato: porta a «%2», il cui nome contiene U+FFFD, il carattere che sostituisce i byte non UTF-8, quindi potrebbe non essere il file voluto.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: Windows takes &quot;%2&quot; for the device %3, not a file.</source>
        <extracomment>%1 is the kept file, %2 its name, %3 the device Windows takes it for (NUL, COM1, ...).</extracomment>
        <translation>Il file «%1», che conserva la lettura, non può essere usato: Windows considera «%2» il dispositivo %3, non un file.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its network folder &quot;%2&quot; cannot be reached.</source>
        <extracomment>%1 is the kept file, %2 the network folder (\servershare).</extracomment>
        <translation>Il file «%1», che conserva la lettura, non può essere usato: la sua cartella di rete «%2» non è raggiungibile.</translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: its name is %2 characters long, and Windows takes names of at most %3: a save first writes the new file under the name with %4 more, and the lock file beside it has %5 more.</source>
        <extracomment>%1 is the kept file, %2 its name&apos;s length, %3 the longest name Windows takes, %4 and %5 how much longer the save&apos;s names are.</extracomment>
        <translation>
            <numerusform>Il file «%1», che conserva la lettura, non può essere usato: il suo nome è lungo %2 carattere, e Windows accetta nomi di al massimo %3 caratteri: il salvataggio scrive prima il nuovo file con il nome allungato di %4, e il file di blocco accanto ne ha %5 in più.</numerusform>
            <numerusform>Il file «%1», che conserva la lettura, non può essere usato: il suo nome è lungo %2 caratteri, e Windows accetta nomi di al massimo %3 caratteri: il salvataggio scrive prima il nuovo file con il nome allungato di %4, e il file di blocco accanto ne ha %5 in più.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: its name is %2 bytes long, and its folder takes names of at most %3 bytes: a save first writes the new file under the name with %4 more, and the lock file beside it has %5 more.</source>
        <translation>
            <numerusform>Il file «%1», che conserva la lettura, non può essere usato: il suo nome è lungo %2 byte, e la sua cartella accetta nomi di al massimo %3 byte: il salvataggio scrive prima il nuovo file con il nome allungato di %4, e il file di blocco accanto ne ha %5 in più.</numerusform>
            <numerusform>Il file «%1», che conserva la lettura, non può essere usato: il suo nome è lungo %2 byte, e la sua cartella accetta nomi di al massimo %3 byte: il salvataggio scrive prima il nuovo file con il nome allungato di %4, e il file di blocco accanto ne ha %5 in più.</numerusform>
        </translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it cannot be read (%2).</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>Il file «%1», che conserva la lettura, non può essere usato: non può essere letto (%2).</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a folder, not a file.</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>Il file «%1», che conserva la lettura, non può essere usato: è una cartella, non un file.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a character device, not a file.</source>
        <translation>Il file «%1», che conserva la lettura, non può essere usato: è un dispositivo a caratteri, non un file.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a block device, not a file.</source>
        <translation>Il file «%1», che conserva la lettura, non può essere usato: è un dispositivo a blocchi, non un file.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a named pipe (FIFO), not a file.</source>
        <translation>Il file «%1», che conserva la lettura, non può essere usato: è una pipe con nome (FIFO), non un file.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a socket, not a file.</source>
        <translation>Il file «%1», che conserva la lettura, non può essere usato: è un socket, non un file.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is not a regular file.</source>
        <translation>Il file «%1», che conserva la lettura, non può essere usato: non è un file normale.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a folder, not a file.</source>
        <extracomment>%1 is the kept file, %2 where it leads.</extracomment>
        <translation>Il file «%1», che conserva la lettura, non può essere usato: porta a «%2», che è una cartella, non un file.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a character device, not a file.</source>
        <translation>Il file «%1», che conserva la lettura, non può essere usato: porta a «%2», che è un dispositivo a caratteri, non un file.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a block device, not a file.</source>
        <translation>Il file «%1», che conserva la lettura, non può essere usato: porta a «%2», che è un dispositivo a blocchi, non un file.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a named pipe (FIFO), not a file.</source>
        <translation>Il file «%1», che conserva la lettura, non può essere usato: porta a «%2», che è una pipe con nome (FIFO), non un file.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a socket, not a file.</source>
        <translation>Il file «%1», che conserva la lettura, non può essere usato: porta a «%2», che è un socket, non un file.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is not a regular file.</source>
        <translation>Il file «%1», che conserva la lettura, non può essere usato: porta a «%2», che non è un file normale.</translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: it is %2 bytes long, and a kept reading is never more than %3 bytes.</source>
        <extracomment>%1 is the kept file, %2 its size, %3 is 1048576.</extracomment>
        <translation>
            <numerusform>Il file «%1», che conserva la lettura, non può essere usato: è lungo %2 byte, e una lettura conservata non supera mai %3 byte.</numerusform>
            <numerusform>Il file «%1», che conserva la lettura, non può essere usato: è lungo %2 byte, e una lettura conservata non supera mai %3 byte.</numerusform>
        </translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: the key &quot;%2&quot; is missing from the section [%3].</source>
        <extracomment>%1 is the kept file, %2 a key of the file, %3 its section.</extracomment>
        <translation>Il file «%1», che conserva la lettura, non può essere usato: manca la chiave «%2» nella sezione [%3].</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: the key &quot;%2&quot; holds &quot;%3&quot;, which is not a number.</source>
        <extracomment>%1 is the kept file, %2 a key of the file, %3 what it holds.</extracomment>
        <translation>Il file «%1», che conserva la lettura, non può essere usato: la chiave «%2» contiene «%3», che non è un numero.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: the key &quot;%2&quot; holds &quot;%3&quot;, outside 0 to %4.</source>
        <extracomment>%1 is the kept file, %2 a key of the file, %3 what it holds, %4 the largest number it may hold.</extracomment>
        <translation>Il file «%1», che conserva la lettura, non può essere usato: la chiave «%2» contiene «%3», fuori dall’intervallo da 0 a %4.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is more than %2 bytes long.</source>
        <extracomment>%1 is the kept file, %2 is 1048576.</extracomment>
        <translation>Il file «%1», che conserva la lettura, non può essere usato: è lungo più di %2 byte.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is written in %2, and a kept reading is UTF-8 or ANSI text.</source>
        <extracomment>%1 is the kept file, %2 names an encoding (&quot;UTF-16 (little-endian)&quot;, ...).</extracomment>
        <translation>Il file «%1», che conserva la lettura, non può essere usato: è scritto in %2, mentre una lettura conservata è testo UTF-8 o ANSI.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it holds NUL bytes, so it is not UTF-8 or ANSI text (it may be UTF-16 without a byte-order mark).</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>Il file «%1», che conserva la lettura, non può essere usato: contiene byte NUL, quindi non è testo UTF-8 o ANSI (potrebbe essere UTF-16 senza indicatore dell’ordine dei byte).</translation>
    </message>
    <message>
        <source>What it holds could not be copied aside (&quot;%1&quot;: %2). The meter starts at zero and leaves the file as it is: nothing is kept this run.</source>
        <extracomment>%1 is the copy it could not make, %2 the system&apos;s reason.</extracomment>
        <translation>Non è stato possibile fare una copia di riserva del contenuto («%1»: %2). Il contaore parte da zero e lascia il file com’è: in questa esecuzione non si conserva nulla.</translation>
    </message>
    <message>
        <source>What it holds could not be copied aside (too many copies beside it already). The meter starts at zero and leaves the file as it is: nothing is kept this run.</source>
        <translation>Non è stato possibile fare una copia di riserva del contenuto (accanto ci sono già troppe copie). Il contaore parte da zero e lascia il file com’è: in questa esecuzione non si conserva nulla.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it cannot be opened (%3).</source>
        <extracomment>%1 is the lock file, %2 the kept file, %3 the system&apos;s reason.</extracomment>
        <translation>Il file di blocco «%1», che impedisce a un secondo contaore di usare «%2», non può essere usato: non può essere aperto (%3).</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it cannot be locked (%3).</source>
        <translation>Il file di blocco «%1», che impedisce a un secondo contaore di usare «%2», non può essere usato: non può essere bloccato (%3).</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it cannot be made (%3).</source>
        <translation>Il file di blocco «%1», che impedisce a un secondo contaore di usare «%2», non può essere usato: non può essere creato (%3).</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a symbolic link, not a lock file.</source>
        <extracomment>%1 is the lock file, %2 the kept file.</extracomment>
        <translation>Il file di blocco «%1», che impedisce a un secondo contaore di usare «%2», non può essere usato: è un collegamento simbolico, non un file di blocco.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it was replaced again and again while it was being locked.</source>
        <translation>Il file di blocco «%1», che impedisce a un secondo contaore di usare «%2», non può essere usato: è stato sostituito più e più volte mentre veniva bloccato.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a folder, not a lock file.</source>
        <translation>Il file di blocco «%1», che impedisce a un secondo contaore di usare «%2», non può essere usato: è una cartella, non un file di blocco.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a character device, not a lock file.</source>
        <translation>Il file di blocco «%1», che impedisce a un secondo contaore di usare «%2», non può essere usato: è un dispositivo a caratteri, non un file di blocco.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a block device, not a lock file.</source>
        <translation>Il file di blocco «%1», che impedisce a un secondo contaore di usare «%2», non può essere usato: è un dispositivo a blocchi, non un file di blocco.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a named pipe (FIFO), not a lock file.</source>
        <translation>Il file di blocco «%1», che impedisce a un secondo contaore di usare «%2», non può essere usato: è una pipe con nome (FIFO), non un file di blocco.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a socket, not a lock file.</source>
        <translation>Il file di blocco «%1», che impedisce a un secondo contaore di usare «%2», non può essere usato: è un socket, non un file di blocco.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is not a regular file, so it is not a lock file.</source>
        <translation>Il file di blocco «%1», che impedisce a un secondo contaore di usare «%2», non può essere usato: non è un file normale, quindi non è un file di blocco.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: it is empty, and a lock file of this program never is. It is left as it is.</source>
        <extracomment>%1 is the lock file, %2 the kept file.</extracomment>
        <translation>«%1» è il posto del file di blocco che impedisce a un secondo contaore di usare «%2», ma non è un file di blocco di questo programma: è vuoto, mentre un file di blocco di questo programma non lo è mai. Viene lasciato com’è.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: it belongs to another user. It is left as it is.</source>
        <translation>«%1» è il posto del file di blocco che impedisce a un secondo contaore di usare «%2», ma non è un file di blocco di questo programma: appartiene a un altro utente. Viene lasciato com’è.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: it is not a lock file of this program, and something holds a lock on it. It is left as it is.</source>
        <translation>«%1» è il posto del file di blocco che impedisce a un secondo contaore di usare «%2», ma non è un file di blocco di questo programma: non è un file di blocco di questo programma, e qualcosa lo tiene bloccato. Viene lasciato com’è.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: it does not begin as the lock files of this program do. It is left as it is.</source>
        <translation>«%1» è il posto del file di blocco che impedisce a un secondo contaore di usare «%2», ma non è un file di blocco di questo programma: non inizia come i file di blocco di questo programma. Viene lasciato com’è.</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (another meter keeps it now).</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>Impossibile salvare la lettura in «%1» (ora lo conserva un altro contaore).</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (its lock file &quot;%2&quot; cannot be made (%3)).</source>
        <extracomment>%1 is the kept file, %2 its lock file, %3 the system&apos;s reason.</extracomment>
        <translation>Impossibile salvare la lettura in «%1» (non è possibile creare il suo file di blocco «%2» (%3)).</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (its folder cannot be made).</source>
        <translation>Impossibile salvare la lettura in «%1» (non è possibile creare la sua cartella).</translation>
    </message>
    <message numerus="yes">
        <source>The reading cannot be saved to &quot;%1&quot; (with the reading written in, it would be %2 bytes long, more than the %3 bytes a kept reading may be; make the rest of the file shorter).</source>
        <extracomment>%1 is the kept file, %2 the size it would have; %3 is 1048576.</extracomment>
        <translation>
            <numerusform>Impossibile salvare la lettura in «%1» (con la lettura, sarebbe lungo %2 byte, più dei %3 byte consentiti a una lettura conservata; accorciare il resto del file).</numerusform>
            <numerusform>Impossibile salvare la lettura in «%1» (con la lettura, sarebbe lungo %2 byte, più dei %3 byte consentiti a una lettura conservata; accorciare il resto del file).</numerusform>
        </translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (its folder &quot;%2&quot; may not be written in, and a save puts a new file in place of the old one there: %3).</source>
        <extracomment>%1 is the kept file, %2 its folder, %3 the system&apos;s reason.</extracomment>
        <translation>Impossibile salvare la lettura in «%1» (nella sua cartella «%2» non si può scrivere, e il salvataggio vi mette un file nuovo al posto del vecchio: %3).</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (the new file is in place, but its folder could not be written out to the disk: %2).</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>Impossibile salvare la lettura in «%1» (il nuovo file è al suo posto, ma non è stato possibile scrivere la sua cartella sul disco: %2).</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (the file is left as it was found).</source>
        <translation>Impossibile salvare la lettura in «%1» (il file viene lasciato com’era).</translation>
    </message>
    <message>
        <source>Another %1 (process %2) is already running and keeping its reading in &quot;%3&quot; (its lock file is &quot;%4&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. End the other one first, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 its process ID, %3 the kept file, %4 its lock file.</extracomment>
        <translation>Un altro %1 (processo %2) è già in esecuzione e conserva la sua lettura in «%3» (il suo file di blocco è «%4»).

Un solo contaore alla volta può conservare un file, perché non vada perso tempo contato: questo non si avvia. Chiudere prima l’altro, oppure conservare questa lettura in un altro file.</translation>
    </message>
    <message>
        <source>Another %1 is already running and keeping its reading in &quot;%2&quot; (its lock file is &quot;%3&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. End the other one first, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 the kept file, %3 its lock file.</extracomment>
        <translation>Un altro %1 è già in esecuzione e conserva la sua lettura in «%2» (il suo file di blocco è «%3»).

Un solo contaore alla volta può conservare un file, perché non vada perso tempo contato: questo non si avvia. Chiudere prima l’altro, oppure conservare questa lettura in un altro file.</translation>
    </message>
    <message>
        <source>This meter does not start. Keep the reading in a file of another name.</source>
        <translation>Questo contaore non si avvia. Conservare la lettura in un file con un altro nome.</translation>
    </message>
    <message>
        <source>This meter does not start. Remove what is in its place, or keep the reading in another file.</source>
        <translation>Questo contaore non si avvia. Rimuovere ciò che si trova al suo posto, oppure conservare la lettura in un altro file.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been written by another meter or program since this meter last read or saved it, so this meter does not save over it: what it holds now stays as it is.

This meter keeps its own reading in &quot;%2&quot; from now on. To go on from that reading later, start the meter with --keep-reading=&quot;%3&quot;.</source>
        <extracomment>Told once. %1 is the kept file, %2 the new file beside it, %3 the same for the command line.</extracomment>
        <translation>«%1» è stato scritto da un altro contaore o programma dopo che questo contaore l’ha letto o salvato l’ultima volta, quindi questo contaore non lo sovrascrive: il suo contenuto attuale resta com’è.

D’ora in poi questo contaore conserva la propria lettura in «%2». Per riprendere più tardi da quella lettura, avviare il contaore con --keep-reading=&quot;%3&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been written by another meter or program since this meter last read or saved it, so this meter does not save over it: what it holds now stays as it is.

Nor can this meter keep its own reading in a new file beside it, so it saves nothing more this run.</source>
        <extracomment>Told once. %1 is the kept file.</extracomment>
        <translation>«%1» è stato scritto da un altro contaore o programma dopo che questo contaore l’ha letto o salvato l’ultima volta, quindi questo contaore non lo sovrascrive: il suo contenuto attuale resta com’è.

Questo contaore non può conservare la propria lettura nemmeno in un nuovo file accanto, quindi per questa esecuzione non salva più nulla.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been written by another meter or program since this meter last read or saved it, so this meter does not save over it: what it holds now stays as it is.

Nor can this meter keep its own reading in &quot;%2&quot; (%3), so it saves nothing more this run.</source>
        <extracomment>Told once. %1 is the kept file, %2 the new file beside it, %3 the system&apos;s reason.</extracomment>
        <translation>«%1» è stato scritto da un altro contaore o programma dopo che questo contaore l’ha letto o salvato l’ultima volta, quindi questo contaore non lo sovrascrive: il suo contenuto attuale resta com’è.

Questo contaore non può conservare la propria lettura nemmeno in «%2» (%3), quindi per questa esecuzione non salva più nulla.</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (the file is read-only, or another user&apos;s, so it may not be written over).</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>Impossibile salvare la lettura in «%1» (il file è di sola lettura o appartiene a un altro utente, quindi non può essere sovrascritto).</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it ends in &quot;%2&quot;, so it names a folder, not a file.</source>
        <extracomment>%1 is the kept file, %2 how it ends: a backslash or slash, &quot;.&quot; or &quot;..&quot;.</extracomment>
        <translation>La lettura conservata in «%1» non può essere usata: termina con «%2», quindi indica una cartella, non un file.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: to Windows, the colon in its name begins a data stream, so it names the stream &quot;%3&quot; inside the file &quot;%2&quot;, not a file of its own.</source>
        <extracomment>%1 is the kept file, %2 the name before its colon, %3 the name after it.</extracomment>
        <translation>La lettura conservata in «%1» non può essere usata: per Windows i due punti nel nome aprono un flusso di dati, quindi il nome indica il flusso «%3» all’interno del file «%2», non un file a sé.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its path holds the control character %2, which Windows does not allow in the name of a file or folder.</source>
        <extracomment>%1 is the kept file, %2 a control character&apos;s code (U+0009).</extracomment>
        <translation>La lettura conservata in «%1» non può essere usata: il percorso contiene il carattere di controllo %2, che Windows non ammette nel nome di un file o di una cartella.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its path holds &quot;%2&quot;, which Windows does not allow in the name of a file or folder.</source>
        <extracomment>%1 is the kept file, %2 the character (?, *, &lt;, &gt;, |, &quot;, :).</extracomment>
        <translation>La lettura conservata in «%1» non può essere usata: il percorso contiene «%2», un carattere che Windows non ammette nel nome di un file o di una cartella.</translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: its path is %2 bytes long, and the system takes paths of at most %3 bytes: a save first writes the new file under the name with %4 more.</source>
        <extracomment>%1 is the kept file, %2 its path&apos;s length, %3 the longest path the system takes, %4 how much longer the save&apos;s names are.</extracomment>
        <translation>
            <numerusform>La lettura conservata in «%1» non può essere usata: il suo percorso è lungo %2 byte, e il sistema accetta percorsi di al massimo %3 byte: il salvataggio scrive prima il nuovo file con il nome allungato di %4.</numerusform>
            <numerusform>La lettura conservata in «%1» non può essere usata: il suo percorso è lungo %2 byte, e il sistema accetta percorsi di al massimo %3 byte: il salvataggio scrive prima il nuovo file con il nome allungato di %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: the name of its folder &quot;%2&quot; is %3 bytes long, and the file system takes names of at most %4 bytes.</source>
        <extracomment>%1 is the kept file, %2 the name of a folder on its path, %3 that name&apos;s length, %4 the longest name the file system takes.</extracomment>
        <translation>
            <numerusform>La lettura conservata in «%1» non può essere usata: il nome della sua cartella «%2» è lungo %3 byte, e il file system accetta nomi di al massimo %4 byte.</numerusform>
            <numerusform>La lettura conservata in «%1» non può essere usata: il nome della sua cartella «%2» è lungo %3 byte, e il file system accetta nomi di al massimo %4 byte.</numerusform>
        </translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: &quot;%2&quot; is a symbolic link of the user %3 in a folder that every user may write in, so it leads wherever %3 chose, perhaps to a file of yours. Such a link is not followed.</source>
        <extracomment>%1 is the kept file, %2 the symbolic link on its way, %3 the user who owns the link (a login name, or a number).</extracomment>
        <translation>La lettura conservata in «%1» non può essere usata: «%2» è un collegamento simbolico dell’utente %3 in una cartella in cui ogni utente può scrivere, quindi porta dove %3 ha voluto, forse a uno dei propri file. Un collegamento simile non viene seguito.</translation>
    </message>
    <message>
        <source>Another %1 (process %2), run by the user %3, is already running and keeping its reading in &quot;%4&quot; (its lock file is &quot;%5&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. Ask %3 to end that one, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 its process ID, %3 the user who runs it (a login name, or a number), %4 the kept file, %5 its lock file.</extracomment>
        <translation>Un altro %1 (processo %2), dell’utente %3, è già in esecuzione e conserva la sua lettura in «%4» (il suo file di blocco è «%5»).

Un solo contaore alla volta può conservare un file, perché non vada perso tempo contato: questo non si avvia. Chiedere a %3 di chiudere l’altro, oppure conservare questa lettura in un altro file.</translation>
    </message>
    <message>
        <source>Another %1, run by the user %2, is already running and keeping its reading in &quot;%3&quot; (its lock file is &quot;%4&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. Ask %2 to end that one, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 the user who runs it (a login name, or a number), %3 the kept file, %4 its lock file.</extracomment>
        <translation>Un altro %1, dell’utente %2, è già in esecuzione e conserva la sua lettura in «%3» (il suo file di blocco è «%4»).

Un solo contaore alla volta può conservare un file, perché non vada perso tempo contato: questo non si avvia. Chiedere a %2 di chiudere l’altro, oppure conservare questa lettura in un altro file.</translation>
    </message>
    <message>
        <source>The meter keeping &quot;%1&quot; holds its lock file, but could not also lock the file in &quot;%2&quot;, which is not a folder of this user&apos;s alone: should its lock file be removed while it runs, a second meter could start on the file.</source>
        <extracomment>On the standard error. %1 is the kept file, %2 the folder.</extracomment>
        <translation>Il contaore che conserva «%1» tiene il suo file di blocco, ma non ha potuto bloccare il file anche in «%2», che non è una cartella riservata a questo utente: se il suo file di blocco venisse rimosso mentre è in esecuzione, un secondo contaore potrebbe avviarsi sul file.</translation>
    </message>
    <message>
        <source>The meter keeping &quot;%1&quot; holds its lock file, but could not also lock the file in &quot;%2&quot; (%3): should its lock file be removed while it runs, a second meter could start on the file.</source>
        <extracomment>On the standard error. %1 is the kept file, %2 the folder, %3 the system&apos;s reason.</extracomment>
        <translation>Il contaore che conserva «%1» tiene il suo file di blocco, ma non ha potuto bloccare il file anche in «%2» (%3): se il suo file di blocco venisse rimosso mentre è in esecuzione, un secondo contaore potrebbe avviarsi sul file.</translation>
    </message>
</context>
<context>
    <name>launch</name>
    <message>
        <source>%1: the meter that keeps its reading in &quot;%2&quot; is already running, and has been brought forward.
</source>
        <extracomment>On the terminal (on Windows, only where started from a console), for a second start on a kept file. %1 is the program&apos;s name, %2 the file.</extracomment>
        <translation>%1: il contatore che conserva la sua lettura in «%2» è già in esecuzione ed è stato portato in primo piano.
</translation>
    </message>
</context>
<context>
    <name>main_window::KeptReminder</name>
    <message>
        <source>The reminder interval kept in &quot;%1&quot;, &quot;%2&quot;, is not a number of minutes from %4 to %5. The interval is %3 instead; the kept one is replaced at the next save.</source>
        <extracomment>%1 is the kept file, %2 the interval it holds, %3 the interval used instead, %4 and %5 are 1 and 59 (in the locale&apos;s digits).</extracomment>
        <translation>L’intervallo del promemoria conservato in «%1», «%2», non è un numero di minuti da %4 a %5. L’intervallo è invece %3; quello conservato verrà sostituito al prossimo salvataggio.</translation>
    </message>
</context>
<context>
    <name>main_window::SavePolicy</name>
    <message>
        <source>The meter keeps counting. This is reported only once.</source>
        <extracomment>After a failed save while the meter counts, which the box tells first.</extracomment>
        <translation>Il contaore continua a contare. Questo avviso compare una sola volta.</translation>
    </message>
    <message>
        <source>If the program ends now, the reading %1 is not kept. Try again, or close without saving?</source>
        <extracomment>After a failed save at Exit, which the box tells first; its buttons are Retry and Close. %1 is the reading, as 000012:34:56.7.</extracomment>
        <translation>Se il programma termina ora, la lettura %1 non sarà conservata. Riprovare o chiudere senza salvare?</translation>
    </message>
    <message>
        <source>This is reported only once.</source>
        <translation>Questo avviso compare una sola volta.</translation>
    </message>
</context>
</TS>
