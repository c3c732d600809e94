/*
 * Keeps three tray slots in step with the blocks the game offers and turns the first touch into a
 * rotation or a pick. The game fills and empties slots through the view calls, and each change
 * rebuilds that slot's piece from the block's grid. Update hides the piece of the held block, then
 * follows one press through its phases, with the pressed slot as the state carried between frames.
 * A pick goes out as an event, while a rotation is called on the game controller directly. Calls
 * that would open a window finish immediately, so a test never waits for a screen.
 */
#include "tests/puzzle/VorlakStageStandIn.h"

#include <string>

#include "config/puzzle/BaseBlockDataTools.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/BoxRenderer.h"
#include "engine/render/Camera.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "engine/physics/Layers.h"
#include "puzzle/VorlakBlockCotroller.h"
#include "puzzle/VorlakCameraCtl.h"
#include "puzzle/VorlakGameCtl.h"
#include "puzzle/VorlakGrid.h"
#include "puzzle/VorlakPalette.h"

QF_REGISTER_COMPONENT(VorlakStageStandIn);

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using net::quillfen::EventCenter;
using net::quillfen::EventKey;

namespace {
constexpr float kPieceScale = 0.5f;
// The tray has a layer of its own so that the press ray can be limited to it and board colliders
// cannot get in the way.
int TrayLayer() { return engine::Layers::NameOrDefine("PuzzleTray", 13); }
}  // namespace

void VorlakStageStandIn::Deserialize(engine::FieldReader& r) { (void)r; }

void VorlakStageStandIn::Awake() {
    // The names count from 1, the slots from 0. A missing child is skipped, so the list can be
    // shorter than three and later slots then move up.
    for (int k = 1; k <= 3; ++k)
        if (auto* t = transform().Find("TraySlot" + std::to_string(k))) traySlots.emplace_back(&t->gameObject());
    for (auto& s : traySlots)
        if (auto* go = s.get()) {
            go->setLayer(TrayLayer());
            // The press ray needs a collider to hit, so a slot without one gets a flat box.
            if (!go->GetComponent<engine::BoxCollider>()) go->AddComponent<engine::BoxCollider>().size = {6, 1, 6};
        }
    // A view that is already registered keeps its place; this one steps in only when there is
    // none.
    if (!VorlakGameCtl::StageView.get()) VorlakGameCtl::StageView.Set(*this, *this);
    EnableUpdate(-10);
}

void VorlakStageStandIn::OnEnable() { EventCenter::Instance().AddListener(EventKey::ClearStage, this, &VorlakStageStandIn::OnClearStage); }
void VorlakStageStandIn::OnDestroy() { VorlakGameCtl::StageView.Clear(*this); }

void VorlakStageStandIn::OnClearStage() {
    for (int k = 0; k < 3; ++k) {
        slots_[k].blockID = -1;
        // Marked used before the rebuild, because BuildPiece then removes the old piece and stops
        // without making a new one.
        slots_[k].used = true;
        BuildPiece(k);
    }
    pressSlot_ = -1;
}

void VorlakStageStandIn::ShowTip(const std::string& text) {
    tips.push_back(text);
    engine::Log::Info(text);
}

void VorlakStageStandIn::ShowGetPrefectRewordWindow(std::function<void()> closed) {
    ++perfectWindows;
    if (closed) closed();
}

void VorlakStageStandIn::SetBlockItemData(int index, const VorlakBlock& block) {
    if (index < 0 || index >= 3) return;
    slots_[index].blockID = block.id;
    slots_[index].used = false;
    BuildPiece(index);
}

// The picture number is ignored: the rebuild reads the current picture from the offered block
// itself.
void VorlakStageStandIn::ChangeItemSprite(int index, int) {
    if (index >= 0 && index < 3) BuildPiece(index);
}

void VorlakStageStandIn::UseBlock(int blockID) {
    usedBlocks.push_back(blockID);
    for (int k = 0; k < 3; ++k)
        if (slots_[k].blockID == blockID) {
            slots_[k].used = true;
            BuildPiece(k);
        }
}

// An index out of range gives -1 too, so callers may pass the "no press" value of pressSlot_
// without checking it first.
int VorlakStageStandIn::SlotBlock(int index) const {
    if (index < 0 || index >= 3 || slots_[index].used) return -1;
    return slots_[index].blockID;
}

