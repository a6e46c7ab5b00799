#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A picture of "Watch the trials" mid-lesson, in headless Chromium: the
view at a screen's size, in a scheme and a language, after a guess, a run
of some trials and the answer shown, as a class at a projector sees it.

watch_screenshot.py PAGE_FOLDER OUT.png [--size 1920x1080] [--dark]
    [--query 'method=2&points=3&seed=7'] [--trials 40] [--disagree]
    [--guess 0.5] [--answer] [--proof]

--trials steps the run that many trials at full speed (up to 100 one by
one); --disagree then steps on to the next trial where Method 3 decides
otherwise (Methods 1 and 2). --proof shows the proof beside the circle
before the run, and waits for its counts of the starts.
"""
import argparse
import pathlib
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / 'tests'))
import browser  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.support.ui import Select, WebDriverWait  # noqa: E402


def view(driver, name):
    return driver.find_element(By.ID, 'Watch').get_attribute(f'data-{name}')


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('page')
    parser.add_argument('out')
    parser.add_argument('--size', default='1920x1080')
    parser.add_argument('--dark', action='store_true')
    parser.add_argument('--query', default='method=2&points=3&seed=7')
    parser.add_argument('--trials', type=int, default=40)
    parser.add_argument('--disagree', action='store_true')
    parser.add_argument('--guess', default='')
    parser.add_argument('--answer', action='store_true')
    parser.add_argument('--proof', action='store_true')
    args = parser.parse_args()
    width, height = (int(x) for x in args.size.split('x'))
    with tempfile.TemporaryDirectory() as profile:
        driver = browser.browser(profile)
        try:
            driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                                   {'width': width, 'height': height, 'deviceScaleFactor': 1, 'mobile': False})
            driver.execute_cdp_cmd('Emulation.setEmulatedMedia', {'features': [
                {'name': 'prefers-color-scheme', 'value': 'dark' if args.dark else 'light'}]})
            address = pathlib.Path(args.page).resolve().joinpath('index.html').as_uri()
            driver.get(f'{address}?{args.query}#watch')
            WebDriverWait(driver, 30).until(lambda d: view(d, 'state') == 'idle')
            if args.guess:
                driver.find_element(By.ID, 'WatchPredict').send_keys(args.guess)
            if args.proof:
                driver.find_element(By.ID, 'WatchProof').click()
            if args.trials:
                Select(driver.find_element(By.ID, 'WatchSpeed')).select_by_index(4)
                driver.execute_script('const f = document.getElementById("WatchTarget"); f.value = arguments[0];'
                                      'f.dispatchEvent(new Event("change"));', str(args.trials))
                driver.find_element(By.ID, 'WatchPlay').click()
                WebDriverWait(driver, 60).until(
                    lambda d: view(d, 'trials') == str(args.trials) and view(d, 'playing') != 'true')
                driver.execute_script('const f = document.getElementById("WatchTarget"); f.value = "1000000";'
                                      'f.dispatchEvent(new Event("change"));')
            if args.disagree:
                before = view(driver, 'trials')
                driver.find_element(By.ID, 'WatchNextDisagreement').click()
                WebDriverWait(driver, 30).until(lambda d: view(d, 'trials') != before)
            if args.answer:
                driver.find_element(By.ID, 'WatchAnswer').click()
            if args.proof:
                WebDriverWait(driver, 60).until(lambda d: view(d, 'starts-behind') == '0')
            driver.execute_async_script('requestAnimationFrame(() => requestAnimationFrame(arguments[0]))')
            driver.execute_script('document.activeElement.blur()')
            driver.save_screenshot(args.out)
        finally:
            driver.quit()


if __name__ == '__main__':
    main()
