"""Episode two's later chapters: the Centry building, Zorev's halls and the mansion, drawn as decor.

Each place has a backdrop the camera carries (wall, skirting and floor in horizontal bands, so it
reads the same wherever the camera stands) and props in front of it that scroll with the world.
Backdrops are 640x360 for a 32x18 sprite: the camera's centre is (320, 180), and the floor's top edge
lies 2.69 units (building) or 3 units (halls, mansion) below it. Props are drawn in their own colours
for a white object, 100 drawing units to a world unit unless said otherwise.
"""
import math
import random

from palette import ACCENT, BONE, INK
from svg import picture

E = "episode2"
AMBER, RED, CANDLE = ACCENT["building"], ACCENT["zorev"], ACCENT["mansion"]


# Backdrops: a wall or a sky, soft everywhere, since the camera's height drifts a little.
def wall_backdrop(d, ceiling, wall, low, light):
    d.rect(0, 0, 640, 360, d.linear([(0, ceiling, 1), (0.45, wall, 1), (1, low, 1)]))
    d.glow(320, 210, 460, 240, light, 0.07)


@picture(E, "late_back_office", 640, 360)
def late_back_office(d):
    wall_backdrop(d, "#070708", "#1f2126", "#15161a", AMBER)


@picture(E, "late_back_hall", 640, 360)
def late_back_hall(d):
    wall_backdrop(d, "#040303", "#1e1415", "#120b0b", RED)


@picture(E, "late_back_mansion", 640, 360)
def late_back_mansion(d):
    wall_backdrop(d, "#060404", "#231915", "#140e0b", CANDLE)


@picture(E, "late_back_pottery", 640, 360)
def late_back_pottery(d):
    wall_backdrop(d, "#060403", "#211810", "#120c08", "#e09050")


def sky_backdrop(d, top, horizon, glow, strength, seed):
    d.rect(0, 0, 640, 360, d.linear([(0, top, 1), (0.62, horizon, 1), (1, "#050505", 1)]))
    rnd = random.Random(seed)
    for _ in range(40):
        d.circle(rnd.uniform(0, 640), rnd.uniform(0, 120), rnd.uniform(0.4, 1.1), BONE,
                 round(rnd.uniform(0.2, 0.7), 2))
    d.glow(320, 220, 420, 50, glow, strength)
    d.fog(180, 60, "#8a93a6", 0.12)


@picture(E, "late_back_yard", 640, 360)
def late_back_yard(d):
    sky_backdrop(d, "#05060c", "#2c2a2a", AMBER, 0.12, 14)


@picture(E, "late_back_dawn", 640, 360)
def late_back_dawn(d):
    sky_backdrop(d, "#0c0f1c", "#6a4c44", CANDLE, 0.3, 44)


# Floors: long strips under the whole walk, from the floor's top edge down past the screen's foot;
# only horizontal detail, since they are drawn stretched. The wall's rail likewise.
def shade(colour, k):
    """A colour darkened by the factor k."""
    return "#" + "".join(f"{int(int(colour[i:i + 2], 16) * k):02x}" for i in (1, 3, 5))


def floor_strip(d, top, bottom, edge, lines=True):
    # Lit near the wall, falling into darkness towards the screen's foot.
    d.rect(0, 0, 1600, 300, d.linear([(0, top, 1), (0.3, shade(top, 0.6), 1), (1, bottom, 1)]))
    d.rect(0, 0, 1600, 3, edge, 0, 0.5)
    if lines:
        for k, y in enumerate((12, 30, 58, 100, 160, 240)):
            d.rect(0, y, 1600, 2 + k, INK, 0, 0.35)


@picture(E, "late_floor_office", 1600, 300)
def late_floor_office(d):
    floor_strip(d, "#38383e", "#060607", AMBER)


@picture(E, "late_floor_hall", 1600, 300)
def late_floor_hall(d):
    floor_strip(d, "#332626", "#070505", RED)


@picture(E, "late_floor_mansion", 1600, 300)
def late_floor_mansion(d):
    floor_strip(d, "#3a2b1f", "#080605", CANDLE)


@picture(E, "late_floor_pottery", 1600, 300)
def late_floor_pottery(d):
    floor_strip(d, "#3a2a1e", "#0a0705", "#e09050")


@picture(E, "late_floor_yard", 1600, 300)
def late_floor_yard(d):
    floor_strip(d, "#2e2c2a", "#070707", AMBER, False)
    d.rect(0, 40, 1600, 4, "#5a5040", 0, 0.4)


@picture(E, "late_floor_grass", 1600, 300)
def late_floor_grass(d):
    floor_strip(d, "#272320", "#050604", CANDLE, False)


@picture(E, "late_rail_office", 1600, 40)
def late_rail_office(d):
    # A dado rail and the skirting under the wall: two bands in one strip.
    d.rect(0, 0, 1600, 10, "#202328")
    d.rect(0, 10, 1600, 3, AMBER, 0, 0.1)


@picture(E, "late_skirting", 1600, 40)
def late_skirting(d):
    d.rect(0, 0, 1600, 40, d.linear([(0, "#1a1a1c", 1), (1, "#0a0a0b", 1)]))
    d.rect(0, 0, 1600, 3, "#3a3a3a", 0, 0.6)


# The building outside: the yard, the fence, the seven floors.
@picture(E, "late_skyline", 2400, 600)
def late_skyline(d):
    rnd = random.Random(3)
    x = 0
    while x < 2400:
        w, h = rnd.uniform(80, 220), rnd.uniform(150, 520)
        d.rect(x, 600 - h, w, h, "#101218")
        for _ in range(int(w * h / 9000)):
            if rnd.random() < 0.25:
                d.rect(x + rnd.uniform(8, w - 16), 600 - h + rnd.uniform(10, h - 20), 8, 10, AMBER,
                       0, round(rnd.uniform(0.15, 0.5), 2))
        x += w + rnd.uniform(0, 30)
    d.fog(480, 120, "#5a5448", 0.3)


def facade(d, lit_row=False):
    # Seven floors of concrete, every window dark; a flat roof with its water tank and mast.
    d.rect(100, 100, 1200, 1500, "#24262c")
    d.rect(100, 100, 1200, 1500, d.linear([(0, "#000000", 0), (1, "#000000", 0.5)], 0, 0, 1, 0))
    d.rect(80, 80, 1240, 30, "#202228")
    d.rect(980, 0, 160, 80, "#121318")
    d.line([(300, 80), (300, -0)], "#202228", 8)
    d.circle(300, 10, 8, RED, 0.8)
    for floor in range(7):
        y = 160 + floor * 190
        d.rect(100, y + 150, 1200, 12, "#0e0f12")
        for i in range(8):
            x = 150 + i * 142
            d.rect(x, y, 90, 120, "#0a0b0e")
            if lit_row and floor == 5 and 1 <= i <= 6:
                # The scene's own row that lights up stands in these six: only their frames here.
                continue
            d.rect(x + 4, y + 4, 82, 112, "#12151c")
            d.line([(x + 45, y), (x + 45, y + 120)], "#16171b", 5)
    # The entrance: a lit glass door at the foot of the building.
    d.rect(600, 1420, 200, 180, "#0a0b0e")
    d.rect(620, 1440, 160, 160, d.linear([(0, AMBER, 0.35), (1, AMBER, 0.1)]))
    d.line([(700, 1440), (700, 1600)], "#0a0b0e", 6)
    d.rect(560, 1390, 280, 30, "#202228")
    d.glow(700, 1560, 260, 80, AMBER, 0.4)


