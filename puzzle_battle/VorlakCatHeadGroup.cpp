/*
 * Loads one cat head per hero and passes a speaking turn between them. The turns form a chain of
 * callbacks: PickSpeaker gives a head its finish action, and that action advances the index and
 * calls PickSpeaker again. Clear raises session_, and each callback compares the value it captured
 * with the current one, so results from an earlier roster are dropped. The expected order is
 * LoadCatHeads, StartTurns once the heads are there, then RunOutAll. Bus events make all heads eat
 * or clear the row.
 */
#include "puzzle_battle/VorlakCatHeadGroup.h"

#include "config/items/GameItemTools.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "framework/events/EventCenter.h"
#include "framework/events/EventKey.h"
#include "framework/resources/ResourceLoadTools.h"
#include "puzzle_battle/VorlakCatHead.h"

using net::quillfen::EventCenter;
using net::quillfen::EventKey;

QF_REGISTER_COMPONENT(VorlakCatHeadGroup);

void VorlakCatHeadGroup::Deserialize(engine::FieldReader& r) { r("catContent", catContent); }

void VorlakCatHeadGroup::OnEnable() {
    EventCenter::Instance().AddListener(EventKey::VorlakAddNewBlock, this, &VorlakCatHeadGroup::OnAddNewBlock);
    EventCenter::Instance().AddListener(EventKey::ClearStage, this, &VorlakCatHeadGroup::OnClearStage);
}

// StartTurns begins at 0, so four heads speak 1, 2, 1, 2, five speak 1, 2, 3, 1, and three speak
// 0, 1, 2, 0. A count of 0 also yields 0, which is no valid index, so PickSpeaker checks for an
// empty row first.
int VorlakCatHeadGroup::SpeakerIndex(int index, int count) {
    if (count == 4) return index >= 1 && index <= 2 ? index : 1;
    if (count == 5) return index >= 1 && index <= 3 ? index : 1;
    return index >= count || index < 0 ? 0 : index;
}

void VorlakCatHeadGroup::LoadCatHeads(const std::vector<PlayerHeroTransData>& heros, engine::Action loaded) {
    Clear();
    // Must be read after Clear, which changes session_; an earlier value would make every arrival
    // look outdated.
    const int session = session_;
    expected_ = static_cast<int>(heros.size());
    arrived_ = 0;
    if (expected_ == 0) {
        loaded();
        return;
    }
    // Counts failed heads as well, with a null head, so one missing template cannot keep `loaded`
    // from running.
    auto arrive = [this, session, loaded](VorlakCatHead* head) {
        if (session != session_) return;
        if (head) heads.emplace_back(head);
        if (++arrived_ == expected_) loaded();
    };
    for (const PlayerHeroTransData& hero : heros) {
        const std::string path = GameItemTools::Instance().GetPrefabPathByID(hero.HeadPefabID);
        if (path.empty()) {
            engine::Log::Error("猫头模板不存在: " + std::to_string(hero.id));
            arrive(nullptr);
            continue;
        }
        net::quillfen::ResourceLoadTools::Instance().LoadAsync<VorlakCatHead>(
            path, engine::ActionT<VorlakCatHead*>::Bind(this, "LoadCatHead" + std::to_string(hero.id), [this, session, arrive](VorlakCatHead* head) {
                // A head that arrives for an abandoned session is in no list that Clear walks, so
                // it has to be destroyed here.
                if (session != session_) {
                    if (head) engine::Object::Destroy(&head->gameObject());
                    return;
                }
                if (head) {
                    engine::Transform* parent = catContent ? &catContent->transform() : &transform();
                    head->transform().SetParent(parent, false);
                    engine::RectOf(head->gameObject()).setAnchoredPosition(engine::Vec2{0, 0});
                    head->transform().setLocalScale(engine::Vec3::One());
                    head->transform().setLocalEulerAngles(engine::Vec3{0, 0, 0});
                }
                arrive(head);
            }));
    }
}

void VorlakCatHeadGroup::StartTurns() {
    if (heads.empty()) return;
    turns_ = true;
    currentCatIndex = 0;
    isFirst = true;
    PickSpeaker();
}

void VorlakCatHeadGroup::PickSpeaker() {
    if (!turns_ || heads.empty()) return;
    currentCatIndex = SpeakerIndex(currentCatIndex, static_cast<int>(heads.size()));
    VorlakCatHead* head = heads[currentCatIndex].get();
    if (!head) return;
    const int session = session_;
    head->SetCurrentSay(engine::Action::Bind(this, "sayFinish", [this, session] {
        // A speech can end after the heads were told to run off or the row was cleared; the turn
        // must not pass on then.
        if (session != session_ || !turns_) return;
        isFirst = false;
        ++currentCatIndex;
        PickSpeaker();
    }), isFirst);
}

void VorlakCatHeadGroup::EatAll() {
    for (auto& h : heads)
        if (h) h->Eat();
}

// Turns stop first, so a head that finishes speaking now does not call up the next one. The live
// heads are collected before any of them starts, so the total is fixed even if a head reports back
// at once.
void VorlakCatHeadGroup::RunOutAll(engine::Action allLeft) {
    turns_ = false;
    std::vector<VorlakCatHead*> live;
    for (auto& h : heads)
        if (h) live.push_back(h.get());
    if (live.empty()) {
        allLeft();
        return;
    }
    left_ = 0;
    const int total = static_cast<int>(live.size());
    const int session = session_;
    for (VorlakCatHead* h : live) {
        h->RunOutScreen(engine::Action::Bind(this, "headLeft", [this, session, total, allLeft] {
            if (session != session_) return;
            if (++left_ == total) allLeft();
        }));
    }
}

// Raising session_ retires the load, speech and run-off callbacks still pending, so a pending
// `loaded` or `allLeft` is never called.
void VorlakCatHeadGroup::Clear() {
    ++session_;
    turns_ = false;
    for (auto& h : heads)
        if (h) engine::Object::Destroy(&h->gameObject());
    heads.clear();
    expected_ = arrived_ = left_ = 0;
}
