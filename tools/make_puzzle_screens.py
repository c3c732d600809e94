#!/usr/bin/env python3
"""Writes the puzzle mode's screen templates (assets/Vorlak/prefab/UI/...) with the same building
blocks and palette as the island screens (make_screens.py): sliced cream panels, chunky buttons
that sink onto their lip, outlined white labels on coloured ground.

    python3 tools/make_puzzle_screens.py

Layout is for the 1080 x 1920 reference canvas, y up, positions from the parent's centre.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_screens  # noqa: E402
from make_screens import (BODY, HEADER, LEFT, MIDDLE, RIGHT, SMALL, TITLE, Node, P, canvas,  # noqa: E402
                          dim, icon, img, label, panel, rect, ribbon, shell_window, stretch_inset, text)


def button(name, *args, **kw):
    """make_screens.button, with the click sound played by the button itself (its press call
    names an object of the file, and "." would be the template's root)."""
    root = make_screens.button(name, *args, **kw)
    for c in root.comps:
        for call in c.get("onPress", []):
            call["target"] = root
    return root

GOLD_ICON, DIAMOND_ICON = "Textures/icon/100", "Textures/icon/200"
UI = "Vorlak/prefab/UI/"


def full(name, comps=None, children=None, active=True):
    return Node(name, {"stretch": True}, comps or [], children, active)


def backdrop(color="sea"):
    """An opaque page behind a full-screen puzzle window (the world is not shown behind it)."""
    return full("img_PageBG", [img(color)])


def red_dot(name, pos):
    return Node(name, rect(pos, (44, 44)), [img("red", "Textures/UI/round_flat", sliced=True, raycast=False)])


def bar(name, pos, size, fill_color="gold", value=0.5, with_slider=True):
    """A rounded progress bar; a Slider when `with_slider`, else a filled Image named `name`."""
    if with_slider:
        root = Node(name, rect(pos, size), [img("bar", "Textures/UI/round_flat", sliced=True, raycast=False)])
        area = root.add(Node("Fill Area", stretch_inset(6, 6, 6, 6), []))
        fill = area.add(Node("Fill", {"stretch": True}, [img(fill_color, "Textures/UI/round_flat", sliced=True,
                                                             raycast=False)]))
        root.comps.append({"type": "Slider", "value": value, "fillRect": fill, "interactable": False})
        return root
    root = Node(name + "BG", rect(pos, size), [img("bar", "Textures/UI/round_flat", sliced=True, raycast=False)])
    root.add(Node(name, stretch_inset(6, 6, 6, 6), [img(fill_color, raycast=False, imageType=1, fillAmount=value)]))
    return root


def stars(name, pos, count=3, size=(240, 44)):
    """A row of stars; code fills it (the template shows a few so the layout reads)."""
    root = Node(name, rect(pos, size), [{"type": "HorizontalLayoutGroup", "spacing": 2, "childAlignment": 4}])
    return root


def title_bar(s, close_name=None):
    """A page's heading, just below the top bar (170 high): the same ribbon as the island pages'
    headings; the way back sits apart at the right edge, clear of the ribbon."""
    root = Node("TitleBar", rect((0, -237), (0, 120), (0, 1), (1, 1)), [{"type": "LiuHaiPingAdapt", "keepHeight": True}])
    root.add(Node("Ribbon", rect((0, 0), (520, 110)), [img("primary", "Textures/UI/round", sliced=True, raycast=False)]))
    root.add(text("txt_Title", s, (0, 0), (480, 100), HEADER))
    if close_name:
        root.add(button(close_name, "", (440, 0), (120, 120), "secondary", icon_sprite="Textures/UI/close"))
    return root


# ---------------------------------------------------------------- root, main menu, top bar

def top_bar():
    root = Node("TopUI", rect((0, 0), (0, 170), (0, 1), (1, 1), (0.5, 1)),
                [img("#2A5F8F"), {"type": "VorlakTopUI"}, {"type": "LiuHaiPingAdapt", "keepHeight": True}])
    lvl = root.add(Node("LevelBadge", rect((-430, 0), (150, 150)), [img("secondary", "Textures/UI/round", sliced=True)]))
    lvl.add(text("txt_PlayerLevel", "Lv.1", (0, 0), (150, 80), BODY))
    root.add(bar("img_UpgradeProgress", (-200, 0), (280, 48), "green", 0.3, with_slider=False))
    root.add(text("txt_PlayerExp", "0", (-200, 0), (260, 48), SMALL))
    for i, (ico, name, x) in enumerate(((GOLD_ICON, "txt_GoldNum", 100), (DIAMOND_ICON, "txt_DiamondNum", 380))):
        pill = root.add(Node("Money%d" % (i + 1), rect((x, 0), (240, 84)), [img("bar", "Textures/UI/round_flat", sliced=True,
                                                                                raycast=False)]))
        pill.add(icon("img_MoneyIcon%d" % (i + 1), ico, (-105, 0), (92, 92)))
        pill.add(text(name, "0", (20, 0), (180, 70), BODY))
    return root


def main_menu():
    root = full("MainMenu", [{"type": "VorlakMainUIMgr"}])
    root.add(backdrop("sea"))
    root.add(Node("Sun", rect((0, 380), (900, 900)), [img("#FFFFFF22", "Textures/UI/round_flat", sliced=True, raycast=False)]))
    root.add(text("txt_GameTitle", "喵喵拼图", (0, 560), (900, 140), TITLE + 24))
    root.add(text("txt_GameSubTitle", "摆好方块，猫咪就会变强！", (0, 440), (900, 70), BODY))
    cats = root.add(Node("Cats", rect((0, 120), (900, 300)), [{"type": "HorizontalLayoutGroup", "spacing": 24,
                                                                 "childAlignment": 4}]))
    for hid in (8010, 8050, 8070):
        cats.add(icon("img_MenuCat%d" % hid, "Textures/hero/icon_%d" % hid, (0, 0), (250, 250)))
    root.add(button("btn_StartStage", "开始关卡", (0, -250), (640, 190), "confirm", TITLE))
    hero = root.add(button("btn_HeroWindowShow", "猫咪", (-330, -520), (300, 160), "secondary", HEADER,
                           icon_sprite="Textures/UI/icon_hero"))
    hero.add(red_dot("con_CatredPoint", (135, 65)))
    root.add(button("btn_ShopWindowShow", "商店", (0, -520), (300, 160), "secondary", HEADER,
                    icon_sprite="Textures/UI/icon_shop"))
    root.add(button("btn_IslandMode", "海岛", (330, -520), (300, 160), "primary", HEADER,
                    icon_sprite="Textures/UI/icon_map"))
    return root


def vorlak_ui():
    root = canvas("VorlakUI", 20)
    menu = root.add(main_menu())
    for c in ("StageUIContainer", "HeroUIContainer", "HeroInfoContainer", "ShopWindowContainer"):
        root.add(full(c))
    top = root.add(top_bar())
    effects = root.add(full("EffectContainer"))
    tips = root.add(full("TipsContainer"))
    mask = root.add(full("controlMask", [img("#00000001")], active=False))
    root.comps.append({"type": "VorlakUICtl", "vorlakMainUIMgr": menu, "vorlakTopUI": top, "controlMask": mask,
                       "EffectContainer": effects, "TipsContainer": tips})
    return root


# ---------------------------------------------------------------- cat list and details

def hero_slot():
    root = Node("catHeroSlot", rect((0, 0), (240, 320)), [{"type": "VorlakHeroSlot"}])
    btn = root.add(Node("btn_img_OpenHeroDetail", {"stretch": True},
                        [img("slot", "Textures/UI/slot", sliced=True), {"type": "Button", "pressedColor": "#E0E0E0"},
                         {"type": "PressFeedback", "sinkDepth": 4}]))
    btn.add(Node("IconBG", rect((0, 40), (190, 190)), [img("secondary", "Textures/UI/round_flat", sliced=True, raycast=False)]))
    btn.add(icon("img_HeroIcon", "Textures/hero/icon_8010", (0, 40), (180, 180)))
    btn.add(stars("con_StarContent", (0, -72), size=(230, 40)))
    btn.add(text("txt_heroName", "猫咪", (0, -112), (236, 44), SMALL, "textOnCream", outline=False))
    lvl = btn.add(Node("LevelTag", rect((-82, 128), (72, 52)), [img("primary", "Textures/UI/round_flat", sliced=True,
                                                                   raycast=False)]))
    lvl.add(text("txt_level", "1", (0, 0), (72, 48), SMALL))
    btn.add(bar("sli_HeroFragment", (0, -146), (200, 30), "green", 0.4))
    btn.add(text("txt_FragmentNum", "0/10", (0, -146), (200, 40), 28))
    btn.add(red_dot("con_HeroSlotRedPoint", (100, 140)))
    return root


def hero_window():
    root = full("CatheroWindow", [{"type": "VorlakHeroWindow"}])
    root.add(backdrop("#3E7DB8"))
    root.add(title_bar("我的猫咪", "btn_CloseHeroWindow"))
    # Either list can hold two rows of four.
    own = root.add(panel("OwnedPanel", (0, 245), (1020, 760)))
    own.add(text("txt_OwnedHeader", "已拥有", (0, 335), (600, 70), HEADER, "textOnCream"))
    own.add(Node("con_HaveHeroContainer", rect((0, -35), (1000, 660)),
                 [{"type": "GridLayoutGroup", "cellSize": [240, 320], "spacing": [6, 12], "constraint": 1,
                   "constraintCount": 4, "childAlignment": 1}]))
    other = root.add(panel("NotOwnedPanel", (0, -535), (1020, 760), color="cream"))
    other.add(text("txt_NotOwnedHeader", "待收集", (0, 335), (600, 70), HEADER, "textOnCream"))
    other.add(Node("con_NotHaveHeroContainer", rect((0, -35), (1000, 660)),
                   [{"type": "GridLayoutGroup", "cellSize": [240, 320], "spacing": [6, 12], "constraint": 1,
                     "constraintCount": 4, "childAlignment": 1}]))
    return root


def no_resource_window():
    root = full("con_HeroGetWay", [{"type": "VorlakNoResourceWindow"}])
    shell_window(root)
    p = root.add(panel("GetWayPanel", (0, 0), (880, 900)))
    star = p.add(Node("con_NoResourceStarUp", rect((0, 300), (800, 120)), []))
    star.add(text("txt_NoStarTitle", "碎片不足", (0, 0), (800, 100), HEADER, "textOnCream", outline=False))
    lvl = p.add(Node("con_NoResourceLevelUp", rect((0, 300), (800, 120)), []))
    lvl.add(text("txt_NoGoldTitle", "金币不足", (0, 0), (800, 100), HEADER, "textOnCream", outline=False))
    p.add(text("txt_GetWayHint", "可以通过以下方式获得：", (0, 190), (800, 60), BODY, "textOnCream", outline=False))
    p.add(button("btn_GetByFreeBox", "免费宝箱", (-200, 40), (360, 140), "primary"))
    p.add(button("btn_GetByClassicBox", "钻石宝箱", (200, 40), (360, 140), "primary"))
    p.add(button("btn_GetByActionBox", "活动宝箱", (-200, -130), (360, 140), "primary"))
    p.add(button("btn_GetByShop", "前往商店", (200, -130), (360, 140), "secondary"))
    p.add(button("btn_GetByStage", "挑战关卡", (0, -300), (420, 140), "confirm"))
    p.add(button("btn_CloseNoResource", "", (400, 410), (120, 120), "secondary", icon_sprite="Textures/UI/close"))
    return root


def stat_row(name, label_s, ico, y):
    row = Node(name + "Row", rect((0, y), (380, 80)), [img("slot", "Textures/UI/round_flat", sliced=True, raycast=False)])
    row.add(icon(name + "Icon", ico, (-150, 0), (64, 64)))
    row.add(text(name + "Label", label_s, (-50, 0), (140, 64), BODY, "textOnCream", LEFT, outline=False))
    row.add(text(name, "0", (80, 0), (190, 64), BODY, "textOnCream", RIGHT, outline=False))
    return row


def hero_info_window():
    root = full("CatheroInfoWindow", [{"type": "VorlakHeroInfoWindow"}])
    root.add(backdrop("#2F6FA8"))
    root.add(title_bar("猫咪详情", "btn_HeroInfocClose"))
    show = root.add(panel("ShowPanel", (0, 290), (1020, 700)))
    fx = show.add(Node("con_HeroInfoHeroEffectContainer", rect((-220, 30), (400, 400)), []))
    fx.add(Node("PortraitBG", rect((0, 0), (380, 380)), [img("secondary", "Textures/UI/round_flat", sliced=True, raycast=False)]))
    fx.add(icon("img_HeroInfoPortrait", "Textures/hero/icon_8010", (0, 0), (360, 360)))
    # The showcase's picture of the cat's own figure turning on its stand (the portrait without it).
    fx.add(Node("HeroShowView", rect((0, 0), (400, 400)), [{"type": "RawImage", "raycastTarget": False}]))
    show.add(text("txt_HeroInfoName", "猫咪", (-220, 280), (460, 80), HEADER, "textOnCream", outline=False))
    show.add(stars("con_RankIcon", (-220, -220), size=(400, 60)))
    show.add(text("txt_HeroInfoLevel", "Lv.1", (-220, -290), (300, 64), BODY, "textOnCream", outline=False))
    show.add(text("txt_HeroPowerLabel", "战力", (250, 260), (300, 60), BODY, "textOnCream", outline=False))
    show.add(text("txt_HeroPower", "0", (250, 190), (400, 80), HEADER, "primary", outline=False))
    show.add(stat_row("txt_HeroInfoHp", "生命", "Textures/UI/heart", 80))
    show.add(stat_row("txt_HeroInfoAtk", "攻击", "Textures/UI/sword", -20))
    show.add(stat_row("txt_HeroInfoDef", "防御", "Textures/UI/shield", -120))
    for r in show.children[-3:]:
        r.rect["anchoredPosition"][0] = 230
    show.add(button("btn_ShowSkillMsg", "专属", (250, -250), (300, 120), "secondary"))
    # Browsing arrows on the panel's edges, clear of the portrait and the stat rows.
    show.add(button("btn_HeroInfoPre", "<", (-480, 30), (90, 150), "secondary", HEADER))
    show.add(button("btn_HeroInfoNext", ">", (480, 30), (90, 150), "secondary", HEADER))

    ex = root.add(panel("ExclusivePanel", (0, -230), (1020, 280)))
    ex.add(icon("img_HeroExclusiveIcon", "Textures/UI/shield", (-390, 0), (170, 170)))
    ex.add(Node("con_HaveNotExclusive", rect((-390, 0), (170, 170)), [img("#00000066", "Textures/UI/round_flat",
                                                                          sliced=True, raycast=False)]))
    ex.add(text("txt_HeroExclusiveName", "专属装备", (60, 70), (700, 70), BODY, "textOnCream", LEFT, outline=False))
    ex.add(text("txt_HeroExclusiveNum", "0/10", (60, -20), (700, 60), BODY, "primary", LEFT, outline=False))
    ex.add(text("txt_ExclusiveEscription", "", (60, -90), (700, 60), SMALL, "textOnCream", LEFT, outline=False))

    acts = root.add(panel("ActionPanel", (0, -600), (1020, 440)))
    star = acts.add(Node("con_HeroRisingStar", rect((-255, 0), (480, 520)), []))
    frag = star.add(Node("con_HeroFragment", rect((0, 110), (440, 120)), []))
    frag.add(bar("sli_HeroFragment", (0, 0), (420, 56), "purple", 0.3))
    frag.add(text("txt_HeroInfoFragment", "0/10", (0, 0), (420, 56), SMALL))
    b = star.add(button("btn_img_HeroRisingStar", "", (0, -90), (400, 160), "primary", HEADER))
    b.find("face").add(text("txt_HeroRisingStar", "升星", (0, 0), (360, 120), HEADER))
    up = acts.add(Node("con_HeroInfoUpgrade", rect((255, 0), (480, 520)), []))
    cost = up.add(Node("UpgradeCost", rect((0, 110), (440, 90)), [img("slot", "Textures/UI/round_flat", sliced=True, raycast=False)]))
    cost.add(icon("img_UpgradeCostIcon", GOLD_ICON, (-150, 0), (80, 80)))
    cost.add(text("txt_HeroInfoUpgradeCostNum", "100", (30, 0), (300, 80), BODY, "textOnCream", outline=False))
    b = up.add(button("btn_img_HeroInfoUpgrade", "", (0, -90), (400, 160), "confirm", HEADER))
    b.find("face").add(text("txt_Upgrade", "升级", (0, 0), (360, 120), HEADER))
    tupo = acts.add(Node("con_HeroInfoTupo", rect((255, 0), (480, 520)), [], active=False))
    wait = tupo.add(Node("con_BreakThroughTimeContainer", rect((0, 120), (440, 120)), []))
    wait.add(icon("img_BreakThroughClock", "Textures/UI/clock", (-190, 0), (70, 70)))
    wait.add(bar("sli_BreakThroughTime", (30, 0), (360, 56), "secondary", 0.6))
    wait.add(text("txt_BreakThroughTime", "00:00", (30, 0), (360, 56), SMALL))
    b = tupo.add(button("btn_img_HeroInfoBreakThrough", "", (0, -90), (400, 160), "primary", HEADER))
    b.find("face").add(text("txt_BreakThroughLabel", "突破", (0, 0), (360, 120), HEADER))

    skill = root.add(Node("con_skill2textWindow", {"stretch": True}, [], active=False))
    shell_window(skill)
    sp = skill.add(panel("SkillPanel", (0, 0), (900, 760)))
    sp.add(text("txt_ExclusiveName", "专属装备", (0, 290), (800, 80), HEADER, "textOnCream", outline=False))
    sp.add(text("txt_ExclusiveNum", "(0/10)", (0, 210), (800, 60), BODY, "primary", outline=False))
    sp.add(text("txt_ExclusiveMsg", "", (0, 20), (780, 340), BODY, "textOnCream", LEFT, outline=False))
    sp.add(text("txt_HeroInfoSkill2Description", "", (0, -200), (780, 80), SMALL, "textOnCream", outline=False))
    sp.add(button("btn_CloseSkillMsg", "知道了", (0, -305), (320, 130), "confirm"))
    root.add(no_resource_window())
    return root


# ---------------------------------------------------------------- shop and pop-ups

def shop_card(name, pos, title, ico, children):
    card = panel(name, pos, (500, 560))
    card.add(text(name + "Title", title, (0, 220), (460, 70), HEADER, "textOnCream", outline=False))
    card.add(icon(name + "Icon", ico, (0, 80), (200, 200)))
    for c in children:
        card.add(c)
    return card


def shop_window():
    root = full("CatShopWindow", [{"type": "VorlakShopWindow"}])
    root.add(backdrop("#3E7DB8"))
    root.add(title_bar("商店", "btn_CloseShopWindow"))
    root.add(shop_card("DiamondAds", (-260, 375), "免费钻石", DIAMOND_ICON, [
        text("txt_GetDiamondByAdsNum", "×50", (0, -40), (400, 60), BODY, "primary", outline=False),
        text("txt_GetDiamondByAdsCanNumLabel", "今日剩余", (-60, -100), (240, 50), SMALL, "textOnCream", outline=False),
        text("txt_GetDiamondByAdsCanNum", "5", (90, -100), (80, 50), SMALL, "textOnCream", outline=False),
        button("btn_GetDiamondByAds", "看广告", (0, -200), (380, 130), "confirm", icon_sprite="Textures/UI/ad")]))
    root.add(shop_card("AdsBox", (260, 375), "幸运宝箱", "Textures/box/box_close", [
        text("txt_AdsBoxTime", "本次领取后，下次领取免费", (0, -40), (460, 50), 28, "textOnCream", outline=False),
        text("txt_FreeBoxNumLabel", "今日剩余", (-60, -100), (240, 50), SMALL, "textOnCream", outline=False),
        text("txt_FreeBoxNum", "5", (90, -100), (80, 50), SMALL, "textOnCream", outline=False),
        button("btn_GetFreeBox", "看广告", (0, -200), (380, 130), "confirm", icon_sprite="Textures/UI/ad"),
        button("btn_GetRealFreeBox", "免费领取", (0, -200), (380, 130), "primary")]))
    card = root.add(panel("DiamondBox", (0, -105), (1020, 340)))
    card.add(icon("img_DiamondBoxIcon", "Textures/box/box_close", (-380, 30), (220, 220)))
    card.add(text("txt_DiamondBoxTitle", "钻石宝箱", (-380, -120), (260, 60), BODY, "textOnCream", outline=False))
    card.add(icon("img_DiamondBoxClock", "Textures/UI/clock", (-180, 100), (60, 60)))
    card.add(text("txt_DiamondBoxFree", "00:00:00", (25, 100), (300, 60), BODY, "textOnCream", LEFT, outline=False))
    card.add(text("txt_DiamondBoxAdsNumLabel", "今日剩余", (330, 100), (200, 50), SMALL, "textOnCream", outline=False))
    card.add(text("txt_DiamondBoxAdsNum", "5", (450, 100), (80, 60), BODY, "textOnCream", outline=False))
    card.add(button("btn_AdsGetClassicBox", "看广告", (80, -50), (300, 130), "confirm", icon_sprite="Textures/UI/ad"))
    paid = card.add(button("btn_GetClassicBox", "", (365, -50), (260, 130), "primary", icon_sprite=DIAMOND_ICON))
    paid.find("face").find("icon").rect["anchoredPosition"] = [-60, 0]
    paid.find("face").add(text("txt_GetClassicBoxCost", "160", (40, 0), (150, 90), BODY))
    card.add(button("btn_GetClassicBoxFree", "免费开启", (230, -50), (420, 140), "primary", HEADER))
    gold = root.add(panel("GoldRows", (0, -605), (1020, 600)))
    gold.add(text("txt_GoldRowsTitle", "金币", (0, 250), (400, 70), HEADER, "textOnCream", outline=False))
    for i in range(3):
        y = 130 - i * 160
        row = gold.add(Node("GoldRow%d" % (i + 1), rect((0, y), (960, 140)), [img("slot", "Textures/UI/slot", sliced=True,
                                                                                 raycast=False)]))
        row.add(icon("img_GoldRowIcon%d" % (i + 1), GOLD_ICON, (-400, 0), (110, 110)))
        row.add(text("txt_GetGoldByDiamondNum%d" % (i + 1), "2000", (-170, 0), (300, 80), HEADER, "textOnCream",
                     LEFT, outline=False))
        b = row.add(button("btn_GetGoldByDiamond%d" % (i + 1), "", (300, 0), (300, 120), "secondary",
                           icon_sprite=DIAMOND_ICON))
        b.find("face").find("icon").rect["anchoredPosition"] = [-60, 0]
        b.find("face").add(text("txt_GetGoldByDiamondCost%d" % (i + 1), "20", (40, 0), (150, 90), BODY))
    return root


def tips_window():
    root = shell_window(full("TipsWindow", [{"type": "UIBase"}]), "tip")
    p = root.add(Node("TipsPanel", rect((0, 200), (760, 170)), [img("#3A2414DD", "Textures/UI/round_flat", sliced=True,
                                                                   raycast=False)]))
    mode = p.add(Node("con_IconMode", {"stretch": True}, []))
    mode.add(icon("img_TipsIcon", DIAMOND_ICON, (-200, 0), (110, 110)))
    mode.add(text("txt_IconMode", "钻石不足", (60, 0), (420, 90), HEADER))
    p.add(text("txt_TxtMode", "", (0, 0), (720, 140), BODY))
    return root


def item_slot():
    root = Node("itemSlot", rect((0, 0), (220, 260)), [{"type": "VorlakBoxItemSlot"}])
    root.add(Node("SlotBG", rect((0, 20), (200, 200)), [img("slot", "Textures/UI/slot", sliced=True, raycast=False)]))
    root.add(icon("img_RewordIcon", GOLD_ICON, (0, 20), (150, 150)))
    # The name over its count: a long name never breaks over its number.
    root.add(text("txt_RewordNum", "金币\n×100", (0, -120), (260, 84), SMALL, "textOnCream", outline=False))
    return root


def box_open():
    root = full("BoxOpen", [{"type": "VorlakBoxOpen"}])
    shell_window(root)
    # The one panel of every window: the chest, its rewards and the buttons sit on it.
    root.add(panel("BoxPanel", (0, -10), (980, 1500)))
    root.add(ribbon("打开宝箱", (0, 730), 640, "primary"))
    chest = root.add(Node("Chest", rect((0, 330), (520, 520)), [
        {"type": "Animator", "controllerData": {
            "parameters": [{"name": "open", "type": "trigger"}],
            "clips": [{"name": "idle", "length": 1.2, "loop": True,
                       "curves": [{"property": "localScale", "keys": [[0, 1, 1, 1], [0.6, 1.05, 0.95, 1], [1.2, 1, 1, 1]]}]},
                      {"name": "open", "length": 0.4, "loop": False,
                       "curves": [{"property": "localScale", "keys": [[0, 1, 1, 1], [0.2, 1.25, 1.25, 1], [0.4, 1, 1, 1]]}]}],
            "states": [{"name": "idle", "clip": "idle"}, {"name": "open", "clip": "open"}],
            "defaultState": "idle",
            "transitions": [{"from": "any", "to": "open", "conditions": [{"param": "open", "mode": "if"}]}]}}]))
    chest.add(Node("ChestGlow", rect((0, 0), (520, 520)), [img("#F2B64040", "Textures/UI/round_flat", sliced=True, raycast=False)]))
    chest.add(icon("img_BoxClose", "Textures/box/box_close", (0, 0), (440, 440)))
    chest.add(Node("img_BoxOpen1", rect((0, 0), (440, 440)), [img("white", "Textures/box/box_open1", raycast=False)], active=False))
    chest.add(Node("img_BoxOpen2", rect((0, 0), (440, 440)), [img("white", "Textures/box/box_open2", raycast=False)], active=False))
    rewards = root.add(Node("con_Rewards", rect((0, -150), (940, 320)), [], active=False))
    for n in (1, 2, 3):
        for k in range(1, n + 1):
            x = (k - (n + 1) / 2) * 300
            rewards.add(Node("con_Item%d_%d" % (n, k), rect((x, 0), (240, 260)), []))
    root.add(button("btn_OpenBox", "打开", (0, -240), (420, 160), "primary", HEADER))
    root.add(button("btn_GetReword", "收下", (0, -560), (420, 160), "confirm", HEADER, active=False))
    return root


def rewards_window():
    root = full("RewardsWindow", [{"type": "UIBase"}])
    shell_window(root)
    p = root.add(panel("RewardPanel", (0, 0), (800, 760)))
    p.add(text("txt_RewardTitle", "获得奖励", (0, 290), (700, 90), HEADER, "textOnCream", outline=False))
    p.add(Node("RewardGlow", rect((0, 60), (320, 320)), [img("#F2B64055", "Textures/UI/round_flat", sliced=True, raycast=False)]))
    p.add(icon("img_rewordIcon", GOLD_ICON, (0, 60), (240, 240)))
    p.add(text("txt_RewordNum", "×100", (0, -150), (600, 90), TITLE, "reward"))
    p.add(button("btn_GetReword", "收下", (0, -290), (400, 150), "confirm", HEADER))
    return root


def compose_window(name, title, picture):
    """A new cat or a new exclusive item, made from fragments: shown one by one, in queue order."""
    root = shell_window(full(name, [{"type": "AutoComposeWindow"}]))
    p = root.add(panel("Panel", (0, 0), (840, 800)))
    p.add(ribbon(title, (0, 390), 640, "confirm"))
    p.add(Node("Glow", rect((0, 90), (360, 360)), [img("#F2B64055", "Textures/UI/round_flat", sliced=True, raycast=False)]))
    p.add(icon("img_rewordIcon", picture, (0, 90), (280, 280)))
    if name == "AutoComposeHeroWindow":
        p.add(Node("HeroShowView", rect((0, 90), (380, 380)), [{"type": "RawImage", "raycastTarget": False}],
                   active=False))
    p.add(text("txt_RewordNum", "", (0, -150), (760, 80), HEADER, "textOnCream", outline=False))
    p.add(button("btn_GetReword", "收下", (0, -290), (420, 150), "confirm", HEADER))
    return root


def ad_window():
    root = full("ADWindow", [{"type": "VorlakAdWindowUI"}])
    shell_window(root)
    p = root.add(panel("AdToolPanel", (0, 0), (820, 760)))
    p.add(text("txt_AdToolTitle", "免费道具", (0, 290), (700, 90), HEADER, "textOnCream", outline=False))
    p.add(icon("img_GetToolsByAdsIcon", "Textures/icon/refresh", (0, 70), (240, 240)))
    p.add(text("txt_GetToolsByAdsNum", "×3", (0, -120), (400, 90), TITLE, "reward"))
    p.add(button("btn_GetToolsByAds", "看广告领取", (0, -270), (460, 150), "confirm", icon_sprite="Textures/UI/ad"))
    p.add(button("btn_CloseADWindow", "", (370, 340), (120, 120), "secondary", icon_sprite="Textures/UI/close"))
    return root


def unlock_window():
    root = full("UnlockWindow", [{"type": "VorlakUnLockBagItemByAds"}])
    shell_window(root)
    p = root.add(panel("UnlockPanel", (0, 0), (820, 660)))
    p.add(icon("img_UnlockLock", "Textures/UI/lock", (0, 170), (180, 180)))
    p.add(text("txt_UnlockMsg", "通过第3关后解锁", (0, 0), (740, 90), BODY, "textOnCream", outline=False, richText=True))
    p.add(button("btn_UnlockAds", "看广告解锁", (0, -190), (460, 150), "confirm", icon_sprite="Textures/UI/ad"))
    p.add(button("btn_CloseUnlockWindow", "", (370, 290), (120, 120), "secondary", icon_sprite="Textures/UI/close"))
    return root


def fresh_window():
    """The bag's pick: three blocks to take one of, and a refresh for three new ones."""
    root = full("FreshWindow", [{"type": "FreshWindowUI"}])
    shell_window(root)
    p = root.add(panel("FreshPanel", (0, 0), (900, 760)))
    p.add(text("txt_FreshTitle", "选一个方块", (0, 290), (700, 90), HEADER, "textOnCream", outline=False))
    for k in range(1, 4):
        p.add(Node("btn_img_FreshBlock%d" % k, rect(((k - 2) * 270, 40), (240, 240)),
                   [img("white", "Textures/UI/round_flat", sliced=True, preserveAspect=True), {"type": "Button"}]))
    fresh = p.add(button("btn_FreshBlock", "换一批", (0, -240), (420, 150), "confirm", icon_sprite="Textures/icon/refresh"))
    p.add(text("txt_FreshWindowToolNum", "×0", (300, -240), (140, 70), BODY, "textOnCream", outline=False, align=LEFT))
    p.add(button("btn_CloseFreshWindow", "", (400, 330), (120, 120), "secondary", icon_sprite="Textures/UI/close"))
    return root


# ---------------------------------------------------------------- the puzzle stage

def block_button(k, x, y):
    b = Node("btn_RotateBlock%d" % k, rect((x, y), (250, 250)),
             [img("#FFFFFF30", "Textures/UI/round_flat", sliced=True), {"type": "PressFeedback", "sinkDepth": 6},
              {"type": "VorlakBlockUI", "iconIndex": k}])
    b.add(Node("img_CurrentBlockIcon%d" % k, rect((0, 0), (220, 220)), [img("#00000000", raycast=False)]))
    return b


def new_stage_ui():
    root = full("NewStageUI", [])
    pintu = root.add(full("PinTuWindow"))
    top = pintu.add(Node("StageTop", rect((0, 0), (0, 300), (0, 1), (1, 1), (0.5, 1)),
                         [{"type": "LiuHaiPingAdapt", "keepHeight": True}]))
    top.add(button("btn_PauseGame", "", (-450, 40), (130, 130), "secondary", icon_sprite="Textures/UI/settings"))
    name = top.add(Node("StageNameBG", rect((0, 50), (520, 110)), [img("primary", "Textures/UI/round", sliced=True,
                                                                      raycast=False)]))
    name.add(text("txt_CurrentStageName", "第1关", (0, 0), (500, 90), HEADER))
    perfect = top.add(Node("btn_PrefectPuzzleReword", rect((440, 40), (150, 150)),
                           [img("#FFFFFF00"), {"type": "Button"}, {"type": "PressFeedback", "sinkDepth": 4}]))
    perfect.add(icon("img_PrefectPuzzleReword", "Textures/box/box_close", (0, 10), (130, 130)))
    perfect.add(text("txt_PrefectLabel", "完美奖励", (0, -70), (200, 44), 28))
    tag = perfect.add(Node("img_GetPrefectReword", rect((0, 0), (150, 60)), [img("confirm", "Textures/UI/round_flat", sliced=True,
                                                                              raycast=False)], active=False))
    tag.add(text("txt_GetPrefectRewordTag", "已领取", (0, 0), (150, 56), SMALL))
    # Under the top row, and down with it on a notched screen: left behind, the bar would lie over
    # the chest's label.
    power = pintu.add(Node("PowerBar", rect((0, -290), (960, 110), (0.5, 1), (0.5, 1)), [
        img("bar", "Textures/UI/round_flat", sliced=True, raycast=False), {"type": "LiuHaiPingAdapt", "keepHeight": True}]))
    power.add(icon("img_PowerIcon", "Textures/UI/sword", (-420, 0), (80, 80)))
    power.add(text("txt_PowerLabel", "战力", (-320, 0), (120, 60), BODY))
    power.add(text("txt_PlayerPower", "0", (-170, 0), (200, 70), HEADER, "reward"))
    step = power.add(bar("sli_PuzzleStep", (200, 0), (460, 52), "green", 0))
    # The usual dark track would vanish into this dark strip and leave the label over nothing.
    step.comps[0]["color"] = P["brown"]
    power.add(Node("img_BoxCompleteLight", rect((200, 0), (500, 90)), [img("#F2B64088", "Textures/UI/round_flat", sliced=True,
                                                                          raycast=False)], active=False))
    power.add(text("txt_PuzzleStepLabel", "拼图进度", (200, 0), (460, 52), SMALL))
    pintu.add(full("TableEffectContainer"))
    pintu.add(Node("con_CatContent", rect((-120, -500), (800, 200)), [{"type": "HorizontalLayoutGroup", "spacing": 8,
                                                                         "childAlignment": 4}]))
    fight = pintu.add(button("btn_StartFight", "", (400, -500), (230, 200), "primary", HEADER))
    fight.find("face").add(icon("img_StartFightIcon", "Textures/UI/sword", (0, 20), (110, 110)))
    fight.find("face").add(text("txt_StartFightLabel", "出战", (0, -60), (200, 60), BODY))
    hint = pintu.add(Node("con_goToFight", rect((400, -340), (260, 90)), [img("reward", "Textures/UI/round_flat", sliced=True,
                                                                             raycast=False)], active=False))
    hint.add(text("txt_goToFight", "可以出战啦！", (0, 0), (250, 80), SMALL))
    change = pintu.add(Node("con_ChangeBlock", rect((0, -780), (1080, 300)), []))
    change.add(Node("TrayBG", rect((0, 0), (1060, 290)), [img("#00000055", "Textures/UI/round_flat", sliced=True, raycast=False)]))
    for k, x in ((1, -270), (2, 0), (3, 270)):
        change.add(block_button(k, x, 0))
    fresh = change.add(button("btn_ReflashBlock", "", (-470, 0), (110, 200), "secondary", icon_sprite="Textures/icon/refresh"))
    fresh.find("face").add(text("txt_ReflashBlockNum", "0", (0, -70), (100, 50), SMALL))
    change.add(button("btn_Bag", "", (470, 0), (110, 200), "secondary", icon_sprite="Textures/UI/plus"))
    bag = pintu.add(Node("con_Bag", {"stretch": True}, [], active=False))
    shell_window(bag)
    bp = bag.add(panel("BagPanel", (0, 0), (980, 1100)))
    bp.add(text("txt_BagTitle", "方块背包", (0, 480), (600, 80), HEADER, "textOnCream", outline=False))
    bp.add(Node("con_BagContent", rect((0, -40), (920, 880)), [{"type": "GridLayoutGroup", "cellSize": [210, 240],
                                                                 "spacing": [16, 16], "constraint": 1, "constraintCount": 4,
                                                                 "childAlignment": 1}]))
    bp.add(button("btn_CloseBag", "", (440, 500), (120, 120), "secondary", icon_sprite="Textures/UI/close"))

    root.add(Node("FightWindow", stretch_inset(), []))
    root.find("FightWindow").rect.update({"anchoredPosition": [1080, 0]})
    loading = root.add(full("StageLoading", [], active=False))
    loading.add(backdrop("#2B6CA3"))
    make_screens.loading_view(loading, ["拖方块时，亮绿格能放下，暗红格放不下",
                                        "轻点方块可以旋转它",
                                        "棋盘拼得越满，猫咪越强",
                                        "出战前看看双方战力"], "准备关卡中…")
    for c in ("stageLoadingContainer", "PhoneWindowContainer", "UnlockWindowContainer", "VorlakThreeGerRewordContainer",
              "StageReportContainer", "ADWindowContainer", "PauseContainer"):
        root.add(full(c))
    root.comps.append({"type": "VorlakNewStageUI", "PinTuWindow": pintu, "FightWindow": root.find("FightWindow"),
                       "stageLoadingContainer": root.find("stageLoadingContainer"), "StageLoading": loading})
    root.comps.append({"type": "VorlakCatHeadGroup", "catContent": root.find("con_CatContent")})
    return root


def table_effect():
    """The flash over the table when a block lands (its end lets the power count up)."""
    root = full("tableEffect", [])
    glow = root.add(Node("Glow", rect((0, 125), (1000, 760)), [img("#FFE9A8A0", "Textures/UI/round_flat", sliced=True,
                                                                   raycast=False)]))
    root.comps.append({"type": "VorlakTableEffect", "glow": glow, "duration": 0.5})
    return root


def phone_window():
    root = full("PhoneWindow", [{"type": "VorlakPhoneWindow"}])
    shell_window(root)
    p = root.add(panel("PhonePanel", (0, 0), (860, 700)))
    p.add(text("txt_PhoneTitle", "现在出战吗？", (0, 250), (760, 90), HEADER, "textOnCream", outline=False))
    p.add(text("txt_PhoneMsg", "棋盘还没有拼满，拼满后猫咪会更强哦！", (0, 110), (760, 120), BODY, "textOnCream",
               outline=False))
    tog = p.add(Node("tog_HideInToday", rect((-200, -40), (80, 80)), [img("slot", "Textures/UI/round_flat", sliced=True)]))
    check = tog.add(Node("Checkmark", rect((0, 0), (56, 56)), [img("confirm", "Textures/UI/round_flat", sliced=True,
                                                                  raycast=False)]))
    tog.comps.append({"type": "Toggle", "isOn": False, "graphic": check})
    tog.add(text("txt_HideInToday", "今日不再提示", (210, 0), (320, 60), BODY, "textOnCream", LEFT, outline=False))
    p.add(button("btn_Cancel", "再想想", (-200, -220), (320, 140), "secondary"))
    p.add(button("btn_StartFight", "出战", (200, -220), (320, 140), "primary"))
    return root


def pause_window():
    root = full("VorlakPauseWindow", [{"type": "VorlakPauseWindow"}])
    shell_window(root)
    p = root.add(panel("PausePanel", (0, 0), (760, 860)))
    p.add(text("txt_PauseTitle", "暂停", (0, 320), (600, 90), TITLE, "textOnCream", outline=False))
    p.add(button("btn_ContinueStage", "继续", (0, 140), (480, 150), "confirm", HEADER))
    p.add(button("btn_RestartStage", "重新开始", (0, -50), (480, 150), "secondary", HEADER))
    p.add(button("btn_QuitStage", "退出关卡", (0, -240), (480, 150), "primary", HEADER))
    return root


def three_get_window():
    root = full("threeGetWindow", [{"type": "VorlakThreeGerReword"}])
    shell_window(root)
    p = root.add(panel("PerfectPanel", (0, 0), (980, 900)))
    get = p.add(Node("con_PrefectGet", {"stretch": True}, []))
    get.add(text("txt_PrefectGetTitle", "完美拼图！选一份奖励", (0, 360), (900, 90), HEADER, "textOnCream", outline=False))
    view = p.add(Node("con_PrefectView", {"stretch": True}, [], active=False))
    view.add(text("txt_PrefectViewTitle", "拼满棋盘可以领取", (0, 360), (900, 90), HEADER, "textOnCream", outline=False))
    gc = get.add(Node("con_GetItemContent", rect((0, 80), (940, 300)), []))
    vc = view.add(Node("con_ShowItemContent", rect((0, 80), (940, 300)), []))
    for k in (1, 2, 3):
        x = (k - 2) * 300
        gc.add(Node("con_GetItem%d" % k, rect((x, 0), (240, 260)), []))
        vc.add(Node("con_ShowItem%d" % k, rect((x, 0), (240, 260)), []))
        get.add(button("btn_Sel%d" % k, "领取", (x, -150), (220, 120), "confirm"))
    get.add(button("btn_SelAll", "全部领取", (0, -320), (420, 140), "primary", HEADER))
    view.add(button("btn_CloseShow", "知道了", (0, -300), (360, 140), "secondary"))
    return root


def stage_loading():
    root = full("StageLoading", [{"type": "VorlakStageLoading"}])
    root.add(dim("img_LoadingDim"))
    band = root.add(Node("GoBand", rect((0, 0), (1200, 320)), [img("primary", "Textures/UI/round_flat", sliced=True,
                                                                   raycast=False)]))
    band.add(icon("img_GoSword", "Textures/UI/sword", (-300, 0), (200, 200)))
    band.add(text("txt_Go", "出战！", (80, 0), (600, 200), TITLE + 40))
    return root


def bag_item():
    root = Node("BagItem", rect((0, 0), (210, 240)), [])
    b = root.add(Node("btn_SelectBlock", {"stretch": True}, [img("slot", "Textures/UI/slot", sliced=True), {"type": "Button"}]))
    b.add(Node("img_SelectBlock", rect((0, 20), (150, 150)), [img("white", "Textures/UI/round", sliced=True, raycast=False,
                                                                  borderScale=0.3)]))
    b.add(text("txt_SelectBlockNum", "0", (0, -90), (200, 50), SMALL, "textOnCream", outline=False))
    lock = b.add(Node("con_SelectBlockLock", {"stretch": True}, [img("#00000088", "Textures/UI/round_flat", sliced=True,
                                                                     raycast=False)]))
    lock.add(icon("img_SelectBlockLock", "Textures/UI/lock", (0, 10), (110, 110)))
    return root


SCREENS = {
    UI + "VorlakUI": vorlak_ui,
    UI + "catHeroSlot": hero_slot,
    UI + "CatheroWindow": hero_window,
    UI + "CatheroInfoWindow": hero_info_window,
    UI + "CatShopWindow": shop_window,
    UI + "Shop/TipsWindow": tips_window,
    UI + "itemSlot": item_slot,
    UI + "BoxOpen": box_open,
    UI + "RewardsWindow": rewards_window,
    UI + "ADWindow": ad_window,
    UI + "Stage/FreshWindow": fresh_window,
    UI + "AutoComposeHeroWindow": lambda: compose_window("AutoComposeHeroWindow", "新猫咪加入", "Textures/hero/icon_8010"),
    UI + "AutoComposeExclusiveWindow": lambda: compose_window("AutoComposeExclusiveWindow", "获得专属装备",
                                                              "Textures/UI/shield"),
    UI + "UnlockWindow": unlock_window,
    UI + "Stage/NewStageUI": new_stage_ui,
    UI + "Stage/PhoneWindow": phone_window,
    UI + "Stage/VorlakPauseWindow": pause_window,
    UI + "threeGetWindow": three_get_window,
    UI + "Stage/StageLoading": stage_loading,
    UI + "Stage/BagItem": bag_item,
    "Vorlak/prefab/effect/tableEffect": table_effect,
}

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")


def save(rel, node):
    # Object references nested in lists (press calls) are written as paths too.
    path = os.path.join(ASSETS, rel + ".prefab")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(node.dump(), f, ensure_ascii=False, indent=1, default=lambda o: o.path())
        f.write("\n")


if __name__ == "__main__":
    for rel, make in SCREENS.items():
        save(rel, make())
