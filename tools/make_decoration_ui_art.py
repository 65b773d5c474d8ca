#!/usr/bin/env python3
"""Writes the decoration scene's tool buttons, panels, brush, backgrounds,
photo frame and particles into content/sprites/decoration/. The output is
committed; rerun this after changing the art. Deterministic.
"""

import math
import random

from deco_svg import (HOT_PINK, LILAC, MINT, PINK, PLUM, TEXTURE_COLOURS, WHITE, YELLOW, Svg, el, f, heart_path,
                      made_by, outlined, poly_path, round_button, rounded_star_path, sparkle_path)

# ------------------------------------------------------------------ round tool buttons
FACES = {
    "pink": ("#ffb3d9", "#ff5fa2", "#d9407f"),
    "lilac": ("#e2ccff", "#b48af5", "#9569e0"),
    "mint": ("#c8f5e6", "#5fd3b0", "#3fae8e"),
    "green": ("#c9f7c6", "#4fcf6e", "#2f9e50"),
    "yellow": ("#fff0b3", "#ffc23d", "#e09a1f"),
    "blue": ("#cfeaff", "#5ab4f5", "#3a8fd0"),
}


def button(face, comment):
    svg = Svg(140, 140, comment)
    top, bottom, lip = FACES[face]
    cy = round_button(svg, 70, 70, 62, top, bottom, lip, 7)
    return svg, cy


def icon_path(svg, d, fill=WHITE, w=6, extra=""):
    """A filled icon part with a chunky plum outline and a soft drop."""
    svg.add(f'<path d="{d}" transform="translate(0,3)" fill="{PLUM}" stroke="{PLUM}" stroke-width="{f(w)}" '
            f'stroke-linejoin="round" opacity="0.3"/>')
    svg.add(f'<path d="{d}" fill="{fill}" stroke="{PLUM}" stroke-width="{f(w)}" stroke-linejoin="round" '
            f'stroke-linecap="round"{extra}/>')


def bg_button():
    svg, cy = button("lilac", "background button: a framed picture")
    icon_path(svg, "M34,42 L106,42 Q112,42 112,48 L112,94 Q112,100 106,100 L34,100 Q28,100 28,94 L28,48 "
                   "Q28,42 34,42 Z", "#fff4e6")
    svg.add(el("rect", x=38, y=51, width=64, height=40, rx=4, fill="#cfeaff", stroke=PLUM, stroke_width=3.5))
    svg.add(f'<path d="M40,89 L58,66 L70,80 L80,70 L100,89 Z" fill="{MINT}" stroke="{PLUM}" stroke-width="3.5" '
            f'stroke-linejoin="round"/>')
    svg.add(el("circle", cx=88, cy=61, r=6, fill=YELLOW, stroke=PLUM, stroke_width=3))
    svg.add(f'<path d="{heart_path(70, 36, 16)}" fill="{HOT_PINK}" stroke="{PLUM}" stroke-width="3" '
            f'stroke-linejoin="round"/>')
    return svg


def tick_button():
    svg, cy = button("green", "apply button: a big tick")
    d = "M42,70 L62,90 L100,50"
    svg.add(f'<path d="{d}" transform="translate(0,4)" fill="none" stroke="{PLUM}" stroke-width="30" '
            f'stroke-linecap="round" stroke-linejoin="round" opacity="0.3"/>')
    outlined(svg, d, WHITE, PLUM, 30, 16)
    return svg


def nail_shape_button():
    svg, cy = button("pink", "nail-shape button: a nail with turning arrows")
    nail = "M56,58 C56,44 62,36 70,36 C78,36 84,44 84,58 L84,92 C84,100 79,103 70,103 C61,103 56,100 56,92 Z"
    icon_path(svg, nail, "#ffe3ea", 5.5)
    svg.add('<path d="M62,60 Q62,48 68,44" fill="none" stroke="#ffffff" stroke-width="4.5" stroke-linecap="round"/>')
    for side in (-1, 1):
        cx = 70
        a0, a1 = (200, 250) if side < 0 else (20, 70)
        r = 44
        p0 = (cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0)))
        p1 = (cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1)))
        d = f"M{f(p0[0])},{f(p0[1])} A{r},{r} 0 0 1 {f(p1[0])},{f(p1[1])}"
        outlined(svg, d, WHITE, PLUM, 15, 6.5)
        # arrow head at the end of each arc, along the turning direction
        t = math.radians(a1 + 90)
        tip = (p1[0] + 15 * math.cos(t), p1[1] + 15 * math.sin(t))
        n = math.radians(a1)
        b1 = (p1[0] + 12 * math.cos(n), p1[1] + 12 * math.sin(n))
        b2 = (p1[0] - 12 * math.cos(n), p1[1] - 12 * math.sin(n))
        head = poly_path([tip, b1, b2])
        svg.add(f'<path d="{head}" fill="{WHITE}" stroke="{PLUM}" stroke-width="5" stroke-linejoin="round"/>')
    return svg


