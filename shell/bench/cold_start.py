#!/usr/bin/env python3
"""Cold start of the shell: from spawning the process to the start page's load event.

Runs the shell with --print-load-time RUNS times (each with a fresh profile) and prints every
run and the median, in milliseconds. Needs a display (run it under xvfb-run).
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

binary = sys.argv[1]
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
timings = []
for run in range(runs):
    with tempfile.TemporaryDirectory(prefix="clinora-bench-") as profile:
        env = dict(os.environ, XDG_DATA_HOME=f"{profile}/data", XDG_CACHE_HOME=f"{profile}/cache")
        started = time.monotonic_ns()
        done = subprocess.run([binary, "--print-load-time"], env=env, capture_output=True, text=True, timeout=120)
        line = next((l for l in done.stdout.splitlines() if l.startswith("load-event-monotonic-ns ")), None)
        if line is None:
            sys.exit(f"run {run + 1}: no load event (exit {done.returncode}): {done.stderr.strip()[:500]}")
        loaded = int(line.split()[1])
        timings.append((loaded - started) / 1e6)
        print(f"  run {run + 1}: {timings[-1]:.1f} ms")
print(f"cold start to load event, median of {runs}: {statistics.median(timings):.1f} ms")
