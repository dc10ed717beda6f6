#pragma once

#include <algorithm>
#include <random>

// Shuffles the model's lists: a uniform permutation driven by a minimal-standard generator
// that is seeded afresh from the system's random device for every shuffle. The device is
// opened once per thread: opening it costs far more than drawing from it.
class RandomShuffle {
public:
    template <typename Iterator>
    static void shuffle(Iterator first, Iterator last) {
        thread_local std::random_device device;
        std::minstd_rand0::result_type seed = device() % std::minstd_rand0::modulus;
        if (seed == 0) seed = 1;
        std::minstd_rand0 generator(seed);
        std::shuffle(first, last, generator);
    }
};
