#include "profile/save_file.h"

#include "engine/core/data.h"
#include "engine/engine.h"
#include "engine/io/storage.h"
#include "engine/scene/fields.h"
#include "profile/challenges/challenges.h"
#include "profile/challenges/daily_challenge.h"
#include "profile/events/achievement.h"
#include "profile/events/growth.h"
#include "profile/events/login_calendars.h"
#include "profile/events/patrol.h"
#include "profile/events/quests.h"
#include "profile/events/week_event.h"
#include "profile/gear/equipment.h"
#include "profile/progress/bags.h"
#include "profile/progress/chest_chapter.h"
#include "profile/progress/data_config.h"
#include "profile/progress/game_progress.h"
#include "profile/progress/heroes.h"
#include "profile/progress/piggy.h"
#include "profile/progress/stamina.h"
#include "profile/save_mending.h"
#include "profile/save_section.h"
#include "profile/save_text.h"
#include "profile/shop/shops.h"
#include "profile/skilltree/skill_tree.h"
#include "profile/user.h"

namespace game {

namespace {

// The last level that 32 bits of experience can reach.
constexpr int kHighestLevel = 1466;

// The section of a profile object. One that reads a text also writes it bare, and is given its quotes here;
// one that reads a JSON object writes JSON.
template <auto Member>
constexpr Section SectionOf(std::string_view key, bool optional = false) {
    constexpr bool isText = requires(User & user) {
        (user.*Member)->ParseFromText(std::string_view());
    };
    return {key, isText ? Section::Form::Text : Section::Form::Object,
            [](const User& user) { return (user.*Member)->Cv2String(); },
            [](User& user, const Data& value) {
                if constexpr (isText) {
                    (user.*Member)->ParseFromText(value.Text());
                } else {
                    (user.*Member)->ParseFromText(value);
                }
            },
            optional};
}

std::string SaveSkillTree(const User& user) {
    return SaveText::Write("#", user.UnlockedSkills);
}

// Nodes that the text does not name stay locked.
void LoadSkillTree(User& user, const Data& text) {
    const Asset<DataSkillTree> tree = LoadAsset<DataSkillTree>("Data/DataSkillTree");
    for (const std::string& entry : SaveText::Fields(text.Text(), "#")) {
        int node = 0;
        int level = 0;
        if (SaveText::Read(entry, "=", node, level) && node >= 0 && node < kSkillNodes) {
            // A node goes no further than its own row allows: some stop at 1, 3 or 5.
            const DataSkillTree::SkillSlot* row = tree->Find(static_cast<SkillTypeEvolve>(node));
            user.UnlockedSkills[node].level =
                SaveText::Corrected("a skill's level", level, UnlockedSkill::kLocked,
                                    row ? row->maxPoint : DataConfig::kTopSkillLevel);
        } else {
            SaveText::Skipped("skill", entry);
        }
    }
}

// In the order of the file.
constexpr Section kSections[] = {
    // Whether it is on, the seven days, the hero pieces of each.
    SectionOf<&User::mWeekLogin>("weeklogin").ListsAt("-", 1, 2),
    // The day, the slots opened, then one status a slot.
    SectionOf<&User::mMonthLogin>("monthlogin").ListsAt("=", 2),
    SectionOf<&User::mGamePrg>("gameprg").FilledBy([](User& user) { user.mGamePrg->CreateData(); }),
    SectionOf<&User::mChestChap>("chest").FilledBy([](User& user) { user.mChestChap->CreateData(); }),
    {"equipment", Section::Form::Object, [](const User& user) { return user.mEquipment->cv2String(); },
     [](User& user, const Data& value) { user.mEquipment->parseFromText(value); }},
    SectionOf<&User::mBag>("bags").ListsAt("-", 0),
    // The hero in use, then one entry a hero.
    SectionOf<&User::mHeroes>("heroes").ListsAt("=", 1).FilledBy(
        [](User& user) { user.mHeroes->CreateData(); }),
    SectionOf<&User::mShop>("shop"),
    SectionOf<&User::mStamina>("stamina"),
    SectionOf<&User::mChallenge>("challenge"),
    // Eight plain numbers, then the status of each chest.
    SectionOf<&User::mDailyChalenge>("dlchallenge").ListsAt("=", 8),
    SectionOf<&User::mDailyQuest>("dlquest"),
    SectionOf<&User::mWeekQuest>("wquest"),
    // Whether it is on, then the counts, levels, claims and boxes.
    SectionOf<&User::mWeekEvent>("weekevt").ListsAt("=", 1, 4),
    SectionOf<&User::mAchiement>("achiement"),
    // The two packs, then the rows.
    SectionOf<&User::mGrowth>("growth").ListsAt("=", 2),
    SectionOf<&User::mPiggy>("piggy"),
    SectionOf<&User::mPatrol>("patrol", true),
    Section{"skilltree", Section::Form::Text, SaveSkillTree, LoadSkillTree}.ListsAt("#", 0),
};

std::string WriteScalars(const User& user) {
    const std::pair<std::string_view, int64_t> numbers[] = {
        {"gold", user.mGold},        {"ruby", user.mRuby},           {"exp", user.mExp},
        {"level", user.mLevel},      {"lvrw", user.mLevelRw},        {"point", user.mPoint},
        {"lang", user.mLanguage},    {"timeIns", user.mTimeIns},     {"goldsktr", user.mGoldSkillTree},
        {"nfeast", user.mFeatureSt}, {"nfealv", user.mFeatureLv},    {"nfeam1", user.mFeatureM1},
        {"nfeam2", user.mFeatureM2}, {"firstgear", user.mFirstGear},
    };
    std::string text = "\"name\":" + SaveText::Quoted(user.mDisplayName) + ",";
    for (const auto& [key, value] : numbers) {
        text += fmt::format("\"{}\":{},", key, value);
    }
    return text;
}

// The level that an account with this much experience has reached: the first whose end lies above it.
int LevelOf(int64_t experience) {
    int level = 1;
    while (level < kHighestLevel && experience >= User::GetExpNextLevel(level)) {
        ++level;
    }
    return level;
}

// Each plain number, and the name.
struct Scalar {
    std::string_view key;
    void (*read)(User&, const Data&);
    bool isNumber = true;
    // For a value that user.dat could not give: what the rest of the profile says it is at least. A level
    // below its experience would pay the skill points of its levels again, and a rewarded level below the
    // level the rewards of the levels between.
    void (*mend)(User&) = nullptr;
};

// clang-format off
constexpr Scalar kScalars[] = {
    {"name", [](User& user, const Data& value) { user.mDisplayName = value.Text(); }, false},
    {"gold", [](User& user, const Data& value) { user.mGold = SaveText::ReadCount(value); }},
    {"ruby", [](User& user, const Data& value) { user.mRuby = SaveText::ReadCount(value); }},
    {"exp", [](User& user, const Data& value) { user.mExp = SaveText::ReadCount(value); }},
    {"level", [](User& user, const Data& value) {
         user.mLevel = SaveText::Corrected("level", value.Int(), 1, kHighestLevel);
     }, true, [](User& user) {
         if (const int reached = LevelOf(user.mExp); reached > user.mLevel) {
             Log::Warning("[Save] Gave \"level\" the level that the experience has reached, {}", reached);
             user.mLevel = reached;
         }
     }},
    {"lvrw", [](User& user, const Data& value) { user.mLevelRw = SaveText::ReadCount(value); }, true,
     [](User& user) {
         if (user.mLevelRw < user.mLevel) {
             Log::Warning("[Save] Gave \"lvrw\" the level, {}, so that no level's reward is paid again",
                          user.mLevel);
             user.mLevelRw = user.mLevel;
         }
     }},
    {"point", [](User& user, const Data& value) { user.mPoint = SaveText::ReadCount(value); }},
    // 0 is Vietnamese; any index but 0 or 1 reads as English, 1.
    {"lang", [](User& user, const Data& value) {
         const int language = value.Int();
         user.mLanguage = SaveText::Corrected("lang", language, language == 0 ? 0 : 1, 1);
     }},
    {"timeIns", [](User& user, const Data& value) { user.mTimeIns = SaveText::ReadTime(value); }},
    {"goldsktr", [](User& user, const Data& value) { user.mGoldSkillTree = SaveText::ReadCount(value); }},
    {"nfeast", [](User& user, const Data& value) { user.mFeatureSt = SaveText::ReadCount(value); }},
    {"nfealv", [](User& user, const Data& value) { user.mFeatureLv = SaveText::ReadCount(value); }},
    {"nfeam1", [](User& user, const Data& value) { user.mFeatureM1 = SaveText::ReadCount(value); }},
    {"nfeam2", [](User& user, const Data& value) { user.mFeatureM2 = SaveText::ReadCount(value); }},
    {"firstgear", [](User& user, const Data& value) { user.mFirstGear = SaveText::ReadCount(value); }},
};
// clang-format on

// Why this value cannot be read from `save`; empty when it can. A number out of range can, and is corrected.
std::string_view FindDamage(const Scalar& scalar, const Data& save) {
    const Data& value = save[scalar.key];
    if (!save.Has(scalar.key)) return "it is missing";
    if (value.IsNull()) return "it is null";
    if (value.IsScalar() && (!scalar.isNumber || ParseFloat(value.Text()))) return {};
    return scalar.isNumber ? "it is not a number" : "it is not a text";
}

// A JSON object that holds none of the profile's members, `{}` say, is no profile. A null is no member: what
// is left of a file whose every member is damaged holds only nulls.
std::optional<Data> ProfileIn(std::optional<Data> save) {
    const auto holds = [&save](std::string_view key) { return !(*save)[key].IsNull(); };
    const bool isProfile = save && save->IsMap() &&
                           (std::ranges::any_of(kScalars, holds, &Scalar::key) ||
                            std::ranges::any_of(kSections, holds, &Section::key));
    return isProfile ? std::move(save) : std::nullopt;
}

// Whether `value` can stand where the file writes `like`.
bool IsUsableAs(const Data& value, const Data& like) {
    return !value.IsNull() && value.IsScalar() == like.IsScalar() && value.IsMap() == like.IsMap();
}

// What is missing has loaded as zero or empty, which may be the whole inventory: never without a word.
void WarnOfMissing(const Data& save, const Data& complete) {
    for (const Data& member : complete.Items()) {
        const Data& saved = save[member.Key()];
        if (!IsUsableAs(saved, member)) {
            Log::Warning("[Save] Found no usable \"{}\"", member.Key());
        } else if (member.IsMap()) {
            WarnOfMissing(saved, member);
        }
    }
}

// An object section that `save` holds readable may still lack one of its members, or hold it null or of the
// wrong kind: the gear list of the equipment, say, which would then read as no gear at all. Such a member is
// taken from `backup` when that holds it usable, and `mended` is then `save` with it. True when `save` does
// not hold the section as it was written: it is then kept under another name. A member that neither file
// holds is one that an early save did not know yet, and reads as a new player's.
bool MendMembers(const Section& section, const std::string& fresh, std::string_view name, const Data& save,
                 const Data* backup, Data& mended) {
    if (section.form != Section::Form::Object || !section.FindDamage(save, fresh).empty()) return false;
    const std::string_view other = OtherFile(name);
    Data object = save[section.key];
    bool isDamaged = false;
    const Data members = Data::TryJson(fresh).value_or(Data());
    for (const Data& member : members.Items()) {
        const Data& saved = object[member.Key()];
        if (IsUsableAs(saved, member)) continue;
        const Data& older = backup ? (*backup)[section.key][member.Key()] : saved;
        if (backup && IsUsableAs(older, member)) {
            Log::Warning("[Save] Took \"{}\" of \"{}\" from {}, because in {} it is {}", member.Key(),
                         section.key, other, name, object.Has(member.Key()) ? "not usable" : "missing");
            object.Set(member.Key(), older);
            isDamaged = true;
        } else {
            isDamaged |= object.Has(member.Key());
        }
    }
    if (!isDamaged) return false;
    mended = save;
    mended.Set(section.key, std::move(object));
    return true;
}

}  // namespace

std::string SaveFile::Text(const User& user) {
    List<std::string> members;
    for (const Section& section : kSections) {
        const std::string value = section.write(user);
        members.push_back(fmt::format("\"{}\":{}", section.key,
                                      section.form == Section::Form::Text ? SaveText::Quoted(value) : value));
    }
    return "{\n" + WriteScalars(user) + Join(members, ",\n") + "\n}";
}

// The last save first, then the one before it, then what the lines of either still hold; a file that refuses
// to be read is never taken for none.
bool SaveFile::Load(User& user) {
    using enum Files::Found::What;
    Log::Debug("[Save] Reading {}/{}", Engine::GetHost().dataFolder, kFileName);
    const Files::Found last = Files::ReadWhole(kFileName);
    const Files::Found before = Files::ReadWhole(kBackupName);
    if (last.what == Unreadable) Blocked(kFileName, last.problem);
    const auto whole = [](const Files::Found& found) {
        return found.what == Text ? ProfileIn(Data::TryJson(found.text)) : std::nullopt;
    };
    const auto salvaged = [](const Files::Found& found) {
        return found.what == Text ? ProfileIn(Data::SalvageJson(found.text)) : std::nullopt;
    };
    const std::optional<Data> save = whole(last);
    const std::optional<Data> previous = whole(before);
    if (before.what == Text) {
        backup_ = before.text;
        backupWhole_ = previous.has_value();
    } else if (before.what == TooLarge) {
        Log::Warning("[Save] {} is not read, because {}", kBackupName, before.problem);
        backup_.emplace();
        backupWhole_ = false;
        backupTooLarge_ = true;
    }

    if (save) {
        if (before.what == Unreadable) {
            Log::Warning("[Save] Could not read {} ({}); it is left as it is, and {} is saved without it",
                         kBackupName, before.problem, kFileName);
            backupUnread_ = true;
        }
        const std::optional<Data> linesBefore = previous ? std::nullopt : salvaged(before);
        const Data* backup = previous ? &*previous : linesBefore ? &*linesBefore : nullptr;
        if (ReadProfile(user, kFileName, *save, backup)) {
            lastGood_ = last.text;
        } else {
            KeepDamaged(last.text);
        }
        return true;
    }
    if (last.what == Text) {
        Log::Warning("[Save] {} cannot be read as a JSON object that holds a profile", kFileName);
        KeepDamaged(last.text);
    } else if (last.what == TooLarge) {
        Log::Warning("[Save] {} is not read, because {}", kFileName, last.problem);
        // Beside a user.dat.last that cannot be read, nothing is moved: the game does not save.
        moveDamaged_ = before.what != Unreadable && !MoveDamaged();
    }
    // A profile that the game cannot read may stand there: a damaged user.dat is not saved over it.
    if (before.what == Unreadable) Blocked(kBackupName, before.problem);
    if (previous) {
        // What it lacks may still stand whole in user.dat. Only user.dat.last itself says whether it is
        // whole.
        const std::optional<Data> lines = salvaged(last);
        backupWhole_ = ReadProfile(user, kBackupName, *previous, lines ? &*lines : nullptr);
        return true;
    }
    if (const std::optional<Data> lines = salvaged(last)) {
        Log::Warning("[Save] Kept the {} members of {} that could still be read", lines->Count(), kFileName);
        const std::optional<Data> linesBefore = salvaged(before);
        ReadProfile(user, kFileName, *lines, linesBefore ? &*linesBefore : nullptr);
        return true;
    }
    if (const std::optional<Data> lines = salvaged(before)) {
        Log::Warning("[Save] Kept the {} members of {} that could still be read", lines->Count(),
                     kBackupName);
        ReadProfile(user, kBackupName, *lines, nullptr);
        return true;
    }
    if (last.what == Text || before.what == Text || last.what == TooLarge || before.what == TooLarge) {
        Log::Warning("[Save] Starting a new profile, because no save in the folder holds one");
    } else {
        mustFindNoSave_ = true;
    }
    return false;
}

// Every member from `save`, the file `name`, or else from `backup`, what the other file holds, when that
// holds it readable, or else a new player's. True when `save` gave every member. Whatever can be read is
// read: one bad value does not cost the rest.
bool SaveFile::ReadProfile(User& user, std::string_view name, const Data& save, const Data* backup) {
    if (name != kFileName) Log::Warning("[Save] Loading the save before the last one, {}", name);
    const std::string_view other = OtherFile(name);
    // The members as they were read, for the warnings of what is missing inside them.
    Data used = save;
    bool isWhole = ReadScalars(user, name, save, backup, used);
    for (const Section& section : kSections) {
        // Still new while it loads.
        const std::string fresh = section.write(user);
        const Data filledFresh = FilledFresh(section, user, fresh);
        if (name == kFileName && backup && backupWhole_ &&
            !ReadsWhole(section, user, *backup, fresh, filledFresh)) {
            Log::Warning("[Save] {} holds what cannot be used in \"{}\"", kBackupName, section.key);
            backupWhole_ = false;
        }
        Data mended;
        const Data& from = MendMembers(section, fresh, name, save, backup, mended) ? mended : save;
        if (&from == &mended) {
            isWhole = false;
            used.Set(section.key, mended[section.key]);
        }
        const int mends = SaveText::Mended();
        const std::string_view damage = section.ReadFrom(user, from, fresh);
        const bool isExpected =
            !section.optional || save.Has(section.key) || (backup && backup->Has(section.key));
        if (damage.empty() || !isExpected) {
            const bool backupHolds = !backup || (section.optional && !backup->Has(section.key)) ||
                                     section.FindDamage(*backup, fresh).empty();
            backupWhole_ &= backupHolds;
            // Something left out or corrected is in no other file but this one. A list that reads as a new
            // player's without that held only what a new player holds, in fewer rows than the game has now.
            const bool leftOut = SaveText::Mended() != mends;
            if (leftOut || LeavesOutUnknown(section, from, filledFresh)) isWhole = false;
            if (damage.empty() && leftOut) {
                MendLists(section, user, name, from, backup, fresh, filledFresh, used);
            }
            continue;
        }
        isWhole = false;
        if (backup) {
            if (section.ReadFrom(user, *backup, fresh).empty()) {
                Log::Warning("[Save] Took \"{}\" from {}, because in {} {}", section.key, other, name,
                             damage);
                used.Set(section.key, (*backup)[section.key]);
                continue;
            }
            backupWhole_ = false;
        }
        Log::Warning("[Save] Gave \"{}\" a new player's values, because {}", section.key, damage);
    }
    const auto isMember = [](std::string_view key) {
        return std::ranges::find(kScalars, key, &Scalar::key) != std::end(kScalars) ||
               std::ranges::find(kSections, key, &Section::key) != std::end(kSections);
    };
    if (LeavesOutUnknown(save, name, isMember)) isWhole = false;
    if (name == kFileName && backup && backupWhole_ && LeavesOutUnknown(*backup, kBackupName, isMember)) {
        backupWhole_ = false;
    }
    WarnOfMissing(used, Data::TryJson(Text(user)).value_or(Data()));
    return isWhole;
}

// The plain numbers come before the sections, the experience before the level and the level before its
// reward, so that each mend has what it needs.
bool SaveFile::ReadScalars(User& user, std::string_view name, const Data& save, const Data* backup,
                           Data& used) {
    const std::string_view other = OtherFile(name);
    bool isWhole = true;
    for (const Scalar& scalar : kScalars) {
        const bool backupGives = backup && FindDamage(scalar, *backup).empty();
        backupWhole_ &= !backup || backupGives;
        const std::string_view damage = FindDamage(scalar, save);
        if (damage.empty()) {
            const int mends = SaveText::Mended();
            scalar.read(user, save[scalar.key]);
            isWhole &= SaveText::Mended() == mends;
            continue;
        }
        isWhole = false;
        if (backupGives) {
            Log::Warning("[Save] Took \"{}\" from {}, because in {} {}", scalar.key, other, name, damage);
            scalar.read(user, (*backup)[scalar.key]);
            used.Set(scalar.key, (*backup)[scalar.key]);
        } else if (!save.Has(scalar.key) && scalar.isNumber && !scalar.mend) {
            // A number that the file does not hold reads as 0, as it always has; the level and its reward
            // are mended instead.
            Log::Warning("[Save] Gave \"{}\" 0, because {}", scalar.key, damage);
            scalar.read(user, Data());
        } else {
            Log::Warning("[Save] Gave \"{}\" a new player's value, because {}", scalar.key, damage);
        }
        if (scalar.mend) scalar.mend(user);
    }
    return isWhole;
}

bool SaveFile::Blocked(std::string_view name, const std::string& problem) {
    Log::Error("[Save] Could not read {} ({}); nothing will be saved over it", name, problem);
    if (!std::exchange(blocked_, true)) notice_ = TextUtils::TOAST_SAVEUNREADABLE;
    return false;
}

void SaveFile::Write(const User& user) {
    if ((blocked_ || mustFindNoSave_) && !FindsNoSave()) return;
    if (damaged_ && SetAside(kFileName, *damaged_)) damaged_.reset();
    if (moveDamaged_) moveDamaged_ = !MoveDamaged();
    if (damaged_ || moveDamaged_) {
        Log::Error("[Save] Could not keep the damaged {}; it is not written over", kFileName);
    } else if (const std::string text = Text(user); WriteBoth(text)) {
        // Only now does the folder hold this profile; until then a save may still turn up in it.
        if (blocked_)
            Log::Warning("[Save] The data folder can be read now and held no save; saving from here on");
        blocked_ = mustFindNoSave_ = false;
        lastGood_ = text;
        failing_ = false;
        return;
    } else {
        Log::Error("[Save] Could not write {}; the next save will try again", kFileName);
    }
    if (!std::exchange(failing_, true)) notice_ = TextUtils::TOAST_SAVEFAILED;
}

std::optional<TextKey> SaveFile::TakeNotice() {
    return std::exchange(notice_, std::nullopt);
}

// A profile that was not read from the folder may be written only while the folder holds none: one that could
// not be looked into may turn out to be empty, and one that was not there yet (a late home folder) may bring
// a save with it.
bool SaveFile::FindsNoSave() {
    using enum Files::Found::What;
    const Files::Found last = Files::ReadWhole(kFileName);
    const Files::Found before = Files::ReadWhole(kBackupName);
    if (last.what == Missing && before.what == Missing) return true;
    if (!std::exchange(blocked_, true)) {
        Log::Error(
            "[Save] A save has appeared in the data folder since the start; nothing will be saved over it");
        notice_ = TextUtils::TOAST_SAVEUNREADABLE;
    }
    return false;
}

// The whole save that user.dat holds goes to the backup first, so that one whole profile is on disk at every
// moment, even when a write is cut short. Writing the same profile again keeps the one before it.
bool SaveFile::WriteBoth(const std::string& text) {
    if (!lastGood_.empty() && text != lastGood_ && backup_ != lastGood_ && MayReplaceBackup()) {
        if (Files::Write(kBackupName, lastGood_)) {
            backup_ = lastGood_;
            backupWhole_ = true;
        } else {
            Log::Warning("[Save] Could not keep the save before this one in {}", kBackupName);
        }
    }
    return Files::Write(kFileName, text);
}

// user.dat.last is written over only when it was read: one that could not be read is left as it is, and one
// that held no whole profile is first kept under another name.
bool SaveFile::MayReplaceBackup() {
    if (backupUnread_) return false;
    if (backupWhole_ || !backup_) return true;
    if (backupTooLarge_ ? !MoveAside(kBackupName) : !SetAside(kBackupName, *backup_)) {
        Log::Warning("[Save] Could not keep the damaged {}; it is not written over", kBackupName);
        return false;
    }
    // Its copy holds all there was.
    backupWhole_ = true;
    return true;
}

void SaveFile::KeepDamaged(const std::string& text) {
    damaged_ = text;
    if (SetAside(kFileName, text)) damaged_.reset();
}

// True once the damaged user.dat no longer stands where the profile belongs. It holds no profile, so
// nothing is lost while it is away.
bool SaveFile::MoveDamaged() {
    return !Files::Exists(kFileName) || MoveAside(kFileName);
}

// A file too large to be a save is moved, not copied: a copy could fill the disk.
bool SaveFile::MoveAside(std::string_view name) {
    return Kept(name, Files::MoveAside(name));
}

// A copy, so that a profile stays where the game looks for it until a whole one replaces it. A game that
// could not save over the damaged file, or did not live to, finds it again at the next start: it is kept
// once.
bool SaveFile::SetAside(std::string_view name, const std::string& text) {
    return Kept(name, Files::CopyAside(name, text));
}

bool SaveFile::Kept(std::string_view name, const std::optional<std::string>& aside) {
    if (aside) Log::Warning("[Save] The damaged {} is kept as {}", name, *aside);
    return aside.has_value();
}

}  // namespace game
