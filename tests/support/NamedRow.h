#pragma once

#include <cctype>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <tuple>

// The base of every table row: its name is what the test list, CTest and failure lines show, in
// place of a dump of the row's bytes.
namespace quorvel::test {

struct NamedRow {
    const char* name;

    friend std::ostream& operator<<(std::ostream& out, const NamedRow& row) {
        return out << row.name;
    }
};

// The name generator for INSTANTIATE_TEST_SUITE_P: the row's name as a test-name suffix, with
// every character a test name cannot hold turned into '_'. Rows combined by testing::Combine are
// named by their names joined with '_'.
struct RowName {
    template <typename Param>
    std::string operator()(const testing::TestParamInfo<Param>& info) const {
        return Suffix(NameOf(info.param));
    }

private:
    static std::string NameOf(const NamedRow& row) { return row.name; }

    template <typename... Rows> static std::string NameOf(const std::tuple<Rows...>& rows) {
        std::string joined;
        std::apply(
            [&joined](const Rows&... row) {
                ((joined += (joined.empty() ? "" : "_") + NameOf(row)), ...);
            },
            rows);
        return joined;
    }

    static std::string Suffix(std::string name) {
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return name;
    }
};

} // namespace quorvel::test
