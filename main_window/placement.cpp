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
#include <cmath>

namespace main_window {

namespace {

// What a label's text takes: its advance, and its ink clear of the box
// beside it by `clearance` pixels (the design lets the box cover the label's
// last pixel, `covered`).
qreal labelRoom(const QLabel* label, qreal clearance, qreal covered)
{
    const look::TextRoom room = look::textRoom(label->font(), {label->text()}, label);
    // Right-aligned, the text starts at a fraction of a pixel; the ink's
    // box is rounded out to whole pixels, so half of one is no ink.
    const qreal ink = label->layoutDirection() == Qt::RightToLeft ? room.inkFromRight - 0.5 : room.inkFromLeft;
    return std::max(room.width, ink + clearance + covered);
}

qreal labelHeight(const QLabel* label)
{
    return look::textRoom(label->font(), {label->text()}, label).inkBottom;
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

// The controls of a row of the design each take the room their text needs
// where the row has room to spare, rather than the whole window growing
// for one of them: a control wider than designed pushes those after it
// along, into the empty end of the row (the first row) or into the box
// that ends it, which gives up what it does not need (the third). Growing
// the window for one caption pushed its bottom off a laptop's screen.
constexpr int rowLeft = 8;
constexpr int rowRight = 305;   // the message box's right edge
constexpr int gap = 7;          // between a button and what follows it

struct Widths {
    qreal start, interval, intervalBox, message, pause, messageBox;
};

// `covered`: how much of the interval's label its box covers.
Widths widths(const frmVelto& w, qreal clearance, qreal covered)
{
    return {buttonRoom(w.startButton).width(), labelRoom(w.intervalLabel, clearance, covered),
            boxRoom(w.intervalBox).width(),      labelRoom(w.reminderTextLabel, clearance, 0),
            buttonRoom(w.pauseButton).width(),   boxRoom(w.reminderTextBox).width()};
}

look::Sizing sized(frmVelto& w, qreal clearance)
{
    look::Sizing sizing(w);
    // The box covers a pixel of the label in the design, a few once grown.
    const Widths needed = widths(w, clearance, 3);
    const auto across = [](int width, int top, int height) { return QRect(rowLeft, top, width, height); };
    // Heights, control by control.
    sizing.need(layout::startButton, {0, buttonRoom(w.startButton).height()});
    sizing.need(layout::pauseButton, {0, buttonRoom(w.pauseButton).height()});
    sizing.need(layout::intervalLabel, {0, labelHeight(w.intervalLabel)});
    sizing.need(layout::reminderTextLabel, {0, labelHeight(w.reminderTextLabel)});
    sizing.need(layout::intervalBox, boxRoom(w.intervalBox));
    sizing.need(layout::reminderTextBox, {0, boxRoom(w.reminderTextBox).height()});
    // The first row: Start, its label and the box after it, each as wide as
    // designed or as its text, together within the row.
    const int row = rowRight - rowLeft - gap;
    const int startWidth = layout::startButton.width();
    const int intervalWidth = layout::intervalLabel.width() - 1;
    const int boxWidth = layout::intervalBox.width();
    sizing.need(across(row - intervalWidth - boxWidth, 8, 25), {needed.start, 0});
    sizing.need(across(row - startWidth - boxWidth, 8, 25), {needed.interval, 0});
    sizing.need(across(row - boxWidth, 8, 25), {needed.start + needed.interval, 0});
    // The message's label alone in its row.
    sizing.need(QRect(layout::reminderTextLabel.topLeft(), QSize(rowRight - layout::reminderTextLabel.left(), 25)),
                {needed.message, 0});
    // Pause and the message box.
    sizing.need(layout::reminderTextBox, {needed.messageBox, 0});
    sizing.need(across(row, 64, 25), {needed.pause + needed.messageBox, 0});
    sizing.need(layout::resetButton, buttonRoom(w.resetButton));
    sizing.need(layout::exitButton, buttonRoom(w.exitButton));
    // The frame's title, and the outline below it, above the reading.
    const look::TextRoom title = look::textRoom(w.readingFrame->font(), {w.readingFrame->title()}, w.readingFrame);
    sizing.need(QRect(layout::readingFrame.topLeft(), QSize(layout::readingFrame.width(), layout::readingLabel.top())),
                {title.width + 16, title.lineHeight + 3});
    const look::TextRoom reading = look::textRoom(w.readingLabel->font(), ReadingLabel::widestTexts(), w.readingLabel);
    sizing.need(layout::readingLabel, {reading.width, reading.inkBottom});
    return sizing;
}

// `rect` made `more` pixels wider toward the row's end, or moved as far.
QRect wider(QRect rect, int more, Qt::LayoutDirection direction)
{
    if (direction == Qt::RightToLeft)
        rect.setLeft(rect.left() - more);
    else
        rect.setRight(rect.right() + more);
    return rect;
}

QRect moved(const QRect& rect, int by, Qt::LayoutDirection direction)
{
    return rect.translated(direction == Qt::RightToLeft ? -by : by, 0);
}

int beyond(qreal needed, const QRect& placed)
{
    return std::max(0, static_cast<int>(std::ceil(needed)) - placed.width());
}

} // namespace

void placeControls(frmVelto& w)
{
    // As designed where every text fits; a window that grows anyway leaves
    // a pixel between a label's text and the box beside it.
    qreal clearance = 0;
    look::Sizing sizing = sized(w, clearance);
    if (sizing.growth() > 1)
        sizing = sized(w, clearance = 1);

    const Qt::LayoutDirection direction = w.layoutDirection();
    const int width = layout::window.width();
    const auto place = [&](const QRect& design) { return sizing.place(design, width, direction); };
    w.setFixedSize(sizing.size(layout::window));
    const Widths needed =
        widths(w, clearance, place(layout::intervalLabel).intersected(place(layout::intervalBox)).width());

    const QRect start = place(layout::startButton);
    const int startMore = beyond(needed.start, start);
    w.startButton->setGeometry(wider(start, startMore, direction));
    const QRect interval = moved(place(layout::intervalLabel), startMore, direction);
    const int intervalMore = beyond(needed.interval, interval);
    w.intervalLabel->setGeometry(wider(interval, intervalMore, direction));
    w.intervalBox->setGeometry(moved(place(layout::intervalBox), startMore + intervalMore, direction));

    const QRect pause = place(layout::pauseButton);
    const int pauseMore = beyond(needed.pause, pause);
    const QRect widePause = wider(pause, pauseMore, direction);
    w.pauseButton->setGeometry(widePause);

    QRect message = place(layout::reminderTextLabel);
    message = wider(message, beyond(needed.message, message), direction);
    // The label's last row, which the design lets the message box cover, is
    // not drawn over by a Pause button grown below it.
    if (message.intersects(widePause))
        message.setBottom(widePause.top() - 1);
    w.reminderTextLabel->setGeometry(message);
    QRect messageBox = place(layout::reminderTextBox);
    if (direction == Qt::RightToLeft)
        messageBox.setRight(messageBox.right() - pauseMore);
    else
        messageBox.setLeft(messageBox.left() + pauseMore);
    w.reminderTextBox->setGeometry(messageBox);

    w.readingFrame->setGeometry(place(layout::readingFrame));
    w.readingLabel->setGeometry(sizing.place(layout::readingLabel, layout::readingFrame.width(), direction));
    w.resetButton->setGeometry(place(layout::resetButton));
    w.exitButton->setGeometry(place(layout::exitButton));
}

} // namespace main_window
