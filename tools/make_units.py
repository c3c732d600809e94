#!/usr/bin/env python3
"""Writes the island-mode unit templates, their animator controllers, side materials, projectiles
and combat effects under assets/. Every figure is built from boxes (body, head, arms, weapon) and
trimmed in its side's colour; its size comes from the catalog's volume. Re-run after editing:
    python3 tools/make_units.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

BLUE, RED, GREY = [74, 150, 232], [214, 78, 70], [150, 152, 150]
SKIN, DARK, GOLD, STEEL, WOOD = "#F1C9A0", "#3B3F4A", "#F4C430", "#9AA3AD", "#8A5A32"


def write(rel, data, compact_children=True):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        text = json.dumps(data, ensure_ascii=False, indent=1 if not compact_children else None)
        f.write(text + "\n")


def rgba(c, a=1.0):
    return [round(c[0] / 255, 3), round(c[1] / 255, 3), round(c[2] / 255, 3), a]


def box(name, pos, size, color=None, material=None, rot=None, children=None, active=True):
    comp = {"type": "BoxRenderer", "size": size}
    if material:
        comp["material"] = material
    else:
        comp["color"] = color
    o = {"name": name, "position": pos, "components": [comp]}
    if rot:
        o["rotation"] = rot
    if children:
        o["children"] = children
    if not active:
        o["active"] = False
    return o


# ---------------------------------------------------------------- materials

MODEL_SIDE_TINT = {1: 0, 2: 8, 3: -8, 4: 4, 5: -14, 6: 12}


def materials():
    for model in range(1, 7):
        n = "%03d" % model
        for side, c in (("blue", BLUE), ("red", RED), ("grey", GREY)):
            t = MODEL_SIDE_TINT[model]
            col = [max(0, min(255, v + t)) for v in c]
            name = "soldier_%s" % side if model == 1 else "soldier%s_%s" % (n, side)
            write("FBX/person/Soldier%s/%s.mat" % (n, name), {"color": rgba(col)})


def side_mat(model, side="blue"):
    n = "%03d" % model
    return "FBX/person/Soldier%s/%s" % (n, ("soldier_%s" if model == 1 else "soldier" + n + "_%s") % side)


# ---------------------------------------------------------------- animator controllers

def controller(attack_event_at=0.15, kind="person"):
    lean = -18 if kind != "tank" else 0
    recoil = [[0, 0, 0, 0], [0.08, 0, 0, -0.12], [0.3, 0, 0, 0]] if kind == "tank" else None
    attack_curves = [{"property": "localEuler.x", "keys": [[0, 0], [attack_event_at, lean], [0.4, 0]]}]
    if recoil:
        attack_curves = [{"property": "localPosition", "keys": recoil}]
    run_curves = [{"property": "localPosition.y", "keys": [[0, 0], [0.1, 0.12], [0.2, 0], [0.3, 0.12], [0.4, 0]]},
                  {"property": "localEuler.x", "keys": [[0, 8], [0.4, 8]]}]
    if kind == "tank":
        run_curves = [{"property": "localPosition.y", "keys": [[0, 0], [0.1, 0.03], [0.2, 0], [0.3, 0.03], [0.4, 0]]}]
    return {
        "parameters": [{"name": "run", "type": "bool"}, {"name": "idle", "type": "trigger"},
                       {"name": "attack", "type": "trigger"}, {"name": "skill", "type": "trigger"},
                       {"name": "die", "type": "trigger"}],
        "defaultState": "stand",
        "clips": [
            {"name": "stand", "length": 1.2, "loop": True,
             "curves": [{"property": "localScale", "keys": [[0, 1, 1, 1], [0.6, 1.02, 0.98, 1.02], [1.2, 1, 1, 1]]},
                        {"property": "localEuler", "keys": [[0, 0, 0, 0], [1.2, 0, 0, 0]]},
                        {"property": "localPosition", "keys": [[0, 0, 0, 0], [1.2, 0, 0, 0]]}]},
            {"name": "idle", "length": 0.6, "loop": False,
             "curves": [{"property": "localEuler.y", "keys": [[0, 0], [0.2, 25], [0.4, -25], [0.6, 0]]}]},
            {"name": "walk", "length": 0.4, "loop": True, "curves": run_curves},
            {"name": "attack", "length": 0.4, "loop": False,
             "events": [{"time": attack_event_at, "function": "SoldierAttackAnimationStep"}],
             "curves": attack_curves},
            {"name": "skill", "length": 0.9, "loop": False,
             "curves": [{"property": "localEuler.y", "keys": [[0, 0], [0.6, 360], [0.9, 360]]},
                        {"property": "localPosition.y", "keys": [[0, 0], [0.3, 0.8], [0.6, 0], [0.9, 0]]}]},
            {"name": "die", "length": 0.6, "loop": False,
             "curves": [{"property": "localEuler.z", "keys": [[0, 0], [0.4, 90], [0.6, 90]]},
                        {"property": "localPosition.y", "keys": [[0, 0], [0.6, -0.15]]},
                        {"property": "localScale", "keys": [[0, 1, 1, 1], [0.4, 1, 1, 1], [0.6, 0.8, 0.8, 0.8]]}]},
        ],
        "states": [{"name": n, "clip": n} for n in ("stand", "idle", "walk", "attack", "skill", "die")],
        "transitions": [
            {"from": "stand", "to": "walk", "conditions": [{"param": "run", "mode": "if"}]},
            {"from": "walk", "to": "stand", "conditions": [{"param": "run", "mode": "ifNot"}]},
            {"from": "stand", "to": "idle", "conditions": [{"param": "idle", "mode": "if"}]},
            {"from": "idle", "to": "walk", "conditions": [{"param": "run", "mode": "if"}]},
            {"from": "idle", "to": "stand", "exitTime": 1},
            {"from": "any", "to": "die", "conditions": [{"param": "die", "mode": "if"}]},
            {"from": "any", "to": "skill", "conditions": [{"param": "skill", "mode": "if"}]},
            {"from": "any", "to": "attack", "conditions": [{"param": "attack", "mode": "if"}]},
            {"from": "attack", "to": "walk", "exitTime": 1, "conditions": [{"param": "run", "mode": "if"}]},
            {"from": "attack", "to": "stand", "exitTime": 1},
            {"from": "skill", "to": "stand", "exitTime": 1},
        ],
    }


def flash_controller():
    return {
        "parameters": [{"name": "hit", "type": "trigger"}],
        "defaultState": "off",
        "clips": [{"name": "off", "length": 1, "loop": True,
                   "curves": [{"property": "localScale", "keys": [[0, 0, 0, 0], [1, 0, 0, 0]]}]},
                  {"name": "flash", "length": 0.12, "loop": False,
                   "curves": [{"property": "localScale", "keys": [[0, 1.08, 1.08, 1.08], [0.12, 1.0, 1.0, 1.0]]}]}],
        "states": [{"name": "off", "clip": "off"}, {"name": "flash", "clip": "flash"}],
        "transitions": [{"from": "any", "to": "flash", "conditions": [{"param": "hit", "mode": "if"}]},
                        {"from": "flash", "to": "off", "exitTime": 1}],
    }


# ---------------------------------------------------------------- figures

def person(trim_mat, skin=SKIN, legs=DARK, weapon=None, hat=None, extras=(), trim_names=("Torso",)):
    """A standing figure about 1.7 tall, feet at 0, facing +z."""
    parts = [
        box("LegL", [0.13, 0.25, 0], [0.2, 0.5, 0.22], legs),
        box("LegR", [-0.13, 0.25, 0], [0.2, 0.5, 0.22], legs),
        box("Torso", [0, 0.82, 0], [0.58, 0.64, 0.36], material=trim_mat),
        box("Head", [0, 1.36, 0], [0.4, 0.4, 0.4], skin),
        box("ArmL", [0.38, 0.84, 0], [0.16, 0.56, 0.16], material=trim_mat),
        box("ArmR", [-0.38, 0.84, 0], [0.16, 0.56, 0.16], material=trim_mat),
    ]
    if hat:
        parts.append(hat)
    if weapon:
        parts.append(weapon)
    parts.extend(extras)
    return parts


def weapon(kind):
    if kind == "rifle":
        return box("Weapon", [-0.4, 0.8, 0.3], [0.08, 0.1, 0.7], DARK)
    if kind == "gatling":
        return box("Weapon", [-0.38, 0.78, 0.35], [0.24, 0.24, 0.8], STEEL,
                   children=[box("Barrel", [0, 0, 0.5], [0.12, 0.12, 0.3], DARK)])
    if kind == "rocket":
        return box("Weapon", [0.42, 1.12, 0.05], [0.22, 0.22, 1.0], "#556B2F")
    if kind == "shield":
        return box("Weapon", [0.5, 0.8, 0.22], [0.1, 0.8, 0.6], STEEL,
                   children=[box("Boss", [0.06, 0, 0], [0.04, 0.2, 0.2], GOLD)])
    if kind == "bow":
        return box("Weapon", [-0.44, 0.9, 0.2], [0.06, 0.9, 0.08], WOOD)
    if kind == "staff":
        return box("Weapon", [-0.44, 0.95, 0.15], [0.08, 1.3, 0.08], WOOD,
                   children=[box("Orb", [0, 0.7, 0], [0.22, 0.22, 0.22], "#7FD4FF")])
    if kind == "sword":
        return box("Weapon", [-0.42, 0.9, 0.35], [0.06, 0.08, 0.8], "#D9E1E8")
    if kind == "claw":
        return box("Weapon", [-0.44, 0.7, 0.3], [0.3, 0.2, 0.3], "#C0392B")
    if kind == "cannon":
        return box("Weapon", [0, 1.0, 0.4], [0.2, 0.2, 0.9], DARK)
    return None


def dog(trim_mat):
    return [
        box("Body", [0, 0.5, 0], [0.4, 0.36, 0.9], material=trim_mat),
        box("Head", [0, 0.78, 0.5], [0.34, 0.32, 0.36], "#C8A27A"),
        box("Snout", [0, 0.72, 0.72], [0.18, 0.14, 0.16], DARK),
        box("Leg1", [0.13, 0.16, 0.3], [0.12, 0.32, 0.12], "#C8A27A"),
        box("Leg2", [-0.13, 0.16, 0.3], [0.12, 0.32, 0.12], "#C8A27A"),
        box("Leg3", [0.13, 0.16, -0.3], [0.12, 0.32, 0.12], "#C8A27A"),
        box("Leg4", [-0.13, 0.16, -0.3], [0.12, 0.32, 0.12], "#C8A27A"),
        box("Tail", [0, 0.66, -0.52], [0.08, 0.08, 0.24], "#C8A27A"),
    ]


def tank(trim_mat, turret_color=DARK):
    return [
        box("Hull", [0, 0.35, 0], [1.1, 0.45, 1.4], material=trim_mat),
        box("TrackL", [0.6, 0.2, 0], [0.22, 0.4, 1.5], DARK),
        box("TrackR", [-0.6, 0.2, 0], [0.22, 0.4, 1.5], DARK),
        box("Turret", [0, 0.75, -0.05], [0.7, 0.35, 0.7], turret_color),
        box("Gun", [0, 0.78, 0.65], [0.14, 0.14, 0.9], DARK),
    ]


# ---------------------------------------------------------------- units

def catalog():
    with open(os.path.join(ROOT, "Json", "GameItems", "GameItems.json"), encoding="utf-8") as f:
        return {row["id"]: row for row in json.load(f)}


def unit(path, controller_type, volume, parts, trim_names, *, bullet="", muzzle=(0, 0.85, 0.6), hero=False,
         boss=False, controller_path="prefab/Anim/person", idle=1.0, audio=0, attack_fx="", skill_fx=""):
    h = 1.9 if not boss else 2.2
    model = {"name": "Model", "components": [
        {"type": "Animator", "controller": controller_path},
        {"type": "SoldierAnimEvent"}], "children": parts}
    flash = {"name": "Flash", "position": [0, 0.8, 0],
             "components": [{"type": "BoxRenderer", "size": [0.95, 1.7, 0.75], "color": [1, 1, 1, 0.55]},
                            {"type": "Animator", "controller": "prefab/Anim/hitFlash"}]}
    children = [model, flash,
                {"name": "AttackPoint", "position": list(muzzle)},
                {"name": "HitPoint", "position": [0, 0.9, 0]}]
    if hero:
        # A gold cape and a floating star: heroes read at a glance.
        parts.append(box("Cape", [0, 0.8, -0.22], [0.56, 0.8, 0.06], GOLD))
        children.append(box("Star", [0, 2.05, 0], [0.26, 0.26, 0.26], GOLD, rot=[45, 0, 45]))
    if boss:
        parts.append(box("Crown", [0, 1.68, 0], [0.46, 0.16, 0.46], GOLD, children=[
            box("P1", [0.17, 0.14, 0.17], [0.1, 0.14, 0.1], GOLD), box("P2", [-0.17, 0.14, 0.17], [0.1, 0.14, 0.1], GOLD),
            box("P3", [0.17, 0.14, -0.17], [0.1, 0.14, 0.1], GOLD), box("P4", [-0.17, 0.14, -0.17], [0.1, 0.14, 0.1], GOLD)]))
    bar = {"type": "HealthBar", "size": [1.5 * volume if boss else 1.0 * min(volume, 1.4), 0.16 if not boss else 0.24],
           "offset": [0, h * volume + 0.25, 0]}
    ctl = {"type": controller_type, "renderers": ["Model/" + n for n in trim_names], "solderAnimator": "Model",
           "hitAnimator": "Flash", "attackEffect": "AttackPoint", "hitEffect": "HitPoint",
           "DieEffectPrefab": "prefab/Effect/diePuff", "idleTime": idle}
    if bullet:
        ctl["BulletName"] = bullet
    if attack_fx:
        ctl["AttackEffectPrefab"] = attack_fx
    if skill_fx:
        ctl["SkillEffectPrefab"] = skill_fx
    if boss:
        ctl["isBoss"] = True
    fsm = {"type": "SoldierFSM", "defaultFSMStateID": 1}
    if audio:
        fsm["soldierAttackAudio"] = audio
    data = {"name": os.path.basename(path), "scale": [volume, volume, volume],
            "components": [ctl, fsm, {"type": "NavAgent", "speed": 3, "stoppingDistance": 0.2}, bar],
            "children": children}
    write(path + ".prefab", data)


def main():
    items = catalog()
    vol = lambda i: items[i]["volume"]
    path = lambda i: items[i]["prefabPath"]
    materials()
    write("prefab/Anim/person.json", controller())
    write("prefab/Anim/tank.json", controller(0.1, "tank"))
    write("prefab/Anim/hitFlash.json", flash_controller())

    m1, m2, m3, m4, m5 = side_mat(1), side_mat(2), side_mat(3), side_mat(4, "red"), side_mat(5, "red")
    # The player's army.
    unit(path(1001), "Soldier001", vol(1001),
         person(m1, weapon=weapon("rifle"), hat=box("Helmet", [0, 1.6, 0], [0.44, 0.14, 0.44], "#4B5A3A")),
         ["Head", "Torso"])
    unit(path(1002), "Soldier002", vol(1002), dog(m2), ["Body"], muzzle=(0, 0.7, 0.8))
    unit(path(1003), "Soldier003", vol(1003), tank(m3), ["Hull"], bullet="shell", muzzle=(0, 0.8, 1.1),
         controller_path="prefab/Anim/tank", audio=5, attack_fx="prefab/Effect/muzzleFlash")

    # Island monsters: red-trimmed, each with its own shape.
    hat_bandana = box("Bandana", [0, 1.6, 0], [0.44, 0.12, 0.44], material=m4)
    monsters = {
        2001: dict(parts=person(m4, weapon=weapon("sword"), hat=hat_bandana), trims=["Torso", "ArmL", "ArmR", "Bandana"]),
        2002: dict(parts=person(m4, weapon=weapon("rifle"), hat=dict(hat_bandana)), trims=["Torso", "ArmL", "ArmR", "Bandana"],
                   bullet="gunBullet", audio=4, fx="prefab/Effect/muzzleFlash"),
        2003: dict(parts=dog(m4), trims=["Body"]),
        2004: dict(parts=person(m4, skin="#E8743B", legs="#B5502A", weapon=weapon("claw"),
                                extras=[box("ClawL", [0.44, 0.7, 0.3], [0.3, 0.2, 0.3], "#C0392B")]),
                   trims=["Torso", "ArmL", "ArmR"]),
        2005: dict(parts=person(m4, skin="#9B59B6", legs="#8E44AD",
                                extras=[box("Tentacle%d" % k, [0.3 * (k - 1.5), 0.1, 0.3], [0.12, 0.2, 0.4], "#8E44AD") for k in range(4)]),
                   trims=["Torso", "ArmL", "ArmR"]),
        2006: dict(parts=person(m4, skin="#7F8C9A", weapon=weapon("sword"),
                                extras=[box("Fin", [0, 1.7, -0.05], [0.08, 0.3, 0.3], "#7F8C9A")]),
                   trims=["Torso", "ArmL", "ArmR"]),
        2007: dict(parts=tank(m4, "#5D3A1A"), trims=["Hull"], bullet="shell", audio=5, tank=True,
                   fx="prefab/Effect/muzzleFlash"),
        2008: dict(parts=person(m4, skin="#BFEFFF", legs="#6C8EA0", weapon=weapon("sword"), hat=dict(hat_bandana)),
                   trims=["Torso", "ArmL", "ArmR", "Bandana"]),
    }
    for mid, m in monsters.items():
        item = 1100 + (mid - 2000)
        unit(path(item), "Soldier004", vol(item), m["parts"], m["trims"], bullet=m.get("bullet", ""),
             controller_path="prefab/Anim/tank" if m.get("tank") else "prefab/Anim/person", audio=m.get("audio", 0),
             attack_fx=m.get("fx", ""), muzzle=(0, 0.8, 1.1) if m.get("tank") else (0, 0.85, 0.6), idle=1.3)

    # Bosses: big, dark, crowned.
    bosses = {2101: ("#2C3E50", "sword"), 2102: ("#8E44AD", "claw"), 2103: ("#34495E", "sword"), 2104: ("#1B2631", "staff")}
    for bid, (skin, w) in bosses.items():
        item = 1151 + (bid - 2101)
        unit(path(item), "Soldier005", vol(item),
             person(m5, skin=skin, legs="#1C1C1C", weapon=weapon(w),
                    extras=[box("Belt", [0, 0.56, 0], [0.6, 0.08, 0.38], GOLD)]),
             ["Torso", "ArmL", "ArmR"], boss=True, idle=2.0)

    # Heroes: blue trim, gold cape and star.
    hero_models = {8010: ("Hero001", "gatling", "gunBullet", 16), 8020: ("Hero002", "rocket", "rocket", 5),
                   8030: ("Hero003", "shield", "", 0), 8040: ("Hero004", "bow", "arrow", 0),
                   8050: ("Hero005", "staff", "lightning", 3), 8060: ("Hero001", "staff", "iceBolt", 0),
                   8070: ("Hero002", "staff", "fireBall", 6), 8080: ("Hero003", "sword", "", 0)}
    hero_skin = {8010: SKIN, 8020: "#E0AC69", 8030: SKIN, 8040: "#F5D0A9", 8050: SKIN, 8060: "#FDE3C8",
                 8070: "#FFDAB9", 8080: "#D2A679"}
    for k, (hid, (cls, w, bullet, audio)) in enumerate(hero_models.items()):
        item = 1301 + k
        parts = person(m1, skin=hero_skin[hid], weapon=weapon(w),
                       hat=box("Hair", [0, 1.6, -0.02], [0.44, 0.12, 0.44], "#5A3825"))
        unit(path(item), cls, vol(item), parts,
             ["Torso"], bullet=bullet, hero=True, audio=audio,
             attack_fx="prefab/Effect/muzzleFlash" if bullet else "", skill_fx="prefab/Effect/heroSkill")
        show_figure(path(3301 + k), vol(item), parts)

    effects()
    showcase()


def show_figure(path, volume, parts):
    """The hero's figure for the showcase: the unit's own boxes (cape and star included) without
    its fighting parts, standing still at the unit's size."""
    write(path + ".prefab", {"name": os.path.basename(path), "scale": [volume, volume, volume],
                             "children": [{"name": "Model", "children": parts},
                                          box("Star", [0, 2.05, 0], [0.26, 0.26, 0.26], GOLD, rot=[45, 0, 45])]})


