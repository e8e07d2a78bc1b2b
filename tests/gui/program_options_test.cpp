// SPDX-License-Identifier: GPL-3.0-or-later
// Program Options: OK stores the seven settings and acts on the changes of
// the hot key, the start-up entry and the tray icon; Cancel changes nothing.
#include "Cleaning_prefs.h"
#include "Cleaning_service.h"
#include "D_Program_Opts.h"
#include "Memory_clipboard.h"
#include "fake_shell_extension.h"
#include "app_fixture.h"
#include "Hot_key.h"
#include "CMainFrame.h"
#include "Profile.h"
#include "CQuillmenderApp.h"
#include "CQuillmenderEditView.h"
#include "Recording_sound_player.h"
#include "Sqlite_registry.h"
#include "apply_program_options.h"
#include "os_files.h"
#include "cleaning_sound.h"
#include "command_ids.h"
#include "config_paths.h"
#include "diagnostics.h"
#include "dialog_buttons.h"
#include "gui_helpers.h"
#include "Program_context.h"
#include "scoped_env.h"
#include "tray_functions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Options = D_Program_Opts;

// The six check boxes, top to bottom.
const Options::Control_id boxes_in_order[] = {Options::unsaved_warning_box, Options::enable_hot_key_box,
                                              Options::run_at_startup_box,  Options::tray_icon_box,
                                              Options::hide_editor_box,     Options::auto_paste_box};

// A hot key that keeps what it was asked to do and grabs nothing. It answers
// at once, as the X11 grab does, or when the test says, as the portal does.
class Recording_hot_key : public Hot_key {
public:
    // The outcome is recorded first and then given at once, like a grab that succeeds or fails on
    // the spot. Otherwise the key waits in pending until the test calls answer.
    void register_key() override
    {
        calls.push_back("register");
        if (answers_at_once)
            answer(succeeds);
        else
            current = State::pending;
    }
    // Giving the key back is recorded and always ends in off, with no outcome reported.
    void unregister_key() override
    {
        calls.push_back("unregister");
        current = State::off;
    }
    State state() const override { return current; }
    const char* failure_advice() const override { return "Another program may be using this key combination."; }

    // Sets the state that a real key would reach and then passes the outcome to report in the
    // Hot_key base. A false outcome is what the tests expect to see as one warning.
    void answer(bool taken)
    {
        current = taken ? State::registered : State::unavailable;
        report(taken);
    }

    // The outcome that register_key gives when it answers at once; answer is told its outcome
    // directly.
    bool succeeds = true;
    bool answers_at_once = true;
    // Tests set this directly to choose what the dialog's capability line shows when it opens.
    State current = State::off;
    std::vector<std::string> calls;
};

// The seven settings as the store holds them.
struct Settings {
    // The settings are ints, not bools, so stored() can show a missing entry as -1, and a stored 2
    // can be checked as a box shown on.
    int unsaved_warning, hot_key, startup, tray_icon, hide_editor, auto_paste;
    std::string sound;
    // Two Settings are equal only when all seven values match.
    bool operator==(const Settings&) const = default;
};

// Google Test uses this to print Settings in failure messages: the six numbers run together and
// are followed by the quoted sound name.
void PrintTo(const Settings& s, std::ostream* out)
{
    *out << s.unsaved_warning << s.hot_key << s.startup << s.tray_icon << s.hide_editor << s.auto_paste << " \""
         << s.sound << '"';
}