@picture(E, "late_building_facade", 1400, 1600)
def late_building_facade(d):
    facade(d)


@picture(E, "late_building_facade_row", 1400, 1600)
def late_building_facade_row(d):
    facade(d, True)


@picture(E, "late_fence_wire", 600, 250)
def late_fence_wire(d):
    for x in (10, 300, 590):
        d.rect(x - 6, 10, 12, 240, "#2a2c30")
    for i in range(-10, 60):
        d.line([(i * 12, 250), (i * 12 + 220, 20)], "#3a3c42", 2, 0.7)
        d.line([(i * 12, 20), (i * 12 + 220, 250)], "#3a3c42", 2, 0.7)
    d.rect(0, 16, 600, 6, "#2a2c30")
    for x in range(0, 600, 20):
        d.line([(x, 16), (x + 10, 4), (x + 20, 16)], "#3a3c42", 2)


@picture(E, "late_sodium_lamp", 300, 800)
def late_sodium_lamp(d):
    # A street lamp with its pool of orange light on the ground.
    d.glow(150, 760, 150, 40, AMBER, 0.5)
    d.poly([(90, 60), (150, 800), (210, 60)], d.linear([(0, AMBER, 0.28), (1, AMBER, 0)]))
    d.glow(150, 60, 60, 40, AMBER, 0.7)
    d.rect(140, 50, 20, 750, "#1a1b1f")
    d.path("M150 60 Q150 20 110 24 L80 30 L80 44 L110 40 Q136 38 140 60 Z", "#1a1b1f")
    d.ellipse(90, 46, 26, 8, AMBER)


@picture(E, "late_weeds_near", 800, 160)
def late_weeds_near(d):
    # Dark grass and weeds before the hero, at the foot of the screen.
    rnd = random.Random(9)
    for _ in range(90):
        x, h = rnd.uniform(0, 800), rnd.uniform(40, 150)
        lean = rnd.uniform(-30, 30)
        d.poly([(x - 4, 160), (x + lean, 160 - h), (x + 4, 160)], INK)
    d.rect(0, 150, 800, 10, INK)


@picture(E, "late_car_wreck", 500, 200)
def late_car_wreck(d):
    d.path("M20 150 L40 100 L120 90 L180 40 L330 40 L400 90 L480 100 L490 150 Z", "#101114")
    d.poly([(190, 52), (260, 52), (260, 88), (150, 90)], "#1a1c22")
    d.poly([(272, 52), (322, 52), (370, 88), (272, 88)], "#1a1c22")
    for x in (110, 390):
        d.circle(x, 150, 36, "#07080a")
        d.circle(x, 150, 14, "#202228")
    d.ellipse(250, 190, 240, 10, INK, 0.6)


# Inside the building.
@picture(E, "late_pillar", 120, 1000)
def late_pillar(d):
    d.rect(10, 0, 100, 1000, d.linear([(0, "#2a2c32", 1), (0.5, "#36383f", 1), (1, "#1b1c20", 1)], 0, 0, 1, 0))
    d.rect(0, 960, 120, 40, "#111215")
    d.rect(0, 0, 120, 40, "#111215")
    d.path("M40 300 Q46 380 38 460 Q34 520 44 600", "none", 0.5, "#3a2c20", 6)


@picture(E, "late_office_door", 240, 440)
def late_office_door(d):
    # A door in its frame; its wired window shows a little amber light from beyond. The place's name
    # is the Text of the sign over it.
    d.rect(0, 0, 240, 440, "#3a3a3c")
    d.rect(16, 16, 208, 424, "#1a1714")
    d.rect(24, 24, 192, 416, d.linear([(0, "#4a3c30", 1), (1, "#2a2018", 1)], 0, 0, 1, 0))
    d.rect(70, 70, 100, 110, "#0a0a0c")
    d.rect(76, 76, 88, 98, AMBER, 0, 0.18)
    for k in range(1, 4):
        d.line([(76 + k * 22, 76), (76 + k * 22, 174)], "#2a2a2a", 2)
        d.line([(76, 76 + k * 24), (164, 76 + k * 24)], "#2a2a2a", 2)
    d.rect(170, 240, 30, 10, "#9a9488", 3)
    d.rect(186, 236, 8, 40, "#6a665e", 2)
    d.rect(24, 392, 192, 24, "#15110e")
    d.glow(120, 440, 120, 14, AMBER, 0.25)


@picture(E, "late_door_sign", 300, 110)
def late_door_sign(d):
    # An enamel plate screwed over a door: the button's label is its text.
    d.rect(6, 10, 288, 92, "#000000", 10, 0.4)
    d.rect(4, 4, 292, 96, d.linear([(0, "#e8e2d2", 1), (1, "#b8b0a0", 1)]), 10)
    d.rect(12, 12, 276, 80, "none", 7, 1, "#6a6050", 3)
    for x, y in ((22, 22), (278, 22), (22, 82), (278, 82)):
        d.circle(x, y, 4, "#7a7264")
    d.path("M240 96 Q262 80 290 84 L292 96 Z", "#5a4a38", 0.5)


@picture(E, "late_window_blinds", 320, 260)
def late_window_blinds(d):
    d.rect(0, 0, 320, 260, "#2a2b2f")
    d.rect(14, 14, 292, 232, d.linear([(0, "#0a0c14", 1), (1, "#1e2028", 1)]))
    rnd = random.Random(2)
    for _ in range(6):
        d.rect(rnd.uniform(20, 280), rnd.uniform(150, 220), 10, 14, AMBER, 0, 0.4)
    for i in range(14):
        y = 20 + i * 15
        tilt = 4 if i in (5, 6, 9) else 0
        d.poly([(14, y), (306, y + tilt), (306, y + tilt + 7), (14, y + 7)], "#6a6862", 0.85)
    d.line([(160, 14), (160, 246)], "#2a2b2f", 8)
    d.rect(0, 246, 320, 14, "#3a3b40")


@picture(E, "late_fluorescent", 400, 650)
def late_fluorescent(d):
    # A ceiling tube with its cone of cold light down to the floor; the object's alpha sets its glow.
    d.poly([(140, 30), (260, 30), (400, 650), (0, 650)], d.linear([(0, "#f0e6c8", 0.4), (1, "#f0e6c8", 0.08)]))
    d.glow(200, 630, 220, 50, "#f0e6c8", 0.3)
    d.rect(120, 14, 160, 20, "#3a3a3c", 4)
    d.rect(130, 30, 140, 8, "#f4ecd8")
    d.glow(200, 36, 130, 26, "#f0e6c8", 0.6)
    d.line([(150, 0), (150, 14)], "#2a2a2a", 3)
    d.line([(250, 0), (250, 14)], "#2a2a2a", 3)


@picture(E, "late_pipes", 1600, 120)
def late_pipes(d):
    d.rect(0, 20, 1600, 26, d.linear([(0, "#3a3c40", 1), (1, "#15161a", 1)]))
    d.rect(0, 64, 1600, 16, d.linear([(0, "#34302c", 1), (1, "#121010", 1)]))
    for x in range(60, 1600, 300):
        d.rect(x, 10, 20, 80, "#101114")
        d.rect(x - 8, 16, 36, 34, "#1c1d21", 4)
    d.path("M900 46 L904 110", "none", 0.6, "#6a7a80", 2)


