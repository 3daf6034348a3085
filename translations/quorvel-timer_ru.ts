<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>name[:options]</source>
        <comment>placeholder</comment>
        <translation>имя[:параметры]</translation>
    </message>
    <message>
        <source>The platform plugin to use: xcb, wayland, offscreen, ...</source>
        <translation>Используемый модуль платформы: xcb, wayland, offscreen…</translation>
    </message>
    <message>
        <source>path</source>
        <comment>placeholder</comment>
        <translation>путь</translation>
    </message>
    <message>
        <source>Where to look for platform plugins.</source>
        <translation>Где искать модули платформы.</translation>
    </message>
    <message>
        <source>theme</source>
        <comment>placeholder</comment>
        <translation>тема</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>Используемая тема платформы.</translation>
    </message>
    <message>
        <source>plugin</source>
        <comment>placeholder</comment>
        <translation>модуль</translation>
    </message>
    <message>
        <source>Loads an additional plugin.</source>
        <translation>Загружает дополнительный модуль.</translation>
    </message>
    <message>
        <source>geometry</source>
        <comment>placeholder</comment>
        <translation>геометрия</translation>
    </message>
    <message>
        <source>The main window&apos;s geometry, as WIDTHxHEIGHT+X+Y.</source>
        <translation>Геометрия главного окна в виде ШИРИНАxВЫСОТА+X+Y.</translation>
    </message>
    <message>
        <source>icon</source>
        <comment>placeholder</comment>
        <translation>значок</translation>
    </message>
    <message>
        <source>The windows&apos; icon.</source>
        <translation>Значок окон.</translation>
    </message>
    <message>
        <source>title</source>
        <comment>placeholder</comment>
        <translation>заголовок</translation>
    </message>
    <message>
        <source>The main window&apos;s title.</source>
        <translation>Заголовок главного окна.</translation>
    </message>
    <message>
        <source>session</source>
        <comment>placeholder</comment>
        <translation>сеанс</translation>
    </message>
    <message>
        <source>Restores the given desktop session.</source>
        <translation>Восстанавливает указанный сеанс рабочего стола.</translation>
    </message>
    <message>
        <source>style</source>
        <comment>placeholder</comment>
        <translation>стиль</translation>
    </message>
    <message>
        <source>The widget style: Fusion, Windows, ...</source>
        <translation>Стиль элементов управления: Fusion, Windows…</translation>
    </message>
    <message>
        <source>file</source>
        <comment>placeholder</comment>
        <translation>файл</translation>
    </message>
    <message>
        <source>A style sheet for every window.</source>
        <translation>Таблица стилей для всех окон.</translation>
    </message>
    <message>
        <source>display</source>
        <comment>placeholder</comment>
        <translation>дисплей</translation>
    </message>
    <message>
        <source>The X display to use (X11).</source>
        <translation>Используемый дисплей X (X11).</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry (X11).</source>
        <translation>То же, что -qwindowgeometry (X11).</translation>
    </message>
    <message>
        <source>name</source>
        <comment>placeholder</comment>
        <translation>имя</translation>
    </message>
    <message>
        <source>The application name for the window manager (X11).</source>
        <translation>Имя приложения для оконного менеджера (X11).</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle (X11).</source>
        <translation>То же, что -qwindowtitle (X11).</translation>
    </message>
    <message>
        <source>visual</source>
        <comment>placeholder</comment>
        <translation>visual</translation>
    </message>
    <message>
        <source>Forces a TrueColor visual (X11).</source>
        <translation>Принудительно использует visual TrueColor (X11).</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Располагает содержимое окон справа налево.</translation>
    </message>
    <message>
        <source>Prints how many widgets were left at exit.</source>
        <translation>При выходе сообщает, сколько виджетов осталось.</translation>
    </message>
    <message>
        <source>Never grabs the mouse or the keyboard.</source>
        <translation>Никогда не захватывает мышь и клавиатуру.</translation>
    </message>
    <message>
        <source>Grabs the mouse and the keyboard even under a debugger.</source>
        <translation>Захватывает мышь и клавиатуру даже под отладчиком.</translation>
    </message>
    <message>
        <source>Talks to the X server synchronously (X11).</source>
        <translation>Обращается к X-серверу синхронно (X11).</translation>
    </message>
    <message>
        <source>A running-time meter with a recurring, always-on-top reminder.</source>
        <translation>Счётчик наработки с периодическим напоминанием поверх всех окон.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name --help gives the file after --keep-reading, in capitals as a placeholder.</extracomment>
        <translation>ФАЙЛ</translation>
    </message>
    <message>
        <source>%1 See --help.</source>
        <extracomment>%1 is what is wrong, as Qt words it (&quot;Unknown option &apos;x&apos;.&quot;).</extracomment>
        <translation>%1 См. --help.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;. See --help.</source>
        <translation>Неожиданный аргумент «%1». См. --help.</translation>
    </message>
    <message>
        <source>The name of the file after --keep-reading is not valid UTF-8, so it cannot be used exactly as given. Rename the file or choose another.</source>
        <translation>Имя файла после --keep-reading не является допустимым UTF-8, поэтому его нельзя использовать в точности так, как оно задано. Переименуйте файл или выберите другой.</translation>
    </message>
    <message numerus="yes">
        <source>--keep-reading is given %n times; give it once, with the one file to keep the reading in.</source>
        <translation>
            <numerusform>--keep-reading указан %n раз; укажите его один раз, с тем единственным файлом, в котором сохранять показания.</numerusform>
            <numerusform>--keep-reading указан %n раза; укажите его один раз, с тем единственным файлом, в котором сохранять показания.</numerusform>
            <numerusform>--keep-reading указан %n раз; укажите его один раз, с тем единственным файлом, в котором сохранять показания.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file after --keep-reading begins with ~, which stands for your home folder, but no home folder is known (HOME is not set, and the user database names none). Give the file with a full path.</source>
        <translation>Файл после --keep-reading начинается с ~, что обозначает домашнюю папку, но домашняя папка неизвестна (HOME не задана, а база пользователей её не указывает). Укажите файл с полным путём.</translation>
    </message>
    <message>
        <source>No home folder is known to keep the reading in (HOME is not set, and the user database names none). Give the file: --keep-reading=FILE.</source>
        <extracomment>FILE is the name given the file in --help.</extracomment>
        <translation>Неизвестна домашняя папка, в которой можно сохранить показания (HOME не задана, а база пользователей её не указывает). Укажите файл: --keep-reading=ФАЙЛ.</translation>
    </message>
    <message>
        <source>The folder of the file after --keep-reading, &quot;%1&quot;, has a name that is not valid UTF-8, so it cannot be used exactly as given. Give the file with a full path in UTF-8, or start from another folder.</source>
        <extracomment>%1 is the folder.</extracomment>
        <translation>Имя папки файла после --keep-reading, «%1», не является допустимым UTF-8, поэтому его нельзя использовать в точности так, как оно задано. Укажите файл с полным путём в UTF-8 или запустите программу из другой папки.</translation>
    </message>
    <message>
        <source>The file after --keep-reading begins with ~%1, which stands for the home folder of the user %1, but no such user is known. Give the file with a full path, or with ./ before a name that begins with ~.</source>
        <extracomment>%1 is the user&apos;s name as given after ~.</extracomment>
        <translation>Файл после --keep-reading начинается с ~%1, что обозначает домашнюю папку пользователя %1, но такой пользователь неизвестен. Укажите файл с полным путём или с ./ перед именем, которое начинается с ~.</translation>
    </message>
    <message>
        <source>The folder of the file after --keep-reading, &quot;%1&quot;, does not exist. Check the name, or make the folder first: only the default file&apos;s folder is made.</source>
        <extracomment>%1 is the folder.</extracomment>
        <translation>Папка файла после --keep-reading, «%1», не существует. Проверьте имя или сначала создайте папку: создаётся только папка файла по умолчанию.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Выводит справку по параметрам командной строки.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Выводит справку, включая собственные параметры Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Выводит сведения о версии.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the program as it was started, then &quot;[options]&quot;.</extracomment>
        <translation>Использование: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <extracomment>Shown after the program in the usage line.</extracomment>
        <translation>[параметры]</translation>
    </message>
    <message>
        <source>Keep the reading, the reminder interval and the message between runs: start from what is kept in FILE and save it there at Pause, Reset, Exit, every minute of counting and when a changed box is left. The reading&apos;s tooltip names the file. FILE follows an = (--keep-reading=FILE) or comes as the next argument (--keep-reading FILE) where it does not begin with -. A leading ~/ in FILE stands for your home folder. FILE may be left out or left empty (--keep-reading=); it is then %1.</source>
        <extracomment>FILE is the name given the file above; %1 is the default file. The forms in parentheses are typed as shown, with FILE translated.</extracomment>
        <translation>Сохранять показания, интервал напоминания и сообщение между запусками: начинать с того, что сохранено в ФАЙЛЕ, и записывать это туда при паузе, сбросе, выходе, каждую минуту счёта и при уходе из изменённого поля. Всплывающая подсказка показаний называет файл. ФАЙЛ указывается после = (--keep-reading=ФАЙЛ) или следующим аргументом (--keep-reading ФАЙЛ), если он не начинается с -. ~/ в начале ФАЙЛА обозначает вашу домашнюю папку. ФАЙЛ можно не указывать или оставить пустым (--keep-reading=); тогда это %1.</translation>
    </message>
