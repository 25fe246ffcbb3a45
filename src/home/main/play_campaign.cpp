/*
 * Turns a press of Play into a running battle: stamina is paid, listeners hear of the new balance,
 * and the battle scene is loaded with the profile's chapter, map and hero. Payment comes first, so
 * a refusal returns before anything else has happened.
 */
#include "home/main/play_campaign.h"

#include "battle/core/core_game.h"
#include "battle_screens/results/battle_mode.h"
#include "framework/audio/sound_manager.h"
#include "framework/core/events.h"
#include "framework/ui/menu.h"
#include "framework/ui/popup_loading.h"
#include "profile/progress/game_progress.h"
#include "profile/progress/heroes.h"
#include "profile/progress/stamina.h"
#include "profile/user.h"
#include "shop/refills/popup_stamina.h"

namespace game {

bool PayForBattle(const BattleMode& mode) {
    Stamina& stamina = *User::Instance()->mStamina;
    if (stamina.mCurrStamina >= mode.StaminaCost()) return stamina.UsingStamina(mode.StaminaCost());
    PopupUI::Instance()->Show<PopupStamina>(ShowType::NotHide);
    return false;
}

void PlayCampaign() {
    const User& user = *User::Instance();
    const BattleMode& campaign = BattleMode::Of(TypeChallenge::Traditional);
    if (!PayForBattle(campaign)) return;
    EventDispatcher::Instance()->Dispatch(EventKey::OnResChanged);

    // The profile's numbers are one lower than the battle's: a stored chapter 0 and map 4 start as
    // chapter 1, level 5.
    const int chapter = user.mGamePrg->mCurrChapter + 1;
    const int level = user.mGamePrg->mCurrMap + 1;
    campaign.LogStart(chapter, level);
    SoundManager::Instance()->PauseBackgroundMusic();
    // The callback carries copies of both numbers, since it may run after this function has
    // returned. The hero is read only then.
    PopUpLoading::Instance()->LoadScence(kBattleScene, [chapter, level] {
        const auto hero = static_cast<TypeCharacter>(User::Instance()->mHeroes->mIdUsing);
        CoreGame::Instance()->Intialize(chapter, level, hero, TypeChallenge::Traditional);
    });
}

}  // namespace game
