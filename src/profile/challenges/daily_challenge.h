#pragma once

#include "framework/core/text_keys.h"
#include "profile/claim_status.h"
#include "profile/prize.h"

namespace game {

// The modifiers of the daily challenge: the hero's side, then from `ShieldBlockDamage` the enemies'.
// `NotAutoHP` is never drawn and has no text.
NAMED_ENUM(TypeDailyChallenge, PerRandom, PerkLevelUp2Perk, BonusExp, BonusSpeed, Olaf, FixStatusCharacter,
           Revival, BonusRadius, BonusCCEff, DecreAllDamageBullet, DecreDamageEngage, IncreDamagExtra,
           ShieldBlockDamage, PerkX2HpMonster, PerkX2SpeedMonster, Dark, NotIdle, MoreExpToLevelUp,
           SpawnMiniBoss, ImmuneEnemyCC, FastTime, SpawnMiniBoss124, NotAutoHP);

// The one special battle of an install day: what was drawn for it, and its three chests.
class DailyChallenge {
public:
    static constexpr int kChests = 3;
    // What a lost battle must last to open the first two chests.
    static constexpr std::array<int, 2> kSecondsForChest{180, 240};

    static const Prize& ChestPrize(int index);
    // In the player's language.
    static std::string GetModifierText(TypeDailyChallenge modifier);

    // Draws anew on a new install day. Needs the server time.
    void InitData();
    // After a defeat, and after a victory.
    void SetTimeFinish(int second);
    void SetFinish();
    void GetReward(int index);

    std::string Cv2String() const;
    void ParseFromText(std::string_view text);

    // The install day of the draw.
    int mRetention = -1;
    // Which of the level files is played.
    int mFile = 0;
    // `mStat` and `mTypeMap` are drawn and saved, but change nothing.
    int mStat = 0;
    // Per cent.
    int mPowerHero = 0;
    int mPowerEne = 0;
    int mTypeMap = 0;
    TypeDailyChallenge mIdBuffHero{};
    TypeDailyChallenge mIdBuffEnemy{};
    std::array<ClaimStatus, kChests> mSttRw{ClaimStatus::Locked, ClaimStatus::Locked, ClaimStatus::Locked};
};

}  // namespace game
