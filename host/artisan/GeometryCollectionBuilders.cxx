/*
 * Implements a geometry seed, which holds a list of entities and a selection object, and a
 * geometry collection, which holds a list of rows. The selection object and the rows are made on
 * first request and deleted with their owner. Seeds made by the factory function are also noted by
 * tag in a shared list, from which a reset deletes those still left.
 */
#include "artisan/GeometryCollectionBuilders.hxx"

#include <algorithm>

#include "artisan/ObjectList.hxx"
#include "blocks/ScSelection.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

const int geometryCollectionClasses = [] {
    OM::registry::add_host_class_of<GeometrySeed>("Velkor::CamBuilder::GeometrySeed", "Velkor::JAX_BUILDER");
    OM::registry::add_host_class_of<GeometryCollection>("Velkor::CamBuilder::GeometryCollection",
                                                        "Velkor::JAX_BUILDER");
    return 0;
}();

// Being local to the function, the list is constructed on first use and does not depend on the
// order of static initialisers.
std::vector<OM::tag_t>& seedsMade()
{
    static std::vector<OM::tag_t> made;
    return made;
}

const int seedsResetHook = [] {
    standin::on_reset([] {
        std::vector<OM::tag_t> made;
        // The list is emptied before deleting because a seed's cascade_destroy erases from that
        // same list, which would upset a loop running over it. Seeds are then deleted newest
        // first.
        made.swap(seedsMade());
        for (auto it = made.rbegin(); it != made.rend(); ++it)
            if (OM::Object* object = OM_ask_object_of_tag(*it))
                OM_delete_object(object);
    });
    return 0;
}();

} // namespace

SelectObjectList* GeometrySeed::GetSelection()
{
    if (!m_selection)
        m_selection = SelectObjectListFactory::Create();
    return m_selection;
}

bool GeometrySeed::IsEmpty() const
{
    standin::record("GeometrySeed::IsEmpty", standin::args(this), m_entities.empty() ? "true" : "false");
    // Looks at the entities from AddToSelection, not at the object GetSelection returns.
    return m_entities.empty();
}

void GeometrySeed::ClearSelection()
{
    standin::record("GeometrySeed::ClearSelection", standin::args(this));
    m_entities.clear();
}

void GeometrySeed::AddToSelection(OM::tag_t entity)
{
    standin::record("GeometrySeed::AddToSelection", standin::args(this, entity));
    m_entities.push_back(entity);
}

void GeometrySeed::SetDeleteCollectorInDestroy(bool remove)
{
    standin::record("GeometrySeed::SetDeleteCollectorInDestroy", standin::args(this, remove));
    m_deleteCollector = remove;
}

void GeometrySeed::cascade_destroy()
{
    // The liveness check covers a selection object already deleted elsewhere, which must not be
    // deleted twice.
    if (m_selection && OM::registry::is_live(m_selection))
        OM_delete_object(m_selection);
    m_selection = nullptr;
    auto& made = seedsMade();
    // Seeds made without make_seed are not in the list, and then this erases nothing.
    made.erase(std::remove(made.begin(), made.end(), OM_ask_object_tag(this)), made.end());
    JAX_BUILDER::cascade_destroy();
}

UICOMPJA_list* GeometryCollection::GetGeometry()
{
    if (!m_rows)
        m_rows = artisan::make_object_list();
    return m_rows;
}

void GeometryCollection::cascade_destroy()
{
    if (m_rows && OM::registry::is_live(m_rows))
        OM_delete_object(m_rows);
    m_rows = nullptr;
    JAX_BUILDER::cascade_destroy();
}

namespace artisan_collection {

// Accepts the name of GeometrySeed or a class derived from it. An unknown name gives null; an
// object of another class is deleted first so that it does not leak. Only a real seed reaches the
// shared list.
GeometrySeed* make_seed(const char* className)
{
    const int classId = OM_ask_class_id(className);
    OM::Object* object = classId ? OM::registry::create(classId, 1, nullptr) : nullptr;
    auto* seed = dynamic_cast<GeometrySeed*>(object);
    if (!seed) {
        if (object)
            OM_delete_object(object);
        return nullptr;
    }
    seedsMade().push_back(OM_ask_object_tag(seed));
    standin::record("GeometrySeedFactory::Create", standin::args(className), standin::describe(seed));
    return seed;
}

} // namespace artisan_collection

} // namespace Velkor::CamBuilder
