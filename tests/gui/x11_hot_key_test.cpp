// SPDX-License-Identifier: GPL-3.0-or-later
// The X11 key grab against an X server of its own (Xvfb), where another
// client may hold Control-Alt-C first.
#include "X11_hot_key.h"
#include "capability_texts.h"

#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

// Any key will do: the grabs only compare key codes.
constexpr std::uint8_t keycode = 54;
constexpr std::uint16_t control_alt = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1;

class X11_hot_key_grab : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.start("Xvfb", {display, "-nolisten", "tcp", "-screen", "0", "320x240x24"});
        if (!server.waitForStarted())
            GTEST_SKIP() << "no Xvfb";
        // The server takes a moment to accept clients.
        if (!QTest::qWaitFor([this] { return (ours = connect()) != nullptr; }, 10000))
            GTEST_SKIP() << "Xvfb " << display.toStdString() << " accepts no clients";
        other = connect();
        ASSERT_NE(other, nullptr);
        root = xcb_setup_roots_iterator(xcb_get_setup(ours)).data->root;
    }
    void TearDown() override
    {
        for (xcb_connection_t* connection : {ours, other})
            if (connection)
                xcb_disconnect(connection);
        server.terminate();
        server.waitForFinished();
    }
    xcb_connection_t* connect() const
    {
        xcb_connection_t* connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
        if (xcb_connection_has_error(connection)) {
            xcb_disconnect(connection);
            return nullptr;
        }
        return connection;
    }

    const QString display = ":" + QString::number(300 + ::getpid() % 600);
    QProcess server;
    xcb_connection_t* ours = nullptr;
    xcb_connection_t* other = nullptr;
    xcb_window_t root = 0;
};

// Regression: a key that another program holds was reported as "not
// available in this session", as if the session had no hot keys at all.
TEST_F(X11_hot_key_grab, AKeyAnotherProgramHoldsIsTakenAndAFreeOneIsRegistered)
{
    X11_hot_key key(ours, root, keycode);
    std::vector<bool> results;
    key.on_result = [&](bool taken) { results.push_back(taken); };

    xcb_generic_error_t* error = xcb_request_check(
        other, xcb_grab_key_checked(other, 1, root, control_alt, keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    ASSERT_EQ(error, nullptr);
    key.register_key();
    EXPECT_EQ(key.state(), Hot_key::State::taken);
    EXPECT_STREQ(hot_key_capability(key.state()), "Hot key: taken by another program");

    // Once the other program lets it go, asking again gets it.
    xcb_ungrab_key(other, keycode, root, control_alt);
    // A round trip: the server has let the key go before we ask.
    std::free(xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr));
    key.register_key();
    EXPECT_EQ(key.state(), Hot_key::State::registered);
    key.unregister_key();
    EXPECT_EQ(key.state(), Hot_key::State::off);
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
}

} // namespace
