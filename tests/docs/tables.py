"""The documents' tables that track the tree.

A generated table sits between two comment lines and is written from the
tree; the check fails when what stands there is not what the tree gives:

    <!-- generated: fuzzers -->
    | ... |
    <!-- end generated: fuzzers -->

`check_docs.py SOURCE_DIR --write-tables` rewrites them.

A checked table is written by hand, its descriptions being prose, and the
line before it names what it must cover; the check fails on a name the
tree lacks and on a name of the tree the table lacks:

    <!-- checked: options -->     every option() and cache entry of the build
    <!-- checked: layout -->      every folder, and every folder inside one
    <!-- checked: test-areas -->  (with a build) every test in some row's -R
"""
import glob
import os
import re

GENERATED = re.compile(r"^<!-- generated: ([\w-]+) -->\s*$")
END_GENERATED = "<!-- end generated: {} -->"
CHECKED = re.compile(r"^<!-- checked: ([\w-]+) -->\s*$")
SKIPPED_FOLDERS = {".git", "node_modules", "__pycache__"}


class TreeError(Exception):
    """The tree does not hold what a table is generated from."""


def read(root, relative):
    try:
        with open(os.path.join(root, relative), encoding="utf-8") as f:
            return f.read()
    except OSError as error:
        raise TreeError(f"cannot read {relative}: {error.strerror}") from None


def cell(text):
    return text.replace("|", "\\|")


def row(*cells):
    return "| " + " | ".join(cell(c) for c in cells) + " |"


def first_sentence(text):
    """The first sentence of a file's opening comment (C, C++, shell or JS)."""
    lines = []
    for line in text.splitlines():
        stripped = line.strip()
        if stripped.startswith("#!"):
            continue
        body = re.sub(r"^(/\*+|\*+/?|//+|#+)\s?", "", stripped)
        body = re.sub(r"\s*\*+/$", "", body)
        if body == stripped and not lines:
            return ""  # no opening comment
        if body == stripped or not body:
            break
        lines.append(body)
        if stripped.endswith("*/"):
            break
    joined = " ".join(lines)
    match = re.match(r"(.+?[.:;])(\s|$)", joined)
    return (match.group(1) if match else joined).rstrip(":;")


# ---- generated tables ----

def deps_groups(root):
    """scripts/deps.sh: each group and its packages."""
    text = read(root, "scripts/deps.sh")
    rows = [row("group", "packages"), "|---|---|"]
    groups = []
    for match in re.finditer(r"^(\w+)_pkgs=\(([^)]*)\)", text, re.M):
        groups.append(match.group(1))
        rows.append(row(f"`{match.group(1)}`", " ".join(match.group(2).split())))
    everything = re.search(r"^\s*test\)\s*want\+=\(([^)]*)\)", text, re.M)
    if not groups or not everything:
        raise TreeError("scripts/deps.sh: no NAME_pkgs=(...) groups or no test) group found")
    taken = re.findall(r"\$\{(\w+)_pkgs\[@\]\}", everything.group(1))
    left = [f"`{g}`" for g in groups if g not in taken]
    rows.append(row("`test`", "every group's" + (f" but {', '.join(left)}'s" if left else "")))
    return rows


def native_examples(root):
    for listing in sorted(glob.glob(os.path.join(root, "examples", "*", "CMakeLists.txt"))):
        folder = os.path.dirname(listing)
        text = read(root, os.path.relpath(listing, root))
        for match in re.finditer(r"add_executable\(\s*([\w-]+)\s+([^)]*)\)", text):
            sources = match.group(2).split()
            main = os.path.relpath(os.path.join(folder, sources[0]), root)
            yield f"`{match.group(1)}`", main, first_sentence(read(root, main))


def web_examples(root):
    for page in sorted(glob.glob(os.path.join(root, "examples", "*", "*.html"))):
        folder = os.path.dirname(page)
        if os.path.exists(os.path.join(folder, "CMakeLists.txt")):
            continue
        stem = os.path.splitext(os.path.basename(page))[0]
        script = os.path.join(folder, stem + ".js")
        if not os.path.exists(script):
            script = os.path.join(folder, "main.js")
        script = os.path.relpath(script, root)
        yield f"`{os.path.relpath(page, root)}`", script, first_sentence(read(root, script))


def examples(root):
    """Every program of examples/*/CMakeLists.txt and every page of the web examples."""
    rows = [row("program or page", "source", "what it is"), "|---|---|---|"]
    found = list(native_examples(root)) + list(web_examples(root))
    if not found:
        raise TreeError("examples/: no add_executable and no page found")
    rows += [row(name, f"`{source}`", what) for name, source, what in found]
    return rows


