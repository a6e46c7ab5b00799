# SPDX-License-Identifier: MIT
# bash completion for hemiquest: the commands, each command's options, the
# values of --method, --arc, --dimension, --format, --size and -platform, and files for --plot
# and -stylesheet. tests/completion_check.sh holds it to --help.

_hemiquest() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev=
  ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
  # --format=csv: bash splits at '=' (COMP_WORDBREAKS).
  if [[ $cur == = ]]; then
    cur=
  elif [[ $prev == = ]] && ((COMP_CWORD > 1)); then
    prev=${COMP_WORDS[COMP_CWORD - 2]}
  fi

  case $prev in
    --method) COMPREPLY=($(compgen -W "1 2 3 4" -- "$cur")); return ;;
    --format) COMPREPLY=($(compgen -W "text csv json" -- "$cur")); return ;;
    --arc) COMPREPLY=($(compgen -W "1/3 1/2 2/3 1/4 3/4 1" -- "$cur")); return ;;
    --dimension) COMPREPLY=($(compgen -W "2 3 4 5 6" -- "$cur")); return ;;
    --size) COMPREPLY=($(compgen -W "16:9 4:3 a4 a4-portrait letter letter-portrait" -- "$cur")); return ;;
    -platform) COMPREPLY=($(compgen -W "xcb wayland offscreen" -- "$cur")); return ;;
    -style) COMPREPLY=($(compgen -W "fusion windows" -- "$cur")); return ;;
    --plot | -stylesheet)
      # A name a line, neither split at blanks nor globbed: "a b.svg" and
      # "c*.svg" stay whole, and bash quotes them on the line.
      compopt -o filenames 2>/dev/null
      mapfile -t COMPREPLY < <(compgen -f -- "$cur")
      return
      ;;
    --methods | --points | --trials | --seed | --threads | --dpi | -session | -display | -geometry | \
      -qwindowgeometry | -name | -platformtheme)
      return ;;  # a value of the user's own
  esac

  # A command comes first, straight after the program's name.
  local command=
  ((COMP_CWORD > 1)) && command=${COMP_WORDS[1]}
  local options
  case $command in
    run) options="--method --points --arc --dimension --trials --seed --threads --samples --format --help --version" ;;
    table) options="--methods --points --arc --dimension --trials --seed --threads --format --plot --size --dpi --log --help --version" ;;
    converge) options="--methods --points --arc --dimension --trials --seed --threads --format --plot --size --dpi --help --version" ;;
    *)
      if ((COMP_CWORD == 1)) && [[ $cur != -* ]]; then
        COMPREPLY=($(compgen -W "run table converge" -- "$cur"))
        return
      fi
      options="--seed --help --version"
      # Qt's own options, for the window only.
      [[ $cur == -* && $cur != --* ]] &&
        options+=" -style -stylesheet -platform -platformtheme -reverse -session -display -geometry -qwindowgeometry -name"
      ;;
  esac
  [[ $cur == -* ]] && COMPREPLY=($(compgen -W "$options" -- "$cur"))
}
complete -F _hemiquest hemiquest
