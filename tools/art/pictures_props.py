"""The things that stand about in both episodes' scenes: ground, doors, fences, lamps, figures, props.

Their objects carry the colour, so these are drawn in light neutral values with the detail in light
and shade; a white object shows them as drawn.
"""
import math
import random

from palette import INK
from svg import picture

S = "shared"
LIGHT, MID, DARK, DEEP = "#f2f0ea", "#b4b0a8", "#6a6660", "#2a2826"


@picture(S, "ground", 800, 40)
def ground(d):
    d.rect(0, 0, 800, 40, d.linear([(0, LIGHT, 1), (0.15, MID, 1), (1, DARK, 1)]))
    d.line([(0, 1.5), (800, 1.5)], "#ffffff", 2, 0.8)


@picture(S, "floor_boards", 800, 40)
def floor_boards(d):
    d.rect(0, 0, 800, 40, d.linear([(0, LIGHT, 1), (0.2, MID, 1), (1, DARK, 1)]))
    for y in (12, 24):
        d.line([(0, y), (800, y)], DARK, 1.5, 0.6)


def figure_shape(d, hood=False):
    w, h = d.w, d.h
    if hood:
        d.path(f"M{w*0.5} {h*0.02} C{w*0.8} {h*0.02} {w*0.82} {h*0.22} {w*0.7} {h*0.3} L{w*0.92} {h} "
               f"L{w*0.08} {h} L{w*0.3} {h*0.3} C{w*0.18} {h*0.22} {w*0.2} {h*0.02} {w*0.5} {h*0.02} Z", LIGHT)
        return
    d.circle(w * 0.52, h * 0.09, w * 0.16, LIGHT)
    d.path(f"M{w*0.3} {h*0.18} L{w*0.74} {h*0.18} L{w*0.86} {h*0.56} L{w*0.72} {h*0.58} L{w*0.7} {h} "
           f"L{w*0.56} {h} L{w*0.52} {h*0.62} L{w*0.46} {h} L{w*0.32} {h} L{w*0.3} {h*0.58} "
           f"L{w*0.16} {h*0.56} Z", LIGHT)


@picture(S, "pursuer_36", 120, 300)
def pursuer_36(d):
    # The pursuer: tall, thin, long-armed; his eyes the only bright thing about him.
    d.glow(60, 150, 60, 150, "#000000", 0.5)
    d.circle(64, 28, 18, DEEP)
    d.path("M40 48 L88 48 L96 150 L108 230 L98 232 L84 160 L82 300 L68 300 L62 190 L56 300 L42 300 "
           "L40 160 L26 232 L16 230 L30 150 Z", DEEP)
    d.circle(58, 26, 3.5, "#ff5040")
    d.circle(71, 26, 3.5, "#ff5040")
    # His number, in stitches across the chest.
    d.line([(52, 80), (58, 76), (60, 84), (54, 90), (60, 96), (52, 100)], "#8a8278", 2)
    d.line([(76, 76), (68, 86), (68, 98), (76, 98), (76, 88), (68, 88)], "#8a8278", 2)


@picture(S, "apparition", 100, 300)
def apparition(d):
    d.glow(50, 150, 50, 150, "#ffffff", 0.5)
    figure_shape(d, True)
    d.circle(44, 40, 4, INK)
    d.circle(58, 40, 4, INK)


@picture(S, "belor_standing", 100, 200)
def belor_standing(d):
    figure_shape(d, True)
    d.ellipse(56, 40, 12, 14, MID)


@picture(S, "mother", 100, 200)
def mother(d):
    figure_shape(d, True)
    d.path("M30 60 L70 60 L90 200 L10 200 Z", MID, 0.6)


@picture(S, "hero_still", 100, 200)
def hero_still(d):
    figure_shape(d)