def hand_button():
    svg, cy = button("yellow", "back-to-hand button: an open hand")
    fingers = []
    for x, top, w in ((50, 42, 12), (63.5, 33, 12.5), (77, 35, 12.5), (90, 45, 11.5)):
        fingers.append((x, top, w, f"M{f(x - w / 2)},84 L{f(x - w / 2)},{f(top + w / 2)} A{f(w / 2)},{f(w / 2)} 0 0 1 "
                                    f"{f(x + w / 2)},{f(top + w / 2)} L{f(x + w / 2)},84 Z"))
    thumb = "M46,82 L32,67 A7,7 0 0 1 42,57 L58,73 Z"
    palm = "M44,70 L96,70 L96,88 Q96,108 72,108 Q48,108 44,92 Z"
    every = [d for *_, d in fingers] + [thumb, palm]
    for d in every:
        svg.add(f'<path d="{d}" transform="translate(0,3)" fill="{PLUM}" stroke="{PLUM}" stroke-width="12" '
                f'stroke-linejoin="round" opacity="0.3"/>')
    for d in every:
        svg.add(f'<path d="{d}" fill="{PLUM}" stroke="{PLUM}" stroke-width="12" stroke-linejoin="round"/>')
    skin = "#ffd9c2"
    for x, top, w, d in fingers:
        svg.add(f'<path d="{d}" fill="{skin}" stroke="{PLUM}" stroke-width="4.5" stroke-linejoin="round"/>')
        svg.add(el("rect", x=x - 3.5, y=top + 2, width=7, height=8.5, rx=3.5, fill=HOT_PINK))
    for d in (thumb, palm):
        svg.add(f'<path d="{d}" fill="{skin}"/>')
    svg.add(el("ellipse", cx=36.5, cy=62, rx=3.6, ry=3.6, fill=HOT_PINK))
    svg.add(f'<path d="M54,92 Q70,100 86,92" fill="none" stroke="#f0b396" stroke-width="4" stroke-linecap="round"/>')
    return svg


def next_button():
    svg, cy = button("pink", "next button: a big arrow")
    d = "M38,70 L92,70 M74,50 L96,70 L74,90"
    svg.add(f'<path d="{d}" transform="translate(0,4)" fill="none" stroke="{PLUM}" stroke-width="30" '
            f'stroke-linecap="round" stroke-linejoin="round" opacity="0.3"/>')
    outlined(svg, d, WHITE, PLUM, 30, 16)
    return svg


def zoom_button(plus):
    svg, cy = button("mint" if plus else "lilac", f"{'grow' if plus else 'shrink'} button")
    d = "M44,70 L96,70 M70,44 L70,96" if plus else "M44,70 L96,70"
    svg.add(f'<path d="{d}" transform="translate(0,4)" fill="none" stroke="{PLUM}" stroke-width="30" '
            f'stroke-linecap="round" opacity="0.3"/>')
    outlined(svg, d, WHITE, PLUM, 30, 16)
    return svg


def home_button():
    svg, cy = button("yellow", "home button: a little house")
    icon_path(svg, "M44,66 L96,66 L96,100 Q96,104 92,104 L48,104 Q44,104 44,100 Z", WHITE)
    icon_path(svg, "M34,68 L70,36 L106,68 Q108,72 103,72 L37,72 Q32,72 34,68 Z", HOT_PINK)
    svg.add(el("rect", x=62, y=80, width=16, height=24, rx=6, fill=LILAC, stroke=PLUM, stroke_width=4))
    svg.add(f'<path d="{heart_path(70, 56, 12)}" fill="#ffffff"/>')
    svg.add(el("rect", x=84, y=40, width=10, height=18, rx=3, fill=HOT_PINK, stroke=PLUM, stroke_width=4))
    return svg


def camera_button():
    svg, cy = button("blue", "photo button: a camera")
    icon_path(svg, "M58,42 L82,42 Q86,42 88,46 L90,50 L100,50 Q108,50 108,58 L108,94 Q108,102 100,102 L40,102 "
                   "Q32,102 32,94 L32,58 Q32,50 40,50 L50,50 L52,46 Q54,42 58,42 Z", WHITE)
    svg.add(el("circle", cx=70, cy=76, r=19, fill=LILAC, stroke=PLUM, stroke_width=5))
    svg.add(el("circle", cx=70, cy=76, r=10, fill="#5b2a4e"))
    svg.add(el("circle", cx=66, cy=72, r=4, fill="#ffffff"))
    svg.add(el("rect", x=91, y=56, width=10, height=7, rx=3, fill=YELLOW, stroke=PLUM, stroke_width=3))
    svg.add(el("circle", cx=42, cy=59, r=3.5, fill=HOT_PINK))
    return svg


