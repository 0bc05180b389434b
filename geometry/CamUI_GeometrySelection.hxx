// The selection of one geometry set: a smart-collector selection that keeps
// the geometry of one assembly component per set. Picks of other
// components, and a second pick of the same prototype geometry through
// another occurrence, are parked per component for the editor to turn into
// sets; a pick of an entity of another set makes that set the switched set.
#pragma once

#include "CamUI_GeometrySelection_SchemaRegistrant.hxx"
#include "blocks/ScSelection.hxx"
#include "geometry/CamUI_GeometrySelectionMaps.hxx"

namespace Velkor::CamUI {

class GeometrySet;

class GeometrySelection : public Velkor::UICOMP_sc_selection {
    CAMUI_CLASS(GeometrySelection)
public:
    using TagCounts = std::map<Velkor::OM::tag_t, int>;
    using TagObjects = std::map<Velkor::OM::tag_t, Velkor::OM::tag_t>;

    void InitCreate(Velkor::SelectObjectList* list);

    virtual void AddToSelectObjectList(Velkor::OM::tag_t tag);
    virtual PendingEntities* GetPendingEntities();
    virtual void ClearPendingEntities();
    virtual bool HasPendingEntities();
    virtual Velkor::OM::tag_t GetOccurrenceContext(Velkor::OM::tag_t entity);
    virtual Velkor::OM::Object* GetSwitchedSet();
    virtual void SetSwitchedSet(Velkor::OM::Object* set);
    virtual bool IsNonCollectorEntity(Velkor::OM::tag_t tag);
    virtual bool StoreDirectSelections();
    virtual bool StoreEntity(Velkor::OM::tag_t tag);
    virtual void FilterPickedObject(Velkor::OM::tag_t object, TagCounts* added, TagObjects* existing);
    virtual void AddPendingEntity(Velkor::OM::tag_t entity, Velkor::OM::tag_t component);
    virtual void CollectExistingEntities(TagObjects* existing, bool skipGesture);

    void gesture(Velkor::OM::tag_t entity, int code) override;
    using Velkor::UICOMP_sc_selection::gesture;
    void filter(Velkor::OM::tag_t tag, bool* accept) override;
    using Velkor::UICOMP_selection::filter;
    void focus(bool on) override;
    void on_hijack() override;
    void cascade_destroy() override;

    Velkor::SelectObjectList* GetSelectObjectList() const { return m_selectObjectList; }
    Velkor::OM::tag_t GetPartComponent() const { return m_partComponent; }

private:
    // The row that owns the selection, or null for a geometry seed's.
    GeometrySet* OwnerRow() const;
    void Drop(Velkor::OM::tag_t object);
    void SplitInterpartPicks();
    // The component an entity belongs to, and the entity id a set stores for it.
    Velkor::OM::tag_t ComponentOf(Velkor::OM::tag_t entity);
    Velkor::OM::tag_t StoredIdOf(Velkor::OM::tag_t entity);
};

} // namespace Velkor::CamUI
