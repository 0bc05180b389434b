// The turning WCS mapping block: the offset along the lathe axis and which
// MCS axes the work coordinate system's XC and YC map to, with choices that
// follow the lathe work plane and the XC mapping.
#pragma once

#include "CamUI_TurnOrientWcs_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamBuilder {
class TurnOrientWcs;
}

namespace Velkor::CamUI {

class TurnOrientWcs : public CamCiBaseComp {
    CAMUI_CLASS(TurnOrientWcs)
public:
    static constexpr int PlaneXmYm = 0;

    // Nothing without a builder; a builder of another kind deletes the block
    // again and raises error 3775003 naming both classes.
    void InitCreate(Velkor::JAX_BASE_BUILDER* wcsBuilder, int planeType);

    virtual void SetWcsMappingOptions(int planeType);
    virtual void SetWcsMappingValue();
    virtual void SetYcMappingInBuilder();

    Velkor::UICOMP_double* GetOffsetInput() const { return m_offsetInput; }
    void SetOffsetInput(Velkor::UICOMP_double* input) { set_m_offsetInput(input); }
    Velkor::UICOMP_enum* GetXcMappingOption() const { return m_xcMappingOption; }
    void SetXcMappingOption(Velkor::UICOMP_enum* option) { set_m_xcMappingOption(option); }
    Velkor::UICOMP_enum* GetYcMappingOption() const { return m_ycMappingOption; }
    void SetYcMappingOption(Velkor::UICOMP_enum* option) { set_m_ycMappingOption(option); }

    Velkor::OM::UpdateResult update() override;

private:
    Velkor::CamBuilder::TurnOrientWcs* WcsBuilder() const;
};

} // namespace Velkor::CamUI
