#!/usr/bin/env bash
# Builds the Debian package from the optimised build that play.sh uses (build/release)
# and proves it: the menu entry and the metadata pass their validators, the package
# holds its files at their places with the computed dependencies, nothing in it links
# FFmpeg (the clips are decoded by the program itself), the program carries the
# distribution's hardening and lintian finds no error and no missing hardening, the
# game starts from a read-only copy of the package's files without writing anything
# there, a release build configured without dpkg-buildflags hardens the program with
# flags of its own, and the package is reproducible: the same source built again from scratch in
# another folder, later, gives the same bytes. Exits non-zero when anything fails.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/release"
id=org.quillmere.Quillmere

source "$root/scripts/wait-high-score.sh"
fail() { echo "release check: $*" >&2; exit 1; }

# Every time stamp in the package is the last commit's (the change log's date where the
# source is no git checkout).
if ! SOURCE_DATE_EPOCH="$(git -C "$root" log -1 --format=%ct 2>/dev/null)"; then
  SOURCE_DATE_EPOCH="$(dpkg-parsechangelog -l "$root/packaging/changelog" -STimestamp)"
fi
export SOURCE_DATE_EPOCH
version="$(sed -n 's/^project(Quillmere VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
debname="quillmere_${version}_$(dpkg --print-architecture).deb"

# Packs the program built in the build folder $1.
pack() {
  local folder="$1"
  rm -rf "$folder/package"
  out="$(cd "$folder" && cpack -G DEB --config CPackConfig.cmake 2>&1)" || fail "cpack: $out"
  [ -f "$folder/package/$debname" ] || fail "no package $folder/package/$debname"
}

# Builds the package from the source in $1 in the build folder $2; extra options follow.
# Only what the package holds is built: the program, and the art it is made with.
package() {
  local source="$1" folder="$2"
  shift 2
  cmake -S "$source" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQLM_TESTS=OFF \
        -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON "$@" >/dev/null
  cmake --build "$folder" --target quillmere -j "$(nproc)"
  pack "$folder"
}

echo "=== release build and package ==="
# The release preset (CMakePresets.json), as play.sh and the test command build it.
(cd "$root" && cmake --preset release -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null &&
  cmake --build --preset release --target quillmere -j "$(nproc)")
pack "$build"
deb="$build/package/$debname"

