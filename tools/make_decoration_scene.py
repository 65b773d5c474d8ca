#!/usr/bin/env python3
"""Writes the decoration scene, its paint-dot prefab and the whole of content/sprites/sprites.json.

The hand geometry follows the zoom table of the decoration controller: each nail, zoomed, lands upright near
world (0, -1.13) about 2.2 units tall. The output is committed; rerun this after changing it. Files go under the
repository's content/ folder, or under $CONTENT_OUT when it is set. JSON has no comments, so every file says
which tool made it in a top-level "generatedBy" key.
"""
import json
import math
import os

from deco_svg import HAND_LOOKS, SKIN_TONES, TEXTURE_COLOURS

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.environ.get("CONTENT_OUT") or os.path.join(ROOT, "content")
GENERATED_BY = "tools/" + os.path.basename(__file__) + "; edit the tool, not this file"

# Nail-sized art is drawn 100 px tall; shown three times larger (3 units) so the nails' own scales, which placed
# decorations copy, sit near 0.1 to 0.2, where the grow (to 0.3) and shrink (to 0.01) buttons make sense.
ART_SCALE = 3.0
NAILS = [  # hand-local position, angle, height on the hand (world units)
    ((2.26, 0.57), -15.0, 0.344),
    ((1.09, 1.76), -3.4, 0.393),
    ((0.04, 2.11), -0.67, 0.458),
    ((-1.05, 1.77), 5.9, 0.458),
    ((-2.26, -1.85), 31.8, 0.545),
]
POLISH_COLOURS = ["#ff4d6d", "#ff8fc7", "#a06cff", "#4db8ff", "#3ddbb0", "#ffd23f", "#ff9a3d", "#e8b64c"]
JEWELLERY = [((1.04, 0.86), -3.4, 0.59), ((0.03, 1.09), -0.7, 0.69), ((-0.96, 0.85), 5.9, 0.69), ((0.12, -2.74), 0, 1.0)]

CONTROLLER = "decorationController"
UI_Z = -2.0          # world buttons sit in front of everything they could be mistaken for
ITEM_Z = -0.3        # decorations in front of the paint dots, so they can be dragged
NAIL_MASK_GROUP = 1  # nail outlines: paint and textures stay inside them
DOT_MASK_GROUP = 2   # the paint dots' own masks
# A fingertip is about 0.9 units (70 px at 1200 x 800) across: every control is at least that big. A nail's hit
# area reaches a little down its finger, where a child's finger lands, and stops short of the next nail's.
NAIL_HIT = (0.94, 1.04)
NAIL_HIT_DROP = 0.06


def hexrgba(h, a=255):
    h = h.lstrip("#")
    return [int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), a]


