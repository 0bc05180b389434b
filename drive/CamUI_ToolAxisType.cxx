/*
 * Writes an axis code as a journalled call that names the builder by its object tag, and puts the
 * held type back into the choice on a refusal.
 */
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
    // Without a builder nothing is written, reported or reset, and the caller sees a refusal.
    if (!builder)
        return false;
    return WrittenOrShowingHeld(
        panel,
        [&] { return Journalled(interfaceName)->Call(WriteAxisTypeOperation, {OM_ask_object_tag(builder), code}); },
        [&] {
            if (choice)
                choice->set_value(builder->GetAxisType());
        });
}

} // namespace Velkor::CamUI
