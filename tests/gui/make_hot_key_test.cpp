// SPDX-License-Identifier: GPL-3.0-or-later
// Which hot key the session gets: the portal's in a Wayland session, also for
// a program on XWayland, and otherwise one that honestly cannot be had.
#include "Hot_key.h"
#include "Portal_hot_key.h"
#include "Clipboard.h"
#include "scoped_env.h"
#include "wayland_session.h"

#include <gtest/gtest.h>

namespace {

TEST(MakeHotKey, AWaylandSessionIsToldByItsDisplayOrItsSessionType)
{
    const struct {
        const char* display;
        const char* type;
        bool wayland;
    } cases[] = {
        {"wayland-0", "", true},
        {"", "wayland", true},
        {"wayland-1", "x11", true}, // a nested compositor in an X11 session
        {"", "x11", false},
        {"", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.display) + "|" + c.type);
        Scoped_env display("WAYLAND_DISPLAY", c.display);
        Scoped_env type("XDG_SESSION_TYPE", c.type);
        EXPECT_EQ(wayland_session(), c.wayland);
        EXPECT_EQ(dynamic_cast<Portal_hot_key*>(make_hot_key().get()) != nullptr, c.wayland);
    }
}

// Regression: with no way to take the key, the stub said it was registered,
// and the console printed "Hot key registered." for a key that never worked.
TEST(MakeHotKey, WithNoDisplayToGrabOnTheKeyReportsFailure)
{
    Scoped_env display("WAYLAND_DISPLAY", "");
    Scoped_env type("XDG_SESSION_TYPE", "");
    const std::unique_ptr<Hot_key> key = make_hot_key(); // offscreen: no X11 connection
    std::vector<bool> results;
    key->on_result = [&](bool taken) { results.push_back(taken); };
    key->register_key();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(key->state(), Hot_key::State::unavailable);
    key->unregister_key();
    EXPECT_EQ(key->state(), Hot_key::State::off);
}

TEST(MakeHotKey, OffscreenNoClipboardIsWatchedWhateverTheSession)
{
    // "wayland-0" names no compositor here: the Qt clipboard, offscreen, is taken.
    for (const char* display : {"", "wayland-0"}) {
        Scoped_env wayland("WAYLAND_DISPLAY", display);
        EXPECT_EQ(make_clipboard()->watching(), Clipboard_watching::not_available) << display;
    }
}

} // namespace
