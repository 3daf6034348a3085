// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFontMetricsF>
#include <QHash>
#include <QStaticText>
#include <QString>
#include <QStringList>
#include <QWidget>

// A one-line label for a text that changes ten times a second, mostly in its
// last character: a change repaints only the characters from the first one
// that differs. Top aligned, at the leading edge (the right one right to
// left, its digits still read left to right), on the palette's window
// colour; shown to assistive technology as a static text named by its text.
class ReadingLabel : public QWidget {
    Q_OBJECT

public:
    explicit ReadingLabel(const QString& text, QWidget* parent = nullptr);

    QString text() const { return shown; }
    void setText(const QString& text);

    QSize sizeHint() const override;

    // The widest readings there are, one for each digit.
    static QStringList widestTexts();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Where each character from `first` on starts, and where the last ends.
    void layOut(qsizetype first = 0);
    // Where the line starts within the label.
    qreal origin() const;

    QString shown;
    QFontMetricsF metrics;
    QList<qreal> starts;
    QHash<QChar, QStaticText> glyphs;   // each character laid out once
};
