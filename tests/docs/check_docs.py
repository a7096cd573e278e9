#!/usr/bin/env python3
"""Checks the Markdown documents against the tree they describe.

Usage: check_docs.py SOURCE_DIR [--ctest CTEST --build-dir BUILD_DIR...] [--write-tables]

The documents are every *.md file of the tree outside the build outputs
(build/, out/) and hidden folders.  In each:

- links: every relative link target exists, read from the document's own
  folder; an anchor (#...) names a heading of the target document;
- paths: in inline code and in shell blocks, every word that looks like a
  path of this repository exists.  Such a path is read from the
  repository's root; its first component is a top-level entry of the
  repository (build/ and out/, which hold build outputs and screenshots,
  excepted); a `*` in it must match at least one file;
- scripts: in fenced sh, bash, shell and console blocks (in console blocks,
  the lines after a `$ ` prompt), every word ending in .sh, .py or .mjs
  names a file of the repository, and every word under scripts/ too;
- test patterns: with --ctest and --build-dir, every `ctest ... -R PATTERN`
  (and every code span that starts with `-R`) selects at least one test of
  that build; a placeholder such as `-R <pattern>` is left alone.  Given
  several times (the test command's unit and other tests are built apart),
  the builds' tests count as one build's;
- tables (tables.py): a generated table is what the tree gives now
  (--write-tables rewrites them); a checked table names everything of the
  tree it covers and nothing the tree lacks; with --ctest, every test of
  the build is in a row of the test areas table (a unit test program run
  whole, labelled `program`, is its cases, listed beside it).

Each fault is printed as FILE:LINE: what is wrong; the exit status is 1 if
there was any.
"""
import argparse
import glob
import os
import re
import shlex
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tables  # noqa: E402

OUTPUT_DIRS = {"build", "out"}
SHELL_LANGUAGES = {"sh", "bash", "shell", "console"}
SCRIPT_SUFFIXES = (".sh", ".py", ".mjs")

FENCE = re.compile(r"^ {0,3}(`{3,}|~{3,})\s*([\w+-]*)")
HEADING = re.compile(r"^ {0,3}(#{1,6})\s+(.*?)\s*#*\s*$")
CODE_SPAN = re.compile(r"(`+)(.+?)(?<!`)\1(?!`)", re.S)
INLINE_LINK = re.compile(r"!?\[(?:[^\[\]]|\[[^\]]*\])*\]\([ \t]*<?([^)\s>]*)>?(?:\s+\"[^\"]*\")?\s*\)")
REFERENCE_LINK = re.compile(r"^ {0,3}\[[^\]]+\]:[ \t]*<?(\S+?)>?(?:[ \t]+.*)?$", re.M)
PATH_WORD = re.compile(r"^[A-Za-z0-9_.+-]+(/[A-Za-z0-9_.+*-]+)*/?$")
PATTERN_AFTER_R = re.compile(r"(?:^|\s)-R\s+('[^']*'|\"[^\"]*\"|\S+)")
TEST_LINE = re.compile(r"^\s*Test\s+#\d+:\s+(\S+)", re.M)


class Document:
    """One Markdown file split into prose lines, code spans and fenced blocks."""

    def __init__(self, path, text):
        self.path = path
        self.lines = text.splitlines()
        self.prose = []   # (line number, text) outside fenced blocks
        self.blocks = []  # (language, [(line number, text)])
        block = None
        fence = ""
        for number, line in enumerate(text.splitlines(), 1):
            opening = FENCE.match(line)
            if block is None and opening:
                fence = opening.group(1)
                block = (opening.group(2).lower(), [])
                self.blocks.append(block)
            elif block is not None:
                if line.strip().startswith(fence[0] * len(fence)) and not line.strip().strip(fence[0]):
                    block = None
                else:
                    block[1].append((number, line))
            else:
                self.prose.append((number, line))

    def paragraphs(self):
        """(first line number, text) of each run of prose lines: code spans
        and links may go on across a line break."""
        first, lines, previous = 0, [], None
        for number, line in self.prose:
            if not line.strip() or previous is None or number != previous + 1:
                if lines:
                    yield first, "\n".join(lines)
                lines = []
            if line.strip():
                if not lines:
                    first = number
                lines.append(line)
            previous = number
        if lines:
            yield first, "\n".join(lines)

    def code_spans(self):
        for first, text in self.paragraphs():
            for span in CODE_SPAN.finditer(text):
                yield first + text.count("\n", 0, span.start()), span.group(2).replace("\n", " ").strip()

    def links(self):
        """(line number, target) of the inline and reference links outside code."""
        for first, text in self.paragraphs():
            text = CODE_SPAN.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)
            for match in list(INLINE_LINK.finditer(text)) + list(REFERENCE_LINK.finditer(text)):
                yield first + text.count("\n", 0, match.start()), match.group(1)

    def shell_lines(self):
        """Command lines of the shell blocks, comments left out."""
        for language, lines in self.blocks:
            if language not in SHELL_LANGUAGES:
                continue
            for number, line in lines:
                if language == "console":
                    if not line.lstrip().startswith("$ "):
                        continue
                    line = line.lstrip()[2:]
                yield number, strip_comment(line)

    def slugs(self):
        """The anchors of the headings, as the repository's web view makes them."""
        seen = {}
        for _, line in self.prose:
            heading = HEADING.match(line)
            if not heading:
                continue
            title = re.sub(r"\[([^\]]*)\]\([^)]*\)", r"\1", heading.group(2))
            slug = re.sub(r"[^\w\- ]", "", title.replace("`", "").lower()).replace(" ", "-")
            count = seen.get(slug, 0)
            seen[slug] = count + 1
            yield slug if count == 0 else f"{slug}-{count}"


