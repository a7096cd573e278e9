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
    ("# Bad\n\nSee [below](#nowhere).", 3, "link target #nowhere: no heading with the anchor #nowhere"),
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
        checker = Checker(self.root, CTEST, [os.path.join(self.root, "ctest")])
        self.assertEqual(checker.run(), len([n for n in os.listdir(os.path.join(self.root, "docs"))]) + 1)
        return checker.faults

    def test_clean_documents_pass(self):
        # An installed package's documents are not the tree's.
        os.makedirs(os.path.join(self.root, "tests", "node_modules", "pkg"))
        self.write("tests/node_modules/pkg/README.md", "[x](gone.md)\n")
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


# A tree with a table of each kind, as docs/tables.md holds them.
TREE = {
    "CMakeLists.txt": "project(Tool)\noption(TOOL_FAST \"fast\" OFF)\nadd_subdirectory(fuzz)\n",
    "fuzz/CMakeLists.txt": (
        "add_executable(one_fuzzer one_fuzzer.cpp)\n"
        "set(FUZZ_SECONDS 60 CACHE STRING \"run length\")\n"
        "add_test(NAME fuzz_one COMMAND sh -c \"-artifact_prefix=\\\"$2/one-\\\" \\\"$1\\\"\"\n"
        "         $<TARGET_FILE:one_fuzzer> ${CMAKE_CURRENT_SOURCE_DIR}/one_corpus ${CMAKE_CURRENT_BINARY_DIR})\n"),
    "fuzz/one_fuzzer.cpp": "// Feeds bytes to the parser.  More words.\n",
    "fuzz/make_one.py": "write_seeds(\"one_corpus\", [])\n",
    "fuzz/one_corpus/seed": "",
    "examples/box/CMakeLists.txt": "project(Box)\noption(BOX_ONLY \"not the tool's\" ON)\nadd_executable(box main.c)\n",
    "examples/box/main.c": "/* A box in a window: it turns. */\n",
    "examples/page/index.html": "<script src=app.js></script>\n",
    "examples/page/main.js": "// A page with a box.\n",
    "scripts/deps.sh": "# Group one.\nrun_pkgs=(gcc make)\nweb_pkgs=(node)\ncase x in\n  test) want+=(\"${run_pkgs[@]}\") ;;\nesac\n",
}

TABLES = """\
# Tables

<!-- generated: deps-groups -->
<!-- end generated: deps-groups -->

<!-- generated: examples -->
<!-- end generated: examples -->

<!-- generated: fuzzers -->
<!-- end generated: fuzzers -->

<!-- checked: options -->
| option | what |
|---|---|
| `TOOL_FAST`, `FUZZ_SECONDS` | speed |
| `CMAKE_BUILD_TYPE` | CMake's own |

<!-- checked: layout -->
| path | holds |
|---|---|
| `ctest/` | a build |
| `docs/` | guides |
| `examples/` | `box/`, `examples/page/` |
| `fuzz/` | `one_corpus/` |
| `scripts/` | scripts |
| `tests/` | tests |

<!-- checked: test-areas -->
| area | select with |
|---|---|
| alpha | `-R '^alpha_'` |
"""

