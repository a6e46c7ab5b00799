#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The page's one engine in headless Chromium: what both views say when it
cannot start or stops under them, texts too long for it, the fields read by
the window's rule, and the diagram's message where a value stops it.

client_test.py PAGE_FOLDER
"""
import argparse
import contextlib
import pathlib
import shutil
import sys
import tempfile
import unittest

from selenium.common.exceptions import TimeoutException
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

from browser import body, browser, served

# The worker as the page makes it, each kept where a test can reach it.
KEEP_WORKERS = '''
self.hqWorkers = [];
self.Worker = class extends Worker {
  constructor(...a) { super(...a); self.hqWorkers.push(this); }
};
'''
# The worker fails as the question of that kind goes to it: it stops, as an
# engine that ran out of memory does, and says so.
FAIL_AT = '''
const w = self.hqWorkers[0], post = w.postMessage.bind(w), kind = arguments[0];
w.postMessage = (m, t) => {
  post(m, t);
  if (m.kind === kind) { w.terminate(); w.dispatchEvent(new ErrorEvent('error', { message: 'stopped' })); }
};
'''
# Texts pasted into the point-count field and the count a press takes from
# each, by the window's rule: blanks before, a sign, decimal or hexadecimal
# ($, 0x) digits and nothing after; any other text is 1; out of range, the
# nearer end.
FIELD_CASES = [('7', 7), (' 5', 5), ('+6', 6), ('$A', 10), ('0x4', 4), ('0X2', 2), ('12', 10), ('-4', 1),
               ('3abc', 1), ('4 ', 1), ('', 1), ('$', 1), ('\u0664', 1), ('99999999999', 1)]
LONG = 2_000_000


def texts(driver):
    return driver.execute_script('return self.hqTexts[document.documentElement.lang]')


def wait(driver, condition, seconds=30):
    try:
        WebDriverWait(driver, seconds).until(condition)
        return True
    except TimeoutException:
        return False


def message(driver):
    """The result message's text once it is open, and closes it."""
    if not wait(driver, lambda d: d.execute_script('return document.getElementById("Message").open')):
        return None
    text = driver.find_element(By.ID, 'MessageText').text
    driver.find_element(By.ID, 'MessageOk').click()
    return text


def watch(driver, address, query=''):
    driver.get('about:blank')
    driver.get(f'{address}{query}#watch')
    wait(driver, lambda d: d.find_element(By.ID, 'Watch').get_attribute('data-state') in ('idle', 'failed'))
    return driver.find_element(By.ID, 'Watch')


def check_missing_engine(driver, folder, where):
    """Without engine-source.js both views say, in the page's language,
    that the simulation cannot run."""
    failures = 0
    for query in ('', '?lang=de'):
        driver.get(f'{where}{query}')
        failed = wait(driver, lambda d: body(d, 'data-state') == 'failed')
        wanted = texts(driver)['notices']['engine']
        wait(driver, lambda d: d.find_element(By.ID, 'NoticeText').text == wanted, 5)
        notice = driver.find_element(By.ID, 'NoticeText').text
        view = watch(driver, where, query)
        said = driver.find_element(By.ID, 'WatchNotice').text
        if not failed or notice != wanted or view.get_attribute('data-state') != 'failed' or said != wanted:
            failures += 1
            print(f'{where}{query} without the engine: state failed {failed}, notice {notice!r}, '
                  f'watch view {view.get_attribute("data-state")} {said!r}; wanted {wanted!r}')
    return failures


