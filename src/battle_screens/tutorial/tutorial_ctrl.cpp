#include "battle_screens/tutorial/tutorial_ctrl.h"

#include "engine/io/storage.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/core/config.h"
#include "framework/ui/popup_loading.h"
#include "profile/gear/equipment.h"
#include "profile/progress/game_progress.h"
#include "profile/user.h"

namespace game {

namespace {

// The main script's steps up to this one need the intro and the first battle.
constexpr int kLastBattleStep = 2;

// The hand comes from below, so that it covers nothing above the target, such as the result popups' damage
// button over their home button. Only a target lower than this, the bottom bar's tabs, has it come from
// above, where it would otherwise hang mostly off the screen. It leans towards the middle.
constexpr float kLowTarget = 200;
constexpr float kHandLean = 20;

List<std::string> StepsOf(std::string_view script) {
    using T = TutorialCtrl;
    if (script == T::TutorialMain) {
        return {T::TutorialVideo,         T::TutorialMove_1,      T::TutorialLevelUp_2,
                T::TutorialClickHomeLose, T::TutorialClickHeroes, T::TutorialClickQuickEquip};
    }
    if (script == T::TutorialPatrol) return {T::TutorialClickPatrol, T::TutorialClickQuickEarns};
    return {};
}

// Whether the profile holds more than a new player's: a settled battle (the first gives the first gear, some
// experience and a map's best time), a level gained, a map cleared or the home's announcements made.
bool HasPlayed(const User& user) {
    const GameProgress& progress = *user.mGamePrg;
    const bool hasTime = std::ranges::any_of(progress.mLsItem, [](const auto& map) { return map.mTime > 0; });
    return user.mFirstGear != 0 || user.mExp > 0 || user.mLevel > 1 || user.mFeatureSt == 0 ||
           user.mFeatureLv != 0 || user.mFeatureM1 != 0 || progress.GetIdxPass() > 1 || hasTime;
}

// The step at which the profile's player stands. Past the first account level the patrol's script has taken
// the place of the main one, and the home starts it itself while its announcement is still owed; worn gear
// leaves the quick equip nothing to teach. The steps at home pay nothing, so they may come again.
std::string_view StepOfProfile(const User& user) {
    if (!HasPlayed(user)) return TutorialCtrl::TutorialVideo;
    if (user.mLevel > 1 || !user.mEquipment->GetListUsing().empty()) return TutorialCtrl::FinishTutorial;
    return TutorialCtrl::TutorialClickHeroes;
}

}  // namespace

REGISTER_COMPONENT(TutorialCtrl);

void TutorialCtrl::Describe(Fields& fields) {
    REQUIRED(colorVisible_, colorUnVisible_, mask_, btnPointTutorial_, transHand_);
    HANDLER(OnPointerTap);
}

bool TutorialCtrl::DoneTutorial() {
    return GetKeyTutorialCurr() == FinishTutorial;
}

std::string TutorialCtrl::GetKeyTutorialCurr() {
    const Ref<TutorialCtrl> tutorial = Instance();
    return Prefs::GetString(TutorialSave, tutorial ? tutorial->stepOfProfile_ : TutorialVideo);
}

void TutorialCtrl::SaveKeyTutorial(std::string_view key) {
    Prefs::SetString(TutorialSave, key);
    Prefs::Save();
}

void TutorialCtrl::Intialize() {
    if (!RegisterAlive()) return;
    TakeStepFromProfile();
    InitScriptTutorial();
    InitEventTutorial();
    Load();
}

// Preferences whose main script holds no step that this game saves (none at all, one of another kind, or a
// name that is no step of that script) would start it again from the film. They were lost, damaged or refuse
// to be read; so were whole ones without a step that hold no consent either, which is always given on the way
// into the first battle, or whose account is past its first level, whose home entry always saves the patrol's
// step. Then the profile tells how far the player has come, so that nobody who has played that battle is
// shown the film and the battle again, and paid its rewards twice. (Whole preferences with the consent and no
// step, at level 1, are those of a first battle that ended before its first level-up, and it is played
// again.) Preferences without a step are left so, and the profile tells it again at every start. A step that
// names none is replaced, and so is a step that damaged preferences lost, or they would be written again
// whole with the consent and without it.
void TutorialCtrl::TakeStepFromProfile() {
    const Ref<User> user = User::Instance();
    if (!user) return;
    const std::string script = Prefs::GetString(KeyScriptTutorial, TutorialMain);
    const std::string saved = Prefs::GetString(TutorialSave);
    if (script != TutorialMain || saved == FinishTutorial || StepsOf(script).Contains(saved)) return;
    const bool battleToPlayAgain = !Prefs::Has(TutorialSave) && !Prefs::WereDamaged() &&
                                   Prefs::Has(Config::KEY_POLICY) && user->mLevel <= 1;
    if (battleToPlayAgain) return;
    stepOfProfile_ = StepOfProfile(*user);
    if (stepOfProfile_ == TutorialVideo) return;
    Log::Info("The preferences hold no step of the tutorial; the profile resumes it at {}", stepOfProfile_);
    if (Prefs::Has(TutorialSave) || Prefs::WereDamaged()) Prefs::SetString(TutorialSave, stepOfProfile_);
}

void TutorialCtrl::Load() {
    target_ = nullptr;
    HidePointer();

    const std::string script = Prefs::GetString(KeyScriptTutorial, TutorialMain);
    ScriptTutorial = DoneTutorial() ? Keys{} : StepsOf(script);
    const int resumeAt = std::max(ScriptTutorial.IndexOf(GetKeyTutorialCurr()), 0);
    ScriptTutorial.erase(ScriptTutorial.begin(), ScriptTutorial.begin() + resumeAt);

    const bool staysForIntro = !DoneTutorial() && script == TutorialMain && resumeAt <= kLastBattleStep;
    if (staysForIntro) {
        // Nothing but the intro leads to the battle, so the steps in it cannot be resumed halfway.
        ScriptTutorial = StepsOf(script);
    } else if (SceneManager::ActiveScene() != kHomeScene) {
        PopUpLoading::Instance()->LoadScence(kHomeScene);
    }
    SetUpTutorial({TutorialVideo});
}

void TutorialCtrl::SetUpTutorialParotrol() {
    Prefs::SetString(KeyScriptTutorial, TutorialPatrol);
    SaveKeyTutorial(TutorialClickPatrol);
    Load();
    PlayTutorial(TutorialClickPatrol);
}

void TutorialCtrl::PlayTutorial(const std::string& key) {
    myScriptTutorial_.at(key)();
    ScriptTutorial.Remove(key);
}

void TutorialCtrl::AddTutorial(const std::string& panelClass, Keys keys) {
    myCfgTutorial_[panelClass] = [keys](Panel& panel) { panel.AddScriptTutorial(keys); };
}

void TutorialCtrl::AdapterTutorial(const std::string& panelClass, Keys keys) {
    myCfgTutorial_[panelClass] = [keys](Panel& panel) { panel.AdapterScriptTutorial(keys); };
}

void TutorialCtrl::AddScriptTurorial(const std::string& key, Action action) {
    myScriptTutorial_[key] = std::move(action);
}

void TutorialCtrl::InitTutorial(Panel& panel) {
    if (const auto registration = myCfgTutorial_.extract(panel.ClassName())) registration.mapped()(panel);
    SetUpTutorial(panel.keyTutorial);
}

bool TutorialCtrl::HostsNextStep(const Keys& hosted) const {
    return !ScriptTutorial.empty() && hosted.Contains(ScriptTutorial.front());
}

void TutorialCtrl::SetUpTutorial(const Keys& hosted) {
    Log::Debug("SetUpTutorial");
    if (!HostsNextStep(hosted)) return;
    Log::Debug("SetUpTutorial : {}", ScriptTutorial.front());
    actionTutorialNext_ = nullptr;
    SetUp(hosted);
}

void TutorialCtrl::SetUp(const Keys& hosted) {
    actionTutorial_ = [this, hosted, key = ScriptTutorial.front()] {
        PlayTutorial(key);
        SetNextTutorial(hosted);
    };
}

void TutorialCtrl::SetNextTutorial(const Keys& hosted) {
    actionTutorialNext_ = [this, hosted] {
        if (HostsNextStep(hosted)) SetUp(hosted);
    };
}

void TutorialCtrl::Update() {
    actionUpdate_();
    if (const Action start = std::exchange(actionTutorial_, nullptr)) start();
}

void TutorialCtrl::OnPointButton(Button& target, Action afterTap) {
    HidePointer();
    target_ = &target;
    afterTap_ = std::move(afterTap);
}

void TutorialCtrl::LateUpdate() {
    if (!CanReachTarget()) {
        if (copy_) HidePointer();
        return;
    }
    if (!copy_) ShowPointer();
    AlignPointer();
}

// Not while it is hidden, nor under a popup or the loading screen.
bool TutorialCtrl::CanReachTarget() const {
    if (!target_ || !target_->AcceptsTaps()) return false;
    CanvasGroup& overlay = *node->Get<CanvasGroup>();
    overlay.blocksInput = false;
    const Ref<Node> hit = HitTest(target_->node->WorldRect().Center());
    overlay.blocksInput = true;
    return hit && hit->IsUnder(*target_->node);
}

void TutorialCtrl::ShowPointer() {
    mask_->color = colorVisible_;
    mask_->blocksInput = true;
    btnPointTutorial_->SetActive(true);
    transHand_->SetActive(true);

    copy_ = Instantiate(*target_->node, btnPointTutorial_->node);
    copy_->SetAnchors({0, 0}, {1, 1});
    copy_->SetSizeDelta({0, 0});
    copy_->SetAnchoredPosition({0, 0});
    copy_->SetScale(1);
    const Ref<CanvasGroup> group =
        copy_->Get<CanvasGroup>() ? copy_->Get<CanvasGroup>() : copy_->Add<CanvasGroup>();
    group->alpha = 1;
    group->interactable = false;
    group->blocksInput = false;
}

void TutorialCtrl::AlignPointer() {
    const Node& target = *target_->node;
    const Vec2 middle = target.WorldRect().Center();
    Node& pointer = *btnPointTutorial_->node;
    pointer.SetSize(target.Size());
    pointer.SetScale(target.WorldScale());
    pointer.SetPosition(middle);
    transHand_->SetPosition(middle);
    const float lean = middle.x > kScreenWidth / 2 ? -kHandLean : kHandLean;
    transHand_->SetLocalRotation(middle.y < kLowTarget ? 180 - lean : lean);
}

void TutorialCtrl::HidePointer() {
    mask_->color = colorUnVisible_;
    mask_->blocksInput = false;
    btnPointTutorial_->SetActive(false);
    transHand_->SetActive(false);
    if (const Ref<Node> copy = std::exchange(copy_, nullptr)) copy->Destroy();
}

void TutorialCtrl::OnPointerTap() {
    const Ref<Button> target = std::exchange(target_, nullptr);
    const Action afterTap = std::exchange(afterTap_, nullptr);
    HidePointer();
    if (target) target->Click();
    if (actionTutorialNext_) actionTutorialNext_();
    if (afterTap) afterTap();
}

}  // namespace game
