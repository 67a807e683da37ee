// The table's chat popup, with a page for words and one for emotions. The table keeps it, and each showing builds it
// anew.
#pragma once

#include "Classes/AppFrame/Widgets/GCGameLayer.h"
#include "Classes/Table/Chat/ChatDelegates.h"

namespace engine {
class MenuItem;
}
class GamePlayLayer;

class GameChatLayer : public GCGameLayer, private TextChatLayerDelegate, private EmotionPickerDelegate {
public:
    static GameChatLayer* create(GamePlayLayer* table);
    explicit GameChatLayer(GamePlayLayer* table);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void OnClickTextChat();
    void OnClickEmotion();
    template <class Page>
    void showPage(engine::MenuItem& tab, engine::MenuItem& otherTab);

    void OnClickClose();
    void onTextChatLayerDidClose() override { OnClickClose(); }
    void OnEmotionPickerClosed() override { OnClickClose(); }
    void CallBackFadeOutEnd() override { CloseLayer(); }
    void CloseLayer();

    // Children, which exist while the popup is on stage.
    struct Widgets {
        engine::Node* window = nullptr;
        engine::Node* tabHighlight = nullptr;
        engine::MenuItem* textTab = nullptr;
        engine::MenuItem* emotionTab = nullptr;
        engine::Node* page = nullptr;
    };

    GamePlayLayer* m_pTable;
    Widgets m_widgets;
};
