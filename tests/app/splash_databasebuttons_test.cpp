// The splash window's hidden Encrypt and Decrypt buttons: the program's database engine has no
// encryption, so each says so and leaves the bank file byte for byte as it was, openable by the
// next connection.
#include "app/AppTest.h"
#include "app/frmSplash.h"

namespace {

class SplashDatabaseButtons : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        provideEverything();
    }
};

TEST_F(SplashDatabaseButtons, EncryptAndDecryptSaySoAndLeaveTheFileAsItWas) {
    const struct {
        const char* name;
        fw::PushButton* frmSplash::*button;
        const char* message;
    } cases[] = {
        {"Encrypt", &frmSplash::cmdEncrypt,
         "The question bank cannot be encrypted: this copy of the program has no database encryption. The "
         "file "
         "is left as it is."},
        {"Decrypt", &frmSplash::PushButton1,
         "The question bank cannot be decrypted: this copy of the program has no database encryption. The "
         "file "
         "is left as it is."},
    };
    fx().addChapter("Pumps");
    frmSplash& splash = fw::Instance<frmSplash>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray before = fx().databaseBytes();
        const size_t shown = seam->messages().size();
        EXPECT_FALSE((splash.*c.button)->Visible());
        (splash.*c.button)->Push();
        (splash.*c.button)->Push();
        ASSERT_EQ(seam->messages().size(), shown + 2);
        EXPECT_EQ(seam->messages().back().text, c.message);
        EXPECT_EQ(fx().databaseBytes(), before);
        EXPECT_EQ(fx().value("SELECT Chapter FROM Chapters"), "Pumps");
        EXPECT_FALSE(splash.QR5D.SQLSelect("SELECT COUNT(*) FROM Chapters").IsNull())
            << "the window's own connection still reads the bank";
    }
}

} // namespace
