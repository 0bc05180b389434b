/*
 * Adds a thread form choice and a form name to the drill dialog, the name being shown only for the
 * user-defined form. Init loads both from the thread mill builder; update writes a changed form,
 * adjusts the name's visibility and then runs the drill's own update.
 */
#include "tools/CamUI_DrillThreadMillTool.hxx"

#include "artisan/DrillToolBuilders.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int WriteFormType = 2;
// The form whose name the user gives.
constexpr int UserDefinedForm = 17;
using ThreadMillBuilder = Velkor::CamBuilder::DrillThreadMillToolBuilder;

} // namespace

void DrillThreadMillTool::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::DrillThreadMillToolBuilder* builder =
        InitDrillKind() ? GetKindBuilder<ThreadMillBuilder>(Velkor::CamBuilder::DrillThreadMillToolBuilderClassId)
                        : nullptr;
    if (!builder)
        return;
    // A name's position is the value exchanged with the builder: Unified is 0, and User-defined,
    // the last of 18, is 17, which UserDefinedForm must equal. Inserting a name earlier would
    // shift the values of those after it.
    const char* forms[] = {"Unified",  "Metric",     "Trapezoidal", "Acme",          "Stub Acme", "Lowenherz",
                           "Buttress", "Spark Plug", "NPT",         "Hose Coupling", "Fire Hose", "UNJ",
                           "NPS",      "BSP",        "BSTP",        "Helicoil",      "NS",        "User-defined"};
    set_m_tlFormType(Velkor::UICOMP_enumFactory::Create("Form Type", 18, forms));
    m_tlFormType->set_value(builder->GetFormType());
    m_tlFormType->set_visibility(true);
    set_m_formName(Velkor::UICOMP_stringFactory::Create("Form Name", builder->GetFormName()));
    // The name is tied to its builder property here, which is why update has no write for it.
    m_formName->set_parent_builder(builder, "form_name");
    // Comes after both widgets are made, since it does nothing while either is missing. A builder
    // holding form 3 opens with the name hidden, one holding 17 with it shown.
    FollowFormType();
    SetInitialized(true);
}

void DrillThreadMillTool::FollowFormType()
{
    if (m_formName && m_tlFormType)
        m_formName->set_visibility(m_tlFormType->ask_value() == UserDefinedForm);
}

std::vector<DrillTool::ItemPlacement> DrillThreadMillTool::OwnItems() const
{
    return {{8048, m_tlFormType}, {8124, m_formName}};
}

int DrillThreadMillTool::GetComponentCount(int code) { return KindComponentCount(code, OwnItems()); }

void DrillThreadMillTool::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    KindComponents(code, itemIndex, components, count, OwnItems());
}

Velkor::OM::UpdateResult DrillThreadMillTool::update()
{
    Velkor::CamBuilder::DrillThreadMillToolBuilder* builder =
        GetKindBuilder<ThreadMillBuilder>(Velkor::CamBuilder::DrillThreadMillToolBuilderClassId);
    if (builder && m_tlFormType && m_tlFormType->ask_event()) {
        WriteKindChoice("CAM.DrillThreadMillToolBuilder", WriteFormType, m_tlFormType, builder->GetFormType());
        // Runs after the write, so the visibility follows the value the widget holds by then.
        FollowFormType();
    }
    return DrillTool::update();
}

} // namespace Velkor::CamUI
