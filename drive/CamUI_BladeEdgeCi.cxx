/*
 * Makes the fields of one blade edge from its builder and decides which of them show. InitCreate
 * keeps the builder and implement_init makes the widgets from the values it holds. After that the
 * panel's owner drives visibility through the Set and Update methods, which read the edge kind,
 * definition and edge point from the builder rather than from the widgets. Two availability flags
 * gate the extension fields. The edge definition is written through the journal, while the flag
 * for using the edge point is set on the builder directly.
 */
#include "drive/CamUI_BladeEdgeCi.hxx"

#include <cstring>

#include "artisan/BladeBuilders.hxx"
#include "artisan/Inheritable.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_ProcessWide.hxx"
#include "kernos/System.hxx"

namespace Velkor::CamUI {

namespace {

// The edge definition's journalled setter: (builder tag, definition).
constexpr const char* BladeEdgeInterface = "CAM.BladeEdge";
constexpr int SetEdgeDefinitionOperation = 1;
constexpr const char* EdgeDefinitionProperty = "edge_definition";

// -1 until the environment was asked.
ProcessWide<int> bladeAngleTrimming(-1);

// Fields may be null: before implement_init has run none is made here, and a leading edge gets no
// "Edge Definition" at all.
void ShowIfMade(Velkor::UICOMP* field, bool shown)
{
    if (field)
        field->set_visibility(shown);
}

} // namespace

bool AngleTrimmingEnabled()
{
    // A negative value means not asked yet, so the environment is read on the first call and later
    // changes to it go unnoticed. Only an unset variable or exactly "0" gives 0; "off" or "00"
    // gives 1.
    if (*bladeAngleTrimming < 0) {
        const char* value = ENV_translate_variable("VQII_CAM_5AXIS_ENABLE_ANGLE_TRIMMING");
        *bladeAngleTrimming = value && std::strcmp(value, "0") != 0 ? 1 : 0;
    }
    return *bladeAngleTrimming == 1;
}

void BladeEdgeCi::InitCreate(Velkor::CamBuilder::BladeEdge* builder)
{
    // Without a builder or its parameter object nothing is made, and the other methods then find
    // null fields. The builder is kept before init because implement_init fetches it through
    // EdgeBuilder and uses its argument only for a null test.
    if (!builder || !builder->GetParamObject())
        return;
    SetCompBuilder(builder);
    init(builder);
    post_init();
}

Velkor::CamBuilder::BladeEdge* BladeEdgeCi::EdgeBuilder() const
{
    // The cast is unchecked and relies on InitCreate having stored a BladeEdge; a null builder
    // comes back as null, which callers test for.
    return static_cast<Velkor::CamBuilder::BladeEdge*>(GetCompBuilder());
}

void BladeEdgeCi::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::BladeEdge* builder = EdgeBuilder();
    if (!data || !builder)
        return;
    // Only a trailing edge can copy another edge, so m_edgeDefinition is made for that kind alone.
    // The labels follow the order of EdgeDefinition, 0 for the leading edge's settings and 1 for
    // its own, as the held number is set as the value.
    const bool trailing = builder->GetEdgeType() == TrailingEdge;
    if (trailing) {
        const char* const definitions[] = {"Same as Leading Edge", "Specify"};
        set_m_edgeDefinition(Velkor::UICOMP_enumFactory::Create("Edge Definition", 2, definitions));
        m_edgeDefinition->set_value(builder->GetEdgeDefinition());
        m_edgeDefinition->set_parent_builder(builder, EdgeDefinitionProperty);
    }
    const char* const points[] = {"Along Blade Direction", "Along Part Axis"};
    set_m_bladeEdgePoint(Velkor::UICOMP_enumFactory::Create("Blade Edge Point", 2, points));
    m_bladeEdgePoint->set_value(builder->GetEdgePoint());
    m_bladeEdgePoint->set_parent_builder(builder, "blade_edge_point");
    // A trailing edge starts with its own edge point hidden and unused, so UpdateFromLeadingEdge
    // goes by the leading edge's point until SetEdgePointVisibility(true) is called.
    if (trailing) {
        m_bladeEdgePoint->set_visibility(false);
        builder->SetEdgePointUsed(false);
    }
    // Both back-off fields are made for either kind of edge; ShowBackoffFields later picks the one
    // that suits the edge point.
    set_m_angle(InheritableDoubleFactory::Create(const_cast<char*>("Angle"), builder->GetBackoffAngle()));
    set_m_distance(InheritableToolDepFactory::Create(const_cast<char*>("Distance"), builder->GetBackoffDistance()));
    set_m_tangentialExtension(InheritableToolDepFactory::Create(const_cast<char*>("Tangential Extension"),
                                                                builder->GetExtendTangentialDistance()));
    set_m_radialExtension(InheritableToolDepFactory::Create(const_cast<char*>("Radial Extension"),
                                                            builder->GetExtendRadialDistance()));
}

