/*
 * Loads the templates, pictures and animations under content/ and compares them with the
 * registered classes and enums. Templates are collected first together with the bases they build
 * on, then loaded and searched for panels, pooled objects and captions. The other tests ask for
 * assets whose paths are put together from enum values, numbers or names. Failures are mostly
 * recorded without stopping, so one run can list many broken assets.
 */
#include <set>

#include "engine/anim/clip.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "framework/battle_support/pool.h"
#include "framework/battle_support/preb_mananger.h"
#include "framework/core/text_utils.h"
#include "framework/ui/menu.h"
#include "hero/character/player_character.h"
#include "hero/weapons/base_weapon.h"
#include "support/engine_test.h"

// Holds everything in content/ to what the code expects of it.
namespace game {
namespace {

using AllContent = EngineTest;

// Descends through all children, so a base used deep inside a template is found too.
void CollectBases(const Data& node, std::set<std::string>& bases) {
    bases.insert(node["base"].Text());
    for (const Data& child : node["children"].Items()) {
        CollectBases(child, bases);
    }
}

// The class that a template is named after, if any. The names in Shared/ are only those of looks.
const ComponentClass* NamesakeOf(const std::string& path) {
    // A preview is named after the boss that it only pictures.
    if (path.starts_with("Shared/") || path.starts_with("Prefabs/UI/BossPreviews/")) return nullptr;
    // For "Prefabs/Heroes/CharacterFighter" this looks up "CharacterFighter". Without a slash
    // rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
    return FindComponentClass(path.substr(path.rfind('/') + 1));
}

// Every scene and template. A mere base may be incomplete, so it is loaded through those that build on it.
std::map<std::string, Ref<Node>> LoadEveryTemplate() {
    // All files are read before one is loaded, because a file may turn out to be a base only when
    // a later one names it.
    List<std::string> paths;
    std::set<std::string> bases;
    for (const char* folder : {"Scenes", "Prefabs", "Preb", "Shared"}) {
        for (const std::string& path : Content::Paths(folder, ".yaml")) {
            paths.push_back(path);
            CollectBases(Content::Yaml(path), bases);
        }
    }
    std::map<std::string, Ref<Node>> roots;
    for (const std::string& path : paths) {
        // A base that is named after a class is still loaded by itself, as it must be complete
        // enough to carry that class.
        if (bases.contains(path) && !NamesakeOf(path)) continue;
        try {
            roots[path] = LoadTemplate(path);
        } catch (const ContentError& error) {
            // Notes the failure and goes on with the next path; such a template is then absent
            // from the result.
            ADD_FAILURE() << path << ": " << error.what();
        }
    }
    return roots;
}

// The game's classes below `Base` from which no other derives.
template <class Base>
List<std::string> FinalClassesOf() {
    // Keeps a live sample of each class, since kinship is tested on objects and not on the class
    // records.
    List<std::pair<ComponentClass*, std::unique_ptr<Component>>> family;
    for (ComponentClass* candidate : RegisteredClasses()) {
        auto sample = candidate->create();
        if (dynamic_cast<Base*>(sample.get())) family.emplace_back(candidate, std::move(sample));
    }
    List<std::string> names;
    for (const auto& member : family) {
        // Counts the samples that are instances of this class. A class with one subclass counts
        // two, its own sample and the subclass's; a final class counts just its own. Classes whose
        // names start with Test are left out.
        const auto isMember = [&](const auto& other) { return member.first->isInstance(*other.second); };
        const std::string& name = member.second->ClassName();
        if (std::ranges::count_if(family, isMember) == 1 && !name.starts_with("Test")) names.push_back(name);
    }
    return names;
}

TEST_F(AllContent, EveryTemplateLoadsAndCarriesTheClassThatItIsNamedAfter) {
    for (const auto& [path, root] : LoadEveryTemplate()) {
        if (const ComponentClass* namesake = NamesakeOf(path)) {
            // An instance of a derived class will do as well.
            const auto isNamesake = [&](const auto& component) { return namesake->isInstance(*component); };
            EXPECT_TRUE(std::ranges::any_of(root->Components(), isNamesake)) << path;
        }
        // A caption needs a Label on its own node, not merely somewhere in the template.
        for (const auto& caption : root->GetAllInChildren<LocalText>()) {
            EXPECT_TRUE(caption->node->Get<Label>()) << path << ": no label on " << caption->node->name;
        }
    }
}

TEST_F(AllContent, EveryPanelAndEveryPooledClassIsInATemplate) {
    // No hero and no skill uses the first four, and no drop or effect of a battle makes the last three.
    std::set<std::string> placed{"WeaponRange",   "WeaponGun", "PlayerMaskMan", "CharacterSummonerRange",
                                 "ItemExp1Level", "EffShield", "EffDirectBox"};
    for (const auto& [path, root] : LoadEveryTemplate()) {
        for (const auto& panel : root->GetAllInChildren<Panel>()) {
            // A panel at the root counts only if the file's path is the one made from its class
            // name, under which it can be loaded by name. A panel deeper in a template comes along
            // with it and counts wherever it is.
            const bool isLoadedByName = path == Menu::PrefabResourcesPath + panel->ClassName();
            if (isLoadedByName || panel->node != root.Get()) placed.insert(panel->ClassName());
        }
        for (const auto& pooled : root->GetAllInChildren<Pooled>()) {
            placed.insert(pooled->ClassName());
        }
    }
    // Base classes are not asked for, only those from which nothing derives.
    for (const auto& family : {FinalClassesOf<Panel>(), FinalClassesOf<Pooled>()}) {
        for (const std::string& name : family) {
            EXPECT_TRUE(placed.contains(name)) << "no template for " << name;
        }
    }
}

TEST_F(AllContent, EveryPictureAndAnimationLoads) {
    for (const std::string& path : Content::Paths("", ".svg")) {
        EXPECT_NO_THROW(Sprite::Load(path)) << path;
    }
    for (const std::string& path : Content::Paths("Anim", ".yaml")) {
        EXPECT_NO_THROW(LoadAsset<ClipSet>(path)) << path;
    }
}

// These paths do not stand in a template, so loading the templates would not reveal a missing
// picture.
TEST_F(AllContent, ThePicturesWhosePathsAreComposedExist) {
    for (const TypeCharacter hero : EnumValues<TypeCharacter>()) {
        EXPECT_TRUE(PrebMananger::GetImageSkill0(hero) && PrebMananger::GetImageSkill1(hero))
            << EnumName(hero);
    }
    using enum TypeModeGamePlay;
    // Fifteen maps: five chapters in each of three modes.
    for (int chapter = 1; chapter <= 5; ++chapter) {
        for (const auto mode : {Infinite, Vertical, Square}) {
            EXPECT_TRUE(PrebMananger::GetSpriteMap(mode, chapter)) << chapter << EnumName(mode);
        }
    }
    for (const char* icon : {"Glove", "ninja", "magic", "fanhand", "gunLaze", "sword", "AutoGun"}) {
        EXPECT_TRUE(PrebMananger::GetSpriteSkillNormalByName(icon)) << icon;
        EXPECT_TRUE(PrebMananger::GetSpriteSkillAwakeByName(icon)) << icon;
    }
}

TEST_F(AllContent, EveryHeroAndEveryMainWeaponHasItsTemplate) {
    for (const TypeCharacter hero : EnumValues<TypeCharacter>()) {
        EXPECT_TRUE(LoadTemplate<PlayerCharacter>("Prefabs/Heroes/" + EnumName(hero))) << EnumName(hero);
    }
    for (const TypeWeapon weapon : EnumValues<TypeWeapon>()) {
        const Ref<BaseWeapon> original = PrebMananger::GetPrebWeapon(weapon);
        // Stops the test here, as the next check reads through the reference.
        ASSERT_TRUE(original) << EnumName(weapon);
        // Catches a template that loads under one weapon's name but is set up as another.
        EXPECT_EQ(original->typeWeapon, weapon);
    }
    // A value outside the enum must give an empty reference and not some other weapon.
    EXPECT_FALSE(PrebMananger::GetPrebWeapon(static_cast<TypeWeapon>(99)));
}

}  // namespace
}  // namespace game
