/*
 * Hands the UDA builder call to the shared CreateBuilderThrough and sets up no fields of its own.
 */
#include "legacy/CamUI_NCFeatureUdaGeom.hxx"

#include "scriptapi/ScriptApi.hxx"

namespace Velkor::CamUI {

void NCFeatureUdaGeom::implement_init(Velkor::OM::MethodicObject*) { SetInitialized(true); }

bool NCFeatureUdaGeom::CreateBuilder() { return CreateBuilderThrough(&JA_CAM_GROUP_create_ncfeature_uda_geom_builder); }

} // namespace Velkor::CamUI
