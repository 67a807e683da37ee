// The cache itself and its downloads. CHttpAvatarUpload.cpp has the uploads.
#include "Classes/AppFrame/Avatar/CHttpAvatar.h"

#include "BuildSettings.h"
#include "Classes/AppFrame/Avatar/FileUtils.h"
#include "Classes/AppFrame/Device/DeviceBridge.h"
#include "Classes/AppFrame/Notifications.h"
#include "Classes/AppFrame/Text/StrUtils.h"
#include "Classes/State/CDataManager.h"
#include "Platform/Engine/Core/NotificationCenter.h"
#include "Platform/Engine/Graphics/TextureCache.h"
#include "Platform/Engine/Services/Files.h"
#include "Platform/Engine/Services/HttpClient.h"
#include "Platform/Engine/Services/Log.h"
#include "Platform/Engine/Services/Md5.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>

using namespace engine;

namespace {

constexpr char kDownloadingMarkerName[] = "Downloadingfile.Velmora";
constexpr char kUploadingMarkerName[] = "Uploadingfile.Velmora";
constexpr char kMarkerSeparator[] = "^&$&!";
constexpr std::size_t kMaxMarkerSize = 10240;
// Anything shorter in a marker is a scrap, not the name of a picture.
constexpr std::size_t kShortestFileName = 9;
constexpr std::string_view kHeadExtension = ".png";
constexpr std::size_t kDigestLength = 32;
// Each name that the downloading marker lists takes this much of it.
constexpr std::size_t kMarkerEntrySize =
    kDigestLength + kHeadExtension.size() + std::string_view(kMarkerSeparator).size();
static_assert((CHttpAvatar::kMostListedDownloads + CHttpAvatar::kMostDownloads) * kMarkerEntrySize <= kMaxMarkerSize);

// A head is kept under the digest of its address.
std::string headFileName(const std::string& fullUrl) {
    return md5Hex(fullUrl).append(kHeadExtension);
}

// What the cache writes in its folder. Other applications can write there too, and their files are not ours to delete.
bool isCacheFile(std::string_view name) {
    const bool isHead = name.size() == kDigestLength + kHeadExtension.size() && name.ends_with(kHeadExtension) &&
                        name.find_first_not_of("0123456789abcdef") == kDigestLength;
    return isHead || name == kDownloadingMarkerName || name == kUploadingMarkerName;
}

bool isHeldBackBySwitch(const std::string& url) {
    const CDataManager& state = *CDataManager::sharedDataManager();
    return !state.m_bDownloadAvatar && url != state.m_MyUserInfo.m_strAvatar;
}

} // namespace

CHttpAvatar* CHttpAvatar::ShareHttpAvatar() {
    static auto* const instance = new CHttpAvatar;
    return instance;
}

CHttpAvatar::CHttpAvatar()
    : m_strAvatarSavePath(DeviceBridge::sharedDevice()->myGetAvatarSavePath()),
      m_strUploadingMarker(m_strAvatarSavePath + kUploadingMarkerName) {}

std::string CHttpAvatar::GetAvatarSavePath() {
    if (m_strAvatarSavePath.empty()) m_strAvatarSavePath = DeviceBridge::sharedDevice()->myGetAvatarSavePath();
    return m_strAvatarSavePath;
}

std::string CHttpAvatar::GetAvatarByUrl(const std::string& url, bool& ready, bool isFullUrl, bool obeyDownloadSwitch) {
    ready = false;
    if (url.empty() || (obeyDownloadSwitch && isHeldBackBySwitch(url))) return {};
    const std::string folder = GetAvatarSavePath();
    if (folder.empty()) return {};

    DownloadInfo info;
    info.m_strRequestUrl = url;
    info.m_strFullUrl = isFullUrl ? url : buildSettings().avatarService + "/" + url;
    info.m_strFileName = headFileName(info.m_strFullUrl);
    info.m_strLocalPath = folder + info.m_strFileName;
    if (CheckUrlIsInDownLoading(info.m_strFileName)) return {};

    if (!FindAvatarFileAtDisk(info.m_strLocalPath)) {
        if (m_uDownloadsUnderWay < kMostDownloads) {
            loadImage(info);
        } else {
            waitToLoad(info);
        }
        return {};
    }
    ready = FileUtils::IsCompletedImage(info.m_strLocalPath);
    if (ready) return info.m_strLocalPath;

    // The next call finds no file and fetches it.
    std::remove(info.m_strLocalPath.c_str());
    return {};
}

std::optional<std::string> CHttpAvatar::pictureOf(const std::string& url) {
    bool ready = false;
    const std::string path = GetAvatarByUrl(url, ready, false, true);
    return ready ? std::optional(path) : std::nullopt;
}

bool CHttpAvatar::CheckUrlIsInDownLoading(const std::string& fileName) const {
    return std::ranges::find(m_vcDownloading, fileName) != m_vcDownloading.end();
}

