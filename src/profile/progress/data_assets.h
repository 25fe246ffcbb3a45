#pragma once

#include "profile/reward.h"

// The art that screens look up by id or position. Each record is the file of its name in content/Data, which
// a screen takes as an `Asset` field. A look-up by id gives no sprite when there is no such entry.
namespace game {

struct DataChapter {
    // Each list has one entry for each of the chapter's maps.
    struct ChapterElement {
        std::string Name;
        List<Sprite> childChapterSprs;
        List<Sprite> childChapterSprsStroke;
        // The map's last boss: its picture, and a template whose skeleton plays "walk" and "idle1".
        List<Sprite> childChapterSprsBoss;
        List<Ref<Node>> bossUiPrefap;

        void Describe(Fields& fields);
    };

    List<ChapterElement> chapters;

    void Describe(Fields& fields);
};

struct DataBagPiece {
    struct Piece {
        int pieceID = 0;
        Sprite pieceIcon;

        void Describe(Fields& fields);
    };

    List<Piece> pieces;

    Sprite Icon(int pieceId) const;
    void Describe(Fields& fields);
};

struct DataSlotChallenge {
    struct Slot {
        Sprite bg;

        void Describe(Fields& fields);
    };

    // One for each challenge slot.
    List<Slot> slots;

    void Describe(Fields& fields);
};

struct IconEntry {
    int id = 0;
    Sprite icon;

    void Describe(Fields& fields);
};

struct DataSlotReward {
    List<IconEntry> slots;
    // Frames by rank - 1.
    List<Sprite> rate;

    Sprite Icon(RewardId id) const;
    void Describe(Fields& fields);
};

struct DataGearsIcon {
    List<IconEntry> gears;
    // Frames by rarity band.
    List<Sprite> frames;

    Sprite Icon(int idCfg) const;
    void Describe(Fields& fields);
};

}  // namespace game
