# SPDX-License-Identifier: MIT
"""What every browser test of the page shares: headless Chromium as the
tests drive it, and the page's folder served on 127.0.0.1."""
import contextlib
import os
import pathlib
import sys
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / 'tools'))
import serve  # noqa: E402


# The window's method buttons, by their methods' numbers.
BUTTONS = {1: 'ErrorBtn1', 2: 'ErrBtn2', 3: 'SearchBtn3', 4: 'SearchBtn4'}


def browser(profile, languages=None):
    """Headless Chromium with a profile of its own, its console kept; the
    browser's languages where given ('de,en')."""
    options = webdriver.ChromeOptions()
    if languages:
        options.add_experimental_option('prefs', {'intl.accept_languages': languages})
    options.binary_location = '/usr/bin/chromium'
    arguments = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                 '--disable-component-update', '--disable-sync', '--window-size=1280,800', '--user-data-dir=' + profile]
    if os.geteuid() == 0:
        arguments.append('--no-sandbox')  # Chromium's sandbox refuses to run as root
    for a in arguments:
        options.add_argument(a)
    options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    return webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)


@contextlib.contextmanager
def served(folder):
    """The folder served on 127.0.0.1 while the block runs: its index.html's
    address."""
    httpd = serve.server(str(folder))
    threading.Thread(target=httpd.serve_forever, daemon=True).start()
    try:
        yield f'http://127.0.0.1:{httpd.server_address[1]}/index.html'
    finally:
        httpd.shutdown()
        httpd.server_close()


def languages(folder):
    """The page's languages, as texts.js has them (en first)."""
    import json
    text = (pathlib.Path(folder) / 'texts.js').read_text(encoding='utf-8')
    start = text.index('self.hqTexts = ') + len('self.hqTexts = ')
    found = json.loads(text[start:text.index(';\nself.hqFacts')])
    return ['en'] + sorted(language for language in found if language != 'en')


def emulate(driver, width, height, ratio, touch):
    """A device by the DevTools protocol: its CSS size, device pixels to
    the CSS pixel, and a finger (a coarse pointer) or a mouse."""
    driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                           {'width': width, 'height': height, 'deviceScaleFactor': ratio, 'mobile': touch})
    driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': touch, 'maxTouchPoints': 5 if touch else 1})


def body(driver, name):
    """An attribute of the page's body (data-state, data-drawn, ...)."""
    return driver.find_element(By.TAG_NAME, 'body').get_attribute(name)


def open_page(driver, address):
    """Navigates to the window view and waits until it takes a press."""
    driver.get(address)
    WebDriverWait(driver, 30).until(lambda d: d.find_element(By.TAG_NAME, 'body').get_attribute('data-state') == 'idle')



def press_button(driver, button):
    """Presses a button of the loaded page and closes its message: the
    sample list and the message, as `hemiquest run --samples` prints them."""
    driver.find_element(By.ID, button).click()
    message = wait_for_message(driver)
    driver.find_element(By.ID, 'MessageOk').click()  # the page is out of reach while its message is open
    lines = driver.find_element(By.ID, 'Memo2').get_property('value')
    return (lines + '\n' if lines else '') + message + '\n'



def wait_for_message(driver):
    """The result message's text once its dialog is open."""
    WebDriverWait(driver, 60).until(lambda d: d.execute_script('return document.getElementById("Message").open'))
    return driver.find_element(By.ID, 'MessageText').get_property('textContent')  # .text would change a no-break space


def screenshot_pixels(driver):
    """The page's screenshot as (width, rows of (r, g, b) tuples): the PNG
    Chromium writes (8 bits a channel, RGB or RGBA, not interlaced),
    decoded with the standard library alone."""
    import struct
    import zlib
    png = driver.get_screenshot_as_png()
    at, chunks, header = 8, [], None
    while at < len(png):
        length, kind = struct.unpack('>I4s', png[at:at + 8])
        data = png[at + 8:at + 8 + length]
        if kind == b'IHDR':
            header = struct.unpack('>IIBBBBB', data)
        elif kind == b'IDAT':
            chunks.append(data)
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f'a PNG of depth {depth}, colour type {colour}, interlace {interlace}')
    channels = 3 if colour == 2 else 4
    raw, stride = zlib.decompress(b''.join(chunks)), width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up, corner = previous[i], previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        rows.append([tuple(line[x:x + 3]) for x in range(0, stride, channels)])
        previous = line
    return width, rows
