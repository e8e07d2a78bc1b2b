// SPDX-License-Identifier: GPL-3.0-or-later
#include "Clipboard_monitor.h"

#include "Background_event.h"
#include "Text_cleaner.h"
#include "diagnostics.h"
#include "Program_context.h"

#include <QDateTime>
#include <QTimer>

#include <algorithm>

namespace {

// Notifications in one burst beyond this many are dropped.
constexpr int burst_limit = 6;
// A burst lasts while notifications come no more than this many whole seconds after its first.
constexpr long long burst_seconds = 2;

// Whether a copy offers files (as file managers and the desktop portal copy
// them) or a picture: plain text in their place would destroy them.
bool offers_files_or_picture(const QStringList& formats)
{
    static const QStringList file_lists{"text/uri-list",
                                        "x-special/gnome-copied-files",
                                        "x-special/mate-copied-files",
                                        "application/x-kde-cutselection",
                                        "application/x-kde4-urilist",
                                        "application/vnd.portal.files",
                                        "application/vnd.portal.filetransfer"};
    return std::any_of(formats.begin(), formats.end(), [](const QString& format) {
        return file_lists.contains(format, Qt::CaseInsensitive) || format.startsWith("image/", Qt::CaseInsensitive) ||
               format == "application/x-qt-image" || format == "PIXMAP" || format == "BITMAP";
    });
}

} // namespace

Clipboard_monitor::Clipboard_monitor(Text_cleaner& cleaner, Program_context& context, qsizetype text_limit,
                                     std::unique_ptr<Clipboard> clipboard)
    : now_seconds([] { return QDateTime::currentSecsSinceEpoch(); }),
      defer([this](int delay_ms, std::function<void()> work) {
          QTimer::singleShot(delay_ms, Qt::PreciseTimer, this, std::move(work));
      }),
      cleaner(cleaner), context(context), text_limit(text_limit), board(std::move(clipboard))
{
    board->on_changed = [this] {
        if (listening)
            OnDrawClipboard();
    };
}

void Clipboard_monitor::start()
{
    // X11 announces nothing when a program starts listening, so what is on
    // the clipboard already is never cleaned.
    join_viewer_chain();
    monitor_started = true;
}

void Clipboard_monitor::join_viewer_chain()
{
    if (listening)
        return;
    listening = true;
    trace("Added myself to the clipboard viewer chain.\n");
}

void Clipboard_monitor::leave_viewer_chain()
{
    if (!listening)
        return;
    listening = false;
    trace("Removed myself from the clipboard viewer chain.\n");
}

bool Clipboard_monitor::too_fast()
{
    const long long now = now_seconds();
    if (now - burst_start > burst_seconds) {
        burst_start = now;
        burst_count = 1;
        burst_dropped = false; // this notification brings the newest copy
        return false;
    }
    if (++burst_count <= burst_limit)
        return false;
    burst_dropped = true;
    if (!burst_end_due) {
        burst_end_due = true;
        defer(int(burst_start + burst_seconds + 1 - now) * 1000, [this] { burst_over(); });
    }
    return true;
}

void Clipboard_monitor::burst_over()
{
    burst_end_due = false;
    if (!burst_dropped)
        return; // a later burst's first notification brought the newest copy
    if (now_seconds() - burst_start <= burst_seconds) {
        burst_end_due = true;
        defer(1000, [this] { burst_over(); });
        return;
    }
    console_print("The burst is over: looking at the newest copy.\n");
    // While out of the chain a cleaning is pending, which reads the newest copy.
    if (listening)
        OnDrawClipboard();
}

void Clipboard_monitor::OnDrawClipboard()
{
    const int n = message_serial++;
    console_print("%d: Got WM_DRAWCLIPBOARD.\n", n);
    trace_location(QM_HERE);
    if (board->is_own()) {
        // The program's own copy, cut or write-back: not cleaned, and not counted.
        console_print("%d:   - Unprocessed (local copy).\n", n);
        ignore_next_change = false;
        return;
    }
    if (too_fast()) {
        trace_location(QM_HERE);
        console_print("Receiving messages too fast.  Ignoring.\n");
        return;
    }
    if (monitor_started && auto_clean && !context.auto_clean_paused()) {
        // The formats are read once for the change, and handed on to its cleaning.
        Offer seen = offer(board->generation());
        if (const char* reason = left_alone_by_auto_clean(seen)) {
            console_print("%d:   - Unprocessed (%s).\n", n, reason);
        } else {
            leave_viewer_chain();
            trace_location(QM_HERE);
            defer(0, [this, seen = std::move(seen)] { auto_clean_timer_proc(seen); });
            console_print("%d:   - Timer set.\n", n);
        }
    } else {
        console_print("%d:   - Unprocessed (monitoring or autoclean off).\n", n);
    }
    ignore_next_change = false;
}

