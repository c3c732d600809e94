#pragma once
// Hands "SoldierAttack" (the hit moment of a unit's attack clip, by unit number) to the attacking
// states of that unit only. With every attacking state listening on the bus itself, each blow
// asked every attacker on the field whether it was theirs, and each attack begun or ended copied
// the bus's whole list: a big fight paid the square of its size for its blows.
//
// It behaves as the bus would: a state filed before a publish hears it (in filing order, once
// per filing, even if it leaves meanwhile, unless it is gone); one filed during a publish hears
// the next. One listener on the bus stands for all of them, added with the first filing and
// removed with the last; a bus that was cleared meanwhile gets it again at the next filing.
#include <cstddef>

class AttackingState;
class SolderControllerBase;

class AttackMoments {
public:
    // Files `state` under its unit's number (the unit it attacks with); a state filed already
    // stays where it is.
    static void File(AttackingState& state, const SolderControllerBase& unit);
    static void Withdraw(const AttackingState& state);
    // The unit's number changed from `oldUid` (registered again): its states follow it.
    static void Renumbered(const SolderControllerBase& unit, int oldUid);
    static size_t filed();
};
