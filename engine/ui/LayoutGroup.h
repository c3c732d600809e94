#pragma once
// Automatic placement of an element's active children: in a row, in a column, or in a grid;
// and ContentSizeFitter, which sizes an element to what its layout group (or text) needs, as the
// content of a scroll view does. Applied by the UI system before drawing and hit testing.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Text.h"

namespace engine {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children; called by the UI system.
    virtual void SetLayout() = 0;
    // The size the children need (canvas units).
    virtual Vec2 PreferredSize() const = 0;

    void Deserialize(FieldReader& reader) override;

protected:
    // Switching a group on or off changes where its children go.
    void OnEnable() override;
    void OnDisable() override;
    std::vector<RectTransform*> LayoutChildren() const;
    // Puts a child's rectangle at (x, y) from this element's top-left, size (w, h).
    static void Place(RectTransform& child, float x, float y, float w, float h);
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    float spacing = 0;
    bool childControlWidth = false;   // stretch children across (vertical) / share the row (horizontal)
    bool childControlHeight = false;

    void SetLayout() override;
    Vec2 PreferredSize() const override;
    void Deserialize(FieldReader& reader) override;

private:
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetLayout() override;
    Vec2 PreferredSize() const override;
    void Deserialize(FieldReader& reader) override;

private:
    int Columns(int count) const;
};

class ContentSizeFitter : public Component {
public:
    bool horizontalFit = false;
    bool verticalFit = true;

    void Fit();
    void Deserialize(FieldReader& reader) override;

    // What the text it is sized by looked like when it last fitted (a group's children announce
    // their own changes; a text's settings are plain fields, so the UI compares each frame).
    const Text::LayoutKey& fittedTo() const { return fittedTo_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Text::LayoutKey fittedTo_{~uint64_t{0}, 0, false, false, 0, 0};
};

}  // namespace engine
