#!/usr/bin/env python3
"""Writes the decoration scene's rewarded-video art into content/sprites/decoration/ads/: the video badge
and the padlock that sit on locked items, the pop-up a locked swatch plays, the star jar that opens the
video offer, its star gauge, and the offer card with its buttons. No words anywhere: a child who cannot
read sees a little film screen with a play triangle wherever a video is the price. The output is
committed; rerun this after changing the art. Deterministic.
"""

from deco_svg import (CREAM, HOT_PINK, LILAC, MINT, PINK, PLUM, WHITE, YELLOW, Svg, el, f, heart_path, made_by,
                      round_button, rounded_star_path, sparkle_path)

SCREEN_TOP, SCREEN_BOTTOM = "#ff7ab8", "#e0407f"


def play_screen(svg, cx, cy, w, h, stroke=6.0):
    """The video mark: a rounded film screen with a white play triangle, on a soft drop."""
    x, y, r = cx - w / 2, cy - h / 2, h * 0.24
    face = svg.linear([(0, SCREEN_TOP), (1, SCREEN_BOTTOM)], 0, y, 0, y + h)
    svg.add(el("rect", x=x, y=y + h * 0.07, width=w, height=h, rx=r, fill=PLUM, opacity=0.3))
    svg.add(el("rect", x=x, y=y, width=w, height=h, rx=r, fill=face, stroke=PLUM, stroke_width=stroke))
    # film holes along the top and bottom edges
    for i in range(4):
        hx = x + w * (0.2 + 0.2 * i)
        for hy in (y + h * 0.13, y + h * 0.87):
            svg.add(el("circle", cx=hx, cy=hy, r=h * 0.045, fill="#ffd6ea"))
    t = h * 0.26
    tri = (f"M{f(cx - t * 0.7)},{f(cy - t)} L{f(cx + t * 1.05)},{f(cy)} L{f(cx - t * 0.7)},{f(cy + t)} Z")
    svg.add(f'<path d="{tri}" fill="{WHITE}" stroke="{PLUM}" stroke-width="{f(stroke * 0.7)}" '
            f'stroke-linejoin="round"/>')
    svg.add(f'<path d="M{f(x + r * 0.7)},{f(y + h * 0.3)} Q{f(x + r * 0.8)},{f(y + r * 0.6)} {f(x + w * 0.3)},'
            f'{f(y + h * 0.22)}" fill="none" stroke="#ffffff" stroke-width="{f(stroke * 0.6)}" '
            f'stroke-linecap="round" opacity="0.6"/>')


def video_icon():
    svg = Svg(100, 100, "video badge on a locked item: a video is its price")
    svg.add(el("circle", cx=50, cy=52, r=46, fill=YELLOW, stroke=PLUM, stroke_width=6))
    svg.add(el("circle", cx=50, cy=48, r=46, fill=WHITE, stroke=PLUM, stroke_width=6))
    play_screen(svg, 50, 48, 62, 46, 5)
    return svg


def lock_icon():
    svg = Svg(100, 100, "padlock shown on a locked item while no video is ready")
    svg.add(el("circle", cx=50, cy=52, r=46, fill="#d9c7e8", stroke=PLUM, stroke_width=6))
    svg.add(el("circle", cx=50, cy=48, r=46, fill=WHITE, stroke=PLUM, stroke_width=6))
    svg.add(f'<path d="M34,48 L34,36 A16,16 0 0 1 66,36 L66,48" fill="none" stroke="{PLUM}" stroke-width="16" '
            f'stroke-linecap="round"/>')
    svg.add(f'<path d="M34,48 L34,36 A16,16 0 0 1 66,36 L66,48" fill="none" stroke="#cfd3e6" stroke-width="7" '
            f'stroke-linecap="round"/>')
    body = svg.linear([(0, "#ffe08a"), (1, "#f2b33d")], 0, 44, 0, 80)
    svg.add(el("rect", x=24, y=44, width=52, height=38, rx=11, fill=body, stroke=PLUM, stroke_width=6))
    svg.add(el("circle", cx=50, cy=59, r=6, fill=PLUM))
    svg.add(el("rect", x=47, y=60, width=6, height=12, rx=3, fill=PLUM))
    svg.add(f'<path d="M31,52 Q31,48 35,48" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>')
    return svg


def reward_pop():
    svg = Svg(160, 150, "pop-up over a locked swatch pressed while no video is ready: wait for a video")
    bubble = "M30,14 L130,14 Q150,14 150,34 L150,96 Q150,116 130,116 L96,116 L80,140 L66,116 L30,116 " \
             "Q10,116 10,96 L10,34 Q10,14 30,14 Z"
    svg.add(f'<path d="{bubble}" transform="translate(0,5)" fill="{PLUM}" opacity="0.3"/>')
    svg.add(f'<path d="{bubble}" fill="{CREAM}" stroke="{PLUM}" stroke-width="7" stroke-linejoin="round"/>')
    play_screen(svg, 80, 64, 92, 68, 6)
    for x, y, r in ((24, 26, 10), (138, 102, 8)):
        svg.add(f'<path d="{sparkle_path(x, y, r)}" fill="{YELLOW}" stroke="{PLUM}" stroke-width="3"/>')
    return svg


