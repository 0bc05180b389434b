#include "geometry/CamUI_GeometrySeed.hxx"

#include "artisan/GeometryCollectionBuilders.hxx"
#include "blocks/ScSelection.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "frameset/Uifw.hxx"
#include "geometry/CamUI_GeometryCollection.hxx"
#include "geometry/CamUI_GeometrySelection.hxx"

namespace Velkor::CamUI {

namespace CB = Velkor::CamBuilder;

CB::GeometrySeed* GeometrySeed::GetSeedBuilder() const
{
    return ObjectAs<CB::GeometrySeed>(GetBuilder(), Velkor::CamBuilder::GeometrySeedClassId);
}

void GeometrySeed::implement_init(Velkor::OM::MethodicObject* data)
{
    CB::GeometrySeed* builder = ObjectAs<CB::GeometrySeed>(data, Velkor::CamBuilder::GeometrySeedClassId);
    Velkor::UICOMP::SetBuilder(builder);
    SetSelection(GeometrySelectionFactory::Create(builder ? builder->GetSelection() : nullptr));
    create_tree(data, data != nullptr);
}

// The bases free nothing of a row: its builder belongs to the collection.
void GeometrySeed::implement_destroy() {}

void GeometrySeed::SetSelection(GeometrySelection* selection) { set_m_selection(selection); }

bool GeometrySeed::IsEmptySelection()
{
    if (CB::GeometrySeed* builder = GetSeedBuilder())
        return builder->IsEmpty();
    return !m_selection || m_selection->ask_is_empty();
}

int GeometrySeed::GetNumberOfItems()
{
    if (IsEmptySelection() || !m_selection)
        return 0;
    return static_cast<int>(m_selection->ask_all_selected_eids().size());
}

int GeometrySeed::GetNumberOfColumns()
{
    std::vector<Velkor::UString> labels;
    GetColumnLabels(labels);
    return static_cast<int>(labels.size());
}

bool GeometrySeed::IsSingleSelect() { return m_selection && !m_selection->ask_many(); }

void GeometrySeed::GetSelectedEntities(std::vector<Velkor::OM::tag_t>& entities)
{
    if (!m_selection)
        return;
    const std::vector<Velkor::OM::tag_t> selected = m_selection->ask_all_selected_eids();
    entities.insert(entities.end(), selected.begin(), selected.end());
}

void GeometrySeed::OnSelectionChanged(Velkor::OM::UpdateResult& result) { ImplementOnSelectionChanged(result); }

// Only a row of a collection writes its picks into its builder. A row that
// takes one object writes it once it holds one, and an emptied row empties
// its builder too: the row then reads, and counts for OK, as empty.
void GeometrySeed::ImplementOnSelectionChanged(Velkor::OM::UpdateResult& result)
{
    Velkor::UICOMP* list = ask_parent();
    if (!list || !dynamic_cast<GeometryCollection*>(list->ask_parent()))
        return;
    std::vector<Velkor::OM::tag_t> entities;
    GetSelectedEntities(entities);
    if (IsSingleSelect() && entities.size() > 1)
        return;
    CB::GeometrySeed* builder = GetSeedBuilder();
    if (!builder)
        return;
    builder->ClearSelection();
    for (Velkor::OM::tag_t entity : entities)
        builder->AddToSelection(entity);
    result = Velkor::OM::UpdateHandled;
}

Velkor::OM::UpdateResult GeometrySeed::update()
{
    Velkor::OM::UpdateResult result = Velkor::OM::UpdateNotHandled;
    if (m_selection && m_selection->ask_event() != 0)
        OnSelectionChanged(result);
    return result;
}

void GeometrySeed::focus(bool on)
{
    Velkor::UICOMP::focus(on);
    implement_focus(on);
}

// The row's entities are shown highlighted again; the stand-in's insert
// would list an entity the selection holds a second time.
void GeometrySeed::implement_focus(bool on)
{
    if (!on || !m_selection)
        return;
    UIFW_ask_uifw()->SetFocus(m_selection);
    std::vector<Velkor::OM::tag_t> entities;
    GetSelectedEntities(entities);
    for (Velkor::OM::tag_t entity : entities) {
        bool held = false;
        for (Velkor::SEL_object_s& object : m_selection->ask_selection_list())
            if (object.tag == entity) {
                m_selection->set_highlight(object, true);
                held = true;
            }
        if (!held)
            m_selection->insert(entity);
    }
    Velkor::UIFW_events::Notify(this, Velkor::UIFW_EVENT_CHANGED);
}

bool GeometrySeed::okay() { return !IsEmptySelection(); }

} // namespace Velkor::CamUI