def door(d, state):
    w, h = d.w, d.h
    d.rect(0, 0, w, h, MID)
    d.rect(w * 0.1, h * 0.06, w * 0.8, h * 0.94, DEEP if state != "closed" else LIGHT)
    if state == "closed":
        for y in (0.14, 0.56):
            d.rect(w * 0.2, h * y, w * 0.6, h * 0.32, "none", 0, 1, MID, w * 0.03)
        d.circle(w * 0.76, h * 0.55, w * 0.05, DARK)
    elif state == "open":
        d.poly([(w * 0.1, h * 0.06), (w * 0.32, h * 0.12), (w * 0.32, h * 0.96), (w * 0.1, h)], LIGHT)
        d.glow(w * 0.6, h * 0.7, w * 0.3, h * 0.3, "#ffffff", 0.3)
    elif state == "locked":
        d.rect(w * 0.1, h * 0.06, w * 0.8, h * 0.94, LIGHT)
        d.line([(w * 0.1, h * 0.3), (w * 0.9, h * 0.7)], DARK, w * 0.06)
        d.line([(w * 0.1, h * 0.7), (w * 0.9, h * 0.3)], DARK, w * 0.06)
        d.rect(w * 0.42, h * 0.44, w * 0.16, h * 0.12, DEEP, w * 0.02)


for _state in ("closed", "open", "locked", "way"):
    picture(S, f"door_{_state}", 100, 200)(lambda d, s=_state: door(d, s))


@picture(S, "fence", 400, 120)
def fence(d):
    for x in range(10, 400, 30):
        d.poly([(x, 120), (x, 16), (x + 6, 4), (x + 12, 16), (x + 12, 120)], LIGHT)
    d.rect(0, 30, 400, 8, MID)
    d.rect(0, 90, 400, 8, MID)


@picture(S, "hedge", 400, 120)
def hedge(d):
    rnd = random.Random(8)
    d.rect(0, 40, 400, 80, MID)
    for _ in range(30):
        x = rnd.uniform(0, 400)
        d.circle(x, rnd.uniform(30, 60), rnd.uniform(16, 30), LIGHT if rnd.random() < 0.5 else MID)


@picture(S, "gate_iron", 300, 300)
def gate_iron(d):
    d.rect(0, 20, 24, 280, MID)
    d.rect(276, 20, 24, 280, MID)
    d.path("M24 80 Q150 0 276 80", "none", 1, LIGHT, 8)
    for x in range(44, 270, 24):
        d.line([(x, 300), (x, 70 - 40 * math.sin((x - 24) / 252 * math.pi))], LIGHT, 6)
    d.rect(24, 200, 252, 8, LIGHT)


@picture(S, "gate_open", 300, 300)
def gate_open(d):
    d.rect(0, 20, 24, 280, MID)
    d.rect(276, 20, 24, 280, MID)
    for x in (34, 50, 66, 234, 250, 266):
        d.line([(x, 300), (x, 60)], LIGHT, 6)


@picture(S, "street_lamp", 100, 300)
def street_lamp(d):
    d.glow(50, 40, 50, 40, "#ffffff", 0.8)
    d.rect(46, 50, 8, 250, MID)
    d.poly([(30, 50), (70, 50), (60, 28), (40, 28)], LIGHT)
    d.circle(50, 44, 8, "#ffffff")


@picture(S, "lamp_off", 100, 300)
def lamp_off(d):
    d.rect(46, 50, 8, 250, MID)
    d.poly([(30, 50), (70, 50), (60, 28), (40, 28)], DARK)


@picture(S, "light_pool", 200, 200)
def light_pool(d):
    d.glow(100, 100, 100, 100, "#ffffff", 0.9)


@picture(S, "saw_blade", 200, 200)
def saw_blade(d):
    pts = []
    for i in range(48):
        a = i / 48 * 2 * math.pi
        r = 96 if i % 2 == 0 else 80
        pts.append((100 + r * math.cos(a), 100 + r * math.sin(a)))
    d.poly(pts, LIGHT)
    d.circle(100, 100, 60, "none", 1, MID, 3)
    d.circle(100, 100, 14, DARK)


def gem_shape(d, fill, a=1):
    d.poly([(50, 20), (80, 40), (70, 80), (30, 80), (20, 40)], fill, a)
    d.poly([(50, 20), (80, 40), (50, 46), (20, 40)], "#ffffff", 0.5 * a)


@picture(S, "gem", 100, 100)
def gem(d):
    d.glow(50, 50, 50, 50, "#ffffff", 0.6)
    gem_shape(d, LIGHT)


@picture(S, "gem_socket", 100, 100)
def gem_socket(d):
    d.circle(50, 50, 44, MID)
    d.circle(50, 50, 30, DEEP)


