// SPDX-License-Identifier: GPL-3.0-or-later
// Puts text on a Wayland session's clipboard the way some programs do and
// keeps it there until another copy replaces it:
// offer_wayland_clipboard secret TEXT offers the text marked as a password
// manager's secret; offer_wayland_clipboard files TEXT offers it as a file
// manager's copy of files (the same bytes in each format); html TEXT with
// text/html; picture TEXT with image/png; offer_wayland_clipboard frozen TEXT
// offers the text but never delivers it, as a program that hangs, and runs
// until it is ended. offer_wayland_clipboard pair MS FIRST SECOND copies as
// two programs, each on a connection of its own made beforehand, once a line
// comes on standard input: FIRST, and SECOND MS milliseconds later.
#include "Clipboard.h"
#include "bind_data_control.h"

#include <wayland-client.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <unistd.h>

namespace {

const QStringList text_types{"text/plain;charset=utf-8", "text/plain"};

struct Copier {
    wl_display* display = nullptr;
    wl_seat* seat = nullptr;
    std::unique_ptr<Data_control> control;
};

void serve(const QByteArray& bytes, int fd)
{
    if (write(fd, bytes.constData(), size_t(bytes.size())) != bytes.size())
        std::perror("write");
    close(fd);
}

int offer_pair(int gap_ms, const char* first, const char* second)
{
    Copier copiers[2];
    for (Copier& copier : copiers) {
        copier.display = wl_display_connect(nullptr);
        copier.control = copier.display ? bind_data_control(copier.display, copier.seat) : nullptr;
        if (!copier.control) {
            std::fprintf(stderr, "no Wayland compositor with data control\n");
            return 1;
        }
        copier.control->on_send = serve;
        wl_display_roundtrip(copier.display);
    }
    char line[8];
    if (!std::fgets(line, sizeof line, stdin))
        return 1;
    const auto start = std::chrono::steady_clock::now();
    copiers[0].control->set_selection(text_types, QByteArray(first));
    wl_display_flush(copiers[0].display);
    std::this_thread::sleep_until(start + std::chrono::milliseconds(gap_ms));
    copiers[1].control->set_selection(text_types, QByteArray(second));
    wl_display_flush(copiers[1].display);
    // Serves pastes until both copies are replaced.
    while (copiers[0].control->own_source() || copiers[1].control->own_source()) {
        pollfd ready[2];
        for (int i = 0; i < 2; ++i) {
            wl_display_flush(copiers[i].display);
            ready[i] = {wl_display_get_fd(copiers[i].display), POLLIN, 0};
        }
        if (poll(ready, 2, -1) < 0)
            break;
        for (int i = 0; i < 2; ++i)
            if ((ready[i].revents & POLLIN) && wl_display_dispatch(copiers[i].display) == -1)
                return 1;
    }
    for (Copier& copier : copiers) {
        copier.control.reset();
        wl_seat_destroy(copier.seat);
        wl_display_disconnect(copier.display);
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 5 && std::strcmp(argv[1], "pair") == 0)
        return offer_pair(std::atoi(argv[2]), argv[3], argv[4]);
    // The formats each kind of copy offers besides the text's own.
    const std::map<std::string, QStringList> kinds{
        {"secret", {clipboard_secret_format}},
        {"frozen", {}},
        {"files", {"text/uri-list", "x-special/gnome-copied-files"}},
        {"html", {"text/html"}},
        {"picture", {"image/png"}},
    };
    const auto kind = argc == 3 ? kinds.find(argv[1]) : kinds.end();
    if (kind == kinds.end()) {
        std::fprintf(stderr,
                     "usage: offer_wayland_clipboard secret|files|html|picture|frozen TEXT | pair MS FIRST SECOND\n");
        return 2;
    }
    const bool frozen = kind->first == "frozen";
    wl_display* display = wl_display_connect(nullptr);
    wl_seat* seat = nullptr;
    std::unique_ptr<Data_control> control = display ? bind_data_control(display, seat) : nullptr;
    if (!control) {
        std::fprintf(stderr, "no Wayland compositor with data control\n");
        return 1;
    }
    std::vector<int> held; // the pastes a frozen owner never answers
    control->on_send = [&](const QByteArray& bytes, int fd) {
        if (frozen)
            held.push_back(fd);
        else
            serve(bytes, fd);
    };
    control->set_selection(kind->second + text_types, QByteArray(argv[2]));
    wl_display_flush(display);
    std::printf("offered\n");
    std::fflush(stdout);
    while ((frozen || control->own_source()) && wl_display_dispatch(display) != -1) {
    }
    for (int fd : held)
        close(fd);
    control.reset();
    wl_seat_destroy(seat);
    wl_display_disconnect(display);
    return 0;
}
