# SPDX-License-Identifier: MIT
"""The page in every language of texts.js, in headless Chromium: <html
lang> a BCP 47 tag and dir the language's; the browser's languages chosen
as the window chooses them; in a language written right to left the
window's mirror image (Method 3's button left of Method 1's, the list left
of the texts) with the diagram's pixels those of the page left to right,
and neither view scrolling sideways; and every glyph of the controls and
texts, in both views, from the page's own fonts (DevTools' CSS domain:
CSS.getPlatformFontsForNode names each font a node's text is drawn in).

  languages_test.py PAGE_FOLDER"""
import json
import pathlib
import sys

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

from browser import browser, open_page, served, wait_for_message

# The browser's languages, and the language the page takes (the window's
# rule: a catalogue per language but for pt_BR and zh_CN).
CHOICES = [('pt-PT,de', 'pt_BR'), ('zh-Hans-HK,de', 'zh_CN'), ('zh-TW,fr', 'fr'), ('zh-Hant-CN,es', 'es'),
           ('iw,en', 'he'), ('ar-EG,en', 'ar'), ('ja-JP', 'ja'), ('uk-UA,ru', 'uk'), ('ko,nl-BE', 'nl')]
# The families the page ships (fonts.css).
OWN = {'Liberation Sans', 'Noto Sans Arabic UI', 'Noto Sans CJK SC', 'Noto Sans CJK JP'}
# What holds text in each view.
WINDOW_TEXTS = ['ErrorBtn1', 'ErrBtn2', 'SearchBtn3', 'SearchBtn4', 'ShowHideBtn', 'Label1', 'Label2', 'Memo1',
                'Memo3', 'StaticText1', 'ShareLink']
SIZES = [(1280, 800), (390, 800)]


def texts(folder):
    text = (folder / 'texts.js').read_text(encoding='utf-8')
    start = text.index('self.hqTexts = ') + len('self.hqTexts = ')
    return json.loads(text[start:text.index(';\nself.hqFacts')])


def rect(driver, element_id):
    return driver.execute_script('return document.getElementById(arguments[0]).getBoundingClientRect().toJSON();',
                                 element_id)


def drawn_pixels(driver, address):
    """Method 3 pressed, its first line drawn (Ctrl+Enter in the list):
    Image1's pixels."""
    open_page(driver, address)
    driver.find_element(By.ID, 'SearchBtn3').click()
    wait_for_message(driver)
    driver.find_element(By.ID, 'MessageOk').click()
    driver.execute_script('const m = document.getElementById("Memo2"); m.focus(); m.setSelectionRange(0, 0);'
                          'm.dispatchEvent(new KeyboardEvent("keydown", {key: "Enter", ctrlKey: true, bubbles: true}));')
    WebDriverWait(driver, 30).until(lambda d: d.find_element(By.TAG_NAME, 'body').get_attribute('data-drawn'))
    return driver.execute_script('const c = document.getElementById("Image1");'
                                 'return Array.from(c.getContext("2d").getImageData(0, 0, c.width, c.height).data);')


def sideways(driver):
    return driver.execute_script('const e = document.documentElement; return e.scrollWidth - e.clientWidth;')


def platform_fonts(driver, selectors):
    """selector -> the families DevTools says its text is drawn in, with
    whether each is the page's own (a web font), for the text nodes under
    it, the text boxes' inner text included."""
    driver.execute_cdp_cmd('DOM.enable', {})
    driver.execute_cdp_cmd('CSS.enable', {})
    root = driver.execute_cdp_cmd('DOM.getDocument', {'depth': -1, 'pierce': True})['root']
    found = {}
    for selector in selectors:
        node = driver.execute_cdp_cmd('DOM.querySelector', {'nodeId': root['nodeId'], 'selector': selector})['nodeId']
        if not node:
            continue
        described = driver.execute_cdp_cmd('DOM.describeNode', {'nodeId': node, 'depth': -1, 'pierce': True})['node']
        fonts = set()
        ids = []

        def walk(n):
            if n.get('nodeType') == 3 and n.get('nodeValue', '').strip():
                ids.append(n['backendNodeId'])
            for child in n.get('children', []) + n.get('shadowRoots', []):
                walk(child)
        walk(described)
        ids = ids or [described['backendNodeId']]
        pushed = driver.execute_cdp_cmd('DOM.pushNodesByBackendIdsToFrontend', {'backendNodeIds': ids})['nodeIds']
        for n in [node, *pushed]:
            for f in driver.execute_cdp_cmd('CSS.getPlatformFontsForNode', {'nodeId': n})['fonts']:
                fonts.add((f['familyName'], f['isCustomFont']))
        found[selector] = fonts
    return found


