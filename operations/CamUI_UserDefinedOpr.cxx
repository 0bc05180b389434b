#include "operations/CamUI_UserDefinedOpr.hxx"

#include <cctype>

#include "artisan/UserDefinedOprBuilder.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_MarkInitialized.hxx"
#include "framework/CamUI_ValidationSkipped.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/System.hxx"
#include "machina/UserDefinedOperation.hxx"
#include "navis/DataObject.hxx"

namespace Velkor::CamUI {

namespace {

Velkor::CamBuilder::UserDefinedOprBuilder* UserDefinedBuilderOf(const UserDefinedOpr& dialog)
{
    return ObjectAs<Velkor::CamBuilder::UserDefinedOprBuilder>(dialog.GetBuilder(),
                                                               Velkor::CamBuilder::UserDefinedOprBuilderClassId);
}

} // namespace

bool UserDefinedOpr::IsEnvironmentVariableName(const char* name)
{
    if (!name || !*name || std::isdigit(static_cast<unsigned char>(*name)))
        return false;
    for (const char* at = name; *at; ++at) {
        const auto c = static_cast<unsigned char>(*at);
        if (c >= 0x80 || !(std::isalnum(c) || c == '_'))
            return false;
    }
    return true;
}

void UserDefinedOpr::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::UserDefinedOprBuilder* builder = UserDefinedBuilderOf(*this);
    if (!builder || !m_paramObject)
        return;
    set_m_enVarNameLabel(Velkor::UICOMP_labelFactory::Create(nat110("CAM API Exit Name"), nullptr));
    // A name the builder holds is shown as it is; a refused entry goes back
    // to it only when it names a variable, else to no name at all.
    const std::string held = builder->GetEnvVarName();
    m_acceptedExitName = IsEnvironmentVariableName(held.c_str()) ? held : std::string();
    Velkor::UICOMP_string* name = Velkor::UICOMP_stringFactory::Create("", held.c_str());
    name->set_setting(1);
    name->set_parent_builder(builder, "env_var_name");
    set_m_enVarName(name);
    set_m_userParamBtn(Velkor::UICOMP_buttonFactory::ActionIcon("User Parameters", "user_parameters"));
    if (IsA(m_paramObject, Velkor::UDOPClassId) && m_selectToolFlag)
        m_selectToolFlag->set_visibility(OPR_has_tool(m_paramObject));
    MarkInitialized(*this);
}

LayerComponents UserDefinedOpr::OwnComponents(int code) const
{
    switch (code) {
    case SelectToolItem: return LayerComponents::Of({m_selectToolFlag});
    case ExitNameItem: return LayerComponents::Of({m_enVarNameLabel, m_enVarName});
    case UserParametersItem: return LayerComponents::Of({m_userParamBtn});
    default: return {};
    }
}

int UserDefinedOpr::GetComponentCount(int code)
{
    const LayerComponents layer = OwnComponents(code);
    return layer.own ? layer.Count() : Operation::GetComponentCount(code);
}

void UserDefinedOpr::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(OwnComponents(code), components, count))
        Operation::GetComponents(code, itemIndex, components, count);
}

int UserDefinedOpr::MachineComponentCount(int code)
{
    return code == NoComponentItem ? 0 : UserDefinedOpr::GetComponentCount(code);
}

void UserDefinedOpr::MachineComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(LayerComponents::Placeholder(code, NoComponentItem), components, count))
        UserDefinedOpr::GetComponents(code, itemIndex, components, count);
}

// The host runs the program the variable names: anything but a variable's
// name goes back to the name last accepted, which the binding carries to
// the builder.
void UserDefinedOpr::TakeExitName()
{
    const char* typed = m_enVarName->ask_value();
    if (IsEnvironmentVariableName(typed))
        m_acceptedExitName = typed;
    else
        m_enVarName->set_value(m_acceptedExitName.c_str());
}

// The exit runs when the host reopens the dialog: what the user entered so
// far is committed first, without stopping at validation, through the journal.
void UserDefinedOpr::HandToUserExit()
{
    if (!AcceptedOrReported(this, CommitWithoutValidation(GetBuilder())))
        return;
    if (m_dataObject)
        m_dataObject->SetUserExitPending(true);
    RebuildDialog();
}

Velkor::OM::UpdateResult UserDefinedOpr::update()
{
    if (m_enVarName && m_enVarName->ask_event())
        TakeExitName();
    if (m_userParamBtn && m_userParamBtn->ask_event())
        HandToUserExit();
    return Operation::update();
}

} // namespace Velkor::CamUI
