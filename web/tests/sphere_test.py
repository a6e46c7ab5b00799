#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The watch view on the sphere (?dim=3) in headless Chromium against the
desktop program.

sphere_test.py PAGE_FOLDER HEMIQUEST

?dim=3 opens the sphere, with Method 3 alone and the half's question; its
count after T trials, stepped and at full speed, equals `hemiquest run
--dimension 3`'s for the same seed; dragging (mouse and finger) and the
arrow keys on the picture turn it, and the arrows there step no trial; a
success shows the hemisphere the engine found (every point on its side),
a failure the hull's edges (the tetrahedron's six for four points); the
answer, 7/8 for four points, stays hidden until revealed; the exported
CSV holds `converge --dimension 3`'s rows.
"""
import argparse
import os
import pathlib
import subprocess
import sys
import tempfile
import urllib.parse

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.support.ui import Select, WebDriverWait

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import browser  # noqa: E402

# Points and seed: counted after STEPS trials one by one, then at full
# speed to TRIALS.
COUNT_CASES = [(4, 1), (4, 18446744073709551615), (5, 1), (5, 18446744073709551615)]
STEPS, TRIALS = 12, 40000
# A count fixed once by the engine's own tests (hemisphere_test.cpp):
# points, seed, trials, successes.
GOLDEN = (4, 1, 100000, 87421)
# The address, and what the view shows: the dimension, and whether a
# notice says what the address asked for and cannot be.
ADDRESS_CASES = [({}, '2', False), ({'dim': 2}, '2', False), ({'dim': 3}, '3', False), ({'dim': 4}, '2', True),
                 ({'dim': 3, 'method': 1}, '3', True), ({'dim': 3, 'arc': '1/3'}, '3', True)]


def cli_successes(hemiquest, points, seed, trials):
    command = [hemiquest, 'run', '--method', '3', '--dimension', '3', '--points', str(points), '--seed', str(seed),
               '--trials', str(trials)]
    env = {**os.environ, 'LC_ALL': 'C', 'LANG': 'C', 'LANGUAGE': ''}
    lines = subprocess.run(command, env=env, check=True, capture_output=True, text=True).stdout.splitlines()
    return int(lines[-1].split()[0])  # after the line that names the sphere


def view(driver, name):
    return driver.find_element(By.ID, 'Watch').get_attribute(f'data-{name}')


def next_frame(driver):
    driver.execute_async_script('requestAnimationFrame(() => requestAnimationFrame(arguments[0]))')


def open_view(driver, address, **query):
    driver.get('about:blank')
    driver.get(f'{address}?{urllib.parse.urlencode(query)}#watch')
    WebDriverWait(driver, 30).until(lambda d: view(d, 'state') == 'idle')


def wait_trials(driver, trials, timeout=60):
    WebDriverWait(driver, timeout, poll_frequency=0.02).until(
        lambda d: view(d, 'trials') == str(trials) and view(d, 'playing') != 'true')


def step(driver, trials):
    driver.find_element(By.ID, 'WatchStep').click()
    wait_trials(driver, trials)
    next_frame(driver)


def picture(driver):
    return driver.execute_script('return document.getElementById("WatchCircle").toDataURL()')


def check_address(driver, address):
    """The dimension from the address, and on the sphere Method 3 and the
    half alone, said beside the methods."""
    failures = 0
    for query, dimension, refused in ADDRESS_CASES:
        open_view(driver, address, seed=2, **query)
        shown = driver.execute_script(
            'const v = (id) => document.getElementById(id);'
            'return {dimension: v("WatchDimension").value, methods: [...v("WatchMethod").options]'
            '.filter((o) => !o.disabled).map((o) => o.value), arc: v("WatchArc").disabled,'
            ' method: v("WatchMethod").value,'
            ' note: !v("WatchNotice").hidden, only: !v("WatchMethod").parentElement.parentElement'
            '.querySelector(".watch-note:last-child").hidden, focusable: v("WatchCircle").tabIndex,'
            ' question: v("WatchQuestion").textContent, name: v("WatchCircle").getAttribute("aria-label")};')
        s = driver.execute_script('return self.hqTexts.en.sphere')
        sphere = dimension == '3'
        want = (shown['dimension'] == dimension and shown['note'] == refused
                and (shown['methods'] == ['3'] and shown['method'] == '3' and shown['arc'] and shown['only']
                     and shown['focusable'] == 0 and 'sphere' in shown['question']
                     and shown['name'].startswith(s['picture']) if sphere else
                     len(shown['methods']) == 4 and not shown['arc'] and not shown['only']
                     and 'circle' in shown['question']))
        if not want:
            failures += 1
            print(f'{query}: {shown}')
    # The share link keeps the sphere.
    open_view(driver, address, dim=3, seed=5, points=6)
    driver.find_element(By.ID, 'ShareLink').click()
    link = urllib.parse.urlparse(driver.find_element(By.ID, 'ShareText').get_property('value'))
    if urllib.parse.parse_qs(link.query).get('dim') != ['3']:
        failures += 1
        print(f'The share link on the sphere: {link.query}')
    # Chosen in the view: the sphere, then the circle again.
    open_view(driver, address, seed=3)
    Select(driver.find_element(By.ID, 'WatchDimension')).select_by_value('3')
    WebDriverWait(driver, 10).until(lambda d: view(d, 'dimension') == '3' and view(d, 'state') == 'idle')
    Select(driver.find_element(By.ID, 'WatchDimension')).select_by_value('2')
    WebDriverWait(driver, 10).until(lambda d: view(d, 'dimension') == '2')
    # The picture leaves the Tab order once the engine has started the
    # circle's run, a moment after the view names its dimension.
    try:
        WebDriverWait(driver, 10).until(
            lambda d: d.find_element(By.ID, 'WatchCircle').get_attribute('tabindex') is None)
    except TimeoutException:
        failures += 1
        print('Back on the circle, its picture still takes the focus')
    return failures


def play(driver, trials):
    Select(driver.find_element(By.ID, 'WatchSpeed')).select_by_index(4)
    driver.execute_script('const f = document.getElementById("WatchTarget"); f.value = arguments[0];'
                          'f.dispatchEvent(new Event("change"));', str(trials))
    driver.find_element(By.ID, 'WatchPlay').click()
    wait_trials(driver, trials)
    return int(view(driver, 'successes'))


def check_counts(driver, address, hemiquest):
    """Stepped, then at full speed: `run --dimension 3`'s count each time,
    and the golden count."""
    points, seed, trials, golden = GOLDEN
    open_view(driver, address, dim=3, points=points, seed=seed)
    failures = 0
    if play(driver, trials) != golden:
        failures += 1
        print(f'{points} points, seed {seed}, {trials} trials: {view(driver, "successes")} successes, not {golden}')
    for points, seed in COUNT_CASES:
        open_view(driver, address, dim=3, points=points, seed=seed)
        for i in range(1, STEPS + 1):
            step(driver, i)
        stepped = int(view(driver, 'successes'))
        played = play(driver, TRIALS)
        expected = (cli_successes(hemiquest, points, seed, STEPS), cli_successes(hemiquest, points, seed, TRIALS))
        if (stepped, played) != expected:
            failures += 1
            print(f'{points} points, seed {seed}: {stepped} and {played} successes, the desktop {expected}')
    return failures


def check_export(driver, address, hemiquest, downloads):
    """The CSV after a run at full speed: `converge --dimension 3`'s rows
    for the seed of Method 3, which its rows name."""
    points, converge_seed, trials = 5, 4, 3000
    expected = subprocess.run([hemiquest, 'converge', '--methods', '3', '--points', str(points), '--trials',
                               str(trials), '--seed', str(converge_seed), '--dimension', '3', '--format', 'csv'],
                              check=True, capture_output=True, text=True, env={**os.environ, 'LC_ALL': 'C'}).stdout
    header, first = (line.split(',') for line in expected.splitlines()[:2])
    seed = first[header.index('seed')]
    open_view(driver, address, dim=3, seed=seed, points=points)
    play(driver, trials)
    driver.find_element(By.CSS_SELECTOR, '#WatchExport [data-format=csv]').click()
    WebDriverWait(driver, 20).until(lambda d: list(pathlib.Path(downloads).glob('*sphere*.csv')))
    shown = next(pathlib.Path(downloads).glob('*sphere*.csv')).read_text()
    if shown != expected:
        print(f'The CSV on the sphere, seed {seed}: {shown.splitlines()[:3]} against {expected.splitlines()[:3]}')
        return 1
    return 0


def touch_drag(driver, element, dx):
    box = driver.execute_script('const b = arguments[0].getBoundingClientRect(); return [b.x + b.width / 2,'
                                ' b.y + b.height / 2];', element)
    x, y = box
    driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchStart', 'touchPoints': [{'x': x, 'y': y}]})
    for k in range(1, 6):
        driver.execute_cdp_cmd('Input.dispatchTouchEvent',
                               {'type': 'touchMove', 'touchPoints': [{'x': x + dx * k / 5, 'y': y + dx * k / 10}]})
    driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchEnd', 'touchPoints': []})


def check_turning(driver, address):
    """Each of a drag, a finger's drag and an arrow key on the picture
    turns it; the arrows there step no trial."""
    open_view(driver, address, dim=3, points=5, seed=7)
    step(driver, 1)
    canvas = driver.find_element(By.ID, 'WatchCircle')
    failures = 0
    turns = {
        'a drag': lambda: ActionChains(driver).move_to_element(canvas).click_and_hold()
        .move_by_offset(60, 25).move_by_offset(40, 10).release().perform(),
        'a finger': lambda: touch_drag(driver, canvas, 80),
        'the left arrow': lambda: (canvas.click(), driver.switch_to.active_element.send_keys(Keys.ARROW_LEFT)),
        'the right arrow': lambda: driver.switch_to.active_element.send_keys(Keys.ARROW_RIGHT),
        'the up arrow': lambda: driver.switch_to.active_element.send_keys(Keys.ARROW_UP),
    }
    for name, turn in turns.items():
        before = picture(driver)
        turn()
        next_frame(driver)
        if picture(driver) == before or view(driver, 'trials') != '1':
            failures += 1
            print(f'{name} on the sphere: the picture changed {picture(driver) != before}, '
                  f'{view(driver, "trials")} trials')
    if driver.switch_to.active_element.get_attribute('id') != 'WatchCircle':
        failures += 1
        print('The sphere does not keep the focus its arrows need')
    return failures


def colour_share(driver, name):
    """The share of the picture's pixels within a little of the view's
    colour `name` (--watch-good, --watch-bad)."""
    return driver.execute_script(
        'const c = document.getElementById("WatchCircle"), g = c.getContext("2d");'
        'const hex = getComputedStyle(document.getElementById("Watch")).getPropertyValue(arguments[0]).trim();'
        'const want = [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16));'
        'const d = g.getImageData(0, 0, c.width, c.height).data; let n = 0;'
        'for (let i = 0; i < d.length; i += 4) if (d[i + 3] > 200 && want.every((v, k) => Math.abs(d[i + k] - v) < 24))'
        ' n += 1; return n / (c.width * c.height);', name)


def check_reasons(driver, address):
    """Four points' trials until a success and a failure have shown: each
    success the hemisphere, every point on its side, shaded and bounded in
    the good colour; each failure the tetrahedron's six edges in the bad
    one; and the reason said."""
    open_view(driver, address, dim=3, points=4, seed=11)
    s = driver.execute_script('return self.hqTexts.en.sphere')
    seen, failures = set(), 0
    for i in range(1, 60):
        step(driver, i)
        canvas = driver.find_element(By.ID, 'WatchCircle')
        success = canvas.get_attribute('data-success') == 'true'
        why = driver.find_element(By.ID, 'WatchWhy').text
        values = [float(x) for x in canvas.get_attribute('data-drawn').split()]
        points = [values[k:k + 3] for k in range(0, len(values), 3)]
        if success:
            normal = [float(x) for x in canvas.get_attribute('data-normal').split()]
            least = min(sum(a * b for a, b in zip(normal, p)) for p in points)
            good, bad = colour_share(driver, '--watch-good'), colour_share(driver, '--watch-bad')
            ok = least >= -1e-9 and why == s['whySuccess'] and good > 0.002 and bad == 0
            if not ok:
                print(f'Trial {i}, a success: the least height {least}, good {good:.4f}, bad {bad:.4f}, {why!r}')
        else:
            edges = canvas.get_attribute('data-edges').split()
            bad = colour_share(driver, '--watch-bad')
            ok = len(edges) == 6 and why == s['whyFailureFour'] and bad > 0.0005
            if not ok:
                print(f'Trial {i}, a failure: edges {edges}, bad {bad:.4f}, {why!r}')
        failures += 0 if ok else 1
        seen.add(success)
        if len(seen) == 2 and i >= 10:
            break
    if seen != {True, False}:
        failures += 1
        print(f'Only {seen} in {i} trials')
    return failures


def check_answer(driver, address):
    """7/8 for four points, on the chart once revealed and not before."""
    open_view(driver, address, dim=3, points=4, seed=4)
    step(driver, 1)
    texts = lambda: driver.execute_script(  # noqa: E731
        'return [...document.querySelectorAll("#WatchChart text")].map((e) => e.textContent).join("|") + "|" +'
        'document.getElementById("Watch").innerText')
    before = texts()
    driver.find_element(By.ID, 'WatchAnswer').click()
    next_frame(driver)
    after = texts()
    if '0.8750' in before or 'The answer 0.8750' not in after:
        failures = 1
        print(f'The answer before: {"0.8750" in before}, after: {"The answer 0.8750" in after}')
        return failures
    return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('page')
    parser.add_argument('hemiquest')
    args = parser.parse_args()
    page = pathlib.Path(args.page).resolve()
    failures = 0
    with tempfile.TemporaryDirectory() as profile, tempfile.TemporaryDirectory() as downloads, \
            browser.served(page) as address:
        driver = browser.browser(profile)
        try:
            driver.execute_cdp_cmd('Page.setDownloadBehavior', {'behavior': 'allow', 'downloadPath': downloads})
            failures += check_address(driver, address)
            failures += check_counts(driver, address, args.hemiquest)
            failures += check_export(driver, address, args.hemiquest, downloads)
            failures += check_turning(driver, address)
            failures += check_reasons(driver, address)
            failures += check_answer(driver, address)
            errors = [e for e in driver.get_log('browser') if e['level'] == 'SEVERE']
            if errors:
                failures += 1
                print(f'Console errors: {errors}')
        finally:
            driver.quit()
    print(f'{failures} failures')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
