#include "reminder/frMessage.h"

#include "platform/desktop.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

QPointer<frMessage> frMessage::current;

frMessage::frMessage(const QString& message)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      Label1(new QLabel(this)),
      Command1(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("frMessage"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Reminder"));
    setWindowIcon(platform::appIcon());
    setFont(platform::dialogFont());
    resize(289, 91);
    // The border stays sizable, but never so small that OK is cut off.
    setMinimumSize(size());

    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 16, 273, 17);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setFocusPolicy(Qt::NoFocus);

    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(96, 56, 81, 25);
    Command1->setFocus();
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    platform::makeTopmost(this);
    Label1->setText(message);
    // A message wider than the label stays readable in full as a tooltip.
    if (Label1->fontMetrics().horizontalAdvance(message) > Label1->width()) {
        Label1->setText(Label1->fontMetrics().elidedText(message, Qt::ElideRight, Label1->width()));
        Label1->setToolTip(message);
    }
    Label1->setAccessibleName(message);
}

frMessage* frMessage::Show(const QString& message)
{
    const bool created = !current;
    if (created)
        current = new frMessage(message);
    current->show();
    current->raise();

    static bool toldNotOnTop = false;
    if (created && !toldNotOnTop && !platform::topmostHonoured()) {
        toldNotOnTop = true;
        auto* note = new QMessageBox(
            QMessageBox::Information, QStringLiteral("Reminder"),
            QStringLiteral("This desktop does not let the Reminder window stay on top of other "
                           "windows. To keep it on top, start the program in an X11 or XWayland "
                           "session (for example with QT_QPA_PLATFORM=xcb)."),
            QMessageBox::Ok, current);
        note->setAttribute(Qt::WA_DeleteOnClose);
        note->setWindowModality(Qt::NonModal);
        note->show();
    }
    return current;
}

frMessage* frMessage::instance()
{
    return current;
}
