// SPDX-License-Identifier: GPL-3.0-or-later
// Puts text on a Wayland session's clipboard the way some programs do and
// keeps it there until another copy replaces it:
// offer_wayland_clipboard secret TEXT offers the text marked as a password
// manager's secret; offer_wayland_clipboard files TEXT offers it as a file
// manager's copy of files (the same bytes in each format); html TEXT with
// text/html; picture TEXT with image/png; later TEXT offers the text once a
// line comes on standard input, connected already, so that copies can follow
// each other by a few milliseconds; offer_wayland_clipboard frozen TEXT
// offers the text but never delivers it, as a program that hangs, and runs
// until it is ended.
#include "Clipboard.h"
#include "bind_data_control.h"

#include <wayland-client.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

int main(int argc, char* argv[])
{
    // The formats each kind of copy offers besides the text's own.
    const std::map<std::string, QStringList> kinds{
        {"secret", {clipboard_secret_format}},
        {"frozen", {}},
        {"files", {"text/uri-list", "x-special/gnome-copied-files"}},
        {"html", {"text/html"}},
        {"picture", {"image/png"}},
        {"later", {}},
    };
    const auto kind = argc == 3 ? kinds.find(argv[1]) : kinds.end();
    if (kind == kinds.end()) {
        std::fprintf(stderr, "usage: offer_wayland_clipboard secret|files|html|picture|later|frozen TEXT\n");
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
        if (frozen) {
            held.push_back(fd);
            return;
        }
        if (write(fd, bytes.constData(), size_t(bytes.size())) != bytes.size())
            std::perror("write");
        close(fd);
    };
    if (kind->first == "later") {
        wl_display_roundtrip(display);
        char line[8];
        if (!std::fgets(line, sizeof line, stdin))
            return 1;
    }
    control->set_selection(kind->second + QStringList{"text/plain;charset=utf-8", "text/plain"}, QByteArray(argv[2]));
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
