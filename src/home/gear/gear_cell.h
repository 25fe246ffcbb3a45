#pragma once

#include "framework/game.h"
#include "profile/gear/gear_types.h"

namespace game {

struct DataGearsIcon;

// One gear item as every list shows it, on the template Shared/GearCell. It draws what follows from the item;
// a list derives its own cell, which takes the taps and switches the marks.
class GearCell : public Component {
public:
    // Null while it shows a plain picture.
    GearPtr item;
    Ref<Image> icon;
    Ref<Image> bg;
    Ref<Label> lvtxt;
    // The marks, hidden until a list shows them: can be raised, not usable, chosen, "Equipped".
    Ref<Node> dirCanUpgrade;
    Ref<Node> lockImg;
    Ref<Node> tickImg;
    Ref<Node> txtEquipedHolder;

    // Levels are stored from 0 and shown from 1.
    static std::string LevelText(const EquipItem& item);

    void Describe(Fields& fields) override;

    // An amount, such as "x3", stands in the bottom right corner.
    void ShowItem(GearPtr shown, std::string amount = {});
    // Something that is no gear, such as gold or design pieces, in the frame of that rarity band.
    void ShowPicture(Sprite picture, std::string amount, int band = 0);

private:
    void ShowStars(int count);

    Asset<DataGearsIcon> dataGears_;
    List<Ref<Node>> stars_;
    Ref<Node> iconS_;
    Ref<Label> amount_;
};

}  // namespace game
