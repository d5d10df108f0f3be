#!/usr/bin/env bash
# A claim killed at any moment pays its reward once: after each kill the store holds either the
# claimed record with its one reward row and the coins, or neither; the next start claims what is
# left, never twice.   usage: ClaimKill.sh APP WORKDIR [KILLS]
set -euo pipefail
app=$1
work=$2
kills=${3:-6}
command -v sqlite3 >/dev/null || { echo "ClaimKill: needs the sqlite3 command" >&2; exit 1; }
rm -rf "$work"
mkdir -p "$work"

printf 'wait 0.1\n' >"$work/start.script"
cat >"$work/claim.script" <<'SCRIPT'
wait 0.1
tap AchievementsButton
tap "AchievementBoard/Dialog/Content/Achievement 3/Claim"
expect AchievementRewardInfo Got 3000 Chips
SCRIPT
cat >"$work/look.script" <<'SCRIPT'
wait 0.1
tap AchievementsButton
expect "AchievementBoard/Dialog/Content/Achievement 3/Claim/Caption" Claimed
SCRIPT

run() { "$app" --headless --seed 1 --data-dir "$1" --script "$work/$2.script" >/dev/null 2>&1; }
query() { sqlite3 -batch -noheader "$1/settings.sqlite3" "$2"; }
# A fresh profile whose "Card Shark" (3000 coins) waits to be claimed.
fresh() {
  run "$1" start
  query "$1" "UPDATE settings SET value = '{\"progress\":\"10\",\"isClaimed\":\"False\"}' WHERE key = '3'"
}
state() {
  query "$1" "SELECT (SELECT value FROM settings WHERE key = '3') LIKE '%True%',
                     (SELECT count(*) FROM ledger WHERE reason = 'reward'),
                     (SELECT value FROM settings WHERE key = 'coins')" | tr '|' ' '
}

# The kills land in the second half of an uninterrupted claim's run, where the claim is.
fresh "$work/timed"
start=$(date +%s%N)
run "$work/timed" claim
span=$((($(date +%s%N) - start) / 1000000))

failed=0
for ((i = 1; i <= kills; i++)); do
  data=$work/data-$i
  fresh "$data"
  "$app" --headless --seed 1 --data-dir "$data" --script "$work/claim.script" >/dev/null 2>&1 &
  pid=$!
  delay=$((span / 2 + RANDOM % (span / 2 + 1)))
  sleep "$((delay / 1000)).$(printf '%03d' $((delay % 1000)))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  read -r claimed rewards coins < <(state "$data")
  if ! [[ "$claimed $rewards $coins" == "1 1 13000" || "$claimed $rewards $coins" == "0 0 10000" ]]; then
    echo "kill $i after ${delay} ms: claimed $claimed, reward rows $rewards, coins $coins"
    failed=1
  fi
  if [[ $claimed == 1 ]]; then run "$data" look; else run "$data" claim; fi || {
    echo "kill $i: the next start did not show or make the claim"
    failed=1
  }
  read -r claimed rewards coins < <(state "$data")
  if [[ "$claimed $rewards $coins" != "1 1 13000" ]]; then
    echo "kill $i, after the next start: claimed $claimed, reward rows $rewards, coins $coins"
    failed=1
  fi
done
echo "ClaimKill: $kills kills within ${span} ms runs, $([[ $failed == 0 ]] && echo "all paid once" || echo FAILED)"
exit "$failed"
