/*
 * Turns one node's level into its bonus, its texts and its save string. The node picks both the
 * row of DataConfig's value table and the text key, so renaming an enum entry changes the key that
 * is looked up.
 */
#include "profile/skilltree/unlocked_skill.h"

#include "framework/core/text_utils.h"
#include "profile/progress/data_config.h"
#include "profile/save_text.h"

namespace game {

namespace {

std::string TextOfNode(std::string_view stem, SkillTypeEvolve node) {
    return TextUtils::getText(TextUtils::Named(fmt::format("{}_{}", stem, EnumName(node))));
}

}  // namespace

float UnlockedSkill::getValue() const {
    // The check keeps a locked level of -1 from being used as an index, where `at` would throw.
    return level < kOpened ? 0 : DataConfig::SKILLTREE_VALUES.at(ToInt(typeEvolve)).at(level);
}

std::string UnlockedSkill::GetTitle() const {
    return TextOfNode("SKILLTREE_TITLE", typeEvolve);
}

std::string UnlockedSkill::GetContent() const {
    const auto& values = DataConfig::SKILLTREE_VALUES.at(ToInt(typeEvolve));
    const std::string description = TextOfNode("SKILLTREE_INFO", typeEvolve);
    std::string text;
    // Stops at the first value that is not above 0, so a node with three filled levels lists three
    // lines.
    for (int line = 1; line <= DataConfig::kTopSkillLevel && values[line] > 0; ++line) {
        if (line == level) text += "<color=#FFFFFFFF>";
        if (line > level) text += "</color>";
        if (line > 1) text += '\n';
        text += fmt::format("Lv.{}: {}", line, Replace(description, "==", ToText(values[line])));
    }
    return text;
}

std::string UnlockedSkill::Cv2String() const {
    return SaveText::Write("=", typeEvolve, level);
}

}  // namespace game
