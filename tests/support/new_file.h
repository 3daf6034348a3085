// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace testing_support {

// `text`, written with LF, as a new kept file holds it on this system.
inline QByteArray asNewFile(QByteArray text)
{
#ifdef Q_OS_WIN
    text.replace("\n", "\r\n");
#endif
    return text;
}

} // namespace testing_support
