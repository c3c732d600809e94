/*
 * Declares the names that publishers and listeners share, as compile-time constants that pair a
 * string with an argument type. Passing a constant to EventCenter picks the overload from that
 * type, and the string then finds the listener holder in the bus's map. No state lives here;
 * bindings and listeners belong to EventCenter. A new key needs three edits: its constant, a
 * higher Count and an entry in AllNames. The constant must stand above AllNames, whose initializer
 * reads it.
 */
#pragma once
// Every key of the event bus, with the type of its argument. The string, not the constant's name,
// binds publishers and listeners (a few differ: LoadSceneEvent is "LoadScene", StartLoadASoldier
// "StartLoadASolder", EndLoadASoldier "EndLoadASolder", ArmyDie "ArmDie"); the misspellings are
// the keys as animation data names them and stay as they are.
#include <array>
#include <memory>
#include <string_view>

#include "engine/core/DateTime.h"
#include "framework/events/EventKeyType.h"
#include "framework/events/ReportType.h"

// An island block record; defined with the island code. Published shared, and empty after an
// enemy block, so listeners must test it.
class IslandData;

namespace net::quillfen {

using IslandDataPtr = std::shared_ptr<IslandData>;
// [camera (always 1), shake id]
using CameraShakeArgs = std::array<int, 2>;

// Used only through its static members. The name views point at string literals, so they stay
// valid for the whole run and can be kept without copying.
struct EventKey {
    static constexpr Key<> StartStage{"StartStage"};
    static constexpr Key<> TouchUpFinished{"TouchUpFinished"};
    // The type comes from the key and not from the value passed, so a publisher may write 3 and
    // the listeners receive 3.0f.
    static constexpr Key<float> BalanceStop{"BalanceStop"};
    static constexpr Key<> HelicopterShowFinish{"HelicopterShowFinish"};
    static constexpr Key<> LoadBlockFinished{"LoadBlockFinished"};
    // A different key from ComposeIsland below. The strings differ, so listeners of one do not
    // hear the other.
    static constexpr Key<> IslandCompose{"IslandCompose"};
    static constexpr Key<> IslandComposeFinish{"IslandComposeFinish"};
    // Spelling matters when the event is named by string: "StartLoadASoldier" would be another
    // key, and publishing it with no listeners there returns without even a log line.
    static constexpr Key<> StartLoadASoldier{"StartLoadASolder"};
    static constexpr Key<> EndLoadASoldier{"EndLoadASolder"};
    // The first listener added through this constant binds the name to int, even if that listener
    // takes no argument.
    static constexpr Key<int> PassNewStage{"PassNewStage"};
    static constexpr Key<int> GetNewBlock{"GetNewBlock"};
    // The bus neither orders nor remembers the boss island load keys from here to
    // LoadBossIslandFinished. A listener added after a publish hears nothing of it, so it must be
    // registered before the load step it waits for ends.
    static constexpr Key<> LoadBossIslandBlockItemFinish{"LoadBossIslandBlockItemFinish"};
    static constexpr Key<> LoadBossIslandBreakableItemFinish{"LoadBossIslandBreakableItemFinish"};
    static constexpr Key<> LoadABossFinished{"LoadABossFinished"};
    static constexpr Key<> LoadABossIslandMonsterFinished{"LoadABossIslandMonsterFinished"};
    static constexpr Key<> LoadBossIslandFinished{"LoadBossIslandFinished"};
    // HasKey and ListenerCount take the string, so ask them for "ArmDie"; for "ArmyDie" they look
    // up a different entry.
    static constexpr Key<int> ArmyDie{"ArmDie"};
    static constexpr Key<int> MonsterDie{"MonsterDie"};
    static constexpr Key<> BegainBossFight{"BegainBossFight"};
    static constexpr Key<int> BossFightHeroDie{"BossFightHeroDie"};
    // If a run-time Key<> with this string adds its listener first, the name is bound without
    // argument, and typed listeners added later are refused until ClearEvent.
    static constexpr Key<int> CreateSoldier{"CreateSoldier"};
    static constexpr Key<> StageUILoaded{"StageUILoaded"};
    // Not the same key as LoadStageFinished further down; each string has its own listener list.
    static constexpr Key<> StageLoadFinished{"StageLoadFinished"};
    static constexpr Key<> CameraArriveLowest{"CameraArriveLowest"};
    static constexpr Key<> InitEnergyNum{"InitEnergyNum"};
    static constexpr Key<> ClearStage{"ClearStage"};
    // A publish by string carries no argument. Once a listener has bound this name to int, such a
    // publish is refused and logged, so it has to come from code that passes the int.
    static constexpr Key<int> SoldierAttack{"SoldierAttack"};
    static constexpr Key<int> ReleaseHeroSkill{"ReleaseHeroSkill"};
    // The argument is a shared pointer to a type that is only forward-declared here. Passing it on
    // needs nothing more, but a listener that reads the record must include the definition. A
    // listener that stores the pointer keeps the record alive.
    static constexpr Key<IslandDataPtr> AddANewBlockSuccess{"AddANewBlockSuccess"};
    static constexpr Key<IslandDataPtr> RemoveANewBlockSuccess{"RemoveANewBlockSuccess"};
    static constexpr Key<> FailFinishBlocks{"FailFinishBlocks"};
    static constexpr Key<> IslandDownFinished{"IslandDownFinished"};
    static constexpr Key<> ComposeIsland{"ComposeIsland"};
    static constexpr Key<int> FightingWin{"FightingWin"};
    static constexpr Key<> ResetAllSoldier{"ResetAllSoldier"};
    static constexpr Key<> TouchSelectIsland{"TouchSelectIsland"};
    static constexpr Key<> TouchUnSelectIsland{"TouchUnSelectIsland"};
    static constexpr Key<> IslandMoveToTarget{"IslandMoveToTarget"};
    static constexpr Key<> StartChallangeBoss{"StartChallangeBoss"};
    static constexpr Key<> PlayWarningFinished{"PlayWarningFinished"};
    // Usual C++ conversions apply to the published value: 2.9f reaches the listeners as 2.
    static constexpr Key<int> EnergyAdd{"EnergyAdd"};
    static constexpr Key<> HeroSkillFinished{"HeroSkillFinished"};
    // ReportType is a scoped enum, so a bare 1 does not compile and the caller must write
    // ReportType::Win. Publishing that value does not reach listeners of StageWin, which is a
    // separate key.
    static constexpr Key<ReportType> StageOver{"StageOver"};
    static constexpr Key<> ReturnToMap{"ReturnToMap"};
    static constexpr Key<> ParachuteOpened{"ParachuteOpened"};
    static constexpr Key<> GetBlockWindowBlockStartMove{"GetBlockWindowBlockStartMove"};
    static constexpr Key<> GetBlockWindowBlockEndMove{"GetBlockWindowBlockEndMove"};
    static constexpr Key<> ReflashPlayerData{"ReflashPlayerData"};
    static constexpr Key<int> AcquireHero{"AcquireHero"};
    static constexpr Key<int> UpgradeHero{"UpgradeHero"};
    static constexpr Key<> SelHero{"SelHero"};
    static constexpr Key<int> RisingStarHero{"RisingStarHero"};
    // Separate from CheckAutoCompose; publishing either one leaves the other's listeners uncalled.
    static constexpr Key<> AutoCompose{"AutoCompose"};
    static constexpr Key<> GoldOrDiamondChange{"GoldOrDiamondChange"};
    static constexpr Key<> HeroFragmentNumChanged{"HeroFragmentNumChanged"};
    static constexpr Key<> PackageItemChange{"PackageItemChange"};
    static constexpr Key<> UnlockBlockBagItem{"UnlockBlockBagItem"};
    static constexpr Key<> BlockBageBlockNumChanged{"BlockBageBlockNumChanged"};
    static constexpr Key<> StageWinAndShowLevelSlider{"StageWinAndShowLevelSlider"};
    static constexpr Key<> ReflashShopWindow{"ReflashShopWindow"};
    static constexpr Key<int> VorlakAddNewBlock{"VorlakAddNewBlock"};
    // A Key<> made from this string can still add a listener without argument to a holder bound to
    // DateTime, but a publish through that Key<> is refused.
    static constexpr Key<engine::DateTime> StartLoadStage{"StartLoadStage"};
    static constexpr Key<> ShowTableEffect{"ShowTableEffect"};
    static constexpr Key<> ShowTableEffectFinished{"ShowTableEffectFinished"};
    static constexpr Key<> LoadStageFinished{"LoadStageFinished"};
    static constexpr Key<int> StageExit{"StageExit"};
    static constexpr Key<> StageWin{"StageWin"};
    static constexpr Key<> StageLose{"StageLose"};
    static constexpr Key<int> SelBlock{"SelBlock"};
    static constexpr Key<> ReflashCar{"ReflashCar"};
    static constexpr Key<> ReflashStageToolsNum{"ReflashStageToolsNum"};
    static constexpr Key<> VorlakChangeToFightScene{"VorlakChangeToFightScene"};
    static constexpr Key<> VorlakChangeToFightSceneLoadingFinished{"VorlakChangeToFightSceneLoadingFinished"};
    // Both numbers travel as one argument. Braces work at the call because the type is fixed by
    // the key: {1, 7} arrives with 1 in element 0 and 7 in element 1.
    static constexpr Key<CameraShakeArgs> CameraShake{"CameraShake"};
    static constexpr Key<> CheckAutoCompose{"CheckAutoCompose"};

