"""Episode two's first chapters: the notice, the chapter menu, the mountain road, the park, the dry
well, the road at night and the dark park with its greenhouse.

These are drawn in their own colours for white objects. The skies are the camera's backdrops: opaque,
30 by 16 units about the camera, with the floor line at 59% of their height and dark earth below it,
so that a scene's end shows the ground going on. The rest are the layers in front of them: far rows
that stand on the floor line, mid props, and near silhouettes that pass in front of the hero.
"""
import math
import random

from palette import ACCENT, INK, NIGHT
from svg import picture

E = "episode2"
RUST, SICK = ACCENT["road"], ACCENT["park"]
SOIL = "#0b0a09"


def backdrop(d, stops, glow, glow_opacity, earth=SOIL):
    """The sky down to the floor line, a glow at the horizon and the earth below it."""
    w, h = d.w, d.h
    horizon = h * 0.59
    d.rect(0, 0, w, horizon + 2, d.linear(stops))
    d.glow(w * 0.5, horizon, w * 0.7, h * 0.16, glow, glow_opacity)
    d.rect(0, horizon, w, h - horizon, d.linear([(0, earth, 1), (1, "#030303", 1)]))


def stars(d, count, seed, bottom):
    rnd = random.Random(seed)
    for _ in range(count):
        d.circle(rnd.uniform(0, d.w), rnd.uniform(0, bottom), rnd.choice((0.6, 0.8, 1.1)), "#d8dce8",
                 round(rnd.uniform(0.25, 0.8), 2))


def moon(d, x, y, r, colour="#e8e2d0"):
    d.glow(x, y, r * 5, r * 5, colour, 0.18)
    d.circle(x, y, r, colour, 0.9)
    d.circle(x + r * 0.35, y - r * 0.15, r * 0.9, "#1a1e28", 0.35)


def bare_tree(d, x, base, height, seed, fill, opacity=1):
    """A leafless tree: a trunk that forks into crooked branches."""
    rnd = random.Random(seed)

    def branch(x0, y0, angle, length, width, depth):
        x1 = x0 + math.cos(angle) * length
        y1 = y0 - math.sin(angle) * length
        d.line([(x0, y0), ((x0 + x1) / 2 + rnd.uniform(-3, 3), (y0 + y1) / 2), (x1, y1)], fill, width,
               opacity)
        if depth:
            for turn in (-0.5, 0.45):
                branch(x1, y1, angle + turn + rnd.uniform(-0.2, 0.2), length * 0.68, width * 0.62, depth - 1)

    d.poly([(x - height * 0.05, base), (x - height * 0.015, base - height * 0.38),
            (x + height * 0.015, base - height * 0.38), (x + height * 0.05, base)], fill, opacity)
    branch(x, base - height * 0.36, math.pi / 2 + rnd.uniform(-0.15, 0.15), height * 0.3, height * 0.03, 3)


def grass(d, base, height, seed, fill, step=3, opacity=1):
    rnd = random.Random(seed)
    pts = [(0, d.h)]
    x = 0
    while x < d.w:
        pts += [(x, base), (x + step * 0.4 + rnd.uniform(-1, 1), base - height * rnd.uniform(0.3, 1))]
        x += step * rnd.uniform(0.6, 1.4)
    pts += [(d.w, base), (d.w, d.h)]
    d.poly(pts, fill, opacity)


# --- The notice and the chapter menu -------------------------------------------------------------

@picture(E, "notice_backdrop", 480, 270)
def notice_backdrop(d):
    # Quiet behind a page of text: night, a faint fog and the tree line low at the bottom.
    d.sky("#050608", "#0e1117")
    d.fog(200, 50, "#6a7284", 0.12)
    d.pines(40, 270, 46, 3, "#040506")
    d.rect(0, 262, 480, 8, "#030304")


@picture(E, "menu_backdrop", 480, 270)
def menu_backdrop(d):
    # The whole first chapter at a glance: the mountain road at dusk, the house lit on its hill. The
    # moon and the house sit where the menu's three columns leave the picture free.
    d.sky("#07080c", "#2a1a16")
    stars(d, 50, 4, 120)
    moon(d, 40, 34, 10)
    d.glow(240, 190, 300, 60, RUST, 0.28)
    d.ridge(190, 70, 2, 18, "#161419", 0.5)
    d.ridge(206, 50, 7, 24, "#0e0d10", 0.6)
    d.pines(26, 250, 70, 11, "#050506")
    d.rect(0, 240, 480, 30, "#040405")
    # The house on its hill below the first column, one window burning, the road winding down from it.
    d.path("M20 214 Q86 160 150 214 Z", "#09080a")
    d.rect(66, 172, 36, 18, "#09080a")
    d.poly([(61, 174), (84, 156), (107, 174)], "#09080a")
    d.rect(96, 158, 4, 11, "#09080a")
    d.glow(76, 180, 12, 9, "#f0b060", 0.6)
    d.rect(73, 177, 5, 6, "#f0b060")
    d.path("M110 200 Q150 214 140 232 Q128 250 170 270", "none", 1, "#3a3432", 2.5)
    d.fog(206, 40, "#8a8296", 0.12)


# --- Chapter one: the mountain road --------------------------------------------------------------

@picture(E, "sky_mountain_road", 600, 320)
def sky_mountain_road(d):
    backdrop(d, [(0, "#08090d", 1), (0.55, "#1c1719", 1), (1, "#3a2320", 1)], RUST, 0.35)
    stars(d, 40, 1, 110)
    d.ridge(176, 80, 3, 16, "#1d1a1e", 0.45)
    d.ridge(186, 52, 5, 22, "#131215", 0.6)
    d.fog(150, 36, "#a08a86", 0.14)
    d.pines(50, 192, 34, 12, "#0b0b0c")


