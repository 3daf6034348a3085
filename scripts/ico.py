#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a Windows .ico from square 8-bit RGBA PNGs, one image per size.

Usage: ico.py OUT.ico IMAGE.png...

The container is written here rather than by an image tool's ICO coder, whose
output changes between versions (Debian's ImageMagick once stored 256 px
compressed, a later one raw). Sizes below 256 become 32-bit bitmaps with an
AND mask set where a pixel is fully transparent, as every Windows version
reads them; 256 px stays PNG (Vista and later), stripped to its critical
chunks. Same pixels, same bytes.
"""

import struct
import sys
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"


def chunks(png):
    if not png.startswith(SIGNATURE):
        raise ValueError("not a PNG")
    at = len(SIGNATURE)
    while at < len(png):
        length, kind = struct.unpack_from(">I4s", png, at)
        yield kind, png[at + 8:at + 8 + length]
        at += 12 + length


def rows(png):
    """(width, height, [RGBA bytes of each row, top first])."""
    header, data = None, b""
    for kind, body in chunks(png):
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            data += body
    if header is None:
        raise ValueError("no IHDR")
    width, height, depth, colour, _, _, interlace = header
    if (depth, colour, interlace) != (8, 6, 0):
        raise ValueError("not 8-bit RGBA without interlacing (render with PNG32:)")
    raw = zlib.decompress(data)
    stride = width * 4
    out, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up = previous[i]
            corner = previous[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                near = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + near) & 0xFF
            elif kind != 0:
                raise ValueError(f"unknown PNG filter {kind}")
        out.append(bytes(line))
        previous = line
    return width, height, out


def bitmap(png):
    width, height, lines = rows(png)
    pixels, mask = bytearray(), bytearray()
    mask_stride = (width + 31) // 32 * 4
    for line in reversed(lines):   # bottom-up
        bits = bytearray(mask_stride)
        for x in range(width):
            r, g, b, a = line[x * 4:x * 4 + 4]
            pixels += bytes((b, g, r, a))
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    # The height counts the colour image and its mask; no resolution, which
    # Windows ignores.
    header = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, 32, 0, len(pixels), 0, 0, 0, 0)
    return width, height, header + pixels + mask


def compressed(png):
    width, height, _ = rows(png)
    kept = [(k, b) for k, b in chunks(png) if k in (b"IHDR", b"IDAT", b"IEND")]
    body = SIGNATURE + b"".join(struct.pack(">I", len(b)) + k + b + struct.pack(">I", zlib.crc32(k + b))
                                for k, b in kept)
    return width, height, body


def main(out, sources):
    images = []
    for path in sources:
        with open(path, "rb") as f:
            png = f.read()
        width, height, _ = rows(png)
        if width != height or not 1 <= width <= 256:
            raise SystemExit(f"{path}: {width}x{height}; an icon's image is square, 1 to 256 px")
        images.append(compressed(png) if width == 256 else bitmap(png))
    images.sort(key=lambda image: image[0])
    if len({image[0] for image in images}) != len(images):
        raise SystemExit("two images of one size")
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for width, height, body in images:
        # 256 is written as 0.
        directory += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(body), offset)
        offset += len(body)
    with open(out, "wb") as f:
        f.write(directory + b"".join(body for _, _, body in images))


if __name__ == "__main__":
    if len(sys.argv) < 3:
        raise SystemExit(__doc__.strip().splitlines()[2])
    main(sys.argv[1], sys.argv[2:])
