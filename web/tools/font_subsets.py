#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The page's fonts for the letters that Liberation Sans lacks: for each
face the window takes beside its design face (texts.js, "faces": Noto Sans
Arabic UI for Arabic, Noto Sans CJK SC and JP for Chinese and Japanese), a
WOFF2 subset of Debian's font holding the characters of the page's texts in
the languages that take it and that Liberation Sans has not, and the CSS
that names them, after the page's own (fonts.css, which it copies first):
an @font-face per subset, with its characters as its
unicode-range, and per language the list of families (--hq-faces on <html
lang>), so that a browser loads a subset only for a page in its language.
Fails where a character of a language's texts is in none of its fonts.

  font_subsets.py TEXTS_JS OUT_DIR CSS_IN CSS_OUT LIBERATION_TTF \\
      "FAMILY=REGULAR[#N][,BOLD[#N]]" ...

#N is a face's number in a collection (.ttc); without a bold file the
browser thickens the regular face for bold text. Needs Debian's fonttools
(python3-fonttools) with Brotli (python3-brotli)."""

import json
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# The characters a browser draws no glyph for, which no font need hold:
# controls, the line and paragraph separators, the zero-width characters
# and the bidirectional marks and isolates.
IGNORED = set(range(0x20)) | {0x7f, 0x200b, 0x200c, 0x200d, 0x200e, 0x200f, 0x2028, 0x2029, 0xfeff} | set(
    range(0x202a, 0x202f)) | set(range(0x2066, 0x206a))

# The faces' weights: the window's controls are regular but for the
# spoiler button and the credit line, which are bold.
WEIGHTS = ((400, 'Regular'), (700, 'Bold'))


def read_texts(path):
    text = pathlib.Path(path).read_text(encoding='utf-8')
    start = text.index('self.hqTexts = ') + len('self.hqTexts = ')
    end = text.index(';\nself.hqFacts')
    return json.loads(text[start:end])


def characters(value):
    """Every character of the strings in a language's texts."""
    if isinstance(value, str):
        return {ord(c) for c in value}
    if isinstance(value, dict):
        return set().union(*map(characters, value.values())) if value else set()
    if isinstance(value, list):
        return set().union(*map(characters, value)) if value else set()
    return set()


def open_face(given):
    path, _, number = given.partition('#')
    return path, int(number or 0), TTFont(path, fontNumber=int(number or 0), lazy=True)


def ranges(codes):
    """CSS unicode-range of a set of code points, runs joined."""
    out, codes = [], sorted(codes)
    i = 0
    while i < len(codes):
        j = i
        while j + 1 < len(codes) and codes[j + 1] == codes[j] + 1:
            j += 1
        out.append(f'U+{codes[i]:X}' if i == j else f'U+{codes[i]:X}-{codes[j]:X}')
        i = j + 1
    return ', '.join(out)


def file_name(family, weight):
    return family.replace(' ', '') + '-' + weight + '.woff2'


def main(texts_js, out_dir, css_in, css, liberation, *face_files):
    texts = read_texts(texts_js)
    base = set(TTFont(liberation, lazy=True).getBestCmap())
    faces = {}
    for given in face_files:
        family, _, files = given.partition('=')
        faces[family] = [open_face(f) for f in files.split(',')]
    wanted = {family: set() for family in faces}
    rules = []
    for language, t in sorted(texts.items()):
        families = t.get('faces', [])
        missing = sorted(characters(t) - base - IGNORED)
        for family in families:
            if family not in faces:
                sys.exit(f'font_subsets.py: {language} takes {family}, which is not given')
            cmap = set(faces[family][0][2].getBestCmap())
            wanted[family] |= {c for c in missing if c in cmap}
            missing = [c for c in missing if c not in cmap]
        if missing:
            shown = ' '.join(f'U+{c:04X} {chr(c)}' for c in missing[:20])
            sys.exit(f'font_subsets.py: the {language} texts have characters in none of its fonts: {shown}')
        if families:
            tag = language.replace('_', '-')
            listed = ', '.join(f'"{f}"' for f in ['Liberation Sans', *families])
            rules.append(f'html[lang="{tag}"] {{ --hq-faces: {listed}, Arial, sans-serif; }}')
    out = pathlib.Path(out_dir)
    out.mkdir(parents=True, exist_ok=True)
    blocks = []
    for family, opened in faces.items():
        for (weight, name), (path, number, _) in zip(WEIGHTS, opened):
            options = subset.Options()
            options.flavor = 'woff2'
            options.font_number = number
            font = subset.load_font(path, options)
            subsetter = subset.Subsetter(options)
            subsetter.populate(unicodes=wanted[family])
            subsetter.subset(font)
            subset.save_font(font, str(out / file_name(family, name)), options)
            if not wanted[family]:
                continue  # no language's texts in it yet: the file, and no rule
            blocks.append(f'@font-face {{\n  font-family: "{family}";\n  font-style: normal;\n'
                          f'  font-weight: {weight};\n  src: url("fonts/{file_name(family, name)}") format("woff2");\n'
                          f'  unicode-range: {ranges(wanted[family])};\n}}')
    pathlib.Path(css).write_text(
        pathlib.Path(css_in).read_text(encoding='utf-8') + '/* Written by web/tools/font_subsets.py: the faces of the letters that\n'
        '   Liberation Sans lacks, subset to the characters of the texts, and the\n'
        '   families of the languages that take them. */\n' + '\n'.join(blocks + rules) + '\n',
        encoding='utf-8')


if __name__ == '__main__':
    if len(sys.argv) < 6:
        sys.exit(__doc__)
    main(*sys.argv[1:])
