// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/placement.h"

#include "look/sizing.h"
#include "main_window/frmVelto.h"
#include "main_window/layout.h"
#include "main_window/reading_label.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace main_window {

namespace {

// A label's text within it, and its ink clear of the box beside it, by
// `clearance` pixels: the design lets the box cover the label's last pixel.
void needForLabel(look::Sizing& sizing, const QLabel* label, const QRect& design, const QRect& box, qreal clearance)
{
    const look::TextRoom room = look::textRoom(label->font(), {label->text()}, label);
    sizing.need(design, {room.width, room.inkBottom});
    QRect uncovered = design;
    if (box.intersects(design) && box.left() > design.left())
        uncovered.setRight(box.left() - 1);
    // Right-aligned, the text starts at a fraction of a pixel; the ink's
    // box is rounded out to whole pixels, so half of one is no ink.
    const qreal ink = label->layoutDirection() == Qt::RightToLeft ? room.inkFromRight - 0.5 : room.inkFromLeft;
    sizing.need(uncovered, {ink + clearance, room.inkBottom});
}

QSizeF buttonRoom(const QPushButton* button)
{
    // Room for the bevel on either side.
    const look::TextRoom room = look::textRoom(button->font(), {button->text()}, button);
    return {room.width + 8, room.lineHeight + 4};
}

QSizeF boxRoom(const QLineEdit* box)
{
    // Its start text whole beside the cursor, within the frame and margins.
    const look::TextRoom room = look::textRoom(box->font(), {box->text()}, box);
    QStyleOptionFrame option;
    option.initFrom(box);
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    return {room.width + 2 * frame + 6, static_cast<qreal>(box->sizeHint().height())};
}

look::Sizing sized(frmVelto& w, qreal clearance)
{
    look::Sizing sizing(w);
    sizing.need(layout::Command2, buttonRoom(w.Command2));
    sizing.need(layout::Command3, buttonRoom(w.Command3));
    sizing.need(layout::Command1, buttonRoom(w.Command1));
    sizing.need(layout::Command4, buttonRoom(w.Command4));
    needForLabel(sizing, w.Label1, layout::Label1, layout::Text1, clearance);
    needForLabel(sizing, w.Label2, layout::Label2, layout::Text2, clearance);
    sizing.need(layout::Text1, boxRoom(w.Text1));
    sizing.need(layout::Text2, boxRoom(w.Text2));
    // The frame's title, and the outline below it, above the reading.
    const look::TextRoom title = look::textRoom(w.Frame1->font(), {w.Frame1->title()}, w.Frame1);
    sizing.need(QRect(layout::Frame1.topLeft(), QSize(layout::Frame1.width(), layout::LblTimer.top())),
                {title.width + 16, title.lineHeight + 3});
    const look::TextRoom reading = look::textRoom(w.LblTimer->font(), ReadingLabel::widestTexts(), w.LblTimer);
    sizing.need(layout::LblTimer, {reading.width, reading.inkBottom});
    return sizing;
}

} // namespace

void placeControls(frmVelto& w)
{
    // As designed where every text fits; a window that grows anyway leaves
    // a pixel between a label's text and the box beside it.
    look::Sizing sizing = sized(w, 0);
    if (sizing.growth() > 1)
        sizing = sized(w, 1);

    const Qt::LayoutDirection direction = w.layoutDirection();
    const int width = layout::window.width();
    w.setFixedSize(sizing.size(layout::window));
    w.Command2->setGeometry(sizing.place(layout::Command2, width, direction));
    w.Label1->setGeometry(sizing.place(layout::Label1, width, direction));
    w.Text1->setGeometry(sizing.place(layout::Text1, width, direction));
    w.Label2->setGeometry(sizing.place(layout::Label2, width, direction));
    w.Command3->setGeometry(sizing.place(layout::Command3, width, direction));
    w.Text2->setGeometry(sizing.place(layout::Text2, width, direction));
    w.Frame1->setGeometry(sizing.place(layout::Frame1, width, direction));
    w.LblTimer->setGeometry(sizing.place(layout::LblTimer, layout::Frame1.width(), direction));
    w.Command1->setGeometry(sizing.place(layout::Command1, width, direction));
    w.Command4->setGeometry(sizing.place(layout::Command4, width, direction));
}

} // namespace main_window
