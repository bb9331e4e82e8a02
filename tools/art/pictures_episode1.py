"""Episode one: five levels from the mountain swamp to the sea at dawn."""
from palette import ACCENT, ASH, BLOOD, BONE, DUSK, FOG, INK, NIGHT, SLATE
from svg import picture

E = "episode1"
L1, L2, L3, L4, L5 = (ACCENT[k] for k in ("level1", "level2", "level3", "level4", "level5"))


def robed_figure(d, face, trim):
    """A tall hooded figure filling the picture, facing right."""
    w, h = d.w, d.h
    d.glow(w * 0.5, h * 0.55, w * 0.5, h * 0.5, trim, 0.18)
    d.path(f"M{w*0.5} {h*0.06} C{w*0.78} {h*0.06} {w*0.8} {h*0.3} {w*0.72} {h*0.36} "
           f"L{w*0.9} {h*0.98} L{w*0.1} {h*0.98} L{w*0.28} {h*0.36} C{w*0.2} {h*0.3} {w*0.22} {h*0.06} "
           f"{w*0.5} {h*0.06} Z", INK)
    d.ellipse(w * 0.56, h * 0.2, w * 0.12, h * 0.07, face, 0.85)
    d.circle(w * 0.6, h * 0.19, w * 0.025, trim)
    d.line([(w * 0.3, h * 0.97), (w * 0.42, h * 0.4), (w * 0.5, h * 0.97)], trim, w * 0.02, 0.5)


@picture(E, "belor", 100, 200)
def belor(d):
    robed_figure(d, "#3a3038", BLOOD)


@picture(E, "darvik", 100, 200)
def darvik(d):
    # His still picture (a portrait in menus); in the world he is drawn limb by limb.
    d.path("M38 40 Q50 18 64 34 Q70 50 60 62 L62 66 Q78 70 80 100 L76 150 L70 196 L56 196 L54 150 "
           "L46 150 L44 196 L30 196 L26 150 L22 100 Q24 70 40 66 Z", INK)
    d.circle(56, 44, 3, L1)


@picture(E, "between_shore", 1000, 200)
def between_shore(d):
    d.sky(NIGHT, "#1d2a32")
    d.glow(700, 80, 260, 70, L5, 0.35)
    d.ridge(120, 50, 3, 30, SLATE, 0.4, 0.8)
    d.fog(90, 60, FOG, 0.3)
    d.rect(0, 150, 1000, 50, d.linear([(0, "#223038", 1), (1, NIGHT, 1)]))
    d.ridge(170, 20, 9, 40, INK, 0.7)


@picture(E, "between_vision", 500, 200)
def between_vision(d):
    d.glow(250, 100, 250, 100, "#d8c8e8", 0.55)
    d.glow(250, 100, 90, 60, "#ffffff", 0.6)
    for i, x in enumerate((150, 250, 350)):
        d.path(f"M{x} 60 L{x+14} 100 L{x} 140 L{x-14} 100 Z", INK, 0.4 + 0.15 * i)


@picture(E, "between_waking", 500, 200)
def between_waking(d):
    d.glow(250, 120, 250, 90, L5, 0.5)
    d.glow(250, 120, 120, 40, BONE, 0.5)


def creature(d, seed, eyes):
    import random
    rnd = random.Random(seed)
    w, h = d.w, d.h
    pts = []
    for i in range(36):
        import math
        a = i / 36 * 6.283
        r = 0.32 + rnd.random() * 0.16 + (0.12 if i % 5 == 0 else 0)
        pts.append((w / 2 + math.cos(a) * r * w, h * 0.55 + math.sin(a) * r * h * 0.9))
    d.glow(w / 2, h * 0.55, w / 2, h / 2, "#000000", 0.7)
    d.poly(pts, INK)
    for ex in eyes:
        d.glow(w * ex, h * 0.45, w * 0.06, h * 0.04, BLOOD, 1)
        d.circle(w * ex, h * 0.45, w * 0.015, "#ffd8c8")


@picture(E, "dark_creature_1", 200, 200)
def dark_creature_1(d):
    creature(d, 1, (0.42, 0.58))


@picture(E, "dark_creature_2", 200, 200)
def dark_creature_2(d):
    creature(d, 2, (0.36, 0.5, 0.64))


@picture(E, "level1_boat_on_sea", 600, 100)
def level1_boat_on_sea(d):
    d.fog(40, 60, FOG, 0.25)
    d.path("M180 70 L420 70 L390 92 L210 92 Z", INK)
    d.line([(300, 70), (300, 12)], INK, 4)
    d.poly([(304, 16), (360, 62), (304, 62)], "#141820")
    d.glow(250, 64, 16, 10, L1, 0.9)


@picture(E, "level1_dust", 400, 100)
def level1_dust(d):
    import random
    rnd = random.Random(4)
    for _ in range(40):
        d.circle(rnd.uniform(10, 390), rnd.uniform(10, 90), rnd.uniform(1, 3), BONE, round(rnd.uniform(0.2, 0.6), 2))


@picture(E, "level1_mountains", 1040, 120)
def level1_mountains(d):
    d.sky("#0a0d12", "#1a2628")
    d.ridge(60, 40, 11, 60, "#19222a", 0.6)
    d.fog(45, 40, L1, 0.18)
    d.ridge(90, 35, 5, 80, "#0e1418", 0.5)
    d.fog(80, 30, FOG, 0.2)
    d.rect(0, 80, 1040, 40, d.linear([(0, "#2e3a39", 0), (0.45, "#2e3a39", 1), (1, "#121718", 1)]))
    d.glow(520, 100, 560, 12, L1, 0.2)


@picture(E, "level1_opening_light", 500, 200)
def level1_opening_light(d):
    d.glow(250, 100, 250, 100, L1, 0.45)
    d.glow(250, 100, 100, 50, BONE, 0.5)


@picture(E, "level1_plank", 960, 40)
def level1_plank(d):
    d.rect(0, 6, 960, 26, "#2a2118", 4)
    for x in range(0, 960, 120):
        d.line([(x + 4, 10), (x + 4, 28)], INK, 3)
    d.line([(0, 8), (960, 8)], "#4b3b2a", 2, 0.7)


@picture(E, "level1_respawn", 120, 120)
def level1_respawn(d):
    d.glow(60, 60, 60, 60, L1, 0.5)
    d.circle(60, 60, 14, "none", 1, L1, 3)


@picture(E, "level1_rock_knife", 250, 200)
def level1_rock_knife(d):
    d.poly([(10, 200), (40, 90), (90, 60), (150, 70), (210, 120), (240, 200)], "#141619")
    d.poly([(40, 90), (90, 60), (110, 100), (60, 130)], SLATE, 0.5)
    d.poly([(120, 66), (128, 10), (136, 66)], "#b8c0c8")
    d.rect(122, 60, 12, 18, "#3a2a1a")
    d.glow(128, 30, 30, 40, L1, 0.35)