void CHttpAvatar::DeleteAllDownLoadingFile() {
    std::vector<std::string> fileNames;
    StrUtils::SplitStringA(myReadFile(downloadingMarker()), kMarkerSeparator, fileNames);
    for (const std::string& fileName : fileNames) {
        // Other applications can write to the folder, and must not have the client delete files outside it.
        if (fileName.find('/') != std::string::npos) continue;
        if (fileName.size() >= kShortestFileName) std::remove((GetAvatarSavePath() + fileName).c_str());
    }
    std::remove(downloadingMarker().c_str());

    // What a write that died left of a head or a marker goes by the rule of Files.
    Files::removeDeadFiles(GetAvatarSavePath(), [](std::string_view name) {
        const std::optional<std::string_view> file = Files::fileOfTemporary(name);
        return file && isCacheFile(*file);
    });
}

bool CHttpAvatar::FindAvatarFileAtDisk(const std::string& path) const {
    return DeviceBridge::sharedDevice()->myFindFileAtDisk(path);
}

void CHttpAvatar::loadImage(const DownloadInfo& info) {
    ++m_uDownloadsUnderWay;
    PushAUrl(info.m_strFileName);
    HttpClient::shared().send({.url = info.m_strFullUrl, .tag = "GET PIC"}, [this, info](const HttpResponse& response) {
        onDownloadAvatarCompleted(info, response);
    });
}

void CHttpAvatar::waitToLoad(const DownloadInfo& info) {
    // Asked for again, it is asked for last.
    std::erase_if(m_vcWaitingDownloads,
                  [&](const DownloadInfo& waiting) { return waiting.m_strFileName == info.m_strFileName; });
    m_vcWaitingDownloads.push_back(info);
    if (m_vcWaitingDownloads.size() > kMostWaitingDownloads) m_vcWaitingDownloads.pop_front();
}

void CHttpAvatar::loadWaiting() {
    while (m_uDownloadsUnderWay < kMostDownloads && !m_vcWaitingDownloads.empty()) {
        const DownloadInfo info = std::move(m_vcWaitingDownloads.back());
        m_vcWaitingDownloads.pop_back();
        // It may have been fetched, or have failed, under another address of the same picture since.
        if (!CheckUrlIsInDownLoading(info.m_strFileName) && !FindAvatarFileAtDisk(info.m_strLocalPath)) loadImage(info);
    }
}

void CHttpAvatar::onDownloadAvatarCompleted(DownloadInfo info, const HttpResponse& response) {
    --m_uDownloadsUnderWay;
    handleDownload(info, response);
    loadWaiting();
}

void CHttpAvatar::handleDownload(DownloadInfo& info, const HttpResponse& response) {
    if (!response.succeeded) {
        // The name stays on the list, so that this run does not ask for the picture again.
        engine::log("request avatar failed, code={}, error={}", response.status, response.error);
        m_vcFailedDownloads.push_back(info.m_strFileName);
        if (m_vcFailedDownloads.size() > kMostListedDownloads) {
            PopAUrl(m_vcFailedDownloads.front());
            m_vcFailedDownloads.erase(m_vcFailedDownloads.begin());
        }
        return;
    }

    Files::write(info.m_strLocalPath, response.body);
    TextureCache::shared().forget(info.m_strLocalPath);
    if (FileUtils::IsCompletedImage(info.m_strLocalPath)) {
        NotificationCenter::shared().post(NOTIFICATION_AVATAR_DOWNLOAD_SUCESS, &info);
    }
    PopAUrl(info.m_strFileName);
}

void CHttpAvatar::PushAUrl(const std::string& fileName) {
    if (!CheckUrlIsInDownLoading(fileName)) m_vcDownloading.push_back(fileName);
    WriteDownLoadingFile();
}

void CHttpAvatar::PopAUrl(const std::string& fileName) {
    std::erase(m_vcDownloading, fileName);
    WriteDownLoadingFile();
}

void CHttpAvatar::WriteDownLoadingFile() const {
    std::string marker;
    for (const std::string& fileName : m_vcDownloading) marker += fileName + kMarkerSeparator;
    myWriteFile(downloadingMarker(), marker);
}

std::string CHttpAvatar::downloadingMarker() const {
    return m_strAvatarSavePath + kDownloadingMarkerName;
}

std::string CHttpAvatar::myReadFile(const std::string& path) {
    // Files reads a regular file only: a pipe put in a marker's place would hold up the launch. A bare marker name,
    // without an avatar directory, stands where the writer puts it, in the working directory.
    std::error_code error;
    const std::string text =
        Files::shared().read(std::filesystem::absolute(path, error).string(), kMaxMarkerSize).value_or("");
    return text.substr(0, text.find('\0'));
}

void CHttpAvatar::myWriteFile(const std::string& path, const std::string& text) {
    // Whole or not at all: a marker cut short, on a full disk say, would forget the transfers it names.
    Files::write(path, text);
}
