// SPDX-License-Identifier: GPL-3.0-or-later
// A text for the user that stays translatable while core knows nothing of
// the desktop program's catalogues: an English format with %1..%9
// placeholders, the context it is listed under in the catalogues, and its
// arguments, which are messages themselves (a name or a number is a text
// shown as it stands). The trace log, the console and quillmend-clean use
// the English; the desktop program installs a translator of the formats, and
// the message boxes show the text in the user's language.
#pragma once

#include <functional>
#include <string>
#include <vector>

// A format of the program's: lupdate reads QM_TEXT as QT_TRANSLATE_NOOP
// (translations/CMakeLists.txt), so the text is listed under context.
#define QM_TEXT(context, format) Message(context, format)

// The text of format (listed under context) in the user's language.
using Message_translator = std::function<std::string(const char* context, const std::string& format)>;

// Installs translator (an empty one restores the English) and returns the previous one.
Message_translator set_message_translator(Message_translator translator);

class Message {
public:
    // A text shown as it stands: a name, a number, the system's text for an error.
    Message(std::string text) : format(std::move(text)) {}
    Message(const char* text) : format(text) {}
    // A format of the program's; context is a string literal.
    Message(const char* context, const char* format) : context(context), format(format) {}

    // The message with argument for its next placeholder: the first arg
    // fills %1, the second %2, ...
    Message arg(Message argument) const;

    std::string english() const;
    // In the user's language, through the installed translator.
    std::string shown() const;

    // The two texts one after the other, each translated on its own.
    friend Message operator+(Message first, Message second);

private:
    std::string text(const Message_translator& translator) const;

    const char* context = nullptr; // none: the format is shown as it stands
    std::string format;
    std::vector<Message> arguments;
};
