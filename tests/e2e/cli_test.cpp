// SPDX-License-Identifier: GPL-3.0-or-later
// End-to-end tests of the quillmend-clean filter: the built program is run
// with arguments, standard input and files, and its standard output, standard
// error and exit status are checked.
#include "Cleaning_prefs.h"
#include "Sqlite_registry.h"
#include "private_mounts.h"
#include "setting_keys.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The test's own environment, copied by child_environment into each child apart from the variables
// it replaces.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// status is the exit code, or 128 plus the signal number for a killed child, and stays -1 when the
// child never started. out and err hold its standard output and standard error.
struct Run_result {
    int status = -1;
    std::string out;
    std::string err;
};

std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty string, because the iterators of a failed stream
    // meet at once.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const fs::path& path, std::string_view text)
{
    std::ofstream out(path, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

std::vector<std::string> split_lines(std::string_view text)
{
    std::vector<std::string> lines;
    // Each LF ends a line and is dropped. A final LF adds no empty last line, so "a\n\nb\n" gives
    // "a", "" and "b", and "" gives no lines. A CR stays part of its line.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

// Reads fd up to its end.
std::string read_all(int fd)
{
    std::string text;
    char block[1 << 16];
    // A count of 0 is end of file. EINTR is retried, and any other read error stops with what was
    // read so far.
    for (ssize_t count; (count = read(fd, block, sizeof block)) != 0;) {
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            break;
        text.append(block, static_cast<std::size_t>(count));
    }
    return text;
}

// Reads from fd until what was read holds expected, or nothing came for
// patience_ms; returns what was read.
std::string read_until(int fd, std::string_view expected, int patience_ms = 30000)
{
    std::string text;
    char block[4096];
    // The whole accumulated text is searched on every round, so expected may span two reads. A
    // poll timeout, or a read of 0 after hang-up, ends the loop early, and the caller compares
    // what came back.
    while (text.find(expected) == std::string::npos) {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, patience_ms) <= 0)
            break;
        const ssize_t count = read(fd, block, sizeof block);
        if (count <= 0)
            break;
        text.append(block, static_cast<std::size_t>(count));
    }
    return text;
}

// The variables that would let the program reach the user's own folders or
// print developer commentary are replaced; the messages are in English.
std::vector<std::string> child_environment(const fs::path& dir)
{
    std::vector<std::string> env;
    // Every other variable is kept as it is. HOME and the two XDG folders are pointed into dir,
    // and LC_ALL becomes C, while QUILLMEND_CONSOLE and LANGUAGE are only dropped. The three
    // folders are not created here, so a test can check that the program never makes them.
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view variable = *entry;
        const std::string_view name = variable.substr(0, variable.find('='));
        if (name != "HOME" && name != "XDG_CONFIG_HOME" && name != "XDG_STATE_HOME" && name != "QUILLMEND_CONSOLE" &&
            name != "LC_ALL" && name != "LANGUAGE")
            env.emplace_back(variable);
    }
    env.push_back("HOME=" + (dir / "home").string());
    env.push_back("XDG_CONFIG_HOME=" + (dir / "config").string());
    env.push_back("XDG_STATE_HOME=" + (dir / "state").string());
    env.push_back("LC_ALL=C");
    return env;
}

