#!/bin/sh
# The autoplay's self-test: with the gold spoiled on purpose after a few actions,
# the run must stop with exit status 1 and say what broke, with the seed, the
# strategy, the command that replays it and the end of the log.
autoplay="$1"
out="$("$autoplay" --count 30 --seed 5 --break-invariant 2>&1)"
status=$?
echo "$out"
[ "$status" -eq 1 ] || { echo "expected exit status 1, got $status"; exit 1; }
for expected in 'INVARIANT BROKEN: gold -1 below zero' 'seed [0-9][0-9]*, strategy [a-z]*, action 3' \
                'replay: qlm_autoplay --replay [0-9][0-9]* --strategy [a-z]*' 'the last lines of the log:' 'MY QUEST\|NORTH\|EAST\|SOUTH\|WEST'; do
  echo "$out" | grep -q "$expected" || { echo "missing: $expected"; exit 1; }
done
