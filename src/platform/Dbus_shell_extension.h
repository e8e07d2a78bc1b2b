// SPDX-License-Identifier: GPL-3.0-or-later
// The program's service for its GNOME Shell extension on the user's session
// bus: org.quillmend.Quillmend at /org/quillmend/Quillmend. The extension
// calls Announce when it starts (or when the program appears on the bus
// after it), CleanCopy for each copy made in any program and CleanForHotKey
// for each press of Ctrl+Alt+C; it reads AutoClean and follows
// AutoCleanChanged. The methods carry their D-Bus names. The copies' texts
// go nowhere but to the cleaning, never to the log.
#pragma once

#include "Shell_extension.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusServiceWatcher>
#include <QObject>

class Dbus_shell_extension : public QObject, public QDBusContext, public Shell_extension {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.quillmend.Quillmend")
    Q_PROPERTY(bool AutoClean READ auto_clean NOTIFY AutoCleanChanged)

public:
    // Takes the service's name on bus; without it (another program holds
    // it, or there is no bus) the state stays what the installation says.
    explicit Dbus_shell_extension(const QDBusConnection& bus = QDBusConnection::sessionBus());
    ~Dbus_shell_extension() override;

    State state() const override;
    void show_auto_clean(bool on) override;
    bool auto_clean() const { return auto_clean_on; }

public slots:
    // The extension is there; answers whether Auto Clean is on.
    Q_SCRIPTABLE bool Announce();
    // Answers whether to replace the copy, and by what (the cleaned text).
    Q_SCRIPTABLE bool CleanCopy(const QString& text, const QStringList& formats, QString& cleaned);
    Q_SCRIPTABLE bool CleanForHotKey(const QString& text, const QStringList& formats, QString& cleaned);

signals:
    Q_SCRIPTABLE void AutoCleanChanged(bool on);

private:
    bool clean(const Cleaning& cleaning, const QString& text, const QStringList& formats, QString& cleaned);
    void set_announced(bool now);

    QDBusConnection bus;
    QDBusServiceWatcher extension_watcher;
    bool serving = false;
    // Whether the session is GNOME's and the extension is installed where its shell looks.
    bool installed_for_shell = false;
    bool announced = false;
    bool auto_clean_on = false;
};
