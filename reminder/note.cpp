// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminder/note.h"

#include "platform/desktop.h"
#include "reminder/keys_once_seen.h"

#include <QPushButton>
#include <QTimer>

namespace reminder {

// Shows the box first and judges it afterwards: the key guard starts as the box appears, and
// attention is asked for only if nothing has activated the box by the end of the window manager's
// span.
QMessageBox* openNote(const dialogs::Message& message, QWidget* concerning)
{
    QMessageBox* box = dialogs::unshown(message, concerning);
    box->setAttribute(Qt::WA_ShowWithoutActivating);
    platform::makeTopmost(box);
    // Without a default button the first one is guarded; with no push button at all `keys` stays
    // null, and attention is asked for regardless.
    auto* button = qobject_cast<QPushButton*>(box->defaultButton() ? box->defaultButton() : box->buttons().value(0));
    auto* keys = button ? new KeysOnceSeen(box, button) : nullptr;
    platform::refuseActivationWhileShown(box, KeysOnceSeen::windowManagerActivation);
    box->show();
    box->raise();
    if (keys)
        keys->appeared();
    // With the box as context the call is dropped if the box is deleted first; `keys` is its
    // child, so both pointers hold when it runs.
    QTimer::singleShot(KeysOnceSeen::windowManagerActivation, box, [box, keys] {
        if (!keys || !keys->activatedSinceAppearing())
            platform::askForAttention(box);
    });
    return box;
}

} // namespace reminder
