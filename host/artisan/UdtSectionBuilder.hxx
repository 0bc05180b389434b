// The sections of a user-defined milling form tool: each a line of some
// length at a start angle followed by an arc of some radius and sweep.
// "CAM.UdtSectionBuilder": 3 (tag, index) deletes a section, 6 (tag, line
// length, start angle, arc radius, arc sweep, out index) appends one, 7
// (tag, index, the four values) changes one.
#pragma once

#include "artisan/ToolListBuilder.hxx"

namespace Velkor::CamBuilder {

class UdtSectionBuilder : public ToolListBuilder {
public:
    // The sections in four new arrays the caller frees (SM_free), null when none.
    void GetUdtSections(int* count, double** lengths, double** angles, double** radii, double** sweeps) const;
    int GetNumberOfUdtSections() const { return GetNumberOfRows(); }
    void SetSelectedUdtSection(int index);
    int GetSelectedUdtSection() const { return GetSelectedIndex(); }
    int GetMaximumNumberOfUdtSections() const { return GetMaximumNumberOfRows(); }

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void AddSection(double length, double angle, double radius, double sweep) { AddRow({length, angle, radius, sweep}); }
#endif

protected:
    using ToolListBuilder::ToolListBuilder;
    friend struct OM::detail::RegistryAccess;
    const char* RecordName() const override { return "UdtSectionBuilder"; }
};


} // namespace Velkor::CamBuilder
