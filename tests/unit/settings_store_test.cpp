// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop program starts with when its settings store cannot be
// used as it is: the file is named with the reason, a damaged or unreadable
// one is moved aside only when the user agrees, and the program goes on with
// the settings it can read or the first-start ones, saving nothing.
#include "Cleaning_prefs.h"
#include "Profile.h"
#include "Settings_store.h"
#include "Sqlite_registry.h"
#include "diagnostics.h"
#include "private_files.h"
#include "private_mounts.h"
#include "setting_keys.h"
#include "store_holder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Reads the whole file as raw bytes. A file that cannot be opened or read gives an empty string,
// so a missing file and an empty file look the same to the checks below.
std::string file_bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Messages are checked a part at a time because each one carries more text around the part a test
// cares about.
bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Each test gets a fresh temporary folder and a store path inside it. The report and question
// presenters are swapped for recorders, so a test can count and read what the user would have been
// shown without any window.
class SettingsStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "qm_settings_XXXXXX").string();
        // mkdtemp fills in the trailing XXXXXX in place, so afterwards the pattern holds the name
        // of the folder it made. A null result stops the test in SetUp.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        // Only the temporary folder exists at this point. The quillmend folder and the store file
        // are left for save_settings or the code under test to make.
        path = (folder / "quillmend" / "registry.db").string();
        // The previous presenters are kept so TearDown can put them back. This recorder keeps only
        // the message and drops the level and the title.
        previous_report = set_report_presenter(
            [this](Report_level, const std::string&, const std::string& message) { reports.push_back(message); });
        // Each question is recorded and answered with answer_yes. A test therefore chooses the
        // user's answer before it builds a Settings_store.
        previous_question = set_question_presenter([this](const std::string&, const std::string& message) {
            questions.push_back(message);
            return answer_yes;
        });
    }
    void TearDown() override
    {
        set_report_presenter(previous_report);
        set_question_presenter(previous_question);
        std::error_code ignored;
        // Each entry is made 0700 in the loop body, before the iterator steps into it. That way a
        // folder or file a test left without permission can still be walked and removed. The
        // error_code forms keep cleanup from throwing.
        for (const auto& entry : fs::recursive_directory_iterator(folder, ignored))
            ::chmod(entry.path().c_str(), 0700);
        fs::remove_all(folder, ignored);
    }

    // What an earlier run left: the user preset "Mine", and "Light Cleaning"
    // as the current settings.
    void save_settings()
    {
        // Opening read-write makes the folder and the file when they are missing. An ASSERT
        // failing here returns only from this helper, and the test then goes on.
        std::unique_ptr<Sqlite_registry> store;
        ASSERT_EQ(Sqlite_registry::open(path, store), 0);
        Cleaning_prefs prefs(*store, registry_company_key);
        // The Light Cleaning preset is copied into temp_prefs and saved as the user preset "Mine".
        // It is then made current and written under the name "Light Cleaning", which gives the
        // three marks that holds_saved_settings looks for.
        prefs.copy_prefs(prefs.get_preset("Light Cleaning"), prefs.temp_prefs);
        prefs.copy_temp_to_preset("Mine");
        prefs.copy_prefs(prefs.temp_prefs, prefs.current_prefs);
        ASSERT_TRUE(prefs.write_current_prefs("Light Cleaning"));
    }

    static bool holds_saved_settings(const Cleaning_prefs& prefs)
    {
        // The reference is built the same way save_settings built its current settings, so the ==
        // below compares like with like.
        Settings_record light;
        prefs.copy_prefs(prefs.get_preset("Light Cleaning"), light);
        // True only when all three marks are there: the user preset, the current settings equal to
        // Light Cleaning, and the stored name "Light Cleaning".
        return prefs.preset_exists("Mine") && prefs.current_prefs == light &&
               prefs.stored_preset_name() == "Light Cleaning";
    }
    static bool is_first_start(const Cleaning_prefs& prefs)
    {
        Settings_record full;
        prefs.copy_prefs(prefs.get_preset("Full Cleaning"), full);
        // First start means three things here: list_presets(true, false) is empty, the current
        // settings equal Full Cleaning, and that is the stored name. None of the state that
        // save_settings writes is present.
        return prefs.list_presets(true, false).empty() && prefs.current_prefs == full &&
               prefs.stored_preset_name() == "Full Cleaning";
    }
    // What the file holds now, read afresh (nullptr when it cannot be read).
    std::unique_ptr<Cleaning_prefs> stored()
    {
        // The previous read-only handle is closed before the file is opened again. The registry
        // lives in the fixture, not in a local, so it stays open for as long as the test uses the
        // prefs built on it.
        file_store.reset();
        // A file that cannot be opened read-only gives nullptr. Some callers dereference the
        // result at once, so they rely on the file being readable.
        if (Sqlite_registry::open_read_only(path, file_store) != 0)
            return nullptr;
        return std::make_unique<Cleaning_prefs>(*file_store, registry_company_key);
    }
    // Changes the run makes: a preset and a program setting.
    static void change_settings(Settings_store& settings, Cleaning_prefs& prefs)
    {
        // The new preset "Made later" is the mark the tests look for in the file afterwards. It
        // tells them whether the run's changes reached the store.
        prefs.copy_prefs(prefs.current_prefs, prefs.temp_prefs);
        prefs.copy_temp_to_preset("Made later");
        // A program setting is written through the same registry as well, so a store that refuses
        // writes is exercised on both paths.
        EXPECT_TRUE(Profile(settings.registry(), registry_company_key).WriteProfileInt("Settings", "Font Size", 14));
    }

    fs::path folder;
    std::string path;
    std::vector<std::string> reports;
    std::vector<std::string> questions;
    // The damage test sets this in each round. The other tests keep it true.
    bool answer_yes = true;
    Report_presenter previous_report;
    Question_presenter previous_question;
    std::unique_ptr<Sqlite_registry> file_store;
};

