// SPDX-License-Identifier: GPL-3.0-or-later
#include "CQuillmenderEditView.h"

#include "Auto_clean_paused.h"
#include "Cleaning_service.h"
#include "D_auto_clean_warning.h"
#include "Profile.h"
#include "Text_cleaner.h"
#include "diagnostics.h"
#include "help_pages.h"
#include "status_message.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <optional>

namespace {

// Longer runs without a blank than this make wrapping at word boundaries
// slow: the layout looks for a boundary up to the end of the line for every
// screen line it makes, which is quadratic in the run's length (a 100,000
// character run takes over half a second, a million-character one minutes).
constexpr qsizetype longest_run_for_word_wrap = 10'000;

// Whether text holds a run of characters without a blank or line end longer than that.
bool has_long_unbroken_run(const QString& text)
{
    qsizetype run = 0;
    for (QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > longest_run_for_word_wrap)
            return true;
    }
    return false;
}

} // namespace

CQuillmenderEditView::CQuillmenderEditView(Program_context& context, Profile& profile, Cleaning_service& services,
                                           QWidget* parent)
    : QPlainTextEdit(parent), context(context), profile(profile), services(services)
{
    // Lines wrap at the window's edge: there is no horizontal scrolling.
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    set_font_size(font_points);
    connect(&services, &Cleaning_service::text_to_paste, this, &CQuillmenderEditView::paste_cleaned);
    connect(&services, &Cleaning_service::files_or_picture_replaced, this,
            &CQuillmenderEditView::clipboard_files_or_picture_replaced);
}

CQuillmenderEditView::~CQuillmenderEditView()
{
    trace_location(QM_HERE);
    save_settings();
    trace_location(QM_HERE);
}

void CQuillmenderEditView::save_settings()
{
    if (!profile.set(Program_setting::font_size, font_points))
        report_warning_last_error(QM_TEXT("CQuillmenderEditView", "Unable to save current font size."));
}

void CQuillmenderEditView::set_font_size(int points)
{
    trace_location(QM_HERE);
    QFont font("Courier New");
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSize(points);
    setFont(font);
    font_points = points;
    set_tab_stops(tab_characters);
    trace_location(QM_HERE);
}

void CQuillmenderEditView::set_tab_stops(int characters)
{
    tab_characters = characters;
    setTabStopDistance(characters * fontMetrics().horizontalAdvance(u' '));
}

bool CQuillmenderEditView::can_clean_everything() const { return document()->characterCount() > 1; }

bool CQuillmenderEditView::has_selection() const { return textCursor().hasSelection(); }

QString CQuillmenderEditView::document_text() const { return Text_cleaner::with_line_feeds(document()->toRawText()); }

