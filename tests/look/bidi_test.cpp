// SPDX-License-Identifier: GPL-3.0-or-later
// Paths and other inserted text inside sentences of the other direction, as
// Qt lays the sentences out: the shipped Arabic texts with paths, English
// ones with Arabic names, and inserted text that carries direction controls
// of its own.
#include "keeping_messages/messages.h"
#include "look/bidi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QGlyphRun>
#include <QTextLayout>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

struct Laid {
    std::unique_ptr<QTextLayout> layout;
    bool rightToLeft = false;
};

// `text` as a label lays out plain text: one paragraph in the direction of
// its first strong letter, wrapped at `width` pixels.
Laid layOut(const QString& text, qreal width)
{
    Laid laid{std::make_unique<QTextLayout>(text, QFont(QStringLiteral("DejaVu Sans"), 10)), text.isRightToLeft()};
    QTextOption option;
    option.setTextDirection(laid.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    laid.layout->setTextOption(option);
    laid.layout->beginLayout();
    for (QTextLine line = laid.layout->createLine(); line.isValid(); line = laid.layout->createLine())
        line.setLineWidth(width);
    laid.layout->endLayout();
    return laid;
}

// Where the character at `position` is drawn: its line and the left edge of
// its glyph.
std::pair<int, qreal> drawnAt(const QTextLayout& layout, int position)
{
    const QList<QGlyphRun> runs = layout.glyphRuns(position, 1);
    const qreal x = runs.isEmpty() || runs.front().positions().isEmpty() ? -1 : runs.front().positions().front().x();
    return {layout.lineForTextPosition(position).lineNumber(), x};
}

// Whether the separators and the ends of `path`, found at `start` in the
// laid-out text, are drawn from left to right, line by line.
QString pathOrder(const QTextLayout& layout, int start, const QString& path)
{
    QList<int> marks{0};
    for (int i = 1; i + 1 < path.size(); ++i)
        if (path[i] == QLatin1Char('/') || path[i] == QLatin1Char('\\') || path[i] == QLatin1Char('.'))
            marks << i;
    marks << static_cast<int>(path.size()) - 1;
    for (int k = 1; k < marks.size(); ++k) {
        const auto [lineA, xA] = drawnAt(layout, start + marks[k - 1]);
        const auto [lineB, xB] = drawnAt(layout, start + marks[k]);
        if (lineA == lineB && xA >= xB)
            return QStringLiteral("\"%1\" is drawn right of \"%2\" (%3 >= %4)")
                .arg(path[marks[k - 1]]).arg(path[marks[k]]).arg(xA).arg(xB);
        if (lineB < lineA)
            return QStringLiteral("the path runs back a line");
    }
    return {};
}

} // namespace

class BidiTest : public QObject {
    Q_OBJECT

    QTranslator shipped;

private slots:
    void initTestCase()
    {
        QVERIFY(shipped.load(QStringLiteral(":/i18n/quorvel-timer_ar.qm")));
    }

    // The shipped Arabic messages that name files, with the path put in as
    // every message puts it in (keeping_messages::path), and wide or wrapped.
    void pathsInArabicMessages_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("width");
        const int running = static_cast<int>(keeping::Problem::Kind::AnotherMeter);
        const int savedTo = static_cast<int>(keeping::Problem::Kind::WriteFailed);
        QTest::newRow("a lock file") << running << "/tmp/work/Velto.ini" << 2000;
        QTest::newRow("wrapped") << running << "/run/user/1000/quorvel-timer/Velto.ini" << 160;
        QTest::newRow("a folder named in Arabic") << savedTo << "/home/ali/مستندات/Velto.ini" << 2000;
    }

    void pathsInArabicMessages()
    {
        QFETCH(int, kind);
        QFETCH(QString, path);
        QFETCH(int, width);
        QVERIFY(QCoreApplication::installTranslator(&shipped));
        keeping::Problem problem;
        problem.kind = static_cast<keeping::Problem::Kind>(kind);
        problem.path = path;
        problem.other = path + QStringLiteral(".lock");
        problem.reason = QStringLiteral("لا توجد مساحة");
        QString message = keeping_messages::told(problem);
        QCoreApplication::removeTranslator(&shipped);
        QVERIFY(!message.isEmpty());
        // Only the first paragraph names the files.
        message = message.section(QLatin1Char('\n'), 0, 0);
        const Laid laid = layOut(message, width);
        QVERIFY2(laid.rightToLeft, "the sentence is Arabic");
        // As the system writes it: with backslashes on Windows.
        const QString shown = QDir::toNativeSeparators(path);
        const int start = static_cast<int>(message.indexOf(shown));
        QVERIFY(start > 0);
        const QString wrong = pathOrder(*laid.layout, start, shown);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong + QStringLiteral(" in ") + message));
        if (width < 1000)
            QVERIFY2(laid.layout->lineCount() > 2, "the path is wrapped");
    }

    // The sentence keeps its own direction whatever the inserted text
    // holds: a name in the other script first, or direction controls of
    // its own that would end the isolate early or never.
    void theSentenceKeepsItsDirection_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<bool>("asPath");
        const QString english = QStringLiteral("\"%1\" cannot be read: it is a folder now.");
        const QString arabic = QStringLiteral("تعذرت قراءة «%1» لأنه مجلد الآن.");
        QTest::newRow("an Arabic name first") << english << "مستندات/Velto.ini" << true;
        QTest::newRow("an Arabic error first") << english << "لا توجد مساحة" << false;
        QTest::newRow("a stray PDI") << english << "ملف\u2069 لا" << false;
        QTest::newRow("an override left open") << arabic << "\u202DVelto.ini" << false;
    }

    void theSentenceKeepsItsDirection()
    {
        QFETCH(QString, sentence);
        QFETCH(QString, inserted);
        QFETCH(bool, asPath);
        const QString put = asPath ? look::isolatedPath(inserted) : look::isolated(inserted);
        const QString message = sentence.arg(put);
        const bool rightToLeft = sentence.isRightToLeft();
        QCOMPARE(message.isRightToLeft(), rightToLeft);
        const Laid laid = layOut(message, 2000);
        // The sentence's own words after the insertion follow one another
        // in its direction.
        const qsizetype after = sentence.indexOf(QLatin1String("%1")) + put.size();
        QList<qreal> starts;
        for (qsizetype i = after; i < message.size(); ++i)
            if (message[i].isLetter() && !message[i - 1].isLetter())
                starts << drawnAt(*laid.layout, static_cast<int>(i)).second;
        QVERIFY(starts.size() >= 3);
        for (qsizetype k = 1; k < starts.size(); ++k)
            QVERIFY2(rightToLeft ? starts[k] < starts[k - 1] : starts[k] > starts[k - 1],
                     qPrintable(QStringLiteral("word %1 of \"%2\"").arg(k).arg(message.mid(after))));
    }
};

QTEST_MAIN(BidiTest)
#include "bidi_test.moc"
