#!/usr/bin/env python3
"""Writes the decoration scene's hand, nail, polish, animal-mask and pattern
sprites into content/sprites/decoration/. The output is committed; rerun this
after changing the art. Deterministic (no randomness that is not seeded).

Hand-local coordinates are world units with y up, origin at the hand's centre;
hand.svg is 650 x 700 px at 100 px per unit, so px = 325 + 100 x, py = 350 - 100 y.
"""

import math
import random

from deco_svg import (HOT_PINK, LILAC, MINT, PINK, PLUM, YELLOW, Shape, Svg, area, blob_pts, catmull, chaikin,
                      circle_pts, clip, clip_polyline, el, f, heart_path, heart_pts, inset, made_by, multi_path,
                      poly_path, sparkle_path, star_pts, tapered, voronoi_cells, SKIN_TONES)

# ------------------------------------------------------------------ nails
NAIL_W, NAIL_H = 70, 100
NAIL_STROKE = 5.0


def nail_shape(kind):
    """The nail outline in its 70 x 100 box (free edge up, cuticle down)."""
    l, r, t, b = 3.5, 66.5, 3.5, 96.5
    cx = 35
    if kind == "round":
        s = Shape((l, 36)).curve((l, 17), (17, t), (cx, t)).curve((53, t), (r, 17), (r, 36))
    elif kind == "square":
        s = Shape((l, 15)).curve((l, 7.5), (7.5, t), (15, t)).line((55, t)).curve((62.5, t), (r, 7.5), (r, 15))
    else:  # almond: a soft point
        s = Shape((l, 50)).curve((l, 28), (24, 8), (cx, t)).curve((46, 8), (r, 28), (r, 50))
    s.line((r, 80)).curve((r, 92), (55, b), (cx, b)).curve((15, b), (l, 92), (l, 80))
    return s


ROUND = nail_shape("round")
# overlays stop at the inner edge of the nail's outline
NAIL_CLIP = inset(ROUND.polygon(), NAIL_STROKE / 2 - 0.3)


def bare_nail(kind):
    s = nail_shape(kind)
    svg = Svg(NAIL_W, NAIL_H, f"bare {kind} nail; free edge up, cuticle at the bottom")
    fill = svg.radial([(0, "#fff6f8"), (0.55, "#ffe3ea"), (1, "#f7bccb")], 0.42, 0.38, 0.72,
                      units="objectBoundingBox")
    svg.add(f'<path d="{s.path()}" fill="{fill}" stroke="{PLUM}" stroke-width="{f(NAIL_STROKE)}" '
            f'stroke-linejoin="round"/>')
    # pale half-moon at the cuticle and a soft cuticle line
    svg.add(f'<path d="M14,88 Q35,70 56,88 Q35,93 14,88 Z" fill="#ffffff" opacity="0.55"/>')
    svg.add(f'<path d="M11,90 Q35,99 59,90" fill="none" stroke="#f29db4" stroke-width="2.5" '
            f'stroke-linecap="round" opacity="0.8"/>')
    shine(svg, kind, 0.85)
    return svg


def shine(svg, kind, opacity):
    top = {"round": 22, "square": 16, "almond": 30}[kind]
    svg.add(f'<path d="M15,{top + 12} Q15,{top} {24 if kind != "almond" else 25},{top - 5}" fill="none" '
            f'stroke="#ffffff" stroke-width="6.5" stroke-linecap="round" opacity="{f(opacity)}"/>')
    svg.add(f'<path d="M15,{top + 24} L15,{top + 42}" fill="none" stroke="#ffffff" stroke-width="6.5" '
            f'stroke-linecap="round" opacity="{f(opacity * 0.8)}"/>')
    svg.add(el("circle", cx=52, cy=74, r=3.2, fill="#ffffff", opacity=opacity * 0.6))


def nail_hint():
    svg = Svg(80, 80, "glowing ring shown over an unfinished nail; transparent middle")
    glow = svg.radial([(0, "#fff7c2", 0), (0.55, "#fff7c2", 0), (0.72, "#ffe680", 0.85), (0.86, "#ffd166", 0.45),
                       (1, "#ffd166", 0)], 40, 40, 40)
    svg.add(el("circle", cx=40, cy=40, r=40, fill=glow))
    svg.add(el("circle", cx=40, cy=40, r=28, fill="none", stroke=PLUM, stroke_width=7, opacity=0.9))
    svg.add(el("circle", cx=40, cy=40, r=28, fill="none", stroke="#fff4b8", stroke_width=3.5))
    svg.add(f'<path d="M22,26 A24,24 0 0 1 34,17" fill="none" stroke="#ffffff" stroke-width="2.5" '
            f'stroke-linecap="round"/>')
    for cx, cy, r in ((66, 14, 10), (13, 64, 8), (70, 62, 6)):
        svg.add(f'<path d="{sparkle_path(cx, cy, r)}" fill="#fff7d6" stroke="{PLUM}" stroke-width="2.2" '
                f'stroke-linejoin="round"/>')
    return svg