</context>
<context>
    <name>NoDisplay</name>
    <message>
        <source>There is no display to show the window on: DISPLAY is not set.</source>
        <translation>Нет дисплея, на котором можно показать окно: переменная DISPLAY не задана.</translation>
    </message>
    <message>
        <source>The X display &quot;%1&quot; cannot be reached: no X server answers there, or it does not let this program in.</source>
        <extracomment>%1 is the display, as DISPLAY names it (&quot;:0&quot;).</extracomment>
        <translation>X-дисплей «%1» недоступен: там не отвечает ни один X-сервер, или он не пускает эту программу.</translation>
    </message>
    <message>
        <source>The Wayland display &quot;%1&quot; cannot be reached: it is gone, or WAYLAND_DISPLAY names another one.</source>
        <extracomment>%1 is the display, as WAYLAND_DISPLAY names it (&quot;wayland-0&quot;).</extracomment>
        <translation>Дисплей Wayland «%1» недоступен: его больше нет, или WAYLAND_DISPLAY указывает на другой.</translation>
    </message>
    <message>
        <source>The window system &quot;%1&quot; could not be started.</source>
        <extracomment>%1 is the name of Qt&apos;s platform plugin (&quot;eglfs&quot;).</extracomment>
        <translation>Не удалось запустить оконную систему «%1».</translation>
    </message>
    <message>
        <source>Start the program in a desktop session, or name a display: DISPLAY=:0 for an X server, or QT_QPA_PLATFORM=offscreen for a test without a screen.</source>
        <translation>Запустите программу в сеансе рабочего стола или укажите дисплей: DISPLAY=:0 для X-сервера или QT_QPA_PLATFORM=offscreen для проверки без экрана.</translation>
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
        <translation>Сохраняется в %1</translation>
    </message>
    <message>
        <source>Standing still: the interval box holds no number</source>
        <extracomment>The reading&apos;s and the interval box&apos;s tooltip while the meter counts but the interval box is empty or holds no number: the reading stands still.</extracomment>
        <translation>Счётчик стоит: в поле интервала нет числа</translation>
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
        <translation>Напоминание</translation>
    </message>
    <message>
        <source>This desktop does not let the Reminder window stay on top of other windows, nor lets the program beep. To have both, start the program in an X11 or XWayland session (for example with QT_QPA_PLATFORM=xcb).</source>
        <translation>Этот рабочий стол не позволяет окну напоминания оставаться поверх других окон, а программе — подавать звуковой сигнал. Чтобы было и то и другое, запустите программу в сеансе X11 или XWayland (например, с QT_QPA_PLATFORM=xcb).</translation>
    </message>
    <message>
        <source>This desktop does not let the Reminder window stay on top of other windows, nor lets the program beep: other windows may cover the Reminder, and it opens without a sound.</source>
        <translation>Этот рабочий стол не позволяет окну напоминания оставаться поверх других окон, а программе — подавать звуковой сигнал: другие окна могут закрыть напоминание, и оно появится без звука.</translation>
    </message>
    <message>
        <source>This desktop does not let the Reminder window stay on top of other windows: its window manager does not support it, so other windows may cover the Reminder.</source>
        <translation>Этот рабочий стол не позволяет окну напоминания оставаться поверх других окон: его оконный менеджер этого не поддерживает, поэтому другие окна могут закрыть напоминание.</translation>
    </message>
