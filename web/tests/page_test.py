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
By keyboard and to a screen reader it is the window: its tab order, keys,
roles and names; its result message is a modal dialog; values of the
address that cannot be used are named in a notice, as text; the light and
the dark scheme read at 4.5:1.
"""
import argparse
import os
import pathlib
import subprocess
import sys
import tempfile
import threading
import urllib.parse

from selenium.webdriver import ActionChains
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / 'tools'))
import serve  # noqa: E402
from browser import BUTTONS, browser, languages, open_page, press_button, wait_for_message  # noqa: E402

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
BROWSER_LANGUAGES = 'zh-TW,fr-CA,de,en'
# The locale the desktop program takes each language's separator from.
LOCALES = {'en': 'C', 'de': 'de_DE.UTF-8', 'fr': 'fr_FR.UTF-8', 'es': 'es_ES.UTF-8'}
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
# Window sizes the page shows the window in: one that holds it at scale 1
# (the browser's window as wide as the page, higher), a monitor and a
# tablet on its side with a mouse. Narrower screens take the column
# (device_test.py).
WINDOW_SIZES = [(940, 800), (1920, 1080), (1024, 768)]


def desktop(hemiquest, method, points, seed, language='en'):
    locale = LOCALES[language]
    env = {**os.environ, 'LC_ALL': locale, 'LANG': locale, 'LANGUAGE': '' if language == 'en' else language}
    points = 3 if method == 1 else points
    return subprocess.run([hemiquest, 'run', '--method', str(method), '--points', str(points), '--seed', str(seed),
                           '--samples'], env=env, check=True, capture_output=True).stdout.decode('utf-8')


def press(driver, address, method, points, seed, language=None):
    """What the page shows after one press: the sample list and the message."""
    query = urllib.parse.urlencode({'seed': seed, **({'lang': language} if language else {})})
    driver.get(f'{address}?{query}')
    WebDriverWait(driver, 30).until(lambda d: d.find_element(By.TAG_NAME, 'body').get_attribute('data-state') == 'idle')
    field = driver.find_element(By.ID, 'SpinEdit1')
    field.clear()
    field.send_keys(str(points))
    return press_button(driver, BUTTONS[method])


def fnv1a(words):
    """The digest hq_diagram_digest writes: FNV-1a over 0xAARRGGBB words."""
    h = 2166136261
    for w in words:
        h = ((h ^ w) * 16777619) & 0xFFFFFFFF
    return f'{h:08x}'


def tap(driver, element):
    """A finger's tap in the middle of the element."""
    actions = ActionBuilder(driver, mouse=PointerInput(interaction.POINTER_TOUCH, 'finger'))
    actions.pointer_action.move_to(element).pointer_down().pause(0.05).pointer_up()
    actions.perform()


def click_draws_like_the_window(driver, address, points, digest_tool, touch=False):
    """Clicks (or taps) the sample list and holds Image1's pixels to the
    window's."""
    drawn = driver.find_element(By.TAG_NAME, 'body').get_attribute('data-drawn') or '0'
    if touch:
        tap(driver, driver.find_element(By.ID, 'Memo2'))
    else:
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
    # A method's caption on one line, as the window's button draws it.
    wrapped = driver.execute_script(
        'return arguments[0].filter((id) => { const b = document.getElementById(id);'
        ' return b.scrollHeight > b.clientHeight + 1; });', list(BUTTONS.values()))
    if wrapped:
        print(f'{address}: the captions of {wrapped} take more than one line')
        return 1
    return 0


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


# The window's tab order (TForm1 sets it; Tab passes on from each).
TAB_ORDER = ['Memo1', 'SpinEdit1', 'Memo2', 'ErrorBtn1', 'ErrBtn2', 'Memo3', 'Memo4', 'SearchBtn3', 'SearchBtn4',
             'ShowHideBtn']
