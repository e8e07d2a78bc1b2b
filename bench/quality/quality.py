#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Quality benchmark: how well quillmend-clean's presets, GNU fmt and par
restore real documents damaged the way users meet them.

The documents are files that Debian packages install (licences, READMEs,
FAQs, manual pages, changelogs and NEWS files); they are read where they are
installed, never copied into the project, and one that is missing is
skipped with a note.

Ground truth, made mechanically from each document:
  plain text   its blank-line-separated blocks, each one paragraph: the
               words of its lines (split at ASCII white space) joined with
               single spaces; lines made only of "-", "=", "*", "_" or "~"
               (underlines, rules) are dropped.
  manual page  groff's terminal rendering without line breaking:
               groff -k -t -man -Tutf8 -P-cbou -rLL=10000n -rcR=1; with so
               long a line no paragraph is broken, so none is hyphenated or
               justified. Each non-blank output line is one paragraph (its
               words joined with single spaces); the first and last lines,
               the page header and footer, are dropped.

Damage, made with the real tools from the ground truth:
  pdf, pdf-layout, pdf-raw
               the document typeset to PDF by groff -Tpdf (a manual page
               from its own source with -man; plain text with -ms, one
               filled paragraph per ground-truth paragraph, the document's
               name as running header and "Page N of M" as footer), then
               pdftotext, pdftotext -layout and pdftotext -raw.
  latex, latex-layout, latex-raw
               plain text set as a LaTeX article by pdflatex: justified,
               hyphenated by TeX, one filled paragraph per ground-truth
               paragraph (indented, no space between paragraphs), the
               document's name and the page number as running header
               (\pagestyle{headings}); then pdftotext, -layout and -raw.
               The truth has the quotes TeX sets for ', " and ` (’ ” ‘);
               the other characters TeX treats specially are set as they
               are, in typewriter type.
  latex-2col, latex-2col-layout, latex-2col-raw
               the same in two columns with the running header of fancyhdr
               (name left, page number right). pdftotext's default and
               -layout modes interleave the lines of the two columns, which
               no cleaner can undo: these rows stand apart from the
               one-column ones.
  mail         the paragraphs filled by fmt -w 72, every line quoted with
               "> " (">" when empty), under the attribution line
               "On Tue, 3 Oct 2023, Sam Porter wrote:" and over the sign-off
               "Cheers," / "Sam". The truth adds the attribution as a
               paragraph of its own and the sign-off as one more.
  web          the paragraphs broken into lines of 72 to 88 columns, words
               separated now and then by runs of spaces, no-break spaces
               (U+00A0) or a zero-width space (U+200B), lines indented or
               ended by stray spaces, paragraphs by one or more blank lines
               (a fixed seed per document, so every run is the same).
  mail-styles  a reply in other common styles: a greeting, a "-- "
               signature, Outlook's "-----Original Message-----" block with
               From/Sent/To/Subject over the unquoted first half of the
               paragraphs (filled by fmt -w 72), a Python example (">>> "
               and its output), and the second half quoted twice (">> ")
               under two attributions. The truth has each of these blocks as
               a paragraph; the lines of the signature's and Outlook's
               blocks, the prompt and the attributions must stand alone.
  browser      a simple stand-in for a browser's copy (innerText), made from
               the ground truth: a paragraph longer than 120 characters is a
               line between blank lines, shorter ones and list items
               (headings, items, terms, code lines) are lines of their own
               without blank lines between them.
  log-lines    a changelog or NEWS file with its blank lines removed (only
               for these documents, of kind "log"). Their truth (log_truth)
               has each list item, entry heading, release number, "[ Name ]"
               line and sign-off as a paragraph.
  chromium-pdf, chromium-copy
               the document as a simple web page (page_elements: headings,
               paragraphs, lists, code blocks), printed by headless Chromium
               with its own header (date, title) and footer (address, "N/M")
               and extracted by pdftotext; and the page's innerText, the copy
               a browser makes, written out by a script of the page through
               --dump-dom. The truth has each block as a paragraph, and for
               the copy each line of a code block too; for the copy the table
               after the main one gives per document each cleaner's F1 and its
               share of the copy's lines that stay whole lines ("lines right").

Documents marked held out are kept out of the tuning of the repairs; their
figures stand in rows of their own. The LaTeX damages are made from the
documents of LATEX_DOCUMENTS only (which may name plain-text documents that
the other damages do not use), so that the rows of the other damages stay
comparable from run to run.

Cleaners: the damaged text itself ("none"), every built-in preset that
quillmend-clean --list-presets names (run with an empty settings folder so
that no user preset or setting counts), fmt -w 2500 (its widest) and
par 9999, which join the lines of each paragraph.

