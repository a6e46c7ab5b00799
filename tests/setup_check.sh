#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The set-up's check of the installed Debian packages, against stand-ins for
# dpkg-query and dpkg (a machine with an amd64 and an arm64 copy of every
# library) and for apt-get and sudo, which record what they are asked.
#   setup_check.sh SETUP_SH
set -euo pipefail
setup=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }

mkdir "$work/bin"
# dpkg-query -W -f FORMAT NAME...: one entry per copy of each NAME. Packages
# named in FAKE_ALL are of architecture all; those in FAKE_ARM64_ONLY have
# only their arm64 copy; every other has an amd64 and an arm64 copy. A
# NAME:ARCH picks one copy.
cat >"$work/bin/dpkg-query" <<'STANDIN'
#!/usr/bin/env bash
[ "$1" = -W ] || exit 2
format=${2#-f=}
shift 2
status=0
for name; do
  base=${name%%:*}
  if [[ " $FAKE_ALL " == *" $base "* ]]; then copies=(all)
  elif [[ " $FAKE_ARM64_ONLY " == *" $base "* ]]; then copies=(arm64)
  else copies=(amd64 arm64)
  fi
  found=0
  for arch in "${copies[@]}"; do
    [ "$base" = "$name" ] || [ "$name" = "$base:$arch" ] || continue
    out=${format//'${db:Status-Abbrev}'/ii }
    out=${out//'${Status}'/install ok installed}
    out=${out//'${Architecture}'/$arch}
    out=${out//'${Package}'/$base}
    printf '%b' "$out"
    found=1
  done
  [ $found = 1 ] || { echo "dpkg-query: no packages found matching $name" >&2; status=1; }
done
exit $status
STANDIN
cat >"$work/bin/dpkg" <<'STANDIN'
#!/usr/bin/env bash
case $1 in
  --print-architecture) echo amd64 ;;
  --print-foreign-architectures) echo arm64 ;;
  *) echo "dpkg $*" >>"$FAKE_LOG" ;;
esac
STANDIN
cat >"$work/bin/apt-get" <<'STANDIN'
#!/usr/bin/env bash
echo "apt-get $*" >>"$FAKE_LOG"
STANDIN
cat >"$work/bin/sudo" <<'STANDIN'
#!/usr/bin/env bash
exec "$@"
STANDIN
# A user who is not root, so that sudo (the stand-in) is asked.
printf '#!/bin/sh\necho 1000\n' >"$work/bin/id"
chmod +x "$work/bin/"*
export PATH=$work/bin:$PATH FAKE_LOG=$work/log FAKE_ALL="fonts-liberation locales" FAKE_ARM64_ONLY=

# setup [VAR=VALUE...]: sources the set-up as run.sh does, its output in
# $work/out and what it asked of apt-get and dpkg in $work/log.
setup() {
  : >"$work/log"
  env "$@" bash -c 'source "$1"' setup "$setup" >"$work/out" 2>&1
}

# Every package installed, with a second copy for arm64 beside most: nothing
# is missing, nothing is installed; with CI's arm64 packages too.
for ci in "" true; do
  [ -z "$(env CI=$ci bash "$setup" --missing)" ] || fail "CI=$ci: reported missing: $(env CI=$ci bash "$setup" --missing)"
  setup CI=$ci || { cat "$work/out"; fail "CI=$ci: the set-up failed"; }
  [ ! -s "$work/out" ] || { cat "$work/out"; fail "CI=$ci: the set-up printed something"; }
  [ ! -s "$work/log" ] || { cat "$work/log"; fail "CI=$ci: the set-up ran apt-get or changed dpkg"; }
done

# Only the arm64 copy of libhwy-dev: the native one is missing, and only it
# is installed.
export FAKE_ARM64_ONLY=libhwy-dev
[ "$(CI= bash "$setup" --missing)" = libhwy-dev ] || fail "reported missing: $(CI= bash "$setup" --missing)"
setup CI= || { cat "$work/out"; fail "the set-up failed"; }
grep -q 'missing Debian packages.*: libhwy-dev$' "$work/out" || { cat "$work/out"; fail "libhwy-dev not named"; }
[ "$(cat "$work/log")" = "apt-get update
apt-get -o DPkg::Lock::Timeout=300 install -y libhwy-dev" ] || { cat "$work/log"; fail "apt-get asked otherwise"; }
# With CI's arm64 packages, the arm64 copy counts as there.
[ "$(CI=true bash "$setup" --missing)" = libhwy-dev ] || fail "CI: reported missing: $(CI=true bash "$setup" --missing)"
echo "the set-up finds every package of two copies installed, and installs just the missing native copy"