# Roles and names as the window gives them through AT-SPI, in English:
# the buttons by their captions, the boxes, the field and the diagram by
# names of their own, the credit line by its text (a link on the page).
ENGLISH_NAMES = {'Memo3': ('textbox', 'Puzzle'), 'Memo1': ('textbox', 'Experimental solutions'),
                 'Memo4': ('textbox', 'Analytical solution'), 'Memo2': ('textbox', 'First 100 samples'),
                 'SpinEdit1': ('spinbutton', 'Points per circle'), 'Image1': ('image', 'Sample diagram'),
                 **{b: ('button', c) for b, c in ENGLISH_CAPTIONS.items() if 'Btn' in b}}
# The field's keys: the text before, the key, the text after. Up and Down
# step by one within 1..10, from beyond them to the nearer bound and from
# text that is not a number as from 1; Page Up and Page Down do nothing;
# of the printable keys only digits, signs and the separator type.
FIELD_KEYS = [('3', Keys.ARROW_UP, '4'), ('3', Keys.ARROW_DOWN, '2'), ('10', Keys.ARROW_UP, '10'),
              ('1', Keys.ARROW_DOWN, '1'), ('25', Keys.ARROW_DOWN, '10'), ('0', Keys.ARROW_UP, '1'),
              ('-7', Keys.ARROW_DOWN, '1'), ('', Keys.ARROW_UP, '2'), ('3', Keys.PAGE_UP, '3'),
              ('3', Keys.PAGE_DOWN, '3'), ('5', 'e', '5'), ('5', 'x', '5'), ('5', Keys.ENTER, '5')]
# The field's step buttons, pressed by mouse or finger: the text before,
# the button, how often, the text after; each press one step, within 1..10.
STEP_PRESSES = [('3', 1, 2, '5', False), ('3', -1, 1, '2', True), ('10', 1, 1, '10', False), ('1', -1, 2, '1', True),
                ('25', -1, 1, '10', False), ('abc', 1, 1, '2', True)]
# Keys that close the result message, from a press by mouse and by keys.
CLOSING_KEYS = [(Keys.ENTER, 'SearchBtn3', Keys.ENTER), (Keys.ESCAPE, 'ErrBtn2', ' '), (' ', 'SearchBtn4', Keys.ENTER)]
# Addresses with values the page cannot use, each named in a notice (its
# pattern in texts.js, filled as the page fills it); the default is used:
# the field at 3, a fresh seed at every press, the browser's language.
ADDRESSES = [('points=0', ['points'], '3'), ('points=11', ['points'], '3'), ('points=abc', ['points'], '3'),
             ('points=3.5', ['points'], '3'), ('points=', ['points'], '3'), ('seed=-1', ['seed'], '3'),
             ('seed=18446744073709551616', ['seed'], '3'), ('seed=1e3', ['seed'], '3'), ('lang=xx', ['lang'], '3'),
             ('lang=%3Cb%3Ede%3C%2Fb%3E', ['lang'], '3'),
             ('points=%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E&seed=%3Cscript%3E', ['points', 'seed'], '3'),
             # good values: no notice
             ('points=7&seed=18446744073709551615&lang=de', [], '7'), ('points=10', [], '10')]
# Seeds the page must take as they are, with the press they give.
SEEDED_ADDRESSES = [('points=7&seed=18446744073709551615', 3, 7, 18446744073709551615)]
# What must read at 4.5:1 on what lies behind it, in both schemes.
TEXTS = ['Label1', 'Label2', 'StaticText1', 'WatchLink', 'ErrorBtn1', 'ErrBtn2', 'SearchBtn3', 'SearchBtn4', 'ShowHideBtn',
         'SpinEdit1', 'Memo1', 'Memo2', 'Memo3', 'Memo4']
DIALOG_TEXTS = ['MessageTitle', 'MessageText', 'MessageOk']

# Contrast of the colour of each element's text on the first background
# behind it that is not transparent, as WCAG defines it.
CONTRAST_SCRIPT = """
const rgb = (c) => c.match(/[\\d.]+/g).map(Number);
const lin = (v) => { v /= 255; return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4; };
const lum = ([r, g, b]) => 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
const behind = (e) => {
  for (; e; e = e.parentElement) {
    const c = rgb(getComputedStyle(e).backgroundColor);
    if (c.length < 4 || c[3] > 0) return c.slice(0, 3);
  }
  return [255, 255, 255];
};
return Object.fromEntries(arguments[0].map((id) => {
  const e = document.getElementById(id);
  const a = lum(rgb(getComputedStyle(e).color)), b = lum(behind(e));
  return [id, (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05)];
}));
"""


