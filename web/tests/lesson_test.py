#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
""""Watch the trials" as a class at a projector uses it, in headless
Chromium against the desktop program.

lesson_test.py PAGE_FOLDER HEMIQUEST

The view opens slowly, the focus at its top; played at ten trials a
second the verdict word, the reason and a bad method's comparison with
Method 3 are those of the same trial stepped; at full speed the estimate
is drawn from the first trial; the next disagreement lands on a set that
straddles the top, with the desktop's count; notices replace each other
and go with their cause; a saved chart names its run and is light in the
dark scheme, in SVG any renderer draws; the keyboard goes where a user
expects; counts take their singular; playback resumes where it was after
the page was away, and an idle view asks for no frames.
"""
import argparse
import base64
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import browser  # noqa: E402
from watch_test import console_errors, next_frame, open_view, run_output, set_target, successes, view, wait_trials  # noqa: E402

# A projector's screen, and the least size of the verdict word there.
PROJECTOR = (1920, 1080)
VERDICT_PX = 40
# Method, points, seed: played at ten a second, then held to the stepped view.
SPEED_CASES = [(3, 5, 11), (1, 3, 4), (4, 6, 2)]
# Method, points, seed for the next disagreement.
SEEK_CASES = [(2, 3, 7), (1, 3, 12), (2, 6, 5)]


def shown_trial(driver):
    """What the stage shows: the trial's number, its verdict word, why, and
    Method 3's verdict beside a bad method's."""
    return driver.execute_script(
        'const e = (id) => document.getElementById(id);'
        'return [e("WatchCircle").dataset.number, e("WatchVerdict").textContent, e("WatchVerdict").dataset.verdict,'
        ' e("WatchWhy").textContent, e("WatchCompare").hidden ? null : e("WatchCompare").textContent];')


def texts(driver):
    return driver.execute_script('return self.hqTexts[document.body.dataset.language].watch')


def counted(text, n):
    """As page-texts.js's counted()."""
    at = n if n < len(text['pick']) else 100 + n % 100
    return text['forms'][int(text['pick'][at])].replace('%n', str(n))


def step_to(driver, address, method, points, seed, number):
    """A fresh view of the run stepped to trial `number`."""
    open_view(driver, address, seed=seed, method=method, points=points)
    if number > 1:
        Select(driver.find_element(By.ID, 'WatchSpeed')).select_by_index(4)
        set_target(driver, number - 1)
        driver.find_element(By.ID, 'WatchPlay').click()
        wait_trials(driver, number - 1)
        set_target(driver, 1000000)
    driver.find_element(By.ID, 'WatchStep').click()
    wait_trials(driver, number)
    next_frame(driver)
    return shown_trial(driver)


