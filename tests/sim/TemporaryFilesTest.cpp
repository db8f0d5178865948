// The table of temporary files that a signal handler empties: a replaced
// file's temporary is in it exactly while it exists, and removing them all
// leaves neither the temporaries nor the files they would replace.

#include "files/ReplacedFile.h"
#include "files/TemporaryFiles.h"
#include "SimTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace junction::files {
namespace {

TEST(TemporaryFilesTest, AReplacedFilesTemporaryIsEnteredWhileItExists)
{
    const sim::test::TScratchDir dir;
    const std::size_t before = TemporaryCount();
    {
        TReplacedFile renamed((dir.Path() / "renamed.csv").string());
        std::fclose(renamed.CreateTemporary());
        TReplacedFile discarded((dir.Path() / "discarded.csv").string());
        std::fclose(discarded.CreateTemporary());
        EXPECT_EQ(TemporaryCount(), before + 2);
        renamed.Rename();
        EXPECT_EQ(TemporaryCount(), before + 1);
        discarded.Discard();
        EXPECT_EQ(TemporaryCount(), before);
        // Written in place: no temporary.
        TReplacedFile device("/dev/null");
        EXPECT_EQ(TemporaryCount(), before);
    }
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"renamed.csv"});
}

TEST(TemporaryFilesTest, RemovingThemAllLeavesNoTemporary)
{
    const sim::test::TScratchDir dir;
    std::vector<std::unique_ptr<TReplacedFile>> files;
    for (const char* name : {"a.csv", "b.png", "c.gif"}) {
        files.push_back(std::make_unique<TReplacedFile>((dir.Path() / name).string()));
        std::fclose(files.back()->CreateTemporary());
    }
    EXPECT_EQ(dir.Names().size(), 3u);
    RemoveTemporaries();
    EXPECT_TRUE(dir.Names().empty());
    // Their owners still drop them, and find nothing to remove.
    const std::size_t entered = TemporaryCount();
    files.clear();
    EXPECT_EQ(TemporaryCount(), entered - 3);
}

TEST(TemporaryFilesTest, AFullTableOrALongPathIsLeftToTheOwner)
{
    const sim::test::TScratchDir dir;
    EXPECT_EQ(AddTemporary(std::string(MaxTemporaryPath, 'x')), -1);
    const std::size_t before = TemporaryCount();
    std::vector<int> entries;
    for (int entry = 0; entry >= 0;) {
        entry = AddTemporary((dir.Path() / ("t" + std::to_string(entries.size()))).string());
        if (entry >= 0)
            entries.push_back(entry);
    }
    EXPECT_EQ(TemporaryCount(), MaxTemporaries);
    // A file that finds the table full is still removed by its owner.
    {
        TReplacedFile file((dir.Path() / "late.csv").string());
        std::fclose(file.CreateTemporary());
        EXPECT_EQ(dir.Names().size(), 1u);
    }
    EXPECT_TRUE(dir.Names().empty());
    for (int entry : entries)
        DropTemporary(entry);
    EXPECT_EQ(TemporaryCount(), before);
}

}  // namespace
}  // namespace junction::files
