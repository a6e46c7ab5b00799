#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The view "Watch the trials" in headless Chromium against the desktop program.

watch_test.py PAGE_FOLDER HEMIQUEST

Stepped trial by trial, the view's sample lines, verdicts and count equal
`hemiquest run --samples`; played at full speed its count equals `run`'s
and no task holds the page's thread for 200 ms; the answer, its funnel and
a bad method's limit stay hidden until revealed; a guess is drawn where it
lies; the exported CSV equals `hemiquest converge`'s rows for the same
seed; Space and the right arrow play and step, and the live region says
each verdict at a slow speed only; every text of the view is its
language's.
"""
import argparse
import os
import pathlib
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse

from selenium.common.exceptions import TimeoutException
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / 'tools'))
import browser  # noqa: E402
import serve  # noqa: E402

# Method, points, seed (and an arc where the desktop program takes one):
# stepped 100 times. Both right methods with their words, a bad one that
# lists nothing, the ends of the point counts and of the seeds.
STEP_CASES = [(3, 3, 1, None), (4, 10, 18446744073709551615, None), (4, 1, 29, None), (2, 6, 7, None),
              (4, 5, 12, '1/3'), (3, 8, 3, '3/5')]
# Played at full speed: method, points, seed, trials (past a block's end).
PLAY_CASES = [(4, 10, 5, 1000000, None), (1, 3, 8, 1048581, None), (3, 5, 2, 1000000, '2/3')]
# Exported after a run at full speed: converge's rows for the method's seed.
EXPORT_CASES = [(2, 5, 9, 1500000), (4, 10, 3, 3000), (3, 3, 11, 100)]
# A guess as typed, the language, the value drawn (None: none drawn).
GUESS_CASES = [('3/4', 'en', 0.75), ('0.6', 'en', 0.6), ('0,6', 'de', 0.6), ('abc', 'en', None), ('', 'en', None),
               ('2', 'fr', None)]
# The chart's margins above and below its plot, in the chart's own units
# (watch.js's kChart; the chart's height is its viewBox's).
PLOT_TOP, PLOT_BOTTOM = 16, 52
LONG_TASK_MS = 200
# The address: its values, then the method, points and arc the view takes,
# and the values a notice names (none for a valid address). Methods 1 and
# 2 are not offered for an arc other than the semicircle.
ADDRESS_CASES = [({'method': 1, 'arc': '1/3'}, ('3', '3', '1/3'), ['semicircleOnly']),
                 ({'method': 2, 'points': 7, 'arc': '0.25'}, ('3', '7', '1/4'), ['semicircleOnly']),
                 ({'points': 25, 'arc': '2'}, ('3', '3', '1/2'), ['points=25', 'arc=2']),
                 ({'method': 'x', 'seed': '-1'}, ('3', '3', '1/2'), ['method=x', 'seed=-1']),
                 ({'method': 4, 'points': 10, 'arc': '2/4'}, ('4', '10', '1/2'), []),
                 ({'method': 1, 'points': 5}, ('1', '3', '1/2'), [])]
LANGUAGES = browser.languages(sys.argv[1])
# The controls' texts by their keys in texts.js.
SHOWN = {'WatchPlay': 'play', 'WatchStep': 'step', 'WatchReset': 'reset', 'WatchAnswer': 'showAnswer',
         'WatchBack': 'back'}


def run_output(hemiquest, method, points, seed, trials, arc=None, samples=False):
    command = [hemiquest, 'run', '--method', str(method), '--points', str(points), '--seed', str(seed),
               '--trials', str(trials)] + (['--samples'] if samples else []) + (['--arc', arc] if arc else [])
    env = {**os.environ, 'LC_ALL': 'C', 'LANG': 'C', 'LANGUAGE': ''}
    lines = subprocess.run(command, env=env, check=True, capture_output=True, text=True).stdout.splitlines()
    return lines[1:] if arc else lines  # with --arc the first line names the arc


def successes(message):
    return int(message.split()[0])


def takes_arcs(hemiquest):
    return '--arc' in subprocess.run([hemiquest, 'run', '--help'], capture_output=True, text=True).stdout


def view(driver, name):
    return driver.find_element(By.ID, 'Watch').get_attribute(f'data-{name}')


def next_frame(driver):
    """After the view has drawn what it was asked to (on a frame)."""
    driver.execute_async_script('requestAnimationFrame(() => requestAnimationFrame(arguments[0]))')


def open_view(driver, address, **query):
    driver.get('about:blank')  # a new page, also where only the fragment would change
    driver.get(f'{address}?{urllib.parse.urlencode({k: v for k, v in query.items() if v is not None})}#watch')
    WebDriverWait(driver, 30).until(lambda d: view(d, 'state') == 'idle')
    # Every task over 50 ms from here on, for the play test.
    driver.execute_script('self.hqLong = []; new PerformanceObserver((l) => l.getEntries()'
                          '.forEach((e) => self.hqLong.push(e.duration))).observe({type: "longtask", buffered: true});')


def wait_trials(driver, trials, timeout=60):
    WebDriverWait(driver, timeout, poll_frequency=0.02).until(
        lambda d: view(d, 'trials') == str(trials) and view(d, 'playing') != 'true')


def check_steps(driver, address, hemiquest, arcs):
    """100 steps, half by the right arrow and half by the button: each
    trial's line, its verdict said, and the count, as `run --samples`."""
    failures = 0
    for method, points, seed, arc in STEP_CASES:
        if arc and not arcs:
            print(f'(Method {method} with the arc {arc} not held to the desktop: its run takes no --arc yet)')
            continue
        open_view(driver, address, seed=seed, method=method, points=points, arc=arc)
        lines, said = [], []
        body = driver.find_element(By.ID, 'WatchQuestion')
        for i in range(1, 101):
            if i % 2:
                driver.find_element(By.ID, 'WatchStep').click()
            else:
                body.click()
                driver.switch_to.active_element.send_keys(Keys.ARROW_RIGHT)
            wait_trials(driver, i)
            circle = driver.find_element(By.ID, 'WatchCircle')
            lines.append(circle.get_attribute('data-line'))
            said.append((circle.get_attribute('data-success'),
                         driver.find_element(By.ID, 'WatchSay').get_attribute('textContent')))
        expected = run_output(hemiquest, method, points, seed, 100, arc, samples=True)
        shown = int(view(driver, 'successes'))
        words = {'true': 'Trial {}: success', 'false': 'Trial {}: failure'}
        wrong_said = [i + 1 for i, (s, text) in enumerate(said) if text != words[s].format(i + 1)]
        # Methods 1 and 2 list nothing: their count alone.
        listed = expected[:100] if method >= 3 else lines
        if shown != successes(expected[-1]) or lines != listed or wrong_said:
            failures += 1
            first = next((i for i, (a, b) in enumerate(zip(lines, listed)) if a != b), None)
            print(f'Method {method}, {points} points, seed {seed}, arc {arc}: {shown} successes, the desktop '
                  f'{successes(expected[-1])}; first line apart {first}; verdicts said wrong at {wrong_said[:5]}')
        if method >= 3 and [line.endswith(('Success,', 'OK')) for line in lines] != [s == 'true' for s, _ in said]:
            failures += 1
            print(f'Method {method}, seed {seed}: the verdicts drawn are not the lines\' verdicts')
    return failures


