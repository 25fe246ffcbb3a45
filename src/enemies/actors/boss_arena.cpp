/*
 * Pens the hero in round a boss and tells the spawner where the fight takes place. `Intialize`
 * fixes the centre, derives the ground from it, fits the walls and hands the box to
 * `levelSpawnMng`. `DoUpdate` then pulls the hero back inside and ends the fence once no enemy is
 * left. `OnUnActive` takes the box away again.
 */
#include "enemies/actors/boss_arena.h"

#include "battle/core/core_game.h"
#include "battle/waves/level_spawn_mng.h"
#include "engine/scene/fields.h"
#include "hero/character/player_character.h"

namespace game {

REGISTER_COMPONENT(EffBoxClampBoss);

void EffBoxClampBoss::Describe(Fields& fields) {
    BaseEff::Describe(fields);
    REQUIRED(sizeBox_, radius_, T_, D_, R_, L_);
}

Rect EffBoxClampBoss::FightingGround() {
    const TypeModeGamePlay map = CoreGame::Instance()->typeModeGamePlay;
    if (map == TypeModeGamePlay::Square) {
        const Vec2 corner{LevelSpawnMng::sizeMapSquare, LevelSpawnMng::sizeMapSquare};
        return {-corner, corner};
    }
    // The strip gives a box of 7.31 by 14.6 and the endless map one of 14.6 by 14.6, reaching half
    // of that to each side of the centre.
    const Vec2 size{map == TypeModeGamePlay::Vertical ? sizeMapVertical : sizeMapIntifite, sizeMapIntifite};
    return {posClampBoss - size / 2.f, posClampBoss + size / 2.f};
}

Vec2 EffBoxClampBoss::ClampPos(Vec2 position) const {
    return Inside({Position() - sizeBox_, Position() + sizeBox_}, position);
}

Vec2 EffBoxClampBoss::ClampBox(Vec2 point) {
    constexpr Vec2 kCorner{sizeMapIntifite, sizeMapIntifite};
    return Inside({-kCorner, kCorner}, point);
}

Vec2 EffBoxClampBoss::GetPosRandomBoss() const {
    return Position() + Random::InsideUnitCircle() * radius_;
}

void EffBoxClampBoss::Intialize() {
    CoreGame& core = *CoreGame::Instance();
    const bool isEndless = core.typeModeGamePlay == TypeModeGamePlay::Infinite;
    if (!isEndless && core.typeModeGamePlay != TypeModeGamePlay::Vertical) return;

    // Must precede `FightingGround`, which reads it.
    posClampBoss = Position();
    const Rect ground = FightingGround();
    R_->SetActive(isEndless);
    L_->SetActive(isEndless);
    T_->SetScale({ground.Size().x, T_->Scale().y});
    D_->SetScale({ground.Size().x, D_->Scale().y});
    core.levelSpawnMng->actionFixBox = ground;
    isUp_ = true;
}

void EffBoxClampBoss::DoUpdate() {
    posClampBoss = Position();
    PlayerCharacter& hero = CoreGame::Hero();
    const Vec2 inside = ClampPos(hero.Position());
    if (inside != hero.Position()) hero.SetPosition(inside);
    if (CoreGame::Instance()->levelSpawnMng->CountEnemy() == 0) DoDestroy();
}

void EffBoxClampBoss::OnUnActive() {
    BaseEff::OnUnActive();
    // `isUp_` is set only when `Intialize` got as far as handing over the box, so a fence that
    // returned early there leaves `actionFixBox` alone.
    if (std::exchange(isUp_, false)) CoreGame::Instance()->levelSpawnMng->actionFixBox.reset();
}

}  // namespace game