@picture(S, "gem_socket_full", 100, 100)
def gem_socket_full(d):
    d.circle(50, 50, 44, MID)
    d.circle(50, 50, 30, DEEP)
    gem_shape(d, LIGHT)


@picture(S, "plinth", 100, 100)
def plinth(d):
    d.rect(30, 30, 40, 70, LIGHT)
    d.rect(20, 20, 60, 12, MID)
    d.rect(20, 90, 60, 10, MID)


@picture(S, "marker_glint", 100, 100)
def marker_glint(d):
    # Where something can be found: a small cold sparkle.
    d.glow(50, 50, 50, 50, "#ffffff", 0.7)
    d.poly([(50, 20), (56, 44), (80, 50), (56, 56), (50, 80), (44, 56), (20, 50), (44, 44)], "#ffffff")


@picture(S, "well", 200, 200)
def well(d):
    d.rect(20, 90, 160, 110, MID)
    for row in range(4):
        for col in range(5):
            d.rect(24 + col * 32 + (row % 2) * 14, 94 + row * 26, 28, 22, LIGHT, 3)
    d.ellipse(100, 92, 84, 14, DEEP)


@picture(S, "rope", 40, 400)
def rope(d):
    d.line([(20, 0), (20, 400)], LIGHT, 10)
    for y in range(0, 400, 16):
        d.line([(15, y), (25, y + 10)], MID, 2)


@picture(S, "wardrobe", 200, 300)
def wardrobe(d):
    d.rect(10, 10, 180, 290, LIGHT)
    d.line([(100, 20), (100, 290)], DARK, 3)
    d.circle(90, 150, 5, DARK)
    d.circle(110, 150, 5, DARK)
    d.rect(0, 0, 200, 16, MID)


@picture(S, "trees", 800, 200)
def trees(d):
    d.pines(30, 200, 190, 5, "#ffffff")
    d.pines(20, 200, 140, 9, MID)


@picture(S, "portrait", 160, 200)
def portrait(d):
    d.rect(0, 0, 160, 200, MID)
    d.rect(14, 14, 132, 172, LIGHT)
    d.ellipse(80, 80, 30, 38, MID)
    d.path("M30 186 Q80 110 130 186 Z", MID)


@picture(S, "frame_covered", 160, 200)
def frame_covered(d):
    d.rect(0, 0, 160, 200, MID)
    d.path("M6 6 L154 6 Q160 100 150 196 L10 196 Q0 100 6 6 Z", LIGHT)
    d.line([(40, 10), (50, 190)], MID, 2)
    d.line([(110, 10), (100, 190)], MID, 2)


@picture(S, "tape", 100, 150)
def tape(d):
    d.rect(0, 0, 100, 150, LIGHT)
    for y in range(-100, 150, 40):
        d.poly([(0, y), (100, y + 60), (100, y + 80), (0, y + 20)], DARK)


@picture(S, "symbol_triangle", 100, 100)
def symbol_triangle(d):
    d.poly([(50, 10), (92, 88), (8, 88)], LIGHT)


@picture(S, "symbol_circle", 100, 100)
def symbol_circle(d):
    d.circle(50, 50, 42, LIGHT)
    d.circle(50, 50, 26, MID)


@picture(S, "siren", 100, 100)
def siren(d):
    d.path("M20 80 L30 30 Q50 10 70 30 L80 80 Z", LIGHT)
    d.rect(10, 80, 80, 14, MID)


@picture(S, "screen", 300, 160)
def screen(d):
    d.rect(0, 0, 300, 160, DARK, 6)
    d.rect(10, 10, 280, 140, LIGHT, 3)
    d.glow(150, 80, 140, 70, "#ffffff", 0.5)


@picture(S, "light_beam", 300, 160)
def light_beam(d):
    d.poly([(0, 70), (0, 90), (300, 160), (300, 0)], d.linear([(0, "#ffffff", 0.9), (1, "#ffffff", 0.1)], 0, 0, 1, 0))


@picture(S, "scratches", 100, 100)
def scratches(d):
    for i in range(4):
        d.line([(20 + i * 16, 10), (36 + i * 16, 90)], LIGHT, 4)


@picture(S, "road", 800, 40)
def road(d):
    d.rect(0, 0, 800, 40, d.linear([(0, LIGHT, 1), (1, MID, 1)]))
    for x in range(0, 800, 80):
        d.rect(x, 18, 40, 4, "#ffffff")


