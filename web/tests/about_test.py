#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The About box of the page's window view in headless Chromium, as the
window's F1 opens it.

about_test.py PAGE_FOLDER

F1 opens a modal dialog with the About box's title and paragraphs as
texts.js has them from the window's (in English exactly: the version,
the licence, the credit line and its page), in each language; its
licence's paragraph links the index of the licences the page ships, which
is there. OK has the focus; Enter and Escape close it, and the focus goes
back where it was. F1 opens nothing over a result message, nor in the
view "Watch the trials".
"""
import pathlib
import sys
import tempfile
import urllib.request

from selenium.common.exceptions import TimeoutException
from selenium.webdriver import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from browser import body, browser, languages, open_page, served, wait_for_message  # noqa: E402

# Where the focus is when F1 is pressed, and the key that closes the box.
CLOSING = [('Memo1', Keys.ESCAPE), ('Memo2', Keys.ENTER), ('SearchBtn3', Keys.ESCAPE), ('SpinEdit1', Keys.ENTER)]
LANGUAGES = languages(sys.argv[1])

SHOWN_SCRIPT = """
const d = document.getElementById('About');
const link = document.getElementById('AboutLicences');
return {open: d.open, modal: d.open && d.matches(':modal'), focused: document.activeElement.id,
        title: document.getElementById(d.getAttribute('aria-labelledby')).textContent,
        paragraphs: Array.from(document.querySelectorAll('#AboutText p'),
                               (p) => p.textContent.slice(0, p.textContent.length - (p.contains(link) ? link.textContent.length : 0))),
        licences: link.closest('p') && link.closest('p').textContent.startsWith(arguments[0]) ? link.href : null,
        ok: document.getElementById('AboutOk').textContent};
"""


def f1(driver):
    ActionChains(driver).send_keys(Keys.F1).perform()


def shown(driver, licence):
    return driver.execute_script(SHOWN_SCRIPT, licence)


def check_texts(driver, address):
    """In each language the window's texts; in English the window's words."""
    failures = 0
    for language in LANGUAGES:
        open_page(driver, f'{address}?lang={language}')
        t = driver.execute_script('return self.hqTexts[arguments[0]]', language)
        f1(driver)
        seen = shown(driver, t['about']['paragraphs'][2])
        want = {'open': True, 'modal': True, 'focused': 'AboutOk', 'title': t['about']['title'],
                'paragraphs': t['about']['paragraphs'], 'ok': t['ok']}
        if {k: seen[k] for k in want} != want or not seen['licences']:
            failures += 1
            print(f'{address}?lang={language}: the About box {seen}, not {want}')
        if language == 'en':
            version = body(driver, 'data-version')
            english = [f'Hemiquest {version}', None, 'Licence: MIT.', f'{t["credit"]["text"]}\n']
            if (seen['title'] != 'About Hemiquest' or seen['paragraphs'][0] != english[0] or
                    seen['paragraphs'][2] != english[2] or not seen['paragraphs'][3].startswith(english[3]) or
                    len(seen['paragraphs']) != 4):
                failures += 1
                print(f'{address}: the English About box {seen}')
        elif t['about'] == driver.execute_script('return self.hqTexts.en.about'):
            failures += 1
            print(f'{address}?lang={language}: the About box is not translated')
        if seen['licences'] and seen['licences'].startswith('http'):
            with urllib.request.urlopen(seen['licences']) as reply:
                if 'Files:' not in reply.read().decode('utf-8'):
                    failures += 1
                    print(f'{address}: {seen["licences"]} is no index of the licences')
        driver.find_element(By.ID, 'AboutOk').click()
    return failures


def check_keys(driver, address):
    """Enter and Escape close it, the focus back where it was."""
    failures = 0
    open_page(driver, address)
    for focus, key in CLOSING:
        driver.execute_script('document.getElementById(arguments[0]).focus()', focus)
        f1(driver)
        opened = shown(driver, 'Licence')['open']
        ActionChains(driver).send_keys(key).perform()
        WebDriverWait(driver, 5).until(lambda d: not d.execute_script('return document.getElementById("About").open'))
        # The dialog's close event, which gives the focus back, comes as a
        # task of its own after the dialog has closed.
        try:
            WebDriverWait(driver, 5).until(lambda d: d.execute_script('return document.activeElement.id') == focus)
        except TimeoutException:
            pass
        back = driver.execute_script('return document.activeElement.id')
        if not opened or back != focus:
            failures += 1
            print(f'{address}: F1 in {focus} opened the box: {opened}; closed by {key!r}, the focus on {back}')
    return failures


def check_elsewhere(driver, address):
    """Over a result message, and in the other view, F1 opens nothing."""
    failures = 0
    open_page(driver, f'{address}?seed=3')
    driver.find_element(By.ID, 'SearchBtn3').click()
    wait_for_message(driver)
    f1(driver)
    over_message = shown(driver, 'Licence')['open']
    driver.find_element(By.ID, 'MessageOk').click()
    driver.get(f'{address}#watch')
    WebDriverWait(driver, 30).until(lambda d: body(d, 'data-view') == 'watch')
    f1(driver)
    in_watch = shown(driver, 'Licence')['open']
    if over_message or in_watch:
        failures += 1
        print(f'{address}: F1 opened the About box over the message: {over_message}, in the watch view: {in_watch}')
    return failures


def main():
    page = pathlib.Path(sys.argv[1]).resolve()
    failures = 0
    with tempfile.TemporaryDirectory() as profile, served(page) as address:
        driver = browser(profile)
        try:
            failures += check_texts(driver, address) + check_keys(driver, address)
            failures += check_texts(driver, page.joinpath('index.html').as_uri())
            failures += check_elsewhere(driver, address)
            errors = [e for e in driver.get_log('browser') if e['level'] == 'SEVERE']
            if errors:
                failures += 1
                print(f'console errors: {errors}')
        finally:
            driver.quit()
    print(f'{failures} failure(s)' if failures else 'F1 opens the window\'s About box')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
