<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>name[:options]</source>
        <comment>placeholder</comment>
        <translation>名称[:选项]</translation>
    </message>
    <message>
        <source>The platform plugin to use: xcb, wayland, offscreen, ...</source>
        <translation>要使用的平台插件：xcb、wayland、offscreen 等</translation>
    </message>
    <message>
        <source>path</source>
        <comment>placeholder</comment>
        <translation>路径</translation>
    </message>
    <message>
        <source>Where to look for platform plugins.</source>
        <translation>查找平台插件的位置。</translation>
    </message>
    <message>
        <source>theme</source>
        <comment>placeholder</comment>
        <translation>主题</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>要使用的平台主题。</translation>
    </message>
    <message>
        <source>plugin</source>
        <comment>placeholder</comment>
        <translation>插件</translation>
    </message>
    <message>
        <source>Loads an additional plugin.</source>
        <translation>加载一个附加插件。</translation>
    </message>
    <message>
        <source>geometry</source>
        <comment>placeholder</comment>
        <translation>几何</translation>
    </message>
    <message>
        <source>The main window&apos;s geometry, as WIDTHxHEIGHT+X+Y.</source>
        <translation>主窗口的几何尺寸，格式为 宽x高+X+Y。</translation>
    </message>
    <message>
        <source>icon</source>
        <comment>placeholder</comment>
        <translation>图标</translation>
    </message>
    <message>
        <source>The windows&apos; icon.</source>
        <translation>窗口的图标。</translation>
    </message>
    <message>
        <source>title</source>
        <comment>placeholder</comment>
        <translation>标题</translation>
    </message>
    <message>
        <source>The main window&apos;s title.</source>
        <translation>主窗口的标题。</translation>
    </message>
    <message>
        <source>session</source>
        <comment>placeholder</comment>
        <translation>会话</translation>
    </message>
    <message>
        <source>Restores the given desktop session.</source>
        <translation>恢复指定的桌面会话。</translation>
    </message>
    <message>
        <source>style</source>
        <comment>placeholder</comment>
        <translation>样式</translation>
    </message>
    <message>
        <source>The widget style: Fusion, Windows, ...</source>
        <translation>控件样式：Fusion、Windows 等</translation>
    </message>
    <message>
        <source>file</source>
        <comment>placeholder</comment>
        <translation>文件</translation>
    </message>
    <message>
        <source>A style sheet for every window.</source>
        <translation>用于所有窗口的样式表。</translation>
    </message>
    <message>
        <source>display</source>
        <comment>placeholder</comment>
        <translation>显示</translation>
    </message>
    <message>
        <source>The X display to use (X11).</source>
        <translation>要使用的 X 显示 (X11)。</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry (X11).</source>
        <translation>与 -qwindowgeometry 相同 (X11)。</translation>
    </message>
    <message>
        <source>name</source>
        <comment>placeholder</comment>
        <translation>名称</translation>
    </message>
    <message>
        <source>The application name for the window manager (X11).</source>
        <translation>提供给窗口管理器的应用程序名称 (X11)。</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle (X11).</source>
        <translation>与 -qwindowtitle 相同 (X11)。</translation>
    </message>
    <message>
        <source>visual</source>
        <comment>placeholder</comment>
        <translation>视觉</translation>
    </message>
    <message>
        <source>Forces a TrueColor visual (X11).</source>
        <translation>强制使用 TrueColor 视觉 (X11)。</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>从右到左排列窗口内容。</translation>
    </message>
    <message>
        <source>Prints how many widgets were left at exit.</source>
        <translation>退出时显示剩余的控件数量。</translation>
    </message>
    <message>
        <source>Never grabs the mouse or the keyboard.</source>
        <translation>从不独占鼠标或键盘。</translation>
    </message>
    <message>
        <source>Grabs the mouse and the keyboard even under a debugger.</source>
        <translation>即使在调试器下也独占鼠标和键盘。</translation>
    </message>
    <message>
        <source>Talks to the X server synchronously (X11).</source>
        <translation>与 X 服务器同步通信 (X11)。</translation>
    </message>
    <message>
        <source>A running-time meter with a recurring, always-on-top reminder.</source>
        <translation>一个运行时间计时器，带有始终置顶的定期提醒。</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name --help gives the file after --keep-reading, in capitals as a placeholder.</extracomment>
        <translation>文件</translation>
    </message>
    <message>
        <source>%1 See --help.</source>
        <extracomment>%1 is what is wrong, as Qt words it (&quot;Unknown option &apos;x&apos;.&quot;).</extracomment>
        <translation>%1 请参阅 --help。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;. See --help.</source>
        <translation>意外的参数“%1”。请参阅 --help。</translation>
    </message>
    <message>
        <source>The name of the file after --keep-reading is not valid UTF-8, so it cannot be used exactly as given. Rename the file or choose another.</source>
        <translation>--keep-reading 后面的文件名不是有效的 UTF-8，因此无法按原样使用。请重命名该文件或选择其他文件。</translation>
    </message>
    <message numerus="yes">
        <source>--keep-reading is given %n times; give it once, with the one file to keep the reading in.</source>
        <translation>
            <numerusform>--keep-reading 被指定了 %n 次；请只指定一次，并给出用于保留读数的那一个文件。</numerusform>
        </translation>
    </message>
    <message>
        <source>The file after --keep-reading begins with ~, which stands for your home folder, but no home folder is known (HOME is not set, and the user database names none). Give the file with a full path.</source>
        <translation>--keep-reading 后面的文件以表示主文件夹的 ~ 开头，但无法确定主文件夹（HOME 未设置，用户数据库中也没有记录）。请用完整路径指定文件。</translation>
    </message>
    <message>
        <source>No home folder is known to keep the reading in (HOME is not set, and the user database names none). Give the file: --keep-reading=FILE.</source>
        <extracomment>FILE is the name given the file in --help.</extracomment>
        <translation>无法确定用于保留读数的主文件夹（HOME 未设置，用户数据库中也没有记录）。请指定文件：--keep-reading=文件。</translation>
    </message>
    <message>
        <source>The folder of the file after --keep-reading, &quot;%1&quot;, has a name that is not valid UTF-8, so it cannot be used exactly as given. Give the file with a full path in UTF-8, or start from another folder.</source>
        <extracomment>%1 is the folder.</extracomment>
        <translation>--keep-reading 后面的文件所在文件夹“%1”的名称不是有效的 UTF-8，因此无法按原样使用。请用 UTF-8 的完整路径指定文件，或从其他文件夹启动。</translation>
    </message>
    <message>
        <source>The file after --keep-reading begins with ~%1, which stands for the home folder of the user %1, but no such user is known. Give the file with a full path, or with ./ before a name that begins with ~.</source>
        <extracomment>%1 is the user&apos;s name as given after ~.</extracomment>
        <translation>--keep-reading 后面的文件以 ~%1 开头，表示用户 %1 的主文件夹，但不存在这个用户。请用完整路径指定文件，或在以 ~ 开头的名称前加上 ./。</translation>
    </message>
    <message>
        <source>The folder of the file after --keep-reading, &quot;%1&quot;, does not exist. Check the name, or make the folder first: only the default file&apos;s folder is made.</source>
        <extracomment>%1 is the folder.</extracomment>
        <translation>--keep-reading 后面的文件所在的文件夹“%1”不存在。请检查名称，或先创建该文件夹：只有默认文件的文件夹会自动创建。</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>显示命令行选项的帮助。</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>显示帮助，包括 Qt 特有的选项。</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>显示版本信息。</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the program as it was started, then &quot;[options]&quot;.</extracomment>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>[options]</source>
        <extracomment>Shown after the program in the usage line.</extracomment>
        <translation>[选项]</translation>
    </message>
    <message>
        <source>Keep the reading, the reminder interval and the message between runs: start from what is kept in FILE and save it there at Pause, Reset, Exit, every minute of counting and when a changed box is left. The reading&apos;s tooltip names the file. FILE follows an = (--keep-reading=FILE) or comes as the next argument (--keep-reading FILE) where it does not begin with -. A leading ~/ in FILE stands for your home folder. FILE may be left out or left empty (--keep-reading=); it is then %1.</source>
        <extracomment>FILE is the name given the file above; %1 is the default file. The forms in parentheses are typed as shown, with FILE translated.</extracomment>
        <translation>在多次运行之间保留读数、提醒间隔和消息：从“文件”中保留的内容开始，并在暂停、重置、退出时、计时中的每一分钟以及离开已修改的输入框时保存到其中。读数的工具提示会显示该文件。“文件”可以跟在 = 之后（--keep-reading=文件），也可以作为下一个参数（--keep-reading 文件），后者不能以 - 开头。“文件”开头的 ~/ 表示您的主文件夹。“文件”可以省略或留空（--keep-reading=），此时为 %1。</translation>
    </message>
