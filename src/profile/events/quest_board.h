#pragma once

#include <span>

#include "framework/core/text_keys.h"
#include "profile/amount.h"
#include "profile/claim_status.h"
#include "profile/prize.h"

namespace game {

// What the daily and the weekly quests share: finished quests earn points, points open five boxes, and all
// starts again when the period ends. Without the server time nothing advances, but boxes can be claimed.
class QuestBoard {
public:
    static constexpr int kPointsPerQuest = 20;
    static constexpr int kBoxes = 5;
    static constexpr std::array<int, kBoxes> kBoxPoints{20, 40, 60, 80, 120};

    struct Quest {
        // A "%" in it stands for the progress.
        TextKey text;
        int target = 1;
    };
    using Boxes = std::array<Prizes, kBoxes>;

    QuestBoard(const QuestBoard&) = delete;
    virtual ~QuestBoard() = default;

    // Starts a new period when this one is over, and answers whether it did.
    bool InitData();
    // The server second at which the period ends.
    virtual int64_t EndTime() const = 0;
    // Seconds; periods begin at multiples of it.
    virtual int64_t Period() const = 0;

    std::span<const Quest> Quests() const { return quests_; }
    // The quest's counter, which may have overshot its target; 0 or 1 for a quest without one.
    int GetProgress(int quest);
    const Prizes& BoxPrizes(int box) const { return boxes_.at(box); }

    void GetReward(int box) { ClaimBoxes(box, box); }
    // All claimable boxes, in one popup.
    void GetAllReward() { ClaimBoxes(0, kBoxes - 1); }
    bool IsNoti() const;

    std::string Cv2String() const;
    void ParseFromText(const Data& section);

private:
    std::array<bool, 11> done_{};

public:
    Amount mPoint;
    // Whether each quest is done.
    const std::span<bool> mSttQuest;
    std::array<ClaimStatus, kBoxes> mSttBox;

protected:
    QuestBoard(std::span<const Quest> quests, const Boxes& boxes);

    // Rolls the period over, then answers whether the quest can advance.
    bool IsOpen(int quest);
    void Advance(int quest, int value);
    void FinishQuest(int quest);

private:
    // Null for a quest that is done in one go.
    virtual Amount* Counter(int quest) = 0;
    // Sets the end time; the board has just been cleared.
    virtual void StartPeriod() = 0;
    virtual List<PrizeSource> Sources() const = 0;
    virtual std::string GetInfo() const = 0;
    virtual void ParseInfo(std::string_view text) = 0;

    void ClaimBoxes(int first, int last);

    std::span<const Quest> quests_;
    const Boxes& boxes_;
};

}  // namespace game
