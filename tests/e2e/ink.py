# SPDX-License-Identifier: GPL-3.0-or-later
"""Whether a text is drawn whole, from a window's pixels as rows of grey
levels (XSession.capture): a cut text runs into the edge of its control."""

DARK = 110   # grey levels below this are ink


def ink(rows, rect):
    """The box around the ink within `rect` (x, y, width, height), relative to
    it, as (left, top, right, bottom) inclusive, or None."""
    x0, y0, width, height = rect
    xs, ys = [], []
    for y in range(max(y0, 0), min(y0 + height, len(rows))):
        row = rows[y]
        for x in range(max(x0, 0), min(x0 + width, len(row))):
            if row[x] < DARK:
                xs.append(x - x0)
                ys.append(y - y0)
    return (min(xs), min(ys), max(xs), max(ys)) if xs else None


def inset(rect, by):
    x, y, width, height = rect
    return x + by, y + by, width - 2 * by, height - 2 * by


def whole(rows, rect, edges):
    """Whether the ink in `rect` is there and keeps off the `edges` it would
    run into if the text were cut ("left", "right", "top", "bottom")."""
    box = ink(rows, rect)
    if box is None:
        return False, "no ink"
    left, top, right, bottom = box
    width, height = rect[2], rect[3]
    touching = [edge for edge, at in (("left", left <= 0), ("right", right >= width - 1),
                                      ("top", top <= 0), ("bottom", bottom >= height - 1)) if at and edge in edges]
    return not touching, f"ink {box} in {width}x{height}" + (f", touching {', '.join(touching)}" if touching else "")


def uncovered(rect, others):
    """The part of `rect` that none of the `others` beside it covers: a
    label ends where the box after it begins."""
    x, y, width, height = rect
    for ox, oy, ow, oh in others:
        # Beside it, not merely touching it from above or below.
        if min(y + height, oy + oh) - max(y, oy) < min(height, oh) / 2:
            continue
        if x < ox < x + width:
            width = ox - x
        elif x < ox + ow < x + width and ox < x:
            width, x = x + width - (ox + ow), ox + ow
    return x, y, width, height
