/*
 * Checks that settings keep their values through restarts, damaged files, failed saves and kills,
 * where `reload()` stands in for a restart by reading the file again. The setters are expected to
 * write the file without being asked, so tests read it straight after a set; `flush()` tells
 * whether the values held in memory reached the disk. `Settings::shared()` outlives a test, but
 * the base fixture gives it a new folder for the next one.
 */
#include "Platform/Engine/Services/Settings.h"
#include "Tests/Platform/Engine/Services/ServicesTest.h"
#include "Tests/Support/Basic/OversizedFile.h"

#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <vector>

using namespace engine;
using namespace testing;

namespace {

class SettingsTest : public ServicesTest {
protected:
    // The system kills a process that writes past its file size limit, which here falls in the middle of the save.
    void dieWhileSaving() {
        // EXPECT_EXIT runs this in a child process, so the limits, the signal handling and the
        // long story do not reach the settings of the test itself.
        const auto save = [&] {
            const rlimit nothing{0, 0};
            const rlimit half{5000, 5000};
            // SIGXFSZ dumps core by default; a limit of zero keeps the child from leaving one.
            setrlimit(RLIMIT_CORE, &nothing);
            setrlimit(RLIMIT_FSIZE, &half);
            // Were the signal ignored, the write would fail with an error and the process would
            // live on.
            std::signal(SIGXFSZ, SIG_DFL);
            settings.setString("story", std::string(10'000, 'x'));
        };
        EXPECT_EXIT(save(), KilledBySignal(SIGXFSZ), "");
    }

    Settings& settings = Settings::shared();
};

TEST_F(SettingsTest, EveryValueSurvivesARestartExactly) {
    // JSON has no literal for infinity, and 1.8446744073709552e19 is 2^64, one more than an
    // unsigned 64-bit integer can hold.
    const double doubles[] = {0.1, 3, -1e-300, 9007199254740991.0, 1.8446744073709552e19, INFINITY};
    // The cut text ends after two bytes of a three-byte character. The last one needs its length
    // of 3, because a plain literal would end at the NUL.
    const std::string texts[] = {"", "\"quoted\"\n\\", "敏感", "cut \xE6\x95", std::string("a\0b", 3)};
    settings.setBool("bool", false);
    settings.setInt("int", INT32_MIN);
    for (const double value : doubles) settings.setDouble(fmt::format("double {}", value), value);
    for (const std::string& text : texts) settings.setString("text " + text, text);

    settings.reload();

    EXPECT_FALSE(settings.getBool("bool", true));
    EXPECT_EQ(settings.getInt("int"), INT32_MIN);
    for (const double value : doubles) EXPECT_EQ(settings.getDouble(fmt::format("double {}", value)), value);
    for (const std::string& text : texts) EXPECT_EQ(settings.getString("text " + text, "absent"), text);
    // A value of another type counts as absent and gives the caller's default, without a log line.
    EXPECT_EQ(settings.getString("int", "another type"), "another type");
    EXPECT_EQ(settings.getInt("absent", 7), 7);
    EXPECT_THAT(logged, IsEmpty());
}

TEST_F(SettingsTest, ADamagedFileGivesDefaultsAndALogLineAndIsReplacedByTheNextSave) {
    // Two of these hold a readable level of 5 ahead of the damage, yet the file has to be given up
    // as a whole: the default 1 is expected, not 5.
    const std::string damages[] = {"", R"({"level": 5, "na)", R"({"level": 5} junk)", "[5]", std::string(5000, '[')};
    for (const std::string& damage : damages) {
        SCOPED_TRACE(damage.substr(0, 20));
        logged.clear();
        data.write(Settings::kFileName, damage);
        settings.reload();
        EXPECT_EQ(settings.getInt("level", 1), 1);

        settings.setInt("level", 2);
        settings.reload();
        EXPECT_EQ(settings.getInt("level", 1), 2);
        // One line for two reloads: the second found the file that the save had replaced.
        EXPECT_THAT(logged, ElementsAre(HasSubstr("damaged")));
    }
}

TEST_F(SettingsTest, AFileFarLongerThanAnySettingsIsDamagedAndIsNotReadThrough) {
    settings.setInt("level", 2);
    const OversizedFile vast(data.pathOf(Settings::kFileName), data.read(Settings::kFileName));
    settings.reload();
    EXPECT_EQ(settings.getInt("level", 1), 1);
    EXPECT_THAT(logged, ElementsAre(HasSubstr("damaged")));
    EXPECT_TRUE(vast.isLeftUnread());
}

// The million characters grow to 6,000,000 bytes, which `flush()` has to refuse while the old file
// stays in place.
TEST_F(SettingsTest, ASaveLongerThanAStartReadsFailsAndLeavesTheFileAsItWas) {
    settings.setString("account", "asha");
    const std::string saved = data.read(Settings::kFileName);
    // Each U+0001 takes six bytes in the file.
    settings.setString("nickname", std::string(1'000'000, '\x01'));
    EXPECT_FALSE(settings.flush());
    // Comparing inside EXPECT_TRUE keeps a failure from printing megabytes of text.
    EXPECT_TRUE(data.read(Settings::kFileName) == saved) << "the file was replaced";
    EXPECT_THAT(logged, Contains(HasSubstr("not saved")));

    settings.setString("nickname", "Asha");
    EXPECT_TRUE(settings.flush());
    settings.reload();
    EXPECT_EQ(settings.getString("account"), "asha");
    EXPECT_EQ(settings.getString("nickname"), "Asha");
}

// The reload reads what the child left on disk. Had the child written straight into the settings
// file, that file would now end after 5000 bytes and both values would be lost.
TEST_F(SettingsTest, AKillDuringASaveLosesNoEarlierValue) {
    settings.setString("account", "asha");
    settings.setString("story", "short");
    dieWhileSaving();

    settings.reload();
    EXPECT_EQ(settings.getString("account"), "asha");
    EXPECT_EQ(settings.getString("story"), "short");
}

TEST_F(SettingsTest, WhatASaveThatDiedLeftIsClearedAtTheNextStartOnceItIsAnHourOld) {
    namespace fs = std::filesystem;
    settings.reload();
    settings.setString("account", "asha");
    dieWhileSaving();
    std::vector<fs::path> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(data.path())) {
        if (entry.path().filename() != Settings::kFileName) left.push_back(entry.path());
    }
    ASSERT_THAT(left, SizeIs(1)) << "the save that died left its temporary";

    const auto makeStale = [](const fs::path& path) {
        fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(2));
    };
    makeStale(left.front());
    // It has the name of a temporary but is new, so its age alone spares it.
    data.write("settings.json.tarrow-draft-f1R2s3", "a save that is under way"); // by a run that is starting now
    // The reverse case: old enough, but wrong in name, such as five or seven characters at the end
    // where a temporary has six.
    const std::string kept[] = {"settings.json.tarrow-draft-a1B2c",
                                "settings.json.tarrow-draft-a1B2c3d",
                                "settings.json~",
                                "xsettings.json.tarrow-draft-a1B2c3",
                                "settings.json.backup",
                                "settings.json.a1B2c3"};
    for (const std::string& name : kept) makeStale(data.write(name, "{}"));
    // Right in name and in age, but a directory.
    fs::create_directory(data.pathOf("settings.json.tarrow-draft-d1R2c3"));
    makeStale(data.pathOf("settings.json.tarrow-draft-d1R2c3"));

    settings.reload();
    EXPECT_FALSE(fs::exists(left.front()));
    for (const std::string& name : kept) EXPECT_TRUE(data.has(name)) << name;
    EXPECT_TRUE(data.has("settings.json.tarrow-draft-f1R2s3"));
    EXPECT_TRUE(fs::is_directory(data.pathOf("settings.json.tarrow-draft-d1R2c3")));
    EXPECT_EQ(settings.getString("account"), "asha");
}

TEST_F(SettingsTest, AFailedSaveIsReportedAndMadeUpForByAFlush) {
    std::filesystem::remove_all(data.path());
    settings.setInt("level", 2);
    EXPECT_FALSE(settings.flush());
    // The value stays in memory when the save fails, so the later `flush()` can write it although
    // no setter has been called again.
    EXPECT_EQ(settings.getInt("level"), 2);

    std::filesystem::create_directory(data.path());
    EXPECT_TRUE(settings.flush());
    settings.reload();
    EXPECT_EQ(settings.getInt("level"), 2);
}

} // namespace