# (a file of the tree and what is added to it ("=" first: what it becomes), the
# text of docs/tables.md on whose line the fault stands, what the check must say)
TABLE_FAULTS = [
    ("scripts/deps.sh", "wayland_pkgs=(weston)\n", "| `test`", "generated table deps-groups is stale"),
    ("examples/box/CMakeLists.txt", "add_executable(box_two main.c)\n", "| `examples/page/index.html`",
     "generated table examples is stale"),
    ("fuzz/CMakeLists.txt", "add_executable(two_fuzzer two.cpp)\n", "<!-- generated: fuzzers -->",
     "generated table fuzzers: fuzz/CMakeLists.txt: no test runs two_fuzzer"),
    ("fuzz/make_one.py", "=", "| `one_fuzzer`", "generated table fuzzers is stale"),
    ("CMakeLists.txt", "option(TOOL_SLOW \"slow\" OFF)\n", "| `TOOL_FAST`", "options table: missing TOOL_SLOW"),
    ("examples/box/CMakeLists.txt", "set(BOX_SIZE 3 CACHE STRING \"its own project's\")\n", None, None),
    ("docs/tables.md", "| `TOOL_GONE` | gone |\n", "| `TOOL_GONE`", "options table: TOOL_GONE is no option of the build"),
    ("bench/run.sh", "", "| `ctest/`", "layout table: no row for bench/"),
    ("examples/more/x.c", "", "| `examples/`", "layout table: examples/more/ is not named in the row of examples/"),
    ("ctest/CTestTestfile.cmake", "add_test(beta_one /bin/true)\n", "| alpha", "test areas table: no row selects beta_one"),
    # The second build's tests count as the first's; a program run whole is its cases.
    ("build/second/CTestTestfile.cmake", "add_test(beta_one /bin/true)\n", "| alpha",
     "test areas table: no row selects beta_one"),
    ("build/second/CTestTestfile.cmake",
     "add_test(beta_whole /bin/true)\nset_tests_properties(beta_whole PROPERTIES LABELS program)\n", None, None),
]


class Tables(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="docs-tables-")
        self.addCleanup(shutil.rmtree, self.root)
        self.write("ctest/CTestTestfile.cmake", "add_test(alpha_one /bin/true)\n")
        self.write("build/second/CTestTestfile.cmake", "")
        for relative, text in TREE.items():
            self.write(relative, text)
        self.write("tests/.keep", "")
        self.write("docs/tables.md", TABLES)
        Checker(self.root, write_tables=True).run()

    def write(self, relative, text, mode="w"):
        path = os.path.join(self.root, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, mode, encoding="utf-8") as f:
            f.write(text)

    def faults(self):
        checker = Checker(self.root, CTEST, [os.path.join(self.root, "ctest"), os.path.join(self.root, "build", "second")])
        checker.run()
        return checker.faults

    def test_tables_written_from_the_tree_pass(self):
        self.assertEqual(self.faults(), [])
        with open(os.path.join(self.root, "docs/tables.md"), encoding="utf-8") as f:
            text = f.read()
        for expected in ["| `run` | gcc make |", "| `test` | every group's but `web`'s |",
                         "| `box` | `examples/box/main.c` | A box in a window |",
                         "| `examples/page/index.html` | `examples/page/main.js` | A page with a box. |",
                         "| `one_fuzzer` (`fuzz/one_fuzzer.cpp`) | Feeds bytes to the parser. | "
                         "`fuzz/one_corpus/`, written by `fuzz/make_one.py` | `fuzz_one` | "
                         "`build/fuzz/fuzz/one-crash-<hash>` |"]:
            self.assertIn(expected, text)

    def test_each_change_of_the_tree_is_caught(self):
        for relative, added, where, message in TABLE_FAULTS:
            with self.subTest(relative=relative, added=added):
                self.setUp()
                doc = os.path.join(self.root, "docs/tables.md")
                if relative == "docs/tables.md":
                    with open(doc, encoding="utf-8") as f:
                        self.write(relative, f.read().replace("| `CMAKE_BUILD_TYPE`", added + "| `CMAKE_BUILD_TYPE`"))
                elif added.startswith("="):
                    self.write(relative, added[1:])
                else:
                    self.write(relative, added, "a")
                faults = self.faults()
                if message is None:
                    self.assertEqual(faults, [])
                    continue
                with open(doc, encoding="utf-8") as f:
                    line = next(n for n, text in enumerate(f, 1) if text.startswith(where))
                self.assertEqual(len(faults), 1, faults)
                self.assertTrue(faults[0].startswith(f"docs/tables.md:{line}: {message}"), faults[0])

    def test_writing_the_tables_brings_them_up_to_date(self):
        self.write("scripts/deps.sh", "wayland_pkgs=(weston)\n", "a")
        self.assertEqual(len(self.faults()), 1)
        Checker(self.root, write_tables=True).run()
        self.assertEqual(self.faults(), [])


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: check_docs_test.py CTEST")
    CTEST = sys.argv[1]
    unittest.main(argv=sys.argv[:1], verbosity=2)
