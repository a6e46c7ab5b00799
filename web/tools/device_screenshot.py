#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A picture of the window view on a device, in headless Chromium with the
DevTools protocol's device emulation: after a press of "Method 3 (Good)",
its message closed, and a tap on the list's third line.

device_screenshot.py PAGE_FOLDER OUT.png --size 390x844 [--ratio 2]
    [--touch] [--zoom 2] [--dark] [--query 'seed=3&points=9']

--zoom Z opens the page at the size given, then zooms it as a browser does
(the CSS viewport Z times smaller, Z times the device pixels).
"""
import argparse
import pathlib
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / 'tests'))
import browser  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('page')
    parser.add_argument('out')
    parser.add_argument('--size', default='390x844')
    parser.add_argument('--ratio', type=float, default=1)
    parser.add_argument('--touch', action='store_true')
    parser.add_argument('--zoom', type=float, default=1)
    parser.add_argument('--dark', action='store_true')
    parser.add_argument('--query', default='seed=3&points=9')
    args = parser.parse_args()
    width, height = (int(x) for x in args.size.split('x'))
    with tempfile.TemporaryDirectory() as profile:
        driver = browser.browser(profile)
        try:
            browser.emulate(driver, width, height, args.ratio, args.touch)
            driver.execute_cdp_cmd('Emulation.setEmulatedMedia', {'features': [
                {'name': 'prefers-color-scheme', 'value': 'dark' if args.dark else 'light'}]})
            browser.open_page(driver, pathlib.Path(args.page).resolve().joinpath('index.html').as_uri() +
                              f'?{args.query}')
            driver.find_element(By.ID, 'SearchBtn3').click()
            browser.wait_for_message(driver)
            driver.find_element(By.ID, 'MessageOk').click()
            drawn = browser.body(driver, 'data-drawn') or '0'
            driver.execute_script('const m = document.getElementById("Memo2"); m.scrollTop = 0;'
                                  'const at = m.value.split("\\n").slice(0, 2).join("\\n").length + 2;'
                                  'm.focus(); m.setSelectionRange(at, at); m.scrollTop = 0; m.click();')
            WebDriverWait(driver, 10).until(lambda d: (browser.body(d, 'data-drawn') or '0') != drawn)
            if args.zoom != 1:
                browser.emulate(driver, round(width / args.zoom), round(height / args.zoom), args.ratio * args.zoom,
                        args.touch)
            time.sleep(0.5)
            driver.execute_script('document.activeElement.blur()')
            driver.save_screenshot(args.out)
        finally:
            driver.quit()


if __name__ == '__main__':
    main()
