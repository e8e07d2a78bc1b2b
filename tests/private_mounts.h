// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a test body in a child process with a mount table of its own, where
// it may mount a small or read-only file system: as root, or as a user in a
// user namespace of its own where the system allows one.
#pragma once

#include <functional>
#include <string>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

// Returns the child's text: "" when body found all well, "skip: ..." when the
// system allows no private mounts, else what went wrong.
inline std::string in_private_mounts(const std::function<std::string()>& body)
{
    int result[2];
    if (::pipe(result) != 0)
        return "no pipe";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(result[0]);
        std::string text;
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (uid != 0 && ::unshare(CLONE_NEWUSER) == 0) {
            // Root inside the new user namespace, as the user outside it.
            auto write_file = [](const char* file, const std::string& line) {
                const int fd = ::open(file, O_WRONLY);
                const bool written = fd >= 0 && ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
                ::close(fd);
                return written;
            };
            if (!write_file("/proc/self/setgroups", "deny") ||
                !write_file("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
                !write_file("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
                text = "skip: no user namespace";
        }
        if (text.empty() &&
            (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0))
            text = "skip: no private mounts here";
        if (text.empty())
            text = body();
        const bool sent = ::write(result[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ::_exit(sent ? 0 : 1);
    }
    ::close(result[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = ::read(result[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(result[0]);
    ::waitpid(pid, nullptr, 0);
    return text;
}

// Makes folder read-only where it is, as a read-only file system would be.
inline bool mount_read_only(const std::string& folder)
{
    return ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           ::mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}
