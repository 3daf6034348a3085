// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminder/frMessage.h"

#include "look/look.h"
#include "platform/desktop.h"
#include "reminder/accessible.h"
#include "reminder/layout.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextLayout>

QPointer<frMessage> frMessage::current;

namespace {

constexpr QSize oneLineSize = reminder::layout::window;
constexpr QRect oneLineLabel = reminder::layout::Label1;
constexpr QRect oneLineButton = reminder::layout::Command1;

struct Wrapped {
    QStringList lines;
    bool cut = false;   // more lines were needed than were allowed
};

// The message in lines of at most `width` pixels, broken at word boundaries
// or, for a word longer than a line, anywhere; at most `maxLines`, the last
// one elided when the message needs more.
Wrapped wrap(QString message, const QFont& font, int width, int maxLines)
{
    message.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    for (QChar breakChar : {QChar(u'\n'), QChar(u'\r'), QChar(QChar::ParagraphSeparator)})
        message.replace(breakChar, QChar::LineSeparator);

    QTextLayout layout(message, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QList<int> starts;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        starts << line.textStart();
    }
    layout.endLayout();
    starts << static_cast<int>(message.size());

    Wrapped result;
    const qsizetype count = starts.size() - 1;
    for (qsizetype i = 0; i < count && i < maxLines; ++i) {
        QString line = message.mid(starts[i], starts[i + 1] - starts[i]);
        line.remove(QChar::LineSeparator);
        // A blank where the line was broken would pull the centred line aside.
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        result.lines << line;
    }
    if (count > maxLines) {
        result.cut = true;
        QString rest = message.mid(starts[maxLines - 1]);
        rest.replace(QChar::LineSeparator, QLatin1Char(' '));
        result.lines.back() = QFontMetrics(font).elidedText(rest, Qt::ElideRight, width);
    }
    if (result.lines.isEmpty())
        result.lines << QString();
    return result;
}

} // namespace

frMessage::frMessage(const QString& message)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      Label1(new QLabel(this)),
      Command1(new QPushButton(QStringLiteral("OK"), this))
{
    reminder::installAccessibility();
    setObjectName(QStringLiteral("frMessage"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Reminder"));
    setWindowIcon(look::appIcon());
    setFont(look::dialogFont());

    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setFocusPolicy(Qt::NoFocus);
    // What the user typed is shown as typed, never interpreted as markup.
    Label1->setTextFormat(Qt::PlainText);

    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFocus();
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    platform::makeTopmost(this);

    // The window grows downwards for a message that needs more lines, up to
    // half the screen's height.
    const int lineSpacing = QFontMetrics(Label1->font()).lineSpacing();
    const int screenHeight = screen() ? screen()->availableGeometry().height() : 768;
    const int maxLines = std::max(1, 1 + (screenHeight / 2 - oneLineSize.height()) / lineSpacing);
    const Wrapped shown = wrap(message, Label1->font(), oneLineLabel.width(), maxLines);
    const int extra = static_cast<int>(shown.lines.size() - 1) * lineSpacing;

    Label1->setText(shown.lines.join(QLatin1Char('\n')));
    Label1->setGeometry(oneLineLabel.adjusted(0, 0, 0, extra));
    Command1->setGeometry(oneLineButton.translated(0, extra));
    resize(oneLineSize + QSize(0, extra));
    // The border stays sizable, but never so small that OK is cut off.
    setMinimumSize(size());

    if (shown.cut)
        Label1->setToolTip(QStringLiteral("<p>%1</p>").arg(message.toHtmlEscaped()));
    Label1->setAccessibleName(message);
}

frMessage* frMessage::Show(const QString& message)
{
    const bool created = !current;
    if (created)
        current = new frMessage(message);
    // The window manager may let the user minimise it; a due reminder
    // brings it back.
    if (current->isMinimized())
        current->setWindowState(current->windowState() & ~Qt::WindowMinimized);
    current->show();
    current->raise();
    if (!created)
        reminder::announce(current);

    static bool toldNotOnTop = false;
    if (created && !toldNotOnTop && !platform::topmostHonoured()) {
        toldNotOnTop = true;
        auto* note = new QMessageBox(
            QMessageBox::Information, QStringLiteral("Reminder"),
            QStringLiteral("This desktop does not let the Reminder window stay on top of other "
                           "windows. To keep it on top, start the program in an X11 or XWayland "
                           "session (for example with QT_QPA_PLATFORM=xcb)."),
            QMessageBox::Ok, current);
        note->setFont(current->font());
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
