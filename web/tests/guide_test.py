#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The teacher's guide (guide.html) in headless Chromium, in every language.

guide_test.py PAGE_FOLDER [--shots DIR]

Served and from its folder (file://), in each language of texts.js: the
guide shows in that language (its lang attribute, every one of its texts
from texts.js in place with its pieces, none the English text but in
English, the page's captions as that language shows them), names every
option of the address, has one h1 and a main landmark, links to the page
and to "Watch the trials" with the same ?lang=, which open in that
language, and logs no error. Printed to PDF on A4 it takes one or two
pages, its last words included. Without ?lang= it takes the browser's
language, and a ?lang= it has not is named in a notice, in the browser's.
--shots writes each language's screenshot and PDF for a person to look at.
"""
import argparse
import base64
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import urllib.parse

from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from browser import body, browser, served  # noqa: E402

# Every option of the address, as the guide must name it.
OPTIONS = ['?points=', '?seed=', '?lang=', '#watch', '?method=', '?arc=', '?dim=3', '?embed=1', '<iframe']
# The most sheets the guide may print on.
MAX_PAGES = 2
# A4 in PostScript points, as a PDF gives a page's size.
A4 = (595.28, 841.89)
# ?lang= as given (None: none), the browser's languages, the language
# shown, and whether a notice names the value.
CHOICE_CASES = [(None, 'fr,en', 'fr', False), (None, 'zh-TW,es', 'es', False), ('xx', 'de', 'de', True),
                (None, 'pt', 'pt_BR', False), ('de', 'es', 'de', False), ('pt-BR', 'de', 'pt_BR', False)]

SEEN_SCRIPT = """
const texts = Array.from(document.querySelectorAll('[data-text]'), (e) => [e.dataset.text, e.textContent]);
const links = Array.from(document.querySelectorAll('nav a'), (a) => [a.id, a.href, a.textContent]);
const notice = document.getElementById('GuideNotice');
return {lang: document.documentElement.lang, title: document.title, texts, links,
        h1: document.querySelectorAll('h1').length, main: document.querySelectorAll('main').length,
        whole: document.body.innerText, notice: notice.hidden ? null : notice.textContent};
"""


def open_guide(driver, address):
    driver.get(address)
    WebDriverWait(driver, 30).until(lambda d: body(d, 'data-state') == 'ready')
    return driver.execute_script(SEEN_SCRIPT)


def console_errors(driver):
    """The errors logged since the last look."""
    return [e['message'] for e in driver.get_log('browser') if e['level'] == 'SEVERE']


def shown_as(pattern, text):
    """Whether text is pattern with each marker %1..%9 filled by something."""
    parts = re.split(r'%[1-9]', pattern)
    return re.fullmatch('.+?'.join(re.escape(p) for p in parts), text, re.S) is not None


def check_language(driver, base, language, texts):
    """The guide in one language: its texts, its names, its links."""
    failures = []
    t, english = texts[language]['guide']['texts'], texts['en']['guide']['texts']
    seen = open_guide(driver, f'{base}?lang={language}')
    if seen['lang'] != language.replace('_', '-') or seen['h1'] != 1 or seen['main'] != 1:
        failures.append(f'lang {seen["lang"]}, {seen["h1"]} h1, {seen["main"]} main')
    keys = {key for key, _ in seen['texts']}
    if keys != set(t):
        failures.append(f'texts not shown: {sorted(set(t) - keys)}; shown without a text: {sorted(keys - set(t))}')
    for key, text in seen['texts']:
        if key in t and not shown_as(t[key], text):
            failures.append(f'{key} shows {text!r}, not {t[key]!r}')
        if language != 'en' and key in t and t[key] == english[key]:
            failures.append(f'{key} is English: {text!r}')
    spoken = texts[language]
    for piece in [spoken['captions']['SearchBtn3'], spoken['captions']['ErrBtn2'], spoken['watch']['title'],
                  spoken['watch']['reset'], spoken['proof']['toggle'], spoken['sphere']['sphere'],
                  spoken['sound']['sound']] + OPTIONS:
        if piece not in seen['whole']:
            failures.append(f'{piece!r} is not in the guide')
    if seen['title'] != t['title'].replace('%1', 'Hemiquest'):
        failures.append(f'the title {seen["title"]!r}')
    failures += [f'console error: {e}' for e in console_errors(driver)]
    failures += check_links(driver, seen['links'], language, spoken)
    console_errors(driver)  # the page's own, which its own tests hold
    return failures


def check_links(driver, links, language, spoken):
    """Both links keep the language and open the page's views in it."""
    failures = []
    # Each link's part after #, the view it opens and its words.
    views = {'GuideOpen': ('', 'window', spoken['guide']['texts']['open']),
             'GuideWatch': ('watch', 'watch', spoken['watch']['title'])}
    for name, address, text in links:
        fragment, view, words = views.pop(name, (None, None, None))
        parts = urllib.parse.urlsplit(address)
        if (not parts.path.endswith('/index.html') or urllib.parse.parse_qs(parts.query) != {'lang': [language]} or
                parts.fragment != fragment or text != words):
            failures.append(f'the link {name} goes to {address} ({text!r})')
            continue
        driver.get(address)
        WebDriverWait(driver, 30).until(lambda d: body(d, 'data-language') and body(d, 'data-view'))
        opened = (driver.execute_script('return document.documentElement.lang'), body(driver, 'data-view'))
        if opened != (language.replace('_', '-'), view):
            failures.append(f'the link {name} opened {opened}, not {(language, view)}')
    if views:
        failures.append(f'no link {sorted(views)}')
    return failures


def pdf_pages(pdf):
    """The size of each page of a PDF: pdfinfo's where poppler-utils is
    there, else the page objects' boxes as Chromium writes them."""
    if shutil.which('pdfinfo'):
        with tempfile.NamedTemporaryFile(suffix='.pdf') as f:
            f.write(pdf)
            f.flush()
            info = subprocess.run(['pdfinfo', '-f', '1', '-l', '999', f.name], capture_output=True, text=True,
                                  check=True).stdout
        return [(float(w), float(h)) for w, h in re.findall(r'Page +\d+ size: +([\d.]+) x ([\d.]+) pts', info)]
    boxes = re.findall(rb'/Type\s*/Page\b(?!s).*?/MediaBox\s*\[\s*0 0 ([\d.]+) ([\d.]+)\s*\]', pdf, re.S)
    count = len(re.findall(rb'/Type\s*/Page\b(?!s)', pdf))
    return [(float(w), float(h)) for w, h in boxes] if len(boxes) == count else [(0.0, 0.0)] * count


def pdf_text(pdf):
    """The PDF's words where pdftotext is there, else None."""
    if not shutil.which('pdftotext'):
        return None
    with tempfile.NamedTemporaryFile(suffix='.pdf') as f:
        f.write(pdf)
        f.flush()
        return subprocess.run(['pdftotext', f.name, '-'], capture_output=True, text=True, check=True).stdout


def check_print(driver, base, language, texts, shots):
    """Printed on A4: at most two sheets, all its words on them."""
    open_guide(driver, f'{base}?lang={language}')
    pdf = base64.b64decode(driver.execute_cdp_cmd('Page.printToPDF', {
        'paperWidth': 8.27, 'paperHeight': 11.69, 'preferCSSPageSize': True, 'printBackground': True})['data'])
    if shots:
        (shots / f'guide-{language}.pdf').write_bytes(pdf)
        (shots / f'guide-{language}.png').write_bytes(driver.get_screenshot_as_png())
    failures = [f'console error: {e}' for e in console_errors(driver)]
    pages = pdf_pages(pdf)
    if not 1 <= len(pages) <= MAX_PAGES or any(abs(w - A4[0]) > 2 or abs(h - A4[1]) > 2 for w, h in pages):
        failures.append(f'printed on {len(pages)} pages of {pages}')
    words = pdf_text(pdf)
    last = re.split(r'%[1-9]', texts[language]['guide']['texts']['space3'])[-1].strip()
    # The last word's letters, wherever the PDF's text breaks its lines (a
    # script without spaces, such as Japanese, has no words to split), and
    # in either order (a right-to-left line may come out of it reversed).
    letters = lambda text: re.sub(r'[\W_]+', '', text)  # noqa: E731
    tail = letters(last.split()[-1])[-8:]
    if words is not None and tail not in letters(words) and tail[::-1] not in letters(words):
        failures.append(f'the printed guide ends before {last!r}')
    return failures


def check_choice(profile, base):
    """The language without ?lang=, and a ?lang= the guide has not."""
    failures = 0
    for requested, languages, language, notice in CHOICE_CASES:
        driver = browser(f'{profile}/{languages}', languages)
        try:
            seen = open_guide(driver, base + (f'?lang={requested}' if requested else ''))
            t = driver.execute_script('return self.hqTexts[arguments[0]]', language)
            links_ok = all(urllib.parse.parse_qs(urllib.parse.urlsplit(a).query) == {'lang': [language]}
                           for _, a, _ in seen['links'])
            said = seen['notice'] is not None and shown_as(t['notices']['lang'], seen['notice'])
            errors = console_errors(driver)
            if seen['lang'] != language.replace('_', '-') or not links_ok or said != notice or errors:
                failures += 1
                print(f'{base} ?lang={requested} in a browser of {languages}: {seen["lang"]}, '
                      f'links {seen["links"]}, notice {seen["notice"]!r}, console errors {errors}')
        finally:
            driver.quit()
    return failures


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('page')
    parser.add_argument('--shots', type=pathlib.Path)
    args = parser.parse_args()
    page = pathlib.Path(args.page).resolve()
    if args.shots:
        args.shots.mkdir(parents=True, exist_ok=True)
    failures = 0
    with tempfile.TemporaryDirectory() as profile, served(page) as index:
        driver = browser(f'{profile}/main')
        try:
            for base in (index.replace('/index.html', '/guide.html'), (page / 'guide.html').as_uri()):
                open_guide(driver, base)
                texts = driver.execute_script('return self.hqTexts')
                for language in sorted(texts):
                    found = check_language(driver, base, language, texts)
                    found += check_print(driver, base, language, texts, args.shots if base.startswith('http') else None)
                    for f in found:
                        print(f'{base}?lang={language}: {f}')
                    failures += len(found)
        finally:
            driver.quit()
        failures += check_choice(profile, index.replace('/index.html', '/guide.html'))
    print(f'{failures} failure(s)' if failures else 'the guide shows and prints in every language')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
