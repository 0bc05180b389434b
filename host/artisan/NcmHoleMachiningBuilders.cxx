/*
 * Gives hole-machining operations their non-cutting move data in three ways. Sub-builders come
 * from Part, by a slot number and a class name; values that widgets write are read from named
 * properties; move and transfer types sit in members whose setters record the call before storing.
 * While the program loads, the class ids are registered first and then the journal handlers, which
 * need those ids. A journalled operation reaches its handler with an argument list, the handler
 * checks the builder and the code, and the setter does the storing.
 */
#include "artisan/NcmHoleMachiningBuilders.hxx"

#include "artisan/Inheritable.hxx"
#include "artisan/NcmAvoidancePointBuilder.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// The id is kept because the transfer-type handlers check their builder argument against it.
// Variables here are initialised from top to bottom and hole_code copies the id, so this must stay
// above holeJournal; registered later, the handlers would hold 0.
const int holeMachiningClass = OM::registry::add_host_class_of<NcmHoleMachining>(
    "Velkor::CamBuilder::NcmHoleMachining", "Velkor::CamBuilder::NcmSubopBuilder");
// Nothing below reads this id; the initialiser runs for the registration alone. The second name is
// the parent class and matches the C++ base.
const int cylinderMachiningClass [[maybe_unused]] = OM::registry::add_host_class_of<NcmCylinderMachining>(
    "Velkor::CamBuilder::NcmCylinderMachining", "Velkor::CamBuilder::NcmHoleMachining");
const int holeEngRetClass = OM::registry::add_host_class_of<NcmHoleMachiningEngRet>(
    "Velkor::CamBuilder::NcmHoleMachiningEngRet", "Velkor::CamBuilder::NcmBuilder");

// The parts, by slot; an inheritable value's slot is also its parameter index.
enum HoleSlot : int {
    // Numbers run on from 401, so the height is 413 and the minimum clearance 414. A new entry in
    // the middle shifts the slots after it, and with them the parameter indexes of the inheritable
    // values.
    HoleEngageSlot = 401,
    HoleInitialEngageSlot,
    HoleRetractSlot,
    HoleFinalRetractSlot,
    HoleClearanceSlot,
    HoleFromSlot,
    HoleStartSlot,
    HoleReturnSlot,
    HoleGohomeSlot,
    HoleCutcomMinimumMoveSlot,
    HoleInitialSafeSlot,
    HoleFinalSafeSlot,
    HoleHeightSlot,
    HoleMinClearanceSlot,
};

// A name passed to Part must name the class that the caller casts to, since static_cast does not
// check it at run time.
constexpr const char* HoleEngRetName = "Velkor::CamBuilder::NcmHoleMachiningEngRet";
constexpr const char* HoleDistanceName = "Velkor::CamBuilder::InheritableToolDepBuilder";
constexpr const char* HoleAvoidanceName = "Velkor::CamBuilder::NcmAvoidancePointBuilder";

// (builder tag, code) to `set` of a builder of `classId`; 1 for a wrong builder or argument.
template <class B>
scribe::Handler hole_code(int classId, void (B::*set)(int))
{
    // The id and the member pointer are captured by value because the handler outlives this call.
    // Argument 0 is the builder and argument 1 the code; both are checked before the setter runs,
    // so a refused call changes nothing.
    return [classId, set](std::vector<JAM::Argument>& a) {
        B* builder = scribe::object_argument<B>(a, classId);
        const int* code = scribe::argument<int>(a, 1);
        if (!builder || !code)
            return 1;
        (builder->*set)(*code);
        return 0;
    };
}

// The lambda is called on the spot to install the handlers at load time; its 0 only gives the
// variable a value.
const int holeJournal = [] {
    scribe::set_default_handler("CAM.NcmHoleMachiningEngRet", 2,
                                hole_code(holeEngRetClass, &NcmHoleMachiningEngRet::SetType));
    scribe::set_default_handler("CAM.NcmHoleMachining", 18,
                                hole_code(holeMachiningClass, &NcmHoleMachining::SetInitialTransferType));
    scribe::set_default_handler("CAM.NcmHoleMachining", 21,
                                hole_code(holeMachiningClass, &NcmHoleMachining::SetFinalTransferType));
    return 0;
}();

} // namespace

NcmHoleMachiningEngRet* NcmHoleMachining::GetEngage()
{
    // The getters of parts are not const because Part may have to make the part on the first
    // request.
    return static_cast<NcmHoleMachiningEngRet*>(Part(HoleEngageSlot, HoleEngRetName));
}

NcmHoleMachiningEngRet* NcmHoleMachining::GetInitialEngage()
{
    return static_cast<NcmHoleMachiningEngRet*>(Part(HoleInitialEngageSlot, HoleEngRetName));
}

NcmHoleMachiningEngRet* NcmHoleMachining::GetRetract()
{
    return static_cast<NcmHoleMachiningEngRet*>(Part(HoleRetractSlot, HoleEngRetName));
}

NcmHoleMachiningEngRet* NcmHoleMachining::GetFinalRetract()
{
    return static_cast<NcmHoleMachiningEngRet*>(Part(HoleFinalRetractSlot, HoleEngRetName));
}

NcmClearanceBuilder* NcmHoleMachining::GetTransferClearance()
{
    return static_cast<NcmClearanceBuilder*>(Part(HoleClearanceSlot, "Velkor::CamBuilder::NcmClearanceBuilder"));
}

