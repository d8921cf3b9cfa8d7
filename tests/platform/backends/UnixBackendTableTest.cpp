#include "BackendChoice.h"
#include "BackendTable.h"
#include "NamedRow.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// X11 comes first: where both displays are named, the window goes to XWayland, where it can be
// placed.
TEST(UnixBackendTable, RowsAreX11ThenWayland) {
    std::vector<std::string> platforms;
    for (const WindowingRow& row : CompiledInTable().windowing) {
        platforms.emplace_back(row.qtPlatform);
    }
    EXPECT_EQ(platforms, (std::vector<std::string>{"xcb", "wayland"}));
}

struct PluginCase : quorvel::test::NamedRow {
    std::string plugin;
    // The Qt platform of the table's row for it; empty for none.
    std::string row;
};

class UnixBackendTablePluginTest : public testing::TestWithParam<PluginCase> {};

TEST_P(UnixBackendTablePluginTest, EachPluginFindsTheRowThatRunsIt) {
    EXPECT_EQ(RowForQtPlatform(GetParam().plugin, CompiledInTable().windowing).qtPlatform,
              GetParam().row);
}

const PluginCase kPluginCases[] = {
    {"None", "", ""},
    {"Xcb", "xcb", "xcb"},
    {"Wayland", "wayland", "wayland"},
    {"WaylandEgl", "wayland-egl", "wayland"},
    {"Offscreen", "offscreen", ""},
    {"PrefixOfXcbIsNotXcb", "xc", ""},
};

INSTANTIATE_TEST_SUITE_P(Plugins, UnixBackendTablePluginTest, testing::ValuesIn(kPluginCases),
                         quorvel::test::RowName());

} // namespace
