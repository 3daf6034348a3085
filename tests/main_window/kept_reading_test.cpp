// SPDX-License-Identifier: GPL-3.0-or-later
// The main window keeping its reading in a file: when it loads and saves,
// and what the user is told when the file cannot be used or saved.
#include "failing_writer.h"
#include "gui_helpers.h"
#include "kept_files.h"
#include "keeping/reading_store.h"
#include "main_window/frmVelto.h"
#include "main_window/reading_label.h"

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

private slots:
    void init()
    {
        w = openMainWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }

    void cleanup() { closeWindows(w); }

    void keptReadingIsLoadedAndSaved()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Velto.ini"));
        QVERIFY(keeping::ReadingStore(path).save({1, 2, 59, 4}).isEmpty());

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

        auto seen = answerNextBox(press(QMessageBox::Ok));
        realClick(w->resetButton);
        settle();
        QVERIFY(seen->shown);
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
        QVERIFY(keeping::ReadingStore(path).save({4, 5, 6, 7}).isEmpty());
        delete w;
        w = openMainWindow([&](frmVelto* f) { f->keepReadingIn(std::make_unique<keeping::ReadingStore>(path)); });
        QVERIFY(QTest::qWaitForWindowActive(w));
        realClick(w->startButton);
        tick(3);
        w->intervalBox->setText(interval);
        auto seen = answerNextBox(press(QMessageBox::Ok));
        realClick(w->resetButton);
        settle();
        QVERIFY(seen->shown);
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
        auto seen = answerNextBox(press(QMessageBox::Ok));
        w = openMainWindow([&](frmVelto* f) { f->keepReadingIn(std::make_unique<keeping::ReadingStore>(path)); });
        settle();
        QVERIFY(seen->shown);
        QVERIFY2(seen->text.contains(QDir::toNativeSeparators(path)), qPrintable(seen->text));
        QVERIFY2(seen->text.contains(QStringLiteral("\"Minutes\" holds \"61\"")), qPrintable(seen->text));
        QCOMPARE(seen->icon, QMessageBox::Warning);
        QVERIFY(sameFace(seen->textFont, w->font()));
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
        auto seen = answerNextBox(press(QMessageBox::Ok));
        w = openMainWindow([&](frmVelto* f) { f->keepReadingIn(std::make_unique<keeping::ReadingStore>(path)); });
        settle();
        QVERIFY(seen->shown);
        QVERIFY2(seen->text.contains(QStringLiteral("\"%1\" cannot be used").arg(QDir::toNativeSeparators(path))),
                 qPrintable(seen->text));
        QCOMPARE(seen->textFormat, Qt::PlainText);
        realClick(w->startButton);
        tick(12);
        realClick(w->pauseButton);
        QCOMPARE(reading(), QStringLiteral("000000:00:01.2"));
        auto atExit = catchUnexpectedBox();
        w->close();
        settle();
        QVERIFY2(!atExit->shown, qPrintable(atExit->text));   // nothing to report: nothing was tried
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
        QStringList told;
        std::function<void(QMessageBox*)> answer = [&](QMessageBox* box) {
            told << box->text();
            if (told.size() == 1)
                answerNextBox(answer);
            box->button(QMessageBox::Retry)->click();
        };
        answerNextBox(answer);
        w->close();
        settle();
        QCOMPARE(told.size(), 2);
        QVERIFY2(told[0].startsWith(QStringLiteral("The reading cannot be saved")), qPrintable(told[0]));
        QVERIFY2(told[0].contains(QStringLiteral("the reading 000000:00:02.5 is not kept")), qPrintable(told[0]));
        QVERIFY(w.isNull());
        QCOMPARE(keptText(path), QStringLiteral("000000:00:02.5"));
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
