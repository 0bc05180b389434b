// One row of the hole position list: the diameter and the depth of one
// hole set, each with its position lock; the depth limit is shown.
#pragma once

#include "CamUI_HolePosition_SchemaRegistrant.hxx"
#include "geometry/CamUI_BasePosition.hxx"

namespace Velkor::CamUI {

class HolePosition : public BasePosition {
    CAMUI_CLASS(HolePosition)
public:
    void UpdateVisibility() override;
    void set_default_configuration() override;
    Velkor::OM::UpdateResult update() override;
};

} // namespace Velkor::CamUI
