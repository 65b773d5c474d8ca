#!/usr/bin/env python3
"""Writes the decoration scene's nail decorations (expressions, stickers,
diamonds, tattoos) and the jewellery into content/sprites/decoration/.
The output is committed; rerun this after changing the art.
"""

import math

from deco_svg import (HOT_PINK, LILAC, MINT, PINK, PLUM, PLUM_DARK, YELLOW, Svg, el, f, heart_path, made_by, poly_path,
                      rounded_star_path, sparkle_path)

# ------------------------------------------------------------------ expressions
# Faces are painted straight on the nail, so every feature gets a thin white
# halo: it keeps the face readable on dark polish as well as on light.

HALO = 3.2


class Face:
    def __init__(self, comment):
        self.svg = Svg(60, 60, comment)
        self.under, self.over = [], []

    def fill(self, d, col, sw=0.0):
        self.under.append(f'<path d="{d}" fill="#ffffff" stroke="#ffffff" stroke-width="{f(HALO * 2 + sw)}" '
                          f'stroke-linejoin="round" stroke-linecap="round"/>')
        extra = f' stroke="{PLUM}" stroke-width="{f(sw)}" stroke-linejoin="round"' if sw else ""
        self.over.append(f'<path d="{d}" fill="{col}"{extra}/>')

    def line(self, d, w, col=PLUM):
        self.under.append(f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="{f(w + HALO * 2)}" '
                          f'stroke-linecap="round" stroke-linejoin="round"/>')
        self.over.append(f'<path d="{d}" fill="none" stroke="{col}" stroke-width="{f(w)}" '
                         f'stroke-linecap="round" stroke-linejoin="round"/>')

    def top(self, line):
        self.over.append(line)

    def done(self):
        for b in self.under + self.over:
            self.svg.add(b)
        return self.svg


def ellipse_d(cx, cy, rx, ry):
    return (f"M{f(cx - rx)},{f(cy)} A{f(rx)},{f(ry)} 0 1 1 {f(cx + rx)},{f(cy)} "
            f"A{f(rx)},{f(ry)} 0 1 1 {f(cx - rx)},{f(cy)} Z")


def eye(face, cx, cy, rx=5.2, ry=6.6):
    face.fill(ellipse_d(cx, cy, rx, ry), PLUM)
    face.top(el("circle", cx=cx - rx * 0.35, cy=cy - ry * 0.35, r=rx * 0.42, fill="#ffffff"))
    face.top(el("circle", cx=cx + rx * 0.35, cy=cy + ry * 0.4, r=rx * 0.2, fill="#ffffff"))


def blush(face, y=35):
    for cx in (12, 48):
        face.top(el("ellipse", cx=cx, cy=y, rx=6, ry=3.6, fill="#ff6fa8", opacity=0.7))


def expr_smile():
    face = Face("kawaii face: smile")
    eye(face, 20, 24)
    eye(face, 40, 24)
    face.line("M23,37 Q30,44 37,37", 3.2)
    blush(face)
    return face.done()


def expr_wink():
    face = Face("kawaii face: wink")
    eye(face, 20, 24)
    face.line("M34,25 Q40,18 46,25", 3.4)
    face.fill("M22,35 L38,35 Q38,46 30,46 Q22,46 22,35 Z", PLUM, 0)
    face.top('<path d="M25.5,41.5 Q30,38 34.5,41.5 Q32.5,44.5 30,44.5 Q27.5,44.5 25.5,41.5 Z" fill="#ff6fa8"/>')
    blush(face, 33)
    return face.done()


def expr_tongue():
    face = Face("kawaii face: tongue out")
    face.line("M14,24 L21,27 L14,30", 3.2)
    face.line("M46,24 L39,27 L46,30", 3.2)
    face.line("M21,36 Q30,42 39,36", 3.2)
    face.fill("M26,38.5 L34,38.5 L34,44 Q34,49 30,49 Q26,49 26,44 Z", "#ff6fa8", 2.4)
    face.top('<path d="M30,40 L30,45" stroke="#d9407f" stroke-width="1.6" stroke-linecap="round"/>')
    blush(face, 34)
    return face.done()


