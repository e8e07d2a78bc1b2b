// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target of the cleaning engine: arbitrary text cleaned under arbitrary
// settings, with checks of what every cleaning must give.
//
// Under the built-in preset the first byte picks, unchanged, the text is also
// cleaned for three checks: that no word is lost (the letters and digits of
// the text stay, in order, but those of lines the page-furniture rules
// remove, and those rules name only lines at a page's edge that repeat or
// look like a page number); that the cleaning takes at most five times the
// time per byte (or per line, for short lines) of ordinary text; and, with QUILLMEND_FUZZ_IDEMPOTENCE set,
// that "PDF Text" and "Web Text" leave their own output as it is.
//
// Input: one byte picks the built-in preset the settings start from; then one
// choice for each of the 44 number settings and each of the 11 text settings,
// in canonical order; the rest of the input is the text. A choice of 0 keeps
// the preset's value, so 55 zero bytes followed by a text clean that text
// under "Full Cleaning".

#include "Cleaning_engine.h"
#include "Cleaning_prefs.h"
#include "setting_keys.h"
#include "text_blocks.h"

#include <algorithm>
#include <array>
#include <climits>
#include <ctime>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

constexpr auto& preset_names = builtin_preset_names;

// Values at the edges of what the option pages accept and of a 32-bit number.
constexpr std::array<std::int32_t, 12> boundary_numbers = {-1, 0, 1, 2, 3, 4, 8, 65, 999, 1000, INT_MAX, INT_MIN};

// Pieces that mean something to a pass: word and sentence ends, reply marks,
// list markers (the bullets as Windows-1252 bytes and in UTF-8), line ends.
constexpr std::array<std::string_view, 32> text_pieces = {
    " ",    "\t",           ">",  "> ", ".",    "?",  "!",   ",", ")",  "\"", "'",   "(", "-", "*",  "o ",  "\x95",
    "\xB7", "\xE2\x80\xA2", "\r", "\n", "\r\n", "\f", "-->", "+", "1.", "a)", "iv.", "A", "a", "  ", "teh", "e.g."};

// A few misspellings, none of whose corrections is itself listed, so that
// correcting them one after the other gives the same text in any order.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> small_misspellings = {{{"teh", "the"},
                                                                                              {"tehn", "then"},
                                                                                              {"didnt", "didn't"},
                                                                                              {"recieve", "receive"},
                                                                                              {"u", "you"},
                                                                                              {"im", "I'm"},
                                                                                              {"wont", "won't"}}};
// How many times longer than its misspelling a correction can be, in the
// shipped list (at most 1.7) and in small_misspellings.
constexpr double spelling_growth = 3;

// Settings beyond this many bytes of output are cut back (see limit_output_size);
// a text cleaned twice, in pieces and whole, gets less.
constexpr double output_budget = 256.0 * 1024 * 1024;
constexpr double twice_cleaned_budget = 16.0 * 1024 * 1024;

// The engine cleans a long text in pieces of 64 KB; one input in 32 is
// repeated to this size, so that it spans pieces.
constexpr std::size_t long_text_size = 72 * 1024;

// Reads the input from the front; past its end every byte reads as 0.
class Input_reader {
public:
    Input_reader(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}

    std::uint8_t byte() { return pos < size ? data[pos++] : 0; }

    std::int32_t raw_number()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = value << 8 | byte();
        return static_cast<std::int32_t>(value);
    }

    std::string_view rest() const
    {
        return {reinterpret_cast<const char*>(data) + std::min(pos, size), size - std::min(pos, size)};
    }

private:
    const std::uint8_t* data;
    std::size_t size;
    std::size_t pos = 0;
};

// 0: keep; 1-12: a boundary value; 0xF0 and above: the next four bytes as is;
// anything else: a small number.
std::int32_t read_number(Input_reader& in, std::int32_t kept)
{
    const std::uint8_t choice = in.byte();
    if (choice == 0)
        return kept;
    if (choice <= boundary_numbers.size())
        return boundary_numbers[choice - 1];
    if (choice >= 0xF0)
        return in.raw_number();
    return choice - 13;
}

