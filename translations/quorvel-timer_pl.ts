<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>name[:options]</source>
        <comment>placeholder</comment>
        <translation>nazwa[:opcje]</translation>
    </message>
    <message>
        <source>The platform plugin to use: xcb, wayland, offscreen, ...</source>
        <translation>Używana wtyczka platformy: xcb, wayland, offscreen…</translation>
    </message>
    <message>
        <source>path</source>
        <comment>placeholder</comment>
        <translation>ścieżka</translation>
    </message>
    <message>
        <source>Where to look for platform plugins.</source>
        <translation>Gdzie szukać wtyczek platformy.</translation>
    </message>
    <message>
        <source>theme</source>
        <comment>placeholder</comment>
        <translation>motyw</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>Motyw platformy do użycia.</translation>
    </message>
    <message>
        <source>plugin</source>
        <comment>placeholder</comment>
        <translation>wtyczka</translation>
    </message>
    <message>
        <source>Loads an additional plugin.</source>
        <translation>Wczytuje dodatkową wtyczkę.</translation>
    </message>
    <message>
        <source>geometry</source>
        <comment>placeholder</comment>
        <translation>geometria</translation>
    </message>
    <message>
        <source>The main window&apos;s geometry, as WIDTHxHEIGHT+X+Y.</source>
        <translation>Geometria okna głównego w postaci SZEROKOŚĆxWYSOKOŚĆ+X+Y.</translation>
    </message>
    <message>
        <source>icon</source>
        <comment>placeholder</comment>
        <translation>ikona</translation>
    </message>
    <message>
        <source>The windows&apos; icon.</source>
        <translation>Ikona okien.</translation>
    </message>
    <message>
        <source>title</source>
        <comment>placeholder</comment>
        <translation>tytuł</translation>
    </message>
    <message>
        <source>The main window&apos;s title.</source>
        <translation>Tytuł okna głównego.</translation>
    </message>
    <message>
        <source>session</source>
        <comment>placeholder</comment>
        <translation>sesja</translation>
    </message>
    <message>
        <source>Restores the given desktop session.</source>
        <translation>Przywraca podaną sesję pulpitu.</translation>
    </message>
    <message>
        <source>style</source>
        <comment>placeholder</comment>
        <translation>styl</translation>
    </message>
    <message>
        <source>The widget style: Fusion, Windows, ...</source>
        <translation>Styl elementów interfejsu: Fusion, Windows…</translation>
    </message>
    <message>
        <source>file</source>
        <comment>placeholder</comment>
        <translation>plik</translation>
    </message>
    <message>
        <source>A style sheet for every window.</source>
        <translation>Arkusz stylów dla wszystkich okien.</translation>
    </message>
    <message>
        <source>display</source>
        <comment>placeholder</comment>
        <translation>ekran</translation>
    </message>
    <message>
        <source>The X display to use (X11).</source>
        <translation>Ekran X do użycia (X11).</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry (X11).</source>
        <translation>To samo co -qwindowgeometry (X11).</translation>
    </message>
    <message>
        <source>name</source>
        <comment>placeholder</comment>
        <translation>nazwa</translation>
    </message>
    <message>
        <source>The application name for the window manager (X11).</source>
        <translation>Nazwa aplikacji dla menedżera okien (X11).</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle (X11).</source>
        <translation>To samo co -qwindowtitle (X11).</translation>
    </message>
    <message>
        <source>visual</source>
        <comment>placeholder</comment>
        <translation>visual</translation>
    </message>
    <message>
        <source>Forces a TrueColor visual (X11).</source>
        <translation>Wymusza visual TrueColor (X11).</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Układa okna od prawej do lewej.</translation>
    </message>
    <message>
        <source>Prints how many widgets were left at exit.</source>
        <translation>Wypisuje przy zakończeniu, ile widżetów pozostało.</translation>
    </message>
    <message>
        <source>Never grabs the mouse or the keyboard.</source>
        <translation>Nigdy nie przechwytuje myszy ani klawiatury.</translation>
    </message>
    <message>
        <source>Grabs the mouse and the keyboard even under a debugger.</source>
        <translation>Przechwytuje mysz i klawiaturę nawet pod debugerem.</translation>
    </message>
    <message>
        <source>Talks to the X server synchronously (X11).</source>
        <translation>Komunikuje się z serwerem X synchronicznie (X11).</translation>
    </message>
    <message>
        <source>A running-time meter with a recurring, always-on-top reminder.</source>
        <translation>Licznik czasu pracy z cyklicznym przypomnieniem, zawsze na wierzchu.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name --help gives the file after --keep-reading, in capitals as a placeholder.</extracomment>
        <translation>PLIK</translation>
    </message>
    <message>
        <source>%1 See --help.</source>
        <extracomment>%1 is what is wrong, as Qt words it (&quot;Unknown option &apos;x&apos;.&quot;).</extracomment>
        <translation>%1 Zobacz --help.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;. See --help.</source>
        <translation>Nieoczekiwany argument „%1”. Zobacz --help.</translation>
    </message>
    <message>
        <source>The name of the file after --keep-reading is not valid UTF-8, so it cannot be used exactly as given. Rename the file or choose another.</source>
        <translation>Nazwa pliku po --keep-reading nie jest poprawnym UTF-8, więc nie można jej użyć dokładnie tak, jak ją podano. Zmień nazwę pliku albo wybierz inny.</translation>
    </message>
    <message numerus="yes">
        <source>--keep-reading is given %n times; give it once, with the one file to keep the reading in.</source>
        <translation>
            <numerusform>--keep-reading podano %n raz; podaj je tylko raz, z jednym plikiem, w którym ma być zachowany odczyt.</numerusform>
            <numerusform>--keep-reading podano %n razy; podaj je tylko raz, z jednym plikiem, w którym ma być zachowany odczyt.</numerusform>
            <numerusform>--keep-reading podano %n razy; podaj je tylko raz, z jednym plikiem, w którym ma być zachowany odczyt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file after --keep-reading begins with ~, which stands for your home folder, but no home folder is known (HOME is not set, and the user database names none). Give the file with a full path.</source>
        <translation>Plik po --keep-reading zaczyna się od ~, które oznacza katalog domowy, ale żaden katalog domowy nie jest znany (HOME nie jest ustawione, a baza użytkowników żadnego nie podaje). Podaj plik z pełną ścieżką.</translation>
    </message>
    <message>
        <source>No home folder is known to keep the reading in (HOME is not set, and the user database names none). Give the file: --keep-reading=FILE.</source>
        <extracomment>FILE is the name given the file in --help.</extracomment>
        <translation>Nie jest znany żaden katalog domowy, w którym można by zachować odczyt (HOME nie jest ustawione, a baza użytkowników żadnego nie podaje). Podaj plik: --keep-reading=PLIK.</translation>
    </message>
    <message>
        <source>The folder of the file after --keep-reading, &quot;%1&quot;, has a name that is not valid UTF-8, so it cannot be used exactly as given. Give the file with a full path in UTF-8, or start from another folder.</source>
        <extracomment>%1 is the folder.</extracomment>
        <translation>Katalog pliku po --keep-reading, „%1”, ma nazwę, która nie jest poprawnym UTF-8, więc nie można jej użyć dokładnie tak, jak ją podano. Podaj plik z pełną ścieżką w UTF-8 albo uruchom program z innego katalogu.</translation>
    </message>
    <message>
        <source>The file after --keep-reading begins with ~%1, which stands for the home folder of the user %1, but no such user is known. Give the file with a full path, or with ./ before a name that begins with ~.</source>
        <extracomment>%1 is the user&apos;s name as given after ~.</extracomment>
        <translation>Plik po --keep-reading zaczyna się od ~%1, które oznacza katalog domowy użytkownika %1, ale taki użytkownik nie jest znany. Podaj plik z pełną ścieżką albo z ./ przed nazwą zaczynającą się od ~.</translation>
    </message>
    <message>
        <source>The folder of the file after --keep-reading, &quot;%1&quot;, does not exist. Check the name, or make the folder first: only the default file&apos;s folder is made.</source>
        <extracomment>%1 is the folder.</extracomment>
        <translation>Katalog pliku po --keep-reading, „%1”, nie istnieje. Sprawdź nazwę albo najpierw utwórz katalog: tworzony jest tylko katalog domyślnego pliku.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Wyświetla pomoc dotyczącą opcji wiersza poleceń.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Wyświetla pomoc wraz z opcjami właściwymi dla Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Wyświetla informacje o wersji.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the program as it was started, then &quot;[options]&quot;.</extracomment>
        <translation>Sposób użycia: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <extracomment>Shown after the program in the usage line.</extracomment>
        <translation>[opcje]</translation>
    </message>
    <message>
        <source>Keep the reading, the reminder interval and the message between runs: start from what is kept in FILE and save it there at Pause, Reset, Exit, every minute of counting and when a changed box is left. The reading&apos;s tooltip names the file. FILE follows an = (--keep-reading=FILE) or comes as the next argument (--keep-reading FILE) where it does not begin with -. A leading ~/ in FILE stands for your home folder. FILE may be left out or left empty (--keep-reading=); it is then %1.</source>
        <extracomment>FILE is the name given the file above; %1 is the default file. The forms in parentheses are typed as shown, with FILE translated.</extracomment>
        <translation>Zachowuj odczyt, odstęp przypomnień i treść przypomnienia między uruchomieniami: zacznij od tego, co zachowano w PLIKU, i zapisuj to tam przy Pauzie, Zerowaniu, Zakończeniu, co minutę liczenia oraz po opuszczeniu zmienionego pola. Podpowiedź odczytu podaje nazwę pliku. PLIK podaje się po = (--keep-reading=PLIK) albo jako następny argument (--keep-reading PLIK), o ile nie zaczyna się od -. ~/ na początku PLIKU oznacza katalog domowy. PLIK można pominąć lub zostawić pusty (--keep-reading=); wtedy jest to %1.</translation>
    </message>
