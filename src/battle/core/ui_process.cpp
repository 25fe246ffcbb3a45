/*
 * Draws the progress of the waves as a bar that fills with time, with a copied mark for each boss
 * wave. `Load` must come first: it fills `listImage` and `shakeWave` in step, and `ShakeIcon`
 * relies on both having the same order.
 */
#include "battle/core/ui_process.h"

#include "battle/waves/level_spawn_mng.h"
#include "engine/anim/animator.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"

namespace game {

REGISTER_COMPONENT(UIProcess);

void UIProcess::Describe(Fields& fields) {
    REQUIRED(iconBoss_, posStart_, timeWave_, maxSizeBar_);
    OPTIONAL(iconMiniBoss_);
}

void UIProcess::Load(LevelSpawnMng& levelSpawn) {
    levelSpawn_ = &levelSpawn;
    iconBoss_->SetActive(false);
    if (iconMiniBoss_) iconMiniBoss_->SetActive(false);
    const List<DataChapter1>& waves = levelSpawn.dataChapter.dataChapter;
    for (int i = 0; i < waves.Count(); ++i) {
        if (waves[i].actionText != WaveWarning::Boss) continue;
        const Ref<Node> mark = Instantiate(*iconBoss_, node);
        // Marks are spaced by wave index: of 5 waves, wave 2 sits at half the width and wave 4 at
        // the end. `DataLevel::Load` refuses fewer than two waves, so the divisor is at least 1.
        mark->SetLocalPosition(posStart_->LocalPosition() + Vec2{maxSizeBar_ * i / (waves.Count() - 1), 0});
        mark->SetActive(true);
        listImage.push_back(mark);
        shakeWave.push_back(i);
    }
}

void UIProcess::ShakeIcon() {
    for (int i = 0; i < listImage.Count(); ++i) {
        if (shakeWave[i] + 1 != levelSpawn_->indexWave) continue;
        Log::Debug("Shake");
        if (Animator* animator = listImage[i]->TryGet<Animator>()) animator->Play("Shake");
        return;
    }
}

void UIProcess::Update() {
    // Updates may come before `Load` has set the level.
    if (!levelSpawn_) return;
    // The last wave's `timing` is the full bar; the clamp holds it there when the clock runs on.
    timeWave_->fillAmount =
        Clamp01(levelSpawn_->timeUpdate / levelSpawn_->dataChapter.dataChapter.back().timing);
}

}  // namespace game
