// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_paths.h"

#include "os_files.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string program_folder()
{
    const std::string exe = program_file();
    return exe.empty() ? std::string(".") : utf8_from_path(path_from_utf8(exe).parent_path());
}

std::string word_list_folder()
{
    // Beside the program first (a build tree, a program folder of its own),
    // then share/quillmend next to the program's folder (an installed tree,
    // wherever it was put), then the data folder the build was installed
    // for, which is found even when /proc cannot tell where the program is.
    const fs::path beside = path_from_utf8(program_folder());
    std::error_code error;
    for (const fs::path& folder : {beside, beside / ".." / "share" / "quillmend", path_from_utf8(QUILLMEND_DATA_DIR)}) {
        if (fs::exists(folder / "abbr.dat", error))
            return utf8_from_path(folder.lexically_normal());
    }
    return utf8_from_path(beside);
}
