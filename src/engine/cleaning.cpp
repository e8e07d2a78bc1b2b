// The cleaning pipeline: text to lines, the passes in their fixed order, and
// lines back to text.
//
// The text goes through the pipeline a piece of some thousand lines at a
// time, so that each piece stays in the processor's caches and the memory of
// one piece is reused by the next. Every pass works line by line in text
// order, so this gives the same result as running each pass over the whole
// text; what a pass carries from one line to the next is carried from piece to
// piece: the paragraph that joining may still add to, whether a paragraph came
// before (paragraph spacing), the sentence state of clean_words, and the first
// line, which waits for the text's first sentence end.
#include "Cleaning_engine.h"

#include "Cleaning_prefs.h"
#include "diagnostics.h"
#include "text_chars.h"

#include <iterator>

namespace {

// Text of a piece, in bytes: large enough to make the per-piece work
// negligible, small enough to stay in the caches.
constexpr std::size_t piece_bytes = 64 * 1024;

// Moves the lines from the last non-blank one on from lines to open: joining
// may still add the next piece's lines to them.
void keep_open_paragraph(Line_list& lines, Line_list& open)
{
    std::size_t from = lines.size();
    while (from > 0 && trimmed_right_size(lines[from - 1]) == 0)
        --from;
    if (from > 0)
        --from;
    open.assign(std::make_move_iterator(lines.begin() + from), std::make_move_iterator(lines.end()));
    lines.erase(lines.begin() + from, lines.end());
}

} // namespace

Cleaning_engine::Cleaning_engine(Cleaning_prefs& prefs) : prefs(prefs) {}

void Cleaning_engine::read_settings()
{
    // The run reads the current settings through the working copy, which is
    // put back afterwards: a cleaning started while the Cleaning Options
    // dialog edits that copy (the hot key works then) must not undo the edits.
    Settings_record working = prefs.temp_prefs;
    prefs.copy_prefs(prefs.current_prefs, prefs.temp_prefs);
    run_settings = Clean_settings::read(prefs);
    prefs.temp_prefs = std::move(working);
}

std::string Cleaning_engine::clean_text(std::string_view text)
{
    std::string result;
    result.reserve(text.size() + text.size() / 8 + 16);
    bool first = true;
    clean_text(text, [&](const Line_list& lines) {
        for (const std::string& line : lines) {
            if (!first)
                result += "\r\n";
            result += line;
            first = false;
        }
    });
    return result;
}

void Cleaning_engine::clean_text(std::string_view text, const std::function<void(const Line_list&)>& write_lines)
{
    std::size_t start = 0;
    // A line feed ends a line; a carriage return is dropped wherever it stands.
    const bool has_carriage_returns = text.find('\r') != std::string_view::npos;
    // The lines are read into the strings of the last piece, whose memory is
    // mostly large enough already.
    auto next_piece = [&](Line_list& lines) {
        std::size_t count = 0;
        bool more = true;
        for (std::size_t taken = 0; taken < piece_bytes;) {
            const std::size_t end = text.find('\n', start);
            if (count == lines.size())
                lines.emplace_back();
            std::string& line = lines[count++];
            line.assign(text.substr(start, end - start));
            if (has_carriage_returns)
                std::erase(line, '\r');
            console_print("Line: '%s'\n", line.c_str());
            if (end == std::string_view::npos) {
                more = false;
                break;
            }
            taken += end + 1 - start;
            start = end + 1;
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

    Line_list lines;
    Line_list open_paragraph;   // joining may still add the next lines to these
    Line_list before_sentence;  // lines waiting for the text's first sentence end
    bool after_paragraph = false;
    Sentence_state sentences;
    bool first_line_settled = !clean_words_runs || !s.cap_first_letter;
    for (bool more = true; more;) {
        more = next_piece(lines);
        step(__LINE__, s.remove_reply_marks, [&] { remove_reply_marks(lines); });
        step(__LINE__, true, [&] { apply_find_replace(lines, 1); });
        step(__LINE__, s.tab_replace >= 0 && s.tab_replace <= 3, [&] { replace_tabs(lines); });
        if (s.remove_line_breaks) {
            lines.insert(lines.begin(), std::make_move_iterator(open_paragraph.begin()),
                         std::make_move_iterator(open_paragraph.end()));
            open_paragraph.clear();
            step(__LINE__, true, [&] { join_paragraphs(lines); });
            if (more)
                keep_open_paragraph(lines, open_paragraph);
        }
        step(__LINE__, s.adjust_para_indent, [&] { adjust_para_indent(lines); });
        step(__LINE__, s.adjust_para_spacing, [&] { adjust_para_spacing(lines, after_paragraph); });
        step(__LINE__, clean_words_runs, [&] { clean_words(lines, sentences); });

        // Once the text holds a sentence end, its first line starts with a
        // capital; until then the first line, and what follows, waits.
        if (!first_line_settled) {
            before_sentence.insert(before_sentence.end(), std::make_move_iterator(lines.begin()),
                                   std::make_move_iterator(lines.end()));
            lines.clear();
            if (!sentences.sentence_seen && more)
                continue;
            if (sentences.sentence_seen && !before_sentence.empty())
                capitalise_first_line(before_sentence.front());
            lines.swap(before_sentence);
            first_line_settled = true;
        }

        step(__LINE__, true, [&] { apply_find_replace(lines, 2); });
        step(__LINE__, s.correct_spelling, [&] { correct_spelling(lines); });
        step(__LINE__, true, [&] { space_list_markers(lines); });
        step(__LINE__, s.para_max_length != 0 || s.list_format == 1, [&] { wrap_lines(lines); });
        emit(lines);
    }
    trace_location(QM_HERE);
}
