#!/usr/bin/env python3
"""Writes the art of the hand selection screen and of the thank-you treat scene, the other customers' hands
(one per skin tone) and the "next customer" button into content/sprites/ (hands/, selection/, treat/, flow/).
The output is committed; rerun this after changing the art. Deterministic.

Sizes are 100 px per world unit, so every sprite here shows at its own size without an entry in sprites.json
(the next-customer button excepted: it is drawn like the decoration scene's round buttons, 140 px for 2 units).
"""

import math
import os
import re

import deco_svg
from deco_svg import (HAND_LOOKS, HOT_PINK, LILAC, MINT, PINK, PLUM, SKIN_TONES, WHITE, YELLOW, Svg, el, f,
                      heart_path, made_by, outlined, round_button, sparkle_path)
from make_decoration_nail_art import NAILS, bare_nail, hand

SPRITES = os.path.join(deco_svg.CONTENT, "sprites")


def save(svg, rel):
    path = os.path.join(SPRITES, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as fh:
        fh.write(svg.text())


def embed(into, part, transform, stem):
    """Draws another Svg's defs and body inside `into` under a transform, its gradient ids made unique."""
    def rename(text):
        return re.sub(r'(id="|url\(#)(g\d+)', lambda m: m.group(1) + stem + m.group(2), text)
    into.defs += [rename(d) for d in part.defs]
    into.add(f'<g transform="{transform}">')
    for line in part.body:
        into.add("  " + rename(line))
    into.add("</g>")


# ------------------------------------------------------------------ hands and hand cards

def hand_with_nails(tone, shape, nail_scale=1.25):
    """The hand of a tone with bare nails of a shape on its fingertips (650 x 700, as hand.svg), the nails a
    little larger than on the decoration scene's hand so that their shape shows on a small card."""
    svg = hand(SKIN_TONES[tone], f"{tone} hand with {shape} nails")
    for i, (x, y, angle, height) in enumerate(NAILS):
        px, py = 325 + 100 * x, 350 - 100 * y
        embed(svg, bare_nail(shape), f"translate({f(px)},{f(py)}) rotate({f(-angle)}) scale({f(height * nail_scale)}) "
                                     f"translate(-35,-50)", f"n{i}")
    return svg


CARD_W, CARD_H = 250, 290


def hand_card(n, tone, shape, colour):
    svg = Svg(CARD_W, CARD_H, f"hand selection card {n}: a {tone} hand with {shape} nails")
    face = svg.linear([(0, WHITE), (0.35, colour), (1, colour)], 0, 0, 0, CARD_H)
    svg.add(el("rect", x=10, y=14, width=CARD_W - 20, height=CARD_H - 22, rx=38, fill=PLUM, opacity=0.22))
    svg.add(el("rect", x=8, y=6, width=CARD_W - 16, height=CARD_H - 20, rx=38, fill=face, stroke=PLUM,
               stroke_width=7))
    svg.add(el("rect", x=24, y=20, width=CARD_W - 48, height=20, rx=10, fill=WHITE, opacity=0.55))
    # three little hearts along the foot of the card, so the cards read as a set
    for i, cx in enumerate((CARD_W / 2 - 40, CARD_W / 2, CARD_W / 2 + 40)):
        svg.add(f'<path d="{heart_path(cx, CARD_H - 36, 18)}" fill="{HOT_PINK if i == 1 else WHITE}" '
                f'opacity="0.8"/>')
    scale = 0.33
    embed(svg, hand_with_nails(tone, shape), f"translate({f(CARD_W / 2 - 325 * scale)},{f(18)}) scale({f(scale)})",
          "h")
    # A big nail of the hand's shape in a bubble at the corner: the shape shows even where the hand's own
    # nails are small.
    svg.add(el("circle", cx=50, cy=56, r=32, fill=WHITE, stroke=PLUM, stroke_width=5))
    embed(svg, bare_nail(shape), "translate(50,56) scale(0.46) translate(-35,-50)", "b")
    return svg


# ------------------------------------------------------------------ the next-customer button

def next_customer_button():
    """A round green button: a happy face with a big arrow after it."""
    svg = Svg(140, 140, "next customer button: a smiling face and an arrow")
    cy = round_button(svg, 70, 70, 62, "#c9f7c6", "#4fcf6e", "#2f9e50", 7)
    svg.add(el("circle", cx=54, cy=cy + 2, r=27, fill="#ffd9c2", stroke=PLUM, stroke_width=5))
    svg.add(f'<path d="M36,{f(cy - 14)} Q44,{f(cy - 34)} 62,{f(cy - 26)} Q72,{f(cy - 24)} 78,{f(cy - 12)} '
            f'Q60,{f(cy - 20)} 36,{f(cy - 14)} Z" fill="{HOT_PINK}" stroke="{PLUM}" stroke-width="4" '
            f'stroke-linejoin="round"/>')
    for ex in (45, 63):
        svg.add(el("circle", cx=ex, cy=cy - 1, r=3.6, fill=PLUM))
    svg.add(f'<path d="M44,{f(cy + 10)} Q54,{f(cy + 19)} 64,{f(cy + 10)}" fill="none" stroke="{PLUM}" '
            f'stroke-width="4" stroke-linecap="round"/>')
    for bx in (40, 68):
        svg.add(el("ellipse", cx=bx, cy=cy + 8, rx=5, ry=3.2, fill="#ff9ab8", opacity=0.7))
    d = f"M88,{f(cy + 2)} L112,{f(cy + 2)} M102,{f(cy - 9)} L114,{f(cy + 2)} L102,{f(cy + 13)}"
    outlined(svg, d, WHITE, PLUM, 17, 8)
    return svg


# ------------------------------------------------------------------ the hand selection screen

def selection_background():
    """A waiting corner of the salon: striped lilac wall, a garland of hearts, a soft pink floor."""
    svg = Svg(1500, 1000, "hand selection backdrop: wall, garland and floor")
    wall = svg.linear([(0, "#f3e8ff"), (1, "#e2ccff")], 0, 0, 0, 820)
    svg.add(el("rect", x=0, y=0, width=1500, height=830, fill=wall))
    for i in range(0, 1500, 120):
        svg.add(el("rect", x=i, y=0, width=60, height=830, fill=WHITE, opacity=0.28))
    floor = svg.linear([(0, "#ffd6ec"), (1, "#ffb3d9")], 0, 820, 0, 1000)
    svg.add(el("rect", x=0, y=820, width=1500, height=180, fill=floor))
    svg.add(f'<path d="M0,826 L1500,826" stroke="{PLUM}" stroke-width="8" opacity="0.35"/>')
    # the garland sags between three pins
    svg.add(f'<path d="M-20,40 Q375,150 750,40 Q1125,150 1520,40" fill="none" stroke="{PLUM}" stroke-width="5" '
            f'opacity="0.6"/>')
    colours = [HOT_PINK, YELLOW, MINT, LILAC, PINK]
    for i in range(15):
        t = (i + 0.5) / 15
        x = -20 + 1540 * t
        u = (t * 2) % 1
        y = 40 + 4 * 110 * u * (1 - u) * 0.5 + 14
        svg.add(f'<path d="{heart_path(x, y, 34)}" fill="{colours[i % len(colours)]}" stroke="{PLUM}" '
                f'stroke-width="3"/>')
    for x, y, r in [(120, 300, 16), (1380, 260, 20), (200, 640, 12), (1300, 660, 14), (740, 200, 10)]:
        svg.add(f'<path d="{sparkle_path(x, y, r)}" fill="{WHITE}" opacity="0.8"/>')
    return svg



def side_curtain():
    """A drape for the right edge of the hand selection screen (the left one is the same, flipped). It hides
    the page waiting off to the side, which would otherwise peek in under the page buttons. 500 x 1000 px:
    the inner edge is on the left and waves by up to 50 px, so it covers solidly from 60 px on."""
    w, h = 500, 1000
    svg = Svg(w, h, "a side curtain with folds and a scalloped pelmet")
    # the inner edge: a gentle wave down the drape, widest at the hem where the cloth pools a little
    edge = [(40 + 14 * math.sin(i / 10 * math.pi * 2.5) - (12 * (i / 10) ** 3), i * h / 10) for i in range(11)]
    pts = [(w + 20, -20), (edge[0][0], -20)] + edge[1:-1] + [(edge[-1][0], h + 20), (w + 20, h + 20)]
    d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts) + " Z"
    cloth = svg.linear([(0, "#ff7ab8"), (1, "#e8559a")], 0, 0, w, 0)
    svg.add(f'<path d="{d}" fill="{cloth}" stroke="{PLUM}" stroke-width="8" stroke-linejoin="round"/>')
    # folds: soft light and shade bands that run down the cloth
    for i, x in enumerate(range(110, w, 85)):
        fold = svg.linear([(0, WHITE, 0), (0.5, WHITE if i % 2 else PLUM, 0.22 if i % 2 else 0.14),
                           (1, WHITE, 0)], x - 30, 0, x + 30, 0)
        svg.add(el("rect", x=x - 30, y=0, width=60, height=h, fill=fold))
    # a row of tiny hearts near the hem
    for x in range(120, w, 110):
        svg.add(f'<path d="{heart_path(x, 930, 26)}" fill="{WHITE}" opacity="0.55"/>')
    # the pelmet: a scalloped band across the top with a yellow trim
    scallops = "M-10,0 L-10,90 " + " ".join(
        f"Q{f(x + 31)},{f(130)} {f(x + 62)},90" for x in range(-10, w + 10, 62)) + f" L{w + 10},0 Z"
    svg.add(f'<path d="{scallops}" fill="{HOT_PINK}" stroke="{PLUM}" stroke-width="8" stroke-linejoin="round"/>')
    svg.add(f'<path d="M-10,54 L{w + 10},54" stroke="{YELLOW}" stroke-width="10" stroke-linecap="round"/>')
    for x in range(21, w + 10, 62):
        svg.add(el("circle", cx=x, cy=118, r=9, fill=YELLOW, stroke=PLUM, stroke_width=4))
    return svg

