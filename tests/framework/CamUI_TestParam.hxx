// A parameter dialog that claims it can create its builder but makes none.
#pragma once

#include "CamUI_TestParam_SchemaRegistrant.hxx"
#include "framework/CamUI_Param.hxx"

namespace Velkor::CamUI {

class TestParam : public Param {
    CAMUI_CLASS(TestParam)

public:
    bool CreateBuilder() override { return true; }
};

} // namespace Velkor::CamUI
