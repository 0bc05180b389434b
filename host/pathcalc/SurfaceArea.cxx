/*
 * Registers the surface-area and streamline processor classes and answers the calls made on them.
 * Surface lists and the DPMSA display mode live in the processor objects, while the outcome of a
 * run comes from one script state that the pathcalc functions fill and a reset restores. The two
 * drawing calls only record their arguments.
 */
#include "pathcalc/SurfaceArea.hxx"

#include "contora/StreamlineDrive.hxx"

#include "kernos/Error.hxx"
#include "kernos/Registry.hxx"
#include "navis/ScopDialogs.hxx"
#include "standin/Standin.hxx"

namespace {

// The common base is added first because the two following registrations name it as their parent.
const int surfaceAreaProcessorClasses = [] {
    Velkor::OM::registry::add_host_class("Velkor::SurfaceGridProcessor", "Velkor::DPM", nullptr, nullptr);
    Velkor::OM::registry::add_host_class_of<Velkor::DPMSA>("Velkor::DPMSA", "Velkor::SurfaceGridProcessor");
    Velkor::Cam::DPMITPClassId =
        Velkor::OM::registry::add_host_class_of<Velkor::DPMITP>("Velkor::DPMITP", "Velkor::SurfaceGridProcessor");
    return 0;
}();

struct ProcessorRunScript {
    // Kept apart from the code because 0 is a valid code to raise with.
    bool raises = false;
    int errorCode = 0;
    int result = 1;
};

ProcessorRunScript& processorRunScript()
{
    static ProcessorRunScript script;
    return script;
}

const int ProcessorRunResetHook = [] {
    standin::on_reset([] { processorRunScript() = ProcessorRunScript{}; });
    return 0;
}();

// Tells a missing list ("none") from an empty one ("0 surfaces").
std::string surfaces_text(const SGRID_list_s* list)
{
    return list ? std::to_string(list->surfaces.size()) + " surfaces" : "none";
}

} // namespace

SGRID_list_s* DPMSA_ask_surface_list(Velkor::DPMSA* processor)
{
    // The pointer leads into the processor's own optional, so it holds only while the processor
    // exists and its list is not cleared.
    SGRID_list_s* list = processor ? processor->surface_list() : nullptr;
    standin::record("DPMSA_ask_surface_list", standin::args(processor), surfaces_text(list));
    return list;
}

SGRID_list_s* DPMITP_ask_surface_list(Velkor::DPMITP* processor)
{
    SGRID_list_s* list = processor ? processor->surface_list() : nullptr;
    standin::record("DPMITP_ask_surface_list", standin::args(processor), surfaces_text(list));
    return list;
}

// A DPMSA pointer selects this overload, which stores the mode in the object; a plain DPM pointer
// selects the one that stores it in the drive display map.
void DPMSA_set_drive_display(Velkor::DPMSA* processor, int mode)
{
    standin::record("DPMSA_set_drive_display", standin::args(processor, mode));
    if (processor)
        processor->SetDriveDisplay(mode);
}

int DPM_run_processor(Velkor::DPM* processor, void (*messages)(int flag, const UI_OPER_message_s* list))
{
    ProcessorRunScript& script = processorRunScript();
    // Recorded before a possible raise, with -1 standing for a run that will raise. The second
    // argument logs whether `messages` is the UI_OPER_disp_message handler, not its address.
    standin::record("DPM_run_processor", standin::args(processor, messages == static_cast<decltype(messages)>(&UI_OPER_disp_message)),
                    std::to_string(script.raises ? -1 : script.result));
    if (script.raises) {
        // Dropped before raising, so one scripted error fails one run; the scripted result stays
        // for later runs.
        script.raises = false;
        ERROR_raise(__FILE__, __LINE__, script.errorCode, "the processor failed");
    }
    return script.result;
}

void DPM_display_result(Velkor::DPM* processor) { standin::record("DPM_display_result", standin::args(processor)); }

// Needs six readable fractions; a null surface list is accepted and logged as "none".
void SGRID_display_boundary(SGRID_list_s* surfaces, const double fractions[6])
{
    standin::record("SGRID_display_boundary", standin::args(surfaces_text(surfaces), fractions[0], fractions[1],
                                                             fractions[2], fractions[3], fractions[4], fractions[5]));
}

namespace pathcalc {

void script_run_error(int code)
{
    processorRunScript().raises = true;
    processorRunScript().errorCode = code;
}

void script_run_result(int result) { processorRunScript().result = result; }

} // namespace pathcalc
