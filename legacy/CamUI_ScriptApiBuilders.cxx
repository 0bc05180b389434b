/*
 * Turns the current setup and the dialog's group into tags, lets the given call make a builder,
 * and leaves judging the answer to AdoptMadeBuilder.
 */
#include "legacy/CamUI_ScriptApiBuilders.hxx"

#include "framework/CamUI_Cstd.hxx"
#include "geometry/CamUI_GroupBuilders.hxx"
#include "machina/Param.hxx"
#include "machina/Setup.hxx"

namespace Velkor::CamUI {

bool CreateBuilderThroughScriptApi(Cstd& dialog, ScriptApiBuilderCall call, int builderClassId)
{
    Velkor::OM::tag_t builderTag = 0;
    const int answer =
        call(OM_ask_object_tag(SETUP_ask_current_setup()), OM_ask_object_tag(dialog.GetParamObject()), &builderTag);
    return AdoptMadeBuilder(dialog, answer, builderTag, builderClassId);
}

} // namespace Velkor::CamUI
