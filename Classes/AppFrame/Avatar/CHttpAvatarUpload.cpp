// The avatar cache's uploads, each on a worker of its own.
#include "Classes/AppFrame/Avatar/CHttpAvatar.h"

#include "BuildSettings.h"
#include "Classes/AppFrame/Device/DeviceBridge.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/AppFrame/Text/JsonValue.h"
#include "Classes/Network/NetworkMsgData.h"
#include "Classes/State/CDataManager.h"
#include "Platform/Engine/Services/HttpClient.h"
#include "Platform/Engine/Services/Log.h"

#include <cstdio>

using namespace engine;

namespace {

constexpr int kPickPictureAction = 1;

constexpr char kUserAgentHeader[] = "User-Agent: ZorezAzozu IM Agent v1.x";
constexpr char kPictureField[] = "face_file";
constexpr int kUploadAccepted = 1;

bool hasEnded(const std::future<void>& upload) {
    return upload.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

void CHttpAvatar::CreateAavatar() {
    DeviceBridge::sharedDevice()->myExtraAction(kPickPictureAction, 0);
}

void CHttpAvatar::OnCreateAvatarRet(const std::string& path) {
    if (path.empty()) return;

    const std::string url =
        fmt::format("{}/ports/facenew/upload?a={}&t={}&f=iphone", buildSettings().avatarService,
                    CDataManager::sharedDataManager()->m_MyUserInfo.m_uUserID, buildSettings().avatarUploadTag);
    std::erase_if(m_vcUploads, hasEnded);
    m_vcUploads.push_back(std::async(std::launch::async, &CHttpAvatar::uploadImage, this, url, path));
}

void CHttpAvatar::ReUploadFile() {
    if (myReadFile(m_strUploadingMarker).empty()) return;
    observeMessage(*this, NOTIFICATION_GAMESERVER_LOGIN_RESPONSE, &CHttpAvatar::onLoginAnswered);
}

void CHttpAvatar::stopUploads() {
    m_bStopUploads = true;
    for (const std::future<void>& upload : std::exchange(m_vcUploads, {})) upload.wait();
    m_bStopUploads = false;
}

void CHttpAvatar::onLoginAnswered(const GameServer::LoginResponse& response) {
    if (response.result() != 0) return;
    NotificationCenter::shared().stopObserving(*this, NOTIFICATION_GAMESERVER_LOGIN_RESPONSE);
    OnCreateAvatarRet(myReadFile(m_strUploadingMarker));
}

void CHttpAvatar::uploadImage(const std::string& url, const std::string& path) const {
    WriteUpLoadinglogFile(path);
    if (curl_http_upload(url, path)) std::remove(m_strUploadingMarker.c_str());
}

void CHttpAvatar::WriteUpLoadinglogFile(const std::string& path) const {
    engine::log("CHttpAvatar::WriteUpLoadinglogFile1({}, {})", m_strUploadingMarker, path);
    myWriteFile(m_strUploadingMarker, path);
    engine::log("CHttpAvatar::WriteUpLoadinglogFile2({}, {})", m_strUploadingMarker, path);
}

bool CHttpAvatar::curl_http_upload(const std::string& url, const std::string& path) const {
    const HttpResponse response = HttpClient::perform({.method = HttpMethod::Post,
                                                       .url = url,
                                                       .headers = {kUserAgentHeader},
                                                       .form = {{kPictureField, path, "image/png"}}},
                                                      m_bStopUploads);
    if (!response.completed) {
        // Not the address: it holds the build's key.
        engine::log("upload avatar failed, code={}, error={}", response.status, response.error);
        return false;
    }

    // The reply is read whatever its status.
    onUploadReSult(response.body, path);
    return true;
}

void CHttpAvatar::onUploadReSult(const std::string& reply, const std::string& path) {
    if (JsonValue::parse(reply)["result"].asInt() != kUploadAccepted) return;
    DeviceBridge::sharedDevice()->J2CStringRet(kHostResultAvatarUploaded, path, "");
}
