/*
 * Checks that the table compiled in on Windows holds one row, found for "windows", and that
 * "offscreen" falls to the default row.
 */
#include "BackendChoice.h"
#include "BackendTable.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(WinBackendTable, OneRowRunsQtsWindowsPlatform) {
    const auto rows = CompiledInTable().windowing;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(std::string(rows.front().qtPlatform), "windows");
    EXPECT_EQ(&RowForQtPlatform("windows", rows), &rows.front());
    EXPECT_EQ(std::string(RowForQtPlatform("offscreen", rows).qtPlatform), "");
}

} // namespace
