#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fills the translations of a Qt Linguist .ts file from a glossary.

Usage: scripts/fill_translations.py [--check] [TS_FILE [GLOSSARY]]
       (default: translations/quillmend_de.ts and translations/de_glossary.tsv)

Run it after lupdate (cmake --build build --target update_translations). The
glossary's [translated] section holds one text a line: the English as it
stands in the C++ source (with its escapes: \\" \\n \\t \\\\), a tab, the
translation written the same way; lines starting with "#" are notes. A
message whose source text is in the glossary gets its translation and is
finished; any other keeps what it has and stays unfinished. The glossary is
checked first: the same English twice with different translations, or a
translation whose %1 placeholders or & mnemonic differ from the English, is
refused and nothing is written.

Prints the messages left unfinished and the glossary texts no message uses.
Exits 0 when every message is finished, 1 when some are not, 2 on an error.
With --check it writes nothing, and exits 1 also when filling would change
the file: the test that the committed catalogue is complete and up to date
with the glossary.
"""

import html
import re
import sys
from pathlib import Path

TOP = Path(__file__).resolve().parent.parent
C_ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "a": "\a", "b": "\b", "f": "\f", "v": "\v",
             "\\": "\\", '"': '"', "'": "'", "?": "?"}
C_ESCAPE = re.compile(r"\\(x[0-9A-Fa-f]+|[0-7]{1,3}|.)", re.S)
MESSAGE = re.compile(r"(<message\b[^>]*>)(.*?)(</message>)", re.S)
SOURCE = re.compile(r"<source>(.*?)</source>", re.S)
TRANSLATION = re.compile(r"<translation\b([^>]*?)(?:/>|>(.*?)</translation>)", re.S)
BYTE = re.compile(r'<byte value="x([0-9A-Fa-f]+)"/>')
PLACEHOLDER = re.compile(r"%(L?\d+|n)")


def c_unescape(text):
    def replace(match):
        code = match.group(1)
        if code[0] == "x":
            return chr(int(code[1:], 16))
        if code[0] in "01234567":
            return chr(int(code, 8))
        if code in C_ESCAPES:
            return C_ESCAPES[code]
        raise ValueError(f"unknown escape \\{code}")
    return C_ESCAPE.sub(replace, text)


def xml_unescape(text):
    # lupdate writes control characters other than line end and tab as <byte/>.
    return html.unescape(BYTE.sub(lambda m: chr(int(m.group(1), 16)), text))


def xml_escape(text):
    # As lupdate writes text, so that a filled file differs only in its translations.
    out = []
    for c in text:
        if c in '"&<>\'':
            out.append({'"': "&quot;", "&": "&amp;", "<": "&lt;", ">": "&gt;", "'": "&apos;"}[c])
        elif (ord(c) < 0x20 or 0x7F < ord(c) < 0xA0) and c not in "\n\t":
            out.append(f'<byte value="x{ord(c):x}"/>')
        else:
            out.append(c)
    return "".join(out)


def mnemonics(text):
    """The letters marked with a single "&" ("&&" is a written "&")."""
    return re.findall(r"&([^&])", text.replace("&&", ""))


def read_glossary(path):
    """The [translated] texts, unescaped: {English: translation}; and the problems found."""
    texts, problems, section = {}, [], None
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        where = f"{path}:{number}"
        if re.fullmatch(r"\[[^\]\t]+\]", line):
            section = line
            continue
        if section != "[translated]" or not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 2:
            problems.append(f"{where}: not English<TAB>translation")
            continue
        try:
            english, translation = c_unescape(fields[0]), c_unescape(fields[1])
        except ValueError as error:
            problems.append(f"{where}: {error}")
            continue
        if sorted(PLACEHOLDER.findall(english)) != sorted(PLACEHOLDER.findall(translation)):
            problems.append(f"{where}: the placeholders differ from the English")
        if len(mnemonics(english)) != len(mnemonics(translation)) or len(mnemonics(translation)) > 1:
            problems.append(f"{where}: the & mnemonic differs from the English")
        if texts.get(english, translation) != translation:
            problems.append(f"{where}: a second, different translation of {fields[0]!r}")
        texts[english] = translation
    return texts, problems


def fill(ts_text, texts):
    """ts_text with the glossary's translations; the unfinished messages, the texts used
    and the number of messages filled."""
    unfinished, used, filled = [], set(), 0

    def fill_message(match):
        opening, body, closing = match.groups()
        source = SOURCE.search(body)
        translation = TRANSLATION.search(body)
        if not source or not translation or 'numerus="yes"' in opening:
            unfinished.append(xml_unescape(source.group(1)) if source else body.strip())
            return match.group(0)
        if re.search(r'type="(vanished|obsolete)"', translation.group(1)):
            return match.group(0)
        english = xml_unescape(source.group(1))
        if english not in texts:
            if 'type="unfinished"' in translation.group(1) or not translation.group(2):
                unfinished.append(english)
            return match.group(0)
        nonlocal filled
        used.add(english)
        filled += 1
        finished = f"<translation>{xml_escape(texts[english])}</translation>"
        return opening + body[:translation.start()] + finished + body[translation.end():] + closing

    return MESSAGE.sub(fill_message, ts_text), unfinished, used, filled


def main(arguments):
    check = arguments[:1] == ["--check"]
    arguments = arguments[1:] if check else arguments
    if len(arguments) > 2 or any(a.startswith("-") for a in arguments):
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    ts_path = Path(arguments[0]) if arguments else TOP / "translations" / "quillmend_de.ts"
    glossary_path = Path(arguments[1]) if len(arguments) > 1 else TOP / "translations" / "de_glossary.tsv"
    texts, problems = read_glossary(glossary_path)
    if problems:
        print("\n".join(problems), file=sys.stderr)
        print(f"{glossary_path}: {len(problems)} problem(s); {ts_path} left as it was", file=sys.stderr)
        return 2
    ts_text = ts_path.read_text(encoding="utf-8")
    filled_text, unfinished, used, filled = fill(ts_text, texts)
    changes = filled_text != ts_text
    if changes and check:
        print(f"{ts_path}: not filled from {glossary_path.name} (run {Path(__file__).name} without --check)")
    elif changes:
        ts_path.write_text(filled_text, encoding="utf-8")
    for english in unfinished:
        print(f"unfinished: {english!r}")
    for english in texts.keys() - used:
        print(f"not in {ts_path.name}: {english!r}")
    print(f"{ts_path}: {filled} message(s) from the glossary, {len(unfinished)} unfinished")
    return 1 if unfinished or (check and changes) else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
