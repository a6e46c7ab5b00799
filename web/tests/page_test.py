#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The page in headless Chromium against the desktop program.

page_test.py PAGE_FOLDER HEMIQUEST HQ_DIAGRAM_DIGEST [--screenshot PNG]

Served from 127.0.0.1 and opened from the folder (file://), the page's
sample lines, summary line and result message after a press of a method
button equal `hemiquest run --samples` for the same seed, byte for byte; a
click in the sample list draws the caret's line with the window's pixels;
every control lies at the window's rectangle, scaled as the page says; the
explanatory texts, the spoiler button, the credit line and the field's
limits are the window's; the page logs no console error and loads nothing from another origin.
"""
import argparse
import os
import pathlib
import subprocess
import sys
import tempfile
import threading
import urllib.parse

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support import expected_conditions
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / 'tools'))
import serve  # noqa: E402

# Method, point count, seed: both right methods, the ends of the field and
# of the seeds.
# Method 1 takes three points whatever the field says, and lists nothing,
# as Method 2.
CASES = [(4, 10, 18446744073709551615), (3, 7, 0), (4, 1, 29), (1, 7, 5), (2, 6, 7),
         (3, 3, 1)]  # the screenshot shows the last
FILE_CASES = [(3, 3, 1), (4, 10, 5)]
# ?lang=: each translation with its separator; a language without texts
# and one that is no language at all leave the browser's, English.
LANGUAGE_CASES = [('de', 4, 5, 29), ('fr', 3, 10, 2), ('es', 2, 6, 7), ('de', 1, 3, 5), ('xx', 4, 2, 3),
                  ('<b>de', 3, 4, 8)]
# A browser's languages: the first without texts, the second by its region.
BROWSER_LANGUAGES = 'pt-BR,fr-CA,de,en'
# The locale the desktop program takes each language's separator from.
LOCALES = {'en': 'C', 'de': 'de_DE.UTF-8', 'fr': 'fr_FR.UTF-8', 'es': 'es_ES.UTF-8'}
BUTTONS = {1: 'ErrorBtn1', 2: 'ErrBtn2', 3: 'SearchBtn3', 4: 'SearchBtn4'}
# The window's layout in design pixels (left, top, width, height; relative
# to the panel but for the panel and the credit line), of which a CSS pixel
# is 1.25 at scale 1.
DESIGN = {'StaticText1': (0, 704, 1175, 23), 'Panel1': (0, 0, 1175, 704), 'Memo3': (32, 24, 617, 121),
          'Memo4': (32, 152, 633, 393), 'Memo1': (32, 152, 633, 393), 'ShowHideBtn': (144, 552, 353, 49),
          'Image1': (520, 560, 129, 129), 'Label1': (24, 576, 97, 49), 'SpinEdit1': (40, 632, 57, 34),
          'ErrorBtn1': (136, 624, 153, 25), 'ErrBtn2': (136, 656, 153, 25), 'SearchBtn3': (312, 624, 169, 25),
          'SearchBtn4': (312, 656, 169, 25), 'Label2': (688, 16, 409, 23), 'Memo2': (680, 40, 481, 641)}
ENGLISH_CAPTIONS = {'ErrorBtn1': 'Method 1 (Bad)', 'ErrBtn2': 'Mehtod 2 (Bad)', 'SearchBtn3': 'Method 3 (Good)',
                    'SearchBtn4': 'Method 4 (Good)', 'Label1': '# of points per circle ',
                    'Label2': 'First 100 samples (Click a line to see diagram)',
                    'ShowHideBtn': 'Spoilers - click "Good" buttons below, or click here to view/hide analytical '
                                   'solution'}
# Each box's first line, as the window's.
ENGLISH_MEMOS = {'Memo3': 'Three points are placed randomly on the circumference of a circle.',
                 'Memo1': 'Experimental solutions:', 'Memo4': 'Analytical solution:'}
# The field's text when it loses the focus: out of range to the nearer end,
# no number kept.
FIELD_CASES = [('25', '10'), ('0', '1'), ('7', '7'), ('-3', '1'), ('', '')]
# Window sizes the page is looked at in: one that holds the window at
# scale 1 (the browser's window as wide as the page, higher), a monitor and
# a tablet upright.
WINDOW_SIZES = [(940, 800), (1920, 1080), (768, 1024)]


def desktop(hemiquest, method, points, seed, language='en'):
    locale = LOCALES[language]
    env = {**os.environ, 'LC_ALL': locale, 'LANG': locale, 'LANGUAGE': '' if language == 'en' else language}
    points = 3 if method == 1 else points
    return subprocess.run([hemiquest, 'run', '--method', str(method), '--points', str(points), '--seed', str(seed),
                           '--samples'], env=env, check=True, capture_output=True).stdout.decode('utf-8')


def browser(profile, languages=None):
    options = webdriver.ChromeOptions()
    if languages:
        options.add_experimental_option('prefs', {'intl.accept_languages': languages})
    options.binary_location = '/usr/bin/chromium'
    arguments = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                 '--disable-component-update', '--disable-sync', '--window-size=1280,800', '--user-data-dir=' + profile]
    if os.geteuid() == 0:
        arguments.append('--no-sandbox')  # Chromium's sandbox refuses to run as root
    for a in arguments:
        options.add_argument(a)
    options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    return webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)


def press(driver, address, method, points, seed, language=None):
    """What the page shows after one press: the sample list and the message."""
    query = urllib.parse.urlencode({'seed': seed, **({'lang': language} if language else {})})
    driver.get(f'{address}?{query}')
    WebDriverWait(driver, 30).until(lambda d: d.find_element(By.TAG_NAME, 'body').get_attribute('data-state') == 'idle')
    field = driver.find_element(By.ID, 'SpinEdit1')
    field.clear()
    field.send_keys(str(points))
    driver.find_element(By.ID, BUTTONS[method]).click()
    alert = WebDriverWait(driver, 60).until(expected_conditions.alert_is_present())
    message = alert.text
    alert.accept()  # the page is out of reach while its message is open
    lines = driver.find_element(By.ID, 'Memo2').get_property('value')
    return (lines + '\n' if lines else '') + message + '\n'


def fnv1a(words):
    """The digest hq_diagram_digest writes: FNV-1a over 0xAARRGGBB words."""
    h = 2166136261
    for w in words:
        h = ((h ^ w) * 16777619) & 0xFFFFFFFF
    return f'{h:08x}'


def click_draws_like_the_window(driver, address, points, digest_tool):
    """Clicks the sample list and holds Image1's pixels to the window's."""
    drawn = driver.find_element(By.TAG_NAME, 'body').get_attribute('data-drawn') or '0'
    driver.find_element(By.ID, 'Memo2').click()
    WebDriverWait(driver, 30).until(
        lambda d: (d.find_element(By.TAG_NAME, 'body').get_attribute('data-drawn') or '0') != drawn)
    line, rgba = driver.execute_script(
        'const m = document.getElementById("Memo2"), c = document.getElementById("Image1");'
        'const line = m.value.slice(0, m.selectionStart).split("\\n").length - 1;'
        'return [m.value.split("\\n")[line], Array.from(c.getContext("2d").getImageData(0, 0, c.width, c.height).data)];')
    shown = fnv1a((rgba[i + 3] << 24) | (rgba[i] << 16) | (rgba[i + 1] << 8) | rgba[i + 2]
                  for i in range(0, len(rgba), 4))
    expected = subprocess.run([digest_tool], input=f'{points}\t{line}\n', capture_output=True, text=True,
                              check=True).stdout.split()[0]
    if shown != expected or not line:
        print(f'{address}: the clicked line {line!r} drawn as {shown}, the window draws {expected}')
        return 1
    return 0


def check_captions(driver, address, language):
    """The controls' captions are the window's in the language (texts.js,
    written from a window made in it), each its own text."""
    shown, written = driver.execute_script(
        'return [Object.fromEntries(Object.keys(self.hqTexts.en.captions)'
        '.map((id) => [id, document.getElementById(id).textContent])), self.hqTexts[arguments[0]].captions];',
        language)
    wrong = {i: (c, written[i]) for i, c in shown.items() if c != written[i]}
    if wrong or len(set(shown.values())) != len(shown) or '' in shown.values():
        print(f'{address}: captions {shown}, the window\'s {written}')
        return 1
    return 0


def open_page(driver, address):
    driver.get(address)
    WebDriverWait(driver, 30).until(lambda d: d.find_element(By.TAG_NAME, 'body').get_attribute('data-state') == 'idle')


def check_layout(driver, address):
    """Every control at its design rectangle, times 0.8 and the scale the
    page reports, to a pixel at scale 1 (a pixel of the window's is then as
    many of the page's as the scale says); the whole fits the browser."""
    scale, form, rects = driver.execute_script(
        'const r = (id) => { const b = document.getElementById(id).getBoundingClientRect();'
        ' return [b.left, b.top, b.width, b.height]; };'
        'return [Number(document.body.dataset.scale), r("Form1"),'
        ' Object.fromEntries(arguments[0].map((id) => [id, r(id)]))];', list(DESIGN))
    failures = 0
    for control, design in DESIGN.items():
        expected = [v * 0.8 * scale for v in design]
        shown = [rects[control][0] - form[0], rects[control][1] - form[1], *rects[control][2:]]
        if any(abs(a - e) > max(1, scale) for a, e in zip(shown, expected)):
            failures += 1
            print(f'{address}: {control} at {[round(v, 1) for v in shown]}, its place '
                  f'{[round(v, 1) for v in expected]} (scale {scale})')
    width, height = driver.execute_script('return [window.innerWidth, window.innerHeight]')
    if form[2] > width + 1 or form[3] > height + 1 or (abs(form[2] - width) > 1 and abs(form[3] - height) > 1):
        failures += 1
        print(f'{address}: the window {form} does not fit a browser of {width} x {height}')
    return failures


def check_window_texts(driver, address):
    """The English captions and boxes exact, the boxes as texts.js has them
    from texts/, the credit line a link of its own to the credit's page."""
    shown = driver.execute_script(
        'const e = (id) => document.getElementById(id);'
        'return {captions: Object.fromEntries(arguments[0].map((id) => [id, e(id).textContent])),'
        ' memos: Object.fromEntries(["Memo1", "Memo3", "Memo4"].map((id) => [id, e(id).value])),'
        ' credit: [e("StaticText1").textContent, e("StaticText1").getAttribute("href"),'
        '          e("StaticText1").target, e("StaticText1").rel], texts: self.hqTexts.en};', list(ENGLISH_CAPTIONS))
    t = shown['texts']
    failures = 0
    if shown['captions'] != ENGLISH_CAPTIONS:
        failures += 1
        print(f'{address}: captions {shown["captions"]}')
    for memo, first in ENGLISH_MEMOS.items():
        if shown['memos'][memo] != t['memos'][memo] or shown['memos'][memo].split('\n')[0] != first:
            failures += 1
            print(f'{address}: {memo} begins {shown["memos"][memo][:80]!r}')
    credit = [t['credit']['text'], t['credit']['address'], '_blank', 'noopener']
    if shown['credit'] != credit or not credit[0] or not credit[1].startswith('https://'):
        failures += 1
        print(f'{address}: the credit line {shown["credit"]}, the window\'s {credit}')
    return failures


def check_spoiler(driver, address):
    """Memo1 over Memo4 at start; each press of ShowHideBtn brings the other
    in front, Memo4's tag telling which; what is typed in a box stays."""
    def front():
        return driver.execute_script(
            'const b = document.getElementById("Memo1").getBoundingClientRect();'
            'return [document.elementFromPoint(b.left + b.width / 2, b.top + b.height / 2).id,'
            ' document.getElementById("Memo4").dataset.tag];')
    failures = 0
    seen = [front()]
    driver.find_element(By.ID, 'ShowHideBtn').click()
    seen.append(front())
    driver.find_element(By.ID, 'Memo4').send_keys('typed')
    driver.find_element(By.ID, 'ShowHideBtn').click()
    seen.append(front())
    driver.find_element(By.ID, 'ShowHideBtn').click()
    seen.append(front())
    if seen != [['Memo1', '0'], ['Memo4', '1'], ['Memo1', '0'], ['Memo4', '1']]:
        failures += 1
        print(f'{address}: in front after 0 to 3 presses of the spoiler button: {seen}')
    if not driver.find_element(By.ID, 'Memo4').get_property('value').endswith('typed'):
        failures += 1
        print(f'{address}: what was typed in Memo4 did not stay')
    return failures


def check_field(driver, address):
    """SpinEdit1: 1 to 10 from 3, a value out of range set to the nearer
    end when the field loses the focus."""
    field = driver.find_element(By.ID, 'SpinEdit1')
    limits = [field.get_attribute(a) for a in ('min', 'max', 'value')]
    failures = 0
    if limits != ['1', '10', '3']:
        failures += 1
        print(f'{address}: the field\'s limits and value {limits}')
    for typed, shown in FIELD_CASES:
        field.clear()
        field.send_keys(typed)
        driver.find_element(By.ID, 'Memo2').click()
        if field.get_property('value') != shown:
            failures += 1
            print(f'{address}: {typed} typed in the field, {field.get_property("value")} when it lost the focus')
    return failures


def check_window(driver, address, screenshot=None):
    """The window's layout, texts and controls on a fresh page."""
    open_page(driver, address)
    failures = check_layout(driver, address) + check_window_texts(driver, address)
    failures += check_spoiler(driver, address) + check_field(driver, address)
    original = driver.get_window_size()
    for width, height in WINDOW_SIZES:
        driver.set_window_size(width, height)
        open_page(driver, address)
        failures += check_layout(driver, f'{address} at {width} x {height}')
        scale = driver.find_element(By.TAG_NAME, 'body').get_attribute('data-scale')
        if width == 940 and scale != '1':
            failures += 1
            print(f'{address} at {width} x {height}: scale {scale}, not 1')
        if screenshot:
            driver.save_screenshot(str(pathlib.Path(screenshot).with_suffix(f'.{width}x{height}.png')))
    driver.set_window_size(original['width'], original['height'])
    return failures


def check_languages(driver, address, hemiquest):
    """The page in each language prints what the desktop prints in it."""
    failures = 0
    for language, method, points, seed in LANGUAGE_CASES:
        shown = press(driver, address, method, points, seed, language)
        spoken = language if language in LOCALES else 'en'
        expected = desktop(hemiquest, method, points, seed, spoken)
        page_language = driver.find_element(By.TAG_NAME, 'html').get_attribute('lang')
        failures += check_captions(driver, f'{address}?lang={language}', spoken)
        if shown != expected or page_language != spoken:
            failures += 1
            print(f'{address}?lang={language} Method {method}: the page ({page_language}) shows '
                  f'{shown.splitlines()[-2:]!r}, the desktop {expected.splitlines()[-2:]!r}')
    return failures


def check_browsers_language(profile, address, hemiquest):
    """Without ?lang= the first of the browser's languages with texts."""
    driver = browser(profile + '/languages', BROWSER_LANGUAGES)
    try:
        shown = press(driver, address, 4, 3, 11)
        page_language = driver.find_element(By.TAG_NAME, 'html').get_attribute('lang')
    finally:
        driver.quit()
    if shown != desktop(hemiquest, 4, 3, 11, 'fr') or page_language != 'fr':
        print(f'{address} in a browser speaking {BROWSER_LANGUAGES}: the page ({page_language}) shows '
              f'{shown.splitlines()[-2:]!r}')
        return 1
    return 0


def check(driver, address, cases, hemiquest, digest_tool, screenshot=None):
    failures = check_window(driver, address, screenshot)
    for method, points, seed in cases:
        shown, expected = press(driver, address, method, points, seed), desktop(hemiquest, method, points, seed)
        if shown != expected:
            failures += 1
            a, e = shown.split('\n'), expected.split('\n')
            i = next(i for i in range(max(len(a), len(e))) if i >= len(a) or i >= len(e) or a[i] != e[i])
            print(f'{address} Method {method}, {points} points, seed {seed}: line {i + 1} is '
                  f'{a[i] if i < len(a) else None!r}, the desktop\'s {e[i] if i < len(e) else None!r}')
    failures += click_draws_like_the_window(driver, address, cases[-1][1], digest_tool)
    failures += check_languages(driver, address, hemiquest)
    origin = driver.execute_script('return location.origin')
    foreign = driver.execute_script(
        'return performance.getEntriesByType("resource").map(e => e.name)'
        '.filter(n => !n.startsWith(location.origin + "/") && !n.startsWith("file:") && !n.startsWith("blob:"))')
    if foreign:
        failures += 1
        print(f'{address}: requests beyond {origin}: {foreign}')
    errors = [e for e in driver.get_log('browser') if e['level'] in ('SEVERE', 'ERROR')]
    if errors:
        failures += 1
        print(f'{address}: console errors: {errors}')
    return failures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('page')
    parser.add_argument('hemiquest')
    parser.add_argument('digest_tool')
    parser.add_argument('--screenshot')
    args = parser.parse_args()
    page = pathlib.Path(args.page).resolve()

    httpd = serve.server(str(page))
    threading.Thread(target=httpd.serve_forever, daemon=True).start()
    failures = 0
    with tempfile.TemporaryDirectory() as profile:
        driver = browser(profile)
        try:
            failures += check(driver, f'http://127.0.0.1:{httpd.server_address[1]}/index.html', CASES, args.hemiquest,
                              args.digest_tool, args.screenshot)
            if args.screenshot:
                driver.save_screenshot(args.screenshot)
            failures += check(driver, (page / 'index.html').as_uri(), FILE_CASES, args.hemiquest, args.digest_tool)
        finally:
            driver.quit()
        failures += check_browsers_language(profile, (page / 'index.html').as_uri(), args.hemiquest)
    httpd.shutdown()
    print(f'{len(CASES) + len(FILE_CASES) + 2 * len(LANGUAGE_CASES) + 1} presses, {failures} failures')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
