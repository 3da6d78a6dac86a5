/*
 * Sets damaged files aside under numbered names and checks the numbering, the limit on copies and
 * that other files stay untouched. KeepAside moves the file to the next number, and CopiesOf lists
 * the copies from oldest to newest.
 */
#include "engine/prefs/DamagedCopies.h"

#include "support/UtilTempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using Engine::DamagedCopies;

using TestSupport::ReadFile;
using TestSupport::WriteFile;

TEST(DamagedCopies, EachCopyTakesTheNextNumberAndOnlyTheNewestAreKept)
{
    TestSupport::TempFolder folder;
    const auto file = folder / "A.bin";
    // Two more than the limit, so the copies numbered 1 and 2 have to go.
    const std::size_t made = DamagedCopies::Kept + 2;
    for (std::size_t i = 1; i <= made; ++i) {
        // The file is written again in every round, because KeepAside moves it away.
        WriteFile(file, "damage " + std::to_string(i));
        auto copy = DamagedCopies::KeepAside(file);
        ASSERT_TRUE(copy) << copy.ErrorMessage();
        EXPECT_EQ(*copy, folder / ("A.bin." + std::to_string(i) + ".damaged"));
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    const auto copies = DamagedCopies::CopiesOf(file);
    ASSERT_EQ(copies.size(), DamagedCopies::Kept);
    for (std::size_t i = 0; i < copies.size(); ++i) {
        // The first number left is 3, whatever the limit is, since made is the limit plus 2.
        const std::size_t number = made - DamagedCopies::Kept + 1 + i;
        EXPECT_EQ(copies[i], DamagedCopies::CopyPath(file, number));
        EXPECT_EQ(ReadFile(copies[i]), "damage " + std::to_string(number));
    }
}

TEST(DamagedCopies, NeverReplacesAnotherFileAndLeavesOtherNamesAlone)
{
    TestSupport::TempFolder folder;
    const auto file = folder / "A.bin";
    // An old single copy, copies of other files whose names share the prefix, and a gap in the numbers.
    const char* others[] = {"A.bin.damaged",    "A.bin.x.damaged", "A.bin.2.1.damaged",
                            "AA.bin.9.damaged", "A.bin.9",         "A.bin.3.damaged"};
    for (const char* name : others) {
        WriteFile(folder / name, name);
    }
    WriteFile(file, "new damage");
    auto copy = DamagedCopies::KeepAside(file);
    ASSERT_TRUE(copy) << copy.ErrorMessage();
    // The next number follows the highest one in use, 3, and does not fill the gap at 1 and 2. The
    // names with 9 do not count: one belongs to AA.bin and the other lacks the ending.
    EXPECT_EQ(*copy, folder / "A.bin.4.damaged");
    EXPECT_EQ(ReadFile(*copy), "new damage");
    // Each file holds its own name, so an overwritten or swapped file would show.
    for (const char* name : others) {
        EXPECT_EQ(ReadFile(folder / name), name) << name;
    }
}

TEST(DamagedCopies, AMissingFileIsAnErrorAndMakesNoCopy)
{
    TestSupport::TempFolder folder;
    const auto copy = DamagedCopies::KeepAside(folder / "missing.bin");
    EXPECT_FALSE(copy);
    // The message names the file, so a caller can report which one could not be kept.
    EXPECT_NE(copy.ErrorMessage().find("missing.bin"), std::string::npos);
    EXPECT_TRUE(DamagedCopies::CopiesOf(folder / "missing.bin").empty());
}

} // namespace