@picture(E, "level1_sea", 800, 48)
def level1_sea(d):
    d.rect(0, 0, 800, 48, d.linear([(0, "#1c3236", 1), (1, NIGHT, 1)]))
    for y, a in ((6, 0.5), (16, 0.3), (28, 0.2)):
        d.line([(x, y + (4 if (x // 40) % 2 else 0)) for x in range(0, 801, 40)], L1, 1.5, a)


@picture(E, "level1_swamp", 500, 200)
def level1_swamp(d):
    d.rect(0, 10, 500, 190, d.linear([(0, "#1e2a1e", 1), (1, "#050806", 1)]))
    d.ellipse(250, 14, 250, 10, "#2e4432", 0.8)
    d.glow(180, 60, 120, 40, L1, 0.2)
    for x in (60, 140, 330, 430):
        d.line([(x, 14), (x - 6, -0), (x - 14, -10)], "#0a100b", 4)


@picture(E, "level1_swamp_bubbles", 500, 50)
def level1_swamp_bubbles(d):
    for x, y, r in ((40, 30, 6), (120, 20, 4), (200, 34, 7), (290, 24, 5), (380, 30, 8), (450, 18, 3)):
        d.circle(x, y, r, "none", 0.8, L1, 1.5)
        d.circle(x - r * 0.3, y - r * 0.3, r * 0.25, BONE, 0.6)


@picture(E, "level2_forest", 1050, 150)
def level2_forest(d):
    d.sky("#0b0d0c", "#1f2418")
    d.glow(700, 60, 300, 60, L2, 0.15)
    d.pines(50, 120, 90, 2, "#1a1f17", 0.9)
    d.fog(70, 50, FOG, 0.2)
    d.pines(60, 140, 110, 7, "#0c0f0b")
    d.fog(110, 40, L2, 0.12)
    d.pines(40, 152, 130, 13, INK)


@picture(E, "level2_opening_light", 500, 200)
def level2_opening_light(d):
    d.glow(250, 100, 250, 100, L2, 0.45)
    d.glow(250, 100, 100, 50, BONE, 0.45)


def book(d):
    d.rect(10, 10, d.w - 20, d.h - 20, "#3a2417", 14)
    d.rect(24, 20, d.w / 2 - 28, d.h - 40, BONE, 4)
    d.rect(d.w / 2 + 4, 20, d.w / 2 - 28, d.h - 40, BONE, 4)
    d.rect(d.w / 2 - 3, 18, 6, d.h - 36, "#24160e")
    d.glow(d.w / 2, d.h / 2, d.w / 2, d.h / 2, L3, 0.12)


# The page's words are Text over the picture, so both languages share one page.
@picture(E, "level3_book_en", 420, 260)
def level3_book_en(d):
    book(d)


@picture(E, "level3_book_fa", 420, 260)
def level3_book_fa(d):
    book(d)


@picture(E, "level3_crater", 800, 120)
def level3_crater(d):
    d.ellipse(400, 60, 390, 50, "#141110")
    d.ellipse(400, 66, 320, 34, INK)
    d.glow(400, 62, 200, 24, L3, 0.25)


def door(d, open_):
    w, h = d.w, d.h
    d.rect(w * 0.08, h * 0.04, w * 0.84, h * 0.96, "#1c1612")
    d.rect(w * 0.16, h * 0.1, w * 0.68, h * 0.9, "#0a0807" if open_ else "#3a281c")
    if open_:
        d.glow(w * 0.5, h * 0.6, w * 0.4, h * 0.45, L3, 0.6)
        d.poly([(w * 0.16, h * 0.1), (w * 0.34, h * 0.16), (w * 0.34, h * 0.94), (w * 0.16, h)], "#2e2016")
    else:
        for y in (0.3, 0.6):
            d.rect(w * 0.24, h * y, w * 0.52, h * 0.2, "none", 0, 1, "#251a12", 4)
        d.circle(w * 0.72, h * 0.58, w * 0.035, L3)


@picture(E, "level3_door_closed", 200, 300)
def level3_door_closed(d):
    door(d, False)


@picture(E, "level3_door_open", 200, 300)
def level3_door_open(d):
    door(d, True)


@picture(E, "level3_fire", 200, 200)
def level3_fire(d):
    d.glow(100, 120, 100, 80, L3, 0.5)
    d.path("M100 20 C130 70 160 90 140 150 C132 176 68 176 60 150 C44 100 84 90 100 20 Z", L3)
    d.path("M100 70 C118 100 128 120 118 150 C112 166 88 166 82 150 C74 124 94 110 100 70 Z", "#f4c46a")
    d.path("M100 110 C108 130 112 140 106 156 C102 162 98 162 94 156 C90 140 96 130 100 110 Z", "#fff0c8")


@picture(E, "level3_fire_glow", 500, 300)
def level3_fire_glow(d):
    d.glow(250, 160, 250, 140, L3, 0.5)


@picture(E, "level3_firewood", 200, 100)
def level3_firewood(d):
    d.line([(20, 80), (180, 40)], "#3a261a", 18)
    d.line([(20, 40), (180, 80)], "#2e1e14", 18)
    d.line([(40, 70), (160, 64)], "#4a321f", 16)
    for x, y in ((20, 80), (180, 40), (20, 40), (180, 80)):
        d.circle(x, y, 8, "#6a4a30")


@picture(E, "level3_home_light", 300, 150)
def level3_home_light(d):
    d.glow(150, 75, 150, 75, L3, 0.55)
    d.glow(150, 75, 50, 30, "#fff0c8", 0.5)


@picture(E, "level3_not_home_yet", 900, 90)
def level3_not_home_yet(d):
    message_backing(d)


@picture(E, "level3_not_yet", 500, 90)
def level3_not_yet(d):
    message_backing(d)


def message_backing(d):
    # Words are a Text object over it; the picture is the torn strip they sit on.
    fill = d.linear([(0, "#ffffff", 0), (0.12, "#ffffff", 0.9), (0.88, "#ffffff", 0.9), (1, "#ffffff", 0)],
                    0, 0, 1, 0)
    d.rect(0, 8, d.w, d.h - 16, fill)


@picture(E, "level3_quartz_pieces", 250, 100)
def level3_quartz_pieces(d):
    for x, y, s in ((40, 80, 20), (100, 86, 14), (150, 76, 24), (210, 84, 16)):
        d.poly([(x - s, y), (x - s * 0.3, y - s * 1.4), (x + s * 0.5, y - s), (x + s, y)], "#c8d8e8", 0.85)
        d.poly([(x - s * 0.3, y - s * 1.4), (x + s * 0.5, y - s), (x, y)], "#ffffff", 0.5)
    d.glow(125, 70, 125, 30, L3, 0.2)


@picture(E, "level3_quartz_rock", 250, 200)
def level3_quartz_rock(d):
    d.poly([(10, 200), (30, 110), (90, 70), (170, 80), (230, 130), (240, 200)], "#15181c")
    for x, s in ((100, 40), (140, 56), (180, 36)):
        d.poly([(x - s * 0.3, 96), (x, 96 - s * 1.3), (x + s * 0.3, 96)], "#b8cce0", 0.9)
    d.glow(140, 60, 80, 50, "#dfe8f4", 0.3)


@picture(E, "level3_smoke", 200, 200)
def level3_smoke(d):
    for x, y, r, a in ((100, 170, 30, 0.4), (90, 130, 40, 0.32), (110, 85, 50, 0.24), (95, 40, 60, 0.16)):
        d.glow(x, y, r, r, ASH, a)


@picture(E, "level4_bridge", 1040, 12)
def level4_bridge(d):
    d.rect(0, 2, 1040, 8, "#1a1614")
    for x in range(0, 1040, 26):
        d.rect(x, 2, 22, 7, "#2b231e")
    d.line([(0, 2), (1040, 2)], L4, 1, 0.4)


@picture(E, "level4_dark_room", 750, 100)
def level4_dark_room(d):
    # The room the hero wakes in: a vault of old stone under the forest, pipes along its wall, an arch
    # at each end; its edges fade into the caverns around it.
    d.rect(0, 0, 750, 100, d.linear([(0, "#050409", 0), (0.06, "#0c0a12", 1), (0.94, "#0c0a12", 1),
                                       (1, "#050409", 0)], 0, 0, 1, 0))
    for row in range(6):
        y = 8 + row * 15
        off = 0 if row % 2 else 18
        for x in range(60 + off, 690, 36):
            d.rect(x, y, 32, 12, "#15121d", 2)
    for x in (40, 710):
        d.path(f"M{x - 22} 100 L{x - 22} 40 Q{x} 18 {x + 22} 40 L{x + 22} 100 Z", "#030205")
    d.line([(60, 30), (690, 30)], "#1f1b2a", 5)
    d.line([(60, 38), (690, 38)], "#1a1724", 3)
    for x in range(120, 690, 140):
        d.rect(x, 26, 8, 16, "#2a2538")
    d.rect(0, 92, 750, 8, "#08070c")
    d.fog(56, 44, L4, 0.1)


@picture(E, "level4_room_light", 750, 100)
def level4_room_light(d):
    for x in range(90, 750, 180):
        d.glow(x, 55, 90, 45, L4, 0.35)


@picture(E, "level4_stone_wall", 200, 200)
def level4_stone_wall(d):
    # The wall of stones that bars the way out: old blocks, five carved stones set in a band across it,
    # their marks faintly lit.
    d.rect(0, 0, 200, 200, "#17151b")
    for row in range(8):
        off = 0 if row % 2 else 20
        for col in range(-1, 5):
            d.rect(off + col * 44, row * 25 + 2, 40, 21, "#211e27", 3)
    d.rect(4, 76, 192, 48, "#0e0c12", 6)
    for k in range(5):
        cx = 22 + k * 39
        d.poly([(cx - 14, 88), (cx - 6, 80), (cx + 8, 80), (cx + 15, 90), (cx + 13, 112), (cx - 12, 116)], "#4a4650")
        d.circle(cx, 98, 5, ACCENT["level4"], 0.7)
    d.glow(100, 100, 100, 60, L4, 0.15)
    d.poly([(0, 200), (0, 170), (30, 180), (70, 168), (120, 182), (170, 166), (200, 176), (200, 200)], INK)


@picture(E, "level5_boat", 600, 80)
def level5_boat(d):
    d.path("M40 30 L560 30 Q540 70 480 76 L120 76 Q60 70 40 30 Z", "#120f0e")
    d.line([(40, 30), (560, 30)], "#3a2c22", 4)
    d.line([(300, 30), (300, 0)], INK, 5)
    d.glow(450, 24, 30, 16, L5, 0.7)


@picture(E, "level5_sea", 1200, 60)
def level5_sea(d):
    d.rect(0, 0, 1200, 60, d.linear([(0, "#2c4058", 1), (1, "#0a1018", 1)]))
    for y, a in ((8, 0.5), (22, 0.3), (40, 0.2)):
        d.line([(x, y + (4 if (x // 60) % 2 else 0)) for x in range(0, 1201, 60)], L5, 2, a)


@picture(E, "level5_sky", 1200, 400)
def level5_sky(d):
    d.rect(0, 0, 1200, 400, d.linear([(0, "#0a0e18", 1), (0.45, "#1a2236", 1), (0.8, "#3c4a66", 1),
                                       (1, "#6a6e82", 1)]))
    d.glow(460, 400, 420, 150, "#e8c8a0", 0.5)
    d.glow(460, 400, 140, 50, "#fff0d8", 0.6)
    d.fog(240, 120, FOG, 0.16)


# The interface of episode one: menus, the power board and stone panel of level four.
@picture(E, "item_fuse_blue", 120, 120)
def item_fuse_blue(d):
    fuse(d, "#4a7ad8")


@picture(E, "item_fuse_red", 120, 120)
def item_fuse_red(d):
    fuse(d, "#d84a3a")


def fuse(d, colour):
    d.glow(60, 60, 56, 56, colour, 0.3)
    d.rect(34, 22, 52, 76, "#d8d0c0", 10)
    d.rect(40, 32, 40, 56, colour, 6)
    d.rect(48, 8, 24, 16, "#9a948a", 3)
    d.rect(48, 96, 24, 16, "#9a948a", 3)


def lamp(d, colour):
    d.glow(40, 40, 40, 40, colour, 0.6)
    d.circle(40, 40, 20, colour)
    d.circle(34, 34, 7, "#ffffff", 0.7)
    d.circle(40, 40, 20, "none", 1, INK, 3)


for _name, _colour in (("lamp_blue", "#4a8aff"), ("lamp_green", "#5adc6a"), ("lamp_purple", "#b060ff"),
                       ("lamp_red", "#ff4a3a"), ("lamp_white", "#f4f0e8"), ("lamp_yellow", "#ffd040")):
    picture(E, _name, 80, 80)(lambda d, c=_colour: lamp(d, c))


@picture(E, "outlet_empty", 60, 60)
def outlet_empty(d):
    d.rect(6, 6, 48, 48, "#2a2830", 8)
    d.rect(20, 22, 6, 16, INK, 2)
    d.rect(34, 22, 6, 16, INK, 2)


def stone(d, marks):
    d.poly([(10, 30), (30, 8), (66, 6), (84, 28), (80, 70), (56, 86), (22, 80), (8, 56)], "#4a4650")
    d.poly([(30, 8), (66, 6), (60, 30), (34, 30)], "#5e5a66")
    for m in marks:
        d.line(m, ACCENT["level4"], 5)


_STONE_MARKS = [
    [],
    [[(45, 24), (45, 66)]],
    [[(30, 66), (45, 24), (60, 66)]],
    [[(28, 45), (62, 45)], [(45, 28), (45, 62)]],
    [[(30, 30), (60, 60)], [(60, 30), (30, 60)], [(45, 22), (45, 68)]],
]
for _i, _marks in enumerate(_STONE_MARKS):
    picture(E, f"stone_{_i}", 90, 90)(lambda d, m=_marks: stone(d, m))


def eye(d, iris):
    w, h = d.w, d.h
    d.path(f"M{w*0.06} {h*0.5} Q{w*0.5} {h*0.08} {w*0.94} {h*0.5} Q{w*0.5} {h*0.92} {w*0.06} {h*0.5} Z", BONE)
    d.circle(w * 0.5, h * 0.5, h * 0.22, iris)
    d.circle(w * 0.5, h * 0.5, h * 0.1, INK)
    d.circle(w * 0.45, h * 0.44, h * 0.04, "#ffffff", 0.8)


@picture(E, "loading_eye", 240, 240)
def loading_eye(d):
    d.glow(120, 120, 120, 120, "#ffffff", 0.25)
    eye(d, "#ffffff")


def backdrop(d, accent):
    d.sky("#ffffff", "#b8b8c0")
    d.glow(d.w * 0.5, d.h * 0.42, d.w * 0.45, d.h * 0.4, "#ffffff", 0.6)
    d.ridge(d.h * 0.86, d.h * 0.14, 17, 40, "#505060", 0.5)
    d.pines(30, d.h, d.h * 0.25, 5, "#303038")
    d.fog(d.h * 0.7, d.h * 0.3, "#ffffff", 0.4)


# The backdrops are tinted near-black by their objects: drawn light, they keep their shapes.
@picture(E, "logo_backdrop", 1920, 1080)
def logo_backdrop(d):
    backdrop(d, BLOOD)


@picture(E, "menu_background", 1920, 1080)
def menu_background(d):
    backdrop(d, BLOOD)
    d.rect(1180, 560, 90, 140, "#e0d8a0", 4)
    d.glow(1225, 630, 220, 180, "#ffffff", 0.5)


@picture(E, "splash", 1920, 1080)
def splash(d):
    d.glow(960, 540, 700, 400, "#ffffff", 0.35)


def emblem(d):
    # The title is a Text over it (in the player's language); the picture is its frame: a rule above
    # and below with an eye at each end, a faint light behind the words.
    w, h = d.w, d.h
    d.glow(w * 0.5, h * 0.5, w * 0.48, h * 0.5, "#ffffff", 0.16)
    for y in (h * 0.1, h * 0.9):
        d.line([(w * 0.14, y), (w * 0.86, y)], "#ffffff", max(1.5, h * 0.015), 0.6)
    for x in (w * 0.08, w * 0.92):
        r = h * 0.1
        d.path(f"M{x - r * 1.6} {h * 0.5} Q{x} {h * 0.5 - r * 1.2} {x + r * 1.6} {h * 0.5} "
               f"Q{x} {h * 0.5 + r * 1.2} {x - r * 1.6} {h * 0.5} Z", "#ffffff", 0.5)
        d.circle(x, h * 0.5, r * 0.45, "#ffffff", 0.9)


for _name, _w, _h in (("episode_one_logo_en", 520, 110), ("episode_one_logo_fa", 520, 110),
                      ("umbravale_logo_en", 820, 260), ("umbravale_logo_fa", 820, 260)):
    picture(E, _name, _w, _h)(emblem)


def move_help(d):
    # Arrows and a hand: how to walk, without words.
    for x, sign in ((150, -1), (490, 1)):
        d.poly([(x + sign * 60, 110), (x - sign * 20, 50), (x - sign * 20, 170)], BONE, 0.9)
    d.path("M300 180 L300 90 Q300 76 312 76 Q324 76 324 90 L324 130 L340 128 Q356 128 356 150 L352 180 Z",
           BONE)
    d.circle(312, 70, 18, "none", 0.6, L1, 3)


@picture(E, "move_help_en", 640, 220)
def move_help_en(d):
    move_help(d)


@picture(E, "move_help_fa", 640, 220)
def move_help_fa(d):
    move_help(d)


@picture(E, "pelto_card", 700, 220)
def pelto_card(d):
    d.rect(4, 4, 692, 212, "#ffffff", 18, 0.9)
    d.rect(20, 20, 180, 180, "#505058", 12)
    d.circle(110, 110, 50, "#ffffff", 0.8)
    d.circle(110, 110, 24, "#505058")


@picture(E, "play_icon", 220, 220)
def play_icon(d):
    d.glow(110, 110, 110, 110, "#ffffff", 0.4)
    d.circle(110, 110, 90, "none", 1, "#ffffff", 8)
    d.poly([(88, 64), (160, 110), (88, 156)], "#ffffff")


# The places of the levels: decor drawn in layers behind and before the hero, silhouettes in ink with
# the chapter's accent in their lights. Their objects are white, so these draw as they are.
def ground_strip(d, top, earth, seed, tufts=True):
    """Earth from a ragged top edge down to the bottom, with tufts of grass along the edge. The edge
    and tufts keep their size however deep the earth is drawn."""
    import random
    rnd = random.Random(seed)
    u = min(d.h, d.w / 5)
    edge = u * 0.12
    pts = [(0, d.h)]
    for i in range(61):
        pts.append((d.w * i / 60, edge + rnd.uniform(-1, 1) * u * 0.022))
    pts.append((d.w, d.h))
    d.poly(pts, d.linear([(0, earth, 1), (u / d.h * 0.35, "#0a0b0d", 1), (1, INK, 1)]))
    d.line([(x, y) for x, y in pts[1:-1]], top, u * 0.015, 0.35)
    if tufts:
        for _ in range(int(d.w / 14)):
            x = rnd.uniform(0, d.w)
            hh = u * rnd.uniform(0.1, 0.28)
            d.poly([(x - 5, edge + u * 0.02), (x - 1, edge - hh), (x + 1, edge + u * 0.02),
                    (x + 4, edge + u * 0.01 - hh * 0.7), (x + 6, edge + u * 0.03)], INK)


def bare_tree(d, seed, lean=0.0, fill=INK):
    """A dead tree: a trunk forking into crooked branches, thinner at every fork."""
    import math
    import random
    rnd = random.Random(seed)

    def branch(x, y, angle, length, width, depth):
        x2 = x + math.cos(angle) * length
        y2 = y - math.sin(angle) * length
        mx = (x + x2) / 2 + rnd.uniform(-0.12, 0.12) * length
        my = (y + y2) / 2 + rnd.uniform(-0.08, 0.08) * length
        d.line([(x, y), (mx, my), (x2, y2)], fill, width)
        if depth == 0:
            return
        for k in range(2 if depth > 2 else rnd.choice((1, 2, 3))):
            spread = rnd.uniform(0.25, 0.75) * (1 if k % 2 else -1)
            branch(x2, y2, angle + spread, length * rnd.uniform(0.55, 0.78), width * 0.7, depth - 1)

    w, h = d.w, d.h
    d.poly([(w * 0.43, h), (w * 0.475, h * 0.55), (w * 0.525, h * 0.55), (w * 0.57, h)], fill)
    branch(w * 0.5, h * 0.58, math.pi / 2 + lean, h * 0.24, w * 0.06, 6)


def pine_tree(d, seed, fill=INK, x0=0.0, w=None, h=None):
    """A tall pine, its tiers ragged, in the box from x0 of width w and height h (the whole picture
    when not given), standing on the picture's bottom edge."""
    import random
    rnd = random.Random(seed)
    w = w or d.w
    h = h or d.h
    top = d.h - h
    d.rect(x0 + w * 0.47, top + h * 0.3, w * 0.06, h * 0.7, fill)
    tiers = 9
    for k in range(tiers):
        y = top + h * (0.04 + k * 0.085)
        half = w * (0.1 + 0.4 * (k + 1) / tiers) * rnd.uniform(0.85, 1.05)
        c = x0 + w / 2
        d.poly([(c, y), (c + half, y + h * 0.14), (c + half * 0.4, y + h * 0.12), (c, y + h * 0.15),
                (c - half * 0.4, y + h * 0.12), (c - half, y + h * 0.14)], fill)


def pine_row(d, seed, fill, count):
    """A stretch of forest: pines of several heights side by side, one picture for many."""
    import random
    rnd = random.Random(seed)
    for k in range(count):
        h = d.h * rnd.uniform(0.7, 1.0)
        w = h / 3
        x = d.w * (k + rnd.uniform(0.1, 0.9)) / count - w / 2
        pine_tree(d, seed * 31 + k, fill, x, w, h)


def reeds(d, seed, fill=INK):
    import random
    rnd = random.Random(seed)
    for _ in range(int(d.w / 9)):
        x = rnd.uniform(0, d.w)
        top = d.h * rnd.uniform(0.05, 0.6)
        bend = rnd.uniform(-0.15, 0.15) * d.h
        d.path(f"M{x:.1f} {d.h} Q{x:.1f} {(top + d.h) / 2:.1f} {x + bend:.1f} {top:.1f}", "none", 1, fill,
               rnd.uniform(1.5, 3))
        if rnd.random() < 0.3:
            d.ellipse(x + bend * 0.9, top + d.h * 0.06, 2.5, d.h * 0.06, fill)


def rocks(d, seed, fill="#101216", shade=SLATE):
    import random
    rnd = random.Random(seed)
    x = 0
    while x < d.w:
        rw = rnd.uniform(0.15, 0.35) * d.w
        rh = rnd.uniform(0.45, 0.95) * d.h
        pts = [(x, d.h), (x + rw * 0.1, d.h - rh * 0.7), (x + rw * 0.35, d.h - rh), (x + rw * 0.7, d.h - rh * 0.85),
               (x + rw, d.h)]
        d.poly(pts, fill)
        d.poly([pts[1], pts[2], (x + rw * 0.4, d.h - rh * 0.6)], shade, 0.35)
        x += rw * rnd.uniform(0.7, 1.0)


def grass_near(d, seed):
    """Tufts of tall grass before the hero, thinning out towards both ends."""
    import math
    import random
    rnd = random.Random(seed)
    for _ in range(int(d.w / 4)):
        x = rnd.uniform(0, d.w)
        hh = d.h * rnd.uniform(0.3, 1.0) * math.sin(math.pi * x / d.w) ** 0.5
        lean = rnd.uniform(-0.3, 0.3) * hh
        d.poly([(x - 3, d.h), (x + lean, d.h - hh), (x + 3, d.h)], INK)


def branches_near(d, seed):
    """Branches hanging into the picture from its top edge, with a few leaves."""
    import math
    import random
    rnd = random.Random(seed)
    d.rect(0, 0, d.w, d.h * 0.08, INK)
    for _ in range(int(d.w / 120) + 2):
        x = rnd.uniform(0, d.w)
        pts = [(x, 0)]
        for k in range(1, 6):
            pts.append((x + rnd.uniform(-1, 1) * 30 + k * rnd.uniform(-20, 20), d.h * k / 6 * rnd.uniform(0.6, 1)))
        d.line(pts, INK, rnd.uniform(4, 9))
        for px, py in pts[2:]:
            for _ in range(3):
                a = rnd.uniform(0, math.tau)
                d.ellipse(px + math.cos(a) * 10, py + math.sin(a) * 10, 9, 4, INK)


@picture(E, "level1_ground", 812, 280)
def level1_ground(d):
    ground_strip(d, "#3a4a46", "#161c1c", 1)


@picture(E, "level1_dead_tree", 300, 500)
def level1_dead_tree(d):
    bare_tree(d, 4, 0.1)


@picture(E, "level1_dead_tree_far", 300, 500)
def level1_dead_tree_far(d):
    bare_tree(d, 9, -0.15, "#151c1f")


@picture(E, "level1_reeds", 400, 120)
def level1_reeds(d):
    reeds(d, 2)


@picture(E, "level1_rocks", 300, 120)
def level1_rocks(d):
    rocks(d, 3)


@picture(E, "level1_grass_near", 800, 80)
def level1_grass_near(d):
    grass_near(d, 5)


@picture(E, "level1_hut", 400, 300)
def level1_hut(d):
    # The hut the hero wakes beside: a sagging roof, a door ajar, one window with mist light in it.
    d.glow(250, 170, 160, 110, L1, 0.25)
    d.poly([(40, 300), (40, 140), (20, 140), (190, 40), (380, 130), (360, 134), (360, 300)], INK)
    d.rect(280, 60, 26, 60, INK)
    d.rect(110, 170, 60, 50, "#1a2a28")
    d.glow(140, 195, 40, 30, L1, 0.7)
    d.line([(140, 170), (140, 220)], INK, 4)
    d.line([(110, 195), (170, 195)], INK, 4)
    d.rect(230, 190, 60, 110, "#0c1112")
    d.poly([(230, 190), (250, 196), (250, 300), (230, 300)], "#1c2624")


@picture(E, "level1_stakes", 400, 200)
def level1_stakes(d):
    # Rotten stakes of an old fence, a rope sagging between them.
    import random
    rnd = random.Random(7)
    tops = []
    for x in range(20, 400, 60):
        top = rnd.uniform(20, 70)
        d.poly([(x - 7, 200), (x - 6, top + 8), (x, top), (x + 6, top + 6), (x + 7, 200)], INK)
        tops.append((x, top + 30))
    for (x1, y1), (x2, y2) in zip(tops, tops[1:]):
        d.path(f"M{x1} {y1:.1f} Q{(x1 + x2) / 2} {max(y1, y2) + 30:.1f} {x2} {y2:.1f}", "none", 1, "#141a1a", 3)


@picture(E, "level1_branches_near", 800, 160)
def level1_branches_near(d):
    branches_near(d, 6)


def trunks(d, seed, fill=INK):
    """Old trunks that rise out of the picture's top, roots spread over the ground."""
    import random
    rnd = random.Random(seed)
    for _ in range(3):
        x = rnd.uniform(0.15, 0.85) * d.w
        tw = rnd.uniform(0.05, 0.1) * d.w
        d.path(f"M{x - tw * 2.2:.1f} {d.h} Q{x - tw:.1f} {d.h * 0.9:.1f} {x - tw * 0.6:.1f} {d.h * 0.6:.1f} "
               f"L{x - tw * 0.5:.1f} 0 L{x + tw * 0.5:.1f} 0 L{x + tw * 0.6:.1f} {d.h * 0.6:.1f} "
               f"Q{x + tw:.1f} {d.h * 0.9:.1f} {x + tw * 2.4:.1f} {d.h} Z", fill)
        for side in (-1, 1):
            y = rnd.uniform(0.15, 0.45) * d.h
            d.line([(x, y + 20), (x + side * tw * 2, y - 10), (x + side * tw * 3.5, y - 30)], fill, tw * 0.3)


def lantern(d, accent):
    w, h = d.w, d.h
    d.glow(w * 0.62, h * 0.3, w * 0.38, h * 0.26, accent, 0.45)
    d.glow(w * 0.5, h * 0.97, w * 0.5, h * 0.05, accent, 0.35)
    d.rect(w * 0.2, h * 0.08, w * 0.06, h * 0.92, INK)
    d.line([(w * 0.23, h * 0.12), (w * 0.62, h * 0.12), (w * 0.62, h * 0.2)], INK, w * 0.03)
    d.rect(w * 0.55, h * 0.2, w * 0.14, h * 0.16, accent, w * 0.02)
    d.rect(w * 0.58, h * 0.23, w * 0.08, h * 0.1, "#fff0c0", w * 0.01, 0.8)
    d.line([(w * 0.55, h * 0.2), (w * 0.69, h * 0.2)], INK, w * 0.03)
    d.line([(w * 0.55, h * 0.36), (w * 0.69, h * 0.36)], INK, w * 0.03)


@picture(E, "level2_ground", 812, 280)
def level2_ground(d):
    ground_strip(d, "#4a4a30", "#1a1c14", 12)


@picture(E, "level2_trunks", 400, 600)
def level2_trunks(d):
    trunks(d, 3)


@picture(E, "level2_trunks_far", 400, 600)
def level2_trunks_far(d):
    trunks(d, 8, "#1b1f17")


@picture(E, "level2_lantern", 100, 300)
def level2_lantern(d):
    lantern(d, L2)


@picture(E, "level2_ferns_near", 800, 80)
def level2_ferns_near(d):
    grass_near(d, 14)


@picture(E, "level2_branches_near", 800, 160)
def level2_branches_near(d):
    branches_near(d, 15)


@picture(E, "between_ground", 812, 280)
def between_ground(d):
    ground_strip(d, "#55605c", "#252b2c", 21, False)


@picture(E, "between_driftwood", 400, 120)
def between_driftwood(d):
    # A broken hull on the sand: ribs of the boat that carried the hero.
    d.path("M20 110 Q200 150 380 100 L360 90 Q200 124 40 100 Z", INK)
    for x in range(60, 360, 40):
        d.path(f"M{x} 108 Q{x - 14} 60 {x + 6} 20", "none", 1, INK, 8)
    d.glow(200, 110, 180, 14, L5, 0.2)


@picture(E, "dead_tree", 300, 500)
def dead_tree(d):
    bare_tree(d, 17, 0.05)


@picture(E, "pine_tall_far", 200, 600)
def pine_tall_far(d):
    pine_tree(d, 5, "#161b1d")


@picture(E, "turbine", 300, 600)
def turbine(d):
    # A wind turbine of the old works, its blades low enough to kill.
    d.poly([(140, 600), (146, 160), (154, 160), (160, 600)], INK)
    d.circle(150, 150, 12, INK)
    for a in (0, 120, 240):
        import math
        r = math.radians(a + 20)
        d.poly([(150, 150), (150 + math.cos(r + 0.08) * 140, 150 + math.sin(r + 0.08) * 140),
                (150 + math.cos(r) * 146, 150 + math.sin(r) * 146), (150 + math.cos(r - 0.06) * 30,
                                                                    150 + math.sin(r - 0.06) * 30)], INK)
    d.glow(150, 150, 10, 10, BLOOD, 0.9)


@picture(E, "level3_forest_far", 1200, 240)
def level3_forest_far(d):
    d.fog(90, 90, L3, 0.12)
    d.pines(40, 200, 150, 31, "#1b1a1c")
    d.fog(140, 70, FOG, 0.14)
    d.pines(50, 240, 130, 37, "#0e0e10")


@picture(E, "level3_ground", 2408, 480)
def level3_ground(d):
    ground_strip(d, "#4a3a30", "#1a1614", 32)


@picture(E, "level3_cabin", 400, 300)
def level3_cabin(d):
    # The hero's home: logs, a porch roof, a lit window, the door's place left dark for its own picture.
    d.glow(200, 200, 200, 110, L3, 0.25)
    d.poly([(20, 120), (200, 20), (380, 120)], INK)
    d.rect(300, 30, 30, 70, INK)
    d.rect(40, 110, 320, 190, "#120e0c")
    for y in range(124, 300, 22):
        d.line([(40, y), (360, y)], "#1f1812", 4)
    d.rect(250, 170, 70, 56, "#3a2414")
    d.glow(285, 198, 60, 46, L3, 0.8)
    d.line([(285, 170), (285, 226)], INK, 5)
    d.line([(250, 198), (320, 198)], INK, 5)


@picture(E, "level3_dead_end", 300, 600)
def level3_dead_end(d):
    # The rock where the forest ends: a face of ledges, its edge caught by what light there is, roots
    # of the pines above hanging over it.
    face = [(0, 0), (150, 0), (170, 70), (150, 120), (200, 190), (185, 260), (230, 330), (210, 420),
            (250, 500), (240, 600), (0, 600)]
    d.poly(face, "#0c0d10")
    d.line(face[1:-1], "#3a3a40", 5, 0.7)
    for y in (120, 260, 420):
        d.poly([(40, y), (160 + y * 0.1, y - 6), (170 + y * 0.1, y + 6), (40, y + 14)], "#17181c")
    for x in (60, 110, 150):
        d.line([(x, 0), (x + 10, 60), (x + 4, 120)], INK, 4)


@picture(E, "level3_sea", 400, 120)
def level3_sea(d):
    d.rect(0, 20, 400, 100, d.linear([(0, "#1c2c34", 1), (1, NIGHT, 1)]))
    for y, a in ((24, 0.5), (40, 0.3), (60, 0.2)):
        d.line([(x, y + (4 if (x // 40) % 2 else 0)) for x in range(0, 401, 40)], L5, 2, a)


@picture(E, "level3_crystals", 300, 150)
def level3_crystals(d):
    rocks(d, 34)
    for x, s in ((80, 30), (150, 44), (220, 26)):
        d.poly([(x - s * 0.3, 150), (x, 150 - s * 2), (x + s * 0.3, 150)], "#8aa0b8", 0.7)
    d.glow(150, 110, 120, 40, "#c8d8ec", 0.25)


@picture(E, "level4_cave_far", 1200, 480)
def level4_cave_far(d):
    # The caverns under the forest: a ceiling of hanging rock, columns fading into violet murk.
    import random
    rnd = random.Random(41)
    d.rect(0, 0, 1200, 480, d.linear([(0, "#07060b", 1), (0.55, "#151224", 1), (0.8, "#1c1830", 1),
                                       (1, "#0b0a10", 1)]))
    d.glow(600, 330, 620, 90, L4, 0.16)
    for x in range(0, 1200, 150):
        cx = x + rnd.uniform(20, 130)
        w = rnd.uniform(40, 80)
        d.poly([(cx - w, 480), (cx - w * 0.5, 240), (cx - w * 0.7, 0), (cx + w * 0.7, 0), (cx + w * 0.5, 240),
                (cx + w, 480)], "#100e18")
    pts = [(0, 0)]
    for i in range(49):
        x = 1200 * i / 48
        pts.append((x, rnd.uniform(30, 90) if i % 2 else rnd.uniform(110, 200)))
    pts.append((1200, 0))
    d.poly(pts, "#08070c")
    d.fog(300, 120, "#6a5a8a", 0.14)


@picture(E, "level4_ground", 800, 480)
def level4_ground(d):
    ground_strip(d, "#4a4060", "#17141f", 42, False)


@picture(E, "level4_roots_near", 800, 240)
def level4_roots_near(d):
    # Roots of the forest above, hanging through the cavern's ceiling.
    import random
    rnd = random.Random(43)
    d.rect(0, 0, 800, 30, INK)
    for _ in range(22):
        x = rnd.uniform(0, 800)
        pts = [(x, 0)]
        y = 0
        while y < 230 * rnd.uniform(0.4, 1):
            y += rnd.uniform(20, 40)
            pts.append((pts[-1][0] + rnd.uniform(-18, 18), y))
        d.line(pts, INK, rnd.uniform(2, 7))


@picture(E, "level4_pillar", 120, 700)
def level4_pillar(d):
    d.poly([(10, 700), (24, 620), (18, 80), (0, 0), (120, 0), (102, 80), (96, 620), (110, 700)], "#0b0a10")
    for y in range(120, 640, 90):
        d.line([(22, y), (98, y + 8)], "#1a1726", 4)
    d.glow(60, 640, 60, 40, L4, 0.18)


@picture(E, "level4_chains", 200, 500)
def level4_chains(d):
    # Chains that held what the hand belongs to, one of them broken.
    for x, length, broken in ((40, 470, False), (100, 380, True), (160, 440, False)):
        for y in range(0, length, 26):
            d.add(f'<ellipse cx="{x}" cy="{y + 13}" rx="7" ry="13" fill="none" stroke="{INK}" '
                  f'stroke-width="4"/>')
        if broken:
            d.poly([(x - 10, length), (x + 10, length), (x + 4, length + 18), (x - 6, length + 12)], INK)
    d.rect(0, 0, 200, 14, INK)


@picture(E, "level4_chasm", 524, 200)
def level4_chasm(d):
    # The gap the bridge crosses: rock lips on both sides, nothing below but violet mist.
    d.rect(0, 0, 524, 200, d.linear([(0, "#06050a", 1), (1, "#000000", 1)]))
    d.glow(262, 110, 220, 50, L4, 0.18)
    d.poly([(0, 0), (26, 0), (16, 90), (24, 200), (0, 200)], "#17141f")
    d.poly([(524, 0), (498, 0), (508, 80), (500, 200), (524, 200)], "#17141f")


@picture(E, "level4_bridge_post", 60, 200)
def level4_bridge_post(d):
    d.rect(22, 20, 16, 180, INK)
    d.poly([(16, 24), (30, 0), (44, 24)], INK)
    d.line([(30, 30), (60, 80)], INK, 4)


@picture(E, "level4_machine", 400, 300)
def level4_machine(d):
    # The old works' generator: a housing, pipes, a dead gauge.
    d.rect(40, 90, 320, 210, "#0f0d16")
    d.rect(60, 110, 120, 80, "#17141f")
    d.circle(120, 150, 28, "#0a090f")
    d.line([(120, 150), (138, 134)], L4, 4, 0.6)
    for y in (40, 70):
        d.line([(200, 300), (200, y), (400, y)], "#14111c", 16)
    d.rect(220, 130, 110, 20, "#1c1828")
    d.rect(220, 170, 110, 20, "#1c1828")
    d.glow(200, 290, 200, 20, L4, 0.2)


@picture(E, "level4_exit", 300, 400)
def level4_exit(d):
    # The way out of the caverns: a crack of early light in the rock.
    d.glow(150, 220, 150, 180, L5, 0.45)
    d.poly([(120, 400), (130, 250), (110, 140), (150, 40), (175, 150), (165, 260), (190, 400)], "#c8d8ec", 0.6)
    d.poly([(140, 400), (145, 260), (135, 150), (152, 80), (162, 160), (156, 270), (166, 400)], "#ffffff", 0.6)


@picture(E, "level4_rubble_near", 800, 100)
def level4_rubble_near(d):
    rocks(d, 44, INK, "#1a1726")


# Panels and pages of episode one's interface, drawn in their own colours for white objects.
@picture(E, "slider_track", 600, 80)
def slider_track(d):
    # A groove to drag along, chevrons showing which way.
    d.rect(6, 24, 588, 32, "#0c0d10", 16, 0.9)
    d.rect(6, 24, 588, 32, "none", 16, 1, "#4a463f", 3)
    for k, x in enumerate(range(120, 560, 80)):
        d.poly([(x, 30), (x + 16, 40), (x, 50), (x + 6, 40)], BONE, round(0.2 + 0.1 * k, 2))


def help_book(d, drawing_x):
    # The game's manual as an open, worn book: its words are the Text on one page, the other page shows
    # the controls in ink (walk arrows and a finger, a slider dragged along).
    d.rect(10, 10, 1280, 800, "#2e1c12", 30)
    d.rect(40, 30, 600, 760, BONE, 8)
    d.rect(660, 30, 600, 760, BONE, 8)
    d.rect(640, 24, 20, 772, "#1c110a")
    for x0 in (40, 660):
        d.rect(x0, 30, 600, 760, d.linear([(0, "#000000", 0.18), (0.12, "#000000", 0), (0.88, "#000000", 0),
                                            (1, "#000000", 0.18)], 0, 0, 1, 0), 8)
    ink = "#2a2018"
    cx = drawing_x
    for x, sign in ((cx - 170, -1), (cx + 170, 1)):
        d.poly([(x + sign * 60, 280), (x - sign * 20, 220), (x - sign * 20, 340)], ink, 0.85)
    d.path(f"M{cx - 12} 360 L{cx - 12} 260 Q{cx - 12} 246 {cx} 246 Q{cx + 12} 246 {cx + 12} 260 L{cx + 12} 300 "
           f"L{cx + 28} 298 Q{cx + 44} 298 {cx + 44} 320 L{cx + 40} 360 Z", ink, 0.85)
    d.rect(cx - 220, 520, 440, 40, "none", 20, 0.85, ink, 4)
    d.circle(cx - 180, 540, 28, ink, 0.85)
    for k, x in enumerate(range(int(cx) - 110, int(cx) + 200, 60)):
        d.poly([(x, 528), (x + 16, 540), (x, 552), (x + 6, 540)], ink, round(0.3 + 0.12 * k, 2))


@picture(E, "help_book", 1300, 820)
def help_book_en(d):
    help_book(d, 960)


# A Farsi book opens from the right: the words stand on the right-hand page, the drawing on the left.
@picture(E, "help_book_fa", 1300, 820)
def help_book_fa(d):
    help_book(d, 340)


@picture(E, "message_strip", 900, 90)
def message_strip(d):
    message_backing(d)


@picture(E, "level4_power_board", 760, 420)
def level4_power_board(d):
    # The works' power board: a riveted plate, a cable from each lamp's hook down to the outlets' rail.
    d.rect(4, 4, 752, 412, "#17151d", 16)
    d.rect(4, 4, 752, 412, "none", 16, 1, "#3a3546", 4)
    for x in (24, 736):
        for y in (24, 396):
            d.circle(x, y, 7, "#4a4456")
    d.rect(40, 240, 680, 100, "#0c0b10", 10)
    for k in range(8):
        x = 50 + k * 94
        d.path(f"M{x} 100 C{x} 170 {x + 20 - k * 5} 190 {x - 20 + k * 8} 240", "none", 0.8, "#2a2634", 4)
    d.glow(380, 380, 360, 40, L4, 0.2)


@picture(E, "level5_end_page", 1400, 800)
def level5_end_page(d):
    # The episode's last page: dawn on the horizon, the sea, the words over it.
    d.rect(0, 0, 1400, 800, d.linear([(0, "#06080e", 1), (0.55, "#1a2436", 1), (0.75, "#3c4a62", 1),
                                       (0.76, "#1c2a3c", 1), (1, "#05070c", 1)]), 24)
    d.glow(700, 600, 520, 80, "#e8c8a0", 0.35)
    for y, a in ((640, 0.4), (680, 0.25), (730, 0.15)):
        d.line([(x, y + (5 if (x // 70) % 2 else 0)) for x in range(40, 1361, 70)], L5, 3, a)
    d.rect(0, 0, 1400, 800, "none", 24, 1, "#3a4660", 4)


def wizard_page(d, glow):
    # The launch wizard's pages: night fog over a forest's edge, a pale light where the words stand.
    d.sky("#050507", "#0f1014")
    d.glow(960, 420, 900, 380, glow, 0.22)
    d.fog(700, 220, FOG, 0.08)
    d.pines(40, 1080, 260, 23, "#0a0b0e")
    d.rect(0, 1000, 1920, 80, INK)


@picture(E, "wizard_page", 1920, 1080)
def wizard_page_plain(d):
    wizard_page(d, "#8a90a0")


@picture(E, "wizard_page_warning", 1920, 1080)
def wizard_page_warning(d):
    wizard_page(d, BLOOD)


@picture(E, "level4_fuse_box", 460, 360)
def level4_fuse_box(d):
    # The fuse box opened: a steel door swung aside, three sockets behind the controls, a warning stripe.
    d.rect(40, 10, 380, 340, "#1c1c1a", 12)
    d.rect(40, 10, 380, 340, "none", 12, 1, "#4a4840", 5)
    d.poly([(40, 10), (4, 30), (4, 330), (40, 350)], "#2a2a26")
    for k in range(12):
        d.poly([(60 + k * 30, 330), (76 + k * 30, 330), (66 + k * 30, 346), (50 + k * 30, 346)],
               ACCENT["building"] if k % 2 else INK, 0.7)
    d.glow(230, 180, 180, 140, L4, 0.12)


@picture(E, "level5_far_coast", 1600, 300)
def level5_far_coast(d):
    # The far shore at dawn: low mountains against the light, mist lying on the water before them.
    d.ridge(200, 100, 51, 40, "#2e3648", 0.5)
    d.ridge(260, 55, 53, 60, "#1a2030", 0.6)
    d.fog(225, 100, "#c8c0b8", 0.25)


@picture(E, "level5_sea_stack", 300, 400)
def level5_sea_stack(d):
    # A pillar of rock standing out of the sea, a dead tree clinging to its top.
    d.poly([(40, 400), (70, 220), (60, 120), (110, 60), (170, 70), (220, 140), (210, 260), (250, 400)], "#0b0e14")
    d.poly([(110, 60), (170, 70), (150, 140), (100, 120)], "#2a3448", 0.5)
    d.line([(140, 66), (146, 20), (130, 0)], "#0b0e14", 6)
    d.line([(145, 30), (175, 12)], "#0b0e14", 4)
    d.rect(0, 380, 300, 20, "#1a2638", 0, 0.6)


@picture(E, "level5_waves_near", 800, 100)
def level5_waves_near(d):
    # Dark crests before the boat, lit along their tops by the dawn.
    import math
    pts = [(0, 100)]
    for i in range(81):
        x = 800 * i / 80
        pts.append((x, 40 + math.sin(i * 0.9) * 12 + math.sin(i * 0.37) * 10))
    pts.append((800, 100))
    d.poly(pts, "#070a10")
    d.line(pts[1:-1], L5, 2.5, 0.45)


@picture(E, "level3_pines_row", 1500, 300)
def level3_pines_row(d):
    pine_row(d, 61, INK, 6)


@picture(E, "level3_pines_row_far", 1500, 210)
def level3_pines_row_far(d):
    pine_row(d, 62, "#161b1d", 9)


@picture(E, "level3_grass_row", 1500, 50)
def level3_grass_row(d):
    grass_near(d, 63)


# The main menus that lie over levels one and two: the place the level begins, at night, opaque, so
# that the level behind them costs nothing to cover.
@picture(E, "level1_menu_backdrop", 1920, 1080)
def level1_menu_backdrop(d):
    d.sky("#06080b", "#1a2424")
    d.glow(1300, 560, 700, 260, L1, 0.14)
    d.ridge(640, 160, 11, 30, "#131a1d", 0.6)
    d.fog(560, 220, FOG, 0.12)
    d.ridge(760, 90, 5, 50, "#0c1113", 0.5)
    d.rect(0, 820, 1920, 260, d.linear([(0, "#1e2a28", 1), (0.2, "#0a0d0e", 1), (1, INK, 1)]))
    d.ellipse(1320, 880, 330, 26, "#24403a", 0.8)
    d.glow(1320, 870, 300, 40, L1, 0.3)
    # The hut, its window lit.
    d.poly([(1180, 830), (1180, 660), (1150, 660), (1310, 560), (1480, 650), (1450, 654), (1450, 830)], INK)
    d.rect(1400, 590, 22, 50, INK)
    d.rect(1230, 690, 54, 44, "#1a2a28")
    d.glow(1257, 712, 70, 50, L1, 0.6)
    for x, h, flip in ((1040, 520, 1), (1620, 600, -1), (1800, 420, 1)):
        d.poly([(x - 14, 830), (x - 4, 830 - h * 0.6), (x + 4, 830 - h * 0.6), (x + 14, 830)], INK)
        d.line([(x, 830 - h * 0.55), (x + flip * 60, 830 - h * 0.8), (x + flip * 110, 830 - h * 0.85)], INK, 8)
        d.line([(x, 830 - h * 0.6), (x - flip * 40, 830 - h), (x - flip * 30, 830 - h * 1.1)], INK, 6)
    for x in range(900, 1900, 23):
        d.line([(x, 880), (x + 6, 880 - 40 - (x * 7) % 50)], INK, 3)
    d.fog(840, 120, FOG, 0.1)


@picture(E, "level2_menu_backdrop", 1920, 1080)
def level2_menu_backdrop(d):
    d.sky("#050604", "#161a12")
    d.glow(960, 520, 800, 300, L2, 0.08)
    d.pines(40, 800, 420, 2, "#181c15", 0.9)
    d.fog(600, 240, FOG, 0.1)
    d.pines(30, 900, 560, 7, "#0d100b")
    d.rect(0, 880, 1920, 200, d.linear([(0, "#262818", 1), (0.25, "#0b0c09", 1), (1, INK, 1)]))
    d.path("M760 1080 Q900 960 940 880 L990 880 Q1060 960 1200 1080 Z", "#1a1c12")
    for x in (420, 1500):
        d.glow(x, 640, 140, 120, L2, 0.45)
        d.rect(x - 110, 560, 12, 330, INK)
        d.line([(x - 104, 570), (x, 570), (x, 600)], INK, 8)
        d.rect(x - 20, 600, 40, 52, L2, 6)
        d.rect(x - 11, 610, 22, 32, "#fff0c0", 4, 0.8)


# Level one's found things, as the touch cards in the world and in the bag's slots; a selected one
# is ringed in the chapter's light.
def item_card(d, body, selected):
    d.rect(8, 8, d.w - 16, d.h - 16, "#14161c", 18, 0.9)
    d.rect(8, 8, d.w - 16, d.h - 16, "none", 18, 1, L1 if selected else "#5a5650", 6 if selected else 4)
    if selected:
        d.glow(d.w / 2, d.h / 2, d.w / 2, d.h / 2, L1, 0.35)
    body(d)


def knife_mark(d):
    d.poly([(52, 128), (122, 58), (134, 50), (128, 64), (60, 136)], "#c8d0d8")
    d.line([(60, 120), (44, 136)], "#5a3a22", 12)
    d.line([(66, 114), (56, 104)], "#2a2a2a", 5)


def wood_mark(d):
    for y, x0, x1 in ((72, 44, 136), (96, 40, 140), (120, 48, 132)):
        d.line([(x0, y), (x1, y)], "#6a4a30", 18)
        d.circle(x1, y, 9, "#a07a50")
        d.circle(x1, y, 4, "#6a4a30")
    d.line([(80, 60), (80, 132)], "#3a2a1a", 4)


def rope_mark(d):
    for r in (44, 32, 20):
        d.circle(90, 92, r, "none", 1, "#b49a6a", 8)
    d.line([(132, 92), (148, 130)], "#b49a6a", 8)


def boat_mark(d):
    d.path("M30 96 L150 96 Q140 130 110 134 L70 134 Q40 130 30 96 Z", "#6a4a30")
    d.line([(30, 96), (150, 96)], "#a07a50", 5)
    d.line([(90, 96), (90, 40)], "#3a2a1a", 5)
    d.poly([(94, 44), (130, 88), (94, 88)], "#b49a6a")


for _name, _mark in (("item_knife", knife_mark), ("item_wood", wood_mark), ("item_rope", rope_mark),
                     ("item_boat", boat_mark)):
    picture(E, _name, 180, 180)(lambda d, m=_mark: item_card(d, m, False))
    picture(E, _name + "_selected", 180, 180)(lambda d, m=_mark: item_card(d, m, True))


def axe_mark(d):
    d.line([(60, 140), (118, 52)], "#6a4a30", 10)
    d.path("M104 44 Q138 40 146 66 Q128 74 112 76 Z", "#c8d0d8")


def quartz_mark(d):
    for x, y, s in ((70, 130, 26), (100, 128, 34), (126, 132, 22)):
        d.poly([(x - s * 0.35, y), (x, y - s * 2), (x + s * 0.35, y)], "#b8cce0", 0.9)
        d.poly([(x, y - s * 2), (x + s * 0.35, y), (x, y)], "#ffffff", 0.45)
    d.glow(96, 100, 60, 50, "#dfe8f4", 0.3)


picture(E, "item_axe", 180, 180)(lambda d: item_card(d, axe_mark, False))
picture(E, "item_quartz", 180, 180)(lambda d: item_card(d, quartz_mark, False))
