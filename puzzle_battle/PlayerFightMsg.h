#pragma once
// The small panel over every fighter of the puzzle battle: name, level, stars, HP bar, skill bar
// and the holder of the floating damage numbers. It lives in the unit's template on a canvas of
// its own and is laid flat on the battle camera's picture above its unit every frame, so it
// always faces the player.
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "framework/ui/UIBase.h"

struct PlayerHeroTransData;
struct VorlakEnemyItem;

class PlayerFightMsg : public net::quillfen::UIBase {
public:
    const std::string txt_HeroName = "txt_HeroName";
    const std::string con_HeroLevelContainer = "con_HeroLevelContainer";
    const std::string txt_HeroLevel = "txt_HeroLevel";
    const std::string sli_HeroHp = "sli_HeroHp";
    const std::string sli_HeroEnergy = "sli_HeroEnergy";
    const std::string con_HeroStarContainer = "con_HeroStarContainer";
    const std::string con_DamageValueContainer = "con_DamageValueContainer";
    static constexpr const char* kStarTemplate = "prefab/UI/MainUI/HeroInfoStar";

    engine::Ref<engine::Camera> faceCamera;
    engine::Camera* FaceCamera() const { return faceCamera.get(); }
    engine::Transform* DamageValueContainer() const;

    void SetData(const PlayerHeroTransData& hero);
    void SetData(const VorlakEnemyItem& enemy);

    void Hp(float value);
    void HeroEnergy(float value);
    void SetSkillCDValue(float value) { HeroEnergy(value); }
    void ShowHeroEnergy();
    void HideHeroEnergy();
    void HeroName(std::string_view name);
    void HeroLevel(std::string_view level);
    // s <= 5: s yellow stars; s > 5: s - 5 red ones. The row is emptied first.
    void HeroStar(int s);
    void HpValueColor(engine::Color c);
    void HpBgColor(engine::Color c);
    void LookCamera();

    float hpValue() const;
    float energyValue() const;
    int starCount() const;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void SetBarChildColor(const char* child, engine::Color c);
    void UseBattleCamera();
};
