// The drive method of a surface-contour operation as the host's legacy
// services keep it: the operation's drive-method code and drive-method
// object (a DPM; a DPMAM for area milling, with its custom start points and
// part list), the operation's memory pool and the preparation of its part
// list. The host makes the drive-method objects and deletes them at reset.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kernos/OM.hxx"

struct CMEM_pool_s;

namespace Velkor {

class PARAM;
class SCOPR;

class DPM : public OM::TaggedObject {
public:
    // The drive method's integer parameter `index` (0 while unset).
    int AskIntParameter(int index) const;
    // Shows the drive method's cut regions in the graphics window.
    void DisplayCutRegions();

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void SetIntParameter(int index, int value);
#endif
    void SetTool(OM::tag_t tool) { m_tool = tool; }
    OM::tag_t tool() const { return m_tool; }

protected:
    DPM(int memoryType, void* owner) : OM::TaggedObject(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

private:
    std::vector<std::pair<int, int>> m_intParameters;
    OM::tag_t m_tool = 0;
};

struct DPM_point_s {
    double x, y, z;
};

class DPMAM : public DPM {
public:
    // Adds a custom start point; non-zero asks the user for another.
    [[nodiscard]] int AddStartPoint(const double point[3]);
    void ClearStartPoints();
    // The drive method's own step of the start-point prompt; non-zero asks on.
    [[nodiscard]] int ResumeStartPoints();
    void DisplayStartPoints();

#ifdef TESSARO_STANDIN
    // Stand-in set-up: the lists (none: the drive method has no such list).
    void SetStartPoints(std::optional<std::vector<DPM_point_s>> points) { m_startPoints = std::move(points); }
    void SetPartList(std::optional<std::vector<OM::tag_t>> part) { m_part = std::move(part); }
    const std::optional<std::vector<DPM_point_s>>& start_points() const { return m_startPoints; }
    const std::optional<std::vector<OM::tag_t>>& part_list() const { return m_part; }
#endif

protected:
    DPMAM(int memoryType, void* owner) : DPM(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

private:
    std::optional<std::vector<DPM_point_s>> m_startPoints;
    std::optional<std::vector<OM::tag_t>> m_part;
};
extern int DPMAMClassId;

} // namespace Velkor

// The operation's drive-method object, or null.
Velkor::DPM* SCOPR_ask_dpm(Velkor::SCOPR* operation);
// The operation's drive-method code (0 when it has none).
int SCOPR_ask_dpm_type(Velkor::SCOPR* operation);
// The operation's own memory pool, which lives as long as the operation.
CMEM_pool_s* SCOPR_ask_op_pool(Velkor::SCOPR* operation);
// The operation's preparation of its part list in its pool, then the update of the list.
void SCOPR_prepare_part_list(Velkor::SCOPR* operation, CMEM_pool_s* pool);
void SCOPR_update_part_list(Velkor::SCOPR* operation);

// The drive method's tool (0: none).
Velkor::OM::tag_t DPM_ask_tool(Velkor::DPM* driveMethod);
// The area-milling drive method's custom start points and part list; null when it has none.
const std::vector<Velkor::DPM_point_s>* DPMAM_ask_start_list(Velkor::DPMAM* driveMethod);
const std::vector<Velkor::OM::tag_t>* DPMAM_ask_part(Velkor::DPMAM* driveMethod);

namespace contora {

#ifdef TESSARO_STANDIN
// Stand-in: the operation's drive method: its code and, with `withObject`,
// a drive-method object (a DPMAM for code 100, a DPMSA for 30, a DPMITP for
// 35, a DPMBD for 40, a DPMCM for 120, a DPMSP for 70, a DPMUD for 90),
// which the host keeps until the reset. Answers the object, or null.
Velkor::DPM* set_drive_method(Velkor::PARAM* operation, int code, bool withObject);
// The next call of the drive-method operation `call` ("DPM::DisplayCutRegions",
// "DPMAM::AddStartPoint", ...) raises host error `code`.
void script_error(const std::string& call, int code);
// The operation's drive-method object as SCOPR_ask_dpm answers it, for the
// host's own use (not logged).
Velkor::DPM* drive_method_object(Velkor::PARAM* operation);
// Raises the error scripted for `call`, once (the host's drive-method
// operations of other files call it first).
void raise_if_scripted(const char* call);
#endif

} // namespace contora
