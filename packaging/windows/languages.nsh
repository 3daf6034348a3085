; SPDX-License-Identifier: GPL-3.0-or-later
; The installer's languages, the first one the default: each installer and
; uninstaller speaks the system's language where it is one of these. The
; pages and buttons are NSIS's own; the program's texts follow.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "Dutch"
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "Japanese"
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "Arabic"

; The Start-menu shortcut that keeps the reading, after the program's name.
LangString KEEPING_SUFFIX ${LANG_ENGLISH} "(keeps its reading)"
LangString KEEPING_SUFFIX ${LANG_GERMAN} "(behält den Zählerstand)"
LangString KEEPING_SUFFIX ${LANG_FRENCH} "(conserve le relevé)"
LangString KEEPING_SUFFIX ${LANG_SPANISH} "(conserva la lectura)"
LangString KEEPING_SUFFIX ${LANG_ITALIAN} "(conserva la lettura)"
LangString KEEPING_SUFFIX ${LANG_PORTUGUESEBR} "(mantém a leitura)"
LangString KEEPING_SUFFIX ${LANG_DUTCH} "(bewaart de stand)"
LangString KEEPING_SUFFIX ${LANG_POLISH} "(zachowuje odczyt)"
LangString KEEPING_SUFFIX ${LANG_RUSSIAN} "(сохраняет показания)"
LangString KEEPING_SUFFIX ${LANG_JAPANESE} "(計測値を保持)"
LangString KEEPING_SUFFIX ${LANG_SIMPCHINESE} "（保留读数）"
LangString KEEPING_SUFFIX ${LANG_ARABIC} "(يحتفظ بقراءته)"

; Asked while the program runs; the buttons are Retry and Cancel, as Windows names them.
LangString RUNNING ${LANG_ENGLISH} "${NAME} is running. Close it, then choose Retry."
LangString RUNNING ${LANG_GERMAN} "${NAME} läuft gerade. Schließen Sie es und wählen Sie dann „Wiederholen“."
LangString RUNNING ${LANG_FRENCH} "${NAME} est en cours d’exécution. Fermez-le, puis choisissez « Recommencer »."
LangString RUNNING ${LANG_SPANISH} "${NAME} se está ejecutando. Ciérrelo y elija «Reintentar»."
LangString RUNNING ${LANG_ITALIAN} "${NAME} è in esecuzione. Chiudetelo, poi scegliete «Riprova»."
LangString RUNNING ${LANG_PORTUGUESEBR} "${NAME} está em execução. Feche-o e escolha “Repetir”."
LangString RUNNING ${LANG_DUTCH} "${NAME} is actief. Sluit het af en kies daarna ‘Opnieuw’."
LangString RUNNING ${LANG_POLISH} "${NAME} jest uruchomiony. Zamknij go, a następnie wybierz „Ponów próbę”."
LangString RUNNING ${LANG_RUSSIAN} "${NAME} запущен. Закройте его, затем нажмите «Повторить»."
LangString RUNNING ${LANG_JAPANESE} "${NAME} が実行中です。終了してから [再試行] を選んでください。"
LangString RUNNING ${LANG_SIMPCHINESE} "${NAME} 正在运行。请将其关闭，然后选择“重试”。"
LangString RUNNING ${LANG_ARABIC} "${NAME} قيد التشغيل. أغلقه ثم اختر «إعادة المحاولة»."
