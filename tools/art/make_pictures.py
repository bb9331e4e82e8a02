#!/usr/bin/env python3
"""Writes every picture of the game as SVG into scenes/*/pictures/.

Run from the repository's root: python3 tools/art/make_pictures.py. The SVGs it writes are committed,
so a build never needs Python; change a drawing here, run it, and commit both.

The tint rule: the window multiplies a picture by its object's colour. Pictures whose objects carry a
colour (the grey props of episode two, the lit racks) are drawn in light, neutral values so that the
colour gives them their hue; the others are drawn in their own colours for a white object.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from svg import PICTURES, Drawing  # noqa: E402


def register_all():
    import pictures_episode1  # noqa: F401
    import pictures_episode2  # noqa: F401
    import pictures_episode2_early  # noqa: F401
    import pictures_episode2_late  # noqa: F401
    import pictures_props  # noqa: F401
    import pictures_shared  # noqa: F401


def main():
    root = os.path.join(os.path.dirname(__file__), "..", "..", "scenes")
    register_all()
    written = set()
    for (folder, name), (w, h, fn) in sorted(PICTURES.items()):
        d = Drawing(w, h)
        fn(d)
        path = os.path.join(root, folder, "pictures", name + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as out:
            out.write(d.svg())
        written.add(os.path.normpath(path))
    # Every drawing is made here: one whose function is gone goes too (bitmaps dropped in stay).
    for folder in {f for f, _ in PICTURES}:
        for base, _, files in os.walk(os.path.join(root, folder, "pictures")):
            for f in files:
                path = os.path.normpath(os.path.join(base, f))
                if f.endswith(".svg") and path not in written:
                    os.remove(path)
    print(f"{len(PICTURES)} pictures written")


if __name__ == "__main__":
    main()
