// The cutting parameters of a teach-mode profile move, which its page runs
// as a small customisable dialog on the move builder: the cutter clearance
// angles, the finish stock, the tolerances and the normal and shallow corner
// controls, each placed where its item id stands in the page's list.
#pragma once

#include "CamUI_TeachmodeProfileCutting_SchemaRegistrant.hxx"
#include "framework/CamUI_Cstd.hxx"
#include "framework/CamUI_LayerComponents.hxx"

namespace Velkor::CamBuilder {
class TeachmodeProfileMove;
}

namespace Velkor::CamUI {

class TeachmodeProfileCutting : public Cstd {
    CAMUI_CLASS(TeachmodeProfileCutting)
public:
    enum Item : int {
        CornerNormalItem = 129,
        CornerShallowItem = 130,
        FinishStockItem = 133,
        ClearanceAnglesItem = 141,
        TolerancesItem = 4037,
    };

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    void SetItemSensitivity(int code) override;
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;

    Velkor::CamBuilder::TeachmodeProfileMove* GetProfileBuilder() const;
    Velkor::UICOMP_double* GetFirstCuttingEdge() const { return m_firstCuttingEdgeClearanceAngle; }
    Velkor::UICOMP_double* GetLastCuttingEdge() const { return m_lastCuttingEdgeClearanceAngle; }
    InheritableDouble* GetConstantStock() const { return m_constantStock; }
    InheritableDouble* GetFaceStock() const { return m_faceStock; }
    InheritableDouble* GetRadialStock() const { return m_radialStock; }
    InOutTolerance* GetTolInOut() const { return m_tolInOut; }
    TurnCornerControl* GetCornerNormal() const { return m_cornerNormal; }
    TurnCornerControl* GetCornerShallow() const { return m_cornerShallow; }

private:
    LayerComponents CuttingComponents(int code) const;
    // The picture of one of the dialog's own widgets or panels, or null.
    const char* OwnImage(const Velkor::OM::Object* child) const;
    void CreateClearanceAngles(Velkor::CamBuilder::TeachmodeProfileMove* builder);
    void CreateFinishStock(Velkor::CamBuilder::TeachmodeProfileMove* builder);
};

} // namespace Velkor::CamUI
