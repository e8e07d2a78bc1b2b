// SPDX-License-Identifier: GPL-3.0-or-later
// The cleaning pipeline: text to lines, the passes in their fixed order, and
// lines back to text.
//
// The text goes through the pipeline a piece of some thousand lines at a
// time, so that each piece stays in the processor's caches, the memory of one
// piece is reused by the next, and a text read from a stream is cleaned and
// written while it arrives. Every pass works line by line in text order, so
// this gives the same result as running each pass over the whole text; what a
// pass carries from one line to the next is carried from piece to piece: the
// paragraph that joining may still add to with the blank lines after it (runs
// of equal ones as counts), whether a paragraph came before (paragraph
// spacing), the sentence state of clean_words, and the first line while it
// waits for the text's first sentence end to know whether it takes a capital.
// Nothing carried is walked again with the next piece, so that a cleaning
// takes time in proportion to the text whatever its shape.
#include "Cleaning_engine.h"

#include "diagnostics.h"
#include "line_ends.h"

#include <iterator>
#include <new>

Cleaning_engine::Cleaning_engine(const Settings_record& settings) : current_settings(settings) {}

void Cleaning_engine::read_settings()
{
    // Only the current settings: the working copy may be in the middle of an
    // edit in the Cleaning Options dialog (the hot key works then).
    run_settings = Clean_settings::read(current_settings);
}

