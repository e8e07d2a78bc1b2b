#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed bash completion of quillmend-clean offers its options, the
# preset names and the setting keys, asking the installed filter.
# Usage: completion_test.sh BUILD_DIR
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"${CMAKE:-cmake}" --install "${1:?usage: completion_test.sh BUILD_DIR}" --prefix "$work/prefix" >/dev/null
export HOME=$work/home XDG_CONFIG_HOME=$work/config PATH=$work/prefix/bin:$PATH
mkdir -p "$HOME"
failures=0
# The candidates the completion offers for the words given, one a line.
complete_words() {
    bash -c '
        source "$1"; shift
        COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
        _quillmend_clean
        printf "%s\n" "${COMPREPLY[@]}"' _ "$work/prefix/share/bash-completion/completions/quillmend-clean" "$@"
}
expect() { # what, then the word that must be among the candidates, then the words
    local what=$1 wanted=$2
    shift 2
    complete_words "$@" | grep -xF -- "$wanted" >/dev/null || { echo "FAIL: $what: no '$wanted' in: $(complete_words "$@" | tr '\n' '|')"; failures=$((failures + 1)); }
}
expect "an option" "--width" quillmend-clean --wi
expect "a preset name" 'Light\ Cleaning' quillmend-clean -p Li
expect "a setting key" 'spac-tab\ stops=' quillmend-clean -s spac-t
# "--preset=W" as the shell splits it at "=", and as one word.
expect "a preset after --preset=" 'Web\ Text' quillmend-clean --preset = W
expect "a preset after = typed" 'Web\ Text' quillmend-clean --preset =
expect "a preset in an unsplit --preset=" '--preset=Web\ Text' quillmend-clean --preset=W
expect "a setting key after --set=" 'spac-tab\ stops=' quillmend-clean --set = spac-t
# A key with quotes and spaces: once the shell has read the candidate, the
# program accepts it (the quotes used to be lost on the way).
expect "a key with quotes" "list-id\\ \\'-\\ \\'=" quillmend-clean -s list-id
expect "a key with quotes, typed escaped" "list-id\\ \\'-\\ \\'=" quillmend-clean -s "list-id\\ \\'-"
expect "a key with quotes, typed in quotes" "list-id\\ \\'-\\ \\'=" quillmend-clean -s "\"list-id '-"
while IFS= read -r candidate; do
    eval "words=($candidate)"
    printf 'x\n' | quillmend-clean -s "${words[0]}0" >/dev/null 2>&1 ||
        { echo "FAIL: the program refuses the completed key $candidate"; failures=$((failures + 1)); }
done < <(complete_words quillmend-clean -s list-)
[ -s "$work/prefix/share/man/man1/quillmend-clean.1.gz" ] || { echo "FAIL: no manual page installed"; failures=$((failures + 1)); }
[ "$failures" = 0 ] && echo PASS
exit "$failures"
