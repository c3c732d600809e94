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
# A bar along the top edge keeps clear of a notch: it moves down whole (ui/common/LiuHaiPingAdapt).
NOTCH = {"type": "LiuHaiPingAdapt", "keepHeight": True}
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
        # Everything starts active: screens register only the controls active at creation and
        # hide what they do not show yet themselves.
        comps = []
        if self.rect is not None:
            comps.append(dict(type="RectTransform", **self.rect))
        def resolve(v):
            if isinstance(v, Node):
                return v.path()
            if isinstance(v, list):
                return [resolve(x) for x in v]
            if isinstance(v, dict):
                return {k: resolve(x) for k, x in v.items()}
            return v
        for c in self.comps:
            comps.append(resolve(c))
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
    """Black at 55 % over the world behind an overlay of its own (the ad panel, a loading band);
    windows get theirs from the screen shell."""
    return Node(name, {"stretch": True}, [img("dim")])


def shell_window(node, layer="window"):
    """Marks a window's root for the screen shell (ui/common/UIShell): shown, it is lifted into the
    one window stack above both modes' menus, dimmed behind and scaled in."""
    node.comps.append({"type": "ShellWindow", "layer": layer})
    return node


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
                       "onPress": [{"target": root, "call": "PlayAudio.PlaySE1"}]})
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


# ---------------------------------------------------------------- more helpers

def slider(name, pos, size, fill="gold", value=1.0, bg="bar"):
    root = Node(name, rect(pos, size), [img(bg, "Textures/UI/round_flat", sliced=True, raycast=False, borderScale=0.25)])
    area = root.add(Node("Fill Area", stretch_inset(6, 6, 6, 6)))
    f = area.add(Node("Fill", {"stretch": True}, [img(fill, "Textures/UI/round", sliced=True, raycast=False, borderScale=0.2)]))
    root.comps.append({"type": "Slider", "value": value, "fillRect": f, "interactable": False})
    return root


def toggle(name, s, pos, size=(300, 130), on=False, group=None, icon_sprite=None, icon_name=None):
    root = Node(name, rect(pos, size), [img("secondaryLip", "Textures/UI/round_flat", sliced=True)])
    check = root.add(Node("Checkmark", stretch_inset(), [img("primary", "Textures/UI/round", sliced=True, raycast=False)]))
    t = {"type": "Toggle", "isOn": on, "graphic": check}
    if group is not None:
        t["group"] = group
    root.comps.append(t)
    root.comps.append({"type": "PressFeedback", "face": None, "sinkDepth": 0, "pressedScale": 0.95,
                       "onPress": [{"target": root, "call": "PlayAudio.PlaySE1"}]})
    root.comps[-1].pop("face")
    root.comps.append({"type": "PlayAudio", "playSE": 25})
    if icon_sprite:
        root.add(icon(icon_name or "icon", icon_sprite, (0, 18), (88, 88)))
        root.add(Node("Label", rect((0, -44), (size[0], 44)), [label(s, SMALL)]))
    else:
        root.add(Node("Label", rect((0, 0), size), [label(s, BODY)]))
    return root


def header(s, pos, width=900):
    return Node("Header", rect(pos, (width, 80)), [label(s, HEADER, "textOnCream")])


def dot(name, pos):
    # Corners of half the dot's size: a red point reads as a point, not as a stray tile.
    n = Node(name, rect(pos, (44, 44)), [img("warning", "Textures/UI/round_flat", sliced=True, raycast=False,
                                          borderScale=0.45)])
    return n


def ribbon(s, pos, width=700, color="primary"):
    r = Node("Ribbon", rect(pos, (width, 110)), [img(color, "Textures/UI/round", sliced=True, raycast=False)])
    r.add(Node("Title", {"stretch": True}, [label(s, HEADER)]))
    return r


def window(name, size, title=None, title_color="primary", shell=True):
    root = Node(name, {"stretch": True}, [])
    if shell:
        shell_window(root)
    else:
        root.add(dim())
    p = root.add(panel("Panel", (0, 0), size))
    if title:
        p.add(ribbon(title, (0, size[1] / 2 - 10), min(size[0] - 120, 640), title_color))
    return root, p


# ---------------------------------------------------------------- services

def ad_panel():
    root, p = window("AdPanel", (860, 760), "广告", shell=False)
    p.name = "AdBox"
    p.add(icon("img_AdIcon", "Textures/UI/ad", (0, 170), (200, 200)))
    p.add(text("txt_AdTitle", "广告播放中", (0, 30), (760, 90), HEADER, "textOnCream"))
    p.add(text("txt_AdCountdown", "5", (0, -80), (400, 110), TITLE, "primary", outline=False))
    p.add(text("txt_AdHint", "看完广告即可领取奖励", (0, -170), (760, 60), SMALL, "textOnCream"))
    p.add(button("btn_CloseAd", "关闭", (0, -280), (300, 130), "secondary"))
    return root


def ads_ctl():
    return canvas("AdsCtl", 200, comps=[{"type": "AdsCtl"}])


def analytics_ctl():
    return Node("AnalyticsCtl", None, [{"type": "AnalyticsCtl", "appKey": "5f3c9a1e2b7d4c6a8e0f1a2b",
                                        "channel": "local", "enabled": True}])


# ---------------------------------------------------------------- shared pop-ups

def tips_window():
    root = shell_window(Node("TipsWindow", {"stretch": True}, [{"type": "TipsWindow"}]), "tip")
    p = root.add(Node("Panel", rect((0, 260), (820, 150)), [img("#3A2414E6", "Textures/UI/round_flat", sliced=True,
                                                                 raycast=False)]))
    p.add(text("txt_TxtMode", "", (0, 0), (780, 130), BODY))
    m = p.add(Node("con_IconMode", rect((0, 0), (780, 130)), [], active=False))
    m.add(icon("img_TipsIcon", "Textures/icon/200", (-200, 0), (96, 96)))
    m.add(text("txt_IconMode", "", (60, 0), (460, 110), BODY, align=LEFT))
    return root


def rewards_window():
    root, p = window("RewardsWindow", (820, 820), "获得奖励", title_color="confirm")
    root.comps.append({"type": "RewardsWindow"})
    # The glow ends above the amount: a "×50" drawn across its rim reads as cut.
    p.add(Node("Glow", rect((0, 100), (320, 320)), [img("#F2B64055", "Textures/UI/round_flat", sliced=True,
                                                         raycast=False, borderScale=1.07)]))
    p.add(icon("img_rewordIcon", "Textures/icon/100", (0, 100), (240, 240)))
    p.add(text("txt_RewordNum", "×0", (0, -110), (600, 90), TITLE, "reward"))
    p.add(text("txt_RewordName", "", (0, -190), (600, 60), BODY, "textOnCream"))
    p.add(button("btn_GetReword", "收下", (0, -310), (360, 140), "confirm", HEADER))
    return root


