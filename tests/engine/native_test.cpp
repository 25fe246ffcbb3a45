#include "engine/io/native.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using NativeTest = EngineTest;

class Inbox : public Component, public MessageListener {
public:
    std::string heard;

    void OnMessage(std::string_view method, const std::string& text) override {
        heard += fmt::format("{}({})", method, text);
        if (method == "Ask") Native::SendMessage(node->name, "Answer", text);
    }
};

TEST_F(NativeTest, MessagesReachTheNamedNodeInTheNextFrame) {
    const auto app = Node::Create("App")->Add<Inbox>();
    const auto other = Node::Create("Other")->Add<Inbox>();
    Native::SendMessage("App", "Ask", "1");
    Native::SendMessage("Nobody", "Lost", "");
    Native::SendMessage("App", "Tell", "2");
    EXPECT_EQ(app->heard, "");
    Frames(1);
    EXPECT_EQ(app->heard, "Ask(1)Tell(2)");
    Frames(1);
    EXPECT_EQ(app->heard, "Ask(1)Tell(2)Answer(1)");
    EXPECT_EQ(other->heard, "");
}

TEST_F(NativeTest, TheDispatchQueueKeepsItsOrderPastAFailure) {
    std::string ran;
    errors.Allow("no such luck");
    Dispatch([&] {
        ran += 'a';
        Dispatch([&] { ran += 'c'; });
        throw std::runtime_error("no such luck");
    });
    Dispatch([&] { ran += 'b'; });
    Frames(1);
    EXPECT_EQ(ran, "ab");
    Frames(2);
    EXPECT_EQ(ran, "abc");
}

}  // namespace
}  // namespace engine
