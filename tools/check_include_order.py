#!/usr/bin/env python3
"""Fails when a source file includes a header of a higher module (the layers are in module_layers.txt)."""
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def read_layers():
    levels = {}
    for number, line in enumerate((ROOT / "tools" / "module_layers.txt").read_text().splitlines()):
        line = line.split("#", 1)[0].strip()
        for module in line.split():
            levels[module] = number
    return levels


def module_of(path, levels):
    parts = pathlib.PurePosixPath(path).parts
    if len(parts) < 2:
        return None
    name = "/".join(parts[:2]) if parts[0] == "platform" else parts[0]
    return name if name in levels else None


def main():
    levels = read_layers()
    files = subprocess.run(["git", "ls-files", "*.cpp", "*.h"], cwd=ROOT, capture_output=True, text=True,
                           check=True).stdout.split()
    problems = []
    unknown = set()
    for path in files:
        source = module_of(path, levels)
        if source is None:
            top = pathlib.PurePosixPath(path).parts[0]
            if top not in ("tests", "bench", "tools"):
                unknown.add(path)
            continue
        full = ROOT / path
        if not full.exists():
            continue
        for line_number, line in enumerate(full.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = module_of(match.group(1), levels)
            if target is None or target == source:
                continue
            if levels[target] > levels[source]:
                problems.append(f"{path}:{line_number}: {source} includes {match.group(1)} of the higher module {target}")
    for path in sorted(unknown):
        problems.append(f"{path}: lies in no module of tools/module_layers.txt")
    if problems:
        print("include order: " + str(len(problems)) + " problem(s)")
        print("\n".join(problems))
        return 1
    print(f"include order: {len(files)} files follow tools/module_layers.txt")
    return 0


if __name__ == "__main__":
    sys.exit(main())