    // Declared for completeness; nothing publishes or listens to these.
    static constexpr Key<> LoadSceneEvent{"LoadScene"};
    // The keys of this group are also in AllNames and included in Count, so removing one means
    // changing those as well.
    static constexpr Key<> ArmyAndMonsterLoadOk{"ArmyAndMonsterLoadOk"};
    static constexpr Key<> StateSoldierNullToIdle{"StateSoldierNullToIdle"};
    static constexpr Key<> StateSoldierIdleToRun{"StateSoldierIdleToRun"};
    static constexpr Key<> StateSoldierRunToAttack{"StateSoldierRunToAttack"};
    static constexpr Key<> StateSoldierAttackToDie{"StateSoldierAttackToDie"};
    static constexpr Key<> StateMonsterNullToIdle{"StateMonsterNullToIdle"};
    static constexpr Key<> StateMonsterIdleToRun{"StateMonsterIdleToRun"};
    static constexpr Key<> StateMonsterRunToAttack{"StateMonsterRunToAttack"};
    static constexpr Key<> StateMonsterAttackToDie{"StateMonsterAttackToDie"};
    static constexpr Key<> SlodierRemoveHP{"SlodierRemoveHP"};
    static constexpr Key<> MonsterRemoveHP{"MonsterRemoveHP"};
    static constexpr Key<> BeginDrawGrid{"BeginDrawGrid"};
    static constexpr Key<> CameraArriveNormal{"CameraArriveNormal"};
    static constexpr Key<> SoldierRunAStar{"SoldierRunAStar"};
    static constexpr Key<> MonsterRunAStar{"MonsterRunAStar"};
    static constexpr Key<> BeginFighting{"BeginFighting"};
    static constexpr Key<> AllMonsterDie{"AllMonsterDie"};
    // Carries nothing, unlike AddANewBlockSuccess, whose listeners receive the block record.
    static constexpr Key<> AddANewBlock{"AddANewBlock"};
    static constexpr Key<> SuccessFinishBlocks{"SuccessFinishBlocks"};
    static constexpr Key<> GameOver{"GameOver"};
    static constexpr Key<> ChangeCar{"ChangeCar"};
    static constexpr Key<> Dispatch{"Dispatch"};
    static constexpr Key<> AttackOrSkillFinished{"AttackOrSkillFinished"};

