#!/usr/bin/python3
"""Fault injection: small faults of the kinds real changes make, one at a time, each in a
clean copy of the tree, built and tested with the host preset. A fault no test catches is
a behaviour no test holds. Run by hand before a change lands (tools/mutate.sh)."""

import argparse
import collections
import concurrent.futures
import json
import os
import queue
import random
import re
import shlex
import shutil
import signal
import subprocess
import sys
from dataclasses import dataclass

import clang.cindex as ci

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The kinds, in the order a file's selection takes them.
KINDS = ("boundary", "eq", "logic", "flag", "const+1", "const-1", "swap", "scale", "not",
         "ret-bool", "early-return")

# Folder, the paths it mutates, and how many faults each of its files gets by default.
FOLDERS = (
    ("engine", ("engine/",), 4),
    ("store", ("store/",), 7),
    ("app", ("app/",), 4),
    ("platform", ("platform/Dpi.cpp", "platform/Dpi.h"), 14),
    ("quillo-check", ("tools/quillo-check/",), 3),
)
PER_FILE = {folder: n for folder, _, n in FOLDERS}
# A conversion the wrong way in a caller of the scaling counts under platform.
SCALE_CALLERS = ("app/", "engine/", "editor/")
SCALE_NAMES = {"ScaleToDpi": "ScaleFromDpi", "ScaleFromDpi": "ScaleToDpi"}

BOUNDARY = {"<": "<=", "<=": "<", ">": ">=", ">=": ">"}
EQUALITY = {"==": "!=", "!=": "=="}
LOGIC = {"&&": "||", "||": "&&"}
INTEGER = re.compile(r"^(0[xX][0-9a-fA-F]+|[0-9]+)([uUlL]*)$")
LIST_ENTRY = re.compile(r"^([^\s:]+):(\d+)(?::(\d+))?:(" + "|".join(map(re.escape, KINDS)) + r")$")


@dataclass
class Mutant:
    path: str        # relative to the tree
    folder: str
    kind: str
    start: int       # byte offsets of the replaced text
    end: int
    replacement: str
    line: int = 0
    col: int = 0
    change: str = ""  # the lines before and after

    def name(self):
        return f"{self.path}:{self.line}:{self.col}:{self.kind}"


# ---------------------------------------------------------------- where faults go

def file_folder(path):
    for folder, prefixes, _ in FOLDERS:
        if path.startswith(prefixes):
            return folder
    return None


def scale_caller(path):
    return path.startswith(SCALE_CALLERS) or file_folder(path) == "platform"


def folder_of(path, kind):
    """The folder a fault counts under, or None where that kind is not put in."""
    if kind == "scale":
        return "platform" if scale_caller(path) else None
    return file_folder(path)


def load_compile_args(build_dir):
    """Each source's compiler arguments, without the compiler, its output and input."""
    with open(os.path.join(build_dir, "compile_commands.json")) as f:
        entries = json.load(f)
    result = {}
    for entry in entries:
        words = shlex.split(entry["command"])[1:]
        args, skip = [], False
        for word in words:
            if skip:
                skip = False
            elif word == "-o":
                skip = True
            elif word != "-c" and word != entry["file"]:
                args.append(word)
        result[entry["file"]] = args
    return result


def translation_unit_for(path, compile_args, tree):
    """The source to parse for `path`: itself, or for a header the source of its name."""
    full = os.path.join(tree, path)
    if full in compile_args:
        return full
    source = os.path.splitext(full)[0] + ".cpp"
    return source if source in compile_args else None


def target_files(compile_args, tree, folder=None, only_file=None):
    paths = sorted(os.path.relpath(f, tree) for f in compile_args)
    paths += [p for _, prefixes, _ in FOLDERS for p in prefixes if p.endswith(".h")]
    wanted = []
    for path in paths:
        if only_file and path != only_file:
            continue
        folders = {file_folder(path), "platform" if scale_caller(path) else None} - {None}
        if folders and (folder is None or folder in folders):
            wanted.append(path)
    return wanted


# ---------------------------------------------------------------- finding faults

