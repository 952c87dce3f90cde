#!/usr/bin/env bash
# Fails on an #include "..." that runs upward: each folder of the game may include only its own layer
# and the layers below it (engine < framework < services < render < game/core < game/world
# < game/screens < diagnostics < scenes < app); the engine includes nothing outside itself.
# Usage: tools/check_layers.sh [source root]   (default: the repository this script lives in)
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
exec python3 - "$root" <<'PY'
import os, re, sys

root = os.path.abspath(sys.argv[1])
LAYERS = ["engine", "framework", "services", "render", "game/core", "game/world", "game/screens",
          "diagnostics", "scenes", "app"]
RANK = {name: i for i, name in enumerate(LAYERS)}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE = (".hpp", ".h", ".cpp", ".cc", ".inl")


def layer_of(rel):
    """The layer a path below the root belongs to (None outside every layer)."""
    best = None
    for name in LAYERS:
        if rel == name or rel.startswith(name + "/"):
            if best is None or len(name) > len(best):
                best = name
    return best


def resolve(including_dir, target):
    """The path, relative to the root, that an include names: next to the file, then from the
    root, then from the engine's public include folder."""
    for base in (including_dir, root, os.path.join(root, "engine", "include")):
        candidate = os.path.normpath(os.path.join(base, target))
        if os.path.isfile(candidate):
            return os.path.relpath(candidate, root)
    return None


wrong = 0
for layer in LAYERS:
    top = os.path.join(root, layer)
    for dirpath, dirnames, filenames in os.walk(top):
        rel_dir = os.path.relpath(dirpath, root)
        if layer_of(rel_dir) != layer:
            dirnames[:] = []  # a deeper layer (game/* below game) is walked on its own
            continue
        for name in sorted(filenames):
            if not name.endswith(SOURCE):
                continue
            path = os.path.join(dirpath, name)
            rel = os.path.relpath(path, root)
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = resolve(dirpath, m.group(1))
                    if target is None:
                        continue  # a generated or third-party header
                    to = layer_of(target)
                    if to is None:
                        continue
                    upward = (layer == "engine" and to != "engine") or RANK[to] > RANK[layer]
                    if upward:
                        print(f"{rel}:{number}: {layer} includes {m.group(1)} ({to}), a higher layer")
                        wrong += 1
if wrong:
    print(f"check_layers: {wrong} include(s) run upward")
    sys.exit(1)
print("check_layers: every include runs downward")
PY