def expr_surprised():
    face = Face("kawaii face: surprised")
    eye(face, 19, 24, 6, 7.4)
    eye(face, 41, 24, 6, 7.4)
    face.line("M13,13 Q17,10 22,12", 2.4)
    face.line("M38,12 Q43,10 47,13", 2.4)
    face.fill(ellipse_d(30, 40, 4.2, 5.2), PLUM)
    face.top(el("ellipse", cx=30, cy=42, rx=2.4, ry=2.2, fill="#ff6fa8"))
    blush(face, 35)
    return face.done()


def expr_love():
    face = Face("kawaii face: heart eyes")
    face.fill(heart_path(19, 24, 15), "#ff4d6d", 2.2)
    face.fill(heart_path(41, 24, 15), "#ff4d6d", 2.2)
    for cx in (15.5, 37.5):
        face.top(el("circle", cx=cx, cy=20.5, r=1.8, fill="#ffffff"))
    face.fill("M22,35 L38,35 Q38,45 30,45 Q22,45 22,35 Z", PLUM, 0)
    face.top('<path d="M25.5,40.5 Q30,37.5 34.5,40.5 Q32.5,43.6 30,43.6 Q27.5,43.6 25.5,40.5 Z" fill="#ff6fa8"/>')
    blush(face, 33)
    return face.done()


def expr_sleepy():
    face = Face("kawaii face: sleepy, with a little bubble")
    face.line("M13,25 Q19,31 25,25", 3.2)
    face.line("M35,25 Q41,31 47,25", 3.2)
    face.line("M26,40 Q30,37 34,40", 3)
    face.fill(ellipse_d(45, 41, 6, 6), "#bfe9ff", 2)
    face.top(el("circle", cx=43, cy=39, r=1.8, fill="#ffffff"))
    blush(face, 34)
    return face.done()


EXPRESSIONS = [expr_smile, expr_wink, expr_tongue, expr_surprised, expr_love, expr_sleepy]


# ------------------------------------------------------------------ stickers
# Die-cut look: the silhouette gets a plum rim and a white border, then the
# picture is drawn with its own plum lines.

class Sticker:
    def __init__(self, comment):
        self.svg = Svg(60, 60, comment)
        self.sil = []
        self.art = []

    def shape(self, d, fill, sw=2.2, silhouette=True, extra=""):
        if silhouette:
            self.sil.append(d)
        self.art.append(f'<path d="{d}" fill="{fill}" stroke="{PLUM}" stroke-width="{f(sw)}" '
                        f'stroke-linejoin="round" stroke-linecap="round"{extra}/>')

    def add(self, line):
        self.art.append(line)

    def done(self):
        for d in self.sil:
            self.svg.add(f'<path d="{d}" transform="translate(0.8,1.6)" fill="{PLUM}" opacity="0.25" '
                         f'stroke="{PLUM}" stroke-width="10" stroke-linejoin="round"/>')
        for d in self.sil:
            self.svg.add(f'<path d="{d}" fill="{PLUM}" stroke="{PLUM}" stroke-width="10" stroke-linejoin="round"/>')
        for d in self.sil:
            self.svg.add(f'<path d="{d}" fill="#ffffff" stroke="#ffffff" stroke-width="6.4" '
                         f'stroke-linejoin="round"/>')
        for a in self.art:
            self.svg.add(a)
        return self.svg


def circ(cx, cy, r):
    return ellipse_d(cx, cy, r, r)


def gloss_dot(st, x, y, r=2):
    st.add(el("circle", cx=x, cy=y, r=r, fill="#ffffff", opacity=0.85))


