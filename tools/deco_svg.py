"""Small helpers shared by the decoration-scene art generators.

The game rasterises SVG with nanosvg, so everything here writes only plain
shapes, paths, gradients, opacity and transforms. Overlays that must stay on
the nail are clipped here in Python (nanosvg has no clipPath): shapes are
flattened to polygons and cut against the nail outline.

Files go under the repository's content/ folder, or under $CONTENT_OUT when it
is set (tools/check_generated.sh uses that to compare fresh output with the
committed files). Every file names the tool that made it, so a tool must call
made_by(__file__) before it saves anything.
"""

import math
import os

PLUM = "#5b2a4e"
PLUM_DARK = "#3d1a35"
PINK = "#ff8fc7"
HOT_PINK = "#ff5fa2"
LILAC = "#c9a0ff"
MINT = "#7fe0c4"
YELLOW = "#ffd166"
CREAM = "#fff4e6"
WHITE = "#ffffff"
# The texture tints, in swatch order: the scene's textureColors and the swatch art are made from this one list.
TEXTURE_COLOURS = ["#ff4d6d", "#ff9a3d", "#ffd23f", "#3ddbb0", "#4db8ff", "#a06cff", "#ff8fc7", "#5b2a4e"]

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
CONTENT = os.environ.get("CONTENT_OUT") or os.path.join(ROOT, "content")
SPRITES = os.path.join(CONTENT, "sprites", "decoration")

_maker = None


def made_by(tool_file):
    """Names the tool whose files follow, as tools/NAME, in each file's first comment."""
    global _maker
    _maker = "tools/" + os.path.basename(tool_file)


