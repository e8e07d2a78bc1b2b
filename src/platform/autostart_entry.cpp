// SPDX-License-Identifier: GPL-3.0-or-later
#include "autostart_entry.h"

#include "config_paths.h"
#include "program_paths.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* entry_name = "org.quillmend.Quillmend.desktop";
// The name of the entry before the program's desktop id followed the reverse
// domain name convention; an autostart entry of that name is the program's too.
constexpr const char* former_entry_name = "quillmend.desktop";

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

// Where the line of key starts in the entry's text (key at the start of a
// line, then "=" after optional blanks), or npos.
std::size_t find_key_line(const std::string& entry, const std::string& key)
{
    for (std::size_t line = 0; line < entry.size();) {
        if (entry.compare(line, key.size(), key) == 0) {
            const std::size_t equals = entry.find_first_not_of(' ', line + key.size());
            if (equals != std::string::npos && entry[equals] == '=')
                return line;
        }
        const std::size_t next = entry.find('\n', line);
        if (next == std::string::npos)
            break;
        line = next + 1;
    }
    return std::string::npos;
}

// The value of the key line that starts at line.
std::string line_value(const std::string& entry, std::size_t line)
{
    const std::size_t start = entry.find_first_not_of(' ', entry.find('=', line) + 1);
    const std::size_t end = entry.find_first_of("\r\n", line);
    if (start == std::string::npos || (end != std::string::npos && start >= end))
        return {};
    return entry.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

bool is_executable_file(const std::string& path) { return is_file(path) && ::access(path.c_str(), X_OK) == 0; }

// Whether the program an Exec value starts (its first word, a quoted one
// included) is there: by its path, or found on PATH.
bool exec_program_exists(const std::string& raw_exec)
{
    // The string rule first (\\ \s \t \n \r), then the quoting rule.
    std::string exec;
    for (std::size_t i = 0; i < raw_exec.size(); ++i) {
        if (raw_exec[i] != '\\' || i + 1 == raw_exec.size()) {
            exec += raw_exec[i];
            continue;
        }
        const char next = raw_exec[++i];
        exec += next == 's' ? ' ' : next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    std::string program;
    if (!exec.empty() && exec.front() == '"') {
        for (std::size_t i = 1; i < exec.size() && exec[i] != '"'; ++i)
            program += exec[i] == '\\' && i + 1 < exec.size() ? exec[++i] : exec[i];
    } else {
        program = exec.substr(0, exec.find(' '));
    }
    if (program.empty())
        return false;
    if (program.find('/') != std::string::npos)
        return is_executable_file(program);
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "";
    for (std::size_t start = 0; start <= folders.size();) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos)
            end = folders.size();
        const std::string folder = folders.substr(start, end - start);
        if (!folder.empty() && is_executable_file(folder + "/" + program))
            return true;
        start = end + 1;
    }
    return false;
}

// path as one quoted argument of an Exec value: the quoting rule escapes
// '"', '`', '$' and '\\' with a backslash; then the string rule doubles
// every backslash, and a literal "%" is written "%%".
std::string quoted_exec_argument(const std::string& path)
{
    std::string quoted = "\"";
    for (char c : path) {
        if (c == '"' || c == '`' || c == '$')
            quoted += "\\\\";
        else if (c == '\\')
            quoted += "\\\\\\";
        else if (c == '%')
            quoted += '%';
        quoted += c;
    }
    return quoted + "\"";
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
    std::vector<std::string> folders{data_home() + "/applications"};
    // Installed under a prefix of its own (/opt/...), the program's entry is
    // beside its bin folder, where no desktop looks.
    folders.push_back(
        (std::filesystem::path(program_folder()) / ".." / "share" / "applications").lexically_normal().string());
    for (const std::string& folder : system_application_folders())
        folders.push_back(folder);
    for (const std::string& folder : folders)
        if (is_file(folder + "/" + entry_name))
            return folder + "/" + entry_name;
    return {};
}

std::string autostart_entry_text(const std::string& desktop_entry, const std::string& program)
{
    const std::string exec_line = "Exec=" + quoted_exec_argument(program);
    if (desktop_entry.empty())
        return "[Desktop Entry]\nType=Application\nName=Quillmend\n" + exec_line + "\nIcon=quillmend\nTerminal=false\n";
    const std::size_t exec = find_key_line(desktop_entry, "Exec");
    if (exec != std::string::npos && exec_program_exists(line_value(desktop_entry, exec)))
        return desktop_entry;
    if (exec == std::string::npos) {
        const std::size_t group_end = desktop_entry.find('\n', desktop_entry.find("[Desktop Entry]"));
        if (group_end == std::string::npos)
            return desktop_entry + "\n" + exec_line + "\n";
        return desktop_entry.substr(0, group_end + 1) + exec_line + "\n" + desktop_entry.substr(group_end + 1);
    }
    const std::size_t line_end = desktop_entry.find('\n', exec);
    return desktop_entry.substr(0, exec) + exec_line +
           (line_end == std::string::npos ? std::string() : desktop_entry.substr(line_end));
}

bool read_entry_file(const std::string& path, std::string& bytes)
{
    if (!is_file(path))
        return false; // reading a folder throws
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

std::string make_autostart_folder()
{
    const std::string folder = autostart_folder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return std::filesystem::is_directory(folder, error) ? folder : std::string();
}

bool write_autostart_entry(const std::string& text, const std::string& folder)
{
    std::string temporary = folder + "/." + entry_name + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return false;
    bool written = write_all(fd, text) && ::fchmod(fd, 0644) == 0 && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (written && std::rename(temporary.c_str(), (folder + "/" + entry_name).c_str()) == 0)
        return true;
    ::unlink(temporary.c_str());
    return false;
}

int remove_autostart_entry()
{
    for (const char* name : {entry_name, former_entry_name}) {
        const std::string entry = autostart_folder() + "/" + name;
        if (::unlink(entry.c_str()) != 0 && errno != ENOENT)
            return errno;
    }
    return 0;
}