// A length byte, then the bytes; a byte from 0xE0 up stands for a piece of text_pieces.
std::string read_text(Input_reader& in)
{
    const std::size_t length = in.byte() % 17;
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
        const std::uint8_t b = in.byte();
        if (b >= 0xE0)
            text += text_pieces[(b - 0xE0) % text_pieces.size()];
        else
            text += static_cast<char>(b);
    }
    return text;
}

std::int32_t num(const Settings_record& r, Number_key key) { return *r.find_num(key_text(key)); }
const std::string& text(const Settings_record& r, Text_key key) { return *r.find_text(key_text(key)); }
bool flag(const Settings_record& r, Number_key key) { return num(r, key) != 0; }
// As a cleaning takes it.
int clamped(const Settings_record& r, Number_key key)
{
    return std::clamp<int>(num(r, key), setting_of(key).range.low, setting_of(key).range.high);
}
void set(Settings_record& r, Number_key key, std::int32_t value) { r.set_num(key_text(key), value); }

// How many times longer one run of the five find/replace pairs can make a text.
double replacement_growth(const Settings_record& r)
{
    double growth = 1;
    for (int pair = 0; pair < 5; ++pair) {
        const std::size_t find = text(r, find_keys[pair]).size();
        if (find > 0)
            growth *= std::max<std::size_t>(1, (text(r, replace_keys[pair]).size() + find - 1) / find);
    }
    return growth;
}

// Worst-case bytes a cleaning under r can produce from a text of `size` bytes
// and `lines` lines, counting the line list's own strings too.
double output_size(const Settings_record& r, double size, double lines)
{
    const double tab = clamped(r, Number_key::spac_tab_stops);
    const double replaced = replacement_growth(r);
    const bool tabs_to_blanks = num(r, Number_key::misc_tab_replace) == 0;
    const double indent =
        flag(r, Number_key::spac_adjust_para_indent) ? clamped(r, Number_key::spac_num_spaces_to_indent) : 0;
    const double blank_lines =
        flag(r, Number_key::spac_adjust_para_spacing) ? clamped(r, Number_key::spac_lines_between_paras) : 0;

    // Text after both find/replace runs, tab expansion, indentation, sentence
    // spacing (at most doubles) and spelling.
    const double replaced_text = size * replaced * replaced;
    const double body =
        (size * replaced * (tabs_to_blanks ? tab : 1) + lines * indent) * 2 * replaced * spelling_growth;
    // Wrapping puts "\r\n" and the hanging indent before every word. A list
    // item that keeps its own indentation hangs by its width: w characters of
    // indentation, tabs included, before at most (n - w) / 2 words of a line of n.
    double hang = 0;
    double own_indent_hangs = 0;
    if (num(r, Number_key::list_format) == 1) {
        hang = std::max(clamped(r, Number_key::list_num_indent_spaces), static_cast<int>(indent)) + 16.0 +
               text(r, Text_key::list_id_custom).size();
        if (!flag(r, Number_key::list_adjust_indent))
            own_indent_hangs = replaced_text * replaced_text * tab / 8;
    }
    const double wrapped = body + (body / 2 + 1) * (2 + hang) + own_indent_hangs;
    return wrapped + lines * (1 + blank_lines) * (sizeof(std::string) + 2);
}

// Settings such as 999 blank lines between paragraphs, 999-column tabs or
// replacements longer than their find texts make outputs legitimately huge;
// cuts them back until the worst case fits the memory the fuzzer has.
void limit_output_size(Settings_record& r, std::string_view input, double budget)
{
    const double size = static_cast<double>(input.size());
    const double lines = static_cast<double>(std::count(input.begin(), input.end(), '\n') + 1);
    while (output_size(r, size, lines) > budget) {
        if (replacement_growth(r) > 1) {
            for (int pair = 0; pair < 5; ++pair) {
                const std::string& find = text(r, find_keys[pair]);
                const std::string& replacement = text(r, replace_keys[pair]);
                if (replacement.size() > find.size())
                    r.set_text(key_text(replace_keys[pair]), replacement.substr(0, find.size()));
            }
        } else if (int tab = clamped(r, Number_key::spac_tab_stops); tab > 1) {
            set(r, Number_key::spac_tab_stops, tab / 2);
        } else if (int blank_lines = clamped(r, Number_key::spac_lines_between_paras); blank_lines > 0) {
            set(r, Number_key::spac_lines_between_paras, blank_lines / 2);
        } else if (int indent = clamped(r, Number_key::spac_num_spaces_to_indent); indent > 0) {
            set(r, Number_key::spac_num_spaces_to_indent, indent / 2);
        } else if (int list_indent = clamped(r, Number_key::list_num_indent_spaces); list_indent > 0) {
            set(r, Number_key::list_num_indent_spaces, list_indent / 2);
        } else {
            break;
        }
    }
}

