/*
 * Turns a layout grid into cell objects under the board, then shifts the board so the cells'
 * bounding box is centred on its parent. Cells come either from one synchronous call or from one
 * asynchronous load each; both routes pass through SetItemPos, which fills vorlakBlockItems, and
 * finish in CenterCar. A generation number ties each asynchronous load to the build that asked for
 * it. The counting, centring and preview methods walk the same list and skip references that no
 * longer resolve.
 */
#include "puzzle/VorlakCar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "framework/resources/ResourceLoadTools.h"
#include "puzzle/PuzzleLayers.h"
#include "puzzle/VorlakCarItem.h"
#include "puzzle/VorlakGrid.h"

using engine::GameObject;
using engine::Vec3;
using net::quillfen::ResourceLoadTools;

engine::Transform* VorlakCar::ItemParent() {
    GameObject* c = carItemContainer.get();
    return c ? &c->transform() : &transform();
}

// The parent is set first because the position and scale that follow are local to it. A
// VorlakCarItem already on the template is reused; one is added only when it is missing.
void VorlakCar::SetItemPos(GameObject& object, int i, int j, bool isHave) {
    object.transform().SetParent(ItemParent(), false);
    object.transform().setLocalPosition(vorlak::CellLocalPosition(i, j, isize, jsize));
    object.transform().setLocalScale(Vec3::One());
    // VorlakGameCtl finds cells by ray casts filtered on this layer, so a collider left on another
    // layer would make its cell impossible to cover.
    for (auto* c : object.GetComponentsInChildren<engine::Collider>(true)) c->gameObject().setLayer(PuzzleLayers::Car());
    VorlakCarItem* item = object.GetComponent<VorlakCarItem>();
    if (!item) item = &object.AddComponent<VorlakCarItem>();
    item->InitCarItem({!isHave, "", i, j});
    vorlakBlockItems.emplace_back(item);
}

void VorlakCar::InitCarData(const VorlakCarData& data) {
    id = data.id;
    vorlakBlockItems.clear();
    for (size_t i = 0; i < data.sourceData.size(); ++i)
        for (size_t j = 0; j < data.sourceData[i].size(); ++j) {
            if (!vorlak::IsCell(data.sourceData, i, j)) continue;
            GameObject* cell = engine::Instantiate(kItemTemplate, ItemParent());
            if (!cell) continue;
            SetItemPos(*cell, static_cast<int>(i), static_cast<int>(j), true);
        }
    CenterCar();
}

void VorlakCar::InitCarDataAsync(const VorlakCarData& data, std::function<void(VorlakCar&)> done) {
    id = data.id;
    vorlakBlockItems.clear();
    done_ = std::move(done);
    expected_ = loaded_ = 0;
    // Loads still running from an earlier asynchronous build carry a smaller number, so
    // OnCellLoaded destroys their cells instead of adding them here.
    const int generation = ++generation_;
    std::vector<std::pair<int, int>> cells;
    for (size_t i = 0; i < data.sourceData.size(); ++i)
        for (size_t j = 0; j < data.sourceData[i].size(); ++j)
            if (vorlak::IsCell(data.sourceData, i, j)) cells.emplace_back(static_cast<int>(i), static_cast<int>(j));
    // The total is fixed before the first load starts, since a load that answers at once already
    // compares loaded_ with it. With 3 cells the first two arrivals return early and the third
    // centres the board.
    expected_ = static_cast<int>(cells.size());
    if (expected_ == 0) {
        // Nothing to wait for: a layout without cells must not hold the stage's loading forever.
        engine::Log::Error("底板没有格子: " + std::to_string(id));
        CenterCar();
        if (auto cb = std::move(done_)) cb(*this);
        return;
    }
    for (auto [i, j] : cells) {
        ResourceLoadTools::Instance().LoadAsync<GameObject>(
            kItemTemplate, engine::Delegate<void(GameObject*)>::Bind(this, "cell", [this, generation, i = i, j = j](GameObject* cell) {
                OnCellLoaded(generation, i, j, cell);
            }));
    }
}

void VorlakCar::OnCellLoaded(int generation, int i, int j, GameObject* cell) {
    if (generation != generation_) {
        if (cell) engine::Object::Destroy(cell);
        return;
    }
    // A failed load still counts as arrived, so the board finishes with the cells it has.
    if (cell) SetItemPos(*cell, i, j, true);
    if (++loaded_ < expected_) return;
    CenterCar();
    // The callback is moved into a local before it runs, so it may start another build, which
    // assigns done_, without replacing the function being executed.
    if (auto cb = std::move(done_)) cb(*this);
}

// This is the mean of the cells, not the middle of their extent: cells at x 0, 1 and 5 give 2,
// while the middle of their range is 2.5. A board without live cells gives the zero vector.
Vec3 VorlakCar::CarCenter() const {
    Vec3 sum;
    int n = 0;
    for (const auto& c : vorlakBlockItems)
        if (auto* item = c.get()) { sum += item->transform().position(); ++n; }
    return n ? sum / static_cast<float>(n) : Vec3{};
}

Vec3 VorlakCar::CarImageCenter() const {
    std::vector<Vec3> points;
    for (const auto& c : vorlakBlockItems)
        if (auto* item = c.get()) points.push_back(item->transform().position());
    return vorlak::BoundsCentreXZ(points, transform().position());
}

void VorlakCar::CenterCar() {
    // Centre the cells' bounding box on the board's container (the world origin when the
    // container sits there), so the puzzle area can live anywhere in the world.
    Vec3 anchor = transform().parent() ? transform().parent()->position() : Vec3{};
    Vec3 c = CarImageCenter();
    Vec3 p = transform().position();
    // The board moves by the gap between box centre and anchor, and its height stays. With p.x 2,
    // c.x 5 and anchor.x 1 the new x is -2, which brings the centre from 5 to 1.
    transform().setPosition({p.x - (c.x - anchor.x), p.y, p.z - (c.z - anchor.z)});
}

int VorlakCar::CellCount() const {
    int n = 0;
    for (const auto& c : vorlakBlockItems) n += c ? 1 : 0;
    return n;
}

int VorlakCar::UsedCellCount() const {
    int n = 0;
    for (const auto& c : vorlakBlockItems)
        if (auto* item = c.get()) n += item->isUsed ? 1 : 0;
    return n;
}

void VorlakCar::ClearPreview() {
    for (const auto& c : vorlakBlockItems)
        if (auto* item = c.get()) item->SetPreview(VorlakDropPreview::None);
}
