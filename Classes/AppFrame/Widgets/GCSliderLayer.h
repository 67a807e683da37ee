// A scrolling grid of equal menu items: a tap activates one, a drag scrolls. It fills row by row, or column by column
// when it scrolls horizontally, so set the direction before adding items.
#pragma once

#include "Classes/AppFrame/Widgets/GCTouchElement.h"
#include "Platform/Engine/Widgets/MenuItem.h"
#include "Platform/Engine/Widgets/ScrollView.h"

#include <vector>

class GCSliderLayer : public engine::ScrollView, public GCTouchElement {
public:
    // Never null: a scroll view's set-up cannot fail. The margins count from the content's left and top edges.
    static GCSliderLayer* CreateSliderLayer(engine::Size viewSize, int marginX, int marginY, int spacingX,
                                            int spacingY);
    bool InitWithSliderLayer(engine::Size viewSize, int marginX, int marginY, int spacingX, int spacingY);

    // Lays the grid out again and scrolls back to its start.
    void AddSliderItem(engine::MenuItem* item);
    void Clear();

    int itemCount() const { return static_cast<int>(m_vcItems.size()); }
    // Both null when there is none. The point is in the container's space.
    engine::MenuItem* GetItemByIndex(int index) const;
    engine::MenuItem* ItemForTouch(engine::Point point) const;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    void UpdateHorNumAndVerNum();
    void UpdateContainerSize();
    void ResetContainerPosition();
    void ResetItemPosition();

    bool fillsByColumn() const { return direction() == Direction::Horizontal; }
    // From one item to the next.
    engine::Size pitch() const;
    engine::Ref<engine::MenuItem> releasePressedItem();

    engine::Size m_margin;
    engine::Size m_spacing;
    int m_iColumns = 0;
    int m_iRows = 0;
    engine::Ref<engine::MenuItem> m_pPressedItem;
    std::vector<engine::Ref<engine::MenuItem>> m_vcItems;
};
