// tessaro-host: the dialogs only the older (32-bit) build carries, or
// carries in its own form: the NC-feature geometry groups and the turning
// avoidance group, which the host may open without a builder so that they
// make one through the journaling C interface.
#include "CamUI_Flavour.hxx"

#if TESSARO_BUILD32

#include <string>

#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

namespace hostprogram {

namespace {

// `without-builder` for the one family alone.
const ScenarioSettings legacyGroupSettings = {
    {"ncfeature-group-without-builder", "", true, "Velkor::CamBuilder::FeatureGeomBuilder",
     [](Scenario& s, Args, int line) { return open_without_builder(s, line); }},
    {"turn-avoidance-group-without-builder", "", true, "Velkor::CamBuilder::TurnAvoidanceGeomBuilder",
     [](Scenario& s, Args, int line) { return open_without_builder(s, line); }},
};

const ScenarioAnswerNames legacyGroupAnswerNames = {"JA_CAM_GROUP_create_ncfeature_uda_geom_builder",
                                                    "JA_CAM_GROUP_create_ncfeature_udf_geom_builder",
                                                    "JA_CAM_GROUP_create_turn_avoidance_geom_builder"};

} // namespace

} // namespace hostprogram

#endif
