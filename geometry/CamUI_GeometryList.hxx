// The set list: a row list that tells its owner of the rows whose change
// needs it (a pick of another set's entity, picks parked for new sets).
#pragma once

#include "CamUI_GeometryList_SchemaRegistrant.hxx"
#include "blocks/List.hxx"

namespace Velkor::CamUI {

class GeometryList : public Velkor::UICOMP_list {
    CAMUI_CLASS(GeometryList)
public:
    // The row whose options the list shows now.
    virtual Velkor::UICOMP* GetDialogOwnerItem();

    Velkor::OM::UpdateResult update() override;
};

} // namespace Velkor::CamUI
