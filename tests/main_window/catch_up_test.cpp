// SPDX-License-Identifier: GPL-3.0-or-later
// Ticks that fall due while the GUI thread is held up are counted when it
// comes back, each in full, with what a tick does; how many fell due is the
// pacer's (tests/meter/tick_pacer_test.cpp). Ticks the window leaves for
// later on purpose (stopped, or while nobody sees it) do what they would
// have done at their own tenth.
#include "failing_writer.h"
#include "gui_helpers.h"
#include "new_file.h"
#include "keeping/reading_store.h"
#include "main_window/frmVelto.h"
#include "main_window/reading_label.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QMutex>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {

// The reading after `n` ticks from zero.
QString afterTicks(qint64 n)
{
    const auto part = [&](qint64 unit, qint64 range) { return static_cast<std::int16_t>(n / unit % range); };
    return QString::fromLatin1(meter::readingText(
        {static_cast<std::int16_t>(n / 36000), part(600, 60), part(10, 60), part(1, 10)}));
}

// What the saver thread writes, as it writes it.
struct Writes {
    QMutex mutex;
    QList<QByteArray> files;

    QList<QByteArray> all()
    {
        const QMutexLocker lock(&mutex);
        return files;
    }
};

// With the reminder's settings as the window starts.
QByteArray fileAt(const QString& reading)
{
    const QStringList parts = reading.split(QRegularExpression(QStringLiteral("[:.]")));
    return testing_support::asNewFile(QStringLiteral("[Auto Cycle Time]\nHours= %1\nMinutes= %2\nSeconds= %3\nTenths= %4\n"
                                                     "[Reminder]\nInterval= 5\nMessage= \"Remember to Save\"\n")
                                          .arg(parts[0].toInt())
                                          .arg(parts[1].toInt())
                                          .arg(parts[2].toInt())
                                          .arg(parts[3].toInt())
                                          .toLatin1());
}

} // namespace

using namespace testing_support;

class CatchUpTest : public QObject {
    Q_OBJECT

    QPointer<frmVelto> w;
    qint64 now = 0;
    int beeps = 0;

    qint64 setAt = 0;   // when the window last set tickTimer, by its clock

    // A tickTimer event at `ms` by the window's clock.
    void eventAt(qint64 ms)
    {
        now = ms;
        w->onTickTimer();
    }

    // The next tickTimer event, when the window set it to come.
    void nextEvent()
    {
        QVERIFY(w->tickTimer->isActive());
        now = setAt + w->tickTimer->interval();
        w->onTickTimer();
        setAt = now;
    }

    bool exposed() const { return w->windowHandle() && w->windowHandle()->isExposed(); }

    // The window again, keeping its reading in `dir`: unseen, it then wakes
    // at every whole minute too, for the save.
    void keepingIn(const QTemporaryDir& dir)
    {
        delete w;
        w = openMainWindow([&](frmVelto* f) {
            f->keepReadingIn(std::make_unique<keeping::ReadingStore>(dir.filePath(QStringLiteral("Velto.ini"))));
        });
        w->setBeep([this] { ++beeps; });
        w->setClock([this] { return now; });
    }

private slots:
    void init()
    {
        beeps = 0;
        now = 0;
        w = openMainWindow();
        w->setBeep([this] { ++beeps; });
        w->setClock([this] { return now; });
    }

    void cleanup() { closeWindows(w); }

    void gaps_data()
    {
        QTest::addColumn<QList<qint64>>("events");   // after the first one, at 1000 ms
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("reset");
        QTest::addColumn<QString>("reading");
        QTest::addColumn<int>("reminders");
        QTest::newRow("a reminder falls due in the gap")
            << QList<qint64>{3000} << "000000:04:59.0" << false << "000000:05:01.1" << 1;
        QTest::newRow("a reset waits in the gap") << QList<qint64>{2000} << "000003:00:00.0" << true
                                                  << "000000:00:01.0" << 0;
    }

