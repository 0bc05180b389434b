// The finish turning operation's builder and the legacy editing of its
// custom part boundary data.
#pragma once

#include "artisan/TurnRoughBuilders.hxx"

struct UI_PARAM_s;

namespace Velkor::CamBuilder {

class FinishTurningBuilder : public RoughFinishTurningBuilder {
protected:
    using RoughFinishTurningBuilder::RoughFinishTurningBuilder;
    friend struct OM::detail::RegistryAccess;
};
extern int FinishTurningBuilderClassId;

} // namespace Velkor::CamBuilder

// The finish operation's legacy editing and display of the inherited
// (custom) part boundary; each is logged.
void UI_TFOPR__edit_inherited_geom(UI_PARAM_s* ui);
void UI_TFOPR__display_inherited_geom(UI_PARAM_s* ui);