    // Sizes AllNames: 75 keys above the "Declared for completeness" note and 24 below it make 99.
    // One name too many stops the build, but one too few compiles and leaves an empty string at
    // the end of the array.
    static constexpr int Count = 99;
    // Every key string, in declaration order.
    static constexpr std::array<std::string_view, Count> AllNames{
        StartStage.name, TouchUpFinished.name, BalanceStop.name, HelicopterShowFinish.name,
        LoadBlockFinished.name, IslandCompose.name, IslandComposeFinish.name, StartLoadASoldier.name,
        EndLoadASoldier.name, PassNewStage.name, GetNewBlock.name, LoadBossIslandBlockItemFinish.name,
        LoadBossIslandBreakableItemFinish.name, LoadABossFinished.name, LoadABossIslandMonsterFinished.name, LoadBossIslandFinished.name,
        ArmyDie.name, MonsterDie.name, BegainBossFight.name, BossFightHeroDie.name,
        CreateSoldier.name, StageUILoaded.name, StageLoadFinished.name, CameraArriveLowest.name,
        InitEnergyNum.name, ClearStage.name, SoldierAttack.name, ReleaseHeroSkill.name,
        AddANewBlockSuccess.name, RemoveANewBlockSuccess.name, FailFinishBlocks.name, IslandDownFinished.name,
        ComposeIsland.name, FightingWin.name, ResetAllSoldier.name, TouchSelectIsland.name,
        TouchUnSelectIsland.name, IslandMoveToTarget.name, StartChallangeBoss.name, PlayWarningFinished.name,
        EnergyAdd.name, HeroSkillFinished.name, StageOver.name, ReturnToMap.name,
        ParachuteOpened.name, GetBlockWindowBlockStartMove.name, GetBlockWindowBlockEndMove.name, ReflashPlayerData.name,
        AcquireHero.name, UpgradeHero.name, SelHero.name, RisingStarHero.name,
        AutoCompose.name, GoldOrDiamondChange.name, HeroFragmentNumChanged.name, PackageItemChange.name,
        UnlockBlockBagItem.name, BlockBageBlockNumChanged.name, StageWinAndShowLevelSlider.name, ReflashShopWindow.name,
        VorlakAddNewBlock.name, StartLoadStage.name, ShowTableEffect.name, ShowTableEffectFinished.name,
        LoadStageFinished.name, StageExit.name, StageWin.name, StageLose.name,
        SelBlock.name, ReflashCar.name, ReflashStageToolsNum.name, VorlakChangeToFightScene.name,
        VorlakChangeToFightSceneLoadingFinished.name, CameraShake.name, CheckAutoCompose.name, LoadSceneEvent.name,
        ArmyAndMonsterLoadOk.name, StateSoldierNullToIdle.name, StateSoldierIdleToRun.name, StateSoldierRunToAttack.name,
        StateSoldierAttackToDie.name, StateMonsterNullToIdle.name, StateMonsterIdleToRun.name, StateMonsterRunToAttack.name,
        StateMonsterAttackToDie.name, SlodierRemoveHP.name, MonsterRemoveHP.name, BeginDrawGrid.name,
        CameraArriveNormal.name, SoldierRunAStar.name, MonsterRunAStar.name, BeginFighting.name,
        AllMonsterDie.name, AddANewBlock.name, SuccessFinishBlocks.name, GameOver.name,
        ChangeCar.name, Dispatch.name, AttackOrSkillFinished.name,
    };
};

}  // namespace net::quillfen
