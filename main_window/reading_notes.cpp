// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/reading_notes.h"

#include "keeping/file_system.h"

#include <QDir>
#include <QStringList>
#include <QWidget>

namespace main_window {

ReadingNotes::ReadingNotes(QWidget* r, QWidget* i)
    : reading(r), intervalBox(i), descriptions{r->accessibleDescription(), i->accessibleDescription()}
{
}

void ReadingNotes::setKeptIn(const QString& path)
{
    QString shown = QDir::toNativeSeparators(path);
#ifdef Q_OS_UNIX
    // As the user would type it.
    if (const QString home = keeping::homeFolder(); !home.isEmpty() && home != QLatin1String("/")
        && path.startsWith(home + QLatin1Char('/')))
        shown = QStringLiteral("~") + path.mid(home.size());
#endif
    //: The reading's tooltip, with --keep-reading. %1 is the kept file.
    keptIn = tr("Kept in %1").arg(shown);
    show();
}

void ReadingNotes::setStandingStill(bool still)
{
    if (still == standingStill)
        return;
    standingStill = still;
    show();
}

void ReadingNotes::show()
{
    //: The reading's and the interval box's tooltip while the meter counts but
    //: the interval box is empty or holds no number: the reading stands still.
    const QString still = standingStill ? tr("Standing still: the interval box holds no number") : QString();
    const auto lines = [](const QStringList& all) {
        QStringList given = all;
        given.removeAll(QString());
        return given.join(QLatin1Char('\n'));
    };
    const QString readingNote = lines({still, keptIn});
    // The notes come first, before what each description held already.
    const struct {
        QWidget* widget;
        QString note;
        QString description;
    } shown[] = {{reading, readingNote, lines({readingNote, descriptions[0]})},
                 {intervalBox, still, lines({still, descriptions[1]})}};
    for (const auto& [widget, note, description] : shown) {
        if (widget->toolTip() == note)
            continue;
        widget->setToolTip(note);
        widget->setAccessibleDescription(description);
    }
}

} // namespace main_window
