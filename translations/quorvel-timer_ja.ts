<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>name[:options]</source>
        <comment>placeholder</comment>
        <translation>名前[:オプション]</translation>
    </message>
    <message>
        <source>The platform plugin to use: xcb, wayland, offscreen, ...</source>
        <translation>使用するプラットフォームプラグイン: xcb、wayland、offscreen など</translation>
    </message>
    <message>
        <source>path</source>
        <comment>placeholder</comment>
        <translation>パス</translation>
    </message>
    <message>
        <source>Where to look for platform plugins.</source>
        <translation>プラットフォームプラグインを探す場所。</translation>
    </message>
    <message>
        <source>theme</source>
        <comment>placeholder</comment>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>使用するプラットフォームテーマ。</translation>
    </message>
    <message>
        <source>plugin</source>
        <comment>placeholder</comment>
        <translation>プラグイン</translation>
    </message>
    <message>
        <source>Loads an additional plugin.</source>
        <translation>追加のプラグインを読み込みます。</translation>
    </message>
    <message>
        <source>geometry</source>
        <comment>placeholder</comment>
        <translation>ジオメトリ</translation>
    </message>
    <message>
        <source>The main window&apos;s geometry, as WIDTHxHEIGHT+X+Y.</source>
        <translation>メインウィンドウのジオメトリ (幅x高さ+X+Y の形式)。</translation>
    </message>
    <message>
        <source>icon</source>
        <comment>placeholder</comment>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>The windows&apos; icon.</source>
        <translation>ウィンドウのアイコン。</translation>
    </message>
    <message>
        <source>title</source>
        <comment>placeholder</comment>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>The main window&apos;s title.</source>
        <translation>メインウィンドウのタイトル。</translation>
    </message>
    <message>
        <source>session</source>
        <comment>placeholder</comment>
        <translation>セッション</translation>
    </message>
    <message>
        <source>Restores the given desktop session.</source>
        <translation>指定したデスクトップセッションを復元します。</translation>
    </message>
    <message>
        <source>style</source>
        <comment>placeholder</comment>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>The widget style: Fusion, Windows, ...</source>
        <translation>ウィジェットのスタイル: Fusion、Windows など</translation>
    </message>
    <message>
        <source>file</source>
        <comment>placeholder</comment>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>A style sheet for every window.</source>
        <translation>すべてのウィンドウに適用するスタイルシート。</translation>
    </message>
    <message>
        <source>display</source>
        <comment>placeholder</comment>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <source>The X display to use (X11).</source>
        <translation>使用する X ディスプレイ (X11)。</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry (X11).</source>
        <translation>-qwindowgeometry と同じ (X11)。</translation>
    </message>
    <message>
        <source>name</source>
        <comment>placeholder</comment>
        <translation>名前</translation>
    </message>
    <message>
        <source>The application name for the window manager (X11).</source>
        <translation>ウィンドウマネージャーに伝えるアプリケーション名 (X11)。</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle (X11).</source>
        <translation>-qwindowtitle と同じ (X11)。</translation>
    </message>
    <message>
        <source>visual</source>
        <comment>placeholder</comment>
        <translation>ビジュアル</translation>
    </message>
    <message>
        <source>Forces a TrueColor visual (X11).</source>
        <translation>TrueColor ビジュアルを強制します (X11)。</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>ウィンドウを右から左へ配置します。</translation>
    </message>
    <message>
        <source>Prints how many widgets were left at exit.</source>
        <translation>終了時に残っていたウィジェットの数を表示します。</translation>
    </message>
    <message>
        <source>Never grabs the mouse or the keyboard.</source>
        <translation>マウスやキーボードを一切グラブしません。</translation>
    </message>
    <message>
        <source>Grabs the mouse and the keyboard even under a debugger.</source>
        <translation>デバッガーの下でもマウスとキーボードをグラブします。</translation>
    </message>
    <message>
        <source>Talks to the X server synchronously (X11).</source>
        <translation>X サーバーと同期的に通信します (X11)。</translation>
    </message>
    <message>
        <source>A running-time meter with a recurring, always-on-top reminder.</source>
        <translation>常に手前に表示される定期リマインダー付きの稼働時間メーター。</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name --help gives the file after --keep-reading, in capitals as a placeholder.</extracomment>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>%1 See --help.</source>
        <extracomment>%1 is what is wrong, as Qt words it (&quot;Unknown option &apos;x&apos;.&quot;).</extracomment>
        <translation>%1 --help を参照してください。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;. See --help.</source>
        <translation>予期しない引数「%1」です。--help を参照してください。</translation>
    </message>
    <message>
        <source>The name of the file after --keep-reading is not valid UTF-8, so it cannot be used exactly as given. Rename the file or choose another.</source>
        <translation>--keep-reading の後のファイル名が有効な UTF-8 ではないため、指定どおりに使うことができません。ファイル名を変更するか、別のファイルを選んでください。</translation>
    </message>
    <message numerus="yes">
        <source>--keep-reading is given %n times; give it once, with the one file to keep the reading in.</source>
        <translation>
            <numerusform>--keep-reading が %n 回指定されています。計測値を保持するファイルを 1 つだけ添えて、1 回だけ指定してください。</numerusform>
        </translation>
    </message>
    <message>
        <source>The file after --keep-reading begins with ~, which stands for your home folder, but no home folder is known (HOME is not set, and the user database names none). Give the file with a full path.</source>
        <translation>--keep-reading の後のファイルはホームフォルダーを表す ~ で始まっていますが、ホームフォルダーがわかりません (HOME が設定されておらず、ユーザーデータベースにも記載がありません)。絶対パスでファイルを指定してください。</translation>
    </message>
    <message>
        <source>No home folder is known to keep the reading in (HOME is not set, and the user database names none). Give the file: --keep-reading=FILE.</source>
        <extracomment>FILE is the name given the file in --help.</extracomment>
        <translation>計測値を保持するホームフォルダーがわかりません (HOME が設定されておらず、ユーザーデータベースにも記載がありません)。ファイルを指定してください: --keep-reading=ファイル</translation>
    </message>
    <message>
        <source>The folder of the file after --keep-reading, &quot;%1&quot;, has a name that is not valid UTF-8, so it cannot be used exactly as given. Give the file with a full path in UTF-8, or start from another folder.</source>
        <extracomment>%1 is the folder.</extracomment>
        <translation>--keep-reading の後のファイルがあるフォルダー「%1」の名前が有効な UTF-8 ではないため、指定どおりに使うことができません。UTF-8 の絶対パスでファイルを指定するか、別のフォルダーから起動してください。</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>コマンドラインオプションのヘルプを表示します。</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Qt 固有のオプションを含むヘルプを表示します。</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>バージョン情報を表示します。</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the program as it was started, then &quot;[options]&quot;.</extracomment>
        <translation>使い方: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <extracomment>Shown after the program in the usage line.</extracomment>
        <translation>[オプション]</translation>
    </message>
    <message>
        <source>The file after --keep-reading begins with ~%1, which stands for the home folder of the user %1, but no such user is known. Give the file with a full path, or with ./ before a name that begins with ~.</source>
        <extracomment>%1 is the user&apos;s name as given after ~.</extracomment>
        <translation>--keep-reading の後のファイルは、ユーザー %1 のホームフォルダーを表す ~%1 で始まっていますが、そのようなユーザーはいません。絶対パスでファイルを指定するか、~ で始まる名前の前に ./ を付けてください。</translation>
    </message>
    <message>
        <source>Keep the reading, the reminder interval and the message between runs: start from what is kept in FILE and save it there at Pause, Reset, Exit, every minute of counting and when a changed box is left. The reading&apos;s tooltip names the file. FILE follows an = (--keep-reading=FILE) or comes as the next argument (--keep-reading FILE) where it does not begin with -. A leading ~/ in FILE stands for your home folder. FILE may be left out or left empty (--keep-reading=); it is then %1.</source>
        <extracomment>FILE is the name given the file above; %1 is the default file. The forms in parentheses are typed as shown, with FILE translated.</extracomment>
        <translation>計測値、リマインダーの間隔とメッセージを次回の起動まで保持します。ファイルに保持された内容から始め、一時停止、リセット、終了のとき、計測中は1分ごと、また変更した欄から離れたときに、そこへ保存します。計測値のツールチップにファイル名が表示されます。ファイルは = の後に続けるか (--keep-reading=ファイル)、- で始まらなければ次の引数として指定します (--keep-reading ファイル)。ファイルの先頭の ~/ はホームフォルダーを表します。ファイルは省略することも空にすることもでき (--keep-reading=)、その場合は %1 です。</translation>
    </message>
    <message>
        <source>The folder of the file after --keep-reading, &quot;%1&quot;, does not exist. Check the name, or make the folder first: only the default file&apos;s folder is made.</source>
        <extracomment>%1 is the folder.</extracomment>
        <translation>--keep-reading の後のファイルのフォルダー「%1」は存在しません。名前を確認するか、先にフォルダーを作成してください。作成されるのは既定のファイルのフォルダーだけです。</translation>
    </message>
