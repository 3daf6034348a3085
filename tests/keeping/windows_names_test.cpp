// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' rules for names, which decide what a kept file may be called
// there: checked on every system, as they are text alone.
#include "keeping/windows_names.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <optional>
#include <ostream>

namespace {

using Kind = keeping::Problem::Kind;

// One case: the UTF-8 path to check and the problem expected for it. A field left out stays an
// empty string and is still compared, so Name{"C:\\tmp\\x.ini:", Kind::NotAllowedOnWindows, ":"}
// also asserts that the reported key is empty.
struct Name {
    const char* path;
    std::optional<Kind> kind;   // none: a file's name
    const char* value = "";
    const char* key = "";
};

// Control characters written out, for the tests' names.
void PrintTo(const Name& c, std::ostream* os)
{
    // Walks bytes, not characters. The cast matters where char is signed: the bytes of "café"
    // above 0x7f would be negative there, count as below 0x20 and be written as escapes. A tab
    // comes out as U+0009. The width holds for one output only, so it is set again for the next
    // control character, and std::dec puts the stream's base back.
    for (const char* p = c.path; *p; ++p) {
        if (static_cast<unsigned char>(*p) < 0x20 || *p == 0x7f)
            *os << "U+" << std::hex << std::setw(4) << std::setfill('0') << static_cast<int>(*p) << std::dec;
        else
            *os << *p;
    }
}

class WindowsNames : public testing::TestWithParam<Name> {};

TEST_P(WindowsNames, AreTakenAsWindowsTakesThem)
{
    const auto problem = keeping::windowsNameProblem(QString::fromUtf8(GetParam().path));
    // Must stop the test on a mismatch, because the lines below dereference both optionals. When a
    // plain file name is wrongly refused, the value that was objected to is printed.
    ASSERT_EQ(problem.has_value(), GetParam().kind.has_value()) << (problem ? problem->value.toStdString() : "");
    // Here both sides agree, so no problem found means none was expected, and the case is done.
    if (!problem)
        return;
    EXPECT_EQ(problem->kind, *GetParam().kind);
    EXPECT_EQ(problem->value, QString::fromUtf8(GetParam().value));
    EXPECT_EQ(problem->key, QString::fromUtf8(GetParam().key));
}

// The value is the last name as it was written and the key is the bare device in capitals. "Nul
// .txt" is still a device: the extension and the space before it do not count, which leaves NUL. A
// device also wins over a stream, so "LPT9:x" is reported as LPT9 and not as a stream x. The
// superscript two counts as a port digit like 2.
INSTANTIATE_TEST_SUITE_P(
    Devices, WindowsNames,
    testing::Values(Name{"NUL", Kind::WindowsDevice, "NUL", "NUL"},
                    Name{"C:\\tmp\\NUL:", Kind::WindowsDevice, "NUL:", "NUL"},
                    Name{"C:/tmp/con:", Kind::WindowsDevice, "con:", "CON"},
                    Name{"C:\\tmp\\aux.ini", Kind::WindowsDevice, "aux.ini", "AUX"},
                    Name{"C:\\tmp\\Nul .txt", Kind::WindowsDevice, "Nul .txt", "NUL"},
                    Name{"C:\\tmp\\com1.tar.gz", Kind::WindowsDevice, "com1.tar.gz", "COM1"},
                    Name{"C:\\tmp\\LPT9:x", Kind::WindowsDevice, "LPT9:x", "LPT9"},
                    Name{"C:\\tmp\\COM\u00B2.ini", Kind::WindowsDevice, "COM\u00B2.ini", "COM\u00B2"},
                    Name{"C:\\tmp\\conout$", Kind::WindowsDevice, "conout$", "CONOUT$"},
                    Name{"\\\\?\\C:\\tmp\\prn", Kind::WindowsDevice, "prn", "PRN"},
                    Name{"\\\\server\\share\\CON.ini", Kind::WindowsDevice, "CON.ini", "CON"}));

// The name is split at its first colon: "x.ini::$DATA" gives the value "x.ini" and the key
// ":$DATA", second colon included. With nothing on one side of the colon, as in "x.ini:" or ":x",
// there is no stream to name and the colon itself is reported as not allowed.
INSTANTIATE_TEST_SUITE_P(
    Streams, WindowsNames,
    testing::Values(Name{"C:\\tmp\\x.ini:stream", Kind::WindowsStream, "x.ini", "stream"},
                    Name{"x.ini::$DATA", Kind::WindowsStream, "x.ini", ":$DATA"},
                    Name{"\\\\?\\C:\\tmp\\x.ini:s", Kind::WindowsStream, "x.ini", "s"},
                    Name{"C:\\tmp\\x.ini:", Kind::NotAllowedOnWindows, ":"},
                    Name{"C:\\tmp\\:x", Kind::NotAllowedOnWindows, ":"},
                    // Only the last name may have a stream.
                    Name{"C:\\tmp\\a:b\\x.ini", Kind::NotAllowedOnWindows, ":"}));

// The value is the first character at fault: "<a>.ini" reports "<" and not ">". Folder names are
// held to the same rule, as in "C:\\t?mp". The literal with \x1f is split in two because b is a
// hexadecimal digit, and unsplit the escape would swallow it.
INSTANTIATE_TEST_SUITE_P(
    NotAllowed, WindowsNames,
    testing::Values(Name{"C:\\tmp\\a?b.ini", Kind::NotAllowedOnWindows, "?"},
                    Name{"C:\\tmp\\a*.ini", Kind::NotAllowedOnWindows, "*"},
                    Name{"C:\\tmp\\<a>.ini", Kind::NotAllowedOnWindows, "<"},
                    Name{"C:\\tmp\\a|b.ini", Kind::NotAllowedOnWindows, "|"},
                    Name{"C:\\tmp\\\"a\".ini", Kind::NotAllowedOnWindows, "\""},
                    Name{"C:\\tmp\\a\tb.ini", Kind::NotAllowedOnWindows, "\t"},
                    Name{"C:\\tmp\\a\x1f" "b.ini", Kind::NotAllowedOnWindows, "\x1f"},
                    Name{"C:\\t?mp\\a.ini", Kind::NotAllowedOnWindows, "?"}));

// Windows drops dots and spaces at the end of a name, so nothing is left of these last names and
// the path means the folder. The value starts with the separator, as a backslash even where the
// path was written with "/".
INSTANTIATE_TEST_SUITE_P(
    Folders, WindowsNames,
    testing::Values(Name{"C:\\tmp\\new\\...", Kind::NamesAFolder, "\\..."},
                    Name{"C:\\tmp\\new\\ ", Kind::NamesAFolder, "\\ "},
                    Name{"C:/tmp/new/. .", Kind::NamesAFolder, "\\. ."}));

// Names that only look like the ones above.
INSTANTIATE_TEST_SUITE_P(
    Files, WindowsNames,
    testing::Values(Name{"C:\\tmp\\Velto.ini", std::nullopt}, Name{"C:/tmp/Velto.ini", std::nullopt},
                    Name{"C:Velto.ini", std::nullopt}, Name{"Velto.ini", std::nullopt},
                    Name{"\\\\?\\C:\\tmp\\Velto.ini", std::nullopt},
                    Name{"\\\\?\\UNC\\server\\share\\Velto.ini", std::nullopt},
                    Name{"\\\\.\\C:\\tmp\\Velto.ini", std::nullopt},
                    Name{"\\\\server\\share\\Velto.ini", std::nullopt},
                    Name{"C:\\tmp\\nullify.ini", std::nullopt}, Name{"C:\\tmp\\CONFIG.ini", std::nullopt},
                    Name{"C:\\tmp\\COM10.ini", std::nullopt}, Name{"C:\\tmp\\COM0", std::nullopt},
                    Name{"C:\\tmp\\nul\\Velto.ini", std::nullopt},
                    Name{"C:\\tmp\\.hidden", std::nullopt}, Name{"C:\\tmp\\a b.ini", std::nullopt},
                    Name{"C:\\tmp\\a\x7f" "b.ini", std::nullopt},
                    Name{"C:\\Файл計時😀\\café 保存.ini", std::nullopt}));

} // namespace
