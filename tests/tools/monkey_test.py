"""tools/monkey.py against stand-in programs that fail in each way it must notice: it reports the failure,
keeps the seed and shortens the script to the lines that cause it."""

import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
MONKEY = ROOT / "tools" / "monkey.py"

# Each stand-in fails only when the script has both a tap and a later drag: the short script must keep
# exactly such a pair.
TRIGGER = """
import sys, re
lines = open(sys.argv[sys.argv.index("--script") + 1]).read().splitlines()
taps = [i for i, l in enumerate(lines) if l.startswith("tap ")]
downs = [i for i, l in enumerate(lines) if l.startswith("down ")]
failing = bool(taps) and any(d > taps[0] for d in downs)
"""

FAILURES = {
    "crash": "if failing:\n    import os, signal\n    os.kill(os.getpid(), signal.SIGSEGV)",
    # A report with exit status 0, as UBSan gives when it is not told to halt.
    "sanitizer": "if failing:\n    sys.stderr.write('x.cpp:3:5: runtime error: index 9 out of bounds\\n')",
    "hang": "if failing:\n    import time\n    time.sleep(30)",
    "memory": "if failing:\n    import time\n    block = bytearray(300 * 1024 * 1024)\n    block[::4096] = b'x' * len(block[::4096])\n    time.sleep(0.4)",
}


class MonkeyFindsFailures(unittest.TestCase):
    def run_monkey(self, folder, program_body, *extra):
        program = Path(folder, "program")
        program.write_text("#!" + sys.executable + "\n" + TRIGGER + textwrap.dedent(program_body) + "\n")
        program.chmod(0o755)
        return subprocess.run(
            [sys.executable, str(MONKEY), "--seed", "5", "--events", "60", "--binary", str(program),
             "--out", str(Path(folder, "out")), "--timeout", "1.5", "--rss-mb", "200", *extra],
            capture_output=True, text=True, timeout=240)

    def test_each_kind_of_failure_is_kept_with_a_short_script(self):
        for kind, body in FAILURES.items():
            with self.subTest(kind=kind), tempfile.TemporaryDirectory() as folder:
                result = self.run_monkey(folder, body)
                self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
                self.assertIn(f"{kind}:", result.stderr)
                kept = list(Path(folder, "out").glob("seed-5-*"))
                self.assertEqual(len(kept), 1, result.stderr)
                self.assertEqual(Path(kept[0], "seed").read_text().split(), ["5", "60"])
                short = [l for l in Path(kept[0], "short.script").read_text().splitlines() if not l.startswith("#")]
                self.assertEqual([l.split()[0] for l in short], ["tap", "down"], short)
                self.assertLess(len(short), len(Path(kept[0], "full.script").read_text().splitlines()))

    def test_a_clean_run_passes_and_the_script_follows_the_seed(self):
        with tempfile.TemporaryDirectory() as folder:
            result = self.run_monkey(folder, "pass")
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertFalse(list(Path(folder, "out").glob("seed-*")))
        scripts = [subprocess.run([sys.executable, str(MONKEY), "--seed", str(seed), "--events", "200",
                                   "--print-script"], capture_output=True, text=True, check=True).stdout
                   for seed in (5, 5, 6)]
        self.assertEqual(scripts[0], scripts[1])
        self.assertNotEqual(scripts[0], scripts[2])
        for word in ("tap", "call", "down", "move", "up", "wait", "load"):
            self.assertIn("\n" + word, scripts[0])


if __name__ == "__main__":
    unittest.main()
