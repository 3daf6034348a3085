// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui_helpers.h"
#include "manual_clock.h"
#include "main_window/reading_label.h"
#include "main_window/frmVelto.h"
#include "reminder/frMessage.h"
#include "reminder/keys_once_seen.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace std::chrono_literals;
using namespace testing_support;
using reminder::KeysOnceSeen;

class ReminderTest : public QObject {
    Q_OBJECT

    QPointer<frmVelto> w;
    int beeps = 0;
    // The main window's clock, and so the reminder's, with the reminder's
    // timers: it stands still but where a test moves it.
    ManualClock clock;

    // Runs counting ticks from `reading` until a reminder falls due.
    void remindAt(meter::Reading reading)
    {
        static_cast<meter::Reading&>(w->state) = reading;
        w->state.Auto_On = true;
        w->tick();
    }

    // A press and release as a hand makes them: later than the last release
    // by the window system's clock (milliseconds), for a press at the time
    // of the last release is the X server's repeat of a held key.
    static void freshKeyClick(QWindow* window, Qt::Key key)
    {
        QTest::qSleep(1);
        QTest::keyClick(window, key);
    }

    // The window manager's say on a reminder that has just appeared, then
    // the time the program allows it: the offscreen platform activates a
    // window as it shows it, in what settle() runs; a real window manager
    // takes its time, allowed here thrice what the program allows it.
    void windowManagerHasItsSay(const int& activations)
    {
        settle();
        if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
            // Whether it activates the window or not, both of which it may.
            static_cast<void>(QTest::qWaitFor([&] { return activations > 0; },
                                              int(3 * KeysOnceSeen::windowManagerActivation.count())));
        }
        clock.advance(KeysOnceSeen::windowManagerActivation);
    }

