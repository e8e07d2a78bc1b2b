// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_pages.h"

#include "program_paths.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include <filesystem>

void open_help_page(const char* page)
{
    // The file is word_list_folder()/help/page, handed as a file URL to the desktop's default
    // handler.
    const std::filesystem::path file = std::filesystem::path(word_list_folder()) / "help" / page;
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file.string())));
}
