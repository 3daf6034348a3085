<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>name[:options]</source>
        <comment>placeholder</comment>
        <translation>الاسم[:الخيارات]</translation>
    </message>
    <message>
        <source>The platform plugin to use: xcb, wayland, offscreen, ...</source>
        <translation>ملحق المنصة المراد استخدامه: xcb أو wayland أو offscreen أو غيرها</translation>
    </message>
    <message>
        <source>path</source>
        <comment>placeholder</comment>
        <translation>المسار</translation>
    </message>
    <message>
        <source>Where to look for platform plugins.</source>
        <translation>أين يُبحث عن ملحقات المنصة.</translation>
    </message>
    <message>
        <source>theme</source>
        <comment>placeholder</comment>
        <translation>السمة</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>سمة المنصة المراد استخدامها.</translation>
    </message>
    <message>
        <source>plugin</source>
        <comment>placeholder</comment>
        <translation>الملحق</translation>
    </message>
    <message>
        <source>Loads an additional plugin.</source>
        <translation>يحمّل ملحقًا إضافيًا.</translation>
    </message>
    <message>
        <source>geometry</source>
        <comment>placeholder</comment>
        <translation>الأبعاد</translation>
    </message>
    <message>
        <source>The main window&apos;s geometry, as WIDTHxHEIGHT+X+Y.</source>
        <translation>أبعاد النافذة الرئيسية وموضعها، بالشكل WIDTHxHEIGHT+X+Y.</translation>
    </message>
    <message>
        <source>icon</source>
        <comment>placeholder</comment>
        <translation>الأيقونة</translation>
    </message>
    <message>
        <source>The windows&apos; icon.</source>
        <translation>أيقونة النوافذ.</translation>
    </message>
    <message>
        <source>title</source>
        <comment>placeholder</comment>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>The main window&apos;s title.</source>
        <translation>عنوان النافذة الرئيسية.</translation>
    </message>
    <message>
        <source>session</source>
        <comment>placeholder</comment>
        <translation>الجلسة</translation>
    </message>
    <message>
        <source>Restores the given desktop session.</source>
        <translation>يستعيد جلسة سطح المكتب المحددة.</translation>
    </message>
    <message>
        <source>style</source>
        <comment>placeholder</comment>
        <translation>النمط</translation>
    </message>
    <message>
        <source>The widget style: Fusion, Windows, ...</source>
        <translation>نمط عناصر الواجهة: Fusion أو Windows أو غيرهما</translation>
    </message>
    <message>
        <source>file</source>
        <comment>placeholder</comment>
        <translation>الملف</translation>
    </message>
    <message>
        <source>A style sheet for every window.</source>
        <translation>ورقة أنماط لكل النوافذ.</translation>
    </message>
    <message>
        <source>display</source>
        <comment>placeholder</comment>
        <translation>الشاشة</translation>
    </message>
    <message>
        <source>The X display to use (X11).</source>
        <translation>شاشة X المراد استخدامها (X11).</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry (X11).</source>
        <translation>مثل ‎-qwindowgeometry‏ (X11).</translation>
    </message>
    <message>
        <source>name</source>
        <comment>placeholder</comment>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>The application name for the window manager (X11).</source>
        <translation>اسم التطبيق لمدير النوافذ (X11).</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle (X11).</source>
        <translation>مثل ‎-qwindowtitle‏ (X11).</translation>
    </message>
    <message>
        <source>visual</source>
        <comment>placeholder</comment>
        <translation>المرئي</translation>
    </message>
    <message>
        <source>Forces a TrueColor visual (X11).</source>
        <translation>يفرض مرئيًا من نوع TrueColor ‏(X11).</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>يرتّب محتوى النوافذ من اليمين إلى اليسار.</translation>
    </message>
    <message>
        <source>Prints how many widgets were left at exit.</source>
        <translation>يعرض عند الخروج عدد عناصر الواجهة المتبقية.</translation>
    </message>
    <message>
        <source>Never grabs the mouse or the keyboard.</source>
        <translation>لا يستحوذ أبدًا على الفأرة أو لوحة المفاتيح.</translation>
    </message>
    <message>
        <source>Grabs the mouse and the keyboard even under a debugger.</source>
        <translation>يستحوذ على الفأرة ولوحة المفاتيح حتى تحت مصحح الأخطاء.</translation>
    </message>
    <message>
        <source>Talks to the X server synchronously (X11).</source>
        <translation>يتخاطب مع خادم X بشكل متزامن (X11).</translation>
    </message>
    <message>
        <source>A running-time meter with a recurring, always-on-top reminder.</source>
        <translation>عدّاد لزمن التشغيل مع تذكير متكرر يبقى فوق كل النوافذ.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name --help gives the file after --keep-reading, in capitals as a placeholder.</extracomment>
        <translation>ملف</translation>
    </message>
    <message>
        <source>%1 See --help.</source>
        <extracomment>%1 is what is wrong, as Qt words it (&quot;Unknown option &apos;x&apos;.&quot;).</extracomment>
        <translation>%1 راجع ‎--help.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;. See --help.</source>
        <translation>وسيط غير متوقع «%1». راجع ‎--help.</translation>
    </message>
    <message>
        <source>The name of the file after --keep-reading is not valid UTF-8, so it cannot be used exactly as given. Rename the file or choose another.</source>
        <translation>اسم الملف بعد ‎--keep-reading ليس ترميز UTF-8 صالحًا، لذا لا يمكن استخدامه كما أُعطي تمامًا. غيّر اسم الملف أو اختر ملفًا آخر.</translation>
    </message>
    <message numerus="yes">
        <source>--keep-reading is given %n times; give it once, with the one file to keep the reading in.</source>
        <translation>
            <numerusform>أُعطي ‎--keep-reading %n مرة؛ أعطه مرة واحدة فقط، مع الملف الوحيد الذي تُحفظ فيه القراءة.</numerusform>
            <numerusform>أُعطي ‎--keep-reading مرة واحدة؛ أعطه مرة واحدة فقط، مع الملف الوحيد الذي تُحفظ فيه القراءة.</numerusform>
            <numerusform>أُعطي ‎--keep-reading مرتين؛ أعطه مرة واحدة فقط، مع الملف الوحيد الذي تُحفظ فيه القراءة.</numerusform>
            <numerusform>أُعطي ‎--keep-reading %n مرات؛ أعطه مرة واحدة فقط، مع الملف الوحيد الذي تُحفظ فيه القراءة.</numerusform>
            <numerusform>أُعطي ‎--keep-reading %n مرة؛ أعطه مرة واحدة فقط، مع الملف الوحيد الذي تُحفظ فيه القراءة.</numerusform>
            <numerusform>أُعطي ‎--keep-reading %n مرة؛ أعطه مرة واحدة فقط، مع الملف الوحيد الذي تُحفظ فيه القراءة.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file after --keep-reading begins with ~, which stands for your home folder, but no home folder is known (HOME is not set, and the user database names none). Give the file with a full path.</source>
        <translation>يبدأ الملف بعد ‎--keep-reading بالرمز ~ الذي يشير إلى مجلد المنزل، لكن لا يُعرف مجلد منزل (المتغير HOME غير مضبوط، وقاعدة بيانات المستخدمين لا تذكر أيًا منها). أعطِ الملف بمسار كامل.</translation>
    </message>
    <message>
        <source>No home folder is known to keep the reading in (HOME is not set, and the user database names none). Give the file: --keep-reading=FILE.</source>
        <extracomment>FILE is the name given the file in --help.</extracomment>
        <translation>لا يُعرف مجلد منزل تُحفظ فيه القراءة (المتغير HOME غير مضبوط، وقاعدة بيانات المستخدمين لا تذكر أيًا منها). أعطِ الملف: ‎--keep-reading=ملف</translation>
    </message>
    <message>
        <source>The folder of the file after --keep-reading, &quot;%1&quot;, has a name that is not valid UTF-8, so it cannot be used exactly as given. Give the file with a full path in UTF-8, or start from another folder.</source>
        <extracomment>%1 is the folder.</extracomment>
        <translation>مجلد الملف بعد ‎--keep-reading، «%1»، له اسم ليس ترميز UTF-8 صالحًا، لذا لا يمكن استخدامه كما أُعطي تمامًا. أعطِ الملف بمسار كامل بترميز UTF-8، أو شغّل البرنامج من مجلد آخر.</translation>
    </message>
    <message>
        <source>The file after --keep-reading begins with ~%1, which stands for the home folder of the user %1, but no such user is known. Give the file with a full path, or with ./ before a name that begins with ~.</source>
        <extracomment>%1 is the user&apos;s name as given after ~.</extracomment>
        <translation>يبدأ الملف بعد ‎--keep-reading بـ ~%1 الذي يشير إلى مجلد منزل المستخدم %1، لكن لا يُعرف مستخدم بهذا الاسم. أعطِ الملف بمسار كامل، أو ضع ./ قبل اسم يبدأ بـ ~.</translation>
    </message>
    <message>
        <source>The folder of the file after --keep-reading, &quot;%1&quot;, does not exist. Check the name, or make the folder first: only the default file&apos;s folder is made.</source>
        <extracomment>%1 is the folder.</extracomment>
        <translation>المجلد الذي يقع فيه الملف بعد ‎--keep-reading، «%1»، غير موجود. تحقّق من الاسم، أو أنشئ المجلد أولًا: لا يُنشأ إلا مجلد الملف الافتراضي.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>الخيارات:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>يعرض المساعدة حول خيارات سطر الأوامر.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>يعرض المساعدة مع خيارات Qt الخاصة.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>يعرض معلومات الإصدار.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the program as it was started, then &quot;[options]&quot;.</extracomment>
        <translation>الاستخدام: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <extracomment>Shown after the program in the usage line.</extracomment>
        <translation>[خيارات]</translation>
    </message>
    <message>
        <source>Keep the reading, the reminder interval and the message between runs: start from what is kept in FILE and save it there at Pause, Reset, Exit, every minute of counting and when a changed box is left. The reading&apos;s tooltip names the file. FILE follows an = (--keep-reading=FILE) or comes as the next argument (--keep-reading FILE) where it does not begin with -. A leading ~/ in FILE stands for your home folder. FILE may be left out or left empty (--keep-reading=); it is then %1.</source>
        <extracomment>FILE is the name given the file above; %1 is the default file. The forms in parentheses are typed as shown, with FILE translated.</extracomment>
        <translation>الاحتفاظ بالقراءة وفاصل التذكير والرسالة بين مرات التشغيل: البدء مما هو محفوظ في «ملف» وحفظه فيه عند الإيقاف المؤقت والتصفير والخروج وكل دقيقة من العدّ وعند مغادرة خانة تغيّرت. يذكر تلميح القراءة اسم الملف. يأتي «ملف» بعد = (‎--keep-reading=ملف) أو وسيطًا تاليًا (‎--keep-reading ملف) ما لم يبدأ بـ -. يشير ~/ في بداية «ملف» إلى مجلد المنزل. يمكن إغفال «ملف» أو تركه فارغًا (‎--keep-reading=)، وعندها يكون %1.</translation>
    </message>