</context>
<context>
    <name>NoDisplay</name>
    <message>
        <source>There is no display to show the window on: DISPLAY is not set.</source>
        <translation>ウィンドウを表示するディスプレイがありません。DISPLAY が設定されていません。</translation>
    </message>
    <message>
        <source>The X display &quot;%1&quot; cannot be reached: no X server answers there, or it does not let this program in.</source>
        <extracomment>%1 is the display, as DISPLAY names it (&quot;:0&quot;).</extracomment>
        <translation>X ディスプレイ「%1」に接続できません。そこで応答する X サーバーがないか、このプログラムの接続が許可されていません。</translation>
    </message>
    <message>
        <source>The Wayland display &quot;%1&quot; cannot be reached: it is gone, or WAYLAND_DISPLAY names another one.</source>
        <extracomment>%1 is the display, as WAYLAND_DISPLAY names it (&quot;wayland-0&quot;).</extracomment>
        <translation>Wayland ディスプレイ「%1」に接続できません。すでに存在しないか、WAYLAND_DISPLAY が別のディスプレイを指しています。</translation>
    </message>
    <message>
        <source>The window system &quot;%1&quot; could not be started.</source>
        <extracomment>%1 is the name of Qt&apos;s platform plugin (&quot;eglfs&quot;).</extracomment>
        <translation>ウィンドウシステム「%1」を開始できませんでした。</translation>
    </message>
    <message>
        <source>Start the program in a desktop session, or name a display: DISPLAY=:0 for an X server, or QT_QPA_PLATFORM=offscreen for a test without a screen.</source>
        <translation>デスクトップセッションの中でプログラムを起動するか、ディスプレイを指定してください。X サーバーなら DISPLAY=:0、画面なしのテストなら QT_QPA_PLATFORM=offscreen です。</translation>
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
        <translation>保存先: %1</translation>
    </message>
    <message>
        <source>Standing still: the interval box holds no number</source>
        <extracomment>The reading&apos;s and the interval box&apos;s tooltip while the meter counts but the interval box is empty or holds no number: the reading stands still.</extracomment>
        <translation>停止中: 間隔の欄に数値が入っていません</translation>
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
        <translation>リマインダー</translation>
    </message>
    <message>
        <source>This desktop does not let the Reminder window stay on top of other windows, nor lets the program beep. To have both, start the program in an X11 or XWayland session (for example with QT_QPA_PLATFORM=xcb).</source>
        <translation>このデスクトップでは、リマインダーウィンドウをほかのウィンドウより手前に表示し続けることも、プログラムがビープ音を鳴らすこともできません。両方を有効にするには、X11 または XWayland のセッションでプログラムを起動してください (例: QT_QPA_PLATFORM=xcb)。</translation>
    </message>
    <message>
        <source>This desktop does not let the Reminder window stay on top of other windows, nor lets the program beep: other windows may cover the Reminder, and it opens without a sound.</source>
        <translation>このデスクトップでは、リマインダーウィンドウをほかのウィンドウより手前に表示し続けることも、プログラムがビープ音を鳴らすこともできません。リマインダーがほかのウィンドウに隠れることがあり、開くときに音も鳴りません。</translation>
    </message>
    <message>
        <source>This desktop does not let the Reminder window stay on top of other windows: its window manager does not support it, so other windows may cover the Reminder.</source>
        <translation>このデスクトップでは、リマインダーウィンドウをほかのウィンドウより手前に表示し続けることができません。ウィンドウマネージャーがこの機能に対応していないため、リマインダーがほかのウィンドウに隠れることがあります。</translation>
    </message>
