// A player's head through a mask, with frame, nickname, score and marks. The head's centre lies at the position.
#pragma once

#include "Classes/AppFrame/Avatar/AniAvatarWin.h"
#include "Classes/AppFrame/Helpers/SupportGameType.h"
#include "Classes/AppFrame/Widgets/Callback.h"
#include "Classes/AppFrame/Widgets/GCClippingNode.h"
#include "Platform/Engine/Nodes/Label.h"
#include "Platform/Engine/Widgets/Control.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct DownloadInfo;
struct FoolImage;

inline constexpr char kAvatarMask[] = "img_Avatar_Mask.png";
inline constexpr int kBuiltInHeadCount = 14; // the first seven are men, the others women

class AvatarControl : public engine::Control {
public:
    // Null when the head or the frame is missing. Without a frame the head alone gives the size and the touch area;
    // without a mask it is its own. The callback runs as soon as a finger comes down.
    static AvatarControl* create(std::string_view defaultHead, std::string_view frame = {},
                                 Callback<AvatarControl> onTouch = {}, std::string_view mask = {});
    // Stands in for one whose pictures are missing: it takes every call like any other, but never shows, and so takes
    // no touch.
    static AvatarControl* createBlank();

    // The built-in head of a user: `index` when it is not negative, else the one remembered for the user, else a random
    // one that nobody else has. User 0 is nobody: it always gets such a random one, and is not remembered.
    static int GetUniqueHeadIndex(std::uint64_t userID, int index);
    static void RemoveHeadIndex(std::uint64_t userID);
    static void RemoveAllHeadIndex(std::uint64_t exceptUserID);
    static void RemoveAllHeadIndex(const std::vector<std::uint64_t>& exceptUserIDs);
    static std::string headPicture(int headIndex);
    static std::string headPictureOf(std::uint64_t userID, int index) {
        return headPicture(GetUniqueHeadIndex(userID, index));
    }

    // Shows the default head, which a non-empty `defaultHead` replaces, until the picture has been downloaded.
    void setAvatarWithUrl(const std::string& url, std::string_view defaultHead = {});
    void setAvatarWithFullPath(const std::string& path);

    void setNickName(std::string_view name);
    void setNickNameColor(engine::Color color);
    void setScoreStr(std::string_view score);

    void setGrey(bool grey);
    bool isGrey() const { return m_bGrey; }
    void SetShadow(bool shadow);
    void setEnabled(bool enabled) override;
    void setVisible(bool visible) override;

    // Marks. The arguments make no difference.
    void AddWinsp(SUPPORT_GAME_TYPE gameType, bool flag);
    void AddWinsp(bool flag = true) { AddWinsp(kGameTarrow, flag); }
    void AutoDeleteWinsp(float seconds = 0);
    void AddLosersp();
    void DeleteLosesp();
    // The all-in mark goes by itself.
    void AddGZYZsp();
    void AutoDeleteGZYZ();

    void AddCoupon(std::int64_t count);
    void UpdateCoupon(std::int64_t count);
    void DeleteCoupon();

    void SetUIPos(int position) { m_iUIPos = position; }
    int GetUIPos() const { return m_iUIPos; }

    GCClippingNode* getavatarSprite() const { return m_pAvatarSprite; }
    void setavatarSprite(GCClippingNode* head) { m_pAvatarSprite = head; }
    engine::Sprite* getavatarBk() const { return m_pAvatarBk; }
    void setavatarBk(engine::Sprite* frame) { m_pAvatarBk = frame; }

    bool isTouchInside(const engine::Touch& touch) const override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    bool initWithSprite(engine::Sprite* frame, GCClippingNode* head);
    void upDateAvatarWithDownlodPic(DownloadInfo* download);
    void showPicture(const std::string& file);
    void showMark(engine::Ref<engine::Sprite>& mark, const FoolImage& layout, int z);
    void createCoupon();

    static std::map<std::uint64_t, int> m_mapHeadIndex;

    engine::Ref<GCClippingNode> m_pAvatarSprite;
    engine::Ref<engine::Sprite> m_pAvatarBk;
    engine::Ref<engine::Label> m_pNickName;
    engine::Ref<engine::Label> m_pScore;
    Callback<AvatarControl> m_onTouch;
    std::string m_strAvatarUrl;
    std::string m_strDefaultHead;
    int m_iUIPos = 0;
    bool m_bGrey = false;
    bool m_bBlank = false;

    // Made on first use.
    engine::Ref<AniAvatarWin> m_pWinAnimation;
    engine::Ref<engine::Sprite> m_pWinnerMark;
    engine::Ref<engine::Sprite> m_pLoserMark;
    engine::Ref<engine::Sprite> m_pAllInMark;
    engine::Ref<engine::Sprite> m_pCouponIcon;
    engine::Ref<engine::Label> m_pCouponCount;
};
