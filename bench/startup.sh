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
scratch="$(mktemp -d)"
server=""
trap '[ -z "$server" ] || kill "$server"; rm -rf "$scratch"' EXIT
if [ -z "${DISPLAY:-}" ]; then
    # Xvfb picks a free display number itself and writes it out once it answers there.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
    server=$!
    for _ in $(seq 100); do
        [ -s "$scratch/display" ] && break
        sleep 0.05
    done
    [ -s "$scratch/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
    export DISPLAY=":$(cat "$scratch/display")"
fi

config="$(dirname "$program")/config.ini"
[ -f "$config" ] || config=/usr/share/ostravo/config.ini
sed -e '/^server=/d' -e '/^\[SYSTEM\]/a server=http://127.0.0.1:9' "$config" >"$scratch/config.ini"

now() { date +%s%N; }
visible_windows() { xdotool search --onlyvisible --name '^Ostravo$' 2>/dev/null || true; }

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
times=()
for run in 1 2 3 4 5; do
    start=$(now)
    HOME="$scratch" "$program" --config "$scratch/config.ini" >"$scratch/output" 2>&1 &
    pid=$!
    while [ -z "$(visible_windows)" ]; do
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "the program ended before it showed a window:" >&2
            cat "$scratch/output" >&2
            exit 1
        fi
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
