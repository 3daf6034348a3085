<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>name[:options]</source>
        <comment>placeholder</comment>
        <translation>nombre[:opciones]</translation>
    </message>
    <message>
        <source>The platform plugin to use: xcb, wayland, offscreen, ...</source>
        <translation>El complemento de plataforma que se usará: xcb, wayland, offscreen…</translation>
    </message>
    <message>
        <source>path</source>
        <comment>placeholder</comment>
        <translation>ruta</translation>
    </message>
    <message>
        <source>Where to look for platform plugins.</source>
        <translation>Dónde buscar los complementos de plataforma.</translation>
    </message>
    <message>
        <source>theme</source>
        <comment>placeholder</comment>
        <translation>tema</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>El tema de plataforma que se usará.</translation>
    </message>
    <message>
        <source>plugin</source>
        <comment>placeholder</comment>
        <translation>complemento</translation>
    </message>
    <message>
        <source>Loads an additional plugin.</source>
        <translation>Carga un complemento adicional.</translation>
    </message>
    <message>
        <source>geometry</source>
        <comment>placeholder</comment>
        <translation>geometría</translation>
    </message>
    <message>
        <source>The main window&apos;s geometry, as WIDTHxHEIGHT+X+Y.</source>
        <translation>La geometría de la ventana principal, como ANCHOxALTO+X+Y.</translation>
    </message>
    <message>
        <source>icon</source>
        <comment>placeholder</comment>
        <translation>icono</translation>
    </message>
    <message>
        <source>The windows&apos; icon.</source>
        <translation>El icono de las ventanas.</translation>
    </message>
    <message>
        <source>title</source>
        <comment>placeholder</comment>
        <translation>título</translation>
    </message>
    <message>
        <source>The main window&apos;s title.</source>
        <translation>El título de la ventana principal.</translation>
    </message>
    <message>
        <source>session</source>
        <comment>placeholder</comment>
        <translation>sesión</translation>
    </message>
    <message>
        <source>Restores the given desktop session.</source>
        <translation>Restaura la sesión de escritorio indicada.</translation>
    </message>
    <message>
        <source>style</source>
        <comment>placeholder</comment>
        <translation>estilo</translation>
    </message>
    <message>
        <source>The widget style: Fusion, Windows, ...</source>
        <translation>El estilo de los controles: Fusion, Windows…</translation>
    </message>
    <message>
        <source>file</source>
        <comment>placeholder</comment>
        <translation>archivo</translation>
    </message>
    <message>
        <source>A style sheet for every window.</source>
        <translation>Una hoja de estilo para todas las ventanas.</translation>
    </message>
    <message>
        <source>display</source>
        <comment>placeholder</comment>
        <translation>pantalla</translation>
    </message>
    <message>
        <source>The X display to use (X11).</source>
        <translation>La pantalla X que se usará (X11).</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry (X11).</source>
        <translation>Lo mismo que -qwindowgeometry (X11).</translation>
    </message>
    <message>
        <source>name</source>
        <comment>placeholder</comment>
        <translation>nombre</translation>
    </message>
    <message>
        <source>The application name for the window manager (X11).</source>
        <translation>El nombre de la aplicación para el gestor de ventanas (X11).</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle (X11).</source>
        <translation>Lo mismo que -qwindowtitle (X11).</translation>
    </message>
    <message>
        <source>visual</source>
        <comment>placeholder</comment>
        <translation>visual</translation>
    </message>
    <message>
        <source>Forces a TrueColor visual (X11).</source>
        <translation>Fuerza un visual TrueColor (X11).</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Dispone las ventanas de derecha a izquierda.</translation>
    </message>
    <message>
        <source>Prints how many widgets were left at exit.</source>
        <translation>Muestra al salir cuántos controles quedaban.</translation>
    </message>
    <message>
        <source>Never grabs the mouse or the keyboard.</source>
        <translation>Nunca captura el ratón ni el teclado.</translation>
    </message>
    <message>
        <source>Grabs the mouse and the keyboard even under a debugger.</source>
        <translation>Captura el ratón y el teclado incluso bajo un depurador.</translation>
    </message>
    <message>
        <source>Talks to the X server synchronously (X11).</source>
        <translation>Se comunica con el servidor X de forma síncrona (X11).</translation>
    </message>
    <message>
        <source>A running-time meter with a recurring, always-on-top reminder.</source>
        <translation>Un contador de tiempo de funcionamiento con un recordatorio periódico que se mantiene por encima de las demás ventanas.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name --help gives the file after --keep-reading, in capitals as a placeholder.</extracomment>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>%1 See --help.</source>
        <extracomment>%1 is what is wrong, as Qt words it (&quot;Unknown option &apos;x&apos;.&quot;).</extracomment>
        <translation>%1 Consulte --help.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;. See --help.</source>
        <translation>Argumento inesperado «%1». Consulte --help.</translation>
    </message>
    <message>
        <source>The name of the file after --keep-reading is not valid UTF-8, so it cannot be used exactly as given. Rename the file or choose another.</source>
        <translation>El nombre del archivo que sigue a --keep-reading no es UTF-8 válido, así que no puede usarse tal como se ha dado. Cambie el nombre del archivo o elija otro.</translation>
    </message>
    <message numerus="yes">
        <source>--keep-reading is given %n times; give it once, with the one file to keep the reading in.</source>
        <translation>
            <numerusform>--keep-reading se ha indicado %n vez; indíquelo una sola vez, con el archivo en el que conservar la lectura.</numerusform>
            <numerusform>--keep-reading se ha indicado %n veces; indíquelo una sola vez, con el archivo en el que conservar la lectura.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file after --keep-reading begins with ~, which stands for your home folder, but no home folder is known (HOME is not set, and the user database names none). Give the file with a full path.</source>
        <translation>El archivo que sigue a --keep-reading empieza por ~, que representa su carpeta personal, pero no se conoce ninguna carpeta personal (HOME no está definida y la base de datos de usuarios no indica ninguna). Indique el archivo con una ruta completa.</translation>
    </message>
    <message>
        <source>No home folder is known to keep the reading in (HOME is not set, and the user database names none). Give the file: --keep-reading=FILE.</source>
        <extracomment>FILE is the name given the file in --help.</extracomment>
        <translation>No se conoce ninguna carpeta personal en la que conservar la lectura (HOME no está definida y la base de datos de usuarios no indica ninguna). Indique el archivo: --keep-reading=ARCHIVO.</translation>
    </message>
    <message>
        <source>The folder of the file after --keep-reading, &quot;%1&quot;, has a name that is not valid UTF-8, so it cannot be used exactly as given. Give the file with a full path in UTF-8, or start from another folder.</source>
        <extracomment>%1 is the folder.</extracomment>
        <translation>La carpeta del archivo que sigue a --keep-reading, «%1», tiene un nombre que no es UTF-8 válido, así que no puede usarse tal como se ha dado. Indique el archivo con una ruta completa en UTF-8 o inicie el programa desde otra carpeta.</translation>
    </message>
    <message>
        <source>The file after --keep-reading begins with ~%1, which stands for the home folder of the user %1, but no such user is known. Give the file with a full path, or with ./ before a name that begins with ~.</source>
        <extracomment>%1 is the user&apos;s name as given after ~.</extracomment>
        <translation>El archivo que sigue a --keep-reading empieza por ~%1, que representa la carpeta personal del usuario %1, pero no se conoce ningún usuario con ese nombre. Indique el archivo con una ruta completa, o con ./ delante de un nombre que empiece por ~.</translation>
    </message>
    <message>
        <source>The folder of the file after --keep-reading, &quot;%1&quot;, does not exist. Check the name, or make the folder first: only the default file&apos;s folder is made.</source>
        <extracomment>%1 is the folder.</extracomment>
        <translation>La carpeta del archivo que sigue a --keep-reading, «%1», no existe. Compruebe el nombre o cree antes la carpeta: solo se crea la carpeta del archivo predeterminado.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de órdenes.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Muestra la ayuda, incluidas las opciones propias de Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Muestra la información de la versión.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the program as it was started, then &quot;[options]&quot;.</extracomment>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <extracomment>Shown after the program in the usage line.</extracomment>
        <translation>[opciones]</translation>
    </message>
    <message>
        <source>Keep the reading, the reminder interval and the message between runs: start from what is kept in FILE and save it there at Pause, Reset, Exit, every minute of counting and when a changed box is left. The reading&apos;s tooltip names the file. FILE follows an = (--keep-reading=FILE) or comes as the next argument (--keep-reading FILE) where it does not begin with -. A leading ~/ in FILE stands for your home folder. FILE may be left out or left empty (--keep-reading=); it is then %1.</source>
        <extracomment>FILE is the name given the file above; %1 is the default file. The forms in parentheses are typed as shown, with FILE translated.</extracomment>
        <translation>Conservar la lectura, el intervalo del recordatorio y el mensaje entre ejecuciones: empezar desde lo guardado en ARCHIVO y guardarlo allí al pausar, al poner a cero, al salir, en cada minuto contado y al salir de una casilla modificada. La información emergente de la lectura indica el archivo. ARCHIVO va tras un = (--keep-reading=ARCHIVO) o como argumento siguiente (--keep-reading ARCHIVO) si no empieza por -. Un ~/ al principio de ARCHIVO representa su carpeta personal. ARCHIVO puede omitirse o dejarse vacío (--keep-reading=); entonces es %1.</translation>
    </message>
