"""Reading the program's windows through the accessibility bus (AT-SPI)."""

import os

from xsession import wait_for

pyatspi = None

def start_accessibility_bus(x):
    """Starts the accessibility bus before anyone asks for it: activation on
    first use can miss the clients' reply timeout on a loaded machine."""
    global pyatspi  # imported only once the bus is up
    launcher = next(p for p in ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher")
                    if os.path.exists(p))
    x.spawn([launcher, "--launch-immediately"])
    from gi.repository import Gio, GLib
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)

    def ready():
        try:
            bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                          GLib.VariantType("(s)"), Gio.DBusCallFlags.NO_AUTO_START, 500, None)
            return True
        except GLib.Error:
            return False

    wait_for(ready, 30, "the accessibility bus", poll=0.1)
    import pyatspi as module
    pyatspi = module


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