</context>
<context>
    <name>NoDisplay</name>
    <message>
        <source>There is no display to show the window on: DISPLAY is not set.</source>
        <translation>Nie ma ekranu, na którym można pokazać okno: zmienna DISPLAY nie jest ustawiona.</translation>
    </message>
    <message>
        <source>The X display &quot;%1&quot; cannot be reached: no X server answers there, or it does not let this program in.</source>
        <extracomment>%1 is the display, as DISPLAY names it (&quot;:0&quot;).</extracomment>
        <translation>Nie można połączyć się z ekranem X „%1”: nie odpowiada tam żaden serwer X albo nie wpuszcza tego programu.</translation>
    </message>
    <message>
        <source>The Wayland display &quot;%1&quot; cannot be reached: it is gone, or WAYLAND_DISPLAY names another one.</source>
        <extracomment>%1 is the display, as WAYLAND_DISPLAY names it (&quot;wayland-0&quot;).</extracomment>
        <translation>Nie można połączyć się z ekranem Wayland „%1”: już nie istnieje albo WAYLAND_DISPLAY wskazuje inny.</translation>
    </message>
    <message>
        <source>The window system &quot;%1&quot; could not be started.</source>
        <extracomment>%1 is the name of Qt&apos;s platform plugin (&quot;eglfs&quot;).</extracomment>
        <translation>Nie udało się uruchomić systemu okien „%1”.</translation>
    </message>
    <message>
        <source>Start the program in a desktop session, or name a display: DISPLAY=:0 for an X server, or QT_QPA_PLATFORM=offscreen for a test without a screen.</source>
        <translation>Uruchom program w sesji pulpitu albo wskaż ekran: DISPLAY=:0 dla serwera X lub QT_QPA_PLATFORM=offscreen dla testu bez ekranu.</translation>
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
        <translation>Zachowywany w %1</translation>
    </message>
    <message>
        <source>Standing still: the interval box holds no number</source>
        <extracomment>The reading&apos;s and the interval box&apos;s tooltip while the meter counts but the interval box is empty or holds no number: the reading stands still.</extracomment>
        <translation>Licznik stoi: w polu odstępu nie ma liczby</translation>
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
        <translation>Przypomnienie</translation>
    </message>
    <message>
        <source>This desktop does not let the Reminder window stay on top of other windows, nor lets the program beep. To have both, start the program in an X11 or XWayland session (for example with QT_QPA_PLATFORM=xcb).</source>
        <translation>To środowisko pulpitu nie pozwala, by okno przypomnienia pozostawało nad innymi oknami, ani by program wydawał sygnał dźwiękowy. Aby mieć jedno i drugie, uruchom program w sesji X11 lub XWayland (na przykład z QT_QPA_PLATFORM=xcb).</translation>
    </message>
    <message>
        <source>This desktop does not let the Reminder window stay on top of other windows, nor lets the program beep: other windows may cover the Reminder, and it opens without a sound.</source>
        <translation>To środowisko pulpitu nie pozwala, by okno przypomnienia pozostawało nad innymi oknami, ani by program wydawał sygnał dźwiękowy: inne okna mogą zasłonić przypomnienie, a pojawi się ono bez dźwięku.</translation>
    </message>
    <message>
        <source>This desktop does not let the Reminder window stay on top of other windows: its window manager does not support it, so other windows may cover the Reminder.</source>
        <translation>To środowisko pulpitu nie pozwala, by okno przypomnienia pozostawało nad innymi oknami: jego menedżer okien tego nie obsługuje, więc inne okna mogą zasłonić przypomnienie.</translation>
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
        <translation>Odstęp przypomnień (min)</translation>
    </message>
    <message>
        <source>Reminder Message</source>
        <extracomment>Above the box for the text the reminder shows.</extracomment>
        <translation>Treść przypomnienia</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>The button that stops counting.</extracomment>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Remember to Save</source>
        <extracomment>The reminder&apos;s text until the user types another.</extracomment>
        <translation>Pamiętaj o zapisaniu</translation>
    </message>
    <message>
        <source>Hours : Minutes : Seconds . Tenths</source>
        <extracomment>The title over the reading 000000:00:00.0.</extracomment>
        <translation>Godziny : Minuty : Sekundy . Dziesiąte</translation>
    </message>
    <message>
        <source>Reset </source>
        <extracomment>The button that sets the reading back to zero, after a question. The English label ends in a blank, which a translation needs not.</extracomment>
        <translation>Zeruj</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The button that ends the program.</extracomment>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>This action will reset the Timer. Do you wish to continue?</source>
        <extracomment>Asked before Reset; the buttons are OK and Cancel. &quot;WARNING&quot; is its title, in capitals.</extracomment>
        <translation>Ta czynność wyzeruje licznik. Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>OSTRZEŻENIE</translation>
    </message>
    <message>
        <source>Interval must be an integer between %1 and %2 mins.  Please Reenter a value.</source>
        <extracomment>When the interval typed is not a whole number of minutes from %1 to %2 (1 and 59, in the locale&apos;s digits).</extracomment>
        <translation>Odstęp musi być liczbą całkowitą od %1 do %2 minut. Wprowadź wartość ponownie.</translation>
    </message>
