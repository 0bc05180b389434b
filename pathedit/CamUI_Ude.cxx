#include "pathedit/CamUI_Ude.hxx"

#include "artisan/PostEvents.hxx"
#include "artisan/Ude.hxx"
#include "artisan/UdeMoveBuilders.hxx"
#include "forma/DialogItem.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "operations/CamUI_UdeSet.hxx"
#include "turning/CamUI_TeachmodePageStart.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.MoveCollection": the builder of a user-defined events move.
constexpr int create_ude_move_builder = 12;
// "CAM.UdeMoveBuilder": the move's event set (builder; out: set).
constexpr int UdeMoveEventSetOperation = 1;

} // namespace

void Ude::implement_destroy() { ReleaseBuilderData(this); }

// A wrong data object leaves the page without builder and editor (reported
// while the host checks its callers), as does a refused builder.
void Ude::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = StartTeachmodePage<Velkor::CamBuilder::UdeMoveBuilder>(
        this, data, create_ude_move_builder, "User Defined Events", false, {__FILE__, __LINE__});
    if (!builder)
        return;
    // Without its event set the page has nothing to edit: no empty editor.
    if (Velkor::CamBuilder::UdeSet* set = EventSet())
        set_m_udeSet(UdeSetFactory::Create("", set));
}

Velkor::CamBuilder::UdeMoveBuilder* Ude::UdeBuilder() const
{
    return dynamic_cast<Velkor::CamBuilder::UdeMoveBuilder*>(GetBuilder());
}

Velkor::CamBuilder::UdeSet* Ude::EventSet() const
{
    Velkor::CamBuilder::UdeMoveBuilder* builder = UdeBuilder();
    if (!builder)
        return nullptr;
    Velkor::OM::tag_t set = 0;
    if (Journalled("CAM.UdeMoveBuilder")->Call(UdeMoveEventSetOperation, {OM_ask_object_tag(builder), &set}) != 0)
        return nullptr;
    return dynamic_cast<Velkor::CamBuilder::UdeSet*>(OM_ask_object_of_tag(set));
}

Velkor::OM::UpdateResult Ude::update()
{
    Velkor::OM::UpdateResult result = Move::update();
    if (!m_udeSet || !m_udeSet->ask_event())
        return result;
    Velkor::CamBuilder::UdeSet* set = EventSet();
    Velkor::CamBuilder::UdePath* path = set ? set->GetUdePath() : nullptr;
    if (path)
        UdeBuilder()->SetUdes(OM_ask_object_tag(path));
    return result;
}

int Ude::ask_num_dialog_items() { return Move::ask_num_dialog_items() + (m_udeSet ? OneDialogItem() : 0); }

void Ude::ask_dialog_items(MT_item_s* items)
{
    Move::ask_dialog_items(items);
    if (m_udeSet)
        FillSingleChildItem(items + Move::ask_num_dialog_items(), m_udeSet);
}

} // namespace Velkor::CamUI
