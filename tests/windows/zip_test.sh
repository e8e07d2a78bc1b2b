#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The zip users download: its files, a README.txt with Windows line ends, and
# an .exe that runs alone from wherever it is unpacked, a folder with a
# non-ASCII name included, and finds its word lists beside it.
#   zip_test.sh ZIP
set -euo pipefail
zip=$1
run=$(cd "$(dirname "$0")" && pwd)/wine_run
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

name=$(basename "$zip" .zip)
listed=$(unzip -Z1 "$zip" | sort | tr '\n' ' ')
expected=$(printf '%s\n' "$name/" "$name/LICENSE" "$name/README.txt" "$name/abbr.dat" "$name/quillmend-clean.exe" \
  "$name/spelling.dat" "$name/words.dat" | sort | tr '\n' ' ')
[ "$listed" = "$expected" ] || fail "the zip holds: $listed"
readme=$(unzip -p "$zip" "$name/README.txt")
[ "$(grep -c $'\r$' <<< "$readme")" -eq "$(wc -l <<< "$readme")" ] || fail "README.txt has lines without CR LF"

folder="$work/Programme für Text"
mkdir -p "$folder"
(cd "$folder" && unzip -q "$zip")
# "recieve" is in the spelling list, "e.g." in the abbreviations.
cleaned=$(printf 'we recieve mail, e.g. from\nfriends\n' | "$run" "$folder/$name/quillmend-clean.exe" -p "Full Cleaning")
[ "$cleaned" = "we receive mail, e.g. from friends" ] || fail "the unpacked filter wrote: $cleaned"
echo "the zip holds what it should and its filter runs from $folder"
