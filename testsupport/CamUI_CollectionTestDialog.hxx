// A geometry collection of the test support library, until a collection of
// the library has rows: "Collection Test" with a list "Rows" of test rows,
// one object a row; its subclass takes many.
#pragma once

#include "CamUI_CollectionTestDialog_SchemaRegistrant.hxx"
#include "geometry/CamUI_GeometryCollection.hxx"

namespace Velkor::CamUI {

class CollectionTestDialog : public GeometryCollection {
    CAMUI_CLASS(CollectionTestDialog)
public:
    void set_default_configuration() override;
    // The list of rows, for the tests.
    Velkor::UICOMP_list* Rows() const { return m_geometryList; }

protected:
    GeometrySeed* CreateItem(Velkor::CamBuilder::GeometrySeed* builder) override;
    Velkor::CamBuilder::GeometrySeed* CreateItemBuilder() override;
    virtual bool RowsTakeMany() const { return false; }
};

} // namespace Velkor::CamUI