def confirm_window():
    root, p = window("ConfirmWindow", (860, 700), "确认购买")
    root.comps.append({"type": "ConfirmWindow"})
    p.add(text("txt_ConfirmWhat", "", (0, 120), (760, 90), HEADER, "textOnCream"))
    cost = p.add(Node("Cost", rect((0, 0), (500, 110)), [img("slot", "Textures/UI/slot", sliced=True, raycast=False)]))
    cost.add(icon("img_ConfirmCostIcon", "Textures/icon/200", (-150, 0), (90, 90)))
    cost.add(text("txt_ConfirmCost", "0", (40, 0), (300, 90), HEADER, "textOnCream", align=LEFT))
    p.add(button("btn_ConfirmNo", "取消", (-190, -200), (320, 140), "secondary"))
    p.add(button("btn_ConfirmYes", "确定", (190, -200), (320, 140), "confirm"))
    return root


def box_window():
    root, p = window("BoxWindow", (920, 1100), "宝箱")
    root.comps.append({"type": "BoxWindow"})
    p.add(icon("img_BoxCloseIcon", "Textures/box/box_close", (0, 180), (380, 380)))
    p.add(icon("img_BoxOpenIcon", "Textures/box/box_open1", (0, 260), (300, 300), active=None) if False else
          Node("img_BoxOpenIcon", rect((0, 270), (280, 280)), [img("white", "Textures/box/box_open1", raycast=False,
                                                                  preserveAspect=True)], active=False))
    p.add(button("btn_OpenBox", "打开", (0, -330), (360, 140), "primary", HEADER))
    got = p.add(Node("con_BoxGetReword", rect((0, -110), (860, 700)), [], active=False))
    got.add(Node("con_RewordItemContainer", rect((0, 40), (840, 280)),
                 [{"type": "HorizontalLayoutGroup", "spacing": 24, "childAlignment": 4}]))
    got.add(button("btn_GetReword", "收下", (0, -220), (360, 140), "confirm", HEADER))
    return root


def box_reward_slot():
    root = Node("BoxGetRewordSlot", rect((0, 0), (220, 270)), [img("slot", "Textures/UI/slot", sliced=True,
                                                                   raycast=False)])
    root.add(icon("img_rewordIcon", "Textures/icon/100", (0, 40), (130, 130)))
    root.add(text("txt_RewordNum", "×0", (0, -50), (210, 56), BODY, "reward"))
    root.add(text("txt_RewordName", "", (0, -100), (210, 44), SMALL, "textOnCream"))
    return root


def ui_shell():
    """The window stack over both modes' menus (canvases 10 and 20), under guides (30). Tips carry a
    canvas of their own (35), which the shell lifts out at start: a refusal must read above a
    guide's hand and mask."""
    root = canvas("UIShell", 25, comps=[{"type": "UIShell"}])
    win = root.add(Node("con_ShellWindows", {"stretch": True}))
    d = win.add(Node("img_ShellDim", {"stretch": True}, [img("dim")], active=False))
    tips = root.add(Node("con_ShellTips", {"stretch": True}, [{"type": "Canvas", "sortingOrder": 35}]))
    guides = root.add(Node("con_ShellGuides", {"stretch": True}))
    root.comps[-1].update({"windowLayer": win, "tipsLayer": tips, "guideLayer": guides, "dim": d})
    return root


def guide_mask():
    return Node("GuideMask", {"stretch": True}, [img("#00000000")])


# ---------------------------------------------------------------- main menu

PAGE_H = 1920 - 170 - 210


def top_bar():
    # Below a notch on a tall phone, whole.
    root = Node("TopBar", rect((0, -10), (1080, 150), (0, 1), (1, 1), (0.5, 1)),
                [{"type": "StageUIGridBase"}, dict(NOTCH)])
    bar = root.add(Node("con_MainUITop", {"stretch": True}))
    lv = bar.add(Node("Level", rect((-390, 0), (260, 110)), [img("secondaryLip", "Textures/UI/round_flat", sliced=True,
                                                                raycast=False)]))
    lv.add(text("txt_Level", "Lv.1", (0, 16), (240, 56), BODY))
    lv.add(slider("sli_Level", (0, -30), (210, 26), "gold", 0))
    for i, (nm, ic, x) in enumerate((("GoldNum", "Textures/icon/100", -20), ("DiamondNum", "Textures/icon/200", 330))):
        pill = bar.add(Node(nm, rect((x, 0), (300, 96)), [img("#00000066", "Textures/UI/round_flat", sliced=True,
                                                              raycast=False)]))
        pill.add(icon("img_" + nm + "Icon", ic, (-130, 0), (100, 100)))
        pill.add(text("txt_" + nm, "0", (30, 0), (220, 80), BODY))
    return root


TABS = [("商店", "Textures/UI/icon_shop"), ("背包", "Textures/box/box_close"), ("关卡", "Textures/UI/icon_map"),
        ("英雄", "Textures/UI/icon_hero"), ("设置", "Textures/UI/settings")]


def bottom_bar(main):
    bar = Node("BottomBar", rect((0, 0), (1080, 210), (0, 0), (1, 0), (0.5, 0)),
               [img("brown", "Textures/UI/round_flat", sliced=True), {"type": "ToggleGroup"}])
    for k, (name, sprite) in enumerate(TABS, start=1):
        t = bar.add(toggle("tog_ChangeToPage%d" % k, name, (-432 + (k - 1) * 216, 8), (200, 180), k == 3, bar,
                           sprite, "img_ChangeToPage%dIcon" % k))
        if k == 1:
            t.add(dot("con_ShopBoxRedPoint", (76, 70)))
        if k == 4:
            t.add(dot("con_HeroRedPoint", (76, 70)))
    return bar


def page(k, child):
    # One screen wide whatever the screen's ratio: page k spans the k-th width of the strip, and
    # the strip (con_Pages) is as wide as the canvas.
    n = Node("Page%d" % k, {"anchorMin": [k - 2, 0.5], "anchorMax": [k - 1, 0.5], "sizeDelta": [0, PAGE_H]})
    n.add(child)
    return n


def nested(name, template, stretch=True):
    return Node(name, None, [], template=template)


def main_ui():
    root = Node("con_MainUI", {"stretch": True}, [{"type": "MainUI", "unlockNextStageAbove": 1, "unlockGuideID": -1,
                                                   "CurrentSelIndex": 2}])
    # The ship's view is behind it: the background slides down out of its way (ui/common/SwitchBG).
    root.add(Node("img_MainUIBg", {"stretch": True}, [img("sea"), {"type": "SwitchBG"}]))
    for i in range(7):  # lighter wave rims on the sea
        root.add(Node("Wave%d" % i, rect(((i % 2) * 300 - 150, 760 - i * 260), (520, 14)),
                      [img("#5C9BD140", "Textures/UI/round_flat", sliced=True, raycast=False, borderScale=0.05)]))
    pages = root.add(Node("con_Pages", rect((0, (210 - 170) / 2), (0, PAGE_H), (0, 0.5), (1, 0.5))))
    for k, tpl in enumerate(("prefab/UI/MainUI/Shop/ShopWindow", "prefab/UI/MainUI/BagPage",
                             "prefab/UI/MainUI/Stage/StageWindow", "prefab/UI/MainUI/HeroWindow",
                             "prefab/UI/MainUI/SettingsPage")):
        pg = pages.add(page(k, nested("Screen", tpl)))
        if k == 2:
            # The way into the puzzle mode is part of the stage page: it slides away with it,
            # windows open above it, and the puzzle controller hides it while one is open.
            pg.add(button("btn_PuzzleMode", "拼图", (400, -640), (200, 150), "confirm", HEADER, active=False))
    root.add(nested("TopBar", "prefab/UI/MainUI/TopBar"))
    root.add(bottom_bar(root))
    root.add(nested("HeroInfoWindow", "prefab/UI/MainUI/heroInfoWindow"))
    return root


