/*
 * Takes a snapshot of a builder's points on construction, hands them out as MillingTrackpointData
 * and frees the arrays at the end. Changes made in the builder afterwards do not show, so a new
 * reader is needed after a write.
 */
#include "tools/CamUI_MillingTrackpointReader.hxx"

#include "kernos/Memory.hxx"

namespace Velkor::CamUI {

MillingTrackpointReader::MillingTrackpointReader(Velkor::CamBuilder::MillingTrackpointBuilder* builder)
{
    if (builder)
        builder->GetTrackpoints(&m_arrays);
}

MillingTrackpointReader::~MillingTrackpointReader()
{
    // The strings go before the array that holds their pointers.
    for (int i = 0; m_arrays.names && i < m_arrays.count; ++i)
        SM_free(m_arrays.names[i]);
    void* arrays[] = {m_arrays.names,      m_arrays.diameters,   m_arrays.distances,
                      m_arrays.zOffsets,   m_arrays.zOffsetUsed, m_arrays.adjusts,
                      m_arrays.adjustUsed, m_arrays.cutcoms,     m_arrays.cutcomUsed};
    for (void* array : arrays)
        if (array)
            SM_free(array);
}

MillingTrackpointData MillingTrackpointReader::At(int index) const
{
    const Velkor::CamBuilder::MillingTrackpointArrays& arrays = m_arrays;
    // The index is not checked: callers keep it from 0 to Count() - 1. The name is copied, so the
    // result outlives the reader.
    return {arrays.names[index] ? arrays.names[index] : "",
            arrays.diameters[index],
            arrays.distances[index],
            arrays.zOffsets[index],
            arrays.zOffsetUsed[index],
            arrays.adjusts[index],
            arrays.adjustUsed[index],
            arrays.cutcoms[index],
            arrays.cutcomUsed[index]};
}

} // namespace Velkor::CamUI
