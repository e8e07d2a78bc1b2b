// The cleaning pipeline: text to lines, the passes in their fixed order, and
// lines back to text.
#include "Cleaning_engine.h"

#include "Cleaning_prefs.h"
#include "diagnostics.h"

#include <algorithm>

Cleaning_engine::Cleaning_engine(Cleaning_prefs& prefs) : prefs(prefs) {}

void Cleaning_engine::read_settings()
{
    prefs.copy_prefs(prefs.current_prefs, prefs.temp_prefs);
    run_settings = Clean_settings::read(prefs);
}

std::string Cleaning_engine::clean_text(std::string_view text)
{
    // A line feed ends a line; a carriage return is dropped wherever it stands.
    Line_list lines;
    lines.reserve(std::count(text.begin(), text.end(), '\n') + 1);
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        std::string& line = lines.emplace_back(text.substr(start, end - start));
        if (line.find('\r') != std::string::npos)
            std::erase(line, '\r');
        console_print("Line: '%s'\n", line.c_str());
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }

    clean_lines(lines);

    std::size_t size = 0;
    for (const std::string& l : lines)
        size += l.size() + 2;
    std::string result;
    result.reserve(size);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            result += "\r\n";
        result += lines[i];
    }
    return result;
}

void Cleaning_engine::clean_lines(Line_list& lines)
{
    trace_location(QM_HERE);
    read_settings();
    const Clean_settings& s = run_settings;

    // Each step traces where it starts and ends, so the log shows how far a run got.
    auto step = [](int line, bool runs, auto&& pass) {
        if (!runs)
            return;
        trace_location(__FILE__, line);
        pass();
        trace_location(__FILE__, line);
    };
    step(__LINE__, s.remove_reply_marks, [&] { remove_reply_marks(lines); });
    step(__LINE__, true, [&] { apply_find_replace(lines, 1); });
    step(__LINE__, s.tab_replace >= 0 && s.tab_replace <= 3, [&] { replace_tabs(lines); });
    step(__LINE__, s.remove_line_breaks, [&] { join_paragraphs(lines); });
    step(__LINE__, s.adjust_para_indent, [&] { adjust_para_indent(lines); });
    step(__LINE__, s.adjust_para_spacing, [&] { adjust_para_spacing(lines); });
    step(__LINE__, s.remove_extra_spaces || s.clean_sentence_spacing || s.cap_first_letter || s.correct_two_initial_caps,
         [&] { clean_words(lines); });
    step(__LINE__, true, [&] { apply_find_replace(lines, 2); });
    step(__LINE__, s.correct_spelling, [&] { correct_spelling(lines); });
    step(__LINE__, true, [&] { space_list_markers(lines); });
    step(__LINE__, s.para_max_length != 0 || s.list_format == 1, [&] { wrap_lines(lines); });
    trace_location(QM_HERE);
}
