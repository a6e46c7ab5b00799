#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The sound of "Watch the trials" (`WatchSound`) in headless Chromium,
heard through an instrumented AudioContext that the page gets in place of
the browser's before its scripts run.

sound_test.py PAGE_FOLDER

The sound is off by default: no audio context is made on load, nor while
the view plays with the sound off. Turned on (a pressed toggle whose name
stays the same, and no words for the live region), it makes one context;
each trial stepped or shown at ten a second plays one tone that starts and
ends silent, a pure note for a success and two falling notes of another
timbre for a failure, its pitch rising with the method's measure; at 1000
trials a second and at full speed only a few quiet notes, higher for a
higher estimate. On or off is kept across a reload of the visit, and even
on, no context is made before the user's gesture.
"""
import argparse
import pathlib
import sys
import tempfile
import time

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select, WebDriverWait

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import browser  # noqa: E402
from watch_test import console_errors, next_frame, open_view, set_target, view, wait_trials  # noqa: E402

# An AudioContext that plays nothing and keeps what it is asked: how many
# contexts were made (and whether during a user's gesture), and each
# oscillator started with its type, the frequencies set on it and the
# gains of the envelope it goes through.
INSTRUMENT = r'''
(() => {
  const log = self.hqAudio = { contexts: 0, gestures: [], tones: [] };
  class Param {
    constructor(value) { this.value = value; this.events = []; }
    setValueAtTime(v, t) { this.events.push(['set', v, t]); return this; }
    linearRampToValueAtTime(v, t) { this.events.push(['linear', v, t]); return this; }
    exponentialRampToValueAtTime(v, t) { this.events.push(['exponential', v, t]); return this; }
    setTargetAtTime(v, t) { this.events.push(['target', v, t]); return this; }
    cancelScheduledValues() { return this; }
  }
  class Node {
    constructor(context) { this.context = context; this.to = []; }
    connect(node) { this.to.push(node); return node; }
    disconnect() {}
  }
  class Gain extends Node { constructor(c) { super(c); this.gain = new Param(1); } }
  class Oscillator extends Node {
    constructor(c) { super(c); this.type = 'sine'; this.frequency = new Param(440); }
    start(at) { this.at = at; log.tones.push(this); }
    stop(at) { this.end = at; }
  }
  class Context {
    constructor() {
      log.contexts += 1;
      log.gestures.push(navigator.userActivation.isActive);
      this.state = 'running';
      this.destination = new Node(this);
      this.zero = performance.now();
    }
    get currentTime() { return (performance.now() - this.zero) / 1000; }
    createOscillator() { return new Oscillator(this); }
    createGain() { return new Gain(this); }
    resume() { this.state = 'running'; return Promise.resolve(); }
    suspend() { this.state = 'suspended'; return Promise.resolve(); }
    close() { this.state = 'closed'; return Promise.resolve(); }
  }
  self.AudioContext = self.webkitAudioContext = Context;
  self.hqHeard = () => ({ contexts: log.contexts, gestures: log.gestures, tones: log.tones.map((o) => {
    const envelope = o.to[0].gain.events;
    return { type: o.type, notes: o.frequency.events.map((e) => e[1]), at: o.at, end: o.end,
             gains: envelope.map((e) => e[1]), times: envelope.map((e) => e[2]) };
  }) });
})();
'''
# Method, points, seed: stepped, each step's tone against its trial.
STEP_CASES = [(3, 4, 5), (4, 5, 6), (2, 5, 7), (1, 3, 8)]
STEPS = 24
# At full speed: method, points, seed, trials, and the answer the estimate
# nears.
SUMMARY_CASES = [(3, 3, 2, 3000000, 0.75), (3, 8, 2, 3000000, 8 / 128)]
SUMMARY_EVERY = 0.4  # seconds, watch-sound.js's least time between two summary notes


def heard(driver):
    return driver.execute_script('return self.hqHeard()')


def pressed(driver):
    return driver.find_element(By.ID, 'WatchSound').get_attribute('aria-pressed')


def sound_texts(driver):
    return driver.execute_script('return self.hqTexts[document.body.dataset.language].sound')


def measure(method, drawn):
    """What the pitch follows: the widest gap around the circle for Methods
    3 and 4; the spread for Method 2, and for Method 1 (three points) the
    largest of its pairs' distances, which is the same from the smallest
    point to the largest."""
    p = sorted(drawn)
    if method in (1, 2):
        return p[-1] - p[0]
    return max([1 - p[-1] + p[0]] + [b - a for a, b in zip(p, p[1:])])


def silent_ends(tone):
    """Starts from nothing and falls to (almost) nothing before it stops:
    no click at either end."""
    g, t = tone['gains'], tone['times']
    return (g[0] == 0 and t[0] == tone['at'] and t[1] - t[0] >= 0.002 and g[-1] <= 0.001
            and t[-1] <= tone['end'] and max(g) > 0)


def turn_on(driver):
    """On, whatever the visit kept."""
    if pressed(driver) != 'true':
        driver.find_element(By.ID, 'WatchSound').click()


def play_for(driver, seconds):
    driver.find_element(By.ID, 'WatchPlay').click()
    time.sleep(seconds)
    driver.find_element(By.ID, 'WatchPlay').click()
    WebDriverWait(driver, 10).until(lambda d: view(d, 'playing') == 'false')
    next_frame(driver)


def check_off(driver, address):
    """Off on the first visit: not pressed, no context on load, none while
    the view plays at ten a second or at full speed."""
    failures = 0
    open_view(driver, address, seed=4, method=3, points=4)
    if pressed(driver) != 'false' or heard(driver)['contexts']:
        failures += 1
        print(f'On load: aria-pressed {pressed(driver)}, {heard(driver)["contexts"]} audio contexts')
    play_for(driver, 1.0)
    Select(driver.find_element(By.ID, 'WatchSpeed')).select_by_index(4)
    set_target(driver, 200000)
    driver.find_element(By.ID, 'WatchPlay').click()
    wait_trials(driver, 200000)
    if heard(driver)['contexts']:
        failures += 1
        print(f'Played with the sound off: {heard(driver)["contexts"]} audio contexts')
    return failures


def check_toggle(driver, address):
    """Turned on: pressed, the same name and description, nothing said in
    the live region or the notice, one context made in the gesture however
    often it is turned off and on; off again, a step is silent."""
    failures = 0
    open_view(driver, address, seed=4, method=2, points=5)
    driver.find_element(By.ID, 'WatchStep').click()
    wait_trials(driver, 1)
    button = driver.find_element(By.ID, 'WatchSound')
    s = sound_texts(driver)
    before = [button.accessible_name, button.aria_role, driver.find_element(By.ID, 'WatchSay').text,
              driver.find_element(By.ID, 'WatchNotice').get_property('hidden')]
    described = driver.execute_script(
        'return document.getElementById(document.getElementById("WatchSound").getAttribute("aria-describedby"))'
        '.textContent')
    button.click()
    after = [button.accessible_name, button.aria_role, driver.find_element(By.ID, 'WatchSay').text,
             driver.find_element(By.ID, 'WatchNotice').get_property('hidden')]
    if before != [s['sound'], 'button', before[2], True] or after != before or pressed(driver) != 'true':
        failures += 1
        print(f'Turned on: name, role, live region, notice hidden {before} -> {after}, aria-pressed {pressed(driver)}')
    if described != f'{s["spread"]} {s["verdicts"]}':
        failures += 1
        print(f'Described for Method 2 as {described!r}')
    for _ in range(2):
        button.click()
    got = heard(driver)
    if got['contexts'] != 1 or got['gestures'] != [True] or got['tones']:
        failures += 1
        print(f'Turned on, off and on: {got["contexts"]} contexts, made in a gesture {got["gestures"]}, '
              f'{len(got["tones"])} tones before any trial')
    button.click()
    driver.find_element(By.ID, 'WatchStep').click()
    wait_trials(driver, 2)
    if heard(driver)['tones']:
        failures += 1
        print('A step with the sound turned off again played a tone')
    return failures


def check_steps(driver, address):
    """Each step one tone: a pure note for a success, two falling notes of
    another timbre for a failure, silent at both ends, higher for a larger
    measure."""
    failures = 0
    for method, points, seed in STEP_CASES:
        open_view(driver, address, seed=seed, method=method, points=points)
        turn_on(driver)
        trials = []
        for n in range(1, STEPS + 1):
            driver.find_element(By.ID, 'WatchStep').click()
            wait_trials(driver, n)
            circle = driver.find_element(By.ID, 'WatchCircle')
            trials.append((measure(method, [float(x) for x in circle.get_attribute('data-drawn').split()]),
                           circle.get_attribute('data-success') == 'true'))
        tones = heard(driver)['tones']
        if len(tones) != STEPS:
            failures += 1
            print(f'Method {method}: {len(tones)} tones for {STEPS} steps')
            continue
        kinds = {success: {(t['type'], len(t['notes'])) for t, (_, s) in zip(tones, trials) if s == success}
                 for success in (True, False)}
        if (kinds[True] - {('sine', 1)} or kinds[False] - {('triangle', 2)} or not kinds[True] or not kinds[False]):
            failures += 1
            print(f'Method {method}: the tones of successes {kinds[True]}, of failures {kinds[False]}')
        if any(t['notes'][1] >= t['notes'][0] for t in tones if len(t['notes']) == 2):
            failures += 1
            print(f'Method {method}: a failure\'s second note not below its first')
        if not all(silent_ends(t) for t in tones):
            failures += 1
            print(f'Method {method}: a tone starts or ends loud: {next(t for t in tones if not silent_ends(t))}')
        heights = sorted((m, t['notes'][0]) for t, (m, _) in zip(tones, trials))
        if any(b[1] <= a[1] for a, b in zip(heights, heights[1:]) if b[0] - a[0] > 1e-9):
            failures += 1
            print(f'Method {method}: pitch against measure {heights}')
    return failures


def check_speeds(driver, address):
    """At ten a second one tone for each trial shown; at 1000 a second and
    at full speed a few quiet notes, higher for a higher estimate."""
    failures = 0
    open_view(driver, address, seed=9, method=3, points=4)
    turn_on(driver)
    driver.find_element(By.ID, 'WatchStep').click()
    wait_trials(driver, 1)
    loud = max(heard(driver)['tones'][0]['gains'])
    play_for(driver, 1.5)
    trials, tones = int(view(driver, 'trials')), heard(driver)['tones']
    if len(tones) != trials or trials < 8:
        failures += 1
        print(f'At ten a second: {len(tones)} tones for {trials} trials')
    count = len(tones)
    Select(driver.find_element(By.ID, 'WatchSpeed')).select_by_index(3)
    started = time.monotonic()
    play_for(driver, 1.5)
    elapsed, summary = time.monotonic() - started, heard(driver)['tones'][count:]
    trials = int(view(driver, 'trials')) - trials
    if not summary or len(summary) > elapsed / SUMMARY_EVERY + 1 or trials < 200:
        failures += 1
        print(f'At 1000 a second: {len(summary)} notes for {trials} trials in {elapsed:.1f} s')
    pitches = []
    for method, points, seed, target, answer in SUMMARY_CASES:
        open_view(driver, address, seed=seed, method=method, points=points)
        Select(driver.find_element(By.ID, 'WatchSpeed')).select_by_index(4)
        set_target(driver, target)
        started = time.monotonic()
        driver.find_element(By.ID, 'WatchPlay').click()
        wait_trials(driver, target)
        elapsed, summary = time.monotonic() - started, heard(driver)['tones']
        if not summary or len(summary) > elapsed / SUMMARY_EVERY + 1:
            failures += 1
            print(f'At full speed ({points} points): {len(summary)} notes in {elapsed:.1f} s')
            continue
        quiet = max(max(t['gains']) for t in summary)
        if quiet >= loud / 2 or {(t['type'], len(t['notes'])) for t in summary} != {('sine', 1)}:
            failures += 1
            print(f'At full speed ({points} points): notes {summary}, a trial\'s loudness {loud}')
        pitches.append((answer, summary[-1]['notes'][0]))
    if len(pitches) == 2 and (pitches[0][0] > pitches[1][0]) != (pitches[0][1] > pitches[1][1]):
        failures += 1
        print(f'At full speed, the estimate\'s pitch: {pitches}')
    return failures


def check_kept(driver, address):
    """On or off stays for a reload of the visit; on, nothing is made
    before the user's gesture, and the first one makes the context."""
    failures = 0
    open_view(driver, address, seed=3, method=3, points=3)
    turn_on(driver)
    driver.refresh()
    WebDriverWait(driver, 30).until(lambda d: view(d, 'state') == 'idle')
    time.sleep(0.3)
    got = heard(driver)
    if pressed(driver) != 'true' or got['contexts']:
        failures += 1
        print(f'Reloaded with the sound on: aria-pressed {pressed(driver)}, {got["contexts"]} contexts before a gesture')
    driver.find_element(By.ID, 'WatchStep').click()
    wait_trials(driver, 1)
    got = heard(driver)
    if got['contexts'] != 1 or got['gestures'] != [True] or len(got['tones']) != 1:
        failures += 1
        print(f'The first step after the reload: {got["contexts"]} contexts, in a gesture {got["gestures"]}, '
              f'{len(got["tones"])} tones')
    driver.find_element(By.ID, 'WatchSound').click()
    driver.refresh()
    WebDriverWait(driver, 30).until(lambda d: view(d, 'state') == 'idle')
    if pressed(driver) != 'false':
        failures += 1
        print(f'Reloaded with the sound turned off: aria-pressed {pressed(driver)}')
    return failures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('page')
    args = parser.parse_args()
    page = pathlib.Path(args.page).resolve()
    failures = 0
    with browser.served(page) as address, tempfile.TemporaryDirectory() as profile:
        driver = browser.browser(profile)
        try:
            driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': INSTRUMENT})
            failures += check_off(driver, address)
            failures += check_toggle(driver, address)
            failures += check_steps(driver, address)
            failures += check_speeds(driver, address)
            failures += check_kept(driver, address)
            failures += console_errors(driver, address)
        finally:
            driver.quit()
    print(f'{failures} failures')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
