// One row of a hole or boss position list: the editor of one set of the
// hole/boss geometry builder (diameter and depth with their position locks,
// the depth limit, "Reverse Direction") and the row's number in the
// graphics window at the position. The row sits in the list block, which
// sits in its position list. A row without a set (the seed and the "New"
// row) edits nothing.
//
// m_event tells the list what the user changed last: 1 the thread size,
// 2 the radial engage, 3 the thread standard, 4 the diameter or its lock,
// 6 the depth or height or its lock, 8 the major and 9 the minor diameter,
// 10 the thread length or its lock. The list reads and resets it.
#pragma once

#include <string>
#include <vector>

#include "CamUI_BasePosition_SchemaRegistrant.hxx"
#include "artisan/HoleBoss.hxx"
#include "frameset/UICOMP.hxx"
#include "kernos/Memory.hxx"

namespace Velkor {
class UICOMP_list;
class UICOMP_manip;
} // namespace Velkor

namespace Velkor::CamUI {

class BasePositionList;

// Writes the set's thread length unless it holds it already; answers the
// host's refusal code, 0 when the set holds `length`.
int WriteSetLength(Velkor::CamBuilder::HoleBossSet* set, double length);
// The same for the thread size.
int WriteSetSize(Velkor::CamBuilder::HoleBossSet* set, const std::string& size);
// Reports the first refusal of a write to several rows, once, on the dialog of `row`.
void ReportFirstRefusal(const Velkor::UICOMP* row, int refused);

namespace PositionEvent {
constexpr int Size = 1;
constexpr int RadialEngage = 2;
constexpr int Standard = 3;
constexpr int Diameter = 4;
constexpr int Depth = 6;
constexpr int MajorDiameter = 8;
constexpr int MinorDiameter = 9;
constexpr int Length = 10;
} // namespace PositionEvent

class BasePosition : public Velkor::UICOMP {
    CAMUI_CLASS(BasePosition)
public:
    virtual void UpdateVisibility();
    virtual void SetVisibilityForSource(int source);
    virtual void FreeStringArray(int count, char** strings);
    virtual char** ToStringArray(std::vector<std::string>& strings);
    virtual std::string GetSelectedChoiceText(Velkor::UICOMP_enum* choices);
    virtual void UpdateFromThreadTable();
    virtual void SetSensitivityForSource(int source);
    virtual void ApplySizeToSelectedRows(Velkor::UICOMP_list* list, const char* size);
    virtual void ApplyToSelectedRows(PositionLockDouble* field);
    virtual void ApplyLengthToSelectedRows(BasePosition* row, Velkor::UICOMP_list* list, double value);
    virtual void FillStandardChoices();
    virtual Velkor::UICOMP_manip* GetListManipulator();
    virtual CMEM_pool_s* GetMemoryPool();
    virtual void ShowNumber(int number);
    virtual void PlaceNumberLabel();
    virtual void SetNumberText(int number);
    virtual void SetNumberLabelVisibility(bool visible);

    void set_default_configuration() override;
    Velkor::OM::UpdateResult update() override;
    void on_hijack() override;

    // The factories' creation: a row on a set (its geometry builder taken
    // from the set), or a row that knows only its geometry builder.
    void InitCreate(Velkor::CamBuilder::HoleBossSet* set);
    void InitCreateOnGeometry(Velkor::CamBuilder::HoleBossGeom* geometry);

    Velkor::CamBuilder::HoleBossSet* GetSet() const { return m_compBuilder; }
    Velkor::CamBuilder::HoleBossGeom* GetGeometryBuilder() const { return m_holeBossGeometryBuilder; }
    PositionLockDouble* GetDiameterField() const { return m_diameter; }
    PositionLockDouble* GetDepthField() const { return m_depth; }
    Velkor::UICOMP_double* GetDiameterValue() const { return m_diameterValue; }
    Velkor::UICOMP_double* GetDepthValue() const { return m_depthValue; }
    Velkor::UICOMP_enum* GetDepthLimit() const { return m_depthLimit; }
    Velkor::UICOMP_button* GetReverseDirection() const { return m_reverseDirection; }
    Velkor::UIFW_gwif_dialog* GetNumberLabel() const { return m_gwif; }
    int GetEvent() const { return m_event; }
    void SetEvent(int event) { set_m_event(event); }
    bool IsNewItem() const { return m_isNewItem; }

    // The list block the row is in, and the position list that holds it (null: none).
    Velkor::UICOMP_list* ListBlock() const;
    BasePositionList* PositionList() const;

protected:
    // Copies a typed value or a lock change of `field` into the sets of the
    // other selected rows, through the inferred double `inferred` gives of a row.
    using InferredOfRow = Velkor::CamBuilder::InferredDouble* (*)(BasePosition* row);
    void PropagateField(PositionLockDouble* field, InferredOfRow inferred);
    // The builder's form-and-pitch source and whether its type is threaded.
    int Source() const;
    bool IsThreaded() const;
    bool IsFromModelFixed() const;
};

} // namespace Velkor::CamUI
