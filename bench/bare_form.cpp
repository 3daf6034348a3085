// SPDX-License-Identifier: GPL-3.0-or-later
// The floor: the main window's form in bare Qt 6, the same controls in the
// same places, fonts and sizes, and no logic but its reading redrawn ten
// times a second.
#include "main_window/layout.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>
#include <QTimer>

namespace layout = main_window::layout;

namespace {

// The frame drawn as the program draws it, a plain outline: the style's own
// is a picture, whose loading would bring in every image format plugin and
// make the floor higher than it is.
class FrameStyle : public QProxyStyle {
public:
    // Only the group box frame is replaced; every other element still goes to the base style, so
    // the title and the rest keep their usual look.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element != PE_FrameGroupBox) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // Room for one line of title text stays free above the outline: a font height of 19 gives
        // 22, and the upper edge is drawn at 22.5.
        const int top = option->fontMetrics.height() + 3;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(option->palette.color(QPalette::Dark));
        // The half pixels put the one-pixel pen on pixel centres; on whole coordinates
        // antialiasing would smear each edge over two rows.
        painter->drawRoundedRect(QRectF(option->rect).adjusted(0.5, top + 0.5, -0.5, -0.5), 2, 2);
        painter->restore();
    }
};

QFont font(int points, bool bold = false)
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

// Control needs a constructor taking text and parent. The parent deletes the control, so callers
// may drop the pointer, and the geometry counts from the parent's corner.
template <class Control>
Control* placed(QWidget* parent, const QString& text, QRect geometry, const QFont& f)
{
    auto* c = new Control(text, parent);
    c->setGeometry(geometry);
    c->setFont(f);
    return c;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Where the family font() names is not installed, these are tried in order; they are
    // registered before the first font is made.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                                QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    // With CustomizeWindowHint the window gets just the hints listed, hence no maximize button,
    // which suits the fixed size.
    QWidget form(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    form.setWindowTitle(QStringLiteral("Bare form"));
    form.setFont(font(8));
    form.setFixedSize(layout::window);
    placed<QPushButton>(&form, QStringLiteral("Start"), layout::startButton, font(8));
    placed<QLabel>(&form, QStringLiteral("Reminder Interval (mins)"), layout::intervalLabel, font(8))
        ->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* interval = placed<QLineEdit>(&form, QStringLiteral("5"), layout::intervalBox, font(8));
    placed<QLabel>(&form, QStringLiteral("Reminder Message"), layout::reminderTextLabel, font(8))
        ->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placed<QPushButton>(&form, QStringLiteral("Pause"), layout::pauseButton, font(8));
    placed<QLineEdit>(&form, QStringLiteral("Remember to Save"), layout::reminderTextBox, font(8));
    auto* frame = placed<QGroupBox>(&form, QStringLiteral("Hours : Minutes : Seconds . Tenths"), layout::readingFrame,
                                    font(12, true));
    // Without this the frame would not paint the yellow Window colour set in its palette below.
    frame->setAutoFillBackground(true);
    auto* style = new FrameStyle;
    // setStyle() takes no ownership, so the frame is made the parent and deletes the style with
    // itself.
    style->setParent(frame);
    frame->setStyle(style);
    QPalette yellow = frame->palette();
    yellow.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xC0));
    yellow.setColor(QPalette::WindowText, Qt::black);
    frame->setPalette(yellow);
    auto* reading = placed<QLabel>(frame, QStringLiteral("000000:00:00.0"), layout::readingLabel, font(24, true));
    placed<QPushButton>(&form, QStringLiteral("Reset "), layout::resetButton, font(12, true));
    placed<QPushButton>(&form, QStringLiteral("Exit"), layout::exitButton, font(12, true));

    // Counts timeouts, one per tenth of a second. The lambda holds it by reference, which is sound
    // because it lives until exec() returns.
    int n = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++n;
        // Whole divisions split the count: 36754 gives 1 hour, 61 % 60 = 1 minute, 3675 % 60 = 15
        // seconds and 4 tenths, shown as 000001:01:15.4.
        reading->setText(QStringLiteral("%1:%2:%3.%4")
                             .arg(n / 36000, 6, 10, QLatin1Char('0'))
                             .arg(n / 600 % 60, 2, 10, QLatin1Char('0'))
                             .arg(n / 10 % 60, 2, 10, QLatin1Char('0'))
                             .arg(n % 10));
    });
    timer.start(100);
    interval->setFocus();
    form.show();
    return QApplication::exec();
}