def strip_comment(line):
    """The line without a trailing shell comment (a # at a word's start, outside quotes)."""
    quote = None
    for i, ch in enumerate(line):
        if quote:
            if ch == quote:
                quote = None
        elif ch in "'\"":
            quote = ch
        elif ch == "#" and (i == 0 or line[i - 1].isspace()):
            return line[:i]
    return line


def names_script(path):
    return path.endswith(SCRIPT_SUFFIXES) or path.startswith("scripts/")


def words(text):
    try:
        return shlex.split(text, posix=True)
    except ValueError:  # an unbalanced quote: fall back to plain words
        return text.split()


def path_candidate(word):
    """The repository-relative path a word names, or None if it names none."""
    word = word.split("=")[-1]                 # -DFOO=path, --opt=path
    word = word.strip("\"'()[]{}<>,;:")
    if word.startswith("./"):
        word = word[2:]
    if not word or word.startswith(("/", "~", "$", "-", ".")) or not PATH_WORD.match(word):
        return None
    return word


def documents(root):
    for folder, subfolders, files in os.walk(root):
        relative = os.path.relpath(folder, root)
        # Installed packages (node_modules) bring documents of their own.
        subfolders[:] = [d for d in subfolders if not d.startswith(".") and d not in tables.SKIPPED_FOLDERS
                         and not (relative == "." and d in OUTPUT_DIRS)]
        for name in sorted(files):
            if name.endswith(".md"):
                yield os.path.join(folder, name)
        subfolders.sort()