class Clean_filter : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "quillmend-cli-XXXXXX").string();
        // mkdtemp rewrites the XXXXXX in place, so pattern then names the new folder. Each test
        // gets its own folder, and TearDown removes it whole.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        words = dir / "words";
        fs::create_directory(words);
        // These are the lists the program reads from the -d folder. spelling.dat pairs a wrong
        // word with its correction, which is what later tests expect ("teh end" becomes "the
        // end"), and "mr." in abbr.dat keeps "Mr. smith" from ending a sentence.
        write_file(words / "abbr.dat", "# abbreviations of the tests\nmr.\n");
        write_file(words / "spelling.dat", "teh the\nrecieve receive\ndidnt didn't\n");
        write_file(words / "words.dat", "defined\nwell\nknown\n");
    }

    void TearDown() override { fs::remove_all(dir); }

    fs::path make_file(const std::string& name, std::string_view text)
    {
        write_file(dir / name, text);
        return dir / name;
    }

    // A running program; input and output are the test's ends of pipes to
    // its standard input and from its standard output, where it has them.
    struct Child {
        // A pid of -1 marks a failed start, which wait_for returns at once. input and output stay
        // -1 when files were used instead of pipes.
        pid_t pid = -1;
        int input = -1;
        int output = -1;
    };

    // Starts the program with args. Standard input comes from stdin_path, or
    // from a pipe when that is empty; standard output goes to stdout_path, or
    // into a pipe when that is empty; standard error goes to stderr.txt. With
    // memory_limit_kib, the program's address space is limited to so many KiB.
    Child start(const std::vector<std::string>& args, const fs::path& stdin_path, const fs::path& stdout_path,
                long memory_limit_kib = 0)
    {
        Child child;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // pipes[0] feeds standard input and pipes[1] carries standard output, and -1 marks a pipe
        // that is not made. O_CLOEXEC keeps the test's ends out of the child; the dup2 copy onto
        // fd 0 or 1 does not carry the flag, so the child keeps its own end.
        int pipes[2][2] = {{-1, -1}, {-1, -1}};
        if (stdin_path.empty()) {
            EXPECT_EQ(pipe2(pipes[0], O_CLOEXEC), 0);
            posix_spawn_file_actions_adddup2(&actions, pipes[0][0], STDIN_FILENO);
            child.input = pipes[0][1];
        } else {
            posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, stdin_path.c_str(), O_RDONLY, 0);
        }
        if (stdout_path.empty()) {
            EXPECT_EQ(pipe2(pipes[1], O_CLOEXEC), 0);
            posix_spawn_file_actions_adddup2(&actions, pipes[1][1], STDOUT_FILENO);
            child.output = pipes[1][0];
        } else {
            posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stdout_path.c_str(),
                                             O_WRONLY | O_CREAT | O_TRUNC, 0600);
        }
        // Standard error always goes to dir/stderr.txt, emptied at each start, and wait_for reads
        // it after the child ends.
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (dir / "stderr.txt").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);

        std::vector<std::string> command;
        // With a limit, /bin/sh runs "ulimit -v N" and then execs the program. Here $0 is
        // QUILLMEND_CLEAN_PATH and "$@" the args pushed after it; for example 72 * 1024 gives
        // "ulimit -v 73728".
        if (memory_limit_kib > 0)
            command = {"/bin/sh", "-c", "ulimit -v " + std::to_string(memory_limit_kib) + " && exec \"$0\" \"$@\""};
        command.push_back(QUILLMEND_CLEAN_PATH);
        command.insert(command.end(), args.begin(), args.end());
        // argv and envp point into command and env, which must stay alive and unchanged until
        // posix_spawn returns.
        std::vector<char*> argv;
        for (std::string& arg : command)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        std::vector<std::string> env = child_environment(dir);
        std::vector<char*> envp;
        for (std::string& variable : env)
            envp.push_back(variable.data());
        envp.push_back(nullptr);

        // posix_spawn does not search PATH, so argv[0] must be a full path. It returns the error
        // number rather than setting errno, hence strerror(spawned).
        const int spawned = posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        // The child's ends are closed in the test whether or not the spawn worked. The output pipe
        // then reaches end of file once the child exits, and the child sees end of input when
        // child.input is closed.
        for (int end : {pipes[0][0], pipes[1][1]})
            if (end >= 0)
                close(end);
        if (spawned != 0) {
            ADD_FAILURE() << "cannot start " << argv[0] << ": " << std::strerror(spawned);
            child.pid = -1;
        }
        return child;
    }

    // Waits for child to end; its standard output is read from its pipe, or
    // from stdout_path when one is given.
    Run_result wait_for(Child& child, const fs::path& stdout_path = {})
    {
        Run_result result;
        // Closing input first gives the child end of input. Output is read to its end before
        // waitpid, so a child blocked on a full pipe can still finish.
        if (child.input >= 0)
            close(child.input);
        if (child.output >= 0) {
            result.out = read_all(child.output);
            close(child.output);
        }
        if (child.pid < 0)
            return result;
        int wait_status = 0;
        waitpid(child.pid, &wait_status, 0);
        // 128 plus the signal number is the form the comments below quote for killed runs (exit
        // 134, exit 135).
        result.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
        if (!stdout_path.empty())
            result.out = read_file(stdout_path);
        result.err = read_file(dir / "stderr.txt");
        return result;
    }

    // Runs the program with args and input as standard input. Standard output
    // goes to stdout_path when one is given (and is then not read back).
    Run_result run(const std::vector<std::string>& args, std::string_view input = {},
                   const std::string& stdout_path = {}, long memory_limit_kib = 0)
    {
        // Input always goes through stdin.txt as a file, never a pipe, so run cannot block while
        // writing it. Output goes to stdout.txt unless stdout_path is given, as with /dev/full,
        // which is not read back.
        const fs::path in = make_file("stdin.txt", input);
        const fs::path out = stdout_path.empty() ? dir / "stdout.txt" : fs::path(stdout_path);
        Child child = start(args, in, out, memory_limit_kib);
        return wait_for(child, stdout_path.empty() ? out : fs::path());
    }

    // Runs the program with the word lists of the test.
    Run_result clean(std::vector<std::string> args, std::string_view input = {})
    {
        // "-d words" is put before the test's own args, so a later option can still follow or
        // override it.
        args.insert(args.begin(), {"-d", words.string()});
        return run(args, input);
    }

    // Where the program looks for the desktop program's settings.
    fs::path store_path() const { return dir / "config" / "quillmend" / "registry.db"; }

    // Runs edit on the settings store the program will read, loaded by the
    // desktop program's own store code, and closes the store again.
    template <typename Edit>
    void edit_store(Edit edit)
    {
        std::unique_ptr<Sqlite_registry> registry;
        // Opening must give 0. edit receives both the prefs and the raw registry, so a case can
        // use the desktop program's API or write keys directly.
        ASSERT_EQ(Sqlite_registry::open(store_path().string(), registry), 0);
        Cleaning_prefs prefs(*registry, "Corvanta");
        edit(prefs, *registry);
    }

    fs::path dir;
    fs::path words;
};

// Key paths where the desktop program keeps its presets and current settings. builtin_presets is
// the fixed order in which --list-presets prints the built-in presets, before any of the user's.
const std::string presets_path = "Software\\Corvanta\\Quillmender\\Presets";
const std::string current_path = "Software\\Corvanta\\Quillmender\\Current Cleaning Settings";
const std::vector<std::string> builtin_presets = {"Full Cleaning", "Light Cleaning", "Remove Formatting Only",
                                                  "Acrobat PDF", "PDF Text", "Web Text"};