def check_engine_stopping(driver, address):
    """An engine that stops under a press, a step or a fast run: the press
    ends in a message and the view in a notice; nothing waits for ever."""
    failures = 0
    driver.get(f'{address}?seed=1')
    wait(driver, lambda d: body(d, 'data-state') == 'idle')
    driver.execute_script(FAIL_AT, 'run')
    wanted = texts(driver)['notices']['engine']
    shown = []
    for _ in range(2):  # and once more, on the engine that has stopped
        driver.find_element(By.ID, 'SearchBtn3').click()
        shown.append(message(driver))
    noticed = wait(driver, lambda d: d.find_element(By.ID, 'NoticeText').text == wanted, 5)
    if shown != [wanted, wanted] or body(driver, 'data-state') != 'failed' or not noticed:
        failures += 1
        print(f'{address}: an engine that stopped under a press: messages {shown}, state '
              f'{body(driver, "data-state")}, notice {driver.find_element(By.ID, "NoticeText").text!r}')
    for kind, control in (('step', 'WatchStep'), ('add', 'WatchPlay')):
        view = watch(driver, address, '?seed=1')
        if kind == 'add':
            driver.execute_script('const s = document.getElementById("WatchSpeed"); s.value = "4";'
                                  's.dispatchEvent(new Event("change"));')
        driver.execute_script(FAIL_AT, kind)
        driver.find_element(By.ID, control).click()
        said = wait(driver, lambda d: view.get_attribute('data-state') == 'failed' and
                    d.find_element(By.ID, 'WatchNotice').text == wanted, 10)
        notice = driver.find_element(By.ID, 'WatchNotice').text
        if not said or notice != wanted or view.get_attribute('data-playing') == 'true':
            failures += 1
            print(f'{address}#watch: an engine that stopped under a {kind}: state {view.get_attribute("data-state")}, '
                  f'notice {notice!r}, playing {view.get_attribute("data-playing")}')
    return failures


def set_field(driver, field_id, text):
    """The field's text as a paste leaves it, then its change."""
    driver.execute_script('const f = document.getElementById(arguments[0]); f.value = arguments[1];'
                          'f.dispatchEvent(new Event("change"));', field_id, text)


def steps_after(driver, view):
    """Whether the view still steps a trial."""
    before = int(view.get_attribute('data-trials') or 0)
    driver.find_element(By.ID, 'WatchStep').click()
    return wait(driver, lambda d: int(view.get_attribute('data-trials') or 0) == before + 1, 10)


def check_long_texts(driver, address, from_folder):
    """Two million characters pasted into each watch field, or in ?arc=
    (from the folder: a server takes no address so long): refused in a
    notice cut short, and the view goes on."""
    failures = 0
    for field_id in ('WatchArc', 'WatchPredict'):
        view = watch(driver, address, '?seed=3')
        set_field(driver, field_id, '7' * LONG)
        works = steps_after(driver, view)
        notice = driver.find_element(By.ID, 'WatchNotice').text
        set_field(driver, 'WatchArc', '1/3')
        # The run started again for that arc: its question names it, and
        # its count (drawn on the next frame) starts from nothing.
        wait(driver, lambda d: '1/3' in d.find_element(By.ID, 'WatchQuestion').text
             and view.get_attribute('data-trials') == '0', 10)
        again = steps_after(driver, view)
        if not works or not again or not 0 < len(notice) < 400 or view.get_attribute('data-state') != 'idle':
            failures += 1
            print(f'{address}#watch: {LONG} characters in {field_id}: steps {works} and {again}, notice of '
                  f'{len(notice)} characters, state {view.get_attribute("data-state")}')
    view = watch(driver, from_folder, '?seed=3&arc=' + '1' * LONG)
    notice = driver.find_element(By.ID, 'WatchNotice').text
    if view.get_attribute('data-state') != 'idle' or not steps_after(driver, view) or not 0 < len(notice) < 400:
        failures += 1
        print(f'{address}?arc= of {LONG} characters: state {view.get_attribute("data-state")}, notice of '
              f'{len(notice)} characters')
    return failures


