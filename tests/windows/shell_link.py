# SPDX-License-Identifier: GPL-3.0-or-later
"""Shell links (.lnk files), as the installer makes them."""


def shortcut(path):
    """A shell link's target (its local path) and arguments."""
    with open(path, "rb") as f:
        link = f.read()

    def u16(at):
        return int.from_bytes(link[at:at + 2], "little")

    def u32(at):
        return int.from_bytes(link[at:at + 4], "little")

    if u32(0) != 0x4C:
        raise ValueError(f"{path} is not a shell link")
    flags, at, target = u32(20), 0x4C, None
    if flags & 0x01:   # HasLinkTargetIDList
        at += 2 + u16(at)
    if flags & 0x02:   # HasLinkInfo
        local = at + u32(at + 16)
        target = link[local:link.index(b"\0", local)].decode("latin-1")   # the ANSI code page's
        at += u32(at)
    strings = {}
    for bit, name in ((0x04, "name"), (0x08, "relative"), (0x10, "folder"), (0x20, "arguments"), (0x40, "icon")):
        if flags & bit:
            size = u16(at) * (2 if flags & 0x80 else 1)
            # Wine counts a closing NUL too.
            text = link[at + 2:at + 2 + size].decode("utf-16-le" if flags & 0x80 else "latin-1")
            strings[name] = text.rstrip("\0")
            at += 2 + size
    return target, strings.get("arguments", "")
