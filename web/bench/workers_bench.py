#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The page's speed against the desktop's, in one interleaved run in
headless Chromium, served: a press (10^6 trials, N = 10, Method 3) timed in
the page from the click to the result message, the first after the page's
load and later ones, against the desktop's dispatched engine on one thread;
and 10^8 trials in the watch view at full speed (Method 3, N = 10), from
the click on Play to the count at 10^8, on 1, 2, 4 and every worker,
against the same run on every core of the desktop (hq_desktop_run, the
engine of `hemiquest run`). Every round takes each measure once, in turn,
so that a busy machine slows all alike. Prints a Markdown table of the
medians and their ratios to the desktop.

workers_bench.py PAGE_FOLDER HQ_DESKTOP_RUN [ROUNDS]
"""
import os
import pathlib
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / 'tests'))
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import browser  # noqa: E402
import page_bench  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402

TRIALS = 100_000_000
# Clicks the press and resolves with the milliseconds to the message.
PRESS = '''
const done = arguments[0], message = document.getElementById('Message');
const started = performance.now();
new MutationObserver((_, o) => { if (message.open) { o.disconnect(); done(performance.now() - started); } })
  .observe(message, { attributes: true });
document.getElementById('SearchBtn3').click();
'''
# Plays to the target at full speed; resolves with the milliseconds to the
# count at the target.
PLAY = '''
const [target, done] = arguments, view = document.getElementById('Watch');
const speed = document.getElementById('WatchSpeed'), field = document.getElementById('WatchTarget');
speed.value = '4';
speed.dispatchEvent(new Event('change'));
field.value = String(target);
field.dispatchEvent(new Event('change'));
const started = performance.now();
new MutationObserver((_, o) => {
  if (view.dataset.trials === String(target) && view.dataset.playing !== 'true') {
    o.disconnect();
    done(performance.now() - started);
  }
}).observe(view, { attributes: true });
document.getElementById('WatchPlay').click();
'''
# Resolves once `count` workers answer.
WORKERS_READY = '''
const [count, done] = arguments;
const again = () => HemiquestEngineClient.engine(0).ping().then((w) => (w.length >= count ? done(w.length)
                                                                                          : setTimeout(again, 20)));
again();
'''


def with_workers(driver, count, load):
    added = driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument',
                                   {'source': f'self.hqEngineWorkers = {count};'})
    try:
        load()
        driver.execute_async_script(WORKERS_READY, count)
    finally:
        driver.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument', added)


def presses(driver, address, later):
    """A fresh load's first press, then `later` more."""
    driver.get('about:blank')
    driver.get(f'{address}?seed=1&lang=en')
    WebDriverWait(driver, 30).until(lambda d: browser.body(d, 'data-state') == 'idle')
    field = driver.find_element(By.ID, 'SpinEdit1')
    field.clear()
    field.send_keys('10')
    times = []
    for _ in range(1 + later):
        times.append(driver.execute_async_script(PRESS))
        driver.find_element(By.ID, 'MessageOk').click()
        # The next press once the page takes one again.
        WebDriverWait(driver, 30).until(lambda d: browser.body(d, 'data-state') == 'idle')
    return times


def watch(driver, address, workers):
    def load():
        driver.get('about:blank')
        driver.get(f'{address}?seed=1&method=3&points=10#watch')
        WebDriverWait(driver, 30).until(lambda d: d.find_element(By.ID, 'Watch').get_attribute('data-state') == 'idle')
    with_workers(driver, workers, load)
    return driver.execute_async_script(PLAY, TRIALS)


def main():
    page = pathlib.Path(sys.argv[1]).resolve()
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    cores = os.cpu_count()
    counts = sorted({1, 2, 4, cores})
    print(f'machine: {page_bench.machine()}')
    print(f'load before: {page_bench.load()}')
    desktop = subprocess.Popen([sys.argv[2]], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def desktop_run(command):
        desktop.stdin.write(command + '\n')
        desktop.stdin.flush()
        return float(desktop.stdout.readline().split()[0])

    times = {'first press': [], 'later press': [], 'desktop press': [], 'desktop 10^8': []}
    times.update({f'watch {w}': [] for w in counts})
    with tempfile.TemporaryDirectory() as profile, browser.served(page) as address:
        driver = browser.browser(profile)
        driver.set_script_timeout(60)
        try:
            presses(driver, address, 1)  # the browser's first load, not counted
            for _ in range(rounds):
                first, *later = presses(driver, address, 3)
                times['first press'].append(first)
                times['later press'].extend(later)
                times['desktop press'].extend(desktop_run('3 1') for _ in range(3))
                for w in counts:
                    times[f'watch {w}'].append(watch(driver, address, w))
                    times['desktop 10^8'].append(desktop_run(f'3 1 {TRIALS} 0'))
        finally:
            driver.quit()
            desktop.stdin.close()
            desktop.wait()
    print(f'load after: {page_bench.load()}')
    m = {k: statistics.median(v) for k, v in times.items()}
    print(f'\nMethod 3, N = 10, medians of {rounds} interleaved rounds:\n')
    print('| measure | page (ms) | desktop (ms) | page / desktop | goal |')
    print('|---|---|---|---|---|')
    press_desktop = m['desktop press']
    for name in ('first press', 'later press'):
        print(f'| a press, the {name.split()[0]} after the load (10^6 trials), against the dispatched engine on one '
              f'thread | {m[name]:.1f} | {press_desktop:.1f} | {m[name] / press_desktop:.2f}× | ≤ 3× |')
    for w in counts:
        name = f'watch {w}'
        label = 'every worker' if w == cores else f'{w} worker{"s" if w > 1 else ""}'
        print(f'| 10^8 trials in the watch view at full speed, {label}, against `hemiquest run` on every core '
              f'| {m[name]:.0f} | {m["desktop 10^8"]:.0f} | {m[name] / m["desktop 10^8"]:.1f}× '
              f'| {"≤ 3×" if w == cores else ""} |')
    return 0


if __name__ == '__main__':
    sys.exit(main())
