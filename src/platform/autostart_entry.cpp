#include "autostart_entry.h"

#include "config_paths.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* entry_name = "quillmend.desktop";

std::string autostart_folder() { return config_home() + "/autostart"; }

bool is_file(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool write_all(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

std::vector<std::string> system_application_folders()
{
    std::vector<std::string> folders;
    for (const std::string& data_dir : data_dirs())
        folders.push_back(data_dir + "/applications");
    return folders;
}

std::string find_desktop_entry()
{
    const std::string user_entry = data_home() + "/applications/" + entry_name;
    if (is_file(user_entry))
        return user_entry;
    for (const std::string& folder : system_application_folders())
        if (is_file(folder + "/" + entry_name))
            return folder + "/" + entry_name;
    return {};
}

std::string make_autostart_folder()
{
    const std::string folder = autostart_folder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return std::filesystem::is_directory(folder, error) ? folder : std::string();
}

bool copy_autostart_entry(const std::string& source, const std::string& folder)
{
    std::ifstream in(source, std::ios::binary);
    if (!in)
        return false;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return false;

    std::string temporary = folder + "/." + entry_name + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return false;
    bool written = write_all(fd, bytes) && ::fchmod(fd, 0644) == 0 && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (written && std::rename(temporary.c_str(), (folder + "/" + entry_name).c_str()) == 0)
        return true;
    ::unlink(temporary.c_str());
    return false;
}

int remove_autostart_entry()
{
    const std::string entry = autostart_folder() + "/" + entry_name;
    if (::unlink(entry.c_str()) == 0 || errno == ENOENT)
        return 0;
    return errno;
}
