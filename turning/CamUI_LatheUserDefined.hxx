// The turning user-defined operation dialog: the user-defined operation
// dialog on its lathe builder; item -4711 places nothing.
#pragma once

#include "CamUI_LatheUserDefined_SchemaRegistrant.hxx"
#include "operations/CamUI_UserDefinedOpr.hxx"

namespace Velkor::CamUI {

class LatheUserDefined : public UserDefinedOpr {
    CAMUI_CLASS(LatheUserDefined)
public:
    bool CreateBuilder() override;
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    Velkor::OM::UpdateResult update() override;
};

} // namespace Velkor::CamUI
