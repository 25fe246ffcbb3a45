/*
 * Picks a walking direction by scoring standing still and 16 headings against what surrounds the
 * hero. Each choice first rebuilds the threats, the prizes and the aim, and the scoring then reads
 * them, so the looks must come before it. Threats are moved along their measured speeds to guess
 * the danger at several moments ahead. The positions of this look, the heading and the facing are
 * kept for the next choice.
 */
#include "drive/steering.h"

#include "battle/core/base_eff.h"
#include "battle/core/core_game.h"
#include "battle/core/items.h"
#include "enemies/actors/base_enemy.h"
#include "engine/render/camera.h"
#include "hero/bullets/base_bullet.h"
#include "hero/character/player_character.h"
#include "hero/weapons/base_weapon.h"

namespace drive {

namespace {

constexpr int kDirections = 16;
constexpr float kHeroRadius = 0.35f;
// Danger begins this far from a threat's edge.
constexpr float kComfort = 0.8f;
// Weapons reach an enemy that is this near.
constexpr float kFightingDistance = 2.5f;
// Anything faster has been put there, not walked.
constexpr float kFastestThreat = 25;

// What it is worth to face the target, for a weapon that strikes where the hero faces.
constexpr float kAimWorth = 0.9f;

bool NeedsAiming(TypeWeapon weapon) {
    return weapon != TypeWeapon::Ninja && weapon != TypeWeapon::ThorHammer &&
           weapon != TypeWeapon::NoneWeapon;
}

bool IsSeen(Vec2 position, float radius) {
    const Rect view = Camera::Main()->View();
    return view.Overlaps({position - radius, position + radius});
}

// The segment runs from center - half to center + half. With center (0, 0), half (2, 0) and point
// (5, 0), the projection 10 / 4 is clamped to 1, so the distance is 3, measured from the end (2,
// 0). A zero half makes it the distance to the center.
float DistanceToSegment(Vec2 point, Vec2 center, Vec2 half) {
    const float reach = Dot(half, half);
    const float along = reach > 0 ? Clamp(Dot(point - center, half) / reach, -1, 1) : 0;
    return Distance(point, center + half * along);
}

float WorthOf(const BaseItem& item) {
    const PlayerCharacter& hero = CoreGame::Hero();
    // Worth nothing at full health, and close to 12 when hardly any is left.
    if (dynamic_cast<const ItemHealth*>(&item)) return 12 * (1 - hero.hpCurr / hero.GetHp());
    if (dynamic_cast<const ItemBox*>(&item)) return 8;
    if (dynamic_cast<const ItemExp*>(&item) || dynamic_cast<const ItemGold*>(&item)) return 1;
    return 4;
}

}  // namespace

void Steering::LookForThreats(float seconds) {
    threats_.clear();
    pressure_ = 0;
    // Taking the old positions out leaves the map empty, so it keeps only colliders seen at this
    // look. One that leaves the view has no speed measured when it first returns.
    const std::map<uint64_t, Vec2> before = std::exchange(lastSeen_, {});
    for (const Ref<Collider>& collider : FindAll<Collider>()) {
        const Node& node = *collider->node;
        if (node.layer != ConfigGame::LayerEnemy && node.layer != ConfigGame::LayerBulletEnemy) continue;
        const Ref<BaseEnemy> enemy = node.GetInParent<BaseEnemy>();
        if (!collider->IsRunning() || (enemy && enemy->isDead)) continue;

        const Transform& place = node.WorldTransform();
        Threat threat{.center = place(collider->offset), .weight = enemy && !enemy->IsBoss() ? 1.f : 2.5f};
        if (const auto circle = collider.As<CircleCollider>())
            threat.radius = circle->radius * node.WorldScale().x;
        if (const auto box = collider.As<BoxCollider>()) {
            // The longer half axis becomes the segment and the shorter one the radius. An upright
            // box of 4 by 2 gives half (2, 0) and radius 1, a capsule that covers the corners and
            // reaches 1 beyond the short sides.
            const Vec2 across = place.x * box->size.x * 0.5f;
            const Vec2 up = place.y * box->size.y * 0.5f;
            threat.half = Length(across) > Length(up) ? across : up;
            threat.radius = std::min(Length(across), Length(up));
        }
        if (!IsSeen(threat.center, threat.radius + Length(threat.half))) continue;

        lastSeen_[collider->Serial()] = threat.center;
        if (const auto last = before.find(collider->Serial()); last != before.end()) {
            const Vec2 velocity = (threat.center - last->second) / seconds;
            if (Length(velocity) < kFastestThreat) threat.velocity = velocity;
        }
        if (enemy && enemy->disWithCharacter < 2 * kFightingDistance) pressure_ += enemy->IsBoss() ? 20 : 1;
        threats_.push_back(threat);
    }
    for (const Ref<BaseEff>& effect : CoreGame::Instance()->allEff) {
        // Counts as a circle that stays where it is, and adds nothing to the pressure.
        if (effect->ClassName() == "EffWaring")
            threats_.push_back({.center = effect->Position(), .radius = 1.3f, .weight = 2});
    }
}

void Steering::LookForPrizes() {
    const CoreGame& core = *CoreGame::Instance();
    prizes_.clear();
    for (const Ref<BaseItem>& item : core.allItem) {
        if (!item->isCollect && IsSeen(item->Position(), 0))
            prizes_.push_back({item->Position(), WorthOf(*item)});
    }
    // With nobody in reach, the fight is where the nearest enemy is.
    const Ref<BaseEnemy> nearest = core.GetClosestEnemyWithPlayer();
    if (nearest && nearest->disWithCharacter > kFightingDistance) prizes_.push_back({nearest->Position(), 2});
}

void Steering::LookForTarget() {
    const PlayerCharacter& hero = CoreGame::Hero();
    const Ref<BaseEnemy> nearest = CoreGame::Instance()->GetClosestEnemyWithPlayer();
    const bool aims = nearest && NeedsAiming(hero.mainWeapon->typeWeapon) && IsSeen(nearest->Position(), 0);
    toTarget_ = aims ? Normalized(nearest->Position() - hero.Position()) : Vec2{0, 0};
}

float Steering::DangerAt(Vec2 place, float seconds) const {
    float danger = 0;
    for (const Threat& threat : threats_) {
        const Vec2 center = threat.center + threat.velocity * seconds;
        const float gap = DistanceToSegment(place, center, threat.half) - threat.radius - kHeroRadius;
        // Zero from a gap of 0.8 upward, 1 when the edges touch, and at most 1.5, reached at an
        // overlap of 0.4. Squaring makes a gap of 0.4 count only a quarter as much as a touch.
        const float closeness = Clamp(1 - gap / kComfort, 0, 1.5f);
        danger += threat.weight * closeness * closeness;
    }
    return danger;
}

float Steering::Score(Vec2 direction) const {
    const PlayerCharacter& hero = CoreGame::Hero();
    const auto placeAfter = [&](float seconds) {
        return CoreGame::ClampPos(hero.Position() +
                                  direction * (PlayerCharacter::kStride * hero.speed * seconds));
    };
    // A small bonus for keeping the last heading, so that nearly equal choices do not make the
    // hero turn back and forth.
    float score = 0.15f * Dot(direction, heading_);
    for (const float seconds : {0.12f, 0.25f, 0.4f, 0.6f, 0.85f}) {
        // Near moments weigh more: danger counts 3.24 times at 0.12 seconds and 1.05 times at
        // 0.85.
        score -= DangerAt(placeAfter(seconds), seconds) * (1.2f - seconds) * 3;
    }
    // A hero who stands still keeps facing the way it last walked.
    const Vec2 facing = direction == Vec2{0, 0} ? facing_ : direction;
    // The power makes the bonus narrow: 0.9 straight at the target, about 0.48 at 22.5 degrees off
    // and 0.06 at 45. Without the max, the even power would reward facing directly away.
    score += kAimWorth * std::pow(std::max(Dot(facing, toTarget_), 0.f), 8.f);
    // Walls are where a hero gets cornered.
    const Vec2 farAhead = hero.Position() + direction * 2.5f;
    score -= 0.4f * Distance(farAhead, CoreGame::ClampPos(farAhead));

    const Vec2 next = placeAfter(0.25f);
    // However large the gain grows, the return below keeps its share of the score under 2.5 / 0.7,
    // about 3.6.
    float gain = 0;
    for (const Prize& prize : prizes_) {
        // By ratio, so that the nearest wins: amid a ring of crystals the differences would cancel out.
        const float nearer =
            (0.3f + Distance(hero.Position(), prize.position)) / (0.3f + Distance(next, prize.position));
        // A step of 0.3 toward a prize 1 away gives the ratio 1.3 / 1.0, so a worth of 2 adds 0.3;
        // from 10 away it adds only 0.03.
        gain += 0.5f * prize.worth * (nearer - 1);
    }
    // However much lies there, it is not worth a hit.
    return score + 2.5f * gain / (1 + std::abs(gain) * 0.7f);
}

Vec2 Steering::Choose(float seconds) {
    LookForThreats(seconds);
    LookForPrizes();
    LookForTarget();
    Vec2 best{0, 0};
    // Standing still is the mark to beat, and a tie leaves the earlier choice in place.
    float bestScore = Score(best);
    for (int i = 0; i < kDirections; ++i) {
        const Vec2 direction = Rotated({1, 0}, 360.f * i / kDirections);
        if (const float score = Score(direction); score > bestScore) {
            best = direction;
            bestScore = score;
        }
    }
    // Standing still must not clear the facing, which the next scores need to judge the aim.
    if (best != Vec2{0, 0}) facing_ = best;
    return heading_ = best;
}

}  // namespace drive
