#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A link of what is shown, and the page in a course page's frame, in
headless Chromium.

share_test.py PAGE_FOLDER

ShareLink puts into ShareText the address of what is on screen; opened in
a fresh browser, in the window view it gives the same presses (a page
opened without a seed chooses one), in the watch view the same settings
and trials. With ?embed=1 the page fits an 800 x 600 frame of another
site, keeps its credit line and drops the link.
"""
import contextlib
import pathlib
import sys
import tempfile

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select, WebDriverWait

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import browser  # noqa: E402
from watch_test import set_target, view  # noqa: E402

FRAME = (800, 600)


@contextlib.contextmanager
def fresh_browser():
    with tempfile.TemporaryDirectory() as profile:
        driver = browser.browser(profile)
        try:
            yield driver
        finally:
            driver.quit()


def shared(driver):
    driver.find_element(By.ID, 'ShareLink').click()
    return driver.find_element(By.ID, 'ShareText').get_property('value')


def presses(driver, count):
    return [browser.press_button(driver, 'SearchBtn3') for _ in range(count)]


def check_window_link(address):
    """Two presses, a link, and the link's two presses in a fresh browser."""
    with fresh_browser() as driver:
        browser.open_page(driver, f'{address}?points=6&lang=fr')
        seed = browser.body(driver, 'data-seed')
        first = presses(driver, 2)
        link = shared(driver)
    with fresh_browser() as driver:
        browser.open_page(driver, link)
        again = presses(driver, 2)
        field = driver.find_element(By.ID, 'SpinEdit1').get_property('value')
        language = driver.execute_script('return document.documentElement.lang')
    if not seed or f'seed={seed}' not in link or again != first or field != '6' or language != 'fr':
        print(f'The window view\'s link {link!r} (seed {seed}): the same presses {again == first}, field {field}, '
              f'language {language}')
        return 1
    return 0


def watched(driver, trials):
    Select(driver.find_element(By.ID, 'WatchSpeed')).select_by_index(4)
    set_target(driver, trials)
    driver.find_element(By.ID, 'WatchPlay').click()
    WebDriverWait(driver, 60).until(lambda d: view(d, 'trials') == str(trials) and view(d, 'playing') != 'true')
    return view(driver, 'successes')


def watch_settings(driver):
    return [driver.find_element(By.ID, i).get_property('value')
            for i in ('WatchMethod', 'WatchPoints', 'WatchArc', 'WatchSpeed', 'WatchTarget')]


def check_watch_link(address):
    """The watch view's settings in its link, and the same trials from it."""
    with fresh_browser() as driver:
        driver.get(f'{address}?method=4&points=5&arc=2/3#watch')
        WebDriverWait(driver, 30).until(lambda d: view(d, 'state') == 'idle')
        count = watched(driver, 3000)
        Select(driver.find_element(By.ID, 'WatchSpeed')).select_by_index(2)
        settings = watch_settings(driver)
        link = shared(driver)
    with fresh_browser() as driver:
        driver.get(link)
        WebDriverWait(driver, 30).until(lambda d: view(d, 'state') == 'idle')
        opened = watch_settings(driver)
        again = watched(driver, 3000)
    if opened != settings or again != count or '#watch' not in link:
        print(f'The watch view\'s link {link!r}: settings {opened}, shared from {settings}; {again} successes, '
              f'{count} before')
        return 1
    return 0


def check_embedded(page_folder, address):
    """In an 800 x 600 frame of another origin: the credit line, no link,
    no sideways scrolling, a press and its message."""
    with tempfile.TemporaryDirectory() as course:
        pathlib.Path(course, 'course.html').write_text(
            '<!DOCTYPE html><title>A course</title><h1>A course page</h1>'
            f'<iframe id="hq" src="{address}?embed=1&seed=4" width="{FRAME[0]}" height="{FRAME[1]}"></iframe>')
        with browser.served(course) as other, fresh_browser() as driver:
            driver.get(other.replace('index.html', 'course.html'))
            driver.switch_to.frame(driver.find_element(By.ID, 'hq'))
            WebDriverWait(driver, 30).until(lambda d: browser.body(d, 'data-state') == 'idle')
            message = browser.press_button(driver, 'SearchBtn3')
            seen = driver.execute_script(
                'const d = document.documentElement; return [d.scrollWidth - d.clientWidth,'
                ' document.getElementById("StaticText1").checkVisibility(),'
                ' document.getElementById("Share").checkVisibility(), document.body.dataset.embed]')
    if seen != [0, True, False, '1'] or 'Success' not in message and 'successes' not in message.lower():
        print(f'In a frame: sideways, credit line, link, embed {seen}; message {message[-80:]!r}')
        return 1
    return 0


def main():
    page = pathlib.Path(sys.argv[1]).resolve()
    with browser.served(page) as address:
        failures = check_window_link(address) + check_watch_link(address) + check_embedded(page, address)
    print(f'{failures} failures')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
