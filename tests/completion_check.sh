#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Drives the bash completion as bash does on Tab, for a few prefixes and
# file names with blanks and glob characters (each one word), and
# holds the options of all three completions (bash, zsh, fish) to what each
# command's --help lists; zsh and fish check their files' syntax where
# installed.
#   completion_check.sh HEMIQUEST SOURCE_DIR
set -euo pipefail
bin=$1
dir=$2/packaging/completions
# --help is read for its English headings, whatever the suite's language.
export LC_ALL=C
unset LANGUAGE
fail() { echo "$*"; exit 1; }

source "$dir/hemiquest.bash"
complete -p hemiquest | grep -q -- '-F _hemiquest' || fail "bash: no completion for hemiquest"

# The words bash would offer with the line's last word under the cursor.
offered() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMPREPLY=()
  _hemiquest
  printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | sort | paste -sd ' '
}
expect() {
  local want=$1
  shift
  local got
  got=$(offered "$@")
  [ "$got" = "$want" ] || fail "bash: '$*' offers '$got', not '$want'"
}

expect "run" hemiquest r
expect "converge run table" hemiquest ""
expect "--method" hemiquest run --me
expect "--methods" hemiquest table --me
expect "csv json text" hemiquest run --format ""
expect "csv json text" hemiquest converge --seed 1 --format ""
expect "json" hemiquest table --format = j
expect "1 2 3 4" hemiquest run --method ""
expect "2 3 4 5 6" hemiquest converge --dimension ""
expect "16:9" hemiquest table --size 16
expect "-style -stylesheet" hemiquest -st
expect "" hemiquest run -st  # Qt's options are the window's
expect "" hemiquest --seed 1 r  # a command comes first
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
touch "$scratch/chart.svg" "$scratch/other.png"
expect "$scratch/chart.svg" hemiquest table --plot "$scratch/ch"
# A file's name is one word, whatever blanks or glob characters it holds.
touch "$scratch/a b.svg" "$scratch/g*.svg" "$scratch/gg.svg"
entries() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMPREPLY=()
  _hemiquest
  printf '%s\n' "${COMPREPLY[@]}" | sort
}
for case in "a:$scratch/a b.svg" "g:$scratch/g*.svg"$'\n'"$scratch/gg.svg"; do
  prefix=${case%%:*} want=${case#*:}
  for option in --plot -stylesheet; do
    words=(hemiquest table "$option" "$scratch/$prefix")
    [ "$option" = -stylesheet ] && words=(hemiquest "$option" "$scratch/$prefix")
    got=$(entries "${words[@]}")
    [ "$got" = "$want" ] || fail "bash: '$option $scratch/$prefix' offers '${got//$'\n'/|}', not '${want//$'\n'/|}'"
  done
done

# Each command's options, as its --help lists them.
help_options() {
  "$bin" "$@" --help | grep -E '^  (-h, )?--[a-z]' | grep -oE -- '--[a-z]+' | sort -u | paste -sd ' '
}
all=()
for command in "" run table converge; do
  want=$(help_options $command)
  [ -n "$want" ] || fail "$bin $command --help lists no options"
  all+=($want)
  got=$(offered hemiquest $command --)
  [ "$got" = "$want" ] || fail "bash: '$command --' offers '$got'; --help lists '$want'"
done
commands=$("$bin" --help | sed -n '/^Commands:/,/^$/p' | grep -oE '^  [a-z]+' | sort | paste -sd ' ')
commands=${commands//  /}
[ "$(offered hemiquest "")" = "$commands" ] || fail "bash: offers '$(offered hemiquest "")'; --help lists '$commands'"

# zsh and fish name the same options, and no others.
union=$(printf '%s\n' "${all[@]}" | sort -u | paste -sd ' ')
zsh_options=$(grep -oE -- '--[a-z]+[=[]' "$dir/_hemiquest" | grep -oE -- '--[a-z]+' | sort -u | paste -sd ' ')
zsh_options="$zsh_options $(grep -q -- "{-h,--help}" "$dir/_hemiquest" && echo --help)"
zsh_options=$(printf '%s\n' $zsh_options | sort -u | paste -sd ' ')
[ "$zsh_options" = "$union" ] || fail "zsh names '$zsh_options'; --help lists '$union'"
fish_options=$(grep '^complete' "$dir/hemiquest.fish" | grep -oE -- ' -l [a-z]+' | awk '{print "--" $2}' | sort -u | paste -sd ' ')
[ "$fish_options" = "$union" ] || fail "fish names '$fish_options'; --help lists '$union'"
for c in run table converge; do
  grep -q -- "-a $c " "$dir/hemiquest.fish" || fail "fish lacks the command $c"
  grep -q "\"$c:" "$dir/_hemiquest" || grep -q "'$c:" "$dir/_hemiquest" || fail "zsh lacks the command $c"
done

skipped=()
if command -v zsh >/dev/null; then zsh -n "$dir/_hemiquest" || fail "zsh: syntax"; else skipped+=(zsh); fi
if command -v fish >/dev/null; then
  fish -n "$dir/hemiquest.fish" || fail "fish: syntax"
  # What fish offers for a line, first words only.
  fish_offers() {
    fish --no-config -c "source '$dir/hemiquest.fish'; complete -C '$1'" | cut -f1 | sort | paste -sd ' '
  }
  [ "$(fish_offers 'hemiquest r')" = run ] || fail "fish: 'hemiquest r' offers '$(fish_offers 'hemiquest r')'"
  [ "$(fish_offers 'hemiquest run --me')" = --method ] || fail "fish: 'run --me' offers '$(fish_offers 'hemiquest run --me')'"
  [ "$(fish_offers 'hemiquest table --format ')" = "csv json text" ] || fail "fish: '--format ' offers the wrong values"
  [ "$(fish_offers 'hemiquest run -st')" = "" ] || fail "fish: run offers Qt's options"
  [ "$(fish_offers "hemiquest table --plot $scratch/a")" = "$scratch/a b.svg" ] || fail "fish: splits 'a b.svg'"
else
  skipped+=(fish)
fi
echo "bash completes as --help says; zsh and fish name the same options${skipped:+ (not installed, syntax unchecked: ${skipped[*]})}"
