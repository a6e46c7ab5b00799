#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The sample list Memo2 in headless Chromium: its rows and the drawn
line's mark, as the window's.

sample_list_test.py PAGE_FOLDER

Rows: a sample line longer than the list breaks where the window's list
breaks it. The window's rows are 361 pixels wide (its list's 385 less a
frame of 1, a scroll bar of 14 and margins of 4 on each side), and a
sample line gives Unicode's rules no place to break, so a row ends where
the next character no longer fits: after 8 values of 44.4 pixels at 9 and
10 points, and inside the verdict word at 7. The rows are measured on the
list itself (the height its text takes as it grows by a character).

Mark: a drawing marks the caret's line across all its rows in the
window's mark colour, seen in a screenshot, with the rows above and
below it white; the mark follows the list's scrolling and an edit before
the line, and goes with an edit of the line and with a run; the next
drawing moves it. The list keeps its text and takes typing. In the dark
scheme the list and its mark stay light, black text on them at 4.5:1.
"""
import pathlib
import sys
import tempfile

from selenium.webdriver import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from browser import body, browser, open_page, press_button, screenshot_pixels, served  # noqa: E402

# The window's mark colour (TMemo::MarkColour) and the list's white.
MARK, WHITE = (204, 228, 255), (255, 255, 255)
# A window that holds the page at scale 1, a CSS pixel a device pixel.
WINDOW = (940, 800)
# Method button, points, seed, and each line's rows as the window's list
# (offscreen, Qt's own layout) breaks the first lines: the row lengths in
# characters.
ROWS = [('SearchBtn3', 10, 7, [[48, 17]] * 4),
        ('SearchBtn4', 10, 7, [[48, 17]] * 4),
        ('SearchBtn3', 9, 7, [[48, 11]] * 4),
        ('SearchBtn4', 9, 7, [[48, 11]] * 4),
        # "…,0.944,Succe|ss,": a row ends inside the word, as the window's
        ('SearchBtn3', 7, 7, [[47]] * 4 + [[47, 3]])]

# Each row's length of the list's first lines, measured on a copy of the
# list (its style, its width and margins): where the height its text takes
# grows as the line grows by a character, a row has ended.
ROWS_SCRIPT = """
const memo = document.getElementById('Memo2'), copy = memo.cloneNode();
copy.removeAttribute('id');
copy.style.height = '10px';
memo.parentNode.append(copy);
const rows = memo.value.split('\\n').slice(0, arguments[0]).map((line) => {
  const lengths = [];
  let height = -1, start = 0;
  for (let k = 1; k <= line.length; k++) {
    copy.value = line.slice(0, k);
    if (height >= 0 && copy.scrollHeight > height) {
      lengths.push(k - 1 - start);
      start = k - 1;
    }
    height = copy.scrollHeight;
  }
  lengths.push(line.length - start);
  return lengths;
});
copy.remove();
return rows;
"""

# Where each line of the list lies, in the page's pixels: the top and the
# bottom of its rows (from the height the text up to it takes in a copy of
# the list, less the list's scrolling), and a point across the rows that
# no text reaches (the list's right margin).
LINES_SCRIPT = """
const memo = document.getElementById('Memo2'), copy = memo.cloneNode();
copy.removeAttribute('id');
copy.style.height = '0px';
memo.parentNode.append(copy);
const style = getComputedStyle(memo), box = memo.getBoundingClientRect();
const pad = parseFloat(style.paddingTop) + parseFloat(style.paddingBottom);
const lines = memo.value.split('\\n');
const height = (n) => { copy.value = lines.slice(0, n).join('\\n'); return n === 0 ? pad : copy.scrollHeight; };
const top = box.top + parseFloat(style.borderTopWidth) + parseFloat(style.paddingTop) - memo.scrollTop;
const out = arguments[0].map((i) => [top + height(i) - pad, top + height(i + 1) - pad]);
copy.remove();
return {lines: out, x: box.left + memo.clientWidth - 2, left: box.left + 2, top: box.top,
        bottom: box.top + memo.clientHeight};
