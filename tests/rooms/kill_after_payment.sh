#!/bin/sh
# A player pays two films to open room 2 and the game is killed (SIGKILL) the moment the
# payment reaches the disk. Whatever the save holds then, the films and the room agree:
# either nothing was paid and room 2 still costs films, or both changed.
#
#   kill_after_payment.sh GAME SEED_SAVE DATA_DIR SCRIPT
set -u
game=$1 seed=$2 data=$3 script=$4
rm -rf "$data"
mkdir -p "$data"
cp "$seed" "$data/SaveData.xml"

# Real time (no fixed frame time): the room's opening effect lasts a real second, which
# is the window a save written in two steps would leave open.
"$game" --headless --screen 1280x720 --scene StageSelectScene --data-dir "$data" \
  --script "$script" >"$data/out.log" 2>&1 &
pid=$!

paid=""
i=0
while [ $i -lt 3000 ]; do
  if grep -q '<Film Value="8"' "$data/SaveData.xml" 2>/dev/null; then
    paid=yes
    break
  fi
  if ! kill -0 $pid 2>/dev/null; then break; fi
  sleep 0.005
  i=$((i + 1))
done
kill -9 $pid 2>/dev/null
wait $pid 2>/dev/null

if [ -z "$paid" ]; then
  echo "the payment never reached the save"
  cat "$data/out.log"
  exit 1
fi
save=$(cat "$data/SaveData.xml")
case "$save" in
  *'<Room_002 State="_new"'*) ;;
  *) echo "films were paid but room 2 is not open in the save:"; echo "$save" | grep -E 'Film|Room_002'; exit 1 ;;
esac
case "$save" in
  *'UseCount="2"'*) ;;
  *) echo "the spent films were not counted:"; echo "$save" | grep Film; exit 1 ;;
esac
echo "films and room agree after the kill"
