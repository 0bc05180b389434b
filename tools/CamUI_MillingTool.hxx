// The tool dialog of every milling and drilling cutter: flutes, direction,
// diameter, length, flute length, taper angle, neck diameter, corner radii,
// Z mount and offset, registers, coolant through, the holder steps with
// their picture and the "Holder" sub-dialog, the tracking points, the
// optional defined shank and the optional helical and ramp entry values.
#pragma once

#include <span>
#include <vector>

#include "CamUI_MillingTool_SchemaRegistrant.hxx"
#include "tools/CamUI_Tool.hxx"

namespace Velkor::CamBuilder {
class MillingToolBuilder;
}

namespace Velkor::CamUI {

class MillingTool : public Tool {
    CAMUI_CLASS(MillingTool)
public:
    // Shows or hides the shank picture and the three shank fields together.
    virtual void SetShankVisibility(bool visible);

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    Velkor::OM::UpdateResult update() override;

    HolderSectionList* GetHolderSection() const { return m_holderSection; }
    InheritableDouble* GetDiameter() const { return m_tlDiameter; }
    InheritableDouble* GetTaperAngle() const { return m_tlTaperAng; }
    InheritableDouble* GetNeckDiameter() const { return m_tlShankDia; }
    FluteLength* GetFluteLength() const { return m_tlFluteLN; }
    Velkor::UICOMP_enum* GetDirection() const { return m_tlDirection; }
    Velkor::UICOMP_toggle* GetDefineShank() const { return m_defineShank; }
    // The widget placed for `code`, or null (also for a code that is not this class's).
    Velkor::UICOMP* ComponentOf(int code) const;

protected:
    // What a milling tool kind places for its own item ids.
    struct ItemPlacement {
        int code;
        Velkor::UICOMP* component; // null when not made
    };
    // What the kind places for `code`: its widget when `code` is among
    // `placements`, else nothing of its own.
    static LayerComponents Placed(std::span<const ItemPlacement> placements, int code);

    Velkor::CamBuilder::MillingToolBuilder* GetMillingToolBuilder() const;
    // The milling and drilling kinds' CreateBuilder: the kind's operation of
    // "CAM.NCGroupCollection" on the current setup and the tool makes the
    // builder; false when it answers an error.
    bool CreateToolBuilder(int operation);
    // Commits the builder with validation skipped; false, with the code shown
    // to the user, when the commit fails.
    bool CommitReportingFailure();

private:
    std::vector<ItemPlacement> Placements() const;
    void CreateFixedWidgets(Velkor::CamBuilder::MillingToolBuilder* builder);
    void CreateListedWidgets(Velkor::CamBuilder::MillingToolBuilder* builder);
    void CreateRadiusWidgets(Velkor::CamBuilder::MillingToolBuilder* builder);
    void CreateShankWidgets(Velkor::CamBuilder::MillingToolBuilder* builder);
    void CreateHelicalWidgets(Velkor::CamBuilder::MillingToolBuilder* builder);
    void HideManagedHolderLibrary();
    void ChangeDirection(Velkor::CamBuilder::MillingToolBuilder* builder);
    void EditHolder();
};

} // namespace Velkor::CamUI
