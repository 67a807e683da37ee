#include "Platform/Engine/Widgets/EditBox.h"
#include "Tests/Platform/Engine/Widgets/WidgetTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Point kBox{150, 100};
constexpr Size kBoxSize{100, 26};
constexpr Point kElsewhere{400, 200};

class EditBoxTest : public WidgetTest, public EditBoxDelegate {
protected:
    EditBoxTest() {
        box->setPosition(kBox);
        box->setDelegate(this);
        box->setPlaceholder("Type here");
        scene->addChild(box);
    }

    void editBoxEditingDidBegin(EditBox*) override { events.emplace_back("began"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { events.push_back(text); }
    void editBoxEditingDidEnd(EditBox*) override { events.emplace_back("ended"); }
    void editBoxReturn(EditBox*) override { events.emplace_back("return"); }

    Keyboard& keyboard = Keyboard::shared();
    Ref<EditBox> box = EditBox::create(kBoxSize, ColorLayer::create(kBlue, 255));
};

TEST_F(EditBoxTest, TypingCountsCharactersAndReplacesThePlaceholder) {
    box->setMaxLength(4);
    keyboard.type("too early");
    EXPECT_THAT(shownTexts(), ElementsAre("Type here"));

    tap(kBox);
    keyboard.backspace();
    keyboard.type("a\t敏");
    keyboard.type("感词汇");
    keyboard.type("!");
    tap(kBox);
    keyboard.backspace();
    keyboard.type("b\nc");

    EXPECT_THAT(events, ElementsAre("began", "a敏", "a敏感词", "a敏感", "a敏感b", "ended", "return"));
    EXPECT_THAT(shownTexts(), ElementsAre("a敏感b"));
    EXPECT_FALSE(keyboard.isOpen());

    box->setText("");
    EXPECT_THAT(shownTexts(), ElementsAre("Type here"));
    box->setInputMode(EditBox::InputMode::Numeric);
    tap(kBox);
    keyboard.type("-1a 2.³4");
    EXPECT_EQ(box->text(), "124");
}

TEST_F(EditBoxTest, EveryLossOfFocusEndsTheEditingOnce) {
    const Ref<TextField> other = TextField::create("Arial", 12);
    const std::function<void()> losses[] = {
        [&] { tap(kElsewhere); },        [&] { keyboard.dismiss(); },     [&] { other->takeFocus(); },
        [&] { box->setEnabled(false); }, [&] { box->setVisible(false); },
    };
    for (const auto& loseFocus : losses) {
        tap(kBox);
        loseFocus();
        EXPECT_THAT(takeEvents(), ElementsAre("began", "ended"));

        keyboard.type("x\n");
        tap(kElsewhere);
        EXPECT_THAT(takeEvents(), IsEmpty());
        box->setEnabled(true);
        box->setVisible(true);
    }
}

TEST_F(EditBoxTest, AButtonIsPressedAfterTheEditingHasEndedAndTeardownReportsNothing) {
    addMenu(*scene, {item("send", kElsewhere)});
    tap(kBox);
    tap(kElsewhere);
    EXPECT_THAT(takeEvents(), ElementsAre("began", "ended", "send"));

    tap(kBox);
    box->removeFromParent();
    EXPECT_FALSE(keyboard.isOpen());
    tap({0, 0});
    EXPECT_THAT(events, ElementsAre("began"));
}

TEST_F(EditBoxTest, ALongTextStaysInsideShowsItsBlinkingCaretWhileEditedAndThenItsBeginning) {
    std::string urdu;
    for (int count = 0; count < 20; ++count) urdu += "اد";
    // Blanks at the end, wider than the box, which are on the right of a text read from left to right, and on the
    // left of one read from right to left, where the caret follows them.
    const std::string blanks(40, ' ');
    const std::pair<std::string, Point> cases[] = {{std::string(30, 'W') + blanks, {195.5, 100}},
                                                   {urdu + blanks, {105.5, 100}}};
    const auto inkInTheBox = [&] {
        const Image image = screen();
        for (int x = 200; x < 400; ++x) {
            if (image.at(x, 440)[0] > 128) return true;
        }
        return false;
    };
    for (const auto& [text, caret] : cases) {
        tap(kBox);
        keyboard.type(text);
        EXPECT_EQ(pixel(caret), kWhite) << text;
        const Image image = screen();
        for (int x = 0; x < image.width; ++x) {
            if (x < 200 || x >= 400) ASSERT_EQ(image.at(x, 440)[0], 0) << text << ": text spills out at " << x;
        }

        wait(0.6);
        EXPECT_EQ(pixel(caret), kBlue) << text;
        EXPECT_FALSE(inkInTheBox()) << text << ": the blanks at the end show while it is edited";
        tap(kElsewhere);
        EXPECT_TRUE(inkInTheBox()) << text << ": its first letters show once it is edited";
        box->setText("");
    }
}

// A text read from left to right that ends in a word read from right to left ends on the right, where that word is
// then seen whole while it is edited, as it is typed alone.
TEST_F(EditBoxTest, ALongLatinTextThatEndsInUrduShowsTheUrduWhileEdited) {
    const auto inkAcrossTheBox = [&] {
        const Image image = screen();
        std::string columns;
        for (int x = 200; x < 400; ++x) columns += image.at(x, 440)[0] > 128 ? '#' : '.';
        return columns;
    };
    const std::string word = "اداداد";
    tap(kBox);
    keyboard.type(word);
    wait(0.6);
    std::string alone = inkAcrossTheBox();
    alone = alone.substr(alone.find('#'), alone.rfind('#') + 1 - alone.find('#'));
    box->setText("");

    keyboard.type(std::string(30, 'W') + " " + word);
    wait(0.6);
    EXPECT_THAT(inkAcrossTheBox(), testing::HasSubstr(alone));
}

// A button over the right end of the box covers the beginning of a text read from right to left, which then begins
// clear of it once the text is not edited, and only the end of one read from left to right, which stays as it was.
TEST_F(EditBoxTest, ATextReadFromRightToLeftBeginsClearOfWhatCoversTheRightOfTheBox) {
    constexpr int kCover = 20;
    // Across the box, which spans pixels 200 to 400, where any row holds ink.
    const auto inkAcrossTheBox = [&] {
        const Image image = screen();
        std::string columns;
        for (int x = 200; x < 400; ++x) {
            bool ink = false;
            for (int y = 414; y < 466; ++y) ink = ink || image.at(x, y)[0] > 128;
            columns += ink ? '#' : '.';
        }
        return columns;
    };
    std::string urdu;
    for (int count = 0; count < 6; ++count) urdu += "اداد ";
    const std::pair<std::string, bool> cases[] = {
        {std::string(30, 'W'), false}, {"اداد", false}, {urdu, true}, {"Ali " + urdu, false}, {urdu + "Ali", true}};
    for (const auto& [text, movesAside] : cases) {
        box->setCoverAtRight(0);
        box->setText(text);
        const std::string uncovered = inkAcrossTheBox();
        box->setCoverAtRight(kCover);
        const std::string covered = inkAcrossTheBox();
        if (!movesAside) {
            EXPECT_EQ(covered, uncovered) << text;
            continue;
        }
        // In pixels, two to a point: 10 of padding at either end and the cover's 40 on the right.
        EXPECT_EQ(covered.substr(0, 10), std::string(10, '.')) << text << ": its end, inside the padding";
        EXPECT_EQ(covered.substr(150), std::string(50, '.')) << text << ": its beginning, clear of the cover";
        EXPECT_NE(covered.substr(140, 10).find('#'), std::string::npos) << text << ": its beginning, in view";

        tap(kBox);
        wait(0.6);
        EXPECT_EQ(inkAcrossTheBox().substr(160), std::string(40, '.')) << text << ": its beginning, cut at the cover";
        tap(kElsewhere);
    }
}

class TextFieldTest : public WidgetTest, public TextFieldDelegate, public KeyboardListener {
protected:
    bool onTextFieldInsertText(TextField*, std::string_view text) override { return hear("+", text); }
    bool onTextFieldDeleteBackward(TextField*, std::string_view character) override { return hear("-", character); }
    void keyboardWillShow() override { events.emplace_back("show"); }
    void keyboardWillHide() override { events.emplace_back("hide"); }

    bool hear(const std::string& sign, std::string_view text) {
        events.push_back(sign + std::string(text));
        return vetoes;
    }

    bool vetoes = false;
};

TEST_F(TextFieldTest, TheHooksHearEveryKeyAndCanVetoIt) {
    Keyboard& keyboard = Keyboard::shared();
    TextField* field = TextField::create("Arial", 12, {256, 60});
    field->setDelegate(this);
    scene->addChild(field);
    field->takeFocus();
    keyboard.type("a敏");

    vetoes = true;
    keyboard.type("b\n");
    keyboard.backspace();
    EXPECT_EQ(field->text(), "a敏");
    EXPECT_TRUE(field->hasFocus());

    vetoes = false;
    keyboard.backspace();
    keyboard.type("\n");
    EXPECT_EQ(field->text(), "a");
    EXPECT_THAT(events, ElementsAre("show", "+a敏", "+b", "+\n", "-敏", "-敏", "+\n", "hide"));
}

} // namespace
