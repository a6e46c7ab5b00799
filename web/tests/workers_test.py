#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The page's engine on several workers, in headless Chromium, against the
desktop program: runs of more than a block, shared out among 1, 2, 3 and 8
workers, equal `hemiquest run --samples` byte for byte; the watch view's
fast run ends at the same count, the same last trial and the same next one
on 1 and 8 workers; a fast run stopped by a pause, a reset or leaving the
view leaves no worker busy, and played on after the pause ends at `run`'s
count.

workers_test.py PAGE_FOLDER HEMIQUEST
"""
import argparse
import contextlib
import pathlib
import subprocess
import sys
import tempfile
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select, WebDriverWait

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import browser  # noqa: E402
import watch_test  # noqa: E402

BLOCK = 1 << 20
# Method, points, seed, trials: blocks that split unevenly among the
# workers, whole blocks, a block and one trial, and runs of one block or
# less (below one piece too), which one worker runs.
RUN_CASES = [(3, 10, 1, 3 * BLOCK + 1), (4, 5, 18446744073709551615, 5 * BLOCK + 17), (2, 6, 7, 2 * BLOCK),
             (1, 3, 29, BLOCK + 1), (4, 10, 9223372036854775808, 9 * BLOCK - 5), (3, 3, 1234567890123, 200),
             (4, 1, 0, BLOCK)]
WORKERS = [1, 2, 3, 8]
# Method, points, seed, arc, trials: played at full speed from the start.
PLAY_CASES = [(4, 10, 5, None, 20_000_000), (3, 5, 2, '2/3', 3 * BLOCK + 12345), (1, 3, 8, None, BLOCK + 5),
              (3, 4, 6, None, 150)]
# The page's texts joined as `run --samples` prints them.
RUN_IN_PAGE = '''
const [method, points, seed, trials, done] = arguments;
const t = self.hqTexts.en, engine = HemiquestEngineClient.engine(t.maxText);
engine.run(method, points, seed, 0, t.decimalSeparator, trials).then((reply) => {
  const r = reply.result;
  const text = [...HemiquestTexts.listedLines(t, r), HemiquestTexts.resultMessage(t, r)].map((l) => l + '\\n').join('');
  return engine.ping().then((workers) => done({ text, workers: workers.length }));
}, (e) => done({ text: String(e), workers: 0 }));
'''
PING = 'HemiquestEngineClient.engine(0).ping().then(arguments[0], (e) => arguments[0](String(e)));'


def desktop(hemiquest, method, points, seed, trials):
    return subprocess.run([hemiquest, 'run', '--method', str(method), '--points', str(points), '--trials',
                           str(trials), '--seed', str(seed), '--samples'], env={'LC_ALL': 'C', 'LANG': 'C'},
                          check=True, capture_output=True, text=True).stdout


class Workers(unittest.TestCase):
    page = hemiquest = None

    @classmethod
    def setUpClass(cls):
        cls.stack = contextlib.ExitStack()
        cls.driver = browser.browser(cls.stack.enter_context(tempfile.TemporaryDirectory()))
        cls.stack.callback(cls.driver.quit)
        cls.address = cls.stack.enter_context(browser.served(cls.page))

    @classmethod
    def tearDownClass(cls):
        cls.stack.close()

    @contextlib.contextmanager
    def workers(self, count):
        """The pages loaded in the block run on `count` workers."""
        added = self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument',
                                            {'source': f'self.hqEngineWorkers = {count};'})
        try:
            yield
        finally:
            self.driver.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument', added)

    def open_window(self):
        self.driver.get('about:blank')
        self.driver.get(f'{self.address}?lang=en')
        WebDriverWait(self.driver, 30).until(lambda d: browser.body(d, 'data-state') == 'idle')

    def play(self, method, points, seed, arc, trials):
        """A fast run from the start: the count, the last trial and the next
        one stepped after it."""
        d = self.driver
        watch_test.open_view(d, self.address, seed=seed, method=method, points=points, arc=arc)
        watch_test.play_full_speed(d, trials)
        circle = d.find_element(By.ID, 'WatchCircle')
        shown = (watch_test.view(d, 'successes'), circle.get_attribute('data-number'),
                 circle.get_attribute('data-drawn'))
        watch_test.set_target(d, trials + 1)
        d.find_element(By.ID, 'WatchStep').click()
        watch_test.wait_trials(d, trials + 1)
        return shown + (circle.get_attribute('data-line'),)

    def test_runs_of_several_blocks_are_the_desktops_on_any_number_of_workers(self):
        expected = {case: desktop(self.hemiquest, *case) for case in RUN_CASES}
        for count in WORKERS:
            with self.workers(count):
                self.open_window()
                for case in RUN_CASES:
                    with self.subTest(workers=count, case=case):
                        got = self.driver.execute_async_script(RUN_IN_PAGE, case[0], case[1], str(case[2]),
                                                               str(case[3]))
                        self.assertEqual(got['text'], expected[case])
                        self.assertEqual(got['workers'], count)

    def test_a_fast_run_ends_alike_on_one_worker_and_eight(self):
        for case in PLAY_CASES:
            with self.subTest(case=case):
                shown = {}
                for count in (1, 8):
                    with self.workers(count):
                        shown[count] = self.play(*case)
                method, points, seed, arc, trials = case
                expected = watch_test.successes(
                    watch_test.run_output(self.hemiquest, method, points, seed, trials, arc)[-1])
                self.assertEqual(shown[1], shown[8])
                self.assertEqual(shown[8][:2], (str(expected), str(trials)))

    def test_a_stopped_run_leaves_no_worker_busy(self):
        d = self.driver
        stops = {'pause': lambda: d.find_element(By.ID, 'WatchPlay').click(),
                 'reset': lambda: d.find_element(By.ID, 'WatchReset').click(),
                 'leave': lambda: d.execute_script('location.hash = "";')}
        for stop, act in stops.items():
            with self.subTest(stop=stop), self.workers(8):
                watch_test.open_view(d, self.address, seed=3, method=3, points=10)
                watch_test.set_target(d, 100_000_000)
                Select(d.find_element(By.ID, 'WatchSpeed')).select_by_index(4)
                d.find_element(By.ID, 'WatchPlay').click()
                WebDriverWait(d, 30, poll_frequency=0.01).until(
                    lambda d: int(watch_test.view(d, 'trials') or 0) > 4 * BLOCK)
                act()
                WebDriverWait(d, 10).until(lambda d: watch_test.view(d, 'playing') != 'true')
                # The pause's answer waits for every chunk under way.
                d.execute_async_script('HemiquestEngineClient.engine(0).ask({ kind: "pause" }).then(arguments[0]);')
                self.assertEqual(d.execute_async_script(PING), [0] * 8)
                if stop != 'pause':
                    continue
                # Played on to the end: the count of one run of as many trials.
                stopped = int(watch_test.view(d, 'trials'))
                self.assertLess(stopped, 100_000_000)
                trials = stopped + 2 * BLOCK + 7
                watch_test.play_full_speed(d, trials)
                expected = watch_test.successes(watch_test.run_output(self.hemiquest, 3, 10, 3, trials)[-1])
                self.assertEqual(int(watch_test.view(d, 'successes')), expected)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('page')
    parser.add_argument('hemiquest')
    args, tests = parser.parse_known_args()
    Workers.page = pathlib.Path(args.page).resolve()
    Workers.hemiquest = args.hemiquest
    result = unittest.main(argv=[sys.argv[0], '-v', *tests], exit=False).result
    return 0 if result.wasSuccessful() else 1


if __name__ == '__main__':
    sys.exit(main())
