/*
 * Makes an entry of the head chooser, whose head index is filled in by a second call after
 * creation.
 */
#include "Classes/Social/Profile/GameAvatarListItem.h"

#include "Platform/Engine/Nodes/Sprite.h"

namespace {

constexpr int kHighestHeadIndex = 14;
constexpr int kFallbackHeadIndex = 1;

} // namespace

GameAvatarListItem* GameAvatarListItem::CreateItemWithSpriteName(std::string_view picture,
                                                                 ::Callback<GameAvatarListItem> onChosen) {
    auto* item = engine::make<GameAvatarListItem>();
    if (!picture.empty()) item->setNormalLook(engine::Sprite::create(picture));
    item->setCallback([item, onChosen = std::move(onChosen)](MenuItem*) { onChosen(item); });
    return item;
}

void GameAvatarListItem::InitAvatarListItemInfo(int headIndex) {
    // kNoHead counts as in range, so -1 is kept as it is, while -2 and 15 both become 1.
    m_iHeadIndex = headIndex >= kNoHead && headIndex <= kHighestHeadIndex ? headIndex : kFallbackHeadIndex;
}