</context>
<context>
    <name>keeping</name>
    <message>
        <source>The folder of &quot;%1&quot; is on a file system that cannot lock files (%2), as a network folder without its lock service cannot, so this meter could not keep a second one off the file.

This meter does not start. Keep the reading in a folder on this computer&apos;s own disk, or have file locking turned on where the folder is.</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>Katalog pliku „%1” leży w systemie plików, który nie potrafi blokować plików (%2), jak katalog sieciowy bez usługi blokad, więc ten licznik nie mógłby ochronić pliku przed drugim.

Ten licznik się nie uruchomi. Zachowuj odczyt w katalogu na własnym dysku tego komputera albo poproś o włączenie blokowania plików tam, gdzie jest katalog.</translation>
    </message>
    <message>
        <source>The meter starts at zero and leaves the file as it is: nothing is kept this run.</source>
        <translation>Licznik zaczyna od zera i zostawia plik bez zmian: w tym uruchomieniu nic nie jest zachowywane.</translation>
    </message>
    <message>
        <source>The meter starts at zero.</source>
        <translation>Licznik zaczyna od zera.</translation>
    </message>
    <message>
        <source>What it held has been copied to &quot;%1&quot;. The meter starts at zero and saves its reading into &quot;%2&quot; from now on.</source>
        <extracomment>%1 is the copy, %2 the kept file.</extracomment>
        <translation>Jego zawartość skopiowano do „%1”. Licznik zaczyna od zera i od teraz zapisuje odczyt w „%2”.</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (%2).</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>Nie można zapisać odczytu w „%1” (%2).</translation>
    </message>
    <message>
        <source>error %1</source>
        <extracomment>A Windows error that has no text of its own; %1 is its code.</extracomment>
        <translation>błąd %1</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its name ends in &quot;%2&quot;, as the lock files of this program do, so it may be another meter&apos;s lock.</source>
        <extracomment>%1 is the kept file, %2 &quot;.lock&quot;.</extracomment>
        <translation>Nie można użyć pliku „%1” z zachowanym odczytem: jego nazwa kończy się na „%2”, tak jak pliki blokady tego programu, więc może to być blokada innego licznika.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its name holds U+FFFD, the stand-in for bytes that are not UTF-8, so it may not be the file meant.</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>Nie można użyć pliku „%1” z zachowanym odczytem: jego nazwa zawiera U+FFFD, znak zastępujący bajty, które nie są UTF-8, więc może to nie być ten plik.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, whose name holds U+FFFD, the stand-in for bytes that are not UTF-8, so it may not be the file meant.</source>
        <extracomment>%1 is the kept file, %2 where it leads.</extracomment>
        <translation>Nie można użyć pliku „%1” z zachowanym odczytem: prowadzi do „%2”, którego nazwa zawiera U+FFFD, znak zastępujący bajty, które nie są UTF-8, więc może to nie być ten plik.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: Windows takes &quot;%2&quot; for the device %3, not a file.</source>
        <extracomment>%1 is the kept file, %2 its name, %3 the device Windows takes it for (NUL, COM1, ...).</extracomment>
        <translation>Nie można użyć pliku „%1” z zachowanym odczytem: Windows uznaje „%2” za urządzenie %3, a nie za plik.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its network folder &quot;%2&quot; cannot be reached.</source>
        <extracomment>%1 is the kept file, %2 the network folder (\servershare).</extracomment>
        <translation>Nie można użyć pliku „%1” z zachowanym odczytem: jego katalog sieciowy „%2” jest nieosiągalny.</translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: its name is %2 characters long, and Windows takes names of at most %3: a save first writes the new file under the name with %4 more, and the lock file beside it has %5 more.</source>
        <extracomment>%1 is the kept file, %2 its name&apos;s length, %3 the longest name Windows takes, %4 and %5 how much longer the save&apos;s names are.</extracomment>
        <translation>
            <numerusform>Nie można użyć pliku „%1” z zachowanym odczytem: jego nazwa ma %2 znak, a Windows przyjmuje nazwy o długości najwyżej %3 znaków: zapis najpierw tworzy nowy plik pod nazwą dłuższą o %4, a plik blokady obok ma o %5 więcej.</numerusform>
            <numerusform>Nie można użyć pliku „%1” z zachowanym odczytem: jego nazwa ma %2 znaki, a Windows przyjmuje nazwy o długości najwyżej %3 znaków: zapis najpierw tworzy nowy plik pod nazwą dłuższą o %4, a plik blokady obok ma o %5 więcej.</numerusform>
            <numerusform>Nie można użyć pliku „%1” z zachowanym odczytem: jego nazwa ma %2 znaków, a Windows przyjmuje nazwy o długości najwyżej %3 znaków: zapis najpierw tworzy nowy plik pod nazwą dłuższą o %4, a plik blokady obok ma o %5 więcej.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: its name is %2 bytes long, and its folder takes names of at most %3 bytes: a save first writes the new file under the name with %4 more, and the lock file beside it has %5 more.</source>
        <translation>
            <numerusform>Nie można użyć pliku „%1” z zachowanym odczytem: jego nazwa ma %2 bajt, a katalog przyjmuje nazwy o długości najwyżej %3 bajtów: zapis najpierw tworzy nowy plik pod nazwą dłuższą o %4, a plik blokady obok ma o %5 więcej.</numerusform>
            <numerusform>Nie można użyć pliku „%1” z zachowanym odczytem: jego nazwa ma %2 bajty, a katalog przyjmuje nazwy o długości najwyżej %3 bajtów: zapis najpierw tworzy nowy plik pod nazwą dłuższą o %4, a plik blokady obok ma o %5 więcej.</numerusform>
            <numerusform>Nie można użyć pliku „%1” z zachowanym odczytem: jego nazwa ma %2 bajtów, a katalog przyjmuje nazwy o długości najwyżej %3 bajtów: zapis najpierw tworzy nowy plik pod nazwą dłuższą o %4, a plik blokady obok ma o %5 więcej.</numerusform>
        </translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it cannot be read (%2).</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>Nie można użyć pliku „%1” z zachowanym odczytem: nie można go odczytać (%2).</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a folder, not a file.</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>Nie można użyć pliku „%1” z zachowanym odczytem: to katalog, a nie plik.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a character device, not a file.</source>
        <translation>Nie można użyć pliku „%1” z zachowanym odczytem: to urządzenie znakowe, a nie plik.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a block device, not a file.</source>
        <translation>Nie można użyć pliku „%1” z zachowanym odczytem: to urządzenie blokowe, a nie plik.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a named pipe (FIFO), not a file.</source>
        <translation>Nie można użyć pliku „%1” z zachowanym odczytem: to potok nazwany (FIFO), a nie plik.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is a socket, not a file.</source>
        <translation>Nie można użyć pliku „%1” z zachowanym odczytem: to gniazdo, a nie plik.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is not a regular file.</source>
        <translation>Nie można użyć pliku „%1” z zachowanym odczytem: to nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a folder, not a file.</source>
        <extracomment>%1 is the kept file, %2 where it leads.</extracomment>
        <translation>Nie można użyć pliku „%1” z zachowanym odczytem: prowadzi do „%2”, a to jest katalog, a nie plik.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a character device, not a file.</source>
        <translation>Nie można użyć pliku „%1” z zachowanym odczytem: prowadzi do „%2”, a to jest urządzenie znakowe, a nie plik.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a block device, not a file.</source>
        <translation>Nie można użyć pliku „%1” z zachowanym odczytem: prowadzi do „%2”, a to jest urządzenie blokowe, a nie plik.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a named pipe (FIFO), not a file.</source>
        <translation>Nie można użyć pliku „%1” z zachowanym odczytem: prowadzi do „%2”, a to jest potok nazwany (FIFO), a nie plik.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is a socket, not a file.</source>
        <translation>Nie można użyć pliku „%1” z zachowanym odczytem: prowadzi do „%2”, a to jest gniazdo, a nie plik.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it leads to &quot;%2&quot;, which is not a regular file.</source>
        <translation>Nie można użyć pliku „%1” z zachowanym odczytem: prowadzi do „%2”, a to nie jest zwykły plik.</translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: it is %2 bytes long, and a kept reading is never more than %3 bytes.</source>
        <extracomment>%1 is the kept file, %2 its size, %3 is 1048576.</extracomment>
        <translation>
            <numerusform>Nie można użyć pliku „%1” z zachowanym odczytem: ma %2 bajt, a zachowany odczyt nigdy nie ma więcej niż %3 bajtów.</numerusform>
            <numerusform>Nie można użyć pliku „%1” z zachowanym odczytem: ma %2 bajty, a zachowany odczyt nigdy nie ma więcej niż %3 bajtów.</numerusform>
            <numerusform>Nie można użyć pliku „%1” z zachowanym odczytem: ma %2 bajtów, a zachowany odczyt nigdy nie ma więcej niż %3 bajtów.</numerusform>
        </translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: the key &quot;%2&quot; is missing from the section [%3].</source>
        <extracomment>%1 is the kept file, %2 a key of the file, %3 its section.</extracomment>
        <translation>Nie można użyć pliku „%1” z zachowanym odczytem: w sekcji [%3] brakuje klucza „%2”.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: the key &quot;%2&quot; holds &quot;%3&quot;, which is not a number.</source>
        <extracomment>%1 is the kept file, %2 a key of the file, %3 what it holds.</extracomment>
        <translation>Nie można użyć pliku „%1” z zachowanym odczytem: klucz „%2” zawiera „%3”, co nie jest liczbą.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: the key &quot;%2&quot; holds &quot;%3&quot;, outside 0 to %4.</source>
        <extracomment>%1 is the kept file, %2 a key of the file, %3 what it holds, %4 the largest number it may hold.</extracomment>
        <translation>Nie można użyć pliku „%1” z zachowanym odczytem: klucz „%2” zawiera „%3”, spoza zakresu od 0 do %4.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is more than %2 bytes long.</source>
        <extracomment>%1 is the kept file, %2 is 1048576.</extracomment>
        <translation>Nie można użyć pliku „%1” z zachowanym odczytem: ma więcej niż %2 bajtów.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it is written in %2, and a kept reading is UTF-8 or ANSI text.</source>
        <extracomment>%1 is the kept file, %2 names an encoding (&quot;UTF-16 (little-endian)&quot;, ...).</extracomment>
        <translation>Nie można użyć pliku „%1” z zachowanym odczytem: jest zapisany w %2, a zachowany odczyt to tekst UTF-8 lub ANSI.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it holds NUL bytes, so it is not UTF-8 or ANSI text (it may be UTF-16 without a byte-order mark).</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>Nie można użyć pliku „%1” z zachowanym odczytem: zawiera bajty NUL, więc nie jest tekstem UTF-8 ani ANSI (może to być UTF-16 bez znacznika kolejności bajtów).</translation>
    </message>
    <message>
        <source>What it holds could not be copied aside (&quot;%1&quot;: %2). The meter starts at zero and leaves the file as it is: nothing is kept this run.</source>
        <extracomment>%1 is the copy it could not make, %2 the system&apos;s reason.</extracomment>
        <translation>Nie udało się zrobić kopii zapasowej jego zawartości („%1”: %2). Licznik zaczyna od zera i zostawia plik bez zmian: w tym uruchomieniu nic nie jest zachowywane.</translation>
    </message>
    <message>
        <source>What it holds could not be copied aside (too many copies beside it already). The meter starts at zero and leaves the file as it is: nothing is kept this run.</source>
        <translation>Nie udało się zrobić kopii zapasowej jego zawartości (obok jest już zbyt wiele kopii). Licznik zaczyna od zera i zostawia plik bez zmian: w tym uruchomieniu nic nie jest zachowywane.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it cannot be opened (%3).</source>
        <extracomment>%1 is the lock file, %2 the kept file, %3 the system&apos;s reason.</extracomment>
        <translation>Nie można użyć pliku blokady „%1”, który chroni „%2” przed drugim licznikiem: nie można go otworzyć (%3).</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it cannot be locked (%3).</source>
        <translation>Nie można użyć pliku blokady „%1”, który chroni „%2” przed drugim licznikiem: nie można go zablokować (%3).</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it cannot be made (%3).</source>
        <translation>Nie można użyć pliku blokady „%1”, który chroni „%2” przed drugim licznikiem: nie można go utworzyć (%3).</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a symbolic link, not a lock file.</source>
        <extracomment>%1 is the lock file, %2 the kept file.</extracomment>
        <translation>Nie można użyć pliku blokady „%1”, który chroni „%2” przed drugim licznikiem: to dowiązanie symboliczne, a nie plik blokady.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it was replaced again and again while it was being locked.</source>
        <translation>Nie można użyć pliku blokady „%1”, który chroni „%2” przed drugim licznikiem: był raz po raz podmieniany podczas blokowania.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a folder, not a lock file.</source>
        <translation>Nie można użyć pliku blokady „%1”, który chroni „%2” przed drugim licznikiem: to katalog, a nie plik blokady.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a character device, not a lock file.</source>
        <translation>Nie można użyć pliku blokady „%1”, który chroni „%2” przed drugim licznikiem: to urządzenie znakowe, a nie plik blokady.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a block device, not a lock file.</source>
        <translation>Nie można użyć pliku blokady „%1”, który chroni „%2” przed drugim licznikiem: to urządzenie blokowe, a nie plik blokady.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a named pipe (FIFO), not a lock file.</source>
        <translation>Nie można użyć pliku blokady „%1”, który chroni „%2” przed drugim licznikiem: to potok nazwany (FIFO), a nie plik blokady.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is a socket, not a lock file.</source>
        <translation>Nie można użyć pliku blokady „%1”, który chroni „%2” przed drugim licznikiem: to gniazdo, a nie plik blokady.</translation>
    </message>
    <message>
        <source>The lock file &quot;%1&quot;, which keeps a second meter off &quot;%2&quot;, cannot be used: it is not a regular file, so it is not a lock file.</source>
        <translation>Nie można użyć pliku blokady „%1”, który chroni „%2” przed drugim licznikiem: to nie jest zwykły plik, więc nie jest to plik blokady.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: it is empty, and a lock file of this program never is. It is left as it is.</source>
        <extracomment>%1 is the lock file, %2 the kept file.</extracomment>
        <translation>„%1” to miejsce pliku blokady, który chroni „%2” przed drugim licznikiem, ale nie jest to plik blokady tego programu: jest pusty, a plik blokady tego programu nigdy nie jest. Zostaje bez zmian.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: it belongs to another user. It is left as it is.</source>
        <translation>„%1” to miejsce pliku blokady, który chroni „%2” przed drugim licznikiem, ale nie jest to plik blokady tego programu: należy do innego użytkownika. Zostaje bez zmian.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: it is not a lock file of this program, and something holds a lock on it. It is left as it is.</source>
        <translation>„%1” to miejsce pliku blokady, który chroni „%2” przed drugim licznikiem, ale nie jest to plik blokady tego programu: nie jest plikiem blokady tego programu, a coś trzyma na nim blokadę. Zostaje bez zmian.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is where the lock file that keeps a second meter off &quot;%2&quot; goes, but it is not one of this program&apos;s lock files: it does not begin as the lock files of this program do. It is left as it is.</source>
        <translation>„%1” to miejsce pliku blokady, który chroni „%2” przed drugim licznikiem, ale nie jest to plik blokady tego programu: nie zaczyna się tak jak pliki blokady tego programu. Zostaje bez zmian.</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (another meter keeps it now).</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>Nie można zapisać odczytu w „%1” (zachowuje go teraz inny licznik).</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (its lock file &quot;%2&quot; cannot be made (%3)).</source>
        <extracomment>%1 is the kept file, %2 its lock file, %3 the system&apos;s reason.</extracomment>
        <translation>Nie można zapisać odczytu w „%1” (nie można utworzyć jego pliku blokady „%2” (%3)).</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (its folder cannot be made).</source>
        <translation>Nie można zapisać odczytu w „%1” (nie można utworzyć jego katalogu).</translation>
    </message>
    <message numerus="yes">
        <source>The reading cannot be saved to &quot;%1&quot; (with the reading written in, it would be %2 bytes long, more than the %3 bytes a kept reading may be; make the rest of the file shorter).</source>
        <extracomment>%1 is the kept file, %2 the size it would have; %3 is 1048576.</extracomment>
        <translation>
            <numerusform>Nie można zapisać odczytu w „%1” (z zapisanym odczytem miałby %2 bajt, więcej niż %3 bajtów dozwolonych dla zachowanego odczytu; skróć resztę pliku).</numerusform>
            <numerusform>Nie można zapisać odczytu w „%1” (z zapisanym odczytem miałby %2 bajty, więcej niż %3 bajtów dozwolonych dla zachowanego odczytu; skróć resztę pliku).</numerusform>
            <numerusform>Nie można zapisać odczytu w „%1” (z zapisanym odczytem miałby %2 bajtów, więcej niż %3 bajtów dozwolonych dla zachowanego odczytu; skróć resztę pliku).</numerusform>
        </translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (its folder &quot;%2&quot; may not be written in, and a save puts a new file in place of the old one there: %3).</source>
        <extracomment>%1 is the kept file, %2 its folder, %3 the system&apos;s reason.</extracomment>
        <translation>Nie można zapisać odczytu w „%1” (w jego katalogu „%2” nie wolno zapisywać, a zapis umieszcza tam nowy plik w miejsce starego: %3).</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (the new file is in place, but its folder could not be written out to the disk: %2).</source>
        <extracomment>%1 is the kept file, %2 the system&apos;s reason.</extracomment>
        <translation>Nie można zapisać odczytu w „%1” (nowy plik jest na miejscu, ale nie udało się zapisać jego katalogu na dysk: %2).</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (the file is left as it was found).</source>
        <translation>Nie można zapisać odczytu w „%1” (plik pozostaje taki, jaki był).</translation>
    </message>
    <message>
        <source>Another %1 (process %2) is already running and keeping its reading in &quot;%3&quot; (its lock file is &quot;%4&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. End the other one first, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 its process ID, %3 the kept file, %4 its lock file.</extracomment>
        <translation>Inny %1 (proces %2) już działa i zachowuje swój odczyt w „%3” (jego plik blokady to „%4”).

Tylko jeden licznik naraz może zachowywać odczyt w pliku, aby nie przepadł żaden policzony czas: ten się nie uruchomi. Najpierw zakończ tamten albo zachowuj ten odczyt w innym pliku.</translation>
    </message>
    <message>
        <source>Another %1 is already running and keeping its reading in &quot;%2&quot; (its lock file is &quot;%3&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. End the other one first, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 the kept file, %3 its lock file.</extracomment>
        <translation>Inny %1 już działa i zachowuje swój odczyt w „%2” (jego plik blokady to „%3”).

Tylko jeden licznik naraz może zachowywać odczyt w pliku, aby nie przepadł żaden policzony czas: ten się nie uruchomi. Najpierw zakończ tamten albo zachowuj ten odczyt w innym pliku.</translation>
    </message>
    <message>
        <source>This meter does not start. Keep the reading in a file of another name.</source>
        <translation>Ten licznik się nie uruchomi. Zachowuj odczyt w pliku o innej nazwie.</translation>
    </message>
    <message>
        <source>This meter does not start. Remove what is in its place, or keep the reading in another file.</source>
        <translation>Ten licznik się nie uruchomi. Usuń to, co jest w jego miejscu, albo zachowuj odczyt w innym pliku.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been written by another meter or program since this meter last read or saved it, so this meter does not save over it: what it holds now stays as it is.

This meter keeps its own reading in &quot;%2&quot; from now on. To go on from that reading later, start the meter with --keep-reading=&quot;%3&quot;.</source>
        <extracomment>Told once. %1 is the kept file, %2 the new file beside it, %3 the same for the command line.</extracomment>
        <translation>Od czasu, gdy ten licznik ostatnio odczytał lub zapisał „%1”, inny licznik lub program zapisał ten plik, więc ten licznik go nie nadpisuje: obecna zawartość pozostaje bez zmian.

Od teraz ten licznik zachowuje swój odczyt w „%2”. Aby później kontynuować od tego odczytu, uruchom licznik z opcją --keep-reading=&quot;%3&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been written by another meter or program since this meter last read or saved it, so this meter does not save over it: what it holds now stays as it is.

Nor can this meter keep its own reading in a new file beside it, so it saves nothing more this run.</source>
        <extracomment>Told once. %1 is the kept file.</extracomment>
        <translation>Od czasu, gdy ten licznik ostatnio odczytał lub zapisał „%1”, inny licznik lub program zapisał ten plik, więc ten licznik go nie nadpisuje: obecna zawartość pozostaje bez zmian.

Ten licznik nie może też zachować swojego odczytu w nowym pliku obok, więc w tym uruchomieniu nie zapisuje już niczego.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been written by another meter or program since this meter last read or saved it, so this meter does not save over it: what it holds now stays as it is.

Nor can this meter keep its own reading in &quot;%2&quot; (%3), so it saves nothing more this run.</source>
        <extracomment>Told once. %1 is the kept file, %2 the new file beside it, %3 the system&apos;s reason.</extracomment>
        <translation>Od czasu, gdy ten licznik ostatnio odczytał lub zapisał „%1”, inny licznik lub program zapisał ten plik, więc ten licznik go nie nadpisuje: obecna zawartość pozostaje bez zmian.

Ten licznik nie może też zachować swojego odczytu w „%2” (%3), więc w tym uruchomieniu nie zapisuje już niczego.</translation>
    </message>
    <message>
        <source>The reading cannot be saved to &quot;%1&quot; (the file is read-only, or another user&apos;s, so it may not be written over).</source>
        <extracomment>%1 is the kept file.</extracomment>
        <translation>Nie można zapisać odczytu w „%1” (plik jest tylko do odczytu albo należy do innego użytkownika, więc nie można go nadpisać).</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: it ends in &quot;%2&quot;, so it names a folder, not a file.</source>
        <extracomment>%1 is the kept file, %2 how it ends: a backslash or slash, &quot;.&quot; or &quot;..&quot;.</extracomment>
        <translation>Nie można użyć odczytu zachowanego w „%1”: nazwa kończy się na „%2”, więc wskazuje katalog, a nie plik.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: to Windows, the colon in its name begins a data stream, so it names the stream &quot;%3&quot; inside the file &quot;%2&quot;, not a file of its own.</source>
        <extracomment>%1 is the kept file, %2 the name before its colon, %3 the name after it.</extracomment>
        <translation>Nie można użyć odczytu zachowanego w „%1”: dla systemu Windows dwukropek w nazwie rozpoczyna strumień danych, więc nazwa wskazuje strumień „%3” wewnątrz pliku „%2”, a nie osobny plik.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its path holds the control character %2, which Windows does not allow in the name of a file or folder.</source>
        <extracomment>%1 is the kept file, %2 a control character&apos;s code (U+0009).</extracomment>
        <translation>Nie można użyć odczytu zachowanego w „%1”: ścieżka zawiera znak sterujący %2, którego Windows nie dopuszcza w nazwie pliku ani katalogu.</translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: its path holds &quot;%2&quot;, which Windows does not allow in the name of a file or folder.</source>
        <extracomment>%1 is the kept file, %2 the character (?, *, &lt;, &gt;, |, &quot;, :).</extracomment>
        <translation>Nie można użyć odczytu zachowanego w „%1”: ścieżka zawiera znak „%2”, którego Windows nie dopuszcza w nazwie pliku ani katalogu.</translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: its path is %2 bytes long, and the system takes paths of at most %3 bytes: a save first writes the new file under the name with %4 more.</source>
        <extracomment>%1 is the kept file, %2 its path&apos;s length, %3 the longest path the system takes, %4 how much longer the save&apos;s names are.</extracomment>
        <translation>
            <numerusform>Nie można użyć odczytu zachowanego w „%1”: jego ścieżka ma %2 bajt, a system przyjmuje ścieżki o długości najwyżej %3 bajtów: zapis najpierw tworzy nowy plik pod nazwą dłuższą o %4.</numerusform>
            <numerusform>Nie można użyć odczytu zachowanego w „%1”: jego ścieżka ma %2 bajty, a system przyjmuje ścieżki o długości najwyżej %3 bajtów: zapis najpierw tworzy nowy plik pod nazwą dłuższą o %4.</numerusform>
            <numerusform>Nie można użyć odczytu zachowanego w „%1”: jego ścieżka ma %2 bajtów, a system przyjmuje ścieżki o długości najwyżej %3 bajtów: zapis najpierw tworzy nowy plik pod nazwą dłuższą o %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The reading kept in &quot;%1&quot; cannot be used: the name of its folder &quot;%2&quot; is %3 bytes long, and the file system takes names of at most %4 bytes.</source>
        <extracomment>%1 is the kept file, %2 the name of a folder on its path, %3 that name&apos;s length, %4 the longest name the file system takes.</extracomment>
        <translation>
            <numerusform>Nie można użyć odczytu zachowanego w „%1”: nazwa jego katalogu „%2” ma %3 bajt, a system plików przyjmuje nazwy o długości najwyżej %4 bajtów.</numerusform>
            <numerusform>Nie można użyć odczytu zachowanego w „%1”: nazwa jego katalogu „%2” ma %3 bajty, a system plików przyjmuje nazwy o długości najwyżej %4 bajtów.</numerusform>
            <numerusform>Nie można użyć odczytu zachowanego w „%1”: nazwa jego katalogu „%2” ma %3 bajtów, a system plików przyjmuje nazwy o długości najwyżej %4 bajtów.</numerusform>
        </translation>
    </message>
    <message>
        <source>The reading kept in &quot;%1&quot; cannot be used: &quot;%2&quot; is a symbolic link of the user %3 in a folder that every user may write in, so it leads wherever %3 chose, perhaps to a file of yours. Such a link is not followed.</source>
        <extracomment>%1 is the kept file, %2 the symbolic link on its way, %3 the user who owns the link (a login name, or a number).</extracomment>
        <translation>Nie można użyć odczytu zachowanego w „%1”: „%2” to dowiązanie symboliczne użytkownika %3 w katalogu, w którym każdy użytkownik może zapisywać, więc prowadzi tam, dokąd chciał %3, może do któregoś z twoich plików. Takie dowiązanie nie jest śledzone.</translation>
    </message>
    <message>
        <source>Another %1 (process %2), run by the user %3, is already running and keeping its reading in &quot;%4&quot; (its lock file is &quot;%5&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. Ask %3 to end that one, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 its process ID, %3 the user who runs it (a login name, or a number), %4 the kept file, %5 its lock file.</extracomment>
        <translation>Inny %1 (proces %2) użytkownika %3 już działa i zachowuje swój odczyt w „%4” (jego plik blokady to „%5”).

Tylko jeden licznik naraz może zachowywać odczyt w pliku, aby nie przepadł żaden policzony czas: ten się nie uruchomi. Poproś użytkownika %3, aby zakończył tamten, albo zachowuj ten odczyt w innym pliku.</translation>
    </message>
    <message>
        <source>Another %1, run by the user %2, is already running and keeping its reading in &quot;%3&quot; (its lock file is &quot;%4&quot;).

Only one meter at a time may keep a file, so that no counting is lost: this one does not start. Ask %2 to end that one, or keep this reading in another file.</source>
        <extracomment>%1 is the program&apos;s name, %2 the user who runs it (a login name, or a number), %3 the kept file, %4 its lock file.</extracomment>
        <translation>Inny %1 użytkownika %2 już działa i zachowuje swój odczyt w „%3” (jego plik blokady to „%4”).

Tylko jeden licznik naraz może zachowywać odczyt w pliku, aby nie przepadł żaden policzony czas: ten się nie uruchomi. Poproś użytkownika %2, aby zakończył tamten, albo zachowuj ten odczyt w innym pliku.</translation>
    </message>
    <message>
        <source>The meter keeping &quot;%1&quot; holds its lock file, but could not also lock the file in &quot;%2&quot;, which is not a folder of this user&apos;s alone: should its lock file be removed while it runs, a second meter could start on the file.</source>
        <extracomment>On the standard error. %1 is the kept file, %2 the folder.</extracomment>
        <translation>Licznik, który zachowuje „%1”, trzyma swój plik blokady, ale nie mógł zablokować pliku także w „%2”, który nie jest katalogiem wyłącznie tego użytkownika: gdyby jego plik blokady usunięto w trakcie działania, drugi licznik mógłby uruchomić się na tym pliku.</translation>
    </message>
    <message>
        <source>The meter keeping &quot;%1&quot; holds its lock file, but could not also lock the file in &quot;%2&quot; (%3): should its lock file be removed while it runs, a second meter could start on the file.</source>
        <extracomment>On the standard error. %1 is the kept file, %2 the folder, %3 the system&apos;s reason.</extracomment>
        <translation>Licznik, który zachowuje „%1”, trzyma swój plik blokady, ale nie mógł zablokować pliku także w „%2” (%3): gdyby jego plik blokady usunięto w trakcie działania, drugi licznik mógłby uruchomić się na tym pliku.</translation>
    </message>
</context>
<context>
    <name>launch</name>
    <message>
        <source>%1: the meter that keeps its reading in &quot;%2&quot; is already running, and has been brought forward.
</source>
        <extracomment>On the terminal (on Windows, only where started from a console), for a second start on a kept file. %1 is the program&apos;s name, %2 the file.</extracomment>
        <translation>%1: licznik, który zachowuje odczyt w „%2”, już działa i został przeniesiony na wierzch.
</translation>
    </message>
</context>
<context>
    <name>main_window::KeptReminder</name>
    <message>
        <source>The reminder interval kept in &quot;%1&quot;, &quot;%2&quot;, is not a number of minutes from %4 to %5. The interval is %3 instead; the kept one is replaced at the next save.</source>
        <extracomment>%1 is the kept file, %2 the interval it holds, %3 the interval used instead, %4 and %5 are 1 and 59 (in the locale&apos;s digits).</extracomment>
        <translation>Odstęp przypomnień zachowany w „%1”, „%2”, nie jest liczbą minut od %4 do %5. Zamiast niego odstęp wynosi %3; zachowany zostanie zastąpiony przy następnym zapisie.</translation>
    </message>
</context>
<context>
    <name>main_window::SavePolicy</name>
    <message>
        <source>The meter keeps counting. This is reported only once.</source>
        <extracomment>After a failed save while the meter counts, which the box tells first.</extracomment>
        <translation>Licznik liczy dalej. Ten komunikat pojawia się tylko raz.</translation>
    </message>
    <message>
        <source>If the program ends now, the reading %1 is not kept. Try again, or close without saving?</source>
        <extracomment>After a failed save at Exit, which the box tells first; its buttons are Retry and Close. %1 is the reading, as 000012:34:56.7.</extracomment>
        <translation>Jeśli program zakończy się teraz, odczyt %1 nie zostanie zachowany. Spróbować ponownie czy zamknąć bez zapisywania?</translation>
    </message>
    <message>
        <source>This is reported only once.</source>
        <translation>Ten komunikat pojawia się tylko raz.</translation>
    </message>
</context>
</TS>
