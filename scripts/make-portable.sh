#!/usr/bin/env bash
# Makes the portable folder of the game: build/release/portable/quillmere-VERSION-x86_64.tar.gz,
# which unpacks into one folder that runs from anywhere, read-only, without installing:
#
#   quillmere-VERSION-x86_64/
#     quillmere                 the launcher: start the game with it
#     bin/quillmere, bin/qt.conf    the program, and where its Qt finds its plugins
#     lib/                      Qt and every library it needs beyond the system's (below)
#     plugins/                  Qt's plugins: X11 and Wayland (with their shell, decoration
#                               and graphics integrations), input methods, image formats,
#                               printing
#     translations/             Qt's own texts in German and French
#     share/                    the icons, the desktop entry and the metainfo, the copyright
#
# Every program and library finds the others through run paths relative to its own
# place ($ORIGIN). From the system it takes only what every desktop has and what must
# match the machine (scripts/portable-system.sh): the C library (glibc), the X11, xcb,
# XKB and Wayland client libraries, OpenGL/EGL (the machine's drivers), and fontconfig
# with FreeType and expat.
# The program (build/release/quillmere) is built when it is not up to date. Needs
# patchelf (setup.sh installs it).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/release"
version="$(sed -n 's/^project(Quillmere VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
name="quillmere-$version-$(uname -m)"
out="$build/portable"
folder="$out/$name"
id=org.quillmere.Quillmere

fail() { echo "make-portable: $*" >&2; exit 1; }
command -v patchelf >/dev/null || fail "patchelf is missing (scripts/setup.sh installs it)"

if [ ! -f "$build/build.ninja" ]; then (cd "$root" && cmake --preset release >/dev/null); fi
cmake --build "$build" --target quillmere >/dev/null
qtlib="$(dirname "$(ldd "$build/quillmere" | awk '/libQt6Core/ { print $3 }')")"
[ -d "$qtlib" ] || fail "the program links no Qt library"
plugins="$qtlib/qt6/plugins"
[ -d "$plugins" ] || fail "no Qt plugins in $plugins"

# The libraries the system provides are never copied (scripts/portable-system.sh);
# everything else a program or plugin needs goes into lib/.
source "$root/scripts/portable-system.sh"

rm -rf "$out"
mkdir -p "$folder/bin" "$folder/lib" "$folder/plugins" "$folder/translations" "$folder/share"

# The plugins the game may load.
for kind in platforms/libqxcb.so platforms/libqwayland-generic.so platforms/libqwayland-egl.so \
            platforms/libqoffscreen.so xcbglintegrations wayland-shell-integration wayland-decoration-client \
            wayland-graphics-integration-client/libqt-plugin-wayland-egl.so platformthemes platforminputcontexts \
            imageformats/libqjpeg.so printsupport; do
  [ -e "$plugins/$kind" ] || continue
  mkdir -p "$folder/plugins/$(dirname "$kind")"
  cp -a "$plugins/$kind" "$folder/plugins/$(dirname "$kind")/"
done
cp "$build/quillmere" "$folder/bin/quillmere"

# Every library the program and the plugins need, and those they need in turn, as the
# dynamic loader finds them on this machine.
objects() { find "$folder/bin" "$folder/lib" "$folder/plugins" -type f \( -name '*.so*' -o -name quillmere \); }
while :; do
  added=0
  while read -r soname path; do
    [[ "$soname" =~ $portable_system ]] && continue
    [ -e "$folder/lib/$soname" ] && continue
    [ -f "$path" ] || fail "$soname not found on this machine"
    cp -L "$path" "$folder/lib/$soname"
    added=1
  done < <(objects | xargs -r ldd 2>/dev/null | awk '$2 == "=>" && $3 ~ /^\// { print $1, $3 }' | sort -u)
  [ "$added" = 1 ] || break
done

# Run paths relative to each file's own place; no debugging symbols.
strip --strip-unneeded "$folder/bin/quillmere" "$folder"/lib/* 2>/dev/null || true
patchelf --set-rpath '$ORIGIN/../lib' "$folder/bin/quillmere"
for lib in "$folder"/lib/*; do patchelf --set-rpath '$ORIGIN' "$lib"; done
while IFS= read -r -d '' plugin; do
  strip --strip-unneeded "$plugin"
  patchelf --set-rpath '$ORIGIN/../../lib' "$plugin"
done < <(find "$folder/plugins" -type f -name '*.so' -print0)

# Qt finds its plugins and its translations beside the program, not where Debian put them.
cat >"$folder/bin/qt.conf" <<'EOF'
[Paths]
Prefix = ..
Plugins = plugins
Translations = translations
EOF
for language in de fr; do
  for file in /usr/share/qt6/translations/qt{base,}_"$language".qm; do [ -f "$file" ] && cp "$file" "$folder/translations/"; done
done

# The launcher: the program, with no plugin path of another Qt in its way.
cat >"$folder/quillmere" <<'EOF'
#!/bin/sh
# Starts Quillmere from this folder, wherever it lies.
here="$(dirname "$(readlink -f "$0")")"
unset QT_PLUGIN_PATH QT_QPA_PLATFORM_PLUGIN_PATH
exec "$here/bin/quillmere" "$@"
EOF
chmod 755 "$folder/quillmere"

# The icons, a desktop entry that names the launcher (edit Exec= to the folder's place
# when copying it into ~/.local/share/applications), the metainfo and the licences.
cp -r "$build/src/art/icons" "$folder/share/icons"
sed -e "s|@QLM_APP_ID@|$id|g" -e "s|@QLM_INSTALL_FULL_GAMESDIR@/quillmere|quillmere|" \
  "$root/packaging/quillmere.desktop.in" >"$folder/share/$id.desktop"
cp "$build/packaging/$id.metainfo.xml" "$folder/share/"
cp "$root/packaging/copyright" "$root/README.md" "$folder/share/"

# The same bytes from the same build: names sorted, the last commit's time, no owner.
epoch="$(git -C "$root" log -1 --format=%ct 2>/dev/null || date +%s)"
chmod -R u=rwX,go=rX "$folder"
tar -C "$out" --sort=name --mtime="@$epoch" --owner=0 --group=0 --numeric-owner -cf - "$name" |
  gzip -n >"$out/$name.tar.gz"
echo "$out/$name.tar.gz ($(du -h "$out/$name.tar.gz" | cut -f1))"
