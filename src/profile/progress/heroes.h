#pragma once

#include <array>

#include "framework/game.h"

namespace game {

struct HeroItem {
    // A `TypeCharacter` value.
    int mIdCfg = 0;
    // Despite its name, 1 when the hero is owned.
    int mLock = 0;

    bool IsOwned() const { return mLock == 1; }
    std::string Cv2String() const;
};

// Which heroes the player owns and which one goes into battle. Whoever changes them saves.
class Heroes {
public:
    static constexpr int kCount = 7;
    static constexpr int kPiecesToUnlock = 50;

    // Attack, defence and hit points, ready to show.
    using StatTexts = std::array<std::string, 3>;

    // Of the hero in use: bare, and with the skill tree and the worn gear.
    StatTexts GetDataOriginal() const;
    StatTexts GetParams() const;
    // Whether the bag holds the pieces for a hero not yet owned.
    bool IsNoti() const;
    // Null when the roster lacks the hero in use.
    const HeroItem* GetUsingHero() const;
    // Puts the owned heroes first.
    void SortListHero();

    // Adds the heroes that the roster lacks; only the first is owned from the start.
    void CreateData();
    std::string Cv2String() const;
    void ParseFromText(std::string_view text);

    // A `TypeCharacter` value.
    int mIdUsing = 0;
    List<HeroItem> mLsItem;
};

}  // namespace game
