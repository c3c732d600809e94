#!/usr/bin/env python3
"""Writes the tutorial's pictures and templates: the pointing hand, the guide bubble with its
speaker, the dark mask with a hole, and the guide controller with its top canvas.

    python3 tools/make_guide_assets.py

Shares the island screens' helpers and palette (tools/make_screens.py) so the guides look like
the rest of the game.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_screens as S  # noqa: E402
from make_ui_pictures import write_png  # noqa: E402

HAND_W, HAND_H = 160, 190  # shown size in canvas units; the picture is drawn at twice that
TIP = (58, 6)              # the fingertip in shown units from the picture's top-left


def hex_rgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hand_picture(path):
    """A chunky white glove pointing up, dark-brown outline, drawn from rounded boxes."""
    W, H = HAND_W * 2, HAND_H * 2
    outline = hex_rgb(S.P["textOutline"])[:3]
    fill, shade = (255, 255, 255), (226, 232, 240)

    def rbox(px, py, x0, y0, x1, y1, r):
        cx = min(max(px, x0 + r), x1 - r)
        cy = min(max(py, y0 + r), y1 - r)
        return (px - cx) ** 2 + (py - cy) ** 2 <= r * r and x0 <= px <= x1 and y0 <= py <= y1

    # Shapes in picture pixels: the finger, the palm, three folded fingers, the cuff.
    shapes = [
        (92, 8, 144, 200, 26),    # index finger
        (76, 150, 260, 330, 54),  # palm
        (140, 128, 190, 220, 24),
        (186, 140, 236, 226, 24),
        (226, 158, 272, 238, 22),
        (40, 196, 110, 280, 30),  # thumb
        (96, 318, 246, 372, 18),  # cuff
    ]

    def inside(px, py, grow=0):
        return any(rbox(px, py, x0 - grow, y0 - grow, x1 + grow, y1 + grow, r + grow) for x0, y0, x1, y1, r in shapes)

    def pixel(x, y):
        if inside(x, y):
            if rbox(x, y, 96, 318, 246, 372, 18):
                c = hex_rgb(S.P["primary"])
            else:
                c = shade if x > 230 or y > 300 else fill
            # Creases between the folded fingers.
            for x0, y0, x1, y1, r in shapes[2:5]:
                if abs(x - x0) < 3 and y0 + 10 < y < y1 - 10:
                    c = outline
            return c + (255,)
        if inside(x, y, 8):
            return outline + (255,)
        return (0, 0, 0, 0)

    write_png(path, W, H, pixel)


def ring_picture(path, size=240, width=14):
    r0, r1 = size / 2 - width - 2, size / 2 - 2
    gold = hex_rgb(S.P["reward"])

    def pixel(x, y):
        d = math.hypot(x - size / 2 + 0.5, y - size / 2 + 0.5)
        if r0 <= d <= r1:
            return gold + (255,)
        if r0 - 3 <= d < r0 or r1 < d <= r1 + 2:
            return gold + (110,)
        return (0, 0, 0, 0)

    write_png(path, size, size, pixel)


def hand():
    root = S.Node("hand_click", S.rect(size=(HAND_W, HAND_H)), [
        # A pointer until a guide makes it a button: touches go to what it points at.
        {"type": "CanvasGroup", "interactable": False, "blocksRaycasts": False},
    ])
    root.add(S.Node("img_Ring", S.rect(size=(150, 150)), [S.img("white", "Textures/UI/guide_ring", raycast=False)]))
    img = root.add(S.Node("img_Hand", S.rect(size=(HAND_W, HAND_H), pivot=(TIP[0] / HAND_W, 1 - TIP[1] / HAND_H)),
                          [S.img("white", "Textures/UI/guide_hand")]))
    root.comps.append({"type": "Button", "targetGraphic": img})
    return root


def dialog():
    w, h = 1000, 300
    root = S.Node("GuideDialog", S.rect(size=(w, h)), [{"type": "GuideDialog"}])
    # The close area covers the screen but takes touches only when the bubble asks for it.
    root.add(S.Node("btn_OtherArea", S.rect(size=(4000, 6000)), [S.img("#00000000"), {"type": "Button"}]))
    root.add(S.Node("Mask", S.rect(size=(w, h)), [S.img("cream", "Textures/UI/panel", sliced=True, raycast=False)]))
    portrait = root.add(S.Node("img_Speaker", S.rect((-w / 2 + 120, 10), (180, 180)),
                               [S.img("secondary", "Textures/UI/round", sliced=True, raycast=False)]))
    portrait.add(S.Node("img_SpeakerIcon", S.rect(size=(160, 160)),
                        [S.img("white", "Textures/hero/icon_8010", raycast=False, preserveAspect=True)]))
    root.add(S.Node("txt_SpeakerName", S.rect((-w / 2 + 120, -110), (220, 50)),
                    [S.label("加特林队长", S.SMALL, "brown")]))
    root.add(S.Node("txt_GuideDIalogText", S.rect((110, 10), (740, 240)),
                    [S.label("", S.BODY, "brown", S.LEFT, raycastTarget=False)]))
    root.add(S.Node("txt_CloseGuide", S.rect((300, -120), (380, 44)), [S.label("点击任意位置关闭", S.SMALL, "brown")]))
    return root


def hole_mask():
    root = S.Node("GuideHoleMask", {"stretch": True}, [{"type": "GuideMask"}])
    for part in ("Top", "Bottom", "Left", "Right"):
        root.add(S.Node(part, S.rect(size=(0, 0), amin=(0, 0), pivot=(0, 0)), [S.img("dim")]))
    skip = S.button("btn_GuideSkip", "跳过", (-110, -250), (180, 120), kind="secondary", font=S.SMALL)
    skip.rect.update({"anchorMin": [1, 1], "anchorMax": [1, 1]})
    root.add(skip)
    return root


def guide_ctl():
    root = S.canvas("GuideCtl", 30, comps=[{"type": "GuideCtl", "topContainer": "con_TopGuide"}])
    root.add(S.Node("con_TopGuide", {"stretch": True}))
    return root


if __name__ == "__main__":
    pics = os.path.join(S.ASSETS, "Textures", "UI")
    hand_picture(os.path.join(pics, "guide_hand.png"))
    ring_picture(os.path.join(pics, "guide_ring.png"))
    S.save("prefab/UI/Guide/hand_click", hand())
    S.save("prefab/UI/Guide/GuideDialog", dialog())
    S.save("prefab/UI/Guide/GuideHoleMask", hole_mask())
    S.save("prefab/Guide/GuideCtl", guide_ctl())
