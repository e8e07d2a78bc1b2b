#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer and the installed program under Wine, on a virtual X
# display with a window manager, in a Wine prefix of the test's own: the
# silent install, the main window, a copy made by another program (xclip on
# the X side, whose CLIPBOARD Wine's clipboard follows) cleaned by Auto Clean,
# copies marked by a password manager (made by a Windows program) left alone,
# a second start handing over to the running copy, Ctrl+Alt+C with the program's window focused (under Wine a hot key fires
# only while a Wine window has the focus), the settings in the registry, the
# start-at-login shortcut made and removed through Program Options, File >
# Exit, and the silent uninstall, which removes the files and keeps the
# settings.
#   desktop_e2e_test.sh INSTALLER LINUX_FILTER OFFER_MARKED_COPY
# Exits 77 (skipped) when a tool is missing. QUILLMEND_E2E_SCREENSHOT names a
# file for the screenshot of the main window.
set -euo pipefail
installer=$(realpath "$1")
export CLEAN=$2 OFFER_MARKED_COPY=$3
here=$(cd "$(dirname "$0")" && pwd)
export X11_DRIVER=$here/../e2e/x11_driver.sh
source "$X11_DRIVER"
for tool in wine Xvfb xauth xdotool xclip openbox import; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/setup installs it)"; exit 77; }
done
work=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" INSTALLER=$installer WORK=$work
export HOME=$work/home
mkdir -p "$HOME"
wine wineboot -i >/dev/null 2>&1
# Wine keeps its desktop process, made here without a display, for the next
# program unless its server has ended: then it would make no windows.
wineserver -w

cat >"$work/drive.sh" <<'EOF'
set -uo pipefail
source "$X11_DRIVER"
# Whatever ends this script ends the programs it started under Wine, which
# would otherwise keep the display and the output open.
trap 'wineserver -k 2>/dev/null' EXIT
openbox >/dev/null 2>&1 &
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done

users=$(find "$WINEPREFIX/drive_c/users" -mindepth 1 -maxdepth 1 ! -name Public)
folder="$users/AppData/Local/Programs/Quillmend"
menu="$users/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
key='HKCU\Software\Corvanta\Quillmender'
reg_value() { wine reg query "$key\\Settings" /v "$1" 2>/dev/null | tr -d '\r' | awk -v name="$1" '$0 ~ name {print $NF}'; }

# --- the silent install ----------------------------------------------------
wine "$INSTALLER" /S
for file in quillmend.exe quillmend-clean.exe Uninstall.exe Qt6Core.dll platforms/qwindows.dll words.dat \
            help/index.html translations/quillmend_de.qm; do
  [ -f "$folder/$file" ] || fail "the installer did not install $file"
done
[ -f "$menu/Quillmend/Quillmend.lnk" ] || fail "no Start menu entry"

# First start without the welcome screen and the Auto Clean notice; Auto Clean on.
for setting in "Show Welcome Screen=0" "Show Auto Clean Warning=0" "AutoClean=1"; do
  wine reg add "$key\\Settings" /v "${setting%=*}" /t REG_DWORD /d "${setting#*=}" /f >/dev/null
done

start_program() {
  main=""
  (cd "$folder" && exec wine ./quillmend.exe >>"$WORK/program.log" 2>&1) &
  program=$!
  # Wine takes a while to start a program the first time.
  for _ in $(seq 6); do main=$(wait_window '.* - Quillmend$' 2>/dev/null) && break; done
  if [ -z "$main" ]; then
    fail "the main window did not appear; windows: $(xdotool search --name . getwindowname %@ 2>/dev/null | tr '\n' ',')"
    [ -n "${QUILLMEND_E2E_SCREENSHOT:-}" ] && import -window root "$QUILLMEND_E2E_SCREENSHOT"
    return 1
  fi
  sleep 1
}
exit_program() {
  xdotool windowactivate --sync "$main" 2>/dev/null
  xdotool key alt+f
  sleep 0.5
  xdotool key x
  # Auto Paste put the cleaned copies into the editor: the program asks
  # whether to save them, and No lets it end.
  if [ "${1:-}" = asks ]; then
    if prompt=$(wait_window '^Quillmend$'); then
      xdotool windowactivate --sync "$prompt" 2>/dev/null
      xdotool key n
    else
      fail "File > Exit did not ask to save the changed document"
    fi
  fi
  for _ in $(seq 100); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$program" 2>/dev/null; then
    fail "File > Exit did not end the program"
    wineserver -k
  fi
  wait "$program" || fail "the program ended with status $?"
}

# --- the main window -----------------------------------------------------------
start_program || exit 1
eval "$(xdotool getwindowgeometry --shell "$main")"
[ "$WIDTH" -ge 400 ] && [ "$HEIGHT" -ge 250 ] || fail "the main window is ${WIDTH}x$HEIGHT"
import -window root "$WORK/shot.png"
colours=$(convert "$WORK/shot.png" -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage -format %k info:)
[ "$colours" -ge 8 ] || fail "the main window shows $colours colours: it is not drawn"
[ -n "${QUILLMEND_E2E_SCREENSHOT:-}" ] && cp "$WORK/shot.png" "$QUILLMEND_E2E_SCREENSHOT"

