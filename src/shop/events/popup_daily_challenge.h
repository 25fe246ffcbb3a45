#pragma once

#include "framework/ui/popup_base.h"
#include "profile/progress/data_assets.h"

namespace game {

class RewardChest;

// Shows the day's two modifiers and three chests, and starts the battle.
class DailyChallengeController : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    void InitData();
    // Pays the stamina and loads the battle; with too little, offers a refill. If the day has ended
    // under the open popup, it only shows the new day.
    void OpenPlay();

private:
    void InitVisualMap();

    // The hero's modifier, then the enemies'.
    List<Ref<Label>> txtMode_;
    List<Ref<RewardChest>> chests_;
    // The bar ends at the second chest; the third is for a win.
    Ref<Image> mProIn_;
    Ref<Label> costTxt_;
    Ref<Image> mapImg_;
    Ref<Image> bossImg_;
    // Where the boss stands, and as large as it is drawn.
    Ref<Node> bossArea_;
    Asset<DataChapter> dataChapter_;
};

class PopupDailyChallenge : public PopupBase {
public:
    void OnCloseClick() override;
};

}  // namespace game