private slots:
    void init()
    {
        beeps = 0;
        clock.reset();
        w = openMainWindow([this](frmVelto* f) { f->setClock(clock.reading(), clock.timers()); });
        w->setBeep([this] {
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
        QCOMPARE(r->windowTitle(), QStringLiteral("Reminder"));
        // The program's icon, as the main window shows it.
        for (int size : {16, 32, 48}) {
            const QImage icon = r->windowIcon().pixmap(size).toImage();
            QVERIFY(!icon.isNull());
            QCOMPARE(icon, w->windowIcon().pixmap(size).toImage());
        }
        QCOMPARE(r->size(), twips(4335, 1365));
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
        QCOMPARE(r->messageLabel->geometry(), twips(120, 240, 4095, 255));
        QVERIFY(r->messageLabel->alignment() & Qt::AlignHCenter);
        QCOMPARE(r->messageLabel->text(), QStringLiteral("Remember to Save"));
        QCOMPARE(r->okButton->text(), QStringLiteral("OK"));
        QCOMPARE(r->okButton->geometry(), twips(1440, 840, 1215, 375));
        r->activateWindow();   // as the user would
        QVERIFY(QTest::qWaitForWindowActive(r));
        QCOMPARE(QApplication::focusWidget(), r->okButton);
        QCOMPARE(beeps, 1);
        QCOMPARE(w->readingLabel->text(), QStringLiteral("000000:05:00.1"));
    }

    // Screen readers present the window as an alert with its message when it
    // is activated. Each time a reminder appears, they hear the message once:
    // through that activation where the window manager activates it anyway,
    // or else (wherever it is: in front, behind the active window, coming
    // back from the taskbar) through a notification (the Orca test hears it).
    void toScreenReaders_data()
    {
        QTest::addColumn<QString>("before");
        QTest::newRow("in front") << "";
        QTest::newRow("behind the main window") << "main window";
        QTest::newRow("minimised") << "minimised";
        QTest::newRow("hidden") << "hidden";
    }

    void toScreenReaders()
    {
        QFETCH(QString, before);
        const auto notification = [](frMessage* r) -> QObject* {
            for (QObject* child : r->children())
                if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(child);
                    i && i->role() == QAccessible::Notification)
                    return child;
            return nullptr;
        };
        struct Activations : QObject {
            int count = 0;
            bool eventFilter(QObject*, QEvent* event) override
            {
                count += event->type() == QEvent::WindowActivate;
                return false;
            }
        } activations;

        remindAt({0, 5, 0, 0});
        QPointer<frMessage> r = frMessage::instance();
        r->installEventFilter(&activations);
        QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(r);
        QCOMPARE(alert->role(), QAccessible::AlertMessage);
        QCOMPARE(alert->text(QAccessible::Name), QStringLiteral("Reminder"));
        QAccessibleInterface* label = QAccessible::queryAccessibleInterface(r->messageLabel);
        QCOMPARE(alert->indexOfChild(label), 0);
        QCOMPARE(label->text(QAccessible::Name), QStringLiteral("Remember to Save"));
        windowManagerHasItsSay(activations.count);
        const bool toldAtOpening = notification(r);
        QVERIFY2((activations.count > 0) != toldAtOpening, "at opening, the activation or a notification, not both");
        // What follows is told anew, or not at all.
        delete notification(r);

        w->reminderTextBox->setText(QStringLiteral("Stretch your legs"));
        if (before.isEmpty()) {
            r->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(r));
        } else if (before == QLatin1String("main window")) {
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
        } else if (before == QLatin1String("minimised")) {
            r->showMinimized();
        } else if (before == QLatin1String("hidden")) {
            r->hide();
        }
        settle();
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            QTest::qWait(50);   // for the window manager
        activations.count = 0;
        remindAt({0, 10, 0, 0});
        QCOMPARE(frMessage::instance(), r.data());
        windowManagerHasItsSay(activations.count);
        QAccessibleInterface* told = QAccessible::queryAccessibleInterface(notification(r));
        if (activations.count == 0) {
            // Not presented by an activation: told.
            QVERIFY(told);
            QCOMPARE(told->parent()->object(), r.data());
            QCOMPARE(told->text(QAccessible::Name), QStringLiteral("Reminder"));
            QCOMPARE(told->text(QAccessible::Description), QStringLiteral("Remember to Save"));
        } else {
            QVERIFY2(!told, "activated as it came back: no notification besides");
        }
    }

    void oneWindowForRemindersDueBeforeOK()
    {
        remindAt({0, 5, 0, 0});
        QPointer<frMessage> first = frMessage::instance();
        QVERIFY(first);
        w->reminderTextBox->setText(QStringLiteral("Stretch your legs"));
        first->hide();
        remindAt({0, 10, 0, 0});
        QCOMPARE(frMessage::instance(), first.data());
        QVERIFY(first->isVisible());
        QCOMPARE(first->messageLabel->text(), QStringLiteral("Remember to Save"));
        QCOMPARE(beeps, 2);
        const auto tops = QApplication::topLevelWidgets();
        QCOMPARE(std::count_if(tops.begin(), tops.end(),
                               [](QWidget* t) { return qobject_cast<frMessage*>(t) != nullptr; }),
                 1);

        realClick(first->okButton);
        settle();
        QVERIFY(first.isNull());

        remindAt({0, 15, 0, 0});
        QVERIFY(frMessage::instance());
        QCOMPARE(frMessage::instance()->messageLabel->text(), QStringLiteral("Stretch your legs"));
        QCOMPARE(beeps, 3);
    }

    // Return, Enter and keypad Enter press the focused OK, as Space does;
    // a repeat of a held key presses nothing.
    void keysPressOK_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Return") << int(Qt::Key_Return) << false << false << true;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << false << false << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true << false << true;
        QTest::newRow("Space") << int(Qt::Key_Space) << false << false << true;
        QTest::newRow("Return repeated") << int(Qt::Key_Return) << false << true << false;
        QTest::newRow("keypad Enter repeated") << int(Qt::Key_Enter) << true << true << false;
    }

    void keysPressOK()
    {
        QFETCH(int, key);
        QFETCH(bool, keypad);
        QFETCH(bool, repeat);
        QFETCH(bool, closes);
        remindAt({0, 5, 0, 0});
        QPointer<frMessage> r = frMessage::instance();
        r->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(r));
        QCOMPARE(QApplication::focusWidget(), r->okButton);
        // A moment later, by the window's clock.
        clock.advance(KeysOnceSeen::delay + 1ms);
        const auto modifiers = keypad ? Qt::KeypadModifier : Qt::NoModifier;
        if (repeat) {
            QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), true);
            QApplication::sendEvent(r->okButton, &press);
        } else {
            QTest::keyClick(r->windowHandle(), Qt::Key(key), modifiers);
        }
        settle();
        QCOMPARE(r.isNull(), closes);
    }

    // Keys answer the reminder only once the user can have seen it. Where
    // the window manager gives it the keyboard anyway (as the offscreen
    // platform does), a press at once, the next key of someone typing,
    // answers nothing, nor do the repeats of a key held from then; a fresh
    // press a moment later does, and at once after a click on it.
    void keysOnlyOnceItCanBeSeen_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("first");
        for (auto [name, key] : {std::pair("Return", Qt::Key_Return), std::pair("Enter", Qt::Key_Enter),
                                 std::pair("Space", Qt::Key_Space)}) {
            QTest::addRow("%s at once", name) << int(key) << "press";
            QTest::addRow("%s held from then", name) << int(key) << "hold";
        }
        QTest::newRow("Return after a click") << int(Qt::Key_Return) << "click";
    }

    void keysOnlyOnceItCanBeSeen()
    {
        QFETCH(int, key);
        QFETCH(QString, first);
        remindAt({0, 5, 0, 0});
        QPointer<frMessage> r = frMessage::instance();
        QWindow* window = r->windowHandle();
        if (first == QLatin1String("click")) {
            QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, r->messageLabel->geometry().center());
            QTest::keyClick(window, Qt::Key(key));
            settle();
            QVERIFY2(r.isNull(), "after a click on it, a key answers it at once");
            return;
        }
        if (first == QLatin1String("press"))
            QTest::keyClick(window, Qt::Key(key));
        else
            QTest::keyPress(window, Qt::Key(key));
        settle();
        QVERIFY2(r, "a key pressed as it appeared answers nothing");
        clock.advance(KeysOnceSeen::delay + 1ms);
        if (first == QLatin1String("hold")) {
            for (bool flagged : {true, false}) {
                sendHeldKey(r, key, Qt::NoModifier, flagged);
                settle();
                QVERIFY2(r, "the repeats of a key held since it appeared answer nothing");
            }
            QTest::keyRelease(window, Qt::Key(key));
            settle();
            QVERIFY(r);
        }
        freshKeyClick(window, Qt::Key(key));
        settle();
        QVERIFY2(r.isNull(), "a fresh press once it can have been seen presses OK");
    }

    // On a real desktop the reminder leaves the keyboard where it is, when it
    // opens and when it comes back from minimised.
    void opensWithoutTakingTheKeyboard()
    {
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("The offscreen platform activates every window it shows");
        remindAt({0, 5, 0, 0});
        QPointer<frMessage> r = frMessage::instance();
        QVERIFY(QTest::qWaitForWindowExposed(r));
        QTest::qWait(300);
        const auto where = [&](const char* when) {
            return QStringLiteral("%1: the main window %2, the reminder %3")
                .arg(QLatin1String(when), QLatin1String(w->isActiveWindow() ? "active" : "inactive"),
                     QLatin1String(r->isActiveWindow() ? "active" : "inactive"))
                .toUtf8();
        };
        QVERIFY2(w->isActiveWindow() && !r->isActiveWindow(), where("opened").constData());
        r->showMinimized();
        QTest::qWait(300);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        remindAt({0, 10, 0, 0});
        QVERIFY(QTest::qWaitForWindowExposed(r));
        QTest::qWait(300);
        QVERIFY(!r->isMinimized());
        QVERIFY2(w->isActiveWindow() && !r->isActiveWindow(), where("restored").constData());
    }

    void closedByTheWindowManagerActsAsOK()
    {
        remindAt({0, 5, 0, 0});
        QPointer<frMessage> r = frMessage::instance();
        r->close();
        settle();
        QVERIFY(r.isNull());
        w->reminderTextBox->setText(QString());
        remindAt({0, 20, 0, 0});
        QCOMPARE(frMessage::instance()->messageLabel->text(), QString());
    }

    // A message wider than the label wraps, and the window grows downwards
    // as far as the label needs to draw every line whole, up to half the
    // screen's height; beyond that the last line shown ends in "…".
    void longMessagesWrap_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("cut");
        const auto numbered = [](int count) {
            QStringList lines;
            for (int i = 1; i <= count; ++i)
                lines << QStringLiteral("Step %1: back up, then go on").arg(i);
            return lines.join(QLatin1Char('\n'));
        };
        QTest::newRow("fits") << "Remember to Save" << 1 << false;
        QTest::newRow("two lines") << "Stand up, stretch and drink a glass of water before the next call" << 2 << false;
        QTest::newRow("a word longer than a line")
            << "See https://intranet.example/handbook/chapters/backups/how-to-restore-everything-from-tape" << 2 << false;
        QTest::newRow("line breaks") << "Save\nthen back up" << 2 << false;
        QTest::newRow("nine lines") << numbered(9) << 9 << false;
        QTest::newRow("fourteen lines") << numbered(14) << 14 << false;
        QTest::newRow("tabs are blanks") << "Save\tthe\twork\tnow\tand\tthen\tback\tup" << 1 << false;
        QTest::newRow("beyond half the screen") << QStringLiteral("Save the work now. ").repeated(100) << -1 << true;
        QTest::newRow("many short lines") << numbered(200) << -1 << true;
    }

    void longMessagesWrap()
    {
        QFETCH(QString, message);
        QFETCH(int, lines);
        QFETCH(bool, cut);
        w->reminderTextBox->setText(message);
        remindAt({0, 5, 0, 0});
        frMessage* r = frMessage::instance();
        QLabel* label = r->messageLabel;
        const QStringList shown = label->text().split(QLatin1Char('\n'));
        if (lines > 0)
            QCOMPARE(shown.size(), lines);
        for (const QString& line : shown)
            QVERIFY2(label->fontMetrics().horizontalAdvance(line) <= label->width(), qPrintable(line));

        // Every line is drawn whole: the label is as tall as it needs to be
        // for its text at its width, and OK sits below it as on one line.
        const int needed = label->heightForWidth(label->width());
        QVERIFY2(needed <= label->height(), qPrintable(QStringLiteral("%1 > %2").arg(needed).arg(label->height())));
        QVERIFY2(label->height() < needed + label->fontMetrics().height(), "no room for a line more");
        const int extra = label->height() - twips(4095, 255).height();
        QVERIFY(extra >= 0);
        QCOMPARE(label->geometry(), twips(120, 240, 4095, 255).adjusted(0, 0, 0, extra));
        QCOMPARE(r->okButton->geometry(), twips(1440, 840, 1215, 375).translated(0, extra));
        QCOMPARE(r->size(), twips(4335, 1365) + QSize(0, extra));
        QVERIFY(r->height() <= r->screen()->availableGeometry().height() / 2);
        QCOMPARE(label->accessibleName(), message);

        const QString joined = QString(shown.join(QString())).remove(QLatin1Char(' '));
        if (cut) {
            QVERIFY(shown.size() > 2);
            QVERIFY(shown.back().endsWith(QChar(0x2026)));
            // As many lines as fit: one more would not.
            const int step = std::max(label->fontMetrics().height(), label->fontMetrics().lineSpacing());
            QVERIFY(r->height() + step > r->screen()->availableGeometry().height() / 2);
            QVERIFY(label->toolTip().contains(message.left(20).toHtmlEscaped()));
        } else {
            QCOMPARE(joined, QString(message).remove(QRegularExpression(QStringLiteral("\\s"))));
            QVERIFY(label->toolTip().isEmpty());
        }
    }

    // The message is shown as typed: markup is not interpreted, and no
    // image it names is opened.
    void markupIsShownAsTyped_data()
    {
        QTest::addColumn<QString>("message");
        QTest::newRow("markup") << "Copy <p> to <b>folder</b> &amp; go";
        QTest::newRow("an image that is a pipe") << "<img src=\"p\">";
    }

    void markupIsShownAsTyped()
    {
        QFETCH(QString, message);
#ifndef Q_OS_UNIX
        if (message.contains(QLatin1String("<img")))
            QSKIP("what tells that the image was opened is a named pipe, which this system lacks");
#endif
        // The image's name is short and relative, so that the message fits on
        // one line: it leads to the pipe from the current folder.
        QTemporaryDir dir;
        const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("p")));
        const QString previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        const auto back = qScopeGuard([&] { QDir::setCurrent(previous); });
        std::atomic<bool> done{false};
