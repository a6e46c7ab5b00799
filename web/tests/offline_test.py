#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The page installable and offline after one visit, in headless Chromium.

offline_test.py PAGE_FOLDER --node NODE --tool service_worker.cjs --template service-worker.js.in

Served on 127.0.0.1, the page registers its service worker, which caches
every file of the folder and controls the page from the next load on; with
the server stopped and the network emulated offline, the window view (with
a query) and the watch view (#watch) load and give the presses and trials
they gave online. The manifest is the browser's to read, with no error and
no reason not to install, and its icons are PNGs of their sizes. A new
build (a file changed, the worker written again by the build's tool) gets a
cache of its own, which replaces the old one once the old page is closed.
Opened from its folder (file://), the page registers nothing and says
nothing in the console.
"""
import argparse
import json
import pathlib
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import urllib.request

from selenium.common.exceptions import TimeoutException
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select, WebDriverWait

from browser import BUTTONS, browser, open_page, wait_for_message
import serve

# Counts the page's registrations of a service worker (self.hqRegistered).
COUNT_REGISTRATIONS = '''
self.hqRegistered = 0;
if (self.ServiceWorkerContainer) {
  const register = ServiceWorkerContainer.prototype.register;
  ServiceWorkerContainer.prototype.register = function (...a) { self.hqRegistered++; return register.apply(this, a); };
}
'''
# The presses and trials held offline to what they were online.
QUERY = '?seed=5&lang=de'
METHOD = 3
WATCH_STEPS = 3
WATCH_TRIALS = 1000


class Server:
    """A folder served on 127.0.0.1 until stop()."""

    def __init__(self, folder):
        self.httpd = serve.server(str(folder))
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()
        self.base = f'http://127.0.0.1:{self.httpd.server_address[1]}/'

    def stop(self):
        if self.httpd:
            self.httpd.shutdown()
            self.httpd.server_close()
            self.httpd = None


def script(driver, text, *arguments):
    """An asynchronous script's answer: text calls done(value)."""
    return driver.execute_async_script('const done = arguments[arguments.length - 1];' + text, *arguments)


def registration(driver, what):
    """What of the page's registration (r) the expression names."""
    return script(driver, f'navigator.serviceWorker.getRegistration().then((r) => done({what}))')


def worker_active(driver):
    """Waits until the page's registration has an activated worker: its
    script's address."""
    WebDriverWait(driver, 60).until(lambda d: registration(d, 'r && r.active && r.active.state') == 'activated')
    return registration(driver, 'r.active.scriptURL')


def controller(driver):
    return driver.execute_script('const c = navigator.serviceWorker.controller; return c && c.scriptURL')


def cache_names(driver):
    return script(driver, 'caches.keys().then(done)')


def console_errors(driver, where):
    errors = [e for e in driver.get_log('browser') if e['level'] in ('SEVERE', 'ERROR')]
    if errors:
        print(f'{where}: console errors: {errors}')
    return len(errors)


def both_views(driver, base):
    """A press of the window view and the watch view's trials, stepped and
    played, with the seed and language of QUERY."""
    open_page(driver, base + 'index.html' + QUERY)
    language = driver.execute_script('return document.documentElement.lang')
    driver.find_element(By.ID, BUTTONS[METHOD]).click()
    press = wait_for_message(driver)
    driver.find_element(By.ID, 'MessageOk').click()
    driver.get('about:blank')
    driver.get(base + 'index.html' + QUERY + '#watch')
    watch = driver.find_element(By.ID, 'Watch')
    WebDriverWait(driver, 30).until(lambda d: watch.get_attribute('data-state') == 'idle')
    for i in range(1, WATCH_STEPS + 1):
        driver.find_element(By.ID, 'WatchStep').click()
        WebDriverWait(driver, 30).until(lambda d: watch.get_attribute('data-trials') == str(i))
    stepped = driver.find_element(By.ID, 'WatchCircle').get_attribute('data-line')
    Select(driver.find_element(By.ID, 'WatchSpeed')).select_by_index(4)
    driver.execute_script('const f = document.getElementById("WatchTarget"); f.value = arguments[0];'
                          'f.dispatchEvent(new Event("change"));', str(WATCH_TRIALS))
    driver.find_element(By.ID, 'WatchPlay').click()
    WebDriverWait(driver, 60, poll_frequency=0.05).until(
        lambda d: watch.get_attribute('data-trials') == str(WATCH_TRIALS) and watch.get_attribute('data-playing') != 'true')
    return {'language': language, 'press': press, 'stepped': stepped, 'successes': watch.get_attribute('data-successes')}


def check_first_visit(driver, base, version):
    """The first visit registers the worker, which caches the version's
    files under one name; from the reload on it controls the page."""
    failures = 0
    open_page(driver, base + 'index.html')
    script_url = worker_active(driver)
    if script_url != base + 'service-worker.js' or driver.execute_script('return self.hqRegistered') != 1:
        failures += 1
        print(f'{base}: the worker is {script_url}, registered {driver.execute_script("return self.hqRegistered")} times')
    open_page(driver, base + 'index.html')
    if controller(driver) != base + 'service-worker.js':
        failures += 1
        print(f'{base}: after a reload the page is controlled by {controller(driver)}')
    names = cache_names(driver)
    if len(names) != 1 or not names[0].startswith(f'hemiquest {base} {version} '):
        failures += 1
        print(f'{base}: the caches are {names}')
    return failures


def check_offline(driver, server, online):
    """With the server stopped and the network emulated offline, both views
    load from the cache and give what they gave online; the folder's own
    address opens index.html."""
    base = server.base
    server.stop()
    driver.execute_cdp_cmd('Network.enable', {})
    driver.execute_cdp_cmd('Network.emulateNetworkConditions',
                           {'offline': True, 'latency': 0, 'downloadThroughput': -1, 'uploadThroughput': -1})
    failures = 0
    try:
        driver.get_log('browser')
        try:
            offline = both_views(driver, base)
        except TimeoutException:
            print(f'Offline a view of {base} did not load or run: {driver.current_url}')
            return failures + 1
        if offline != online:
            failures += 1
            print(f'Offline both views gave {offline}, online {online}')
        open_page(driver, base)
        failures += console_errors(driver, f'{base} offline')
    finally:
        driver.execute_cdp_cmd('Network.emulateNetworkConditions',
                               {'offline': False, 'latency': 0, 'downloadThroughput': -1, 'uploadThroughput': -1})
    return failures


def png_size(data):
    if data[:8] != b'\x89PNG\r\n\x1a\n' or data[12:16] != b'IHDR':
        return None
    return struct.unpack('>II', data[16:24])


def check_manifest(driver, base):
    """The manifest as Chromium reads it: no error, nothing against
    installing, the fields of a standalone app, and icons of their sizes."""
    failures = 0
    open_page(driver, base + 'index.html')
    read = driver.execute_cdp_cmd('Page.getAppManifest', {})
    installable = driver.execute_cdp_cmd('Page.getInstallabilityErrors', {}).get('installabilityErrors')
    if read.get('url') != base + 'hemiquest.webmanifest' or read.get('errors') or installable:
        print(f'{base}: the manifest {read.get("url")}, its errors {read.get("errors")}, against installing {installable}')
        return 1
    manifest = json.loads(read['data'])
    expected = {'name': 'Hemiquest', 'start_url': './index.html', 'scope': './', 'display': 'standalone'}
    wrong = {k: manifest.get(k) for k, v in expected.items() if manifest.get(k) != v}
    window = driver.execute_script('return getComputedStyle(document.body).backgroundColor')
    colour = tuple(int(manifest.get('background_color', '#000000')[i:i + 2], 16) for i in (1, 3, 5))
    if wrong or not manifest.get('short_name') or window != 'rgb({}, {}, {})'.format(*colour):
        failures += 1
        print(f'{base}: the manifest\'s fields {wrong}, its background {colour}, the page\'s {window}')
    sizes = {}
    for icon in manifest.get('icons', []):
        with urllib.request.urlopen(base + icon['src']) as reply:
            data = reply.read()
        if icon['type'] == 'image/png':
            sizes[icon['sizes']] = png_size(data)
        elif b'<svg' not in data:
            failures += 1
            print(f'{base}: the icon {icon["src"]} is no SVG')
    if sizes != {'192x192': (192, 192), '512x512': (512, 512)}:
        failures += 1
        print(f'{base}: the manifest\'s PNG icons are {sizes}')
    return failures


def worker_files(text):
    return json.loads(re.search(r'^const FILES = (\[.*?\]);$', text, re.M | re.S).group(1))


def check_list(page):
    """The worker caches every file of the folder but itself."""
    listed = worker_files((page / 'service-worker.js').read_text())
    files = sorted(str(f.relative_to(page)) for f in page.rglob('*') if f.is_file() and f.name != 'service-worker.js')
    if sorted(listed) != files:
        print(f'The worker caches {sorted(set(listed) - set(files))} that are not there and not '
              f'{sorted(set(files) - set(listed))}')
        return 1
    return 0


def check_new_build(driver, page, args, version):
    """A copy of the folder, visited; then a file changed and the worker
    written again as the build writes it: once the old page is closed the
    new worker takes over with its cache, and the old cache is gone."""
    failures = 0
    with tempfile.TemporaryDirectory() as folder:
        copy = pathlib.Path(folder) / 'web'
        shutil.copytree(page, copy)
        server = Server(copy)
        try:
            failures += check_first_visit(driver, server.base, version)
            old = cache_names(driver)
            with open(copy / 'page.js', 'a') as f:
                f.write('// a later build\n')
            files = [str(copy / name) for name in worker_files((copy / 'service-worker.js').read_text())]
            subprocess.run([args.node, args.tool, str(copy / 'service-worker.js'), args.template, version, str(copy)]
                           + files, check=True)
            script(driver, 'navigator.serviceWorker.getRegistration().then((r) => r.update()).then(() => done(), done)')
            WebDriverWait(driver, 60).until(lambda d: registration(d, 'r.waiting !== null'))
            driver.get('about:blank')  # the old page closed: the new worker activates
            open_page(driver, server.base + 'index.html')
            try:
                WebDriverWait(driver, 60).until(lambda d: cache_names(d) != old and len(cache_names(d)) == 1)
            except TimeoutException:
                pass
            names = cache_names(driver)
            if len(names) != 1 or names[0] in old or not names[0].startswith(f'hemiquest {server.base} {version} '):
                print(f'A new build: the caches were {old}, are {names}')
                return failures + 1
            page_js = script(driver, 'caches.open(arguments[0]).then((c) => c.match("page.js")).then((r) => r.text())'
                             '.then(done)', names[0])
            if not page_js.endswith('// a later build\n'):
                failures += 1
                print(f'A new build: its cache\'s page.js ends {page_js[-40:]!r}')
        finally:
            server.stop()
    return failures


def check_folder(driver, page):
    """From file:// nothing is registered and the console is quiet."""
    address = (page / 'index.html').as_uri()
    driver.get_log('browser')
    open_page(driver, address)
    WebDriverWait(driver, 30).until(lambda d: d.execute_script('return document.readyState') == 'complete')
    failures = console_errors(driver, address)
    if driver.execute_script('return self.hqRegistered') != 0:
        failures += 1
        print(f'{address}: a service worker was registered')
    return failures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('page')
    parser.add_argument('--node', required=True)
    parser.add_argument('--tool', required=True)
    parser.add_argument('--template', required=True)
    args = parser.parse_args()
    page = pathlib.Path(args.page).resolve()
    failures = check_list(page)
    version = re.search(r'data-version="([^"]+)"', (page / 'index.html').read_text()).group(1)
    with tempfile.TemporaryDirectory() as profile:
        driver = browser(profile)
        server = Server(page)
        try:
            driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': COUNT_REGISTRATIONS})
            failures += check_first_visit(driver, server.base, version)
            failures += check_manifest(driver, server.base)
            online = both_views(driver, server.base)
            if online['language'] != 'de':
                failures += 1
                print(f'{server.base}{QUERY}: the page is in {online["language"]}')
            failures += console_errors(driver, server.base)
            failures += check_offline(driver, server, online)
            failures += check_new_build(driver, page, args, version)
            failures += check_folder(driver, page)
        finally:
            server.stop()
            driver.quit()
    print(f'{failures} failures')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
