// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminder/frMessage.h"

#include "dialogs/keys.h"
#include "dialogs/message_box.h"
#include "look/look.h"
#include "look/sizing.h"
#include "platform/desktop.h"
#include "reminder/accessible.h"
#include "reminder/keys_once_seen.h"
#include "reminder/layout.h"
#include "reminder/note.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextLayout>

QPointer<frMessage> frMessage::current;

namespace {

// The message in lines of at most `width` pixels, broken at word boundaries
// or, for a word longer than a line, anywhere. A tab counts as a blank: its
// stop would push the rest of the line far to the right.
class Wrapped {
public:
    Wrapped(QString message, const QFont& font, int width) : lineFont(font), lineWidth(width)
    {
        message.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
        for (QChar breakChar : {QChar(u'\n'), QChar(u'\r'), QChar(QChar::ParagraphSeparator)})
            message.replace(breakChar, QChar::LineSeparator);
        message.replace(QLatin1Char('\t'), QLatin1Char(' '));
        text = message;

        QTextLayout layout(text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            starts << line.textStart();
        }
        layout.endLayout();
        if (starts.isEmpty())
            starts << 0;
        starts << static_cast<int>(text.size());
    }

    qsizetype lines() const { return starts.size() - 1; }

    // The first `count` lines, one to a line; when that is not all of them,
    // the last one holds the rest, cut short with "…".
    QString firstLines(qsizetype count) const
    {
        QStringList shown;
        for (qsizetype i = 0; i < count; ++i) {
            QString line = text.mid(starts[i], starts[i + 1] - starts[i]);
            line.remove(QChar::LineSeparator);
            // A blank where the line was broken would pull the centred line aside.
            while (line.endsWith(QLatin1Char(' ')))
                line.chop(1);
            shown << line;
        }
        if (count < lines()) {
            QString rest = text.mid(starts[count - 1]);
            rest.replace(QChar::LineSeparator, QLatin1Char(' '));
            shown.back() = QFontMetrics(lineFont).elidedText(rest, Qt::ElideRight, lineWidth);
        }
        return shown.join(QLatin1Char('\n'));
    }

private:
    QFont lineFont;
    int lineWidth;
    QString text;
    QList<int> starts;
};

// What the desktop cannot do for the reminder, told once, with advice only
// where it helps: an X11 session where there is one to use.
QString shortfall()
{
    if (!platform::beepHeard()) {
        // Wayland, whose compositors keep no window on top either.
        if (platform::x11SessionOffered())
            return frMessage::tr("This desktop does not let the Reminder window stay on top of other windows, "
                                 "nor lets the program beep. To have both, start the program in an X11 or "
                                 "XWayland session (for example with QT_QPA_PLATFORM=xcb).");
        return frMessage::tr("This desktop does not let the Reminder window stay on top of other windows, nor "
                             "lets the program beep: other windows may cover the Reminder, and it opens "
                             "without a sound.");
    }
    if (!platform::topmostHonoured())
        return frMessage::tr("This desktop does not let the Reminder window stay on top of other windows: its "
                             "window manager does not support it, so other windows may cover the Reminder.");
    return {};
}

} // namespace