class ProgramOptions : public ::testing::Test {
protected:
    // SetUp builds its objects in a set order. The store comes first, then the report catcher,
    // then the sound recorder. The services come next, with the recording hot key put in, and the
    // main frame is made last from all of them. Warnings raised while these objects are built are
    // cleared so that the tests start from none.
    void SetUp() override
    {
        fs::remove_all(folder);
        fs::create_directories(folder);
        // Sqlite_registry::open fills registry and returns 0 on success; no test can run without
        // it.
        ASSERT_EQ(Sqlite_registry::open((folder / "registry.db").string(), registry), 0);
        profile = std::make_unique<Profile>(*registry, "Corvanta");
        // The previous presenter is kept so that TearDown can put it back. The new one fails the
        // test on any error or critical report and records the level and text of every report.
        previous_presenter =
            set_report_presenter([this](Report_level level, const std::string&, const std::string& message) {
                EXPECT_NE(level, Report_level::error);
                EXPECT_NE(level, Report_level::critical);
                levels.push_back(level);
                warnings.push_back(message);
            });
        auto recorder = std::make_unique<Recording_sound_player>();
        // A raw pointer is taken before ownership moves into the context, so tests can read what
        // was played.
        sounds = recorder.get();
        context.sound_player = std::move(recorder);

        services = std::make_unique<Cleaning_service>(context, *profile, CQuillmenderEditView::max_text_bytes);
        view = new CQuillmenderEditView(context, *profile, *services);
        auto key = std::make_unique<Recording_hot_key>();
        // Likewise, the raw pointer lets the tests steer the key and read its calls after the
        // services own it.
        hot_key = key.get();
        services->set_hot_key(std::move(key));
        frame = std::make_unique<CMainFrame>(context, *profile, view);
        // Whatever the new frame did with the tray is not what these tests are about.
        remove_tray_icon(context);
        warnings.clear();
        levels.clear();
    }
    // The tray icon is removed and the frame destroyed before the presenter is restored. Reports
    // raised while they close still reach the test's catcher.
    void TearDown() override
    {
        remove_tray_icon(context);
        frame.reset();
        set_report_presenter(previous_presenter);
        fs::remove_all(folder);
    }

    // Writes all seven values under "Settings", each under the entry name the program reads.
    void store(const Settings& s) const
    {
        profile->WriteProfileInt("Settings", "Unsaved Doc Warning", s.unsaved_warning);
        profile->WriteProfileInt("Settings", "Enable Hotkey", s.hot_key);
        profile->WriteProfileInt("Settings", "Run at Startup", s.startup);
        profile->WriteProfileInt("Settings", "Sys Tray Icon", s.tray_icon);
        profile->WriteProfileInt("Settings", "Hide Editor", s.hide_editor);
        profile->WriteProfileInt("Settings", "Auto Paste to Editor", s.auto_paste);
        profile->WriteProfileString("Settings", "Cleaning Sound", s.sound);
    }
    Settings stored() const
    {
        // The defaults -1 and "<missing>" cannot be stored by the tests, so a missing entry always
        // fails an equality with Settings.
        const auto flag = [this](const char* entry) { return profile->GetProfileInt("Settings", entry, -1); };
        return {flag("Unsaved Doc Warning"),
                flag("Enable Hotkey"),
                flag("Run at Startup"),
                flag("Sys Tray Icon"),
                flag("Hide Editor"),
                flag("Auto Paste to Editor"),
                profile->GetProfileString("Settings", "Cleaning Sound", "<missing>")};
    }

    std::unique_ptr<D_Program_Opts> open_dialog()
    {
        // The dialog is given the services' current clipboard watching, hot key state and shell
        // extension state. These are what its capability lines describe.
        auto dialog = std::make_unique<D_Program_Opts>(context, *profile, services->clipboard_watching(),
                                                       services->hot_key_state(), services->shell_extension().state());
        // OK is carried out as the program does it.
        QObject::connect(dialog.get(), &D_Program_Opts::options_chosen, [this](const Program_options& chosen) {
            apply_program_options(chosen, *profile, *services, *frame);
        });
        dialog->show();
        return dialog;
    }
    // Controls are found by their ids; box and sound_list cast to the type each id is expected to
    // have.
    static QCheckBox* box(QWidget& dialog, int id) { return by_id<QCheckBox>(dialog, id); }
    static QComboBox* sound_list(QWidget& dialog) { return by_id<QComboBox>(dialog, Options::cleaning_sound_choice); }
    static void press(QWidget& dialog, int id) { by_id<QPushButton>(dialog, id)->click(); }
    // Sets the check box id as the user would, by clicking it when it differs.
    static void set_box(QWidget& dialog, int id, int on)
    {
        // The box is clicked only when its state differs from the wanted one. The click runs the
        // same handlers a user's click would, which some tests depend on.
        if (box(dialog, id)->isChecked() != (on != 0))
            box(dialog, id)->click();
    }

