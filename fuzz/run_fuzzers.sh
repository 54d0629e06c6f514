#!/usr/bin/env bash
# Runs fuzz targets one after another: run_fuzzers.sh <bin dir> <work dir> <seconds> <target>...
# Each starts from its seed corpus (fuzz/corpus/<target>, read only) and a work corpus of its own;
# a crash, a sanitizer report, a failed check or a hang of a single input fails the whole run.
set -uo pipefail
bin=$1 work=$2 seconds=$3
shift 3
here="$(cd "$(dirname "$0")" && pwd)"
seeds="$here/corpus"
failed=()
for target in "$@"; do
    mkdir -p "$work/$target/corpus" "$work/$target/findings"
    log="$work/$target/fuzz.log"
    echo "== $target: ${seconds} s"
    # A target's dictionary, when it has one, lends the fuzzer the words its input is made of.
    dict=()
    if [ -f "$here/$target.dict" ]; then
        dict=(-dict="$here/$target.dict")
    fi
    # A single input gets 30 s: the calculators fail a slow run sooner on their own.
    if "$bin/$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 \
        "${dict[@]}" -artifact_prefix="$work/$target/findings/" "$work/$target/corpus" "$seeds/$target" \
        >"$log" 2>&1; then
        grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb|cov: .*ft:' "$log" | tail -n 3
    else
        echo "!! $target found a fault; input in $work/$target/findings, log $log"
        tail -n 40 "$log"
        failed+=("$target")
    fi
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "Faults found by: ${failed[*]}"
    exit 1
fi
