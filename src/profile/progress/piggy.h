#pragma once

#include "framework/game.h"

namespace game {

// When the piggy bank is on offer: a bigger one at each of six counts of cleared maps.
class Piggy {
public:
    // Call once for each map cleared for the first time.
    void AddCompleteMap();
    // An offer shows until it is bought or the next map is cleared.
    bool IsShowButton() const;

    std::string Cv2String() const;
    void ParseFromText(std::string_view text);

    // 0 once the latest offer has been bought.
    int mActive = 1;
    // The tier of the latest offer, and of the last that the home screen opened by itself; -1 for none.
    int mIndex = -1;
    int mPreShow = -1;
    int mNumMap = 0;
};

}  // namespace game
