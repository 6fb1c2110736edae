// How many random samples the large randomized tests draw. A slow emulator may ask for a share of
// them with the environment variable QUELLMAR_RANDOM_SAMPLES_PERCENT (1 to 100; anything else
// counts as 100): the same tests draw fewer samples from the same seeds, and every fixed case
// still runs.
#pragma once

#include <cstdlib>

namespace random_samples {

inline int percent() {
    const char* text = std::getenv("QUELLMAR_RANDOM_SAMPLES_PERCENT");
    const long value = text != nullptr ? std::strtol(text, nullptr, 10) : 100;
    return value >= 1 && value <= 100 ? static_cast<int>(value) : 100;
}

// The share of full_count (at least one sample); full_count itself unless asked otherwise.
inline int count(int full_count) {
    static const int share = percent();
    const long long samples = static_cast<long long>(full_count) * share / 100;
    return samples < 1 ? 1 : static_cast<int>(samples);
}

}  // namespace random_samples
