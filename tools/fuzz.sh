#!/usr/bin/env bash
# Builds the libFuzzer harnesses of tests/fuzz in build-fuzz (clang, AddressSanitizer and
# UBSan) and runs each for the given seconds (default 30) over a copy of its seed corpus.
# Whatever a run finds is kept in build-fuzz/fuzz-run/HARNESS/ and fails the script.
#   bash tools/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

seconds="${1:-30}"
build=build-fuzz
harnesses=(save_store scene_file script content_tables moregame_list)

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DZELLORAN_FUZZ=ON -DZELLORAN_TESTS=OFF \
  -DZELLORAN_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target fuzz_harnesses

failed=()
for harness in "${harnesses[@]}"; do
  run="$build/fuzz-run/$harness"
  rm -rf "$run"
  mkdir -p "$run/corpus" "$run/artifacts"
  # The seeds are copied: the fuzzer adds to the corpus it is given.
  cp tests/fuzz/corpus/"$harness"/* "$run/corpus/"
  # A harness of JSON input has a dictionary of its own; the rest read XML.
  dict=xml.dict
  if [ "$harness" = moregame_list ]; then dict=json.dict; fi
  echo "== fuzz_$harness for ${seconds}s"
  if ! (cd "$run" && "../../bin/fuzz_$harness" -max_total_time="$seconds" -timeout=10 \
          -rss_limit_mb=2048 -print_final_stats=1 -dict="../../../tests/fuzz/$dict" \
          -artifact_prefix=artifacts/ corpus > fuzz.log 2>&1); then
    failed+=("$harness")
    tail -n 40 "$run/fuzz.log"
  fi
  grep -E '^#[0-9]+[[:space:]]+DONE|stat::number_of_executed_units' "$run/fuzz.log" || true
done

if [ "${#failed[@]}" -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]} (inputs in $build/fuzz-run/*/artifacts)" >&2
  exit 1
fi
echo "fuzzing found nothing"