def sticker_butterfly():
    st = Sticker("sticker: butterfly")
    st.shape("M29,28 C22,10 8,6 7,16 C6,24 14,30 29,31 Z", PINK)
    st.shape("M31,28 C38,10 52,6 53,16 C54,24 46,30 31,31 Z", PINK)
    st.shape("M29,32 C18,32 10,38 12,45 C14,51 24,48 29,36 Z", LILAC)
    st.shape("M31,32 C42,32 50,38 48,45 C46,51 36,48 31,36 Z", LILAC)
    st.shape(ellipse_d(30, 31, 3.2, 12), PLUM, 1)
    st.add(f'<path d="M29,20 Q26,12 22,10 M31,20 Q34,12 38,10" fill="none" stroke="{PLUM}" stroke-width="2" '
           f'stroke-linecap="round"/>')
    for x, y, r in ((16, 17, 3.2), (44, 17, 3.2), (19, 41, 2.4), (41, 41, 2.4)):
        st.add(el("circle", cx=x, cy=y, r=r, fill="#ffffff", opacity=0.9))
    st.add(el("circle", cx=22, cy=10, r=1.8, fill=PLUM))
    st.add(el("circle", cx=38, cy=10, r=1.8, fill=PLUM))
    return st.done()


def sticker_flower():
    st = Sticker("sticker: flower")
    for i in range(5):
        a = math.radians(-90 + 72 * i)
        st.shape(circ(30 + math.cos(a) * 12, 30 + math.sin(a) * 12, 9.5), "#ff8fc7" if i % 2 else "#ffa8d4")
    st.shape(circ(30, 30, 8), YELLOW)
    st.add(el("circle", cx=27, cy=27.5, r=1.4, fill=PLUM))
    st.add(el("circle", cx=33, cy=27.5, r=1.4, fill=PLUM))
    st.add(f'<path d="M27,32 Q30,34.5 33,32" fill="none" stroke="{PLUM}" stroke-width="1.6" stroke-linecap="round"/>')
    gloss_dot(st, 24, 13, 2.4)
    return st.done()


def sticker_strawberry():
    st = Sticker("sticker: strawberry")
    st.shape("M30,54 C16,50 7,36 10,24 C12,17 20,15 30,18 C40,15 48,17 50,24 C53,36 44,50 30,54 Z", "#ff4d6d")
    st.shape("M30,19 L22,11 L27,14 L30,6 L33,14 L38,11 Z", "#3ddbb0", 2)
    st.shape("M18,18 Q24,22 30,19 Q36,22 42,18 Q36,26 30,22 Q24,26 18,18 Z", "#3ddbb0", 2)
    for x, y in ((20, 30), (30, 29), (40, 30), (16, 38), (25, 39), (35, 39), (44, 38), (22, 47), (30, 48),
                 (38, 47)):
        st.add(f'<path d="M{x},{y - 1.6} Q{x + 1.3},{y} {x},{y + 1.8} Q{x - 1.3},{y} {x},{y - 1.6} Z" fill="#fff3b0"/>')
    st.add(f'<path d="M14,28 Q14,22 19,21" fill="none" stroke="#ffffff" stroke-width="2.6" stroke-linecap="round" '
           f'opacity="0.85"/>')
    return st.done()


def sticker_cat():
    st = Sticker("sticker: cat face")
    st.shape("M10,30 L9,8 Q10,5 13,7 L24,15 Z", "#ffc24d")
    st.shape("M50,30 L51,8 Q50,5 47,7 L36,15 Z", "#ffc24d")
    st.shape(ellipse_d(30, 33, 22, 18), "#ffc24d")
    st.add('<path d="M13,12 L13,22 L20,16 Z" fill="#ff8fc7"/>')
    st.add('<path d="M47,12 L47,22 L40,16 Z" fill="#ff8fc7"/>')
    st.add(el("ellipse", cx=30, cy=40, rx=9, ry=6.5, fill="#fff4e6"))
    for x in (21, 39):
        st.add(el("ellipse", cx=x, cy=31, rx=3, ry=3.8, fill=PLUM))
        st.add(el("circle", cx=x - 1, cy=29.8, r=1.2, fill="#ffffff"))
    st.add(f'<path d="M28,36.5 L32,36.5 L30,39 Z" fill="{HOT_PINK}" stroke="{PLUM}" stroke-width="1.2" '
           f'stroke-linejoin="round"/>')
    st.add(f'<path d="M30,39 L30,41 Q27.5,44 25,42 M30,41 Q32.5,44 35,42" fill="none" stroke="{PLUM}" '
           f'stroke-width="1.6" stroke-linecap="round"/>')
    st.add(f'<path d="M30,16 L30,21 M25,17 L26,21 M35,17 L34,21" stroke="#f5a623" stroke-width="2" '
           f'stroke-linecap="round"/>')
    for x in (13, 47):
        st.add(el("ellipse", cx=x, cy=38, rx=3.6, ry=2.2, fill="#ff8fc7", opacity=0.8))
    return st.done()