# ------------------------------------------------------------------ polish
POLISH = [
    ("red", "#ff4d6d"), ("pink", "#ff8fc7"), ("purple", "#a06cff"), ("blue", "#4db8ff"),
    ("mint", "#3ddbb0"), ("yellow", "#ffd23f"), ("orange", "#ff9a3d"), ("gold", "#e8b64c"),
]


def mix(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a[i] + (b[i] - a[i]) * t):02x}" for i in range(3))


def lighter(c, t):
    return mix(c, "#ffffff", t)


def darker(c, t):
    return mix(c, "#3d1a35", t)


def glitter(svg, n, box, seed, clipper=None, big=4):
    rnd = random.Random(seed)
    x0, y0, x1, y1 = box
    cols = ["#ffffff", "#fff3b0", "#ffd6ec", "#fffbe8"]
    for i in range(n):
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        if clipper and not _inside(clipper, (x, y)):
            continue
        r = rnd.choice((0.9, 1.2, 1.5, 1.8))
        svg.add(el("circle", cx=x, cy=y, r=r, fill=rnd.choice(cols), opacity=rnd.choice((0.7, 0.85, 1))))
    for i in range(big):
        x, y = rnd.uniform(x0 + 8, x1 - 8), rnd.uniform(y0 + 10, y1 - 10)
        if clipper and not _inside(clipper, (x, y)):
            continue
        svg.add(f'<path d="{sparkle_path(x, y, rnd.uniform(4.5, 6.5), 0.16)}" fill="#ffffff"/>')


def _inside(poly, p):
    if area(poly) < 0:
        poly = poly[::-1]
    for i in range(len(poly)):
        a, b = poly[i], poly[(i + 1) % len(poly)]
        if (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) < 0:
            return False
    return True


def polish_nail(n, col):
    svg = Svg(NAIL_W, NAIL_H, "nail fully painted; same box and outline as nail_shape_round")
    fill = svg.linear([(0, lighter(col, 0.35)), (0.45, col), (1, darker(col, 0.22))], 10, 5, 60, 98)
    svg.add(f'<path d="{ROUND.path()}" fill="{fill}" stroke="{PLUM}" stroke-width="{f(NAIL_STROKE)}" '
            f'stroke-linejoin="round"/>')
    # darker band along the cuticle edge, like a real coat
    band = clip(circle_pts(35, 118, 0, 48, rx=44, ry=30), NAIL_CLIP)
    svg.add(f'<path d="{poly_path(band)}" fill="{darker(col, 0.18)}" opacity="0.45"/>')
    if n == 8:
        glitter(svg, 70, (6, 6, 64, 94), 808, inset(ROUND.polygon(), 6), big=4)
    svg.add(f'<path d="M14,40 Q14,20 27,14" fill="none" stroke="#ffffff" stroke-width="7" '
            f'stroke-linecap="round" opacity="0.75"/>')
    svg.add(f'<path d="M14,52 L14,66" fill="none" stroke="#ffffff" stroke-width="7" '
            f'stroke-linecap="round" opacity="0.55"/>')
    svg.add(el("circle", cx=52, cy=78, r=3.5, fill="#ffffff", opacity=0.55))
    return svg


def polish_dot(n, col):
    svg = Svg(16, 16, "one paint dot of the brush")
    if n == 8:
        fill = svg.radial([(0, lighter(col, 0.2)), (0.6, col), (0.8, col, 0.85), (1, col, 0)], 8, 8, 8)
    else:
        fill = svg.radial([(0, col), (0.6, col), (0.8, col, 0.85), (1, col, 0)], 8, 8, 8)
    svg.add(el("circle", cx=8, cy=8, r=8, fill=fill))
    if n == 8:
        svg.add(el("circle", cx=6, cy=6, r=1.3, fill="#ffffff"))
        svg.add(el("circle", cx=10.5, cy=9.5, r=0.9, fill="#fff3b0"))
    return svg


BOTTLE_W, BOTTLE_H = 90, 150


