// SPDX-License-Identifier: GPL-3.0-or-later
// The main window keeping its reading in a file: when it loads and saves,
// and what the user is told when the file cannot be used or saved.
#include "failing_writer.h"
#include "gui_helpers.h"
#include "keeping/file_system.h"
#include "kept_files.h"
#include "keeping/reading_store.h"
#include "keeping_messages/messages.h"
#include "main_window/frmVelto.h"
#include "main_window/reading_label.h"
#include "meter/profile.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace testing_support;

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

class KeptReadingTest : public QObject {
    Q_OBJECT

    QPointer<frmVelto> w;

    void tick(int n = 1) { testing_support::tick(w, n); }
    QString reading() const { return w->readingLabel->text(); }

    // A new main window keeping its reading in `path`.
    void reopen(const QString& path)
    {
        delete w;
        w = openMainWindow([&](frmVelto* f) { f->keepReadingIn(std::make_unique<keeping::ReadingStore>(path)); });
        QVERIFY(QTest::qWaitForWindowActive(w));
    }

    static meter::profile::Reminder keptReminder(const QString& path)
    {
        const QByteArray bytes = contents(path);
        return meter::profile::readReminder(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    }

    // Types into a box as the user does, and leaves it with Tab.
    static void typeAndLeave(QLineEdit* box, const QString& text)
    {
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }

private slots:
    void init()
    {
        w = openMainWindow();
        // Waited for here because the tests go on to click in the window as a user would. Tests
        // that open a window of their own wait again where they need it.
        QVERIFY(QTest::qWaitForWindowActive(w));
    }

    void cleanup() { closeWindows(w); }

    void keptReadingIsLoadedAndSaved()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Velto.ini"));
        QVERIFY(!keeping::ReadingStore(path).save({1, 2, 59, 4}));

        delete w;
        w = openMainWindow([&](frmVelto* f) { f->keepReadingIn(std::make_unique<keeping::ReadingStore>(path)); });
        QCOMPARE(reading(), QStringLiteral("000001:02:59.4"));
        QVERIFY(!w->state.Auto_On);

        realClick(w->startButton);
        tick(5);
        QCOMPARE(keptText(path), QStringLiteral("000001:02:59.4"));   // nothing yet
        tick();
        QCOMPARE(reading(), QStringLiteral("000001:03:00.0"));
        QTRY_COMPARE_WITH_TIMEOUT(keptText(path), QStringLiteral("000001:03:00.0"), saverWaitMs);    // every whole minute
        tick(3);
        realClick(w->pauseButton);
        QTRY_COMPARE_WITH_TIMEOUT(keptText(path), QStringLiteral("000001:03:00.3"), saverWaitMs);    // at Pause

        {
            ScriptedBoxes boxes(press(QMessageBox::Ok));
            realClick(w->resetButton);
            QCOMPARE(boxes.seen.size(), 1);
        }
        tick();
        QTRY_COMPARE_WITH_TIMEOUT(keptText(path), QStringLiteral("000000:00:00.0"), saverWaitMs);    // after a reset

        w->state.Auto_On = true;
        tick(7);
        w->close();
        QCOMPARE(keptText(path), QStringLiteral("000000:00:00.7"));    // at Exit
    }

    // What is kept is the confirmed reset, whenever the program ends after it.
    void aConfirmedResetIsKeptBeforeTheTick_data()
    {
        QTest::addColumn<QString>("interval");
        QTest::newRow("Exit before the next tick") << "5";
        QTest::newRow("interval box empty") << "";
    }

    void aConfirmedResetIsKeptBeforeTheTick()
    {
        QFETCH(QString, interval);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Velto.ini"));
        QVERIFY(!keeping::ReadingStore(path).save({4, 5, 6, 7}));
        delete w;
        w = openMainWindow([&](frmVelto* f) { f->keepReadingIn(std::make_unique<keeping::ReadingStore>(path)); });
        QVERIFY(QTest::qWaitForWindowActive(w));
        realClick(w->startButton);
        tick(3);
        w->intervalBox->setText(interval);
        {
            ScriptedBoxes boxes(press(QMessageBox::Ok));
            realClick(w->resetButton);
            QCOMPARE(boxes.seen.size(), 1);
        }
        tick(interval.isEmpty() ? 5 : 0);
        QCOMPARE(reading(), QStringLiteral("000004:05:07.0"));   // the tick has not reset it yet
        w->close();
        QCOMPARE(keptText(path), QStringLiteral("000000:00:00.0"));
    }

