#pragma once

// Why a test runs on Linux alone; the Windows build skips it with the reason, as
// GTEST_SKIP() << reason, so a renamed test can neither slip out of the run nor into it.
namespace quorvel::test {

#ifdef _WIN32
inline constexpr bool kOnWindows = true;
#else
inline constexpr bool kOnWindows = false;
#endif

// The sizes and pixels these tests fix are the layout font's on Linux.
inline constexpr const char* kOffscreenFontsOnWindows =
    "Qt's offscreen platform on Windows measures and draws text with fonts of its own, not the "
    "system's";

// The packages carry Qt's catalogues; the build folder's Qt for MinGW has none.
inline constexpr const char* kNoQtCataloguesOnWindows =
    "the build folder's Qt for Windows has no catalogues (the packages carry them)";

} // namespace quorvel::test
