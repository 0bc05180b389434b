// The "Set Tracking Point" move page (move type 902): the user picks one
// of the tool's tracking points and may override its X, Y and Z offsets
// and its adjust register for output, each behind its toggle. Each
// tracking point keeps what the user typed for it in a record of its own,
// so switching away and back shows it again. The page edits its own
// tracking-point builder, which also gets the offset of the chosen point
// from the tool's first one: the delta by which the path moves.
#pragma once

#include <cstdint>

struct CMEM_pool_s;
namespace Velkor::CamUI {
struct ToolTrackingPointRecord;
}

#include "CamUI_ToolTrackingPoint_SchemaRegistrant.hxx"
#include "pathedit/CamUI_CustomizedMove.hxx"

namespace Velkor::CamBuilder {
class ToolTrackingPointBuilder;
}

namespace Velkor::CamUI {

// What one tracking point outputs.
struct ToolTrackingPointRecord {
    bool xToggle;
    double xOffset;
    bool yToggle;
    double yOffset;
    bool zToggle;
    double zOffset;
    bool adjustToggle;
    std::int32_t adjustRegister;
};

class ToolTrackingPoint : public CustomizedMove {
    CAMUI_CLASS(ToolTrackingPoint)
public:
    // The longest tracking point name shown, its terminating null included.
    static constexpr int NameSize = 133;

    // Reads the tool's tracking points into the page's records and answers
    // their number; `names` gets one SM_alloc block the caller frees (the
    // name pointers, then their buffers), null for none.
    int ReadTrackingPoints(char*** names);
    // The offset of the chosen tracking point from the first one; false
    // (zero delta) when the host could not compute it.
    bool CalculateTrackPointDelta(double delta[3]);
    bool IsTurnTool() const { return m_turnTool; }
    // Record `index`, null outside.
    const ToolTrackingPointRecord* GetRecord(int index) const;

    void GetComponents(int itemCode, int position, Velkor::UICOMP*** components, int* count) override;
    int GetComponentCount(int itemCode) override;
    Velkor::OM::UpdateResult update() override;

private:
    Velkor::CamBuilder::ToolTrackingPointBuilder* TrackingBuilder() const;
    ToolTrackingPointRecord* CurrentRecord();
    void ShowRecord(int index);
    void WriteRecord(int index);
    void UpdateSensitivity();
    // Writes an offset or the adjust register the user changed; false when none did.
    bool WriteChangedValue();
};

} // namespace Velkor::CamUI
