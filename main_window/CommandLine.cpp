/*
 * Checks the command line before the real application object exists and gives back either the
 * options or an exit code. parse() makes a short-lived QCoreApplication on a copy of the
 * arguments, names the program through describeApplication(), then lets the parser judge them.
 * Help, version and unknown options end the process inside the parser; a stray argument comes back
 * as exit code 1. Qt's own options are accepted but not acted on here.
 */
#include "main_window/CommandLine.h"

#include "main_window/frmVelto.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <vector>

#ifndef QUORVEL_VERSION
// The value must be a quoted string, since it is pasted into QStringLiteral.
#define QUORVEL_VERSION "0"
#endif
#ifndef QUORVEL_APP_ID
#define QUORVEL_APP_ID "example.quorvel.Timer"
#endif

namespace CommandLine {

namespace {

// Options that QApplication itself takes; accepted here so that they reach it.
void addQtOptions(QCommandLineParser& parser)
{
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin",
                             "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "style",
                             "stylesheet", "display", "geometry", "name", "title", "visual",
                             "qmljsdebugger"}) {
        // The value name makes the option take the argument after it: without it, the "offscreen"
        // in "-platform offscreen" would count as a stray argument and be refused.
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

} // namespace

void describeApplication()
{
    QCoreApplication::setApplicationName(QString::fromLatin1(frmVelto::applicationTitle));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
    // Skipped when called from parse(), where only a QCoreApplication exists; the desktop file
    // name is set only by a call made under a GUI application.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setDesktopFileName(QStringLiteral(QUORVEL_APP_ID));
}

std::variant<Options, int> parse(int argc, char** argv)
{
    // The application object may rearrange what it is given.
    std::vector<char*> args(argv, argv + argc);
    // QCoreApplication holds on to this count by reference, so it must outlive `core` and is
    // declared before it.
    int count = argc;
    QCoreApplication core(count, args.data());
    describeApplication();

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A running-time meter with a recurring, always-on-top reminder."));
    // Qt's options are written with one dash: "-style" must be read as one name, not as the
    // letters s, t, y, l and e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    addQtOptions(parser);
    parser.process(core);   // answers --help and --version, and rejects unknown options

    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty()) {
        std::fprintf(stderr, "%s: Unexpected argument '%s'. See --help.\n",
                     qPrintable(QCoreApplication::applicationName()), qPrintable(extra.first()));
        return 1;
    }
    return Options{};
}

} // namespace CommandLine
