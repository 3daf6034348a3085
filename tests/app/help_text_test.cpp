// SPDX-License-Identifier: GPL-3.0-or-later
// --help's lines as a terminal counts columns.
#include "app/help_text.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

namespace {

TEST(HelpText, ColumnsCountWideCharactersTwice)
{
    EXPECT_EQ(help::columns(u"FILE"), 4);
    EXPECT_EQ(help::columns(u"ファイル"), 8);
    EXPECT_EQ(help::columns(u"选项："), 6);
    EXPECT_EQ(help::columns(u"\U00020000a"), 3);            // beyond the BMP
    EXPECT_EQ(help::columns(u"e\u0301\u2068x\u2069"), 2);   // a combining accent, isolating marks
    EXPECT_EQ(help::columns(u"ملف"), 3);
}

TEST(HelpText, LinesBreakWhereTheLanguageAllows)
{
    const struct {
        QString text;
        int width;
        QStringList lines;
    } cases[] = {
        {QStringLiteral("save it there at Pause"), 10, {QStringLiteral("save it"), QStringLiteral("there at"), QStringLiteral("Pause")}},
        // Ideographs break anywhere, by their width.
        {QStringLiteral("显示命令行选项的帮助。"), 8, {QStringLiteral("显示命令"), QStringLiteral("行选项的"), QStringLiteral("帮助。")}},
        // Never before a closing mark.
        {QStringLiteral("显示命令行选项。"), 14, {QStringLiteral("显示命令行选"), QStringLiteral("项。")}},
        // A number keeps its unit.
        {QStringLiteral("計測中は1分ごと"), 10, {QStringLiteral("計測中は"), QStringLiteral("1分ごと")}},
        // French punctuation after a space stays on its line.
        {QStringLiteral("peut être omis ; c’est"), 15, {QStringLiteral("peut être"), QStringLiteral("omis ; c’est")}},
        // What is typed as shown stays whole, up to the clause's punctuation.
        {QStringLiteral("指定します (--keep-reading=ファイル)、次の引数"), 30,
         {QStringLiteral("指定します"), QStringLiteral("(--keep-reading=ファイル)、次"), QStringLiteral("の引数")}},
        // A word wider than the line is cut.
        {QStringLiteral("/root/.local/share"), 8, {QStringLiteral("/root/.l"), QStringLiteral("ocal/sha"), QStringLiteral("re")}},
        {QStringLiteral("\U00020000\U00020001\U00020002"), 4, {QStringLiteral("\U00020000\U00020001"), QStringLiteral("\U00020002")}},
        {QStringLiteral("one\ntwo"), 79, {QStringLiteral("one"), QStringLiteral("two")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(help::wrapped(c.text, c.width), c.lines) << c.text.toStdString();
}

TEST(HelpText, DescriptionsLineUpByColumns)
{
    const QString text = help::laidOut(QStringLiteral("使い方: x"), QString(), QStringLiteral("オプション:"),
                                       {{QStringLiteral("-v, --version"), QStringLiteral("バージョン情報を表示します。")},
                                        {QStringLiteral("--keep-reading[=ファイル]"), QStringLiteral("保持します。")}});
    EXPECT_EQ(text, QStringLiteral("使い方: x\n\nオプション:\n"
                                   "  -v, --version              バージョン情報を表示します。\n"
                                   "  --keep-reading[=ファイル]  保持します。\n"));
}

} // namespace