    void aBadKeptFileIsReportedAndLeftAlone()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Velto.ini"));
        const QByteArray bad = "[Auto Cycle Time]\nHours= 3\nMinutes= 61\nSeconds= 0\n";
        QVERIFY(putFile(path, bad));
        delete w;
        ScriptedBoxes boxes(press(QMessageBox::Ok));
        w = openMainWindow([&](frmVelto* f) { f->keepReadingIn(std::make_unique<keeping::ReadingStore>(path)); });
        runQueued();
        QCOMPARE(boxes.seen.size(), 1);
        const SeenBox& seen = boxes.seen[0];
        QVERIFY2(seen.text.contains(QDir::toNativeSeparators(path)), qPrintable(seen.text));
        QVERIFY2(seen.text.contains(QStringLiteral("\"Minutes\" holds \"61\"")), qPrintable(seen.text));
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(seen.modality, Qt::WindowModal);
        QVERIFY(sameFace(seen.textFont, w->font()));
        QCOMPARE(reading(), QStringLiteral("000000:00:00.0"));
        QVERIFY(!w->state.Auto_On);
        w->state.Auto_On = true;
        tick(3);
        QCOMPARE(contents(path), bad);
        // Exit saves over it (the store has copied it aside).
        w->close();
        QCOMPARE(keptText(path), QStringLiteral("000000:00:00.3"));
    }

    // A file the store will not touch: the window says so once, counts,
    // and tries no save that would fail or replace it.
    void aRefusedFileIsReportedOnceAndNeverSaved()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Velto.ini"));
        QVERIFY(QDir().mkpath(path));
        delete w;
        ScriptedBoxes boxes(press(QMessageBox::Ok));
        w = openMainWindow([&](frmVelto* f) { f->keepReadingIn(std::make_unique<keeping::ReadingStore>(path)); });
        runQueued();
        QCOMPARE(boxes.seen.size(), 1);
        QVERIFY2(boxes.seen[0].text.contains(QStringLiteral("\"%1\" cannot be used").arg(keeping_messages::path(path))),
                 qPrintable(boxes.seen[0].text));
        QCOMPARE(boxes.seen[0].textFormat, Qt::PlainText);
        realClick(w->startButton);
        tick(12);
        realClick(w->pauseButton);
        QCOMPARE(reading(), QStringLiteral("000000:00:01.2"));
        w->close();
        // Nothing to report at Exit: nothing was tried.
        QVERIFY2(boxes.seen.size() == 1, qPrintable(boxes.seen.constLast().text));
        QVERIFY(QFileInfo(path).isDir());
    }

    // File names are shown as they are: markup in one is neither obeyed nor
    // allowed to load an image, which from a named pipe would hang the program.
    void fileNamesInMessagesAreShownAsPlainText()
    {
#ifndef Q_OS_UNIX
        QSKIP("needs a named pipe and markup characters in a file name");
#else
        QTemporaryDir dir;
        QVERIFY(mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("p"))).constData(), 0600) == 0);
        const QString folder = dir.filePath(QStringLiteral("Copy <p> to <b>x</b><img src=\"p\">"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/Velto.ini");
        QVERIFY(putFile(path, "[Auto Cycle Time]\nHours= x\n"));
        const QString previous = QDir::currentPath();
        QDir::setCurrent(dir.path());   // where the image's relative name leads
        delete w;
        auto seen = answerNextBox(press(QMessageBox::Ok));
        w = openMainWindow([&](frmVelto* f) { f->keepReadingIn(std::make_unique<keeping::ReadingStore>(path)); });
        settle();
        QVERIFY(seen->shown);
        QCOMPARE(seen->textFormat, Qt::PlainText);
        QVERIFY2(seen->text.contains(path), qPrintable(seen->text));

        // The save that fails, with markup in the name.
        delete w;
        w = openMainWindow([](frmVelto* f) {
            f->keepReadingIn(std::make_unique<keeping::ReadingStore>(QStringLiteral("/proc/<b>x</b><img src=\"p\">/Velto.ini")));
        });
        QVERIFY(QTest::qWaitForWindowActive(w));
        realClick(w->pauseButton);
        QTRY_VERIFY_WITH_TIMEOUT(openNote(), saverWaitMs);
        auto* failed = openNote();
        QCOMPARE(failed->textFormat(), Qt::PlainText);
        QVERIFY(failed->text().contains(QStringLiteral("<b>x</b>")));
        QDir::setCurrent(previous);
#endif
    }

    void aFailedSaveIsReportedOnceAndCountingGoesOn()
    {
        delete w;
        w = openMainWindow([](frmVelto* f) {
            f->keepReadingIn(std::make_unique<keeping::ReadingStore>(QStringLiteral("/proc/quorvel-timer-test/Velto.ini")));
        });
        QVERIFY(QTest::qWaitForWindowActive(w));
        realClick(w->startButton);
        tick(4);
        realClick(w->pauseButton);
        settle();
        const auto boxes = [] { return openNotes().size(); };
        QTRY_COMPARE_WITH_TIMEOUT(boxes(), 1, saverWaitMs);
        QVERIFY(openNote()->text().startsWith(QStringLiteral("The reading cannot be saved")));
        // The save came from Pause: the meter stands still, and says nothing else.
        QVERIFY2(openNote()->text().endsWith(QStringLiteral(".\n\nThis is reported only once.")), qPrintable(openNote()->text()));
        QVERIFY(!openNote()->isModal());
        QVERIFY(sameFace(openNote()->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->font(),
                         w->font()));
        realClick(w->startButton);
        tick(600);
        realClick(w->pauseButton);
        settle();
        QCOMPARE(boxes(), 1);
        QCOMPARE(reading(), QStringLiteral("000000:01:00.4"));
    }

    // Told at Exit even after a failure was told at Pause; Retry saves again.
    void aFailedSaveAtExitIsAlwaysTold()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Velto.ini"));
        auto failing = std::make_shared<int>(3);   // the saves that fail: Pause, Exit, its first retry
        delete w;
        w = openMainWindow([&](frmVelto* f) {
            f->keepReadingIn(std::make_unique<keeping::ReadingStore>(
                path, testing_support::writingWith([failing](QIODevice& file, const QByteArray& bytes) {
                    return (*failing)-- > 0 ? qint64{-1} : file.write(bytes);
                })));
        });
        QVERIFY(QTest::qWaitForWindowActive(w));
        realClick(w->startButton);
        tick(25);
        realClick(w->pauseButton);
        QTRY_VERIFY_WITH_TIMEOUT(openNote(), saverWaitMs);
        openNote()->close();
        settle();
        ScriptedBoxes boxes(press(QMessageBox::Retry));
        w->close();
        settle();   // lets the closed window go
        QCOMPARE(boxes.seen.size(), 2);
        const SeenBox& told = boxes.seen[0];
        QVERIFY2(told.text.startsWith(QStringLiteral("The reading cannot be saved")), qPrintable(told.text));
        QVERIFY2(told.text.contains(QStringLiteral("the reading 000000:00:02.5 is not kept")), qPrintable(told.text));
        QCOMPARE(told.buttons, QMessageBox::Retry | QMessageBox::Close);
        QCOMPARE(told.defaultButton, QMessageBox::Retry);
        QCOMPARE(told.escapeButton, QMessageBox::Close);
        // The program is ending: nothing else is done until it is answered.
        QCOMPARE(told.modality, Qt::ApplicationModal);
        QVERIFY(w.isNull());
        QCOMPARE(keptText(path), QStringLiteral("000000:00:02.5"));
    }

    // Whatever the message holds comes back as it was, in the box and in
    // the reminder; the reading's section stays readable as before.
    void theMessageIsKeptByteForByte_data()
    {
        QTest::addColumn<QString>("message");
        QTest::newRow("plain") << QStringLiteral("Time for a break");
        QTest::newRow("empty") << QString();
        QTest::newRow("line ends") << QStringLiteral("one\ntwo\r\nthree\rfour\n");
        QTest::newRow("ini syntax") << QStringLiteral("a=b; [Auto Cycle Time]\nHours= 99\n;x=");
        QTest::newRow("blanks around") << QStringLiteral("  \t both ends \t  ");
        QTest::newRow("quotes and backslashes") << QStringLiteral("\"C:\\new\\x41\"\\");
        QTest::newRow("non-ASCII") << QString::fromUtf8("Сохраните 保存 حفظ \xF0\x9F\x92\xBE");
        QTest::newRow("long") << QString(30000, QLatin1Char('x')) + QStringLiteral("=\n") + QString(2000, QChar(0x00FC));
    }

    void theMessageIsKeptByteForByte()
    {
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Velto.ini"));
        QVERIFY(!keeping::ReadingStore(path).save({1, 2, 3, 4}));
        reopen(path);
        w->reminderTextBox->setText(message);
        QCOMPARE(w->reminderTextBox->text(), message);
        w->close();
        QCOMPARE(keptText(path), QStringLiteral("000001:02:03.4"));
        QCOMPARE(keptReminder(path).message, message.toStdString());

        reopen(path);
        QCOMPARE(w->reminderTextBox->text(), message);
        QCOMPARE(w->intervalBox->text(), QStringLiteral("5"));
    }

    // A file from before holds neither key: the boxes start as without
    // one, and the first save adds a section of their own after the rest.
    void aFileWithoutTheSettingsLoadsAsBefore()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Velto.ini"));
        const QByteArray old = "; mine\r\n[Auto Cycle Time]\r\nHours= 3\r\nMinutes= 4\r\nSeconds= 5\r\nTenths= 6\r\n";
        QVERIFY(putFile(path, old));
        reopen(path);
        QCOMPARE(w->intervalBox->text(), QStringLiteral("5"));
        QCOMPARE(w->reminderTextBox->text(), QStringLiteral("Remember to Save"));
        QCOMPARE(contents(path), old);
        w->close();
        QCOMPARE(contents(path), old + "[Reminder]\r\nInterval= 5\r\nMessage= \"Remember to Save\"\r\n");
    }

    // Leaving a box that was changed saves; what the box refuses is never
    // kept, and an empty box keeps the last interval it accepted.
    void theSettingsAreSavedWhenABoxIsLeft()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Velto.ini"));
        QVERIFY(!keeping::ReadingStore(path).save({0, 1, 2, 3}, {"5", "Remember to Save"}));
        reopen(path);
        const QByteArray before = contents(path);

        typeAndLeave(w->intervalBox, QStringLiteral("2.5"));
        QTRY_COMPARE_WITH_TIMEOUT(keptReminder(path).interval, std::optional<std::string>("2.5"), saverWaitMs);
        typeAndLeave(w->reminderTextBox, QStringLiteral("Stretch"));
        QTRY_COMPARE_WITH_TIMEOUT(keptReminder(path).message, std::optional<std::string>("Stretch"), saverWaitMs);
        QCOMPARE(keptText(path), QStringLiteral("000000:01:02.3"));

        // Refused: the box says so and empties; nothing is kept of it.
        ScriptedBoxes boxes(press(QMessageBox::Ok));
        typeAndLeave(w->intervalBox, QStringLiteral("60"));
        runQueued();
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(w->intervalBox->text(), QString());
        realClick(w->pauseButton);
        w->close();
        QCOMPARE(keptReminder(path).interval, std::optional<std::string>("2.5"));
        QCOMPARE(keptReminder(path).message, std::optional<std::string>("Stretch"));
        QVERIFY(contents(path) != before);
        reopen(path);
        QCOMPARE(w->intervalBox->text(), QStringLiteral("2.5"));
    }

    // A kept interval the box would refuse is not used: the user hears of
    // it once, the box keeps its own, and the next save replaces it.
    void aBadKeptIntervalIsRefusedOnce_data()
    {
        QTest::addColumn<QByteArray>("interval");
        for (const char* bad : {"60", "0", "59.5", "-5", "ten", "", "2,5", "1e400", "0x10"})
            QTest::newRow(bad) << QByteArray(bad);
    }

    void aBadKeptIntervalIsRefusedOnce()
    {
        QFETCH(QByteArray, interval);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Velto.ini"));
        QVERIFY(putFile(path, "[Auto Cycle Time]\nHours= 1\nMinutes= 2\nSeconds= 3\n[Reminder]\nInterval=" + interval
                                  + "\nMessage=Kept\n"));
        delete w;
        ScriptedBoxes boxes(press(QMessageBox::Ok));
        w = openMainWindow([&](frmVelto* f) { f->keepReadingIn(std::make_unique<keeping::ReadingStore>(path)); });
        runQueued();
        QCOMPARE(boxes.seen.size(), 1);
        const QString told = boxes.seen[0].text;
        QVERIFY(QTest::qWaitForWindowActive(w));
        QVERIFY2(told.contains(QStringLiteral("\"%1\"").arg(QString::fromUtf8(interval))), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("The interval is 5 instead")), qPrintable(told));
        QCOMPARE(w->intervalBox->text(), QStringLiteral("5"));
        QCOMPARE(w->reminderTextBox->text(), QStringLiteral("Kept"));
        QCOMPARE(reading(), QStringLiteral("000001:02:03.0"));
        realClick(w->startButton);
        tick(10);
        realClick(w->pauseButton);
        runQueued();
        QVERIFY2(boxes.seen.size() == 1, qPrintable(boxes.seen.constLast().text));   // once
        w->close();
        QCOMPARE(keptReminder(path).interval, std::optional<std::string>("5"));
    }

    // The file keeps the number, not the locale's way of writing it.
    void theIntervalIsKeptInTheCLocale()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Velto.ini"));
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        reopen(path);
        typeAndLeave(w->intervalBox, QStringLiteral("2,5"));
        w->close();
        QCOMPARE(keptReminder(path).interval, std::optional<std::string>("2.5"));
        reopen(path);
        QCOMPARE(w->intervalBox->text(), QStringLiteral("2,5"));
        QLocale::setDefault(before);
        reopen(path);
        QCOMPARE(w->intervalBox->text(), QStringLiteral("2.5"));
    }

    // Where the reading is kept is in its tooltip and its description, the
    // home folder as ~; standing still is told above it.
    void theReadingSaysWhereItIsKept()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sub/Velto.ini"));
        const QString fields = w->readingLabel->accessibleDescription();
        reopen(path);
        const QString kept = QStringLiteral("Kept in %1").arg(QDir::toNativeSeparators(path));
        QCOMPARE(w->readingLabel->toolTip(), kept);
        QCOMPARE(w->readingLabel->accessibleDescription(), kept + QLatin1Char('\n') + fields);
        realClick(w->startButton);
        w->intervalBox->clear();
        const QString still = QStringLiteral("Standing still: the interval box holds no number");
        QCOMPARE(w->readingLabel->toolTip(), still + QLatin1Char('\n') + kept);
        QCOMPARE(w->intervalBox->toolTip(), still);
        QTest::keyClicks(w->intervalBox, QStringLiteral("5"));
        QCOMPARE(w->readingLabel->toolTip(), kept);
        QCOMPARE(w->intervalBox->toolTip(), QString());

#ifdef Q_OS_UNIX
        const QByteArray home = qgetenv("HOME");
        qputenv("HOME", dir.path().toLocal8Bit());
        reopen(path);
        qputenv("HOME", home);
        QCOMPARE(w->readingLabel->toolTip(), QStringLiteral("Kept in ~/sub/Velto.ini"));
#endif
    }

    void withoutTheOptionNothingIsWritten()
    {
        QStandardPaths::setTestModeEnabled(true);
        const QString path = keeping::ReadingStore::defaultPath();
        QFile::remove(path);
        realClick(w->startButton);
        tick(600);
        realClick(w->pauseButton);
        w->close();
        settle();
        QVERIFY(!QFile::exists(path));
        QVERIFY(!QFile::exists(QFileInfo(path).absolutePath()));
        QStandardPaths::setTestModeEnabled(false);
    }
};

QTEST_MAIN(KeptReadingTest)
#include "kept_reading_test.moc"
