// The steps of a step drill: a diameter, a length, an angle and a corner
// radius each, the rows of a tool list builder. Changed only through
// "CAM.StepParamsBuilder": 1 (tag, position, the four values, in/out
// index) inserts, 2 (tag, index, the four values) changes, 3 (tag, index)
// deletes, 4 (tag, index) moves the step above index down to it, 5 (tag,
// index) moves the step below index up to it.
#pragma once

#include "artisan/ToolListBuilder.hxx"

namespace Velkor::CamBuilder {

class StepParamsBuilder : public ToolListBuilder {
public:
    int GetNumberOfSteps() const { return GetNumberOfRows(); }
    int GetMaximumNumberOfSteps() const { return GetMaximumNumberOfRows(); }
    int GetSelectedStepParams() const { return GetSelectedIndex(); }
    void SetSelectedStepParams(int index);
    // The steps as four arrays, each allocated with SM_alloc (null when
    // there is no step): the caller frees them with SM_free.
    void GetStepParams(int* count, double** diameters, double** lengths, double** angles, double** cornerRadii) const;

protected:
    using ToolListBuilder::ToolListBuilder;
    friend struct OM::detail::RegistryAccess;
    const char* RecordName() const override { return "StepParamsBuilder"; }
};

} // namespace Velkor::CamBuilder
