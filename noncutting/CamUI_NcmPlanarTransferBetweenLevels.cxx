#include "noncutting/CamUI_NcmPlanarTransferBetweenLevels.hxx"

#include "artisan/NcmBuilders.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "frameset/Widgets.hxx"
#include "noncutting/CamUI_NcmTransferChoices.hxx"

namespace Velkor::CamUI {

namespace {

// The choice is the builder's value: the enum is bound and writes it.
constexpr NcmTransferChoice BetweenLevelsChoices[] = {
    {"Previous Plane", 0, "ncm_planar_between_levels_type_plane", true},
    {"Direct", 1, "ncm_planar_between_levels_type_direct", false},
    {"##10Clearance", 2, "ncm_planar_between_levels_type_clear", false},
};
constexpr NcmTransferTable BetweenLevels{BetweenLevelsChoices, 0, -1, "ncm_planar_between_levels_type"};

} // namespace

// Without a planar non-cutting builder the panel makes no widgets.
void NcmPlanarTransferBetweenLevels::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::NcmPlanarBuilder* builder = NcmPlanarBuilderOf(this);
    if (!builder)
        return;
    const int code = builder->GetTransferBetweenLevelsType();
    set_m_transferType(MakeTransferTypeChoice("Transfer Type", BetweenLevels, code, builder));
    // A code the table does not list is no choice: binding leaves the one shown.
    m_transferType->set_parent_builder(builder, "transfer_between_levels_type");
    set_m_safeDistance(
        MakeDistanceField("Safe Clearance Distance", builder->GetTransferBetweenLevelsSafeDistanceBuilder()));
    m_safeDistance->set_cue("Safe Clearance Distance");
    Velkor::UICOMP* members[] = {m_transferType, m_safeDistance};
    set_m_group(Velkor::UICOMP_groupFactory::Create("Between Levels", 2, members));
    UpdateVisibility();
}

void NcmPlanarTransferBetweenLevels::UpdateVisibility()
{
    ShowTransferDistance(BetweenLevels, m_transferType, m_safeDistance);
}

const char* NcmPlanarTransferBetweenLevels::AskImageForActiveChild(Velkor::OM::Object* child)
{
    const char* key = TransferWidgetKey(BetweenLevels, m_transferType, m_safeDistance, child,
                                        "ncm_planar_between_levels_safe_dist");
    return key ? key : NcmNoPicture;
}

// The type is bound: the builder takes its value without a journalled write.
Velkor::OM::UpdateResult NcmPlanarTransferBetweenLevels::update()
{
    TakeTransferType(this, BetweenLevels, m_transferType, BoundTransferType);
    return Velkor::OM::UpdateNotHandled;
}

int NcmPlanarTransferBetweenLevels::ask_num_dialog_items() { return CountMadeWidgets({m_group}); }

void NcmPlanarTransferBetweenLevels::ask_dialog_items(MT_item_s* items)
{
    FillMadeWidgetItems(items, {m_group});
    UpdateVisibility();
}

} // namespace Velkor::CamUI
