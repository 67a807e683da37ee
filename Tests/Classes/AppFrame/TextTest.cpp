#include "Classes/AppFrame/Helpers/Utility.h"
#include "Classes/AppFrame/Text/CLanguageManager.h"
#include "Classes/AppFrame/Text/GCFileTools.h"
#include "Classes/AppFrame/Text/JsonValue.h"
#include "Classes/AppFrame/Text/StrUtils.h"
#include "Classes/AppFrame/Text/Unicode.h"
#include "Tests/Support/Basic/OversizedFile.h"
#include "Tests/Support/Basic/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <climits>

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Unicode, EveryFormSurvivesTheRoundTrip) {
    const std::u32string codePoints{0x7F, 0x80, 0x7FF, 0x800, 0x4E2D, 0x10000, 0x200000, 0x4000000, 0x7FFFFFFF};
    std::string text(40, '\0');
    text.resize(UnicodetoUTF8(codePoints.data(), 9, 0, text.data(), 40));
    EXPECT_EQ(text.size(), 1u + 2 + 2 + 3 + 3 + 4 + 5 + 6 + 6);
    EXPECT_THAT(text, HasSubstr("中"));

    std::u32string decoded(20, U'\0');
    decoded.resize(UTF8toUnicode(text.data(), static_cast<int>(text.size()), decoded.data(), 20));
    EXPECT_EQ(decoded, codePoints);
}

TEST(Unicode, StopsWithAWarningBeforeACharacterThatDoesNotFit) {
    char32_t codePoints[] = {0, 0x4E2D};
    char text[] = "...";
    testing::internal::CaptureStderr();
    EXPECT_EQ(UTF8toUnicode("a\xC3", 2, codePoints, 2), 1);
    EXPECT_EQ(UnicodetoUTF8(codePoints, 2, 0, text, 3), 1);
    EXPECT_STREQ(text, "a..");
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::AllOf(HasSubstr("Check the input"), HasSubstr("Not enough UTF-8 buffer")));
}

TEST(Unicode, CutsBetweenCharacters) {
    EXPECT_EQ(cutUtf8("a中文", 6), "a中");
    EXPECT_EQ(cutUtf8("a中文", 7), "a中文");
    EXPECT_EQ(cutUtf8("中", 2), "");

    EXPECT_EQ(Utility::shortCutString("äöüß", 1, 2), "öü");
    EXPECT_EQ(Utility::shortCutString("äöüß", 3, 5), "ß");
    EXPECT_EQ(Utility::shortCutString("äöüß", 4, 1), "");
    EXPECT_EQ(Utility::shortCutString("äöüß", 1, INT_MAX), "äöüß");
}

TEST(StrUtils, SplittingDropsEmptyPiecesAndCountsSeparators) {
    const struct {
        std::string text;
        int result;
        std::vector<std::string> pieces;
    } cases[] = {
        {"", 0, {}}, {"abc", 1, {"abc"}}, {"a::b::", 2, {"a", "b"}}, {"::::a", 2, {"a"}}, {"a:::b", 1, {"a", ":b"}},
    };
    for (const auto& each : cases) {
        std::vector<std::string> pieces{"stale"};
        EXPECT_EQ(StrUtils::SplitStringA(each.text, "::", pieces), each.result) << each.text;
        EXPECT_EQ(pieces, each.pieces);
    }
}

TEST(StrUtils, Trimming) {
    std::string text = "a\nb\rc";
    DeleteStringEnter(text);
    EXPECT_EQ(text, "a\nb");

    char array[] = "  a b \nc\r";
    EXPECT_EQ(DeleteCharArrayEnter(array), 1);
    EXPECT_EQ(DeleteCharArrayEnter(array), 0);
    DeleteCharArrayWhiteSpace(array);
    EXPECT_STREQ(array, "a b");

    text = "   ";
    DeleteStringWhiteSpace(text);
    EXPECT_EQ(text, "");
}

TEST(StrUtils, EscapesQueryValuesAndReadsLeadingNumbers) {
    EXPECT_EQ(percentEncode("a Z9-._~&=/+%ä"), "a%20Z9-._~%26%3D%2F%2B%25%C3%A4");
    EXPECT_EQ(leadingInt(" -12x"), -12);
    EXPECT_EQ(leadingInt("99999999999"), INT_MAX);
    EXPECT_EQ(leadingUInt64("x1"), 0u);
}

