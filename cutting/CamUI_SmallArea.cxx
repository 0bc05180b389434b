/*
 * Puts a cut-or-ignore choice and a size field on the small-area builder and gathers them in one
 * group. The builder holds the state: both the visibility of the size and the help picture are
 * worked out from its status, not from the widget's value. Changes and focus notices go to the
 * helpers shared by the option panels.
 */
#include "cutting/CamUI_SmallArea.hxx"

#include "artisan/MillingPanelBuilders.hxx"
#include "cutting/CamUI_OptionPanel.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"

namespace Velkor::CamUI {

namespace {
// Position of "Ignore" in the choice list, compared with the builder's status; the list order must
// not change without it.
constexpr int IgnoreSmallAreas = 1;
}

void SmallArea::InitCreate(Velkor::CamBuilder::SmallAreaBuilder* builder, int, int)
{
    InitCreateOnRequiredBuilder(this, builder);
}

Velkor::CamBuilder::SmallAreaBuilder* SmallArea::Builder() const
{
    return ObjectAs<Velkor::CamBuilder::SmallAreaBuilder>(m_compBuilder, Velkor::CamBuilder::SmallAreaBuilderClassId);
}

// Data that is not a small-area builder leaves the panel without widgets. The group comes last
// because it takes the two finished widgets as members.
void SmallArea::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = ObjectAs<Velkor::CamBuilder::SmallAreaBuilder>(data, Velkor::CamBuilder::SmallAreaBuilderClassId);
    if (!builder)
        return;
    SetCompBuilder(builder);
    const char* const statuses[] = {"##61Cut", "Ignore"};
    set_m_smallAreaStatus(Velkor::UICOMP_enumFactory::Create("Small Closed Areas", 2, statuses));
    m_smallAreaStatus->set_value(builder->GetSmallAreaStatus());
    m_smallAreaStatus->set_parent_builder(builder, "small_area_status");
    set_m_areaSize(InheritableToolDepFactory::Create(const_cast<char*>("Area Size"), builder->GetAreaSize()));
    Velkor::UICOMP* members[] = {m_smallAreaStatus, m_areaSize};
    set_m_groupSmallArea(Velkor::UICOMP_groupFactory::Create("Small Area Avoidance", 2, members));
}

void SmallArea::SetCompSensitivity()
{
    if (Velkor::CamBuilder::SmallAreaBuilder* builder = Builder(); builder && m_areaSize)
        m_areaSize->set_visibility(builder->GetSmallAreaStatus() == IgnoreSmallAreas);
}

// A component inside a widget counts as the widget itself. The status has one picture for each
// choice, and a component outside both widgets leaves the picture as it is.
void SmallArea::SetActiveImageForComp(Velkor::OM::Object* component)
{
    Velkor::CamBuilder::SmallAreaBuilder* builder = Builder();
    if (!builder)
        return;
    if (IsWidgetOrInside(component, m_smallAreaStatus))
        SetActiveImage(builder->GetSmallAreaStatus() == IgnoreSmallAreas ? "cd_small_area_1" : "cd_small_area_0");
    else if (IsWidgetOrInside(component, m_areaSize))
        SetActiveImage("cd_small_area_size");
}

Velkor::OM::UpdateResult SmallArea::update() { return UpdateOptionPanel(*this, m_smallAreaStatus, {m_areaSize}); }

void SmallArea::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    NotifyOptionPanelFocus(*this, child, gained);
}

} // namespace Velkor::CamUI