def window_base():
    root = canvas("WindowBase", 10, comps=[{"type": "WindowBase"}])
    root.add(nested("con_MainUI", "prefab/UI/MainUI/MainUI"))
    hud = root.add(nested("con_StageHud", "prefab/UI/StageUI/StageMainUI"))
    rep = root.add(nested("con_Report", "prefab/UI/StageUI/StageUIReporter"))
    guide = root.add(Node("con_Guide", {"stretch": True}))
    fly = root.add(Node("con_Fly", {"stretch": True}))
    tips = root.add(Node("con_Tips", {"stretch": True}))
    root.comps[-1].update({"stageMainUI": hud, "stageUIReporter": rep, "GuideContainer": guide, "FlyContainer": fly,
                           "TipsContainer": tips})
    return root


# ---------------------------------------------------------------- pages

def card(name, pos, size, title=None):
    c = panel(name, pos, size)
    if title:
        c.add(Node("Title", rect((0, size[1] / 2 - 50), (size[0] - 60, 70)), [label(title, HEADER, "textOnCream")]))
    return c


def shop_window():
    root = Node("ShopWindow", {"stretch": True}, [{"type": "ShopWindow"}])
    root.add(ribbon("商店", (0, PAGE_H / 2 - 70), 520))
    ads = root.add(card("AdsDiamond", (0, 500), (1000, 300), "免费钻石"))
    ads.add(icon("img_AdsDiamond", "Textures/icon/200", (-360, -30), (150, 150)))
    ads.add(text("txt_GetDiamondByAdsNum", "×50", (-140, 0), (260, 80), HEADER, "reward"))
    ads.add(text("txt_GetDiamondByAdsCanNum", "今日剩余5次", (-140, -70), (300, 50), SMALL, "textOnCream"))
    ads.add(button("btn_GetDiamondByAds", "看广告", (300, -30), (320, 140), "secondary", BODY, "Textures/UI/ad"))
    chests = root.add(card("Chests", (0, 70), (1000, 520), "宝箱"))
    a = chests.add(Node("AdsChest", rect((-245, -40), (470, 400)), [img("slot", "Textures/UI/slot", sliced=True,
                                                                       raycast=False)]))
    # Two lines of text between the chest and the button: the chest a little smaller and the
    # button off the card's rim, so the second line does not run into the button.
    a.add(icon("img_AdsChest", "Textures/box/box_close", (0, 115), (130, 130)))
    a.add(text("txt_FreeBoxNum", "今日剩余10次", (0, 22), (440, 50), SMALL, "textOnCream"))
    a.add(text("txt_AdsBoxTime", "观看广告可连续领取宝箱", (0, -22), (440, 50), SMALL, "textOnCream"))
    a.add(button("btn_GetFreeBox", "看广告", (0, -130), (300, 110), "secondary", BODY, "Textures/UI/ad"))
    a.add(button("btn_GetRealFreeBox", "免费领取", (0, -130), (300, 110), "confirm", BODY, active=False))
    c = chests.add(Node("ClassicChest", rect((245, -40), (470, 400)), [img("slot", "Textures/UI/slot", sliced=True,
                                                                          raycast=False)]))
    c.add(icon("img_ClassicChest", "Textures/box/box_open2", (0, 115), (130, 130)))
    c.add(text("txt_DiamondBoxFree", "下次免费\n00:00:00", (0, 0), (440, 90), SMALL, "textOnCream"))
    c.add(button("btn_GetClassicBox", "", (0, -130), (300, 110), "primary", BODY, "Textures/icon/200",
                 extra=[Node("txt_GetClassicBoxCost", rect((30, 0), (170, 90)), [label("160", BODY)])]))
    gold = root.add(card("GoldPacks", (0, -450), (1000, 460), "金币"))
    for k in range(1, 4):
        x = (k - 2) * 320
        g = gold.add(Node("Pack%d" % k, rect((x, -40), (300, 340)), [img("slot", "Textures/UI/slot", sliced=True,
                                                                          raycast=False)]))
        g.add(icon("img_GoldPack%d" % k, "Textures/icon/100", (0, 90), (110 + 20 * k, 110 + 20 * k)))
        g.add(text("txt_GetGoldByDiamondNum%d" % k, "0", (0, -10), (280, 60), HEADER, "reward"))
        g.add(button("btn_GetGoldByDiamond%d" % k, "", (0, -110), (250, 110), "primary", BODY, "Textures/icon/200",
                     extra=[Node("txt_GetGoldByDiamondCost%d" % k, rect((30, 0), (150, 80)), [label("0", BODY)])]))
    return root


def bag_page():
    root = Node("BagPage", {"stretch": True}, [{"type": "BagPage"}])
    root.add(ribbon("背包", (0, PAGE_H / 2 - 70), 520))
    p = root.add(panel("BagPanel", (0, -40), (1000, 1300)))
    p.add(Node("con_BagItems", rect((0, 0), (940, 1220)),
               [{"type": "GridLayoutGroup", "cellSize": [210, 250], "spacing": [20, 24], "constraint": 1,
                 "constraintCount": 4, "childAlignment": 1}]))
    p.add(text("txt_BagEmpty", "背包空空如也", (0, 0), (800, 80), HEADER, "textOnCream", active=None)
          if False else Node("txt_BagEmpty", rect((0, 0), (800, 80)), [label("背包空空如也", HEADER, "textOnCream")],
                             active=False))
    return root


def bag_item():
    root = Node("BagItem", rect((0, 0), (210, 250)), [img("slot", "Textures/UI/slot", sliced=True, raycast=False)])
    root.add(icon("img_ItemIcon", "Textures/icon/100", (0, 35), (130, 130)))
    root.add(text("txt_ItemNum", "0", (0, -55), (200, 50), BODY, "reward"))
    root.add(text("txt_ItemName", "", (0, -100), (200, 40), SMALL, "textOnCream"))
    return root


def settings_page():
    root = Node("SettingsPage", {"stretch": True}, [{"type": "SettingsWindow"}])
    root.add(ribbon("设置", (0, PAGE_H / 2 - 70), 520))
    p = root.add(panel("SettingsPanel", (0, 150), (900, 700)))
    for i, (nm, s) in enumerate((("tog_Music", "音乐"), ("tog_Sound", "音效"))):
        y = 140 - i * 230
        p.add(text("txt_%sName" % nm[4:], s, (-220, y), (300, 80), HEADER, "textOnCream", align=LEFT))
        t = p.add(toggle(nm, "开启", (230, y), (260, 130), True))
        t.find("Label").comps[0]["text"] = "开启"
    p.add(text("txt_SettingsHint", "设置会自动保存", (0, -260), (700, 60), SMALL, "textOnCream"))
    return root


