/*
 * Hands music and effects to the engine's audio service. Each play call reads the sound setting
 * afresh, so switching sound off holds back what would start later but does not stop what is
 * already playing. The stop calls work whatever the setting says.
 */
#include "Classes/AppFrame/App/AudioManager.h"

#include "Classes/AppFrame/SettingsKeys.h"
#include "Platform/Engine/Services/Audio.h"
#include "Platform/Engine/Services/Settings.h"

namespace {

constexpr char kSoundFolder[] = "zarazoruduzi/";

} // namespace

AudioManager* AudioManager::sharedAudioManager() {
    static AudioManager instance;
    return &instance;
}

bool AudioManager::IsVoiceOn() const {
    // Sound counts as on until a setting has been stored.
    return engine::Settings::shared().getBool(UD_KEY_BOOL_SOUND, true);
}

void AudioManager::playClickEffect(const std::string& file) {
    if (IsVoiceOn()) engine::Audio::shared().playEffect(file);
}

void AudioManager::playEffect(const std::string& file, bool loop) {
    if (IsVoiceOn()) engine::Audio::shared().playEffect(kSoundFolder + file, loop);
}

void AudioManager::playBackgroundMusic(const std::string& file, bool /*loop*/) {
    if (IsVoiceOn()) engine::Audio::shared().playMusic(kSoundFolder + file, true);
}

void AudioManager::stopBackgroundMusic(bool /*release*/) {
    engine::Audio::shared().stopMusic();
}

void AudioManager::stopAllEffects() {
    engine::Audio::shared().stopAllEffects();
}
