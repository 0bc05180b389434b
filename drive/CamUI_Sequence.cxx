/*
 * Builds a drop-down of six sequencing orders bound to a builder and keeps the choice valid when
 * some orders are withdrawn. InitCreate must come first: it stores the widget and the builder that
 * SetInOutVisibility later changes together, and until then SetInOutVisibility does nothing.
 */
#include "drive/CamUI_Sequence.hxx"

#include "artisan/BoundaryFlowBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "kernos/Error.hxx"
#include "machina/Param.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int SequencingCount = 6;

bool IsInOutOrder(int value)
{
    return value == InsideOut || value == OutsideIn || value == InsideOutAlternate || value == OutsideInAlternate;
}

} // namespace

void Sequence::InitCreate(Velkor::CamBuilder::Sequence* builder)
{
    if (!builder || !builder->GetParamObject())
        return;
    // A label's place is the value stored in the builder, so both tables follow the Sequencing
    // enum: index 2 is SteepLast in each.
    const char* const orders[SequencingCount] = {"Inside-Out",  "Outside-In",           "Steep Last",
                                                 "Steep First", "Inside-Out Alternate", "Outside-In Alternate"};
    const char* const pictures[SequencingCount] = {"inside_out", "outside_in",           "bottom_up",
                                                   "top_down",   "inside_out_alternate", "outside_in_alternate"};
    Velkor::UICOMP_enum* sequencing = Velkor::UICOMP_enumFactory::Create("Sequencing", SequencingCount, orders);
    sequencing->set_bitmaps(SequencingCount, pictures);
    sequencing->set_value(builder->GetSequencing());
    if (MACH__checking_level > 0)
        OM_check_ptr_class(__FILE__, __LINE__, builder, Velkor::OM::MethodicObjectClassId);
    sequencing->set_parent_builder(builder, "type");
    set_m_sequence(sequencing);
    m_sequenceBuilder = builder;
    sequencing->SetHQBitmap(false);
    init(builder->GetParamObject());
    CallPostInit(this);
}

// The builder is told of a moved choice itself: a bound widget the library
// sets is not to be trusted to carry its value there.
void Sequence::SetInOutVisibility(bool visible)
{
    if (!m_sequence)
        return;
    for (int choice : {InsideOut, OutsideIn, InsideOutAlternate, OutsideInAlternate})
        m_sequence->set_option_visibility(choice, visible);
    // Only a chosen order that has just been hidden needs replacing; SteepLast and SteepFirst stay
    // as they are.
    if (visible || !IsInOutOrder(m_sequence->ask_value()))
        return;
    const int count = static_cast<int>(m_sequence->ask_choices().size());
    for (int choice = 0; choice < count; ++choice) {
        // With InsideOut chosen and hidden, 0 and 1 are skipped and 2, SteepLast, is taken if it
        // is still offered. When no choice is visible the loop ends and the old value stays.
        if (!m_sequence->ask_enum_visibility(choice))
            continue;
        m_sequence->set_value(choice);
        if (m_sequenceBuilder)
            m_sequenceBuilder->SetSequencing(choice);
        return;
    }
}

int Sequence::ask_num_dialog_items() { return OneDialogItem(); }

void Sequence::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_sequence); }

} // namespace Velkor::CamUI
