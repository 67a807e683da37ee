/*
 * Shows the chat popup with one page at a time below two tabs. Entering builds the widgets and
 * opens the text page; a tab tap goes through showPage, which swaps the page if needed. The close
 * button, a touch outside the window and both pages' delegate calls all lead to OnClickClose,
 * which starts the fade-out; its end callback then removes the popup from the table.
 */
#include "Classes/Table/Chat/GameChatLayer.h"

#include "Classes/AppFrame/Layout/Elements.h"
#include "Classes/Table/Chat/CEmotionPicker.h"
#include "Classes/Table/Chat/CTextChatLayer.h"
#include "Classes/Table/Screen/GamePlayLayer.h"

using namespace engine;

namespace {

constexpr FoolImage kWindow{"img_PopupWindows1_Background.png", {284, 160}};
constexpr FoolButton kCloseButton{"bn_PopupWindows_Close_s01.png", {512, 292}};
constexpr FoolImage kTabHighlight{"img_GameChat_BtnBg.png"};
constexpr FoolButton kTextTab{
    "bn_GameChat_TextBtn_s01.png", "bn_GameChat_TextBtn_s02.png", "bn_GameChat_TextBtn_s02.png", {175, 277}};
constexpr FoolButton kEmotionTab{
    "bn_GameChat_EmotionBtn_s01.png", "bn_GameChat_EmotionBtn_s02.png", "bn_GameChat_EmotionBtn_s02.png", {400, 277}};

constexpr int kTabHighlightZ = 1;
constexpr int kButtonZ = 10;

} // namespace

GameChatLayer* GameChatLayer::create(GamePlayLayer* table) {
    return make<GameChatLayer>(table);
}

GameChatLayer::GameChatLayer(GamePlayLayer* table) : m_pTable(table) {
    takeTouches(*this, kMenuTouchPriority);
}

void GameChatLayer::onEnter() {
    GCGameLayer::onEnter();
    addChild(makeDimLayer());
    m_widgets.window = addTo(*this, makeSprite(kWindow));
    addChild(makeButton(kCloseButton, {this, &GameChatLayer::OnClickClose}), kButtonZ);

    m_widgets.tabHighlight = addTo(*this, makeSprite(kTabHighlight), kTabHighlightZ);
    m_widgets.textTab = makeMenuItem(kTextTab, {this, &GameChatLayer::OnClickTextChat});
    m_widgets.emotionTab = makeMenuItem(kEmotionTab, {this, &GameChatLayer::OnClickEmotion});
    addChild(makeMenu({m_widgets.textTab, m_widgets.emotionTab}), kButtonZ);

    // Comes after the tabs and the highlight are made, since showPage uses all three.
    OnClickTextChat();
    PlayFadeIn(this);
}

void GameChatLayer::onExit() {
    GCGameLayer::onExit();
    // The pointers do not own the children. Clearing them also makes the next entry build a page,
    // as showPage would otherwise examine the old one.
    m_widgets = {};
}

bool GameChatLayer::onTouchBegan(const Touch& touch) {
    if (!isTouchWithin(*this, m_widgets.window->boundingBox(), touch)) OnClickClose();
    // The touch is claimed wherever it falls, inside the window or not.
    return true;
}

template <class Page>
void GameChatLayer::showPage(MenuItem& tab, MenuItem& otherTab) {
    m_widgets.tabHighlight->setPosition(tab.position());
    tab.selected();
    otherTab.unselected();
    // Tapping the tab of the open page keeps that page, along with any text typed in it. With no
    // page yet, the cast gives null and one is built.
    if (dynamic_cast<Page*>(m_widgets.page)) return;

    removeChild(m_widgets.page);
    Page* page = Page::create();
    // Set before the page joins the layer, so it can report from the moment it is entered.
    page->m_pDelegate = this;
    m_widgets.page = addTo(*this, page);
}

void GameChatLayer::OnClickTextChat() {
    showPage<CTextChatLayer>(*m_widgets.textTab, *m_widgets.emotionTab);
}

void GameChatLayer::OnClickEmotion() {
    showPage<CEmotionPicker>(*m_widgets.emotionTab, *m_widgets.textTab);
}

void GameChatLayer::OnClickClose() {
    PlayFadeOut(this);
}

void GameChatLayer::CloseLayer() {
    // Comes last, as the table may hold the final reference to this popup.
    m_pTable->removeChild(this);
}