@picture(E, "road_bank", 400, 80)
def road_bank(d):
    # The slope beside the road: a dark bank of grass with stones, a few bushes on it.
    rnd = random.Random(21)
    d.path("M0 80 L0 46 Q60 30 120 40 Q200 52 260 34 Q330 22 400 42 L400 80 Z", "#111012")
    for _ in range(9):
        x = rnd.uniform(10, 390)
        d.ellipse(x, rnd.uniform(44, 60), rnd.uniform(8, 16), rnd.uniform(5, 10), "#0a090a")
    for x in (70, 230, 350):
        d.ellipse(x, 40, 24, 14, "#0c0c0d")
    grass(d, 76, 16, 4, "#0a0a0b", 5)


@picture(E, "guard_rail", 400, 40)
def guard_rail(d):
    for x in range(10, 400, 50):
        d.rect(x, 10, 5, 30, "#3a3634")
    d.rect(0, 10, 400, 7, "#4a4442")
    d.rect(0, 10, 400, 2, "#6a625c")
    for x in (60, 210, 330):
        d.rect(x, 12, 20, 4, RUST, 0, 0.5)


@picture(E, "telegraph_pole", 60, 400)
def telegraph_pole(d):
    d.rect(26, 20, 8, 380, "#0a0a0c")
    d.rect(4, 40, 52, 6, "#0a0a0c")
    d.rect(10, 64, 40, 5, "#0a0a0c")
    for x in (6, 18, 42, 54):
        d.rect(x - 2, 34, 4, 7, "#15151a")
    d.line([(0, 44), (60, 50)], "#15151a", 1.2)
    d.line([(0, 66), (60, 72)], "#15151a", 1.2)


@picture(E, "pine_group", 300, 300)
def pine_group(d):
    d.pines(5, 300, 290, 31, "#070708")
    d.pines(4, 300, 200, 33, "#0b0b0d")


@picture(E, "road_sign", 80, 160)
def road_sign(d):
    # A bent warning sign: a rust triangle on a post, its face worn pale.
    d.rect(37, 56, 6, 104, "#2a2624")
    d.add('<g transform="rotate(-7 40 40)">')
    d.poly([(40, 6), (76, 68), (4, 68)], "#1a1614")
    d.poly([(40, 16), (66, 62), (14, 62)], RUST, 0.8)
    d.rect(37, 30, 6, 18, "#1a1614")
    d.rect(37, 52, 6, 6, "#1a1614")
    d.add("</g>")


@picture(E, "grass_near", 400, 60)
def grass_near(d):
    # Tall grass close to the eye, passing in front of everything.
    grass(d, 60, 56, 9, "#030304", 7)
    grass(d, 60, 30, 10, "#020202", 4)


# --- Chapter one: the park -----------------------------------------------------------------------

@picture(E, "sky_park", 600, 320)
def sky_park(d):
    backdrop(d, [(0, "#07080b", 1), (0.6, "#1a1619", 1), (1, "#33211d", 1)], RUST, 0.3)
    stars(d, 30, 2, 100)
    # A big wheel far off, stopped for years.
    cx, cy, r = 420, 120, 62
    d.circle(cx, cy, r, "none", 1, "#1c1a1d", 3)
    d.circle(cx, cy, r * 0.2, "none", 1, "#1c1a1d", 2)
    for i in range(12):
        a = i / 12 * 2 * math.pi
        d.line([(cx, cy), (cx + r * math.cos(a), cy + r * math.sin(a))], "#1c1a1d", 1.5)
        d.rect(cx + r * math.cos(a) - 5, cy + r * math.sin(a) - 2, 10, 9, "#1c1a1d")
    d.poly([(cx - 40, 192), (cx, cy), (cx + 40, 192)], "none", 1, "#1c1a1d", 3)
    for x, s in ((60, 40), (150, 52), (260, 36), (540, 48)):
        bare_tree(d, x, 192, s * 1.6, x, "#100e10")
    d.fog(160, 40, "#a08a86", 0.12)
    d.pines(40, 194, 26, 14, "#0a090b")


@picture(E, "park_lamp", 100, 400)
def park_lamp(d):
    # An old park lamp, still burning: warm light on the path below it.
    d.glow(50, 52, 48, 48, "#f0c070", 0.55)
    d.glow(50, 380, 50, 16, "#f0c070", 0.3)
    d.rect(46, 70, 8, 330, "#0c0b0c")
    d.rect(38, 388, 24, 12, "#0c0b0c")
    d.poly([(32, 70), (68, 70), (62, 40), (38, 40)], "#161416")
    d.rect(40, 44, 20, 22, "#f4d090", 0, 0.85)
    d.poly([(34, 40), (66, 40), (50, 28)], "#0c0b0c")


@picture(E, "park_railing", 400, 60)
def park_railing(d):
    for x in range(4, 400, 16):
        d.rect(x, 12, 3, 48, "#100f11")
        d.poly([(x - 2, 14), (x + 1.5, 4), (x + 5, 14)], "#100f11")
    d.rect(0, 18, 400, 4, "#100f11")
    d.rect(0, 50, 400, 4, "#100f11")
    for x in (0, 200, 396):
        d.rect(x, 8, 6, 52, "#0a090b")


@picture(E, "park_tree", 300, 400)
def park_tree(d):
    # A broad old tree, its crown a black mass with a few holes of sky in it.
    d.poly([(136, 400), (142, 250), (120, 200), (150, 220), (160, 180), (168, 230), (190, 196),
            (172, 260), (168, 400)], "#080709")
    rnd = random.Random(5)
    for _ in range(14):
        d.circle(150 + rnd.uniform(-100, 100), 140 + rnd.uniform(-70, 60), rnd.uniform(36, 64), "#080709")


@picture(E, "litter_bin", 60, 80)
def litter_bin(d):
    d.path("M8 12 L52 12 L46 80 L14 80 Z", "#19171a")
    d.rect(4, 6, 52, 8, "#242024", 3)
    for x in (18, 30, 42):
        d.line([(x, 20), (x - 2, 74)], "#0e0d0f", 2)


