// The remote ad-wall switch. Once the switch service has turned it on for this build, it is never asked again.
#pragma once

#include <memory>

namespace engine {
struct HttpResponse;
}

class VersionSwitchManager : public std::enable_shared_from_this<VersionSwitchManager> {
public:
    // The first call may send the query.
    static VersionSwitchManager* sharedVersionSwitchManager();
    static void destroy();

    bool isAdWallEnabled() const { return m_bAdWallEnabled; }
    void setAdWallEnabled(bool enabled);

private:
    void init();
    void loadAdWallEnabled();
    void saveAdWallEnabled() const;
    void queryAdWallEnabled();
    void onAdWallResponse(const engine::HttpResponse& response);

    bool m_bAdWallEnabled = false;
};
