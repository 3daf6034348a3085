// SPDX-License-Identifier: GPL-3.0-or-later
// Ticks that fall due while the GUI thread is held up are counted when it
// comes back, each in full, with what a tick does; how many fell due is the
// pacer's (tests/meter/tick_pacer_test.cpp).
#include "gui_helpers.h"
#include "main_window/frmVelto.h"
#include "main_window/reading_label.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QThread>
#include <QtTest>

using namespace testing_support;

class CatchUpTest : public QObject {
    Q_OBJECT

    QPointer<frmVelto> w;
    qint64 now = 0;
    int beeps = 0;

    // A Timer1 event at `ms` by the window's clock.
    void eventAt(qint64 ms)
    {
        now = ms;
        w->Timer1_Due();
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
        w->state.Auto_On = true;
        eventAt(1000);
        for (const qint64 at : events)
            eventAt(at);
        QCOMPARE(w->LblTimer->text(), reading);
        QCOMPARE(beeps, reminders);
        QCOMPARE(frMessage::instance() != nullptr, reminders > 0);
    }

    // The GUI thread stalls for 2 s while the real timer runs: the ticks it
    // missed are counted once it is back.
    void aStalledEventLoopLosesNoTime()
    {
        delete w;
        w = new frmVelto;
        w->setBeep([] {});
        w->show();
        w->state.Auto_On = true;
        QTRY_VERIFY(w->state.Tenths > 0);
        const int before = w->state.Seconds * 10 + w->state.Tenths;
        QThread::msleep(2000);
        QTRY_VERIFY(w->state.Seconds * 10 + w->state.Tenths != before);
        // At least the 2 s of the stall, less the rounding at either end.
        QVERIFY2(w->state.Seconds * 10 + w->state.Tenths - before >= 19, qPrintable(w->LblTimer->text()));
    }
};

QTEST_MAIN(CatchUpTest)
#include "catch_up_test.moc"