    // Writes the program's desktop entry under the given data folder. user_data stands in for the
    // user's data folder and system_data for the system's.
    void put_desktop_entry(const fs::path& data_folder, const std::string& bytes) const
    {
        fs::create_directories(data_folder / "applications");
        std::ofstream(data_folder / "applications" / "org.quillmend.Quillmend.desktop", std::ios::binary) << bytes;
    }
    // The start-up entry lies in the autostart folder under XDG_CONFIG_HOME.
    fs::path autostart_entry() const { return folder / "config" / "autostart" / "org.quillmend.Quillmend.desktop"; }
    static std::string read(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The folder is unique to this process and test name. It must be declared before the
    // environment members that are built from it, because members are initialised in declaration
    // order.
    const fs::path folder =
        fs::temp_directory_path() / ("qm_program_options_" + std::to_string(::getpid()) + "_" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    const fs::path user_data = folder / "data";
    const fs::path system_data = folder / "system";
    // These members are constructed with the fixture, before SetUp runs, so everything SetUp
    // builds sees the test's own folders.
    Scoped_env home{"HOME", folder.string()};
    Scoped_env config{"XDG_CONFIG_HOME", (folder / "config").string()};
    Scoped_env data{"XDG_DATA_HOME", user_data.string()};
    Scoped_env data_dirs{"XDG_DATA_DIRS", system_data.string()};
    std::unique_ptr<Sqlite_registry> registry;
    std::unique_ptr<Profile> profile;
    Program_context context{std::make_unique<Cleaning_prefs>()};
    std::unique_ptr<Cleaning_service> services;
    std::unique_ptr<CMainFrame> frame;
    CQuillmenderEditView* view = nullptr;
    Recording_hot_key* hot_key = nullptr;
    Recording_sound_player* sounds = nullptr;
    std::vector<std::string> warnings;
    std::vector<Report_level> levels;
    Report_presenter previous_presenter;
};

// Each control is checked under the id the program uses for it, and its text is compared through
// without_mnemonic.
TEST_F(ProgramOptions, ShowsTheSevenSettingsUnderTheirTextsAndIds)
{
    auto dialog = open_dialog();
    EXPECT_EQ(dialog->windowTitle(), "Program Options");
    const struct {
        int id;
        const char* text;
    } boxes[] = {
        {Options::unsaved_warning_box, "When exiting, warn if the current document is unsaved."},
        {Options::enable_hot_key_box,
         "Clean the text on the clipboard when Control-Alt-C is pressed (works from any program)."},
        {Options::run_at_startup_box, "Start Quillmend when you log in."},
        {Options::tray_icon_box,
         "Minimize to the system tray, instead of the task bar.  (This allows quick access to common "
         "functions using the right mouse button.)"},
        {Options::hide_editor_box, "Hide the text editor (main window) when starting."},
        {Options::auto_paste_box, "Automatically paste cleaned text into the text editor."},
    };
    for (const auto& b : boxes) {
        ASSERT_NE(box(*dialog, b.id), nullptr) << b.id;
        EXPECT_EQ(without_mnemonic(box(*dialog, b.id)->text()), b.text);
    }
    QStringList items;
    // The list order is part of the check: "(none)" first, then the six sounds.
    for (int i = 0; i < sound_list(*dialog)->count(); ++i)
        items << sound_list(*dialog)->itemText(i);
    // Regression: the stored names were shown, foreign on a Linux desktop.
    EXPECT_EQ(items.join("|"), "(none)|Bell|Information|Warning|Error|Question|Message");
    QStringList labels;
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        labels << without_mnemonic(label->text());
    EXPECT_TRUE(labels.contains("Play this sound when cleaning from the clipboard is complete:"));
    EXPECT_TRUE(labels.contains("(On some systems, some sounds will be the same.)"));
    // The four buttons are checked by id; the help button uses the id help_current_task.
    for (const auto& [id, text] : {std::pair<int, const char*>{Options::play_sound_button, "Play"},
                                   {ok_id, "OK"},
                                   {cancel_id, "Cancel"},
                                   {help_current_task, "Help"}}) {
        auto* button = by_id<QPushButton>(*dialog, id);
        ASSERT_NE(button, nullptr) << id;
        EXPECT_EQ(without_mnemonic(button->text()), text);
    }
}

// GCC 12 at -O3 wrongly finds the cases' strings "maybe uninitialized" where
// the array is destroyed (every member is initialized).
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
// The cases run in order on one store. "missing" must come first, before any case stores values. A
// stored 2 shows as checked, so any non-zero value counts as on. The stored sound names "hand" and
// "System" show as "Error" and "Message".
TEST_F(ProgramOptions, ShowsTheStoredValuesAndOffAndNoSoundForMissingOnes)
{
    const struct {
        const char* name;
        bool stored;
        Settings settings;
        std::vector<bool> checked; // the boxes in their order
        const char* sound_shown;
    } cases[] = {
        {"missing", false, {}, {false, false, false, false, false, false}, "(none)"},
        {"stored", true, {1, 0, 1, 0, 2, 1, "hand"}, {true, false, true, false, true, true}, "Error"},
        {"stored", true, {0, 1, 0, 1, 0, 0, "System"}, {false, true, false, true, false, false}, "Message"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stored)
            store(c.settings);
        auto dialog = open_dialog();
        // The expected checked states follow boxes_in_order, so the box order and the vector must
        // match.
        for (std::size_t i = 0; i < std::size(boxes_in_order); ++i)
            EXPECT_EQ(box(*dialog, boxes_in_order[i])->isChecked(), c.checked[i]) << boxes_in_order[i];
        EXPECT_EQ(sound_list(*dialog)->currentText(), c.sound_shown);
    }
}
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic pop
#endif

// Everything already matches what the program does, so OK only writes back the seven values the
// dialog shows. Those values overwrite the four entries changed after the dialog opened.
TEST_F(ProgramOptions, OkWithoutChangesRewritesTheSevenValuesAndDoesNothingElse)
{
    const Settings shown{1, 1, 1, 1, 1, 1, "Question"};
    store(shown);
    put_desktop_entry(user_data, "entry");
    auto dialog = open_dialog();
    // Changed behind the dialog's back: OK writes what the dialog shows.
    profile->WriteProfileInt("Settings", "Unsaved Doc Warning", 0);
    profile->WriteProfileInt("Settings", "Hide Editor", 0);
    profile->WriteProfileInt("Settings", "Auto Paste to Editor", 0);
    profile->WriteProfileString("Settings", "Cleaning Sound", "Hand");

    press(*dialog, ok_id);

    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(stored(), shown);
    // The hot key box was on and stays on, so nothing is asked of the key.
    EXPECT_TRUE(hot_key->calls.empty());
    // Run at startup was already stored as on. OK does not write a start-up entry, even though a
    // desktop entry exists to copy.
    EXPECT_FALSE(fs::exists(autostart_entry()));
    EXPECT_FALSE(context.tray_icon && context.tray_icon->isVisible());
    EXPECT_FALSE(frame->isVisible());
    EXPECT_TRUE(sounds->played.empty());
    EXPECT_TRUE(warnings.empty());
}

// The key is asked for only when the box goes from off to on, and given back only when it goes
// from on to off. A key that cannot be taken produces one warning: the fixed prefix followed by
// the key's failure_advice.
TEST_F(ProgramOptions, HotKeyIsRegisteredOrGivenBackWhenTheSettingChanges)
{
    const struct {
        const char* name;
        int was, now;
        bool registers;
        std::vector<std::string> calls;
        std::vector<std::string> warnings;
    } cases[] = {
        {"off to on", 0, 1, true, {"register"}, {}},
        {"off to on, key taken",
         0,
         1,
         false,
         {"register"},
         {"Can't enable the Control-Alt-C hot key.  Another program may be using this key combination."}},
        {"on to off", 1, 0, true, {"unregister"}, {}},
        {"stays on", 1, 1, true, {}, {}},
        {"stays off", 0, 0, true, {}, {}},
    };
    // Each case restores the stored value, the key's outcome and the recorded calls and warnings.
    // No case then depends on the one before it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store({0, c.was, 0, 0, 0, 0, "(none)"});
        hot_key->calls.clear();
        hot_key->succeeds = c.registers;
        warnings.clear();
        auto dialog = open_dialog();
        set_box(*dialog, Options::enable_hot_key_box, c.now);
        press(*dialog, ok_id);
        EXPECT_EQ(hot_key->calls, c.calls);
        EXPECT_EQ(warnings, c.warnings);
        // A key another program holds is tried again at the next start.
        EXPECT_EQ(stored().hot_key, c.now);
    }
}

// The desktop may answer long after OK: nothing is said while it thinks, and
// its refusal is said once, when it comes.
TEST_F(ProgramOptions, AHotKeyAnswerThatComesLaterIsReportedOnceWhenItComes)
{
    store({0, 0, 0, 0, 0, 0, "(none)"});
    hot_key->answers_at_once = false;
    auto dialog = open_dialog();
    set_box(*dialog, Options::enable_hot_key_box, 1);
    press(*dialog, ok_id);
    EXPECT_EQ(hot_key->calls, std::vector<std::string>{"register"});
    EXPECT_TRUE(warnings.empty());
    hot_key->answer(false);
    EXPECT_EQ(warnings, std::vector<std::string>{"Can't enable the Control-Alt-C hot key.  Another program may be "
                                                 "using this key combination."});
    // The user works elsewhere by then: a notice, which waits for no answer.
    EXPECT_EQ(levels, std::vector<Report_level>{Report_level::notice});
}

// The console line, which the program prints only with QUILLMEND_CONSOLE=1
// (read once per process: ctest runs each test in a process of its own).
class ProgramOptionsConsole : public ProgramOptions {
protected:
    Scoped_env console{"QUILLMEND_CONSOLE", "1"};
};

// Regression: "Hot key registered." was printed when the key was asked for,
// before (and whether or not) the desktop granted it.
TEST_F(ProgramOptionsConsole, HotKeyRegisteredIsPrintedOnlyWhenTheKeyIsGranted)
{
    // The console setting is read once per process, so a process that started with it off cannot
    // turn it on here.
    if (!console_enabled())
        GTEST_SKIP() << "the console was off when this process started";
    store({0, 0, 0, 0, 0, 0, "(none)"});
    hot_key->answers_at_once = false;
    auto dialog = open_dialog();
    set_box(*dialog, Options::enable_hot_key_box, 1);
    ::testing::internal::CaptureStderr();
    press(*dialog, ok_id);
    const std::string while_waiting = ::testing::internal::GetCapturedStderr();
    ::testing::internal::CaptureStderr();
    hot_key->answer(true);
    const std::string when_granted = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(while_waiting.find("Hot key registered."), std::string::npos) << while_waiting;
    EXPECT_NE(when_granted.find("Hot key registered.\n"), std::string::npos) << when_granted;
    EXPECT_TRUE(warnings.empty());
}

// Each hot key state has its own line. The line is found by object name and must lie below the
// last check box.
TEST_F(ProgramOptions, ShowsWhatWorksInThisSessionUnderTheControls)
{
    const struct {
        Hot_key::State state;
        const char* text;
    } cases[] = {
        {Hot_key::State::registered, "Hot key: works in every program"},
        {Hot_key::State::pending, "Hot key: waiting for the desktop's answer"},
        {Hot_key::State::taken, "Hot key: taken by another program"},
        {Hot_key::State::unavailable, "Hot key: not available in this session"},
        {Hot_key::State::off, "Hot key: turned off"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The state is set before the dialog opens because open_dialog passes the key's state at
        // that moment.
        hot_key->current = c.state;
        auto dialog = open_dialog();
        const auto* auto_clean = dialog->findChild<QLabel*>("auto_clean_capability");
        const auto* key = dialog->findChild<QLabel*>("hot_key_capability");
        ASSERT_TRUE(auto_clean && key);
        // Offscreen there is no shared clipboard to watch.
        EXPECT_EQ(auto_clean->text(), "Auto Clean: not available in this session");
        EXPECT_EQ(key->text(), c.text);
        EXPECT_GT(key->y(), box(*dialog, Options::auto_paste_box)->y());
    }
}

// In a GNOME session the shell's extension decides what works; installed
// but off, the dialog says how to turn it on.
TEST_F(ProgramOptions, TellsWhatTheShellsExtensionMakesWork)
{
    const struct {
        Shell_extension::State state;
        const char* auto_clean;
        const char* hot_key;
        bool advice;
    } cases[] = {
        {Shell_extension::State::present, "Auto Clean: watches every program", "Hot key: works in every program",
         false},
        {Shell_extension::State::installed_off, "Auto Clean: not available in this session",
         "Hot key: not available in this session", true},
        {Shell_extension::State::absent, "Auto Clean: not available in this session",
         "Hot key: not available in this session", false},
    };
    store({0, 1, 0, 0, 0, 0, "(none)"});
    hot_key->current = Hot_key::State::unavailable;
    auto owned = std::make_unique<Fake_shell_extension>();
    // A reference is kept before ownership moves into the services, so each case can set the
    // fake's state.
    Fake_shell_extension& shell = *owned;
    services->set_shell_extension(std::move(owned));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.auto_clean + std::string(", advice ") + (c.advice ? "shown" : "not shown"));
        shell.current = c.state;
        auto dialog = open_dialog();
        EXPECT_EQ(dialog->findChild<QLabel*>("auto_clean_capability")->text(), c.auto_clean);
        EXPECT_EQ(dialog->findChild<QLabel*>("hot_key_capability")->text(), c.hot_key);
        const auto* advice = dialog->findChild<QLabel*>("shell_extension_advice");
        ASSERT_EQ(advice != nullptr, c.advice);
        if (advice) {
            EXPECT_TRUE(advice->text().contains("gnome-extensions enable quillmend@quillmend.org"))
                << advice->text().toStdString();
        }
    }
    // GNOME on X11: the program watches every program and holds the key
    // itself, and the extension would add nothing.
    services->set_clipboard(std::make_unique<Memory_clipboard>());
    hot_key->current = Hot_key::State::registered;
    shell.current = Shell_extension::State::installed_off;
    EXPECT_EQ(open_dialog()->findChild<QLabel*>("shell_extension_advice"), nullptr);
}

