// The drilling method group dialog: the method items; its feeds button opens
// the feeds and speeds of the method.
#pragma once

#include "CamUI_Method_SchemaRegistrant.hxx"
#include "operations/CamUI_Method.hxx"

namespace Velkor::CamUI {

class DrillMethod : public Method {
    CAMUI_CLASS(DrillMethod)
public:
    static constexpr int BuilderOperation = 11;

    bool CreateBuilder() override;
    Velkor::OM::UpdateResult update() override;
};

} // namespace Velkor::CamUI
