// SPDX-License-Identifier: GPL-3.0-or-later
// A settings store and a cleaning engine that reads it, for the engine's unit
// tests. Every test starts with every cleaning switch off, so it turns on
// exactly what it checks.
#pragma once

#include "Cleaning_engine.h"
#include "Cleaning_prefs.h"
#include "setting_keys.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

// CRLF becomes "\n"; a carriage return or line feed standing alone is shown
// as <CR> or <LF>, so a stray one cannot pass for a line end.
inline std::string readable(std::string_view crlf_text)
{
    std::string out;
    for (std::size_t i = 0; i < crlf_text.size(); ++i) {
        if (crlf_text.substr(i, 2) == "\r\n") {
            out += '\n';
            ++i;
        } else if (crlf_text[i] == '\r') {
            out += "<CR>";
        } else if (crlf_text[i] == '\n') {
            out += "<LF>";
        } else {
            out += crlf_text[i];
        }
    }
    return out;
}

// "\n" becomes CRLF, for inputs that arrive with Windows line ends.
inline std::string crlf(std::string_view text)
{
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// A text and what cleaning makes of it, with "\n" for every CRLF.
struct Clean_case {
    std::string input;
    std::string expected;
};

class Engine_test : public ::testing::Test {
protected:
    Engine_test()
    {
        use_preset("Remove Formatting Only");
        set("para-blank lines separate paras", 0);
    }

    // Makes a built-in preset the current settings.
    void use_preset(std::string_view name)
    {
        prefs.copy_prefs(prefs.get_preset(name), prefs.current_prefs);
        engine.read_settings();
    }

    // Sets one number or text of the current settings; the engine takes it at once.
    void set(std::string_view key, int value)
    {
        ASSERT_TRUE(find_number_key(key)) << key;
        prefs.current_prefs.set_num(key, value);
        engine.read_settings();
    }

    void set_text(std::string_view key, std::string_view text)
    {
        ASSERT_TRUE(find_text_key(key)) << key;
        prefs.current_prefs.set_text(key, text);
        engine.read_settings();
    }

    // Turns every kind of list marker on or off (the custom marker aside).
    void set_list_ids(int value)
    {
        for (std::string_view key : {"list-id numbers", "list-id letters", "list-id roman", "list-id '- '",
                                     "list-id '* '", "list-id 'o '", "list-id bullet"})
            set(key, value);
    }

    void add_abbreviation(const std::string& entry) { engine.abbreviations.insert(entry); }

    void add_misspelling(std::string_view word, std::string_view correction)
    {
        engine.misspellings.add(word, correction);
    }

    // Cleans text and gives the result with its CRLF line ends written as "\n".
    std::string clean(std::string_view text) { return readable(engine.clean_text(text).value_or("(out of memory)")); }

    void expect_cleaned(std::initializer_list<Clean_case> cases)
    {
        for (const Clean_case& c : cases) {
            SCOPED_TRACE(testing::PrintToString(c.input));
            EXPECT_EQ(clean(c.input), c.expected);
        }
    }

    Cleaning_prefs prefs;
    Cleaning_engine engine{prefs.current_prefs};
};
