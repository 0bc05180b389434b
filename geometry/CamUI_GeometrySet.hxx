// The row of one geometry set in the set list: the set's selection and,
// while the row is current, its options below the list (tool position,
// draft angle, material side, "Start Next Row", custom data and loops to
// ignore). The list's owner reads what the row's last event was.
#pragma once

#include "CamUI_GeometrySet_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"
#include "geometry/CamUI_GeometrySelectionMaps.hxx"

struct SEL_filter_s;

namespace Velkor::CamBuilder {
class Geometry;
class GeometrySet;
} // namespace Velkor::CamBuilder

namespace Velkor::CamUI {

class GeometrySet : public Velkor::UICOMP {
    CAMUI_CLASS(GeometrySet)
public:
    // What the row's last event was (m_updateType).
    static constexpr int NothingPending = 0;
    static constexpr int SelectionChanged = 1;
    static constexpr int OptionsChanged = 2;
    static constexpr int MaterialReversed = 3;
    static constexpr int DirectEntityStored = 5;
    static constexpr int OtherSetPicked = 6;

    void InitCreate(Velkor::CamBuilder::GeometrySet* set);

    virtual bool IsEmpty();
    virtual int GetNumberOfItems();
    virtual bool HasCustomData();
    virtual void UpdateOptionVisibility();
    virtual void UpdateSelectionFilter(Velkor::CamBuilder::Geometry* geometry);
    virtual void ConfigureSelection(Velkor::CamBuilder::Geometry* geometry, bool useDefaults);
    virtual bool GetHandleLocation(double point[3]);
    virtual void UpdateMaterialSide(bool show);
    virtual bool AcceptEntity(Velkor::OM::tag_t entity);
    virtual void InitializeSelectionFilter();
    virtual void SetSecondaryVisibility(bool visible);
    virtual PendingEntities* GetPendingEntities();
    virtual void SetSetNumber(int number);
    virtual void UpdateSetNumberLabel(bool show);
    virtual Velkor::CamBuilder::GeometrySet* FindOtherSetHolding(Velkor::OM::tag_t entity);
    virtual bool CanAddEntity(Velkor::OM::tag_t entity);
    virtual Velkor::OM::Object* GetSwitchedSet();
    virtual void ClearSwitchedSet();
    virtual bool HoldsNonCollectorEntities();
    virtual void FilterBySettings(::SEL_filter_s* filter);
    virtual void FilterByContent(::SEL_filter_s* filter);

    // The row filter of directly stored entities (the host asks with an accept flag).
    void FilterEntity(Velkor::OM::tag_t entity, bool* accept);

    Velkor::OM::UpdateResult update() override;
    bool filter(Velkor::UICOMP* field, Velkor::OM::tag_t* candidate) override;
    using Velkor::UICOMP::filter;
    void focus(bool on) override;
    Velkor::UICOMP* ask_default_focus() override;
    void set_default_configuration() override;

    Velkor::CamBuilder::GeometrySet* GetSetBuilder() const;
    Velkor::CamBuilder::Geometry* OwningGeometry() const;
    Velkor::CamUI::GeometrySelection* GetSelection() const { return m_selection; }
    Velkor::CamUI::MaterialSide* GetMaterialSide() const { return m_materialSide; }
    Velkor::UICOMP_enum* GetToolPosition() const { return m_toolPosition; }
    Velkor::UICOMP_double* GetDraftAngle() const { return m_draftAngle; }
    Velkor::UICOMP_button* GetNextRow() const { return m_nextRow; }
    Velkor::UICOMP_group* GetCustomGroup() const { return m_customGroup; }
    Velkor::CamUI::CustomData* GetCustomData() const { return m_customData; }
    Velkor::UICOMP_enum* GetIgnoreLoopsStatus() const { return m_ignoreLoopsStatus; }
    Velkor::UICOMP_button* GetIgnoreSpecifyButton() const { return m_ignoreSpecifyButton; }
    Velkor::UIFW_gwif_dialog* GetGwif() const { return m_gwif; }
    int GetUpdateType() const { return m_updateType; }
    void SetUpdateType(int type) { set_m_updateType(type); }

private:
    bool ReverseMaterialSide();
    bool SpecifyLoopsToIgnore();
};

} // namespace Velkor::CamUI
