// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a window drawn in pixels at 96 dpi, for the classic 8 pt dialog
// font, goes on this screen: its size in twips at the screen's dpi, grown in
// proportion wherever a text at the user's size would not fit, and mirrored
// for a right-to-left language.

#include <QList>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QStringList>

class QFont;
class QPaintDevice;

namespace look {

// What a line of text takes, in pixels of `device`, for the widest of
// `texts`: its advance or ink, whichever reaches further; how far its ink
// reaches from the left edge, and from the right edge when it is aligned
// there; the line's height; and how far below the line's top its ink ends.
struct TextRoom {
    qreal width = 0;
    qreal inkFromLeft = 0;
    qreal inkFromRight = 0;
    qreal lineHeight = 0;
    qreal inkBottom = 0;
};
TextRoom textRoom(const QFont& font, const QStringList& texts, const QPaintDevice* device);

class Sizing {
public:
    // At these logical dots per inch: twips of the design at 96 dpi become
    // dpi / 96 pixels each (with Qt's scaling on, the logical dpi stays 96
    // and Qt scales the pixels).
    Sizing(qreal dpiX, qreal dpiY);
    explicit Sizing(const QPaintDevice& device);

    // The control drawn at `design` must hold `room` pixels, at any growth.
    void need(const QRect& design, const QSizeF& room);

    // How much the design grows beyond its twips so that every need is met:
    // 1 where all fit.
    qreal growth() const;

    QSize size(const QSize& design) const;
    // A control drawn at `design` in a parent drawn `parentWidth` wide,
    // mirrored for a right-to-left parent.
    QRect place(const QRect& design, int parentWidth, Qt::LayoutDirection direction = Qt::LeftToRight) const;

private:
    struct Need {
        QRect design;
        QSizeF room;
    };

    QRect placedAt(const QRect& design, qreal grown) const;
    void settle() const;

    qreal perPixelX;
    qreal perPixelY;
    QList<Need> needs;
    mutable qreal grown = 1;
    mutable bool settled = true;
};

} // namespace look