def in_file(cursor, full):
    location = cursor.extent.start
    return location.file is not None and location.file.name == full


def tokens_of(cursor):
    return list(cursor.get_tokens())


def binary_operator(cursor):
    """(operator token's start, end, spelling, lhs, rhs) of an infix operator, built-in
    or overloaded, or None."""
    if cursor.kind == ci.CursorKind.BINARY_OPERATOR:
        children = list(cursor.get_children())
        if len(children) != 2:
            return None
        lhs, rhs = children
        for token in cursor.get_tokens():
            if lhs.extent.end.offset <= token.extent.start.offset < rhs.extent.start.offset:
                return token.extent.start.offset, token.extent.end.offset, token.spelling, lhs, rhs
        return None
    if cursor.kind == ci.CursorKind.CALL_EXPR and cursor.spelling.startswith("operator"):
        children = list(cursor.get_children())
        if len(children) != 3 or children[1].spelling != cursor.spelling:
            return None
        operator = tokens_of(children[1])
        if len(operator) != 1 or "operator" + operator[0].spelling != cursor.spelling:
            return None
        token = operator[0]
        return token.extent.start.offset, token.extent.end.offset, token.spelling, children[0], children[2]
    return None


def operator_mutants(cursor):
    found = binary_operator(cursor)
    if not found:
        return []
    start, end, spelling, lhs, rhs = found
    mutants = []
    for kind, table in (("boundary", BOUNDARY), ("eq", EQUALITY), ("logic", LOGIC)):
        if spelling in table:
            mutants.append((kind, start, end, table[spelling]))
    if spelling == "|":
        mutants.append(("flag", lhs.extent.end.offset, rhs.extent.end.offset, ""))
    return mutants


def literal_mutants(cursor):
    if cursor.kind != ci.CursorKind.INTEGER_LITERAL:
        return []
    tokens = tokens_of(cursor)
    if len(tokens) != 1:
        return []
    match = INTEGER.match(tokens[0].spelling)
    if not match:
        return []
    digits, suffix = match.groups()
    value = int(digits, 0)
    hexadecimal = digits.lower().startswith("0x")
    spell = (lambda n: f"0x{n:0{len(digits) - 2}X}") if hexadecimal else str
    start, end = cursor.extent.start.offset, cursor.extent.end.offset
    mutants = [("const+1", start, end, spell(value + 1) + suffix)]
    if value > 0:
        mutants.append(("const-1", start, end, spell(value - 1) + suffix))
    elif not hexadecimal and not suffix:
        mutants.append(("const-1", start, end, "-1"))
    return mutants


def call_mutants(cursor, text):
    if cursor.kind != ci.CursorKind.CALL_EXPR or cursor.spelling.startswith("operator"):
        return []
    mutants = []
    if cursor.spelling in SCALE_NAMES:
        for token in cursor.get_tokens():
            if token.spelling == cursor.spelling:
                mutants.append(("scale", token.extent.start.offset, token.extent.end.offset,
                                SCALE_NAMES[cursor.spelling]))
                break
    arguments = [a for a in cursor.get_arguments() if a.extent.start.file is not None]
    for first, second in zip(arguments, arguments[1:]):
        a0, a1 = first.extent.start.offset, first.extent.end.offset
        b0, b1 = second.extent.start.offset, second.extent.end.offset
        same_type = first.type.get_canonical().spelling == second.type.get_canonical().spelling
        if same_type and a1 <= b0 and text[a0:a1] != text[b0:b1]:
            mutants.append(("swap", a0, b1, text[b0:b1] + text[a1:b0] + text[a0:a1]))
    return mutants


def return_mutants(cursor):
    if cursor.kind != ci.CursorKind.RETURN_STMT:
        return []
    children = list(cursor.get_children())
    if len(children) != 1 or children[0].kind != ci.CursorKind.CXX_BOOL_LITERAL_EXPR:
        return []
    token = tokens_of(children[0])[0]
    flipped = "true" if token.spelling == "false" else "false"
    return [("ret-bool", token.extent.start.offset, token.extent.end.offset, flipped)]


