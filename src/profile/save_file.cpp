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
#include "profile/save_text.h"
#include "profile/shop/shops.h"
#include "profile/skilltree/skill_tree.h"
#include "profile/user.h"

namespace game {

namespace {

// The last level that 32 bits of experience can reach.
constexpr int kHighestLevel = 1466;

// One member of the file after the plain numbers.
struct Section {
    enum class Form { Text, Object };

    std::string_view key;
    Form form;
    std::string (*write)(const User&);
    void (*read)(User&, const Data&);
    // Early saves have none.
    bool optional = false;

    bool IsIn(const Data& save) const {
        return form == Form::Text ? save[key].IsScalar() : save[key].IsMap();
    }
};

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
    SectionOf<&User::mWeekLogin>("weeklogin"),
    SectionOf<&User::mMonthLogin>("monthlogin"),
    SectionOf<&User::mGamePrg>("gameprg"),
    SectionOf<&User::mChestChap>("chest"),
    {"equipment", Section::Form::Object, [](const User& user) { return user.mEquipment->cv2String(); },
     [](User& user, const Data& value) { user.mEquipment->parseFromText(value); }},
    SectionOf<&User::mBag>("bags"),
    SectionOf<&User::mHeroes>("heroes"),
    SectionOf<&User::mShop>("shop"),
    SectionOf<&User::mStamina>("stamina"),
    SectionOf<&User::mChallenge>("challenge"),
    SectionOf<&User::mDailyChalenge>("dlchallenge"),
    SectionOf<&User::mDailyQuest>("dlquest"),
    SectionOf<&User::mWeekQuest>("wquest"),
    SectionOf<&User::mWeekEvent>("weekevt"),
    SectionOf<&User::mAchiement>("achiement"),
    SectionOf<&User::mGrowth>("growth"),
    SectionOf<&User::mPiggy>("piggy"),
    SectionOf<&User::mPatrol>("patrol", true),
    {"skilltree", Section::Form::Text, SaveSkillTree, LoadSkillTree},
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

void ReadScalars(User& user, const Data& save) {
    using SaveText::ReadCount;
    user.mDisplayName = save["name"].Text();
    user.mGold = ReadCount(save["gold"]);
    user.mRuby = ReadCount(save["ruby"]);
    user.mExp = ReadCount(save["exp"]);
    user.mLevel = SaveText::Corrected("level", save["level"].Int(), 1, kHighestLevel);
    user.mLevelRw = ReadCount(save["lvrw"]);
    user.mPoint = ReadCount(save["point"]);
    // 0 is Vietnamese; any index but 0 or 1 reads as English, 1.
    const int language = save["lang"].Int();
    user.mLanguage = SaveText::Corrected("lang", language, language == 0 ? 0 : 1, 1);
    user.mTimeIns = SaveText::ReadTime(save["timeIns"]);
    user.mGoldSkillTree = ReadCount(save["goldsktr"]);
    user.mFeatureSt = ReadCount(save["nfeast"]);
    user.mFeatureLv = ReadCount(save["nfealv"]);
    user.mFeatureM1 = ReadCount(save["nfeam1"]);
    user.mFeatureM2 = ReadCount(save["nfeam2"]);
    user.mFirstGear = ReadCount(save["firstgear"]);
}

// What is missing has loaded as zero or empty, which may be the whole inventory: never without a word.
void WarnOfMissing(const Data& save, const Data& complete) {
    for (const Data& member : complete.Items()) {
        const Data& saved = save[member.Key()];
        if (saved.IsNull() || saved.IsScalar() != member.IsScalar() || saved.IsMap() != member.IsMap()) {
            Log::Warning("[Save] Found no usable \"{}\"", member.Key());
        } else if (member.IsMap()) {
            WarnOfMissing(saved, member);
        }
    }
}

// Why this cannot be loaded; empty when it can.
std::string FindDamage(const std::optional<Data>& save) {
    if (!save || !save->IsMap()) return "it cannot be read as a JSON object";
    for (const Section& section : kSections) {
        if (!section.optional && !section.IsIn(*save)) return fmt::format("it lacks \"{}\"", section.key);
    }
    return {};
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

bool SaveFile::Load(User& user) {
    Log::Debug("[Save] Reading {}/{}", Engine::GetHost().dataFolder, kFileName);
    if (!Files::Exists(kFileName)) return false;
    const std::optional<Data> save = Data::TryJson(Files::Read(kFileName).value_or(""));
    if (const std::string damage = FindDamage(save); !damage.empty()) {
        Log::Warning("[Save] Starting a new profile, because {} is damaged: {}", kFileName, damage);
        inTheWay_ = !SetAside();
        return false;
    }
    ReadScalars(user, *save);
    for (const Section& section : kSections) {
        if (section.IsIn(*save)) section.read(user, (*save)[section.key]);
    }
    WarnOfMissing(*save, Data::TryJson(Text(user)).value_or(Data()));
    return true;
}

void SaveFile::Write(const User& user) {
    if (inTheWay_) inTheWay_ = Files::Exists(kFileName) && !SetAside();
    if (inTheWay_ || !Files::Write(kFileName, Text(user))) {
        Log::Error("[Save] Could not write {}; the next save will try again", kFileName);
    }
}

bool SaveFile::SetAside() {
    std::string name;
    for (int number = 1; name.empty() || Files::Exists(name); ++number) {
        name = fmt::format("{}.damaged-{}", kFileName, number);
    }
    if (!Files::Rename(kFileName, name)) return false;
    Log::Warning("[Save] The damaged file is kept as {}", name);
    return true;
}

}  // namespace game
