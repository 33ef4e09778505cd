#pragma once

#include <QtGlobal>

#include <cmath>

namespace scorvane::demo {

// A small seeded pseudo-random generator (xoshiro256**) with its own distributions. The standard
// library's distributions differ between implementations, so the demo dataset draws every number
// from here and the same seed gives the same files everywhere. One instance per thread.
class DemoRandom {
public:
    explicit DemoRandom(quint64 seed)
    {
        quint64 s = seed;
        for (quint64& word : state_)
            word = splitMix(s);
    }

    // Combines two values into a well-mixed seed, for child generators with stable identities.
    [[nodiscard]] static quint64 mix(quint64 a, quint64 b)
    {
        quint64 s = a ^ (b * 0x9E3779B97F4A7C15ull);
        return splitMix(s);
    }

    quint64 next()
    {
        const quint64 result = rotl(state_[1] * 5, 7) * 9;
        const quint64 t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = rotl(state_[3], 45);
        return result;
    }

    // Uniform in [0, 1).
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    double uniform(double low, double high) { return low + (high - low) * unit(); }
    // Uniform integer in [0, n) for n >= 1.
    int below(int n) { return static_cast<int>(((next() >> 32) * static_cast<quint64>(n)) >> 32); }
    // Uniform integer in [low, high].
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(double probability) { return unit() < probability; }
    // Standard normal deviate (Box-Muller).
    double normal()
    {
        const double u1 = 1.0 - unit();
        const double u2 = unit();
        return std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2);
    }

private:
    static quint64 rotl(quint64 x, int k) { return (x << k) | (x >> (64 - k)); }
    static quint64 splitMix(quint64& s)
    {
        quint64 z = (s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    quint64 state_[4];
};

} // namespace scorvane::demo
