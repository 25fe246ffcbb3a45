#pragma once

#include "engine/anim/tween.h"
#include "framework/ui/panel.h"
#include "profile/progress/data_assets.h"

namespace game {

class ChallengeElement;

// Despite its name, the tab of the challenge modes: a card for each mode that is open today or still has a
// chest to claim. Without the server time all are closed.
class ScreenEquipment : public Panel {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    void InitData(bool isOnline);
    // The start buttons of the six cards, in their order.
    void OpenMode1() { OpenMode(1); }
    void OpenMode2() { OpenMode(2); }
    void OpenMode3() { OpenMode(3); }
    void OpenMode4() { OpenMode(4); }
    void OpenMode5() { OpenMode(5); }
    void OpenMode6() { OpenMode(6); }
    // `number` counts the cards from 1.
    void OpenMode(int number);

    // By the mode's slot in the profile.
    List<Ref<ChallengeElement>> Challenges_;
    Ref<ScrollView> myScr_;
    Ref<Node> offlineHint_;
    Asset<DataSlotChallenge> DATA_;
    Ease myEase_ = Ease::OutBack;
};

}  // namespace game
