#!/usr/bin/env python3
"""The include graph of src/, folder by folder, held against the libraries
of CMakeLists.txt: prints each folder's floor and the folders it includes,
and fails (status 1) on an include that its library does not link (an
arrow back up, or sideways) and on a circle of folders.

    scripts/include-graph.py [--dot]      (--dot: the graph for Graphviz)

A folder is a directory of src/ that holds sources (console/windows and
console/ itself are two); each belongs to the library or program whose
sources it holds, as the CMake files declare them, and a folder of headers
alone to the lowest library that links everything it includes."""

import argparse
import collections
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SRC = os.path.join(ROOT, "src")


def folder_of(path):
    """The folder of a path relative to src/ ("." for src/ itself)."""
    return os.path.dirname(path) or "."


def include_edges():
    """Folder -> folder -> the includes that make the arrow."""
    edges = collections.defaultdict(lambda: collections.defaultdict(list))
    folders = set()
    for directory, _, files in os.walk(SRC):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.relpath(os.path.join(directory, name), SRC)
            folders.add(folder_of(path))
            with open(os.path.join(directory, name), encoding="utf-8") as source:
                for line in source:
                    match = re.match(r'\s*#\s*include\s+"([^"]+)"', line)
                    if not match or not os.path.exists(os.path.join(SRC, match.group(1))):
                        continue
                    target = folder_of(match.group(1))
                    if target != folder_of(path):
                        edges[folder_of(path)][target].append(f"{path} -> {match.group(1)}")
    return folders, edges


def cmake_calls(text, command):
    """The argument lists of every call of command in a CMake file."""
    for match in re.finditer(command + r"\s*\(([^)]*)\)", text):
        yield [a for a in re.split(r"\s+", match.group(1).strip()) if a]


def link_graph():
    """Library or program -> what it links; folder -> its library or program."""
    links = collections.defaultdict(set)
    owner = {}
    for directory, _, files in os.walk(ROOT):
        if "CMakeLists.txt" not in files or "/build" in directory or "/." in directory:
            continue
        with open(os.path.join(directory, "CMakeLists.txt"), encoding="utf-8") as cmake:
            text = re.sub(r"#.*", "", cmake.read())
        for args in cmake_calls(text, r"\btolvanex_library"):
            name, folder, *deps = args
            owner[folder] = name
            links[name].update(deps)
        for args in cmake_calls(text, r"\btarget_link_libraries"):
            links[args[0]].update(a for a in args[1:] if a not in ("PUBLIC", "PRIVATE", "INTERFACE"))
        for args in cmake_calls(text, r"\badd_executable"):
            name, *sources = args
            for source in sources:
                if source.startswith("${CMAKE_SOURCE_DIR}/src/"):
                    owner.setdefault(folder_of(source[len("${CMAKE_SOURCE_DIR}/src/"):]), name)
                elif source.startswith("src/"):
                    owner.setdefault(folder_of(source[len("src/"):]), name)
                elif source.startswith("${") and os.path.relpath(directory, SRC)[0] != ".":
                    owner.setdefault(os.path.relpath(directory, SRC), name)
    return links, owner


def reachable(links, start):
    seen, stack = set(), [start]
    while stack:
        for dep in links.get(stack.pop(), ()):
            if dep not in seen:
                seen.add(dep)
                stack.append(dep)
    return seen


def circles(nodes, edges):
    """The strongly connected components of more than one folder."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for target in edges.get(node, {}):
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == node:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    for node in sorted(nodes):
        if node not in index:
            visit(node)
    return found


def floors(nodes, edges):
    """Each folder's floor: 0 for one that includes no other, else one above
    the highest it includes (on a graph without circles)."""
    floor = {}

    def of(node, trail=()):
        if node not in floor:
            floor[node] = 0 if node in trail else \
                1 + max((of(t, trail + (node,)) for t in edges.get(node, {})), default=-1)
        return floor[node]

    for node in nodes:
        of(node)
    return floor


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--dot", action="store_true", help="print the graph for Graphviz")
    args = parser.parse_args()
    folders, edges = include_edges()
    links, owner = link_graph()
    problems = []
    # A folder of headers alone (console/, with console.h) goes with the
    # lowest library that links every folder it includes.
    for folder in sorted(folders - owner.keys()):
        needed = {owner[t] for t in edges.get(folder, {}) if t in owner}
        fits = [lib for lib in links if needed <= reachable(links, lib) | {lib}]
        if fits:
            owner[folder] = min(fits, key=lambda lib: len(reachable(links, lib)))
        else:
            problems.append(f"{folder}/ belongs to no library or program of the CMake files")
    for source, targets in sorted(edges.items()):
        for target, includes in sorted(targets.items()):
            if source not in owner or target not in owner:
                continue
            if owner[target] not in reachable(links, owner[source]) and owner[target] != owner[source]:
                problems.append(f"{source}/ includes {target}/, which {owner[source]} does not link: "
                                + "; ".join(includes))
    for component in circles(folders, edges):
        problems.append("a circle of folders: " + ", ".join(f"{c}/" for c in component))
    if args.dot:
        print("digraph includes {\n  rankdir=BT;")
        for source, targets in sorted(edges.items()):
            for target, includes in sorted(targets.items()):
                print(f'  "{source}" -> "{target}" [label={len(includes)}];')
        print("}")
    else:
        floor = floors(folders, edges)
        for folder in sorted(folders, key=lambda f: (floor[f], f)):
            targets = ", ".join(f"{t}/ ({len(i)})" for t, i in sorted(edges.get(folder, {}).items()))
            print(f"floor {floor[folder]:2}  {folder + '/':18} {owner.get(folder, '?'):18} -> {targets or '-'}")
        arrows = sum(len(t) for t in edges.values())
        print(f"{len(folders)} folders, {max(floor.values()) + 1} floors, {arrows} arrows: "
              + ("no arrow back up, no circle" if not problems else f"{len(problems)} problems"))
    for problem in problems:
        print("PROBLEM: " + problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