# ------------------------------------------------------------------ the thank-you treat

# The cake's body is the treat's stamping rectangle, 4.8 x 1.91 units: with the cake object at world (0, -0.55)
# the body runs from x -2.4 to 2.4 and from y -1.91 up to 0; the strawberries and the candle stand above it.
CAKE_W, CAKE_H = 540, 300
BODY_L, BODY_R = 30, 510          # px: x -2.4 .. 2.4
BODY_TOP, BODY_FOOT = 95, 286     # px: y 0 .. -1.91 with the sprite's centre at world y -0.55


def cake_body_path(inset=0.0):
    l, r, t, b = BODY_L + inset, BODY_R - inset, BODY_TOP + inset, BODY_FOOT - inset
    k = 26
    return (f"M{f(l)},{f(t + k)} Q{f(l)},{f(t)} {f(l + k)},{f(t)} L{f(r - k)},{f(t)} Q{f(r)},{f(t)} {f(r)},{f(t + k)} "
            f"L{f(r)},{f(b - k)} Q{f(r)},{f(b)} {f(r - k)},{f(b)} L{f(l + k)},{f(b)} Q{f(l)},{f(b)} {f(l)},{f(b - k)} Z")


def cake():
    """A big strawberry layer cake from the side: pink icing, cream drips, strawberries and a candle."""
    svg = Svg(CAKE_W, CAKE_H, "the thank-you cake; its body is the part that can be bitten")
    svg.add(f'<path d="{cake_body_path()}" transform="translate(6,8)" fill="{PLUM}" opacity="0.18"/>')
    icing = svg.linear([(0, "#ffd0e6"), (1, "#ff8fc7")], 0, BODY_TOP, 0, BODY_FOOT)
    svg.add(f'<path d="{cake_body_path()}" fill="{icing}" stroke="{PLUM}" stroke-width="7" stroke-linejoin="round"/>')
    # a cream band with dots round the middle
    mid = (BODY_TOP + BODY_FOOT) / 2 + 20
    svg.add(el("rect", x=BODY_L + 4, y=mid - 14, width=BODY_R - BODY_L - 8, height=28, fill="#fff4e6", stroke=PLUM,
               stroke_width=4))
    for i in range(12):
        svg.add(el("circle", cx=BODY_L + 30 + i * 38.5, cy=mid, r=6, fill=[HOT_PINK, YELLOW, MINT][i % 3]))
    # cream drips over the top edge
    d = f"M{BODY_L - 4},{BODY_TOP + 18} Q{BODY_L - 4},{BODY_TOP - 10} {BODY_L + 24},{BODY_TOP - 10} "
    x = BODY_L + 24
    step = (BODY_R - BODY_L - 48) / 8
    d += f"L{f(BODY_R - 24)},{BODY_TOP - 10} Q{BODY_R + 4},{BODY_TOP - 10} {BODY_R + 4},{BODY_TOP + 18} "
    for i in range(8, 0, -1):
        x0, x1 = BODY_L + 24 + step * i, BODY_L + 24 + step * (i - 1)
        depth = 30 + 18 * ((i * 37) % 3)
        d += f"Q{f((x0 + x1) / 2 + 8)},{f(BODY_TOP + depth)} {f((x0 + x1) / 2)},{f(BODY_TOP + depth)} "
        d += f"Q{f((x0 + x1) / 2 - 8)},{f(BODY_TOP + depth)} {f(x1)},{f(BODY_TOP + 18)} "
    d += f"L{BODY_L - 4},{BODY_TOP + 18} Z"
    svg.add(f'<path d="{d}" fill="#fff8f0" stroke="{PLUM}" stroke-width="6" stroke-linejoin="round"/>')
    # strawberries along the top and a striped candle with its flame
    for i, cx in enumerate((110, 190, 350, 430)):
        cy = BODY_TOP - 30 + (6 if i % 2 else 0)
        svg.add(f'<path d="M{cx - 26},{cy - 8} Q{cx},{cy - 28} {cx + 26},{cy - 8} Q{cx + 22},{cy + 26} {cx},{cy + 34} '
                f'Q{cx - 22},{cy + 26} {cx - 26},{cy - 8} Z" fill="#ff4d6d" stroke="{PLUM}" stroke-width="5" '
                f'stroke-linejoin="round"/>')
        for sx, sy in ((-10, 0), (8, 4), (-2, 16), (12, -8)):
            svg.add(el("ellipse", cx=cx + sx, cy=cy + sy, rx=2.2, ry=3.2, fill="#fff0b3"))
        svg.add(f'<path d="M{cx - 14},{cy - 16} L{cx},{cy - 26} L{cx + 14},{cy - 16} L{cx},{cy - 12} Z" fill="#4fcf6e" '
                f'stroke="{PLUM}" stroke-width="3.5" stroke-linejoin="round"/>')
    svg.add(el("rect", x=258, y=18, width=24, height=62, rx=8, fill=WHITE, stroke=PLUM, stroke_width=5))
    for y in (30, 48, 66):
        svg.add(f'<path d="M262,{y} L278,{y - 8}" stroke="{HOT_PINK}" stroke-width="6" stroke-linecap="round"/>')
    svg.add(f'<path d="M270,2 Q284,16 276,24 Q270,30 264,24 Q256,16 270,2 Z" fill="{YELLOW}" stroke="#e09a1f" '
            f'stroke-width="3"/>')
    # gloss on the icing
    svg.add(f'<path d="M{BODY_L + 22},{BODY_TOP + 60} L{BODY_L + 22},{BODY_FOOT - 40}" stroke="{WHITE}" '
            f'stroke-width="10" stroke-linecap="round" opacity="0.5"/>')
    return svg


