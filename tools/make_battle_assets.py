#!/usr/bin/env python3
"""Writes the puzzle battle's content: the battle scenes, the cat fighters and the enemies built
from boxes, their animation controllers (the strike timing lives in the clip events), the floating
damage number, the unit panel, the battle view with its overlay and the fight report window, and
the cat heads of the stage screen.

Run from the repository root: python3 tools/make_battle_assets.py (deterministic output)."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

PLAYER_BLUE = "#4A90E2"
ENEMY_RED = "#D9493E"
GOLD = "#F2B640"
CREAM = "#FFF4DC"
BROWN = "#5A3A22"
ORANGE = "#F5922F"
GREEN = "#4CB05A"
BLUE_BTN = "#3D8BDA"

# One colour per cat (fur, trim), in hero table order 8010 .. 8080.
CATS = [
    ("8010", "#F2A65A", "#4A90E2"),
    ("8020", "#9E9E9E", "#D9493E"),
    ("8030", "#6B4F3A", "#F2B640"),
    ("8040", "#FFFFFF", "#4CB05A"),
    ("8050", "#3C3C46", "#8E6CEF"),
    ("8060", "#BFE3F5", "#3D8BDA"),
    ("8070", "#FF8A65", "#F5922F"),
    ("8080", "#2E2E2E", "#9AE05A"),
]
# Enemies 1..8: body colour, size factor, snout length.
ENEMIES = [
    ("#8D8D8D", 0.9, 0.5), ("#A0683C", 1.0, 0.7), ("#E07A2E", 1.0, 0.6), ("#7A6A58", 1.05, 0.4),
    ("#5B4636", 1.15, 0.8), ("#2F2A28", 1.3, 0.6), ("#6E6E7A", 1.3, 0.9), ("#5FA35A", 1.4, 1.0),
]
SCENES = [("#7CC36A", "#5AA64C", "#8FD3F5"), ("#E8D08A", "#D1B56B", "#9FD9F2"),
          ("#9CC9A0", "#6FA877", "#B3E0F2"), ("#C9A0D6", "#A97FBA", "#F2C7A6")]


def write(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


def box(name, pos, size, color, rot=None, order=None):
    o = {"name": name, "position": pos, "components": [{"type": "BoxRenderer", "size": size, "color": color}]}
    if rot:
        o["rotation"] = rot
    if order is not None:
        o["components"][0]["sortingOrder"] = order
    return o


def rect(**kw):
    c = {"type": "RectTransform"}
    c.update(kw)
    return c


def text(name, s, size, color, pos=(0, 0), wh=(300, 60), align=4, **extra):
    o = {"name": name, "components": [rect(anchoredPosition=list(pos), sizeDelta=list(wh)),
                                      {"type": "Text", "text": s, "fontSize": size, "color": color, "alignment": align}]}
    o.update(extra)
    return o


def image(name, color, pos=(0, 0), wh=(100, 100), children=None, extra=None, **rt):
    # A stretched image fills its parent: its size comes from the anchors alone.
    r = rect() if rt.get("stretch") else rect(anchoredPosition=list(pos), sizeDelta=list(wh))
    r.update(rt)
    o = {"name": name, "components": [r, {"type": "Image", "color": color}]}
    if extra:
        o["components"].extend(extra)
    if children:
        o["children"] = children
    return o


def button(name, label, color, pos, wh, font=44, path=""):
    return image(name, color, pos, wh, extra=[{"type": "Button"}],
                 children=[image("Lip", "#00000040", (0, -wh[1] / 2 + 6), (wh[0], 12)),
                           text("txt_" + name[4:], label, font, "#FFFFFF", wh=wh)])


# ---------------------------------------------------------------- animation controllers

def fighter_controller(lunge, hit_events_attack, hit_events_skill, die_event):
    """Clips for a fighter model. lunge: how far the model leans into a strike (local z)."""
    def ev(t, fn, f=0, i=0, s=""):
        e = {"time": t, "function": fn}
        if f:
            e["float"] = f
        if i:
            e["int"] = i
        if s:
            e["string"] = s
        return e

    attack_events = [ev(t, "Damage", w, 3, last) for t, w, last in hit_events_attack]
    attack_events.append(ev(0.5, "AttackOrSkillFinished", 0.1))
    skill_events = [ev(t, "Damage", w, 3, last) for t, w, last in hit_events_skill]
    skill_events.append(ev(0.3, "ShakeCamera", 0, 2))
    skill_events.append(ev(0.85, "AttackOrSkillFinished", 0.1))
    return {
        "parameters": [{"name": "run", "type": "bool"}, {"name": "go", "type": "trigger"},
                       {"name": "type", "type": "int"}],
        "defaultState": "stand",
        "clips": [
            {"name": "stand", "length": 1.2, "loop": True,
             "curves": [{"property": "localPosition.y", "keys": [[0, 0], [0.6, 0.08], [1.2, 0]]}]},
            {"name": "run", "length": 0.36, "loop": True,
             "curves": [{"property": "localPosition.y", "keys": [[0, 0], [0.09, 0.22], [0.18, 0], [0.27, 0.22], [0.36, 0]]},
                        {"property": "localEuler.z", "keys": [[0, -6], [0.18, 6], [0.36, -6]]}]},
            {"name": "attack", "length": 0.6,
             "events": attack_events,
             "curves": [{"property": "localPosition.z", "keys": [[0, 0], [0.2, -0.2], [0.3, lunge], [0.6, 0]]},
                        {"property": "localEuler.x", "keys": [[0, 0], [0.3, 12], [0.6, 0]]}]},
            {"name": "skill", "length": 0.95,
             "events": skill_events,
             "curves": [{"property": "localScale", "keys": [[0, 1, 1, 1], [0.25, 1.25, 1.25, 1.25], [0.6, 1.25, 1.25, 1.25], [0.95, 1, 1, 1]]},
                        {"property": "localPosition.z", "keys": [[0, 0], [0.3, lunge * 1.3], [0.6, lunge * 1.3], [0.95, 0]]},
                        {"property": "localPosition.y", "keys": [[0, 0], [0.3, 0.6], [0.6, 0.1], [0.95, 0]]}]},
            {"name": "hit", "length": 0.3,
             "curves": [{"property": "localPosition.z", "keys": [[0, 0], [0.08, -0.35], [0.3, 0]]},
                        {"property": "localEuler.x", "keys": [[0, 0], [0.08, -14], [0.3, 0]]}]},
            {"name": "die", "length": 0.8, "events": die_event,
             "curves": [{"property": "localEuler.x", "keys": [[0, 0], [0.5, -85], [0.8, -90]]},
                        {"property": "localPosition.y", "keys": [[0, 0], [0.5, 0.2], [0.8, 0]]}]},
            {"name": "dieSerious", "length": 0.8, "events": die_event,
             "curves": [{"property": "localEuler.y", "keys": [[0, 0], [0.8, 720]]},
                        {"property": "localPosition", "keys": [[0, 0, 0, 0], [0.4, 0, 1.4, -0.8], [0.8, 0, 0, -1.6]]},
                        {"property": "localEuler.x", "keys": [[0, 0], [0.6, -40], [0.8, -90]]}]},
        ],
        "states": [{"name": n, "clip": n} for n in ("stand", "run", "attack", "skill", "hit", "die", "dieSerious")],
        "transitions": [
            {"from": "any", "to": "attack", "conditions": [{"param": "go", "mode": "if"}, {"param": "type", "mode": "equals", "value": 1}]},
            {"from": "any", "to": "skill", "conditions": [{"param": "go", "mode": "if"}, {"param": "type", "mode": "equals", "value": 2}]},
            {"from": "any", "to": "die", "conditions": [{"param": "go", "mode": "if"}, {"param": "type", "mode": "equals", "value": 20}]},
            {"from": "any", "to": "dieSerious", "conditions": [{"param": "go", "mode": "if"}, {"param": "type", "mode": "equals", "value": 21}]},
            {"from": "any", "to": "hit", "conditions": [{"param": "go", "mode": "if"}, {"param": "type", "mode": "greater", "value": 2},
                                                         {"param": "type", "mode": "less", "value": 20}]},
            {"from": "stand", "to": "run", "conditions": [{"param": "run", "mode": "if"}]},
            {"from": "run", "to": "stand", "conditions": [{"param": "run", "mode": "ifNot"}]},
            {"from": "attack", "to": "stand", "exitTime": 1},
            {"from": "skill", "to": "stand", "exitTime": 1},
            {"from": "hit", "to": "stand", "exitTime": 1},
        ],
    }


def cat_head_controller():
    def clip(name, length, curves):
        return {"name": name, "length": length, "curves": curves}
    return {
        "parameters": [{"name": "type", "type": "int"}, {"name": "go", "type": "trigger"}],
        "defaultState": "idle",
        "clips": [
            {"name": "idle", "length": 1.6, "loop": True,
             "curves": [{"property": "localPosition.y", "keys": [[0, 0], [0.8, 6], [1.6, 0]]}]},
            clip("mayiya", 1.0, [{"property": "localEuler.z", "keys": [[0, 0], [0.25, 8], [0.5, -8], [0.75, 8], [1.0, 0]]}]),
            clip("eat", 0.8, [{"property": "localScale", "keys": [[0, 1, 1, 1], [0.2, 1.15, 0.9, 1], [0.4, 0.95, 1.1, 1], [0.6, 1.1, 0.92, 1], [0.8, 1, 1, 1]]}]),
            clip("eatBig", 1.2, [{"property": "localScale", "keys": [[0, 1, 1, 1], [0.3, 1.3, 0.85, 1], [0.6, 0.9, 1.2, 1], [1.2, 1, 1, 1]]}]),
            clip("leave", 0.6, [{"property": "localPosition.y", "keys": [[0, 0], [0.15, 30], [0.6, -700]]}]),
        ],
        "states": [{"name": n, "clip": n} for n in ("idle", "mayiya", "eat", "eatBig", "leave")],
        "transitions": [
            {"from": "any", "to": "mayiya", "conditions": [{"param": "go", "mode": "if"}, {"param": "type", "mode": "equals", "value": 1}]},
            {"from": "any", "to": "eat", "conditions": [{"param": "go", "mode": "if"}, {"param": "type", "mode": "equals", "value": 2}]},
            {"from": "any", "to": "eatBig", "conditions": [{"param": "go", "mode": "if"}, {"param": "type", "mode": "equals", "value": 3}]},
            {"from": "any", "to": "leave", "conditions": [{"param": "go", "mode": "if"}, {"param": "type", "mode": "equals", "value": 4}]},
            {"from": "mayiya", "to": "idle", "exitTime": 1},
            {"from": "eat", "to": "idle", "exitTime": 1},
            {"from": "eatBig", "to": "idle", "exitTime": 1},
        ],
    }


# ---------------------------------------------------------------- fighters

def fight_msg(height, show_energy=True):
    bar = lambda name, fill, y, h: {
        "name": name, "components": [rect(anchoredPosition=[0, y], sizeDelta=[140, h]),
                                     {"type": "Slider", "value": 1, "fillRect": "FightMsg/Panel/%s/Fill" % name, "interactable": False}],
        "children": [image("BG", "#3A2A1E", stretch=True),
                     image("Fill", fill, stretch=True)]}
    return {
        "name": "FightMsg", "position": [0, height, 0],
        "components": [rect(), {"type": "Canvas", "sortingOrder": 5}, {"type": "PlayerFightMsg"}],
        "children": [{
            "name": "Panel",
            "components": [rect(anchorMin=[0, 0], anchorMax=[0, 0], pivot=[0.5, 0], sizeDelta=[200, 130])],
            "children": [
                text("txt_HeroName", "", 26, "#FFFFFF", pos=(0, 80), wh=(240, 34)),
                {"name": "con_HeroLevelContainer", "components": [rect(anchoredPosition=[-96, 50], sizeDelta=[52, 30])],
                 "children": [image("LevelBG", BROWN, stretch=True),
                              text("txt_HeroLevel", "", 20, "#FFFFFF", wh=(52, 30))]},
                bar("sli_HeroHp", PLAYER_BLUE, 50, 18),
                bar("sli_HeroEnergy", GOLD, 36, 8),
                {"name": "con_HeroStarContainer",
                 "components": [rect(anchoredPosition=[0, 18], sizeDelta=[200, 26]),
                                {"type": "HorizontalLayoutGroup", "childAlignment": 4, "spacing": 2}]},
                # The numbers start on the fighter's body, under its name plate, and rise from there.
                {"name": "con_DamageValueContainer", "components": [rect(anchoredPosition=[0, -70], sizeDelta=[10, 10])]},
            ]}]}


def fighter(name, model_children, controller, height, fight_distance, is_enemy=False, always_skill=False):
    unit = {"type": "VorlakFightUnitBase", "fightDistance": fight_distance,
            "moveToTargetTime": 0.8, "moveToInitTime": 0.8,
            "NormalAttackHitedPrefab": "Vorlak/prefab/effect/hitNormal",
            "BossAttackHitedPrefab": "Vorlak/prefab/effect/hitCat",
            "SkillAttackHitedPrefab": "Vorlak/prefab/effect/hitSkill",
            "SkillEffectPrefab": "Vorlak/prefab/effect/skillGlow",
            "DieEffectPrefab": "Vorlak/prefab/effect/diePuff"}
    if always_skill:
        unit["isAlwayseSkill"] = True
    return {"name": name, "components": [unit],
            "children": [{"name": "Model",
                          "components": [{"type": "Animator", "controller": controller},
                                         {"type": "VorlakAnimationEvent", "fightUnitController": "."}],
                          "children": model_children},
                         fight_msg(height)]}


def cat_model(fur, trim):
    return [
        box("Body", [0, 0.55, 0], [0.8, 0.8, 1.0], fur),
        box("Belly", [0, 0.5, 0.42], [0.56, 0.56, 0.2], "#FFF4DC"),
        box("Head", [0, 1.35, 0.15], [0.9, 0.8, 0.8], fur),
        box("EarL", [-0.28, 1.85, 0.1], [0.22, 0.3, 0.16], fur),
        box("EarR", [0.28, 1.85, 0.1], [0.22, 0.3, 0.16], fur),
        box("EyeL", [-0.2, 1.42, 0.56], [0.14, 0.18, 0.04], "#2B2B2B"),
        box("EyeR", [0.2, 1.42, 0.56], [0.14, 0.18, 0.04], "#2B2B2B"),
        box("Nose", [0, 1.26, 0.57], [0.12, 0.08, 0.04], "#F28DA0"),
        box("Scarf", [0, 0.98, 0.1], [0.86, 0.14, 0.86], trim),
        box("Tail", [0, 0.8, -0.6], [0.16, 0.7, 0.16], fur, rot=[-30, 0, 0]),
        box("PawL", [-0.28, 0.1, 0.15], [0.24, 0.2, 0.34], fur),
        box("PawR", [0.28, 0.1, 0.15], [0.24, 0.2, 0.34], fur),
        box("Weapon", [0.5, 0.7, 0.35], [0.12, 0.12, 0.9], trim),
    ]


def enemy_model(color, k, snout):
    s = lambda v: round(v * k, 3)
    return [
        box("Body", [0, s(0.8), 0], [s(1.3), s(1.2), s(1.5)], color),
        box("Head", [0, s(1.75), s(0.45)], [s(1.1), s(0.95), s(0.95)], color),
        box("Snout", [0, s(1.6), s(0.95 + snout / 2)], [s(0.5), s(0.4), s(snout)], "#E9D7C0"),
        box("EyeL", [s(-0.26), s(1.95), s(0.93)], [s(0.16), s(0.16), 0.04], "#FFE14A"),
        box("EyeR", [s(0.26), s(1.95), s(0.93)], [s(0.16), s(0.16), 0.04], "#FFE14A"),
        box("EarL", [s(-0.4), s(2.3), s(0.35)], [s(0.26), s(0.3), s(0.14)], color),
        box("EarR", [s(0.4), s(2.3), s(0.35)], [s(0.26), s(0.3), s(0.14)], color),
        box("Band", [0, s(1.3), 0], [s(1.36), s(0.18), s(1.56)], ENEMY_RED),
        box("LegL", [s(-0.4), s(0.18), s(0.3)], [s(0.34), s(0.36), s(0.4)], color),
        box("LegR", [s(0.4), s(0.18), s(0.3)], [s(0.34), s(0.36), s(0.4)], color),
    ]


def battle_scene(i, ground, ground_dark, sky):
    hero_points = [(-2.0, 0, 0.0), (-3.3, 0, 2.6), (-3.5, 0, -2.6), (-4.6, 0, 1.1), (-4.8, 0, -1.3)]
    children = [
        box("Sky", [0, 12, 14], [80, 30, 0.2], sky, order=-100),
        box("HillA", [-7, 1.2, 10], [12, 4, 2], ground_dark, order=-90),
        box("HillB", [6, 1.8, 11], [10, 5, 2], ground_dark, order=-90),
        box("Ground", [0, -0.25, -8], [40, 0.5, 40], ground, order=-80),
        box("Path", [0, 0.005, 0], [12, 0.02, 2.2], "#E9D7A6", order=-79),
        box("Rock", [6.5, 0.3, 3.5], [1.2, 0.6, 1], "#9A9A9A"),
        box("Bush", [-7.5, 0.5, 3], [1.6, 1, 1.2], ground_dark),
        box("BushNear", [4.8, 0.45, -6.5], [1.8, 0.9, 1.2], ground_dark),
        box("RockNear", [-3.5, 0.25, -7.5], [1.4, 0.5, 1.0], "#A8A8A8"),
        box("FlowerA", [-1.2, 0.15, -5.2], [0.3, 0.3, 0.3], "#F28DA0"),
        box("FlowerB", [1.6, 0.15, -4.4], [0.3, 0.3, 0.3], "#FFE14A"),
        box("FlowerC", [0.4, 0.15, -8.0], [0.3, 0.3, 0.3], "#FFFFFF"),
    ]
    for k in range(9):
        children.append(box("Fence%d" % k, [-8 + 2 * k, 0.45, -10.5], [0.25, 0.9, 0.25], "#C89B6A"))
    children.append(box("FenceRail", [0, 0.65, -10.5], [17, 0.14, 0.14], "#C89B6A"))
    for k, (x, y, z) in enumerate(hero_points):
        children.append({"name": "HeroPos%d" % (k + 1), "position": [x, y, z], "rotation": [0, 90, 0]})
    children.append({"name": "EnemyPos", "position": [3.0, 0, -0.3], "rotation": [0, -90, 0]})
    return {"name": "battle_%d" % i, "children": children}


def effect(name, color, size, life):
    return {"name": name, "components": [{"type": "VorlakBattleEffect", "lifetime": life, "grow": 1.8}],
            "children": [box("Flash", [0, 1.0, 0], size, color)]}


# ---------------------------------------------------------------- screens

def battle_view():
    hud = {"name": "Hud", "components": [rect(), {"type": "Canvas", "sortingOrder": 20}, {"type": "VorlakBattleHud"}],
           "children": [
               image("RoundBG", "#00000066", pos=(0, -110), wh=(360, 96), anchorMin=[0.5, 1], anchorMax=[0.5, 1],
                     children=[text("Round", "回合", 32, "#FFF4DC", pos=(0, 22), wh=(300, 40)),
                               text("txt_RoundMsg", "1/10", 44, "#FFFFFF", pos=(0, -18), wh=(300, 56))]),
               button("btn_BattleSpeed", "1倍速", BLUE_BTN, (-130, -110), (200, 96), font=38)]}
    # The pace switch sits at the top right corner.
    hud["children"][1]["components"][0].update(anchorMin=[1, 1], anchorMax=[1, 1])
    cam = {"name": "BattleCamera", "position": [0.0, 13.0, 977.0], "rotation": [28, 0, 0],
           "components": [{"type": "Camera", "fieldOfView": 38, "farClipPlane": 200, "backgroundColor": "#8FD3F5", "depth": 5}]}
    return {"name": "BattleView", "children": [cam, hud]}


def report_window():
    """The fight report in the look of every other window (sliced cream panel, ribbon, chunky
    buttons, drawn stars); its "Window" is a screen-shell window, so it dims, stacks and scales in."""
    import sys
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    from make_screens import BODY, HEADER, SMALL, Node, icon, panel, rect, ribbon, shell_window, text as label_node
    from make_puzzle_screens import button as ui_button

    root = Node("FightReport", {}, [{"type": "Canvas", "sortingOrder": 40}])
    window = root.add(shell_window(Node("Window", {"stretch": True})))
    win = window.add(panel("con_Win", (0, 0), (900, 1240)))
    win.add(ribbon("胜利！", (0, 610), 640, "confirm"))
    for i, (x, y, sz) in enumerate(((-190, 450, 140), (0, 490, 180), (190, 450, 140))):
        win.add(icon("img_WinStar%d" % i, "Textures/hero/StarYellow", (x, y), (sz, sz)))
    win.add(label_node("txt_RewardTitle", "获得奖励", (0, 330), (600, 60), BODY, "textOnCream", outline=False))
    items = win.add(Node("itemContent", rect((0, 170), (820, 240)),
                         [{"type": "HorizontalLayoutGroup", "childAlignment": 4, "spacing": 20}]))
    win.add(label_node("txt_StatsTitle", "本场战报（造成／承受伤害）", (0, 0), (800, 50), SMALL, "textOnCream",
                       outline=False))
    stats = win.add(Node("con_Stats", rect((0, -140), (780, 200)),
                         [{"type": "VerticalLayoutGroup", "childAlignment": 1, "spacing": 4}]))
    win.add(ui_button("btn_ReporterWinSpecialReword", "看广告领额外奖励", (0, -340), (580, 130), "secondary", BODY,
                      "Textures/UI/ad"))
    win.add(ui_button("btn_winReturn", "返回", (-200, -510), (340, 150), "secondary", HEADER))
    win.add(ui_button("btn_winNext", "下一关", (200, -510), (340, 150), "confirm", HEADER))

    lose = window.add(panel("con_Lose", (0, 0), (900, 1080)))
    lose.add(ribbon("挑战失败", (0, 530), 640, "disabled"))
    lose.add(label_node("txt_LoseHint", "再拼满一些格子，或者让猫咪变得更强吧", (0, 380), (820, 60), BODY, "textOnCream",
                        outline=False))
    lose_stats = lose.add(Node("con_StatsLose", rect((0, 200), (780, 180)),
                               [{"type": "VerticalLayoutGroup", "childAlignment": 1, "spacing": 4}]))
    lose.add(ui_button("btn_ReportLoseItem1", "升级英雄", (-200, -20), (360, 140), "primary", BODY, "Textures/UI/icon_hero"))
    lose.add(ui_button("btn_ReportLoseItem2", "提升星级", (200, -20), (360, 140), "primary", BODY, "Textures/hero/StarYellow"))
    lose.add(ui_button("btn_ReportLoseItem3", "去商店", (-200, -190), (360, 140), "confirm", BODY, "Textures/UI/icon_shop"))
    lose.add(ui_button("btn_ReportLoseItem4", "更换阵容", (200, -190), (360, 140), "primary", BODY, "Textures/UI/shield"))
    lose.add(ui_button("btn_Lose", "返回", (0, -410), (400, 150), "secondary", HEADER))
    root.comps.append({"type": "VorlakFightReport", "itemContent": items, "statsContent": stats,
                       "loseStatsContent": lose_stats})
    return root.dump()


def reward_slot():
    # The name over its count: two lines, so a long name never breaks over its number.
    return image("ReportItemSlot", "#FFFFFF", wh=(200, 240), extra=[], children=[
        image("Frame", "#F7E3B5", pos=(0, 40), wh=(150, 150)),
        image("img_ItemIcon", "#FFFFFF", pos=(0, 40), wh=(110, 110),
              children=[text("txt_ItemMark", "", 56, "#FFFFFF", wh=(110, 110))]),
        text("txt_ItemNum", "", 30, BROWN, pos=(0, -75), wh=(196, 84)),
    ])


def stat_row():
    return {"name": "ReportStatRow", "components": [rect(sizeDelta=[760, 38]),
                                                     {"type": "Text", "text": "", "fontSize": 30, "color": BROWN, "alignment": 4}]}


def damage_text():
    return {"name": "DamageText", "components": [rect(sizeDelta=[260, 80]), {"type": "VorlakDamageText"}],
            "children": [text("Value", "", 60, "#FFFFFF", wh=(260, 80))]}


def cat_head(hero, fur, trim):
    face = [
        image("Face", fur, wh=(150, 130), pos=(0, 0)),
        image("EarL", fur, pos=(-48, 74), wh=(40, 44)),
        image("EarR", fur, pos=(48, 74), wh=(40, 44)),
        image("EyeL", "#2B2B2B", pos=(-32, 14), wh=(20, 26)),
        image("EyeR", "#2B2B2B", pos=(32, 14), wh=(20, 26)),
        image("Nose", "#F28DA0", pos=(0, -10), wh=(18, 12)),
        image("Collar", trim, pos=(0, -62), wh=(120, 16)),
    ]
    return {"name": "cathead_" + hero,
            "components": [rect(sizeDelta=[170, 170]), {"type": "VorlakCatHead"}],
            "children": [
                {"name": "Head", "components": [rect(sizeDelta=[170, 170]),
                                                {"type": "Animator", "controller": "Vorlak/anim/CatHead"}],
                 "children": face},
                image("img_EatMsgBG", CREAM, pos=(0, 150), wh=(300, 90), extra=[{"type": "CanvasGroup", "alpha": 0}],
                      children=[text("txt_EatMsg", "", 28, BROWN, wh=(280, 80))]),
            ]}


def main():
    write("Vorlak/anim/CatFighter.json", fighter_controller(
        0.6, [(0.3, 100, "1")], [(0.35, 40, "0"), (0.55, 60, "1")],
        [{"time": 0.8, "function": "HeroDie"}]))
    enemy_ctl = fighter_controller(0.8, [(0.25, 30, "0"), (0.35, 70, "1")], [(0.4, 100, "1")], [])
    for clip in enemy_ctl["clips"]:
        if clip["name"] in ("die", "dieSerious"):
            clip["events"] = [{"time": 0.0, "function": "StartEnemyDie"}, {"time": 0.25, "function": "EndEnemyDie"}]
    write("Vorlak/anim/EnemyFighter.json", enemy_ctl)
    write("Vorlak/anim/CatHead.json", cat_head_controller())

    for hero, fur, trim in CATS:
        write("Vorlak/prefab/hero/hero_%s.prefab" % hero,
              fighter("hero_" + hero, cat_model(fur, trim), "Vorlak/anim/CatFighter", 2.25, 1.6))
        write("Vorlak/prefab/cathead/cathead_%s.prefab" % hero, cat_head(hero, fur, trim))
    for i, (color, k, snout) in enumerate(ENEMIES, start=1):
        write("Vorlak/prefab/enemy/enemy_%d.prefab" % i,
              fighter("enemy_%d" % i, enemy_model(color, k, snout), "Vorlak/anim/EnemyFighter", round(2.75 * k, 2), 1.9))
    for i, colors in enumerate(SCENES, start=1):
        write("Vorlak/prefab/scene/battle_%d.prefab" % i, battle_scene(i, *colors))

    write("Vorlak/prefab/effect/hitNormal.prefab", effect("hitNormal", "#FFFFFF", [0.6, 0.6, 0.6], 0.25))
    write("Vorlak/prefab/effect/hitCat.prefab", effect("hitCat", "#FFE9A8", [0.7, 0.7, 0.7], 0.25))
    write("Vorlak/prefab/effect/hitSkill.prefab", effect("hitSkill", GOLD, [1.1, 1.1, 1.1], 0.35))
    write("Vorlak/prefab/effect/diePuff.prefab", effect("diePuff", "#E6E6E6", [1.2, 1.2, 1.2], 0.5))
    write("Vorlak/prefab/effect/skillGlow.prefab", effect("skillGlow", "#FFF2B3", [1.4, 0.06, 1.4], 0.6))

    write("prefab/UI/StageUI/DamageText.prefab", damage_text())
    # Loaded by the stage screen into its "StageReportContainer"; a bench without one makes its own.
    write("Vorlak/prefab/UI/Stage/Reporter.prefab", report_window())
    write("Vorlak/prefab/UI/Stage/ReportItemSlot.prefab", reward_slot())
    write("Vorlak/prefab/UI/Stage/ReportStatRow.prefab", stat_row())
    write("Vorlak/prefab/VorlakBattle.prefab", {
        "name": "VorlakBattle",
        "components": [{"type": "VorlakFightCtl"},
                       {"type": "VorlakFightScene", "sceneContainer": "SceneContainer", "battleView": "BattleView"}],
        "children": [{"name": "SceneContainer", "position": [0, 0, 1000]}, battle_view()]})


if __name__ == "__main__":
    main()