@picture(E, "ticket_kiosk", 160, 200)
def ticket_kiosk(d):
    # The park's ticket window, shuttered, the paint of its awning long gone grey.
    d.rect(14, 60, 132, 140, "#141215")
    d.poly([(0, 64), (80, 20), (160, 64)], "#1c191b")
    for i in range(6):
        d.poly([(i * 27, 64), (i * 27 + 13, 64), (i * 27 + 6, 78)], RUST if i % 2 else "#2a2426", 0.7)
    d.rect(34, 92, 92, 50, "#0a090a")
    for y in range(96, 140, 8):
        d.line([(36, y), (124, y)], "#1e1b1e", 3)
    d.rect(30, 142, 100, 6, "#242024")


# --- Chapter one: the bottom of the dry well -----------------------------------------------------

@picture(E, "sky_well", 600, 320)
def sky_well(d):
    # No sky down here: the curved stone of the shaft, a cold grey light falling from far above.
    d.rect(0, 0, 600, 320, d.linear([(0, "#17181b", 1), (0.6, "#0d0d0f", 1), (1, "#050505", 1)]))
    d.glow(300, 0, 260, 190, "#8a94a8", 0.3)
    for row in range(12):
        y = row * 17
        off = (row % 2) * 26
        for col in range(-1, 12):
            d.rect(off + col * 52 + 2, y + 2, 48, 13, "#1e1f23" if (row + col) % 3 else "#18191c", 3)
    d.rect(0, 0, 70, 320, d.linear([(0, "#000000", 0.8), (1, "#000000", 0)], 0, 0, 1, 0))
    d.rect(530, 0, 70, 320, d.linear([(0, "#000000", 0), (1, "#000000", 0.8)], 0, 0, 1, 0))
    d.rect(0, 189, 600, 131, d.linear([(0, "#0c0b0a", 1), (1, "#030303", 1)]))


@picture(E, "well_rubble", 400, 60)
def well_rubble(d):
    # Fallen stones and silt heaped along the floor of the shaft.
    rnd = random.Random(13)
    d.path("M0 60 L0 40 Q100 30 200 42 Q300 52 400 36 L400 60 Z", "#0d0c0b")
    for _ in range(22):
        x = rnd.uniform(0, 400)
        d.ellipse(x, rnd.uniform(38, 56), rnd.uniform(6, 16), rnd.uniform(4, 8), "#1a1816")
        d.ellipse(x - 2, rnd.uniform(38, 44), rnd.uniform(3, 6), 2, "#2a2724", 0.6)


@picture(E, "hanging_roots", 200, 200)
def hanging_roots(d):
    # Roots that broke through the stone, hanging into the dark.
    rnd = random.Random(17)
    for i in range(7):
        x = 20 + i * 26 + rnd.uniform(-8, 8)
        pts = [(x, 0)]
        y = 0
        while y < 60 + rnd.uniform(0, 120):
            y += 16
            pts.append((x + rnd.uniform(-8, 8), y))
        d.line(pts, "#0a0908", 4 - i % 3)


@picture(E, "bucket", 80, 80)
def bucket(d):
    d.path("M14 30 L66 30 L58 76 L22 76 Z", "#2a2420")
    d.ellipse(40, 30, 26, 6, "#3a322c")
    d.ellipse(40, 30, 22, 4, "#0c0a09")
    d.path("M16 30 Q40 -6 64 30", "none", 1, "#3a322c", 2)
    d.rect(22, 44, 36, 3, RUST, 0, 0.5)


@picture(E, "bones", 120, 40)
def bones(d):
    d.line([(10, 30), (70, 22)], "#8a8272", 5)
    d.circle(8, 30, 5, "#8a8272")
    d.circle(72, 22, 5, "#8a8272")
    d.ellipse(96, 24, 14, 12, "#9a9282")
    d.circle(91, 22, 3, "#141210")
    d.circle(101, 22, 3, "#141210")


# --- Chapter one at night: the road back, the edge of the park -----------------------------------

@picture(E, "sky_night_road", 600, 320)
def sky_night_road(d):
    backdrop(d, [(0, "#04050a", 1), (0.6, "#0c0f18", 1), (1, "#161b26", 1)], "#4a5878", 0.3)
    stars(d, 90, 6, 150)
    moon(d, 460, 60, 13)
    d.ridge(178, 70, 8, 16, "#10131a", 0.45)
    d.ridge(188, 40, 9, 22, "#0a0c11", 0.6)
    d.fog(160, 36, "#7a88a6", 0.12)
    d.pines(46, 192, 30, 15, "#060709")


@picture(E, "house_on_hill", 200, 120)
def house_on_hill(d):
    # The house Darvik keeps seeing: black on its hill, one window lit.
    d.path("M0 120 Q100 40 200 120 Z", "#07080b")
    d.rect(66, 42, 70, 36, "#07080b")
    d.poly([(58, 46), (101, 14), (144, 46)], "#07080b")
    d.rect(124, 16, 8, 20, "#07080b")
    d.glow(88, 58, 22, 16, "#f0b060", 0.5)
    d.rect(84, 54, 9, 10, "#f0b060")
    d.rect(110, 54, 9, 10, "#1a1a20")


# --- Chapter two: the dark park ------------------------------------------------------------------

@picture(E, "sky_dark_park", 600, 320)
def sky_dark_park(d):
    # The park after dark: sick green haze between the trunks, trees crowding in.
    backdrop(d, [(0, "#040605", 1), (0.6, "#0b120d", 1), (1, "#17241a", 1)], SICK, 0.22, "#070907")
    for x, s in ((40, 120), (110, 90), (190, 140), (300, 100), (380, 130), (470, 96), (560, 126)):
        bare_tree(d, x, 192, s, x + 1, "#0b110c")
    d.fog(140, 50, "#7aa070", 0.12)
    for x, s in ((70, 150), (240, 170), (420, 160), (530, 140)):
        bare_tree(d, x, 194, s, x + 2, "#060806")


