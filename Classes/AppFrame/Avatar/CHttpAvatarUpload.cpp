// The avatar cache's uploads, each on a worker of its own.
#include "Classes/AppFrame/Avatar/CHttpAvatar.h"

#include "BuildSettings.h"
#include "Classes/AppFrame/Device/DeviceBridge.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/AppFrame/Text/JsonValue.h"
#include "Classes/Network/NetworkMsgData.h"
#include "Classes/State/CDataManager.h"
#include "Platform/Engine/Services/Log.h"

#include <curl/curl.h>

#include <cstdio>
#include <memory>

using namespace engine;

namespace {

constexpr int kPickPictureAction = 1;

constexpr char kUserAgent[] = "ZorezAzozu IM Agent v1.x";
constexpr char kPictureField[] = "face_file";
constexpr int kUploadAccepted = 1;

using Transfer = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using Form = std::unique_ptr<curl_mime, decltype(&curl_mime_free)>;

// Null when the picture cannot be read.
Form pictureForm(CURL* transfer, const std::string& path) {
    Form form(curl_mime_init(transfer), curl_mime_free);
    curl_mimepart* part = curl_mime_addpart(form.get());
    curl_mime_name(part, kPictureField);
    curl_mime_type(part, "image/png");
    if (curl_mime_filedata(part, path.c_str()) != CURLE_OK) form.reset();
    return form;
}

std::size_t curl_get_upload_callback(char* data, std::size_t size, std::size_t count, void* reply) {
    static_cast<std::string*>(reply)->append(data, size * count);
    return size * count;
}

int breakOffWhenSet(void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(flag)->load();
}

bool hasEnded(const std::future<void>& upload) {
    return upload.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

void CHttpAvatar::CreateAavatar() {
    DeviceBridge::sharedDevice()->myExtraAction(kPickPictureAction, 0);
}

void CHttpAvatar::OnCreateAvatarRet(const std::string& path) {
    if (path.empty()) return;
    [[maybe_unused]] static const CURLcode curlReady = curl_global_init(CURL_GLOBAL_ALL);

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
    const Transfer transfer(curl_easy_init(), curl_easy_cleanup);
    if (!transfer) return false;
    const Form form = pictureForm(transfer.get(), path);
    if (!form) return false;

    std::string reply;
    curl_easy_setopt(transfer.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer.get(), CURLOPT_USERAGENT, kUserAgent);
    curl_easy_setopt(transfer.get(), CURLOPT_MIMEPOST, form.get());
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEFUNCTION, curl_get_upload_callback);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEDATA, &reply);
    curl_easy_setopt(transfer.get(), CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(transfer.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer.get(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(transfer.get(), CURLOPT_XFERINFOFUNCTION, breakOffWhenSet);
    curl_easy_setopt(transfer.get(), CURLOPT_XFERINFODATA, &m_bStopUploads);
    if (curl_easy_perform(transfer.get()) != CURLE_OK) return false;

    onUploadReSult(reply, path);
    return true;
}

void CHttpAvatar::onUploadReSult(const std::string& reply, const std::string& path) {
    if (JsonValue::parse(reply)["result"].asInt() != kUploadAccepted) return;
    DeviceBridge::sharedDevice()->J2CStringRet(kHostResultAvatarUploaded, path, "");
}
