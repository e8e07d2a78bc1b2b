// SPDX-License-Identifier: GPL-3.0-or-later
// The cleaning engine: turns text into cleaned text under the current cleaning
// settings, working on the text as a list of lines through a fixed sequence of
// passes.
#pragma once

#include "Clean_settings.h"
#include "Misspellings.h"
#include "Word_list.h"
#include "setting_keys.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

class Settings_record;

// The text as lines without their line ends; passes rewrite, remove and insert lines.
using Line_list = std::vector<std::string>;

// Ends a repair that rebuilt lines[0, from) into rebuilt: the lines from
// `from` on follow unchanged, rebuilt becomes lines (and lines the empty spare
// list, keeping its memory). Returns where the undecided lines now begin.
inline std::size_t take_rebuilt_lines(Line_list& lines, Line_list& rebuilt, std::size_t from)
{
    const std::size_t undecided = rebuilt.size();
    rebuilt.insert(rebuilt.end(), std::make_move_iterator(lines.begin() + static_cast<std::ptrdiff_t>(from)),
                   std::make_move_iterator(lines.end()));
    lines.swap(rebuilt);
    rebuilt.clear();
    return undecided;
}

// A word-list file that could not be read, and the errno of the failure.
struct Word_list_failure {
    std::string path;
    int error = 0;
};

// Hash for string-keyed containers that may be searched with a string_view.
struct Text_hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// How many lines a repair looks at after and before the one it mends: most
// look at a few; page furniture is recognised across a page (page_furniture.cpp
// checks that its reach covers every line its tests look at). A repair may
// look farther ahead only by holding the lines back (see Repair_span). The
// pieces test (EachRepairReadsNoFartherThanItsReach) holds each repair to
// its reach: cut into pieces at every line, a text repairs as it does whole.
struct Repair_reach {
    std::size_t ahead;
    std::size_t back;
};
inline constexpr Repair_reach near_reach{6, 2};
// Those that look only ahead keep no line of the last piece to look back at.
inline constexpr Repair_reach ahead_reach{near_reach.ahead, 0};
inline constexpr Repair_reach page_reach{176, 140};
// Those that look at the next line only.
inline constexpr Repair_reach next_line_reach{1, 0};
// A paragraph's last line is measured against the lines around it.
inline constexpr Repair_reach paragraph_end_reach{20, 20};

class Cleaning_engine {
public:
    // Text of a piece, in bytes, unless set otherwise: the pipeline cleans a
    // text a piece at a time.
    static constexpr std::size_t default_piece_bytes = 64 * 1024;

    // settings: the current settings, which each run reads and never changes.
    explicit Cleaning_engine(const Settings_record& settings);

    // Cleans text under the current settings; lines come back joined with CRLF.
    // Empty when memory ran out, which ends this cleaning only.
    std::optional<std::string> clean_text(std::string_view text);
    // The text, a block at a time: each call gives the next bytes, an empty
    // view at its end. A block stays valid until the next call.
    using Text_blocks = std::function<std::string_view()>;
    // The same, reading the text from next_block and handing the cleaned lines
    // to write_lines a piece at a time, each as soon as it is final, so that
    // neither the text nor the result need be held at once; the caller joins
    // the lines with the line ends it wants. Wrapping breaks a line with CR LF.
    // Running out of memory throws std::bad_alloc to the caller.
    void clean_text(const Text_blocks& next_block, const std::function<void(const Line_list&)>& write_lines);
    // The whole pipeline over lines, in place.
    void clean_lines(Line_list& lines);

    // Reads abbr.dat, spelling.dat and words.dat from folder; on failure reports the file
    // and ends the program.
    void load_word_lists(const std::string& folder);
    // The same, returning the file that could not be read instead of ending.
    std::optional<Word_list_failure> read_word_lists(const std::string& folder);

    // Takes the run's settings from the current settings. The first step of every run.
    void read_settings();

