// The form tool of turning: its builder (a turning tool builder) and the
// form-edges builder that holds the tool's profile. The profile is an
// initial edge ("angle", "edge_length") followed by nose segments, each a
// nose radius, a nose angle and an edge length; at most a maximum of them.
// "CAM.FormEdgesBuilder": 5 (tag, nose radius, nose angle, edge length, out
// index) appends a segment, refused (2) at the maximum; 6 (tag, index, the
// three values) changes one; 7 (tag, index) deletes one; an index outside
// the segments answers 2. "CAM.NCGroupCollection" 51 (setup, tool, out
// builder) makes a form tool's builder.
#pragma once

#include "artisan/ToolListBuilder.hxx"
#include "artisan/TurningToolBuilders.hxx"

namespace Velkor::CamBuilder {

class FormEdgesBuilder : public ToolListBuilder {
public:
    double GetInitialAngle() const;
    double GetInitialEdgeLength() const;
    // The segments in three new arrays the caller frees (SM_free), null when none.
    void GetNoseSegments(int* count, double** radii, double** angles, double** lengths) const;
    int GetNumberOfNoseSegments() const;
    int GetMaximumNumberOfNoseSegments() const;
    void SetSelectedFormEdge(int index);
    int GetSelectedFormEdge() const { return GetSelectedIndex(); }

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void AddSegment(double radius, double angle, double length) { AddRow({radius, angle, length}); }
#endif

protected:
    using ToolListBuilder::ToolListBuilder;
    friend struct OM::detail::RegistryAccess;
    const char* RecordName() const override { return "FormEdgesBuilder"; }

private:
    double Initial(const char* property, const char* call) const;
};

class FormToolBuilder : public TurningToolBuilder {
public:
    FormEdgesBuilder* GetFormEdgesBuilder();

protected:
    using TurningToolBuilder::TurningToolBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    enum FormPart { FormEdgesPart = FirstKindPart };
};
extern int FormToolBuilderClassId;

} // namespace Velkor::CamBuilder
