#pragma once

#include "profile/amount.h"

namespace game {

// What battles cost, and the day's refills. Times are server seconds.
class Stamina {
public:
    // Regeneration stops here; rewards and refills may go beyond.
    static constexpr int kFull = 30;

    // Spends and saves; the caller has checked that there is enough. The spend that starts regeneration needs
    // the server time, and without it is refused with a toast.
    bool UsingStamina(int value);

    std::string Cv2String() const;
    void ParseFromText(const Data& section);

    Amount mCurrStamina = kFull;
    // The next regenerated point is counted from here.
    int64_t mTimeRevival = 0;
    // The refills taken for rubies and for videos, and when each count lapses.
    int mCountRuby = 0;
    int64_t mEndTimeRuby = 0;
    int mCountVideo = 0;
    int64_t mEndTimeVideo = 0;
    // No video refill is offered before this.
    int64_t mEndVideo = 0;
};

}  // namespace game
