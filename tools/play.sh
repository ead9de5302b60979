#!/usr/bin/env bash
# Installs the dependencies, builds the game (only the game: the tests and benchmarks are
# left to tools/test.sh, which shares this build folder and its flags) and starts it.
# Arguments are passed on to the game (see build/bin/zelloran --help).
#   bash tools/play.sh [ARGS]         plays in a window; needs a display
#   bash tools/play.sh --demo [ARGS]  plays a short scripted demo offscreen instead and
#                                     writes screenshots of it to build/demo/
# ZELLORAN_CCACHE=1 compiles through ccache.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

demo_mode=false
if [[ "${1:-}" = --demo ]]; then
  demo_mode=true
  shift
fi
if ! $demo_mode && [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "play: no display: set DISPLAY or WAYLAND_DISPLAY, or run bash tools/play.sh --demo" >&2
  exit 2
fi

ccache=(-DZELLORAN_CCACHE=OFF)
if [ "${ZELLORAN_CCACHE:-}" = 1 ]; then
  ccache=(-DZELLORAN_CCACHE=ON)
fi
bash tools/setup-deps.sh
cmake --preset ci "${ccache[@]}" >/dev/null
cmake --build --preset ci --target zelloran

if ! $demo_mode; then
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

echo "play: running a scripted demo offscreen"
status=0
# The demo starts at the title: the screens before it wait on online services.
build/bin/zelloran --headless --screen 1920x1080 --scene TitleScene --data-dir "$demo/data" \
  --script "$demo/demo.script" "$@" || status=$?
for shot in "$demo"/*.png; do
  [[ -e $shot ]] && echo "play: screenshot $shot"
done
exit "$status"
