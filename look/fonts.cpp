// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/look.h"

#include "platform/desktop.h"

#include <QFontMetricsF>

namespace look {

namespace {
const char* const classicFamily = "MS Sans Serif";
}

QFont dialogFont(qreal designPoints, bool bold)
{
    static const bool substituted = [] {
        QFont::insertSubstitutions(QString::fromLatin1(classicFamily),
                                   {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                                    QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        return true;
    }();
    static_cast<void>(substituted);
    QFont font(QString::fromLatin1(classicFamily));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(designPoints * platform::dialogPointSize() / 8);
    font.setBold(bold);
    return font;
}

QFont fitted(QFont font, const QStringList& samples, int width, int height)
{
    const auto fits = [&](const QFont& f) {
        // Text laid out from the top: the ink must end above the bottom edge.
        const QFontMetricsF metrics(f);
        for (const QString& sample : samples)
            if (metrics.horizontalAdvance(sample) > width
                || metrics.ascent() + metrics.tightBoundingRect(sample).bottom() > height)
                return false;
        return true;
    };
    while (!fits(font) && font.pointSizeF() > 6.0)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    return font;
}

} // namespace look
