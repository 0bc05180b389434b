/*
 * Edits one tracking point of a probe: the solid tool's tracking row extended with an axis and a
 * stem top face. A row is created through the factory, which runs InitCreate to obtain a builder
 * from the interface of the running application; implement_init then makes the extra widgets from
 * that builder's values. Edits flow from the widgets to the builder in update(), and DisplayTP
 * reads them back the other way. What this class does not treat itself goes to SolidTracking.
 */
#include "pathedit/CamUI_ProbeTracking.hxx"

#include <vector>

#include "artisan/ProbeTrackingBuilder.hxx"
#include "blocks/Selection.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/System.hxx"
#include "machina/Cutter.hxx"
#include "simulo/Simulation.hxx"
#include "tools/CamUI_TrackingRowCreation.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* ProbeTrackingInterface = "CAM.ProbeTrackingBuilder";

// The numbers count per interface: the 3 that reads the stem top belongs to the probe tracking
// builder, the 3 that creates a builder to "CAM.Tool".
struct ProbeTrackingOperations {
    static constexpr int ReadAxis = 1;
    static constexpr int ReadStemTop = 3;
    // (tool tag, tracking-point tag or 0, out builder tag).
    static constexpr int MachiningCreate = 3;
    static constexpr int InspectionCreate = 1;
};

// The axis block follows the geometry its direction is made from.
constexpr int ProbeTrackingAxisUpdate = 2;
// The selection mask of the stem top's pick.
constexpr int ProbeTrackingStemTopMask = 4;

} // namespace

// The class is checked before the static cast, so a builder of another class gives null instead of
// a wrongly typed pointer. Callers have to test the result.
Velkor::CamBuilder::ProbeTrackingBuilder* ProbeTracking::GetProbeTrackingBuilder()
{
    Velkor::JAX_BUILDER* builder = GetBuilder();
    return IsA(builder, Velkor::CamBuilder::ProbeTrackingBuilderClassId)
               ? static_cast<Velkor::CamBuilder::ProbeTrackingBuilder*>(builder)
               : nullptr;
}

// Operation and interface name must be switched together, since the creating operation is 1 for
// inspection and 3 for machining.
bool ProbeTracking::InitCreate(Velkor::TRACKPOINT* point, Velkor::OM::tag_t tool)
{
    if (Velkor::Cam::InspectionApplication::IsInspectionApplication())
        return InitCreateTrackingRow(this, "CAM.InspectionTool", ProbeTrackingOperations::InspectionCreate, point,
                                     tool);
    return InitCreateTrackingRow(this, "CAM.Tool", ProbeTrackingOperations::MachiningCreate, point, tool);
}

// Without a probe tracking builder the axis, the stem top and both groups are not made here, which
// is why the other methods test these widgets before using them.
void ProbeTracking::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::ProbeTrackingBuilder* builder = GetProbeTrackingBuilder();
    if (!builder)
        return;
    set_m_axis(Velkor::UICOMP_vectorFactory::Create("Axis", builder->GetTPAxisTag(), ProbeTrackingAxisUpdate));
    set_m_stemTop(Velkor::UICOMP_selectionFactory::Create(false, "select_features", "Select Top Face"));
    ::SEL_enable_all_faces(m_stemTop->ask_filter(), false);
    Velkor::SEL_set_mask(m_stemTop, ProbeTrackingStemTopMask);
    m_stemTop->set_label_string("Select Top Face");
    // A zero tag means no face is held, and the selection then starts empty.
    if (const Velkor::OM::tag_t stemTop = builder->GetTPStemTopTag())
        m_stemTop->insert(stemTop);
    m_stemTop->set_cue("Select Stem Top Face Geometry");
    Velkor::UICOMP* stem[] = {m_axis, m_stemTop};
    set_m_stemGroup(Velkor::UICOMP_groupFactory::Create(nat110("Stem"), 2, stem));
    // The offset fields are not created in this method; they have to exist before it runs for the
    // group to hold them.
    Velkor::UICOMP* offsets[] = {m_trackingXOff, m_trackingYOff, m_trackingZOff};
    set_m_offsetGroup(Velkor::UICOMP_groupFactory::Create(nat110("Offsets"), 3, offsets));
    m_offsetGroup->set_expanded(false);
}

