#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the benchmarks five times, interleaved, and prints the medians as
# Markdown tables: the engine against the floor (the same streams in the
# widest vectors, Method 3 by integer minima and maxima), the engine's AVX2
# kernels against the AVX2 floor of one or two vectors, the narrower
# targets forced against one stream at a time, the window-sized run, and
# the literal run frame against drawing its points alone. The load average
# before and after shows how busy the machine was.
# tools/bench_ratios.sh [BENCH [FILTER]]
set -euo pipefail
cd "$(dirname "$0")/.."
bench=${1:-build/bench/hemiquest-bench}
filter=${2:-.}
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg), cores: $(nproc)"
"$bench" --benchmark_filter="$filter" --benchmark_min_time=0.2 --benchmark_repetitions=5 \
  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
  --benchmark_format=csv 2>/dev/null |
awk -F, -v cores="$(nproc)" '/_median"/ {
    name = $1; gsub(/"|_median|\/real_time/, "", name); t[name] = $3
    if ($7 != "") ns[name] = 1e9 / $7  # per trial
  }
  END {
    print "| method | n | threads | engine (ns/trial) | floor, one vector | floor, two | engine/faster floor |"
    print "|---|---|---|---|---|---|---|"
    for (m = 3; m <= 4; m++) for (i = 1; i <= 2; i++) for (k = 1; k <= 2; k++) {
      n = i == 1 ? 3 : 10; threads = k == 1 ? 1 : cores
      if (k == 2 && cores == 1) continue
      e = "BM_Engine/" m "/" n "/" threads; f1 = "BM_Floor/" n "/" threads "/1"; f2 = "BM_Floor/" n "/" threads "/2"
      if (!(e in ns) || !(f1 in ns) || !(f2 in ns)) continue
      f = ns[f1] < ns[f2] ? ns[f1] : ns[f2]
      printf "| %d | %d | %d | %.2f | %.2f | %.2f | %.2f |\n", m, n, threads, ns[e], ns[f1], ns[f2], ns[e] / f
    }
    print ""
    # AVX2: its kernels forced where AVX-512 is there too, else dispatched;
    # the floor the faster of one and two vectors a thread.
    print "| AVX2: method | n | threads | engine (ns/trial) | floor, one vector | floor, two | engine/faster floor |"
    print "|---|---|---|---|---|---|---|"
    for (m = 3; m <= 4; m++) for (i = 1; i <= 2; i++) for (k = 1; k <= 2; k++) {
      n = i == 1 ? 3 : 10; threads = k == 1 ? 1 : cores
      if (k == 2 && cores == 1) continue
      e = "BM_Engine_AVX2/" m "/" n "/" threads; if (!(e in ns)) e = "BM_Engine/" m "/" n "/" threads
      f1 = "BM_FloorAvx2/" n "/" threads "/1"; f2 = "BM_FloorAvx2/" n "/" threads "/2"
      if (!(e in ns) || !(f1 in ns) || !(f2 in ns)) continue
      f = ns[f1] < ns[f2] ? ns[f1] : ns[f2]
      printf "| %d | %d | %d | %.2f | %.2f | %.2f | %.2f |\n", m, n, threads, ns[e], ns[f1], ns[f2], ns[e] / f
    }
    print ""
    print "| target | method | n | lanes (ns/trial) | one stream (ns/trial) | speed-up |"
    print "|---|---|---|---|---|---|"
    for (name in ns) if (name ~ /^BM_Engine\/.*\/1$/ || name ~ /^BM_Engine_/) {
      split(name, p, "/"); target = p[1]; sub(/^BM_Engine_?/, "", target); if (target == "") target = "best"
      one = "BM_EngineOneStream/" p[2] "/" p[3] "/1"
      if (!(one in ns)) continue
      rows[target " " p[2] " " p[3]] = sprintf("| %s | %d | %d | %.2f | %.2f | %.2f |", target, p[2], p[3], ns[name], ns[one], ns[one] / ns[name])
    }
    count = 0; for (r in rows) keys[++count] = r
    for (a = 1; a <= count; a++) for (b = a + 1; b <= count; b++) if (keys[b] < keys[a]) { x = keys[a]; keys[a] = keys[b]; keys[b] = x }
    for (a = 1; a <= count; a++) print rows[keys[a]]
    print ""
    print "| window-sized run | threads | ms |"
    print "|---|---|---|"
    for (m = 3; m <= 4; m++) if (("BM_Window/" m "/10/" cores) in t)
      printf "| Method %d, N = 10, 10^6 trials | %d | %.2f |\n", m, cores, t["BM_Window/" m "/10/" cores]
    print ""
    print "| method | n | run (ms) | drawing only (ms) | ratio |"
    print "|---|---|---|---|---|"
    split("1 3 10", nn, " ")
    for (m = 1; m <= 4; m++) for (i = 1; i <= 3; i++) {
      n = nn[i]; run = "BM_Run/" m "/" n
      if (!(run in t)) continue
      draw = t["BM_DrawOnly/" n]; if (m == 1) draw /= 10
      printf "| %d | %d | %.2f | %.2f | %.2f |\n", m, n, t[run], draw, t[run] / draw
    }
  }'
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
