#!/usr/bin/env python3
"""Writes libFuzzer dictionaries into FOLDER: content.dict (the keys, type names and short texts of the
game's content files) and script.dict (the automation script's words), so that mutations speak the
formats. tools/fuzz.sh calls it on every run, so the words follow the content."""

import glob
import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

SCRIPT_WORDS = [
    "wait ", "frames ", "step ", "down ", "move ", "up", "tap ", "call ", "load ", "setting ", "print ",
    "state", "count ", "find ", "screenshot ", "ads ", "fill ", "latency ", "showfail ", "online ",
    "autoclose ", "close", " on", " off", "Admob", "FB", "Vidora", "@", "#", '"', "1e308", "-0", "nan",
    "2147483648", "\t", "Main Camera", "decorationController",
]

JSON_PIECES = ['{"type":', '"components":[', '"children":[', '"objects":[', '"object":{', '"name":', "null", "true",
               "-1e39", "1e39", "[[[[", "]]]]"]


def entry(word):
    """One dictionary line: the word in quotes, with anything but plain characters as \\xNN."""
    return '"' + "".join(c if (c.isascii() and c.isalnum()) or c in " _-./@:{}[]," else "\\x%02x" % ord(c)
                         for c in word) + '"'


def content_words():
    words = set()

    def walk(v):
        if isinstance(v, dict):
            for key, x in v.items():
                words.add(key)
                walk(x)
        elif isinstance(v, list):
            for x in v:
                walk(x)
        elif isinstance(v, str) and len(v) < 40:
            words.add(v)

    files = glob.glob(str(ROOT / "content/scenes/*.json")) + glob.glob(str(ROOT / "content/prefabs/*.json"))
    for f in files + [str(ROOT / "content/sprites/sprites.json")]:
        with open(f, encoding="utf-8") as text:
            walk(json.load(text))
    return ['"' + w + '"' for w in sorted(words) if w and w.isascii()]


def main():
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "content.dict").write_text("".join(entry(w) + "\n" for w in content_words() + JSON_PIECES))
    (folder / "script.dict").write_text("".join(entry(w) + "\n" for w in SCRIPT_WORDS))


if __name__ == "__main__":
    main()
