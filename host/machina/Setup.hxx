// The CAM setup of the work part: tool-path generation and listing of its
// operations ("CAM.CAMSetup"), the operation collection that creates
// operation builders ("CAM.OperationCollection"), host callbacks by reason,
// and what an operation itself is asked around generation.
#pragma once

#include <string>
#include <vector>

#include "kernos/OM.hxx"

namespace Velkor {

class PARAM;

class SETUP : public OM::TaggedObject {
public:
    // Marks that generation was started from an operation dialog.
    static void SetFromOperationDialog(bool fromDialog);
#ifdef TESSARO_STANDIN
    static bool IsFromOperationDialog();
#endif

protected:
    SETUP(int memoryType, void* owner) : OM::TaggedObject(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
};

} // namespace Velkor

// The setup of the work part; the host makes it on first use.
Velkor::SETUP* SETUP_ask_current_setup();

// Host callbacks by reason; a reason number of 0 or less: no such reason.
using CALLBACK_function_t = int (*)(int reason, void* callData, void* clientData);
int CALLBACK_ask_reason_number(const char* reason);
void CALLBACK_add_function(int reason, CALLBACK_function_t function, void* clientData);
void CALLBACK_remove_function(int reason, CALLBACK_function_t function, void* clientData);

// The host's generation timer.
void gt331(int* counter);

// What an operation is told or asked around generation.
void OPR_set_release_attribute(Velkor::PARAM* operation);
void OPR_set_generation_outcome(Velkor::PARAM* operation, int code);
// Whether the operation has reported error `code` to the user already.
bool OPR_ask_error_reported(Velkor::PARAM* operation, int code);
void OPR_display_output_ipw(Velkor::PARAM* operation, int mode);
void OPR_report_set_mach_data_error(Velkor::PARAM* operation, int count);
void UI_OPER__display_diagnostics(Velkor::PARAM* operation);
// The operation's machine type (1 mill, 2 lathe, 4 wire EDM); its type is OPR_ask_type (machina/Operation.hxx).
int OPR_ask_machine_type(Velkor::PARAM* operation);
// Resequences the operation's features, telling the callback its messages.
void OPR_resequence(Velkor::PARAM* operation, void (*message)(const char* text));
void UI_OPER_disp_message(const char* text);
// The host's avoidance-geometry dialog.
void um3020();

namespace machina {

#ifdef TESSARO_STANDIN
// Stand-in: what generation, listing and replay of the current test do.
// A scripted error is raised once by the next call; a user abort raises
// 950001 "User abort detected." while the abort lock level is 0.
void script_generation_error(int code, const std::string& logMessage);
void script_listing_error(int code, const std::string& logMessage);
void script_replay_error(int code, const std::string& logMessage);
void script_resequence_error(int code);
void request_user_abort();
// Raises the scripted error of `which` ("generation", "listing", "replay"), if any.
void raise_scripted(const std::string& which);
// Operations generated and listed since the reset (by name), and the listing window's lines.
const std::vector<std::string>& generated_operations();
const std::vector<std::string>& listing_window();
// The reason number CALLBACK_ask_reason_number answers (0: the host has none).
void set_reason_number(int number);
int registered_callbacks();
// Calls every callback added for `reason`, as the host does when it happens; answers how many.
int fire_reason(int reason);
void set_error_reported(Velkor::PARAM* operation, int code);
void set_machine_type(Velkor::PARAM* operation, int type);
// The outcome code last handed to the operation (-1: none).
int generation_outcome(Velkor::PARAM* operation);
// The status line text shown while the stand-in generates.
std::string status_during_generation();
#endif

} // namespace machina
