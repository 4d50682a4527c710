#!/bin/sh
# A seed is a dungeon: each strategy plays the adventure of one seed twice, and the two
# runs print the same steps and the same log, byte for byte (the temporary folder's
# random name and the closing line's speed aside).
autoplay="$1"
seed=20261214
for strategy in random chamber search; do
  first="$("$autoplay" --replay $seed --strategy $strategy | sed 's/qlm-autoplay-[A-Za-z0-9]*/qlm-autoplay-X/g; /adventures per second/d')" || exit 1
  again="$("$autoplay" --replay $seed --strategy $strategy | sed 's/qlm-autoplay-[A-Za-z0-9]*/qlm-autoplay-X/g; /adventures per second/d')" || exit 1
  echo "$first" | grep -q 'MY QUEST' || { echo "$strategy: no log in the replay"; exit 1; }
  [ "$first" = "$again" ] || { echo "$strategy: the same seed played another adventure"; exit 1; }
done
echo "every strategy played the dungeon of seed $seed the same twice"
