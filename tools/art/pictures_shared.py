"""What both episodes show: fog, the on-screen controls, panels and slots."""
from palette import ACCENT, ASH, BLOOD, BONE, DUSK, FOG, INK, NIGHT, SLATE
from svg import picture

S = "shared"


@picture(S, "fog", 1200, 60)
def fog(d):
    d.fog(0, 60, "#ffffff", 0.8)


# The slot of the found-objects bag and the other panels: drawn light, tinted by the scenes.
@picture(S, "slot_empty", 180, 180)
def slot_empty(d):
    d.rect(10, 10, 160, 160, "#161820", 18, 0.85)
    d.rect(10, 10, 160, 160, "none", 18, 1, "#5a5650", 4)
    d.glow(90, 90, 70, 70, "#000000", 0.4)


def icon(d, body, on=False):
    """An on-screen control: a dark disc, a bone-white mark, a warm ring when on."""
    c = d.w / 2
    d.circle(c, c, c * 0.94, "#101216", 0.78)
    d.circle(c, c, c * 0.94, "none", 1, ACCENT["ui"] if on else "#6a655c", c * 0.06)
    if on:
        d.glow(c, c, c, c, ACCENT["ui"], 0.35)
    body(d, c)


def arrow(sign):
    return lambda d, c: d.poly([(c + sign * c * 0.45, c), (c - sign * c * 0.25, c - c * 0.45),
                                (c - sign * c * 0.25, c + c * 0.45)], BONE)


def run_mark(d, c):
    for k in (-0.3, 0.05):
        d.poly([(c + c * (k + 0.3), c), (c + c * k, c - c * 0.38), (c + c * (k - 0.08), c - c * 0.38),
                (c + c * (k + 0.18), c), (c + c * (k - 0.08), c + c * 0.38), (c + c * k, c + c * 0.38)], BONE)


def bag_mark(d, c):
    d.path(f"M{c-c*0.42} {c-c*0.12} L{c+c*0.42} {c-c*0.12} L{c+c*0.34} {c+c*0.46} L{c-c*0.34} {c+c*0.46} Z",
           BONE)
    d.path(f"M{c-c*0.2} {c-c*0.12} Q{c-c*0.2} {c-c*0.5} {c} {c-c*0.5} Q{c+c*0.2} {c-c*0.5} {c+c*0.2} "
           f"{c-c*0.12}", "none", 1, BONE, c * 0.08)


def strike_mark(d, c):
    d.line([(c - c * 0.4, c + c * 0.4), (c + c * 0.36, c - c * 0.36)], BONE, c * 0.14)
    d.line([(c - c * 0.1, c + c * 0.1), (c - c * 0.3, c - c * 0.1)], BONE, c * 0.1)
    d.poly([(c + c * 0.2, c - c * 0.46), (c + c * 0.46, c - c * 0.2), (c + c * 0.5, c - c * 0.5)], BLOOD)


def use_mark(d, c):
    d.path(f"M{c-c*0.1} {c+c*0.45} L{c-c*0.1} {c-c*0.3} Q{c-c*0.1} {c-c*0.44} {c+c*0.02} {c-c*0.44} "
           f"Q{c+c*0.14} {c-c*0.44} {c+c*0.14} {c-c*0.3} L{c+c*0.14} {c} L{c+c*0.36} {c+c*0.04} "
           f"Q{c+c*0.46} {c+c*0.08} {c+c*0.42} {c+c*0.3} L{c+c*0.34} {c+c*0.45} Z", BONE)


for _name, _mark in (("arrow_left", arrow(-1)), ("arrow_right", arrow(1)),
                     ("bag", bag_mark), ("strike", strike_mark), ("use", use_mark), ("run_off", run_mark)):
    picture(S, f"ui/{_name}", 160, 160)(lambda d, m=_mark: icon(d, m))
    # Held, hovered: the same mark with the warm ring, so a player sees what the finger is on.
    picture(S, f"ui/{_name}_pressed", 160, 160)(lambda d, m=_mark: icon(d, m, True))
picture(S, "ui/run_on", 160, 160)(lambda d: icon(d, run_mark, True))


# Panels and buttons take their colour from their objects: drawn light, with a worn frame in shade.
@picture(S, "ui/panel", 600, 400)
def panel(d):
    d.rect(4, 4, 592, 392, d.linear([(0, "#ffffff", 0.98), (1, "#e4e2dc", 0.98)]), 22)
    d.rect(14, 14, 572, 372, "none", 16, 1, "#9a968e", 3)


@picture(S, "ui/button", 400, 120)
def button(d):
    d.rect(2, 2, 396, 116, d.linear([(0, "#ffffff", 1), (1, "#e8e6e0", 1)]), 16)
    d.rect(3, 3, 394, 114, "none", 16, 1, "#a8a49c", 3)


@picture(S, "ui/button_pressed", 400, 120)
def button_pressed(d):
    d.rect(2, 2, 396, 116, d.linear([(0, "#d8d6d0", 1), (1, "#f0eee8", 1)]), 16)
    d.rect(3, 3, 394, 114, "none", 16, 1, ACCENT["ui"], 5)


# A control whose mark is its own label (the pause button's "II"): the disc and ring alone.
picture(S, "ui/control", 160, 160)(lambda d: icon(d, lambda d, c: None))
picture(S, "ui/control_pressed", 160, 160)(lambda d: icon(d, lambda d, c: None, True))
