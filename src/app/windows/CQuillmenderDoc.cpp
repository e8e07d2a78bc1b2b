// SPDX-License-Identifier: GPL-3.0-or-later
#include "CQuillmenderDoc.h"

#include "Profile.h"
#include "CQuillmenderEditView.h"
#include "diagnostics.h"
#include "Auto_clean_paused.h"
#include "status_message.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTextDocument>

// Keeps references to the context, view and profile, so all three must outlive the document;
// window is the parent for its dialogs.
CQuillmenderDoc::CQuillmenderDoc(Program_context& context, CQuillmenderEditView& view, Profile& profile,
                                 QWidget* window)
    : context(context), view(view), profile(profile), window(window)
{}

QString CQuillmenderDoc::title() const { return path.isEmpty() ? tr("Untitled") : QFileInfo(path).fileName(); }

void CQuillmenderDoc::set_path(const QString& new_path)
{
    path = new_path;
    // The view tells by it whether the text belongs to a file (Auto Paste).
    view.document()->setMetaInformation(QTextDocument::DocumentUrl, path);
    // Every path change, including the clearing by New, emits the title, so the caption follows
    // even when the file name is unchanged.
    emit title_changed(title());
}

bool CQuillmenderDoc::OnNewDocument()
{
    view.set_document_text(QString());
    // The format goes back to its defaults, so a new document is not saved in the encoding of the
    // file that was open before.
    format = Text_format{};
    set_path(QString());
    return true;
}

bool CQuillmenderDoc::OnOpenDocument(const QString& file)
{
    // Reading comes first and the view is touched only on success, so a failed or declined open
    // leaves the current text and path as they were.
    std::optional<Text_file::Opened> opened = read_file(file, window);
    if (!opened)
        return false;
    show_file(file, std::move(*opened));
    return true;
}

std::optional<Text_file::Opened> CQuillmenderDoc::read_file(const QString& file, QWidget* window)
{
    Text_file::Opened opened = Text_file::open(file);
    if (opened.status == Text_file::Open_status::opened) {
        // The editor keeps its paragraphs apart with U+2029 and marks its
        // own structure with U+FDD0 and U+FDD1: in a file, each would come
        // back as a line end when saved.
        const bool changes = opened.text.contains(QChar::ParagraphSeparator) || opened.text.contains(QChar(0xFDD0)) ||
                             opened.text.contains(QChar(0xFDD1));
        // The question is asked only when one of the three characters occurs; any answer but Yes
        // returns nothing, as does any status other than opened.
        if (changes && QMessageBox::question(window, QStringLiteral("Quillmend"),
                                             tr("\"%1\" contains characters the editor cannot keep (the paragraph "
                                                "separator U+2029, or U+FDD0 or U+FDD1): each of them becomes a line "
                                                "end when the file is saved.  Open it anyway?")
                                                 .arg(QDir::toNativeSeparators(file))) != QMessageBox::Yes)
            return std::nullopt;
        return opened;
    }
    // The reason alone ("No such file or directory") does not say which file.
    QMessageBox::warning(window, QStringLiteral("Quillmend"),
                         tr("Unable to open \"%1\".  %2").arg(QDir::toNativeSeparators(file), opened.message));
    return std::nullopt;
}

void CQuillmenderDoc::show_file(const QString& file, Text_file::Opened opened)
{
    view.set_document_text(opened.text);
    format = std::move(opened.format);
    // The path is stored absolute, so later saves reach the same file whatever the working
    // directory becomes.
    set_path(QFileInfo(file).absoluteFilePath());
    // For example, 3 bytes that are not UTF-8 give "(3)" in the status message.
    if (opened.invalid_bytes > 0)
        show_status_message(window, tr("\"%1\" holds bytes that are not UTF-8 (%2); they are kept as they are and "
                                       "saved back unchanged.")
                                        .arg(title())
                                        .arg(opened.invalid_bytes));
}

