/*
 * Presents side passes, depth passes and their order as three groups on one multiple-passes
 * builder. Creation binds the widgets to the builder, and SetCompSensitivity then decides which
 * fields show, mostly from the flags the builder holds. In update, a changed widget is first
 * reported as if it had gained the focus, which selects its picture, and the visibility is
 * recomputed afterwards if a pass toggle or step method changed. With the contour-profile builder
 * and suitable linking flags, the auxiliary floor and multiple depths toggles are also copied to
 * each other.
 */
#include "cutting/CamUI_MultiplePasses.hxx"

#include "artisan/Inheritable.hxx"
#include "artisan/MillingPanelBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableInt.hxx"
#include "framework/CamUI_Visibility.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* MultiplePassesStepMethods[] = {"Increment", "Passes"};
constexpr const char* MultiplePassesOrders[] = {"Side Passes First", "Depth First"};
constexpr const char* AuxiliaryFloorProperty = "aux_floor";
constexpr const char* OrderProperty = "order";

char* MultiplePassesLabel(const char* label) { return const_cast<char*>(label); }

// A choice widget (toggle or enum) that is on or not at its first choice.
bool ChoiceIsOn(const Velkor::UICOMP* widget)
{
    // The class is tested before the cast because the picture table mixes toggles and enums with
    // number fields. Any other class, and so every number field, counts as off.
    if (IsA(widget, Velkor::UICOMP_toggleClassId))
        return static_cast<const Velkor::UICOMP_toggle*>(widget)->ask_value();
    if (IsA(widget, Velkor::UICOMP_enumClassId))
        return static_cast<const Velkor::UICOMP_enum*>(widget)->ask_value() != 0;
    return false;
}

// The toggle is bound: the host moves what it shows into the builder.
void ShowFlag(Velkor::UICOMP_toggle* toggle, bool on)
{
    // The toggle may be null: the auxiliary floor is created only for the contour-profile builder.
    if (toggle)
        toggle->set_value(on);
}

} // namespace

void MultiplePasses::InitCreate(Velkor::CamBuilder::MultiplePassesBaseBuilder* builder)
{
    InitCreateWithAnyCompBuilder(this, builder);
}

Velkor::CamBuilder::MultiplePassesBaseBuilder* MultiplePasses::Builder() const
{
    return ObjectAs<Velkor::CamBuilder::MultiplePassesBaseBuilder>(
        m_compBuilder, Velkor::CamBuilder::MultiplePassesBaseBuilderClassId);
}

Velkor::CamBuilder::DmCmMultiplePassesCiBuilder* MultiplePasses::LinkedFloorBuilder() const
{
    // The builder is usable here only if it is the contour-profile kind, as only that class is
    // asked for the linking flags.
    if (!IsA(m_compBuilder, Velkor::CamBuilder::DmCmMultiplePassesCiBuilderClassId))
        return nullptr;
    auto* builder = static_cast<Velkor::CamBuilder::DmCmMultiplePassesCiBuilder*>(m_compBuilder);
    // Linked means the first flag is clear and the second is set; the other three combinations
    // give null and leave the two toggles independent.
    return !builder->GetFirstLinkingFlag() && builder->GetSecondLinkingFlag() ? builder : nullptr;
}

void MultiplePasses::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::MultiplePassesBaseBuilder* builder = Builder();
    if (!builder)
        return;
    // The groups are made in the order in which ask_dialog_items later lists them. Each helper
    // relies on the builder having been checked above.
    CreateSidePasses(builder);
    CreateDepthPasses(builder);
    set_m_order(Velkor::UICOMP_enumFactory::Create("", 2, MultiplePassesOrders));
    BindShowingHeld(m_order, builder, OrderProperty);
    Velkor::UICOMP* order[] = {m_order};
    set_m_orderGroup(Velkor::UICOMP_groupFactory::Create("##02Order", 1, order));
}

void MultiplePasses::CreateSidePasses(Velkor::CamBuilder::MultiplePassesBaseBuilder* builder)
{
    set_m_doSidePasses(Velkor::UICOMP_toggleFactory::Create("Multiple Side Passes", builder->GetSidePasses()));
    // The property name comes from the builder, so the same panel code can bind to builders that
    // name their side passes differently.
    m_doSidePasses->set_parent_builder(builder, builder->GetJaNameForSidePasses());
    set_m_totalThickness(InheritableDoubleFactory::Create(MultiplePassesLabel("Side Stock Offset"),
                                                          builder->GetTotalThicknessBuilder()));
    set_m_sideStepMethod(Velkor::UICOMP_enumFactory::Create("Step Method", 2, MultiplePassesStepMethods));
    BindShowingHeld(m_sideStepMethod, builder, builder->GetJaNameForSideStepMethod());
    set_m_sideIncrement(
        InheritableDoubleFactory::Create(MultiplePassesLabel("Increment"), builder->GetSideIncrementBuilder()));
    set_m_numSidePasses(
        InheritableIntFactory::Create(MultiplePassesLabel("Number of Passes"), builder->GetNumSidePassesBuilder()));
    Velkor::UICOMP* side[] = {m_doSidePasses, m_totalThickness, m_sideStepMethod, m_sideIncrement, m_numSidePasses};
    set_m_sidePassesGroup(Velkor::UICOMP_groupFactory::Create("Multiple Side Passes", 5, side));
}

