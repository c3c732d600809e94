#!/usr/bin/env python3
"""Writes the campaign's rule tables under assets/Json/.

Re-run after changing anything below; the output is deterministic (every random choice is seeded by
the stage id), so an unchanged script gives byte-identical files. The id plan is in docs/content.md.

    python3 tools/make_campaign.py            # writes assets/Json/
    python3 tools/make_campaign.py --out DIR  # writes DIR/Json/ instead

Check the result with `quillfen --check-content` (or the test_config suite).
"""
import argparse
import json
import os
import random

FRAME = 10

# --------------------------------------------------------------------------------------------
# Catalog ids (docs/content.md has the plan)
# --------------------------------------------------------------------------------------------
XP_ITEM, GOLD, DIAMOND, REFRESH_TOOL, TOOL_BLOCK = 50001, 50002, 50003, 50004, 50005

CHAPTERS = [  # id, name, stage count, theme of its stage names
    (0, "序章·启航", 3, "新手港"),
    (1, "第一章·海盗湾", 10, "海盗湾"),
    (2, "第二章·章鱼礁", 10, "章鱼礁"),
    (3, "第三章·鲨鱼海峡", 10, "鲨鱼海峡"),
    (4, "敬请期待", 0, ""),  # placeholder: the last chapter's pictures are never read
]

ARMIES = [  # id, name, kind, kind name, HP, atk, def, atk speed, distance, move, pay, recruit time, icon
    (1001, "步兵", 0, "陆军", 120, 15, 5, 1.0, 2.5, 4.0, 2, 3, 2301),
    (1002, "军犬", 0, "陆军", 100, 20, 3, 0.8, 2.0, 6.0, 3, 5, 2302),
    (1003, "坦克", 1, "坦克", 300, 35, 15, 1.5, 8.0, 2.5, 5, 8, 2303),
]
ARMY_ICON_PATHS = {2301: "Textures/icon/icon_soldier001", 2302: "Textures/icon/icon_soldier006",
                   2303: "Textures/icon/icon_soldier002"}

ISLAND_MONSTERS = [  # id, name, HP, atk, def, atk speed, distance, move, template, turns into army
    (2001, "海盗水手", 80, 10, 3, 1.2, 2.0, 3.5, 1101, 1001),
    (2002, "海盗枪手", 70, 14, 2, 1.0, 6.0, 3.0, 1102, 1001),
    (2003, "恶犬", 90, 16, 3, 0.8, 2.0, 5.5, 1103, 1002),
    (2004, "螃蟹兵", 160, 14, 10, 1.3, 2.0, 2.5, 1104, 1001),
    (2005, "章鱼怪", 220, 20, 8, 1.2, 3.0, 2.5, 1105, 1002),
    (2006, "鲨鱼战士", 260, 28, 12, 1.0, 2.5, 4.0, 1106, 1003),
    (2007, "铁甲炮车", 380, 36, 18, 1.6, 8.0, 2.0, 1107, 1003),
    (2008, "幽灵水手", 300, 40, 10, 0.9, 2.5, 4.5, 1108, 1002),
]
BOSSES = [  # id, name, HP, atk, def, template
    (2101, "海盗船长", 900, 30, 10, 1151),
    (2102, "巨型章鱼", 2200, 45, 18, 1152),
    (2103, "深海鲨王", 4200, 60, 25, 1153),
    (2104, "幽灵舰长", 7000, 80, 32, 1154),
]
PUZZLE_ENEMY_NAMES = ["偷鱼鼠", "坏脾气狗", "流浪狐狸", "刺猬大叔", "野猪头领", "黑熊大王", "狼人首领", "恶龙宝宝"]

HEROES = [  # id, name, HP, atk, def, quality-ish initial star, army, atk speed, distance, skill names
    (8010, "加特林队长", 800, 80, 30, 1, 1001, 0.6, 6.0, ("弹幕扫射", "火力压制")),
    (8020, "火箭炮手", 700, 95, 25, 1, 1003, 1.4, 9.0, ("火箭齐射", "爆破专精")),
    (8030, "钢盾卫士", 1300, 50, 60, 1, 1001, 1.2, 2.0, ("钢铁壁垒", "嘲讽怒吼")),
    (8040, "神射手", 650, 110, 20, 1, 1002, 1.5, 10.0, ("致命狙击", "鹰眼")),
    (8050, "雷电法师", 720, 100, 24, 1, 1002, 1.1, 7.0, ("连锁闪电", "雷霆护盾")),
    (8060, "冰霜术士", 760, 88, 28, 2, 1001, 1.1, 7.0, ("冰封领域", "寒冰护甲")),
    (8070, "烈焰猫娘", 740, 105, 26, 2, 1003, 1.0, 5.0, ("烈焰风暴", "火焰之心")),
    (8080, "疾风刺客", 680, 120, 22, 2, 1002, 0.7, 2.0, ("疾风连斩", "暗影步")),
]