TEST(FillText, NoPatternCanReadMoreThanItIsGiven) {
    EXPECT_EQ(localized("raised to %lld in %d minutes", 5'000'000'000, 3), "raised to 5000000000 in 3 minutes");
    EXPECT_EQ(fillText("%s won %d%%", 12, "%s"), "12 won %s%");
    EXPECT_EQ(fillText("%n %s %s %l", "one"), "%n one %s %l");
    EXPECT_EQ(localized("100%%"), "100%%");
}

TEST(JsonValue, ReadsWhatIsThereAndTakesWhatIsMissingForNull) {
    const std::optional<std::size_t> rowCount =
        readReply(R"(/* [[ */ {"n": 3.9, "big": 5000000000, "rows": [{"id": 7}, {}]})", [](const JsonValue& reply) {
            EXPECT_EQ(reply["n"].asInt(), 3);
            EXPECT_EQ(reply["big"].asInt64(), 5'000'000'000);
            const std::vector<JsonValue> rows = reply["rows"].items();
            EXPECT_EQ(rows.at(0)["id"].asString(), "7");
            EXPECT_EQ(rows.at(1)["id"].asInt(), 0);
            EXPECT_EQ(reply["absent"]["deeper"].asString(), "");
            EXPECT_TRUE(reply["absent"].items().empty());
            return rows.size();
        });
    EXPECT_EQ(rowCount, 2u);
}

TEST(JsonValue, AWrongShapeSpoilsTheReplyAndNeverThrows) {
    std::string hiddenNesting;
    for (int i = 0; i < 2000; ++i) hiddenNesting += R"(["\"]",/*]*/)";

    const std::string cases[] = {"",
                                 "<html>",
                                 "[]",
                                 "7",
                                 R"({"int": {}})",
                                 R"({"int": "1"})",
                                 R"({"int": 2147483648})",
                                 R"({"int64": 9223372036854775808})",
                                 R"({"int64": -1e300})",
                                 R"({"real": []})",
                                 R"({"text": []})",
                                 R"({"rows": {"a": 1}})",
                                 R"({"rows": [1]})",
                                 std::string(5000, '['),
                                 hiddenNesting};
    for (const std::string& text : cases) {
        const auto read = readReply(text, [](const JsonValue& reply) {
            EXPECT_EQ(reply["int"].asInt() + reply["int64"].asInt64() + reply["real"].asDouble(), 0);
            EXPECT_EQ(reply["text"].asString(), "");
            for (const JsonValue& row : reply["rows"].items()) EXPECT_TRUE(row["id"].isNull());
            return true;
        });
        EXPECT_FALSE(read) << text.substr(0, 40);
    }
}

TEST(JsonValue, AReaderMayRefuseAReplyOfTheRightShape) {
    const auto positive = [](const JsonValue& reply) -> std::optional<int> {
        const int number = reply["n"].asInt();
        if (number <= 0) return std::nullopt;
        return number;
    };
    EXPECT_EQ(readReply(R"({"n": 4})", positive), 4);
    EXPECT_EQ(readReply(R"({"n": -4})", positive), std::nullopt);
    EXPECT_EQ(readReply(R"({"n": "4"})", positive), std::nullopt);
}

TEST(GCFileTools, HandsOutTheNonEmptyLinesWithoutTheFirstByteOrderMark) {
    const TemporaryFolder folder;
    const std::string mark = "\xEF\xBB\xBF";
    const std::string path = folder.write("lines", "\r\n" + mark + "one \r\n\r\n" + mark + "two\nthree\0hidden\rfour"s);

    for (const bool external : {false, true}) {
        GCFileTools file(path, external);
        std::vector<std::string> lines;
        for (std::string line; file.GetLine(line);) lines.push_back(line);
        EXPECT_THAT(lines, ElementsAre("one ", mark + "two", "three", "four"));
    }

    GCFileTools file;
    EXPECT_FALSE(file.OpenFile(folder.write("empty", "")));
    EXPECT_TRUE(file.OpenFileExternal(folder.pathOf("empty")));
    EXPECT_FALSE(file.IsFileOpen());
    EXPECT_FALSE(file.OpenFileExternal(folder.pathOf("missing")));
}

TEST(GCFileTools, ABoundedFileHandsOutItsLinesOnlyWhenItFitsAndIsReadNoFurther) {
    const TemporaryFolder folder;
    const std::string path = folder.write("lines", "one\ntwo\n");
    const auto linesOf = [](GCFileTools& file) {
        std::vector<std::string> lines;
        for (std::string line; file.GetLine(line);) lines.push_back(line);
        return lines;
    };

    GCFileTools file;
    EXPECT_TRUE(file.OpenFileExternal(path, 8));
    EXPECT_THAT(linesOf(file), ElementsAre("one", "two"));
    EXPECT_TRUE(file.OpenFileExternal(path, 7));
    EXPECT_FALSE(file.IsFileOpen());
    EXPECT_THAT(linesOf(file), testing::IsEmpty());
    EXPECT_FALSE(file.OpenFileExternal(folder.pathOf("missing"), 8));

    const OversizedFile vast(folder.pathOf("vast"), "one\n");
    EXPECT_TRUE(file.OpenFileExternal(folder.pathOf("vast"), 100'000));
    EXPECT_THAT(linesOf(file), testing::IsEmpty());
    EXPECT_TRUE(vast.isLeftUnread());
}