void MultiplePasses::CreateDepthPasses(Velkor::CamBuilder::MultiplePassesBaseBuilder* builder)
{
    set_m_doDepthPasses(Velkor::UICOMP_toggleFactory::Create("Multiple Depths", builder->GetDepthPasses()));
    m_doDepthPasses->set_parent_builder(builder, builder->GetJaNameForDepthPasses());
    // For other builders the auxiliary floor member is not created here, and later code has to
    // allow for it being null.
    if (IsA(builder, Velkor::CamBuilder::DmCmMultiplePassesCiBuilderClassId)) {
        auto* profile = static_cast<Velkor::CamBuilder::DmCmMultiplePassesCiBuilder*>(builder);
        set_m_floorAuxiliary(Velkor::UICOMP_toggleFactory::Create("Use Auxiliary Floor", profile->GetAuxFloor()));
        m_floorAuxiliary->set_parent_builder(builder, AuxiliaryFloorProperty);
    }
    set_m_totalDepth(
        InheritableDoubleFactory::Create(MultiplePassesLabel("Depth Stock Offset"), builder->GetTotalDepthBuilder()));
    set_m_depthStepMethod(Velkor::UICOMP_enumFactory::Create("Step Method", 2, MultiplePassesStepMethods));
    // Unlike the side step method, this one is bound to a separate builder obtained from the main
    // one, although the property name still comes from the main builder.
    BindShowingHeld(m_depthStepMethod, builder->GetDepthStepMethodBuilder(), builder->GetJaNameForDepthStepMethod());
    set_m_depthIncrement(
        InheritableDoubleFactory::Create(MultiplePassesLabel("Increment"), builder->GetDepthIncrementBuilder()));
    set_m_numDepthPasses(
        InheritableIntFactory::Create(MultiplePassesLabel("Number of Passes"), builder->GetNumDepthPassesBuilder()));
    // Six slots hold the toggle plus at most five further members. Skipping null ones keeps the
    // group free of gaps: the count is 6 with the auxiliary floor and 5 without it.
    Velkor::UICOMP* depth[6] = {m_doDepthPasses};
    int count = 1;
    for (Velkor::UICOMP* member :
         {static_cast<Velkor::UICOMP*>(m_floorAuxiliary), static_cast<Velkor::UICOMP*>(m_totalDepth),
          static_cast<Velkor::UICOMP*>(m_depthStepMethod), static_cast<Velkor::UICOMP*>(m_depthIncrement),
          static_cast<Velkor::UICOMP*>(m_numDepthPasses)})
        if (member)
            depth[count++] = member;
    set_m_depthPassesGroup(Velkor::UICOMP_groupFactory::Create("Multiple Depths", count, depth));
}

// The increment shows for stepping by increment, the number of passes for stepping by passes.
void MultiplePasses::ShowStepFields(bool passesOn, int stepMethod, Velkor::UICOMP* increment, Velkor::UICOMP* passes)
{
    // At most one of the two fields shows. With passes on, step method 0 shows the increment and 1
    // the number of passes; with passes off both are hidden, whatever the method.
    ShowIfPresent(increment, passesOn && stepMethod == StepByIncrement);
    ShowIfPresent(passes, passesOn && stepMethod != StepByIncrement);
}

void MultiplePasses::SetOrder(int order)
{
    m_order->set_value(order);
}

void MultiplePasses::SetCompSensitivity()
{
    Velkor::CamBuilder::MultiplePassesBaseBuilder* builder = Builder();
    // The side toggle stands for the whole set of widgets, which are created together; only the
    // auxiliary floor needs its own null handling.
    if (!builder || !m_doSidePasses)
        return;
    // While linked, the auxiliary floor toggle takes over the depth flag, so switching multiple
    // depths on or off carries the floor with it. The opposite direction is handled in update.
    if (LinkedFloorBuilder())
        ShowFlag(m_floorAuxiliary, builder->GetDepthPasses());

    const bool side = builder->GetSidePasses();
    ShowIfPresent({m_totalThickness, m_sideStepMethod}, side);
    // The side rule reads the builder's step method, the depth rule the widget's.
    ShowStepFields(side, builder->GetSideStepMethod(), m_sideIncrement, m_numSidePasses);

    const bool depth = builder->GetDepthPasses();
    ShowIfPresent({m_floorAuxiliary, m_totalDepth, m_depthStepMethod}, depth);
    ShowStepFields(depth, m_depthStepMethod->ask_value(), m_depthIncrement, m_numDepthPasses);

    // With only one kind of pass active the order is forced to that kind: side alone gives 0,
    // depth alone gives 1. With both or neither active the value is left as it is, so a choice
    // made while both are on survives a refresh.
    if (side && !depth)
        SetOrder(SidePassesFirst);
    else if (depth && !side)
        SetOrder(DepthFirst);
    // There is an order to choose only when both kinds of passes are on.
    m_orderGroup->set_visibility(side && depth);
}

