// The lower and upper limits of feed-rate optimisation, as percentages of
// the programmed feed or as constant feeds, edited in both feeds dialogs
// with the same check: a lower limit must stay below its upper limit. Only
// the pair the user edits is checked, so an inconsistent pair of the range
// not in use refuses nothing else; each range keeps its own last accepted
// limits, to which a refused field returns.
#pragma once

#include <optional>

namespace Velkor {
class UICOMP;
class UICOMP_double;
}

namespace Velkor::CamBuilder {
class FeedsOptimizationData;
}

namespace Velkor::CamUI {

struct FeedsLimitFields {
    Velkor::UICOMP_double* percentLower = nullptr;
    Velkor::UICOMP_double* percentUpper = nullptr;
    Velkor::UICOMP_double* constantLower = nullptr;
    Velkor::UICOMP_double* constantUpper = nullptr;
};

// Writes what `widget` shows (a number, or the range choice) to the data's
// setting of `operation`. Refused, the user is told once (on the dialog of
// `component`) and the widget shows what the data holds; raised, the widget
// is put back and the error goes on. Answers whether the data took it.
bool WriteOptimizationSetting(const Velkor::UICOMP* component, Velkor::CamBuilder::FeedsOptimizationData* data,
                              int operation, Velkor::UICOMP* widget);

class FeedsLimits {
public:
    // The last accepted limits are those the fields show now; the data's
    // previous limits become those of its current range.
    void Seed(Velkor::CamBuilder::FeedsOptimizationData* data, const FeedsLimitFields& fields);
    // An event on one of the limit fields: accepted (the data's previous
    // limit and the limit written) or refused with the limit message and
    // the field put back. Empty for an event elsewhere.
    std::optional<bool> Update(Velkor::CamBuilder::FeedsOptimizationData* data, const FeedsLimitFields& fields);

private:
    // By range (0 percent, 1 constant): lower, upper.
    double m_accepted[2][2] = {{0.0, 0.0}, {0.0, 0.0}};
};

} // namespace Velkor::CamUI
