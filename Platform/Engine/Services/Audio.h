// Background music and sound effects. Without a sound device everything works but is silent. GL thread only.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Audio {
public:
    enum class MusicState { Stopped, Playing, Paused };

    static Audio& shared();

    // Names are resolved by Files; a missing file is noted there and plays nothing.
    void playEffect(const std::string& name, bool loop = false);
    void stopAllEffects();

    // Replaces the music that is playing, and starts from the beginning.
    void playMusic(const std::string& name, bool loop = true);
    // Also releases the music's data.
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    MusicState musicState() const { return m_musicState; }

    // The names of the latest effects and pieces of music started since the last call, oldest first.
    std::vector<std::string> takePlayed();

    // Gives the sound device back, as a host does before it exits. The next sound opens it again.
    void close();

private:
    class Mixer;

    Audio();
    ~Audio();

    Mixer& mixer();
    void notePlayed(const std::string& name);

    std::unique_ptr<Mixer> m_mixer;
    MusicState m_musicState = MusicState::Stopped;
    std::deque<std::string> m_played;
};

} // namespace engine