std::string joined_lines(const std::vector<std::string>& lines)
{
    std::string text;
    // Each line is followed by an LF, the form of --list-presets. An empty list gives "".
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// Makes the desktop program's working copy the settings of preset.
void start_from(Cleaning_prefs& prefs, std::string_view preset)
{
    // Only temp_prefs changes; nothing is stored until make_current or copy_temp_to_preset.
    prefs.copy_prefs(prefs.get_preset(preset), prefs.temp_prefs);
}

// Makes the working copy the current settings and stores them, as the
// desktop program's Cleaning Options dialog does on OK.
void make_current(Cleaning_prefs& prefs)
{
    prefs.copy_prefs(prefs.temp_prefs, prefs.current_prefs);
    // This ASSERT inside a void helper returns only from the helper, so a failed write lets the
    // test go on and fail later.
    ASSERT_TRUE(prefs.write_prefs_to_reg(prefs.current_prefs, prefs.current_key, std::nullopt));
}

// Stores record under key_path without the value missing, replacing what was
// there: what an older version of the desktop program or a damaged disk leaves.
void store_record_without(Registry& registry, const Settings_record& record, const std::string& key_path,
                          std::string_view missing)
{
    // Deleting the key first removes values left by earlier writes, so the value named missing is
    // really absent. Every other setting is rewritten from record.
    registry.delete_key(reg_current_user, key_path);
    Reg_key key = reg_current_user;
    bool existed = false;
    ASSERT_EQ(registry.create_key(reg_current_user, key_path, key, existed), 0);
    for (const Number_setting& setting : number_settings)
        if (setting.key != missing) {
            // record must hold every setting, because find_num and find_text are dereferenced
            // directly. Numbers are stored as DWORD bytes, and texts with their terminating zero,
            // hence size + 1.
            const auto bytes = dword_bytes(*record.find_num(setting.key));
            ASSERT_EQ(registry.set_value(key, setting.key, reg_dword, bytes.data(), bytes.size()), 0);
        }
    for (const Text_setting& setting : text_settings)
        if (setting.key != missing) {
            const std::string& text = *record.find_text(setting.key);
            ASSERT_EQ(
                registry.set_value(key, setting.key, reg_sz, text.c_str(), static_cast<std::uint32_t>(text.size() + 1)),
                0);
        }
}

// The settings listing's value of key, or "(missing)".
std::string listed_value(const std::string& listing, std::string_view key)
{
    for (const std::string& line : split_lines(listing))
        if (line.size() > key.size() && line.compare(0, key.size(), key) == 0 && line[key.size()] == '=')
            return line.substr(key.size() + 1);
    return "(missing)";
}

TEST_F(Clean_filter, CleansQuotedEmailReplyUnderFullCleaning)
{
    // With the default settings, the expectation needs reply marks removed, wrapped lines joined,
    // a doubled space after a comma reduced, and "recieve" and "THe" corrected. Each numbered item
    // also becomes its own paragraph.
    const Run_result result = clean({},
                                    "> hello bob,  thanks for\n"
                                    "> the notes.  i will\n"
                                    "> recieve them tomorrow.\n"
                                    ">\n"
                                    "> THe plan:\n"
                                    "> 1. first item that\n"
                                    "> wraps here\n"
                                    "> 2. second\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, "Hello bob, thanks for the notes.  I will receive them tomorrow.\n"
                          "\n"
                          "The plan:\n"
                          "\n"
                          "1. First item that wraps here\n"
                          "\n"
                          "2. Second\n");
}

TEST_F(Clean_filter, WritesLfOrCrLfLineEndsAndEndsWithALineEndWhenTheInputDid)
{
    struct Case {
        std::vector<std::string> args;
        std::string input;
        std::string expected;
    };
    // The output line ends come from --crlf alone, whatever the input had ("a\r\nb\r\n" without
    // --crlf gives LF). An input without a final line end gets none, and empty input gives empty
    // output.
    const std::vector<Case> cases = {
        {{}, "First line\nsecond line\n\n\nNext para.\n", "First line second line\n\nNext para.\n"},
        {{"--crlf"}, "First line\nsecond line\n\n\nNext para.\n", "First line second line\r\n\r\nNext para.\r\n"},
        // Paragraph spacing drops the input's final empty line; the line end comes back.
        {{}, "hello world\n", "hello world\n"},
        {{"--crlf"}, "hello world\r\n", "hello world\r\n"},
        {{}, "hello world", "hello world"},
        {{}, "", ""},
        // Here the engine keeps the final empty line: no second line end is added.
        {{"-p", "Remove Formatting Only"}, "a\r\nb\r\n", "a\nb\n"},
        {{"-p", "Remove Formatting Only", "--crlf"}, "a\nb\n", "a\r\nb\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.input) + " " + testing::PrintToString(c.args));
        const Run_result result = clean(c.args, c.input);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.out, c.expected);
    }
}

// A paragraph longer than 64 KiB goes out in parts of that size; here the
// 64 KiB end between two parts falls between the CR and the LF of a line
// break that wrapping put in, which was written as CR LF.
TEST_F(Clean_filter, WritesTheLineBreaksOfAParagraphLongerThanAPartAsLf)
{
    // The input is "abc" plus 20000 copies of " abcd": 100003 characters on one line, well over
    // one 64 KiB part. Wrapped at 65 with CR LF, the ASSERT requires "\r\n" at offset 65535, so
    // the CR is the last byte of the first 65536-byte part.
    std::string input = "abc";
    for (int word = 0; word < 20000; ++word)
        input += " abcd";
    const Run_result crlf = clean({"--crlf", "-s", "para-max chars on para line=65"}, input);
    ASSERT_EQ(crlf.out.substr(65535, 2), "\r\n");
    const Run_result lf = clean({"-s", "para-max chars on para line=65"}, input);
    EXPECT_EQ(lf.status, 0);
    std::string expected = crlf.out;
    // The LF output must equal the CR LF output with every CR removed. Comparing with == inside
    // EXPECT_TRUE reports only where the first CR is, rather than printing both 100 KB strings.
    std::erase(expected, '\r');
    EXPECT_TRUE(lf.out == expected) << "a CR is left at " << lf.out.find('\r');
}

TEST_F(Clean_filter, CleansEachFileOnItsOwnInOrderWithDashForStandardInput)
{
    const fs::path first = make_file("first.txt", "one line\n");
    const fs::path second = make_file("second.txt", "next line\n");
    // The position of "-" decides where standard input is cleaned among the files.
    const Run_result result = clean({first, "-", second}, "from standard input\n");
    EXPECT_EQ(result.status, 0);
    // Cleaned together, the three lines would have been joined into one paragraph.
    EXPECT_EQ(result.out, "one line\nfrom standard input\nnext line\n");
}

TEST_F(Clean_filter, SetChangesNumberAndTextSettings)
{
    struct Case {
        std::vector<std::string> args;
        std::string input;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {{}, "Intro line\n- one\n- two\n", "Intro line\n\n- one\n\n- two\n"},
        {{"-s", "list-id '- '=0"}, "Intro line\n- one\n- two\n", "Intro line - one - two\n"},
        {{"--set", "spac-lines between paras=0"}, "Intro line\n- one\n- two\n", "Intro line\n- one\n- two\n"},
        // The key ends at the first "="; the value may hold more of them.
        {{"-s", "misc-find 0=1+1=2", "-s", "misc-replace 0=two"}, "so 1+1=2 here\n", "so two here\n"},
        {{"-s", "misc-find 0=1+1=2", "-s", "misc-replace 0="}, "so 1+1=2 here\n", "so here\n"},
        {{"-s", "list-id custom=-->"}, "Intro line\n--> one\n--> two\n", "Intro line\n\n--> one\n\n--> two\n"},
        // The repairs are settings like the others, and on in the presets made for them.
        {{"-s", "rep-normalise spaces=1"}, "20\u00A0euros\n", "20 euros\n"}, // a no-break space
        {{"-p", "PDF Text"}, "It is de-\nfined here.\n", "It is defined here.\n"},
        {{"-p", "PDF Text", "-s", "rep-rejoin hyphenated words=0"},
         "It is de-\nfined here.\n",
         "It is de- fined here.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const Run_result result = clean(c.args, c.input);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.out, c.expected);
    }
}

TEST_F(Clean_filter, WrapsJoinedParagraphAtTheSetMaximumLength)
{
    std::string input;
    // This builds word01 to word25, with a line end after every fifth word. Each word has 6
    // characters, so nine words and eight spaces make 62, and a tenth word would reach 69, over
    // 65. That gives lines of 9, 9 and 7 words.
    for (int word = 1; word <= 25; ++word)
        input += "word" + std::string(word < 10 ? "0" : "") + std::to_string(word) + (word % 5 == 0 ? "\n" : " ");
    const Run_result result = clean({"-s", "para-max chars on para line=65"}, input);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "word01 word02 word03 word04 word05 word06 word07 word08 word09\n"
                          "word10 word11 word12 word13 word14 word15 word16 word17 word18\n"
                          "word19 word20 word21 word22 word23 word24 word25\n");
}

TEST_F(Clean_filter, ListsTheSettingsInEffectInCanonicalOrder)
{
    const Run_result result = clean({"--list-settings"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    const std::vector<std::string> lines = split_lines(result.out);
    // The listing has one line per setting: the number settings in their table order, then the
    // text settings. Text settings are empty by default, so their lines are "key=" alone.
    ASSERT_EQ(lines.size(), number_settings.size() + text_settings.size());
    std::size_t at = 0;
    for (const Number_setting& setting : number_settings)
        EXPECT_EQ(lines[at++].substr(0, setting.key.size() + 1), std::string(setting.key) + "=");
    for (const Text_setting& setting : text_settings)
        EXPECT_EQ(lines[at++], std::string(setting.key) + "=");
    EXPECT_EQ(lines.front(), "para-remove line breaks=1");
    EXPECT_EQ(listed_value(result.out, "list-max line length"), "65");
}

TEST_F(Clean_filter, ListedSettingsArePresetThenSetsInOrderWhereverTheyStand)
{
    // --list-settings and -p stand between the -s options, yet the listing applies the preset
    // first and then every -s in the order given. The "=0" given before "-p Light Cleaning"
    // survives it, and the later "+7" overrides "3".
    const Run_result result = clean({"-s", "spac-adjust para indent=0", "-s", "spac-tab stops=3", "--list-settings",
                                     "-p", "Light Cleaning", "-s", "spac-tab stops=+7", "-s", "misc-find 1=a b=c"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(listed_value(result.out, "para-remove line breaks"), "0"); // from "Light Cleaning"
    EXPECT_EQ(listed_value(result.out, "misc-remove reply marks"), "1"); // from "Light Cleaning"
    EXPECT_EQ(listed_value(result.out, "spac-adjust para indent"), "0");
    EXPECT_EQ(listed_value(result.out, "spac-tab stops"), "7");
    EXPECT_EQ(listed_value(result.out, "misc-find 1"), "a b=c");

    EXPECT_EQ(listed_value(clean({"-p", "Acrobat PDF", "--list-settings"}).out, "para-punct mark ends para"), "1");
    const Run_result web = clean({"-p", "Web Text", "-s", "rep-keep headings=0", "--list-settings"});
    EXPECT_EQ(listed_value(web.out, "rep-normalise spaces"), "1");      // from "Web Text"
    EXPECT_EQ(listed_value(web.out, "rep-remove page furniture"), "0"); // from "Web Text"
    EXPECT_EQ(listed_value(web.out, "rep-keep headings"), "0");
}

TEST_F(Clean_filter, ListingSettingsReadsNoInput)
{
    // A run that read missing.txt would fail, so status 0 with empty err shows that no input was
    // opened. 55 is the listing's line count, which the test above ties to the number of settings.
    const Run_result result = clean({"--list-settings", (dir / "missing.txt").string()});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(split_lines(result.out).size(), 55u);
}

TEST_F(Clean_filter, AcceptsSignedDecimalNumbersOfThirtyTwoBitsOnly)
{
    // The listing shows the parsed value: "+7" and "007" become "7", "-0" becomes "0", and both
    // ends of the 32-bit range are accepted.
    const std::vector<std::pair<std::string, std::string>> good = {
        {"7", "7"}, {"+7", "7"}, {"-3", "-3"}, {"007", "7"}, {"-0", "0"},
        {"2147483647", "2147483647"}, {"-2147483648", "-2147483648"},
    };
    for (const auto& [value, listed] : good) {
        SCOPED_TRACE(value);
        const Run_result result = clean({"-s", "spac-num spaces to indent=" + value, "--list-settings"});
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(listed_value(result.out, "spac-num spaces to indent"), listed);
    }
    // Every case has one sign at most, no spaces, decimal digits only, and stays within range. A
    // rejected value gives status 2, no output, and its text quoted back in the message.
    const std::vector<std::string> bad = {
        "", "abc", "1.5", "12abc", " 5", "5 ", "+", "-", "--5", "0x10", "2147483648", "-2147483649",
        "99999999999999999999",
        "+-5", // was read as -5: the "-" was looked for after the "+" had been dropped
    };
    for (const std::string& value : bad) {
        SCOPED_TRACE("'" + value + "'");
        const Run_result result = clean({"-s", "spac-num spaces to indent=" + value, "--list-settings"});
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find("quillmend-clean: setting 'spac-num spaces to indent' needs a whole number, not '" +
                                  value + "'\n"),
                  std::string::npos)
            << result.err;
    }
}

// Regression: a usage error printed the whole help on standard error.
TEST_F(Clean_filter, RejectsAWrongCommandLineWithOneLineAndWhereToReadMore)
{
    // Each wrong command line must give exactly the message plus one pointer line on standard
    // error, status 2 and no output. Preset names are case-sensitive, and --width accepts 0 to
    // 999999.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--bogus"}, "unrecognized option '--bogus'"},
        {{"-x"}, "invalid option -- 'x'"},
        {{"-p"}, "option requires an argument -- 'p'"},
        {{"--set"}, "option '--set' requires an argument"},
        {{"--crlf=yes"}, "option '--crlf' doesn't allow an argument"},
        {{"-p", "No Such Preset"}, "unknown preset 'No Such Preset'"},
        {{"-p", "full cleaning"}, "unknown preset 'full cleaning'"},
        {{"-s", "no such key=1"}, "unknown setting 'no such key'"},
        // The marker of a preset's kind is not a setting.
        {{"-s", "preset type=1"}, "unknown setting 'preset type'"},
        {{"-s", "spac-tab stops"}, "--set needs KEY=VALUE, not 'spac-tab stops'"},
        {{"-s", "para-max chars on para line=sixty"},
         "setting 'para-max chars on para line' needs a whole number, not 'sixty'"},
        {{"-w", "sixty"}, "--width needs a number of characters from 0 to 999999, not 'sixty'"},
        {{"--width", "-5"}, "--width needs a number of characters from 0 to 999999, not '-5'"},
        {{"-w", "1000000"}, "--width needs a number of characters from 0 to 999999, not '1000000'"},
    };
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const Run_result result = clean(args, "some input\n");
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "quillmend-clean: " + message + "\nTry 'quillmend-clean --help' for more information.\n");
    }
}

// Regression: --version was an unknown option, and -w took a folder where every
// user of fmt and par types a width.
TEST_F(Clean_filter, VersionAndWidthAsOtherFormattersHaveThem)
{
    Run_result result = clean({"--version"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "quillmend-clean 2.0.0\n");

    const std::string text = "one two three four five six seven eight nine ten eleven twelve\n";
    result = clean({"-w", "20"}, text);
    EXPECT_EQ(result.status, 0);
    // Every output line must hold at most 20 characters. The check after the loop requires a line
    // end before the final one, so the text really was wrapped.
    for (std::size_t start = 0, end; (end = result.out.find('\n', start)) != std::string::npos; start = end + 1)
        EXPECT_LE(end - start, 20u) << result.out;
    EXPECT_NE(result.out.find('\n'), result.out.size() - 1) << "not wrapped: " << result.out;

    // The list line length follows only where lists get a fixed width.
    for (auto [list_format, list_length] : {std::pair{"0", "65"}, std::pair{"1", "40"}}) {
        result = clean({"-s", std::string("list-format=") + list_format, "--width", "40", "--list-settings"});
        EXPECT_EQ(listed_value(result.out, "para-max chars on para line"), "40");
        EXPECT_EQ(listed_value(result.out, "list-max line length"), list_length);
    }
}

TEST_F(Clean_filter, HelpPrintsTheUsageAndSucceeds)
{
    for (const std::string option : {"-h", "--help"}) {
        SCOPED_TRACE(option);
        // -p with an unknown preset fails alone with status 2, so status 0 here shows that help is
        // handled before the preset is looked up.
        const Run_result result = clean({option, "-p", "No Such Preset"}, "some input\n");
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.out.rfind("Usage: quillmend-clean", 0), 0u) << result.out;
        EXPECT_NE(result.out.find("--list-settings"), std::string::npos);
        EXPECT_NE(result.out.find("--list-presets"), std::string::npos);
    }
}

TEST_F(Clean_filter, ReportsAnUnreadableInputAndStillCleansTheOthers)
{
    const fs::path missing = dir / "missing.txt";
    const fs::path folder = dir / "a folder";
    fs::create_directory(folder);
    const fs::path good = make_file("good.txt", "teh end\n");
    // Both unreadable inputs give one line each and make the status 1. The good file ("teh"
    // corrected) and standard input are still cleaned, in their order.
    const Run_result result = clean({missing, good, folder, "-"}, "from standard input\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "the end\nfrom standard input\n");
    EXPECT_EQ(result.err, "quillmend-clean: cannot read '" + missing.string() + "': No such file or directory\n" +
                              "quillmend-clean: cannot read '" + folder.string() + "': Is a directory\n");
}

TEST_F(Clean_filter, StopsBeforeCleaningWhenAWordListCannotBeRead)
{
    const fs::path input = make_file("input.txt", "some input\n");
    const fs::path nowhere = dir / "no such folder";
    // Without the test's lists, nothing is written to standard output. The message names abbr.dat,
    // the first list looked for; with only spelling.dat gone, it names that one.
    Run_result result = run({"-d", nowhere, input});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "quillmend-clean: cannot read '" + (nowhere / "abbr.dat").string() +
                              "': No such file or directory\n");

    fs::remove(words / "spelling.dat");
    result = clean({input});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "quillmend-clean: cannot read '" + (words / "spelling.dat").string() +
                              "': No such file or directory\n");
}