def active(driver):
    return driver.execute_script('return document.activeElement && document.activeElement.id')


def message_state(driver):
    return driver.execute_script(
        'const d = document.getElementById("Message");'
        'const b = document.getElementById("SearchBtn3").getBoundingClientRect();'
        'const under = document.elementFromPoint(b.left + b.width / 2, b.top + b.height / 2);'
        'return {open: d.open, modal: d.matches(":modal"), focused: document.activeElement.id, role: d.getAttribute("role"),'
        ' title: document.getElementById(d.getAttribute("aria-labelledby")).textContent,'
        ' text: document.getElementById(d.getAttribute("aria-describedby")).textContent,'
        ' ok: document.getElementById("MessageOk").textContent, buttonReachable: under !== null && under.id === "SearchBtn3",'
        ' alerted: document.body.dataset.alerted || null};')


def check_message(driver, address, hemiquest):
    """The result message: a modal dialog, the page's title over the run's
    message, OK focused; Enter, Escape and Space close it, the focus back
    on the button pressed; no window.alert."""
    failures = 0
    for closing, button, pressing in CLOSING_KEYS:
        open_page(driver, f'{address}?seed=5')
        driver.execute_script('window.alert = () => { document.body.dataset.alerted = "yes"; };')
        driver.execute_script('arguments[0].focus()', driver.find_element(By.ID, button))
        driver.switch_to.active_element.send_keys(pressing)
        wait_for_message(driver)
        seen = message_state(driver)
        method = next(m for m, b in BUTTONS.items() if b == button)
        expected = desktop(hemiquest, method, 3, 5).splitlines()[-1]
        want = {'open': True, 'modal': True, 'focused': 'MessageOk', 'role': 'alertdialog', 'title': 'Hemiquest',
                'text': expected, 'ok': 'OK', 'buttonReachable': False, 'alerted': None}
        driver.switch_to.active_element.send_keys(closing)
        WebDriverWait(driver, 10).until(lambda d: not d.execute_script('return document.getElementById("Message").open'))
        # The dialog's close event, which gives the focus back, comes as a
        # task of its own after the dialog has closed.
        try:
            WebDriverWait(driver, 5).until(lambda d: active(d) != 'MessageOk')
        except TimeoutException:
            pass
        after = (active(driver), driver.find_element(By.TAG_NAME, 'body').get_attribute('data-state'))
        if seen != want or after != (button, 'idle'):
            failures += 1
            print(f'{address}: {button} pressed with {pressing!r}, its message {seen}, the window\'s {want}; '
                  f'closed with {closing!r}: focus on {after[0]}, state {after[1]}')
    return failures


def check_busy(driver, address):
    """While a run is under way the buttons wait and the list is busy, as
    the window waits; afterwards all take a press again."""
    open_page(driver, f'{address}?seed=3')
    ids = list(BUTTONS.values()) + ['ShowHideBtn']
    during = driver.execute_script(
        'document.getElementById("SearchBtn4").click();'
        'return [arguments[0].map((id) => document.getElementById(id).disabled),'
        ' document.getElementById("Memo2").getAttribute("aria-busy")];', ids)
    wait_for_message(driver)
    driver.find_element(By.ID, 'MessageOk').click()
    after = driver.execute_script(
        'return [arguments[0].map((id) => document.getElementById(id).disabled),'
        ' document.getElementById("Memo2").getAttribute("aria-busy")];', ids)
    if during != [[True] * len(ids), 'true'] or after != [[False] * len(ids), 'false']:
        print(f'{address}: during a run the buttons disabled, the list busy: {during}; after it {after}')
        return 1
    return 0


