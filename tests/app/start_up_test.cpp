// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: what happens before the main window is the user's.
#include "app/launch.h"
#include "gui_helpers.h"
#include "keeping/file_system.h"
#include "kept_files.h"
#include "keeping/reading_store.h"
#include "main_window/frmVelto.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace testing_support;

class StartUpTest : public QObject {
    Q_OBJECT

    QPointer<frmVelto> w;

private slots:
    void cleanup() { closeWindows(w); }

    // The second meter on a file says why and does not start; the first
    // keeps counting into the file.
    void aSecondMeterOnTheSameFileDoesNotStart()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Velto.ini"));
        auto store = std::make_unique<keeping::ReadingStore>(path);
        QVERIFY(store->lock().isEmpty());
        w = openMainWindow([&](frmVelto* f) { f->keepReadingIn(std::move(store)); });
        QVERIFY(QTest::qWaitForWindowActive(w));
        realClick(w->startButton);
        tick(w, 300);
        realClick(w->pauseButton);

        auto seen = answerNextBox(press(QMessageBox::Ok));
        CommandLine::Options second;
        second.keepReading = path;
        QVERIFY(!app::launch(second));
        QVERIFY(seen->shown);
        QVERIFY2(seen->text.contains(QStringLiteral("already running and keeping its reading in \"%1\"").arg(keeping::shown(path))),
                 qPrintable(seen->text));
        QVERIFY2(seen->text.contains(QStringLiteral("this one does not start")), qPrintable(seen->text));
        QCOMPARE(seen->textFormat, Qt::PlainText);
        QVERIFY(sameFace(seen->textFont, w->font()));
        const auto meters = QApplication::topLevelWidgets();
        QCOMPARE(std::count_if(meters.begin(), meters.end(), [](QWidget* t) { return qobject_cast<frmVelto*>(t); }), 1);

        realClick(w->startButton);
        tick(w, 30);
        w->close();
        QCOMPARE(keptText(path), QStringLiteral("000000:00:33.0"));
    }

    // The Return that started the program, still held, does not answer the
    // box before it is read.
    void aHeldKeyDoesNotAnswerTheLockBox()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Velto.ini"));
        keeping::ReadingStore first(path);
        QVERIFY(first.lock().isEmpty());
        bool openAfterRepeats = false;
        auto seen = answerNextBox([&](QMessageBox* box) {
            sendHeldKey(box, Qt::Key_Return, Qt::NoModifier, true);
            openAfterRepeats = box->isVisible();
            if (openAfterRepeats)
                QTest::keyClick(box, Qt::Key_Return);
        });
        CommandLine::Options second;
        second.keepReading = path;
        QVERIFY(!app::launch(second));
        QVERIFY(seen->shown);
        QVERIFY(openAfterRepeats);
    }
};

QTEST_MAIN(StartUpTest)
#include "start_up_test.moc"