</context>
<context>
    <name>NoDisplay</name>
    <message>
        <source>There is no display to show the window on: DISPLAY is not set.</source>
        <translation>No hay ninguna pantalla en la que mostrar la ventana: DISPLAY no está definida.</translation>
    </message>
    <message>
        <source>The X display &quot;%1&quot; cannot be reached: no X server answers there, or it does not let this program in.</source>
        <extracomment>%1 is the display, as DISPLAY names it (&quot;:0&quot;).</extracomment>
        <translation>No se puede acceder a la pantalla X «%1»: no responde ningún servidor X, o no deja entrar a este programa.</translation>
    </message>
    <message>
        <source>The Wayland display &quot;%1&quot; cannot be reached: it is gone, or WAYLAND_DISPLAY names another one.</source>
        <extracomment>%1 is the display, as WAYLAND_DISPLAY names it (&quot;wayland-0&quot;).</extracomment>
        <translation>No se puede acceder a la pantalla Wayland «%1»: ya no existe, o WAYLAND_DISPLAY indica otra.</translation>
    </message>
    <message>
        <source>The window system &quot;%1&quot; could not be started.</source>
        <extracomment>%1 is the name of Qt&apos;s platform plugin (&quot;eglfs&quot;).</extracomment>
        <translation>No se pudo iniciar el sistema de ventanas «%1».</translation>
    </message>
    <message>
        <source>Start the program in a desktop session, or name a display: DISPLAY=:0 for an X server, or QT_QPA_PLATFORM=offscreen for a test without a screen.</source>
        <translation>Inicie el programa en una sesión de escritorio, o indique una pantalla: DISPLAY=:0 para un servidor X, o QT_QPA_PLATFORM=offscreen para una prueba sin pantalla.</translation>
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
        <translation>Guardado en %1</translation>
    </message>
    <message>
        <source>Standing still: the interval box holds no number</source>
        <extracomment>The reading&apos;s and the interval box&apos;s tooltip while the meter counts but the interval box is empty or holds no number: the reading stands still.</extracomment>
        <translation>Detenido: la casilla del intervalo no contiene ningún número</translation>
    </message>