TEST_F(Clean_filter, CorrectsWithTheWordListsOfTheGivenFolder)
{
    // With the lists, "Mr." is not a sentence end and the spelling is corrected. With abbr.dat and
    // spelling.dat emptied, "Mr." ends a sentence (two spaces, "Smith") and the misspellings stay.
    const std::string input = "I met Mr. smith. he didnt recieve it.\n";
    EXPECT_EQ(clean({}, input).out, "I met Mr. smith.  He didn't receive it.\n");
    write_file(words / "abbr.dat", "");
    write_file(words / "spelling.dat", "");
    EXPECT_EQ(clean({}, input).out, "I met Mr.  Smith.  He didnt recieve it.\n");
}

TEST_F(Clean_filter, FindsItsWordListsBesideTheProgramByDefault)
{
    // Without -d the program must find word lists beside its own executable, so this passes only
    // when the build puts them there.
    const Run_result result = run({}, "some input\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, "some input\n");
}

TEST_F(Clean_filter, FailsWhenStandardOutputCannotBeWritten)
{
    // /dev/full can be opened, but each write to it fails with ENOSPC. run does not read this
    // output back.
    const Run_result result = run({"-d", words.string()}, "some input\n", "/dev/full");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "quillmend-clean: cannot write standard output: No space left on device\n");
}

