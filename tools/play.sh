#!/usr/bin/env bash
# Installs the dependencies, builds the game and starts it. Without a display it plays a
# short scripted demo offscreen instead and writes screenshots of it. Arguments are passed
# on to the game (see build/bin/zelloran --help).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash tools/setup-deps.sh
cmake --preset default
cmake --build --preset default

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  exec build/bin/zelloran "$@"
fi

demo="$PWD/build/demo"
mkdir -p "$demo"
rm -rf "$demo"/*.png "$demo/data"
cat >"$demo/demo.script" <<SCRIPT
# From the title through the stage select into the first room, as a new player taps: the
# stage select's tutorial leads through the quest list and its gift to the first card.
wait 2.5
screenshot "$demo/01-title.png"
tap Canvas/StartButton
wait-scene StageSelectScene 30
wait 1.5
screenshot "$demo/02-stage-select.png"
tap Canvas/Tutorial/Step1/Button
wait 0.8
screenshot "$demo/03-quests.png"
tap Canvas/Tutorial/Step2/Button
wait 0.8
tap Canvas/Tutorial/Step3/Button
wait-scene Room_001 30
wait 2
screenshot "$demo/04-room-1.png"
wait-until game-state "Story" 10
wait 3
screenshot "$demo/05-story.png"
SCRIPT

echo "play: no display found; running a scripted demo offscreen"
status=0
# The demo starts at the title: the screens before it wait on online services.
build/bin/zelloran --headless --screen 1920x1080 --scene TitleScene --data-dir "$demo/data" \
  --script "$demo/demo.script" "$@" || status=$?
for shot in "$demo"/*.png; do
  [[ -e $shot ]] && echo "play: screenshot $shot"
done
exit "$status"
