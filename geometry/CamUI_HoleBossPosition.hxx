// The position block of the hole/boss geometry dialog: the hole, boss,
// threaded hole and threaded boss position lists on one builder, of which
// exactly the one of the builder's type is shown; it answers for that list
// when the other blocks change the type, the form or the pitch.
#pragma once

#include <vector>

#include "CamUI_HoleBossPosition_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"
#include "geometry/CamUI_IHoleBossListener.hxx"

namespace Velkor::CamUI {

class BasePosition;
class BasePositionList;

class HoleBossPosition : public CamCiBaseComp, public IHoleBossListener {
    CAMUI_CLASS(HoleBossPosition)
public:
    // The list of the builder's current type; null for another type.
    BasePositionList* GetActivePositionList() const;

    // IHoleBossListener
    void SetItemVisibility() override;
    void RefreshDialog() override;
    int DisplayWarning() override;
    void SetItemSensitivity() override;
    void UpdateThreadSizeRadialOptions() override;
    void UpdateThreadParamFromTable() override;
    void ResetDialog() override;
    int RaiseInformation() override;
    void UpdateAllItemsText() override;
    void ClearList() override;

    void InitCreate(Velkor::CamBuilder::HoleBossGeom* builder);
    Velkor::OM::UpdateResult update() override;

    HolePositionList* GetHolePositionList() const { return m_holePositionList; }
    BossPositionList* GetBossPositionList() const { return m_bossPositionList; }
    ThreadedHolePositionList* GetThreadedHolePositionList() const { return m_threadHolePositionList; }
    ThreadedBossPositionList* GetThreadedBossPositionList() const { return m_threadBossPositionList; }
    void SetDisplayListeners(const std::vector<Velkor::UICOMP*>& listeners);
    Velkor::UICOMP* GetDisplayListener(int index) const;

private:
    Velkor::CamBuilder::HoleBossGeom* HoleBossBuilder() const;
    // The active row of the threaded list of the current type (null: not threaded).
    BasePosition* ActiveThreadedRow() const;
    bool IsThreadedFromTable() const;
};

} // namespace Velkor::CamUI