# Difficulty along the campaign, tuned with the campaign bot's three players (tools/campaign_bench.py,
# docs/campaign.md): each chapter starts easy and rises to its boss stage, the next starts lower.
# `pos` is a stage's place in its chapter (1 = the first stage); a figure runs from its value at
# pos 1 to its value at pos 9 geometrically; the boss stage (the chapter's last) has its own.
# Puzzle enemy per chapter: HP (first, ninth, boss stage), attack (first, ninth, boss stage);
# defence: base + step * i over the campaign (i = the stage's 0-based position).
PUZZLE_ENEMY = {
    0: ((420, 420, 550), (30, 30, 150)),
    1: ((800, 1950, 2100), (40, 230, 250)),
    2: ((1400, 2800, 3000), (70, 210, 284)),
    3: ((2000, 3300, 3000), (80, 290, 415)),
}
PUZZLE_DEF = (8, 1)
# Island boss per chapter: the HP of each boss (first, ninth, boss stage) and its attack factor
# over the chapter boss's base attack (first, ninth, boss stage). Every stage gets a boss record of
# its own (ids 2201 on, one per stage) built from the chapter boss; stage 1 (the guided one) keeps
# the base record. From TWIN_BOSS_FROM on a chapter's stages bring two of them: the pair is what a
# slow hand with late skills loses to (its heroes fall, the clock runs out) while a quick one wins.
# The chapter's boss stage brings two as well, from chapter 2 on with the previous chapter's boss
# at its base figures; from chapter 2 on its bosses are weaker each than the late stages', so its
# clock stays lower. Chapter 1's boss stage has no third boss, so its pair is the strongest of the
# chapter: a slow hand stumbles there too, a quick one still wins in well under two minutes.
TWIN_BOSS_FROM = 7
BOSS_FIGHT = {
    0: ((900, 7000, 24000), (1.0, 1.25, 1.5)),
    1: ((5000, 16000, 20800), (1.0, 2.0, 2.0)),
    2: ((6500, 25500, 30000), (1.0, 2.2, 1.6)),
    3: ((9000, 34000, 35000), (1.0, 2.3, 1.6)),
}
# A few late stages lie off their chapter's curve: stage id -> factors on the HP and the attack the
# curve gives. One twin-boss stage a chapter is not enough for a slow hand to stumble twice, and a
# steeper curve would wall it at the stage before the boss: 208 and 308 hit harder at the same HP
# (the clock still rises to 209 and 309), and 309 gives a little back so that a second try there
# stays a second one, not a fourth.
BOSS_STAGE_SCALE = {208: (1.0, 1.3), 308: (1.0, 1.08), 309: (0.95, 0.95)}
# The economy. Gold for 20, 60 and 150 diamonds in the shop: about 20 gold a diamond, so all the
# diamonds of a run buy less gold than its stages pay. Diamonds are for the classic chest (160
# diamonds, the shop), which holds the third hero's fragments; the stage results pay the first
# two heroes' fragments in whole star steps (`stage_chest`), so the first hero has three stars by
# chapter 2's end and nothing lies unspent.
GOLD_PACKS = (400, 1300, 3500)
# The puzzle mode's diamonds come from its perfect boards. They pay diamonds only up to
# PERFECT_DIAMONDS_UNTIL, just enough that every run has bought one classic chest (the third hero)
# by then and none has the diamonds for a second; later perfect boards pay gold. Which boards come
# out perfect is luck, so a longer window would let one run have the third hero a chapter before
# another, and its HP left at the boss stages would follow that luck, not the curve.
PERFECT_DIAMONDS = 24
PERFECT_DIAMONDS_UNTIL = 205
GUARD_KIND_EVERY = 6      # a stronger kind of island guard joins the pool every this many stages
GUARD_COUNT_EVERY = 12    # one more guard of each kind on a block every this many stages
GUARD_THIRD_KIND = 31     # blocks carry a third kind of guard from this stage on
BOSS_ISLAND_GUARDS = (1, 4)

EAT_LINES = ["好饿呀，快给我吃的！", "喵～想吃小鱼干", "再来一块方块吧！", "吃饱了才有力气打怪！",
             "咕噜咕噜……肚子在叫了", "这个方块看起来好好吃", "喂我喂我，我最乖了！", "吃完这个我就去战斗！"]

# Puzzle block families: (head id, name, cells of the first rotation)
FAMILIES = [
    (1, "直三", [(0, 0), (0, 1), (0, 2)]),
    (5, "小拐角", [(0, 0), (1, 0), (1, 1)]),
    (9, "方块", [(0, 0), (0, 1), (1, 0), (1, 1)]),
    (13, "丁字", [(0, 0), (0, 1), (0, 2), (1, 1)]),
    (17, "长拐", [(0, 0), (1, 0), (2, 0), (2, 1)]),
    (21, "闪电", [(0, 1), (0, 2), (1, 0), (1, 1)]),
    (25, "长条", [(0, 0), (0, 1), (0, 2), (0, 3)]),
]
TOOL_SHAPE = 999


def grid_of(cells, rows=FRAME, cols=FRAME):
    g = [[0] * cols for _ in range(rows)]
    for r, c in cells:
        g[r][c] = 1
    return g


def tight_grid(cells):
    rows = max(r for r, _ in cells) + 1
    cols = max(c for _, c in cells) + 1
    return grid_of(cells, rows, cols)


def rotate(cells):
    """90 degrees clockwise, normalised to the top-left corner."""
    turned = [(c, -r) for r, c in cells]
    r0 = min(r for r, _ in turned)
    c0 = min(c for _, c in turned)
    return sorted((r - r0, c - c0) for r, c in turned)


# --------------------------------------------------------------------------------------------
# The campaign: stage ids per chapter
# --------------------------------------------------------------------------------------------
def stage_ids(chapter, count):
    return list(range(1, count + 1)) if chapter == 0 else [chapter * 100 + k for k in range(1, count + 1)]


STAGES = [(ch, sid) for ch, _, n, _ in CHAPTERS for sid in stage_ids(ch, n)]
CHAPTER_SIZE = {ch: n for ch, _, n, _ in CHAPTERS}


def stage_pos(chapter, sid):
    """The stage's place in its chapter, 1 for the first."""
    return sid if chapter == 0 else sid % 100


def is_boss_stage(chapter, sid):
    return sid % 100 == 10 or (chapter == 0 and sid == 3)


def along(curve, pos, boss, count):
    """A figure at `pos` of a chapter of `count` stages: geometric from curve[0] (its first stage)
    to curve[1] (the stage before the boss); the boss stage takes curve[2]."""
    if boss:
        return int(round(curve[2]))
    t = min(max((pos - 1) / max(1.0, count - 2.0), 0.0), 1.0)
    return int(round(curve[0] * (curve[1] / curve[0]) ** t))