</context>
<context>
    <name>NoDisplay</name>
    <message>
        <source>There is no display to show the window on: DISPLAY is not set.</source>
        <translation>لا توجد شاشة لعرض النافذة عليها: المتغير ‎DISPLAY غير مضبوط.</translation>
    </message>
    <message>
        <source>The X display &quot;%1&quot; cannot be reached: no X server answers there, or it does not let this program in.</source>
        <extracomment>%1 is the display, as DISPLAY names it (&quot;:0&quot;).</extracomment>
        <translation>تعذّر الوصول إلى شاشة X ‏«%1»: لا يجيب هناك أي خادم X، أو أنه لا يسمح لهذا البرنامج بالدخول.</translation>
    </message>
    <message>
        <source>The Wayland display &quot;%1&quot; cannot be reached: it is gone, or WAYLAND_DISPLAY names another one.</source>
        <extracomment>%1 is the display, as WAYLAND_DISPLAY names it (&quot;wayland-0&quot;).</extracomment>
        <translation>تعذّر الوصول إلى شاشة Wayland ‏«%1»: لم تعد موجودة، أو أن ‎WAYLAND_DISPLAY يشير إلى شاشة أخرى.</translation>
    </message>
    <message>
        <source>The window system &quot;%1&quot; could not be started.</source>
        <extracomment>%1 is the name of Qt&apos;s platform plugin (&quot;eglfs&quot;).</extracomment>
        <translation>تعذّر تشغيل نظام النوافذ «%1».</translation>
    </message>
    <message>
        <source>Start the program in a desktop session, or name a display: DISPLAY=:0 for an X server, or QT_QPA_PLATFORM=offscreen for a test without a screen.</source>
        <translation>شغّل البرنامج ضمن جلسة سطح مكتب، أو حدّد شاشة: ‎DISPLAY=:0 لخادم X، أو ‎QT_QPA_PLATFORM=offscreen لاختبار بلا شاشة.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;LTR&quot;, or &quot;RTL&quot; for a language written from right to left.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>ReadingNotes</name>
    <message>
        <source>Kept in %1</source>
        <extracomment>The reading&apos;s tooltip, with --keep-reading. %1 is the kept file.</extracomment>
        <translation>محفوظة في %1</translation>
    </message>
    <message>
        <source>Standing still: the interval box holds no number</source>
        <extracomment>The reading&apos;s and the interval box&apos;s tooltip while the meter counts but the interval box is empty or holds no number: the reading stands still.</extracomment>
        <translation>متوقف: خانة الفاصل لا تحتوي على رقم</translation>
    </message>
