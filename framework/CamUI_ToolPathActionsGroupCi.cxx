/*
 * Runs tool path actions on one parameter group, which is found once at initialisation from the
 * data the block is given. When the buttons report an event, update picks the method for the last
 * one activated. Generate, Replay, Verify and List hand the group to a host function through
 * RunOnGroup, while Ipw walks the group's members itself. Without a group these actions do
 * nothing.
 */
#include "framework/CamUI_ToolPathActionsGroupCi.hxx"

#include "artisan/Builder.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_ScopedPool.hxx"
#include "framework/CamUI_ToolpathActionsCi.hxx"
#include "frameset/Widgets.hxx"
#include "machina/Param.hxx"
#include "machina/PathActions.hxx"
#include "machina/Setup.hxx"
#include "navis/DataObject.hxx"
#include "navis/OptimGroupUi.hxx"
#include "navis/Wizard.hxx"

namespace Velkor::CamUI {

namespace {

// The group whose operations the block acts on: the dialog's parameter
// object, else that of the builder it edits.
Velkor::PARAM* GroupOf(Velkor::OM::MethodicObject* data)
{
    // Data that is not a CstdDataObject is itself tried as the builder further down.
    Velkor::OM::Object* builder = data;
    if (IsA(data, Velkor::CamUI::CstdDataObjectClassId)) {
        auto* dataObject = static_cast<CstdDataObject*>(data);
        if (Velkor::PARAM* param = dataObject->GetParamObject())
            return param;
        // Reached only when the data object has no parameter object of its own; just the builder
        // kind of data object can then lead to one.
        builder = IsA(data, Velkor::CamUI::CstdBuilderDataObjectClassId)
                      ? static_cast<CstdBuilderDataObject*>(data)->GetBuilder()
                      : nullptr;
    }
    return IsA(builder, Velkor::CamBuilder::ParamBuilderClassId)
               ? static_cast<Velkor::CamBuilder::ParamBuilder*>(builder)->GetParamObject()
               : nullptr;
}

void RunOnGroup(Velkor::PARAM* group, const char* poolName, void (*action)(UI_PARAM_s*))
{
    if (!group)
        return;
    // The pool is deleted when this function returns, also by an exception, so the action must be
    // done with the UI object by then.
    ScopedPool pool(32, poolName);
    action(UI_CAM_create_ui_obj(group, pool.get()));
}

} // namespace

void ToolPathActionsGroupCi::implement_init(Velkor::OM::MethodicObject* data)
{
    // The group is looked up here only, so the actions keep using this one for as long as
    // m_paramObject is not set again.
    set_m_paramObject(GroupOf(data));
    set_m_toolPathAction(ToolpathActionsCiFactory::Create());
    Velkor::UICOMP* members[] = {m_toolPathAction};
    set_m_group(Velkor::UICOMP_groupFactory::Create(nullptr, 1, members));
}

Velkor::OM::UpdateResult ToolPathActionsGroupCi::update()
{
    if (m_toolPathAction && m_toolPathAction->ask_event()) {
        switch (m_toolPathAction->GetLastButtonActivated()) {
        case ToolpathActionsCi::Generate:
            Generate();
            break;
        case ToolpathActionsCi::Replay:
            Replay();
            break;
        case ToolpathActionsCi::Verify:
            Verify();
            break;
        case ToolpathActionsCi::Ipw:
            Ipw();
            break;
        case ToolpathActionsCi::List:
            List();
            break;
        // A button other than the five above starts nothing.
        default:
            break;
        }
    }
    // The base update runs whether or not an action was started, and its result is the one
    // returned.
    return UICOMP::update();
}

void ToolPathActionsGroupCi::Generate()
{
    RunOnGroup(m_paramObject, "CamUI::ToolPathActionsGroupCi::Generate", &UI_NCOPTIM_generate);
}

void ToolPathActionsGroupCi::Replay()
{
    RunOnGroup(m_paramObject, "CamUI::ToolPathActionsGroupCi::Replay", &UI_NCOPTIM_replay);
}

void ToolPathActionsGroupCi::Verify()
{
    RunOnGroup(m_paramObject, "CamUI::ToolPathActionsGroupCi::Verify", &UI_NCOPTIM_verify);
}

void ToolPathActionsGroupCi::List()
{
    RunOnGroup(m_paramObject, "CamUI::ToolPathActionsGroupCi::List", &UI_NCOPTIM_list);
}

void ToolPathActionsGroupCi::Ipw()
{
    if (!m_paramObject)
        return;
    // The count is read once, before the walk, and a null member is skipped: of three members with
    // the second null, those at 0 and 2 are displayed.
    const int count = PARAM_ask_member_count(m_paramObject);
    for (int i = 0; i < count; ++i)
        if (Velkor::PARAM* operation = PARAM_ask_member(m_paramObject, i))
            OPR_display_output_ipw(operation, 2);
}

int ToolPathActionsGroupCi::ask_num_dialog_items() { return OneDialogItem(); }

void ToolPathActionsGroupCi::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_group); }

} // namespace Velkor::CamUI