// Regression: the hot key's line kept saying what worked when the dialog
// opened while the box under it was switched, e.g. "works in every program"
// with the box cleared.
TEST_F(ProgramOptions, TheHotKeyLineFollowsItsBoxWhileTheDialogIsOpen)
{
    const struct {
        Hot_key::State state;
        int stored;
        const char* switched;
        const char* back;
    } cases[] = {
        {Hot_key::State::registered, 1, "Hot key: turned off", "Hot key: works in every program"},
        {Hot_key::State::taken, 1, "Hot key: turned off", "Hot key: taken by another program"},
        {Hot_key::State::off, 0, "Hot key: asked for when you click OK", "Hot key: turned off"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.switched);
        store({0, c.stored, 0, 0, 0, 0, "(none)"});
        hot_key->current = c.state;
        auto dialog = open_dialog();
        const auto* line = dialog->findChild<QLabel*>("hot_key_capability");
        ASSERT_NE(line, nullptr);
        set_box(*dialog, Options::enable_hot_key_box, 1 - c.stored);
        EXPECT_EQ(line->text(), c.switched);
        set_box(*dialog, Options::enable_hot_key_box, c.stored);
        EXPECT_EQ(line->text(), c.back);
    }
}

// With no desktop entry of the program's, the start-up entry is written with the program file
// quoted on its Exec line. Once a user and a system desktop entry exist, the user's is copied byte
// for byte.
TEST_F(ProgramOptions, StartUpEntryIsCopiedOrRemovedWhenTheSettingChanges)
{
    // Without a desktop entry of the program's, the entry is one of its own.
    store({0, 0, 0, 0, 0, 0, "(none)"});
    auto dialog = open_dialog();
    set_box(*dialog, Options::run_at_startup_box, 1);
    press(*dialog, ok_id);
    EXPECT_NE(read(autostart_entry()).find("\nExec=\"" + program_file() + "\"\n"), std::string::npos);
    EXPECT_EQ(stored().startup, 1);
    EXPECT_TRUE(warnings.empty());

    put_desktop_entry(user_data, "[Desktop Entry]\nName=Quillmend (user)\nExec=sh\n");
    put_desktop_entry(system_data, "[Desktop Entry]\nName=Quillmend (system)\nExec=sh\n");
    // Storing off again makes the box open unchecked, so checking it counts as a change and the
    // entry is copied again over the one written before.
    store({0, 0, 0, 0, 0, 0, "(none)"});
    dialog = open_dialog();
    set_box(*dialog, Options::run_at_startup_box, 1);
    press(*dialog, ok_id);
    EXPECT_EQ(read(autostart_entry()), "[Desktop Entry]\nName=Quillmend (user)\nExec=sh\n");
    EXPECT_EQ(stored().startup, 1);

    dialog = open_dialog();
    set_box(*dialog, Options::run_at_startup_box, 0);
    press(*dialog, ok_id);
    EXPECT_FALSE(fs::exists(autostart_entry()));
    EXPECT_EQ(stored().startup, 0);

    // Switched off in another way meanwhile: removing a missing entry is quiet.
    store({0, 0, 1, 0, 0, 0, "(none)"});
    dialog = open_dialog();
    set_box(*dialog, Options::run_at_startup_box, 0);
    press(*dialog, ok_id);
    EXPECT_TRUE(warnings.empty());
}