def sticker_rainbow():
    st = Sticker("sticker: rainbow")
    cols = ["#ff4d6d", "#ff9a3d", "#ffd23f", "#3ddbb0", "#4db8ff", "#a06cff"]
    st.sil.append("M5,42 A25,25 0 0 1 55,42 L47,42 A17,17 0 0 0 13,42 Z")
    for i, col in enumerate(cols):
        r = 24 - i * 2.6
        st.add(f'<path d="M{f(30 - r)},42 A{f(r)},{f(r)} 0 0 1 {f(30 + r)},42" fill="none" stroke="{col}" '
               f'stroke-width="3"/>')
    st.add(f'<path d="M5,42 A25,25 0 0 1 55,42 M14.5,42 A15.5,15.5 0 0 1 45.5,42" fill="none" stroke="{PLUM}" '
           f'stroke-width="2"/>')
    for cx in (12, 48):
        cloud = f"M{cx - 10},48 Q{cx - 12},40 {cx - 5},40 Q{cx - 3},34 {cx + 3},37 Q{cx + 10},36 {cx + 10},43 " \
                f"Q{cx + 12},49 {cx + 6},49 L{cx - 6},49 Q{cx - 10},49 {cx - 10},48 Z"
        st.shape(cloud, "#ffffff")
    return st.done()


def sticker_unicorn():
    st = Sticker("sticker: unicorn head")
    st.svg.add('<g transform="translate(0,2)">')
    st.shape("M13,24 L11,11 L22,17 Z", "#ffffff", 2)
    st.shape("M47,24 L49,11 L38,17 Z", "#ffffff", 2)
    st.shape("M10,32 C8,20 18,15 30,15 C42,15 52,20 50,32 C50,45 42,54 30,54 C18,54 10,45 10,32 Z", "#ffffff")
    # mane: a fringe over the forehead and locks down the left side
    st.shape("M17,21 C18,14 26,12 30,17 C33,12 41,13 43,20 C38,18 35,21 31,22 C27,20 22,19 17,23 Z", LILAC, 2)
    st.shape("M12,22 C6,26 5,34 8,40 C9,35 11,33 13,32 C11,37 12,42 15,46 C15,39 14,31 17,25 Z", PINK, 2)
    st.shape("M26,17 L30,2 L34,17 Z", YELLOW, 2)
    st.add(f'<path d="M27.5,12 L32.5,10 M28.5,7.5 L31.5,6" stroke="#e0a526" stroke-width="1.6" '
           f'stroke-linecap="round"/>')
    st.add(el("ellipse", cx=30, cy=45, rx=10, ry=6.5, fill="#ffe3f1"))
    st.add(el("circle", cx=26.5, cy=45, r=1.2, fill=PLUM))
    st.add(el("circle", cx=33.5, cy=45, r=1.2, fill=PLUM))
    for x in (22, 38):
        st.add(f'<path d="M{x - 4},32 Q{x},36 {x + 4},32" fill="none" stroke="{PLUM}" stroke-width="2.2" '
               f'stroke-linecap="round"/>')
    for x in (17, 43):
        st.add(el("ellipse", cx=x, cy=38, rx=3.4, ry=2, fill="#ff8fc7", opacity=0.8))
    st.add(f'<path d="{sparkle_path(49, 9, 5)}" fill="{YELLOW}" stroke="{PLUM}" stroke-width="1.2"/>')
    svg = st.done()
    svg.add("</g>")
    return svg


