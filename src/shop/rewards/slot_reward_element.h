#pragma once

#include <span>

#include "profile/progress/data_assets.h"

namespace game {

struct Prize;

// One reward in a frame, with its amount: the template Prefabs/UI/SlotReward.
class SlotRewardElement : public Component {
public:
    Ref<Image> icon;
    Ref<Label> countTxt;
    Ref<Image> bg;

    void Describe(Fields& fields) override;

    // An amount of 0 is not shown; `haveX` puts an "x" before any other. The size is the icon's, in pixels.
    void SetData(Sprite picture, int amount, Sprite frame, bool haveX, Vec2 size);
    // The same, with the icon and the frame that belong to the reward, or to the gear and its rarity band.
    void ShowReward(const Reward& reward, bool haveX, float iconSize);
    void ShowGear(int idCfg, int band, float iconSize);
    void ShowGear(const EquipItem& item);
    // What a claim would pay now, to the last coin. The icon is sized to the slot.
    void ShowPrize(const Prize& prize);

private:
    Asset<DataSlotReward> DATA_;
    Asset<DataGearsIcon> dataGears_;
    // For pieces whose kinds are drawn at the claim.
    Sprite anyDesign_;
    Sprite anyHeroPiece_;
};

// Short, but with every digit that counts: "20K", "3.25K", "2925".
std::string ExactShortText(int amount);

// One prize in each slot; the slots left over are hidden.
void ShowPrizes(const List<Ref<SlotRewardElement>>& slots, std::span<const Prize> prizes);

}  // namespace game