def polish_bottle(n, col):
    svg = Svg(BOTTLE_W, BOTTLE_H, "polish bottle without its cap; the cap sprite sits on the neck")
    glass = svg.linear([(0, "#ffffff", 0.9), (1, "#f1e6ff", 0.9)], 0, 30, 0, 146)
    liquid = svg.linear([(0, lighter(col, 0.3)), (0.5, col), (1, darker(col, 0.2))], 10, 0, 80, 0)
    # neck (open: the cap hides it) with the polish showing at the rim
    svg.add(el("rect", x=30, y=12, width=30, height=36, rx=7, fill="#fff4e6", stroke=PLUM, stroke_width=5))
    svg.add(el("ellipse", cx=45, cy=14, rx=10.5, ry=4.5, fill=darker(col, 0.35), stroke=PLUM, stroke_width=3))
    svg.add(el("ellipse", cx=45, cy=13, rx=5, ry=2, fill=lighter(col, 0.2)))
    # round glass body and the polish inside
    body = ("M30,42 L60,42 C78,45 86,60 86,80 L86,124 C86,140 76,146 62,146 L28,146 "
            "C14,146 4,140 4,124 L4,80 C4,60 12,45 30,42 Z")
    svg.add(f'<path d="{body}" transform="translate(0,3)" fill="{PLUM}" opacity="0.18"/>')
    svg.add(f'<path d="{body}" fill="{glass}" stroke="{PLUM}" stroke-width="6" stroke-linejoin="round"/>')
    inner = "M13,74 Q45,62 77,74 L77,123 C77,133 71,138 61,138 L29,138 C19,138 13,133 13,123 Z"
    svg.add(f'<path d="{inner}" fill="{liquid}"/>')
    svg.add(f'<path d="M13,74 Q45,62 77,74 Q45,68 13,80 Z" fill="{lighter(col, 0.5)}" opacity="0.8"/>')
    if n == 8:
        glitter(svg, 40, (16, 78, 74, 134), 888, None, big=3)
    # a little heart label, no words
    svg.add(f'<path d="{heart_path(45, 104, 28)}" fill="#ffffff" stroke="{PLUM}" stroke-width="3.5" '
            f'stroke-linejoin="round"/>')
    svg.add(f'<path d="{heart_path(45, 104, 15)}" fill="{col}"/>')
    # glass shine
    svg.add('<path d="M18,62 Q12,72 12,86 L12,118" fill="none" stroke="#ffffff" stroke-width="6" '
            'stroke-linecap="round" opacity="0.85"/>')
    svg.add(el("circle", cx=13, cy=129, r=3, fill="#ffffff", opacity=0.8))
    svg.add('<path d="M78,96 L78,120" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" '
            'opacity="0.5"/>')
    svg.add('<path d="M37,19 L37,42" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" '
            'opacity="0.7"/>')
    return svg


CAP_COLORS = ["#ffd166", "#c9a0ff", "#7fe0c4", "#ff8fc7", "#ffd166", "#c9a0ff", "#7fe0c4", "#ff8fc7"]


def polish_cap(n, col):
    """Cap N; the ring at its foot alternates yellow and lilac."""
    svg = Svg(60, 60, "polish cap; its bottom edge covers the bottle's neck")
    cap = svg.linear([(0, lighter(col, 0.35)), (0.55, col), (1, darker(col, 0.25))], 12, 0, 48, 0)
    svg.add(f'<path d="M16,8 Q16,3 22,3 L38,3 Q44,3 44,8 L46,48 Q46,56 38,56 L22,56 Q14,56 14,48 Z" '
            f'fill="{cap}" stroke="{PLUM}" stroke-width="5" stroke-linejoin="round"/>')
    for x in (22, 30, 38):
        svg.add(f'<path d="M{x},10 L{x},50" stroke="{darker(col, 0.3)}" stroke-width="2.5" '
                f'stroke-linecap="round" opacity="0.55"/>')
    svg.add(el("rect", x=11, y=46, width=38, height=11, rx=5, fill=YELLOW if n % 4 else LILAC,
               stroke=PLUM, stroke_width=4))
    svg.add('<path d="M19,12 L19,40" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.7"/>')
    return svg


# ------------------------------------------------------------------ overlays on the nail

def overlay_svg(comment):
    return Svg(NAIL_W, NAIL_H, comment)


def add_clipped(svg, poly, fill, stroke=None, sw=2.4, opacity=None):
    piece = clip(poly, NAIL_CLIP)
    if len(piece) < 3:
        return
    op = f' opacity="{f(opacity)}"' if opacity is not None else ""
    svg.add(f'<path d="{poly_path(piece)}" fill="{fill}"{op}/>')
    if stroke:
        lines = clip_polyline(poly, NAIL_CLIP, closed=True)
        if lines:
            svg.add(f'<path d="{multi_path(lines, closed=False)}" fill="none" stroke="{stroke}" '
                    f'stroke-width="{f(sw)}" stroke-linejoin="round" stroke-linecap="round"{op}/>')


MASK_LINE = "#4a2a40"


def leopard_marks(box_w, box_h, seed, scale=1.0):
    """Rosettes on a jittered grid: a pale centre with three dark arcs around it."""
    rnd = random.Random(seed)
    out = []
    step = 25 * scale
    row = 0
    y = 9 * scale
    while y < box_h + 6:
        x = (5 if row % 2 else 17) * scale
        while x < box_w + 6:
            cx, cy = x + rnd.uniform(-2, 2) * scale, y + rnd.uniform(-2, 2) * scale
            rx, ry, rot = rnd.uniform(5, 6) * scale, rnd.uniform(3.6, 4.4) * scale, rnd.uniform(-35, 35)
            out.append(("fill", blob_pts(cx, cy, [rx * rnd.uniform(0.85, 1.1) for _ in range(6)], rot,
                                         sy=ry / rx)))
            ring = circle_pts(cx, cy, 0, 36, rx=rx + 3.2 * scale, ry=ry + 3.2 * scale, rot=rot)
            start = rnd.randrange(12)
            for a0 in (0, 12, 24):
                k = (start + a0) % 36
                arc = (ring + ring)[k:k + 8]
                out.append(("line", arc))
            x += step
        y += step * 0.88
        row += 1
    return out


def draw_marks(svg, marks, clipper, width):
    for kind, pts in marks:
        if kind == "fill":
            piece = clip(pts, clipper)
            if len(piece) >= 3:
                svg.add(f'<path d="{poly_path(piece)}" fill="#ffffff"/>')
        else:
            lines = clip_polyline(pts, clipper, closed=kind == "ring")
            if lines:
                svg.add(f'<path d="{multi_path(lines, False)}" fill="none" stroke="{MASK_LINE}" '
                        f'stroke-width="{f(width)}" stroke-linecap="round" stroke-linejoin="round"/>')