def if_condition_and_body(cursor):
    """The byte range inside an if's parentheses, and the statement it runs, or None."""
    tokens = tokens_of(cursor)
    opening = next((i for i, t in enumerate(tokens) if t.spelling == "("), None)
    if opening is None:
        return None
    depth = 0
    for token in tokens[opening:]:
        depth += {"(": 1, ")": -1}.get(token.spelling, 0)
        if depth == 0:
            closing = token.extent.start.offset
            break
    else:
        return None
    body = next((c for c in cursor.get_children() if c.extent.start.offset > closing), None)
    return (tokens[opening].extent.end.offset, closing), body


def early_return_mutants(body):
    """An if whose body is one return: the return goes, the if stays."""
    if body is None:
        return []
    if body.kind == ci.CursorKind.COMPOUND_STMT:
        statements = list(body.get_children())
        body = statements[0] if len(statements) == 1 else None
    if body is None or body.kind != ci.CursorKind.RETURN_STMT:
        return []
    return [("early-return", body.extent.start.offset, body.extent.end.offset, "")]


def not_mutants(cursor, conditions):
    if cursor.kind != ci.CursorKind.UNARY_OPERATOR:
        return []
    tokens = tokens_of(cursor)
    if not tokens or tokens[0].spelling != "!":
        return []
    start = tokens[0].extent.start.offset
    if not any(low <= start < high for low, high in conditions):
        return []
    return [("not", start, tokens[0].extent.end.offset, "")]


def cursors_in(tu, full):
    """Every cursor of the file itself, not of what it includes."""
    for top in tu.cursor.get_children():
        if in_file(top, full):
            yield from top.walk_preorder()


def find_mutants(path, tree, compile_args, index):
    full = os.path.join(tree, path)
    source = translation_unit_for(path, compile_args, tree)
    if source is None:
        return []
    tu = index.parse(source, args=compile_args[source])
    with open(full, "rb") as f:
        text = f.read().decode("latin-1")
    cursors = [c for c in cursors_in(tu, full) if in_file(c, full)]
    conditions, found = [], []
    for cursor in cursors:
        if cursor.kind == ci.CursorKind.IF_STMT:
            parts = if_condition_and_body(cursor)
            if parts:
                conditions.append(parts[0])
                found += early_return_mutants(parts[1])
    for cursor in cursors:
        found += operator_mutants(cursor)
        found += literal_mutants(cursor)
        found += call_mutants(cursor, text)
        found += return_mutants(cursor)
        found += not_mutants(cursor, conditions)
    return unique_mutants(path, text, found)


def unique_mutants(path, text, found):
    mutants, seen = [], set()
    for kind, start, end, replacement in sorted(found, key=lambda m: (m[1], KINDS.index(m[0]))):
        folder = folder_of(path, kind)
        if folder is None or (kind, start, end) in seen:
            continue
        seen.add((kind, start, end))
        line = text.count("\n", 0, start) + 1
        col = start - (text.rfind("\n", 0, start) + 1) + 1
        mutants.append(Mutant(path, folder, kind, start, end, replacement, line, col,
                              describe(text, start, end, replacement)))
    return mutants


# ---------------------------------------------------------------- which faults run

def select(mutants, per_file, seed):
    """Per file and folder, the kinds in turn, each kind's places in a shuffled order that
    the seed fixes."""
    groups = collections.defaultdict(list)
    for mutant in mutants:
        groups[(mutant.path, mutant.folder)].append(mutant)
    chosen = []
    for (path, folder), group in sorted(groups.items()):
        limit = per_file if per_file is not None else PER_FILE[folder]
        by_kind = {kind: [m for m in group if m.kind == kind] for kind in KINDS}
        for kind in KINDS:
            random.Random(f"{seed}:{path}:{kind}").shuffle(by_kind[kind])
        taken = []
        while len(taken) < limit and any(by_kind.values()):
            for kind in KINDS:
                if by_kind[kind] and len(taken) < limit:
                    taken.append(by_kind[kind].pop(0))
        chosen += sorted(taken, key=lambda m: (m.start, m.kind))
    return chosen


