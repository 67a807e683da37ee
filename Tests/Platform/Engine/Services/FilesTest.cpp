/*
 * Exercises the file service on real folders: how names become paths, how missing assets are
 * reported, and how files are replaced and read up to a bound. The fixture's write helpers return
 * the full path of what they wrote, which serves as the expected value. The MD5 helper is checked
 * here too.
 */
#include "Platform/Engine/Services/Md5.h"
#include "Tests/Platform/Engine/Services/ServicesTest.h"
#include "Tests/Support/Basic/OversizedFile.h"

using namespace engine;
using namespace testing;

namespace {

using FilesTest = ServicesTest;

TEST_F(FilesTest, NamesAreLookedForInTheResourceDirectoryAndThenAtTheRoot) {
    files.setResourceDirectory("art/x3");
    assets.write("both.png", "");
    // "both.png" exists in both places and the resource directory wins; "art/click.mp3" is found
    // just at the root, and a full path stands for itself. An empty result means not found: wrong
    // case, a leading slash, a folder or no name.
    const std::pair<std::string, std::string> cases[] = {
        {"both.png", assets.write("art/x3/both.png", "")},
        {"gifts/rose.png", assets.write("art/x3/gifts/rose.png", "")},
        {"art/click.mp3", assets.write("art/click.mp3", "")},
        {data.pathOf("head.png"), data.write("head.png", "")},
        {"Both.png", ""},
        {"/both.png", ""},
        {"gifts", ""},
        {"", ""},
    };
    for (const auto& [name, path] : cases) EXPECT_EQ(files.resolve(name), path) << name;
    // Unlike require(), resolve() records nothing as missing.
    EXPECT_THAT(files.takeMissing(), IsEmpty());
}

TEST_F(FilesTest, ARelativeWritableFolderIsNotMistakenForAnAssetName) {
    data.write("player/file", "mine");
    std::filesystem::current_path(data.path());
    files.setWritablePath("player");
    // Works only if the path ends in a separator; otherwise this would ask for "playerfile".
    EXPECT_EQ(files.read(files.writablePath() + "file"), "mine");

    files.setWritablePath("");
    EXPECT_EQ(files.writablePath(), "");
}

TEST_F(FilesTest, AMissingAssetIsLoggedAndRecordedOnce) {
    assets.write("here.png", "");
    for (const char* name : {"gone.png", "here.png", "gone.png"}) files.require(name);

    EXPECT_THAT(logged, ElementsAre(HasSubstr("gone.png")));
    EXPECT_THAT(files.takeMissing(), ElementsAre("gone.png"));
    EXPECT_THAT(files.takeMissing(), IsEmpty());
}

TEST_F(FilesTest, WritingReplacesTheWholeFileOrReportsFailureAndLeavesNothingBehind) {
    // Zero bytes and \xFF must survive, and the old file is longer, so a tail left from it would
    // show.
    const std::string content = std::string(100'000, '\0') + "\xFF end";
    const std::string path = data.write("file", std::string(200'000, 'x'));
    EXPECT_TRUE(Files::write(path, content));
    EXPECT_TRUE(files.read(path) == content);
    EXPECT_TRUE(isOwnerOnly(path));

    data.write("folder/inside", "");
    EXPECT_FALSE(Files::write(data.pathOf("folder"), content));
    EXPECT_FALSE(Files::write(data.pathOf("nowhere/file"), content));
    EXPECT_EQ(files.read(data.pathOf("nowhere/file")), std::nullopt);
    EXPECT_THAT(logged, SizeIs(2));
    // Just "file" and "folder" remain, so the failed writes left no temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.path()), {}), 2);
}

TEST_F(FilesTest, ABoundedReadTakesAFileThatFitsWholeAndReadsNoFurtherInALongerOne) {
    // 40,000 + 1 + 9,999 bytes make 50,000. A bound of 50,000 therefore gives the whole file,
    // while 49,999 gives an empty text rather than a cut one.
    const std::string chunks = std::string(40'000, 'x') + '\0' + std::string(9'999, 'y');
    const std::string path = data.write("file", chunks);
    const std::pair<std::size_t, std::optional<std::string>> cases[] = {
        {50'000, chunks}, {1'000'000, chunks}, {49'999, ""}, {16'384, ""}, {0, ""},
    };
    for (const auto& [bound, content] : cases) EXPECT_TRUE(files.read(path, bound) == content) << bound;
    // An empty file fits a bound of 0, and an absent one gives nullopt, not the empty text of a
    // file that is too long.
    EXPECT_EQ(files.read(data.write("empty", ""), 0), "");
    EXPECT_EQ(files.read(data.pathOf("absent"), 10), std::nullopt);

    const OversizedFile vast(data.pathOf("vast"), "head");
    EXPECT_EQ(files.read(data.pathOf("vast"), 1'000'000), "");
    EXPECT_TRUE(vast.isLeftUnread());
}

TEST(Md5Test, GivesThePublishedDigestsWithTheirLeadingZeros) {
    EXPECT_EQ(md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    // This digest begins with a zero, which formatting without padding would lose.
    EXPECT_EQ(md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
}

} // namespace
