/*
 * Builds a dimming layer that fills the overlay with a panel in its middle, and removes itself on
 * OK or the back key. The panel is laid out from the bottom up: button, message, title. Its height
 * is therefore known only once both labels have been measured.
 */
#include "Platform/Engine/Widgets/MessageBox.h"

#include "Platform/Engine/Director.h"
#include "Platform/Engine/Nodes/ColorLayer.h"
#include "Platform/Engine/Nodes/Label.h"
#include "Platform/Engine/Widgets/Menu.h"

#include <limits>

namespace engine {

namespace {

constexpr char kFont[] = "Arial";
constexpr float kTitleFontSize = 16;
constexpr float kMessageFontSize = 13;
constexpr float kPanelWidth = 280;
constexpr float kMargin = 16;
constexpr float kTitleGap = 8;
constexpr float kButtonHeight = 36;
// 280 less two margins of 16 leaves 248 points for the text; stack() reads the height from the
// finished label.
constexpr Size kTextBox{kPanelWidth - 2 * kMargin, 0};

constexpr std::uint8_t kVeilOpacity = 140;
constexpr Color kPanelColor{248, 246, 242};
constexpr Color kTextColor{40, 36, 40};
constexpr Color kButtonColor{232, 228, 222};
constexpr Color kPressedButtonColor{208, 202, 194};
constexpr Color kButtonTextColor{16, 112, 72};

// No layer can have a smaller number, and kMenuTouchPriority is only -128. The box and its OK menu
// share it.
constexpr int kTouchPriority = std::numeric_limits<int>::min();

Label* makeText(std::string_view text, float fontSize, Color color) {
    Label* label = Label::create(text, kFont, fontSize, kTextBox);
    label->setColor(color);
    return label;
}

// Stacks the label on the panel at `bottom`, and returns its top.
float stack(Node& panel, Label* label, float bottom) {
    label->setAnchor({0.5f, 0});
    label->setPosition({kPanelWidth / 2, bottom});
    panel.addChild(label);
    return bottom + label->contentSize().height;
}

class MessageBox : public ColorLayer {
public:
    MessageBox(std::string_view title, std::string_view message) : ColorLayer(kBlack, kVeilOpacity) {
        setTouchPriority(kTouchPriority);
        setTouchEnabled(true);

        ColorLayer* panel = ColorLayer::create(kPanelColor, 255);
        // With a message 30 high and a title 18 high, the message stands from 52 to 82, the title
        // from 90 to 108, and the panel is 124 high.
        float top = stack(*panel, makeText(message, kMessageFontSize, kTextColor), kButtonHeight + kMargin);
        top = stack(*panel, makeText(title, kTitleFontSize, kTextColor), top + kTitleGap);
        panel->addChild(makeOkButton());
        panel->setContentSize({kPanelWidth, top + kMargin});
        panel->setPosition(contentSize().centre() - panel->contentSize().centre());
        addChild(panel);
    }

    bool onTouchBegan(const Touch&) override { return true; }
    void onBackKey() override { removeFromParent(); }

private:
    // The button spans the panel's whole width along its bottom edge. The item is centred on the
    // menu's origin, so the menu moves from its default place to the button's centre.
    Menu* makeOkButton() {
        const Size size(kPanelWidth, kButtonHeight);
        MenuItem* item = MenuItem::create(ColorLayer::create(kButtonColor, 255, size),
                                          ColorLayer::create(kPressedButtonColor, 255, size), nullptr,
                                          [this](MenuItem*) { removeFromParent(); });
        Label* caption = makeText("OK", kTitleFontSize, kButtonTextColor);
        caption->setPosition(size.centre());
        // A plain child and not a look, so the caption stays visible whichever look is shown.
        item->addChild(caption);

        Menu* menu = Menu::create({item});
        menu->setPosition(size.centre());
        menu->setTouchPriority(kTouchPriority);
        return menu;
    }
};

} // namespace

void showMessageBox(std::string_view title, std::string_view message) {
    Director::shared().overlay().addChild(make<MessageBox>(title, message));
}

} // namespace engine