def check_keyboard(driver, address):
    """The window's tab order forwards and back, a visible focus ring,
    Space and Enter on buttons, the field's keys."""
    failures = 0
    open_page(driver, address)
    forward = [active(driver)]
    rings = {}
    for _ in TAB_ORDER[1:]:
        driver.switch_to.active_element.send_keys(Keys.TAB)
        forward.append(active(driver))
        rings[forward[-1]] = driver.execute_script(
            'const s = getComputedStyle(document.activeElement); return [s.outlineStyle, parseFloat(s.outlineWidth)];')
    back = [active(driver)]
    for _ in TAB_ORDER[1:]:
        driver.switch_to.active_element.send_keys(Keys.SHIFT, Keys.TAB)
        back.append(active(driver))
    if forward != TAB_ORDER or back != TAB_ORDER[::-1]:
        failures += 1
        print(f'{address}: Tab goes {forward}, Shift+Tab {back}; the window\'s order {TAB_ORDER}')
    no_ring = {i: r for i, r in rings.items() if r[0] == 'none' or r[1] < 2}
    if no_ring:
        failures += 1
        print(f'{address}: no focus ring on {no_ring}')
    spoiler = driver.find_element(By.ID, 'ShowHideBtn')
    tags = []
    for key in (' ', Keys.ENTER, Keys.ENTER):
        spoiler.send_keys(key)
        tags.append(driver.find_element(By.ID, 'Memo4').get_attribute('data-tag'))
    if tags != ['1', '0', '1']:
        failures += 1
        print(f'{address}: Memo4\'s tag after Space, Enter, Enter on the spoiler button: {tags}')
    field = driver.find_element(By.ID, 'SpinEdit1')
    for before, key, after in FIELD_KEYS:
        driver.execute_script('arguments[0].value = arguments[1]; arguments[0].focus();', field, before)
        field.send_keys(key)
        if field.get_property('value') != after:
            failures += 1
            print(f'{address}: the field at {before!r}, key {key!r}: {field.get_property("value")!r}, not {after!r}')
    return failures


def check_step_buttons(driver, address):
    """The field's step buttons step it as its arrow keys do, a press or a
    tap once, and give the focus to the field."""
    failures = 0
    open_page(driver, address)
    field = driver.find_element(By.ID, 'SpinEdit1')
    for before, by, times, after, touch in STEP_PRESSES:
        driver.execute_script('document.getElementById("Memo3").focus(); arguments[0].value = arguments[1];', field,
                              before)
        button = driver.find_element(By.CSS_SELECTOR, f'#SpinEdit1Steps button[data-step="{by}"]')
        for _ in range(times):
            tap(driver, button) if touch else button.click()
        shown = (field.get_property('value'), active(driver))
        if shown != (after, 'SpinEdit1'):
            failures += 1
            print(f'{address}: the field at {before!r}, its {"up" if by > 0 else "down"} button '
                  f'{"tapped" if touch else "pressed"} {times} times: {shown}, not {(after, "SpinEdit1")}')
    return failures


def check_names(driver, address, language):
    """Every control's role and accessible name as the window gives them:
    in English the names AT-SPI reads, in every language the window's own
    (texts.js, from a window made in it)."""
    open_page(driver, f'{address}?lang={language}')
    t = driver.execute_script('return self.hqTexts[arguments[0]]', language)
    expected = {i: (role, t['names'].get(i, t['captions'].get(i))) for i, (role, _) in ENGLISH_NAMES.items()}
    expected['StaticText1'] = ('link', t['credit']['text'])
    if language == 'en':
        expected.update(ENGLISH_NAMES)
    shown = {i: (driver.find_element(By.ID, i).aria_role, driver.find_element(By.ID, i).accessible_name)
             for i in expected}
    wrong = {i: (s, expected[i]) for i, s in shown.items() if s != expected[i]}
    if wrong:
        print(f'{address}?lang={language}: roles and names (shown, the window\'s): {wrong}')
        return 1
    return 0


def notice_texts(t, names, query):
    """The notices the page should show for the query, from texts.js."""
    values = urllib.parse.parse_qs(query, keep_blank_values=True)
    fill = {'points': lambda v: [v, '1', '10', '3'], 'seed': lambda v: [v, '18446744073709551615'],
            'lang': lambda v: [v, ', '.join(sorted(languages(sys.argv[1])))]}
    texts = []
    for name in names:
        pattern = t['notices'][name]
        for n, value in enumerate(fill[name](values[name][0]), 1):
            pattern = pattern.replace(f'%{n}', value, 1)
        texts.append(pattern)
    return texts


