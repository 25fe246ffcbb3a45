#include "profile/save_file.h"

#include "engine/io/storage.h"
#include "profile_test.h"

namespace game {
namespace {

// A save that holds many more members than the game ever knew.
class LargeSaves : public ProfileTest {};

// Half a million members that the game does not know, half in the file and half inside a section: a reader
// that searched the members read so far for each new one would take far longer than any test may. Their keys
// are as short as they can be, so that they fit in the largest file that is read at all.
TEST_F(LargeSaves, HalfAMillionUnknownMembersCostNothingThatIsKnown) {
    constexpr int kUnknown = 250000;
    std::string members;
    int made = 0;
    for (char first = '#'; first <= '~' && made < kUnknown; ++first) {
        for (char second = '#'; second <= '~' && made < kUnknown; ++second) {
            for (char third = '#'; third <= '~' && made < kUnknown; ++third) {
                const std::string key{first, second, third};
                // No escapes, and none of the game's own keys, which are all in small letters.
                if (key.find('\\') != std::string::npos ||
                    key.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos) {
                    continue;
                }
                members += "\"" + key + "\":0,";
                ++made;
            }
        }
    }
    const std::string veteran = Veteran();
    const size_t first = veteran.find('\n') + 1;
    std::string save = veteran.substr(0, first) + members + "\n" + veteran.substr(first);
    save = Replace(save, R"("gameprg":{)", R"("gameprg":{)" + members);
    ASSERT_LE(save.size(), engine::Files::kLargestFile);
    StartFrom(save);
    EXPECT_EQ(SaveFile::Text(Me()), veteran);
}

}  // namespace
}  // namespace game
