// One row of the boss position list: the diameter and the height of one
// boss set, each with its position lock; the depth limit is hidden.
#pragma once

#include "CamUI_BossPosition_SchemaRegistrant.hxx"
#include "geometry/CamUI_BasePosition.hxx"

namespace Velkor::CamUI {

class BossPosition : public BasePosition {
    CAMUI_CLASS(BossPosition)
public:
    void UpdateVisibility() override;
    void set_default_configuration() override;
    Velkor::OM::UpdateResult update() override;
};

} // namespace Velkor::CamUI