</context>
<context>
    <name>frmVelto</name>
    <message>
        <source>Start</source>
        <extracomment>The button that starts counting.</extracomment>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Reminder Interval (mins)</source>
        <extracomment>Above the box for the reminder&apos;s interval, a whole number of minutes.</extracomment>
        <translation>Интервал напоминания (мин)</translation>
    </message>
    <message>
        <source>Reminder Message</source>
        <extracomment>Above the box for the text the reminder shows.</extracomment>
        <translation>Текст напоминания</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>The button that stops counting.</extracomment>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Remember to Save</source>
        <extracomment>The reminder&apos;s text until the user types another.</extracomment>
        <translation>Не забудьте сохранить</translation>
    </message>
    <message>
        <source>Hours : Minutes : Seconds . Tenths</source>
        <extracomment>The title over the reading 000000:00:00.0.</extracomment>
        <translation>Часы : Минуты : Секунды . Десятые</translation>
    </message>
    <message>
        <source>Reset </source>
        <extracomment>The button that sets the reading back to zero, after a question. The English label ends in a blank, which a translation needs not.</extracomment>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The button that ends the program.</extracomment>
        <translation>Выход</translation>
    </message>
    <message>
        <source>This action will reset the Timer. Do you wish to continue?</source>
        <extracomment>Asked before Reset; the buttons are OK and Cancel. &quot;WARNING&quot; is its title, in capitals.</extracomment>
        <translation>Это действие обнулит счётчик. Продолжить?</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ВНИМАНИЕ</translation>
    </message>
    <message>
        <source>Interval must be an integer between %1 and %2 mins.  Please Reenter a value.</source>
        <extracomment>When the interval typed is not a whole number of minutes from %1 to %2 (1 and 59, in the locale&apos;s digits).</extracomment>
        <translation>Интервал должен быть целым числом минут от %1 до %2. Введите значение заново.</translation>
    </message>
</context>
<context>
    <name>keeping</name>
    <message>
        <source>The folder of &quot;%1&quot; is on a file system that cannot lock files (%2), as a network folder without its lock service cannot, so this meter could not keep a second one off the file.

This meter does not start. Keep the reading in a folder on this computer&apos;s own disk, or have file locking turned on where the folder is.</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>Папка файла «%1» находится в файловой системе, которая не умеет блокировать файлы (%2), как сетевая папка без службы блокировок, поэтому этот счётчик не смог бы защитить файл от второго счётчика.

