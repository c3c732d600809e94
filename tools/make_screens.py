#!/usr/bin/env python3
"""Writes the island screens' object templates (assets/prefab/UI/...) from one description, so
every window, button and label shares the same look: sliced cream panels with a brown rim, chunky
buttons that sink onto a darker lip, white labels with a dark outline on coloured ground.

    python3 tools/make_screens.py

Layout is for the 1080 x 1920 reference canvas, y up, positions from the parent's centre.
Colours come from assets/Json/UI/Palette.json.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "assets")
with open(os.path.join(ASSETS, "Json", "UI", "Palette.json")) as f:
    P = json.load(f)

TITLE, HEADER, BODY, SMALL = 72, 56, 40, 32
MIDDLE, LEFT, RIGHT = 4, 3, 5  # text anchors


class Node:
    def __init__(self, name, rect=None, comps=None, children=None, active=True, template=None):
        self.name, self.rect, self.comps = name, rect, comps or []
        self.children, self.active, self.template, self.parent = [], active, template, None
        for c in children or []:
            self.add(c)

    def add(self, child):
        child.parent = self
        self.children.append(child)
        return child

    def path(self):
        parts, n = [], self
        while n.parent is not None:
            parts.append(n.name)
            n = n.parent
        return "/".join(reversed(parts)) or "."

    def find(self, name):
        for c in self.children:
            if c.name == name:
                return c
            hit = c.find(name)
            if hit:
                return hit
        return None

    def dump(self):
        out = {"name": self.name}
        if self.template:
            out["template"] = self.template
        if not self.active:
            out["active"] = False
        comps = []
        if self.rect is not None:
            comps.append(dict(type="RectTransform", **self.rect))
        for c in self.comps:
            comps.append({k: (v.path() if isinstance(v, Node) else v) for k, v in c.items()})
        if comps:
            out["components"] = comps
        if self.children:
            out["children"] = [c.dump() for c in self.children]
        return out


def rect(pos=(0, 0), size=(100, 100), amin=None, amax=None, pivot=None, stretch=False):
    if stretch:
        return {"stretch": True}
    r = {}
    if pos != (0, 0):
        r["anchoredPosition"] = list(pos)
    r["sizeDelta"] = list(size)
    if amin is not None:
        r["anchorMin"] = list(amin)
        r["anchorMax"] = list(amax if amax is not None else amin)
    if pivot is not None:
        r["pivot"] = list(pivot)
    return r


def stretch_inset(left=0, bottom=0, right=0, top=0):
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-(left + right), -(bottom + top)],
            "anchoredPosition": [(left - right) / 2, (bottom - top) / 2]}


def img(color="white", sprite=None, sliced=False, raycast=True, **more):
    c = {"type": "Image", "color": P.get(color, color)}
    if sprite:
        c["sprite"] = sprite
    if sliced:
        c.update({"imageType": 2, "border": [48, 48, 48, 48], "borderScale": 0.5})
    if not raycast:
        c["raycastTarget"] = False
    c.update(more)
    return c


def label(text, size=BODY, color="white", align=MIDDLE, outline=None, **more):
    c = {"type": "Text", "text": text, "fontSize": size, "color": P.get(color, color), "alignment": align}
    if outline is None:
        outline = color == "white" or color == "reward"
    if outline:
        c.update({"outlineWidth": 4, "outlineColor": P["textOutline"]})
    c.update(more)
    return c


def text(name, s, pos=(0, 0), size=(400, 60), font=BODY, color="white", align=MIDDLE, **kw):
    return Node(name, rect(pos, size, **{k: kw.pop(k) for k in list(kw) if k in ("amin", "amax", "pivot")}),
                [label(s, font, color, align, **kw)])


def panel(name, pos=(0, 0), size=(900, 1000), children=None, active=True, color="cream"):
    sprite = "Textures/UI/panel" if color == "cream" else "Textures/UI/round"
    return Node(name, rect(pos, size), [img(color, sprite, sliced=True)], children, active)


def dim(name="img_Dim"):
    """Black at 55 % over the world behind a window; it swallows touches too."""
    return Node(name, {"stretch": True}, [img("dim")])


def icon(name, sprite, pos=(0, 0), size=(96, 96), raycast=False, **more):
    return Node(name, rect(pos, size), [img("white", sprite, raycast=raycast, preserveAspect=True, **more)])


KIND_LIP = {"primary": "primaryLip", "secondary": "secondaryLip", "confirm": "confirmLip", "disabled": "disabledLip"}


def button(name, s="", pos=(0, 0), size=(300, 130), kind="primary", font=BODY, icon_sprite=None, active=True,
           extra=None):
    """A chunky button: the lip (hit area) under a face that sinks onto it when pressed."""
    lip_h = 12
    root = Node(name, rect(pos, size), [img(KIND_LIP[kind], "Textures/UI/round_flat", sliced=True)], active=active)
    face = root.add(Node("face", stretch_inset(top=0, bottom=lip_h), [img(kind, "Textures/UI/round", sliced=True,
                                                                         raycast=False)]))
    face.rect["anchoredPosition"] = [0, lip_h / 2 + 6]
    face.rect["sizeDelta"] = [0, -lip_h]
    root.comps.append({"type": "Button", "targetGraphic": face, "pressedColor": "#FFFFFF",
                       "disabledColor": "#9AA3ADFF"})
    root.comps.append({"type": "PressFeedback", "face": face, "sinkDepth": 6,
                       "onPress": [{"target": ".", "call": "PlayAudio.PlaySE1"}]})
    root.comps.append({"type": "PlayAudio", "playSE": 25})
    if icon_sprite:
        isz = min(size[1] - 40, 90)
        face.add(icon("icon", icon_sprite, (-size[0] / 2 + isz / 2 + 24, 0) if s else (0, 0), (isz, isz)))
    if s:
        off = (isz / 2 + 12) if icon_sprite else 0
        face.add(Node("txt_" + name[4:] + "Label" if name.startswith("btn_") else "Label",
                      rect((off, 0), (size[0] - 30 - 2 * off, size[1] - 20)), [label(s, font)]))
    for c in extra or []:
        face.add(c)
    return root


def canvas(name, order, children=None, active=True, comps=None):
    return Node(name, {}, [{"type": "Canvas", "sortingOrder": order}] + (comps or []), children, active)


def save(rel, node):
    path = os.path.join(ASSETS, rel + ".prefab")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(node.dump(), f, ensure_ascii=False, indent=1)
        f.write("\n")


# ---------------------------------------------------------------- screens

def ad_panel():
    root = Node("AdPanel", {"stretch": True}, [])
    root.add(dim())
    p = root.add(panel("AdBox", (0, 0), (860, 760)))
    p.add(icon("img_AdIcon", "Textures/UI/ad", (0, 220), (200, 200)))
    p.add(text("txt_AdTitle", "广告播放中", (0, 60), (760, 90), HEADER, "textOnCream"))
    p.add(text("txt_AdCountdown", "5", (0, -60), (400, 110), TITLE, "primary", outline=False))
    p.add(text("txt_AdHint", "看完广告即可领取奖励", (0, -150), (760, 60), SMALL, "textOnCream"))
    p.add(button("btn_CloseAd", "关闭", (0, -270), (300, 130), "secondary"))
    return root


def ads_ctl():
    return canvas("AdsCtl", 200, comps=[{"type": "AdsCtl"}])


def analytics_ctl():
    return Node("AnalyticsCtl", None, [{"type": "AnalyticsCtl", "appKey": "5f3c9a1e2b7d4c6a8e0f1a2b",
                                        "channel": "local", "enabled": True}])


SCREENS = {
    "prefab/UI/Ads/AdPanel": ad_panel,
    "prefab/UI/Ads/AdsCtl": ads_ctl,
    "prefab/Services/AnalyticsCtl": analytics_ctl,
}

if __name__ == "__main__":
    for rel, make in SCREENS.items():
        save(rel, make())
