# SPDX-License-Identifier: GPL-3.0-or-later
"""The parts of a PE file (a Windows program) that the checks read: its
resources and its application manifest."""

import xml.etree.ElementTree as ElementTree


RT_ICON, RT_GROUP_ICON, RT_MANIFEST = 3, 14, 24


def pe_resources(path):
    """The resources of a PE file, {type: {name: data}} (the first language of
    each), types and names as numbers or strings."""
    with open(path, "rb") as f:
        image = f.read()

    def u16(at):
        return int.from_bytes(image[at:at + 2], "little")

    def u32(at):
        return int.from_bytes(image[at:at + 4], "little")

    pe = u32(0x3C)
    if image[:2] != b"MZ" or image[pe:pe + 4] != b"PE\0\0":
        raise ValueError(f"{path} is not a PE file")
    sections, optional_size = u16(pe + 6), u16(pe + 20)
    optional = pe + 24
    directories = optional + (112 if u16(optional) == 0x20B else 96)
    rsrc_rva = u32(directories + 2 * 8)
    table = [(u32(at + 12), max(u32(at + 8), u32(at + 16)), u32(at + 20))
             for at in range(optional + optional_size, optional + optional_size + 40 * sections, 40)]

    def offset(rva):
        for address, size, raw in table:
            if address <= rva < address + size:
                return raw + rva - address
        raise ValueError(f"{path}: RVA {rva:#x} is in no section")

    if not rsrc_rva:
        return {}
    base = offset(rsrc_rva)

    def entries(directory):
        count = u16(base + directory + 12) + u16(base + directory + 14)
        for at in range(base + directory + 16, base + directory + 16 + 8 * count, 8):
            name, target = u32(at), u32(at + 4)
            if name & 0x80000000:
                text = base + (name & 0x7FFFFFFF)
                name = image[text + 2:text + 2 + 2 * u16(text)].decode("utf-16-le")
            yield name, target

    found = {}
    for kind, names in entries(0):
        for name, languages in entries(names & 0x7FFFFFFF):
            _, data = next(entries(languages & 0x7FFFFFFF))
            at = offset(u32(base + data))
            found.setdefault(kind, {})[name] = image[at:at + u32(base + data + 4)]
    return found


def manifest_settings(path):
    """From a PE file's RT_MANIFEST 1: {"supportedOS": [ids], "dependencies":
    [(name, version)], "dpiAware", "dpiAwareness", "longPathAware"}; None
    without one."""
    data = pe_resources(path).get(RT_MANIFEST, {}).get(1)
    if data is None:
        return None
    root = ElementTree.fromstring(data)
    local = {}
    for element in root.iter():
        local.setdefault(element.tag.rsplit("}", 1)[-1], []).append(element)
    settings = {"supportedOS": [e.get("Id").lower() for e in local.get("supportedOS", [])],
                "dependencies": [(e.get("name"), e.get("version")) for d in local.get("dependentAssembly", [])
                                 for e in d if e.tag.endswith("assemblyIdentity")]}
    for name in ("dpiAware", "dpiAwareness", "longPathAware"):
        settings[name] = (local[name][0].text or "").strip() if name in local else None
    return settings