@picture(E, "dead_tree", 300, 400)
def dead_tree(d):
    bare_tree(d, 150, 400, 390, 41, "#050605")


@picture(E, "siren_pole", 80, 400)
def siren_pole(d):
    # A warning siren on its mast, the horns turned to the park.
    d.rect(36, 70, 8, 330, "#0b0c0c")
    d.rect(20, 60, 40, 14, "#141616")
    for dx in (-1, 1):
        d.poly([(40 + dx * 8, 44), (40 + dx * 38, 30), (40 + dx * 38, 70), (40 + dx * 8, 58)], "#121414")
    d.circle(40, 52, 8, "#1c2020")
    d.circle(40, 52, 3, SICK, 0.8)


@picture(E, "bush_dark", 200, 80)
def bush_dark(d):
    rnd = random.Random(3)
    for _ in range(9):
        d.circle(rnd.uniform(30, 170), rnd.uniform(40, 70), rnd.uniform(18, 32), "#050705")


@picture(E, "branch_near", 400, 200)
def branch_near(d):
    # A bough reaching in from above, close to the eye: thick at the trunk, forking into twigs.
    rnd = random.Random(8)
    d.path("M0 0 L0 40 Q60 46 120 44 Q200 40 250 52 Q310 66 400 72 L400 68 Q320 58 260 44 "
           "Q200 30 120 30 Q60 30 0 0 Z", "#020302")

    def twig(x0, y0, angle, length, width, depth):
        x1, y1 = x0 + math.cos(angle) * length, y0 + math.sin(angle) * length
        d.line([(x0, y0), (x1, y1)], "#020302", width)
        if depth:
            for turn in (-0.5, 0.5):
                twig(x1, y1, angle + turn + rnd.uniform(-0.2, 0.2), length * 0.65, width * 0.6, depth - 1)

    for x0, y0 in ((90, 48), (200, 50), (300, 68), (370, 72)):
        twig(x0, y0, math.pi / 2 + rnd.uniform(-0.6, 0.6), 44, 6, 3)


@picture(E, "warning_sign", 100, 160)
def warning_sign(d):
    # A barrier board across the path, striped so that it needs no words.
    d.rect(14, 60, 6, 100, "#1a1a18")
    d.rect(80, 60, 6, 100, "#1a1a18")
    d.rect(4, 44, 92, 30, "#8a8040", 2)
    for x in range(-20, 100, 24):
        d.poly([(x, 74), (x + 12, 74), (x + 34, 44), (x + 22, 44)], "#141412")
    d.rect(4, 44, 92, 30, "none", 2, 1, "#141412", 3)
    d.circle(50, 36, 6, SICK, 0.7)
    d.glow(50, 36, 20, 20, SICK, 0.4)


@picture(E, "well_shaft", 600, 120)
def well_shaft(d):
    # The near wall of the shaft: stone courses bowing with its curve, damp streaks running down,
    # fading at the top into the darkness of the backdrop.
    for row in range(9):
        y = 12 + row * 12
        off = (row % 2) * 20
        for col in range(-1, 16):
            x = off + col * 40
            bow = 6 * math.cos((x + 20 - 300) / 300 * math.pi / 2)
            d.rect(x + 2, y + bow, 36, 10, "#1d1d20" if (row * 3 + col) % 4 else "#232327", 2,
                   min(1, 0.3 + row * 0.35))
    for x in (90, 250, 420, 520):
        d.rect(x, 20, 5, 100, "#0c0f0c", 0, 0.6)
    d.rect(0, 100, 600, 20, "#0a0a0b")


@picture(E, "sky_greenhouse", 600, 320)
def sky_greenhouse(d):
    # Inside the glasshouse: the panes dim green against the night, the iron ribs black.
    backdrop(d, [(0, "#050807", 1), (0.6, "#0c1512", 1), (1, "#152320", 1)], SICK, 0.18, "#070908")
    for x in range(0, 600, 60):
        d.rect(x + 4, 20, 52, 168, "#1a2a24", 0, 0.5)
        d.rect(x + 8, 24, 20, 80, "#2a3c34", 0, 0.2)
    for x in range(0, 601, 60):
        d.rect(x - 3, 0, 6, 192, "#050706")
    for y in (20, 104, 188):
        d.rect(0, y - 2, 600, 4, "#050706")
    d.path("M0 20 Q300 -40 600 20 L600 0 L0 0 Z", "#040605")
    d.fog(120, 70, "#7aa070", 0.1)


@picture(E, "planting_table", 300, 120)
def planting_table(d):
    # A potting bench with dead plants in their pots.
    d.rect(0, 50, 300, 10, "#14171a")
    for x in (10, 280):
        d.rect(x, 60, 10, 60, "#0d0f10")
    d.rect(10, 96, 280, 6, "#0d0f10")
    rnd = random.Random(12)
    for x in range(30, 280, 46):
        d.path(f"M{x-14} 24 L{x+14} 24 L{x+10} 50 L{x-10} 50 Z", "#3a2620")
        for k in range(4):
            d.line([(x, 26), (x + rnd.uniform(-20, 20), 26 - rnd.uniform(10, 26))], "#1c2418", 2)


@picture(E, "hanging_pot", 80, 200)
def hanging_pot(d):
    d.line([(40, 0), (40, 140)], "#0c0e0d", 2)
    d.line([(40, 120), (20, 150)], "#0c0e0d", 1.5)
    d.line([(40, 120), (60, 150)], "#0c0e0d", 1.5)
    d.path("M18 150 L62 150 L54 176 L26 176 Z", "#2c1e1a")
    rnd = random.Random(4)
    for _ in range(6):
        x = rnd.uniform(24, 56)
        d.line([(x, 172), (x + rnd.uniform(-10, 10), 196)], "#141a12", 2)