def mask_leopard():
    svg = overlay_svg("leopard rosettes: white centres take the tint, dark rims stay")
    draw_marks(svg, leopard_marks(70, 100, 11), NAIL_CLIP, 3.4)
    return svg


def mask_zebra():
    svg = overlay_svg("zebra stripes in white with dark edges, for tinting")
    stripes = []
    for i, y in enumerate((8, 24, 40, 56, 72, 88)):
        side = -1 if i % 2 else 1
        top = [(-6, y - 4), (15, y - 6 + side * 3), (35, y - 3), (55, y - 6 - side * 3), (76, y - 3)]
        bot = [(76, y + 3), (55, y + 1 - side * 2), (35, y + 4), (15, y + 1 + side * 2), (-6, y + 4)]
        pts = catmull(top, 6, closed=False) + catmull(bot, 6, closed=False)
        stripes.append(pts)
    # tapered side stripes that stop half way, as on a real coat
    stripes.append(catmull([(-4, 30), (12, 31), (24, 33), (12, 36), (-4, 37)], 6, closed=False))
    stripes.append(catmull([(74, 62), (58, 63), (46, 65), (58, 68), (74, 69)], 6, closed=False))
    for pts in stripes:
        add_clipped(svg, pts, "#ffffff", MASK_LINE, 2.4)
    return svg


def tiger_marks(box_w, box_h, seed, scale=1.0):
    """Curved stripes that come in from both sides and taper to a point."""
    rnd = random.Random(seed)
    out = []
    y = 6 * scale
    side = 1
    while y < box_h + 4:
        for sd in (side, -side):
            x0 = -4 * scale if sd > 0 else box_w + 4 * scale
            ln = rnd.uniform(0.5, 0.66) * box_w
            bend = rnd.uniform(4, 8) * scale
            yy = y + (0 if sd == side else 9 * scale)
            ctrl = [(x0, yy), (x0 + sd * ln * 0.5, yy + bend * 0.4), (x0 + sd * ln, yy + bend)]
            centre = catmull(ctrl, 8, closed=False)
            pts = tapered(centre, rnd.uniform(11, 13) * scale, 0.75)
            out.append(("fill", pts))
            out.append(("ring", pts))
        y += 19 * scale
        side = -side
    return out


def mask_tiger():
    svg = overlay_svg("tiger stripes in white with dark edges, for tinting")
    draw_marks(svg, tiger_marks(70, 100, 7), NAIL_CLIP, 2.4)
    return svg


def giraffe_marks(box_w, box_h, seed, scale=1.0):
    """Patches with narrow gaps between them (rounded Voronoi cells)."""
    rnd = random.Random(seed)
    pts = []
    step = 21 * scale
    row = 0
    y = -4 * scale
    while y < box_h + step:
        x = (0 if row % 2 else step / 2) - 4 * scale
        while x < box_w + step:
            pts.append((x + rnd.uniform(-4, 4) * scale, y + rnd.uniform(-4, 4) * scale))
            x += step
        y += step * 0.9
        row += 1
    out = []
    for cell in voronoi_cells(pts, (-20, -20, box_w + 20, box_h + 20), 5 * scale):
        if len(cell) >= 3:
            poly = chaikin(cell, 3)
            out.append(("fill", poly))
            out.append(("ring", poly))
    return out


def mask_giraffe():
    svg = overlay_svg("giraffe patches in white with dark edges, for tinting")
    draw_marks(svg, giraffe_marks(70, 100, 5), NAIL_CLIP, 2.4)
    return svg


def mask_dalmatian():
    svg = overlay_svg("dalmatian dots in white with dark edges, for tinting")
    rnd = random.Random(3)
    dots = [(16, 16, 5), (42, 10, 4), (58, 30, 6), (30, 32, 4), (12, 48, 6), (46, 54, 5), (26, 66, 3.5),
            (58, 74, 4.5), (18, 84, 5), (40, 86, 3.5), (64, 50, 3), (36, 44, 2.5), (52, 92, 3)]
    for x, y, r in dots:
        add_clipped(svg, blob_pts(x, y, [r * rnd.uniform(0.9, 1.15) for _ in range(5)], rnd.uniform(0, 90)),
                    "#ffffff", MASK_LINE, 2.2)
    return svg


def mask_cow():
    svg = overlay_svg("cow patches in white with dark edges, for tinting")
    rnd = random.Random(9)
    for x, y, r in ((14, 20, 14), (58, 40, 13), (22, 72, 12), (60, 86, 9), (40, 4, 7)):
        radii = [r * rnd.uniform(0.7, 1.2) for _ in range(8)]
        add_clipped(svg, blob_pts(x, y, radii, rnd.uniform(0, 45), n_per=6), "#ffffff", MASK_LINE, 2.6)
    return svg


MASKS = [mask_leopard, mask_zebra, mask_tiger, mask_giraffe, mask_dalmatian, mask_cow]


