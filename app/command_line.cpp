// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include "app/help_text.h"

#include "identity.h"
#include "keeping/file_system.h"
#include "keeping_messages/messages.h"
#include "keeping/reading_store.h"
#include "platform/desktop.h"
#include "translations/translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringDecoder>

#include <optional>
#include <utility>
#include <string_view>
#include <vector>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace CommandLine {

namespace {

// Turns the command line into either Options or a text to show with an exit code. parse() calls
// read(), which makes a short-lived core application, loads the translations, gives Qt's parser
// the program's own options and those Qt itself takes, and then checks the file after
// --keep-reading. What comes back is a variant: Options to start with, or a Told, which parse()
// shows only after read() has returned and its application object is gone. The first check that
// fails decides the answer, so their order matters.
QString translated(const char* text, const char* comment = nullptr)
{
    return QCoreApplication::translate("CommandLine", text, comment);
}

// Holds untranslated source texts, so that the table can be constexpr: the NOOP macros only mark
// them for the translation tools, and addQtOptions() looks the translations up at run time. A text
// and its comment must reach translated() together, as the comment is part of the lookup.
struct QtOption {
    const char* name;
    struct {
        const char* source;
        const char* comment;
    } value;   // none for a switch
    const char* description;
};

// Options that QApplication itself takes; accepted here so that they reach it.
// A value's name is a placeholder, as FILE is.
constexpr QtOption qtOptions[] = {
    {"platform", QT_TRANSLATE_NOOP3("CommandLine", "name[:options]", "placeholder"),
     QT_TRANSLATE_NOOP("CommandLine", "The platform plugin to use: xcb, wayland, offscreen, ...")},
    {"platformpluginpath", QT_TRANSLATE_NOOP3("CommandLine", "path", "placeholder"),
     QT_TRANSLATE_NOOP("CommandLine", "Where to look for platform plugins.")},
    {"platformtheme", QT_TRANSLATE_NOOP3("CommandLine", "theme", "placeholder"),
     QT_TRANSLATE_NOOP("CommandLine", "The platform theme to use.")},
    {"plugin", QT_TRANSLATE_NOOP3("CommandLine", "plugin", "placeholder"),
     QT_TRANSLATE_NOOP("CommandLine", "Loads an additional plugin.")},
    {"qwindowgeometry", QT_TRANSLATE_NOOP3("CommandLine", "geometry", "placeholder"),
     QT_TRANSLATE_NOOP("CommandLine", "The main window's geometry, as WIDTHxHEIGHT+X+Y.")},
    {"qwindowicon", QT_TRANSLATE_NOOP3("CommandLine", "icon", "placeholder"),
     QT_TRANSLATE_NOOP("CommandLine", "The windows' icon.")},
    {"qwindowtitle", QT_TRANSLATE_NOOP3("CommandLine", "title", "placeholder"),
     QT_TRANSLATE_NOOP("CommandLine", "The main window's title.")},
    {"session", QT_TRANSLATE_NOOP3("CommandLine", "session", "placeholder"),
     QT_TRANSLATE_NOOP("CommandLine", "Restores the given desktop session.")},
    {"style", QT_TRANSLATE_NOOP3("CommandLine", "style", "placeholder"),
     QT_TRANSLATE_NOOP("CommandLine", "The widget style: Fusion, Windows, ...")},
    {"stylesheet", QT_TRANSLATE_NOOP3("CommandLine", "file", "placeholder"),
     QT_TRANSLATE_NOOP("CommandLine", "A style sheet for every window.")},
    {"display", QT_TRANSLATE_NOOP3("CommandLine", "display", "placeholder"),
     QT_TRANSLATE_NOOP("CommandLine", "The X display to use (X11).")},
    {"geometry", QT_TRANSLATE_NOOP3("CommandLine", "geometry", "placeholder"),
     QT_TRANSLATE_NOOP("CommandLine", "The same as -qwindowgeometry (X11).")},
    {"name", QT_TRANSLATE_NOOP3("CommandLine", "name", "placeholder"),
     QT_TRANSLATE_NOOP("CommandLine", "The application name for the window manager (X11).")},
    {"title", QT_TRANSLATE_NOOP3("CommandLine", "title", "placeholder"),
     QT_TRANSLATE_NOOP("CommandLine", "The same as -qwindowtitle (X11).")},
    {"visual", QT_TRANSLATE_NOOP3("CommandLine", "visual", "placeholder"),
     QT_TRANSLATE_NOOP("CommandLine", "Forces a TrueColor visual (X11).")},
    {"reverse", {},
     QT_TRANSLATE_NOOP("CommandLine", "Lays the windows out from right to left.")},
    {"widgetcount", {},
     QT_TRANSLATE_NOOP("CommandLine", "Prints how many widgets were left at exit.")},
    {"nograb", {},
     QT_TRANSLATE_NOOP("CommandLine", "Never grabs the mouse or the keyboard.")},
    {"dograb", {},
     QT_TRANSLATE_NOOP("CommandLine", "Grabs the mouse and the keyboard even under a debugger.")},
    {"sync", {},
     QT_TRANSLATE_NOOP("CommandLine", "Talks to the X server synchronously (X11).")},
};

// The options in the order --help lists them.
class Listed {
public:
    explicit Listed(QCommandLineParser& parser) : commandLine(parser) {}

