/*
 * Builds a repeatable noise field in integer arithmetic and softens such a field with a box blur.
 * Each octave hashes the corners of its lattice to values, blends the four corners around a cell
 * with fixed-point weights, and adds the result to the one field that the octaves share. The
 * octaves draw on a chain of seeds, so their order in the span affects the result.
 */
#include "ValueNoise.h"

#include <algorithm>

namespace quorvel::skin {
namespace {

constexpr std::int64_t kUnit = 4096;

// The arithmetic is unsigned so that products wrap instead of overflowing. Negative coordinates
// convert modulo 2^32, which AddOctave relies on for its shift points.
std::uint32_t HashLattice(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^
                      static_cast<std::uint32_t>(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 16;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    return h;
}

std::int64_t LatticeValue(std::int32_t x, std::int32_t y, std::uint32_t seed, int amplitude) {
    // An amplitude of 3 gives a span of 7, remainders of 0 to 6 and so values of -3 to 3. An
    // amplitude of 0 gives a span of 1 and a value of 0.
    const auto span = static_cast<std::uint32_t>(2 * amplitude + 1);
    return static_cast<std::int64_t>(HashLattice(x, y, seed) % span) - amplitude;
}

// Smoothstep on [0, kUnit], so the field has no creases at the lattice lines.
std::int64_t Smooth(std::int64_t t) {
    // A quarter of the way, t = 1024, gives 640 instead of 1024, so values leave a corner slowly.
    return t * t * (3 * kUnit - 2 * t) / (kUnit * kUnit);
}

std::int64_t Lerp(std::int64_t a, std::int64_t b, std::int64_t t) {
    return a + DivideRounded((b - a) * t, kUnit);
}

// Each octave's lattice is shifted by an amount drawn from its seed, so that the lattice lines
// of different octaves, where value noise flattens out, do not line up into visible streaks.
void AddOctave(ScalarField& field, std::uint32_t seed, const NoiseOctave& octave) {
    const int cw = std::max(1, octave.cellWidth);
    const int ch = std::max(1, octave.cellHeight);
    // Lattice indices in the loops below start at 0, so the points (-1, -1) and (-2, -2) supply
    // shifts without reusing a corner's hash.
    const int shiftX = static_cast<int>(HashLattice(-1, -1, seed) % std::uint32_t(cw));
    const int shiftY = static_cast<int>(HashLattice(-2, -2, seed) % std::uint32_t(ch));
    for (int y = 0; y < field.height; ++y) {
        const int sy = y + shiftY;
        const int iy = sy / ch;
        // The offset inside the cell is scaled to kUnit: 2 rows into a cell 8 high gives 1024
        // before smoothing.
        const std::int64_t ty = Smooth(std::int64_t(sy % ch) * kUnit / ch);
        for (int x = 0; x < field.width; ++x) {
            const int sx = x + shiftX;
            const int ix = sx / cw;
            const std::int64_t tx = Smooth(std::int64_t(sx % cw) * kUnit / cw);
            const auto v00 = LatticeValue(ix, iy, seed, octave.amplitude);
            const auto v10 = LatticeValue(ix + 1, iy, seed, octave.amplitude);
            const auto v01 = LatticeValue(ix, iy + 1, seed, octave.amplitude);
            const auto v11 = LatticeValue(ix + 1, iy + 1, seed, octave.amplitude);
            const auto top = Lerp(v00, v10, tx);
            const auto bottom = Lerp(v01, v11, tx);
            field.At(x, y) += static_cast<std::int32_t>(Lerp(top, bottom, ty));
        }
    }
}

void BlurRows(ScalarField& field, int radius) {
    std::vector<std::int32_t> row(std::size_t(field.width));
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            std::int64_t sum = 0;
            for (int d = -radius; d <= radius; ++d) {
                sum += field.At(std::clamp(x + d, 0, field.width - 1), y);
            }
            // The mean goes to a buffer because later cells of the row still need the unblurred
            // neighbours. Clamped positions count again, so the divisor holds at the edges too.
            row[std::size_t(x)] = static_cast<std::int32_t>(DivideRounded(sum, 2 * radius + 1));
        }
        std::copy(row.begin(), row.end(), field.cells.begin() + std::ptrdiff_t(y) * field.width);
    }
}

void BlurColumns(ScalarField& field, int radius) {
    std::vector<std::int32_t> column(std::size_t(field.height));
    for (int x = 0; x < field.width; ++x) {
        for (int y = 0; y < field.height; ++y) {
            std::int64_t sum = 0;
            for (int d = -radius; d <= radius; ++d) {
                sum += field.At(x, std::clamp(y + d, 0, field.height - 1));
            }
            column[std::size_t(y)] = static_cast<std::int32_t>(DivideRounded(sum, 2 * radius + 1));
        }
        for (int y = 0; y < field.height; ++y) {
            field.At(x, y) = column[std::size_t(y)];
        }
    }
}

} // namespace

ScalarField MakeValueNoise(int width, int height, std::uint32_t seed,
                           std::span<const NoiseOctave> octaves) {
    ScalarField field(width, height);
    std::uint32_t octaveSeed = seed;
    for (const auto& octave : octaves) {
        AddOctave(field, octaveSeed, octave);
        // Stepping the seed gives octaves of equal cell size different lattices; the product wraps
        // modulo 2^32.
        octaveSeed = octaveSeed * 747796405u + 2891336453u;
    }
    return field;
}

void BlurField(ScalarField& field, int radius, int passes) {
    if (radius <= 0 || field.width == 0 || field.height == 0) {
        return;
    }
    // A row pass followed by a column pass averages over a square, reading 10 cells at radius 2
    // where a direct sum would read 25.
    for (int pass = 0; pass < passes; ++pass) {
        BlurRows(field, radius);
        BlurColumns(field, radius);
    }
}

} // namespace quorvel::skin