</context>
<context>
    <name>frmVelto</name>
    <message>
        <source>Start</source>
        <extracomment>The button that starts counting.</extracomment>
        <translation>開始</translation>
    </message>
    <message>
        <source>Reminder Interval (mins)</source>
        <extracomment>Above the box for the reminder&apos;s interval, a whole number of minutes.</extracomment>
        <translation>リマインダーの間隔 (分)</translation>
    </message>
    <message>
        <source>Reminder Message</source>
        <extracomment>Above the box for the text the reminder shows.</extracomment>
        <translation>リマインダーのメッセージ</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>The button that stops counting.</extracomment>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Remember to Save</source>
        <extracomment>The reminder&apos;s text until the user types another.</extracomment>
        <translation>保存を忘れずに</translation>
    </message>
    <message>
        <source>Hours : Minutes : Seconds . Tenths</source>
        <extracomment>The title over the reading 000000:00:00.0.</extracomment>
        <translation>時 : 分 : 秒 . 1/10 秒</translation>
    </message>
    <message>
        <source>Reset </source>
        <extracomment>The button that sets the reading back to zero, after a question. The English label ends in a blank, which a translation needs not.</extracomment>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The button that ends the program.</extracomment>
        <translation>終了</translation>
    </message>
    <message>
        <source>This action will reset the Timer. Do you wish to continue?</source>
        <extracomment>Asked before Reset; the buttons are OK and Cancel. &quot;WARNING&quot; is its title, in capitals.</extracomment>
        <translation>この操作でタイマーをリセットします。続けますか？</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Interval must be an integer between %1 and %2 mins.  Please Reenter a value.</source>
        <extracomment>When the interval typed is not a whole number of minutes from %1 to %2 (1 and 59, in the locale&apos;s digits).</extracomment>
        <translation>間隔は %1 から %2 までの整数 (分) で指定してください。値をもう一度入力してください。</translation>
    </message>
</context>
<context>
    <name>keeping</name>
    <message>
        <source>The folder of &quot;%1&quot; is on a file system that cannot lock files (%2), as a network folder without its lock service cannot, so this meter could not keep a second one off the file.

This meter does not start. Keep the reading in a folder on this computer&apos;s own disk, or have file locking turned on where the folder is.</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>「%1」のフォルダーは、ロックサービスのないネットワークフォルダーのようにファイルをロックできないファイルシステム上にあります (%2)。そのため、このメーターは 2 つ目のメーターをファイルから遠ざけることができません。

