# SPDX-License-Identifier: MIT
# fish completion for hemiquest: the commands, each command's options and
# their values, files for --plot. tests/completion_check.sh holds its
# options to --help.

set -l commands run table converge
complete -c hemiquest -f

complete -c hemiquest -n __fish_use_subcommand -a run -d "one of the window's methods, on every core"
complete -c hemiquest -n __fish_use_subcommand -a table -d "the methods for each point count, next to the answer"
complete -c hemiquest -n __fish_use_subcommand -a converge -d "each method's running estimate as its trials grow"

complete -c hemiquest -l seed -x -d "makes the runs reproducible (0 to 2^64-1)"
complete -c hemiquest -s h -l help -d "shows the help"
complete -c hemiquest -l version -d "shows the version"

set -l run "__fish_seen_subcommand_from run"
set -l any "__fish_seen_subcommand_from $commands"
set -l chart "__fish_seen_subcommand_from table converge"
complete -c hemiquest -n $run -l method -x -a "1 2 3 4" -d "the method to run"
complete -c hemiquest -n $run -l samples -d "first the sample lines the window would list"
complete -c hemiquest -n "__fish_seen_subcommand_from run converge" -l points -x -a "1 2 3 4 5 6 7 8 9 10" -d "points per circle"
complete -c hemiquest -n "__fish_seen_subcommand_from table" -l points -x -d "point counts, such as 1-10 or 2-4,8"
complete -c hemiquest -n $chart -l methods -x -d "the methods, such as 1,2,3,4"
complete -c hemiquest -n $any -l arc -x -a "1/3 1/2 2/3 1/4 3/4 1" -d "the arc as a fraction of the circle (default 1/2)"
complete -c hemiquest -n $any -l dimension -x -a "2 3 4 5 6" -d "the sphere's dimensions (default 2, the circle)"
complete -c hemiquest -n $any -l trials -x -d "trials per run"
complete -c hemiquest -n $any -l threads -x -d "threads to run on (1 to 1024)"
complete -c hemiquest -n $any -l format -x -a "text csv json" -d "the output format"
complete -c hemiquest -n $chart -l plot -r -F -d "also draws a chart: SVG, PNG or PDF by its extension"
complete -c hemiquest -n $chart -l size -x -a "16:9 4:3 a4 a4-portrait letter letter-portrait" -d "the chart's size in inches, WxH or a preset"
complete -c hemiquest -n $chart -l dpi -x -d "pixels per inch of a PNG chart (24 to 1200)"
complete -c hemiquest -n "__fish_seen_subcommand_from table" -l log -d "the probability axis on a log scale"

# Qt's own options, for the window only.
set -l window "not __fish_seen_subcommand_from $commands"
complete -c hemiquest -n $window -o style -x -a "fusion windows" -d "Qt: the widget style"
complete -c hemiquest -n $window -o stylesheet -r -F -d "Qt: a style sheet"
complete -c hemiquest -n $window -o platform -x -a "xcb wayland offscreen" -d "Qt: the platform"
complete -c hemiquest -n $window -o platformtheme -x -d "Qt: the platform theme"
complete -c hemiquest -n $window -o reverse -d "Qt: right-to-left layout"
complete -c hemiquest -n $window -o session -x -d "Qt: the session to restore"
complete -c hemiquest -n $window -o display -x -d "Qt: the X display"
complete -c hemiquest -n $window -o geometry -x -d "Qt: the window geometry"
complete -c hemiquest -n $window -o qwindowgeometry -x -d "Qt: the window geometry"
complete -c hemiquest -n $window -o name -x -d "Qt: the X resource name"
