#!/usr/bin/env python3
"""Fails when source files include each other in a circle.

A module is a header and its source file taken together (menu.h and menu.cpp
are one node), so a circle is any chain of modules A -> B -> ... -> A where
each one's files include the next one's header. Only quoted includes that
resolve to a file under one of the scanned folders count; the folder of the
including file is searched first, then each include root in turn.

  scripts/check_include_cycles.py [--root DIR]... [--one-way FROM TO]... FOLDER...

FOLDER     a folder whose files are scanned (recursively)
--root     a folder quoted includes are resolved against (default: each FOLDER)
--one-way  FROM may include TO's files but no file under TO may include
           FROM's (folders; checked on top of the circles)

Exits 0 when there is no circle, 1 with one line per circle otherwise, and 2
on a usage error.
"""
import argparse
import os
import re
import sys

SOURCE_EXTENSIONS = (".h", ".hpp", ".cpp", ".cc", ".inc")
INCLUDE_RE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def scan(folders):
    """Every source file under the folders, as normalised paths."""
    files = []
    for folder in folders:
        for dirpath, dirnames, filenames in os.walk(folder):
            dirnames.sort()
            for name in sorted(filenames):
                if name.endswith(SOURCE_EXTENSIONS):
                    files.append(os.path.normpath(os.path.join(dirpath, name)))
    return files


def module_of(path):
    return os.path.splitext(path)[0]


def includes_of(path):
    """(line number, quoted name) of each quoted include in the file."""
    found = []
    with open(path, encoding="utf-8", errors="replace") as source:
        for number, line in enumerate(source, 1):
            match = INCLUDE_RE.match(line)
            if match:
                found.append((number, match.group(1)))
    return found


def resolve(path, name, roots, known):
    for base in [os.path.dirname(path)] + roots:
        candidate = os.path.normpath(os.path.join(base, name))
        if candidate in known:
            return candidate
    return None


def build_graph(files, roots):
    """Module graph: edges[a][b] = (file, line) of the first include a -> b."""
    known = set(files)
    edges = {module_of(f): {} for f in files}
    for path in files:
        source_module = module_of(path)
        for number, name in includes_of(path):
            target = resolve(path, name, roots, known)
            if target is None:
                continue
            target_module = module_of(target)
            if target_module != source_module:
                edges[source_module].setdefault(target_module, (path, number))
    return edges


def strongly_connected(edges):
    """Tarjan's components of more than one module, each sorted."""
    index = {}
    low = {}
    on_stack = set()
    stack = []
    components = []
    counter = [0]

    def visit(root):
        # Iterative, so a long chain of includes cannot exhaust the stack.
        work = [(root, iter(sorted(edges[root])))]
        index[root] = low[root] = counter[0]
        counter[0] += 1
        stack.append(root)
        on_stack.add(root)
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter[0]
                    counter[0] += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(edges[child]))))
                    advanced = True
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                if len(component) > 1:
                    components.append(sorted(component))

    for node in sorted(edges):
        if node not in index:
            visit(node)
    return sorted(components)


def shortest_cycle(edges, component):
    """A shortest circle through the component's first module."""
    members = set(component)
    start = component[0]
    previous = {start: None}
    queue = [start]
    while queue:
        following = []
        for node in queue:
            for child in sorted(edges[node]):
                if child not in members:
                    continue
                if child == start:
                    chain = [node]
                    while previous[chain[-1]] is not None:
                        chain.append(previous[chain[-1]])
                    return list(reversed(chain)) + [start]
                if child not in previous:
                    previous[child] = node
                    following.append(child)
        queue = following
    return [start, start]


def inside(path, folder):
    return path == folder or path.startswith(folder + os.sep)


def main(argv):
    parser = argparse.ArgumentParser(
        prog="scripts/check_include_cycles.py",
        description="Fails when source files include each other in a circle.")
    parser.add_argument("folders", nargs="+", metavar="FOLDER")
    parser.add_argument("--root", action="append", default=[], metavar="DIR")
    parser.add_argument("--one-way", action="append", nargs=2, default=[],
                        metavar=("FROM", "TO"))
    args = parser.parse_args(argv)
    folders = [os.path.normpath(f) for f in args.folders]
    for folder in folders:
        if not os.path.isdir(folder):
            print(f"check_include_cycles: no folder {folder}", file=sys.stderr)
            return 2
    roots = [os.path.normpath(r) for r in args.root] or folders

    edges = build_graph(scan(folders), roots)
    problems = []
    for component in strongly_connected(edges):
        cycle = shortest_cycle(edges, component)
        steps = []
        for a, b in zip(cycle, cycle[1:]):
            path, line = edges[a][b]
            steps.append(f"{path}:{line}")
        text = "include circle: " + " -> ".join(cycle) + " (" + ", ".join(steps) + ")"
        if len(component) > len(cycle) - 1:
            text += "; modules tied in with it: " + ", ".join(component)
        problems.append(text)
    for upper, lower in args.one_way:
        upper = os.path.normpath(upper)
        lower = os.path.normpath(lower)
        for module in sorted(edges):
            if not inside(module, lower):
                continue
            for target, (path, line) in sorted(edges[module].items()):
                if inside(target, upper):
                    problems.append(f"include against the one-way order {upper} -> {lower}: "
                                    f"{module} -> {target} ({path}:{line})")
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print(f"check_include_cycles: {len(problems)} problem(s)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