def fuzzers(root):
    """fuzz/CMakeLists.txt: each fuzzer, its seeds, its test and where a finding goes."""
    text = read(root, "fuzz/CMakeLists.txt")
    rows = [row("fuzzer", "what it feeds", "seeds", "short run", "a finding"), "|---|---|---|---|---|"]
    scripts = sorted(glob.glob(os.path.join(root, "fuzz", "*.py")))
    for match in re.finditer(r"add_executable\(\s*(\w+)\s+(\S+?)\s*\)", text):
        name, source = match.group(1), f"fuzz/{match.group(2)}"
        test = None
        for block in re.finditer(r"add_test\(NAME (\w+)(.*?)\n\s*\$<TARGET_FILE:(\w+)>\s+\S*/(\w+)\s", text, re.S):
            if block.group(3) == name:
                test = block
        if test is None:
            raise TreeError(f"fuzz/CMakeLists.txt: no test runs {name}")
        corpus = test.group(4)
        prefix = re.search(r'artifact_prefix=\\"\$2/([\w-]*)\\"', test.group(2))
        writers = [os.path.relpath(s, root) for s in scripts
                   if re.search(rf"(\"{corpus}\"|fuzz/{corpus}\))", read(root, os.path.relpath(s, root)))]
        seeds = f"`fuzz/{corpus}/`, " + (f"written by `{writers[0]}`" if writers else "kept as files")
        finding = f"`build/fuzz/fuzz/{prefix.group(1) if prefix else ''}crash-<hash>`"
        rows.append(row(f"`{name}` (`{source}`)", first_sentence(read(root, source)), seeds,
                        f"`{test.group(1)}`", finding))
    if len(rows) == 2:
        raise TreeError("fuzz/CMakeLists.txt: no fuzzer found")
    return rows


GENERATORS = {"deps-groups": deps_groups, "examples": examples, "fuzzers": fuzzers}


# ---- checked tables ----

def table_rows(lines):
    """The cells of each row of the table that starts at lines[0], its header and rule left out."""
    rows = []
    for number, line in lines:
        if not line.lstrip().startswith("|"):
            break
        cells = [c.strip().replace("\\|", "|") for c in re.split(r"(?<!\\)\|", line.strip().strip("|"))]
        rows.append((number, cells))
    return rows[2:]


def code_spans(text):
    return [m.group(2).strip() for m in re.finditer(r"(`+)(.+?)\1", text)]


def tree_options(root):
    """option() and cache entries of every CMakeLists.txt the build reads (not the separate
    projects: the examples and the test projects with a project() of their own)."""
    names = set()
    for folder, subfolders, files in os.walk(root):
        relative = os.path.relpath(folder, root)
        subfolders[:] = [d for d in subfolders if not d.startswith(".") and d not in SKIPPED_FOLDERS
                         and not (relative == "." and (d.startswith("build") or d == "out"))]
        if "CMakeLists.txt" not in files:
            continue
        text = read(root, os.path.join(relative, "CMakeLists.txt"))
        if relative != "." and re.search(r"^project\(", text, re.M):
            continue
        names.update(re.findall(r"^\s*option\(\s*(\w+)", text, re.M))
        names.update(re.findall(r"^\s*set\(\s*(\w+)\s[^)]*\bCACHE\b", text, re.M))
    return names


def check_options(root, rows):
    named = {}
    for number, cells in rows:
        for name in code_spans(cells[0]):
            named[name] = number
    faults = [(n, f"options table: {name} is no option of the build")
              for name, n in named.items() if name not in tree_options(root) and not name.startswith("CMAKE_")]
    missing = sorted(tree_options(root) - set(named))
    if missing:
        faults.append((rows[0][0] if rows else 0, f"options table: missing {', '.join(missing)}"))
    return faults


def folders(root, relative="."):
    full = os.path.join(root, relative)
    return sorted(d for d in os.listdir(full) if os.path.isdir(os.path.join(full, d))
                  and d not in SKIPPED_FOLDERS and not (relative == "." and (d.startswith("build") or d == "out")))


def check_layout(root, rows):
    """Every top-level folder has a row; every folder inside one is named in that row, as
    `sub/` or `parent/sub/`."""
    faults = []
    by_folder = {}
    for number, cells in rows:
        for span in code_spans(cells[0]):
            by_folder[span.rstrip("/")] = (number, " ".join(cells[1:]))
    first = rows[0][0] if rows else 0
    for top in folders(root):
        if top not in by_folder:
            faults.append((first, f"layout table: no row for {top}/"))
            continue
        number, text = by_folder[top]
        spans = {s.rstrip("/") for s in code_spans(text)}
        for sub in folders(root, top):
            if sub not in spans and f"{top}/{sub}" not in spans:
                faults.append((number, f"layout table: {top}/{sub}/ is not named in the row of {top}/"))
    return faults


def check_test_areas(rows, tests):
    """With the build's test names: every test is selected by a row's -R pattern."""
    patterns = []
    for _, cells in rows:
        for span in code_spans(" ".join(cells)):
            match = re.match(r"-R\s+'?([^']+)'?$", span)
            if match:
                patterns.append(re.compile(match.group(1)))
    orphans = [t for t in tests if not any(p.search(t) for p in patterns)]
    first = rows[0][0] if rows else 0
    return [(first, f"test areas table: no row selects {', '.join(orphans[:8])}"
             + (f" and {len(orphans) - 8} more" if len(orphans) > 8 else ""))] if orphans else []


def generated_spans(lines):
    """(name, index of the opening line, index of the closing line) of each generated table."""
    for i, line in enumerate(lines):
        opening = GENERATED.match(line)
        if opening:
            name = opening.group(1)
            end = next((j for j in range(i + 1, len(lines)) if lines[j].strip() == END_GENERATED.format(name)), None)
            yield name, i, end
