// The hero's numbers: how its sources add up, the damage it takes, healing and critical hits.

#include "battle/core/core_game.h"
#include "battle/core/ctrl_level_up.h"
#include "enemies/actors/base_enemy.h"
#include "framework/native/device_services.h"
#include "hero/character/player_character.h"

namespace game {

namespace {

constexpr float kTreeHealSeconds = 5;
constexpr float kPassiveHealSeconds = 1;
// `AdapterPasstive` starts its sum from this, so the initial value of `raidusCollect` in the class
// lasts only until the first call.
constexpr float kBasePickupRadius = 1;

// The fraction is a share to add, not a factor: 50 raised by 0.2 is 60.
float Raised(float value, float fraction) {
    return value + value * fraction;
}

// A whole percentage of a value: multiplied before it is divided, so that 33 % of 600 is 198 and not a shade
// above it, as turning 33 into a fraction first would give.
float PercentOf(float value, float percent) {
    return value * percent / 100;
}

}  // namespace

// Flat sources are summed first, then raised once by the sum of the fractions, so the fractions do
// not compound: 150 flat with 0.1 and 0.2 gives 195. A set `config` replaces the base, gear, tree
// and passives, and only its own `bonusAtk` is still added.
float PlayerCharacter::GetAtk() const {
    if (BonusConfigCharacter.config) return BonusConfigCharacter.atk + BonusConfigCharacter.bonusAtk;
    const BonusGear& gear = characterSuit.bonusGear;
    return Raised(
        dataCharacter->atk + BonusSkillPoint.bonusAtk + gear.atk + BonusConfigCharacter.bonusAtk + earnedAtk,
        gear.bonusAtk + BonusPasstive.mBonusAtk + BonusPasstive.mBonusSpeedGrowUp);
}

float PlayerCharacter::GetHp() const {
    if (BonusConfigCharacter.config) return BonusConfigCharacter.hp;
    const BonusGear& gear = characterSuit.bonusGear;
    return Raised(dataCharacter->hp + BonusSkillPoint.bonusHP + gear.hp,
                  gear.bonusHp + BonusPasstive.mBonusHp + BonusPasstive.mBonusSpeedGrowUp);
}

// `earnedDef` lies inside the raised sum, so the gear's fraction raises it too. No passive counts
// here, unlike in attack and hit points.
float PlayerCharacter::GetDef() const {
    if (BonusConfigCharacter.config) return BonusConfigCharacter.def;
    const BonusGear& gear = characterSuit.bonusGear;
    return Raised(dataCharacter->def + BonusSkillPoint.bonusDef + gear.def + earnedDef, gear.bonusDef);
}

// The crit bonus of `BonusConfigCharacter` is not in this sum; `DoCritDamage` adds it for its own
// roll.
float PlayerCharacter::GetCrit() const {
    return bonusCrit + BonusSkillPoint.bonusCrit;
}

// This also refills the hit points to the maximum. Where only passives have changed,
// `AdapterPasstive` alone updates what depends on them and leaves `hpCurr` as it is.
void PlayerCharacter::ReLoadData() {
    hpCurr = GetHp();
    atkCurr = GetAtk();
    defCurr = GetDef();
    AdapterPasstive();
}

void PlayerCharacter::AdapterPasstive() {
    const float walk = GetSpeed();
    // All three shares are taken of the same `walk`, so they add up: a walk of 2 with 0.1 from the
    // config, 0.2 from the passives and 5 % from the tree gives 0.2 + 2.4 + 0.1 = 2.7.
    speed = walk * BonusConfigCharacter.bonusSpeed +
            (Raised(walk, BonusPasstive.mBonusSpeedMove) + PercentOf(walk, BonusSkillPoint.bonusSpeed));
    raidusCollect =
        kBasePickupRadius + BonusPasstive.mBonusRangeCollected + BonusConfigCharacter.bonusRadiusItem;
    decreDamage = BonusPasstive.mBounsDecreDamge;
    bonusExp = BonusPasstive.mBonusExp;
}

// Immunity and death end the call before any loss or callback. The loss comes before the reaction,
// so a reaction sees the hit points already lowered; one that is given replaces `AnimHit`.
void PlayerCharacter::DoGetHit(float damage, const Action& reaction, bool ignoreArmor) {
    if (immuneDamge) return CoreGame::Instance()->ShowText("Immune Damage", colors::kWhite);
    if (isDead) return;
    HitHp(damage, ignoreArmor);
    reaction ? reaction() : AnimHit();
    if (damage != 0) {
        actionTakeHit();
        GameHelper::Vibration(false);
    }
    actionHitOver();
}

int PlayerCharacter::HitHp(float damage, bool ignoreArmor) {
    float loss = damage;
    if (!ignoreArmor) {
        const float armor = GetDef() + BonusSkillPoint.decreDamage + blockDamage_;
        // Armour is flat and comes off before the percentages. Damage 50 against armour 20 leaves
        // 30, and reductions of 10 % and 0.2 together take 0.3 of that, leaving 21.
        loss = armor > damage ? 1 : damage - armor;
        loss -= loss * (BonusSkillPoint.decrePercentDamage / 100 + BonusPasstive.mBounsDecreDamge);
        // Armour equal to the damage gives 0 and ends up here, as do reductions that reach 100 %;
        // without this line such a hit would cost nothing or even heal. With `ignoreArmor` neither
        // the reductions nor this floor apply.
        if (loss <= 0) loss = 1;
    }
    hpCurr -= loss;
    // The result drops the fraction, while `hpCurr` has lost the exact amount.
    return static_cast<int>(loss);
}

void PlayerCharacter::AddHealth(float health) {
    // The tree's bonus is a whole percentage and the gear's a fraction, hence the one division: a
    // heal of 10 with 20 and 0.1 restores 13, up to the maximum.
    hpCurr = std::min(hpCurr + Raised(health, BonusSkillPoint.bonusStealHealth / 100 + bonusHealth), GetHp());
}

void PlayerCharacter::TreeHealHp() {
    // `AddBonusSkillPoint` sets the timer to the full interval, so the first heal comes after the
    // wait and not at the start.
    if (timeTreeHeal_ < 0) {
        timeTreeHeal_ = kTreeHealSeconds;
        AddHealth(PercentOf(GetHp(), BonusSkillPoint.autoHealHp));
    }
    timeTreeHeal_ -= Time::Delta();
}

void PlayerCharacter::AutoHealHp() {
    if (timeHealth_ < 0) {
        timeHealth_ = kPassiveHealSeconds;
        // The healing bonuses do not count here.
        hpCurr = std::min(hpCurr + GetHp() * BonusPasstive.mBonusRecoverHp, GetHp());
    } else {
        timeHealth_ -= Time::Delta();
    }
}

void PlayerCharacter::DoCritDamage(float& damage, std::string& note) const {
    const float chance = GetCrit() + BonusConfigCharacter.bonusCrit;
    // The roll must be below the chance: 30 succeeds on 29 and fails on 30. On failure neither the
    // damage nor the note is touched.
    if (chance <= 0 || chance <= Random::Int(0, 100)) return;
    const float doubled = damage * bonusDamageCrit;
    // Both extras are shares of the damage already multiplied: 100 with a factor of 2, 10 % from
    // the tree and 0.5 from the config gives 200 + 20 + 100 = 320.
    damage = doubled + PercentOf(doubled, BonusSkillPoint.bonusDamageCrit) +
             doubled * BonusConfigCharacter.bonusDamageCrit;
    note = kCritNote;
}

void PlayerCharacter::AddBonusSkillPoint() {
    // Has to come first, since the conditions at the end of this method read the loaded values at
    // once. The callbacks read them through `this` whenever they run.
    BonusSkillPoint.LoadData();
    timeTreeHeal_ = kTreeHealSeconds;
    CoreGame::doSomethingWithDeadEnemy.Add(
        this, [this](BaseCharacter&) { AddHealth(BonusSkillPoint.restoreWhenKillMonster); });
    CoreGame::SkillPointdoSomethingWhenDamageEnemy.Add(
        this, [this](BaseCharacter& target, float& damage, std::string&) {
            const BaseEnemy* enemy = target.AsEnemy();
            if (!enemy) return;
            const float percent =
                enemy->IsBoss() ? BonusSkillPoint.increDamamgeBoss : BonusSkillPoint.increDamamgeCreep;
            // The note is left alone, so this raise does not mark the hit as critical: 50 against
            // a boss with 20 % becomes 60.
            damage += PercentOf(damage, percent);
        });
    if (BonusSkillPoint.GetActiveSkillWhenStart) CoreGame::Instance()->levelUpMng->LevelUp();
    if (BonusSkillPoint.restoreHPWhenDead > 0) {
        countRevival.push_back(static_cast<int>(BonusSkillPoint.restoreHPWhenDead));
    }
}

}  // namespace game