[[noreturn]] void violated(const char* what)
{
    std::fprintf(stderr, "clean_fuzzer: %s\n", what);
    std::abort();
}

// The input with every line feed written as CR LF and every other carriage return dropped.
std::string crlf_lines(std::string_view text)
{
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += "\r\n";
        else if (c != '\r')
            out += c;
    }
    return out;
}

bool has_line_end_char(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// Every carriage return is followed by a line feed and every line feed preceded by one.
bool line_ends_paired(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))
            return false;
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            return false;
    }
    return true;
}

// Width in columns: a tab goes to the next tab stop, a UTF-8 continuation byte counts 0.
std::size_t width(std::string_view line, std::size_t tab)
{
    std::size_t col = 0;
    for (char c : line) {
        if (c == '\t')
            col += tab - col % tab;
        else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++col;
    }
    return col;
}

// Wrapping breaks lines only between words, so a line wider than max holds a
// single word after its indentation. Blanks and tabs at the end of a line are
// not measured: a trailing tab may reach past max.
bool lines_fit(std::string_view text, std::size_t max, std::size_t tab)
{
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find("\r\n", start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
        line = line.substr(0, line.find_last_not_of(" \t") + 1);
        if (width(line, tab) > max) {
            const std::string_view word = line.substr(std::min(line.find_first_not_of(" \t"), line.size()));
            if (word.find_first_of(" \t") != std::string_view::npos)
                return false;
        }
        if (end == std::string_view::npos)
            return true;
        start = end + 2;
    }
}

void add_small_word_lists(Cleaning_engine& engine)
{
    engine.abbreviations = {"mr.", "dr.", "etc.", "vs."};
    for (const auto& [word, correction] : small_misspellings)
        engine.misspellings.add(word, correction);
}

// A carriage return inside a line of a word list would reach the output.
bool has_stray_carriage_return(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    bool stray = false;
    for (int c = std::fgetc(file), next; c != EOF && !stray; c = next) {
        next = std::fgetc(file);
        stray = c == '\r' && next != '\n';
    }
    std::fclose(file);
    return stray;
}

// The text cleaned in pieces of the given bytes (at least a line each), or
// in one piece: a text must clean alike whatever its pieces.
std::string clean_in_pieces(Cleaning_engine& engine, std::string_view text, std::size_t piece_bytes)
{
    engine.set_piece_bytes(piece_bytes);
    const std::optional<std::string> cleaned = engine.clean_text(text);
    engine.set_piece_bytes(Cleaning_engine::default_piece_bytes);
    if (!cleaned)
        violated("a cleaning in pieces ran out of memory");
    return *cleaned;
}

// The text cleaned as a stream that arrives block bytes at a time.
std::string clean_in_blocks(Cleaning_engine& engine, std::string_view text, std::size_t block)
{
    std::string out;
    bool first = true;
    engine.clean_text(text_in_blocks(text, block), [&](const Line_list& lines) {
        for (const std::string& line : lines) {
            out += (first ? "" : "\r\n") + line;
            first = false;
        }
    });
    return out;
}

// The ASCII letters and digits of text, in small letters and in order: what
// of a text's words every cleaning keeps, whatever it does to the blanks,
// line ends, marks and capitals between and around them, and whichever
// hyphenated words it joins.
void append_word_chars(std::string& out, std::string_view text)
{
    for (char c : text)
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            out += c;
        else if (c >= 'A' && c <= 'Z')
            out += static_cast<char>(c - 'A' + 'a');
}

bool is_subsequence(std::string_view part, std::string_view whole)
{
    std::size_t at = 0;
    for (char c : whole)
        if (at < part.size() && part[at] == c)
            ++at;
    return at == part.size();
}

