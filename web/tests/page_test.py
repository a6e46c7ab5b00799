#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The page in headless Chromium against the desktop program.

page_test.py PAGE_FOLDER HEMIQUEST HQ_DIAGRAM_DIGEST [--screenshot PNG]

Served from 127.0.0.1 and opened from the folder (file://), the page's
sample lines, summary line and result message after a press of a method
button equal `hemiquest run --samples` for the same seed, byte for byte; a
click in the sample list draws the caret's line with the window's pixels;
the page logs no console error and loads nothing from another origin.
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
        'return [Object.fromEntries(Object.keys(self.hqTexts.en.captions).filter((id) => id !== "ShowHideBtn")'
        '.map((id) => [id, document.getElementById(id).textContent])), self.hqTexts[arguments[0]].captions];',
        language)
    wrong = {i: (c, written[i]) for i, c in shown.items() if c != written[i]}
    if wrong or len(set(shown.values())) != len(shown) or '' in shown.values():
        print(f'{address}: captions {shown}, the window\'s {written}')
        return 1
    return 0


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


def check(driver, address, cases, hemiquest, digest_tool):
    failures = 0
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
            failures += check(driver, f'http://127.0.0.1:{httpd.server_address[1]}/index.html', CASES, args.hemiquest, args.digest_tool)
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
