// SPDX-License-Identifier: GPL-3.0-or-later
// Repair of an e-mail's own structure, which joining would run together with
// the paragraphs around it: the attribution line before a quotation,
// Outlook's block of the quoted message's headers, the sign-off after the
// last paragraph and the signature each stay on lines of their own, set
// apart by blank lines. The prompts of a Python example keep their ">>>"
// when reply marks are removed.
#include "Cleaning_engine.h"

#include "line_ends.h"
#include "text_chars.h"

#include <algorithm>
#include <iterator>

namespace {

std::size_t word_count(std::string_view text)
{
    std::size_t words = 0;
    for (std::size_t at = 0; at < text.size();) {
        at += leading_blanks_tabs_size(text.substr(at));
        if (at < text.size())
            ++words;
        at = find_blank_or_tab(text, at);
    }
    return words;
}

// "On Tue, 3 Oct 2023, Sam Porter wrote:"
bool is_attribution(std::string_view text) { return text.ends_with("wrote:"); }

// "-----Original Message-----" (or "----- Original Message -----"), as
// Outlook sets it over the message it quotes, with the header lines of that
// message under it.
bool is_original_message(std::string_view text)
{
    const std::size_t first = text.find_first_not_of("- ");
    return text.starts_with("----") && first != std::string_view::npos &&
           text.substr(first).starts_with("Original Message");
}

// "From: Sam Porter <sam@example.org>", "Sent: Tuesday, ...": a header's
// name, a word or two (letters and "-"), and a colon.
bool is_header_line(std::string_view text)
{
    const std::size_t colon = text.find(':');
    if (colon == 0 || colon == std::string_view::npos || colon > 16)
        return false;
    return std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(colon),
                       [](char c) { return is_letter(c) || c == '-' || c == ' '; });
}

// ">>> 0.1": the prompt of Python's interpreter, which an example in a
// message shows; a quotation three deep looks alike.
bool is_prompt(std::string_view line)
{
    const std::string_view text = trim_left(line);
    return text.starts_with(">>>") && (text.size() == 3 || text[3] == ' ');
}

// "-- ", the line that opens a signature.
bool is_signature_separator(std::string_view text) { return text == "--"; }

// The most lines of a signature after its "-- ": custom asks for four, and a
// few signatures run to six (a name, a title, an address of two lines, a
// telephone number, a web address); a line farther on without a blank line
// before it is taken for text. The repair looks ahead that far.
constexpr std::size_t signature_lines = 6;
static_assert(signature_lines <= near_reach.ahead);
// The most lines after a sign-off that go with it: a name, and a title or
// a company's name.
constexpr std::size_t sign_off_lines = 2;

// The most words of a sign-off ("With best regards,"): a line of text that
// ends with a comma has more.
constexpr std::size_t sign_off_words = 3;
// The most words and characters of a name or title under a sign-off ("Dr.
// Anna Maria Lopez", "Head of Quality Assurance").
constexpr std::size_t sign_off_name_words = 4;
constexpr std::size_t sign_off_name_chars = 40;

// "Cheers,", "Best regards,": a few words and a comma.
bool is_sign_off(std::string_view text) { return text.ends_with(',') && word_count(text) <= sign_off_words; }

// A name or a short line that goes with a sign-off.
bool is_sign_off_name(std::string_view text)
{
    return !text.empty() && !is_signature_separator(text) && word_count(text) <= sign_off_name_words &&
           !has_more_chars_than(text, sign_off_name_chars);
}

// A form feed before a reply mark (the page break of a printed mail) hides
// the mark from the reply-mark pass, which looks past blanks and tabs only,
// while a later pass drops the form feed: a second cleaning would remove the
// mark. The form feeds go here instead.
void drop_form_feeds_before_mark(std::string& line)
{
    const std::size_t lead = line.find_first_not_of(" \t\f");
    if (lead == std::string::npos || line[lead] != '>' || line.find('\f') > lead)
        return;
    const auto lead_end = line.begin() + static_cast<std::ptrdiff_t>(lead);
    line.erase(std::remove(line.begin(), lead_end, '\f'), lead_end);
}

} // namespace

