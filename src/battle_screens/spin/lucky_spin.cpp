#include "battle_screens/spin/lucky_spin.h"

#include "battle/core/core_game.h"
#include "battle_screens/perks/gacha_controller.h"
#include "battle_screens/perks/shuffle.h"
#include "profile/progress/game_progress.h"
#include "profile/user.h"

namespace game::LuckySpin {
namespace {

// On a chapter's first map; the second pays twice as much, and so on.
constexpr int kGoldAmounts[] = {100, 150, 200, 300, 500};

// The chance of at most one upgrade, of at most two ..., when every reel could give one.
constexpr float kAtMost[] = {0.25f, 0.5f, 0.75f, 0.9f};

// A perk, and the upgrades that it can still take in this spin.
struct RemainSlotData {
    int id;
    int remain;
};

bool Chance(float share) {
    return Random::Value() <= share;
}

List<RemainSlotData> Candidates(GachaController& model) {
    model.FetchingReceivedData();
    List<RemainSlotData> pool;
    for (const List<int>* received : {&model.activeReceiveds, &model.passiveReceiveds}) {
        for (int id : *received) {
            const int top = model.IsActiveContainPassiveEvo(id) ? Perk::kEvolved : Perk::kFullStars;
            pool.push_back({id, Perk::IsSpecial(id) ? 1 : top - model.GetLevelOfPerk(id)});
        }
    }
    return pool;
}

// The perks to raise, in order: those about to evolve come first, the others by chance.
List<int> DrawUpgrades(GachaController& model) {
    int possible = 0;
    List<int> ids;
    List<RemainSlotData> pool;
    for (const RemainSlotData& candidate : Candidates(model)) {
        possible += candidate.remain;
        if (model.GetLevelOfPerk(candidate.id) == Perk::kFullStars) {
            ids.push_back(candidate.id);
        } else {
            pool.push_back(candidate);
        }
    }
    const int count = ProcessingRate(possible);
    while (ids.Count() < count) {
        const int index = Random::Int(0, pool.Count());
        ids.push_back(pool[index].id);
        if (--pool[index].remain == 0) pool.RemoveAt(index);
    }
    ids.resize(count);
    return ids;
}

List<CardGetInfo> RaisePerks(GachaController& model) {
    List<CardGetInfo> cards;
    for (int id : DrawUpgrades(model)) {
        // An earlier prize of this spin may have taken a special card off the offer.
        model.FetchingReceivedData();
        if (Perk::IsSpecial(id) && !model.SpecialId.Contains(id)) continue;
        model.TryUnlockingPerk(id);
        cards.push_back({id, model.GetLevelOfPerk(id)});
    }
    return cards;
}

// Credits one reel's gold, and answers what that came to with the hero's bonuses.
int GetRandomGold() {
    const int amount = kGoldAmounts[Random::Int(0, std::ssize(kGoldAmounts))];
    const int mapNumber = User::Instance()->mGamePrg->mCurrMap + 1;
    return static_cast<int>(CoreGame::Instance()->AddGold(static_cast<float>(amount * mapNumber)));
}

}  // namespace

List<CardGetInfo> Spin(bool goldOnly) {
    List<CardGetInfo> cards;
    if (!goldOnly) cards = RaisePerks(*GachaController::Instance());
    while (cards.Count() < kReels) {
        cards.push_back({Perk::kGold, GetRandomGold()});
    }
    ExLuck::Shuffle(cards);
    return cards;
}

int ProcessingRate(int possible) {
    if (possible <= 1) return possible;
    if (possible == 2) return Chance(0.5f) ? 2 : 1;
    if (possible == 3) return Chance(0.33f) ? 3 : Chance(0.66f) ? 2 : 1;
    if (possible == 4) return Chance(0.2f) ? 4 : Chance(0.4f) ? 3 : 2;
    return 1 + static_cast<int>(std::ranges::lower_bound(kAtMost, Random::Value()) - std::begin(kAtMost));
}

}  // namespace game::LuckySpin
