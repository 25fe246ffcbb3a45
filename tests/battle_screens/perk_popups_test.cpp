/*
 * Drives the level-up popup and the random box popup in a live battle and checks what they offer,
 * what a tap gives and when the battle runs again. A test opens a popup with LevelUp or OpenBox,
 * acts on it by script, then reads the outcome from the screen and from `model`, which holds the
 * hand of perks. Tests that need a certain hand write it into the model before they open the
 * popup, because the cards are dealt from it. The last tests push chosen perks into one open card
 * or slot to check how it looks.
 */
#include "battle_screens/perks/perk_popups.h"

#include "battle_screens/perks/card_perk_controller.h"
#include "battle_screens/perks/card_perk_element.h"
#include "battle_screens/perks/perk_slots.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/text_utils.h"
#include "framework/native/ads_manager.h"
#include "framework/ui/menu.h"
#include "perk_test.h"
#include "profile/user.h"

namespace game {
namespace {

class PerkPopups : public PerkTest {
protected:
    // The script goes on for 0.6 s after the popup appears, so that tests do not act on it in its
    // very first frame.
    void LevelUp() {
        core->LevelUp();
        Do("until 1 PopupPerkGacha\n wait 0.6");
    }

    // The battle is paused by hand because the box is shown directly here. A Play status later on
    // therefore proves that the popup resumed it.
    void OpenBox() {
        core->PauseGame();
        PopupUI::Instance()->Show<PopupRandomBoxPerk>(ShowType::DissmissCurrent);
        Do("wait 0.6");
    }

    static Ref<CardPerkElement> CardAt(std::string_view name) {
        return drive::screen::FindNode(name)->Get<CardPerkElement>();
    }

    static std::string FrameOf(const Ref<PerkSlot>& slot) { return slot->node->Get<Image>()->sprite.Path(); }

