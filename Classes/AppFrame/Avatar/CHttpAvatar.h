// The cache of avatar pictures on disk: downloads the missing ones, and uploads the one that the player has picked.
// Two marker files let the next launch tidy up after transfers that a killed process left unfinished.
#pragma once

#include "Classes/AppFrame/Avatar/DownloadInfo.h"

#include <atomic>
#include <cstddef>
#include <deque>
#include <future>
#include <optional>
#include <string>
#include <vector>

namespace GameServer {
class LoginResponse;
}
namespace engine {
struct HttpResponse;
}

// For the GL thread; the upload workers keep to the private members marked for them.
class CHttpAvatar : public engine::Object {
public:
    // No more downloads are under way at once. A screen shows a handful of heads, five seats and mine or the rows of a
    // list in view, and each download holds a connection and a reply of up to HttpClient::kLargestBody: 8 hold 128 MiB
    // at most. A picture asked for while they are under way waits, and is fetched when one of them ends.
    static constexpr std::size_t kMostDownloads = 8;
    // No more pictures wait at once: several screens' worth of heads. The one asked for last is fetched first, since
    // a list scrolled past its rows shows those asked for last. Past the bound, the one waiting longest is forgotten,
    // and is fetched when it is asked for again.
    static constexpr std::size_t kMostWaitingDownloads = 64;
    // The downloading marker lists the downloads under way and those that failed, which this run does not ask for
    // again. No more failures are listed than leave room, beside the downloads under way, in what the launch reads back
    // of the marker. Past that, the oldest failure goes from the list.
    static constexpr std::size_t kMostListedDownloads = 241;

    static CHttpAvatar* ShareHttpAvatar();

    // Ends with a separator. Empty while the host names none, and then nothing is cached.
    std::string GetAvatarSavePath();

    // The path of the cached picture, with `ready` set. Otherwise the picture is fetched, at most once at a time and
    // while not too many others are, and NOTIFICATION_AVATAR_DOWNLOAD_SUCESS tells of its arrival. The download switch
    // never holds back my own picture.
    std::string GetAvatarByUrl(const std::string& url, bool& ready, bool isFullUrl, bool obeyDownloadSwitch);
    // The same for the address in a user's record.
    std::optional<std::string> pictureOf(const std::string& url);
    bool CheckUrlIsInDownLoading(const std::string& fileName) const;

    // Asks the host to let the player pick a picture; its path comes back as a host result.
    void CreateAavatar();
    // Uploads the picture as mine. Success comes back as a host result too.
    void OnCreateAvatarRet(const std::string& path);

    // For the launch. The upload is sent again after the first successful login, since it names the user. The
    // clean-up also removes what writes that died left of the heads and the markers, once it is an hour old.
    void DeleteAllDownLoadingFile();
    void ReUploadFile();
    // For the exit: breaks off the uploads under way, which keeps their marker, and waits for their workers.
    void stopUploads();

private:
    CHttpAvatar();

    // Downloads
    bool FindAvatarFileAtDisk(const std::string& path) const;
    void loadImage(const DownloadInfo& info);
    void waitToLoad(const DownloadInfo& info);
    // Starts those waiting, as far as the bound of downloads under way lets it.
    void loadWaiting();
    void onDownloadAvatarCompleted(DownloadInfo info, const engine::HttpResponse& response);
    void handleDownload(DownloadInfo& info, const engine::HttpResponse& response);
    void PushAUrl(const std::string& fileName);
    void PopAUrl(const std::string& fileName);
    void WriteDownLoadingFile() const;
    std::string downloadingMarker() const;

    // Uploads; all but the first run on a worker.
    void onLoginAnswered(const GameServer::LoginResponse& response);
    void uploadImage(const std::string& url, const std::string& path) const;
    void WriteUpLoadinglogFile(const std::string& path) const;
    bool curl_http_upload(const std::string& url, const std::string& path) const;
    static void onUploadReSult(const std::string& reply, const std::string& path);

    static std::string myReadFile(const std::string& path);
    static void myWriteFile(const std::string& path, const std::string& text);

    std::string m_strAvatarSavePath;
    const std::string m_strUploadingMarker;
    std::vector<std::string> m_vcDownloading;     // file names, oldest first
    std::vector<std::string> m_vcFailedDownloads; // those of m_vcDownloading whose download failed, oldest first
    std::size_t m_uDownloadsUnderWay = 0;
    std::deque<DownloadInfo> m_vcWaitingDownloads; // asked for while kMostDownloads were under way, the latest ask last
    std::vector<std::future<void>> m_vcUploads;
    std::atomic<bool> m_bStopUploads = false;
};
