#!/usr/bin/env bash
# Fails when a C++ source of the shell is not formatted with the repository's .clang-format.
# Usage: shell/tools/check_format.sh [--fix]
set -euo pipefail

shell_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
clang_format="${CLANG_FORMAT:-clang-format}"

mapfile -d '' files < <(find "$shell_dir" \( -path "$shell_dir/build" -o -path "$shell_dir/build-*" \) -prune -o \
    -type f \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' -o -name '*.cc' \) -print0 | sort -z)

if [[ "${1:-}" == "--fix" ]]; then
    "$clang_format" -i --style=file "${files[@]}"
    exit 0
fi

unformatted=0
for file in "${files[@]}"; do
    if ! "$clang_format" --style=file --dry-run --Werror "$file" >/dev/null 2>&1; then
        echo "not formatted: ${file#"$shell_dir"/}"
        unformatted=1
    fi
done
if [[ $unformatted -ne 0 ]]; then
    echo "run shell/tools/check_format.sh --fix" >&2
fi
exit $unformatted
