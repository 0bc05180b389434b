// A list dialog whose rows are geometry seeds, bound to the collection
// builder's list of row builders. The base creates and deletes rows, keeps
// one empty row ready while rows take one object each, fills the columns and
// decides okay; a subclass makes the rows and their builders.
#pragma once

#include <string>
#include <vector>

#include "CamUI_GeometryCollection_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamBuilder {
class GeometryCollection;
class GeometrySeed;
} // namespace Velkor::CamBuilder

namespace Velkor::CamUI {

class GeometrySeed;

class CAMUI_EXPORT GeometryCollection : public Velkor::UICOMP {
    CAMUI_CLASS(GeometryCollection)
public:
    // A new row made as Add makes one, selected; null when the list has none.
    virtual GeometrySeed* CreateNewSelection();

    Velkor::OM::UpdateResult update() override;
    void focus(bool on) override;
    Velkor::UICOMP* ask_default_focus() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    bool okay() override;
    void set_default_configuration() override;

    // The collection builder, or null.
    Velkor::CamBuilder::GeometryCollection* GetCollectionBuilder() const;

protected:
    virtual GeometrySeed* CreateItem(Velkor::CamBuilder::GeometrySeed* builder);
    virtual Velkor::CamBuilder::GeometrySeed* CreateItemBuilder();

private:
    // The row of `builder`, or with `create` of a new row builder; `texts`
    // (when asked for) gets the row's column texts.
    virtual GeometrySeed* CreateListItem(Velkor::CamBuilder::GeometrySeed* builder, std::vector<std::string>* texts,
                                         bool create);
    virtual int DeleteListItem(Velkor::UICOMP* row, int index);
    virtual GeometrySeed* FindEmptySelection();
    virtual void OnSelectItem(GeometrySeed* seed);

    static Velkor::UICOMP* CreateListItemCB(void* collection, std::vector<std::string>* texts);
    static void DeleteListItemCB(void* collection, Velkor::UICOMP* row, int index);

    Velkor::UICOMP_list* GetGeometryList() const { return m_geometryList; }
    void implement_focus(bool on);
    // The place of a row builder in the list of row builders, or -1.
    int RowIndexOf(const Velkor::CamBuilder::GeometrySeed* builder) const;
    // The rows of the row builders listed when the dialog opens.
    void ShowListedRows();
};

} // namespace Velkor::CamUI
