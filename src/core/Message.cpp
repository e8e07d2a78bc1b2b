// SPDX-License-Identifier: GPL-3.0-or-later
#include "Message.h"

namespace {

// A function-local static exists before its first use, whatever the order of static
// initialization. An empty translator means English.
Message_translator& installed_translator()
{
    static Message_translator current;
    return current;
}

} // namespace

Message_translator set_message_translator(Message_translator translator)
{
    // The previous translator is moved out before the new one is assigned, so the caller can later
    // reinstall it.
    Message_translator previous = std::move(installed_translator());
    installed_translator() = std::move(translator);
    return previous;
}

Message Message::arg(Message argument) const
{
    // The message itself is unchanged: each call returns a copy with one more argument, so chained
    // calls fill %1, %2, ... in turn.
    Message filled = *this;
    filled.arguments.push_back(std::move(argument));
    return filled;
}

Message operator+(Message first, Message second)
{
    // "%1%2" has no context, so the joining pattern is never translated.
    return Message("%1%2").arg(std::move(first)).arg(std::move(second));
}

std::string Message::english() const { return text(nullptr); }

std::string Message::shown() const { return text(installed_translator()); }

std::string Message::text(const Message_translator& translator) const
{
    // Without a context, or without a translator (english passes nullptr), the English format is
    // used as it stands.
    const std::string pattern = context && translator ? translator(context, format) : format;
    // Each placeholder is filled once, from the arguments alone: a "%1" in
    // an argument (a file name) stays as it is.
    std::string filled;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // Only %1 to %9 with a matching argument are replaced. "%0", a trailing "%" or "%2" with
        // one argument is copied as it is: "%1 of %2" with only "a" gives "a of %2".
        if (pattern[i] == '%' && next >= '1' && next <= '9' && std::size_t(next - '1') < arguments.size()) {
            // Arguments expand with the same translator, so a translatable argument is shown in
            // the user's language too.
            filled += arguments[std::size_t(next - '1')].text(translator);
            ++i;
        } else {
            filled += pattern[i];
        }
    }
    return filled;
}
