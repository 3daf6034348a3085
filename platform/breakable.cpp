// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/breakable.h"

#include <QTextBoundaryFinder>

namespace platform {

// Copies the text run by run between blanks, keeping a run that fits as it is and splitting a
// wider one at grapheme boundaries; mark positions are appended to `inserted` in ascending order,
// without clearing it first.
QString breakable(const QString& text, const QFontMetrics& metrics, int width, QList<qsizetype>& inserted)
{
    QString result;
    result.reserve(text.size());
    qsizetype runStart = 0;
    const auto addRun = [&](qsizetype end) {
        const QString run = text.mid(runStart, end - runStart);
        if (metrics.horizontalAdvance(run) <= width) {
            result += run;
            return;
        }
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, run);
        qsizetype from = 0;
        QString piece;
        for (qsizetype to = graphemes.toNextBoundary(); to > 0; to = graphemes.toNextBoundary()) {
            const QString grapheme = run.mid(from, to - from);
            from = to;
            // With `width` 100 and characters 10 wide, a run of 12 gets marks at 5 and 11. The
            // empty check prevents a second mark right after a separator's.
            if (!piece.isEmpty() && metrics.horizontalAdvance(piece + grapheme) > width / 2) {
                inserted << result.size();
                result += QChar(0x200B);
                piece.clear();
            }
            result += grapheme;
            piece += grapheme;
            // A separator ending the run gets no mark: a blank or the text's end follows.
            if ((grapheme == QLatin1String("\\") || grapheme == QLatin1String("/")) && to < run.size()) {
                inserted << result.size();
                result += QChar(0x200B);
                piece.clear();
            }
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isSpace()) {
            addRun(i);
            result += text[i];
            runStart = i + 1;
        }
    }
    // No blank follows the last run to flush it.
    addRun(text.size());
    return result;
}

} // namespace platform
