// One row of the threaded hole position list: the tap drill size (the set's
// diameter), the depth and the depth limit, and the thread: standard, size,
// radial engage, major and minor diameter and thread length. Which fields
// are shown and editable follows the builder's form-and-pitch source; with
// "From Table" the choices and dimensions come from the hole standards and
// the thread hole table.
#pragma once

#include "CamUI_ThreadedHolePosition_SchemaRegistrant.hxx"
#include "geometry/CamUI_BasePosition.hxx"

namespace Velkor::CamUI {

class ThreadedHolePosition : public BasePosition {
    CAMUI_CLASS(ThreadedHolePosition)
public:
    virtual void FillSizeTable();
    virtual void FillSizeChoices();
    virtual void FillRadialEngageTable();
    virtual void FillRadialEngageChoices();
    virtual void ApplyRadialEngageToSelectedRows(Velkor::UICOMP_list* list, int choice);
    virtual void ApplyStandardToSelectedRows();

    void UpdateVisibility() override;
    void SetVisibilityForSource(int source) override;
    void SetSensitivityForSource(int source) override;
    void UpdateFromThreadTable() override;
    void ApplySizeToSelectedRows(Velkor::UICOMP_list* list, const char* size) override;
    void ApplyToSelectedRows(PositionLockDouble* field) override;
    void ApplyLengthToSelectedRows(BasePosition* row, Velkor::UICOMP_list* list, double value) override;
    void FillStandardChoices() override;

    void set_default_configuration() override;
    Velkor::OM::UpdateResult update() override;
    void on_hijack() override;

    Velkor::UICOMP_enum* GetStandard() const { return m_standard; }
    Velkor::UICOMP_enum* GetSizeOptions() const { return m_sizeOptions; }
    Velkor::UICOMP_enum* GetRadialEngage() const { return m_radialEngageEnum; }
    Velkor::UICOMP_double* GetMajorDiameter() const { return m_majorDiameter; }
    Velkor::UICOMP_double* GetMinorDiameter() const { return m_minorDiameter; }
    PositionLockDouble* GetLengthField() const { return m_length; }
    Velkor::UICOMP_double* GetLengthValue() const { return m_lengthValue; }
    Velkor::UICOMP_group* GetThreadDimensions() const { return m_threadDimGroup; }
    Velkor::CamBuilder::ThreadedHoleSet* GetThreadedSet() const;
    // The standards of the builder's thread form.
    std::vector<std::string> StandardsOfForm() const;

private:
    bool IsThreadedHoleFromTable() const;
    // The size, standard and fit the row's set holds.
    void ShowHeldThread();
    template <typename Write>
    void WriteSelectedRows(const std::vector<ThreadedHolePosition*>& rows, Write write);
    // A length the user typed of 0 or below: reported, and the previous length back.
    bool RefusedLength(Velkor::UICOMP* field);
    // The thread length the row last showed (not a registered attribute).
    double m_lastLength = 0.0;
};

// A thread length typed into `typed` (the lock field or the plain field) of
// 0 or below: reported, and `last` shown again (through the lock field's
// inferred double too); otherwise `last` becomes the typed length.
bool RefuseThreadLength(PositionLockDouble* locked, Velkor::UICOMP_double* plain, bool lockedTyped, double& last);

// The seed row of a list: it knows the geometry builder but has no set.
void InitCreateThreadedSeed(ThreadedHolePosition* row, Velkor::CamBuilder::HoleBossGeom* geometry);

} // namespace Velkor::CamUI
