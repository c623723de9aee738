#pragma once

#include "E2eSupport.h"

#include <ostream>

namespace e2e {

// How far a copy of the screen lies from what it should show, channel by
// channel. Tamsidor.exe decodes with the Windows Imaging Component, whose
// chroma upsampling is not TurboJPEG's: its pixels differ from the
// reference by under a level on average and by a few dozen levels at sharp
// colour edges, while showing a photograph one pixel off differs by far
// more on average.
struct ColourDifference {
    // The mean absolute difference over all pixels and channels, in levels.
    double mean = 0;
    int largest = 0;
    Point largestAt;

    static ColourDifference Of(const Image& shot, const PixelFunction& expected);

    // Within what the other decoder explains.
    static constexpr double MeanLimit = 1.5;
    static constexpr int LargestLimit = 96;
    bool WithinDecoderTolerance() const { return mean <= MeanLimit && largest <= LargestLimit; }
};

std::ostream& operator<<(std::ostream& out, const ColourDifference& difference);

}  // namespace e2e