Velkor::OM::UpdateResult MultiplePasses::update()
{
    Velkor::CamBuilder::MultiplePassesBaseBuilder* builder = Builder();
    if (!builder || !m_doSidePasses)
        return Velkor::OM::UpdateNotHandled;
    // Only a change event counts; other events of a widget are ignored here.
    auto changed = [](Velkor::UICOMP* widget) { return widget && widget->ask_event() == Velkor::UIFW_EVENT_CHANGED; };
    Velkor::UICOMP* remembered = nullptr;
    bool refresh = false;
    // The first changed widget in this order is remembered and later ones are passed over. Any of
    // these four affects which fields show, hence the refresh.
    for (Velkor::UICOMP* widget :
         {static_cast<Velkor::UICOMP*>(m_doSidePasses), static_cast<Velkor::UICOMP*>(m_sideStepMethod),
          static_cast<Velkor::UICOMP*>(m_doDepthPasses), static_cast<Velkor::UICOMP*>(m_depthStepMethod)})
        if (!remembered && changed(widget)) {
            remembered = widget;
            refresh = true;
        }
    // The order affects no other field, so it is remembered for its picture without asking for a
    // refresh.
    if (!remembered && changed(m_order))
        remembered = m_order;
    // Checked last, so a changed auxiliary floor replaces a widget remembered above and its
    // picture is the one shown. If linked, the depth toggle takes the floor's value from the
    // builder.
    if (changed(m_floorAuxiliary)) {
        if (Velkor::CamBuilder::DmCmMultiplePassesCiBuilder* linked = LinkedFloorBuilder())
            ShowFlag(m_doDepthPasses, linked->GetAuxFloor());
        remembered = m_floorAuxiliary;
    }
    if (remembered)
        keyboard_focus_notify(remembered, true);
    if (refresh)
        SetCompSensitivity();
    return remembered ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

const char* MultiplePasses::PictureOf(const Velkor::OM::Object* child) const
{
    struct Picture {
        Velkor::UICOMP* widget;
        const char* on;
        const char* off;
    };
    // Number fields have the same picture in both columns because ChoiceIsOn is false for them.
    // The increment fields reuse the step method's "_0" picture and the pass counts its "_1"
    // picture, so they match the method they belong to.
    const Picture pictures[] = {
        {m_doSidePasses, "cd_wall_multi_passes_cut_flag_1", "cd_wall_multi_passes_cut_flag_0"},
        {m_totalThickness, "cd_wall_stock_offset", "cd_wall_stock_offset"},
        {m_sideStepMethod, "cd_wall_multi_passes_step_method_1", "cd_wall_multi_passes_step_method_0"},
        {m_sideIncrement, "cd_wall_multi_passes_step_method_0", "cd_wall_multi_passes_step_method_0"},
        {m_numSidePasses, "cd_wall_multi_passes_step_method_1", "cd_wall_multi_passes_step_method_1"},
        {m_doDepthPasses, "cd_floor_multi_passes_cut_flag_1", "cd_floor_multi_passes_cut_flag_0"},
        {m_floorAuxiliary, "cd_aux_floor_multi_passes_cut_flag_1", "cd_aux_floor_multi_passes_cut_flag_0"},
        {m_totalDepth, "cd_floor_stock_offset", "cd_floor_stock_offset"},
        {m_depthStepMethod, "cd_floor_multi_passes_step_method_1", "cd_floor_multi_passes_step_method_0"},
        {m_depthIncrement, "cd_floor_multi_passes_step_method_0", "cd_floor_multi_passes_step_method_0"},
        {m_numDepthPasses, "cd_floor_multi_passes_step_method_1", "cd_floor_multi_passes_step_method_1"},
        {m_order, "cd_multi_passes_order_1", "cd_multi_passes_order_0"},
    };
    // The child may be a part inside a composite field, so containment is tested as well as
    // identity. With the order at "Depth First", value 1, the result is "cd_multi_passes_order_1".
    for (const Picture& picture : pictures)
        if (IsWidgetOrInside(child, picture.widget))
            return ChoiceIsOn(picture.widget) ? picture.on : picture.off;
    return nullptr;
}

// Losing the focus shows the picture as gaining it does.
void MultiplePasses::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    // A child without an entry in the table leaves the current picture in place, but the parent is
    // still notified.
    if (const char* picture = PictureOf(child))
        SetActiveImage(picture);
    if (Velkor::UICOMP* parent = ask_parent())
        parent->keyboard_focus_notify(this, gained);
}

// Must agree with the number of groups that ask_dialog_items fills in.
int MultiplePasses::ask_num_dialog_items() { return 3; }

void MultiplePasses::ask_dialog_items(MT_item_s* items)
{
    Velkor::UICOMP* groups[] = {m_sidePassesGroup, m_depthPassesGroup, m_orderGroup};
    FillChildItems(items, groups, 3);
}

} // namespace Velkor::CamUI