def first_lines(driver, times):
    lines = []
    for _ in range(times):
        driver.find_element(By.ID, 'SearchBtn3').click()
        wait_for_message(driver)
        driver.find_element(By.ID, 'MessageOk').click()
        lines.append(driver.find_element(By.ID, 'Memo2').get_property('value').split('\n')[0])
    return lines


def check_addresses(driver, address, hemiquest):
    """A value of the address that cannot be used is named in a visible
    notice, as text, and the default is used; good values preset the page."""
    failures = 0
    for query, notices, field in ADDRESSES:
        open_page(driver, f'{address}?{query}')
        language = driver.find_element(By.TAG_NAME, 'html').get_attribute('lang')
        t = driver.execute_script('return self.hqTexts[arguments[0]]', language)
        shown = driver.execute_script(
            'const n = document.getElementById("Notice");'
            'return {shown: !n.hidden && n.getBoundingClientRect().height > 0, role: n.getAttribute("role"),'
            ' text: document.getElementById("NoticeText").textContent,'
            ' elements: document.querySelectorAll("#Notice *").length,'
            ' foreign: document.querySelectorAll("b, img, script:not([src])").length,'
            ' field: document.getElementById("SpinEdit1").value};')
        want = {'shown': bool(notices), 'role': 'status', 'text': '\n'.join(notice_texts(t, notices, query)),
                'elements': 2, 'foreign': 0, 'field': field}
        if shown != want or ('lang' in notices and language != 'en'):
            failures += 1
            print(f'{address}?{query}: {shown} in {language}, not {want}')
        if 'seed' in notices:
            lines = first_lines(driver, 2)
            if lines[0] == lines[1]:
                failures += 1
                print(f'{address}?{query}: two presses gave the same first line {lines[0]!r}: not a fresh seed')
        if shown['shown']:
            driver.find_element(By.ID, 'NoticeOk').click()
            if driver.find_element(By.ID, 'Notice').is_displayed():
                failures += 1
                print(f'{address}?{query}: OK did not close the notice')
    for query, method, points, seed in SEEDED_ADDRESSES:
        open_page(driver, f'{address}?{query}')
        shown = press_button(driver, BUTTONS[method])
        if shown != desktop(hemiquest, method, points, seed):
            failures += 1
            print(f'{address}?{query}: Method {method} shows {shown.splitlines()[-1]!r}, not as the desktop with '
                  f'{points} points and seed {seed}')
    return failures


def image_pixels(driver):
    return driver.execute_script(
        'const c = document.getElementById("Image1");'
        'return Array.from(c.getContext("2d").getImageData(0, 0, c.width, c.height).data);')