def atk_factor(curve, pos, boss, count):
    """The boss's attack factor: from curve[0] at pos 1 straight up to curve[1] at the stage before
    the boss; the boss stage takes curve[2]."""
    if boss:
        return curve[2]
    t = min(max((pos - 1) / max(1.0, count - 2.0), 0.0), 1.0)
    return curve[0] + (curve[1] - curve[0]) * t


def stage_chest(chapter, pos):
    """The chest a won stage draws once from (the fragments' plan is at the chests in build())."""
    if chapter == 0:
        return 410 if pos == 1 else 420
    if chapter == 1:
        return 421 if pos % 2 else 422
    return 421 + chapter


def bar_chest(chapter, pos):
    """The chest on the chapter's progress bar at this stage, -1 for none."""
    if chapter == 0:
        return 500 if pos == 3 else -1
    return {5: 500 + 2 * chapter, 10: 501 + 2 * chapter}.get(pos, -1)


def perfect_chest(chapter, sid):
    """The puzzle stage's perfect-board reward: 601 in the prologue, 602 in chapter 1, 603 in
    chapter 2 up to PERFECT_DIAMONDS_UNTIL (these pay diamonds), 604 for the rest of chapter 2 and
    605 in chapter 3 (no diamonds)."""
    if chapter < 2:
        return 601 + chapter
    if chapter == 2:
        return 603 if sid <= PERFECT_DIAMONDS_UNTIL else 604
    return 605


def blocks_for(index):
    """How many loose blocks the stage at campaign position `index` (0-based) drops."""
    if index < 2:
        return 2
    if index < 6:
        return 3
    if index < 14:
        return 4
    if index < 24:
        return 5
    return 6


