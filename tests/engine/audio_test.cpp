#include "engine/audio/audio.h"

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/output.h"
#include "engine/audio/sound_file.h"
#include "engine/io/content.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr const char* kTune = "Sound/Music/Home";
constexpr const char* kEffect = "Sound/Effects/Explosion";

class Recorder : public AudioOutput {
public:
    struct Voice {
        float volume;
        bool paused = false;
    };
    std::map<int, Voice> voices;
    int started = 0;
    bool suspended = false;

    int Start(const std::string&, float volume, bool) override {
        voices[++started] = {volume};
        return started;
    }
    void SetVolume(int voice, float volume) override { voices.at(voice).volume = volume; }
    void SetPaused(int voice, bool paused) override { voices.at(voice).paused = paused; }
    void Stop(int voice) override { voices.erase(voice); }
    void SetSuspended(bool value) override { suspended = value; }
};

using AudioTest = EngineTest;

TEST_F(AudioTest, ClipsKnowTheirLengthWithoutADevice) {
    const auto bytes = std::filesystem::file_size(RenderedSoundFile(kEffect, ".wav"));
    EXPECT_NEAR(AudioClip::Load(kEffect).Length(), bytes / 2 / 44100.f, 0.001f);
    EXPECT_GT(AudioClip::Load(kTune).Length(), 10);
    EXPECT_LT(AudioClip::Load(kTune).Length(), 300);
    EXPECT_FALSE(AudioClip::Load("Sound/Effects/Absent"));
    EXPECT_THROW(Make("AudioSource: {clip: Sound/Effects/Absent}"), ContentError);
}

TEST_F(AudioTest, ASourcePlaysForItsClipsLengthWhateverTheTimeScale) {
    const auto source = Make(fmt::format("AudioSource: {{clip: {}}}", kEffect))->Get<AudioSource>();
    Time::SetScale(0);
    source->Play();
    Run(source->clip.Length() - 0.05f);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    Run(1);
    source->Play();
    Frames(1);
    EXPECT_TRUE(source->IsPlaying());
    Run(0.1f);
    EXPECT_FALSE(source->IsPlaying());

    source->PlayOneShot(source->clip);
    EXPECT_TRUE(source->IsPlaying());
    source->SetActive(false);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioOutputTest, TheOutputFollowsTheSource) {
    Recorder output;
    Engine engine(Host{.audio = &output});
    const auto source = Node::Create("music")->Add<AudioSource>();
    source->clip = AudioClip::Load(kTune);
    source->loop = true;
    source->Play();
    source->PlayOneShot(AudioClip::Load(kEffect), 0.5f);
    source->volume = 0.5f;
    engine.RunFrame();
    EXPECT_EQ(output.voices.at(1).volume, 0.5f);
    EXPECT_EQ(output.voices.at(2).volume, 0.25f);

    engine.SetBackground(true);
    EXPECT_TRUE(output.suspended);
    engine.SetBackground(false);
    EXPECT_FALSE(output.suspended);

    source->Pause();
    EXPECT_TRUE(output.voices.at(1).paused);
    source->Stop();
    source->Play();
    source->clip = AudioClip::Load(kEffect);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_EQ(output.voices.size(), 1u);
    source->node->DestroyImmediate();
    EXPECT_TRUE(output.voices.empty());
}

TEST(SpeakersTest, AreAbsentWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "absent", 1);
    EXPECT_EQ(MakeSpeakers(), nullptr);
}

// SDL's disk driver writes what a device would play.
TEST_F(AudioTest, AHailOfEffectsNeitherClipsNorCrowdsOutTheMusic) {
    const std::string mix = folder.Path() + "/mix.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", mix.c_str(), 1);
    auto speakers = MakeSpeakers();
    ASSERT_TRUE(speakers);
    for (const std::string& effect : Content::Paths("Sound/Effects", ".sox")) {
        for (int i = 0; i < 10; ++i) {
            speakers->Start(RenderedSoundFile(effect, ".wav"), 1, false);
        }
    }
    EXPECT_NE(speakers->Start(RenderedSoundFile(kTune, ".ogg"), 1, true), 0);
    const auto enough = std::filesystem::file_size(mix) + 80000;
    while (std::filesystem::file_size(mix) < enough) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    speakers.reset();

    float peak = 0;
    std::ifstream samples(mix, std::ios::binary);
    for (float sample; samples.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
        peak = std::max(peak, std::abs(sample));
    }
    EXPECT_GT(peak, 0.9f);
    EXPECT_LT(peak, 1);
}

}  // namespace
}  // namespace engine
