#pragma once

#include <QStringView>

#include <cstdint>

namespace scorvane {

// The shot confirmer's pseudo-random generator: a 64-bit xorshift seeded from the split name and
// the sample's image file name, so that a rebuilt dataset places its extra pictures exactly where
// the previous build did. One generator per sample; not shared between threads.
class ConfirmerRandom {
public:
    // A hash of 0 (which would make xorshift stay at 0) is replaced by 1.
    explicit ConfirmerRandom(std::uint64_t seed) noexcept;

    // FNV-1a 64 of the UTF-8 bytes of split followed by fileName (with its extension).
    [[nodiscard]] static std::uint64_t seedFor(QStringView split, QStringView fileName);

    [[nodiscard]] std::uint64_t state() const noexcept { return state_; }
    // One xorshift step (13, 7, 17); the new state is the value.
    std::uint64_t next() noexcept;
    // A uniform integer below n (n > 0) by the unbiased 128-bit multiply-and-reject method.
    // Returns 0 without drawing for n = 0.
    std::uint64_t below(std::uint64_t n) noexcept;
    // A uniform number in the closed range [a, b] with 53 bits of resolution.
    double uniform(double a, double b) noexcept;

private:
    std::uint64_t state_;
};

} // namespace scorvane