def set_target(driver, trials):
    """As typed over the field's text (a number field that selenium's clear
    leaves as it is)."""
    driver.execute_script('const f = document.getElementById("WatchTarget"); f.value = arguments[0];'
                          'f.dispatchEvent(new Event("change"));', str(trials))


def play_full_speed(driver, trials, by_keyboard=False):
    Select(driver.find_element(By.ID, 'WatchSpeed')).select_by_index(4)
    set_target(driver, trials)
    if by_keyboard:
        driver.find_element(By.ID, 'WatchQuestion').click()
        driver.switch_to.active_element.send_keys(' ')
    else:
        driver.find_element(By.ID, 'WatchPlay').click()
    WebDriverWait(driver, 10).until(lambda d: view(d, 'trials') != '0')
    wait_trials(driver, trials, timeout=60)


def check_play(driver, address, hemiquest, arcs):
    """Full speed to T: `run`'s count, and the page's thread never held."""
    failures = 0
    for method, points, seed, trials, arc in PLAY_CASES:
        if arc and not arcs:
            print(f'(Method {method} with the arc {arc} not held to the desktop: its run takes no --arc yet)')
            continue
        open_view(driver, address, seed=seed, method=method, points=points, arc=arc)
        play_full_speed(driver, trials, by_keyboard=method == 1)
        expected = successes(run_output(hemiquest, method, points, seed, trials, arc)[-1])
        shown = int(view(driver, 'successes'))
        longest = max(driver.execute_script('return self.hqLong'), default=0)
        if shown != expected or longest > LONG_TASK_MS:
            failures += 1
            print(f'Method {method}, {points} points, seed {seed}, {trials} trials at full speed: {shown} successes, '
                  f'the desktop {expected}; the longest task {longest:.0f} ms')
    return failures


