// The parameters and dialog item codes a move builder declares, and the
// journalled lookup of one parameter by name ("CAM.MoveBuilder" 15). The
// declarations are held by an event of their own, so that "CAM.UdeParameter"
// writes them as it writes event parameters.
#include <functional>
#include <string>

#include "artisan/MoveBuilder.hxx"
#include "artisan/Ude.hxx"
#include "kernos/OM.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

constexpr int FindMoveParameterOperation = 15;

// Built on first use, so it can be reached during static initialisation. It holds an empty
// function until declare_move_builders sets one.
std::function<void(MoveBuilder*)>& moveDeclarations()
{
    static std::function<void(MoveBuilder*)> declare;
    return declare;
}

// A reset drops the declaring function, so builders passed to declare_move_builder afterwards get
// no parameters until a new one is set.
const bool moveDeclarationsReset = [] {
    standin::on_reset([] { moveDeclarations() = nullptr; });
    return true;
}();

const int moveParameterLookup = [] {
    scribe::set_default_handler("CAM.MoveBuilder", FindMoveParameterOperation, [](std::vector<JAM::Argument>& arguments) {
        // The class id is looked up when the handler runs, not when it is installed, so installing
        // it does not depend on the class being registered by then.
        auto* builder = scribe::object_argument<MoveBuilder>(arguments, OM_ask_class_id("Velkor::CamBuilder::MoveBuilder"));
        const char* name = scribe::text_argument(arguments, 1);
        OM::tag_t* const* out = scribe::argument<OM::tag_t*>(arguments, 2);
        // Cleared before the lookup, so a caller that ignores the return code reads 0 rather than
        // an old tag.
        if (out && *out)
            **out = 0;
        UdeParameter* parameter = builder && name ? builder->FindParameter(name) : nullptr;
        // One code covers a wrong builder, a missing name, an unknown parameter and no place for
        // the result.
        if (!parameter || !out || !*out)
            return 1;
        **out = OM_ask_object_tag(parameter);
        return 0;
    });
    return 0;
}();

} // namespace

// The event behind m_parameters exists only after the first AddParameter, so a builder that
// declares nothing counts 0.
int MoveBuilder::GetNumParameters()
{
    const int count = m_parameters ? m_parameters->GetNumParameters() : 0;
    standin::record("MoveBuilder::GetNumParameters", standin::args(this), std::to_string(count));
    return count;
}

// This and the readers below pass the index on to the event and answer an empty or zero value
// while there is none.
const char* MoveBuilder::GetParameterName(int index) { return m_parameters ? m_parameters->GetParameterName(index) : ""; }

const char* MoveBuilder::GetParameterLabel(int index)
{
    return m_parameters ? m_parameters->GetParameterLabel(index) : "";
}

char MoveBuilder::GetParameterType(int index) { return m_parameters ? m_parameters->GetParameterType(index) : '\0'; }

bool MoveBuilder::IsParameterActive(int index) { return m_parameters && m_parameters->IsParameterActive(index); }

bool MoveBuilder::IsParameterOptional(int index) { return m_parameters && m_parameters->IsParameterOptional(index); }

int MoveBuilder::GetIntegerValue(int index) { return m_parameters ? m_parameters->GetIntegerValue(index) : 0; }

double MoveBuilder::GetDoubleValue(int index) { return m_parameters ? m_parameters->GetDoubleValue(index) : 0.0; }

const char* MoveBuilder::GetStringValue(int index) { return m_parameters ? m_parameters->GetStringValue(index) : ""; }

OM::tag_t MoveBuilder::GetTagValue(int index) { return m_parameters ? m_parameters->GetTagValue(index) : 0; }

bool MoveBuilder::GetBooleanValue(int index) { return m_parameters && m_parameters->GetBooleanValue(index); }

int MoveBuilder::GetNumOptions(int index) { return m_parameters ? m_parameters->GetNumOptions(index) : 0; }

const char* MoveBuilder::GetOptions(int index, int option)
{
    return m_parameters ? m_parameters->GetOptions(index, option) : "";
}

// Codes 4293 and 4295 are recorded as "[4293, 4295]", and an empty list as "[]".
std::vector<int> MoveBuilder::GetDialogItemCodes()
{
    std::string codes;
    for (int code : m_itemCodes)
        codes += (codes.empty() ? "" : ", ") + std::to_string(code);
    standin::record("MoveBuilder::GetDialogItemCodes", standin::args(this), "[" + codes + "]");
    return m_itemCodes;
}

// The first parameter brings the event into being, and later ones join it. The event is deleted in
// cascade_destroy.
UdeParameter* MoveBuilder::AddParameter(const char* name, const char* label, char type)
{
    if (!m_parameters)
        m_parameters = artisan::make_event("MOVE_PARAMETERS", "");
    return m_parameters->AddParameter(name, label, type);
}

UdeParameter* MoveBuilder::FindParameter(const char* name) const
{
    return m_parameters ? m_parameters->FindParameter(name) : nullptr;
}

void MoveBuilder::cascade_destroy()
{
    Ude* parameters = m_parameters;
    // The member is cleared before the deletion, so code reached while the event is being deleted
    // finds no parameters instead of a dying object.
    m_parameters = nullptr;
    OM_delete_object(parameters);
    CamBuilder::cascade_destroy();
}

} // namespace Velkor::CamBuilder

namespace artisan {

// Replaces the function set before rather than adding to it, and affects only later calls of
// declare_move_builder.
void declare_move_builders(std::function<void(Velkor::CamBuilder::MoveBuilder*)> declare)
{
    Velkor::CamBuilder::moveDeclarations() = std::move(declare);
}

void declare_move_builder(Velkor::CamBuilder::MoveBuilder* builder)
{
    // Calling an empty std::function throws, so without a declaring function the builder is left
    // as it is.
    if (Velkor::CamBuilder::moveDeclarations())
        Velkor::CamBuilder::moveDeclarations()(builder);
}

} // namespace artisan
