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


@picture(E, "dark_hand", 240, 280)
def dark_hand(d):
    d.glow(120, 150, 120, 130, "#000000", 0.6)
    d.path("M90 280 L96 170 L60 90 Q56 78 66 76 Q74 76 80 88 L104 140 L100 40 Q100 28 110 28 Q120 28 "
           "121 40 L126 130 L136 30 Q138 18 148 20 Q157 22 156 34 L150 134 L168 54 Q171 42 181 45 "
           "Q190 48 187 60 L170 150 Q176 190 160 220 L156 280 Z", INK)
    d.line([(110, 40), (116, 120)], L4, 2, 0.4)
    d.line([(148, 30), (144, 120)], L4, 2, 0.4)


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
    d.ridge(112, 16, 21, 120, INK, 0.7)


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
    d.sky("#050409", "#120e1a")
    for x in range(40, 750, 110):
        d.rect(x, 10, 14, 90, "#09070e")
    d.fog(60, 40, L4, 0.12)


@picture(E, "level4_room_light", 750, 100)
def level4_room_light(d):
    for x in range(90, 750, 180):
        d.glow(x, 55, 90, 45, L4, 0.35)


@picture(E, "level4_stone_wall", 200, 200)
def level4_stone_wall(d):
    d.rect(0, 0, 200, 200, "#17151b")
    for row in range(8):
        off = 0 if row % 2 else 20
        for col in range(-1, 5):
            d.rect(off + col * 44, row * 25 + 2, 40, 21, "#211e27", 3)
    d.glow(100, 100, 100, 100, "#000000", 0.5)


@picture(E, "level5_boat", 600, 80)
def level5_boat(d):
    d.path("M40 30 L560 30 Q540 70 480 76 L120 76 Q60 70 40 30 Z", "#120f0e")
    d.line([(40, 30), (560, 30)], "#3a2c22", 4)
    d.line([(300, 30), (300, 0)], INK, 5)
    d.glow(450, 24, 30, 16, L5, 0.7)


@picture(E, "level5_sea", 1200, 16)
def level5_sea(d):
    d.rect(0, 0, 1200, 16, d.linear([(0, "#2c4058", 1), (1, "#0a1018", 1)]))
    d.line([(x, 3 + (2 if (x // 60) % 2 else 0)) for x in range(0, 1201, 60)], L5, 1, 0.5)


@picture(E, "level5_sky", 1000, 100)
def level5_sky(d):
    d.rect(0, 0, 1000, 100, d.linear([(0, "#0a0e18", 1), (0.6, "#2a3650", 1), (1, "#5c6e8a", 1)]))
    d.glow(640, 96, 260, 40, "#e8c8a0", 0.45)
    d.fog(60, 30, FOG, 0.2)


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
    # The title is a Text over it (in the player's language); the picture is its frame and mark.
    w, h = d.w, d.h
    d.line([(w * 0.05, h * 0.5), (w * 0.3, h * 0.5)], "#ffffff", h * 0.03, 0.7)
    d.line([(w * 0.7, h * 0.5), (w * 0.95, h * 0.5)], "#ffffff", h * 0.03, 0.7)
    d.glow(w * 0.5, h * 0.5, w * 0.45, h * 0.5, "#ffffff", 0.2)
    d.path(f"M{w*0.5-h*0.3} {h*0.5} Q{w*0.5} {h*0.15} {w*0.5+h*0.3} {h*0.5} "
           f"Q{w*0.5} {h*0.85} {w*0.5-h*0.3} {h*0.5} Z", "#ffffff", 0.35)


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
