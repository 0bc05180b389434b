/*
 * Shows a planar builder's move between cut regions as a group of two widgets, a type choice and a
 * safe clearance distance. One constant table pairs each label with a builder code, a picture key
 * and a flag, and the code that makes, shows, pictures and reads the choice works from it.
 * implement_init has to run first, because the other methods work on the members it sets.
 */
#include "noncutting/CamUI_NcmPlanarTransferBetweenRegions.hxx"

#include "artisan/NcmBuilders.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "frameset/Widgets.hxx"
#include "noncutting/CamUI_NcmTransferChoices.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int SetBetweenRegionsTypeOperation = 35;

// A row's position is the choice the enum holds, while the second column is the builder's code,
// and the two differ: "Previous Plane" is choice 3 with code 1, "Blank Plane" is choice 6 with
// code 4. Keep the code with its label when moving rows.
constexpr NcmTransferChoice BetweenRegionsChoices[] = {
    {"Clearance - Tool Axis", 0, "ncm_planar_between_regions_type_clear", false},
    {"Clearance - Shortest Distance", 5, "ncm_planar_between_regions_type_short_dist", false},
    {"Clearance - Cut Plane", 6, "ncm_planar_between_regions_type_cut_plane", false},
    {"Previous Plane", 1, "ncm_planar_between_regions_type_plane", true},
    {"Direct", 2, "ncm_planar_between_regions_type_direct", false},
    {"Lowest Safe Z", 3, "ncm_planar_between_regions_type_safe_z", true},
    {"Blank Plane", 4, "ncm_planar_between_regions_type_blank_plane", true},
};
constexpr NcmTransferTable BetweenRegions{BetweenRegionsChoices, 0, 2, "ncm_planar_between_regions_type"};

} // namespace

// Without a planar non-cutting builder the panel makes no widgets.
void NcmPlanarTransferBetweenRegions::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::NcmPlanarBuilder* builder = NcmPlanarBuilderOf(this);
    if (!builder)
        return;
    set_m_transferType(
        MakeTransferTypeChoice("Transfer Type", BetweenRegions, builder->GetTransferBetweenRegionsType(), builder));
    set_m_safeDistance(
        MakeDistanceField("Safe Clearance Distance", builder->GetTransferBetweenRegionsSafeDistanceBuilder()));
    m_safeDistance->set_cue("Safe Clearance Distance");
    Velkor::UICOMP* members[] = {m_transferType, m_safeDistance};
    set_m_group(Velkor::UICOMP_groupFactory::Create("Between Regions", 2, members));
    // Comes last because it needs both widgets and the loaded type.
    UpdateVisibility();
}

void NcmPlanarTransferBetweenRegions::UpdateVisibility()
{
    ShowTransferDistance(BetweenRegions, m_transferType, m_safeDistance);
}

const char* NcmPlanarTransferBetweenRegions::AskImageForActiveChild(Velkor::OM::Object* child)
{
    const char* key = TransferWidgetKey(BetweenRegions, m_transferType, m_safeDistance, child,
                                        "ncm_planar_between_regions_safe_dist");
    return key ? key : NcmNoPicture;
}

Velkor::OM::UpdateResult NcmPlanarTransferBetweenRegions::update()
{
    // The enum is not bound to a builder property here, since its positions are not the builder's
    // codes. The helper therefore gets the table, the operation number and the getter of the
    // current code.
    TakeTransferType(this, BetweenRegions, m_transferType, SetBetweenRegionsTypeOperation,
                     &Velkor::CamBuilder::NcmPlanarBuilder::GetTransferBetweenRegionsType);
    return Velkor::OM::UpdateNotHandled;
}

// Must name the same widgets as ask_dialog_items, so that the count agrees with the items filled
// in.
int NcmPlanarTransferBetweenRegions::ask_num_dialog_items() { return CountMadeWidgets({m_group}); }

void NcmPlanarTransferBetweenRegions::ask_dialog_items(MT_item_s* items)
{
    FillMadeWidgetItems(items, {m_group});
    UpdateVisibility();
}

} // namespace Velkor::CamUI
