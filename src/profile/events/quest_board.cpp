/*
 * Drives a quest board through one period at a time, with the subclass supplying counters, period
 * length and texts. Hooks ask IsOpen, which rolls the period over first, and then advance or
 * finish the quest; that adds points and unlocks boxes, which ClaimBoxes pays.
 */
#include "profile/events/quest_board.h"

#include <map>

#include "engine/core/data.h"
#include "profile/save_text.h"
#include "profile/user.h"

namespace game {

// The flag array holds 11 entries, so a board can have no more quests than that.
QuestBoard::QuestBoard(std::span<const Quest> quests, const Boxes& boxes)
    : mSttQuest(std::span(done_).first(quests.size())), quests_(quests), boxes_(boxes) {
    mSttBox.fill(ClaimStatus::Locked);
}

bool QuestBoard::InitData() {
    User& user = *User::Instance();
    if (!user.IsTimeKnown()) return false;
    // The period that ends at the end time, counted against the current one.
    const int64_t now = user.ServerNow();
    // An end time of 10 periods belongs to period 9. An end time too far ahead thus gives another
    // number than the current period and does not block the restart.
    if (now < EndTime() && !User::IsNewPeriod(EndTime() / Period() - 1, now / Period())) return false;

    for (int quest = 0; quest < std::ssize(quests_); ++quest) {
        mSttQuest[quest] = false;
        if (Amount* counter = Counter(quest)) *counter = 0;
    }
    mSttBox.fill(ClaimStatus::Locked);
    mPoint = 0;
    // Comes after the clearing, since the daily board finishes its login quest here and would lose
    // those points.
    StartPeriod();
    user.SaveData();
    return true;
}

int QuestBoard::GetProgress(int quest) {
    if (const Amount* counter = Counter(quest)) return *counter;
    return mSttQuest[quest] ? 1 : 0;
}

bool QuestBoard::IsOpen(int quest) {
    InitData();
    return User::Instance()->IsTimeKnown() && !mSttQuest[quest];
}

void QuestBoard::Advance(int quest, int value) {
    if (Amount* counter = Counter(quest)) {
        *counter += value;
        if (*counter >= quests_[quest].target) FinishQuest(quest);
    }
    User::Instance()->SaveData();
}

// Adds points on every call, so the quest must not be done yet. Six quests make the 120 points of
// the last box.
void QuestBoard::FinishQuest(int quest) {
    mSttQuest[quest] = true;
    mPoint += kPointsPerQuest;
    for (int box = 0; box < kBoxes; ++box) {
        if (mSttBox[box] == ClaimStatus::Locked && mPoint >= kBoxPoints[box]) {
            mSttBox[box] = ClaimStatus::Claimable;
        }
    }
}

void QuestBoard::ClaimBoxes(int first, int last) {
    std::map<Prize::Kind, int> sums;
    for (int box = first; box <= last; ++box) {
        if (mSttBox.at(box) != ClaimStatus::Claimable) continue;
        mSttBox[box] = ClaimStatus::Claimed;
        for (const Prize& prize : boxes_[box]) {
            sums[prize.kind] += prize.Count();
        }
    }
    if (sums.empty()) return;

    RewardBundle bundle;
    for (const auto& [kind, count] : sums) {
        // Rebuilt from kind and count alone, so boxes may hold only prizes that these two describe
        // fully.
        Prize{kind, count}.AddTo(bundle);
    }
    ClaimAndReport(bundle, Sources());
}

bool QuestBoard::IsNoti() const {
    return std::ranges::count(mSttBox, ClaimStatus::Claimable) > 0;
}

std::string QuestBoard::Cv2String() const {
    return SaveText::Object()
        .Text("info", GetInfo())
        .Text("quest", SaveText::Write("=", mSttQuest))
        .Text("box", SaveText::Write("=", mSttBox))
        .Json();
}

void QuestBoard::ParseFromText(const Data& section) {
    ParseInfo(section["info"].Text());
    SaveText::Read(section["quest"].Text(), "=", mSttQuest);
    SaveText::Read(section["box"].Text(), "=", mSttBox);
}

}  // namespace game