Scores are those of scoring.py, summed over the documents of each damage:
paragraph F1 (exact match), word error rate, and the artefacts left (each
count less the same count in the ground truth): split words, page lines
(form feeds, page-number lines and running header and footer pieces, also
when glued into a paragraph), lone list markers, no-break spaces, zero-width
characters and soft hyphens, lines starting with ">", and for mail the
attribution and sign-off lines that no longer stand on a line of their own.
"""
import argparse
import gzip
import html
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time
from collections import Counter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scoring  # noqa: E402

DOCUMENTS = [  # name, kind, installed file, Debian package, held out of tuning
    ("GPL-2", "text", "/usr/share/common-licenses/GPL-2", "base-files", False),
    ("Apache-2.0", "text", "/usr/share/common-licenses/Apache-2.0", "base-files", False),
    ("base-files README", "text", "/usr/share/doc/base-files/README", "base-files", False),
    ("man-db FAQ", "text", "/usr/share/doc/man-db/FAQ", "man-db", False),
    ("XZ Utils FAQ", "text", "/usr/share/doc/xz-utils/faq.txt.gz", "xz-utils", False),
    ("shadow(5)", "man", "/usr/share/man/man5/shadow.5.gz", "passwd", False),
    ("cp(1)", "man", "/usr/share/man/man1/cp.1.gz", "coreutils", False),
    ("kernel_lockdown(7)", "man", "/usr/share/man/man7/kernel_lockdown.7.gz", "manpages", False),
    ("MPL-2.0", "text", "/usr/share/common-licenses/MPL-2.0", "base-files", True),
    ("base-files FAQ", "text", "/usr/share/doc/base-files/FAQ", "base-files", True),
    ("fakeroot(1)", "man", "/usr/share/man/man1/fakeroot.1.gz", "fakeroot", True),
    ("mv(1)", "man", "/usr/share/man/man1/mv.1.gz", "coreutils", True),
    ("bc changelog", "log", "/usr/share/doc/bc/changelog.Debian.gz", "bc", False),
    ("adwaita-icon-theme NEWS", "log", "/usr/share/doc/adwaita-icon-theme/NEWS.gz", "adwaita-icon-theme", False),
    ("apg changelog", "log", "/usr/share/doc/apg/changelog.Debian.gz", "apg", True),
    ("adduser NEWS.Debian", "log", "/usr/share/doc/adduser/NEWS.Debian.gz", "adduser", True),
]
# The documents set by pdflatex: name, installed file, Debian package, held
# out of tuning, columns. A name of DOCUMENTS is the same document.
LATEX_DOCUMENTS = [
    ("GPL-2", "/usr/share/common-licenses/GPL-2", "base-files", False, 1),
    ("XZ Utils FAQ", "/usr/share/doc/xz-utils/faq.txt.gz", "xz-utils", False, 1),
    ("man-db FAQ", "/usr/share/doc/man-db/FAQ", "man-db", False, 1),
    ("Apache-2.0", "/usr/share/common-licenses/Apache-2.0", "base-files", False, 2),
    ("base-files README", "/usr/share/doc/base-files/README", "base-files", False, 2),
    ("MPL-2.0", "/usr/share/common-licenses/MPL-2.0", "base-files", True, 1),
    ("CC0-1.0", "/usr/share/common-licenses/CC0-1.0", "base-files", True, 1),
    ("Artistic", "/usr/share/common-licenses/Artistic", "base-files", True, 2),
]
LATEX_DAMAGES = ["latex", "latex-layout", "latex-raw", "latex-2col", "latex-2col-layout", "latex-2col-raw"]
DAMAGES = ["pdf", "pdf-layout", "pdf-raw"] + LATEX_DAMAGES + [
    "mail", "mail-styles", "web", "browser", "chromium-pdf", "chromium-copy", "log-lines"]
HELD_OUT = " (held out)"
CHROMIUM_FOLDER = [""]  # where the pages and Chromium's PDF files and copies are kept (main sets it)
PDFTOTEXT_MODE = {"pdf": [], "pdf-layout": ["-layout"], "pdf-raw": ["-raw"]}
ATTRIBUTION = "On Tue, 3 Oct 2023, Sam Porter wrote:"
SIGN_OFF = ["Cheers,", "Sam"]
# The reply of "mail-styles": a "-- " signature, Outlook's header block over
# the unquoted first half of the document, a Python example, and the second
# half quoted twice under two attributions.
STYLES_OPENING = ["Hi Sam,", "Thanks, my notes are below."]
STYLES_SIGNATURE = ["-- ", "Robin Smith", "Example Ltd"]
OUTLOOK_BLOCK = ["-----Original Message-----", "From: Sam Porter <sam@example.org>",
                 "Sent: Tuesday, October 3, 2023 10:12 AM", "To: Robin Smith <robin@example.org>",
                 "Subject: RE: the document"]
PYTHON_EXAMPLE = [">>> print(0.1 + 0.2)", "0.30000000000000004"]
NESTED_ATTRIBUTIONS = ["On Mon, 2 Oct 2023, Robin Smith wrote:", "> On Sun, 1 Oct 2023, Sam Porter wrote:"]
# A browser's copy (document.body.innerText) sets a paragraph apart by blank
# lines, and a heading, list item, term or code line on a line of its own.
BROWSER_LINE_MAX = 120
LIST_START = re.compile(r"(?:[-*\u2022]|\d+[.)]|[a-z][.)]|\(\w+\))\s")
RULE_LINE = re.compile(r"[-=*_~]{3,}")
# The lines that frame a changelog's entry: "[ Name ]" over a contributor's
# items, and the sign-off " -- Name <mail>  date".
LOG_FRAME = re.compile(r"\[ .+ \]|-- .*<[^<>@]+@[^<>]+>.*")
# The simple web page made of a document for Chromium: a heading is a line
# of at most this many characters without an end mark.
HEADING_MAX = 60
CODE_LINE_MAX = 64
CODE_WORDS = 6  # words a line of code has at most on average, where prose has more
# A page's script that puts the body's innerText, a browser's copy of it,
# in place of the body, for --dump-dom to write out.
COPY_SCRIPT = ("<script>const copy = document.createElement('pre'); copy.id = 'copy';"
               "copy.textContent = document.body.innerText; document.body.replaceChildren(copy);</script>")
COPY_PATTERN = re.compile(r'<pre id="copy">(.*?)</pre>', re.DOTALL)
COLUMNS = ["damage", "cleaner", "para F1", "WER", "split", "page", "marker", "nbsp", "zw", "reply", "mail"]


def run(command, stdin=b"", env=None):
    return subprocess.run(command, input=stdin, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env,
                          check=True).stdout


def read_source(path):
    data = gzip.open(path).read() if path.endswith(".gz") else open(path, "rb").read()
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError:
        return data.decode("latin-1")


def text_truth(source):
    result, block = [], []
    for line in source.split("\n"):
        if RULE_LINE.fullmatch(line.strip()):
            continue
        line_words = scoring.words(line)
        if line_words:
            block.extend(line_words)
        elif block:
            result.append(" ".join(block))
            block = []
    if block:
        result.append(" ".join(block))
    return result


def man_truth(source):
    rendered = run(["groff", "-k", "-t", "-man", "-Tutf8", "-P-cbou", "-rLL=10000n", "-rcR=1"],
                   source.encode()).decode()
    lines = [" ".join(scoring.words(line)) for line in rendered.split("\n") if scoring.words(line)]
    return lines[1:-1]


def log_truth(source):
    """A changelog's or NEWS file's paragraphs: blocks split at blank lines,
    and also before a list item and before a line set out to the left of its
    block's first line; a line at the left margin (an entry's heading, a
    release's number) and the lines that frame an entry (LOG_FRAME) are
    paragraphs of their own."""
    result, block, block_indent = [], [], 0
    for line in source.split("\n") + [""]:
        if RULE_LINE.fullmatch(line.strip()):
            continue
        line = line.expandtabs()
        indent, text = len(line) - len(line.lstrip()), line.strip()
        alone = indent == 0 or bool(LOG_FRAME.fullmatch(text))
        if block and (not text or alone or LIST_START.match(text) or indent < block_indent):
            result.append(" ".join(block))
            block = []
        if not text:
            continue
        if not block:
            block_indent = indent
        block.extend(scoring.words(line))
        if alone:
            result.append(" ".join(block))
            block = []
    return result


def log_lines_damage(source):
    """A changelog or NEWS file whose blank lines are gone, its lines as they
    are otherwise."""
    return "\n".join(line.rstrip() for line in source.split("\n") if line.strip()) + "\n"


def troff_escaped(paragraph):
    text = paragraph.replace("\\", "\\e").replace("'", "\\[aq]").replace("`", "\\[ga]")
    return "\\&" + text if text.startswith(".") else text


def ms_source(name, paragraphs, pages):
    head = [".ds LH " + name, ".ds CH", ".ds RH", ".ds LF", ".ds CF Page %% of %d" % pages, ".ds RF"]
    body = []
    for paragraph in paragraphs:
        body += [".LP", troff_escaped(paragraph)]
    return "\n".join(head + body) + "\n"


# The quotes TeX sets for the ASCII ones; a "{}" after each keeps TeX from
# joining two into one (`` '' !` ?`).
TEX_QUOTES = {"'": "\u2019", '"': "\u201d", "`": "\u2018"}
# Characters that TeX takes for commands or sets as other characters: set
# as they are from the typewriter font, whose table holds every ASCII sign.
TEX_TYPEWRITER = "\\{}~^_<>|"


def tex_escaped(paragraph):
    out = []
    for c in paragraph:
        if c in TEX_TYPEWRITER:
            out.append("\\texttt{\\char%d}" % ord(c))
        elif c in "$&%#":
            out.append("\\" + c)
        elif c in TEX_QUOTES or c == "-":
            out.append("{}" + c + "{}")  # no ligature: -- ---, `` '', !` ?`
        else:
            out.append(c)
    return "".join(out)


def tex_typeset(paragraph):
    """A paragraph as a PDF from LaTeX shows it: with TeX's quotes."""
    return "".join(TEX_QUOTES.get(c, c) for c in paragraph)