def sticker_cupcake():
    st = Sticker("sticker: cupcake")
    st.shape("M13,34 L47,34 L42,54 L18,54 Z", MINT)
    for x in (21, 27, 33, 39):
        st.add(f'<path d="M{x},36 L{x - 1.2 if x < 30 else x + 1.2 if x > 30 else x},52" stroke="#ffffff" '
               f'stroke-width="2" stroke-linecap="round" opacity="0.7"/>')
    st.shape("M10,35 C6,28 12,22 18,24 C18,16 28,14 30,19 C33,13 43,15 42,24 C48,22 54,28 50,35 Z", PINK)
    st.add(f'<path d="M16,30 Q23,27 30,30 Q37,27 44,30" fill="none" stroke="{PLUM}" stroke-width="1.6" '
           f'stroke-linecap="round" opacity="0.6"/>')
    st.shape(circ(30, 13, 5), "#ff4d6d", 2)
    st.add(f'<path d="M30,8 Q32,3 36,3" fill="none" stroke="{PLUM}" stroke-width="1.8" stroke-linecap="round"/>')
    gloss_dot(st, 28.5, 11.5, 1.5)
    for x, y, c in ((18, 28, YELLOW), (25, 23, "#4db8ff"), (36, 24, YELLOW), (42, 29, "#ffffff"), (30, 28, LILAC)):
        st.add(f'<path d="M{x - 1.6},{y} L{x + 1.6},{y + 1}" stroke="{c}" stroke-width="2" stroke-linecap="round"/>')
    return st.done()


def sticker_heart():
    st = Sticker("sticker: heart")
    st.shape(heart_path(30, 31, 50), HOT_PINK, 2.4)
    st.add(f'<path d="{heart_path(30, 31, 36)}" fill="#ff8fc7" opacity="0.6"/>')
    st.add(f'<path d="M13,22 Q14,14 21,13" fill="none" stroke="#ffffff" stroke-width="3.4" stroke-linecap="round" '
           f'opacity="0.9"/>')
    gloss_dot(st, 13.5, 28, 1.8)
    st.add(f'<path d="{sparkle_path(44, 19, 5)}" fill="#ffffff"/>')
    return st.done()


STICKERS = [sticker_butterfly, sticker_flower, sticker_strawberry, sticker_cat, sticker_rainbow, sticker_unicorn,
            sticker_cupcake, sticker_heart]


# ------------------------------------------------------------------ diamonds

def mixc(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a[i] + (b[i] - a[i]) * t):02x}" for i in range(3))


GEMS = [("pink", "#ff6fae"), ("blue", "#4db8ff"), ("clear", "#d8ecff"), ("purple", "#a06cff")]


def diamond(col):
    svg = Svg(40, 40, "faceted gem seen from above")
    cx = cy = 20
    outer = [(cx + 17 * math.cos(math.radians(-90 + 45 * i + 22.5)), cy + 17 * math.sin(math.radians(-90 + 45 * i + 22.5)))
             for i in range(8)]
    inner = [(cx + 8.5 * math.cos(math.radians(-90 + 45 * i + 22.5)), cy + 8.5 * math.sin(math.radians(-90 + 45 * i + 22.5)))
             for i in range(8)]
    light, dark = mixc(col, "#ffffff", 0.55), mixc(col, "#3d1a35", 0.25)
    svg.add(f'<path d="{poly_path(outer)}" fill="{col}" stroke="{PLUM}" stroke-width="5" stroke-linejoin="round"/>')
    for i in range(8):
        a, b = outer[i], outer[(i + 1) % 8]
        p, q = inner[i], inner[(i + 1) % 8]
        shade = [light, mixc(col, "#ffffff", 0.3), col, mixc(col, "#3d1a35", 0.12), dark,
                 mixc(col, "#3d1a35", 0.12), col, mixc(col, "#ffffff", 0.3)][i]
        svg.add(f'<path d="{poly_path([a, b, q, p])}" fill="{shade}"/>')
        mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
        svg.add(f'<path d="{poly_path([p, q, mid])}" fill="{mixc(shade, "#ffffff", 0.25)}"/>')
    svg.add(f'<path d="{poly_path(inner)}" fill="{mixc(col, "#ffffff", 0.4)}"/>')
    lines = " ".join(f"M{f(outer[i][0])},{f(outer[i][1])} L{f(inner[i][0])},{f(inner[i][1])}" for i in range(8))
    svg.add(f'<path d="{lines} {poly_path(inner)}" fill="none" stroke="{PLUM}" stroke-width="1" opacity="0.45"/>')
    svg.add(f'<path d="{poly_path(outer)}" fill="none" stroke="{PLUM}" stroke-width="2.6" stroke-linejoin="round"/>')
    svg.add(f'<path d="M14,15 L18,12" stroke="#ffffff" stroke-width="2.6" stroke-linecap="round" opacity="0.9"/>')
    svg.add(f'<path d="{sparkle_path(29, 11, 5.5, 0.15)}" fill="#ffffff"/>')
    return svg