@picture(E, "late_notice_board", 260, 180)
def late_notice_board(d):
    d.rect(0, 0, 260, 180, "#3a2c20")
    d.rect(10, 10, 240, 160, "#5a4630")
    for x, y, w, h, a in ((24, 24, 60, 80, -4), (100, 20, 70, 50, 3), (186, 30, 50, 70, 6),
                          (110, 90, 80, 60, -2)):
        d.add(f'<g transform="rotate({a} {x + w / 2} {y + h / 2})">')
        d.rect(x, y, w, h, "#c8c0ae")
        for k in range(3):
            d.rect(x + 6, y + 10 + k * 12, w - 16, 3, "#6a6458")
        d.circle(x + w / 2, y + 4, 4, RED)
        d.add("</g>")


@picture(E, "late_filing_cabinet", 120, 220)
def late_filing_cabinet(d):
    d.rect(0, 0, 120, 220, d.linear([(0, "#44464c", 1), (1, "#2a2b30", 1)], 0, 0, 1, 0))
    for k in range(4):
        y = 8 + k * 53
        d.rect(8, y, 104, 46, "#383a40", 3)
        d.rect(44, y + 16, 32, 8, "#8a8a84", 2)
    d.rect(8, 114, 104, 46, "#202126", 3)
    d.rect(14, 150, 90, 12, "#c8c0ae")


@picture(E, "late_water_cooler", 100, 240)
def late_water_cooler(d):
    d.rect(16, 100, 68, 140, "#5a5c60", 6)
    d.rect(30, 130, 14, 8, "#2a2a2a")
    d.rect(56, 130, 14, 8, RED)
    d.path("M26 100 L26 40 Q26 10 50 10 Q74 10 74 40 L74 100 Z", "#6a8aa0", 0.5)
    d.rect(30, 60, 40, 36, "#8ab0c8", 0, 0.3)


@picture(E, "late_sofa", 360, 160)
def late_sofa(d):
    d.rect(10, 20, 340, 80, "#3a2a22", 24)
    d.rect(0, 60, 60, 90, "#30221c", 18)
    d.rect(300, 60, 60, 90, "#30221c", 18)
    d.rect(50, 80, 260, 50, "#46342a", 10)
    d.line([(180, 80), (180, 130)], "#2a1e18", 3)
    d.path("M110 40 Q130 60 120 84", "none", 1, "#c8b89a", 3)
    d.rect(30, 148, 12, 12, INK)
    d.rect(318, 148, 12, 12, INK)


@picture(E, "late_coffee_table", 240, 90)
def late_coffee_table(d):
    d.rect(0, 20, 240, 14, "#4a3a2c")
    d.rect(14, 34, 10, 56, "#2a2018")
    d.rect(216, 34, 10, 56, "#2a2018")
    d.rect(40, 4, 18, 18, "#c8c0ae", 3)
    d.ellipse(150, 19, 36, 4, "#8a7a5a")
    d.rect(160, 0, 14, 20, "#3a5a40", 2)


@picture(E, "late_lockers", 300, 320)
def late_lockers(d):
    for i in range(3):
        x = i * 100
        d.rect(x + 2, 0, 96, 320, d.linear([(0, "#3e4a50", 1), (1, "#262d32", 1)], 0, 0, 1, 0))
        for k in range(5):
            d.rect(x + 30, 20 + k * 8, 40, 3, "#151a1e")
        d.rect(x + 80, 150, 8, 30, "#9a9a94", 2)
    d.poly([(200, 0), (250, 20), (250, 320), (200, 320)], "#151a1e")


@picture(E, "late_bookshelf", 260, 360)
def late_bookshelf(d):
    d.rect(0, 0, 260, 360, "#2e2218")
    rnd = random.Random(5)
    colours = ("#5a2a22", "#2a3a4a", "#4a4a2a", "#6a5a40", "#3a2a3a")
    for row in range(4):
        y = 14 + row * 86
        d.rect(10, y + 72, 240, 8, "#46342a")
        x = 16
        while x < 236:
            w, h = rnd.uniform(10, 22), rnd.uniform(44, 70)
            if rnd.random() < 0.15:
                x += w
                continue
            d.rect(x, y + 72 - h, w - 2, h, colours[rnd.randrange(len(colours))])
            x += w


@picture(E, "late_stairs", 900, 760)
def late_stairs(d):
    # A flight of concrete steps going up to the right, with its rail and the landing's dark door.
    pts = [(0, 760)]
    for i in range(12):
        x, y = 120 + i * 56, 760 - i * 50
        pts += [(x, y), (x, y - 50)]
    pts += [(900, 160), (900, 760)]
    d.poly(pts, "#1a1b1f")
    for i in range(12):
        x, y = 120 + i * 56, 760 - i * 50
        d.rect(x, y - 50, 56, 4, "#34363c")
    d.line([(80, 660), (800, 60)], "#4a4c52", 8)
    for i in range(0, 12, 2):
        x = 140 + i * 56
        d.line([(x, 650 - i * 50 + 8), (x, 740 - i * 50)], "#3a3c42", 5)
    d.rect(760, 0, 140, 160, "#0c0d10")
    d.glow(830, 60, 90, 60, AMBER, 0.2)


@picture(E, "late_monitor_wall", 500, 320)
def late_monitor_wall(d):
    # The camera room's screens; most dead, one showing a grey corridor.
    d.rect(0, 0, 500, 320, "#15161a", 6)
    for row in range(3):
        for col in range(4):
            x, y = 14 + col * 121, 14 + row * 100
            d.rect(x, y, 110, 88, "#0a0b0d", 6)
            lit = (row, col) in ((0, 1), (2, 2))
            d.rect(x + 8, y + 8, 94, 72, "#3a4a48" if lit else "#101418", 4)
            if lit:
                d.poly([(x + 30, y + 80), (x + 48, y + 30), (x + 62, y + 30), (x + 80, y + 80)], "#5a6a66")
                d.glow(x + 55, y + 44, 60, 44, "#9ab8b0", 0.25)


@picture(E, "late_console", 520, 200)
def late_console(d):
    d.poly([(0, 90), (40, 30), (480, 30), (520, 90)], "#2a2c30")
    d.rect(0, 90, 520, 110, "#1c1d21")
    rnd = random.Random(11)
    for _ in range(40):
        x, y = rnd.uniform(60, 460), rnd.uniform(42, 80)
        c = rnd.choice(("#3a3c40", "#3a3c40", AMBER, RED, "#4a8a5a"))
        d.rect(x, y, 10, 6, c, 2)
    for x in (120, 260, 400):
        d.circle(x, 140, 16, "#0a0a0c")
        d.line([(x, 140), (x + 10, 128)], "#9a9488", 3)


@picture(E, "late_cables", 600, 120)
def late_cables(d):
    for k, (c, off) in enumerate((("#101114", 0), ("#1a1410", 14), ("#0c1014", 26))):
        d.path(f"M0 {60 + off} C150 {110 + off} 300 {20 + off} 450 {90 + off} S580 {60 + off} 600 {70 + off}",
               "none", 1, c, 10 - k * 2)


@picture(E, "late_boxes", 300, 200)
def late_boxes(d):
    for x, y, w, h in ((0, 90, 130, 110), (120, 110, 110, 90), (30, 10, 110, 84), (210, 140, 90, 60)):
        d.rect(x, y, w, h, "#4a3a28")
        d.rect(x, y, w, h * 0.18, "#5a4832")
        d.rect(x + w * 0.42, y, w * 0.16, h, "#6a5a44", 0, 0.6)


