#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix and checks the installed tree:
# the program, the desktop entry and the AppStream metainfo (validated when
# their checkers are installed), the icons, the manual page, the shell
# completions, the copyright and the changelog, and the browser edition
# when the build has made it; the desktop entry, the metainfo and the
# manual page in each of the program's languages.
#   install_check.sh BUILD_DIR "LANGUAGES"
set -euo pipefail
build=$(cd "$1" && pwd)
read -ra languages <<<"$2"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
cd "$prefix"

fail() { echo "$*"; exit 1; }
# One reverse-domain id names the metainfo and the desktop entry.
metainfo=(share/metainfo/*.metainfo.xml)
[ ${#metainfo[@]} -eq 1 ] && [ -f "${metainfo[0]}" ] || fail "not one metainfo file: ${metainfo[*]}"
id=$(basename "${metainfo[0]}" .metainfo.xml)
for f in bin/hemiquest share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/scalable/apps/hemiquest.svg share/man/man1/hemiquest.1.gz \
         share/doc/hemiquest/copyright share/doc/hemiquest/changelog.gz \
         share/bash-completion/completions/hemiquest share/zsh/vendor-completions/_hemiquest \
         share/fish/vendor_completions.d/hemiquest.fish; do
  [ -f "$f" ] || fail "missing: $f"
done
# The browser edition, when the build has made it.
if [ -f "$build/web/index.html" ]; then
  diff -r "$build/web" share/hemiquest/web >/dev/null || fail "share/hemiquest/web is not the build's page"
else
  [ ! -e share/hemiquest ] || fail "share/hemiquest holds a page the build has not made"
fi
grep -q '^complete -F _hemiquest hemiquest$' share/bash-completion/completions/hemiquest || fail "bash completion"
head -1 share/zsh/vendor-completions/_hemiquest | grep -qx '#compdef hemiquest' || fail "zsh completion"
grep -q '^complete -c hemiquest ' share/fish/vendor_completions.d/hemiquest.fish || fail "fish completion"
[ -x bin/hemiquest ] || fail "not executable: bin/hemiquest"
grep -q '^Categories=Education;Math;$' "share/applications/$id.desktop" || fail "desktop entry: categories"
grep -q '<svg' share/icons/hicolor/scalable/apps/hemiquest.svg || fail "the scalable icon is no SVG"
# The program carries its translations.
first=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANGUAGE=es bin/hemiquest --help </dev/null 2>/dev/null | head -1)
[ "$first" = "Uso:" ] || fail "the installed program's help is not Spanish under LANGUAGE=es: $first"
# The name and the summary in every language of the program, and its
# manual page where man looks for the language's (its NAME line not the
# English one).
[ ${#languages[@]} -gt 0 ] || fail "no languages given"
english_name=$(zcat share/man/man1/hemiquest.1.gz | sed -n '/^\.SH NAME$/{n;p;q}')
for lang in "${languages[@]}"; do
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$lang\]=." "share/applications/$id.desktop" || fail "desktop entry: no $key[$lang]"
  done
  grep -q "<summary xml:lang=\"$lang\">" "share/metainfo/$id.metainfo.xml" || fail "metainfo: no summary in $lang"
  page=share/man/$lang/man1/hemiquest.1.gz
  [ -f "$page" ] || fail "missing: $page"
  name=$(zcat "$page" | sed -n '/^\.SH NAME$/{n;p;q}')
  [[ $name == 'hemiquest \- '?* && $name != "$english_name" ]] || fail "$page: NAME line $name"
done

# Each PNG icon is as wide and as high as its folder says (the PNG header
# holds both as big-endian words from byte 16).
for size in 48 64 128 256; do
  png=share/icons/hicolor/${size}x${size}/apps/hemiquest.png
  [ -f "$png" ] || fail "missing: $png"
  [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "not a PNG: $png"
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "$png is ${w}x${h}"
done

# The manual page and the changelog are gzip without a name or a time.
for gz in share/man/man1/hemiquest.1.gz share/man/*/man1/hemiquest.1.gz share/doc/hemiquest/changelog.gz; do
  gzip -t "$gz" || fail "not gzip: $gz"
  [ "$(od -An -tu1 -j3 -N5 "$gz" | tr -s ' ')" = " 0 0 0 0 0" ] || fail "$gz keeps a name or a time stamp"
done
for section in "EXIT STATUS" ENVIRONMENT FILES BUGS AUTHORS "SEE ALSO"; do
  zcat share/man/man1/hemiquest.1.gz | grep -qx "\.SH $section" || fail "the manual page lacks $section"
done
zcat share/doc/hemiquest/changelog.gz | head -1 | grep -q '^hemiquest ([0-9.]*) unstable; urgency=medium$' ||
  fail "the changelog does not start with a Debian entry"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' share/doc/hemiquest/copyright ||
  fail "the copyright file is not machine-readable"

skipped=()
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "share/applications/$id.desktop"
else
  skipped+=("desktop-file-validate (desktop-file-utils)")
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic "share/metainfo/$id.metainfo.xml" >/dev/null ||
    { appstreamcli validate --no-net --pedantic "share/metainfo/$id.metainfo.xml"; exit 1; }
else
  skipped+=("appstreamcli (appstream)")
fi
if [ ${#skipped[@]} -gt 0 ]; then
  echo "installed tree is complete; not installed, so skipped: ${skipped[*]}"
  exit 77
fi
echo "installed tree is complete and validates"
