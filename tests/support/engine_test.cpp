/*
 * Runs an engine on a temporary folder and feeds it content that tests supply as text. Make chains
 * the steps: write the YAML, load it as a template, instantiate it.
 */
#include "support/engine_test.h"

#include <filesystem>
#include <fstream>

#include "engine/io/content.h"

namespace engine {

EngineTest::EngineTest(Host host) {
    host.dataFolder = folder.Path();
    engine = std::make_unique<Engine>(std::move(host));
}

EngineTest::~EngineTest() {
    // Shut down first, so that errors logged on the way out are counted too.
    engine.reset();
    if (!errors.Unexpected().empty()) ADD_FAILURE() << "Logged error: " << errors.Unexpected().front();
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        engine->RunFrame();
    }
}

void EngineTest::WriteContent(const std::string& file, const std::string& text) {
    const std::filesystem::path root = folder.Path() + "/content";
    std::filesystem::create_directories((root / file).parent_path());
    std::ofstream(root / file) << text;
    Content::AddRoot(root);
}

Ref<Node> EngineTest::Make(const std::string& yaml, Node* parent) {
    // Shared by all tests in the process, so generated names never repeat.
    static int made = 0;
    const std::string path = "Test/Made" + std::to_string(++made);
    WriteContent(path + ".yaml", yaml);
    return Instantiate(*LoadTemplate(path), parent);
}

}  // namespace engine
