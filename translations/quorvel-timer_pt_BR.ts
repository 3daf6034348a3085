<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>name[:options]</source>
        <comment>placeholder</comment>
        <translation>nome[:opções]</translation>
    </message>
    <message>
        <source>The platform plugin to use: xcb, wayland, offscreen, ...</source>
        <translation>O plugin de plataforma a usar: xcb, wayland, offscreen…</translation>
    </message>
    <message>
        <source>path</source>
        <comment>placeholder</comment>
        <translation>caminho</translation>
    </message>
    <message>
        <source>Where to look for platform plugins.</source>
        <translation>Onde procurar os plugins de plataforma.</translation>
    </message>
    <message>
        <source>theme</source>
        <comment>placeholder</comment>
        <translation>tema</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>O tema de plataforma a usar.</translation>
    </message>
    <message>
        <source>plugin</source>
        <comment>placeholder</comment>
        <translation>plugin</translation>
    </message>
    <message>
        <source>Loads an additional plugin.</source>
        <translation>Carrega um plugin adicional.</translation>
    </message>
    <message>
        <source>geometry</source>
        <comment>placeholder</comment>
        <translation>geometria</translation>
    </message>
    <message>
        <source>The main window&apos;s geometry, as WIDTHxHEIGHT+X+Y.</source>
        <translation>A geometria da janela principal, como LARGURAxALTURA+X+Y.</translation>
    </message>
    <message>
        <source>icon</source>
        <comment>placeholder</comment>
        <translation>ícone</translation>
    </message>
    <message>
        <source>The windows&apos; icon.</source>
        <translation>O ícone das janelas.</translation>
    </message>
    <message>
        <source>title</source>
        <comment>placeholder</comment>
        <translation>título</translation>
    </message>
    <message>
        <source>The main window&apos;s title.</source>
        <translation>O título da janela principal.</translation>
    </message>
    <message>
        <source>session</source>
        <comment>placeholder</comment>
        <translation>sessão</translation>
    </message>
    <message>
        <source>Restores the given desktop session.</source>
        <translation>Restaura a sessão de área de trabalho indicada.</translation>
    </message>
    <message>
        <source>style</source>
        <comment>placeholder</comment>
        <translation>estilo</translation>
    </message>
    <message>
        <source>The widget style: Fusion, Windows, ...</source>
        <translation>O estilo dos controles: Fusion, Windows…</translation>
    </message>
    <message>
        <source>file</source>
        <comment>placeholder</comment>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>A style sheet for every window.</source>
        <translation>Uma folha de estilo para todas as janelas.</translation>
    </message>
    <message>
        <source>display</source>
        <comment>placeholder</comment>
        <translation>tela</translation>
    </message>
    <message>
        <source>The X display to use (X11).</source>
        <translation>A tela X a usar (X11).</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry (X11).</source>
        <translation>O mesmo que -qwindowgeometry (X11).</translation>
    </message>
    <message>
        <source>name</source>
        <comment>placeholder</comment>
        <translation>nome</translation>
    </message>
    <message>
        <source>The application name for the window manager (X11).</source>
        <translation>O nome do aplicativo para o gerenciador de janelas (X11).</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle (X11).</source>
        <translation>O mesmo que -qwindowtitle (X11).</translation>
    </message>
    <message>
        <source>visual</source>
        <comment>placeholder</comment>
        <translation>visual</translation>
    </message>
    <message>
        <source>Forces a TrueColor visual (X11).</source>
        <translation>Força um visual TrueColor (X11).</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Dispõe as janelas da direita para a esquerda.</translation>
    </message>
    <message>
        <source>Prints how many widgets were left at exit.</source>
        <translation>Mostra ao sair quantos controles restaram.</translation>
    </message>
    <message>
        <source>Never grabs the mouse or the keyboard.</source>
        <translation>Nunca captura o mouse nem o teclado.</translation>
    </message>
    <message>
        <source>Grabs the mouse and the keyboard even under a debugger.</source>
        <translation>Captura o mouse e o teclado mesmo sob um depurador.</translation>
    </message>
    <message>
        <source>Talks to the X server synchronously (X11).</source>
        <translation>Comunica-se com o servidor X de forma síncrona (X11).</translation>
    </message>
    <message>
        <source>A running-time meter with a recurring, always-on-top reminder.</source>
        <translation>Um horímetro com um lembrete periódico sempre em primeiro plano.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name --help gives the file after --keep-reading, in capitals as a placeholder.</extracomment>
        <translation>ARQUIVO</translation>
    </message>
    <message>
        <source>%1 See --help.</source>
        <extracomment>%1 is what is wrong, as Qt words it (&quot;Unknown option &apos;x&apos;.&quot;).</extracomment>
        <translation>%1 Veja --help.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;. See --help.</source>
        <translation>Argumento inesperado “%1”. Veja --help.</translation>
    </message>
    <message>
        <source>The name of the file after --keep-reading is not valid UTF-8, so it cannot be used exactly as given. Rename the file or choose another.</source>
        <translation>O nome do arquivo depois de --keep-reading não é UTF-8 válido, por isso não pode ser usado exatamente como foi informado. Renomeie o arquivo ou escolha outro.</translation>
    </message>
    <message numerus="yes">
        <source>--keep-reading is given %n times; give it once, with the one file to keep the reading in.</source>
        <translation>
            <numerusform>--keep-reading foi informado %n vez; informe-o uma só vez, com o único arquivo em que a leitura deve ser mantida.</numerusform>
            <numerusform>--keep-reading foi informado %n vezes; informe-o uma só vez, com o único arquivo em que a leitura deve ser mantida.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file after --keep-reading begins with ~, which stands for your home folder, but no home folder is known (HOME is not set, and the user database names none). Give the file with a full path.</source>
        <translation>O arquivo depois de --keep-reading começa com ~, que representa sua pasta pessoal, mas nenhuma pasta pessoal é conhecida (HOME não está definida e o banco de dados de usuários não indica nenhuma). Indique o arquivo com o caminho completo.</translation>
    </message>
    <message>
        <source>No home folder is known to keep the reading in (HOME is not set, and the user database names none). Give the file: --keep-reading=FILE.</source>
        <extracomment>FILE is the name given the file in --help.</extracomment>
        <translation>Nenhuma pasta pessoal é conhecida para manter a leitura (HOME não está definida e o banco de dados de usuários não indica nenhuma). Indique o arquivo: --keep-reading=ARQUIVO.</translation>
    </message>
    <message>
        <source>The folder of the file after --keep-reading, &quot;%1&quot;, has a name that is not valid UTF-8, so it cannot be used exactly as given. Give the file with a full path in UTF-8, or start from another folder.</source>
        <extracomment>%1 is the folder.</extracomment>
        <translation>A pasta do arquivo depois de --keep-reading, “%1”, tem um nome que não é UTF-8 válido, por isso não pode ser usada exatamente como foi dada. Indique o arquivo com o caminho completo em UTF-8 ou inicie o programa a partir de outra pasta.</translation>
    </message>
    <message>
        <source>The file after --keep-reading begins with ~%1, which stands for the home folder of the user %1, but no such user is known. Give the file with a full path, or with ./ before a name that begins with ~.</source>
        <extracomment>%1 is the user&apos;s name as given after ~.</extracomment>
        <translation>O arquivo depois de --keep-reading começa com ~%1, que representa a pasta pessoal do usuário %1, mas nenhum usuário com esse nome é conhecido. Indique o arquivo com o caminho completo, ou com ./ antes de um nome que comece com ~.</translation>
    </message>
    <message>
        <source>The folder of the file after --keep-reading, &quot;%1&quot;, does not exist. Check the name, or make the folder first: only the default file&apos;s folder is made.</source>
        <extracomment>%1 is the folder.</extracomment>
        <translation>A pasta do arquivo depois de --keep-reading, “%1”, não existe. Confira o nome ou crie a pasta antes: só a pasta do arquivo padrão é criada.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra a ajuda sobre as opções da linha de comando.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostra a ajuda, incluindo as opções próprias do Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra as informações da versão.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the program as it was started, then &quot;[options]&quot;.</extracomment>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <extracomment>Shown after the program in the usage line.</extracomment>
        <translation>[opções]</translation>
    </message>
    <message>
        <source>Keep the reading, the reminder interval and the message between runs: start from what is kept in FILE and save it there at Pause, Reset, Exit, every minute of counting and when a changed box is left. The reading&apos;s tooltip names the file. FILE follows an = (--keep-reading=FILE) or comes as the next argument (--keep-reading FILE) where it does not begin with -. A leading ~/ in FILE stands for your home folder. FILE may be left out or left empty (--keep-reading=); it is then %1.</source>
        <extracomment>FILE is the name given the file above; %1 is the default file. The forms in parentheses are typed as shown, with FILE translated.</extracomment>
        <translation>Manter a leitura, o intervalo do lembrete e a mensagem entre execuções: começar do que está mantido em ARQUIVO e salvar nele ao Pausar, Zerar e Sair, a cada minuto contado e ao sair de uma caixa alterada. A dica da leitura indica o arquivo. ARQUIVO vem depois de um = (--keep-reading=ARQUIVO) ou como o argumento seguinte (--keep-reading ARQUIVO), se não começar com -. Um ~/ no início de ARQUIVO representa sua pasta pessoal. ARQUIVO pode ser omitido ou deixado vazio (--keep-reading=); nesse caso, é %1.</translation>
    </message>
