/*
 * Fits the shared position list to plain holes by supplying the row class, the columns and the
 * journalled list of holes. Most of the work is done by the base class: the methods here choose
 * which of its variants applies and pass on the values for holes. Each set becomes a row with its
 * geometry, diameter and depth.
 */
#include "geometry/CamUI_HolePositionList.hxx"

#include "artisan/HoleBoss.hxx"
#include "blocks/HolePositions.hxx"
#include "blocks/List.hxx"
#include "geometry/CamUI_HolePosition.hxx"
#include "geometry/CamUI_HolePositionJournal.hxx"

namespace Velkor::CamUI {

void HolePositionList::InitCreate(Velkor::CamBuilder::HoleBossGeom* builder)
{
    BasePositionList::InitCreate(builder, HolePositionJournal::HoleList);
}

BasePosition* HolePositionList::CreateSeed(Velkor::CamBuilder::HoleBossSet* set)
{
    return HolePositionFactory::Create(set);
}

// Must agree with the three titles given to ConfigureListBlock; ValueColumns fills the two after
// "Geometry".
int HolePositionList::GetColumnNumber() { return 3; }

bool HolePositionList::IsAllowedGeometry(Velkor::OM::tag_t entity) { return TakesByBossAnswer(entity, false); }

void HolePositionList::UpdateRowColumns(BasePosition* row)
{
    // A null row or one of another class is left untouched.
    if (dynamic_cast<HolePosition*>(row))
        RewriteValueColumns(row);
}

void HolePositionList::PopulateList() { PopulatePlainList(); }

void HolePositionList::OnMove(Velkor::UICOMP* list, Velkor::UICOMP* row, int from, int to)
{
    BasePositionList::OnMove(list, row, from, to);
    RenumberMovedRows(from, to);
}

std::vector<std::string> HolePositionList::ValueColumns(Velkor::CamBuilder::HoleBossSet* set)
{
    // The order follows the column titles, diameter before depth; swapping them here would put
    // values under the wrong title.
    return {ValueText(set->GetDiameter()), ValueText(set->GetDepth())};
}

Velkor::CamBuilder::HoleBossSet* HolePositionList::NewSet(BasePosition* reference)
{
    return NewPlainSet(reference, true);
}

void HolePositionList::set_default_configuration()
{
    BasePositionList::set_default_configuration();
    // The list block can be configured only once both the builder and the list exist.
    if (!m_compBuilder || !m_geomList)
        return;
    ConfigureListBlock({"Geometry", "Diameter", "Depth"}, "Velkor::CamUI::HolePositionList", &CreatePlainRow);
}

Velkor::OM::UpdateResult HolePositionList::update()
{
    const bool handled = PlainListUpdate() == Velkor::OM::UpdateHandled;
    // Both updates run before the results are joined. Calling them inside the || expression would
    // skip the base update whenever the plain one had handled something.
    const bool baseHandled = BasePositionList::update() == Velkor::OM::UpdateHandled;
    return handled || baseHandled ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

} // namespace Velkor::CamUI