def showcase():
    """The hero showcase: a round-ish two-step stand under a turning place, and a camera of its own
    drawing into a picture with a clear background. It stands far below the world."""
    stand = [box("Base", [0, 0.1, 0], [1.9, 0.2, 1.9], "#6B4A2E"),
             box("BaseCorner", [0, 0.1, 0], [1.9, 0.2, 1.9], "#6B4A2E", rot=[0, 45, 0]),
             box("Top", [0, 0.26, 0], [1.55, 0.14, 1.55], GOLD),
             box("TopCorner", [0, 0.26, 0], [1.55, 0.14, 1.55], GOLD, rot=[0, 45, 0])]
    write("prefab/UI/Common/HeroShowContainer.prefab", {
        "name": "HeroShowContainer", "position": [0, -5000, 0],
        "components": [{"type": "HeroShowContainer", "Container": "Container", "showCamera": "ShowCamera"}],
        "children": stand + [
            {"name": "Container", "position": [0, 0.33, 0], "rotation": [0, 160, 0],
             "components": [{"type": "RotateCtl", "axis": [0, 1, 0], "speed": 0.8}]},
            {"name": "ShowCamera", "position": [0, 1.9, -6.3], "rotation": [7, 0, 0],
             "components": [{"type": "Camera", "fieldOfView": 30, "nearClipPlane": 0.5, "farClipPlane": 30,
                             "backgroundColor": [0, 0, 0, 0], "renderTexture": [320, 320]}]}]})


