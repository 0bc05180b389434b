// The cutting parameters dialog of a teach-mode profile move opens on the
// profile's move builder itself, as its page runs it: a data object with
// that builder and the page's item list.
#include "ScenarioRegistry.hxx"

namespace hostprogram {

namespace {

constexpr const char* TeachmodeCuttingBuilderClass = "Velkor::CamBuilder::TeachmodeProfileMove";

const DialogFamilies teachmodeCuttingDialogFamilies = {
    {"Velkor::CamUI::TeachmodeProfileCutting", TeachmodeCuttingBuilderClass, TeachmodeCuttingBuilderClass, true},
};

} // namespace

} // namespace hostprogram
