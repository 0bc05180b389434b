// The host's journaling C interface of the older build: calls that create a
// group's builder the way a recorded journal replays them. Each call is
// logged as a journalled call is; a scripted non-zero answer under the
// call's own name is a failure that makes no builder.
#pragma once

#include <vector>

#include "kernos/OM.hxx"
#include "navis/ItemList.hxx"

// (setup, group, out builder): 0 and the tag of a new geometry-group
// builder of the group, or the scripted failure code and no builder.
int JA_CAM_GROUP_create_ncfeature_uda_geom_builder(Velkor::OM::tag_t setup, Velkor::OM::tag_t group,
                                                   Velkor::OM::tag_t* builder);
int JA_CAM_GROUP_create_ncfeature_udf_geom_builder(Velkor::OM::tag_t setup, Velkor::OM::tag_t group,
                                                   Velkor::OM::tag_t* builder);
// The same for the turning avoidance group: a turning avoidance group builder.
int JA_CAM_GROUP_create_turn_avoidance_geom_builder(Velkor::OM::tag_t setup, Velkor::OM::tag_t group,
                                                    Velkor::OM::tag_t* builder);

namespace scriptapi {

// The host's NC-feature group classes (parameter objects of class "Velkor::PARAM").
constexpr const char* NcFeatureUdaGroupClass = "Velkor::NCFEATGRP_uda";
constexpr const char* NcFeatureUdfGroupClass = "Velkor::NCFEATGRP_udf";

#ifdef TESSARO_STANDIN
// The dialog items the host hands the dialog of an NC-feature group: those
// of a plain geometry group, among them -4711, which stands for the
// feature set the host edits itself.
std::vector<CAM_item_id_s> ncfeature_group_items();
#endif

} // namespace scriptapi
