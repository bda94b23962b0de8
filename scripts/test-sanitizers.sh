#!/usr/bin/env bash
# One clang build under AddressSanitizer and UndefinedBehaviorSanitizer
# (every report fatal) serves two checks: the whole test suite runs in it,
# then every fuzz target runs from its seed corpus (fuzz/corpus/<target>)
# for FUZZ_SECONDS seconds (30 by default). A failing test, a sanitizer
# report or a fuzzer finding fails the script; a finding's input is kept in
# <build>/fuzz-findings/<target>/ (see docs/robustness.md).
# The build folder is build-sanitizers, or $1 (relative to the checkout).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-sanitizers}"
seconds="${FUZZ_SECONDS:-30}"

bash scripts/setup-deps.sh sanitizers

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DVELTRA_FUZZ=ON
cmake --build "$build" -j"$(nproc)"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
(cd "$build" && ctest --output-on-failure --timeout 1200 -j"$(nproc)")

# The fuzz targets, from the list the build made them from.
targets=$(sed -n '/^set(VELTRA_FUZZ_TARGETS/,/^)/{/^  /p}' fuzz/CMakeLists.txt)
failed=()
for target in $targets; do
  corpus="$build/fuzz-corpus/$target"
  findings="$build/fuzz-findings/$target"
  rm -rf "$corpus" "$findings"
  mkdir -p "$corpus" "$findings"
  options=(-max_total_time="$seconds" -timeout=25 -rss_limit_mb=2560 -print_final_stats=1
           -artifact_prefix="$findings/")
  case "$target" in
    markup|pipeline) options+=(-dict=fuzz/markup.dict) ;;
    word_forms_dictionary|key_value_dictionary) options+=(-dict=fuzz/xml.dict) ;;
  esac
  # Whole texts through the pipeline: long enough for several sentences,
  # short enough to test what the engine does rather than how long it takes.
  case "$target" in
    pipeline|engine_object) options+=(-max_len=512) ;;
  esac
  echo "== fuzz_$target for ${seconds}s"
  # New inputs go to a scratch copy; the seeds in the tree stay as they are.
  if ! "$build/bin/fuzz_$target" "${options[@]}" "$corpus" "fuzz/corpus/$target" 2>"$findings/log.txt"; then
    tail -n 60 "$findings/log.txt" >&2
    failed+=("$target")
  else
    grep -E '^stat::number_of_executed_units' "$findings/log.txt" || true
  fi
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "Fuzz targets with findings: ${failed[*]} (inputs in $build/fuzz-findings/)" >&2
  exit 1
fi
echo "Sanitizer tests and ${seconds}s of each fuzz target: no finding."
