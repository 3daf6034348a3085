// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's language: which one the program speaks, and loading its
// translations (the program's own and Qt's).

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace translations {

// Reads one environment variable; empty when it is unset.
using Environment = std::function<QByteArray(const char* name)>;

// The languages the user asks for, most wanted first, in the form "de_AT".
// On Unix as gettext reads them: nothing under the locale C or POSIX (the
// first of LC_ALL, LC_MESSAGES and LANG that is set, C when none is), which
// LANGUAGE does not override; else LANGUAGE's list up to an entry C or
// POSIX, or that locale's own name when LANGUAGE is unset or empty. Unlike
// gettext, a locale counts whether or not it is installed. On Windows
// LANGUAGE's list, or else the user's display languages (`uiLanguages`,
// "de-AT" or "de").
QStringList wanted(const Environment& environment, const QStringList& uiLanguages);

// The first wanted language that is shipped, as it is named among
// `shipped`, with the country dropped when only the language is shipped
// (de_AT gives de) and the one country shipped when only the language is
// asked for (pt gives pt_BR, zh and zh_SG give zh_CN; Chinese in the
// traditional script does not). Empty when English comes first or nothing
// wanted is shipped: the texts are then the program's own.
QString chosen(const QStringList& wanted, const QStringList& shipped);

// The languages the program carries translations for.
QStringList shipped();

// Installs the chosen language's translations, the program's and Qt's own,
// on the running application object (once for each such object) and
// returns the language; empty for English.
QString install();

} // namespace translations
