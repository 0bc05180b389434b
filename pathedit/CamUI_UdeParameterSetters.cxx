#include "pathedit/CamUI_UdeParameterSetters.hxx"

#include "artisan/Ude.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

namespace {

// Operation numbers of "CAM.UdeParameter".
enum UdeParameterOperation : int {
    SetActive = 4,
    SetIntegerValue = 6,
    SetDoubleValue = 8,
    SetBooleanValue = 12,
    SetPointValue = 16,
    SetVectorValue = 18,
    SetStringValue = 20,
    SetOptionValue = 22,
};

// The journal knows objects by their tags.
int Write(UdeParameterOperation operation, CamBuilder::UdeParameter* parameter, JAM::Argument value)
{
    JAM::Interface* journal = JAM::ClassInitializer::GetJournalledInterface("CAM.UdeParameter");
    return journal->Call(operation, {OM_ask_object_tag(parameter), std::move(value)});
}

} // namespace

int UdeParameterSetActive(CamBuilder::UdeParameter* parameter, bool active)
{
    return Write(SetActive, parameter, active);
}

int UdeParameterSetIntegerValue(CamBuilder::UdeParameter* parameter, int value)
{
    return Write(SetIntegerValue, parameter, value);
}

int UdeParameterSetDoubleValue(CamBuilder::UdeParameter* parameter, double value)
{
    return Write(SetDoubleValue, parameter, value);
}

int UdeParameterSetBooleanValue(CamBuilder::UdeParameter* parameter, bool value)
{
    return Write(SetBooleanValue, parameter, value);
}

int UdeParameterSetPointValue(CamBuilder::UdeParameter* parameter, OM::tag_t point)
{
    return Write(SetPointValue, parameter, point);
}

int UdeParameterSetVectorValue(CamBuilder::UdeParameter* parameter, OM::tag_t vector)
{
    return Write(SetVectorValue, parameter, vector);
}

int UdeParameterSetStringValue(CamBuilder::UdeParameter* parameter, const char* text)
{
    return Write(SetStringValue, parameter, text ? text : "");
}

int UdeParameterSetOptionValue(CamBuilder::UdeParameter* parameter, const char* text)
{
    return Write(SetOptionValue, parameter, text ? text : "");
}

} // namespace Velkor::CamUI
