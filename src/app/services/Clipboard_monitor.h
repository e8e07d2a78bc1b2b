// SPDX-License-Identifier: GPL-3.0-or-later
// Watches the clipboard for the cleaning services: a change made by another
// program, while Auto Clean is on and none of the program's own dialogs is
// open, leads a moment later to a clipboard cleaning. The cleaning reads the
// clipboard's text, cleans it with the text-cleaning service and, when that
// changed it, puts the cleaned text back as plain text; Clean Clipboard Text
// and the hot key run the same cleaning at once. Auto Clean leaves alone
// copies that offer files or pictures, which plain text would destroy. What
// the editor does with the cleaned text, or with a text too long for it, it
// learns from the monitor's signals.
//
// The program's own writes carry a format of their own (Clipboard.h), so its
// copies, cuts and write-backs are never cleaned whatever order the change
// notifications arrive in, and do not count in the rate limit, which is
// there against other programs that answer each change with one of theirs.
#pragma once

#include "Clipboard.h"

#include <QObject>

#include <functional>
#include <memory>

class Program_context;
class Text_cleaner;

class Clipboard_monitor : public QObject {
    Q_OBJECT

public:
    // text_limit: the most bytes of text the editor holds; a longer text is left alone.
    Clipboard_monitor(Text_cleaner& cleaner, Program_context& context, qsizetype text_limit,
                      std::unique_ptr<Clipboard> clipboard);

    // Starts watching; what is on the clipboard already stays as it is.
    void start();
    void join_viewer_chain();
    void leave_viewer_chain();
    bool in_viewer_chain() const { return listening; }

    // A change of the clipboard's content.
    void OnDrawClipboard();
    // What one change of the clipboard offers, read once and handed on.
    struct Offer {
        unsigned long long generation = 0;
        QStringList formats;
        // Files (as file managers copy them) or a picture, which plain text would destroy.
        bool files_or_picture = false;
    };
    // The deferred Auto Clean of the change that offered seen.
    void auto_clean_timer_proc(const Offer& seen);
    // Who asked for a cleaning: the user (Clean Clipboard Text, the hot
    // key), or Auto Clean after a copy in another program, while the user
    // works there.
    enum class Requested_by { user, auto_clean };
    // Reads, cleans and writes back the clipboard's text; seen: what Auto
    // Clean saw of the change it was told of.
    void clean_clipboard(Requested_by requester = Requested_by::user, const Offer* seen = nullptr);

    Clipboard& clipboard() { return *board; }

    // The clock of the rate limit, in whole seconds; tests set their own.
    std::function<long long()> now_seconds;
    // Runs work from the event loop, delay_ms later; tests keep it.
    std::function<void(int delay_ms, std::function<void()> work)> defer;

    int message_serial = 1000;
    int cleaning_serial = 0;

    // Auto Clean: another program's copies are cleaned.
    bool auto_clean = false;
    // Set by Copy and Cut so the monitor leaves the program's own copy alone.
    bool ignore_next_change = false;

signals:
    // A cleaning left the clipboard with this cleaned text (UTF-8, "\n"
    // line ends), written back or clean already.
    void clipboard_cleaned(const QByteArray& text);
    // A cleaning the user asked for replaced files or a picture on the
    // clipboard by the cleaned text.
    void files_or_picture_replaced();
    // A cleaning put its cleaned text on the clipboard (after clipboard_cleaned).
    void written_back();
    // The clipboard's text was too long for the editor: the clipboard keeps it.
    void text_refused();

private:
    // Counts another program's change in the rate limit; true when it is
    // one too many for its burst.
    bool too_fast();
    // The end of a burst that dropped notifications: the newest copy is
    // looked at as if it had just been made.
    void burst_over();
    // The clipboard's offer now, in its generation.
    Offer offer(unsigned long long generation);
    // Why Auto Clean leaves the clipboard's content alone; null when it cleans it.
    const char* left_alone_by_auto_clean(const Offer& offered);
    // The cleaning's steps from opening the clipboard to the write-back; true
    // when another copy came in while it ran, and the cleaning was dropped.
    bool clean_clipboard_text(int s, Requested_by requester, const Offer* seen);

    Text_cleaner& cleaner;
    Program_context& context;
    qsizetype text_limit;
    std::unique_ptr<Clipboard> board;
    bool monitor_started = false;
    bool listening = false;
    long long burst_start = 0;
    int burst_count = 1;
    bool burst_dropped = false;
    bool burst_end_due = false;
};