@picture(E, "iron_pillar", 40, 400)
def iron_pillar(d):
    d.rect(12, 0, 16, 400, "#030404")
    d.rect(6, 380, 28, 20, "#030404")
    for y in range(40, 380, 80):
        d.rect(10, y, 20, 6, "#0a0c0c")


@picture(E, "treeline", 480, 120)
def treeline(d):
    # The edge of the woods beside the road: pines over a dark mass of undergrowth.
    d.pines(16, 120, 116, 44, "#0a0b0e")
    d.pines(12, 120, 80, 45, "#07080a")
    rnd = random.Random(46)
    for _ in range(16):
        d.ellipse(rnd.uniform(0, 480), 112, rnd.uniform(20, 40), rnd.uniform(10, 20), "#060709")


# --- The places on the road: the park gate and its gear, the dry well, the locked fence ----------

def gate_pillar(d, x, w, h):
    d.rect(x, h * 0.12, w, h * 0.88, "#1a1816")
    d.rect(x - 4, h * 0.08, w + 8, h * 0.05, "#24211e")
    d.circle(x + w / 2, h * 0.055, w * 0.35, "#24211e")
    for y in range(int(h * 0.2), int(h), 22):
        d.line([(x + 2, y), (x + w - 2, y)], "#0e0d0c", 1.5)


def gate_leaf(d, x0, x1, h, top):
    """One leaf of the iron gate: bars with spear tips, two rails, a curl between them."""
    for k in range(7):
        x = x0 + (x1 - x0) * (k + 0.5) / 7
        d.line([(x, h), (x, top)], "#0c0c0d", 4)
        d.poly([(x - 4, top + 2), (x, top - 10), (x + 4, top + 2)], "#0c0c0d")
    for y in (top + 22, h - 26):
        d.line([(x0, y), (x1, y)], "#0c0c0d", 5)
    d.circle((x0 + x1) / 2, (top + h) / 2, 12, "none", 1, "#0c0c0d", 3)


@picture(E, "park_gate_closed", 200, 230)
def park_gate_closed(d):
    # The park's iron gate, shut, its arch still holding a board that once named the park.
    gate_pillar(d, 0, 26, 230)
    gate_pillar(d, 174, 26, 230)
    d.path("M26 46 Q100 0 174 46", "none", 1, "#0c0c0d", 6)
    d.rect(66, 14, 68, 20, "#2a221c", 2)
    d.rect(70, 18, 60, 12, RUST, 1, 0.35)
    gate_leaf(d, 28, 99, 230, 60)
    gate_leaf(d, 101, 172, 230, 60)
    # The chain across the middle and its lock.
    d.line([(82, 140), (100, 150), (118, 140)], "#4a4440", 3)
    d.rect(93, 148, 14, 14, "#5a524a", 2)


@picture(E, "park_gate_open", 200, 230)
def park_gate_open(d):
    # The same gate swung open: the leaves seen edge-on against the pillars, the way in dark.
    gate_pillar(d, 0, 26, 230)
    gate_pillar(d, 174, 26, 230)
    d.path("M26 46 Q100 0 174 46", "none", 1, "#0c0c0d", 6)
    d.rect(66, 14, 68, 20, "#2a221c", 2)
    d.rect(70, 18, 60, 12, RUST, 1, 0.35)
    d.glow(100, 200, 70, 30, "#f0c070", 0.12)
    gate_leaf(d, 28, 48, 230, 64)
    gate_leaf(d, 152, 172, 230, 64)


