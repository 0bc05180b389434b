/*
 * Fills and runs an MCS group dialog over an OrientGeomBuilder. implement_init puts the builder's
 * values into new widgets and draws the MCS and RCS. After that, update() finds the widget that
 * raised an event, stores or displays the change, refreshes the visibilities and passes control to
 * Param. The three choice lists are written by StoreChoice through journalled integer operations,
 * while the coordinate systems, the RCS link and the tool axis vector are tied to builder
 * properties by name.
 */
#include "geometry/CamUI_OrientGeom.hxx"

#include "artisan/Inheritable.hxx"
#include "artisan/OrientGeomBuilders.hxx"
#include "blocks/CoordSystem.hxx"
#include "blocks/Selectors.hxx"
#include "framecalc/Csys.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_InheritableInt.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "geometry/CamUI_GroupBuilders.hxx"
#include "machina/Param.hxx"
#include "machina/ParamValues.hxx"
#include "navis/DisplayRefresh.hxx"
#include "operations/CamUI_LayoutCi.hxx"

namespace Velkor::CamUI {

namespace {

enum OrientItem {
    RcsItem = 4002,
    McsItem = 4003,
    OrientLayoutItem = 4071,
    FixtureOffsetItem = 4077,
    ToolAxisItem = 4139,
    PurposeItem = 4178,
    SpecialOutputItem = 4179,
    SaveMcsItem = 4229,
};

// "CAM.OrientGeomBuilder" operations: ask and set of each choice.
constexpr int AskPurpose = 3;
// Each set operation is the number after its ask. StoreChoice is handed the two as a pair, so a
// mixed pair would compare one setting and write another.
constexpr int SetPurpose = 4;
constexpr int AskSpecialOutput = 5;
constexpr int SetSpecialOutput = 6;
constexpr int AskToolAxis = 12;
constexpr int SetToolAxis = 13;
// A parameter object whose parameter 5229 is true does not offer "All Axes".
constexpr int NoAllAxesParameter = 5229;

int AskOrientChoice(Velkor::CamBuilder::OrientGeomBuilder* builder, int operation)
{
    return AskJournalledInteger("CAM.OrientGeomBuilder", operation, builder);
}

// The value is a position in choices, so the order of the strings has to match the integers the
// builder stores.
Velkor::UICOMP_enum* OrientChoice(const char* label, int count, const char* const* choices, int value)
{
    Velkor::UICOMP_enum* choice = Velkor::UICOMP_enumFactory::Create(label, count, choices);
    choice->set_value(value);
    return choice;
}

bool Raised(Velkor::UICOMP* widget) { return widget && widget->ask_event() != 0; }

} // namespace

// The result can be null and most callers test it; StoreChoice and SaveMcs rely on update() having
// done so.
Velkor::CamBuilder::OrientGeomBuilder* OrientGeom::GetOrientGeomBuilder() const
{
    return RequiredBuilder<Velkor::CamBuilder::OrientGeomBuilder>(this, GetBuilder(),
                                                                  Velkor::CamBuilder::OrientGeomBuilderClassId);
}

// ---- init ------------------------------------------------------------------------------

void OrientGeom::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::OrientGeomBuilder* builder = GetOrientGeomBuilder();
    // Without a builder or parameter object nothing is made and SetInitialized is not reached, so
    // the other methods cannot count on the widgets.
    if (!builder || !m_paramObject)
        return;
    const char* const mcsAxes[3] = {"XM", "YM", "ZM"};
    set_m_mcs(CreateCsysWidget(builder->GetMcs(), "Specify MCS", "mcs", mcsAxes));

    const char* const purposes[] = {"Local", "Main"};
    set_m_csysPurposeMode(OrientChoice("Purpose", 2, purposes, AskOrientChoice(builder, AskPurpose)));
    const char* const outputs[] = {"##180None", "Use Main MCS", "Fixture Offset", "CSYS Rotation"};
    set_m_specialOutputMode(OrientChoice("Special Output", 4, outputs, AskOrientChoice(builder, AskSpecialOutput)));

    set_m_fixtureOffset(InheritableIntFactory::Create(const_cast<char*>("Fixture Offset"),
                                                      builder->GetFixtureOffsetBuilder()));
    if (m_fixtureOffset)
        m_fixtureOffset->set_parent_builder(builder, "fixture_offset");
    set_m_saveMcs(Velkor::UICOMP_buttonFactory::ActionIcon("Save MCS", "filesave"));
    set_m_linkRcsToMcs(Velkor::UICOMP_toggleFactory::Create("Link RCS to MCS", builder->GetLinkRcsToMcs()));
    m_linkRcsToMcs->set_parent_builder(builder, "link_rcs_to_mcs");