# --- Auto Clean: another program's copy, another window focused -------------------
text='We rejoin lines\nthat were wrapped by\nan e-mail program.\n'
expected=$(cleaned "$text")
# Another window has the focus: Wine's tray.
xdotool windowactivate --sync "$(xdotool search --name '^Wine System Tray$' | head -n1)" 2>/dev/null
copy "$text"
wait_clip "$expected" || fail "a copy made elsewhere was not cleaned: \"$(clip)\""
copy 'Größe\nund Maß, 日本.\n'
wait_clip "$(cleaned 'Größe\nund Maß, 日本.\n')" || fail "a non-ASCII copy was not cleaned: \"$(clip)\""
# Copies a password manager marks are left alone.
for mark in ExcludeClipboardContentFromMonitorProcessing "Clipboard Viewer Ignore" CanIncludeInClipboardHistory; do
  wine "$OFFER_MARKED_COPY" "$mark" "$(printf '%b' "$text")" || fail "no copy marked $mark was made"
  stays_clip "$(printf '%b' "$text")" || fail "a copy marked $mark was changed: \"$(clip)\""
done
exit_program asks

[ -n "$(wine reg query "$key\\Settings" /v 'Window Width' 2>/dev/null)" ] || fail "the window's size is not in the registry"
wine reg query "$key\\Current Cleaning Settings" /v 'corr-correct spelling' >/dev/null 2>&1 ||
  fail "the current cleaning settings are not in the registry"

# --- Ctrl+Alt+C, Auto Clean off ---------------------------------------------------
wine reg add "$key\\Settings" /v AutoClean /t REG_DWORD /d 0 /f >/dev/null
start_program || exit 1
copy "$text"
stays_clip "$(printf '%b' "$text")" || fail "with Auto Clean off the copy was changed: \"$(clip)\""
for _ in $(seq 5); do
  xdotool windowactivate --sync "$main" 2>/dev/null
  xdotool key ctrl+alt+c
  wait_clip "$expected" && break
done
[ "$(clip)" = "$expected" ] || fail "Ctrl+Alt+C did not clean the clipboard: \"$(clip)\""

# --- a second start hands over to the running copy -----------------------------------
(cd "$folder" && timeout 60 wine ./quillmend.exe >>"$WORK/program.log" 2>&1) || fail "a second start ended with status $?"
windows=$(xdotool search --onlyvisible --name '.* - Quillmend$' 2>/dev/null | wc -l)
[ "$windows" = 1 ] || fail "after a second start $windows main windows show"
kill -0 "$program" 2>/dev/null || fail "a second start ended the running copy"

# --- start at login through Program Options ---------------------------------------
# Options > Program Options..., "Start Quillmend when you log in" (Alt+Q), OK.
toggle_start_at_login() {
  xdotool windowactivate --sync "$main" 2>/dev/null
  xdotool key alt+o
  sleep 0.5
  xdotool key p
  dialog=$(wait_window '^Program Options$') || return 1
  xdotool windowactivate --sync "$dialog" 2>/dev/null
  xdotool key alt+q
  sleep 0.5
  xdotool key Return
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Program Options$' >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "Program Options did not close with OK"
}
# Wine spells the folder "StartUp".
startup="$(find "$menu" -maxdepth 1 -type d -iname startup)/Quillmend.lnk"
toggle_start_at_login || fail "Program Options did not open"
[ -f "$startup" ] || fail "start at login made no shortcut in the Startup folder"
[ "$(reg_value 'Run at Startup')" = 0x1 ] || fail "\"Run at Startup\" is not 1 in the registry"
toggle_start_at_login || fail "Program Options did not open again"
[ ! -e "$startup" ] || fail "clearing start at login left the shortcut"
exit_program asks

# --- the silent uninstall -----------------------------------------------------------
wine "$folder/Uninstall.exe" /S
for _ in $(seq 100); do [ -e "$folder/quillmend.exe" ] || break; sleep 0.2; done
# The uninstaller works on from a copy of itself in the temporary folder.
for _ in $(seq 50); do [ -e "$folder" ] || [ -e "$menu/Quillmend" ] || break; sleep 0.2; done
[ ! -e "$folder" ] || fail "the uninstaller left: $(cd "$folder" && find . | head -5 | tr '\n' ' ')"
[ ! -e "$menu/Quillmend" ] || fail "the uninstaller left the Start menu folder"
wine reg query "$key\\Settings" >/dev/null 2>&1 || fail "the silent uninstall removed the settings"
echo "failures=$failures"
EOF

# The steps' lines as they come, so that a step that hangs shows where.
on_virtual_display bash -x "$work/drive.sh" 2>&1 | tee "$work/drive.log" || true
grep -qx 'failures=0' "$work/drive.log" || { echo "FAIL"; exit 1; }
echo "PASS"
