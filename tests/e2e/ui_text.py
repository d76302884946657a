#!/usr/bin/python3
"""Reads the player's windows through the desktop's accessibility bus (AT-SPI over D-Bus), so the
end-to-end test can tell one message box from another by its text and find a button where a user
would see it. Past switching the bus on, it only reads: every click and key press comes from xdotool.

    ui_text.py enable                    asks the desktop's programs to join the accessibility
                                         bus (before the player starts)
    ui_text.py wait-app SECONDS          until the player has joined the accessibility bus
    ui_text.py texts TITLE               the texts of the labels in the window named TITLE
    ui_text.py names TITLE ROLE          the name of each control of that role in the window
    ui_text.py centre TITLE ROLE NAME    "x y": the screen centre of that control of the window,
                                         which must be enabled
    ui_text.py fields TITLE              the text in each edit box of the window, one a line
    ui_text.py items TITLE               each list item of the window: its text, a tab and
                                         "selected" or "-"
    ui_text.py dump                      the whole tree, for a failed run's log

A window named TITLE that is missing, or a control that is missing, exits with status 1.
Runs on the system's Python, which has the D-Bus bindings (python3-dbus).
"""

import sys
import time

import dbus

APPLICATION = "zelto-player"
ACCESSIBLE = "org.a11y.atspi.Accessible"
COMPONENT = "org.a11y.atspi.Component"
PROPERTIES = "org.freedesktop.DBus.Properties"
TEXT = "org.a11y.atspi.Text"
STATE_ENABLED = 8  # ATSPI_STATE_ENABLED
STATE_SELECTED = 23  # ATSPI_STATE_SELECTED (ATSPI_STATE_SHOWING is 25)
COORDS_SCREEN = 0


def launcher():
    return dbus.SessionBus().get_object("org.a11y.Bus", "/org/a11y/bus")


def accessibility_bus():
    return dbus.bus.BusConnection(launcher().GetAddress(dbus_interface="org.a11y.Bus"))


class Node:
    def __init__(self, bus, name, path):
        self.bus, self.name, self.path = bus, name, path
        self.obj = bus.get_object(name, path, introspect=False)

    def accessible_name(self):
        return str(self.obj.Get(ACCESSIBLE, "Name", dbus_interface=PROPERTIES))

    def role(self):
        return str(self.obj.GetRoleName(dbus_interface=ACCESSIBLE))

    def children(self):
        return [Node(self.bus, str(n), str(p)) for (n, p) in self.obj.GetChildren(dbus_interface=ACCESSIBLE)]

    def has_state(self, state):
        low, high = [int(x) for x in self.obj.GetState(dbus_interface=ACCESSIBLE)]
        return bool((low | (high << 32)) & (1 << state))

    def text(self):
        count = int(self.obj.Get(TEXT, "CharacterCount", dbus_interface=PROPERTIES))
        return str(self.obj.GetText(0, count, dbus_interface=TEXT))

    def centre(self):
        x, y, w, h = [int(v) for v in self.obj.GetExtents(COORDS_SCREEN, dbus_interface=COMPONENT)]
        return x + w // 2, y + h // 2

    def descendants(self):
        stack = [self]
        while stack:
            node = stack.pop(0)
            yield node
            try:
                stack[0:0] = node.children()
            except dbus.DBusException:
                pass  # a control that went away while it was read


def application(bus):
    root = Node(bus, "org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")
    for app in root.children():
        try:
            if app.accessible_name() == APPLICATION:
                return app
        except dbus.DBusException:
            pass  # another client that left the bus
    return None


def window(bus, title):
    """The last-opened top-level window named `title` (a box stands over the window that opened it)."""
    app = application(bus)
    found = None
    if app is not None:
        for top in app.children():
            if top.accessible_name() == title:
                found = top
    if found is None:
        sys.exit(f"no window named {title!r}")
    return found


def main(argv):
    command = argv[1] if len(argv) > 1 else ""
    if command == "enable":
        # What a desktop's accessibility setting does; Qt reads it when the program starts.
        launcher().Set("org.a11y.Status", "IsEnabled", True, dbus_interface=PROPERTIES)
        return
    bus = accessibility_bus()
    if command == "wait-app":
        deadline = time.monotonic() + float(argv[2])
        while application(bus) is None:
            if time.monotonic() > deadline:
                sys.exit("the player did not join the accessibility bus")
            time.sleep(0.2)
    elif command == "texts":
        texts = [n.accessible_name() for n in window(bus, argv[2]).descendants() if n.role() == "label"]
        texts = [t for t in texts if t]
        if not texts:
            sys.exit(f"no text in {argv[2]!r}")
        print("\n".join(texts))
    elif command == "names":
        names = [n.accessible_name() for n in window(bus, argv[2]).descendants() if n.role() == argv[3]]
        if not names:
            sys.exit(f"no {argv[3]} in {argv[2]!r}")
        print("\n".join(names))
    elif command == "centre":
        role, name = argv[3], argv[4]
        for node in window(bus, argv[2]).descendants():
            if node.role() == role and node.accessible_name() == name:
                if not node.has_state(STATE_ENABLED):
                    sys.exit(f"the {role} {name!r} of {argv[2]!r} is disabled")
                print("%d %d" % node.centre())
                return
        sys.exit(f"no {role} named {name!r} in {argv[2]!r}")
    elif command == "fields":
        for node in window(bus, argv[2]).descendants():
            if node.role() in ("text", "entry", "password text"):
                print(node.text())
    elif command == "items":
        for node in window(bus, argv[2]).descendants():
            if node.role() == "list item":
                print(node.accessible_name() + "\t" + ("selected" if node.has_state(STATE_SELECTED) else "-"))
    elif command == "dump":
        app = application(bus)
        if app is None:
            print("(the player is not on the accessibility bus)")
            return
        for top in app.children():
            for node in top.descendants():
                print(f"{node.role()}: {node.accessible_name()!r}")
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
