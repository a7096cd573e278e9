#!/usr/bin/env python3
"""The documentation check against a small tree of its own: a clean
document passes, and each kind of fault planted in another is reported once,
on its line.  Usage: check_docs_test.py CTEST"""
import os
import shutil
import sys
import tempfile
import textwrap
import unittest

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_docs import Checker  # noqa: E402

CTEST = None

CLEAN = """\
# Tool

See [the guide](docs/guide.md#first-steps), [its top](docs/guide.md) and
[a site](https://example.org/x.md).  Start with `bash scripts/run.sh`; the
result lands in `build/release/tool` and `out/shot.png`; settings live in
`/etc/tool/rc` and `~/.tool`.  Guides: `docs/*.md`.

```sh
bash scripts/run.sh                  # not scripts/gone.sh
ctest --test-dir build -R '^alpha_'
```

```console
$ bash scripts/run.sh
run.sh: see scripts/gone.sh
```

```c
#include "scripts/gone.h"
```

All of them: `-R alpha`; any area: `ctest -R <pattern>`.
"""

GUIDE = """\
# Guide

## First steps

Back to the [front page](../README.md#tool).
"""

# (what is planted in docs/bad.md, the line it is on, what the check must say)
FAULTS = [
    ("[x](missing.md)", 1, "link target missing.md does not exist"),
    ("text\n\n[x](guide.md#nowhere)", 3, "link target guide.md#nowhere: no heading with the anchor #nowhere"),
    ("[x]: ../scripts/gone.sh", 1, "link target ../scripts/gone.sh does not exist"),
    ("Run `scripts/gone.sh` first.", 1, "path scripts/gone.sh does not exist in the repository"),
    ("A paragraph.\n\nThen `a` and\n`bash scripts/gone.sh`.", 4, "path scripts/gone.sh does not exist in the repository"),
    ("Run `bash\nscripts/gone.sh` first.", 1, "path scripts/gone.sh does not exist in the repository"),
    ("See [a link across\nlines](gone.md).", 1, "link target gone.md does not exist"),
    ("Files: `docs/*.txt`.", 1, "path docs/*.txt does not exist in the repository"),
    ("```sh\ncd /tmp\nbash scripts/gone.sh --now\n```", 3, "command names the script scripts/gone.sh, which does not exist"),
    ("```console\n$ node tests/gone.mjs\n```", 2, "command names the script tests/gone.mjs, which does not exist"),
    ("```bash\nctest --test-dir build -R '^beta_'\n```", 2, "ctest -R ^beta_ selects no test"),
    ("Their unit tests: `-R Beta[A-Z]`.", 1, "ctest -R Beta[A-Z] selects no test"),
]


class DocumentationCheck(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="docs-check-")
        self.addCleanup(shutil.rmtree, self.root)
        for folder in ("docs", "scripts", "tests", "build", "ctest"):
            os.mkdir(os.path.join(self.root, folder))
        self.write("README.md", CLEAN)
        self.write("docs/guide.md", GUIDE)
        self.write("scripts/run.sh", "#!/bin/sh\n")
        # A build whose only tests are alpha_one and alpha_two.
        self.write("ctest/CTestTestfile.cmake", "add_test(alpha_one /bin/true)\nadd_test(alpha_two /bin/true)\n")

    def write(self, relative, text):
        with open(os.path.join(self.root, relative), "w", encoding="utf-8") as f:
            f.write(text)

    def faults(self):
        checker = Checker(self.root, CTEST, os.path.join(self.root, "ctest"))
        self.assertEqual(checker.run(), len([n for n in os.listdir(os.path.join(self.root, "docs"))]) + 1)
        return checker.faults

    def test_clean_documents_pass(self):
        self.assertEqual(self.faults(), [])
        # The build's own ctest log, which a running ctest is writing, is left alone.
        self.assertFalse(os.path.exists(os.path.join(self.root, "ctest", "Testing")))

    def test_each_fault_is_reported_on_its_line(self):
        for planted, line, message in FAULTS:
            with self.subTest(planted=planted):
                self.write("docs/bad.md", textwrap.dedent(planted) + "\n")
                faults = self.faults()
                self.assertEqual(len(faults), 1, faults)
                self.assertTrue(faults[0].startswith(f"docs/bad.md:{line}: {message}"), faults[0])


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: check_docs_test.py CTEST")
    CTEST = sys.argv[1]
    unittest.main(argv=sys.argv[:1], verbosity=2)