def latex_source(name, paragraphs, columns):
    head = ["\\documentclass[11pt,a4paper%s]{article}" % (",twocolumn" if columns == 2 else ""),
            "\\usepackage[utf8]{inputenc}"]
    if columns == 2:
        head += ["\\usepackage{fancyhdr}", "\\pagestyle{fancy}", "\\fancyhf{}",
                 "\\fancyhead[L]{%s}" % tex_escaped(name), "\\fancyhead[R]{\\thepage}"]
    else:
        head += ["\\pagestyle{headings}"]
    head += ["\\emergencystretch=2em", "\\begin{document}"]
    if columns == 1:
        head += ["\\markboth{%s}{%s}" % (tex_escaped(name), tex_escaped(name))]
    return "\n\n".join(head + [tex_escaped(p) for p in paragraphs] + ["\\end{document}"]) + "\n"


def render_latex(name, paragraphs, columns):
    """The document as a PDF from pdflatex; None when pdflatex failed."""
    with tempfile.TemporaryDirectory(prefix="quality-latex-") as folder:
        with open(os.path.join(folder, "document.tex"), "w") as out:
            out.write(latex_source(name, paragraphs, columns))
        done = subprocess.run(["pdflatex", "-interaction=batchmode", "-halt-on-error", "document.tex"], cwd=folder,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if done.returncode != 0:
            return None
        return open(os.path.join(folder, "document.pdf"), "rb").read()


def latex_texts(document, columns):
    """{damage: (damaged text, truth paragraphs, header and footer lines)}, or
    {} when pdflatex could not set the document."""
    pdf = render_latex(document["name"], document["truth"], columns)
    if pdf is None:
        return {}
    truth = [tex_typeset(p) for p in document["truth"]]
    header = document["name"].upper() if columns == 1 else document["name"]
    result = {}
    for mode, option in (("", []), ("-layout", ["-layout"]), ("-raw", ["-raw"])):
        damage = ("latex-2col" if columns == 2 else "latex") + mode
        text = run(["pdftotext", "-enc", "UTF-8"] + option + ["-", "-"], pdf).decode()
        result[damage] = (text, truth, [header] + running_lines(text))
    return result


def page_count(pdf):
    info = run(["pdfinfo", "-"], pdf).decode()
    return int(re.search(r"^Pages:\s+(\d+)", info, re.MULTILINE).group(1))


def render_pdf(document):
    """The document as a PDF, and the header and footer lines set on its pages."""
    name, kind, source = document["name"], document["kind"], document["source"]
    if kind == "man":
        return run(["groff", "-k", "-t", "-man", "-Tpdf"], source.encode()), []
    pages = page_count(run(["groff", "-k", "-ms", "-Tpdf"], ms_source(name, document["truth"], 1).encode()))
    pdf = run(["groff", "-k", "-ms", "-Tpdf"], ms_source(name, document["truth"], pages).encode())
    return pdf, [name, "Page 1 of %d" % pages]


def running_lines(damaged):
    """Header and footer pieces: lines among the first and last three of a
    page that come back, digits aside, on at least two pages and hold a
    letter (bare page numbers are counted as page-number lines)."""
    pages = damaged.split("\f")
    seen, example = Counter(), {}
    for page in pages:
        lines = [line.strip() for line in page.split("\n") if line.strip()]
        keys = {}
        for line in lines[:3] + lines[-3:]:
            keys[re.sub(r"\d+", "#", " ".join(line.split()))] = line
        for key, line in keys.items():
            seen[key] += 1
            example.setdefault(key, line)
    return [example[key] for key, count in seen.items() if count >= 2 and re.search(r"[^\W\d_]", key)]


def mail_damage(paragraphs):
    filled = run(["fmt", "-w", "72"], "\n\n".join(paragraphs).encode() + b"\n").decode()
    quoted = ["> " + line if line else ">" for line in filled.rstrip("\n").split("\n")]
    return "\n".join([ATTRIBUTION] + quoted + [""] + SIGN_OFF) + "\n"


def filled(paragraphs, width):
    return run(["fmt", "-w", str(width)], "\n\n".join(paragraphs).encode() + b"\n").decode().rstrip("\n").split("\n")


def mail_styles_damage(paragraphs):
    """(damaged text, truth paragraphs, lines that must stand alone)."""
    half = (len(paragraphs) + 1) // 2
    first, second = paragraphs[:half], paragraphs[half:]
    nested = [">> " + line if line else ">>" for line in filled(second, 70)] if second else []
    text = STYLES_OPENING[:1] + [""] + STYLES_OPENING[1:] + [""] + STYLES_SIGNATURE + [""] + OUTLOOK_BLOCK + [""]
    text += filled(first, 72) + [""] + PYTHON_EXAMPLE[:1] + [""] + PYTHON_EXAMPLE[1:] + [""]
    text += NESTED_ATTRIBUTIONS + (">\n" + "\n".join(nested)).split("\n") if second else []
    truth = STYLES_OPENING + [" ".join(STYLES_SIGNATURE).replace("  ", " "), " ".join(OUTLOOK_BLOCK)]
    truth += first + PYTHON_EXAMPLE
    if second:
        truth += [NESTED_ATTRIBUTIONS[0], NESTED_ATTRIBUTIONS[1][2:]] + second
    alone = [line.strip() for line in STYLES_SIGNATURE[:2] + OUTLOOK_BLOCK + PYTHON_EXAMPLE[:1]]
    if second:
        alone += [NESTED_ATTRIBUTIONS[0], NESTED_ATTRIBUTIONS[1][2:]]
    return "\n".join(text) + "\n", truth, alone


def browser_damage(paragraphs):
    """A simple stand-in for innerText made from the ground truth: a
    paragraph of more than BROWSER_LINE_MAX characters, not starting with a
    list marker, is a <p> with blank lines around it; the others are
    headings, list items, terms or code lines, one a line."""
    out, line_before = [], False
    for paragraph in paragraphs:
        on_line = len(paragraph) <= BROWSER_LINE_MAX or bool(LIST_START.match(paragraph))
        if out:
            out.append("\n" if on_line and line_before else "\n\n")
        out.append(paragraph)
        line_before = on_line
    return "".join(out) + "\n"


def web_damage(paragraphs, generator):
    def separator():
        chance = generator.random()
        if chance < 0.06:
            return "\u00a0"
        if chance < 0.07:
            return "\u00a0 "
        if chance < 0.09:
            return " " * generator.randint(2, 3)
        if chance < 0.1:
            return " \u200b"
        return " "

    def finished(line):
        indent = " " * generator.randint(1, 3) if generator.random() < 0.15 else ""
        trail = " " * generator.randint(1, 2) if generator.random() < 0.3 else ""
        return indent + line + trail

    out = []
    for paragraph in paragraphs:
        width, line = generator.randint(72, 88), ""
        for word in paragraph.split(" "):
            if line and len(line) + 1 + len(word) > width:
                out.append(finished(line))
                width, line = generator.randint(72, 88), word
            else:
                line = line + separator() + word if line else word
        out.append(finished(line))
        chance = generator.random()
        out += [""] if chance < 0.65 else ["", ""] if chance < 0.9 else [" " * generator.randint(1, 4)]
    return "\n".join(out) + "\n"


def damaged_texts(document):
    """{damage: (damaged text, truth paragraphs, header and footer lines)}."""
    truth = document["truth"]
    result = {}
    pdf, set_lines = render_pdf(document)
    for damage, mode in PDFTOTEXT_MODE.items():
        text = run(["pdftotext", "-enc", "UTF-8"] + mode + ["-", "-"], pdf).decode()
        result[damage] = (text, truth, set_lines + running_lines(text))
    result["mail"] = (mail_damage(truth), [ATTRIBUTION] + truth + [" ".join(SIGN_OFF)], [])
    styles, styles_truth, alone = mail_styles_damage(truth)
    result["mail-styles"] = (styles, styles_truth, alone)
    result["web"] = (web_damage(truth, random.Random("web " + document["name"])), truth, [])
    result["browser"] = (browser_damage(truth), truth, [])
    result.update(chromium_texts(document))
    if document["kind"] == "log":
        result["log-lines"] = (log_lines_damage(document["source"]), truth, [])
    return result


def page_elements(document):
    """The document as the blocks of a simple web page: (tag, text), the tag
    h2, p, li or pre. The paragraphs of a manual page, changelog or NEWS
    file are paragraphs, list items or, in capitals, headings. A plain
    text's blocks (split as text_truth does) are list items where a list
    marker opens them, code (pre, its lines kept) where they have two or
    more short lines of few words set in deeper than the block before, and
    headings where they are short and end in no mark."""
    if document["kind"] in ("man", "log"):
        blocks, indents = [[paragraph] for paragraph in document["truth"]], None
    else:
        blocks, block = [], []
        for line in document["source"].split("\n") + [""]:
            if RULE_LINE.fullmatch(line.strip()):
                continue
            if scoring.words(line):
                block.append(line.expandtabs().rstrip())
            elif block:
                blocks.append(block)
                block = []
        indents = [min(len(line) - len(line.lstrip()) for line in block) for block in blocks]
    elements = []
    for k, lines in enumerate(blocks):
        text = " ".join(scoring.words(" ".join(lines)))
        if LIST_START.match(text):
            elements.append(("li", text))
        elif (indents and k > 0 and len(lines) >= 2 and indents[k] > indents[k - 1]
              and max(len(line) for line in lines) - indents[k] <= CODE_LINE_MAX
              and len(text.split(" ")) <= CODE_WORDS * len(lines)):
            elements.append(("pre", "\n".join(line[indents[k]:] for line in lines)))
        elif len(text) <= HEADING_MAX and text[-1] not in ".,;:!?" and (indents or text.upper() == text):
            elements.append(("h2", text))
        else:
            elements.append(("p", text))
    return elements


def page_html(title, elements, script=""):
    body, in_list = [], False
    for tag, text in elements:
        if (tag == "li") != in_list:
            body.append("<ul>" if tag == "li" else "</ul>")
            in_list = tag == "li"
        body.append("<%s>%s</%s>" % (tag, html.escape(text, quote=False), tag))
    if in_list:
        body.append("</ul>")
    return ('<!DOCTYPE html>\n<html><head><meta charset="utf-8"><title>%s</title>'
            "<style>ul { list-style: none; }</style></head>\n<body>\n%s\n%s</body></html>\n") % (
                html.escape(title), "\n".join(body), script)


def chromium(page, name, option, suffix):
    """What headless Chromium makes of the page saved as name.html in the
    folder CHROMIUM_FOLDER names: with option "--print-to-pdf" the PDF
    file, its header (date, title) and footer (address, "N/M") Chromium's
    own; with "--dump-dom" the document after its scripts ran. Kept beside
    the page and made again only when the page changes, since each start of
    Chromium takes seconds."""
    folder = CHROMIUM_FOLDER[0]
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, name + ".html")
    out = os.path.join(folder, name + suffix)
    if os.path.exists(out) and os.path.exists(path) and open(path).read() == page:
        return open(out, "rb").read()
    with open(path, "w") as html_file:
        html_file.write(page)
    # A profile of its own, so that no run sees another's; no sandbox, which
    # Chromium refuses to set up for root and in containers without user
    # namespaces.
    with tempfile.TemporaryDirectory(prefix="quality-chromium-") as profile:
        command = ["chromium", "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                   "--user-data-dir=" + profile]
        if option == "--print-to-pdf":
            run(command + ["--print-to-pdf=" + out, "file://" + path])
            result = open(out, "rb").read()
        else:
            result = run(command + [option, "file://" + path])
            with open(out, "wb") as out_file:
                out_file.write(result)
    return result


def chromium_texts(document):
    """{damage: (damaged text, truth paragraphs, header and footer lines)} for
    the document as a web page: printed by Chromium and extracted with
    pdftotext ("chromium-pdf"; the truth has each block as a paragraph, the
    lines of code joined), and copied as a browser copies it, its innerText
    ("chromium-copy"; the truth has each block and each line of code as a
    paragraph, all of which stand on a line of their own in the copy)."""
    elements = page_elements(document)
    name = slug(document["name"])
    pdf = chromium(page_html(document["name"], elements), name, "--print-to-pdf", ".pdf")
    printed = run(["pdftotext", "-enc", "UTF-8", "-", "-"], pdf).decode()
    address = "file://" + os.path.join(CHROMIUM_FOLDER[0], name + ".html")
    pdf_truth = [" ".join(text.split()) for _, text in elements]
    dom = chromium(page_html(document["name"], elements, COPY_SCRIPT), name + "-copy", "--dump-dom", ".dom.html")
    copy = html.unescape(COPY_PATTERN.search(dom.decode()).group(1)) + "\n"
    copy_truth = [" ".join(line.split()) for _, text in elements for line in text.split("\n") if line.strip()]
    return {"chromium-pdf": (printed, pdf_truth, [document["name"], address] + running_lines(printed)),
            "chromium-copy": (copy, copy_truth, [])}


def lines_right(cleaned, truth):
    """(lines of the truth that stand as a whole line of the cleaned text,
    spaces and tabs at their ends aside, each found at most as often as it
    occurs there; lines of the truth)."""
    present = Counter(" ".join(line.split()) for line in cleaned.split("\n"))
    return sum((Counter(truth) & present).values()), len(truth)


def copy_report(per_document, cleaner_names):
    """The browser copies document by document: each cleaner's paragraph F1
    and the share of the copy's lines kept as lines."""
    names = [name for name in cleaner_names if any(key[1] == name for key in per_document)]
    rows = []
    for document in sorted({key[0] for key in per_document}, key=lambda d: (d.endswith(HELD_OUT), d)):
        row = [document]
        for cleaner in names:
            f1, right = per_document[document, cleaner]
            row.append("%.3f %.3f" % (f1, right))
        rows.append(row)
    columns = ["chromium-copy: F1 lines"] + names
    widths = [max(len(row[i]) for row in [columns] + rows) for i in range(len(columns))]
    return "\n".join("  ".join(cell.ljust(widths[i]) for i, cell in enumerate(row)).rstrip()
                     for row in [columns] + rows)


def cleaners(program, settings):
    """(name, command, environment): each command cleans its standard input;
    quillmend-clean reads its settings from the empty folder settings."""
    env = dict(os.environ, XDG_CONFIG_HOME=settings)
    env.pop("PARINIT", None)
    presets = run([program, "--list-presets"], env=env).decode().splitlines()
    result = [("none", None, env)]
    result += [(preset, [program, "-p", preset], env) for preset in presets]
    result += [("fmt -w 2500", ["fmt", "-w", "2500"], env), ("par 9999", ["par", "9999"], env)]
    return result


def artefacts(text, document_words, furniture, damage, alone=()):
    counts = [
        scoring.split_words(text, document_words),
        scoring.page_lines(text, furniture),
        scoring.lone_markers(text),
        scoring.no_break_spaces(text),
        scoring.zero_width(text),
        scoring.reply_marks(text),
    ]
    if damage == "mail":
        counts.append(scoring.missing_lines(text, [ATTRIBUTION] + SIGN_OFF))
    if damage == "mail-styles":
        counts.append(scoring.missing_lines(text, alone))
    return counts


def score(truth, furniture, cleaned, damage):
    reference_text = "\n\n".join(truth) + "\n"
    vocabulary = scoring.vocabulary(reference_text)
    alone = furniture if damage == "mail-styles" else []
    patterns = [] if alone else [scoring.furniture_pattern(line) for line in set(furniture)]
    found, in_reference, in_hypothesis = scoring.paragraph_matches(truth, scoring.paragraphs(cleaned))
    reference_words = scoring.words(reference_text)
    distance = scoring.edit_distance(reference_words, scoring.words(cleaned))
    left = artefacts(cleaned, vocabulary, patterns, damage, alone)
    baseline = artefacts(reference_text, vocabulary, patterns, damage, alone)
    if damage in ("mail", "mail-styles"):
        baseline[-1] = 0
    return [found, in_reference, in_hypothesis, distance, len(reference_words)] + [
        max(0, a - b) for a, b in zip(left, baseline)]


def slug(name):
    return re.sub(r"[^A-Za-z0-9.]+", "-", name).strip("-")


def table_rows(totals, cleaner_names):
    rows = []
    for damage in [damage + part for part in ("", HELD_OUT) for damage in DAMAGES]:
        for cleaner in cleaner_names:
            if (damage, cleaner) not in totals:
                continue
            t = totals[damage, cleaner]
            row = [damage, cleaner, "%.3f" % scoring.f1(t[0], t[1], t[2]), "%.3f" % (t[3] / t[4])]
            row += [str(n) for n in t[5:]]
            if not damage.startswith("mail"):
                row.append("-")
            rows.append(row)
    return rows


def plain_table(rows):
    widths = [max(len(row[i]) for row in [COLUMNS] + rows) for i in range(len(COLUMNS))]
    lines = []
    for row in [COLUMNS] + rows:
        cells = [cell.ljust(widths[i]) if i < 2 else cell.rjust(widths[i]) for i, cell in enumerate(row)]
        lines.append("  ".join(cells).rstrip())
    return "\n".join(lines)


def markdown_table(rows):
    lines = ["| " + " | ".join(COLUMNS) + " |", "|" + "|".join(["---"] * 2 + ["---:"] * (len(COLUMNS) - 2)) + "|"]
    lines += ["| " + " | ".join(row) + " |" for row in rows]
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program", help="quillmend-clean to measure")
    parser.add_argument("out", help="folder for the table (quality.md) and the texts (quality/)")
    parser.add_argument("--only", default="", help="measure only the cleaners whose names this pattern finds")
    parser.add_argument("--damages", default="", help="measure only the damages whose names this pattern finds")
    args = parser.parse_args()
    started = time.monotonic()
    texts = os.path.join(args.out, "quality")
    os.makedirs(texts, exist_ok=True)

    documents, notes = [], []

    def read_document(name, kind, path, package, held_out):
        if not os.path.exists(path):
            notes.append("skipped %s: %s is missing (Debian package %s)" % (name, path, package))
            return None
        source = read_source(path)
        truth = {"man": man_truth, "log": log_truth}.get(kind, text_truth)(source)
        notes.append("%s: %s (%s), %d paragraphs, %d words%s" % (
            name, path, package, len(truth), sum(len(p.split(" ")) for p in truth), HELD_OUT if held_out else ""))
        return {"name": name, "kind": kind, "path": path, "source": source, "truth": truth, "held out": held_out}

    # (document, its damaged texts): the damages of DOCUMENTS, then those set by pdflatex.
    work = []
    for name, kind, path, package, held_out in DOCUMENTS:
        document = read_document(name, kind, path, package, held_out)
        if document:
            documents.append(document)
            work.append((document, damaged_texts))
    if shutil.which("pdflatex"):
        for name, path, package, held_out, columns in LATEX_DOCUMENTS:
            document = next((d for d in documents if d["name"] == name), None) or read_document(
                name, "text", path, package, held_out)
            if document and document not in documents:
                documents.append(document)
            if document:
                work.append((document, lambda d, columns=columns: latex_texts(d, columns)))
    else:
        notes.append("skipped the LaTeX damages: pdflatex is missing (Debian package texlive-latex-base)")

    settings = tempfile.TemporaryDirectory(prefix="quality-settings-")
    tools = [tool for tool in cleaners(args.program, settings.name) if re.search(args.only, tool[0])]
    totals, copies = {}, {}
    CHROMIUM_FOLDER[0] = os.path.abspath(os.path.join(texts, "chromium-pages"))
    for document, texts_of in work:
        made = texts_of(document)
        if not made:
            notes.append("skipped the LaTeX damages of %s: pdflatex could not set it" % document["name"])
        for damage, (damaged, truth, furniture) in made.items():
            if not re.search(args.damages, damage):
                continue
            folder = os.path.join(texts, damage)
            os.makedirs(folder, exist_ok=True)
            base = os.path.join(folder, slug(document["name"]))
            with open(base + ".truth.txt", "w") as out:
                out.write("\n\n".join(truth) + "\n")
            for cleaner, command, env in tools:
                cleaned = damaged if command is None else run(command, damaged.encode(), env).decode(
                    "utf-8", "replace")
                with open("%s.%s.txt" % (base, slug(cleaner)), "w") as out:
                    out.write(cleaned)
                counts = score(truth, furniture, cleaned, damage)
                group = damage + (HELD_OUT if document["held out"] else "")
                if damage == "chromium-copy":
                    found, lines = lines_right(cleaned, truth)
                    copies[document["name"] + (HELD_OUT if document["held out"] else ""), cleaner] = (
                        scoring.f1(*counts[:3]), found / lines)
                previous = totals.get((group, cleaner), [0] * len(counts))
                totals[group, cleaner] = [a + b for a, b in zip(previous, counts)]

    settings.cleanup()
    rows = table_rows(totals, [name for name, _, _ in tools])
    load = open("/proc/loadavg").read().split()[0]
    header = ["Quality benchmark: %d documents, %.0f s, load average %s on %d cores" % (
        len(documents), time.monotonic() - started, load, os.cpu_count())]
    header += ["  " + note for note in notes]
    print("\n".join(header))
    print()
    print(plain_table(rows))
    if copies:
        print()
        print(copy_report(copies, [name for name, _, _ in tools]))
    with open(os.path.join(args.out, "quality.md"), "w") as out:
        out.write("\n".join(["- " + line.strip() for line in header]) + "\n\n" + markdown_table(rows) + "\n")
        if copies:
            out.write("\n```\n" + copy_report(copies, [name for name, _, _ in tools]) + "\n```\n")
    print("\nTable: %s; damaged and cleaned texts: %s/" % (os.path.join(args.out, "quality.md"), texts))


if __name__ == "__main__":
    main()
