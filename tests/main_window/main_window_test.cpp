// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui_helpers.h"
#include "main_window/cursor_blink.h"
#include "main_window/frmVelto.h"
#include "main_window/layout.h"
#include "main_window/reading_label.h"
#include "reminder/frMessage.h"
#include "translations/translations.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace testing_support;

namespace {

// WCAG 2 relative luminance and contrast ratio.
double luminance(QColor c)
{
    // QColor gives channels from 0 to 1 in gamma-encoded form, so each is made linear before the
    // weighted sum. A middle grey of 0.5 becomes about 0.214; summed as it stands it would count
    // as far too bright, and every ratio built on it would be wrong.
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    // The three weights add up to 1, so black gives 0 and white gives 1, the range that contrast()
    // and the check for a dark system scheme count on.
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// The order of the two colours does not matter, as the lighter one is always put on top. The
// result runs from 1 for equal colours to 21 for black on white: (1 + 0.05) / (0 + 0.05).
double contrast(QColor a, QColor b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What a widget has really painted, measured from its pixels and not read from its palette, so a
// style that ignores the palette is noticed. drawn() fills it. The starting contrast of 0 lies
// below any real ratio, since those begin at 1.
struct Drawn {
    QColor background;   // the commonest colour
    double contrast = 0; // of the pixel that stands out most: the ink at the heart of a stroke
};

// Renders the area into an image and counts how often each colour occurs. It goes over the counts
// twice: the contrast can be measured only once the background is known.
Drawn drawn(QWidget* widget, QRect area)
{
    const QImage image = widget->grab(area).toImage();
    // Keyed by the packed colour value, so two pixels share an entry only when they are exactly
    // equal. Each shade of an antialiased edge gets a small entry of its own, which keeps the
    // edges from being taken for the background.
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    // An empty area leaves no counts, and the result keeps an invalid background and a contrast of
    // 0. Both fail the checks made of them, so a widget that drew nothing does not pass as
    // readable.
    Drawn result;
    // On a tie the first colour met wins, and the order of a QHash is not defined. The area passed
    // in should therefore have one colour that is clearly the commonest.
    int most = 0;
    for (auto i = counts.cbegin(); i != counts.cend(); ++i)
        if (i.value() > most)
            most = i.value(), result.background = QColor::fromRgb(i.key());
    // Antialiased pixels lie between ink and background, so the largest ratio finds the middle of
    // a stroke. A frame line or any other stray pixel would count just as well, which is why the
    // callers choose areas that leave outlines out, such as the text box less 2 pixels on each
    // side.
    for (auto i = counts.cbegin(); i != counts.cend(); ++i)
        result.contrast = std::max(result.contrast, contrast(QColor::fromRgb(i.key()), result.background));
    return result;
}

// qt6ct's "darker" scheme, colour by colour in the order of QPalette's roles,
// as the platform theme hands it to the application.
QPalette darkerScheme()
{
    // The position in this list is the number of the role, so an entry moved or left out shifts
    // all those after it. Counting from 0, entry 9 is Base (#3d3d3d) and entry 10 is Window
    // (#222020). The last one has eight digits: the first two are its alpha, which makes the
    // placeholder text half transparent.
    const char* const colours[] = {
        "#ffffff", "#424245", "#979797", "#5e5c5b", "#302f2e", "#4a4947", "#ffffff",
        "#ffffff", "#ffffff", "#3d3d3d", "#222020", "#e7e4e0", "#12608a", "#f9f9f9",
        "#0986d3", "#a70b06", "#5c5b5a", "#ffffff", "#3f3f36", "#ffffff", "#80ffffff"};
    QPalette palette;
    // setColor() without a colour group sets the role for active, inactive and disabled widgets
    // alike, so the scheme draws no difference between them.
    for (int role = 0; role < static_cast<int>(std::size(colours)); ++role)
        palette.setColor(static_cast<QPalette::ColorRole>(role), QColor(QLatin1String(colours[role])));
    return palette;
}

} // namespace

// Each test, and each row of a test with data, runs on a window of its own, opened by init() and
// let go by cleanup(). Time is moved by hand with tick(), a tenth of a second each, so readings
// can be compared exactly; two tests call setClock({}) to let the window tick by itself. As w is a
// QPointer, it turns null when the window is deleted, which is how the tests of Exit see that it
// has gone. Tests that change the font, palette, direction or locale open a new window after the
// change.
class MainWindowTest : public QObject {
    Q_OBJECT

    QPointer<frmVelto> w;

    // The qualified name is needed: the member hides the helper of the same name, so an
    // unqualified call with two arguments would not compile.
    void tick(int n = 1) { testing_support::tick(w, n); }
    // The text on the label, not the counters in the state. Some tests compare the state as well,
    // where the two need telling apart.
    QString reading() const { return w->readingLabel->text(); }

    // Moves the focus out of the interval box with Tab and answers the
    // boxes it asks, which it returns.
    QList<SeenBox> leaveIntervalBox(const QString& text)
    {
        // The text is set while the box has the focus, and it is the Tab below that makes the
        // window judge it. The boxes must be scripted before that key, or a message would open
        // with nobody to answer it; runQueued() then lets anything posted by the loss of focus
        // happen before the list is read.
        w->intervalBox->setFocus();
        w->intervalBox->setText(text);
        ScriptedBoxes boxes(press(QMessageBox::Ok));
        QTest::keyClick(w->intervalBox, Qt::Key_Tab);
        runQueued();
        return boxes.seen;
    }

private slots:
    // Runs before every row as well as every test. Keyboard focus exists only in an active window,
    // so without the wait QApplication::focusWidget() could still be null and the key presses
    // would go nowhere.
    void init()
    {
        w = openMainWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }

    // w may be null by now, as the tests of Exit and of the close box end with the window gone.
    void cleanup() { closeWindows(w); }

    // The outer properties of the window as it opens, before anything is clicked or ticked.
    void window()
    {
        QVERIFY(w->windowTitle().startsWith(QStringLiteral("Quorvel Timer - ")));
        // The prefix is 16 characters long, so this asks for something after the dash without
        // fixing what it is.
        QVERIFY(w->windowTitle().size() > 16);
        // There are 15 twips to a pixel at 96 dpi, so the size is 4680 / 15 by 3645 / 15, or 312 x
        // 243 pixels, the same figures the font tests below start from.
        QCOMPARE(w->size(), twips(4680, 3645));
        // Equal limits are what keep the user from resizing the window; the missing maximize
        // button alone would not.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        const auto flags = w->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(QApplication::focusWidget(), w->intervalBox);
        QCOMPARE(reading(), QStringLiteral("000000:00:00.0"));
        QCOMPARE(w->intervalLabel->buddy(), w->intervalBox);
        QCOMPARE(w->reminderTextLabel->buddy(), w->reminderTextBox);
        const QIcon icon = w->windowIcon();
        for (int size : {16, 32, 48})
            QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
        // In a dialog Qt lets a default or auto-default button take a Return typed elsewhere. With
        // both off, Return in a text box presses nothing, which keysPressTheFocusedButton() tests
        // from the user's side.
        for (auto* b : w->findChildren<QPushButton*>())
            QVERIFY2(!b->isDefault() && !b->autoDefault(), qPrintable(b->objectName()));
        // A window, named by its title, to screen readers.
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(w);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), w->windowTitle());
    }

    void windowIsCentred()
    {
        // The available area leaves out taskbars and panels, and the frame geometry takes in the
        // title bar where there is one.
        const QRect screen = w->screen()->availableGeometry();
        const QPoint centre = w->frameGeometry().center();
        // If the contents are centred and not the frame, a title bar moves the frame's centre up
        // by half its height. The vertical limit is therefore 40 pixels, while across only
        // rounding has to be allowed for.
        QVERIFY(qAbs(centre.x() - screen.center().x()) <= 2);
        QVERIFY(qAbs(centre.y() - screen.center().y()) <= 40);
    }

