#!/usr/bin/env python3
"""Start-up of the shell against a floor (a bare web view window on the same custom scheme).

Each program is launched RUNS times with a fresh profile, the two interleaved. The shell's figure is
launch -> first screen ready (--print-ready-time: the front end's first route rendered with its fonts
loaded and pictures decoded); the floor's is launch -> its page's load event (--print-load-time).
Then each runs once more per sample without the flag and, once settled, the PSS of its whole process
tree and the page faults of its web process's main thread are read from /proc. Prints every run, the
medians and the ratios, and what one page fault costs on this machine: where faults are dear (some
virtual machines), the memory the start touches on that thread weighs on its time far more than on a
desktop. Needs a display (xvfb-run).

With a fourth argument, a signed-in profile (see e2e/bench/signed-in-profile.ts), the shell is also
launched on a fresh copy of it per run: launch -> first screen ready on "/" signed in.
Usage: startup.py SHELL FLOOR [RUNS] [SIGNED_IN_PROFILE]
"""
import mmap
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

shell, floor = sys.argv[1], sys.argv[2]
runs = int(sys.argv[3]) if len(sys.argv) > 3 else 7
signed_in_profile = sys.argv[4] if len(sys.argv) > 4 else None
settle_seconds = float(os.environ.get("CLINORA_BENCH_SETTLE", "6"))
pss_samples = int(os.environ.get("CLINORA_BENCH_PSS_SAMPLES", "3"))


def profile_env(profile):
    return dict(os.environ, XDG_DATA_HOME=f"{profile}/data", XDG_CACHE_HOME=f"{profile}/cache",
                XDG_CONFIG_HOME=f"{profile}/config", BROWSER="true")


def timed(binary, flag, label, template=None, expected_uri=None):
    with tempfile.TemporaryDirectory(prefix="clinora-bench-") as profile:
        if template is not None:
            shutil.copytree(template, profile, dirs_exist_ok=True)
        started = time.monotonic_ns()
        done = subprocess.run([binary, flag], env=profile_env(profile), capture_output=True, text=True, timeout=120)
        line = next((l for l in done.stdout.splitlines() if l.startswith(label + " ")), None)
        if line is None:
            sys.exit(f"{binary}: no '{label}' line (exit {done.returncode}): {done.stderr.strip()[:500]}")
        fields = line.split()
        if expected_uri is not None and (len(fields) < 3 or fields[2] != expected_uri):
            sys.exit(f"{binary}: first screen was {fields[2:] or 'unknown'}, not {expected_uri}")
        return (int(fields[1]) - started) / 1e6


def read_stat(path):
    """The command name and the fields after it of a /proc .../stat file (fields[0] is the state)."""
    with open(path) as stat:
        name, rest = stat.read().split("(", 1)[1].rsplit(")", 1)
    return name, rest.split()


def descendants(root):
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            _, fields = read_stat(f"/proc/{entry}/stat")
        except OSError:
            continue
        children.setdefault(int(fields[1]), []).append(int(entry))
    found, pending = [], [root]
    while pending:
        pid = pending.pop()
        found.append(pid)
        pending.extend(children.get(pid, []))
    return found


def pss_kib(pids):
    total = 0
    for pid in pids:
        try:
            with open(f"/proc/{pid}/smaps_rollup") as rollup:
                for line in rollup:
                    if line.startswith("Pss:"):
                        total += int(line.split()[1])
        except OSError:
            pass
    return total


def web_process_main_thread_faults(pids):
    """Page faults (minor and major) so far of the web processes' main threads, where a page's script,
    style, layout and painting run: the start's critical path."""
    total = 0
    for pid in pids:
        try:
            name, fields = read_stat(f"/proc/{pid}/task/{pid}/stat")
        except OSError:
            continue  # gone meanwhile
        if name.startswith("WebKitWebProc"):
            total += int(fields[7]) + int(fields[9])  # minflt, majflt
    return total


def page_fault_cost_us(pages=16384):
    """Microseconds per first touch of a page of fresh anonymous memory."""
    size = pages * mmap.PAGESIZE
    region = mmap.mmap(-1, size)
    try:
        started = time.perf_counter_ns()
        for offset in range(0, size, mmap.PAGESIZE):
            region[offset] = 1
        return (time.perf_counter_ns() - started) / pages / 1000
    finally:
        region.close()


def settled_figures(binary):
    """PSS of the process tree in KiB and the web process main thread's page faults, once settled."""
    with tempfile.TemporaryDirectory(prefix="clinora-bench-") as profile:
        process = subprocess.Popen([binary], env=profile_env(profile), stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, start_new_session=True)
        try:
            time.sleep(settle_seconds)
            tree = descendants(process.pid)
            return pss_kib(tree), web_process_main_thread_faults(tree)
        finally:
            os.killpg(process.pid, signal.SIGTERM)
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()


floor_ms, shell_ms, signed_in_ms = [], [], []
for run in range(runs):
    floor_ms.append(timed(floor, "--print-load-time", "load-event-monotonic-ns"))
    shell_ms.append(timed(shell, "--print-ready-time", "ready-monotonic-ns"))
    figures = f"  run {run + 1}: floor {floor_ms[-1]:.0f} ms, shell {shell_ms[-1]:.0f} ms"
    if signed_in_profile is not None:
        signed_in_ms.append(timed(shell, "--print-ready-time", "ready-monotonic-ns",
                                  signed_in_profile, "clinora://localhost/"))
        figures += f", shell signed in {signed_in_ms[-1]:.0f} ms"
    print(figures, flush=True)
floor_median, shell_median = statistics.median(floor_ms), statistics.median(shell_ms)
print(f"floor: launch -> page loaded, median of {runs}: {floor_median:.0f} ms")
print(f"shell: launch -> sign-in page ready, median of {runs}: {shell_median:.0f} ms")
print(f"start-up ratio shell / floor: {shell_median / floor_median:.2f}")
if signed_in_ms:
    signed_in_median = statistics.median(signed_in_ms)
    print(f"shell signed in: launch -> first screen ready on /, median of {runs}: {signed_in_median:.0f} ms")
    print(f"signed-in start-up ratio shell / floor: {signed_in_median / floor_median:.2f}")

floor_settled, shell_settled = [], []
for _ in range(pss_samples):
    floor_settled.append(settled_figures(floor))
    shell_settled.append(settled_figures(shell))
floor_mib = statistics.median(pss for pss, _ in floor_settled) / 1024
shell_mib = statistics.median(pss for pss, _ in shell_settled) / 1024
print(f"PSS of the process tree after {settle_seconds:.0f} s, median of {pss_samples}: "
      f"floor {floor_mib:.0f} MiB, shell {shell_mib:.0f} MiB")
print(f"memory ratio shell / floor: {shell_mib / floor_mib:.2f}")
floor_faults = statistics.median(faults for _, faults in floor_settled)
shell_faults = statistics.median(faults for _, faults in shell_settled)
print(f"page faults of the web process main thread after {settle_seconds:.0f} s, median of {pss_samples}: "
      f"floor {floor_faults:.0f}, shell {shell_faults:.0f}")
print(f"one page fault on this machine (first touch of fresh memory): {page_fault_cost_us():.2f} us")
