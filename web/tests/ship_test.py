#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The page as it ships, in headless Chromium: unpacked from the zip.

ship_test.py ZIP HQ_CAPTION_WIDTHS

The zip holds one folder with the page and the licences of all it holds
(licences/index.txt names each file's, and every file is named there;
each licence's text is there); unpacked, the page loads from a
local server and from the folder (file://), takes its two faces of
Liberation Sans from its own fonts/ (with their licence beside them),
lays each method button's caption as wide as the window does in its font
(to a pixel at scale 1; they differ by a tenth of one), and requests
nothing from another origin.
"""
import fnmatch
import pathlib
import re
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


# Each licence's file, and words its text holds.
LICENCES = {'licences/Hemiquest.txt': ['MIT License', 'The Hemiquest authors', 'Permission is hereby granted'],
            'licences/Apache-2.0.txt': ['Apache License', 'Version 2.0, January 2004', 'TERMS AND CONDITIONS'],
            'licences/Highway.txt': ['highway', 'Google LLC', 'Apache-2.0'],
            'licences/PCG.txt': ['pcg-cpp', "Melissa O'Neill", 'Apache License, Version 2.0'],
            'licences/emscripten.txt': ['emscripten', 'system/lib/libc/musl', 'system/lib/libcxx',
                                        'Apache-2.0 with LLVM exception', 'portions of this Software are embedded'],
            'fonts/OFL.txt': ['SIL OPEN FONT LICENSE Version 1.1'],
            'licences/fonts-noto-core.txt': ['Upstream-Name: Noto', 'Google', 'OFL-1.1'],
            'licences/fonts-noto-cjk.txt': ['noto-cjk', 'Google', 'SIL']}


def check_licences(archive, page):
    """Every file of the folder is named in the licences' index, and every
    licence the index names is there with its text."""
    index = page / 'licences' / 'index.txt'
    if not index.is_file():
        print(f'{archive}: no licences/index.txt')
        return 1
    text = index.read_text()
    globs = [g for line in text.splitlines() if line.startswith('Files:') for g in line.split()[1:]]
    files = [str(f.relative_to(page)) for f in page.rglob('*') if f.is_file()]
    unnamed = [f for f in files if not any(fnmatch.fnmatch(f, g) for g in globs)]
    named = set(re.findall(r'\bin ([\w./-]+\.txt)', text)) | set(re.findall(r'record in ([\w.-]+\.txt)', text))
    named = {n if '/' in n else f'licences/{n}' for n in named}
    failures = 0
    if unnamed or named != set(LICENCES):
        failures += 1
        print(f'{archive}: files the index does not name: {unnamed}; licences it names {sorted(named)}, '
              f'not {sorted(LICENCES)}')
    for name, words in LICENCES.items():
        path = page / name
        missing = [w for w in words if not path.is_file() or w not in path.read_text()]
        if missing:
            failures += 1
            print(f'{archive}: {name} lacks {missing}')
    return failures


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
        failures += check_licences(archive, page)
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