frMessage::frMessage(const QString& message, reminder::Clock c)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      messageLabel(new QLabel(this)),
      //: The button that closes the reminder.
      okButton(new QPushButton(tr("OK"), this)),
      clock(std::move(c))
{
    reminder::installAccessibility();
    setObjectName(QStringLiteral("frMessage"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Reminder"));
    setWindowIcon(look::appIcon());
    setFont(look::dialogFont());

    messageLabel->setObjectName(QStringLiteral("Label1"));
    messageLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    messageLabel->setFocusPolicy(Qt::NoFocus);
    // What the user typed is shown as typed, never interpreted as markup.
    messageLabel->setTextFormat(Qt::PlainText);

    okButton->setObjectName(QStringLiteral("Command1"));
    okButton->setFocus();
    connect(okButton, &QPushButton::clicked, this, &QWidget::close);
    // As on the main window.
    dialogs::pressOnReturn(okButton);
    keys = new reminder::KeysOnceSeen(this, okButton, clock.now);

    // It opens while the user may be typing elsewhere: the keys stay there.
    // Qt reads this when it makes the native window.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // So inactive, it shows the tooltip that holds a message cut short.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    platform::makeTopmost(this);
    platform::withoutControlBox(this);

    // Its twips on this screen, grown in proportion where a line of the
    // message or OK's caption would not fit; centred as it is, whichever
    // way the language reads.
    namespace layout = reminder::layout;
    look::Sizing sizing(*this);
    const look::TextRoom line = look::textRoom(messageLabel->font(), {}, messageLabel);
    sizing.need(layout::messageLabel, {0, line.lineHeight});
    const look::TextRoom ok = look::textRoom(okButton->font(), {okButton->text()}, okButton);
    sizing.need(layout::okButton, {ok.width + 8, ok.lineHeight + 4});
    const QSize oneLineSize = sizing.size(layout::window);
    const QRect oneLineLabel = sizing.place(layout::messageLabel, layout::window.width());
    const QRect oneLineButton = sizing.place(layout::okButton, layout::window.width());

    // The window grows downwards for a message that needs more lines, up to
    // half the screen's height; its height is what the label itself needs to
    // draw the lines, so none is cut.
    const int screenHeight = screen() ? screen()->availableGeometry().height() : 768;
    const Wrapped wrapped(message, messageLabel->font(), oneLineLabel.width());
    const auto labelHeight = [&](qsizetype lines) {
        messageLabel->setText(wrapped.firstLines(lines));
        return messageLabel->heightForWidth(oneLineLabel.width());
    };
    // The room below a single line stays the same for more lines.
    const int oneLine = std::min(labelHeight(1), oneLineLabel.height());
    const auto extraFor = [&](qsizetype lines) { return std::max(0, labelHeight(lines) - oneLine); };
    const int maxExtra = screenHeight / 2 - oneLineSize.height();
    qsizetype lines = wrapped.lines();
    const bool cut = lines > 1 && extraFor(lines) > maxExtra;
    if (cut) {
        // The most lines that fit, the last of them ending in "…".
        qsizetype fit = 1, tooMany = lines;
        while (tooMany - fit > 1) {
            const qsizetype middle = fit + (tooMany - fit) / 2;
            (extraFor(middle) <= maxExtra ? fit : tooMany) = middle;
        }
        lines = fit;
    }
    const int extra = extraFor(lines);

    messageLabel->setGeometry(oneLineLabel.adjusted(0, 0, 0, extra));
    okButton->setGeometry(oneLineButton.translated(0, extra));
    resize(oneLineSize + QSize(0, extra));
    // The border stays sizable, but never so small that OK is cut off.
    setMinimumSize(size());

    if (cut)
        messageLabel->setToolTip(QStringLiteral("<p>%1</p>").arg(message.toHtmlEscaped()));
    messageLabel->setAccessibleName(message);
}

frMessage* frMessage::open(const QString& message, reminder::Clock clock)
{
    const bool created = !current;
    if (created)
        current = new frMessage(message, std::move(clock));
    // The window manager may let the user minimise it; a due reminder
    // brings it back, without taking the keyboard from the program the
    // user is typing in.
    const bool outOfSight = !created && current->isVisible() && platform::mayBeOutOfSight(current);
    // In front and active, the user is reading it already.
    const bool inFront = !created && current->isVisible() && !outOfSight && current->isActiveWindow();
    if (!inFront)
        platform::refuseActivationWhileShown(current, reminder::KeysOnceSeen::windowManagerActivation);
    if (outOfSight)
        platform::restoreWithoutActivating(current);
    else if (current->isVisible())
        platform::toWorkspaceInFront(current);
    current->show();
    current->raise();
    if (inFront) {
        reminder::announce(current);
    } else {
        current->keys->appeared();
        // Once the window manager has mapped it, and only if it has left it
        // inactive, as asked (Wine ignores a flash before the map). Spoken
        // once: screen readers present an activated alert themselves.
        current->clock.later(reminder::KeysOnceSeen::windowManagerActivation, current, [r = current.data()] {
            if (!r->keys->activatedSinceAppearing()) {
                platform::askForAttention(r);
                reminder::announce(r);
            }
        });
    }

    static bool toldShortfall = false;
    if (created && !toldShortfall) {
        toldShortfall = true;
        if (const QString told = shortfall(); !told.isEmpty())
            reminder::openNote(dialogs::Message(told, QMessageBox::Information, tr("Reminder")), current);
    }
    return current;
}

frMessage* frMessage::instance()
{
    return current;
}

void frMessage::bringToUser()
{
    keys->activatedByUser();
    // Hidden by the window manager without being minimised: only shown
    // anew does it come back.
    if (isVisible() && !isMinimized() && platform::mayBeOutOfSight(this))
        platform::restoreWithoutActivating(this);
    platform::reachedByUser(this);
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}
