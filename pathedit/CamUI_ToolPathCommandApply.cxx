#include "pathedit/CamUI_ToolPathCommandApply.hxx"

#include "artisan/Builder.hxx"
#include "framework/CamUI_ApplyErrors.hxx"
#include "framework/CamUI_Cstd.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_ValidationSkipped.hxx"
#include "navis/DataObject.hxx"

namespace Velkor::CamUI {

// The customisable dialog's own initialisation has run before; without an
// item list it took neither the builder nor the title.
Velkor::JAX_BUILDER* TakeToolPathCommandBuilder(Cstd* dialog, Velkor::OM::MethodicObject* data)
{
    auto* dataObject = dynamic_cast<CstdBuilderDataObject*>(data);
    if (!dialog || !dataObject)
        return nullptr;
    dialog->SetBuilder(dataObject->GetBuilder());
    dialog->set_delete_builder_on_destroy(false);
    dialog->set_title(dataObject->GetTitle());
    return dataObject->GetBuilder();
}

int ApplyToolPathCommand(const Velkor::UICOMP* dialog, Velkor::JAX_BASE_BUILDER* builder, ToolPathCommit commit,
                         const char* path, int line)
{
    if (!builder)
        return 0;
    ValidateOnCommit(builder);
    int refused = 0;
    // A builder without a commit of its own commits through the journal.
    auto* own = commit == ToolPathCommit::Own ? dynamic_cast<Velkor::CamBuilder::CamBuilder*>(builder) : nullptr;
    const int raised = ApplyReportingInputValidation(path, line, [&] {
        if (own)
            own->Commit();
        else
            refused = CommitBuilder(builder);
    });
    if (raised)
        return raised;
    return AcceptedOrReported(dialog, refused) ? 0 : refused;
}

} // namespace Velkor::CamUI
