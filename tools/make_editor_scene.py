#!/usr/bin/env python3
"""Writes the map maker's scene and its two templates:
assets/Scenes/MapMaker.scene, assets/prefab/mapMaker/mapItemBtn.prefab, .../StageLoadItem.prefab.
Layout in reference-canvas units (1080 x 1920) measured from the top-left, like the script driver's
coordinates; edit here and re-run, never the JSON by hand."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
W, H = 1080, 1920

PANEL = "#1B2633"
FIELD = "#F4F1E8"
BUTTON = "#3D8BDA"
ACCENT = "#F5922F"
DANGER = "#D9493E"
TEXT = "#E6EDF3"
CONFIRM = "#4CB05A"


def rect(x, y, w, h, parent=(W, H)):
    """A centre-anchored rectangle at top-left (x, y) inside a parent of size `parent`."""
    pw, ph = parent
    return {"type": "RectTransform", "anchoredPosition": [x + w / 2 - pw / 2, ph / 2 - (y + h / 2)], "sizeDelta": [w, h]}


def label(name, text, x, y, w, h, size=40, color=TEXT, align=3, parent=(W, H)):
    return {"name": name, "components": [rect(x, y, w, h, parent),
                                         {"type": "Text", "text": text, "fontSize": size, "color": color, "alignment": align}]}


def fill_label(text, size=38, color="#FFFFFF", align=4):
    return {"name": "Label", "components": [{"type": "RectTransform", "stretch": True},
                                            {"type": "Text", "text": text, "fontSize": size, "color": color, "alignment": align}]}


def button(name, text, x, y, w, h, color=BUTTON, parent=(W, H), size=38):
    return {"name": name, "components": [rect(x, y, w, h, parent), {"type": "Image", "color": color}, {"type": "Button"}],
            "children": [fill_label(text, size)]}


def field(name, hint, x, y, w, h, path, parent=(W, H), limit=0, size=36):
    comp = {"type": "InputField", "textComponent": path + "/Text", "placeholder": path + "/Placeholder"}
    if limit:
        comp["characterLimit"] = limit
    return {"name": name, "components": [rect(x, y, w, h, parent), {"type": "Image", "color": FIELD}, comp],
            "children": [
                {"name": "Text", "components": [{"type": "RectTransform", "stretch": True, "sizeDelta": [-24, 0]},
                                                {"type": "Text", "text": "", "fontSize": size, "color": "#222222", "alignment": 3}]},
                {"name": "Placeholder", "components": [{"type": "RectTransform", "stretch": True, "sizeDelta": [-24, 0]},
                                                       {"type": "Text", "text": hint, "fontSize": size - 4, "color": "#8A8F96", "alignment": 3}]}]}


def toggle(name, text, x, y, w, h, path, group=None, on=False, parent=(W, H)):
    comp = {"type": "Toggle", "isOn": on, "graphic": path + "/Checkmark"}
    if group:
        comp["group"] = group
    return {"name": name, "components": [rect(x, y, w, h, parent), {"type": "Image", "color": "#2C3E50"}, comp],
            "children": [
                {"name": "Checkmark", "components": [{"type": "RectTransform", "stretch": True},
                                                     {"type": "Image", "color": ACCENT, "raycastTarget": False}]},
                fill_label(text, 34)]}


def panel(name, x, y, w, h, children, color=PANEL):
    return {"name": name, "components": [rect(x, y, w, h), {"type": "Image", "color": color}], "children": children}


C = "Canvas"

edit_panel = panel("EditStagePanel", 820, 250, 240, 730, [
    {"name": "Layers", "components": [rect(0, 0, 240, 10, (240, 730)), {"type": "ToggleGroup"}]},
    label("txt_LayerTitle", "图层 (Tab)", 20, 10, 200, 50, 32, "#9FB3C8", 3, (240, 730)),
    toggle("tog_SelMap", "目标", 20, 70, 200, 84, C + "/EditStagePanel/tog_SelMap", C + "/EditStagePanel/Layers", True, (240, 730)),
    toggle("tog_SelInitIsland", "初始岛", 20, 166, 200, 84, C + "/EditStagePanel/tog_SelInitIsland", C + "/EditStagePanel/Layers", False, (240, 730)),
    toggle("tog_SelBlocks", "地块", 20, 262, 200, 84, C + "/EditStagePanel/tog_SelBlocks", C + "/EditStagePanel/Layers", False, (240, 730)),
    toggle("tog_ShowAll", "全部地块", 20, 378, 200, 84, C + "/EditStagePanel/tog_ShowAll", None, True, (240, 730)),
    button("btn_Undo", "撤销", 20, 494, 200, 84, BUTTON, (240, 730)),
    button("btn_Redo", "重做", 20, 590, 200, 84, BUTTON, (240, 730)),
])

block_panel = panel("BlockCtlPanel", 20, 1000, 1040, 300, [
    {"name": "blockSelector", "components": [rect(20, 20, 260, 84, (1040, 300)), {"type": "Image", "color": FIELD},
                                             {"type": "Dropdown", "options": [], "captionText": C + "/BlockCtlPanel/blockSelector/Label"}],
     "children": [{"name": "Label", "components": [{"type": "RectTransform", "stretch": True, "sizeDelta": [-30, 0]},
                                                   {"type": "Text", "text": "", "fontSize": 36, "color": "#222222", "alignment": 3}]}]},
    button("btn_AddBlock", "加地块", 300, 20, 200, 84, BUTTON, (1040, 300)),
    button("btn_RemoveBlock", "删地块", 520, 20, 200, 84, DANGER, (1040, 300)),
    field("if_BlockID", "改 ID", 740, 20, 280, 84, C + "/BlockCtlPanel/if_BlockID", (1040, 300), 9),
    toggle("tog_Resource", "资源地块", 20, 120, 260, 84, C + "/BlockCtlPanel/tog_Resource", None, False, (1040, 300)),
    field("if_Guards", "守卫 怪物ID,数量:…", 300, 120, 480, 84, C + "/BlockCtlPanel/if_Guards", (1040, 300), 60),
    field("if_Power", "战力", 800, 120, 220, 84, C + "/BlockCtlPanel/if_Power", (1040, 300), 6),
    label("txt_GuardHint", "守卫: 2001 海盗水手  2002 海盗枪手  2003 …  (敌方地块至少一个守卫, 不多于格子数)", 20, 216, 1000, 70, 28, "#9FB3C8", 3, (1040, 300)),
])

create_panel = panel("CreateStagePanel", 90, 560, 900, 520, [
    label("txt_CreateTitle", "新建关卡", 40, 30, 820, 70, 48, TEXT, 4, (900, 520)),
    label("txt_CreateIdHint", "关卡 ID", 40, 130, 200, 90, 38, TEXT, 3, (900, 520)),
    field("if_StageID", "留空则自动分配", 250, 130, 610, 90, C + "/CreateStagePanel/if_StageID", (900, 520), 32),
    label("txt_CreateNameHint", "关卡名字", 40, 250, 200, 90, 38, TEXT, 3, (900, 520)),
    field("if_StageName", "例如 珊瑚湾 1", 250, 250, 610, 90, C + "/CreateStagePanel/if_StageName", (900, 520), 20),
    button("btn_CreateStageData", "创建", 250, 390, 280, 96, ACCENT, (900, 520)),
    button("btn_CloseCreateStagePanel", "取消", 580, 390, 280, 96, BUTTON, (900, 520)),
], "#22303F")

load_panel = panel("LoadeStagePanel", 40, 130, 1000, 1660, [
    label("txt_LoadTitle", "关卡列表", 30, 20, 500, 80, 48, TEXT, 3, (1000, 1660)),
    button("btn_CloseLoadStagePanel", "关闭", 760, 20, 210, 84, BUTTON, (1000, 1660)),
    field("if_Search", "搜索 ID 或名字", 30, 120, 940, 90, C + "/LoadeStagePanel/if_Search", (1000, 1660), 32),
    field("if_WorkFile", "工作文件夹 (留空为 Editor)", 30, 225, 680, 84, C + "/LoadeStagePanel/if_WorkFile", (1000, 1660), 64),
    button("btn_OpenWorkFile", "打开", 730, 225, 240, 84, BUTTON, (1000, 1660)),
    {"name": "StageScroll", "components": [rect(30, 325, 940, 1085, (1000, 1660)), {"type": "Image", "color": "#16202B"}, {"type": "RectMask"},
                                           {"type": "ScrollRect", "content": C + "/LoadeStagePanel/StageScroll/LoadeStageItemContainer", "horizontal": False}],
     "children": [{"name": "LoadeStageItemContainer", "components": [
         {"type": "RectTransform", "anchoredPosition": [0, 0], "sizeDelta": [0, 1085], "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1]},
         {"type": "VerticalLayoutGroup", "spacing": 8, "padding": [10, 10, 10, 10], "childControlWidth": True},
         {"type": "ContentSizeFitter", "verticalFit": True}]}]},
    label("txt_ManageHint", "对当前关卡:", 30, 1430, 400, 60, 34, "#9FB3C8", 3, (1000, 1660)),
    button("btn_DuplicateStage", "复制", 30, 1500, 200, 90, BUTTON, (1000, 1660)),
    field("if_NewStageID", "新 ID", 250, 1500, 260, 90, C + "/LoadeStagePanel/if_NewStageID", (1000, 1660), 32),
    button("btn_RenameStage", "改 ID", 530, 1500, 200, 90, BUTTON, (1000, 1660)),
    button("btn_DeleteStage", "删除", 770, 1500, 200, 90, DANGER, (1000, 1660)),
    button("btn_ShowMaker", "简易面板", 770, 1410, 200, 76, "#34495E", (1000, 1660), 32),
], "#22303F")

AP = (520, 900)


def bench_base(name, y, first, template):
    return {"name": name, "components": [rect(20, y, 480, 200, AP), {"type": "Image", "color": "#16202B"},
                                         {"type": "VerticalLayoutGroup", "spacing": 6, "padding": [6, 6, 6, 6], "childControlWidth": True}],
            "children": [{"name": first, "template": template}]}


army_panel = panel("ArmyEditorPanel", 540, 1000, 520, 900, [
    label("txt_BenchTitle", "测试台", 20, 16, 260, 70, 44, TEXT, 3, AP),
    button("btn_CloseArmyEditorPanel", "关闭", 330, 16, 170, 76, BUTTON, AP),
    label("txt_BenchSoldiers", "士兵 (ID, 数量)", 20, 100, 480, 50, 32, "#9FB3C8", 3, AP),
    bench_base("SoldierComBase", 150, "SoldierItem", "prefab/FightCompilePrefab/SoldierCompileListItem"),
    button("btn_AddSoldierComListItem", "+ 士兵行", 20, 360, 480, 70, BUTTON, AP, 32),
    label("txt_BenchMonsters", "怪物 (ID, 数量)", 20, 440, 480, 50, 32, "#9FB3C8", 3, AP),
    bench_base("MonsterComBase", 490, "MonsterItem", "prefab/FightCompilePrefab/MonsterCompileListItem"),
    button("btn_AddMonsterComListItem", "+ 怪物行", 20, 700, 480, 70, BUTTON, AP, 32),
    button("btn_InitArmy", "开战", 20, 790, 150, 90, ACCENT, AP),
    button("btn_HideArmy", "清场", 185, 790, 150, 90, DANGER, AP),
    button("btn_OneSpeedSoldier", "一对一", 350, 790, 150, 90, BUTTON, AP),
], "#22303F")

canvas = {"name": C, "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "MapMakerUI"}], "children": [
    {"name": "Background", "components": [{"type": "RectTransform", "stretch": True}, {"type": "Image", "color": "#101821", "raycastTarget": False}]},
    label("txt_Title", "地图编辑器", 30, 20, 330, 90, 52, "#FFFFFF"),
    label("StageID", "StageID:None", 380, 20, 300, 90, 36, "#FFD58A"),
    label("StageName", "StageName:None", 680, 20, 380, 90, 36, "#FFD58A"),
    button("btn_Create", "新建", 20, 130, 200, 96),
    button("btn_Load", "关卡列表", 230, 130, 200, 96),
    button("btn_Save", "保存", 440, 130, 200, 96, ACCENT),
    button("btn_ShowEditStage", "图层", 650, 130, 200, 96),
    button("btn_ShowEditArmPanel", "测试台", 860, 130, 200, 96, "#34495E"),
    {"name": "MapPanelItemContainer", "components": [rect(20, 250, 780, 730), {"type": "Image", "color": "#0B1118"},
                                                     {"type": "GridLayoutGroup", "cellSize": [74, 69], "spacing": [4, 4], "padding": [4, 4, 4, 4],
                                                      "constraint": 1, "constraintCount": 10},
                                                     {"type": "MapBoardDrag"}]},
    edit_panel,
    block_panel,
    {"name": "img_Preview", "components": [rect(20, 1320, 500, 440), {"type": "RawImage", "camera": "PreviewCamera"}]},
    label("txt_PreviewHint", "预览", 30, 1325, 200, 50, 30, "#FFFFFF"),
    button("btn_Validate", "检查", 540, 1320, 250, 96, BUTTON),
    button("btn_Export", "导出到游戏表", 810, 1320, 250, 96, ACCENT, size=34),
    button("btn_Play", "试玩本关", 540, 1430, 520, 96, CONFIRM),
    {"name": "txt_Problems", "components": [rect(540, 1540, 520, 360), {"type": "Text", "text": "", "fontSize": 28, "color": "#9FE0A8", "alignment": 0}]},
    {"name": "txt_Status", "components": [rect(20, 1770, 500, 140), {"type": "Text", "text": "", "fontSize": 26, "color": TEXT, "alignment": 0}]},
    create_panel,
    load_panel,
    army_panel,
]}

MP = "MakePanelCanvas/MapMakePanel"
old_panel = {"name": "MakePanelCanvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 10}], "children": [
    {"name": "MapMakePanel", "components": [{"type": "RectTransform", "stretch": True}, {"type": "Image", "color": "#121C26"},
                                            {"type": "MakePanel", "MapPanelItemContainer": MP + "/OldBoard", "closeButton": MP + "/btn_CloseMakePanel",
                                             "dropdown": MP + "/dd_MakePanel", "BtnAddItem": MP + "/btn_MakePanelAdd",
                                             "BtnRemoveItem": MP + "/btn_MakePanelRemove", "islandContainer": "MakePanelIsland"}],
     "children": [
         label("txt_MakePanelTitle", "简易面板 (selfIsland)", 30, 20, 1000, 90, 48, "#FFFFFF"),
         {"name": "dd_MakePanel", "components": [rect(20, 130, 300, 96), {"type": "Image", "color": FIELD},
                                                 {"type": "Dropdown", "options": [], "captionText": MP + "/dd_MakePanel/Label"}],
          "children": [{"name": "Label", "components": [{"type": "RectTransform", "stretch": True, "sizeDelta": [-30, 0]},
                                                        {"type": "Text", "text": "", "fontSize": 36, "color": "#222222", "alignment": 3}]}]},
         button("btn_MakePanelAdd", "加一块", 340, 130, 200, 96),
         button("btn_MakePanelRemove", "删除", 560, 130, 200, 96, DANGER),
         button("btn_CloseMakePanel", "关闭", 860, 130, 200, 96),
         {"name": "OldBoard", "components": [rect(20, 250, 780, 730), {"type": "Image", "color": "#0B1118"},
                                             {"type": "GridLayoutGroup", "cellSize": [74, 69], "spacing": [4, 4], "padding": [4, 4, 4, 4],
                                              "constraint": 1, "constraintCount": 10}]},
         label("txt_MakePanelHint", "← → 切换", 820, 260, 240, 60, 32, "#9FB3C8"),
         button("btn_MakePanelSave", "保存", 20, 1000, 200, 96, ACCENT),
         button("btn_MakePanelLoad", "读取", 240, 1000, 200, 96),
         {"name": "txt_MakePanelMessage", "components": [rect(460, 1000, 600, 96), {"type": "Text", "text": "", "fontSize": 32, "color": TEXT, "alignment": 3}]},
         {"name": "img_MakePanelPreview", "components": [rect(20, 1120, 700, 600), {"type": "RawImage", "camera": "MakePanelCamera"}]},
     ]}]}

scene = {"name": "MapMaker", "objects": [
    # Nothing of the world is seen by the main camera: the preview has its own.
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, -500, 0], "rotation": [90, 0, 0],
     "components": [{"type": "Camera", "backgroundColor": "#101821", "cullingMask": 0}]},
    {"name": "PreviewCamera", "position": [1, 21, 11.5], "rotation": [58, 180, 0],
     "components": [{"type": "Camera", "fieldOfView": 40, "backgroundColor": "#2F7FC1", "renderTexture": [500, 440]}]},
    {"name": "PreviewSea", "position": [1, -0.8, -1], "layer": 4,
     "components": [{"type": "BoxRenderer", "material": "prefab/Material/island", "size": [60, 0.1, 60], "color": [0.18, 0.5, 0.76, 1], "sortingOrder": -100}]},
    {"name": "PreviewIsland", "components": [{"type": "PreviewIslandController"}]},
    {"name": "BenchField", "position": [1, 0, -1]},
    {"name": "MakePanelIsland", "position": [200, 0, 0]},
    {"name": "MakePanelCamera", "position": [201, 21, 11.5], "rotation": [58, 180, 0],
     "components": [{"type": "Camera", "fieldOfView": 40, "backgroundColor": "#2F7FC1", "renderTexture": [700, 600]}]},
    {"name": "MakeCtl", "components": [{"type": "MakeCtl", "ShowMaker": "Canvas/LoadeStagePanel/btn_ShowMaker",
                                        "Save": MP + "/btn_MakePanelSave", "Load": MP + "/btn_MakePanelLoad",
                                        "MapMakePanel": MP, "message": MP + "/txt_MakePanelMessage"}]},
    canvas,
    old_panel,
]}

cell = {"name": "mapItemBtn", "components": [{"type": "RectTransform", "sizeDelta": [74, 69]}, {"type": "Image", "color": "#1C2430"},
                                             {"type": "MapItem"}],
        "children": [{"name": "Text", "components": [{"type": "RectTransform", "stretch": True},
                                                     {"type": "Text", "text": "", "fontSize": 22, "color": "#FFFFFF", "alignment": 4}]}]}

row = {"name": "StageLoadItem", "components": [{"type": "RectTransform", "sizeDelta": [900, 96]}, {"type": "Image", "color": "#2A3A4C"},
                                               {"type": "StageLoadItem", "txt_StageMsg": "txt_StageMsg", "txt_Flag": "txt_Flag", "btn_Sel": "btn_Sel"}],
       "children": [
           {"name": "txt_StageMsg", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5],
                                                    "anchoredPosition": [24, 0], "sizeDelta": [520, 0]},
                                                   {"type": "Text", "text": "", "fontSize": 36, "color": "#FFFFFF", "alignment": 3}]},
           {"name": "txt_Flag", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5],
                                                "anchoredPosition": [560, 0], "sizeDelta": [160, 0]},
                                               {"type": "Text", "text": "", "fontSize": 32, "color": "#FFFFFF", "alignment": 3}]},
           {"name": "btn_Sel", "components": [{"type": "RectTransform", "anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "pivot": [1, 0.5],
                                               "anchoredPosition": [-12, 0], "sizeDelta": [150, 76]},
                                              {"type": "Image", "color": ACCENT}, {"type": "Button"}],
            "children": [fill_label("打开", 34)]}]}


def bench_row(kind, dd_name, num_name):
    return {"name": kind, "components": [{"type": "RectTransform", "sizeDelta": [468, 80]}, {"type": "Image", "color": "#2A3A4C"},
                                         {"type": kind, "SoldierID": dd_name, "SoldierNum": num_name}],
            "children": [
                {"name": dd_name, "components": [{"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
                                                  "anchoredPosition": [8, 0], "sizeDelta": [240, 68]},
                                                 {"type": "Image", "color": FIELD},
                                                 {"type": "Dropdown", "options": [], "captionText": dd_name + "/Label"}],
                 "children": [{"name": "Label", "components": [{"type": "RectTransform", "stretch": True, "sizeDelta": [-24, 0]},
                                                               {"type": "Text", "text": "", "fontSize": 32, "color": "#222222", "alignment": 3}]}]},
                {"name": num_name, "components": [{"type": "RectTransform", "anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "pivot": [1, 0.5],
                                                   "anchoredPosition": [-8, 0], "sizeDelta": [200, 68]},
                                                  {"type": "Image", "color": FIELD},
                                                  {"type": "InputField", "textComponent": num_name + "/Text", "placeholder": num_name + "/Placeholder",
                                                   "characterLimit": 6, "text": "3"}],
                 "children": [
                     {"name": "Text", "components": [{"type": "RectTransform", "stretch": True, "sizeDelta": [-20, 0]},
                                                     {"type": "Text", "text": "", "fontSize": 32, "color": "#222222", "alignment": 3}]},
                     {"name": "Placeholder", "components": [{"type": "RectTransform", "stretch": True, "sizeDelta": [-20, 0]},
                                                            {"type": "Text", "text": "数量", "fontSize": 30, "color": "#8A8F96", "alignment": 3}]}]}]}


def write(path, obj):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(obj, f, ensure_ascii=False, indent=1)
        f.write("\n")


write("Scenes/MapMaker.scene", scene)
write("prefab/mapMaker/mapItemBtn.prefab", cell)
write("prefab/mapMaker/StageLoadItem.prefab", row)
write("prefab/FightCompilePrefab/SoldierCompileListItem.prefab", bench_row("SoldierCompileListItem", "dd_Soldier", "if_SoldierNum"))
write("prefab/FightCompilePrefab/MonsterCompileListItem.prefab", bench_row("MonsterCompileListItem", "dd_Monster", "if_MonsterNum"))