std::size_t Cleaning_engine::keep_email_structure(Line_list& lines, Repair_span span) const
{
    // The lines go over to out as they are decided, with the blank lines
    // that set them apart, so that no line is inserted into or erased from
    // the middle of the piece.
    Line_list& out = *span.spare;
    out.reserve(lines.size() + lines.size() / 8);
    out.insert(out.end(), std::make_move_iterator(lines.begin()),
               std::make_move_iterator(lines.begin() + static_cast<std::ptrdiff_t>(span.from)));
    std::size_t in = span.from; // the next line to decide
    auto text = [&](std::size_t i) { return mail_text(lines[i]); };
    auto take = [&] { out.push_back(std::move(lines[in++])); };
    auto set_apart = [&] { out.emplace_back(); };
    // The sign-off stands after a paragraph or at the start of the text.
    auto after_blank = [&] { return out.empty() ? span.from == 0 : mail_text(out.back()).empty(); };
    auto quoted = [](const std::string& line) { return trim_left(line).starts_with('>'); };
    // The lines from in up to end go onto the first, each after a line
    // break of its own (line_break_in_line, as wrapping writes it), so
    // that joining and paragraph spacing take them for one block and keep
    // its lines apart. Reply marks are removed only at the start of a line:
    // quoted lines are set apart by blank lines instead.
    auto keep_lines_apart = [&](std::size_t end) {
        const auto block = lines.begin() + static_cast<std::ptrdiff_t>(in);
        const auto block_end = lines.begin() + static_cast<std::ptrdiff_t>(end);
        if (std::any_of(block, block_end, quoted)) {
            take();
            while (in < end) {
                set_apart();
                take();
            }
            return;
        }
        for (auto next = block + 1; next != block_end; ++next)
            (*block += line_break_in_line) += *next;
        take();
        in = end;
    };

    // The end of the run of prompts at in, which stops where the repair's
    // reach leaves a line after it to see.
    auto prompts_end = [&] {
        std::size_t end = in;
        while (end < lines.size() && end < in + near_reach.ahead && is_prompt(lines[end]))
            ++end;
        return end;
    };
    // Prompts, not a quotation, when neither the line before them nor the
    // line after is quoted, and no attribution stands before them (a blank
    // line between, as this repair sets it apart, aside).
    auto prompts_stand_alone = [&] {
        const std::size_t end = prompts_end();
        if (end < lines.size() && quoted(lines[end]))
            return false;
        const auto look_back = out.rbegin() + static_cast<std::ptrdiff_t>(std::min(out.size(), near_reach.back));
        const auto before =
            std::find_if(out.rbegin(), look_back, [](const std::string& l) { return !trim(l).empty(); });
        return before == look_back || (!quoted(*before) && !is_attribution(mail_text(*before)));
    };
    while (span.decides(in, lines)) {
        if (run_settings.remove_reply_marks)
            drop_form_feeds_before_mark(lines[in]);
        const std::string_view line = text(in);
        if (is_attribution(line)) {
            const bool apart = in + 1 < lines.size() && !text(in + 1).empty();
            take();
            if (apart)
                set_apart();
        } else if (is_original_message(line)) {
            // The header lines under it (From, Sent, To, Cc, Subject), and
            // the line after them, all within the repair's reach.
            if (!after_blank())
                set_apart();
            std::size_t end = in + 1;
            while (end < lines.size() && end < in + signature_lines && is_header_line(text(end)))
                ++end;
            keep_lines_apart(end);
            if (end < lines.size() && !text(end).empty())
                set_apart();
        } else if (run_settings.remove_reply_marks && is_prompt(lines[in]) && prompts_stand_alone()) {
            // Lines of a Python example keep their ">>>" through the removal
            // of reply marks.
            for (const std::size_t end = prompts_end(); in < end;) {
                lines[in].insert(0, 1, kept_reply_marks);
                take();
            }
        } else if (is_signature_separator(line)) {
            // The signature's lines, up to a blank line.
            if (!after_blank())
                set_apart();
            std::size_t end = in + 1;
            while (end < lines.size() && end <= in + signature_lines && !text(end).empty())
                ++end;
            keep_lines_apart(end);
        } else if (!line.empty() && is_sign_off(line) && after_blank()) {
            // One or two short lines after it, then a blank line, a
            // signature or the end of the text.
            std::size_t end = in + 1;
            while (end < lines.size() && end <= in + sign_off_lines && is_sign_off_name(text(end)))
                ++end;
            if (end == in + 1 || (end < lines.size() && !text(end).empty() && !is_signature_separator(text(end))))
                take();
            else
                keep_lines_apart(end);
        } else {
            take();
        }
    }
    return take_rebuilt_lines(lines, out, in);
}