</context>
<context>
    <name>NoDisplay</name>
    <message>
        <source>There is no display to show the window on: DISPLAY is not set.</source>
        <translation>Não há nenhuma tela onde mostrar a janela: DISPLAY não está definida.</translation>
    </message>
    <message>
        <source>The X display &quot;%1&quot; cannot be reached: no X server answers there, or it does not let this program in.</source>
        <extracomment>%1 is the display, as DISPLAY names it (&quot;:0&quot;).</extracomment>
        <translation>Não é possível alcançar a tela X “%1”: nenhum servidor X responde ali, ou ele não aceita este programa.</translation>
    </message>
    <message>
        <source>The Wayland display &quot;%1&quot; cannot be reached: it is gone, or WAYLAND_DISPLAY names another one.</source>
        <extracomment>%1 is the display, as WAYLAND_DISPLAY names it (&quot;wayland-0&quot;).</extracomment>
        <translation>Não é possível alcançar a tela Wayland “%1”: ela não existe mais, ou WAYLAND_DISPLAY indica outra.</translation>
    </message>
    <message>
        <source>The window system &quot;%1&quot; could not be started.</source>
        <extracomment>%1 is the name of Qt&apos;s platform plugin (&quot;eglfs&quot;).</extracomment>
        <translation>Não foi possível iniciar o sistema de janelas “%1”.</translation>
    </message>
    <message>
        <source>Start the program in a desktop session, or name a display: DISPLAY=:0 for an X server, or QT_QPA_PLATFORM=offscreen for a test without a screen.</source>
        <translation>Inicie o programa em uma sessão de área de trabalho, ou indique uma tela: DISPLAY=:0 para um servidor X, ou QT_QPA_PLATFORM=offscreen para um teste sem tela.</translation>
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
        <translation>Mantido em %1</translation>
    </message>
    <message>
        <source>Standing still: the interval box holds no number</source>
        <extracomment>The reading&apos;s and the interval box&apos;s tooltip while the meter counts but the interval box is empty or holds no number: the reading stands still.</extracomment>
        <translation>Parado: a caixa do intervalo não contém nenhum número</translation>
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
        <translation>Lembrete</translation>
    </message>
    <message>
        <source>This desktop does not let the Reminder window stay on top of other windows, nor lets the program beep. To have both, start the program in an X11 or XWayland session (for example with QT_QPA_PLATFORM=xcb).</source>
        <translation>Esta área de trabalho não deixa a janela do lembrete ficar por cima das outras janelas nem deixa o programa emitir um bipe. Para ter as duas coisas, inicie o programa em uma sessão X11 ou XWayland (por exemplo, com QT_QPA_PLATFORM=xcb).</translation>
    </message>
    <message>
        <source>This desktop does not let the Reminder window stay on top of other windows, nor lets the program beep: other windows may cover the Reminder, and it opens without a sound.</source>
        <translation>Esta área de trabalho não deixa a janela do lembrete ficar por cima das outras janelas nem deixa o programa emitir um bipe: outras janelas podem cobrir o lembrete, e ele abre sem som.</translation>
    </message>
    <message>
        <source>This desktop does not let the Reminder window stay on top of other windows: its window manager does not support it, so other windows may cover the Reminder.</source>
        <translation>Esta área de trabalho não deixa a janela do lembrete ficar por cima das outras janelas: o gerenciador de janelas não oferece suporte a isso, então outras janelas podem cobrir o lembrete.</translation>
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
        <translation>Intervalo do lembrete (min)</translation>
    </message>
    <message>
        <source>Reminder Message</source>
        <extracomment>Above the box for the text the reminder shows.</extracomment>
        <translation>Mensagem do lembrete</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>The button that stops counting.</extracomment>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Remember to Save</source>
        <extracomment>The reminder&apos;s text until the user types another.</extracomment>
        <translation>Lembre-se de salvar</translation>
    </message>
    <message>
        <source>Hours : Minutes : Seconds . Tenths</source>
        <extracomment>The title over the reading 000000:00:00.0.</extracomment>
        <translation>Horas : Minutos : Segundos . Décimos</translation>
    </message>
    <message>
        <source>Reset </source>
        <extracomment>The button that sets the reading back to zero, after a question. The English label ends in a blank, which a translation needs not.</extracomment>
        <translation>Zerar</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The button that ends the program.</extracomment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>This action will reset the Timer. Do you wish to continue?</source>
        <extracomment>Asked before Reset; the buttons are OK and Cancel. &quot;WARNING&quot; is its title, in capitals.</extracomment>
        <translation>Esta ação vai zerar o horímetro. Deseja continuar?</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>AVISO</translation>
    </message>
    <message>
        <source>Interval must be an integer between %1 and %2 mins.  Please Reenter a value.</source>
        <extracomment>When the interval typed is not a whole number of minutes from %1 to %2 (1 and 59, in the locale&apos;s digits).</extracomment>
        <translation>O intervalo deve ser um número inteiro de minutos entre %1 e %2. Digite um valor novamente.</translation>
    </message>
