/*
 * Draws a line of text character by character at positions measured beforehand, so that a change
 * costs only a repaint of its tail. layOut() fills `starts` from the text and the font; setText()
 * uses it to find where the repaint begins, and paintEvent() to place the characters. The two must
 * stay in step, so each change of text or font runs layOut() again before painting. An
 * accessibility factory, installed with the first label, reports the current text as the widget's
 * name.
 */
#include "main_window/ReadingLabel.h"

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
        // Read from the label when asked, so the name needs no updating of its own.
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

ReadingLabel::ReadingLabel(const QString& text, QWidget* parent) : QWidget(parent), shown(text)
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
    // Taken from the old positions, before layOut() replaces them. From "12.3" to "12.4" the first
    // difference is at index 3, so the repaint starts at starts[3]. It runs to the right edge,
    // which also wipes what is left of a longer old text.
    const qreal from = first < starts.size() ? starts[first] : starts.isEmpty() ? 0 : starts.last();
    layOut();
    update(QRect(static_cast<int>(std::floor(from)), 0, width(), height()));
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

QSize ReadingLabel::sizeHint() const
{
    const QFontMetricsF m(font());
    return QSize(static_cast<int>(std::ceil(starts.isEmpty() ? 0 : starts.last())),
                 static_cast<int>(std::ceil(m.height())));
}

void ReadingLabel::layOut()
{
    const QFontMetricsF m(font());
    starts.clear();
    // One entry more than there are characters: "1:2" gives four, the last being the full width.
    // Measuring whole prefixes rather than single characters takes in the kerning between them.
    for (qsizetype i = 0; i <= shown.size(); ++i)
        starts.append(m.horizontalAdvance(shown.left(i)));
}

void ReadingLabel::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    // With WA_OpaquePaintEvent set, Qt clears nothing beforehand: without this fill the old
    // characters would show through.
    p.fillRect(event->rect(), palette().color(backgroundRole()));
    p.setPen(palette().color(foregroundRole()));
    const qreal baseline = QFontMetricsF(font()).ascent();
    const qreal left = event->rect().left();
    // Each character at its place in the whole line, so that a partial
    // repaint matches a full one.
    for (qsizetype i = 0; i < shown.size(); ++i)
        if (starts[i + 1] >= left)
            p.drawText(QPointF(starts[i], baseline), QString(shown[i]));
}

void ReadingLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        // Positions measured with the old font would misplace the characters, and the size hint
        // changes with them.
        layOut();
        updateGeometry();
        update();
    }
    QWidget::changeEvent(event);
}
