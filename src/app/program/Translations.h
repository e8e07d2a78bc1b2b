// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's texts in the user's language: Qt's own catalogue (the
// standard buttons, dialogs and context menus) and the program's, installed
// into the application for as long as the object lives, with the translator
// of the messages core and the engine report (Message). The language is the
// system locale's, which follows LC_ALL, LC_MESSAGES, LANG and LANGUAGE; a
// language without a catalogue stays English.
#pragma once

#include "Message.h"

#include <QLocale>
#include <QString>
#include <QTranslator>

class Translations {
public:
    // Needs the application object. folder holds the program's catalogues,
    // quillmend_<language>.qm.
    explicit Translations(const QLocale& locale = QLocale::system(), const QString& folder = catalogue_folder());
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // translations/ in the folder of the word lists: bin/translations in a
    // build tree, share/quillmend/translations when installed.
    static QString catalogue_folder();

    // The files in use, or "" for a catalogue not found.
    QString qt_catalogue() const { return qt_texts.filePath(); }
    QString program_catalogue() const { return program_texts.filePath(); }

private:
    QTranslator qt_texts;
    QTranslator program_texts;
    Message_translator previous_translator;
};
