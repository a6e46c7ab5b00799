// SPDX-License-Identifier: MIT
// Writes OUT, the page's service worker, from TEMPLATE: the version, the
// files of the page's folder it caches (their paths from FOLDER, as the
// page names them) and a digest of their paths and contents, so that any
// change to any file gives the cache a new name.
//   node service_worker.cjs OUT TEMPLATE VERSION FOLDER FILE...
'use strict';
const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');

const [out, template, version, folder, ...files] = process.argv.slice(2);
if (!files.length) {
  console.error('usage: node service_worker.cjs OUT TEMPLATE VERSION FOLDER FILE...');
  process.exit(2);
}
const names = [...new Set(files.map((file) => {
  const name = path.relative(folder, file).split(path.sep).join('/');
  if (name.startsWith('../') || path.isAbsolute(name)) {
    console.error(`service_worker.cjs: ${file} is not in ${folder}`);
    process.exit(1);
  }
  return name;
}))].sort();
const hash = crypto.createHash('sha256');
for (const name of names) {
  const content = fs.readFileSync(path.join(folder, name));
  hash.update(`${name}\0${content.length}\0`);
  hash.update(content);
}
// Each value as a JavaScript literal (JSON's are).
const values = {
  VERSION: JSON.stringify(version),
  DIGEST: hash.digest('hex').slice(0, 16),
  FILES: '[\n' + names.map((name) => '  ' + JSON.stringify(name)).join(',\n') + '\n]',
};
const text = fs.readFileSync(template, 'utf8').replace(/@(VERSION|DIGEST|FILES)@/g, (_, key) => values[key]);
fs.writeFileSync(out, text);
