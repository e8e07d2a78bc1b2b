#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A stand-in for the desktop portal's global shortcuts, for tests on a
private session bus. The first argument says how it answers the binding:
"grant" binds the shortcut, then sends presses (two that belong to someone
else and one of ours); "decline" answers as a user who cancelled the dialog;
"unbound" grants but binds none of the shortcuts asked for; "revoke" grants,
then closes the session as a user who removes the shortcut."""

import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

PORTAL = "/org/freedesktop/portal/desktop"
SHORTCUTS = "org.freedesktop.portal.GlobalShortcuts"

mode = sys.argv[1]
DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()
objects = []  # keeps the exported requests and sessions alive


def handle(sender, kind, token):
    """The path the portal documentation promises for a caller's token."""
    return "%s/%s/%s/%s" % (PORTAL, kind, sender[1:].replace(".", "_"), token)


class Request(dbus.service.Object):
    @dbus.service.signal("org.freedesktop.portal.Request", signature="ua{sv}")
    def Response(self, response, results):
        pass


class Session(dbus.service.Object):
    @dbus.service.method("org.freedesktop.portal.Session")
    def Close(self):
        print("session closed", flush=True)

    @dbus.service.signal("org.freedesktop.portal.Session", signature="a{sv}")
    def Closed(self, details):
        pass


class Portal(dbus.service.Object):
    session = ""

    @dbus.service.method(SHORTCUTS, in_signature="a{sv}", out_signature="o", sender_keyword="sender")
    def CreateSession(self, options, sender):
        path = handle(sender, "request", options["handle_token"])
        self.session = handle(sender, "session", options["session_handle_token"])
        self.session_object = Session(bus, self.session)
        request = Request(bus, path)
        objects.append(request)
        # Sent before the method's reply, as a quick portal may: only a caller
        # that listened on the promised path before calling sees it.
        request.Response(0, {"session_handle": self.session})
        return path

    @dbus.service.method(SHORTCUTS, in_signature="oa(sa{sv})sa{sv}", out_signature="o", sender_keyword="sender")
    def BindShortcuts(self, session, shortcuts, parent_window, options, sender):
        path = handle(sender, "request", options["handle_token"])
        request = Request(bus, path)
        objects.append(request)
        print("bind %s %s %s" % (session, [(str(i), str(p.get("preferred_trigger"))) for i, p in shortcuts],
                                 session == self.session), flush=True)
        bound = [] if mode == "unbound" else [
            (i, {"description": p["description"], "trigger_description": "Ctrl+Alt+C"}) for i, p in shortcuts]
        if mode == "decline":
            answer = (1, {})
        else:
            answer = (0, {"shortcuts": dbus.Array(bound, signature="(sa{sv})")})
        # Sent after the method's reply, as a portal that shows a dialog does.
        GLib.timeout_add(20, lambda: request.Response(*answer) or False)
        if mode == "grant":
            GLib.timeout_add(100, self.press)
        elif mode == "revoke":
            GLib.timeout_add(100, lambda: self.session_object.Closed({}) or False)
        return path

    def press(self):
        self.Activated(self.session, "another-shortcut", 1, {})
        self.Activated(handle(":1.999", "session", "other"), "clean-clipboard", 2, {})
        self.Activated(self.session, "clean-clipboard", 3, {})
        return False

    @dbus.service.signal(SHORTCUTS, signature="osta{sv}")
    def Activated(self, session_handle, shortcut_id, timestamp, options):
        pass


portal = Portal(bus, PORTAL)
name = dbus.service.BusName("org.freedesktop.portal.Desktop", bus)
GLib.MainLoop().run()
