// SPDX-License-Identifier: GPL-3.0-or-later
// The hot key at start-up, where the session has none to give (offscreen):
// the user is told once, and the program starts all the same.
#include "app_fixture.h"

#include "Cleaning_service.h"
#include "CQuillmenderEditView.h"

namespace {

class Hot_key_startup : public App_fixture {
protected:
    Hot_key_startup()
    {
        before_start = [](Profile& profile) { profile.WriteProfileInt("Settings", "Enable Hotkey", 1); };
    }
    // Not a Wayland session either, where the desktop portal would be asked.
    Scoped_env display{"WAYLAND_DISPLAY", ""};
    Scoped_env type{"XDG_SESSION_TYPE", ""};
};

// Regression: offscreen the stub key claimed success, so the user was never
// told that Control-Alt-C would do nothing.
TEST_F(Hot_key_startup, AKeyThatCannotBeHadIsReportedOnceAndTheProgramRuns)
{
    EXPECT_EQ(reports, std::vector<std::string>{
                           "Can't enable the Control-Alt-C hot key.  This session offers no global hot keys."});
    ASSERT_NE(app.view(), nullptr);
    EXPECT_EQ(app.services().hot_key().state(), Hot_key::State::unavailable);
}

} // namespace