# ------------------------------------------------------------------ tattoos
TAT = PLUM_DARK


def tattoo(kind):
    svg = Svg(50, 50, f"small nail tattoo: {kind}; dark line art with a faint white halo")
    parts = []
    if kind == "star":
        parts.append(("line", rounded_star_path(25, 27, 19, 8.5, 5, -90, 0.22), 3.2))
        parts.append(("line", "M40,8 L40,14 M37,11 L43,11", 2))
        parts.append(("dot", (9, 10, 1.8), 0))
    elif kind == "heart":
        parts.append(("line", heart_path(25, 27, 38), 3.2))
        parts.append(("line", "M15,20 Q16,15 21,14", 2.2))
        parts.append(("dot", (42, 9, 1.8), 0))
        parts.append(("dot", (7, 40, 1.4), 0))
    elif kind == "moon":
        parts.append(("line", "M30,6 A20,20 0 1 0 44,36 A15,15 0 1 1 30,6 Z", 3.2))
        parts.append(("line", rounded_star_path(37, 17, 5.5, 2.5, 5, -90, 0.25), 2))
        parts.append(("dot", (43, 8, 1.6), 0))
    else:  # paw print
        parts.append(("fill", "M25,44 C16,44 12,39 14,34 C16,28 21,25 25,25 C29,25 34,28 36,34 C38,39 34,44 25,44 Z", 0))
        for x, y, rx, ry, rot in ((12, 22, 4.2, 5.6, -20), (20, 13, 4.4, 6, -6), (30, 13, 4.4, 6, 6),
                                  (38, 22, 4.2, 5.6, 20)):
            parts.append(("fill", f"M{x - rx},{y} A{rx},{ry} 0 1 1 {x + rx},{y} A{rx},{ry} 0 1 1 {x - rx},{y} Z"
                                  f"|{rot} {x} {y}", 0))
    for kind2, d, w in parts:
        if kind2 == "line":
            svg.add(f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="{f(w + 3)}" stroke-linecap="round" '
                    f'stroke-linejoin="round" opacity="0.7"/>')
        elif kind2 == "fill":
            dd, rot = (d.split("|") + [None])[:2]
            tr = f' transform="rotate({rot})"' if rot else ""
            svg.add(f'<path d="{dd}"{tr} fill="#ffffff" stroke="#ffffff" stroke-width="3" opacity="0.7"/>')
    for kind2, d, w in parts:
        if kind2 == "line":
            svg.add(f'<path d="{d}" fill="none" stroke="{TAT}" stroke-width="{f(w)}" stroke-linecap="round" '
                    f'stroke-linejoin="round"/>')
        elif kind2 == "fill":
            dd, rot = (d.split("|") + [None])[:2]
            tr = f' transform="rotate({rot})"' if rot else ""
            svg.add(f'<path d="{dd}"{tr} fill="{TAT}"/>')
        else:
            x, y, r = d
            svg.add(el("circle", cx=x, cy=y, r=r + 1.2, fill="#ffffff", opacity=0.7))
            svg.add(el("circle", cx=x, cy=y, r=r, fill=TAT))
    if kind == "paw":
        svg.add(el("ellipse", cx=21, cy=33, rx=3, ry=1.8, fill="#ffffff", opacity=0.35))
    return svg


