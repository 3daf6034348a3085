// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The message boxes of both windows and of start-up. Each is drawn in the
// font of the window it belongs to (the dialog font at start-up, when there
// is none) and shows its text as written, never as markup: texts quote file
// names and what the user typed, which may hold anything.

#include <QMessageBox>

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

// Shows the box beside `parent` and returns at once; the box blocks nothing
// and is deleted once answered.
QMessageBox* tell(const Message& message, QWidget* parent);

// The box tell() shows, in the font of `concerning`'s window, not shown yet
// and belonging to no window (reminder::openNote()).
QMessageBox* unshown(const Message& message, QWidget* concerning);

} // namespace dialogs