class Checker:
    def __init__(self, root, ctest=None, build_dirs=(), write_tables=False):
        self.root = os.path.abspath(root)
        self.write_tables = write_tables
        self.tests = None
        self.ctest = ctest
        self.build_dirs = [os.path.abspath(d) for d in build_dirs]
        self.top_level = {e for e in os.listdir(self.root) if e not in OUTPUT_DIRS and not e.startswith(".")}
        self.faults = []
        self.slug_cache = {}
        self.pattern_cache = {}
        self.listing = None

    def fault(self, doc, number, message):
        self.faults.append(f"{os.path.relpath(doc.path, self.root)}:{number}: {message}")

    def exists(self, relative):
        full = os.path.join(self.root, relative)
        return bool(glob.glob(full)) if "*" in relative else os.path.exists(full)

    def anchors_of(self, path):
        if path not in self.slug_cache:
            with open(path, encoding="utf-8") as f:
                self.slug_cache[path] = set(Document(path, f.read()).slugs())
        return self.slug_cache[path]

    def check_links(self, doc):
        for number, target in doc.links():
            if not target or re.match(r"^[a-zA-Z][a-zA-Z0-9+.-]*:", target):
                continue  # empty, or a URL with a scheme
            path, _, anchor = target.partition("#")
            full = os.path.normpath(os.path.join(os.path.dirname(doc.path), path)) if path else doc.path
            if not os.path.exists(full):
                self.fault(doc, number, f"link target {target} does not exist")
            elif anchor and full.endswith(".md") and anchor not in self.anchors_of(full):
                self.fault(doc, number, f"link target {target}: no heading with the anchor #{anchor}")

    def check_paths(self, doc):
        pieces = [(n, t, False) for n, t in doc.code_spans()] + [(n, t, True) for n, t in doc.shell_lines()]
        for number, text, in_shell in pieces:
            for word in words(text):
                path = path_candidate(word)
                if path is None or path.split("/")[0] not in self.top_level:
                    continue
                if in_shell and names_script(path):
                    continue  # check_scripts reports it
                if not self.exists(path.rstrip("/")):
                    self.fault(doc, number, f"path {path} does not exist in the repository")

    def check_scripts(self, doc):
        for number, line in doc.shell_lines():
            for word in words(line):
                path = path_candidate(word)
                if path is None or path.split("/")[0] in OUTPUT_DIRS or not names_script(path):
                    continue
                if not os.path.isfile(os.path.join(self.root, path)):
                    self.fault(doc, number, f"command names the script {path}, which does not exist")

    def patterns(self, doc):
        pieces = list(doc.code_spans()) + list(doc.shell_lines())
        for number, text in pieces:
            text = text.replace("\\|", "|")  # a pipe escaped in a table cell
            if "ctest" not in text and not text.startswith("-R"):
                continue
            for match in PATTERN_AFTER_R.finditer(text):
                pattern = words(match.group(1))[0] if match.group(1)[0] in "'\"" else match.group(1)
                if not re.fullmatch(r"<[^>]*>", pattern):  # <pattern>: a placeholder
                    yield number, pattern

    def list_tests(self, *pattern):
        if self.listing is None:
            # ctest -N rewrites its folder's Testing/Temporary/LastTest.log,
            # which a ctest running this check is still writing: list the
            # builds' tests from a folder of our own that includes them.
            self.listing = tempfile.TemporaryDirectory(prefix="docs-check-ctest-")
            with open(os.path.join(self.listing.name, "CTestTestfile.cmake"), "w", encoding="utf-8") as f:
                for build_dir in self.build_dirs:
                    f.write(f"subdirs([==[{build_dir}]==])\n")
        return subprocess.run([self.ctest, "--test-dir", self.listing.name, "-N", *pattern],
                              capture_output=True, text=True, check=False)

    def selected(self, pattern):
        if pattern not in self.pattern_cache:
            result = self.list_tests("-R", pattern)
            total = re.search(r"Total Tests:\s*(\d+)", result.stdout)
            self.pattern_cache[pattern] = int(total.group(1)) if total else 0
        return self.pattern_cache[pattern]

    def check_patterns(self, doc):
        for number, pattern in self.patterns(doc):
            if self.selected(pattern) == 0:
                self.fault(doc, number, f"ctest -R {pattern} selects no test in {' or '.join(self.build_dirs)}")

    def check_tables(self, doc):
        lines = doc.lines
        rewritten = list(lines)
        for name, start, end in reversed(list(tables.generated_spans(lines))):
            if name not in tables.GENERATORS:
                self.fault(doc, start + 1, f"generated table {name}: no such generator")
                continue
            if end is None:
                self.fault(doc, start + 1, f"generated table {name}: no closing line")
                continue
            try:
                wanted = tables.GENERATORS[name](self.root)
            except tables.TreeError as error:
                self.fault(doc, start + 1, f"generated table {name}: {error}")
                continue
            if lines[start + 1:end] != wanted:
                if self.write_tables:
                    rewritten[start + 1:end] = wanted
                else:
                    old = lines[start + 1:end]
                    stale = next(i for i in range(max(len(old), len(wanted)) + 1)
                                 if i >= len(old) or i >= len(wanted) or old[i] != wanted[i])
                    self.fault(doc, start + 2 + stale, f"generated table {name} is stale: "
                               "run python3 tests/docs/check_docs.py . --write-tables")
        if rewritten != lines:
            with open(doc.path, "w", encoding="utf-8") as f:
                f.write("\n".join(rewritten) + "\n")
        for i, line in enumerate(lines):
            checked = tables.CHECKED.match(line)
            if not checked:
                continue
            rows = tables.table_rows([(n + 1, lines[n]) for n in range(i + 1, len(lines))])
            name = checked.group(1)
            if name == "options":
                faults = tables.check_options(self.root, rows)
            elif name == "layout":
                faults = tables.check_layout(self.root, rows)
            elif name == "test-areas":
                faults = tables.check_test_areas(rows, self.build_tests()) if self.ctest else []
            else:
                faults = [(i + 1, f"checked table {name}: no such check")]
            for number, message in faults:
                self.fault(doc, number, message)

    def build_tests(self):
        if self.tests is None:
            # A test target not built yet stands as NAME_NOT_BUILT: no test name.
            # A program run whole is covered by its cases' rows.
            listed = self.list_tests("-LE", "^program$").stdout
            self.tests = [t for t in TEST_LINE.findall(listed) if not t.endswith("_NOT_BUILT")]
        return self.tests

    def run(self):
        count = 0
        for path in documents(self.root):
            with open(path, encoding="utf-8") as f:
                doc = Document(path, f.read())
            self.check_links(doc)
            self.check_paths(doc)
            self.check_scripts(doc)
            self.check_tables(doc)
            if self.ctest:
                self.check_patterns(doc)
            count += 1
        return count


def main():
    parser = argparse.ArgumentParser(description="Check the Markdown documents against the tree.")
    parser.add_argument("source_dir")
    parser.add_argument("--ctest", help="the ctest program, to check the -R patterns")
    parser.add_argument("--build-dir", action="append", default=[],
                        help="a build whose tests the patterns must select (several: their tests together)")
    parser.add_argument("--write-tables", action="store_true", help="rewrite the generated tables from the tree")
    args = parser.parse_args()
    if bool(args.ctest) != bool(args.build_dir):
        parser.error("--ctest and --build-dir go together")
    checker = Checker(args.source_dir, args.ctest, args.build_dir, args.write_tables)
    count = checker.run()
    for fault in checker.faults:
        print(fault)
    patterns = f"{len(checker.pattern_cache)} ctest -R patterns" if args.ctest else \
        "ctest -R patterns not checked (no build with every test area given)"
    print(f"{count} documents, {len(checker.faults)} faults; {patterns}")
    return 1 if checker.faults or count == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