</context>
<context>
    <name>frMessage</name>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the reminder.</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>This desktop does not let the Reminder window stay on top of other windows, nor lets the program beep. To have both, start the program in an X11 or XWayland session (for example with QT_QPA_PLATFORM=xcb).</source>
        <translation>Este escritorio no permite que la ventana del recordatorio permanezca encima de las demás ni que el programa emita un pitido. Para tener ambas cosas, inicie el programa en una sesión X11 o XWayland (por ejemplo, con QT_QPA_PLATFORM=xcb).</translation>
    </message>
    <message>
        <source>This desktop does not let the Reminder window stay on top of other windows, nor lets the program beep: other windows may cover the Reminder, and it opens without a sound.</source>
        <translation>Este escritorio no permite que la ventana del recordatorio permanezca encima de las demás ni que el programa emita un pitido: otras ventanas pueden tapar el recordatorio, que se abrirá sin sonido.</translation>
    </message>
    <message>
        <source>This desktop does not let the Reminder window stay on top of other windows: its window manager does not support it, so other windows may cover the Reminder.</source>
        <translation>Este escritorio no permite que la ventana del recordatorio permanezca encima de las demás: su gestor de ventanas no lo admite, así que otras ventanas pueden tapar el recordatorio.</translation>
    </message>
</context>
<context>
    <name>frmVelto</name>
    <message>
        <source>Start</source>
        <extracomment>The button that starts counting.</extracomment>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Reminder Interval (mins)</source>
        <extracomment>Above the box for the reminder&apos;s interval, a whole number of minutes.</extracomment>
        <translation>Intervalo del recordatorio (min)</translation>
    </message>
    <message>
        <source>Reminder Message</source>
        <extracomment>Above the box for the text the reminder shows.</extracomment>
        <translation>Mensaje del recordatorio</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>The button that stops counting.</extracomment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Remember to Save</source>
        <extracomment>The reminder&apos;s text until the user types another.</extracomment>
        <translation>Recuerde guardar</translation>
    </message>
    <message>
        <source>Hours : Minutes : Seconds . Tenths</source>
        <extracomment>The title over the reading 000000:00:00.0.</extracomment>
        <translation>Horas : Minutos : Segundos . Décimas</translation>
    </message>
    <message>
        <source>Reset </source>
        <extracomment>The button that sets the reading back to zero, after a question. The English label ends in a blank, which a translation needs not.</extracomment>
        <translation>Poner a cero</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The button that ends the program.</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>This action will reset the Timer. Do you wish to continue?</source>
        <extracomment>Asked before Reset; the buttons are OK and Cancel. &quot;WARNING&quot; is its title, in capitals.</extracomment>
        <translation>Esta acción pondrá el contador a cero. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ADVERTENCIA</translation>
    </message>
    <message>
        <source>Interval must be an integer between %1 and %2 mins.  Please Reenter a value.</source>
        <extracomment>When the interval typed is not a whole number of minutes from %1 to %2 (1 and 59, in the locale&apos;s digits).</extracomment>
        <translation>El intervalo debe ser un número entero de minutos entre %1 y %2. Vuelva a introducir un valor.</translation>
    </message>
</context>
<context>
    <name>keeping</name>
    <message>
        <source>The folder of &quot;%1&quot; is on a file system that cannot lock files (%2), as a network folder without its lock service cannot, so this meter could not keep a second one off the file.

This meter does not start. Keep the reading in a folder on this computer&apos;s own disk, or have file locking turned on where the folder is.</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>La carpeta de «%1» está en un sistema de archivos que no puede bloquear archivos (%2), como una carpeta de red sin su servicio de bloqueo, así que este contador no podría impedir que otro usara el archivo.