@picture(S, "paper", 100, 100)
def paper(d):
    d.poly([(14, 10), (86, 16), (82, 90), (18, 86)], LIGHT)
    for y in (30, 44, 58):
        d.line([(26, y), (72, y + 2)], MID, 3)


@picture(S, "painting", 200, 160)
def painting(d):
    d.rect(0, 0, 200, 160, MID)
    d.rect(14, 14, 172, 132, LIGHT)
    d.ridge(130, 40, 4, 12, MID)
    d.circle(140, 50, 14, "#ffffff")


@picture(S, "mirror", 120, 200)
def mirror(d):
    d.ellipse(60, 100, 58, 98, MID)
    d.ellipse(60, 100, 48, 88, LIGHT)
    d.line([(36, 50), (56, 30)], "#ffffff", 4)


@picture(S, "face_in_mirror", 120, 200)
def face_in_mirror(d):
    d.ellipse(60, 90, 30, 40, LIGHT)
    d.ellipse(48, 84, 6, 8, DEEP)
    d.ellipse(72, 84, 6, 8, DEEP)
    d.ellipse(60, 112, 8, 4, DEEP)


@picture(S, "mansion", 600, 300)
def mansion(d):
    d.poly([(40, 300), (40, 120), (140, 60), (240, 120), (240, 90), (300, 40), (360, 90), (360, 120),
            (460, 60), (560, 120), (560, 300)], LIGHT)
    for x in (80, 160, 320, 420, 500):
        d.rect(x, 160, 26, 40, DARK)
    d.rect(290, 220, 20, 80, DARK)


@picture(S, "house_lights", 300, 200)
def house_lights(d):
    for x, y in ((70, 127), (220, 127)):
        d.glow(x, y, 40, 30, "#ffffff", 0.8)
        d.rect(x - 20, y - 17, 40, 34, "#ffffff")


@picture(S, "hole", 100, 100)
def hole(d):
    d.ellipse(50, 50, 48, 40, LIGHT)
    d.ellipse(50, 54, 36, 28, MID)


@picture(S, "greenhouse", 400, 300)
def greenhouse(d):
    d.path("M20 300 L20 120 Q200 -20 380 120 L380 300 Z", LIGHT, 0.5)
    for x in range(20, 400, 60):
        d.line([(x, 300), (x, 110)], LIGHT, 4)
    d.path("M20 120 Q200 -20 380 120", "none", 1, LIGHT, 6)


@picture(S, "glass", 200, 200)
def glass(d):
    d.rect(0, 0, 200, 200, LIGHT, 0, 0.35)
    d.line([(20, 30), (70, 10)], "#ffffff", 4, 0.8)
    d.line([(40, 80), (120, 40)], "#ffffff", 3, 0.5)
    d.rect(0, 0, 200, 200, "none", 0, 1, MID, 6)


@picture(S, "lock", 100, 100)
def lock(d):
    d.path("M30 46 L30 30 Q50 6 70 30 L70 46", "none", 1, MID, 8)
    d.rect(20, 44, 60, 48, LIGHT, 6)
    d.circle(50, 64, 7, DEEP)


@picture(S, "dead_roses", 100, 100)
def dead_roses(d):
    for x, a in ((40, -10), (52, 4), (64, 14)):
        d.line([(50, 96), (x, 34)], MID, 3)
        d.circle(x, 30, 9, LIGHT)
    d.path("M30 96 L70 96 L64 70 L36 70 Z", MID)


@picture(S, "computer", 200, 160)
def computer(d):
    d.rect(30, 10, 140, 100, MID, 6)
    d.rect(40, 20, 120, 80, LIGHT)
    d.rect(90, 110, 20, 20, MID)
    d.rect(20, 130, 160, 20, LIGHT, 3)


def candles(d, lit):
    for x, h in ((30, 60), (50, 80), (70, 50)):
        d.rect(x - 6, 100 - h, 12, h, LIGHT)
        if lit:
            d.glow(x, 100 - h - 10, 18, 22, "#ffffff", 0.8)
            d.path(f"M{x} {100-h-22} C{x+6} {100-h-12} {x+4} {100-h-4} {x} {100-h-3} "
                   f"C{x-4} {100-h-4} {x-6} {100-h-12} {x} {100-h-22} Z", "#ffffff")


