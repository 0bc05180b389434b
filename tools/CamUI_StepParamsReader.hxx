// The steps a step builder holds, read once into its four arrays and freed
// with the reader.
#pragma once

#include "tools/CamUI_StepParams.hxx"

namespace Velkor::CamUI {

class StepParamsReader {
public:
    explicit StepParamsReader(Velkor::CamBuilder::StepParamsBuilder* builder);
    ~StepParamsReader();
    StepParamsReader(const StepParamsReader&) = delete;
    StepParamsReader& operator=(const StepParamsReader&) = delete;

    int Count() const { return m_count; }
    StepParamsData At(int index) const;

private:
    int m_count = 0;
    double* m_diameters = nullptr;
    double* m_lengths = nullptr;
    double* m_angles = nullptr;
    double* m_cornerRadii = nullptr;
};

} // namespace Velkor::CamUI
