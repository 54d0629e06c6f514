#!/usr/bin/env bash
# The windowed program's start as a player sees it: the time from exec to its window mapped on an X11
# display (found by polling every 10 ms), over five starts, with their median. Each start is watched
# for two more seconds, and every native window the program maps in that time is counted: a window
# made anew shows as a second window id. Runs on $DISPLAY, or on an Xvfb of its own when there is none.
# The banner's server is a closed local port, so no start waits for the network.
# Usage: bench/startup.sh [PROGRAM]   (default: build/dev/bin/ostravo, beside its config.ini)
set -euo pipefail
cd "$(dirname "$0")/.."
program="$(realpath "${1:-build/dev/bin/ostravo}")"
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$program"
fi

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
config="$(dirname "$program")/config.ini"
[ -f "$config" ] || config=/usr/share/ostravo/config.ini
sed -e '/^server=/d' -e '/^\[SYSTEM\]/a server=http://127.0.0.1:9' "$config" >"$scratch/config.ini"

now() { date +%s%N; }
visible_windows() { xdotool search --onlyvisible --name '^Ostravo$' 2>/dev/null || true; }

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
times=()
for run in 1 2 3 4 5; do
    start=$(now)
    HOME="$scratch" "$program" --config "$scratch/config.ini" >/dev/null 2>&1 &
    pid=$!
    while [ -z "$(visible_windows)" ]; do
        kill -0 "$pid" 2>/dev/null || { echo "the program ended before it showed a window" >&2; exit 1; }
        sleep 0.01
    done
    mapped=$(now)
    ids="$(visible_windows)"
    watch_end=$((mapped + 2000000000))
    while [ "$(now)" -lt "$watch_end" ]; do
        ids="$(printf '%s\n%s\n' "$ids" "$(visible_windows)" | sort -u | sed '/^$/d')"
        sleep 0.05
    done
    kill "$pid"
    wait "$pid" || true
    ms=$(((mapped - start) / 1000000))
    times+=("$ms")
    echo "start $run: window mapped after $ms ms; native windows seen: $(echo "$ids" | wc -l)"
done
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 3p)
echo "median: $median ms (exec to window mapped)"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