def particles(name, color, end, delay, rate=0, burst=0, speed=2.0, size=0.2, life=0.6, gravity=(0, -3, 0), extra=()):
    comps = [{"type": "ParticleEmitter", "rate": rate, "lifetime": life, "speed": speed, "particleSize": size,
              "gravity": list(gravity), "startColor": color, "endColor": end, "prewarmFrames": 0},
             {"type": "ParticleBurst", "count": burst},
             {"type": "DestorySelf", "delay": delay}]
    comps.extend(extra)
    return {"name": name, "components": comps}


def bullet(name, kind, speed, color, size, effect, height=3.0):
    comps = [{"type": "BulletBase", "speed": speed, "bulletType": 1 if kind == "arc" else 0,
              "bulletEffect": effect, "height": height},
             {"type": "BoxRenderer", "size": size, "color": color}]
    write("prefab/Effect/%s.prefab" % name, {"name": name, "components": comps})


def effects():
    write("prefab/Effect/appearEffect.prefab",
          particles("appearEffect", [0.6, 0.9, 1, 1], [1, 1, 1, 0], 0.9, burst=24, speed=2.5, size=0.25,
                    gravity=(0, 2, 0), life=0.7))
    write("prefab/Effect/diePuff.prefab",
          particles("diePuff", [0.85, 0.85, 0.85, 0.9], [0.5, 0.5, 0.5, 0], 1.4, burst=18, speed=1.4, size=0.35,
                    gravity=(0, 1.2, 0), life=1.0))
    write("prefab/Effect/hitSpark.prefab",
          particles("hitSpark", [1, 0.9, 0.4, 1], [1, 0.4, 0.1, 0], 0.5, burst=8, speed=3, size=0.14, life=0.35))
    write("prefab/Effect/shellBlast.prefab",
          particles("shellBlast", [1, 0.6, 0.2, 1], [0.3, 0.3, 0.3, 0], 0.8, burst=16, speed=3.5, size=0.3, life=0.6))
    write("prefab/Effect/heroSkill.prefab",
          particles("heroSkill", [1, 0.85, 0.2, 1], [1, 1, 0.6, 0], 1.6, burst=40, speed=4, size=0.3,
                    gravity=(0, 1, 0), life=1.0))
    write("prefab/Effect/muzzleFlash.prefab",
          {"name": "muzzleFlash", "position": [0, 0.85, 0.7], "components": [
              {"type": "BoxRenderer", "size": [0.3, 0.3, 0.3], "color": [1, 0.9, 0.3, 0.9]},
              {"type": "DestorySelf", "delay": 0.08}]})
    bullet("gunBullet", "line", 28, "#FFE066", [0.1, 0.1, 0.3], "prefab/Effect/hitSpark")
    bullet("arrow", "line", 24, "#8A5A32", [0.05, 0.05, 0.6], "prefab/Effect/hitSpark")
    bullet("lightning", "line", 40, "#9FE7FF", [0.12, 0.12, 0.8], "prefab/Effect/hitSpark")
    bullet("iceBolt", "line", 22, "#CFF4FF", [0.22, 0.22, 0.22], "prefab/Effect/hitSpark")
    bullet("shell", "arc", 14, "#2C2C2C", [0.26, 0.26, 0.26], "prefab/Effect/shellBlast", 2.5)
    bullet("rocket", "arc", 16, "#6B8E23", [0.16, 0.16, 0.5], "prefab/Effect/shellBlast", 3.5)
    bullet("fireBall", "arc", 15, "#FF7F27", [0.3, 0.3, 0.3], "prefab/Effect/shellBlast", 3.0)


if __name__ == "__main__":
    main()
