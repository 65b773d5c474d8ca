#!/usr/bin/env python3
"""Seeded random play: writes an automation script from a seed and runs it headless under the sanitizers.

The script taps and drags at random points and on named objects of content/scenes, calls the operations
the scenes' controls are bound to with numbers in and out of their range, loads scenes, flips the test ad
networks' switches and waits. A crash, a sanitizer report, a run past the time limit or memory that keeps
rising is a failure: the seed, the whole script and a shortened script that still fails (chunks removed
while it keeps failing the same way) are kept in a folder outside the tree, whose path is printed.

    tools/monkey.py --seed 7 --events 2000       # build/asan/nailsalon, the asan preset's program
"""

import argparse
import json
import math
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "WARNING: ThreadSanitizer")


class Content:
    """What the scenes offer to play with: object names, tags, component types and bound operations."""

    def __init__(self, content_dir):
        self.scenes = []
        self.names = []
        self.scene_names = {}  # scene -> its object names
        self.scene_points = {}  # scene -> world points of its colliders and sprites, where they start
        self.tags = set()
        self.types = set()
        # (target, op) -> the integer arguments the content passes (empty: called without one)
        self.operations = {}
        for path in sorted(Path(content_dir, "scenes").glob("*.json")):
            try:
                doc = json.loads(path.read_text(encoding="utf-8"))
            except (OSError, ValueError):
                continue
            self.scenes.append(path.stem)
            before = len(self.names)
            self._points = []
            for obj in doc.get("objects", []):
                self._walk(obj, (0.0, 0.0, 0.0, 1.0, 1.0))
            self.scene_names[path.stem] = sorted(set(self.names[before:]))
            self.scene_points[path.stem] = self._points
        self.names = sorted(set(self.names))
        self.tags = sorted(self.tags)
        self.types = sorted(self.types)
        if not self.scenes or not self.names:
            raise SystemExit(f"monkey: no scenes with objects under {content_dir}/scenes")

    @staticmethod
    def _vector(value, fill):
        if isinstance(value, list) and all(isinstance(v, (int, float)) for v in value):
            return [float(v) for v in value] + [fill] * (3 - len(value))
        return [fill] * 3

    def _walk(self, obj, parent):
        """parent: the world placement (x, y, degrees, scale x, scale y) of the object's parent."""
        if not isinstance(obj, dict):
            return
        placement = None  # under a canvas: UI, reached by name, its points are in canvas units
        types = {c.get("type") for c in obj.get("components", []) if isinstance(c, dict)}
        if parent is not None and "Canvas" not in types:
            px, py, pr, psx, psy = parent
            lx, ly, _ = self._vector(obj.get("position"), 0.0)
            rz = self._vector(obj.get("rotation"), 0.0)[2]
            sx, sy, _ = self._vector(obj.get("scale"), 1.0)
            a = math.radians(pr)
            x = px + math.cos(a) * lx * psx - math.sin(a) * ly * psy
            y = py + math.sin(a) * lx * psx + math.cos(a) * ly * psy
            placement = (x, y, pr + rz, psx * sx, psy * sy)
            if types & {"BoxCollider", "SpriteRenderer"} and abs(x) < 50 and abs(y) < 50:
                self._points.append((x, y))
        if isinstance(obj.get("name"), str) and obj["name"]:
            self.names.append(obj["name"])
        if isinstance(obj.get("tag"), str):
            self.tags.add(obj["tag"])
        for comp in obj.get("components", []):
            if not isinstance(comp, dict) or not isinstance(comp.get("type"), str):
                continue
            self.types.add(comp["type"])
            for binding in comp.get("onClick", []) if isinstance(comp.get("onClick"), list) else []:
                if isinstance(binding, dict) and binding.get("target") and binding.get("op"):
                    self._bind(binding["target"], binding["op"], binding.get("arg"))
            target = comp.get("targetObject")
            for key in ("ActionUp", "ActionDown"):
                if target and isinstance(comp.get(key), str) and comp[key]:
                    self._bind(target, comp[key], comp.get("itemNumber"))
        for child in obj.get("children", []):
            self._walk(child, placement)

    def _bind(self, target, op, arg):
        args = self.operations.setdefault((target, op), set())
        if isinstance(arg, int) and not isinstance(arg, bool):
            args.add(arg)


def quoted(name):
    return f'"{name}"' if (" " in name or "#" in name) else name


