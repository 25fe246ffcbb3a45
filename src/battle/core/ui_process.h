#pragma once

#include "framework/game.h"

namespace game {

class LevelSpawnMng;

// The HUD's wave bar: it fills with the battle clock and carries a mark for each boss.
class UIProcess : public Component {
public:
    List<Ref<Node>> listImage;

    void Load(LevelSpawnMng& levelSpawn);

    void Describe(Fields& fields) override;
    void Update() override;

private:
    // The mark to copy, and the bar's left end; both are children of this node.
    Ref<Node> iconBoss_;
    Ref<Node> posStart_;
    Ref<Image> timeWave_;
    // Pixels.
    float maxSizeBar_ = 0;

    Ref<LevelSpawnMng> levelSpawn_;
};

}  // namespace game