def panel_background():
    svg = Svg(1400, 260, "tool tray that slides up from the bottom; keep the middle calm for the item buttons")
    body = svg.linear([(0, "#fffaf2"), (1, "#ffeedd")], 0, 30, 0, 255)
    svg.add(el("rect", x=8, y=30, width=1384, height=228, rx=56, fill=PLUM, opacity=0.2))
    svg.add(el("rect", x=8, y=20, width=1384, height=228, rx=56, fill=body, stroke=PLUM, stroke_width=8))
    # pink rim along the top with little scallops
    svg.add(f'<path d="M64,20 L1336,20 Q1392,20 1392,62 L8,62 Q8,20 64,20 Z" fill="{PINK}" stroke="{PLUM}" '
            f'stroke-width="8" stroke-linejoin="round"/>')
    d = "M12,58"
    n = 34
    w = 1376 / n
    for i in range(n):
        x0 = 12 + i * w
        d += f" Q{f(x0 + w / 2)},{f(84)} {f(x0 + w)},58"
    d += " Z"
    svg.add(f'<path d="{d}" fill="{PINK}" stroke="{PLUM}" stroke-width="6" stroke-linejoin="round"/>')
    svg.add(el("rect", x=10, y=50, width=1380, height=9, fill=PINK))
    for i in range(n):
        svg.add(el("circle", cx=12 + (i + 0.5) * w, cy=40, r=5, fill="#ffffff", opacity=0.9))
    svg.add(f'<path d="M70,32 L1330,32" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.5"/>')
    # soft inner shade at the bottom and gloss at the corners
    svg.add(el("rect", x=36, y=214, width=1328, height=14, rx=7, fill="#f3d9c4", opacity=0.7))
    for x in (44, 1356):
        svg.add(f'<path d="{heart_path(x, 140, 26)}" fill="{HOT_PINK}" stroke="{PLUM}" stroke-width="4" '
                f'stroke-linejoin="round"/>')
    return svg


def item_button_background():
    svg = Svg(110, 110, "round slot behind an item button")
    svg.add(el("circle", cx=55, cy=58, r=48, fill="#f2c2dc", stroke=PLUM, stroke_width=6))
    face = svg.radial([(0, "#ffffff"), (0.75, "#fff7fb"), (1, "#ffe3f1")], 55, 50, 48)
    svg.add(el("circle", cx=55, cy=53, r=48, fill=face, stroke=PLUM, stroke_width=6))
    svg.add(f'<path d="M20,42 A38,38 0 0 1 50,17" fill="none" stroke="{PINK}" stroke-width="5" '
            f'stroke-linecap="round" opacity="0.6"/>')
    svg.add(el("circle", cx=55, cy=53, r=40, fill="none", stroke="#ffd6ea", stroke_width=3))
    return svg


def button_plate():
    svg = Svg(140, 140, "tile behind a tool button; tiles in a column join into a rail over the hand")
    face = svg.linear([(0, "#fffafd"), (1, "#f7e6ff")], 0, 6, 0, 134)
    svg.add(el("rect", x=7, y=10, width=126, height=126, rx=34, fill=PLUM, opacity=0.18))
    svg.add(el("rect", x=5, y=5, width=130, height=126, rx=34, fill=face, stroke=PLUM, stroke_width=6,
               opacity=0.94))
    svg.add(el("rect", x=16, y=15, width=108, height=104, rx=26, fill="none", stroke="#ffffff", stroke_width=4,
               stroke_dasharray="10 9", opacity=0.9))
    return svg


def _mix(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(a, b))


def texture_swatch(col):
    """A round dab of the tint, pressable like the tray items; white rim so the dark tint still stands out."""
    svg = Svg(110, 110, f"texture tint swatch {col}")
    svg.add(el("circle", cx=55, cy=58, r=49, fill=PLUM, opacity=0.22))
    svg.add(el("circle", cx=55, cy=55, r=49, fill="#ffffff", stroke=PLUM, stroke_width=6))
    round_button(svg, 55, 55, 37, _mix(col, "#ffffff", 0.35), col, _mix(col, "#000000", 0.25), 5)
    return svg


# ------------------------------------------------------------------ next-step hints

SKIN, SKIN_SHADE = "#ffe0cc", "#f5bfa3"


def hint_hand():
    """A hand pointing up with its index finger; the fingertip is at (49, 4), the sprite's pivot."""
    svg = Svg(120, 170, "pointing hand for the next-step hints; fingertip (49,4) is the pivot")
    finger = "M36,90 L36,17 A13,13 0 0 1 62,17 L62,90 Z"
    fist = "M22,96 Q22,72 46,72 L80,72 Q100,72 100,94 L100,118 Q100,140 76,140 L46,140 Q22,140 22,118 Z"
    thumb = "M22,104 Q14,90 26,84 Q40,80 58,98 Q64,106 56,112 Q48,116 38,110 Z"
    for d in (finger, fist):
        svg.add(f'<path d="{d}" transform="translate(2,4)" fill="{PLUM}" opacity="0.2"/>')
    svg.add(f'<path d="{fist}" fill="{SKIN}" stroke="{PLUM}" stroke-width="6" stroke-linejoin="round"/>')
    # the three folded fingers
    for y in (88, 106, 124):
        svg.add(f'<path d="M66,{y} Q84,{y - 3} 98,{y + 1}" fill="none" stroke="{PLUM}" stroke-width="4.5" '
                f'stroke-linecap="round"/>')
    svg.add(f'<path d="{finger}" fill="{SKIN}" stroke="{PLUM}" stroke-width="6" stroke-linejoin="round"/>')
    svg.add(el("rect", x=42, y=10, width=14, height=16, rx=6, fill="#ffb3d9", stroke=PLUM, stroke_width=3))
    svg.add(f'<path d="M42,40 L42,76" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.7"/>')
    svg.add(f'<path d="{thumb}" fill="{SKIN}" stroke="{PLUM}" stroke-width="5.5" stroke-linejoin="round"/>')
    svg.add(f'<path d="M40,130 Q60,136 84,130" fill="none" stroke="{SKIN_SHADE}" stroke-width="5" '
            f'stroke-linecap="round"/>')
    # a frilly pink cuff, like the hand on the table
    svg.add(el("rect", x=26, y=138, width=72, height=28, rx=10, fill=PINK, stroke=PLUM, stroke_width=6))
    for x in (40, 62, 84):
        svg.add(el("circle", cx=x, cy=152, r=4, fill="#ffffff"))
    return svg


