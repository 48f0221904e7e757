// The built program itself, headless on a fixture bank in a temporary home: it is still running
// after the splash window's 15-second hand-over, and SIGTERM ends it cleanly with status 0. This
// is the suite's one test that waits in real time (about 16 seconds), since it watches a separate
// process.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(Program, RunsPastTheSplashHandOverAndEndsOnSigterm) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QDir root(home.path());
    ASSERT_TRUE(root.mkpath("Documents/Marrowvale Data"));
    ASSERT_TRUE(root.mkpath(".config"));
    ASSERT_TRUE(root.mkpath("runtime"));
    QFile::setPermissions(root.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The program's Documents folder follows the user's XDG settings: point them at the temporary
    // home, so that the real Documents folder is never touched.
    QFile dirs(root.filePath(".config/user-dirs.dirs"));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write(QStringLiteral("XDG_DOCUMENTS_DIR=\"%1\"\n").arg(root.filePath("Documents")).toUtf8());
    dirs.close();

    const QString bank = root.filePath("Documents/Marrowvale Data/QR5D.rsd");
    QProcess makeBank;
    makeBank.start(QStringLiteral(VELTRANE_BINARY_DIR "/tools/make-bank"), {"--out", bank});
    ASSERT_TRUE(makeBank.waitForFinished(60000));
    ASSERT_EQ(makeBank.exitCode(), 0) << makeBank.readAllStandardError().toStdString();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", root.filePath(".config"));
    env.insert("XDG_DATA_HOME", root.filePath(".local/share"));
    env.insert("XDG_CACHE_HOME", root.filePath(".cache"));
    env.insert("XDG_RUNTIME_DIR", root.filePath("runtime"));
    env.insert("XDG_DOCUMENTS_DIR", root.filePath("Documents"));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_MEDIA_BACKEND", "gstreamer");
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(home.path());
    program.start(QStringLiteral(VELTRANE_BINARY_DIR "/veltrane"), {});
    ASSERT_TRUE(program.waitForStarted(10000));

    // Past the splash window's 15 seconds, the contents window has taken over and the program runs on.
    EXPECT_FALSE(program.waitForFinished(16500))
        << "ended early: " << program.readAllStandardError().toStdString();
    ASSERT_EQ(program.state(), QProcess::Running);

    program.terminate(); // SIGTERM
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_FALSE(errors.contains("unhandled exception")) << errors.toStdString();
    EXPECT_TRUE(QFile::exists(bank));
}

} // namespace
