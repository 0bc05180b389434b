// The right-angle head group dialog: a legend picture, the head's distance
// from the spindle gauge point (X, Y, Z) and its direction from the spindle
// axis (I, J, K), each field bound to the head group builder's coordinate.
// All three groups stand for one item.
#pragma once

#include "CamUI_MachineHeadGroup_SchemaRegistrant.hxx"
#include "framework/CamUI_Param.hxx"

namespace Velkor::CamUI {

class MachineHeadGroup : public Param {
    CAMUI_CLASS(MachineHeadGroup)
public:
    static constexpr int HeadItem = 10101;
    static constexpr int BuilderOperation = 42;

    bool CreateBuilder() override;
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;

    Velkor::UICOMP_label* GetPicture() const { return m_pixmap; }
    Velkor::UICOMP_group* GetPictureGroup() const { return m_pictureGroup; }
    Velkor::UICOMP_group* GetDistanceGroup() const { return m_distanceGroup; }
    Velkor::UICOMP_group* GetDirectionGroup() const { return m_directionGroup; }
    Velkor::UICOMP_double* GetXDistance() const { return m_xDistance; }
    Velkor::UICOMP_double* GetYDistance() const { return m_yDistance; }
    Velkor::UICOMP_double* GetZDistance() const { return m_zDistance; }
    Velkor::UICOMP_double* GetIDirection() const { return m_iDirection; }
    Velkor::UICOMP_double* GetJDirection() const { return m_jDirection; }
    Velkor::UICOMP_double* GetKDirection() const { return m_kDirection; }

private:
    LayerComponents HeadComponents(int code) const;
};

} // namespace Velkor::CamUI