    const char* const rcsAxes[3] = {"XR", "YR", "ZR"};
    set_m_rcs(CreateCsysWidget(builder->GetRcs(), "Specify RCS", "rcs", rcsAxes));
    CreateToolAxis(builder);
    set_m_paramLayout(LayoutCiFactory::Create(m_paramObject, builder->GetLayoutCiBuilder()));
    // The displays come last because UpdateRcs reads the link toggle made above.
    UpdateMcs();
    UpdateRcs();
    SetInitialized(true);
}

Velkor::UICOMP_coord_system* OrientGeom::CreateCsysWidget(Velkor::OM::tag_t csys, const char* prompt,
                                                          const char* property, const char* const (&axes)[3])
{
    UI_XFORM_options_s options{};
    UI_XFORM_init_options(&options);
    Velkor::UICOMP_coord_system* widget = Velkor::UICOMP_coord_systemFactory::Create(prompt, csys, &options, 2);
    widget->set_parent_builder(GetBuilder(), property);
    widget->SetText(prompt);
    widget->set_dynamic_axis_labels(axes[0], axes[1], axes[2]);
    widget->SetOption(true);
    return widget;
}

void OrientGeom::CreateToolAxis(Velkor::CamBuilder::OrientGeomBuilder* builder)
{
    // The flag is read only when the parameter's status is not 2; at status 2 the list keeps its
    // three entries.
    const bool withoutAllAxes = PARAM_ask_status(m_paramObject, NoAllAxesParameter) != 2 &&
                                PARAM_ask_logical(m_paramObject, NoAllAxesParameter);
    const char* const axes[] = {"+Z of MCS", "Fixed Axis", "All Axes"};
    // A count of 2 drops "All Axes" because it stands last, and the positions of the other two,
    // hence their stored values, do not shift.
    set_m_toolAxisMode(OrientChoice("Tool Axis", withoutAllAxes ? 2 : 3, axes, AskOrientChoice(builder, AskToolAxis)));
    set_m_toolAxisVector(Velkor::UICOMP_vectorFactory::Create(nullptr, builder->GetToolAxisVector(), 2));
    m_toolAxisVector->set_parent_builder(builder, "tool_axis_vector");
    m_toolAxisVector->set_option(0);
}

// ---- displays and visibility -----------------------------------------------------------

void OrientGeom::SetVisibilities()
{
    if (m_specialOutputMode && m_csysPurposeMode)
        m_specialOutputMode->set_visibility(m_csysPurposeMode->ask_value() != PurposeMain);
    if (m_rcs && m_linkRcsToMcs)
        m_rcs->set_visibility(!m_linkRcsToMcs->ask_value());
    if (m_toolAxisVector && m_toolAxisMode)
        m_toolAxisVector->set_visibility(m_toolAxisMode->ask_value() == ToolAxisFixed);
}

void OrientGeom::UpdateMcs()
{
    Velkor::CamBuilder::OrientGeomBuilder* builder = GetOrientGeomBuilder();
    const Velkor::OM::tag_t mcs = builder ? builder->GetMcs() : 0;
    if (mcs == 0)
        return;
    MCS_update(mcs);
    MCS_default_display();
}

void OrientGeom::UpdateRcs()
{
    Velkor::CamBuilder::OrientGeomBuilder* builder = GetOrientGeomBuilder();
    if (!builder)
        return;
    // The toggle is asked first since it shows the user's current choice; the builder's flag
    // stands in when there is no toggle. When linked, the RCS display is drawn from the MCS tag,
    // so a changed MCS changes it too.
    const bool linked = m_linkRcsToMcs ? m_linkRcsToMcs->ask_value() : builder->GetLinkRcsToMcs();
    const Velkor::OM::tag_t rcs = linked ? builder->GetMcs() : builder->GetRcs();
    if (rcs == 0)
        return;
    RCS_remove_display();
    RCS_update(rcs);
    RCS_default_display();
}

void OrientGeom::dialog_post_constructor(DLG_cb_data_s* shown)
{
    // The visibilities follow the base call so that they have the last word on what is shown.
    Param::dialog_post_constructor(shown);
    SetVisibilities();
}

bool OrientGeom::okay() { return m_mcs && m_mcs->ask_csys_tag() != 0 && Param::okay(); }