def f(v):
    """A coordinate with at most two decimals and no trailing zeros."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


class Svg:
    """Collects defs and body lines and writes one nanosvg-friendly file."""

    def __init__(self, w, h, comment=None):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.comment = comment
        self._ids = 0

    def add(self, line):
        self.body.append(line)

    def uid(self, stem):
        self._ids += 1
        return f"{stem}{self._ids}"

    def linear(self, stops, x1, y1, x2, y2, units="userSpaceOnUse"):
        gid = self.uid("g")
        self.defs.append(
            f'<linearGradient id="{gid}" x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" '
            f'gradientUnits="{units}">' + _stops(stops) + "</linearGradient>")
        return f"url(#{gid})"

    def radial(self, stops, cx, cy, r, units="userSpaceOnUse", fx=None, fy=None):
        gid = self.uid("g")
        focus = "" if fx is None else f' fx="{f(fx)}" fy="{f(fy)}"'
        self.defs.append(
            f'<radialGradient id="{gid}" cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}"{focus} '
            f'gradientUnits="{units}">' + _stops(stops) + "</radialGradient>")
        return f"url(#{gid})"

    def text(self):
        if _maker is None:
            raise RuntimeError("deco_svg.made_by() was not called: every file must name the tool that made it")
        out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
               f'viewBox="0 0 {self.w} {self.h}">',
               f"  <!-- made by {_maker}; edit the tool, not this file -->"]
        if self.comment:
            out.append(f"  <!-- {self.comment} -->")
        if self.defs:
            out.append("  <defs>")
            out += ["    " + d for d in self.defs]
            out.append("  </defs>")
        out += ["  " + b for b in self.body]
        out.append("</svg>")
        return "\n".join(out) + "\n"

    def save(self, rel):
        path = os.path.join(SPRITES, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as fh:
            fh.write(self.text())
        return path


def _stops(stops):
    parts = []
    for st in stops:
        off, col = st[0], st[1]
        op = f' stop-opacity="{f(st[2])}"' if len(st) > 2 else ""
        parts.append(f'<stop offset="{f(off)}" stop-color="{col}"{op}/>')
    return "".join(parts)


def attrs(**kw):
    """Keyword arguments as SVG attributes; underscores become dashes."""
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append(f'{k.replace("_", "-")}="{f(v) if isinstance(v, (int, float)) else v}"')
    return " ".join(out)


def el(tag, **kw):
    return f"<{tag} {attrs(**kw)}/>"


# ----------------------------------------------------------------- geometry

def poly_path(pts, closed=True):
    if not pts:
        return ""
    d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts)
    return d + (" Z" if closed else "")


def multi_path(polys, closed=True):
    return " ".join(poly_path(p, closed) for p in polys if len(p) >= 2)


def cubic(p0, p1, p2, p3, n=16):
    out = []
    for i in range(1, n + 1):
        t = i / n
        a = (1 - t) ** 3
        b = 3 * (1 - t) ** 2 * t
        c = 3 * (1 - t) * t * t
        d = t ** 3
        out.append((a * p0[0] + b * p1[0] + c * p2[0] + d * p3[0],
                    a * p0[1] + b * p1[1] + c * p2[1] + d * p3[1]))
    return out


def quad(p0, p1, p2, n=12):
    out = []
    for i in range(1, n + 1):
        t = i / n
        out.append(((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
                    (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1]))
    return out


class Shape:
    """A closed outline made of line and cubic segments, kept both as an SVG
    path and as a dense polygon (for clipping and insetting)."""

    def __init__(self, start):
        self.d = [f"M{f(start[0])},{f(start[1])}"]
        self.pts = [start]

    def line(self, p):
        self.d.append(f"L{f(p[0])},{f(p[1])}")
        self.pts.append(p)
        return self

    def curve(self, c1, c2, p):
        self.d.append(f"C{f(c1[0])},{f(c1[1])} {f(c2[0])},{f(c2[1])} {f(p[0])},{f(p[1])}")
        self.pts += cubic(self.pts[-1], c1, c2, p, 24)
        return self

    def path(self):
        return " ".join(self.d) + " Z"

    def polygon(self):
        pts = self.pts[:]
        if _dist(pts[0], pts[-1]) < 1e-6:
            pts.pop()
        return pts


def _dist(a, b):
    return math.hypot(a[0] - b[0], a[1] - b[1])


def area(poly):
    s = 0.0
    for i in range(len(poly)):
        x1, y1 = poly[i]
        x2, y2 = poly[(i + 1) % len(poly)]
        s += x1 * y2 - x2 * y1
    return s / 2


def inset(poly, d):
    """Moves every vertex of a convex polygon inward by d (dense polygons only)."""
    sign = 1 if area(poly) > 0 else -1
    out = []
    n = len(poly)
    for i in range(n):
        p0, p1, p2 = poly[i - 1], poly[i], poly[(i + 1) % n]
        tx, ty = p2[0] - p0[0], p2[1] - p0[1]
        ln = math.hypot(tx, ty) or 1
        # inward normal for a counter-clockwise (positive area) polygon is (-ty, tx)
        nx, ny = -ty / ln * sign, tx / ln * sign
        out.append((p1[0] + nx * d, p1[1] + ny * d))
    return out


def clip(subject, clipper):
    """Sutherland-Hodgman: subject polygon cut by a convex clip polygon."""
    if area(clipper) < 0:
        clipper = clipper[::-1]
    out = subject[:]
    for i in range(len(clipper)):
        a, b = clipper[i], clipper[(i + 1) % len(clipper)]
        inp, out = out, []
        if not inp:
            break

        def inside(p):
            return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) >= 0

        def cross(p, q):
            x1, y1, x2, y2 = p[0], p[1], q[0], q[1]
            dx, dy = b[0] - a[0], b[1] - a[1]
            den = (x2 - x1) * dy - (y2 - y1) * dx
            if abs(den) < 1e-12:
                return q
            t = ((a[0] - x1) * dy - (a[1] - y1) * dx) / den
            return (x1 + (x2 - x1) * t, y1 + (y2 - y1) * t)

        s = inp[-1]
        for e in inp:
            if inside(e):
                if not inside(s):
                    out.append(cross(s, e))
                out.append(e)
            elif inside(s):
                out.append(cross(s, e))
            s = e
    return out


def clip_polyline(pts, clipper, closed=True):
    """Pieces of a polyline (or closed outline) that lie inside a convex polygon."""
    if area(clipper) < 0:
        clipper = clipper[::-1]
    seq = pts + [pts[0]] if closed else pts
    pieces, cur = [], []
    for i in range(len(seq) - 1):
        seg = _clip_segment(seq[i], seq[i + 1], clipper)
        if seg is None:
            if len(cur) >= 2:
                pieces.append(cur)
            cur = []
            continue
        p, q = seg
        if cur and _dist(cur[-1], p) < 1e-6:
            cur.append(q)
        else:
            if len(cur) >= 2:
                pieces.append(cur)
            cur = [p, q]
    if len(cur) >= 2:
        pieces.append(cur)
    return pieces


def _clip_segment(p, q, clipper):
    t0, t1 = 0.0, 1.0
    dx, dy = q[0] - p[0], q[1] - p[1]
    for i in range(len(clipper)):
        a, b = clipper[i], clipper[(i + 1) % len(clipper)]
        ex, ey = b[0] - a[0], b[1] - a[1]
        # inside: cross(e, p - a) >= 0
        num = ex * (p[1] - a[1]) - ey * (p[0] - a[0])
        den = ex * dy - ey * dx
        if abs(den) < 1e-12:
            if num < 0:
                return None
            continue
        t = -num / den
        if den > 0:
            t0 = max(t0, t)
        else:
            t1 = min(t1, t)
        if t0 > t1:
            return None
    return ((p[0] + dx * t0, p[1] + dy * t0), (p[0] + dx * t1, p[1] + dy * t1))


def circle_pts(cx, cy, r, n=40, rx=None, ry=None, rot=0.0):
    rx = r if rx is None else rx
    ry = r if ry is None else ry
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    out = []
    for i in range(n):
        a = 2 * math.pi * i / n
        x, y = rx * math.cos(a), ry * math.sin(a)
        out.append((cx + x * c - y * s, cy + x * s + y * c))
    return out


def blob_pts(cx, cy, radii, rot=0.0, n_per=10, sx=1.0, sy=1.0):
    """A smooth closed blob through points at the given radii (Catmull-Rom)."""
    k = len(radii)
    ctrl = []
    for i, r in enumerate(radii):
        a = 2 * math.pi * i / k + math.radians(rot)
        ctrl.append((cx + r * math.cos(a) * sx, cy + r * math.sin(a) * sy))
    return catmull(ctrl, n_per)


def catmull(ctrl, n_per=10, closed=True):
    out = []
    k = len(ctrl)
    rng = range(k) if closed else range(k - 1)
    for i in rng:
        p0 = ctrl[(i - 1) % k] if closed or i > 0 else ctrl[0]
        p1 = ctrl[i]
        p2 = ctrl[(i + 1) % k]
        p3 = ctrl[(i + 2) % k] if closed or i + 2 < k else ctrl[-1]
        for j in range(n_per):
            t = j / n_per
            t2, t3 = t * t, t * t * t
            x = 0.5 * (2 * p1[0] + (-p0[0] + p2[0]) * t + (2 * p0[0] - 5 * p1[0] + 4 * p2[0] - p3[0]) * t2
                       + (-p0[0] + 3 * p1[0] - 3 * p2[0] + p3[0]) * t3)
            y = 0.5 * (2 * p1[1] + (-p0[1] + p2[1]) * t + (2 * p0[1] - 5 * p1[1] + 4 * p2[1] - p3[1]) * t2
                       + (-p0[1] + 3 * p1[1] - 3 * p2[1] + p3[1]) * t3)
            out.append((x, y))
    if not closed:
        out.append(ctrl[-1])
    return out


def heart_pts(cx, cy, size, rot=0.0, n=48):
    """Heart of about `size` width centred on (cx, cy), point down."""
    out = []
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    for i in range(n):
        t = 2 * math.pi * i / n
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        x, y = x * size / 34, (y + 2) * size / 34
        out.append((cx + x * c - y * s, cy + x * s + y * c))
    return out


def star_pts(cx, cy, r_out, r_in, points=5, rot=-90.0):
    out = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + 180.0 * i / points)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def rounded_star_path(cx, cy, r_out, r_in, points=5, rot=-90.0, soft=0.35):
    """A star with rounded tips as an SVG path (quadratic corners)."""
    pts = star_pts(cx, cy, r_out, r_in, points, rot)
    n = len(pts)
    d = []
    for i in range(n):
        p, nx = pts[i], pts[(i + 1) % n]
        a = (p[0] + (nx[0] - p[0]) * soft, p[1] + (nx[1] - p[1]) * soft)
        b = (p[0] + (nx[0] - p[0]) * (1 - soft), p[1] + (nx[1] - p[1]) * (1 - soft))
        if i == 0:
            d.append(f"M{f(a[0])},{f(a[1])}")
        d.append(f"L{f(b[0])},{f(b[1])}")
        nn = pts[(i + 2) % n]
        a2 = (nx[0] + (nn[0] - nx[0]) * soft, nx[1] + (nn[1] - nx[1]) * soft)
        d.append(f"Q{f(nx[0])},{f(nx[1])} {f(a2[0])},{f(a2[1])}")
    return " ".join(d) + " Z"


def heart_path(cx, cy, size):
    """The studio's heart (same curve as the menu art), scaled to `size` wide."""
    s = size / 30.0
    pts = [(0, -4), (-3, -12), (-15, -11), (-15, -2), (-15, 6), (-6, 11), (0, 16),
           (6, 11), (15, 6), (15, -2), (15, -11), (3, -12), (0, -4)]
    p = [(cx + x * s, cy + (y - 2) * s) for x, y in pts]
    d = f"M{f(p[0][0])},{f(p[0][1])}"
    for i in range(1, len(p), 3):
        d += f" C{f(p[i][0])},{f(p[i][1])} {f(p[i + 1][0])},{f(p[i + 1][1])} {f(p[i + 2][0])},{f(p[i + 2][1])}"
    return d + " Z"


