// The position list of the hole/boss geometry for the type Boss: one row
// (BossPosition) per set of the builder's boss list, with the columns
// "Geometry" (the row number), "Diameter" and "Height".
#pragma once

#include <string>
#include <vector>

#include "CamUI_BossPositionList_SchemaRegistrant.hxx"
#include "geometry/CamUI_BasePositionList.hxx"

namespace Velkor::CamUI {

class BossPositionList : public BasePositionList {
    CAMUI_CLASS(BossPositionList)
public:
    void InitCreate(Velkor::CamBuilder::HoleBossGeom* builder);

    BasePosition* CreateSeed(Velkor::CamBuilder::HoleBossSet* set) override;
    int GetColumnNumber() override;
    bool IsAllowedGeometry(Velkor::OM::tag_t entity) override;
    void UpdateRowColumns(BasePosition* row) override;
    void PopulateList() override;
    void OnMove(Velkor::UICOMP* list, Velkor::UICOMP* row, int from, int to) override;
    void set_default_configuration() override;
    Velkor::OM::UpdateResult update() override;

protected:
    std::vector<std::string> ValueColumns(Velkor::CamBuilder::HoleBossSet* set) override;
    Velkor::CamBuilder::HoleBossSet* NewSet(BasePosition* reference) override;
};

} // namespace Velkor::CamUI