def hint_glow():
    svg = Svg(190, 190, "soft glow behind a button that wants pressing")
    halo = svg.radial([(0, "#fff7c2", 0.0), (0.5, "#fff7c2", 0.0), (0.62, "#ffe66d", 0.95), (0.8, "#ffd166", 0.5),
                       (1, "#ffd166", 0.0)], 95, 95, 95)
    svg.add(el("circle", cx=95, cy=95, r=95, fill=halo))
    for k in range(8):
        a = math.radians(k * 45 + 22.5)
        x, y = 95 + 80 * math.cos(a), 95 + 80 * math.sin(a)
        svg.add(f'<path d="{sparkle_path(x, y, 11, 0.2)}" fill="#ffffff" stroke="#e8b64c" stroke-width="2.5" '
                f'stroke-linejoin="round"/>')
    return svg


# ------------------------------------------------------------------ brush
BRUSH_W, BRUSH_H = 300, 190
BRUSH_PIVOT = (14, 18)            # px from the top-left: the end of the handle
BRUSH_TIP = (229, 135)            # px from the pivot to the bristles' tip (2.29, -1.35 units)


BRISTLES = "M176,-12 Q204,-18 222,-12 Q{n},-6 {t},0 Q{n},6 222,13 Q204,19 176,13 Z"
DROP = "M214,13 Q216,26 210,31 Q205,37 211,41 Q219,43 220,34 Q222,24 222,13 Z"


def brush_frame(svg):
    """Both brush layers share the canvas and the turn from the handle's end to the tip."""
    L = math.hypot(*BRUSH_TIP)
    ang = math.degrees(math.atan2(BRUSH_TIP[1], BRUSH_TIP[0]))
    svg.add(f'<g transform="translate({BRUSH_PIVOT[0]},{BRUSH_PIVOT[1]}) rotate({f(ang)})">')
    return BRISTLES.format(n=f(L - 14), t=f(L))


def brush():
    svg = Svg(BRUSH_W, BRUSH_H, "polish brush; pivot at the handle end (14,18), bristle tip at (243,153); "
                                "the bristles' colour is brush_tip.svg, drawn under this")
    handle = svg.linear([(0, "#e2ccff"), (0.5, LILAC), (1, "#a77ff0")], 0, -17, 0, 17)
    bristles = brush_frame(svg)
    # shadow
    svg.add(f'<path d="M0,0 Q0,-17 17,-17 L150,-15 L150,15 L17,17 Q0,17 0,0 Z" transform="translate(3,6)" '
            f'fill="{PLUM}" opacity="0.18"/>')
    # bristles ending in a rounded point at the tip, and a drop under them: outlines and a shine only
    svg.add(f'<path d="{bristles}" fill="none" stroke="{PLUM}" stroke-width="5" stroke-linejoin="round"/>')
    svg.add(f'<path d="M188,-8 Q212,-12 232,-5" fill="none" stroke="#ffffff" stroke-width="4" '
            f'stroke-linecap="round" opacity="0.7"/>')
    svg.add(f'<path d="{DROP}" fill="none" stroke="{PLUM}" stroke-width="3.5" stroke-linejoin="round"/>')
    # ferrule
    svg.add(f'<rect x="146" y="-15" width="34" height="30" rx="6" fill="{YELLOW}" stroke="{PLUM}" stroke-width="5"/>')
    svg.add(f'<path d="M158,-13 L158,13 M168,-13 L168,13" stroke="#e0a526" stroke-width="3"/>')
    # handle: the pivot is its rounded end
    svg.add(f'<path d="M0,0 Q0,-17 17,-17 L150,-15 L150,15 L17,17 Q0,17 0,0 Z" fill="{handle}" stroke="{PLUM}" '
            f'stroke-width="5" stroke-linejoin="round"/>')
    svg.add(f'<path d="M20,-9 L136,-8" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.65"/>')
    svg.add(f'<path d="{heart_path(60, 2, 14)}" fill="{HOT_PINK}" stroke="{PLUM}" stroke-width="2.5"/>')
    svg.add(f'<path d="{heart_path(100, 2, 14)}" fill="{HOT_PINK}" stroke="{PLUM}" stroke-width="2.5"/>')
    svg.add("</g>")
    return svg