@picture(S, "candles_cold", 100, 100)
def candles_cold(d):
    candles(d, False)


@picture(S, "candles_lit", 100, 100)
def candles_lit(d):
    candles(d, True)


@picture(S, "wall", 200, 200)
def wall(d):
    d.rect(0, 0, 200, 200, MID)
    for row in range(10):
        off = (row % 2) * 20
        for col in range(-1, 6):
            d.rect(off + col * 40 + 1, row * 20 + 1, 38, 18, LIGHT, 2)


@picture(S, "carousel", 400, 300)
def carousel(d):
    d.poly([(40, 100), (200, 20), (360, 100)], LIGHT)
    d.rect(40, 100, 320, 16, MID)
    for x in (70, 150, 250, 330):
        d.line([(x, 116), (x, 260)], LIGHT, 5)
        d.ellipse(x, 200, 22, 14, LIGHT)
    d.rect(30, 260, 340, 30, MID)


@picture(S, "booth", 100, 200)
def booth(d):
    d.rect(6, 30, 88, 170, LIGHT)
    d.poly([(0, 34), (50, 0), (100, 34)], MID)
    d.rect(20, 60, 60, 50, DARK)


@picture(S, "bench", 250, 80)
def bench(d):
    d.rect(0, 20, 250, 14, LIGHT)
    d.rect(0, 0, 250, 10, MID)
    d.rect(20, 34, 12, 46, MID)
    d.rect(218, 34, 12, 46, MID)


@picture(S, "block", 200, 200)
def block(d):
    # A weathered, nondescript lump of a thing: crate, stone or machine in the dark.
    d.rect(6, 20, 188, 180, LIGHT, 8)
    d.rect(6, 20, 188, 24, "#ffffff", 8, 0.6)
    d.line([(20, 80), (180, 84)], MID, 3)
    d.line([(20, 140), (180, 136)], MID, 3)


@picture(S, "small_thing", 100, 100)
def small_thing(d):
    d.ellipse(50, 60, 40, 30, LIGHT)
    d.ellipse(40, 50, 16, 10, "#ffffff", 0.6)


@picture(S, "handle_bar", 200, 80)
def handle_bar(d):
    d.rect(0, 30, 160, 20, LIGHT, 8)
    d.rect(150, 10, 40, 60, MID, 6)


@picture(S, "key_small", 200, 100)
def key_small(d):
    d.circle(50, 50, 30, "none", 1, LIGHT, 14)
    d.rect(80, 42, 110, 16, LIGHT)
    d.rect(160, 58, 12, 20, LIGHT)


@picture(S, "lighter_small", 100, 120)
def lighter_small(d):
    d.rect(20, 30, 60, 90, LIGHT, 8)
    d.rect(20, 30, 60, 18, MID, 4)


@picture(S, "opening", 100, 400)
def opening(d):
    d.rect(0, 0, 100, 400, d.linear([(0, "#ffffff", 1), (1, "#ffffff", 0.7)]))


@picture(S, "mannequins", 300, 200)
def mannequins(d):
    for x in (50, 150, 250):
        d.ellipse(x, 30, 16, 20, LIGHT)
        d.path(f"M{x-30} 60 L{x+30} 60 L{x+20} 140 L{x-20} 140 Z", LIGHT)
        d.line([(x, 140), (x, 200)], MID, 6)


@picture(S, "masks", 200, 100)
def masks(d):
    for x in (50, 150):
        d.ellipse(x, 50, 36, 44, LIGHT)
        d.ellipse(x - 12, 42, 8, 6, DEEP)
        d.ellipse(x + 12, 42, 8, 6, DEEP)


@picture(S, "backdrop_night", 400, 200)
def backdrop_night(d):
    # The sky behind every scene, carried by the camera: night above, a band of lit fog at the
    # horizon, darkness below it, so that a dark figure always has something to stand against.
    d.rect(0, 0, 400, 200, d.linear([(0, "#07080c", 1), (0.42, "#1a1f2a", 1), (0.55, "#2a3038", 1),
                                      (0.7, "#12151b", 1), (1, "#050608", 1)]))
    d.glow(200, 110, 220, 30, "#5a6270", 0.35)
    d.fog(85, 50, "#8a93a6", 0.18)
