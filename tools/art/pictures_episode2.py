"""Episode two: the road, the dark park, the building, Zorev's halls and the mansion."""
from palette import ACCENT, ASH, BLOOD, BONE, DUSK, FOG, INK, NIGHT, SLATE
from svg import picture

E = "episode2"

# Most props here are tinted by their objects' grey-blue colour: drawn in light, neutral values.
LIGHT, MID, DARK = "#f0eee8", "#b0aca4", "#605c58"


@picture(E, "book_room_open", 200, 200)
def book_room_open(d):
    d.rect(20, 10, 160, 190, DARK)
    for row in range(4):
        d.rect(28, 20 + row * 46, 144, 6, MID)
        for i in range(9):
            d.rect(32 + i * 15, 26 + row * 46 + (i % 3) * 3, 11, 34 - (i % 3) * 3, LIGHT if i % 2 else MID)
    d.poly([(100, 200), (180, 150), (180, 200)], INK, 0.6)


def boy(d, alpha=1):
    w, h = d.w, d.h
    d.circle(w * 0.5, h * 0.18, w * 0.16, LIGHT, alpha)
    d.path(f"M{w*0.3} {h*0.3} L{w*0.7} {h*0.3} L{w*0.78} {h*0.62} L{w*0.64} {h*0.62} L{w*0.62} {h*0.98} "
           f"L{w*0.54} {h*0.98} L{w*0.5} {h*0.66} L{w*0.46} {h*0.98} L{w*0.38} {h*0.98} L{w*0.36} {h*0.62} "
           f"L{w*0.22} {h*0.62} Z", LIGHT, alpha)
    d.circle(w * 0.44, h * 0.17, w * 0.03, INK)
    d.circle(w * 0.56, h * 0.17, w * 0.03, INK)


@picture(E, "boy_standing", 120, 240)
def boy_standing(d):
    d.glow(60, 130, 60, 110, "#ffffff", 0.25)
    boy(d)


@picture(E, "boy_gone", 200, 200)
def boy_gone(d):
    d.poly([(0, 0), (70, 30), (70, 200), (0, 200)], MID, 0.5)
    d.ellipse(110, 190, 50, 8, DARK, 0.6)


@picture(E, "boy_shadow", 200, 200)
def boy_shadow(d):
    # Black by its colour: the picture only shapes it.
    d.path("M80 200 L90 110 Q70 90 100 60 Q130 90 110 110 L120 200 Z", "#ffffff")
    d.glow(100, 150, 100, 60, "#ffffff", 0.4)


def lamp_pool(d, bulb=True):
    d.glow(d.w / 2, d.h / 2, d.w / 2, d.h / 2, "#ffffff", 0.8)
    if bulb:
        d.circle(d.w / 2, d.h * 0.4, d.w * 0.06, "#ffffff")


@picture(E, "corner_lamp", 200, 200)
def corner_lamp(d):
    lamp_pool(d)
    d.line([(100, 86), (100, 196)], MID, 5)
    d.poly([(76, 86), (124, 86), (112, 60), (88, 60)], LIGHT)


@picture(E, "entry_light", 200, 200)
def entry_light(d):
    d.poly([(70, 0), (130, 0), (200, 200), (0, 200)], d.linear([(0, "#ffffff", 0.9), (1, "#ffffff", 0)]))


@picture(E, "flickering_lamp", 200, 200)
def flickering_lamp(d):
    d.line([(100, 0), (100, 40)], MID, 3)
    d.poly([(80, 40), (120, 40), (132, 60), (68, 60)], LIGHT)
    d.poly([(68, 60), (132, 60), (200, 200), (0, 200)], d.linear([(0, "#ffffff", 0.8), (1, "#ffffff", 0)]))


@picture(E, "elevator_lamp", 200, 200)
def elevator_lamp(d):
    d.rect(40, 20, 120, 170, DARK)
    d.rect(48, 28, 50, 158, MID)
    d.rect(102, 28, 50, 158, MID)
    d.glow(100, 14, 40, 14, "#ffffff", 1)
    d.circle(100, 14, 8, LIGHT)


def desk_shape(d, w, h, top):
    d.rect(w * 0.05, h * top, w * 0.9, h * 0.1, LIGHT)
    d.rect(w * 0.1, h * (top + 0.1), w * 0.06, h * (0.95 - top), MID)
    d.rect(w * 0.84, h * (top + 0.1), w * 0.06, h * (0.95 - top), MID)
    d.rect(w * 0.55, h * (top + 0.1), w * 0.29, h * 0.3, MID)
    d.rect(w * 0.66, h * (top + 0.22), w * 0.08, h * 0.03, DARK)


@picture(E, "desk", 300, 200)
def desk(d):
    desk_shape(d, 300, 200, 0.45)


@picture(E, "reception_desk", 300, 200)
def reception_desk(d):
    d.rect(10, 70, 280, 130, MID)
    d.rect(0, 60, 300, 14, LIGHT)
    d.rect(30, 96, 240, 4, DARK)
    d.rect(210, 30, 40, 30, DARK)
    d.rect(214, 34, 32, 22, LIGHT, 0, 0.8)


