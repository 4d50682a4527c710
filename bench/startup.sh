#!/usr/bin/env bash
# How light the game's start is, beside the simplest Qt program with a window of the
# same size (bench/BareWindow.cpp, a QLabel of 492 x 299). Both start in turn on a
# private virtual X display, each as often as asked; for every start it measures
#   - the processor time and the wall time until the first window is mapped,
#   - the resident memory and the shared libraries mapped one second later,
# and prints the medians and the ratios game / bare window. Not part of the test run.
#
#   bench/startup.sh [starts] [game] [bare window]
#
# Defaults: 11 starts each, build/release/quillmere and build/release/bench/qlm_bare_window
# (both built when missing, configured as scripts/play.sh does). Needs Xvfb (xvfb) and
# xev (x11-utils); they are installed when missing, as scripts/setup.sh installs packages.
# The machine's load average is printed before and after: compare figures of one run.
#
# "Mapped" is seen from outside: an xev listening to the display's root window reports
# the first MapNotify of a top-level window; the program is the display's only client.
# The processor time is the sum over the process's threads of /proc/<pid>/task/*/schedstat
# (nanoseconds on a processor) read at that moment.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
starts="${1:-11}"
game="${2:-$root/build/release/quillmere}"
bare="${3:-$root/build/release/bench/qlm_bare_window}"

need=()
command -v Xvfb >/dev/null || need+=(xvfb)
command -v xev >/dev/null || need+=(x11-utils)
if [ ${#need[@]} -gt 0 ]; then
  echo "Installing: ${need[*]}"
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}"
fi
if [ ! -x "$game" ] || [ ! -x "$bare" ]; then
  (cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release --target quillmere qlm_bare_window)
fi

work="$(mktemp -d)"
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display of its own; Xvfb writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"
# A home of its own: the game writes its high score there, not into the user's.
mkdir -p "$work/home" "$work/run"
chmod 700 "$work/run"
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_CONFIG_HOME="$work/home/.config" \
  XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/run" TMPDIR="$work/home"
unset QT_QPA_PLATFORM

cpu_ns() {  # processor time of every thread of process $1, in nanoseconds
  local sum=0 t
  for t in /proc/"$1"/task/*/schedstat; do
    read -r ns _ <"$t" 2>/dev/null && sum=$((sum + ns))
  done
  echo "$sum"
}

# One start of $2, its figures appended to $work/$1: cpu_ms wall_ms rss_kb libraries
measure() {
  local name="$1" program="$2" events="$work/events" line pid start now cpu wall rss libs
  rm -f "$events"
  mkfifo "$events"
  stdbuf -oL xev -root -event substructure >"$events" 2>/dev/null &
  local xev=$!
  exec 4<"$events"
  sleep 0.3  # xev is listening
  start=$(date +%s%N)
  nice -n 5 "$program" >/dev/null 2>&1 &
  pid=$!
  while :; do
    if ! read -r -t 30 line <&4; then
      echo "$name: no window within 30 s" >&2
      kill "$pid" "$xev" 2>/dev/null || true
      exit 1
    fi
    [[ "$line" == MapNotify* ]] && break
  done
  cpu=$(cpu_ns "$pid")
  now=$(date +%s%N)
  sleep 1
  rss=$(awk '/^VmRSS:/ { print $2 }' /proc/"$pid"/status)
  libs=$(awk '$6 ~ /\.so/ { print $6 }' /proc/"$pid"/maps | sort -u | wc -l)
  kill -TERM "$pid" "$xev" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  wait "$xev" 2>/dev/null || true
  exec 4<&-
  echo "$((cpu / 1000000)) $(((now - start) / 1000000)) $rss $libs" >>"$work/$name"
}

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors"
for i in $(seq "$starts"); do
  # Alternating, and each pair in a different order, so that neither always goes first.
  if ((i % 2)); then measure bare "$bare"; measure game "$game"; else measure game "$game"; measure bare "$bare"; fi
  printf '.'
done
echo
echo "load average after:  $(cut -d' ' -f1-3 /proc/loadavg)"

median() {  # median of column $2 of file $1
  sort -n -k"$2","$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
printf '\n%s starts each, medians\n' "$starts"
printf '%-44s %12s %12s %8s\n' "" "the game" "bare window" "ratio"
row() {  # title column scale unit
  local g b
  g=$(median "$work/game" "$2")
  b=$(median "$work/bare" "$2")
  awk -v t="$1" -v g="$g" -v b="$b" -v s="$3" -v u="$4" \
    'BEGIN { printf "%-44s %9.1f %-2s %9.1f %-2s %7.2f x\n", t, g / s, u, b / s, u, (b > 0 ? g / b : 0) }'
}
row "processor time until the window is mapped" 1 1 ms
row "wall time until the window is mapped" 2 1 ms
row "resident memory 1 s later" 3 1024 MB
row "shared libraries mapped 1 s later" 4 1 ""
