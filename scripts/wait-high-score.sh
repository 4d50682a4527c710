# wait_high_score FILE PID: waits (30 s at most) until the game PID, whose splash screen
# makes sure the high-score file exists, has written FILE; fails (through the caller's
# fail) when the game ends first or the file never comes. Read by check-release.sh and
# check-portable.sh.
wait_high_score() {
  for _ in $(seq 300); do
    [ -s "$1" ] && return 0
    kill -0 "$2" 2>/dev/null || fail "the game ended before its splash screen wrote $1"
    sleep 0.1
  done
  fail "no high-score file in the user's data folder after 30 s"
}
