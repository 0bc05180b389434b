// Validators: an object the host asks whether it takes what the user has
// just entered into a widget; one that refuses puts the widget's value back
// itself.
#pragma once

namespace Velkor {
class UICOMP;
}

namespace Velkor::UI::FW {

class IValidator {
public:
    virtual ~IValidator();
    // Whether `component` may keep what the user entered.
    virtual bool Validate(Velkor::UICOMP* component) = 0;

protected:
    IValidator() = default;
    IValidator(const IValidator&) = default;
    IValidator& operator=(const IValidator&) = default;
};

// The validator the host asks after the user changed `widget` (null: none).
void SetValidator(Velkor::UICOMP* widget, IValidator* validator);

} // namespace Velkor::UI::FW

#ifdef TESSARO_STANDIN
namespace frameset {
// Asks the validator of `widget`; true without one.
bool validate(Velkor::UICOMP* widget);
// The host asks the validator of a field the user has just entered a value
// into, before it takes the value: a refused entry (the validator has put a
// value back) raises no event. False when refused.
bool validate_entry(Velkor::UICOMP* widget);
// Whether the user's last entry into `widget` was refused; asking forgets it.
bool take_refused_entry(Velkor::UICOMP* widget);
} // namespace frameset
#endif