@picture(E, "late_office_chair", 140, 200)
def late_office_chair(d):
    d.rect(30, 10, 80, 90, "#1e1f23", 12)
    d.rect(20, 104, 100, 20, "#26272c", 6)
    d.rect(64, 124, 12, 50, "#15161a")
    d.line([(20, 190), (70, 174), (120, 190)], "#15161a", 8)
    d.circle(20, 192, 7, "#0a0a0c")
    d.circle(120, 192, 7, "#0a0a0c")


@picture(E, "late_exit_sign", 160, 80)
def late_exit_sign(d):
    d.glow(80, 40, 80, 40, "#50c070", 0.35)
    d.rect(20, 18, 120, 44, "#123a20", 4)
    d.rect(26, 24, 108, 32, "#2a8a4a", 3)
    d.poly([(96, 40), (80, 30), (80, 50)], "#d8f0d8")
    d.path("M46 52 L54 34 L62 40 L70 36", "none", 1, "#d8f0d8", 4)


@picture(E, "late_stain", 300, 300)
def late_stain(d):
    d.glow(150, 80, 140, 70, "#2a1e12", 0.7)
    for x in (110, 150, 190):
        d.path(f"M{x} 100 Q{x + 6} 200 {x - 4} 290", "none", 0.4, "#2a1e12", 5)


@picture(E, "late_fg_desk", 600, 220)
def late_fg_desk(d):
    # A desk's edge and a chair back close to the lens, in silhouette over the hero.
    d.rect(0, 40, 420, 30, INK)
    d.rect(20, 70, 20, 150, INK)
    d.rect(380, 70, 20, 150, INK)
    d.rect(60, 0, 100, 40, INK, 4)
    d.path("M470 220 L470 60 Q470 30 510 30 L560 30 Q600 30 600 60 L600 220 Z", INK)


@picture(E, "late_elevator", 300, 460)
def late_elevator(d):
    d.rect(0, 0, 300, 460, "#2e3034")
    d.rect(20, 60, 260, 400, "#0d0e10")
    d.rect(24, 64, 124, 396, d.linear([(0, "#5a5c62", 1), (1, "#34363a", 1)], 0, 0, 1, 0))
    d.rect(152, 64, 124, 396, d.linear([(0, "#34363a", 1), (1, "#5a5c62", 1)], 0, 0, 1, 0))
    d.rect(100, 16, 100, 30, "#0a0a0c", 4)
    for k in range(5):
        d.circle(116 + k * 17, 31, 5, AMBER if k == 0 else "#3a3a3a")


# Zorev's halls: stone, red cloth, torches.
@picture(E, "late_arch", 400, 900)
def late_arch(d):
    # A stone arch of the hall, seen from inside: two piers and the vault between them.
    d.path("M0 900 L0 0 L400 0 L400 900 L330 900 L330 300 Q200 120 70 300 L70 900 Z", "#1a1213")
    for y in range(40, 900, 70):
        d.line([(0, y), (70, y)], "#0c0808", 3)
        d.line([(330, y), (400, y)], "#0c0808", 3)
    d.path("M70 300 Q200 120 330 300", "none", 1, "#2a1c1c", 10)
    d.rect(0, 860, 400, 40, "#100a0a")


@picture(E, "late_torch", 200, 400)
def late_torch(d):
    d.glow(100, 110, 100, 110, "#ff7a3a", 0.55)
    d.glow(100, 90, 40, 50, "#ffc070", 0.8)
    d.path("M100 40 C120 70 124 96 110 120 Q100 130 90 120 C76 96 80 70 100 40 Z", "#ffb060")
    d.path("M100 70 C108 86 110 100 104 114 Q100 118 96 114 C90 100 92 86 100 70 Z", "#fff0c0")
    d.poly([(84, 124), (116, 124), (106, 170), (94, 170)], "#2a1c14")
    d.rect(70, 170, 60, 14, "#1a1210")
    d.rect(96, 184, 8, 60, "#1a1210")


@picture(E, "late_banner", 200, 600)
def late_banner(d):
    d.rect(0, 0, 200, 16, "#1a1210")
    d.path("M20 16 L180 16 L180 560 L100 500 L20 560 Z", d.linear([(0, RED, 0.9), (1, "#3a0a10", 1)]))
    d.path("M100 140 L140 220 L100 300 L60 220 Z", "none", 1, "#1a0608", 8)
    d.circle(100, 220, 18, "#1a0608")


@picture(E, "late_chains", 200, 500)
def late_chains(d):
    for x, n in ((50, 14), (120, 10), (160, 16)):
        for k in range(n):
            d.add(f'<ellipse cx="{x}" cy="{14 + k * 28}" rx="{7 if k % 2 else 3}" ry="13" fill="none" '
                  f'stroke="#3a3032" stroke-width="4"/>')
    d.path("M150 460 L170 460 L176 500 L144 500 Z", "#2a2224")


@picture(E, "late_statue", 240, 600)
def late_statue(d):
    # A hooded stone figure on its plinth, its face in shadow.
    d.rect(20, 500, 200, 100, "#1c1516")
    d.rect(10, 490, 220, 20, "#241b1c")
    d.path("M120 40 C170 40 180 110 160 150 L200 490 L40 490 L80 150 C60 110 70 40 120 40 Z", "#221a1b")
    d.ellipse(120, 120, 30, 40, "#070506")
    d.circle(110, 118, 3, RED, 0.8)
    d.circle(130, 118, 3, RED, 0.8)


@picture(E, "late_fg_pillar", 300, 1200)
def late_fg_pillar(d):
    # A pillar close to the lens, black, with a thin rim of light on one side.
    d.rect(40, 0, 220, 1200, INK)
    d.rect(0, 0, 300, 80, INK)
    d.rect(0, 1120, 300, 80, INK)
    d.rect(252, 80, 6, 1040, RED, 0, 0.25)


@picture(E, "late_blood", 300, 100)
def late_blood(d):
    d.ellipse(150, 60, 120, 22, "#4a0a0e", 0.8)
    d.ellipse(60, 70, 30, 8, "#4a0a0e", 0.7)
    d.ellipse(250, 54, 24, 6, "#4a0a0e", 0.6)


@picture(E, "late_blade_slot", 200, 120)
def late_blade_slot(d):
    # The slot in the floor that the saw comes out of.
    d.rect(0, 30, 200, 30, "#0a0606")
    d.rect(10, 38, 180, 14, "#000000")
    d.line([(0, 30), (200, 30)], "#5a4a4a", 3)
    d.glow(100, 44, 90, 16, RED, 0.35)
    for x in (20, 180):
        d.circle(x, 45, 5, "#3a3030")


@picture(E, "late_seats", 800, 200)
def late_seats(d):
    # Rows of cinema seats before the projector screen, in silhouette.
    for row, (y, c) in enumerate(((60, "#120c0d"), (110, "#0a0707"))):
        for i in range(9):
            x = 20 + i * 88 + row * 40
            d.rect(x, y, 70, 60, c, 14)
            d.rect(x - 6, y + 40, 82, 30, c, 6)
    d.rect(0, 180, 800, 20, INK)


@picture(E, "late_projector", 200, 160)
def late_projector(d):
    d.rect(30, 60, 140, 70, "#1a1617", 8)
    d.circle(60, 40, 30, "#241c1d")
    d.circle(140, 40, 30, "#241c1d")
    d.circle(60, 40, 8, "#0a0a0a")
    d.circle(140, 40, 8, "#0a0a0a")
    d.rect(170, 80, 24, 30, "#2a2224", 4)
    d.glow(190, 95, 20, 20, "#fff0d0", 0.9)
    d.rect(90, 130, 20, 30, "#1a1617")