void VorlakStageStandIn::BuildPiece(int index) {
    Slot& slot = slots_[index];
    if (auto* old = slot.piece.get()) {
        old->SetActive(false);
        engine::Object::Destroy(old);
    }
    slot.piece.reset();
    GameObject* holder = index < static_cast<int>(traySlots.size()) ? traySlots[static_cast<size_t>(index)].get() : nullptr;
    VorlakGameCtl* game = VorlakGameCtl::Instance.get();
    if (!holder || !game || slot.used) return;
    VorlakBlockPtr block = game->GetOfferedBlock(index);
    // The offer can differ from what the slot was told to show; the slot then stays without a
    // piece.
    if (!block || block->id != slot.blockID) return;
    GameObject& piece = GameObject::Create("Piece", &holder->transform());
    piece.transform().setLocalScale({kPieceScale, kPieceScale, kPieceScale});
    const IntGrid& grid = block->itemData.BlockDataList;
    const int isize = static_cast<int>(grid.size()), jsize = vorlak::ColumnCount(grid);
    Vec3 sum;
    int n = 0;
    for (int i = 0; i < isize; ++i)
        for (int j = 0; j < jsize; ++j)
            if (vorlak::IsCell(grid, static_cast<size_t>(i), static_cast<size_t>(j))) { sum += vorlak::CellLocalPosition(i, j, isize, jsize); ++n; }
    // The mean of the filled cells becomes the piece's origin, so uneven shapes sit centred in the
    // slot. Cells at x = 0 and x = 2 have their mean at 1 and end up at -1 and +1. A grid with no
    // filled cell uses zero and avoids a division by 0.
    Vec3 centre = n ? sum / static_cast<float>(n) : Vec3{};
    for (int i = 0; i < isize; ++i)
        for (int j = 0; j < jsize; ++j) {
            if (!vorlak::IsCell(grid, static_cast<size_t>(i), static_cast<size_t>(j))) continue;
            GameObject& cell = GameObject::Create("Cell", &piece.transform());
            cell.transform().setLocalPosition(vorlak::CellLocalPosition(i, j, isize, jsize) - centre);
            auto& box = cell.AddComponent<engine::BoxRenderer>();
            box.size = {1.86f, 0.7f, 1.86f};
            box.sortingOrder = 3;
            box.material().color = VorlakPalette::BlockColor(block->PictureID());
        }
    slot.piece = &piece;
}

int VorlakStageStandIn::SlotUnder(Vec2 screen) const {
    VorlakCameraCtl* ctl = VorlakCameraCtl::Instance.get();
    engine::Camera* cam = ctl ? ctl->PuzzleCamera() : nullptr;
    if (!cam) return -1;
    auto hit = engine::Physics::Raycast(cam->ScreenPointToRay(screen), 1000, 1u << TrayLayer());
    if (!hit || !hit->collider) return -1;
    for (size_t k = 0; k < traySlots.size(); ++k)
        if (traySlots[k].get() == &hit->collider->gameObject()) return static_cast<int>(k);
    return -1;
}

void VorlakStageStandIn::Update() {
    VorlakGameCtl* game = VorlakGameCtl::Instance.get();
    // A held block leaves its slot empty until it lands or comes back.
    const VorlakBlockCotroller* held = game ? game->currentSelBlock.get() : nullptr;
    // Runs before the early return below, so pieces hide and come back even in frames without a
    // touch.
    for (auto& slot : slots_)
        if (auto* piece = slot.piece.get()) piece->SetActive(!(held && held->id == slot.blockID));
    engine::InputSystem* input = engine::InputSystem::Current();
    if (!game || !input || input->touches().empty()) return;
    const engine::Touch& t = input->touches().front();
    auto pick = [&] {
        int id = SlotBlock(pressSlot_);
        // The slot is forgotten before the event goes out, so one press picks at most once and
        // lifting the finger afterwards does not rotate the block.
        pressSlot_ = -1;
        if (id >= 0) EventCenter::Instance().EventTrigger(EventKey::SelBlock, id);
    };
    switch (t.phase) {
        case engine::TouchPhase::Began: {
            // Where the finger went down; a slow frame may already have carried it away.
            pressSlot_ = game->GetStep() == VorlakGameStpe::Puzzle ? SlotUnder(t.startPosition) : -1;
            // A press on an empty or used slot is dropped here, so the later phases need only test
            // pressSlot_.
            if (SlotBlock(pressSlot_) < 0) pressSlot_ = -1;
            pressTime_ = 0;
            pressAt_ = t.startPosition;
            if (pressSlot_ >= 0 && (t.position - pressAt_).Length() > kDragPixels) pick();
            break;
        }
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            if (pressSlot_ < 0) break;
            // Unscaled time keeps the long press at half a real second whatever the game's time
            // scale is.
            pressTime_ += engine::World::Current().time().unscaledDeltaTime;
            if ((t.position - pressAt_).Length() > kDragPixels || pressTime_ >= kLongPress) pick();
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            // A slot still set at this point means the press never became a pick, so it was a tap.
            // A cancelled touch only clears the slot and rotates nothing.
            if (pressSlot_ >= 0 && t.phase == engine::TouchPhase::Ended) {
                int id = SlotBlock(pressSlot_);
                if (id >= 0) game->RotateBlock(id);
            }
            pressSlot_ = -1;
            break;
    }
}
