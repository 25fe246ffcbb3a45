#include "profile/progress/piggy.h"

#include "profile/save_text.h"
#include "profile/user.h"

namespace game {

namespace {

// The maps cleared that open each tier.
const List<int> kThresholds{3, 5, 7, 10, 12, 15};

}  // namespace

void Piggy::AddCompleteMap() {
    mNumMap = SaturatingAdd(mNumMap, 1);
    if (const int tier = kThresholds.IndexOf(mNumMap); tier >= 0) {
        mActive = 1;
        mIndex = tier;
    }
    User::Instance()->SaveData();
}

bool Piggy::IsShowButton() const {
    return mActive != 0 && kThresholds.Contains(mNumMap);
}

std::string Piggy::Cv2String() const {
    return SaveText::Write("=", mActive, mIndex, mPreShow, mNumMap);
}

void Piggy::ParseFromText(std::string_view text) {
    SaveText::Read(text, "=", mActive, mIndex, mPreShow, mNumMap);
    // An offer on show needs a tier to price it.
    mIndex = SaveText::Corrected("the piggy bank's tier", mIndex, IsShowButton() ? 0 : -1,
                                 kThresholds.Count() - 1);
    // The home screen opens the offer when the two differ.
    mPreShow = SaveText::Corrected("the piggy bank's last shown tier", mPreShow, -1, mIndex);
}

}  // namespace game