def brush_tip():
    # White with soft shading: the scene tints it with the chosen polish.
    svg = Svg(BRUSH_W, BRUSH_H, "the polish on the brush's bristles, white to be tinted; lies under brush_red.svg")
    coat = svg.linear([(0, "#ffffff"), (0.45, "#f2f2f2"), (1, "#c4c4c4")], 0, -16, 0, 16)
    bristles = brush_frame(svg)
    svg.add(f'<path d="{bristles}" fill="{coat}"/>')
    svg.add(f'<path d="{DROP}" fill="#f2f2f2"/>')
    svg.add("</g>")
    return svg


# ------------------------------------------------------------------ particles

def sparkle(col_fill, col_line, comment):
    svg = Svg(40, 40, comment)
    svg.add(f'<path d="{sparkle_path(20, 20, 18, 0.16)}" fill="{col_fill}" stroke="{col_line}" stroke-width="3" '
            f'stroke-linejoin="round"/>')
    svg.add(el("circle", cx=20, cy=20, r=4, fill="#ffffff"))
    return svg


def bubble():
    svg = Svg(40, 40, "soap bubble particle")
    fill = svg.radial([(0, "#ffffff", 0.05), (0.7, "#e9d8ff", 0.25), (1, "#c9a0ff", 0.7)], 20, 20, 18)
    svg.add(el("circle", cx=20, cy=20, r=17, fill=fill, stroke="#ffffff", stroke_width=2.2, opacity=0.95))
    svg.add('<path d="M10,16 A11,11 0 0 1 18,9" fill="none" stroke="#ffffff" stroke-width="3.2" '
            'stroke-linecap="round"/>')
    svg.add(el("circle", cx=27, cy=28, r=2, fill="#ffffff", opacity=0.8))
    return svg


# ------------------------------------------------------------------ backgrounds
W, H = 1500, 1000


def sprinkle(svg, rnd, n, box, kinds, cols, opacity=0.5, size=(8, 16), avoid=None):
    x0, y0, x1, y1 = box
    for _ in range(n):
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        if avoid and avoid(x, y):
            continue
        s = rnd.uniform(*size)
        kind = rnd.choice(kinds)
        col = rnd.choice(cols)
        if kind == "heart":
            svg.add(f'<path d="{heart_path(x, y, s * 1.6)}" fill="{col}" opacity="{f(opacity)}"/>')
        elif kind == "star":
            svg.add(f'<path d="{sparkle_path(x, y, s)}" fill="{col}" opacity="{f(opacity)}"/>')
        else:
            svg.add(el("circle", cx=x, cy=y, r=s * 0.45, fill=col, opacity=opacity))


def mini_bottle(svg, x, y, col, cap, s=1.0):
    g = f'<g transform="translate({f(x)},{f(y)}) scale({f(s)})">'
    svg.add(g)
    svg.add(f'<path d="M-30,-28 L30,-28 Q44,-24 44,-6 L44,30 Q44,44 30,44 L-30,44 Q-44,44 -44,30 L-44,-6 '
            f'Q-44,-24 -30,-28 Z" fill="{col}" stroke="{PLUM}" stroke-width="7" stroke-linejoin="round"/>')
    svg.add(f'<rect x="-16" y="-74" width="32" height="50" rx="8" fill="{cap}" stroke="{PLUM}" stroke-width="7"/>')
    svg.add('<path d="M-30,-12 L-30,28" stroke="#ffffff" stroke-width="8" stroke-linecap="round" opacity="0.6"/>')
    svg.add("</g>")


