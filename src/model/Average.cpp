/*
 * Forms a person's Average line as a weighted mean of the member cycles. MakeAverageWeights
 * prepares the weights once, and AverageValue then applies them to each set of cycle values.
 */
#include "model/Average.h"

#include <algorithm>

namespace pelmora::model {

double ComponentWeight(int score, bool useTestResults) {
    return useTestResults ? score : 1.0;
}

AverageWeights MakeAverageWeights(const CycleScores& scores, const AverageSettings& settings) {
    AverageWeights weights;
    weights.members = settings.members;
    std::array<double, CycleCount> w{};
    // Starting at 1 keeps the division below defined when all scores are 0. Non-members count
    // toward the maximum too.
    double maxW = 1.0;
    for (int i = 0; i < CycleCount; ++i) {
        w[i] = ComponentWeight(scores[i], settings.useTestResults);
        maxW = std::max(maxW, w[i]);
    }
    double sum = 0.0;
    for (int i = 0; i < CycleCount; ++i) {
        weights.weight[i] = w[i] / maxW;
        if (settings.members[i]) {
            sum += weights.weight[i];
        }
    }
    weights.maxW = maxW;
    // Without members, or with only zero weights, the average becomes 0 instead of NaN.
    weights.sum = sum == 0.0 ? 1.0 : sum;
    return weights;
}

double AverageAcc(const CycleValues& values, const AverageWeights& weights) {
    double acc = 0.0;
    for (int i = 0; i < CycleCount; ++i) {
        if (weights.members[i]) {
            acc += values[i] * weights.weight[i];
        }
    }
    return acc;
}

double AverageValue(const CycleValues& values, const AverageWeights& weights) {
    return AverageAcc(values, weights) / weights.sum;
}

} // namespace pelmora::model
