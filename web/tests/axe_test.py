#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""axe-core on the page in headless Chromium: no violation of WCAG 2.2 A
and AA or of axe's best practices.

axe_test.py PAGE_FOLDER AXE_MIN_JS

Each view (the window's, #watch), in the light and the dark scheme, in
every language, at a desktop's width and a phone's; the window view also
with what opens over it (a notice, the result message, the About box).
Every violation is printed with its rule, impact, elements and axe's
summary; the test fails on any that the list below does not tolerate.
"""
import argparse
import itertools
import pathlib
import sys
import tempfile

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import browser  # noqa: E402

TAGS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice']
VIEWS = ['window', 'watch']
SCHEMES = ['light', 'dark']
LANGUAGES = browser.languages(sys.argv[1])
# Width: the browser's size, whether it is a phone's (touch, the page's
# viewport).
SCREENS = {1400: (1400, 900, False), 390: (390, 844, True)}
# TOLERATED FOR NOW, at a phone's width only: rules of the layout for
# small screens (target sizes, reflow, scrolling) that it does not meet
# yet; printed all the same, and the list emptied as soon as it does. None
# today. At the desktop's width nothing is ever tolerated.
TOLERATED = {1400: set(), 390: set()}
# What opens over the window view, in English at each width and scheme:
# the address that brings it, and the keys or button that open it.
OVERLAYS = {'notice': ('?points=25', None), 'message': ('?seed=2', 'SearchBtn3'), 'about': ('', Keys.F1)}

RUN_SCRIPT = '''
const done = arguments[arguments.length - 1];
axe.run(document, {runOnly: {type: 'tag', values: arguments[0]}, resultTypes: ['violations']})
  .then((r) => done(r.violations.map((v) => ({id: v.id, impact: v.impact,
      nodes: v.nodes.map((n) => ({target: n.target.join(' '), summary: n.failureSummary}))}))))
  .catch((e) => done(String(e)));
'''


def emulate(driver, width, scheme):
    w, h, phone = SCREENS[width]
    driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                           {'width': w, 'height': h, 'deviceScaleFactor': 1, 'mobile': phone})
    driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': phone, 'maxTouchPoints': 5})
    driver.execute_cdp_cmd('Emulation.setEmulatedMedia',
                           {'features': [{'name': 'prefers-color-scheme', 'value': scheme}]})


def open_view(driver, address, view, query):
    driver.get('about:blank')
    driver.get(address + query + ('#watch' if view == 'watch' else ''))
    if view == 'watch':
        WebDriverWait(driver, 30).until(
            lambda d: d.find_element(By.ID, 'Watch').get_attribute('data-state') == 'idle')
    else:
        WebDriverWait(driver, 30).until(lambda d: browser.body(d, 'data-state') == 'idle')


def violations(driver, axe):
    """axe's violations on the page as it is now."""
    if not driver.execute_script('return typeof axe === "object"'):
        driver.execute_script(axe)
    found = driver.execute_async_script(RUN_SCRIPT, TAGS)
    if isinstance(found, str):
        raise RuntimeError(f'axe failed: {found}')
    return found


def report(case, found, tolerated):
    """Prints each violation; the number not tolerated."""
    failures = 0
    for v in found:
        mark = 'tolerated for now' if v['id'] in tolerated else 'VIOLATION'
        failures += v['id'] not in tolerated
        print(f'{case}: {mark} {v["id"]} ({v["impact"]}), {len(v["nodes"])} elements')
        for n in v['nodes']:
            summary = ' '.join((n['summary'] or '').split())
            print(f'    {n["target"]}: {summary}')
    return failures


def check(driver, address, axe):
    failures = cases = 0
    for view, scheme, language, width in itertools.product(VIEWS, SCHEMES, LANGUAGES, SCREENS):
        emulate(driver, width, scheme)
        open_view(driver, address, view, f'?lang={language}')
        cases += 1
        failures += report(f'{view} view, {scheme}, {language}, {width} px', violations(driver, axe),
                           TOLERATED[width])
    # The watch view on the sphere, its picture focusable, in a language
    # written each way.
    for scheme, language, width in itertools.product(SCHEMES, ['en', 'ar'], SCREENS):
        emulate(driver, width, scheme)
        open_view(driver, address, 'watch', f'?lang={language}&dim=3')
        cases += 1
        failures += report(f'watch view on the sphere, {scheme}, {language}, {width} px', violations(driver, axe),
                           TOLERATED[width])
    for overlay, scheme, width in itertools.product(OVERLAYS, SCHEMES, SCREENS):
        query, opener = OVERLAYS[overlay]
        emulate(driver, width, scheme)
        open_view(driver, address, 'window', query)
        if opener in browser.BUTTONS.values():
            driver.find_element(By.ID, opener).click()
            browser.wait_for_message(driver)
        elif opener:
            driver.find_element(By.ID, 'Memo1').send_keys(opener)
            WebDriverWait(driver, 10).until(lambda d: d.execute_script('return document.getElementById("About").open'))
        elif driver.find_element(By.ID, 'Notice').get_attribute('hidden') is not None:
            print(f'{overlay}: {address}{query} shows no notice')
            failures += 1
        cases += 1
        failures += report(f'window view with the {overlay}, {scheme}, en, {width} px', violations(driver, axe),
                           TOLERATED[width])
    # The watch view with the proof shown on a trial, a bad method's.
    for scheme, width in itertools.product(SCHEMES, SCREENS):
        emulate(driver, width, scheme)
        open_view(driver, address, 'watch', '?lang=en&seed=7&method=2')
        driver.find_element(By.ID, 'WatchProof').click()
        driver.find_element(By.ID, 'WatchStep').click()
        WebDriverWait(driver, 10).until(lambda d: d.find_element(By.ID, 'Watch').get_attribute('data-trials') == '1')
        cases += 1
        failures += report(f'watch view with the proof, {scheme}, en, {width} px', violations(driver, axe),
                           TOLERATED[width])
    return cases, failures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('page')
    parser.add_argument('axe')
    args = parser.parse_args()
    axe_file = pathlib.Path(args.axe)
    if not axe_file.is_file():
        print(f'{axe_file} is missing: npm ci --prefix web installs axe-core (test.sh does under CI)')
        return 1
    axe = axe_file.read_text(encoding='utf-8')
    with tempfile.TemporaryDirectory() as profile, browser.served(pathlib.Path(args.page).resolve()) as address:
        driver = browser.browser(profile)
        try:
            # Scripts of the test's own, which the page's policy would refuse.
            driver.execute_cdp_cmd('Page.setBypassCSP', {'enabled': True})
            version = None
            cases, failures = check(driver, address, axe)
            version = driver.execute_script('return axe.version')
        finally:
            driver.quit()
    print(f'axe-core {version}: {cases} pages, {failures} violations')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
