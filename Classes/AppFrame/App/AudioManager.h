// Plays the screens' music and sound effects, unless the player has switched sound off.
#pragma once

#include <string>

inline constexpr char kClickSound[] = "Audio_Button_Click.mp3";

class AudioManager {
public:
    static AudioManager* sharedAudioManager();

    bool IsVoiceOn() const;

    // For touches that no menu handles: menus click by themselves. The name is taken as it stands.
    void playClickEffect(const std::string& file = kClickSound);
    // These two names lie in the game's sound folder. Music always loops.
    void playEffect(const std::string& file, bool loop = false);
    void playBackgroundMusic(const std::string& file, bool loop = true);

    // Always releases the music's data.
    void stopBackgroundMusic(bool release = true);
    void stopAllEffects();
};