// A store that can be used raises neither a report nor a question, and the run's changes reach the
// file.
TEST_F(SettingsStore, AStoreThatCanBeUsedLoadsWithoutAWord)
{
    save_settings();
    Settings_store settings(path);
    const std::unique_ptr<Cleaning_prefs> prefs = settings.take_prefs();
    EXPECT_TRUE(holds_saved_settings(*prefs));
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(questions.empty());
    change_settings(settings, *prefs);
    EXPECT_TRUE(stored()->preset_exists("Made later"));
}

// The program ended with "Unable to access preset area.  Input/output error",
// naming no file and offering no way forward.
TEST_F(SettingsStore, DamagedOrUnreadableStoreIsNamedAndMovedAsideOnlyWhenTheUserAgrees)
{
    // Each case gives a way to damage the store and the reason phrase the question must use for
    // it.
    struct Case {
        const char* what;
        std::function<void()> damage;
        const char* reason;
    };
    const Case cases[] = {
        {"random bytes", [this]() { std::ofstream(path, std::ios::binary) << std::string(4096, 'Z'); }, "is damaged"},
        {"a truncated file",
         [this]() {
             save_settings();
             // The file length is set to 8192 bytes, so the file no longer holds what
             // save_settings wrote.
             fs::resize_file(path, 8192);
         },
         "is damaged"},
        {"a folder in its place", [this]() { fs::create_directory(path); }, "is a folder, not a file"},
        {"no permission to read",
         [this]() {
             save_settings();
             // With no permission bits the owner cannot read the file either. Root can, so that
             // case is skipped below.
             fs::permissions(path, fs::perms::none);
         },
         "cannot be read (permission denied)"},
    };
    for (const Case& c : cases) {
        // Each damage is run twice, once with the user agreeing to move the file aside and once
        // refusing.
        for (const bool yes : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (yes ? ", moved aside" : ", left"));
            if (std::string(c.what) == "no permission to read" && ::geteuid() == 0)
                continue; // root reads every file
            // The quillmend folder is rebuilt in every round, so no aside file or damaged file
            // from the round before can remain.
            fs::remove_all(folder / "quillmend");
            fs::create_directories(folder / "quillmend");
            reports.clear();
            questions.clear();
            answer_yes = yes;
            c.damage();
            const bool was_folder = fs::is_directory(path);
            // The bytes are taken before the run so the moved file can be compared with them.
            // Folders and unreadable files give "", and for those the byte checks are skipped.
            const std::string before = was_folder ? "" : file_bytes(path); // "" when unreadable
            // The aside name is computed before the run, so the refusing branch can check that
            // nothing by that name appeared.
            const std::string aside = Sqlite_registry::aside_name(path);

            Settings_store settings(path);
            const std::unique_ptr<Cleaning_prefs> prefs = settings.take_prefs();
            // Whatever the answer, there is exactly one question and no report. The question names
            // the file, gives the reason, and names the aside file by its file name.
            ASSERT_EQ(questions.size(), 1u);
            EXPECT_TRUE(contains(questions[0], "The settings file \"" + path + "\" " + c.reason + ".")) << questions[0];
            EXPECT_TRUE(contains(questions[0], "\"" + fs::path(aside).filename().string() + "\"")) << questions[0];
            EXPECT_TRUE(reports.empty());
            // In both branches the run starts with the first-start settings.
            EXPECT_TRUE(is_first_start(*prefs));
            change_settings(settings, *prefs);

            if (yes) {
                // Renamed with the date, never deleted; a new store holds the first-start values.
                EXPECT_EQ(fs::is_directory(aside), was_folder);
                if (!before.empty()) {
                    EXPECT_TRUE(file_bytes(aside) == before);
                }
                // The file now at the store path is a new store, and it holds the run's preset. So
                // agreeing both moves the damaged file aside and lets the run save.
                const std::unique_ptr<Cleaning_prefs> now = stored();
                ASSERT_NE(now, nullptr);
                EXPECT_TRUE(now->preset_exists("Made later"));
            } else {
                // Left as it was, and nothing of the run reaches it.
                EXPECT_FALSE(fs::exists(aside));
                // The path is still the same kind of thing it was, a folder or a file. For a
                // readable file the bytes are unchanged too, so the run's changes went nowhere.
                EXPECT_EQ(fs::is_directory(path), was_folder);
                if (!before.empty()) {
                    EXPECT_TRUE(file_bytes(path) == before);
                }
            }
        }
    }
}

