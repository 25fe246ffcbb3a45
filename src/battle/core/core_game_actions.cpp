// What many parts of the battle do alike: gains, texts, drops and pushes.
#include "battle/core/ctrl_level_up.h"
#include "battle/core/eff_text.h"
#include "battle/core/game_eff.h"
#include "battle/core/graph.h"
#include "battle/core/items.h"
#include "enemies/actors/base_enemy.h"
#include "engine/anim/skeleton.h"
#include "hero/character/player_character.h"

namespace game {

namespace {

constexpr float kFirstFragmentAngle = 45;
constexpr float kPushRadius = 3;
constexpr float kPushSeconds = 0.8f;
constexpr float kWipeSeconds = 0.5f;

TypeFragment RandomDesign() {
    return Random::Between(TypeFragment::WeaponDesign, TypeFragment::BootsDesign);
}

TypeFragment RandomGearPiece() {
    return Random::Between(TypeFragment::LazerSword, TypeFragment::HunterNecklet);
}

// Runs after each of the hero's updates, and answers true when the window has closed.
class RebirthWindow {
public:
    bool operator()(PlayerCharacter& hero) {
        // `blink_` climbs from 0 to 1 at 1.5 per second and then starts over, so one sweep of the
        // alpha curve takes about two thirds of a second.
        hero.animHero->node->tint.a = Graph::Instance()->animPingPong.Evaluate(blink_);
        blink_ += Time::Delta() * kBlinksPerSecond;
        if (blink_ > 1) blink_ = 0;

        timeLeft_ -= Time::Delta();
        // With `timeLeft_` starting at 2, the push falls about 0.2 seconds into the window. The
        // condition stays true from then on, so `hasPushed_` is what keeps it to a single push.
        if (timeLeft_ < kPushAt && !std::exchange(hasPushed_, true)) {
            for (const auto& enemy : CoreGame::Instance()->GetEnemyWithSize(hero.Position(), kRadius)) {
                enemy->DoGetHitKnockBackNoMass(kKnockSeconds, kForce, 0);
            }
        }
        if (timeLeft_ >= 0) return false;

        // Undoes what `DoPushAway()` set. The alpha is put back too, as the window may close in
        // the middle of a blink.
        hero.immuneDamge = false;
        hero.pauseWeapon = false;
        hero.animHero->node->tint.a = 1;
        return true;
    }

private:
    static constexpr float kBlinksPerSecond = 1.5f;
    static constexpr float kPushAt = 1.8f;
    static constexpr float kRadius = 4;
    static constexpr float kKnockSeconds = 1;
    static constexpr float kForce = 5;

    float timeLeft_ = 2;
    float blink_ = 0;
    bool hasPushed_ = false;
};

}  // namespace

void CoreGame::AddExp(int exp) {
    const game::PlayerCharacter& hero = *PlayerCharacter;
    // The bonuses are summed before they multiply: 10 exp with bonuses of 0.1 and 0.2 gives 13,
    // not 13.2. The skill point bonus is divided by 100 to join the sum.
    levelUpMng->expCurr +=
        exp * (1 + hero.BonusConfigCharacter.bonusExp + hero.characterSuit.bonusGear.bonusExp +
               hero.bonusExp + hero.BonusSkillPoint.bonusExp / 100);
}

float CoreGame::AddGold(float gold) {
    Log::Debug("Gold : {}", ToText(gold));
    const game::PlayerCharacter& hero = *PlayerCharacter;
    const float amount =
        gold * (1 + hero.BonusPasstive.mBonusGoldCollect + hero.characterSuit.bonusGear.bonusGold);
    // The cast cuts the fraction off on every call and carries nothing over: 5 gold with bonuses
    // of 0.25 and 0.1 credits 6 and returns 6.75, while two calls worth 0.5 credit nothing. At the
    // top of its range the total stays put instead of wrapping round.
    resourceGame.gold = SaturatingAdd(resourceGame.gold, static_cast<int64_t>(amount));
    ShowText("+" + ToText(amount) + " Gold", colors::kYellow);
    return amount;
}

void CoreGame::ShowText(std::string text, Color color) {
    Take<EffText>()->SetText(std::move(text), PlayerCharacter->Position(), color, TypeText::None,
                             /*tilt=*/false,
                             /*followPlayer=*/true);
}

void CoreGame::SpawnFrag(const BaseEnemy& enemy) {
    if (typeChallenge != TypeChallenge::Traditional) return;
    const TypeFragment design = RandomDesign();
    TypeFragment piece = RandomGearPiece();
    // Draws again until it is another piece, so the sure drop never holds this one. The drop by
    // luck below has no such exclusion.
    while (piece == TypeFragment::MjolnirHammer) {
        piece = RandomGearPiece();
    }
    DropFragments(enemy.Position(), {design, piece});
}

void CoreGame::SpawnFragRandomFragmentAndEquip(const BaseEnemy& enemy) {
    List<TypeFragment> fragments;
    // Two separate rolls, so a boss may leave both pieces, one or none.
    if (Random::Value() < PlayerCharacter->changeDropEquipment) fragments.push_back(RandomDesign());
    if (Random::Value() < PlayerCharacter->changeDropMaterial) fragments.push_back(RandomGearPiece());
    DropFragments(enemy.Position(), fragments);
}

void CoreGame::DropFragments(Vec2 center, const List<TypeFragment>& fragments) {
    for (int i = 0; i < fragments.Count(); ++i) {
        // The pieces lie one unit from the centre, evenly around it: a single one at 45 degrees,
        // two at 45 and 225. An empty list never gets to the division.
        const auto item =
            Spawn<ItemFrag>(center + DirFromAngle(360 / fragments.Count() * i + kFirstFragmentAngle));
        item->Initlize();
        // Early enough, as the item is still on its wait list and has its first update in a later
        // frame.
        item->frag = fragments[i];
    }
}

Ref<EffShadown> CoreGame::Shadown(Node& follow, Vec2 offset, Vec2 size) {
    const Ref<EffShadown> shadow = GameEff::ShowEff<EffShadown>(follow.Position());
    shadow->SetUp(offset, follow, size);
    return shadow;
}

void CoreGame::DoPushAway() {
    PlayerCharacter->immuneDamge = true;
    PlayerCharacter->pauseWeapon = true;
    GameEff::ShowEff<EffReborn>(*PlayerCharacter);
    // The flags set above are cleared by this window alone. Its time runs only with the hero's
    // updates, so a pause does not use it up.
    doSomethingUpdatePlayer.AddUntil(RebirthWindow());
}

void CoreGame::DoPushAway(const EntityGame& center, float force) {
    for (const auto& enemy : GetEnemyWithSize(center.Position(), kPushRadius)) {
        // The centre may be an enemy itself, and would then be found at distance 0, with no
        // direction to be pushed in.
        if (enemy.Get() == &center) continue;
        enemy->DoGetHitKnockBackNoMass(kPushSeconds, force, 0,
                                       Normalized(center.Position() - enemy->Position()));
    }
}

// Reaches the enemies that could be aimed at when `SortEnemy` last ran. Those that cannot be
// targeted, or are still waiting to join, are spared.
void CoreGame::DoDeadAll() {
    for (const auto& enemy : allEnemys) {
        enemy->DoDead(kWipeSeconds);
    }
}

}  // namespace game