    // The size of a piece, at least a byte: a piece holds at least a line, so
    // that tests and the fuzzer, setting 1, cut a short text at every line.
    void set_piece_bytes(std::size_t bytes) { piece_bytes = std::max<std::size_t>(bytes, 1); }

    // Shared tests (under the settings of the last read_settings).
    bool is_abbreviation(std::string_view word) const;
    bool ends_sentence(std::string_view word) const;
    int list_marker_length(std::string_view line) const;
    static int indent_width(std::string_view text, int tab_stops);
    // first < 0: the line keeps its own indentation.
    std::string wrap_line(std::string_view line, int first, int hang, int max) const;
    static std::string lower_ascii(std::string_view text);
    static std::string replace_in_line(std::string_view text, std::string_view find, std::string_view replacement,
                                       bool case_sensitive, bool whole_word, bool keep_capital);
    static void replace_in_lines(Line_list& lines, std::string_view find, std::string_view replacement,
                                 bool case_sensitive, bool whole_word, bool keep_capital);

    // The repairs, which mend text from PDF files, web pages and e-mail
    // before the passes run. A repair changes the lines from span.from on
    // (those before are the end of the text already repaired, for it to look
    // back at) while span.keep lines follow them: it may look that far ahead.
    // What it must remember of the text before, it keeps in remembered. It
    // returns the first line it has not decided yet: the lines from there on
    // wait for the next piece, and no line is decided twice. A repair that
    // builds its lines anew builds them in spare, an empty list whose memory
    // the repairs reuse, swaps it with lines and leaves it empty.
    struct Repair_span {
        std::size_t from = 0;
        std::size_t keep = 0;
        std::vector<std::string>* remembered = nullptr;
        Line_list* spare = nullptr;
        bool decides(std::size_t line, const Line_list& lines) const { return line + keep < lines.size(); }
    };
    std::size_t normalise_spaces(Line_list& lines, Repair_span span) const;
    std::size_t join_lone_list_markers(Line_list& lines, Repair_span span) const;
    std::size_t keep_email_structure(Line_list& lines, Repair_span span) const;
    std::size_t rejoin_hyphenated_words(Line_list& lines, Repair_span span) const;
    std::size_t remove_page_furniture(Line_list& lines, Repair_span span) const;
    std::size_t find_lost_paragraph_ends(Line_list& lines, Repair_span span) const;
    std::size_t keep_headings(Line_list& lines, Repair_span span) const;
    std::size_t keep_unwrapped_lines(Line_list& lines, Repair_span span) const;
    std::size_t keep_log_entries(Line_list& lines, Repair_span span) const;
    // Removes the lines from `from` on that remove_page_furniture marked (it
    // keeps them, marked by a line feed before them, as no line of the text
    // holds one, for the lines after them to see) and the page breaks.
    static void drop_page_furniture(Line_list& lines, std::size_t from);

    // A repair as the pipeline runs it: its name (for messages), the setting
    // that turns it on and the flag of Clean_settings that holds it, the
    // repair, how far it looks around a line, and a step that runs on the
    // lines it gave over, those from the given one on (none for most).
    using Repair = std::size_t (Cleaning_engine::*)(Line_list&, Repair_span) const;
    struct Repair_step {
        std::string_view name;
        Number_key key;
        bool Clean_settings::*on;
        Repair repair;
        Repair_reach reach;
        void (*after)(Line_list&, std::size_t) = nullptr;
    };
    // Every repair, in the order they run (the table in repairs.cpp).
    static std::span<const Repair_step> repair_steps();