class Monkey:
    """Random commands from one seed; the same seed gives the same script."""

    def __init__(self, seed, content):
        self.rng = random.Random(seed)
        self.content = content
        self.operations = sorted(content.operations.items())
        # The scene last asked for: most taps go to its objects. The game changes scenes by itself too.
        self.scene = "mainScene"

    def name(self):
        names = self.content.scene_names.get(self.scene)
        return self.rng.choice(names if names and self.rng.random() < 0.7 else self.content.names)

    def point(self):
        r = self.rng
        if r.random() < 0.05:  # far outside the view
            return r.choice([-1, 1]) * r.uniform(50, 1e5), r.choice([-1, 1]) * r.uniform(50, 1e5)
        return r.uniform(-8, 8), r.uniform(-5.5, 5.5)

    def number(self, known):
        """An argument for an operation: mostly one the content uses, else just outside or far out."""
        r = self.rng
        known = sorted(known)
        roll = r.random()
        if known and roll < 0.6:
            return str(r.choice(known))
        if roll < 0.85:
            low, high = (known[0], known[-1]) if known else (0, 1)
            return str(r.choice([low - 1, high + 1, 0, -1, high + 100]))
        if roll < 0.95:
            return str(r.choice([2147483647, -2147483648, 99999]))
        return r.choice(["text", "1.5", ""])

    def call(self):
        (target, op), known = self.rng.choice(self.operations)
        arg = self.number(known) if known or self.rng.random() < 0.3 else ""
        return f"call {quoted(target)} {op} {arg}".rstrip()

    def object_point(self):
        """Where an object of the scene last asked for starts, a little off; else a random point."""
        points = self.content.scene_points.get(self.scene)
        if not points:
            return self.point()
        x, y = self.rng.choice(points)
        return x + self.rng.uniform(-0.2, 0.2), y + self.rng.uniform(-0.2, 0.2)

    def drag(self):
        r = self.rng
        x, y = self.object_point() if r.random() < 0.5 else self.point()
        lines = [f"down {x:.3f} {y:.3f}"]
        for _ in range(r.randint(1, 8)):
            x += r.uniform(-1.5, 1.5)
            y += r.uniform(-1.5, 1.5)
            lines.append(f"move {x:.3f} {y:.3f}")
        if r.random() < 0.3:
            lines.append(f"wait {r.uniform(0, 0.5):.3f}")
        if r.random() < 0.95:  # sometimes the finger never lifts
            lines.append("up")
        return lines

    def event(self, index):
        """One event: a list of script lines."""
        r = self.rng
        c = self.content
        roll = r.random()
        if roll < 0.25:
            name = self.name() if r.random() < 0.95 else "@" + r.choice(c.types)
            return [f"tap {name}"]
        if roll < 0.45:
            return [self.call()]
        if roll < 0.58:
            return self.drag()
        if roll < 0.62:
            x, y = self.object_point() if r.random() < 0.5 else self.point()
            return [f"down {x:.3f} {y:.3f}", "up"]
        if roll < 0.76:
            kind = r.random()
            if kind < 0.6:
                return [f"wait {r.choice([0.05, 0.1, 0.3, 0.6, 1.0, 2.0, 4.0])}"]
            if kind < 0.85:
                return [f"frames {r.randint(0, 20)}"]
            return [f"step {r.choice([0, 0.001, 0.02, 0.25, 1.0, 3.0])}"]
        if roll < 0.79:
            scene = r.choice(c.scenes) if r.random() < 0.97 else "noSuchScene"
            self.scene = scene
            return [f"load {scene}", "frames 1"]
        if roll < 0.88:
            kind = r.randrange(5)
            if kind == 0:
                return ["state"]
            if kind == 1:
                return [f"print {r.choice(c.names)}"]
            if kind == 2:
                return [f"count {r.choice(c.tags) if c.tags else 'none'}"]
            if kind == 3:
                return [f"find {r.choice(c.names)}"]
            return [f"print @{r.choice(c.types)}"]
        if roll < 0.95:
            network = r.choice(["Admob", "FB", "Vidora"])
            return [
                r.choice(
                    [
                        f"ads {network} fill {r.choice(['on', 'off'])}",
                        f"ads {network} latency {r.choice([0, 0.2, 1, 5])}",
                        f"ads {network} showfail {r.choice(['on', 'off'])}",
                        f"ads online {r.choice(['on', 'off'])}",
                        f"ads autoclose {r.choice(['on', 'off'])}",
                        "ads close",
                    ]
                )
            ]
        if roll < 0.99:
            return [f"setting Consent_Accepted {r.choice([0, 1, 1, 2, -1])}"]
        # relative: into the run's own folder
        return [f"screenshot shot{index % 4}.png"]

    def script(self, events):
        lines = [f"# monkey seed, {events} events"]
        if self.rng.random() < 0.5:
            lines.append("setting Consent_Accepted 1")
        for i in range(events):
            lines.extend(self.event(i))
        lines.append("state")
        return lines


