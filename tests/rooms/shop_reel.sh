#!/bin/sh
# The film shop across a restart: run 1 watches the film (shop_reel.script) on a clock
# that starts at noon; run 2 starts 29 s after the closing time the save holds (about
# 30 s once its shop is open) and checks the rest of the cool time.
#
#   shop_reel.sh GAME SEED DATA_DIR SCRIPT_DIR
set -eu
game=$1 seed=$2 data=$3 dir=$4
rm -rf "$data"
mkdir -p "$data"
cp "$seed" "$data/SaveData.xml"
run="--headless --screen 1280x720 --fixed-dt 0.02 --data-dir $data"
"$game" $run --clock "2027-01-01 12:00:00" --scene Room_002 --script "$dir/shop_reel.script"
closed=$(sed -n 's/.*LastWatchTime="\([^"]*\)".*/\1/p' "$data/SaveData.xml")
case "$closed" in 2027-01-01*) ;; *) echo "no closing time in the save: '$closed'"; exit 1 ;; esac
later=$(date -d "$closed 29 seconds" "+%Y-%m-%d %H:%M:%S")
"$game" $run --clock "$later" --scene StageSelectScene --script "$dir/shop_restart.script"
grep -q 'Quest_Video_1 State="clearAble"' "$data/QuestData.xml" || {
  echo "the one-video quest is not met"; exit 1; }
grep -q 'WatchCount="1"' "$data/SaveData.xml" || { echo "WatchCount is not 1"; exit 1; }
echo "the film paid one film and the offer rests across the restart"
