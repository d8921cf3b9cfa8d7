// Writes the program's icon into a hicolor theme tree: one PNG for each size, and the
// 32-pixel picture as SVG for the scalable folder.
#include "IconSizes.h"
#include "IconSvg.h"
#include "OutputFile.h"
#include "PngFile.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kIconName = "org.quorvel.Quorvel";

bool WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    return quorvel::skin::WriteOutputFile("quorvel_make_icons", path, bytes);
}

// For the size "48x48" this is <theme>/48x48/apps; the SVG passes "scalable" in place of a size.
std::filesystem::path AppsFolder(const std::filesystem::path& theme, const std::string& size) {
    return theme / size / "apps";
}

} // namespace

// Returns 2 for wrong arguments, 1 when an exception or a failed write occurs, and 0 when the
// whole set is written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: quorvel_make_icons <hicolor folder>\n";
        return 2;
    }
    try {
        using namespace quorvel::skin;
        const std::filesystem::path theme = argv[1];
        bool written = true;
        for (const int size : kThemeIconSizes) {
            // Each size is encoded and written in turn, so an exception here ends the run with the
            // earlier sizes already on disk.
            const auto png = EncodePngFile(IconAtSize(size));
            const std::string folder = std::to_string(size) + "x" + std::to_string(size);
            const auto path = AppsFolder(theme, folder) / (std::string(kIconName) + ".png");
            // WriteFile stands before the && so that one failed size does not stop the others,
            // while written stays false from then on.
            written =
                WriteFile(path, {reinterpret_cast<const char*>(png.data()), png.size()}) && written;
        }
        const auto svg = EncodeIconSvg(IconAtSize(32));
        const auto path = AppsFolder(theme, "scalable") / (std::string(kIconName) + ".svg");
        // The same order applies here: the SVG is attempted even after a failed PNG.
        return WriteFile(path, svg) && written ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "quorvel_make_icons: " << error.what() << '\n';
        return 1;
    }
}