// The program stood still without a window while another program held the
// store (500 waits of 5 s by the code), then ended.
TEST_F(SettingsStore, BusyStoreIsNamedAndWhatItHoldsServesTheRunWithoutBeingSaved)
{
    save_settings();
    {
        // The store is held by another program for the whole block. Only the report and the
        // settings served are checked while it is held.
        Store_holder holder(path);
        ASSERT_TRUE(holder.held);
        Settings_store settings(path);
        const std::unique_ptr<Cleaning_prefs> prefs = settings.take_prefs();
        // Exactly one report is expected, which names the file and says the run uses what the file
        // holds. No question is asked.
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_TRUE(contains(reports[0], "The settings file \"" + path + "\" is in use by another program."))
            << reports[0];
        EXPECT_TRUE(contains(reports[0], "starts with the settings it holds")) << reports[0];
        EXPECT_TRUE(holds_saved_settings(*prefs));
        change_settings(settings, *prefs);
        // The new preset is present in memory only. No second report is expected for it.
        EXPECT_TRUE(prefs->preset_exists("Made later"));
        EXPECT_EQ(reports.size(), 1u); // changes in memory need no word
    }
    // After the holder lets go, the file still has the saved settings and lacks "Made later", so
    // nothing of the run was saved.
    const std::unique_ptr<Cleaning_prefs> now = stored();
    EXPECT_TRUE(holds_saved_settings(*now));
    EXPECT_FALSE(now->preset_exists("Made later"));
}

// A read-only store left a read-only journal file behind, after which the
// program failed even with the store made writable again.
TEST_F(SettingsStore, ReadOnlyStoreIsNamedAndNoJournalFileIsLeftBehind)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes every file";
    struct Case {
        const char* what;
        std::string read_only; // the file made read-only
    };
    // The read-only file is either the store itself or the -shm file beside it. The report must
    // name whichever one it is.
    const Case cases[] = {{"the store", path}, {"its journal index", path + "-shm"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder / "quillmend");
        reports.clear();
        save_settings();
        if (c.read_only != path)
            std::ofstream(c.read_only).close();
        fs::permissions(c.read_only, fs::perms::owner_read);
        {
            Settings_store settings(path);
            const std::unique_ptr<Cleaning_prefs> prefs = settings.take_prefs();
            ASSERT_EQ(reports.size(), 1u);
            // The report names the read-only file, which in the second case is the -shm file
            // rather than the store.
            EXPECT_TRUE(contains(reports[0], "The settings file \"" + c.read_only + "\" is read-only.")) << reports[0];
            EXPECT_TRUE(holds_saved_settings(*prefs));
        }
        // Once the Settings_store is gone, neither journal file may remain, apart from the
        // read-only one the test made itself.
        for (const char* suffix : {"-wal", "-shm"})
            if (path + suffix != c.read_only) {
                EXPECT_FALSE(fs::exists(path + suffix)) << suffix;
            }

        // With write permission back, a new run opens without a report and its changes reach the
        // file. Nothing left by the read-only run blocks it.
        fs::permissions(c.read_only, fs::perms::owner_read | fs::perms::owner_write);
        reports.clear();
        Settings_store writable(path);
        EXPECT_TRUE(reports.empty());
        const std::unique_ptr<Cleaning_prefs> prefs = writable.take_prefs();
        change_settings(writable, *prefs);
        EXPECT_TRUE(stored()->preset_exists("Made later"));
    }
}