// Each failure gives one warning, and only its start is compared. The new setting is stored all
// the same. A file named config leaves no room for an autostart folder. A folder standing where
// the entry goes can be neither written over nor removed.
TEST_F(ProgramOptions, StartUpEntryFailuresWarnAndTheSettingIsStillStored)
{
    const struct {
        const char* name;
        int was, now;
        bool user_entry;
        bool config_is_a_file;
        bool folder_in_the_entrys_place;
        const char* warning;
    } cases[] = {
        {"no autostart folder", 0, 1, true, true, false, "Unable to get startup folderlocation."},
        {"entry cannot be written", 0, 1, true, false, true, "Unable to create the shortcut in the startup folder."},
        {"entry cannot be removed", 1, 0, true, false, true, "Unable to delete the shortcut in the startup folder."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The data and config folders are cleared so that each case builds only its own obstacle.
        fs::remove_all(user_data);
        fs::remove_all(folder / "config");
        if (c.user_entry)
            put_desktop_entry(user_data, "entry");
        if (c.config_is_a_file)
            std::ofstream(folder / "config") << "not a folder";
        if (c.folder_in_the_entrys_place)
            fs::create_directories(autostart_entry() / "inside");
        store({0, 0, c.was, 0, 0, 0, "(none)"});
        warnings.clear();

        auto dialog = open_dialog();
        set_box(*dialog, Options::run_at_startup_box, c.now);
        press(*dialog, ok_id);

        const std::string expected = c.warning;
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings.front().substr(0, expected.size()), expected);
        EXPECT_EQ(stored().startup, c.now);
    }
}

