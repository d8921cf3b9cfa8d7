/*
 * Judges an edit by comparing the texts before and after it: a result within the limit passes, a
 * longer one only as a deletion.
 */
#include "EditLimit.h"

#include <algorithm>

namespace {

// True when `after` is `before` with one contiguous run of characters taken out.
bool IsDeletion(std::string_view before, std::string_view after) {
    if (after.size() > before.size()) {
        return false;
    }
    const auto prefix = static_cast<std::size_t>(
        std::mismatch(after.begin(), after.end(), before.begin()).first - after.begin());
    // Keeps the suffix from counting prefix characters again. From "abcde" to "abe", prefix 2 and
    // suffix 1 make 3, the whole result: a deletion.
    const std::size_t room = after.size() - prefix;
    const auto suffix = static_cast<std::size_t>(
        std::mismatch(after.rbegin(), after.rbegin() + static_cast<std::ptrdiff_t>(room),
                      before.rbegin())
            .first -
        after.rbegin());
    return prefix + suffix == after.size();
}

} // namespace

bool UserEditAllowed(std::string_view before, std::string_view after, int maxLength) {
    if (maxLength <= 0 || after.size() <= static_cast<std::size_t>(maxLength)) {
        return true;
    }
    return IsDeletion(before, after);
}