def read_list(list_file):
    """Faults named as path:line[:col]:kind, one a line, wherever they stand in it (so a
    run's own output is a list)."""
    entries = []
    with open(list_file) as f:
        for line in f:
            for word in line.split():
                match = LIST_ENTRY.match(word)
                if match:
                    path, number, col, kind = match.groups()
                    entries.append((path, int(number), int(col) if col else None, kind))
    return entries


def select_listed(mutants, entries):
    chosen = []
    for path, line, col, kind in entries:
        chosen += [m for m in mutants if (m.path, m.line, m.kind) == (path, line, kind)
                   and (col is None or m.col == col) and m not in chosen]
    return chosen


# ---------------------------------------------------------------- scratch copies

def tree_files(tree):
    listed = subprocess.run(["git", "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
                            cwd=tree, check=True, capture_output=True).stdout
    return sorted(p for p in listed.decode().split("\0") if p and os.path.isfile(os.path.join(tree, p)))


def sync_tree(source, scratch):
    """The scratch copy holds the tree's files as they are now; a file that did not change
    keeps its time, so the scratch build stays incremental."""
    files = tree_files(source)
    for rel in files:
        src, dest = os.path.join(source, rel), os.path.join(scratch, rel)
        if not os.path.exists(dest) or not same_bytes(src, dest):
            os.makedirs(os.path.dirname(dest), exist_ok=True)
            shutil.copy2(src, dest)
    wanted = set(files)
    for folder, dirs, names in os.walk(scratch):
        if folder == scratch:
            dirs[:] = [d for d in dirs if d != "build"]
        for name in names:
            rel = os.path.relpath(os.path.join(folder, name), scratch)
            if rel not in wanted:
                os.remove(os.path.join(scratch, rel))


def same_bytes(a, b):
    with open(a, "rb") as fa, open(b, "rb") as fb:
        return fa.read() == fb.read()


def run(command, cwd, timeout):
    """(exit status, output); a command that outlives its time is ended, it and its
    children, and gives None."""
    process = subprocess.Popen(command, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                               start_new_session=True)
    try:
        output, _ = process.communicate(timeout=timeout)
        return process.returncode, output.decode(errors="replace")
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.communicate()
        return None, ""


def build(scratch, jobs):
    status, _ = run(["cmake", "--build", "--preset", "host", "-j", str(jobs)], scratch, 1800)
    return status == 0


def test(scratch, jobs, timeout):
    """None when every test passed, else the first failing test ("timeout: " before it
    when it hung)."""
    status, output = run(["ctest", "--preset", "host", "-j", str(jobs), "--timeout", str(timeout),
                          "--stop-on-failure"], scratch, timeout * 10)
    if status == 0:
        return None
    if status is None:
        return "timeout: ctest"
    failures = re.findall(r"^\s*\d+ - (\S+) \(([^)]*)\)", output, re.MULTILINE)
    if not failures:
        return f"ctest exit {status}"
    name, why = failures[0]
    return f"timeout: {name}" if why == "Timeout" else name


def prepare(scratch, jobs):
    sync_tree(ROOT, scratch)
    if not os.path.exists(os.path.join(scratch, "build/host/build.ninja")):
        run(["cmake", "--preset", "host"], scratch, 600)
    if not build(scratch, jobs):
        sys.exit(f"mutate: the unchanged tree does not build in {scratch}")


def try_mutant(scratch, mutant, jobs, timeout):
    full = os.path.join(scratch, mutant.path)
    with open(full, "rb") as f:
        original = f.read()
    text = original.decode("latin-1")
    changed = text[:mutant.start] + mutant.replacement + text[mutant.end:]
    try:
        with open(full, "wb") as f:
            f.write(changed.encode("latin-1"))
        if not build(scratch, jobs):
            return "NOT-COMPILED", ""
        failure = test(scratch, jobs, timeout)
        return ("SURVIVED", "") if failure is None else ("CAUGHT", failure)
    finally:
        with open(full, "wb") as f:
            f.write(original)


# ---------------------------------------------------------------- report

def lines_around(text, start, end):
    first = text.rfind("\n", 0, start) + 1
    last = text.find("\n", end)
    return " ".join(text[first:last if last >= 0 else len(text)].split())


def describe(text, start, end, replacement):
    changed = text[:start] + replacement + text[end:]
    before = lines_around(text, start, end)
    after = lines_around(changed, start, start + len(replacement))
    return f"{before}  ->  {after}"


def result_line(mutant, status, failure):
    return f"{status:<12} {mutant.folder:<12} {mutant.name():<50} {failure or '-':<40} | {mutant.change}"


def summary(results):
    counts = collections.OrderedDict((f, collections.Counter()) for f, _, _ in FOLDERS)
    for mutant, status, _ in results:
        counts[mutant.folder][status] += 1
    lines = [f"{'folder':<14}{'faults':>7}{'caught':>8}{'survived':>10}{'not-compiled':>14}"]
    for folder, count in counts.items():
        if sum(count.values()):
            compiled = count["CAUGHT"] + count["SURVIVED"]
            lines.append(f"{folder:<14}{compiled:>7}{count['CAUGHT']:>8}{count['SURVIVED']:>10}"
                         f"{count['NOT-COMPILED']:>14}")
    return "\n".join(lines)


# ---------------------------------------------------------------- the run

def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--folder", choices=[f for f, _, _ in FOLDERS], help="only this folder")
    parser.add_argument("--file", help="only this file, relative to the tree")
    parser.add_argument("--list", help="run the faults this file names (path:line[:col]:kind)")
    parser.add_argument("--per-file", type=int, help="faults per file (default: per folder)")
    parser.add_argument("--seed", default="1", help="fixes which places are taken")
    parser.add_argument("-j", "--parallel", type=int, default=2, help="scratch copies at once")
    parser.add_argument("--jobs", type=int, default=2, help="build and test jobs in each copy")
    parser.add_argument("--timeout", type=int, default=60, help="seconds one test may take")
    parser.add_argument("--scratch", default=os.path.join(ROOT, "build/mutate"),
                        help="where the scratch copies are kept between runs")
    parser.add_argument("--dry-run", action="store_true", help="list the faults, run nothing")
    return parser.parse_args()


def chosen_mutants(arguments, tree, compile_args):
    index = ci.Index.create()
    entries = read_list(arguments.list) if arguments.list else None
    files = target_files(compile_args, tree, arguments.folder, arguments.file)
    if entries is not None:
        files = [f for f in files if f in {e[0] for e in entries}]
    mutants = []
    for path in files:
        mutants += find_mutants(path, tree, compile_args, index)
    if arguments.folder:
        mutants = [m for m in mutants if m.folder == arguments.folder]
    if entries is not None:
        return select_listed(mutants, entries)
    return select(mutants, arguments.per_file, arguments.seed)


def main():
    arguments = parse_arguments()
    scratches = [os.path.join(arguments.scratch, str(i)) for i in range(arguments.parallel)]
    prepare(scratches[0], arguments.jobs)
    compile_args = load_compile_args(os.path.join(scratches[0], "build/host"))
    mutants = chosen_mutants(arguments, scratches[0], compile_args)
    print(f"# {len(mutants)} faults, seed {arguments.seed}", flush=True)
    if arguments.dry_run:
        for mutant in mutants:
            print(f"{mutant.folder:<12} {mutant.name():<50} | {mutant.change}")
        return
    if test(scratches[0], arguments.jobs, arguments.timeout) is not None:
        sys.exit("mutate: a test fails on the unchanged tree")
    for scratch in scratches[1:]:
        prepare(scratch, arguments.jobs)
    free = queue.Queue()
    for scratch in scratches:
        free.put(scratch)

    def one(mutant):
        scratch = free.get()
        try:
            return try_mutant(scratch, mutant, arguments.jobs, arguments.timeout)
        finally:
            free.put(scratch)

    results = []
    with concurrent.futures.ThreadPoolExecutor(len(scratches)) as pool:
        for mutant, (status, failure) in zip(mutants, pool.map(one, mutants)):
            results.append((mutant, status, failure))
            print(result_line(mutant, status, failure), flush=True)
    print()
    print(summary(results))


if __name__ == "__main__":
    main()
