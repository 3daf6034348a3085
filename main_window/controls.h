// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's controls, each made at its place in the design with its
// name and font; placeControls() then puts them where they go on the screen.

#include <QFont>
#include <QRect>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class ReadingLabel;

namespace main_window {

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry);
// Pressed by Return and Enter too, and never a default button.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& text, QRect geometry,
                        const QFont& font);
QLineEdit* makeTextBox(QWidget* parent, const char* name, const QString& text, QRect geometry);
// The pale yellow frame around the reading, its title in `font`.
QGroupBox* makeReadingFrame(QWidget* parent, const char* name, const QString& title, QRect geometry,
                            const QFont& font);
// The reading, within its frame.
ReadingLabel* makeReading(QGroupBox* frame, const char* name, QRect geometry, const QFont& font);

} // namespace main_window
