#include "profile/save_file.h"
#include "profile_test.h"

namespace game {
namespace {

// A save that holds many more members than the game ever knew.
class LargeSaves : public ProfileTest {};

// Half a million members that the game does not know, in the file and inside a section: a reader that
// searched the members read so far for each new one would take far longer than any test may.
TEST_F(LargeSaves, HalfAMillionUnknownMembersCostNothingThatIsKnown) {
    constexpr int kUnknown = 500000;
    std::string members;
    for (int member = 0; member < kUnknown; ++member) {
        members += fmt::format("\"unknown{}\":{},", member, member);
    }
    const std::string veteran = Veteran();
    const size_t first = veteran.find('\n') + 1;
    std::string save = veteran.substr(0, first) + members + "\n" + veteran.substr(first);
    save = Replace(save, R"("gameprg":{)", R"("gameprg":{)" + members);
    StartFrom(save);
    EXPECT_EQ(SaveFile::Text(Me()), veteran);
}

}  // namespace
}  // namespace game