// The icon is made visible even though the offscreen session has no tray, which gives the tray
// warning. When the tray is turned off while the frame is hidden, the frame is shown again.
TEST_F(ProgramOptions, TrayIconIsAddedOrRemovedWhenTheSettingChanges)
{
    store({0, 0, 0, 0, 0, 0, "(none)"});
    // Shown once only: the fixture's frame may have shown it already.
    profile->WriteProfileInt("Settings", "Tray Warning Shown", 0);
    auto dialog = open_dialog();
    set_box(*dialog, Options::tray_icon_box, 1);
    press(*dialog, ok_id);
    EXPECT_TRUE(context.tray_icon && context.tray_icon->isVisible());
    // Offscreen there is no tray to show it in.
    EXPECT_EQ(warnings, std::vector<std::string>{
                            "Can't place icon in system tray.  This desktop shows no system tray: Quillmend "
                            "minimizes to the task bar instead, and its tray menu is not available.  The icon "
                            "appears if a tray starts later."});
    EXPECT_EQ(stored().tray_icon, 1);

    // The main window is hidden in the tray: without the tray it must come back.
    frame->hide();
    dialog = open_dialog();
    set_box(*dialog, Options::tray_icon_box, 0);
    press(*dialog, ok_id);
    EXPECT_FALSE(context.tray_icon && context.tray_icon->isVisible());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(stored().tray_icon, 0);
}

