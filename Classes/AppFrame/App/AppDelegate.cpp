/*
 * Ties the client's launch, pauses and end to the engine. Construction registers the listener for
 * calls from the host. Launch then prepares the resolution, the language, the root scene and the
 * shared state before the first screen is shown. Destruction detaches the listener first and winds
 * the shared services down after it.
 */
#include "Classes/AppFrame/App/AppDelegate.h"

#include "Classes/AppFrame/App/AudioManager.h"
#include "Classes/AppFrame/App/RootScene.h"
#include "Classes/AppFrame/App/VersionSwitchManager.h"
#include "Classes/AppFrame/Avatar/CHttpAvatar.h"
#include "Classes/AppFrame/Device/DeviceBridge.h"
#include "Classes/AppFrame/Device/Statistical.h"
#include "Classes/AppFrame/Layout/Resolution.h"
#include "Classes/AppFrame/SettingsKeys.h"
#include "Classes/AppFrame/Text/CLanguageManager.h"
#include "Classes/Network/NetworkMsgSender.h"
#include "Classes/State/CDataManager.h"
#include "Platform/Engine/Director.h"
#include "Platform/Engine/Host.h"
#include "Platform/Engine/Services/Audio.h"
#include "Platform/Engine/Services/Files.h"
#include "Platform/Engine/Services/Settings.h"
#include "Platform/Engine/Widgets/Menu.h"

using namespace engine;

namespace {

constexpr char kResourceFolder[] = "zarazoruduzi/";

class HostCallbacks final : public HostListener {
public:
    void CreateAvatarRet(const char* path) override { DeviceBridge::sharedDevice()->CreateAvatarRet(orEmpty(path)); }

    void SetStringByKey2(const char* key, const char* value1, const char* value2) override {
        DeviceBridge::sharedDevice()->J2CStringRet(orEmpty(key), orEmpty(value1), orEmpty(value2));
    }

private:
    // A null from the host goes on as an empty text, so nothing behind the bridge has to deal with
    // null.
    static const char* orEmpty(const char* text) { return text ? text : ""; }
};

// The row must be a valid index into resourceRows, as it is not checked here.
void useResolution(int row) {
    const tagResource& resolution = resourceRows[row];
    Files::shared().setResourceDirectory(kResourceFolder + std::string(resolution.dir));

    Director& director = Director::shared();
    // Only the heights decide the scale: pictures made for a height of 640 on a design height of
    // 320 would give 2.
    director.setContentScale(resolution.size.height / resolution.designSize.height);
    director.setDesignSize(resolution.designSize);
    // Read back only once the director has the new design size.
    winSize = director.winSize();
    resType = row;
}

void fillClientState() {
    CDataManager& state = *CDataManager::sharedDataManager();
    DeviceBridge& device = *DeviceBridge::sharedDevice();
    state.m_bDownloadAvatar = Settings::shared().getBool(UD_KEY_DOWNLOAD_AVATAR, true);
    state.m_strPhoneNoAndProvider = device.getPhoneNoAndProvider();
    state.m_strDeviceVersion = device.myDeviceVersion();
    state.m_strOSVersion = device.myOSVersion();
    state.m_strDistriChannelID = device.getDistriChannelID();
    state.m_strDistriChannelIDNew = device.getDistriChannelIDNew();
    state.getaccountinfofromxml();
    state.onRequestMallVersion();
}

void recoverAvatarTransfers() {
    CHttpAvatar::ShareHttpAvatar()->DeleteAllDownLoadingFile();
    CHttpAvatar::ShareHttpAvatar()->ReUploadFile();
}

} // namespace

std::unique_ptr<Application> engine::createApplication() {
    return std::make_unique<AppDelegate>();
}

AppDelegate::AppDelegate() {
    // Never destroyed: a callback may be under way on the host's thread when the application ends.
    static auto* const callbacks = new HostCallbacks;
    setHostListener(callbacks);
}

AppDelegate::~AppDelegate() {
    // Detached first, so that the host gets no listener for new calls while the services below
    // wind down.
    setHostListener(nullptr);
    CHttpAvatar::ShareHttpAvatar()->stopUploads();
    // A query still under way holds its own reference to the manager, so its answer can arrive
    // after this.
    VersionSwitchManager::destroy();
    Statistical::ShareStatistical()->SendAllCountevent();
}

bool AppDelegate::onLaunch() {
    // Menus click by themselves, under the same sound setting that AudioManager reads.
    Menu::setClick({.sound = kClickSound, .soundSetting = UD_KEY_BOOL_SOUND});
    // Sets the resource folder and the design size, so it comes before any screen loads pictures
    // or lays itself out.
    useResolution(kMainRow);
    CLanguageManager::sharedCLanguageManager()->loadLanguageResource(
        Settings::shared().getString(UD_KEY_STR_DEFAULTLANGUAGE));

    // The root scene comes before everything that can post a notification.
    RootScene* scene = RootScene::sharedRootScene();
    fillClientState();
    NetworkMsgSender::sharedNetworkMsgSender();
    recoverAvatarTransfers();

    scene->showLaunchLayer();
    // The first screen is already in the scene when it starts to run, so the scene does not begin
    // empty.
    Director::shared().runScene(scene);
    // The first use creates the manager, which asks the switch service unless the saved marker
    // already matches this build.
    VersionSwitchManager::sharedVersionSwitchManager();
    return true;
}

void AppDelegate::onEnterBackground() {
    Director::shared().stopAnimation();
    Audio::shared().pauseMusic();
    Audio::shared().stopAllEffects();
}

void AppDelegate::onEnterForeground() {
    Director::shared().startAnimation();
    Audio::shared().resumeMusic();
}
