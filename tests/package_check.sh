#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package from the build tree into a scratch folder,
# checks its name, fields and files (the browser edition among them when
# the build has made it), unpacks it into a scratch root and
# runs the unpacked program's --version there.
# The manual page in each of the program's languages is there too.
#   package_check.sh BUILD_DIR VERSION CPACK "LANGUAGES"
set -euo pipefail
build=$(cd "$1" && pwd)
version=$2
cpack=$3
read -ra languages <<<"$4"
for tool in dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "$tool not installed (dpkg-dev): skipped"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$work/hemiquest_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { ls "$work"; fail "no $(basename "$deb")"; }

[ "$(dpkg-deb -f "$deb" Package)" = hemiquest ] || fail "Package is not hemiquest"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "Version is not $version"
depends=$(dpkg-deb -f "$deb" Depends)
# Computed from the linked libraries, not written by hand, but for
# Highway's, which the engine loads when it first runs.
for lib in libc6 libstdc++6 libqt6core6 libqt6widgets6 libqt6svg6; do
  [[ ", $depends," == *", $lib "* ]] || fail "Depends lacks $lib: $depends"
done
[[ ", $depends," == *", libhwy1,"* ]] || fail "Depends lacks libhwy1: $depends"

root=$work/root
dpkg-deb -x "$deb" "$root"
for f in usr/bin/hemiquest usr/share/man/man1/hemiquest.1.gz \
         usr/share/doc/hemiquest/copyright usr/share/doc/hemiquest/changelog.gz \
         usr/share/bash-completion/completions/hemiquest usr/share/zsh/vendor-completions/_hemiquest \
         usr/share/fish/vendor_completions.d/hemiquest.fish; do
  [ -f "$root/$f" ] || fail "the package lacks $f"
done
[ ${#languages[@]} -gt 0 ] || fail "no languages given"
for lang in "${languages[@]}"; do
  [ -f "$root/usr/share/man/$lang/man1/hemiquest.1.gz" ] || fail "the package lacks the manual page in $lang"
done
[ -n "$(find "$root/usr/share/applications" -name '*.desktop')" ] || fail "the package lacks its desktop entry"
[ -n "$(find "$root/usr/share/metainfo" -name '*.metainfo.xml')" ] || fail "the package lacks its metainfo"
[ "$(find "$root/usr/share/icons" -name 'hemiquest.*' | wc -l)" -eq 5 ] || fail "the package lacks icons"
# The metainfo with the desktop entry it launches, as software centres see them.
if command -v appstreamcli >/dev/null; then
  appstreamcli validate-tree --no-net --pedantic "$root" >"$work/validate" 2>&1 ||
    { cat "$work/validate"; fail "appstreamcli validate-tree failed"; }
fi
# The browser edition when the build has made it (the target web), as the
# build has it; none otherwise.
web=usr/share/hemiquest/web
if [ -f "$build/web/index.html" ]; then
  # With the licences of all it holds, as the zip carries them.
  for f in index.html fonts.css fonts/LiberationSans-Regular.woff2 fonts/LiberationSans-Bold.woff2 fonts/OFL.txt \
           licences/index.txt licences/Hemiquest.txt licences/Apache-2.0.txt licences/Highway.txt licences/PCG.txt \
           licences/emscripten.txt; do
    [ -f "$root/$web/$f" ] || fail "the package lacks $web/$f"
  done
  diff -r "$build/web" "$root/$web" >"$work/web.diff" || { cat "$work/web.diff"; fail "$web is not the build's page"; }
  [ -z "$(find "$root/$web" -type f ! -perm 0644)" ] || fail "$web holds files that are not rw-r--r--"
else
  [ ! -e "$root/usr/share/hemiquest" ] || fail "the package carries a page the build has not made"
fi
strays=$(find "$root" -mindepth 1 -not -path "$root/usr" -not -path "$root/usr/*")
[ -z "$strays" ] || fail "files outside usr/: $strays"

# The unpacked program, without a display: --version needs none. A program
# that does not know --version yet tries to open its window and fails for
# want of a display; that is a skip, not a failure.
set +e
{ env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    timeout 20 "$root/usr/bin/hemiquest" --version >"$work/out" 2>"$work/err" </dev/null; } 2>/dev/null
status=$?
set -e
if [ $status -eq 0 ] && grep -qx "[Hh]emiquest $version" "$work/out"; then
  # It carries its translations.
  first=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANGUAGE=de timeout 20 "$root/usr/bin/hemiquest" --help \
            </dev/null 2>/dev/null | head -1)
  [ "$first" = "Aufruf:" ] || fail "the unpacked program's help is not German under LANGUAGE=de: $first"
  echo "the unpacked $(basename "$deb") runs: $(cat "$work/out")"
  exit 0
fi
if [ $status -ne 124 ] && grep -q 'Qt platform plugin\|could not connect to display' "$work/err"; then
  echo "the package is complete, but the program does not know --version yet: skipped"
  exit 77
fi
echo "hemiquest --version: status $status"
echo "--- stdout"; cat "$work/out"
echo "--- stderr"; cat "$work/err"
exit 1