def sparkle_path(cx, cy, r, pinch=0.18):
    """Four-pointed twinkle like the loading screen's sparkle."""
    k = r * pinch
    return (f"M{f(cx)},{f(cy - r)} Q{f(cx + k)},{f(cy - k)} {f(cx + r)},{f(cy)} "
            f"Q{f(cx + k)},{f(cy + k)} {f(cx)},{f(cy + r)} Q{f(cx - k)},{f(cy + k)} {f(cx - r)},{f(cy)} "
            f"Q{f(cx - k)},{f(cy - k)} {f(cx)},{f(cy - r)} Z")


# ----------------------------------------------------------------- buttons

def round_button(svg, cx, cy, r, top, bottom, lip, stroke=7.0):
    """The studio's pressable round button: a darker lip, a gradient face and a gloss."""
    lift = r * 0.068
    face = svg.linear([(0, top), (1, bottom)], 0, cy - lift - r, 0, cy - lift + r)
    svg.add(el("circle", cx=cx, cy=cy + lift, r=r, fill=lip, stroke=PLUM, stroke_width=stroke))
    svg.add(el("circle", cx=cx, cy=cy - lift, r=r, fill=face, stroke=PLUM, stroke_width=stroke))
    gloss(svg, cx, cy - lift, r)
    return cy - lift


