/*
 * Checks the sound files themselves, without playing any. The first test gathers the effect keys
 * from the header's source text and confirms that each names a loadable clip and that the film
 * uses no other key; the second measures every rendered file with the sox tool. Both read paths
 * relative to the working directory or the content folder, and sox must be installed.
 */
#include <fstream>

#include "engine/audio/audio.h"
#include "engine/audio/sound_file.h"
#include "engine/io/content.h"
#include "framework/game.h"
#include "support/engine_test.h"

// A template that names a missing clip fails to load, but a wrong key is only ever silent.
namespace game {
namespace {

using AllSounds = EngineTest;

// The figures of `sox stat`, by caption.
std::map<std::string, float> Measure(const std::string& file) {
    // sox prints its statistics to standard error, hence the redirection, and the C locale keeps
    // the decimal point that strtof expects.
    const std::unique_ptr<FILE, decltype(&pclose)> sox(
        popen(fmt::format("LC_ALL=C sox '{}' -n stat 2>&1", file).c_str(), "r"), pclose);
    std::map<std::string, float> figures;
    char line[200];
    while (fgets(line, sizeof line, sox.get())) {
        const auto parts = Split(line, ":");
        figures[parts[0]] = std::strtof(parts.back().c_str(), nullptr);
    }
    return figures;
}

TEST_F(AllSounds, EveryKeyInTheCodeAndInTheFilmHasItsEffect) {
    List<std::string> keys;
    std::ifstream header("src/framework/audio/audio_clip_define.h");
    for (std::string line; std::getline(header, line);) {
        if (line.starts_with("inline constexpr")) keys.push_back(Split(line, "\"")[1]);
    }
    // The fixed count catches a header whose layout no longer suits this line-by-line reading; it
    // has to change when a key is added.
    EXPECT_EQ(keys.Count(), 30);

    const Data film = Content::Yaml("Intro/VideoGame")["children"][0]["Skeleton"]["clips"]["film"];
    EXPECT_GT(film["events"].Count(), 0);
    for (const Data& event : film["events"].Items()) {
        EXPECT_TRUE(keys.Contains(event[1].Text())) << event[1].Text();
    }
    for (const std::string& key : keys) {
        EXPECT_GT(AudioClip::Load("Sound/Effects/" + key).Length(), 0) << key;
    }
}

TEST_F(AllSounds, NoneIsSilentAndNoneClips) {
    for (const auto& [source, rendered] : {std::pair{".sox", ".wav"}, {".abc", ".ogg"}}) {
        const auto paths = Content::Paths("Sound", source);
        EXPECT_FALSE(paths.empty());
        for (const std::string& path : paths) {
            auto figures = Measure(RenderedSoundFile(path, rendered));
            // The larger of the two is the peak in either direction: a minimum of -0.97 fails even
            // if the maximum is 0.5. If sox printed nothing, both would read 0 and pass here, but
            // the loudness check below would fail.
            EXPECT_LT(std::max(figures["Maximum amplitude"], -figures["Minimum amplitude"]), 0.95f) << path;
            // -46 dB
            EXPECT_GT(figures["RMS     amplitude"], 0.005f) << path;
        }
    }
}

}  // namespace
}  // namespace game
