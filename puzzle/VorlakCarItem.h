#pragma once
// One cell of the base board. `isUsed` is its only play state: a placed block covers it. While a
// block is held, the cell shows whether the block would land on it (green) or not (red).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine { class GameObject; }

struct VorlakCarItemData {
    bool isLock = false;
    std::string blockSpritePath;
    int i = 0, j = 0;
};

enum class VorlakDropPreview { None, Fits, Blocked };

class VorlakCarItem : public engine::Component {
public:
    int i = 0, j = 0;
    bool isUsed = false;
    engine::Ref<engine::GameObject> blockRender;  // "BlockImage"
    engine::Ref<engine::GameObject> fitsMark, blockedMark;

    void InitCarItem(const VorlakCarItemData& data);
    void ChangeBlockType(bool isSel);
    void SetPreview(VorlakDropPreview preview);
    VorlakDropPreview preview() const { return preview_; }

    void Deserialize(engine::FieldReader& r) override;

private:
    VorlakDropPreview preview_ = VorlakDropPreview::None;
    bool selected_ = true;
};
