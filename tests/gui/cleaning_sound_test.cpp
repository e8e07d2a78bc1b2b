// SPDX-License-Identifier: GPL-3.0-or-later
// The sound after a clipboard cleaning: the chosen name, exactly as stored,
// gives a freedesktop event sound; anything else is silence.
#include "Canberra_sound_player.h"
#include "Program_context.h"
#include "Recording_sound_player.h"
#include "cleaning_sound.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Each test gets its own Program_context whose sound player only records event names, so nothing
// is heard.
class CleaningSound : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto recorder = std::make_unique<Recording_sound_player>();
        // The context owns the player; the raw pointer stays valid as long as the fixture's
        // context does.
        player = recorder.get();
        context.sound_player = std::move(recorder);
    }

    // The event sounds played for name.
    std::vector<std::string> played_for(const std::string& name)
    {
        // Clearing first makes the result hold only this call's events.
        player->played.clear();
        context.play_cleaning_sound(name);
        return player->played;
    }

    Program_context context;
    Recording_sound_player* player = nullptr;
};

using Events = std::vector<std::string>;

TEST_F(CleaningSound, EachNamedSoundPlaysItsEventAndOtherTextsPlayNothing)
{
    const struct {
        const char* name;
        Events expected;
    } cases[] = {
        {"Standard Beep", {"bell"}},
        {"Asterisk", {"dialog-information"}},
        {"Exclamation", {"dialog-warning"}},
        {"Hand", {"dialog-error"}},
        {"Question", {"dialog-question"}},
        {"System Default", {"message"}},
        {"(none)", {}},
        {"", {}},
        {"standard beep", {}},
        {"HAND", {}},
        {"Hand ", {}},
        {"Stan", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(played_for(c.name), c.expected) << '"' << c.name << '"';
}

TEST_F(CleaningSound, EverySoundOfTheListIsInTheFreedesktopThemeOrFallsBackToOneThatIs)
{
    // The test fails at once if the installed freedesktop stereo theme is missing.
    const std::filesystem::path theme = "/usr/share/sounds/freedesktop/stereo";
    ASSERT_TRUE(std::filesystem::is_directory(theme)) << "sound-theme-freedesktop is not installed";
    const auto in_theme = [&](const std::string& event) {
        // A theme holds an event's sound as the event name plus ".oga"; an empty name never
        // counts.
        return !event.empty() && std::filesystem::exists(theme / (event + ".oga"));
    };
    for (const Cleaning_sound& sound : cleaning_sounds) {
        const std::string name = sound.name;
        const Events events = played_for(name);
        // In cleaning_sounds, "(none)" is the only name that plays nothing.
        if (name == "(none)") {
            EXPECT_TRUE(events.empty());
            continue;
        }
        ASSERT_EQ(events.size(), 1u) << name;
        const std::string& event = events.front();
        // Either the event itself or the player's fallback event must exist in the theme.
        EXPECT_TRUE(in_theme(event) || in_theme(Canberra_sound_player::fallback_event(event)))
            << name << " plays " << event << ", which the freedesktop theme lacks";
    }
}

TEST(CanberraSoundPlayer, ReturnsAtOnceAndQuietlyWithoutASoundServer)
{
    // On the test machines there is no sound server and no sound card: every play fails inside libcanberra.
    Canberra_sound_player player;
    // All eight plays together, including an unknown and an empty event name, must take less than
    // two seconds.
    const auto start = std::chrono::steady_clock::now();
    for (const char* event : {"bell", "dialog-information", "dialog-warning", "dialog-error", "dialog-question",
                              "message", "no-such-event-sound", ""})
        player.play(event);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

} // namespace
