// The drilling tool dialog base: point angle, corner radius, X and Y/Z
// offsets, pilot, tip, included angle, designation, taper diameter distance
// and pitch beside the milling tool's items. The host opens one of its kinds
// by name; each kind makes its own builder when the data object brings none
// ("CAM.NCGroupCollection", the kind's operation), shows its own picture and
// the few fields of its shape. The kinds without fields of their own answer
// the item -4711 with nothing.
#pragma once

namespace Velkor::CamBuilder {
class DrillToolBuilder;
class InheritableDoubleBuilder;
} // namespace Velkor::CamBuilder

#include <vector>

#include "CamUI_DrillTool_SchemaRegistrant.hxx"
#include "tools/CamUI_MillingTool.hxx"

namespace Velkor::CamUI {

class DrillTool : public MillingTool {
    CAMUI_CLASS(DrillTool)
public:
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    // A kind's own builder; DrillTool itself has none to make.
    bool CreateBuilder() override;

    InheritableDouble* GetPointAngle() const { return m_tlPointAng; }
    InheritableDouble* GetPilotDiameter() const { return m_tlPilotDia; }
    InheritableDouble* GetPilotLength() const { return m_tlPilotLength; }
    InheritableDouble* GetTipLength() const { return m_tlTipLength; }
    InheritableDouble* GetTipDiameter() const { return m_tlTipDiameter; }
    Velkor::UICOMP_string* GetDesignation() const { return m_tlDesignation; }

protected:
    // The answers of a kind with items of its own: its items, every other
    // code as DrillTool answers it.
    int KindComponentCount(int code, const std::vector<ItemPlacement>& items);
    void KindComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count,
                        const std::vector<ItemPlacement>& items);

    Velkor::CamBuilder::DrillToolBuilder* GetDrillBuilder() const;
    // The dialog's builder when it is a `Builder` (of the class `classId`), else null.
    template <class Builder>
    Builder* GetKindBuilder(int classId) const
    {
        return static_cast<Builder*>(BuilderOfClass(classId));
    }
    Velkor::JAX_BUILDER* BuilderOfClass(int classId) const;
    // The start of a kind's initialisation: false without a builder; else
    // the kind's picture is shown.
    bool InitDrillKind();
    // A kind's field on one of its builder's inheritable doubles, its label translated.
    static InheritableDouble* KindField(const char* label, Velkor::CamBuilder::InheritableDoubleBuilder* builder);
    // Writes a choice of a kind's builder through `interfaceName` operation
    // `operation` (tag, index). A refused write is reported and the choice
    // shows the builder's value again; answers whether the builder took it.
    bool WriteKindChoice(const char* interfaceName, int operation, Velkor::UICOMP_enum* choice, int held);

private:
    // The widgets that answer `code` (null where one was not made).
    LayerComponents DrillComponents(int code);
};

} // namespace Velkor::CamUI
