/*
 * Switches on the special effects of the armour pieces when a battle is set up. A `ReloadData`
 * turns its table row into a direct change to the hero, a fraction that `BaseGear::Intialize` adds
 * to the suit's sums, or a callback on the events of `CoreGame` or the hero. It runs while the
 * suit is still being summed, so effects based on the hero's attack read it later, inside their
 * callbacks. Callbacks capture copies of the row's numbers, because the table is local to
 * `CharacterSuit::Intialize`. The pieces that grow with kills share `CountKills`.
 */
#include "hero/gear/armor_gear.h"

#include "battle/core/core_game.h"
#include "enemies/actors/base_enemy.h"
#include "enemies/bullets/ground_hazards.h"
#include "hero/bullets/area_bullets.h"
#include "hero/bullets/slow_bullets.h"
#include "hero/bullets/ultimate_bullets.h"
#include "hero/character/player_character.h"
#include "hero/weapons/base_weapon.h"

namespace game {

namespace {

// Of the hero's attack.
constexpr float kDeathBlastDamage = 0.1f;
constexpr float kSecondsBetweenShields = 60;
// A percentage of the hit points.
constexpr int kFullRevival = 100;

// `skill_5`'s second number where its first switches it on, else the plain value.
float Improved(const BaseGear::Row& row, float plain) {
    // With `skill_5` at 1 and 30 the result is 30, whatever `plain` is.
    return row.skill_5[0] != 0 ? row.skill_5[1] : plain;
}

// A bonus that grows with the kills. The row's `skill_3` is: on, kills a step, the cap as a percentage.
struct KillBonus {
    // The fraction that one step gives.
    float step;
    // A lax one waits for one kill more, and passes its cap by one step.
    bool lax;
};
constexpr KillBonus kDefencePerKills{.step = 0.001f, .lax = true};
constexpr KillBonus kSpeedPerKills{.step = 0.01f, .lax = false};
constexpr KillBonus kAttackPerKills{.step = 0.01f, .lax = true};

// At most one step a frame; the other kills carry over.
void CountKills(const BaseGear& gear, const BaseGear::Row& row, KillBonus bonus,
                void (*grant)(PlayerCharacter& hero, float step)) {
    if (row.skill_3[0] == 0) return;
    const int killsPerStep = static_cast<int>(row.skill_3[1]);
    // A cap of 20 with a step of 0.01 makes 0.2 / 0.01 = 20 steps, or 21 when lax. Rounding keeps
    // a quotient a shade under 20 from losing a step.
    int stepsLeft = RoundToInt(Improved(row, row.skill_3[2]) / 100 / bonus.step) + bonus.lax;
    CoreGame::doUpgradePerSkill.AddUntil(&gear, [=, countKill = 0](int kills) mutable {
        countKill += kills;
        // A lax bonus at 10 kills a step first pays at 11 and keeps 1 over, so the next comes at
        // 21: the extra kill is waited for once, not at each step.
        if (stepsLeft > 0 && countKill >= killsPerStep + bonus.lax) {
            countKill -= killsPerStep;
            --stepsLeft;
            grant(CoreGame::Hero(), bonus.step);
        }
        // True once the steps are used up, which ends the listening.
        return stepsLeft <= 0;
    });
}

}  // namespace

void GearBerserkerHat::ReloadData(const Row& row) {
    if (row.skill_3[0] == 0) return;
    BaseEnemy::isExplosion = true;
    const float size = typeRarity == TypeRarity::God ? 2 : 1;
    CoreGame::doSomethingWithDeadEnemy.Add(this, [size](BaseCharacter& enemy) {
        // The attack is read at each death, so attack gained during the battle strengthens later
        // blasts.
        Explode(enemy.Position(), size, CoreGame::Hero().GetAtk() * kDeathBlastDamage);
    });
}

void GearBerserkerArmor::ReloadData(const Row& row) {
    CountKills(*this, row, kDefencePerKills, [](PlayerCharacter& hero, float step) {
        // The step is a share of the character's base defence, not of the current total, so steps
        // do not compound. `earnedDef` is what `GetDef`, and through it `HitHp`, takes into
        // account; a gain in `defCurr` alone would be lost at the next `ReLoadData`.
        const float earned = hero.dataCharacter->def * step;
        hero.defCurr += earned;
        hero.earnedDef += earned;
    });
}

void GearBerserkerBoosts::ReloadData(const Row& row) {
    if (row.skill_3[0] == 0) return;
    // The first number is both the switch and the plain duration.
    timeLifeShieldDamage_ = Improved(row, row.skill_3[0]);
    CoreGame::doSomethingUpdatePlayer.Add(this,
                                          [this](PlayerCharacter& hero) { UpdateShield(hero.Position()); });
}

void GearBerserkerBoosts::UpdateShield(Vec2 position) {
    // The countdown stands still while a shield exists, so the wait runs from its end. `time_`
    // starts at 0, which brings the first shield at the first update.
    if (currShield_) return;
    time_ -= Time::Delta();
    if (time_ > 0) return;
    time_ = kSecondsBetweenShields;
    currShield_ = CoreGame::Instance()->Spawn<BulletShield>(position);
    // Set before `Initlize`, as with the other objects spawned here, so that the set-up finds the
    // value in place.
    currShield_->timeLifeActiveShield = timeLifeShieldDamage_ + 1;
    currShield_->Initlize();
}

void GearBerserkerGloves::ReloadData(const Row& row) {
    CountKills(*this, row, kSpeedPerKills,
               [](PlayerCharacter& hero, float step) { hero.mainWeapon->AddAtkSpeed(step); });
}

void GearBerserkerNecklet::ReloadData(const Row& row) {
    CountKills(*this, row, kAttackPerKills, [](PlayerCharacter& hero, float step) {
        const float earned = hero.dataCharacter->atk * step;
        hero.atkCurr += earned;
        hero.earnedAtk += earned;
        // The weapon holds an attack value of its own, which has to be renewed after each step.
        hero.mainWeapon->atk = hero.GetAtk();
    });
}

void GearHunterHat::ReloadData(const Row& row) {
    // `skill_5` improves by proportion here instead of replacing: 20 and 50 give 0.2 * 1.5 = 0.3.
    // `AddHealth` applies it.
    CoreGame::Hero().bonusHealth = row.skill_3[0] / 100 * (1 + row.skill_5[0] / 100);
}

void GearHunterArmor::ReloadData(const Row& row) {
    if (row.skill_3[0] != 0) bonusExp_ = Improved(row, row.skill_3[0]) / 100;
}

void GearHunterBoosts::ReloadData(const Row& row) {
    CoreGame::Hero().changeDropEquipment += row.skill_3[0] / 100;
}

void GearHunterGloves::ReloadData(const Row& row) {
    // Only stored here; `Intialize` adds it to the suit's sum after this returns.
    bonusGold_ = Improved(row, row.skill_3[0]) / 100;
}

void GearHunterNecklet::ReloadData(const Row& row) {
    CoreGame::Hero().changeDropMaterial += Improved(row, row.skill_3[0]) / 100;
}

void SSHat::ReloadData(const Row& row) {
    if (row.skill_3[0] == 0) return;
    const auto aura = CoreGame::Instance()->Spawn<BulletShieldSlow>(CoreGame::Hero().Position());
    // The row gives the slowing, the aura takes what remains: 30 becomes 0.7.
    aura->percentSlow = 1 - row.skill_3[0] / 100;
    // The two sources differ in unit: `skill_5` is the scale itself, while `skill_3` holds a
    // percentage, so 150 means 1.5.
    aura->node->SetScale(row.skill_5[0] != 0 ? row.skill_5[0] : row.skill_3[1] / 100);
    aura->Initlize();
    CoreGame::doSomethingUpdatePlayer.Add(
        this, [aura](PlayerCharacter& hero) { aura->SetPosition(hero.Position()); });
}

void SSArmor::ReloadData(const Row& row) {
    // Two independent switches, a charge for each: with both on, the hero gets two full revivals.
    for (float on : {row.skill_3[0], row.skill_5[0]}) {
        if (on != 0) CoreGame::Hero().countRevival.push_back(kFullRevival);
    }
}

void SSBoots::ReloadData(const Row& row) {
    if (row.skill_3[0] != 0) {
        CoreGame::doCheckImmuneWithBullet.Add(this, [](bool& immune, BaseBullet& bullet) {
            // The bullet's type decides, so classes derived from `BulletEnemyChemical` count as
            // well.
            immune = dynamic_cast<BulletEnemyChemical*>(&bullet) != nullptr;
        });
    }
    if (row.skill_5[0] == 0) return;
    // Once all the gear is summed, so that the fire has the hero's whole attack.
    CoreGame::Hero().actionStart.Add(this, [share = row.skill_5[1] / 100] {
        const PlayerCharacter& hero = CoreGame::Hero();
        const auto trail = CoreGame::Instance()->Spawn<BulletTrailFire>(hero.Position());
        trail->damage = hero.GetAtk() * share;
        trail->Initlize();
    });
}

void SSSloves::ReloadData(const Row& row) {
    if (row.skill_3[0] == 0) return;
    PlayerCharacter& hero = CoreGame::Hero();
    hero.bonusCrit += row.skill_3[0];
    // Added to the factor: 50 turns the initial 2 into 2.5, and 0 changes nothing.
    hero.bonusDamageCrit += row.skill_5[0] / 100;
}

}  // namespace game
