// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// --help laid out for a terminal, where an East Asian wide character takes
// two columns: Qt's own layout counts characters, so Japanese and Chinese
// columns do not line up and their lines run past the edge.
namespace help {

// The columns a terminal gives the text: two for each wide or full-width
// character, none for combining marks and invisible format characters.
int columns(QStringView text);

// The text in lines of at most `width` columns, broken at spaces, and
// between East Asian characters where the language allows it; a number
// keeps to what follows it. A word wider than a line is cut.
QStringList wrapped(QStringView text, int width);

struct Row {
    QString names;   // "-h, --help"
    QString description;
};

// The usage line, the description, the heading and the options in two
// columns, within 79 columns as Qt's own.
QString laidOut(const QString& usage, const QString& description, const QString& heading, const QList<Row>& rows);

} // namespace help
