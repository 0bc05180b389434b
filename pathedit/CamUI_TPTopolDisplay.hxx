// The topology viewer's path display: each topology node shown draws itself.
#pragma once

#include "CamUI_TPTopolRoot_SchemaRegistrant.hxx"
#include "kernos/OM.hxx"
#include "navis/SubopDisplay.hxx"

namespace Velkor::CamUI {

class TPTopolDisplay : public Velkor::OM::MethodicObject, public ISubopDisplay {
    CAMUI_CLASS(TPTopolDisplay)
public:
    // Mode 1.
    void InitCreate();

    void SetMode(int mode) override;
    int AskMode() override;
    void ShowSubops(Velkor::Cam::SubopList* subops) override;
    void Reserved() override;
    void Refresh() override;
    void Empty() override;
};

} // namespace Velkor::CamUI