def background_salon():
    svg = Svg(W, H, "salon table top seen from above; the hand rests on the towel in the middle")
    rnd = random.Random(1)
    wood = svg.linear([(0, "#ffd9e6"), (1, "#ffc7da")], 0, 0, 0, H)
    svg.add(el("rect", x=0, y=0, width=W, height=H, fill=wood))
    for i in range(1, 8):
        y = i * 125
        svg.add(f'<path d="M0,{y} L{W},{y}" stroke="#f5a9c4" stroke-width="4" opacity="0.7"/>')
        for _ in range(3):
            x = rnd.uniform(40, W - 200)
            svg.add(f'<path d="M{f(x)},{f(y - 60)} q40,-10 80,0 t80,0" fill="none" stroke="#f7b6cd" '
                    f'stroke-width="3" stroke-linecap="round" opacity="0.7"/>')
        for _ in range(2):
            x = rnd.uniform(80, W - 80)
            svg.add(f'<path d="M{f(x)},{f(y - 125)} L{f(x)},{y}" stroke="#f5a9c4" stroke-width="3" opacity="0.5"/>')
    # towel / mat under the hand
    svg.add(el("rect", x=398, y=118, width=720, height=760, rx=70, fill=PLUM, opacity=0.15))
    svg.add(el("rect", x=390, y=104, width=720, height=760, rx=70, fill="#e9dcff", stroke=PLUM, stroke_width=8))
    svg.add(el("rect", x=420, y=134, width=660, height=700, rx=50, fill="none", stroke="#ffffff", stroke_width=5,
               stroke_dasharray="18 14"))
    # cotton pads, a nail file and little bottles round the edges, between the towel and the button columns
    # (x < 170 and x > 1330 px), clear of the brush's resting place and of the row of texture swatches
    mini_bottle(svg, 270, 470, "#ff4d6d", YELLOW, 1.05)
    mini_bottle(svg, 300, 610, "#a06cff", MINT, 0.8)
    mini_bottle(svg, 268, 770, "#4db8ff", PINK, 0.95)
    for x, y in ((1190, 170), (1255, 245), (1168, 292)):
        svg.add(el("circle", cx=x, cy=y, r=42, fill="#ffffff", stroke=PLUM, stroke_width=6))
        svg.add(el("circle", cx=x - 10, cy=y - 10, r=12, fill="#fff4e6"))
    svg.add(f'<rect x="-110" y="-20" width="220" height="40" rx="20" fill="{PINK}" stroke="{PLUM}" stroke-width="7" '
            f'transform="translate(270,210) rotate(-30)"/>')
    svg.add(f'<path d="M-80,0 L80,0" stroke="#ffffff" stroke-width="6" stroke-dasharray="6 10" '
            f'transform="translate(270,210) rotate(-30)" opacity="0.8"/>')
    svg.add(f'<path d="{heart_path(1200, 660, 64)}" fill="{HOT_PINK}" stroke="{PLUM}" stroke-width="6"/>')
    svg.add(f'<path d="{rounded_star_path(1300, 680, 36, 16)}" fill="{YELLOW}" stroke="{PLUM}" stroke-width="6" '
            f'stroke-linejoin="round"/>')
    sprinkle(svg, rnd, 70, (0, 0, W, H), ["heart", "star", "dot"], ["#ffffff"], 0.55,
             avoid=lambda x, y: 380 < x < 1120 and 90 < y < 880)
    return svg


def background_bedroom():
    svg = Svg(W, H, "pastel bedroom wall with a window, bunting and a bed")
    rnd = random.Random(2)
    wall = svg.linear([(0, "#efe3ff"), (1, "#dcc8ff")], 0, 0, 0, 800)
    svg.add(el("rect", x=0, y=0, width=W, height=820, fill=wall))
    for x in range(0, W + 1, 100):
        svg.add(el("rect", x=x, y=0, width=50, height=820, fill="#ffffff", opacity=0.18))
    sprinkle(svg, rnd, 60, (0, 120, W, 800), ["star", "dot"], ["#ffffff", YELLOW], 0.45)
    # floor
    floor = svg.linear([(0, "#ffd6ea"), (1, "#ffb3d9")], 0, 820, 0, H)
    svg.add(el("rect", x=0, y=820, width=W, height=180, fill=floor))
    svg.add(f'<path d="M0,820 L{W},820" stroke="{PLUM}" stroke-width="8"/>')
    svg.add(el("rect", x=0, y=806, width=W, height=16, fill="#fff4e6", stroke=PLUM, stroke_width=6))
    # window with curtains, top left
    svg.add(el("rect", x=90, y=150, width=300, height=330, rx=30, fill="#bfe6ff", stroke=PLUM, stroke_width=9))
    svg.add(el("circle", cx=300, cy=240, r=38, fill="#fff7c2", stroke=PLUM, stroke_width=5))
    for cx, cy in ((170, 330), (240, 310)):
        svg.add(f'<path d="M{cx - 50},{cy} Q{cx - 50},{cy - 30} {cx - 20},{cy - 30} Q{cx - 10},{cy - 55} {cx + 20},'
                f'{cy - 45} Q{cx + 50},{cy - 45} {cx + 50},{cy - 15} Q{cx + 60},{cy + 10} {cx + 30},{cy + 10} '
                f'L{cx - 40},{cy + 10} Q{cx - 50},{cy + 10} {cx - 50},{cy} Z" fill="#ffffff" stroke="{PLUM}" '
                f'stroke-width="5"/>')
    svg.add(f'<path d="M240,150 L240,480 M90,315 L390,315" stroke="{PLUM}" stroke-width="8"/>')
    for side in (-1, 1):
        x = 90 if side < 0 else 390
        svg.add(f'<path d="M{x - side * 10},130 L{x + side * 60},130 Q{x + side * 30},300 {x + side * 70},520 '
                f'L{x - side * 10},520 Z" fill="{PINK}" stroke="{PLUM}" stroke-width="7" stroke-linejoin="round"/>')
    svg.add(el("rect", x=60, y=118, width=360, height=20, rx=10, fill=YELLOW, stroke=PLUM, stroke_width=6))
    # bunting across the top
    svg.add(f'<path d="M0,60 Q750,150 1500,60" fill="none" stroke="{PLUM}" stroke-width="5"/>')
    cols = [HOT_PINK, YELLOW, MINT, LILAC, "#4db8ff"]
    for i in range(15):
        t = (i + 0.5) / 15
        x = 1500 * t
        y = (1 - t) ** 2 * 60 + 2 * (1 - t) * t * 150 + t * t * 60
        svg.add(f'<path d="M{f(x - 34)},{f(y - 4)} L{f(x + 34)},{f(y - 4)} L{f(x)},{f(y + 60)} Z" fill="{cols[i % 5]}" '
                f'stroke="{PLUM}" stroke-width="5" stroke-linejoin="round"/>')
    # bed with a heart pillow, bottom right
    svg.add(el("rect", x=1110, y=560, width=360, height=300, rx=40, fill="#ffffff", stroke=PLUM, stroke_width=8))
    svg.add(el("rect", x=1090, y=480, width=40, height=400, rx=20, fill=LILAC, stroke=PLUM, stroke_width=8))
    svg.add(el("rect", x=1100, y=660, width=390, height=200, rx=40, fill=PINK, stroke=PLUM, stroke_width=8))
    for x in range(1150, 1480, 70):
        svg.add(el("circle", cx=x, cy=740, r=10, fill="#ffffff", opacity=0.8))
    svg.add(f'<path d="{heart_path(1260, 600, 120)}" fill="{HOT_PINK}" stroke="{PLUM}" stroke-width="7"/>')
    # shelf with a plush and a lamp, right wall
    # (kept left of the button column, x < 1330 px)
    svg.add(el("rect", x=1120, y=330, width=200, height=24, rx=12, fill="#fff4e6", stroke=PLUM, stroke_width=6))
    svg.add(el("circle", cx=1175, cy=290, r=36, fill="#ffc24d", stroke=PLUM, stroke_width=6))
    for dx in (-24, 24):
        svg.add(el("circle", cx=1175 + dx, cy=258, r=12, fill="#ffc24d", stroke=PLUM, stroke_width=5))
    svg.add(el("circle", cx=1163, cy=286, r=4, fill=PLUM))
    svg.add(el("circle", cx=1187, cy=286, r=4, fill=PLUM))
    svg.add(el("ellipse", cx=1175, cy=300, rx=7, ry=5, fill=HOT_PINK))
    svg.add(f'<path d="M1240,330 L1256,266 L1298,266 L1314,330 Z" fill="{MINT}" stroke="{PLUM}" stroke-width="6" '
            f'stroke-linejoin="round"/>')
    # rug
    svg.add(el("ellipse", cx=750, cy=920, rx=420, ry=60, fill="#ffffff", stroke=PLUM, stroke_width=7, opacity=0.9))
    svg.add(el("ellipse", cx=750, cy=920, rx=360, ry=40, fill="none", stroke=PINK, stroke_width=6))
    return svg