def chart(driver):
    """The chart's texts and the kinds of its shapes."""
    return driver.execute_script(
        'const c = document.getElementById("WatchChart");'
        'return {text: [...c.querySelectorAll("text")].map((e) => e.textContent),'
        ' funnel: c.querySelectorAll("polygon").length,'
        ' dashed: [...c.querySelectorAll("line")].filter((e) => e.getAttribute("stroke-dasharray") === "8 5").length,'
        ' guess: [...c.querySelectorAll("[data-shape=WatchGuessLine]")].map((e) => Number(e.getAttribute("y1"))),'
        ' height: c.viewBox.baseVal.height,'
        ' page: document.getElementById("Watch").innerText, watch: self.hqTexts[document.body.dataset.language].watch};')


def check_answer_hidden(driver, address):
    """Nothing of the answer before WatchAnswer, and all of it after; a bad
    method's limit dashed and labelled with it; hidden again after."""
    failures = 0
    for method, points, answer, limit in [(1, 3, '0.7500', '0.5000'), (3, 4, '0.5000', None)]:
        open_view(driver, address, seed=4, method=method, points=points)
        driver.find_element(By.ID, 'WatchStep').click()
        wait_trials(driver, 1)
        next_frame(driver)
        seen = [chart(driver)]
        for _ in range(2):
            driver.find_element(By.ID, 'WatchAnswer').click()
            next_frame(driver)
            seen.append(chart(driver))
        hidden = [answer not in s['page'] and not any(answer in x for x in s['text']) and s['funnel'] == 0
                  and s['dashed'] == 0 for s in seen]
        w = seen[1]['watch']
        shown = (w['answer'].replace('%1', answer) in seen[1]['text'] and seen[1]['funnel'] == 1
                 and (limit is None or (seen[1]['dashed'] == 1 and w['limit'].replace('%1', limit) in seen[1]['text'])))
        if hidden != [True, False, True] or not shown:
            failures += 1
            print(f'Method {method}: the answer hidden before, after and again {hidden}, shown whole {shown}')
    return failures


def check_afresh(driver, address):
    """Reset and every change of method, points or arc ask the question
    afresh: the answer and its funnel hidden again, the guess cleared."""
    failures = 0
    select = 'const e = document.getElementById(arguments[0]); e.value = arguments[1];' \
             'e.dispatchEvent(new Event("change"));'
    changes = {'Reset': lambda: driver.find_element(By.ID, 'WatchReset').click(),
               'method': lambda: driver.execute_script(select, 'WatchMethod', '4'),
               'points': lambda: driver.execute_script(select, 'WatchPoints', '5'),
               'arc': lambda: driver.execute_script(select, 'WatchArc', '1/3')}
    for name, change in changes.items():
        open_view(driver, address, seed=9)
        driver.find_element(By.ID, 'WatchPredict').send_keys('0.6')
        driver.find_element(By.ID, 'WatchStep').click()
        wait_trials(driver, 1)
        driver.find_element(By.ID, 'WatchAnswer').click()
        next_frame(driver)
        before = chart(driver)
        seed = view(driver, 'seed')
        change()
        WebDriverWait(driver, 10).until(lambda d: view(d, 'trials') == '0' and view(d, 'seed') == seed)
        next_frame(driver)
        after = chart(driver)
        answer = driver.find_element(By.ID, 'WatchAnswer').text
        guess = driver.find_element(By.ID, 'WatchPredict').get_property('value')
        if before['funnel'] != 1 or not before['guess'] or after['funnel'] != 0 or after['guess'] or guess or \
                view(driver, 'revealed') != 'false' or answer != after['watch']['showAnswer']:
            failures += 1
            print(f'After {name}: funnel {before["funnel"]} -> {after["funnel"]}, guess line {after["guess"]}, '
                  f'guess {guess!r}, answer button {answer!r}')
    return failures