TEST_F(Clean_filter, PassesLargeInputsAndEveryByteThroughUnchanged)
{
    // Lines of every byte value but CR and LF, far longer than one read.
    std::string line;
    // Each line has 254 byte values repeated 300 times (76200 bytes) and then an LF, and the lines
    // repeat until there are at least 3,000,000 bytes. "Remove Formatting Only" must return them
    // byte for byte, once from a named file and once from standard input.
    for (int byte = 0; byte < 256; ++byte)
        if (byte != '\r' && byte != '\n')
            line += static_cast<char>(byte);
    std::string text;
    for (int copy = 0; copy < 300; ++copy)
        text += line;
    text += '\n';
    std::string input;
    while (input.size() < 3'000'000)
        input += text;
    const fs::path file = make_file("large.txt", input);

    Run_result result = clean({"-p", "Remove Formatting Only", file});
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.out == input) << "output of " << result.out.size() << " bytes differs";
    result = clean({"-p", "Remove Formatting Only"}, input);
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.out == input) << "output of " << result.out.size() << " bytes differs";
}

// Standard input was read whole before anything was cleaned: nothing came out
// until it ended.
TEST_F(Clean_filter, CleansStandardInputAsItArrives)
{
    // Empty paths give pipes for both ends. The first paragraph and part of the second are written
    // while input stays open.
    Child child = start({"-d", words.string()}, {}, {});
    const std::string first = "first paragraph here.\n\nsecond";
    ASSERT_EQ(write(child.input, first.data(), first.size()), static_cast<ssize_t>(first.size()));
    const std::string early = read_until(child.output, "First paragraph here.");
    // Exact equality requires the program to send the first paragraph before input ends, and
    // nothing after it yet.
    EXPECT_EQ(early, "First paragraph here.");

    const std::string rest = " paragraph.\n";
    ASSERT_EQ(write(child.input, rest.data(), rest.size()), static_cast<ssize_t>(rest.size()));
    const Run_result result = wait_for(child);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(early + result.out, "First paragraph here.\n\nSecond paragraph.\n");
}