Этот счётчик не запускается. Сохраняйте показания в папке на собственном диске этого компьютера или включите блокировку файлов там, где находится папка.</translation>
    </message>
    <message>
        <source>The meter starts at zero and leaves the file as it is: nothing is kept this run.</source>
        <translation>Счётчик начинает с нуля и оставляет файл как есть: в этот раз ничего не сохраняется.</translation>
    </message>
    <message>
        <source>The meter starts at zero.</source>
        <translation>Счётчик начинает с нуля.</translation>
    </message>
    <message>
        <source>What it held has been copied to &quot;%1&quot;. The meter starts at zero and saves its reading into &quot;%2&quot; from now on.</source>
        <extracomment>%1 is the copy, %2 the kept file.</extracomment>
        <translation>Его содержимое скопировано в «%1». Счётчик начинает с нуля и отныне сохраняет показания в «%2».</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (%2).</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>Невозможно сохранить показания в «%1» (%2).</translation>
    </message>
    <message>
        <source>error %1</source>
        <extracomment>A Windows error that has no text of its own; %1 is its code.</extracomment>
        <translation>ошибка %1</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its name ends in &quot;%2&quot;, as the lock files of this program do, so it may be another meter&apos;s lock.</source>
        <extracomment>%1 is the kept file, %2 &quot;.lock&quot;.</extracomment>
        <translation>Невозможно использовать файл «%1» с сохранёнными показаниями: его имя оканчивается на «%2», как у файлов блокировки этой программы, так что это может быть блокировка другого счётчика.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its name holds U+FFFD, the stand-in for bytes that are not UTF-8, so it may not be the file meant.</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>Невозможно использовать файл «%1» с сохранёнными показаниями: его имя содержит U+FFFD — символ, заменяющий байты, которые не являются UTF-8, так что это может быть не тот файл.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, whose name holds U+FFFD, the stand-in for bytes that are not UTF-8, so it may not be the file meant.</source>
        <extracomment>%1 is the kept file, %2 where it leads.</extracomment>
        <translation>Невозможно использовать файл «%1» с сохранёнными показаниями: он ведёт к «%2», имя которого содержит U+FFFD — символ, заменяющий байты, которые не являются UTF-8, так что это может быть не тот файл.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: Windows takes &quot;%2&quot; for the device %3, not a file.</source>
        <extracomment>%1 is the kept file, %2 its name, %3 the device Windows takes it for (NUL, COM1, ...).</extracomment>
        <translation>Невозможно использовать файл «%1» с сохранёнными показаниями: Windows принимает «%2» за устройство %3, а не за файл.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its network folder &quot;%2&quot; cannot be reached.</source>
        <extracomment>%1 is the kept file, %2 the network folder (\servershare).</extracomment>
        <translation>Невозможно использовать файл «%1» с сохранёнными показаниями: его сетевая папка «%2» недоступна.</translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: its name is %2 characters long, and Windows takes names of at most %3: a save first writes the new file under the name with %4 more, and the lock file beside it has %5 more.</source>
        <extracomment>%1 is the kept file, %2 its name&apos;s length, %3 the longest name Windows takes, %4 and %5 how much longer the save&apos;s names are.</extracomment>
        <translation>
            <numerusform>Невозможно использовать файл «%1» с сохранёнными показаниями: длина его имени — %2 символ, а Windows допускает имена не длиннее %3 символов: при сохранении новый файл сначала записывается под именем длиннее на %4, а у файла блокировки рядом — на %5 больше.</numerusform>
            <numerusform>Невозможно использовать файл «%1» с сохранёнными показаниями: длина его имени — %2 символа, а Windows допускает имена не длиннее %3 символов: при сохранении новый файл сначала записывается под именем длиннее на %4, а у файла блокировки рядом — на %5 больше.</numerusform>
            <numerusform>Невозможно использовать файл «%1» с сохранёнными показаниями: длина его имени — %2 символов, а Windows допускает имена не длиннее %3 символов: при сохранении новый файл сначала записывается под именем длиннее на %4, а у файла блокировки рядом — на %5 больше.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: its name is %2 bytes long, and its folder takes names of at most %3 bytes: a save first writes the new file under the name with %4 more, and the lock file beside it has %5 more.</source>
        <translation>
            <numerusform>Невозможно использовать файл «%1» с сохранёнными показаниями: длина его имени — %2 байт, а папка допускает имена не длиннее %3 байт: при сохранении новый файл сначала записывается под именем длиннее на %4, а у файла блокировки рядом — на %5 больше.</numerusform>
            <numerusform>Невозможно использовать файл «%1» с сохранёнными показаниями: длина его имени — %2 байта, а папка допускает имена не длиннее %3 байт: при сохранении новый файл сначала записывается под именем длиннее на %4, а у файла блокировки рядом — на %5 больше.</numerusform>
            <numerusform>Невозможно использовать файл «%1» с сохранёнными показаниями: длина его имени — %2 байт, а папка допускает имена не длиннее %3 байт: при сохранении новый файл сначала записывается под именем длиннее на %4, а у файла блокировки рядом — на %5 больше.</numerusform>
        </translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it cannot be read (%2).</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>Невозможно использовать файл «%1» с сохранёнными показаниями: его невозможно прочитать (%2).</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a folder, not a file.</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>Невозможно использовать файл «%1» с сохранёнными показаниями: это папка, а не файл.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a character device, not a file.</source>
        <translation>Невозможно использовать файл «%1» с сохранёнными показаниями: это символьное устройство, а не файл.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a block device, not a file.</source>
        <translation>Невозможно использовать файл «%1» с сохранёнными показаниями: это блочное устройство, а не файл.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a named pipe (FIFO), not a file.</source>
        <translation>Невозможно использовать файл «%1» с сохранёнными показаниями: это именованный канал (FIFO), а не файл.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a socket, not a file.</source>
        <translation>Невозможно использовать файл «%1» с сохранёнными показаниями: это сокет, а не файл.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is not a regular file.</source>
        <translation>Невозможно использовать файл «%1» с сохранёнными показаниями: это не обычный файл.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a folder, not a file.</source>
        <extracomment>%1 is the kept file, %2 where it leads.</extracomment>
        <translation>Невозможно использовать файл «%1» с сохранёнными показаниями: он ведёт к «%2», а это папка, а не файл.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a character device, not a file.</source>
        <translation>Невозможно использовать файл «%1» с сохранёнными показаниями: он ведёт к «%2», а это символьное устройство, а не файл.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a block device, not a file.</source>
        <translation>Невозможно использовать файл «%1» с сохранёнными показаниями: он ведёт к «%2», а это блочное устройство, а не файл.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a named pipe (FIFO), not a file.</source>
        <translation>Невозможно использовать файл «%1» с сохранёнными показаниями: он ведёт к «%2», а это именованный канал (FIFO), а не файл.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a socket, not a file.</source>
        <translation>Невозможно использовать файл «%1» с сохранёнными показаниями: он ведёт к «%2», а это сокет, а не файл.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is not a regular file.</source>
        <translation>Невозможно использовать файл «%1» с сохранёнными показаниями: он ведёт к «%2», а это не обычный файл.</translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: it is %2 bytes long, and a kept reading is never more than %3 bytes.</source>
        <extracomment>%1 is the kept file, %2 its size, %3 is 1048576.</extracomment>
        <translation>
            <numerusform>Невозможно использовать файл «%1» с сохранёнными показаниями: его размер — %2 байт, а сохранённые показания никогда не бывают больше %3 байт.</numerusform>
            <numerusform>Невозможно использовать файл «%1» с сохранёнными показаниями: его размер — %2 байта, а сохранённые показания никогда не бывают больше %3 байт.</numerusform>
            <numerusform>Невозможно использовать файл «%1» с сохранёнными показаниями: его размер — %2 байт, а сохранённые показания никогда не бывают больше %3 байт.</numerusform>
        </translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: the key &quot;%2&quot; is missing from the section [%3].</source>
        <extracomment>%1 is the kept file, %2 a key of the file, %3 its section.</extracomment>
        <translation>Невозможно использовать файл «%1» с сохранёнными показаниями: в разделе [%3] нет ключа «%2».</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: the key &quot;%2&quot; holds &quot;%3&quot;, which is not a number.</source>
        <extracomment>%1 is the kept file, %2 a key of the file, %3 what it holds.</extracomment>
        <translation>Невозможно использовать файл «%1» с сохранёнными показаниями: ключ «%2» содержит «%3», а это не число.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: the key &quot;%2&quot; holds &quot;%3&quot;, outside 0 to %4.</source>
        <extracomment>%1 is the kept file, %2 a key of the file, %3 what it holds, %4 the largest number it may hold.</extracomment>
        <translation>Невозможно использовать файл «%1» с сохранёнными показаниями: ключ «%2» содержит «%3», вне диапазона от 0 до %4.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is more than %2 bytes long.</source>
        <extracomment>%1 is the kept file, %2 is 1048576.</extracomment>
        <translation>Невозможно использовать файл «%1» с сохранёнными показаниями: его размер больше %2 байт.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is written in %2, and a kept reading is UTF-8 or ANSI text.</source>
        <extracomment>%1 is the kept file, %2 names an encoding (&quot;UTF-16 (little-endian)&quot;, ...).</extracomment>
        <translation>Невозможно использовать файл «%1» с сохранёнными показаниями: он записан в %2, а сохранённые показания — это текст UTF-8 или ANSI.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it holds NUL bytes, so it is not UTF-8 or ANSI text (it may be UTF-16 without a byte-order mark).</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>Невозможно использовать файл «%1» с сохранёнными показаниями: он содержит байты NUL, значит, это не текст UTF-8 или ANSI (возможно, это UTF-16 без метки порядка байтов).</translation>
    </message>
    <message>
        <source>What it holds could not be copied aside (&quot;%1&quot;: %2). The meter starts at zero and leaves the file as it is: nothing is kept this run.</source>
        <extracomment>%1 is the copy it could not make, %2 the system&apos;s reason.</extracomment>
        <translation>Не удалось сделать резервную копию его содержимого («%1»: %2). Счётчик начинает с нуля и оставляет файл как есть: в этот раз ничего не сохраняется.</translation>
    </message>
    <message>
        <source>What it holds could not be copied aside (too many copies beside it already). The meter starts at zero and leaves the file as it is: nothing is kept this run.</source>
        <translation>Не удалось сделать резервную копию его содержимого (рядом уже слишком много копий). Счётчик начинает с нуля и оставляет файл как есть: в этот раз ничего не сохраняется.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it cannot be opened (%3).</source>
        <extracomment>%1 is the lock file, %2 the kept file, %3 the system&apos;s reason.</extracomment>
        <translation>Невозможно использовать файл блокировки «%1», который не даёт второму счётчику занять «%2»: его невозможно открыть (%3).</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it cannot be locked (%3).</source>
        <translation>Невозможно использовать файл блокировки «%1», который не даёт второму счётчику занять «%2»: его невозможно заблокировать (%3).</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it cannot be made (%3).</source>
        <translation>Невозможно использовать файл блокировки «%1», который не даёт второму счётчику занять «%2»: его невозможно создать (%3).</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a symbolic link, not a lock file.</source>
        <extracomment>%1 is the lock file, %2 the kept file.</extracomment>
        <translation>Невозможно использовать файл блокировки «%1», который не даёт второму счётчику занять «%2»: это символическая ссылка, а не файл блокировки.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it was replaced again and again while it was being locked.</source>
        <translation>Невозможно использовать файл блокировки «%1», который не даёт второму счётчику занять «%2»: его раз за разом подменяли во время блокировки.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a folder, not a lock file.</source>
        <translation>Невозможно использовать файл блокировки «%1», который не даёт второму счётчику занять «%2»: это папка, а не файл блокировки.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a character device, not a lock file.</source>
        <translation>Невозможно использовать файл блокировки «%1», который не даёт второму счётчику занять «%2»: это символьное устройство, а не файл блокировки.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a block device, not a lock file.</source>
        <translation>Невозможно использовать файл блокировки «%1», который не даёт второму счётчику занять «%2»: это блочное устройство, а не файл блокировки.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a named pipe (FIFO), not a lock file.</source>
        <translation>Невозможно использовать файл блокировки «%1», который не даёт второму счётчику занять «%2»: это именованный канал (FIFO), а не файл блокировки.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a socket, not a lock file.</source>
        <translation>Невозможно использовать файл блокировки «%1», который не даёт второму счётчику занять «%2»: это сокет, а не файл блокировки.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is not a regular file, so it is not a lock file.</source>
        <translation>Невозможно использовать файл блокировки «%1», который не даёт второму счётчику занять «%2»: это не обычный файл, а значит, и не файл блокировки.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: it is empty, and a lock file of this program never is. It is left as it is.</source>
        <extracomment>%1 is the lock file, %2 the kept file.</extracomment>
        <translation>«%1» — место файла блокировки, который не даёт второму счётчику занять «%2», но там лежит не файл блокировки этой программы: он пуст, а файл блокировки этой программы пустым не бывает. Он оставлен как есть.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: it belongs to another user. It is left as it is.</source>
        <translation>«%1» — место файла блокировки, который не даёт второму счётчику занять «%2», но там лежит не файл блокировки этой программы: он принадлежит другому пользователю. Он оставлен как есть.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: it is not a lock file of this program, and something holds a lock on it. It is left as it is.</source>
        <translation>«%1» — место файла блокировки, который не даёт второму счётчику занять «%2», но там лежит не файл блокировки этой программы: это не файл блокировки этой программы, и что-то удерживает на нём блокировку. Он оставлен как есть.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: it does not begin as the lock files of this program do. It is left as it is.</source>
        <translation>«%1» — место файла блокировки, который не даёт второму счётчику занять «%2», но там лежит не файл блокировки этой программы: он начинается не так, как файлы блокировки этой программы. Он оставлен как есть.</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (another meter keeps it now).</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>Невозможно сохранить показания в «%1» (теперь этот файл занимает другой счётчик).</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (its lock file &quot;%2&quot; cannot be made (%3)).</source>
        <extracomment>%1 is the kept file, %2 its lock file, %3 the system&apos;s reason.</extracomment>
        <translation>Невозможно сохранить показания в «%1» (невозможно создать файл блокировки «%2» (%3)).</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (its folder cannot be made).</source>
        <translation>Невозможно сохранить показания в «%1» (папку файла невозможно создать).</translation>
    </message>
    <message numerus="yes">
        <source>The reading cannot be saved to &quot;%1&quot; (with the reading written in, it would be %2 bytes long, more than the %3 bytes a kept reading may be; make the rest of the file shorter).</source>
        <extracomment>%1 is the kept file, %2 the size it would have; %3 is 1048576.</extracomment>
        <translation>
            <numerusform>Невозможно сохранить показания в «%1» (с записанными показаниями размер файла был бы %2 байт, больше допустимых для сохранённых показаний %3 байт; сократите остальную часть файла).</numerusform>
            <numerusform>Невозможно сохранить показания в «%1» (с записанными показаниями размер файла был бы %2 байта, больше допустимых для сохранённых показаний %3 байт; сократите остальную часть файла).</numerusform>
            <numerusform>Невозможно сохранить показания в «%1» (с записанными показаниями размер файла был бы %2 байт, больше допустимых для сохранённых показаний %3 байт; сократите остальную часть файла).</numerusform>
        </translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (its folder &quot;%2&quot; may not be written in, and a save puts a new file in place of the old one there: %3).</source>
        <extracomment>%1 is the kept file, %2 its folder, %3 the system&apos;s reason.</extracomment>
        <translation>Невозможно сохранить показания в «%1» (в папку «%2» запрещена запись, а при сохранении там на место старого файла ставится новый: %3).</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (the new file is in place, but its folder could not be written out to the disk: %2).</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>Невозможно сохранить показания в «%1» (новый файл на месте, но папку файла не удалось записать на диск: %2).</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (the file is left as it was found).</source>
        <translation>Невозможно сохранить показания в «%1» (файл оставлен таким, каким был найден).</translation>
    </message>
    <message>
        <source>Another %1 (process %2) is already running and keeping its reading in &quot;%3&quot; (its lock file is &quot;%4&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. End the other one first, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 its process ID, %3 the kept file, %4 its lock file.</extracomment>
        <translation>Уже запущен другой %1 (процесс %2), который сохраняет показания в «%3» (его файл блокировки — «%4»).

В одном файле одновременно может сохранять показания только один счётчик, чтобы не потерялось отсчитанное время: этот не запускается. Сначала завершите другой или сохраняйте эти показания в другом файле.</translation>
    </message>
    <message>
        <source>Another %1 is already running and keeping its reading in &quot;%2&quot; (its lock file is &quot;%3&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. End the other one first, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 the kept file, %3 its lock file.</extracomment>
        <translation>Уже запущен другой %1, который сохраняет показания в «%2» (его файл блокировки — «%3»).

В одном файле одновременно может сохранять показания только один счётчик, чтобы не потерялось отсчитанное время: этот не запускается. Сначала завершите другой или сохраняйте эти показания в другом файле.</translation>
    </message>
    <message>
        <source>This meter does not start. Keep the reading in a file of another name.</source>
        <translation>Этот счётчик не запускается. Сохраняйте показания в файле с другим именем.</translation>
    </message>
    <message>
        <source>This meter does not start. Remove what is in its place, or keep the reading in another file.</source>
        <translation>Этот счётчик не запускается. Уберите то, что находится на его месте, или сохраняйте показания в другом файле.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been written by another meter or program since this meter last read or saved it, so this meter does not save over it: what it holds now stays as it is.

This meter keeps its own reading in &quot;%2&quot; from now on. To go on from that reading later, start the meter with --keep-reading=&quot;%3&quot;.</source>
        <extracomment>Told once. %1 is the kept file, %2 the new file beside it, %3 the same for the command line.</extracomment>
        <translation>С тех пор как этот счётчик в последний раз прочитал или сохранил «%1», в файл записал другой счётчик или другая программа, поэтому этот счётчик не записывает поверх него: его нынешнее содержимое остаётся как есть.

Отныне этот счётчик сохраняет свои показания в «%2». Чтобы позже продолжить с этих показаний, запустите счётчик с --keep-reading=&quot;%3&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been written by another meter or program since this meter last read or saved it, so this meter does not save over it: what it holds now stays as it is.

Nor can this meter keep its own reading in a new file beside it, so it saves nothing more this run.</source>
        <extracomment>Told once. %1 is the kept file.</extracomment>
        <translation>С тех пор как этот счётчик в последний раз прочитал или сохранил «%1», в файл записал другой счётчик или другая программа, поэтому этот счётчик не записывает поверх него: его нынешнее содержимое остаётся как есть.

Сохранять свои показания в новом файле рядом этот счётчик тоже не может, поэтому в этот раз больше ничего не сохраняет.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been written by another meter or program since this meter last read or saved it, so this meter does not save over it: what it holds now stays as it is.

Nor can this meter keep its own reading in &quot;%2&quot; (%3), so it saves nothing more this run.</source>
        <extracomment>Told once. %1 is the kept file, %2 the new file beside it, %3 the system&apos;s reason.</extracomment>
        <translation>С тех пор как этот счётчик в последний раз прочитал или сохранил «%1», в файл записал другой счётчик или другая программа, поэтому этот счётчик не записывает поверх него: его нынешнее содержимое остаётся как есть.

Сохранять свои показания в «%2» этот счётчик тоже не может (%3), поэтому в этот раз больше ничего не сохраняет.</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (the file is read-only, or another user&apos;s, so it may not be written over).</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>Невозможно сохранить показания в «%1» (файл доступен только для чтения или принадлежит другому пользователю, поэтому его нельзя перезаписать).</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it ends in &quot;%2&quot;, so it names a folder, not a file.</source>
        <extracomment>%1 is the kept file, %2 how it ends: a backslash or slash, &quot;.&quot; or &quot;..&quot;.</extracomment>
        <translation>Невозможно использовать показания, сохранённые в «%1»: путь оканчивается на «%2», то есть называет папку, а не файл.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: to Windows, the colon in its name begins a data stream, so it names the stream &quot;%3&quot; inside the file &quot;%2&quot;, not a file of its own.</source>
        <extracomment>%1 is the kept file, %2 the name before its colon, %3 the name after it.</extracomment>
        <translation>Невозможно использовать показания, сохранённые в «%1»: для Windows двоеточие в имени начинает поток данных, поэтому имя называет поток «%3» внутри файла «%2», а не отдельный файл.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its path holds the control character %2, which Windows does not allow in the name of a file or folder.</source>
        <extracomment>%1 is the kept file, %2 a control character&apos;s code (U+0009).</extracomment>
        <translation>Невозможно использовать показания, сохранённые в «%1»: путь содержит управляющий символ %2, который Windows не допускает в имени файла или папки.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its path holds &quot;%2&quot;, which Windows does not allow in the name of a file or folder.</source>
        <extracomment>%1 is the kept file, %2 the character (?, *, &lt;, &gt;, |, &quot;, :).</extracomment>
        <translation>Невозможно использовать показания, сохранённые в «%1»: путь содержит символ «%2», который Windows не допускает в имени файла или папки.</translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: its path is %2 bytes long, and the system takes paths of at most %3 bytes: a save first writes the new file under the name with %4 more.</source>
        <extracomment>%1 is the kept file, %2 its path&apos;s length, %3 the longest path the system takes, %4 how much longer the save&apos;s names are.</extracomment>
        <translation>
            <numerusform>Невозможно использовать показания, сохранённые в «%1»: длина его пути — %2 байт, а система допускает пути не длиннее %3 байт: при сохранении новый файл сначала записывается под именем длиннее на %4.</numerusform>
            <numerusform>Невозможно использовать показания, сохранённые в «%1»: длина его пути — %2 байта, а система допускает пути не длиннее %3 байт: при сохранении новый файл сначала записывается под именем длиннее на %4.</numerusform>
            <numerusform>Невозможно использовать показания, сохранённые в «%1»: длина его пути — %2 байт, а система допускает пути не длиннее %3 байт: при сохранении новый файл сначала записывается под именем длиннее на %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: the name of its folder &quot;%2&quot; is %3 bytes long, and the file system takes names of at most %4 bytes.</source>
        <extracomment>%1 is the kept file, %2 the name of a folder on its path, %3 that name&apos;s length, %4 the longest name the file system takes.</extracomment>
        <translation>
            <numerusform>Невозможно использовать показания, сохранённые в «%1»: длина имени его папки «%2» — %3 байт, а файловая система допускает имена не длиннее %4 байт.</numerusform>
            <numerusform>Невозможно использовать показания, сохранённые в «%1»: длина имени его папки «%2» — %3 байта, а файловая система допускает имена не длиннее %4 байт.</numerusform>
            <numerusform>Невозможно использовать показания, сохранённые в «%1»: длина имени его папки «%2» — %3 байт, а файловая система допускает имена не длиннее %4 байт.</numerusform>
        </translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: &quot;%2&quot; is a symbolic link of the user %3 in a folder that every user may write in, so it leads wherever %3 chose, perhaps to a file of yours. Such a link is not followed.</source>
        <extracomment>%1 is the kept file, %2 the symbolic link on its way, %3 the user who owns the link (a login name, or a number).</extracomment>
        <translation>Невозможно использовать показания, сохранённые в «%1»: «%2» — символическая ссылка пользователя %3 в папке, куда может писать любой пользователь, поэтому она ведёт туда, куда захотел %3, возможно, к вашему файлу. По такой ссылке программа не переходит.</translation>
    </message>
    <message>
        <source>Another %1 (process %2), run by the user %3, is already running and keeping its reading in &quot;%4&quot; (its lock file is &quot;%5&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. Ask %3 to end that one, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 its process ID, %3 the user who runs it (a login name, or a number), %4 the kept file, %5 its lock file.</extracomment>
        <translation>Уже запущен другой %1 (процесс %2) пользователя %3, который сохраняет показания в «%4» (его файл блокировки — «%5»).

В одном файле одновременно может сохранять показания только один счётчик, чтобы не потерялось отсчитанное время: этот не запускается. Попросите пользователя %3 завершить тот счётчик или сохраняйте эти показания в другом файле.</translation>
    </message>
    <message>
        <source>Another %1, run by the user %2, is already running and keeping its reading in &quot;%3&quot; (its lock file is &quot;%4&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. Ask %2 to end that one, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 the user who runs it (a login name, or a number), %3 the kept file, %4 its lock file.</extracomment>
        <translation>Уже запущен другой %1 пользователя %2, который сохраняет показания в «%3» (его файл блокировки — «%4»).

В одном файле одновременно может сохранять показания только один счётчик, чтобы не потерялось отсчитанное время: этот не запускается. Попросите пользователя %2 завершить тот счётчик или сохраняйте эти показания в другом файле.</translation>
    </message>
    <message>
        <source>The meter keeping &quot;%1&quot; holds its lock file, but could not also lock the file in &quot;%2&quot;, which is not a folder of this user&apos;s alone: should its lock file be removed while it runs, a second meter could start on the file.</source>
        <extracomment>On the standard error. %1 is the kept file, %2 the folder.</extracomment>
        <translation>Счётчик, сохраняющий «%1», держит свой файл блокировки, но не смог также заблокировать файл в «%2», поскольку эта папка принадлежит не только этому пользователю: если удалить файл блокировки, пока счётчик работает, с этим файлом сможет запуститься второй счётчик.</translation>
    </message>
    <message>
        <source>The meter keeping &quot;%1&quot; holds its lock file, but could not also lock the file in &quot;%2&quot; (%3): should its lock file be removed while it runs, a second meter could start on the file.</source>
        <extracomment>On the standard error. %1 is the kept file, %2 the folder, %3 the system&apos;s reason.</extracomment>
        <translation>Счётчик, сохраняющий «%1», держит свой файл блокировки, но не смог также заблокировать файл в «%2» (%3): если удалить файл блокировки, пока счётчик работает, с этим файлом сможет запуститься второй счётчик.</translation>
    </message>
</context>
<context>
    <name>launch</name>
    <message>
        <source>%1: the meter that keeps its reading in &quot;%2&quot; is already running, and has been brought forward.
</source>
        <extracomment>On the terminal (on Windows, only where started from a console), for a second start on a kept file. %1 is the program&apos;s name, %2 the file.</extracomment>
        <translation>%1: счётчик, который хранит показания в «%2», уже запущен и выведен на передний план.
</translation>
    </message>
</context>
<context>
    <name>main_window::KeptReminder</name>
    <message>
        <source>The reminder interval kept in &quot;%1&quot;, &quot;%2&quot;, is not a number of minutes from %4 to %5. The interval is %3 instead; the kept one is replaced at the next save.</source>
        <extracomment>%1 is the kept file, %2 the interval it holds, %3 the interval used instead, %4 and %5 are 1 and 59 (in the locale&apos;s digits).</extracomment>
        <translation>Интервал напоминания, сохранённый в «%1», «%2», не является числом минут от %4 до %5. Вместо него интервал равен %3; сохранённый будет заменён при следующем сохранении.</translation>
    </message>
</context>
<context>
    <name>main_window::SavePolicy</name>
    <message>
        <source>The meter keeps counting. This is reported only once.</source>
        <extracomment>After a failed save while the meter counts, which the box tells first.</extracomment>
        <translation>Счётчик продолжает считать. Это сообщение показывается только один раз.</translation>
    </message>
    <message>
        <source>If the program ends now, the reading %1 is not kept. Try again, or close without saving?</source>
        <extracomment>After a failed save at Exit, which the box tells first; its buttons are Retry and Close. %1 is the reading, as 000012:34:56.7.</extracomment>
        <translation>Если программа завершится сейчас, показания %1 не сохранятся. Повторить попытку или закрыть без сохранения?</translation>
    </message>
    <message>
        <source>This is reported only once.</source>
        <translation>Это сообщение показывается только один раз.</translation>
    </message>
</context>
</TS>