def check_guesses(driver, address):
    """A guess typed before the first trial lies on the chart where its
    value is; one that is no chance is named and not drawn."""
    failures = 0
    for typed, language, value in GUESS_CASES:
        open_view(driver, address, seed=2, lang=language)
        driver.find_element(By.ID, 'WatchPredict').send_keys(typed)
        driver.find_element(By.ID, 'WatchStep').click()
        wait_trials(driver, 1)
        next_frame(driver)
        seen = chart(driver)
        plot = seen['height'] - PLOT_TOP - PLOT_BOTTOM
        expected = [] if value is None else [round(PLOT_TOP + (1 - value) * plot, 1)]
        notice = driver.find_element(By.ID, 'WatchNotice')
        named = bool(typed) and value is None
        # To the tenth the chart writes, however it rounds a half.
        placed = len(seen['guess']) == len(expected) and all(abs(a - b) < 0.11 for a, b in zip(seen['guess'], expected))
        if not placed or (named and typed not in notice.text) or (not named and notice.is_displayed()):
            failures += 1
            print(f'The guess {typed!r} ({language}): drawn at {seen["guess"]}, at {expected} expected; '
                  f'notice {notice.text!r}')
        if value is not None and not any(typed in text for text in seen['text']):
            failures += 1
            print(f'The guess {typed!r} is not labelled on the chart: {seen["text"]}')
    return failures


def check_export(driver, address, hemiquest, downloads):
    """The CSV after a run at full speed: `converge`'s rows for the seed of
    its method, the seed its rows name."""
    failures = 0
    for method, points, converge_seed, trials in EXPORT_CASES:
        expected = subprocess.run([hemiquest, 'converge', '--methods', str(method), '--points', str(points),
                                   '--trials', str(trials), '--seed', str(converge_seed), '--format', 'csv'],
                                  check=True, capture_output=True, text=True).stdout
        seed = expected.splitlines()[1].split(',')[-1]
        open_view(driver, address, seed=seed, method=method, points=points)
        play_full_speed(driver, trials)
        for f in pathlib.Path(downloads).glob('*'):
            f.unlink()
        driver.find_element(By.CSS_SELECTOR, '#WatchExport [data-format=csv]').click()
        WebDriverWait(driver, 20).until(lambda d: list(pathlib.Path(downloads).glob('*.csv')))
        shown = next(pathlib.Path(downloads).glob('*.csv')).read_text()
        if shown != expected:
            failures += 1
            a, e = shown.splitlines(), expected.splitlines()
            i = next((i for i in range(max(len(a), len(e))) if i >= len(a) or i >= len(e) or a[i] != e[i]), None)
            print(f'Method {method}, {points} points, seed {seed}, {trials} trials: CSV row {i} is '
                  f'{a[i] if i is not None and i < len(a) else None!r}, converge\'s '
                  f'{e[i] if i is not None and i < len(e) else None!r}')
    for kind in ('svg', 'png'):
        driver.find_element(By.CSS_SELECTOR, f'#WatchExport [data-format={kind}]').click()
        try:
            WebDriverWait(driver, 20).until(lambda d: list(pathlib.Path(downloads).glob(f'*.{kind}')))
        except Exception:  # noqa: BLE001 — reported below
            failures += 1
            print(f'No chart saved as {kind}')
            continue
        data = next(pathlib.Path(downloads).glob(f'*.{kind}')).read_bytes()
        if not data.startswith(b'\x89PNG' if kind == 'png' else b'<svg'):
            failures += 1
            print(f'The chart as {kind} begins {data[:20]!r}')
    return failures


