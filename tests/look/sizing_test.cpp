// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/sizing.h"

#include <QtTest>

namespace {

// The main window's design: 4680 x 3645 twips, 312 x 243 pixels at 96 dpi.
constexpr QSize window(312, 243);
constexpr QRect start(8, 8, 49, 25);
constexpr QRect label(64, 8, 121, 25);
constexpr QRect box(184, 8, 33, 25);   // overlaps the label by a pixel

} // namespace

class SizingTest : public QObject {
    Q_OBJECT

private slots:
    // Twips at the dpi, whatever it is; rounded edge by edge, so that what
    // touches or overlaps in the design still does.
    void twipsAtEveryDpi_data()
    {
        QTest::addColumn<qreal>("dpi");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("startAt");
        QTest::newRow("96 dpi") << 96.0 << QSize(312, 243) << start;
        QTest::newRow("120 dpi") << 120.0 << QSize(390, 304) << QRect(10, 10, 61, 31);
        QTest::newRow("144 dpi") << 144.0 << QSize(468, 365) << QRect(12, 12, 74, 38);
        QTest::newRow("192 dpi") << 192.0 << QSize(624, 486) << QRect(16, 16, 98, 50);
    }

    void twipsAtEveryDpi()
    {
        QFETCH(qreal, dpi);
        QFETCH(QSize, size);
        QFETCH(QRect, startAt);
        const look::Sizing sizing(dpi, dpi);
        QCOMPARE(sizing.growth(), 1.0);
        QCOMPARE(sizing.size(window), size);
        QCOMPARE(sizing.place(start, window.width()), startAt);
        const QRect l = sizing.place(label, window.width()), b = sizing.place(box, window.width());
        QVERIFY(l.left() + l.width() > b.left());
    }

    // What does not fit grows the whole design in proportion, just enough
    // for the largest need, after rounding too; what fits changes nothing.
    void growsInProportionForWhatDoesNotFit_data()
    {
        QTest::addColumn<qreal>("dpi");
        QTest::addColumn<QSizeF>("room");   // needed in the label
        QTest::addColumn<qreal>("growth");  // at least
        QTest::addColumn<qreal>("atMost");
        QTest::newRow("fits exactly") << 96.0 << QSizeF(121, 25) << 1.0 << 1.0;
        QTest::newRow("fits at 144 dpi") << 144.0 << QSizeF(181.5, 37) << 1.0 << 1.0;
        QTest::newRow("twice as wide") << 96.0 << QSizeF(242, 10) << 2.0 << 2.0;
        QTest::newRow("a fraction of a pixel too wide") << 96.0 << QSizeF(121.2, 10) << 1.0017 << 1.0125;
        QTest::newRow("too high at 192 dpi") << 192.0 << QSizeF(10, 75) << 1.5 << 1.5;
    }

    void growsInProportionForWhatDoesNotFit()
    {
        QFETCH(qreal, dpi);
        QFETCH(QSizeF, room);
        QFETCH(qreal, growth);
        QFETCH(qreal, atMost);
        look::Sizing sizing(dpi, dpi);
        sizing.need(start, QSizeF(20, 12));
        sizing.need(label, room);
        QVERIFY2(sizing.growth() >= growth - 1e-9 && sizing.growth() <= atMost + 1e-9,
                 qPrintable(QString::number(sizing.growth(), 'f', 5)));
        const QRect placed = sizing.place(label, window.width());
        QVERIFY(placed.width() >= room.width() && placed.height() >= room.height());
        const qreal scale = dpi / 96 * sizing.growth();
        const QSize size = sizing.size(window);
        QVERIFY(qAbs(size.width() - window.width() * scale) <= 0.5);
        QVERIFY(qAbs(size.height() - window.height() * scale) <= 0.5);
    }

    // Right to left, each control sits as far from the right edge as it
    // sat from the left one.
    void mirroredRightToLeft()
    {
        for (qreal dpi : {96.0, 144.0}) {
            look::Sizing sizing(dpi, dpi);
            sizing.need(label, QSizeF(150, 10));
            const int width = sizing.size(window).width();
            for (const QRect& design : {start, label, box}) {
                const QRect ltr = sizing.place(design, window.width());
                const QRect rtl = sizing.place(design, window.width(), Qt::RightToLeft);
                QCOMPARE(rtl.size(), ltr.size());
                QCOMPARE(rtl.top(), ltr.top());
                QCOMPARE(width - (rtl.left() + rtl.width()), ltr.left());
            }
        }
    }
};

QTEST_GUILESS_MAIN(SizingTest)
#include "sizing_test.moc"
