#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed desktop entry and AppStream data validate with the tools
# software centres and packagers use, and name each other.
# Usage: metadata_test.sh BUILD_DIR
set -euo pipefail
for tool in desktop-file-validate appstreamcli appstream-util; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/setup installs it)"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"${CMAKE:-cmake}" --install "${1:?usage: metadata_test.sh BUILD_DIR}" --prefix "$work/prefix" >/dev/null
share=$work/prefix/share
desktop=$share/applications/org.quillmend.Quillmend.desktop
metainfo=$share/metainfo/org.quillmend.Quillmend.metainfo.xml
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the AppStream data"
appstream-util validate --nonet "$metainfo" || fail "appstream-util rejects the AppStream data"
grep -q '<launchable type="desktop-id">org.quillmend.Quillmend.desktop</launchable>' "$metainfo" ||
    fail "the AppStream data does not launch the desktop entry"
grep -qx 'Icon=org.quillmend.Quillmend' "$desktop" || fail "the desktop entry names another icon"
[ -f "$share/icons/hicolor/scalable/apps/org.quillmend.Quillmend.svg" ] || fail "no icon of the entry's name"
grep -q "<release version=\"$("$work/prefix/bin/quillmend-clean" --version | cut -d' ' -f2)\"" "$metainfo" ||
    fail "the AppStream release is not the program's version"
[ "$failures" = 0 ] && echo PASS
exit "$failures"
