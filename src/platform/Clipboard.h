// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's clipboard (on X11 the CLIPBOARD selection, not PRIMARY) as
// the clipboard monitor sees it.
#pragma once

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <memory>

// The format the program adds to everything it puts on the clipboard, so it
// can tell its own changes from other programs' whatever order the change
// notifications arrive in.
inline constexpr char clipboard_owner_format[] = "application/x-quillmend-owner";
// The format and value password managers use to mark a copied secret.
inline constexpr char clipboard_secret_format[] = "x-kde-passwordManagerHint";
inline constexpr char clipboard_secret_value[] = "secret";

// How much of the other programs' copying the program sees.
enum class Clipboard_watching {
    every_program, // every copy, whichever program has the focus
    while_active,  // copies only while the program's window is active
    not_available, // none: the session has no shared clipboard
};

class Clipboard {
public:
    virtual ~Clipboard() = default;

    // Whether the clipboard's content can be read now. The answer cannot
    // change while the program waits for it, so it is asked once.
    virtual bool open() = 0;
    // The formats (MIME types) it offers: none after its owner exited.
    virtual QStringList formats() = 0;
    virtual bool has_text() = 0;
    // Whether this program put the content there.
    virtual bool is_own() = 0;
    // Whether a password manager marked the content as secret.
    virtual bool is_secret() = 0;
    // The text as UTF-8, with "\n" line ends; empty when there is none, its
    // owner did not deliver it, or its bytes are not valid in the encoding
    // its format declares (such text would come back with its bad bytes
    // replaced).
    virtual QByteArray text() = 0;
    // Replaces everything on the clipboard by text (UTF-8) alone, marked as the
    // program's own; false when the text is not there afterwards because a
    // newer copy came first (an X server refuses an owner change older than
    // the selection's last one, and Qt's is as old as the last event the
    // program handled) or right after.
    virtual bool set_text(const QByteArray& text) = 0;
    // A number that changes with every change of the content, as far as the
    // program has heard of it: equal numbers mean the content read then is
    // still there.
    virtual unsigned long long generation() = 0;
    virtual Clipboard_watching watching() const = 0;

    // Called on the user-interface thread after every change of the content,
    // the program's own changes included.
    std::function<void()> on_changed;
};

// The session's clipboard: through a Wayland data-control protocol where the
// compositor offers one, else through Qt.
std::unique_ptr<Clipboard> make_clipboard();