このメーターは起動しません。このコンピューター自身のディスク上のフォルダーに計測値を保持するか、フォルダーのある場所でファイルロックを有効にしてもらってください。</translation>
    </message>
    <message>
        <source>The meter starts at zero and leaves the file as it is: nothing is kept this run.</source>
        <translation>メーターはゼロから始め、ファイルはそのままにします。今回は何も保持されません。</translation>
    </message>
    <message>
        <source>The meter starts at zero.</source>
        <translation>メーターはゼロから始めます。</translation>
    </message>
    <message>
        <source>What it held has been copied to &quot;%1&quot;. The meter starts at zero and saves its reading into &quot;%2&quot; from now on.</source>
        <extracomment>%1 is the copy, %2 the kept file.</extracomment>
        <translation>内容を「%1」にコピーしました。メーターはゼロから始め、今後は計測値を「%2」に保存します。</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (%2).</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>計測値を「%1」に保存できません (%2)。</translation>
    </message>
    <message>
        <source>error %1</source>
        <extracomment>A Windows error that has no text of its own; %1 is its code.</extracomment>
        <translation>エラー %1</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its name ends in &quot;%2&quot;, as the lock files of this program do, so it may be another meter&apos;s lock.</source>
        <extracomment>%1 is the kept file, %2 &quot;.lock&quot;.</extracomment>
        <translation>「%1」に保持された計測値を使えません: このプログラムのロックファイルと同じく名前が「%2」で終わっているため、別のメーターのロックである可能性があります。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its name holds U+FFFD, the stand-in for bytes that are not UTF-8, so it may not be the file meant.</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>「%1」に保持された計測値を使えません: 名前に UTF-8 ではないバイトの代わりに使われる U+FFFD が含まれているため、意図したファイルではない可能性があります。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, whose name holds U+FFFD, the stand-in for bytes that are not UTF-8, so it may not be the file meant.</source>
        <extracomment>%1 is the kept file, %2 where it leads.</extracomment>
        <translation>「%1」に保持された計測値を使えません: リンク先の「%2」の名前に UTF-8 ではないバイトの代わりに使われる U+FFFD が含まれているため、意図したファイルではない可能性があります。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: Windows takes &quot;%2&quot; for the device %3, not a file.</source>
        <extracomment>%1 is the kept file, %2 its name, %3 the device Windows takes it for (NUL, COM1, ...).</extracomment>
        <translation>「%1」に保持された計測値を使えません: Windows は「%2」をファイルではなくデバイス %3 とみなします。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its network folder &quot;%2&quot; cannot be reached.</source>
        <extracomment>%1 is the kept file, %2 the network folder (\servershare).</extracomment>
        <translation>「%1」に保持された計測値を使えません: ネットワークフォルダー「%2」に接続できません。</translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: its name is %2 characters long, and Windows takes names of at most %3: a save first writes the new file under the name with %4 more, and the lock file beside it has %5 more.</source>
        <extracomment>%1 is the kept file, %2 its name&apos;s length, %3 the longest name Windows takes, %4 and %5 how much longer the save&apos;s names are.</extracomment>
        <translation>
            <numerusform>「%1」に保持された計測値を使えません: 名前が %2 文字ありますが、Windows では名前は最大 %3 文字です。保存時にはまず名前を %4 文字長くして新しいファイルを書き込み、横のロックファイルの名前は %5 文字長くなります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: its name is %2 bytes long, and its folder takes names of at most %3 bytes: a save first writes the new file under the name with %4 more, and the lock file beside it has %5 more.</source>
        <translation>
            <numerusform>「%1」に保持された計測値を使えません: 名前が %2 バイトありますが、このフォルダーでは名前は最大 %3 バイトです。保存時にはまず名前を %4 バイト長くして新しいファイルを書き込み、横のロックファイルの名前は %5 バイト長くなります。</numerusform>
        </translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it cannot be read (%2).</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>「%1」に保持された計測値を使えません: 読み込めません (%2)。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a folder, not a file.</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>「%1」に保持された計測値を使えません: ファイルではなくフォルダーです。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a character device, not a file.</source>
        <translation>「%1」に保持された計測値を使えません: ファイルではなくキャラクターデバイスです。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a block device, not a file.</source>
        <translation>「%1」に保持された計測値を使えません: ファイルではなくブロックデバイスです。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a named pipe (FIFO), not a file.</source>
        <translation>「%1」に保持された計測値を使えません: ファイルではなく名前付きパイプ (FIFO)です。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a socket, not a file.</source>
        <translation>「%1」に保持された計測値を使えません: ファイルではなくソケットです。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is not a regular file.</source>
        <translation>「%1」に保持された計測値を使えません: 通常のファイルではありません。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a folder, not a file.</source>
        <extracomment>%1 is the kept file, %2 where it leads.</extracomment>
        <translation>「%1」に保持された計測値を使えません: リンク先の「%2」はファイルではなくフォルダーです。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a character device, not a file.</source>
        <translation>「%1」に保持された計測値を使えません: リンク先の「%2」はファイルではなくキャラクターデバイスです。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a block device, not a file.</source>
        <translation>「%1」に保持された計測値を使えません: リンク先の「%2」はファイルではなくブロックデバイスです。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a named pipe (FIFO), not a file.</source>
        <translation>「%1」に保持された計測値を使えません: リンク先の「%2」はファイルではなく名前付きパイプ (FIFO)です。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a socket, not a file.</source>
        <translation>「%1」に保持された計測値を使えません: リンク先の「%2」はファイルではなくソケットです。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is not a regular file.</source>
        <translation>「%1」に保持された計測値を使えません: リンク先の「%2」は通常のファイルではありません。</translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: it is %2 bytes long, and a kept reading is never more than %3 bytes.</source>
        <extracomment>%1 is the kept file, %2 its size, %3 is 1048576.</extracomment>
        <translation>
            <numerusform>「%1」に保持された計測値を使えません: サイズが %2 バイトありますが、保持された計測値が %3 バイトを超えることはありません。</numerusform>
        </translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: the key &quot;%2&quot; is missing from the section [%3].</source>
        <extracomment>%1 is the kept file, %2 a key of the file, %3 its section.</extracomment>
        <translation>「%1」に保持された計測値を使えません: セクション [%3] にキー「%2」がありません。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: the key &quot;%2&quot; holds &quot;%3&quot;, which is not a number.</source>
        <extracomment>%1 is the kept file, %2 a key of the file, %3 what it holds.</extracomment>
        <translation>「%1」に保持された計測値を使えません: キー「%2」の値「%3」は数値ではありません。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: the key &quot;%2&quot; holds &quot;%3&quot;, outside 0 to %4.</source>
        <extracomment>%1 is the kept file, %2 a key of the file, %3 what it holds, %4 the largest number it may hold.</extracomment>
        <translation>「%1」に保持された計測値を使えません: キー「%2」の値「%3」は 0 から %4 の範囲外です。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is more than %2 bytes long.</source>
        <extracomment>%1 is the kept file, %2 is 1048576.</extracomment>
        <translation>「%1」に保持された計測値を使えません: サイズが %2 バイトを超えています。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is written in %2, and a kept reading is UTF-8 or ANSI text.</source>
        <extracomment>%1 is the kept file, %2 names an encoding (&quot;UTF-16 (little-endian)&quot;, ...).</extracomment>
        <translation>「%1」に保持された計測値を使えません: %2 で書かれていますが、保持された計測値は UTF-8 または ANSI のテキストです。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it holds NUL bytes, so it is not UTF-8 or ANSI text (it may be UTF-16 without a byte-order mark).</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>「%1」に保持された計測値を使えません: NUL バイトを含むため、UTF-8 や ANSI のテキストではありません (バイトオーダーマークのない UTF-16 かもしれません)。</translation>
    </message>
    <message>
        <source>What it holds could not be copied aside (&quot;%1&quot;: %2). The meter starts at zero and leaves the file as it is: nothing is kept this run.</source>
        <extracomment>%1 is the copy it could not make, %2 the system&apos;s reason.</extracomment>
        <translation>内容を別の場所にコピーできませんでした (「%1」: %2)。メーターはゼロから始め、ファイルはそのままにします。今回は何も保持されません。</translation>
    </message>
    <message>
        <source>What it holds could not be copied aside (too many copies beside it already). The meter starts at zero and leaves the file as it is: nothing is kept this run.</source>
        <translation>内容を別の場所にコピーできませんでした (隣にすでにコピーが多すぎます)。メーターはゼロから始め、ファイルはそのままにします。今回は何も保持されません。</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it cannot be opened (%3).</source>
        <extracomment>%1 is the lock file, %2 the kept file, %3 the system&apos;s reason.</extracomment>
        <translation>「%2」を 2 つ目のメーターから守るロックファイル「%1」を使えません: 開けません (%3)。</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it cannot be locked (%3).</source>
        <translation>「%2」を 2 つ目のメーターから守るロックファイル「%1」を使えません: ロックできません (%3)。</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it cannot be made (%3).</source>
        <translation>「%2」を 2 つ目のメーターから守るロックファイル「%1」を使えません: 作成できません (%3)。</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a symbolic link, not a lock file.</source>
        <extracomment>%1 is the lock file, %2 the kept file.</extracomment>
        <translation>「%2」を 2 つ目のメーターから守るロックファイル「%1」を使えません: ロックファイルではなくシンボリックリンクです。</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it was replaced again and again while it was being locked.</source>
        <translation>「%2」を 2 つ目のメーターから守るロックファイル「%1」を使えません: ロックしている間に何度も置き換えられました。</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a folder, not a lock file.</source>
        <translation>「%2」を 2 つ目のメーターから守るロックファイル「%1」を使えません: ロックファイルではなくフォルダーです。</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a character device, not a lock file.</source>
        <translation>「%2」を 2 つ目のメーターから守るロックファイル「%1」を使えません: ロックファイルではなくキャラクターデバイスです。</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a block device, not a lock file.</source>
        <translation>「%2」を 2 つ目のメーターから守るロックファイル「%1」を使えません: ロックファイルではなくブロックデバイスです。</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a named pipe (FIFO), not a lock file.</source>
        <translation>「%2」を 2 つ目のメーターから守るロックファイル「%1」を使えません: ロックファイルではなく名前付きパイプ (FIFO)です。</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a socket, not a lock file.</source>
        <translation>「%2」を 2 つ目のメーターから守るロックファイル「%1」を使えません: ロックファイルではなくソケットです。</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is not a regular file, so it is not a lock file.</source>
        <translation>「%2」を 2 つ目のメーターから守るロックファイル「%1」を使えません: 通常のファイルではないため、ロックファイルではありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: it is empty, and a lock file of this program never is. It is left as it is.</source>
        <extracomment>%1 is the lock file, %2 the kept file.</extracomment>
        <translation>「%1」は「%2」を 2 つ目のメーターから守るロックファイルの場所ですが、そこにあるのはこのプログラムのロックファイルではありません: 空ですが、このプログラムのロックファイルが空になることはありません。そのままにしてあります。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: it belongs to another user. It is left as it is.</source>
        <translation>「%1」は「%2」を 2 つ目のメーターから守るロックファイルの場所ですが、そこにあるのはこのプログラムのロックファイルではありません: 別のユーザーのものです。そのままにしてあります。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: it is not a lock file of this program, and something holds a lock on it. It is left as it is.</source>
        <translation>「%1」は「%2」を 2 つ目のメーターから守るロックファイルの場所ですが、そこにあるのはこのプログラムのロックファイルではありません: このプログラムのロックファイルではなく、何かがロックしています。そのままにしてあります。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: it does not begin as the lock files of this program do. It is left as it is.</source>
        <translation>「%1」は「%2」を 2 つ目のメーターから守るロックファイルの場所ですが、そこにあるのはこのプログラムのロックファイルではありません: このプログラムのロックファイルと同じ形で始まっていません。そのままにしてあります。</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (another meter keeps it now).</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>計測値を「%1」に保存できません (現在は別のメーターが保持しています)。</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (its lock file &quot;%2&quot; cannot be made (%3)).</source>
        <extracomment>%1 is the kept file, %2 its lock file, %3 the system&apos;s reason.</extracomment>
        <translation>計測値を「%1」に保存できません (ロックファイル「%2」を作成できません (%3))。</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (its folder cannot be made).</source>
        <translation>計測値を「%1」に保存できません (フォルダーを作成できません)。</translation>
    </message>
    <message numerus="yes">
        <source>The reading cannot be saved to &quot;%1&quot; (with the reading written in, it would be %2 bytes long, more than the %3 bytes a kept reading may be; make the rest of the file shorter).</source>
        <extracomment>%1 is the kept file, %2 the size it would have; %3 is 1048576.</extracomment>
        <translation>
            <numerusform>計測値を「%1」に保存できません (計測値を書き込むとサイズが %2 バイトになり、保持された計測値に許される %3 バイトを超えます。ファイルのほかの部分を短くしてください)。</numerusform>
        </translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (its folder &quot;%2&quot; may not be written in, and a save puts a new file in place of the old one there: %3).</source>
        <extracomment>%1 is the kept file, %2 its folder, %3 the system&apos;s reason.</extracomment>
        <translation>計測値を「%1」に保存できません (フォルダー「%2」には書き込みが許可されておらず、保存するとそこで古いファイルの代わりに新しいファイルが置かれます: %3)。</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (the new file is in place, but its folder could not be written out to the disk: %2).</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>計測値を「%1」に保存できません (新しいファイルは置かれましたが、フォルダーをディスクに書き出せませんでした: %2)。</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (the file is left as it was found).</source>
        <translation>計測値を「%1」に保存できません (ファイルは見つかったときのままにしてあります)。</translation>
    </message>
    <message>
        <source>Another %1 (process %2) is already running and keeping its reading in &quot;%3&quot; (its lock file is &quot;%4&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. End the other one first, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 its process ID, %3 the kept file, %4 its lock file.</extracomment>
        <translation>別の %1 (プロセス %2) がすでに実行中で、「%3」に計測値を保持しています (ロックファイルは「%4」)。

計測した時間が失われないよう、1 つのファイルに計測値を保持できるのは一度に 1 つのメーターだけです。このメーターは起動しません。先にもう一方を終了するか、この計測値を別のファイルに保持してください。</translation>
    </message>
    <message>
        <source>Another %1 is already running and keeping its reading in &quot;%2&quot; (its lock file is &quot;%3&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. End the other one first, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 the kept file, %3 its lock file.</extracomment>
        <translation>別の %1 がすでに実行中で、「%2」に計測値を保持しています (ロックファイルは「%3」)。

計測した時間が失われないよう、1 つのファイルに計測値を保持できるのは一度に 1 つのメーターだけです。このメーターは起動しません。先にもう一方を終了するか、この計測値を別のファイルに保持してください。</translation>
    </message>
    <message>
        <source>This meter does not start. Keep the reading in a file of another name.</source>
        <translation>このメーターは起動しません。別の名前のファイルに計測値を保持してください。</translation>
    </message>
    <message>
        <source>This meter does not start. Remove what is in its place, or keep the reading in another file.</source>
        <translation>このメーターは起動しません。その場所にあるものを取り除くか、計測値を別のファイルに保持してください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been written by another meter or program since this meter last read or saved it, so this meter does not save over it: what it holds now stays as it is.

This meter keeps its own reading in &quot;%2&quot; from now on. To go on from that reading later, start the meter with --keep-reading=&quot;%3&quot;.</source>
        <extracomment>Told once. %1 is the kept file, %2 the new file beside it, %3 the same for the command line.</extracomment>
        <translation>このメーターが最後に読み込むか保存してから、「%1」は別のメーターまたはプログラムによって書き込まれました。そのため、このメーターは上書きしません。現在の内容はそのまま残ります。

このメーターは今後、自分の計測値を「%2」に保持します。後でその計測値から続けるには、--keep-reading=&quot;%3&quot; を付けてメーターを起動してください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been written by another meter or program since this meter last read or saved it, so this meter does not save over it: what it holds now stays as it is.

Nor can this meter keep its own reading in a new file beside it, so it saves nothing more this run.</source>
        <extracomment>Told once. %1 is the kept file.</extracomment>
        <translation>このメーターが最後に読み込むか保存してから、「%1」は別のメーターまたはプログラムによって書き込まれました。そのため、このメーターは上書きしません。現在の内容はそのまま残ります。

このメーターは自分の計測値を隣の新しいファイルにも保持できないため、今回はこれ以上何も保存しません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been written by another meter or program since this meter last read or saved it, so this meter does not save over it: what it holds now stays as it is.

Nor can this meter keep its own reading in &quot;%2&quot; (%3), so it saves nothing more this run.</source>
        <extracomment>Told once. %1 is the kept file, %2 the new file beside it, %3 the system&apos;s reason.</extracomment>
        <translation>このメーターが最後に読み込むか保存してから、「%1」は別のメーターまたはプログラムによって書き込まれました。そのため、このメーターは上書きしません。現在の内容はそのまま残ります。

このメーターは自分の計測値を「%2」にも保持できない (%3) ため、今回はこれ以上何も保存しません。</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (the file is read-only, or another user&apos;s, so it may not be written over).</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>計測値を「%1」に保存できません (ファイルが読み取り専用か別のユーザーのものなので、上書きできません)。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it ends in &quot;%2&quot;, so it names a folder, not a file.</source>
        <extracomment>%1 is the kept file, %2 how it ends: a backslash or slash, &quot;.&quot; or &quot;..&quot;.</extracomment>
        <translation>「%1」に保持された計測値を使えません: 名前が「%2」で終わっているため、ファイルではなくフォルダーを指しています。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: to Windows, the colon in its name begins a data stream, so it names the stream &quot;%3&quot; inside the file &quot;%2&quot;, not a file of its own.</source>
        <extracomment>%1 is the kept file, %2 the name before its colon, %3 the name after it.</extracomment>
        <translation>「%1」に保持された計測値を使えません: Windows では名前の中のコロンがデータ ストリームの始まりとみなされるため、これは独立したファイルではなく、ファイル「%2」の中のストリーム「%3」を指しています。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its path holds the control character %2, which Windows does not allow in the name of a file or folder.</source>
        <extracomment>%1 is the kept file, %2 a control character&apos;s code (U+0009).</extracomment>
        <translation>「%1」に保持された計測値を使えません: パスに制御文字 %2 が含まれていますが、Windows ではファイルやフォルダーの名前に使えません。</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its path holds &quot;%2&quot;, which Windows does not allow in the name of a file or folder.</source>
        <extracomment>%1 is the kept file, %2 the character (?, *, &lt;, &gt;, |, &quot;, :).</extracomment>
        <translation>「%1」に保持された計測値を使えません: パスに「%2」が含まれていますが、これは Windows ではファイルやフォルダーの名前に使えない文字です。</translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: its path is %2 bytes long, and the system takes paths of at most %3 bytes: a save first writes the new file under the name with %4 more.</source>
        <extracomment>%1 is the kept file, %2 its path&apos;s length, %3 the longest path the system takes, %4 how much longer the save&apos;s names are.</extracomment>
        <translation>
            <numerusform>「%1」に保持された計測値を使えません: パスが %2 バイトありますが、システムが扱えるパスは最大 %3 バイトです。保存時にはまず名前を %4 バイト長くして新しいファイルを書き込みます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: the name of its folder &quot;%2&quot; is %3 bytes long, and the file system takes names of at most %4 bytes.</source>
        <extracomment>%1 is the kept file, %2 the name of a folder on its path, %3 that name&apos;s length, %4 the longest name the file system takes.</extracomment>
        <translation>
            <numerusform>「%1」に保持された計測値を使えません: フォルダー名「%2」が %3 バイトありますが、このファイルシステムでは名前は最大 %4 バイトです。</numerusform>
        </translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: &quot;%2&quot; is a symbolic link of the user %3 in a folder that every user may write in, so it leads wherever %3 chose, perhaps to a file of yours. Such a link is not followed.</source>
        <extracomment>%1 is the kept file, %2 the symbolic link on its way, %3 the user who owns the link (a login name, or a number).</extracomment>
        <translation>「%1」に保持された計測値を使えません: 「%2」は、どのユーザーも書き込めるフォルダーにあるユーザー %3 のシンボリックリンクで、%3 が選んだ任意の場所 (あなたのファイルかもしれません) を指しています。このようなリンクはたどりません。</translation>
    </message>
    <message>
        <source>Another %1 (process %2), run by the user %3, is already running and keeping its reading in &quot;%4&quot; (its lock file is &quot;%5&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. Ask %3 to end that one, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 its process ID, %3 the user who runs it (a login name, or a number), %4 the kept file, %5 its lock file.</extracomment>
        <translation>ユーザー %3 の別の %1 (プロセス %2) がすでに実行中で、「%4」に計測値を保持しています (ロックファイルは「%5」)。

計測した時間が失われないよう、1 つのファイルに計測値を保持できるのは一度に 1 つのメーターだけです。このメーターは起動しません。%3 にそのメーターを終了してもらうか、この計測値を別のファイルに保持してください。</translation>
    </message>
    <message>
        <source>Another %1, run by the user %2, is already running and keeping its reading in &quot;%3&quot; (its lock file is &quot;%4&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. Ask %2 to end that one, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 the user who runs it (a login name, or a number), %3 the kept file, %4 its lock file.</extracomment>
        <translation>ユーザー %2 の別の %1 がすでに実行中で、「%3」に計測値を保持しています (ロックファイルは「%4」)。

計測した時間が失われないよう、1 つのファイルに計測値を保持できるのは一度に 1 つのメーターだけです。このメーターは起動しません。%2 にそのメーターを終了してもらうか、この計測値を別のファイルに保持してください。</translation>
    </message>
    <message>
        <source>The meter keeping &quot;%1&quot; holds its lock file, but could not also lock the file in &quot;%2&quot;, which is not a folder of this user&apos;s alone: should its lock file be removed while it runs, a second meter could start on the file.</source>
        <extracomment>On the standard error. %1 is the kept file, %2 the folder.</extracomment>
        <translation>「%1」を保持しているメーターはロックファイルを確保しましたが、「%2」ではファイルをロックできませんでした。このフォルダーはこのユーザー専用ではありません。実行中にロックファイルが削除されると、2 つ目のメーターがこのファイルで起動できてしまいます。</translation>
    </message>
    <message>
        <source>The meter keeping &quot;%1&quot; holds its lock file, but could not also lock the file in &quot;%2&quot; (%3): should its lock file be removed while it runs, a second meter could start on the file.</source>
        <extracomment>On the standard error. %1 is the kept file, %2 the folder, %3 the system&apos;s reason.</extracomment>
        <translation>「%1」を保持しているメーターはロックファイルを確保しましたが、「%2」ではファイルをロックできませんでした (%3)。実行中にロックファイルが削除されると、2 つ目のメーターがこのファイルで起動できてしまいます。</translation>
    </message>
</context>
<context>
    <name>launch</name>
    <message>
        <source>%1: the meter that keeps its reading in &quot;%2&quot; is already running, and has been brought forward.
</source>
        <extracomment>On the terminal (on Windows, only where started from a console), for a second start on a kept file. %1 is the program&apos;s name, %2 the file.</extracomment>
        <translation>%1: 計測値を「%2」に保持しているメーターはすでに実行中のため、前面に表示しました。
</translation>
    </message>
</context>
<context>
    <name>main_window::KeptReminder</name>
    <message>
        <source>The reminder interval kept in &quot;%1&quot;, &quot;%2&quot;, is not a number of minutes from %4 to %5. The interval is %3 instead; the kept one is replaced at the next save.</source>
        <extracomment>%1 is the kept file, %2 the interval it holds, %3 the interval used instead, %4 and %5 are 1 and 59 (in the locale&apos;s digits).</extracomment>
        <translation>「%1」に保存されているリマインダーの間隔「%2」は、%4～%5 分の範囲の数ではありません。代わりに間隔は %3 になります。保存されている値は次の保存時に置き換えられます。</translation>
    </message>
</context>
<context>
    <name>main_window::SavePolicy</name>
    <message>
        <source>The meter keeps counting. This is reported only once.</source>
        <extracomment>After a failed save while the meter counts, which the box tells first.</extracomment>
        <translation>メーターは計測を続けます。このお知らせは一度だけ表示されます。</translation>
    </message>
    <message>
        <source>If the program ends now, the reading %1 is not kept. Try again, or close without saving?</source>
        <extracomment>After a failed save at Exit, which the box tells first; its buttons are Retry and Close. %1 is the reading, as 000012:34:56.7.</extracomment>
        <translation>今プログラムを終了すると、計測値 %1 は保持されません。再試行しますか、それとも保存せずに閉じますか？</translation>
    </message>
    <message>
        <source>This is reported only once.</source>
        <translation>このお知らせは一度だけ表示されます。</translation>
    </message>
</context>
</TS>