    // An optional value is shown as [=VALUE].
    void add(const QCommandLineOption& option, bool optionalValue = false)
    {
        commandLine.addOption(option);
        if (!(option.flags() & QCommandLineOption::HiddenFromHelp))
            listed << std::pair{option, optionalValue};
    }

    // As Qt's own help, but in the user's language throughout and in
    // columns of the terminal's width.
    QString help(const QString& usage) const
    {
        QList<help::Row> rows;
        for (const auto& [option, optionalValue] : listed) {
            QStringList names;
            for (const QString& name : option.names())
                names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
            QString shown = names.join(QStringLiteral(", "));
            if (!option.valueName().isEmpty())
                shown += (optionalValue ? QStringLiteral("[=%1]") : QStringLiteral(" <%1>"))
                             .arg(option.valueName());
            rows << help::Row{shown, option.description()};
        }
        return help::laidOut(usage, commandLine.applicationDescription(),
                             QCoreApplication::translate("CommandLine", "Options:"), rows);
    }

private:
    QCommandLineParser& commandLine;
    QList<std::pair<QCommandLineOption, bool>> listed;
};

// Listed by --help-all only.
void addQtOptions(Listed& shown, bool listed)
{
    for (const QtOption& qt : qtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name), translated(qt.description),
                                  qt.value.source ? translated(qt.value.source, qt.value.comment) : QString());
        if (!listed)
            option.setFlags(QCommandLineOption::HiddenFromHelp);
        shown.add(option);
    }
}

// Qt turns bytes that are not UTF-8 into U+FFFD, which would name a
// different file: such a name is refused instead.
// A path in a sentence for the terminal: isolated only in a sentence of the
// other direction, since most terminals show the isolating marks themselves.
QString forTerminal(const QString& path, const QString& sentence)
{
    return sentence.isRightToLeft() ? keeping_messages::path(path) : QDir::toNativeSeparators(path);
}

#ifdef Q_OS_UNIX
// The home folder of the user `name`, from the user database; empty where
// no such user is known.
QString homeOf(const QString& name)
{
    const QByteArray user = name.toLocal8Bit();
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    passwd entry {};
    passwd* found = nullptr;
    if (user.isEmpty() || ::getpwnam_r(user.constData(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found
        || !found->pw_dir || found->pw_dir[0] != '/')
        return {};
    return QFile::decodeName(found->pw_dir);
}
#endif

// Qt turns bytes that are not UTF-8 into U+FFFD, which would name a
// different file: such a name is refused instead.
bool keepsAFileNamedInUtf8(int argc, char** argv)
{
#ifdef Q_OS_UNIX
    // Works on the bytes of argv, because the strings Qt hands out are already decoded and no
    // longer show what was there. The scan does not stop at "--": read() has refused any word
    // after it by the time this is called.
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        std::optional<std::string_view> file;
        // Both spellings count, as the parser takes single-dash words as long options. In
        // "--keep-reading=a" the option is 14 characters long, so the file starts at index 15; the
        // size is tested first because index 14 must lie inside the view. A following word is the
        // file only if it does not begin with a dash, the same rule read() uses.
        for (const std::string_view option : {"--keep-reading", "-keep-reading"}) {
            if (word.starts_with(option) && word.size() > option.size() && word[option.size()] == '=')
                file = word.substr(option.size() + 1);
            else if (word == option && i + 1 < argc && argv[i + 1][0] != '-')
                file = argv[i + 1];
        }
        if (!file)
            continue;
        // Stateless makes a sequence cut off at the end an error at once, instead of one held back
        // for bytes still to come.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // Calling the decoder gives only a proxy; turning it into a QString is what runs the
        // decoding and sets the error state. The variable is therefore needed although its text is
        // not.
        [[maybe_unused]] const QString decoded = utf8(QByteArrayView(file->data(), static_cast<qsizetype>(file->size())));
        if (utf8.hasError())
            return false;
    }
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
#endif
    return true;
}

} // namespace

