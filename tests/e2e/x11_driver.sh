# Shared by the desktop end-to-end tests; sourced, not run.
#
# The drivers find windows and menu items by the program's English texts:
# the program runs in English, whatever the language of the session.
export LANG=C.UTF-8
unset LC_ALL LC_MESSAGES LANGUAGE
#
# desktop_test_setup BUILD_DIR TOOL...: skips the test (exit 77) when a tool
# is missing, installs the build into a temporary prefix and points HOME and
# the XDG folders into a temporary folder. Sets work (removed on exit) and
# exports QUILLMEND, CLEAN (the installed programs) and X11_DRIVER.
desktop_test_setup() {
    local build_dir=$1 tool
    shift
    for tool in Xvfb xauth xdotool "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is not installed (scripts/setup installs it)"
            exit 77
        fi
    done
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    "${CMAKE:-cmake}" --install "$build_dir" --prefix "$work/prefix" >/dev/null
    export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state XDG_RUNTIME_DIR=$work/runtime
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
    chmod 0700 "$XDG_RUNTIME_DIR"
    unset QT_QPA_PLATFORM
    # The virtual display is an X11 session, whatever session runs the tests:
    # in a Wayland one the program would ask the desktop portal for its hot key.
    unset WAYLAND_DISPLAY
    export XDG_SESSION_TYPE=x11
    export QUILLMEND=$work/prefix/bin/quillmend CLEAN=$work/prefix/bin/quillmend-clean
    export X11_DRIVER=${BASH_SOURCE[0]}
}

# on_virtual_display COMMAND...: runs COMMAND on a virtual X display of its
# own (Xvfb, 1024x768, 24 bits), with DISPLAY and XAUTHORITY set, and returns
# its status. Xvfb takes the first free display number itself (-displayfd)
# and says which once it accepts connections, so tests started together never
# pick the same number or connect before their server is up, as two
# "xvfb-run -a" could.
on_virtual_display() {
    local dir number="" server status=0
    dir=$(mktemp -d)
    : >"$dir/auth"
    xauth -q -f "$dir/auth" add :0 . "$(mcookie)"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset -auth "$dir/auth" \
        3>"$dir/number" >"$dir/server.log" 2>&1 &
    server=$!
    for _ in $(seq 300); do
        [ "$(wc -l <"$dir/number")" -ge 1 ] && { number=$(head -n1 "$dir/number"); break; }
        kill -0 "$server" 2>/dev/null || break
        sleep 0.05
    done
    if [ -z "$number" ]; then
        echo "Xvfb did not start:" >&2
        cat "$dir/server.log" >&2
        kill "$server" 2>/dev/null
        rm -rf "$dir"
        return 1
    fi
    # The server accepts any cookie of its file; the client looks one up by
    # its display's number.
    xauth -q -f "$dir/auth" add ":$number" . "$(xauth -f "$dir/auth" list :0 | awk '{print $3}')"
    DISPLAY=:$number XAUTHORITY=$dir/auth "$@" || status=$?
    if ! kill "$server" 2>/dev/null || [ "$status" != 0 ]; then
        echo "Xvfb on :$number (its log):" >&2
        cat "$dir/server.log" >&2
    fi
    wait "$server" 2>/dev/null
    rm -rf "$dir"
    return "$status"
}

# On the virtual display (the drive scripts source this file too):

# Waits for a visible window whose title matches $1, prints its id.
wait_window() {
    local found
    for _ in $(seq 100); do
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.1
    done
    echo "no window \"$1\" appeared" >&2
    return 1
}

# Moves the mouse to $2, $3 inside window $1 and clicks button $4 (default 1).
# Without a window manager a window gets the keyboard only after a click into it.
click_into() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove $((X + $2)) $((Y + $3)) click "${4:-1}"
    sleep 0.3
}

# Answers the dialog titled $1 with key $2, again until it is gone: on a busy
# machine a key can arrive before the dialog has the keyboard.
answer_dialog() {
    local dialog
    dialog=$(wait_window "$1") || return 1
    for _ in $(seq 20); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        click_into "$dialog" 4 4
        xdotool key "$2"
        sleep 0.3
    done
    echo "the dialog \"$1\" did not close" >&2
    return 1
}

# The drive scripts' failures: counted, each said in a line.
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The CLIPBOARD selection through xclip, as another program sees it.
clip() { xclip -o -selection clipboard 2>/dev/null; }
copy() { printf '%b' "$1" | xclip -selection clipboard; }
# $1 cleaned by the installed filter with preset $2 (default "Full Cleaning").
cleaned() { printf '%b' "$1" | QUILLMEND_CONSOLE= "$CLEAN" -p "${2:-Full Cleaning}"; }
# Waits up to 5 seconds for the clipboard to hold $1.
wait_clip() {
    for _ in $(seq 50); do
        [ "$(clip)" = "$1" ] && return 0
        sleep 0.1
    done
    return 1
}
# The clipboard still holds $1 a while later.
stays_clip() { sleep 1.5; [ "$(clip)" = "$1" ]; }
