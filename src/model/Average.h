#pragma once

#include "model/Components.h"

#include <array>

namespace pelmora::model {

// Per-cycle arrays in component order: Physical, Emotional, Intellectual,
// Intuitional.
using CycleScores = std::array<int, CycleCount>;    // test results in percent
using CycleMembers = std::array<bool, CycleCount>;  // members of the Average
using CycleValues = std::array<double, CycleCount>; // values in [-1, 1]

// Test score used when a person has no stored result for a cycle.
inline constexpr int DefaultTestScore = 50;
inline constexpr CycleScores DefaultScores = {50, 50, 50, 50};

// The user's choice of how the Average line is formed.
struct AverageSettings {
    CycleMembers members = {true, true, true, true}; // componentsInAverage
    bool useTestResults = false;
};

// w[i]: the test score when test results are used, otherwise 1.
double ComponentWeight(int score, bool useTestResults);

// The weights of one person's Average line, formed once per refresh.
struct AverageWeights {
    CycleMembers members = {};
    std::array<double, CycleCount> weight = {}; // w[i] / maxW (all four cycles)
    double maxW = 1.0;                          // largest of 1 and the four w[i]
    double sum = 1.0;                           // S: sum over the members, 0 -> 1
};

AverageWeights MakeAverageWeights(const CycleScores& scores, const AverageSettings& settings);

// acc: the weighted sum of the members' values before the division by S.
double AverageAcc(const CycleValues& values, const AverageWeights& weights);

// The Average line: acc / S.
double AverageValue(const CycleValues& values, const AverageWeights& weights);

} // namespace pelmora::model