</context>
<context>
    <name>NoDisplay</name>
    <message>
        <source>There is no display to show the window on: DISPLAY is not set.</source>
        <translation>没有可以显示窗口的显示器：未设置 DISPLAY。</translation>
    </message>
    <message>
        <source>The X display &quot;%1&quot; cannot be reached: no X server answers there, or it does not let this program in.</source>
        <extracomment>%1 is the display, as DISPLAY names it (&quot;:0&quot;).</extracomment>
        <translation>无法连接 X 显示“%1”：那里没有 X 服务器应答，或者它不允许本程序连接。</translation>
    </message>
    <message>
        <source>The Wayland display &quot;%1&quot; cannot be reached: it is gone, or WAYLAND_DISPLAY names another one.</source>
        <extracomment>%1 is the display, as WAYLAND_DISPLAY names it (&quot;wayland-0&quot;).</extracomment>
        <translation>无法连接 Wayland 显示“%1”：它已不存在，或者 WAYLAND_DISPLAY 指向了另一个。</translation>
    </message>
    <message>
        <source>The window system &quot;%1&quot; could not be started.</source>
        <extracomment>%1 is the name of Qt&apos;s platform plugin (&quot;eglfs&quot;).</extracomment>
        <translation>无法启动窗口系统“%1”。</translation>
    </message>
    <message>
        <source>Start the program in a desktop session, or name a display: DISPLAY=:0 for an X server, or QT_QPA_PLATFORM=offscreen for a test without a screen.</source>
        <translation>请在桌面会话中启动本程序，或者指定一个显示：X 服务器用 DISPLAY=:0，无屏幕的测试用 QT_QPA_PLATFORM=offscreen。</translation>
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
        <translation>保存在 %1</translation>
    </message>
    <message>
        <source>Standing still: the interval box holds no number</source>
        <extracomment>The reading&apos;s and the interval box&apos;s tooltip while the meter counts but the interval box is empty or holds no number: the reading stands still.</extracomment>
        <translation>读数停止：间隔框中没有数字</translation>
    </message>
