#pragma once
// A block's scene object: builds (and after a rotation rebuilds) one cell per 1 of its shape on
// the shared lattice, keeps the position it was placed at on the board, and shows the placement
// effect.
#include <string>
#include <vector>

#include "config/core/GridTools.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine { class GameObject; class Transform; }
class VorlakBlockItem;

struct VorlakBlockData {
    int id = 0;
    int blockID = 0;
    IntGrid sourceData;
    std::string imageSource;
    int pictureID = 0;  // the catalog picture, which also picks the cells' colour
};

class VorlakBlockCotroller : public engine::Component {
public:
    static constexpr const char* kItemTemplate = "Vorlak/prefab/Island/VorlakBlockItem";

    int id = 0;
    bool isToolBlock = false;
    int blockID = 0;
    IntGrid islandData;
    int isize = 0, jsize = 0;
    std::vector<engine::Ref<VorlakBlockItem>> blockItems;
    engine::Ref<engine::GameObject> blockSpriteRenderer;  // "BlockImg"
    engine::Ref<engine::GameObject> blockItemsContainer;  // "BlockItemContainer"
    bool isInCar = false;
    engine::Ref<engine::GameObject> effectObj;

    engine::Vec3 Position() const { return savedPosition_; }
    void SetPosition(engine::Vec3 p);

    engine::Vec3 BlocksCenter() const;
    engine::Vec3 BlocksLocalCenter() const;
    engine::Vec3 ImageCenter() const;
    int BlockSize() const { return static_cast<int>(blockItems.size()); }

    void InitBlock(const VorlakBlockData& data);
    void ChangeBlockData(const VorlakBlockData& data);
    // The cells' world positions in cell order.
    std::vector<engine::Vec3> GetBlockPose() const;
    void ShowPuzzleEffect();

    void Deserialize(engine::FieldReader& r) override;

protected:
    void Awake() override;

private:
    void CreateVorlakIslandItem(int i, int j);
    void CreateBlockImg(const std::string& imagePath);
    engine::Transform* ItemsParent();
    engine::Vec3 savedPosition_;
    engine::Color color_ = engine::Color::White();
};
