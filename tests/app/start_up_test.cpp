// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: what happens before the main window is the user's.
#include "app/launch.h"
#include "gui_helpers.h"
#include "keeping/file_system.h"
#include "kept_files.h"
#include "keeping/reading_store.h"
#include "main_window/frmVelto.h"

#include <QClipboard>
#include <QDir>
#include <QLabel>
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

    // A path too long for a line of the box (the 304 characters)
    // wraps instead of running off the box's edge, and the box's Ctrl+C
    // (and, where its text can be selected, copying all of it) gives the
    // whole path as it is, without what lets it wrap.
    void aLongPathInTheLockBoxIsShownWhole_data()
    {
        QTest::addColumn<QStringList>("folders");
        QTest::newRow("long folders") << QStringList{QString(70, u'a'), QString(80, u'b'), QString(80, u'c'), QString(40, u'd')};
        QTest::newRow("one long name") << QStringList{QStringLiteral("x") + QString(220, u'y') + QStringLiteral("z")};
    }

    void aLongPathInTheLockBoxIsShownWhole()
    {
        QFETCH(QStringList, folders);
        QTemporaryDir dir;
        const QString folder = dir.filePath(folders.join(u'/'));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/Velto.ini");
        keeping::ReadingStore first(path);
        QVERIFY(first.lock().isEmpty());
        const QString native = keeping::shown(path);
        QString cut = QStringLiteral("no box");
        QString copied, selected;
        bool tall = false;
        auto seen = answerNextBox([&](QMessageBox* box) {
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            // Its widest part that cannot break is what would be cut.
            cut = label->minimumSizeHint().width() <= label->width()
                            ? QString()
                            : QStringLiteral("a part %1 px wide in a label %2 px wide")
                                  .arg(label->minimumSizeHint().width()).arg(label->width());
            tall = label->heightForWidth(label->width()) <= label->height();
            QGuiApplication::clipboard()->clear();
            QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
            copied = QGuiApplication::clipboard()->text();
            if (label->textInteractionFlags() & Qt::TextSelectableByMouse) {
                label->setSelection(0, int(label->text().size()));
                QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
                selected = QGuiApplication::clipboard()->text();
            }
            box->button(QMessageBox::Ok)->click();
        });
        CommandLine::Options second;
        second.keepReading = path;
        QVERIFY(!app::launch(second));
        QVERIFY(seen->shown);
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
        QVERIFY2(tall, "every line of the text is drawn");
        QVERIFY2(copied.contains(QStringLiteral("keeping its reading in \"%1\"").arg(native)), qPrintable(copied));
        QVERIFY2(!copied.contains(QChar(0x200B)), qPrintable(copied));
        if (!selected.isNull()) {
            QVERIFY2(selected.contains(QStringLiteral("\"%1\"").arg(native)), qPrintable(selected));
            QCOMPARE(selected.size(), QString(seen->text).remove(QChar(0x200B)).size());
        }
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