def check_language(driver, address, language, t, ltr_pixels):
    failures = 0
    open_page(driver, f'{address}?lang={language}&seed=5')
    tag, direction = driver.execute_script('return [document.documentElement.lang, document.documentElement.dir];')
    if tag != language.replace('_', '-') or direction != t['direction']:
        failures += 1
        print(f'{address}?lang={language}: <html lang="{tag}" dir="{direction}">')
    if t['direction'] == 'rtl':
        b3, b1, m2, m1 = (rect(driver, i) for i in ('SearchBtn3', 'ErrorBtn1', 'Memo2', 'Memo1'))
        if not (b3['right'] <= b1['left'] and m2['right'] <= m1['left']):
            failures += 1
            print(f'{address}?lang={language}: not mirrored: SearchBtn3 {b3}, ErrorBtn1 {b1}, Memo2 {m2}, Memo1 {m1}')
        # The credit line is the build's own text, in no language: read as
        # written, its leading "© 2026" first, as the window shows it.
        credit = driver.execute_script('return getComputedStyle(document.getElementById("StaticText1")).direction;')
        if credit != 'ltr':
            failures += 1
            print(f'{address}?lang={language}: the credit line is set {credit}')
        if drawn_pixels(driver, f'{address}?lang={language}&seed=5') != ltr_pixels:
            failures += 1
            print(f'{address}?lang={language}: the diagram differs from the page\'s in English')
    for width, height in SIZES:
        driver.set_window_size(width, height)
        for view in ('', '#watch'):
            open_page(driver, f'{address}?lang={language}&seed=5{view}')
            driver.execute_script('return document.fonts.ready;')
            if sideways(driver) > 0:
                failures += 1
                print(f'{address}?lang={language}{view} at {width} px: scrolls sideways by {sideways(driver)} px')
            if width == SIZES[0][0]:
                selectors = ['#' + i for i in WINDOW_TEXTS] if not view else ['#Watch']
                for selector, fonts in platform_fonts(driver, selectors).items():
                    strays = {f for f, own in fonts if f not in OWN or not own}
                    if strays or not fonts:
                        failures += 1
                        print(f'{address}?lang={language}{view}: {selector} drawn in {sorted(fonts)}')
        driver.set_window_size(*SIZES[0])
    return failures


def check_choices(driver, address, profile):
    failures = 0
    for languages, expected in CHOICES:
        chooser = browser(f'{profile}/{languages}', languages)
        try:
            open_page(chooser, address)
            shown = chooser.find_element(By.TAG_NAME, 'body').get_attribute('data-language')
            if shown != expected:
                failures += 1
                print(f'{address} in a browser of {languages}: {shown}, not {expected}')
        finally:
            chooser.quit()
    return failures


def main():
    folder = pathlib.Path(sys.argv[1])
    profile = str(pathlib.Path(sys.argv[1]).resolve().parent / 'languages-test-profile')
    all_texts = texts(folder)
    failures = 0
    with served(folder) as address:
        driver = browser(profile + '/main')
        try:
            ltr = drawn_pixels(driver, f'{address}?lang=en&seed=5')
            for language, t in sorted(all_texts.items()):
                failures += check_language(driver, address, language, t, ltr)
        finally:
            driver.quit()
        failures += check_choices(driver, address, profile)
    print(f'{failures} failure(s)' if failures else f'{len(all_texts)} languages, each in its direction and fonts')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