Clipboard_monitor::Offer Clipboard_monitor::offer(unsigned long long generation)
{
    Offer offered{generation, board->formats()};
    offered.files_or_picture = offers_files_or_picture(offered.formats);
    return offered;
}

const char* Clipboard_monitor::left_alone_by_auto_clean(const Offer& offered)
{
    if (ignore_next_change || board->is_own())
        return "local copy";
    if (offered.formats.isEmpty())
        return "clipboard empty"; // the owner exited and took its content along
    if (board->is_secret())
        return "secret"; // a password manager's: rewriting it would lock the user out
    if (offered.files_or_picture)
        return "files or picture";
    return nullptr;
}

void Clipboard_monitor::auto_clean_timer_proc(const Offer& seen)
{
    console_print("Timer expired.  About to perform the autoclean operation.\n");
    // The user works in the program that made the copy: nothing may wait for an answer.
    const Background_event copied_elsewhere;
    clean_clipboard(Requested_by::auto_clean, &seen);
}

void Clipboard_monitor::clean_clipboard(Requested_by requester, const Offer* seen)
{
    const int s = cleaning_serial++;
    // A copy made while the cleaning runs is announced to the monitor only
    // if it was listening then.
    const bool listened = listening;
    trace_location(QM_HERE);
    const bool superseded = clean_clipboard_text(s, requester, seen);
    join_viewer_chain();
    if (superseded && !listened)
        OnDrawClipboard();
    trace_location(QM_HERE);
}

bool Clipboard_monitor::clean_clipboard_text(int s, Requested_by requester, const Offer* seen)
{
    // Asked once: no platform's answer changes while the program waits for it.
    if (!board->open()) {
        report_warning(QM_TEXT("Clipboard_monitor", "Couldn't open the clipboard.  Another application may be "
                                                    "preventing Quillmend from doing this."));
        return false;
    }
    console_print("%d:   - Opened clipboard.\n", s);
    const unsigned long long read_generation = board->generation();
    // What Auto Clean saw, unless a newer copy came since.
    const Offer offered = seen && seen->generation == read_generation ? *seen : offer(read_generation);
    // Auto Clean looks again: the copy there now may be newer than the one it was told of.
    if (const char* reason = requester == Requested_by::auto_clean ? left_alone_by_auto_clean(offered) : nullptr) {
        console_print("%d:   - Left alone (%s).\n", s, reason);
        return false;
    }
    if (!board->has_text()) {
        console_print("%d:   - Doesn't have text.\n", s);
        return false;
    }
    // UTF-8 from the clipboard to the engine and back: the text is converted
    // only where the editor takes it (Auto Paste).
    const QByteArray text = board->text();
    if (text.isEmpty()) {
        trace_location(QM_HERE);
        return false;
    }
    if (text.size() > text_limit) {
        // Left alone: the clipboard keeps its content and the editor its text.
        emit text_refused();
        return false;
    }
    trace_location(QM_HERE);
    const std::optional<QByteArray> cleaned = cleaner.clean_utf8(text);
    trace_location(QM_HERE);
    if (!cleaned)
        return false; // out of memory, said by the cleaner: the clipboard keeps its content
    if (*cleaned == text) {
        // Writing it back would only take the copy's other formats away.
        console_print("%d:   - Already clean.\n", s);
        emit clipboard_cleaned(text);
        return false;
    }
    if (board->generation() != read_generation) {
        // Writing back now would replace the newer copy by the cleaned older one.
        console_print("%d:   - Dropped (the clipboard changed meanwhile).\n", s);
        return true;
    }
    if (!board->set_text(*cleaned)) {
        console_print("%d:   - Dropped (a newer copy came first).\n", s);
        return true;
    }
    console_print("%d:   - Cleaned.\n", s);
    if (offered.files_or_picture)
        emit files_or_picture_replaced();
    // Auto Paste, where the editor takes it.
    emit clipboard_cleaned(*cleaned);
    emit written_back();
    return false;
}