int OrientGeom::StepStatusOf(const Velkor::UICOMP* component) const
{
    // The null test comes first because a null component would otherwise equal a null m_mcs, which
    // is dereferenced below.
    if (!component || component != m_mcs)
        return 1;
    return m_mcs->ask_csys_tag() != 0 ? 2 : 0;
}

// ---- items -----------------------------------------------------------------------------

LayerComponents OrientGeom::OrientComponents(int code) const
{
    // A code without a case gives an empty answer, which makes both callers turn to Param.
    switch (code) {
    case RcsItem: return LayerComponents::Of({m_linkRcsToMcs, m_rcs});
    case McsItem: return LayerComponents::Of({m_mcs});
    case OrientLayoutItem: return LayerComponents::Of({m_paramLayout});
    case FixtureOffsetItem: return LayerComponents::Of({m_fixtureOffset});
    case ToolAxisItem: return LayerComponents::Of({m_toolAxisMode, m_toolAxisVector});
    case PurposeItem: return LayerComponents::Of({m_csysPurposeMode});
    case SpecialOutputItem: return LayerComponents::Of({m_specialOutputMode});
    case SaveMcsItem: return LayerComponents::Of({m_saveMcs});
    default: return {};
    }
}

int OrientGeom::GetComponentCount(int code)
{
    const LayerComponents layer = OrientComponents(code);
    return layer.own ? layer.Count() : Param::GetComponentCount(code);
}

void OrientGeom::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(OrientComponents(code), components, count))
        Param::GetComponents(code, itemIndex, components, count);
}

// ---- events ----------------------------------------------------------------------------

Velkor::OM::UpdateResult OrientGeom::update()
{
    Velkor::CamBuilder::OrientGeomBuilder* builder = GetOrientGeomBuilder();
    if (!builder || !m_mcs)
        return Param::update();
    bool fixedAxisChosen = false;
    // The chain handles one raised widget per call, the first in this order; when the MCS has an
    // event, the branches below are skipped.
    if (Raised(m_mcs)) {
        // The RCS display follows a linked MCS.
        UpdateMcs();
        UpdateRcs();
    } else if (Raised(m_csysPurposeMode)) {
        StoreChoice(m_csysPurposeMode, AskPurpose, SetPurpose);
    } else if (Raised(m_specialOutputMode)) {
        StoreChoice(m_specialOutputMode, AskSpecialOutput, SetSpecialOutput);
    } else if (Raised(m_saveMcs)) {
        SaveMcs();
    } else if (Raised(m_toolAxisMode)) {
        StoreChoice(m_toolAxisMode, AskToolAxis, SetToolAxis);
        fixedAxisChosen = m_toolAxisMode->ask_value() == ToolAxisFixed;
    }
    // Visibility is settled before the focus moves: the vector is hidden until the mode is "Fixed
    // Axis", and the focus has to land on a widget that is showing.
    SetVisibilities();
    if (fixedAxisChosen)
        UIFW_ask_uifw()->SetFocus(m_toolAxisVector);
    return Param::update();
}

// Example: the builder holds purpose 0 and the user picks "Main". The value 1 differs from 0, so
// operation 4 is called with the builder's tag and 1. Picking the held value again returns early
// without a journalled call.
void OrientGeom::StoreChoice(Velkor::UICOMP_enum* choice, int ask, int set)
{
    Velkor::CamBuilder::OrientGeomBuilder* builder = GetOrientGeomBuilder();
    const int value = choice->ask_value();
    if (value == AskOrientChoice(builder, ask))
        return;
    // The first lambda writes; the second reads the builder again and puts its value back in the
    // widget, so the dialog does not go on showing a choice the builder did not take.
    WrittenOrShowingHeld(
        this, [&] { return Journalled("CAM.OrientGeomBuilder")->Call(set, {OM_ask_object_tag(builder), value}); },
        [&] { choice->set_value(AskOrientChoice(builder, ask)); });
}

// Builds a new coordinate system from the matrix and origin of the MCS, leaving the group's own
// one as it is. update() has already checked the builder, hence no test here.
void OrientGeom::SaveMcs()
{
    const Velkor::OM::tag_t mcs = GetOrientGeomBuilder()->GetMcs();
    if (mcs == 0)
        return;
    double origin[3];
    ES_ask_csys_origin(mcs, origin);
    Velkor::OM::tag_t saved = 0;
    if (ES_create_csys_in_wkpt(ES_ask_matrix_tag_of_entity(mcs), 0, origin, false, &saved) == 0)
        DSS_REGEN_regen_object(saved);
}

} // namespace Velkor::CamUI
