#!/usr/bin/env bash
# expect_exit.sh <status> <stderr-text> <command...>: passes when the command exits with <status>
# and its standard error contains <stderr-text>.
set -u
expected_status="$1" expected_text="$2"
shift 2
stderr_file="$(mktemp)"
trap 'rm -f "$stderr_file"' EXIT
"$@" 2>"$stderr_file" >/dev/null
status=$?
cat "$stderr_file" >&2
if [[ $status -ne $expected_status ]]; then
    echo "expected exit status $expected_status, got $status" >&2
    exit 1
fi
if ! grep -qF -- "$expected_text" "$stderr_file"; then
    echo "standard error lacks: $expected_text" >&2
    exit 1
fi
