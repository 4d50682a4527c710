#!/usr/bin/env bash
# Proves the portable folder that scripts/make-portable.sh makes (it is made first).
#
#   scripts/check-portable.sh --quick
#     On this machine, in seconds (the test command runs this): the tarball unpacked into
#     a read-only folder; with LD_LIBRARY_PATH empty, ldd finds every library of the
#     program and its plugins, and every one that is not the system's
#     (scripts/portable-system.sh), every Qt library among them, inside the folder; the
#     game starts from it and writes its high score into the user's data folder only.
#
#   scripts/check-portable.sh
#     The same, then in a minimal Debian with no Qt (debootstrap bookworm from Debian's
#     archive, with only the system libraries the folder needs, Xvfb and xdotool; kept in
#     build/portable-chroot, so that a second run is quick): the folder unpacked
#     read-only, the game started there as a user on Xvfb, the splash screen seen, the
#     setup dialog, "Enter Dungeon!" and the main window, the game ended. The setup dialog
#     there, which has no TeX Gyre and no Liberation, is compared pixel for pixel with the
#     same dialog from the Debian package (build/release/package) on this machine. Runs
#     as root (debootstrap, chroot).
#
# Exits non-zero when anything fails.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/release"
quick=false
[ "${1:-}" = --quick ] && quick=true
source "$root/scripts/portable-system.sh"

source "$root/scripts/wait-high-score.sh"
fail() { echo "portable check: $*" >&2; exit 1; }

bash "$root/scripts/make-portable.sh" >/dev/null
tarball="$(ls "$build"/portable/quillmere-*.tar.gz)"
name="$(basename "$tarball" .tar.gz)"

work="$(mktemp -d)"
pids=()
mounted=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[i]}" 2>/dev/null || true; done
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# --- On this machine ---
tar -C "$work" -xzf "$tarball"
folder="$work/$name"
chmod -R a-w "$folder"
objects() { find "$folder" -type f \( -name '*.so*' -o -path '*/bin/quillmere' \); }
links="$(objects | LD_LIBRARY_PATH='' xargs ldd 2>&1)"
if grep -q 'not found' <<<"$links"; then fail "libraries not found: $(grep 'not found' <<<"$links" | sort -u)"; fi
while read -r soname path; do
  [[ "$path" == "$folder/"* ]] && continue
  [[ "$soname" == libQt6* ]] && fail "$soname comes from outside the folder: $path"
  # A system library's own needs come from the system too: beside a copy in the folder,
  # which is loaded first, or as the system's.
  [[ "$soname" =~ $portable_system ]] || [ -e "$folder/lib/$soname" ] ||
    fail "$soname comes from the system ($path), not from the folder"
done < <(awk '$2 == "=>" { print $1, $3 }' <<<"$links" | sort -u)
grep -q "libQt6Core.so.6 => $folder/lib/libQt6Core.so.6" <<<"$links" || fail "Qt's core library is not the folder's"

# The game from the read-only folder, with a home of its own: its high score goes there.
start_game() {  # home, then the environment for the game
  local home="$1"
  shift
  mkdir -p "$home/run"
  chmod 700 "$home/run"
  env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$home/run" "$@" &
  pids+=($!)
  game=$!
}
listing() { (cd "$folder" && find . -printf '%p %s %T@ %m\n' | sort); }
listing >"$work/before"
start_game "$work/home" QT_QPA_PLATFORM=offscreen "$folder/quillmere"
highscore="$work/home/.local/share/Quillmere/Quillmere/qlm.ini"
wait_high_score "$highscore" "$game"
kill -TERM "$game"
wait "$game" || true
listing >"$work/after"
diff "$work/before" "$work/after" >&2 || fail "the game changed its read-only folder"
echo "portable folder: every library found, Qt's in the folder; the game starts read-only"
$quick && exit 0

# --- In a minimal Debian without Qt ---
[ "$(id -u)" -eq 0 ] || fail "the check in a minimal Debian runs as root (debootstrap, chroot)"
for tool in debootstrap xdotool xwd xprop Xvfb; do
  command -v "$tool" >/dev/null || fail "$tool is missing (apt-get install debootstrap xdotool x11-apps x11-utils xvfb)"
done
# The system's packages that hold the libraries the folder takes from the system.
packages="$(objects | LD_LIBRARY_PATH='' xargs ldd 2>/dev/null | awk '$2 == "=>" && $3 ~ /^\// { print $3 }' |
  grep -v "^$folder/" | sort -u | while read -r path; do
    dpkg -S "$path" 2>/dev/null || dpkg -S "/usr$path" 2>/dev/null || dpkg -S "${path#/usr}" 2>/dev/null || true
  done | cut -d: -f1 | sort -u)"
packages+=$'\n'"xvfb xauth xdotool x11-apps fonts-dejavu-core"
packages="$(tr ' \n' ',,' <<<"$packages" | tr -s , | sed 's/^,//; s/,$//')"
chroot="$root/build/portable-chroot"
if [ "$(cat "$chroot/.packages" 2>/dev/null)" != "$packages" ]; then
  rm -rf "$chroot"
  echo "=== a minimal Debian in $chroot (once) ==="
  debootstrap --variant=minbase --include="$packages" bookworm "$chroot" http://deb.debian.org/debian >"$work/debootstrap.log" ||
    fail "debootstrap: $(tail -5 "$work/debootstrap.log")"
  chroot "$chroot" useradd -m player
  echo "$packages" >"$chroot/.packages"
