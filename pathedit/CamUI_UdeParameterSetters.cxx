/*
 * Sends the values of an event parameter to the journal interface "CAM.UdeParameter" and carries
 * them between a parameter and its widget. The typed setters differ only in operation number and
 * argument, and share Write for the call itself. UdeParameterSetShown is the way in for a panel:
 * it lets UdeParameterWriteShown pick the setter from the type letter and the widget's class. If
 * that write throws, UdeParameterShowHeld goes the other way, from parameter to widget, before the
 * error travels on.
 */
#include "pathedit/CamUI_UdeParameterSetters.hxx"

#include "artisan/Ude.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Widgets.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

namespace {

// Operation numbers of "CAM.UdeParameter".
enum UdeParameterOperation : int {
    // These numbers are handed to the journal as they stand, so they belong to the interface: a
    // new entry needs the interface's own number, not the next free one.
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
    // The parameter's tag goes first and the value second; the setters rely on JAM::Argument
    // converting from bool, int, double, tag and text.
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
    // Null text is sent as an empty string, so the journal gets a string argument either way.
    return Write(SetStringValue, parameter, text ? text : "");
}

int UdeParameterSetOptionValue(CamBuilder::UdeParameter* parameter, const char* text)
{
    // An option travels as its text, not as its position in the list, so a caller holding an index
    // must look up the text first.
    return Write(SetOptionValue, parameter, text ? text : "");
}

void UdeParameterShowHeld(const CamBuilder::UdeParameter* parameter, UICOMP* widget)
{
    // A null widget needs no test of its own: dynamic_cast gives null for it and no branch below
    // is taken.
    if (!parameter)
        return;
    // The widget's class alone decides which getter is used. An option is found by comparing
    // texts: with the choices "A", "B" and a held "B", index 1 is set. If no text matches, the
    // choice stays as it was.
    if (auto* toggle = dynamic_cast<UICOMP_toggle*>(widget))
        toggle->set_value(parameter->GetBooleanValue());
    else if (auto* number = dynamic_cast<UICOMP_double*>(widget))
        number->set_value(parameter->GetDoubleValue());
    else if (auto* integer = dynamic_cast<UICOMP_integer*>(widget))
        integer->set_value(parameter->GetIntegerValue());
    else if (auto* text = dynamic_cast<UICOMP_string*>(widget))
        text->set_value(parameter->GetStringValue());
    else if (auto* choice = dynamic_cast<UICOMP_enum*>(widget))
        for (std::size_t held = 0; held < choice->ask_choices().size(); ++held)
            if (choice->ask_choices()[held] == parameter->GetStringValue())
                choice->set_value(static_cast<int>(held));
}

namespace {

// `shown` must not be null here. It is set to true first because the successful cases return
// straight from the switch; each mismatch breaks out to the end, where it becomes false.
int UdeParameterWriteShown(CamBuilder::UdeParameter* parameter, char type, UICOMP* widget, bool* shown)
{
    *shown = true;
    // Letter and widget class have to agree: 'd' with a UICOMP_integer writes nothing, although
    // the number could be converted.
    switch (type) {
    case 'b':
        if (auto* toggle = dynamic_cast<UICOMP_toggle*>(widget))
            return UdeParameterSetBooleanValue(parameter, toggle->ask_value());
        break;
    case 'd':
        if (auto* field = dynamic_cast<UICOMP_double*>(widget))
            return UdeParameterSetDoubleValue(parameter, field->ask_value());
        break;
    case 'i':
        if (auto* field = dynamic_cast<UICOMP_integer*>(widget))
            return UdeParameterSetIntegerValue(parameter, field->ask_value());
        break;
    case 'o':
        if (auto* choice = dynamic_cast<UICOMP_enum*>(widget)) {
            // The index is checked before it is used: with three choices 0 to 2 are written, while
            // -1 or 3 counts as no value shown.
            const auto& choices = choice->ask_choices();
            const int chosen = choice->ask_value();
            if (chosen >= 0 && chosen < static_cast<int>(choices.size()))
                return UdeParameterSetOptionValue(parameter, choices[static_cast<std::size_t>(chosen)].c_str());
        }
        break;
    case 'p':
        if (auto* point = dynamic_cast<UICOMP_point*>(widget))
            return UdeParameterSetPointValue(parameter, point->ask_point_tag());
        break;
    case 's':
        if (auto* field = dynamic_cast<UICOMP_string*>(widget))
            return UdeParameterSetStringValue(parameter, field->ask_value());
        break;
    case 'v':
        if (auto* vector = dynamic_cast<UICOMP_vector*>(widget))
            return UdeParameterSetVectorValue(parameter, vector->ask_direction_tag());
        break;
    default: break;
    }
    *shown = false;
    // This 0 looks like the interface's "done"; only `shown` tells that nothing was written.
    return 0;
}

} // namespace

int UdeParameterSetShown(CamBuilder::UdeParameter* parameter, char type, UICOMP* widget, bool* shown)
{
    // A local flag lets callers pass null for `shown`. After an exception the caller's flag keeps
    // its earlier value.
    bool known = false;
    int answer = 0;
    try {
        answer = UdeParameterWriteShown(parameter, type, widget, &known);
    } catch (...) {
        // Only an exception puts the held value back. A non-zero answer leaves the widget as the
        // user set it and is simply returned.
        UdeParameterShowHeld(parameter, widget);
        throw;
    }
    if (shown)
        *shown = known;
    return answer;
}

} // namespace Velkor::CamUI
