#!/usr/bin/env bash
# Builds the shell's fuzz targets with clang (libFuzzer, ASan, UBSan) and runs each for a bounded
# time, starting from its committed seeds.
#   shell/fuzz/run.sh [seconds] [target...]     (default 30 s each; FUZZ_SECONDS also works)
#   shell/fuzz/run.sh 5                         every target for 5 s (what the test run does)
#   shell/fuzz/run.sh 0 scheme_request_fuzz     no time limit: runs until stopped or a fault
#   FUZZ_RUNS=5000000 shell/fuzz/run.sh 0       every target for five million inputs
# Targets: redirect_fuzz (the sign-in redirect), scheme_request_fuzz (the app's custom scheme).
# A fault stops the run with status 1 and leaves the input in shell/build/fuzz/crashes/; replay it
# with shell/build/fuzz/<target> <file>.
# Needs clang and its libFuzzer runtime (Debian: clang, libclang-rt-14-dev).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
seconds="${1:-${FUZZ_SECONDS:-30}}"
shift || true
targets=("$@")
((${#targets[@]} > 0)) || targets=(redirect_fuzz scheme_request_fuzz)
build_dir="${FUZZ_BUILD_DIR:-$here/../build/fuzz}"
jobs="${FUZZ_BUILD_JOBS:-2}"

if ! command -v clang++ >/dev/null 2>&1; then
    echo "fuzz: clang++ not found (apt-get install clang libclang-rt-14-dev)" >&2
    exit 2
fi

cmake -S "$here" -B "$build_dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" -j "$jobs" --target "${targets[@]}"

mkdir -p "$build_dir/crashes"
for target in "${targets[@]}"; do
    # libFuzzer writes new inputs into the first corpus directory only: the committed seeds are
    # read from the second and stay as they are.
    seeds="$here/corpus/${target%_fuzz}"
    work="$build_dir/corpus-${target%_fuzz}"
    mkdir -p "$work"

    limits=(-max_total_time="$seconds")
    [[ -n "${FUZZ_RUNS:-}" ]] && limits+=(-runs="$FUZZ_RUNS")
    echo "fuzz: $target (${seconds}s${FUZZ_RUNS:+, $FUZZ_RUNS inputs})"
    "$build_dir/$target" "$work" "$seeds" \
        "${limits[@]}" -max_len=4096 -timeout=10 -rss_limit_mb=1024 \
        -artifact_prefix="$build_dir/crashes/$target-" -print_final_stats=1
done
