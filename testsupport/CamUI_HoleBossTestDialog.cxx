/*
 * Picks the position list that matches the hole/boss builder's type at init and offers it at item
 * 4950. ListComponents decides which codes belong to this dialog, and both the count and the
 * component query go through it, so they agree; other codes fall to Cstd.
 */
#include "testsupport/CamUI_HoleBossTestDialog.hxx"

#include "artisan/HoleBoss.hxx"
#include "geometry/CamUI_BossPositionList.hxx"
#include "geometry/CamUI_HolePositionList.hxx"
#include "geometry/CamUI_ThreadedHolePositionList.hxx"

namespace Velkor::CamUI {

void HoleBossTestDialog::implement_init(Velkor::OM::MethodicObject*)
{
    auto* builder = dynamic_cast<Velkor::CamBuilder::HoleBossGeom*>(GetBuilder());
    // A builder of another class, or a dialog without item 4950, gets no list.
    if (!builder || !IsItemPresent(PositionListItem))
        return;
    switch (builder->GetType()) {
    case Velkor::CamBuilder::HoleBossKind::Hole:
        set_m_positionList(HolePositionListFactory::Create(builder));
        break;
    case Velkor::CamBuilder::HoleBossKind::Boss:
        set_m_positionList(BossPositionListFactory::Create(builder));
        break;
    case Velkor::CamBuilder::HoleBossKind::ThreadedHole:
        set_m_positionList(ThreadedHolePositionListFactory::Create(builder));
        break;
    default:
        break;
    }
    // Types outside the three cases make no list, so the label is set only after this check.
    if (m_positionList)
        m_positionList->set_label("Positions");
}

LayerComponents HoleBossTestDialog::ListComponents(int code) const
{
    return code == PositionListItem ? LayerComponents::Of({m_positionList}) : LayerComponents{};
}

int HoleBossTestDialog::GetComponentCount(int code)
{
    const LayerComponents layer = ListComponents(code);
    return layer.own ? layer.Count() : Cstd::GetComponentCount(code);
}

void HoleBossTestDialog::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(ListComponents(code), components, count))
        Cstd::GetComponents(code, itemIndex, components, count);
}

} // namespace Velkor::CamUI
