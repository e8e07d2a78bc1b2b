// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_paths.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string program_file()
{
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : exe.string();
}

std::string program_folder()
{
    const std::string exe = program_file();
    return exe.empty() ? std::string(".") : fs::path(exe).parent_path().string();
}

std::string word_list_folder()
{
    // Beside the program first (a build tree, a program folder of its own),
    // then share/quillmend next to the program's folder (an installed tree,
    // wherever it was put), then the data folder the build was installed
    // for, which is found even when /proc cannot tell where the program is.
    const fs::path beside = program_folder();
    std::error_code error;
    for (const fs::path& folder : {beside, beside / ".." / "share" / "quillmend", fs::path(QUILLMEND_DATA_DIR)}) {
        if (fs::exists(folder / "abbr.dat", error))
            return folder.lexically_normal().string();
    }
    return beside.string();
}
