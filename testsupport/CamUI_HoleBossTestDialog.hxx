// A test dialog on a hole/boss geometry builder: it places the position list
// of the builder's type (Hole, Boss, Threaded Hole) at its own item 4950 and answers, as the
// hole/boss geometry dialog will, which position list is the active one.
#pragma once

#include "CamUI_HoleBossTestDialog_SchemaRegistrant.hxx"
#include "framework/CamUI_Cstd.hxx"
#include "geometry/CamUI_BasePositionList.hxx"

namespace Velkor::CamUI {

class HoleBossTestDialog : public Cstd, public IHoleBossPositionDialog {
    CAMUI_CLASS(HoleBossTestDialog)
public:
    static constexpr int PositionListItem = 4950;

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    BasePositionList* GetActivePositionList() override { return m_positionList; }

private:
    LayerComponents ListComponents(int code) const;
};

} // namespace Velkor::CamUI
