#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks of the quality benchmark's scores on hand-made texts."""
import os
import random
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scoring  # noqa: E402


def plain_edit_distance(a, b):
    row = list(range(len(b) + 1))
    for i, x in enumerate(a, 1):
        previous, row[0] = row[0], i
        for j, y in enumerate(b, 1):
            previous, row[j] = row[j], min(row[j] + 1, row[j - 1] + 1, previous + (x != y))
    return row[-1]


class Scoring(unittest.TestCase):
    def test_paragraphs_join_lines_and_keep_inner_spacing_but_after_sentences(self):
        text = "  One\ttwo \n three.)   Go\n \t\n\n\nfour\u00a0five  six\n\fseven\n"
        self.assertEqual(scoring.paragraphs(text), ["One\ttwo three.) Go", "four\u00a0five  six \fseven"])

    def test_f1_counts_each_paragraph_as_often_as_it_occurs(self):
        reference = ["a", "b", "b", "c"]
        hypothesis = ["b", "b", "b", "a c"]
        found, in_reference, in_hypothesis = scoring.paragraph_matches(reference, hypothesis)
        self.assertEqual((found, in_reference, in_hypothesis), (2, 4, 4))
        self.assertAlmostEqual(scoring.f1(found, in_reference, in_hypothesis), 0.5)
        self.assertEqual(scoring.f1(0, 3, 0), 0.0)

    def test_edit_distance_agrees_with_the_textbook_algorithm(self):
        generator = random.Random(15)
        cases = [([], []), ([], ["a"]), (["a"], []), (["a", "b"], ["b", "a"])]
        for _ in range(300):
            cases.append(tuple([generator.choice("abcd") for _ in range(generator.randrange(0, 90))] for _ in range(2)))
        for a, b in cases:
            self.assertEqual(scoring.edit_distance(a, b), plain_edit_distance(a, b), (a, b))

    def test_split_words_need_the_joined_word_in_the_reference(self):
        vocabulary = scoring.vocabulary("as defined by the well-known (available) pre and post")
        text = "as de- fined by the well- known, (avail-\nable) pre- and post 1998- a Free- Software"
        self.assertEqual(scoring.split_words(text, vocabulary), 3)

    def test_page_lines_find_numbers_feeds_and_glued_headers(self):
        header = scoring.furniture_pattern("GPL-2   Page 1 of 7")
        text = "text\n- 2 -\nPage 3\n  Page 3 of 7 \n\fmore 12 text (independent GPL-2 Page 2\nof 7 having\n12\n"
        self.assertEqual(scoring.page_lines(text, [header]), 6)

    def test_counts_of_markers_spaces_and_reply_marks(self):
        text = "\u2022\n  -  \n1.\nx -\n> quoted\n  >> deeper\na > b\n\u00a0\u202f\u200b\u00ad"
        self.assertEqual(scoring.lone_markers(text), 3)
        self.assertEqual(scoring.reply_marks(text), 2)
        self.assertEqual(scoring.no_break_spaces(text), 2)
        self.assertEqual(scoring.zero_width(text), 2)
        self.assertEqual(scoring.missing_lines("Cheers, Sam\n  On x wrote: \n", ["On x wrote:", "Cheers,", "Sam"]), 2)


if __name__ == "__main__":
    unittest.main()
