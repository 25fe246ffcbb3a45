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

// A test reads little of each enemy, so a walk over the crowd asks for its handle's record and its start, and
// then for its node's transform, well ahead. The stages are written out here, not handed to a shared walk
// as functions: handed over so, a stage that only prefetches was left out by the compiler.
template <class Test>
Enemies Select(std::span<const Ref<BaseEnemy>> enemies, Test test) {
    constexpr size_t kHandleDistance = 16;
    constexpr size_t kNodeDistance = 8;
    Enemies selected;
    for (size_t i = 0; i < enemies.size(); ++i) {
        if (i + kHandleDistance < enemies.size()) enemies[i + kHandleDistance].Prefetch();
        if (i + kNodeDistance < enemies.size()) {
            if (const BaseEnemy* next = enemies[i + kNodeDistance].Get()) next->node->PrefetchTransform();
        }
        if (test(*enemies[i])) selected.push_back(enemies[i]);
    }
    return selected;
}

Ref<BaseEnemy> PickAny(const Enemies& enemies) {
    return enemies.empty() ? nullptr : Random::Pick(enemies);
}

// The nearest enemies offered, in order of distance and then of their index; none at or beyond `kFarthest`.
class Nearest {
public:
    void Offer(float distance, int index) {
        const std::pair candidate{distance, index};
        if (!(candidate.first < limit_)) return;
        if (nearest_.size() == kSortedEnemies) nearest_.pop_back();
        nearest_.insert(std::ranges::upper_bound(nearest_, candidate), candidate);
        if (nearest_.size() == kSortedEnemies) limit_ = nearest_.back().first;
    }

    // Moves them to the front, in order. The others, and those that tie, keep their order.
    void BringForward(Enemies& enemies) const {
        std::array<int, kSortedEnemies> taken{};
        const auto chosen = std::span(taken).first(nearest_.size());
        Enemies sorted;
        sorted.reserve(enemies.size());
        for (size_t i = 0; i < nearest_.size(); ++i) {
            chosen[i] = nearest_[i].second;
            sorted.push_back(std::move(enemies[chosen[i]]));
        }
        std::ranges::sort(chosen);
        auto next = chosen.begin();
        for (int i = 0; i < enemies.Count(); ++i) {
            if (next != chosen.end() && *next == i) {
                ++next;
            } else {
                sorted.push_back(std::move(enemies[i]));
            }
        }
        enemies = std::move(sorted);
    }

private:
    std::vector<std::pair<float, int>> nearest_;
    float limit_ = kFarthest;
};

}  // namespace

// One pass over the characters, which lie scattered over the heap: each is asked for some characters ahead,
// first its handle's record and its start, then the fields read here.
void CoreGame::SortEnemy() {
    constexpr int kHandleDistance = 8;
    constexpr int kObjectDistance = 4;
    allEnemys.clear();
    Nearest nearest;
    for (int i = 0; i < allCharacter.Count(); ++i) {
        if (i + kHandleDistance < allCharacter.Count()) allCharacter[i + kHandleDistance].Prefetch();
        if (i + kObjectDistance < allCharacter.Count()) {
            if (const BaseCharacter* next = allCharacter[i + kObjectDistance].Get()) next->PrefetchTarget();
        }
        BaseEnemy* enemy = allCharacter[i]->AsEnemy();
        if (!enemy || enemy->isDead || !enemy->canTarget) continue;
        nearest.Offer(enemy->disWithCharacter, allEnemys.Count());
        allEnemys.push_back(enemy);
    }
    nearest.BringForward(allEnemys);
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
