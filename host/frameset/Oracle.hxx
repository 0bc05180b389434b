// The stand-in's check that a dialog shows only what its builders hold.
//
// Whenever the library hands control back to the host (a dialog has opened,
// an event has been delivered, the host has gone idle, a script step of the
// program is done), the check compares what the dialog shows with what its
// builders hold and reports each difference once:
// - a widget bound to a builder property (set_parent_builder) against the
//   value the property holds, in the type the builder holds it;
// - an inheritable field's Local/Inherited pop-up against its builder's
//   inheritance flag, and its value widgets against the builder's values;
// - a row list attached to a journalled list of builders (set_ja_list)
//   against that list: as many rows as entries, and, where the entries are
//   the rows' builders, each row's builder at its place;
// - a choice list bound to a property that shows a choice it no longer offers;
// - any value widget whose builder's value the check cannot read that
//   changed to a value which a journalled write the host refused or raised
//   carried, and still shows it.
// A property the builder was never given (it holds nothing) is not compared:
// the library then reads its own default, which the host cannot know.
// A panel that deliberately shows a value derived from the held one is
// declared in the table of OracleDerived.cxx; its widget is compared with the
// derivation. The check observes only: it changes no widget and no builder.
#pragma once

#include "standin/Only.hxx"

#include <functional>
#include <string>
#include <vector>

#include "scribe/Journal.hxx"

namespace Velkor {
class UICOMP;
}

namespace oracle {

struct Finding {
    std::string dialog;  // the class of the dialog (the outermost component) showing it
    std::string widget;  // the widget as a script names it
    std::string shows;   // what it shows
    std::string holds;   // what its builder holds, and which builder
    std::string moment;  // when it was found
    // One line: "oracle: DIALOG: WIDGET shows X, but its builder holds Y (MOMENT)".
    std::string text() const;
};

// Who hears of each finding as it is made (the program's stderr, a test's
// failure); none: findings are only kept. A reset keeps the reporter.
using Reporter = std::function<void(const Finding&)>;
void set_reporter(Reporter reporter);
// The findings since the last reset, in the order found.
const std::vector<Finding>& findings();
// Off, nothing is compared (the bench measures the library alone); a reset
// leaves it as it is.
void set_enabled(bool enabled);
bool enabled();

// Compares everything shown in the dialog that holds `component`; `moment`
// says when. `settled`: the host has control back (a dialog opened, an event
// was handled, a step played), so what the widgets show now is what the next
// user action starts from; else the check runs before the event of
// `component`, which the user changed but the library has not heard of: then
// only the widgets bound since the host last had control are compared (but
// `component`, and its whole inheritable field): a test may have changed
// other widgets or builders meanwhile as no user can.
void check(Velkor::UICOMP* component, const std::string& moment, bool settled = true);
// A widget was bound to a builder property (set_parent_builder).
void bound(Velkor::UICOMP* widget);
// The host showed `widget` what its builder holds anew (a refresh_dialog that
// could show it) or delivered its event (a user's pick): from then on it shows
// what its builder holds.
void shown_anew(Velkor::UICOMP* widget);

// A journalled call the host refused or raised (scribe): a widget that
// changed to a value it carried, and still shows it when the host has
// control back, shows what its builder did not take.
// Only a call made with no event under way, or by the event of a widget that
// holds no value (a button's press sets what it computes into other widgets),
// may match any widget; one made by the event of a value widget matches that
// widget (or one inside it) and widgets bound to the call's builder. A widget
// whose own event had the host take a write carrying its value shows what a
// builder took.
void note_refused_call(const std::string& call, const std::vector<Velkor::JAM::Argument>& arguments);
// A journalled call the host took (answered 0).
void note_taken_call(const std::vector<Velkor::JAM::Argument>& arguments);

// The outermost event the host delivers, for as long as it is delivered.
class Delivering {
public:
    explicit Delivering(Velkor::UICOMP* source);
    ~Delivering();
    Delivering(const Delivering&) = delete;
    Delivering& operator=(const Delivering&) = delete;

private:
    Velkor::OM::tag_t m_before;
};

// A component as a script names it: its label as the user sees it, else
// the labelled component it is in.
std::string named(Velkor::UICOMP* component);

} // namespace oracle
