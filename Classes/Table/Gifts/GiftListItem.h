// A tile of the gift grid: a gift of the catalogue with its price, or one of mine with where it came from.
#pragma once

#include "Classes/Table/Gifts/GiftRecords.h"
#include "Platform/Engine/Nodes/Label.h"
#include "Platform/Engine/Widgets/MenuItem.h"

#include <optional>

class GiftListItem : public engine::MenuItem {
public:
    // A picture's name may be empty.
    static GiftListItem* CreateItemWithSpriteName(std::string_view normal, std::string_view selected,
                                                  std::string_view disabled,
                                                  std::function<void(GiftListItem&)> onClick);

    void InitGiftItemInfo(const GiftItemInfo& gift);
    // The tile stays blank for a gift that the catalogue does not list.
    void InitMyGiftItemInfo(const MyGiftItemInfo& mine, const GiftItemInfo* gift);

    void OnRefreshPrice();
    // Marks the gift that my avatar shows.
    void OnRefreshUsedMark();

    const std::optional<GiftItemInfo>& gift() const { return m_gift; }
    const std::optional<MyGiftItemInfo>& myGift() const { return m_myGift; }

private:
    void showGift(const GiftItemInfo& gift);

    std::optional<GiftItemInfo> m_gift;
    std::optional<MyGiftItemInfo> m_myGift;
    engine::Ref<engine::Label> m_pCaption;
    engine::Ref<engine::Node> m_pUsedMark;
};