@picture(E, "late_study_shelves", 500, 500)
def late_study_shelves(d):
    d.rect(0, 0, 500, 500, "#1e1414")
    rnd = random.Random(32)
    for row in range(5):
        y = 20 + row * 96
        d.rect(10, y + 80, 480, 10, "#2e1e1c")
        x = 20
        while x < 480:
            w, h = rnd.uniform(12, 26), rnd.uniform(50, 76)
            if rnd.random() < 0.1:
                d.circle(x + 16, y + 62, 16, "#c8b89a", 0.6)
                x += 36
                continue
            d.rect(x, y + 80 - h, w - 2, h, rnd.choice(("#3a1418", "#2a2020", "#4a3a2a", "#1e2a2a")))
            x += w


@picture(E, "late_cellar_door", 240, 400)
def late_cellar_door(d):
    # The cellar's heavy door, bound in iron, a note pinned to it.
    d.rect(0, 0, 240, 400, "#1a1212")
    d.rect(20, 20, 200, 380, d.linear([(0, "#3a2a1e", 1), (1, "#22180f", 1)], 0, 0, 1, 0))
    for x in (70, 120, 170):
        d.line([(x, 20), (x, 400)], "#140e0a", 4)
    for y in (80, 320):
        d.rect(20, y, 200, 16, "#3a3436")
        for x in (40, 120, 200):
            d.circle(x, y + 8, 4, "#6a6466")
    d.circle(180, 210, 14, "none", 1, "#8a7a6a", 5)
    d.add('<g transform="rotate(-6 100 180)">')
    d.rect(76, 150, 50, 64, "#d8ccb0")
    for k in range(4):
        d.rect(82, 160 + k * 12, 36, 3, "#5a4a3a")
    d.circle(101, 154, 4, RED)
    d.add("</g>")
    d.glow(120, 400, 120, 20, "#000000", 0.6)


@picture(E, "late_carved_stone", 300, 200)
def late_carved_stone(d):
    # A stone set in the wall with a name cut into it, worn past reading.
    d.rect(0, 0, 300, 200, "#2a2222")
    d.rect(10, 10, 280, 180, "#3a3030")
    rnd = random.Random(34)
    for row in range(3):
        x = 40
        while x < 260:
            w = rnd.uniform(10, 26)
            d.line([(x, 70 + row * 36), (x + w * 0.4, 50 + row * 36), (x + w, 70 + row * 36)], "#140e0e", 4)
            x += w + rnd.uniform(4, 14)
    d.glow(150, 100, 150, 100, "#ffb070", 0.12)


@picture(E, "late_potted_plant", 160, 260)
def late_potted_plant(d):
    # A plant long dead in its clay pot.
    d.path("M30 180 L130 180 L114 260 L46 260 Z", "#5a3a24")
    d.rect(24, 170, 112, 16, "#6a4a2e")
    for x, top in ((80, 20), (56, 60), (104, 50), (70, 90), (96, 96)):
        d.path(f"M80 172 Q{(x + 80) / 2} {top + 60} {x} {top}", "none", 1, "#2a2418", 5)
        d.ellipse(x, top, 8, 14, "#3a3220")


@picture(E, "late_frame_row", 600, 240)
def late_frame_row(d):
    # A row of small dark frames along the wall, every picture in them turned to shadow.
    for i, (w, h) in enumerate(((90, 120), (70, 90), (110, 150), (80, 100), (90, 120))):
        x, y = 10 + i * 118, 20 + (150 - h) / 2
        d.rect(x, y, w, h, "#3a2a1e")
        d.rect(x + 8, y + 8, w - 16, h - 16, "#0e0a0a")
        d.ellipse(x + w / 2, y + h * 0.45, w * 0.18, h * 0.2, "#1e1616")


# The mansion and the pottery: candle light, wood, wallpaper.
@picture(E, "late_arched_window", 300, 560)
def late_arched_window(d):
    # A tall window with the moon behind bare branches.
    d.path("M0 560 L0 150 Q150 -30 300 150 L300 560 Z", "#1e1612")
    d.path("M24 540 L24 156 Q150 6 276 156 L276 540 Z", d.linear([(0, "#1a2234", 1), (1, "#0a0c14", 1)]))
    d.glow(190, 150, 80, 80, "#c8d0e0", 0.5)
    d.circle(190, 150, 28, "#d8dce6")
    d.path("M24 400 Q90 330 110 250 M80 330 Q140 300 160 220 M110 250 Q100 200 130 170", "none", 1, INK, 6)
    d.line([(150, 30), (150, 540)], "#1e1612", 10)
    d.line([(24, 300), (276, 300)], "#1e1612", 10)
    d.rect(0, 540, 300, 20, "#2a1e16")


@picture(E, "late_curtain", 160, 600)
def late_curtain(d):
    d.path("M0 0 L160 0 L150 600 L10 600 Z", d.linear([(0, "#3a1010", 1), (0.5, "#5a1a18", 1), (1, "#2a0a0a", 1)],
                                                     0, 0, 1, 0))
    for x in (40, 80, 120):
        d.line([(x, 0), (x - 4, 600)], "#1a0606", 4, 0.6)
    d.rect(0, 0, 160, 20, "#2a1e14")


@picture(E, "late_sconce", 200, 300)
def late_sconce(d):
    # A wall candle holder and its warm pool of light on the wallpaper.
    d.glow(100, 110, 100, 120, CANDLE, 0.45)
    d.glow(100, 80, 30, 40, "#fff0c0", 0.7)
    d.path("M100 50 C108 62 110 74 104 84 Q100 88 96 84 C90 74 92 62 100 50 Z", "#ffe0a0")
    d.rect(94, 86, 12, 40, BONE)
    d.path("M70 130 L130 130 L118 144 L82 144 Z", "#8a6a3a")
    d.path("M100 144 L100 190 Q100 210 80 210", "none", 1, "#8a6a3a", 6)
    d.rect(70, 200, 14, 30, "#5a4424", 3)


@picture(E, "late_chandelier", 400, 300)
def late_chandelier(d):
    d.line([(200, 0), (200, 110)], "#2a2018", 5)
    d.path("M60 170 Q200 250 340 170", "none", 1, "#5a4424", 8)
    d.path("M110 150 Q200 200 290 150", "none", 1, "#5a4424", 6)
    for x, y in ((60, 150), (130, 140), (200, 134), (270, 140), (340, 150)):
        d.rect(x - 5, y, 10, 22, BONE, 0, 0.5)
    d.circle(200, 120, 16, "#3a2e20")


