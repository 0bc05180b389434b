// The builders of list dialogs whose rows are selections: the collection
// builder with its journalled list of row builders (GetGeometry), and one
// row builder per row, which holds the row's selection list and the
// entities written into it. Row builders the factory made and nobody
// deleted go with the host's reset.
#pragma once

#include <vector>

#include "artisan/Builder.hxx"

namespace Velkor {
class SelectObjectList;
class UICOMPJA_list;
} // namespace Velkor

namespace Velkor::CamBuilder {

class GeometrySeed : public JAX_BUILDER {
public:
    // The selection list the row's selection is bound to (made with the builder).
    SelectObjectList* GetSelection();
    // Whether the row holds no entity.
    bool IsEmpty() const;
    // The row's selection list emptied, and one entity added to it.
    void ClearSelection();
    void AddToSelection(OM::tag_t entity);
    // Whether deleting the builder deletes its selection's collector too.
    void SetDeleteCollectorInDestroy(bool remove);

    // The entities the row holds, in the order added.
    const std::vector<OM::tag_t>& GetEntities() const { return m_entities; }

#ifdef TESSARO_STANDIN
    // Stand-in state.
    bool deletes_collector() const { return m_deleteCollector; }
#endif

    void cascade_destroy() override;

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    SelectObjectList* m_selection = nullptr;
    std::vector<OM::tag_t> m_entities;
    bool m_deleteCollector = false;
};
extern int GeometrySeedClassId;

class GeometryCollection : public JAX_BUILDER {
public:
    // The list of row builders (made with the builder, and going with it).
    UICOMPJA_list* GetGeometry();

    void cascade_destroy() override;

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    UICOMPJA_list* m_rows = nullptr;
};
extern int GeometryCollectionClassId;

namespace artisan_collection {
#ifdef TESSARO_STANDIN
// Stand-in: a row builder of `className` (a GeometrySeed class), or null for
// another class; the host deletes it at its reset unless deleted before.
GeometrySeed* make_seed(const char* className);
#endif
} // namespace artisan_collection

} // namespace Velkor::CamBuilder
