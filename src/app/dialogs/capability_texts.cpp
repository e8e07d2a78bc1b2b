// SPDX-License-Identifier: GPL-3.0-or-later
#include "capability_texts.h"

#include <QtGlobal>

// QT_TRANSLATE_NOOP only marks each literal for the catalogue and returns it unchanged. Every
// function here returns untranslated English, with static lifetime, and callers translate it with
// the context "capability_texts" where needed.
const char* auto_clean_capability(Clipboard_watching watching)
{
    switch (watching) {
    case Clipboard_watching::every_program:
        return QT_TRANSLATE_NOOP("capability_texts", "Auto Clean: watches every program");
    case Clipboard_watching::while_active:
        return QT_TRANSLATE_NOOP("capability_texts", "Auto Clean: only while this window is active");
    // not_available, and any value outside the enum, falls through to the text after the switch.
    // The function therefore never returns null.
    case Clipboard_watching::not_available:
        break;
    }
    return QT_TRANSLATE_NOOP("capability_texts", "Auto Clean: not available in this session");
}

const char* hot_key_capability(Hot_key::State state)
{
    switch (state) {
    case Hot_key::State::registered:
        return QT_TRANSLATE_NOOP("capability_texts", "Hot key: works in every program");
    case Hot_key::State::pending:
        return QT_TRANSLATE_NOOP("capability_texts", "Hot key: waiting for the desktop's answer");
    case Hot_key::State::taken:
        return QT_TRANSLATE_NOOP("capability_texts", "Hot key: taken by another program");
    case Hot_key::State::unavailable:
        return QT_TRANSLATE_NOOP("capability_texts", "Hot key: not available in this session");
    // Like not_available above, off takes the text after the switch.
    case Hot_key::State::off:
        break;
    }
    return QT_TRANSLATE_NOOP("capability_texts", "Hot key: turned off");
}

// Example: wanted false gives "turned off" whatever the state. Wanted true with state off gives
// "asked for when you click OK". Otherwise the text follows the current state.
const char* hot_key_choice(Hot_key::State state, bool wanted)
{
    if (!wanted)
        return hot_key_capability(Hot_key::State::off);
    if (state == Hot_key::State::off)
        return QT_TRANSLATE_NOOP("capability_texts", "Hot key: asked for when you click OK");
    return hot_key_capability(state);
}

// The function returns null unless the extension is installed but off. Even then it returns null
// when watching covers every program and the hot key is registered, because both already work.
const char* shell_extension_advice(Shell_extension::State state, Clipboard_watching watching,
                                   Hot_key::State hot_key_state)
{
    // GNOME on X11 lets the program watch and grab the key itself.
    if (state != Shell_extension::State::installed_off ||
        (watching == Clipboard_watching::every_program && hot_key_state == Hot_key::State::registered))
        return nullptr;
    return QT_TRANSLATE_NOOP("capability_texts",
                             "Auto Clean and the hot key work in every program once the Quillmend extension for "
                             "GNOME Shell is on: turn it on in the Extensions app, or run \"gnome-extensions enable "
                             "quillmend@quillmend.org\".  A newly installed extension shows there after you log in "
                             "again.");
}