def check_speed(driver, address):
    """Opened at ten a second, focus on the title; played, every trial on
    the circle has its own verdict and reason, as stepped to it."""
    failures = 0
    for method, points, seed in SPEED_CASES:
        open_view(driver, address, seed=seed, method=method, points=points)
        speed = driver.find_element(By.ID, 'WatchSpeed').get_property('value')
        focus = driver.execute_script('return document.activeElement.tagName')
        driver.execute_script(
            'self.hqShown = []; const e = (id) => document.getElementById(id);'
            'new MutationObserver(() => self.hqShown.push([e("WatchCircle").dataset.number,'
            ' e("WatchVerdict").textContent, e("WatchVerdict").dataset.verdict, e("WatchWhy").textContent,'
            ' e("WatchCompare").hidden ? null : e("WatchCompare").textContent]))'
            '.observe(e("WatchWhy"), {childList: true, characterData: true, subtree: true});')
        driver.find_element(By.ID, 'WatchPlay').click()
        time.sleep(1.6)
        driver.find_element(By.ID, 'WatchPlay').click()
        WebDriverWait(driver, 5).until(lambda d: view(d, 'playing') == 'false')
        next_frame(driver)
        seen = driver.execute_script('return self.hqShown') + [shown_trial(driver)]
        size = driver.execute_script('return parseFloat(getComputedStyle(document.getElementById("WatchVerdict"))'
                                     '.fontSize)')
        if speed != '1' or focus != 'H1' or size < VERDICT_PX or len(seen) < 8:
            failures += 1
            print(f'Method {method}: opens at speed {speed}, focus on {focus}, verdict {size}px, '
                  f'{len(seen)} trials shown in 1.6 s')
        numbers = [int(s[0]) for s in seen if s[0]]
        if numbers != sorted(numbers):
            failures += 1
            print(f'Method {method}: trials shown out of order {numbers}')
        for picked in {seen[2][0], seen[len(seen) // 2][0], seen[-1][0]}:
            played = next(s for s in seen if s[0] == picked)
            stepped = step_to(driver, address, method, points, seed, int(picked))
            if played != stepped:
                failures += 1
                print(f'Method {method}, trial {picked}: played {played}, stepped {stepped}')
    return failures


def check_first_trials(driver, address):
    """At full speed the estimate starts at the first trial."""
    open_view(driver, address, seed=3, method=3, points=4)
    Select(driver.find_element(By.ID, 'WatchSpeed')).select_by_index(4)
    driver.find_element(By.ID, 'WatchPlay').click()
    wait_trials(driver, 1000000)
    next_frame(driver)
    xs = driver.execute_script('return [...document.querySelector("[data-shape=WatchEstimateLine]").points]'
                               '.map((p) => p.x)')
    # The first hundred trials take two decades of the six to 10^6: a third
    # of the plot's width, which starts at x = 64.
    early = [x for x in xs if x <= 64 + (760 - 64 - 36) / 3 + 0.5]
    if len(early) < 100 or abs(xs[0] - 64) > 0.1:
        print(f'At full speed: {len(early)} points of the estimate in the first hundred trials, the first at {xs[0]}')
        return 1
    return 0


def straddles(points):
    """Within one semicircle, but only across the top: a gap of half a turn
    or more between two neighbours inside [0, 1)."""
    p = sorted(points)
    return p[-1] - p[0] >= 0.5 and any(b - a >= 0.5 for a, b in zip(p, p[1:]))


def check_disagreement(driver, address, hemiquest):
    """The next disagreement: a trial the bad method fails and Method 3
    passes, across the top, the count the desktop's for as many trials;
    offered for the bad methods only."""
    failures = 0
    for method, points, seed in SEEK_CASES:
        open_view(driver, address, seed=seed, method=method, points=points)
        w = texts(driver)
        for _ in range(2):
            before = int(view(driver, 'trials'))
            driver.find_element(By.ID, 'WatchNextDisagreement').click()
            WebDriverWait(driver, 20).until(lambda d: int(view(d, 'trials')) > before)
            next_frame(driver)
            number, word, verdict, why, compare = shown_trial(driver)
            drawn = [float(x) for x in driver.find_element(By.ID, 'WatchCircle').get_attribute('data-drawn').split()]
            trials = int(view(driver, 'trials'))
            expected = successes(run_output(hemiquest, method, 3 if method == 1 else points, seed, trials)[-1])
            agrees = driver.find_element(By.ID, 'WatchCompare').get_attribute('data-agrees')
            if int(number) != trials or verdict != 'failure' or not compare.startswith(w['compareDisagrees']) or \
                    agrees != 'false' or not straddles(drawn) or int(view(driver, 'successes')) != expected:
                failures += 1
                print(f'Method {method}, seed {seed}: trial {number} of {trials}, {verdict}, compare {compare!r}, '
                      f'points {drawn}, {view(driver, "successes")} successes, the desktop {expected}')
    for method in (3, 4):
        open_view(driver, address, seed=1, method=method)
        if driver.find_element(By.ID, 'WatchNextDisagreement').is_displayed():
            failures += 1
            print(f'Method {method} offers the next disagreement')
    return failures


def notice(driver):
    e = driver.find_element(By.ID, 'WatchNotice')
    return e.text if e.is_displayed() else ''


def type_into(driver, field, text):
    e = driver.find_element(By.ID, field)
    e.send_keys(Keys.CONTROL, 'a')
    e.send_keys(text, Keys.TAB)


def check_notices(driver, address):
    """One notice per cause, replaced by the next of its cause, gone when
    the cause goes."""
    failures = 0
    open_view(driver, address, seed=1, points=25)
    from_address = notice(driver)
    type_into(driver, 'WatchArc', '1.5')
    WebDriverWait(driver, 5).until(lambda d: '"1.5"' in notice(d))
    type_into(driver, 'WatchArc', '7')
    WebDriverWait(driver, 5).until(lambda d: '"7"' in notice(d))
    twice = notice(driver)
    type_into(driver, 'WatchArc', '1/3')
    WebDriverWait(driver, 5).until(lambda d: '"7"' not in notice(d))
    kept = notice(driver)
    type_into(driver, 'WatchPoints', '4')
    WebDriverWait(driver, 5).until(lambda d: driver.find_element(By.ID, 'WatchPoints').get_property('value') == '4')
    time.sleep(0.3)
    gone = notice(driver)
    if 'points=25' not in from_address or '"1.5"' in twice or 'points=25' not in kept or gone:
        failures += 1
        print(f'Notices: from the address {from_address!r}, after two arcs refused {twice!r}, after a good arc '
              f'{kept!r}, after the points changed {gone!r}')
    return failures


def mean_brightness(driver, data, kind):
    """The picture's mean brightness (0 to 255), decoded by the browser in a
    blank tab of its own (the page's policy takes no image from data:)."""
    url = f'data:image/{"svg+xml" if kind == "svg" else "png"};base64,{base64.b64encode(data).decode()}'
    page = driver.current_window_handle
    driver.switch_to.new_window('tab')
    try:
        return decoded_brightness(driver, url)
    finally:
        driver.close()
        driver.switch_to.window(page)


def decoded_brightness(driver, url):
    return driver.execute_async_script(
        'const done = arguments[1]; const image = new Image(); image.onload = () => {'
        ' const c = document.createElement("canvas"); c.width = image.width; c.height = image.height;'
        ' const g = c.getContext("2d"); g.drawImage(image, 0, 0);'
        ' const d = g.getImageData(0, 0, c.width, c.height).data; let sum = 0;'
        ' for (let i = 0; i < d.length; i += 4) sum += (d[i] + d[i + 1] + d[i + 2]) / 3;'
        ' done(sum / (d.length / 4)); }; image.onerror = () => done(-1); image.src = arguments[0];', url)


def saved(driver, downloads, kind):
    for f in pathlib.Path(downloads).glob('*'):
        f.unlink()
    driver.find_element(By.CSS_SELECTOR, f'#WatchExport [data-format={kind}]').click()
    WebDriverWait(driver, 20).until(lambda d: [f for f in pathlib.Path(downloads).glob(f'*.{kind}')
                                              if f.stat().st_size > 0])
    return next(pathlib.Path(downloads).glob(f'*.{kind}')).read_bytes()


def check_exports(driver, address, downloads):
    """In the dark scheme: the SVG and PNG light, the caption naming the
    run, nothing a plain renderer lacks; rsvg-convert draws the SVG alike."""
    failures = 0
    driver.execute_cdp_cmd('Emulation.setEmulatedMedia', {'features': [{'name': 'prefers-color-scheme',
                                                                        'value': 'dark'}]})
    try:
        open_view(driver, address, seed=18446744073709551615, method=2, points=4)
        driver.find_element(By.ID, 'WatchPredict').send_keys('0.4')
        for _ in range(3):
            driver.find_element(By.ID, 'WatchStep').click()
        wait_trials(driver, 3)
        driver.find_element(By.ID, 'WatchAnswer').click()
        page = mean_brightness(driver, base64.b64decode(driver.get_screenshot_as_base64()), 'png')
        svg, png = saved(driver, downloads, 'svg'), saved(driver, downloads, 'png')
    finally:
        driver.execute_cdp_cmd('Emulation.setEmulatedMedia', {'features': []})
    text = svg.decode()
    w = texts(driver)
    caption = f'Mehtod 2 (Bad) · 4 points · arc 1/2 · 3 trials · seed 18446744073709551615'
    light = [mean_brightness(driver, svg, 'svg'), mean_brightness(driver, png, 'png')]
    lacking = [k for k in ('paint-order', 'opacity') if k in text]
    if caption not in text or min(light) < 200 or page > 100 or lacking or w['guess'].replace('%1', '0.4') not in text:
        failures += 1
        print(f'Saved in the dark scheme (page {page:.0f}): brightness {light}, caption there {caption in text}, '
              f'uses {lacking}')
    if shutil.which('rsvg-convert'):
        drawn = subprocess.run(['rsvg-convert', '--format', 'png'], input=svg, capture_output=True, check=True).stdout
        by_rsvg = mean_brightness(driver, drawn, 'png')
        if abs(by_rsvg - light[0]) > 6:
            failures += 1
            print(f'rsvg-convert draws the SVG at brightness {by_rsvg:.0f}, the browser at {light[0]:.0f}')
    else:
        print('(rsvg-convert not found: the SVG not drawn outside the browser)')
    return failures


def tab_order(driver, count):
    ids = []
    for _ in range(count):
        driver.switch_to.active_element.send_keys(Keys.TAB)
        e = driver.switch_to.active_element
        ids.append(e.get_attribute('id') or e.get_attribute('data-format'))
    return ids


def check_keyboard(driver, address):
    """Tab from the top takes the settings, then the run; in the method
    list the right arrow steps; Back gives the focus to the link; Play at
    the end of the run says so."""
    failures = 0
    open_view(driver, address, seed=3, method=2)
    order = tab_order(driver, 18)
    wanted = ['WatchBack', 'ShareLink', 'ShareText', 'WatchDimension', 'WatchMethod', 'WatchPoints', 'WatchArc',
              'WatchPredict', 'WatchPlay', 'WatchStep', 'WatchNextDisagreement', 'WatchReset', 'WatchSpeed',
              'WatchTarget', 'WatchSound', 'WatchAnswer', 'WatchProof', 'csv']
    if order[:17] != wanted[:17] or 'csv' not in order:
        failures += 1
        print(f'Tab order {order}')
    method = driver.find_element(By.ID, 'WatchMethod')
    method.send_keys(Keys.ARROW_DOWN)
    WebDriverWait(driver, 5).until(lambda d: method.get_property('value') == '3' and view(d, 'state') == 'idle')
    driver.switch_to.active_element.send_keys(Keys.ARROW_RIGHT)
    WebDriverWait(driver, 5).until(lambda d: view(d, 'trials') == '1')
    if method.get_property('value') != '3':
        failures += 1
        print(f'The right arrow in the method list changed the method to {method.get_property("value")}')
    set_target(driver, 1)
    driver.find_element(By.ID, 'WatchPlay').click()
    WebDriverWait(driver, 5).until(lambda d: notice(d))
    w = texts(driver)
    if notice(driver) != counted(w['atTarget'], 1):
        failures += 1
        print(f'Play at the end of the run says {notice(driver)!r}')
    driver.find_element(By.ID, 'WatchBack').click()
    WebDriverWait(driver, 5).until(lambda d: not d.find_element(By.ID, 'Watch').is_displayed())
    focus = driver.switch_to.active_element.get_attribute('id')
    if focus != 'WatchLink':
        failures += 1
        print(f'Back to the window: the focus on {focus!r}')
    return failures


def check_words(driver, address):
    """One point, one trial, one success in the singular; an arc of the
    whole circle said so; no example guess; Play bold."""
    failures = 0
    for language in browser.languages(sys.argv[1]):
        open_view(driver, address, seed=1, method=3, points=1, arc='1', lang=language)
        driver.find_element(By.ID, 'WatchStep').click()
        wait_trials(driver, 1)
        w = texts(driver)
        question = driver.find_element(By.ID, 'WatchQuestion').text
        count = driver.find_element(By.ID, 'WatchCount').text
        guess = driver.find_element(By.CSS_SELECTOR, 'label[for=WatchPredict]').text
        bold = driver.execute_script('return getComputedStyle(document.getElementById("WatchPlay")).fontWeight')
        one = counted(w['questionWhole'], 1)
        # The count's words before its estimate, in the language's order.
        words = w['count'].split('%3')[0].replace('%1', counted(w['countSuccesses'], 1)).replace(
            '%2', counted(w['countTrials'], 1))
        if question != one or not count.startswith(words.rstrip()) or \
                any(c.isdigit() for c in guess) or bold != '700':
            failures += 1
            print(f'?lang={language}: question {question!r}, count {count!r}, guess {guess!r}, Play {bold}')
    # In English, which has the two forms (Chinese, Japanese and Turkish
    # count with one).
    open_view(driver, address, seed=1, lang='en')
    if counted(texts(driver)['countTrials'], 1) == counted(texts(driver)['countTrials'], 2).replace('2', '1'):
        failures += 1
        print('One trial and two take the same words')
    return failures


def check_background(driver, address):
    """Frozen at a trial a second for three seconds, playback goes on from
    where it was; idle, the view asks for no frame."""
    failures = 0
    open_view(driver, address, seed=8)
    driver.execute_script('self.hqFrames = 0; const ask = window.requestAnimationFrame;'
                          'window.requestAnimationFrame = (f) => { self.hqFrames += 1; return ask(f); };')
    time.sleep(1.0)
    idle = driver.execute_script('return self.hqFrames')
    Select(driver.find_element(By.ID, 'WatchSpeed')).select_by_index(0)
    driver.find_element(By.ID, 'WatchPlay').click()
    time.sleep(1.2)
    before = int(view(driver, 'trials'))
    driver.execute_cdp_cmd('Page.setWebLifecycleState', {'state': 'frozen'})
    time.sleep(3)
    driver.execute_cdp_cmd('Page.setWebLifecycleState', {'state': 'active'})
    time.sleep(0.5)
    after = int(view(driver, 'trials'))
    driver.find_element(By.ID, 'WatchPlay').click()
    if idle > 0 or after - before > 1:
        failures += 1
        print(f'Idle for a second: {idle} frames asked for; away for 3 s at a trial a second: {before} -> {after}')
    return failures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('page')
    parser.add_argument('hemiquest')
    args = parser.parse_args()
    page = pathlib.Path(args.page).resolve()
    failures = 0
    with browser.served(page) as address, tempfile.TemporaryDirectory() as profile, \
            tempfile.TemporaryDirectory() as downloads:
        driver = browser.browser(profile)
        try:
            driver.execute_cdp_cmd('Page.setDownloadBehavior', {'behavior': 'allow', 'downloadPath': downloads})
            driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
                'width': PROJECTOR[0], 'height': PROJECTOR[1], 'deviceScaleFactor': 1, 'mobile': False})
            failures += check_speed(driver, address)
            failures += check_first_trials(driver, address)
            failures += check_disagreement(driver, address, args.hemiquest)
            failures += check_notices(driver, address)
            failures += check_exports(driver, address, downloads)
            failures += check_keyboard(driver, address)
            failures += check_words(driver, address)
            failures += check_background(driver, address)
            failures += console_errors(driver, address)
        finally:
            driver.quit()
    print(f'{failures} failures')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
