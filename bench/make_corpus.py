#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes SIZE_BYTES of damaged plain text to OUT, the same bytes on every run.

SHAPE "text" (the default) looks like mail and documents that went through
e-mail and PDF conversion: paragraphs hard-wrapped at 60-75 columns, quoted
replies ("> ", "> > "), numbered and dash lists whose items wrap, double
blanks, blank lines between paragraphs, a few sentences that start in lower
case and a few common misspellings. ASCII only.

The other shapes are the extremes a cleaning must take in its stride:
  blank-lines        nothing but line feeds
  blank-only-lines   one line of text, then lines of three blanks
  one-line           sentences on a single line
  tiny-paragraphs    paragraphs of a word or two, between blank lines
  short-paragraphs   one-sentence paragraphs, between blank lines
  hyphen-chain       lines that each end with "word-", the next one going on
                     in small letters or, after capitals, in capitals
  mail-blocks        attribution lines, "-- " lines and sign-offs with a name
  similar-line-pages pages of log lines that differ only in their digits,
                     between page breaks, each page with its number

usage: make_corpus.py SIZE_BYTES OUT [SHAPE]
"""

import random
import sys

WORDS = """
the of and to in a is that for it as was with be by on not he this are or his
from at which but have an they you were her she there been one all we their has
would when if so no will can more about what up out them into than some could
only other time these two may then first any like now over such our after most
also made many before must through back years where much your way well down
should because each just those people how too little state good very make world
still own see men work long get here between both life being under never day same
another know while last might us great old year off come since against go came
right used take three report meeting budget project team review draft schedule
office customer order invoice payment account system update version release
server network install file folder printer manager request answer question list
item point plan section figure table page chapter price cost value market sales
council committee member members proposal decision agenda minutes notes details
""".split()

# Misspellings the shipped spelling list corrects.
MISSPELLINGS = """
recieve teh seperate definately occured untill wich accomodate begining beleive
goverment neccessary occurence tommorow wierd truely concious existance
independant enviroment thier freind
""".split()

ABBREVIATIONS = ["e.g.", "i.e.", "etc.", "Mr.", "Dr.", "approx.", "vs."]


class Corpus:
    def __init__(self, seed):
        self.rng = random.Random(seed)

    def word(self):
        r = self.rng.random()
        if r < 0.006:
            return self.rng.choice(MISSPELLINGS)
        if r < 0.012:
            return self.rng.choice(ABBREVIATIONS)
        return self.rng.choice(WORDS)

    def sentence(self):
        words = [self.word() for _ in range(self.rng.randint(5, 20))]
        # Most sentences start with a capital; some lost it on the way.
        if self.rng.random() > 0.08:
            words[0] = words[0][:1].upper() + words[0][1:]
        if self.rng.random() < 0.15:
            words[self.rng.randrange(len(words))] += ","
        return " ".join(words) + self.rng.choice(".....?!")

    def paragraph_text(self, sentences):
        text = ""
        for i in range(sentences):
            if i:
                text += "  " if self.rng.random() < 0.4 else " "
            text += self.sentence()
        # A few double blanks between words.
        words = text.split(" ")
        return " ".join(w + (" " if self.rng.random() < 0.02 else "") for w in words)

    @staticmethod
    def wrap(text, width, first="", rest=""):
        """Hard-wraps text at width columns, the way a mail program does."""
        lines, line = [], first
        for word in text.split(" "):
            if word == "":  # keep double blanks inside a line
                line += " "
                continue
            if len(line) + len(word) > width and line.strip():
                lines.append(line.rstrip(" "))
                line = rest
            line += word + " "
        lines.append(line.rstrip(" "))
        return lines

    def paragraph(self, width):
        return self.wrap(self.paragraph_text(self.rng.randint(2, 7)), width)

    def quoted(self, width):
        depth = self.rng.choice(["> ", "> ", "> > "])
        lines = []
        for n in range(self.rng.randint(1, 3)):
            if n:
                lines.append(depth.rstrip())
            lines += [depth + l for l in self.wrap(self.paragraph_text(self.rng.randint(1, 4)), width - len(depth))]
        return lines

    def list_block(self, width):
        numbered = self.rng.random() < 0.5
        hang = self.rng.choice(["", "   "])
        lines = []
        for n in range(1, self.rng.randint(2, 7)):
            marker = f"{n}. " if numbered else "- "
            lines += self.wrap(self.paragraph_text(self.rng.randint(1, 2)), width, marker, hang)
        return lines

    def block(self):
        width = self.rng.randint(60, 75)
        r = self.rng.random()
        if r < 0.6:
            return self.paragraph(width)
        if r < 0.8:
            return self.quoted(width)
        return self.list_block(width)


def tiny_paragraph(corpus):
    words = [corpus.word() for _ in range(corpus.rng.randint(1, 2))]
    return " ".join(words).capitalize() + ".\n\n"


def hyphen_chain(corpus):
    word = corpus.word()
    return (word.upper() if corpus.rng.random() < 0.1 else word) + "-\n"


def mail_block(corpus):
    return corpus.rng.choice(["Sam Porter wrote:\n", "-- \n", "\nCheers,\nRobin\n", "> quoted line\n"])


class Log_pages:
    """Pages of 50 log lines, each page but the first opening with "- n -"."""

    def __init__(self):
        self.line = 0

    def __call__(self, corpus):
        self.line += 1
        page = "" if self.line % 50 != 1 or self.line == 1 else f"\f- {self.line // 50 + 1} -\n"
        n = self.line
        return page + f"2026-03-{n % 28 + 1:02d} 12:{n % 60:02d}:{n * 7 % 60:02d} worker {n % 9} finished job {n} in {n % 17} ms\n"


SHAPES = {
    "text": lambda corpus: "\n".join(corpus.block()) + "\n\n",
    "blank-lines": lambda corpus: "\n" * 4096,
    "blank-only-lines": lambda corpus: "   \n" * 4096,
    "one-line": lambda corpus: corpus.sentence() + " ",
    "tiny-paragraphs": tiny_paragraph,
    "short-paragraphs": lambda corpus: corpus.sentence() + "\n\n",
    "hyphen-chain": hyphen_chain,
    "mail-blocks": mail_block,
    "similar-line-pages": Log_pages(),
}


def main():
    if len(sys.argv) not in (3, 4) or (len(sys.argv) == 4 and sys.argv[3] not in SHAPES):
        sys.exit(__doc__.strip().splitlines()[-1])
    size, out = int(sys.argv[1]), sys.argv[2]
    shape = sys.argv[3] if len(sys.argv) == 4 else "text"
    corpus = Corpus(seed=20240613)
    chunks = ["One line of text.\n"] if shape == "blank-only-lines" else []
    total = sum(map(len, chunks))
    while total < size:
        text = SHAPES[shape](corpus)
        chunks.append(text)
        total += len(text)
    data = "".join(chunks)[:size]
    # End on a whole line.
    data = data[: data.rfind("\n") + 1] if shape != "one-line" else data.rstrip() + "\n"
    with open(out, "w", encoding="ascii", newline="\n") as f:
        f.write(data)


if __name__ == "__main__":
    main()