"""


def marked_rows(driver, lines):
    """For each line given: whether the pixels across each of its rows,
    where no text is, show the mark (True), the list's white (False), or
    something else (None, also when the line's text does not show on its
    first row); rows out of sight are left out."""
    where = driver.execute_script(LINES_SCRIPT, lines)
    _, image = screenshot_pixels(driver)
    row = driver.execute_script('return parseFloat(getComputedStyle(document.getElementById("Memo2")).lineHeight)'
                                ' || null')
    seen = []
    for top, bottom in where['lines']:
        colours = set()
        y = top + 2
        while y < bottom - 1:
            if where['top'] + 2 < y < where['bottom'] - 2:
                colours.add(image[int(y)][int(where['x'])])
            y += row or 9
        # The line's text shows on its first row, black on the mark too.
        middle = int((top + min(bottom, top + (row or 18))) / 2)
        text = where['top'] < middle < where['bottom'] and any(
            max(image[middle][x]) < 100 for x in range(int(where['left']), int(where['x'])))
        seen.append(None if not text else True if colours == {MARK} else False if colours == {WHITE} else None)
    return seen


def draw_line(driver, line):
    """Ctrl+Enter with the caret in the line, and the drawing done."""
    memo = driver.find_element(By.ID, 'Memo2')
    drawn = body(driver, 'data-drawn') or '0'
    start = len('\n'.join(memo.get_property('value').split('\n')[:line])) + (1 if line else 0)
    # The list as it was scrolled (the focus would bring the caret's old
    # place into view).
    driver.execute_script('const m = arguments[0], top = m.scrollTop; m.focus();'
                          'm.setSelectionRange(arguments[1] + 3, arguments[1] + 3); m.scrollTop = top;', memo, start)
    # Keys to the focused list (send_keys on the element would put the
    # caret at its end).
    ActionChains(driver).key_down(Keys.CONTROL).send_keys(Keys.ENTER).key_up(Keys.CONTROL).perform()
    WebDriverWait(driver, 30).until(lambda d: (body(d, 'data-drawn') or '0') != drawn)


def type_at(driver, offset, keys):
    memo = driver.find_element(By.ID, 'Memo2')
    driver.execute_script('const m = arguments[0], top = m.scrollTop; m.focus();'
                          'm.setSelectionRange(arguments[1], arguments[1]); m.scrollTop = top;', memo, offset)
    ActionChains(driver).send_keys(keys).perform()


def line_start(driver, line):
    value = driver.find_element(By.ID, 'Memo2').get_property('value')
    return len('\n'.join(value.split('\n')[:line])) + 1


def scroll_to(driver, top):
    driver.execute_script('document.getElementById("Memo2").scrollTop = arguments[0];', top)
    driver.execute_script('return new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));')


def check_rows(driver, address):
    failures = 0
    for button, points, seed, want in ROWS:
        open_page(driver, f'{address}?seed={seed}&points={points}')
        press_button(driver, button)
        shown = driver.execute_script(ROWS_SCRIPT, len(want))
        lines = driver.find_element(By.ID, 'Memo2').get_property('value').split('\n')
        # At 9 and 10 points no row ends inside a number.
        inside = [line for line, lengths in zip(lines, shown) if points >= 9 and
                  any(line[sum(lengths[:i + 1]) - 1] != ',' for i in range(len(lengths) - 1))]
        if shown != want or inside:
            failures += 1
            print(f'{address} {button} at {points} points: rows of {shown}, the window\'s {want}; '
                  f'broken inside a number: {inside}')
    return failures


def check_mark(driver, address):
    """A table of steps: what is done, then which of lines 2, 3 and 4 (and
    later ones) are marked."""
    failures = 0
    open_page(driver, f'{address}?seed=7&points=10')
    press_button(driver, 'SearchBtn3')
    lines = driver.find_element(By.ID, 'Memo2').get_property('value').split('\n')
    typed = []
    steps = [
        ('nothing drawn', lambda: None, [2, 3, 4], [False, False, False]),
        ('line 3 drawn', lambda: draw_line(driver, 3), [2, 3, 4], [False, True, False]),
        ('the list scrolled by a row and a half', lambda: scroll_to(driver, 28), [2, 3, 4], [False, True, False]),
        ('a line typed before it', lambda: (scroll_to(driver, 0), type_at(driver, line_start(driver, 1), 'x\n')),
         [3, 4, 5], [False, True, False]),
        ('typed in the line after it', lambda: type_at(driver, line_start(driver, 5), 'y'), [3, 4, 5],
         [False, True, False]),
        ('line 6 drawn', lambda: draw_line(driver, 6), [4, 5, 6, 7], [False, False, True, False]),
        ('typed in the marked line', lambda: type_at(driver, line_start(driver, 6) + 2, '5'), [4, 5, 6, 7],
         [False, False, False, False]),
        ('line 2 drawn', lambda: draw_line(driver, 2), [1, 2, 3], [False, True, False]),
        ('the typing looked at', lambda: typed.append(driver.find_element(By.ID, 'Memo2').get_property('value')),
         [1, 2, 3], [False, True, False]),
        ('a run', lambda: press_button(driver, 'SearchBtn4'), [1, 2, 3], [False, False, False]),
    ]
    for what, do, looked_at, want in steps:
        do()
        shown = marked_rows(driver, looked_at)
        if shown != want:
            failures += 1
            print(f'{address}: after {what}, lines {looked_at} marked {shown}, not {want}')
    # The list took the typing, over the mark too, and its text is its own.
    edited = lines[:1] + ['x'] + lines[1:4] + ['y' + lines[4], lines[5][:2] + '5' + lines[5][2:]] + lines[6:]
    draw_line(driver, 0)
    rect = driver.find_element(By.ID, 'Memo2').rect
    under = driver.execute_script('return document.elementFromPoint(arguments[0], arguments[1]).id',
                                  rect['x'] + 20, rect['y'] + 8)
    if under != 'Memo2' or typed != ['\n'.join(edited)]:
        failures += 1
        print(f'{address}: over the mark lies {under}; the list edited reads {typed[0][:200]!r}')
    return failures


def check_schemes(driver, address):
    """The mark reads in both schemes: black text on it at 4.5:1."""
    failures = 0
    for scheme in ('light', 'dark'):
        driver.execute_cdp_cmd('Emulation.setEmulatedMedia',
                               {'features': [{'name': 'prefers-color-scheme', 'value': scheme}]})
        open_page(driver, f'{address}?seed=3&points=4')
        press_button(driver, 'SearchBtn3')
        draw_line(driver, 1)
        shown = marked_rows(driver, [0, 1, 2])
        text = driver.execute_script('return getComputedStyle(document.getElementById("Memo2")).color')
        if shown != [False, True, False] or text != 'rgb(0, 0, 0)':
            failures += 1
            print(f'{address} in the {scheme} scheme: lines 0 to 2 marked {shown}, text {text}')
    driver.execute_cdp_cmd('Emulation.setEmulatedMedia', {'features': []})
    return failures


def contrast(a, b):
    def lum(c):
        lin = [(v / 255) / 12.92 if v / 255 <= 0.04045 else ((v / 255 + 0.055) / 1.055) ** 2.4 for v in c]
        return 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2]
    la, lb = lum(a), lum(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def main():
    page = pathlib.Path(sys.argv[1]).resolve()
    failures = 0 if contrast(MARK, (0, 0, 0)) >= 4.5 else 1
    with tempfile.TemporaryDirectory() as profile, served(page) as address:
        driver = browser(profile)
        try:
            driver.set_window_size(*WINDOW)
            for where in (address, page.joinpath('index.html').as_uri()):
                failures += check_rows(driver, where)
            failures += check_mark(driver, address) + check_schemes(driver, address)
            errors = [e for e in driver.get_log('browser') if e['level'] == 'SEVERE']
            if errors:
                failures += 1
                print(f'console errors: {errors}')
        finally:
            driver.quit()
    print(f'{failures} failure(s)' if failures else 'the list breaks and marks its lines as the window\'s')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
