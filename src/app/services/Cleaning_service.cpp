// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cleaning_service.h"

#include "Background_event.h"
#include "Cleaning_prefs.h"
#include "Handed_clipboard.h"
#include "Profile.h"
#include "Program_context.h"
#include "Text_cleaner.h"
#include "capability_texts.h"
#include "diagnostics.h"

Cleaning_service::Cleaning_service(Program_context& context, Profile& profile, qsizetype text_limit)
    : context(context), profile(profile), cleaner(std::make_unique<Text_cleaner>(context.g_prefs->current_prefs)),
      text_limit(text_limit)
{
    set_hot_key(make_hot_key());
    set_clipboard(make_clipboard());
    set_shell_extension(make_shell_extension());
}

Cleaning_service::~Cleaning_service()
{
    trace_location(QM_HERE);
    monitor->leave_viewer_chain();
    if (profile.get(Program_setting::enable_hot_key) != 0)
        global_key->unregister_key();
    save_settings();
    trace_location(QM_HERE);
}

void Cleaning_service::save_settings()
{
    if (!profile.set(Program_setting::auto_clean, auto_clean() ? 1 : 0))
        report_warning_last_error(QM_TEXT("CQuillmenderEditView", "Unable to save AutoClean setting."));
}

void Cleaning_service::start(const std::string& word_list_folder)
{
    trace_location(QM_HERE);
    // 0 is off; 1, any other value and no value at all are on.
    set_auto_clean(profile.get(Program_setting::auto_clean) != 0);
    read_program_settings();
    cleaner->engine.load_word_lists(word_list_folder);
    monitor->start();
    console_print("%s.\n", auto_clean_capability(clipboard_watching()));
    if (profile.get(Program_setting::enable_hot_key) != 0)
        global_key->register_key();
    trace_location(QM_HERE);
}

void Cleaning_service::read_program_settings()
{
    auto_paste = profile.get(Program_setting::auto_paste_to_editor) != 0;
    cleaning_sound = profile.get(Program_setting::cleaning_sound);
}

void Cleaning_service::set_auto_clean(bool on)
{
    auto_clean_on = on;
    share_auto_clean();
}

void Cleaning_service::share_auto_clean()
{
    const bool shell_there = shell && shell->state() == Shell_extension::State::present;
    // Both would clean a copy made while the program's window is active.
    monitor->auto_clean = auto_clean_on && !shell_there;
    if (shell_monitor)
        shell_monitor->auto_clean = auto_clean_on;
    if (shell)
        shell->show_auto_clean(auto_clean_on);
}

void Cleaning_service::set_clipboard(std::unique_ptr<Clipboard> clipboard)
{
    // A clipboard of the tests' own replaces the monitor; Auto Clean stays as it was.
    monitor = std::make_unique<Clipboard_monitor>(*cleaner, context, text_limit, std::move(clipboard));
    share_auto_clean();
    follow(*monitor);
}

void Cleaning_service::set_shell_extension(std::unique_ptr<Shell_extension> extension)
{
    shell = std::move(extension);
    auto clipboard = std::make_unique<Handed_clipboard>();
    handed = clipboard.get();
    shell_monitor = std::make_unique<Clipboard_monitor>(*cleaner, context, text_limit, std::move(clipboard));
    // A handed copy is cleaned before its call is answered; only the end of a burst waits.
    shell_monitor->defer = [later = shell_monitor->defer](int delay_ms, std::function<void()> work) {
        if (delay_ms == 0)
            work();
        else
            later(delay_ms, std::move(work));
    };
    // Nothing is on the handed clipboard before the first copy comes.
    shell_monitor->start();
    follow(*shell_monitor);
    shell->on_copied = [this](const QByteArray& text, const QStringList& formats) {
        return handed->hand(text, formats, handed->on_changed);
    };
    shell->on_hot_key = [this](const QByteArray& text, const QStringList& formats) {
        return handed->hand(text, formats, [this] {
            if (profile.get(Program_setting::enable_hot_key) != 0)
                clean_for_hot_key(*shell_monitor);
        });
    };
    shell->on_state_changed = [this] {
        share_auto_clean();
        console_print("%s.\n", auto_clean_capability(clipboard_watching()));
        console_print("%s.\n", hot_key_capability(hot_key_state()));
    };
    share_auto_clean();
}

Clipboard_watching Cleaning_service::clipboard_watching()
{
    if (shell->state() == Shell_extension::State::present)
        return Clipboard_watching::every_program;
    return monitor->clipboard().watching();
}

Hot_key::State Cleaning_service::hot_key_state() const
{
    if (shell->state() == Shell_extension::State::present && profile.get(Program_setting::enable_hot_key) != 0)
        return Hot_key::State::registered;
    return global_key->state();
}

void Cleaning_service::follow(Clipboard_monitor& watcher)
{
    // The one conversion of a clipboard cleaning's text, made only for Auto Paste.
    connect(&watcher, &Clipboard_monitor::clipboard_cleaned, this, [this](const QByteArray& text) {
        if (auto_paste)
            emit text_to_paste(QString::fromUtf8(text), text.size());
    });
    connect(&watcher, &Clipboard_monitor::written_back, this, [this] { context.play_cleaning_sound(cleaning_sound); });
    // After a copy elsewhere or the hot key the warning is a notice (Background_event).
    connect(&watcher, &Clipboard_monitor::text_refused, this, [] {
        report_warning(QM_TEXT("CQuillmenderEditView",
                               "Unable to clean the text on the clipboard.  It is larger than 1 MB, the most text the "
                               "editor holds; the clipboard keeps it as it was.  The command quillmend-clean cleans "
                               "larger texts."));
    });
    connect(&watcher, &Clipboard_monitor::files_or_picture_replaced, this,
            &Cleaning_service::files_or_picture_replaced);
}

void Cleaning_service::set_hot_key(std::unique_ptr<Hot_key> key)
{
    global_key = std::move(key);
    global_key->on_pressed = [this] { clean_clipboard_for_hot_key(); };
    // The desktop may answer long after the key was asked for, while the
    // user works elsewhere: its refusal is a notice.
    global_key->on_result = [this](bool taken) {
        const Background_event answered;
        console_print("%s.\n", hot_key_capability(hot_key_state()));
        if (taken)
            console_print("Hot key registered.\n");
        else if (hot_key_state() != Hot_key::State::registered) // the shell's extension holds it
            report_warning(QM_TEXT("CQuillmenderEditView", "Can't enable the Control-Alt-C hot key.  %1")
                               .arg(Message("Hot_key", global_key->failure_advice())));
    };
}

void Cleaning_service::clean_clipboard_text()
{
    trace_location(QM_HERE);
    monitor->clean_clipboard();
    trace_location(QM_HERE);
}

void Cleaning_service::clean_clipboard_for_hot_key() { clean_for_hot_key(*monitor); }

void Cleaning_service::clean_for_hot_key(Clipboard_monitor& watcher)
{
    trace_location(QM_HERE);
    console_print("Handling Hot Key.\n");
    // Pressed in another program, which keeps the focus: nothing may wait for an answer there.
    const Background_event pressed_elsewhere;
    watcher.clean_clipboard();
    trace_location(QM_HERE);
}