def cake_inside():
    """What a bite shows: sponge with layers of cream and jam, in the body's outline."""
    svg = Svg(CAKE_W, CAKE_H, "the inside of the cake, shown where it has been bitten")
    sponge = svg.linear([(0, "#ffe9b8"), (1, "#f5c978")], 0, BODY_TOP, 0, BODY_FOOT)
    svg.add(f'<path d="{cake_body_path(1)}" fill="{sponge}"/>')
    for y, col in ((BODY_TOP + 50, "#fff8f0"), (BODY_TOP + 58, "#ff4d6d"), (BODY_TOP + 122, "#fff8f0"),
                   (BODY_TOP + 130, "#ff4d6d")):
        svg.add(el("rect", x=BODY_L + 2, y=y, width=BODY_R - BODY_L - 4, height=8, fill=col))
    for i in range(40):
        x = BODY_L + 14 + (i * 61) % (BODY_R - BODY_L - 28)
        y = BODY_TOP + 12 + (i * 37) % (BODY_FOOT - BODY_TOP - 24)
        svg.add(el("circle", cx=x, cy=y, r=3 + i % 3, fill="#e0a84e", opacity=0.6))
    return svg


def bite():
    """The bite mask: a round mouthful with the scallops of teeth along its rim."""
    svg = Svg(100, 100, "bite mark: masks the cake where it was bitten")
    pts = []
    n = 14
    for i in range(n * 6):
        a = 2 * math.pi * i / (n * 6)
        r = 42 + 5 * abs(math.sin(a * n / 2))
        pts.append((50 + r * math.cos(a), 50 + r * math.sin(a)))
    svg.add(f'<path d="M' + " L".join(f"{f(x)},{f(y)}" for x, y in pts) + ' Z" fill="#000000"/>')
    return svg


