// Writes the skin picture, in the form's stored-picture record, and the program icon.
#include "BitmapFile.h"
#include "IconFile.h"
#include "IconPicture.h"
#include "OutputFile.h"
#include "SkinPicture.h"

#include <cstdint>
#include <exception>
#include <iostream>
#include <vector>

namespace {

// Views the bytes as characters without copying them, so the vector must outlive the call.
bool WriteFile(const char* path, const std::vector<std::uint8_t>& bytes) {
    return quorvel::skin::WriteOutputFile(
        "quorvel_make_assets", path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

} // namespace

// Returns 2 for wrong arguments, 1 when encoding or writing fails, and 0 when both files are
// written.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: quorvel_make_assets <skin record file> <icon file>\n";
        return 2;
    }
    try {
        using namespace quorvel::skin;
        // Both files are encoded before either is written, so an encoding error leaves the outputs
        // untouched.
        const auto record = EncodeStoredPicture(EncodeBitmapFile(MakeSkinPicture()));
        const auto icon = EncodeIconFile(DrawIcon(kIconSize));
        const bool written = WriteFile(argv[1], record);
        // WriteFile stands before the && so that the icon is attempted even if the record failed.
        return WriteFile(argv[2], icon) && written ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "quorvel_make_assets: " << error.what() << '\n';
        return 1;
    }
}