def stage_window():
    root = Node("StageWindow", {"stretch": True}, [{"type": "StageWindow"}])
    head = root.add(panel("ChapterPanel", (0, PAGE_H / 2 - 150), (1000, 250)))
    head.add(text("txt_StageName", "序章", (0, 60), (700, 80), HEADER, "textOnCream"))
    # The bar stops short of the chapter chest button, so the last stage's chest stays whole.
    head.add(slider("sli_StagePer", (-60, -40), (720, 44), "gold", 0))
    head.add(Node("con_StageBoxContainer", rect((-60, -40), (720, 60))))
    head.add(text("txt_StagePer", "0/3", (-60, -40), (300, 50), SMALL))
    b = head.add(button("btn_Box", "", (420, -40), (130, 130), "secondary", BODY, "Textures/box/box_close"))
    # The chapter pictures, then the stage nodes over them.
    root.add(Node("con_StageBlock", rect((0, -20), (900, 1200))))
    root.add(Node("con_StageNodes", rect((0, -20), (900, 1200))))
    ship = root.add(Node("con_ShipShow", rect((0, -20), (960, 960)), [], active=False))
    ship.add(Node("img_ShipShow", {"stretch": True}, [img("white", "Textures/UI/round_flat", sliced=True, raycast=False,
                                                           borderScale=0.3)]))
    ship.add(text("txt_ShipShow", "我的战船", (0, -430), (600, 70), HEADER))
    root.add(toggle("tog_ShowOrHideShip", "战船", (430, PAGE_H / 2 - 350), (150, 110), False))
    root.add(button("btn_left", "<", (-450, 0), (120, 160), "secondary", TITLE))
    root.add(button("btn_Right", ">", (450, 0), (120, 160), "secondary", TITLE))
    root.add(button("btn_GO", "开始", (0, -PAGE_H / 2 + 120), (460, 170), "primary", TITLE))
    root.find("btn_GO").find("txt_GOLabel")
    fly = root.add(Node("GetBlockWindow", {"stretch": True}, [{"type": "GetBlockWindow"}]))
    fly.add(Node("img_GetBlockDim", {"stretch": True}, [img("#00000066", raycast=False)]))
    fly.add(Node("BlockMove", rect((0, 0), (10, 10))))
    return root


def chapter_picture():
    """A chapter's picture: a sea plate of 10 x 10 cells that every passed stage fills in."""
    return Node("ChapterPicture", rect((0, 0), (740, 740)),
                [img("#1F5C8FAA", "Textures/UI/round_flat", sliced=True, raycast=False, borderScale=0.4),
                 {"type": "StageBlockShow", "cellSize": 72}])


def chapter_cell():
    return Node("stage_block", rect((0, 0), (68, 68)), [img("white", "Textures/UI/round_flat", sliced=True,
                                                           raycast=False, borderScale=0.12)])


def stage_node():
    root = Node("StageNode", rect((0, 0), (200, 220)))
    root.add(Node("Current", rect((0, 20), (190, 190)), [img("#FFFFFF", "Textures/UI/round_flat", sliced=True,
                                                               raycast=False, borderScale=0.8)]))
    root.add(Node("Disc", rect((0, 20), (160, 160)), [img("disabled", "Textures/UI/round", sliced=True, raycast=False,
                                                           borderScale=0.7)]))
    root.add(Node("Number", rect((0, 20), (150, 100)), [label("1", TITLE)]))
    # The star (won) or lock (not yet) sits on a badge of its own over the tile's corner: drawn
    # straight on the tile, a gold star vanished into a won stage's gold.
    badge = root.add(Node("Badge", rect((62, 82), (92, 92)), [img("#5A3A22", "Textures/UI/round", sliced=True,
                                                                   raycast=False, borderScale=0.96)]))
    badge.add(Node("BadgeFace", rect((0, 0), (76, 76)), [img("#FFF4DC", "Textures/UI/round", sliced=True,
                                                             raycast=False, borderScale=0.79)]))
    badge.add(Node("Mark", rect((0, 2), (64, 64)), [img("white", "Textures/UI/lock", raycast=False,
                                                        preserveAspect=True)]))
    root.add(Node("Name", rect((0, -85), (260, 50)), [label("", SMALL)]))
    return root


def stage_box_button():
    root = Node("btn_Box", rect((0, 0), (130, 130)), [img("#00000000"), {"type": "Button"},
                                                      {"type": "StageBoxButton"}])
    root.add(Node("boxImage", {"stretch": True}, [img("white", "Textures/box/box_close", raycast=False,
                                                      preserveAspect=True)]))
    return root


def hero_window():
    root = Node("HeroWindow", {"stretch": True}, [{"type": "HeroWindow"}])
    root.add(ribbon("英雄", (0, PAGE_H / 2 - 70), 520))
    p = root.add(panel("HeroPanel", (0, -40), (1020, 1300)))
    p.add(text("txt_HaveTitle", "已拥有", (-300, 590), (360, 70), HEADER, "textOnCream", align=LEFT))
    grid = {"type": "GridLayoutGroup", "cellSize": [230, 340], "spacing": [14, 16], "constraint": 1,
            "constraintCount": 4, "childAlignment": 1}
    p.add(Node("con_HaveHeroContainer", rect((0, 300), (970, 480)), [dict(grid)]))
    p.add(text("txt_NoHeroHint", "还没有英雄，收集碎片来招募吧！", (0, 400), (900, 60), BODY, "textOnCream"))
    p.add(text("txt_NotHaveTitle", "待招募", (-300, 20), (360, 70), HEADER, "textOnCream", align=LEFT))
    p.add(Node("con_NotHaveHeroContainer", rect((0, -300), (970, 620)), [dict(grid)]))
    return root


def hero_slot():
    # Level, "on duty" and the red point ride a strip above the portrait, so none of them hides
    # the face or each other; the taller slot also fills the page with three rows.
    root = Node("HeroSlot", rect((0, 0), (230, 340)), [{"type": "HeroSlot"}])
    b = root.add(Node("btn_img_OpenHeroDetail", {"stretch": True},
                      [img("slot", "Textures/UI/slot", sliced=True), {"type": "Button", "pressedColor": "#FFFFFF"},
                       {"type": "PressFeedback", "pressedScale": 0.95, "sinkDepth": 0}, {"type": "PlayAudio", "playSE": 25}]))
    b.comps[2]["onPress"] = [{"target": b, "call": "PlayAudio.PlaySE1"}]
    b.add(icon("img_HeroIcon", "Textures/hero/icon_8010", (0, 28), (156, 156)))
    b.add(icon("img_HeroFrame", "Textures/BG/HeroBg_Green", (0, 28), (170, 170)))
    b.add(text("txt_heroName", "", (0, -80), (220, 44), SMALL, "textOnCream"))
    b.add(Node("con_StarContent", rect((0, -116), (200, 36))))
    b.add(slider("sli_HeroFragment", (0, -150), (200, 30), "purple", 0))
    b.add(text("txt_FragmentNum", "0/10", (0, -150), (200, 40), 28))
    b.add(Node("txt_level", rect((-58, 140), (110, 44)), [label("Lv.1", SMALL)]))
    on = b.add(Node("img_OnBattle", rect((48, 140), (96, 40)), [img("confirm", "Textures/UI/round_flat", sliced=True,
                                                                    raycast=False, borderScale=0.2)], active=False))
    on.add(Node("Label", {"stretch": True}, [label("出战", 28)]))
    b.add(dot("con_HeroSlotRedPoint", (102, 156)))
    return root


