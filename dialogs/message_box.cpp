// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/message_box.h"

#include "dialogs/keys.h"
#include "identity.h"
#include "look/look.h"
#include "platform/breakable.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStyle>

namespace {

// Copies what the box says as it was written, without the marks that let
// its long paths wrap: the selected part of the text, or else, as Windows'
// own boxes copy, the whole box (on other systems its text).
class CopiedWhole : public QObject {
public:
    CopiedWhole(QMessageBox* copiedBox, QLabel* shownLabel, QString written, QList<qsizetype> marks)
        : QObject(copiedBox), box(copiedBox), label(shownLabel), text(std::move(written)), inserted(std::move(marks))
    {
        box->installEventFilter(this);
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->matches(QKeySequence::Copy))
            return false;
        if (event->type() == QEvent::ShortcutOverride) {
            key->accept();
            return true;
        }
        QGuiApplication::clipboard()->setText(copied());
        return true;
    }

private:
    // Where a place in the shown text stands in the text as written.
    qsizetype written(qsizetype shown) const
    {
        return shown - std::count_if(inserted.begin(), inserted.end(), [shown](qsizetype at) { return at < shown; });
    }

    QString copied() const
    {
        if (label->hasSelectedText()) {
            const qsizetype start = label->selectionStart();
            const qsizetype end = start + label->selectedText().size();
            return text.mid(written(start), written(end) - written(start));
        }
#ifdef Q_OS_WIN
        const QString line = QStringLiteral("---------------------------\n");
        QString whole = line + box->windowTitle() + u'\n' + line + text + u'\n' + line;
        for (const QAbstractButton* button : box->buttons())
            whole += button->text() + QStringLiteral("   ");
        return whole + u'\n' + line;
#else
        return text;
#endif
    }

    QMessageBox* box;
    QLabel* label;
    QString text;
    QList<qsizetype> inserted;
};

void setUp(QMessageBox& box, const dialogs::Message& message, QWidget* parent)
{
    box.setIcon(message.icon);
    box.setWindowTitle(message.title.isEmpty() ? QString::fromUtf8(identity::name) : message.title);
    box.setTextFormat(Qt::PlainText);
    // A window's own font does not pass to the windows it opens.
    box.setFont(parent ? parent->window()->font() : look::dialogFont());
    // Qt makes a box this wide for a long line (Qt's soft limit), beside its
    // icon and margins, and cuts what is wider than the widest it allows.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const int boxRoom = std::min(screen ? screen->availableGeometry().width() / 2 : 500, 500);
    const QStyle* style = box.style();
    const int margin = std::max(style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &box), 11);
    const int room = boxRoom - style->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box) - 6 * margin;
    QList<qsizetype> inserted;
    box.setText(platform::breakable(message.text, QFontMetrics(box.font()), room, inserted));
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        new CopiedWhole(&box, label, message.text, std::move(inserted));
    box.setStandardButtons(message.buttons);
    if (message.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(message.defaultButton);
    if (message.escapeButton != QMessageBox::NoButton)
        box.setEscapeButton(message.escapeButton);
}

std::function<void(QMessageBox&)>& answerer()
{
    static std::function<void(QMessageBox&)> current;
    return current;
}

} // namespace

namespace dialogs {

AnswerInstead::AnswerInstead(std::function<void(QMessageBox&)> answer)
    : previous(std::exchange(answerer(), std::move(answer)))
{
}

AnswerInstead::~AnswerInstead()
{
    answerer() = std::move(previous);
}

QMessageBox::StandardButton ask(const Message& message, QWidget* parent, Qt::WindowModality modality)
{
    QMessageBox box(parent);
    setUp(box, message, parent);
    box.setWindowModality(modality);
    if (const auto answer = answerer()) {
        answer(box);
        return box.clickedButton() ? box.standardButton(box.clickedButton()) : QMessageBox::NoButton;
    }
    return static_cast<QMessageBox::StandardButton>(execForFreshKeys(box));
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
