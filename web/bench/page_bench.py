#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The page in headless Chromium against the desktop program: a window-sized
run (10^6 trials, ten points, the first 100 listed) of Methods 3 and 4 as
the page's worker times it, with the engine's SIMD build and, in a second
browser, held to its fallback (self.hqEngineSimd = false before any script
runs), against the same run of the desktop's engine on one thread, one
stream at a time and in its dispatched lanes, taken in turn so that a busy
machine slows all alike; the time from navigation to a
page that takes a press, served and from its folder; and the bytes the
page loads. Prints Markdown tables with the medians.

page_bench.py PAGE_FOLDER HQ_DESKTOP_RUN [ROUNDS]
"""
import os
import pathlib
import platform
import statistics
import subprocess
import sys
import tempfile
import threading
import http.server
import functools

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / 'tests'))
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / 'tools'))
import browser  # noqa: E402
import serve  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402

BUTTONS = {3: 'SearchBtn3', 4: 'SearchBtn4'}


class CountingHandler(serve.Handler):
    """The page's server, counting the bytes of every file it sends."""
    sent = {}

    def copyfile(self, source, outputfile):
        data = source.read()
        CountingHandler.sent[self.path.split('?')[0].lstrip('/')] = len(data)
        outputfile.write(data)


def body(driver, name):
    return driver.find_element(By.TAG_NAME, 'body').get_attribute(name)


def open_ready(driver, where):
    """Navigates, waits for a page that takes a press and its fonts."""
    driver.get(where + '?seed=1')
    WebDriverWait(driver, 30).until(lambda d: body(d, 'data-state') == 'idle')
    driver.execute_script('return document.fonts.ready.then(() => true);')
    return int(body(driver, 'data-ready-ms'))


def first_visit(address):
    """What a first visit loads, the page's files, and what its service
    worker then stores of the version's files for later visits (a later
    visit over http loads nothing): a fresh browser, counted from its first
    request until the worker is active."""
    with tempfile.TemporaryDirectory() as profile:
        driver = browser.browser(profile)
        try:
            CountingHandler.sent.clear()
            open_ready(driver, address)
            loaded = dict(CountingHandler.sent)
            driver.execute_async_script('navigator.serviceWorker.ready.then(() => arguments[0]())')
            stored = driver.execute_async_script(
                'caches.keys().then((names) => Promise.all(names.map((n) => caches.open(n).then((c) => c.keys()))))'
                '.then((lists) => arguments[0](lists.flat().length))')
        finally:
            driver.quit()
    return loaded, stored


def press(driver, method):
    driver.find_element(By.ID, BUTTONS[method]).click()
    browser.wait_for_message(driver)
    driver.find_element(By.ID, 'MessageOk').click()
    return float(body(driver, 'data-last-run-ms'))


def machine():
    model = next((line.split(':', 1)[1].strip() for line in open('/proc/cpuinfo') if line.startswith('model name')),
                 platform.processor())
    chromium = subprocess.run(['/usr/bin/chromium', '--version'], capture_output=True, text=True).stdout.strip()
    return f'{model}, {os.cpu_count()} hardware threads; {chromium}'


def load():
    return ' '.join(open('/proc/loadavg').read().split()[:3])


def main():
    page = pathlib.Path(sys.argv[1]).resolve()
    desktop_tool = sys.argv[2]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 9
    print(f'machine: {machine()}')
    print(f'load before: {load()}')
    httpd = http.server.ThreadingHTTPServer(('127.0.0.1', 0), functools.partial(CountingHandler, directory=str(page)))
    threading.Thread(target=httpd.serve_forever, daemon=True).start()
    address = f'http://127.0.0.1:{httpd.server_address[1]}/index.html'
    folder = page.joinpath('index.html').as_uri()
    desktop = subprocess.Popen([desktop_tool], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def desktop_run(method, lanes):
        desktop.stdin.write(f'{method} {lanes}\n')
        desktop.stdin.flush()
        return float(desktop.stdout.readline().split()[0])

    times = {(kind, m): [] for kind in ('page', 'fallback', 'one stream', 'lanes') for m in BUTTONS}
    ready = {'served': [], 'from the folder': []}
    with tempfile.TemporaryDirectory() as profile, tempfile.TemporaryDirectory() as held_profile:
        driver = browser.browser(profile)
        held = browser.browser(held_profile)
        held.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': 'self.hqEngineSimd = false;'})
        try:
            driver.set_window_size(1280, 800)
            for where in (address, folder):  # a first load of each, not counted
                open_ready(driver, where)
            for _ in range(rounds):
                ready['served'].append(open_ready(driver, address))
                ready['from the folder'].append(open_ready(driver, folder))
            held.set_window_size(1280, 800)
            open_ready(held, address)
            for d in (driver, held):
                field = d.find_element(By.ID, 'SpinEdit1')
                field.clear()
                field.send_keys('10')
                press(d, 3)  # the worker's first run, not counted
            for _ in range(rounds):
                for m in BUTTONS:
                    times[('one stream', m)].append(desktop_run(m, 0))
                    times[('page', m)].append(press(driver, m))
                    times[('fallback', m)].append(press(held, m))
                    times[('lanes', m)].append(desktop_run(m, 1))
        finally:
            driver.quit()
            held.quit()
            desktop.stdin.close()
            desktop.wait()
    served, stored = first_visit(address)
    httpd.shutdown()
    print(f'load after: {load()}')
    median = {k: statistics.median(v) for k, v in times.items()}
    print(f'\nA window-sized run (10^6 trials, N = 10), one thread, median of {rounds} interleaved runs:\n')
    print('| method | page, SIMD (ms) | page, fallback (ms) | desktop, one stream (ms) '
          '| desktop, dispatched lanes (ms) | SIMD / fallback | SIMD / one stream | SIMD / lanes '
          '| fallback / lanes |')
    print('|---|---|---|---|---|---|---|---|---|')
    for m in BUTTONS:
        p, f = median[('page', m)], median[('fallback', m)]
        one, lanes = median[('one stream', m)], median[('lanes', m)]
        print(f'| {m} | {p:.1f} | {f:.1f} | {one:.1f} | {lanes:.1f} | {p / f:.2f} | {p / one:.2f} | {p / lanes:.2f} '
              f'| {f / lanes:.2f} |')
    # Served or from the folder, a first visit loads the same files; served,
    # later visits come from the service worker's cache.
    print(f'\n| page | usable after (ms, median of {rounds} later visits) | bytes a first visit loads |')
    print('|---|---|---|')
    for name in ready:
        print(f'| {name} | {statistics.median(ready[name]):.0f} | {sum(served.values()):,} ({len(served)} files) |')
    print(f'\nThe service worker then holds {stored} files for later visits, offline too.')
    print('\nfiles a first visit loads: ' + ', '.join(f'{k} {v:,}' for k, v in sorted(served.items())))
    return 0


if __name__ == '__main__':
    sys.exit(main())
