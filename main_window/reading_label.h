// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFontMetricsF>
#include <QHash>
#include <QStaticText>
#include <QString>
#include <QWidget>

// A one-line label for a text that changes ten times a second, mostly in its
// last character: a change repaints only the characters from the first one
// that differs. Left and top aligned, on the palette's window colour; shown
// to assistive technology as a static text named by its text.
class ReadingLabel : public QWidget {
    Q_OBJECT

public:
    explicit ReadingLabel(const QString& text, QWidget* parent = nullptr);

    QString text() const { return shown; }
    void setText(const QString& text);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Where each character from `first` on starts, and where the last ends.
    void layOut(qsizetype first = 0);

    QString shown;
    QFontMetricsF metrics;
    QList<qreal> starts;
    QHash<QChar, QStaticText> glyphs;   // each character laid out once
};