fi
if chroot "$chroot" dpkg -l | grep -qi 'qt6\|libqt'; then fail "the minimal Debian has Qt installed"; fi
for dir in proc dev; do
  mount --bind "/$dir" "$chroot/$dir"
  mounted+=("$chroot/$dir")
done
opt="$chroot/opt"
rm -rf "${opt:?}/$name" "$chroot/tmp/check"
tar -C "$opt" -xzf "$tarball"
chmod -R a-w "$opt/$name"
mkdir -p "$chroot/tmp/check"
chmod 1777 "$chroot/tmp"
chroot "$chroot" chown player:player /tmp/check
chmod 700 "$chroot/tmp/check"

# The outside Xvfb's socket is the chroot's: the game runs inside, the shots are taken outside.
mkdir -p "$chroot/tmp/.X11-unix" /tmp/.X11-unix
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
display=":$(cat "$work/display")"
mount --bind /tmp/.X11-unix "$chroot/tmp/.X11-unix"
mounted+=("$chroot/tmp/.X11-unix")
export DISPLAY="$display"

# The game's windows are found by their class and told apart by their title as the
# window system has it (_NET_WM_NAME; the plain WM_NAME that xdotool's --name reads may
# be empty, and a search by name lists the root window first).
wait_window() {  # title pattern; prints the id of the visible window
  local id title
  for _ in $(seq 300); do
    for id in $(xdotool search --onlyvisible --class quillmere 2>/dev/null); do
      title="$(xprop -id "$id" _NET_WM_NAME 2>/dev/null | sed -n 's/^[^=]*= "\(.*\)"$/\1/p')"
      [[ "$title" =~ $1 ]] && { echo "$id"; return; }
    done
    sleep 0.1
  done
  return 1
}
# Takes the setup dialog of the game started by "$@" (on $DISPLAY) into $1, then enters
# the dungeon and ends the game.
play() {
  local shot="$1" splash setup
  shift
  "$@" &
  pids+=($!)
  game=$!
  splash="$(wait_window '^Quillmere$')" || fail "no splash screen within 30 s"
  sleep 1
  xwd -silent -id "$splash" >"$shot.splash.xwd"
  xdotool mousemove --window "$splash" 20 20 click 1
  setup="$(wait_window '^Quillmere - Setup$')" || fail "no setup dialog after a click on the splash screen"
  sleep 1
  xwd -silent -id "$setup" >"$shot"
  xdotool windowfocus --sync "$setup" key Return
  wait_window '^Quillmere$' >/dev/null || fail "no main window after Enter Dungeon!"
  kill -TERM "$game"
  for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
  ! kill -0 "$game" 2>/dev/null || fail "the game did not end on SIGTERM"
}

echo "=== the portable folder in the minimal Debian, as a user on Xvfb ==="
play "$work/portable.xwd" chroot --userspec=player:player "$chroot" env -i PATH=/usr/bin:/bin HOME=/home/player \
  DISPLAY="$display" XDG_RUNTIME_DIR=/tmp/check "/opt/$name/quillmere"
[ -s "$chroot/home/player/.local/share/Quillmere/Quillmere/qlm.ini" ] || fail "no high score in the user's home"
chroot "$chroot" su player -s /bin/sh -c "ldd /opt/$name/bin/quillmere" | grep 'libQt6' | grep -v "=> /opt/$name/" &&
  fail "Qt from outside the folder in the minimal Debian"
echo "portable folder: splash screen, setup dialog and dungeon in the minimal Debian"

echo "=== the Debian package's program on this machine ==="
deb="$(ls "$build"/package/quillmere_*.deb 2>/dev/null | head -1 || true)"
[ -n "$deb" ] || (cd "$build" && cpack -G DEB --config CPackConfig.cmake >/dev/null)
deb="$(ls "$build"/package/quillmere_*.deb | head -1)"
dpkg-deb -x "$deb" "$work/deb"
mkdir -p "$work/debhome/run" && chmod 700 "$work/debhome/run"
play "$work/deb.xwd" env -i PATH=/usr/bin:/bin HOME="$work/debhome" XDG_RUNTIME_DIR="$work/debhome/run" \
  DISPLAY="$display" "$work/deb/usr/games/quillmere"

# The rolled values and the name box (its blinking cursor) change from start to start:
# they are left out of the comparison, every other pixel counts.
python3 "$root/scripts/compare-xwd.py" "$work/portable.xwd" "$work/deb.xwd" 85,54,34,92 182,53,177,25 ||
  fail "the setup dialog from the portable folder differs from the package's"
python3 "$root/scripts/compare-xwd.py" "$work/portable.xwd.splash.xwd" "$work/deb.xwd.splash.xwd" ||
  fail "the splash screen from the portable folder differs from the package's"
echo "portable check passed: the setup dialog and the splash screen are the package's, pixel for pixel"
