/*
 * Reduces a picture to palette indices, keeping the reserved colours exact and clustering the
 * rest. The free colours are counted and sorted by brightness to seed the centres, which rounds of
 * Assign and Recentre then move to the weighted means of the colours they own. MakeDistinct must
 * follow the last round, and the final Assign and FillUnusedEntries must follow it, so that the
 * entries differ and each one is used. Clustering works on distinct colours, and pixels are mapped
 * to their indices at the end.
 */
#include "PaletteQuantizer.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

namespace quorvel::skin {
namespace {

constexpr int kRefinementRounds = 16;

struct ColourCount {
    Rgb colour;
    std::int64_t count = 0;
};

// The squared distance is enough for comparing, and its largest value, 3 * 255 * 255 = 195075,
// fits in 32 bits.
std::int32_t Distance(const Rgb& a, const Rgb& b) {
    const int dr = a.r - b.r;
    const int dg = a.g - b.g;
    const int db = a.b - b.b;
    return dr * dr + dg * dg + db * db;
}

// The weights add up to 1000, so this is brightness times 1000 without fractions.
int Luma(const Rgb& c) {
    return 299 * c.r + 587 * c.g + 114 * c.b;
}

// Needs at least one centre. The strict comparison gives a tie to the lowest index, so of two
// equal centres the later one gets no colour.
std::size_t Nearest(const Rgb& colour, const std::vector<Rgb>& centres) {
    std::size_t best = 0;
    std::int32_t bestDistance = Distance(colour, centres[0]);
    for (std::size_t i = 1; i < centres.size(); ++i) {
        const std::int32_t d = Distance(colour, centres[i]);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

std::vector<ColourCount> CountFreeColours(const RgbImage& image, std::span<const Rgb> reserved) {
    std::map<Rgb, std::int64_t> counts;
    for (const auto& pixel : image.cells) {
        if (std::find(reserved.begin(), reserved.end(), pixel) == reserved.end()) {
            ++counts[pixel];
        }
    }
    std::vector<ColourCount> colours;
    colours.reserve(counts.size());
    for (const auto& [colour, count] : counts) {
        colours.push_back({colour, count});
    }
    // The map yields colours in key order and the stable sort keeps it for equal brightness, so
    // the result does not depend on where pixels lie.
    std::stable_sort(colours.begin(), colours.end(),
                     [](const auto& a, const auto& b) { return Luma(a.colour) < Luma(b.colour); });
    return colours;
}

std::vector<Rgb> SeedCentres(const std::vector<ColourCount>& colours, std::size_t wanted) {
    std::vector<Rgb> centres;
    centres.reserve(wanted);
    for (std::size_t i = 0; i < wanted; ++i) {
        // Takes even steps through the sorted list: 10 colours with 4 wanted use positions 0, 2, 5
        // and 7. No position repeats while wanted is at most the number of colours.
        centres.push_back(colours[i * colours.size() / wanted].colour);
    }
    return centres;
}

std::vector<std::size_t> Assign(const std::vector<ColourCount>& colours,
                                const std::vector<Rgb>& centres) {
    std::vector<std::size_t> owner(colours.size());
    for (std::size_t i = 0; i < colours.size(); ++i) {
        owner[i] = Nearest(colours[i].colour, centres);
    }
    return owner;
}

// An empty cluster restarts at the colour that its own centre fits worst.
void Recentre(const std::vector<ColourCount>& colours, const std::vector<std::size_t>& owner,
              std::vector<Rgb>& centres) {
    std::vector<std::array<std::int64_t, 4>> sums(centres.size(), {0, 0, 0, 0});
    for (std::size_t i = 0; i < colours.size(); ++i) {
        auto& sum = sums[owner[i]];
        sum[0] += colours[i].colour.r * colours[i].count;
        sum[1] += colours[i].colour.g * colours[i].count;
        sum[2] += colours[i].colour.b * colours[i].count;
        sum[3] += colours[i].count;
    }
    for (std::size_t c = 0; c < centres.size(); ++c) {
        const auto& sum = sums[c];
        if (sum[3] == 0) {
            std::size_t worst = 0;
            std::int64_t worstCost = -1;
            for (std::size_t i = 0; i < colours.size(); ++i) {
                // Weighting by count favours a poorly fitted colour that covers many pixels. Two
                // empty clusters can pick the same colour here; MakeDistinct separates any that
                // still coincide after the last round.
                const std::int64_t cost =
                    std::int64_t(Distance(colours[i].colour, centres[owner[i]])) * colours[i].count;
                if (cost > worstCost) {
                    worstCost = cost;
                    worst = i;
                }
            }
            centres[c] = colours[worst].colour;
            continue;
        }
        auto mean = [&](int channel) {
            // Adding half the count rounds to nearest: a sum of 5 over 2 pixels gives (5 + 1) / 2
            // = 3.
            return static_cast<std::uint8_t>((sum[std::size_t(channel)] + sum[3] / 2) / sum[3]);
        };
        centres[c] = {mean(0), mean(1), mean(2)};
    }
}

// Rounded centres may meet each other or a reserved colour; such a centre moves to the
// nearest free colour one step at a time.
void MakeDistinct(std::vector<Rgb>& centres, std::span<const Rgb> reserved) {
    std::vector<Rgb> taken(reserved.begin(), reserved.end());
    for (auto& centre : centres) {
        for (int step = 1; std::find(taken.begin(), taken.end(), centre) != taken.end(); ++step) {
            const int channel = step % 3;
            // Steps 1 to 5 try green +1, blue +1, red -1, green -1 and blue -1, and step 6 goes on
            // with red +2. Each try starts from the unmoved centre, which changes only once a free
            // colour is found and so ends the loop.
            const int delta = (step / 3 % 2 == 0 ? 1 : -1) * (step / 6 + 1);
            Rgb moved = centre;
            auto& value = channel == 0 ? moved.r : channel == 1 ? moved.g : moved.b;
            value = static_cast<std::uint8_t>(std::clamp(int(value) + delta, 0, 255));
            if (std::find(taken.begin(), taken.end(), moved) == taken.end()) {
                centre = moved;
            }
        }
        taken.push_back(centre);
    }
}

// Every entry must be used: an unused one takes its nearest colour from an entry that
// holds more than one.
void FillUnusedEntries(const std::vector<ColourCount>& colours, const std::vector<Rgb>& centres,
                       std::vector<std::size_t>& owner) {
    std::vector<std::size_t> members(centres.size(), 0);
    for (const auto o : owner) {
        ++members[o];
    }
    for (std::size_t c = 0; c < centres.size(); ++c) {
        if (members[c] != 0) {
            continue;
        }
        // The list's size stands for "none found yet". A donor exists because there are at least
        // as many colours as entries: if one entry is empty, another must hold two or more.
        // Skipping entries with a single member keeps this step from emptying one.
        std::size_t best = colours.size();
        std::int32_t bestDistance = 0;
        for (std::size_t i = 0; i < colours.size(); ++i) {
            const std::int32_t d = Distance(colours[i].colour, centres[c]);
            if (members[owner[i]] > 1 && (best == colours.size() || d < bestDistance)) {
                best = i;
                bestDistance = d;
            }
        }
        --members[owner[best]];
        owner[best] = c;
        members[c] = 1;
    }
}

} // namespace

IndexedImage QuantizeToPalette(const RgbImage& image, std::span<const Rgb> reserved,
                               int paletteSize) {
    for (const auto& colour : reserved) {
        if (std::find(image.cells.begin(), image.cells.end(), colour) == image.cells.end()) {
            throw std::invalid_argument("a reserved colour is used by no pixel of the picture");
        }
    }
    // Negative sizes are tested before the conversion to unsigned. At least one free entry must
    // remain, as Nearest reads the first centre.
    if (paletteSize > 256 || paletteSize < 0 || std::size_t(paletteSize) <= reserved.size()) {
        throw std::invalid_argument(
            "the palette must hold 1 to 256 entries beside the reserved colours");
    }
    const std::size_t freeEntries = std::size_t(paletteSize) - reserved.size();
    const auto colours = CountFreeColours(image, reserved);
    if (colours.size() < freeEntries) {
        throw std::invalid_argument("the picture has too few colours to use every palette entry");
    }

    auto centres = SeedCentres(colours, freeEntries);
    for (int round = 0; round < kRefinementRounds; ++round) {
        Recentre(colours, Assign(colours, centres), centres);
    }
    MakeDistinct(centres, reserved);
    // Colours are assigned afresh because the centres have moved since the last round.
    auto owner = Assign(colours, centres);
    FillUnusedEntries(colours, centres, owner);

    IndexedImage result;
    result.width = image.width;
    result.height = image.height;
    result.palette.assign(reserved.begin(), reserved.end());
    result.palette.insert(result.palette.end(), centres.begin(), centres.end());

    std::map<Rgb, std::uint8_t> indexOf;
    for (std::size_t i = 0; i < reserved.size(); ++i) {
        indexOf.emplace(reserved[i], static_cast<std::uint8_t>(i));
    }
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // Free entries follow the reserved ones: with 3 reserved colours, owner 0 becomes index 3.
        indexOf.emplace(colours[i].colour, static_cast<std::uint8_t>(reserved.size() + owner[i]));
    }
    result.cells.reserve(image.cells.size());
    for (const auto& pixel : image.cells) {
        // The lookup finds every pixel, since each colour is either reserved or was counted as
        // free.
        result.cells.push_back(indexOf.at(pixel));
    }
    return result;
}

} // namespace quorvel::skin
