#include "drive/CamUI_ToolAxisType.hxx"

#include "artisan/ToolAxisBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"

namespace Velkor::CamUI {

namespace {

// (builder tag, axis code).
constexpr int WriteAxisTypeOperation = 1;

} // namespace

bool WriteAxisType(const Velkor::UICOMP* panel, const char* interfaceName, Velkor::CamBuilder::ToolAxisBase* builder,
                   int code, Velkor::UICOMP_enum* choice)
{
    if (!builder)
        return false;
    const int refused = Journalled(interfaceName)->Call(WriteAxisTypeOperation, {OM_ask_object_tag(builder), code});
    if (refused == 0)
        return true;
    ReportOnDialog(panel, refused);
    if (choice)
        choice->set_value(builder->GetAxisType());
    return false;
}

} // namespace Velkor::CamUI
