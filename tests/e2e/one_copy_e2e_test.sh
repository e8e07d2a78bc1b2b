#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One running copy of the installed desktop program on a virtual X display
# with a tray: later launches hand their requests to the copy that runs and
# end with status 0. A launch without arguments brings the window back from
# the tray, a launch with a file (named relative to its own folder) opens the
# file there, and --clean-clipboard cleans the clipboard there. After the
# running copy is killed, its socket is left behind: the next start must run
# all the same, here started by --clean-clipboard, hidden in the tray. Of
# two copies started at once, one runs.
#
# Usage: one_copy_e2e_test.sh BUILD_DIR SEED_SETTINGS
# Exits 77 (skipped) when a tool is missing.
set -euo pipefail

source "$(dirname "$0")/x11_driver.sh"
desktop_test_setup "${1:?usage: one_copy_e2e_test.sh BUILD_DIR SEED_SETTINGS}" xclip trayer
export SEED=${2:?} WORK=$work
mkdir -p "$XDG_CONFIG_HOME/quillmend" "$work/elsewhere"
chmod 0700 "$XDG_CONFIG_HOME/quillmend"
export STORE=$XDG_CONFIG_HOME/quillmend/registry.db
printf 'Opened by\na later   launch.\n' >"$work/elsewhere/note.txt"

cat >"$work/drive.sh" <<'EOF'
set -u
source "$X11_DRIVER"
visible() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
# Runs a later launch with arguments "$@" from $WORK/elsewhere; it must end
# by itself within 10 seconds with status 0 and print nothing.
launch() {
    (cd "$WORK/elsewhere" && exec "$QUILLMEND" "$@") >"$WORK/launch.txt" 2>&1 &
    local other=$!
    for _ in $(seq 100); do kill -0 $other 2>/dev/null || break; sleep 0.1; done
    if kill -0 $other 2>/dev/null; then
        fail "the launch with \"$*\" started a copy of its own"
        kill -KILL $other
        wait $other 2>/dev/null
        return 1
    fi
    wait $other
    local status=$?
    [ $status = 0 ] || fail "the launch with \"$*\" ended with status $status"
    [ -s "$WORK/launch.txt" ] && fail "the launch with \"$*\" printed: $(cat "$WORK/launch.txt")"
    return 0
}

trayer --edge top --align right --widthtype request --height 32 &
tray=$!
sleep 0.5

"$SEED" "$STORE" "Show Welcome Screen=0" "Show Auto Clean Warning=0" "AutoClean=0" "Sys Tray Icon=1" \
    "Hide Editor=1" "Cleaning Sound=(none)"
"$QUILLMEND" >"$WORK/run1.txt" 2>&1 &
program=$!
sleep 2
visible '^Untitled - Quillmend$' && fail "the editor was not hidden in the tray at start"

launch && { wait_window '^Untitled - Quillmend$' >/dev/null || fail "a launch did not bring the window back from the tray"; }

launch note.txt &&
    { wait_window '^note\.txt - Quillmend$' >/dev/null || fail "a launch with a file did not open it in the running copy"; }

text='Cleaned for\na later   launch.\n'
copy "$text"
launch --clean-clipboard &&
    { wait_clip "$(cleaned "$text")" || fail "--clean-clipboard did not clean in the running copy: \"$(clip)\""; }
kill -0 $program 2>/dev/null || fail "the running copy ended"

# A crash leaves the socket behind.
kill -KILL $program
wait $program 2>/dev/null
ls "$XDG_RUNTIME_DIR"/quillmend-*.socket >/dev/null 2>&1 || fail "the killed copy left no socket: the test proves nothing"
text='Cleaned by\na new   start.\n'
copy "$text"
"$QUILLMEND" --clean-clipboard >"$WORK/run2.txt" 2>&1 &
program=$!
wait_clip "$(cleaned "$text")" || fail "--clean-clipboard after a crash did not clean: \"$(clip)\""
sleep 1
kill -0 $program 2>/dev/null || fail "--clean-clipboard with no copy running did not stay running: $(cat "$WORK/run2.txt")"
visible 'Quillmend$' && fail "--clean-clipboard with no copy running showed the window"
launch && { wait_window '^Untitled.* - Quillmend$' >/dev/null || fail "the new copy does not answer later launches"; }

kill -TERM $program
for _ in $(seq 50); do kill -0 $program 2>/dev/null || break; sleep 0.1; done
kill -0 $program 2>/dev/null && { fail "SIGTERM did not end the program"; kill -KILL $program; }
wait $program
status=$?
[ $status = 0 ] || fail "the program ended with status $status"
ls "$XDG_RUNTIME_DIR"/quillmend-*.socket >/dev/null 2>&1 && fail "the program left its socket behind when it ended"

# Two copies started at once: one runs, the other hands on to it and ends.
"$QUILLMEND" >"$WORK/run3.txt" 2>&1 &
first=$!
"$QUILLMEND" >"$WORK/run4.txt" 2>&1 &
second=$!
running=2
for _ in $(seq 100); do
    running=0
    for copy in $first $second; do kill -0 $copy 2>/dev/null && running=$((running + 1)); done
    [ $running = 1 ] && break
    sleep 0.1
done
[ $running = 1 ] || fail "two copies started at once: $running kept running"
kill -TERM $first $second 2>/dev/null
wait $first $second 2>/dev/null
kill $tray
echo "failures=$failures"
EOF

result=$(on_virtual_display bash "$work/drive.sh")
echo "$result"
grep -q '^failures=0$' <<<"$result" || exit 1
echo "PASS"