    void gaps()
    {
        QFETCH(QList<qint64>, events);
        QFETCH(QString, from);
        QFETCH(bool, reset);
        QFETCH(QString, reading);
        QFETCH(int, reminders);
        const QStringList parts = from.split(QRegularExpression(QStringLiteral("[:.]")));
        w->state.Hours = static_cast<std::int16_t>(parts[0].toInt());
        w->state.Minutes = static_cast<std::int16_t>(parts[1].toInt());
        w->state.Seconds = static_cast<std::int16_t>(parts[2].toInt());
        w->state.Tenths = static_cast<std::int16_t>(parts[3].toInt());
        w->state.Reset = reset;
        now = 900;
        w->startButton->click();
        eventAt(1000);
        for (const qint64 at : events)
            eventAt(at);
        QCOMPARE(w->readingLabel->text(), reading);
        QCOMPARE(beeps, reminders);
        QCOMPARE(frMessage::instance() != nullptr, reminders > 0);
    }

    // Nothing wakes a meter that waits for the user; whatever waits for the
    // next tick (Start, a reset, a number in the interval box) gets it.
    void stoppedTheWindowSetsNoTimer()
    {
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(!w->tickTimer->isActive());   // never started

        now = 930;
        w->startButton->click();
        setAt = now;
        nextEvent();   // the tick after Start, on the beat since the load
        QCOMPARE(now, 1000);
        QCOMPARE(w->readingLabel->text(), QStringLiteral("000000:00:00.1"));
        nextEvent();
        w->pauseButton->click();   // Pause
        QVERIFY(!w->tickTimer->isActive());

        now = 60'050;
        {
            ScriptedBoxes boxes(press(QMessageBox::Ok));
            w->resetButton->click();
            QCOMPARE(boxes.seen.size(), 1);
        }
        setAt = now;
        nextEvent();   // the reset, at the next tick
        QCOMPARE(now, 60'100);
        QCOMPARE(w->readingLabel->text(), QStringLiteral("000000:00:00.0"));
        QVERIFY(!w->tickTimer->isActive());

        w->startButton->click();
        w->intervalBox->clear();   // frozen: no tick does anything
        QVERIFY(!w->tickTimer->isActive());
        now = 90'070;
        w->intervalBox->setText(QStringLiteral("5"));
        setAt = now;
        nextEvent();
        QCOMPARE(now, 90'100);
        QCOMPARE(w->readingLabel->text(), QStringLiteral("000000:00:00.1"));
    }

    // Counting unseen, the window wakes only for what must happen at its own
    // tenth: each reminder and each whole minute's save. Everything happens
    // as when it is seen, and the reading is right whenever it shows again.
    // (Hidden, as the offscreen platform has it; minimised under X11 and
    // Windows, a window is not exposed either.)
    void unseenEverythingHappensAtItsTenth_data()
    {
        QTest::addColumn<qint64>("hideAt");
        QTest::addColumn<qint64>("showAt");
        QTest::addColumn<int>("mostUnseenEvents");
        QTest::newRow("seen") << qint64{-1} << qint64{-1} << 0;
        // Whole minutes 2 to 6, and the reminder at 5.
        QTest::newRow("unseen from 1:20") << qint64{80'930} << qint64{-1} << 6;
        QTest::newRow("unseen from 1:20 to 3:30.05") << qint64{80'930} << qint64{210'950} << 2;
    }

    void unseenEverythingHappensAtItsTenth()
    {
        QFETCH(qint64, hideAt);
        QFETCH(qint64, showAt);
        QFETCH(int, mostUnseenEvents);
        QTemporaryDir dir;
        auto writes = std::make_shared<Writes>();
        delete w;
        w = openMainWindow([&](frmVelto* f) {
            f->keepReadingIn(std::make_unique<keeping::ReadingStore>(
                dir.filePath(QStringLiteral("Velto.ini")), writingWith([writes](QIODevice& file, const QByteArray& bytes) {
                    const QMutexLocker lock(&writes->mutex);
                    writes->files << bytes;
                    return file.write(bytes);
                })));
        });
        QList<qint64> beepsAt;
        w->setBeep([&] { beepsAt << now; });
        now = 0;
        w->setClock([this] { return now; });
        QVERIFY(QTest::qWaitForWindowExposed(w));

        // Tick n falls due at 900 + 100 n.
        now = 900;
        w->startButton->click();
        setAt = now;
        int unseenEvents = 0;
        QList<QByteArray> minutes;
        const qint64 end = 900 + 6 * 60'000 + 5'000;
        for (;;) {
            const qint64 next = setAt + w->tickTimer->interval();
            if (hideAt >= 0 && exposed() && next > hideAt && (showAt < 0 || now < showAt)) {
                now = setAt = hideAt;
                w->hide();
                QTRY_VERIFY(!exposed());
                continue;
            }
            if (showAt >= 0 && !exposed() && next > showAt) {
                now = setAt = showAt;
                w->show();
                QTRY_VERIFY(exposed());
                // Right at once, before any tick of its own.
                QCOMPARE(w->readingLabel->text(), afterTicks((showAt - 900) / 100));
                continue;
            }
            if (next > end)
                break;
            nextEvent();
            if (!exposed())
                ++unseenEvents;
            // Right whenever the window wakes.
            QCOMPARE(w->readingLabel->text(), afterTicks((now - 900) / 100));
            if (w->state.Seconds == 0 && w->state.Tenths == 0) {
                minutes << fileAt(w->readingLabel->text());
                // Written before the clock moves on, so that no save waits
                // for the next and is replaced by it.
                QTRY_COMPARE(writes->all(), minutes);
            }
        }
        QCOMPARE(beepsAt, QList<qint64>{900 + 3001 * 100});   // as 000000:05:00.0 is found
        QCOMPARE(minutes.size(), 6);
        QCOMPARE(writes->all(), minutes);
        QVERIFY2(unseenEvents <= mostUnseenEvents, qPrintable(QString::number(unseenEvents)));
        closeWindows(w);   // lets go of the kept file before its folder goes
    }

    // With no file kept there is no whole minute's save: unseen, the window
    // wakes for the reminders alone, and at least once an hour.
    void unseenWithNothingKeptWakesForRemindersAlone_data()
    {
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QList<qint64>>("wakes");
        // Each found at the tick after its minute's 000000:0M:00.0.
        QTest::newRow("5") << "5" << QList<qint64>{900 + 3001 * 100, 900 + 6001 * 100};
        QTest::newRow("never a reminder") << "0" << QList<qint64>{};
    }

    void unseenWithNothingKeptWakesForRemindersAlone()
    {
        QFETCH(QString, interval);
        QFETCH(QList<qint64>, wakes);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->intervalBox->setText(interval);
        now = 900;
        w->startButton->click();
        setAt = now;
        w->hide();
        QTRY_VERIFY(!exposed());
        QList<qint64> seen;
        constexpr qint64 end = 900 + 11 * 60'000;
        while (w->tickTimer->isActive() && setAt + w->tickTimer->interval() <= end) {
            nextEvent();
            seen << now;
            QCOMPARE(w->readingLabel->text(), afterTicks((now - 900) / 100));
        }
        QCOMPARE(seen, wakes);
        QCOMPARE(beeps, wakes.size());
        now = end + 50;
        w->show();
        QTRY_VERIFY(exposed());
        QCOMPARE(w->readingLabel->text(), QStringLiteral("000000:11:00.0"));
    }

    // The machine asleep while the window slept on purpose: the minute it
    // slept for is counted, the time beyond it is not, as with any gap
    // longer than ten seconds.
    void anUnseenWakeLongOverdueCountsTheSleepNotTheGap()
    {
        QTemporaryDir dir;
        keepingIn(dir);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        now = 900;
        w->startButton->click();
        setAt = now;
        w->hide();
        QTRY_VERIFY(!exposed());
        QCOMPARE(setAt + w->tickTimer->interval(), 60'900);   // the first whole minute
        eventAt(60'900 + 30'000);   // it stands for the tick it was set for
        QCOMPARE(w->readingLabel->text(), QStringLiteral("000000:01:00.0"));
        setAt = now;
        nextEvent();
        QCOMPARE(now, 90'900 + 60'000);
        QCOMPARE(w->readingLabel->text(), QStringLiteral("000000:02:00.0"));        closeWindows(w);   // lets go of the kept file before its folder goes
    }

    // Whatever runs the ticks due so far while the window sleeps on purpose
    // leaves the plan whole: the rest of the sleep is owed, not taken for a
    // stall beyond the ten seconds counted.
    void catchingUpUnseenKeepsThePlan_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("a save for the session") << "session";
        QTest::newRow("shown and hidden again") << "shown";
    }

    void catchingUpUnseenKeepsThePlan()
    {
        QFETCH(QString, how);
        QTemporaryDir dir;
        keepingIn(dir);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        now = 900;
        w->startButton->click();
        w->hide();
        QTRY_VERIFY(!exposed());
        now = 5'900;
        if (how == QLatin1String("session")) {
            QVERIFY(QMetaObject::invokeMethod(w, "saveForTheSession", Qt::DirectConnection));
        } else {
            w->show();
            QTRY_VERIFY(exposed());
            w->hide();
            QTRY_VERIFY(!exposed());
        }
        QCOMPARE(w->readingLabel->text(), QStringLiteral("000000:00:05.0"));
        const int setFor = w->tickTimer->isActive() ? w->tickTimer->interval() : -1;
        eventAt(60'900);
        QCOMPARE(w->readingLabel->text(), QStringLiteral("000000:01:00.0"));
        QCOMPARE(5'900 + setFor, 60'900);   // set again for the same minute
        setAt = now;
        nextEvent();
        QCOMPARE(now, 120'900);
        QCOMPARE(w->readingLabel->text(), QStringLiteral("000000:02:00.0"));        closeWindows(w);   // lets go of the kept file before its folder goes
    }

    // A tick runs at its tenth or after it, never before, so a command or
    // an edit just before a tick's tenth is the state that tick finds.
    void aTickNeverRunsBeforeItsTenth_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("reading");
        QTest::addColumn<int>("reminders");
        // Interval 1: the reminder of minute 1 is found at the tick after
        // 000000:01:00.0.
        QTest::newRow("the interval changed") << "interval" << "000000:01:00.1" << 0;
        QTest::newRow("Pause") << "pause" << "000000:01:00.0" << 0;
        QTest::newRow("nothing") << "" << "000000:01:00.1" << 1;
    }

    void aTickNeverRunsBeforeItsTenth()
    {
        QFETCH(QString, what);
        QFETCH(QString, reading);
        QFETCH(int, reminders);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->intervalBox->setText(QStringLiteral("1"));
        w->state.Seconds = 59;
        w->state.Tenths = 9;
        now = 60'900;   // tick n falls due at 60 000 + 100 n
        w->startButton->click();
        setAt = now;
        nextEvent();
        QCOMPARE(w->readingLabel->text(), QStringLiteral("000000:01:00.0"));
        now = 61'060;   // 40 ms before the next tick's tenth
        if (what == QLatin1String("interval"))
            w->intervalBox->setText(QStringLiteral("2"));
        else if (what == QLatin1String("pause"))
            w->pauseButton->click();
        if (!what.isEmpty())
            setAt = now;   // the window sets its timer anew
        QCOMPARE(w->readingLabel->text(), QStringLiteral("000000:01:00.0"));
        QCOMPARE(beeps, 0);
        if (w->tickTimer->isActive()) {
            nextEvent();
            QCOMPARE(now, 61'100);
        }
        QCOMPARE(w->readingLabel->text(), reading);
        QCOMPARE(beeps, reminders);
    }

    // The GUI thread stalls for 2 s while the real timer runs: the ticks it
    // missed are counted once it is back.
    void aStalledEventLoopLosesNoTime()
    {
        delete w;
        w = new frmVelto;
        w->setBeep([] {});
        w->show();
        w->startButton->click();
        QTRY_VERIFY(w->state.Tenths > 0);
        const int before = w->state.Seconds * 10 + w->state.Tenths;
        QThread::msleep(2000);
        QTRY_VERIFY(w->state.Seconds * 10 + w->state.Tenths != before);
        // At least the 2 s of the stall, less the rounding at either end.
        QVERIFY2(w->state.Seconds * 10 + w->state.Tenths - before >= 19, qPrintable(w->readingLabel->text()));
    }
};

QTEST_MAIN(CatchUpTest)
#include "catch_up_test.moc"
