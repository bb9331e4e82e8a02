"""Small helpers that write the game's drawings as plain, readable SVG.

Only what SDL2_image's rasteriser draws is used: paths and basic shapes, solid fills, linear and
radial gradients with stop opacity, group opacity and transforms. No text, filters or masks.
"""
import math
import random


def f(v):
    """A number as short as it reads: one decimal at most."""
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


class Drawing:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._ids = 0

    def _id(self, prefix):
        self._ids += 1
        return f"{prefix}{self._ids}"

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        """A gradient from (x1, y1) to (x2, y2) in the shape's box; stops are (offset, colour, opacity)."""
        gid = self._id("g")
        s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
        # As percentages: SDL_image's rasteriser takes bare fractions for pixels, drawing only the last stop.
        ends = " ".join(f'{k}="{f(v * 100)}%"' for k, v in (("x1", x1), ("y1", y1), ("x2", x2), ("y2", y2)))
        self.defs.append(f'<linearGradient id="{gid}" {ends}>{s}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops):
        gid = self._id("r")
        s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
        self.defs.append(f'<radialGradient id="{gid}">{s}</radialGradient>')
        return f"url(#{gid})"

    def add(self, element):
        self.body.append(element)

    def rect(self, x, y, w, h, fill, rx=0, opacity=1, stroke=None, sw=0):
        extra = f' rx="{f(rx)}"' if rx else ""
        extra += f' opacity="{opacity}"' if opacity != 1 else ""
        extra += f' stroke="{stroke}" stroke-width="{f(sw)}"' if stroke else ""
        self.add(f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" fill="{fill}"{extra}/>')

    def circle(self, cx, cy, r, fill, opacity=1, stroke=None, sw=0):
        extra = f' opacity="{opacity}"' if opacity != 1 else ""
        extra += f' stroke="{stroke}" stroke-width="{f(sw)}"' if stroke else ""
        self.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}"{extra}/>')

    def ellipse(self, cx, cy, rx, ry, fill, opacity=1):
        extra = f' opacity="{opacity}"' if opacity != 1 else ""
        self.add(f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}"{extra}/>')

    def poly(self, points, fill, opacity=1, stroke=None, sw=0):
        extra = f' opacity="{opacity}"' if opacity != 1 else ""
        if stroke:
            extra += f' stroke="{stroke}" stroke-width="{f(sw)}" stroke-linejoin="round" stroke-linecap="round"'
        pts = " ".join(f"{f(x)},{f(y)}" for x, y in points)
        self.add(f'<polygon points="{pts}" fill="{fill}"{extra}/>')

    def line(self, points, stroke, sw, opacity=1):
        extra = f' opacity="{opacity}"' if opacity != 1 else ""
        pts = " ".join(f"{f(x)},{f(y)}" for x, y in points)
        self.add(f'<polyline points="{pts}" fill="none" stroke="{stroke}" stroke-width="{f(sw)}" '
                 f'stroke-linecap="round" stroke-linejoin="round"{extra}/>')

    def path(self, d, fill, opacity=1, stroke=None, sw=0):
        extra = f' opacity="{opacity}"' if opacity != 1 else ""
        if stroke:
            extra += f' stroke="{stroke}" stroke-width="{f(sw)}" stroke-linecap="round" stroke-linejoin="round"'
        self.add(f'<path d="{d}" fill="{fill}"{extra}/>')

    def glow(self, cx, cy, rx, ry, colour, opacity=1.0):
        """A soft pool of light fading to nothing at its rim."""
        fill = self.radial([(0, colour, opacity), (0.45, colour, round(opacity * 0.45, 2)), (1, colour, 0)])
        self.ellipse(cx, cy, rx, ry, fill)

    def fog(self, y, h, colour="#9aa3b5", opacity=0.35):
        fill = self.linear([(0, colour, 0), (0.5, colour, opacity), (1, colour, 0)])
        self.rect(0, y, self.w, h, fill)

    def sky(self, top, bottom):
        self.rect(0, 0, self.w, self.h, self.linear([(0, top, 1), (1, bottom, 1)]))

    def ridge(self, base, amp, seed, n=24, fill="#07080b", jag=0.5, opacity=1):
        """A silhouette of hills or peaks from the left edge to the right, filled down to the bottom."""
        rnd = random.Random(seed)
        pts = [(0, self.h)]
        for i in range(n + 1):
            x = self.w * i / n
            wave = math.sin(i * 0.7 + seed) * 0.5 + 0.5
            y = base - amp * (wave * (1 - jag) + rnd.random() * jag)
            pts.append((x, y))
        pts.append((self.w, self.h))
        self.poly(pts, fill, opacity)

    def pines(self, count, base, height, seed, fill="#050608", opacity=1):
        rnd = random.Random(seed)
        for _ in range(count):
            x = rnd.uniform(0, self.w)
            hh = height * rnd.uniform(0.6, 1.0)
            ww = hh * rnd.uniform(0.22, 0.32)
            tiers = [(x, base - hh)]
            for k in range(1, 4):
                yk = base - hh + hh * k / 3.4
                tiers.append((x + ww * k / 3, yk))
            tiers.append((x + ww * 0.15, base))
            tiers.append((x - ww * 0.15, base))
            for k in range(3, 0, -1):
                yk = base - hh + hh * k / 3.4
                tiers.append((x - ww * k / 3, yk))
            self.poly(tiers, fill, opacity)

    def svg(self):
        defs = f"<defs>{''.join(self.defs)}</defs>\n" if self.defs else ""
        body = "\n".join(self.body)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {f(self.w)} {f(self.h)}" '
                f'width="{f(self.w)}" height="{f(self.h)}">\n{defs}{body}\n</svg>\n')


# Every picture of the game: (folder, name) -> (width, height, drawing function).
PICTURES = {}


def picture(folder, name, w, h):
    def register(fn):
        PICTURES[(folder, name)] = (w, h, fn)
        return fn
    return register
