#!/usr/bin/env bash
# The windowed program's start as a player sees it: the time from exec to its window mapped on an X11
# display (found by polling every 10 ms), over five starts, with their median. Each start is watched
# for five more seconds: every native window the program maps in that time is counted (a window made
# anew shows as a second window id), and at the end the program's resident memory and its child
# processes (the browser engine's) are read. Runs on $DISPLAY, or on an Xvfb of its own when there is
# none. Two cases: no server (the banner's server is a closed local port, as for a player without a
# network) and the stand-in server (tools/stand_in_server.py), whose advertisement starts the engine.
# Usage: bench/startup.sh [PROGRAM]   (default: build/dev/bin/ostravo, beside its config.ini)
set -euo pipefail
cd "$(dirname "$0")/.."
program="$(realpath "${1:-build/dev/bin/ostravo}")"
scratch="$(mktemp -d)"
server=""
web=""
trap '[ -z "$server" ] || kill "$server"; [ -z "$web" ] || kill "$web"; rm -rf "$scratch"' EXIT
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

# The stand-in server on a port the system chooses; its first line names the address.
python3 tools/stand_in_server.py --quiet >"$scratch/web" &
web=$!
for _ in $(seq 100); do
    [ -s "$scratch/web" ] && break
    sleep 0.05
done
stand_in="$(sed -n 's/^Serving on //p' "$scratch/web")"
[ -n "$stand_in" ] || { echo "the stand-in server did not start" >&2; exit 1; }

now() { date +%s%N; }
visible_windows() { xdotool search --onlyvisible --name '^Ostravo$' 2>/dev/null || true; }

# Five starts against `server`, with a version newer than any the stand-in offers, so that no question
# stops the start.
measure() {
    local name="$1" server="$2"
    sed -e '/^server=/d' -e '/^version=/d' -e "/^\[SYSTEM\]/a server=$server\nversion=9.9.9" "$config" >"$scratch/config.ini"
    echo "== $name"
    echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
    local times=() run
    for run in 1 2 3 4 5; do
        local start mapped ids watch_end pid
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
        watch_end=$((start + 5000000000))
        while [ "$(now)" -lt "$watch_end" ]; do
            ids="$(printf '%s\n%s\n' "$ids" "$(visible_windows)" | sort -u | sed '/^$/d')"
            sleep 0.05
        done
        local rss children
        rss=$(awk '/^VmRSS/ {print int($2 / 1024)}' "/proc/$pid/status")
        children=$({ ps --ppid "$pid" -o comm= || true; } | wc -l)
        kill "$pid"
        wait "$pid" || true
        local ms=$(((mapped - start) / 1000000))
        times+=("$ms")
        echo "start $run: window mapped after $ms ms; native windows seen: $(echo "$ids" | wc -l);" \
            "5 s after exec: $rss MB resident, $children child processes"
    done
    echo "median: $(printf '%s\n' "${times[@]}" | sort -n | sed -n 3p) ms (exec to window mapped)"
    echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
}

measure "no server" "http://127.0.0.1:9"
measure "stand-in server" "$stand_in"