TATTOOS = ["star", "heart", "moon", "paw"]


# ------------------------------------------------------------------ jewellery
GOLD = ("#fff0b3", "#ffd166", "#e0a526")


def ring(svg, gem):
    """A band across a finger (seen from above) with a gem on top."""
    band = "M8,44 Q60,70 112,44"
    grad = svg.linear([(0, GOLD[0]), (0.5, GOLD[1]), (1, GOLD[2])], 0, 40, 0, 70)
    svg.add(f'<path d="{band}" transform="translate(0,3)" fill="none" stroke="{PLUM}" stroke-width="24" '
            f'stroke-linecap="round" opacity="0.2"/>')
    svg.add(f'<path d="{band}" fill="none" stroke="{PLUM}" stroke-width="22" stroke-linecap="round"/>')
    svg.add(f'<path d="{band}" fill="none" stroke="{grad}" stroke-width="13" stroke-linecap="round"/>')
    svg.add(f'<path d="M16,44 Q40,56 52,56" fill="none" stroke="#ffffff" stroke-width="3.5" stroke-linecap="round" '
            f'opacity="0.8"/>')
    gem(svg)


def gem_heart(svg):
    svg.add(el("circle", cx=60, cy=35, r=26, fill=GOLD[1], stroke=PLUM, stroke_width=5))
    svg.add(f'<path d="{heart_path(60, 36, 40)}" fill="#ff5fa2" stroke="{PLUM}" stroke-width="3.5" '
            f'stroke-linejoin="round"/>')
    svg.add(f'<path d="{heart_path(60, 36, 26)}" fill="#ff8fc7" opacity="0.8"/>')
    svg.add(f'<path d="M47,31 Q48,24 55,24" fill="none" stroke="#ffffff" stroke-width="3.4" stroke-linecap="round"/>')
    svg.add(f'<path d="{sparkle_path(82, 14, 8)}" fill="#ffffff" stroke="{PLUM}" stroke-width="2"/>')


def gem_round(svg, col="#4db8ff"):
    for a in (45, 135, 225, 315):
        x, y = 60 + 23 * math.cos(math.radians(a)), 35 + 23 * math.sin(math.radians(a))
        svg.add(el("circle", cx=x, cy=y, r=5, fill=GOLD[1], stroke=PLUM, stroke_width=3))
    pts = [(60 + 23 * math.cos(math.radians(22.5 + 45 * i)), 35 + 23 * math.sin(math.radians(22.5 + 45 * i)))
           for i in range(8)]
    inner = [(60 + 11 * math.cos(math.radians(22.5 + 45 * i)), 35 + 11 * math.sin(math.radians(22.5 + 45 * i)))
             for i in range(8)]
    svg.add(f'<path d="{poly_path(pts)}" fill="{col}" stroke="{PLUM}" stroke-width="4.5" stroke-linejoin="round"/>')
    for i in (4, 5, 6):
        svg.add(f'<path d="{poly_path([pts[i], pts[(i + 1) % 8], inner[(i + 1) % 8], inner[i]])}" '
                f'fill="#ffffff" opacity="0.35"/>')
    for i in (0, 1, 2):
        svg.add(f'<path d="{poly_path([pts[i], pts[(i + 1) % 8], inner[(i + 1) % 8], inner[i]])}" '
                f'fill="#2a5f9e" opacity="0.25"/>')
    svg.add(f'<path d="{poly_path(inner)}" fill="#bfe6ff" stroke="{PLUM}" stroke-width="1.2" opacity="0.9"/>')
    svg.add(f'<path d="{sparkle_path(84, 16, 8)}" fill="#ffffff" stroke="{PLUM}" stroke-width="2"/>')