STATS = (("Hp", "生命", "Textures/UI/heart"), ("Atk", "攻击", "Textures/UI/sword"),
         ("Def", "防御", "Textures/UI/shield"), ("Asp", "攻速", "Textures/UI/clock"),
         ("Cri", "暴击", "Textures/UI/crit"), ("Crd", "暴伤", "Textures/UI/critdamage"),
         ("Atd", "射程", "Textures/UI/range"), ("Atr", "范围", "Textures/UI/area"))


def hero_get_way():
    """How to get fragments: a small window over the hero's details, each way with its button."""
    root, p = window("con_HeroGetWay", (820, 640), "获取碎片")
    p.add(text("txt_HeroGetWayHint", "打开宝箱可以获得英雄碎片", (0, 170), (720, 60), BODY, "textOnCream"))
    for k, (nm, s, sprite, y) in enumerate((("btn_GetByFreeBox", "免费宝箱", "Textures/box/box_close", 40),
                                           ("btn_GetByClassicBox", "经典宝箱", "Textures/box/box_open2", -130))):
        row = p.add(Node("Way%d" % (k + 1), rect((0, y), (720, 150)), [img("slot", "Textures/UI/slot", sliced=True,
                                                                         raycast=False)]))
        row.add(icon("img_Way%dIcon" % (k + 1), sprite, (-270, 0), (110, 110)))
        row.add(text("txt_Way%dName" % (k + 1), s, (-80, 0), (240, 60), BODY, "textOnCream", align=LEFT))
        row.add(button(nm, "前往", (220, 0), (220, 110), "confirm", BODY))
    p.add(button("btn_HeroGetWayClose", "", (350, 260), (110, 110), "secondary", BODY, "Textures/UI/close"))
    return root


