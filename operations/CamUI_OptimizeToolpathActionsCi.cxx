/*
 * Keeps the button row of an optimisation group in step with the group's legacy UI object. Both
 * overrides end in UpdateSensitivity, which hides the IPW button, sets Generate by the object's
 * state queries and sets the path buttons by whether the group has a tool path.
 */
#include "operations/CamUI_OptimizeToolpathActionsCi.hxx"

#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_Cstd.hxx"
#include "machina/OptimizeViews.hxx"
#include "navis/OptimizeTraverseUi.hxx"
#include "navis/Wizard.hxx"

namespace Velkor::CamUI {

void OptimizeToolpathActionsCi::SetAttachments(bool)
{
    ToolpathActionsCi::SetAttachments(false);
    UpdateSensitivity();
}

void OptimizeToolpathActionsCi::dialog_post_constructor(DLG_cb_data_s* shown)
{
    ToolpathActionsCi::dialog_post_constructor(shown);
    UpdateSensitivity();
}

void OptimizeToolpathActionsCi::UpdateSensitivity()
{
    if (Velkor::UICOMP_button* ipw = GetButton(Ipw))
        ipw->set_visibility(false);
    // The qualified base call matters: this class's own SetAttachments calls UpdateSensitivity, so
    // an unqualified call would recurse without end.
    ToolpathActionsCi::SetAttachments(false);
    Velkor::UICOMP* parent = ask_parent();
    if (!IsA(parent, Velkor::CamUI::CstdClassId))
        return;
    UI_PARAM_s* ui = static_cast<Cstd*>(parent)->GetUiObject();
    if (!ui)
        return;
    // With both states true Generate stays enabled; 126 withholds it only while 60 is false.
    const bool withheld =
        UI_PARAM_ask_state(ui, GenerateWithheldState) && !UI_PARAM_ask_state(ui, GenerateAllowedState);
    SetButtonSensitivity(Generate, !withheld);
    if (!ui->param)
        return;
    const bool hasPath = NCOPTIM_ask_has_tool_path(ui->param);
    for (int button : {Replay, Verify, List})
        SetButtonSensitivity(button, hasPath);
}

} // namespace Velkor::CamUI
