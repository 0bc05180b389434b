// Whether a dialog's OK leaves it launchable again at once (the host's
// dialog option, kept beside the options object).
#pragma once

namespace Velkor {
class UIFW_options;
}

void UIFW_options_SetLaunchDialogFromOkay(Velkor::UIFW_options* options, bool launchable);

namespace frameset {
#ifdef TESSARO_STANDIN
// Stand-in: what the option was last set to for `options` (false unset).
bool launchable_from_okay(const Velkor::UIFW_options* options);
#endif
} // namespace frameset