// Play uses the sound the list shows, not the stored "Hand". "(none)" plays nothing, and without
// OK the store keeps "Hand".
TEST_F(ProgramOptions, PlayPlaysTheSoundShownWhateverIsStored)
{
    store({0, 0, 0, 0, 0, 0, "Hand"});
    auto dialog = open_dialog();
    const struct {
        const char* shown;
        std::vector<std::string> played;
    } cases[] = {{"Error", {"dialog-error"}}, {"Bell", {"bell"}}, {"(none)", {}}};
    for (const auto& c : cases) {
        sounds->played.clear();
        sound_list(*dialog)->setCurrentText(c.shown);
        press(*dialog, Options::play_sound_button);
        EXPECT_EQ(sounds->played, c.played) << c.shown;
    }
    EXPECT_EQ(stored().sound, "Hand");
}

// The list shows the desktop's names; the setting keeps the names it always had.
TEST_F(ProgramOptions, ChosenSoundIsStoredUnderItsStoredName)
{
    // Each case first stores "Question", so the chosen sound is always a change. The ASSERT
    // confirms that setCurrentText found the shown name in the list.
    const struct {
        const char* shown;
        const char* stored;
    } cases[] = {
        {"Warning", "Exclamation"}, {"Bell", "Standard Beep"}, {"Message", "System Default"}, {"(none)", "(none)"}};
    for (const auto& c : cases) {
        store({0, 0, 0, 0, 0, 0, "Question"});
        auto dialog = open_dialog();
        sound_list(*dialog)->setCurrentText(c.shown);
        ASSERT_EQ(sound_list(*dialog)->currentText(), c.shown);
        press(*dialog, ok_id);
        EXPECT_EQ(stored().sound, c.stored) << c.shown;
    }
}

