/*
 * Checks the strings the game's panels show: moves, bonus, score, the place in a series and the
 * statistics card. The first group are plain functions from numbers to text, tested without any
 * stored data. The statistics texts are read through PlayerStatistics from a configuration file,
 * which the fixture creates in a temporary folder for each test.
 */
#include "PanelText.h"
#include "PlayerStatistics.h"

#include "TempFolder.h"

#include <gtest/gtest.h>
#include <wx/fileconf.h>

#include <filesystem>
#include <string>

namespace {

TEST(PanelText, MovesAndBonusesAreUnsigned)
{
    EXPECT_EQ(MovesText(0), "0");
    EXPECT_EQ(MovesText(123), "123");
    EXPECT_EQ(BonusText(2500), "2500");
    // A negative bonus is shown as its unsigned 32-bit value, so -1 becomes 2^32 - 1.
    EXPECT_EQ(BonusText(-1), "4294967295");
}

TEST(PanelText, ScoreIsProgressTimesTheTypesMultiplierTruncated)
{
    // Maps a game type to its multiplier; the calls below pass the type first and then the
    // progress.
    const std::map<int, double> multiplier{{0, 1.0}, {3, 1.5}, {5, 2.25}};
    EXPECT_EQ(ScoreText(multiplier, 0, 12), "12");
    EXPECT_EQ(ScoreText(multiplier, 3, 7), "10"); // 10.5
    EXPECT_EQ(ScoreText(multiplier, 5, 3), "6");  // 6.75
    EXPECT_EQ(ScoreText(multiplier, 4, 9), "0");  // no multiplier for the type
}

TEST(PanelText, TheSeriesNamesTheGameOnTheBoard)
{
    // The current index counts from 0, so a game in play shows current + 1. After a win the index
    // has already moved on, so the game just won is current itself, or count when the series is
    // finished. An index at or past the count gives no text, which also covers an empty series.
    const struct {
        bool active;
        std::size_t current, count;
        bool won, finished;
        const char* text;
    } cases[] = {
        {false, 0, 4, false, false, ""},
        {true, 0, 4, false, false, "GAME 1 OF 4"},
        {true, 2, 3, false, false, "GAME 3 OF 3"},
        // Won the first of four: the series already points at the second.
        {true, 1, 4, true, false, "GAME 1 OF 4"},
        // Won the last: the series has started over.
        {true, 0, 4, true, true, "GAME 4 OF 4"},
        // A win screen that is not the series' (no game won in it yet).
        {true, 0, 3, true, false, ""},
        {true, 4, 4, false, false, ""},
        {true, 0, 0, false, false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SeriesGameText(c.active, c.current, c.count, c.won, c.finished), c.text)
            << c.current << "/" << c.count << (c.won ? " won" : "");
}

class StatisticsTextsTest : public ::testing::Test {
  protected:
    StatisticsTextsTest()
    {
        // The store is a local file inside the temporary folder, so no test reads or changes a
        // player's real settings.
        config = std::make_unique<wxFileConfig>("DravoGameTest", "", folder.file("store.conf"), "",
                                                wxCONFIG_USE_LOCAL_FILE);
    }
    // The configuration goes first because wxFileConfig writes unsaved changes when it is
    // destroyed, and its folder must still exist then. Keep folder declared before config for the
    // same reason.
    ~StatisticsTextsTest() override { config.reset(); }
    TempFolder folder;
    std::unique_ptr<wxFileConfig> config;
};

TEST_F(StatisticsTextsTest, UnwrittenEntriesShowZeroAndTheKeyPrefix)
{
    const StatisticsTexts texts =
        StatisticsTexts::Read(PlayerStatistics(*config, "ANA", "DV5/BASIC/"));
    // The name shown is the key prefix handed to PlayerStatistics, not something read from the
    // store.
    EXPECT_EQ(texts.gameName, "DV5/BASIC/");
    EXPECT_EQ(texts.wins, "0");
    EXPECT_EQ(texts.losses, "0");
    EXPECT_EQ(texts.bestWin, "0");
    EXPECT_EQ(texts.averageWin, "0");
}

TEST_F(StatisticsTextsTest, ReadsThePlayersOwnEntriesForTheGameKind)
{
    config->Write("ANA/DV5/BASIC/TotalWins", 4L);
    config->Write("ANA/DV5/BASIC/TotalLoses", 2L);
    config->Write("ANA/DV5/BASIC/BestWin", 3100L);
    config->Write("ANA/DV5/BASIC/AverageWin", 2405L);
    // Another player with the same game, and the same player with another size: neither may leak
    // into the texts, so wins must stay 4 rather than 9 or 7.
    config->Write("BOB/DV5/BASIC/TotalWins", 9L);
    config->Write("ANA/DV3/BASIC/TotalWins", 7L);
    const StatisticsTexts texts =
        StatisticsTexts::Read(PlayerStatistics(*config, "ANA", "DV5/BASIC/"));
    EXPECT_EQ(texts.wins, "4");
    EXPECT_EQ(texts.losses, "2");
    EXPECT_EQ(texts.bestWin, "3100");
    EXPECT_EQ(texts.averageWin, "2405");
}

} // namespace
