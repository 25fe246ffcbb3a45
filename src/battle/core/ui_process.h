#pragma once

#include "framework/game.h"

namespace game {

class LevelSpawnMng;

// The HUD's wave bar: it fills with the battle clock and carries a mark for each boss.
class UIProcess : public Component {
public:
    List<Ref<Node>> listImage;
    // The wave of each mark.
    List<int> shakeWave;

    void Load(LevelSpawnMng& levelSpawn);
    // The mark of the wave before the one under way shakes, when it has an animator.
    void ShakeIcon();

    void Describe(Fields& fields) override;
    void Update() override;

private:
    // The mark to copy, and the bar's left end; both are children of this node.
    Ref<Node> iconBoss_;
    // Hidden with the boss mark; the bar marks no mini-boss.
    Ref<Node> iconMiniBoss_;
    Ref<Node> posStart_;
    Ref<Image> timeWave_;
    // Pixels.
    float maxSizeBar_ = 0;

    Ref<LevelSpawnMng> levelSpawn_;
};

}  // namespace game
