#!/usr/bin/python3
"""Checks the layers of src/: every file of a layer includes only headers of
its own layer and of the layers it uses, and no logic outside src/platform
includes Qt. Window code (gui/ folders) and main.cpp may include anything.

Usage: check_layers.py <src folder> <layers file>
The layers file, written by the build, holds one line per layer:
"<folder>=<folder>,<folder>,..." naming the folders its files may include.
Exits 1 and lists every offending include, or a file in no layer.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def main(src, table):
    allowed = {}
    with open(table) as f:
        for line in f:
            line = line.strip()
            if line:
                folder, reach = line.split('=', 1)
                allowed[folder] = set(reach.split(','))
    layers = sorted(allowed, key=len, reverse=True)

    def layer_of(path):
        for folder in layers:
            if path == folder or path.startswith(folder + '/'):
                return folder
        return None

    faults = []
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith(('.h', '.cpp')):
                continue
            rel = os.path.relpath(os.path.join(root, name), src)
            if '/gui/' in '/' + rel or rel == 'main.cpp':
                continue
            own = layer_of(rel)
            if own is None:
                faults.append(f'{rel}: the folder is no layer of src/CMakeLists.txt')
                continue
            with open(os.path.join(root, name), encoding='utf-8') as f:
                for number, text in enumerate(f, start=1):
                    m = INCLUDE.match(text)
                    if not m:
                        continue
                    kind, header = m.groups()
                    if kind == '<':
                        if header.startswith('Q') and not own.startswith('platform/'):
                            faults.append(f'{rel}:{number}: logic includes Qt <{header}>')
                        continue
                    used = layer_of(header)
                    if used is None or used not in allowed[own]:
                        faults.append(f'{rel}:{number}: layer {own} may not include "{header}"')
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1], sys.argv[2]))
