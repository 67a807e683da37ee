// The text page of the table's chat: what has been said so far, a line to type, and the quick phrases.
#pragma once

#include "Classes/Table/Chat/ChatDelegates.h"
#include "Platform/Engine/Widgets/EditBox.h"
#include "Platform/Engine/Widgets/TableView.h"

namespace GameServer {
enum EnumChatType : int;
}
struct FoolControl;

class CTextChatLayer : public engine::Layer, private engine::TableViewDataSource, private engine::TableViewDelegate {
public:
    static CTextChatLayer* create();

    bool init() override;
    void onEnter() override;

    TextChatLayerDelegate* m_pDelegate = nullptr;

private:
    void addList(engine::Ref<engine::TableView>& list, const FoolControl& layout);
    // The history is read when the page opens, and stays as it is while it is shown.
    void onTextChatUpdated();

    int numberOfCellsInTableView(engine::TableView* list) override;
    engine::Size cellSizeForTable(engine::TableView* list) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* list, int index) override;
    void tableCellTouched(engine::TableView* list, engine::TableViewCell* row) override;
    engine::TableViewCell* historyRow(int index);
    engine::TableViewCell* phraseRow(int index);

    void onSend();
    void onSendChat(GameServer::EnumChatType type, const std::string& text);
    void closeLayer();

    engine::Ref<engine::TableView> m_pHistory;
    engine::Ref<engine::TableView> m_pPhrases;
    engine::Ref<engine::EditBox> m_pEditBox;
};
