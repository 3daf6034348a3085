// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/help_text.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace help {

namespace {

constexpr int lineWidth = 79;
constexpr int widestNames = 50;

// East Asian Width W and F (Unicode 15), in the blocks text of ours uses
// or a user's file name may.
bool isWide(char32_t c)
{
    struct Range {
        char32_t first, last;
    };
    static constexpr Range wide[] = {
        {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23EC},   {0x23F0, 0x23F0},
        {0x23F3, 0x23F3},   {0x25FD, 0x25FE},   {0x2614, 0x2615},   {0x2648, 0x2653},   {0x267F, 0x267F},
        {0x2693, 0x2693},   {0x26A1, 0x26A1},   {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},
        {0x26CE, 0x26CE},   {0x26D4, 0x26D4},   {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},
        {0x26FA, 0x26FA},   {0x26FD, 0x26FD},   {0x2705, 0x2705},   {0x270A, 0x270B},   {0x2728, 0x2728},
        {0x274C, 0x274C},   {0x274E, 0x274E},   {0x2753, 0x2755},   {0x2757, 0x2757},   {0x2795, 0x2797},
        {0x27B0, 0x27B0},   {0x27BF, 0x27BF},   {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},
        {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},
        {0xA960, 0xA97F},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},
        {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x16FE0, 0x16FE4}, {0x17000, 0x18CFF}, {0x1B000, 0x1B2FF},
        {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF}, {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F200, 0x1F251},
        {0x1F300, 0x1F64F}, {0x1F680, 0x1F6FF}, {0x1F7E0, 0x1F7EB}, {0x1F90C, 0x1F9FF}, {0x1FA70, 0x1FAFF},
        {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
    };
    const auto after = std::upper_bound(std::begin(wide), std::end(wide), c,
                                        [](char32_t value, const Range& range) { return value < range.first; });
    return after != std::begin(wide) && c <= (after - 1)->last;
}

int charColumns(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
        return 0;
    default:
        return isWide(c) ? 2 : 1;
    }
}

// The character that ends text[0, end), and the one that starts text[at, ...).
char32_t before(QStringView text, qsizetype end)
{
    if (end >= 2 && text[end - 1].isLowSurrogate() && text[end - 2].isHighSurrogate())
        return QChar::surrogateToUcs4(text[end - 2], text[end - 1]);
    return text[end - 1].unicode();
}

