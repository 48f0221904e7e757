// The build places beside the program the two folders the user copies the questions' pictures and
// videos into, so that the editor's dialogs start in them and the readers find them there.
#include <QFileInfo>
#include <QString>
#include <gtest/gtest.h>

TEST(MediaFolders, PicturesAndVideoLieBesideTheProgram) {
    for (const char* folder : {"Pictures", "Video"}) {
        SCOPED_TRACE(folder);
        EXPECT_TRUE(QFileInfo(QStringLiteral(VELTRANE_BINARY_DIR "/") + folder).isDir());
    }
}