</context>
<context>
    <name>frMessage</name>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the reminder.</extracomment>
        <translation>确定</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>This desktop does not let the Reminder window stay on top of other windows, nor lets the program beep. To have both, start the program in an X11 or XWayland session (for example with QT_QPA_PLATFORM=xcb).</source>
        <translation>此桌面不允许提醒窗口停留在其他窗口之上，也不允许程序发出提示音。要同时获得这两项，请在 X11 或 XWayland 会话中启动程序（例如使用 QT_QPA_PLATFORM=xcb）。</translation>
    </message>
    <message>
        <source>This desktop does not let the Reminder window stay on top of other windows, nor lets the program beep: other windows may cover the Reminder, and it opens without a sound.</source>
        <translation>此桌面不允许提醒窗口停留在其他窗口之上，也不允许程序发出提示音：其他窗口可能会遮住提醒，而且提醒出现时没有声音。</translation>
    </message>
    <message>
        <source>This desktop does not let the Reminder window stay on top of other windows: its window manager does not support it, so other windows may cover the Reminder.</source>
        <translation>此桌面不允许提醒窗口停留在其他窗口之上：其窗口管理器不支持此功能，因此其他窗口可能会遮住提醒。</translation>
    </message>
</context>
<context>
    <name>frmVelto</name>
    <message>
        <source>Start</source>
        <extracomment>The button that starts counting.</extracomment>
        <translation>开始</translation>
    </message>
    <message>
        <source>Reminder Interval (mins)</source>
        <extracomment>Above the box for the reminder&apos;s interval, a whole number of minutes.</extracomment>
        <translation>提醒间隔（分钟）</translation>
    </message>
    <message>
        <source>Reminder Message</source>
        <extracomment>Above the box for the text the reminder shows.</extracomment>
        <translation>提醒消息</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>The button that stops counting.</extracomment>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Remember to Save</source>
        <extracomment>The reminder&apos;s text until the user types another.</extracomment>
        <translation>记得保存</translation>
    </message>
    <message>
        <source>Hours : Minutes : Seconds . Tenths</source>
        <extracomment>The title over the reading 000000:00:00.0.</extracomment>
        <translation>时 : 分 : 秒 . 十分之一秒</translation>
    </message>
    <message>
        <source>Reset </source>
        <extracomment>The button that sets the reading back to zero, after a question. The English label ends in a blank, which a translation needs not.</extracomment>
        <translation>重置</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The button that ends the program.</extracomment>
        <translation>退出</translation>
    </message>
    <message>
        <source>This action will reset the Timer. Do you wish to continue?</source>
        <extracomment>Asked before Reset; the buttons are OK and Cancel. &quot;WARNING&quot; is its title, in capitals.</extracomment>
        <translation>此操作将重置计时器。是否继续？</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Interval must be an integer between %1 and %2 mins.  Please Reenter a value.</source>
        <extracomment>When the interval typed is not a whole number of minutes from %1 to %2 (1 and 59, in the locale&apos;s digits).</extracomment>
        <translation>间隔必须是 %1 到 %2 之间的整数（分钟）。请重新输入。</translation>
    </message>
</context>
<context>
    <name>keeping</name>
    <message>
        <source>The folder of &quot;%1&quot; is on a file system that cannot lock files (%2), as a network folder without its lock service cannot, so this meter could not keep a second one off the file.