#ifdef Q_OS_UNIX
        std::atomic<bool> opened{false};
        // Anything that opens the pipe to read it waits for a writer: the
        // watcher finds such a reader, lets it go and tells.
        QVERIFY(mkfifo(fifo.constData(), 0600) == 0);
        std::thread watcher([&] {
            while (!done) {
                const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    opened = true;
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
#endif
        w->reminderTextBox->setText(message);
        remindAt({0, 5, 0, 0});
        frMessage* r = frMessage::instance();
        QVERIFY(QTest::qWaitForWindowExposed(r));
        r->grab();
        done = true;
#ifdef Q_OS_UNIX
        watcher.join();
        QVERIFY2(!opened, "the image was loaded");
#endif
        QCOMPARE(r->messageLabel->text().split(QLatin1Char('\n')).size(), 1);
        QCOMPARE(r->messageLabel->text(), message);
        // Drawn as plain text, it is as wide as its characters.
        QVERIFY(qAbs(r->messageLabel->sizeHint().width() - r->messageLabel->fontMetrics().horizontalAdvance(message)) <= 1);
    }

    // A minimised reminder comes back at the next due reminder.
    void aMinimisedReminderIsRestored()
    {
        remindAt({0, 5, 0, 0});
        QPointer<frMessage> r = frMessage::instance();
        r->showMinimized();
        QVERIFY(r->isMinimized());
        remindAt({0, 10, 0, 0});
        QCOMPARE(frMessage::instance(), r.data());
        QVERIFY(!r->isMinimized());
        QVERIFY(r->isVisible());
        QCOMPARE(beeps, 2);
    }

    // The program runs until the reminder's OK: closing the main window
    // brings a minimised reminder back, so that OK can be pressed.
    void closingTheMainWindowRestoresAMinimisedReminder_data()
    {
        QTest::addColumn<bool>("useExit");
        QTest::newRow("Exit") << true;
        QTest::newRow("close box") << false;
    }

    void closingTheMainWindowRestoresAMinimisedReminder()
    {
        QFETCH(bool, useExit);
        remindAt({0, 5, 0, 0});
        QPointer<frMessage> r = frMessage::instance();
        r->showMinimized();
        QVERIFY(r->isMinimized());
        if (useExit)
            realClick(w->exitButton);
        else
            w->close();
        settle();
        QVERIFY(w.isNull());
        QVERIFY(r);
        QVERIFY(!r->isMinimized());
        QVERIFY(r->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(r));
        QTest::keyClick(r->windowHandle(), Qt::Key_Return);
        settle();
        QVERIFY(r.isNull());
    }

    void noReminderWhileStoppedOrAtOtherReadings()
    {
        static_cast<meter::Reading&>(w->state) = {0, 5, 0, 0};
        w->tick();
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
            remindAt({static_cast<std::int16_t>(i % 100), static_cast<std::int16_t>(5 * (1 + i % 11)), 0, 0});
            QVERIFY(frMessage::instance());
            if (i % 2)
                frMessage::instance()->okButton->click();
            else
                frMessage::instance()->close();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!frMessage::instance());
            if (i % 10 == 0) {
                w->state.Reset = true;
                w->tick();
                QCOMPARE(w->readingLabel->text(), QStringLiteral("000000:00:00.0"));
            }
        }
        // Answered as the box asks, without showing it: a shown box's own
        // paths have their tests.
        for (int i = 0; i < 200; ++i) {
            ScriptedBoxes boxes(press(i % 2 ? QMessageBox::Ok : QMessageBox::Cancel));
            w->resetButton->click();
            QCOMPARE(boxes.seen.size(), 1);
        }
        QCOMPARE(beeps, 3000);
        QCOMPARE(QApplication::allWidgets().size(), widgets);
    }

    // The program ends with its last window: closing the main window while
    // a reminder is open leaves it running until the reminder's OK.
    void lastWindowEndsTheProgram()
    {
        remindAt({0, 5, 0, 0});
        w->setClock({});   // ticking by itself
        QPointer<frMessage> r = frMessage::instance();
        bool reminderOutlivedMain = false;
        bool okPressed = false;
        // OK, some turns of the event loop after the main window has gone:
        // a program that ended with it would have ended by then.
        int turnsWithoutMain = 0;
        QTimer turn;
        turn.setInterval(0);
        connect(&turn, &QTimer::timeout, [&] {
            if (w || ++turnsWithoutMain < 10)
                return;
            turn.stop();
            reminderOutlivedMain = r && r->isVisible();
            if (r) {
                okPressed = true;
                realClick(r->okButton);
            }
        });
        QTimer::singleShot(0, [&] {
            realClick(w->exitButton);
            turn.start();
        });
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