def texture_button():
    svg = Svg(110, 110, "texture swatch button; white face takes the polish tint")
    svg.add(el("circle", cx=55, cy=58.5, r=48, fill="#d9d2dc", stroke=PLUM, stroke_width=6))
    face = svg.radial([(0, "#ffffff"), (1, "#f1eef3")], 48, 44, 52)
    svg.add(el("circle", cx=55, cy=53.5, r=48, fill=face, stroke=PLUM, stroke_width=6))
    return svg


def texture_inner(n):
    """The texture's marks on an 80 x 80 disc, white-based for the texture tint."""
    svg = Svg(80, 80, "inner image of a texture swatch; white marks take the texture tint")
    draw_marks(svg, _mask_marks(n), circle_pts(40, 40, 37, 64), 3)
    return svg


def _mask_marks(n):
    """Swatch versions of the six textures in an 80 x 80 box (larger, fewer marks)."""
    rnd = random.Random(100 + n)
    out = []
    if n == 1:
        return leopard_marks(80, 80, 21, 1.25)
    if n == 3:
        return tiger_marks(80, 80, 23, 1.2)
    if n == 4:
        return giraffe_marks(80, 80, 24, 1.25)
    if n == 2:
        for i, y in enumerate((10, 28, 46, 64, 82)):
            side = -1 if i % 2 else 1
            top = [(-6, y - 4), (20, y - 6 + side * 3), (40, y - 3), (60, y - 6 - side * 3), (86, y - 3)]
            bot = [(86, y + 3), (60, y + 1 - side * 2), (40, y + 4), (20, y + 1 + side * 2), (-6, y + 4)]
            pts = catmull(top, 6, False) + catmull(bot, 6, False)
            out.append(("fill", pts))
            out.append(("ring", pts))
    elif n == 5:
        for x, y, r in ((20, 20, 6), (50, 16, 5), (64, 42, 7), (34, 40, 4.5), (14, 56, 6.5), (46, 64, 5.5),
                        (70, 66, 4), (28, 72, 4)):
            pts = blob_pts(x, y, [r * rnd.uniform(0.9, 1.15) for _ in range(5)], rnd.uniform(0, 90))
            out.append(("fill", pts))
            out.append(("ring", pts))
    else:
        for x, y, r in ((18, 22, 15), (62, 40, 14), (26, 68, 13), (70, 78, 8)):
            pts = blob_pts(x, y, [r * rnd.uniform(0.7, 1.2) for _ in range(8)], rnd.uniform(0, 45), n_per=6)
            out.append(("fill", pts))
            out.append(("ring", pts))
    return out


def pattern_hearts():
    svg = overlay_svg("pattern: little hearts")
    cols = [HOT_PINK, "#ff4d6d", "#ffffff", LILAC]
    spots = [(18, 20, 14, -12), (48, 16, 12, 10), (34, 40, 15, 0), (14, 58, 12, 8), (54, 52, 13, -8),
             (30, 76, 13, 12), (56, 82, 11, -6), (10, 90, 9, 0)]
    for i, (x, y, s, rot) in enumerate(spots):
        add_clipped(svg, heart_pts(x, y, s, rot), cols[i % 4], PLUM, 2.2)
    return svg


def pattern_stars():
    svg = overlay_svg("pattern: stars and twinkles")
    cols = ["#ffd23f", "#ffffff", "#7fe0c4", "#ffd23f", LILAC]
    spots = [(20, 22, 9, -90), (50, 18, 7, -80), (36, 46, 10, -95), (14, 62, 7, -85), (56, 60, 8, -92),
             (28, 84, 8, -88), (56, 88, 6, -90)]
    for i, (x, y, r, rot) in enumerate(spots):
        add_clipped(svg, star_pts(x, y, r, r * 0.45, 5, rot), cols[i % 5], PLUM, 2)
    for x, y in ((42, 30), (22, 40), (48, 74), (14, 80), (62, 40)):
        svg.add(f'<path d="{sparkle_path(x, y, 3.5, 0.15)}" fill="#ffffff" opacity="0.95"/>')
    return svg


def pattern_dots():
    svg = overlay_svg("pattern: polka dots")
    cols = ["#ffffff", YELLOW, MINT, "#ffffff", PINK]
    i = 0
    for row, y in enumerate(range(8, 104, 14)):
        for x in range(6 if row % 2 else 13, 76, 14):
            add_clipped(svg, circle_pts(x, y, 4.6, 24), cols[i % 5], PLUM, 1.8)
            i += 1
    return svg


def pattern_rainbow():
    svg = overlay_svg("pattern: rainbow stripes across the nail")
    cols = ["#ff4d6d", "#ff9a3d", "#ffd23f", "#3ddbb0", "#4db8ff", "#a06cff"]
    for i, col in enumerate(cols):
        y0 = 40 + i * 10
        band = [(-10, y0 - 16), (80, y0 - 30), (80, y0 - 20), (-10, y0 - 6)]
        add_clipped(svg, band, col)
    for i in range(1, len(cols)):
        y0 = 40 + i * 10
        lines = clip_polyline([(-10, y0 - 16), (80, y0 - 30)], NAIL_CLIP, closed=False)
        if lines:
            svg.add(f'<path d="{multi_path(lines, False)}" stroke="#ffffff" stroke-width="1.2" opacity="0.6"/>')
    # a small cloud at the end of the rainbow
    for cx, cy, r in ((20, 86, 7), (29, 82, 8), (38, 86, 7)):
        add_clipped(svg, circle_pts(cx, cy, r, 28), "#ffffff", PLUM, 2)
    add_clipped(svg, [(14, 86), (44, 86), (44, 92), (14, 92)], "#ffffff")
    return svg


