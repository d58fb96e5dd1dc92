#!/usr/bin/env bash
# Runs the picture fuzzer for a bounded time from the seed corpus and the
# saved regression inputs; fails on any crash, leak, timeout or sanitizer
# report.
#   run_fuzzer.sh <fuzzer> <seed dir> <work dir> <seconds> [<regressions dir>]
set -euo pipefail
fuzzer=$1 seeds=$2 work=$3 seconds=$4 regressions=${5:-}

corpus=$work/corpus
artifacts=$work/artifacts
mkdir -p "$corpus" "$artifacts"
log=$work/fuzz.log

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

status=0
"$fuzzer" "$corpus" "$seeds" ${regressions:+"$regressions"} \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=70000 \
  -artifact_prefix="$artifacts/" -print_final_stats=1 >"$log" 2>&1 || status=$?

grep -E '^(INFO: Seed|#[0-9]+ *DONE|stat::number_of_executed_units|stat::new_units_added)' "$log" || true
if [[ $status -ne 0 ]] || grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:' "$log"; then
  echo "--- fuzzer output (last 60 lines) ---"
  tail -n 60 "$log"
  echo "--- the fuzzer found a fault (status $status); its inputs:"
  ls -l "$artifacts"
  echo "Keep each as a regression case: copy it into tests/fuzz/regressions/."
  exit 1
fi
echo "picture fuzzer: clean for ${seconds} s"
