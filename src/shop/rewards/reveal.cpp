/*
 * Moves reward slots and captions with tweens that run on by themselves.
 */
#include "shop/rewards/reveal.h"

#include "engine/ui/label.h"
#include "framework/audio/sound_manager.h"

namespace game {

namespace {

constexpr float kPopInSeconds = 0.25f;
constexpr float kBetweenSlots = 0.1f;
constexpr float kBlinkSeconds = 0.6f;

}  // namespace

Routine Visualzie(List<Ref<Node>> slots) {
    for (const auto& slot : slots) {
        Tween::Scale(*slot, 1, kPopInSeconds).SetEase(Ease::OutBack);
        SoundManager::Instance()->PlayAudioClip(AudioClipDefine::ShowReward);
        // Waits less than a pop takes, so the motions overlap: the third slot starts at 0.2
        // seconds, while the first is still growing until 0.25.
        co_await Seconds(kBetweenSlots);
    }
}

Tween BlinkCaption(Label& caption) {
    // A fixed start at full opacity keeps a fade that was stopped halfway from shifting the next
    // one.
    return Tween::Fade(caption, 0, kBlinkSeconds)
        .From(1)
        .SetEase(Ease::InOutQuad)
        .SetLoops(-1, Tween::Loop::Yoyo);
}

}  // namespace game