def flower_polys(cx, cy, r, petals=5, rot=0.0):
    out = []
    for i in range(petals):
        a = math.radians(rot + 360 * i / petals)
        px, py = cx + math.cos(a) * r * 0.62, cy + math.sin(a) * r * 0.62
        out.append(circle_pts(px, py, 0, 20, rx=r * 0.48, ry=r * 0.4, rot=math.degrees(a)))
    return out


def pattern_flowers():
    svg = overlay_svg("pattern: little flowers")
    cols = ["#ffffff", PINK, LILAC, "#ffffff", YELLOW]
    spots = [(20, 22, 12, 0), (50, 34, 14, 20), (18, 58, 13, 10), (50, 70, 12, 30), (28, 90, 11, 5),
             (62, 8, 9, 15)]
    for i, (x, y, r, rot) in enumerate(spots):
        for p in flower_polys(x, y, r, 5, rot):
            add_clipped(svg, p, cols[i % 5], PLUM, 1.8)
        add_clipped(svg, circle_pts(x, y, r * 0.28, 20), "#ffd23f" if cols[i % 5] != YELLOW else HOT_PINK, PLUM,
                    1.6)
    for x, y in ((36, 14), (36, 48), (6, 76), (64, 52), (44, 90)):
        add_clipped(svg, circle_pts(x, y, 2.2, 12), "#ffffff")
    return svg


def pattern_french():
    svg = overlay_svg("pattern: french tip")
    # the smile line of the tip dips towards the middle of the nail
    edge = [(75 - i * 80 / 30, 24 + 12 * math.sin(math.pi * i / 30)) for i in range(31)]
    add_clipped(svg, [(-5, -5), (75, -5)] + edge, "#ffffff")
    lines = clip_polyline(edge, NAIL_CLIP, closed=False)
    if lines:
        svg.add(f'<path d="{multi_path(lines, False)}" fill="none" stroke="{PLUM}" stroke-width="2.2" '
                f'stroke-linecap="round"/>')
    # a row of tiny pearls under the tip
    for x in (16, 26, 35, 44, 54):
        y = 24 + 12 * math.sin(math.pi * (75 - x) / 80) + 6
        svg.add(el("circle", cx=x, cy=y, r=2.6, fill="#fff4e6", stroke=PLUM, stroke_width=1.4))
    return svg


PATTERNS = [pattern_hearts, pattern_stars, pattern_dots, pattern_rainbow, pattern_flowers, pattern_french]


# ------------------------------------------------------------------ the hand

# nail N: hand-local centre (x, y), angle in degrees (anticlockwise), height in units
NAILS = [
    (2.26, 0.57, -15.0, 0.344),
    (1.09, 1.76, -3.4, 0.393),
    (0.04, 2.11, -0.67, 0.458),
    (-1.05, 1.77, 5.9, 0.458),
    (-2.26, -1.85, 31.8, 0.545),
]
FINGER_TIP_W = 1.85   # finger width at the nail over nail width
NAIL_ASPECT = 0.7


def P(x, y):
    return (325 + 100 * x, 350 - 100 * y)


def axes(deg):
    a = math.radians(deg)
    u = (-math.sin(a), math.cos(a))    # along the finger, towards the tip
    n = (math.cos(a), math.sin(a))     # across, to the finger's right
    return u, n


def add(p, v, k=1.0):
    return (p[0] + v[0] * k, p[1] + v[1] * k)


# the wrist's edges just above the sleeve cuff; the bracelet sits between them
WRIST_L, WRIST_R = (-1.15, -2.98), (1.42, -2.98)
CUFF_TOP = -2.9


class Finger:
    def __init__(self, i, length, base_scale=1.12, tip_gap=0.09):
        x, y, ang, h = NAILS[i]
        self.c = (x, y)
        self.u, self.n = axes(ang)
        self.h = h
        nail_w = h * NAIL_ASPECT
        self.w_tip = nail_w * FINGER_TIP_W
        self.w_base = self.w_tip * base_scale
        self.r = self.w_tip / 2
        self.tip = add(self.c, self.u, h / 2 + tip_gap)         # the very end of the finger
        self.tc = add(self.tip, self.u, -self.r)                 # centre of the tip's round
        self.base = add(self.c, self.u, -(length - h / 2 - tip_gap))
        self.left_tip = add(self.tc, self.n, -self.r)
        self.right_tip = add(self.tc, self.n, self.r)
        self.left_base = add(self.base, self.n, -self.w_base / 2)
        self.right_base = add(self.base, self.n, self.w_base / 2)

    def at(self, t, side):
        """A point t units from the tip back along the finger, on side -1/0/+1."""
        p = add(self.tip, self.u, -t)
        frac = min(1.0, max(0.0, (t - self.r) / max(1e-6, (self.length() - self.r))))
        w = self.w_tip + (self.w_base - self.w_tip) * frac
        return add(p, self.n, side * w / 2)

    def length(self):
        return math.hypot(self.tip[0] - self.base[0], self.tip[1] - self.base[1])


