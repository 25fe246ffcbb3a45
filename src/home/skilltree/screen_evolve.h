#pragma once

#include "framework/ui/panel.h"
#include "profile/skilltree/skill_tree.h"

// The skill-tree tab. The levels and their rules are the profile's; these classes draw them.
namespace game {

class Test_SkillTreeGen;

class ScreenEvolve : public Panel {};

// One node of the board; a tap opens its `PopupUpSkill`.
class ST_SkillTreeElement : public Component {
public:
    SkillTypeEvolve skillType = SkillTypeEvolve::None;
    Ref<Image> icon;

    void Describe(Fields& fields) override;

    Test_SkillTreeGen& Controller() const;
    const UnlockedSkill& Skill() const;
    const DataSkillTree::SkillSlot& Row() const;
    // A locked node has none.
    int LevelsBought() const;
    void UpdateVisual();

private:
    void UnlockSkill();

    Ref<Label> levelTxt_;
    // The gold frame and the sparks of a node at its maximum.
    Ref<Node> khungvang_;
    Ref<Node> maxFx2_;
    // The plate behind the level, and its pictures below and at the maximum.
    Ref<Image> barTsLv_;
    Sprite barThongSo1_;
    Sprite barThongSo2_;
};

// The board: its nodes, the paths between them, the points left and the reset.
class Test_SkillTreeGen : public Component {
public:
    Asset<DataSkillTree> DATA_SKILL_TREE;

    void Describe(Fields& fields) override;
    void OnEnable() override;

    SkillTree Rules() const { return SkillTree(DATA_SKILL_TREE); }
    // Raises the node by one level, or refuses with a toast; it charges nothing.
    void AddSkill(const ST_SkillTreeElement& element);
    void UpdatePoint();
    void PlayFxFirstTime(const ST_SkillTreeElement& element);
    // A copy of that effect, which stays just below the node.
    void PlayFxMaxLevel(const ST_SkillTreeElement& element);

private:
    // A path that lights up once the node that it leads to is opened.
    struct SkillPathUnlock {
        SkillTypeEvolve typeEvolve = SkillTypeEvolve::None;
        List<Ref<Image>> linkImgs;

        void Describe(Fields& fields);
    };
    // One of the two paths to a node with two requirements: it lights up once its own is met.
    struct SkillPathUnlock2 {
        SkillTypeEvolve typeEvolve = SkillTypeEvolve::None;
        int levelCondition = 0;
        Ref<Image> dir;

        void Describe(Fields& fields);
    };

    void UpdateVisual();
    void ReloadingSkillTreeOnReset();

    Ref<Label> pointTxt_;
    Ref<Particles> fxFirst_;
    Sprite dirLocked_;
    Sprite dirUnlocked_;
    List<SkillPathUnlock> skillPathUnlocks_;
    List<SkillPathUnlock2> skillPathUnlocks2_;
};

}  // namespace game
