#include "tools/CamUI_Tracking.hxx"

#include "artisan/TrackingBuilder.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

void Tracking::InitCreate(Velkor::CamBuilder::TrackingBuilder* builder)
{
    set_m_trackingBuilder(builder);
    init(nullptr);
    post_init();
}

void Tracking::SetTrackingValues(const TrackingValues&) {}

TrackingValues Tracking::GetTrackingValues() { return {}; }

void Tracking::SetVisibilities() {}

void Tracking::UpdateFromBuilder() {}

void Tracking::TpAdjustment(int) {}

void Tracking::RadiusIDAdjustment(int) {}

void Tracking::EditCurrentName(int, int, int) {}

bool Tracking::IsAutomaticFormatName(const std::string&, int, int, int) { return false; }

Velkor::OM::UpdateResult Tracking::update() { return UICOMP::update(); }

void Tracking::set_default_configuration() { UICOMP::set_default_configuration(); }

} // namespace Velkor::CamUI