bool CQuillmenderDoc::save_to(const QString& target)
{
    const QString text = view.document_text();
    // A copy: the document's format takes the new encoding only after the save succeeds. With Yes,
    // the file is saved as UTF-8 and later saves no longer ask; after a failed save the old
    // encoding stays.
    Text_format target_format = format;
    if (!Text_file::holds(text, format.encoding)) {
        // Only the user changes a file's encoding; with No the document stays as it is, unsaved.
        const Auto_clean_paused paused(context);
        if (QMessageBox::question(window, QStringLiteral("Quillmend"),
                                  tr("\"%1\" was read as Windows-1252, which cannot hold every character of the "
                                     "text now.  Save it as UTF-8?")
                                      .arg(QDir::toNativeSeparators(target))) != QMessageBox::Yes)
            return false;
        target_format.encoding = Text_encoding::utf8;
    }
    const Text_file::Saved saved = Text_file::save(target, text, target_format);
    if (!saved.ok) {
        // The text stays in the editor and the old file as it was.
        QMessageBox::warning(window, QStringLiteral("Quillmend"),
                             tr("Unable to save \"%1\".  %2").arg(target, saved.error));
        return false;
    }
    format = std::move(target_format);
    // The modified flag is cleared only after a successful write, so a failed save still counts as
    // unsaved.
    view.document()->setModified(false);
    set_path(QFileInfo(target).absoluteFilePath());
    return true;
}

bool CQuillmenderDoc::OnFileSave()
{
    if (path.isEmpty())
        return OnFileSaveAs();
    return save_to(path);
}

std::unique_ptr<QFileDialog> CQuillmenderDoc::save_as_dialog(QWidget* parent, const QString& proposed)
{
    auto dialog = std::make_unique<QFileDialog>(parent, tr("Save As"), proposed, file_filter());
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets ".txt" while the text filter is chosen.
    dialog->setDefaultSuffix(QStringLiteral("txt"));
    QFileDialog* shown = dialog.get();
    connect(shown, &QFileDialog::filterSelected, shown, [shown](const QString& filter) {
        // Only the first entry of file_filter(), the text filter, keeps the ".txt" suffix;
        // choosing any other filter clears it, so a name typed without an extension is saved as
        // typed.
        shown->setDefaultSuffix(filter == file_filter().section(QStringLiteral(";;"), 0, 0) ? QStringLiteral("txt")
                                                                                            : QString());
    });
    return dialog;
}

bool CQuillmenderDoc::OnFileSaveAs()
{
    const QString proposed = path.isEmpty() ? tr("Untitled.txt") : path;
    const std::unique_ptr<QFileDialog> dialog = save_as_dialog(window, proposed);
    bool chosen = false;
    {
        // Scoped to the dialog alone, so the pause has ended before save_to runs, which may ask
        // its own question.
        const Auto_clean_paused paused(context);
        chosen = dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty();
    }
    // The list was checked as not empty before its first entry is taken.
    return chosen && save_to(dialog->selectedFiles().constFirst());
}

bool CQuillmenderDoc::SaveModified()
{
    if (!view.document()->isModified())
        return true;
    // With the warning turned off, the changes are dropped without asking: the flag is cleared and
    // the document may go.
    if (profile.get(Program_setting::unsaved_doc_warning) == 0) {
        view.document()->setModified(false);
        return true;
    }
    // The window may be hidden in the tray: bring it into view before asking.
    window->show();
    // Only the minimised bit is cleared, so a maximised window stays maximised.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
    const auto answer =
        QMessageBox::question(window, QStringLiteral("Quillmend"), tr("Save changes to %1?").arg(title()),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Yes gives the save's result: false when Save As is cancelled or the write fails, which keeps
    // the document.
    if (answer == QMessageBox::Yes)
        return OnFileSave();
    // No lets the document go; Cancel or closing the box keeps it.
    return answer == QMessageBox::No;
}
