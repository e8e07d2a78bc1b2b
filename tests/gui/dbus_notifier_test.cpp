// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop notifications against a fake notification service
// (tests/gui/fake_notifications.py) on a private session bus, and the
// fallback where the session has no service that shows them.
#include "Dbus_notifier.h"
#include "Recording_notifier.h"
#include "private_session_bus.h"

namespace {

class DbusNotifier : public Private_session_bus {
protected:
    void make_notifier()
    {
        auto recorder = std::make_unique<Recording_notifier>();
        fallback = recorder.get();
        notifier = std::make_unique<Dbus_notifier>(std::move(recorder), *bus);
    }
    void TearDown() override
    {
        notifier.reset();
        Private_session_bus::TearDown();
    }

    std::unique_ptr<Dbus_notifier> notifier;
    Recording_notifier* fallback = nullptr;
};

TEST_F(DbusNotifier, TheServiceShowsTheNoticeWithItsTextAsPlainText)
{
    start_fake(FAKE_NOTIFICATIONS, {"show"}, "org.freedesktop.Notifications");
    make_notifier();
    notifier->notify("Quillmend", "Unable to open \"a<b>&c.txt\".");
    QByteArray said;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (said += fake.readAllStandardOutput()).contains('\n'); }, 5000));
    EXPECT_EQ(said.trimmed().toStdString(), "('Quillmend', 'org.quillmend.Quillmend', 'Quillmend', "
                                            "'Unable to open \"a&lt;b&gt;&amp;c.txt\".', 1, "
                                            "'org.quillmend.Quillmend')");
    QTest::qWait(100); // an error answer would come now
    EXPECT_TRUE(fallback->texts.isEmpty());
}

// The notice reaches the fallback (the tray's balloon) where no service
// shows it: none on the bus, a failing one, or no session bus at all.
TEST_F(DbusNotifier, WithoutAWorkingServiceTheFallbackShowsTheNotice)
{
    for (const char* service : {"none", "fail", "no bus"}) {
        SCOPED_TRACE(service);
        if (std::string(service) == "fail")
            start_fake(FAKE_NOTIFICATIONS, {"fail"}, "org.freedesktop.Notifications");
        if (std::string(service) == "no bus") {
            auto recorder = std::make_unique<Recording_notifier>();
            fallback = recorder.get();
            notifier = std::make_unique<Dbus_notifier>(std::move(recorder),
                                                       QDBusConnection::connectToBus("unix:path=/nonexistent", "none"));
        } else {
            make_notifier();
        }
        notifier->notify("Quillmend", "Can't place icon in system tray.");
        ASSERT_TRUE(QTest::qWaitFor([this] { return !fallback->texts.isEmpty(); }, 5000));
        EXPECT_EQ(fallback->titles, QStringList{"Quillmend"});
        EXPECT_EQ(fallback->texts, QStringList{"Can't place icon in system tray."});
    }
}

} // namespace
