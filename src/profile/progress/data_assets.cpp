/*
 * Describes the fields of the art records to the loader and answers their look-ups by id. Gear and
 * reward icons share `FindIcon`, while bag pieces search their own entry type; each search takes
 * the first match and gives an empty sprite without one.
 */
#include "profile/progress/data_assets.h"

#include "engine/scene/fields.h"

namespace game {

namespace {

Sprite FindIcon(const List<IconEntry>& entries, int id) {
    const auto found = std::ranges::find(entries, id, &IconEntry::id);
    return found == entries.end() ? Sprite() : found->icon;
}

}  // namespace

void DataChapter::ChapterElement::Describe(Fields& fields) {
    REQUIRED(Name, childChapterSprs, childChapterSprsStroke, childChapterSprsBoss, bossUiPrefap);
}

void DataChapter::Describe(Fields& fields) {
    REQUIRED(chapters);
}

void DataBagPiece::Piece::Describe(Fields& fields) {
    REQUIRED(pieceID, pieceIcon);
}

Sprite DataBagPiece::Icon(int pieceId) const {
    const auto found = std::ranges::find(pieces, pieceId, &Piece::pieceID);
    return found == pieces.end() ? Sprite() : found->pieceIcon;
}

void DataBagPiece::Describe(Fields& fields) {
    REQUIRED(pieces);
}

void DataSlotChallenge::Slot::Describe(Fields& fields) {
    REQUIRED(bg);
}

void DataSlotChallenge::Describe(Fields& fields) {
    REQUIRED(slots);
}

void IconEntry::Describe(Fields& fields) {
    REQUIRED(id);
    // An entry may lack its icon; a look-up that finds it then answers the same empty sprite as
    // for an unknown id.
    OPTIONAL(icon);
}

Sprite DataSlotReward::Icon(RewardId id) const {
    // Entries are keyed by the number of the `RewardId`, so renumbering that enum would break the
    // match with the data.
    return FindIcon(slots, ToInt(id));
}

void DataSlotReward::Describe(Fields& fields) {
    REQUIRED(slots, rate);
}

Sprite DataGearsIcon::Icon(int idCfg) const {
    return FindIcon(gears, idCfg);
}

void DataGearsIcon::Describe(Fields& fields) {
    REQUIRED(gears, frames);
}

}  // namespace game
