/*
 * Keeps a fixed stock of icons for each kind of reward and reuses them. Awake clones the stock
 * inactive under the holder; AnimateRes takes icons from the front of a deque and bursts them out;
 * Fly sends each on to its counter and puts it at the back of the same deque. The tween callbacks
 * hold references to those deques, so the deques must stay members. The count-up runs on its own
 * timer and does not wait for an icon.
 */
#include "framework/ui/vfx_manager.h"

#include "engine/scene/fields.h"
#include "framework/audio/sound_manager.h"
#include "home/main/main_menu_controller.h"

namespace game {

namespace {

constexpr float kBurstSeconds = 0.25f;
constexpr float kFeatureFlightSeconds = 0.75f;
constexpr float kFeatureEndScale = 0.5f;

}  // namespace

REGISTER_COMPONENT(IV_VfxManager);

void IV_VfxManager::Describe(Fields& fields) {
    REQUIRED(animatedCoinPrefab, goldPref, staminaPref, pointPref, target, targetGold, targetStam);
    OPTIONAL(pHold, maxCoins, minAnimDuration, maxAnimDuration, easeType, spread);
}

void IV_VfxManager::Awake() {
    // Must come before the stocks are made, because PrepareRes dereferences the holder.
    if (!pHold) pHold = MainMenuController::Instance()->pHold;
    rubies_ = PrepareRes(*animatedCoinPrefab);
    gold_ = PrepareRes(*goldPref);
    stamina_ = PrepareRes(*staminaPref);
    points_ = PrepareRes(*pointPref);
}

IV_VfxManager::IdleIcons IV_VfxManager::PrepareRes(const Node& icon) const {
    IdleIcons idle;
    for (int i = 0; i < maxCoins; ++i) {
        idle.push_back(Instantiate(icon, &*pHold));
        idle.back()->SetActive(false);
    }
    return idle;
}

void IV_VfxManager::AddCoins(int amount) {
    AnimateRes(amount, rubies_, *target);
}

void IV_VfxManager::AddGold(int amount) {
    AnimateRes(amount, gold_, *targetGold);
}

void IV_VfxManager::AddStam(int amount) {
    AnimateRes(amount, stamina_, *targetStam);
}

void IV_VfxManager::AddPoint(int amount, Node& targetPoint) {
    AnimateRes(amount, points_, targetPoint);
}

void IV_VfxManager::AnimateRes(int amount, IdleIcons& idle, Node& counter) {
    // With 30 idle icons an amount of 100 flies 30. With none idle nothing flies, yet the count-up
    // below still starts.
    for (int i = 0; i < amount && !idle.empty(); ++i) {
        Node& icon = *idle.front();
        idle.pop_front();
        Tween::KillAll(icon);
        icon.SetActive(true);
        icon.SetScale(1);
        // The last flight left the icon at its counter, so it goes back to the holder's origin.
        icon.SetLocalPosition({0, 0});
        const float x = Random::Float(-spread, spread);
        const float y = Random::Float(-spread, spread);
        Tween::LocalMove(icon, {x, y}, kBurstSeconds)
            .SetEase(easeType)
            .OnComplete(this, [this, &icon, &idle, counter = Ref(&counter)] { Fly(icon, idle, counter); });
    }
    StartRoutine(StartCallLerp(Random::Float(minAnimDuration, maxAnimDuration)));
}

void IV_VfxManager::Fly(Node& icon, IdleIcons& idle, const Ref<Node>& counter) {
    // A counter that is gone by now leaves the icon in place for the same time, so it still
    // returns to its deque.
    const Vec2 goal = counter ? counter->Position() : icon.Position();
    const float seconds = Random::Float(minAnimDuration, maxAnimDuration);
    Tween::Move(icon, goal, seconds).SetEase(easeType).OnComplete(this, [this, &icon, &idle, counter] {
        if (counter == target) SoundManager::Instance()->PlayAudioClip(AudioClipDefine::Diamond);
        if (counter == targetGold) SoundManager::Instance()->PlayAudioClip(AudioClipDefine::Gold);
        icon.SetActive(false);
        idle.push_back(&icon);
    });
}

Routine IV_VfxManager::StartCallLerp(float delay) {
    co_await Seconds(delay);
    onCountUp();
}

void IV_VfxManager::FeatureMoving(const Node& needClone, const Node& button) {
    const Ref<Node> copy = Instantiate(needClone, &*pHold);
    Tween::Scale(*copy, kFeatureEndScale, kFeatureFlightSeconds);
    // The button's place is read once, here; a button that moves later is not followed.
    Tween::Move(*copy, button.Position(), kFeatureFlightSeconds).OnComplete([copy] {
        copy->SetActive(false);
    });
}

}  // namespace game
