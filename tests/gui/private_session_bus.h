// SPDX-License-Identifier: GPL-3.0-or-later
// A session bus of a test's own, with the usual session policy and no
// service folders, so that no real service can be started in place of the
// test's fake (a Python script with python3-dbus), and the fake itself.
#pragma once

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

class Private_session_bus : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable("dbus-daemon").isEmpty())
            GTEST_SKIP() << "dbus-daemon is not installed";
        // The system's Python has the Debian packages; one earlier on PATH may not.
        for (const char* candidate : {"/usr/bin/python3", "python3"})
            if (python.isEmpty() && QProcess::execute(candidate, {"-c", "import dbus.mainloop.glib, gi"}) == 0)
                python = candidate;
        if (python.isEmpty())
            GTEST_SKIP() << "python3-dbus or python3-gi is not installed";
        ASSERT_TRUE(folder.isValid());
        QFile config(folder.filePath("bus.conf"));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(QString(bus_config).arg(folder.path()).toUtf8());
        config.close();
        daemon.start("dbus-daemon", {"--config-file=" + config.fileName(), "--nofork", "--print-address"});
        ASSERT_TRUE(daemon.waitForReadyRead(5000)) << daemon.readAllStandardError().toStdString();
        address = QString::fromUtf8(daemon.readLine()).trimmed();
        bus = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, connection_name));
        ASSERT_TRUE(bus->isConnected());
    }
    void TearDown() override
    {
        bus.reset();
        QDBusConnection::disconnectFromBus(connection_name);
        for (QProcess* process : {&fake, &daemon}) {
            process->terminate();
            process->waitForFinished(2000);
        }
    }

    // Starts the fake service script with its arguments on the bus and waits until it owns service.
    void start_fake(const QString& script, const QStringList& arguments, const QString& service)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DBUS_SESSION_BUS_ADDRESS", address);
        fake.setProcessEnvironment(environment);
        fake.start(python, QStringList{script} + arguments);
        ASSERT_TRUE(
            QTest::qWaitFor([this, &service] { return bus->interface()->isServiceRegistered(service).value(); }, 5000))
            << fake.readAllStandardError().toStdString();
    }

    QString python;
    QTemporaryDir folder;
    QProcess daemon;
    QProcess fake;
    QString address;
    std::unique_ptr<QDBusConnection> bus;

private:
    static constexpr const char* connection_name = "private-session-bus";
    static constexpr const char* bus_config =
        R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=%1</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";
};
