// Operations with a tool, turning tools, spindle coordinate systems and the
// machine model a tool may be mounted in.
#pragma once

#include <vector>

#include "kernos/OM.hxx"
#include "machina/Operation.hxx"

namespace Velkor {

class CUTTER;

// A turning operation.
class TOPR : public OPR {
protected:
    TOPR(int memoryType, void* owner) : OPR(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
};

extern int TOPRClassId;
// The kinds of turning operation: rough, finish, teach mode (and a teach-mode
// sub-operation), centerline drilling, threading.
extern int TROPRClassId;
extern int TFOPRClassId;
extern int TTMOPRClassId;
extern int TTMOPR_itemClassId;
extern int TCDOPRClassId;
extern int TTDOPRClassId;

// A tool.
class CUTTER : public PARAM {
public:
    // The offset-kind query: 1 when the tool's two offset values move its display.
    int AskOffsetKind() const;
    void AskOffsets(double offsets[2]) const;
    // Takes the object that carries the tool in the display (a holder).
    void SetDisplayCarrier(OM::Object* carrier);
    // The release operation: the tool's loaded display part is let go.
    void Release();
    // Tells the tool that its data changed: a reason and a parameter index
    // (2 and 1062 after a holder step changed).
    virtual void NotifyChange(int reason, int paramIndex);

#ifdef TESSARO_STANDIN
    // Stand-in state, set and read by tests.
    void SetType(int type) { m_type = type; }
    int type() const { return m_type; }
    void SetTransformation(const double matrix[9]);
    const double* transformation() const { return m_transformation; }
    void SetTrackingDelta(const double delta[3]);
    const double* tracking_delta() const { return m_trackingDelta; }
    void SetOffsets(int kind, double first, double second);
    // What CUTTER_Assm_PartLoad answers.
    void SetPartLoad(int result) { m_partLoad = result; }
    int part_load() const { return m_partLoad; }
    void SetMounted(bool mounted) { m_mounted = mounted; }
#endif
    bool mounted() const { return m_mounted; }
#ifdef TESSARO_STANDIN
    int tracking_point() const { return m_trackingPoint; }
    void set_tracking_point(int point) { m_trackingPoint = point; }
    OM::tag_t model_instance() const { return m_modelInstance; }
    void set_model_instance(OM::tag_t instance) { m_modelInstance = instance; }
    OM::Object* display_carrier() const;
#endif
    int releases() const { return m_releases; }

protected:
    CUTTER(int memoryType, void* owner);
    friend struct OM::detail::RegistryAccess;

private:
    int m_type = 0;
    double m_transformation[9];
    double m_trackingDelta[3] = {0.0, 0.0, 0.0};
    int m_offsetKind = 0;
    double m_offsets[2] = {0.0, 0.0};
    int m_partLoad = 0;
    bool m_mounted = false;
    int m_trackingPoint = 0;
    OM::tag_t m_modelInstance = 0;
    OM::tag_t m_carrier = 0;
    int m_releases = 0;
};
extern int CUTTERClassId;

} // namespace Velkor

// Tag-list parameters of a parameter object (1060: a tool's holders, 1061:
// the holder a turning operation uses): the count, at most `max` tags copied.
int PARAM_ask_tag_list(const Velkor::PARAM* param, int index, int max, Velkor::OM::tag_t* tags);
// The tag at position `n` (from 0) of a tag-list parameter; 0 past its end.
Velkor::OM::tag_t PARAM_ask_tag_vla_nth(const Velkor::PARAM* param, int index, int n);
void PARAM_set_tag_list(Velkor::PARAM* param, int index, int count, const Velkor::OM::tag_t* tags);

// The operation's tool query (null: none) and kind query (2 and 5: kinds
// whose tool is shown without its holder).
Velkor::CUTTER* OPR_ask_tool(const Velkor::OPR* operation);
int OPR_ask_kind(const Velkor::OPR* operation);

// The spindle coordinate system of a parameter object (an operation or a
// group): its matrix (rows the axes), its origin, and both, 12 values in
// that order.
void TURN_ask_spindleCS_matrix(const Velkor::PARAM* param, double matrix[9]);
void TURN_ask_spindleCS_origin(const Velkor::PARAM* param, double origin[3]);
void TURN_ask_spindleCS(const Velkor::PARAM* param, double spindle[12]);
// A point entity's position in a spindle coordinate system; a tag that is no
// point gives the origin (0, 0, 0).
void TURN_ask_coordinates_of_point(const double spindle[12], Velkor::OM::tag_t point, double coordinates[3]);

// Tool types 3, 4, 5 and 9 are turning tools.
int CUTTER_ask_type(const Velkor::CUTTER* tool);
// Makes the tracking point the operation uses the tool's active one.
void CUTTER_turn_eval_toolTracking(Velkor::CUTTER* tool, const Velkor::OPR* operation);
void CUTTER_ask_tool_transformation(const Velkor::CUTTER* tool, const Velkor::OPR* operation, double matrix[9]);
void CUTTER__turn_compute_current_tracking_points_delta(const Velkor::CUTTER* tool, const Velkor::OPR* operation,
                                                        double delta[3]);
// Loads the tool's display part; 0 when it is not loaded.
[[nodiscard]] int CUTTER_Assm_PartLoad(Velkor::CUTTER* tool);
void CUTTER_solid_set_model_instance(Velkor::CUTTER* tool, Velkor::OM::tag_t instance);
// Reports one of the turning-tool messages to the user.
void CUTTER_turn_error_message(int message);

namespace machina {
#ifdef TESSARO_STANDIN
// Stand-in state of an operation, until the next reset.
void set_operation_tool(const Velkor::OPR* operation, Velkor::CUTTER* tool);
void set_operation_kind(const Velkor::OPR* operation, int kind);
void set_tracking_point(const Velkor::OPR* operation, int point);
// Rows of the spindle coordinate system and its origin, absolute.
void set_spindle(const Velkor::PARAM* param, const double matrix[9], const double origin[3]);
#endif
} // namespace machina

struct SIM_KIM_s;
// The setup's initial machine model.
SIM_KIM_s* NCMCT_ask_initial_kim_of_setup();
// The kinematic component the tool is mounted on, 0 for none.
Velkor::OM::tag_t SIM_KIM_find_mounted_k_comp_of_vq_tool(SIM_KIM_s* kim, const Velkor::CUTTER* tool);
