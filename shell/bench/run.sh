#!/usr/bin/env bash
# Figures of the desktop shell (not a test): binary size, embedded asset sizes, asset lookup and
# decompression throughput, and start-up time and memory against a bare web view (Xvfb).
# Usage: shell/bench/run.sh   (after `cmake --build shell/build`)
set -euo pipefail

shell_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${CLINORA_BUILD_DIR:-$shell_dir/build}"
binary="$build/clinora"
bench="$build/clinora_bench_assets"
summary="$build/embedded/embedded_assets_summary.txt"

for needed in "$binary" "$bench" "$summary"; do
    [[ -e "$needed" ]] || { echo "missing $needed: build the shell first (cmake --build shell/build)" >&2; exit 1; }
done

echo "== Binary"
size=$(stat -c %s "$binary")
awk -v s="$size" 'BEGIN { printf "clinora: %d bytes (%.2f MiB)\n", s, s / 1048576 }'
stripped_copy="$(mktemp)"
trap 'rm -f "$stripped_copy"' EXIT
strip -o "$stripped_copy" "$binary"
stripped=$(stat -c %s "$stripped_copy")
awk -v s="$stripped" 'BEGIN { printf "clinora stripped: %d bytes (%.2f MiB)\n", s, s / 1048576 }'

echo "== Embedded front end"
awk '
    $1 == "files" { files = $2 }
    $1 == "raw_bytes" { raw = $2 }
    $1 == "compressed_bytes" { packed = $2 }
    END {
        printf "files: %d\nraw: %d bytes (%.2f MiB)\ncompressed (Brotli q11): %d bytes (%.2f MiB)\n",
               files, raw, raw / 1048576, packed, packed / 1048576
        if (raw > 0) printf "ratio: %.1f%% of raw\n", 100 * packed / raw
    }' "$summary"

echo "== Asset lookup + decompression"
"$bench" --benchmark_counters_tabular=true

echo "== Start-up and memory against a bare web view (the floor)"
floor="$build/clinora_bench_floor"
runs="${CLINORA_BENCH_RUNS:-7}"
# A profile that has signed in once (scripts/bench makes one): adds the "signed in" figure.
signed_in="${CLINORA_BENCH_SIGNED_IN_PROFILE:-}"
if [[ -n "${DISPLAY:-}" ]]; then
    python3 "$shell_dir/bench/startup.py" "$binary" "$floor" "$runs" ${signed_in:+"$signed_in"}
else
    xvfb-run -a -s "-screen 0 1920x1080x24" \
        python3 "$shell_dir/bench/startup.py" "$binary" "$floor" "$runs" ${signed_in:+"$signed_in"}
fi
