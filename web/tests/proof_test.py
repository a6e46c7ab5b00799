#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The proof beside the circle of "Watch the trials" in headless Chromium.

proof_test.py PAGE_FOLDER HEMIQUEST

WatchProof is a toggle (aria-pressed) that shows and hides the steps; each
step is lit on the trial shown (the start for a success, "none" for a
failure, the missed start where a bad method fails a set in a half turn);
played at full speed with the proof shown, the WatchStarts counts add up
exactly to WatchCount's successes, which are `hemiquest run`'s, each count
near its share, and equal the starts of the same trials stepped one by one
through the engine; shown after a run without it, the proof counts the
trials before again and gives the same counts.
"""
import argparse
import math
import pathlib
import sys
import tempfile
import threading
import urllib.parse

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select, WebDriverWait

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / 'tools'))
import browser  # noqa: E402
import serve  # noqa: E402
from watch_test import run_output, successes  # noqa: E402

# Method, points, seed, trials, arc: played at full speed with the proof
# shown; the first three also stepped through the engine (one a block's end
# past).
PLAY_CASES = [(3, 5, 2, 60000, None), (2, 4, 9, 40000, None), (4, 3, 4, 40000, '2/3'),
              (4, 10, 5, 1048600, None), (3, 4, 3, 200000, '1/3'), (1, 3, 8, 100000, None)]
STEPPED = 3
# Shown after a run without it: method, points, seed, trials.
CATCH_UP = (3, 4, 6, 1200000)


def view(driver, name):
    return driver.find_element(By.ID, 'Watch').get_attribute(f'data-{name}')


def open_view(driver, address, **query):
    driver.get('about:blank')
    driver.get(f'{address}?{urllib.parse.urlencode({k: v for k, v in query.items() if v is not None})}#watch')
    WebDriverWait(driver, 30).until(lambda d: view(d, 'state') == 'idle')


def next_frame(driver):
    driver.execute_async_script('requestAnimationFrame(() => requestAnimationFrame(arguments[0]))')


def play_full_speed(driver, trials):
    Select(driver.find_element(By.ID, 'WatchSpeed')).select_by_index(4)
    driver.execute_script('const f = document.getElementById("WatchTarget"); f.value = arguments[0];'
                          'f.dispatchEvent(new Event("change"));', str(trials))
    driver.find_element(By.ID, 'WatchPlay').click()
    WebDriverWait(driver, 120, poll_frequency=0.05).until(
        lambda d: view(d, 'trials') == str(trials) and view(d, 'playing') != 'true')


def starts(driver):
    """The counts of WatchStarts once the engine has counted every trial's
    start, as drawn."""
    WebDriverWait(driver, 120, poll_frequency=0.05).until(lambda d: view(d, 'starts-behind') == '0')
    next_frame(driver)
    return [int(li.get_attribute('data-count')) for li in driver.find_elements(By.CSS_SELECTOR, '#WatchStarts li')]


def stepped_starts(driver, points, trials):
    """The starts of the run's trials stepped one by one through the
    engine (each trial's own start), after a reset to the same seed."""
    driver.find_element(By.ID, 'WatchReset').click()
    WebDriverWait(driver, 30).until(lambda d: view(d, 'trials') == '0' and view(d, 'state') == 'idle')
    # Each trial stepped and sent as text takes the engine's reply: tens of
    # thousands take longer than the driver's 30 s wait on a busy machine.
    driver.set_script_timeout(300)
    return driver.execute_async_script('''
        const [points, trials, done] = arguments;
        const engine = HemiquestEngineClient.engine();
        const counts = new Array(points).fill(0);
        let left = trials;
        const more = () => {
          if (left === 0) return done(counts);
          const count = Math.min(10000, left);
          left -= count;
          engine.ask({ kind: 'step', count }).then((r) => {
            for (const t of r.result.trials) if (t.success) counts[t.start] += 1;
            more();
          }, (e) => done(String(e)));
        };
        more();''', points, trials)


def share(method, points, arc):
    """What each start's count is near, as a share of the trials."""
    if method <= 2:
        return (points + 1) / (points * 2 ** points)
    p, q = (int(x) for x in (arc or '1/2').split('/'))
    a = p / q
    if a <= 0.5:
        return a ** (points - 1)
    exact = sum((-1) ** (k + 1) * math.comb(points, k) * (1 - k * (1 - a)) ** (points - 1)
                for k in range(1, int(1 / (1 - a)) + 1))
    return exact / points


def check_play(driver, address, hemiquest):
    failures = 0
    for i, (method, points, seed, trials, arc) in enumerate(PLAY_CASES):
        open_view(driver, address, seed=seed, method=method, points=points, arc=arc)
        toggle = driver.find_element(By.ID, 'WatchProof')
        toggle.click()
        if toggle.get_attribute('aria-pressed') != 'true' or not driver.find_element(By.ID, 'WatchProofSteps').is_displayed():
            failures += 1
            print(f'Method {method}: the proof is not shown, or its button not pressed')
        play_full_speed(driver, trials)
        counts = starts(driver)
        shown = int(view(driver, 'successes'))
        desktop = successes(run_output(hemiquest, method, points, seed, trials, arc)[-1])
        total = int(driver.find_element(By.ID, 'WatchStartsSum').get_attribute('data-sum'))
        p = share(method, points, arc)
        far = [c for c in counts if abs(c - trials * p) > 4.5 * math.sqrt(trials * p * (1 - p)) + 1]
        where = f'Method {method}, {points} points, seed {seed}, arc {arc}, {trials} trials'
        if len(counts) != points or sum(counts) != shown or total != shown or shown != desktop or far:
            failures += 1
            print(f'{where}: starts {counts} (sum {sum(counts)}, shown {total}) against {shown} successes, '
                  f'the desktop {desktop}; far from {trials * p:.0f}: {far}')
        if i < STEPPED:
            one_by_one = stepped_starts(driver, points, trials)
            if one_by_one != counts:
                failures += 1
                print(f'{where}: the starts at full speed {counts}, one by one {one_by_one}')
    return failures


def check_catch_up(driver, address):
    """Shown after a run without it, the same counts as shown from the
    start."""
    method, points, seed, trials = CATCH_UP
    open_view(driver, address, seed=seed, method=method, points=points)
    play_full_speed(driver, trials)
    driver.find_element(By.ID, 'WatchProof').click()
    late = starts(driver)
    driver.find_element(By.ID, 'WatchReset').click()
    WebDriverWait(driver, 30).until(lambda d: view(d, 'trials') == '0' and view(d, 'state') == 'idle')
    play_full_speed(driver, trials)
    early = starts(driver)
    if late != early or sum(late) != int(view(driver, 'successes')):
        print(f'Shown after the run: {late}; shown from the start: {early}; {view(driver, "successes")} successes')
        return 1
    return 0


def step_states(driver):
    lis = {li.get_attribute('data-step'): li for li in driver.find_elements(By.CSS_SELECTOR, '.watch-step')}
    return {k: (li.get_attribute('data-lit'), li.get_attribute('data-state'), li.get_attribute('aria-current'),
                li.find_element(By.CSS_SELECTOR, '.watch-step-here').text) for k, li in lis.items()}


def check_steps_lit(driver, address):
    """Step by step: a success lights every step, its start named; a
    failure lights the first with "none"; a bad method's miss names the
    start it missed. Pressed again, the proof goes."""
    failures = 0
    open_view(driver, address, seed=3, method=4, points=4)
    toggle = driver.find_element(By.ID, 'WatchProof')
    toggle.click()
    seen = set()
    for i in range(1, 40):
        driver.find_element(By.ID, 'WatchStep').click()
        WebDriverWait(driver, 10).until(lambda d: view(d, 'trials') == str(i))
        next_frame(driver)
        success = driver.find_element(By.ID, 'WatchCircle').get_attribute('data-success') == 'true'
        s = step_states(driver)
        lit = 'true' if success else 'false'
        wanted = {'start': ('true', 'start' if success else 'none', 'step'),
                  'chance': (lit, None, 'step' if success else None), 'sum': (lit, None, 'step' if success else None)}
        got = {k: (v[0], v[1] if k == 'start' else None, v[2]) for k, v in s.items()}
        if got != wanted:
            failures += 1
            print(f'Trial {i} ({"success" if success else "failure"}): steps {got}, wanted {wanted}')
        seen.add(success)
        if seen == {True, False} and i > 5:
            break
    if seen != {True, False}:
        failures += 1
        print('No success and failure both among the trials stepped')
    toggle.click()
    if toggle.get_attribute('aria-pressed') != 'false' or driver.find_element(By.ID, 'WatchProofSteps').is_displayed():
        failures += 1
        print('Pressed again, the proof stays')
    # A bad method's failure of a set that lies in a half turn across the top.
    open_view(driver, address, seed=7, method=2, points=3)
    driver.find_element(By.ID, 'WatchProof').click()
    driver.find_element(By.ID, 'WatchNextDisagreement').click()
    WebDriverWait(driver, 30).until(lambda d: view(d, 'trials') != '0')
    next_frame(driver)
    s = step_states(driver)
    broken = driver.find_element(By.CSS_SELECTOR, '.watch-step[data-step="start"] .watch-step-broken')
    if s['start'][1] != 'missed' or not broken.is_displayed() or s['chance'][0] != 'false':
        failures += 1
        print(f'Method 2 past the top: steps {s}, the broken step shown: {broken.is_displayed()}')
    return failures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('page')
    parser.add_argument('hemiquest')
    args = parser.parse_args()
    page = pathlib.Path(args.page).resolve()
    httpd = serve.server(str(page))
    threading.Thread(target=httpd.serve_forever, daemon=True).start()
    address = f'http://127.0.0.1:{httpd.server_address[1]}/index.html'
    failures = 0
    with tempfile.TemporaryDirectory() as profile:
        driver = browser.browser(profile)
        try:
            failures += check_steps_lit(driver, address)
            failures += check_play(driver, address, args.hemiquest)
            failures += check_catch_up(driver, address)
            errors = [e for e in driver.get_log('browser') if e['level'] in ('SEVERE', 'ERROR')]
            if errors:
                failures += 1
                print(f'Console errors: {errors}')
        finally:
            driver.quit()
    httpd.shutdown()
    print(f'{failures} failures')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