def hand_geometry():
    fingers = [Finger(0, 1.15, 1.12, 0.08), Finger(1, 1.6, 1.12, 0.08), Finger(2, 1.78, 1.12, 0.08),
               Finger(3, 1.65, 1.12, 0.08), Finger(4, 1.1, 1.08, 0.08)]
    return fingers


def hand_outline(fingers):
    """One clockwise-on-screen path around thumb, palm and fingers, in px."""
    f1, f2, f3, f4, th = fingers
    segs = []

    def M(p):
        q = P(*p)
        segs.append(f"M{f(q[0])},{f(q[1])}")

    def L(p):
        q = P(*p)
        segs.append(f"L{f(q[0])},{f(q[1])}")

    def C(c1, c2, p):
        a, b, c = P(*c1), P(*c2), P(*p)
        segs.append(f"C{f(a[0])},{f(a[1])} {f(b[0])},{f(b[1])} {f(c[0])},{f(c[1])}")

    def A(r, p):
        q = P(*p)
        segs.append(f"A{f(r * 100)},{f(r * 100)} 0 0 1 {f(q[0])},{f(q[1])}")

    wrist_l, wrist_r = WRIST_L, WRIST_R
    M((wrist_l[0], -3.45))
    L(wrist_l)
    # the round heel of the thumb, then up its outer side
    C(add(wrist_l, (-0.3, 0.06)), add(th.left_base, th.u, -0.25), th.left_base)
    L(th.left_tip)
    A(th.r, th.right_tip)
    L(th.right_base)
    # the web between thumb and index finger, then up the palm's side
    C(add(add(th.right_base, th.u, -0.32), th.n, 0.22), add(add(f4.left_base, f4.u, -1.0), (-0.1, 0)), f4.left_base)
    for a, b in ((f4, f3), (f3, f2), (f2, f1)):
        L(a.left_tip)
        A(a.r, a.right_tip)
        L(a.right_base)
        C(add(a.right_base, a.u, -0.16), add(b.left_base, b.u, -0.16), b.left_base)
    L(f1.left_tip)
    A(f1.r, f1.right_tip)
    L(f1.right_base)
    # the little-finger side of the palm down to the wrist
    C(add(f1.right_base, f1.u, -0.7), (wrist_r[0] + 0.1, -2.3), wrist_r)
    L((wrist_r[0], -3.45))
    segs.append("Z")
    return " ".join(segs)


# The skin of the decoration scene's own hand; the other customers' palettes are in deco_svg.SKIN_TONES.
PEACH_SKIN = SKIN_TONES["peach"]


def hand(tone=PEACH_SKIN, comment="back of the hand, fingers up; no nails drawn (nail sprites sit on the fingertips)"):
    fingers = hand_geometry()
    svg = Svg(650, 700, comment)
    outline = hand_outline(fingers)
    s0, s1, s2 = tone["skin"]
    skin = svg.radial([(0, s0), (0.6, s1), (1, s2)], 300, 300, 380)
    # soft drop shadow
    svg.add(f'<path d="{outline}" transform="translate(7,9)" fill="{PLUM}" opacity="0.16"/>')
    svg.add(f'<path d="{outline}" fill="{skin}" stroke="{PLUM}" stroke-width="5" stroke-linejoin="round"/>')
    # shade along the little-finger side and under the knuckles
    f1, f2, f3, f4, th = fingers
    shade = tone["shade"]
    for fg in (f1, f2, f3, f4):
        a = P(*fg.at(fg.r * 1.2, 0.62))
        b = P(*fg.at(fg.length() - 0.1, 0.7))
        svg.add(f'<path d="M{f(a[0])},{f(a[1])} L{f(b[0])},{f(b[1])}" stroke="{shade}" '
                f'stroke-width="{f(fg.w_tip * 100 * 0.22)}" stroke-linecap="round" opacity="0.5"/>')
    a, b = P(*th.at(th.r * 1.2, 0.62)), P(*th.at(th.length() - 0.15, 0.66))
    svg.add(f'<path d="M{f(a[0])},{f(a[1])} L{f(b[0])},{f(b[1])}" stroke="{shade}" '
            f'stroke-width="{f(th.w_tip * 100 * 0.22)}" stroke-linecap="round" opacity="0.5"/>')
    # knuckle creases: two little arcs at the middle joint of each finger, one on the thumb
    crease = tone["crease"]
    for fg in (f1, f2, f3, f4, th):
        t = fg.h + 0.26 + (0.1 if fg is th else 0)
        for k, dt in enumerate((0.0, 0.07)):
            l, m, r = fg.at(t + dt, -0.28), fg.at(t + dt + 0.035, 0), fg.at(t + dt, 0.28)
            l, m, r = P(*l), P(*m), P(*r)
            svg.add(f'<path d="M{f(l[0])},{f(l[1])} Q{f(m[0])},{f(m[1])} {f(r[0])},{f(r[1])}" fill="none" '
                    f'stroke="{crease}" stroke-width="{3 if k == 0 else 2.4}" stroke-linecap="round" '
                    f'opacity="{0.75 if k == 0 else 0.5}"/>')
    # knuckle dimples on the back of the palm
    for fg in (f4, f3, f2, f1):
        c = add(fg.base, fg.u, -0.22)
        l, r = P(*add(c, fg.n, -0.1)), P(*add(c, fg.n, 0.1))
        m = P(*add(c, fg.u, 0.05))
        svg.add(f'<path d="M{f(l[0])},{f(l[1])} Q{f(m[0])},{f(m[1])} {f(r[0])},{f(r[1])}" fill="none" '
                f'stroke="{crease}" stroke-width="2.6" stroke-linecap="round" opacity="0.45"/>')
        bl = P(*add(c, fg.u, -0.06))
        svg.add(el("ellipse", cx=bl[0], cy=bl[1], rx=14, ry=8, fill=tone["blush"], opacity=0.35))
    # rosy fingertips around where the nails sit
    for fg in (f1, f2, f3, f4, th):
        p = P(*add(fg.c, fg.u, -fg.h * 0.62))
        svg.add(el("ellipse", cx=p[0], cy=p[1], rx=fg.w_tip * 38, ry=fg.w_tip * 20, fill=tone["blush"],
                   opacity=0.22, transform=f"rotate({f(-math.degrees(math.atan2(fg.u[1], fg.u[0])) + 90)} "
                                           f"{f(p[0])} {f(p[1])})"))
    # finger-side shine
    for fg in (f2, f3, f4, th):
        a, b = P(*fg.at(fg.h + 0.12, -0.55)), P(*fg.at(fg.h + 0.5, -0.55))
        svg.add(f'<path d="M{f(a[0])},{f(a[1])} L{f(b[0])},{f(b[1])}" stroke="#ffffff" stroke-width="5" '
                f'stroke-linecap="round" opacity="0.55"/>')
    cuff(svg)
    return svg


