// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The message boxes of both windows and of start-up. Each is drawn in the
// font of the window it belongs to (the dialog font at start-up, when there
// is none) and shows its text as written, never as markup: texts quote file
// names and what the user typed, which may hold anything.

#include <QMessageBox>

#include <functional>

namespace dialogs {

struct Message {
    explicit Message(QString shown, QMessageBox::Icon kind = QMessageBox::Warning, QString caption = {})
        : text(std::move(shown)), icon(kind), title(std::move(caption))
    {
    }

    QString text;
    QMessageBox::Icon icon;
    QString title;   // the program's name when empty
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;
};

// Shows the box and waits for its answer. It blocks `parent`'s window, or
// the whole program with Qt::ApplicationModal or without a parent; only a
// key pressed after it opened answers it.
QMessageBox::StandardButton ask(const Message& message, QWidget* parent,
                                Qt::WindowModality modality = Qt::WindowModal);

// A box that blocks nothing, in the font of `concerning`'s window, not
// shown yet and belonging to no window (reminder::openNote()); it is
// deleted once answered.
QMessageBox* unshown(const Message& message, QWidget* concerning);

// For tests: while one lives, ask() shows nothing and waits for nothing.
// It hands `answer` the box it would have shown, set up as it would be,
// and returns the button `answer` clicked on it (NoButton for none). The
// newest one answers; the program makes none.
class AnswerInstead {
public:
    explicit AnswerInstead(std::function<void(QMessageBox&)> answer);
    ~AnswerInstead();
    AnswerInstead(const AnswerInstead&) = delete;
    AnswerInstead& operator=(const AnswerInstead&) = delete;

private:
    std::function<void(QMessageBox&)> previous;
};

} // namespace dialogs
