// The tool dialog of tools defined by a solid (tool type 11): the tool
// dialog with the mounting junction, the coordinate system at which the tool
// is mounted in the spindle. A junction the user picks that the host had
// condemned is revived and shown before the builder takes it.
#pragma once

#include "CamUI_SolidTool_SchemaRegistrant.hxx"
#include "tools/CamUI_Tool.hxx"

namespace Velkor {
class UICOMP_coord_system;
}

namespace Velkor::CamBuilder {
class SolidToolBuilder;
}

namespace Velkor::CamUI {

class SolidTool : public Tool {
    CAMUI_CLASS(SolidTool)
public:
    void ClearParentBuilders() override;
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    Velkor::OM::UpdateResult update() override;
    using Tool::step_status;
    // 2 for the mounting junction holding a coordinate system, 0 for it
    // empty; 1 for any other component.
    int step_status(Velkor::UICOMP* component) override;

    Velkor::UICOMP_coord_system* GetMountingJunction() const { return m_tlMountingJunction; }

protected:
    Velkor::CamBuilder::SolidToolBuilder* GetSolidToolBuilder() const;

private:
    // What the dialog answers of `code` (`own` false: the tool dialog's).
    LayerComponents SolidComponents(int code);
};

} // namespace Velkor::CamUI
