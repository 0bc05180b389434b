#include "drive/CamUI_ToolAxisType.hxx"

#include "artisan/ToolAxisBuilders.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_Journalled.hxx"

namespace Velkor::CamUI {

namespace {

// (builder tag, axis code).
constexpr int WriteAxisTypeOperation = 1;

} // namespace

bool WriteAxisType(const char* interfaceName, Velkor::CamBuilder::ToolAxisBase* builder, int code,
                   Velkor::UICOMP_enum* choice)
{
    if (!builder)
        return false;
    const int refused = Journalled(interfaceName)->Call(WriteAxisTypeOperation, {OM_ask_object_tag(builder), code});
    if (refused == 0)
        return true;
    UIFW_ask_uifw()->ReportError(refused, "", 0);
    if (choice)
        choice->set_value(builder->GetAxisType());
    return false;
}

} // namespace Velkor::CamUI