def treat_background():
    """The salon's tea corner: a warm yellow wall with little hearts, a window, a table under the cake."""
    svg = Svg(1500, 1000, "thank-you treat backdrop: wall, window and the table the cake stands on")
    wall = svg.linear([(0, "#fff7d6"), (1, "#ffe3a8")], 0, 0, 0, 700)
    svg.add(el("rect", x=0, y=0, width=1500, height=1000, fill=wall))
    for row in range(6):
        for col in range(16):
            x, y = 50 + col * 95 + (47 if row % 2 else 0), 60 + row * 100
            svg.add(f'<path d="{heart_path(x, y, 22)}" fill="{WHITE}" opacity="0.45"/>')
    # window with a sunny sky, upper left
    svg.add(el("rect", x=120, y=110, width=360, height=260, rx=30, fill="#cfeaff", stroke=PLUM, stroke_width=8))
    svg.add(el("circle", cx=400, cy=180, r=40, fill=YELLOW))
    svg.add(f'<path d="M300,110 L300,370 M120,240 L480,240" stroke="{PLUM}" stroke-width="8"/>')
    svg.add(f'<path d="M150,300 Q190,270 230,300 Q270,270 300,300" fill="{WHITE}" opacity="0.9"/>')
    # the table: its top at world y -1.95 (px 695), the cloth hanging to the floor
    cloth = svg.linear([(0, "#ffb3d9"), (1, "#ff8fc7")], 0, 690, 0, 1000)
    svg.add(f'<path d="M-10,690 L1510,690 L1510,1010 L-10,1010 Z" fill="{cloth}" stroke="{PLUM}" stroke-width="8"/>')
    for x in range(0, 1500, 100):
        svg.add(el("circle", cx=x + 50, cy=760, r=9, fill=WHITE, opacity=0.7))
        svg.add(el("circle", cx=x, cy=860, r=9, fill=WHITE, opacity=0.7))
    # a plate under the cake: world x -2.75 .. 2.75
    svg.add(el("ellipse", cx=750, cy=698, rx=285, ry=26, fill=WHITE, stroke=PLUM, stroke_width=7))
    return svg


def main():
    made_by(__file__)
    for tone, palette in SKIN_TONES.items():
        if palette["sprite"] != "hand":  # the decoration scene's own hand comes with its nail art
            save(hand(palette, f"a customer's hand, {tone} skin; no nails drawn"), f"hands/{palette['sprite']}.svg")
    for n, (tone, shape, colour) in enumerate(HAND_LOOKS, start=1):
        save(hand_card(n, tone, shape, colour), f"selection/hand_card_{n}.svg")
    save(selection_background(), "selection/selection_background.svg")
    save(side_curtain(), "selection/side_curtain.svg")
    save(next_customer_button(), "flow/next_customer_button.svg")
    save(cake(), "treat/cake.svg")
    save(cake_inside(), "treat/cake_inside.svg")
    save(bite(), "treat/bite.svg")
    save(treat_background(), "treat/treat_background.svg")


if __name__ == "__main__":
    main()