def cuff(svg):
    """A ruffled sleeve cuff over the wrist, so the arm ends neatly."""
    top, bot = P(0, CUFF_TOP)[1], 697
    xl, xr = P(-1.45, 0)[0], P(1.72, 0)[0]
    n = 7
    w = (xr - xl) / n
    d = f"M{f(xl)},{f(top + 10)}"
    for i in range(n):
        x0 = xl + i * w
        d += f" Q{f(x0 + w / 2)},{f(top - 14)} {f(x0 + w)},{f(top + 10)}"
    d += f" L{f(xr + 4)},{f(bot - 14)} Q{f(xr + 4)},{f(bot)} {f(xr - 12)},{f(bot)} L{f(xl + 12)},{f(bot)} " \
         f"Q{f(xl - 4)},{f(bot)} {f(xl - 4)},{f(bot - 14)} Z"
    fill = svg.linear([(0, "#ffc2df"), (1, PINK)], 0, top - 14, 0, bot)
    svg.add(f'<path d="{d}" fill="{fill}" stroke="{PLUM}" stroke-width="5" stroke-linejoin="round"/>')
    # band and polka dots
    y = top + 26
    svg.add(f'<path d="M{f(xl + 2)},{f(y)} L{f(xr + 2)},{f(y)}" stroke="{PLUM}" stroke-width="3" '
            f'stroke-linecap="round" opacity="0.5"/>')
    for i in range(n):
        cx = xl + (i + 0.5) * w
        svg.add(el("circle", cx=cx, cy=top + 3, r=5, fill="#ffffff", opacity=0.9))
        svg.add(el("circle", cx=cx + w / 2, cy=y + 16, r=4.5, fill="#ffffff", opacity=0.85))
    svg.add(f'<path d="M{f(xl + 14)},{f(y + 6)} L{f(xl + 14)},{f(bot - 12)}" stroke="#ffffff" stroke-width="5" '
            f'stroke-linecap="round" opacity="0.6"/>')


# ------------------------------------------------------------------ main

def main():
    made_by(__file__)
    for kind in ("round", "square", "almond"):
        bare_nail(kind).save(f"nails/nail_shape_{kind}.svg")
    nail_hint().save("nails/nail_hint.svg")
    for i, (name, col) in enumerate(POLISH, start=1):
        polish_bottle(i, col).save(f"polish/polish_bottle_{i}.svg")
        polish_cap(i, CAP_COLORS[i - 1]).save(f"polish/polish_cap_{i}.svg")
        polish_dot(i, col).save(f"polish/polish_dot_{i}.svg")
        polish_nail(i, col).save(f"polish/polish_nail_{i}.svg")
    for i, fn in enumerate(MASKS, start=1):
        fn().save(f"masks/animal_mask_{i}.svg")
        texture_button().save(f"masks/texture_button_{i}.svg")
        texture_inner(i).save(f"masks/texture_button_inner_{i}.svg")
    for i, fn in enumerate(PATTERNS, start=1):
        fn().save(f"patterns/pattern_{i}.svg")
    hand().save("hand/hand.svg")


if __name__ == "__main__":
    main()
