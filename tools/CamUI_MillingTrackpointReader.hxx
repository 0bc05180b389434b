// The tracking points a milling tracking-point builder holds, read once into
// its nine arrays and freed with the reader.
#pragma once

#include "artisan/MillingTrackpointBuilder.hxx"
#include "tools/CamUI_MillingTrackpoint.hxx"

namespace Velkor::CamUI {

class MillingTrackpointReader {
public:
    explicit MillingTrackpointReader(Velkor::CamBuilder::MillingTrackpointBuilder* builder);
    ~MillingTrackpointReader();
    MillingTrackpointReader(const MillingTrackpointReader&) = delete;
    MillingTrackpointReader& operator=(const MillingTrackpointReader&) = delete;

    int Count() const { return m_arrays.count; }
    MillingTrackpointData At(int index) const;

private:
    Velkor::CamBuilder::MillingTrackpointArrays m_arrays;
};

} // namespace Velkor::CamUI
