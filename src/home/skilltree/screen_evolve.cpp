/*
 * Draws the skill tree from the player's levels and the rows of `DATA_SKILL_TREE`. An element
 * stores no level: it finds its board among its parents and reads the profile and its row afresh.
 * A click opens the upgrade popup, which calls back into the board's `AddSkill`; the board then
 * redraws the elements and the links between them. The point counter is separate and changes only
 * through `UpdatePoint`.
 */
#include "home/skilltree/screen_evolve.h"

#include "engine/render/effects.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/events.h"
#include "framework/ui/menu.h"
#include "home/main/main_menu_controller.h"
#include "home/main/popup_top_bot_bar.h"
#include "home/skilltree/popup_up_skill.h"
#include "profile/user.h"

namespace game {

REGISTER_COMPONENT(ScreenEvolve);
REGISTER_COMPONENT(ST_SkillTreeElement);

void ST_SkillTreeElement::Describe(Fields& fields) {
    REQUIRED(icon, levelTxt_, khungvang_, maxFx2_, barTsLv_, barThongSo1_, barThongSo2_);
    OPTIONAL(skillType);
    HANDLER(UnlockSkill);
}

Test_SkillTreeGen& ST_SkillTreeElement::Controller() const {
    // Searched on each call, so an element works only below a board in the scene tree.
    return *node->GetInParent<Test_SkillTreeGen>();
}

const UnlockedSkill& ST_SkillTreeElement::Skill() const {
    return User::Instance()->UnlockedSkills[ToInt(skillType)];
}

const DataSkillTree::SkillSlot& ST_SkillTreeElement::Row() const {
    const DataSkillTree::SkillSlot* row = Controller().DATA_SKILL_TREE->Find(skillType);
    // The path in the message leads to the element whose type the data lacks.
    if (!row) throw std::runtime_error(node->Path() + " has no row in the skill tree's data");
    return *row;
}

int ST_SkillTreeElement::LevelsBought() const {
    // A negative stored level counts as nothing bought: -1 gives 0.
    return std::max(Skill().level, 0);
}

void ST_SkillTreeElement::UpdateVisual() {
    const DataSkillTree::SkillSlot& row = Row();
    const int level = LevelsBought();
    // For a node of 5 levels, 0 shows the locked picture, 1 to 4 the unlocked one, and 5 adds the
    // frame, the effect and the second bar.
    const bool isAtMax = level >= row.maxPoint;
    levelTxt_->text = fmt::format("{}/{}", level, row.maxPoint);
    icon->sprite = level > 0 ? row.unlockedState : row.lockState;
    khungvang_->SetActive(isAtMax);
    maxFx2_->SetActive(isAtMax);
    barTsLv_->sprite = isAtMax ? barThongSo2_ : barThongSo1_;
}

void ST_SkillTreeElement::UnlockSkill() {
    // One popup type serves all elements, so each opening hands it the element to show.
    PopupUI::Instance()->Show<PopupUpSkill>(ShowType::NotHide)->UpdateData(*this);
}

REGISTER_COMPONENT(Test_SkillTreeGen);

void Test_SkillTreeGen::SkillPathUnlock::Describe(Fields& fields) {
    REQUIRED(typeEvolve, linkImgs);
}

void Test_SkillTreeGen::SkillPathUnlock2::Describe(Fields& fields) {
    REQUIRED(typeEvolve, levelCondition, dir);
}

void Test_SkillTreeGen::Describe(Fields& fields) {
    REQUIRED(DATA_SKILL_TREE, pointTxt_, fxFirst_, dirLocked_, dirUnlocked_);
    REQUIRED(skillPathUnlocks_, skillPathUnlocks2_);
    HANDLER(ReloadingSkillTreeOnReset);
}

void Test_SkillTreeGen::OnEnable() {
    UpdateVisual();
    UpdatePoint();
}

void Test_SkillTreeGen::AddSkill(const ST_SkillTreeElement& element) {
    // Redraws only if the rules accept the level. Taking the payment, and calling `UpdatePoint`
    // after it, is up to the caller.
    if (Rules().AddSkill(element.skillType)) UpdateVisual();
}

void Test_SkillTreeGen::UpdatePoint() {
    pointTxt_->text = "x" + std::to_string(User::Instance()->mPoint);
}

// Covers the whole tree, because one new level can also open links to other elements.
void Test_SkillTreeGen::UpdateVisual() {
    for (const auto& element : node->GetAllInChildren<ST_SkillTreeElement>()) {
        element->UpdateVisual();
    }
    for (const SkillPathUnlock& path : skillPathUnlocks_) {
        for (const auto& link : path.linkImgs) {
            link->sprite = SkillTree::IsSkillZero(path.typeEvolve) ? dirUnlocked_ : dirLocked_;
        }
    }
    for (const SkillPathUnlock2& path : skillPathUnlocks2_) {
        // Reaching the level is enough: a condition of 3 is met at 3.
        const bool isMet = SkillTree::GetLevelOfSkill(path.typeEvolve) >= path.levelCondition;
        path.dir->sprite = isMet ? dirUnlocked_ : dirLocked_;
    }
}

void Test_SkillTreeGen::PlayFxFirstTime(const ST_SkillTreeElement& element) {
    fxFirst_->SetPosition(element.Position());
    fxFirst_->Play();
}

void Test_SkillTreeGen::PlayFxMaxLevel(const ST_SkillTreeElement& element) {
    constexpr Vec2 kBelow{0, -10};
    // Plays on a copy, so the shared first-time effect keeps its own place and can run at the same
    // moment.
    const Ref<Particles> copy = Instantiate(*fxFirst_, fxFirst_->node->Parent().Get());
    copy->SetPosition(element.Position() + kBelow);
    copy->Play();
}

void Test_SkillTreeGen::ReloadingSkillTreeOnReset() {
    // Comes first, since the redraw and the counter read the profile.
    User::Instance()->ResetSkillTree();
    UpdateVisual();
    UpdatePoint();
    EventDispatcher::Instance()->Dispatch(EventKey::OnResChanged);
    // `OnResChanged` alone leaves a risen balance waiting for a fly-in, so the bar is told to
    // settle any gain from the reset at once.
    MainMenuController::Instance()->pop->ForceUpdateRes();
}

}  // namespace game
