/*
 * Hands named sound effects to the shared audio manager.
 */
#include "Classes/Table/Common/GameSound.h"

#include "Classes/AppFrame/App/AudioManager.h"

void PlayGameSound(const std::string& file) {
    if (!file.empty()) AudioManager::sharedAudioManager()->playEffect(file);
}