std::string_view trimmed(std::string_view line)
{
    const std::size_t start = line.find_first_not_of(" \t\r\n\f\v");
    if (start == std::string_view::npos)
        return {};
    return line.substr(start, line.find_last_not_of(" \t\r\n\f\v") + 1 - start);
}

bool is_break(std::string_view line)
{
    const std::size_t start = line.find_first_not_of(" \t");
    return start != std::string_view::npos && line[start] == '\f';
}

// A line's text without digits and white space: running headers and footers
// repeat it on every page.
std::string digit_free(std::string_view line)
{
    std::string sig;
    for (char c : trimmed(line))
        if (!(c >= '0' && c <= '9') && c != ' ' && c != '\t' && c != '\f' && c != '\v')
            sig += c;
    return sig;
}

// Which lines of text the page-furniture repair removes, run over the whole
// text after the repairs that come before it in the table of repairs; a rule
// of the repair broken by one of them is a finding.
std::vector<bool> furniture_lines(const Cleaning_engine& engine, const Line_list& input)
{
    Line_list lines = input;
    std::vector<std::string> remembered;
    Line_list spare;
    for (const Cleaning_engine::Repair_step& step : Cleaning_engine::repair_steps()) {
        if (step.key == Number_key::rep_remove_page_furniture)
            break;
        if (!(engine.settings().*step.on))
            continue;
        remembered.clear();
        (engine.*step.repair)(lines, {0, 0, &remembered, &spare});
        if (step.after)
            step.after(lines, 0);
    }
    const Line_list before = lines;
    std::vector<bool> removed(lines.size());
    if (!engine.settings().remove_page_furniture)
        return removed;
    remembered.clear();
    engine.remove_page_furniture(lines, {0, 0, &remembered, &spare});
    if (lines.size() != before.size())
        violated("page furniture changed the number of lines before they were dropped");
    std::unordered_map<std::string, std::size_t> signatures;
    for (const std::string& line : before)
        ++signatures[digit_free(line)];
    constexpr std::size_t edge_lines = 3;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        removed[k] = lines[k] != before[k] && !trimmed(before[k]).empty();
        if (!removed[k])
            continue;
        // Lines of text between it and the page break before it (or the
        // text's start) or the one after it.
        std::size_t texts_before = 0;
        std::size_t j = k;
        // (The line that opens with the break, where a page number
        // stands, is not among them.)
        for (; j > 0 && !is_break(before[j]) && texts_before < edge_lines; --j)
            texts_before += trimmed(before[j - 1]).empty() || is_break(before[j - 1]) ? 0 : 1;
        std::size_t texts_after = 0;
        std::size_t m = k + 1;
        for (; m < before.size() && !is_break(before[m]) && texts_after < edge_lines; ++m)
            texts_after += trimmed(before[m]).empty() ? 0 : 1;
        const bool at_edge = texts_before < edge_lines || (m < before.size() && is_break(before[m]));
        if (!at_edge && !is_break(before[k]))
            violated("page furniture removed a line away from a page's edge");
        const std::string sig = digit_free(before[k]);
        std::string lower;
        for (char c : sig)
            if (c != '-')
                lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        const bool page_number = lower.empty() || lower == "page" || lower == "pageof" || lower == "of";
        if (!page_number && signatures[sig] < 2)
            violated("page furniture removed a line whose text appears once and is no page number");
    }
    return removed;
}

// Some kilobytes of ordinary text: sentences hard-wrapped in paragraphs, or
// with short_lines paragraphs of one sentence of two words.
std::string ordinary_text(bool short_lines)
{
    static constexpr std::array<std::string_view, 12> words = {"the", "meeting", "report", "was",  "sent", "to",
                                                               "all", "members", "before", "noon", "and",  "reviewed"};
    std::string text;
    for (std::size_t n = 0; text.size() < 256 * 1024; ++n) {
        text += words[n * 7 % words.size()];
        if (short_lines)
            text += n % 2 == 1 ? ".\n\n" : " ";
        else
            text += n % 11 == 10 ? ".\n" : n % 67 == 66 ? "\n\n" : " ";
    }
    return text;
}

double cpu_seconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