char32_t at(QStringView text, qsizetype position)
{
    if (position + 1 < text.size() && text[position].isHighSurrogate() && text[position + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(text[position], text[position + 1]);
    return text[position].unicode();
}

// Whether a line may end between text[position - 1] and text[position]
// without a space there, where the line breaking rules of Unicode allow it.
bool breaksWithin(QStringView text, qsizetype position)
{
    const char32_t previous = before(text, position);
    const char32_t next = at(text, position);
    // "1分": a number and its unit stay on one line.
    if (QChar::isDigit(previous))
        return false;
    // "--keep-reading=ファイル": what is typed as shown stays whole, up to
    // the punctuation that ends the sentence's clause after it.
    for (qsizetype i = position - 1; i >= 0 && !text[i].isSpace(); --i) {
        const char16_t c = text[i].unicode();
        if (c == u'\u3001' || c == u'\u3002' || c == u'\uFF09' || c == u'\uFF0C' || c == u'\uFF1A')
            break;
        if (c == u'-' || c == u'=' || c == u'/' || c == u'\\')
            return false;
    }
    return isWide(previous) || isWide(next);
}

// Whether a line may end at the spaces before text[position]: anywhere, as
// Qt's own help, but never so that the next line starts with punctuation
// that closes ("omis ;", "« FICHIER »").
bool breaksAtSpace(QStringView text, qsizetype position)
{
    const char32_t next = at(text, position);
    switch (QChar::category(next)) {
    case QChar::Punctuation_Close:
    case QChar::Punctuation_FinalQuote:
        return false;
    default:
        return next > 0xFFFF || !QStringView(u";:!?%\u00BB\u203A").contains(QChar(next));
    }
}

QStringList paragraph(QStringView text, int width)
{
    QStringList lines;
    // Break opportunities after position start, by the Unicode line breaking rules.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text.toString());
    qsizetype start = 0;
    while (start < text.size() && text[start].isSpace())
        ++start;
    while (start < text.size()) {
        qsizetype lastFit = -1;  // where the line may end
        qsizetype nextStart = -1;
        int used = 0;
        qsizetype position = start;
        finder.setPosition(start);
        // Walk the characters, noting each break that still fits.
        qsizetype opportunity = finder.toNextBoundary();
        while (position < text.size()) {
            const char32_t c = at(text, position);
            const qsizetype length = QChar::requiresSurrogates(c) ? 2 : 1;
            if (position > start && !text[position].isSpace()) {
                qsizetype end = position;
                while (end > start && text[end - 1].isSpace())
                    --end;
                while (opportunity >= 0 && opportunity < position)
                    opportunity = finder.toNextBoundary();
                if (end < position ? breaksAtSpace(text, position)
                                   : opportunity == position && breaksWithin(text, position)) {
                    lastFit = end;
                    nextStart = position;
                }
            }
            if (!text[position].isSpace() && used + charColumns(c) > width)
                break;
            used += charColumns(c);
            position += length;
        }
        if (position >= text.size()) {
            qsizetype end = text.size();
            while (end > start && text[end - 1].isSpace())
                --end;
            lines << text.sliced(start, end - start).toString();
            break;
        }
        if (lastFit <= start) {
            // Nowhere to break: cut the word, at least one character a line.
            lastFit = nextStart = std::max(position, start + (QChar::requiresSurrogates(at(text, start)) ? 2 : 1));
        }
        lines << text.sliced(start, lastFit - start).toString();
        start = nextStart;
        while (start < text.size() && text[start].isSpace())
            ++start;
    }
    return lines;
}

QString padded(const QString& text, int width)
{
    return text + QString(std::max(0, width - columns(text)), QLatin1Char(' '));
}

} // namespace

int columns(QStringView text)
{
    int sum = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char32_t c = at(text, i);
        if (QChar::requiresSurrogates(c))
            ++i;
        sum += charColumns(c);
    }
    return sum;
}

QStringList wrapped(QStringView text, int width)
{
    QStringList lines;
    for (const QStringView line : text.split(QLatin1Char('\n'))) {
        const QStringList broken = paragraph(line, std::max(1, width));
        lines << (broken.isEmpty() ? QStringList{QString()} : broken);
    }
    return lines;
}

QString laidOut(const QString& usage, const QString& description, const QString& heading, const QList<Row>& rows)
{
    const QString indentation = QStringLiteral("  ");
    QString text = usage + QLatin1Char('\n');
    if (!description.isEmpty())
        text += wrapped(description, lineWidth).join(QLatin1Char('\n')) + QLatin1Char('\n');
    text += QLatin1Char('\n');
    if (rows.isEmpty())
        return text;
    text += heading + QLatin1Char('\n');
    int namesWidth = 0;
    for (const Row& row : rows)
        namesWidth = std::max(namesWidth, columns(row.names) + 1);
    namesWidth = std::min(namesWidth, widestNames);
    const int descriptionWidth = lineWidth - (int(indentation.size()) + namesWidth + 1);
    for (const Row& row : rows) {
        const QStringList lines = wrapped(row.description, descriptionWidth);
        qsizetype first = 0;
        // Names wider than their column stand on a line of their own.
        if (columns(row.names) > namesWidth || lines.isEmpty()) {
            text += indentation + row.names + QLatin1Char('\n');
        } else {
            text += indentation + padded(row.names, namesWidth) + QLatin1Char(' ') + lines.first() + QLatin1Char('\n');
            first = 1;
        }
        for (qsizetype i = first; i < lines.size(); ++i)
            text += indentation + QString(namesWidth, QLatin1Char(' ')) + QLatin1Char(' ') + lines[i] + QLatin1Char('\n');
    }
    return text;
}

} // namespace help