Este contador no se inicia. Conserve la lectura en una carpeta del disco de este equipo o haga activar el bloqueo de archivos donde está la carpeta.</translation>
    </message>
    <message>
        <source>The meter starts at zero and leaves the file as it is: nothing is kept this run.</source>
        <translation>El contador empieza de cero y deja el archivo como está: en esta ejecución no se conserva nada.</translation>
    </message>
    <message>
        <source>The meter starts at zero.</source>
        <translation>El contador empieza de cero.</translation>
    </message>
    <message>
        <source>What it held has been copied to &quot;%1&quot;. The meter starts at zero and saves its reading into &quot;%2&quot; from now on.</source>
        <extracomment>%1 is the copy, %2 the kept file.</extracomment>
        <translation>Su contenido se ha copiado en «%1». El contador empieza de cero y a partir de ahora guarda su lectura en «%2».</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (%2).</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>No se puede guardar la lectura en «%1» (%2).</translation>
    </message>
    <message>
        <source>error %1</source>
        <extracomment>A Windows error that has no text of its own; %1 is its code.</extracomment>
        <translation>error %1</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its name ends in &quot;%2&quot;, as the lock files of this program do, so it may be another meter&apos;s lock.</source>
        <extracomment>%1 is the kept file, %2 &quot;.lock&quot;.</extracomment>
        <translation>No se puede usar el archivo «%1», que conserva la lectura: su nombre termina en «%2», como los archivos de bloqueo de este programa, así que puede ser el bloqueo de otro contador.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its name holds U+FFFD, the stand-in for bytes that are not UTF-8, so it may not be the file meant.</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>No se puede usar el archivo «%1», que conserva la lectura: su nombre contiene U+FFFD, el carácter que sustituye a los bytes que no son UTF-8, así que puede que no sea el archivo deseado.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, whose name holds U+FFFD, the stand-in for bytes that are not UTF-8, so it may not be the file meant.</source>
        <extracomment>%1 is the kept file, %2 where it leads.</extracomment>
        <translation>No se puede usar el archivo «%1», que conserva la lectura: lleva a «%2», cuyo nombre contiene U+FFFD, el carácter que sustituye a los bytes que no son UTF-8, así que puede que no sea el archivo deseado.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: Windows takes &quot;%2&quot; for the device %3, not a file.</source>
        <extracomment>%1 is the kept file, %2 its name, %3 the device Windows takes it for (NUL, COM1, ...).</extracomment>
        <translation>No se puede usar el archivo «%1», que conserva la lectura: Windows toma «%2» por el dispositivo %3, no por un archivo.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its network folder &quot;%2&quot; cannot be reached.</source>
        <extracomment>%1 is the kept file, %2 the network folder (\servershare).</extracomment>
        <translation>No se puede usar el archivo «%1», que conserva la lectura: no se puede acceder a su carpeta de red «%2».</translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: its name is %2 characters long, and Windows takes names of at most %3: a save first writes the new file under the name with %4 more, and the lock file beside it has %5 more.</source>
        <extracomment>%1 is the kept file, %2 its name&apos;s length, %3 the longest name Windows takes, %4 and %5 how much longer the save&apos;s names are.</extracomment>
        <translation>
            <numerusform>No se puede usar el archivo «%1», que conserva la lectura: su nombre tiene %2 carácter, y Windows admite nombres de %3 caracteres como máximo: al guardar, primero se escribe el archivo nuevo con el nombre alargado en %4, y el archivo de bloqueo que lo acompaña tiene %5 más.</numerusform>
            <numerusform>No se puede usar el archivo «%1», que conserva la lectura: su nombre tiene %2 caracteres, y Windows admite nombres de %3 caracteres como máximo: al guardar, primero se escribe el archivo nuevo con el nombre alargado en %4, y el archivo de bloqueo que lo acompaña tiene %5 más.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: its name is %2 bytes long, and its folder takes names of at most %3 bytes: a save first writes the new file under the name with %4 more, and the lock file beside it has %5 more.</source>
        <translation>
            <numerusform>No se puede usar el archivo «%1», que conserva la lectura: su nombre ocupa %2 byte, y su carpeta admite nombres de %3 bytes como máximo: al guardar, primero se escribe el archivo nuevo con el nombre alargado en %4, y el archivo de bloqueo que lo acompaña tiene %5 más.</numerusform>
            <numerusform>No se puede usar el archivo «%1», que conserva la lectura: su nombre ocupa %2 bytes, y su carpeta admite nombres de %3 bytes como máximo: al guardar, primero se escribe el archivo nuevo con el nombre alargado en %4, y el archivo de bloqueo que lo acompaña tiene %5 más.</numerusform>
        </translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it cannot be read (%2).</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>No se puede usar el archivo «%1», que conserva la lectura: no se puede leer (%2).</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a folder, not a file.</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>No se puede usar el archivo «%1», que conserva la lectura: es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a character device, not a file.</source>
        <translation>No se puede usar el archivo «%1», que conserva la lectura: es un dispositivo de caracteres, no un archivo.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a block device, not a file.</source>
        <translation>No se puede usar el archivo «%1», que conserva la lectura: es un dispositivo de bloques, no un archivo.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a named pipe (FIFO), not a file.</source>
        <translation>No se puede usar el archivo «%1», que conserva la lectura: es una tubería con nombre (FIFO), no un archivo.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a socket, not a file.</source>
        <translation>No se puede usar el archivo «%1», que conserva la lectura: es un socket, no un archivo.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is not a regular file.</source>
        <translation>No se puede usar el archivo «%1», que conserva la lectura: no es un archivo normal.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a folder, not a file.</source>
        <extracomment>%1 is the kept file, %2 where it leads.</extracomment>
        <translation>No se puede usar el archivo «%1», que conserva la lectura: lleva a «%2», que es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a character device, not a file.</source>
        <translation>No se puede usar el archivo «%1», que conserva la lectura: lleva a «%2», que es un dispositivo de caracteres, no un archivo.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a block device, not a file.</source>
        <translation>No se puede usar el archivo «%1», que conserva la lectura: lleva a «%2», que es un dispositivo de bloques, no un archivo.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a named pipe (FIFO), not a file.</source>
        <translation>No se puede usar el archivo «%1», que conserva la lectura: lleva a «%2», que es una tubería con nombre (FIFO), no un archivo.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a socket, not a file.</source>
        <translation>No se puede usar el archivo «%1», que conserva la lectura: lleva a «%2», que es un socket, no un archivo.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is not a regular file.</source>
        <translation>No se puede usar el archivo «%1», que conserva la lectura: lleva a «%2», que no es un archivo normal.</translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: it is %2 bytes long, and a kept reading is never more than %3 bytes.</source>
        <extracomment>%1 is the kept file, %2 its size, %3 is 1048576.</extracomment>
        <translation>
            <numerusform>No se puede usar el archivo «%1», que conserva la lectura: ocupa %2 byte, y una lectura conservada nunca ocupa más de %3 bytes.</numerusform>
            <numerusform>No se puede usar el archivo «%1», que conserva la lectura: ocupa %2 bytes, y una lectura conservada nunca ocupa más de %3 bytes.</numerusform>
        </translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: the key &quot;%2&quot; is missing from the section [%3].</source>
        <extracomment>%1 is the kept file, %2 a key of the file, %3 its section.</extracomment>
        <translation>No se puede usar el archivo «%1», que conserva la lectura: falta la clave «%2» en la sección [%3].</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: the key &quot;%2&quot; holds &quot;%3&quot;, which is not a number.</source>
        <extracomment>%1 is the kept file, %2 a key of the file, %3 what it holds.</extracomment>
        <translation>No se puede usar el archivo «%1», que conserva la lectura: la clave «%2» contiene «%3», que no es un número.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: the key &quot;%2&quot; holds &quot;%3&quot;, outside 0 to %4.</source>
        <extracomment>%1 is the kept file, %2 a key of the file, %3 what it holds, %4 the largest number it may hold.</extracomment>
        <translation>No se puede usar el archivo «%1», que conserva la lectura: la clave «%2» contiene «%3», fuera del intervalo de 0 a %4.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is more than %2 bytes long.</source>
        <extracomment>%1 is the kept file, %2 is 1048576.</extracomment>
        <translation>No se puede usar el archivo «%1», que conserva la lectura: ocupa más de %2 bytes.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is written in %2, and a kept reading is UTF-8 or ANSI text.</source>
        <extracomment>%1 is the kept file, %2 names an encoding (&quot;UTF-16 (little-endian)&quot;, ...).</extracomment>
        <translation>No se puede usar el archivo «%1», que conserva la lectura: está escrito en %2, y una lectura conservada es texto UTF-8 o ANSI.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it holds NUL bytes, so it is not UTF-8 or ANSI text (it may be UTF-16 without a byte-order mark).</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>No se puede usar el archivo «%1», que conserva la lectura: contiene bytes NUL, así que no es texto UTF-8 ni ANSI (quizá sea UTF-16 sin marca de orden de bytes).</translation>
    </message>
    <message>
        <source>What it holds could not be copied aside (&quot;%1&quot;: %2). The meter starts at zero and leaves the file as it is: nothing is kept this run.</source>
        <extracomment>%1 is the copy it could not make, %2 the system&apos;s reason.</extracomment>
        <translation>No se ha podido hacer una copia de seguridad de su contenido («%1»: %2). El contador empieza de cero y deja el archivo como está: en esta ejecución no se conserva nada.</translation>
    </message>
    <message>
        <source>What it holds could not be copied aside (too many copies beside it already). The meter starts at zero and leaves the file as it is: nothing is kept this run.</source>
        <translation>No se ha podido hacer una copia de seguridad de su contenido (ya hay demasiadas copias junto a él). El contador empieza de cero y deja el archivo como está: en esta ejecución no se conserva nada.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it cannot be opened (%3).</source>
        <extracomment>%1 is the lock file, %2 the kept file, %3 the system&apos;s reason.</extracomment>
        <translation>No se puede usar el archivo de bloqueo «%1», que impide que un segundo contador use «%2»: no se puede abrir (%3).</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it cannot be locked (%3).</source>
        <translation>No se puede usar el archivo de bloqueo «%1», que impide que un segundo contador use «%2»: no se puede bloquear (%3).</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it cannot be made (%3).</source>
        <translation>No se puede usar el archivo de bloqueo «%1», que impide que un segundo contador use «%2»: no se puede crear (%3).</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a symbolic link, not a lock file.</source>
        <extracomment>%1 is the lock file, %2 the kept file.</extracomment>
        <translation>No se puede usar el archivo de bloqueo «%1», que impide que un segundo contador use «%2»: es un enlace simbólico, no un archivo de bloqueo.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it was replaced again and again while it was being locked.</source>
        <translation>No se puede usar el archivo de bloqueo «%1», que impide que un segundo contador use «%2»: se sustituyó una y otra vez mientras se bloqueaba.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a folder, not a lock file.</source>
        <translation>No se puede usar el archivo de bloqueo «%1», que impide que un segundo contador use «%2»: es una carpeta, no un archivo de bloqueo.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a character device, not a lock file.</source>
        <translation>No se puede usar el archivo de bloqueo «%1», que impide que un segundo contador use «%2»: es un dispositivo de caracteres, no un archivo de bloqueo.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a block device, not a lock file.</source>
        <translation>No se puede usar el archivo de bloqueo «%1», que impide que un segundo contador use «%2»: es un dispositivo de bloques, no un archivo de bloqueo.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a named pipe (FIFO), not a lock file.</source>
        <translation>No se puede usar el archivo de bloqueo «%1», que impide que un segundo contador use «%2»: es una tubería con nombre (FIFO), no un archivo de bloqueo.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a socket, not a lock file.</source>
        <translation>No se puede usar el archivo de bloqueo «%1», que impide que un segundo contador use «%2»: es un socket, no un archivo de bloqueo.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is not a regular file, so it is not a lock file.</source>
        <translation>No se puede usar el archivo de bloqueo «%1», que impide que un segundo contador use «%2»: no es un archivo normal, así que no es un archivo de bloqueo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: it is empty, and a lock file of this program never is. It is left as it is.</source>
        <extracomment>%1 is the lock file, %2 the kept file.</extracomment>
        <translation>«%1» es donde va el archivo de bloqueo que impide que un segundo contador use «%2», pero no es un archivo de bloqueo de este programa: está vacío, y un archivo de bloqueo de este programa nunca lo está. Se deja tal como está.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: it belongs to another user. It is left as it is.</source>
        <translation>«%1» es donde va el archivo de bloqueo que impide que un segundo contador use «%2», pero no es un archivo de bloqueo de este programa: pertenece a otro usuario. Se deja tal como está.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: it is not a lock file of this program, and something holds a lock on it. It is left as it is.</source>
        <translation>«%1» es donde va el archivo de bloqueo que impide que un segundo contador use «%2», pero no es un archivo de bloqueo de este programa: no es un archivo de bloqueo de este programa, y algo lo mantiene bloqueado. Se deja tal como está.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: it does not begin as the lock files of this program do. It is left as it is.</source>
        <translation>«%1» es donde va el archivo de bloqueo que impide que un segundo contador use «%2», pero no es un archivo de bloqueo de este programa: no empieza como los archivos de bloqueo de este programa. Se deja tal como está.</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (another meter keeps it now).</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>No se puede guardar la lectura en «%1» (ahora lo conserva otro contador).</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (its lock file &quot;%2&quot; cannot be made (%3)).</source>
        <extracomment>%1 is the kept file, %2 its lock file, %3 the system&apos;s reason.</extracomment>
        <translation>No se puede guardar la lectura en «%1» (no se puede crear su archivo de bloqueo «%2» (%3)).</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (its folder cannot be made).</source>
        <translation>No se puede guardar la lectura en «%1» (no se puede crear su carpeta).</translation>
    </message>
    <message numerus="yes">
        <source>The reading cannot be saved to &quot;%1&quot; (with the reading written in, it would be %2 bytes long, more than the %3 bytes a kept reading may be; make the rest of the file shorter).</source>
        <extracomment>%1 is the kept file, %2 the size it would have; %3 is 1048576.</extracomment>
        <translation>
            <numerusform>No se puede guardar la lectura en «%1» (con la lectura escrita, ocuparía %2 byte, más que los %3 bytes que puede ocupar una lectura conservada; acorte el resto del archivo).</numerusform>
            <numerusform>No se puede guardar la lectura en «%1» (con la lectura escrita, ocuparía %2 bytes, más que los %3 bytes que puede ocupar una lectura conservada; acorte el resto del archivo).</numerusform>
        </translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (its folder &quot;%2&quot; may not be written in, and a save puts a new file in place of the old one there: %3).</source>
        <extracomment>%1 is the kept file, %2 its folder, %3 the system&apos;s reason.</extracomment>
        <translation>No se puede guardar la lectura en «%1» (no se permite escribir en su carpeta «%2», y al guardar se pone allí un archivo nuevo en lugar del antiguo: %3).</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (the new file is in place, but its folder could not be written out to the disk: %2).</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>No se puede guardar la lectura en «%1» (el archivo nuevo está en su sitio, pero su carpeta no se ha podido escribir en el disco: %2).</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (the file is left as it was found).</source>
        <translation>No se puede guardar la lectura en «%1» (el archivo se deja tal como se encontró).</translation>
    </message>
    <message>
        <source>Another %1 (process %2) is already running and keeping its reading in &quot;%3&quot; (its lock file is &quot;%4&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. End the other one first, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 its process ID, %3 the kept file, %4 its lock file.</extracomment>
        <translation>Ya hay otro %1 (proceso %2) en marcha que conserva su lectura en «%3» (su archivo de bloqueo es «%4»).

Solo un contador a la vez puede conservar un archivo, para que no se pierda tiempo contado: este no se inicia. Cierre primero el otro o conserve esta lectura en otro archivo.</translation>
    </message>
    <message>
        <source>Another %1 is already running and keeping its reading in &quot;%2&quot; (its lock file is &quot;%3&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. End the other one first, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 the kept file, %3 its lock file.</extracomment>
        <translation>Ya hay otro %1 en marcha que conserva su lectura en «%2» (su archivo de bloqueo es «%3»).

Solo un contador a la vez puede conservar un archivo, para que no se pierda tiempo contado: este no se inicia. Cierre primero el otro o conserve esta lectura en otro archivo.</translation>
    </message>
    <message>
        <source>This meter does not start. Keep the reading in a file of another name.</source>
        <translation>Este contador no se inicia. Conserve la lectura en un archivo con otro nombre.</translation>
    </message>
    <message>
        <source>This meter does not start. Remove what is in its place, or keep the reading in another file.</source>
        <translation>Este contador no se inicia. Quite lo que ocupa su lugar o conserve la lectura en otro archivo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been written by another meter or program since this meter last read or saved it, so this meter does not save over it: what it holds now stays as it is.

This meter keeps its own reading in &quot;%2&quot; from now on. To go on from that reading later, start the meter with --keep-reading=&quot;%3&quot;.</source>
        <extracomment>Told once. %1 is the kept file, %2 the new file beside it, %3 the same for the command line.</extracomment>
        <translation>Otro contador u otro programa ha escrito en «%1» desde que este contador lo leyó o guardó por última vez, así que este contador no lo sobrescribe: lo que contiene ahora se queda como está.

A partir de ahora, este contador conserva su propia lectura en «%2». Para seguir más adelante desde esa lectura, inicie el contador con --keep-reading=&quot;%3&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been written by another meter or program since this meter last read or saved it, so this meter does not save over it: what it holds now stays as it is.

Nor can this meter keep its own reading in a new file beside it, so it saves nothing more this run.</source>
        <extracomment>Told once. %1 is the kept file.</extracomment>
        <translation>Otro contador u otro programa ha escrito en «%1» desde que este contador lo leyó o guardó por última vez, así que este contador no lo sobrescribe: lo que contiene ahora se queda como está.

Tampoco puede este contador conservar su propia lectura en un archivo nuevo a su lado, así que no guarda nada más en esta ejecución.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been written by another meter or program since this meter last read or saved it, so this meter does not save over it: what it holds now stays as it is.

Nor can this meter keep its own reading in &quot;%2&quot; (%3), so it saves nothing more this run.</source>
        <extracomment>Told once. %1 is the kept file, %2 the new file beside it, %3 the system&apos;s reason.</extracomment>
        <translation>Otro contador u otro programa ha escrito en «%1» desde que este contador lo leyó o guardó por última vez, así que este contador no lo sobrescribe: lo que contiene ahora se queda como está.

Tampoco puede este contador conservar su propia lectura en «%2» (%3), así que no guarda nada más en esta ejecución.</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (the file is read-only, or another user&apos;s, so it may not be written over).</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>No se puede guardar la lectura en «%1» (el archivo es de solo lectura o de otro usuario, así que no se puede sobrescribir).</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it ends in &quot;%2&quot;, so it names a folder, not a file.</source>
        <extracomment>%1 is the kept file, %2 how it ends: a backslash or slash, &quot;.&quot; or &quot;..&quot;.</extracomment>
        <translation>No se puede usar la lectura conservada en «%1»: termina en «%2», así que nombra una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: to Windows, the colon in its name begins a data stream, so it names the stream &quot;%3&quot; inside the file &quot;%2&quot;, not a file of its own.</source>
        <extracomment>%1 is the kept file, %2 the name before its colon, %3 the name after it.</extracomment>
        <translation>No se puede usar la lectura conservada en «%1»: para Windows, los dos puntos de su nombre inician un flujo de datos, así que nombra el flujo «%3» dentro del archivo «%2», no un archivo propio.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its path holds the control character %2, which Windows does not allow in the name of a file or folder.</source>
        <extracomment>%1 is the kept file, %2 a control character&apos;s code (U+0009).</extracomment>
        <translation>No se puede usar la lectura conservada en «%1»: su ruta contiene el carácter de control %2, que Windows no admite en el nombre de un archivo o carpeta.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its path holds &quot;%2&quot;, which Windows does not allow in the name of a file or folder.</source>
        <extracomment>%1 is the kept file, %2 the character (?, *, &lt;, &gt;, |, &quot;, :).</extracomment>
        <translation>No se puede usar la lectura conservada en «%1»: su ruta contiene «%2», un carácter que Windows no admite en el nombre de un archivo o carpeta.</translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: its path is %2 bytes long, and the system takes paths of at most %3 bytes: a save first writes the new file under the name with %4 more.</source>
        <extracomment>%1 is the kept file, %2 its path&apos;s length, %3 the longest path the system takes, %4 how much longer the save&apos;s names are.</extracomment>
        <translation>
            <numerusform>No se puede usar la lectura conservada en «%1»: su ruta ocupa %2 byte, y el sistema admite rutas de %3 bytes como máximo: al guardar, primero se escribe el archivo nuevo con el nombre alargado en %4.</numerusform>
            <numerusform>No se puede usar la lectura conservada en «%1»: su ruta ocupa %2 bytes, y el sistema admite rutas de %3 bytes como máximo: al guardar, primero se escribe el archivo nuevo con el nombre alargado en %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: the name of its folder &quot;%2&quot; is %3 bytes long, and the file system takes names of at most %4 bytes.</source>
        <extracomment>%1 is the kept file, %2 the name of a folder on its path, %3 that name&apos;s length, %4 the longest name the file system takes.</extracomment>
        <translation>
            <numerusform>No se puede usar la lectura conservada en «%1»: el nombre de su carpeta «%2» ocupa %3 byte, y el sistema de archivos admite nombres de %4 bytes como máximo.</numerusform>
            <numerusform>No se puede usar la lectura conservada en «%1»: el nombre de su carpeta «%2» ocupa %3 bytes, y el sistema de archivos admite nombres de %4 bytes como máximo.</numerusform>
        </translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: &quot;%2&quot; is a symbolic link of the user %3 in a folder that every user may write in, so it leads wherever %3 chose, perhaps to a file of yours. Such a link is not followed.</source>
        <extracomment>%1 is the kept file, %2 the symbolic link on its way, %3 the user who owns the link (a login name, or a number).</extracomment>
        <translation>No se puede usar la lectura conservada en «%1»: «%2» es un enlace simbólico del usuario %3 en una carpeta en la que cualquier usuario puede escribir, así que lleva adonde %3 haya querido, quizá a un archivo suyo. Un enlace así no se sigue.</translation>
    </message>
    <message>
        <source>Another %1 (process %2), run by the user %3, is already running and keeping its reading in &quot;%4&quot; (its lock file is &quot;%5&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. Ask %3 to end that one, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 its process ID, %3 the user who runs it (a login name, or a number), %4 the kept file, %5 its lock file.</extracomment>
        <translation>Ya hay otro %1 (proceso %2), del usuario %3, en marcha que conserva su lectura en «%4» (su archivo de bloqueo es «%5»).

Solo un contador a la vez puede conservar un archivo, para que no se pierda tiempo contado: este no se inicia. Pida a %3 que cierre el otro o conserve esta lectura en otro archivo.</translation>
    </message>
    <message>
        <source>Another %1, run by the user %2, is already running and keeping its reading in &quot;%3&quot; (its lock file is &quot;%4&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. Ask %2 to end that one, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 the user who runs it (a login name, or a number), %3 the kept file, %4 its lock file.</extracomment>
        <translation>Ya hay otro %1, del usuario %2, en marcha que conserva su lectura en «%3» (su archivo de bloqueo es «%4»).

Solo un contador a la vez puede conservar un archivo, para que no se pierda tiempo contado: este no se inicia. Pida a %2 que cierre el otro o conserve esta lectura en otro archivo.</translation>
    </message>
    <message>
        <source>The meter keeping &quot;%1&quot; holds its lock file, but could not also lock the file in &quot;%2&quot;, which is not a folder of this user&apos;s alone: should its lock file be removed while it runs, a second meter could start on the file.</source>
        <extracomment>On the standard error. %1 is the kept file, %2 the folder.</extracomment>
        <translation>El contador que conserva «%1» tiene su archivo de bloqueo, pero no ha podido bloquear también el archivo en «%2», que no es una carpeta solo de este usuario: si se eliminara su archivo de bloqueo mientras funciona, un segundo contador podría iniciarse con el archivo.</translation>
    </message>
    <message>
        <source>The meter keeping &quot;%1&quot; holds its lock file, but could not also lock the file in &quot;%2&quot; (%3): should its lock file be removed while it runs, a second meter could start on the file.</source>
        <extracomment>On the standard error. %1 is the kept file, %2 the folder, %3 the system&apos;s reason.</extracomment>
        <translation>El contador que conserva «%1» tiene su archivo de bloqueo, pero no ha podido bloquear también el archivo en «%2» (%3): si se eliminara su archivo de bloqueo mientras funciona, un segundo contador podría iniciarse con el archivo.</translation>
    </message>
</context>
<context>
    <name>launch</name>
    <message>
        <source>%1: the meter that keeps its reading in &quot;%2&quot; is already running, and has been brought forward.
</source>
        <extracomment>On the terminal (on Windows, only where started from a console), for a second start on a kept file. %1 is the program&apos;s name, %2 the file.</extracomment>
        <translation>%1: el contador que guarda su lectura en «%2» ya está en marcha, y se ha traído al frente.
</translation>
    </message>
</context>
<context>
    <name>main_window::KeptReminder</name>
    <message>
        <source>The reminder interval kept in &quot;%1&quot;, &quot;%2&quot;, is not a number of minutes from %4 to %5. The interval is %3 instead; the kept one is replaced at the next save.</source>
        <extracomment>%1 is the kept file, %2 the interval it holds, %3 the interval used instead, %4 and %5 are 1 and 59 (in the locale&apos;s digits).</extracomment>
        <translation>El intervalo del recordatorio guardado en «%1», «%2», no es un número de minutos de %4 a %5. El intervalo es %3 en su lugar; el guardado se sustituirá la próxima vez que se guarde.</translation>
    </message>
</context>
<context>
    <name>main_window::SavePolicy</name>
    <message>
        <source>The meter keeps counting. This is reported only once.</source>
        <extracomment>After a failed save while the meter counts, which the box tells first.</extracomment>
        <translation>El contador sigue contando. Este aviso solo se muestra una vez.</translation>
    </message>
    <message>
        <source>If the program ends now, the reading %1 is not kept. Try again, or close without saving?</source>
        <extracomment>After a failed save at Exit, which the box tells first; its buttons are Retry and Close. %1 is the reading, as 000012:34:56.7.</extracomment>
        <translation>Si el programa termina ahora, la lectura %1 no se conservará. ¿Volver a intentarlo o cerrar sin guardar?</translation>
    </message>
    <message>
        <source>This is reported only once.</source>
        <translation>Este aviso solo se muestra una vez.</translation>
    </message>
</context>
</TS>
