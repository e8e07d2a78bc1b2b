#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# quillmend-clean.exe reads the desktop program's presets and current
# settings from the Wine registry, and writes nothing there.
#   filter_reads_registry.sh FILTER.exe SAVE_PRESET.exe
set -euo pipefail
filter=$1
save_preset=$2
run=$(cd "$(dirname "$0")" && pwd)/wine_run
key='HKCU\Software\Corvanta'
fail() { echo "FAIL: $*" >&2; exit 1; }

"$run" reg delete "$key" /f >/dev/null 2>&1 || true
# Before the desktop program has stored anything: "Full Cleaning", and the
# reading makes no key.
settings=$("$run" "$filter" --list-settings)
grep -qx 'para-max chars on para line=0' <<< "$settings" ||
  fail "without a store the settings are not those of Full Cleaning"
if "$run" reg query "$key" >/dev/null 2>&1; then
  fail "reading the settings made the key $key"
fi

name='Präsentation für 日本'
"$run" "$save_preset" "$name" "para-max chars on para line=33" "misc-find 0=größer"
listed=$("$run" "$filter" --list-presets)
grep -qxF "$name" <<< "$listed" || fail "--list-presets does not list the saved preset: $listed"
settings=$("$run" "$filter" -p "$name" --list-settings)
grep -qx 'para-max chars on para line=33' <<< "$settings" || fail "-p does not use the saved preset's settings"
grep -qx 'misc-find 0=größer' <<< "$settings" || fail "the preset's text setting is not read as UTF-8"
# The saved preset is the current settings, which a run without -p uses.
settings=$("$run" "$filter" --list-settings)
grep -qx 'para-max chars on para line=33' <<< "$settings" || fail "a run without -p does not use the current settings"
echo "the filter lists and uses the preset saved in the registry"
