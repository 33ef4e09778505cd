#include "createml/ConfirmerRandom.h"

#include <QByteArray>
#include <QString>

namespace scorvane {
namespace {

constexpr std::uint64_t fnvOffsetBasis = 14695981039346656037ULL;
constexpr std::uint64_t fnvPrime = 1099511628211ULL;

std::uint64_t fnv1a(std::uint64_t hash, const QByteArray& bytes) noexcept
{
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= fnvPrime;
    }
    return hash;
}

// GCC and Clang both provide the 128-bit type; __extension__ keeps -Wpedantic quiet about it.
__extension__ typedef unsigned __int128 UInt128;

} // namespace

ConfirmerRandom::ConfirmerRandom(std::uint64_t seed) noexcept
    : state_(seed == 0 ? 1 : seed)
{}

std::uint64_t ConfirmerRandom::seedFor(QStringView split, QStringView fileName)
{
    return fnv1a(fnv1a(fnvOffsetBasis, split.toUtf8()), fileName.toUtf8());
}

std::uint64_t ConfirmerRandom::next() noexcept
{
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return state_;
}

std::uint64_t ConfirmerRandom::below(std::uint64_t n) noexcept
{
    if (n == 0)
        return 0;
    UInt128 product = static_cast<UInt128>(next()) * n;
    auto low = static_cast<std::uint64_t>(product);
    if (low < n) {
        const std::uint64_t threshold = (0 - n) % n; // (2^64 - n) mod n
        while (low < threshold) {
            product = static_cast<UInt128>(next()) * n;
            low = static_cast<std::uint64_t>(product);
        }
    }
    return static_cast<std::uint64_t>(product >> 64);
}

double ConfirmerRandom::uniform(double a, double b) noexcept
{
    constexpr std::uint64_t steps = std::uint64_t{1} << 53;
    const std::uint64_t k = below(steps + 1);
    if (k == steps)
        return b;
    // Separate statements keep the compiler from fusing the multiply and add, so the result is
    // the same on every platform.
    const double unit = static_cast<double>(k) * 0x1p-53;
    const double scaled = unit * (b - a);
    return scaled + a;
}

} // namespace scorvane
