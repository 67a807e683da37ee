/*
 * Makes a clickable tile for the expression grid and, in a separate step, gives it an expression
 * and that expression's icon.
 */
#include "Classes/Table/Gifts/ExprListItem.h"

#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/Table/Gifts/BuiltInCatalogue.h"
#include "Classes/Table/Gifts/GridTile.h"

namespace {

constexpr engine::Point kIconPlace{33, 33};

} // namespace

ExprListItem* ExprListItem::CreateItemWithSpriteName(std::string_view normal, std::string_view selected,
                                                     std::string_view disabled,
                                                     std::function<void(ExprListItem&)> onClick) {
    return makeGridTile(normal, selected, disabled, std::move(onClick));
}

void ExprListItem::InitExprItemInfo(const ExprItemInfo& expression) {
    // A second call would lay another icon over the first, since icons are added as children and
    // not replaced.
    if (m_expression) return;
    m_expression = expression;
    const std::string icon = expressionIconOf(expression.id);
    addChild(makeSprite({icon, kIconPlace}));
}