def gloss(svg, cx, cy, r, opacity=0.45):
    r1, r2 = r * 0.84, r * 0.70
    a0, a1 = math.radians(200), math.radians(282)

    def pt(rr, a):
        return cx + rr * math.cos(a), cy + rr * math.sin(a)

    p0, p1 = pt(r1, a0), pt(r1, a1)
    q1, q0 = pt(r2, a1), pt(r2, a0)
    d = (f"M{f(p0[0])},{f(p0[1])} A{f(r1)},{f(r1)} 0 0 1 {f(p1[0])},{f(p1[1])} "
         f"Q{f((p1[0] + q1[0]) / 2 + r * 0.02)},{f((p1[1] + q1[1]) / 2)} {f(q1[0])},{f(q1[1])} "
         f"A{f(r2)},{f(r2)} 0 0 0 {f(q0[0])},{f(q0[1])} "
         f"Q{f((p0[0] + q0[0]) / 2)},{f((p0[1] + q0[1]) / 2 + r * 0.02)} {f(p0[0])},{f(p0[1])} Z")
    svg.add(f'<path d="{d}" fill="#ffffff" opacity="{f(opacity)}"/>')
    g = pt(r * 0.78, math.radians(-52))
    svg.add(el("circle", cx=g[0], cy=g[1], r=r * 0.07, fill="#ffffff", opacity=0.8))


def outlined(svg, d, inner, outer=PLUM, w_outer=None, w_inner=None, cap="round", join="round", extra=""):
    """An icon stroke: a thick plum stroke under a thinner coloured one."""
    svg.add(f'<path d="{d}" fill="none" stroke="{outer}" stroke-width="{f(w_outer)}" '
            f'stroke-linecap="{cap}" stroke-linejoin="{join}"{extra}/>')
    svg.add(f'<path d="{d}" fill="none" stroke="{inner}" stroke-width="{f(w_inner)}" '
            f'stroke-linecap="{cap}" stroke-linejoin="{join}"{extra}/>')


