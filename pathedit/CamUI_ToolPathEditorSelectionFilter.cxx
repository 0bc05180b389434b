/*
 * Builds a filter list and a range selection into one unlabelled group and routes their events in
 * update(). A filter choice goes to the root container, while a range selection is turned into a
 * list of sub-operations and handed to the navigator. InitCreate has to store the container and
 * the navigator before the widgets are built, because the range selection's builder is made from
 * the container. That builder is deleted again in implement_destroy.
 */
#include "pathedit/CamUI_ToolPathEditorSelectionFilter.hxx"

#include <exception>

#include "artisan/SubopRootContainer.hxx"
#include "artisan/ToolPathEditor.hxx"
#include "artisan/TpeRangeSelectionBuilder.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "machina/ToolPath.hxx"
#include "pathedit/CamUI_ISubopNavigation.hxx"
#include "pathedit/CamUI_TpeRangeSelection.hxx"
#include "toolbelt/Lists.hxx"

namespace Velkor::CamUI {

namespace {

// The chosen value goes to SetFilter unchanged, so the order of these labels has to agree with the
// filter values the root container expects, and their number with the 4 in implement_init.
const char* const SelectionFilterChoices[] = {"All", "First Cut/Last Cut", "Edited", "Spikes/Plunge Motions"};

} // namespace

void ToolPathEditorSelectionFilter::InitCreate(Velkor::CamBuilder::SubopRootContainer* root,
                                               ISubopNavigation* navigation)
{
    set_m_rootContainer(root);
    set_m_subopNavigation(navigation);
    init(nullptr);
    post_init();
}

void ToolPathEditorSelectionFilter::implement_init(Velkor::OM::MethodicObject*)
{
    set_m_selectionType(Velkor::UICOMP_enumFactory::Create("Selection Filter", 4, SelectionFilterChoices));
    set_m_rangeSelection(TpeRangeSelectionFactory::Create(
        Velkor::CamBuilder::TpeRangeSelectionBuilderFactory::Create(m_rootContainer)));
    Velkor::UICOMP* members[] = {m_selectionType, m_rangeSelection};
    set_m_filterGroup(Velkor::UICOMP_groupFactory::Create("", 2, members));
}

// The range selection's builder is the block's own.
void ToolPathEditorSelectionFilter::implement_destroy()
{
    if (!m_rangeSelection)
        return;
    // Fetched before SetBuilder(nullptr), since the widget is where the block finds it. Detaching
    // comes before deletion so that the widget is not left pointing at a deleted builder.
    Velkor::JAX_BUILDER* builder = m_rangeSelection->GetBuilder();
    m_rangeSelection->SetBuilder(nullptr);
    OM_delete_object(builder);
}

void ToolPathEditorSelectionFilter::SetSelectorVisibility()
{
    if (m_rangeSelection)
        m_rangeSelection->SetSelectorVisibility();
}

void ToolPathEditorSelectionFilter::ResetSelection()
{
    if (m_rangeSelection)
        m_rangeSelection->ResetSelection();
}

Velkor::OM::UpdateResult ToolPathEditorSelectionFilter::update()
{
    Velkor::UICOMP::update();
    if (m_rangeSelection && m_rangeSelection->ask_event()) {
        TakeRangeSelection();
        return Velkor::OM::UpdateHandled;
    }
    if (m_selectionType && m_selectionType->ask_event()) {
        // The cast gives null when the container is null or has no filter interface; the choice
        // then goes nowhere, but the event still counts as handled.
        if (auto* filter = dynamic_cast<Velkor::CamBuilder::ISubopSelectionFilter*>(m_rootContainer))
            filter->SetFilter(m_selectionType->ask_value());
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

// A range method hands its events to the navigator, whose own path
// selection then rests; "Single" gives the navigator its selection back.
void ToolPathEditorSelectionFilter::TakeRangeSelection()
{
    auto* navigation = static_cast<ISubopNavigation*>(m_subopNavigation);
    Velkor::CamBuilder::TpeRangeSelectionBuilder* builder = m_rangeSelection->GetRangeBuilder();
    // A missing range builder is treated like "Single": the navigator's own selection is switched
    // on and no events are fetched.
    if (!builder || builder->GetSelectionMethod() == TpeRangeSelection::Single) {
        if (navigation)
            navigation->SetSelectionStatus(true);
        return;
    }
    // Both are declared outside the try so that the catch block can release them before it
    // rethrows.
    RING_list_s* events = nullptr;
    Velkor::Cam::SubopList* subops = nullptr;
    try {
        events = builder->GetSelectedEvents();
        subops = Velkor::Cam::SubopListFactory::CreateSubopList();
        subops->SetSubopCount(RING_ask_count(events));
        for (int i = 0; i < RING_ask_count(events); ++i)
            if (auto* subop = static_cast<Velkor::Cam::ISubop*>(RING_ask_nth(events, i)))
                subops->PushBack(subop);
    } catch (Velkor::Error::Exception& error) {
        error.AddLocation(__FILE__, __LINE__);
        RING_free(events);
        delete subops;
        throw;
    }
    RING_free(events);
    if (subops->Size() > 0 && navigation) {
        navigation->SetSelectedSubops(subops);
        subops->Clear();
    }
    // The list is this block's to release once the navigator has taken what it holds.
    delete subops;
    // Reached for an empty range too: the navigator then keeps the sub-operations it had, but its
    // own path selection still rests.
    if (navigation)
        navigation->SetSelectionStatus(false);
}

int ToolPathEditorSelectionFilter::ask_num_dialog_items() { return OneDialogItem(); }

void ToolPathEditorSelectionFilter::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_filterGroup); }

} // namespace Velkor::CamUI