def obj(name, pos=(0, 0, 0), rot=0.0, scale=None, comps=(), children=(), active=True, tag=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    o["position"] = [round(v, 5) for v in pos]
    if rot:
        o["rotation"] = [0, 0, round(rot, 4)]
    if scale is not None:
        o["scale"] = [round(scale[0], 5), round(scale[1], 5), 1] if len(scale) == 2 else list(scale)
    o["components"] = list(comps)
    if children:
        o["children"] = list(children)
    return o


def sprite(name, order, enabled=True, **kw):
    c = {"type": "SpriteRenderer", "sprite": name, "sortingOrder": order}
    if not enabled:
        c["enabled"] = False
    c.update(kw)
    return c


def pix(up=None, down=None, item=0, enabled=True, **kw):
    c = {"type": "PixkitButton", "targetObject": CONTROLLER}
    if up:
        c["ActionUp"] = up
    if down:
        c["ActionDown"] = down
    if item:
        c["itemNumber"] = item
    if not enabled:
        c["enabled"] = False
    c.update(kw)
    return c


def collider(w, h, enabled=True, trigger=False, depth=0.2, offset=None):
    c = {"type": "BoxCollider", "size": [round(w, 4), round(h, 4)], "depth": depth}
    if offset:
        c["offset"] = offset
    if trigger:
        c["isTrigger"] = True
    if not enabled:
        c["enabled"] = False
    return c


def audio(name, clip, **kw):
    c = {"type": "AudioSource", "clip": clip}
    c.update(kw)
    return obj(name, comps=[c])


def rect(w, h):
    return {"type": "RectTransform", "size": [w, h]}


def ui_button(name, pos, size, image, op, arg, child=None, tag=None):
    comps = [rect(*size), {"type": "Image", "sprite": image},
             {"type": "Button", "onClick": [{"target": CONTROLLER, "op": op, "arg": arg}]}]
    return obj(name, pos, comps=comps, children=[child] if child else (), tag=tag)


def nail_scale(height):
    return height / ART_SCALE


def grid_corners(pos, angle, height):
    """The world-aligned box around a turned nail, a little larger so the paint reaches its rim."""
    w, h = 0.7 * height * 1.1, height * 1.1
    a = math.radians(angle)
    ex = abs(w / 2 * math.cos(a)) + abs(h / 2 * math.sin(a))
    ey = abs(w / 2 * math.sin(a)) + abs(h / 2 * math.cos(a))
    return (pos[0] - ex, pos[1] + ey), (pos[0] + ex, pos[1] - ey)


def hand_objects():
    kids = [obj("hand", (0, 0, 0.2), comps=[sprite("hand", 2)])]
    for n, (pos, angle, height) in enumerate(NAILS, start=1):
        s = nail_scale(height)
        kids.append(obj(f"nail{n}", (pos[0], pos[1], 0), angle, (s, s), comps=[
            sprite("nail_shape_round", 3),
            collider(NAIL_HIT[0] / s, NAIL_HIT[1] / s, offset=[0, round(-NAIL_HIT_DROP / s, 4)]),
            pix(up="nailSelectedFun", item=n, targetScale=1.08)]))
        kids.append(obj(f"coloredNail{n}", (pos[0], pos[1], ITEM_Z), angle, (s, s), comps=[
            {"type": "SpriteMask", "sprite": "nail_shape_round", "maskGroup": NAIL_MASK_GROUP, "visible": True,
             "sortingOrder": 4}]))
        hint = 2 * height
        kids.append(obj(f"indicator{n}", (pos[0], pos[1], -0.1), 0, (hint, hint), comps=[
            sprite("nail_hint", 14),
            {"type": "Animator", "defaultState": "pulse", "states": [{"name": "pulse", "loop": True, "keys": [
                {"time": 0, "scale": [hint, hint]}, {"time": 0.5, "scale": [hint * 1.15, hint * 1.15]},
                {"time": 1.0, "scale": [hint, hint]}]}]}]))
        kids.append(obj(f"hintParticles{n}", (pos[0], pos[1], -0.2), comps=[
            {"type": "ParticleSystem", "sprite": "sparkle_gold", "startSize": 0.14, "lifetime": 0.9, "rate": 5,
             "speed": 0.25, "radius": height * 0.6, "duration": 0, "loop": True, "playOnAwake": True,
             "sortingOrder": 15, "seed": n}]))
        start, end = grid_corners(pos, angle, height)
        kids.append(obj(f"gridStart{n}", (start[0], start[1], 0)))
        kids.append(obj(f"gridEnd{n}", (end[0], end[1], 0)))
    return kids


# Decoration families: list field, sprite prefix, count, sorting order, masked inside the nail, size (units).
FAMILIES = [
    ("animalMasks", "animal_mask", 6, 6, True, (0.7 * ART_SCALE, ART_SCALE)),
    ("patternMasks", "pattern", 6, 7, True, (0.7 * ART_SCALE, ART_SCALE)),
    ("tatoosMasks", "tattoo", 4, 8, False, (0.5 * ART_SCALE, 0.5 * ART_SCALE)),
    ("expressionMasks", "expression", 6, 9, True, (0.6 * ART_SCALE, 0.6 * ART_SCALE)),
    ("stickersMasks", "sticker", 8, 10, False, (0.6 * ART_SCALE, 0.6 * ART_SCALE)),
    ("diamondsMasks", "diamond", 4, 11, False, (0.4 * ART_SCALE, 0.4 * ART_SCALE)),
]


def decoration_items():
    items, lists = [], {}
    for field, prefix, count, order, masked, size in FAMILIES:
        names = []
        for i in range(1, count + 1):
            name = f"{prefix}_item_{i}"
            extra = {"maskInteraction": 1, "maskGroup": NAIL_MASK_GROUP} if masked else {}
            # Diamonds keep their own scale when first placed, so they are made small here.
            s = 0.1 if field == "diamondsMasks" else 0.15
            items.append(obj(name, (0, 0, ITEM_Z), 0, (s, s), comps=[
                sprite(f"{prefix}_{i}", order, enabled=False, **extra),
                collider(size[0], size[1], enabled=False, depth=0.1), {"type": "Drag_Texture"}]))
            names.append(name)
        lists[field] = names
    jewels = []
    for i, (pos, angle, s) in enumerate(JEWELLERY, start=1):
        name = f"jewelery_item_{i}"
        items.append(obj(name, (pos[0], pos[1], -0.15), angle, (s, s), comps=[sprite(f"jewelery_{i}", 12, enabled=False)]))
        jewels.append(name)
    lists["jewelery"] = jewels
    return items, lists


def brush():
    tip = (2.29, -1.35, 0)
    kids = []
    for n in range(1, 6):
        kids.append(obj(f"maskCollider{n}", tip, comps=[
            collider(0.32, 0.32, enabled=False, trigger=True),
            {"type": "Mask_Script", "enabled": False, "start_point": f"zoomed_Object/gridStart{n}",
             "end_point": f"zoomed_Object/gridEnd{n}", "Tag_String": "paintDot", "zoom_obj": "zoomed_Object"}]))
    # The bristles' colour is a layer of its own under the outline, tinted with the chosen polish.
    kids.append(obj("brushTip", comps=[sprite("brush_tip", 29, color=POLISH_COLOURS[0])]))
    # The brush image runs from its handle (the pivot) down to the bristle tip; the collider covers it all.
    return obj("brush_red", (4.32, 0.62, -1), comps=[
        sprite("brush_red", 30), collider(3.0, 1.9, enabled=False, offset=[1.36, -0.77]), {"type": "Drag"}],
        children=kids)


PLATE = 1.38  # world size of the tile behind a tool button; tiles 1.4 apart join into a rail


def tool_buttons():
    def button(name, pos, art, scale, shown=None, order=40, **kw):
        kids = []
        if shown:
            # The tile grows and shrinks with its button, so the rail comes and goes with the buttons; the zoomed
            # fingers pass under it instead of under the buttons themselves.
            kids.append(obj(f"{name}_plate", (0, 0, 0.05), 0, (1 / shown, 1 / shown), comps=[sprite("button_plate", 38)]))
        return obj(name, (pos[0], pos[1], UI_Z), 0, (scale, scale), comps=[sprite(art, order), pix(**kw)],
                   children=kids)
    # Two columns clear of the table's props and of the brush's resting place (4.32, 0.62 to its tip); buttons
    # that start switched off look dimmed until they respond.
    left, right = -6.55, 6.55
    return [
        button("bgBtn", (left, 3.0), "bg_button", 0, 0.53, up="bgChangeFun"),
        button("nailButton", (left, 1.6), "nail_shape_button", 0, 0.53, up="nailChangeFun"),
        button("handBtn", (left, 0.2), "hand_button", 0, 0.53, up="resetPositionFun", enabled=False,
               dimWhenDisabled=True),
        button("zoomInBtn", (left, -1.2), "zoom_in_button", 0.53, 0.53, down="zoomInFun", up="stopZoomingFun",
               enabled=False, dimWhenDisabled=True),
        button("zoomDownBtn", (left, -2.6), "zoom_out_button", 0.53, 0.53, down="zoomDownFun", up="stopZoomingFun",
               enabled=False, dimWhenDisabled=True),
        button("thickBtnBtn", (right, 3.0), "tick_button", 0, 0.53, up="applyColorFun", enabled=False,
               dimWhenDisabled=True),
        button("nextBtn", (right, 1.6), "next_button", 0, 1.0, up="showNextGrid"),
        # Inside the photo frame's opening and drawn above the frame, so the photo never covers them.
        button("homeBtn", (-1.0, 3.3), "home_button", 0, order=55, up="goToNext_Scene"),
        button("screenShotBtn", (1.0, 3.3), "camera_button", 0, order=55, up="screenShotBtn"),
    ]


# ------------------------------------------------------------------ the next customer and the chosen hand

def next_customer_button():
    """The closing layout's third control, beside home and photo: on to the customer's thank-you treat."""
    return obj("nextCustomerBtn", (3.0, 3.3, UI_Z), 0, (0, 0), comps=[
        sprite("next_customer_button", 55), pix(up="goToNext")])


def hand_looks():
    """The table of looks by hand number: the hand's skin and its nails' shape, as the selection cards show."""
    return obj("handLooks", comps=[{
        "type": "HandLook",
        "handSprites": [SKIN_TONES[tone]["sprite"] for tone, _, _ in HAND_LOOKS],
        "nailShapes": [f"nail_shape_{shape}" for _, shape, _ in HAND_LOOKS],
        "hand": "zoomed_Object/hand"}])


def step_hints():
    """The next-step hints: a hand poking at the tick, a finger stroking the nail, a glow behind next."""
    hints = [
        # The hand's art points up, with its pivot at the fingertip. Below the tick is where next comes later, so
        # the slot is empty while the tick is the step.
        obj("tickHint", (6.55, 2.25, UI_Z - 0.1), comps=[sprite("hint_hand", 60, enabled=False)]),
        obj("paintHint", (0.15, -1.05, UI_Z - 0.1), 20, comps=[sprite("hint_hand", 45, enabled=False)]),
        obj("nextHint", (6.55, 1.6, UI_Z + 0.02), comps=[sprite("hint_glow", 39, enabled=False)]),
    ]
    return obj("stepHints", comps=[{"type": "StepHint", "idleSeconds": 4, "tickButton": "thickBtnBtn",
                                    "nextButton": "nextBtn", "tickHint": "stepHints/tickHint",
                                    "paintHint": "stepHints/paintHint", "nextHint": "stepHints/nextHint"}],
               children=hints)


SWATCH = 1.1  # as big as a tray item (64 of the canvas's 600 units: 1.07 world units)


def swatch_bank():
    # The bank rests at world x 6.899 when shown and 17.228 when put away: the row sits just above the raised
    # tray, over the animal prints, and is wholly off screen when put away (its left swatch then at x > 8).
    shown_x, shown_y, row_y = 6.899218, 4.912, -2.78
    first, last = 8.1 + SWATCH / 2 - 17.228, 7.45 - SWATCH / 2 - shown_x
    n = len(TEXTURE_COLOURS)
    swatches = []
    for i in range(1, n + 1):
        x = first + (last - first) * (i - 1) / (n - 1)
        swatches.append(obj(f"textureColour{i}", (x, row_y - shown_y, 0), comps=[
            sprite(f"texture_swatch_{i}", 41), pix(up="texturesColorSelection", item=i, targetScale=1.12)]))
    return obj("ListBank", (17.228, 4.78, UI_Z), comps=[], children=swatches)


# Tool panels: a tray along the bottom of a 900 x 600 canvas; raised at local y -275, lowered (hidden) at -400.
def panel(name, buttons):
    kids = [obj(f"{name}_tray", comps=[rect(900, 150), {"type": "Image", "sprite": "panel_background"}])]
    step = 860 / max(len(buttons), 1)
    for i, b in enumerate(buttons):
        b["position"] = [round(-430 + step * (i + 0.5), 2), 22, 0]
        kids.append(b)
    return obj(name, (0, -400, 0), comps=[rect(900, 150)], children=kids)


def item_slot(name, family_art, op, number, tag=None):
    inner = obj(f"{name}_art", comps=[rect(48, 48), {"type": "Image", "sprite": family_art, "preserveAspect": True}])
    return ui_button(name, (0, 0, 0), (64, 64), "item_button_background", op, number, child=inner, tag=tag)


def panels():
    polish = []
    for i in range(1, 9):
        cap = obj(f"polishCap{i}", (0, 31, 0), comps=[rect(34, 34), {"type": "Image", "sprite": f"polish_cap_{i}"}])
        # 56 canvas units wide (0.93 world units) to be pressed by a finger; the bottle keeps its shape inside.
        bottle = ui_button(f"polishBottle{i}", (0, 0, 0), (56, 80), f"polish_bottle_{i}", "nailPoslishSelected", i,
                           child=cap)
        bottle["components"][1]["preserveAspect"] = True
        polish.append(bottle)
    jewels = [item_slot(f"jeweleryButton{i}", f"jewelery_{i}", "applyJewelery", i) for i in range(1, 5)]
    textures = []
    for i in range(1, 7):
        inner = obj(f"textureButtonInner{i}", comps=[rect(46, 46), {"type": "Image", "sprite": f"texture_button_inner_{i}"}])
        textures.append(ui_button(f"textureButton{i}", (0, 0, 0), (64, 64), f"texture_button_{i}", "applyAnimalMask", i,
                                  child=inner, tag="withoutColorTexture" if i == 6 else None))
    tattoos = [item_slot(f"tattooButton{i}", f"tattoo_{i}", "applyTatoos", i) for i in range(1, 5)]
    patterns = [item_slot(f"patternButton{i}", f"pattern_{i}", "applyPatters", i) for i in range(1, 7)]
    faces = [item_slot(f"expressionButton{i}", f"expression_{i}", "applyExpressions", i) for i in range(1, 7)]
    stickers = [item_slot(f"stickerButton{i}", f"sticker_{i}", "applyStickers", i) for i in range(1, 9)]
    gems = [item_slot(f"diamondButton{i}", f"diamond_{i}", "applyDiamonds", i) for i in range(1, 5)]
    canvas = obj("toolCanvas", comps=[{"type": "Canvas", "referenceResolution": [900, 600], "sortingOrder": 10}],
                 children=[panel("colorsPanel", polish + jewels), panel("Animal_Masks_Panel", tattoos + textures),
                           panel("Pattern_Masks_Panel", patterns + faces), panel("Stickers_Masks_Panel", stickers + gems)])
    return canvas


# ------------------------------------------------------------------ rewarded items (a video is the price)
# A few tray items, the last texture swatch and the star gauge cost a rewarded video. Their art is made by
# tools/make_decoration_ad_art.py; the names of the locked objects are their unlock keys in the settings.
LOCKED_TRAY_ITEMS = ["patternButton6", "expressionButton6", "stickerButton8", "diamondButton4"]
LOCKED_SWATCH = "textureColour8"


def find_object(root, name):
    if root["name"] == name:
        return root
    for child in root.get("children", []):
        hit = find_object(child, name)
        if hit:
            return hit
    return None


def lock_tray_items(canvas):
    """Locked tray items: greyed with a padlock until a video is ready, then a film badge; the item's own
    action comes with the unlock."""
    for name in LOCKED_TRAY_ITEMS:
        slot = find_object(canvas, name)
        button = next(c for c in slot["components"] if c["type"] == "Button")
        button["interactable"] = False
        slot["components"].append({"type": "Mervane_Canvas", "videoIcon": f"{name}_video", "lockIcon": "lock_icon"})
        slot.setdefault("children", []).append(obj(f"{name}_video", (20, 20, 0), comps=[
            rect(34, 34), {"type": "Image", "sprite": "video_icon", "raycastTarget": False}]))
    return canvas


def lock_swatch(bank):
    """The last texture swatch is a locked sprite item: pale with a padlock, pressed with no video ready it
    pops a bubble asking for one; a finished video makes it a swatch like the others."""
    swatch = find_object(bank, LOCKED_SWATCH)
    for c in swatch["components"]:
        if c["type"] == "SpriteRenderer":
            c["color"] = "#ffffff8c"
        if c["type"] == "PixkitButton":
            c["enabled"] = False
    swatch["components"] += [
        collider(SWATCH, SWATCH),
        {"type": "Mervane_Rewaded_vieo_Pixkit_final", "lockIcon": "lock_icon",
         "RewardedPopUp": f"{LOCKED_SWATCH}_pop", "videoIcon": f"{LOCKED_SWATCH}_video"}]
    pop_keys = [{"time": 0, "scale": [0, 0]}, {"time": 0.15, "scale": [1.15, 1.15]}, {"time": 0.3, "scale": [1, 1]},
                {"time": 1.4, "scale": [1, 1]}, {"time": 1.6, "scale": [0, 0]}]
    swatch["children"] = [
        obj(f"{LOCKED_SWATCH}_video", (0.36, 0.36, -0.05), comps=[sprite("video_icon", 43)]),
        # Above the swatch and inside the view's right edge.
        obj(f"{LOCKED_SWATCH}_pop", (-0.35, 1.25, -0.1), scale=(0, 0), comps=[
            sprite("reward_pop", 44),
            {"type": "Animator", "enabled": False, "defaultState": "idle", "states": [
                {"name": "idle", "keys": [{"time": 0, "scale": [0, 0]}]},
                {"name": "RewardedPop", "keys": pop_keys}]}])]
    return bank


def reward_offer():
    """The star jar: it opens an offer of a video that fills the star gauge beside it by a third."""
    gauge = obj("starGauge", (318, 256, 0), comps=[
        rect(100, 30), {"type": "Image", "sprite": "star_gauge_back", "raycastTarget": False}], children=[
        obj("starGaugeFill", comps=[rect(100, 30), {"type": "Image", "sprite": "star_gauge_fill", "filled": True,
                                                     "fillAmount": 0, "raycastTarget": False}])])
    jar = obj("starJarBtn", (408, 256, 0), comps=[
        rect(72, 72), {"type": "Image", "sprite": "star_jar_button"},
        {"type": "Button", "onClick": [{"target": "offerVideoBtn", "op": "clickOnAdButton"}]}])
    play = obj("offerVideoBtn", (0, -12, 0), comps=[
        rect(180, 139), {"type": "Image", "sprite": "offer_video_button"},
        {"type": "Button", "onClick": [{"target": "offerVideoBtn", "op": "Show_Mediation_Rewarded_Ad"}]},
        {"type": "Mervane_Rewarded_Canvas", "dialogues": "starOffer", "timeOfCustomer": "starGaugeFill"}])
    close = obj("offerCloseBtn", (150, 108, 0), comps=[
        rect(64, 64), {"type": "Image", "sprite": "offer_close_button"},
        {"type": "Button", "onClick": [{"target": "offerVideoBtn", "op": "clickOnCRossButton"}]}])
    dialog = obj("starOffer", active=False, comps=[rect(900, 600), {"type": "ModalOverlay"}], children=[
        obj("starOfferDim", comps=[rect(900, 600), {"type": "Image", "sprite": "white_square", "color": "#2a1030b0"}]),
        obj("starOfferCard", comps=[rect(360, 277), {"type": "Image", "sprite": "offer_card"}]),
        obj("starOfferJar", (-118, 84, 0), comps=[
            rect(70, 70), {"type": "Image", "sprite": "star_jar_button", "raycastTarget": False}]),
        play, close])
    return obj("rewardCanvas", comps=[{"type": "Canvas", "referenceResolution": [900, 600], "sortingOrder": 20}],
               children=[gauge, jar, dialog])


def ad_sprite_sizes():
    return {"video_icon": {"size": [0.5, 0.5]}, "lock_icon": {"size": [0.5, 0.5]},
            "reward_pop": {"size": [1.6, 1.5], "pivot": [0.5, 0.04]}}


def burst(name, art, pos, seed):
    return obj(name, pos, comps=[{"type": "ParticleSystem", "sprite": art, "startSize": 0.3, "lifetime": 1.2,
                                  "rate": 0, "burstCount": 36, "speed": 2.2, "radius": 0.4, "duration": 1.2,
                                  "loop": False, "playOnAwake": False, "sortingOrder": 45, "seed": seed}])


def camera_background():
    # The live camera background: an inactive template that the background button copies in after its last
    # picture, while a grown-up has the camera switched on. Its canvas lies among the world's sprites, just
    # above "bg" (order 0) and below the hand, and the picture covers the view at the camera's own shape.
    # With no camera picture it shows its texture, the first background.
    picture = obj("cameraPicture", comps=[
        rect(1536, 1024),
        {"type": "RawImage", "texture": "background_1", "raycastTarget": False},
        {"type": "AspectRatioFitter", "aspectRatio": 1.5, "aspectMode": 4},
        {"type": "mobileCameraScript", "background": "cameraPicture", "fit": "cameraPicture", "frontFacing": True}])
    return obj("cameraBackground", active=False, comps=[
        {"type": "cameraSwitchWatch"},
        {"type": "Canvas", "referenceResolution": [1536, 1024], "sortingOrder": 1, "renderMode": 1}],
        children=[picture])


def scene():
    items, lists = decoration_items()
    hand = obj("zoomed_Object", (0, 0, 0), comps=[], children=hand_objects() + items)
    callouts = [audio(f"callout{i}", f"callout_{i}") for i in range(9)]
    nails = range(1, 6)
    controller = {
        "type": "decorationSceneScript",
        "handNailShapes": ["nail_shape_round", "nail_shape_square", "nail_shape_almond"],
        "snapShotSound": "snapShotSound",
        "brushColors": [hexrgba(c) for c in POLISH_COLOURS],
        "nailPolishCap": None,
        "nailPolishButtons": [f"polishBottle{i}" for i in range(1, 9)],
        "textureButtons": [f"textureButton{i}" for i in range(1, 7)],
        "textureColors": [hexrgba(c) for c in TEXTURE_COLOURS],
        "decorationSceneCallouts": [f"callout{i}" for i in range(9)],
        "zoomedObject": "zoomed_Object",
        "hands": ["zoomed_Object/hand"],
        "awesomeSound": "awesomeSound",
        "clickingSound": "clickingSound",
        "nailsDotCollection": [f"polish_dot_{i}" for i in range(1, 9)],
        "nailsCollection": [f"polish_nail_{i}" for i in range(1, 9)],
        "nails_WITH_Mask": [f"coloredNail{n}" for n in nails],
        **{k: lists[k] for k in ["animalMasks", "patternMasks", "expressionMasks", "stickersMasks", "diamondsMasks",
                                 "tatoosMasks", "jewelery"]},
        # "bg" starts on picture 1, so the first press of the background button shows picture 2.
        "backGrounds": ["background_2", "background_3", "background_1"],
        "IndicatorLists": [f"indicator{n}" for n in nails],
        "IndicatorParticles": [f"hintParticles{n}" for n in nails],
        "nailButtons": [f"nail{n}" for n in nails],
        "clones": [],
        "coloredNails": [f"coloredNail{n}" for n in nails],
        # Tuned for a finger: a quick flick spins but never jumps more than 14 degrees a frame, the coast dies
        # away in about two seconds, and five laps come before the 22-second rest.
        "glPlFltDeltaLimit": 14,
        "glPlFltDeltaReduce": 1.6,
        "glPlIntLapsBeforeStopping": 5,
        "glPlSpinSound": "sparkle",
        "maskColliders": [f"brush_red/maskCollider{n}" for n in nails],
        "objectToBeRotated": None,
        "maskk": None,
        "cameraBackground": "cameraBackground",
    }
    objects = [
        obj("Main Camera", (0, 0, -10), tag="MainCamera",
            comps=[{"type": "Camera", "orthographicSize": 5, "backgroundColor": "#3b1f3a"}]),
        obj(CONTROLLER, comps=[controller]),
        obj("bg", (0, 0, 5), comps=[sprite("background_1", 0)]),
        camera_background(),
        obj("frame", (0, 0, -3), comps=[sprite("photo_frame", 50, enabled=False)]),
        hand,
        brush(),
        *tool_buttons(),
        next_customer_button(),
        hand_looks(),
        step_hints(),
        lock_swatch(swatch_bank()),
        lock_tray_items(panels()),
        burst("afterSpirit_P (5)", "sparkle_gold", (0, 0.5, -4), 5),
        burst("afterShower_P", "sparkle_pink", (0, -1.1, -4), 6),
        audio("clickingSound", "click"),
        audio("awesomeSound", "fanfare"),
        audio("snapShotSound", "shutter"),
        *callouts,
        reward_offer(),
    ]
    return {"generatedBy": GENERATED_BY, "objects": objects}


def paint_dot_prefab():
    # Copied into the paint grid; unseen until the brush gives it a polish dot.
    dot = obj("paintDot", (0, -30, 0), tag="paintDot", scale=(0.62, 0.62), comps=[
        {"type": "SpriteRenderer", "sprite": None, "sortingOrder": 5, "maskInteraction": 1,
         "maskGroup": NAIL_MASK_GROUP},
        {"type": "SpriteMask", "sprite": None, "maskGroup": DOT_MASK_GROUP},
        collider(0.08, 0.08, depth=0.05)])
    return {"generatedBy": GENERATED_BY, "object": dot}


# The main menu's sprites (content/sprites/menu/, drawn by hand) that need a size or a pivot.
MENU_SPRITES = {
    "play_button": {"size": [1.5, 1.5]},
    "cat_tail": {"pivot": [0.5, 0.06]},
    "brush": {"pivot": [0.5, 0.05]},
}


def sprite_sizes():
    sizes = {"generatedBy": GENERATED_BY, **MENU_SPRITES}
    nail = [0.7 * ART_SCALE, ART_SCALE]
    for name in ["nail_shape_round", "nail_shape_square", "nail_shape_almond"] + \
            [f"polish_nail_{i}" for i in range(1, 9)] + [f"animal_mask_{i}" for i in range(1, 7)] + \
            [f"pattern_{i}" for i in range(1, 7)]:
        sizes[name] = {"size": nail}
    for prefix, count, px in [("expression", 6, 0.6), ("sticker", 8, 0.6), ("tattoo", 4, 0.5), ("diamond", 4, 0.4)]:
        for i in range(1, count + 1):
            sizes[f"{prefix}_{i}"] = {"size": [px * ART_SCALE, px * ART_SCALE]}
    # The next button is shown at scale 1 where the others are shown at about half.
    for name in ["bg_button", "tick_button", "nail_shape_button", "hand_button", "next_button", "zoom_in_button",
                 "zoom_out_button", "home_button", "camera_button"]:
        sizes[name] = {"size": [1.1, 1.1] if name == "next_button" else [2.0, 2.0]}
    sizes["brush_red"] = {"pivot": [0.047, 0.905]}
    sizes["brush_tip"] = sizes["brush_red"]  # drawn on the same canvas as the brush
    sizes["button_plate"] = {"size": [PLATE, PLATE]}
    sizes["hint_hand"] = {"size": [1.55, 2.2], "pivot": [0.408, 0.976]}
    sizes["hint_glow"] = {"size": [1.9, 1.9]}
    for i in range(1, len(TEXTURE_COLOURS) + 1):
        sizes[f"texture_swatch_{i}"] = {"size": [SWATCH, SWATCH]}
    # Drawn by tools/make_flow_art.py like the round buttons above.
    sizes["next_customer_button"] = {"size": [2.0, 2.0]}
    sizes.update(ad_sprite_sizes())
    return sizes


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write(os.path.join(CONTENT, "scenes", "decorationScene.json"), scene())
    write(os.path.join(CONTENT, "prefabs", "msk.json"), paint_dot_prefab())
    write(os.path.join(CONTENT, "sprites", "sprites.json"), sprite_sizes())
