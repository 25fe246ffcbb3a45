// What the kind of map decides: where enemies appear, where things may go, and who is too far away.
#include <limits>

#include "battle/core/core_game.h"
#include "battle/waves/level_spawn_mng.h"
#include "enemies/actors/base_enemy.h"
#include "hero/character/player_character.h"

namespace game {

namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();
constexpr float kSquareHalfSide = 7;
constexpr Rect kSquare{{-kSquareHalfSide, -kSquareHalfSide}, {kSquareHalfSide, kSquareHalfSide}};
constexpr Rect kStrip{{-LevelSpawnMng::sizeMapVertical, -kEndless},
                      {LevelSpawnMng::sizeMapVertical, kEndless}};

// On the endless map the ring of spawns is `radius` / this wide.
constexpr float kRingDivisor = 1.2f;
// How far above or below the hero enemies appear on the strip.
constexpr float kStripNearest = 8;
constexpr float kStripFarthest = 9.6f;
// On the square nothing appears closer to the hero.
constexpr float kHeroClearance = 3;

constexpr float kCullAge = 8;
constexpr float kCullDistance = 10;
constexpr float kFetchDistance = 15;

// A spot at that distance from the square's middle.
Vec2 SpotAwayFromHero(float nearest, float farthest) {
    const Vec2 hero = CoreGame::Hero().Position();
    while (true) {
        const float distance = Random::Float(nearest, farthest);
        const Vec2 spot = CoreGame::RandomDirection() * distance;
        if (Distance(spot, hero) > kHeroClearance) return spot;
    }
}

}  // namespace

Vec2 LevelSpawnMng::GetRandomPos() const {
    const Vec2 hero = CoreGame::Hero().Position();
    switch (CoreGame::Instance()->typeModeGamePlay) {
        case TypeModeGamePlay::Infinite: {
            const float distance = Random::Float(radius, radius + radius / kRingDivisor);
            return hero + CoreGame::RandomDirection() * distance;
        }
        case TypeModeGamePlay::Vertical: {
            const float x = Random::Float(-sizeMapVertical, sizeMapVertical);
            const float side = Random::Int(0, 2) == 1 ? 1 : -1;
            return {x, hero.y + side * Random::Float(kStripNearest, kStripFarthest)};
        }
        case TypeModeGamePlay::Square: return SpotAwayFromHero(kSquareHalfSide, kSquareHalfSide);
        default: return {0, 0};
    }
}

Vec2 LevelSpawnMng::GetRandomPosMap() const {
    return SpotAwayFromHero(kSquareHalfSide / 2, kSquareHalfSide);
}

void LevelSpawnMng::InstallMapClamp() {
    const TypeModeGamePlay map = CoreGame::Instance()->typeModeGamePlay;
    if (map == TypeModeGamePlay::Special) return;

    std::optional<Rect> walls;
    if (map == TypeModeGamePlay::Square) walls = kSquare;
    if (map == TypeModeGamePlay::Vertical) walls = kStrip;
    if (walls) {
        CoreGame::DoCampMap.Add([walls](EntityGame& entity) {
            const Vec2 inside = Inside(*walls, entity.Position());
            if (inside != entity.Position()) entity.SetPosition(inside);
        });
    }
    CoreGame::DoCampPos = [walls, director = Ref(this)](Vec2 position) {
        if (director && director->actionFixBox) position = Inside(*director->actionFixBox, position);
        return walls ? Inside(*walls, position) : position;
    };
}

void LevelSpawnMng::KillOutSide() {
    for (const auto& enemy : CoreGame::Instance()->allEnemys) {
        if (enemy->timeLife <= kCullAge || enemy->disWithCharacter <= kCullDistance) continue;
        if (!enemy->IsWorthFetching()) {
            enemy->Kill();
        } else if (enemy->disWithCharacter > kFetchDistance) {
            enemy->SetPosition(GetRandomPos());
        }
    }
}

}  // namespace game