void describeApplication()
{
    QCoreApplication::setApplicationName(QString::fromUtf8(identity::name));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(identity::version));
    // False in read(), where the instance is a plain QCoreApplication. main() calls this function
    // again once the QApplication exists, and only then is the desktop file name set.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setDesktopFileName(QString::fromUtf8(identity::appId));
}

namespace {

// What the program answers instead of starting; told once the core
// application object is gone, so that a message box may make one of its own.
struct Told {
    QString text;
    // Becomes the exit code in parse(): 1 for a mistake, 0 for help and version.
    bool isError;
};

std::variant<Options, Told> read(int argc, char** argv)
{
    // The application object may rearrange what it is given.
    std::vector<char*> args(argv, argv + argc);
    int count = argc;
    QCoreApplication core(count, args.data());
    describeApplication();
    translations::install();

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine", "A running-time meter with a recurring, always-on-top reminder."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    Listed shown(parser);
    // Qt's own options, with texts of ours: Qt's translations lack them in
    // several languages.
    const QCommandLineOption help(
#ifdef Q_OS_WIN
        {QStringLiteral("?"), QStringLiteral("h"), QStringLiteral("help")},
#else
        {QStringLiteral("h"), QStringLiteral("help")},
#endif
        QCoreApplication::translate("CommandLine", "Displays help on commandline options."));
    shown.add(help);
    shown.add(QCommandLineOption(QStringLiteral("help-all"), QCoreApplication::translate("CommandLine", "Displays help including Qt specific options.")));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QCoreApplication::translate("CommandLine", "Displays version information."));
    shown.add(version);
    //: The name --help gives the file after --keep-reading, in capitals as a
    //: placeholder.
    const QString fileName = QCoreApplication::translate("CommandLine", "FILE");
    //: FILE is the name given the file above; %1 is the default file. The
    //: forms in parentheses are typed as shown, with FILE translated.
    const QString helpSentence = QCoreApplication::translate("CommandLine",
                                    "Keep the reading, the reminder interval and the message between runs: "
                                    "start from what is kept in FILE and save it there at Pause, Reset, Exit, "
                                    "every minute of counting and when a changed box is left. The reading's "
                                    "tooltip names the file. FILE follows an = (--keep-reading=FILE) or comes "
                                    "as the next argument (--keep-reading FILE) where it does not begin with -. "
                                    "A leading ~/ in FILE stands for your home folder. FILE may be left out or "
                                    "left empty (--keep-reading=); it is then %1.");
    const QCommandLineOption keepReading(
        QStringLiteral("keep-reading"), helpSentence.arg(forTerminal(keeping::ReadingStore::defaultPath(), helpSentence)),
        fileName);
    // The file may be left out (see below).
    shown.add(keepReading, true);
    const QStringList given = QCoreApplication::arguments();
    const bool helpAll = given.contains(QLatin1String("--help-all")) || given.contains(QLatin1String("-help-all"));
    addQtOptions(shown, helpAll);