@picture(E, "gear_fallen", 100, 100)
def gear_fallen(d):
    # A cog lying in the grass, rusted, a glint on its teeth.
    pts = []
    for i in range(32):
        a = i / 32 * 2 * math.pi
        r = 44 if (i // 2) % 2 == 0 else 34
        pts.append((50 + r * math.cos(a), 50 + r * math.sin(a)))
    d.poly(pts, "#6a4a34")
    d.circle(50, 50, 24, "#4a3426")
    d.circle(50, 50, 9, "#15100c")
    d.path("M20 30 Q30 14 50 10", "none", 1, "#c08a5a", 3)


@picture(E, "gear_box", 60, 80)
def gear_box(d):
    # The gate's gear box on its pillar: a rusted housing, the bare shaft waiting for its cog.
    d.rect(4, 6, 52, 70, "#2c2824", 4)
    d.rect(4, 6, 52, 70, "none", 4, 1, "#4a423a", 2)
    for x, y in ((10, 12), (50, 12), (10, 70), (50, 70)):
        d.circle(x, y, 2.5, "#5a524a")
    d.circle(30, 40, 12, "#141210")
    d.circle(30, 40, 5, "#7a706a")
    d.rect(26, 60, 8, 8, RUST, 1, 0.7)


@picture(E, "road_well", 200, 200)
def road_well(d):
    # The dry well beside the road: a ring of stones under a little roof, its windlass waiting for
    # a handle.
    d.line([(34, 200), (34, 36)], "#15120f", 8)
    d.line([(166, 200), (166, 36)], "#15120f", 8)
    d.poly([(14, 44), (100, 4), (186, 44), (176, 50), (100, 16), (24, 50)], "#1e1916")
    d.line([(34, 88), (166, 88)], "#2a2420", 7)
    d.rect(84, 82, 32, 12, "#3a302a", 3)
    d.line([(100, 94), (100, 132)], "#6a5a48", 2)
    d.rect(18, 120, 164, 80, "#221f1c", 6)
    for row in range(4):
        off = (row % 2) * 14
        for col in range(6 - row % 2):
            d.rect(20 + off + col * 28, 122 + row * 19, 25, 16, "#2e2a26" if (row + col) % 3 else "#36312c", 3)
    d.ellipse(100, 120, 84, 10, "#0a0908")


@picture(E, "iron_gate_locked", 90, 180)
def iron_gate_locked(d):
    # The gate in the fence at the road's end: bars, barbed wire along its top, a padlock on a chain.
    d.rect(0, 10, 10, 170, "#161514")
    d.rect(80, 10, 10, 170, "#161514")
    for x in range(18, 80, 12):
        d.line([(x, 178), (x, 22)], "#0e0e0f", 4)
    for y in (30, 100, 168):
        d.line([(8, y), (82, y)], "#0e0e0f", 5)
    d.line([(4, 10), (20, 4), (36, 12), (54, 4), (70, 12), (86, 6)], "#2a2826", 2)
    d.line([(30, 92), (45, 104), (60, 92)], "#5a544c", 3)
    d.rect(38, 102, 14, 16, "#8a7a50", 3)
    d.path("M41 102 Q45 94 49 102", "none", 1, "#8a7a50", 2.5)


@picture(E, "iron_gate_open", 90, 180)
def iron_gate_open(d):
    d.rect(0, 10, 10, 170, "#161514")
    d.rect(80, 10, 10, 170, "#161514")
    # The leaf swung back: narrow, seen from its edge.
    for x in range(12, 26, 6):
        d.line([(x, 176), (x + 4, 26)], "#0e0e0f", 3)
    d.line([(6, 40), (30, 30)], "#0e0e0f", 4)
    d.line([(6, 160), (30, 164)], "#0e0e0f", 4)
    d.line([(4, 10), (20, 4), (36, 12), (54, 4), (70, 12), (86, 6)], "#2a2826", 2)
    d.line([(60, 168), (74, 176)], "#5a544c", 3)


@picture(E, "well_axle_bare", 160, 40)
def well_axle_bare(d):
    # The windlass's square end, bare: where the handle belongs.
    d.rect(138, 12, 14, 16, "#4a423a", 2)
    d.rect(142, 16, 6, 8, "#8a8070")
    d.glow(145, 20, 14, 14, "#f0e0b0", 0.35)


# --- The park's own things: the carousel and the telephone booth ----------------------------------

@picture(E, "park_carousel", 300, 200)
def park_carousel(d):
    # The carousel, stopped: a striped canopy gone grey and rust, horses frozen on their poles.
    d.poly([(20, 60), (150, 8), (280, 60)], "#1e1a1c")
    for i in range(10):
        x0 = 20 + i * 26
        d.poly([(x0, 60), (150, 8), (x0 + 13, 60)], RUST if i % 2 else "#5a5048", 0.55)
    d.line([(150, 8), (150, 0)], "#1e1a1c", 3)
    d.rect(16, 58, 268, 10, "#262124")
    for x in range(22, 284, 26):
        d.path(f"M{x} 68 Q{x + 13} 82 {x + 26} 68 Z", "#262124")
    for k, x in enumerate((50, 110, 190, 250)):
        y = 120 + (k % 2) * 16
        d.line([(x, 68), (x, 184)], "#8a7c64", 2.5)
        d.path(f"M{x - 22} {y} Q{x - 4} {y - 14} {x + 14} {y - 4} L{x + 22} {y - 16} L{x + 26} {y - 6} "
               f"L{x + 18} {y + 6} L{x + 14} {y + 20} L{x + 8} {y + 20} L{x + 6} {y + 10} L{x - 10} {y + 10} "
               f"L{x - 14} {y + 22} L{x - 20} {y + 22} Z", "#8a8070", 0.7)
    d.line([(150, 68), (150, 184)], "#141214", 10)
    d.rect(10, 184, 280, 16, "#1c181a", 3)
    d.rect(10, 184, 280, 3, "#3a3430")


@picture(E, "phone_booth", 100, 220)
def phone_booth(d):
    # The red telephone booth, its panes fogged, the telephone a dark shape inside.
    d.rect(8, 20, 84, 200, "#6a1a14", 3)
    d.rect(4, 10, 92, 14, "#7a2218", 3)
    d.rect(20, 0, 60, 12, "#5a1610", 2)
    d.rect(26, 3, 48, 6, "#d8cca0", 1, 0.5)
    for y in range(34, 170, 34):
        for x in (16, 52):
            d.rect(x, y, 32, 30, "#1c2024", 1)
            d.rect(x + 2, y + 2, 12, 26, "#3a4248", 0, 0.35)
    d.rect(30, 96, 22, 30, "#0c0c0c", 2)
    d.rect(34, 100, 6, 18, "#2a2a2a")
    d.rect(8, 196, 84, 24, "#4a120e")
    d.rect(84, 110, 4, 16, "#c8b070", 1)


# --- The siren puzzle's view of the dark park ------------------------------------------------------

# The four sirens' buttons stand at these x of the 480-wide view, their heads about y 55-110.
SIREN_X = (75, 190, 305, 420)


@picture(E, "siren_park", 480, 270)
def siren_park(d):
    # The dark park seen whole: the haze between the trees, the path, and the four siren masts
    # whose heads are the sirens' own pictures.
    d.sky("#040605", "#132016")
    d.glow(240, 170, 300, 70, SICK, 0.25)
    for x, s in ((20, 150), (130, 120), (250, 170), (360, 130), (460, 150)):
        bare_tree(d, x, 232, s, x + 7, "#0a100b")
    d.fog(150, 60, "#7aa070", 0.12)
    for x in SIREN_X:
        d.rect(x - 3, 104, 6, 130, "#0b0c0c")
        d.line([(x - 3, 150), (x - 16, 232)], "#0b0c0c", 2)
        d.line([(x + 3, 150), (x + 16, 232)], "#0b0c0c", 2)
    d.rect(0, 228, 480, 42, d.linear([(0, "#080a08", 1), (1, "#020302", 1)]))
    d.path("M160 270 Q230 246 240 232 L262 232 Q260 248 330 270 Z", "#141a14")
    for x, s in ((60, 200), (430, 220)):
        bare_tree(d, x, 290, s, x + 9, "#030403")


@picture(E, "siren_head", 80, 110)
def siren_head(d):
    # A siren on its mast: the lamp's housing on top, two horns turned out, the motor box below.
    d.rect(28, 2, 24, 16, "#2a2e2e", 4)
    d.rect(34, 18, 12, 10, "#1c2020")
    for dx in (-1, 1):
        d.poly([(40 + dx * 8, 36), (40 + dx * 38, 24), (40 + dx * 38, 64), (40 + dx * 8, 52)], "#3a4040")
        d.ellipse(40 + dx * 36, 44, 4, 19, "#101212")
    d.rect(22, 28, 36, 40, "#4a5050", 4)
    d.circle(40, 48, 12, "#2a2e2e")
    for k in range(6):
        d.line([(32, 42 + k * 2.4), (48, 42 + k * 2.4)], "#1a1c1c", 1)
    d.rect(26, 68, 28, 30, "#343a3a", 3)
    d.rect(30, 74, 20, 4, SICK, 1, 0.5)
    d.rect(37, 98, 6, 12, "#0b0c0c")


@picture(E, "siren_glow", 60, 40)
def siren_glow(d):
    # The siren's turning lamp, alight: drawn white for its red object.
    d.glow(30, 24, 30, 20, "#ffffff", 0.9)
    d.path("M16 30 Q16 12 30 12 Q44 12 44 30 Z", "#ffffff")


@picture(E, "siren_lamp_off", 60, 40)
def siren_lamp_off(d):
    d.path("M16 30 Q16 12 30 12 Q44 12 44 30 Z", "#ffffff")
    d.rect(14, 30, 32, 4, "#ffffff", 1, 0.6)


def junction_box(d):
    d.rect(6, 6, 188, 88, "#2a2e2e", 6)
    d.rect(12, 12, 176, 76, "#15181a", 4)
    for x in (24, 176):
        for y in (24, 76):
            d.circle(x, y, 3, "#5a6060")


WIRES = ("#c83a2a", "#d8b040", "#3a70c0", "#4a9a50")


@picture(E, "siren_wires", 200, 100)
def siren_wires(d):
    # The siren's junction box opened: four wires from the motor to the horn, each one to cut.
    junction_box(d)
    for k, c in enumerate(WIRES):
        y = 30 + k * 13
        d.path(f"M30 {y} C70 {y - 12} 130 {y + 12} 170 {y}", "none", 1, c, 4)
        d.rect(24, y - 4, 8, 8, "#8a8a80", 1)
        d.rect(168, y - 4, 8, 8, "#8a8a80", 1)


@picture(E, "siren_wires_cut", 200, 100)
def siren_wires_cut(d):
    junction_box(d)
    for k, c in enumerate(WIRES):
        y = 30 + k * 13
        d.path(f"M30 {y} C50 {y - 8} 80 {y - 4} 92 {y + 4}", "none", 1, c, 4)
        d.path(f"M112 {y - 6} C124 {y + 6} 150 {y + 6} 170 {y}", "none", 1, c, 4)
        d.rect(24, y - 4, 8, 8, "#8a8a80", 1)
        d.rect(168, y - 4, 8, 8, "#8a8a80", 1)
        d.rect(90, y + 1, 4, 6, "#c8a060")
        d.rect(110, y - 9, 4, 6, "#c8a060")


# --- The heartbeat: the marks of Darvik's heart on their track, the line they must not reach -------

@picture(E, "heart_mark", 80, 80)
def heart_mark(d):
    # Drawn light: the game tints a tapped mark.
    d.glow(40, 42, 40, 40, "#ffffff", 0.35)
    d.path("M40 68 C14 50 8 34 16 24 C24 14 36 16 40 28 C44 16 56 14 64 24 C72 34 66 50 40 68 Z",
           "#f4eeea")
    d.path("M40 68 C14 50 8 34 16 24 C24 14 36 16 40 28 C44 16 56 14 64 24 C72 34 66 50 40 68 Z",
           "none", 1, "#5a2a28", 3)
    d.line([(20, 42), (32, 42), (37, 32), (44, 52), (49, 40), (60, 40)], "#5a2a28", 3)


@picture(E, "heartbeat_trace", 480, 12)
def heartbeat_trace(d):
    # The track: a faint band with the trace of a pulse running along it, drawn light for its tint.
    d.rect(0, 3, 480, 6, "#ffffff", 0, 0.5)
    pts = []
    for x in range(0, 481, 4):
        beat = x % 60
        y = 6 - (5 if beat == 24 else -5 if beat == 28 else 0)
        pts.append((x, y))
    d.line(pts, "#ffffff", 1.2)


@picture(E, "lose_line", 20, 200)
def lose_line(d):
    d.rect(0, 0, 20, 200, d.linear([(0, "#ffffff", 0), (0.5, "#ffffff", 0.5), (1, "#ffffff", 0)], 0, 0, 1, 0))
    d.rect(8, 0, 4, 200, "#ffffff")


@picture(E, "greenhouse_outside", 320, 200)
def greenhouse_outside(d):
    # The greenhouse at the garden's end: iron ribs, clouded panes, some broken, the door ajar on a
    # sick glow inside.
    d.poly([(10, 70), (160, 8), (310, 70), (310, 200), (10, 200)], "#142420", 0.85)
    d.glow(160, 150, 150, 70, SICK, 0.3)
    rnd = random.Random(19)
    for x in range(10, 310, 30):
        for y in (70, 112, 156):
            if rnd.random() < 0.15:
                d.poly([(x + 4, y + 4), (x + 26, y + 4), (x + 14, y + 24)], "#050706")
            else:
                d.rect(x + 3, y + 3, 24, 38, "#2a403a", 0, 0.35)
    for x in range(10, 311, 30):
        d.line([(x, 200), (x, 70 - (62 * (1 - abs(x - 160) / 150)))], "#050706", 3)
    d.line([(10, 70), (160, 8), (310, 70)], "#050706", 5)
    for y in (70, 112, 156):
        d.line([(10, y), (310, y)], "#050706", 3)
    d.rect(136, 120, 48, 80, "#020302")
    d.glow(160, 170, 30, 40, SICK, 0.5)
    d.poly([(184, 120), (206, 126), (206, 200), (184, 200)], "#1e302a")
    d.line([(184, 120), (206, 126), (206, 200)], "#050706", 3)


# --- The park gate's gear box, up close ---------------------------------------------------------------

@picture(E, "gearbox_panel", 500, 320)
def gearbox_panel(d):
    # The open gear box seen close: the shaft's housing on the left where the cog goes, the crank's
    # bearing on the right, rivets and rust; room above for the title.
    d.rect(0, 0, 500, 320, "#100e0d", 18)
    d.rect(8, 8, 484, 304, "none", 14, 1, "#4a4038", 3)
    d.rect(60, 60, 230, 220, "#211d1a", 10)
    d.rect(60, 60, 230, 220, "none", 10, 1, "#3a322c", 4)
    for x, y in ((74, 74), (276, 74), (74, 266), (276, 266)):
        d.circle(x, y, 5, "#5a5048")
    d.circle(155, 140, 62, "#15120f")
    d.circle(155, 140, 62, "none", 1, "#3a322c", 3)
    d.rect(150, 140, 10, 120, "#2e2824")
    d.line([(160, 140), (355, 160)], "#3a342e", 12)
    d.circle(355, 160, 66, "#1c1916")
    d.circle(355, 160, 66, "none", 1, "#3a322c", 3)
    d.path("M60 200 Q90 214 120 204 Q160 194 200 214", "none", 0.4, RUST, 4)
    d.rect(60, 200, 230, 80, RUST, 0, 0.12)


@picture(E, "shaft_end", 60, 60)
def shaft_end(d):
    d.circle(30, 30, 26, "#5a5650")
    d.circle(30, 30, 26, "none", 1, "#8a847a", 3)
    d.rect(24, 10, 12, 40, "#2a2826", 2)
    d.circle(22, 20, 4, "#c0b8a8", 0.6)


@picture(E, "crank_wheel", 220, 220)
def crank_wheel(d):
    # The crank's wheel, drawn light for its object's colour: spokes, a rim, a handle on the rim.
    d.circle(110, 110, 96, "none", 1, "#e8e4dc", 14)
    for i in range(6):
        a = i / 6 * 2 * math.pi
        d.line([(110, 110), (110 + 90 * math.cos(a), 110 + 90 * math.sin(a))], "#c8c2b8", 10)
    d.circle(110, 110, 22, "#f0ece4")
    d.circle(110, 110, 8, "#6a6660")
    d.circle(110, 24, 14, "#f6f2ea")


# --- More of the mountain road: what a long walk passes ---------------------------------------------

@picture(E, "wrecked_car", 300, 120)
def wrecked_car(d):
    # A car left in the verge years ago: no wheels, no glass, its roof caved.
    d.path("M10 96 L16 64 L70 58 L104 26 L196 24 L236 56 L288 64 L292 96 Z", "#0d0c0d")
    d.poly([(112, 34), (150, 32), (150, 56), (96, 58)], "#1a1416")
    d.poly([(160, 32), (192, 32), (222, 56), (160, 56)], "#1a1416")
    d.path("M104 26 Q150 40 196 24", "none", 1, "#0d0c0d", 4)
    for x in (70, 228):
        d.ellipse(x, 98, 26, 10, "#060506")
    d.rect(14, 70, 16, 6, RUST, 1, 0.5)
    d.rect(120, 68, 60, 4, RUST, 0, 0.3)
    grass(d, 120, 26, 71, "#080809", 6)


@picture(E, "milestone", 60, 80)
def milestone(d):
    # A stone by the road marking the way; the carving long worn away.
    d.path("M8 80 L8 26 Q8 4 30 4 Q52 4 52 26 L52 80 Z", "#1e1d1c")
    d.path("M14 80 L14 28 Q14 10 30 10 Q46 10 46 28 L46 80 Z", "#252321")
    d.rect(18, 36, 24, 3, "#141312")
    d.rect(22, 46, 16, 3, "#141312")
    d.rect(8, 58, 44, 22, "#0c0d0b", 0, 0.6)


@picture(E, "fallen_trunk", 400, 80)
def fallen_trunk(d):
    # A pine that came down across the bank, its roots in the air.
    d.poly([(20, 46), (380, 30), (384, 50), (22, 70)], "#0a0909")
    for x in range(60, 380, 44):
        d.line([(x, 36 + x * -0.02), (x + 16, 10)], "#0a0909", 4)
    rnd = random.Random(77)
    for _ in range(8):
        a = rnd.uniform(-2.4, -0.6)
        d.line([(22, 58), (22 + 34 * math.cos(a), 58 + 34 * math.sin(a))], "#0a0909", 3)
    d.circle(22, 58, 14, "#0d0b0b")


@picture(E, "park_bench", 250, 80)
def park_bench(d):
    # The old park bench: cast-iron ends, slats warped and one missing, dark under its seat.
    for x in (20, 206):
        d.path(f"M{x} 80 L{x + 6} 40 L{x} 6 L{x + 14} 6 L{x + 20} 40 L{x + 24} 80 Z", "#100e0e")
    for k, y in enumerate((8, 18, 28)):
        if k != 1:
            d.rect(8, y, 234, 7, "#2e2420", 2)
    for y in (40, 48):
        d.rect(4, y, 242, 6, "#3a2e26", 2)
    d.rect(30, 54, 190, 26, "#000000", 0, 0.35)
