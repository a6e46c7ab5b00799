#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The page on the devices of a class, in headless Chromium with the
DevTools protocol's device emulation.

device_test.py PAGE_FOLDER

On a phone (upright and on its side), a 320 px column, a tablet (upright
and on its side) under a finger and on a projector: the window view and
the watch view never scroll sideways, every control is there, each button
and step is a finger's size under a finger, the text reads at 16 px in the
column, the diagram is at least the window's size and drawn at the
screen's density, and a tapped line's drawing is on screen with it, no
keyboard coming up. Turning the phone keeps what it shows; zooming the
projector's page to 150% and 200% enlarges the window as much.
"""
import pathlib
import sys
import tempfile
import time

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import browser  # noqa: E402
from watch_test import console_errors  # noqa: E402

# Name, CSS width and height, device pixels to the CSS pixel, touch, and
# the layout the window view takes there.
DEVICES = [('phone', 390, 844, 3, True, 'column'), ('phone on its side', 844, 390, 3, True, 'column'),
           ('a 320 px column', 320, 640, 2, True, 'column'), ('tablet upright', 768, 1024, 2, True, 'column'),
           ('tablet on its side', 1024, 768, 2, True, 'column'), ('projector', 1920, 1080, 1, False, 'window')]
CONTROLS = ['Memo3', 'Label1', 'SpinEdit1', 'ErrorBtn1', 'ErrBtn2', 'SearchBtn3', 'SearchBtn4', 'Label2', 'Image1',
            'Memo2', 'ShowHideBtn', 'Memo1', 'Memo4', 'StaticText1']
TARGETS = ['ErrorBtn1', 'ErrBtn2', 'SearchBtn3', 'SearchBtn4', 'ShowHideBtn']
WATCH_TARGETS = ['WatchPlay', 'WatchStep', 'WatchReset', 'WatchAnswer', 'WatchMethod', 'WatchSpeed']
FINGER, FINE, READABLE, DIAGRAM = 44, 24, 16, 129
# Zoom as the browser does it: the CSS viewport smaller by the factor, as
# many more device pixels to the CSS pixel.
ZOOMS = [1.5, 2]


def measure(driver, ids):
    return driver.execute_script(
        'const out = {}; for (const id of arguments[0]) { const e = document.getElementById(id);'
        ' const b = e.getBoundingClientRect(); out[id] = {x: b.left, y: b.top, w: b.width, h: b.height,'
        ' font: parseFloat(getComputedStyle(e).fontSize), shown: e.checkVisibility()}; }'
        'const d = document.documentElement; return [out, d.scrollWidth, d.clientWidth, innerHeight];', ids)


def sideways(driver):
    return driver.execute_script('const d = document.documentElement; return d.scrollWidth - d.clientWidth')


def run_and_tap(driver):
    """A Method 3 press with 9 points, its message closed, and a tap on the
    list's third line."""
    driver.find_element(By.ID, 'SearchBtn3').click()
    browser.wait_for_message(driver)
    driver.find_element(By.ID, 'MessageOk').click()
    drawn = browser.body(driver, 'data-drawn') or '0'
    memo = driver.find_element(By.ID, 'Memo2')
    driver.execute_script('arguments[0].scrollIntoView({block: "center"})', memo)
    rect = driver.execute_script('const b = arguments[0].getBoundingClientRect(); return [b.left, b.top]', memo)
    # A finger's tap, on the third row of the list.
    for kind in ('touchStart', 'touchEnd'):
        driver.execute_cdp_cmd('Input.dispatchTouchEvent', {
            'type': kind, 'touchPoints': [] if kind == 'touchEnd' else [{'x': rect[0] + 30, 'y': rect[1] + 50}]})
    WebDriverWait(driver, 10).until(lambda d: (browser.body(d, 'data-drawn') or '0') != drawn)


def check_window_view(driver, address, device):
    name, width, height, ratio, touch, layout = device
    failures = 0
    browser.emulate(driver, width, height, ratio, touch)
    browser.open_page(driver, f'{address}?seed=5&points=9')
    shown_layout = browser.body(driver, 'data-layout')
    run_and_tap(driver)
    rects, scroll_width, client_width, view_height = measure(driver, CONTROLS)
    missing = [i for i, r in rects.items() if not r['shown'] or r['w'] < 1 or r['x'] < -0.5 or
               r['x'] + r['w'] > client_width + 0.5]
    least = FINGER if touch else FINE
    scale = float(browser.body(driver, 'data-scale'))
    small = [i for i in TARGETS if min(rects[i]['w'], rects[i]['h']) < least] if touch else []
    steps = driver.execute_script('return [...document.querySelectorAll("#SpinEdit1Steps button")]'
                                  '.map((b) => Math.min(b.offsetWidth, b.offsetHeight))')
    tiny = [i for i in ('Memo2', 'Memo3', 'SearchBtn3') if layout == 'column' and rects[i]['font'] < READABLE]
    image = driver.execute_script('const c = document.getElementById("Image1"); return [c.width, c.clientWidth]')
    density_ok = layout == 'window' or image[0] == round(image[1] * ratio)
    diagram = rects['Image1']
    together = 0 <= diagram['y'] and diagram['y'] + diagram['h'] <= view_height
    keyboard = driver.execute_script('return document.getElementById("Memo2").inputMode')
    if shown_layout != layout or scroll_width > client_width or missing or small or \
            (touch and min(steps) < FINGER) or tiny or diagram['w'] * scale < DIAGRAM * 0.8 - 0.5 or \
            (layout == 'column' and diagram['w'] < DIAGRAM) or not density_ok or not together or \
            (touch and keyboard != 'none'):
        failures += 1
        print(f'{name}: layout {shown_layout}, {scroll_width - client_width} px sideways, missing {missing}, '
              f'small {small}, steps {steps}, small text {tiny}, diagram {diagram} {image}, on screen with '
              f'the list {together}, keyboard {keyboard!r}')
    return failures


