/*
 * Implements a collection row that selects faces and reports its builder's contents as column
 * text. InitCreate sets up the selection once the row is initialised, while GetColumnValue reads
 * the builder afresh on each call and keeps no copy in the row.
 */
#include "testsupport/CamUI_CollectionTestRow.hxx"

#include "artisan/GeometryCollectionBuilders.hxx"
#include "blocks/ScSelection.hxx"
#include "blocks/Selection.hxx"
#include "geometry/CamUI_GeometrySelection.hxx"
#include "vellum/Entities.hxx"

namespace Velkor::CamUI {

void CollectionTestRow::InitCreate(Velkor::CamBuilder::GeometrySeed* builder, bool many)
{
    init(builder);
    post_init();
    if (m_selection) {
        m_selection->set_many(many);
        m_selection->set_label("Select Object");
        SEL_enable_all_faces(m_selection->ask_filter(), false);
    }
}

// The collection owns the row builders.
void CollectionTestRow::implement_init(Velkor::OM::MethodicObject* /*data*/) { set_delete_builder_on_destroy(false); }

void CollectionTestRow::GetColumnLabels(std::vector<Velkor::UString>& labels)
{
    labels.push_back("Object");
    labels.push_back("Items");
}

Velkor::UString CollectionTestRow::GetColumnValue(int row, int column)
{
    // With row 2 and no entities, column 0 gives "2 New" and column 1 gives "0". With three
    // entities, column 0 names only the first, or shows "?" if its name is empty, and column 1
    // gives "3". The indices must follow the order of GetColumnLabels.
    Velkor::CamBuilder::GeometrySeed* builder = GetSeedBuilder();
    const std::vector<Velkor::OM::tag_t> none;
    const std::vector<Velkor::OM::tag_t>& entities = builder ? builder->GetEntities() : none;
    if (column == 0) {
        const std::string object = entities.empty() ? "New" : vellum::entity_name(entities.front());
        return (std::to_string(row) + " " + (object.empty() ? "?" : object)).c_str();
    }
    if (column == 1)
        return std::to_string(entities.size()).c_str();
    return {};
}

} // namespace Velkor::CamUI