    // The file is optional: --keep-reading with no file after it stands for
    // the default one.
    QStringList arguments = given;
    // After "--" every word is an argument, never an option.
    qsizetype optionsEnd = arguments.indexOf(QLatin1String("--"), 1);
    if (optionsEnd < 0)
        optionsEnd = arguments.size();
    for (qsizetype i = 1; i < optionsEnd; ++i) {
        const bool last = i + 1 == arguments.size();
        if ((arguments[i] == QLatin1String("--keep-reading") || arguments[i] == QLatin1String("-keep-reading"))
            && (last || arguments[i + 1].startsWith(QLatin1Char('-'))))
            arguments[i] += QLatin1Char('=');
    }
    const QString name = QCoreApplication::applicationName();
    const auto error = [&name](const QString& text) { return Told{name + QStringLiteral(": ") + text + QLatin1Char('\n'), true}; };
    if (!parser.parse(arguments))
        //: %1 is what is wrong, as Qt words it ("Unknown option 'x'.").
        return error(QCoreApplication::translate("CommandLine", "%1 See --help.").arg(parser.errorText()));
    if (parser.isSet(help) || helpAll) {
        //: %1 is the program as it was started, then "[options]".
        const QString usage = QCoreApplication::translate("CommandLine", "Usage: %1");
        //: Shown after the program in the usage line.
        const QString program = forTerminal(given.constFirst(), usage) + QLatin1Char(' ') + QCoreApplication::translate("CommandLine", "[options]");
        return Told{shown.help(usage.arg(program)), false};
    }
    if (parser.isSet(version))
        return Told{QStringLiteral("%1 %2\n").arg(name, QCoreApplication::applicationVersion()), false};

    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty())
        return error(QCoreApplication::translate("CommandLine", "Unexpected argument '%1'. See --help.").arg(extra.first()));
    if (!keepsAFileNamedInUtf8(argc, argv))
        return error(QCoreApplication::translate("CommandLine",
                                                 "The name of the file after --keep-reading is not valid UTF-8, so "
                                                 "it cannot be used exactly as given. Rename the file or choose "
                                                 "another."));
    // Which of two files to keep would be a guess.
    if (const QStringList files = parser.values(keepReading); files.size() > 1) {
        const int times = static_cast<int>(files.size());
        return error(QCoreApplication::translate("CommandLine",
                                                 "--keep-reading is given %n times; give it once, with the one file "
                                                 "to keep the reading in.",
                                                 nullptr, times));
    }
    Options options;
    options.noDisplay = NoDisplay::prepare();
    if (parser.isSet(keepReading)) {
        QString file = parser.value(keepReading);
        // No shell expands a ~ after "=": taken as it is, it would make a
        // folder named "~" in the current one.
        if (file == QLatin1String("~") || file.startsWith(QLatin1String("~/"))
            || (QDir::separator() != QLatin1Char('/') && file.startsWith(QLatin1String("~\\")))) {
            const QString home = keeping::homeFolder();
            if (home.isEmpty())
                return error(QCoreApplication::translate("CommandLine",
                                                         "The file after --keep-reading begins with ~, which stands "
                                                         "for your home folder, but no home folder is known (HOME is "
                                                         "not set, and the user database names none). Give the file "
                                                         "with a full path."));
            file = home + file.mid(1);
        }
#ifdef Q_OS_UNIX
        // ~user/ as the shell has it: that user's home folder. A folder
        // named so in the current one is still reached as ./~user/.
        else if (file.startsWith(QLatin1Char('~'))) {
            const qsizetype end = file.indexOf(QLatin1Char('/'));
            const QString user = file.mid(1, end < 0 ? -1 : end - 1);
            const QString home = homeOf(user);
            if (home.isEmpty())
                //: %1 is the user's name as given after ~.
                return error(QCoreApplication::translate("CommandLine",
                                                         "The file after --keep-reading begins with ~%1, which stands for "
                                                         "the home folder of the user %1, but no such user is known. Give "
                                                         "the file with a full path, or with ./ before a name that begins "
                                                         "with ~.")
                                 .arg(user));
            file = home + (end < 0 ? QString() : file.mid(end));
        }
#endif
        const QString defaultPath = keeping::ReadingStore::defaultPath();
        if (file.isEmpty() && defaultPath.isEmpty())
            //: FILE is the name given the file in --help.
            return error(QCoreApplication::translate("CommandLine",
                                                     "No home folder is known to keep the reading in (HOME is not "
                                                     "set, and the user database names none). Give the file: "
                                                     "--keep-reading=FILE."));
        options.keepReading = file.isEmpty() ? defaultPath : QFileInfo(file).absoluteFilePath();
        // The folder it is relative to (or the home folder) may have a name
        // that is not UTF-8 either.
        if (options.keepReading->contains(QChar::ReplacementCharacter)) {
            //: %1 is the folder.
            const QString sentence = QCoreApplication::translate("CommandLine",
                                                                 "The folder of the file after --keep-reading, \"%1\", has a name "
                                                                 "that is not valid UTF-8, so it cannot be used exactly as given. Give "
                                                                 "the file with a full path in UTF-8, or start from another folder.");
            return error(sentence.arg(forTerminal(QFileInfo(*options.keepReading).absolutePath(), sentence)));
        }
        // Only the default folder is made: one the user named that is not
        // there is more likely a typo than a wish, and the reading would be
        // kept where nobody looks for it.
        if (!file.isEmpty() && *options.keepReading != defaultPath) {
            const QString folder = QFileInfo(*options.keepReading).absolutePath();
            if (!QFileInfo::exists(folder)) {
                //: %1 is the folder.
                const QString sentence = QCoreApplication::translate("CommandLine",
                                                                     "The folder of the file after --keep-reading, \"%1\", does not "
                                                                     "exist. Check the name, or make the folder first: only the "
                                                                     "default file's folder is made.");
                return error(sentence.arg(forTerminal(folder, sentence)));
            }
        }
    }
    return options;
}

} // namespace

std::variant<Options, int> parse(int argc, char** argv)
{
    auto result = read(argc, argv);
    if (const Told* told = std::get_if<Told>(&result)) {
        platform::tell(told->text, told->isError);
        return told->isError ? 1 : 0;
    }
    // The Told case has returned above, so the variant holds Options and get() cannot throw.
    return std::get<Options>(std::move(result));
}

} // namespace CommandLine