def background_stage():
    svg = Svg(W, H, "sparkly stage with curtains and spotlights")
    rnd = random.Random(3)
    back = svg.radial([(0, "#7b4fc9"), (0.6, "#4b2a86"), (1, "#2e1a55")], 750, 420, 900)
    svg.add(el("rect", x=0, y=0, width=W, height=H, fill=back))
    # spotlight cones
    for x0, x1 in ((300, 560), (1200, 940), (750, 750)):
        cone = svg.linear([(0, "#fff7c2", 0.55), (1, "#fff7c2", 0.0)], 0, 0, 0, 900)
        svg.add(f'<path d="M{x0 - 30},0 L{x0 + 30},0 L{x1 + 230},900 L{x1 - 230},900 Z" fill="{cone}"/>')
    sprinkle(svg, rnd, 110, (0, 0, W, 820), ["star", "dot"], ["#ffffff", YELLOW, "#ffd6ec"], 0.75, (5, 14))
    # stage floor
    floor = svg.linear([(0, "#ff8fc7"), (1, "#d9407f")], 0, 800, 0, H)
    svg.add(f'<path d="M0,820 Q750,780 1500,820 L1500,1000 L0,1000 Z" fill="{floor}" stroke="{PLUM}" '
            f'stroke-width="8"/>')
    for i in range(12):
        x = 60 + i * 125
        svg.add(el("circle", cx=x, cy=862, r=13, fill=YELLOW, stroke=PLUM, stroke_width=5))
        svg.add(el("circle", cx=x - 4, cy=858, r=4, fill="#ffffff"))
    svg.add(el("ellipse", cx=750, cy=915, rx=440, ry=46, fill="#ffffff", opacity=0.25))
    # curtains
    for side in (-1, 1):
        x = 0 if side < 0 else W
        d = (f"M{x},0 L{x - side * 300},0 Q{x - side * 250},300 {x - side * 170},520 Q{x - side * 120},640 "
             f"{x - side * 190},760 Q{x - side * 60},800 {x},830 Z")
        svg.add(f'<path d="{d}" fill="#ff5fa2" stroke="{PLUM}" stroke-width="9" stroke-linejoin="round"/>')
        for k in (80, 160, 230):
            svg.add(f'<path d="M{x - side * k},10 Q{x - side * (k - 20)},400 {x - side * (k * 0.55)},780" '
                    f'fill="none" stroke="#d9407f" stroke-width="8" stroke-linecap="round" opacity="0.7"/>')
        svg.add(f'<path d="M{x - side * 20},560 Q{x - side * 110},600 {x - side * 190},560" fill="none" '
                f'stroke="{YELLOW}" stroke-width="14" stroke-linecap="round"/>')
        svg.add(el("circle", cx=x - side * 190, cy=566, r=16, fill=YELLOW, stroke=PLUM, stroke_width=5))
    # valance with scallops
    d = "M0,0 L1500,0 L1500,70"
    n = 12
    for i in range(n):
        x0 = 1500 - i * 1500 / n
        d += f" Q{f(x0 - 1500 / n / 2)},130 {f(x0 - 1500 / n)},70"
    d += " Z"
    svg.add(f'<path d="{d}" fill="#c9a0ff" stroke="{PLUM}" stroke-width="8" stroke-linejoin="round"/>')
    for i in range(n):
        svg.add(f'<path d="{rounded_star_path(1500 / n * (i + 0.5), 62, 16, 7)}" fill="{YELLOW}" '
                f'stroke="{PLUM}" stroke-width="4" stroke-linejoin="round"/>')
    return svg