@picture(E, "late_study_door", 160, 400)
def late_study_door(d):
    # Belor's study from the landing: a panelled door in a moulded frame, its brass handle and the
    # keyhole and the gap at its foot lit from the room behind.
    d.rect(0, 0, 160, 400, "#1e140c")
    d.rect(0, 0, 160, 14, "#3a2a1c")
    d.rect(6, 14, 148, 386, "none", 0, 1, "#4a3424", 4)
    d.rect(18, 30, 124, 362, d.linear([(0, "#3e2a1a", 1), (0.55, "#2e1f13", 1), (1, "#22170e", 1)], 0, 0, 1, 0))
    for row, (y, h) in enumerate(((44, 92), (150, 112), (276, 100))):
        for x in (30, 86):
            d.rect(x, y, 44, h, "#1c120a", 3)
            d.rect(x + 5, y + 5, 34, h - 10, "#342316", 2)
            d.line([(x + 5, y + h - 5), (x + 5, y + 5), (x + 39, y + 5)], "#5a4028", 2, 0.7)
    d.rect(18, 30, 124, 362, "none", 0, 1, "#140d07", 3)
    # The handle: a brass plate, the knob catching the candles, the keyhole glowing.
    d.rect(118, 196, 16, 54, "#7a5a2c", 5)
    d.circle(126, 212, 8, "#c8a050")
    d.circle(124, 210, 3, "#f0dca0", 0.8)
    d.glow(126, 234, 14, 14, CANDLE, 0.8)
    d.circle(126, 231, 3, "#ffd890")
    d.poly([(124, 233), (128, 233), (129, 241), (123, 241)], "#ffd890")
    # Light under the door, spilling on the floor of the landing.
    d.rect(20, 390, 120, 4, "#ffd890", 0, 0.9)
    d.glow(80, 396, 80, 10, CANDLE, 0.7)


@picture(E, "late_wainscot", 1200, 300)
def late_wainscot(d):
    # Panelled wood along the foot of the wall: a long strip, panels and a rail.
    d.rect(0, 0, 1200, 300, d.linear([(0, "#2a1c14", 1), (1, "#160e0a", 1)]))
    d.rect(0, 0, 1200, 16, "#3a2a1e")
    for x in range(20, 1200, 150):
        d.rect(x, 40, 120, 220, "none", 4, 1, "#0e0806", 5)
        d.rect(x + 4, 44, 112, 6, "#3a2a1e", 0, 0.5)


@picture(E, "late_grandfather_clock", 160, 480)
def late_grandfather_clock(d):
    d.rect(20, 60, 120, 400, "#2a1c12")
    d.path("M10 70 L80 0 L150 70 Z", "#2a1c12")
    d.circle(80, 110, 40, "#d8ccb0")
    d.circle(80, 110, 40, "none", 1, "#8a6a3a", 6)
    d.line([(80, 110), (80, 84)], INK, 4)
    d.line([(80, 110), (98, 118)], INK, 3)
    d.rect(44, 180, 72, 220, "#120a06")
    d.line([(80, 180), (80, 330)], "#8a6a3a", 3)
    d.circle(80, 340, 18, "#b89a5a")
    d.rect(0, 460, 160, 20, "#1e140c")


@picture(E, "late_wood_stairs", 900, 700)
def late_wood_stairs(d):
    pts = [(0, 700)]
    for i in range(11):
        x, y = 140 + i * 60, 700 - i * 56
        pts += [(x, y), (x, y - 56)]
    pts += [(900, 84), (900, 700)]
    d.poly(pts, "#1e140e")
    for i in range(11):
        x, y = 140 + i * 60, 700 - i * 56
        d.rect(x, y - 56, 60, 6, "#3a2a1c")
    d.line([(100, 580), (860, 20)], "#4a3424", 10)
    for i in range(0, 11):
        x = 160 + i * 60
        d.line([(x, 570 - i * 56 + 6), (x, 690 - i * 56)], "#3a2a1c", 5)
    d.rect(90, 560, 20, 140, "#4a3424")


@picture(E, "late_armchair", 240, 220)
def late_armchair(d):
    d.path("M40 120 L40 30 Q40 0 80 0 L160 0 Q200 0 200 30 L200 120 Z", "#3a1a18")
    d.rect(0, 90, 60, 100, "#2e1412", 20)
    d.rect(180, 90, 60, 100, "#2e1412", 20)
    d.rect(40, 120, 160, 50, "#4a2220", 10)
    d.rect(20, 190, 14, 30, INK)
    d.rect(206, 190, 14, 30, INK)


@picture(E, "late_rug", 600, 80)
def late_rug(d):
    d.ellipse(300, 40, 300, 36, "#3a1414")
    d.add('<ellipse cx="300" cy="40" rx="250" ry="26" fill="none" stroke="#6a4a2a" stroke-width="4"/>')
    d.ellipse(300, 40, 120, 12, "#5a2a1a")


@picture(E, "late_sheeted_furniture", 400, 240)
def late_sheeted_furniture(d):
    # Furniture under dust sheets: pale shapes in the dark.
    d.path("M10 240 Q0 120 60 80 Q120 40 180 70 Q230 20 300 40 Q380 60 390 240 Z", "#5a5650")
    d.path("M60 80 Q90 160 70 240 M180 70 Q200 150 190 240 M300 40 Q310 150 330 240", "none", 1, "#3a3834", 4)


@picture(E, "late_mirror_frame", 300, 500)
def late_mirror_frame(d):
    # The gilt frame around the mirror of the dark room, drawn behind the mirror itself.
    d.ellipse(150, 250, 150, 250, "#4a3a1e")
    d.ellipse(150, 250, 130, 230, "#1a140c")
    d.path("M150 0 L170 30 L150 20 L130 30 Z", "#8a6a3a")


@picture(E, "late_kiln", 400, 440)
def late_kiln(d):
    # The potter's kiln, a dome of brick with embers behind its grate.
    d.path("M20 440 L20 200 Q200 -20 380 200 L380 440 Z", "#3a2418")
    for y in range(220, 440, 40):
        d.line([(20, y), (380, y)], "#241610", 4)
    d.path("M120 440 L120 300 Q200 220 280 300 L280 440 Z", "#0a0604")
    d.glow(200, 380, 90, 60, "#ff6a20", 0.7)
    for x in range(140, 270, 26):
        d.line([(x, 290), (x, 440)], "#1a0e08", 8)
    d.rect(170, 0, 60, 90, "#2a1a12")


@picture(E, "late_pottery_shelf", 500, 400)
def late_pottery_shelf(d):
    d.rect(0, 0, 500, 400, "#20150e")
    rnd = random.Random(39)
    for row in range(3):
        y = 120 + row * 130
        d.rect(0, y, 500, 12, "#3a2818")
        x = 20
        while x < 460:
            w, h = rnd.uniform(40, 80), rnd.uniform(50, 100)
            c = rnd.choice(("#7a4a2a", "#8a5a34", "#5a3a24", "#9a7050"))
            d.path(f"M{x + w * 0.3} {y} Q{x} {y - h * 0.4} {x + w * 0.3} {y - h * 0.8} L{x + w * 0.35} {y - h} "
                   f"L{x + w * 0.65} {y - h} L{x + w * 0.7} {y - h * 0.8} Q{x + w} {y - h * 0.4} {x + w * 0.7} {y} Z", c)
            x += w + rnd.uniform(6, 20)


@picture(E, "late_wheel", 240, 200)
def late_wheel(d):
    d.ellipse(120, 60, 100, 18, "#5a3a24")
    d.path("M90 50 Q80 20 100 0 L140 0 Q160 20 150 50 Z", "#8a5a34")
    d.rect(110, 70, 20, 100, "#2a1a10")
    d.rect(40, 170, 160, 30, "#2a1a10", 4)


@picture(E, "late_bare_tree", 500, 700)
def late_bare_tree(d):
    d.path("M230 700 L240 420 Q200 300 120 240 M240 420 Q260 300 330 200 M250 360 Q330 320 420 300 "
           "M220 500 L270 700", "none", 1, INK, 26)
    d.path("M120 240 Q80 200 60 140 M120 240 Q140 160 120 100 M330 200 Q320 120 360 60 M330 200 Q400 160 "
           "440 100 M420 300 Q470 280 490 240", "none", 1, INK, 10)
    d.poly([(190, 700), (300, 700), (260, 600), (240, 600)], INK)