struct Fuzz_state {
    Cleaning_prefs prefs;
    Cleaning_engine engine{prefs.current_prefs};
    Cleaning_prefs plain_prefs; // every pass off
    Cleaning_engine plain_engine{plain_prefs.current_prefs};
    Cleaning_engine small_lists_engine{plain_prefs.current_prefs};
    // The built-in presets unchanged, and with spelling correction off for
    // the word check (what the spelling list changes is allowed to change).
    Cleaning_prefs preset_prefs;
    Cleaning_engine preset_engine{preset_prefs.current_prefs};
    Cleaning_prefs word_prefs;
    Cleaning_engine word_engine{word_prefs.current_prefs};
    // CPU seconds per byte of ordinary text under each preset, and per line
    // of ordinary text in short lines: a text of short lines takes the time
    // of its lines.
    std::array<double, preset_names.size()> ordinary_time{};
    std::array<double, preset_names.size()> ordinary_line_time{};
    bool idempotence = std::getenv("QUILLMEND_FUZZ_IDEMPOTENCE") != nullptr;
    bool word_lists_have_line_ends = false;

    Fuzz_state()
    {
        const std::string folder = QUILLMEND_DATA_DIR;
        if (engine.read_word_lists(folder)) {
            std::fprintf(stderr, "clean_fuzzer: no word lists in %s, using a few built-in entries\n", folder.c_str());
            add_small_word_lists(engine);
        }
        word_lists_have_line_ends =
            has_stray_carriage_return(folder + "/abbr.dat") || has_stray_carriage_return(folder + "/spelling.dat");
        add_small_word_lists(small_lists_engine);
        for (Cleaning_engine* preset : {&preset_engine, &word_engine})
            if (preset->read_word_lists(folder))
                add_small_word_lists(*preset);
        for (std::size_t p = 0; p < preset_names.size(); ++p) {
            use_preset(p);
            ordinary_time[p] = time_of(ordinary_text(false)) / static_cast<double>(ordinary_text(false).size());
            const std::string short_lines = ordinary_text(true);
            ordinary_line_time[p] =
                time_of(short_lines) / static_cast<double>(std::count(short_lines.begin(), short_lines.end(), '\n'));
        }

        Settings_record& plain = plain_prefs.current_prefs;
        plain_prefs.copy_prefs(plain_prefs.get_preset(preset_names[0]), plain);
        for (const Number_setting& setting : number_settings)
            plain.set_num(setting.key, 0);
        set(plain, Number_key::misc_tab_replace, 4);
    }

    // CPU seconds of cleaning text under word_engine, the least of three runs.
    double time_of(const std::string& text)
    {
        double least = 1e9;
        for (int run = 0; run < 3; ++run) {
            const double start = cpu_seconds();
            (void)word_engine.clean_text(text);
            least = std::min(least, cpu_seconds() - start);
        }
        return least;
    }

    void use_preset(std::size_t p)
    {
        preset_prefs.copy_prefs(preset_prefs.get_preset(preset_names[p]), preset_prefs.current_prefs);
        word_prefs.copy_prefs(word_prefs.get_preset(preset_names[p]), word_prefs.current_prefs);
        set(word_prefs.current_prefs, Number_key::corr_correct_spelling, 0);
        word_engine.read_settings();
    }
};

