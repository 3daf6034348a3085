// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/sizing.h"

#include <QFontMetricsF>
#include <QPaintDevice>

#include <algorithm>

namespace look {

TextRoom textRoom(const QFont& font, const QStringList& texts, const QPaintDevice* device)
{
    // Measured for the device's dpi, as the text will be drawn there.
    const QFontMetricsF metrics(font, device);
    TextRoom room;
    room.lineHeight = metrics.height();
    for (const QString& text : texts) {
        // Relative to the start of the baseline: left() is negative where ink hangs out before the
        // text, and bottom() counts down from the baseline, so the ascent is added to measure from
        // the line's top.
        const QRectF ink = metrics.tightBoundingRect(text);
        const qreal advance = metrics.horizontalAdvance(text);
        room.width = std::max({room.width, advance, ink.right()});
        room.inkFromLeft = std::max(room.inkFromLeft, ink.right());
        room.inkFromRight = std::max(room.inkFromRight, advance - ink.left());
        room.inkBottom = std::max(room.inkBottom, metrics.ascent() + ink.bottom());
    }
    return room;
}

// Both factors are pixels per design unit, whatever their names suggest: 120 dpi gives 1.25.
Sizing::Sizing(qreal dpiX, qreal dpiY) : perPixelX(dpiX / 96), perPixelY(dpiY / 96) {}

Sizing::Sizing(const QPaintDevice& device) : Sizing(device.logicalDpiX(), device.logicalDpiY()) {}

void Sizing::need(const QRect& design, const QSizeF& room)
{
    // A new need can change the growth, so sizes and places handed out earlier may no longer
    // match.
    needs.append({design, room});
    settled = false;
}

qreal Sizing::growth() const
{
    settle();
    return grown;
}

QSize Sizing::size(const QSize& design) const
{
    settle();
    return {qRound(design.width() * perPixelX * grown), qRound(design.height() * perPixelY * grown)};
}

QRect Sizing::place(const QRect& design, int parentWidth, Qt::LayoutDirection direction) const
{
    settle();
    QRect placed = placedAt(design, grown);
    // Mirrored in scaled pixels: at 96 dpi and growth 1, a control at 10, 80 wide, in a parent of
    // 300 moves to 300 - 90 = 210.
    if (direction == Qt::RightToLeft)
        placed.moveLeft(qRound(parentWidth * perPixelX * grown) - (placed.left() + placed.width()));
    return placed;
}

QRect Sizing::placedAt(const QRect& design, qreal g) const
{
    // Edge by edge, so that controls that touch in the design still touch.
    const int left = qRound(design.left() * perPixelX * g);
    const int top = qRound(design.top() * perPixelY * g);
    // Not right(), which in a QRect is one less than left + width.
    const int right = qRound((design.left() + design.width()) * perPixelX * g);
    const int bottom = qRound((design.top() + design.height()) * perPixelY * g);
    return {left, top, right - left, bottom - top};
}

// Takes the largest ratio of room to space over both directions, so the design keeps its
// proportions: at 96 dpi, 100 pixels that must hold 125 give 1.25. The result is kept until need()
// is called again.
void Sizing::settle() const
{
    if (settled)
        return;
    settled = true;
    grown = 1;
    for (const Need& n : needs) {
        if (n.design.width() > 0)
            grown = std::max(grown, n.room.width() / (n.design.width() * perPixelX));
        if (n.design.height() > 0)
            grown = std::max(grown, n.room.height() / (n.design.height() * perPixelY));
    }
    // Rounding the edges may take a pixel back.
    const auto allFit = [this] {
        return std::all_of(needs.cbegin(), needs.cend(), [this](const Need& n) {
            const QRect r = placedAt(n.design, grown);
            return r.width() >= n.room.width() && r.height() >= n.room.height();
        });
    };
    // At 96 dpi, a control at 1, 10 wide, that must hold 10.4 starts with growth 1.04: its edges
    // round to 1 and 11, still 10 wide. Six steps bring the right edge to about 11.51, which
    // rounds to 12.
    for (int i = 0; i < 1000 && !allFit(); ++i)
        grown *= 1.001;
}

} // namespace look