This meter does not start. Keep the reading in a folder on this computer&apos;s own disk, or have file locking turned on where the folder is.</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>“%1”所在的文件夹位于无法锁定文件的文件系统上（%2），就像没有锁服务的网络文件夹一样，因此此计时器无法阻止第二个计时器使用该文件。

此计时器不会启动。请把读数保留在本计算机自身磁盘上的文件夹中，或在该文件夹所在之处启用文件锁定。</translation>
    </message>
    <message>
        <source>The meter starts at zero and leaves the file as it is: nothing is kept this run.</source>
        <translation>计时器从零开始，并保持该文件不变：本次运行不保留任何内容。</translation>
    </message>
    <message>
        <source>The meter starts at zero.</source>
        <translation>计时器从零开始。</translation>
    </message>
    <message>
        <source>What it held has been copied to &quot;%1&quot;. The meter starts at zero and saves its reading into &quot;%2&quot; from now on.</source>
        <extracomment>%1 is the copy, %2 the kept file.</extracomment>
        <translation>其内容已复制到“%1”。计时器从零开始，从现在起把读数保存到“%2”。</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (%2).</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>无法将读数保存到“%1”（%2）。</translation>
    </message>
    <message>
        <source>error %1</source>
        <extracomment>A Windows error that has no text of its own; %1 is its code.</extracomment>
        <translation>错误 %1</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its name ends in &quot;%2&quot;, as the lock files of this program do, so it may be another meter&apos;s lock.</source>
        <extracomment>%1 is the kept file, %2 &quot;.lock&quot;.</extracomment>
        <translation>无法使用保留在“%1”中的读数：它的名称以“%2”结尾，和本程序的锁文件一样，因此可能是另一个计时器的锁。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its name holds U+FFFD, the stand-in for bytes that are not UTF-8, so it may not be the file meant.</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>无法使用保留在“%1”中的读数：它的名称包含 U+FFFD（代替非 UTF-8 字节的字符），因此可能不是想要的文件。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, whose name holds U+FFFD, the stand-in for bytes that are not UTF-8, so it may not be the file meant.</source>
        <extracomment>%1 is the kept file, %2 where it leads.</extracomment>
        <translation>无法使用保留在“%1”中的读数：它指向“%2”，其名称包含 U+FFFD（代替非 UTF-8 字节的字符），因此可能不是想要的文件。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: Windows takes &quot;%2&quot; for the device %3, not a file.</source>
        <extracomment>%1 is the kept file, %2 its name, %3 the device Windows takes it for (NUL, COM1, ...).</extracomment>
        <translation>无法使用保留在“%1”中的读数：Windows 把“%2”当作设备 %3，而不是文件。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its network folder &quot;%2&quot; cannot be reached.</source>
        <extracomment>%1 is the kept file, %2 the network folder (\servershare).</extracomment>
        <translation>无法使用保留在“%1”中的读数：无法访问它所在的网络文件夹“%2”。</translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: its name is %2 characters long, and Windows takes names of at most %3: a save first writes the new file under the name with %4 more, and the lock file beside it has %5 more.</source>
        <extracomment>%1 is the kept file, %2 its name&apos;s length, %3 the longest name Windows takes, %4 and %5 how much longer the save&apos;s names are.</extracomment>
        <translation>
            <numerusform>无法使用保留在“%1”中的读数：它的名称有 %2 个字符，而 Windows 只接受最多 %3 个字符的名称：保存时会先以多出 %4 个字符的名称写入新文件，旁边的锁文件名称还会多出 %5 个字符。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: its name is %2 bytes long, and its folder takes names of at most %3 bytes: a save first writes the new file under the name with %4 more, and the lock file beside it has %5 more.</source>
        <translation>
            <numerusform>无法使用保留在“%1”中的读数：它的名称有 %2 字节，而其文件夹只接受最多 %3 字节的名称：保存时会先以多出 %4 字节的名称写入新文件，旁边的锁文件名称还会多出 %5 字节。</numerusform>
        </translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it cannot be read (%2).</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>无法使用保留在“%1”中的读数：无法读取它（%2）。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a folder, not a file.</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>无法使用保留在“%1”中的读数：它是文件夹，不是文件。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a character device, not a file.</source>
        <translation>无法使用保留在“%1”中的读数：它是字符设备，不是文件。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a block device, not a file.</source>
        <translation>无法使用保留在“%1”中的读数：它是块设备，不是文件。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a named pipe (FIFO), not a file.</source>
        <translation>无法使用保留在“%1”中的读数：它是命名管道 (FIFO)，不是文件。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a socket, not a file.</source>
        <translation>无法使用保留在“%1”中的读数：它是套接字，不是文件。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is not a regular file.</source>
        <translation>无法使用保留在“%1”中的读数：它不是普通文件。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a folder, not a file.</source>
        <extracomment>%1 is the kept file, %2 where it leads.</extracomment>
        <translation>无法使用保留在“%1”中的读数：它指向“%2”，那是文件夹，不是文件。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a character device, not a file.</source>
        <translation>无法使用保留在“%1”中的读数：它指向“%2”，那是字符设备，不是文件。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a block device, not a file.</source>
        <translation>无法使用保留在“%1”中的读数：它指向“%2”，那是块设备，不是文件。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a named pipe (FIFO), not a file.</source>
        <translation>无法使用保留在“%1”中的读数：它指向“%2”，那是命名管道 (FIFO)，不是文件。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a socket, not a file.</source>
        <translation>无法使用保留在“%1”中的读数：它指向“%2”，那是套接字，不是文件。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is not a regular file.</source>
        <translation>无法使用保留在“%1”中的读数：它指向“%2”，那不是普通文件。</translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: it is %2 bytes long, and a kept reading is never more than %3 bytes.</source>
        <extracomment>%1 is the kept file, %2 its size, %3 is 1048576.</extracomment>
        <translation>
            <numerusform>无法使用保留在“%1”中的读数：它有 %2 字节，而保留的读数从不超过 %3 字节。</numerusform>
        </translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: the key &quot;%2&quot; is missing from the section [%3].</source>
        <extracomment>%1 is the kept file, %2 a key of the file, %3 its section.</extracomment>
        <translation>无法使用保留在“%1”中的读数：节 [%3] 中缺少键“%2”。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: the key &quot;%2&quot; holds &quot;%3&quot;, which is not a number.</source>
        <extracomment>%1 is the kept file, %2 a key of the file, %3 what it holds.</extracomment>
        <translation>无法使用保留在“%1”中的读数：键“%2”的值为“%3”，不是数字。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: the key &quot;%2&quot; holds &quot;%3&quot;, outside 0 to %4.</source>
        <extracomment>%1 is the kept file, %2 a key of the file, %3 what it holds, %4 the largest number it may hold.</extracomment>
        <translation>无法使用保留在“%1”中的读数：键“%2”的值为“%3”，超出 0 到 %4 的范围。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is more than %2 bytes long.</source>
        <extracomment>%1 is the kept file, %2 is 1048576.</extracomment>
        <translation>无法使用保留在“%1”中的读数：它超过 %2 字节。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is written in %2, and a kept reading is UTF-8 or ANSI text.</source>
        <extracomment>%1 is the kept file, %2 names an encoding (&quot;UTF-16 (little-endian)&quot;, ...).</extracomment>
        <translation>无法使用保留在“%1”中的读数：它是用 %2 编写的，而保留的读数是 UTF-8 或 ANSI 文本。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it holds NUL bytes, so it is not UTF-8 or ANSI text (it may be UTF-16 without a byte-order mark).</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>无法使用保留在“%1”中的读数：它含有 NUL 字节，因此不是 UTF-8 或 ANSI 文本（可能是不带字节顺序标记的 UTF-16）。</translation>
    </message>
    <message>
        <source>What it holds could not be copied aside (&quot;%1&quot;: %2). The meter starts at zero and leaves the file as it is: nothing is kept this run.</source>
        <extracomment>%1 is the copy it could not make, %2 the system&apos;s reason.</extracomment>
        <translation>无法将其内容另存一份副本（“%1”：%2）。计时器从零开始，并保持该文件不变：本次运行不保留任何内容。</translation>
    </message>
    <message>
        <source>What it holds could not be copied aside (too many copies beside it already). The meter starts at zero and leaves the file as it is: nothing is kept this run.</source>
        <translation>无法将其内容另存一份副本（旁边的副本已经太多）。计时器从零开始，并保持该文件不变：本次运行不保留任何内容。</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it cannot be opened (%3).</source>
        <extracomment>%1 is the lock file, %2 the kept file, %3 the system&apos;s reason.</extracomment>
        <translation>无法使用防止第二个计时器使用“%2”的锁文件“%1”：无法打开它（%3）。</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it cannot be locked (%3).</source>
        <translation>无法使用防止第二个计时器使用“%2”的锁文件“%1”：无法锁定它（%3）。</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it cannot be made (%3).</source>
        <translation>无法使用防止第二个计时器使用“%2”的锁文件“%1”：无法创建它（%3）。</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a symbolic link, not a lock file.</source>
        <extracomment>%1 is the lock file, %2 the kept file.</extracomment>
        <translation>无法使用防止第二个计时器使用“%2”的锁文件“%1”：它是符号链接，不是锁文件。</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it was replaced again and again while it was being locked.</source>
        <translation>无法使用防止第二个计时器使用“%2”的锁文件“%1”：在锁定过程中它被反复替换。</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a folder, not a lock file.</source>
        <translation>无法使用防止第二个计时器使用“%2”的锁文件“%1”：它是文件夹，不是锁文件。</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a character device, not a lock file.</source>
        <translation>无法使用防止第二个计时器使用“%2”的锁文件“%1”：它是字符设备，不是锁文件。</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a block device, not a lock file.</source>
        <translation>无法使用防止第二个计时器使用“%2”的锁文件“%1”：它是块设备，不是锁文件。</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a named pipe (FIFO), not a lock file.</source>
        <translation>无法使用防止第二个计时器使用“%2”的锁文件“%1”：它是命名管道 (FIFO)，不是锁文件。</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a socket, not a lock file.</source>
        <translation>无法使用防止第二个计时器使用“%2”的锁文件“%1”：它是套接字，不是锁文件。</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is not a regular file, so it is not a lock file.</source>
        <translation>无法使用防止第二个计时器使用“%2”的锁文件“%1”：它不是普通文件，因此不是锁文件。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: it is empty, and a lock file of this program never is. It is left as it is.</source>
        <extracomment>%1 is the lock file, %2 the kept file.</extracomment>
        <translation>“%1”是防止第二个计时器使用“%2”的锁文件所在的位置，但那里不是本程序的锁文件：它是空的，而本程序的锁文件从不为空。它保持原样。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: it belongs to another user. It is left as it is.</source>
        <translation>“%1”是防止第二个计时器使用“%2”的锁文件所在的位置，但那里不是本程序的锁文件：它属于另一个用户。它保持原样。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: it is not a lock file of this program, and something holds a lock on it. It is left as it is.</source>
        <translation>“%1”是防止第二个计时器使用“%2”的锁文件所在的位置，但那里不是本程序的锁文件：它不是本程序的锁文件，并且有其他程序锁定了它。它保持原样。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: it does not begin as the lock files of this program do. It is left as it is.</source>
        <translation>“%1”是防止第二个计时器使用“%2”的锁文件所在的位置，但那里不是本程序的锁文件：它的开头与本程序的锁文件不同。它保持原样。</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (another meter keeps it now).</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>无法将读数保存到“%1”（现在另一个计时器正在使用它）。</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (its lock file &quot;%2&quot; cannot be made (%3)).</source>
        <extracomment>%1 is the kept file, %2 its lock file, %3 the system&apos;s reason.</extracomment>
        <translation>无法将读数保存到“%1”（无法创建其锁文件“%2”（%3））。</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (its folder cannot be made).</source>
        <translation>无法将读数保存到“%1”（无法创建其文件夹）。</translation>
    </message>
    <message numerus="yes">
        <source>The reading cannot be saved to &quot;%1&quot; (with the reading written in, it would be %2 bytes long, more than the %3 bytes a kept reading may be; make the rest of the file shorter).</source>
        <extracomment>%1 is the kept file, %2 the size it would have; %3 is 1048576.</extracomment>
        <translation>
            <numerusform>无法将读数保存到“%1”（写入读数后它将有 %2 字节，超过保留的读数所允许的 %3 字节；请缩短文件的其余部分）。</numerusform>
        </translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (its folder &quot;%2&quot; may not be written in, and a save puts a new file in place of the old one there: %3).</source>
        <extracomment>%1 is the kept file, %2 its folder, %3 the system&apos;s reason.</extracomment>
        <translation>无法将读数保存到“%1”（不允许写入其文件夹“%2”，而保存时会在那里用新文件替换旧文件：%3）。</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (the new file is in place, but its folder could not be written out to the disk: %2).</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>无法将读数保存到“%1”（新文件已就位，但其文件夹无法写入磁盘：%2）。</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (the file is left as it was found).</source>
        <translation>无法将读数保存到“%1”（文件保持原样）。</translation>
    </message>
    <message>
        <source>Another %1 (process %2) is already running and keeping its reading in &quot;%3&quot; (its lock file is &quot;%4&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. End the other one first, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 its process ID, %3 the kept file, %4 its lock file.</extracomment>
        <translation>另一个 %1（进程 %2）已在运行，并把读数保留在“%3”中（其锁文件为“%4”）。

同一时间只能有一个计时器使用一个文件，以免丢失计时：此计时器不会启动。请先结束另一个，或把此读数保留在其他文件中。</translation>
    </message>
    <message>
        <source>Another %1 is already running and keeping its reading in &quot;%2&quot; (its lock file is &quot;%3&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. End the other one first, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 the kept file, %3 its lock file.</extracomment>
        <translation>另一个 %1 已在运行，并把读数保留在“%2”中（其锁文件为“%3”）。

同一时间只能有一个计时器使用一个文件，以免丢失计时：此计时器不会启动。请先结束另一个，或把此读数保留在其他文件中。</translation>
    </message>
    <message>
        <source>This meter does not start. Keep the reading in a file of another name.</source>
        <translation>此计时器不会启动。请把读数保留在另一个名称的文件中。</translation>
    </message>
    <message>
        <source>This meter does not start. Remove what is in its place, or keep the reading in another file.</source>
        <translation>此计时器不会启动。请移除占据其位置的内容，或把读数保留在其他文件中。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been written by another meter or program since this meter last read or saved it, so this meter does not save over it: what it holds now stays as it is.

This meter keeps its own reading in &quot;%2&quot; from now on. To go on from that reading later, start the meter with --keep-reading=&quot;%3&quot;.</source>
        <extracomment>Told once. %1 is the kept file, %2 the new file beside it, %3 the same for the command line.</extracomment>
        <translation>自此计时器上次读取或保存“%1”以来，另一个计时器或程序写入了该文件，因此此计时器不会覆盖它：其现有内容保持不变。

从现在起，此计时器把自己的读数保留在“%2”中。以后要从该读数继续，请用 --keep-reading=&quot;%3&quot; 启动计时器。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been written by another meter or program since this meter last read or saved it, so this meter does not save over it: what it holds now stays as it is.

Nor can this meter keep its own reading in a new file beside it, so it saves nothing more this run.</source>
        <extracomment>Told once. %1 is the kept file.</extracomment>
        <translation>自此计时器上次读取或保存“%1”以来，另一个计时器或程序写入了该文件，因此此计时器不会覆盖它：其现有内容保持不变。

此计时器也无法把自己的读数保留在旁边的新文件中，因此本次运行不再保存任何内容。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been written by another meter or program since this meter last read or saved it, so this meter does not save over it: what it holds now stays as it is.

Nor can this meter keep its own reading in &quot;%2&quot; (%3), so it saves nothing more this run.</source>
        <extracomment>Told once. %1 is the kept file, %2 the new file beside it, %3 the system&apos;s reason.</extracomment>
        <translation>自此计时器上次读取或保存“%1”以来，另一个计时器或程序写入了该文件，因此此计时器不会覆盖它：其现有内容保持不变。

此计时器也无法把自己的读数保留在“%2”中（%3），因此本次运行不再保存任何内容。</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (the file is read-only, or another user&apos;s, so it may not be written over).</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>无法将读数保存到“%1”（该文件为只读或属于其他用户，因此不能覆盖）。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it ends in &quot;%2&quot;, so it names a folder, not a file.</source>
        <extracomment>%1 is the kept file, %2 how it ends: a backslash or slash, &quot;.&quot; or &quot;..&quot;.</extracomment>
        <translation>无法使用保留在“%1”中的读数：它以“%2”结尾，因此指的是文件夹，而不是文件。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: to Windows, the colon in its name begins a data stream, so it names the stream &quot;%3&quot; inside the file &quot;%2&quot;, not a file of its own.</source>
        <extracomment>%1 is the kept file, %2 the name before its colon, %3 the name after it.</extracomment>
        <translation>无法使用保留在“%1”中的读数：在 Windows 中，名称里的冒号表示数据流的开始，因此它指的是文件“%2”中的流“%3”，而不是一个独立的文件。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its path holds the control character %2, which Windows does not allow in the name of a file or folder.</source>
        <extracomment>%1 is the kept file, %2 a control character&apos;s code (U+0009).</extracomment>
        <translation>无法使用保留在“%1”中的读数：路径中含有控制字符 %2，Windows 不允许在文件或文件夹的名称中使用它。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its path holds &quot;%2&quot;, which Windows does not allow in the name of a file or folder.</source>
        <extracomment>%1 is the kept file, %2 the character (?, *, &lt;, &gt;, |, &quot;, :).</extracomment>
        <translation>无法使用保留在“%1”中的读数：路径中含有“%2”，Windows 不允许在文件或文件夹的名称中使用这个字符。</translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: its path is %2 bytes long, and the system takes paths of at most %3 bytes: a save first writes the new file under the name with %4 more.</source>
        <extracomment>%1 is the kept file, %2 its path&apos;s length, %3 the longest path the system takes, %4 how much longer the save&apos;s names are.</extracomment>
        <translation>
            <numerusform>无法使用保留在“%1”中的读数：它的路径有 %2 字节，而系统只接受最多 %3 字节的路径：保存时会先以多出 %4 字节的名称写入新文件。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: the name of its folder &quot;%2&quot; is %3 bytes long, and the file system takes names of at most %4 bytes.</source>
        <extracomment>%1 is the kept file, %2 the name of a folder on its path, %3 that name&apos;s length, %4 the longest name the file system takes.</extracomment>
        <translation>
            <numerusform>无法使用保留在“%1”中的读数：其文件夹名称“%2”有 %3 字节，而文件系统只接受最多 %4 字节的名称。</numerusform>
        </translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: &quot;%2&quot; is a symbolic link of the user %3 in a folder that every user may write in, so it leads wherever %3 chose, perhaps to a file of yours. Such a link is not followed.</source>
        <extracomment>%1 is the kept file, %2 the symbolic link on its way, %3 the user who owns the link (a login name, or a number).</extracomment>
        <translation>无法使用保留在“%1”中的读数：“%2”是用户 %3 在一个所有用户都可写入的文件夹中创建的符号链接，它可以指向 %3 选择的任何地方，也许是你的某个文件。不会跟随这样的链接。</translation>
    </message>
    <message>
        <source>Another %1 (process %2), run by the user %3, is already running and keeping its reading in &quot;%4&quot; (its lock file is &quot;%5&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. Ask %3 to end that one, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 its process ID, %3 the user who runs it (a login name, or a number), %4 the kept file, %5 its lock file.</extracomment>
        <translation>用户 %3 的另一个 %1（进程 %2）已在运行，并把读数保留在“%4”中（其锁文件为“%5”）。

同一时间只能有一个计时器使用一个文件，以免丢失计时：此计时器不会启动。请让 %3 结束那个计时器，或把此读数保留在其他文件中。</translation>
    </message>
    <message>
        <source>Another %1, run by the user %2, is already running and keeping its reading in &quot;%3&quot; (its lock file is &quot;%4&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. Ask %2 to end that one, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 the user who runs it (a login name, or a number), %3 the kept file, %4 its lock file.</extracomment>
        <translation>用户 %2 的另一个 %1 已在运行，并把读数保留在“%3”中（其锁文件为“%4”）。

同一时间只能有一个计时器使用一个文件，以免丢失计时：此计时器不会启动。请让 %2 结束那个计时器，或把此读数保留在其他文件中。</translation>
    </message>
    <message>
        <source>The meter keeping &quot;%1&quot; holds its lock file, but could not also lock the file in &quot;%2&quot;, which is not a folder of this user&apos;s alone: should its lock file be removed while it runs, a second meter could start on the file.</source>
        <extracomment>On the standard error. %1 is the kept file, %2 the folder.</extracomment>
        <translation>保留“%1”的计时器持有其锁文件，但未能同时在“%2”中锁定该文件，因为该文件夹并非此用户独有：如果在它运行时锁文件被删除，第二个计时器就可能用此文件启动。</translation>
    </message>
    <message>
        <source>The meter keeping &quot;%1&quot; holds its lock file, but could not also lock the file in &quot;%2&quot; (%3): should its lock file be removed while it runs, a second meter could start on the file.</source>
        <extracomment>On the standard error. %1 is the kept file, %2 the folder, %3 the system&apos;s reason.</extracomment>
        <translation>保留“%1”的计时器持有其锁文件，但未能同时在“%2”中锁定该文件（%3）：如果在它运行时锁文件被删除，第二个计时器就可能用此文件启动。</translation>
    </message>
</context>
<context>
    <name>launch</name>
    <message>
        <source>%1: the meter that keeps its reading in &quot;%2&quot; is already running, and has been brought forward.
</source>
        <extracomment>On the terminal (on Windows, only where started from a console), for a second start on a kept file. %1 is the program&apos;s name, %2 the file.</extracomment>
        <translation>%1：将读数保存在“%2”中的计时器已在运行，已将其调到前台。
</translation>
    </message>
</context>
<context>
    <name>main_window::KeptReminder</name>
    <message>
        <source>The reminder interval kept in &quot;%1&quot;, &quot;%2&quot;, is not a number of minutes from %4 to %5. The interval is %3 instead; the kept one is replaced at the next save.</source>
        <extracomment>%1 is the kept file, %2 the interval it holds, %3 the interval used instead, %4 and %5 are 1 and 59 (in the locale&apos;s digits).</extracomment>
        <translation>保存在“%1”中的提醒间隔“%2”不是 %4 到 %5 之间的分钟数。间隔改为 %3；保存的值将在下次保存时被替换。</translation>
    </message>
</context>
<context>
    <name>main_window::SavePolicy</name>
    <message>
        <source>The meter keeps counting. This is reported only once.</source>
        <extracomment>After a failed save while the meter counts, which the box tells first.</extracomment>
        <translation>计时器将继续计时。此消息只显示一次。</translation>
    </message>
    <message>
        <source>If the program ends now, the reading %1 is not kept. Try again, or close without saving?</source>
        <extracomment>After a failed save at Exit, which the box tells first; its buttons are Retry and Close. %1 is the reading, as 000012:34:56.7.</extracomment>
        <translation>如果现在结束程序，读数 %1 将不会保留。要重试，还是不保存就关闭？</translation>
    </message>
    <message>
        <source>This is reported only once.</source>
        <translation>此消息只显示一次。</translation>
    </message>
</context>
</TS>