// Standard input was held whole: 64 MB of it needed more than 128 MB, and an
// endless input grew until the program was killed.
TEST_F(Clean_filter, CleansLongStandardInputInMemoryOfAPiece)
{
    // A block is whole paragraphs of 36 bytes, 1821 of them (65556 bytes), and 1024 blocks are
    // about 64 MB through the pipe. Output goes to a file, so the test only writes.
    const std::string paragraph = "a short paragraph of a long input.\n\n";
    std::string block;
    while (block.size() < (1 << 16))
        block += paragraph;
    const std::size_t blocks = 1024; // 64 MB
    const fs::path out = dir / "stdout.txt";
    // 4 times the input of a 10 MB file and 32 MB: what cleaning a 10 MB file takes.
    Child child = start({"-d", words.string()}, {}, out, 72 * 1024);
    // With SIGPIPE ignored, a child that dies early makes write fail with EPIPE and the loop stop,
    // instead of killing the test. The old handler is restored after the loop.
    const auto old_pipe_handler = signal(SIGPIPE, SIG_IGN);
    for (std::size_t i = 0; i < blocks; ++i)
        if (write(child.input, block.data(), block.size()) != static_cast<ssize_t>(block.size()))
            break;
    signal(SIGPIPE, old_pipe_handler);
    const Run_result result = wait_for(child, out);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    const std::size_t paragraphs = blocks * (block.size() / paragraph.size());
    const std::string cleaned = "A short paragraph of a long input.\n";
    // Each paragraph comes out as its 35-byte line plus an empty line, 36 bytes, minus 1 for the
    // dropped final empty line. That is 1024 × 1821 × 36 − 1 bytes.
    EXPECT_EQ(result.out.size(), paragraphs * (cleaned.size() + 1) - 1);
    EXPECT_EQ(result.out.substr(0, 2 * cleaned.size() + 1), cleaned + "\n" + cleaned);
}

// A find/replace pair that multiplies the text ended the program with
// std::bad_alloc (exit 134) and cleaned none of the later inputs.
TEST_F(Clean_filter, EndsWithOneLineWhenMemoryRunsOutAndCleansTheOtherInputs)
{
    // 20000 "e " pairs, each "e" replaced by 100 KiB of "x", make 20000 × 102400 = 2,048,000,000
    // bytes, far over the 512 MiB limit set at 871. The program must report huge.txt, give status
    // 1, and still clean good.txt.
    std::string text;
    for (int i = 0; i < 20000; ++i)
        text += "e ";
    const fs::path huge = make_file("huge.txt", text + "\n"); // 2 GB once replaced
    const fs::path good = make_file("good.txt", "a cat sat on a mat.\n");
    const Run_result result = run({"-d", words.string(), "-s", "misc-find 0=e", "-s",
                                   "misc-replace 0=" + std::string(100 * 1024, 'x'), huge, good},
                                  {}, {}, 512 * 1024);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "quillmend-clean: out of memory while cleaning '" + huge.string() + "'\n");
    EXPECT_EQ(result.out, "A cat sat on a mat.\n");
}

// A regular file was mapped into memory: when it shrank while being read, the
// program died of SIGBUS (exit 135) without a word.
TEST_F(Clean_filter, ReportsAFileThatShrinksWhileItIsRead)
{
    // About 16 MiB of paragraphs go to a pipe that the test does not read, so the program blocks
    // on it with the file partly read. Standard input is /dev/null.
    std::string text;
    while (text.size() < 16 * 1024 * 1024)
        text += "a short paragraph.\n\n";
    const fs::path file = make_file("shrinking.txt", text);
    const fs::path after = make_file("after.txt", "next file.\n");
    Child child = start({"-d", words.string(), file, after}, "/dev/null", {});
    // The program has the file open and is held up by the full pipe.
    const std::string early = read_until(child.output, "\n");
    // The file is cut to 1000 bytes only after the first line has arrived, while the program still
    // has it open.
    fs::resize_file(file, 1000);
    const Run_result result = wait_for(child);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "quillmend-clean: '" + file.string() + "' changed while being read\n");
    const std::string out = early + result.out;
    EXPECT_EQ(out.substr(0, 40), "A short paragraph.\n\nA short paragraph.\n\n");
    // What was read is cleaned, its last line ended, and the next file cleaned.
    EXPECT_TRUE(out.ends_with("\nNext file.\n")) << out.substr(out.size() - 100);
}

TEST_F(Clean_filter, WithoutAStoreStartsFromFullCleaningAndCreatesNoStore)
{
    // Without a store, the default settings must equal "Full Cleaning" and only the built-in
    // presets are listed. Neither config nor home may be created.
    const Run_result settings = clean({"--list-settings"});
    EXPECT_EQ(settings.status, 0);
    EXPECT_EQ(settings.err, "");
    EXPECT_EQ(settings.out, clean({"-p", "Full Cleaning", "--list-settings"}).out);
    const Run_result presets = clean({"--list-presets"});
    EXPECT_EQ(presets.status, 0);
    EXPECT_EQ(presets.out, joined_lines(builtin_presets));
    EXPECT_FALSE(fs::exists(dir / "config"));
    EXPECT_FALSE(fs::exists(dir / "home"));
}

