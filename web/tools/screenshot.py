#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A picture of the page in headless Chromium, as tools/screenshot.sh takes
the window's: the page at scale 1 on a screen of 120 pixels per inch (a
device pixel per design pixel, so that both pictures are the window's
size), after a press of "Method 3 (Good)", its message closed and the fifth
sample line clicked.

screenshot.py PAGE_FOLDER OUT.png [SEED]
"""
import pathlib
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / 'tests'))
import browser  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402

# The window's client area in CSS pixels (a design pixel is 0.8 of one),
# and 120 / 96 device pixels to the CSS pixel.
WIDTH, HEIGHT, DEVICE_SCALE = 940, 582, 1.25


def main():
    page, out = pathlib.Path(sys.argv[1]).resolve(), sys.argv[2]
    seed = sys.argv[3] if len(sys.argv) > 3 else '1'
    with tempfile.TemporaryDirectory() as profile:
        driver = browser.browser(profile)
        try:
            driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                                   {'width': WIDTH, 'height': HEIGHT, 'deviceScaleFactor': DEVICE_SCALE,
                                    'mobile': False})
            browser.open_page(driver, page.joinpath('index.html').as_uri() + f'?seed={seed}')
            driver.find_element(By.ID, 'SearchBtn3').click()
            browser.wait_for_message(driver)
            driver.find_element(By.ID, 'MessageOk').click()
            drawn = driver.find_element(By.TAG_NAME, 'body').get_attribute('data-drawn') or '0'
            memo = driver.find_element(By.ID, 'Memo2')
            # The fifth line, where the window's picture clicks it: 112 and
            # 40 design pixels into the list, from the list's centre.
            ActionChains(driver).move_to_element_with_offset(
                memo, int(40 * 0.8 - memo.size['width'] / 2), int(112 * 0.8 - memo.size['height'] / 2)).click().perform()
            WebDriverWait(driver, 30).until(
                lambda d: (d.find_element(By.TAG_NAME, 'body').get_attribute('data-drawn') or '0') != drawn)
            driver.execute_script('document.activeElement.blur();')  # no caret in the picture
            driver.save_screenshot(out)
        finally:
            driver.quit()
    print(f'saved {out}')
    return 0


if __name__ == '__main__':
    sys.exit(main())
