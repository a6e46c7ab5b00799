#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A picture of "Watch the trials" on the sphere, in headless Chromium:
the view at a screen's size (a phone's with --touch), stepped until a
trial with the verdict asked for is shown, the sphere turned by some
arrow presses, the answer shown or not.

sphere_screenshot.py PAGE_FOLDER OUT.png [--size 1920x1080] [--touch]
    [--dark] [--query 'dim=3&points=4&seed=11'] [--until success|failure]
    [--trials 200] [--turn 0] [--answer]

--trials first runs that many trials at full speed, so that the chart
shows the estimate; --turn presses the left arrow on the sphere that
many times (10 degrees each).
"""
import argparse
import pathlib
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / 'tests'))
import browser  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402
from selenium.webdriver.support.ui import Select, WebDriverWait  # noqa: E402


def view(driver, name):
    return driver.find_element(By.ID, 'Watch').get_attribute(f'data-{name}')


def wait_trials(driver, trials):
    WebDriverWait(driver, 60).until(lambda d: view(d, 'trials') == str(trials) and view(d, 'playing') != 'true')


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('page')
    parser.add_argument('out')
    parser.add_argument('--size', default='1920x1080')
    parser.add_argument('--touch', action='store_true')
    parser.add_argument('--dark', action='store_true')
    parser.add_argument('--query', default='dim=3&points=4&seed=11')
    parser.add_argument('--until', choices=['success', 'failure'], default='success')
    parser.add_argument('--trials', type=int, default=200)
    parser.add_argument('--turn', type=int, default=0)
    parser.add_argument('--answer', action='store_true')
    args = parser.parse_args()
    width, height = (int(x) for x in args.size.split('x'))
    with tempfile.TemporaryDirectory() as profile:
        driver = browser.browser(profile)
        try:
            browser.emulate(driver, width, height, 1, args.touch)
            driver.execute_cdp_cmd('Emulation.setEmulatedMedia', {'features': [
                {'name': 'prefers-color-scheme', 'value': 'dark' if args.dark else 'light'}]})
            address = pathlib.Path(args.page).resolve().joinpath('index.html').as_uri()
            driver.get(f'{address}?{args.query}#watch')
            WebDriverWait(driver, 30).until(lambda d: view(d, 'state') == 'idle')
            if args.trials:
                Select(driver.find_element(By.ID, 'WatchSpeed')).select_by_index(4)
                driver.execute_script('const f = document.getElementById("WatchTarget"); f.value = arguments[0];'
                                      'f.dispatchEvent(new Event("change"));', str(args.trials))
                driver.find_element(By.ID, 'WatchPlay').click()
                wait_trials(driver, args.trials)
                driver.execute_script('const f = document.getElementById("WatchTarget"); f.value = "1000000";'
                                      'f.dispatchEvent(new Event("change"));')
            want = 'true' if args.until == 'success' else 'false'
            for _ in range(1000):
                if driver.find_element(By.ID, 'WatchCircle').get_attribute('data-success') == want:
                    break
                trials = int(view(driver, 'trials'))
                driver.find_element(By.ID, 'WatchStep').click()
                wait_trials(driver, trials + 1)
            for _ in range(args.turn):
                driver.find_element(By.ID, 'WatchCircle').send_keys(Keys.ARROW_LEFT)
            if args.answer:
                driver.find_element(By.ID, 'WatchAnswer').click()
            driver.execute_async_script('requestAnimationFrame(() => requestAnimationFrame(arguments[0]))')
            driver.execute_script('document.activeElement.blur(); document.getElementById("Watch").scrollTop = 0')
            driver.save_screenshot(args.out)
        finally:
            driver.quit()


if __name__ == '__main__':
    main()
