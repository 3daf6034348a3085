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
        <source>Keep the reading, the reminder interval and the message between runs: start from what is kept in FILE and save it there at Pause, Reset, Exit, every minute of counting and when a changed box is left. The reading&apos;s tooltip names the file. A leading ~/ in FILE stands for your home folder. FILE may be left out; it is then %1.</source>
        <extracomment>FILE is the name given the file above; %1 is the default file.</extracomment>
        <translation>Сохранять показания, интервал напоминания и сообщение между запусками: начинать с того, что сохранено в ФАЙЛЕ, и записывать это туда при паузе, сбросе, выходе, каждую минуту счёта и при уходе из изменённого поля. Всплывающая подсказка показаний называет файл. ~/ в начале ФАЙЛА обозначает вашу домашнюю папку. ФАЙЛ можно не указывать; тогда это %1.</translation>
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
        <translation>Стоит на месте: в поле интервала нет числа</translation>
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
    <message numerus="yes">
        <source>it is %1 bytes long, and a kept reading is never more than %2 bytes.</source>
        <extracomment>Completes &quot;The reading kept in ... cannot be used: &quot;. %1 is the file&apos;s size; %2 is 1048576.</extracomment>
        <translation>
            <numerusform>его размер — %1 байт, а сохранённые показания никогда не бывают больше %2 байт.</numerusform>
            <numerusform>его размер — %1 байта, а сохранённые показания никогда не бывают больше %2 байт.</numerusform>
            <numerusform>его размер — %1 байт, а сохранённые показания никогда не бывают больше %2 байт.</numerusform>
        </translation>
    </message>
    <message>
        <source>it is %1, not a file.</source>
        <extracomment>Completes &quot;The reading kept in ... cannot be used: &quot;. %1 is what it is instead (&quot;a folder&quot;, &quot;a socket&quot;, ...).</extracomment>
        <translation>это %1, а не файл.</translation>
    </message>
    <message>
        <source>it leads to &quot;%1&quot;, which is %2, not a file.</source>
        <extracomment>%1 is where a link leads, %2 what that is (&quot;a folder&quot;, ...).</extracomment>
        <translation>он ведёт к «%1», а это %2, а не файл.</translation>
    </message>
    <message>
        <source>a folder</source>
        <extracomment>What a name leads to instead of a file, completing &quot;it is %1, not a file.&quot;</extracomment>
        <translation>папка</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>символьное устройство</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>блочное устройство</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>именованный канал (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>it cannot be read (%1).</source>
        <extracomment>Completes &quot;The reading kept in ... cannot be used: &quot;. %1 is the system&apos;s reason.</extracomment>
        <translation>его невозможно прочитать (%1).</translation>
    </message>
    <message numerus="yes">
        <source>its name is %1 bytes long, and its folder takes names of at most %2 bytes: a save first writes the new file under the name with %3 more, and the lock file beside it has %4 more.</source>
        <extracomment>%1 is the name&apos;s length, %2 the longest name the folder takes, %3 and %4 how much longer the save&apos;s names are.</extracomment>
        <translation>
            <numerusform>длина его имени — %1 байт, а папка допускает имена не длиннее %2 байт: при сохранении новый файл сначала записывается под именем длиннее на %3, а у файла блокировки рядом — на %4 больше.</numerusform>
            <numerusform>длина его имени — %1 байта, а папка допускает имена не длиннее %2 байт: при сохранении новый файл сначала записывается под именем длиннее на %3, а у файла блокировки рядом — на %4 больше.</numerusform>
            <numerusform>длина его имени — %1 байт, а папка допускает имена не длиннее %2 байт: при сохранении новый файл сначала записывается под именем длиннее на %3, а у файла блокировки рядом — на %4 больше.</numerusform>
        </translation>
    </message>
    <message>
        <source>it cannot be locked (%1).</source>
        <translation>его невозможно заблокировать (%1).</translation>
    </message>
    <message>
        <source>it cannot be made (%1).</source>
        <extracomment>Of the lock file; completes &quot;The lock file ... cannot be used: &quot;. %1 is the system&apos;s reason.</extracomment>
        <translation>его невозможно создать (%1).</translation>
    </message>
    <message>
        <source>it cannot be opened (%1).</source>
        <translation>его невозможно открыть (%1).</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a lock file.</source>
        <translation>это символическая ссылка, а не файл блокировки.</translation>
    </message>
    <message>
        <source>it is %1, not a lock file.</source>
        <translation>это %1, а не файл блокировки.</translation>
    </message>
    <message>
        <source>it belongs to another user.</source>
        <translation>он принадлежит другому пользователю.</translation>
    </message>
    <message>
        <source>it is not a lock file of this program, and something holds a lock on it.</source>
        <translation>это не файл блокировки этой программы, и что-то удерживает на нём блокировку.</translation>
    </message>
    <message>
        <source>it is empty, and a lock file of this program never is.</source>
        <translation>он пуст, а файл блокировки этой программы пустым не бывает.</translation>
    </message>
    <message>
        <source>it does not begin as the lock files of this program do.</source>
        <translation>он начинается не так, как файлы блокировки этой программы.</translation>
    </message>
    <message>
        <source>it was replaced again and again while it was being locked.</source>
        <translation>его раз за разом подменяли во время блокировки.</translation>
    </message>
    <message>
        <source>Windows takes &quot;%1&quot; for the device %2, not a file.</source>
        <extracomment>%1 is a file name, %2 the device Windows takes it for (NUL, COM1, ...).</extracomment>
        <translation>Windows принимает «%1» за устройство %2, а не за файл.</translation>
    </message>
    <message>
        <source>its network folder &quot;%1&quot; cannot be reached.</source>
        <translation>его сетевая папка «%1» недоступна.</translation>
    </message>
    <message numerus="yes">
        <source>its name is %1 characters long, and Windows takes names of at most %2: a save first writes the new file under the name with %3 more, and the lock file beside it has %4 more.</source>
        <extracomment>%1 is the name&apos;s length, %2 the longest name Windows takes, %3 and %4 how much longer the save&apos;s names are.</extracomment>
        <translation>
            <numerusform>длина его имени — %1 символ, а Windows допускает имена не длиннее %2 символов: при сохранении новый файл сначала записывается под именем длиннее на %3, а у файла блокировки рядом — на %4 больше.</numerusform>
            <numerusform>длина его имени — %1 символа, а Windows допускает имена не длиннее %2 символов: при сохранении новый файл сначала записывается под именем длиннее на %3, а у файла блокировки рядом — на %4 больше.</numerusform>
            <numerusform>длина его имени — %1 символов, а Windows допускает имена не длиннее %2 символов: при сохранении новый файл сначала записывается под именем длиннее на %3, а у файла блокировки рядом — на %4 больше.</numerusform>
        </translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; is missing from the section [%2].</source>
        <extracomment>Completes &quot;The reading kept in ... cannot be used: &quot;. %1 is a key of the file, %2 its section.</extracomment>
        <translation>в разделе [%2] нет ключа «%1».</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; holds &quot;%2&quot;, which is not a number.</source>
        <translation>ключ «%1» содержит «%2», а это не число.</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; holds &quot;%2&quot;, outside 0 to %3.</source>
        <translation>ключ «%1» содержит «%2», вне диапазона от 0 до %3.</translation>
    </message>
    <message>
        <source>it is more than %1 bytes long.</source>
        <translation>его размер больше %1 байт.</translation>
    </message>
    <message>
        <source>it is written in %1, and a kept reading is UTF-8 or ANSI text.</source>
        <extracomment>%1 names an encoding (&quot;UTF-16&quot;, ...).</extracomment>
        <translation>он записан в %1, а сохранённые показания — это текст UTF-8 или ANSI.</translation>
    </message>
    <message>
        <source>it holds NUL bytes, so it is not UTF-8 or ANSI text (it may be UTF-16 without a byte-order mark).</source>
        <translation>он содержит байты NUL, значит, это не текст UTF-8 или ANSI (возможно, это UTF-16 без метки порядка байтов).</translation>
    </message>
    <message>
        <source>its name ends in &quot;%1&quot;, as the lock files of this program do, so it may be another meter&apos;s lock.</source>
        <translation>его имя оканчивается на «%1», как у файлов блокировки этой программы, так что это может быть блокировка другого счётчика.</translation>
    </message>
    <message>
        <source>its name holds U+FFFD, the stand-in for bytes that are not UTF-8, so it may not be the file meant.</source>
        <translation>его имя содержит U+FFFD — символ, заменяющий байты, которые не являются UTF-8, так что это может быть не тот файл.</translation>
    </message>
    <message>
        <source>it leads to &quot;%1&quot;, whose name holds U+FFFD, the stand-in for bytes that are not UTF-8, so it may not be the file meant.</source>
        <translation>он ведёт к «%1», имя которого содержит U+FFFD — символ, заменяющий байты, которые не являются UTF-8, так что это может быть не тот файл.</translation>
    </message>
    <message>
        <source>Another %1%2 is already running and keeping its reading in &quot;%3&quot; (its lock file is &quot;%4&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. End the other one first, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 &quot; (process 1234)&quot; or nothing, %3 the kept file, %4 its lock file.</extracomment>
        <translation>Уже запущен другой %1%2, который сохраняет показания в «%3» (его файл блокировки — «%4»).

В одном файле одновременно может сохранять показания только один счётчик, чтобы не потерялось отсчитанное время: этот не запускается. Сначала завершите другой или сохраняйте эти показания в другом файле.</translation>
    </message>
    <message>
        <source> (process %1)</source>
        <extracomment>%1 is a process ID.</extracomment>
        <translation> (процесс %1)</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; %2</source>
        <extracomment>Completes &quot;The reading cannot be saved to ... (%2).&quot; %1 is the lock file, %2 why none can be made, as &quot;it cannot be made (reason)&quot;.</extracomment>
        <translation>его файл блокировки «%1»: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: %3 It is left as it is.

This meter does not start. Keep the reading in a file of another name.</source>
        <extracomment>%1 is the lock file, %2 the kept file, %3 why it is not one of this program&apos;s (a sentence).</extracomment>
        <translation>«%1» — место файла блокировки, который не даёт второму счётчику занять «%2», но там лежит не файл блокировки этой программы: %3 Он оставлен как есть.

Этот счётчик не запускается. Сохраняйте показания в файле с другим именем.</translation>
    </message>
    <message>
        <source>The folder of &quot;%1&quot; is on a file system that cannot lock files (%2), as a network folder without its lock service cannot, so this meter could not keep a second one off the file.

This meter does not start. Keep the reading in a folder on this computer&apos;s own disk, or have file locking turned on where the folder is.</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>Папка «%1» находится в файловой системе, которая не умеет блокировать файлы (%2), как сетевая папка без службы блокировок, поэтому этот счётчик не смог бы не допустить к файлу второй.

Этот счётчик не запускается. Сохраняйте показания в папке на собственном диске этого компьютера или включите блокировку файлов там, где находится папка.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: %3

This meter does not start. Remove what is in its place, or keep the reading in another file.</source>
        <extracomment>%1 is the lock file, %2 the kept file, %3 why (starting in lower case).</extracomment>
        <translation>Невозможно использовать файл блокировки «%1», который не даёт второму счётчику занять «%2»: %3

Этот счётчик не запускается. Уберите то, что находится на его месте, или сохраняйте показания в другом файле.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: %2

%3</source>
        <extracomment>%1 is the kept file, %2 what is wrong with it (starting in lower case), %3 what happens now.</extracomment>
        <translation>Невозможно использовать показания, сохранённые в «%1»: %2

%3</translation>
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
        <source>What it holds could not be copied aside (%1). %2</source>
        <translation>Не удалось отложить копию его содержимого (%1). %2</translation>
    </message>
    <message>
        <source>What it held has been copied to &quot;%1&quot;. The meter starts at zero and saves its reading into &quot;%2&quot; from now on.</source>
        <translation>Его содержимое скопировано в «%1». Счётчик начинает с нуля и отныне сохраняет показания в «%2».</translation>
    </message>
    <message>
        <source>too many copies beside it already</source>
        <extracomment>Completes &quot;What it holds could not be copied aside (%1).&quot;</extracomment>
        <translation>рядом уже слишком много копий</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (%2).</source>
        <extracomment>%1 is the kept file, %2 why (starting in lower case).</extracomment>
        <translation>Невозможно сохранить показания в «%1» (%2).</translation>
    </message>
    <message>
        <source>the file is left as it was found</source>
        <translation>файл оставлен таким, каким был найден</translation>
    </message>
    <message>
        <source>another meter keeps it now</source>
        <translation>теперь его занимает другой счётчик</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>его папку невозможно создать</translation>
    </message>
    <message>
        <source>what it holds cannot be used and could not be copied aside: %1</source>
        <translation>его содержимое непригодно, и отложить копию не удалось: %1</translation>
    </message>
    <message numerus="yes">
        <source>with the reading written in, it would be %1 bytes long, more than the %2 bytes a kept reading may be; make the rest of the file shorter</source>
        <extracomment>%1 is the size the file would have; %2 is 1048576.</extracomment>
        <translation>
            <numerusform>с записанными показаниями его размер был бы %1 байт, больше допустимых для сохранённых показаний %2 байт; сократите остальную часть файла</numerusform>
            <numerusform>с записанными показаниями его размер был бы %1 байта, больше допустимых для сохранённых показаний %2 байт; сократите остальную часть файла</numerusform>
            <numerusform>с записанными показаниями его размер был бы %1 байт, больше допустимых для сохранённых показаний %2 байт; сократите остальную часть файла</numerusform>
        </translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; may not be written in, and a save puts a new file in place of the old one there: %2</source>
        <translation>в его папку «%1» запрещена запись, а при сохранении там на место старого файла ставится новый: %2</translation>
    </message>
    <message>
        <source>the new file is in place, but its folder could not be written out to the disk: %1</source>
        <translation>новый файл на месте, но его папку не удалось записать на диск: %1</translation>
    </message>
    <message>
        <source>error %1</source>
        <extracomment>A Windows error that has no text of its own; %1 is its code.</extracomment>
        <translation>ошибка %1</translation>
    </message>
</context>
<context>
    <name>launch</name>
    <message>
        <source>%1: the meter that keeps its reading in &quot;%2&quot; is already running, and has been brought forward.
</source>
        <extracomment>On the terminal, for a second start on a kept file. %1 is the program&apos;s name, %2 the file.</extracomment>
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
        <extracomment>After a failed save, which the box tells first.</extracomment>
        <translation>Счётчик продолжает считать. Это сообщение показывается только один раз.</translation>
    </message>
    <message>
        <source>If the program ends now, the reading %1 is not kept. Try again, or close without saving?</source>
        <extracomment>After a failed save at Exit, which the box tells first; its buttons are Retry and Close. %1 is the reading, as 000012:34:56.7.</extracomment>
        <translation>Если программа завершится сейчас, показания %1 не сохранятся. Повторить попытку или закрыть без сохранения?</translation>
    </message>
</context>
</TS>