# --------------------------------------------------------------------------------------------
# Island maps: the player's island at the bottom, bands of blocks stacked above it
# --------------------------------------------------------------------------------------------
def make_map(stage_id, block_count):
    rng = random.Random(stage_id * 7919)
    width = rng.randint(5, 6)  # 10+ cells: room for the largest starting army
    c0 = rng.randint(1, 9 - width)
    init_cells = [(r, c) for r in (7, 8) for c in range(c0, c0 + width)]
    below = (c0, c0 + width - 1)  # the column interval of the row under the next band
    row = 6
    bands_needed = rng.randint((block_count + 1) // 2, min(block_count, 3))
    splits = block_count - bands_needed
    blocks = []
    for b in range(bands_needed):
        bands_left = bands_needed - b
        rows_left = row + 1
        height = 2 if rows_left - 2 >= (bands_left - 1) else 1
        if height == 2 and rows_left - 2 > (bands_left - 1) * 2 and rng.random() < 0.25:
            height = 1
        split = splits > 0 and (splits >= bands_left or rng.random() < 0.6)
        min_width = 4 if split and height == 1 else 3
        w = rng.randint(max(min_width, 3), 7)
        lo_min = max(1, below[0] - w + 2)
        lo_max = min(8 - w + 1, below[1])
        lo = rng.randint(lo_min, max(lo_min, lo_max))
        lo = min(lo, 9 - w)
        interval = (lo, lo + w - 1)
        bottom = [(row, c) for c in range(interval[0], interval[1] + 1)]
        cells = list(bottom)
        top_interval = interval
        if height == 2:
            top_interval = interval
            if w >= 4 and rng.random() < 0.5:  # a notch on one side makes the outline less boxy
                top_interval = (interval[0] + 1, interval[1]) if rng.random() < 0.5 else (interval[0], interval[1] - 1)
            cells += [(row - 1, c) for c in range(top_interval[0], top_interval[1] + 1)]
        if split:
            cut = rng.randint(interval[0] + 1, interval[1] - 1) if w >= 4 else interval[0] + 1
            left = [cell for cell in cells if cell[1] < cut]
            right = [cell for cell in cells if cell[1] >= cut]
            if len(left) >= 2 and len(right) >= 2:
                blocks += [left, right]
                splits -= 1
            else:
                blocks.append(cells)
        else:
            blocks.append(cells)
        below = top_interval
        row -= height
    # Bands that could not be split leave the stage short of blocks: cut the largest ones in two.
    while len(blocks) < block_count:
        blocks.sort(key=len, reverse=True)
        big = blocks.pop(0)
        cols = sorted({c for _, c in big})
        rows_ = sorted({r for r, _ in big})
        if len(cols) >= 2:
            cut = cols[len(cols) // 2]
            parts = [[x for x in big if x[1] < cut], [x for x in big if x[1] >= cut]]
        else:
            cut = rows_[len(rows_) // 2]
            parts = [[x for x in big if x[0] < cut], [x for x in big if x[0] >= cut]]
        blocks += parts
    blocks.sort(key=lambda cells: (-max(r for r, _ in cells), min(c for _, c in cells)))
    target = init_cells + [cell for block in blocks for cell in block]
    return target, init_cells, blocks


# --------------------------------------------------------------------------------------------
# Tables
# --------------------------------------------------------------------------------------------
def build():
    t = {}
    catalog = []

    def item(id_, name, path, type_=4, desc="", value=0, volume=1.0):
        catalog.append({"id": id_, "name": name, "prefabPath": path, "type": type_, "desc": desc,
                        "value": value, "volume": volume})

    quality_names = {1: "A", 2: "B", 3: "C", 4: "S"}
    for q, n in quality_names.items():
        item(q, "品质" + n, "Textures/quality/quality_" + str(q))
    for ch, name, _, _ in CHAPTERS:
        item(100 + ch, name + "底座", "prefab/chapter/chapter_" + str(ch))
    item(150, "关卡格子", "prefab/chapter/stage_block")
    for a in ARMIES:
        item(a[0], a[1], "prefab/army/soldier_" + str(a[0]), 1, "我方" + a[1], 0, 1.0 if a[0] != 1003 else 1.6)
        item(a[12], a[1] + "图标", ARMY_ICON_PATHS[a[12]])
    for m in ISLAND_MONSTERS:
        item(m[8], m[1], "prefab/monster/monster_" + str(m[0]), 1, "岛上的敌人", 0, 1.0 + 0.1 * (m[0] - 2001))
    for b in BOSSES:
        item(b[5], b[1], "prefab/monster/boss_" + str(b[0]), 1, "浮岛首领", 0, 2.0)
    for k, name in enumerate(PUZZLE_ENEMY_NAMES):
        item(1201 + k, name, "Vorlak/prefab/enemy/enemy_" + str(k + 1), 4, "拼图关卡的敌人", 0, 1.2)
    for k, h in enumerate(HEROES):
        n = k + 1
        item(1300 + n, h[1], "prefab/hero/hero_" + str(h[0]), 1, "英雄", 0, 1.2)
        item(2200 + n, h[1] + "头像", "Textures/hero/icon_" + str(h[0]))
        item(3200 + n, h[1] + "猫头", "Vorlak/prefab/cathead/cathead_" + str(h[0]))
        item(3300 + n, h[1] + "展示", "prefab/hero/show_" + str(h[0]))
        item(60000 + n, h[1] + "碎片", "Textures/hero/fragment_" + str(h[0]), 4, "集齐后可招募" + h[1])
        item(61000 + n, h[1] + "专属零件", "Textures/exclusive/part_" + str(h[0]), 4, "集齐后解锁" + h[1] + "的专属装备")
        item(2700 + n, h[1] + "专属图标", "Textures/exclusive/icon_" + str(h[0]))
        for s in (1, 2):
            item(2600 + 2 * k + s, h[9][s - 1] + "图标", "Textures/skill/skill_" + str(h[0]) + "_" + str(s))
    item(2101, "宝箱(开)", "Textures/box/box_open1")
    item(2102, "宝箱(开2)", "Textures/box/box_open2")
    item(2103, "宝箱(关)", "Textures/box/box_close")
    for k in range(3):
        item(2401 + k, "桌布" + str(k + 1), "Vorlak/Textures/table/table_" + str(k + 1))
    for f, (head, name, _) in enumerate(FAMILIES):
        for v in (1, 2):
            item(2500 + 2 * f + v, name + "方块" + str(v), "Vorlak/Textures/block/block_" + str(head) + "_" + str(v))
    item(2599, "道具方块", "Vorlak/Textures/block/block_tool")
    item(3101, "放置特效", "Vorlak/prefab/effect/place_effect")
    for k, (pid, name) in enumerate([(3401, "浮岛主体"), (3402, "浮岛石块"), (3403, "浮岛碎石"),
                                     (3404, "石块轮廓"), (3405, "碎石轮廓")]):
        item(pid, name, "prefab/bossIsland/part_" + str(k + 1))
    for k in range(4):
        item(3501 + k, "战斗场景" + str(k + 1), "Vorlak/prefab/scene/battle_" + str(k + 1))
    item(XP_ITEM, "经验", "Textures/icon/xp", 4, "提升玩家等级")
    item(GOLD, "金币", "Textures/icon/100", 4, "用于升级英雄")
    item(DIAMOND, "钻石", "Textures/icon/200", 4, "珍贵的宝石")
    item(REFRESH_TOOL, "刷新道具", "Textures/icon/refresh", 4, "刷新待选方块")
    item(TOOL_BLOCK, "道具方块", "Textures/icon/toolblock", 4, "可以放在任意空格的小方块")
    t["GameItems/GameItems"] = sorted(catalog, key=lambda r: r["id"])

    t["GameSetting/GameSetting"] = {
        "ShowReportWindowDelay": 1.5, "MinLoadingTime": 1.0, "BossFightMaxPower": 10, "BossFightRecoveryStep": 1.0,
        "BossFightInitEnergy": 3, "WarningDelay": 1.0, "IsDebugMode": False, "UnlockSoldierLevel": 1,
        "UnlockMachineLevel": 3, "UnlockTankLevel": 5, "MaxHeroNum": 3, "AdsBoxID": 302, "ReporeSpecialBoxID": 310,
        "GetToolBlocksNumByAds": 3, "GetReflashToolNumByAds": 3, "FightMaxRound": 10, "CatWantEatCdTime": 5,
        "BoardBonusPerCell": 0.01}

    t["mode"] = [{"pos": pos, "data": [{"value": v, "name": pos + "_" + str(v)} for v in range(8)]}
                 for pos in ("lt", "rt", "lb", "rb")]

    t["Armydata"] = [{"ID": a[0], "SoldierName": a[1], "SoldierType": a[2], "SoldierTypeName": a[3], "Unlock": 0,
                      "SoldierQuality": 1, "RecruitPay": a[10], "RecruitTime": a[11], "HP": a[4], "AttackValue": a[5],
                      "DefenseValue": a[6], "AttackSpeed": a[7], "AttackDistance": a[8], "AttackScope": 1,
                      "CriticalChance": 0.05, "CriticalStrikeDamage": 1.5, "MoveSpeed": a[9], "PrefabName": a[0],
                      "iconID": a[12]} for a in ARMIES]

    monsters = []
    for m in ISLAND_MONSTERS:
        monsters.append({"ID": m[0], "Name": m[1], "HP": m[2], "AttackValue": m[3], "DefenseValue": m[4],
                         "AttackSpeed": m[5], "AttackDistance": m[6], "AttackScope": 1, "CriticalChance": 0.05,
                         "CriticalStrikeDamage": 1.5, "MoveSpeed": m[7], "PrefabName": m[8], "ChangeSoldierID": m[9]})
    for b in BOSSES:
        monsters.append({"ID": b[0], "Name": b[1], "HP": b[2], "AttackValue": b[3], "DefenseValue": b[4],
                         "AttackSpeed": 1.5, "AttackDistance": 3.0, "AttackScope": 2, "CriticalChance": 0.1,
                         "CriticalStrikeDamage": 2.0, "MoveSpeed": 2.0, "PrefabName": b[5], "ChangeSoldierID": 1001})
    # One island boss record per stage, scaled along its chapter (stage 1 keeps the base one).
    for i, (ch, sid) in enumerate(STAGES):
        if i == 0:
            continue
        b = BOSSES[ch]
        hp_curve, atk_curve = BOSS_FIGHT[ch]
        pos = stage_pos(ch, sid)
        last = is_boss_stage(ch, sid)
        hp_scale, atk_scale = BOSS_STAGE_SCALE.get(sid, (1.0, 1.0))
        monsters.append({"ID": 2201 + i, "Name": b[1],
                         "HP": int(round(along(hp_curve, pos, last, CHAPTER_SIZE[ch]) * hp_scale)),
                         "AttackValue": round(b[3] * atk_factor(atk_curve, pos, last, CHAPTER_SIZE[ch]) * atk_scale),
                         "DefenseValue": b[4], "AttackSpeed": 1.5, "AttackDistance": 3.0, "AttackScope": 2,
                         "CriticalChance": 0.1, "CriticalStrikeDamage": 2.0, "MoveSpeed": 2.0, "PrefabName": b[5],
                         "ChangeSoldierID": 1001})
    # One puzzle enemy per stage, rising along its chapter.
    for i, (ch, sid) in enumerate(STAGES):
        k = i % len(PUZZLE_ENEMY_NAMES)
        rank = i // len(PUZZLE_ENEMY_NAMES)
        name = PUZZLE_ENEMY_NAMES[k] + ("", "·精英", "·首领", "·魔王", "·传说")[rank]
        hp_curve, atk_curve = PUZZLE_ENEMY[ch]
        pos, last = stage_pos(ch, sid), is_boss_stage(ch, sid)
        monsters.append({"ID": 3001 + i, "Name": name, "HP": along(hp_curve, pos, last, CHAPTER_SIZE[ch]),
                         "AttackValue": along(atk_curve, pos, last, CHAPTER_SIZE[ch]),
                         "DefenseValue": PUZZLE_DEF[0] + PUZZLE_DEF[1] * i, "PrefabName": 1201 + k})
    t["monsterdata"] = monsters

    # Level plan, maps, blocks.
    levelplan, maps, blockdata = [], [], []
    chapter_names = {c[0]: c[3] for c in CHAPTERS}
    for i, (ch, sid) in enumerate(STAGES):
        rng = random.Random(sid)
        n_blocks = blocks_for(i)
        target, init_cells, blocks = make_map(sid, n_blocks)
        pool = [m for m in ISLAND_MONSTERS if m[0] - 2001 <= min(7, 1 + i // GUARD_KIND_EVERY)]
        block_ids = []
        resource_slot = rng.randrange(n_blocks) if i >= 2 else -1
        for k, cells in enumerate(blocks):
            bid = sid * 10 + k + 1
            block_ids.append(bid)
            if k == resource_slot:
                guards, clan = [(ISLAND_MONSTERS[0][0], 1)], 1
            else:
                clan = 2
                kinds = rng.sample(pool, min(len(pool), len(cells), 1 + (i >= 8) + (i >= GUARD_THIRD_KIND)))
                per = max(1, min(len(cells) // len(kinds), 1 + i // GUARD_COUNT_EVERY))
                guards = [(m[0], per) for m in kinds]
            power = sum(n * (next(m for m in ISLAND_MONSTERS if m[0] == g)[2] // 10 +
                             next(m for m in ISLAND_MONSTERS if m[0] == g)[3]) for g, n in guards)
            blockdata.append({"id": bid, "BlockDataList": grid_of(cells), "clan": clan,
                              "monster": ":".join(str(g) + "," + str(n) for g, n in guards), "power": power})
        maps.append({"id": str(sid), "name": chapter_names[ch] + " " + str(sid % 100 if ch else sid),
                     "MapData": grid_of(target), "initBlock": grid_of(init_cells),
                     "blockValue": ",".join(str(b) for b in block_ids)})
        last, pos = is_boss_stage(ch, sid), stage_pos(ch, sid)
        boss_id = BOSSES[ch][0] if i == 0 else 2201 + i
        boss_text = str(boss_id) + "," + ("2" if (last or pos >= TWIN_BOSS_FROM) and ch > 0 else "1")
        if last and ch >= 2:
            boss_text += ":" + str(BOSSES[ch - 1][0]) + ",1"
        island_monsters = [rng.choice(pool)[0] for _ in range(BOSS_ISLAND_GUARDS[0] + i // BOSS_ISLAND_GUARDS[1])]
        island_monsters.sort()
        levelplan.append({
            "id": sid, "stageName": "第" + str(i + 1) + "关", "Chapter": ch, "Unclick": 0, "MapDataId": str(sid),
            "xp": 50 + 10 * i, "coin": 100 + 25 * i, "patch": sid, "BalancingPointID": ch + 1,
            "monsterID": ",".join([str(3001 + i)] + [str(m) for m in island_monsters]),
            "BossID": boss_text, "StageID": 1 if ch < 2 else 2,
            "item": stage_chest(ch, pos), "LevelTreasure": bar_chest(ch, pos),
            "stageSoldierIDS": "", "PerfectValue": perfect_chest(ch, sid), "mapValue": 3501 + ch})
    t["levelplan"] = levelplan
    t["mapdata"] = maps
    t["blockdata"] = blockdata

    t["chapterdata"] = [{"id": ch, "name": name, "prefabPathId": 100 + ch, "BlockSize": 1,
                         "BlockData": "chapter" + str(ch) if n else "", "BlockprefabPathId": 150,
                         "ShipBlockPos": ("00" + str(ch) + "Transform") if ch > 0 else "",
                         "Award": 701 + ch if n else -1} for ch, name, n, _ in CHAPTERS]
    for ch, _, n, _ in CHAPTERS:
        if not n:
            continue
        pictures = []
        for k, sid in enumerate(stage_ids(ch, n)):
            r0, c0 = (k // 2) * 2, (k % 2) * 5
            pictures.append({"ID": sid, "data": grid_of([(r, c) for r in (r0, r0 + 1) for c in range(c0, c0 + 5)])})
        t["chapter/chapter" + str(ch)] = pictures
        t["chapter/region/chapter" + str(ch)] = pictures

    t["Stage/StageBossIslandData"] = [
        {"id": 1, "staticPartID": 3401, "blockItemID": 3402, "breadableItemID": 3403, "blockItemOutlineID": 3404,
         "breadableItemOutlineID": 3405, "size": 1},
        {"id": 2, "staticPartID": 3401, "blockItemID": 3402, "breadableItemID": 3403, "blockItemOutlineID": 3404,
         "breadableItemOutlineID": 3405, "size": 2}]

    balance = []
    plots = {  # per chapter: red (hardest to hit, best), yellow, green
        0: (["1001:4", "1002:2"], ["1001:3", "1002:1"], ["1001:3"]),
        1: (["1001:4", "1002:2", "1003:1"], ["1001:4", "1002:1"], ["1001:3", "1002:1"]),
        2: (["1001:4", "1002:2", "1003:2"], ["1001:4", "1003:1"], ["1001:4"]),
        3: (["1001:4", "1002:3", "1003:2"], ["1001:4", "1002:1", "1003:1"], ["1001:4", "1002:1"]),
    }
    for ch in range(4):
        for zone in range(3):
            balance.append({"ID": ch * 3 + zone + 1, "Area": str(zone + 1), "BlockId": ch + 1,
                            "PlotList": plots[ch][zone]})
    t["BalancingPoint"] = balance

    t["shop"] = [
        {"ID": 201, "name": "一袋金币", "icon": GOLD, "goodsType": 2, "priceType": 2, "priceValue": 20, "limit": 0, "award": GOLD_PACKS[0]},
        {"ID": 202, "name": "一箱金币", "icon": GOLD, "goodsType": 2, "priceType": 2, "priceValue": 60, "limit": 0, "award": GOLD_PACKS[1]},
        {"ID": 203, "name": "一车金币", "icon": GOLD, "goodsType": 2, "priceType": 2, "priceValue": 150, "limit": 0, "award": GOLD_PACKS[2]},
        {"ID": 301, "name": "看广告领钻石", "icon": DIAMOND, "goodsType": 3, "priceType": 4, "priceValue": 0, "limit": 5, "award": 50}]

    def chest(id_, entries, num=1, type_=1):
        return {"id": id_, "type": type_, "value": ";".join(",".join(str(x) for x in e) for e in entries),
                "num": num, "openIcon1": 2101, "openIcon2": 2102, "closeIcon": 2103}

    frag = {h[0]: 60001 + k for k, h in enumerate(HEROES)}
    part = {h[0]: 61001 + k for k, h in enumerate(HEROES)}
    treasures = [
        chest(300, [(DIAMOND, 1, 50)]),
        chest(301, [(frag[8010], 1, 10)]),
        # The free chest: no fragments, so the heroes' stars keep to the plan at the stage chests.
        chest(302, [(DIAMOND, 40, 30), (GOLD, 40, 1000), (REFRESH_TOOL, 20, 2)], 2),
        # The classic chest for diamonds (the first ten bought): the third hero, ten fragments a
        # chest: the first recruits it, two more are its second star.
        chest(303, [(frag[8030], 1, 10)]),
        chest(304, [(GOLD, 50, 1000), (DIAMOND, 30, 20), (frag[8030], 20, 5)], 2),
        chest(305, [(GOLD, 40, 2000), (DIAMOND, 30, 30), (frag[8040], 30, 5)], 2),
        chest(306, [(GOLD, 40, 4000), (DIAMOND, 30, 50), (frag[8050], 15, 8), (part[8010], 15, 3)], 3),
        chest(307, [(GOLD, 30, 8000), (DIAMOND, 30, 100), (frag[8060], 20, 10), (part[8020], 20, 5)], 3),
        chest(310, [(DIAMOND, 50, 20), (GOLD, 50, 800)]),
        # Stage results: stage 1 hands over the first hero; later chapters feed further heroes.
        chest(410, [(frag[8010], 1, 10)]),
        # Stage results: one draw each, so a chest of one entry pays the same to every player in
        # both modes, and fragments come in whole star steps, never by luck (luck left a third of
        # them lying short of the next star). A star costs 10, 20, 40 fragments (heroStar). The
        # stage's chest is `stage_chest`: the first hero gets 10 (stage 1, it joins), 10 in chapter
        # 1 (its second star at the chapter's end) and 20 in chapter 2 (its third star); the second
        # hero 10 in the prologue (it joins), 10 in chapter 1 and 20 in chapter 3; the third hero
        # comes from the classic chest.
        chest(420, [(frag[8020], 1, 5)]),
        chest(421, [(frag[8010], 1, 2)]),
        chest(422, [(frag[8020], 1, 2)]),
        chest(423, [(frag[8010], 1, 2)]),
        chest(424, [(frag[8020], 1, 2)]),
        # Chests on the chapter progress bar.
        chest(500, [(DIAMOND, 1, 30)]),
        chest(502, [(GOLD, 60, 1000), (DIAMOND, 40, 30)], 2),
        chest(503, [(DIAMOND, 60, 60), (GOLD, 40, 1500)], 2),
        chest(504, [(GOLD, 60, 2000), (DIAMOND, 40, 50)], 2),
        chest(505, [(DIAMOND, 60, 100), (GOLD, 40, 2500)], 2),
        chest(506, [(GOLD, 60, 4000), (DIAMOND, 40, 80)], 2),
        chest(507, [(DIAMOND, 60, 150), (GOLD, 40, 3000)], 2),
        # Perfect-stage rewards of the puzzle mode (at most three entries are shown).
        chest(601, [(GOLD, 60, 300), (DIAMOND, 30, 10), (TOOL_BLOCK, 10, 1)]),
        # No fragments here (they would leave the plan at the stage chests); these diamonds are
        # the puzzle mode's way to the classic chest (see PERFECT_DIAMONDS).
        chest(602, [(GOLD, 50, 500), (DIAMOND, 30, PERFECT_DIAMONDS), (REFRESH_TOOL, 20, 2)]),
        chest(603, [(GOLD, 50, 800), (DIAMOND, 30, PERFECT_DIAMONDS), (REFRESH_TOOL, 20, 2)]),
        # After PERFECT_DIAMONDS_UNTIL: no diamonds, and no more gold in their place either, or the
        # best hands would pull further ahead of the rest before the boss stages.
        chest(604, [(GOLD, 50, 800), (REFRESH_TOOL, 50, 2)], 2),
        chest(605, [(GOLD, 50, 1200), (REFRESH_TOOL, 50, 2)], 2),
        # Chapter chests.
        chest(701, [(DIAMOND, 50, 50), (GOLD, 50, 1000)], 2),
        chest(702, [(DIAMOND, 50, 100), (GOLD, 50, 2000)], 2),
        chest(703, [(DIAMOND, 50, 150), (GOLD, 50, 2500)], 2),
        chest(704, [(DIAMOND, 50, 200), (GOLD, 50, 3000)], 2),
    ]
    t["Treasure"] = treasures

    t["userlevel"] = [{"id": k, "level": k, "xp": 100 + 50 * (k - 1)} for k in range(1, 31)]

    # Puzzle shapes: seven families of four rotations, plus the tool block.
    shapes = []
    for f, (head, name, cells) in enumerate(FAMILIES):
        rot = sorted(cells)
        for r in range(4):
            sid = head + r
            shapes.append({"id": sid, "BlockDataList": tight_grid(rot),
                           "PicID": str(2501 + 2 * f) + "," + str(2502 + 2 * f),
                           "Rotate": head + (r + 1) % 4, "group": head, "effID": 3101})
            rot = rotate(rot)
    shapes.append({"id": TOOL_SHAPE, "BlockDataList": [[1]], "PicID": "2599", "Rotate": TOOL_SHAPE,
                   "group": TOOL_SHAPE, "effID": 3101})
    t["basedata"] = shapes

    def board(rows, cols, holes=()):
        return [[0 if (r, c) in holes else 1 for c in range(cols)] for r in range(rows)]

    # Within a stage every block comes from one group, so each group alone (rotations included)
    # must be able to cover its board: groups of four-cell shapes carry a three-cell one too.
    t["cardata"] = [
        {"id": 1, "BlockDataList": board(5, 5), "GroupBaseID": "1,2,5,6,9;5,6,13,14,25,26", "StarValue": 0, "tableBG": 2401},
        {"id": 2, "BlockDataList": board(7, 7, {(0, 0), (0, 6), (6, 0), (6, 6)}),
         "GroupBaseID": "1,2,5,6,7,8;1,9,13,14,15,16;5,17,18,19,20;1,21,22,25,26", "StarValue": 6, "tableBG": 2402},
        {"id": 3, "BlockDataList": board(9, 9, {(4, 4)}),
         "GroupBaseID": "1,2,3,4,5,6,7,8,9;9,13,14,15,16;1,17,18,19,20;1,21,22,23,24;1,25,26,27,28", "StarValue": 12, "tableBG": 2403}]

    bag_rows = [(1, 0), (5, 0), (9, 2), (13, 3), (17, 101), (21, 103), (25, 105), (2, 110),
                (3, 201), (6, 205), (10, 301), (14, 305)]
    t["bag"] = [{"UUID": 5 + k, "baseID": b, "unlcok": u} for k, (b, u) in enumerate(bag_rows)]

    t["exclusive"] = [{"id": 7000 + 10 * (k + 1), "name": h[1] + "的专属装备", "desc": "提升" + h[1] + "的生命、攻击与防御",
                       "icon": 2701 + k, "unclock": 10, "value": round(0.1 + 0.025 * k, 3), "itemId": 61001 + k}
                      for k, h in enumerate(HEROES)]
    t["Dialog/EatDialog"] = [{"id": k + 1, "msg": line} for k, line in enumerate(EAT_LINES)]

    heroes = []
    skills = []
    for k, h in enumerate(HEROES):
        s1, s2 = 9000 + (k + 1) * 10 + 1, 9000 + (k + 1) * 10 + 2
        heroes.append({"Id": h[0], "HeroName": h[1], "HP": h[2], "AttackValue": h[3], "DefenseValue": h[4],
                       "exclusive": 7000 + 10 * (k + 1), "InitialStar": h[5], "MaxStar": 5, "Grow": 0.1,
                       "skill1": s1, "itemId": 60001 + k, "Unlock": 10 if h[5] == 1 else 20,
                       "icon": 2201 + k, "HeadPefabID": 3201 + k, "showPrefabId": 3301 + k, "PrefabName": 1301 + k,
                       "notuer": 1, "AttackSpeed": h[7], "AttackDistance": h[8], "AttackRange": 1, "AttackScope": 1,
                       "CriticalChance": 0.1, "CriticalStrikeDamage": 1.5, "MoveSpeed": 4.0, "skill2": s2, "army": h[6]})
        skills.append({"ID": s1, "skillType": 1, "CD": 5 + k % 3, "AttackDistance": 8, "AttackRange": 3,
                       "AttackScope": 3, "skillTarget": 1, "value1": 2.0 + 0.1 * k,
                       "desc": h[9][0] + "：对敌人造成" + str(int((2.0 + 0.1 * k) * 100)) + "%攻击力的伤害", "icon": 2601 + 2 * k})
        skills.append({"ID": s2, "skillType": 2, "CD": 8, "AttackDistance": 0, "AttackRange": 0, "AttackScope": 0,
                       "skillTarget": 2, "value1": 1.5, "desc": h[9][1] + "：提升自身与友军的战斗力", "icon": 2602 + 2 * k})
    t["hero"] = heroes
    t["HeroSkill"] = skills
    t["heroLevelCost"] = [{"ID": lv, "level": lv, "Star": (lv + 9) // 10, "coin": 100 * lv} for lv in range(1, 51)]
    t["heroStar"] = [{"ID": s, "star": s, "item": (10, 20, 40, 80, 0)[s - 1], "Quality": s,
                      "CarDataID": (1, 1, 2, 2, 3)[s - 1], "ArmyValue": 2 + s, "Grow": (0, 0.1, 0.2, 0.35, 0.5)[s - 1]}
                     for s in range(1, 6)]
    t["Guide/GuideSteps"] = guide_steps()
    return t


# The guides' steps: the control each hand points at (with the template that holds it, which
# --check-content checks), the bubble, its sound, and what ends the step (tutorial/GuideScriptStep.h).
MAIN_UI = "prefab/UI/MainUI/MainUI"
SHOP = "prefab/UI/MainUI/Shop/ShopWindow"
STAGE_WINDOW = "prefab/UI/MainUI/Stage/StageWindow"
PUZZLE_STAGE_UI = "Vorlak/prefab/UI/Stage/NewStageUI"


def guide_steps():
    def step(guide, ends, target="", screen="", text="", height=0, sound="", page=-1, unlock=False, delay=0, phase=""):
        row = {"guide": guide, "target": target, "screen": screen, "text": text, "height": height, "sound": sound,
               "ends": ends}
        if phase:
            row["phase"] = phase
        if page >= 0:
            row["page"] = page
        if unlock:
            row["unlockPages"] = True
        if delay:
            row["delay"] = delay
        return row
    free_chest = "btn_GetFreeBox|btn_GetRealFreeBox"
    blocks = "btn_RotateBlock1|btn_RotateBlock2|btn_RotateBlock3"
    return [
        step(8, "stage", "btn_GO", STAGE_WINDOW, "船长，岛屿就在前方！点击“开始”出发吧。", 150),
        step(1, "placed", text="按住海上的岛屿，把它拖到发光的目标位置上。", height=620),
        step(2, "stage", "btn_GO", STAGE_WINDOW),
        step(4, "skill", "btn_HeroSkill(Clone)", "prefab/UI/MainUI/Fight/btn_HeroSkill",
             "我方英雄可以使用超强的英雄技能，快来试试看。", 300, "guide_2"),
        step(5, "touch", "img_ChangeToPage1Icon", MAIN_UI, "加特林队长非常期待加入您的军团，现在让我们去招募他。", 200,
             "guide_3", unlock=True),
        step(5, "chest:301", free_chest, SHOP, page=0),
        step(5, "press", "btn_HeroInfocClose", "prefab/UI/MainUI/heroInfoWindow", page=2, delay=0.5),
        step(5, "press", "btn_GO", STAGE_WINDOW),
        step(6, "touch", "btn_ReportLoseItem1", "prefab/UI/StageUI/StageUIReporter",
             "提升英雄等级可以帮助您挑战更高难度的关卡。", 560, "guide_4"),
        step(7, "touch", "img_ChangeToPage1Icon", MAIN_UI, sound="guide_5", unlock=True),
        step(7, "chest:300", "btn_GetClassicBox", SHOP, page=0),
        step(11, "placed", blocks, PUZZLE_STAGE_UI, "按住下面的方块，拖到棋盘上。", 640, phase="drag"),
        step(11, "turned", blocks, PUZZLE_STAGE_UI, "轻点方块可以旋转它，换个方向更好放。", 640, phase="rotate"),
        step(11, "placed", blocks, PUZZLE_STAGE_UI, "再放一块，铺满棋盘可以拿奖励。", 640, phase="dragAgain"),
        step(11, "fight", "btn_StartFight", PUZZLE_STAGE_UI, "方块放得越多，猫咪越强！点击开战。", 640, phase="fight"),
    ]


def dump(value):
    """One record per line, so a change to a record is a one-line diff."""
    if isinstance(value, list):
        body = ",\n".join("  " + json.dumps(v, ensure_ascii=False, separators=(", ", ": ")) for v in value)
        return "[\n" + body + "\n]\n"
    return json.dumps(value, ensure_ascii=False, indent=2) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--out", default=os.path.join(here, "..", "assets"), help="asset root (Json/ goes below it)")
    args = parser.parse_args()
    tables = build()
    for name, value in sorted(tables.items()):
        path = os.path.join(args.out, "Json", name + ".json")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(dump(value))
    print("wrote", len(tables), "tables under", os.path.normpath(os.path.join(args.out, "Json")))


if __name__ == "__main__":
    main()