@picture(E, "late_picket_fence", 800, 160)
def late_picket_fence(d):
    for x in range(10, 800, 40):
        d.poly([(x, 160), (x, 30), (x + 12, 14), (x + 24, 30), (x + 24, 160)], "#17140f")
    d.rect(0, 50, 800, 10, "#17140f")
    d.rect(0, 120, 800, 10, "#17140f")


@picture(E, "late_grave_flowers", 200, 100)
def late_grave_flowers(d):
    for x, c in ((60, "#c8b060"), (100, "#e0d8c0"), (140, "#c86040")):
        d.line([(100, 100), (x, 40)], "#2a3a20", 4)
        d.circle(x, 36, 12, c, 0.9)


@picture(E, "late_floor_pool", 400, 100)
def late_floor_pool(d):
    # Where a lamp's light falls on the floor.
    d.glow(200, 50, 200, 50, "#f0e6c8", 0.5)


@picture(E, "late_door_sign_pressed", 300, 110)
def late_door_sign_pressed(d):
    d.rect(4, 4, 292, 96, d.linear([(0, "#c8c0ae", 1), (1, "#e8e2d2", 1)]), 10)
    d.rect(12, 12, 276, 80, "none", 7, 1, AMBER, 5)
    for x, y in ((22, 22), (278, 22), (22, 82), (278, 82)):
        d.circle(x, y, 4, "#7a7264")


@picture(E, "late_sun_wall", 240, 240)
def late_sun_wall(d):
    # A sun carved in a square of plaster: rays round a face-less disc.
    d.rect(0, 0, 240, 240, "#3a2c22")
    d.rect(12, 12, 216, 216, "#4a3a2c")
    for k in range(12):
        a = k * math.pi / 6
        d.poly([(120 + math.cos(a - 0.12) * 48, 120 + math.sin(a - 0.12) * 48),
                (120 + math.cos(a) * 100, 120 + math.sin(a) * 100),
                (120 + math.cos(a + 0.12) * 48, 120 + math.sin(a + 0.12) * 48)], "#8a6a3e")
    d.circle(120, 120, 44, "#b08a4e")
    d.circle(120, 120, 44, "none", 1, "#5a4426", 5)
    d.glow(120, 120, 110, 110, CANDLE, 0.2)


@picture(E, "late_wall_end", 600, 800)
def late_wall_end(d):
    # Where a room ends: solid dark, its inner edge (on the right) catching a little light.
    d.rect(0, 0, 600, 800, "#060506")
    d.rect(540, 0, 60, 800, d.linear([(0, "#060506", 1), (1, "#1c1819", 1)], 0, 0, 1, 0))


# Small things on the building's walls between its doors.
@picture(E, "late_vent", 160, 100)
def late_vent(d):
    d.rect(0, 0, 160, 100, "#2a2c30", 4)
    for k in range(6):
        d.rect(12, 12 + k * 13, 136, 6, "#0c0d10", 2)


@picture(E, "late_extinguisher", 80, 200)
def late_extinguisher(d):
    d.rect(10, 0, 60, 16, "#3a3a3a", 3)
    d.rect(20, 30, 40, 150, "#8a2420", 14)
    d.rect(24, 40, 8, 120, "#b8443a", 0, 0.5)
    d.path("M40 30 L40 12 L62 12 L66 40", "none", 1, "#2a2a2a", 6)
    d.rect(26, 80, 28, 30, "#d8ccb0", 2)


@picture(E, "late_wall_clock", 120, 120)
def late_wall_clock(d):
    # Stopped long ago.
    d.circle(60, 60, 54, "#2a2c30")
    d.circle(60, 60, 46, "#c8c0ae")
    for k in range(12):
        a = k * math.pi / 6
        d.line([(60 + math.cos(a) * 38, 60 + math.sin(a) * 38), (60 + math.cos(a) * 44, 60 + math.sin(a) * 44)],
               "#3a3834", 3)
    d.line([(60, 60), (60, 28)], "#1a1a1a", 4)
    d.line([(60, 60), (82, 72)], "#1a1a1a", 3)


@picture(E, "late_fuse_box", 140, 200)
def late_fuse_box(d):
    d.rect(0, 0, 140, 200, "#34363a", 4)
    d.rect(10, 10, 120, 180, "#26282c", 3)
    d.poly([(40, 60), (80, 60), (60, 100), (90, 100), (50, 150), (62, 110), (36, 110)], AMBER, 0.8)
    d.line([(70, 200), (70, 260)], "#1a1a1a", 6)


