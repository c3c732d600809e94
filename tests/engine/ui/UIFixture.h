#pragma once
// A 540 x 960 screen (half the reference canvas, so one screen pixel is two canvas units) with
// input, rendering and the UI installed, and helpers to build controls and press the pointer.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "tests/support/TestWorld.h"

namespace uitest {

using namespace engine;

struct UIFixture : ::testing::Test {
    qftest::TestWorld tw;
    RenderSystem& rs = RenderSystem::Install(tw.world);
    InputSystem& input = InputSystem::Install(tw.world);
    UISystem& ui = UISystem::Install(tw.world);
    Canvas& canvas = MakeCanvas("Canvas", 0);

    Canvas& MakeCanvas(const char* name, int order) {
        rs.SetScreenSize(540, 960);
        GameObject& go = GameObject::Create(name);
        RectOf(go);
        auto& c = go.AddComponent<Canvas>();
        c.sortingOrder = order;
        return c;
    }
    // An element with an image, centred at canvas point (x, y) from the parent's centre.
    GameObject& Box(const std::string& name, Transform& parent, Vec2 pos, Vec2 size, bool image = true) {
        GameObject& go = GameObject::Create(name, &parent);
        RectTransform& rt = RectOf(go);
        rt.setAnchoredPosition(pos);
        rt.setSizeDelta(size);
        if (image) go.AddComponent<Image>();
        return go;
    }
    GameObject& Box(const std::string& name, Vec2 pos, Vec2 size) { return Box(name, canvas.transform(), pos, size); }

    void Down(Vec2 p, int id = 0) { input.Push(PlatformEvent::Pointer(PlatformEvent::Kind::PointerDown, id, p.x, p.y)); tw.Step(); }
    void Move(Vec2 p, int id = 0) { input.Push(PlatformEvent::Pointer(PlatformEvent::Kind::PointerMove, id, p.x, p.y)); tw.Step(); }
    void Up(Vec2 p, int id = 0) { input.Push(PlatformEvent::Pointer(PlatformEvent::Kind::PointerUp, id, p.x, p.y)); tw.Step(); }
    void Tap(Vec2 p) { Down(p); Up(p); }
    // Screen point of canvas coordinates from the screen centre (y up).
    static Vec2 At(float cx, float cy) { return {270 + cx / 2, 480 - cy / 2}; }
};

}  // namespace uitest
