/*
 * Gives the from, start, return and go-home panels their titles and makes each a thin wrapper
 * round one inner avoidance point panel. InitInner creates that inner panel on the given builder,
 * and the item count and item list are then both taken from it, so the two agree.
 */
#include "noncutting/CamUI_AvoidFromCi.hxx"
#include "noncutting/CamUI_AvoidGoHomeCi.hxx"
#include "noncutting/CamUI_AvoidReturnCi.hxx"
#include "noncutting/CamUI_AvoidStartCi.hxx"

namespace Velkor::CamUI {

// This one-argument form hides the two-argument AvoidCi::InitCreate, so the outer panel does not
// get a second toggle and point of its own.
void AvoidFromCi::InitCreate(Velkor::CamBuilder::AvoidCiBuilder* builder) { InitInner("From Point", builder); }

int AvoidFromCi::ask_num_dialog_items() { return AskInnerItemCount(); }

void AvoidFromCi::ask_dialog_items(MT_item_s* items) { AskInnerItems(items); }

void AvoidStartCi::InitCreate(Velkor::CamBuilder::AvoidCiBuilder* builder) { InitInner("Start Point", builder); }

int AvoidStartCi::ask_num_dialog_items() { return AskInnerItemCount(); }

void AvoidStartCi::ask_dialog_items(MT_item_s* items) { AskInnerItems(items); }

void AvoidReturnCi::InitCreate(Velkor::CamBuilder::AvoidCiBuilder* builder) { InitInner("Return Point", builder); }

int AvoidReturnCi::ask_num_dialog_items() { return AskInnerItemCount(); }

void AvoidReturnCi::ask_dialog_items(MT_item_s* items) { AskInnerItems(items); }

void AvoidGoHomeCi::InitCreate(Velkor::CamBuilder::AvoidCiBuilder* builder) { InitInner("Gohome Point", builder); }

int AvoidGoHomeCi::ask_num_dialog_items() { return AskInnerItemCount(); }

void AvoidGoHomeCi::ask_dialog_items(MT_item_s* items) { AskInnerItems(items); }

} // namespace Velkor::CamUI