</context>
<context>
    <name>keeping</name>
    <message>
        <source>The folder of &quot;%1&quot; is on a file system that cannot lock files (%2), as a network folder without its lock service cannot, so this meter could not keep a second one off the file.

This meter does not start. Keep the reading in a folder on this computer&apos;s own disk, or have file locking turned on where the folder is.</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>A pasta de “%1” está em um sistema de arquivos que não consegue travar arquivos (%2), como uma pasta de rede sem o serviço de trava, então este horímetro não conseguiria impedir que outro usasse o arquivo.

Este horímetro não será iniciado. Mantenha a leitura em uma pasta no disco deste computador ou peça que a trava de arquivos seja ativada onde a pasta está.</translation>
    </message>
    <message>
        <source>The meter starts at zero and leaves the file as it is: nothing is kept this run.</source>
        <translation>O horímetro começa do zero e deixa o arquivo como está: nada é mantido nesta execução.</translation>
    </message>
    <message>
        <source>The meter starts at zero.</source>
        <translation>O horímetro começa do zero.</translation>
    </message>
    <message>
        <source>What it held has been copied to &quot;%1&quot;. The meter starts at zero and saves its reading into &quot;%2&quot; from now on.</source>
        <extracomment>%1 is the copy, %2 the kept file.</extracomment>
        <translation>O conteúdo dele foi copiado para “%1”. O horímetro começa do zero e, de agora em diante, salva a leitura em “%2”.</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (%2).</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>Não é possível salvar a leitura em “%1” (%2).</translation>
    </message>
    <message>
        <source>error %1</source>
        <extracomment>A Windows error that has no text of its own; %1 is its code.</extracomment>
        <translation>erro %1</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its name ends in &quot;%2&quot;, as the lock files of this program do, so it may be another meter&apos;s lock.</source>
        <extracomment>%1 is the kept file, %2 &quot;.lock&quot;.</extracomment>
        <translation>O arquivo “%1”, que mantém a leitura, não pode ser usado: o nome dele termina em “%2”, como os arquivos de trava deste programa, então pode ser a trava de outro horímetro.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its name holds U+FFFD, the stand-in for bytes that are not UTF-8, so it may not be the file meant.</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>O arquivo “%1”, que mantém a leitura, não pode ser usado: o nome dele contém U+FFFD, o caractere que substitui bytes que não são UTF-8, então pode não ser o arquivo pretendido.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, whose name holds U+FFFD, the stand-in for bytes that are not UTF-8, so it may not be the file meant.</source>
        <extracomment>%1 is the kept file, %2 where it leads.</extracomment>
        <translation>O arquivo “%1”, que mantém a leitura, não pode ser usado: ele leva a “%2”, cujo nome contém U+FFFD, o caractere que substitui bytes que não são UTF-8, então pode não ser o arquivo pretendido.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: Windows takes &quot;%2&quot; for the device %3, not a file.</source>
        <extracomment>%1 is the kept file, %2 its name, %3 the device Windows takes it for (NUL, COM1, ...).</extracomment>
        <translation>O arquivo “%1”, que mantém a leitura, não pode ser usado: o Windows toma “%2” pelo dispositivo %3, não por um arquivo.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its network folder &quot;%2&quot; cannot be reached.</source>
        <extracomment>%1 is the kept file, %2 the network folder (\servershare).</extracomment>
        <translation>O arquivo “%1”, que mantém a leitura, não pode ser usado: a pasta de rede dele, “%2”, não pode ser acessada.</translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: its name is %2 characters long, and Windows takes names of at most %3: a save first writes the new file under the name with %4 more, and the lock file beside it has %5 more.</source>
        <extracomment>%1 is the kept file, %2 its name&apos;s length, %3 the longest name Windows takes, %4 and %5 how much longer the save&apos;s names are.</extracomment>
        <translation>
            <numerusform>O arquivo “%1”, que mantém a leitura, não pode ser usado: o nome dele tem %2 caractere, e o Windows aceita nomes de no máximo %3 caracteres: ao salvar, o arquivo novo é gravado primeiro com o nome acrescido de %4, e o arquivo de trava ao lado tem %5 a mais.</numerusform>
            <numerusform>O arquivo “%1”, que mantém a leitura, não pode ser usado: o nome dele tem %2 caracteres, e o Windows aceita nomes de no máximo %3 caracteres: ao salvar, o arquivo novo é gravado primeiro com o nome acrescido de %4, e o arquivo de trava ao lado tem %5 a mais.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: its name is %2 bytes long, and its folder takes names of at most %3 bytes: a save first writes the new file under the name with %4 more, and the lock file beside it has %5 more.</source>
        <translation>
            <numerusform>O arquivo “%1”, que mantém a leitura, não pode ser usado: o nome dele tem %2 byte, e a pasta aceita nomes de no máximo %3 bytes: ao salvar, o arquivo novo é gravado primeiro com o nome acrescido de %4, e o arquivo de trava ao lado tem %5 a mais.</numerusform>
            <numerusform>O arquivo “%1”, que mantém a leitura, não pode ser usado: o nome dele tem %2 bytes, e a pasta aceita nomes de no máximo %3 bytes: ao salvar, o arquivo novo é gravado primeiro com o nome acrescido de %4, e o arquivo de trava ao lado tem %5 a mais.</numerusform>
        </translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it cannot be read (%2).</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>O arquivo “%1”, que mantém a leitura, não pode ser usado: ele não pode ser lido (%2).</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a folder, not a file.</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>O arquivo “%1”, que mantém a leitura, não pode ser usado: é uma pasta, não um arquivo.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a character device, not a file.</source>
        <translation>O arquivo “%1”, que mantém a leitura, não pode ser usado: é um dispositivo de caracteres, não um arquivo.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a block device, not a file.</source>
        <translation>O arquivo “%1”, que mantém a leitura, não pode ser usado: é um dispositivo de blocos, não um arquivo.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a named pipe (FIFO), not a file.</source>
        <translation>O arquivo “%1”, que mantém a leitura, não pode ser usado: é um pipe nomeado (FIFO), não um arquivo.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a socket, not a file.</source>
        <translation>O arquivo “%1”, que mantém a leitura, não pode ser usado: é um soquete, não um arquivo.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is not a regular file.</source>
        <translation>O arquivo “%1”, que mantém a leitura, não pode ser usado: não é um arquivo comum.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a folder, not a file.</source>
        <extracomment>%1 is the kept file, %2 where it leads.</extracomment>
        <translation>O arquivo “%1”, que mantém a leitura, não pode ser usado: ele leva a “%2”, que é uma pasta, não um arquivo.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a character device, not a file.</source>
        <translation>O arquivo “%1”, que mantém a leitura, não pode ser usado: ele leva a “%2”, que é um dispositivo de caracteres, não um arquivo.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a block device, not a file.</source>
        <translation>O arquivo “%1”, que mantém a leitura, não pode ser usado: ele leva a “%2”, que é um dispositivo de blocos, não um arquivo.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a named pipe (FIFO), not a file.</source>
        <translation>O arquivo “%1”, que mantém a leitura, não pode ser usado: ele leva a “%2”, que é um pipe nomeado (FIFO), não um arquivo.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a socket, not a file.</source>
        <translation>O arquivo “%1”, que mantém a leitura, não pode ser usado: ele leva a “%2”, que é um soquete, não um arquivo.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is not a regular file.</source>
        <translation>O arquivo “%1”, que mantém a leitura, não pode ser usado: ele leva a “%2”, que não é um arquivo comum.</translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: it is %2 bytes long, and a kept reading is never more than %3 bytes.</source>
        <extracomment>%1 is the kept file, %2 its size, %3 is 1048576.</extracomment>
        <translation>
            <numerusform>O arquivo “%1”, que mantém a leitura, não pode ser usado: ele tem %2 byte, e uma leitura mantida nunca passa de %3 bytes.</numerusform>
            <numerusform>O arquivo “%1”, que mantém a leitura, não pode ser usado: ele tem %2 bytes, e uma leitura mantida nunca passa de %3 bytes.</numerusform>
        </translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: the key &quot;%2&quot; is missing from the section [%3].</source>
        <extracomment>%1 is the kept file, %2 a key of the file, %3 its section.</extracomment>
        <translation>O arquivo “%1”, que mantém a leitura, não pode ser usado: falta a chave “%2” na seção [%3].</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: the key &quot;%2&quot; holds &quot;%3&quot;, which is not a number.</source>
        <extracomment>%1 is the kept file, %2 a key of the file, %3 what it holds.</extracomment>
        <translation>O arquivo “%1”, que mantém a leitura, não pode ser usado: a chave “%2” contém “%3”, que não é um número.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: the key &quot;%2&quot; holds &quot;%3&quot;, outside 0 to %4.</source>
        <extracomment>%1 is the kept file, %2 a key of the file, %3 what it holds, %4 the largest number it may hold.</extracomment>
        <translation>O arquivo “%1”, que mantém a leitura, não pode ser usado: a chave “%2” contém “%3”, fora do intervalo de 0 a %4.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is more than %2 bytes long.</source>
        <extracomment>%1 is the kept file, %2 is 1048576.</extracomment>
        <translation>O arquivo “%1”, que mantém a leitura, não pode ser usado: ele tem mais de %2 bytes.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is written in %2, and a kept reading is UTF-8 or ANSI text.</source>
        <extracomment>%1 is the kept file, %2 names an encoding (&quot;UTF-16 (little-endian)&quot;, ...).</extracomment>
        <translation>O arquivo “%1”, que mantém a leitura, não pode ser usado: ele está escrito em %2, e uma leitura mantida é texto UTF-8 ou ANSI.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it holds NUL bytes, so it is not UTF-8 or ANSI text (it may be UTF-16 without a byte-order mark).</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>O arquivo “%1”, que mantém a leitura, não pode ser usado: ele contém bytes NUL, portanto não é texto UTF-8 nem ANSI (pode ser UTF-16 sem marca de ordem de bytes).</translation>
    </message>
    <message>
        <source>What it holds could not be copied aside (&quot;%1&quot;: %2). The meter starts at zero and leaves the file as it is: nothing is kept this run.</source>
        <extracomment>%1 is the copy it could not make, %2 the system&apos;s reason.</extracomment>
        <translation>Não foi possível guardar uma cópia do conteúdo dele (“%1”: %2). O horímetro começa do zero e deixa o arquivo como está: nada é mantido nesta execução.</translation>
    </message>
    <message>
        <source>What it holds could not be copied aside (too many copies beside it already). The meter starts at zero and leaves the file as it is: nothing is kept this run.</source>
        <translation>Não foi possível guardar uma cópia do conteúdo dele (já há cópias demais ao lado dele). O horímetro começa do zero e deixa o arquivo como está: nada é mantido nesta execução.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it cannot be opened (%3).</source>
        <extracomment>%1 is the lock file, %2 the kept file, %3 the system&apos;s reason.</extracomment>
        <translation>O arquivo de trava “%1”, que impede um segundo horímetro de usar “%2”, não pode ser usado: ele não pode ser aberto (%3).</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it cannot be locked (%3).</source>
        <translation>O arquivo de trava “%1”, que impede um segundo horímetro de usar “%2”, não pode ser usado: ele não pode ser travado (%3).</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it cannot be made (%3).</source>
        <translation>O arquivo de trava “%1”, que impede um segundo horímetro de usar “%2”, não pode ser usado: ele não pode ser criado (%3).</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a symbolic link, not a lock file.</source>
        <extracomment>%1 is the lock file, %2 the kept file.</extracomment>
        <translation>O arquivo de trava “%1”, que impede um segundo horímetro de usar “%2”, não pode ser usado: é um link simbólico, não um arquivo de trava.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it was replaced again and again while it was being locked.</source>
        <translation>O arquivo de trava “%1”, que impede um segundo horímetro de usar “%2”, não pode ser usado: ele foi substituído repetidas vezes enquanto era travado.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a folder, not a lock file.</source>
        <translation>O arquivo de trava “%1”, que impede um segundo horímetro de usar “%2”, não pode ser usado: é uma pasta, não um arquivo de trava.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a character device, not a lock file.</source>
        <translation>O arquivo de trava “%1”, que impede um segundo horímetro de usar “%2”, não pode ser usado: é um dispositivo de caracteres, não um arquivo de trava.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a block device, not a lock file.</source>
        <translation>O arquivo de trava “%1”, que impede um segundo horímetro de usar “%2”, não pode ser usado: é um dispositivo de blocos, não um arquivo de trava.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a named pipe (FIFO), not a lock file.</source>
        <translation>O arquivo de trava “%1”, que impede um segundo horímetro de usar “%2”, não pode ser usado: é um pipe nomeado (FIFO), não um arquivo de trava.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a socket, not a lock file.</source>
        <translation>O arquivo de trava “%1”, que impede um segundo horímetro de usar “%2”, não pode ser usado: é um soquete, não um arquivo de trava.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is not a regular file, so it is not a lock file.</source>
        <translation>O arquivo de trava “%1”, que impede um segundo horímetro de usar “%2”, não pode ser usado: não é um arquivo comum, portanto não é um arquivo de trava.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: it is empty, and a lock file of this program never is. It is left as it is.</source>
        <extracomment>%1 is the lock file, %2 the kept file.</extracomment>
        <translation>“%1” é onde fica o arquivo de trava que impede um segundo horímetro de usar “%2”, mas não é um arquivo de trava deste programa: ele está vazio, e um arquivo de trava deste programa nunca está. Ele fica como está.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: it belongs to another user. It is left as it is.</source>
        <translation>“%1” é onde fica o arquivo de trava que impede um segundo horímetro de usar “%2”, mas não é um arquivo de trava deste programa: ele pertence a outro usuário. Ele fica como está.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: it is not a lock file of this program, and something holds a lock on it. It is left as it is.</source>
        <translation>“%1” é onde fica o arquivo de trava que impede um segundo horímetro de usar “%2”, mas não é um arquivo de trava deste programa: ele não é um arquivo de trava deste programa, e algo o mantém travado. Ele fica como está.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: it does not begin as the lock files of this program do. It is left as it is.</source>
        <translation>“%1” é onde fica o arquivo de trava que impede um segundo horímetro de usar “%2”, mas não é um arquivo de trava deste programa: ele não começa como os arquivos de trava deste programa. Ele fica como está.</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (another meter keeps it now).</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>Não é possível salvar a leitura em “%1” (outro horímetro mantém sua leitura nele agora).</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (its lock file &quot;%2&quot; cannot be made (%3)).</source>
        <extracomment>%1 is the kept file, %2 its lock file, %3 the system&apos;s reason.</extracomment>
        <translation>Não é possível salvar a leitura em “%1” (o arquivo de trava, “%2”, não pode ser criado (%3)).</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (its folder cannot be made).</source>
        <translation>Não é possível salvar a leitura em “%1” (a pasta do arquivo não pode ser criada).</translation>
    </message>
    <message numerus="yes">
        <source>The reading cannot be saved to &quot;%1&quot; (with the reading written in, it would be %2 bytes long, more than the %3 bytes a kept reading may be; make the rest of the file shorter).</source>
        <extracomment>%1 is the kept file, %2 the size it would have; %3 is 1048576.</extracomment>
        <translation>
            <numerusform>Não é possível salvar a leitura em “%1” (com a leitura gravada, o arquivo teria %2 byte, mais que os %3 bytes que uma leitura mantida pode ter; encurte o resto do arquivo).</numerusform>
            <numerusform>Não é possível salvar a leitura em “%1” (com a leitura gravada, o arquivo teria %2 bytes, mais que os %3 bytes que uma leitura mantida pode ter; encurte o resto do arquivo).</numerusform>
        </translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (its folder &quot;%2&quot; may not be written in, and a save puts a new file in place of the old one there: %3).</source>
        <extracomment>%1 is the kept file, %2 its folder, %3 the system&apos;s reason.</extracomment>
        <translation>Não é possível salvar a leitura em “%1” (não é permitido gravar na pasta “%2”, e salvar põe lá um arquivo novo no lugar do antigo: %3).</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (the new file is in place, but its folder could not be written out to the disk: %2).</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>Não é possível salvar a leitura em “%1” (o arquivo novo está no lugar, mas não foi possível gravar a pasta do arquivo no disco: %2).</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (the file is left as it was found).</source>
        <translation>Não é possível salvar a leitura em “%1” (o arquivo fica como foi encontrado).</translation>
    </message>
    <message>
        <source>Another %1 (process %2) is already running and keeping its reading in &quot;%3&quot; (its lock file is &quot;%4&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. End the other one first, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 its process ID, %3 the kept file, %4 its lock file.</extracomment>
        <translation>Outro %1 (processo %2) já está em execução e mantém sua leitura em “%3” (o arquivo de trava dele é “%4”).

Só um horímetro por vez pode manter um arquivo, para que nenhuma contagem se perca: este não será iniciado. Encerre o outro primeiro ou mantenha esta leitura em outro arquivo.</translation>
    </message>
    <message>
        <source>Another %1 is already running and keeping its reading in &quot;%2&quot; (its lock file is &quot;%3&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. End the other one first, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 the kept file, %3 its lock file.</extracomment>
        <translation>Outro %1 já está em execução e mantém sua leitura em “%2” (o arquivo de trava dele é “%3”).

Só um horímetro por vez pode manter um arquivo, para que nenhuma contagem se perca: este não será iniciado. Encerre o outro primeiro ou mantenha esta leitura em outro arquivo.</translation>
    </message>
    <message>
        <source>This meter does not start. Keep the reading in a file of another name.</source>
        <translation>Este horímetro não será iniciado. Mantenha a leitura em um arquivo com outro nome.</translation>
    </message>
    <message>
        <source>This meter does not start. Remove what is in its place, or keep the reading in another file.</source>
        <translation>Este horímetro não será iniciado. Remova o que está no lugar dele ou mantenha a leitura em outro arquivo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been written by another meter or program since this meter last read or saved it, so this meter does not save over it: what it holds now stays as it is.

This meter keeps its own reading in &quot;%2&quot; from now on. To go on from that reading later, start the meter with --keep-reading=&quot;%3&quot;.</source>
        <extracomment>Told once. %1 is the kept file, %2 the new file beside it, %3 the same for the command line.</extracomment>
        <translation>“%1” foi gravado por outro horímetro ou programa desde que este horímetro o leu ou salvou pela última vez, então este horímetro não grava por cima dele: o que ele contém agora fica como está.

De agora em diante, este horímetro mantém a própria leitura em “%2”. Para continuar mais tarde a partir dessa leitura, inicie o horímetro com --keep-reading=&quot;%3&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been written by another meter or program since this meter last read or saved it, so this meter does not save over it: what it holds now stays as it is.

Nor can this meter keep its own reading in a new file beside it, so it saves nothing more this run.</source>
        <extracomment>Told once. %1 is the kept file.</extracomment>
        <translation>“%1” foi gravado por outro horímetro ou programa desde que este horímetro o leu ou salvou pela última vez, então este horímetro não grava por cima dele: o que ele contém agora fica como está.

Este horímetro também não consegue manter a própria leitura em um arquivo novo ao lado, então não salva mais nada nesta execução.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been written by another meter or program since this meter last read or saved it, so this meter does not save over it: what it holds now stays as it is.

Nor can this meter keep its own reading in &quot;%2&quot; (%3), so it saves nothing more this run.</source>
        <extracomment>Told once. %1 is the kept file, %2 the new file beside it, %3 the system&apos;s reason.</extracomment>
        <translation>“%1” foi gravado por outro horímetro ou programa desde que este horímetro o leu ou salvou pela última vez, então este horímetro não grava por cima dele: o que ele contém agora fica como está.

Este horímetro também não consegue manter a própria leitura em “%2” (%3), então não salva mais nada nesta execução.</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (the file is read-only, or another user&apos;s, so it may not be written over).</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>Não é possível salvar a leitura em “%1” (o arquivo é somente leitura ou pertence a outro usuário, então não pode ser sobrescrito).</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it ends in &quot;%2&quot;, so it names a folder, not a file.</source>
        <extracomment>%1 is the kept file, %2 how it ends: a backslash or slash, &quot;.&quot; or &quot;..&quot;.</extracomment>
        <translation>A leitura mantida em “%1” não pode ser usada: o nome termina em “%2”, então indica uma pasta, não um arquivo.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: to Windows, the colon in its name begins a data stream, so it names the stream &quot;%3&quot; inside the file &quot;%2&quot;, not a file of its own.</source>
        <extracomment>%1 is the kept file, %2 the name before its colon, %3 the name after it.</extracomment>
        <translation>A leitura mantida em “%1” não pode ser usada: para o Windows, os dois-pontos no nome iniciam um fluxo de dados, então ele indica o fluxo “%3” dentro do arquivo “%2”, não um arquivo próprio.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its path holds the control character %2, which Windows does not allow in the name of a file or folder.</source>
        <extracomment>%1 is the kept file, %2 a control character&apos;s code (U+0009).</extracomment>
        <translation>A leitura mantida em “%1” não pode ser usada: o caminho contém o caractere de controle %2, que o Windows não permite no nome de um arquivo ou pasta.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its path holds &quot;%2&quot;, which Windows does not allow in the name of a file or folder.</source>
        <extracomment>%1 is the kept file, %2 the character (?, *, &lt;, &gt;, |, &quot;, :).</extracomment>
        <translation>A leitura mantida em “%1” não pode ser usada: o caminho contém “%2”, um caractere que o Windows não permite no nome de um arquivo ou pasta.</translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: its path is %2 bytes long, and the system takes paths of at most %3 bytes: a save first writes the new file under the name with %4 more.</source>
        <extracomment>%1 is the kept file, %2 its path&apos;s length, %3 the longest path the system takes, %4 how much longer the save&apos;s names are.</extracomment>
        <translation>
            <numerusform>A leitura mantida em “%1” não pode ser usada: o caminho dele tem %2 byte, e o sistema aceita caminhos de no máximo %3 bytes: ao salvar, o arquivo novo é gravado primeiro com o nome acrescido de %4.</numerusform>
            <numerusform>A leitura mantida em “%1” não pode ser usada: o caminho dele tem %2 bytes, e o sistema aceita caminhos de no máximo %3 bytes: ao salvar, o arquivo novo é gravado primeiro com o nome acrescido de %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: the name of its folder &quot;%2&quot; is %3 bytes long, and the file system takes names of at most %4 bytes.</source>
        <extracomment>%1 is the kept file, %2 the name of a folder on its path, %3 that name&apos;s length, %4 the longest name the file system takes.</extracomment>
        <translation>
            <numerusform>A leitura mantida em “%1” não pode ser usada: o nome da pasta dele, “%2”, tem %3 byte, e o sistema de arquivos aceita nomes de no máximo %4 bytes.</numerusform>
            <numerusform>A leitura mantida em “%1” não pode ser usada: o nome da pasta dele, “%2”, tem %3 bytes, e o sistema de arquivos aceita nomes de no máximo %4 bytes.</numerusform>
        </translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: &quot;%2&quot; is a symbolic link of the user %3 in a folder that every user may write in, so it leads wherever %3 chose, perhaps to a file of yours. Such a link is not followed.</source>
        <extracomment>%1 is the kept file, %2 the symbolic link on its way, %3 the user who owns the link (a login name, or a number).</extracomment>
        <translation>A leitura mantida em “%1” não pode ser usada: “%2” é um link simbólico do usuário %3 numa pasta em que qualquer usuário pode gravar, então ele leva aonde %3 quis, talvez a um arquivo seu. Um link assim não é seguido.</translation>
    </message>
    <message>
        <source>Another %1 (process %2), run by the user %3, is already running and keeping its reading in &quot;%4&quot; (its lock file is &quot;%5&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. Ask %3 to end that one, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 its process ID, %3 the user who runs it (a login name, or a number), %4 the kept file, %5 its lock file.</extracomment>
        <translation>Outro %1 (processo %2), do usuário %3, já está em execução e mantém sua leitura em “%4” (o arquivo de trava dele é “%5”).

Só um horímetro por vez pode manter um arquivo, para que nenhuma contagem se perca: este não será iniciado. Peça a %3 que encerre o outro ou mantenha esta leitura em outro arquivo.</translation>
    </message>
    <message>
        <source>Another %1, run by the user %2, is already running and keeping its reading in &quot;%3&quot; (its lock file is &quot;%4&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. Ask %2 to end that one, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 the user who runs it (a login name, or a number), %3 the kept file, %4 its lock file.</extracomment>
        <translation>Outro %1, do usuário %2, já está em execução e mantém sua leitura em “%3” (o arquivo de trava dele é “%4”).

Só um horímetro por vez pode manter um arquivo, para que nenhuma contagem se perca: este não será iniciado. Peça a %2 que encerre o outro ou mantenha esta leitura em outro arquivo.</translation>
    </message>
    <message>
        <source>The meter keeping &quot;%1&quot; holds its lock file, but could not also lock the file in &quot;%2&quot;, which is not a folder of this user&apos;s alone: should its lock file be removed while it runs, a second meter could start on the file.</source>
        <extracomment>On the standard error. %1 is the kept file, %2 the folder.</extracomment>
        <translation>O horímetro que mantém “%1” tem o arquivo de trava dele, mas não conseguiu travar o arquivo também em “%2”, que não é uma pasta só deste usuário: se o arquivo de trava fosse removido enquanto ele funciona, um segundo horímetro poderia ser iniciado com o arquivo.</translation>
    </message>
    <message>
        <source>The meter keeping &quot;%1&quot; holds its lock file, but could not also lock the file in &quot;%2&quot; (%3): should its lock file be removed while it runs, a second meter could start on the file.</source>
        <extracomment>On the standard error. %1 is the kept file, %2 the folder, %3 the system&apos;s reason.</extracomment>
        <translation>O horímetro que mantém “%1” tem o arquivo de trava dele, mas não conseguiu travar o arquivo também em “%2” (%3): se o arquivo de trava fosse removido enquanto ele funciona, um segundo horímetro poderia ser iniciado com o arquivo.</translation>
    </message>
</context>
<context>
    <name>launch</name>
    <message>
        <source>%1: the meter that keeps its reading in &quot;%2&quot; is already running, and has been brought forward.
</source>
        <extracomment>On the terminal (on Windows, only where started from a console), for a second start on a kept file. %1 is the program&apos;s name, %2 the file.</extracomment>
        <translation>%1: o horímetro que mantém sua leitura em “%2” já está em execução e foi trazido para a frente.
</translation>
    </message>
</context>
<context>
    <name>main_window::KeptReminder</name>
    <message>
        <source>The reminder interval kept in &quot;%1&quot;, &quot;%2&quot;, is not a number of minutes from %4 to %5. The interval is %3 instead; the kept one is replaced at the next save.</source>
        <extracomment>%1 is the kept file, %2 the interval it holds, %3 the interval used instead, %4 and %5 are 1 and 59 (in the locale&apos;s digits).</extracomment>
        <translation>O intervalo do lembrete guardado em “%1”, “%2”, não é um número de minutos de %4 a %5. O intervalo passa a ser %3; o guardado será substituído no próximo salvamento.</translation>
    </message>
</context>
<context>
    <name>main_window::SavePolicy</name>
    <message>
        <source>The meter keeps counting. This is reported only once.</source>
        <extracomment>After a failed save while the meter counts, which the box tells first.</extracomment>
        <translation>O horímetro continua contando. Este aviso aparece só uma vez.</translation>
    </message>
    <message>
        <source>If the program ends now, the reading %1 is not kept. Try again, or close without saving?</source>
        <extracomment>After a failed save at Exit, which the box tells first; its buttons are Retry and Close. %1 is the reading, as 000012:34:56.7.</extracomment>
        <translation>Se o programa terminar agora, a leitura %1 não será mantida. Tentar de novo ou fechar sem salvar?</translation>
    </message>
    <message>
        <source>This is reported only once.</source>
        <translation>Este aviso aparece só uma vez.</translation>
    </message>
</context>
</TS>
