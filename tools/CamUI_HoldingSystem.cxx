#include "tools/CamUI_HoldingSystem.hxx"

#include <cstring>

#include "artisan/HolderSectionBuilder.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "frameset/Widgets.hxx"
#include "simulo/Simulation.hxx"
#include "tools/CamUI_ToolRowLists.hxx"

namespace Velkor::CamUI {

namespace {
constexpr int WriteHoldingSystemName = 2;
}

Velkor::CamBuilder::HoldingSystemBuilder* HoldingSystem::SystemBuilder() const
{
    Velkor::JAX_BUILDER* builder = GetBuilder();
    return IsA(builder, Velkor::CamBuilder::HoldingSystemBuilderClassId)
               ? static_cast<Velkor::CamBuilder::HoldingSystemBuilder*>(builder)
               : nullptr;
}

// The builder stays with the tool-pocket group that made it.
void HoldingSystem::implement_init(Velkor::OM::MethodicObject* data)
{
    if (!data || !IsA(data, Velkor::CamBuilder::HoldingSystemBuilderClassId))
        return;
    auto* builder = static_cast<Velkor::CamBuilder::HoldingSystemBuilder*>(static_cast<Velkor::OM::Object*>(data));
    // Said before the row holds the builder: a row whose making raises goes
    // without the builder, which stays with the pocket group's builder.
    set_delete_builder_on_destroy(false);
    SetBuilder(builder);
    set_title("Holding System");
    set_m_holdingSystemName(Velkor::UICOMP_stringFactory::Create("Holding System Name", builder->GetName()));
    if (!m_holdingSystemName)
        return;
    Velkor::UI::FW::SetValidator(m_holdingSystemName, this);
    if (NCMCT_has_machine_for_isv())
        m_holdingSystemName->set_visibility(false);
}

void HoldingSystem::implement_destroy()
{
    if (m_holdingSystemName)
        Velkor::UI::FW::SetValidator(m_holdingSystemName, nullptr);
}

int HoldingSystem::ask_num_dialog_items() { return OneDialogItem(); }

void HoldingSystem::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_holdingSystemName); }

Velkor::OM::UpdateResult HoldingSystem::update()
{
    Velkor::CamBuilder::HoldingSystemBuilder* builder = SystemBuilder();
    if (!m_holdingSystemName || !builder || !m_holdingSystemName->ask_event())
        return Velkor::OM::UpdateNotHandled;
    // A refused or raised name is not left showing as if the builder held it.
    static_cast<void>(WrittenOrShowingHeld(
        this,
        [&] {
            return Journalled("CAM.HoldingSystemBuilder")
                ->Call(WriteHoldingSystemName, {OM_ask_object_tag(builder), m_holdingSystemName->ask_value()});
        },
        [&] { m_holdingSystemName->set_value(builder->GetName()); }));
    return Velkor::OM::UpdateHandled;
}

// The last name taken is the builder's.
bool HoldingSystem::Validate(Velkor::UICOMP* component)
{
    if (component != m_holdingSystemName || std::strlen(m_holdingSystemName->ask_value()) > 0)
        return true;
    Velkor::CamBuilder::HoldingSystemBuilder* builder = SystemBuilder();
    m_holdingSystemName->set_value(builder ? builder->GetName() : "");
    return false;
}

} // namespace Velkor::CamUI
