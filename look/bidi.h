// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text of one direction inside a sentence of the other: a path in an Arabic
// message, an Arabic file name in an English one. Without isolating, the
// sentence's direction pulls the inserted text's punctuation and slashes to
// the wrong ends, and the inserted text's letters can decide the direction
// of the whole sentence. Header-only, Qt Core alone, so that every part of
// the program (keeping/ too) can use it.

#include <QString>

namespace look {

namespace bidi_detail {

inline constexpr char16_t lri = 0x2066, rli = 0x2067, fsi = 0x2068, pdi = 0x2069;

// `text` between `opening` and a PDI, balanced: isolates it opens and leaves
// open are closed before the final PDI, and a PDI with no opening of its
// own, which would end this isolate early, is left out (it is invisible).
inline QString isolate(char16_t opening, const QString& text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += QChar(opening);
    int open = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == lri || u == rli || u == fsi) {
            ++open;
        } else if (u == pdi) {
            if (open == 0)
                continue;
            --open;
        }
        out += c;
    }
    out += QString(open + 1, QChar(pdi));
    return out;
}

} // namespace bidi_detail

// A path or a file name for a sentence: laid out left to right as one piece
// (its separators in their order, whatever script its names are in), placed
// as one neutral character in the sentence, and never taken for the
// sentence's first letter.
inline QString isolatedPath(const QString& path)
{
    return bidi_detail::isolate(bidi_detail::lri, path);
}

// Any other inserted text (a value read from a file, a system's error text,
// a number with its signs): in the direction of its own first strong
// letter, as one neutral character in the sentence.
inline QString isolated(const QString& text)
{
    return bidi_detail::isolate(bidi_detail::fsi, text);
}

} // namespace look
