// The builders of the machine-coordinate-system groups: the MCS and RCS,
// purpose, special output, fixture offset, tool axis and layout of every
// MCS group; the transfer clearance, avoidance points and lower-limit plane
// of a milling MCS; the lathe work plane and WCS mapping of a turning MCS.
// Values that bound widgets write live in properties of those names.
#pragma once

#include "artisan/BuilderParts.hxx"
#include "artisan/Builder.hxx"

namespace Velkor::CamBuilder {

class CamPlane;
class InheritableIntBuilder;
class LayoutCiBuilder;
class NcmAvoidancePointBuilder;
class NcmClearanceBuilder;

// "CAM.OrientGeomBuilder" (builder, ...): 3 asks the purpose (out int, 0
// local, 1 main), 4 sets it; 5 and 6 the special output; 12 and 13 the tool
// axis mode (0 +Z of MCS, 1 fixed, 2 all axes).
class OrientGeomBuilder : public ParamBuilder {
public:
    OM::tag_t GetMcs() const;
    OM::tag_t GetRcs() const;
    bool GetLinkRcsToMcs() const;
    OM::tag_t GetToolAxisVector() const;
    InheritableIntBuilder* GetFixtureOffsetBuilder();
    LayoutCiBuilder* GetLayoutCiBuilder();
#ifdef TESSARO_STANDIN
    int GetPurpose() const { return m_purpose; }
    void SetPurpose(int purpose) { m_purpose = purpose; }
    int GetSpecialOutput() const { return m_specialOutput; }
    void SetSpecialOutput(int output) { m_specialOutput = output; }
    int GetToolAxisMode() const { return m_toolAxisMode; }
    void SetToolAxisMode(int mode) { m_toolAxisMode = mode; }

    // Stand-in set-up.
    void SetMcs(OM::tag_t mcs) { SetProperty("mcs", static_cast<int>(mcs)); }
    void SetRcs(OM::tag_t rcs) { SetProperty("rcs", static_cast<int>(rcs)); }
    void SetLinkRcsToMcs(bool link) { SetProperty("link_rcs_to_mcs", link); }
    void SetToolAxisVector(OM::tag_t direction) { SetProperty("tool_axis_vector", static_cast<int>(direction)); }
#endif

    void cascade_destroy() override;

protected:
    using ParamBuilder::ParamBuilder;
    friend struct OM::detail::RegistryAccess;
    BuilderParts& Parts() { return m_parts; }

private:
    int m_purpose = 0;
    int m_specialOutput = 0;
    int m_toolAxisMode = 0;
    BuilderParts m_parts;
};
extern int OrientGeomBuilderClassId;

// "CAM.MillOrientGeomBuilder" (builder, ...): 6 asks the lower-limit option
// (out int, 0 none, 1 plane), 7 sets it, 9 stores the lower-limit plane.
class MillOrientGeomBuilder : public OrientGeomBuilder {
public:
    NcmClearanceBuilder* GetTransferClearanceBuilder();
    NcmAvoidancePointBuilder* GetTransferAvoidanceFromBuilder();
    NcmAvoidancePointBuilder* GetTransferAvoidanceStartBuilder();
    NcmAvoidancePointBuilder* GetTransferAvoidanceReturnBuilder();
    NcmAvoidancePointBuilder* GetTransferAvoidanceGohomeBuilder();
    CamPlane* GetPlaneBuilder();
#ifdef TESSARO_STANDIN
    int GetLowerLimitOption() const { return m_lowerLimit; }
    void SetLowerLimitOption(int option) { m_lowerLimit = option; }
    OM::tag_t GetLowerLimitPlane() const { return m_lowerLimitPlane; }
    void SetLowerLimitPlane(OM::tag_t plane);
#endif

protected:
    using OrientGeomBuilder::OrientGeomBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    NcmAvoidancePointBuilder* AvoidancePoint(int part);
    int m_lowerLimit = 0;
    OM::tag_t m_lowerLimitPlane = 0;
};
extern int MillOrientGeomBuilderClassId;

// The WCS mapping of a turning MCS. "CAM.TurnOrientWcs" 6 (builder, value)
// stores the YC mapping (0 to 3); the widgets bound to "wcs_offset" and
// "xc_mapping" write the offset and the XC mapping (0 to 3).
class TurnOrientWcs : public CamBuilder {
public:
    double GetOffset() const;
    int GetXcMappingIndex() const;
    int GetYcMappingIndex() const { return m_ycMapping; }
#ifdef TESSARO_STANDIN
    void SetYcMappingIndex(int index) { m_ycMapping = index; }
    void SetXcMappingIndex(int index) { SetProperty("xc_mapping", index); }
#endif

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    int m_ycMapping = 0;
};
extern int TurnOrientWcsClassId;

// "CAM.TurnOrientGeomBuilder" 1 (builder, out int) asks the lathe work
// plane type (0 XM-YM, 1 ZM-XM), which the widget bound to
// "lathe_work_plane_type" writes.
class TurnOrientGeomBuilder : public OrientGeomBuilder {
public:
    int GetLatheWorkPlaneType() const;
#ifdef TESSARO_STANDIN
    void SetLatheWorkPlaneType(int type) { SetProperty("lathe_work_plane_type", type); }
#endif
    TurnOrientWcs* GetTurnOrientWcs();
    // The work coordinate system the lathe work plane and mapping give.
    void AskWcsOriginAndOrientation(double origin[3], double axes[9]);

protected:
    using OrientGeomBuilder::OrientGeomBuilder;
    friend struct OM::detail::RegistryAccess;
};
extern int TurnOrientGeomBuilderClassId;

class WedmOrientGeomBuilder : public OrientGeomBuilder {
protected:
    using OrientGeomBuilder::OrientGeomBuilder;
    friend struct OM::detail::RegistryAccess;
};
extern int WedmOrientGeomBuilderClassId;

} // namespace Velkor::CamBuilder
