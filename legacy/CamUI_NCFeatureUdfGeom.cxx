/*
 * Hands the UDF builder call to the shared CreateBuilderThrough and sets up no fields of its own.
 */
#include "legacy/CamUI_NCFeatureUdfGeom.hxx"

#include "scriptapi/ScriptApi.hxx"

namespace Velkor::CamUI {

void NCFeatureUdfGeom::implement_init(Velkor::OM::MethodicObject*) { SetInitialized(true); }

bool NCFeatureUdfGeom::CreateBuilder() { return CreateBuilderThrough(&JA_CAM_GROUP_create_ncfeature_udf_geom_builder); }

} // namespace Velkor::CamUI
