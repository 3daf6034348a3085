/*
 * Checks the reminder window by driving the main window's timer handler by hand. Before a test,
 * init opens a new main window and swaps in a beep that counts itself and demands a visible
 * reminder; the test then writes a reading into the window's state, runs one tick and inspects
 * frMessage::instance(). Afterwards cleanup closes both windows and requires that instance to be
 * gone. Only the last test runs QApplication::exec(), to see the program end by itself.
 */
#include "gui_helpers.h"
#include "main_window/ReadingLabel.h"
#include "main_window/frmVelto.h"
#include "reminder/frMessage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace testing_gui;

class ReminderTest : public QObject {
    Q_OBJECT

    QPointer<frmVelto> w;
    int beeps = 0;

    // Runs counting ticks from `reading` until a reminder falls due.
    void remindAt(meter::Reading reading)
    {
        // Overwrites only the Reading part of the state; its flags stay as they were. The one tick
        // below raises the reminder for this reading and also counts a tenth, so from 5:00.0 the
        // label ends at 000000:05:00.1.
        static_cast<meter::Reading&>(w->state) = reading;
        w->state.Auto_On = true;
        w->Timer1_Timer();
    }

private slots:
    void init()
    {
        beeps = 0;
        w = openMainWindow();
        w->setBeep([this] {
            // Counted before the check, because a failing QVERIFY2 returns from this lambda only
            // and the test runs on.
            ++beeps;
            QVERIFY2(frMessage::instance() && frMessage::instance()->isVisible(),
                     "the beep follows the window");
        });
        QVERIFY(QTest::qWaitForWindowActive(w));
    }

    void cleanup()
    {
        closeWindows(w);
        QVERIFY(!frMessage::instance());
    }