int BladeEdgeCi::SetEdgeDefinitionOptions(const int* options, const bool* visible, int count)
{
    if (!m_edgeDefinition)
        return -1;
    const int before = m_edgeDefinition->ask_value();
    // A null array skips the loop, but the current choice is still checked against the visibility
    // the list already has.
    for (int i = 0; options && visible && i < count; ++i)
        m_edgeDefinition->set_option_visibility(options[i], visible[i]);
    const int choices = static_cast<int>(m_edgeDefinition->ask_choices().size());
    // Only a choice these options hide gives way: a held definition the list
    // has no choice for stays the builder's until the user picks.
    if (before < 0 || before >= choices || m_edgeDefinition->ask_enum_visibility(before))
        return before;
    // Takes the first choice still shown. With "Same as Leading Edge" (0) chosen and just hidden,
    // option 1 is written; if every choice is hidden, nothing is written and the old one stays.
    for (int option = 0; option < choices; ++option) {
        if (!m_edgeDefinition->ask_enum_visibility(option))
            continue;
        Velkor::CamBuilder::BladeEdge* builder = EdgeBuilder();
        if (!builder) {
            m_edgeDefinition->set_value(option);
            break;
        }
        // The definition reaches the builder through the journal alone.
        // Refused or raised, the builder keeps its own, and the list goes on
        // offering it.
        if (WrittenOrShowingHeld(
                this,
                [&] {
                    return Journalled(BladeEdgeInterface)
                        ->Call(SetEdgeDefinitionOperation, {OM_ask_object_tag(builder), option});
                },
                [&] { m_edgeDefinition->set_option_visibility(before, true); }))
            ShowUnwritten(m_edgeDefinition, option, builder, EdgeDefinitionProperty);
        // One attempt only: after a refusal no further choice is tried.
        break;
    }
    // This is the choice from before the call even when another was written, so a caller must ask
    // the list for the present one.
    return before;
}

// Shows at most one of the two fields. Along the blade direction without angle trimming neither
// shows, and a value outside EdgePoint leaves both as they were.
void BladeEdgeCi::ShowBackoffFields(int edgePoint)
{
    if (edgePoint == AlongBladeDirection) {
        ShowIfMade(m_distance, false);
        ShowIfMade(m_angle, AngleTrimmingEnabled());
    } else if (edgePoint == AlongPartAxis) {
        ShowIfMade(m_distance, true);
        ShowIfMade(m_angle, false);
    }
}

// An extension that is not available is left untouched, so passing true cannot bring back a field
// its setter has hidden.
void BladeEdgeCi::ShowAvailableExtensions(bool shown)
{
    if (m_tangentialExtensionAvailable)
        ShowIfMade(m_tangentialExtension, shown);
    if (m_radialExtensionAvailable)
        ShowIfMade(m_radialExtension, shown);
}

