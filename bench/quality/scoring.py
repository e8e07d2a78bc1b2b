# SPDX-License-Identifier: GPL-3.0-or-later
"""How close a cleaned text comes to its clean original.

Paragraphs: blank-line-separated blocks, where a blank line holds nothing
but spaces and tabs. A block is normalised only by stripping spaces and tabs
from both ends of each of its lines and joining the lines with one space;
the one other change: two or more spaces after the end of a sentence (".",
"!", "?" or ":", closing quotes or brackets after it) count as one, since
putting two spaces there is a style the cleaners offer. Other runs of
spaces, no-break spaces, form feeds and every other character stay as they
are, so that what a cleaner leaves behind is counted.

Words: the text split at runs of ASCII white space (space, tab, line feed,
carriage return, form feed, vertical tab); a no-break or zero-width space
does not split a word.
"""
import re
from collections import Counter

ASCII_SPACE = re.compile(r"[ \t\n\r\f\v]+")
BLANKS = " \t"
NO_BREAK_SPACES = "\u00a0\u202f\u2007"
ZERO_WIDTH = "\u200b\u200c\u200d\u2060\ufeff\u00ad"
PAGE_NUMBER_LINE = re.compile(r"(?:-\s*\d+\s*-|\d+|page\s+\d+(?:\s+of\s+\d+)?)", re.IGNORECASE)
LONE_MARKER_LINE = re.compile(r"(?:[\u2022\u25e6\u25aa\u2023\u00b7\u2013*+-]|\d+[.)]|\(\d+\)|[a-z][.)])")
REPLY_MARK_LINE = re.compile(r"^[ \t]*>", re.MULTILINE)
SENTENCE_SPACE = re.compile(r"""([.!?:]["')\]\u2019\u201d]*) {2,}""")
PUNCTUATION = "\"'()[]{}<>,.;:!?\u2018\u2019\u201c\u201d"


def paragraphs(text):
    """The text's paragraphs, normalised as the module says."""
    result, block = [], []
    for line in text.split("\n") + [""]:
        line = line.strip(BLANKS)
        if line:
            block.append(line)
        elif block:
            result.append(SENTENCE_SPACE.sub(r"\1 ", " ".join(block)))
            block = []
    return result


def words(text):
    return [word for word in ASCII_SPACE.split(text) if word]


def paragraph_matches(reference, hypothesis):
    """(paragraphs found exactly, reference paragraphs, hypothesis paragraphs),
    each paragraph matched at most as often as it occurs in the other list."""
    found = sum((Counter(reference) & Counter(hypothesis)).values())
    return found, len(reference), len(hypothesis)


def f1(found, in_reference, in_hypothesis):
    if found == 0:
        return 0.0
    precision = found / in_hypothesis
    recall = found / in_reference
    return 2 * precision * recall / (precision + recall)


def edit_distance(a, b):
    """Levenshtein distance between two sequences of words (insertions,
    deletions and substitutions of whole words), computed with the
    bit-parallel algorithm of Myers in Hyyrö's formulation: one pass over b
    with integers of len(a) bits."""
    m = len(a)
    if m == 0:
        return len(b)
    equal = {}
    for i, word in enumerate(a):
        equal[word] = equal.get(word, 0) | (1 << i)
    mask = (1 << m) - 1
    last = 1 << (m - 1)
    plus_vertical, minus_vertical, distance = mask, 0, m
    for word in b:
        eq = equal.get(word, 0)
        x_vertical = eq | minus_vertical
        x_horizontal = (((eq & plus_vertical) + plus_vertical) ^ plus_vertical) | eq
        plus_horizontal = minus_vertical | (~(x_horizontal | plus_vertical) & mask)
        minus_horizontal = plus_vertical & x_horizontal
        if plus_horizontal & last:
            distance += 1
        elif minus_horizontal & last:
            distance -= 1
        plus_horizontal = ((plus_horizontal << 1) | 1) & mask
        minus_horizontal = (minus_horizontal << 1) & mask
        plus_vertical = minus_horizontal | (~(x_vertical | plus_horizontal) & mask)
        minus_vertical = plus_horizontal & x_vertical
    return distance


def vocabulary(text):
    """The words of a text in lower case without the punctuation around them."""
    return {word.strip(PUNCTUATION).lower() for word in words(text)}


def split_words(text, reference_vocabulary):
    """Words left cut in two at a hyphen: a word ending in "-" followed by a
    word starting with a lower-case letter, where the two together, with or
    without the hyphen, are a word of the reference."""
    count = 0
    tokens = words(text)
    for first, second in zip(tokens, tokens[1:]):
        head = first.lstrip(PUNCTUATION)
        tail = second.rstrip(PUNCTUATION)
        if len(head) < 2 or not head.endswith("-") or not head[-2].isalpha():
            continue
        if not tail[:1].islower():
            continue
        joined = (head[:-1] + tail).lower()
        if joined in reference_vocabulary or (head + tail).lower() in reference_vocabulary:
            count += 1
    return count


def furniture_pattern(line):
    """A pattern finding a running header or footer line in any spacing and
    with any page number: its words separated by any white space, each run
    of digits standing for any number."""
    parts = []
    for word in line.split():
        pieces = re.split(r"(\d+)", word)
        parts.append("".join(r"\d+" if piece.isdigit() else re.escape(piece) for piece in pieces if piece))
    return re.compile(r"\s+".join(parts))


def page_lines(text, furniture=()):
    """Form feeds, lines that are only a page number ("2", "- 2 -", "Page 2",
    "Page 2 of 7"), and occurrences of the running headers and footers in
    furniture (patterns from furniture_pattern; found anywhere, also when
    glued into a paragraph)."""
    count = text.count("\f")
    count += sum(1 for line in text.split("\n") if PAGE_NUMBER_LINE.fullmatch(line.strip()))
    count += sum(len(pattern.findall(text)) for pattern in furniture)
    return count


def lone_markers(text):
    """Lines that hold only a list marker: a bullet, "-", "*", "+", "1.",
    "1)", "(1)" or "a)"."""
    return sum(1 for line in text.split("\n") if LONE_MARKER_LINE.fullmatch(line.strip(BLANKS)))


def no_break_spaces(text):
    return sum(text.count(c) for c in NO_BREAK_SPACES)


def zero_width(text):
    """Zero-width characters and soft hyphens."""
    return sum(text.count(c) for c in ZERO_WIDTH)


def reply_marks(text):
    """Lines that start with ">", after spaces or tabs."""
    return len(REPLY_MARK_LINE.findall(text))


def missing_lines(text, lines):
    """How many of lines do not stand as a whole line of text (spaces and
    tabs at their ends aside)."""
    present = {line.strip(BLANKS) for line in text.split("\n")}
    return sum(1 for line in lines if line not in present)