// Every box is toggled and a new sound is chosen and played. Cancel then leaves the store, the
// key, the start-up entry and the tray as they were. Only the played sound shows that anything
// happened.
TEST_F(ProgramOptions, CancelAfterPlayAndChangesChangesNothing)
{
    const Settings before{1, 0, 0, 1, 0, 1, "Asterisk"};
    store(before);
    put_desktop_entry(user_data, "entry");
    auto dialog = open_dialog();
    for (int id : boxes_in_order)
        box(*dialog, id)->click();
    sound_list(*dialog)->setCurrentText("Warning");
    press(*dialog, Options::play_sound_button);
    press(*dialog, cancel_id);

    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(stored(), before);
    EXPECT_TRUE(hot_key->calls.empty());
    EXPECT_FALSE(fs::exists(autostart_entry()));
    EXPECT_FALSE(context.tray_icon && context.tray_icon->isVisible());
    EXPECT_EQ(sounds->played, std::vector<std::string>{"dialog-warning"});
    EXPECT_TRUE(warnings.empty());
}

// The whole program: the command opens the dialog with the tray menu held off.
using ProgramOptionsCommand = App_fixture;

TEST_F(ProgramOptionsCommand, RunsTheDialogWithTheTrayMenuHeldOffAndAutoCleanAllowed)
{
    // The starting values are the opposite of those expected, so a callback that never ran fails
    // the checks.
    int options_open = -1;
    bool auto_clean_paused = true;
    QString title;
    // While the dialog is open, the callback reads whether the program marks options as open and
    // whether Auto Clean is paused. It then closes the dialog with Cancel.
    when_modal_opens([&](QWidget* modal) {
        options_open = context.g_options_open;
        auto_clean_paused = context.auto_clean_paused();
        title = modal->windowTitle();
        by_id<QPushButton>(*modal, cancel_id)->click();
    });
    app.main_frame()->action(options_program)->trigger();
    EXPECT_EQ(title, "Program Options");
    EXPECT_EQ(options_open, 1);
    EXPECT_FALSE(auto_clean_paused);
    // Once the dialog has closed, the program no longer marks options as open.
    EXPECT_EQ(context.g_options_open, 0);
}

} // namespace
