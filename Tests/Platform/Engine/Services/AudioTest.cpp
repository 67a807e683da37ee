/*
 * Plays generated wave files through the shared audio service and reads the outcome back from
 * SDL_mixer, the log and the service's list of played names. Each test picks its driver through
 * SDL_AUDIODRIVER before its first sound, and the fixture closes the service afterwards.
 */
#include "Platform/Engine/Services/Audio.h"
#include "Tests/Platform/Engine/Services/ServicesTest.h"

#include <SDL_mixer.h>

using namespace engine;
using namespace testing;

namespace {

// A tenth of a second of 8-bit mono at 8000 Hz.
std::string waveFile() {
    constexpr char kHeader[] = "RIFF\x44\x03\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1F\0\0\x40\x1F\0\0\x01\0\x08\0"
                               "data\x20\x03\0\0";
    // The header holds zero bytes, so its length is passed; the minus one leaves out the literal's
    // terminator.
    return std::string(kHeader, sizeof kHeader - 1) + std::string(800, '\x80');
}

class AudioTest : public ServicesTest {
protected:
    AudioTest() {
        assets.write("chip.wav", waveFile());
        assets.write("tune.wav", waveFile());
    }
    ~AudioTest() override { audio.close(); }

    Audio& audio = Audio::shared();
};

TEST_F(AudioTest, EffectsAndMusicReachTheMixerAndStopSeparately) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio.playMusic("tune.wav");
    audio.playEffect("chip.wav", true);
    audio.playEffect("chip.wav", true);
    // Channel -1 makes the mixer count all playing channels; the same effect twice takes two, and
    // music is not counted.
    EXPECT_EQ(Mix_Playing(-1), 2);

    audio.stopAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_TRUE(Mix_PlayingMusic());

    audio.pauseMusic();
    EXPECT_TRUE(Mix_PausedMusic());
    audio.resumeMusic();
    EXPECT_FALSE(Mix_PausedMusic());

    audio.pauseMusic();
    // Starting music must also lift the pause left by the previous tune.
    audio.playMusic("tune.wav");
    EXPECT_FALSE(Mix_PausedMusic());

    audio.stopMusic();
    audio.resumeMusic();
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(audio.musicState(), Audio::MusicState::Stopped);
    EXPECT_THAT(logged, IsEmpty());

    assets.write("broken.wav", "RIFF");
    audio.playEffect("broken.wav");
    audio.playMusic("broken.wav");
    EXPECT_THAT(logged, AllOf(SizeIs(2), Each(HasSubstr("broken.wav"))));
}

TEST_F(AudioTest, WithoutADeviceSoundsAreStillRecordedWithinBounds) {
    setenv("SDL_AUDIODRIVER", "none of them", 1);
    audio.playMusic("tune.wav");
    audio.playEffect("gone.wav");
    audio.playEffect("chip.wav");
    // Sounds count as played if their file exists, even with no device.
    EXPECT_THAT(audio.takePlayed(), ElementsAre("tune.wav", "chip.wav"));
    EXPECT_THAT(files.takeMissing(), ElementsAre("gone.wav"));
    EXPECT_THAT(logged, ElementsAre(HasSubstr("No sound"), HasSubstr("gone.wav")));

    for (int n = 0; n < 2000; ++n) audio.playEffect("chip.wav");
    audio.playMusic("tune.wav");
    const std::vector<std::string> played = audio.takePlayed();
    // Of 2001 sounds the oldest are dropped and the newest stays last.
    EXPECT_LT(played.size(), 1000);
    EXPECT_EQ(played.back(), "tune.wav");
}

} // namespace
