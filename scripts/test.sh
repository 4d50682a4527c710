#!/usr/bin/env bash
# Installs what is missing, then builds and tests the game twice and releases it:
#   release   build/release, the optimised build the package is made from: every test,
#             the art generator drawing the same bytes again, the benchmarks built;
#   sanitize  build/sanitize, clang with AddressSanitizer and UndefinedBehaviorSanitizer:
#             every test again, 20,000 random adventures of the autoplay tool, and each
#             fuzz target once over its seeds (it takes its art from build/release);
#   package   the Debian package from build/release, validated, and the game started
#             from a read-only copy of it (scripts/check-release.sh);
#   portable  the portable folder (scripts/make-portable.sh): every library found inside
#             it or on the system as it should be, the game started from it read-only.
# Warnings are errors in both builds, and every test has a timeout. With CI=true, as CI
# runs it, a test that skips fails the run: CI has every tool the tests need. Exits
# non-zero when anything fails, and says how long each step took. The builds go through
# ccache when it is installed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
# The presets (CMakePresets.json) are read from the source folder.
cd "$root"

jobs="$(nproc)"
shopt -s inherit_errexit
steps=()
trap 'printf "%s\n" "=== time per step ===" "${steps[@]}"' EXIT

# Runs one step of the command and notes its time, on the clock and on the processors
# (the second tells more on a machine that is busy with other work).
exec 3>&1 4>&2
step() {
  local name="$1" TIMEFORMAT="%R %U %S" times
  shift
  echo "=== $name ==="
  times="$( { time "$@" >&3 2>&4; } 2>&1 )"
  steps+=("$(awk -v name="$name" -v t="$times" \
    'BEGIN { split(t, f, " "); printf "%-16s %5.0f s   (processor time %5.0f s)", name, f[1], f[2] + f[3] }')")
}

# The compiler cache (ccache, which setup.sh installs), when it is there: a second run on
# the same machine compiles little, in this clone or in a fresh one in another folder
# (paths under the source folder are taken as relative ones, the working folder is not
# hashed, and the precompiled headers, remade in every tree, may come from the cache).
launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

build() {
  local preset="$1"
  shift
  cmake --preset "$preset" -DQLM_WERROR=ON "${launcher[@]}" "$@" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
}

tests() {
  local preset="$1" log="$root/build/$1/test-run.log"
  ctest --preset "$preset" -j "$jobs" | tee "$log"
  if [ "${CI:-}" = true ] && grep -q '(Skipped)' "$log"; then
    echo "tests skipped in CI, where every tool they need is installed: they count as failed" >&2
    return 1
  fi
}

# The layout of the code (.clang-format), first: it takes a moment.
step "format" bash "$root/scripts/check-format.sh"
step "release build" build release
step "release tests" tests release
step "sanitize build" build sanitize -DQLM_ART_FROM="$root/build/release"
step "sanitize tests" tests sanitize
step "package" bash "$root/scripts/check-release.sh"
# The portable folder, checked on this machine (its check in a minimal Debian takes
# minutes: scripts/check-portable.sh, run on its own).
step "portable" bash "$root/scripts/check-portable.sh" --quick
