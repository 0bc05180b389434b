// The parametric end mills. The subtype chooses the picture, relabels the
// diameter of a ball mill and the taper angle of a chamfer mill, and names
// the dialog; a change of it is written at once and the dialog rebuilt.
#pragma once

#include "CamUI_MillTool_SchemaRegistrant.hxx"
#include "tools/CamUI_MillingTool.hxx"

namespace Velkor::CamBuilder {
class MillToolBuilder;
}

namespace Velkor::CamUI {

class MillTool : public MillingTool {
    CAMUI_CLASS(MillTool)
public:
    static constexpr int SphericalMill = 6;

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    bool CreateBuilder() override;
    void UpdateFromBuilder() override;
    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_enum* GetCutterSubtype() const { return m_cutterSubtype; }

private:
    Velkor::CamBuilder::MillToolBuilder* GetMillToolBuilder() const;
    std::vector<ItemPlacement> OwnPlacements() const;
    void ChangeSubtype(Velkor::CamBuilder::MillToolBuilder* builder);
};

} // namespace Velkor::CamUI