// The checks under a built-in preset unchanged (see the top of this file).
void check_preset(Fuzz_state& state, std::size_t p, std::string_view input)
{
    state.use_preset(p);
    const double start = cpu_seconds();
    const std::optional<std::string> cleaned = state.word_engine.clean_text(input);
    double seconds = cpu_seconds() - start;
    if (!cleaned)
        violated("a cleaning under a built-in preset ran out of memory");
    // A fixed allowance covers the work of any cleaning, however short its text.
    const auto line_count = static_cast<double>(std::count(input.begin(), input.end(), '\n') + 1);
    const double ordinary =
        std::max(state.ordinary_time[p] * static_cast<double>(input.size()), state.ordinary_line_time[p] * line_count);
    // A busy machine may stall one run: a slow one is timed again.
    if (seconds > 5 * ordinary + 0.05)
        seconds = std::min(seconds, state.time_of(std::string(input)));
    if (seconds > 5 * ordinary + 0.05) {
        std::fprintf(stderr, "clean_fuzzer: %.3f s for %zu bytes under \"%s\", %.3f s for ordinary text\n", seconds,
                     input.size(), std::string(preset_names[p]).c_str(), ordinary);
        violated("a cleaning took over 5 times the time per byte of ordinary text");
    }

    const Line_list lines = split_lines(input);
    const std::vector<bool> removed = furniture_lines(state.word_engine, lines);
    std::string kept_chars;
    for (std::size_t k = 0; k < lines.size(); ++k)
        if (!removed[k])
            append_word_chars(kept_chars, lines[k]);
    std::string output_chars;
    append_word_chars(output_chars, *cleaned);
    if (!is_subsequence(kept_chars, output_chars))
        violated("a cleaning under a built-in preset lost words");

    const std::string_view name = preset_names[p];
    if (state.idempotence && (name == "PDF Text" || name == "Web Text")) {
        state.preset_engine.read_settings();
        const std::optional<std::string> once = state.preset_engine.clean_text(input);
        if (once && state.preset_engine.clean_text(*once) != once)
            violated("a second cleaning under \"PDF Text\" or \"Web Text\" changed the text");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Fuzz_state state;
    Input_reader in(data, size);

    Settings_record& settings = state.prefs.current_prefs;
    const std::size_t preset = in.byte() % preset_names.size();
    state.prefs.copy_prefs(state.prefs.get_preset(preset_names[preset]), settings);
    for (const Number_setting& setting : number_settings)
        set(settings, setting.id, read_number(in, num(settings, setting.id)));
    bool texts_have_line_ends = false;
    for (const Text_setting& setting : text_settings) {
        settings.set_text(setting.key, read_text(in));
        texts_have_line_ends |= has_line_end_char(text(settings, setting.id));
    }
    std::string_view input = in.rest();
    std::string long_text;
    const bool spans_pieces = !input.empty() && input.size() % 32 == 0;
    if (spans_pieces) {
        while (long_text.size() < long_text_size)
            long_text += input;
        input = long_text;
    }
    limit_output_size(settings, input, spans_pieces ? twice_cleaned_budget : output_budget);

    const std::optional<std::string> cleaned = state.engine.clean_text(input);
    if (!cleaned)
        violated("a cleaning ran out of memory");
    const std::string& output = *cleaned;
    // A long text crosses piece ends of the usual size; a short one is cut at every line.
    if (spans_pieces ? clean_in_pieces(state.engine, input, SIZE_MAX) != output
                     : clean_in_pieces(state.engine, input, 1) != output)
        violated("a text cleaned piece by piece differs from the text cleaned in one piece");
    if (clean_in_blocks(state.engine, input, 1 + input.size() % 13) != output)
        violated("a text that arrives a few bytes at a time is cleaned differently");
    if (!texts_have_line_ends && !state.word_lists_have_line_ends) {
        if (!line_ends_paired(output))
            violated("a carriage return or line feed without its partner in the output");
        const std::size_t para_max = clamped(settings, Number_key::para_max_chars_on_para_line);
        const std::size_t list_max = clamped(settings, Number_key::list_max_line_length);
        const std::size_t max = num(settings, Number_key::list_format) == 1 ? std::max(para_max, list_max) : para_max;
        if (para_max > 0 && !lines_fit(output, max, clamped(settings, Number_key::spac_tab_stops)))
            violated("a wrapped line holds several words beyond the maximum length");
    }
    if (state.engine.clean_text("") != "")
        violated("an empty text did not come back empty");

    set(state.plain_prefs.current_prefs, Number_key::spac_tab_stops, num(settings, Number_key::spac_tab_stops));
    if (state.plain_engine.clean_text(input) != crlf_lines(input))
        violated("with every pass off the text changed beyond its line ends");

    // Spelling correction in one walk over the text gives what correcting each
    // listed misspelling in turn, as a whole word and ignoring case, gives.
    Line_list corrected = split_lines(input);
    Line_list expected = corrected;
    state.small_lists_engine.correct_spelling(corrected);
    for (const auto& [word, correction] : small_misspellings)
        Cleaning_engine::replace_in_lines(expected, word, correction, false, true, true);
    if (corrected != expected)
        violated("spelling correction differs from correcting each misspelling in turn");

    check_preset(state, preset, input);
    return 0;
}
