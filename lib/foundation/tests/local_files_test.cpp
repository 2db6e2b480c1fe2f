#include "error_log.h"
#include "local_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class LocalFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        FPreviousLog = ErrorFileName(QStringLiteral(".err"), false);
        SetLogName(Path(QStringLiteral("log.err")));
    }
    void TearDown() override { SetLogName(FPreviousLog); }

    QString Path(const QString& Name) const { return FDir.filePath(Name); }
    void WriteFile(const QString& Name) const
    {
        QFile f(Path(Name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    QString Log() const
    {
        QFile f(Path(QStringLiteral("log.err")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QTemporaryDir FDir;
    QString FPreviousLog;
};

// A file is found and deleted; a folder, a missing file and an empty name are neither.
TEST_F(LocalFilesTest, ExistAndDelete)
{
    WriteFile(QStringLiteral("a.txt"));
    QDir().mkpath(Path(QStringLiteral("folder")));
    const struct {
        const char* Name;
        bool Exists;
    } cases[] = {{"a.txt", true}, {"folder", false}, {"none.txt", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString name = *c.Name ? Path(QString::fromLatin1(c.Name)) : QString();
        EXPECT_EQ(ExistFile(name), c.Exists);
        EXPECT_EQ(DeleteFile(name), c.Exists);
        EXPECT_FALSE(ExistFile(name));
    }
    EXPECT_TRUE(QDir(Path(QStringLiteral("folder"))).exists());

    // A file another program holds open is there.
    WriteFile(QStringLiteral("open.txt"));
    QFile held(Path(QStringLiteral("open.txt")));
    ASSERT_TRUE(held.open(QIODevice::ReadWrite));
    EXPECT_TRUE(ExistFile(held.fileName()));
}

// The folders of a path are created with their parents; existing ones stay as they are; a
// name without a folder creates nothing and is logged.
TEST_F(LocalFilesTest, CreatePath)
{
    CreatePath(Path(QStringLiteral("a/b/c/file.txt")));
    EXPECT_TRUE(QDir(Path(QStringLiteral("a/b/c"))).exists());
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("a/b/c/file.txt"))));
    WriteFile(QStringLiteral("a/b/kept.txt"));
    CreatePath(Path(QStringLiteral("a/b/other.txt")));
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("a/b/kept.txt"))));
    EXPECT_TRUE(Log().isEmpty());

    CreatePath(QStringLiteral("file.txt"));
    EXPECT_TRUE(Log().contains(QStringLiteral("CreatePath: no folder in \"file.txt\"")));
    WriteFile(QStringLiteral("plain"));
    CreatePath(Path(QStringLiteral("plain/sub/file.txt")));  // a file stands where a folder should be
    EXPECT_TRUE(Log().contains(QStringLiteral("could not be created")));
}

// The program's temporary folder: the same name each time, there after the first call.
TEST_F(LocalFilesTest, MakeLocalEXETemp)
{
    const QString expected = ProgramDataDir() + QStringLiteral("TEMP/");
    const bool existed = QDir(expected).exists();
    const QString first = MakeLocalEXETemp();
    EXPECT_EQ(first, expected);
    EXPECT_TRUE(QDir(first).exists());
    EXPECT_EQ(MakeLocalEXETemp(), first);
    EXPECT_FALSE(QFile::exists(first + QStringLiteral("xx.xx")));
    if (!existed)
        QDir().rmdir(first);
}

TEST(SafeFileName, NamesFromDataStayInsideTheirFolder)
{
    const struct {
        const char* Name;
        const char* Safe;
    } cases[] = {
        {"TDlgEditBEHKLASSE", "TDlgEditBEHKLASSE"},
        {"../../etc/passwd", ".._.._etc_passwd"},
        {"..", "_"},
        {".", "_"},
        {"", "_"},
        {"a\\b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i"},
        {"line\nbreak\ttab", "line_break_tab"},
        {"Füllung 12.pdf", "Füllung 12.pdf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SafeFileName(QString::fromUtf8(c.Name)), QString::fromUtf8(c.Safe)) << c.Name;
}

}  // namespace