def halfplane(poly, a, nrm, off):
    """Keeps the part of poly where dot(p - a, nrm) <= -off."""
    def side(p):
        return (p[0] - a[0]) * nrm[0] + (p[1] - a[1]) * nrm[1] + off

    out = []
    for i in range(len(poly)):
        p, q = poly[i - 1], poly[i]
        sp, sq = side(p), side(q)
        if sq <= 0:
            if sp > 0:
                t = sp / (sp - sq)
                out.append((p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t))
            out.append(q)
        elif sp <= 0:
            t = sp / (sp - sq)
            out.append((p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t))
    return out


def voronoi_cells(points, box, gap):
    """Voronoi cells of the points inside box (x0, y0, x1, y1), each shrunk by gap / 2."""
    x0, y0, x1, y1 = box
    cells = []
    for i, p in enumerate(points):
        cell = [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]
        for j, q in enumerate(points):
            if i == j:
                continue
            m = ((p[0] + q[0]) / 2, (p[1] + q[1]) / 2)
            d = (q[0] - p[0], q[1] - p[1])
            ln = math.hypot(*d) or 1
            cell = halfplane(cell, m, (d[0] / ln, d[1] / ln), gap / 2)
            if not cell:
                break
        cells.append(cell)
    return cells


def chaikin(poly, rounds=3):
    """Rounds the corners of a closed polygon."""
    for _ in range(rounds):
        out = []
        for i in range(len(poly)):
            p, q = poly[i], poly[(i + 1) % len(poly)]
            out.append((p[0] * 0.75 + q[0] * 0.25, p[1] * 0.75 + q[1] * 0.25))
            out.append((p[0] * 0.25 + q[0] * 0.75, p[1] * 0.25 + q[1] * 0.75))
        poly = out
    return poly


def tapered(centre, w0, power=0.8, w_end=0.0):
    """A stroke along a centreline that narrows from w0 to w_end, as a polygon."""
    left, right = [], []
    n = len(centre)
    for i, p in enumerate(centre):
        q0 = centre[max(0, i - 1)]
        q1 = centre[min(n - 1, i + 1)]
        tx, ty = q1[0] - q0[0], q1[1] - q0[1]
        ln = math.hypot(tx, ty) or 1
        nx, ny = -ty / ln, tx / ln
        t = i / (n - 1)
        w = w_end + (w0 - w_end) * (1 - t) ** power
        left.append((p[0] + nx * w / 2, p[1] + ny * w / 2))
        right.append((p[0] - nx * w / 2, p[1] - ny * w / 2))
    return left + right[::-1]


# ----------------------------------------------------------------- the customers' hands

# The hands a child can choose on the hand selection screen, by hand number - 1: skin tone, nail shape and the
# colour of the card it sits on. The selection cards and the decoration scene's table of looks are both made
# from this one list, so hand N looks the same on both screens. "hand" (peach) is the decoration scene's own.
SKIN_TONES = {
    "peach": {"sprite": "hand", "skin": ("#ffe6d6", "#ffd9c2", "#f7c2a6"), "shade": "#f0b396",
              "crease": "#d98a6f", "blush": "#ffb3a6"},
    "fair": {"sprite": "hand_fair", "skin": ("#fff3ee", "#ffe9df", "#f6d2c3"), "shade": "#ecbcaa",
             "crease": "#d59c8a", "blush": "#ffb9bd"},
    "golden": {"sprite": "hand_golden", "skin": ("#f9d6ad", "#efc08d", "#d9a06b"), "shade": "#c98c58",
               "crease": "#a86c40", "blush": "#f2a07c"},
    "brown": {"sprite": "hand_brown", "skin": ("#d9a273", "#c58652", "#a7693b"), "shade": "#93572e",
              "crease": "#774222", "blush": "#e28a6a"},
    "deep": {"sprite": "hand_deep", "skin": ("#a9714b", "#8d5935", "#6c4126"), "shade": "#5a331b",
             "crease": "#3f2312", "blush": "#c26f58"},
}
HAND_LOOKS = [
    ("peach", "round", "#ffb3d9"),
    ("brown", "almond", "#e2ccff"),
    ("deep", "square", "#c8f5e6"),
    ("golden", "round", "#fff0b3"),
    ("fair", "square", "#cfeaff"),
    ("deep", "almond", "#ffd0c2"),
    ("golden", "square", "#e2ccff"),
    ("brown", "round", "#c9f7c6"),
]
