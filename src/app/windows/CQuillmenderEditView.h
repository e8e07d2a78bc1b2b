// SPDX-License-Identifier: GPL-3.0-or-later
// The editor: one plain-text edit control that wraps at the window's edge,
// shows "Courier New" at a chosen size, and cleans the whole text or the
// selection as one undoable edit with the cleaning services it is handed.
#pragma once

#include "diagnostics.h"

#include <QList>
#include <QPlainTextEdit>
#include <utility>

class Cleaning_service;
class Profile;
class Program_context;

class CQuillmenderEditView : public QPlainTextEdit {
    Q_OBJECT

public:
    // The largest text a document may hold, in bytes of its file.
    static constexpr qsizetype max_text_bytes = 1'048'575;

    CQuillmenderEditView(Program_context& context, Profile& profile, Cleaning_service& services,
                         QWidget* parent = nullptr);
    // Saves "Font Size".
    ~CQuillmenderEditView() override;
    void save_settings();

    void set_font_size(int points);
    int font_size() const { return font_points; }
    // Tab stops every `characters` characters of the editor's font.
    void set_tab_stops(int characters);

    // Enabling rules of the editor's commands.
    bool can_clean_everything() const;
    bool has_selection() const;

    // The whole text with "\n" line ends, every character as typed (no-break
    // spaces included, which toPlainText would turn into blanks).
    QString document_text() const;
    // Replaces the whole text (a file opened, a new document); not undoable.
    void set_document_text(const QString& text);

    // Replaces each of the ranges (start, end), ascending and not overlapping,
    // by text as one undoable edit and puts the caret after the last one,
    // unless the result would exceed the text limit (then warns, changes nothing).
    // text_bytes: text's size in UTF-8 when the caller knows it.
    bool replace_ranges(const QList<std::pair<int, int>>& ranges, const QString& text, qsizetype text_bytes = -1);

    // Replaces the whole text as one undoable edit (false and a warning when it does not fit).
    bool replace_whole_text(const QString& text, qsizetype text_bytes = -1)
    {
        return replace_ranges({{0, document()->characterCount() - 1}}, text, text_bytes);
    }
    // The warning given when text does not fit into the editor.
    static constexpr const char* text_limit_message = QT_TRANSLATE_NOOP(
        "CQuillmenderEditView", "Unable to complete this operation.  The maximum amount of text has been exceeded.");
    static Message text_limit_warning() { return Message("CQuillmenderEditView", text_limit_message); }
    static void report_text_limit() { report_warning(text_limit_warning()); }

public slots:
    void OnCleanEverything();
    void OnCleanSelected();
    void OnEditCopy();
    void OnEditCut();
    void OnEditSelectAll();
    // Inverts Auto Clean; switching it on shows the Auto Clean warning when
    // "Show Auto Clean Warning" is on.
    void OnAutoClean();
    void OnCleanClipboardText();
    // The Auto Clean warning, while Auto Clean is on and "Show Auto Clean
    // Warning" is not 0; Auto Clean pauses while it is open.
    void warn_about_auto_clean();
    // Auto Paste: a clipboard cleaning's text replaces the editor's text as
    // one undoable edit, unless that text belongs to a file or holds edits
    // not saved (the status bar says so).
    // utf8_bytes: its size in UTF-8 when known.
    void paste_cleaned(const QString& text, qsizetype utf8_bytes = -1);

signals:
    // Auto Clean was switched: the check marks and the "AUTO" pane follow.
    void auto_clean_changed(bool on);
    // Clean Clipboard Text replaced files or a picture on the clipboard by
    // the cleaned text: the status bar says so.
    void clipboard_files_or_picture_replaced();

protected:
    // The editor's own copies carry the program's clipboard format.
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool replace_range(int start, int end, const QString& text) { return replace_ranges({{start, end}}, text); }
    bool fits(qsizetype removed_bytes, qsizetype added_bytes) const;
    // Wraps anywhere when text, about to come in, holds a run without a
    // blank so long that wrapping at word boundaries would stall the window;
    // a whole new text without one (whole_text) wraps at words again.
    void fit_wrapping(const QString& text, bool whole_text);
    static qsizetype file_bytes(const QString& text);

    Program_context& context;
    Profile& profile;
    Cleaning_service& services;
    int font_points = 10;
    int tab_characters = 4;
    // The document's revision right after the last Auto Paste.
    int auto_pasted_revision = -1;
};
