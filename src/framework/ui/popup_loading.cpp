/*
 * Drives a scene change from request to hand-over as a state machine that Update steps once a
 * frame. LoadScence stores the scene and its callback and enters Waiting; Loading, Filling and
 * Closing follow, then Idle hides the popup. The stages share delay_, which times first the idle
 * wait and then the closing, and the bar's fillAmount, from which Wait and FillUp creep on.
 */
#include "framework/ui/popup_loading.h"

#include "engine/anim/animator.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {

namespace {

constexpr float kIdleSeconds = 2;
// The bar creeps this far, in one second, before the load begins.
constexpr float kLeadIn = 0.2f;
// Where a load that is held back stops.
constexpr float kLoaded = 0.9f;
constexpr float kCloseSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(PopUpLoading);

Ref<PopUpLoading> PopUpLoading::Instance() {
    static Ref<PopUpLoading> instance;
    if (instance) return instance;
    Log::Debug("loading");
    // A failed search is not remembered, so the next call looks again. The popup is hidden only
    // when it is first found, so Start's own call cannot hide a load that was already requested
    // through Instance.
    instance = FindFirst<PopUpLoading>();
    if (instance) {
        instance->SetActive(false);
        instance->node->KeepAcrossScenes();
    }
    return instance;
}

float PopUpLoading::CoverScale(Vec2 screen) {
    // Side ratios of 1 and 1.25 give a fit of 1 and a result of 1.25: the tighter side comes to 1
    // and the other sets the scale.
    const float fit = std::min(screen.x / kScreenWidth, screen.y / kScreenHeight);
    return std::max(screen.x / fit / kScreenWidth, screen.y / fit / kScreenHeight);
}

void PopUpLoading::Describe(Fields& fields) {
    REQUIRED(process_, txt_, hero1_, hero2_, animator_);
    OPTIONAL(mBg_);
}

void PopUpLoading::Start() {
    Instance();
    if (!mBg_) return;
    const float cover = CoverScale();
    mBg_->SetScale(cover);
}

void PopUpLoading::LoadScence(std::string name, Action completeLoading) {
    scene_ = std::move(name);
    completion_ = std::move(completeLoading);
    stage_ = Stage::Waiting;
    delay_ = kIdleSeconds;
    hero1_->SetActive(first_);
    hero2_->SetActive(!first_);
    first_ = false;
    ShowProgress(0);
    SetActive(true);
    animator_->Play(animator_->start);
}

void PopUpLoading::Update() {
    switch (stage_) {
        case Stage::Idle: return;
        case Stage::Waiting: return Wait();
        case Stage::Loading: return FollowLoad();
        case Stage::Filling: return FillUp();
        case Stage::Closing: return Finish();
    }
}

void PopUpLoading::Wait() {
    delay_ -= Time::Delta();
    if (delay_ > 0) return;
    ShowProgress(MoveTowards(process_->fillAmount, kLeadIn, kLeadIn * Time::Delta()));
    if (process_->fillAmount < kLeadIn) return;
    load_ = SceneManager::LoadAsync(scene_);
    // Held back until FillUp has filled the bar; otherwise the new scene could take over while the
    // bar still moves.
    load_->allowActivation = false;
    stage_ = Stage::Loading;
}

void PopUpLoading::FollowLoad() {
    ShowProgress(Clamp01(load_->progress));
    if (load_->progress >= kLoaded) stage_ = Stage::Filling;
}

void PopUpLoading::FillUp() {
    // At one full bar per second, the way from 0.9 to 1 takes about a tenth of a second.
    ShowProgress(MoveTowards(process_->fillAmount, 1, Time::Delta()));
    if (process_->fillAmount < 1) return;
    load_->allowActivation = true;
    animator_->SetTrigger("Close");
    stage_ = Stage::Closing;
    delay_ = kCloseSeconds;
}

void PopUpLoading::Finish() {
    if (!load_->isDone) return;
    delay_ -= Time::Delta();
    // Emptied before the call, so it runs once and may itself call LoadScence. Because delay_ is
    // tested only afterwards, the two seconds of such a new request make this step return instead
    // of hiding the popup.
    if (const Action completion = std::exchange(completion_, nullptr)) completion();
    if (delay_ > 0) return;
    stage_ = Stage::Idle;
    SetActive(false);
}

void PopUpLoading::ShowProgress(float fill) {
    process_->fillAmount = fill;
    Percent(fill);
}

void PopUpLoading::Percent(float p) {
    txt_->text = fmt::format("{}%", static_cast<int>(p * 100));
}

}  // namespace game