// A dangling link made the program create its target with mode 0644; a store
// or folder of another user was trusted.
TEST_F(SettingsStore, StoreThatIsNotTheUsersOwnIsNeitherReadNorWritten)
{
    const fs::path elsewhere = folder / "elsewhere";
    struct Case {
        const char* what;
        std::function<void()> place;
        // Either the store path or the quillmend folder, depending on which of them the reason is
        // about.
        std::string problem; // the file or folder named
        const char* reason;
    };
    std::vector<Case> cases = {
        {"a link to nothing", [&]() { fs::create_symlink(elsewhere / "registry.db", path); }, path,
         "is a symbolic link"},
        {"a link to a store",
         [&]() {
             save_settings();
             fs::create_directories(elsewhere);
             fs::rename(path, elsewhere / "registry.db");
             fs::create_symlink(elsewhere / "registry.db", path);
         },
         path, "is a symbolic link"},
        {"a folder others can write",
         [this]() {
             save_settings();
             // Every permission bit is set on the store's folder, so other users can write to it.
             fs::permissions(fs::path(path).parent_path(), fs::perms::all);
         },
         (folder / "quillmend").string(), "can be written by other users"},
    };
    // chown to another user needs root, so that case is added only when running as root.
    if (::geteuid() == 0) // only root can give a file away
        cases.push_back({"another user's store",
                         [this]() {
                             save_settings();
                             ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
                         },
                         path, "belongs to another user"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder / "quillmend");
        fs::remove_all(elsewhere);
        fs::create_directories(folder / "quillmend");
        // The folder is left with the owner's permissions only. The folder check then fails only
        // in the case built to make it fail.
        fs::permissions(folder / "quillmend", fs::perms::owner_all);
        reports.clear();
        c.place();
        // This is "" when nothing lies there. After the run the same text must be read, so nothing
        // changed behind the link.
        const std::string elsewhere_before = file_bytes(elsewhere / "registry.db");

        Settings_store settings(path);
        const std::unique_ptr<Cleaning_prefs> prefs = settings.take_prefs();
        ASSERT_EQ(reports.size(), 1u);
        // The report opens with "The settings file" for the store path and with "The folder" for
        // anything else.
        const std::string subject = c.problem == path ? "The settings file \"" : "The folder \"";
        EXPECT_TRUE(contains(reports[0], subject + c.problem + "\" " + c.reason + ".")) << reports[0];
        // These problems get a report, not a question, and the run goes on with the first-start
        // settings.
        EXPECT_TRUE(contains(reports[0], "starts with the first-start settings")) << reports[0];
        EXPECT_TRUE(questions.empty());
        EXPECT_TRUE(is_first_start(*prefs));
        change_settings(settings, *prefs);
        EXPECT_EQ(file_bytes(elsewhere / "registry.db"), elsewhere_before); // nothing made or changed there
    }
}

// A full disk ended the program with "Input/output error".
TEST_F(SettingsStore, FullDiskIsNamedAndTheSettingsReadServeTheRun)
{
    // The body gives "" on success, text starting "skip: " when tmpfs cannot be mounted, and
    // otherwise a short account of what went wrong. That text is checked after in_private_mounts
    // returns.
    const std::string outcome = in_private_mounts([this]() -> std::string {
        const std::string mounted = (folder / "quillmend").string();
        fs::create_directories(mounted);
        // A 256 KiB tmpfs with mode 0700 is mounted over the store's folder. It is private, and
        // small enough to fill quickly.
        if (::mount("tmpfs", mounted.c_str(), "tmpfs", 0, "size=256k,mode=0700") != 0)
            return "skip: tmpfs cannot be mounted";
        // The saved settings go in before the disk is filled, so there is something to read
        // afterwards.
        save_settings();
        {
            std::ofstream filler(mounted + "/filler", std::ios::binary);
            const std::string block(4096, 'f');
            // 4096-byte blocks are written until one fails. The stream is closed when the block
            // ends, so the space is taken before the store is opened.
            while (filler.write(block.data(), block.size()))
                ;
        }
        Settings_store settings(path);
        const std::unique_ptr<Cleaning_prefs> prefs = settings.take_prefs();
        if (reports.size() != 1)
            return "reports: " + std::to_string(reports.size());
        // The report must name the file and say the disk is full. The saved settings must still
        // serve the run.
        if (!contains(reports[0], "The settings file \"" + path + "\" cannot be written: the disk is full."))
            return "report: " + reports[0];
        if (!holds_saved_settings(*prefs))
            return "the saved settings are not served";
        return "";
    });
    if (outcome.rfind("skip: ", 0) == 0)
        GTEST_SKIP() << outcome;
    EXPECT_EQ(outcome, "");
}

