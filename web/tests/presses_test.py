#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The page's k-th press against the window's, in headless Chromium.

presses_test.py PAGE HQ_WINDOW_PRESSES

A page opened with ?seed=S repeats a window started with --seed S press for
press: its k-th press of a button shows the sample list and the message the
window's k-th press shows (block k of the seed), whichever buttons came
before. The window's presses come from hq_window_presses, which opens the
real window offscreen and presses it. Twice: with the engine's build that
Chromium picks, its WebAssembly SIMD one, and held to the fallback without
SIMD (self.hqEngineSimd = false before the page's scripts), each build
asked of a worker made as the page makes it.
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


# The build a worker made from the page's engine-source.js says it runs.
SIMD_OF_WORKER = """
const done = arguments[0];
const worker = new Worker(URL.createObjectURL(new Blob([self.hqWorkerSource], { type: 'text/javascript' })));
worker.onmessage = (e) => { if (e.data.kind === 'ready') { worker.terminate(); done(e.data.simd); } };
"""


def main():
    folder, tool = pathlib.Path(sys.argv[1]).resolve(), sys.argv[2]
    httpd = serve.server(str(folder))
    threading.Thread(target=httpd.serve_forever, daemon=True).start()
    failures = 0
    for held in (False, True):
        with tempfile.TemporaryDirectory() as profile:
            driver = browser.browser(profile)
            if held:
                driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': 'self.hqEngineSimd = false;'})
            try:
                for case in CASES:
                    shown = page(driver, f'http://127.0.0.1:{httpd.server_address[1]}/index.html', *case)
                    if shown != window(tool, *case):
                        failures += 1
                        print(f'seed {case[0]}, Method {case[1]}, {case[2]} points, press {case[3]}, '
                              f'{"fallback" if held else "SIMD"}: the page differs')
                simd = driver.execute_async_script(SIMD_OF_WORKER)
                if simd == held:
                    failures += 1
                    print(f'the worker runs the {"SIMD build" if simd else "fallback"}')
            finally:
                driver.quit()
    httpd.shutdown()
    print(f'{2 * len(CASES)} cases, {failures} failures')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