    // The tag of each row is the object name that controls() looks up, so renaming a control in
    // the window means renaming its row. Positions are relative to the parent given in the row:
    // LblTimer at twips(360, 480, 3735, 495) is 24, 32 and 249 x 33 pixels inside Frame1, not
    // inside the window.
    void controls_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("parentName");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<qreal>("points");
        QTest::newRow("Command2") << "Start" << twips(120, 120, 735, 375) << "frmVelto" << false << 8.0;
        QTest::newRow("Label1") << "Reminder Interval (mins)" << twips(960, 120, 1815, 375) << "frmVelto" << false << 8.0;
        QTest::newRow("Text1") << "5" << twips(2760, 120, 495, 375) << "frmVelto" << false << 8.0;
        QTest::newRow("Label2") << "Reminder Message" << twips(960, 600, 1575, 375) << "frmVelto" << false << 8.0;
        QTest::newRow("Command3") << "Pause" << twips(120, 960, 735, 375) << "frmVelto" << false << 8.0;
        QTest::newRow("Text2") << "Remember to Save" << twips(960, 960, 3615, 375) << "frmVelto" << false << 8.0;
        QTest::newRow("Frame1") << "Hours : Minutes : Seconds . Tenths" << twips(120, 1560, 4455, 1095) << "frmVelto" << true << 12.0;
        QTest::newRow("LblTimer") << "000000:00:00.0" << twips(360, 480, 3735, 495) << "Frame1" << true << 24.0;
        // The caption ends in a blank, and the comparison is exact, so dropping the blank on
        // either side fails the row.
        QTest::newRow("Command1") << "Reset " << twips(240, 2775, 1575, 735) << "frmVelto" << true << 12.0;
        QTest::newRow("Command4") << "Exit" << twips(2640, 2775, 1575, 735) << "frmVelto" << true << 12.0;
    }

    void controls()
    {
        QFETCH(QString, text);
        QFETCH(QRect, geometry);
        QFETCH(QString, parentName);
        QFETCH(bool, bold);
        QFETCH(qreal, points);
        // Looked up among all descendants, so the label inside the frame is found as easily as the
        // direct children; the next checks make sure it has the right parent.
        auto* c = w->findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(c);
        QCOMPARE(c->parentWidget()->objectName(), parentName);
        QCOMPARE(c->geometry(), geometry);
        // These classes share no common way to ask for the text, so each is tried in turn. A
        // control of a class not listed leaves this empty and fails the comparison, since no row
        // expects an empty text.
        QString shown;
        if (auto* b = qobject_cast<QAbstractButton*>(c))
            shown = b->text();
        else if (auto* l = qobject_cast<QLabel*>(c))
            shown = l->text();
        else if (auto* e = qobject_cast<QLineEdit*>(c))
            shown = e->text();
        else if (auto* g = qobject_cast<QGroupBox*>(c))
            shown = g->title();
        else if (auto* r = qobject_cast<ReadingLabel*>(c))
            shown = r->text();
        QCOMPARE(shown, text);
        QCOMPARE(c->font().bold(), bold);
        // Never shrunk to fit.
        QCOMPARE(c->font().pointSizeF(), points);
        // Every caption fits its control.
        const QFontMetricsF m(c->font());
        QVERIFY2(m.horizontalAdvance(text) <= c->width(), qPrintable(c->font().toString()));
    }

    // Every text at the size the user chose: the desktop's font (on Windows,
    // its text-size setting), in both windows and the boxes; the windows
    // grow in proportion so that each text is whole. Where the desktop
    // states no font, everything is as designed. The build runs this once
    // more with the font a real platform theme states (qt6ct at 20 pt,
    // QUORVEL_TEST_DESKTOP_POINTS), and the Windows tests with Windows'
    // text size at 150 % (QUORVEL_TEST_TEXT_SCALE).
    void followsTheUsersFontSize_data()
    {
        // The font the desktop states, and the size in points the window's ordinary text should
        // get from it. The test derives all other sizes from the second column.
        QTest::addColumn<QFont>("desktop");
        QTest::addColumn<qreal>("points");   // the dialog font's
        // In this run the platform theme has already set the application's font, so that font is
        // the only row. Returning here keeps the rows with made-up fonts from replacing what the
        // run is meant to look at.
        if (qEnvironmentVariableIsSet("QUORVEL_TEST_DESKTOP_POINTS")) {
            QTest::newRow("the platform theme's font")
                << QApplication::font() << qreal(qEnvironmentVariableIntValue("QUORVEL_TEST_DESKTOP_POINTS"));
            return;
        }
#ifdef Q_OS_WIN
        // Without the variable the text size counts as 100 %, which gives 8 points; at 150 % the
        // row expects 8 * 150 / 100 = 12.
        const int percent = qEnvironmentVariableIsSet("QUORVEL_TEST_TEXT_SCALE")
            ? qEnvironmentVariableIntValue("QUORVEL_TEST_TEXT_SCALE") : 100;
        QTest::addRow("text size %d %%", percent) << QApplication::font() << 8.0 * percent / 100;
#else
        // The 9 points of this font are not taken over: the expected size stays at the design's 8.
        QTest::newRow("none stated: Qt's own default") << QFont(QStringLiteral("Sans Serif"), 9) << 8.0;
        QTest::newRow("8 pt") << QFont(QStringLiteral("DejaVu Sans"), 8) << 8.0;
        QTest::newRow("14 pt") << QFont(QStringLiteral("DejaVu Sans"), 14) << 14.0;
        QTest::newRow("20 pt") << QFont(QStringLiteral("DejaVu Sans"), 20) << 20.0;
        QFont pixels(QStringLiteral("DejaVu Sans"));
        // A font set in pixels has no point size of its own (pointSizeF() gives -1), so it must be
        // converted: 20 px * 72 / 96 dpi = 15 points, the value in the row.
        pixels.setPixelSize(20);
        QTest::newRow("20 px") << pixels << 15.0;
#endif
    }

    void followsTheUsersFontSize()
    {
        // The new font is set with no main window open, and the window is then opened under it, so
        // what is measured is the layout made at opening and not a later adjustment.
        QFETCH(QFont, desktop);
        QFETCH(qreal, points);
        const QFont before = QApplication::font();
        // A failed QVERIFY or QCOMPARE returns from the function at once. Only a guard puts the
        // font back in that case too; otherwise all later tests would run with this row's font.
        const auto restore = qScopeGuard([&] { QApplication::setFont(before); });
        QApplication::setFont(desktop);
        closeWindows(w);
        w = openMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(w));

        // Everything is measured against the design's 8 points. At 14 points the scale is 1.75, so
        // the captions designed at 12 should be 21 points and the reading, designed at 24, should
        // be 42.
        const qreal scale = points / 8;
        const struct {
            QWidget* control;
            QString text;
            qreal designPoints;
        } texts[] = {
            {w->startButton, w->startButton->text(), 8}, {w->intervalLabel, w->intervalLabel->text(), 8},
            {w->intervalBox, w->intervalBox->text(), 8},       {w->reminderTextLabel, w->reminderTextLabel->text(), 8},
            {w->pauseButton, w->pauseButton->text(), 8}, {w->reminderTextBox, w->reminderTextBox->text(), 8},
            {w->readingFrame, w->readingFrame->title(), 12},   {w->readingLabel, w->readingLabel->text(), 24},
            {w->resetButton, w->resetButton->text(), 12}, {w->exitButton, w->exitButton->text(), 12},
        };
        for (const auto& t : texts) {
            const QByteArray name = t.control->objectName().toLatin1();
            QCOMPARE(t.control->font().pointSizeF(), t.designPoints * scale);
            // The ink, laid out from the top left, within the control.
            const QFontMetricsF m(t.control->font(), t.control);
            QVERIFY2(m.horizontalAdvance(t.text) <= t.control->width(), name);
            // The tight rectangle is measured from the baseline, with positive values below it.
            // The ascent puts the baseline that far below the top, so the sum is the lowest inked
            // pixel, including the tails of letters such as g and p.
            QVERIFY2(m.ascent() + m.tightBoundingRect(t.text).bottom() <= t.control->height(), name);
        }
        if (points == 8) {
            QCOMPARE(w->size(), QSize(312, 243));
        } else {
            // The window may grow a little less than the text, down to 80 % of the scale, but both
            // sides must grow alike. At 20 points the scale is 2.5, so the width must be at least
            // 624 pixels; at exactly 624 the growth is 2 and the height must be 486, give or take
            // 1.
            const qreal grown = w->width() / 312.0;
            QVERIFY2(grown >= scale * 0.8 && qAbs(w->height() - 243 * grown) <= 1,
                     qPrintable(QStringLiteral("%1x%2").arg(w->width()).arg(w->height())));
        }

        {
            // Cancel leaves the meter as it is; the box is opened just to see the font it uses.
            ScriptedBoxes boxes(press(QMessageBox::Cancel));
            realClick(w->resetButton);
            QCOMPARE(boxes.seen.size(), 1);
            QVERIFY(sameFace(boxes.seen[0].textFont, w->font()));
        }

        // Opened directly, without counting up to a reminder. Its text must have the same size as
        // the ordinary text of the main window, and both the message and the button's caption must
        // fit.
        frMessage* reminder = frMessage::open(QStringLiteral("Remember to Save"));
        QVERIFY(QTest::qWaitForWindowExposed(reminder));
        QCOMPARE(reminder->messageLabel->font().pointSizeF(), points);
        const QFontMetricsF r(reminder->messageLabel->font(), reminder->messageLabel);
        QVERIFY(r.horizontalAdvance(reminder->messageLabel->text()) <= reminder->messageLabel->width());
        QVERIFY(r.height() <= reminder->messageLabel->height());
        QVERIFY(r.horizontalAdvance(reminder->okButton->text()) <= reminder->okButton->width());
        QVERIFY(r.height() <= reminder->okButton->height());
        if (points == 8)
            QCOMPARE(reminder->size(), QSize(289, 91));
        else
            QVERIFY(qAbs(reminder->height() - 91.0 * reminder->width() / 289) <= 1);
        // Closed and let go before the guard puts the old font back, so the next row does not find
        // this reminder still open.
        reminder->close();
        settle();
    }

    // At a 20 pt desktop font, in every language, the main window fits a
    // 1280 x 720 screen (and so a 1366 x 768 one) with room for its title
    // bar, each caption whole in its control and clear of the box beside
    // it, and no control over another that the design keeps apart (rather
    // than touching).
    void fitsASmallScreenInEveryLanguage_data()
    {
        // The rows come from the list of shipped languages, so a language added there is tested
        // with no change here.
        QTest::addColumn<QString>("language");
        for (const QString& language : translations::shipped())
            QTest::newRow(qPrintable(language)) << language;
    }

    void fitsASmallScreenInEveryLanguage()
    {
        QFETCH(QString, language);
        // Declared before the guard on purpose of order: locals are destroyed in reverse, so the
        // guard removes the translator from the application while it still exists.
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/i18n/quorvel-timer_%1.qm").arg(language)));
        QApplication::installTranslator(&translator);
        const QFont before = QApplication::font();
        const auto restore = qScopeGuard([&] {
            QApplication::removeTranslator(&translator);
            QApplication::setFont(before);
            QApplication::setLayoutDirection(Qt::LeftToRight);
        });
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 20));
        // Qt's own catalogue key for the writing direction: a right-to-left language translates it
        // as RTL. The direction is set here before the window is opened, because the window is
        // laid out as it opens, and the guard above sets it back.
        if (QApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION") == QLatin1String("RTL"))
            QApplication::setLayoutDirection(Qt::RightToLeft);
        closeWindows(w);
        w = openMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(w));

        // A title bar drawn at that font, and the borders. Not for the
        // pseudo-translation, longer than any language on purpose: its frame
        // title alone is three times the design's width at 20 pt.
        const int title = 2 * QFontMetrics(QApplication::font()).height();
        // The 16 pixels are for the left and right borders together, so the window itself may be
        // at most 1264 wide. Its height must leave room for two lines of the 20-point font, the
        // allowance for the title bar.
        if (language != QLatin1String("en_XA"))
            QVERIFY2(w->width() + 16 <= 1280 && w->height() + title <= 720,
                     qPrintable(QStringLiteral("%1x%2").arg(w->width()).arg(w->height())));

        // On a screen too small for it (the offscreen one is 800 x 600), its
        // top left, and so its title bar, stays on the screen.
        QVERIFY2(w->screen()->availableGeometry().contains(w->pos()),
                 qPrintable(QStringLiteral("at %1,%2").arg(w->x()).arg(w->y())));

        const bool rightToLeft = QApplication::layoutDirection() == Qt::RightToLeft;
        const QRect window = w->rect();
        // Holds the rectangles in the window's coordinates. mapTo() is needed because the reading
        // label sits inside the frame, and rectangles with different parents cannot be compared as
        // they stand.
        QHash<QString, QRect> placed;
        for (const auto& [name, design] : main_window::layout::controls) {
            auto* c = w->findChild<QWidget*>(QLatin1String(name));
            QVERIFY2(c, name);
            placed.insert(QLatin1String(name), QRect(c->mapTo(w, QPoint()), c->size()));
            QVERIFY2(window.contains(placed[QLatin1String(name)]), name);
        }
        // Comparing the names takes each pair once and never a control with itself. The design
        // rectangle is widened by 1 on each side, so pairs that overlap or touch in the design are
        // skipped. The interval label is one of these: it ends at 2775 twips while its box starts
        // at 2760, so the check of the covered edge below looks after it.
        for (const auto& [name, design] : main_window::layout::controls)
            for (const auto& [other, otherDesign] : main_window::layout::controls)
                if (qstrcmp(name, other) < 0 && !design.adjusted(-1, -1, 1, 1).intersects(otherDesign))
                    QVERIFY2(!placed[QLatin1String(name)].intersects(placed[QLatin1String(other)]),
                             qPrintable(QStringLiteral("%1 over %2").arg(QLatin1String(name), QLatin1String(other))));

        // The two text boxes and the reading are not listed, as their contents are not translated
        // captions with a fixed place to fill.
        const struct {
            QWidget* control;
            QString text;
            QWidget* beside;   // a box that may cover the label's edge
        } texts[] = {
            {w->startButton, w->startButton->text(), nullptr},
            {w->intervalLabel, w->intervalLabel->text(), w->intervalBox},
            {w->reminderTextLabel, w->reminderTextLabel->text(), nullptr},
            {w->pauseButton, w->pauseButton->text(), nullptr},
            {w->readingFrame, w->readingFrame->title(), nullptr},
            {w->resetButton, w->resetButton->text(), nullptr},
            {w->exitButton, w->exitButton->text(), nullptr},
        };
        for (const auto& t : texts) {
            const QByteArray name = t.control->objectName().toLatin1();
            const QFontMetricsF m(t.control->font(), t.control);
            QVERIFY2(m.horizontalAdvance(t.text) <= t.control->width(), name);
            // For a label with nothing over its edge the full width is there for the text, and the
            // check just made is enough.
            if (!t.beside)
                continue;
            // The part of the label hidden under the box. The intersection of two rectangles that
            // do not meet is empty and has width 0, so a layout without overlap takes nothing
            // away.
            const int covered = t.control->geometry().intersected(t.beside->geometry()).width();
            const QRectF ink = m.tightBoundingRect(t.text);
            // How far the ink reaches from the edge where the text starts. Left to right that is
            // the right side of the ink. Right to left the text ends at the label's right edge, so
            // the distance is the full advance less the blank before the first inked pixel. With 1
            // pixel covered in a label 121 wide, it may reach 120.
            const qreal reach = rightToLeft ? m.horizontalAdvance(t.text) - ink.left() : ink.right();
            QVERIFY2(reach <= t.control->width() - covered, name);
        }
    }

    // At the desktop's own font, in every language, the window grows in
    // proportion where the screen has room for it: every control where the
    // design puts it, times the window's growth (mirrored right to left), as
    // the Wine run finds each caption from the pixels. A caption that took
    // its row's spare room there was measured as clipped.
    void inProportionWhereTheScreenHasRoom_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : translations::shipped())
            QTest::newRow(qPrintable(language)) << language;
    }

    void inProportionWhereTheScreenHasRoom()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/i18n/quorvel-timer_%1.qm").arg(language)));
        QApplication::installTranslator(&translator);
        const auto restore = qScopeGuard([&] {
            QApplication::removeTranslator(&translator);
            QApplication::setLayoutDirection(Qt::LeftToRight);
        });
        const bool rightToLeft =
            QApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION") == QLatin1String("RTL");
        if (rightToLeft)
            QApplication::setLayoutDirection(Qt::RightToLeft);
        closeWindows(w);
        w = openMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The premise of the test: proportion is asked for only where the screen has room. If one
        // and a half times the window does not fit, the test stops here and does not go on to
        // blame the placing of the controls.
        QVERIFY(w->screen()->availableGeometry().contains(QRect(QPoint(), w->size() * 1.5)));

        // The growth is taken from the width alone, and the height must then agree with it to
        // within a pixel and a half. The controls are measured with this same factor.
        const qreal scale = w->width() / qreal(main_window::layout::window.width());
        QVERIFY2(std::abs(w->height() - main_window::layout::window.height() * scale) <= 1.5,
                 qPrintable(QStringLiteral("%1x%2").arg(w->width()).arg(w->height())));
        for (const auto& [name, design] : main_window::layout::controls) {
            auto* c = w->findChild<QWidget*>(QLatin1String(name));
            QVERIFY2(c, name);
            // A control inside the frame has its geometry relative to the frame, not to the
            // window, so it cannot be held against the window's proportions.
            if (c->parentWidget() != w)
                continue;
            // Mirrored, a control lies as far from the right edge as the design puts it from the
            // left. One at 8 and 49 wide in a window of 312 moves to 312 - 8 - 49 = 255.
            const qreal x = rightToLeft ? main_window::layout::window.width() - design.x() - design.width() : design.x();
            const int left = qRound(x * scale), top = qRound(design.y() * scale);
            // The edges are rounded and the width follows from them, so controls that share an
            // edge in the design still share one when scaled. At a scale of 1.2 a control at 8 and
            // 49 wide runs from 9.6 to 68.4: its edges are 10 and 68 and it is 58 wide, where
            // rounding the width alone would give 59.
            const QRect want(left, top, qRound((x + design.width()) * scale) - left,
                             qRound((design.y() + design.height()) * scale) - top);
            const QRect got = c->geometry();
            // Each of the four edges may be a pixel off. Comparing edges, not sizes, keeps a wrong
            // place from hiding behind a right size.
            QVERIFY2(std::abs(got.left() - want.left()) <= 1 && std::abs(got.top() - want.top()) <= 1
                         && std::abs(got.right() - want.right()) <= 1 && std::abs(got.bottom() - want.bottom()) <= 1,
                     qPrintable(QStringLiteral("%1 at %2,%3 %4x%5, in proportion %6,%7 %8x%9")
                                    .arg(QLatin1String(name))
                                    .arg(got.x()).arg(got.y()).arg(got.width()).arg(got.height())
                                    .arg(want.x()).arg(want.y()).arg(want.width()).arg(want.height())));
        }
    }

    // Right to left, every control sits as far from the other edge of its
    // parent as it sat from the first; the reminder stays centred as it is.
    void mirroredRightToLeft()
    {
        // The left-to-right window is the measure for the mirrored one. Unnamed children cannot be
        // found again in the second window, and those named qt_ are Qt's own parts, so both are
        // left out.
        QHash<QString, QRect> leftToRight;
        for (auto* c : w->findChildren<QWidget*>())
            if (!c->objectName().isEmpty() && !c->objectName().startsWith(QLatin1String("qt_")))
                leftToRight.insert(c->objectName(), c->geometry());
        // The window has ten named controls. Without this check a fault in collecting them would
        // leave the loop below with nothing to compare, and the test would pass.
        QVERIFY(leftToRight.size() >= 10);
        frMessage* reminder = frMessage::open(QStringLiteral("Remember to Save"));
        const QRect ok = reminder->okButton->geometry(), message = reminder->messageLabel->geometry();
        reminder->close();
        settle();

        // The direction is changed between two windows, not under an open one, so the second is
        // laid out right to left from the start.
        closeWindows(w);
        QApplication::setLayoutDirection(Qt::RightToLeft);
        const auto restore = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
        w = openMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->size(), QSize(312, 243));
        for (auto i = leftToRight.cbegin(); i != leftToRight.cend(); ++i) {
            auto* c = w->findChild<QWidget*>(i.key());
            QVERIFY2(c, qPrintable(i.key()));
            // The width of the parent, not of the window, because the reading label is mirrored
            // within its frame. The frame is 297 wide and the label lies at 24 and is 249 wide, so
            // it lands at 297 - 24 - 249 = 24, the same place.
            const int parentWidth = c->parentWidget()->width();
            QCOMPARE(c->geometry(), QRect(parentWidth - i.value().left() - i.value().width(), i.value().top(),
                                          i.value().width(), i.value().height()));
        }
        // Here the geometry is expected to be unchanged, not mirrored.
        reminder = frMessage::open(QStringLiteral("Remember to Save"));
        QCOMPARE(reminder->okButton->geometry(), ok);
        QCOMPARE(reminder->messageLabel->geometry(), message);
        reminder->close();
        settle();
    }

    // Every reading is drawn whole: the label shows all that its text draws
    // when given room, for every digit in every place it can stand.
    void readingFitsForEveryDigit()
    {
        // Zero and the largest reading, then each digit in turn in the hours and tenths, and in
        // minutes and seconds as far as these go: 3 gives 3333 hours, 33:33.3, while from 6 on the
        // two-digit fields stop at 59. The casts are needed because the arithmetic yields int,
        // which braces do not narrow to 16 bits.
        QList<meter::Reading> readings{{0, 0, 0, 0}, meter::maxReading};
        for (std::int16_t d = 1; d <= 9; ++d) {
            const auto two = static_cast<std::int16_t>(std::min(11 * d, 59));
            readings.append({static_cast<std::int16_t>(1111 * d), two, two, d});
        }
        // Room beyond the label to the right and below, where text that the real label cuts off
        // would show.
        const QSize room = w->readingLabel->size() + QSize(100, 60);
        for (const meter::Reading& r : readings) {
            const QString text = QString::fromStdString(meter::readingText(r));
            w->readingLabel->setText(text);
            const QImage shown = w->readingLabel->grab().toImage();
            // A second label with the same text, font and palette but a larger size. It need not
            // be shown, as grab() paints it anyway.
            ReadingLabel roomy(text);
            roomy.setFont(w->readingLabel->font());
            roomy.setPalette(w->readingLabel->palette());
            roomy.resize(room);
            const QImage roomyImage = roomy.grab().toImage();
            // The top left part of the roomy drawing must be pixel for pixel the real label. That
            // also means the text starts at the same place whatever the label's size.
            QCOMPARE(roomyImage.copy(QRect(QPoint(), shown.size())), shown);
            // Beyond the label, only the background.
            const QRgb background = roomyImage.pixel(roomyImage.width() - 1, roomyImage.height() - 1);
            // Pixels within the real label's area pass, as they were compared above; any other
            // must have the colour of the far corner. Both loops stop at the first that does not.
            bool clear = true;
            for (int y = 0; y < roomyImage.height() && clear; ++y)
                for (int x = 0; x < roomyImage.width() && clear; ++x)
                    clear = (x < shown.width() && y < shown.height()) || roomyImage.pixel(x, y) == background;
            QVERIFY2(clear, qPrintable(text + QStringLiteral(" is cut off in ") + w->readingLabel->font().toString()));
        }
    }

    // What partial repaints leave on screen is what a full paint draws.
    void readingRepaintsMatchAFullPaint()
    {
        // The cast to the base class assigns the four counters alone and leaves the rest of the
        // state, such as Auto_On and Reset, as it was.
        static_cast<meter::Reading&>(w->state) = {0, 9, 58, 7};
        w->state.Auto_On = true;
        // Taken from the screen, since the widget's own grab() would paint everything afresh and
        // hide what a partial repaint left behind. The events are processed first so that the
        // pending repaint has happened, and the conversion to RGB32 takes the alpha channel out of
        // the comparison.
        const auto onScreen = [&] {
            QApplication::processEvents();
            const QPoint at = w->readingLabel->mapTo(w, QPoint(0, 0));
            return w->screen()->grabWindow(w->winId(), at.x(), at.y(), w->readingLabel->width(), w->readingLabel->height())
                .toImage().convertToFormat(QImage::Format_RGB32);
        };
        // From 9:58.7 the 13th tick reaches 10:00.0, where nearly all the changing digits turn at
        // once. Reset is set after the 21st tick, the 22nd shows zero, and the three left bring
        // the reading to 00.3. So a carry, a jump back and plain single steps are all repainted.
        for (int i = 0; i < 25; ++i) {
            tick();
            if (i == 20) {
                w->state.Reset = true;
            }
            const QImage shown = onScreen();
            // A full paint in the same place: at a fractional scale factor the
            // label's on-screen position rasterises differently from grab().
            w->readingLabel->repaint();
            const QImage full = onScreen();
            QCOMPARE(shown.size(), full.size());
            QVERIFY2(shown == full, qPrintable(reading()));
        }
        QCOMPARE(reading(), QStringLiteral("000000:00:00.3"));
    }

    void classicFontWhereTheSystemHasIt()
    {
        // Windows has the classic face itself, and font matching must find
        // it rather than a stand-in or the toolkit's default.
        if (!QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif")))
            QSKIP(qPrintable(QStringLiteral("no MS Sans Serif here; the stand-in is ")
                             + QFontInfo(w->intervalBox->font()).family()));
        // QFontInfo tells which family was really matched, while font() tells only what was asked
        // for. The casts give the list one type, as a QLineEdit and a QLabel pointer have none in
        // common by themselves.
        for (QWidget* c : {static_cast<QWidget*>(w->intervalBox), static_cast<QWidget*>(w->intervalLabel)})
            QCOMPARE(QFontInfo(c->font()).family(), QStringLiteral("MS Sans Serif"));
    }

    // Text on the fixed pale yellow stays dark under any colour scheme; all
    // else follows the scheme, and stays readable with it. The build runs
    // this once more under the qt6ct platform theme with its darker scheme,
    // with QUORVEL_TEST_DARK_SYSTEM set.
    // A blinking cursor wakes the program twice a second: it rests, drawn,
    // once the box is left alone, and blinks again at a key or a click.
    void theCursorStopsBlinkingWhenLeftAlone()
    {
        // A plain line edit in a window of its own, watched by the CursorBlink made here. It is
        // named, not a temporary, so that it stays at work until the end of the test.
        QWidget window;
        auto* box = new QLineEdit(&window);
        const main_window::CursorBlink blink({box}, &window, 50);
        window.show();
        box->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The blinking belongs to an internal child object of the line edit, whose class is not in
        // Qt's public headers and so is looked up by name. If it is not found the test fails at
        // once; otherwise a missing object would look like a cursor that has stopped.
        QObject* const control = [&]() -> QObject* {
            for (QObject* child : box->children())
                if (child->inherits("QWidgetLineControl"))
                    return child;
            return nullptr;
        }();
        QVERIFY(control);
        // Blinking is read from the timers registered for that object, not from the pixels, so the
        // answer does not depend on the phase the cursor is in.
        const auto blinking = [&] { return !QAbstractEventDispatcher::instance()->registeredTimers(control).isEmpty(); };
        QVERIFY(blinking());
        // Stopping takes a while, so it is waited for. Starting again after the key and the click
        // below is checked without a wait, because it must happen as the event is handled.
        QTRY_VERIFY(!blinking());
        QTest::keyClick(box, Qt::Key_A);
        QVERIFY(blinking());
        QTRY_VERIFY(!blinking());
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(blinking());
    }

    void readableUnderEveryColourScheme_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("the system's scheme") << false;
        // The QEXPECT_FAIL calls in the test name this row by its tag, so the two texts must be
        // changed together.
        QTest::newRow("qt6ct darker, set as a platform theme sets it") << true;
    }

    void readableUnderEveryColourScheme()
    {
        QFETCH(bool, dark);
        const QPalette system = QApplication::palette();
        // Makes sure the dark theme was really loaded. Without this the special run could fall
        // back to a light scheme and pass without having tested anything new.
        if (qEnvironmentVariableIsSet("QUORVEL_TEST_DARK_SYSTEM"))
            QVERIFY2(luminance(system.color(QPalette::Window)) < 0.1, "the system's scheme is dark");
        // Puts the palette back even when a check below returns early.
        const auto restore = qScopeGuard([&] { QApplication::setPalette(system); });
        closeWindows(w);
        if (dark)
            QApplication::setPalette(darkerScheme());
        w = openMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QColor paleYellow(0xFF, 0xFF, 0xC0);

        const Drawn reading = drawn(w->readingLabel, w->readingLabel->rect());
        // The caption, above the outline.
        const Drawn caption = drawn(w->readingFrame, QRect(0, 0, w->readingFrame->width(), w->readingFrame->fontMetrics().height() + 2));
        // Printed on success too, so the log shows how far above the limit the ratios are.
        qInfo("reading %.2f:1, caption %.2f:1", reading.contrast, caption.contrast);
        QCOMPARE(reading.background, paleYellow);
        // 7:1 is the enhanced level (AAA) of WCAG 2 for ordinary text; the same limit is used for
        // all the texts in this test.
        QVERIFY2(reading.contrast >= 7, qPrintable(QString::number(reading.contrast)));
        QCOMPARE(caption.background, paleYellow);
        QVERIFY2(caption.contrast >= 7, qPrintable(QString::number(caption.contrast)));
        // The boxes take the scheme's colours.
        const Drawn typed = drawn(w->reminderTextBox, w->reminderTextBox->rect().adjusted(2, 2, -2, -2));
        qInfo("text box %.2f:1", typed.contrast);
#ifdef Q_OS_WIN
        const char* const whiteBox = "Windows' own style draws a text box white, whatever the palette, and "
                                     "a dark scheme's light text on it";
        // QEXPECT_FAIL covers the next check alone, so it is repeated before the second one. With
        // Continue the test goes on to the reminder and the question.
        if (dark)
            QEXPECT_FAIL("qt6ct darker, set as a platform theme sets it", whiteBox, Continue);
#endif
        QCOMPARE(typed.background, QApplication::palette().color(QPalette::Base));
#ifdef Q_OS_WIN
        if (dark)
            QEXPECT_FAIL("qt6ct darker, set as a platform theme sets it", whiteBox, Continue);
#endif
        QVERIFY2(typed.contrast >= 7, qPrintable(QString::number(typed.contrast)));

        // The interval box holds 5 by default, so with the minutes at 5 a single tick opens the
        // reminder, with no need to count up to it.
        w->state.Auto_On = true;
        w->state.Minutes = 5;
        w->tick();
        QVERIFY(frMessage::instance());
        QVERIFY(QTest::qWaitForWindowExposed(frMessage::instance()));
        const Drawn message = drawn(frMessage::instance()->messageLabel, frMessage::instance()->messageLabel->rect());
        QCOMPARE(message.background, QApplication::palette().color(QPalette::Window));
        QVERIFY2(message.contrast >= 7, qPrintable(QString::number(message.contrast)));
        frMessage::instance()->close();
        settle();

        // Filled in by the handler while the box is open, because its label must be grabbed before
        // the click on Cancel closes it. If no box came, the background would stay invalid and the
        // comparison below would fail.
        Drawn question;
        answerNextBox([&question](QMessageBox* box) {
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            question = drawn(label, label->rect());
            box->button(QMessageBox::Cancel)->click();
        });
        w->resetButton->click();
        settle();
        QCOMPARE(question.background, QApplication::palette().color(QPalette::Window));
        QVERIFY2(question.contrast >= 7, qPrintable(QString::number(question.contrast)));
    }

    void tabOrder()
    {
        // The interval box stands at both ends, which checks that the order closes into a ring as
        // well as its single steps.
        const QList<QWidget*> expected{w->intervalBox, w->reminderTextBox, w->startButton, w->pauseButton, w->resetButton, w->exitButton, w->intervalBox};
        // Leaving this box makes the window judge it. With a number it refuses, a message would
        // open and the focus would come back, and the first step would fail.
        w->intervalBox->setText(QStringLiteral("5"));
        w->intervalBox->setFocus();
        for (qsizetype i = 1; i < expected.size(); ++i) {
            // Each Tab goes to whatever has the focus now, so one wrong step shows at its own
            // place in the list.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), expected[i]);
        }
    }

    // Return and Enter press the focused button, as Space does; in a text
    // box they press nothing.
    void keysPressTheFocusedButton_data()
    {
        // The two Enter keys are different to Qt: the one on the keypad has its own key code and
        // comes with the keypad modifier, so it gets its own rows.
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("keypad");
        // By the captions in controls_data(), these are Start, Pause, Reset and Exit in that
        // order.
        for (const char* button : {"Command2", "Command3", "Command1", "Command4"}) {
            QTest::addRow("%s Return", button) << button << int(Qt::Key_Return) << false;
            QTest::addRow("%s keypad Enter", button) << button << int(Qt::Key_Enter) << true;
            QTest::addRow("%s Space", button) << button << int(Qt::Key_Space) << false;
        }
        for (const char* box : {"Text1", "Text2"}) {
            QTest::addRow("%s Return", box) << box << int(Qt::Key_Return) << false;
            QTest::addRow("%s keypad Enter", box) << box << int(Qt::Key_Enter) << true;
        }
    }

    void keysPressTheFocusedButton()
    {
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(bool, keypad);
        auto* target = w->findChild<QWidget*>(button);
        QVERIFY(target);
        // What should happen follows from the target alone: Reset asks, Exit closes, Start counts,
        // Pause stops, and a text box does none of these and keeps the focus.
        const bool isBox = qobject_cast<QLineEdit*>(target) != nullptr;
        const bool isStart = target == w->startButton, isReset = target == w->resetButton, isExit = target == w->exitButton;
        // Pause shows itself by stopping a counting meter.
        w->state.Auto_On = target == w->pauseButton;
        target->setFocus();
        QCOMPARE(QApplication::focusWidget(), target);
        ScriptedBoxes boxes(press(QMessageBox::Cancel));
        // Sent to the native window, not to the control, so the key takes the way of a real one:
        // through the window to whichever control has the focus.
        QTest::keyClick(w->windowHandle(), Qt::Key(key), keypad ? Qt::KeypadModifier : Qt::NoModifier);
        settle();   // lets the window Exit closed go

        // Also proves that Exit asks nothing and that Return in a text box does not reach Reset.
        QCOMPARE(boxes.seen.size(), isReset ? 1 : 0);
        QCOMPARE(w.isNull(), isExit);
        if (w) {
            // Counting must be on after Start and off in all other cases. For Pause it was
            // switched on above, so off means that the key worked; for the others it was off and
            // must have stayed so.
            QCOMPARE(w->state.Auto_On, isStart);
            if (isBox)
                QCOMPARE(QApplication::focusWidget(), target);
        }
    }

    void keysPressTheFocusedButtonOncePerPress()
    {
        w->resetButton->setFocus();
        ScriptedBoxes boxes(press(QMessageBox::Cancel));
        // The last argument marks the event as a repeat of a held key. It must open no question: a
        // held Return would otherwise ask again and again. runQueued() gives a box opened with a
        // delay the chance to show before the count is checked.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(w->resetButton, &repeat);
        runQueued();
        QCOMPARE(boxes.seen.size(), 0);
    }

    // A box opened by a key press is answered only by a fresh press: the
    // repeats of a key held since before it opened reach nothing.
    void heldKeysDoNotAnswerABox_data()
    {
        // openingKey is what opens the box and heldKey is what then keeps repeating. They differ
        // in the last row, where Tab leaves the interval box but Return is the key held.
        QTest::addColumn<QString>("opener");   // the button pressed, or the box left
        QTest::addColumn<int>("openingKey");
        QTest::addColumn<int>("heldKey");
        QTest::addColumn<bool>("keypad");
        // Under load Qt may not have read the press of a repeat with its
        // release, and passes both on as fresh; their times are the same.
        QTest::addColumn<bool>("flaggedAsRepeats");
        QTest::newRow("Reset, Return held") << "Command1" << int(Qt::Key_Return) << int(Qt::Key_Return) << false << true;
        QTest::newRow("Reset, keypad Enter held") << "Command1" << int(Qt::Key_Enter) << int(Qt::Key_Enter) << true << true;
        QTest::newRow("Reset, Return held, repeats not flagged")
            << "Command1" << int(Qt::Key_Return) << int(Qt::Key_Return) << false << false;
        QTest::newRow("interval message, Tab held") << "Text1" << int(Qt::Key_Tab) << int(Qt::Key_Tab) << false << true;
        QTest::newRow("interval message, Return held") << "Text1" << int(Qt::Key_Tab) << int(Qt::Key_Return) << false << true;
    }

    void heldKeysDoNotAnswerABox()
    {
        QFETCH(QString, opener);
        QFETCH(int, openingKey);
        QFETCH(int, heldKey);
        QFETCH(bool, keypad);
        QFETCH(bool, flaggedAsRepeats);
        // There are two ways to open a box here: Reset's question, or the message on leaving the
        // interval box, for which 75 is put in as a number beyond 59.
        const bool reset = opener == QLatin1String("Command1");
        if (!reset)
            w->intervalBox->setText(QStringLiteral("75"));
        w->findChild<QWidget*>(opener)->setFocus();
        const auto modifiers = keypad ? Qt::KeypadModifier : Qt::NoModifier;
        // Written by the handler through a reference and read after settle(), so it must live
        // outside the handler. It stays false if the handler does not run.
        bool openAfterRepeats = false;
        auto seen = answerNextBox([&](QMessageBox* box) {
            sendHeldKey(box, heldKey, modifiers, flaggedAsRepeats);
            openAfterRepeats = box->isVisible();
            // A fresh press takes the default answer, OK.
            if (openAfterRepeats)
                QTest::keyClick(box, Qt::Key_Return);
        });
        // Pressed without a release, unlike keyClick(), because the key has to be down while the
        // box opens. The release follows only when the box has been dealt with.
        QTest::keyPress(w->windowHandle(), Qt::Key(openingKey), modifiers);
        settle();
        QTest::keyRelease(w->windowHandle(), Qt::Key(openingKey), modifiers);
        QVERIFY(seen->shown);
        QVERIFY(openAfterRepeats);
        QVERIFY(!QApplication::activeModalWidget());
        // Proof that the fresh press did answer the box: for Reset the request is noted, and for
        // the interval the refused text is gone and the focus is back in the box.
        if (reset) {
            QVERIFY(w->state.Reset);
        } else {
            QCOMPARE(w->intervalBox->text(), QString());
            QCOMPARE(w->focusWidget(), w->intervalBox);
        }
    }

    void startAndPause()
    {
        // Before Start the ticks go by without counting. Each later group fits a tick of a tenth
        // of a second: 12 of them make 1.2 s.
        tick(5);
        QCOMPARE(reading(), QStringLiteral("000000:00:00.0"));
        realClick(w->startButton);
        realClick(w->startButton);   // a second Start changes nothing
        QVERIFY(w->state.Auto_On);
        QCOMPARE(reading(), QStringLiteral("000000:00:00.0"));  // not rewritten before the next tick
        tick(12);
        QCOMPARE(reading(), QStringLiteral("000000:00:01.2"));
        realClick(w->pauseButton);
        tick(30);
        QCOMPARE(reading(), QStringLiteral("000000:00:01.2"));
        realClick(w->pauseButton);   // Pause while stopped changes nothing
        QVERIFY(!w->state.Auto_On);
        // Counting goes on from the reading at which it was paused, so the next tick shows 1.3 and
        // not 0.1.
        realClick(w->startButton);
        tick();
        QCOMPARE(reading(), QStringLiteral("000000:00:01.3"));
        for (auto* b : {w->startButton, w->pauseButton})
            QCOMPARE(b->isEnabled(), true);
    }

    // The keys answer the box as shown; the buttons, the box as asked.
    void resetConfirmation_data()
    {
        // The answer column holds a key or a standard button, depending on useKeyboard; both are
        // stored as int so that one column can serve.
        QTest::addColumn<bool>("useKeyboard");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("resets");
        QTest::newRow("OK") << false << int(QMessageBox::Ok) << true;
        QTest::newRow("Enter takes the default, OK") << true << int(Qt::Key_Return) << true;
        QTest::newRow("Cancel") << false << int(QMessageBox::Cancel) << false;
        QTest::newRow("Esc") << true << int(Qt::Key_Escape) << false;
    }

    void resetConfirmation()
    {
        QFETCH(bool, useKeyboard);
        QFETCH(int, answer);
        QFETCH(bool, resets);
        realClick(w->startButton);
        tick(35);
        QCOMPARE(reading(), QStringLiteral("000000:00:03.5"));

        QList<SeenBox> seen;
        if (useKeyboard) {
            // The box is described in the shared object once it has been shown. It is added to the
            // list only then, so that both ways of answering lead to the same count check.
            auto shown = answerNextBox(key(Qt::Key(answer)));
            realClick(w->resetButton);
            settle();
            if (shown->shown)
                seen << *shown;
        } else {
            ScriptedBoxes boxes(press(QMessageBox::StandardButton(answer)));
            realClick(w->resetButton);
            // Copied out before the scripted boxes go out of scope at the end of the block.
            seen = boxes.seen;
        }
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].title, QStringLiteral("WARNING"));
        QCOMPARE(seen[0].text, QStringLiteral("This action will reset the Timer. Do you wish to continue?"));
        QCOMPARE(seen[0].icon, QMessageBox::Warning);
        QCOMPARE(seen[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(seen[0].defaultButton, QMessageBox::Ok);
        QCOMPARE(seen[0].modality, Qt::WindowModal);
        QCOMPARE(seen[0].textFormat, Qt::PlainText);
        QVERIFY(sameFace(seen[0].textFont, w->font()));
        QCOMPARE(w->state.Reset, resets);
        QCOMPARE(reading(), QStringLiteral("000000:00:03.5"));  // the counters wait for the tick
        QVERIFY(!w->resetButton->isDown());

        // The tick that carries out the reset shows zero and counts nothing itself; the one after
        // it shows 00.1. Without a reset the same two ticks lead from 3.5 to 3.6 and 3.7. Counting
        // stays on either way, so a reset is not also a pause.
        tick();
        QCOMPARE(reading(), resets ? QStringLiteral("000000:00:00.0") : QStringLiteral("000000:00:03.6"));
        tick();
        QCOMPARE(reading(), resets ? QStringLiteral("000000:00:00.1") : QStringLiteral("000000:00:03.7"));
        QVERIFY(w->state.Auto_On);
    }

    void resetWaitsWhileTheIntervalIsEmpty()
    {
        w->state.Auto_On = true;
        tick(20);
        w->intervalBox->clear();
        ScriptedBoxes boxes(press(QMessageBox::Ok));
        realClick(w->resetButton);
        QCOMPARE(boxes.seen.size(), 1);
        QVERIFY(w->state.Reset);
        // With no number in the interval box a tick does nothing, and so it does not carry out the
        // reset either. The request stays noted and takes effect at the first tick after a number
        // is back.
        tick(10);
        QCOMPARE(reading(), QStringLiteral("000000:00:02.0"));
        w->intervalBox->setText(QStringLiteral("5"));
        tick();
        QCOMPARE(reading(), QStringLiteral("000000:00:00.0"));
    }

    void ticksGoOnWhileAMessageBoxIsOpen()
    {
        w->setClock({});   // ticking by itself
        realClick(w->startButton);
        bool advanced = false;
        // Waits inside the handler, while the question is still open, for up to 5 seconds. The
        // readings can be compared as texts because all fields have a fixed width with leading
        // zeros, so the order of the texts is the order of the times.
        auto seen = answerNextBox([&](QMessageBox* box) {
            advanced = QTest::qWaitFor([&] { return reading() >= QStringLiteral("000000:00:00.3"); }, 5000);
            box->button(QMessageBox::Cancel)->click();
        });
        realClick(w->resetButton);
        settle();
        QVERIFY(seen->shown);
        QVERIFY(advanced);
    }

    void intervalValidation_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("rejected");
        // The limits apply before and after rounding: 0.6 is refused below although it would round
        // to 1, and 59.49 passes because it rounds to 59. An empty box is accepted here, and 1e1
        // is read as 10.
        for (const char* ok : {"", "1", "59", "2.5", "1.4", "58.5", "59.49", " 5", "1e1"})
            QTest::newRow(ok) << QString::fromLatin1(ok) << false;
        // 59.5 to 59.99 are below 60 but round to 60, which never reminds.
        for (const char* bad : {"0", "0.5", "0.6", "-5", "59.5", "59.99", "60", "75", "abc", "5x", "inf", "nan",
                                "1e400", "-0", "99999999999"})
            QTest::newRow(bad) << QString::fromLatin1(bad) << true;
        // Digits of every decimal script read as the number they show.
        QTest::newRow("Arabic-Indic 5") << QStringLiteral("\u0665") << false;
        QTest::newRow("Persian 15") << QStringLiteral("\u06F1\u06F5") << false;
        QTest::newRow("Devanagari 10") << QStringLiteral("\u0967\u0966") << false;
        QTest::newRow("full-width 59") << QStringLiteral("\uFF15\uFF19") << false;
        QTest::newRow("mathematical bold 7") << QString::fromUcs4(U"\U0001D7D5") << false;
        QTest::newRow("Arabic-Indic 0") << QStringLiteral("\u0660") << true;
        QTest::newRow("Persian 60") << QStringLiteral("\u06F6\u06F0") << true;
        QTest::newRow("Arabic-Indic 5 and a letter") << QStringLiteral("\u0665x") << true;
        // These characters have a numeric value in Unicode but are not decimal digits, so they do
        // not count as a number; the same goes for the Roman numeral below.
        QTest::newRow("superscript two") << QStringLiteral("\u00B2") << true;
        QTest::newRow("Roman numeral five") << QStringLiteral("\u2164") << true;
        QTest::newRow("control characters") << QString::fromUtf8("5\u0007") << true;
        QTest::newRow("very long") << QString(40000, QLatin1Char('9')) << true;
        // What input methods and other keyboards put around the number.
        QTest::newRow("ideographic spaces") << QStringLiteral("\u3000\uFF15\uFF19\u3000") << false;
        QTest::newRow("no-break and thin spaces") << QStringLiteral("\u00A05\u2009\u202F") << false;
        QTest::newRow("direction marks") << QStringLiteral("\u200F\u0662\u061C\u0665\u200E") << false;
        // Blanks are allowed around a number, but alone they are not the same as an empty box,
        // which is accepted.
        QTest::newRow("only an ideographic space") << QStringLiteral("\u3000") << true;
        QTest::newRow("a blank inside") << QStringLiteral("1\u30005") << true;
        // One number, one script; the exponent in ASCII digits only.
        QTest::newRow("Arabic-Indic and ASCII digits") << QStringLiteral("\u06655") << true;
        QTest::newRow("Persian and Arabic-Indic digits") << QStringLiteral("\u06F1\u0665") << true;
        QTest::newRow("an Arabic-Indic exponent") << QStringLiteral("\u0661e\u0661") << true;
    }

    void intervalValidation()
    {
        QFETCH(QString, text);
        QFETCH(bool, rejected);
        // The helper answers a message with OK, so by now the window has finished its reaction and
        // the text and focus can be checked.
        const QList<SeenBox> boxes = leaveIntervalBox(text);
        QCOMPARE(boxes.size(), rejected ? 1 : 0);
        if (rejected) {
            const SeenBox& box = boxes[0];
            QCOMPARE(box.text, QStringLiteral("Interval must be an integer between 1 and 59 mins.  Please Reenter a value."));
            QCOMPARE(box.title, QStringLiteral("Quorvel Timer"));
            QCOMPARE(box.icon, QMessageBox::NoIcon);
            QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
            QCOMPARE(box.modality, Qt::WindowModal);
            QCOMPARE(box.textFormat, Qt::PlainText);
            QVERIFY(sameFace(box.textFont, w->font()));
            QCOMPARE(w->intervalBox->text(), QString());
            QCOMPARE(w->focusWidget(), w->intervalBox);  // back in the box to re-enter
            // Frozen until a new interval is typed.
            w->state.Auto_On = true;
            // The refusal emptied the box, so the ticks find no number and the reading stands
            // still even though counting is on.
            tick(10);
            QCOMPARE(reading(), QStringLiteral("000000:00:00.0"));
        } else {
            // The accepted text stays exactly as it was typed, blanks and foreign digits included,
            // and the focus has gone on to the next control in the tab order.
            QCOMPARE(w->intervalBox->text(), text);
            QCOMPARE(QApplication::focusWidget(), w->reminderTextBox);
        }
    }

    // Typed while counting, before the box is left: the tick meets them first.
    void badIntervalTextsWhileCounting_data()
    {
        // The second column asks whether the text is a number at all, not whether it is allowed.
        // 0, -0, 0.4 and 40000 would be refused on leaving the box, but while they are being typed
        // the counting goes on.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("counts");
        QTest::newRow("nan") << "nan" << false;
        QTest::newRow("inf") << "inf" << false;
        QTest::newRow("1e400") << "1e400" << false;
        QTest::newRow("-0") << "-0" << true;
        QTest::newRow("0") << "0" << true;
        QTest::newRow("0.4") << "0.4" << true;
        QTest::newRow("40000") << "40000" << true;
        QTest::newRow("superscript five") << QStringLiteral("\u2075") << false;
        QTest::newRow("control characters") << QString::fromUtf8("5\u0008\u001b") << false;
        QTest::newRow("50000 digits") << QString(50000, QLatin1Char('5')) << false;
        QTest::newRow("50000 letters") << QString(50000, QLatin1Char('x')) << false;
    }

    void badIntervalTextsWhileCounting()
    {
        QFETCH(QString, text);
        QFETCH(bool, counts);
        int beeps = 0;
        w->setBeep([&] { ++beeps; });
        // A tenth before minute 5, so 20 ticks lead past the minute at which the default interval
        // would remind, to 5:01.9. Texts that are not numbers leave it at 4:59.9.
        static_cast<meter::Reading&>(w->state) = {0, 4, 59, 9};
        w->state.Auto_On = true;
        w->intervalBox->setFocus();
        w->intervalBox->selectAll();
        // Real key presses are used where they can produce the text: short and in printable ASCII.
        // Control characters, other scripts and very long texts are set directly.
        const bool typeable = text.size() < 20
            && std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
        if (typeable)
            QTest::keyClicks(w->intervalBox, text);
        else
            w->intervalBox->setText(text);
        tick(20);
        // No beep and no reminder, whether the reading moved past minute 5 or not: neither a zero
        // nor a huge interval may remind.
        QCOMPARE(beeps, 0);
        QVERIFY(!frMessage::instance());
        QCOMPARE(QString::fromStdString(meter::readingText(w->state)),
                 counts ? QStringLiteral("000000:05:01.9") : QStringLiteral("000000:04:59.9"));
        // Standing still is told exactly when it stands still.
        QCOMPARE(w->readingLabel->toolTip().isEmpty(), counts);
    }

    // While counting stands still for want of a number, the reading's and the
    // interval box's tooltip and accessible description say so; nothing
    // else changes, and the moment it counts again they are empty as before.
    void standingStillIsTold()
    {
        const QString still = QStringLiteral("Standing still: the interval box holds no number");
        // The reading's description names its fields, as before.
        const QString fields = w->readingLabel->accessibleDescription();
        QVERIFY(!fields.isEmpty());
        // Compares three things for both widgets: the tooltip, the description property and what a
        // screen reader is given through the accessibility interface. It warns and returns false
        // because QCOMPARE returns without a value and cannot be used in a lambda that yields a
        // bool.
        const auto told = [&](const QString& expected) {
            for (QWidget* widget : {static_cast<QWidget*>(w->readingLabel), static_cast<QWidget*>(w->intervalBox)}) {
                // The reading keeps the description of its fields and gets the message on a line
                // above it; the interval box has no description but the message.
                const QString description = widget == w->intervalBox ? expected
                    : expected.isEmpty()                             ? fields
                                                                     : expected + QLatin1Char('\n') + fields;
                QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(widget);
                if (widget->toolTip() != expected || widget->accessibleDescription() != description
                    || shown->text(QAccessible::Description) != description) {
                    qWarning() << widget->objectName() << widget->toolTip() << shown->text(QAccessible::Description);
                    return false;
                }
            }
            return true;
        };
        QVERIFY(told(QString()));
        w->intervalBox->setFocus();
        w->intervalBox->clear();
        QVERIFY(told(QString()));   // stopped: nothing stands still
        // The focus goes to Start before the picture is taken, as the click will leave it there.
        // The pictures before and after can then be equal, with no change of focus and no text
        // cursor in the interval box to tell them apart.
        w->startButton->setFocus();
        const QImage before = w->grab().toImage();
        realClick(w->startButton);
        QVERIFY(told(still));
        tick(5);
        QCOMPARE(w->readingLabel->text(), QStringLiteral("000000:00:00.0"));
        // Standing still must not show in the window itself; it is told in the tooltips and
        // descriptions alone.
        QCOMPARE(w->grab().toImage(), before);
        w->intervalBox->setFocus();
        QTest::keyClicks(w->intervalBox, QStringLiteral("x"));
        QVERIFY(told(still));
        w->intervalBox->clear();
        QTest::keyClicks(w->intervalBox, QStringLiteral("7"));
        // No tick comes between the key and this check, so the message must go as soon as a number
        // is typed.
        QVERIFY(told(QString()));
        tick(5);
        QCOMPARE(w->readingLabel->text(), QStringLiteral("000000:00:00.5"));
        w->intervalBox->clear();
        QVERIFY(told(still));
        realClick(w->pauseButton);
        QVERIFY(told(QString()));
    }

    // A Persian or an Arabic interval reminds at the minute it says.
    void digitsOfOtherScriptsRemind_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("ASCII") << QStringLiteral("5");
        QTest::newRow("Arabic-Indic") << QStringLiteral("\u0665");
        QTest::newRow("Persian") << QStringLiteral("\u06F5");
        QTest::newRow("Bengali") << QStringLiteral("\u09EB");
        QTest::newRow("full-width") << QStringLiteral("\uFF15");
    }

    void digitsOfOtherScriptsRemind()
    {
        QFETCH(QString, text);
        int beeps = 0;
        // Counts the beeps in place of sounding them.
        w->setBeep([&] { ++beeps; });
        static_cast<meter::Reading&>(w->state) = {0, 4, 59, 9};
        w->state.Auto_On = true;
        // Set without leaving the box, so it is the tick that has to understand the digits.
        w->intervalBox->setText(text);
        tick(2);   // to minute 5, which the next tick reminds of
        QCOMPARE(QString::fromStdString(meter::readingText(w->state)), QStringLiteral("000000:05:00.1"));
        QCOMPARE(beeps, 1);
        QVERIFY(frMessage::instance());
    }

    void decimalSeparatorFollowsTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("rejected");
        // A text is read by the rules of the locale: in German the comma separates decimals, and
        // 2.5 with a full stop is refused.
        const QLocale german(QLocale::German, QLocale::Germany);
        QTest::newRow("German 2,5") << german << QStringLiteral("2,5") << false;
        QTest::newRow("German 2.5") << german << QStringLiteral("2.5") << true;
        // Qt's data gives Egypt the Arabic separator, glibc's a full stop:
        // both are taken, and in either digits.
        const QLocale egyptian(QLocale::Arabic, QLocale::Egypt);
        QTest::newRow("Egyptian 2.5") << egyptian << QStringLiteral("2.5") << false;
        QTest::newRow("Egyptian 2\u066B5") << egyptian << QStringLiteral("2\u066B5") << false;
        QTest::newRow("Egyptian \u0662.\u0665") << egyptian << QStringLiteral("\u0662.\u0665") << false;
        QTest::newRow("Egyptian 2,5") << egyptian << QStringLiteral("2,5") << true;
        QTest::newRow("Egyptian 59.5") << egyptian << QStringLiteral("59.5") << true;
        const QLocale persian(QLocale::Persian, QLocale::Iran);
        QTest::newRow("Persian \u06F2\u066B\u06F5") << persian << QStringLiteral("\u06F2\u066B\u06F5") << false;
        // The Arabic separator separates decimals and nothing else, in any locale.
        const QLocale american(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("American \u0662\u066B\u0665") << american << QStringLiteral("\u0662\u066B\u0665") << false;
        QTest::newRow("German \u0662\u066B\u0665") << german << QStringLiteral("\u0662\u066B\u0665") << false;
        QTest::newRow("American 2,5") << american << QStringLiteral("2,5") << true;
    }

    void decimalSeparatorFollowsTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QFETCH(bool, rejected);
        // The default locale is changed before the window is opened and goes back to C straight
        // afterwards, before the text is typed. The rows thus also show that the window goes on
        // using the locale it was opened with. The old window, opened under C, has to go first.
        delete w;
        QLocale::setDefault(locale);
        w = openMainWindow();
        QLocale::setDefault(QLocale::c());
        QVERIFY(QTest::qWaitForWindowActive(w));
        const QList<SeenBox> boxes = leaveIntervalBox(text);
        QCOMPARE(boxes.size(), rejected ? 1 : 0);
        if (rejected)   // its numbers in the locale's digits
            QVERIFY(boxes[0].text.contains(locale.toString(59)));
    }

    // A rejected interval drops the click that moved the focus away and
    // leaves no button drawn pressed; an accepted one lets the click through.
    void clickThatLeavesTheIntervalBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("rejected");
        QTest::newRow("accepted") << "5" << false;
        QTest::newRow("rejected") << "75" << true;
    }

    void clickThatLeavesTheIntervalBox()
    {
        QFETCH(QString, text);
        QFETCH(bool, rejected);
        const QString intervalMessage =
            QStringLiteral("Interval must be an integer between 1 and 59 mins.  Please Reenter a value.");
        // Exit comes last because an accepted interval lets its click close the window, after
        // which w is null and a further round could not use it.
        for (const char* name : {"Command2", "Command1", "Command4"}) {
            // A message box of the round before may have taken the activation, and without it
            // setFocus() would not give the box the keyboard.
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            w->intervalBox->setText(text);
            w->intervalBox->setFocus();
            auto* target = w->findChild<QPushButton*>(QLatin1String(name));
            const bool isReset = target == w->resetButton;
            const bool isExit = target == w->exitButton;
            // A refused interval brings its own message, which has only OK. An accepted one leaves
            // Reset's question as the only box, and Cancel keeps that from changing the meter.
            auto seen = answerNextBox(press(rejected ? QMessageBox::Ok : QMessageBox::Cancel));
            realClick(target);
            settle();
            QCOMPARE(seen->shown, rejected || isReset);
            if (rejected)
                QCOMPARE(seen->text, intervalMessage);
            // When the click on Exit got through, the window and the button are gone, so the
            // checks on the target below must not be reached.
            if (isExit) {
                QCOMPARE(w.isNull(), !rejected);
                continue;
            }
            QVERIFY2(!target->isDown(), name);
            // Start shows whether the click arrived: it switches counting on after an accepted
            // interval, and after a refused one the click was dropped.
            if (target == w->startButton)
                QCOMPARE(w->state.Auto_On, !rejected);
            QVERIFY(!QApplication::activeModalWidget());
        }
    }

    void exitAndCloseBox_data()
    {
        QTest::addColumn<bool>("useExit");
        QTest::newRow("Exit") << true;
        QTest::newRow("close box") << false;
    }

    void exitAndCloseBox()
    {
        QFETCH(bool, useExit);
        // The window closes while its own clock is running and the meter counts, so a tick or a
        // question that came in the way would be noticed.
        w->setClock({});   // ticking by itself
        w->startButton->click();
        ScriptedBoxes boxes(press(QMessageBox::Cancel));
        if (useExit)
            realClick(w->exitButton);
        else
            w->close();
        settle();   // lets the closed window go
        // value(0) gives a default entry for an empty list, so the message can be built even when
        // there is no box to quote.
        QVERIFY2(boxes.seen.isEmpty(), qPrintable(boxes.seen.value(0).text));
        QVERIFY(w.isNull());
    }
};

// Provides main() with a QApplication, which widgets need. The .moc file has to be included at the
// end because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
