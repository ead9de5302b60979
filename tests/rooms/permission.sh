#!/bin/sh
# The storage prompt on a data folder that cannot be made (a path below a plain file, which
# even root cannot create) and on one that can.
#   permission.sh GAME OUT_DIR SCRIPT_DIR
set -eu
game=$1 out=$2 dir=$3
rm -rf "$out"
mkdir -p "$out"
: >"$out/a-file"
run="--headless --screen 1280x720 --fixed-dt 0.02 --system-language Russian --scene PermissionScene"
"$game" $run --data-dir "$out/a-file/data" --script "$dir/permission_denied.script"
if [ -e "$out/a-file/data" ]; then echo "something was written"; exit 1; fi
"$game" $run --data-dir "$out/data" --script "$dir/permission_granted.script"
test -f "$out/data/SaveData.xml" || { echo "the writable folder has no save"; exit 1; }
echo "denied: played without saving; granted: straight to the title"