def hero_info_window():
    root, p = window("heroInfoWindow", (980, 1620), None)
    root.comps.append({"type": "HeroInfoWindow"})
    p.add(button("btn_HeroInfocClose", "", (440, 760), (130, 130), "secondary", BODY, "Textures/UI/close"))
    p.add(icon("img_HeroInfoIcon", "Textures/hero/icon_8010", (-250, 530), (300, 300)))
    p.add(icon("img_HeroInfoFrame", "Textures/BG/HeroBg_Green", (-250, 530), (330, 330)))
    # The showcase's picture: the hero's own figure turning on its stand, over the portrait.
    p.add(Node("HeroShowView", rect((-250, 520), (340, 340)), [{"type": "RawImage", "raycastTarget": False}]))
    p.add(icon("img_HeroInfoQuality", "Textures/quality/quality_1", (-370, 650), (80, 80)))
    p.add(text("txt_HeroInfoName", "", (150, 640), (480, 80), HEADER, "textOnCream"))
    p.add(Node("con_RankIcon", rect((150, 565), (400, 60))))
    p.add(text("txt_HeroInfoLevel", "Lv.1", (90, 495), (200, 60), BODY, "textOnCream"))
    pw = p.add(Node("Power", rect((150, 420), (380, 70)), [img("primary", "Textures/UI/round_flat", sliced=True,
                                                                raycast=False, borderScale=0.3)]))
    pw.add(icon("img_PowerIcon", "Textures/UI/sword", (-150, 0), (56, 56)))
    pw.add(text("txt_HeroPower", "0", (20, 0), (300, 60), BODY))
    # The soldiers the hero leads into a stage, beside its level.
    p.add(icon("img_HeroArmyIcon", "Textures/icon/icon_soldier001", (225, 495), (64, 64)))
    p.add(text("txt_ArmyNum", "", (300, 495), (80, 60), BODY, "textOnCream", align=LEFT))
    stats = p.add(Node("Stats", rect((0, 225), (900, 230)), [img("slot", "Textures/UI/slot", sliced=True,
                                                                 raycast=False)]))
    for i, (nm, s, ic) in enumerate(STATS):
        x, y = -337 + (i % 4) * 225, 55 - (i // 4) * 110
        stats.add(icon("img_Stat" + nm, ic, (x - 80, y), (44, 44)))
        stats.add(text("txt_Stat%sName" % nm, s, (x - 24, y), (66, 44), SMALL, "textOnCream"))
        stats.add(text("txt_HeroInfo" + nm, "0", (x + 62, y), (96, 50), BODY, "textOnCream", align=LEFT))
    for k, y in ((1, 45), (2, -65)):
        row = p.add(Node("Skill%d" % k, rect((0, y), (900, 104))))
        row.add(icon("img_HeroInfoSkill%dIcon" % k, "Textures/skill/skill_8010_%d" % k, (-390, 0), (96, 96)))
        row.add(text("txt_HeroInfoSkill%dDescription" % k, "", (60, 0), (770, 100), SMALL, "textOnCream", align=LEFT))
        lock = row.add(Node("con_HeroInfoSkill%dLock" % k, rect((-390, 0), (96, 96)),
                            [img("#00000099", "Textures/UI/round_flat", sliced=True, raycast=False, borderScale=0.4)]))
        lock.add(icon("img_SkillLock%d" % k, "Textures/UI/lock", (0, 0), (56, 56)))
    # What the next star brings: stars, the level cap and the soldiers led, now and after.
    star = p.add(Node("con_RisingStar", rect((0, -215), (900, 160)), [img("slot", "Textures/UI/slot", sliced=True,
                                                                          raycast=False)]))
    for k, (nm, x) in enumerate((("星级", -300), ("等级上限", 0), ("带兵", 300))):
        star.add(text("txt_RisingStarTitle%d" % (k + 1), nm, (x, 45), (260, 44), SMALL, "textOnCream"))
        star.add(icon("img_RisingStarArrow%d" % (k + 1), "Textures/UI/arrow", (x, -25), (40, 40)))
    star.add(Node("con_PreStarNum", rect((-385, -25), (130, 40))))
    star.add(Node("con_NextStarNum", rect((-215, -25), (130, 40))))
    star.add(text("txt_CurrentStarMaxLevel", "0", (-70, -25), (100, 56), BODY, "textOnCream"))
    star.add(text("txt_NextStarMaxLevel", "0", (70, -25), (100, 56), BODY, "reward"))
    star.add(icon("img_CurrentStarArmyIcon", "Textures/icon/icon_soldier001", (190, -25), (50, 50)))
    star.add(text("txt_CurrentStarArmyNum", "0", (245, -25), (60, 56), BODY, "textOnCream", align=LEFT))
    star.add(icon("img_NextStarArmyIcon", "Textures/icon/icon_soldier001", (355, -25), (50, 50)))
    star.add(text("txt_NextStarArmyNum", "0", (410, -25), (60, 56), BODY, "reward", align=LEFT))
    fr = p.add(Node("Fragments", rect((0, -360), (900, 80))))
    fr.add(icon("img_HeroFragmentIcon", "Textures/hero/fragment_8010", (-390, 0), (80, 80)))
    fr.add(slider("sli_HeroInfoFragment", (-60, 0), (560, 44), "purple", 0))
    fr.add(text("txt_HeroInfoFragment", "0/10", (-60, 0), (400, 44), SMALL))
    fr.add(button("btn_HeroInfoAddFragment", "获取碎片", (330, 0), (230, 100), "secondary", SMALL))
    acq = p.add(Node("con_HeroInfoAcquire", rect((0, -600), (900, 200))))
    acq.add(button("btn_img_HeroInfoAcquire", "招募", (0, 0), (420, 160), "confirm", HEADER))
    acq.find("btn_img_HeroInfoAcquire").comps.append({"type": "ButtonModeChange"})
    acq.add(icon("img_HeroInfoAcquireCostType", "Textures/hero/fragment_8010", (280, 0), (70, 70)))
    acq.add(text("txt_HeroInfoAcquireCostNum", "10", (370, 0), (120, 60), BODY, "textOnCream", align=LEFT))
    up = p.add(Node("con_HeroInfoUpgrade", rect((200, -600), (500, 200))))
    up.add(button("btn_img_HeroInfoUpgrade", "", (0, 0), (400, 160), "primary", HEADER,
                  extra=[Node("txt_Upgrade", rect((-70, 0), (200, 80)), [label("升级", HEADER)]),
                         icon("img_HeroInfoUpgradeCostType", "Textures/icon/100", (50, 0), (60, 60)),
                         Node("txt_HeroInfoUpgradeCostNum", rect((130, 0), (120, 60)), [label("0", BODY, align=LEFT)])]))
    up.find("btn_img_HeroInfoUpgrade").comps.append({"type": "ButtonModeChange"})
    p.add(text("txt_MaxLevel", "已满级", (200, -600), (400, 100), HEADER, "reward"))
    p.add(button("btn_img_HeroInfoSel", "", (-250, -600), (340, 160), "secondary", HEADER,
                 extra=[Node("txt_Select", rect((0, 0), (300, 100)), [label("上阵", HEADER)])]))
    p.add(button("btn_HeroInfoPre", "<", (-430, 530), (110, 150), "secondary", TITLE))
    p.add(button("btn_HeroInfoNext", ">", (430, 530), (110, 150), "secondary", TITLE))
    # Flourishes of a recruit or a level-up play here, over the showcase.
    p.add(Node("con_HeroInfoHeroEffectContainer", rect((-250, 520), (340, 340))))
    p.add(hero_get_way())
    root.active = True
    return root


def level_up_effect():
    """The flourish of a recruit or a level-up (ui/common/HeroLevelUpEffect): a banner that pops up
    under the burst and says what happened."""
    root = Node("LevelUp", rect((0, 0), (340, 340)), [{"type": "HeroLevelUpEffect"}])
    banner = root.add(Node("Banner", rect((0, -150), (300, 84)), [img("primary", "Textures/UI/round", sliced=True,
                                                                         raycast=False)]))
    banner.add(Node("txt_LevelUpBanner", {"stretch": True}, [label("升级成功", HEADER)]))
    return root


# ---------------------------------------------------------------- the stage HUD and the report

def stage_main_ui():
    root = Node("StageMainUI", {"stretch": True}, [{"type": "StageMainUI"}])
    root.add(Node("con_BalanceContainer", {"stretch": True}))
    # Everything along the top edge moves below a notch (LiuHaiPingAdapt).
    title = root.add(Node("con_TitleContainer", rect((0, -30), (760, 190), (0.5, 1), (0.5, 1), (0.5, 1)), [dict(NOTCH)]))
    title.add(Node("Back", {"stretch": True}, [img("#1B3F66CC", "Textures/UI/round_flat", sliced=True, raycast=False)]))
    title.add(text("txt_StageMsg", "", (0, 45), (700, 70), HEADER))
    title.add(Node("con_BlockSlots", rect((0, -40), (700, 80))))
    # Right of the pause button, which sits in the top-left corner.
    boss = root.add(Node("con_BossTitle", rect((80, -30), (840, 200), (0.5, 1), (0.5, 1), (0.5, 1)), [dict(NOTCH)]))
    boss.add(Node("Back", {"stretch": True}, [img("#3A1414CC", "Textures/UI/round_flat", sliced=True, raycast=False)]))
    boss.add(Node("txt_BossLabel", rect((-300, 45), (180, 70)), [label("Boss", HEADER)]))
    boss.add(slider("sli_BossHP", (70, 45), (520, 50), "enemy", 1))
    boss.add(text("txt_BossHpPercentage", "100%", (70, 45), (300, 50), SMALL))
    # The clock stands left of the digits, clear of the first one.
    boss.add(icon("img_BossClock", "Textures/UI/clock", (-110, -45), (64, 64)))
    boss.add(text("txt_BossTime", "03:00", (60, -45), (220, 70), HEADER, align=LEFT))
    root.add(Node("PauseHolder", rect((0, 0), (10, 10), (0, 1), (0, 1)), [dict(NOTCH)]))
    # A drawn pause sign: the font's "II" has serifs.
    root.find("PauseHolder").add(button("btn_Stop", "", (90, -100), (130, 130), "secondary", HEADER,
                                        "Textures/UI/pause"))
    fight = root.add(Node("con_FightBar", rect((0, 20), (1080, 520), (0.5, 0), (0.5, 0), (0.5, 0)), [], active=False))
    fight.add(Node("Back", rect((0, -20), (1080, 360), (0.5, 0), (0.5, 0), (0.5, 0)),
                   [img("#1B3F66CC", "Textures/UI/round_flat", sliced=True, raycast=False)]))
    fight.add(Node("con_Skill", rect((0, 420), (900, 150))))
    en = fight.add(Node("Energy", rect((0, 260), (900, 70))))
    en.add(icon("img_EnergyIcon", "Textures/icon/300", (-400, 0), (90, 90)))
    en.add(slider("sli_BuildPower", (30, 0), (780, 50), "secondary", 0))
    en.add(text("txt_BuildPowerNum", "0", (30, 0), (200, 50), BODY))
    for i, (tpl) in enumerate(("prefab/UI/StageUI/RecruitArmy", "prefab/UI/StageUI/RecruitAirForce",
                               "prefab/UI/StageUI/RecruitNavy")):
        holder = fight.add(Node("Recruit%d" % i, rect(((i - 1) * 320, 110), (300, 200))))
        holder.add(nested("Recruit", tpl))
    # The blocks still to place, along the bottom while they are on the sea.
    root.add(Node("con_BlockUIContainer", rect((0, 16), (1040, 230), (0.5, 0), (0.5, 0), (0.5, 0))))
    root.add(button("btn_Boss", "挑战Boss", (0, 300), (420, 150), "primary", HEADER))
    load = root.add(Node("con_LoadingContainer", {"stretch": True}, [img("#0B2440")]))
    loading_view(load, ISLAND_TIPS)
    root.add(nested("PauseWindow", "prefab/UI/StageUI/PauseWindow"))
    return root


ISLAND_TIPS = ["拖岛块时，亮绿格能放下，暗红格放不下",
               "把岛块全部拼上，带更多士兵打Boss",
               "Boss战只有3分钟，能量够了就招兵",
               "升级英雄，闯关会更轻松"]


def loading_view(load, tips, label_s="加载中…"):
    """The loading screens' picture, bar and tip (the LoadingView component fills the last two)."""
    load.add(icon("img_LoadingArt", "Textures/UI/loading_art", (0, 200), (720, 720)))
    load.add(text("txt_Loading", label_s, (0, -250), (800, 90), HEADER))
    load.add(slider("sli_LoadingProgress", (0, -350), (760, 48), "gold", 0))
    load.add(text("txt_LoadingTip", "", (0, -470), (940, 140), BODY))
    load.comps.append({"type": "LoadingView", "tips": tips})


RECRUITS = {"Army": ("btn_CreateArmy", "txt_ArmyCount", "img_CreateArmy", 1001, "Textures/icon/icon_soldier001",
                     "img_CreatArmyIcon"),
            "AirForce": ("btn_CreateAirForce", "txt_AirForceCount", "img_CreateAirForce", 1002,
                         "Textures/icon/icon_soldier006", "img_CreateAirIcon"),
            "Navy": ("btn_CreateNavy", "txt_NavyCount", "img_CreateNavy", 1003, "Textures/icon/icon_soldier002",
                     "img_CreateNavyIcon")}


def recruit(kind):
    btn, price, cd, soldier, sprite, icon_name = RECRUITS[kind]
    root = Node("Recruit" + kind, {"stretch": True}, [{"type": "StageUIRecruitSoldierBtnCtl", "soldierID": soldier}])
    b = root.add(button(btn, "", (0, 0), (280, 190), "primary", BODY,
                        extra=[icon(icon_name, sprite, (0, 24), (120, 120)),
                               icon("img_CostBolt", "Textures/icon/300", (-30, -60), (44, 44)),
                               Node(price, rect((30, -60), (100, 50)), [label("0", BODY, align=LEFT)])]))
    b.find("face").add(Node(cd, rect((0, 0), (280, 178)), [img("#000000AA", "Textures/UI/round_flat", sliced=True,
                                                                raycast=False, imageType=1, fillMethod=1,
                                                                fillOrigin=1, fillAmount=0)]))
    b.find("face").find(cd).comps[0].pop("border")
    b.find("face").find(cd).comps[0].pop("borderScale")
    b.find("face").find(cd).comps[0]["imageType"] = 1
    return root


def hero_skill_button():
    root = Node("btn_HeroSkill", rect((0, 0), (160, 160)),
                [img("secondaryLip", "Textures/UI/round_flat", sliced=True, borderScale=0.6), {"type": "Button"},
                 {"type": "StageHeroSkill"}])
    root.add(icon("img_HeroSkillIcon", "Textures/hero/icon_8010", (0, 4), (140, 140)))
    root.add(Node("img_HeroCD", rect((0, 4), (140, 140)), [img("#000000AA", "Textures/UI/round_flat", raycast=False,
                                                               imageType=1, fillMethod=2, fillAmount=0)]))
    root.add(icon("img_LockHeroSkill", "Textures/UI/lock", (0, 4), (80, 80)))
    return root


def block_ui():
    root = Node("BlockUI", {"stretch": True}, [{"type": "BlockUI"}])
    root.add(Node("Back", {"stretch": True}, [img("#1B3F66CC", "Textures/UI/round_flat", sliced=True, raycast=False)]))
    got = root.add(Node("con_GotBlock", rect((-440, 0), (140, 200))))
    got.add(icon("img_GotBlockIcon", "Textures/UI/icon_map", (0, 30), (80, 80)))
    got.add(text("txt_GotBlock", "0/0", (0, -50), (140, 56), BODY))
    root.add(Node("con_BlockContainer", rect((70, 0), (880, 210)),
                  [{"type": "HorizontalLayoutGroup", "spacing": 16, "childAlignment": 4}]))
    return root


def stage_puzzle_block_slot():
    root = Node("stagePuzzleBlockSlot", rect((0, 0), (190, 200)), [{"type": "StagePuzzleBlockSlot"}])
    root.add(Node("img_SlotBG", {"stretch": True}, [img("#0B2440AA", "Textures/UI/round_flat", sliced=True,
                                                         raycast=False, borderScale=0.3)]))
    root.add(Node("con_BlockContents", rect((0, 24), (170, 120)), [{"type": "StagePuzzleBlock", "cellSize": 24}]))
    root.add(icon("img_PowerIcon", "Textures/UI/sword", (-46, -70), (44, 44)))
    root.add(text("txt_PowerValue", "0", (38, -70), (100, 48), BODY, align=LEFT))
    root.add(icon("img_BlockDone", "Textures/hero/StarYellow", (70, 70), (56, 56)))
    return root


def tool_block_ui():
    """The tool blocks held, on a small button that refills an empty stock."""
    root = Node("ToolBlockUI", rect((0, 0), (200, 200)), [{"type": "ToolBlockUI"}])
    root.add(button("btn_ToolBlock", "", (0, 0), (180, 180), "secondary", BODY, "Textures/icon/toolblock",
                    extra=[Node("txt_ToolBlockNum", rect((40, -50), (100, 50)), [label("0", BODY, align=RIGHT)])]))
    return root


def block_cell():
    return Node("blockCell", rect((0, 0), (24, 24)), [img("white", "Textures/UI/round_flat", sliced=True, raycast=False,
                                                         borderScale=0.08)])


def block_slot():
    return Node("blockSlot", rect((0, 0), (72, 72)), [img("white", "Textures/UI/blockNormal", raycast=False)])


def balance():
    root = Node("Balance", {"stretch": True}, [{"type": "BalanceUI"}])
    p = root.add(panel("Panel", (0, 200), (860, 360)))
    p.add(text("txt_BalanceTitle", "兵力平衡", (0, 110), (600, 70), HEADER, "textOnCream"))
    bar = p.add(Node("Bar", rect((0, -20), (700, 60))))
    for i, c in enumerate(("enemy", "gold", "confirm", "gold", "enemy")):
        bar.add(Node("Zone%d" % i, rect(((i - 2) * 140, 0), (140, 60)), [img(c, raycast=False)]))
    bar.add(Node("Pointer", rect((0, 0), (20, 110)), [img("brown", raycast=False)]))
    p.add(text("txt_BalanceHint", "正在分配你的兵力…", (0, -110), (700, 50), SMALL, "textOnCream"))
    return root


def warning():
    root = Node("Warning", {"stretch": True}, [{"type": "WarningUI"}, {"type": "CanvasGroup", "blocksRaycasts": False}])
    band = root.add(Node("Band", rect((0, 200), (1080, 260)), [img("#D9493ECC", raycast=False)]))
    band.add(text("txt_Warning", "Boss来袭！", (0, 0), (1000, 200), 110))
    return root


def pause_window():
    root, p = window("PauseWindow", (760, 860), "暂停")
    root.comps.append({"type": "PauseWindow"})
    for i, (nm, s, kind) in enumerate((("btn_ContinueStage", "继续", "confirm"),
                                       ("btn_RestartStage", "重新开始", "primary"),
                                       ("btn_QuitStage", "返回地图", "secondary"))):
        p.add(button(nm, s, (0, 170 - i * 200), (460, 150), kind, HEADER))
    return root


def reporter():
    root = shell_window(Node("StageUIReporter", {"stretch": True}, [{"type": "StageUIReporter"}]))
    win = root.add(panel("con_Win", (0, 0), (960, 1300), active=False))
    win.add(ribbon("胜利！", (0, 640), 640, "confirm"))
    for i, (x, y, sz) in enumerate(((-330, 430, 130), (330, 430, 130))):
        win.add(icon("img_WinStar%d" % i, "Textures/hero/StarYellow", (x, y), (sz, sz)))
    # The island the stage built, drawn from its cells.
    shape = win.add(Node("con_ReportBlock", rect((0, 440), (440, 220)), [{"type": "UI3DMesh", "cellSize": 48}]))
    shape.comps[0]["ReportBlockContainer"] = shape
    win.add(icon("img_UnlockSoldier", "Textures/icon/icon_soldier001", (380, 280), (110, 110)))
    win.add(text("txt_levelNum", "Lv.1", (-300, 280), (200, 70), HEADER, "textOnCream"))
    win.add(slider("sli_levelSlider", (60, 280), (480, 44), "gold", 0))
    win.add(text("txt_addEXP", "+0 EXP", (60, 220), (480, 56), BODY, "purple", outline=False))
    win.add(text("txt_RewardsTitle", "本关奖励", (0, 120), (600, 60), BODY, "textOnCream"))
    win.add(Node("con_itemContent", rect((0, -70), (880, 280)),
                 [{"type": "HorizontalLayoutGroup", "spacing": 20, "childAlignment": 4}]))
    win.add(button("btn_ReporterWinSpecialReword", "看广告领额外奖励", (0, -320), (560, 130), "secondary", BODY,
                   "Textures/UI/ad"))
    win.add(button("btn_winReturn", "收下", (0, -510), (400, 160), "confirm", HEADER))
    lose = root.add(panel("con_Lose", (0, 0), (960, 1100), active=False))
    lose.add(ribbon("挑战失败", (0, 540), 640, "disabled"))
    lose.add(text("txt_LoseHint", "别灰心，试试这样变强：", (0, 340), (860, 70), HEADER, "textOnCream"))
    sug = lose.add(Node("con_ReportLoseContainer", rect((0, 60), (880, 400))))
    sug.add(button("btn_ReportLoseItem1", "升级英雄", (-210, 0), (380, 160), "primary", HEADER, "Textures/UI/icon_hero"))
    sug.add(button("btn_ReportLoseItem2", "换个阵容", (210, 0), (380, 160), "secondary", HEADER, "Textures/UI/shield"))
    lose.add(button("btn_Lose", "返回", (0, -400), (400, 160), "secondary", HEADER))
    got = root.add(panel("con_GetBlock", (0, 0), (900, 1000), active=False))
    got.add(ribbon("获得新岛块", (0, 490), 640, "confirm"))
    got.add(Node("con_blocks", rect((0, 80), (760, 600))))
    got.add(button("btn_GetBlock", "收下", (0, -380), (400, 160), "confirm", HEADER))
    return root


def report_block():
    """One cell of an island drawn on a window: grass on a darker rim."""
    root = Node("block", rect((0, 0), (44, 44)), [img("#3F8F3A", "Textures/UI/round_flat", sliced=True, raycast=False,
                                                     borderScale=0.15)])
    root.add(Node("Top", stretch_inset(3, 6, 3, 2), [img("green", "Textures/UI/round_flat", sliced=True, raycast=False,
                                                           borderScale=0.12)]))
    return root


def reporter_item_slot():
    root = Node("reporterItemSlot", rect((0, 0), (220, 250)), [img("slot", "Textures/UI/slot", sliced=True,
                                                                   raycast=False)])
    root.add(icon("img_ItemIcon", "Textures/icon/100", (0, 40), (130, 130)))
    root.add(text("txt_ItemNum", "+0", (0, -50), (190, 56), BODY, "reward"))
    root.add(text("txt_ItemName", "", (0, -100), (212, 40), SMALL, "textOnCream"))
    return root


SCREENS = {
    "prefab/UI/Ads/AdPanel": ad_panel,
    "prefab/UI/Ads/AdsCtl": ads_ctl,
    "prefab/Services/AnalyticsCtl": analytics_ctl,
    "prefab/UI/Common/TipsWindow": tips_window,
    "prefab/UI/Common/RewardsWindow": rewards_window,
    "prefab/UI/Common/ConfirmWindow": confirm_window,
    "prefab/UI/MainUI/Shop/Box/BoxWindow": box_window,
    "prefab/UI/MainUI/Shop/Box/BoxGetRewordSlot": box_reward_slot,
    "prefab/UI/Guide/GuideMask": guide_mask,
    "prefab/UI/UIShell": ui_shell,
    "prefab/UI/WindowBase": window_base,
    "prefab/UI/MainUI/MainUI": main_ui,
    "prefab/UI/MainUI/TopBar": top_bar,
    "prefab/UI/MainUI/Shop/ShopWindow": shop_window,
    "prefab/UI/MainUI/BagPage": bag_page,
    "prefab/UI/MainUI/BagItem": bag_item,
    "prefab/UI/MainUI/SettingsPage": settings_page,
    "prefab/UI/MainUI/Stage/StageWindow": stage_window,
    "prefab/UI/MainUI/Stage/StageNode": stage_node,
    "prefab/UI/MainUI/Stage/btn_Box": stage_box_button,
    "prefab/UI/MainUI/HeroWindow": hero_window,
    "prefab/UI/MainUI/HeroSlot": hero_slot,
    "prefab/UI/MainUI/heroInfoWindow": hero_info_window,
    "prefab/UI/MainUI/LevelUp": level_up_effect,
    "prefab/UI/StageUI/StageMainUI": stage_main_ui,
    "prefab/UI/StageUI/RecruitArmy": lambda: recruit("Army"),
    "prefab/UI/StageUI/RecruitAirForce": lambda: recruit("AirForce"),
    "prefab/UI/StageUI/RecruitNavy": lambda: recruit("Navy"),
    "prefab/UI/MainUI/Fight/btn_HeroSkill": hero_skill_button,
    "prefab/UI/MainUI/blockSlot": block_slot,
    "prefab/UI/StageUI/BlockUI": block_ui,
    "prefab/UI/StageUI/stagePuzzleBlockSlot": stage_puzzle_block_slot,
    "prefab/UI/StageUI/blockCell": block_cell,
    "prefab/UI/StageUI/ToolBlockUI": tool_block_ui,
    "prefab/UI/Balance/Balance": balance,
    "prefab/UI/MainUI/Warning": warning,
    "prefab/UI/StageUI/PauseWindow": pause_window,
    "prefab/UI/StageUI/StageUIReporter": reporter,
    "prefab/UI/MainUI/reporterItemSlot": reporter_item_slot,
    "prefab/UI/MainUI/block": report_block,
    "prefab/chapter/chapter_0": chapter_picture,
    "prefab/chapter/chapter_1": chapter_picture,
    "prefab/chapter/chapter_2": chapter_picture,
    "prefab/chapter/chapter_3": chapter_picture,
    "prefab/chapter/chapter_4": chapter_picture,
    "prefab/chapter/stage_block": chapter_cell,
}

if __name__ == "__main__":
    for rel, make in SCREENS.items():
        save(rel, make())