    // Adds up the levels in the hand and takes off one for the shuriken, which the hero starts
    // with: shuriken 1 and one new card at 1 give 2 - 1 = 1. This is right only for a hand that
    // began with the shuriken at level 1.
    int CardsTaken() const {
        int levels = 0;
        for (const UnlockedPerk& perk : model->unlockedPerks) {
            levels += perk.level;
        }
        return levels - 1;
    }
};

TEST_F(PerkPopups, ATapGivesThatCardAndResumesTheBattle) {
    LevelUp();
    EXPECT_EQ(core->statusGame, TypeStatusGame::Pause);
    // Both values must be read before the tap: the card goes away with its popup, and the level
    // changes.
    const int id = CardAt("PopupPerkGacha/card#2")->Id();
    const int before = model->GetLevelOfPerk(id);

    Do("tap PopupPerkGacha/card#2\n expect no-panel PopupPerkGacha");
    EXPECT_EQ(model->GetLevelOfPerk(id), before + 1);
    // The sum over the whole hand shows that no second card came along with the chosen one.
    EXPECT_EQ(CardsTaken(), 1);
    EXPECT_EQ(core->statusGame, TypeStatusGame::Play);
}

TEST_F(PerkPopups, ABattleHasThreeRerollsAndALevelUpOne) {
    for (int reroll = 0; reroll < 3; ++reroll) {
        LevelUp();
        // The button goes once it is used, so one popup cannot be rerolled twice. The card tap
        // below closes the popup and lets the next level-up open.
        Do("tap PopupPerkGacha/btnReroll\n wait 2\n expect no-node PopupPerkGacha/btnReroll");
        Do("tap PopupPerkGacha/card");
    }
    // The fourth level-up finds the three rerolls spent and opens without the button.
    LevelUp();
    Do("expect no-node PopupPerkGacha/btnReroll");
}

TEST_F(PerkPopups, AFullHandIsOfferedTwoGoldCards) {
    // The shuriken and five actives fill one row of six, and six passives fill the other. Each is
    // at its top level, so none of them can be raised.
    for (int id : {kShuriken, 1, 2, 3, 5, 9, 14, 15, 16, 17, 18, 20}) {
        model->EvoPerk(id, model->MaxLevel(id));
    }
    LevelUp();
    Do("expect no-node PopupPerkGacha/card#3\n expect no-text \"25% HP\"\n tap PopupPerkGacha/card#2");
    EXPECT_EQ(core->resourceGame.gold, 100);

    // With only the weapon at level 1 there are perks to deal again, and the third card returns.
    EmptyHand();
    LevelUp();
    Do("expect node PopupPerkGacha/card#3");
}

TEST_F(PerkPopups, TheBoxCountsEveryPerkHeldSoTheDestroyersHandFindsNoCase) {
    // The weapon and six actives at their tops, and six passives at theirs: one active more than a row holds.
    for (int id : {kShuriken, 1, 2, 3, 5, 9, 11, 14, 15, 16, 17, 18, 20}) {
        model->EvoPerk(id, model->MaxLevel(id));
    }
    LevelUp();
    Do("expect node PopupPerkGacha/card#2\n expect no-node PopupPerkGacha/card#3\n tap "
       "PopupPerkGacha/card#2");

    // The level-up still dealt two cards to this hand of thirteen perks, but the box deals none.
    // Its close button is then the way out and must end the pause as well.
    OpenBox();
    Do("expect no-node PopupRandomBoxPerk/card\n tap PopupRandomBoxPerk/btnClose");
    EXPECT_EQ(core->statusGame, TypeStatusGame::Play);

    // Once a special card has merged two of them, six are left, and the box deals again.
    model->unlockedPerks.RemoveIf([](const UnlockedPerk& perk) { return perk.id == 11; });
    OpenBox();
    Do("expect node PopupRandomBoxPerk/card#2");
}

TEST_F(PerkPopups, OnlyTheFirstBoxIsFree) {
    OpenBox();
    // No card carries the ads icon, and the tap gives its card at once.
    Do("expect no-node PopupRandomBoxPerk/iconAds\n tap PopupRandomBoxPerk/card");
    EXPECT_EQ(CardsTaken(), 1);

    // Now three cards carry the icon. The count stays at 1 right after the tap and reaches 2
    // during the two seconds that follow, so a card handed over straight on the tap would fail
    // here.
    OpenBox();
    Do("expect node PopupRandomBoxPerk/iconAds#3\n tap PopupRandomBoxPerk/card");
    EXPECT_EQ(CardsTaken(), 1);
    Do("wait 2\n expect no-panel PopupRandomBoxPerk");
    EXPECT_EQ(CardsTaken(), 2);
}

TEST_F(PerkPopups, ClosingABoxSpendsTheFreePickButNotTheNextRefresh) {
    OpenBox();
    Do("tap PopupRandomBoxPerk/btnReroll\n wait 2\n expect no-node PopupRandomBoxPerk/btnReroll");
    Do("tap PopupRandomBoxPerk/btnClose");
    EXPECT_EQ(core->statusGame, TypeStatusGame::Play);

    OpenBox();
    // The icon shows that the free pick went with the closed box although no card was taken. The
    // refresh button is back although the box before had used it.
    Do("expect node PopupRandomBoxPerk/iconAds\n expect node PopupRandomBoxPerk/btnReroll");
    EXPECT_EQ(CardsTaken(), 0);
}

TEST_F(PerkPopups, OnlyAWholeVideoOfTheRefreshsOwnPlacementDrawsNewCards) {
    // The row that redraws has to stay last: it makes the refresh button vanish, and the rows
    // before it expect the button to be there.
    const struct {
        int state;
        int placement;
        bool redraws;
        const char* toast;
    } kResults[]{
        {AdsManager::ADS_S_NOT_COM_C, 3, false, "You must watch full video"},
        {AdsManager::ADS_S_COM_C, AdsManager::kNoPlacement, false, nullptr},
        {AdsManager::ADS_S_COM_C, 20, false, nullptr},
        {AdsManager::ADS_S_DID_CLICK_C, 3, false, nullptr},
        {AdsManager::ADS_S_COM_C, 3, true, nullptr},
    };
    OpenBox();
    const Ref<PopupRandomBoxPerk> popup = PopupUI::Instance()->Top().As<PopupRandomBoxPerk>();
    ASSERT_TRUE(popup);
    for (const auto& [state, placement, redraws, toast] : kResults) {
        SCOPED_TRACE(fmt::format("state {}, placement {}", state, placement));
        // The result is handed to the popup directly, so each pair of state and placement can be
        // tried without playing a video. Only ADS_S_COM_C together with placement 3 draws new
        // cards; the same state with 20 or with no placement changes nothing.
        popup->OnCallBackShowGift(state, 0, placement);
        Do("wait 0.2");
        Do(redraws ? "expect no-node PopupRandomBoxPerk/btnReroll"
                   : "expect node PopupRandomBoxPerk/btnReroll");
        // A null toast means that the row checks no message, not that it forbids one.
        if (toast) Do(fmt::format("expect text \"{}\"", toast));
    }
    // Neither the refusals nor the redraw close the box, so the battle must still be waiting.
    EXPECT_EQ(core->statusGame, TypeStatusGame::Pause);
}

TEST_F(PerkPopups, TheLevelUpRowsLoseTheActivesThatASpecialCardUsesUp) {
    Give({{kDevil, 5}, {kAngel, 5}});
    LevelUp();
    // A copy of the list, so that the same slots are looked at after the merge even if the model
    // changes its own list.
    const List<Ref<PerkSlot>> slots = model->activeSlots;
    ASSERT_EQ(slots.Count(), Perk::kSlots);
    EXPECT_EQ(slots[1]->id, kDevil);
    EXPECT_EQ(slots[2]->id, kAngel);

    model->TryUnlockingPerk(kAngelAndDevil);
    EXPECT_EQ(slots[0]->id, kShuriken);
    // The id alone would not prove a slot empty, because 0 is also the id of kBomb. That is why
    // `filled` and the frame are checked beside it.
    for (const Ref<PerkSlot>& slot : {slots[1], slots[2]}) {
        EXPECT_FALSE(slot->filled);
        EXPECT_EQ(slot->id, 0);
        EXPECT_EQ(FrameOf(slot), "Art/UI/SlotEmpty");
    }
}

TEST_F(PerkPopups, OwnedPerkSlotsRiseToTheirTopAndALockedOneShowsNothingNew) {
    LevelUp();
    const Ref<CardPerkController> table =
        CardAt("PopupPerkGacha/card")->node->GetInParent<CardPerkController>();
    // Index 0 holds the shuriken, so the first active added goes to 1 and the next one to 2.
    const Ref<PerkSlot> active = model->activeSlots[1], special = model->activeSlots[2];
    const Ref<PerkSlot> passive = model->passiveSlots[0];

    table->AddActive(kCards);
    table->AddActive(kIceWheel);
    table->AddPassive(kPearl);
    EXPECT_EQ(std::tuple(active->id, active->level, FrameOf(active)), std::tuple(kCards, 1, "Art/UI/Slot4"));
    EXPECT_EQ(std::tuple(special->id, special->level, FrameOf(special)),
              std::tuple(kIceWheel, 1, "Art/UI/Slot5"));
    EXPECT_EQ(std::tuple(passive->id, passive->level, FrameOf(passive)),
              std::tuple(kPearl, 1, "Art/UI/Slot1"));

    // Five more for each: the active evolves at 6; the passive stops at its full stars.
    for (int i = 0; i < 5; ++i) {
        // The active starts at 1, keeps Slot4 through levels 2 to 5 and turns to Slot5 at level 6,
        // when i is 4. The passive gets the same five calls but stays at 5 once it is there.
        table->UpdateActiveSlotVisual(kCards);
        table->UpdatePassiveSlotVisual(kPearl);
        EXPECT_EQ(FrameOf(active), i < 4 ? "Art/UI/Slot4" : "Art/UI/Slot5") << i;
    }
    EXPECT_EQ(active->level, 6);
    EXPECT_EQ(passive->level, 5);
    EXPECT_EQ(FrameOf(passive), "Art/UI/Slot5");

    const Ref<ActiveSlotUi> locked = model->activeSlots[3]->node->Get<ActiveSlotUi>();
    // A locked slot counts as filled yet ignores both the level and the loaded data, so level 0
    // and the empty frame remain. AddActive has to pass over it, and the bomb lands at index 4.
    locked->LockSlot();
    locked->SetLevel(kBomb);
    locked->LoadData(kBomb, 6);
    EXPECT_EQ(std::tuple(locked->filled, locked->level, FrameOf(locked)),
              std::tuple(true, 0, "Art/UI/SlotEmpty"));
    table->AddActive(kBomb);
    EXPECT_EQ(model->activeSlots[4]->id, kBomb);
}

TEST_F(PerkPopups, EveryCardHasANameAndATextThatFitInBothLanguages) {
    LevelUp();
    const Ref<CardPerkElement> card = CardAt("PopupPerkGacha/card");
    // Puts the perk into the hand at `level` and draws the card that would raise it, so the text
    // to check is that of level + 1. Replacing the whole hand keeps a perk of an earlier round
    // from turning this card into an ultimate.
    const auto expectWhole = [&](int id, int level) {
        SCOPED_TRACE(fmt::format("perk {} from level {}", id, level));
        model->unlockedPerks = {{id, level}};
        card->UpdatePerkInfo(id);
        EXPECT_NE(model->GetPerkName(id), "");
        EXPECT_NE(model->GetPerkInfo(id, level + 1), "");
        EXPECT_EQ(drive::screen::OverflowingTexts(), List<std::string>{});
        // The legibility walk sees only the cards that its rolls draw; here each one is drawn large enough.
        for (const auto& label : card->node->GetAllInChildren<Label>()) {
            if (!label->node->IsActive() || label->text.empty()) continue;
            EXPECT_GE(label->DrawnSize(), 32) << label->node->Path() << ": " << label->PlainText();
        }
    };

    const DataCardPerk& data = *model->DATA_CARD_PERK;
    for (int language : {kVietnamese, kEnglish}) {
        User::Instance()->mLanguage = language;
        for (const List<Card>* cards : {&data.cards, &data.weaponCards}) {
            for (const Card& perk : *cards) {
                // A weapon is checked from level 1, other perks from 0, where they are not yet
                // held. The loop stops below the top because each round looks one level ahead:
                // with a top of 5, level 4 checks the text of level 5.
                for (int level = Perk::IsWeapon(perk.id) ? 1 : 0; level < perk.TopLevel(); ++level) {
                    expectWhole(perk.id, level);
                }
            }
        }
        for (const SpecialCard& special : data.specialCards) {
            expectWhole(special.id, 0);
        }
    }
}

TEST_F(PerkPopups, ACardShowsTheStarsItHasTheOneItGivesOrTheUltimateFace) {
    LevelUp();
    const Ref<CardPerkElement> card = CardAt("PopupPerkGacha/card");
    const Node& shown = *card->node;
    // The -1 values keep a hidden row apart from a visible one with nothing lit: a telescope not
    // yet held shows its stars with 0 lit, while the HP card shows no stars at all.
    struct Case {
        List<UnlockedPerk> hand;
        int id;
        std::string face;
        // -1 without stars.
        int lit;
        // -1 without the evolution bar.
        int hints;
    };
    // The cards at 5 turn ultimate with the telescope in the hand, the shuriken at 5 without any
    // partner, and a special card has that face from the start.
    const Case cases[] = {
        {{{kCards, 3}}, kCards, "Active", 3, -1},
        {{{kCards, 5}, {kTelescope, 4}}, kCards, "Ultimate", -1, -1},
        {{{kShuriken, 5}}, kShuriken, "Ultimate", -1, -1},
        {{}, kStunBomb, "Ultimate", -1, -1},
        {{}, Perk::kHp, "Active", -1, -1},
        {{}, kTelescope, "Passive", 0, 1},
        {{{kTelescope, 4}}, kTelescope, "Passive", 4, 1},
        {{}, 27, "Passive", 0, -1},
    };
    for (const Case& offer : cases) {
        SCOPED_TRACE(offer.id);
        model->unlockedPerks = offer.hand;
        card->UpdatePerkInfo(offer.id);
        EXPECT_EQ(shown.Get<Image>()->sprite.Path(), "Art/UI/Card" + offer.face);
        EXPECT_EQ(shown.Find("header")->Get<Image>()->sprite.Path(), "Art/UI/CardHeader" + offer.face);

        const List<Ref<Node>> stars = shown.Find("stars/lit")->Children();
        int lit = -1;
        if (shown.Find("stars")->IsActive()) {
            lit = std::ranges::count_if(
                stars, [](auto& star) { return star->template Get<Image>()->color == colors::kWhite; });
        }
        EXPECT_EQ(lit, offer.lit);
        const Ref<Node> bar = shown.Find("barForPassivePerk");
        int hints = -1;
        if (bar->IsActive()) {
            hints = std::ranges::count_if(bar->Children(), [](auto& icon) {
                return icon->IsActive() && icon->template Get<Image>() &&
                       icon->name.starts_with("passiveEvol");
            });
        }
        EXPECT_EQ(hints, offer.hints);

        // The star of the level on offer blinks.
        if (offer.lit < 0) continue;
        Do("wait 0.25");
        // `lit` is also the index of the next star: with 3 lit, stars[3] is the fourth, the one
        // this card would give. A quarter of a second in, its alpha must lie between the two ends,
        // which a steady star would fail.
        const float alpha = stars[offer.lit]->Get<Image>()->color.a;
        EXPECT_GT(alpha, 0.1f);
        EXPECT_LT(alpha, 0.9f);
    }
}

}  // namespace
}  // namespace game
