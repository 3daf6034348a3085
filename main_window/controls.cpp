// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/controls.h"

#include "dialogs/keys.h"
#include "main_window/reading_label.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>

namespace {

const QColor paleYellow(0xFF, 0xFF, 0xC0);

// The frame around the reading, drawn as a plain rounded outline: the
// style's own frame is a picture whose loading would bring in every image
// format plugin at start-up.
class FrameStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element != PE_FrameGroupBox) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // Below the title, as the style itself places it.
        const int top = option->fontMetrics.height() + 3;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(option->palette.color(QPalette::Dark));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(option->rect).adjusted(0.5, top + 0.5, -0.5, -0.5), 2, 2);
        painter->restore();
    }
};

template <class Control>
Control* placed(QWidget* parent, const char* name, const QString& text, QRect geometry)
{
    auto* c = new Control(text, parent);
    c->setObjectName(QLatin1String(name));
    c->setGeometry(geometry);
    return c;
}

} // namespace

namespace main_window {

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry)
{
    auto* l = placed<QLabel>(parent, name, text, geometry);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text, QRect geometry,
                        const QFont& font)
{
    auto* b = placed<QPushButton>(parent, name, text, geometry);
    b->setAutoDefault(false);
    b->setFont(font);
    dialogs::pressOnReturn(b);
    return b;
}

QLineEdit* makeTextBox(QWidget* parent, const char* name, const QString& text, QRect geometry)
{
    return placed<QLineEdit>(parent, name, text, geometry);
}

QGroupBox* makeReadingFrame(QWidget* parent, const char* name, const QString& title, QRect geometry,
                            const QFont& font)
{
    auto* frame = placed<QGroupBox>(parent, name, title, geometry);
    frame->setFont(font);
    frame->setAutoFillBackground(true);
    auto* style = new FrameStyle;
    style->setParent(frame);
    frame->setStyle(style);
    QPalette yellow = frame->palette();
    yellow.setColor(QPalette::Window, paleYellow);
    // The background is fixed, so the text on it is too: a dark scheme's
    // light text would all but vanish on pale yellow.
    yellow.setColor(QPalette::WindowText, Qt::black);
    frame->setPalette(yellow);
    return frame;
}

ReadingLabel* makeReading(QGroupBox* frame, const char* name, QRect geometry, const QFont& font)
{
    auto* reading = placed<ReadingLabel>(frame, name, QStringLiteral("000000:00:00.0"), geometry);
    reading->setPalette(frame->palette());
    reading->setFont(font);
    reading->setAccessibleDescription(frame->title());
    return reading;
}

} // namespace main_window
