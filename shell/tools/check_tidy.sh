#!/usr/bin/env bash
# Runs clang-tidy with the repository's .clang-tidy over the shell's sources; fails on any finding.
# Needs a configured build (shell/build/compile_commands.json, written by `make shell`).
# Usage: shell/tools/check_tidy.sh [files...]
set -euo pipefail

shell_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${CLINORA_SHELL_BUILD_DIR:-$shell_dir/build}"
clang_tidy="${CLANG_TIDY:-clang-tidy}"

if [[ ! -f "$build_dir/compile_commands.json" ]]; then
    echo "check_tidy: $build_dir/compile_commands.json is missing; build the shell first (make shell)" >&2
    exit 2
fi
if [[ $# -gt 0 ]]; then
    files=("$@")
else
    mapfile -d '' files < <(find "$shell_dir/src" "$shell_dir/tools" -type f -name '*.cpp' -print0 | sort -z)
fi
# clang-tidy counts the (filtered) warnings of every header it reads; only findings are worth a line.
"$clang_tidy" -p "$build_dir" --quiet "${files[@]}" 2> >(grep -v ' warnings\? generated\.$' >&2)
