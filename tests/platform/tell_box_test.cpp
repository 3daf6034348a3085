// SPDX-License-Identifier: GPL-3.0-or-later
// The box that --help and mistakes on the command line open on Windows when
// there is no console: its text whole where the screen has room, at any
// scaling, and a scroll bar only in the direction that has none.
#include "platform/desktop.h"

#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <memory>

class TellBoxTest : public QObject {
    Q_OBJECT

    // One fixed-pitch character cell of the box's text, and the room the box
    // leaves its text on this screen (as a share of it, roughly).
    QSize cell;
    QSize room;

    static QString lines(int columns, int rows)
    {
        QStringList text;
        for (int row = 1; row <= rows; ++row)
            text << QStringLiteral("line %1 ").arg(row, 3).leftJustified(columns, QLatin1Char('x'));
        return text.join(QLatin1Char('\n'));
    }

private slots:
    void initTestCase()
    {
        const auto probe = platform::tellBox(QStringLiteral("a\nb"), false);
        const auto* label = probe->findChild<QLabel*>(QStringLiteral("text"));
        QVERIFY(label);
        const QFontMetrics metrics(label->font());
        cell = QSize(metrics.horizontalAdvance(QLatin1Char('x')), metrics.lineSpacing());
        const QRect screen = probe->screen()->availableGeometry();
        room = QSize(screen.width() * 3 / 4, screen.height() * 2 / 3);
    }

    void showsItsTextWholeWhereTheScreenHasRoom_data()
    {
        QTest::addColumn<double>("width");    // of the room, by the text
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("tooWide");
        QTest::addColumn<bool>("tooHigh");
        QTest::newRow("fits") << 0.5 << 0.5 << false << false;
        QTest::newRow("just fits") << 0.95 << 0.95 << false << false;
        QTest::newRow("wider than the screen") << 2.0 << 0.3 << true << false;
        QTest::newRow("higher than the screen") << 0.3 << 2.0 << false << true;
        QTest::newRow("larger than the screen") << 2.0 << 2.0 << true << true;
    }

    void showsItsTextWholeWhereTheScreenHasRoom()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(bool, tooWide);
        QFETCH(bool, tooHigh);
        const int columns = static_cast<int>(room.width() * width / cell.width());
        const int rows = static_cast<int>(room.height() * height / cell.height());
        const auto box = platform::tellBox(lines(columns, rows), false);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QTest::qWait(50);
        auto* scroll = box->findChild<QScrollArea*>();
        auto* label = box->findChild<QLabel*>(QStringLiteral("text"));
        QVERIFY(scroll && label);
        const QSize text = label->sizeHint();
        const QSize seen = scroll->viewport()->size();
        const QString figures = QStringLiteral("text %1x%2 (%3 columns, %4 rows), viewport %5x%6, box %7x%8")
                                    .arg(text.width()).arg(text.height()).arg(columns).arg(rows)
                                    .arg(seen.width()).arg(seen.height()).arg(box->width()).arg(box->height());
        QVERIFY2(scroll->horizontalScrollBar()->isVisible() == tooWide, qPrintable(figures));
        QVERIFY2(scroll->verticalScrollBar()->isVisible() == tooHigh, qPrintable(figures));
        if (!tooWide)
            QVERIFY2(seen.width() >= text.width(), qPrintable(figures));
        // The last line shows without scrolling.
        if (!tooHigh)
            QVERIFY2(seen.height() >= text.height(), qPrintable(figures));
        QVERIFY2(box->screen()->availableGeometry().contains(box->frameGeometry()), qPrintable(figures));
    }

    // A mistake naming a path longer than a line (the 304
    // characters) wraps it instead of running off the box's edge; Ctrl+C
    // copies it whole.
    void wrapsALongPath()
    {
        const QString path = QStringLiteral("C:\\tmp\\") + QString(120, u'a') + u'\\' + QString(170, u'b') + QStringLiteral(".ini");
        const QString text = QStringLiteral("Quorvel Timer: Unexpected argument '%1'. See --help.").arg(path);
        const auto box = platform::tellBox(text, true);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        auto* label = box->findChild<QLabel*>(QStringLiteral("text"));
        QVERIFY(label);
        // Its widest part that cannot break is what would be cut.
        QVERIFY2(label->minimumSizeHint().width() <= label->width(),
                 qPrintable(QStringLiteral("a part %1 px wide in a label %2 px wide")
                                .arg(label->minimumSizeHint().width()).arg(label->width())));
        QVERIFY(label->heightForWidth(label->width()) <= label->height());
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(box.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
    }
};

QTEST_MAIN(TellBoxTest)
#include "tell_box_test.moc"