@picture(E, "desk_lamp", 200, 200)
def desk_lamp(d):
    d.glow(110, 150, 90, 50, "#ffffff", 0.8)
    d.line([(70, 186), (90, 110), (130, 80)], MID, 6)
    d.poly([(118, 70), (160, 90), (150, 110), (110, 96)], LIGHT)
    d.ellipse(70, 188, 30, 8, MID)


@picture(E, "desk_papers", 200, 200)
def desk_papers(d):
    for i, (x, y, a) in enumerate(((40, 120, -8), (80, 110, 6), (110, 126, -3))):
        d.add(f'<g transform="rotate({a} {x + 30} {y + 20})">'
              f'<rect x="{x}" y="{y}" width="60" height="44" fill="{LIGHT}"/>'
              f'<rect x="{x + 6}" y="{y + 8}" width="44" height="3" fill="{DARK}"/>'
              f'<rect x="{x + 6}" y="{y + 16}" width="36" height="3" fill="{DARK}"/></g>')


@picture(E, "dusty_footprints", 200, 200)
def dusty_footprints(d):
    for i in range(5):
        x, y = 30 + i * 34, 150 - (i % 2) * 26
        d.ellipse(x, y, 10, 6, "#ffffff", 0.7)
        d.ellipse(x + 12, y, 5, 5, "#ffffff", 0.6)


@picture(E, "elevator_cables_cut", 200, 200)
def elevator_cables_cut(d):
    d.rect(30, 0, 140, 200, DARK)
    for x in (70, 100, 130):
        d.line([(x, 0), (x, 90)], LIGHT, 5)
        d.line([(x - 4, 90), (x + 5, 100), (x - 2, 108)], LIGHT, 2)


@picture(E, "elevator_dust", 200, 200)
def elevator_dust(d):
    d.rect(30, 0, 140, 200, DARK)
    d.glow(100, 170, 90, 30, LIGHT, 0.8)
    d.glow(100, 120, 60, 60, LIGHT, 0.3)


@picture(E, "empty_chair", 200, 200)
def empty_chair(d):
    chair(d)


def chair(d):
    d.rect(70, 40, 60, 80, MID, 6)
    d.rect(60, 116, 80, 14, LIGHT, 4)
    d.line([(70, 130), (64, 196)], MID, 6)
    d.line([(130, 130), (136, 196)], MID, 6)


@picture(E, "video_chair", 200, 200)
def video_chair(d):
    chair(d)
    d.ellipse(100, 196, 50, 4, DARK)


@picture(E, "video_light", 200, 200)
def video_light(d):
    d.poly([(60, 60), (140, 60), (200, 200), (0, 200)], d.linear([(0, "#ffffff", 0.7), (1, "#ffffff", 0)]))


@picture(E, "video_monitor", 200, 200)
def video_monitor(d):
    d.rect(30, 40, 140, 100, DARK, 8)
    d.rect(40, 50, 120, 80, LIGHT, 4)
    d.rect(90, 140, 20, 30, MID)
    d.rect(60, 168, 80, 8, MID)


@picture(E, "static_on_screens", 200, 200)
def static_on_screens(d):
    import random
    rnd = random.Random(6)
    for sx in (20, 110):
        d.rect(sx, 50, 70, 56, DARK, 4)
        for _ in range(40):
            d.rect(sx + 4 + rnd.random() * 60, 54 + rnd.random() * 46, 4, 2, LIGHT, 0, round(rnd.random(), 2))


@picture(E, "fallen_shelf", 400, 200)
def fallen_shelf(d):
    d.add(f'<g transform="rotate(-14 200 140)"><rect x="40" y="110" width="320" height="50" fill="{MID}"/>'
          f'<rect x="50" y="118" width="300" height="8" fill="{DARK}"/></g>')
    for x, y in ((80, 186), (150, 190), (280, 188), (330, 192)):
        d.rect(x, y - 14, 26, 14, LIGHT)


@picture(E, "gate", 300, 200)
def gate(d):
    d.rect(10, 20, 16, 180, MID)
    d.rect(274, 20, 16, 180, MID)
    for x in range(40, 270, 22):
        d.line([(x, 200), (x, 40)], LIGHT, 5)
        d.poly([(x - 5, 44), (x, 30), (x + 5, 44)], LIGHT)
    d.line([(26, 70), (274, 70)], LIGHT, 6)
    d.line([(26, 170), (274, 170)], LIGHT, 6)


@picture(E, "known_room", 200, 200)
def known_room(d):
    d.rect(0, 0, 200, 200, LIGHT, 0, 0.6)
    d.rect(30, 50, 50, 70, "#ffffff")
    d.glow(55, 85, 70, 70, "#ffffff", 0.6)


@picture(E, "settled_room", 200, 200)
def settled_room(d):
    d.rect(0, 150, 200, 50, MID)
    d.rect(30, 60, 50, 40, LIGHT)
    d.rect(110, 110, 70, 40, LIGHT)
    d.rect(116, 90, 8, 20, MID)


