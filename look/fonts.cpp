// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/look.h"

#include "platform/desktop.h"

namespace look {

namespace {
const char* const classicFamily = "MS Sans Serif";
}

QFont dialogFont(qreal designPoints, bool bold)
{
    // The substitution table belongs to the whole application, so filling it on the first call is
    // enough.
    static const bool substituted = [] {
        QFont::insertSubstitutions(QString::fromLatin1(classicFamily),
                                   {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                                    QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        return true;
    }();
    static_cast<void>(substituted);
    QFont font(QString::fromLatin1(classicFamily));
    font.setStyleHint(QFont::SansSerif);
    // The design's 8 pt becomes the user's size: with dialogPointSize() at 10, 8 gives 10 pt and
    // 12 gives 15 pt.
    font.setPointSizeF(designPoints * platform::dialogPointSize() / 8);
    font.setBold(bold);
    return font;
}

} // namespace look
