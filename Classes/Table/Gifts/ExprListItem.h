// A tile of the expression grid.
#pragma once

#include "Classes/Table/Gifts/GiftRecords.h"
#include "Platform/Engine/Widgets/MenuItem.h"

#include <optional>

class ExprListItem : public engine::MenuItem {
public:
    // A picture's name may be empty.
    static ExprListItem* CreateItemWithSpriteName(std::string_view normal, std::string_view selected,
                                                  std::string_view disabled,
                                                  std::function<void(ExprListItem&)> onClick);

    // Only the first call counts.
    void InitExprItemInfo(const ExprItemInfo& expression);
    const std::optional<ExprItemInfo>& expression() const { return m_expression; }

private:
    std::optional<ExprItemInfo> m_expression;
};