TEST_F(Clean_filter, StartsFromTheDesktopProgramsCurrentSettings)
{
    // The stored current settings are "Light Cleaning" plus a colour-to-color replacement. With no
    // args they are used, -s changes one setting on top of them, and -p replaces them whole, so
    // the replacement is gone.
    edit_store([](Cleaning_prefs& prefs, Registry&) {
        start_from(prefs, "Light Cleaning");
        prefs.set_temp_text(Text_key::misc_find_0, "colour");
        prefs.set_temp_text(Text_key::misc_replace_0, "color");
        make_current(prefs);
    });
    const std::string input = "first line of\ntext here.  the colour\n";
    struct Case {
        std::vector<std::string> args;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {{}, "First line of\ntext here.  The color\n"}, // "Light Cleaning" keeps the line breaks
        {{"-s", "para-remove line breaks=1"}, "First line of text here.  The color\n"},
        {{"-p", "Full Cleaning"}, "First line of text here.  The colour\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const Run_result result = clean(c.args, input);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.out, c.expected);
    }
}

TEST_F(Clean_filter, PresetOptionTakesThePresetsSavedInTheDesktopProgram)
{
    // The user preset "Colours" matches whole words only, so "colours" is left alone. Asked for as
    // "colours", it is unknown, with status 2.
    edit_store([](Cleaning_prefs& prefs, Registry&) {
        start_from(prefs, "Remove Formatting Only");
        prefs.set_temp_text(Text_key::misc_find_0, "colour");
        prefs.set_temp_text(Text_key::misc_replace_0, "color");
        prefs.set_temp_num(Number_key::misc_match_whole_word, 1);
        prefs.copy_temp_to_preset("Colours");
    });
    Run_result result = clean({"-p", "Colours"}, "the colour of colours\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, "the color of colours\n");

    result = clean({"-p", "colours"}, "the colour of colours\n");
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err.substr(0, result.err.find('\n')), "quillmend-clean: unknown preset 'colours'");
}

TEST_F(Clean_filter, ListsTheBuiltInPresetsInTheirFixedOrderThenTheUsersPresets)
{
    edit_store([](Cleaning_prefs& prefs, Registry&) {
        start_from(prefs, "Light Cleaning");
        // Four user presets are made, one with a UTF-8 name. Their expected order comes from the
        // desktop program's list_presets(true, false), read back through a second open of the
        // store.
        for (const char* name : {"zebra", "Mine", "Acrobat PDF copy", "Caf\xC3\xA9 notes"})
            prefs.copy_temp_to_preset(name);
    });
    std::vector<std::string> expected = builtin_presets;
    edit_store([&](Cleaning_prefs& prefs, Registry&) {
        for (const std::string& name : prefs.list_presets(true, false))
            expected.push_back(name);
    });
    // 6 built-in presets plus 4 of the user's.
    ASSERT_EQ(expected.size(), 10u);

    const Run_result result = clean({"--list-presets", (dir / "missing.txt").string()});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, joined_lines(expected));
}

