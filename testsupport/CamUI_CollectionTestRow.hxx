// A row of the test geometry collections: it takes faces, and shows what its
// builder holds in two columns, "Object" (the row's place as the collection
// gives it, and its first object) and "Items" (how many it holds).
#pragma once

#include "CamUI_CollectionTestRow_SchemaRegistrant.hxx"
#include "geometry/CamUI_GeometrySeed.hxx"

namespace Velkor::CamUI {

class CollectionTestRow : public GeometrySeed {
    CAMUI_CLASS(CollectionTestRow)
public:
    // init on the row builder, post_init, then one object or many a row.
    void InitCreate(Velkor::CamBuilder::GeometrySeed* builder, bool many);

    void GetColumnLabels(std::vector<Velkor::UString>& labels) override;
    Velkor::UString GetColumnValue(int row, int column) override;
};

} // namespace Velkor::CamUI