// Works in two passes, and the second wins for the back-off fields. With "Specify" and a leading
// point of 1, the first pass shows "Distance"; if the edge uses its own point and that is 0, the
// second hides it again and offers "Angle" when trimming is on.
void BladeEdgeCi::UpdateFromLeadingEdge(int leadingPoint)
{
    Velkor::CamBuilder::BladeEdge* builder = EdgeBuilder();
    if (!builder || builder->GetEdgeType() != TrailingEdge)
        return;
    // With "Edge Definition" hidden this pass is skipped, and only an edge point of its own can
    // change the fields.
    if (m_edgeDefinition && m_edgeDefinition->ask_visibility()) {
        if (builder->GetEdgeDefinition() == SameAsLeadingEdge) {
            ShowIfMade(m_distance, false);
            ShowIfMade(m_angle, false);
            ShowAvailableExtensions(false);
        } else if (builder->GetEdgeDefinition() == SpecifyEdge &&
                   (leadingPoint == AlongBladeDirection || leadingPoint == AlongPartAxis)) {
            ShowBackoffFields(leadingPoint);
            ShowAvailableExtensions(true);
        }
    }
    if (builder->IsEdgePointUsed()) {
        if (m_bladeEdgePoint)
            m_bladeEdgePoint->set_value(builder->GetEdgePoint());
        ShowBackoffFields(builder->GetEdgePoint());
    }
}

void BladeEdgeCi::UpdateEdgePointFields()
{
    Velkor::CamBuilder::BladeEdge* builder = EdgeBuilder();
    if (builder && builder->GetEdgeType() == LeadingEdge)
        ShowBackoffFields(builder->GetEdgePoint());
}

// The flag is kept for later calls of ShowAvailableExtensions. The field itself changes at once,
// whatever the edge definition says, so UpdateFromLeadingEdge has to follow where the definition
// should hide it.
void BladeEdgeCi::SetTangentialExtensionAvailable(bool available)
{
    set_m_tangentialExtensionAvailable(available);
    ShowIfMade(m_tangentialExtension, available);
}

void BladeEdgeCi::SetRadialExtensionAvailable(bool available)
{
    set_m_radialExtensionAvailable(available);
    ShowIfMade(m_radialExtension, available);
}

void BladeEdgeCi::SetEdgePointVisibility(bool visible)
{
    ShowIfMade(m_bladeEdgePoint, visible);
    // The flag goes with the visibility for a trailing edge only, since UpdateFromLeadingEdge is
    // what reads it; a leading edge goes by its own point in any case.
    Velkor::CamBuilder::BladeEdge* builder = EdgeBuilder();
    if (builder && builder->GetEdgeType() == TrailingEdge)
        builder->SetEdgePointUsed(visible);
}

void BladeEdgeCi::SetEdgeDefinitionVisibility(bool visible) { ShowIfMade(m_edgeDefinition, visible); }

// A trailing edge of its own shows its fields as they are held.
Velkor::OM::UpdateResult BladeEdgeCi::update()
{
    // The event is only claimed here; the fields that depend on the edge point change when
    // UpdateEdgePointFields or UpdateFromLeadingEdge is called.
    if (m_bladeEdgePoint && m_bladeEdgePoint->ask_event())
        return Velkor::OM::UpdateHandled;
    if (!m_edgeDefinition || !m_edgeDefinition->ask_event())
        return Velkor::OM::UpdateNotHandled;
    if (m_edgeDefinition->ask_value() == SpecifyEdge)
        for (Velkor::UICOMP* field : {static_cast<Velkor::UICOMP*>(m_distance),
                                      static_cast<Velkor::UICOMP*>(m_tangentialExtension),
                                      static_cast<Velkor::UICOMP*>(m_radialExtension)})
            if (field)
                field->refresh_dialog();
    return Velkor::OM::UpdateHandled;
}

} // namespace Velkor::CamUI