TEST_F(Clean_filter, ReportsDamagedEntriesOfTheStoreAndNeverRepairsThem)
{
    struct Case {
        const char* what;
        std::string key_path;
        std::string_view missing;
        bool reported;
        std::vector<std::string> user_presets; // listed after the built-in presets
        std::string tab_stops;                 // of the settings used by default
    };
    // In the first case the damaged preset is reported and left out of the list. In the second it
    // is filled in silently and listed. In the third the damaged current settings are reported and
    // "Full Cleaning" is used, with tab stops at 4 instead of the stored 3.
    const std::vector<Case> cases = {
        {"preset without a text", presets_path + "\\Damaged", "misc-find 2", true, {"Good"}, "3"},
        // Filled in with the value's fall-back, silently, as in the desktop program.
        {"preset without a number that has a fall-back", presets_path + "\\Damaged", "corr-correct spelling", false,
         {"Damaged", "Good"}, "3"},
        // Replaced by "Full Cleaning".
        {"current settings without a number", current_path, "spac-tab stops", true, {"Good"}, "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir / "config");
        edit_store([&](Cleaning_prefs& prefs, Registry& registry) {
            // Current settings get tab stops at 3 and the preset "Good" at 5. The damaged record,
            // copied from temp_prefs, also has 5.
            start_from(prefs, "Light Cleaning");
            prefs.set_temp_num(Number_key::spac_tab_stops, 3);
            make_current(prefs);
            prefs.set_temp_num(Number_key::spac_tab_stops, 5);
            prefs.copy_temp_to_preset("Good");
            store_record_without(registry, prefs.temp_prefs, c.key_path, c.missing);
        });
        // This snapshot of the file is compared after the three runs, to show that none of them
        // wrote to it.
        const std::string stored = read_file(store_path());

        const std::vector<Run_result> runs = {clean({"--list-presets"}), clean({"--list-settings"}),
                                              clean({"-p", "Good", "--list-settings"})};
        for (const Run_result& result : runs) {
            EXPECT_EQ(result.status, 0);
            const std::vector<std::string> warnings = split_lines(result.err);
            if (c.reported) {
                // When damage is reported, each of the three runs prints exactly one warning line,
                // naming the missing value in quotes, and still exits with 0.
                ASSERT_EQ(warnings.size(), 1u) << result.err;
                EXPECT_NE(warnings[0].find(std::string("'").append(c.missing).append("'")), std::string::npos)
                    << result.err;
            } else {
                EXPECT_EQ(result.err, "");
            }
        }
        std::vector<std::string> presets = builtin_presets;
        presets.insert(presets.end(), c.user_presets.begin(), c.user_presets.end());
        EXPECT_EQ(runs[0].out, joined_lines(presets));
        EXPECT_EQ(listed_value(runs[1].out, "spac-tab stops"), c.tab_stops);
        EXPECT_EQ(listed_value(runs[2].out, "spac-tab stops"), "5");

        // Nothing was written: the file is as it was and its journal holds nothing.
        EXPECT_TRUE(read_file(store_path()) == stored);
        const fs::path journal = store_path().string() + "-wal";
        // The store's -wal journal must be absent or empty.
        EXPECT_TRUE(!fs::exists(journal) || fs::file_size(journal) == 0);
    }
}

TEST_F(Clean_filter, EndsWithOneLineWhenTheStoreCannotBeRead)
{
    enum class Damage { not_a_store, truncated, folder, unreadable, others_can_write, another_users };
    struct Case {
        Damage damage;
        std::string reason;
    };
    const std::string store = store_path().string();
    const std::string folder = store_path().parent_path().string();
    // The reason in words: a damaged file was "Input/output error" before,
    // and a store of another user or in a folder others can write was read.
    const std::vector<Case> cases = {
        {Damage::not_a_store, " '" + store + "': it is damaged"},
        {Damage::truncated, " '" + store + "': it is damaged"},
        {Damage::folder, " '" + store + "': it is a folder, not a file"},
        {Damage::unreadable, " '" + store + "': it cannot be read (permission denied)"},
        {Damage::others_can_write, ": the folder '" + folder + "' can be written by other users"},
        {Damage::another_users, " '" + store + "': it belongs to another user"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // These two cases depend on the user: one is skipped as root, the other unless root.
        if (c.damage == Damage::unreadable && ::geteuid() == 0)
            continue; // root reads every file
        if (c.damage == Damage::another_users && ::geteuid() != 0)
            continue; // only root can give a file away
        fs::remove_all(dir / "config");
        fs::create_directories(store_path().parent_path());
        // The folder is made owner-only for every case, so only others_can_write opens it to all
        // users.
        fs::permissions(folder, fs::perms::owner_all);
        switch (c.damage) {
        case Damage::folder:
            fs::create_directory(store_path());
            break;
        case Damage::not_a_store:
        case Damage::unreadable:
            // 4096 "Z" bytes make a file that is not a store. "truncated" instead cuts a real
            // store holding 20 presets to 8192 bytes.
            write_file(store_path(), std::string(4096, 'Z'));
            if (c.damage == Damage::unreadable)
                fs::permissions(store_path(), fs::perms::none);
            break;
        case Damage::truncated:
        case Damage::others_can_write:
        case Damage::another_users:
            edit_store([](Cleaning_prefs& prefs, Registry&) {
                start_from(prefs, "Light Cleaning");
                for (int i = 0; i < 20; ++i)
                    prefs.copy_temp_to_preset("Preset " + std::to_string(i));
            });
            if (c.damage == Damage::truncated)
                fs::resize_file(store_path(), 8192);
            if (c.damage == Damage::others_can_write)
                fs::permissions(folder, fs::perms::all);
            if (c.damage == Damage::another_users) {
                // The store is given to a different user and group id, which needs root.
                ASSERT_EQ(::chown(store.c_str(), 65534, 65534), 0);
            }
            break;
        }
        // Both cleaning and --list-presets must stop with status 1, no output, and exactly one
        // line giving the reason.
        for (const std::vector<std::string>& args : {std::vector<std::string>{}, {"--list-presets"}}) {
            const Run_result result = clean(args, "some input\n");
            EXPECT_EQ(result.status, 1);
            EXPECT_EQ(result.out, "");
            EXPECT_EQ(result.err, "quillmend-clean: cannot read the settings store" + c.reason + "\n");
        }
    }
}

// Every run left registry.db-shm and registry.db-wal beside the store, and a
// read-only folder gave "Read-only file system".
TEST_F(Clean_filter, ReadsTheStoreWithoutMakingFilesBesideItEvenInAReadOnlyFolder)
{
    edit_store([](Cleaning_prefs& prefs, Registry&) {
        start_from(prefs, "Light Cleaning");
        prefs.copy_temp_to_preset("Mine");
    });
    std::vector<std::string> presets = builtin_presets;
    presets.push_back("Mine");
    const fs::path folder = store_path().parent_path();
    auto files_there = [&] { return std::vector<fs::path>(fs::directory_iterator(folder), fs::directory_iterator()); };
    // The folder must hold only registry.db before the runs, and still only that after four kinds
    // of reads.
    ASSERT_EQ(files_there(), std::vector<fs::path>{store_path()});
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"--list-presets"}, {"--list-settings"}, {"-p", "Mine"}}) {
        const Run_result result = clean(args, "some input\n");
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, "");
    }
    EXPECT_EQ(files_there(), std::vector<fs::path>{store_path()});

    // The lambda reports only through its returned string: empty means it passed, a "skip: "
    // prefix means no read-only mount could be made, and anything else describes the failure. The
    // result is checked after in_private_mounts returns.
    const std::string outcome = in_private_mounts([&]() -> std::string {
        if (!mount_read_only(folder.string()))
            return "skip: no read-only mount";
        const Run_result listed = clean({"--list-presets"});
        if (listed.status != 0 || !listed.err.empty())
            return "status " + std::to_string(listed.status) + ": " + listed.err;
        return listed.out == joined_lines(presets) ? "" : "listed: " + listed.out;
    });
    if (outcome.rfind("skip: ", 0) == 0)
        GTEST_SKIP() << outcome;
    EXPECT_EQ(outcome, "");
}

TEST_F(Clean_filter, ReadsTheNewestSettingsOfARunningDesktopProgramAndLeavesItsJournalAlone)
{
    // The desktop program keeps the store open: its last change is in its
    // journal only, until it closes the store.
    std::unique_ptr<Sqlite_registry> running;
    ASSERT_EQ(Sqlite_registry::open(store_path().string(), running), 0);
    Cleaning_prefs prefs(*running, "Corvanta");
    start_from(prefs, "Light Cleaning");
    prefs.copy_temp_to_preset("Just saved");
    const std::string journal = store_path().string() + "-wal";
    struct stat before {};
    // The journal must exist at this point, holding "Just saved" while the desktop program's store
    // stays open.
    ASSERT_EQ(::stat(journal.c_str(), &before), 0);

    std::vector<std::string> presets = builtin_presets;
    presets.push_back("Just saved");
    const Run_result listed = clean({"--list-presets"});
    EXPECT_EQ(listed.status, 0);
    EXPECT_EQ(listed.out, joined_lines(presets));
    struct stat after {};
    ASSERT_EQ(::stat(journal.c_str(), &after), 0);
    // Same inode and size: the program read the journal's newest entry without replacing or
    // changing the journal.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_size, before.st_size);

    // The desktop program goes on saving.
    prefs.copy_temp_to_preset("Saved after");
    EXPECT_TRUE(prefs.preset_exists("Saved after"));
    // Closing the desktop program's store; the later run must then also list "Saved after".
    running.reset();
    presets.push_back("Saved after");
    EXPECT_EQ(clean({"--list-presets"}).out, joined_lines(presets));
}

TEST_F(Clean_filter, LeavesNothingInTheUsersFolders)
{
    // The trace log and the settings store belong to the desktop program.
    EXPECT_EQ(clean({}, "some input\n").status, 0);
    // After a plain cleaning run, none of the three folders exists, so the program made neither a
    // trace log nor a settings store.
    EXPECT_FALSE(fs::exists(dir / "home"));
    EXPECT_FALSE(fs::exists(dir / "config"));
    EXPECT_FALSE(fs::exists(dir / "state"));
}

} // namespace