def star_jar(svg, cx, cy, s):
    """A glass jar with stars inside."""
    jar = (f"M{f(cx - 22 * s)},{f(cy - 20 * s)} L{f(cx + 22 * s)},{f(cy - 20 * s)} Q{f(cx + 32 * s)},{f(cy - 8 * s)} "
           f"{f(cx + 32 * s)},{f(cy + 12 * s)} Q{f(cx + 32 * s)},{f(cy + 34 * s)} {f(cx)},{f(cy + 34 * s)} "
           f"Q{f(cx - 32 * s)},{f(cy + 34 * s)} {f(cx - 32 * s)},{f(cy + 12 * s)} Q{f(cx - 32 * s)},{f(cy - 8 * s)} "
           f"{f(cx - 22 * s)},{f(cy - 20 * s)} Z")
    svg.add(f'<path d="{jar}" fill="#e8f7ff" stroke="{PLUM}" stroke-width="{f(5 * s)}" stroke-linejoin="round"/>')
    for x, y, r, c in ((-12, 14, 12, YELLOW), (12, 18, 11, HOT_PINK), (0, -2, 10, MINT)):
        svg.add(f'<path d="{rounded_star_path(cx + x * s, cy + y * s, r * s, r * 0.5 * s)}" fill="{c}" '
                f'stroke="{PLUM}" stroke-width="{f(3 * s)}" stroke-linejoin="round"/>')
    svg.add(el("rect", x=cx - 26 * s, y=cy - 30 * s, width=52 * s, height=12 * s, rx=5 * s, fill=LILAC, stroke=PLUM,
               stroke_width=4.5 * s))
    svg.add(f'<path d="M{f(cx - 24 * s)},{f(cy)} Q{f(cx - 24 * s)},{f(cy - 10 * s)} {f(cx - 16 * s)},{f(cy - 14 * s)}" '
            f'fill="none" stroke="#ffffff" stroke-width="{f(4 * s)}" stroke-linecap="round"/>')


def star_jar_button():
    svg = Svg(140, 140, "star jar button: opens the video offer that fills the star gauge")
    round_button(svg, 70, 70, 62, "#fff0b3", "#ffc23d", "#e09a1f", 7)
    star_jar(svg, 62, 64, 1.05)
    # the small film screen in the corner says that a video fills the jar
    svg.add(el("circle", cx=104, cy=100, r=25, fill=WHITE, stroke=PLUM, stroke_width=5))
    play_screen(svg, 104, 100, 34, 26, 3.5)
    return svg


def star_gauge_back():
    svg = Svg(200, 60, "trough of the star gauge")
    svg.add(el("rect", x=6, y=12, width=188, height=42, rx=21, fill=PLUM, opacity=0.25))
    svg.add(el("rect", x=6, y=8, width=188, height=42, rx=21, fill="#f3e6ff", stroke=PLUM, stroke_width=6))
    return svg


def star_gauge_fill():
    svg = Svg(200, 60, "what fills the star gauge, shown from the left")
    face = svg.linear([(0, "#fff3a6"), (1, "#ffc23d")], 0, 14, 0, 44)
    svg.add(el("rect", x=12, y=14, width=176, height=30, rx=15, fill=face))
    for i in range(5):
        x = 30 + i * 35
        svg.add(f'<path d="{rounded_star_path(x, 29, 10, 5)}" fill="#ffffff" opacity="0.8"/>')
    svg.add(f'<path d="M24,20 L176,20" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.6"/>')
    return svg


def offer_card():
    svg = Svg(520, 400, "card of the video offer: the jar, the gauge and the play button sit on it")
    svg.add(el("rect", x=10, y=22, width=500, height=370, rx=60, fill=PLUM, opacity=0.25))
    face = svg.linear([(0, "#fffaf2"), (1, "#ffeedd")], 0, 10, 0, 380)
    svg.add(el("rect", x=10, y=10, width=500, height=370, rx=60, fill=face, stroke=PLUM, stroke_width=9))
    svg.add(el("rect", x=32, y=32, width=456, height=326, rx=44, fill="none", stroke=PINK, stroke_width=6,
               stroke_dasharray="18 14"))
    for x, y in ((60, 60), (460, 60), (60, 330), (460, 330)):
        svg.add(f'<path d="{heart_path(x, y, 34)}" fill="{HOT_PINK}" stroke="{PLUM}" stroke-width="4" '
                f'stroke-linejoin="round"/>')
    return svg


def offer_video_button():
    svg = Svg(220, 170, "play button of the video offer")
    svg.add(el("rect", x=8, y=18, width=204, height=146, rx=44, fill="#2f9e50", stroke=PLUM, stroke_width=7))
    face = svg.linear([(0, "#c9f7c6"), (1, "#4fcf6e")], 0, 8, 0, 150)
    svg.add(el("rect", x=8, y=8, width=204, height=146, rx=44, fill=face, stroke=PLUM, stroke_width=7))
    play_screen(svg, 110, 80, 140, 100, 7)
    return svg


def offer_close_button():
    svg = Svg(120, 120, "close button of the video offer: a cross")
    round_button(svg, 60, 60, 52, "#ffb3d9", "#ff5fa2", "#d9407f", 6)
    d = "M42,40 L78,76 M78,40 L42,76"
    svg.add(f'<path d="{d}" fill="none" stroke="{PLUM}" stroke-width="24" stroke-linecap="round"/>')
    svg.add(f'<path d="{d}" fill="none" stroke="{WHITE}" stroke-width="12" stroke-linecap="round"/>')
    return svg


def main():
    made_by(__file__)
    video_icon().save("ads/video_icon.svg")
    lock_icon().save("ads/lock_icon.svg")
    reward_pop().save("ads/reward_pop.svg")
    star_jar_button().save("ads/star_jar_button.svg")
    star_gauge_back().save("ads/star_gauge_back.svg")
    star_gauge_fill().save("ads/star_gauge_fill.svg")
    offer_card().save("ads/offer_card.svg")
    offer_video_button().save("ads/offer_video_button.svg")
    offer_close_button().save("ads/offer_close_button.svg")


if __name__ == "__main__":
    main()
