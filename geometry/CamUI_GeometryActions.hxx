// The geometry block's own row actions: those it installs for turning
// boundary groups and for every parameter object whose class has no host
// actions. They work on the object's legacy geometry lists, which the block
// reads once when it is made and which they write back after each edit.
#pragma once

#include "kernos/OM.hxx"
#include "navis/GeometryUi.hxx"

struct CMEM_pool_s;

namespace Velkor {
class JAX_BUILDER;
class PARAM;
class UICOMP;
namespace CamBuilder {
class GeometryCiBuilder;
}
} // namespace Velkor

namespace Velkor::CamUI {

// The geometry data record of a block and what its own actions need besides;
// the record comes first, so that the actions, which get the record, reach the rest.
struct GeometryBlockData {
    UI_PARAM_ci_geometry_data_s record;
    CMEM_pool_s* pool;
    Velkor::PARAM* param;
    // The block itself, on whose dialog an action reports what it could not write.
    Velkor::UICOMP* block;
};

GeometryBlockData* BlockDataOf(UI_PARAM_ci_geometry_data_s* record);

// Installs the five actions of the block, or of a turning boundary group.
void InstallBlockActions(UI_PARAM_ci_geometry_data_s* record);
void InstallTurningBoundaryActions(UI_PARAM_ci_geometry_data_s* record);
// Reads one list per row type into a list array of the block pool.
void ReadGeometryLists(GeometryBlockData& data);
// Reads the list of one type as the block's actions keep it (null for types without one).
RING_header_s* ReadGeometryList(GeometryBlockData& data, int type);

// The geometry block builder of a dialog's builder (an operation or geometry group builder), or null.
Velkor::CamBuilder::GeometryCiBuilder* GeometryCiBuilderOf(Velkor::JAX_BUILDER* parentBuilder);
// The floor plane of that geometry block builder (0: none).
Velkor::OM::tag_t FloorPlaneOf(Velkor::JAX_BUILDER* parentBuilder);
// Shows the floor plane and, for a plane normal to a work-coordinate axis,
// its position along that axis in the status line.
void DisplayFloorPlane(Velkor::PARAM* param, Velkor::OM::tag_t plane);

} // namespace Velkor::CamUI
