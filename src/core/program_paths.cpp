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
    const fs::path beside = program_folder();
    const fs::path installed = beside / ".." / "share" / "quillmend";
    std::error_code error;
    if (!fs::exists(beside / "abbr.dat", error) && fs::exists(installed / "abbr.dat", error))
        return installed.lexically_normal().string();
    return beside.string();
}
