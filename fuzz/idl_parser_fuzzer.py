#!/usr/bin/env python3
"""Fuzzes the interface compiler's parser: every input is either compiled or refused with
IdlError, never another exception. With --seconds 0 it replays the corpus only; otherwise it
mutates the corpus files (flips, insertions, deletions, splices, repeated tokens) for that long.
Inputs that fail are written to --artifacts.

usage: idl_parser_fuzzer.py CORPUS_DIR [--seconds N] [--artifacts DIR]
"""

import argparse
import io
import os
import random
import sys
import time
import traceback

import ztidl

TOKENS = ["interface", "native", "class", "struct", "import", "[", "]", "(", ")", "{", "}", ";",
          ",", ":", "in", "out", "array", "size_is", "iid_is", "noscript", "attribute",
          "readonly", "unsigned", "long", "string", "nsIIDRef", "nsQIResult", "nsISupports",
          "uuid", "void", '"x.idl"', "00000000-0000-0000-0000-000000000000", "/*", "//", "\n"]


def run(text):
    """Compiles text; returns the traceback of an unexpected exception, else None."""
    try:
        parser, interfaces = ztidl.compile_idl(text, {})
        ztidl.write_header("f", parser, interfaces, {i: i + ".h" for i in parser.imports},
                           io.StringIO())
        ztidl.write_table("f", "p", parser, interfaces, io.StringIO())
    except ztidl.IdlError:
        pass
    except Exception:  # the fault this fuzzer looks for
        return traceback.format_exc()
    return None


def mutate(text, rng, corpus):
    s = list(text)
    for _ in range(rng.randint(1, 8)):
        choice = rng.randrange(5)
        pos = rng.randint(0, len(s))
        if choice == 0 and s:
            s[min(pos, len(s) - 1)] = chr(rng.randrange(1, 256))
        elif choice == 1:
            s[pos:pos] = list(rng.choice(TOKENS) + " ")
        elif choice == 2 and s:
            del s[pos:pos + rng.randint(1, 20)]
        elif choice == 3:
            other = rng.choice(corpus)
            start = rng.randint(0, len(other))
            s[pos:pos] = list(other[start:start + rng.randint(1, 80)])
        else:
            s[pos:pos] = list(" " + rng.choice(TOKENS)) * rng.randint(1, 4)
    return "".join(s)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("corpus")
    ap.add_argument("--seconds", type=float, default=0)
    ap.add_argument("--artifacts", default=".")
    args = ap.parse_args()
    corpus = []
    for name in sorted(os.listdir(args.corpus)):
        with open(os.path.join(args.corpus, name), encoding="utf-8", errors="replace") as f:
            corpus.append(f.read())
    failures = 0
    inputs = list(corpus)
    rng = random.Random(int(time.time()))
    deadline = time.time() + args.seconds
    runs = 0
    while inputs or time.time() < deadline:
        text = inputs.pop() if inputs else mutate(rng.choice(corpus), rng, corpus)
        runs += 1
        fault = run(text)
        if fault:
            failures += 1
            path = os.path.join(args.artifacts, "idl-crash-%d.idl" % failures)
            with open(path, "w", encoding="utf-8", errors="replace") as f:
                f.write(text)
            sys.stderr.write("%s\n%s\n" % (path, fault))
    print("idl_parser_fuzzer: %d inputs, %d faults" % (runs, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
