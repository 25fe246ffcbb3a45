#pragma once

#include "home/chapters/status_chest.h"
#include "profile/prize.h"

// A challenge mode's card and its three chests.
namespace game {

class ChallengeItem;

// The chest of one difficulty.
class ChestRewardChallenge : public StatusChest {
public:
    void Describe(Fields& fields) override;

    void InitData(ClaimStatus status, int idx);
    // Fills the bubble with the chest's two prizes.
    void SetDataRuong(Sprite t1, int t1Count, Sprite t2, int t2Count);

private:
    void OpenChest();

    Ref<Image> t1_;
    Ref<Label> t1Count_;
    Ref<Image> t2_;
    Ref<Label> t2Count_;

    int idx_ = 0;
    // As it was at the last fill.
    ClaimStatus status_ = ClaimStatus::Locked;
};

// One mode: what it is, the difficulty to play next with its start button, and the chests.
class ChallengeElement : public Component {
public:
    void Describe(Fields& fields) override;

    // A locked card is grey and cannot be started; its chests keep their states. `id` is the mode's slot.
    void InitData(int id, const std::string& nameClg, const std::string& desClg, Sprite bg, bool isLocked);
    // Closes the chests' bubbles.
    void HiddenAllItem();
    // Claims that chest, if the profile allows it.
    void Reward(int chest) const;

private:
    ChallengeItem& Item() const;
    void InitRuong();
    Sprite IconOf(const Prize& prize) const;

    Ref<Label> nameClg_;
    Ref<Label> desClg_;
    Ref<Image> bg_;
    Ref<Image> header_;
    Ref<Node> startBt_;
    // The badge that names the difficulty.
    Ref<Node> chedoBt_;
    Ref<Label> chedoTxt_;
    // One of these takes the start button's place when the mode is closed, or beaten for today.
    Ref<Node> closedMark_;
    Ref<Node> doneMark_;
    Ref<Image> proBar_;
    List<Ref<ChestRewardChallenge>> chestRewards_;
    Sprite sMatDesign_;
    Sprite sGold_;
    Sprite sRuby_;
    Sprite sKhoaBac_;

    int id_ = 0;
};

}  // namespace game
