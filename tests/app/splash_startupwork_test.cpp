// The splash window's start-up work with each of its files present or missing: the dictionary
// reaches the spell-check kit, the suggestion limit is 5 in every case, the window's connection
// opens only on an existing bank (and never creates one), the sound plays when its file is there,
// and nothing missing shows a message or stops Launch.
#include "app/AppTest.h"
#include "app/frmSplash.h"
#include "bank/BankConnection.h"
#include "contents/frmContents.h"
#include "platform/Canvas.h"
#include "platform/MagicSpeller.h"
#include "platform/MoviePlayer.h"

#include <QFileInfo>

namespace {

struct Files {
    const char* name;
    bool dictionary, sound, database;
};

const Files kCases[] = {
    {"Everything", true, true, true},
    {"NoDictionary", false, true, true},
    {"NoSound", true, false, true},
    {"NoDatabase", true, true, false},
    {"NoDictionaryNoSound", false, false, true},
    {"Nothing", false, false, false},
};

class SplashStartupWork : public apptest::AppTest, public ::testing::WithParamInterface<Files> {};

TEST_P(SplashStartupWork, GoesOnSilentlyWithWhatIsThere) {
    const Files files = GetParam();
    provide("Resources");
    if (files.dictionary) provide("base dictionary");
    if (files.sound) provide("splash1.aif");
    if (!files.database) removeDatabase();

    frmSplash& splash = fw::Instance<frmSplash>();

    EXPECT_TRUE(seam->messages().empty());
    EXPECT_TRUE(splash.Visible());
    EXPECT_TRUE(splash.Canvas4->Visible());
    EXPECT_EQ(splash.Canvas4->Image().size(), QSize(848, 574));
    EXPECT_EQ(fw::SpellChecker::instance().HasDictionary(), files.dictionary);
    EXPECT_EQ(fw::MagicSpeller_maxSuggestions(), 5);
    EXPECT_EQ(splash.QR5D.IsConnected(), files.database);
    EXPECT_EQ(splash.QR5D.DatabaseFile(), bankDatabasePath());
    if (files.sound) {
        ASSERT_EQ(seam->played().size(), 1u);
        EXPECT_EQ(QFileInfo(seam->played()[0].path).fileName(), "splash1.aif");
        EXPECT_EQ(seam->played()[0].output, splash.MoviePlayer1);
    } else {
        EXPECT_TRUE(seam->played().empty());
    }
    if (!files.database) {
        // Connecting never creates the bank, nor its folder.
        EXPECT_TRUE(QDir(fw::Folders::Documents()).isEmpty());
        return; // the contents window reports a missing bank itself
    }

    splash.cmdLaunch->Push();
    EXPECT_NE(fw::Existing<frmContents>(), nullptr);
    EXPECT_FALSE(splash.Visible());
    EXPECT_TRUE(seam->messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Files, SplashStartupWork, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