</context>
<context>
    <name>frMessage</name>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the reminder.</extracomment>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>تذكير</translation>
    </message>
    <message>
        <source>This desktop does not let the Reminder window stay on top of other windows, nor lets the program beep. To have both, start the program in an X11 or XWayland session (for example with QT_QPA_PLATFORM=xcb).</source>
        <translation>لا يسمح سطح المكتب هذا لنافذة التذكير بالبقاء فوق النوافذ الأخرى، ولا للبرنامج بإصدار صفير. للحصول على الأمرين معًا، شغّل البرنامج في جلسة X11 أو XWayland (مثلًا مع QT_QPA_PLATFORM=xcb).</translation>
    </message>
    <message>
        <source>This desktop does not let the Reminder window stay on top of other windows, nor lets the program beep: other windows may cover the Reminder, and it opens without a sound.</source>
        <translation>لا يسمح سطح المكتب هذا لنافذة التذكير بالبقاء فوق النوافذ الأخرى، ولا للبرنامج بإصدار صفير: قد تغطي نوافذ أخرى التذكير، وسيظهر دون صوت.</translation>
    </message>
    <message>
        <source>This desktop does not let the Reminder window stay on top of other windows: its window manager does not support it, so other windows may cover the Reminder.</source>
        <translation>لا يسمح سطح المكتب هذا لنافذة التذكير بالبقاء فوق النوافذ الأخرى: مدير النوافذ فيه لا يدعم ذلك، لذا قد تغطي نوافذ أخرى التذكير.</translation>
    </message>
</context>
<context>
    <name>frmVelto</name>
    <message>
        <source>Start</source>
        <extracomment>The button that starts counting.</extracomment>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Reminder Interval (mins)</source>
        <extracomment>Above the box for the reminder&apos;s interval, a whole number of minutes.</extracomment>
        <translation>فاصل التذكير (دقائق)</translation>
    </message>
    <message>
        <source>Reminder Message</source>
        <extracomment>Above the box for the text the reminder shows.</extracomment>
        <translation>رسالة التذكير</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>The button that stops counting.</extracomment>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Remember to Save</source>
        <extracomment>The reminder&apos;s text until the user types another.</extracomment>
        <translation>تذكّر الحفظ</translation>
    </message>
    <message>
        <source>Hours : Minutes : Seconds . Tenths</source>
        <extracomment>The title over the reading 000000:00:00.0.</extracomment>
        <translation>ساعات : دقائق : ثوانٍ . أعشار</translation>
    </message>
    <message>
        <source>Reset </source>
        <extracomment>The button that sets the reading back to zero, after a question. The English label ends in a blank, which a translation needs not.</extracomment>
        <translation>تصفير</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The button that ends the program.</extracomment>
        <translation>خروج</translation>
    </message>
    <message>
        <source>This action will reset the Timer. Do you wish to continue?</source>
        <extracomment>Asked before Reset; the buttons are OK and Cancel. &quot;WARNING&quot; is its title, in capitals.</extracomment>
        <translation>سيؤدي هذا الإجراء إلى تصفير العدّاد. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Interval must be an integer between %1 and %2 mins.  Please Reenter a value.</source>
        <extracomment>When the interval typed is not a whole number of minutes from %1 to %2 (1 and 59, in the locale&apos;s digits).</extracomment>
        <translation>يجب أن يكون الفاصل عددًا صحيحًا من الدقائق بين %1 و%2. يُرجى إدخال قيمة من جديد.</translation>
    </message>
</context>
<context>
    <name>keeping</name>
    <message>
        <source>The folder of &quot;%1&quot; is on a file system that cannot lock files (%2), as a network folder without its lock service cannot, so this meter could not keep a second one off the file.

This meter does not start. Keep the reading in a folder on this computer&apos;s own disk, or have file locking turned on where the folder is.</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>مجلد «%1» موجود على نظام ملفات لا يستطيع قفل الملفات (%2)، مثل مجلد شبكي بلا خدمة القفل الخاصة به، لذا لن يستطيع هذا العدّاد منع عدّاد ثانٍ من استخدام الملف.

