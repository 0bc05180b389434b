// One row of the threaded boss position list: the diameter and height, and
// the thread: size, major and minor diameter and thread length. Which fields
// are shown and editable follows the builder's form-and-pitch source; with
// "From Table" the sizes of the builder's thread form come from the host's
// thread names and the dimensions from its callout table.
#pragma once

#include "CamUI_ThreadedBossPosition_SchemaRegistrant.hxx"
#include "geometry/CamUI_BasePosition.hxx"

namespace Velkor::CamUI {

class ThreadedBossPosition : public BasePosition {
    CAMUI_CLASS(ThreadedBossPosition)
public:
    virtual void FillBossSizeTable();
    virtual void FillSizeChoices();

    void UpdateVisibility() override;
    void SetVisibilityForSource(int source) override;
    void SetSensitivityForSource(int source) override;
    void UpdateFromThreadTable() override;
    void ApplySizeToSelectedRows(Velkor::UICOMP_list* list, const char* size) override;
    void ApplyToSelectedRows(PositionLockDouble* field) override;
    void ApplyLengthToSelectedRows(BasePosition* row, Velkor::UICOMP_list* list, double value) override;

    void set_default_configuration() override;
    Velkor::OM::UpdateResult update() override;
    void on_hijack() override;

    Velkor::UICOMP_enum* GetSizeOptions() const { return m_sizeOptions; }
    Velkor::UICOMP_double* GetMajorDiameter() const { return m_majorDiameter; }
    Velkor::UICOMP_double* GetMinorDiameter() const { return m_minorDiameter; }
    PositionLockDouble* GetLengthField() const { return m_length; }
    Velkor::UICOMP_double* GetLengthValue() const { return m_lengthValue; }
    Velkor::UICOMP_group* GetThreadDimensions() const { return m_threadDimGroup; }

    // The name of the builder's thread form: the user-defined one for form
    // 17, else its boss form (the first for an index past the end).
    std::string ThreadFormName() const;

private:
    bool IsThreadedBossFromTable() const;
    // The thread length the row last showed (not a registered attribute).
    double m_lastLength = 0.0;
};

// The seed row of a list: it knows the geometry builder but has no set.
void InitCreateThreadedBossSeed(ThreadedBossPosition* row, Velkor::CamBuilder::HoleBossGeom* geometry);

} // namespace Velkor::CamUI
