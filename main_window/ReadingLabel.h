#pragma once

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
    // Where each character starts, and where the last one ends.
    void layOut();

    QString shown;
    QList<qreal> starts;
};
