#include "model/Cycles.h"

#include <cmath>

namespace pelmora::model {

namespace {

constexpr double TwoPi = 6.283185307179586477;
constexpr double HalfPi = 1.5707963267948966193;
constexpr double FiveSixths = 0.8333333333333333333;
constexpr double OneSixth = 0.16666666666666666667;
constexpr double OneTwelfth = 0.083333333333333333336;

// p - period * trunc(p / period), computed exactly (the result equals
// std::fmod(p, period)): the product is a whole number and the difference of
// p and a whole number not above |p| is representable. The quotient may round
// across a whole number, which the last steps put right.
double TakeWholePeriods(double p, double period) {
    if (p < period && p > -period) {
        return p;
    }
    // One period off, the common case of a month's positions: exact without
    // a division (p and period are within a factor of two).
    if (p >= period && p < 2 * period) {
        return p - period;
    }
    if (p <= -period && p > -2 * period) {
        return p + period;
    }
    double r = p - std::trunc(p / period) * period;
    if (p >= 0.0) {
        if (r < 0.0) {
            r += period;
        } else if (r >= period) {
            r -= period;
        }
    } else if (r > 0.0) {
        r -= period;
    } else if (r <= -period) {
        r += period;
    }
    return r;
}

double StandardValue(int period, double offset, double x) {
    const double a = period;
    return std::sin(TakeWholePeriods(x + offset, a) * TwoPi / a);
}

// The second half of the Enhanced wave: a damped ripple whose levels the
// score shift e moves. f lies in [a/2, a).
double EnhancedRipple(double f, double a, double e) {
    const double a4 = std::sin(f * TwoPi / a * 4 - HalfPi);
    if (f < a * 10 * 0.0625) {
        return (a4 - 1) * ((e + 1) * 0.5) + e;
    }
    if (f < a * 12 * 0.0625) {
        return (a4 - 1) * OneSixth + e;
    }
    if (f < a * 14 * 0.0625) {
        return a4 * (OneTwelfth - e) - 0.25;
    }
    return (a4 - 1) * 0.25 - OneSixth - e;
}

double EnhancedValue(int period, int score, double offset, double x) {
    const double a = period;
    const double e = ScoreShift(score);
    double f = offset >= 0 ? offset + x : a + offset + x;
    if (f >= a) {
        f = TakeWholePeriods(f, a);
    }
    if (!(f >= 0.0) || f >= a) {
        return 0.0;
    }
    if (f < a * 8 * 0.0625) {
        // The first half is one full sine wave, the same for every score.
        const double a2 = std::sin(f * TwoPi / a * 2 - HalfPi);
        if (f < a * 4 * 0.0625) {
            return (a2 - 1) * (e * 0.5 + FiveSixths) + 1;
        }
        return a2;
    }
    return EnhancedRipple(f, a, e);
}

} // namespace

double DayOffset(std::chrono::sys_days periodStart, std::chrono::sys_days birth, int period) {
    const long long n = (periodStart - birth).count();
    return static_cast<double>(n % period);
}

double ScoreShift(int score) {
    return (score * 0.02 - 1) * 0.1;
}

double CycleValue(int period, int score, double offset, double x, ShapeMode mode) {
    if (mode == ShapeMode::Standard) {
        return StandardValue(period, offset, x);
    }
    return EnhancedValue(period, score, offset, x);
}

} // namespace pelmora::model
