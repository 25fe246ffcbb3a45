#pragma once

#include "framework/ui/popup_base.h"

namespace game {

class ST_SkillTreeElement;

// One node of the skill tree: what each level gives, and how many to buy for points and gold.
class PopupUpSkill : public PopupBase {
public:
    void Describe(Fields& fields) override;
    void OnCloseClick() override;

    void UpdateData(ST_SkillTreeElement& skillNode);

private:
    // The minus and the plus button.
    void ChangePointInput(int pointChange);
    // Prices `levels_`, and says what the player lacks for them.
    void ShowPrice();
    void ShowRequirements();
    int PointCost() const;
    int GoldCost() const;
    // The commit button.
    void UpdateSkill();
    void Buy();

    Ref<Image> icon_;
    Ref<Label> title_;
    Ref<Label> body_;
    Ref<Label> point_;
    Ref<Label> pointHave_;
    Ref<Label> gold_;
    Ref<Label> commitTxt_;
    // The controls; for a node that cannot be bought yet, what it waits for.
    Ref<Node> botHolder_;
    Ref<Node> lockHolder_;
    // Each has a picture and a label.
    List<Ref<Node>> requirements_;

    Ref<ST_SkillTreeElement> currentSkillNode_;
    // The levels that a commit would buy.
    int levels_ = 0;
};

}  // namespace game
