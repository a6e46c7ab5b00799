#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The page's k-th press against the window's, in headless Chromium.

presses_test.py PAGE HQ_WINDOW_PRESSES

A page opened with ?seed=S repeats a window started with --seed S press for
press: its k-th press of a button shows the sample list and the message the
window's k-th press shows (block k of the seed), whichever buttons came
before. The window's presses come from hq_window_presses, which opens the
real window offscreen and presses it.
"""
import os
import pathlib
import subprocess
import sys
import tempfile
import threading

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / 'tools'))
import browser  # noqa: E402
import serve  # noqa: E402

# Seed, method, point count, presses: the last press is compared.
CASES = [(2026, 4, 5, 2), (77, 3, 9, 3), (18446744073709551615, 2, 4, 2), (5, 1, 3, 2)]


def window(tool, seed, method, points, presses):
    env = {**os.environ, 'LC_ALL': 'C.UTF-8', 'LANG': 'C.UTF-8', 'LANGUAGE': 'en', 'QT_QPA_PLATFORM': 'offscreen'}
    return subprocess.run([tool, str(seed), str(method), str(points), str(presses)], env=env, check=True,
                          capture_output=True).stdout.decode('utf-8')


def page(driver, address, seed, method, points, presses):
    driver.get(f'{address}?seed={seed}&lang=en')
    WebDriverWait(driver, 30).until(lambda d: d.find_element(By.TAG_NAME, 'body').get_attribute('data-state') == 'idle')
    field = driver.find_element(By.ID, 'SpinEdit1')
    field.clear()
    field.send_keys(str(points))
    for _ in range(presses):
        shown = browser.press_button(driver, browser.BUTTONS[method])
    return shown


def main():
    folder, tool = pathlib.Path(sys.argv[1]).resolve(), sys.argv[2]
    httpd = serve.server(str(folder))
    threading.Thread(target=httpd.serve_forever, daemon=True).start()
    failures = 0
    with tempfile.TemporaryDirectory() as profile:
        driver = browser.browser(profile)
        try:
            for case in CASES:
                shown = page(driver, f'http://127.0.0.1:{httpd.server_address[1]}/index.html', *case)
                if shown != window(tool, *case):
                    failures += 1
                    print(f'seed {case[0]}, Method {case[1]}, {case[2]} points, press {case[3]}: the page differs')
        finally:
            driver.quit()
    httpd.shutdown()
    print(f'{len(CASES)} cases, {failures} failures')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
