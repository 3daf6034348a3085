// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace translations {

namespace {

// Used both to find the files in shipped() and to build the path in install(), so the two must
// agree with the names of the .qm files.
const QString ownPrefix = QStringLiteral("quorvel-timer_");

// Qt lays the windows out from right to left when the translation says so;
// the program's own says it too, for a system without Qt's translations.
//: "LTR", or "RTL" for a language written from right to left.
[[maybe_unused]] constexpr const char* layoutDirection = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

// "de_AT.UTF-8@euro" and "de-AT" give "de_AT".
QString plainName(QString name)
{
    if (const qsizetype at = name.indexOf(QLatin1Char('@')); at >= 0)
        name.truncate(at);
    if (const qsizetype dot = name.indexOf(QLatin1Char('.')); dot >= 0)
        name.truncate(dot);
    // Done after the cuts, so only hyphens of the name itself are left to change. The result can
    // be empty, as for ".UTF-8", and callers have to allow for that.
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    return name.trimmed();
}

// Splits a value such as "ja:fr_CA:de" and keeps its order, which is the order of preference.
// Empty items, and items with nothing left after plainName(), are dropped.
QStringList languageList(const QByteArray& value)
{
    QStringList list;
    for (const QString& item : QString::fromLocal8Bit(value).split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (const QString name = plainName(item); !name.isEmpty())
            list << name;
    return list;
}

bool isEnglish(const QString& name)
{
    // The underscore in the prefix keeps out other language codes that merely begin with "en".
    return name == QLatin1String("en") || name.startsWith(QLatin1String("en_"));
}

QString languageOf(const QString& name)
{
    return name.section(QLatin1Char('_'), 0, 0);
}

// Chinese written in the traditional script: Taiwan, Hong Kong, Macao.
bool isTraditionalChinese(const QString& name)
{
    // Whole parts are compared wherever they stand, so both "zh_TW" and "zh_Hant_TW" match.
    const QStringList parts = name.split(QLatin1Char('_'));
    return parts.first() == QLatin1String("zh")
        && (parts.contains(QLatin1String("Hant")) || parts.contains(QLatin1String("TW"))
            || parts.contains(QLatin1String("HK")) || parts.contains(QLatin1String("MO")));
}

// The application object owns the translator, which therefore lives as long as the application
// does. One that fails to load or install is deleted at once, and the result is null.
QTranslator* loaded(const QString& file)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file) && QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

} // namespace

QStringList wanted(const Environment& environment, const QStringList& uiLanguages)
{
#ifdef Q_OS_WIN
    QStringList list = languageList(environment("LANGUAGE"));
    if (list.isEmpty())
        for (const QString& language : uiLanguages)
            list << plainName(language);
    return list;
#else
    Q_UNUSED(uiLanguages);
    QByteArray locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment(name);
        if (!locale.isEmpty())
            break;
    }
    // glibc ignores LANGUAGE under the locale C itself (which POSIX names
    // too), not under C.UTF-8.
    if (locale.isEmpty() || locale == "C" || locale == "POSIX")
        return {};
    // LANGUAGE alone when it is set, up to an entry C, which ends the search.
    const QStringList languages = languageList(environment("LANGUAGE"));
    if (languages.isEmpty())
        return {plainName(QString::fromLocal8Bit(locale))};
    QStringList list;
    for (const QString& name : languages) {
        if (name == QLatin1String("C") || name == QLatin1String("POSIX"))
            break;
        list << name;
    }
    return list;
#endif
}

QString chosen(const QStringList& wanted, const QStringList& shipped)
{
    for (const QString& name : wanted) {
        if (shipped.contains(name))
            return name;
        // English ends the search instead of being skipped, because the untranslated texts already
        // serve it: "en_GB:de" gives an empty result, not "de".
        if (isEnglish(name))
            return {};
        const QString language = languageOf(name);
        if (shipped.contains(language))
            return language;
        // Must come before the country step, which would answer "zh_TW" with "zh_CN". The search
        // continues, so "zh_HK:zh_CN" still reaches "zh_CN" by its second name.
        if (isTraditionalChinese(name))
            continue;
        QStringList countries;
        for (const QString& s : shipped)
            if (languageOf(s) == language)
                countries << s;
        // With two or more countries shipped for the language there is no telling which one suits,
        // so the next wanted name is tried.
        if (countries.size() == 1)
            return countries.first();
    }
    return {};
}

QStringList shipped()
{
    QStringList names;
    // Matched by hand: a name filter is a regular expression to QDir, and
    // would load and compile PCRE at every start (half a megabyte).
    const QStringList files = QDir(QStringLiteral(":/i18n")).entryList(QDir::Files);
    for (const QString& file : files)
        if (file.startsWith(ownPrefix) && file.endsWith(QLatin1String(".qm")))
            names << file.mid(ownPrefix.size()).chopped(3);
    return names;
}

QString install()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return {};
    // Validity is tested rather than emptiness, so an empty answer, meaning English, is remembered
    // as well and a second call adds no translators.
    if (application->property("quorvel-language").isValid())
        return application->property("quorvel-language").toString();

    const QString language =
        chosen(wanted([](const char* name) { return qgetenv(name); }, QLocale::system().uiLanguages()), shipped());
    application->setProperty("quorvel-language", language);
    if (language.isEmpty())
        return language;
    // The result is not checked: if a file does not load, its texts stay untranslated and the
    // language is still returned.
    loaded(QStringLiteral(":/i18n/") + ownPrefix + language + QStringLiteral(".qm"));
    // Qt's own texts: the buttons of the boxes, the context menus, the help.
    // The Windows program carries them; elsewhere they come with Qt.
#ifdef Q_OS_WIN
    const QString qtFolder = QStringLiteral(":/qt-translations");
#else
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
    // Qt asks the translator installed last first, so Qt's own file answers before the program's
    // where both hold the same text.
    loaded(qtFolder + QStringLiteral("/qtbase_") + language + QStringLiteral(".qm"));
    return language;
}

} // namespace translations