Velkor::OM::UpdateResult ProbeTracking::update()
{
    // This event is consumed without touching the builder, so it is answered even when there is
    // none.
    if (m_disTracPoint && m_disTracPoint->ask_event())
        return Velkor::OM::UpdateHandled;
    Velkor::CamBuilder::ProbeTrackingBuilder* builder = GetProbeTrackingBuilder();
    if (m_axis && m_axis->ask_event()) {
        // A zero direction is not written, so the builder keeps its previous axis.
        const Velkor::OM::tag_t axis = m_axis->ask_direction_tag();
        if (!axis || !builder)
            return Velkor::OM::UpdateNotHandled;
        // The host offers no journalled write of the axis, as of the location.
        builder->SetTPAxisTag(axis);
        return Velkor::OM::UpdateHandled;
    }
    if (m_stemTop && m_stemTop->ask_event()) {
        std::vector<Velkor::SEL_object_s> picked;
        m_stemTop->ask_last_selected(&picked, nullptr);
        // An emptied selection keeps the builder's face.
        if (picked.empty() || !builder)
            return Velkor::OM::UpdateNotHandled;
        // The last entry wins: if faces A and B are reported in that order, B is written.
        builder->SetTPStemTopTag(picked.back().tag);
        return Velkor::OM::UpdateHandled;
    }
    return SolidTracking::update();
}

// Unbinds the two widgets this class adds, after the base has dealt with its own.
void ProbeTracking::ClearParentBuilders()
{
    SolidTracking::ClearParentBuilders();
    if (m_stemTop)
        m_stemTop->set_parent_builder(nullptr, nullptr);
    if (m_axis)
        m_axis->set_parent_builder(nullptr, nullptr);
}

// Refuses the null tag before the base is asked; every other tag is judged by the base alone.
bool ProbeTracking::IsSelectionValid(Velkor::OM::tag_t entity, int acceptAny, bool allowPoints)
{
    return entity != 0 && SolidTracking::IsSelectionValid(entity, acceptAny, allowPoints);
}

// The location takes what a tracking point is picked on; the stem top any
// face the selection offers.
bool ProbeTracking::filter(Velkor::UICOMP* field, Velkor::OM::tag_t* candidate)
{
    // Starts true so that for fields other than these two the base decides alone.
    bool valid = true;
    if (field && field == m_location)
        valid = candidate && IsSelectionValid(*candidate, false, true);
    else if (field && field == m_stemTop)
        valid = candidate && IsSelectionValid(*candidate, true, true);
    // Called before the results are combined, so the base sees the candidate even when it has
    // already been refused here.
    const bool base = SolidTracking::filter(field, candidate);
    return valid && base;
}

// Refreshes the widgets from the builder through journalled reads. A refused read is reported and
// leaves that widget showing what it had, and the base's display still follows.
void ProbeTracking::DisplayTP()
{
    if (!GetBuilder())
        return;
    const Velkor::OM::tag_t tag = OM_ask_object_tag(GetBuilder());
    Velkor::OM::tag_t axis = 0;
    if (m_axis && AcceptedOrReported(
                      this, Journalled(ProbeTrackingInterface)->Call(ProbeTrackingOperations::ReadAxis, {tag, &axis})))
        m_axis->set_direction_tag(axis);
    Velkor::OM::tag_t stemTop = 0;
    if (m_stemTop &&
        AcceptedOrReported(
            this, Journalled(ProbeTrackingInterface)->Call(ProbeTrackingOperations::ReadStemTop, {tag, &stemTop}))) {
        // Emptied first so the earlier face does not remain beside the new one; when the builder
        // holds no face, the selection stays empty.
        m_stemTop->remove_all();
        if (stemTop)
            m_stemTop->insert(stemTop);
    }
    SolidTracking::DisplayTP();
}

// The list must stay the same as in ask_dialog_items, or count and items drift apart. Axis and
// stem top are absent because they appear inside the stem group.
int ProbeTracking::ask_num_dialog_items()
{
    return CountMadeWidgets({m_name, m_location, m_stemGroup, m_tlAdjReg, m_offsetGroup});
}

void ProbeTracking::ask_dialog_items(MT_item_s* items)
{
    FillMadeWidgetItems(items, {m_name, m_location, m_stemGroup, m_tlAdjReg, m_offsetGroup});
}

// The lambda lets the shared row creation call this class's own InitCreate, where the
// application's interface is chosen.
ProbeTracking* ProbeTrackingFactory::Create(Velkor::TRACKPOINT* point, Velkor::OM::tag_t tool)
{
    return CreateTrackingRow<ProbeTracking>(
        ProbeTrackingClassId, point, tool,
        [](ProbeTracking& row, Velkor::TRACKPOINT* at, Velkor::OM::tag_t of) { return row.InitCreate(at, of); });
}

} // namespace Velkor::CamUI