void CQuillmenderEditView::fit_wrapping(const QString& text, bool whole_text)
{
    // Such a run wraps anywhere, as it would anyway for want of a word
    // boundary, but at once; a whole new text without one wraps at words again.
    if (has_long_unbroken_run(text))
        setWordWrapMode(QTextOption::WrapAnywhere);
    else if (whole_text)
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void CQuillmenderEditView::set_document_text(const QString& text)
{
    fit_wrapping(text, true);
    setPlainText(text);
    document()->setModified(false);
    auto_pasted_revision = -1; // the text of no Auto Paste
}

qsizetype CQuillmenderEditView::file_bytes(const QString& text) { return text.toUtf8().size(); }

// The text limit counts the text's UTF-8 bytes, a line end as one byte. A
// UTF-16 unit takes at most three bytes, so short texts need no counting.
bool CQuillmenderEditView::fits(qsizetype removed_bytes, qsizetype added_bytes) const
{
    const qsizetype units = document()->characterCount();
    if (units * 3 + added_bytes <= max_text_bytes)
        return true;
    return file_bytes(document_text()) - removed_bytes + added_bytes <= max_text_bytes;
}

bool CQuillmenderEditView::replace_ranges(const QList<std::pair<int, int>>& ranges, const QString& text,
                                          qsizetype text_bytes)
{
    if (text_bytes < 0)
        text_bytes = file_bytes(text);
    QTextCursor cursor(document());
    const bool whole_text =
        ranges.size() == 1 && ranges.front().first == 0 && ranges.front().second >= document()->characterCount() - 1;
    // Replacing the whole text, only the new text counts: the old one need
    // not be counted at all (it is the largest part of a cleaning's time).
    bool fits_limit = whole_text && text_bytes <= max_text_bytes;
    if (!whole_text) {
        qsizetype removed_bytes = 0;
        for (const auto& [start, end] : ranges) {
            cursor.setPosition(start);
            cursor.setPosition(end, QTextCursor::KeepAnchor);
            removed_bytes += file_bytes(Text_cleaner::with_line_feeds(cursor.selectedText()));
        }
        fits_limit = fits(removed_bytes, text_bytes * ranges.size());
    }
    if (!fits_limit) {
        report_text_limit();
        return false;
    }
    fit_wrapping(text, whole_text);
    // Each replacement moves the later ranges by the change in length so far.
    int shift = 0;
    cursor.beginEditBlock();
    for (const auto& [start, end] : ranges) {
        cursor.setPosition(start + shift);
        cursor.setPosition(end + shift, QTextCursor::KeepAnchor);
        cursor.insertText(text);
        shift += int(text.size()) - (end - start);
    }
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
    return true;
}

void CQuillmenderEditView::OnCleanEverything()
{
    trace_location(QM_HERE);
    if (const std::optional<QString> cleaned = services.text_cleaner().clean(document_text()))
        replace_whole_text(*cleaned);
    trace_location(QM_HERE);
}

void CQuillmenderEditView::OnCleanSelected()
{
    trace_location(QM_HERE);
    const QTextCursor selection = textCursor();
    if (selection.hasSelection()) {
        const QString selected = selection.selectedText();
        console_print("Selected: '%s'\n", Text_cleaner::with_line_feeds(selected).toStdString().c_str());
        if (const std::optional<QString> cleaned = services.text_cleaner().clean(selected))
            replace_range(selection.selectionStart(), selection.selectionEnd(), *cleaned);
    }
    trace_location(QM_HERE);
}

void CQuillmenderEditView::OnEditCopy()
{
    if (!has_selection())
        return;
    services.clipboard_monitor().ignore_next_change = true;
    copy();
}

void CQuillmenderEditView::OnEditCut()
{
    if (!has_selection())
        return;
    services.clipboard_monitor().ignore_next_change = true;
    cut();
}

void CQuillmenderEditView::OnEditSelectAll()
{
    selectAll();
    ensureCursorVisible();
}

void CQuillmenderEditView::OnAutoClean()
{
    trace_location(QM_HERE);
    services.set_auto_clean(!services.auto_clean());
    emit auto_clean_changed(services.auto_clean());
    warn_about_auto_clean();
    trace_location(QM_HERE);
}

void CQuillmenderEditView::warn_about_auto_clean()
{
    if (!services.auto_clean() || profile.get(Program_setting::show_auto_clean_warning) == 0)
        return;
    const Auto_clean_paused paused(context);
    D_auto_clean_warning warning(profile, window());
    connect(&warning, &D_auto_clean_warning::help_requested, this, [] { open_help_page("auto-clean.html"); });
    warning.exec();
}

void CQuillmenderEditView::paste_cleaned(const QString& text, qsizetype utf8_bytes)
{
    // A file's text, or edits not saved, would be lost at the next save or
    // "Save changes?": only an untitled text that holds nothing but the last
    // Auto Paste, or nothing at all, makes way.
    const bool replaceable = document()->metaInformation(QTextDocument::DocumentUrl).isEmpty() &&
                             (!document()->isModified() || document()->revision() == auto_pasted_revision);
    if (!replaceable) {
        show_status_message(this, tr("The cleaned text is on the clipboard; the editor kept its document."));
        return;
    }
    if (replace_whole_text(text, utf8_bytes))
        auto_pasted_revision = document()->revision();
}

void CQuillmenderEditView::OnCleanClipboardText() { services.clean_clipboard_text(); }

QMimeData* CQuillmenderEditView::createMimeDataFromSelection() const
{
    // Plain text only: with the widget's HTML and ODF formats a word
    // processor would paste the editor's monospace font along.
    auto* data = new QMimeData;
    data->setText(Text_cleaner::with_line_feeds(textCursor().selectedText()));
    data->setData(clipboard_owner_format, QByteArray("1"));
    return data;
}

void CQuillmenderEditView::insertFromMimeData(const QMimeData* source)
{
    if (!source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    const QString text = source->text();
    QTextCursor cursor = textCursor();
    if (!fits(file_bytes(cursor.selectedText()), file_bytes(text))) {
        report_text_limit();
        return;
    }
    fit_wrapping(text, false);
    // Straight into the document as one edit: the base class first builds a
    // document fragment of the text and then copies that in, which takes
    // about twice as long on a large text.
    cursor.insertText(text);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void CQuillmenderEditView::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    // Printable characters, and the line end and tab that Enter and Tab insert.
    const bool inserts = !typed.isEmpty() && (typed.at(0).isPrint() || typed == u"\r" || typed == u"\t");
    if (inserts && !fits(file_bytes(textCursor().selectedText()), file_bytes(typed))) {
        report_text_limit();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}
