/*
 * Plays effects and one piece of music at a time through SDL_mixer. Audio resolves names through
 * Files, keeps the music state and a record of what was started, and leaves the device to a Mixer
 * that is made when first needed. The state follows the calls and not the device, so it reads the
 * same when no device opens. Stopping makes no Mixer, and close drops the one there is.
 */
#include "Platform/Engine/Services/Audio.h"

#include "Platform/Engine/Services/Files.h"
#include "Platform/Engine/Services/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

namespace engine {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
// An effect that finds all of these channels busy is not heard.
constexpr int kEffectChannels = 24;
// SDL_mixer reads -1 by context: a free channel when playing, all channels when halting, no end
// when looping.
constexpr int kAnyChannel = -1;
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;
constexpr std::size_t kMostPlayedNames = 256;

} // namespace

// The sound device and the sounds loaded for it. When no device opens, it does nothing.
class Audio::Mixer {
public:
    // The two flags are separate because the subsystem can start without the device opening. The
    // destructor undoes just what succeeded.
    Mixer() : m_hasDriver(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        m_isOpen = m_hasDriver && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
        if (m_isOpen) {
            Mix_AllocateChannels(kEffectChannels);
        } else {
            log("No sound: {}", SDL_GetError());
        }
    }

    ~Mixer() {
        // Sounds have to be freed before the device closes; the members' own destructors would run
        // after it.
        m_music.reset();
        m_effects.clear();
        if (m_isOpen) Mix_CloseAudio();
        if (m_hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playEffect(const std::string& path, bool loop) {
        if (!m_isOpen) return;
        if (Mix_Chunk* sound = effect(path)) Mix_PlayChannel(kAnyChannel, sound, loop ? kForever : 0);
    }

    void stopEffects() const {
        if (m_isOpen) Mix_HaltChannel(kEveryChannel);
    }

    void playMusic(const std::string& path, bool loop) {
        if (!m_isOpen) return;
        // Kept as a member because SDL_mixer goes on using the music object while it plays.
        m_music.reset(Mix_LoadMUS(path.c_str()));
        if (!m_music || Mix_PlayMusic(m_music.get(), loop ? kForever : 0) != 0) logFailure(path);
    }

    void stopMusic() { m_music.reset(); }

    void setMusicPaused(bool paused) const {
        if (m_music) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    }

private:
    // Freeing a sound also stops it.
    struct Free {
        void operator()(Mix_Chunk* sound) const { Mix_FreeChunk(sound); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };

    static void logFailure(const std::string& path) { log("Cannot play {}: {}", path, Mix_GetError()); }

    Mix_Chunk* effect(const std::string& path) {
        // A failed load leaves a null entry, so that the file is tried and logged once for this
        // Mixer and stays silent on later calls.
        const auto [entry, isNew] = m_effects.try_emplace(path);
        if (isNew) {
            entry->second.reset(Mix_LoadWAV(path.c_str()));
            if (!entry->second) logFailure(path);
        }
        return entry->second.get();
    }

    bool m_hasDriver;
    bool m_isOpen = false;
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> m_effects;
    std::unique_ptr<Mix_Music, Free> m_music;
};

Audio::Audio() = default;

// Defined here, where Mixer is a complete type, as deleting through the unique_ptr needs.
Audio::~Audio() = default;

Audio& Audio::shared() {
    // Lives until the process ends without being destroyed, so the device is given back through
    // close.
    static auto& instance = *new Audio;
    return instance;
}

void Audio::playEffect(const std::string& name, bool loop) {
    const std::string path = Files::shared().require(name);
    if (path.empty()) return;
    mixer().playEffect(path, loop);
    notePlayed(name);
}

void Audio::stopAllEffects() {
    if (m_mixer) m_mixer->stopEffects();
}

void Audio::playMusic(const std::string& name, bool loop) {
    // Comes before the lookup, so a missing file leaves silence and the state Stopped, not the old
    // music.
    stopMusic();
    const std::string path = Files::shared().require(name);
    if (path.empty()) return;
    mixer().playMusic(path, loop);
    m_musicState = MusicState::Playing;
    notePlayed(name);
}

void Audio::stopMusic() {
    if (m_mixer) m_mixer->stopMusic();
    m_musicState = MusicState::Stopped;
}

void Audio::pauseMusic() {
    // Returning early also keeps a pause without music from opening the device through mixer().
    if (m_musicState != MusicState::Playing) return;
    mixer().setMusicPaused(true);
    m_musicState = MusicState::Paused;
}

void Audio::resumeMusic() {
    if (m_musicState != MusicState::Paused) return;
    mixer().setMusicPaused(false);
    m_musicState = MusicState::Playing;
}

std::vector<std::string> Audio::takePlayed() {
    std::vector<std::string> names(m_played.begin(), m_played.end());
    m_played.clear();
    return names;
}

void Audio::close() {
    stopMusic();
    m_mixer.reset();
}

Audio::Mixer& Audio::mixer() {
    if (!m_mixer) m_mixer = std::make_unique<Mixer>();
    return *m_mixer;
}

void Audio::notePlayed(const std::string& name) {
    // At the bound the oldest name makes room, so the record stays small even if takePlayed is not
    // called.
    if (m_played.size() == kMostPlayedNames) m_played.pop_front();
    m_played.push_back(name);
}

} // namespace engine