def gem_flower(svg):
    for i in range(6):
        a = math.radians(-90 + 60 * i)
        svg.add(el("circle", cx=60 + math.cos(a) * 16, cy=35 + math.sin(a) * 16, r=11, fill="#fff4e6",
                   stroke=PLUM, stroke_width=3.5))
        svg.add(el("circle", cx=60 + math.cos(a) * 16 - 3, cy=35 + math.sin(a) * 16 - 3, r=3,
                   fill="#ffffff"))
    svg.add(el("circle", cx=60, cy=35, r=11, fill=MINT, stroke=PLUM, stroke_width=3.5))
    svg.add(el("circle", cx=57, cy=32, r=3, fill="#ffffff"))


def bracelet():
    svg = Svg(300, 120, "charm bracelet across the wrist, seen from above")
    chain = "M10,40 Q150,78 290,40"
    svg.add(f'<path d="{chain}" transform="translate(0,4)" fill="none" stroke="{PLUM}" stroke-width="22" '
            f'stroke-linecap="round" opacity="0.18"/>')
    svg.add(f'<path d="{chain}" fill="none" stroke="{PLUM}" stroke-width="18" stroke-linecap="round"/>')
    svg.add(f'<path d="{chain}" fill="none" stroke="{GOLD[1]}" stroke-width="9" stroke-linecap="round"/>')
    # beads along the chain
    cols = [PINK, MINT, LILAC, YELLOW]

    def on_chain(t):
        x = (1 - t) ** 2 * 10 + 2 * (1 - t) * t * 150 + t * t * 290
        y = (1 - t) ** 2 * 40 + 2 * (1 - t) * t * 78 + t * t * 40
        return x, y

    for i in range(13):
        t = 0.04 + i * 0.92 / 12
        x, y = on_chain(t)
        svg.add(el("circle", cx=x, cy=y, r=9, fill=cols[i % 4], stroke=PLUM, stroke_width=3.5))
        svg.add(el("circle", cx=x - 3, cy=y - 3, r=2.6, fill="#ffffff", opacity=0.9))
    # three charms hang from the middle
    for t, kind in ((0.3, "star"), (0.5, "heart"), (0.7, "moon")):
        x, y = on_chain(t)
        svg.add(f'<path d="M{f(x)},{f(y + 8)} L{f(x)},{f(y + 18)}" stroke="{PLUM}" stroke-width="3"/>')
        cy = y + 32
        if kind == "heart":
            svg.add(f'<path d="{heart_path(x, cy, 30)}" fill="#ff5fa2" stroke="{PLUM}" stroke-width="3.5" '
                    f'stroke-linejoin="round"/>')
        elif kind == "star":
            svg.add(f'<path d="{rounded_star_path(x, cy, 15, 7, 5, -90, 0.25)}" fill="{YELLOW}" stroke="{PLUM}" '
                    f'stroke-width="3.5" stroke-linejoin="round"/>')
        else:
            svg.add(f'<path d="M{f(x + 2)},{f(cy - 14)} A14,14 0 1 0 {f(x + 12)},{f(cy + 8)} A11,11 0 1 1 '
                    f'{f(x + 2)},{f(cy - 14)} Z" fill="{LILAC}" stroke="{PLUM}" stroke-width="3.5" '
                    f'stroke-linejoin="round"/>')
        svg.add(el("circle", cx=x - 5, cy=cy - 5, r=2.4, fill="#ffffff", opacity=0.9))
    return svg


def jewelery(n):
    if n == 4:
        return bracelet()
    svg = Svg(120, 80, "ring seen from above: the band lies across the finger, the gem on top")
    ring(svg, [gem_heart, gem_round, gem_flower][n - 1])
    return svg


def main():
    made_by(__file__)
    for i, fn in enumerate(EXPRESSIONS, start=1):
        fn().save(f"expressions/expression_{i}.svg")
    for i, fn in enumerate(STICKERS, start=1):
        fn().save(f"stickers/sticker_{i}.svg")
    for i, (_, col) in enumerate(GEMS, start=1):
        diamond(col).save(f"diamonds/diamond_{i}.svg")
    for i, kind in enumerate(TATTOOS, start=1):
        tattoo(kind).save(f"tattoos/tattoo_{i}.svg")
    for i in range(1, 5):
        jewelery(i).save(f"jewelery/jewelery_{i}.svg")


if __name__ == "__main__":
    main()
