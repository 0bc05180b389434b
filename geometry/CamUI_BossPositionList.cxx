/*
 * Adapts the base position list to boss sets by supplying the row seed, the value columns, the
 * geometry test and the new set, while the shared plain-list routines of the base do the rest.
 * InitCreate() ties the list to the boss journal entry, and the columns are configured only once a
 * builder and a list block exist.
 */
#include "geometry/CamUI_BossPositionList.hxx"

#include "artisan/HoleBoss.hxx"
#include "blocks/HolePositions.hxx"
#include "blocks/List.hxx"
#include "geometry/CamUI_BossPosition.hxx"
#include "geometry/CamUI_HolePositionJournal.hxx"

namespace Velkor::CamUI {

void BossPositionList::InitCreate(Velkor::CamBuilder::HoleBossGeom* builder)
{
    BasePositionList::InitCreate(builder, HolePositionJournal::BossList);
}

BasePosition* BossPositionList::CreateSeed(Velkor::CamBuilder::HoleBossSet* set)
{
    return BossPositionFactory::Create(set);
}

int BossPositionList::GetColumnNumber() { return 3; }

bool BossPositionList::IsAllowedGeometry(Velkor::OM::tag_t entity) { return TakesByBossAnswer(entity, true); }

void BossPositionList::UpdateRowColumns(BasePosition* row)
{
    // The cast also fails for null, so a missing row or a row of another kind is skipped.
    if (dynamic_cast<BossPosition*>(row))
        RewriteValueColumns(row);
}

void BossPositionList::PopulateList() { PopulatePlainList(); }

void BossPositionList::OnMove(Velkor::UICOMP* list, Velkor::UICOMP* row, int from, int to)
{
    BasePositionList::OnMove(list, row, from, to);
    RenumberMovedRows(from, to);
}

std::vector<std::string> BossPositionList::ValueColumns(Velkor::CamBuilder::HoleBossSet* set)
{
    // The order follows the titles after "Geometry"; with that first column these two make the 3
    // of GetColumnNumber().
    return {ValueText(set->GetDiameter()), ValueText(set->GetHeight())};
}

Velkor::CamBuilder::HoleBossSet* BossPositionList::NewSet(BasePosition* reference)
{
    return NewPlainSet(reference, false);
}

void BossPositionList::set_default_configuration()
{
    BasePositionList::set_default_configuration();
    if (!m_compBuilder || !m_geomList)
        return;
    ConfigureListBlock({"Geometry", "Diameter", "Height"}, "Velkor::CamUI::BossPositionList", &CreatePlainRow);
}

Velkor::OM::UpdateResult BossPositionList::update()
{
    // Both updates are run into locals before they are combined. Joining the calls directly with
    // || would skip the base update whenever the plain list had handled the event.
    const bool handled = PlainListUpdate() == Velkor::OM::UpdateHandled;
    const bool baseHandled = BasePositionList::update() == Velkor::OM::UpdateHandled;
    return handled || baseHandled ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

} // namespace Velkor::CamUI
