// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop shell's part of Auto Clean and the hot key where the shell
// alone sees every copy and owns the key bindings (GNOME Shell): the
// program's extension there hands it each copy and each press of
// Ctrl+Alt+C, and the program answers with the text to put back. This base
// is a shell without such an extension (Windows, tests).
#pragma once

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class Shell_extension {
public:
    enum class State {
        absent,        // no extension for this desktop, or not installed
        installed_off, // installed for the running shell, which has not turned it on
        present        // turned on, and it announced itself to the program
    };

    virtual ~Shell_extension() = default;

    virtual State state() const { return State::absent; }
    // Tells the extension whether Auto Clean is on, so it hands no copies while it is off.
    virtual void show_auto_clean(bool /*on*/) {}

    // A copy made in any program (UTF-8 text and the formats it is offered
    // in), or the clipboard's content when the hot key was pressed: the
    // answer is the text the shell puts back, or nothing to leave it alone.
    using Cleaning = std::function<std::optional<QByteArray>(const QByteArray& text, const QStringList& formats)>;
    Cleaning on_copied;
    Cleaning on_hot_key;
    // The extension announced itself, or went away with the shell.
    std::function<void()> on_state_changed;
};

// The session's shell: on Linux the program's service on the session bus,
// which the GNOME Shell extension calls; elsewhere the base.
std::unique_ptr<Shell_extension> make_shell_extension();
