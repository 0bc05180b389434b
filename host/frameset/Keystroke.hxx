// Observers of the keystrokes in a value widget.
#pragma once

namespace Velkor {
class UICOMP;
}

namespace Velkor::UIFWHelper {

// Told of every keystroke in a value widget it registered with, while the
// typed text is not yet the widget's value.
class IKeystrokeObserver {
public:
    virtual ~IKeystrokeObserver();
    virtual void OnKeystroke(const UICOMP* widget) = 0;

protected:
    IKeystrokeObserver() = default;
    IKeystrokeObserver(const IKeystrokeObserver&) = default;
    IKeystrokeObserver& operator=(const IKeystrokeObserver&) = default;
};

} // namespace Velkor::UIFWHelper