// The four avoidance points share one class and differ only by slot, 406 to 409, so each is a part
// of its own.
NcmAvoidancePointBuilder* NcmHoleMachining::GetTransferAvoidanceFrom()
{
    return static_cast<NcmAvoidancePointBuilder*>(Part(HoleFromSlot, HoleAvoidanceName));
}

NcmAvoidancePointBuilder* NcmHoleMachining::GetTransferAvoidanceStart()
{
    return static_cast<NcmAvoidancePointBuilder*>(Part(HoleStartSlot, HoleAvoidanceName));
}

NcmAvoidancePointBuilder* NcmHoleMachining::GetTransferAvoidanceReturn()
{
    return static_cast<NcmAvoidancePointBuilder*>(Part(HoleReturnSlot, HoleAvoidanceName));
}

NcmAvoidancePointBuilder* NcmHoleMachining::GetTransferAvoidanceGohome()
{
    return static_cast<NcmAvoidancePointBuilder*>(Part(HoleGohomeSlot, HoleAvoidanceName));
}

InheritableToolDepBuilder* NcmHoleMachining::GetCutcomMinimumMove()
{
    return static_cast<InheritableToolDepBuilder*>(Part(HoleCutcomMinimumMoveSlot, HoleDistanceName));
}

InheritableToolDepBuilder* NcmHoleMachining::GetInitialSafeDistance()
{
    return static_cast<InheritableToolDepBuilder*>(Part(HoleInitialSafeSlot, HoleDistanceName));
}

InheritableToolDepBuilder* NcmHoleMachining::GetFinalSafeDistance()
{
    return static_cast<InheritableToolDepBuilder*>(Part(HoleFinalSafeSlot, HoleDistanceName));
}

void NcmHoleMachining::SetInitialTransferType(int code)
{
    standin::record("NcmHoleMachining::SetInitialTransferType", standin::args(this, code));
    m_initialType = code;
}

// The code is stored as given. Code 3, the blank plane, belongs to the initial transfer only; the
// final one ends at 2.
void NcmHoleMachining::SetFinalTransferType(int code)
{
    standin::record("NcmHoleMachining::SetFinalTransferType", standin::args(this, code));
    m_finalType = code;
}

// AllowsCircular and AllowsNone are answers for the caller; they are not consulted here, and type
// 4 or 5 is stored whatever they say.
void NcmHoleMachiningEngRet::SetType(int type)
{
    standin::record("NcmHoleMachiningEngRet::SetType", standin::args(this, type));
    m_type = type;
}

// The slot is looked up on this move, so engage and retract keep separate heights although both
// use 413.
InheritableToolDepBuilder* NcmHoleMachiningEngRet::GetHeight()
{
    return static_cast<InheritableToolDepBuilder*>(Part(HoleHeightSlot, HoleDistanceName));
}

InheritableToolDepBuilder* NcmHoleMachiningEngRet::GetMinClearance()
{
    return static_cast<InheritableToolDepBuilder*>(Part(HoleMinClearanceSlot, HoleDistanceName));
}

// The property name is the link to the bound widget: renaming it on one side only would cut the
// getter off from what the user enters. The value read goes through standin::answered, with the
// method's name and the builder, before it is returned.
int NcmHoleMachining::GetOverlapType() const
{
    return standin::answered("NcmHoleMachining::GetOverlapType", this, Integer("overlap_type", 0));
}

// A real number, so a part of a thread can be expressed.
double NcmHoleMachining::GetNumberOfThreads() const
{
    return standin::answered("NcmHoleMachining::GetNumberOfThreads", this, Real("number_of_threads", 0.0));
}

double NcmHoleMachining::GetOverlapDistance() const
{
    return standin::answered("NcmHoleMachining::GetOverlapDistance", this, Real("overlap_distance", 0.0));
}

double NcmHoleMachining::GetOverlapAngle() const
{
    return standin::answered("NcmHoleMachining::GetOverlapAngle", this, Real("overlap_angle", 0.0));
}

int NcmHoleMachining::GetCutcomType() const
{
    return standin::answered("NcmHoleMachining::GetCutcomType", this, Integer("cutcom_type", 0));
}

double NcmHoleMachining::GetCutcomMinimumAngle() const
{
    return standin::answered("NcmHoleMachining::GetCutcomMinimumAngle", this, Real("cutcom_minimum_angle", 0.0));
}

bool NcmHoleMachining::GetSuppressCutcom() const
{
    return standin::answered("NcmHoleMachining::GetSuppressCutcom", this, Logical("suppress_cutcom"));
}

bool NcmHoleMachining::GetCutcomOutputPlane() const
{
    return standin::answered("NcmHoleMachining::GetCutcomOutputPlane", this, Logical("cutcom_output_plane"));
}

bool NcmHoleMachining::GetCutcomOutputContactPoint() const
{
    return standin::answered("NcmHoleMachining::GetCutcomOutputContactPoint", this,
                             Logical("cutcom_output_contact_point"));
}

bool NcmHoleMachiningEngRet::GetStartFromCenter() const
{
    return standin::answered("NcmHoleMachiningEngRet::GetStartFromCenter", this, Logical("start_from_center"));
}

} // namespace Velkor::CamBuilder
