#include "battle/core/ui_process.h"

#include "battle/waves/level_spawn_mng.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"

namespace game {

REGISTER_COMPONENT(UIProcess);

void UIProcess::Describe(Fields& fields) {
    REQUIRED(iconBoss_, posStart_, timeWave_, maxSizeBar_);
}

void UIProcess::Load(LevelSpawnMng& levelSpawn) {
    levelSpawn_ = &levelSpawn;
    iconBoss_->SetActive(false);
    const List<DataChapter1>& waves = levelSpawn.dataChapter.dataChapter;
    for (int i = 0; i < waves.Count(); ++i) {
        if (waves[i].actionText != WaveWarning::Boss) continue;
        const Ref<Node> mark = Instantiate(*iconBoss_, node);
        mark->SetLocalPosition(posStart_->LocalPosition() + Vec2{maxSizeBar_ * i / (waves.Count() - 1), 0});
        mark->SetActive(true);
        listImage.push_back(mark);
    }
}

void UIProcess::Update() {
    if (!levelSpawn_) return;
    timeWave_->fillAmount =
        Clamp01(levelSpawn_->timeUpdate / levelSpawn_->dataChapter.dataChapter.back().timing);
}

}  // namespace game