work="$(mktemp -d)"
cleanup() {
  [ -n "${game:-}" ] && kill -KILL "$game" 2>/dev/null || true
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

echo "=== release checks ==="
# The control data: name, version, section, both descriptions, computed dependencies.
field() { dpkg-deb --field "$deb" "$1"; }
dpkg-deb --info "$deb" >"$work/info"
[ "$(field Package)" = quillmere ] || fail "package name: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "version $(field Version), the project says $version"
[ "$(field Section)" = games ] || fail "section: $(field Section)"
[ "$(grep -c '^  ' "$work/info")" -ge 3 ] || fail "no long description"
depends="$(field Depends)"
for need in qt6-translations-l10n libqt6widgets6 libqt6printsupport6 libqt6gui6 libc6 libstdc++6; do
  [[ "$depends" == *"$need"* ]] || fail "Depends lacks $need: $depends"
done
# The windows' faces travel inside the program: no font package is needed.
if grep -Eq 'fonts-' <<<"$depends"; then fail "Depends holds a font package: $depends"; fi
# Qt's JPEG image reader, which decodes the clips' frames, comes with libqt6gui6; no
# FFmpeg library is needed.
if grep -Eq 'libav[a-z]*[0-9]|libsw(scale|resample)[0-9]|libpostproc[0-9]' <<<"$depends"; then
  fail "Depends holds an FFmpeg library: $depends"
fi

# The files at their places.
dpkg-deb --contents "$deb" | awk '{ print $1, $NF }' >"$work/contents"
expect=("-rwxr-xr-x ./usr/games/quillmere"
        "-rw-r--r-- ./usr/share/applications/$id.desktop"
        "-rw-r--r-- ./usr/share/metainfo/$id.metainfo.xml"
        "-rw-r--r-- ./usr/share/icons/hicolor/scalable/apps/$id.svg"
        "-rw-r--r-- ./usr/share/man/man6/quillmere.6.gz"
        "-rw-r--r-- ./usr/share/doc/quillmere/README.md"
        "-rw-r--r-- ./usr/share/doc/quillmere/copyright"
        "-rw-r--r-- ./usr/share/doc/quillmere/changelog.gz")
for size in 16 24 32 48 64 128 256; do expect+=("-rw-r--r-- ./usr/share/icons/hicolor/${size}x${size}/apps/$id.png"); done
for line in "${expect[@]}"; do grep -qxF -- "$line" "$work/contents" || fail "not in the package: $line"; done
outside() { grep -v ' ./usr/\(games\|share\)/' "$work/contents" | grep -v ' ./\(usr/\)\?$' || true; }
[ -z "$(outside)" ] || fail "files outside usr/games and usr/share: $(outside)"

dpkg-deb -x "$deb" "$work/root"
# Neither the program nor any other file of the package links an FFmpeg library.
needed() { objdump -p "$1" 2>/dev/null | awk '/NEEDED/ { print $2 }'; }
while IFS= read -r -d '' file; do
  if grep -q '^libav\|^libsw\|^libpostproc' <<<"$(needed "$file")"; then
    fail "${file#"$work/root"} links FFmpeg: $(needed "$file" | tr '\n' ' ')"
  fi
done < <(find "$work/root" -type f -print0)
desktop="$work/root/usr/share/applications/$id.desktop"
out="$(desktop-file-validate "$desktop" 2>&1)" || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
grep -qx "Exec=/usr/games/quillmere" "$desktop" || fail "the menu entry does not start /usr/games/quillmere"
grep -qx "Icon=$id" "$desktop" || fail "the menu entry's icon is not $id"
out="$(appstreamcli validate --no-net --no-color "$work/root/usr/share/metainfo/$id.metainfo.xml" 2>&1)" ||
  fail "appstreamcli: $out"
if grep -q '^[EW]:' <<<"$out"; then fail "appstreamcli: $out"; fi
# Hardening: the program is built with the distribution's flags (fortified functions, the
# stack protector, read-only relocations bound at start), and lintian, pedantic and with
# its informational tags, misses none of them.
program="$work/root/usr/games/quillmere"
segments="$(readelf -lW "$program")"
dynamic="$(readelf -dW "$program")"
symbols="$(readelf -W --dyn-syms "$program")"
grep -q GNU_RELRO <<<"$segments" || fail "the program has no read-only relocations"
grep -Eq 'BIND_NOW|FLAGS.*NOW' <<<"$dynamic" || fail "the program's relocations are not bound at start"
grep -q '__stack_chk_fail' <<<"$symbols" || fail "the program has no stack protector"
grep -q '__[a-z]*_chk@' <<<"$symbols" || fail "the program calls no fortified function"
out="$(lintian --pedantic --display-info --fail-on error "$deb" 2>&1)" || fail "lintian: $out"
out="$(grep -v 'running with root privileges' <<<"$out" || true)"
if grep -q 'hardening-' <<<"$out"; then fail "lintian: $out"; fi
[ -z "$out" ] || echo "lintian: $out"

# The game from a read-only copy, with a home of its own: the splash screen's load
# step writes the high score into the user's data folder, the game keeps running, and
# nothing under the copy changes.
chmod -R a-w "$work/root"
listing() { (cd "$work/root" && find . -printf '%p %s %T@ %m\n' | sort); }
listing >"$work/before"
user="$work/user"
mkdir -p "$user/home" "$user/run" "$user/tmp"
chmod 700 "$user/run"
highscore="$user/home/.local/share/Quillmere/Quillmere/qlm.ini"
env HOME="$user/home" XDG_DATA_HOME="$user/home/.local/share" XDG_CONFIG_HOME="$user/home/.config" \
    XDG_CACHE_HOME="$user/home/.cache" XDG_STATE_HOME="$user/home/.local/state" XDG_RUNTIME_DIR="$user/run" \
    TMPDIR="$user/tmp" QT_QPA_PLATFORM=offscreen "$work/root/usr/games/quillmere" &
game=$!
wait_high_score "$highscore" "$game"
sleep 1
kill -0 "$game" 2>/dev/null || fail "the game ended while its splash screen was up"
kill -TERM "$game"
wait "$game" || true
game=
[ "$(wc -l <"$highscore")" -eq 2 ] || fail "the new high-score file has not two lines"
listing >"$work/after"
diff "$work/before" "$work/after" >&2 || fail "the game changed its read-only install"

# Off Debian's family there is no dpkg-buildflags: the release build then hardens the
# program with flags of its own. Configured with a path that lacks it, the compile and
# link commands carry them; one file of the game is compiled with them, to show that
# they build.
echo "=== a release build without dpkg-buildflags ==="
bare="$work/no-dpkg"
mkdir -p "$bare/bin"
IFS=: read -ra dirs <<<"$PATH"
for dir in "${dirs[@]}"; do
  case "$dir" in /*) [ -d "$dir" ] && cp -sn "$dir"/* "$bare/bin/" 2>/dev/null || true ;; esac  # the first of a name wins
done
rm -f "$bare/bin/dpkg-buildflags"
PATH="$bare/bin" cmake -S "$root" -B "$bare/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQLM_TESTS=OFF \
  -DQLM_BENCH=OFF -DQLM_AUTOPLAY=OFF -DQLM_UNITY=OFF -DQLM_PCH=OFF -DQLM_WERROR=ON -DQLM_ART_FROM="$build" \
  >"$bare/configure.log" 2>&1 || fail "configure without dpkg-buildflags: $(cat "$bare/configure.log")"
grep -q 'dpkg-buildflags not found' "$bare/configure.log" || fail "the build without it still found dpkg-buildflags"
command="$(grep -m1 '"command".*game/Dice.cpp' "$bare/build/compile_commands.json")" ||
  fail "no compile command for game/Dice.cpp"
for flag in -D_FORTIFY_SOURCE=2 -O2 -fstack-protector-strong -fstack-clash-protection -fcf-protection -Wformat \
            -Werror=format-security "-ffile-prefix-map=$root=."; do
  [[ " ${command//\"/ } " == *" $flag "* ]] || fail "the compile command without dpkg-buildflags lacks $flag: $command"
done
link="$(PATH="$bare/bin" ninja -C "$bare/build" -t commands quillmere | tail -1)"
[[ "$link" == *"-Wl,-z,relro -Wl,-z,now"* ]] || fail "the program's link without dpkg-buildflags lacks -z relro, -z now: $link"
PATH="$bare/bin" ninja -C "$bare/build" src/CMakeFiles/qlm_game.dir/game/Dice.cpp.o >/dev/null ||
  fail "game/Dice.cpp does not compile with the flags of our own"

# Reproducible: the source copied to another folder and built there from scratch, with
# nothing but the package in the build, gives the same bytes as the build above, made
# earlier in another folder.
echo "=== the package built again from scratch elsewhere ==="
again="$(mktemp -d)"
cleanup_again() { rm -rf "$again"; cleanup; }
trap cleanup_again EXIT
mkdir "$again/quillmere"
(cd "$root" && git ls-files -z --cached --others --exclude-standard 2>/dev/null || find . -path ./build -prune -o -type f -print0) |
  (cd "$root" && xargs -0 cp --parents -t "$again/quillmere" 2>/dev/null) || true
[ -f "$again/quillmere/CMakeLists.txt" ] || fail "cannot copy the source to $again"
# Compiled for real: not one object from the compiler cache.
CCACHE_DISABLE=1 package "$again/quillmere" "$again/build" -DQLM_BENCH=OFF -DQLM_AUTOPLAY=OFF
if ! cmp "$deb" "$again/build/package/$debname"; then
  mkdir "$work/one" "$work/two"
  dpkg-deb -R "$deb" "$work/one"
  dpkg-deb -R "$again/build/package/$debname" "$work/two"
  diff -r "$work/one" "$work/two" >&2 || true
  fail "the package differs when built again from the same source"
fi
echo "release checks passed: $(basename "$deb"), reproducible"
