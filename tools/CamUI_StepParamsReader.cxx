/*
 * Fetches a builder's steps in one call as four parallel arrays and hands them out by index.
 * Count() is 0 unless all four arrays came, and At() makes no check of its own, so callers must
 * keep the index below Count().
 */
#include "tools/CamUI_StepParamsReader.hxx"

#include "artisan/StepParamsBuilder.hxx"
#include "kernos/Memory.hxx"

namespace Velkor::CamUI {

StepParamsReader::StepParamsReader(Velkor::CamBuilder::StepParamsBuilder* builder)
{
    if (builder)
        builder->GetStepParams(&m_count, &m_diameters, &m_lengths, &m_angles, &m_cornerRadii);
    // A builder without steps may give no arrays.
    if (!m_diameters || !m_lengths || !m_angles || !m_cornerRadii)
        m_count = 0;
}

StepParamsReader::~StepParamsReader()
{
    // The arrays are freed one by one, so those that did come are released even when a missing one
    // set the count to 0.
    for (double* array : {m_diameters, m_lengths, m_angles, m_cornerRadii})
        if (array)
            SM_free(array);
}

StepParamsData StepParamsReader::At(int index) const
{
    return {m_diameters[index], m_lengths[index], m_angles[index], m_cornerRadii[index]};
}

} // namespace Velkor::CamUI
