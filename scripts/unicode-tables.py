#!/usr/bin/env python3
"""Writes model/text/unicodetables.cpp: the letters of the Unicode Character Database and their
simple case folding, from the unicodedata of the Python that runs it. Run it again, then
scripts/check-format.sh --fix, to move to a newer Unicode."""
import pathlib
import unicodedata


def letters():
    ranges, start = [], None
    for c in range(0x110000):
        letter = unicodedata.category(chr(c)).startswith("L")
        if letter and start is None:
            start = c
        elif not letter and start is not None:
            ranges.append((start, c - 1))
            start = None
    return ranges


def folds():
    """Runs of letters that fold by the same distance, one or two code points apart."""
    runs = []
    for c in range(0x110000):
        ch = chr(c)
        if not unicodedata.category(ch).startswith("L"):
            continue
        f = ch.casefold()
        if len(f) != 1:
            f = ch.lower()
        if len(f) != 1 or f == ch:
            continue
        delta = ord(f) - c
        if runs:
            first, last, d, step = runs[-1]
            if d == delta and ((step == 0 and c - last in (1, 2)) or (step and c - last == step)):
                runs[-1] = (first, c, d, c - last)
                continue
        runs.append((c, c, delta, 0))
    return [(first, last, d, step or 1) for first, last, d, step in runs]


def main():
    out = [
        "// Written by scripts/unicode-tables.py from the Unicode Character Database "
        f"{unicodedata.unidata_version}.",
        "",
        '#include "model/text/unicodetables.h"',
        "",
        "namespace unicode::tables {",
        "",
        "const LetterRange letters[] = {",
    ]
    out += [f"    {{0x{a:X}, 0x{b:X}}}," for a, b in letters()]
    out += ["};", "", "const FoldRun folds[] = {"]
    out += [f"    {{0x{a:X}, 0x{b:X}, {d}, {s}}}," for a, b, d, s in folds()]
    out += [
        "};",
        "",
        "const std::span<const LetterRange> letterRanges = letters;",
        "const std::span<const FoldRun> foldRuns = folds;",
        "",
        "} // namespace unicode::tables",
        "",
    ]
    target = pathlib.Path(__file__).resolve().parent.parent / "model/text/unicodetables.cpp"
    target.write_text("\n".join(out))


main()
