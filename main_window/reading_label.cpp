// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/reading_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

class AccessibleReading : public QAccessibleWidget {
public:
    explicit AccessibleReading(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const ReadingLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* accessibleReading(const QString& className, QObject* object)
{
    if (className == QLatin1String("ReadingLabel") && object && object->isWidgetType())
        return new AccessibleReading(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

ReadingLabel::ReadingLabel(const QString& text, QWidget* parent)
    : QWidget(parent), shown(text), metrics(font())
{
    static const bool registered = [] {
        QAccessible::installFactory(accessibleReading);
        return true;
    }();
    static_cast<void>(registered);
    // Every pixel is painted here, so what lies below need not be.
    setAttribute(Qt::WA_OpaquePaintEvent);
    layOut();
}

void ReadingLabel::setText(const QString& text)
{
    if (text == shown)
        return;
    qsizetype first = 0;
    while (first < text.size() && first < shown.size() && text[first] == shown[first])
        ++first;
    shown = text;
    const qreal before = origin();
    layOut(first);
    // Painted at once: a posted update would cost the event loop a wake-up
    // of its own on every tick.
    // At a fractional scale factor (125 %, 150 %) the edge of a partial area
    // falls inside a device pixel, which a partial paint and a full one
    // rasterise differently: there the whole reading is repainted, as it is
    // when a right-aligned reading changes its width.
    const qreal ratio = devicePixelRatioF();
    const bool partial = ratio == std::floor(ratio) && origin() == before;
    const int left = partial ? static_cast<int>(std::floor(origin() + starts[first])) : 0;
    repaint(QRect(left, 0, width(), height()));
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

QSize ReadingLabel::sizeHint() const
{
    return QSize(static_cast<int>(std::ceil(starts.last())), static_cast<int>(std::ceil(metrics.height())));
}

QStringList ReadingLabel::widestTexts()
{
    QStringList texts;
    for (char digit = '0'; digit <= '9'; ++digit) {
        const QString d(QLatin1Char{digit});
        texts << d.repeated(6) + QLatin1Char(':') + d.repeated(2) + QLatin1Char(':') + d.repeated(2)
                     + QLatin1Char('.') + d;
    }
    return texts;
}

qreal ReadingLabel::origin() const
{
    return layoutDirection() == Qt::RightToLeft ? width() - starts.last() : 0;
}

void ReadingLabel::layOut(qsizetype first)
{
    // Character by character, as they are drawn.
    starts.resize(shown.size() + 1);
    starts[0] = 0;
    for (qsizetype i = std::max<qsizetype>(first, 0); i < shown.size(); ++i)
        starts[i + 1] = starts[i] + metrics.horizontalAdvance(shown[i]);
}

void ReadingLabel::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.fillRect(event->rect(), palette().color(backgroundRole()));
    p.setPen(palette().color(foregroundRole()));
    const qreal at = origin();
    const qreal left = event->rect().left() - at;
    // Each character at its place in the whole line, so that a partial
    // repaint matches a full one.
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (starts[i + 1] < left)
            continue;
        auto glyph = glyphs.find(shown[i]);
        if (glyph == glyphs.end()) {
            glyph = glyphs.insert(shown[i], QStaticText(QString(shown[i])));
            glyph->setTextFormat(Qt::PlainText);
            glyph->prepare(QTransform(), font());
        }
        p.drawStaticText(QPointF(at + starts[i], 0), *glyph);
    }
}

void ReadingLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LayoutDirectionChange)
        update();
    if (event->type() == QEvent::FontChange) {
        metrics = QFontMetricsF(font());
        glyphs.clear();
        layOut();
        updateGeometry();
        update();
    }
    QWidget::changeEvent(event);
}
