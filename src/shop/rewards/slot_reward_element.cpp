#include "shop/rewards/slot_reward_element.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/game_helper.h"

namespace game {

namespace {

// How precious a reward's frame looks, from 1.
int RankOf(RewardId id) {
    switch (id) {
    case RewardId::Ruby: return 5;
    case RewardId::GoldKey: return 4;
    case RewardId::Gold:
    case RewardId::SilverKey: return 3;
    case RewardId::Stamina: return 2;
    default: return 1;
    }
}

}  // namespace

REGISTER_COMPONENT(SlotRewardElement);

void SlotRewardElement::Describe(Fields& fields) {
    REQUIRED(icon, countTxt, bg, DATA_, dataGears_);
}

void SlotRewardElement::SetData(Sprite picture, int amount, Sprite frame, bool haveX, Vec2 size) {
    icon->sprite = picture;
    icon->node->SetSize(size);
    bg->sprite = frame;
    countTxt->text = (haveX ? "x" : "") + GameHelper::CvInt2StringF(amount);
    countTxt->SetActive(amount != 0);
}

void SlotRewardElement::ShowReward(const Reward& reward, bool haveX, float iconSize) {
    SetData(DATA_->Icon(reward.id), reward.amount, DATA_->rate[RankOf(reward.id) - 1], haveX, Vec2(iconSize));
}

void SlotRewardElement::ShowGear(int idCfg, int band, float iconSize) {
    SetData(dataGears_->Icon(idCfg), 0, dataGears_->frames[band], false, Vec2(iconSize));
}

}  // namespace game
