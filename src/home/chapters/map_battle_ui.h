#pragma once

#include "engine/anim/tween.h"
#include "profile/progress/data_assets.h"

namespace game {

// The current map on the battle tab: its name, its picture, and its boss pacing to and fro.
class MapBattleUi : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void InitData();
    Routine LoopPosBoss(float idleSeconds);
    // Sets off towards `x`, and turns round there.
    void WalkTo(float x);

    Asset<DataChapter> data_;
    Ref<Image> mainMapImg_;
    Ref<Node> bossHolder_;
    Ref<Label> nameChap_;
    Ease ease_ = Ease::Linear;

    Ref<Node> curr_;
};

}  // namespace game