// What the README says of a store that another program holds for writing in
// rollback-journal mode: it cannot be read safely, so the run starts with the
// first-start settings, says so and leaves the file as it was.
TEST_F(SettingsStore, StoreWrittenInRollbackJournalModeStartsTheFirstStartSettings)
{
    save_settings();
    int ready[2];
    int release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    // The child opens the store with SQLite directly, switches it to the DELETE journal mode and
    // takes an exclusive transaction. It then waits until the parent releases it.
    const pid_t holder = ::fork();
    if (holder == 0) {
        ::close(ready[0]);
        ::close(release[1]);
        sqlite3* db = nullptr;
        // 'y' means the child holds the store. 'n' means it could not take it, and the parent then
        // fails its check of state.
        char state = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
                             sqlite3_exec(db, "PRAGMA journal_mode=DELETE; BEGIN EXCLUSIVE", nullptr, nullptr,
                                          nullptr) == SQLITE_OK
                         ? 'y'
                         : 'n';
        // The read returns 0 at end of file once the parent closes its end of the release pipe.
        // Only a write or read error makes the child exit with 1.
        if (::write(ready[1], &state, 1) != 1 || ::read(release[0], &state, 1) < 0) // until released
            ::_exit(1);
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    char state = 'n';
    // The parent closed its own copies of the child's ends first. Otherwise the release pipe would
    // never reach end of file.
    ASSERT_EQ(::read(ready[0], &state, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(state, 'y');
    // The bytes are taken while the child holds the store, to show later that the run left the
    // file as it was.
    const std::string before = file_bytes(path);
    {
        Settings_store settings(path);
        const std::unique_ptr<Cleaning_prefs> prefs = settings.take_prefs();
        // The run reports the store as in use and starts with the first-start settings, not the
        // saved ones.
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_TRUE(contains(reports[0], "The settings file \"" + path + "\" is in use by another program."))
            << reports[0];
        EXPECT_TRUE(contains(reports[0], "starts with the first-start settings")) << reports[0];
        EXPECT_TRUE(is_first_start(*prefs));
    }
    ::close(release[1]);
    ::waitpid(holder, nullptr, 0);
    // Checked after the child has been released and reaped.
    EXPECT_EQ(file_bytes(path), before);
}

// Regression: "Unable to store setting '...'.  No space left on device" named
// no file, so the user could not tell which disk was full.
TEST_F(SettingsStore, SettingThatCannotBeStoredNamesTheFile)
{
    const std::string outcome = in_private_mounts([this]() -> std::string {
        const std::string mounted = (folder / "quillmend").string();
        fs::create_directories(mounted);
        if (::mount("tmpfs", mounted.c_str(), "tmpfs", 0, "size=256k,mode=0700") != 0)
            return "skip: tmpfs cannot be mounted";
        // The store is made on the empty mount, and the start must raise no report.
        Settings_store settings(path);
        const std::unique_ptr<Cleaning_prefs> prefs = settings.take_prefs();
        if (!reports.empty())
            return "report at start: " + reports[0];
        {
            std::ofstream filler(mounted + "/filler", std::ios::binary);
            const std::string block(4096, 'f');
            while (filler.write(block.data(), block.size()))
                ;
        }
        // The current settings are changed to Light Cleaning and written after the disk is full.
        // The write must fail.
        prefs->copy_prefs(prefs->get_preset("Light Cleaning"), prefs->current_prefs);
        if (prefs->write_current_prefs("Light Cleaning"))
            return "stored on a full disk";
        if (reports.size() != 1)
            return "reports: " + std::to_string(reports.size());
        // The single report keeps the text "Unable to store setting" and adds the file path with
        // the system text for ENOSPC.
        if (!contains(reports[0], "Unable to store setting '") ||
            !contains(reports[0], "\"" + path + "\": " + system_error_text(ENOSPC) + "."))
            return "report: " + reports[0];
        return "";
    });
    if (outcome.rfind("skip: ", 0) == 0)
        GTEST_SKIP() << outcome;
    EXPECT_EQ(outcome, "");
}

} // namespace