class Run:
    def __init__(self, kind, detail, stdout="", stderr="", seconds=0.0, peak_mb=0.0):
        self.kind = kind  # None: passed; else "crash", "sanitizer", "hang", "memory"
        self.detail = detail
        self.stdout = stdout
        self.stderr = stderr
        self.seconds = seconds
        self.peak_mb = peak_mb

    def same_failure(self, other):
        return self.kind == other.kind and (self.kind not in ("sanitizer", "crash") or self.detail == other.detail)


def rss_mb(pid):
    try:
        with open(f"/proc/{pid}/status", encoding="ascii") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024.0
    except (OSError, ValueError):
        pass
    return None


def sanitizer_summary(stderr):
    for line in stderr.splitlines():
        if line.startswith("SUMMARY:"):
            return line.strip()
    for line in stderr.splitlines():
        if any(mark in line for mark in SANITIZER_MARKS):
            # "file:line:col: runtime error: ..." without the run's addresses
            return re.sub(r"0x[0-9a-f]+", "0x?", line.strip())
    return None


def run_script(args, lines, workdir):
    """Runs the program on the script; the outcome, with the memory measured while it ran."""
    script = Path(workdir, "run.script")
    script.write_text("\n".join(lines) + "\n", encoding="utf-8")
    settings = Path(workdir, "settings.sqlite")
    for stale in Path(workdir).glob("settings.sqlite*"):
        stale.unlink()
    env = dict(os.environ)
    env["SDL_AUDIODRIVER"] = "dummy"
    env.setdefault("ASAN_OPTIONS", "detect_leaks=1:abort_on_error=1")
    env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1")
    # A link the game opens goes to a stand-in that writes it down, never to a browser.
    env["PATH"] = f"{Path(workdir, 'bin')}{os.pathsep}{env.get('PATH', '')}"
    env["MONKEY_OPENED"] = str(Path(workdir, "opened.txt"))
    cmd = [args.binary, "--headless", "--script", str(script), "--settings", str(settings), "--content", args.content]
    out_path, err_path = Path(workdir, "stdout"), Path(workdir, "stderr")
    start = time.monotonic()
    samples = []  # (seconds since start, MB)
    with open(out_path, "wb") as out, open(err_path, "wb") as err:
        proc = subprocess.Popen(cmd, stdout=out, stderr=err, env=env, cwd=workdir)
        hung = None
        output_size, output_moved = 0, start
        while proc.poll() is None:
            now = time.monotonic()
            elapsed = now - start
            if elapsed > args.timeout:
                hung = f"still running after {args.timeout:g} s"
            size = out_path.stat().st_size
            if size != output_size:
                output_size, output_moved = size, now
            elif now - output_moved > args.stall_seconds:
                hung = f"no output for {args.stall_seconds:g} s"
            if hung:
                proc.kill()
                break
            mb = rss_mb(proc.pid)
            if mb is not None:
                samples.append((elapsed, mb))
                if mb > args.rss_mb:
                    proc.kill()
                    break
            time.sleep(0.05)
        proc.wait()
    seconds = time.monotonic() - start
    stdout = out_path.read_text(encoding="utf-8", errors="replace")
    stderr = err_path.read_text(encoding="utf-8", errors="replace")
    peak = max((mb for _, mb in samples), default=0.0)
    summary = sanitizer_summary(stderr)
    if summary:
        return Run("sanitizer", summary, stdout, stderr, seconds, peak)
    if hung:
        return Run("hang", hung, stdout, stderr, seconds, peak)
    if peak > args.rss_mb:
        return Run("memory", f"resident memory passed {args.rss_mb:g} MB", stdout, stderr, seconds, peak)
    if proc.returncode != 0:
        return Run("crash", f"exit status {proc.returncode}", stdout, stderr, seconds, peak)
    rise = memory_rise(samples)
    if rise is not None and rise > args.rise_mb:
        return Run("memory", f"resident memory rose {rise:.0f} MB over the run's second half", stdout, stderr, seconds, peak)
    return Run(None, "", stdout, stderr, seconds, peak)


def memory_rise(samples):
    """How much the resident memory grew from the run's middle to its end (None for short runs)."""
    if len(samples) < 20:
        return None
    end = samples[-1][0]
    middle = [mb for t, mb in samples if end * 0.45 <= t <= end * 0.55]
    last = [mb for t, mb in samples if t >= end * 0.9]
    if not middle or not last:
        return None
    return min(last) - max(middle)


