#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The page as it ships, in headless Chromium: unpacked from the zip.

ship_test.py ZIP HQ_CAPTION_WIDTHS

The zip holds one folder with the page; unpacked, the page loads from a
local server and from the folder (file://), takes its two faces of
Liberation Sans from its own fonts/ (with their licence beside them),
lays each method button's caption as wide as the window does in its font
(to a pixel at scale 1; they differ by a tenth of one), and requests
nothing from another origin.
"""
import pathlib
import subprocess
import sys
import tempfile
import threading
import zipfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / 'tools'))
import browser  # noqa: E402
import serve  # noqa: E402

FACES = {'LiberationSans-Regular.woff2': '400', 'LiberationSans-Bold.woff2': '700'}
# A Chromium window that holds the page at scale 1.
WINDOW = (940, 800)
# The caption widths' tolerance: Qt and Chromium shape the same font, but
# each rounds its own way.
TOLERANCE = 1.0


def unpack(archive, into):
    """The one folder the zip holds, unpacked."""
    with zipfile.ZipFile(archive) as z:
        tops = {name.split('/')[0] for name in z.namelist()}
        if len(tops) != 1:
            raise SystemExit(f'{archive} holds {sorted(tops)}, not one folder')
        z.extractall(into)
    return pathlib.Path(into, tops.pop())


def window_widths(tool):
    """The window's caption widths: id -> (width, family, pixel size)."""
    lines = subprocess.run([tool], capture_output=True, text=True, check=True).stdout.splitlines()
    return {i: (float(w), family, int(size)) for i, w, family, size in (line.split('\t') for line in lines)}


def check_fonts(driver, address):
    """Both faces loaded from the page's fonts/, and the text in them."""
    faces, used = driver.execute_script(
        'return document.fonts.ready.then(() => [Array.from(document.fonts, (f) => [f.family, f.weight, f.status]),'
        ' [document.fonts.check(\'16px "Liberation Sans"\'), document.fonts.check(\'bold 13.6px "Liberation Sans"\'),'
        '  getComputedStyle(document.getElementById("SearchBtn3")).fontFamily]]);')
    failures = 0
    loaded = {(family.strip('"'), weight) for family, weight, status in faces if status == 'loaded'}
    if loaded != {('Liberation Sans', w) for w in FACES.values()} or not all(used[:2]):
        failures += 1
        print(f'{address}: font faces {faces}, checks {used}')
    if not used[2].startswith('"Liberation Sans"'):
        failures += 1
        print(f'{address}: the buttons are set in {used[2]}')
    return failures


def check_widths(driver, address, widths):
    """Each method button's caption as wide as the window's, at scale 1."""
    scale, shown = driver.execute_script(
        'const r = document.createRange();'
        'return [Number(document.body.dataset.scale), Object.fromEntries(arguments[0].map((id) => {'
        ' const b = document.getElementById(id); r.selectNodeContents(b);'
        ' return [id, [r.getBoundingClientRect().width, parseFloat(getComputedStyle(b).fontSize)]]; }))];',
        list(widths))
    failures = 0
    if scale != 1:
        print(f'{address}: the page is at scale {scale} in a window of {WINDOW}')
        return 1
    for button, (width, family, size) in widths.items():
        if abs(shown[button][0] - width) > TOLERANCE or shown[button][1] != size:
            failures += 1
            print(f'{address}: {button}\'s caption {shown[button][0]:.2f} px wide at {shown[button][1]} px, '
                  f'the window\'s {width:.2f} px at {size} px ({family})')
    return failures


def check_origins(driver, address):
    """Everything the page loaded came from where the page came from (from
    a folder, the page's policy would refuse and log any other)."""
    origin = address.rsplit('/', 1)[0] + '/'
    loaded = driver.execute_script(
        'return performance.getEntriesByType("resource").map((e) => e.name);')
    strays = [u for u in loaded if not u.startswith(origin)]
    fonts = {u.rsplit('/', 1)[1] for u in loaded if '/fonts/' in u}
    failures = 0
    if strays:
        failures += 1
        print(f'{address}: requested from elsewhere: {strays}')
    # A page from a folder lists none of its files (they have no timing).
    if address.startswith('http') and fonts != set(FACES):
        failures += 1
        print(f'{address}: fonts loaded: {sorted(fonts)}')
    return failures


def main():
    archive, tool = sys.argv[1:3]
    widths = window_widths(tool)
    failures = 0
    with tempfile.TemporaryDirectory() as scratch, tempfile.TemporaryDirectory() as profile:
        page = unpack(archive, scratch)
        licence = page / 'fonts' / 'OFL.txt'
        if not licence.is_file() or 'SIL OPEN FONT LICENSE Version 1.1' not in licence.read_text():
            failures += 1
            print(f'{archive}: no font licence beside the fonts')
        httpd = serve.server(str(page))
        threading.Thread(target=httpd.serve_forever, daemon=True).start()
        driver = browser.browser(profile)
        try:
            driver.set_window_size(*WINDOW)
            for address in (f'http://127.0.0.1:{httpd.server_address[1]}/index.html',
                            page.joinpath('index.html').as_uri()):
                browser.open_page(driver, address)
                failures += check_fonts(driver, address) + check_widths(driver, address, widths)
                failures += check_origins(driver, address)
                errors = [e for e in driver.get_log('browser') if e['level'] == 'SEVERE']
                if errors:
                    failures += 1
                    print(f'{address}: console errors {errors}')
        finally:
            driver.quit()
            httpd.shutdown()
    print(f'{failures} failure(s)' if failures else 'the unpacked page loads its own fonts, at the window\'s widths')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
