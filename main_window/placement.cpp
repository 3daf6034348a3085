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
    sizing.need(layout::startButton, buttonRoom(w.startButton));
    sizing.need(layout::pauseButton, buttonRoom(w.pauseButton));
    sizing.need(layout::resetButton, buttonRoom(w.resetButton));
    sizing.need(layout::exitButton, buttonRoom(w.exitButton));
    needForLabel(sizing, w.intervalLabel, layout::intervalLabel, layout::intervalBox, clearance);
    needForLabel(sizing, w.reminderTextLabel, layout::reminderTextLabel, layout::reminderTextBox, clearance);
    sizing.need(layout::intervalBox, boxRoom(w.intervalBox));
    sizing.need(layout::reminderTextBox, boxRoom(w.reminderTextBox));
    // The frame's title, and the outline below it, above the reading.
    const look::TextRoom title = look::textRoom(w.readingFrame->font(), {w.readingFrame->title()}, w.readingFrame);
    sizing.need(QRect(layout::readingFrame.topLeft(), QSize(layout::readingFrame.width(), layout::readingLabel.top())),
                {title.width + 16, title.lineHeight + 3});
    const look::TextRoom reading = look::textRoom(w.readingLabel->font(), ReadingLabel::widestTexts(), w.readingLabel);
    sizing.need(layout::readingLabel, {reading.width, reading.inkBottom});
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
    w.startButton->setGeometry(sizing.place(layout::startButton, width, direction));
    w.intervalLabel->setGeometry(sizing.place(layout::intervalLabel, width, direction));
    w.intervalBox->setGeometry(sizing.place(layout::intervalBox, width, direction));
    w.reminderTextLabel->setGeometry(sizing.place(layout::reminderTextLabel, width, direction));
    w.pauseButton->setGeometry(sizing.place(layout::pauseButton, width, direction));
    w.reminderTextBox->setGeometry(sizing.place(layout::reminderTextBox, width, direction));
    w.readingFrame->setGeometry(sizing.place(layout::readingFrame, width, direction));
    w.readingLabel->setGeometry(sizing.place(layout::readingLabel, layout::readingFrame.width(), direction));
    w.resetButton->setGeometry(sizing.place(layout::resetButton, width, direction));
    w.exitButton->setGeometry(sizing.place(layout::exitButton, width, direction));
}

} // namespace main_window