def shorten(args, lines, failure, workdir, budget):
    """Removes chunks of the script while it still fails the same way (halving the chunk each round)."""
    deadline = time.monotonic() + budget
    header = [lines[0]] if lines and lines[0].startswith("#") else []
    body = lines[len(header) :]
    chunk = max(1, len(body) // 2)
    tries = 0
    while chunk >= 1 and time.monotonic() < deadline:
        removed_any = False
        start = 0
        while start < len(body) and time.monotonic() < deadline:
            candidate = body[:start] + body[start + chunk :]
            tries += 1
            if candidate and run_script(args, header + candidate, workdir).same_failure(failure):
                body = candidate
                removed_any = True
            else:
                start += chunk
        if not removed_any:
            if chunk == 1:
                break
            chunk //= 2
    return header + body, tries


def prepare_workdir(base):
    workdir = Path(tempfile.mkdtemp(prefix="run-", dir=base))
    bin_dir = workdir / "bin"
    bin_dir.mkdir()
    opener = bin_dir / "xdg-open"
    opener.write_text('#!/bin/sh\nprintf "%s\\n" "$1" >> "$MONKEY_OPENED"\n', encoding="ascii")
    opener.chmod(0o755)
    return workdir


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--seed", type=int, required=True)
    parser.add_argument("--events", type=int, default=500)
    parser.add_argument("--binary", default=str(ROOT / "build" / "asan" / "nailsalon"))
    parser.add_argument("--content", default=str(ROOT / "content"))
    parser.add_argument("--timeout", type=float, help="seconds a run may take (default 60 + 0.15 per event)")
    parser.add_argument("--stall-seconds", type=float, default=120, help="seconds without output that are a hang")
    parser.add_argument("--rss-mb", type=float, default=2048, help="resident memory a run may reach")
    parser.add_argument("--rise-mb", type=float, default=400, help="growth allowed over a run's second half")
    parser.add_argument("--shrink-seconds", type=float, default=600, help="time to spend shortening a failure")
    parser.add_argument("--out", default=os.path.join(tempfile.gettempdir(), "nailsalon-monkey"))
    parser.add_argument("--print-script", action="store_true", help="print the script and run nothing")
    args = parser.parse_args()
    if args.timeout is None:
        # Under ASan on a busy machine 2,000 events take up to about 150 s.
        args.timeout = 60 + 0.15 * args.events
    args.content = str(Path(args.content).resolve())
    args.binary = str(Path(args.binary).resolve())

    content = Content(args.content)
    out = Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    workdir = prepare_workdir(out)
    try:
        lines = Monkey(args.seed, content).script(args.events)
        if args.print_script:
            print("\n".join(lines))
            return 0
        if not os.access(args.binary, os.X_OK):
            print(f"monkey: no program at {args.binary} (build the asan preset)", file=sys.stderr)
            return 2
        result = run_script(args, lines, workdir)
        opened = (workdir / "opened.txt").read_text().splitlines() if (workdir / "opened.txt").exists() else []
        errors = sum(1 for line in result.stdout.splitlines() if " error " in line or " log.error " in line)
        if result.kind is None:
            print(
                f"monkey: seed {args.seed}: ok, {args.events} events, {len(lines)} lines, {result.seconds:.1f} s, "
                f"peak {result.peak_mb:.0f} MB, {errors} error lines, {len(opened)} links opened"
            )
            return 0
        keep = out / f"seed-{args.seed}-{int(time.time())}"
        keep.mkdir(parents=True, exist_ok=True)
        (keep / "seed").write_text(f"{args.seed} {args.events}\n")
        (keep / "full.script").write_text("\n".join(lines) + "\n")
        (keep / "stderr").write_text(result.stderr)
        (keep / "stdout").write_text(result.stdout)
        print(f"monkey: seed {args.seed}: FAILED ({result.kind}: {result.detail}); shortening...", file=sys.stderr)
        short, tries = shorten(args, lines, result, workdir, args.shrink_seconds)
        (keep / "short.script").write_text("\n".join(short) + "\n")
        final = run_script(args, short, workdir)
        (keep / "short.stderr").write_text(final.stderr)
        print(
            f"monkey: seed {args.seed}: {result.kind}: {result.detail}\n"
            f"monkey: kept in {keep} (full.script {len(lines)} lines, short.script {len(short)} lines after "
            f"{tries} tries)",
            file=sys.stderr,
        )
        return 1
    finally:
        shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
