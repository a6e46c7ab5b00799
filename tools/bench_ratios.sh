#!/usr/bin/env bash
# Runs the benchmarks interleaved and prints each run's cost against drawing
# its points alone (Method 1 against a tenth of drawing 3 points), as a
# Markdown table.
set -euo pipefail
cd "$(dirname "$0")/.."
bench=${1:-build/bench/hemiquest-bench}
"$bench" --benchmark_min_time=0.2 --benchmark_repetitions=5 \
  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
  --benchmark_format=csv 2>/dev/null |
awk -F, '/_median"/ {
    name = $1; gsub(/"|_median/, "", name); t[name] = $3
  }
  END {
    print "| method | n | run (ms) | drawing only (ms) | ratio |"
    print "|---|---|---|---|---|"
    split("1 2 3 5 10", ns, " ")
    for (m = 1; m <= 4; m++) for (i = 1; i <= 5; i++) {
      n = ns[i]; run = "BM_Run/" m "/" n
      if (!(run in t)) continue
      draw = t["BM_DrawOnly/" n]; if (m == 1) draw /= 10
      printf "| %d | %d | %.2f | %.2f | %.2f |\n", m, n, t[run], draw, t[run] / draw
    }
  }'
