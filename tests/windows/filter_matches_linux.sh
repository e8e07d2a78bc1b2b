#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# quillmend-clean.exe under Wine writes the Linux build's exact bytes, exit
# status and messages: on the project's test texts under every built-in
# preset and a table of changed settings, on CR LF and invalid UTF-8, on a
# file and settings with non-ASCII names, and on a file that is not there.
#   filter_matches_linux.sh WINDOWS_FILTER.exe LINUX_FILTER SOURCE_FOLDER
set -euo pipefail
windows_filter=$1
linux_filter=$2
top=$3
here=$(cd "$(dirname "$0")" && pwd)
if [ ! -x "$linux_filter" ]; then
  echo "the Linux build's quillmend-clean is needed (configure with -DQUILLMEND_LINUX_FILTER=...): '$linux_filter'" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The Linux filter reads no user settings; every run names its preset, so
# the Windows filter's registry does not matter.
export XDG_CONFIG_HOME=$work/config

texts=("$top"/tests/unit/pinned/*.txt "$top"/fuzz/seeds/* "$top"/fuzz/found/*)
# Bytes the C runtime would change in text mode: CR LF, a lone CR, Ctrl+Z,
# and bytes that are not UTF-8.
printf 'First line\r\nwraps here\r\n\r\nlone\rCR and \x1a Ctrl+Z\r\n\xff\xfe not UTF-8 \xc3\r\n- item\r\n' > "$work/bytes.txt"
# A name outside every ANSI code page.
cp "$top/tests/unit/pinned/email.txt" "$work/Post für 日本.txt"
texts+=("$work/bytes.txt" "$work/Post für 日本.txt")

runs=(
  "-p|Full Cleaning"
  "-p|Light Cleaning"
  "-p|Remove Formatting Only"
  "-p|Acrobat PDF"
  "-p|PDF Text"
  "-p|Web Text"
  "-p|Full Cleaning|--crlf"
  "-p|Full Cleaning|-w|40"
  "-p|PDF Text|-s|rep-remove page furniture=0|-s|para-max chars on para line=65"
  "-p|Web Text|-s|rep-keep email structure=0|-s|corr-cap first letter=0"
  "-p|Light Cleaning|-s|list-format=1|-s|list-id custom=→"
  "-p|Full Cleaning|-s|misc-find 0=für|-s|misc-replace 0=pour|-s|misc-case sensitive=1"
  "-p|Acrobat PDF|-s|spac-num spaces between sents=1|-s|spac-tab stops=8"
)

failures=0
compare() { # name, then the filter's arguments; standard input from $input
  local name=$1
  shift
  local status=0
  "$linux_filter" "$@" > "$work/linux.out" 2> "$work/linux.err" < "${input:-/dev/null}" || status=$?
  echo "$status" > "$work/linux.status"
  status=0
  "$here/wine_run" "$windows_filter" "$@" > "$work/windows.out" 2> "$work/windows.err" < "${input:-/dev/null}" || status=$?
  echo "$status" > "$work/windows.status"
  for part in out err status; do
    if ! cmp -s "$work/linux.$part" "$work/windows.$part"; then
      echo "FAIL: $name: standard $part differs" >&2
      cmp "$work/linux.$part" "$work/windows.$part" >&2 || true
      failures=$((failures + 1))
    fi
  done
}

for run in "${runs[@]}"; do
  IFS='|' read -r -a arguments <<< "$run"
  compare "${arguments[*]}" "${arguments[@]}" "${texts[@]}"
  # Standard input as well as files.
  input="$top/tests/unit/pinned/pdf.txt" compare "${arguments[*]} on standard input" "${arguments[@]}"
done
compare "a file that is not there" -p "Full Cleaning" "$work/none.txt" "$top/tests/unit/pinned/web.txt"
compare "an unknown setting" -s "nicht da=1"
compare "--list-settings" -p "PDF Text" -s "misc-find 4=Größe" --list-settings

echo "$((${#runs[@]} * 2 + 3)) runs on ${#texts[@]} texts; $failures differences"
[ "$failures" -eq 0 ]
