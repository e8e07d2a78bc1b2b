// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_pages.h"

#include "Help_window.h"
#include "diagnostics.h"
#include "program_paths.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QString>
#include <QUrl>

#include <filesystem>

namespace {

// Only an existing regular file opens the help window. Otherwise the warning names the missing
// path.
void show_help_file(const QString& file)
{
    if (QFileInfo(file).isFile())
        Help_window::show_page(file);
    else
        report_warning(QM_TEXT("help_pages", "The help page \"%1\" is missing: Quillmend is not installed completely.")
                           .arg(file.toStdString()));
}

} // namespace

void open_help_page(const char* page)
{
    // For example, "auto-clean.html" becomes the file auto-clean.html in the "help" folder inside
    // the word list folder.
    const std::filesystem::path file = std::filesystem::path(word_list_folder()) / "help" / page;
    show_help_file(QString::fromStdString(file.string()));
}

void open_support_page(const std::string& address)
{
    const QUrl url(QString::fromStdString(address));
    // file: addresses open in the help window. Any other address goes to the desktop's default
    // handler, and a false result gives the warning.
    if (url.isLocalFile())
        show_help_file(url.toLocalFile());
    else if (!QDesktopServices::openUrl(url))
        report_warning(QM_TEXT("help_pages", "No web browser could be started for the support page.  Its address "
                                             "is:\n%1")
                           .arg(address));
}