std::optional<std::string> Cleaning_engine::clean_text(std::string_view text)
{
    // Running out of memory, as a find/replace pair that multiplies the text
    // may make it, ends this cleaning and nothing else: its memory is given
    // back as the failure unwinds, and the caller keeps its text.
    try {
        std::string result;
        result.reserve(text.size() + text.size() / 8 + 16);
        bool first = true;
        bool given = false;
        auto whole_text = [&] {
            const bool now = !given;
            given = true;
            return now ? text : std::string_view();
        };
        clean_text(whole_text, [&](const Line_list& lines) {
            for (const std::string& line : lines) {
                if (!first)
                    result += engine_line_end;
                result += line;
                first = false;
            }
        });
        return result;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

void Cleaning_engine::clean_text(const Text_blocks& next_block,
                                 const std::function<void(const Line_list&)>& write_lines)
{
    std::string_view block = next_block();
    bool at_end = block.empty();
    // A line feed ends a line; a carriage return is dropped wherever it stands.
    bool block_has_carriage_returns = block.find('\r') != std::string_view::npos;
    std::string partial; // the start of a line whose end is in a later block
    bool partial_has_carriage_returns = false;
    // The lines are read into the strings of the last piece, whose memory is
    // mostly large enough already.
    auto next_piece = [&](Line_list& lines) {
        std::size_t count = 0;
        bool more = true;
        for (std::size_t taken = 0; taken < piece_bytes;) {
            const std::size_t end = block.find('\n');
            if (end == std::string_view::npos && !at_end) {
                // Lines that have arrived are cleaned before waiting for more.
                if (count > 0)
                    break;
                partial += block;
                partial_has_carriage_returns |= block_has_carriage_returns;
                block = next_block();
                at_end = block.empty();
                block_has_carriage_returns = block.find('\r') != std::string_view::npos;
                continue;
            }
            if (count == lines.size())
                lines.emplace_back();
            std::string& line = lines[count++];
            if (partial.empty()) {
                line.assign(block.substr(0, end));
            } else {
                line.assign(partial);
                line += block.substr(0, end);
                partial.clear();
            }
            if (block_has_carriage_returns || partial_has_carriage_returns)
                std::erase(line, '\r');
            partial_has_carriage_returns = false;
            console_print("Line: '%s'\n", line.c_str());
            if (end == std::string_view::npos) {
                more = false;
                break;
            }
            taken += line.size() + 1;
            block.remove_prefix(end + 1);
        }
        lines.resize(count);
        return more;
    };
    run_pipeline(next_piece, write_lines);
}

void Cleaning_engine::clean_lines(Line_list& lines)
{
    Line_list cleaned;
    cleaned.reserve(lines.size());
    std::size_t next = 0;
    auto next_piece = [&](Line_list& piece) {
        piece.clear();
        for (std::size_t taken = 0; taken < piece_bytes && next < lines.size(); ++next) {
            taken += lines[next].size() + 1;
            piece.push_back(std::move(lines[next]));
        }
        return next < lines.size();
    };
    auto emit = [&](Line_list& piece) {
        cleaned.insert(cleaned.end(), std::make_move_iterator(piece.begin()), std::make_move_iterator(piece.end()));
    };
    run_pipeline(next_piece, emit);
    lines = std::move(cleaned);
}

void Cleaning_engine::run_pipeline(const std::function<bool(Line_list&)>& next_piece,
                                   const std::function<void(Line_list&)>& emit)
{
    trace_location(QM_HERE);
    read_settings();
    const Clean_settings& s = run_settings;
    const bool clean_words_runs =
        s.remove_extra_spaces || s.clean_sentence_spacing || s.cap_first_letter || s.correct_two_initial_caps;

    // Each step traces where it starts and ends, so the log shows how far a run got.
    auto step = [](int line, bool runs, auto&& pass) {
        if (!runs)
            return;
        trace_location(__FILE__, line);
        pass();
        trace_location(__FILE__, line);
    };

    // Steps 8 to 11, over lines that are final up to them.
    auto complete = [&](Line_list& lines) {
        step(__LINE__, true, [&] { apply_find_replace(lines, 2); });
        step(__LINE__, s.correct_spelling, [&] { correct_spelling(lines); });
        step(__LINE__, true, [&] { space_list_markers(lines); });
        step(__LINE__, s.para_max_length != 0 || s.list_format == 1, [&] { wrap_lines(lines); });
        emit(lines);
    };

    bool after_paragraph = false;
    Sentence_state sentences;
    Line_list before_sentence; // the first lines, waiting for the text's first sentence end
    bool first_line_settled = !clean_words_runs || !s.cap_first_letter;
    auto settle_first_line = [&] {
        if (sentences.sentence_seen && !before_sentence.empty())
            capitalise_first_line(before_sentence.front());
        first_line_settled = true;
    };
    // Steps 5 to 11, over lines that joining made final.
    auto finish = [&](Line_list& lines) {
        step(__LINE__, s.adjust_para_indent, [&] { adjust_para_indent(lines); });
        step(__LINE__, s.adjust_para_spacing, [&] { adjust_para_spacing(lines, after_paragraph); });
        step(__LINE__, clean_words_runs, [&] { clean_words(lines, sentences); });

        // Once the text holds a sentence end, its first line starts with a
        // capital; while that may still change it, the first line, and what
        // follows, waits.
        if (!first_line_settled) {
            before_sentence.insert(before_sentence.end(), std::make_move_iterator(lines.begin()),
                                   std::make_move_iterator(lines.end()));
            lines.clear();
            if (!sentences.sentence_seen &&
                (before_sentence.empty() || starts_with_small_letter(before_sentence.front())))
                return;
            settle_first_line();
            lines.swap(before_sentence);
        }
        complete(lines);
    };

    Line_list lines;
    Open_paragraph open_paragraph;
    Repair_carries repairs;
    for (bool more = true; more;) {
        more = next_piece(lines);
        step(__LINE__, s.line_repairs(), [&] { repair_lines(lines, repairs, more); });
        step(__LINE__, s.remove_reply_marks, [&] { remove_reply_marks(lines); });
        step(__LINE__, true, [&] { apply_find_replace(lines, 1); });
        step(__LINE__, s.tab_replace >= 0 && s.tab_replace <= 3, [&] { replace_tabs(lines); });
        if (s.remove_line_breaks)
            step(__LINE__, true, [&] { join_paragraphs(lines, open_paragraph, more, finish); });
        else
            finish(lines);
    }
    if (!first_line_settled) {
        settle_first_line();
        complete(before_sentence);
    }
    trace_location(QM_HERE);
}
