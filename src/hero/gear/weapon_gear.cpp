/*
 * Reads the special numbers of the weapon items from their table rows. Most end up in fields of
 * the gear object, while two weapons also register callbacks that act on a struck target's
 * remaining hit points. `skill_2` and `skill_5` are already used by `GearWeapon::StatPercent`,
 * which leaves `skill_3`, `skill_4` and `skill_6` for the specials.
 */
#include "hero/gear/weapon_gear.h"

#include "battle/core/core_game.h"
#include "hero/character/player_character.h"

namespace game {

namespace {

constexpr float kStrongSlashForce = 4;
constexpr float kStrongPunchForce = 1.7f;
constexpr float kWiderBlast = 0.2f;
constexpr float kTurretBlastSize = 2;

bool IsDownTo(const BaseCharacter& target, float shareOfHp) {
    // A share of the maximum, limit included: 50 of 1000 is down to 0.05.
    return target.hpCurr / target.GetHpMax() <= shareOfHp;
}

}  // namespace

void GearWeaponLaze::ReloadData(const Row& row) {
    bonusx2Damage = row.skill_3[0] != 0;
    bonusWaveBullet = static_cast<int>(row.skill_4[0]);
    bonusBullet = static_cast<int>(row.skill_6[0]);
}

void GearWeaponSword::ReloadData(const Row& row) {
    if (row.skill_3[0] != 0) forceKnockBack = kStrongSlashForce;
    if (row.skill_4[0] != 0) mBonusSlash = row.skill_4[1];
    // Comes last so that it replaces the value from `skill_4`; the two do not add up.
    if (row.skill_6[0] != 0) mBonusSlash = 360;
}

void GearWeaponBoxing::ReloadData(const Row& row) {
    BonusAtkBoxing = row.skill_3[0] / 100;
    if (row.skill_4[0] != 0) forceKnockBack = kStrongPunchForce;
    if (row.skill_6[0] == 0) return;
    CoreGame::doSomethingWithHPEnemy.Add(this, [share = row.skill_6[0] / 100](BaseCharacter& target) {
        // Sets the hit points directly, so no armour or reduction applies to this last loss.
        if (IsDownTo(target, share)) target.hpCurr = 0;
    });
}

void GearMagicWand::ReloadData(const Row& row) {
    atkBonusMagic = row.skill_3[0] / 100;
    if (row.skill_4[0] != 0) sizeBonusMagic = kWiderBlast;
    magicActive = static_cast<int>(row.skill_6[0]);
}

void GearSummoner::ReloadData(const Row& row) {
    bonusSummon = static_cast<int>(row.skill_3[0] + row.skill_6[0]);
    activeExplosion = row.skill_4[0] != 0;
}

void GearSummoner::Explosion(const BaseCharacter& turret) {
    // Uses the turret's own attack, not the hero's.
    Explode(turret.Position(), kTurretBlastSize, turret.atkCurr);
}

void GearShuriken::ReloadData(const Row& row) {
    bonusAtkShuriken = row.skill_3[0] / 100;
    if (typeRarity > TypeRarity::Rare) bonusBullet = static_cast<int>(row.skill_4[0]);
    const float chance = row.skill_6[0];
    if (chance == 0) return;
    CoreGame::doSomethingCritDamageWhenLowHp.Add(
        this,
        [chance, share = row.skill_6[1] / 100](BaseCharacter& target, float& damage, std::string& note) {
            // The hero's crit chance is added at the moment of the hit: 20 with a crit of 15
            // succeeds on rolls up to and including 35.
            if (!IsDownTo(target, share) || chance + CoreGame::Hero().GetCrit() < Random::Int(0, 100)) return;
            note = "C";
            damage *= 2;
        });
}

void GearGun::ReloadData(const Row& row) {
    // Kept as the row's plain number, not divided by 100 as the wand's and the boxing gloves'
    // bonuses are.
    bonusSpeedAtk = row.skill_3[0];
    ingnoreBlock = row.skill_4[0] != 0;
    bonusBulletWave = static_cast<int>(row.skill_6[0]);
}

void GearThorHammer::ReloadData(const Row& row) {
    // The cast comes before the test, so a value below 1 counts as off.
    flyBack = static_cast<int>(row.skill_3[0]) != 0;
    bonusThunder = static_cast<int>(row.skill_4[0]);
    specialSkill = row.skill_6[0] != 0;
}

}  // namespace game