def photo_frame():
    svg = Svg(W, H, "photo frame border; the middle is transparent")
    outer = "M0,0 L1500,0 L1500,1000 L0,1000 Z"
    inner = "M110,100 L1390,100 Q1410,100 1410,120 L1410,860 Q1410,880 1390,880 L110,880 Q90,880 90,860 " \
            "L90,120 Q90,100 110,100 Z"
    body = svg.linear([(0, "#ffd6ea"), (1, "#ffb3d9")], 0, 0, 0, H)
    svg.add(f'<path d="{outer} {inner}" fill="{body}" fill-rule="evenodd"/>')
    svg.add(f'<path d="{inner}" fill="none" stroke="{PLUM}" stroke-width="10" stroke-linejoin="round"/>')
    svg.add(el("rect", x=6, y=6, width=1488, height=988, rx=30, fill="none", stroke=PLUM, stroke_width=12))
    svg.add(f'<path d="{inner}" transform="translate(750,490) scale(1.03) translate(-750,-490)" fill="none" '
            f'stroke="#ffffff" stroke-width="6" stroke-dasharray="20 16" opacity="0.9"/>')
    # dots on the border
    for i in range(28):
        x = 30 + i * 52
        for y in (44, 946):
            svg.add(el("circle", cx=x + (13 if y > 500 else 0), cy=y, r=7, fill="#ffffff", opacity=0.75))
    for j in range(16):
        y = 90 + j * 54
        for x in (40, 1460):
            svg.add(el("circle", cx=x, cy=y, r=7, fill="#ffffff", opacity=0.75))
    # corner decorations
    for (x, y) in ((80, 80), (1420, 80), (80, 920), (1420, 920)):
        svg.add(f'<path d="{heart_path(x, y, 110)}" fill="{HOT_PINK}" stroke="{PLUM}" stroke-width="8" '
                f'stroke-linejoin="round"/>')
        svg.add(f'<path d="M{x - 30},{y - 14} Q{x - 28},{y - 32} {x - 12},{y - 34}" fill="none" stroke="#ffffff" '
                f'stroke-width="8" stroke-linecap="round"/>')
    for (x, y, c) in ((750, 50, YELLOW), (420, 950, MINT), (1080, 950, LILAC), (420, 50, MINT), (1080, 50, LILAC)):
        svg.add(f'<path d="{rounded_star_path(x, y, 44, 20)}" fill="{c}" stroke="{PLUM}" stroke-width="7" '
                f'stroke-linejoin="round"/>')
    for (x, y) in ((45, 500), (1455, 500), (750, 950)):
        svg.add(f'<path d="{sparkle_path(x, y, 36)}" fill="#fff7d6" stroke="{PLUM}" stroke-width="5"/>')
    return svg


def main():
    made_by(__file__)
    bg_button().save("ui/bg_button.svg")
    tick_button().save("ui/tick_button.svg")
    nail_shape_button().save("ui/nail_shape_button.svg")
    hand_button().save("ui/hand_button.svg")
    next_button().save("ui/next_button.svg")
    zoom_button(True).save("ui/zoom_in_button.svg")
    zoom_button(False).save("ui/zoom_out_button.svg")
    home_button().save("ui/home_button.svg")
    camera_button().save("ui/camera_button.svg")
    panel_background().save("ui/panel_background.svg")
    item_button_background().save("ui/item_button_background.svg")
    button_plate().save("ui/button_plate.svg")
    for i, col in enumerate(TEXTURE_COLOURS, start=1):
        texture_swatch(col).save(f"ui/texture_swatch_{i}.svg")
    hint_hand().save("ui/hint_hand.svg")
    hint_glow().save("ui/hint_glow.svg")
    brush().save("brush/brush_red.svg")
    brush_tip().save("brush/brush_tip.svg")
    background_salon().save("scene/background_1.svg")
    background_bedroom().save("scene/background_2.svg")
    background_stage().save("scene/background_3.svg")
    photo_frame().save("scene/photo_frame.svg")
    sparkle("#ffd6ec", HOT_PINK, "pink twinkle particle").save("scene/sparkle_pink.svg")
    sparkle("#fff7d6", "#e8b64c", "gold twinkle particle").save("scene/sparkle_gold.svg")
    bubble().save("scene/bubble.svg")


if __name__ == "__main__":
    main()
