#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A stand-in for the desktop's notification service, for tests on a private
session bus. With the argument "show" it prints each Notify call's arguments
as one line and answers with a notification id; with "fail" it answers every
call with an error, as a broken service would."""

import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

NOTIFICATIONS = "org.freedesktop.Notifications"

mode = sys.argv[1]
DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()


class Notifications(dbus.service.Object):
    count = 0

    @dbus.service.method(NOTIFICATIONS, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout):
        if mode == "fail":
            raise dbus.exceptions.DBusException("no display", name="org.freedesktop.DBus.Error.Failed")
        print(repr((str(app_name), str(app_icon), str(summary), str(body), int(hints["urgency"]),
                    str(hints["desktop-entry"]))), flush=True)
        self.count += 1
        return self.count


service = Notifications(bus, "/org/freedesktop/Notifications")
name = dbus.service.BusName(NOTIFICATIONS, bus)
GLib.MainLoop().run()
