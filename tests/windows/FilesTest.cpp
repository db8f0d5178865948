// The replaced file's calls on Windows: the exclusive create that msvcrt's
// fopen "wbx" does not give, the replace of an existing file that
// std::rename refuses there, and the writer as a whole.
#include "files/FileCalls.h"
#include "files/ReplacedFile.h"
#include "files/TemporaryFiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace junction::files {
namespace {

namespace fs = std::filesystem;

// Runs CreateExclusive, ReplaceWith and TReplacedFile on real files, in a folder that the fixture
// makes for each test and removes with all it holds. Write and Read work in binary, so contents
// compare byte for byte, and Entries counts what lies in the folder to find leftovers. A replaced
// file goes from CreateTemporary through writing and closing to Rename; without Rename its
// temporary has to disappear and the target stays as it was.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The random number keeps test runs that share the system's temporary folder apart.
        Dir = fs::temp_directory_path() / ("junction-files-" + std::to_string(std::random_device{}()));
        fs::create_directories(Dir);
    }
    void TearDown() override { fs::remove_all(Dir); }

    std::string Path(const char* name) const { return (Dir / name).string(); }

    static void Write(const std::string& path, const std::string& text)
    {
        // The stream is a temporary object, so the file is closed when this statement ends.
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::size_t Entries() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(Dir), {})); }

    fs::path Dir;
};

TEST_F(FilesTest, AnExclusiveCreateRefusesANameTakenAndLeavesItsFileAlone)
{
    const std::string path = Path("taken.csv");
    Write(path, "older");
    // Cleared first, so that the EEXIST below must come from CreateExclusive.
    errno = 0;
    EXPECT_EQ(CreateExclusive(path, path), nullptr);
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(Read(path), "older");

    const std::string fresh = Path("fresh.csv");
    std::FILE* file = CreateExclusive(fresh, fresh);
    ASSERT_NE(file, nullptr);
    // Binary: a \n stays one byte.
    std::fputs("a\nb\n", file);
    std::fclose(file);
    EXPECT_EQ(Read(fresh), "a\nb\n");
}

TEST_F(FilesTest, ReplaceWithPutsTheNewFileInTheOldOnesPlace)
{
    const std::string target = Path("runs.csv");
    const std::string incomplete = Path("runs.csv.incomplete");
    // Onto a name not taken, and onto one that is, as a --resume does.
    for (const char* text : {"first", "second"}) {
        Write(incomplete, text);
        // The result converts to true on an error, so false means the file was replaced.
        EXPECT_FALSE(ReplaceWith(incomplete, target));
        EXPECT_EQ(Read(target), text);
        EXPECT_FALSE(fs::exists(incomplete));
    }
    // A replace that fails must leave the target with its last contents.
    EXPECT_TRUE(ReplaceWith(Path("missing"), target));
    EXPECT_EQ(Read(target), "second");
}

TEST_F(FilesTest, AReplacedFileAppearsWholeOrNotAtAll)
{
    const std::string target = Path("trace.csv");
    Write(target, "the older trace");
    {
        TReplacedFile replaced(target);
        std::FILE* file = replaced.CreateTemporary();
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(TemporaryCount(), 1u);
        std::fputs("the new trace\n", file);
        // Closed before Rename, so that the buffered text is in the file and no open handle stands
        // in the way of the rename on Windows.
        std::fclose(file);
        EXPECT_EQ(Read(target), "the older trace");
        replaced.Rename();
    }
    EXPECT_EQ(Read(target), "the new trace\n");
    {
        TReplacedFile abandoned(target);
        // No Rename follows, so the end of the block must remove the temporary.
        std::fclose(abandoned.CreateTemporary());
    }
    EXPECT_EQ(Read(target), "the new trace\n");
    EXPECT_EQ(Entries(), 1u);
    EXPECT_EQ(TemporaryCount(), 0u);
}

TEST_F(FilesTest, TheTemporariesOfAnInterruptedRunAreRemoved)
{
    TReplacedFile replaced(Path("frame.png"));
    std::fclose(replaced.CreateTemporary());
    EXPECT_EQ(Entries(), 1u);
    // The object is still alive here, so the file's removal cannot be its destructor's work.
    RemoveTemporaries();
    EXPECT_EQ(Entries(), 0u);
}

}  // namespace
}  // namespace junction::files
