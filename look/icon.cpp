// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/look.h"

#include <QImage>
#include <QPixmap>
#include <QResource>

namespace look {

QIcon appIcon()
{
    static const QIcon icon = [] {
        QIcon builtIn;
        for (const char* size : {"16", "32", "48"}) {
            const QResource raw(QStringLiteral(":/icons/%1.rgba").arg(QLatin1String(size)));
            const QByteArray data = raw.uncompressedData();
            // Reads a little-endian 32-bit number. The casts to quint8 keep a byte of 0x80 or more
            // from being sign-extended into the higher bits.
            const auto word = [&](int at) {
                return static_cast<int>(static_cast<quint8>(data[at]) | static_cast<quint8>(data[at + 1]) << 8
                                        | static_cast<quint8>(data[at + 2]) << 16 | static_cast<quint8>(data[at + 3]) << 24);
            };
            if (data.size() < 8)
                continue;
            const int width = word(0), height = word(4);
            // The length must match exactly: 16 by 16 takes 8 + 16 * 16 * 4 = 1032 bytes. A size
            // that does not match is left out of the icon.
            if (data.size() != 8 + qsizetype(width) * height * 4)
                continue;
            const QImage image(reinterpret_cast<const uchar*>(data.constData()) + 8, width, height, width * 4,
                               QImage::Format_RGBA8888);
            // The QImage only borrows `data`, which is gone after this round, hence the copy.
            builtIn.addPixmap(QPixmap::fromImage(image.copy()));
        }
        return builtIn;
    }();
    return icon;
}

} // namespace look
