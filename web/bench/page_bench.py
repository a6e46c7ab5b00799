#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The page in headless Chromium: a window-sized run (10^6 trials, ten
points) of Methods 3 and 4 as the worker times it, the median of several
presses; the time from navigation to a page that takes a press; and the
bytes the page loads, served and from its folder.

page_bench.py PAGE_FOLDER [PRESSES]
"""
import pathlib
import statistics
import sys
import tempfile
import threading

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / 'tests'))
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / 'tools'))
import page_test  # noqa: E402
import serve  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.support import expected_conditions  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402

# What each way of opening loads: the page's files, then the worker's.
PAGE = ['index.html', 'hemiquest.css', 'engine-client.js', 'page.js', 'hemiquest.svg']
SERVED = PAGE + ['run-worker.js', 'hemiquest-engine.js']
FROM_FOLDER = PAGE + ['engine-source.js']


def body(driver, name):
    return driver.find_element(By.TAG_NAME, 'body').get_attribute(name)


def main():
    page = pathlib.Path(sys.argv[1]).resolve()
    presses = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    httpd = serve.server(str(page))
    threading.Thread(target=httpd.serve_forever, daemon=True).start()
    address = f'http://127.0.0.1:{httpd.server_address[1]}/index.html'
    with tempfile.TemporaryDirectory() as profile:
        driver = page_test.browser(profile)
        try:
            for where in (address, page.joinpath('index.html').as_uri()):
                ready = []
                for _ in range(5):
                    driver.get(where + '?seed=1')
                    WebDriverWait(driver, 30).until(lambda d: body(d, 'data-state') == 'idle')
                    ready.append(int(body(driver, 'data-ready-ms')))
                print(f'{where}: usable after {statistics.median(ready)} ms (median of 5)')
            driver.get(address + '?seed=1')
            WebDriverWait(driver, 30).until(lambda d: body(d, 'data-state') == 'idle')
            field = driver.find_element(By.ID, 'SpinEdit1')
            field.clear()
            field.send_keys('10')
            for button in ('SearchBtn3', 'SearchBtn4'):
                times = []
                for _ in range(presses):
                    driver.find_element(By.ID, button).click()
                    WebDriverWait(driver, 60).until(expected_conditions.alert_is_present()).accept()
                    times.append(float(body(driver, 'data-last-run-ms')))
                print(f'{button}, 10 points, 10^6 trials: median {statistics.median(times):.1f} ms, '
                      f'best {min(times):.1f} ms ({presses} presses)')
        finally:
            driver.quit()
            httpd.shutdown()
    for name, files in (('served', SERVED), ('from the folder', FROM_FOLDER)):
        print(f'bytes loaded {name}: {sum(page.joinpath(f).stat().st_size for f in files)}')
    return 0


if __name__ == '__main__':
    sys.exit(main())
