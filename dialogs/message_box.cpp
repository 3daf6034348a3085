// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/message_box.h"

#include "dialogs/keys.h"
#include "identity.h"
#include "look/look.h"

namespace {

void setUp(QMessageBox& box, const dialogs::Message& message, QWidget* parent)
{
    box.setIcon(message.icon);
    box.setWindowTitle(message.title.isEmpty() ? QString::fromUtf8(identity::name) : message.title);
    box.setTextFormat(Qt::PlainText);
    box.setText(message.text);
    box.setStandardButtons(message.buttons);
    if (message.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(message.defaultButton);
    if (message.escapeButton != QMessageBox::NoButton)
        box.setEscapeButton(message.escapeButton);
    // A window's own font does not pass to the windows it opens.
    box.setFont(parent ? parent->window()->font() : look::dialogFont());
}

} // namespace

namespace dialogs {

QMessageBox::StandardButton ask(const Message& message, QWidget* parent, Qt::WindowModality modality)
{
    QMessageBox box(parent);
    setUp(box, message, parent);
    box.setWindowModality(modality);
    return static_cast<QMessageBox::StandardButton>(execForFreshKeys(box));
}

QMessageBox* tell(const Message& message, QWidget* parent)
{
    auto* box = new QMessageBox(parent);
    setUp(*box, message, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
    return box;
}

QMessageBox* unshown(const Message& message, QWidget* concerning)
{
    auto* box = new QMessageBox;
    setUp(*box, message, concerning);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    return box;
}

} // namespace dialogs