def check_keyboard(driver, address):
    """Space plays at a trial a second and pauses, the right arrow steps,
    each verdict said; at full speed the live region keeps quiet."""
    open_view(driver, address, seed=6)
    failures = 0
    Select(driver.find_element(By.ID, 'WatchSpeed')).select_by_index(0)
    driver.find_element(By.ID, 'WatchQuestion').click()
    keys = lambda k: driver.switch_to.active_element.send_keys(k)  # noqa: E731
    keys(' ')
    time.sleep(2.5)
    keys(' ')
    WebDriverWait(driver, 5).until(lambda d: view(d, 'playing') == 'false')
    played = int(view(driver, 'trials'))
    said = driver.find_element(By.ID, 'WatchSay')
    live = said.get_attribute('aria-live')
    words = said.get_attribute('textContent')
    keys(Keys.ARROW_RIGHT)
    wait_trials(driver, played + 1)
    after = said.get_attribute('textContent')
    if not 2 <= played <= 4 or live != 'polite' or not words.startswith(f'Trial {played}:') or \
            not after.startswith(f'Trial {played + 1}:'):
        failures += 1
        print(f'Space, 2.5 s, Space: {played} trials, the live region ({live}) said {words!r}, then {after!r}')
    Select(driver.find_element(By.ID, 'WatchSpeed')).select_by_index(4)
    set_target(driver, 100000000)  # long enough to be seen playing
    driver.find_element(By.ID, 'WatchPlay').click()
    WebDriverWait(driver, 5, poll_frequency=0.02).until(lambda d: view(d, 'playing') == 'true')
    quiet = driver.find_element(By.ID, 'WatchSay').get_attribute('aria-live')
    driver.find_element(By.ID, 'WatchPlay').click()
    if quiet != 'off':
        failures += 1
        print(f'At full speed the live region is {quiet!r}, not off')
    return failures


def check_languages(driver, address):
    """The view in each language: every text its own, none left English."""
    failures = 0
    english = None
    for language in LANGUAGES:
        open_view(driver, address, seed=1, lang=language, arc='1/3')
        # The chart may be drawn a frame or more after the view is idle (a
        # busy machine's fonts come late); what it never draws fails below.
        try:
            WebDriverWait(driver, 10, poll_frequency=0.05).until(
                lambda d: (lambda c: c['watch']['axisTrials'] in c['text'])(chart(d)))
        except TimeoutException:
            pass
        seen = chart(driver)
        w = seen['watch']
        english = english or {k: ' '.join(t['forms']) if isinstance(t, dict) else t for k, t in w.items()}
        controls = {i: driver.find_element(By.ID, i).text for i in SHOWN}
        wanted = {i: w[k] for i, k in SHOWN.items()}
        question = driver.find_element(By.ID, 'WatchQuestion').text
        # A text with a count is its forms.
        forms = {k: ' '.join(text['forms']) if isinstance(text, dict) else text for k, text in w.items()}
        left = [k for k, text in forms.items() if language != 'en' and text == english[k] and len(text.split()) > 1]
        empty = [k for k, text in forms.items() if not text]
        many = w['questionArc']['forms'][int(w['questionArc']['pick'][3])]
        # Written right to left, each number between the isolates LRI and PDI.
        rtl = driver.execute_script('return document.documentElement.dir') == 'rtl'
        number = (lambda n: f'\u2066{n}\u2069') if rtl else (lambda n: n)
        if controls != wanted or question != many.replace('%n', number('3')).replace('%1', number('1/3')) or left or \
                empty or w['axisTrials'] not in seen['text']:
            failures += 1
            print(f'?lang={language}: controls {controls}, question {question!r}, English left {left}, empty {empty}, '
                  f'chart {seen["text"]}')
    return failures


