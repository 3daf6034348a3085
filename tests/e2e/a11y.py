# SPDX-License-Identifier: GPL-3.0-or-later
"""Reading the program's windows through the accessibility bus (AT-SPI)."""

import os
import tempfile

from xsession import TIMEOUT_SCALE, wait_for

pyatspi = None
bus_address = None

BUS_NAME = "org.a11y.Bus"
REGISTRY = "org.a11y.atspi.Registry"


def start_accessibility_bus(x):
    """Starts the accessibility bus and its registry before any client needs
    them, and returns once both answer. Started on first use instead, they can
    miss the clients' reply timeouts on a loaded machine."""
    global pyatspi, bus_address  # pyatspi imported only once the bus is up: it connects at import
    from gi.repository import Gio, GLib

    launcher_path = next(p for p in ("/usr/libexec/at-spi-bus-launcher",
                                     "/usr/lib/at-spi2-core/at-spi-bus-launcher") if os.path.exists(p))
    log = tempfile.TemporaryFile(mode="w+")
    launcher = x.spawn([launcher_path, "--launch-immediately"], stderr=log)
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)

    def call(bus, name, path, interface, method, args, reply, seconds):
        return bus.call_sync(name, path, interface, method, args, GLib.VariantType(reply),
                             Gio.DBusCallFlags.NONE, int(seconds * TIMEOUT_SCALE * 1000), None).unpack()

    def dbus(bus, method, args, reply):
        return call(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                    method, args, reply, 10)

    def owned():
        if dbus(session, "NameHasOwner", GLib.Variant("(s)", (BUS_NAME,)), "(b)")[0]:
            return True
        if launcher.poll() is not None:
            log.seek(0)
            raise AssertionError(f"the accessibility bus launcher stopped ({launcher.returncode}): "
                                 f"{log.read().strip()}")
        return False

    wait_for(owned, 10, f"{BUS_NAME} on the session bus")
    # The launcher answers once the bus it launched is up.
    address, = call(session, BUS_NAME, "/org/a11y/bus", BUS_NAME, "GetAddress", None, "(s)", 20)
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)
    dbus(bus, "StartServiceByName", GLib.Variant("(su)", (REGISTRY, 0)), "(u)")
    bus.close_sync(None)
    bus_address = address

    import pyatspi as module
    # libatspi gives up on an application's answer after 0.8 s (15 s while
    # it starts), too little for a sanitizer build on a busy machine.
    module.setTimeout(int(5000 * TIMEOUT_SCALE), int(15000 * TIMEOUT_SCALE))
    pyatspi = module


def registered_events():
    """The events that assistive technologies listen to, as (bus name, event)."""
    from gi.repository import Gio, GLib
    bus = Gio.DBusConnection.new_for_address_sync(
        bus_address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)
    try:
        events, = bus.call_sync(REGISTRY, "/org/a11y/atspi/registry", REGISTRY, "GetRegisteredEvents", None,
                                GLib.VariantType("(a(ss))"), Gio.DBusCallFlags.NONE,
                                int(10 * TIMEOUT_SCALE * 1000), None).unpack()
    finally:
        bus.close_sync(None)
    return events


def accessible_tree(app_name):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == app_name:
            stack = [app]
            while stack:
                node = stack.pop()
                yield node
                stack.extend(child for child in node if child is not None)


def accessible_names(app_name):
    return {(node.getRoleName(), node.name) for node in accessible_tree(app_name)}


def find_label(app_name, prefix):
    """The first label whose name starts with `prefix`, for repeated reads."""
    for node in accessible_tree(app_name):
        if node.getRoleName() == "label" and node.name.startswith(prefix):
            return node
    return None
