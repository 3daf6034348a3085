// SPDX-License-Identifier: GPL-3.0-or-later
// Build tool: turns a PNG into raw RGBA bytes behind an 8-byte header
// (width and height, 32-bit little-endian), which the program can show
// without an image decoder.  Usage: icon_to_raw IN.png OUT.rgba
#include <QFile>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const QImage image = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGBA8888);
    if (image.isNull()) {
        std::fprintf(stderr, "icon_to_raw: cannot read %s\n", argv[1]);
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly))
        return 1;
    for (const int v : {image.width(), image.height()})
        for (int shift = 0; shift < 32; shift += 8)
            out.putChar(static_cast<char>((v >> shift) & 0xff));
    for (int y = 0; y < image.height(); ++y)
        out.write(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
    return out.flush() ? 0 : 1;
}
