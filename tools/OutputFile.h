#pragma once

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>

namespace quorvel::skin {

// Writes a generated file, making its folder. On failure it says so on standard error in the
// name of the tool, and returns false so the build step fails.
inline bool WriteOutputFile(std::string_view tool, const std::filesystem::path& path,
                            std::string_view bytes) {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::cerr << tool << ": cannot write " << path.string() << '\n';
        return false;
    }
    return true;
}

} // namespace quorvel::skin