    void window()
    {
        remindAt({0, 5, 0, 0});
        frMessage* r = frMessage::instance();
        QVERIFY(r);
        QCOMPARE(r->objectName(), QStringLiteral("frMessage"));
        QCOMPARE(r->windowTitle(), QStringLiteral("Reminder"));
        QCOMPARE(r->windowIcon().cacheKey(), w->windowIcon().cacheKey());
        // Needed beside the comparison above: two null icons would both have the key 0 and pass
        // it.
        QVERIFY(!r->windowIcon().isNull());
        QCOMPARE(r->size(), QSize(289, 91));
        // A parent would take the reminder down with the main window; lastWindowEndsTheProgram
        // needs it to live on.
        QVERIFY(!r->parentWidget());
        QVERIFY(!r->isModal());
        const auto flags = r->windowFlags();
#ifdef Q_OS_WIN
        // Windows keeps it on top through SetWindowPos, not through Qt's flag.
        QVERIFY(GetWindowLongPtrW(reinterpret_cast<HWND>(r->winId()), GWL_EXSTYLE) & WS_EX_TOPMOST);
#else
        QVERIFY(flags & Qt::WindowStaysOnTopHint);
#endif
        QVERIFY(flags & Qt::CustomizeWindowHint);
        for (auto hint : {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint,
                          Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
            QVERIFY(!(flags & hint));
        QVERIFY2(r->minimumSize() != r->maximumSize(), "the border is sizable");
        QCOMPARE(r->Label1->objectName(), QStringLiteral("Label1"));
        QCOMPARE(r->Label1->geometry(), QRect(8, 16, 273, 17));
        QVERIFY(r->Label1->alignment() & Qt::AlignHCenter);
        QCOMPARE(r->Label1->text(), QStringLiteral("Remember to Save"));
        QCOMPARE(r->Command1->objectName(), QStringLiteral("Command1"));
        QCOMPARE(r->Command1->text(), QStringLiteral("OK"));
        QCOMPARE(r->Command1->geometry(), QRect(96, 56, 81, 25));
        QVERIFY(QTest::qWaitForWindowActive(r));
        QCOMPARE(QApplication::focusWidget(), r->Command1);
        QCOMPARE(beeps, 1);
        QCOMPARE(w->LblTimer->text(), QStringLiteral("000000:05:00.1"));
    }

    void oneWindowForRemindersDueBeforeOK()
    {
        remindAt({0, 5, 0, 0});
        QPointer<frMessage> first = frMessage::instance();
        QVERIFY(first);
        w->Text2->setText(QStringLiteral("Stretch your legs"));
        // Hidden by hand, so that the visibility check below proves that the second reminder
        // brings the same window back. Its label keeps the old text: the new message is taken up
        // only by the next new window.
        first->hide();
        remindAt({0, 10, 0, 0});
        QCOMPARE(frMessage::instance(), first.data());
        QVERIFY(first->isVisible());
        QCOMPARE(first->Label1->text(), QStringLiteral("Remember to Save"));
        QCOMPARE(beeps, 2);
        // Counted among the top-level windows, because instance() names a single window and would
        // not give away a second one.
        const auto tops = QApplication::topLevelWidgets();
        QCOMPARE(std::count_if(tops.begin(), tops.end(),
                               [](QWidget* t) { return qobject_cast<frMessage*>(t) != nullptr; }),
                 1);

        realClick(first->Command1);
        settle();
        QVERIFY(first.isNull());

        remindAt({0, 15, 0, 0});
        QVERIFY(frMessage::instance());
        QCOMPARE(frMessage::instance()->Label1->text(), QStringLiteral("Stretch your legs"));
        QCOMPARE(beeps, 3);
    }

    void closedByTheWindowManagerActsAsOK()
    {
        remindAt({0, 5, 0, 0});
        QPointer<frMessage> r = frMessage::instance();
        r->close();
        settle();
        QVERIFY(r.isNull());
        w->Text2->setText(QString());
        remindAt({0, 20, 0, 0});
        QCOMPARE(frMessage::instance()->Label1->text(), QString());
    }

    void longMessageIsElidedWithTheWholeTextAtHand()
    {
        const QString message = QStringLiteral("Back up the project folder, then mail the report to everyone on the list");
        w->Text2->setText(message);
        remindAt({0, 5, 0, 0});
        QLabel* label = frMessage::instance()->Label1;
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
        QCOMPARE(label->toolTip(), message);
        QCOMPARE(label->accessibleName(), message);
    }

    void noReminderWhileStoppedOrAtOtherReadings()
    {
        // Set without remindAt, which would turn Auto_On on. The three readings after it do count
        // but are not due: 5:00.1 is a tenth late, zero is the start, and 7:00.0 lies between two
        // five-minute steps.
        static_cast<meter::Reading&>(w->state) = {0, 5, 0, 0};
        w->Timer1_Timer();
        remindAt({0, 5, 0, 1});
        remindAt({0, 0, 0, 0});
        remindAt({0, 7, 0, 0});
        QVERIFY(!frMessage::instance());
        QCOMPARE(beeps, 0);
    }

    // Many reminders and resets leave nothing behind; the sanitizer build
    // reports any leak at exit.
    void soak()
    {
        const auto widgets = QApplication::allWidgets().size();
        for (int i = 0; i < 3000; ++i) {
            // Minutes run from 5 to 55 and never reach 0, so a reminder is due each time: i = 12
            // gives 12 hours and 5 * (1 + 1) = 10 minutes. The casts are there because braces
            // refuse to narrow an int.
            remindAt({static_cast<std::int16_t>(i % 100), static_cast<std::int16_t>(5 * (1 + i % 11)), 0, 0});
            QVERIFY(frMessage::instance());
            if (i % 2)
                frMessage::instance()->Command1->click();
            else
                frMessage::instance()->close();
            // The loop never goes back to the event loop, so the deferred delete has to be pushed
            // through here.
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!frMessage::instance());
            if (i % 10 == 0) {
                // The tick that carries out the reset shows plain zero, without a tenth of its
                // own.
                w->state.Reset = true;
                w->Timer1_Timer();
                QCOMPARE(w->LblTimer->text(), QStringLiteral("000000:00:00.0"));
            }
        }
        for (int i = 0; i < 200; ++i) {
            // Set up before the click, which returns only once the box has been answered.
            auto seen = answerNextBox(press(i % 2 ? QMessageBox::Ok : QMessageBox::Cancel));
            w->Command1->click();
            QVERIFY(seen->shown);
        }
        QCOMPARE(beeps, 3000);
        QCOMPARE(QApplication::allWidgets().size(), widgets);
    }

    // The program ends with its last window: closing the main window while
    // a reminder is open leaves it running until the reminder's OK.
    void lastWindowEndsTheProgram()
    {
        w->Timer1->start();
        remindAt({0, 5, 0, 0});
        QPointer<frMessage> r = frMessage::instance();
        bool reminderOutlivedMain = false;
        bool okPressed = false;
        QTimer::singleShot(50, [&] { realClick(w->Command4); });
        // By now the main window must have been deleted, not just hidden, which the QPointer shows
        // by turning null.
        QTimer::singleShot(400, [&] {
            reminderOutlivedMain = w.isNull() && r && r->isVisible();
            if (r) {
                okPressed = true;
                realClick(r->Command1);
            }
        });
        // Ends a hanging run: exec() then returns 99 and the comparison with 0 fails. It captures
        // nothing, as it may still be pending when this function returns.
        QTimer::singleShot(10000, [] { QApplication::exit(99); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(reminderOutlivedMain);
        QVERIFY(okPressed);
        settle();
        QVERIFY(r.isNull());
        const auto tops = QApplication::topLevelWidgets();
        QVERIFY(std::none_of(tops.begin(), tops.end(), [](QWidget* t) { return t->isVisible(); }));
    }
};

QTEST_MAIN(ReminderTest)
#include "reminder_test.moc"
