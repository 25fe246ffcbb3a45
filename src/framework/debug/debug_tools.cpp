/*
 * Shows and changes a running scene for testing. `MyLog` polls the battle each frame and rebuilds
 * its whole text from the hero, the attack rows and the level state. The other components act on
 * the time scale, their own node or the log, and share no state with it.
 */
#include "framework/debug/debug_tools.h"

#include "battle/core/core_game.h"
#include "battle/core/ctrl_level_up.h"
#include "battle_screens/hud/fixed_sticks.h"
#include "engine/io/input.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "hero/character/player_character.h"
#include "hero/skills/base_skill.h"
#include "hero/weapons/base_weapon.h"

namespace game {

namespace {

std::string Line(std::string_view caption, std::string_view amount) {
    return fmt::format("{} : {}\n", caption, amount);
}

// Converts first, then hands over to the text overload, which owns the layout.
std::string Line(std::string_view caption, float amount) {
    return Line(caption, ToText(amount));
}

// Gives weapon and skills one common layout, though they name their fields differently. The effect
// time is text because a weapon has none and leaves it blank.
struct AttackRow {
    std::string name;
    float cooldown;
    float lifetime;
    float size;
    float speed;
    std::string effectTime;
    float attackBonus;

    std::string Text() const {
        return fmt::format(
            "{} : CountDownSkill : {} -- TimeLife : {} -- SizeSkill: {} -- SpeedSkill: {} -- TimeEff: {} -- "
            "AtkBonus: {} -- \n",
            name, ToText(cooldown), ToText(lifetime), ToText(size), ToText(speed), effectTime,
            ToText(attackBonus));
    }
};

// One line for the main weapon, if there is one, then one for each current skill. A hero with
// neither gives an empty string.
std::string AttackRows(const PlayerCharacter& hero) {
    std::string rows;
    if (const auto& weapon = hero.mainWeapon) {
        rows += AttackRow{EnumName(weapon->typeWeapon),
                          weapon->fireReload,
                          weapon->timeLifeActiveBullet,
                          weapon->sizeSkillActive,
                          weapon->speedBulletActive,
                          "",
                          weapon->atkBounus}
                    .Text();
    }
    for (const auto& skill : hero.allSkillsCurr) {
        rows += AttackRow{EnumName(skill->typeSkill),
                          skill->timeDelaySkill,
                          skill->timeLifeActiveSkill,
                          skill->sizeSkillActive,
                          skill->speedSkillActive,
                          ToText(skill->timeEff),
                          skill->atkBounus}
                    .Text();
    }
    return rows;
}

}  // namespace

REGISTER_COMPONENT(MyLog);
REGISTER_COMPONENT(HackSpeed);
REGISTER_COMPONENT(CubeControl);
REGISTER_COMPONENT(TestCampPos);
REGISTER_COMPONENT(VectorEventInputProcessor);

void MyLog::Update() {
    const Ref<CoreGame> core = CoreGame::Instance();
    // Until both the battle and its hero exist, the label keeps whatever text it had.
    if (!core || !core->PlayerCharacter) return;
    const PlayerCharacter& hero = *core->PlayerCharacter;
    const CtrlLevelUp& levels = *core->levelUpMng;
    const List<std::string> lines{
        Line("Atk", hero.GetAtk()),
        Line("Def", hero.GetDef()),
        Line("Hp", hero.GetHp()),
        Line("Regen", hero.BonusPasstive.mBonusRecoverHp),
        Line("Hp when kill monster ", hero.BonusSkillPoint.restoreHPWhenDead),
        Line("Perk  ", "::::::"),
        Line("", AttackRows(hero)),
        Line("Speed  ", hero.speed),
        Line("Crit  ", hero.bonusCrit),
        Line("Damage Crit  ", hero.bonusDamageCrit),
        Line("Drop Frag  ", ToText(hero.changeDropEquipment) + " ::  " + ToText(hero.changeDropMaterial)),
        Line("Exp", ToText(levels.expCurr) + " / " + ToText(levels.BandWidth())),
    };
    // Joined with nothing between, as each line brings its own line break. The attack rows pass
    // through `Line` with an empty caption, so the first row starts with " : " and a blank line
    // follows the last.
    node->Get<Label>()->text = Join(lines, "");
}

void HackSpeed::Describe(Fields& fields) {
    OPTIONAL(timeScale);
}

void HackSpeed::Start() {
    // The field is read only here, so changing it later has no effect.
    Time::SetScale(timeScale);
}

void CubeControl::Describe(Fields& fields) {
    OPTIONAL(speed);
}

void CubeControl::Update() {
    using namespace Brackwater::Input;
    // All three sticks are needed: if one is missing, the others do nothing either.
    if (!JoystickMove::instance || !JoystickRotate::instance || !JoystickFire::instance) return;
    Steer(JoystickMove::instance->Offset(), JoystickRotate::instance->Offset(),
          JoystickFire::instance->Fire());
}

void CubeControl::Steer(Vec2 move, Vec2 look, bool firing) {
    // Scaled by the frame time, so the pace does not depend on the frame rate. At speed 0.1, a
    // move of (1, 0) held for a second adds up to 0.1 units.
    node->Translate(move * speed * Time::Delta());
    // A zero vector has no direction, so the node keeps its last heading while the look stick
    // rests.
    if (look != Vec2{0, 0}) node->SetRotation(AngleOf(look));
    // Logs on every frame in which `firing` is true.
    if (firing) Log::Info("fire");
}

void TestCampPos::Update() {
    if (!Input::DebugKeyDown("T")) return;
    const Vec2 size = CoreGame::GetBoderSize(false);
    Log::Info("pos : ({:.2f}, {:.2f})", size.x, size.y);
}

}  // namespace game
