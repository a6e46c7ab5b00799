#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The view "Watch the trials" in headless Chromium, played at full speed:
the time between the page's frames while the worker runs (the goal: none
over 50 ms), the longest task on the page's thread, and the trials a
second, for the semicircle and for an arc.

watch_bench.py PAGE_FOLDER [TRIALS]
"""
import pathlib
import statistics
import sys
import tempfile
import threading
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / 'tests'))
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / 'tools'))
import browser  # noqa: E402
import serve  # noqa: E402
import watch_test  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.support.ui import Select, WebDriverWait  # noqa: E402

# Method, points, arc.
CASES = [(4, 10, '1/2'), (3, 10, '1/2'), (4, 10, '1/3'), (3, 10, '1/3'), (3, 3, '2/3')]
FRAME_GOAL_MS = 50


def measure(driver, address, method, points, arc, trials):
    watch_test.open_view(driver, address, seed=1, method=method, points=points, arc=arc)
    driver.execute_script(
        'self.hqFrames = []; let last = performance.now();'
        'const tick = (now) => { self.hqFrames.push(now - last); last = now; requestAnimationFrame(tick); };'
        'requestAnimationFrame(tick);')
    Select(driver.find_element(By.ID, 'WatchSpeed')).select_by_index(4)
    driver.execute_script('const f = document.getElementById("WatchTarget"); f.value = arguments[0];'
                          'f.dispatchEvent(new Event("change")); self.hqFrames.length = 0;', str(trials))
    started = time.perf_counter()
    driver.find_element(By.ID, 'WatchPlay').click()
    WebDriverWait(driver, 600, poll_frequency=0.05).until(
        lambda d: watch_test.view(d, 'trials') == str(trials) and watch_test.view(d, 'playing') == 'false')
    seconds = time.perf_counter() - started
    frames = driver.execute_script('return self.hqFrames')[1:]
    longest = max(driver.execute_script('return self.hqLong'), default=0)
    return frames, longest, trials / seconds


def main():
    page = pathlib.Path(sys.argv[1]).resolve()
    trials = int(sys.argv[2]) if len(sys.argv) > 2 else 10000000
    httpd = serve.server(str(page))
    threading.Thread(target=httpd.serve_forever, daemon=True).start()
    address = f'http://127.0.0.1:{httpd.server_address[1]}/index.html'
    print(f'{trials} trials at full speed, headless Chromium, 1280 x 800')
    print('| method | N | arc | frames | median ms | 99th ms | longest frame ms | over 50 ms | longest task ms '
          '| trials/s |')
    print('|---|---|---|---|---|---|---|---|---|---|')
    with tempfile.TemporaryDirectory() as profile:
        driver = browser.browser(profile)
        try:
            for method, points, arc in CASES:
                frames, longest, rate = measure(driver, address, method, points, arc, trials)
                frames.sort()
                p99 = frames[min(len(frames) - 1, int(len(frames) * 0.99))]
                over = sum(f > FRAME_GOAL_MS for f in frames)
                print(f'| {method} | {points} | {arc} | {len(frames)} | {statistics.median(frames):.1f} | {p99:.1f} '
                      f'| {frames[-1]:.1f} | {over} | {longest:.0f} | {rate:,.0f} |')
        finally:
            driver.quit()
    httpd.shutdown()


if __name__ == '__main__':
    main()