لن يبدأ هذا العدّاد. احفظ القراءة في مجلد على قرص هذا الحاسوب نفسه، أو اطلب تفعيل قفل الملفات حيث يوجد المجلد.</translation>
    </message>
    <message>
        <source>The meter starts at zero and leaves the file as it is: nothing is kept this run.</source>
        <translation>يبدأ العدّاد من الصفر ويترك الملف كما هو: لن يُحفظ شيء في هذا التشغيل.</translation>
    </message>
    <message>
        <source>The meter starts at zero.</source>
        <translation>يبدأ العدّاد من الصفر.</translation>
    </message>
    <message>
        <source>What it held has been copied to &quot;%1&quot;. The meter starts at zero and saves its reading into &quot;%2&quot; from now on.</source>
        <extracomment>%1 is the copy, %2 the kept file.</extracomment>
        <translation>نُسخ محتواه إلى «%1». يبدأ العدّاد من الصفر ويحفظ قراءته في «%2» من الآن فصاعدًا.</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (%2).</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>يتعذر حفظ القراءة في «%1» (%2).</translation>
    </message>
    <message>
        <source>error %1</source>
        <extracomment>A Windows error that has no text of its own; %1 is its code.</extracomment>
        <translation>الخطأ %1</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its name ends in &quot;%2&quot;, as the lock files of this program do, so it may be another meter&apos;s lock.</source>
        <extracomment>%1 is the kept file, %2 &quot;.lock&quot;.</extracomment>
        <translation>يتعذر استخدام الملف «%1» الذي يحفظ القراءة: ينتهي اسمه بـ«%2» كما تنتهي ملفات القفل الخاصة بهذا البرنامج، لذا قد يكون قفل عدّاد آخر.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its name holds U+FFFD, the stand-in for bytes that are not UTF-8, so it may not be the file meant.</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>يتعذر استخدام الملف «%1» الذي يحفظ القراءة: يحوي اسمه U+FFFD، وهو المحرف البديل عن البايتات التي ليست UTF-8، لذا قد لا يكون الملف المقصود.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, whose name holds U+FFFD, the stand-in for bytes that are not UTF-8, so it may not be the file meant.</source>
        <extracomment>%1 is the kept file, %2 where it leads.</extracomment>
        <translation>يتعذر استخدام الملف «%1» الذي يحفظ القراءة: يشير إلى «%2» الذي يحوي اسمه U+FFFD، وهو المحرف البديل عن البايتات التي ليست UTF-8، لذا قد لا يكون الملف المقصود.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: Windows takes &quot;%2&quot; for the device %3, not a file.</source>
        <extracomment>%1 is the kept file, %2 its name, %3 the device Windows takes it for (NUL, COM1, ...).</extracomment>
        <translation>يتعذر استخدام الملف «%1» الذي يحفظ القراءة: يَعُدّ Windows الاسم «%2» هو الجهاز %3، وليس ملفًا.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its network folder &quot;%2&quot; cannot be reached.</source>
        <extracomment>%1 is the kept file, %2 the network folder (\servershare).</extracomment>
        <translation>يتعذر استخدام الملف «%1» الذي يحفظ القراءة: يتعذر الوصول إلى مجلده الشبكي «%2».</translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: its name is %2 characters long, and Windows takes names of at most %3: a save first writes the new file under the name with %4 more, and the lock file beside it has %5 more.</source>
        <extracomment>%1 is the kept file, %2 its name&apos;s length, %3 the longest name Windows takes, %4 and %5 how much longer the save&apos;s names are.</extracomment>
        <translation>
            <numerusform>يتعذر استخدام الملف «%1» الذي يحفظ القراءة: طول اسمه %2 حرف، وWindows لا يقبل أسماء أطول من %3 حرف: يكتب الحفظ الملف الجديد أولًا باسم أطول بمقدار %4، واسم ملف القفل بجانبه أطول بمقدار %5.</numerusform>
            <numerusform>يتعذر استخدام الملف «%1» الذي يحفظ القراءة: طول اسمه %2 حرف، وWindows لا يقبل أسماء أطول من %3 حرف: يكتب الحفظ الملف الجديد أولًا باسم أطول بمقدار %4، واسم ملف القفل بجانبه أطول بمقدار %5.</numerusform>
            <numerusform>يتعذر استخدام الملف «%1» الذي يحفظ القراءة: طول اسمه %2 حرف، وWindows لا يقبل أسماء أطول من %3 حرف: يكتب الحفظ الملف الجديد أولًا باسم أطول بمقدار %4، واسم ملف القفل بجانبه أطول بمقدار %5.</numerusform>
            <numerusform>يتعذر استخدام الملف «%1» الذي يحفظ القراءة: طول اسمه %2 أحرف، وWindows لا يقبل أسماء أطول من %3 حرف: يكتب الحفظ الملف الجديد أولًا باسم أطول بمقدار %4، واسم ملف القفل بجانبه أطول بمقدار %5.</numerusform>
            <numerusform>يتعذر استخدام الملف «%1» الذي يحفظ القراءة: طول اسمه %2 حرفًا، وWindows لا يقبل أسماء أطول من %3 حرف: يكتب الحفظ الملف الجديد أولًا باسم أطول بمقدار %4، واسم ملف القفل بجانبه أطول بمقدار %5.</numerusform>
            <numerusform>يتعذر استخدام الملف «%1» الذي يحفظ القراءة: طول اسمه %2 حرف، وWindows لا يقبل أسماء أطول من %3 حرف: يكتب الحفظ الملف الجديد أولًا باسم أطول بمقدار %4، واسم ملف القفل بجانبه أطول بمقدار %5.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: its name is %2 bytes long, and its folder takes names of at most %3 bytes: a save first writes the new file under the name with %4 more, and the lock file beside it has %5 more.</source>
        <translation>
            <numerusform>يتعذر استخدام الملف «%1» الذي يحفظ القراءة: طول اسمه %2 بايت، ومجلده لا يقبل أسماء أطول من %3 بايت: يكتب الحفظ الملف الجديد أولًا باسم أطول بمقدار %4، واسم ملف القفل بجانبه أطول بمقدار %5.</numerusform>
            <numerusform>يتعذر استخدام الملف «%1» الذي يحفظ القراءة: طول اسمه %2 بايت، ومجلده لا يقبل أسماء أطول من %3 بايت: يكتب الحفظ الملف الجديد أولًا باسم أطول بمقدار %4، واسم ملف القفل بجانبه أطول بمقدار %5.</numerusform>
            <numerusform>يتعذر استخدام الملف «%1» الذي يحفظ القراءة: طول اسمه %2 بايت، ومجلده لا يقبل أسماء أطول من %3 بايت: يكتب الحفظ الملف الجديد أولًا باسم أطول بمقدار %4، واسم ملف القفل بجانبه أطول بمقدار %5.</numerusform>
            <numerusform>يتعذر استخدام الملف «%1» الذي يحفظ القراءة: طول اسمه %2 بايتات، ومجلده لا يقبل أسماء أطول من %3 بايت: يكتب الحفظ الملف الجديد أولًا باسم أطول بمقدار %4، واسم ملف القفل بجانبه أطول بمقدار %5.</numerusform>
            <numerusform>يتعذر استخدام الملف «%1» الذي يحفظ القراءة: طول اسمه %2 بايتًا، ومجلده لا يقبل أسماء أطول من %3 بايت: يكتب الحفظ الملف الجديد أولًا باسم أطول بمقدار %4، واسم ملف القفل بجانبه أطول بمقدار %5.</numerusform>
            <numerusform>يتعذر استخدام الملف «%1» الذي يحفظ القراءة: طول اسمه %2 بايت، ومجلده لا يقبل أسماء أطول من %3 بايت: يكتب الحفظ الملف الجديد أولًا باسم أطول بمقدار %4، واسم ملف القفل بجانبه أطول بمقدار %5.</numerusform>
        </translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it cannot be read (%2).</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>يتعذر استخدام الملف «%1» الذي يحفظ القراءة: تتعذر قراءته (%2).</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a folder, not a file.</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>يتعذر استخدام الملف «%1» الذي يحفظ القراءة: إنه مجلد، وليس ملفًا.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a character device, not a file.</source>
        <translation>يتعذر استخدام الملف «%1» الذي يحفظ القراءة: إنه جهاز محارف، وليس ملفًا.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a block device, not a file.</source>
        <translation>يتعذر استخدام الملف «%1» الذي يحفظ القراءة: إنه جهاز كتل، وليس ملفًا.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a named pipe (FIFO), not a file.</source>
        <translation>يتعذر استخدام الملف «%1» الذي يحفظ القراءة: إنه أنبوب مسمّى (FIFO)، وليس ملفًا.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a socket, not a file.</source>
        <translation>يتعذر استخدام الملف «%1» الذي يحفظ القراءة: إنه مقبس، وليس ملفًا.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is not a regular file.</source>
        <translation>يتعذر استخدام الملف «%1» الذي يحفظ القراءة: إنه ليس ملفًا عاديًا.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a folder, not a file.</source>
        <extracomment>%1 is the kept file, %2 where it leads.</extracomment>
        <translation>يتعذر استخدام الملف «%1» الذي يحفظ القراءة: يشير إلى «%2»، وهو مجلد، وليس ملفًا.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a character device, not a file.</source>
        <translation>يتعذر استخدام الملف «%1» الذي يحفظ القراءة: يشير إلى «%2»، وهو جهاز محارف، وليس ملفًا.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a block device, not a file.</source>
        <translation>يتعذر استخدام الملف «%1» الذي يحفظ القراءة: يشير إلى «%2»، وهو جهاز كتل، وليس ملفًا.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a named pipe (FIFO), not a file.</source>
        <translation>يتعذر استخدام الملف «%1» الذي يحفظ القراءة: يشير إلى «%2»، وهو أنبوب مسمّى (FIFO)، وليس ملفًا.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a socket, not a file.</source>
        <translation>يتعذر استخدام الملف «%1» الذي يحفظ القراءة: يشير إلى «%2»، وهو مقبس، وليس ملفًا.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is not a regular file.</source>
        <translation>يتعذر استخدام الملف «%1» الذي يحفظ القراءة: يشير إلى «%2»، وهو ليس ملفًا عاديًا.</translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: it is %2 bytes long, and a kept reading is never more than %3 bytes.</source>
        <extracomment>%1 is the kept file, %2 its size, %3 is 1048576.</extracomment>
        <translation>
            <numerusform>يتعذر استخدام الملف «%1» الذي يحفظ القراءة: حجمه %2 بايت، والقراءة المحفوظة لا تزيد أبدًا على %3 بايت.</numerusform>
            <numerusform>يتعذر استخدام الملف «%1» الذي يحفظ القراءة: حجمه %2 بايت، والقراءة المحفوظة لا تزيد أبدًا على %3 بايت.</numerusform>
            <numerusform>يتعذر استخدام الملف «%1» الذي يحفظ القراءة: حجمه %2 بايت، والقراءة المحفوظة لا تزيد أبدًا على %3 بايت.</numerusform>
            <numerusform>يتعذر استخدام الملف «%1» الذي يحفظ القراءة: حجمه %2 بايتات، والقراءة المحفوظة لا تزيد أبدًا على %3 بايت.</numerusform>
            <numerusform>يتعذر استخدام الملف «%1» الذي يحفظ القراءة: حجمه %2 بايتًا، والقراءة المحفوظة لا تزيد أبدًا على %3 بايت.</numerusform>
            <numerusform>يتعذر استخدام الملف «%1» الذي يحفظ القراءة: حجمه %2 بايت، والقراءة المحفوظة لا تزيد أبدًا على %3 بايت.</numerusform>
        </translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: the key &quot;%2&quot; is missing from the section [%3].</source>
        <extracomment>%1 is the kept file, %2 a key of the file, %3 its section.</extracomment>
        <translation>يتعذر استخدام الملف «%1» الذي يحفظ القراءة: المفتاح «%2» غير موجود في القسم [%3].</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: the key &quot;%2&quot; holds &quot;%3&quot;, which is not a number.</source>
        <extracomment>%1 is the kept file, %2 a key of the file, %3 what it holds.</extracomment>
        <translation>يتعذر استخدام الملف «%1» الذي يحفظ القراءة: المفتاح «%2» يحوي «%3»، وهو ليس عددًا.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: the key &quot;%2&quot; holds &quot;%3&quot;, outside 0 to %4.</source>
        <extracomment>%1 is the kept file, %2 a key of the file, %3 what it holds, %4 the largest number it may hold.</extracomment>
        <translation>يتعذر استخدام الملف «%1» الذي يحفظ القراءة: المفتاح «%2» يحوي «%3»، خارج المدى من 0 إلى %4.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is more than %2 bytes long.</source>
        <extracomment>%1 is the kept file, %2 is 1048576.</extracomment>
        <translation>يتعذر استخدام الملف «%1» الذي يحفظ القراءة: حجمه أكبر من %2 بايت.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is written in %2, and a kept reading is UTF-8 or ANSI text.</source>
        <extracomment>%1 is the kept file, %2 names an encoding (&quot;UTF-16 (little-endian)&quot;, ...).</extracomment>
        <translation>يتعذر استخدام الملف «%1» الذي يحفظ القراءة: إنه مكتوب بترميز %2، والقراءة المحفوظة نص بترميز UTF-8 أو ANSI.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it holds NUL bytes, so it is not UTF-8 or ANSI text (it may be UTF-16 without a byte-order mark).</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>يتعذر استخدام الملف «%1» الذي يحفظ القراءة: يحوي بايتات NUL، لذا فهو ليس نصًا بترميز UTF-8 أو ANSI (قد يكون UTF-16 بلا علامة ترتيب البايتات).</translation>
    </message>
    <message>
        <source>What it holds could not be copied aside (&quot;%1&quot;: %2). The meter starts at zero and leaves the file as it is: nothing is kept this run.</source>
        <extracomment>%1 is the copy it could not make, %2 the system&apos;s reason.</extracomment>
        <translation>تعذر وضع نسخة من محتواه جانبًا («%1»: %2). يبدأ العدّاد من الصفر ويترك الملف كما هو: لن يُحفظ شيء في هذا التشغيل.</translation>
    </message>
    <message>
        <source>What it holds could not be copied aside (too many copies beside it already). The meter starts at zero and leaves the file as it is: nothing is kept this run.</source>
        <translation>تعذر وضع نسخة من محتواه جانبًا (توجد بجانبه نسخ كثيرة جدًا بالفعل). يبدأ العدّاد من الصفر ويترك الملف كما هو: لن يُحفظ شيء في هذا التشغيل.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it cannot be opened (%3).</source>
        <extracomment>%1 is the lock file, %2 the kept file, %3 the system&apos;s reason.</extracomment>
        <translation>يتعذر استخدام ملف القفل «%1» الذي يمنع عدّادًا ثانيًا من استخدام «%2»: يتعذر فتحه (%3).</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it cannot be locked (%3).</source>
        <translation>يتعذر استخدام ملف القفل «%1» الذي يمنع عدّادًا ثانيًا من استخدام «%2»: يتعذر قفله (%3).</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it cannot be made (%3).</source>
        <translation>يتعذر استخدام ملف القفل «%1» الذي يمنع عدّادًا ثانيًا من استخدام «%2»: يتعذر إنشاؤه (%3).</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a symbolic link, not a lock file.</source>
        <extracomment>%1 is the lock file, %2 the kept file.</extracomment>
        <translation>يتعذر استخدام ملف القفل «%1» الذي يمنع عدّادًا ثانيًا من استخدام «%2»: إنه رابط رمزي، وليس ملف قفل.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it was replaced again and again while it was being locked.</source>
        <translation>يتعذر استخدام ملف القفل «%1» الذي يمنع عدّادًا ثانيًا من استخدام «%2»: استُبدل مرارًا وتكرارًا أثناء قفله.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a folder, not a lock file.</source>
        <translation>يتعذر استخدام ملف القفل «%1» الذي يمنع عدّادًا ثانيًا من استخدام «%2»: إنه مجلد، وليس ملف قفل.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a character device, not a lock file.</source>
        <translation>يتعذر استخدام ملف القفل «%1» الذي يمنع عدّادًا ثانيًا من استخدام «%2»: إنه جهاز محارف، وليس ملف قفل.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a block device, not a lock file.</source>
        <translation>يتعذر استخدام ملف القفل «%1» الذي يمنع عدّادًا ثانيًا من استخدام «%2»: إنه جهاز كتل، وليس ملف قفل.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a named pipe (FIFO), not a lock file.</source>
        <translation>يتعذر استخدام ملف القفل «%1» الذي يمنع عدّادًا ثانيًا من استخدام «%2»: إنه أنبوب مسمّى (FIFO)، وليس ملف قفل.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a socket, not a lock file.</source>
        <translation>يتعذر استخدام ملف القفل «%1» الذي يمنع عدّادًا ثانيًا من استخدام «%2»: إنه مقبس، وليس ملف قفل.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is not a regular file, so it is not a lock file.</source>
        <translation>يتعذر استخدام ملف القفل «%1» الذي يمنع عدّادًا ثانيًا من استخدام «%2»: إنه ليس ملفًا عاديًا، فهو ليس ملف قفل.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: it is empty, and a lock file of this program never is. It is left as it is.</source>
        <extracomment>%1 is the lock file, %2 the kept file.</extracomment>
        <translation>«%1» هو مكان ملف القفل الذي يمنع عدّادًا ثانيًا من استخدام «%2»، لكن ما فيه ليس من ملفات القفل الخاصة بهذا البرنامج: إنه فارغ، وملف القفل الخاص بهذا البرنامج لا يكون فارغًا أبدًا. تُرك كما هو.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: it belongs to another user. It is left as it is.</source>
        <translation>«%1» هو مكان ملف القفل الذي يمنع عدّادًا ثانيًا من استخدام «%2»، لكن ما فيه ليس من ملفات القفل الخاصة بهذا البرنامج: إنه مملوك لمستخدم آخر. تُرك كما هو.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: it is not a lock file of this program, and something holds a lock on it. It is left as it is.</source>
        <translation>«%1» هو مكان ملف القفل الذي يمنع عدّادًا ثانيًا من استخدام «%2»، لكن ما فيه ليس من ملفات القفل الخاصة بهذا البرنامج: ليس ملف قفل لهذا البرنامج، وهناك ما يُبقيه مقفلًا. تُرك كما هو.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: it does not begin as the lock files of this program do. It is left as it is.</source>
        <translation>«%1» هو مكان ملف القفل الذي يمنع عدّادًا ثانيًا من استخدام «%2»، لكن ما فيه ليس من ملفات القفل الخاصة بهذا البرنامج: لا يبدأ كما تبدأ ملفات القفل الخاصة بهذا البرنامج. تُرك كما هو.</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (another meter keeps it now).</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>يتعذر حفظ القراءة في «%1» (يحفظ عدّاد آخر قراءته فيه الآن).</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (its lock file &quot;%2&quot; cannot be made (%3)).</source>
        <extracomment>%1 is the kept file, %2 its lock file, %3 the system&apos;s reason.</extracomment>
        <translation>يتعذر حفظ القراءة في «%1» (يتعذر إنشاء ملف القفل الخاص به «%2» (%3)).</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (its folder cannot be made).</source>
        <translation>يتعذر حفظ القراءة في «%1» (يتعذر إنشاء مجلده).</translation>
    </message>
    <message numerus="yes">
        <source>The reading cannot be saved to &quot;%1&quot; (with the reading written in, it would be %2 bytes long, more than the %3 bytes a kept reading may be; make the rest of the file shorter).</source>
        <extracomment>%1 is the kept file, %2 the size it would have; %3 is 1048576.</extracomment>
        <translation>
            <numerusform>يتعذر حفظ القراءة في «%1» (بعد كتابة القراءة فيه سيصير حجمه %2 بايت، أي أكثر من %3 بايت المسموح بها للقراءة المحفوظة؛ اختصر بقية الملف).</numerusform>
            <numerusform>يتعذر حفظ القراءة في «%1» (بعد كتابة القراءة فيه سيصير حجمه %2 بايت، أي أكثر من %3 بايت المسموح بها للقراءة المحفوظة؛ اختصر بقية الملف).</numerusform>
            <numerusform>يتعذر حفظ القراءة في «%1» (بعد كتابة القراءة فيه سيصير حجمه %2 بايت، أي أكثر من %3 بايت المسموح بها للقراءة المحفوظة؛ اختصر بقية الملف).</numerusform>
            <numerusform>يتعذر حفظ القراءة في «%1» (بعد كتابة القراءة فيه سيصير حجمه %2 بايتات، أي أكثر من %3 بايت المسموح بها للقراءة المحفوظة؛ اختصر بقية الملف).</numerusform>
            <numerusform>يتعذر حفظ القراءة في «%1» (بعد كتابة القراءة فيه سيصير حجمه %2 بايتًا، أي أكثر من %3 بايت المسموح بها للقراءة المحفوظة؛ اختصر بقية الملف).</numerusform>
            <numerusform>يتعذر حفظ القراءة في «%1» (بعد كتابة القراءة فيه سيصير حجمه %2 بايت، أي أكثر من %3 بايت المسموح بها للقراءة المحفوظة؛ اختصر بقية الملف).</numerusform>
        </translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (its folder &quot;%2&quot; may not be written in, and a save puts a new file in place of the old one there: %3).</source>
        <extracomment>%1 is the kept file, %2 its folder, %3 the system&apos;s reason.</extracomment>
        <translation>يتعذر حفظ القراءة في «%1» (لا يُسمح بالكتابة في مجلده «%2»، والحفظ يضع هناك ملفًا جديدًا مكان القديم: %3).</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (the new file is in place, but its folder could not be written out to the disk: %2).</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>يتعذر حفظ القراءة في «%1» (الملف الجديد في مكانه، لكن تعذرت كتابة مجلده إلى القرص: %2).</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (the file is left as it was found).</source>
        <translation>يتعذر حفظ القراءة في «%1» (تُرك الملف كما وُجد).</translation>
    </message>
    <message>
        <source>Another %1 (process %2) is already running and keeping its reading in &quot;%3&quot; (its lock file is &quot;%4&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. End the other one first, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 its process ID, %3 the kept file, %4 its lock file.</extracomment>
        <translation>هناك %1 آخر (العملية %2) يعمل بالفعل ويحفظ قراءته في «%3» (ملف القفل الخاص به هو «%4»).

لا يجوز إلا لعدّاد واحد في كل مرة أن يحفظ قراءته في ملف، كي لا يضيع أي وقت معدود: لن يبدأ هذا العدّاد. أنهِ العدّاد الآخر أولًا، أو احفظ هذه القراءة في ملف آخر.</translation>
    </message>
    <message>
        <source>Another %1 is already running and keeping its reading in &quot;%2&quot; (its lock file is &quot;%3&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. End the other one first, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 the kept file, %3 its lock file.</extracomment>
        <translation>هناك %1 آخر يعمل بالفعل ويحفظ قراءته في «%2» (ملف القفل الخاص به هو «%3»).

لا يجوز إلا لعدّاد واحد في كل مرة أن يحفظ قراءته في ملف، كي لا يضيع أي وقت معدود: لن يبدأ هذا العدّاد. أنهِ العدّاد الآخر أولًا، أو احفظ هذه القراءة في ملف آخر.</translation>
    </message>
    <message>
        <source>This meter does not start. Keep the reading in a file of another name.</source>
        <translation>لن يبدأ هذا العدّاد. احفظ القراءة في ملف باسم آخر.</translation>
    </message>
    <message>
        <source>This meter does not start. Remove what is in its place, or keep the reading in another file.</source>
        <translation>لن يبدأ هذا العدّاد. أزِل ما يشغل مكانه، أو احفظ القراءة في ملف آخر.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been written by another meter or program since this meter last read or saved it, so this meter does not save over it: what it holds now stays as it is.

This meter keeps its own reading in &quot;%2&quot; from now on. To go on from that reading later, start the meter with --keep-reading=&quot;%3&quot;.</source>
        <extracomment>Told once. %1 is the kept file, %2 the new file beside it, %3 the same for the command line.</extracomment>
        <translation>كتب عدّاد آخر أو برنامج آخر في «%1» منذ أن قرأه هذا العدّاد أو حفظه آخر مرة، لذلك لن يكتب هذا العدّاد فوقه: يبقى ما يحتويه الآن كما هو.

من الآن فصاعدًا يحفظ هذا العدّاد قراءته في «%2». لمتابعة العدّ من تلك القراءة لاحقًا، شغّل العدّاد باستخدام --keep-reading=&quot;%3&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been written by another meter or program since this meter last read or saved it, so this meter does not save over it: what it holds now stays as it is.

Nor can this meter keep its own reading in a new file beside it, so it saves nothing more this run.</source>
        <extracomment>Told once. %1 is the kept file.</extracomment>
        <translation>كتب عدّاد آخر أو برنامج آخر في «%1» منذ أن قرأه هذا العدّاد أو حفظه آخر مرة، لذلك لن يكتب هذا العدّاد فوقه: يبقى ما يحتويه الآن كما هو.

ولا يستطيع هذا العدّاد أن يحفظ قراءته في ملف جديد بجانبه أيضًا، لذلك لن يحفظ شيئًا آخر في هذا التشغيل.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been written by another meter or program since this meter last read or saved it, so this meter does not save over it: what it holds now stays as it is.

Nor can this meter keep its own reading in &quot;%2&quot; (%3), so it saves nothing more this run.</source>
        <extracomment>Told once. %1 is the kept file, %2 the new file beside it, %3 the system&apos;s reason.</extracomment>
        <translation>كتب عدّاد آخر أو برنامج آخر في «%1» منذ أن قرأه هذا العدّاد أو حفظه آخر مرة، لذلك لن يكتب هذا العدّاد فوقه: يبقى ما يحتويه الآن كما هو.

ولا يستطيع هذا العدّاد أن يحفظ قراءته في «%2» أيضًا (%3)، لذلك لن يحفظ شيئًا آخر في هذا التشغيل.</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (the file is read-only, or another user&apos;s, so it may not be written over).</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>يتعذر حفظ القراءة في «%1» (الملف للقراءة فقط أو يخص مستخدمًا آخر، لذلك لا يمكن الكتابة فوقه).</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it ends in &quot;%2&quot;, so it names a folder, not a file.</source>
        <extracomment>%1 is the kept file, %2 how it ends: a backslash or slash, &quot;.&quot; or &quot;..&quot;.</extracomment>
        <translation>تتعذر الاستفادة من القراءة المحفوظة في «%1»: ينتهي الاسم بـ«%2»، فهو يدل على مجلد، وليس على ملف.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: to Windows, the colon in its name begins a data stream, so it names the stream &quot;%3&quot; inside the file &quot;%2&quot;, not a file of its own.</source>
        <extracomment>%1 is the kept file, %2 the name before its colon, %3 the name after it.</extracomment>
        <translation>تتعذر الاستفادة من القراءة المحفوظة في «%1»: يَعُدّ Windows النقطتين في الاسم بدايةً لتدفق بيانات، فالاسم يدل على التدفق «%3» داخل الملف «%2»، وليس على ملف مستقل.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its path holds the control character %2, which Windows does not allow in the name of a file or folder.</source>
        <extracomment>%1 is the kept file, %2 a control character&apos;s code (U+0009).</extracomment>
        <translation>تتعذر الاستفادة من القراءة المحفوظة في «%1»: يحتوي المسار على حرف التحكم %2، ولا يسمح Windows به في اسم ملف أو مجلد.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its path holds &quot;%2&quot;, which Windows does not allow in the name of a file or folder.</source>
        <extracomment>%1 is the kept file, %2 the character (?, *, &lt;, &gt;, |, &quot;, :).</extracomment>
        <translation>تتعذر الاستفادة من القراءة المحفوظة في «%1»: يحتوي المسار على «%2»، ولا يسمح Windows بهذا الحرف في اسم ملف أو مجلد.</translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: its path is %2 bytes long, and the system takes paths of at most %3 bytes: a save first writes the new file under the name with %4 more.</source>
        <extracomment>%1 is the kept file, %2 its path&apos;s length, %3 the longest path the system takes, %4 how much longer the save&apos;s names are.</extracomment>
        <translation>
            <numerusform>تتعذر الاستفادة من القراءة المحفوظة في «%1»: طول مساره %2 بايت، والنظام لا يقبل مسارات أطول من %3 بايت: يكتب الحفظ الملف الجديد أولًا باسم أطول بمقدار %4.</numerusform>
            <numerusform>تتعذر الاستفادة من القراءة المحفوظة في «%1»: طول مساره %2 بايت، والنظام لا يقبل مسارات أطول من %3 بايت: يكتب الحفظ الملف الجديد أولًا باسم أطول بمقدار %4.</numerusform>
            <numerusform>تتعذر الاستفادة من القراءة المحفوظة في «%1»: طول مساره %2 بايت، والنظام لا يقبل مسارات أطول من %3 بايت: يكتب الحفظ الملف الجديد أولًا باسم أطول بمقدار %4.</numerusform>
            <numerusform>تتعذر الاستفادة من القراءة المحفوظة في «%1»: طول مساره %2 بايت، والنظام لا يقبل مسارات أطول من %3 بايت: يكتب الحفظ الملف الجديد أولًا باسم أطول بمقدار %4.</numerusform>
            <numerusform>تتعذر الاستفادة من القراءة المحفوظة في «%1»: طول مساره %2 بايت، والنظام لا يقبل مسارات أطول من %3 بايت: يكتب الحفظ الملف الجديد أولًا باسم أطول بمقدار %4.</numerusform>
            <numerusform>تتعذر الاستفادة من القراءة المحفوظة في «%1»: طول مساره %2 بايت، والنظام لا يقبل مسارات أطول من %3 بايت: يكتب الحفظ الملف الجديد أولًا باسم أطول بمقدار %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: the name of its folder &quot;%2&quot; is %3 bytes long, and the file system takes names of at most %4 bytes.</source>
        <extracomment>%1 is the kept file, %2 the name of a folder on its path, %3 that name&apos;s length, %4 the longest name the file system takes.</extracomment>
        <translation>
            <numerusform>تتعذر الاستفادة من القراءة المحفوظة في «%1»: طول اسم مجلده «%2» هو %3 بايت، ونظام الملفات لا يقبل أسماء أطول من %4 بايت.</numerusform>
            <numerusform>تتعذر الاستفادة من القراءة المحفوظة في «%1»: طول اسم مجلده «%2» هو %3 بايت، ونظام الملفات لا يقبل أسماء أطول من %4 بايت.</numerusform>
            <numerusform>تتعذر الاستفادة من القراءة المحفوظة في «%1»: طول اسم مجلده «%2» هو %3 بايت، ونظام الملفات لا يقبل أسماء أطول من %4 بايت.</numerusform>
            <numerusform>تتعذر الاستفادة من القراءة المحفوظة في «%1»: طول اسم مجلده «%2» هو %3 بايت، ونظام الملفات لا يقبل أسماء أطول من %4 بايت.</numerusform>
            <numerusform>تتعذر الاستفادة من القراءة المحفوظة في «%1»: طول اسم مجلده «%2» هو %3 بايت، ونظام الملفات لا يقبل أسماء أطول من %4 بايت.</numerusform>
            <numerusform>تتعذر الاستفادة من القراءة المحفوظة في «%1»: طول اسم مجلده «%2» هو %3 بايت، ونظام الملفات لا يقبل أسماء أطول من %4 بايت.</numerusform>
        </translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: &quot;%2&quot; is a symbolic link of the user %3 in a folder that every user may write in, so it leads wherever %3 chose, perhaps to a file of yours. Such a link is not followed.</source>
        <extracomment>%1 is the kept file, %2 the symbolic link on its way, %3 the user who owns the link (a login name, or a number).</extracomment>
        <translation>تتعذر الاستفادة من القراءة المحفوظة في «%1»: «%2» رابط رمزي يملكه المستخدم %3 في مجلد يحق لكل مستخدم الكتابة فيه، فقد يؤدي إلى أي مكان اختاره %3، وربما إلى ملف من ملفاتك. لا يُتّبع مثل هذا الرابط.</translation>
    </message>
    <message>
        <source>Another %1 (process %2), run by the user %3, is already running and keeping its reading in &quot;%4&quot; (its lock file is &quot;%5&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. Ask %3 to end that one, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 its process ID, %3 the user who runs it (a login name, or a number), %4 the kept file, %5 its lock file.</extracomment>
        <translation>هناك %1 (العملية %2) آخر يشغّله المستخدم %3 يعمل بالفعل ويحفظ قراءته في «%4» (ملف القفل الخاص به هو «%5»).

لا يجوز إلا لعدّاد واحد في كل مرة أن يحفظ قراءته في ملف، كي لا يضيع أي وقت معدود: لن يبدأ هذا العدّاد. اطلب من %3 إنهاء ذلك العدّاد، أو احفظ هذه القراءة في ملف آخر.</translation>
    </message>
    <message>
        <source>Another %1, run by the user %2, is already running and keeping its reading in &quot;%3&quot; (its lock file is &quot;%4&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. Ask %2 to end that one, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 the user who runs it (a login name, or a number), %3 the kept file, %4 its lock file.</extracomment>
        <translation>هناك %1 آخر يشغّله المستخدم %2 يعمل بالفعل ويحفظ قراءته في «%3» (ملف القفل الخاص به هو «%4»).

لا يجوز إلا لعدّاد واحد في كل مرة أن يحفظ قراءته في ملف، كي لا يضيع أي وقت معدود: لن يبدأ هذا العدّاد. اطلب من %2 إنهاء ذلك العدّاد، أو احفظ هذه القراءة في ملف آخر.</translation>
    </message>
    <message>
        <source>The meter keeping &quot;%1&quot; holds its lock file, but could not also lock the file in &quot;%2&quot;, which is not a folder of this user&apos;s alone: should its lock file be removed while it runs, a second meter could start on the file.</source>
        <extracomment>On the standard error. %1 is the kept file, %2 the folder.</extracomment>
        <translation>العدّاد الذي يحفظ «%1» يمسك ملف القفل الخاص به، لكنه لم يتمكن من قفل الملف أيضًا في «%2»، وهو مجلد ليس خاصًا بهذا المستخدم وحده: لو حُذف ملف القفل أثناء عمله، لأمكن أن يبدأ عدّاد ثانٍ على الملف.</translation>
    </message>
    <message>
        <source>The meter keeping &quot;%1&quot; holds its lock file, but could not also lock the file in &quot;%2&quot; (%3): should its lock file be removed while it runs, a second meter could start on the file.</source>
        <extracomment>On the standard error. %1 is the kept file, %2 the folder, %3 the system&apos;s reason.</extracomment>
        <translation>العدّاد الذي يحفظ «%1» يمسك ملف القفل الخاص به، لكنه لم يتمكن من قفل الملف أيضًا في «%2» (%3): لو حُذف ملف القفل أثناء عمله، لأمكن أن يبدأ عدّاد ثانٍ على الملف.</translation>
    </message>
</context>
<context>
    <name>launch</name>
    <message>
        <source>%1: the meter that keeps its reading in &quot;%2&quot; is already running, and has been brought forward.
</source>
        <extracomment>On the terminal (on Windows, only where started from a console), for a second start on a kept file. %1 is the program&apos;s name, %2 the file.</extracomment>
        <translation>%1: العدّاد الذي يحفظ قراءته في «%2» يعمل بالفعل، وقد أُحضر إلى الواجهة.
</translation>
    </message>
</context>
<context>
    <name>main_window::KeptReminder</name>
    <message>
        <source>The reminder interval kept in &quot;%1&quot;, &quot;%2&quot;, is not a number of minutes from %4 to %5. The interval is %3 instead; the kept one is replaced at the next save.</source>
        <extracomment>%1 is the kept file, %2 the interval it holds, %3 the interval used instead, %4 and %5 are 1 and 59 (in the locale&apos;s digits).</extracomment>
        <translation>فاصل التذكير المحفوظ في «%1»، وهو «%2»، ليس عددًا من الدقائق من %4 إلى %5. سيُستخدم بدلًا منه الفاصل %3، وسيُستبدل المحفوظ عند الحفظ التالي.</translation>
    </message>
</context>
<context>
    <name>main_window::SavePolicy</name>
    <message>
        <source>The meter keeps counting. This is reported only once.</source>
        <extracomment>After a failed save while the meter counts, which the box tells first.</extracomment>
        <translation>يواصل العدّاد العدّ. لن يظهر هذا التنبيه إلا مرة واحدة.</translation>
    </message>
    <message>
        <source>If the program ends now, the reading %1 is not kept. Try again, or close without saving?</source>
        <extracomment>After a failed save at Exit, which the box tells first; its buttons are Retry and Close. %1 is the reading, as 000012:34:56.7.</extracomment>
        <translation>إذا انتهى البرنامج الآن فلن تُحفظ القراءة %1. هل تريد المحاولة من جديد، أم الإغلاق دون حفظ؟</translation>
    </message>
    <message>
        <source>This is reported only once.</source>
        <translation>لن يظهر هذا التنبيه إلا مرة واحدة.</translation>
    </message>
</context>
</TS>
