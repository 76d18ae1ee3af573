/*
 * Exercises WriteFileAtomically and ReadFileCapped on real files in a fresh temporary folder. The
 * write tests follow one file through successive writes and check its content, the temporary path
 * beside it and an optional backup path. The failure tests check that an error text comes back and
 * that the earlier content stays readable. The last test checks how the size cap and the path
 * given to the reader decide its result.
 */
#include "engine/storage/AtomicFile.h"

#include <gtest/gtest.h>

#include "tests/engine/storage/StorageTestFolder.h"

namespace engine::testing {
namespace {

class AtomicFileTest : public StorageFolderTest {};

TEST_F(AtomicFileTest, ReplacesTheFileWholeAndLeavesNoTemporaryFile)
{
    const auto file = Folder() / "a.sav";
    ASSERT_TRUE(WriteFileAtomically(file, "first"));
    ASSERT_TRUE(WriteFileAtomically(file, "second, longer"));
    EXPECT_EQ(Read(file), "second, longer");
    EXPECT_FALSE(std::filesystem::exists(TemporaryPathFor(file)));
}

TEST_F(AtomicFileTest, KeepsThePreviousContentBesideTheFileWhenAsked)
{
    const auto file = Folder() / "a.sav";
    const auto previous = Folder() / "a.sav.bak";
    // The backup holds the content just before the latest write: after "one", "two", "three" it
    // has moved from absent to "one" to "two".
    ASSERT_TRUE(WriteFileAtomically(file, "one", nullptr, previous));
    EXPECT_FALSE(std::filesystem::exists(previous)) << "nothing to keep on the first write";
    ASSERT_TRUE(WriteFileAtomically(file, "two", nullptr, previous));
    ASSERT_TRUE(WriteFileAtomically(file, "three", nullptr, previous));
    EXPECT_EQ(Read(file), "three");
    EXPECT_EQ(Read(previous), "two");
}

TEST_F(AtomicFileTest, AFailedWriteReportsItsCauseAndLeavesTheOldFile)
{
    const auto file = Folder() / "a.sav";
    ASSERT_TRUE(WriteFileAtomically(file, "kept"));
    // The temporary file's name is taken by a folder: the write cannot even start.
    std::filesystem::create_directory(TemporaryPathFor(file));
    std::string error;
    // Naming the temporary path in the error shows which name was blocked, as the target itself is
    // still a good file.
    EXPECT_FALSE(WriteFileAtomically(file, "lost", &error));
    EXPECT_NE(error.find(TemporaryPathFor(file).string()), std::string::npos) << error;
    EXPECT_EQ(Read(file), "kept");

    std::string missingFolderError;
    EXPECT_FALSE(WriteFileAtomically(Folder() / "no-such-folder" / "b.sav", "x", &missingFolderError));
    EXPECT_FALSE(missingFolderError.empty());
}

TEST_F(AtomicFileTest, ReadingRefusesAFileOverTheCapBeforeReadingIt)
{
    const auto file = Folder() / "big";
    Write(file, std::string(1000, 'x'));
    // Starting from "stale" proves that a refused read empties the output, so a caller cannot
    // mistake old content for the file's.
    std::string out = "stale";
    std::string error;
    EXPECT_EQ(ReadFileCapped(file, 999, out, &error), ReadResult::TooLarge);
    EXPECT_TRUE(out.empty());
    EXPECT_NE(error.find("1000"), std::string::npos);
    // The cap is inclusive: 1000 bytes pass a cap of 1000 and fail one of 999.
    EXPECT_EQ(ReadFileCapped(file, 1000, out), ReadResult::Ok);
    EXPECT_EQ(out.size(), 1000u);
    EXPECT_EQ(ReadFileCapped(Folder() / "absent", 10, out), ReadResult::Missing);
    EXPECT_EQ(ReadFileCapped(Folder(), 10, out), ReadResult::Failed) << "a folder is not a file";
}

} // namespace
} // namespace engine::testing