def rack(d, lit):
    d.rect(40, 10, 120, 188, DARK if not lit else MID, 4)
    for row in range(8):
        y = 20 + row * 22
        d.rect(48, y, 104, 16, "#302e2c" if not lit else DARK)
        if lit:
            for i in range(3):
                d.circle(130 + i * 7, y + 8, 2.5, "#ffffff")
            d.glow(136, y + 8, 18, 8, "#ffffff", 0.6)


for _i in range(1, 8):
    picture(E, f"rack_dark_{_i}", 200, 200)(lambda d: rack(d, False))
    picture(E, f"rack_lit_{_i}", 200, 200)(lambda d: rack(d, True))


@picture(E, "wall_map", 200, 200)
def wall_map(d):
    d.rect(30, 40, 140, 110, LIGHT)
    d.path("M40 120 Q70 60 100 90 T160 70", "none", 1, DARK, 3)
    d.circle(100, 90, 6, "none", 1, DARK, 3)
    d.circle(40, 40, 4, MID)
    d.circle(160, 40, 4, MID)


@picture(E, "windows_dark", 400, 100)
def windows_dark(d):
    windows(d, False)


@picture(E, "windows_lit", 400, 100)
def windows_lit(d):
    windows(d, True)


def windows(d, lit):
    for x in range(20, 400, 64):
        if lit:
            d.glow(x + 20, 50, 40, 40, "#ffffff", 0.5)
        d.rect(x, 20, 40, 60, "#ffffff" if lit else MID, 0, 1 if lit else 0.7)
        d.line([(x + 20, 20), (x + 20, 80)], DARK, 3)
        d.line([(x, 50), (x + 40, 50)], DARK, 3)


# The found objects: slot icons, drawn in their own colours.
@picture(E, "card_rank2", 180, 180)
def card_rank2(d):
    card(d, 2)


@picture(E, "card_rank3", 180, 180)
def card_rank3(d):
    card(d, 3)


def card(d, rank):
    d.add('<g transform="rotate(-8 90 90)">')
    d.rect(50, 30, 80, 120, BONE, 8)
    d.rect(58, 40, 64, 24, ACCENT["building"], 3)
    for i in range(rank):
        d.rect(62 + i * 20, 120, 14, 14, BLOOD, 2)
    d.add("</g>")


def symbol_piece(d, shape):
    d.glow(90, 90, 80, 80, ACCENT["park"], 0.3)
    d.circle(90, 90, 60, "#3a3a40")
    d.circle(90, 90, 60, "none", 1, ASH, 4)
    if shape == "circle":
        d.circle(90, 90, 28, "none", 1, ACCENT["park"], 8)
    elif shape == "square":
        d.rect(62, 62, 56, 56, "none", 0, 1, ACCENT["park"], 8)
    else:
        d.poly([(90, 56), (122, 116), (58, 116)], "none", 1, ACCENT["park"], 8)


for _shape in ("circle", "square", "triangle"):
    picture(E, f"{_shape}_symbol", 180, 180)(lambda d, s=_shape: symbol_piece(d, s))


@picture(E, "crowbar", 180, 180)
def crowbar(d):
    d.line([(40, 150), (140, 40), (150, 44), (156, 36)], "#7a8088", 12)
    d.line([(40, 150), (30, 146)], "#7a8088", 12)
    d.line([(60, 128), (130, 52)], "#b8c0c8", 3, 0.6)


@picture(E, "fence_key", 180, 180)
def fence_key(d):
    d.circle(60, 90, 30, "none", 1, "#c8a860", 12)
    d.line([(90, 90), (160, 90)], "#c8a860", 12)
    d.line([(140, 90), (140, 116)], "#c8a860", 10)
    d.line([(156, 90), (156, 112)], "#c8a860", 10)


@picture(E, "floppy_disk", 180, 180)
def floppy_disk(d):
    d.rect(30, 30, 120, 120, "#2a3848", 8)
    d.rect(56, 30, 68, 40, "#b8c0c8")
    d.rect(100, 36, 14, 28, "#2a3848")
    d.rect(46, 92, 88, 58, BONE)
    d.rect(56, 104, 68, 4, ASH)


@picture(E, "handle", 180, 180)
def handle(d):
    d.circle(90, 90, 16, "#5a5048")
    d.line([(90, 90), (150, 60)], "#6a5a48", 14)
    d.line([(150, 60), (150, 120)], "#3a2a1e", 16)
    d.line([(30, 90), (90, 90)], "#8a8078", 10)


@picture(E, "lighter", 180, 180)
def lighter(d):
    d.glow(90, 50, 40, 40, ACCENT["mansion"], 0.5)
    d.path("M90 28 C100 44 104 54 96 64 C92 68 88 68 84 64 C78 54 82 44 90 28 Z", ACCENT["mansion"])
    d.rect(60, 70, 60, 90, "#8a2a26", 8)
    d.rect(60, 70, 60, 16, "#b8c0c8", 3)