def check_watch_view(driver, address, device):
    name, width, height, ratio, touch, _ = device
    browser.emulate(driver, width, height, ratio, touch)
    driver.get('about:blank')
    driver.get(f'{address}?seed=5&method=2#watch')
    WebDriverWait(driver, 30).until(
        lambda d: d.find_element(By.ID, 'Watch').get_attribute('data-state') == 'idle')
    ids = WATCH_TARGETS + ['WatchCircle', 'WatchChart', 'WatchVerdict', 'WatchCount', 'WatchPoints', 'WatchArc',
                           'WatchPredict', 'WatchTarget', 'WatchNextDisagreement']
    rects, scroll_width, client_width, view_height = measure(driver, ids)
    small = [i for i in WATCH_TARGETS if touch and min(rects[i]['w'], rects[i]['h']) < FINGER]
    missing = [i for i, r in rects.items() if not r['shown'] or r['x'] < -0.5 or r['x'] + r['w'] > client_width + 0.5]
    sideways_view = driver.execute_script('const v = document.getElementById("Watch"); '
                                          'return v.scrollWidth - v.clientWidth')
    if scroll_width > client_width or sideways_view > 0 or small or missing or rects['WatchChart']['h'] > view_height:
        print(f'{name}, watching: {scroll_width - client_width} and {sideways_view} px sideways, small {small}, '
              f'missing {missing}, chart {rects["WatchChart"]}')
        return 1
    return 0


def check_turning(driver, address):
    """A phone turned, and back: the list, the field and the drawing kept."""
    browser.emulate(driver, 390, 844, 3, True)
    browser.open_page(driver, f'{address}?seed=8&points=6')
    run_and_tap(driver)
    state = 'return [document.getElementById("Memo2").value, document.getElementById("SpinEdit1").value]'
    picture = ('const c = document.getElementById("Image1"); const d = c.getContext("2d")'
               '.getImageData(0, 0, c.width, c.height).data; let dark = 0;'
               'for (let i = 0; i < d.length; i += 4) dark += d[i + 1] < 128 ? 1 : 0; return dark;')
    before = driver.execute_script(state)
    for width, height in ((844, 390), (390, 844)):
        browser.emulate(driver, width, height, 3, True)
        time.sleep(0.3)
        driver.execute_async_script('requestAnimationFrame(() => setTimeout(arguments[0], 200))')
        after, dark = driver.execute_script(state), driver.execute_script(picture)
        if after != before or dark == 0 or sideways(driver) > 0:
            print(f'Turned to {width} x {height}: kept {after == before}, the drawing {dark} dark pixels, '
                  f'{sideways(driver)} px sideways')
            return 1
    return 0


def check_zoom(driver, address):
    """The projector's page zoomed to 150% and 200%: the window as many
    times larger on the screen, the page scrolling to reach it all."""
    browser.emulate(driver, 1920, 1080, 1, False)
    browser.open_page(driver, address)
    width = lambda r: driver.execute_script(  # noqa: E731
        'return document.getElementById("Memo2").getBoundingClientRect().width') * r
    at_100 = width(1)
    failures = 0
    for factor in ZOOMS:
        browser.emulate(driver, round(1920 / factor), round(1080 / factor), factor, False)
        time.sleep(0.3)
        grown = width(factor) / at_100
        if abs(grown - factor) > 0.05:
            failures += 1
            print(f'Zoomed to {factor:.0%}: the list {grown:.2f} times as wide on the screen')
    return failures


def main():
    page = pathlib.Path(sys.argv[1]).resolve()
    failures = 0
    with browser.served(page) as address, tempfile.TemporaryDirectory() as profile:
        driver = browser.browser(profile)
        try:
            for device in DEVICES:
                failures += check_window_view(driver, address, device)
                failures += check_watch_view(driver, address, device)
            failures += check_turning(driver, address)
            failures += check_zoom(driver, address)
            failures += console_errors(driver, address)
        finally:
            driver.quit()
    print(f'{failures} failures')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