def check_field_rule(driver, address):
    """Each text in the window's field and in the view's gives the count the
    window's rule gives."""
    failures = 0
    driver.get(f'{address}?seed=5')
    wait(driver, lambda d: body(d, 'data-state') == 'idle')
    for typed, count in FIELD_CASES:
        driver.execute_script('document.getElementById("SpinEdit1").value = arguments[0];', typed)
        driver.find_element(By.ID, 'SearchBtn3').click()
        message(driver)
        first = driver.find_element(By.ID, 'Memo2').get_property('value').split('\n')[0]
        if first.count(',') - 1 != count:
            failures += 1
            print(f'{address}: {typed!r} in the field, a press drew {first!r}, not {count} points')
    view = watch(driver, address, '?seed=5')
    for typed, count in FIELD_CASES:
        set_field(driver, 'WatchPoints', typed)
        taken = wait(driver, lambda d: d.find_element(By.ID, 'WatchPoints').get_property('value') == str(count), 5)
        if not taken or view.get_attribute('data-state') != 'idle':
            failures += 1
            print(f'{address}#watch: {typed!r} in WatchPoints gives '
                  f'{driver.find_element(By.ID, "WatchPoints").get_property("value")!r}, not {count}')
    return failures


def check_overflow(driver, address):
    """A value too large for the diagram: the window's message, in the
    page's language, and what was drawn stays."""
    failures = 0
    for query in ('', '?lang=de'):
        driver.get(f'{address}{query}')
        wait(driver, lambda d: body(d, 'data-state') == 'idle')
        memo = driver.find_element(By.ID, 'Memo2')
        driver.execute_script('arguments[0].value = "0.25,1e400,0.5,Fail,";', memo)
        memo.click()  # the one line, wherever the caret lands
        shown = message(driver)
        wanted = texts(driver)['errors']['overflow']
        if shown != wanted or body(driver, 'data-drawn') is None:
            failures += 1
            print(f'{address}{query}: the overflowing line gave {shown!r}, not {wanted!r}; drawn '
                  f'{body(driver, "data-drawn")}')
    return failures


class EngineClient(unittest.TestCase):
    """Each behaviour a case of its own, reported by name; a case's
    failures are printed with their addresses and values."""
    page = None

    @classmethod
    def setUpClass(cls):
        cls.stack = contextlib.ExitStack()
        scratch = pathlib.Path(cls.stack.enter_context(tempfile.TemporaryDirectory()))
        cls.broken = scratch / 'broken'
        shutil.copytree(cls.page, cls.broken)
        (cls.broken / 'engine-source.js').unlink()
        cls.driver = browser(str(scratch / 'profile'))
        cls.stack.callback(cls.driver.quit)
        cls.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': KEEP_WORKERS})
        cls.broken_address = cls.stack.enter_context(served(cls.broken))
        cls.address = cls.stack.enter_context(served(cls.page))

    @classmethod
    def tearDownClass(cls):
        cls.stack.close()

    def test_a_missing_engine_is_said_in_both_views(self):
        for where in (self.broken_address, (self.broken / 'index.html').as_uri()):
            with self.subTest(where=where):
                self.assertEqual(check_missing_engine(self.driver, self.broken, where), 0)

    def test_an_engine_that_stops_ends_a_press_a_step_and_a_run(self):
        self.assertEqual(check_engine_stopping(self.driver, self.address), 0)

    def test_two_million_characters_are_refused_and_the_view_goes_on(self):
        self.assertEqual(check_long_texts(self.driver, self.address, (self.page / 'index.html').as_uri()), 0)

    def test_the_fields_read_a_text_as_the_windows_field_does(self):
        self.assertEqual(check_field_rule(self.driver, self.address), 0)

    def test_a_value_too_large_for_the_diagram_gives_the_windows_message(self):
        self.assertEqual(check_overflow(self.driver, self.address), 0)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('page')
    args = parser.parse_args()
    EngineClient.page = pathlib.Path(args.page).resolve()
    result = unittest.main(argv=[sys.argv[0], '-v'], exit=False).result
    return 0 if result.wasSuccessful() else 1


if __name__ == '__main__':
    sys.exit(main())
