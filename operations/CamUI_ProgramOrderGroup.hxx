// The program group dialog, in the NC and the inspection application: the
// items of every parameter dialog, on the program group's builder, which it
// asks the group collection of the running application for when the host
// opens it without one. Item -4711 stands in the list and places nothing.
#pragma once

#include "CamUI_ProgramOrderGroup_SchemaRegistrant.hxx"
#include "framework/CamUI_Param.hxx"

namespace Velkor::CamUI {

class ProgramOrderGroup : public Param {
    CAMUI_CLASS(ProgramOrderGroup)
public:
    static constexpr int NoComponentItem = -4711;
    // The group collections' operations that hand out a program group builder.
    static constexpr int BuilderOperation = 64;
    static constexpr int InspectionBuilderOperation = 5;

    bool CreateBuilder() override;
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
};

} // namespace Velkor::CamUI