def check_address(driver, address):
    """The address presets the view; a value that is not valid is named and
    the default taken; no bad method for another arc."""
    failures = 0
    for query, (method, points, arc), named in ADDRESS_CASES:
        open_view(driver, address, **query)
        shown = tuple(driver.find_element(By.ID, i).get_property('value') for i in ('WatchMethod', 'WatchPoints',
                                                                                  'WatchArc'))
        notice = driver.find_element(By.ID, 'WatchNotice')
        text = notice.text if notice.is_displayed() else ''
        w = driver.execute_script('return self.hqTexts.en.watch')
        wanted = [w[n] if n in w else n for n in named]
        offered = driver.execute_script('return [...document.getElementById("WatchMethod").options]'
                                        '.filter((o) => !o.disabled).map((o) => o.value)')
        if shown != (method, points, arc) or any(n not in text for n in wanted) or bool(text) != bool(named) or \
                (arc != '1/2' and offered != ['3', '4']):
            failures += 1
            print(f'?{urllib.parse.urlencode(query)}: method, points, arc {shown}, notice {text!r}, offered {offered}')
    # Typed into the field: an arc that is none is named, the arc kept.
    arc = driver.find_element(By.ID, 'WatchArc')
    arc.send_keys(Keys.CONTROL, 'a')
    arc.send_keys('1.5', Keys.TAB)
    WebDriverWait(driver, 5).until(lambda d: d.find_element(By.ID, 'WatchNotice').is_displayed())
    notice = driver.find_element(By.ID, 'WatchNotice').text
    if '"1.5"' not in notice or arc.get_property('value') != '1/2':
        failures += 1
        print(f'1.5 typed as the arc: notice {notice!r}, the arc {arc.get_property("value")}')
    return failures


def check_link(driver, address):
    """The window's page leads to the view and back."""
    driver.get(address)
    WebDriverWait(driver, 30).until(lambda d: d.find_element(By.TAG_NAME, 'body').get_attribute('data-state') == 'idle')
    driver.find_element(By.ID, 'WatchLink').click()
    WebDriverWait(driver, 30).until(
        lambda d: view(d, 'state') == 'idle' and d.find_element(By.ID, 'Watch').is_displayed())
    driver.find_element(By.ID, 'WatchBack').click()
    WebDriverWait(driver, 5).until(lambda d: not d.find_element(By.ID, 'Watch').is_displayed())
    if not driver.find_element(By.ID, 'SearchBtn3').is_displayed():
        print(f'{address}: the window\'s page is not back')
        return 1
    return 0


def console_errors(driver, address):
    errors = [e for e in driver.get_log('browser') if e['level'] in ('SEVERE', 'ERROR')]
    if errors:
        print(f'{address}: console errors: {errors}')
    return 1 if errors else 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('page')
    parser.add_argument('hemiquest')
    args = parser.parse_args()
    page = pathlib.Path(args.page).resolve()
    arcs = takes_arcs(args.hemiquest)
    httpd = serve.server(str(page))
    threading.Thread(target=httpd.serve_forever, daemon=True).start()
    address = f'http://127.0.0.1:{httpd.server_address[1]}/index.html'
    failures = 0
    with tempfile.TemporaryDirectory() as profile, tempfile.TemporaryDirectory() as downloads:
        driver = browser.browser(profile)
        try:
            driver.execute_cdp_cmd('Page.setDownloadBehavior', {'behavior': 'allow', 'downloadPath': downloads})
            failures += check_link(driver, address)
            failures += check_address(driver, address)
            failures += check_steps(driver, address, args.hemiquest, arcs)
            failures += check_play(driver, address, args.hemiquest, arcs)
            failures += check_answer_hidden(driver, address)
            failures += check_guesses(driver, address)
            failures += check_afresh(driver, address)
            failures += check_export(driver, address, args.hemiquest, downloads)
            failures += check_keyboard(driver, address)
            failures += check_languages(driver, address)
            failures += console_errors(driver, address)
            # From the folder, where the worker comes from one text.
            failures += check_link(driver, (page / 'index.html').as_uri())
            open_view(driver, (page / 'index.html').as_uri(), seed=5, method=4, points=10)
            play_full_speed(driver, 1000000)
            if int(view(driver, 'successes')) != successes(run_output(args.hemiquest, 4, 10, 5, 1000000)[-1]):
                failures += 1
                print('From the folder: the count at full speed is not the desktop\'s')
            failures += console_errors(driver, (page / 'index.html').as_uri())
        finally:
            driver.quit()
    httpd.shutdown()
    print(f'{failures} failures')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
