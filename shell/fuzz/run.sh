#!/usr/bin/env bash
# Builds the sign-in redirect fuzzer with clang and runs it for a bounded time.
#   shell/fuzz/run.sh [seconds]          (default 30; FUZZ_SECONDS also works)
# Needs clang and its libFuzzer runtime (Debian: clang, libclang-rt-14-dev).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
seconds="${1:-${FUZZ_SECONDS:-30}}"
build_dir="${FUZZ_BUILD_DIR:-$here/../build/fuzz}"
jobs="${FUZZ_BUILD_JOBS:-2}"

if ! command -v clang++ >/dev/null 2>&1; then
    echo "fuzz: clang++ not found (apt-get install clang libclang-rt-14-dev)" >&2
    exit 2
fi

cmake -S "$here" -B "$build_dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" -j "$jobs"

# libFuzzer writes new inputs into the first corpus directory: keep the
# committed seeds read-only by working on a copy.
work="$build_dir/corpus-redirect"
mkdir -p "$work" "$build_dir/crashes"
cp -n "$here"/corpus/redirect/* "$work"/ 2>/dev/null || true

echo "fuzz: redirect_fuzz for ${seconds}s"
"$build_dir/redirect_fuzz" "$work" \
    -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=1024 \
    -artifact_prefix="$build_dir/crashes/" -print_final_stats=1
