#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "support/error_watch.h"
#include "support/temp_folder.h"

namespace engine {

// A running engine with an empty scene, a data folder of its own and no window. A logged error fails the test
// unless `errors` was told to expect it.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(Host host = {});
    ~EngineTest() override;

    void Frames(int count);
    void Run(float seconds) { Frames(RoundToInt(seconds / Time::kStep)); }
    // Writes a file, such as "Test/Box.yaml", that then counts as content. Use each name in one test only.
    void WriteContent(const std::string& file, const std::string& text);
    // A live copy of the template with this text.
    Ref<Node> Make(const std::string& yaml, Node* parent = nullptr);

    TempFolder folder;
    ErrorWatch errors;
    std::unique_ptr<Engine> engine;
};

}  // namespace engine