    // What the repairs carry from one piece of the text to the next: for each,
    // the last lines it repaired (to look back at), the lines it held back
    // (to repair with the next piece) and what it remembers.
    struct Repair_carry {
        Line_list context;
        Line_list held;
        std::vector<std::string> remembered;
    };
    // One carry for each of repair_steps, in their order, and an empty list
    // whose memory the repairs reuse from piece to piece.
    struct Repair_carries : std::vector<Repair_carry> {
        Repair_carries() : std::vector<Repair_carry>(repair_steps().size()) {}
        Line_list spare;
    };
    // The repairs that are on, in their order, over lines, the next lines of
    // the text; more: the text goes on after lines.
    void repair_lines(Line_list& lines, Repair_carries& carries, bool more) const;

    // The passes, in pipeline order. A line that the e-mail repair found to
    // be no quotation (a Python prompt, ">>> 0.1") begins with
    // kept_reply_marks, as no line of the text does; the reply-mark pass
    // removes that mark and leaves the line's own ">" as they are.
    static constexpr char kept_reply_marks = '\n';
    void remove_reply_marks(Line_list& lines) const;
    void apply_find_replace(Line_list& lines, int run) const;
    void replace_tabs(Line_list& lines) const;
    // The paragraph that joining may still add the next lines to, and the
    // blank lines after it, which a join drops and a new paragraph keeps.
    // Runs of equal blank lines are kept as the line and a count, so that
    // any number of them takes little memory and is never walked again.
    struct Open_paragraph {
        struct Blank_run {
            std::string line;
            std::size_t count = 0;
        };
        bool open = false;
        std::string line;
        bool ends_sentence = false; // line's last word ends a sentence
        std::vector<Blank_run> blanks;
    };
    // Joining over the text a part at a time: lines, the next lines of the
    // text, are joined onto what open carries from the parts before; the
    // lines that are final go to emit in order, in lists of about a piece's
    // size; open keeps the rest. more: the text goes on after lines.
    void join_paragraphs(Line_list& lines, Open_paragraph& open, bool more,
                         const std::function<void(Line_list&)>& emit) const;
    void adjust_para_indent(Line_list& lines) const;
    // after_paragraph: a paragraph stands before these lines (earlier in the
    // text); set once one has been seen.
    void adjust_para_spacing(Line_list& lines, bool& after_paragraph) const;
    // Sentence state that carries from line to line, and over blank lines.
    struct Sentence_state {
        bool capitalise_next = false; // the next word begins a sentence
        bool sentence_seen = false;   // a sentence end was found
    };
    void clean_words(Line_list& lines, Sentence_state& state) const;
    // Capitalises the first letter of the text's first line, as clean_words
    // does once the text holds a sentence end.
    static void capitalise_first_line(std::string& line);
    // Whether capitalise_first_line would change line.
    static bool starts_with_small_letter(std::string_view line);
    void correct_spelling(Line_list& lines) const;
    void space_list_markers(Line_list& lines) const;
    void wrap_lines(Line_list& lines) const;

    const Clean_settings& settings() const { return run_settings; }

    // Abbreviations in lower case with their final "."; a listed word's "."
    // does not end a sentence.
    std::unordered_set<std::string, Text_hash, std::equal_to<>> abbreviations;
    Misspellings misspellings;
    // English words in small letters.
    Word_list words;

private:
    // One repair over lines from start on, with what it carries from the last
    // pieces and the repairs' spare list; returns where the lines it gave over
    // start in lines (the lines before are those it looked back at).
    std::size_t run_repair(const Repair_step& step, Line_list& lines, std::size_t start, Repair_carry& carry,
                           Line_list& spare, bool more) const;
    // wrap_line into out, whose memory is reused from line to line.
    void wrap_into(std::string_view line, int first, int hang, int max, std::string& out) const;
    // The pipeline over the text piece by piece: next_piece replaces the lines
    // of its list, the last piece's cleaned lines, with the next lines of the
    // text and returns false with the last piece; emit receives the cleaned
    // lines in order.
    void run_pipeline(const std::function<bool(Line_list&)>& next_piece, const std::function<void(Line_list&)>& emit);

    const Settings_record& current_settings;
    Clean_settings run_settings;
    std::size_t piece_bytes = default_piece_bytes;
};
