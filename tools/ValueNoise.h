#pragma once

#include "ScalarField.h"

#include <cstdint>
#include <span>

namespace quorvel::skin {

// One layer of lattice noise: random values on a grid of cells, smoothly interpolated.
struct NoiseOctave {
    int cellWidth = 1;
    int cellHeight = 1;
    int amplitude = 0; // largest deviation from zero, in field units
};

// Sum of the octaves over a width x height field; the same seed gives the same field.
ScalarField MakeValueNoise(int width, int height, std::uint32_t seed,
                           std::span<const NoiseOctave> octaves);

// Box blur of the given radius, repeated `passes` times; edges repeat the border value.
void BlurField(ScalarField& field, int radius, int passes);

} // namespace quorvel::skin
