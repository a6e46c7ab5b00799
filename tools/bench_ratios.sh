#!/usr/bin/env bash
# Runs the benchmarks interleaved and prints, as Markdown tables, each run's
# cost against drawing its points alone (Method 1 against a tenth of drawing
# 3 points), and each experiment's speed-up over one thread, with the AVX-512
# lanes (8 streams at once) and without. The load
# average before and after shows how busy the machine was.
set -euo pipefail
cd "$(dirname "$0")/.."
bench=${1:-build/bench/hemiquest-bench}
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg), cores: $(nproc)"
"$bench" --benchmark_min_time=0.2 --benchmark_repetitions=5 \
  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
  --benchmark_format=csv 2>/dev/null |
awk -F, '/_median"/ {
    name = $1; gsub(/"|_median|\/real_time/, "", name); t[name] = $3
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
    print ""
    print "| method | n | lanes | threads | 10^8 trials (ms) | trials per second | speed-up |"
    print "|---|---|---|---|---|---|---|"
    split("1 2 4 8 15", ks, " ")
    split("BM_Parallel BM_ParallelNoLanes", bs, " ")
    for (b = 1; b <= 2; b++) for (m = 1; m <= 4; m++) for (n = 1; n <= 10; n++) {
      one = bs[b] "/" m "/" n "/1"
      if (!(one in t)) continue
      for (i = 1; i <= 5; i++) {
        par = bs[b] "/" m "/" n "/" ks[i]
        if (!(par in t)) continue
        printf "| %d | %d | %s | %d | %.0f | %.3g | %.2f |\n", m, n, b == 1 ? "8" : "1", ks[i], t[par],
               1e11 / t[par], t[one] / t[par]
      }
    }
  }'
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
