// What weapons, skills and bosses ask of the battle: who is near, and where the screen ends.
#include "battle/core/core_game.h"
#include "battle_screens/hud/ui_move_joystick.h"
#include "enemies/actors/base_enemy.h"
#include "engine/render/camera.h"
#include "hero/character/player_character.h"

namespace game {

namespace {

using Enemies = List<Ref<BaseEnemy>>;

// So many of `allEnemys` are in order of distance; none at or beyond `kFarthest` is among them.
constexpr int kSortedEnemies = 15;
constexpr float kFarthest = 999;

template <class Test>
Enemies Select(std::span<const Ref<BaseEnemy>> enemies, Test test) {
    Enemies selected;
    for (const auto& enemy : enemies) {
        if (test(*enemy)) selected.push_back(enemy);
    }
    return selected;
}

Ref<BaseEnemy> PickAny(const Enemies& enemies) {
    return enemies.empty() ? nullptr : Random::Pick(enemies);
}

// Moves the nearest enemies to the front, in order. The others, and those that tie, keep their order.
void BringNearestForward(Enemies& enemies) {
    std::vector<std::pair<float, int>> nearest;
    float limit = kFarthest;
    for (int i = 0; i < enemies.Count(); ++i) {
        const std::pair candidate{enemies[i]->disWithCharacter, i};
        if (!(candidate.first < limit)) continue;
        if (nearest.size() == kSortedEnemies) nearest.pop_back();
        nearest.insert(std::ranges::upper_bound(nearest, candidate), candidate);
        if (nearest.size() == kSortedEnemies) limit = nearest.back().first;
    }

    Enemies sorted;
    sorted.reserve(enemies.size());
    for (const auto& [distance, index] : nearest) {
        sorted.push_back(std::move(enemies[index]));
    }
    for (Ref<BaseEnemy>& enemy : enemies) {
        if (enemy) sorted.push_back(std::move(enemy));
    }
    enemies = std::move(sorted);
}

}  // namespace

void CoreGame::SortEnemy() {
    allEnemys.clear();
    for (const auto& character : allCharacter) {
        BaseEnemy* enemy = character->AsEnemy();
        if (enemy && !enemy->isDead && enemy->canTarget) allEnemys.push_back(enemy);
    }
    BringNearestForward(allEnemys);
}

Ref<BaseEnemy> CoreGame::GetEnemyNearst(const Enemies& enemies) {
    const auto nearest =
        std::ranges::min_element(enemies, {}, [](const auto& enemy) { return enemy->disWithCharacter; });
    return nearest != enemies.end() && (*nearest)->disWithCharacter < kFarthest ? *nearest : nullptr;
}

Ref<BaseEnemy> CoreGame::GetClosestEnemyWithPlayer() const {
    return allEnemys.empty() ? nullptr : allEnemys.front();
}

Enemies CoreGame::GetClosestEnemyWithPlayer(int count) const {
    Enemies closest;
    for (int i = 0; i < count && !allEnemys.empty(); ++i) {
        closest.push_back(allEnemys[i < allEnemys.Count() ? i : 0]);
    }
    return closest;
}

Enemies CoreGame::GetClosestEnemyWithPlayer(int count, float distance) const {
    const auto first = std::span(allEnemys).first(Clamp(count, 0, allEnemys.Count()));
    return Select(first, [&](const BaseEnemy& enemy) { return enemy.disWithCharacter <= distance; });
}

Enemies CoreGame::GetClosestEnemyWithEntity(int count, float distance, const EntityGame& entity) const {
    const auto first = std::span(allEnemys).first(Clamp(count, 0, allEnemys.Count()));
    return Select(first, [&](const BaseEnemy& enemy) {
        return Distance(enemy.Position(), entity.Position()) <= distance;
    });
}

Ref<BaseEnemy> CoreGame::GetClosestEnemyWithPlayerRandom(int count, float radius) const {
    const Vec2 hero = PlayerCharacter->Position();
    const auto first = std::span(allEnemys).first(Clamp(count, 0, allEnemys.Count()));
    return PickAny(
        Select(first, [&](const BaseEnemy& enemy) { return Distance(enemy.Position(), hero) < radius; }));
}

Ref<BaseEnemy> CoreGame::GetEnemyRandomWithSize(Vec2 position, float radius, const BaseEnemy* except) const {
    Enemies candidates = GetEnemyWithSize(position, radius);
    candidates.Remove(except);
    return PickAny(candidates);
}

Enemies CoreGame::GetEnemyWithSize(Vec2 position, float radius) const {
    return Select(allEnemys,
                  [&](const BaseEnemy& enemy) { return Distance(enemy.Position(), position) < radius; });
}

Enemies CoreGame::GetEnemyDistanceWithPlayer(Vec2 position, float distance) const {
    return Select(allEnemys,
                  [&](const BaseEnemy& enemy) { return Distance(enemy.Position(), position) <= distance; });
}

Vec2 CoreGame::GetDirectWithPlayer() {
    const Vec2 stick = UIMoveJoystick::Instance()->Offset();
    if (stick != Vec2{0, 0}) return Normalized(stick);
    const game::PlayerCharacter& hero = Hero();
    return Normalized(hero.transTragetCrossHair->Position() - hero.Position());
}

Vec2 CoreGame::GetBoderSize(bool isGlobal) {
    const Ref<Camera> camera = Camera::Main();
    return isGlobal ? camera->View().max : camera->HalfSize();
}

bool CoreGame::IsInsideScreen(Vec2 position) {
    return Camera::Main()->View().Overlaps({position, position});
}

Vec2 CoreGame::ClampPosScreen(Vec2 position) {
    const Vec2 screen = Camera::Main()->WorldToScreen(position);
    return {Clamp(screen.x, 0.f, kScreenWidth), Clamp(screen.y, 0.f, kScreenHeight)};
}

Vec2 CoreGame::ClampPosScreenSpawn(Vec2 position) {
    constexpr float kMargin = 50;
    const Vec2 corner = Camera::Main()->ScreenToWorld({kScreenWidth + kMargin, kScreenHeight + kMargin});
    return {Clamp(position.x, -corner.x, corner.x), Clamp(position.y, -corner.y, corner.y)};
}

Vec2 CoreGame::DirFromAngle(float degrees, bool angleIsGlobal) {
    if (!angleIsGlobal) degrees += Instance()->node->Rotation();
    return Rotated({0, 1}, degrees);
}

void CoreGame::X2Game() {
    Time::SetScale(Time::Scale() == 3 ? 1 : 3);
}

Vec2 CharacterExtension::GetRandomPos(float radius) {
    return CoreGame::Hero().Position() + Random::InsideUnitCircle() * radius;
}

Vec2 CoreGame::RandomDirection() {
    return DirFromAngle(Random::Float(0, 360));
}

}  // namespace game
