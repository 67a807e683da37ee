// One avatar download: the payload of NOTIFICATION_AVATAR_DOWNLOAD_SUCESS.
#pragma once

#include "Platform/Engine/Core/Object.h"

#include <string>

struct DownloadInfo : engine::Object {
    std::string m_strLocalPath;
    std::string m_strRequestUrl; // exactly as the cache was asked for it
    std::string m_strFileName;
    std::string m_strFullUrl;
};