def check_drawing_keys(driver, address, digest_tool):
    """Image1 shows the panel behind it until the first drawing; Ctrl+Enter
    in the list draws the caret's line as a click does, typing nothing, and
    describes it as the window does; and so does a tap."""
    failures = 0
    open_page(driver, f'{address}?seed=29')
    blank = image_pixels(driver)
    if any(blank):
        failures += 1
        print(f'{address}: Image1 holds pixels of its own before any drawing')
    driver.find_element(By.ID, 'SearchBtn4').click()
    wait_for_message(driver)
    driver.find_element(By.ID, 'MessageOk').click()
    memo = driver.find_element(By.ID, 'Memo2')
    before = memo.get_property('value')
    lines = before.split('\n')
    for line in (4, 99, 100):  # a sample line, the last, the summary line
        drawn = driver.find_element(By.TAG_NAME, 'body').get_attribute('data-drawn') or '0'
        start = len('\n'.join(lines[:line])) + (1 if line else 0) + 2
        driver.execute_script('arguments[0].focus(); arguments[0].setSelectionRange(arguments[1], arguments[1]);', memo,
                              start)
        memo.send_keys(Keys.CONTROL, Keys.ENTER)
        WebDriverWait(driver, 30).until(
            lambda d: (d.find_element(By.TAG_NAME, 'body').get_attribute('data-drawn') or '0') != drawn)
        rgba = image_pixels(driver)
        shown = fnv1a((rgba[i + 3] << 24) | (rgba[i] << 16) | (rgba[i + 1] << 8) | rgba[i + 2]
                      for i in range(0, len(rgba), 4))
        expected = subprocess.run([digest_tool], input=f'3\t{lines[line]}\n', capture_output=True, text=True,
                                  check=True).stdout.split()[0]
        if shown != expected or memo.get_property('value') != before:
            failures += 1
            print(f'{address}: Ctrl+Enter on line {line} {lines[line]!r} drew {shown}, the window {expected}; '
                  f'the list {"unchanged" if memo.get_property("value") == before else "changed"}')
        described = driver.find_element(By.ID, 'Image1').get_attribute('aria-description')
        window_says = subprocess.run([digest_tool, '--describe'], input=f'3\t{lines[line]}\n', capture_output=True,
                                     text=True, check=True).stdout.rstrip('\n')
        if described != window_says:
            failures += 1
            print(f'{address}: line {line} drawn is described as {described!r}, the window says {window_says!r}')
    failures += click_draws_like_the_window(driver, f'{address} (a tap)', 3, digest_tool, touch=True)
    # A double click draws once, on its first release.
    drawn = int(driver.find_element(By.TAG_NAME, 'body').get_attribute('data-drawn'))
    ActionChains(driver).double_click(memo).perform()
    driver.find_element(By.ID, 'SearchBtn3').click()  # answered after the drawings
    wait_for_message(driver)
    twice = int(driver.find_element(By.TAG_NAME, 'body').get_attribute('data-drawn')) - drawn
    driver.find_element(By.ID, 'MessageOk').click()
    if twice != 1:
        failures += 1
        print(f'{address}: a double click drew {twice} times')
    return failures


def check_schemes(driver, address):
    """In the light and the dark scheme every text reads at 4.5:1 on what
    lies behind it, the result message too; the dark scheme is dark."""
    failures = 0
    for scheme in ('light', 'dark'):
        driver.execute_cdp_cmd('Emulation.setEmulatedMedia',
                               {'features': [{'name': 'prefers-color-scheme', 'value': scheme}]})
        open_page(driver, f'{address}?seed=2')
        background = driver.execute_script('return getComputedStyle(document.body).backgroundColor')
        ratios = driver.execute_script(CONTRAST_SCRIPT, TEXTS)
        driver.find_element(By.ID, 'SearchBtn3').click()
        wait_for_message(driver)
        ratios.update(driver.execute_script(CONTRAST_SCRIPT, DIALOG_TEXTS))
        driver.find_element(By.ID, 'MessageOk').click()
        low = {i: round(r, 2) for i, r in ratios.items() if r < 4.5}
        dark = sum(int(v) for v in background[background.index('(') + 1:-1].split(',')[:3]) < 3 * 128
        if low or dark != (scheme == 'dark'):
            failures += 1
            print(f'{address} in the {scheme} scheme (background {background}): contrast below 4.5 {low}')
    driver.execute_cdp_cmd('Emulation.setEmulatedMedia', {'features': []})
    return failures


def check_use(driver, address, hemiquest, digest_tool):
    """The page by keyboard, to a screen reader, from a teacher's link and
    in both schemes."""
    failures = check_message(driver, address, hemiquest) + check_busy(driver, address)
    failures += check_keyboard(driver, address) + check_step_buttons(driver, address)
    failures += check_drawing_keys(driver, address, digest_tool)
    failures += sum(check_names(driver, address, language) for language in LOCALES)
    failures += check_addresses(driver, address, hemiquest) + check_schemes(driver, address)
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
            served = f'http://127.0.0.1:{httpd.server_address[1]}/index.html'
            failures += check(driver, served, CASES, args.hemiquest, args.digest_tool, args.screenshot)
            failures += check_use(driver, served, args.hemiquest, args.digest_tool)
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
