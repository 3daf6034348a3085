// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the program speaks, and that its texts and Qt's own come
// in it.
#include "translations/translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <map>
#include <string>

namespace {

// Checks the choice of language at two levels. The tests of the choice itself pass made-up
// variables and a fixed list of shipped languages through wanted() and then chosen(), so neither
// the machine's settings nor the translations built in affect them. The last test sets the
// process's real variables, runs install() on a fresh application object and compares the texts
// that come out.
translations::Environment environment(std::map<std::string, QByteArray> values)
{
    return [values](const char* name) {
        const auto found = values.find(name);
        // An absent variable reads as an empty one, and wanted() treats both alike: with
        // LC_MESSAGES empty, the search goes on to LANG.
        return found == values.end() ? QByteArray() : found->second;
    };
}

// Both fallbacks of chosen() need this mix: de_AT drops its country to reach de, while pt_PT finds
// pt_BR as the only pt entry. A second pt entry would leave pt_PT with no result.
const QStringList shipped{QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("pt_BR"),
                          QStringLiteral("zh_CN"), QStringLiteral("ar")};

QString chosenFor(std::map<std::string, QByteArray> values, const QStringList& uiLanguages = {})
{
    return translations::chosen(translations::wanted(environment(std::move(values)), uiLanguages), shipped);
}

#ifndef Q_OS_WIN
// With LANGUAGE "ja:fr_CA:de", ja matches nothing and is passed over, then fr_CA drops to fr and
// de is never reached. With "en_GB:de" the English entry ends the search, so the result is empty.
TEST(Translations, TheLanguageIsPickedAsGettextPicksIt)
{
    const struct {
        std::map<std::string, QByteArray> environment;
        const char* chosen;
    } cases[] = {
        {{}, ""},
        {{{"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LANG", "de_AT.UTF-8"}}, "de"},
        {{{"LANG", "de_CH.ISO-8859-1@euro"}}, "de"},
        {{{"LANG", "fr"}}, "fr"},
        {{{"LANG", "en_US.UTF-8"}}, ""},
        {{{"LANG", "ja_JP.UTF-8"}}, ""},
        // The first of LC_ALL, LC_MESSAGES and LANG that is set.
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, "fr"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}, {"LC_ALL", "en_GB.UTF-8"}}, ""},
        {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", ""}}, "fr"},
        // LANGUAGE alone when set, in its order, up to an entry C; never
        // under the locale C or POSIX, but under C.UTF-8.
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "de:fr"}}, "de"},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "ja:fr_CA:de"}}, "fr"},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en_GB:de"}}, ""},
        {{{"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", "ko"}}, ""},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "tlh"}}, ""},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "C"}}, ""},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "C:de"}}, ""},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr:POSIX:de"}}, "fr"},
        {{{"LANGUAGE", "de"}}, ""},
        {{{"LANG", "C"}, {"LANGUAGE", "de"}}, ""},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, "de"},
        {{{"LC_ALL", "C.UTF-8"}, {"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "de"}}, "de"},
        {{{"LANG", "C.UTF-8"}}, ""},
        {{{"LC_ALL", "POSIX"}, {"LANG", "de_DE.UTF-8"}}, ""},
        // The one country shipped, unless the script differs.
        {{{"LANG", "pt_PT.UTF-8"}}, "pt_BR"},
        {{{"LANG", "pt_BR.UTF-8"}}, "pt_BR"},
        {{{"LANG", "zh_SG.UTF-8"}}, "zh_CN"},
        {{{"LANG", "zh_TW.UTF-8"}}, ""},
        {{{"LANG", "zh_HK.UTF-8"}, {"LANGUAGE", "zh_HK:zh_CN"}}, "zh_CN"},
        {{{"LANG", "ar_EG.UTF-8"}}, "ar"},
    };
    for (const auto& c : cases) {
        QStringList described;
        for (const auto& [name, value] : c.environment)
            described << QString::fromStdString(name) + QLatin1Char('=') + QString::fromUtf8(value);
        // The row's variables go into the failure message, since the loop would not otherwise tell
        // which case failed.
        EXPECT_EQ(chosenFor(c.environment), QLatin1String(c.chosen)) << described.join(QLatin1Char(' ')).toStdString();
    }
}
#else
TEST(Translations, TheLanguageIsTheUsersDisplayLanguage)
{
    EXPECT_EQ(chosenFor({}, {QStringLiteral("de-AT"), QStringLiteral("de")}), QStringLiteral("de"));
    EXPECT_EQ(chosenFor({}, {QStringLiteral("ja-JP"), QStringLiteral("fr-FR")}), QStringLiteral("fr"));
    EXPECT_EQ(chosenFor({}, {QStringLiteral("en-US"), QStringLiteral("de-DE")}), QString());
    // Becomes zh_Hans_CN; neither that nor zh is shipped, so the only zh entry is taken.
    EXPECT_EQ(chosenFor({}, {QStringLiteral("zh-Hans-CN")}), QStringLiteral("zh_CN"));
    EXPECT_EQ(chosenFor({}, {QStringLiteral("zh-Hant-TW")}), QString());
    EXPECT_EQ(chosenFor({}, {QStringLiteral("pt-BR")}), QStringLiteral("pt_BR"));
    // As gettext on Windows, LANGUAGE comes first when it is set.
    EXPECT_EQ(chosenFor({{"LANGUAGE", "fr"}}, {QStringLiteral("de-DE")}), QStringLiteral("fr"));
}
#endif

// The program's own texts and Qt's (the boxes' buttons) in the language
// chosen; the English texts as they are.
TEST(Translations, TheProgramsTextsAndQtsOwnComeInTheLanguage)
{
    const struct {
        const char* language;
        const char* reminder;
        const char* cancel;
    } cases[] = {
        {"de_DE.UTF-8", "Erinnerung", "Abbrechen"},
        {"C", "Reminder", "Cancel"},
        {"en_US.UTF-8", "Reminder", "Cancel"},
    };
    for (const auto& c : cases) {
        // Clears a LANGUAGE inherited from the caller, which would otherwise win over the locale.
        qputenv("LANGUAGE", "");
        // LC_ALL is read first, so the machine's LC_MESSAGES and LANG don't matter.
        qputenv("LC_ALL", c.language);
#ifdef Q_OS_WIN
        // wanted() doesn't read LC_ALL on Windows, so LANGUAGE carries the case there.
        qputenv("LANGUAGE", QByteArray(c.language).left(2) == "de" ? "de" : "en");
#endif
        // The application keeps references to argc and argv, so they must outlive it.
        int argc = 1;
        char name[] = "translations_test";
        char* argv[] = {name, nullptr};
        // A new object each round: install() stores its choice on the application and returns
        // early when it finds one.
        QCoreApplication application(argc, argv);
        translations::install();
        EXPECT_EQ(QCoreApplication::translate("frMessage", "Reminder"), QLatin1String(c.reminder)) << c.language;
        // This text comes from Qt's own qtbase file, loaded separately from the program's.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QLatin1String(c.cancel)) << c.language;
    }
    qunsetenv("LC_ALL");
    qunsetenv("LANGUAGE");
}

} // namespace
