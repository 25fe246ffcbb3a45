#pragma once

#include "profile/claim_status.h"

namespace game {

// What the chests of the maps and of the challenge modes share: a picture for each state, a glow and a rattle
// while they can be claimed, and a bubble that tells what a locked one holds.
class StatusChest : public Component {
public:
    Ref<Node> itemHolder;

    void Describe(Fields& fields) override;

protected:
    void ShowStatus(ClaimStatus status);

    Ref<Image> chestUi_;

private:
    // Locked, claimable, claimed.
    List<Sprite> chestStatus_;
    Ref<Node> fx_;
    Ref<Animator> anim_;
};

}  // namespace game
