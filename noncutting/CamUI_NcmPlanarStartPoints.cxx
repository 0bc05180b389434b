/*
 * Builds the start point settings of planar milling as nested groups: the overlap distance, the
 * region start points, the pre-drill points and a hidden output choice. implement_init reads each
 * starting value from the planar non-cutting builder and makes the widgets before the groups that
 * hold them. Later events arrive in update, which writes changed point lists back through
 * WritePointSet and shows or hides a distance when its option changes. The dialog receives just
 * the outermost group, through which the rest is reached.
 */
#include "noncutting/CamUI_NcmPlanarStartPoints.hxx"

#include <string>
#include <vector>

#include "artisan/NcmBuilders.hxx"
#include "cutting/CamUI_PointSet.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_OptionalInput.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_Visibility.hxx"
#include "kernos/Memory.hxx"

namespace Velkor::CamUI {

namespace {

using PlanarBuilder = Velkor::CamBuilder::NcmPlanarBuilder;

// Each operation number goes to WritePointSet together with the getter of the same list, so number
// and getter must be changed as a pair.
constexpr int SetRegionStartPointsOperation = 13;
constexpr int SetPredrillPointsOperation = 20;
// The index in this array is the value exchanged with the builder: 0 is Mid Point and 1 is Corner.
// RegionStartTypeKeys follows the same order. A new entry belongs in both arrays, and the count 2
// given to the enum widget and the range test in AskImageForActiveChild must follow.
constexpr const char* RegionStartTypes[] = {"Mid Point", "Corner"};
constexpr const char* RegionStartTypeKeys[] = {"ncm_planar_spp_reg_start_type_mid_point",
                                               "ncm_planar_spp_reg_start_type_corner"};
constexpr const char* PredrillOutputs[] = {"##169None", "All Regions", "Bottom Regions"};

// A list of picked points of the builder, read by `get`.
PointSet* MakeStartPointSet(PlanarBuilder* builder, void (PlanarBuilder::*get)(int*, Velkor::OM::tag_t**) const,
                            const char* pointTitle)
{
    // The getter hands over an array that this function has to release. Both variables start as
    // empty, so a getter that sets nothing yields a set with count 0.
    int count = 0;
    Velkor::OM::tag_t* points = nullptr;
    (builder->*get)(&count, &points);
    PointSet* set = PointSetFactory::Create("Select Points", pointTitle, count, points, true, false, true);
    // Freed only after Create has received the points; freeing earlier would pass it a dangling
    // array.
    SM_free(points);
    return set;
}

// The option and its distance, shown while the option is set.
OptionalInput* MakeEffectOption(PlanarBuilder* builder, bool initial, const char* property)
{
    // A non-const string supplies a writable character pointer through data(), which a string
    // literal cannot.
    std::string label = "Effective Distance";
    OptionalInput* option = OptionalInputFactory::Create(label.data(), initial);
    option->set_parent_builder(builder, property);
    option->set_cue("Effective Distance");
    return option;
}

// A titled group of `members`, closed.
Velkor::UICOMP_group* MakeClosedGroup(const char* title, std::vector<Velkor::UICOMP*> members)
{
    // The vector is taken by value so that data() gives a modifiable pointer array. It ends with
    // this function, while the widgets it points to live on.
    Velkor::UICOMP_group* group =
        Velkor::UICOMP_groupFactory::Create(title, static_cast<int>(members.size()), members.data());
    group->set_group_expanded_state(false);
    return group;
}

bool OptionIsSet(OptionalInput* option) { return option && option->GetValue(); }

} // namespace

// Without a planar non-cutting builder the panel makes no widgets.
void NcmPlanarStartPoints::implement_init(Velkor::OM::MethodicObject*)
{
    PlanarBuilder* builder = NcmPlanarBuilderOf(this);
    if (!builder)
        return;
    // The setter comes first because the following lines work through the member it fills. The
    // same pattern holds for every widget below.
    set_m_overlapDistance(MakeDistanceField("Overlap Distance", builder->GetOverlapDistanceBuilder()));
    m_overlapDistance->set_with_group(true);
    m_overlapDistance->set_title("Overlap Distance");

    set_m_defaultRegionStartType(Velkor::UICOMP_enumFactory::Create("Default Region Start", 2, RegionStartTypes));
    m_defaultRegionStartType->set_value(builder->GetDefaultRegionStartType());
    m_defaultRegionStartType->set_parent_builder(builder, "default_region_start_type");

    set_m_regionStartPoints(MakeStartPointSet(builder, &PlanarBuilder::GetRegionStartPoints, "Region Start Point"));
    set_m_startPointsUseEffectDist(
        MakeEffectOption(builder, builder->GetStartPointsUseEffectDist(), "start_points_use_effect_dist"));
    set_m_startPointsEffectDist(MakeDistanceField("Distance", builder->GetStartPointsEffectDistBuilder()));
    // Sets the state for the first display from the builder; afterwards update keeps it in step
    // with the option. With the option stored as false, the distance starts hidden and appears
    // once the user sets the option.
    m_startPointsEffectDist->set_visibility(builder->GetStartPointsUseEffectDist());
    m_startPointsEffectDist->set_cue("Effective Distance");
    // The group takes plain pointers, so its four members must exist by now. Their order in the
    // list is the order given to the group.
    set_m_regionStartPointsGroup(MakeClosedGroup("Region Start Points", {m_defaultRegionStartType, m_regionStartPoints,
                                                                         m_startPointsUseEffectDist,
                                                                         m_startPointsEffectDist}));

    set_m_predrillPoints(MakeStartPointSet(builder, &PlanarBuilder::GetPredrillPoints, "Pre-Drill Point"));
    set_m_predrillPointsUseEffectDist(
        MakeEffectOption(builder, builder->GetPredrillPointsUseEffectDist(), "predrill_points_use_effect_dist"));
    set_m_predrillPointsEffectDist(MakeDistanceField("Distance", builder->GetPredrillPointsEffectDistBuilder()));
    m_predrillPointsEffectDist->set_visibility(builder->GetPredrillPointsUseEffectDist());
    m_predrillPointsEffectDist->set_cue("Effective Distance");
    set_m_predrillPointsGroup(MakeClosedGroup(
        "Pre-Drill Points", {m_predrillPoints, m_predrillPointsUseEffectDist, m_predrillPointsEffectDist}));

    set_m_predrillPointsOutput(Velkor::UICOMP_enumFactory::Create("Save for Point-to-Point", 3, PredrillOutputs));
    m_predrillPointsOutput->set_value(builder->GetPredrillPointsOutput());
    m_predrillPointsOutput->set_parent_builder(builder, "predrill_points_output");
    // The output of pre-drill points stays bound but is never shown.
    set_m_predrillPointsOutputGroup(MakeClosedGroup("Output Pre-Drill Points", {m_predrillPointsOutput}));
    m_predrillPointsOutputGroup->set_visibility(false);

    // The hidden output group is still a member, so the count stays 4. Changing this array means
    // changing the count passed to Create as well.
    Velkor::UICOMP* members[] = {m_overlapDistance, m_regionStartPointsGroup, m_predrillPointsGroup,
                                 m_predrillPointsOutputGroup};
    set_m_group(Velkor::UICOMP_groupFactory::Create("Start Points", 4, members));
    m_group->set_with_group(false);
}

Velkor::OM::UpdateResult NcmPlanarStartPoints::update()
{
    PlanarBuilder* builder = NcmPlanarBuilderOf(this);
    // One branch runs per call, and the point lists are asked first. The null tests cover a panel
    // whose widgets were never made for want of a builder; they also keep the lambdas below from
    // being used in that case.
    if (m_regionStartPoints && m_regionStartPoints->ask_event()) {
        WritePointSet(
            m_regionStartPoints, builder, "CAM.NcmPlanarBuilder", SetRegionStartPointsOperation,
            [builder](int* count, Velkor::OM::tag_t** points) { builder->GetRegionStartPoints(count, points); });
    } else if (m_predrillPoints && m_predrillPoints->ask_event()) {
        WritePointSet(m_predrillPoints, builder, "CAM.NcmPlanarBuilder", SetPredrillPointsOperation,
                      [builder](int* count, Velkor::OM::tag_t** points) { builder->GetPredrillPoints(count, points); });
    } else if (m_defaultRegionStartType && m_defaultRegionStartType->ask_event()) {
        keyboard_focus_notify(m_defaultRegionStartType, true);
    } else {
        // Each option drives its own distance.
        const std::pair<OptionalInput*, InheritableToolDep*> options[] = {
            {m_startPointsUseEffectDist, m_startPointsEffectDist},
            {m_predrillPointsUseEffectDist, m_predrillPointsEffectDist}};
        // Both options are checked independently, so start points and pre-drill points never
        // affect each other's distance. The new state is read from the option widget, not from the
        // builder: an option just cleared gives false and hides its distance.
        for (const auto& [option, distance] : options)
            if (option && option->ask_event())
                ShowIfPresent(distance, OptionIsSet(option));
    }
    return Velkor::OM::UpdateNotHandled;
}

const char* NcmPlanarStartPoints::AskImageForActiveChild(Velkor::OM::Object* child)
{
    // This test must stay ahead of the comparisons: an unmade widget is a null pointer, and a null
    // child would match it and return the wrong key.
    if (!child)
        return NcmNoPicture;
    if (child == m_defaultRegionStartType) {
        const int type = m_defaultRegionStartType->ask_value();
        // The range test guards the array index. Value 1 gives the corner key, while a value other
        // than 0 or 1 falls back to the general key without a suffix.
        return type == 0 || type == 1 ? RegionStartTypeKeys[type] : "ncm_planar_spp_reg_start_type";
    }
    // An option and its distance share one key, as do the pre-drill points and their output
    // choice. Children missing from this table, such as the groups, get NcmNoPicture.
    const struct {
        const Velkor::OM::Object* widget;
        const char* key;
    } keys[] = {
        {m_overlapDistance, "ncm_planar_spp_overlap_dist"},
        {m_regionStartPoints, "ncm_planar_spp_start_points"},
        {m_startPointsUseEffectDist, "ncm_planar_spp_sp_effect_dist"},
        {m_startPointsEffectDist, "ncm_planar_spp_sp_effect_dist"},
        {m_predrillPoints, "ncm_planar_spp_predrill_points"},
        {m_predrillPointsOutput, "ncm_planar_spp_predrill_points"},
        {m_predrillPointsUseEffectDist, "ncm_planar_spp_pp_effect_dist"},
        {m_predrillPointsEffectDist, "ncm_planar_spp_pp_effect_dist"},
    };
    for (const auto& entry : keys)
        if (child == entry.widget)
            return entry.key;
    return NcmNoPicture;
}

// Counts the outer group alone, and ask_dialog_items must fill from the same list.
int NcmPlanarStartPoints::ask_num_dialog_items() { return CountMadeWidgets({m_group}); }

void NcmPlanarStartPoints::ask_dialog_items(MT_item_s* items)
{
    FillMadeWidgetItems(items, {m_group});
    UpdateVisibility();
}

} // namespace Velkor::CamUI