# The fallen-in floor beyond the mansion's landing, from the floor's top edge (the picture's top) down
# past the screen's foot: boards broken off in steps down both sides, each end catching the candles,
# and the dark falling away below to the faint light of a room far down. Only the hole is drawn, so
# the floor around it shows through.
@picture(E, "late_pit", 800, 550)
def late_pit(d):
    bands = (0, 14, 34, 62, 100, 150, 220, 310, 420, 550)
    rnd = random.Random(42)
    ends = [(rnd.uniform(20, 70), 800 - rnd.uniform(20, 70)) for _ in bands[:-1]]
    left, right = [], []
    for (top, bottom), (lx, rx) in zip(zip(bands, bands[1:]), ends):
        tip = rnd.uniform(14, 34)
        left += [(lx, top), (lx + tip, top + (bottom - top) * 0.35), (lx - 6, bottom)]
        right += [(rx, top), (rx - tip, top + (bottom - top) * 0.4), (rx + 6, bottom)]
    hole = left + right[::-1]
    d.poly(hole, d.linear([(0, "#000000", 1), (0.5, "#060403", 1), (1, "#050404", 1)]))
    d.glow(400, 330, 300, 170, CANDLE, 0.16)
    d.glow(400, 360, 150, 70, "#f0b060", 0.12)
    # Joists further down, smaller and darker the deeper they lie; one snapped and hanging.
    for y, h, tone in ((120, 16, "#1e150e"), (230, 11, "#140e09"), (330, 8, "#0e0a07")):
        d.rect(60, y, 680, h, tone)
        d.rect(60, y, 680, 3, CANDLE, 0, 0.12)
    d.poly([(470, 118), (640, 205), (626, 219), (456, 134)], "#24190f")
    d.line([(470, 118), (640, 205)], CANDLE, 3, 0.25)
    # The board ends at each step: their cut faces and upper edges lit, splinters pointing in.
    for side in (left, right):
        for k in range(0, len(side), 3):
            (x0, y0), (x1, y1), (x2, y2) = side[k:k + 3]
            lit = 0.8 * 0.8 ** (k // 3)
            d.line([(x0, y0), (x1, y1), (x2, y2)], "#6a5036", 5, round(lit, 2))
            d.line([(x0 - (x1 - x0) * 0.8, y0 + 1), (x0, y0 + 1), (x1, y1)], CANDLE, 3, round(lit * 0.7, 2))
    # The far lip, where the floor meets the wall, in the candles' light.
    d.line([(ends[0][0], 2), (ends[0][1], 2)], CANDLE, 4, 0.55)
    d.rect(ends[0][0], 4, ends[0][1] - ends[0][0], 20, d.linear([(0, CANDLE, 0.18), (1, CANDLE, 0)]))
    # Dust hanging in the opening.
    for _ in range(26):
        d.circle(rnd.uniform(120, 680), rnd.uniform(20, 260), rnd.uniform(1.5, 3.5), BONE,
                 round(rnd.uniform(0.15, 0.45), 2))


@picture(E, "late_platform", 300, 30)
def late_platform(d):
    d.rect(0, 0, 300, 30, "#3a2a1c", 2)
    for x in (0, 75, 150, 225):
        d.rect(x + 2, 2, 71, 20, "#4a3624", 1)
    d.rect(0, 0, 300, 4, "#6a5038", 0, 0.8)
    for x in (18, 282):
        d.rect(x - 8, 0, 16, 30, "#2a2a2c")
        d.circle(x, 15, 3, "#8a8478")


# Zorev's gear boxes, whole and in the three stages of being broken: an iron housing whose round
# window shows the cog that drives the room's blade, its shaft going up into the wall.
def cog(d, cx, cy, r, fill, turn=0.0):
    pts = []
    for k in range(24):
        a = turn + k * math.pi / 12
        rr = r if k % 2 == 0 else r * 0.78
        pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    d.poly(pts, fill)
    d.circle(cx, cy, r * 0.3, "#141210")


def gear_box(d, stage):
    if stage == 3:
        # Only the base is left, the cover's plates and the cog in a heap on it.
        d.rect(4, 44, 112, 26, "#2a2622", 3)
        d.poly([(10, 44), (40, 14), (70, 40)], "#3a342c")
        d.poly([(60, 44), (100, 22), (114, 44)], "#332e28")
        cog(d, 44, 34, 20, "#5a4a30", 0.4)
        d.line([(80, 44), (116, 6)], "#4a443c", 6)
        return
    h = 140 if stage < 2 else 130
    d.rect(52, 0, 16, 24, "#3a3632")
    d.rect(4, 20, 112, h - 20, "#3a342c", 6)
    d.rect(4, 20, 112, 8, "#5a5246", 3, 0.8)
    for x, y in ((14, 30), (106, 30), (14, h - 10), (106, h - 10)):
        d.circle(x, y, 4, "#7a7060")
    cy = 20 + (h - 20) * 0.45
    d.circle(60, cy, 36, "#141210")
    cog(d, 60, cy, 30, "#8a7040", 0.3 * stage)
    d.circle(60, cy, 36, "none", 1, "#6a6050", 5)
    d.rect(86, h - 34, 22, 16, RED, 2, 0.8 if stage == 0 else 0.3)
    if stage >= 1:
        # A dent in the housing's corner and a crack over the window.
        d.poly([(4, 40), (26, 54), (18, 76), (4, 70)], "#221e1a")
        d.line([(40, cy - 30), (56, cy - 6), (50, cy + 12), (72, cy + 28)], "#d8ccb0", 3, 0.6)
    if stage == 2:
        # The cover torn off one side: the cog hangs askew.
        d.poly([(80, 20), (116, 20), (116, 90), (96, 70)], "#0e0c0a")
        d.line([(100, 22), (118, 0)], "#3a3632", 8)
        d.circle(96, 40, 5, AMBER, 0.8)


for _stage, _suffix in enumerate(("", "_dented", "_smashed", "_broken")):
    picture(E, "late_gear_box" + _suffix, 120, (140, 140, 130, 70)[_stage])(
        lambda d, s=_stage: gear_box(d, s))


# The server room's old camera recorders: a cabinet of tape decks under a small monitor, two reels
# on top; the same four stages.
def recorder(d, stage):
    if stage == 3:
        d.rect(6, 70, 108, 70, "#24262a", 3)
        d.rect(14, 80, 92, 20, "#0c0d10")
        d.poly([(20, 70), (50, 40), (84, 66)], "#303238")
        d.circle(90, 56, 14, "#1a1a1c", 1, "#5a5c60", 3)
        return
    h = (220, 220, 210)[stage]
    top = h - 150
    d.rect(6, top + 40, 108, 110, "#2e3034", 4)
    for k in range(3):
        y = top + 56 + k * 30
        d.rect(16, y, 88, 18, "#141518", 2)
        d.rect(20, y + 6, 40, 6, "#3a3c40")
        d.circle(92, y + 9, 3, "#4a8a5a" if stage == 0 else "#2a2c2a")
    d.rect(14, top, 92, 40, "#1c1d21", 3)
    d.rect(20, top + 5, 80, 30, "#2a3a44" if stage == 0 else "#101418", 2)
    for x in (32, 88) if stage < 2 else (32,):
        d.circle(x, top - 20, 20, "#1a1a1c", 1, "#6a6c70", 4)
        d.circle(x, top - 20, 5, "#6a6c70")
    if stage < 2:
        d.line([(32, top - 40), (88, top - 40)], "#4a3a28", 2, 0.8)
    d.circle(100, top + 46, 4, RED, 0.9 if stage == 0 else 0.2)
    if stage >= 1:
        d.poly([(6, top + 90), (26, top + 104), (6, top + 124)], "#1a1b1e")
        d.line([(30, top + 8), (50, top + 22), (44, top + 34)], "#c8c0ae", 2, 0.7)
    if stage == 2:
        # A reel knocked off, a deck's door hanging open, the tape spilled down the front.
        d.path(f"M40 {top + 60} C70 {top + 90} 20 {top + 110} 60 {top + 146}", "none", 1, "#4a3a28", 2)
        d.poly([(16, top + 116), (60, top + 116), (52, top + 136), (10, top + 132)], "#141518")
        d.circle(90, top + 20, 4, AMBER, 0.8)


for _stage, _suffix in enumerate(("", "_dented", "_smashed", "_broken")):
    picture(E, "late_recorder" + _suffix, 120, (220, 220, 210, 140)[_stage])(
        lambda d, s=_stage: recorder(d, s))


# The dark over the server room before its lights come on, and over its unstarted racks: soft at every edge, so it reads as shadow and not
# as a box; layered bands, each fading out towards both ends.
@picture(E, "late_night_shade", 750, 100)
def late_night_shade(d):
    fade = [(0, "#ffffff", 0), (0.2, "#ffffff", 1), (0.8, "#ffffff", 1), (1, "#ffffff", 0)]
    for k in range(6):
        d.rect(k * 20, k * 8, 750 - k * 40, 100 - k * 16, d.linear(fade, 0, 0, 1, 0), 0, 0.2)


# Darvik's house at dawn: dark boards under a dark roof, its windows unlit, the sky's first light
# along the roof's edge. Drawn at the old house's outline, so its door stays where it was.
@picture(E, "late_house", 300, 200)
def late_house(d):
    d.poly([(20, 200), (20, 90), (280, 90), (280, 200)], "#141114")
    for y in range(100, 200, 12):
        d.line([(20, y), (280, y)], "#0c0a0c", 2)
    d.poly([(8, 96), (150, 16), (292, 96)], "#0e0b0f")
    d.line([(8, 96), (150, 16), (292, 96)], "#6a4c44", 3, 0.7)
    d.rect(230, 34, 18, 40, "#19151a")
    for x in (50, 200):
        d.rect(x - 4, 106, 48, 42, "#2a2426")
        d.rect(x, 110, 40, 34, "#0a090c")
        d.line([(x + 20, 110), (x + 20, 144)], "#2a2426", 3)
        d.line([(x, 127), (x + 40, 127)], "#2a2426", 3)
    d.rect(112, 124, 56, 76, "#2a2426")
    d.rect(120, 130, 40, 70, "#0c0a0c")
    d.rect(104, 196, 72, 4, "#3a3234")
