// SPDX-License-Identifier: GPL-3.0-or-later
// The hot key through the desktop portal's global shortcuts, against a fake
// portal (tests/gui/fake_portal.py) on a private session bus: the outcome of
// registering comes once, after the portal's answers, and a press of the
// program's own shortcut reaches on_pressed.
#include "Portal_hot_key.h"
#include "private_session_bus.h"

#include <vector>

namespace {

class PortalHotKey : public Private_session_bus {
protected:
    void TearDown() override
    {
        key.reset();
        Private_session_bus::TearDown();
    }

    void start_portal(const char* mode) { start_fake(FAKE_PORTAL, {mode}, "org.freedesktop.portal.Desktop"); }
    void make_key()
    {
        key = std::make_unique<Portal_hot_key>(*bus);
        key->on_result = [this](bool taken) { results.push_back(taken); };
        key->on_pressed = [this] { ++presses; };
    }
    // Lets answers that should not come have their chance to.
    static void settle() { QTest::qWait(300); }

    QProcess& portal = fake;
    std::unique_ptr<Portal_hot_key> key;
    std::vector<bool> results;
    int presses = 0;
};

TEST_F(PortalHotKey, AGrantedShortcutIsRegisteredOnceAndItsOwnPressesReachTheProgram)
{
    start_portal("grant");
    make_key();
    key->register_key();
    EXPECT_EQ(key->state(), Hot_key::State::pending);
    EXPECT_TRUE(results.empty());
    // Asking again while the portal thinks changes nothing.
    key->register_key();

    ASSERT_TRUE(QTest::qWaitFor([this] { return !results.empty(); }, 5000));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(key->state(), Hot_key::State::registered);
    // The portal also signals another shortcut and another program's session.
    ASSERT_TRUE(QTest::qWaitFor([this] { return presses > 0; }, 5000));
    settle();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(results.size(), 1u);
    const QString said = QString::fromUtf8(portal.readAllStandardOutput());
    EXPECT_TRUE(said.contains("[('clean-clipboard', 'CTRL+ALT+c')] True")) << said.toStdString();

    // Given back: the session is closed and presses no longer count.
    key->unregister_key();
    EXPECT_EQ(key->state(), Hot_key::State::off);
    EXPECT_TRUE(QTest::qWaitFor([this] { return portal.readAllStandardOutput().contains("session closed"); }, 5000));
}

// The user may remove the shortcut later: the key is then gone, without a
// second report, and asking again starts afresh.
TEST_F(PortalHotKey, ASessionTheDesktopClosesLeavesTheKeyUnavailable)
{
    start_portal("revoke");
    make_key();
    key->register_key();
    ASSERT_TRUE(QTest::qWaitFor([this] { return key->state() == Hot_key::State::unavailable; }, 5000));
    EXPECT_EQ(results, std::vector<bool>{true});
    results.clear();
    key->register_key();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !results.empty(); }, 5000));
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(PortalHotKey, ADeclinedOrUnboundShortcutAndAMissingPortalAreOneFailure)
{
    for (const char* mode : {"decline", "unbound", "missing"}) {
        SCOPED_TRACE(mode);
        if (std::string(mode) != "missing")
            start_portal(mode);
        results.clear();
        make_key();
        key->register_key();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !results.empty(); }, 5000));
        settle();
        EXPECT_EQ(results, std::vector<bool>{false});
        EXPECT_EQ(key->state(), Hot_key::State::unavailable);
        EXPECT_NE(std::string(key->failure_advice()).find("quillmend --clean-clipboard"), std::string::npos);
        key.reset();
        portal.terminate();
        portal.waitForFinished(2000);
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return !bus->interface()->isServiceRegistered("org.freedesktop.portal.Desktop").value(); }, 5000));
    }
}

} // namespace
