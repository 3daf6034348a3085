// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of both windows and of their boxes comes through the translator:
// under the pseudo-translation, which accents every letter of the program's
// own texts, no unaccented vowel is left but in what they quote (file names).
#include "gui_helpers.h"
#include "kept_files.h"
#include "keeping/reading_store.h"
#include "main_window/frmVelto.h"
#include "main_window/reading_label.h"
#include "meter/profile.h"
#include "reminder/frMessage.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using namespace testing_support;

namespace {

// What is left of `text` that did not come through the translator: its
// unaccented vowels, once the quoted names are taken out.
QString untranslated(QString text, const QStringList& quoted = {})
{
    // Names are removed in the order given, so a name that contains another must come before it.
    for (const QString& q : quoted)
        text.remove(q);
    // Takes the whole run of non-blanks around a plain vowel, so the failure message shows a word
    // and not a letter. A word without vowels, or a number, goes unnoticed.
    static const QRegularExpression word(QStringLiteral("\\S*[AEIOUaeiou]\\S*"));
    QStringList left;
    for (auto m = word.globalMatch(text); m.hasNext();)
        left << m.next().captured();
    return left.join(QLatin1Char(' '));
}

// A macro, so that a failure returns from the test function itself and names the expression and
// line that were checked. Empty text is refused first, since it has no vowels and would pass. The
// do-while lets it stand in an if/else chain without braces, and a braced list of names survives
// because __VA_ARGS__ puts its commas back.
#define QVERIFY_TRANSLATED(text, ...)                                                                  \
    do {                                                                                               \
        const QString shownText = (text);                                                              \
        QVERIFY2(!shownText.isEmpty(), #text " is empty");                                             \
        const QString left = untranslated(shownText __VA_OPT__(,) __VA_ARGS__);                                 \
        QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("%1: \"%2\" is not translated: %3")         \
                                                 .arg(QLatin1String(#text), shownText, left)));         \
    } while (false)

} // namespace

namespace {

// The note that a save failed: a window of its own, not the main window's.
QList<QMessageBox*> openNotes()
{
    QList<QMessageBox*> notes;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible())
            notes << box;
    return notes;
}

QMessageBox* openNote()
{
    const QList<QMessageBox*> notes = openNotes();
    return notes.size() == 1 ? notes.front() : nullptr;
}

} // namespace

class PseudoTranslationTest : public QObject {
    Q_OBJECT

    QTranslator pseudo;
    // Turns null when the window is deleted, so cleanup can run whether or not a test has already
    // closed it.
    QPointer<frmVelto> w;

private slots:
    // Runs once, before any window is created, so that the windows find the translator when they
    // look up their texts. If it fails, Qt Test skips the test functions.
    void initTestCase()
    {
        QVERIFY(pseudo.load(QStringLiteral(":/i18n/quorvel-timer_en_XA.qm")));
        QVERIFY(QCoreApplication::installTranslator(&pseudo));
    }

    void cleanup() { closeWindows(w); }

    void everyTextOfTheMainWindow()
    {
        w = openMainWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        const QList<QWidget*> widgets = w->findChildren<QWidget*>();
        int texts = 0;
        for (QWidget* widget : widgets) {
            // The reading and the interval are numbers, not texts.
            if (widget == w->readingLabel || widget == w->intervalBox || !widget->isVisible())
                continue;
            if (auto* label = qobject_cast<QLabel*>(widget))
                QVERIFY_TRANSLATED(label->text());
            else if (auto* button = qobject_cast<QPushButton*>(widget))
                QVERIFY_TRANSLATED(button->text());
            else if (auto* frame = qobject_cast<QGroupBox*>(widget))
                QVERIFY_TRANSLATED(frame->title());
            else if (auto* box = qobject_cast<QLineEdit*>(widget))
                QVERIFY_TRANSLATED(box->text());   // the reminder's message until another is typed
            else
                continue;
            ++texts;
            if (!widget->accessibleName().isEmpty())
                QVERIFY_TRANSLATED(widget->accessibleName());
        }
        QCOMPARE(texts, 8);
        QVERIFY_TRANSLATED(w->readingLabel->accessibleDescription());
        // The caption is the program's name and its maker's address.
        QVERIFY(w->windowTitle().startsWith(QStringLiteral("Quorvel Timer - ")));
    }

    void theResetQuestion()
    {
        w = openMainWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        ScriptedBoxes boxes(press(QMessageBox::Cancel));
        realClick(w->resetButton);
        QCOMPARE(boxes.seen.size(), 1);
        QVERIFY_TRANSLATED(boxes.seen[0].title);
        QVERIFY_TRANSLATED(boxes.seen[0].text);
    }

    void theIntervalMessage()
    {
        w = openMainWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->intervalBox->setFocus();
        w->intervalBox->setText(QStringLiteral("75"));
        ScriptedBoxes boxes(press(QMessageBox::Ok));
        QTest::keyClick(w->intervalBox, Qt::Key_Tab);
        runQueued();
        QCOMPARE(boxes.seen.size(), 1);
        QVERIFY_TRANSLATED(boxes.seen[0].text);
    }

    void theReminder()
    {
        w = openMainWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        static_cast<meter::Reading&>(w->state) = {0, 4, 59, 9};
        w->state.Auto_On = true;
        tick(w, 2);
        frMessage* reminder = frMessage::instance();
        QVERIFY(reminder);
        QVERIFY_TRANSLATED(reminder->windowTitle());
        QVERIFY_TRANSLATED(reminder->okButton->text());
        QVERIFY_TRANSLATED(reminder->messageLabel->text());   // the default message
    }

    // The kept file's messages, with the paths and numbers put in.
    void theKeptFilesBoxes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Velto.ini"));
        const QString shown = QDir::toNativeSeparators(path);
        QVERIFY(putFile(path, "[Auto Cycle Time]\nHours= 3\nMinutes= 61\nSeconds= 0\n"));
        {
            ScriptedBoxes loaded(press(QMessageBox::Ok));
            w = openMainWindow([&](frmVelto* f) { f->keepReadingIn(std::make_unique<keeping::ReadingStore>(path)); });
            runQueued();
            QCOMPARE(loaded.seen.size(), 1);
            QVERIFY_TRANSLATED(loaded.seen[0].text, {shown + QStringLiteral(".unusable"), shown, QStringLiteral("Minutes")});
            closeWindows(w);
        }

        // A file that the reading would take past the size limit: its save
        // fails, at Pause and at Exit.
        QByteArray big = "[Auto Cycle Time]\nHours= 0\nMinutes= 0\nSeconds= 0\n[Other]\n";
        big += "Padding=" + QByteArray(static_cast<qsizetype>(meter::profile::maxFileSize) - big.size() - 9, 'x')
            + "\n";
        QVERIFY(putFile(path, big));
        w = openMainWindow([&](frmVelto* f) { f->keepReadingIn(std::make_unique<keeping::ReadingStore>(path)); });
        QVERIFY(QTest::qWaitForWindowActive(w));
        realClick(w->startButton);
        tick(w, 1234);
        realClick(w->pauseButton);
        QTRY_VERIFY(openNote());
        QVERIFY_TRANSLATED(openNote()->text(), {shown});
        openNote()->close();
        settle();
        ScriptedBoxes atExit(press(QMessageBox::Close));
        w->close();
        QCOMPARE(atExit.seen.size(), 1);
        QVERIFY_TRANSLATED(atExit.seen[0].text, {shown});
    }
};

QTEST_MAIN(PseudoTranslationTest)
#include "pseudo_test.moc"
