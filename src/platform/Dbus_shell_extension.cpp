// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dbus_shell_extension.h"

#include "diagnostics.h"

#include <QDBusMessage>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace {

const QString service_name = QStringLiteral("org.quillmend.Quillmend");
const QString object_path = QStringLiteral("/org/quillmend/Quillmend");

bool gnome_session()
{
    const QString desktops = QProcessEnvironment::systemEnvironment().value("XDG_CURRENT_DESKTOP");
    return desktops.split(':').contains("GNOME", Qt::CaseInsensitive);
}

// Where GNOME Shell looks for extensions: the user's data folder and the system's.
bool extension_installed()
{
    return !QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                   "gnome-shell/extensions/quillmend@quillmend.org/metadata.json")
                .isEmpty();
}

} // namespace

Dbus_shell_extension::Dbus_shell_extension(const QDBusConnection& bus)
    : bus(bus), installed_for_shell(gnome_session() && extension_installed())
{
    extension_watcher.setConnection(this->bus);
    extension_watcher.setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
    connect(&extension_watcher, &QDBusServiceWatcher::serviceUnregistered, this, [this] { set_announced(false); });
    if (!this->bus.isConnected())
        return;
    if (!this->bus.registerObject(object_path, this,
                                  QDBusConnection::ExportScriptableSlots | QDBusConnection::ExportScriptableSignals |
                                      QDBusConnection::ExportScriptableProperties)) {
        trace("The shell extension's service object could not be registered.\n");
        return;
    }
    // One running copy per session; should another program hold the name,
    // the extension talks to that one.
    serving = this->bus.registerService(service_name);
    if (!serving) {
        trace("The shell extension's service name is taken.\n");
        this->bus.unregisterObject(object_path);
    }
}

Dbus_shell_extension::~Dbus_shell_extension()
{
    if (!serving)
        return;
    bus.unregisterService(service_name);
    bus.unregisterObject(object_path);
}

Shell_extension::State Dbus_shell_extension::state() const
{
    if (announced)
        return State::present;
    return installed_for_shell ? State::installed_off : State::absent;
}

void Dbus_shell_extension::show_auto_clean(bool on)
{
    if (on == auto_clean_on)
        return;
    auto_clean_on = on;
    emit AutoCleanChanged(on);
}

bool Dbus_shell_extension::Announce()
{
    // The shell's connection: when it leaves the bus (the shell ended or
    // restarted), the extension is gone with it until it announces itself again.
    extension_watcher.setWatchedServices({message().service()});
    set_announced(true);
    return auto_clean_on;
}

bool Dbus_shell_extension::CleanCopy(const QString& text, const QStringList& formats, QString& cleaned)
{
    return clean(on_copied, text, formats, cleaned);
}

bool Dbus_shell_extension::CleanForHotKey(const QString& text, const QStringList& formats, QString& cleaned)
{
    return clean(on_hot_key, text, formats, cleaned);
}

bool Dbus_shell_extension::clean(const Cleaning& cleaning, const QString& text, const QStringList& formats,
                                 QString& cleaned)
{
    if (!cleaning)
        return false;
    const std::optional<QByteArray> answer = cleaning(text.toUtf8(), formats);
    if (!answer)
        return false;
    cleaned = QString::fromUtf8(*answer);
    return true;
}

void Dbus_shell_extension::set_announced(bool now)
{
    if (now == announced)
        return;
    announced = now;
    if (on_state_changed)
        on_state_changed();
}

std::unique_ptr<Shell_extension> make_shell_extension()
{
    // Without a session bus there is no shell to serve; asking Qt for the bus
    // would start its bus thread for nothing (and a process forked then
    // inherits locks that thread may hold).
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") &&
        (runtime.isEmpty() || !QFileInfo::exists(runtime + "/bus")))
        return std::make_unique<Shell_extension>();
    return std::make_unique<Dbus_shell_extension>();
}
