// A dialog's reactions to the events of its widgets, written as a table:
// the widgets are asked in the table's order, and the first whose event
// this is reacts. A widget that was not made never fires.
#pragma once

#include <functional>
#include <initializer_list>

#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

// What a reaction leaves the dialog's update to do.
enum class EventOutcome {
    NotHandled, // the base classes see the event; this class did not handle it
    Handled,    // the base classes see the event; this class handled it
    Stopped,    // update ends here, not handled, before the base classes see it
};

using EventReaction = std::function<EventOutcome(Velkor::UICOMP* fired)>;

struct WidgetEvent {
    Velkor::UICOMP* widget;
    EventReaction react;
};

inline bool WidgetFired(const Velkor::UICOMP* widget)
{
    return widget && const_cast<Velkor::UICOMP*>(widget)->ask_event();
}

// A step after which the event is handled, and one after which it is not.
template <class Step>
EventReaction HandledAfter(Step step)
{
    return [step](Velkor::UICOMP* fired) {
        step(fired);
        return EventOutcome::Handled;
    };
}

template <class Step>
EventReaction UnhandledAfter(Step step)
{
    return [step](Velkor::UICOMP* fired) {
        step(fired);
        return EventOutcome::NotHandled;
    };
}

// A step that answers itself whether the event is handled.
template <class Step>
EventReaction HandledIf(Step step)
{
    return [step](Velkor::UICOMP* fired) { return step(fired) ? EventOutcome::Handled : EventOutcome::NotHandled; };
}

// The reaction of the first widget whose event this is; NotHandled when none fired.
inline EventOutcome ReactToFirstEvent(std::initializer_list<WidgetEvent> events)
{
    for (const WidgetEvent& event : events)
        if (WidgetFired(event.widget))
            return event.react(event.widget);
    return EventOutcome::NotHandled;
}

} // namespace Velkor::CamUI
