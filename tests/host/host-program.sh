#!/bin/sh
# Runs the built tessaro-host the way a user does and checks one case.
# usage: host-program.sh PROGRAM LIBRARY CASE TEST-LIBRARY [CASE-FILE]
# Other classes may join the library at any time, so checks name the lines
# they need instead of comparing whole listings.
# A run goes to a server, `tessaro-host serve`, started at the case's first
# run and stopped as the script ends: it loads the library once and forks
# each run from there as a fresh process, which spares each run the second
# a process of the sanitizer build spends loading. A run with the test
# support library goes to a second server, which loads that too. Under
# ctest the servers are sessions of the two the test run started once
# (servers.sh), which spares each case the loading as well. A run that
# checks the program's own command line (library options, the library from
# the environment, no command, --help) starts the program itself.
set -u
program=$1
library=$2
case_name=$3
# The test support library (the library with its test classes), which the
# program loads only with --test-library, in place of the library.
test_library=$4
work=$(mktemp -d)
trap 'srv_ending=$?; stop_servers || srv_ending=1; rm -rf "$work"; exit $srv_ending' EXIT
tab=$(printf '\t')
failed=0

fail()
{
    echo "FAIL: $*" >&2
    failed=1
}

# The servers: "plain" on descriptors 3 (requests) and 4 (answers), "test"
# (with the test support library) on 5 and 6. Each variable holds the pid
# of the server's subshell once started, "ended" once it ended early.
plain_server=
test_server=

# server NAME: the server's descriptors and pid into $srv_in, $srv_out and $srv_pid.
server()
{
    case $1 in
    plain) srv_in=3 srv_out=4 srv_pid=$plain_server ;;
    test) srv_in=5 srv_out=6 srv_pid=$test_server ;;
    esac
}

# start_session NAME: a session of the test run's server NAME, which loaded
# the libraries once for every case (TESSARO_SERVERS names its folder,
# servers.sh): the case's own folder of FIFOs and its directory and
# environment, served as its own server would serve them. False where the
# test run has no such server, and the case starts its own.
start_session()
{
    [ -n "${TESSARO_SERVERS-}" ] && [ -p "$TESSARO_SERVERS/$1.control" ] || return 1
    srv_dir=$work/$1.session
    mkdir "$srv_dir" && mkfifo "$srv_dir/requests" "$srv_dir/answers" || return 1
    { printf '%s\000' "$PWD" && env -0; } >"$srv_dir/session" || return 1
    # A server that is gone has no reader on its control: the wait is bounded.
    if ! timeout 10 sh -c 'printf "%s\n" "$1" >"$2"' sh "$srv_dir" "$TESSARO_SERVERS/$1.control"; then
        rm -rf "$srv_dir"
        return 1
    fi
    eval "${1}_server=session"
    eval "exec $srv_in<>\"\$srv_dir/requests\" $srv_out<>\"\$srv_dir/answers\""
}

# session_log NAME: what the session NAME wrote of its own, for a failure.
session_log()
{
    [ -s "$work/$1.session/log" ] && sed 's/^/    /' "$work/$1.session/log" >&2
    return 0
}

# start_server NAME [LIBRARY OPTIONS]: starts the server NAME on two FIFOs,
# or a session of the test run's. Its subshell writes "ended with status N"
# to the answers as it ends, so that a client never waits for an answer from
# a server that is gone.
start_server()
{
    srv_name=$1
    shift
    server "$srv_name"
    ! start_session "$srv_name" || return 0
    mkfifo "$work/$srv_name.requests" "$work/$srv_name.answers" || return
    ("$program" "$@" serve "$work/$srv_name.requests" "$work/$srv_name.answers" </dev/null
     echo "ended with status $?" 1<>"$work/$srv_name.answers") 3>&- 4>&- 5>&- 6>&- &
    eval "${srv_name}_server=\$!"
    # Opened for reading and writing, neither waits for the server to open its end.
    eval "exec $srv_in<>\"\$work/\$srv_name.requests\" $srv_out<>\"\$work/\$srv_name.answers\""
}

# served NAME ARGS...: one run through the server NAME, started if need be:
# stdout and stderr in $work/out and $work/err, the exit status in $status.
served()
{
    srv_name=$1
    shift
    server "$srv_name"
    if [ "$srv_pid" = ended ]; then
        fail "the $srv_name server has ended: no run of tessaro-host $*"
        status=255
        return
    fi
    if [ -z "$srv_pid" ]; then
        case $srv_name in
        plain) start_server plain ;;
        test) start_server test --test-library "$test_library" ;;
        esac
    fi
    printf '%s\000' "$work/out" "$work/err" "$#" "$@" >&"$srv_in"
    read -r status <&"$srv_out"
    case $status in
    '' | *[!0-9]*)
        fail "the $srv_name server $status before it answered tessaro-host $*"
        [ "$srv_pid" != session ] || session_log "$srv_name"
        eval "${srv_name}_server=ended"
        status=255
        ;;
    esac
}

# stop_servers: the end of its requests ends a server, which its subshell
# then tells; false if one ended otherwise than with status 0.
stop_servers()
{
    srv_stopped=0
    for srv_name in plain test; do
        server "$srv_name"
        case $srv_pid in '' | ended) continue ;; esac
        eval "exec $srv_in>&-"
        read -r srv_end <&"$srv_out"
        eval "exec $srv_out>&-"
        [ "$srv_pid" = session ] || wait "$srv_pid"
        [ "$srv_end" = "ended with status 0" ] || {
            echo "FAIL: the $srv_name server $srv_end" >&2
            [ "$srv_pid" != session ] || session_log "$srv_name"
            srv_stopped=1
        }
    done
    return $srv_stopped
}

# launch ARGS...: one run of the program, by the server that loads what the
# run names (a run that names the plain server's library first, too); the
# program is started on its own for a check of its command line (library
# options, the library from the environment, no command, --help) or after
# its server ended. Sets what `served` sets.
launch()
{
    srv_via=plain srv_skip=0
    if [ $# -ge 2 ] && [ "$1" = --test-library ] && [ "$2" = "$test_library" ]; then
        srv_via=test srv_skip=2
    elif [ $# -ge 2 ] && [ "$1" = --library ] && [ "$2" = "$library" ]; then
        # The plain server's own library: it runs that request as a fresh
        # process would, but for loading, and closes the library at its end.
        srv_skip=2
    fi
    srv_i=0
    for srv_word; do
        srv_i=$((srv_i + 1))
        [ "$srv_i" -gt "$srv_skip" ] || continue
        case $srv_word in --library | --library=* | --test-library | --test-library=*) srv_via= ;; esac
    done
    [ $# -gt "$srv_skip" ] || srv_via=
    [ $# -ne 1 ] || case $1 in --help | -h) srv_via= ;; esac
    [ -z "${TESSARO_LIBRARY+set}" ] || srv_via=
    [ -z "$srv_via" ] || { server "$srv_via"; [ "$srv_pid" != ended ] || srv_via=; }
    case $srv_via in
    plain) served plain "$@" ;;
    test)
        shift 2
        served test "$@"
        ;;
    *)
        "$program" "$@" >"$work/out" 2>"$work/err"
        status=$?
        ;;
    esac
}

# run STATUS ARGS...: runs the program, keeps stdout and stderr, checks the status.
run()
{
    expected=$1
    shift
    launch "$@"
    [ "$status" -eq "$expected" ] || fail "tessaro-host $* exited $status, expected $expected"
}

# has_pattern ERE: a line of stdout matches (for lines that name objects by number).
has_pattern()
{
    grep -qE -- "$1" "$work/out" || fail "no line matching: $1"
}

has_line()
{
    grep -qxF -- "$1" "$work/out" || fail "no line: $1"
}

# has_error CLASS REST: the UI framework was asked to show an error on a
# component of CLASS (whatever its number), the line going on with REST
# ('CODE, TEXT, FLAG)', or the first part of a text that goes on below).
has_error()
{
    sed -n 's/^UIFW::error(\([^#,]*\)#[0-9]*, /UIFW::error(\1, /p' "$work/out" | grep -qxF -- "UIFW::error($1, $2" ||
        fail "no error on $1: $2 (shown: $(grep '^UIFW::error(' "$work/out" | tr '\n' ' '))"
}

# The output without the values and icons the tree shows (" = VALUE",
# " [icon NAME]"): for checks of what a component is and how it shows.
without_values()
{
    sed -E 's/ = [^[]*( \[|$)/\1/; s/ \[icon [^]]*\]//' "$work/out"
}

# shows LINE: the tree has the line, its values and icons left aside.
shows()
{
    without_values | grep -qxF -- "$1" || fail "no tree line: $1"
}

stderr_mentions()
{
    grep -qF -- "$1" "$work/err" || fail "stderr does not mention '$1'"
}

# logged_once CALL: the log holds exactly one call of CALL.
logged_once()
{
    [ "$(grep -c "^$1(" "$work/out")" -eq 1 ] || fail "the log does not hold exactly one call of $1"
}

no_stdout()
{
    [ ! -s "$work/out" ] || fail "unexpected output on stdout"
}

# A fifth argument names a file of cases of its own (the 32-bit flavour's),
# read with the helpers above.
if [ $# -ge 5 ]; then
    . "$5"
    exit $failed
fi

case "$case_name" in
classes)
    run 0 classes
    # A header, then a class a line; the last field says whether the host opens it as a dialog by its name.
    [ "$(head -n 1 "$work/out")" = "class${tab}parent${tab}schema${tab}kind${tab}version${tab}attributes${tab}dialog" ] ||
        fail "no header"
    has_line "Velkor::CamUI::PreviewBlock${tab}Velkor::UICOMP${tab}Velkor::CamUI::PreviewBlock${tab}0x1200${tab}0x80000006${tab}6${tab}yes"
    has_line "Velkor::CamUI::Cstd${tab}Velkor::UICOMP${tab}Velkor::CamUI::Cstd${tab}0x1200${tab}0x80000016${tab}19${tab}yes"
    has_line "Velkor::CamUI::LabelCi${tab}Velkor::UICOMP${tab}Velkor::CamUI::Cstd${tab}0x1200${tab}0x80000017${tab}3${tab}yes"
    has_line "Velkor::CamUI::SeparatorCi${tab}Velkor::UICOMP${tab}Velkor::CamUI::Cstd${tab}0x1200${tab}0x80000018${tab}0${tab}yes"
    grep -qE "^Velkor::CamUI::ToolPathEditDialogData${tab}.*${tab}no$" "$work/out" || fail "a data object opens as a dialog"
    tail -n +2 "$work/out" | LC_ALL=C sort -c -t "$tab" -k1,1 2>/dev/null || fail "classes are not sorted by name"
    # Host classes, even those named like library ones, are not the library's.
    grep -qE "^(Velkor::UICOMP|Velkor::OM::Object|Velkor::CamUI::CstdDataObject)${tab}" "$work/out" &&
        fail "host classes listed"
    awk -F "$tab" 'NF != 7 { exit 1 }' "$work/out" || fail "a line without seven fields"
    ;;
attributes)
    run 0 attributes Velkor::CamUI::PreviewBlock
    # Owned objects first (8-byte members), then the logicals; offsets are the host's.
    sed -E "s/^([^$tab]*$tab[^$tab]*$tab[^$tab]*$tab[^$tab]*$tab)[0-9]+$tab/\\1OFFSET$tab/" "$work/out" >"$work/table"
    cat >"$work/expected" <<EOF
attribute${tab}ordinal${tab}type${tab}flags${tab}offset${tab}references${tab}default
m_group${tab}0x80000000${tab}0x4${tab}0x10001${tab}OFFSET${tab}Velkor::UICOMP_group${tab}0
m_toggle${tab}0x80000001${tab}0x4${tab}0x10001${tab}OFFSET${tab}Velkor::UICOMP_toggle${tab}0
m_button${tab}0x80000002${tab}0x4${tab}0x10001${tab}OFFSET${tab}Velkor::UICOMP_button${tab}0
m_dynamicsVisible${tab}0x80000003${tab}0x0${tab}0x1${tab}OFFSET${tab}-${tab}1
m_showResultVisible${tab}0x80000004${tab}0x0${tab}0x1${tab}OFFSET${tab}-${tab}1
m_dynamicPreviewEnabled${tab}0x80000005${tab}0x0${tab}0x1${tab}OFFSET${tab}-${tab}1
EOF
    diff "$work/expected" "$work/table" >&2 || fail "attribute table of PreviewBlock"
    # Members follow one another: three pointers, then three bytes.
    tail -n +2 "$work/out" | awk -F "$tab" 'NR == 1 { first = $5 } { offset[NR] = $5 }
        END { exit !(offset[2] == first + 8 && offset[3] == first + 16 && offset[4] == first + 24 &&
                     offset[5] == first + 25 && offset[6] == first + 26) }' ||
        fail "member offsets of PreviewBlock"
    ;;
unknown-class)
    run 2 attributes Velkor::CamUI::NoSuchClass
    no_stdout
    stderr_mentions "Velkor::CamUI::NoSuchClass"
    ;;
unknown-command)
    run 2 frobnicate
    no_stdout
    stderr_mentions "frobnicate"
    ;;
usage)
    run 2
    stderr_mentions "usage:"
    stderr_mentions "attributes CLASS"
    ;;
missing-library)
    run 2 --library "$work/missing/libtessaro.so" classes
    no_stdout
    stderr_mentions "$work/missing/libtessaro.so"
    ;;
library-from-environment)
    TESSARO_LIBRARY="$work/elsewhere/libtessaro.so"
    export TESSARO_LIBRARY
    run 2 classes
    stderr_mentions "$work/elsewhere/libtessaro.so"
    # The option wins over the environment.
    run 0 classes --library "$library"
    has_line "Velkor::CamUI::PreviewBlock${tab}Velkor::UICOMP${tab}Velkor::CamUI::PreviewBlock${tab}0x1200${tab}0x80000006${tab}6${tab}yes"
    ;;
open-example)
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::Cstd --log --items "$examples/layout.items" --script "$examples/layout.script"
    has_line "dialog items: 11 (the items the host made for the dialog's own layout)"
    shows "Velkor::UICOMP_group \"Collapsed Group\" [collapsed]"
    shows "    Velkor::UICOMP_group \"Outer Group\""
    shows "Velkor::CamUI::PreviewBlock \"\" [hidden]"
    has_line "UIFW_options::SetDockPolicy(false)"
    has_line "CstdDataObject::SetActiveTabPage(Velkor::CamUI::CstdBuilderDataObject#103, 1)"
    has_line "JAM:Builder 1(102) -> 0"
    has_line "UIFW_dialog::Close(Velkor::CamUI::Cstd#104)"
    ;;
open-param)
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::Param --log --items "$examples/param.items" --script "$examples/param.script"
    shows "  Velkor::UICOMP_button \"Query\""
    shows "    Velkor::UICOMP_button \"Edit Parameters\""
    shows "  Velkor::UICOMP_group \"Start Events\""
    has_line "mtStatusAreaImmediate(\"Current: STAND_IN_Param\")"
    has_line "CamBuilder::SetSkipValidationOnCommit(Velkor::CamBuilder::ParamBuilder#102, true)"
    has_line "UI_PARAM_reseq_trav_dialog(Velkor::PARAM#101) -> -2"
    has_line "UIFW_framework::RebuildDialog(Velkor::CamUI::Param#104)"
    # The host opens the dialog committing on Apply; the rebuild after a host
    # dialog hands the data object the dialog's own setting again.
    [ "$(grep -c '^CstdDataObject::SetCommitBuilderOnApply(Velkor::CamUI::CstdBuilderDataObject#[0-9]*, true)$' \
        "$work/out")" -eq 2 ] || fail "the commit on Apply was not set at opening and before the rebuild"
    ;;
open-cutting)
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::FloorMilling --log --items "$examples/cutting.items" --host "$examples/cutting.host" \
        --script "$examples/cutting.script"
    # The angle and the two-way vector of Zig Zag; then Follow Periphery: a
    # row added, edited, moved down and (refused) not back up.
    has_line "JAM:CAM.CutAngle 4(107, 45) -> 0"
    has_line "JAM:CAM.CutAngle 4(107, 60) -> 0"
    # The handle's number depends on what the dialog made before it.
    grep -qE '^UIFW_angular_handle::SetOrigin\(Velkor::UIFW_angular_handle#[0-9]+, 5, 6, 0\)$' "$work/out" ||
        fail "the cut angle's handle is not placed at (5, 6, 0)"
    has_line "JAM:CAM.CutAngle 2(107, 4) -> 0"
    has_line "JAM:CAM.MultipleStepoverBuilder 1(105, 1, 2, 0.5, 1) -> 0"
    has_line "JAM:CAM.MultipleStepoverBuilder 5(105, 0) -> 0"
    has_line "JAM:CAM.MultipleStepoverBuilder 4(105, 1) -> 3779101"
    has_error Velkor::CamUI::FloorMilling "3779101, \"\", 0)"
    # The moved row is the selected one; the refused move left it where it was.
    has_line "          - | 4 | 0.500000 | %Tool"
    has_line "          - | 2 | 0.500000 | %Tool [selected]"
    has_line "JAM:Builder 1(102) -> 0"
    # The vector: Cancel keeps it, OK turns it to Automatic; the dialog is cancelled.
    run 0 open Velkor::CamUI::FloorMilling --log --items "$examples/cutting.items" --host "$examples/cutting.host" \
        --script "$examples/cutting-vector.script"
    has_line "Automatic will be used to determine Cut Angle.\", 1, 0) -> -3"
    has_line "Automatic will be used to determine Cut Angle.\", 1, 0) -> -2"
    has_line "JAM:CAM.CutAngle 2(107, 0) -> 0"
    has_line "UIFW::ShowWarning(\"Cut Angle Vector must not be perpendicular to the lathe work plane.\")"
    has_line "JAM:CAM.MultipleStepoverBuilder 4(105, 1) -> 3779101"
    has_line "UICOMP::on_cancel(Velkor::CamUI::FloorMilling#109)"
    grep -qF "JAM:Builder 1(" "$work/out" && fail "a cancelled dialog committed its builder"
    # Only what a user can reach: the rotation handle is up while its panel
    # has the focus; the rows while the pattern and the method take them.
    printf 'turn 3008 10\n' >"$work/turn.script"
    run 1 open Velkor::CamUI::FloorMilling --items "$examples/cutting.items" --host "$examples/cutting.host" \
        --script "$work/turn.script"
    stderr_mentions "the rotation handle of item 3008 is not shown"
    printf 'add "List"\n' >"$work/add.script"
    run 1 open Velkor::CamUI::FloorMilling --items "$examples/cutting.items" --host "$examples/cutting.host" \
        --script "$work/add.script"
    stderr_mentions "list \"List\" is in Velkor::CamUI::MultipleStepoverList \"\", which is hidden"
    # Refusals: a deletion keeps its row, an edit leaves the row as the builder
    # holds it, so that the next edit of the row carries no refused value.
    grep -v '^stepover-refuse' "$examples/cutting.host" >"$work/host"
    printf 'stepover-refuse 3 51\nstepover-refuse 2 52\n' >>"$work/host"
    printf '%s\n' 'set 0 "Follow Periphery"' 'set "##06Stepover" Multiple' 'delete "List" 0' \
        'edit "List" 1 "Number of Passes" 9' 'edit "List" 1 "Distance" 2' ok >"$work/script"
    run 0 open Velkor::CamUI::FloorMilling --log --items "$examples/cutting.items" --host "$work/host" \
        --script "$work/script"
    has_line "JAM:CAM.MultipleStepoverBuilder 3(105, 0) -> 51"
    has_error Velkor::CamUI::FloorMilling "51, \"\", 0)"
    has_line "JAM:CAM.MultipleStepoverBuilder 2(105, 1, 9, 1.25, 0) -> 52"
    has_line "JAM:CAM.MultipleStepoverBuilder 2(105, 1, 3, 2, 0) -> 52"
    has_line "          - | 2 | 0.500000 | %Tool"
    has_line "          - | 3 | 1.250000 | mm [selected]"
    ;;
open-operation)
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::Operation --log --items "$examples/operation.items" --script "$examples/operation.script"
    shows "    Velkor::UICOMP_button \"Generate\""
    has_line "mtStatusAreaImmediate(\"Generating Tool Path\")"
    has_line "ABORT_set_lock_level(0) -> 1"
    has_line "ABORT_set_lock_level(1) -> 0"
    # A generation the host refuses fails as one that raises: the warning
    # shows its code, the operation hears it, and the rebuilt dialog waits
    # for a tool path.
    run 0 open Velkor::CamUI::Operation --log --items "$examples/operation.items" \
        --script "$examples/operation-refused.script"
    has_line 'mtWarningDialog("Warning", "Error 3520016", 1, 0) -> -2'
    has_pattern '^OPR_set_generation_outcome\(.*, 3520016\)$'
    shows '    Velkor::UICOMP_button "Replay" [insensitive]'
    shows '    Velkor::UICOMP_button "List" [insensitive]'
    # A verification that raises: the step fails with the host's error after
    # the verification's pool went, and the process leaves nothing behind.
    printf 'press Generate\nraise UI_VERIFY_run 4104\npress Verify\n' >"$work/script"
    run 1 --library "$library" open Velkor::CamUI::Operation --log --items "$examples/operation.items" \
        --script "$work/script"
    stderr_mentions "host error 4104: UI_VERIFY_run raised"
    has_line 'CMEM_private_delete_pool("Verify_pool")'
    ! grep -q "LeakSanitizer" "$work/err" || fail "Verify left what it made: $(grep -m 3 ' in ' "$work/err")"
    ;;
path-events)
    # A path events row without an event set of its own edits the
    # operation's start or end events ("CAM.OperationBuilder" 28 or 29): the
    # editor opens on them, with what they hold under "Events Used". A row
    # with a set of its own asks the operation nothing.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::Operation --log JAM: --items "$examples/path-events.items" \
        --host "$examples/path-events.host" --script "$examples/path-events-unmarked.script"
    has_pattern '^JAM:CAM.PostEventsCiBuilder 3\([0-9]+, out\) -> 1$'
    has_pattern '^JAM:CAM.OperationBuilder 28\([0-9]+, out\) -> 0$'
    printf 'answer -3\npress Edit\n' >"$work/script"
    while IFS='|' read -r item line asked used; do
        printf '%s\n' "$item" >"$work/items"
        printf 'param Velkor::PMOP PLANAR_MILL_1 PLANAR_MILL\n%s\n' "$line" >"$work/host"
        run 0 open Velkor::CamUI::Operation --json --items "$work/items" --host "$work/host" --script "$work/script"
        python3 - "$work/out" "$asked" "$used" <<'PY' || fail "$line: the events editor"
import json, sys
result = json.load(open(sys.argv[1]))
asked = [call.strip() for call in sys.argv[2].split(",")]
used = ["- " + event for event in sys.argv[3].split(",")]
sets = ("JAM:CAM.PostEventsCiBuilder 3", "JAM:CAM.OperationBuilder 28", "JAM:CAM.OperationBuilder 29")
calls = [call["call"][4:] + " -> " + call["result"] for call in result["log"] if call["call"] in sets]
assert calls == asked, calls
dialogs = result["dialogs"]
assert [(d["class"], d["answer"]) for d in dialogs] == [("Velkor::CamUI::UdeSet", -3)], dialogs
groups = {node["label"]: node for node in dialogs[0]["tree"]}
assert groups["Events Used"]["children"][0]["rows"] == used, groups["Events Used"]
PY
    done <<'CASES'
2009|path-events start operation Coolant_On|CAM.PostEventsCiBuilder 3 -> 1, CAM.OperationBuilder 28 -> 0|Coolant On
2010|path-events end operation Start_Marker Coolant_On|CAM.PostEventsCiBuilder 3 -> 1, CAM.OperationBuilder 29 -> 0|Start Marker,Coolant On
2010|path-events end own Start_Marker|CAM.PostEventsCiBuilder 3 -> 0|Start Marker
CASES
    ;;
open-customize)
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::Customize --log --items "$examples/customize.items" \
        --available "$examples/customize.available" --script "$examples/customize.script"
    has_line "      - Use Coolant"
    has_line "      - Label: Coolant follows the material [selected]"
    has_line "    - All other Parameters"
    has_line "UIFW_options::SetHideApply(true)"
    # A hidden tree takes no clicks.
    printf 'set "Dialog Item Type" 1\nselect "Items to Add" "Use Coolant"\n' >"$work/script"
    run 1 open Velkor::CamUI::Customize --items "$examples/customize.items" \
        --available "$examples/customize.available" --script "$work/script"
    stderr_mentions "is hidden"
    run 0 open Velkor::CamUI::CustomizeFrom --items "$examples/customize.items"
    has_line "    - Operations"
    run 0 open Velkor::CamUI::CustomizeSubopParameter --items "$examples/customize.items"
    shows "  Velkor::UICOMP_enum \"Dialog Item Type\""
    ;;
shown-tree)
    # What the dialog shows names the widget too (the example names it by its
    # host label); JSON keeps its fields and adds what the text shows.
    examples=$(dirname "$0")/../../examples
    sed 's/^set "##06Stepover"/set "Stepover"/' "$examples/cutting.script" >"$work/script"
    run 0 open Velkor::CamUI::FloorMilling --items "$examples/cutting.items" --host "$examples/cutting.host" \
        --script "$work/script" --json
    python3 - "$work/out" <<'PY' || fail "JSON output"
import json, sys
result = json.load(open(sys.argv[1]))
assert result["items"] == 5 and result["log_calls"] == len(result["log"]), result["items"]
def walk(nodes):
    for node in nodes:
        yield node
        yield from walk(node["children"])
nodes = list(walk(result["tree"]))
stepover = next(n for n in nodes if n["label"] == "##06Stepover")
assert stepover["shown_label"] == "Stepover" and stepover["value"] == 4 and stepover["choice"] == "Multiple", stepover
display = next(n for n in nodes if n["label"] == "Display")
assert display["icon"] == "flashlight" and display["value"] is None, display
popup = next(n for n in nodes if n["class"] == "Velkor::CamUI::Inheritance")
assert popup["label"] == "icon:unlocked" and popup["shown_label"] == "" and popup["icon"] == "unlocked", popup
PY
    ;;
host-labels)
    # Two host labels that show alike: a script names each by its own label;
    # by what the user sees it names neither, and says so.
    printf '1006 ##06Passes\n1006 ##07Passes\n1007 ##08Depth\n' >"$work/items"
    printf 'set "##07Passes" 3\nset "Depth" 2.5\nset "Passes" 4\n' >"$work/script"
    run 1 open Velkor::CamUI::Cstd --items "$work/items" --script "$work/script"
    has_line "Velkor::UICOMP_integer \"Passes\" = 0 [label \"##06Passes\"]"
    has_line "Velkor::UICOMP_integer \"Passes\" = 3 [label \"##07Passes\"]"
    has_line "Velkor::UICOMP_double \"Depth\" = 2.5 [label \"##08Depth\"]"
    stderr_mentions "$work/script:3: widget \"Passes\" is ambiguous: it is how the dialog shows \"##06Passes\" and \"##07Passes\"; name one of these"
    # A refused choice names those offered.
    printf 'set "Objects in" Nowhere\n' >"$work/script"
    run 1 open Velkor::CamUI::CustomizeFrom --items "$work/items" --script "$work/script"
    stderr_mentions 'refuses "Nowhere": it offers no such choice; it offers 1 "Work Part", 2 "Browse..."'
    ;;
log-choice)
    # Without --log the text output leaves the log out, saying how long it is;
    # --log (or --log all) prints all of it, none, or the calls of some prefixes.
    printf '1009 Flag\n' >"$work/items"
    printf 'set "Flag" 1\napply\n' >"$work/script"
    run 0 open Velkor::CamUI::Cstd --items "$work/items" --script "$work/script" --log all
    cp "$work/out" "$work/all"
    run 0 open Velkor::CamUI::Cstd --log --items "$work/items" --script "$work/script"
    cmp -s "$work/out" "$work/all" || fail "a bare --log differs from --log all"
    run 0 open Velkor::CamUI::Cstd --items "$work/items" --script "$work/script" --log
    cmp -s "$work/out" "$work/all" || fail "a bare --log at the end differs from --log all"
    calls=$(sed -n '/^log:$/,$p' "$work/all" | tail -n +2 | wc -l)
    [ "$calls" -gt 0 ] || fail "--log all printed no calls"
    run 0 open Velkor::CamUI::Cstd --items "$work/items" --script "$work/script"
    [ "$(tail -n 1 "$work/out")" = "log: $calls calls, not printed (--log prints them)" ] ||
        fail "the log printed without --log"
    has_line "Velkor::UICOMP_toggle \"Flag\" = on"
    run 0 open Velkor::CamUI::Cstd --items "$work/items" --script "$work/script" --log none
    has_line "log: $calls calls left out (--log none)"
    [ "$(tail -n 1 "$work/out")" = "log: $calls calls left out (--log none)" ] || fail "--log none printed calls"
    has_line "Velkor::UICOMP_toggle \"Flag\" = on"
    run 0 open Velkor::CamUI::Cstd --items "$work/items" --script "$work/script" --log UICOMP_toggle,UIFW_dialog::Close
    kept=$(grep -cE '^(UICOMP_toggle|UIFW_dialog::Close)' "$work/all")
    has_line "log: $kept of $calls calls (--log UICOMP_toggle,UIFW_dialog::Close)"
    [ "$(sed -n '/^log: /,$p' "$work/out" | tail -n +2 | grep -cvE '^(UICOMP_toggle|UIFW_dialog::Close)')" -eq 0 ] ||
        fail "--log kept other calls"
    # JSON, read by programs, keeps the whole log unless --log filters it.
    run 0 open Velkor::CamUI::Cstd --items "$work/items" --script "$work/script" --json
    python3 -c 'import json, sys; r = json.load(open(sys.argv[1])); assert len(r["log"]) == r["log_calls"] == int(sys.argv[2]), r' \
        "$work/out" "$calls" || fail "JSON without --log lost calls"
    run 0 open Velkor::CamUI::Cstd --items "$work/items" --script "$work/script" --log none --json
    python3 -c 'import json, sys; r = json.load(open(sys.argv[1])); assert r["log"] == [] and r["log_calls"] > 0, r' \
        "$work/out" || fail "--log none in JSON"
    run 2 open Velkor::CamUI::Cstd --items "$work/items" --log --log none
    stderr_mentions "--log given twice"
    ;;
unhandled-codes)
    # A code the dialog does not handle: the dialog opens as the host would, and
    # stderr names the code with its file and line.
    printf '1001 Label\n# a comment\n9999 Nothing\n4125 Sequence\n9999 Again\n' >"$work/items"
    run 0 open Velkor::CamUI::Param --log --items "$work/items"
    stderr_mentions "$work/items:3: item 9999 is not handled by Velkor::CamUI::Param: the dialog places nothing for it"
    stderr_mentions "$work/items:5: item 9999 is not handled by Velkor::CamUI::Param"
    grep -qF "item 4125" "$work/err" && fail "a handled code was reported"
    shows "Velkor::UICOMP_label \"Label\""
    grep -q '^ERROR_note(.*) -> Cstd item 9999 is not handled in this operation$' "$work/out" ||
        fail "the note is not in the log"
    ;;
codes)
    # Which item codes a dialog answers, with what they place and the choices of its enums.
    run 0 codes Velkor::CamUI::Param --range 4100-4140
    has_line "5 of the 41 item codes 4100 to 4140 place components in Velkor::CamUI::Param (tried together, and in smaller lists where they clash; the layout codes 1000 to 1020 left out)"
    has_line "item 4125"
    has_line "    Velkor::UICOMP_enum \"\" = \"None\" (0) [choices 0 \"None\", 1 \"Minimizing Tool Travel\", 2 \"Banding\"]"
    has_line "    Velkor::UICOMP_button \"Edit Parameters\" [icon edit] [insensitive]"
    has_line "item 4130"
    grep -q "^item 4101" "$work/out" && fail "a code that places nothing is listed"
    # Codes that place one component each (an operation's "Non Cutting Moves") are told apart.
    run 0 codes Velkor::CamUI::Operation --range 0-2040
    has_line "item 53"
    has_line "item 2032"
    has_line "item 2036"
    has_line "  Velkor::UICOMP_enum \"Tool Display\" = \"On\" (0) [choices 0 \"On\", 1 \"Point\", 2 \"Axis\", 3 \"Solid\", 4 \"Assembly\", 5 \"None\"]"
    grep -q "cannot tell" "$work/out" && fail "codes it could tell apart in smaller lists"
    # With the scenario a dialog needs.
    examples=$(dirname "$0")/../../examples
    run 0 codes Velkor::CamUI::FloorMilling --host "$examples/cutting.host" --range 3000-3010
    has_line "item 3006"
    grep -qE '^      Velkor::UICOMP_enum "Stepover" = .* \[label "##06Stepover"\] \[choices 1 "Constant", .*15 "Exact"\]$' \
        "$work/out" || fail "no stepover choices"
    run 0 codes Velkor::CamUI::CutLevel
    has_line "Velkor::CamUI::CutLevel places no components by item code: it is not a customisable dialog (Velkor::CamUI::Cstd)"
    run 1 codes Velkor::CamUI::NcmSubop
    stderr_mentions "Velkor::CamUI::NcmSubop does not open in this host state, whatever its items: "
    # A range that ends at the largest int tries just its codes.
    run 0 codes Velkor::CamUI::Param --range 2147483640-2147483647
    has_line "0 of the 8 item codes 2147483640 to 2147483647 place components in Velkor::CamUI::Param (tried together, and in smaller lists where they clash; the layout codes 1000 to 1020 left out)"
    ;;
open-json)
    printf '1017 Group\n1009 Flag\n1018\n' >"$work/items"
    printf 'set 1009 true\n' >"$work/script"
    run 0 open Velkor::CamUI::Cstd --items "$work/items" --script "$work/script" --json
    python3 - "$work/out" <<'PY' || fail "JSON output"
import json, sys
result = json.load(open(sys.argv[1]))
assert result["items"] == 3, result["items"]
group = result["tree"][0]
assert group["class"] == "Velkor::UICOMP_group" and group["label"] == "Group", group
flag = group["children"][0]
assert flag["label"] == "Flag" and flag["value"] is True and flag["sensitive"] is True, flag
assert any(entry["call"] == "UICOMP_toggle::set_value" for entry in result["log"])
PY
    ;;
json-numbers)
    # A number reads back from the JSON as the field holds it, not rounded.
    printf '1007 Angle\n1007 Ratio\n' >"$work/items"
    printf 'set "Angle" 180.00000000000009\nset "Ratio" 3.141592653589793\n' >"$work/script"
    run 0 open Velkor::CamUI::Cstd --items "$work/items" --script "$work/script" --json
    python3 - "$work/out" <<'PY' || fail "numbers in the JSON output"
import json, sys
tree = json.load(open(sys.argv[1]))["tree"]
values = {node["label"]: node["value"] for node in tree}
assert values["Angle"] == 180.00000000000009, values
assert values["Ratio"] == 3.141592653589793, values
PY
    grep -q '"value": 180.00000000000009,' "$work/out" || fail "the angle is not written as it reads back"
    ;;
script-reach)
    # What a script reaches: the axis editor's "Edit Axis" (kim-action 31);
    # the second of two buttons of one label; a switch beside a field; a junction row's coordinate
    # system, after which Add makes the next row; the undo hands the dialog
    # back (on_hijack); what the log shows of a binding and a sub-dialog.
    examples=$(dirname "$0")/../../examples
    sed 's/^kim-action 1$/kim-action 31/; s/^kim-current TABLE$/kim-current BASE/' \
        "$examples/machine-axis.host" >"$work/host"
    printf 'ok\n' >"$work/script"
    run 0 open Velkor::CamUI::SimKimAxis --log --items "$examples/machine-axis.items" --host "$work/host" \
        --script "$work/script"
    has_line 'nat110("Edit Axis")'
    printf 'page "Configuration"\npress "Reset to Default" 2\nok\n' >"$work/script"
    run 0 open Velkor::CamUI::Preferences --log --items "$examples/preferences.items" \
        --host "$examples/preferences.host" --script "$work/script"
    second=$(grep -E '^UICOMP::set_label\(Velkor::UICOMP_button#[0-9]+, "Reset to Default"\)$' "$work/out" | sed -n 2p |
        sed 's/^UICOMP::set_label(\([^,]*\),.*/\1/')
    [ -n "$second" ] || fail "no second Reset to Default"
    has_line "UIFW_events::Deliver($second)"
    printf 'page "Configuration"\npress "Reset to Default" 3\n' >"$work/script"
    run 1 open Velkor::CamUI::Preferences --items "$examples/preferences.items" \
        --host "$examples/preferences.host" --script "$work/script"
    stderr_mentions 'button "Reset to Default" 3 is not in the dialog: a user reaches 2 buttons of that label'
    printf 'press "Reset to Default" 0\n' >"$work/script"
    run 2 open Velkor::CamUI::Preferences --items "$examples/preferences.items" \
        --host "$examples/preferences.host" --script "$work/script"
    stderr_mentions 'press "LABEL" N: not a button'"'"'s occurrence from 1 to 4096: "0"'
    printf 'page "Geometry"\nset "Save IPW Model" 1\n' >"$work/script"
    run 0 open Velkor::CamUI::Preferences --log --items "$examples/preferences.items" \
        --host "$examples/preferences.host" --script "$work/script"
    has_pattern '^UIFW_binding::SetProperty\(Velkor::UICOMP_toggle#[0-9]+, Velkor::CamBuilder::Preferences#[0-9]+, "save_ipw_model", true\)$'
    printf 'edit "Junction List" 0 "Name" "clamp_mount"\nedit "Junction List" 0 "" 0 0 100\nadd "Junction List"\nok\n' \
        >"$work/script"
    run 0 open Velkor::CamUI::SimKimComponent --log --items "$examples/machine-component-junctions.items" \
        --host "$examples/machine-component-junctions.host" --script "$work/script"
    has_pattern '^JAM:SIM\.KinematicJunctionBuilder 6\([0-9]+, [1-9][0-9]*\) -> 0$'
    has_line '    - | CLAMP_MOUNT | ##214None'
    has_line '    - | COMPONENT_JCT | ##214None [selected]'
    run 0 open Velkor::CamUI::Operation --log --items "$examples/navigator.items" \
        --host "$examples/navigator.host" --script "$examples/navigator.script"
    sed -n '/^UNDO_VQ_undo_to_mark(/,$p' "$work/out" | grep -qE '^UICOMP::on_hijack\(Velkor::CamUI::Operation#[0-9]+\)$' ||
        fail "the undo did not hand the dialog back"
    run 0 open Velkor::CamUI::Param --log --items "$examples/other-parameters.items" \
        --host "$examples/other-parameters.host" --script "$examples/other-parameters.script"
    has_line 'UI_CAM_run_component_dialog items("1017 More; 1008 Program Name; 1009 Use Coolant; 1018 ")'
    # A switch without a title beside a field: set-beside names it; none follows a field with a title after it.
    printf 'set "Cutcom On" 1\nset-beside "Cutcom Register" 1\nset-beside "Cutcom Off" 1\n' >"$work/script"
    run 1 open Velkor::CamUI::WedmOperation --log --items "$examples/items-wedm-operation.items" --script "$work/script"
    has_pattern '^JAM:CAM\.NcmWedmBuilder 19\([0-9]+, 1\) -> 0$'
    stderr_mentions "$work/script:3: no widget without a title follows \"Cutcom Off\" before the next one with a title"
    printf 'set-beside "Cutcom Register"\n' >"$work/script"
    run 2 open Velkor::CamUI::WedmOperation --items "$examples/items-wedm-operation.items" --script "$work/script"
    stderr_mentions 'set-beside needs the quoted label of a widget and a value'
    # A file chooser's text reaches the JSON.
    run 0 open Velkor::CamUI::Preferences --items "$examples/preferences.items" \
        --host "$examples/preferences.host" --script "$examples/preferences.script" --json
    python3 - "$work/out" <<'PY' || fail "the file chooser's text is not in the JSON"
import json, sys
def walk(nodes):
    for node in nodes:
        yield node
        yield from walk(node["children"])
tree = json.load(open(sys.argv[1]))["tree"]
files = {node["label"]: node["value"] for node in walk(tree) if node["class"].endswith("FileBrowser")}
assert files["Template Set File"] == "/home/cam/templates/shop_mill.opt", files
PY
    ;;
turn-tool-new)
    # A turning tool just created: the dialog makes its builder; a click
    # into the tracking points, named by their group, shows the "New" row.
    # The tool part's junctions give the tracking point new offsets, taken.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::TurnTool --log --items "$examples/turn-tool.items" \
        --host "$examples/turn-tool-new.host" --script "$examples/turn-tool-new.script"
    has_pattern '^JAM:CAM\.NCGroupCollection 45\([0-9]+, [0-9]+, out\) -> 0$'
    has_line '      - | ##10New |  |  |  |  |  |  |  | '
    has_pattern '^JAM:Builder 1\([0-9]+\) -> 0$'
    run 0 open Velkor::CamUI::TurnTool --log --items "$examples/turn-tool.items" \
        --host "$examples/turn-tool-junctions.host" --script "$examples/turn-tool-junctions.script"
    has_line 'mtWarningDialog("Tracking Point", "Do you want to adjust X and Y offsets?", 1, 0) -> -2'
    has_pattern '^JAM:CAM\.TrackingBuilder 2\([0-9]+, [0-9]+, "R1_P3_0", 0, 6, 0, 0, 1\.5, -0\.25, 0, 0\) -> 0$'
    has_line '      - | R1_P3_0 | 1 | P3 |  |  | 1.500000 | -0.250000 | 0 | 0 [selected]'
    ;;
open-malformed)
    printf '1017 Group\n# a comment\n\nabc Oops\n' >"$work/items"
    run 2 open Velkor::CamUI::Cstd --items "$work/items"
    no_stdout
    stderr_mentions "$work/items:4"
    printf '1001 %0132d\n' 0 >"$work/long"
    run 2 open Velkor::CamUI::Cstd --items "$work/long"
    stderr_mentions "$work/long:1"
    printf '1001 Label\n' >"$work/items"
    printf 'apply\nfrobnicate 3\n' >"$work/script"
    run 2 open Velkor::CamUI::Cstd --items "$work/items" --script "$work/script"
    no_stdout
    stderr_mentions "$work/script:2"
    run 2 open Velkor::CamUI::NoSuchDialog --items "$work/items"
    stderr_mentions "Velkor::CamUI::NoSuchDialog"
    ;;
readme-examples)
    # Every command line the README and the files of docs/ show runs as
    # shown, names no path outside the checkout, and every example has one:
    # a newcomer copies them.
    top=$(cd "$(dirname "$0")/../.." && pwd)
    python3 "$(dirname "$0")/doc-examples.py" "$top" "$program" "$work" "$test_library" || fail "README examples"
    ;;
doc-paths)
    # A command line of the docs that names a file outside the checkout fails
    # the examples' check, which names the line and the file.
    mkdir -p "$work/top/docs" "$work/top/examples"
    printf '    build/bin/tessaro-host open Velkor::CamUI::Cstd --items examples/a.items --script /tmp/a.script\n' \
        >"$work/top/README.md"
    printf '    build/bin/tessaro-host open Velkor::CamUI::Cstd --items=../a.items\n' >"$work/top/docs/a.md"
    printf '    build-32/bin/tessaro-host open Velkor::CamUI::Cstd --items ~/a.items\n' >>"$work/top/docs/a.md"
    if python3 "$(dirname "$0")/doc-examples.py" "$work/top" "$program" "$work" "$test_library" 2>"$work/err"; then
        fail "the check took paths outside the checkout"
    fi
    stderr_mentions "README.md: reads or writes /tmp/a.script outside the checkout: open Velkor::CamUI::Cstd --items examples/a.items --script /tmp/a.script"
    stderr_mentions "docs/a.md: reads or writes ../a.items outside the checkout"
    stderr_mentions "docs/a.md: reads or writes ~/a.items outside the checkout"
    if python3 "$(dirname "$0")/doc-examples.py" --flavour "$work/top" "$program" "$work" 2>"$work/err"; then
        fail "the flavour's check took a path outside the checkout"
    fi
    stderr_mentions "docs/a.md: reads or writes ~/a.items outside the checkout"
    ;;
examples)
    # Every shipped example that needs host state, as a user runs it, with its scenario.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::Cstd --log --items "$examples/wizard.items" --host "$examples/wizard.host" \
        --script "$examples/wizard.script"
    has_line "UI_WIZD::AskIntegerValue(\"zep_passes\")"
    has_line "UI_WIZD::SetIntegerValue(\"zep_passes\", 4)"
    has_line "UI_WIZD::SetDoubleValue(\"zep_depth_per_cut\", 1.25)"
    has_line "UI_WIZD::SetStringValue(\"zep_program_name\", \"ROUGH_1\")"
    has_line "UI_WIZD::SetIntegerValue(\"zep_use_coolant\", 1)"
    run 0 open Velkor::CamUI::Param --log --items "$examples/other-parameters.items" \
        --host "$examples/other-parameters.host" --script "$examples/other-parameters.script"
    has_line "UI_CSTD_ask_other_items() -> items"
    [ "$(grep -c '^UI_CAM_run_component_dialog("Velkor::CamUI::Param"' "$work/out")" -eq 2 ] ||
        fail "All other Parameters did not open twice"
    grep -qF 'UICOMP_stringFactory::Create("Program Name", null)' "$work/out" ||
        fail "the nested dialog does not show the other items"
    run 0 open Velkor::CamUI::Operation --log --items "$examples/inheritable.items" \
        --host "$examples/inheritable.host" --script "$examples/inheritable.script"
    shows "    Velkor::CamUI::Inheritance \"\" [item type 60] [picture lock]"
    shows "    Velkor::CamUI::Inheritance \"\" [item type 60] [picture unlocked]"
    has_line "InheritableBaseBuilder::SetInherited(Velkor::CamBuilder::InheritableDoubleBuilder#103, true)"
    has_line "InheritableBaseBuilder::SetInherited(Velkor::CamBuilder::InheritableDoubleBuilder#104, false)"
    # The switch to Inherited refused: opening the menu writes nothing, the
    # refusal is told once, the depth's pop-up stays on Local.
    run 0 open Velkor::CamUI::Operation --log --items "$examples/inheritable.items" \
        --host "$examples/inheritable.host" --script "$examples/inheritable-refused.script"
    [ "$(grep -c '^JAM:CAM.InheritableBuilder 2(' "$work/out")" -eq 1 ] || fail "the menu's opening wrote a choice"
    [ "$(grep -c '^UIFW::error([^,]*, 77, ' "$work/out")" -eq 1 ] || fail "the refusal was not reported once"
    grep -A1 -F 'Velkor::UICOMP_double "Depth" = 3' "$work/out" | grep -qF '[picture unlocked]' ||
        fail "the refused depth does not show Local"
    run 0 open Velkor::CamUI::CustomizeSubops --log --items "$examples/subops.items" --host "$examples/subops.host" \
        --script "$examples/subops.script"
    has_line "      - Spiral [selected]"
    has_line "UIFW::PrepareNestedDialog(3)"
    grep -q '^UIFW_edit_command("Velkor::CamUI::CustomizeSubopParameter", Velkor::CamBuilder::CustomizeSubopParameter#' \
        "$work/out" || fail "Customize Sub Dialog did not open the move type's parameter list"
    ;;
geometry)
    # The geometry block: part and blank selected with scripted picks, the part
    # edited, a cancelled check selection; the icons and the Display sensitivity.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::Operation --log --items "$examples/geometry.items" --host "$examples/geometry.host" \
        --script "$examples/geometry.script"
    grep -q '^UICOMP_buttonFactory::ActionIcon("Select or Edit the Part Geometry", "mill_geom") -> ' "$work/out" ||
        fail "no part row with its icon"
    grep -q '^UICOMP_buttonFactory::ActionIcon("Select or Edit the Blank Geometry", "geom_type_blank") -> ' \
        "$work/out" || fail "no blank row with its icon"
    has_line "UI_GEOM_edit_with_cust_options(0, 0, 0, 1, 0, 0, 2, 0, 0, 1, 34816) -> -2 picked [BODY_1 BODY_2]"
    has_line "UI_GEOM_edit_with_cust_options(3, 0, 0, 0, 0, 0, 2, 0, 0, 1, 67584) -> -2 picked [STOCK]"
    grep -q '^NCGEOM_write_camgeom_list_of_type(Velkor::PARAM#[0-9]*, 3000, list#[0-9]*\[BODY_1 BODY_2 BODY_3\]' \
        "$work/out" || fail "the edited part was not stored"
    has_line "UI_GEOM_edit_with_cust_options(2, 0, 0, 1, 0, 0, 2, 0, 0, 1, 2048) -> -3"
    [ "$(grep -c '^ParamBuilder::NotifyGeometryChange' "$work/out")" -eq 3 ] ||
        fail "the cancelled selection notified a geometry change"
    [ "$(grep -c '^CamBuilder::SetSkipValidationOnCommit(.*, false)$' "$work/out")" -eq 4 ] ||
        fail "validation on commit was not restored after each selection"
    shows "    Velkor::UICOMP_button \"Display\" [insensitive]"
    # The part's Display icon: insensitive without geometry, sensitive once selected.
    display=$(awk '/^UICOMP_buttonFactory::ActionIcon\("Select or Edit the Part Geometry"/ { row = 1; next }
        row && /^UICOMP_buttonFactory::ActionIcon\("Display", "flashlight"\)/ { sub(/.* -> /, ""); print; exit }' \
        "$work/out")
    grep -qxF "UICOMP::set_sensitivity($display, false)" "$work/out" || fail "the part's Display was sensitive at first"
    grep -qxF "UICOMP::set_sensitivity($display, true)" "$work/out" || fail "the part's Display did not turn sensitive"
    # The floor plane: shown, a cancelled plane dialog, an accepted one.
    run 0 open Velkor::CamUI::Operation --log --items "$examples/floor-plane.items" --host "$examples/floor-plane.host" \
        --script "$examples/floor-plane.script"
    has_line 'mtStatusAreaImmediate("ZC = 5.000000")'
    [ "$(grep -c '^UIFW_edit_command("Velkor::CamUI::CamPlaneDialog", ' "$work/out")" -eq 2 ] ||
        fail "the plane dialog did not open twice"
    [ "$(grep -c '^JAM:CAM.GeometryCiBuilder 9(' "$work/out")" -eq 1 ] || fail "not only the accepted plane was stored"
    # Left by the host with the cut-volume preview enabled, the block previews
    # the volume of each feature of the operation's cut-volume set.
    run 0 open Velkor::CamUI::Operation --log --items "$examples/geometry-block-features.items" \
        --host "$examples/geometry-block-features.host" --script "$examples/geometry-block-features.script"
    has_pattern '^UICOMP::deactivate\(Velkor::CamUI::GeometryCi#[0-9]+\)$'
    [ "$(grep -c '^JAM:Features.Feature 13(' "$work/out")" -eq 1 ] || fail "not the one feature's volume was previewed"
    printf 'deactivate 4088\n' >"$work/script"
    run 1 open Velkor::CamUI::Operation --items "$examples/geometry-block-features.items" \
        --host "$examples/geometry-block-features.host" --script "$work/script"
    stderr_mentions 'item 4088 shows nothing in the dialog'
    # A mixing rule asks about the other row's own geometry: the part is edited beside an
    # empty boundary row, and the boundaries are refused while the part holds geometry.
    printf '4088 Geometry\n4090\n4096\n4089\n' >"$work/items"
    printf 'param Velkor::PARAM MILL_1 MILL\ngeometry\nparam-geometry 3000 BODY_1\npick BODY_2\n' >"$work/host"
    printf 'press Select or Edit the Part Geometry\npress Select or Edit the Part Boundaries\nok\n' >"$work/script"
    run 0 open Velkor::CamUI::Operation --log --items "$work/items" --host "$work/host" --script "$work/script"
    has_line "UI_GEOM_edit_with_cust_options(0, 0, 0, 1, 0, 0, 2, 0, 0, 1, 34816) -> -2 picked [BODY_2]"
    [ "$(grep -c '^mtWarningDialog("Geometry Warning"' "$work/out")" -eq 1 ] || fail "not only the boundaries were refused"
    grep -qF 'To select Part Boundaries, remove Part Geometry.' "$work/out" || fail "the boundaries were not refused"
    grep -q '^UI_PARAM_select_bnd_dialog(' "$work/out" && fail "the refused boundaries were selected"
    # "Specify Hole or Boss" without sets displays the cylindrical geometry; its dialog opens
    # on the block's hole/boss builder, and the operation is rebuilt afterwards.
    printf '4088 Geometry\n4090\n7 Hole or Boss\n4089\n' >"$work/items"
    printf 'param Velkor::PARAM MILL_1 MILL\ngeometry\nhole-boss-sets 0\ncylindrical-geometry\n' >"$work/host"
    printf 'press Display\npress Select or Edit the Hole or Boss Geometry\nok\n' >"$work/script"
    run 0 open Velkor::CamUI::Operation --log --items "$work/items" --host "$work/host" --script "$work/script"
    grep -qE '^UICAM_display_cylindrical_geometry\(Velkor::Cam::CylindricalGeometry#[0-9]+, 2\)$' "$work/out" ||
        fail "the cylindrical geometry was not displayed"
    grep -qE '^UIFW_dialog::Open\("Velkor::CamUI::HoleBossGeom", Velkor::CamBuilder::HoleBossGeom#[0-9]+\)$' "$work/out" ||
        fail "the hole/boss dialog did not open on the block's builder"
    grep -q '^UIFW_framework::RebuildDialog(' "$work/out" || fail "the operation was not rebuilt after the hole/boss dialog"
    # The hole geometry rows of a drilling operation: the axis displayed, the depth
    # edited in the legacy dialog on the committed operation, then cancelled; Cancel.
    run 0 open Velkor::CamUI::Operation --log --items "$examples/hole-geometry.items" \
        --host "$examples/hole-geometry.host" --script "$examples/hole-geometry.script"
    shows '    Velkor::UICOMP_label "Specify Hole Depth"'
    grep -qE '^UI_PARAM_display_map_objects\(Velkor::HMOP#[0-9]+, 7301\)$' "$work/out" || fail "the axis was not displayed"
    has_line 'UI_PARAM_hole_geom_dialog("Hole Depth", "4166 1000 4165 4152 1000 4168") -> -2'
    has_line 'UI_PARAM_hole_geom_dialog("Hole Depth", "4166 1000 4165 4152 1000 4168") -> -3'
    [ "$(grep -c '^JAM:Builder 1(' "$work/out")" -eq 2 ] || fail "each edit did not commit the operation once"
    ;;
reach)
    # A script reaches only what a user could: a class, a script step that
    # must fail, and what stderr must say about it.
    printf '1010 First\n1006 Passes\n1011\n1010 Second\n1007 Depth\n1011\n1017 Group\n1009 Flag\n1018\n' \
        >"$work/items"
    while IFS='|' read -r class step message; do
        printf '%s\n' "$step" >"$work/script"
        items="$work/items"
        [ "$class" = Param ] && items=$(dirname "$0")/../../examples/param.items
        run 1 open "Velkor::CamUI::$class" --items "$items" --script "$work/script"
        stderr_mentions "$work/script:1: $message"
    done <<'CASES'
Cstd|set 1007 2|item 1007 is on the tab page Velkor::UICOMP_group "Second", which is not the active page
Cstd|focus 1007|item 1007 is on the tab page Velkor::UICOMP_group "Second", which is not the active page
Cstd|set "Depth" 2|widget "Depth" is on the tab page Velkor::UICOMP_group "Second", which is not the active page
Cstd|press Display|button "Display" is in Velkor::CamUI::PreviewBlock "", which is hidden
Cstd|set "Preview" 1|widget "Preview" is in Velkor::CamUI::PreviewBlock "", which is hidden
Cstd|press Nothing Like It|button "Nothing Like It" is not in the dialog
Cstd|set 4000 1|item 4000 is not in the dialog's item list
Cstd|set 1011 2|Velkor::UICOMP_tabs "" refuses "2": it has no such page
Param|press Edit Parameters|button "Edit Parameters" is insensitive
Param|set 4125 3|Velkor::UICOMP_enum "" refuses "3": it offers no such choice
CASES
    # After the user turns the page, its widgets take values.
    printf 'set 1011 1\nset 1007 2.5\nfocus 1007\nset "Flag" true\n' >"$work/script"
    run 0 open Velkor::CamUI::Cstd --items "$work/items" --script "$work/script" --json
    python3 - "$work/out" <<'PY' || fail "the second page's field did not take its value"
import json, sys
tabs = json.load(open(sys.argv[1]))["tree"][0]
assert tabs["active_page"] == 1, tabs
assert tabs["children"][1]["children"][0]["value"] == 2.5, tabs
PY
    ;;
item-codes)
    # Focusing an event item again and again makes no new rows: the host
    # finds what the dialog shows, it does not ask the dialog to make it again.
    examples=$(dirname "$0")/../../examples
    printf 'focus 4118\nfocus 4119\nfocus 4118\nfocus 4118\nset 4125 1\n' >"$work/script"
    run 0 open Velkor::CamUI::Param --log --items "$examples/param.items" --script "$work/script"
    [ "$(grep -c 'CreateObject("Velkor::CamUI::UdeCi"' "$work/out")" -eq 2 ] || fail "focus made event rows"
    # An item the list does not name is not in the dialog.
    printf '1001 Label\n' >"$work/items"
    printf 'focus 1006\n' >"$work/script"
    run 1 open Velkor::CamUI::Cstd --items "$work/items" --script "$work/script"
    stderr_mentions "item 1006 is not in the dialog's item list"
    ;;
values)
    # What each kind of widget refuses, as a table: a step, then what stderr says.
    printf '1006 Count\n1007 Depth\n1008 Name\n1009 Flag\n' >"$work/items"
    while IFS='|' read -r step message; do
        printf '%s\n' "$step" >"$work/script"
        run 1 open Velkor::CamUI::Cstd --items "$work/items" --script "$work/script"
        stderr_mentions "$message"
    done <<'CASES'
set 1007 inf|Velkor::UICOMP_double "Depth" refuses "inf": it takes a finite number
set 1007 nan|Velkor::UICOMP_double "Depth" refuses "nan": it takes a finite number
set 1007 -1e999|refuses "-1e999": it takes a finite number
set 1007 1.5mm|refuses "1.5mm": it takes a finite number
set 1006 2147483648|Velkor::UICOMP_integer "Count" refuses "2147483648": it takes a whole number
set 1006 -99999999999999999999|refuses "-99999999999999999999": it takes a whole number
set 1006 3.5|refuses "3.5": it takes a whole number
set 1009 maybe|Velkor::UICOMP_toggle "Flag" refuses "maybe": it takes 1, 0, true or false
CASES
    # The source choice of "Update Customization" takes only what it offers.
    for value in 3 -1 99999999999 2147483647 Nowhere; do
        printf 'set "Objects in" %s\n' "$value" >"$work/script"
        run 1 open Velkor::CamUI::CustomizeFrom --items "$work/items" --script "$work/script"
        stderr_mentions "refuses \"$value\": it offers no such choice"
    done
    printf 'set "Objects in" 1\nset 1006 -2147483648\n' >"$work/script"
    run 1 open Velkor::CamUI::CustomizeFrom --items "$work/items" --script "$work/script"
    stderr_mentions "$work/script:2: the dialog is not a customisable dialog"
    ;;
hostile-json)
    # --json stays JSON whatever the titles and values: an item file and a
    # script a line, as printf formats (octal escapes).
    while IFS='|' read -r items script; do
        # shellcheck disable=SC2059
        printf "$items" >"$work/items"
        # shellcheck disable=SC2059
        printf "$script" >"$work/script"
        launch open Velkor::CamUI::Cstd --items "$work/items" --script "$work/script" --json
        python3 -c 'import json, sys; json.load(open(sys.argv[1], encoding="utf-8"))' "$work/out" ||
            fail "no JSON for items '$items' and script '$script'"
        if LC_ALL=C grep -q "$(printf '[\001-\010\013-\037\177]')" "$work/err"; then
            fail "a control byte reached stderr for '$script'"
        fi
    done <<'CASES'
1007 Depth\n|set 1007 inf\nset 1007 nan\n
1001 \377\376 not UTF-8 \300\257\n|apply\n
1001 \001\002\033[31m escapes \342\200\250\n|set "\001\033" 1\n
1008 \355\240\200 surrogate\n|set 1008 \377\033[2J\n
1017 \364\220\200\200 past the end\n1009 "quoted" \\\\ back\n1018\n|set 1009 1\npress \033\n
CASES
    printf '1001 x\n' >"$work/items"
    printf 'press \033]0;title\007\n' >"$work/script"
    run 1 open Velkor::CamUI::Cstd --items "$work/items" --script "$work/script" --json
    stderr_mentions 'button "\x1B]0;title\x07" is not in the dialog'
    # A name from the script in a row list's message, a choice, a page: quoted, escaped.
    examples=$(dirname "$0")/../../examples
    printf 'set 0 "Follow Periphery"\nset "##06Stepover" Multiple\nedit "List" 1 "\033]0;x\007 \377" 4\nset "Cut Pattern" "\033[2J"\npage "\001"\nadd "\033"\n' >"$work/script"
    run 1 open Velkor::CamUI::FloorMilling --items "$examples/cutting.items" --host "$examples/cutting.host" \
        --script "$work/script"
    stderr_mentions 'script:3: list "List": row 1 has no field "\x1B]0;x\x07 \xFF"'
    stderr_mentions 'script:4: Velkor::UICOMP_enum "Cut Pattern" refuses "\x1B[2J": it offers no such choice; it offers 1 "Follow Part", 2 "Follow Periphery"'
    stderr_mentions 'script:5: page "\x01" is not in the dialog'
    stderr_mentions 'script:6: list "\x1B" is not in the dialog'
    if LC_ALL=C grep -q "$(printf '[\001-\010\013-\037\177]')" "$work/err"; then
        fail "a control byte reached stderr"
    fi
    ;;
inputs)
    # Every refused input: the arguments, then what stderr must mention.
    printf '1001 Label\n' >"$work/items"
    mkfifo "$work/fifo"
    mkdir "$work/dir"
    head -c 5000 /dev/zero | tr '\0' 'x' >"$work/long"
    printf '1001 a\000b\n' >"$work/nul"
    awk 'BEGIN { for (i = 0; i < 5000; ++i) print 1001 }' >"$work/many"
    while IFS='|' read -r arguments message; do
        eval "set -- $arguments"
        run 2 "$@"
        no_stdout
        stderr_mentions "$message"
    done <<CASES
open Velkor::CamUI::Cstd --items "$work/dir"|$work/dir: is a directory
open Velkor::CamUI::Cstd --items /dev/zero|/dev/zero: is not a regular file
open Velkor::CamUI::Cstd --items "$work/fifo"|$work/fifo: is not a regular file
open Velkor::CamUI::Cstd --items "$work/long"|$work/long:1: line longer than 4096 bytes
open Velkor::CamUI::Cstd --items "$work/nul"|$work/nul:1: NUL byte
open Velkor::CamUI::Cstd --items "$work/many"|more than 4096 entries
open Velkor::CamUI::Cstd --items "$work/items" --script "$work/dir"|is a directory
open Velkor::CamUI::Cstd --items "$work/items" --host /dev/zero|is not a regular file
open Velkor::CamUI::Cstd --items "$work/items" --items "$work/items"|--items given twice
open Velkor::CamUI::Cstd --items "$work/items" --script "$work/items" --script "$work/items"|--script given twice
open Velkor::CamUI::Cstd --items "$work/items" --json --json|--json given twice
open Velkor::CamUI::Cstd --items "$work/items" --host|--host needs a file
--library "$library" --library "$library" classes|--library given twice
--library "$work/fifo" classes|is not a regular file
--library "$work/dir" classes|is not a regular file
--library libtessaro.so classes|has no slash in its path
--test-library "$test_library" --test-library "$test_library" classes|--test-library given twice
--test-library= classes|--test-library needs a path
--test-library libtessaro-testsupport.so classes|the test library "libtessaro-testsupport.so" has no slash in its path
--test-library "$work/missing.so" classes|cannot load the test library: "$work/missing.so": No such file or directory
--test-library "$work/fifo" classes|cannot load the test library: "$work/fifo" is not a regular file
--test-library "$work/dir" classes|cannot load the test library: "$work/dir" is not a regular file
--test-library "$work/items" classes|cannot load the test library: $work/items
--library "$library" --test-library "$test_library" classes|--library and --test-library each name a whole library
open Velkor::CamUI::Cstd|usage:
open Velkor::CamUI::Cstd --items "$work/items" --log ","|--log "," has an empty call-name prefix
open Velkor::CamUI::Cstd --items "$work/items" --log "UIFW,,JAM"|has an empty call-name prefix
open Velkor::CamUI::Cstd --items "$work/items" --log ""|--log needs all, none or call-name prefixes
open Velkor::CamUI::Cstd --items "$work/items" --range 1-2|unexpected argument "--range"
codes Velkor::CamUI::Param --range 5-4|--range "5-4" is not FIRST-LAST
codes Velkor::CamUI::Param --range 0-10000|at most 10000 of them
codes Velkor::CamUI::Param --range x|--range "x" is not FIRST-LAST
codes Velkor::CamUI::Param --items x|unexpected argument "--items"
codes Velkor::CamUI::NoSuchDialog|unknown dialog class "Velkor::CamUI::NoSuchDialog"
codes Velkor::CamUI::ToolPathEditDialogData|unknown dialog class
codes|usage:
CASES
    ;;
served-runs)
    # A run through the server gives what the program started for it gives:
    # the same stdout, stderr and status, whatever ran in the server before.
    # A line: the status, then the command line as the shell reads it. The
    # applied "Template Based" run leaves its process types as the process's
    # last ones, which a later dialog of the process would check; the run
    # after it checks what a fresh process checks. A run that names a
    # library runs as the program anew.
    examples=$(dirname "$0")/../../examples
    printf '1001 Label\n' >"$work/items"
    printf 'press Nothing Like It\n' >"$work/fails.script"
    { cat "$examples/create-feature-process-template.host"; echo "report-folder $work"; } >"$work/template.host"
    printf '%s\n' 'set "##74Type" "Template Based"' 'tree-uncheck "COUNTERBORE_HOLE"' 'tree-check "STEP"' apply \
        cancel >"$work/apply.script"
    printf '%s\n' 'set "##74Type" "Template Based"' cancel >"$work/look.script"
    while IFS='|' read -r expected arguments; do
        eval "set -- $arguments"
        "$program" "$@" >"$work/direct.out" 2>"$work/direct.err"
        direct=$?
        served plain "$@"
        [ "$direct" -eq "$expected" ] || fail "tessaro-host $* exited $direct on its own, expected $expected"
        [ "$status" -eq "$direct" ] || fail "tessaro-host $* exited $status through the server, $direct on its own"
        cmp -s "$work/direct.out" "$work/out" || fail "tessaro-host $*: stdout differs through the server"
        cmp -s "$work/direct.err" "$work/err" || fail "tessaro-host $*: stderr differs through the server"
    done <<CASES
0|open Velkor::CamUI::Param --items "$examples/param.items" --script "$examples/param.script"
1|open Velkor::CamUI::Cstd --items "$work/items" --script "$work/fails.script"
2|open Velkor::CamUI::NoSuchDialog --items "$work/items"
2|open Velkor::CamUI::Cstd --items "$work/items" --log ""
2|frobnicate
0|--help
2|
0|--library "$library" attributes Velkor::CamUI::PreviewBlock
0|open Velkor::CamUI::CreateFeatureProcess --items "$examples/create-feature-process.items" --host "$work/template.host" --script "$work/apply.script"
0|open Velkor::CamUI::CreateFeatureProcess --items "$examples/create-feature-process.items" --host "$work/template.host" --script "$work/look.script"
CASES
    # The last run checks the hole's process type as a fresh process does.
    shows '    - COUNTERBORE_HOLE [checked]'
    # Requests from a file: an answer a run, in order, until a malformed
    # request ends the server.
    printf '%s\000' "$work/1.out" "$work/1.err" 1 --help "$work/2.out" "$work/2.err" 2 frobnicate '' \
        "$work/3.out" "$work/3.err" x >"$work/requests"
    "$program" serve "$work/requests" "$work/answers" >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" -eq 2 ] || fail "a server on a malformed request exited $status, expected 2"
    stderr_mentions "$work/requests\": request 3: its word count \"x\" is not a number from 0 to 256"
    [ "$(cat "$work/answers")" = "$(printf '0\n2')" ] || fail "the server's answers: $(cat "$work/answers")"
    grep -qF "usage:" "$work/1.out" || fail "the first request's stdout"
    grep -qF 'unknown command "frobnicate"' "$work/2.err" || fail "the second request's stderr"
    ;;
served-sessions)
    # A sessions server serves each client in a session of its own: the
    # client's directory and environment, its FIFOs served as `serve` serves
    # them, then "ended with status N". A session folder it cannot take ends
    # with status 2 and says why in its log; "stop" ends the server.
    examples=$(cd "$(dirname "$0")/../../examples" && pwd)
    mkfifo "$work/control"
    "$program" sessions "$work/control" >"$work/sessions.out" 2>"$work/sessions.err" &
    sessions=$!
    mkdir "$work/a" "$work/aux" && mkfifo "$work/a/requests" "$work/a/answers"
    { printf '%s\000' "$examples" && env -0 && printf '%s\000' "VQII_CAM_AUXILIARY_DIR=$work/aux"; } >"$work/a/session"
    exec 7<>"$work/a/requests" 8<>"$work/a/answers"
    # A server that failed to load has no reader on its control: bounded.
    tell() { timeout 60 sh -c 'printf "%s\n" "$1" >"$2"' sh "$1" "$work/control" || fail "the server took no line $1"; }
    tell "$work/a"
    printf '%s\000' "$work/a.out" "$work/a.err" 5 open Velkor::CamUI::NcmPlanar --log --items noncutting.items >&7
    read -r answer <&8
    [ "$answer" = 0 ] || fail "the session's run answered $answer: $(cat "$work/a.err")"
    grep -qxF "ENV_translate_variable(\"VQII_CAM_AUXILIARY_DIR\") -> \"$work/aux\"" "$work/a.out" ||
        fail "the session's run did not have the client's environment"
    exec 7>&-
    read -r answer <&8
    [ "$answer" = "ended with status 0" ] || fail "the session $answer"
    exec 8>&-
    mkdir "$work/b" && mkfifo "$work/b/requests" "$work/b/answers"
    printf 'no end' >"$work/b/session"
    exec 7<>"$work/b/requests" 8<>"$work/b/answers"
    tell "$work/b"
    read -r answer <&8
    [ "$answer" = "ended with status 2" ] || fail "a session without a whole folder $answer"
    grep -qF "session\" does not end with a NUL byte" "$work/b/log" || fail "the session's log: $(cat "$work/b/log")"
    exec 7>&- 8>&-
    tell stop
    wait "$sessions"
    status=$?
    [ "$status" -eq 0 ] || fail "the sessions server exited $status on stop: $(cat "$work/sessions.err")"
    : >"$work/not-a-fifo"
    "$program" sessions "$work/not-a-fifo" >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" -eq 2 ] || fail "a sessions server on a regular file exited $status, expected 2"
    stderr_mentions "not-a-fifo\" is not a FIFO"
    # A server is no request to a server.
    run 2 sessions "$work/control"
    stderr_mentions "sessions runs from a command line, not as a request to a server"
    ;;
scenario-errors)
    # A wrong scenario line: the dialog class, the line, then what stderr
    # must say after FILE:2:.
    printf '1001 Label\n' >"$work/items"
    while IFS='|' read -r class line message; do
        printf '# a scenario\n%s\n' "$line" >"$work/host"
        run 2 open "Velkor::CamUI::$class" --items "$work/items" --host "$work/host"
        no_stdout
        stderr_mentions "$work/host:2: $message"
    done <<'CASES'
Cstd|frobnicate 3|unknown setting "frobnicate"
Cstd|wizard maybe|wizard: not on or off: "maybe"
Cstd|wizard-integer "Passes" 2.5|wizard-integer: not an integer from -2147483648 to 2147483647: "2.5"
Cstd|wizard-double "Depth" inf|wizard-double: not a finite number: "inf"
Cstd|other-item|other-item: missing argument
Cstd|title|title: missing text
Cstd|answer "no such dialog" 1|answer: not an answer the host reads: "no such dialog"
Cstd|path-events middle|path-events: not start or end: "middle"
Cstd|path-events start other|path-events: not own or operation: "other"
Cstd|path-events end operation E1 E2 E3 E4 E5 E6 E7 E8 E9 E10 E11 E12 E13 E14 E15 E16 E17 E18 E19 E20 E21|path-events: a row's event set holds at most 20 events
Cstd|builder Velkor::CamBuilder::Nothing|builder "Velkor::CamBuilder::Nothing" is not a host Velkor::CamBuilder::ParamBuilder
Cstd|builder Velkor::CamBuilder::CustomizeBuilder|builder "Velkor::CamBuilder::CustomizeBuilder" is not a host Velkor::CamBuilder::ParamBuilder
Customize|builder Velkor::CamBuilder::ParamBuilder|builder "Velkor::CamBuilder::ParamBuilder" is not a host Velkor::CamBuilder::CustomizeBuilder
Cstd|param Velkor::UICOMP X Y|param "Velkor::UICOMP" is not a host parameter class
Param|inheritable max-depth 1 2 on|inheritable needs a Velkor::CamBuilder::OperationBuilder
Operation|subop 6001 custom|subop needs a Velkor::CamBuilder::CustomizeSubops
Cstd|group method Velkor::NCMTHD|group: missing argument
Cstd|channels 2 ONE TWO|channels: the current channel is not one of the names
Cstd|scroll-rows 3 4|scroll-rows: too many arguments
Cstd|group method "Velkor::NCMTHD MILL|group: a quote that is not closed
Cstd|view sideways Velkor::PARAM X|view: not a view (program, method, geometry, machine): "sideways"
Cstd|view program Velkor::PARAM X NOBODY|view: no object "NOBODY" named before
Cstd|view program Velkor::UICOMP X|view "Velkor::UICOMP" is not a host parameter class
Operation|path-line 1 2 3|path-line: no path-subop before it
Operation|path-line 1 2 3 4|path-line: a line needs its end point
Operation|path-arc 3 1 2 3 4 5 6 7|path-arc: not an arc kind
Operation|path-event 100|path-event: event 100 is a motion
Operation|current-subop NOWHERE|current-subop: no path-subop "NOWHERE" before it
Operation|view-height nan|view-height: not a finite number
Param|path-subop A|path-subop needs a Velkor::CamBuilder::OperationBuilder
SimKimPreviewMotion|axis A sideways 0|axis: not linear or rotary: "sideways"
SimKimPreviewMotion|axis A linear 0 5|axis: an axis's limits are a lower and an upper one
SimKimPreviewMotion|axis A linear 0 5 1|axis: the lower limit is above the upper one
Operation|axis A linear 0|axis needs a Velkor::SV_KIM
SimKimPreviewMotion|validation-error 3 boom|validation-error needs a Velkor::JAX_BUILDER
Customize|without-builder|without-builder: Velkor::CamUI::Customize does not open on a data object, so the host cannot leave its builder out
CASES
    printf 'preview on\npreview off\n' >"$work/host"
    run 2 open Velkor::CamUI::Cstd --items "$work/items" --host "$work/host"
    stderr_mentions "$work/host:2: preview given twice"
    # Opened without its builder, the dialog has none the host could set.
    printf 'without-builder\nbuilder-property dialog Name X\n' >"$work/host"
    run 2 open Velkor::CamUI::Cstd --items "$work/items" --host "$work/host"
    stderr_mentions "$work/host:2: builder-property: the dialog opens on no builder of its own here"
    # The setup's views as a scenario declares them, as "Update Customization" lists them.
    printf 'view program Velkor::NCTASK PROGRAM_A\nview program Velkor::PMOP CAVITY_MILL_1 PROGRAM_A\n' >"$work/host"
    printf 'view machine Velkor::NCMCT_turret TURRET\nview machine Velkor::CUTTER DRILL_10 TURRET\n' >>"$work/host"
    run 0 open Velkor::CamUI::CustomizeFrom --items "$work/items" --host "$work/host"
    has_line "      - CAVITY_MILL_1"
    has_line "      - DRILL_10"
    ;;
bad-numbers)
    # A number out of range or not a number, in a scenario, a script or an
    # item list: the file, the line and the range it takes, exit status 2,
    # and no half-written output, also where JSON is asked. The dialog class
    # does not matter: a line is read before its dialog opens.
    printf '1001 Label\n' >"$work/items"
    int='from -2147483648 to 2147483647'
    while IFS='|' read -r line message; do
        printf '# a scenario\n%s\n' "$line" >"$work/host"
        run 2 open Velkor::CamUI::Cstd --items "$work/items" --host "$work/host" --json
        no_stdout
        stderr_mentions "$work/host:2: $message"
    done <<CASES
sim-setup-group 2147483648 1 1 1|sim-setup-group: not a tag from 0 to 2147483647: "2147483648"
sim-setup-group 7 -1|sim-setup-group: not a tag from 0 to 2147483647: "-1"
sim-operations 12 x|sim-operations: not an operation tag from 0 to 2147483647: "x"
scroll-rows 2147483648|scroll-rows: not an integer $int: "2147483648"
scroll-rows -2147483649|scroll-rows: not an integer $int: "-2147483649"
scroll-rows 12abc|scroll-rows: not an integer $int: "12abc"
scroll-rows ten|scroll-rows: not an integer $int: "ten"
pick-plane 0 0 nan 0 0 1|pick-plane: not a finite number: "nan"
pick-plane 0 0 0 0 0 inf|pick-plane: not a finite number: "inf"
pick-plane 0 0 1e999 0 0 1|pick-plane: not a finite number: "1e999"
pick-plane 0 0 1.5mm 0 0 1|pick-plane: not a finite number: "1.5mm"
set-value material_side 1e10|set-value: not an integer $int: "1e10"
set-value loops_status 2.5|set-value: not an integer $int: "2.5"
set-value tolerance nan|set-value: not a finite number: "nan"
variable-axis-value ruling_type 3e9|variable-axis-value: not an integer $int: "3e9"
variable-axis-value lead_angle -inf|variable-axis-value: not a finite number: "-inf"
move-parameter integer DEPTH "Depth" 2147483648|move-parameter: not an integer $int: "2147483648"
move-parameter double DEPTH "Depth" 1e400|move-parameter: not a finite number: "1e400"
tool-path P 1e39|tool-path: a feed rate is a number from 0 to 3.40282e+38: "1e39"
ipw-curves-found 3 10001|ipw-curves-found: not an integer from 0 to 10000: "10001"
CASES
    # A script and an item list say the same of their numbers.
    while IFS='|' read -r line message; do
        printf '%s\n' "$line" >"$work/script"
        run 2 open Velkor::CamUI::Cstd --items "$work/items" --script "$work/script" --json
        no_stdout
        stderr_mentions "$work/script:1: $message"
    done <<CASES
focus 2147483648|focus needs an item code $int: "2147483648"
answer 2x|answer needs a number $int: "2x"
set 99999999999 5|set needs an item code $int and a value
CASES
    printf '1001 Label\n2147483648 Big\n' >"$work/big.items"
    run 2 open Velkor::CamUI::Cstd --items "$work/big.items" --json
    no_stdout
    stderr_mentions "$work/big.items:2: not an item code $int: \"2147483648\""
    # The ends of each range are taken, and the output stays JSON.
    printf 'scroll-rows 2147483647\npick-plane 1e308 -1e308 0 0 0 1\nsim-setup-group 2147483647\n' >"$work/host"
    run 0 open Velkor::CamUI::Cstd --items "$work/items" --host "$work/host" --json
    python3 -c 'import json, sys; json.load(open(sys.argv[1]))' "$work/out" || fail "the output is not JSON"
    ;;
cut-levels)
    # "Cut Levels" on a cavity-milling operation's cut-level builder with
    # three ranges: a range added, a depth typed and dragged, a depth per cut
    # typed, a range deleted, an object picked, the manipulator dragged; OK
    # validates.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::CutLevel --log --items "$examples/cut-levels.items" --host "$examples/cut-levels.host" \
        --script "$examples/cut-levels.script"
    has_line "JAM:CAM.CutLevel 2(102, 5, 5, 2, 1) -> 2"
    has_line "JAM:CAM.CutLevel 6(102, 0, 15, 0) -> 0"
    has_line "JAM:CAM.CutLevel 6(102, 0, 12, 0) -> 0"
    has_line "JAM:CAM.CutLevel 7(102, 1, 4) -> 0"
    has_line "JAM:CAM.CutLevel 5(102, 3) -> 0"
    has_line "JAM:CAM.CutLevel 8(102, 2, 2118123521) -> 0"
    has_line "CutLevel::SetDisplayOrigin(Velkor::CamBuilder::CutLevel#102, 60, 0, 15)"
    has_line "    - | 1 | 12.000000 | 2.000000 [selected]"
    has_line "    - | 3 | 35.000000 | 5.000000"
    has_line "JAX_BASE_BUILDER::validate(Velkor::CamBuilder::CutLevel#102)"
    # A refused add keeps the new row; a negative distance below is taken
    # back; both warnings answered with their second button change nothing;
    # the top picked, typed and dragged; a snap moves the symbols; Cancel.
    printf 'param Velkor::PMOP PLUNGE_1 PLUNGE_MILLING\nface TOP 48\ndatum-plane WALL 20 1 0 0\ncut-level-top 50\ncut-level-edited on\ncut-level-below 2\n' >"$work/host"
    cat >"$work/script" <<'SCRIPT'
select-row "Range Definition" 1
add "Range Definition"
edit "Range Definition" 2 "Range Depth" 40
edit "Range Definition" 2 "Range Depth" 32
set "Distance" -3
answer -3
set "Range Type" "Automatic"
answer -3
set "Maximum Distance" 4
pick "Top of Range 1" WALL
pick "Top of Range 1" TOP
focus "ZC"
type-level "ZC" 55
drag-level 1
snap 70 0 10
cancel
SCRIPT
    run 0 open Velkor::CamUI::CutLevel --log --items "$examples/cut-levels.items" --host "$work/host" --script "$work/script"
    has_pattern '^UICOMP::set_title\(Velkor::CamUI::CutLevel#[0-9]+, "Plunge Levels"\)$'
    has_line "JAM:CAM.CutLevel 2(102, 40, 5, 0, 1) -> -1"
    has_line "JAM:CAM.CutLevel 2(102, 32, 5, 0, 1) -> 2"
    has_line "UIFW::ShowError(\"The distance below the last range cannot be negative.\")"
    has_line "JAM:CAM.InheritableDoubleBuilder 2(108, 2) -> 0"
    # The warning's text breaks its line in two.
    has_line " and reset to cavity top and bottom.\", 1, 0) -> -3"
    grep -qF "JAM:CAM.CutLevel 1(" "$work/out" && fail "a declined range type was set"
    has_line "DepthPerCut::Restore(Velkor::CamBuilder::DepthPerCut#106)"
    has_line "UIFW::ShowError(\"The datum plane must be normal to the current tool axis.\")"
    has_line "JAM:CAM.CutLevel 9(102, 2118123521) -> 0"
    has_line "    - | 1 | 16.000000 | 2.000000"
    has_line "CutLevel::SetDisplayOrigin(Velkor::CamBuilder::CutLevel#102, 70, 0, 10)"
    has_pattern '^UICOMP::on_cancel\(Velkor::CamUI::CutLevel#[0-9]+\)$'
    grep -qF "JAX_BASE_BUILDER::validate" "$work/out" && fail "a cancelled dialog validated its builder"
    # What a script cannot do or say.
    while IFS='|' read -r step status message; do
        printf '%s\n' "$step" >"$work/script"
        run "$status" open Velkor::CamUI::CutLevel --items "$examples/cut-levels.items" --script "$work/script"
        stderr_mentions "$message"
    done <<'CASES'
type-level "ZC" 3|1|the level handle has no "ZC"
drag-manipulator Z 1|2|drag-manipulator needs X or Y and a finite distance
pick "Top of Range 1" NOWHERE|1|no face or datum plane "NOWHERE"
pick "Range Definition" 7 none|1|"Range Definition" has no row 7
drag-level far|2|drag-level needs a finite distance
CASES
    while IFS='|' read -r setting message; do
        printf '%s\n' "$setting" >"$work/host"
        run 2 open Velkor::CamUI::CutLevel --items "$examples/cut-levels.items" --host "$work/host"
        stderr_mentions "$message"
    done <<'CASES'
cut-level-range 10 2 NOPE|no face or datum plane "NOPE" declared before
cut-level-range-type 5|not a range type (0 to 2): 5
cut-level-range 0 2|its depth is above 0
datum-plane P 1 0 0 0|not a normal: the zero vector
CASES
    printf 'cut-level-top 5\n' >"$work/host"
    run 2 open Velkor::CamUI::Param --items "$examples/param.items" --host "$work/host"
    stderr_mentions "cut-level-top needs a Velkor::CamBuilder::CutLevel"
    # A range down to a floor far below: the host cannot list its levels and
    # says so; within the bound they are listed.
    while IFS='|' read -r floor status message; do
        sed "s/^face FLOOR 15\$/face FLOOR $floor/" "$examples/cut-levels.host" >"$work/host"
        run "$status" open Velkor::CamUI::CutLevel --items "$examples/cut-levels.items" --host "$work/host" \
            --script "$examples/cut-levels-objects.script"
        [ -z "$message" ] || stderr_mentions "$message"
    done <<'CASES'
-2147483648|1|cut-levels-objects.script:8: host error 640002: 536870926 cut levels: the stand-in lists at most 100000
-1e300|1|cut-levels-objects.script:8: host error 640002:
-390000|0|
CASES
    ;;
surface-contour)
    # The surface-contour dialog's area-milling panels: one legacy sub-dialog
    # between two Applies, each of which validates the builder; the panels as a
    # user goes through them; a host error on the way; Cancel.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::SurfaceContour --log --items "$examples/surface-contour.items" \
        --host "$examples/surface-contour.host" --script "$examples/surface-contour.script"
    builder="Velkor::CamBuilder::SurfaceContourBuilder#102"
    grep -E '^(JAX_BASE_BUILDER::validate|CamBuilder::SetSkipValidationOnCommit|CamBuilder::Commit|UI_SCOP__run_sub_dialog|SurfaceContourBuilder::Reload)' \
        "$work/out" >"$work/steps"
    {
        echo "JAX_BASE_BUILDER::validate($builder)"
        echo "CamBuilder::SetSkipValidationOnCommit($builder, true)"
        echo "CamBuilder::Commit($builder, true)"
        echo 'UI_SCOP__run_sub_dialog(false, "[111 112 1000]", 3, false, "More Drive Parameters", "Specify More Drive Parameters") -> -2'
        echo "SurfaceContourBuilder::Reload($builder)"
        echo "CamBuilder::SetSkipValidationOnCommit($builder, false)"
        echo "JAX_BASE_BUILDER::validate($builder)"
    } >"$work/expected"
    cmp -s "$work/steps" "$work/expected" || fail "the legacy sub-dialog's steps: $(cat "$work/steps")"
    run 0 open Velkor::CamUI::SurfaceContour --log --items "$examples/surface-contour.items" \
        --host "$examples/area-milling.host" --script "$examples/area-milling.script"
    has_pattern '^UIFW::SetFocus\(Velkor::UICOMP_point#[0-9]+\)$'
    has_line "DPMAM::AddStartPoint(Velkor::DPMAM#104, 30, 40, 0)"
    has_line "mtWarningDialog(\"Drive Geometry Selection Warning\", \"You are about to delete existing geometry!\", 1, 1) -> -3"
    has_line "UI_SCOP__run_sub_dialog(false, \"[108]\", 1, false, \"Cut Region Options\", \"Specify Cut Region Options\") -> -3"
    grep -A1 '"Cut Region Options", "Specify Cut Region Options") -> -3$' "$work/out" |
        grep -qxF "SurfaceContourBuilder::Reload($builder)" || fail "the cut-region options did not reload the builder"
    has_line "DPM::DisplayCutRegions(Velkor::DPMAM#104)"
    skipped=$(grep -c "^CamBuilder::SetSkipValidationOnCommit($builder, true)$" "$work/out")
    restored=$(grep -c "^CamBuilder::SetSkipValidationOnCommit($builder, false)$" "$work/out")
    [ "$skipped" -gt 0 ] && [ "$skipped" -eq "$restored" ] || fail "an action left validation switched off"
    # A host error in the sub-dialog: the step fails, validation is on again for Apply; Cancel commits nothing more.
    { cat "$examples/surface-contour.host"; printf 'legacy-error 3520001\n'; } >"$work/host"
    printf 'press "More Drive Parameters"\napply\ncancel\n' >"$work/script"
    run 1 open Velkor::CamUI::SurfaceContour --log --items "$examples/surface-contour.items" --host "$work/host" \
        --script "$work/script"
    stderr_mentions ":1: host error 3520001"
    has_line "JAX_BASE_BUILDER::validate($builder)"
    [ "$(grep -c '^JAM:Builder 1(' "$work/out")" -eq 1 ] || fail "Cancel committed the builder"
    # What a scenario cannot say.
    while IFS='|' read -r setting message; do
        printf 'param Velkor::SCOPR A B\n%s\n' "$setting" >"$work/host"
        run 2 open Velkor::CamUI::SurfaceContour --items "$examples/surface-contour.items" --host "$work/host"
        stderr_mentions "$message"
    done <<'CASES'
area-milling everything 1|not an area-milling value
area-milling steep-option 3|steep-option takes 0 to 2: 3
area-cut-pattern 33|not a cut pattern (0 to 32): 33
drive-error nowhere 5|not a drive-method operation
legacy-error 0|an error code is not 0
drive-part 101|a part list holds 0 to 100 items: 101
CASES
    printf 'drive-method 100\n' >"$work/host"
    run 2 open Velkor::CamUI::Param --items "$examples/param.items" --host "$work/host"
    stderr_mentions "drive-method needs a Velkor::CamBuilder::SurfaceContourBuilder"
    # Off a surface-contour operation the steep method shows "None", whatever
    # drive method the host keeps for it.
    printf '110\n' >"$work/items"
    for method in 100 40; do
        printf 'drive-method %s\narea-milling steep-option 2\n' "$method" >"$work/host"
        run 0 open Velkor::CamUI::SurfaceContour --items "$work/items" --host "$work/host"
        has_line '  Velkor::UICOMP_enum "Method" = "None" (0)'
    done
    ;;
tool-axes)
    # The variable tool axis of a surface contour: a smoothing warning, a line
    # dialog opened by a change (OK) and by Edit (Cancel), validation back on.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::SurfaceContour --log --items "$examples/variable-axis.items" \
        --host "$examples/variable-axis.host" --script "$examples/variable-axis.script"
    has_line 'UIFW::ShowWarning("Apply Smoothing produces better result if Lead Angle is at least 10 degrees")'
    grep -E '^JAM:CAM.ToolAxisVariable 1\(' "$work/out" | sed -E 's/\([0-9]+, /(/' >"$work/writes"
    printf 'JAM:CAM.ToolAxisVariable 1(16) -> 0\nJAM:CAM.ToolAxisVariable 1(3) -> 0\n' >"$work/expected"
    cmp -s "$work/writes" "$work/expected" || fail "the axis types written: $(cat "$work/writes")"
    [ "$(grep -c '^UIFW_create_command("Velkor::CamUI::ToolAxisLine", Velkor::CamBuilder::ToolAxisVariable#[0-9]*)$' \
        "$work/out")" -eq 2 ] || fail "the line dialog did not open twice"
    shows '    Velkor::UICOMP_enum "Axis"'
    has_pattern '^    Velkor::UICOMP_enum "Axis" = "Toward Line" \(3\)$'
    skipped=$(grep -c '^CamBuilder::SetSkipValidationOnCommit(Velkor::CamBuilder::SurfaceContourBuilder#[0-9]*, true)$' "$work/out")
    restored=$(grep -c '^CamBuilder::SetSkipValidationOnCommit(Velkor::CamBuilder::SurfaceContourBuilder#[0-9]*, false)$' "$work/out")
    [ "$skipped" -eq 3 ] && [ "$restored" -eq 3 ] || fail "validation was skipped $skipped times, put back $restored times"
    # A contour-profile drive method offers none of the choices the builder holds: it falls back to "Automatic".
    sed 's/^drive-method 30$/drive-method 120/' "$examples/variable-axis.host" >"$work/host"
    run 0 open Velkor::CamUI::SurfaceContour --log --items "$examples/variable-axis.items" --host "$work/host"
    has_pattern '^JAM:CAM.ToolAxisVariable 1\([0-9]+, 22\) -> 0$'
    has_pattern '^    Velkor::UICOMP_enum "Axis" = "Automatic" \(22\)$'
    # A refused axis type is shown and the choice goes back.
    { cat "$examples/variable-axis.host"; printf 'axis-type-refused 3520100\n'; } >"$work/host"
    printf 'set "Axis" "Relative to Drive"\n' >"$work/script"
    run 0 open Velkor::CamUI::SurfaceContour --log --items "$examples/variable-axis.items" --host "$work/host" \
        --script "$work/script"
    has_error Velkor::CamUI::SurfaceContour '3520100, "", 0)'
    has_pattern '^    Velkor::UICOMP_enum "Axis" = "Normal to Part" \(5\)$'
    grep -q '^UIFW::ShowWarning' "$work/out" && fail "a refused choice warned of smoothing"
    # The fixed tool axis of planar milling: "Dynamic" from a vector, a drag that the machine follows, "+ZM Axis".
    run 0 open Velkor::CamUI::PlanarOperation --log --items "$examples/fixed-axis.items" \
        --host "$examples/fixed-axis.host" --script "$examples/fixed-axis.script"
    grep -E '^JAM:CAM.ToolAxisFixed 1\(' "$work/out" | sed -E 's/\([0-9]+, /(/' >"$work/writes"
    printf 'JAM:CAM.ToolAxisFixed 1(4) -> 0\nJAM:CAM.ToolAxisFixed 1(0) -> 0\n' >"$work/expected"
    cmp -s "$work/writes" "$work/expected" || fail "the fixed axis types written: $(cat "$work/writes")"
    has_pattern '^ToolDisplay::Display\(Velkor::CamUI::ToolDisplay#[0-9]+, \(0, 0, 0\), \(0, 1, 0\)\)$'
    has_line 'IPositionalIsv::DragMove((10, 20, 30) z (0, 1, 0), work area 0, 0)'
    has_pattern '^  Velkor::UICOMP_enum "Axis" = "\+ZM Axis" \(0\)$'
    # What a scenario cannot say.
    while IFS='|' read -r setting message; do
        printf 'param Velkor::SCOPR A B\n%s\n' "$setting" >"$work/host"
        run 2 open Velkor::CamUI::SurfaceContour --items "$examples/variable-axis.items" --host "$work/host"
        stderr_mentions "$message"
    done <<'CASES'
variable-axis 25|not a variable axis code (0 to 24): 25
fixed-axis 5|not a fixed axis code (0 to 4): 5
variable-axis-value nose_angle 1|not a value of the variable tool axis
fixed-axis-vector 0 0 0|a tool axis is not the zero vector
axis-type-refused 0|an error code is not 0
CASES
    printf 'variable-axis 3\n' >"$work/host"
    run 2 open Velkor::CamUI::Param --items "$examples/param.items" --host "$work/host"
    stderr_mentions "variable-axis needs a Velkor::CamBuilder::SurfaceContourBuilder"
    ;;
interpolation)
    # The interpolated tool axes of a variable-axis surface contour, opened by
    # the "Axis" choices, and the vector dialog opened by name with its preview.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::SurfaceContour --log --items "$examples/interpolated-axes.items" \
        --host "$examples/interpolated-axes.host" --script "$examples/interpolated-axes.script"
    has_pattern '^UIFW_dialog::Open\("Velkor::CamUI::ToolAxisInterpolateVector", Velkor::CamBuilder::InterpolateVector#[0-9]+\)$'
    # The new row's point goes onto the drive at the end of the data points, its vector turned.
    has_pattern '^JAM:CAM.InterpolateVector 1\([0-9]+, 4, [0-9]+, [0-9]+, [0-9]+\) -> 0$'
    has_pattern '^JAM:CAM.InterpolateVector 2\([0-9]+, 4, [0-9]+, [0-9]+\) -> 0$'
    has_line 'mtErrorDialog("Interpolated Tool Axis Error ", "Default data point cannot be removed", 1, 0) -> -2'
    grep -E '^JAM:CAM.InterpolateVector (3|5)\(' "$work/out" | sed -E 's/\([0-9]+, /(/' >"$work/moves"
    printf 'JAM:CAM.InterpolateVector 5(1) -> 3775803\nJAM:CAM.InterpolateVector 5(1) -> 0\n' >"$work/expected"
    cmp -s "$work/moves" "$work/expected" || fail "the deletes and moves journalled: $(cat "$work/moves")"
    has_error Velkor::CamUI::ToolAxisInterpolateVector '3775803, "", 0)'
    [ "$(grep -c '^mtWarningDialog("Reset Confirmation"' "$work/out")" -eq 2 ] || fail "Reset to Default did not ask twice"
    [ "$(grep -c '^JAM:CAM.ToolAxisInterpolate 1(' "$work/out")" -eq 1 ] || fail "the cancelled reset reached the builder"
    has_pattern '^CamBuilder::Commit\(Velkor::CamBuilder::InterpolateVector#[0-9]+, false\)$'
    # The angle typed on screen is journalled for the selected row; Cancel commits nothing.
    has_pattern '^JAM:CAM.InterpolateAngle 2\([0-9]+, 1, [0-9]+, 12.5, 2\) -> 0$'
    grep -q '^CamBuilder::Commit(Velkor::CamBuilder::ToolAxisVariable' "$work/out" && fail "Cancel committed the tool axis"
    # A step that fails inside the dialog fails the script at the line that checks it.
    sed 's/"Specify Vector" 1 0 1/"Specify Vector" 0 0 0/' "$examples/interpolated-axes.script" >"$work/script"
    run 1 open Velkor::CamUI::SurfaceContour --items "$examples/interpolated-axes.items" \
        --host "$examples/interpolated-axes.host" --script "$work/script"
    stderr_mentions "script:15: in the dialog: line 7: list \"Interpolation Vectors\": it takes no zero vector"
    printf 'in-next-dialog add "Interpolation Vectors"\nend-next-dialog\n' >"$work/script"
    run 1 open Velkor::CamUI::SurfaceContour --items "$examples/interpolated-axes.items" \
        --host "$examples/interpolated-axes.host" --script "$work/script"
    stderr_mentions "no dialog opened for the steps queued with in-next-dialog"
    # The vector dialog by name: rail 1's three positions get temporary tools, gouging in red; off removes them.
    run 0 open Velkor::CamUI::ToolAxisInterpolateVector --log --items "$examples/interpolate-vector.items" \
        --host "$examples/interpolate-vector.host" --script "$examples/interpolate-vector.script"
    has_line '        - | 4 | user | 1 | 0.600000 | 0.000000 | 0.500000 | 1.000000 [selected]'
    [ "$(grep -c '^MillToolDisplayFactory::Create(' "$work/out")" -eq 3 ] || fail "not three temporary tools"
    [ "$(grep -c '^BASE_OBJECT_set_color([0-9]*, 186)$' "$work/out")" -eq 4 ] || fail "not two gouging tools"
    [ "$(grep -c '^ToolDisplay::Undisplay(Velkor::CamUI::MillToolDisplay#' "$work/out")" -eq 3 ] ||
        fail "preview off left temporary tools shown"
    # OK on an invalid interpolation is refused before any commit, the edits
    # kept; Cancel then reverts them.
    cp "$examples/interpolate-vector.host" "$work/host"
    printf 'interpolate-valid off\n' >>"$work/host"
    printf 'delete "Interpolation Vectors" 1\nok\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::ToolAxisInterpolateVector --log --items "$examples/interpolate-vector.items" \
        --host "$work/host" --script "$work/script"
    has_pattern '^JAM:CAM.InterpolateVector 3\([0-9]+, 1\) -> 0$'
    has_line 'mtErrorDialog("Interpolate Vector", "The interpolated tool axis is not valid.'
    grep -q '^CamBuilder::Commit(Velkor::CamBuilder::InterpolateVector' "$work/out" && fail "an invalid interpolation was committed"
    has_pattern '^ToolAxisInterpolate::Revert\(Velkor::CamBuilder::InterpolateVector#[0-9]+\)$'
    # The angle dialog by name on a variable tool axis interpolating angles to the drive.
    printf 'param Velkor::SCOPR A B\ninterpolate-drive-method 30\ninterpolate-axis 12\n' >"$work/host"
    printf 'interpolate-angle drive sys 0 0 0 1 2\ninterpolate-angle drive user 40 0 0 3 4\n' >>"$work/host"
    printf 'select-row "Interpolation Vectors" 1\ntype-on-screen "Tilt" 7\nok\n' >"$work/script"
    run 0 open Velkor::CamUI::ToolAxisInterpolateAngle --log --items "$examples/interpolate-vector.items" \
        --host "$work/host" --script "$work/script"
    has_pattern '^JAM:CAM.InterpolateAngle 2\([0-9]+, 1, [0-9]+, 3, 7\) -> 0$'
    has_pattern '^CamBuilder::Commit\(Velkor::CamBuilder::ToolAxisVariable#[0-9]+, false\)$'
    # What a scenario cannot say.
    while IFS='|' read -r setting message; do
        printf 'param Velkor::SCOPR A B\n%s\n' "$setting" >"$work/host"
        run 2 open Velkor::CamUI::ToolAxisInterpolateVector --items "$examples/interpolate-vector.items" \
            --host "$work/host"
        stderr_mentions "$message"
    done <<'CASES'
interpolate-rails 0|a drive has 1 to 10 rails: 0
interpolate-vector odd 0 0 0 0 0 1|not a kind of data point (user, sys): "odd"
interpolate-vector user 0 0 0 0 0 0|a tool axis is not the zero vector
interpolate-refused vector 6 1|needs an operation 1 to 5
interpolate-angle left sys 0 0 0 0 0|not an angle builder (part, drive): "left"
interpolate-axis 11|interpolate-axis needs a Velkor::CamBuilder::ToolAxisVariable
CASES
    ;;
turn-avoidance-update-raised)
    # A scenario that raises every update: the script's own steps fail on it,
    # and the program's closing update raises too; what the avoidance panels
    # logged for deletion (their path events' builders) still goes as the
    # program ends (a process of its own, the library named: the leak check at
    # its end sees every object left).
    examples=$(dirname "$0")/../../examples
    printf 'raise UPDATE_do_update 77\n' | cat "$examples/turn-avoidance.host" - >"$work/raise.host"
    run 1 --library "$library" open Velkor::CamUI::TurningOperation --log \
        --items "$examples/turn-avoidance.items" --host "$work/raise.host" \
        --script "$examples/turn-avoidance.script"
    stderr_mentions "host error 77: UPDATE_do_update raised"
    [ "$(grep -c '^UPDATE_log_object_to_delete(Velkor::CamBuilder::PostEventsCiBuilder' "$work/out")" -ge 1 ] ||
        fail "no path events' builder was logged for deletion"
    grep -q "LeakSanitizer" "$work/err" && fail "what waited for deletion was left: $(grep -m 3 ' in Velkor' "$work/err")"
    ;;
turn-avoidance)
    # The turning avoidance panels in the turning operation: two approach path
    # points, each inserted once its point is picked; a move the builder
    # refuses (4104) is shown in the status line and the rows go back, the
    # same move then goes; the return clears radially without point fields;
    # OK commits. Cancel after a picked point commits nothing.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::TurningOperation --log \
        --items "$examples/turn-avoidance.items" --host "$examples/turn-avoidance.host" \
        --script "$examples/turn-avoidance.script"
    [ "$(grep -cE '^JAM:CAM.TurnAvoidancePathPointsBuilder 7\([0-9]+, (-1|0), [0-9]+, 1, 0, 0, 0, 1, 0, 0, 0, 0\) -> 0$' "$work/out")" -eq 2 ] ||
        fail "the two path points were not inserted"
    has_pattern '^JAM:CAM.TurnAvoidancePathPointsBuilder 12\([0-9]+, 0\) -> 4104$'
    has_line 'UIFW_set_status_message(true, 4104, "")'
    has_pattern '^JAM:CAM.TurnAvoidancePathPointsBuilder 12\([0-9]+, 0\) -> 0$'
    has_line '        - | 1 | 20.0000 |  6.0000 |   | Direct | ##06Rapid |   | Active [selected]'
    has_line '        - | 2 | 10.0000 |  5.0000 |   | Direct | ##06Rapid |   | Active'
    has_line '  Velkor::UICOMP_enum "Motion Type" = "Clear Radial" (7)'
    shows '  Velkor::UICOMP_enum "Point Option" [hidden]'
    has_line '  Velkor::UICOMP_double "Radius" = 0'
    [ "$(grep -c '^JAM:Builder 1(' "$work/out")" -eq 1 ] || fail "OK did not commit the builder once"
    run 0 open Velkor::CamUI::TurningOperation --log \
        --items "$examples/turn-avoidance.items" --host "$examples/turn-avoidance.host" \
        --script "$examples/turn-avoidance-cancel.script"
    has_pattern '^JAM:CAM.TurnAvoidancePathPointsBuilder 7\('
    grep -q '^JAM:Builder 1(' "$work/out" && fail "Cancel committed the builder"
    # What a scenario cannot say.
    while IFS='|' read -r line message; do
        printf '%s\n' "$line" >"$work/host"
        run 2 --test-library "$test_library" open Velkor::CamUI::TurningOperation \
            --items "$examples/turn-avoidance.items" --host "$work/host"
        stderr_mentions "$message"
    done <<'CASES'
path-point sideways 1 2 3|not a path-point list (approach, departure): "sideways"
path-point-refused approach 8 1|not a path-point operation (2, 7, 9 to 12): 8
path-point-refused departure 7 0|a refusal's code is not 0
CASES
    ;;
turn-avoidance-group)
    # The turning avoidance group of a rough turning operation: with the
    # preview switched on, the from point that going home shares is
    # labelled " FR=GH" at each redraw (never " FR" or " GH"); with the
    # departure "Same as Approach" the two approach points are labelled in
    # pairs. The previews commit without validation; OK commits validated.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::TurnAvoidanceGeom --log \
        --items "$examples/turn-avoidance-group.items" --host "$examples/turn-avoidance-group.host" \
        --script "$examples/turn-avoidance-group.script"
    grep -qE '^JAM:CAM.NCGroupCollection 37\(' "$work/out" && fail "the host's group builder was asked for again"
    [ "$(grep -cE '^UI_TOPR__display_smart_point\([0-9]+, " FR=GH"\)$' "$work/out")" -eq 3 ] ||
        fail "not one \" FR=GH\" label a redraw after the preview went on"
    grep -qE '" (FR|GH)"\)$' "$work/out" && fail "the shared point was labelled apart"
    has_pattern '^UI_TOPR__display_smart_point\([0-9]+, " AP1=DP2"\)$'
    has_pattern '^UI_TOPR__display_smart_point\([0-9]+, " AP2=DP1"\)$'
    has_line '  Velkor::UICOMP_enum "Point Option" = "Same as From" (1)'
    [ "$(grep -c '^JAX_BASE_BUILDER::validate(' "$work/out")" -eq 1 ] || fail "OK did not validate the builder once"
    [ "$(grep -cE '^JAM:Builder 1\([0-9]+\) -> 0$' "$work/out")" -eq 5 ] ||
        fail "not one commit at opening, one a redraw and one on OK"
    ;;
turn-avoidance-group-cancel)
    # A group of centerline drilling: neither the start of engage nor the
    # return offers "Automatic"; the start of engage, which holds it, shows
    # it and keeps it: opening writes nothing. Cancel commits nothing
    # validated.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::TurnAvoidanceGeom --log \
        --items "$examples/turn-avoidance-group.items" --host "$examples/turn-avoidance-group-cancel.host" \
        --script "$examples/turn-avoidance-group-cancel.script"
    has_line '  Velkor::UICOMP_enum "Motion Type" = "Automatic" (0)'
    has_line '  Velkor::UICOMP_enum "Motion Type" = "Direct" (2)'
    grep -q '^UIFW_binding::SetProperty(.*"start_of_engage_motion_type"' "$work/out" &&
        fail "the held Automatic was written"
    has_pattern '^UICOMP::on_cancel\(Velkor::CamUI::TurnAvoidanceGeom#'
    grep -q '^JAX_BASE_BUILDER::validate(' "$work/out" && fail "Cancel committed the group"
    run 0 codes Velkor::CamUI::TurnAvoidanceGeom --host "$examples/turn-avoidance-group-cancel.host" --range 5004-5006
    has_line '    Velkor::UICOMP_enum "Motion Type" = "Automatic" (0) [choices 1 "Direct", 2 "Radial -> Axial", 3 "Axial -> Radial", 4 "Clear Radial -> Direct", 5 "Clear Axial -> Direct"]'
    has_line '    Velkor::UICOMP_enum "Motion Type" = "None" (0) [choices 0 "None", 2 "Direct", 3 "Radial -> Axial", 4 "Axial -> Radial", 5 "Clear Radial -> Direct", 6 "Clear Axial -> Direct", 7 "Clear Radial", 8 "Clear Axial"]'
    # What a scenario cannot say.
    printf 'avoidance-group-point sideways 1 2 3\n' >"$work/host"
    run 2 open Velkor::CamUI::TurnAvoidanceGeom --items "$examples/turn-avoidance-group.items" --host "$work/host"
    stderr_mentions 'not a path-point list (approach, departure): "sideways"'
    ;;
lathe-machine-control)
    # The lathe machine-control operation on its stand-in builder with a tool
    # of type 2 and start events: "Feeds and Speeds" opens the turning feeds
    # once (cancelled), "Define Tracking" runs the tracking sub-dialog on item
    # 6004 with a legacy object given back afterwards; OK commits.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::LatheMachineControl --items "$examples/lathe-machine-control.items" \
        --host "$examples/lathe-machine-control.host" --script "$examples/lathe-machine-control.script" \
        --log UIFW_edit_command,UI_TOPR,mtErrorDialog,JAM:Builder
    [ "$(grep -c '^UIFW_edit_command("Velkor::CamUI::FeedsTurn"' "$work/out")" -eq 1 ] || fail "feeds not opened once"
    has_line 'UI_TOPR__run_subdialog(true, 1, 6004, "Tracking Selection", "Specify tracking parameters") -> -2'
    [ "$(grep -c '^UI_TOPR_create(' "$work/out")" -eq "$(grep -c '^UI_TOPR_delete(true)$' "$work/out")" ] ||
        fail "a legacy object was not given back"
    has_pattern '^JAM:Builder 1\([0-9]+\) -> 0$'
    has_line 'Velkor::UICOMP_button "Define Tracking" [icon edit]'
    has_line '  Velkor::UICOMP_group "Start Events"'
    # Without a tool: the error dialog, no sub-dialog; without start events
    # item 4118 places nothing.
    printf 'param Velkor::OPR LATHE_CONTROL_1 LATHE_CONTROL\n' >"$work/host"
    printf 'press "Define Tracking"\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::LatheMachineControl --items "$examples/lathe-machine-control.items" \
        --host "$work/host" --script "$work/script" --log UI_TOPR,mtErrorDialog
    has_line 'mtErrorDialog("Tracking Selection", "Error 1576101", 1, 0) -> -2'
    grep -q '^UI_TOPR__run_subdialog' "$work/out" && fail "a sub-dialog ran without a tool"
    grep -q '"Start Events"' "$work/out" && fail "start events placed without any"
    ;;
lathe-user-defined)
    # The turning user-defined operation on its stand-in builder: a new exit
    # name, then Cancel commits nothing; item -4711 places nothing.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::LatheUserDefined --items "$examples/lathe-user-defined.items" \
        --host "$examples/lathe-user-defined.host" --script "$examples/lathe-user-defined.script" \
        --log JAM:,CamBuilder::Commit,UICOMP::on_cancel
    has_line 'Velkor::UICOMP_string "" = "OTHER_EXIT"'
    has_pattern '^UICOMP::on_cancel\(Velkor::CamUI::LatheUserDefined#[0-9]+\)$'
    grep -q '^JAM:Builder 1' "$work/out" && fail "Cancel committed the builder"
    grep -q '^CamBuilder::Commit' "$work/out" && fail "Cancel committed the builder"
    # "User Parameters" commits without validation and hands to the exit; OK.
    printf 'press "User Parameters"\nok\n' >"$work/script"
    run 0 open Velkor::CamUI::LatheUserDefined --items "$examples/lathe-user-defined.items" \
        --host "$examples/lathe-user-defined.host" --script "$work/script" --log JAM:Builder
    [ "$(grep -c '^JAM:Builder 1' "$work/out")" -ge 1 ] || fail "User Parameters did not commit"
    ;;
turning-operation)
    # The turning operation base on a rough operation: the holder reoriented
    # (its angle written back unchanged, the builder committed without
    # validation), the machine cycle as motion output, the tool flipped, the
    # turning feeds opened once on the rough strategy, OK. On a threading
    # operation the restricted motions are withdrawn (the held "Automatic"
    # shows and is not written) and "Select Tracking" without a tool errs;
    # Cancel.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::TurningOperation --log --items "$examples/turning-operation.items" \
        --host "$examples/turning-operation.host" --script "$examples/turning-operation.script"
    has_pattern '^JAM:CAM.InheritableDoubleBuilder 2\([0-9]+, 0\) -> 0$'
    [ "$(grep -c '^JAM:Builder 1(' "$work/out")" -eq 3 ] || fail "two holder commits and OK's commit expected"
    [ "$(grep -c '^UIFW_dialog::Open("Velkor::CamUI::FeedsTurn"' "$work/out")" -eq 1 ] ||
        fail "the turning feeds did not open once"
    has_pattern '^FeedsTurnBuilder::SetCutStrategy\([^,]+, 0\)$'
    has_line 'Velkor::UICOMP_enum "Motion Output" = "Machine Cycle" (2)'
    has_line 'Velkor::UICOMP_string "Subroutine Name" = ""'
    has_line 'Velkor::UICOMP_toggle "Flip Tool Around Holder" = on'
    has_line '  Velkor::UICOMP_double "Tool Holder Angle" = 0'
    run 0 open Velkor::CamUI::TurningOperation --log --items "$examples/turning-operation-threading.items" \
        --host "$examples/turning-operation-threading.host" --script "$examples/turning-operation-threading.script"
    has_line '  Velkor::UICOMP_enum "Motion Type" = "Automatic" (0)'
    grep -q '^UIFW_binding::SetProperty(.*_motion_type"' "$work/out" && fail "a held motion was written"
    has_line 'mtErrorDialog("Tracking Selection", "Error 1576101", 1, 0) -> -2'
    grep -q '^UI_TOPR__run_subdialog(' "$work/out" && fail "the tracking sub-dialog ran without a tool"
    grep -q '^JAM:Builder 1(' "$work/out" && fail "Cancel committed the builder"
    # Threading does not offer the machine cycle as motion output: one held
    # shows and is not written.
    { cat "$examples/turning-operation-threading.host"; echo 'builder-property dialog motion_output 2'; } >"$work/host"
    printf 'cancel\n' >"$work/script"
    run 0 open Velkor::CamUI::TurningOperation --log UIFW_binding,JAM: \
        --items "$examples/turning-operation-threading.items" --host "$work/host" --script "$work/script"
    has_line 'Velkor::UICOMP_enum "Motion Output" = "Machine Cycle" (2)'
    grep -q '^UIFW_binding::SetProperty(.*"motion_output"' "$work/out" && fail "a held motion output was written"
    # What a scenario cannot say.
    while IFS='|' read -r line message; do
        printf '%s\n' "$line" >"$work/host"
        run 2 open Velkor::CamUI::TurningOperation --items "$examples/turning-operation.items" --host "$work/host"
        stderr_mentions "$message"
    done <<'CASES'
drill-cycle-type 99|not a drilling cycle type (0 to 20): 99
turning-2d-workpiece maybe|maybe
CASES
    ;;
turn-local-return)
    # The local return panel in its test dialog on rough turning: a roughing
    # local return whose stored count mode of finishing (3) becomes cuts,
    # an order of the earlier four items converted and written back; a count
    # the builder refuses once is reported and the field shows the builder's
    # count again, the next one is written; Distance moves the focus to the point.
    printf '1010 Strategy\n1020\n7118\n1015\n1011\n' >"$work/items"
    cat >"$work/host" <<'HOST'
param Velkor::TROPR ROUGH_TURN_OD_1 ROUGH_TURN_OD
local-return-flags on off
local-return-mode 3
local-return-order 3 2 1 0 0
local-return-point 10 20 0
refuse CAM.TurnRoughFinishLocalReturnBuilder 2 3520018 1
HOST
    printf 'set "Number of Cuts" 7\nset "Number of Cuts" 8\nset "Local Return" "Distance"\n' >"$work/script"
    run 0 --test-library "$test_library" open Velkor::CamUI::TurnLocalReturnTestDialog --log \
        --items "$work/items" --host "$work/host" --script "$work/script"
    for write in "0, 4" "1, 2" "2, 3" "3, 1" "4, 0"; do
        has_pattern "^TurnRoughFinishLocalReturnBuilder::SetLocalRtnOrderElement\(Velkor::CamBuilder::TurnRoughFinishLocalReturnBuilder#[0-9]+, $write\)$"
    done
    has_pattern '^JAM:CAM.TurnRoughFinishLocalReturnBuilder 2\([0-9]+, 7\) -> 3520018$'
    has_error Velkor::CamUI::TurnLocalReturnTestDialog '3520018, "", 0)'
    has_pattern '^JAM:CAM.TurnRoughFinishLocalReturnBuilder 2\([0-9]+, 8\) -> 0$'
    has_line '          Velkor::UICOMP_enum "Local Return" = "Distance" (1)'
    has_line '          Velkor::UICOMP_integer "Number of Cuts" = 8 [hidden]'
    has_pattern '^UIFW::SetFocus\(Velkor::CamUI::PointVisual#[0-9]+\)$'
    # What a scenario cannot say.
    while IFS='|' read -r line message; do
        printf 'param Velkor::TROPR A B\n%s\n' "$line" >"$work/host"
        run 2 --test-library "$test_library" open Velkor::CamUI::TurnLocalReturnTestDialog \
            --items "$work/items" --host "$work/host"
        stderr_mentions "$message"
    done <<'CASES'
local-return-mode 6|not an integer from 0 to 5: "6"
local-return-flags on|missing argument
local-return-order 0 1 2 3 4 0 1 2 3|at most 8 order entries
local-return-order 0 1 2 3 10|not an integer from 0 to 9: "10"
local-return-point 1 2|missing argument
CASES
    printf 'local-return-mode 1\n' >"$work/host"
    run 2 open Velkor::CamUI::Param --items "$(dirname "$0")/../../examples/param.items" --host "$work/host"
    stderr_mentions "local-return-mode needs a Velkor::CamBuilder::RoughFinishTurningBuilder"
    ;;
turn-engage-retract)
    # The turning engage and retract panels in their test dialog on rough
    # turning: the builders hold "Two Circles" and "User Defined", which the
    # profile and the plunge retract withdraw; both show and nothing is
    # written until the user picks: the profile engage becomes a point (the
    # point takes the focus), the plunge retract linear and automatic,
    # withdrawing by distance, the thread engage goes by a vector; Cancel
    # commits nothing; OK does.
    examples="$(dirname "$0")/../../examples"
    run 0 --test-library "$test_library" open Velkor::CamUI::TurnEngageRetractTestDialog --log \
        --items "$examples/turn-engage-retract.items" --host "$examples/turn-engage-retract.host" \
        --script "$examples/turn-engage-retract.script"
    grep -q '^JAM:CAM.TurnEngageRetractBuilder ' "$work/out" && fail "a withdrawn choice was journalled"
    grep -qE '^UIFW_binding::SetProperty\(.*("engage_retract_type", 0|"automatic_option", 2)\)$' "$work/out" &&
        fail "a withdrawn choice was written as the panels opened"
    has_pattern '^UIFW::SetFocus\(Velkor::CamUI::PointVisual#[0-9]+\)$'
    has_line '          Velkor::UICOMP_enum "Engage Type" = "Point" (5)'
    has_line '          Velkor::UICOMP_enum "Retract Type" = "Linear - Auto" (1)'
    has_line '          Velkor::UICOMP_enum "Auto Retract Option" = "Withdraw by Distance " (4)'
    has_line '          Velkor::UICOMP_enum "Engage" = "Vector" (1)'
    has_pattern 'PictureCi "" .*\[picture turn_engage_types_vector\]$'
    grep -q '^JAM:Builder 1(' "$work/out" && fail "Cancel committed the builder"
    printf 'set "Engage Type" "Linear"\nok\n' >"$work/script"
    run 0 --test-library "$test_library" open Velkor::CamUI::TurnEngageRetractTestDialog --log \
        --items "$examples/turn-engage-retract.items" --host "$examples/turn-engage-retract.host" \
        --script "$work/script"
    has_line '          Velkor::UICOMP_enum "Engage Type" = "Linear" (3)'
    has_pattern '^JAM:Builder 1\('
    # What a scenario cannot say.
    while IFS='|' read -r line message; do
        printf 'param Velkor::TROPR A B\n%s\n' "$line" >"$work/host"
        run 2 --test-library "$test_library" open Velkor::CamUI::TurnEngageRetractTestDialog \
            --items "$examples/turn-engage-retract.items" --host "$work/host"
        stderr_mentions "$message"
    done <<'CASES'
engage-retract-start 8 0 off|not an integer from 0 to 7: "8"
engage-retract-start 1 0|missing argument
CASES
    ;;
avoid-point-toggles)
    # The older avoidance point panels in their test dialog: the point is
    # switched on and picked, and only the pick reaches the builder; the
    # from point shows its inner panel alone, whose toggle switches its
    # point and leaves the builder alone; a panel made by class name shows
    # nothing; the point stays insensitive until its toggle is on.
    examples="$(dirname "$0")/../../examples"
    run 0 --test-library "$test_library" open Velkor::CamUI::AvoidCiTestDialog --log \
        --items "$examples/avoid-point-toggles.items" --script "$examples/avoid-point-toggles.script"
    has_line '  Velkor::UICOMP_point "Select" = 10 0 25'
    has_line '    Velkor::UICOMP_toggle "From Point" = off'
    has_line '    Velkor::UICOMP_point "Select" [insensitive]'
    has_line 'Velkor::CamUI::AvoidCi ""'
    [ "$(grep -c '^AvoidCiBuilder::SetPointTag(' "$work/out")" -eq 1 ] || fail "the builder took other than the one pick"
    has_pattern '^AvoidCiBuilder::SetPointTag\(Velkor::CamBuilder::AvoidCiBuilder#[0-9]+, [1-9][0-9]*\)$'
    printf 'set "Select" "1 2 3"\n' >"$work/script"
    run 1 --test-library "$test_library" open Velkor::CamUI::AvoidCiTestDialog \
        --items "$examples/avoid-point-toggles.items" --script "$work/script"
    stderr_mentions 'widget "Select" is insensitive'
    ;;
turn-rough-chip)
    # The relief cuts and the variable increment list of rough turning in
    # their test dialog, on the chip control a scenario declares: an edited
    # row changes its entry, a refused delete is reported and keeps its row,
    # Add copies the selected row after it, a row dragged two places up moves
    # its entry up twice; "Cut Depth" shows the depth and hides the number.
    printf '1010 Strategy\n1020\n8138\n8104\n1015\n1011\n' >"$work/items"
    cat >"$work/host" <<'HOST'
param Velkor::TROPR ROUGH_TURN_OD_1 ROUGH_TURN_OD
chip-control 2
chip-increment 3 0.5
chip-increment 2 0.25
chip-increment-limit 3
relief-cut 1
refuse CAM.TurnRoughVariableIncrementBuilder 3 43 1
HOST
    cat >"$work/script" <<'SCRIPT'
edit "Variable Increment" 0 "Number of Passes" 5
delete "Variable Increment" 1
select-row "Variable Increment" 0
add "Variable Increment"
move "Variable Increment" 2 0
set "Relief Cut" "Cut Depth"
set "Depth" 0.4
SCRIPT
    run 0 --test-library "$test_library" open Velkor::CamUI::TurnRoughChipTestDialog --log \
        --items "$work/items" --host "$work/host" --script "$work/script"
    has_pattern '^JAM:CAM.TurnRoughVariableIncrementBuilder 2\([0-9]+, 0, 5, 0.5\) -> 0$'
    has_pattern '^JAM:CAM.TurnRoughVariableIncrementBuilder 3\([0-9]+, 1\) -> 43$'
    has_error Velkor::CamUI::TurnRoughChipTestDialog '43, "", 0)'
    has_pattern '^JAM:CAM.TurnRoughVariableIncrementBuilder 1\([0-9]+, 1, 5, 0.5\) -> 0$'
    has_pattern '^JAM:CAM.TurnRoughVariableIncrementBuilder 4\([0-9]+, 2\) -> 0$'
    has_pattern '^JAM:CAM.TurnRoughVariableIncrementBuilder 4\([0-9]+, 1\) -> 0$'
    has_line '            - | 2 | 0.250000'
    has_line '            Velkor::UICOMP_double "Depth" = 0.4'
    has_line '          Velkor::UICOMP_integer "Number of Cuts" = 0 [hidden]'
    has_pattern 'PictureCi "" .*\[picture turn_relief_cut_cut_depth\]$'
    # What a scenario cannot say.
    while IFS='|' read -r line message; do
        printf 'param Velkor::TROPR A B\n%s\n' "$line" >"$work/host"
        run 2 --test-library "$test_library" open Velkor::CamUI::TurnRoughChipTestDialog \
            --items "$work/items" --host "$work/host"
        stderr_mentions "$message"
    done <<'CASES'
chip-control 5|not an integer from 0 to 4: "5"
chip-increment 3|missing argument
chip-increment 0 0.5|not an integer from 1
chip-increment-limit 0|not an integer from 1 to 100: "0"
relief-cut 4|not an integer from 0 to 3: "4"
CASES
    ;;
turn-test-cut)
    # The turning test cuts, spring passes, stop position and dwell in the
    # test dialog: the primary test cut switched on shows its stop
    # percentage; the secondary one is then offered and set to a forward face
    # test cut (its return position stays hidden); spring passes opened on
    # none (no count) take two; the picture follows the focus; OK commits.
    examples=$(dirname "$0")/../../examples
    run 0 --test-library "$test_library" open Velkor::CamUI::TurnTestCutTestDialog --log \
        --items "$examples/turn-test-cut.items" --host "$examples/turn-test-cut.host" \
        --script "$examples/turn-test-cut.script"
    has_line '            Velkor::UICOMP_enum "Stop Position" = "% of Finish Cut" (3)'
    has_line '            Velkor::UICOMP_double "Percentage" = 40'
    has_line '            Velkor::UICOMP_enum "Secondary Sequence" = "Face" (2)'
    has_line '            Velkor::UICOMP_enum "Direction" = "Forward" (1)'
    has_line '          Velkor::UICOMP_group "Return Position" [hidden] [collapsed]'
    has_line '            Velkor::UICOMP_integer "Number of Spring Passes" = 2'
    has_line '            Velkor::UICOMP_double "Percentage" = 25'
    has_line '            Velkor::UICOMP_enum "Dwell after Finish Cut" = "Time" (1)'
    has_pattern '\[picture turn_test_cut_secondary_sequence_face\]$'
    [ "$(grep -c '^JAM:Builder 1(' "$work/out")" -eq 1 ] || fail "OK did not commit the builder once"
    # Opened as the host holds it: spring passes without a count show as
    # none, and the builder keeps its type.
    run 0 --test-library "$test_library" open Velkor::CamUI::TurnTestCutTestDialog --log UIFW_binding,JAM: \
        --items "$examples/turn-test-cut.items" --host "$examples/turn-test-cut.host"
    has_line '            Velkor::UICOMP_enum "Spring Passes" = "None" (0)'
    has_line '            Velkor::UICOMP_integer "Number of Spring Passes" = 0 [hidden]'
    grep -q '^UIFW_binding::SetProperty(.*TurnRoughFinishSpringPassesBuilder' "$work/out" &&
        fail "the spring passes were written as the dialog opened"
    has_line '            Velkor::UICOMP_enum "Secondary Sequence" = "None" (0) [hidden]'
    # Without test cuts the two panels stay empty.
    { cat "$examples/turn-test-cut.host"; echo without-test-cuts; } >"$work/host"
    run 0 --test-library "$test_library" open Velkor::CamUI::TurnTestCutTestDialog \
        --items "$examples/turn-test-cut.items" --host "$work/host"
    grep -q '"Secondary Sequence"' "$work/out" && fail "a test cut panel without its builder shows widgets"
    # What a scenario cannot say.
    while IFS='|' read -r line message; do
        printf 'param Velkor::TROPR ROUGH_TURN_OD_1 ROUGH_TURN_OD\n%s\n' "$line" >"$work/host"
        run 2 --test-library "$test_library" open Velkor::CamUI::TurnTestCutTestDialog \
            --items "$examples/turn-test-cut.items" --host "$work/host"
        stderr_mentions "$message"
    done <<'CASES'
test-cut third sequence 1|not a test cut (primary, secondary): "third"
test-cut primary colour 1|not a test cut property
test-cut primary sequence 3|0 to 2
test-cut primary number_of_passes 0|1 to 1000
test-cut secondary stop_percentage 101|not a value of stop_percentage: 101
test-cut primary stock -1|not a value of stock: -1
spring-passes 3 1|0 to 2
spring-passes 1 1001|0 to 1000
stop-at 2 120|not a percentage (0 to 100): 120
stop-at 4|0 to 3
finish-dwell 1 -2|a negative value: -2
CASES
    ;;
turn-tracking)
    # A turning tool's tracking points in the test dialog: the current point
    # moved to R1 and to P3 with its offsets carried along, the tip's
    # automatic name following its adjust register, a copy of the tip added
    # last; refused edit, delete and Add; what a scenario cannot say.
    examples=$(dirname "$0")/../../examples
    run 0 --test-library "$test_library" open Velkor::CamUI::TrackingTestDialog --log \
        --items "$examples/tracking-points.items" --host "$examples/turn-tracking.host" \
        --script "$examples/turn-tracking.script"
    has_line 'mtWarningDialog("Tracking Point", "Do you want to adjust X and Y offsets?", 1, 0) -> -2'
    has_pattern '^JAM:CAM.TrackingBuilder 2\([0-9]+, [0-9]+, "SIDE", 0, 8, 0, 0, 0.5, 0.5, 4, 7\) -> 0$'
    has_line '      - | R1_P3_3 | 1 | P3 |  |  | 0.000000 | 0.000000 | 3 | 0'
    has_line '      - | SIDE | 1 | P3 |  |  | -0.065685 | 0.500000 | 4 | 7'
    has_line '      - | R1_P3_3_1 | 1 | P3 |  |  | 0.000000 | 0.000000 | 3 | 0 [selected]'
    # Refused: an edit (the row shows the builder's point), a delete (the row
    # stays), an Add (no row); Cancel.
    printf '%s\n' 'refuse CAM.TrackingBuilder 2 9 1' 'edit "Tracking Points" 1 "X Offset" 5' \
        'refuse CAM.TrackingBuilder 3 4 1' 'delete "Tracking Points" 1' 'refuse CAM.TrackingBuilder 1 6' \
        'select-row "Tracking Points" 0' 'add "Tracking Points"' cancel >"$work/script"
    run 0 --test-library "$test_library" open Velkor::CamUI::TrackingTestDialog --log \
        --items "$examples/tracking-points.items" --host "$examples/turn-tracking.host" --script "$work/script"
    for code in 9 4 6; do
        has_error Velkor::CamUI::TrackingTestDialog "$code, \"\", 0)"
    done
    has_line '      - | SIDE | 2 | P4 |  |  | 1.500000 | 0.500000 | 4 | 7'
    [ "$(grep -c '^      - | ' "$work/out")" -eq 2 ] || fail "the rows are not the builder's two points"
    while IFS='|' read -r line message; do
        printf 'param Velkor::CUTTER OD TURN\n%s\n' "$line" >"$work/host"
        run 2 --test-library "$test_library" open Velkor::CamUI::TrackingTestDialog \
            --items "$examples/tracking-points.items" --host "$work/host"
        stderr_mentions "$message"
    done <<'CASES'
turn-tracking-point TIP 31 3|30
turn-tracking-point TIP 1 10|9
turn-tracking-point TIP 1 3 0.5 0.5|X, Y, ADJUST and CUTCOM come together
turn-tracking-current TIP|no turn-tracking-point before this line
turn-tracking-maximum 0|30
turn-tracking-tool 2 0.4|3, 4, 5 or 9
CASES
    ;;
finish-turning)
    # The finish turning dialog on a finish turning builder: Down Only
    # written, the cut regions and then the non-cutting moves run as
    # component dialogs, the latter on its fixed list; the preview shows the
    # region message; OK commits after them.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::FinishTurning --log --items "$examples/finish-turning.items" \
        --host "$examples/finish-turning.host" --script "$examples/finish-turning.script"
    has_pattern '^JAM:CAM.ProfileStrategy 1\([0-9]+, 6\) -> 0$'
    [ "$(grep -c '^UI_CAM_run_component_dialog("Velkor::CamUI::FinishTurning"' "$work/out")" -eq 2 ] ||
        fail "the cut regions and the non-cutting moves did not run once each"
    has_line 'CMEM_private_delete_pool("Finish Turning Non Cutting dialog pool")'
    sed -n '/^CMEM_private_delete_pool("Finish Turning Non Cutting dialog pool")$/,$p' "$work/out" |
        grep -q '^JAM:Builder 1(' || fail "OK did not commit the builder"
    grep -qF 'Velkor::CamUI::PointVisual "Region Selection Point" = 40 25 0 [label "Point Visual"]' "$work/out" ||
        fail "the region's point is not shown"
    grep -qxF 'UIFW::ShowWarning("One cut region found.")' "$work/out" || fail "the preview showed no region message"
    # The non-cutting moves as they open on the same builder: the profile
    # engage type changed, then Cancel commits nothing.
    run 0 open Velkor::CamUI::FinishTurning --log --items "$examples/finish-turning-noncutting.items" \
        --host "$examples/finish-turning.host" --script "$examples/finish-turning-noncutting.script"
    has_line '          Velkor::UICOMP_enum "Engage Type" = "Linear - Auto" (1)'
    has_pattern '^UICOMP::on_cancel\(Velkor::CamUI::FinishTurning#[0-9]+\)$'
    grep -q '^JAM:Builder 1(' "$work/out" && fail "Cancel committed the non-cutting moves"
    ;;
start-points-shown-anew)
    # The area-milling start points open on their rule, "Automatic" off area
    # milling and for a code beyond the two choices; a "Custom" picked there
    # is the builder's, and the host's refresh after "Options" shows it. The
    # pick writes, nothing else does, and the host's check finds nothing.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::SurfaceContour --log UIFW_binding --items "$examples/start-points-pick.items" \
        --host "$examples/start-points-pick.host" --script "$examples/start-points-pick.script"
    has_line '  Velkor::UICOMP_enum "" = "Custom" (0)'
    [ "$(grep -c '^UIFW_binding::SetProperty(.*"am_cut_region_start_enum", 0)$' "$work/out")" -eq \
        "$(grep -c '^UIFW_binding::SetProperty' "$work/out")" ] || fail "something but the pick was written"
    run 0 open Velkor::CamUI::SurfaceContour --log UIFW_binding --items "$examples/start-points-pick.items" \
        --host "$examples/start-points-beyond.host"
    has_line '  Velkor::UICOMP_enum "" = "Automatic" (1)'
    grep -q '^UIFW_binding::SetProperty' "$work/out" && fail "opening wrote"
    ;;
turning-without-cut-parameters)
    # Rough and finish turning opened without their builder make one of their
    # own, which has no cut parameters: the minimum cut depth and length,
    # placed in the dialog or in its "Cutting Parameters", stay as they are.
    printf 'without-builder\n' >"$work/host"
    printf 'press "Cutting Parameters"\n' >"$work/script"
    for dialog in FinishTurning RoughTurning; do
        printf '131 Minimum Cut Depth\n132 Minimum Cut Length\n' >"$work/items"
        run 0 open "Velkor::CamUI::$dialog" --items "$work/items" --host "$work/host"
        has_line "Velkor::CamUI::$dialog \"\" [item type 28]"
        printf '6026 Cutting Parameters\n' >"$work/items"
        run 0 open "Velkor::CamUI::$dialog" --items "$work/items" --host "$work/host" --script "$work/script"
    done
    ;;
centerline-drill)
    # The centerline drilling dialog on its builder: break chip, simulated,
    # variable increments; the cycle and the output commit skipping
    # validation and put the flag back; the picked circle goes to the
    # builder; the start and end are drawn after a commit; the non-cutting
    # moves run once on their pool; OK commits.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::CenterlineDrillTurning --log --items "$examples/centerline-drill.items" \
        --host "$examples/centerline-drill.host" --script "$examples/centerline-drill.script"
    [ "$(grep -c '^CamBuilder::SetSkipValidationOnCommit(Velkor::CamBuilder::CenterlineDrillTurningBuilder#[0-9]*, true)$' "$work/out")" -eq \
      "$(grep -c '^CamBuilder::SetSkipValidationOnCommit(Velkor::CamBuilder::CenterlineDrillTurningBuilder#[0-9]*, false)$' "$work/out")" ] ||
        fail "a commit skipping validation left the flag on"
    has_pattern '^CamBaseBuilder::SetSkipValidationOnCommit\(Velkor::CamBuilder::CenterlineDrillVariableIncrementBuilder#[0-9]+, false\)$'
    has_pattern '^JAM:CAM.CenterlineDrillTurningBuilder 22\([0-9]+, [0-9]+\) -> 0$'
    has_line 'UI_TCDOPR_display_start_and_end_point(true)'
    sed -n '/^UI_TCDOPR_display_start_and_end_point(true)$/,$p' "$work/out" | grep -q '^CMEM_private_delete_pool("Centerline Drill Turning Non Cutting dialog pool")$' ||
        fail "the non-cutting moves did not run after the drawing"
    [ "$(grep -c '^UI_CAM_run_component_dialog("Velkor::CamUI::CenterlineDrillTurning"' "$work/out")" -eq 1 ] ||
        fail "the non-cutting moves did not run once"
    has_line 'Velkor::CamUI::PointVisual "Start Position" = 60 0 0 [label "Point Visual"]'
    has_pattern '^JAM:CAM.CenterlineDrillVariableIncrementBuilder 3\([0-9]+, 1, 3, 1.5\) -> 3520020$'
    has_line '      - | 3 | 2.000000'
    has_line '      - | 3 | 1.000000'
    has_pattern '^JAM:CAM.CenterlineDrillVariableIncrementBuilder 4\([0-9]+, 2\) -> 0$'
    # Cancel after a tap cycle retracting manually: the engage and retract
    # distances show, nothing is drawn.
    run 0 open Velkor::CamUI::CenterlineDrillTurning --log --items "$examples/centerline-drill.items" \
        --host "$examples/centerline-drill.host" --script "$examples/centerline-drill-cancel.script"
    has_pattern '^UICOMP::on_cancel\(Velkor::CamUI::CenterlineDrillTurning#[0-9]+\)$'
    grep -q '^UI_TCDOPR_display_start_and_end_point' "$work/out" && fail "Cancel drew the start and end"
    has_line 'Velkor::UICOMP_enum "Retract" = "Manual" (1)'
    ;;
thread-turning)
    # The thread turning dialog: "Pitch Option" from pitch to threads per
    # mm converts 2 mm into 0.5 and journals the option; a crest line picked
    # at its start is drawn after a commit that puts validation back; an end
    # line that misses it is refused with "Error", one that crosses it is
    # taken and highlighted; a finish pass is added; OK commits.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::ThreadTurning --log --items "$examples/thread-turning.items" \
        --host "$examples/thread-turning.host" --script "$examples/thread-turning.script"
    has_pattern '^JAM:CAM.PitchSetting 2\([0-9]+, 2\) -> 0$'
    has_line 'TTDOPR__convert_pitch_lead_tpu(0, 2, 2, 1) -> 0.500000'
    has_pattern '^JAM:CAM.ThreadTurningBuilder 2\([0-9]+, [0-9]+\) -> 0$'
    has_pattern '^UI_TTDOPR__geometry_ci_display_start_end_pt_of_crest_line\([0-9]+, false, true, true\)$'
    has_line 'mtErrorDialog("Error", "End line and crest line | do not intersect", 2, 0) -> -2'
    [ "$(grep -c '^JAM:CAM.ThreadTurningBuilder 18(' "$work/out")" -eq 1 ] || fail "the end line was not written once"
    has_pattern '^UI_TOPR__set_line\([0-9]+\)$'
    has_pattern '^JAM:CAM.TurnThreadFinishPassesBuilder 1\([0-9]+, 0, 0\) -> 0$'
    [ "$(grep -c '^CamBuilder::SetSkipValidationOnCommit(Velkor::CamBuilder::ThreadTurningBuilder#[0-9]*, true)$' "$work/out")" -eq \
      "$(grep -c '^CamBuilder::SetSkipValidationOnCommit(Velkor::CamBuilder::ThreadTurningBuilder#[0-9]*, false)$' "$work/out")" ] ||
        fail "a commit skipping validation left the flag on"
    # What a scenario cannot say.
    while IFS='|' read -r line message; do
        printf 'param Velkor::TTDOPR A B\n%s\n' "$line" >"$work/host"
        run 2 open Velkor::CamUI::ThreadTurning --items "$examples/thread-turning.items" --host "$work/host"
        stderr_mentions "$message"
    done <<'CASES'
thread-starts 0|not an integer from 1 to 99: "0"
thread-pitch-distance -1|a pitch distance is from 0 to 1000000
thread-pitch-distance 1e308|a pitch distance is from 0 to 1000000
thread-tool-length 1e308|a tool length is from -1000000 to 1000000
CASES
    ;;
thread-turning-inch)
    # An inch part: the thread field speaks of inches; the held crest line
    # picked again at its end keeps the end line and only turns the
    # direction; the end offset is computed from the tool; Cancel.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::ThreadTurning --log --items "$examples/thread-turning.items" \
        --host "$examples/thread-turning-inch.host" --script "$examples/thread-turning-cancel.script"
    has_pattern '^UICOMP::set_label\(Velkor::UICOMP_double#[0-9]+, "Thread per inch"\)$'
    has_pattern '^JAM:CAM.ThreadTurningBuilder 4\([0-9]+, true\) -> 0$'
    grep -q '^JAM:CAM.ThreadTurningBuilder 18(' "$work/out" && fail "picking the same crest line cleared the end line"
    has_pattern '^UI_TTDOPR_calculate_end_offset_from_tool\(true, 0, 0\) -> 0.000000$'
    has_pattern '^UICOMP::on_cancel\(Velkor::CamUI::ThreadTurning#[0-9]+\)$'
    ;;
wedm-operation)
    # The wire-EDM operation on a stand-in operation of cut type 0 with two
    # tabs: "Wire Position" "On" writes the cut parameters and forces the
    # convex corner to "Extend and Trim" in the builder; "Non Cutting Moves"
    # (all five pages) takes a circular lead-in and a from point; a tab of
    # width 2.5 added, the first deleted; the geometry edit accepted copies
    # the boundary data and rebuilds the dialog; OK commits.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::WedmOperation --log --items "$examples/wedm-operation.items" \
        --host "$examples/wedm-operation.host" --script "$examples/wedm-operation.script"
    has_pattern '^JAM:CAM.WedmCutParameters 7\([0-9]+, 0\) -> 0$'
    has_pattern '^JAM:CAM.WedmOperationBuilder 21\([0-9]+, 2\) -> 0$'
    has_pattern '^UI_CAM_run_component_dialog\("Velkor::CamUI::WedmOperation", '
    has_pattern '^UICOMP_groupFactory::Create\("Global Stop Point", 0\)'
    has_pattern '^JAM:CAM.NcmWedmBuilder 4\([0-9]+, 2\) -> 0$'
    has_pattern '^WedmPointDefinitionBuilder::SetProperty\(Velkor::CamBuilder::WedmPointDefinitionBuilder#[0-9]+, "point_option", 1\)$'
    has_pattern '^JAM:CAM.WedmCustomBoundaryDataBuilder 2\([0-9]+, out\) -> 0$'
    has_line '      - | Tab 1 |      2.500 [selected]'
    has_line '      - | Tab 2 |      1.500'
    has_pattern '^UI_PARAM__act_wedm_geom\(ptr, item null, flag 1\) -> -2$'
    has_pattern '^CamBuilder::SetCustomBoundaryDataToCgapList\(Velkor::CamBuilder::WedmCustomBoundaryDataList#[0-9]+, Velkor::WEOP#[0-9]+\)$'
    has_pattern '^UIFW_framework::RebuildDialog\(Velkor::CamUI::WedmOperation#[0-9]+\)$'
    sed -n '/^UIFW_framework::RebuildDialog/,$p' "$work/out" | grep -q '^JAM:Builder 1(' || fail "OK did not commit the builder"
    # Cut type 2: the geometry edit cancelled copies nothing and rebuilds
    # nothing; "Non Cutting Moves" has no "Stop Point" page; Cancel.
    run 0 open Velkor::CamUI::WedmOperation --log --items "$examples/wedm-operation.items" \
        --host "$examples/wedm-operation-cancel.host" --script "$examples/wedm-operation-cancel.script"
    has_pattern '^UI_PARAM__act_wedm_geom\(ptr, item null, flag 0\) -> -3$'
    grep -q '^CamBuilder::SetCustomBoundaryDataToCgapList' "$work/out" && fail "a cancelled edit copied the boundary data"
    grep -q '^UIFW_framework::RebuildDialog' "$work/out" && fail "a cancelled edit rebuilt the dialog"
    has_pattern '^UI_CAM_run_component_dialog\("Velkor::CamUI::WedmOperation", '
    grep -q '^UICOMP_groupFactory::Create("Global Stop Point"' "$work/out" && fail "cut type 2 shows the stop point page"
    has_pattern '^UICOMP::on_cancel\(Velkor::CamUI::WedmOperation#[0-9]+\)$'
    has_line '  Velkor::UICOMP_enum "Cut Pattern" = "None" (0)'
    # The wire on the contour while the builder refuses "Extend and Trim":
    # the menu shows the loops the builder keeps, and the opening reports
    # the refusal once.
    printf '4252\n4253\n' >"$work/items"
    { cat "$examples/wedm-operation.host"; printf 'wedm-option wire-position 0\nrefuse CAM.WedmOperationBuilder 21 7\n'; } \
        >"$work/host"
    run 0 open Velkor::CamUI::WedmOperation --log --items "$work/items" --host "$work/host"
    has_line 'Velkor::UICOMP_enum "Convex Corner" = "Loops" (1)'
    has_line '  Velkor::UICOMP_double "Radius" = 0'
    [ "$(grep -c '^UIFW::error([^,]*, 7, ' "$work/out")" -eq 1 ] || fail "the refusal was not reported once"
    # What a scenario cannot say.
    while IFS='|' read -r line message; do
        printf 'param Velkor::WEOP A B\n%s\n' "$line" >"$work/host"
        run 2 open Velkor::CamUI::WedmOperation --items "$examples/wedm-operation.items" --host "$work/host"
        stderr_mentions "$message"
    done <<'CASES'
wedm-tabs 21|not an integer from 0 to 20: "21"
wedm-tabs 2 0|a tab width is above 0 and at most 1000000
wedm-value rough-passes 1.5|a whole number of at least 0 for rough-passes
wedm-value wire-diameter 1e9|a wire-EDM value is from -1000000 to 1000000
wedm-value colour 1|not wire-EDM value
wedm-option lead-in-method 3|not an integer from 0 to 2: "3"
wedm-option shape 1|not wire-EDM option
CASES
    ;;
wedm-user-defined)
    # The wire-EDM user-defined operation: "User Parameters" commits through
    # the journal without validation, marks the exit pending and rebuilds the
    # dialog; OK commits again; the dialog is logged for undo as its init
    # ends, and not with the object-model flag 4.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::WedmUserDefined --items "$examples/wedm-user-defined.items" \
        --host "$examples/wedm-user-defined.host" --script "$examples/wedm-user-defined.script" \
        --log JAM:Builder,CamBuilder::,CstdDataObject::SetUserExitPending,UIFW_framework::RebuildDialog,OM__log
    has_pattern '^ *Velkor::UICOMP_string "" = "WEDM_EXIT"$'
    has_pattern '^ *Velkor::UICOMP_button "User Parameters"'
    has_pattern '^OM__log\(Velkor::CamUI::WedmUserDefined#[0-9]+\)'
    has_pattern '^CamBuilder::SetSkipValidationOnCommit\(.*, true\)$'
    has_pattern '^CamBuilder::SetSkipValidationOnCommit\(.*, false\)$'
    has_pattern '^CstdDataObject::SetUserExitPending\(.*, true\)$'
    has_pattern '^UIFW_framework::RebuildDialog\(Velkor::CamUI::WedmUserDefined#[0-9]+\)$'
    [ "$(grep -c '^JAM:Builder 1(' "$work/out")" -eq 2 ] || fail "User Parameters and OK did not each commit through the journal"
    grep -q '^CamBuilder::Commit' "$work/out" && fail "the builder was committed outside the journal"
    { cat "$examples/wedm-user-defined.host"; printf 'om-flags 4\n'; } >"$work/host"
    printf 'cancel\n' >"$work/script"
    run 0 open Velkor::CamUI::WedmUserDefined --items "$examples/wedm-user-defined.items" \
        --host "$work/host" --script "$work/script" --log OM__log
    grep -q '^OM__log(Velkor::CamUI::WedmUserDefined' "$work/out" && fail "a dialog with the object-model flag 4 was logged for undo"
    while IFS='|' read -r line message; do
        printf 'param Velkor::UDOP A B\n%s\n' "$line" >"$work/host"
        run 2 open Velkor::CamUI::WedmUserDefined --items "$examples/wedm-user-defined.items" --host "$work/host"
        stderr_mentions "$message"
    done <<'CASES'
om-flags 65536|not an integer from 0 to 65535
om-flags -1|not an integer from 0 to 65535
om-flags four|om-flags: not an integer
CASES
    ;;
wedm-machine-control)
    # The wire-EDM machine control: its events button and, under the title of
    # the item list, the two start events of its builder; Cancel. Without
    # start events item 4118 places nothing.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::WedmMachineControl --items "$examples/wedm-machine-control.items" \
        --host "$examples/wedm-machine-control.host" --script "$examples/wedm-machine-control.script" \
        --log JAM:,UICOMP::on_cancel,OM__log,OM::SetReferencedObject
    has_pattern '^ *Velkor::UICOMP_button "User Defined Events"'
    has_pattern '^ *Velkor::CamUI::UdeCi ""$'
    has_pattern '^OM::SetReferencedObject\(Velkor::CamUI::UdeCi#[0-9]+, "m_eventBuilders", Velkor::UICOMPJA_list#[0-9]+\)$'
    has_pattern '^OM__log\(Velkor::CamUI::WedmMachineControl#[0-9]+\)'
    has_pattern '^UICOMP::on_cancel\(Velkor::CamUI::WedmMachineControl#[0-9]+\)$'
    grep -q '^JAM:Builder 1(' "$work/out" && fail "Cancel committed the builder"
    sed '/^machine-control-start-events/d' "$examples/wedm-machine-control.host" >"$work/host"
    run 0 open Velkor::CamUI::WedmMachineControl --items "$examples/wedm-machine-control.items" \
        --host "$work/host" --script "$examples/wedm-machine-control.script" --log none
    grep -q 'Velkor::CamUI::UdeCi' "$work/out" && fail "start events shown for a builder without them"
    has_pattern '^ *Velkor::UICOMP_button "User Defined Events"'
    printf 'param Velkor::OPR A B\nmachine-control-start-events%s\n' "$(printf ' E%d' $(seq 1 21))" >"$work/host"
    run 2 open Velkor::CamUI::WedmMachineControl --items "$examples/wedm-machine-control.items" --host "$work/host"
    stderr_mentions "a start event set holds at most 20 events"
    ;;
wedm-panels)
    # The wire-EDM points and output panels: the retract point the scenario
    # specifies opens with its label; the lead-in point offers the wire axis
    # (four items), the thread hole none; each value the script gives is in
    # its builder, as the host log shows, and the focus follows the options.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::WedmOperation --log --items "$examples/wedm-panels.items" \
        --host "$examples/wedm-panels.host" --script "$examples/wedm-panels.script"
    has_line '      Velkor::UICOMP_vector "Select Axis" = 0 1 1'
    has_line '      Velkor::UICOMP_point "Retract" = 1 2 3 [label "Point"]'
    has_pattern '^MT_change_item_label\(Velkor::UIFW_gwif_dialog#[0-9]+, 0, "Retract", 1\)$'
    has_pattern '^MT_change_item_label\(Velkor::UIFW_gwif_dialog#[0-9]+, 0, "Lead In", 1\)$'
    has_pattern '^MT_change_item_label\(Velkor::UIFW_gwif_dialog#[0-9]+, 0, "Thread", 1\)$'
    for write in '"axis_option", 1' '"axis", [0-9]+' '"point", [0-9]+'; do
        has_pattern "^WedmPointDefinitionBuilder::SetProperty\(Velkor::CamBuilder::WedmPointDefinitionBuilder#[0-9]+, $write\)$"
    done
    has_pattern '^WedmStatusControlCiBuilder::SetProperty\(Velkor::CamBuilder::WedmStatusControlCiBuilder#[0-9]+, "status_control", 3\)$'
    has_pattern '^UIFW::SetFocus\(Velkor::UICOMP_vector#[0-9]+\)$'
    sed -n '/"status_control", 3)$/,$p' "$work/out" | grep -q '^JAM:Builder 1(' || fail "OK did not commit the builder"
    [ "$(grep -c 'Velkor::UICOMP_enum "Wire Axis"' "$work/out")" -eq 1 ] || fail "not only the lead-in point offers the wire axis"
    # What a scenario cannot say.
    while IFS='|' read -r line message; do
        printf 'param Velkor::WEOP A B\n%s\n' "$line" >"$work/host"
        run 2 open Velkor::CamUI::WedmOperation --items "$examples/wedm-panels.items" --host "$work/host"
        stderr_mentions "$message"
    done <<'CASES'
wedm-point start specify|not a wire-EDM point (from, gohome, retract, thread, lead-in, lead-out): "start"
wedm-point from maybe|not point option (none, specify): "maybe"
wedm-point-at from 1 2|wedm-point-at
wedm-wire-axis retract 2|not an integer from 0 to 1: "2"
wedm-axis-option retract z|not wire axis option (zm, vector): "z"
wedm-axis lead-in 0 0 0|a wire axis is no zero vector
wedm-output-type spline|not motion output type (linear, circular): "spline"
wedm-status-control always|not wire status control (none, approach, departure, both): "always"
CASES
    ;;
wedm-tabs)
    # The tabs of a wire-EDM operation's boundary: a tab added after the
    # second starts as it (width 2.5, its own thread point) and is entered in
    # the boundary's journal list; Add waits until it has its points; a
    # second Add the host refuses is reported and adds nothing; the first tab
    # deleted takes its entry with it; the cut order goes to its builder.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::WedmOperation --log --items "$examples/wedm-operation.items" \
        --host "$examples/wedm-tabs.host" --script "$examples/wedm-tabs.script"
    has_pattern '^JAM:CAM.WedmCustomBoundaryDataBuilder 1\([0-9]+, out\) -> 0$'
    has_pattern '^JAM:CAM.WedmCustomBoundaryDataBuilder 2\([0-9]+, out\) -> 0$'
    has_pattern '^TabPointDataBuilder::SetTabWidth\(Velkor::CamBuilder::TabPointDataBuilder#[0-9]+, 2.5\)$'
    has_pattern '^UICOMPJA_list::Insert\(Velkor::UICOMPJA_list#[0-9]+, 2, [0-9]+\)$'
    has_pattern '^TabPointDataBuilder::CheckValidity\(Velkor::CamBuilder::TabPointDataBuilder#[0-9]+\) -> 4$'
    has_pattern '^JAM:CAM.WedmCustomBoundaryDataBuilder 2\([0-9]+, out\) -> 3790145$'
    has_error Velkor::CamUI::WedmOperation '3790145, "", 0)'
    has_pattern '^UICOMPJA_list::Remove\(Velkor::UICOMPJA_list#[0-9]+, 0\)$'
    has_pattern '^JAM:CAM.WedmCutOrderBuilder 2\([0-9]+, 0\) -> 0$'
    has_line '      - | Tab 1 |      2.500'
    has_line '      - | Tab 2 |      2.500 [selected]'
    [ "$(grep -c '^UICOMPJA_list::Insert(' "$work/out")" -eq 1 ] || fail "the refused Add entered a tab"
    grep -q '^JAM:Builder 1(' "$work/out" || fail "OK did not commit the builder"
    # What a scenario cannot say.
    while IFS='|' read -r line message; do
        printf 'param Velkor::WEOP A B\n%s\n' "$line" >"$work/host"
        run 2 open Velkor::CamUI::WedmOperation --items "$examples/wedm-operation.items" --host "$work/host"
        stderr_mentions "$message"
    done <<'CASES'
wedm-tab sideways 1|not tab method (ends, width): "sideways"
wedm-tab width 0|a tab given by its width is wider than 0
wedm-tab ends 0 twisted|not thread point (tab, user, lead-in): "twisted"
wedm-cut-order spiral|not cut order (pass, region): "spiral"
CASES
    awk 'BEGIN { print "param Velkor::WEOP A B"; for (i = 0; i <= 100; ++i) print "wedm-tab ends 0" }' >"$work/host"
    run 2 open Velkor::CamUI::WedmOperation --items "$examples/wedm-operation.items" --host "$work/host"
    stderr_mentions "a boundary holds at most 100 tabs"
    ;;
wedm-event-sets)
    # The in-path event sets of a wire-EDM operation of three passes: the
    # events row's Edit commits the operation, then opens the sets dialog,
    # which asks the operation for the set of every pass and location; the
    # output of the first pass's end set switched off reaches the set and
    # its Output column; the events editor opens on the start set of the
    # third pass, whose new event its Events column shows; OK, OK.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::WedmOperation --log --items "$examples/wedm-event-sets.items" \
        --host "$examples/wedm-event-sets.host" --script "$examples/wedm-event-sets.script"
    sed -n '/^UIFW_edit_command("Velkor::CamUI::InPathEventSetList"/,$p' "$work/out" >"$work/sets"
    grep -q '^JAM:Builder 1(' "$work/out" || fail "the events row did not commit the operation"
    [ "$(grep -c '^JAM:CAM.WedmOperationBuilder 53(' "$work/sets")" -eq 6 ] || fail "not every set was asked for"
    [ "$(grep -c '^UICOMP_list::append(' "$work/sets")" -eq 6 ] || fail "not six rows"
    grep -q '^UICOMP_list::set_column_width(Velkor::UICOMP_list#[0-9]*, 3, 50)$' "$work/sets" || fail "no column widths"
    has_pattern '^JAM:CAM.WedmOperationBuilder 53\([0-9]+, 3, 2, out\) -> 0$'
    has_pattern '^JAM:CAM.InPathEventSetData 3\([0-9]+, false\) -> 0$'
    has_pattern '^InPathEventSetData::SetOutputFlag\(Velkor::CamBuilder::InPathEventSetData#[0-9]+, 0\)$'
    has_pattern '^UICOMP_list::set_column\(Velkor::UICOMP_list#[0-9]+, 1, 3, "##31Off"\)$'
    has_pattern '^UdeSet::ReinitAvailableSet\(Velkor::CamBuilder::UdeSet#[0-9]+, 4, 6\)$'
    has_pattern '^UIFW_edit_command\("Velkor::CamUI::UdeSet", Velkor::CamBuilder::UdeSet#[0-9]+\)$'
    has_pattern '^JAM:CAM.UdeSet 2\([0-9]+, "coolant_on", out\) -> 0$'
    has_pattern '^UICOMP_list::set_column\(Velkor::UICOMP_list#[0-9]+, 4, 2, "coolant_on"\)$'
    has_pattern '^UIFW_dialog::Close\(Velkor::CamUI::InPathEventSetList#[0-9]+\)$'
    # What a scenario cannot say.
    while IFS='|' read -r line message; do
        printf 'param Velkor::WEOP A B\n%s\n' "$line" >"$work/host"
        run 2 open Velkor::CamUI::WedmOperation --items "$examples/wedm-event-sets.items" --host "$work/host"
        stderr_mentions "$message"
    done <<'CASES'
wedm-event-sets 41|not an integer from 0 to 40: "41"
wedm-event-set 1 on stop|wedm-event-set follows a wedm-event-sets line with sets
CASES
    printf 'param Velkor::WEOP A B\nwedm-event-sets 2\nwedm-event-set 3 off\n' >"$work/host"
    run 2 open Velkor::CamUI::WedmOperation --items "$examples/wedm-event-sets.items" --host "$work/host"
    stderr_mentions 'not an integer from 1 to 2: "3"'
    awk 'BEGIN { printf "param Velkor::WEOP A B\nwedm-event-sets 2\nwedm-event-set 1 on"; for (i = 0; i <= 20; ++i) printf " e%d", i; print "" }' >"$work/host"
    run 2 open Velkor::CamUI::WedmOperation --items "$examples/wedm-event-sets.items" --host "$work/host"
    stderr_mentions "a set holds at most 20 events"
    ;;
wedm-control-points)
    # The control points editor on one boundary: the new event at a distance
    # from the end keeps its place, its events editor cancelled; OK takes the
    # incomplete tab (the second) out of the boundary and nothing else. A
    # Cancel takes nothing out; on a builder of another class the panel shows
    # nothing and its OK changes nothing.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::WedmCustomBoundaryData --log --items "$examples/wedm-control-points.items" \
        --host "$examples/wedm-control-points.host" --script "$examples/wedm-control-points.script"
    has_pattern '^dialog items: 6 '
    has_pattern '^UICOMP::on_cancel\(Velkor::CamUI::UdeSet#[0-9]+\)$'
    # The tab list is the one the rows read a second entry of.
    tabs=$(sed -n 's/^JAM:ObjectList 6(\([0-9]*\), 1, out) -> 0$/\1/p' "$work/out" | head -n 1)
    has_line "JAM(unjournalled):ObjectList 10($tabs, 1) -> 0"
    [ "$(grep -c '^JAM(unjournalled):ObjectList 10(' "$work/out")" -eq 1 ] || fail "not only the incomplete tab left"
    sed -n '/^JAM(unjournalled):ObjectList 10(/,$p' "$work/out" |
        grep -qE '^InPathEventDataBuilder::CheckValidity\(Velkor::CamBuilder::InPathEventDataBuilder#[0-9]+\) -> 0$' ||
        fail "the event at a distance from the end was not complete on OK"
    run 0 open Velkor::CamUI::WedmCustomBoundaryData --log --items "$examples/wedm-control-points.items" \
        --host "$examples/wedm-control-points.host" --script "$examples/wedm-control-points-cancel.script"
    grep -q '^JAM(unjournalled):ObjectList 1[0](' "$work/out" && fail "Cancel took an entry out"
    printf 'param Velkor::WEOP A B\nbuilder Velkor::CamBuilder::TabPointDataBuilder\n' >"$work/host"
    printf 'ok\n' >"$work/script"
    run 0 open Velkor::CamUI::WedmCustomBoundaryData --log --items "$examples/wedm-control-points.items" \
        --host "$work/host" --script "$work/script"
    has_pattern '^dialog items: 0 '
    grep -q '^JAM(unjournalled):ObjectList' "$work/out" && fail "the empty panel read a list"
    # What a scenario cannot say.
    while IFS='|' read -r line message; do
        printf 'param Velkor::WEOP A B\n%s\n' "$line" >"$work/host"
        run 2 open Velkor::CamUI::WedmCustomBoundaryData --items "$examples/wedm-control-points.items" --host "$work/host"
        stderr_mentions "$message"
    done <<'CASES'
wedm-boundary-tab sideways 1|not tab method (ends, width): "sideways"
wedm-boundary-tab width 0|above 0 for a tab given by its width
wedm-boundary-tab ends 0 broken|not tab state (complete, incomplete): "broken"
CASES
    ;;
wedm-events)
    # A boundary's in-path events from the scenario: "All" and pass 2, the
    # names of the first event's path; a new event after the second starts
    # as it (distance 4.5 from the end); a host that offers no event set
    # reports the events button and opens no editor; lines a scenario cannot hold.
    examples=$(dirname "$0")/../../examples
    printf 'param Velkor::WEOP A B\nwedm-cut-type 0\nwedm-passes 3\nwedm-event all point 0 A,B\nwedm-event 2 end 4.5\nwedm-event-editor none\n' >"$work/host"
    printf 'select-row "Inpath Events List" 1\nadd "Inpath Events List"\npress-row "Inpath Events List" 0 "In Path Events"\nok\n' >"$work/script"
    run 0 open Velkor::CamUI::WedmCustomBoundaryData --log --items "$examples/wedm-control-points.items" \
        --host "$work/host" --script "$work/script"
    has_line '      - | Point 1 | All | A,B'
    has_line '      - | Point 2 | 2 | '
    has_pattern '^JAM:CAM.WedmCustomBoundaryDataBuilder 4\([0-9]+, out\) -> 0$'
    has_pattern '^InPathEventDataBuilder::SetDistance\(Velkor::CamBuilder::InPathEventDataBuilder#[0-9]+, 4.5\)$'
    has_pattern '^JAM:CAM.InPathEventDataBuilder 11\([0-9]+, out\) -> 0$'
    has_error Velkor::CamUI::WedmCustomBoundaryData '0, "This event has no user-defined events to edit.", 0)'
    grep -q '^UIFW_edit_command("Velkor::CamUI::UdeSet"' "$work/out" && fail "an editor opened without a set"
    while IFS='|' read -r line message; do
        printf 'param Velkor::WEOP A B\n%s\n' "$line" >"$work/host"
        run 2 open Velkor::CamUI::WedmCustomBoundaryData --items "$examples/wedm-control-points.items" --host "$work/host"
        stderr_mentions "$message"
    done <<'CASES'
wedm-passes 0|not an integer from 1 to 999: "0"
wedm-event 0 point 0|not an integer from 1 to 999: "0"
wedm-event all sideways 0|not event method (point, start, end): "sideways"
wedm-event all end 1 A,,B|an event name is not empty
wedm-event-editor maybe|not event set (offered, none): "maybe"
CASES
    awk 'BEGIN { print "param Velkor::WEOP A B"; for (i = 0; i <= 100; ++i) print "wedm-event all end 1" }' >"$work/host"
    run 2 open Velkor::CamUI::WedmCustomBoundaryData --items "$examples/wedm-control-points.items" --host "$work/host"
    stderr_mentions "a boundary holds at most 100 events"
    ;;
rough-finish-turning)
    # The rough and finish base: Down Only shows the overlap, whose distance
    # reaches its builder; "Display" draws the trim geometry and shows every
    # batch of region messages without its prefix.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::RoughFinishTurning --log --items "$examples/rough-finish-turning.items" \
        --host "$examples/rough-finish-turning.host" --script "$examples/rough-finish-turning.script"
    has_pattern '^UICOMP::set_parent_builder\(Velkor::UICOMP_double#[0-9]+, Velkor::CamBuilder::TurnValuesBuilder#[0-9]+, "distance"\)$'
    has_pattern '^DisplayTrimPoint\(1, 0, " RSP"\)$'
    for text in "Two cut regions found." "Region 2 is open." "Trim point 1 ignored."; do
        grep -qxF "UIFW::ShowWarning(\"$text\")" "$work/out" || fail "region message not shown: $text"
    done
    [ "$(grep -c '^UIFW::ShowWarning' "$work/out")" -eq 3 ] || fail "a later preview showed the messages again"
    ;;
teach-profile)
    # The teach-mode profile move on the stand-in teach-mode root: its
    # builder is made on the teach-mode operation; the filled start check
    # boundary opens its edit dialog, whose Cancel keeps it; the face stock
    # typed in "Cutting Parameters" reaches the page builder's finish stock;
    # OK. An empty stop check boundary takes a new selection; without a
    # profile sub-operation the cutting parameters open nothing.
    examples=$(dirname "$0")/../../examples
    run 0 classes
    has_line "Velkor::CamUI::TeachmodeProfileMove${tab}Velkor::CamUI::Move${tab}Velkor::CamUI::TeachmodeProfileMove${tab}0x1200${tab}0x80000027${tab}39${tab}yes"
    run 0 open Velkor::CamUI::TeachmodeProfileMove --log --items "$examples/teach-profile.items" \
        --host "$examples/teach-profile.host" --script "$examples/teach-profile.script"
    operation=$(sed -nE 's/^SubopRootContainer::GetOperation\(.*\) -> Velkor::TTMOPR#([0-9]+)$/\1/p' "$work/out" | head -1)
    [ -n "$operation" ] || fail "the root container does not stand for the teach-mode operation"
    has_line "JAM:CAM.MoveCollection 24($operation, 0, out) -> 0"
    has_line '    Velkor::UICOMP_enum "Start Position" = "Check Curve" (2)'
    shows 'Velkor::UICOMP_group "Motion" [hidden] [collapsed]'
    has_pattern '^UI_GM_edit_dialog\(.*, list#[0-9]+\[START_WALL\], .*"Edit Start Check Geometry"\) -> -3$'
    grep -q '^TTMOPR_profile__write_bnd_geometry' "$work/out" && fail "a cancelled edit wrote the boundary"
    has_pattern '^JAM:CAM\.InheritableDoubleBuilder 2\([0-9]+, 0\.3\) -> 0$'
    data=$(sed -nE 's/^UI_CAM_run_component_dialog\("Velkor::CamUI::TeachmodeProfileCutting", Velkor::CamUI::CstdBuilderDataObject#([0-9]+)\)$/\1/p' "$work/out")
    [ -n "$data" ] || fail "the cutting parameters did not run"
    has_line "OM_delete_object(Velkor::CamUI::CstdBuilderDataObject#$data)"
    has_pattern '^UICOMP::on_apply\(Velkor::CamUI::TeachmodeProfileMove#[0-9]+\)$'
    # An empty stop check boundary: the selection asks nothing first and writes what it picked.
    { cat "$examples/teach-profile.host"; printf 'pick STOP_WALL\n'; } >"$work/host"
    printf 'set "Stop Position" "Check Curve"\npress "Stop Check Geometry"\nok\n' >"$work/script"
    run 0 open Velkor::CamUI::TeachmodeProfileMove --log --items "$examples/teach-profile.items" \
        --host "$work/host" --script "$work/script"
    has_pattern '^UI_GM_select_dialog\(\[0 1000 4 1000 11 1000 3 1000 10\], 4, [0-9]+, 0, "Select Stop Check Geometry", 4\) -> -2 picked \[STOP_WALL\]$'
    grep -q '^mtWarningDialog' "$work/out" && fail "an empty boundary asked before its selection"
    has_pattern '^TTMOPR_profile__write_bnd_geometry\(Velkor::TTMOPR_profile#[0-9]+, null, null, list#[0-9]+\[STOP_WALL\]\)$'
    # Without a profile sub-operation "Cutting Parameters" is insensitive: a
    # press is refused, and nothing opens.
    grep -v '^teach-profile$' "$examples/teach-profile.host" >"$work/host"
    printf 'press "Cutting Parameters"\nok\n' >"$work/script"
    run 1 open Velkor::CamUI::TeachmodeProfileMove --log --items "$examples/teach-profile.items" \
        --host "$work/host" --script "$work/script"
    stderr_mentions 'button "Cutting Parameters" is insensitive'
    has_line '  Velkor::UICOMP_button "Cutting Parameters" [icon cuttingmoves] [insensitive]'
    grep -q '^UI_CAM_run_component_dialog' "$work/out" && fail "the cutting parameters ran without a profile"
    has_pattern '^TeachmodeProfileMove::GetProfile\(.*\) -> null$'
    ;;
teach-profile-cutting)
    # The cutting parameters of a teach-mode profile move on its move
    # builder, with the page's three tab pages: the face stock, focused with
    # its picture, reaches the finish stock's face amount through its
    # journalled setter; a round shallow corner shows its radius; OK leaves
    # the commit to the page. A builder of another kind is refused.
    examples=$(dirname "$0")/../../examples
    VQII_CAM_AUXILIARY_DIR=$work run 0 open Velkor::CamUI::TeachmodeProfileCutting --log \
        --items "$examples/teach-profile-cutting.items" --host "$examples/teach-profile-cutting.host" \
        --script "$examples/teach-profile-cutting.script"
    has_line '        Velkor::UICOMP_group "Tolerances "'
    has_line '          Velkor::UICOMP_double "First Cutting Edge" = 0'
    has_line '            Velkor::UICOMP_double "Face" = 0.3'
    has_line '            Velkor::UICOMP_double "Radius" = 0'
    has_pattern '^UICOMP::set_parent_builder\(Velkor::UICOMP_double#[0-9]+, Velkor::CamBuilder::TurnValuesBuilder#[0-9]+, "first_cutting_edge"\)$'
    # The one journalled write is the face field's, on the builder it stands on.
    face=$(sed -n 's/^OM::SetReferencedSubObject(Velkor::CamUI::TeachmodeProfileCutting#[0-9]*, "m_faceStock", Velkor::CamUI::InheritableDouble#\([0-9]*\))$/\1/p' "$work/out")
    value=$(sed -n "s/^OM::SetReferencedSubObject(Velkor::CamUI::InheritableDouble#$face, \"m_doubleValue\", Velkor::UICOMP_double#\([0-9]*\))\$/\1/p" "$work/out")
    [ -n "$face" ] && [ -n "$value" ] || fail "no face stock field"
    written=$(grep -A3 "^UIFW_events::Deliver(Velkor::UICOMP_double#$value)\$" "$work/out" |
        sed -n 's/^JAM:CAM.InheritableDoubleBuilder 2(\([0-9]*\), 0.3) -> 0$/\1/p')
    [ -n "$written" ] || fail "the face field did not write its builder"
    has_line "InheritableDoubleBuilder::SetValue(Velkor::CamBuilder::InheritableDoubleBuilder#$written, 0.3)"
    [ "$(grep -c '^JAM:CAM.InheritableDoubleBuilder 2(' "$work/out")" -eq 1 ] || fail "another stock was written"
    for key in turn_stock_face turn_corner_control_type_round; do
        grep -qF "TIF_vq_read_image_buffer(\"$work/images/$key.tif\")" "$work/out" || fail "picture $key not shown"
    done
    has_pattern '^JAX_BASE_BUILDER::validate\(Velkor::CamBuilder::TeachmodeProfileMove#[0-9]+\)$'
    grep -q '^JAM:Builder 1(' "$work/out" && fail "the cutting dialog committed the page's builder"
    printf 'builder Velkor::CamBuilder::CamBuilder\n' >"$work/host"
    run 2 open Velkor::CamUI::TeachmodeProfileCutting --items "$examples/teach-profile-cutting.items" --host "$work/host"
    stderr_mentions 'is not a host Velkor::CamBuilder::TeachmodeProfileMove, which Velkor::CamUI::TeachmodeProfileCutting opens on'
    ;;
rough-turning)
    # The rough turning dialog on a rough turning builder: each finish
    # strategy in turn (the profiling panels and pictures follow it), a plunge
    # strategy's first plunge at a specified point, OK; a refused strategy
    # shown with the choice put back; Cancel; what a scenario cannot say.
    examples=$(dirname "$0")/../../examples
    VQII_CAM_AUXILIARY_DIR=$work run 0 open Velkor::CamUI::RoughTurning --log --items "$examples/rough-turning.items" \
        --host "$examples/rough-turning.host" --script "$examples/rough-turning.script"
    written=$(sed -n 's/^JAM:CAM.ProfileStrategy 1([0-9]*, \([0-7]\)) -> 0$/\1/p' "$work/out" | tr '\n' ' ')
    [ "$written" = "6 0 1 2 3 4 5 7 " ] || fail "the finish strategies written: $written"
    has_pattern '^JAM:CAM.CutStrategy 1\([0-9]+, 6\) -> 0$'
    for key in turn_cut_strategies_down_only turn_cut_strategies_diameters_only turn_cut_strategies_faces_only \
        turn_cut_strategies_diameters_then_faces turn_cut_strategies_faces_then_diameters \
        turn_cut_strategies_towards_corner turn_cut_strategies_away_from_corner turn_cut_strategies_finish_all; do
        grep -qF "TIF_vq_read_image_buffer(\"$work/images/$key.tif\")" "$work/out" || fail "picture $key not shown"
    done
    [ "$(grep -c '^JAM:Builder 1(' "$work/out")" -eq 1 ] || fail "OK did not commit the builder once"
    # The dwell dragged up three rows of the roughing order, then the reset:
    # the profiling builder takes that order, its flag set and cleared.
    [ "$(grep -cE '^TurnRoughFinishLocalReturnBuilder::SetLocalRtnOrderElement\([^,]+, 1, 4\)$' "$work/out")" -ge 2 ] ||
        fail "the dragged order did not reach both local returns"
    has_pattern '^TurnRoughFinishLocalReturnBuilder::SetIsResetFromRoughingButtonEvent\([^,]+, true\)$'
    has_pattern '^TurnRoughFinishLocalReturnBuilder::SetIsResetFromRoughingButtonEvent\([^,]+, false\)$'
    # Plunge roughing: the increments, the second refused once and then
    # written, moved up; the initial plunge's safe distance reaches the
    # blank level and the plunge; the cut-depth memory lives in the data object.
    has_pattern '^JAM:CAM.TurnRoughVariableIncrementBuilder 1\([0-9]+, 1, 0, 1.5\) -> 3520020$'
    has_error Velkor::CamUI::RoughTurning '3520020, "", 0)'
    has_pattern '^JAM:CAM.TurnRoughVariableIncrementBuilder 2\([0-9]+, 1, 0, 0.5\) -> 0$'
    has_pattern '^JAM:CAM.TurnRoughVariableIncrementBuilder 4\([0-9]+, 1\) -> 0$'
    [ "$(grep -cE '^TurnEngageRetractBuilder::SetSafeDistance\([^,]+, 2.5\)$' "$work/out")" -eq 2 ] ||
        fail "the safe distance was not copied to the two other engages"
    has_pattern '^TurnEngageRetractBuilder::SetRoughCutMethod\([^,]+, 6\)$'
    has_pattern '^TurnRoughFinishLocalReturnBuilder::SetIsPlungeMode\([^,]+, true\)$'
    has_pattern '^CstdDataObject::SetFreeCustomDataFn\([^,]+, "FreeCutDepthType"\)$'
    # What the user sees before OK: back on linear roughing the first plunge
    # is hidden and the number of levels is back; the profile plunge of
    # Finish All, the sequence hidden with the faces' texts.
    grep -v '^ok$' "$examples/rough-turning.script" >"$work/script"
    run 0 open Velkor::CamUI::RoughTurning --items "$examples/rough-turning.items" \
        --host "$examples/rough-turning.host" --script "$work/script" --log none
    shows '          Velkor::CamUI::TurnRoughFirstPlunge "" [hidden]'
    # Linear roughing plunges besides engaging by levels: the plunge panels show.
    shows '          Velkor::CamUI::TurnEngageRetract "Plunge" [collapsed]'
    has_line '              Velkor::UICOMP_enum "Cut Depth" = "Number of Levels" (5)'
    [ "$(grep -cxF '            Velkor::UICOMP_double "Safe Distance" = 2.5' "$work/out")" -eq 3 ] ||
        fail "the three engages do not show one safe distance"
    shows '          Velkor::CamUI::InitialProfilePlunge ""'
    shows '          Velkor::CamUI::TurnRoughFinishMachiningSequence "" [hidden]'
    has_line '            Velkor::UICOMP_enum "Faces Sequence" = "Reversed" (1)'
    shows '          Velkor::CamUI::TurnRoughRampingMode "" [hidden]'
    # The local returns: cuts for roughing, passes for the profiling copy,
    # no stop, the dwell second; the shallow corners' radius.
    has_line '            Velkor::UICOMP_enum "Local Return" = "Number of Cuts" (4)'
    has_line '            Velkor::UICOMP_enum "Profiling Local Return" = "Number of Passes" (3)'
    [ "$(grep -cxF '              Velkor::UICOMP_toggle "Stop" = off' "$work/out")" -eq 2 ] || fail "a stop left on"
    [ "$(grep -cxF '                - 2. (Dwell)' "$work/out")" -eq 1 ] || fail "the profiling order is not the copy"
    has_line '                - 2. (Dwell) [selected]'
    has_line '            Velkor::UICOMP_enum "Shallow Corners" = "Round" (2)'
    has_line '            Velkor::UICOMP_double "Radius" = 0'
    # Ramping does not offer "Cut Later" nor a steep-only cleanup: held, they
    # show and are not written.
    { grep -v '^rough-strategy' "$examples/rough-turning.host"; printf 'rough-strategy 2\n';
      printf 'builder-property dialog reversal_mode 3\nbuilder-property dialog cleanup 2\n'; } >"$work/host"
    printf 'cancel\n' >"$work/script"
    run 0 open Velkor::CamUI::RoughTurning --log UIFW_binding,JAM: --items "$examples/items-rough-turning.items" \
        --host "$work/host" --script "$work/script"
    has_line 'Velkor::UICOMP_enum "Reversal Mode" = "Cut Later" (3)'
    has_line 'Velkor::UICOMP_enum "Cleanup" = "Steep Only" (2)'
    grep -qE '^UIFW_binding::SetProperty\(.*"(reversal_mode|cleanup)"' "$work/out" &&
        fail "a held reversal mode or cleanup was written"
    # Only a test cut, and a tracking point through "CAM.Cutcom"; Cancel.
    run 0 open Velkor::CamUI::RoughTurning --log --items "$examples/rough-turning.items" \
        --host "$examples/rough-turning.host" --script "$examples/rough-turning-test-cut.script"
    has_line '            Velkor::UICOMP_enum "Test Cut" = "Test Cut Only" (2)'
    has_pattern '^JAM:CAM.Cutcom 1\([0-9]+, 2\) -> 0$'
    has_pattern '^Cutcom::SetTrackingPointType\(Velkor::CamBuilder::Cutcom#[0-9]+, 2\)$'
    grep -q '^JAM:Builder' "$work/out" && fail "Cancel committed the builder"
    # Clearing chips by variable increments, then Cancel.
    run 0 open Velkor::CamUI::RoughTurning --log --items "$examples/rough-turning.items" \
        --host "$examples/rough-turning.host" --script "$examples/rough-turning-cancel.script"
    has_pattern '^JAM:CAM.TurnRoughVariableIncrementBuilder 2\([0-9]+, 0, 0, 2\) -> 0$'
    has_pattern '^UICOMP::set_label\(Velkor::UICOMP_double#[0-9]+, "Safe Distance"\)$'
    grep -q '^JAM:Builder' "$work/out" && fail "Cancel committed the builder"
    # A refused tracking point is reported and the builder's point shown again.
    { printf 'refuse CAM.Cutcom 1 1576033\n'; cat "$examples/rough-turning-test-cut.script"; } >"$work/script"
    run 0 open Velkor::CamUI::RoughTurning --log --items "$examples/rough-turning.items" \
        --host "$examples/rough-turning.host" --script "$work/script"
    has_error Velkor::CamUI::RoughTurning '1576033, "", 0)'
    has_line '            Velkor::UICOMP_enum "Tracking Data" = "Contact Point" (0)'
    grep -q '^Cutcom::SetTrackingPointType' "$work/out" && fail "a refused tracking point was set"
    # A builder that keeps its strategy: the refusal is shown, the choice shows
    # what it kept, and the profile plunge stays; Cancel commits nothing.
    { cat "$examples/rough-turning.host"; printf 'strategy-refused finish 3520017\n'; } >"$work/host"
    printf 'set 100 "Faces Only"\n' >"$work/script"
    run 0 open Velkor::CamUI::RoughTurning --log --items "$examples/rough-turning.items" --host "$work/host" \
        --script "$work/script"
    has_error Velkor::CamUI::RoughTurning '3520017, "", 0)'
    has_pattern '^JAM:CAM.ProfileStrategy 1\([0-9]+, 1\) -> 3520017$'
    has_line '            Velkor::UICOMP_enum "Strategy" = "Finish All" (0)'
    shows '          Velkor::CamUI::InitialProfilePlunge ""'
    printf 'set 100 "Faces Only"\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::RoughTurning --log --items "$examples/rough-turning.items" --host "$work/host" \
        --script "$work/script"
    grep -q '^JAM:Builder' "$work/out" && fail "Cancel committed the builder"
    # What a scenario cannot say.
    while IFS='|' read -r setting message; do
        printf 'param Velkor::TROPR A B\n%s\n' "$setting" >"$work/host"
        run 2 open Velkor::CamUI::RoughTurning --items "$examples/rough-turning.items" --host "$work/host"
        stderr_mentions "$message"
    done <<'CASES'
rough-strategy 10|not a rough strategy (0 to 9): 10
finish-strategy 8|not a finish strategy (0 to 7): 8
ramping-mode -1|not a ramping mode (0 to 3): -1
first-plunge 3|not an initial plunge position (0 to 2): 3
profile-plunge 4|not an initial profile plunge mode (0 to 3): 4
strategy-refused sideways 5|not a strategy (rough, finish, ramping)
strategy-refused rough 0|a refusal's code is not 0
corner-type outer 1|not a corner (normal, shallow, concave)
corner-type concave 2|corner-type
cutcom-location 3|cutcom-location
cutcom-capabilities on maybe|not on or off
CASES
    printf 'finish-strategy 6\n' >"$work/host"
    run 2 open Velkor::CamUI::Param --items "$examples/param.items" --host "$work/host"
    stderr_mentions "finish-strategy needs a Velkor::CamBuilder::RoughFinishTurningBuilder"
    ;;
boundary-flow)
    # The surface contour on the boundary drive method: tolerances (one within
    # the length tolerance), the host's sub-dialogs, the cut regions, part
    # containment, then Apply; every action switches validation back on. A
    # faceted part, a refused tolerance, a host error in the containment
    # editor. On flow cut: the flowcut type and the steep cut direction, then
    # Cancel; a refused steep cut direction.
    examples=$(dirname "$0")/../../examples
    items="$examples/boundary-drive.items"
    run 0 open Velkor::CamUI::SurfaceContour --log --items "$items" --host "$examples/boundary-drive.host" \
        --script "$examples/boundary-drive.script"
    builder="Velkor::CamBuilder::SurfaceContourBuilder#102"
    [ "$(grep -c '^JAM:CAM.DmBndBuilder 1(' "$work/out")" -eq 1 ] || fail "the tolerance within the length tolerance was written"
    has_pattern '^JAM:CAM\.DmBndBuilder 1\([0-9]+, 2, 0\.03, 0\.08\) -> 0$'
    has_line 'UI_SCOP__run_sub_dialog(false, "[26 27 29 28 30]", 5, false, "More Drive Parameters", "Specify More Drive Parameters") -> -2'
    has_line 'UI_SCOP__run_sub_dialog(true, "[33 1000 34]", 3, false, "Cut Region Options", "Specify Cut Region Options") -> -2'
    has_pattern '^DPM::DisplayCutRegions\(Velkor::DPMBD#[0-9]+\)$'
    has_line 'UI_SCOP__edit_part_cont_dialog(false) -> -2'
    has_line 'CNTE_list_display("2 loops", 0)'
    has_pattern '^ +Velkor::UICOMP_enum "Part Containment" = "All Loops" \(2\)$'
    skipped=$(grep -c "^CamBuilder::SetSkipValidationOnCommit($builder, true)$" "$work/out")
    restored=$(grep -c "^CamBuilder::SetSkipValidationOnCommit($builder, false)$" "$work/out")
    [ "$skipped" -eq 6 ] && [ "$restored" -eq 6 ] || fail "an action left validation switched off ($skipped, $restored)"
    has_line "JAX_BASE_BUILDER::validate($builder)"
    # A faceted part: Edit warns and contains nothing.
    sed 's/^boundary-part solid$/boundary-part faceted/' "$examples/boundary-drive.host" >"$work/host"
    printf 'set "Part Containment" "All Loops"\npress "Edit"\napply\n' >"$work/script"
    run 0 open Velkor::CamUI::SurfaceContour --log --items "$items" --host "$work/host" --script "$work/script"
    has_line 'mtWarningDialog("Warning", "Facet Bodies can not be used with part containment.", 1, 0) -> -2'
    has_pattern '^SCOPR_set_entire_part\(Velkor::SCOPR#[0-9]+, 0\)$'
    # A refused tolerance: shown, and the field shows the builder's value again.
    { cat "$examples/boundary-drive.host"; printf 'boundary-refused 3770112\n'; } >"$work/host"
    printf 'set "Boundary Outtol" 0.08\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::SurfaceContour --log --items "$items" --host "$work/host" --script "$work/script"
    has_error Velkor::CamUI::SurfaceContour '3770112, "", 0)'
    has_pattern '^ +Velkor::UICOMP_double "Boundary Outtol" = 0\.05$'
    # A host error in the containment editor: the step fails, Apply validates again.
    { cat "$examples/boundary-drive.host"; printf 'boundary-error edit-containment 3520001\n'; } >"$work/host"
    printf 'set "Part Containment" "All Loops"\npress "Edit"\napply\n' >"$work/script"
    run 1 open Velkor::CamUI::SurfaceContour --log --items "$items" --host "$work/host" --script "$work/script"
    stderr_mentions ":2: host error 3520001"
    skipped=$(grep -c "^CamBuilder::SetSkipValidationOnCommit($builder, true)$" "$work/out")
    restored=$(grep -c "^CamBuilder::SetSkipValidationOnCommit($builder, false)$" "$work/out")
    [ "$skipped" -eq 2 ] && [ "$restored" -eq 2 ] || fail "the host error left validation switched off"
    has_line "JAX_BASE_BUILDER::validate($builder)"
    # Flow cut: reference tool offsets offer the crosscut patterns; the steep
    # cut direction goes through the journal; Cancel commits nothing.
    run 0 open Velkor::CamUI::SurfaceContour --log --items "$examples/flow-cut.items" --host "$examples/flow-cut.host" \
        --script "$examples/flow-cut.script"
    has_pattern '^JAM:CAM\.FlowCutSteepContainment 1\([0-9]+, 1\) -> 0$'
    has_pattern '^ +Velkor::UICOMP_double "Overlap Distance" = 0$'
    has_pattern '^ +Velkor::UICOMP_double "Reference Tool Diameter" = 0$'
    has_pattern '^ +Velkor::UICOMP_enum "Steep Cut Direction" = "High to Low" \(1\)$'
    grep -q '^JAM:Builder 1(' "$work/out" && fail "Cancel committed the builder"
    printf 'set "Non-steep Cut Pattern" 27\n' >"$work/script"
    run 1 open Velkor::CamUI::SurfaceContour --items "$examples/flow-cut.items" --host "$examples/flow-cut.host" \
        --script "$work/script"
    stderr_mentions "it offers no such choice"
    printf 'set "Flowcut Type" 2\nset "Non-steep Cut Pattern" 27\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::SurfaceContour --items "$examples/flow-cut.items" --host "$examples/flow-cut.host" \
        --script "$work/script"
    { cat "$examples/flow-cut.host"; printf 'flow-steep-cut-direction-refused 3770113\n'; } >"$work/host"
    run 0 open Velkor::CamUI::SurfaceContour --log --items "$examples/flow-cut.items" --host "$work/host" \
        --script "$examples/flow-cut.script"
    has_error Velkor::CamUI::SurfaceContour '3770113, "", 0)'
    has_pattern '^ +Velkor::UICOMP_enum "Steep Cut Direction" = "Mixed" \(0\)$'
    # What a scenario cannot say.
    while IFS='|' read -r setting message; do
        printf 'param Velkor::SCOPR A B\n%s\n' "$setting" >"$work/host"
        run 2 open Velkor::CamUI::SurfaceContour --items "$items" --host "$work/host"
        stderr_mentions "$message"
    done <<'CASES'
boundary everything 1|not a boundary value
boundary use-part 3|use-part takes 0 to 2: 3
boundary-part glass|not a part (none, solid, faceted)
boundary-part-loops 2 second-empty|not a loop option (first-empty)
boundary-error nowhere 5|not a boundary drive call
boundary-refused 0|a refusal is a code that is not 0
flow-type 3|a flow-cut type is 0 to 2: 3
flow-cut-pattern middle 10|not a containment (non-steep, steep)
flow-sequencing steep 6|not a sequencing (0 to 5): 6
CASES
    printf 'flow-type 1\n' >"$work/host"
    run 2 open Velkor::CamUI::Param --items "$examples/param.items" --host "$work/host"
    stderr_mentions "flow-type needs a Velkor::CamBuilder::SurfaceContourBuilder"
    ;;
contour-profile)
    # The contour-profile panels as a user goes through them: an extension
    # tells of the two wall regions (the wall list built once), the end's
    # through its own operation; the guide
    # vector goes to the drive method and takes the focus; the reference
    # point is selected on the operation committed without validation, and
    # validation is on again for Apply; the start and end points show after
    # the tool shape. Then the builder's refusals, reported, and Cancel.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::SurfaceContour --log --items "$examples/contour-profile.items" \
        --host "$examples/contour-profile.host" --script "$examples/contour-profile.script"
    builder="Velkor::CamBuilder::SurfaceContourBuilder#102"
    [ "$(grep -c '^mtInformationDialog("Multiple Wall Regions", "Multiple Wall Regions have been encountered.$' "$work/out")" -eq 3 ] ||
        fail "the wall regions were not told of at each of the three extensions"
    [ "$(grep -c '^DPMCM_build_geom_lists(' "$work/out")" -eq 1 ] || fail "the wall list was not built once"
    grep -oE '^JAM:CAM\.DmCmBuilder 1\([0-9]+, [0-9]\) -> 0$' "$work/out" | sed -E 's/\([0-9]+, /(/' >"$work/steps"
    printf 'JAM:CAM.DmCmBuilder 1(1) -> 0\nJAM:CAM.DmCmBuilder 1(2) -> 0\nJAM:CAM.DmCmBuilder 1(0) -> 0\n' >"$work/expected"
    cmp -s "$work/steps" "$work/expected" || fail "the extensions written: $(cat "$work/steps")"
    has_pattern '^JAM:CAM\.DmCmBuilder 2\([0-9]+, 1\) -> 0$'
    has_line '      Velkor::UICOMP_double "Percent" = 50'
    has_line '    Velkor::UICOMP_enum "Tool Axis" = "Guided" (1)'
    has_line '    Velkor::UICOMP_vector "Specify Vector" = 0 0.6 0.8'
    has_pattern '^UIFW::SetFocus\(Velkor::UICOMP_vector#[0-9]+\)$'
    has_pattern '^DPM_set_tag_parameter\(Velkor::DPMCM#[0-9]+, 3028, [1-9][0-9]*\)$'
    grep -E '^(CamBuilder::SetSkipValidationOnCommit|CamBuilder::Commit|UI_SCOP_select_custom_start_pts|DmCmBuilder::Refresh|JAX_BASE_BUILDER::validate)' \
        "$work/out" | sed -E 's/#[0-9]+//g' >"$work/steps"
    {
        echo "CamBuilder::SetSkipValidationOnCommit(Velkor::CamBuilder::SurfaceContourBuilder, true)"
        echo "CamBuilder::Commit(Velkor::CamBuilder::SurfaceContourBuilder, true)"
        echo "UI_SCOP_select_custom_start_pts(Velkor::SCOPR) -> 10, 20, 0"
        echo "DmCmBuilder::Refresh(Velkor::CamBuilder::DmCmBuilder)"
        echo "CamBuilder::SetSkipValidationOnCommit(Velkor::CamBuilder::SurfaceContourBuilder, false)"
        echo "JAX_BASE_BUILDER::validate(Velkor::CamBuilder::SurfaceContourBuilder)"
    } >"$work/expected"
    cmp -s "$work/steps" "$work/expected" || fail "the reference point's steps: $(cat "$work/steps")"
    has_pattern '^DPM_set_tool\(Velkor::DPMCM#[0-9]+, [1-9][0-9]*\)$'
    has_line "UI_SCOP_display_start_end_pts(false)"
    grep -q 'UICOMP_button "Preview Path"' "$work/out" && fail "Preview Path is placed"
    run 0 open Velkor::CamUI::SurfaceContour --log --items "$examples/contour-profile.items" \
        --host "$examples/contour-profile-refused.host" --script "$examples/contour-profile-refused.script"
    [ "$(grep -c '^UIFW::error([^,]*, 3520010, "", 0)$' "$work/out")" -eq 2 ] || fail "the refusals were not reported"
    has_line '    Velkor::UICOMP_enum "Extend" = "Specify" (1)'
    has_line '    Velkor::UICOMP_toggle "Follow Wall Bottom" = off'
    grep -q '^JAM:Builder 1(' "$work/out" && fail "Cancel committed the builder"
    # What a scenario cannot say.
    while IFS='|' read -r setting message; do
        printf 'param Velkor::SCOPR A B\n%s\n' "$setting" >"$work/host"
        run 2 open Velkor::CamUI::SurfaceContour --items "$examples/contour-profile.items" --host "$work/host"
        stderr_mentions "$message"
    done <<'CASES'
profile everything 1|not a contour-profile value
profile start-extend 3|start-extend takes 0 to 2: 3
profile-refuse 0|a refusal is a code that is not 0
profile-wall-regions 101|the walls lie in 0 to 100 regions: 101
profile-guide middle 0 0 1|not an end of the cut
profile-preview maybe|not a path preview
profile-error nowhere 5|not a contour-profile or spiral operation
CASES
    printf 'profile-part 2\n' >"$work/host"
    run 2 open Velkor::CamUI::Param --items "$examples/param.items" --host "$work/host"
    stderr_mentions "profile-part needs a Velkor::CamBuilder::SurfaceContourBuilder"
    ;;
spiral-curve-radial)
    # The spiral's centre and radius with OK (committed) and with Cancel (not);
    # its "Select" and "Display" are not items, so no script reaches them. The
    # curve and radial-cut panels: the number of segments shows for "Number".
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::SurfaceContour --log --items "$examples/spiral.items" \
        --host "$examples/spiral.host" --script "$examples/spiral.script"
    shows '    Velkor::UICOMP_point "Spiral Center Point"'
    has_pattern '^JAM:CAM\.InheritableDoubleBuilder 2\([0-9]+, 40\) -> 0$'
    has_pattern '^JAM:Builder 1\('
    grep -q 'UICOMP_button "Select"' "$work/out" && fail "the spiral centre's Select is placed"
    run 0 open Velkor::CamUI::SurfaceContour --log --items "$examples/spiral.items" \
        --host "$examples/spiral.host" --script "$examples/spiral-cancel.script"
    grep -q '^JAM:Builder 1(' "$work/out" && fail "Cancel committed the builder"
    run 0 open Velkor::CamUI::SurfaceContour --log --items "$examples/curve-radial.items" \
        --host "$examples/curve-radial.host" --script "$examples/curve-radial.script"
    has_line '    Velkor::UICOMP_enum "Cut Step" = "Number" (1) [label "##01Cut Step"]'
    grep -A1 '^    Velkor::CamUI::InheritableDouble "" \[hidden\]$' "$work/out" |
        grep -qxF '      Velkor::UICOMP_double "Tolerance" = 0' || fail "the step tolerance shows for Number"
    has_line '    Velkor::UICOMP_enum "Path Direction" = "Reverse Boundary" (1)'
    printf 'param Velkor::SCOPR A B\nspiral-center 1 2\n' >"$work/host"
    run 2 open Velkor::CamUI::SurfaceContour --items "$examples/spiral.items" --host "$work/host"
    stderr_mentions "spiral-center"
    ;;
motion-output)
    # The motion output of planar milling: a NURBS tolerance below its least
    # and a spline percent above 200 are clamped with a message each; the
    # binding carries the tolerance, the builder's journal the percent; then
    # OK; a refused write is reported and the field shows the builder's
    # value; a type the builder does not offer is hidden; Cancel.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::PlanarMilling --log --items "$examples/motion-output.items" \
        --host "$examples/motion-output.host" --script "$examples/motion-output.script"
    has_error Velkor::CamUI::PlanarMilling '-1, "Nurbs Fitting Tolerance must be between 0.000100 and 1.000000.'
    has_line 'It will be set to 0.000100 automatically.", 0)'
    has_error Velkor::CamUI::PlanarMilling '-1, "Spline Fitting Tolerance Percent must be between 10 and 200.'
    has_line 'It will be set to 200 automatically.", 0)'
    grep -q '^JAM:CAM\.ArcOutputTypeCiBuilder 2(' "$work/out" && fail "the clamped NURBS tolerance was journalled"
    has_pattern '^JAM:CAM\.ArcOutputTypeCiBuilder 1\([0-9]+, 200\) -> 0$'
    has_line '    Velkor::UICOMP_double "Percent of Intol and Outtol" = 200'
    has_pattern '^JAM:Builder 1\('
    run 0 open Velkor::CamUI::PlanarMilling --log --items "$examples/motion-output.items" \
        --host "$examples/motion-output-refused.host" --script "$examples/motion-output-refused.script"
    has_pattern '^JAM:CAM\.ArcOutputTypeCiBuilder 1\([0-9]+, 200\) -> 3520011$'
    has_error Velkor::CamUI::PlanarMilling '3520011, "", 0)'
    has_line '    Velkor::UICOMP_double "Percent of Intol and Outtol" = 100'
    has_pattern '^ArcOutputTypeCiBuilder::IsTypeValid\(Velkor::CamBuilder::ArcOutputTypeCiBuilder#[0-9]+, 2\) -> false$'
    grep -q '^JAM:Builder 1(' "$work/out" && fail "Cancel committed the builder"
    while IFS='|' read -r setting message; do
        printf 'param Velkor::PMOP_pm A B\narc-output\n%s\n' "$setting" >"$work/host"
        run 2 open Velkor::CamUI::PlanarMilling --items "$examples/motion-output.items" --host "$work/host"
        stderr_mentions "$message"
    done <<'CASES'
arc-output-type 5|an output type is 0 to 4: 5
arc-output-invalid 1 7|an output type is 0 to 4: 7
arc-output-limits nurbs 2 1|the least limit is above the greatest
arc-output-limits angle 0 1|not a tolerance with limits
arc-output-spline-kind 2|a spline tolerance kind is 0 (percent) or 1 (part units)
arc-output-refuse 0|a refusal is a code that is not 0
CASES
    ;;
drive-panels)
    # The surface-contour dialog's drive geometry, projection vector, drive
    # chain and multi-blade panels, and the streamline dialog opened by name.
    examples=$(dirname "$0")/../../examples
    builder="Velkor::CamBuilder::SurfaceContourBuilder#102"
    # Every projection type of a surface-area drive: each stored through the
    # journal; the line types open the line dialog, which takes OK.
    run 0 open Velkor::CamUI::SurfaceContour --log --items "$examples/projection-vector.items" \
        --host "$examples/projection-vector.host" --script "$examples/projection-vector.script"
    for type in 0 2 3 4 5 6 7 8 1; do
        grep -qE "^JAM:CAM.ProjVecCiBuilder 1\([0-9]+, $type\) -> 0$" "$work/out" || fail "type $type was not stored"
    done
    [ "$(grep -c '^UIFW_create_command("Velkor::CamUI::ProjectVectorLine"' "$work/out")" -eq 3 ] ||
        fail "the line dialog did not open for both line types and Edit parameters"
    has_pattern '^UIFW_dialog::Close\(Velkor::CamUI::ProjectVectorLine#[0-9]+\)$'
    has_line "ui_scop__reselect_drive_geom(true) -> -2"
    has_line "CamBuilder::SetSkipValidationOnCommit($builder, false)"
    has_pattern '^UIFW_framework::RebuildDialog\(Velkor::CamUI::SurfaceContour#[0-9]+\)$'
    # The rebuilt dialog commits the reloaded builder on OK, validated.
    has_line "SurfaceContourBuilder::Reload($builder)"
    has_line "JAX_BASE_BUILDER::validate($builder)"
    [ "$(grep -c '^JAM:Builder 1(' "$work/out")" -eq 2 ] || fail "OK after the pick did not commit the builder"
    shows '      Velkor::UICOMP_enum "Vector"'
    # Cancel in the line dialog and in the host's selection: nothing rebuilt.
    run 0 open Velkor::CamUI::SurfaceContour --log --items "$examples/projection-vector.items" \
        --host "$examples/projection-vector.host" --script "$examples/projection-vector-cancel.script"
    has_line "ui_scop__reselect_drive_geom(true) -> -3"
    grep -q '^UIFW_framework::RebuildDialog' "$work/out" && fail "a cancelled selection rebuilt the dialog"
    # A user-defined drive: the user exit's variable is not defined, then another failure is reported.
    printf 'param Velkor::SCOPR CONTOUR_USER_1 CONTOUR_USER\ndrive-method 90\n' >"$work/host"
    printf '8\n' >"$work/items"
    printf 'set "Vector" "User Defined"\n' >"$work/script"
    run 0 open Velkor::CamUI::SurfaceContour --log --items "$work/items" --host "$work/host" --script "$work/script"
    grep -qF 'mtErrorDialog("User Defined Drive Method", "The environment variable ' "$work/out" ||
        fail "the undefined user exit was not told"
    printf 'user-exit-error 1350099\n' >>"$work/host"
    run 0 open Velkor::CamUI::SurfaceContour --log --items "$work/items" --host "$work/host" --script "$work/script"
    has_error Velkor::CamUI::SurfaceContour "1350099, null, 0)"
    # A drive method that offers no "User Defined": choosing it is refused.
    run 1 open Velkor::CamUI::SurfaceContour --items "$examples/projection-vector.items" \
        --host "$examples/projection-vector.host" --script "$work/script"
    stderr_mentions "it offers no such choice"
    # The user-defined drive's own panels: the exit's name shown, and "User
    # Parameters" telling the undefined variable, then another failure.
    printf 'param Velkor::SCOPR CONTOUR_USER_1 CONTOUR_USER\ndrive-method 90\n' >"$work/host"
    printf '80\n81\n' >"$work/items"
    printf 'press "User Parameters"\n' >"$work/script"
    run 0 open Velkor::CamUI::SurfaceContour --log --items "$work/items" --host "$work/host" --script "$work/script"
    grep -qF 'Velkor::UICOMP_string "CAM Exit Name" = "USER_EXIT_DRIVE"' "$work/out" || fail "no exit name shown"
    has_pattern '^DPMUD_user_exit_parms\('
    grep -qF 'mtErrorDialog("User Defined Drive Method", "The environment variable ' "$work/out" ||
        fail "User Parameters did not tell the undefined user exit"
    printf 'user-exit-error 1350099\n' >>"$work/host"
    run 0 open Velkor::CamUI::SurfaceContour --log --items "$work/items" --host "$work/host" --script "$work/script"
    has_error Velkor::CamUI::SurfaceContour "1350099, null, 0)"

    # The streamline dialog asks the collection for its builder; automatic
    # selection without a cut area keeps the curves; two flips; a percentage; Cancel.
    run 0 open Velkor::CamUI::DPMItp --log --items "$examples/streamline.items" --host "$examples/streamline.host" \
        --script "$examples/streamline.script"
    has_pattern '^JAM:CAM.OperationCollection 35\([0-9]+, [0-9]+, out\) -> 0$'
    grep -qF 'mtErrorDialog("Automatic Selection", "No Cut Area has been selected. ' "$work/out" ||
        fail "automatic selection without a cut area was not told"
    has_line "    - | ##01Flow 2: FLOW_B FLOW_C [selected]"
    has_line '  Velkor::UICOMP_enum "Selection Method" = "Specify" (1)'
    has_pattern '^DPMItpBuilder::SetMaterialSide\(Velkor::CamBuilder::DPMItpBuilder#[0-9]+, 1\)$'
    has_pattern '^DPMItpBuilder::SetMaterialSide\(Velkor::CamBuilder::DPMItpBuilder#[0-9]+, 0\)$'
    has_pattern '^DPMItpBuilder::SetPercentages\(Velkor::CamBuilder::DPMItpBuilder#[0-9]+, 0, 90, 0, 100\)$'
    has_pattern '^ItpEdit::Revert\(Velkor::CamBuilder::ItpEdit#[0-9]+\)$'
    # Found curves replace those chosen, named by their prefixes.
    { cat "$examples/streamline.host"; printf 'streamline-auto-flow AUTO_1 AUTO_2\nstreamline-auto-cross AUTO_3\n'; } |
        grep -v '^streamline-auto-status' >"$work/host"
    printf 'set "Selection Method" Automatic\nok\n' >"$work/script"
    run 0 open Velkor::CamUI::DPMItp --items "$examples/streamline.items" --host "$work/host" --script "$work/script"
    has_line "    - | ##02Flow  2: AUTO_2"
    has_line "    - | ##04Cross  1: AUTO_3"
    # Without a builder from the collection the dialog does not open.
    printf 'answer "operation collection" 1\n' >"$work/host"
    run 1 open Velkor::CamUI::DPMItp --items "$examples/streamline.items" --host "$work/host"
    stderr_mentions "Failed to create a builder object."

    # The drive chain: two sets added, one moved, one deleted; the list's names.
    run 0 open Velkor::CamUI::SurfaceContour --log --items "$examples/drive-chain.items" \
        --host "$examples/drive-chain.host" --script "$examples/drive-chain.script"
    [ "$(grep -c '^JAM:CAM.DmCurveBuilder 1(' "$work/out")" -eq 2 ] || fail "the chain did not make two item builders"
    has_pattern '^UICOMPJA_list::Move\(Velkor::UICOMPJA_list#[0-9]+, 1, 0\)$'
    has_line "      - | Drive Set  1 [selected]"
    [ "$(grep -c '^      - |' "$work/out")" -eq 1 ] || fail "the chain does not hold one set"
    # A refused section makes no row and tells the user; the next add makes one.
    run 0 open Velkor::CamUI::SurfaceContour --log --items "$examples/drive-chain.items" \
        --host "$examples/drive-chain-refused.host" --script "$examples/drive-chain-refused.script"
    has_error Velkor::CamUI::SurfaceContour '7, "", 0)'
    [ "$(grep -c '^JAM:CAM.DmCurveBuilder 1(' "$work/out")" -eq 1 ] || fail "a refused section made an item builder"
    # A pick started in the graphics window lets the sets go and holds Add
    # back; a list that takes no such pick says so.
    sed '/^delete\|^ok/d' "$examples/drive-chain.script" >"$work/script"
    printf 'select-for "Drive Chain List"\nok\n' >>"$work/script"
    run 0 open Velkor::CamUI::SurfaceContour --log --items "$examples/drive-chain.items" \
        --host "$examples/drive-chain.host" --script "$work/script"
    has_pattern '^UICOMP_list::unselect_all\(Velkor::UICOMP_list#[0-9]+\)$'
    has_pattern '^UICOMP_list::set_add_button_sensitivity\(Velkor::UICOMP_list#[0-9]+, false\)$'
    grep -q '^      - |.*\[selected\]' "$work/out" && fail "a drive set stayed selected"
    [ "$(grep -c '^      - | Drive Set' "$work/out")" -eq 2 ] || fail "the chain does not hold both sets"
    printf 'select-for "Flow Curves"\n' >"$work/script"
    run 1 open Velkor::CamUI::DPMItp --items "$examples/streamline.items" --host "$examples/streamline.host" \
        --script "$work/script"
    stderr_mentions 'list "Flow Curves" takes no selection in the graphics window'

    # Blade roughing: "Specify Start" shows start 3, takes start 2 through the
    # journal, and the cut directions follow.
    run 0 open Velkor::CamUI::SurfaceContour --log --items "$examples/blade-rough.items" \
        --host "$examples/blade-rough.host" --script "$examples/blade-rough.script"
    has_line 'UI_VEC_select_one("Select Cut Direction", 6, 3) -> 3 2'
    has_pattern '^JAM:CAM.BladeCutStart 1\([0-9]+, 2\) -> 0$'
    has_line '    Velkor::UICOMP_enum "Cut Direction" = "Climb" (0)'
    shows '    Velkor::CamUI::InheritableToolDep "" [hidden]'
    # Without a blade the start cannot be picked.
    grep -v '^blades' "$examples/blade-rough.host" >"$work/host"
    printf 'press "Specify Start"\n' >"$work/script"
    run 0 open Velkor::CamUI::SurfaceContour --log --items "$examples/blade-rough.items" --host "$work/host" \
        --script "$work/script"
    has_line 'UIFW::ShowError("No blade has been selected.")'
    grep -q '^UI_VEC_select_one' "$work/out" && fail "a start was picked without a blade"
    # What a scenario cannot say.
    while IFS='|' read -r setting message; do
        printf 'param Velkor::SCOPR A B\n%s\n' "$setting" >"$work/host"
        run 2 open Velkor::CamUI::SurfaceContour --items "$examples/drive-chain.items" --host "$work/host"
        stderr_mentions "$message"
    done <<'CASES'
projection-type 10|projection-type takes 0 to 9: 10
blade-pick 7|blade-pick takes 1 to 6: 7
blade-edge-point middle 1|not a blade edge
user-exit-error 0|an error code is not 0
streamline-grid 1 4|streamline-grid needs a Velkor::CamBuilder::DPMItpBuilder
blade-sides 8|blade-sides takes 0 to 7: 8
CASES
    ;;
milling-panels)
    # The small milling panels of planar milling and the step up of plunge milling.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::PlanarMilling --log --items "$examples/milling-panels.items" \
        --host "$examples/milling-panels.host" --script "$examples/milling-panels.script"
    has_pattern '^Inheritable2dLength::SetValue\(Velkor::CamBuilder::Inheritable2dLength#[0-9]+, 0, 0.01\)$'
    has_pattern '^InheritableDoubleBuilder::SetValue\(Velkor::CamBuilder::InheritableToolDepBuilder#[0-9]+, 2\)$'
    shows "    Velkor::UICOMP_group \"Finish Passes\" [label \"##01Finish Passes\"]"
    has_line "JAM:Builder 1(102) -> 0"
    printf '4232 Step Up\n' >"$work/items"
    printf 'set "Step Up" 2.5\n' >"$work/script"
    run 0 open Velkor::CamUI::PlungeMilling --log --items "$work/items" --script "$work/script"
    grep -q '^InheritableDoubleBuilder::SetValue(Velkor::CamBuilder::InheritableToolDepBuilder#[0-9]*, 2.5)$' \
        "$work/out" || fail "the step up did not reach its builder"
    printf 'cut-panels finish-passes everything\n' >"$work/host"
    run 2 open Velkor::CamUI::PlanarMilling --items "$work/items" --host "$work/host"
    stderr_mentions "not a panel builder"
    printf 'press-icon edit\n' >"$work/script"
    run 2 open Velkor::CamUI::PlanarMilling --items "$work/items" --script "$work/script"
    stderr_mentions "press-icon needs one quoted icon name"
    printf 'press-icon "edit"\n' >"$work/script"
    run 1 open Velkor::CamUI::PlanarMilling --items "$work/items" --script "$work/script"
    stderr_mentions "button with the icon \"edit\" is not in the dialog"
    ;;
sim-options)
    # "Simulation Options" on a stand-in options builder: the IPW by motion
    # shows its widgets and reaches the builder; the collision pairs are asked
    # for on the configuration builder; OK.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::SimulationOptions --log --items "$examples/sim-options.items" \
        --host "$examples/sim-options.host" --script "$examples/sim-options.script"
    has_line 'SimulationOptionsBuilder::SetEnableIpw(1)'
    has_pattern '^UIFW_edit_command\("Velkor::CamUI::CollisionConfiguration", Velkor::CamBuilder::CollisionConfigurationBuilder#[0-9]+\)'
    shows '  Velkor::UICOMP_enum "Resolution"'
    has_line 'mtClearStatusArea()'
    # "Specify Collision Pairs" on its own: the stored pairs load through the
    # journal; "_TOOL" against "_PART" stores 0; a new pair names the cutter
    # and the blank, another the classes "_TOOL" and "_PART" (clearance 0).
    run 0 open Velkor::CamUI::CollisionConfiguration --log --items "$examples/sim-options.items" \
        --host "$examples/collision-pairs.host" --script "$examples/collision-pairs.script"
    has_pattern '^JAM:CAM.CollisionPairBuilder 10\([0-9]+, 0.25\) -> 0$'
    has_pattern '^JAM:CAM.CollisionPairBuilder 10\([0-9]+, 0\) -> 0$'
    has_line '    - | Class _TOOL | Class _PART | 0.000000 | Yes'
    has_pattern '^    - \| CUTTER \| BLANK \| [0-9.]+ \| Yes$'
    has_line '    - | Class _TOOL | Class _PART | 0.000000 | Yes [selected]'
    has_pattern '^JAM:CAM.CollisionPairBuilder 6\([0-9]+, "CUTTER"\) -> 0$'
    has_pattern '^JAM:CAM.CollisionPairBuilder 8\([0-9]+, "_PART"\) -> 0$'
    # Debugging journals the history buffer; Reset refills the record from
    # the customer defaults and builds the dialog again; Cancel.
    run 0 open Velkor::CamUI::SimulationOptions --log --items "$examples/sim-options.items" \
        --host "$examples/sim-options-reset.host" --script "$examples/sim-options-reset.script"
    has_pattern '^JAM:CAM.SimulationOptionsBuilder 6\([0-9]+, 250\) -> 0$'
    has_line 'SimulationOptionsBuilder::SetHistoryBuffer(250)'
    has_line 'CCD_ask_isv_max_time_incr() -> 0.1'
    has_pattern '^UIFW_framework::RebuildDialog\('
    has_line '  Velkor::UICOMP_enum "In Process Workpiece" = "Length Increment" (2)'
    has_line '  Velkor::UICOMP_double "Minimum Simulation Time" = 0.1'
    # "Simulation Debug Options" on a configurator: a trace on, Cancel still commits.
    run 0 open Velkor::CamUI::SimKimDebugOptions --log --items "$examples/sim-options.items" \
        --host "$examples/sim-debug-options.host" --script "$examples/sim-debug-options.script"
    has_pattern '^JAM:SIM.KinematicConfigurator 33\([0-9]+, out\) -> 0$'
    has_pattern '^JAM:SIM.SimDebugBuilder 3\([0-9]+, 1, true\) -> 0$'
    has_line 'SimDebugBuilder::CommitTo("1")'
    has_line '      Velkor::UICOMP_toggle "Display ZEP Event" = off [hidden]'
    # A refused trace is told once and shows off, as the builder holds it.
    run 0 open Velkor::CamUI::SimKimDebugOptions --log --items "$examples/sim-options.items" \
        --host "$examples/sim-debug-options.host" --script "$examples/sim-debug-refused.script"
    [ "$(grep -c '^UIFW::error([^,]*, 1, ' "$work/out")" -eq 1 ] || fail "the refusal was not reported once"
    has_line '      Velkor::UICOMP_toggle "VCR" = off'
    # A refused debug builder leaves the dialog empty, and nothing is committed.
    printf 'sim-configurator-answer 7\n' >"$work/host"
    run 0 open Velkor::CamUI::SimKimDebugOptions --log --items "$examples/sim-options.items" --host "$work/host"
    grep -q '^SimDebugBuilder::CommitTo' "$work/out" && fail "a dialog without builder committed"
    ;;
nc-assistant)
    # "NC Assistant" makes its builder through the setup, preselects the six
    # faces of the one visible body and hands them to the builder; "Corners"
    # hides the vector; "Analyze Geometry" commits and analyses, "Information"
    # lists; OK with the colours off analyses no more.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::NCAssistant --log --items "$examples/nc-assistant.items" \
        --host "$examples/nc-assistant.host" --script "$examples/nc-assistant.script"
    has_pattern '^JAM:CAM.CAMSetup 48\([0-9]+, out\) -> 0$'
    has_pattern '^NCAssistantBuilder::SetFaces\(.*, 6\)$'
    [ "$(grep -cE '^JAM:CAM.NCAssistantBuilder 1\([0-9]+\) -> 0$' "$work/out")" -eq 1 ] ||
        fail "the dialog did not analyse exactly once"
    has_pattern '^JAM:CAM.NCAssistantBuilder 2\([0-9]+\) -> 0$'
    [ "$(grep -cE '^NCAssistantBuilder::Commit\(.*\) -> 0$' "$work/out")" -eq 2 ] ||
        fail "Analyze Geometry and OK did not both commit"
    has_pattern '^base_ListWin_OutputPrintf\("NC Assistant: Corners, 6 faces analysed$'
    has_line 'Velkor::UICOMP_group "Reference Vector" [hidden]'
    # Two visible bodies: nothing preselected, OK refused, Cancel analyses nothing.
    run 0 open Velkor::CamUI::NCAssistant --log --items "$examples/nc-assistant.items" \
        --host "$examples/nc-assistant-two-bodies.host" --script "$examples/nc-assistant-cancel.script"
    has_pattern '^UIFW_dialog::Refused\(.*, "OK"\) -> OK refused$'
    grep -q '^NCAssistantBuilder::SetFaces' "$work/out" && fail "faces of two bodies were preselected"
    grep -q '^JAM:CAM.NCAssistantBuilder' "$work/out" && fail "a cancelled dialog analysed"
    # A setup that refuses the builder: the dialog opens inert and binds nothing.
    { cat "$examples/nc-assistant.host"; printf 'refuse CAM.CAMSetup 48 3775001\n'; } >"$work/host"
    run 0 open Velkor::CamUI::NCAssistant --log --items "$examples/nc-assistant.items" \
        --host "$work/host" --script "$examples/nc-assistant-cancel.script"
    has_pattern '^UIFW_dialog::Refused\(.*, "OK"\) -> OK refused$'
    grep -q '^NCAssistantBuilder::' "$work/out" && fail "the dialog asked a builder it does not have"
    has_line '  Velkor::UICOMP_button "Analyze Geometry" [icon analyze_nc_assistant] [insensitive]'
    ;;
part-mounting)
    # "Part Mounting" opens on the valid part mount junction, in the widget
    # and in the builder; "As Specified" sends layer 12; a clamp is added to
    # the parts and the workpiece removed; OK.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::NcmctPartMounting --log --items "$examples/part-mounting.items" \
        --host "$examples/part-mounting.host" --script "$examples/part-mounting.script"
    has_pattern '^SIM_KIM_junction_operation\("PART_MOUNT", 0\)'
    has_pattern '^JAM:CAM.NcmctPartMountingBuilder 6\([0-9]+, 12\) -> 0$'
    has_pattern '^JAM:SelectObjectList 6\([0-9]+, [0-9]+, out\) -> 0$'
    has_pattern '^JAM:SelectObjectList 10\([0-9]+, [0-9]+, out\) -> 0$'
    # Without the junction the builder's own choice stays: assembly positioning.
    grep -v '^part-mount-junction' "$examples/part-mounting.host" >"$work/host"
    printf 'cancel\n' >"$work/script"
    run 0 open Velkor::CamUI::NcmctPartMounting --log --items "$examples/part-mounting.items" \
        --host "$work/host" --script "$work/script"
    grep -q '^SIM_KIM_junction_operation' "$work/out" && fail "a machine without a junction ran its operation"
    has_line '  Velkor::UICOMP_enum "Positioning" = "Use Assembly Positioning" (1)'
    # The host's check asks for a main MCS unseen: a raise scripted after the
    # opening is left for the dialog's own calls, and the log holds its one question.
    printf 'part-mounting 0 0 12\n' >"$work/host"
    printf 'raise NCMCT_find_main_mcs_in_setup 5\nset "Layer Option" "As Specified"\nok\n' >"$work/script"
    run 0 open Velkor::CamUI::NcmctPartMounting --log --items "$examples/part-mounting.items" \
        --host "$work/host" --script "$work/script"
    logged_once NCMCT_find_main_mcs_in_setup
    ;;
wizard-steps)
    # The wizard's pages on their data objects: a type change refills the
    # subtypes, an existing name is shown (3575006) and kept, Help shows the
    # page's help; Cancel after an invalid name (3575005).
    examples=$(dirname "$0")/../../examples
    items="$examples/wizard-step.items"
    run 0 open Velkor::CamUI::WizcamBaseStep --log --items "$items" \
        --host "$examples/wizard-create.host" --script "$examples/wizard-create.script"
    has_pattern '^ *Velkor::UICOMP_enum "Type" = "Program Group" \(1\)'
    has_pattern '^ *Velkor::UICOMP_enum "Subtype" = "PROGRAM" \(0\)'
    has_pattern '^ *Velkor::UICOMP_string "Name" = "PROGRAM_1"'
    has_error Velkor::CamUI::WizcamBaseStep '3575006, null, 0)'
    has_line 'WIZ_display_help("wizard/create-object.html")'
    run 0 open Velkor::CamUI::WizcamBaseStep --log --items "$items" \
        --host "$examples/wizard-create.host" --script "$examples/wizard-create-cancel.script"
    has_error Velkor::CamUI::WizcamBaseStep '3575005, null, 0)'
    # The parent page: a lower-case name matches, one not offered falls back
    # to the application's group, else to NONE; the user's choice is kept.
    run 0 open Velkor::CamUI::WizcamBaseStep --log --items "$items" \
        --host "$examples/wizard-parent.host" --script "$examples/wizard-parent.script"
    has_pattern '^ *Velkor::UICOMP_enum "Program" = "PROGRAM_A" \(1\)'
    has_pattern '^ *Velkor::UICOMP_enum "Tool" = "NONE" \(0\)'
    has_pattern '^ *Velkor::UICOMP_enum "Method" = "MILL_ROUGH" \(1\)'
    run 0 open Velkor::CamUI::WizcamBaseStep --log --items "$items" \
        --host "$examples/wizard-geometry.host" --script "$examples/wizard-geometry.script"
    has_pattern '^ *Velkor::UICOMP_label "The active object is PLANAR_1\."'
    has_pattern '^ *Velkor::UICOMP_enum "Geometry Type" = "Hole Geometry" \(3\)'
    run 0 open Velkor::CamUI::WizcamBaseStep --log --items "$items" \
        --host "$examples/wizard-toolpath.host" --script "$examples/wizard-toolpath.script"
    [ "$(grep -c '^WIZCAM_generate_step::Generate(' "$work/out")" -eq 1 ] || fail "Generate Tool Path did not generate once"
    [ "$(grep -c '^WIZCAM_generate_step::AskListItems(' "$work/out")" -eq 1 ] || fail "the list was not filled once"
    # Without a member the page shows only its Help group.
    run 0 open Velkor::CamUI::WizcamBaseStep --log --items "$items" \
        --host "$examples/wizard-help.host" --script "$examples/wizard-help.script"
    has_line 'WIZ_display_help("wizard/overview.html")'
    grep -q '^UIFW_create_component' "$work/out" && fail "a step without a member made one"
    # A member class the host cannot make leaves the page without one.
    printf 'wizard-page none\nwizard-member Velkor::CamUI::NoSuchPage\n' >"$work/host"
    run 0 open Velkor::CamUI::WizcamBaseStep --log --items "$items" --host "$work/host"
    has_line 'UIFW_create_component("Velkor::CamUI::NoSuchPage") -> null'
    # A component that is no wizard page is refused, the step itself too.
    printf 'wizard-member Velkor::CamUI::WizcamBaseStep\n' >"$work/host"
    run 2 open Velkor::CamUI::WizcamBaseStep --items "$items" --host "$work/host"
    grep -q 'not a wizard page class' "$work/err" || fail "a step as its own member was not refused"
    ;;
vm-export)
    # "Norvik Virtual Machine": a stored path the host cannot split stays
    # listed whole; two files added, the same file twice refused, the second
    # changed and "Zero Point Naming" set, OK exports everything.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::VmExport --log --items "$examples/vm-export.items" \
        --host "$examples/vm-export.host" --script "$examples/vm-export.script"
    has_line '      - | lathe.ptp | '
    has_line '      - | op30.ptp | /nc/mill [selected]'
    has_error Velkor::CamUI::VmExport '-1, "Each Post Processor file must be specified only once.", 0)'
    has_pattern '^VmExportBuilder::Validate\([^)]*\) -> 3$'
    has_pattern '^VmExportBuilder::SetZeroPointNaming\([^,]*, 1\)$'
    has_pattern '^VmExportBuilder::Export\([^,]*, true, false, false, false, true, 1, 1, 0.05, "/exports/vm", "/nc/mill/op10.ptp;lathe.ptp;/nc/mill/op20.ptp;/nc/mill/op30.ptp"\)$'
    [ "$(grep -c '^VmExportBuilder::Export(' "$work/out")" -eq 1 ] || fail "the refused OK exported"
    # Cancel exports nothing.
    run 0 open Velkor::CamUI::VmExport --log --items "$examples/vm-export.items" \
        --host "$examples/vm-export.host" --script "$examples/vm-export-cancel.script"
    has_pattern '^VmExportBuilder::SetExportFixture\([^,]*, true\)$'
    grep -q '^VmExportBuilder::Export(' "$work/out" && fail "Cancel exported"
    # A scenario line out of its bounds is refused with its reason.
    printf 'vm-export-naming 4 0\n' >"$work/host"
    run 2 open Velkor::CamUI::VmExport --items "$examples/vm-export.items" --host "$work/host"
    grep -q "not an integer from 0 to 3" "$work/err" || fail "no reason for the naming out of bounds"
    ;;
collision-pairs)
    # "Specify Collision Pairs" without stored pairs opens creating the first
    # row with the customer default clearance; Cancel.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::CollisionConfiguration --log --items "$examples/sim-options.items" \
        --host "$examples/collision-pairs-new.host" --script "$examples/collision-pairs-new.script"
    has_pattern '^JAM:CAM.CollisionConfigurationBuilder 1\([0-9]+, out\) -> 0$'
    has_pattern '^UICOMP_list::InitiateCreation\('
    has_pattern '^UICOMP_list::CopyDialogOwnerProperties\(Velkor::UICOMP_list#[0-9]+, Velkor::CamUI::CollisionPair#[0-9]+\)$'
    has_pattern '^JAM:CAM.CollisionPairBuilder 10\([0-9]+, 0.2\) -> 0$'
    has_pattern '^JAM:CAM.CollisionPairBuilder 6\([0-9]+, "SPINDLE"\) -> 0$'
    # Deleted, and the click into the list with no row selected starts an empty one.
    [ "$(grep -c '^UICOMP_list::InitiateCreation(' "$work/out")" -eq 2 ] || fail "no empty row on the focus"
    has_line '    - | None | None | 0.200000 | Yes [selected]'
    grep -q '^UIFW_dialog::Close' "$work/out" || fail "the dialog did not close"
    # While simulation debugging the configurator makes the stored pair's
    # builder and the new one's.
    run 0 open Velkor::CamUI::CollisionConfiguration --log --items "$examples/sim-options.items" \
        --host "$examples/collision-pairs-debug.host" --script "$examples/collision-pairs-debug.script"
    [ "$(grep -c '^JAM:SIM.KinematicConfigurator 37([0-9]*, out) -> 0$' "$work/out")" -eq 2 ] ||
        fail "operation 37 did not make both pair builders"
    grep -q '^CollisionPairBuilderFactory::Create' "$work/out" || fail "no seed builder"
    has_line '    - | CUTTER | None | 0.000000 | Yes [selected]'
    # A refused pair builder: Add makes no row.
    run 0 open Velkor::CamUI::CollisionConfiguration --log --items "$examples/sim-options.items" \
        --host "$examples/collision-pairs-refused.host" --script "$examples/collision-pairs-refused.script"
    [ "$(grep -c '^JAM:SIM.KinematicConfigurator 37([0-9]*, out) -> 7$' "$work/out")" -eq 2 ] ||
        fail "the refusals were not asked for"
    grep -q '^    - |' "$work/out" && fail "a refused pair builder made a row"
    # Refused while loading a stored pair, the dialog does not open.
    printf 'sim-debug on\ncollision-pair component SPINDLE component BLANK 1\ncollision-pair-builder-answer 7\n' \
        >"$work/host"
    run 1 open Velkor::CamUI::CollisionConfiguration --items "$examples/sim-options.items" --host "$work/host"
    stderr_mentions "host error 7: Create Collision Pair builder failed"
    # Cancel in "Specify Collision Pairs", then in the options.
    run 0 open Velkor::CamUI::SimulationOptions --log --items "$examples/sim-options.items" \
        --host "$examples/sim-options.host" --script "$examples/sim-options-cancel.script"
    has_pattern '^UICOMP::on_cancel\(Velkor::CamUI::CollisionConfiguration#[0-9]+\)$'
    has_pattern '^UICOMP::on_cancel\(Velkor::CamUI::SimulationOptions#[0-9]+\)$'
    ;;
machine-component-junctions)
    # The junction rows of "Create Machine Component": the first row named
    # and classified as the tool mount reaches its junction builder; a tool
    # base on a part with a tool attribute starts with its two junctions; the
    # table's machine zero, which an axis moves, is not deleted.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::SimKimComponent --log --items "$examples/machine-component-junctions.items" \
        --host "$examples/machine-component-junctions.host" --script "$examples/machine-component-junctions.script"
    has_line '    - | CLAMP_MOUNT | Tool Mount* [selected]'
    has_pattern '^JAM:SIM\.KinematicComponentBuilder 38\([0-9]+, out\) -> 0$'
    has_pattern '^JAM:SIM\.KinematicJunctionBuilder 2\([0-9]+, "CLAMP_MOUNT"\) -> 0$'
    has_pattern '^JAM:SIM\.KinematicJunctionBuilder 8\([0-9]+, 3\) -> 0$'
    run 0 open Velkor::CamUI::SimKimComponent --log --items "$examples/tool-base.items" \
        --host "$examples/tool-base.host" --script "$examples/tool-base.script"
    has_line '    - | TOOL_MOUNT_JUNCTION | Tool Mount*'
    has_line '    - | TOOL_TIP_JUNCTION | Tool Tip^ [selected]'
    has_pattern '^JAM:SIM\.KinematicJunctionBuilder 4\([0-9]+, out\) -> 0$'
    sed 's/^kim-action 1$/kim-action 10/' "$examples/machine-component-junctions.host" >"$work/host"
    printf 'delete "Junction List" 0\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::SimKimComponent --log --items "$examples/machine-component-junctions.items" \
        --host "$work/host" --script "$work/script"
    has_error Velkor::CamUI::SimKimComponent '0, "Failed to delete the junction because it is used by an axis. '
    has_line 'Axis Name: X_SLIDE", 0)'
    has_line '    - | TABLE_ZERO | Machine Zero* [selected]'
    ;;
machine-axis)
    # "Create Axis" on three junctions: a duplicate name refused, a junction
    # by name, one by selection after a coordinate system that is no
    # junction, a rotary NC axis played to its limit, the arrow reversed, OK.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::SimKimAxis --log --items "$examples/machine-axis.items" \
        --host "$examples/machine-axis.host" --script "$examples/machine-axis.script"
    has_pattern '^UIFW::ShowError\("Duplicate axis name: X\.$'
    has_pattern '^JAM:SIM\.KinematicAxisBuilder 2\([0-9]+, "B"\) -> 0$'
    has_pattern '^JAM:SIM\.KinematicConfigurator 21\([0-9]+, "TABLE_ZERO", out\) -> 0$'
    has_line 'UIFW::ShowError("Invalid Junction.")'
    has_pattern '^JAM:SIM\.KinematicAxisBuilder 4\([0-9]+, 0\) -> 0$'
    has_pattern '^JAM:SIM\.KinematicAxisBuilder 8\([0-9]+, 1\) -> 0$'
    has_pattern '^SV_KIM_transform_comp_objects\(.*\) -> B=0\.785398$'
    has_pattern '^JAM:SIM\.KinematicAxisBuilder 6\([0-9]+, 1\) -> 0$'
    has_pattern '^SV_KIM_release\(Velkor::SV_KIM#[0-9]+\)$'
    # A model without junctions: the error shown, and init raises.
    grep -v '^kim-junction\|^kim-axis-on' "$examples/machine-axis.host" >"$work/host"
    printf 'ok\n' >"$work/script"
    run 1 open Velkor::CamUI::SimKimAxis --log --items "$examples/machine-axis.items" \
        --host "$work/host" --script "$work/script"
    has_error Velkor::CamUI::SimKimAxis '3220074, null, 1)'
    has_pattern '^ERROR_raise\(690029, '
    ;;
machine-axis-validation)
    # The axis editor's number checks, typed as a user types them: each
    # refusal shows its message and puts its value back; the host takes
    # nothing, so no refused number reaches the axis builder.
    examples=$(dirname "$0")/../../examples
    cat >"$work/script" <<'EOF2'
set "Upper Limit" 6000
set "Lower Limit" 0
set "Lower Limit" 7000
set "Upper Limit" -1
set "Step Size" 0
set "Step Size" 5
set "Initial Value" 7000
set "Current Value" -5
set "Maximum Velocity" 0
set "Axis Motion" "Rotary NC Axis"
set "Maximum Degrees per Minute" 0
cancel
EOF2
    run 0 open Velkor::CamUI::SimKimAxis --log --items "$examples/machine-axis.items" \
        --host "$examples/machine-axis.host" --script "$work/script"
    [ "$(grep -cxF 'UIFW::ShowError("Lower limit is greater than or equal to upper limit.")' "$work/out")" -eq 2 ] ||
        fail "the limits were not refused twice"
    for message in "Step Size must be greater than zero." \
        "Too many steps to reach limit. Enter at least 6.001 for step size." \
        "Initial Value must be between 6000 and 0." "Current Value must be between 6000 and 0." \
        "Maximum Velocity must be greater than zero." "Maximum Degrees per Minute must be greater than zero."; do
        has_line "UIFW::ShowError(\"$message\")"
    done
    [ "$(grep -c '^UIFW_events::Deliver(.*) -> refused by its validator$' "$work/out")" -eq 8 ] ||
        fail "not every refused number went without its event"
    has_pattern '^JAM:SIM\.KinematicAxisBuilder 14\([0-9]+, 6000\) -> 0$'
    has_pattern '^JAM:SIM\.KinematicAxisBuilder 16\([0-9]+, 0\) -> 0$'
    grep -qE '^JAM:SIM\.KinematicAxisBuilder (10\([0-9]+, 7000|14\([0-9]+, -1|16\([0-9]+, 7000|18\([0-9]+, 0)\)' \
        "$work/out" && fail "a refused number reached the builder"
    has_pattern '^ *Velkor::UICOMP_double "Step Size" = 10$'
    has_pattern '^ *Velkor::UICOMP_double "Maximum Degrees per Minute" = 10000$'
    ;;
machine-zero-unique)
    # Two junction rows: "Machine Zero" chosen on the first; selecting the
    # second moves the focus to it, which offers the classification no more.
    examples=$(dirname "$0")/../../examples
    printf '%s\n' 'machine-component BASE 1 MACHINE' 'machine-component TABLE 4 BASE' \
        'kim-junction TABLE TABLE_TOP 0' 'kim-junction TABLE TABLE_SIDE 0' 'kim-action 10' 'kim-current TABLE' \
        'kim-mode 1' >"$work/host"
    printf '%s\n' 'select-row "Junction List" 0' 'edit "Junction List" 0 "Classify Junction" "Machine Zero"' \
        'select-row "Junction List" 1' 'edit "Junction List" 1 "Classify Junction" "Machine Zero"' 'cancel' \
        >"$work/script"
    run 1 open Velkor::CamUI::SimKimComponent --items "$examples/machine-component-junctions.items" \
        --host "$work/host" --script "$work/script"
    stderr_mentions "$work/script:4:"
    stderr_mentions "it offers no such choice"
    has_line '    - | TABLE_TOP | Machine Zero*'
    [ "$(grep -c 'Machine Zero\*' "$work/out")" -eq 1 ] || fail "more than one machine zero"
    ;;
kim-junction-lines)
    # The junction lines of the machine model: a junction of an unknown
    # class is refused with the line's reason; well-formed lines are taken.
    examples=$(dirname "$0")/../../examples
    run 0 classes
    has_pattern "^Velkor::CamUI::SimKimJunctionSeed${tab}Velkor::UICOMP${tab}"
    { cat "$examples/collision-pairs-new.host"; printf 'kim-junction SPINDLE SPINDLE_JCT 3\n'; } >"$work/host"
    run 2 open Velkor::CamUI::CollisionConfiguration --items "$examples/sim-options.items" \
        --host "$work/host" --script "$examples/collision-pairs-new.script"
    stderr_mentions "a junction's class is 0, 1, 2, 4, 8, 16 or 32"
    { cat "$examples/collision-pairs-new.host"
      printf 'kim-junction SPINDLE SPINDLE_JCT 2\nkim-part-attribute "CAM_TOOL_ATT_Z(1)"\nkim-axis-on X SPINDLE_JCT\n'; } >"$work/host"
    run 0 open Velkor::CamUI::CollisionConfiguration --items "$examples/sim-options.items" \
        --host "$work/host" --script "$examples/collision-pairs-new.script"
    # An axis on a junction no line declares, and a junction declared twice.
    printf 'kim-axis-on X NOWHERE\n' >"$work/host"
    run 2 open Velkor::CamUI::CollisionConfiguration --items "$examples/sim-options.items" --host "$work/host"
    stderr_mentions "$work/host:1: kim-axis-on: no kim-junction line declares NOWHERE before"
    printf 'kim-junction SPINDLE J 2\nkim-junction TABLE J 8\n' >"$work/host"
    run 2 open Velkor::CamUI::CollisionConfiguration --items "$examples/sim-options.items" --host "$work/host"
    stderr_mentions "$work/host:2:"
    ;;
collision-pick)
    # "Specify Collision Pairs" picking machine geometry: a pick on the
    # cutter's body is taken as the cutter's occurrence and names the cutter,
    # one on the clamp names the clamp; a clearance typed below 0 gives way to
    # the pair's; as a component parent the clamp is refused, the spindle taken.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::CollisionConfiguration --log --items "$examples/sim-options.items" \
        --host "$examples/collision-pick.host" --script "$examples/collision-pick.script"
    has_line 'SEL_enable_rm_subtypes(true, 2 71 84)'
    has_pattern '^SEL_cand_list_remove\([0-9]+\)$'
    has_pattern '^JAM:CAM.CollisionPairBuilder 6\([0-9]+, "CUTTER"\) -> 0$'
    has_pattern '^JAM:CAM.CollisionPairBuilder 8\([0-9]+, "CLAMP"\) -> 0$'
    has_pattern '^UICOMP_double::set_value\(Velkor::UICOMP_double#[0-9]+, 0.1\)$'
    has_pattern '^UICOMP_selection::remove\(Velkor::UICOMP_selection#[0-9]+, [0-9]+\)$'
    grep -q 'CollisionPairBuilder 6([0-9]*, "CLAMP")' "$work/out" && fail "a parent without children was taken"
    has_line '    - | CUTTER | CLAMP | 0.200000 | Yes'
    has_line '    - | Parent SPINDLE | BLANK | 0.100000 | Yes [selected]'
    # A pick outside the machine is no candidate; a script names what it cannot pick.
    printf 'add "Collision List"\npick-machine "Collision List" 0 "First Object" NOWHERE\n' >"$work/script"
    run 1 open Velkor::CamUI::CollisionConfiguration --items "$examples/sim-options.items" \
        --host "$examples/collision-pick.host" --script "$work/script"
    stderr_mentions 'no machine object "NOWHERE"'
    printf 'machine-occurrence STRAY NOWHERE\n' >"$work/host"
    printf 'add "Collision List"\npick-machine "Collision List" 0 "First Object" STRAY\n' >"$work/script"
    run 1 open Velkor::CamUI::CollisionConfiguration --items "$examples/sim-options.items" \
        --host "$work/host" --script "$work/script"
    stderr_mentions '"STRAY" is no object the selection of "First Object" takes'
    ;;
sim-panel-blocks)
    # The blocks of the simulation control panel in the test support
    # library's dialog: a five-axis machine whose driver declares user items.
    examples=$(dirname "$0")/../../examples
    run 0 --test-library "$test_library" open Velkor::CamUI::SimPanelTestDialog --log --items "$examples/sim-panel.items" \
        --host "$examples/sim-panel.host" --script "$examples/sim-panel.script"
    has_line '  Velkor::UICOMP_group "Machine Coordinates"'
    has_line '        Velkor::UICOMP_label "B 30.000"'
    has_line '        Velkor::UICOMP_label "C 90.000"'
    has_line '  Velkor::UICOMP_group "Machine Options"'
    has_line '    Velkor::UICOMP_toggle "Flood Coolant" = on'
    has_line 'ZEP_POST::SetText("user_item_values(coolant)", "1")'
    has_line 'IsvControlPanelBuilder::UpdateSingleStep(2)'
    # The cancelled options dialog applies nothing.
    has_pattern '^UIFW_dialog::Open\("Velkor::CamUI::SimulationOptions"'
    grep -q '^IsvControlPanelBuilder::ApplySimulationOptions' "$work/out" && fail "a cancelled Options applied"
    # A declined debug output file is never the one journalled.
    run 0 --test-library "$test_library" open Velkor::CamUI::SimPanelTestDialog --log --items "$examples/sim-panel.items" \
        --host "$examples/sim-debug.host" --script "$examples/sim-debug.script"
    has_pattern '^JAM:SIM.SimDebugBuilder 4\([0-9]+, ""\) -> 0$'
    grep -q '^JAM:SIM.SimDebugBuilder 4(.*sim-debug.log' "$work/out" && fail "the declined output file was journalled"
    # Driver attributes over their limit stop the block: the dialog does not open.
    printf 'sim-visualization 1\nsim-driver-attributes %s\nsim-driver-item SYS_LAST_ITEM\n' \
        "$(printf '%1100s' '' | tr ' ' a)" >"$work/host"
    run 1 --test-library "$test_library" open Velkor::CamUI::SimPanelTestDialog --items "$examples/sim-panel.items" \
        --host "$work/host"
    stderr_mentions "host error 3220037"
    # A table without its terminator ends with the driver's array.
    printf 'sim-visualization 1\nsim-driver-item USR_LABEL_ITEM a LABEL=A>\n' >"$work/host"
    run 0 --test-library "$test_library" open Velkor::CamUI::SimPanelTestDialog --items "$examples/sim-panel.items" \
        --host "$work/host"
    has_line '    Velkor::UICOMP_label "A"'
    ;;
sim-control-panel)
    # The simulation control panel on two selected operations of a five-axis
    # machine: it plays, ticks fill the blocks, it stops, shows the machine
    # axes, switches a user item and the mode, and cancels "Options".
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::IsvControlPanel --log --items "$examples/sim-panel.items" \
        --host "$examples/sim-control-panel.host" --script "$examples/sim-control-panel.script"
    # The builder is made on the work part's journal object.
    has_line 'IsvControlPanelBuilderFactory::Create(2113929217, 1, 2, 0, null)'
    has_line 'IsvControlPanelBuilder::Play(1)'
    has_pattern '^UICOMP::set_label\(Velkor::UICOMP_label#[0-9]+, "T2"\)$'
    has_pattern '^UICOMP_list_box::insert_item\(Velkor::UICOMP_list_box#[0-9]+, 1, "Tick 2"\)$'
    has_line 'SimManager::Stop()'
    has_line '        Velkor::UICOMP_label "B 30.000"'
    has_line 'ZEP_POST::SetText("user_item_values(coolant)", "1")'
    has_line 'IsvControlPanelBuilder::SetDriverType(2)'
    has_line '    Velkor::UICOMP_enum "Visualization" = "Tool Path Simulate" (0)'
    # The new manager's fresh options do not take the machine axes away.
    has_line '  Velkor::UICOMP_group "Machine Coordinates"'
    has_line '    Velkor::UICOMP_enum "Display Coordinates" = "Machine" (2)'
    grep -q '^IsvControlPanelBuilder::ApplySimulationOptions' "$work/out" && fail "a cancelled Options applied"
    # Closing deletes the ticker and every listener, whatever the run did.
    has_line 'EvtTickerFactory::~EvtTickerFactory()'
    # A driver type refused while debugging: told once, nothing rebuilt, the
    # mode back on the builder's; the second choice goes through.
    run 0 open Velkor::CamUI::IsvControlPanel --log --items "$examples/sim-panel.items" \
        --host "$examples/sim-control-panel-refused.host" --script "$examples/sim-control-panel-refused.script"
    [ "$(grep -c '^UIFW::error([^,]*, 1, ' "$work/out")" -eq 1 ] || fail "the refusal was not reported once"
    [ "$(grep -c '^JAM:SIM.IsvControlPanelBuilder 2(' "$work/out")" -eq 1 ] || fail "the refused change rebuilt"
    grep -A1 '^UIFW::error([^,]*, 1, ' "$work/out" | grep -qE '^UICOMP_enum::set_value\(Velkor::UICOMP_enum#[0-9]+, 0\)$' ||
        fail "the mode did not go back to the builder's"
    has_line '    Velkor::UICOMP_enum "Visualization" = "Machine Code Simulate" (1)'
    # An NC program run: a missing file is refused and the box opens again;
    # the folder of the file found is where the next box of NC programs opens.
    run 0 open Velkor::CamUI::IsvControlPanel --log --items "$examples/sim-panel.items" --host "$examples/sim-nc-program.host"
    has_pattern '^mtErrorDialog\("Open NC Program", .*Cannot find NC program file /work/programs/missing.ptp'
    has_line 'SimulationData::SetFilename("/work/programs/part.ptp")'
    has_line 'bui_Util_SetDFRPath(35, "/work/programs")'
    has_line 'bui_Util_SetDFRFilterPath(35, "/work/programs")'
    # Its file box cancelled, the panel does not open.
    printf 'sim-file-box cancel\n' >"$work/host"
    run 1 open Velkor::CamUI::IsvControlPanel --items "$examples/sim-panel.items" --host "$work/host"
    stderr_mentions "host error 690029"
    # A part without journal object: no builder, the same error.
    printf 'sim-operations 11 12\nsim-part-refused on\n' >"$work/host"
    run 1 open Velkor::CamUI::IsvControlPanel --log --items "$examples/sim-panel.items" --host "$work/host"
    stderr_mentions "host error 690029"
    grep -q '^IsvControlPanelBuilderFactory::Create' "$work/out" && fail "a builder was made without the part's journal object"
    # Simulation debugging: the panel's own requests go through the journal.
    run 0 open Velkor::CamUI::IsvControlPanel --log --items "$examples/sim-panel.items" \
        --host "$examples/sim-control-panel-debug.host" --script "$examples/sim-control-panel-debug.script"
    has_pattern '^FringePlot_Factory::Create\(501, "71 72 73", "", 0.1, 0.1\)$'
    # "Thickness by Color" opens on the options of the plot, on its IPW body.
    has_pattern '^UIFW_dialog::Open\("Velkor::CamUI::IpwAnalysis", Velkor::Cam::FringePlotOptionsData#[0-9]+\)$'
    has_pattern '^UIFW_dialog::Close\(Velkor::CamUI::IpwAnalysis#[0-9]+\)$'
    has_line 'ButtonListener::Print("Stop")'
    has_pattern '^JAM:SIM.IsvControlPanelBuilder 7\([0-9]+, "1.000"\) -> 0$'
    has_pattern '^JAM:SIM.IsvControlPanelBuilder 13\([0-9]+\) -> 0$'
    has_pattern '^JAM:SIM.IsvControlPanelBuilder 8\([0-9]+\) -> 0$'
    has_pattern '^JAM:SIM.IsvControlPanelBuilder 3\([0-9]+, 8\) -> 0$'
    has_pattern '^JAM:SIM.IsvControlPanelBuilder 2\([0-9]+\) -> 0$'
    grep -q '^IsvControlPanelBuilder::UpdateAnimationSpeed(8)' "$work/out" || fail "the journalled speed was not replayed"
    has_pattern '^EASYTL_app::SetColumnText\("Name", 2, 1, "1.5"\)$'
    has_pattern '^EASYTL_menu_app::user_choose_menu_entry\("Name", 1, "Delete"\)$'
    has_pattern '^UI_ONT_select_nodes\(ptr, 2\)$'
    has_pattern '^UICOMP::reset_memory_properties\(Velkor::CamUI::IsvControlPanel#[0-9]+\)$'
    has_pattern '^UIFW_dialog::Reset\(Velkor::CamUI::IsvControlPanel#[0-9]+\) -> true$'
    # The builder and the debug block's builder come through the journal; the
    # debug block starts on the controller's driver, without the tool-path toggles.
    has_line 'JAM:SIM.KinematicConfigurator 50(2113929217, 0, 2, 11, 12, out) -> 0'
    # Operation 11 and group 20 selected: the setup collects 11, 20, 12 and 21
    # in a pool of the panel's own, which goes once the operations are kept.
    has_pattern '^CMEM_private_create_pool\(8, "CamUI_IsvControlPanel pool", '
    has_line 'SETUP_collect_node_objects(2) -> 4'
    has_line 'CMEM_private_delete_pool("CamUI_IsvControlPanel pool")'
    has_line 'UIFW_options::SetDockPolicy(true)'
    has_pattern '^JAM:SIM.IsvControlPanelBuilder 26\([0-9]+, out\) -> 0$'
    has_line '      Velkor::UICOMP_enum "Driver Type" = "CSE" (0)'
    has_line '      Velkor::UICOMP_toggle "Display ZEP Event" = off [hidden]'
    has_line '      Velkor::UICOMP_toggle "Show Part And Tip Junctions" = off [hidden]'
    # Tool-path simulation of an NC program file in debug mode: the file-based
    # configurator; the driver choice hidden, both tool-path toggles shown.
    printf 'sim-debug on\nsim-machine on\nsim-default-visualization 1\nsim-file /work/programs/part.ptp\nsim-file-box ok /work/programs/part.ptp\n' >"$work/host"
    run 0 open Velkor::CamUI::IsvControlPanel --log --items "$examples/sim-panel.items" --host "$work/host"
    has_line 'JAM:SIM.KinematicConfigurator 51(2113929217, 2, "/work/programs/part.ptp", out) -> 0'
    has_line '      Velkor::UICOMP_enum "Driver Type" = "MTD" (1) [hidden]'
    has_line '      Velkor::UICOMP_toggle "Display ZEP Event" = off'
    has_line '      Velkor::UICOMP_toggle "Show Part And Tip Junctions" = off'
    ;;
test-library)
    # The test support library's classes are not the library's: the program
    # knows them only when it loads that library, which carries the library's
    # own classes too, in place of the library.
    examples=$(dirname "$0")/../../examples
    run 0 classes
    grep -q "^Velkor::CamUI::CuttingTestDialog${tab}" "$work/out" && fail "the library lists the test dialog"
    grep -q "^Velkor::CamUI::MoveTestPage${tab}" "$work/out" && fail "the library lists the test move page"
    run 0 --test-library "$test_library" classes
    has_line "Velkor::CamUI::CuttingTestDialog${tab}Velkor::CamUI::Operation${tab}Velkor::CamUI::CuttingTestDialog${tab}0x1200${tab}0x80000004${tab}4${tab}yes"
    has_line "Velkor::CamUI::MoveTestPage${tab}Velkor::CamUI::Move${tab}Velkor::CamUI::MoveTestPage${tab}0x1200${tab}0x80000000${tab}0${tab}yes"
    has_line "Velkor::CamUI::PreviewBlock${tab}Velkor::UICOMP${tab}Velkor::CamUI::PreviewBlock${tab}0x1200${tab}0x80000006${tab}6${tab}yes"
    run 2 open Velkor::CamUI::CuttingTestDialog --items "$examples/test-dialog.items" --host "$examples/test-dialog.host"
    no_stdout
    stderr_mentions "unknown dialog class \"Velkor::CamUI::CuttingTestDialog\""
    # What no dialog of the library places yet: the stock per pass, the
    # offsets and the resequencing group in the test dialog.
    run 0 --test-library "$test_library" open Velkor::CamUI::CuttingTestDialog --log --items "$examples/test-dialog.items" \
        --host "$examples/test-dialog.host" --script "$examples/test-dialog.script"
    has_line "JAM:CAM.StockPerPassBuilder 1(106, 1, 0.25) -> 0"
    has_line "          - | 2 | 0.250000 [selected]"
    shows "    Velkor::UICOMP_double \"Distance\" [hidden]"
    has_line "UI_PARAM_reseq_band_dialog(Velkor::PARAM#101) -> -2"
    has_line "JAM:Builder 1(102) -> 0"
    # A stock the builder refuses is reported and the row shows what it holds.
    printf 'stock-per-pass 1.0\nstock-per-pass 0.5\nstock-per-pass-refuse 53\n' >"$work/host"
    printf '%s\n' 'set "##06Stepover" "Stock per Pass"' 'edit "Stock Per Pass" 1 "Stock" 0.25' ok >"$work/script"
    run 0 open Velkor::CamUI::CuttingTestDialog --log --items "$examples/test-dialog.items" --host "$work/host" \
        --script "$work/script" --test-library "$test_library"
    has_line "JAM:CAM.StockPerPassBuilder 1(106, 1, 0.25) -> 53"
    has_error Velkor::CamUI::CuttingTestDialog "53, \"\", 0)"
    has_line "          - | 2 | 0.500000 [selected]"
    # Cylinder milling offers its offsets only as distances.
    printf 'offset-cut-parameters cylinder\n' >"$work/host"
    printf '4 Top Offset\n' >"$work/items"
    printf 'set 4 1\n' >"$work/script"
    run 1 --test-library "$test_library" open Velkor::CamUI::CuttingTestDialog --items "$work/items" \
        --host "$work/host" --script "$work/script"
    stderr_mentions "it offers no such choice"
    ;;
planar-operation)
    # A planar operation dialog: "Cutting Parameters" runs the flat list of
    # its cut method on the same builder, where the boundary approximation is
    # switched on; "Non Cutting Moves" opens by class name on the non-cutting
    # builder, where closed areas plunge; "Machine Control" is cancelled; then
    # Generate and OK.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::PlanarOperation --log --items "$examples/planar-operation.items" \
        --host "$examples/planar-operation.host" --script "$examples/planar-operation.script"
    shows "  Velkor::UICOMP_button \"Cut Levels\""
    has_pattern '^UI_CAM_run_component_dialog\("Velkor::CamUI::PlanarOperation", '
    has_line 'CMEM_private_delete_pool("PlanarOperation Cutting dialog pool")'
    # The next dialog made on the builder gives its toggle the approximation on, then binds it.
    grep -B1 '"boundary_approximation")$' "$work/out" | grep -qE '^UICOMP_toggle::set_value\(.*, true\)$' ||
        fail "no dialog showed the boundary approximation on"
    has_pattern '^UIFW_edit_command\("Velkor::CamUI::NcmPlanar", Velkor::CamBuilder::NcmPlanarBuilder#[0-9]+\)'
    has_pattern '^JAM:CAM.NcmPlanarEngRetBuilder 2\([0-9]+, 10\) -> 0$'
    has_line 'CMEM_private_delete_pool("Planar Operation Machine Control pool")'
    has_line "UI_OPER_ask_generate_ok() -> 1"
    # OK in a sub-dialog validates a builder that raises: the step fails, and
    # what it made goes with it (the sanitizers' leak check at exit).
    printf 'validation-error 5 Display\n' | cat "$examples/planar-operation.host" - >"$work/raise.host"
    for button in "Cutting Parameters" "Machine Control"; do
        printf 'press "%s"\ncancel\n' "$button" >"$work/raise.script"
        run 1 open Velkor::CamUI::PlanarOperation --items "$examples/planar-operation.items" \
            --host "$work/raise.host" --script "$work/raise.script"
        stderr_mentions ":1: host error 5"
        grep -q "LeakSanitizer" "$work/err" && fail "$button: the failed step left what it made"
    done
    # A step inside a sub-dialog reaches only what that dialog shows.
    printf 'press-and-set "Cutting Parameters" "Cut Angle" 30\n' >"$work/inside.script"
    run 1 open Velkor::CamUI::PlanarOperation --items "$examples/planar-operation.items" \
        --host "$examples/planar-operation.host" --script "$work/inside.script"
    stderr_mentions 'in the dialog of "Cutting Parameters"'
    printf 'press-and-set "Cutting Parameters" 30\n' >"$work/short.script"
    run 2 open Velkor::CamUI::PlanarOperation --items "$examples/planar-operation.items" --script "$work/short.script"
    stderr_mentions "short.script:1:"
    printf 'planar-cut-method 11\n' >"$work/method.host"
    run 2 open Velkor::CamUI::PlanarOperation --items "$examples/planar-operation.items" --host "$work/method.host"
    stderr_mentions "method.host:1: planar-cut-method: not a cut method (0 to 10): 11"
    ;;
noncutting)
    # The planar "Non Cutting Moves" dialog on a planar operation's
    # non-cutting builder: its pages, engage and retract types, a region
    # start point added and moved first, transfer types, clearance options,
    # cutter compensation, the pictures that follow them, Display, OK,
    # Cancel and a builder that fails validation.
    examples=$(dirname "$0")/../../examples
    VQII_CAM_AUXILIARY_DIR=$work run 0 open Velkor::CamUI::NcmPlanar --log --items "$examples/noncutting.items" \
        --host "$examples/noncutting.host" --script "$examples/noncutting.script"
    has_line "JAM:CAM.NcmPlanarEngRetBuilder 2(104, 4) -> 0"
    has_line "JAM:CAM.NcmPlanarEngRetBuilder 2(104, 10) -> 0"
    has_line "JAM:CAM.NcmPlanarEngRetBuilder 4(104, 2) -> 0"
    has_line "JAM:CAM.NcmPlanarEngRetBuilder 2(105, 10) -> 0"
    has_line "JAM:CAM.NcmPlanarBuilder 35(102, 6) -> 0"
    has_line "JAM:CAM.NcmPlanarBuilder 35(102, 3) -> 0"
    has_line "JAM:CAM.NcmClearanceBuilder 2(103, 3) -> 0"
    has_line "JAM:CAM.NcmClearanceBuilder 2(103, 7) -> 0"
    # The picked point goes last, then first.
    grep -q '^JAM:CAM.NcmPlanarBuilder 13(102, 2, \([0-9]*\), \([0-9]*\)) -> 0$' "$work/out" ||
        fail "the two region start points were not written"
    first=$(sed -n 's/^JAM:CAM.NcmPlanarBuilder 13(102, 1, \([0-9]*\)) -> 0$/\1/p' "$work/out" | head -n 1)
    last=$(sed -n 's/^JAM:CAM.NcmPlanarBuilder 13(102, 2, \([0-9]*\), \([0-9]*\)) -> 0$/\1 \2/p' "$work/out" | tail -n 1)
    [ "${last#* }" = "$first" ] || fail "the picked point did not move before the scenario's ($first, $last)"
    has_line "                - |    40.0000 |    25.0000 |     0.0000"
    grep -q '^Clrgeom::Display(Velkor::Cam::ClrgeomAutoBox#[0-9]*, part 2113929217, clearances (5 0 0 0 0 0)' \
        "$work/out" || fail "Display did not draw the bounding box with its clearance distance"
    has_line "NcmSubopBuilder::Validate(Velkor::CamBuilder::NcmPlanarBuilder#102) -> 0"
    grep -q '^Builder' "$work/out" && fail "OK committed the builder"
    [ "$(grep -c '^UIFW_dialog::Reconstruct(' "$work/out")" -eq 5 ] || fail "the five other pages were not each filled once"
    for key in ncm_planar_engage_closed_area_type_helical ncm_planar_engage_closed_area_type_ramp_on_shape \
        ncm_planar_engage_closed_area_height_from_defined_plane ncm_planar_retract_area_type_lift \
        ncm_planar_between_regions_type_cut_plane ncm_planar_between_regions_type_safe_z \
        ncm_clearance_type_plane ncm_clearance_type_bounding_box ncm_cutcom_type_eng_ret; do
        grep -qF "TIF_vq_read_image_buffer(\"$work/images/$key.tif\")" "$work/out" || fail "picture $key not shown"
    done
    shows "      Velkor::CamUI::NcmPlanarEngRet \"Initial Closed Area\" [collapsed]"
    shows "      Velkor::UICOMP_group \"Initial and Final\" [collapsed]"
    # Cancel after going through every page leaves the builder as it was: no
    # validation and nothing written.
    printf 'page "Retract"\npage "Start/Drill Points"\npage "Transfer/Rapid"\npage "Avoidance"\npage "More"\ncancel\n' \
        >"$work/script"
    run 0 open Velkor::CamUI::NcmPlanar --log --items "$examples/noncutting.items" --host "$examples/noncutting.host" \
        --script "$work/script"
    grep -q '^UICOMP::on_cancel(Velkor::CamUI::NcmPlanar#' "$work/out" || fail "Cancel did not reach the dialog"
    grep -q '^NcmSubopBuilder::Validate' "$work/out" && fail "Cancel validated the builder"
    grep -q '^JAM:' "$work/out" && fail "going through the pages wrote to the builder"
    # A builder that fails validation keeps the dialog open on OK and Apply.
    printf 'ncm-validation-code 3775002\n' >"$work/host"
    printf 'ok\napply\n' >"$work/script"
    run 0 open Velkor::CamUI::NcmPlanar --log --items "$examples/noncutting.items" --host "$work/host" \
        --script "$work/script"
    [ "$(grep -c '^NcmSubopBuilder::Validate(.*) -> 3775002$' "$work/out")" -eq 2 ] || fail "validation not asked twice"
    # An option only the go-home point offers, held by the from point, shows
    # there and is not written.
    printf 'avoidance-point-status from 2\navoidance-point-status gohome 2\n' >"$work/host"
    printf 'page "Avoidance"\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::NcmPlanar --log --items "$examples/noncutting.items" --host "$work/host" \
        --script "$work/script"
    grep -m1 -F 'Velkor::UICOMP_enum "Point Option"' "$work/out" | grep -qF '= "GOHOME - No Point" (2)' ||
        fail "the from point does not show the option it holds"
    grep -q '^UIFW_binding::SetProperty(.*"point_status"' "$work/out" && fail "a held point option was written"
    grep -qF 'Velkor::UICOMP_enum "Point Option" = "GOHOME - No Point" (2)' "$work/out" || fail "the go-home point lost its option"
    # Rows of the start point lists: deleted, selected, and what cannot be done.
    printf 'start-point region 1 2 3\nstart-point region 4 5 6\nstart-point predrill 7 8 9\n' >"$work/host"
    cat >"$work/script" <<'SCRIPT'
page "Start/Drill Points"
delete "Region Start Points" 0
add "Pre-Drill Points"
select-row "Pre-Drill Points" 0
ok
SCRIPT
    run 0 open Velkor::CamUI::NcmPlanar --log --items "$examples/noncutting.items" --host "$work/host" \
        --script "$work/script"
    grep -q '^JAM:CAM.NcmPlanarBuilder 13(102, 1, [0-9]*) -> 0$' "$work/out" || fail "the deleted point was written"
    grep -q '^JAM:CAM.NcmPlanarBuilder 20(102, 1, [0-9]*) -> 0$' "$work/out" || fail "the pre-drill list did not hear"
    # What a script cannot reach or say.
    while IFS='|' read -r step status message; do
        printf 'page "Start/Drill Points"\n%s\n' "$step" >"$work/script"
        run "$status" open Velkor::CamUI::NcmPlanar --items "$examples/noncutting.items" --script "$work/script"
        stderr_mentions "$message"
    done <<'CASES'
set "Clearance Option" 3|1|widget "Clearance Option" is not in the dialog
page "Nowhere"|1|page "Nowhere" is not in the dialog
page Retract|2|page needs a quoted page title
focus "Engage Type" extra|2|focus needs one quoted widget label
delete "Region Start Points" 0|1|list "Region Start Points" has no row 0
edit "Region Start Points" 0 "##33Point" 1 2 3|1|list "Region Start Points" has no row 0
add "Nowhere"|1|list "Nowhere" is not in the dialog
add Points|2|add needs a quoted list title
CASES
    # A point row takes three finite numbers; Add waits for the new row's point.
    printf 'page "Start/Drill Points"\nadd "Pre-Drill Points"\nedit "Pre-Drill Points" 0 "##33Point" 1 2 nan\nadd "Pre-Drill Points"\n' \
        >"$work/script"
    run 1 open Velkor::CamUI::NcmPlanar --items "$examples/noncutting.items" --script "$work/script"
    stderr_mentions ':3: list "Pre-Drill Points": it takes three finite numbers X Y Z'
    stderr_mentions ":4: list \"Pre-Drill Points\"'s Add button cannot be pressed"
    printf 'clearance-kind 2\n' >"$work/host"
    run 2 open Velkor::CamUI::Param --items "$examples/param.items" --host "$work/host"
    stderr_mentions "clearance-kind needs a Velkor::CamBuilder::NcmPlanarBuilder"
    ;;
picture-keys)
    # The host has its images folder, as the real one always does: a dialog
    # picture shows the key of its image in the tree and in the JSON, and
    # follows what the user changes. Without a folder (images-folder off) no
    # picture shows. (A folder the environment names is read from disk: the
    # noncutting case.)
    examples=$(dirname "$0")/../../examples
    unset VQII_CAM_AUXILIARY_DIR
    printf 'focus "Engage Type"\nset "Engage Type" 4\nok\n' >"$work/script"
    run 0 open Velkor::CamUI::NcmPlanar --log --items "$examples/noncutting.items" --host "$examples/noncutting.host" \
        --script "$work/script"
    has_line 'ENV_translate_variable("VQII_CAM_AUXILIARY_DIR") -> "/tessaro-host/auxiliary"'
    has_line 'TIF_vq_read_image_buffer("/tessaro-host/auxiliary/images/ncm_planar_engage_closed_area_type_helical.tif") -> image'
    grep -qE '^ *Velkor::CamUI::PictureCi "" .*\[picture ncm_planar_engage_closed_area_type_ramp_on_shape\]$' \
        "$work/out" || fail "the picture of the changed engage type is not shown"
    grep -q 'cd_no_picture' "$work/out" && fail "a picture fell back though the host holds every key"
    run 0 open Velkor::CamUI::NcmPlanar --items "$examples/noncutting.items" --host "$examples/noncutting.host" \
        --script "$work/script" --json
    python3 -c 'import json, sys
def pictures(nodes):
    for node in nodes:
        if node.get("picture"):
            yield node["picture"]
        yield from pictures(node.get("children", []))
shown = list(pictures(json.load(open(sys.argv[1]))["tree"]))
assert "ncm_planar_engage_closed_area_type_ramp_on_shape" in shown, shown' "$work/out" ||
        fail "the JSON does not show the picture key"
    { cat "$examples/noncutting.host"; echo "images-folder off"; } >"$work/none.host"
    run 0 open Velkor::CamUI::NcmPlanar --log --items "$examples/noncutting.items" --host "$work/none.host" \
        --script "$work/script"
    grep -q '^TIF_vq_read_image_buffer' "$work/out" && fail "a picture was read without an images folder"
    grep -q '\[picture ncm_' "$work/out" && fail "a picture shows without an images folder"
    printf 'images-folder maybe\n' >"$work/bad.host"
    run 2 open Velkor::CamUI::NcmPlanar --items "$examples/noncutting.items" --host "$work/bad.host"
    stderr_mentions "bad.host:1: images-folder: not on or off"
    ;;
noncutting-sc)
    # The surface-contour "Non Cutting Moves" dialog: an engage type written
    # through its builder's journal, an approach method, an event added in
    # the events editor that "End of Move Events" opens, kept by the move,
    # the pictures of the changes; a refused event set opens nothing.
    examples=$(dirname "$0")/../../examples
    VQII_CAM_AUXILIARY_DIR=$work run 0 open Velkor::CamUI::NcmSc --log --items "$examples/ncm-sc.items" \
        --host "$examples/ncm-sc.host" --script "$examples/ncm-sc.script"
    has_line "JAM:CAM.NcmScEngRetBuilder 2(103, 8) -> 0"
    has_pattern '^JAM:CAM.NcmTransferBuilder 34\([0-9]+, out\) -> 0$'
    has_pattern '^UIFW_edit_command\("Velkor::CamUI::UdeSet", Velkor::CamBuilder::UdeSet#[0-9]+\)$'
    has_pattern '^JAM:CAM.UdeSet 2\([0-9]+, "Coolant_On", out\) -> 0$'
    has_pattern '^NcmTransferBuilder::SetApproachPostCommands\(Velkor::CamBuilder::NcmTransferBuilder#[0-9]+, [1-9][0-9]*\)$'
    has_pattern '^NcmSubopBuilder::Validate\(Velkor::CamBuilder::NcmScBuilder#[0-9]+\) -> 0$'
    shows '          Velkor::UICOMP_enum "Approach Method"'
    shows '        Velkor::UICOMP_enum "Engage Type"'
    for key in ncm_sc_engage_open_area_type_arc_norm_to_part ncm_between_regions_approach_type_along_vector; do
        grep -qF "TIF_vq_read_image_buffer(\"$work/images/$key.tif\")" "$work/out" || fail "picture $key not shown"
    done
    # The initial and final transfer has no traverse.
    grep -A40 'NcmTransfer "Initial and Final"' "$work/out" | grep -m1 'NcmTraverse\|NcmScRegion\|NcmMaxTool' |
        grep -q NcmTraverse && fail "the initial and final transfer shows a traverse"
    # A refused event set is reported; the editor does not open.
    cp "$examples/ncm-sc.host" "$work/host"
    printf 'sc-events-refuse between-regions approach 3520034\n' >>"$work/host"
    sed '/"End of Move Events"/q' "$examples/ncm-sc.script" >"$work/script"
    run 1 open Velkor::CamUI::NcmSc --log --items "$examples/ncm-sc.items" --host "$work/host" \
        --script "$work/script"
    stderr_mentions '"End of Move Events" opened no dialog'
    has_error Velkor::CamUI::NcmSc '3520034, "", 0)'
    grep -q '^UIFW_edit_command("Velkor::CamUI::UdeSet"' "$work/out" && fail "a refused event set opened the editor"
    grep -q '^NcmTransferBuilder::SetApproachPostCommands' "$work/out" && fail "a refused event set was stored"
    # A between-regions approach without "Same as" on method 0 shows and keeps "None".
    printf 'sc-transfer-method between-regions approach 0\nsc-transfer-method between-regions traverse 2\nsc-transfer-allow between-regions tool-axis on\n' >"$work/host"
    printf 'page "Transfer/Rapid"\nok\n' >"$work/script"
    run 0 open Velkor::CamUI::NcmSc --log --items "$examples/ncm-sc.items" --host "$work/host" --script "$work/script"
    grep -m1 '"Approach Method"' "$work/out" | grep -qF '= "None" (1)' || fail "method 0 without Same as does not show None"
    grep -m1 '"Traverse Type"' "$work/out" | grep -qF '= "Direct" (3)' || fail "Lowest Safe Z with tool axes does not show Direct"
    printf 'sc-transfer-parts nowhere approach\n' >"$work/host"
    run 2 open Velkor::CamUI::NcmSc --items "$examples/ncm-sc.items" --host "$work/host"
    stderr_mentions 'not a transfer (between-regions, within-regions, initial-final): "nowhere"'
    ;;
noncutting-hole)
    # The hole-machining "Non Cutting Moves" dialog of cylinder milling: the
    # final retract made circular through its own panel, the overlap along
    # the cut; Cancel validates nothing.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::NcmHoleMachining --log --items "$examples/ncm-hole.items" \
        --host "$examples/ncm-hole.host" --script "$examples/ncm-hole.script"
    has_pattern '^JAM:CAM.NcmHoleMachiningEngRet 2\([0-9]+, 4\) -> 0$'
    [ "$(grep -c '^JAM:CAM.NcmHoleMachiningEngRet 2(' "$work/out")" -eq 1 ] || fail "more than the final retract was written"
    shows '          Velkor::UICOMP_enum "Measurement"'
    grep -qF 'Velkor::UICOMP_enum "Measurement" = "Along Cut" (1)' "$work/out" || fail "the overlap is not along the cut"
    grep -q '^NcmSubopBuilder::Validate' "$work/out" && fail "Cancel validated the builder"
    # Thread milling measures axially or along the cut, never as an angle.
    printf 'builder Velkor::CamBuilder::NcmHoleMachining\n' >"$work/host"
    printf 'page "Overlap"\nset "Measurement" "Angle"\n' >"$work/script"
    run 1 open Velkor::CamUI::NcmHoleMachining --items "$examples/ncm-hole.items" --host "$work/host" \
        --script "$work/script"
    stderr_mentions 'it offers 0 "Axial", 1 "Along Cut"'
    # A cylinder-milling builder holding "Axial" shows it and keeps it.
    printf 'hole-overlap 0\n' >"$work/host"
    printf 'page "Overlap"\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::NcmHoleMachining --log --items "$examples/ncm-hole.items" --host "$work/host" \
        --script "$work/script"
    grep -qF 'Velkor::UICOMP_enum "Measurement" = "Axial" (0)' "$work/out" || fail "the held overlap does not show"
    grep -q '^UIFW_binding::SetProperty(.*"overlap_type"' "$work/out" && fail "opening wrote the overlap"
    printf 'page "Retract"\nset-in "Nowhere" "Retract Type" 4\n' >"$work/script"
    run 1 open Velkor::CamUI::NcmHoleMachining --items "$examples/ncm-hole.items" --script "$work/script"
    stderr_mentions 'panel "Nowhere" is not in the dialog'
    ;;
pictures-and-pages)
    # The JSON tree carries each pop-up's own picture and a tab control's page.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::Operation --items "$examples/inheritable.items" \
        --host "$examples/inheritable.host" --script "$examples/inheritable.script" --json
    python3 - "$work/out" <<'PY' || fail "pop-up pictures in JSON"
import json, sys
group = json.load(open(sys.argv[1]))["tree"][0]
pictures = [field["children"][1]["picture"] for field in group["children"]]
assert pictures == ["lock", "unlocked"], pictures
PY
    run 0 open Velkor::CamUI::Cstd --items "$examples/layout.items" --script "$examples/layout.script" --json
    python3 - "$work/out" <<'PY' || fail "active page in JSON"
import json, sys
tabs = [node for node in json.load(open(sys.argv[1]))["tree"] if node["class"] == "Velkor::UICOMP_tabs"]
assert len(tabs) == 1 and tabs[0]["active_page"] == 1, tabs
PY
    ;;
replay)
    # The replay of an operation's tool path, played, paused, stepped and
    # reset by a script, and the motion preview of a machine.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::Operation --log --items "$examples/replay.items" --host "$examples/replay.host" \
        --script "$examples/replay.script"
    has_line "        - RETRACT [selected]"
    shows "        Velkor::UICOMP_button \"Stop\" [insensitive]"
    has_line "EVT_add_workproc(\"proc\") -> 1"
    grep -qF ', (14.3301, 2.5, 0), (0, 0, 1))' "$work/out" || fail "the half circle was not replayed"
    [ "$(grep -c '^EVT_remove_workproc' "$work/out")" -ge 4 ] || fail "the runs did not end"
    # Play and reverse play from the second of two sub-operations without
    # motions start where the motions before them end.
    { cat "$examples/replay.host"; printf 'path-subop PAUSE\npath-event 700\npath-subop COOL\npath-event 700\npath-subop END\npath-line 10 10 20\n'; } \
        >"$work/host"
    printf 'set "Speed" 10\nselect "Sub-Operations" "COOL"\npress Play\nidle 20\nselect "Sub-Operations" "COOL"\npress Reverse Play\nidle 40\n' \
        >"$work/script"
    run 0 open Velkor::CamUI::Operation --log --items "$examples/replay.items" --host "$work/host" --script "$work/script"
    # Where the tool was drawn last before each run began.
    [ "$(awk '/^ToolDisplay::Display\(/ { last = $0; sub(/^[^,]*, /, "", last) }
        /^EVT_add_workproc\(/ { print last }' "$work/out" | sort | uniq -c | tr -s ' ')" = \
        " 2 (10, 10, 10), (0, 0, 1))" ] || fail "play did not start at the end of the motions before the selected one"
    grep -qE '^ToolDisplay::Display\(.*, \(10, 10, 20\), \(0, 0, 1\)\)' "$work/out" || fail "play did not reach the end"
    grep '^ToolDisplay::Display(' "$work/out" | tail -n 1 | grep -qF ', (0, 0, 10), (0, 0, 1))' ||
        fail "reverse play did not reach the start"
    # A press that a running replay does not offer fails the step.
    printf 'press Play\npress Play\n' >"$work/script"
    run 1 open Velkor::CamUI::Operation --items "$examples/replay.items" --host "$examples/replay.host" \
        --script "$work/script"
    stderr_mentions "$work/script:2:"
    run 0 open Velkor::CamUI::SimKimPreviewMotion --log --items "$examples/preview-motion.items" \
        --host "$examples/preview-motion.host" --script "$examples/preview-motion.script"
    has_line "    - B | Rotary | 0.0000"
    has_line "    - C | Rotary | 45.0000 [selected]"
    has_line "IPositionalIsv::SetSpindleAboutPart(true)"
    has_line "UI_SIM_KIM_disable_vq_menu(0)"
    # Idle steps are bounded, one action and the whole script.
    printf '1001 Label\n' >"$work/items"
    for script in 'idle 0' 'idle 1001' 'idle many' "$(yes 'idle 1000' | head -n 11)"; do
        printf '%s\n' "$script" >"$work/script"
        run 2 open Velkor::CamUI::Cstd --items "$work/items" --script "$work/script"
        no_stdout
        stderr_mentions "idle"
    done
    ;;
feature-process)
    # The template browse button: a template part that serves feature
    # processes becomes its value; one of other units and a plain part are
    # refused with their messages; with the data manager active the
    # data-management browser shows and takes a file unchecked.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::TemplateFileBrowser --log --items "$examples/template-browser.items" \
        --host "$examples/template-browser.host" --script "$examples/template-browser.script"
    has_pattern '^Cam::TemplateManager::Load\("/templates", "HOLES", 1\) -> 1981004$'
    has_pattern '^NativeFileBrowser::SetValue\(Velkor::CamUI::NativeTemplateBrowser#[0-9]+, "HOLES"\)$'
    shows 'Velkor::CamUI::KestrumTemplateBrowser "" [hidden]'
    run 0 open Velkor::CamUI::TemplateFileBrowser --log --items "$examples/template-browser.items" \
        --host "$examples/template-browser.host" --script "$examples/template-browser-cancel.script"
    has_line 'mtErrorDialog("Template part error", "Template units incompatible with current part.", 1, 1) -> -2'
    has_line 'mtErrorDialog("Template part error", "Part has no manufacturing environment - | cannot serve as a template.", 2, 1) -> -2'
    grep -q '^NativeFileBrowser::SetValue(' "$work/out" && fail "a refused template became the value"
    { cat "$examples/template-browser.host"; echo 'data-manager on'; } >"$work/host"
    run 0 open Velkor::CamUI::TemplateFileBrowser --log --items "$examples/template-browser.items" \
        --host "$work/host" --script "$examples/template-browser-cancel.script"
    shows 'Velkor::CamUI::NativeTemplateBrowser "" [hidden]'
    grep -q '^Cam::TemplateManager::' "$work/out" && fail "the data-management browser validated a template"
    has_pattern '^JQMgrFileBrowser::IsSelectionValid\(.*"/templates/INCH.prt", 0\) -> 0$'
    ;;
create-feature-process-template)
    # "Template Based" on a counterbore hole, a step and a slot: the builder
    # gets the matched hole and step for the hole's process type, then the
    # step alone; its failure status fails the run, and "Show Information
    # Window" copies the report file, which stays.
    examples=$(dirname "$0")/../../examples
    { cat "$examples/create-feature-process-template.host"; echo "report-folder $work"; } >"$work/host"
    # A report an earlier run left is not written into, nor shown.
    printf 'Creating operations for STALE\n' >"$work/fbm_process_47_1.lis"
    run 0 open Velkor::CamUI::CreateFeatureProcess --log --items "$examples/create-feature-process.items" \
        --host "$work/host" --script "$examples/create-feature-process-template.script"
    has_line 'mtStatusArea("Trying to create feature processes for HOLES for 2 feature(s)")'
    has_pattern '^JAM:CAM\.FeatureProcessBuilder 4\([0-9]+, "/templates/HOLES\.prt", "COUNTERBORE_HOLE"\) -> 0$'
    has_pattern '^JAM:CAM\.FeatureProcessBuilder 11\([0-9]+, 2, [0-9]+, [0-9]+, out, out, out\) -> 0$'
    has_pattern '^JAM:CAM\.FeatureProcessBuilder 4\([0-9]+, "/templates/HOLES\.prt", "STEP"\) -> 0$'
    has_pattern '^JAM:CAM\.FeatureProcessBuilder 11\([0-9]+, 1, [0-9]+, out, out, out\) -> 0$'
    [ "$(grep -c '^JAM(unjournalled):FeatureProcessBuilderStatus 3(' "$work/out")" -eq 2 ] ||
        fail "the statuses were not asked outside the journal once a process type"
    [ "$(grep -c '^JAM:FeatureProcessBuilderStatus 1(' "$work/out")" -eq 2 ] || fail "a status was not released"
    has_line 'mtErrorDialog("Create Feature Process", "Create Feature Process failed. See the Information Window for more details.", 1, 0) -> 3'
    has_line 'base_ListWin_AddLine("Creating operations for COUNTERBORE_HOLE")'
    [ "$(grep -c '^base_ListWin_AddLine("Creating operations for STEP")$' "$work/out")" -eq 2 ] ||
        fail "the report did not hold the step of both process types"
    grep -q 'STALE' "$work/out" && fail "the lines of an earlier run were shown"
    [ "$(cat "$work/fbm_process_47_1.lis")" = "Creating operations for STALE" ] || fail "an earlier report was written into"
    [ -f "$work/fbm_process_47_2.lis" ] || fail "the report file did not stay"
    grep -q '^UI_CAM_session_refresh_all_ont()' "$work/out" && fail "a failed run refreshed the navigator"
    # A warnings status where every feature is served and the hole's geometry
    # has alternative types: no message, the navigator refreshed.
    sed 's/^template-process COUNTERBORE_HOLE 0 2$/template-process COUNTERBORE_HOLE 0 1/' \
        "$examples/create-feature-process-template.host" >"$work/host"
    echo "report-folder $work" >>"$work/host"
    printf '%s\n' 'set "##74Type" "Template Based"' apply cancel >"$work/script"
    run 0 open Velkor::CamUI::CreateFeatureProcess --log --items "$examples/create-feature-process.items" \
        --host "$work/host" --script "$work/script"
    grep -q '^mtErrorDialog(\|^mtWarningDialog(' "$work/out" && fail "a served run with alternatives warned"
    has_line 'UI_CAM_session_refresh_all_ont()'
    ;;
create-feature-process)
    # "Create Feature Process" on the navigator with a counterbore hole and a
    # slot selected: a checked library checks its rules and its parent shows
    # some checked; "Template Based" checks the hole's alternative type; a
    # browsed template that fits the slot becomes the current one; the
    # navigator's geometry view picks the location; Apply stores the checked
    # rule, which the dialog opened again checks. Cancel paths: a template of
    # other units refused, nothing stored without Apply, a library that fails
    # to load told at each switch to "Rule Based".
    examples=$(dirname "$0")/../../examples
    key='HKEY_CURRENT_USER\Software\Tessaline Solutions\###\@@@\General\MFN\CreateFeatureProcess\'
    run 0 open Velkor::CamUI::CreateFeatureProcess --log --items "$examples/create-feature-process.items" \
        --host "$examples/create-feature-process.host" --script "$examples/create-feature-process.script"
    has_pattern '^JAM:CAM\.CAMSetup 47\([0-9]+, out\) -> 0$'
    has_pattern '^EASYTL_app::AddNode\("FBMCP", 0, 1, "COUNTERBORE_HOLE"\)$'
    has_pattern '^UICOMP_enum::set_titles\(Velkor::UICOMP_enum#[0-9]+, 3\)$'
    has_line "REG_store_string(\"$key\", \"Libraries\", \"DRILL_HOLE\")"
    # Picking MILL_GEOM replaced the navigator's selection: Apply identifies
    # the types checked in its body, finds a slot, and the browsed template's
    # slot process type serves it; the run succeeds.
    has_pattern '^JAM:CAM\.FeatureProcessBuilder 2\([0-9]+, 1\) -> 0$'
    has_pattern '^JAM:CAM\.FeatureRecognitionBuilder 27\([0-9]+, 2, "POCKET", "SLOT"\) -> 0$'
    has_pattern '^JAM:CAM\.FeatureProcessBuilder 8\([0-9]+, "MILL_GEOM"\) -> 0$'
    has_pattern '^JAM:CAM\.FeatureProcessBuilder 4\([0-9]+, "/templates/POCKETS\.prt", "SLOT"\) -> 0$'
    has_line 'UI_CAM_session_refresh_all_ont()'
    grep -q '^mtErrorDialog("Create Feature Process"\|^mtWarningDialog(' "$work/out" && fail "the example's Apply did not succeed"
    has_pattern '^JAM:Builder 2\([0-9]+\) -> 0$'
    # The dialog opened again: the stored rule checked, the rest as it was filled.
    shows '        - DRILL_HOLE [checked]'
    shows '        - TAP_HOLE [unchecked]'
    shows '      - Hole Library [partly checked]'
    has_line '  Velkor::UICOMP_enum "Geometry" = "MILL_GEOM" (2)'
    run 0 open Velkor::CamUI::CreateFeatureProcess --log --items "$examples/create-feature-process.items" \
        --host "$examples/create-feature-process.host" --script "$examples/create-feature-process-cancel.script"
    has_line 'mtErrorDialog("Template part error", "Template units incompatible with current part.", 1, 1) -> -2'
    grep -q '^REG_store_string(' "$work/out" && fail "a cancelled dialog stored its state"
    { cat "$examples/create-feature-process.host"; echo 'knowledge-error 3935011'; } >"$work/host"
    printf '%s\n' 'set "##74Type" "Template Based"' 'set "##74Type" "Rule Based"' reopen cancel >"$work/script"
    run 0 open Velkor::CamUI::CreateFeatureProcess --log --items "$examples/create-feature-process.items" \
        --host "$work/host" --script "$work/script"
    [ "$(grep -c '^mtErrorDialog("Error loading knowledge library"' "$work/out")" -eq 3 ] ||
        fail "the failing library was not told at each switch"
    grep -q '^EASYTL_app::AddNode("FBMCP", 0, 1, "Machining Knowledge")' "$work/out" && fail "a failed library filled the tree"
    # Apply "Rule Based" on the two selected features: the builder gets both
    # and the checked rules; the host's states come back.
    run 0 open Velkor::CamUI::CreateFeatureProcess --log --items "$examples/create-feature-process.items" \
        --host "$examples/create-feature-process.host" --script "$examples/create-feature-process-apply.script"
    has_pattern '^JAM:CAM\.FeatureProcessBuilder 5\([0-9]+, 3, "Hole Library", "DRILL_HOLE", "TAP_HOLE"\) -> 0$'
    has_pattern '^JAM:CAM\.FeatureProcessBuilder 11\([0-9]+, 2, [0-9]+, [0-9]+, out, out\) -> 0$'
    has_line 'UI_CAM_session_refresh_all_ont()'
    has_line 'MT_set_working_indicator(false)'
    grep -q '^mtErrorDialog(\|^mtWarningDialog(' "$work/out" && fail "a run without warnings showed a message"
    # The builder refuses a setting: the run ends before any creation and the
    # error goes on to the host once its states are back.
    { cat "$examples/create-feature-process.host"; echo 'answer "feature process location" 4711'; } >"$work/host"
    run 1 open Velkor::CamUI::CreateFeatureProcess --log --items "$examples/create-feature-process.items" \
        --host "$work/host" --script "$examples/create-feature-process-apply.script"
    stderr_mentions "host error 4711"
    grep -q '^JAM:CAM\.FeatureProcessBuilder 11(' "$work/out" && fail "a refused setting still created operations"
    has_line 'MT_set_working_indicator(false)'
    # The builder fails: "Show Information Window" copies the report file,
    # which stays in the report folder.
    { cat "$examples/create-feature-process.host"; echo 'feature-process-outcome 0 2'; echo "report-folder $work"; } >"$work/host"
    printf '%s\n' 'tree-check "Hole Library"' 'answer 3' apply cancel >"$work/script"
    run 0 open Velkor::CamUI::CreateFeatureProcess --log --items "$examples/create-feature-process.items" \
        --host "$work/host" --script "$work/script"
    has_line 'mtErrorDialog("Create Feature Process", "Create Feature Process failed. See the Information Window for more details.", 1, 0) -> 3'
    has_line 'base_ListWin_AddLine("Creating operations for COUNTERBORE_HOLE")'
    has_line 'base_ListWin_AddLine("Creating operations for SLOT")'
    has_line 'ABORT_increment_lock_level()'
    [ -f "$work/fbm_process_47_1.lis" ] || fail "the report file did not stay"
    grep -q '^UI_CAM_session_refresh_all_ont()' "$work/out" && fail "a failed run refreshed the navigator"
    ;;
create-feature-process-recognition)
    # "Create Feature Process" with no feature selected: rule-based Apply
    # recognizes features in the bodies of both milling groups (the derived
    # one included), destroys the recognition builder and hands every feature
    # of the part to the feature process builder; the recognition's lines go
    # to the report file with the run's.
    examples=$(dirname "$0")/../../examples
    { cat "$examples/create-feature-process-recognize.host"; echo "report-folder $work"; } >"$work/host"
    run 0 open Velkor::CamUI::CreateFeatureProcess --log --items "$examples/create-feature-process.items" \
        --host "$work/host" --script "$examples/create-feature-process-recognize.script"
    has_pattern '^JAM:CAM\.CAMSetup 25\([0-9]+, 0, out\) -> 0$'
    has_pattern '^JAM:CAM\.FeatureRecognitionBuilder 2\([0-9]+, 1\) -> 0$'
    has_pattern '^UI_MFM_update_builder_from_registry\([0-9]+\)$'
    has_pattern '^JAM:CAM\.FeatureRecognitionBuilder 5\([0-9]+, 2, [0-9]+, [0-9]+\) -> 0$'
    has_line 'mtStatusArea("2 new feature(s) recognized")'
    has_pattern '^OM_delete_object\(Velkor::CamBuilder::FeatureRecognitionBuilder#[0-9]+\)$'
    has_pattern '^JAM:CAM\.FeatureProcessBuilder 11\([0-9]+, 3, [0-9]+, [0-9]+, [0-9]+, out, out\) -> 0$'
    for line in 'Starting Feature Recognition...' 'Map Features = 1' '2 new feature(s) recognized' \
        'Creating operations for STEP' 'Creating operations for SIMPLE_HOLE'; do
        grep -qxF -- "$line" "$work/fbm_process_47_1.lis" || fail "the report file lacks: $line"
    done
    # The named location WORKPIECE: its own body alone.
    printf '%s\n' 'tree-check "Hole Library"' 'set "Geometry" "WORKPIECE"' apply cancel >"$work/script"
    run 0 open Velkor::CamUI::CreateFeatureProcess --log --items "$examples/create-feature-process.items" \
        --host "$work/host" --script "$work/script"
    has_pattern '^NCGROUP_find_by_name\(Velkor::NCGEOM#[0-9]+, "WORKPIECE"\) -> Velkor::MILL_feature_geom#[0-9]+$'
    has_pattern '^JAM:CAM\.FeatureRecognitionBuilder 5\([0-9]+, 1, [0-9]+\) -> 0$'
    # No milling group: nothing to search, the builder gets no feature.
    grep -v '^milling-group\|^group-body' "$work/host" >"$work/bare"
    run 0 open Velkor::CamUI::CreateFeatureProcess --log --items "$examples/create-feature-process.items" \
        --host "$work/bare" --script "$examples/create-feature-process-recognize.script"
    grep -q '^JAM:CAM\.FeatureRecognitionBuilder 22(' "$work/out" && fail "recognition ran without bodies"
    has_pattern '^ERROR_assertion_failed\(.*\) -> !vecBodies\.empty\(\)$'
    has_pattern '^JAM:CAM\.FeatureProcessBuilder 11\([0-9]+, 0, out, out\) -> 0$'
    # A refused recognition builder: no search, no feature.
    { cat "$work/host"; echo 'answer "feature recognition builder" 4711'; } >"$work/refused"
    run 0 open Velkor::CamUI::CreateFeatureProcess --log --items "$examples/create-feature-process.items" \
        --host "$work/refused" --script "$examples/create-feature-process-recognize.script"
    grep -q '^JAM:CAM\.FeatureRecognitionBuilder ' "$work/out" && fail "a refused recognition builder was set"
    has_pattern '^JAM:CAM\.FeatureProcessBuilder 11\([0-9]+, 0, out, out\) -> 0$'
    # Recognition fails, even with the input-validation code: the error goes
    # on to the host after the host states come back; no message of the dialog.
    { cat "$work/host"; echo 'recognition-error 1990053'; } >"$work/failing"
    run 1 open Velkor::CamUI::CreateFeatureProcess --log --items "$examples/create-feature-process.items" \
        --host "$work/failing" --script "$examples/create-feature-process-recognize.script"
    stderr_mentions ":5: host error 1990053"
    has_pattern '^OM_delete_object\(Velkor::CamBuilder::FeatureRecognitionBuilder#[0-9]+\)$'
    has_line 'UPDATE_set_lock_state(0)'
    has_line 'ABORT_increment_lock_level()'
    has_line 'MT_set_working_indicator(false)'
    has_line 'JAM(unjournalled):ListingWindow 6(0, "") -> 0'
    grep -q '^mtErrorDialog(\|^mtWarningDialog(\|^JAM:CAM\.FeatureProcessBuilder 11(' "$work/out" &&
        fail "a failed recognition was handled by the dialog"
    # "Template Based", "Automatic" and no milling geometry with bodies:
    # identification raises the input-validation error, which goes on to the
    # host after the states come back, without a message of the dialog.
    { cat "$examples/create-feature-process-identify.host"; echo "report-folder $work"; } >"$work/identify"
    run 1 open Velkor::CamUI::CreateFeatureProcess --log --items "$examples/create-feature-process.items" \
        --host "$work/identify" --script "$examples/create-feature-process-identify.script"
    stderr_mentions ":5: host error 1990053"
    has_pattern '^JAM:CAM\.FeatureRecognitionBuilder 2\([0-9]+, 0\) -> 0$'
    has_pattern '^JAM:CAM\.FeatureRecognitionBuilder 27\([0-9]+, 1, "STEP"\) -> 0$'
    has_pattern '^OM_delete_object\(Velkor::CamBuilder::FeatureRecognitionBuilder#[0-9]+\)$'
    has_line 'ABORT_increment_lock_level()'
    has_line 'MT_set_working_indicator(false)'
    has_line 'JAM(unjournalled):ListingWindow 6(0, "") -> 0'
    grep -q '^mtErrorDialog(\|^JAM:CAM\.FeatureProcessBuilder 11(' "$work/out" &&
        fail "a failed identification was handled by the dialog"
    ;;
tools)
    # A milling tool's dialog on a milling tool builder: the previewed tool
    # follows the diameter, a drag of the manipulator, another edit; a
    # cancelled material choice commits nothing, the second choice relabels.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::MillTool --log --items "$examples/tool.items" --host "$examples/tool.host" \
        --script "$examples/tool.script"
    drawn='^ToolDisplay::Display\(Velkor::CamUI::ToolDisplay#[0-9]+, '
    grep -qE "${drawn}\(0, 0, 0\), \(0, 0, 1\)\) -> D=10 FL=0 L=75 R1=0$" "$work/out" ||
        fail "the dialog did not open on the tool of diameter 10"
    grep -qE "${drawn}\(0, 0, 0\), \(0, 0, 1\)\) -> D=12 FL=0 L=75 R1=0$" "$work/out" ||
        fail "the previewed tool did not follow the diameter"
    grep -qE "${drawn}\(0, 0, 50\), \(0, 0, 1\)\) -> D=12 FL=0 L=75 R1=0$" "$work/out" ||
        fail "the previewed tool did not follow the manipulator"
    grep -qE '^IPositionalIsv::DragMove\(\(0, 0, 50\)' "$work/out" || fail "the machine did not follow the tool"
    has_line "UI_CAMMAT_cutter_lib() -> 0"
    sed -n '/^UI_CAMMAT_cutter_lib() -> 0$/,/^UI_CAMMAT_cutter_lib()/p' "$work/out" | grep -q '^JAM:Builder 1' &&
        fail "a cancelled material choice committed the builder"
    shows "Velkor::UICOMP_button \"Material : CARBIDE\""
    # The tool as a part, a cancelled export, the preview switched off and a refresh, Cancel.
    run 0 open Velkor::CamUI::MillTool --log --items "$examples/tool.items" --host "$examples/tool.host" \
        --script "$examples/tool-cancel.script"
    grep -qE '^JAM:CAM.ManageToolPartBuilder 2\([0-9]+, true\) -> 0$' "$work/out" || fail "the tool part is not exported"
    grep -qE '^JAM:CAM.ManageToolPartBuilder 6\([0-9]+, 7002, 9\) -> 0$' "$work/out" || fail "no tool-tip junction"
    has_line "DSS_REGEN_regen_object(7001)"
    has_line "mtStatusArea(\"Export cancelled.  Library not modified.\")"
    # The refresh's own callback hides the tool: it follows the refresh at once.
    awk '/^UICOMP::on_cancel/ { exit } prev == "DSS_REFRSH_refresh_display()" && /^ToolDisplay::Undisplay/ { found = 1 }
        { prev = $0 } END { exit !found }' "$work/out" || fail "the refresh left the tool shown"
    grep -q '^UICOMP::on_cancel(Velkor::CamUI::MillTool#' "$work/out" || fail "Cancel did not reach the dialog"
    # The tool-change block of a turning operation: the turning rows and the head.
    run 0 open Velkor::CamUI::Operation --log --items "$examples/tool-change.items" --host "$examples/tool-change.host" \
        --script "$examples/tool-change.script"
    shows "        Velkor::UICOMP_double \"Angle\""
    shows "      Velkor::UICOMP_enum \"Head Designation\""
    sed '/^log:$/q' "$work/out" | grep -qF '"Z Offset"' && fail "a turning operation shows the Z offset"
    grep -qE '^UICOMP_toggle::set_value\(Velkor::UICOMP_toggle#[0-9]+, true\)$' "$work/out" ||
        fail "typing the tool number did not switch its output on"
    shows "    Velkor::UICOMP_group \"Output\" [collapsed]"
    # Settings and actions that are not ones are refused with their line.
    for setting in 'tool-dimension X 3' 'trackpoint TIP 10 0 1' 'trackpoint TIP -1 0' 'tool-channels 2 LEFT RIGHT'; do
        printf 'param Velkor::CUTTER T1 MILL\n%s\n' "$setting" >"$work/host"
        run 2 open Velkor::CamUI::MillTool --items "$examples/tool.items" --host "$work/host"
        no_stdout
        stderr_mentions "$work/host:2:"
    done
    for action in 'drag-tool 1 2' 'preview maybe' 'pick-csys "Specify Mounting" 0' 'refresh-display now'; do
        printf '%s\n' "$action" >"$work/script"
        run 2 open Velkor::CamUI::MillTool --items "$examples/tool.items" --host "$examples/tool.host" \
            --script "$work/script"
        no_stdout
    done
    # The preview commits the builder itself, unjournalled; a tool of subtype 3
    # stays shown only where the host's displays draw its tracking points.
    for tracking in off on; do
        printf 'tool-subtype 3\ntool-display-tracking %s\n' "$tracking" | cat "$examples/tool.host" - >"$work/host"
        printf 'set 8003 12\n' >"$work/script"
        run 0 open Velkor::CamUI::MillTool --log --items "$examples/tool.items" --host "$work/host" --script "$work/script"
        grep -q '^JAM:Builder 1(' "$work/out" && fail "the preview committed the builder through the journal"
        grep -q '^CamBuilder::Commit(' "$work/out" || fail "the preview did not commit the builder"
        last=$(sed -n '/^ToolDisplay::Display(.*D=12 /,$p' "$work/out" | sed '/^UICOMP::cascade_destroy\|^UIFW_dialog::Close/q' |
            grep -cE '^ToolDisplay::Undisplay\(')
        if [ "$tracking" = on ]; then
            [ "$last" -eq 0 ] || fail "a tool whose tracking points are drawn was hidden"
        else
            [ "$last" -gt 0 ] || fail "a tool of subtype 3 stayed shown without its tracking points"
        fi
    done
    # A tool without a preview has no tool to drag.
    printf 'drag-tool 0 0 1\n' >"$work/script"
    run 1 open Velkor::CamUI::MillTool --items "$examples/tool-change.items" --host "$examples/tool.host" \
        --script "$work/script"
    stderr_mentions "no tool to drag"
    ;;
path-selection)
    # Path segments picked by scripted gestures, under the selection filter
    # and through the range selection, and the range selection as a dialog.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::Operation --log --items "$examples/path-selection.items" \
        --host "$examples/path-selection.host" --script "$examples/path-selection.script"
    shows '      Velkor::CamUI::PathSelection "Select Path Segments"'
    grep -qE '^ToolPathEditorRootContainer::SetFilter\(.*, 2\)$' "$work/out" || fail "the filter was not set"
    grep -qE '^ToolPathEditorRootContainer::AcceptSubop\(.*\) -> false$' "$work/out" || fail "no pick was refused"
    grep -qE '^GIT_set_presel_object\([1-9][0-9]*, 126\)$' "$work/out" || fail "nothing was preselected"
    grep -qE '^TpeRangeSelectionBuilder::SelectRangeBetweenRapids\(.*\) -> 3$' "$work/out" || fail "no range between rapids"
    grep -qE '^TpeRangeSelectionBuilder::SelectRangeFromTo\(.*\) -> 5$' "$work/out" || fail "no range from start to end"
    # Shown again, the path selection draws the events it saved while hidden.
    [ "$(grep -A1 -E '^UICOMP::set_visibility\(Velkor::CamUI::PathSelection#[0-9]+, true\)$' "$work/out" |
        grep -c '^PathDisplay::AddRange')" -ge 2 ] || fail "the saved picks did not come back"
    # A hidden selection cannot be picked from, nor an event beyond the path.
    printf 'pick-path "Start Event" 2\npick-path "Select Path Segments" 8\n' >"$work/script"
    run 1 open Velkor::CamUI::Operation --items "$examples/path-selection.items" \
        --host "$examples/path-selection.host" --script "$work/script"
    stderr_mentions "$work/script:1:"
    stderr_mentions "$work/script:2: the tool path has no event 8 (it has 8)"
    for script in 'pick-path Selections 2' 'pick-path "Selections"' 'pick-path "Selections" -1' \
        'preselect-path "Selections" 1 2' 'reset-path-picks "Selections" 1'; do
        printf '%s\n' "$script" >"$work/script"
        run 2 open Velkor::CamUI::Operation --items "$examples/path-selection.items" \
            --host "$examples/path-selection.host" --script "$work/script"
        no_stdout
        stderr_mentions "$work/script:1:"
    done
    # The range selection as a dialog: OK waits for a selected event; Cancel closes it.
    printf 'set "Graphics Selection" 1\nok\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::TpeRangeSelection --log --items "$examples/path-selection.items" --script "$work/script"
    grep -qE '^TpeRangeSelectionBuilder::SetSelectionMethod\(.*, 1\)$' "$work/out" || fail "the method was not set"
    grep -q '^CamBuilder::Commit' "$work/out" && fail "the refused OK committed"
    grep -q '^UIFW_dialog::Close' "$work/out" || fail "Cancel did not close the dialog"
    ;;
edit-actions)
    # The edit actions beside the navigator: a move with its preview
    # confirmed, an extension refused and cancelled back to its mark, a
    # reverse; then a failed move kept open and cancelled, and a failed reverse.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::Operation --log --items "$examples/edit-actions.items" \
        --host "$examples/edit-actions.host" --script "$examples/edit-actions.script"
    has_line '    Velkor::UICOMP_button "Gouge Check" [icon gouge_check]'
    [ "$(grep -c '^DISP_OBJ_create_object(.*) -> [1-9]' "$work/out")" -eq 2 ] || fail "no preview of the two cuts"
    has_pattern '^JAM:CAM.ToolPathEditorBuilder 17\([0-9]+\) -> 0$'
    grep -q '^JAM:CAM.ToolPathEditorBuilder 30' "$work/out" && fail "the refused extension was applied"
    has_pattern '^JAM:Session 6\(2\) -> 0$'
    has_pattern '^JAM:CAM.ToolPathEditorBuilder 43\([0-9]+\) -> 0$'
    has_pattern '^ToolPathEditorRootContainer::SetReversedStart\('
    run 0 open Velkor::CamUI::Operation --log --items "$examples/edit-actions.items" \
        --host "$examples/edit-actions-failed.host" --script "$examples/edit-actions-failed.script"
    has_pattern '^JAM:CAM.ToolPathEditorBuilder 17\([0-9]+\) -> raised$'
    has_pattern '^mtErrorDialog\("Move", "Error 1234", 1, 0\)'
    has_pattern '^JAM:Session 6\(1\) -> 0$'
    has_pattern '^JAM:CAM.ToolPathEditorBuilder 43\([0-9]+\) -> 5$'
    has_pattern '^JAM:Session 6\(2\) -> 0$'
    grep -q '^ToolPath::CompleteEdit' "$work/out" && fail "a failed action was completed"
    # Gouge check, trim and extension with its arrow turned round, each
    # confirmed; a trim and a gouge check cancelled back to their marks.
    run 0 open Velkor::CamUI::Operation --log --items "$examples/edit-actions.items" \
        --host "$examples/edit-actions-checks.host" --script "$examples/edit-actions-checks.script"
    has_line 'mtStatusAreaImmediate("2 gouges found")'
    has_pattern '^ToolPathEditorBuilder::MoveGougesToClearancePlane\(Velkor::CamBuilder::ToolPathEditorBuilder#[0-9]+\) -> 2$'
    has_pattern '^ToolPathEditorBuilder::Trim\(Velkor::CamBuilder::ToolPathEditorBuilder#[0-9]+, 0\) -> 2 4$'
    has_pattern '^ToolPathEditorBuilder::SetCurrentIndex\(Velkor::CamBuilder::ToolPathEditorBuilder#[0-9]+, 1\)$'
    [ "$(grep -c '^ToolPath::CompleteEdit' "$work/out")" -eq 3 ] || fail "not three confirmed edits"
    has_pattern '^JAM:CAM.ToolPathEditorBuilder 53\([0-9]+, [0-9]+\) -> 0$'
    has_pattern '^JAM:Axis 9\([0-9]+, [0-9]+\) -> 0$'
    has_line 'UI_ABC_set_associative_option(1) -> 0'
    has_pattern '^JAM:Session 6\(3\) -> 0$'
    has_pattern '^JAM:Session 6\(5\) -> 0$'
    # The trim boundaries asked for again while nothing is picked: with no
    # answer left in the script the step fails, naming the dialog.
    printf 'select "Sub-Operations" "CUT1"\nin-next-dialog set "Geometry" "Boundary"\n' >"$work/script"
    printf 'in-next-dialog press "Specify Trim Boundary"\npress Trim\nend-next-dialog\ncancel\n' >>"$work/script"
    run 1 open Velkor::CamUI::Operation --items "$examples/edit-actions.items" \
        --host "$examples/edit-actions-checks.host" --script "$work/script"
    stderr_mentions 'the host dialog "geometry selection" was answered with its default 1000 times in one step'
    ;;
drill-tools)
    # The step drill: a step added after the selected one, edited, moved
    # first (the moved step is the selected one), and OK commits the builder
    # that holds the three steps.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::DrillStepTool --log --items "$examples/step-drill.items" --host "$examples/step-drill.host" \
        --script "$examples/step-drill.script"
    has_pattern '^JAM:CAM.StepParamsBuilder 1\([0-9]+, 1, 8, 12, 118, 0, out\) -> 0$'
    has_pattern '^JAM:CAM.StepParamsBuilder 2\([0-9]+, 1, 9, 16, 118, 0\) -> 0$'
    has_line "      - | 1 | 10.000000 | 20.000000 | 118.000000 | 0.500000 [selected]"
    has_line "      - | 3 | 9.000000 | 16.000000 | 118.000000 | 0.000000"
    has_pattern '^JAM:Builder 1\([0-9]+\) -> 0$'
    # A refused deletion keeps its row and reports the code; Cancel commits nothing.
    printf 'param Velkor::CUTTER SD STEP_DRILL\ndrill-step 8 12 118 0\ndrill-step-refused 3 7\n' >"$work/host"
    printf 'delete "Drill Steps" 0\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::DrillStepTool --log --items "$examples/step-drill.items" --host "$work/host" \
        --script "$work/script"
    has_error Velkor::CamUI::DrillStepTool "7, \"\", 0)"
    grep -q '^JAM:Builder 1' "$work/out" && fail "Cancel committed the step drill"
    grep -q '^UICOMP::on_cancel(Velkor::CamUI::DrillStepTool#' "$work/out" || fail "Cancel did not reach the dialog"
    # A tap's refused holder type is reported and the choice shows the builder's again.
    printf '8049\n8094\n' >"$work/items"
    printf 'param Velkor::CUTTER TAP TAP\ntap-choices 0 1\ndrill-choice-refused 5\n' >"$work/host"
    printf 'set 8049 1\nset 8094 0\nok\n' >"$work/script"
    run 0 open Velkor::CamUI::DrillTapTool --log --items "$work/items" --host "$work/host" --script "$work/script"
    has_pattern '^JAM:CAM.DrillTapToolBuilder 4\([0-9]+, 0\) -> 5$'
    has_error Velkor::CamUI::DrillTapTool "5, \"\", 0)"
    has_pattern '^UICOMP_enum::set_value\(Velkor::UICOMP_enum#[0-9]+, 1\)$'
    # A thread mill of a user-defined form shows its name until NPT is chosen.
    printf '8048\n8124\n' >"$work/items"
    printf 'param Velkor::CUTTER TM THREAD_MILL\nthread-form 17\nthread-form-name M8-SPECIAL\n' >"$work/host"
    printf 'set "Form Name" M8-OTHER\nset 8048 NPT\nset "Form Name" none\n' >"$work/script"
    run 1 open Velkor::CamUI::DrillThreadMillTool --log --items "$work/items" --host "$work/host" --script "$work/script"
    has_pattern '^JAM:CAM.DrillThreadMillToolBuilder 2\([0-9]+, 8\) -> 0$'
    stderr_mentions "$work/script:3:"
    # Every drilling tool kind opens on its builder and shows its picture.
    printf '8002\n8015\n' >"$work/items"
    printf 'param Velkor::CUTTER D1 DRILL\n' >"$work/host"
    for kind in DrillStdTool:drillingtool_diagram DrillCenterBellTool:center3_drill_schema \
        DrillCounterboreTool:counter_bor2_schema DrillCtskTool:counter_sink2_schema \
        DrillReamerTool:machine_reamer2_schema DrillSpotdrillTool:spot2_drill_schema \
        DrillSpotfaceTool:spot_face_schema.bmp DrillStepTool:step2_drill_schema DrillTapTool:tapping2_schema \
        DrillThreadMillTool:thread2_mill_schema DrillBurnishingTool:drillingtool_diagram \
        DrillBackSpotfacingTool:drillingtool_diagram DrillBoreTool:boring_tool; do
        run 0 open "Velkor::CamUI::${kind%%:*}" --log --items "$work/items" --host "$work/host"
        has_pattern "^UICOMP_label::set_image\(Velkor::UICOMP_label#[0-9]+, \"${kind#*:}\"\)$"
    done
    # The milling tool's "Tracking Points": a name the builder made unique,
    # an added copy under its own name, a move; then a refused edit and Cancel.
    run 0 open Velkor::CamUI::MillingTrackpointList --log --items "$examples/tracking-points.items" \
        --host "$examples/tracking-points.host" --script "$examples/tracking-points.script"
    has_line "UIFW::ShowWarning(\"Duplicate tracking point name. A unique name was generated.\")"
    has_line "    - | TIP_1 | 12.000000 | 3.000000 | 1.500000 | 4 | 7"
    has_line "    - | TIP_2 | 10.000000 | 0.000000 |  |  |  [selected]"
    has_pattern '^JAM:CAM.MillingTrackpointBuilder 4\([0-9]+, 2\) -> 0$'
    cp "$examples/tracking-points.host" "$work/host"
    printf 'milling-trackpoint-refused 2 9\n' >>"$work/host"
    printf 'edit "Tracking Points" 0 "Diameter" 11\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::MillingTrackpointList --log --items "$examples/tracking-points.items" --host "$work/host" \
        --script "$work/script"
    has_error Velkor::CamUI::MillingTrackpointList "9, \"\", 0)"
    has_line "    - | TIP | 10.000000 | 0.000000 |  |  |  [selected]"
    # Settings that are not ones are refused with their line.
    for setting in 'param Velkor::CUTTER SD STEP_DRILL|drill-step 0 1 1 1|DrillStepTool' \
        'param Velkor::CUTTER SD STEP_DRILL|drill-step-limit 0|DrillStepTool' \
        'param Velkor::CUTTER SD STEP_DRILL|drill-step-refused 6 1|DrillStepTool' \
        'param Velkor::CUTTER TAP TAP|tap-choices 2 0|DrillTapTool' \
        'param Velkor::CUTTER TM THREAD_MILL|thread-form 18|DrillThreadMillTool' \
        'param Velkor::CUTTER D1 DRILL|drill-step 8 1 1 1|DrillStdTool' \
        '# no tool|milling-trackpoint TIP -1 0 - - -|MillingTrackpointList' \
        '# no tool|milling-trackpoint TIP 1 0 x - -|MillingTrackpointList' \
        '# no tool|milling-trackpoint TIP 1 0 - 2.5 -|MillingTrackpointList'; do
        printf '%s\n' "$setting" | awk -F'|' '{ print $1; print $2 }' >"$work/host"
        run 2 open "Velkor::CamUI::${setting##*|}" --items "$work/items" --host "$work/host"
        no_stdout
        stderr_mentions "$work/host:2:"
    done
    ;;
milling-tools)
    # An end mill held by two steps: a step added after the first and edited
    # (its taper angle follows its upper diameter), the steps reordered, the
    # shank defined, the subtype changed to a ball mill, OK commits the tool.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::MillTool --log --items "$examples/milling-tool.items" --host "$examples/milling-tool.host" \
        --script "$examples/milling-tool.script"
    grep -qE '^JAM:CAM.HolderSectionBuilder 12\([0-9]+, 1, 32, 40, 0, 1, out\) -> 0$' "$work/out" ||
        fail "the step was not added after the first"
    grep -qE '^JAM:CAM.HolderSectionBuilder 3\([0-9]+, 1, 32, 20, 11.3099, 1\) -> 0$' "$work/out" ||
        fail "the taper angle did not follow the upper diameter"
    grep -qE '^JAM:CAM.HolderSectionBuilder 8\([0-9]+, 1\) -> 0$' "$work/out" || fail "the step did not move up"
    has_line "      - | 1 | 32.000000 | 40.000000 | 32.000000 | 0.000000 | 2.000000 [selected]"
    has_line "      - | 3 | 32.000000 | 20.000000 | 40.000000 | 11.309932 | 1.000000"
    grep -qE '^JAM:CAM.MillToolBuilder 2\([0-9]+, 4\) -> 0$' "$work/out" || fail "the subtype was not written"
    shows "  Velkor::UICOMP_double \"(D) Ball Diameter\""
    grep -qE '^JAM:Builder 1\([0-9]+\) -> 0$' "$work/out" || fail "OK did not commit the tool"
    # A refused deletion keeps the step; the customisation warning declined
    # keeps the subtype; the "Holder" sub-dialog cancelled; Cancel.
    run 0 open Velkor::CamUI::MillTool --log --items "$examples/milling-tool.items" \
        --host "$examples/milling-tool-cancel.host" --script "$examples/milling-tool-cancel.script"
    has_error Velkor::CamUI::MillTool "23, \"\", 0)"
    has_line "      - | 1 | 32.000000 | 40.000000 | 32.000000 | 0.000000 | 1.000000 [selected]"
    has_line "mtWarningDialog(\"Warning\", \"Customization will be removed.\", 1, 1) -> -3"
    grep -q '^rm221' "$work/out" && fail "a declined warning removed the customisation"
    grep -qE '^JAM:CAM.MillToolBuilder 2\([0-9]+, 1\) -> 0$' "$work/out" || fail "the former subtype was not kept"
    has_line "UI_PARAM__run_subdialog(true, 7, \"Holder\", \"Specify Holder parameters\")"
    # The log tells the items the sub-dialog opened on.
    has_line "UI_PARAM__run_subdialog items(\"8093 ; 8092 Holder; 1000 ; 8110 ; 8109 ; 8111 ; 8112 \")"
    grep -q '^UICOMP::on_cancel(Velkor::CamUI::MillTool#' "$work/out" || fail "Cancel did not reach the dialog"
    # A form cutter's sections: one added and edited; a refused deletion keeps
    # its row and is shown at the list's next event.
    printf 'param Velkor::CUTTER FORM_1 MILL\nudt-section 10 0 2 90\nudt-refuse 3 41\n' >"$work/host"
    printf '8002\n8116\n' >"$work/items"
    printf 'select-row "" 0\nadd ""\nedit "" 1 "(LL) Line Length" 4\ndelete "" 0\nselect-row "" 0\nok\n' >"$work/script"
    run 0 open Velkor::CamUI::MillFormTool --log --items "$work/items" --host "$work/host" --script "$work/script"
    grep -qE '^JAM:CAM.UdtSectionBuilder 7\([0-9]+, 1, 4, 0, 2, 90\) -> 0$' "$work/out" || fail "the section was not changed"
    has_error Velkor::CamUI::MillFormTool "41, \"\", 0)"
    has_line "      - | 1 | 10.000000 | 0.000000 | 2.000000 | 90.000000 [selected]"
    has_line "      - | 2 | 4.000000 | 0.000000 | 2.000000 | 90.000000"
    # Each milling tool kind opens on its own builder.
    printf 'param Velkor::CUTTER CUTTER_1 MILL\nholder-step 20 10 0 0\n' >"$work/host"
    for kind in MillingTool BarrelTool TTool MillFormTool; do
        run 0 open "Velkor::CamUI::$kind" --log --items "$examples/milling-tool.items" --host "$work/host"
        grep -q "^Velkor::CamUI::$kind \"\"" "$work/out" || fail "$kind did not open"
    done
    ;;
navigator)
    # The navigator of an operation with a group of sub-operations: Cut,
    # Paste, Delete, undo to their marks and replay; a locked sub-operation
    # may not be deleted; cut content not pasted goes back when the dialog
    # is cancelled; a move page of the test support library opens on the
    # move page base.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::Operation --log --items "$examples/navigator.items" --host "$examples/navigator.host" \
        --script "$examples/navigator.script"
    has_line "operation outline(APPROACH | PASS |   CUT1 |   CUT2)"
    has_line "operation outline(APPROACH | RETRACT | PASS |   CUT1 |   CUT2)"
    has_line "UNDO_VQ_undo_to_mark(3, \"Delete Action\")"
    has_line "operation outline(APPROACH | PASS |   CUT1 |   CUT2 | RETRACT)"
    has_line "      - GENERIC_MOTION_1"
    has_line "        - PASS"
    grep -q '^SubopTreeRoot::AllowDeleteSubops(.*) -> false$' "$work/out" || fail "the locked approach could be deleted"
    grep -q '^EVT_add_workproc("proc")' "$work/out" || fail "nothing was replayed"
    # A locked sub-operation: Delete and Cut cannot be pressed.
    printf 'select "Sub-Operations" "APPROACH"\npress Delete\n' >"$work/script"
    run 1 open Velkor::CamUI::Operation --items "$examples/navigator.items" --host "$examples/navigator.host" \
        --script "$work/script"
    stderr_mentions "$work/script:2:"
    # Cut and Cancel: the dialog puts the cut retract back at the end.
    printf 'select "Sub-Operations" "RETRACT"\npress ##62Cut\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::Operation --log --items "$examples/navigator.items" --host "$examples/navigator.host" \
        --script "$work/script"
    grep -q '^SubopRootContainer::Insert(.*, "RETRACT", "") -> true$' "$work/out" || fail "the cut retract was lost"
    # So it is when its paste was undone.
    printf 'select "Sub-Operations" "RETRACT"\npress ##62Cut\nselect "Sub-Operations" "APPROACH"\npress Paste\nundo "Paste Action"\ncancel\n' \
        >"$work/script"
    run 0 open Velkor::CamUI::Operation --log --items "$examples/navigator.items" --host "$examples/navigator.host" \
        --script "$work/script"
    sed -n '/^UNDO_VQ_undo_to_mark(.*"Paste Action")$/,$p' "$work/out" |
        grep -q '^SubopRootContainer::Insert(.*, "RETRACT", "") -> true$' || fail "the retract whose paste was undone was lost"
    # A Copy undone leaves nothing to paste: Copy can be pressed again.
    printf 'select "Sub-Operations" "RETRACT"\npress Copy\nundo "Copy Action"\nselect "Sub-Operations" "RETRACT"\npress Copy\n' \
        >"$work/script"
    run 0 open Velkor::CamUI::Operation --items "$examples/navigator.items" --host "$examples/navigator.host" \
        --script "$work/script"
    # Cut and Delete leave the parent row selected.
    for action in '##62Cut' Delete; do
        printf 'select "Sub-Operations" "RETRACT"\npress %s\n' "$action" >"$work/script"
        run 0 open Velkor::CamUI::Operation --items "$examples/navigator.items" --host "$examples/navigator.host" \
            --script "$work/script"
        has_line "      - GENERIC_MOTION_1 [selected]"
    done
    # While the replay plays, neither a row nor a segment can be picked nor
    # a button pressed; once stopped, they can.
    printf 'press Play\nselect "Sub-Operations" "RETRACT"\npick-path "Select Path Segments" 4\nset "Selection Filter" Edited\npress Stop\nselect "Sub-Operations" "RETRACT"\npress Delete\noutline\n' \
        >"$work/script"
    run 1 open Velkor::CamUI::Operation --log --items "$examples/navigator.items" --host "$examples/navigator.host" \
        --script "$work/script"
    stderr_mentions "$work/script:2: tree \"Sub-Operations\" is insensitive"
    stderr_mentions "$work/script:3: selection \"Select Path Segments\" is insensitive"
    stderr_mentions "$work/script:4:"
    [ "$(wc -l <"$work/err")" -eq 3 ] || fail "more steps failed than those during the replay"
    has_line "operation outline(APPROACH | PASS |   CUT1 |   CUT2)"
    # So at the path's end, and after a failure while it plays, which ends the run.
    printf 'press Play\nidle 40\nselect "Sub-Operations" "RETRACT"\npress Delete\noutline\n' >"$work/script"
    run 0 open Velkor::CamUI::Operation --log --items "$examples/navigator.items" --host "$examples/navigator.host" \
        --script "$work/script"
    has_line "operation outline(APPROACH | PASS |   CUT1 |   CUT2)"
    { cat "$examples/navigator.host"; printf 'replay-error 3520016 replay failed\n'; } >"$work/host"
    printf 'press Play\nidle 5\nselect "Sub-Operations" "RETRACT"\npress Delete\npress Play\noutline\n' >"$work/script"
    run 1 open Velkor::CamUI::Operation --log --items "$examples/navigator.items" --host "$work/host" --script "$work/script"
    stderr_mentions "$work/script:2: host error 3520016: replay failed"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "a step after the failure failed"
    has_line "operation outline(APPROACH | PASS |   CUT1 |   CUT2)"
    # Undo marks are named; one that was never set cannot be undone to.
    for script in 'undo "Paste Action"|1|no undo mark "Paste Action"' 'undo Paste|2|undo needs one quoted' \
        'outline now|2|outline takes nothing'; do
        printf '%s\n' "${script%%|*}" >"$work/script"
        rest=${script#*|}
        run "${rest%%|*}" open Velkor::CamUI::Operation --items "$examples/navigator.items" \
            --host "$examples/navigator.host" --script "$work/script"
        stderr_mentions "${rest#*|}"
    done
    printf 'subop-group PASS CUT1 CUT1\n' >"$work/host"
    run 2 open Velkor::CamUI::Operation --items "$examples/navigator.items" --host "$work/host"
    stderr_mentions "named twice"
    # The move page base opens on a move command; without a root container
    # the page has no builder of its own, and its Motion group writes nothing.
    printf '1 Move\n' >"$work/items"
    printf 'set "Motion Type" Return\ncancel\n' >"$work/script"
    run 0 --test-library "$test_library" open Velkor::CamUI::MoveTestPage --log --items "$work/items" --script "$work/script"
    shows 'Velkor::UICOMP_group "Motion" [collapsed]'
    grep -q '^JAM:CAM.MoveBuilder' "$work/out" && fail "a page without a builder wrote to one"
    ;;
gmc-op)
    # The generic motion operation with a machine for simulation: a delta
    # move made in "Create Move" joins the operation after CUT1 through the
    # dialog's interface; the next "Create Move" preselects the delta move
    # and is cancelled; "Probing Parameters" opens on the operation's own.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::GmcOp --log --items "$examples/gmc-op.items" --host "$examples/gmc-op.host" \
        --script "$examples/gmc-op.script"
    shows 'Velkor::CamUI::SubopNav "Subop Navigator"'
    shows '    Velkor::UICOMP_label "Add New Sub-Operation"'
    shows '    Velkor::UICOMP_enum "Visualization"'
    shows 'Velkor::UICOMP_button "Probing Parameters"'
    has_pattern '^SubopRootContainer::SetApi\(Velkor::CamBuilder::SubopRootContainer#[0-9]+, ptr\)$'
    has_pattern '^JAM:CAM.Operation 2\([0-9]+, [0-9]+, [0-9]+\) -> 0$'
    [ "$(grep -c '^operation outline(APPROACH | CUT1 | MOVE_1)$' "$work/out")" -eq 2 ] ||
        fail "the delta move is not the one move after CUT1 after both Adds"
    # The second "Create Move" shows the delta move before anyone chooses.
    awk '/^UIFW_create_command\("Velkor::CamUI::CreateSubopMove"/ { n++ }
         n == 2 { print }
         n == 2 && /^UIFW_dialog::Close\(Velkor::CamUI::CreateSubopMove/ { exit }' "$work/out" > "$work/second"
    grep -q '^UIFW_type_block::select(1)$' "$work/second" || fail "the second Create Move does not preselect Delta Move"
    has_pattern '^GmcOpBuilder::GetProbeParamsBuilder\(Velkor::CamBuilder::GmcOpBuilder#[0-9]+\) -> Velkor::CamBuilder::ProbeParamsBuilder#[0-9]+$'
    has_pattern '^UIFW_edit_command\("Velkor::CamUI::ProbeParams", Velkor::CamBuilder::ProbeParamsBuilder#[0-9]+\)$'
    # Closed, it takes its interface back and deletes the machine simulation at once.
    has_pattern '^SubopRootContainer::SetApi\(Velkor::CamBuilder::SubopRootContainer#[0-9]+, null\)$'
    has_pattern '^UPDATE_delete_objects_immediately\(1, Velkor::CamUI::SubopSimConnect#[0-9]+\)$'
    # Without a machine for simulation the animation replays the tool: no
    # "Visualization", no machine simulation to delete.
    grep -v '^sim-machine' "$examples/gmc-op.host" > "$work/no-machine.host"
    printf 'cancel\n' > "$work/cancel.script"
    run 0 open Velkor::CamUI::GmcOp --log --items "$examples/gmc-op.items" --host "$work/no-machine.host" \
        --script "$work/cancel.script"
    shows 'Velkor::CamUI::Animation "Animation"'
    without_values | grep -qF 'Velkor::UICOMP_enum "Visualization"' && fail "a replay without a machine offers Visualization"
    grep -q '^UPDATE_delete_objects_immediately' "$work/out" && fail "nothing was there to delete at once"
    has_pattern '^SubopRootContainer::SetApi\(Velkor::CamBuilder::SubopRootContainer#[0-9]+, null\)$'
    ;;
customized-move)
    # A customised move page of the test support library on a move builder
    # that declares nested groups, an optional depth that is off and an
    # option list: the rows stand in their groups, and the example switches
    # the depth on, edits it, picks the target and changes the direction.
    examples=$(dirname "$0")/../../examples
    run 0 --test-library "$test_library" classes
    has_line "Velkor::CamUI::CustomizedMoveTestPage${tab}Velkor::CamUI::CustomizedMove${tab}Velkor::CamUI::CustomizedMoveTestPage${tab}0x1200${tab}0x80000001${tab}1${tab}yes"
    run 0 --test-library "$test_library" open Velkor::CamUI::CustomizedMoveTestPage --log \
        --items "$examples/customized-move.items" --host "$examples/customized-move.host" \
        --script "$examples/customized-move.script"
    shows 'Velkor::UICOMP_group "Approach"'
    shows '  Velkor::UICOMP_group "Clearance" [collapsed]'
    has_line '    Velkor::UICOMP_toggle "Depth " = on'
    has_line '    Velkor::UICOMP_double "Depth" = 7.5'
    has_line '  Velkor::UICOMP_point "Target" = 1 2 3'
    has_line 'Velkor::UICOMP_enum "Direction" = "Conventional" (1)'
    has_pattern '^JAM:CAM.MoveBuilder 15\([0-9]+, "depth", out\) -> 0$'
    has_pattern '^JAM:CAM.UdeParameter 4\([0-9]+, true\) -> 0$'
    has_pattern '^JAM:CAM.UdeParameter 8\([0-9]+, 7.5\) -> 0$'
    has_pattern '^JAM:CAM.UdeParameter 16\([0-9]+, [1-9][0-9]*\) -> 0$'
    has_pattern '^JAM:CAM.UdeParameter 22\([0-9]+, "Conventional"\) -> 0$'
    # A new move: the tool waits, hidden, where the previous move ends.
    has_pattern '^UICOMP::set_visibility\(Velkor::CamUI::MillToolDisplayDynamic#[0-9]+, false\)$'
    has_pattern '^ToolDisplay::Display\(Velkor::CamUI::ToolDisplay#[0-9]+, \(10, 0, 0\), \(0, 0, 1\)\)$'
    # Cancel after the depth is switched on: the page wrote the flag, no value.
    printf 'set "Depth " true\ncancel\n' >"$work/script"
    run 0 --test-library "$test_library" open Velkor::CamUI::CustomizedMoveTestPage --log \
        --items "$examples/customized-move.items" --host "$examples/customized-move.host" --script "$work/script"
    has_pattern '^JAM:CAM.UdeParameter 4\([0-9]+, true\) -> 0$'
    grep -q '^JAM:CAM.UdeParameter 8' "$work/out" && fail "a cancelled page wrote a value"
    has_pattern '^UICOMP::on_cancel\(Velkor::CamUI::CustomizedMoveTestPage#[0-9]+\)$'
    # The move collection refuses the page's builder, or there is no root
    # container: the Motion group alone, and its changes write nothing.
    { cat "$examples/customized-move.host"; printf 'answer "move collection" 1\n'; } >"$work/host"
    printf 'set "Motion Type" Return\nok\n' >"$work/script"
    for host in "$work/host" "$examples/customized-move.items"; do
        [ "$host" = "$work/host" ] || printf 'move-items 4295\n' >"$work/host"
        run 0 --test-library "$test_library" open Velkor::CamUI::CustomizedMoveTestPage --log \
            --items "$examples/customized-move.items" --host "$work/host" --script "$work/script"
        shows 'Velkor::UICOMP_group "Motion" [collapsed]'
        grep -qF '"Approach"' "$work/out" && fail "a page without builder shows rows"
        grep -q '^JAM:CAM.MoveBuilder [0-9]' "$work/out" && fail "a page without builder wrote to one"
    done
    ;;
vector-delta-circular-pages)
    # The along-vector, delta and circular move pages open by class name on
    # the stand-in move command. Delta: deltas in the machine coordinate
    # system, rounded to three places, OK; circular: a sweep typed in
    # degrees, an arc axis given and dropped, an end at a point, Cancel.
    examples=$(dirname "$0")/../../examples
    run 0 classes
    for entry in VectorDistanceMove:80000007:7 DeltaMove:80000007:7 CircularAboutAxisMove:8000000D:13; do
        page=${entry%%:*} rest=${entry#*:}
        has_line "Velkor::CamUI::$page${tab}Velkor::CamUI::CustomizedMove${tab}Velkor::CamUI::$page${tab}0x1200${tab}0x${rest%%:*}${tab}${rest#*:}${tab}yes"
    done
    run 0 open Velkor::CamUI::DeltaMove --log --items "$examples/move-delta.items" --host "$examples/move-delta.host" \
        --script "$examples/move-delta.script"
    has_line 'Velkor::UICOMP_group "Coordinates"'
    has_line '  Velkor::UICOMP_enum "" = "MCS" (1)'
    has_line '  Velkor::UICOMP_double "Delta XM" = 12.5'
    has_line '  Velkor::UICOMP_double "Delta ZM" = 0'
    has_line 'Velkor::UICOMP_group "Settings" [collapsed]'
    has_line '    Velkor::UICOMP_enum "Rounding" = ".001" (7)'
    # The builder holds the machine intent the labels now name, and the rounding.
    has_pattern '^DeltaMoveBuilder::GetIntent\(Velkor::CamBuilder::DeltaMoveBuilder#[0-9]+\) -> 1$'
    has_pattern '^JAM:CAM.RoundPointBuilder 2\([0-9]+, true\) -> 0$'
    has_pattern '^JAM:CAM.RoundPointBuilder 4\([0-9]+, 7\) -> 0$'
    has_pattern '^UICOMP::on_apply\(Velkor::CamUI::DeltaMove#[0-9]+\)$'
    # Without the extended settings there is no rounding.
    grep -v '^move-extended' "$examples/move-delta.host" >"$work/host"
    printf 'set "" WCS\nok\n' >"$work/script"
    run 0 open Velkor::CamUI::DeltaMove --items "$examples/move-delta.items" --host "$work/host" --script "$work/script"
    has_line '  Velkor::UICOMP_double "Delta XC" = 5'
    grep -q '"Settings"' "$work/out" && fail "a delta page without the extended settings shows Settings"
    run 0 open Velkor::CamUI::CircularAboutAxisMove --log --items "$examples/move-circular.items" \
        --host "$examples/move-circular.host" --script "$examples/move-circular.script"
    has_line '  Velkor::UICOMP_enum "Arc Axis Type" = "Tool Vector" (0)'
    has_line '  Velkor::UICOMP_vector "Specify Arc Axis Vector" = 0 0 0 [hidden]'
    has_line '  Velkor::UICOMP_double "Sweep Angle" = 90 [hidden]'
    has_line '  Velkor::UICOMP_point "End Point" = 5 5 0 [label "##06End Point"]'
    has_line '  Velkor::UICOMP_group "Extend Motion End" [collapsed]'
    # The pi the builder held showed as 180 degrees; 90 typed reach it as radians.
    has_pattern '^UICOMP_doubleFactory::Create\("Sweep Angle", 180, 0\)'
    has_pattern '^CircularAboutAxisMoveBuilder::SetSweepAngle\(Velkor::CamBuilder::CircularAboutAxisMoveBuilder#[0-9]+, 1.5708\)$'
    has_pattern '^UIFW::SetFocus\(Velkor::UICOMP_vector#[0-9]+\)$'
    has_pattern '^JAM:CAM.CircularAboutAxisMoveBuilder 6\([0-9]+, 0\) -> 0$'
    has_pattern '^UIFW::SetFocus\(Velkor::UICOMP_point#[0-9]+\)$'
    has_pattern '^UICOMP::on_cancel\(Velkor::CamUI::CircularAboutAxisMove#[0-9]+\)$'
    # A refused drop of the arc axis is told, and the axis stays specified.
    { cat "$examples/move-circular.host"; printf 'refuse CAM.CircularAboutAxisMoveBuilder 6 5\n'; } >"$work/host"
    printf 'set "Arc Axis Type" "Specify Vector"\nset "Specify Arc Axis Vector" 0 0 1\nset "Arc Axis Type" "Tool Vector"\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::CircularAboutAxisMove --log --items "$examples/move-circular.items" --host "$work/host" \
        --script "$work/script"
    has_pattern '^UIFW::error\([^,]*, 5, "", 0\)$'
    has_line '  Velkor::UICOMP_enum "Arc Axis Type" = "Specify Vector" (1)'
    has_line '  Velkor::UICOMP_vector "Specify Arc Axis Vector" = 0 0 1'
    # Along a vector to a point: the distance gives way to the end point.
    printf 'move-root\nmove-before 10 0 0 0 0 1\n' >"$work/host"
    printf 'set "Vector" 1 0 0\nset "Motion End" "##56Point"\nset "##56Point" 30 0 0\nok\n' >"$work/script"
    run 0 open Velkor::CamUI::VectorDistanceMove --log --items "$examples/move-delta.items" --host "$work/host" \
        --script "$work/script"
    has_line 'Velkor::UICOMP_group "Move Definition"'
    has_line '  Velkor::UICOMP_double "Distance" = 0 [hidden]'
    has_pattern '^UICOMP_vector::set_option\(Velkor::UICOMP_vector#[0-9]+, 1\)$'
    grep -q '"Settings"' "$work/out" && fail "an along-vector page without the extended settings shows Settings"
    # The move collection refuses the page's builder: the Motion group alone, writing nothing.
    for page in VectorDistanceMove DeltaMove CircularAboutAxisMove; do
        { cat "$examples/move-circular.host"; printf 'answer "move collection" 1\n'; } >"$work/host"
        printf 'set "Motion Type" Return\nok\n' >"$work/script"
        run 0 open Velkor::CamUI::$page --log --items "$examples/move-delta.items" --host "$work/host" \
            --script "$work/script"
        shows 'Velkor::UICOMP_group "Motion" [collapsed]'
        grep -q '"Move Definition"\|"Coordinates"\|^JAM:CAM.MoveBuilder' "$work/out" &&
            fail "$page without its builder shows its own groups or writes"
    done
    ;;
axis-move-pages)
    # The move pages along the machine axes, the MCS axes, the tool axis and
    # normal to it, each opened by class name on the stand-in move builder.
    examples=$(dirname "$0")/../../examples
    run 0 classes
    for page in AlongMachineAxisMove:CustomizedMove:14 AlongMcsAxisMove:Move:4 AlongToolAxisMove:CustomizedMove:4 \
        NormalToToolAxisMove:CustomizedMove:8; do
        IFS=: read -r class parent count <<EOF_PAGE
$page
EOF_PAGE
        has_pattern "^Velkor::CamUI::$class${tab}Velkor::CamUI::$parent${tab}Velkor::CamUI::$class${tab}0x1200${tab}0x[0-9A-F]+${tab}$count${tab}yes$"
    done
    # Machine axes: A and B on leave C greyed; OK.
    run 0 open Velkor::CamUI::AlongMachineAxisMove --log --items "$examples/move-machine-axes.items" \
        --host "$examples/move-machine-axes.host" --script "$examples/move-machine-axes.script"
    has_line '  Velkor::UICOMP_toggle "A-axis Output" = on'
    has_line '  Velkor::UICOMP_toggle "B-axis Output" = on'
    has_line '  Velkor::UICOMP_toggle "C-axis Output" = off [insensitive]'
    has_line '  Velkor::UICOMP_double "Machine A-axis" = 30'
    has_line '  Velkor::UICOMP_double "Machine Z-axis" = 0 [insensitive]'
    has_pattern '^JAM:CAM.MoveCollection 11\([0-9]+, 0, out\) -> 0$'
    has_pattern '^UICOMP::on_apply\(Velkor::CamUI::AlongMachineAxisMove#[0-9]+\)$'
    # Cancel: the rotary outputs stay as the builder holds them, all three free.
    printf 'set "A-axis Output" true\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::AlongMachineAxisMove --log --items "$examples/move-machine-axes.items" \
        --host "$examples/move-machine-axes.host" --script "$work/script"
    has_line '  Velkor::UICOMP_toggle "C-axis Output" = off'
    has_pattern '^UICOMP::on_cancel\(Velkor::CamUI::AlongMachineAxisMove#[0-9]+\)$'
    # Normal to the tool axis: the stored 0.5 radians shows in degrees, a
    # typed 90 degrees reaches the builder in radians; rounding is journalled.
    printf 'cancel\n' >"$work/script"
    run 0 open Velkor::CamUI::NormalToToolAxisMove --items "$examples/move-normal-axis.items" \
        --host "$examples/move-normal-axis.host" --script "$work/script"
    has_line '  Velkor::UICOMP_double "Additional Angle" = 28.647889756541176'
    run 0 open Velkor::CamUI::NormalToToolAxisMove --log --items "$examples/move-normal-axis.items" \
        --host "$examples/move-normal-axis.host" --script "$examples/move-normal-axis.script"
    has_pattern '^NormalToToolAxisMoveBuilder::SetAngle\(Velkor::CamBuilder::NormalToToolAxisMoveBuilder#[0-9]+, 1\.5708\)$'
    has_pattern '^JAM:CAM.RoundPointBuilder 4\([0-9]+, 5\) -> 0$'
    has_line '  Velkor::UICOMP_point "End Point" [hidden]'
    has_pattern '^UICOMP::SetOptionVisibility\(Velkor::UICOMP_vector#[0-9]+, "ON_DIALOG_BAR", false\)$'
    # The move collection refuses: every page shows its Motion group alone.
    { cat "$examples/move-machine-axes.host"; printf 'answer "move collection" 1\n'; } >"$work/host"
    printf 'set "Motion Type" Return\nok\n' >"$work/script"
    for class in AlongMachineAxisMove AlongMcsAxisMove AlongToolAxisMove NormalToToolAxisMove; do
        run 0 open "Velkor::CamUI::$class" --log --items "$examples/move-machine-axes.items" --host "$work/host" \
            --script "$work/script"
        has_line "dialog items: 1 (the items the host made for the dialog's own layout)"
        shows 'Velkor::UICOMP_group "Motion" [collapsed]'
        grep -q '^JAM:CAM.MoveBuilder [0-9]' "$work/out" && fail "$class without builder wrote to one"
    done
    ;;
move-edit-flag)
    # A new move inserted after the operation's move "MOVE": the command
    # answers that move as its current sub-operation, and the page still
    # makes its builder for a new move; the same page on an edit of "MOVE"
    # makes it for that move.
    examples=$(dirname "$0")/../../examples
    printf 'cancel\n' >"$work/script"
    for command in after edit; do
        { cat "$examples/move-normal-axis.host"; printf 'move-command %s\n' "$command"; } >"$work/host"
        run 0 open Velkor::CamUI::NormalToToolAxisMove --log --items "$examples/move-normal-axis.items" \
            --host "$work/host" --script "$work/script"
        has_pattern '^SubopMoveBuilder::GetEditFlag\(Velkor::CamBuilder::SubopMoveBuilder#[0-9]+\) -> '
        case $command in
        after) has_pattern '^JAM:CAM\.MoveCollection [0-9]+\([0-9]+, 0, out\) -> 0$' ;;
        edit) has_pattern '^JAM:CAM\.MoveCollection [0-9]+\([0-9]+, [1-9][0-9]*, out\) -> 0$' ;;
        esac
    done
    printf 'move-root\nmove-command again\n' >"$work/host"
    run 2 open Velkor::CamUI::NormalToToolAxisMove --items "$examples/move-normal-axis.items" --host "$work/host"
    stderr_mentions "$work/host:2:"
    ;;
rotate-tool-pages)
    # The pages that turn the tool: the rotate-tool page on a turning tool
    # whose builder outputs a tracking point at 0 degrees with offsets (10, 0)
    # turns them by 90 degrees; the rotary machine page hands the builder
    # radians of the degrees typed.
    examples=$(dirname "$0")/../../examples
    run 0 classes
    for page in RotateToolMove:18 RotaryMachineMove:4 RotaryToolAxisMove:2; do
        has_pattern "^Velkor::CamUI::${page%%:*}${tab}Velkor::CamUI::Move${tab}Velkor::CamUI::${page%%:*}${tab}0x1200${tab}0x[0-9A-F]+${tab}${page##*:}${tab}yes$"
    done
    run 0 open Velkor::CamUI::RotateToolMove --log --items "$examples/move-rotate-tool.items" \
        --host "$examples/move-rotate-tool.host" --script "$examples/move-rotate-tool.script"
    has_pattern '^JAM:CAM.MoveCollection 13\([0-9]+, 0, [0-9]+, out\) -> 0$'
    has_pattern '^TRACKPOINT_ask_turn_offsets\(Velkor::TRACKPOINT#[0-9]+\) -> 2, 3$'
    has_line '  Velkor::UICOMP_double "X Offset" = 1.1714553645825241e-14'
    has_line '  Velkor::UICOMP_double "Y Offset" = -10'
    has_line '  Velkor::UICOMP_double "Z Offset" = 0 [insensitive]'
    has_pattern '^UICOMP::on_apply\(Velkor::CamUI::RotateToolMove#[0-9]+\)$'
    printf 'set "Machine A-Axis" 90\nok\n' >"$work/script"
    run 0 open Velkor::CamUI::RotaryMachineMove --log --items "$examples/move-rotate-tool.items" \
        --host "$examples/move-rotate-tool.host" --script "$work/script"
    has_pattern '^RotaryMachineMoveBuilderFactory::Create\(Velkor::OPR#[0-9]+\) -> Velkor::CamBuilder::RotaryMachineMoveBuilder#[0-9]+$'
    has_pattern '^RotaryMachineMoveBuilder::SetAAxis\(Velkor::CamBuilder::RotaryMachineMoveBuilder#[0-9]+, 1\.5708\)$'
    has_pattern '^UICOMP::on_apply\(Velkor::CamUI::RotaryMachineMove#[0-9]+\)$'
    # A wrong tool kind or tracking point stops the program with the line.
    { cat "$examples/move-rotate-tool.host"; printf 'rotate-trackpoint P3 1 x\n'; } >"$work/host"
    run 2 open Velkor::CamUI::RotateToolMove --items "$examples/move-rotate-tool.items" --host "$work/host" \
        --script "$work/script"
    stderr_mentions 'rotate-trackpoint: not a finite number: "x"'
    ;;
move-to-point)
    # The move-to-point page on the stand-in move-to-point builder: a point
    # picked on a face is the offset builder's point; the offset goes along a
    # vector of the user's by 5 instead of the face normal, and the end is
    # rounded to three decimals.
    examples=$(dirname "$0")/../../examples
    run 0 classes
    has_line "Velkor::CamUI::MoveToPoint${tab}Velkor::CamUI::CustomizedMove${tab}Velkor::CamUI::MoveToPoint${tab}0x1200${tab}0x80000005${tab}5${tab}yes"
    has_line "Velkor::CamUI::OffsetData${tab}Velkor::UICOMP${tab}Velkor::CamUI::OffsetData${tab}0x1200${tab}0x80000006${tab}6${tab}yes"
    run 0 open Velkor::CamUI::MoveToPoint --log --items "$examples/move-to-point.items" \
        --host "$examples/move-to-point.host" --script "$examples/move-to-point.script"
    shows 'Velkor::UICOMP_group "Move Definition"'
    has_line '  Velkor::UICOMP_point "Point" = 10 20 30 [label "##26Point"]'
    shows '    Velkor::UICOMP_point "Point" [label "##31Point"] [hidden]'
    has_line '    Velkor::UICOMP_enum "Offset Direction" = "Specify Vector" (1)'
    shows '    Velkor::UICOMP_direction "" [hidden]'
    has_line '    Velkor::UICOMP_vector "Specify Offset Vector" = 1 0 0'
    has_line '    Velkor::UICOMP_double "Offset Distance" = 5'
    shows 'Velkor::UICOMP_group "Settings" [collapsed]'
    has_line '    Velkor::UICOMP_enum "Rounding" = ".001" (7)'
    # The picked point goes to the offset builder, which keeps the face
    # normal there; the vector the user gives is placed at the point.
    point=$(sed -nE 's/^OffsetDataBuilder::SetPoint\(Velkor::CamBuilder::OffsetDataBuilder#[0-9]+, ([1-9][0-9]*)\)$/\1/p' "$work/out")
    [ -n "$point" ] || fail "the offset builder did not get the picked point"
    has_pattern "^OffsetDataBuilder::GetPoint\(Velkor::CamBuilder::OffsetDataBuilder#[0-9]+\) -> $point$"
    has_pattern '^DIRR_ask_surf_direction\([0-9]+\) -> 0, 0, 1$'
    has_pattern '^OffsetDataBuilder::StoreFaceDirection\(Velkor::CamBuilder::OffsetDataBuilder#[0-9]+, [1-9][0-9]*\)$'
    has_pattern '^DIRECTION_create\(10, 20, 30, 1, 0, 0\) -> [1-9][0-9]*$'
    has_pattern '^JAM:CAM.RoundPointBuilder 2\([0-9]+, true\) -> 0$'
    has_pattern '^JAM:CAM.RoundPointBuilder 4\([0-9]+, 7\) -> 0$'
    grep -q '^JAM:CAM.MoveBuilder [0-9]' "$work/out" && fail "the Motion group wrote what the user left"
    # Cancel after the pick: the point went to the offset builder, the rounding stays unwritten.
    printf 'set "##26Point" 1 2 3\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::MoveToPoint --log --items "$examples/move-to-point.items" \
        --host "$examples/move-to-point.host" --script "$work/script"
    has_pattern '^OffsetDataBuilder::SetPoint\(Velkor::CamBuilder::OffsetDataBuilder#[0-9]+, [1-9][0-9]*\)$'
    has_pattern '^UICOMP::on_cancel\(Velkor::CamUI::MoveToPoint#[0-9]+\)$'
    grep -q '^JAM:CAM.RoundPointBuilder' "$work/out" && fail "a cancelled page wrote the rounding"
    # A point off any face cannot be offset: every offset widget stays hidden;
    # without the extended settings there is no rounding.
    printf 'move-root\nmove-offset fixed\n' >"$work/host"
    printf 'set "##26Point" 1 2 3\nok\n' >"$work/script"
    run 0 open Velkor::CamUI::MoveToPoint --log --items "$examples/move-to-point.items" \
        --host "$work/host" --script "$work/script"
    shows '    Velkor::UICOMP_enum "Offset Direction" [hidden]'
    shows '    Velkor::UICOMP_direction "" [hidden]'
    shows '    Velkor::UICOMP_vector "Specify Offset Vector" [hidden]'
    shows '    Velkor::UICOMP_double "Offset Distance" [hidden]'
    has_pattern '^OffsetDataBuilder::CanOffsetPoint\(Velkor::CamBuilder::OffsetDataBuilder#[0-9]+\) -> false$'
    grep -qF '"Settings"' "$work/out" && fail "rounding shown without the extended settings"
    # The move collection refuses the page's builder: the Motion group alone, writing nothing.
    { cat "$examples/move-to-point.host"; printf 'answer "move collection" 1\n'; } >"$work/host"
    printf 'set "Motion Type" Return\nok\n' >"$work/script"
    run 0 open Velkor::CamUI::MoveToPoint --log --items "$examples/move-to-point.items" \
        --host "$work/host" --script "$work/script"
    shows 'Velkor::UICOMP_group "Motion" [collapsed]'
    grep -qF '"Move Definition"' "$work/out" && fail "a page without builder shows its point"
    grep -q '^JAM:CAM.MoveBuilder [0-9]' "$work/out" && fail "a page without builder wrote to one"
    grep -q '^MoveToPointBuilder::' "$work/out" && fail "a page without builder asked one"
    ;;
probe-calibrate)
    # The stylus calibration page on its stand-in builder: it refuses a boss
    # (a solid cylinder face), takes a bore and draws its axis against the
    # tool axis; a typed zero offset switches its output toggle on; OK.
    examples=$(dirname "$0")/../../examples
    run 0 classes
    for page in ProbeCalibrateLengthMove ProbeCalibrateStylusMove ProbeCalibrateSphereMove; do
        has_pattern "^Velkor::CamUI::${page}${tab}Velkor::CamUI::CustomizedMove${tab}Velkor::CamUI::${page}${tab}"
    done
    run 0 open Velkor::CamUI::ProbeCalibrateStylusMove --log --items "$examples/probe-calibrate.items" \
        --host "$examples/probe-calibrate.host" --script "$examples/probe-calibrate.script"
    has_pattern '^JAM:CAM.MoveCollection 15\([0-9]+, 0, out\) -> 0$'
    has_pattern '^CONSTRAINT_is_face_solid\([0-9]+\) -> true$'
    has_pattern '^CONSTRAINT_is_face_solid\([0-9]+\) -> false$'
    [ "$(grep -c '^JAM:CAM.ProbeCalibrateStylusMoveBuilder 4(' "$work/out")" = 1 ] ||
        fail "the boss or no face reached the builder"
    has_pattern '^CAM_geom_ask_cylinder_end_point_along_vector\([0-9]+, 0, 0, 1\) -> 40, 0, 10, 0, 0, 1$'
    has_pattern '^UICOMP_vector::set_direction\(Velkor::UICOMP_vector#[0-9]+, 0, 0, -1\)$'
    has_pattern '^JAM:CAM.ProbeCalibrateStylusMoveBuilder 20\([0-9]+, 54\) -> 0$'
    has_line '  Velkor::UICOMP_toggle "" = on'
    has_line '  Velkor::UICOMP_integer "Zero Offset" = 54'
    has_pattern '^UICOMP::on_apply\(Velkor::CamUI::ProbeCalibrateStylusMove#[0-9]+\)$'
    # A refused builder: the page has no face selection to pick in.
    { cat "$examples/probe-calibrate.host"; printf 'answer "move collection" 1\n'; } >"$work/host"
    run 1 open Velkor::CamUI::ProbeCalibrateStylusMove --log --items "$examples/probe-calibrate.items" \
        --host "$work/host" --script "$examples/probe-calibrate.script"
    grep -qF '"Calibration Settings"' "$work/out" && fail "a page without builder shows its widgets"
    # The sphere page takes a sphere, not the floor beside it.
    printf 'move-root\nshaped-face ball sphere 0 0 0 5\nshaped-face floor plane 0 0 -5 0 0 1\n' >"$work/host"
    printf 'pick-face-refused "Calibration Sphere" floor\npick-face "Select Face" ball\nok\n' >"$work/script"
    run 0 open Velkor::CamUI::ProbeCalibrateSphereMove --log --items "$examples/probe-calibrate.items" \
        --host "$work/host" --script "$work/script"
    has_pattern '^JAM:CAM.MoveCollection 16\([0-9]+, 0, out\) -> 0$'
    [ "$(grep -c '^JAM:CAM.ProbeCalibrateSphereMoveBuilder 4(' "$work/out")" = 1 ] ||
        fail "the floor or no face reached the sphere builder"
    # Wrong scenario lines are refused with the line's reason.
    printf 'move-root\nshaped-face floor plane 0 0 0 0 0 0\n' >"$work/host"
    run 2 open Velkor::CamUI::ProbeCalibrateStylusMove --items "$examples/probe-calibrate.items" --host "$work/host" \
        --script "$examples/probe-calibrate.script"
    stderr_mentions 'a zero vector has no direction'
    printf 'move-root\nprobe-value colour 3\n' >"$work/host"
    run 2 open Velkor::CamUI::ProbeCalibrateStylusMove --items "$examples/probe-calibrate.items" --host "$work/host" \
        --script "$examples/probe-calibrate.script"
    stderr_mentions 'not a probing move property'
    # A face the page refuses, picked as if it took it, fails the step; so
    # does a face it takes, picked as if it refused it.
    printf 'pick-face "Select Face" boss\n' >"$work/script"
    run 1 open Velkor::CamUI::ProbeCalibrateStylusMove --items "$examples/probe-calibrate.items" \
        --host "$examples/probe-calibrate.host" --script "$work/script"
    stderr_mentions 'refuses "boss"'
    printf 'pick-face-refused "Calibration Cylinder" bore\n' >"$work/script"
    run 1 open Velkor::CamUI::ProbeCalibrateStylusMove --items "$examples/probe-calibrate.items" \
        --host "$examples/probe-calibrate.host" --script "$work/script"
    stderr_mentions 'took "bore"'
    ;;
rotary-point-pages)
    # The rotary point page on its stand-in builder: a picked point takes
    # the first of three solutions; "Alternate Solution" pressed three times
    # moves the tool to the second, the third and the first again; OK.
    examples=$(dirname "$0")/../../examples
    run 0 classes
    has_pattern "^Velkor::CamUI::RotaryPointMove${tab}Velkor::CamUI::CustomizedMove${tab}"
    has_pattern "^Velkor::CamUI::ToolPositioning${tab}Velkor::UICOMP${tab}"
    run 0 open Velkor::CamUI::RotaryPointMove --log --items "$examples/move-rotary-point.items" \
        --host "$examples/move-rotary-point.host" --script "$examples/move-rotary-point.script"
    has_line '  Velkor::UICOMP_point "End Point" = 10 20 30'
    shows '    Velkor::UICOMP_button "Alternate Solution"'
    shows 'Velkor::UICOMP_group "Settings" [collapsed]'
    has_pattern '^JAM:CAM.MoveCollection 8\([0-9]+, 0, out\) -> 0$'
    has_pattern '^ToolPositioningBuilder::SetPoint\([1-9][0-9]*\)$'
    [ "$(grep -E '^ToolPositioningBuilder::SetSolutionIndex' "$work/out" | sed -E 's/.*\((.*)\)/\1/' | tr '\n' ' ')" = "0 1 2 0 " ] ||
        fail "the solutions were not taken in turn"
    for at in '10, 0, 50' '0, 10, 50' '-10, 0, 50'; do
        has_pattern "^ToolDisplay::Display\(Velkor::CamUI::ToolDisplay#[0-9]+, \($at\), \(0, 0, 1\)\)$"
    done
    has_pattern '^UICOMP::on_apply\(Velkor::CamUI::RotaryPointMove#[0-9]+\)$'
    # Cancel after the pick: nothing applied.
    printf 'set "End Point" 1 2 3\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::RotaryPointMove --log --items "$examples/move-rotary-point.items" \
        --host "$examples/move-rotary-point.host" --script "$work/script"
    has_pattern '^UICOMP::on_cancel\(Velkor::CamUI::RotaryPointMove#[0-9]+\)$'
    grep -q '^UICOMP::on_apply' "$work/out" && fail "a cancelled page applied"
    # A refused builder: the page has no widgets of its own to set.
    { cat "$examples/move-rotary-point.host"; printf 'answer "move collection" 1\n'; } >"$work/host"
    run 1 open Velkor::CamUI::RotaryPointMove --log --items "$examples/move-rotary-point.items" \
        --host "$work/host" --script "$examples/move-rotary-point.script"
    grep -qF '"Move Definition"' "$work/out" && fail "a page without builder shows its widgets"
    grep -q '^ToolPositioningBuilder::' "$work/out" && fail "a page without builder asked one"
    # Wrong scenario lines are refused with the line's reason.
    printf 'move-root\nrotary-offset face 0 0 0\n' >"$work/host"
    run 2 open Velkor::CamUI::RotaryPointMove --items "$examples/move-rotary-point.items" --host "$work/host" \
        --script "$examples/move-rotary-point.script"
    stderr_mentions 'rotary-offset: a zero normal has no direction'
    printf 'move-root\nrotary-positioning maybe\n' >"$work/host"
    run 2 open Velkor::CamUI::RotaryPointMove --items "$examples/move-rotary-point.items" --host "$work/host" \
        --script "$examples/move-rotary-point.script"
    stderr_mentions 'rotary-positioning'
    # The polar page: its locks written to its builder.
    printf 'set "Lock Axis" "Z-axis"\nset "Lock Position" 12.5\nset "Lock Plane" "Y-Z Plane"\nok\n' >"$work/script"
    run 0 open Velkor::CamUI::RotaryPolarMove --log --items "$examples/move-rotary-point.items" \
        --host "$examples/move-rotary-point.host" --script "$work/script"
    has_pattern '^JAM:CAM.MoveCollection 9\([0-9]+, 0, out\) -> 0$'
    has_line '  Velkor::UICOMP_enum "Lock Axis" = "Z-axis" (2)'
    has_line '  Velkor::UICOMP_double "Lock Position" = 12.5'
    has_line '  Velkor::UICOMP_enum "Lock Plane" = "Y-Z Plane" (1)'
    ;;
probe-inspect)
    # The probe inspection pages opened by class name on their own probing
    # builders: a surface point off every face is probed along a vector.
    examples=$(dirname "$0")/../../examples
    run 0 classes
    for page in ProbeInspectPointMove ProbeInspectSurfacePointMove ProbeInspectBorebossMove ProbeClearanceMove; do
        has_pattern "^Velkor::CamUI::$page${tab}Velkor::CamUI::CustomizedMove${tab}Velkor::CamUI::$page${tab}0x1200${tab}"
    done
    run 0 open Velkor::CamUI::ProbeInspectSurfacePointMove --log --items "$examples/probe-inspect.items" \
        --host "$examples/probe-inspect.host" --script "$examples/probe-inspect.script"
    has_line '  Velkor::UICOMP_point "Point" = 5 5 5 [label "##42Point"]'
    has_line '  Velkor::UICOMP_enum "Probing Direction" = "Specify Vector" (1) [hidden]'
    has_pattern '^JAM:CAM.MoveCollection 18\([0-9]+, 0, out\) -> 0$'
    has_pattern '^JAM:CAM.ProbeInspectSurfacePointMoveBuilder 2\([0-9]+, 7\) -> 0$'
    has_pattern '^UICOMP::on_apply\(Velkor::CamUI::ProbeInspectSurfacePointMove#[0-9]+\)$'
    # A refused builder: the page has none of its own widgets.
    { cat "$examples/probe-inspect.host"; printf 'answer "move collection" 1\n'; } >"$work/host"
    run 1 open Velkor::CamUI::ProbeInspectSurfacePointMove --log --items "$examples/probe-inspect.items" \
        --host "$work/host" --script "$examples/probe-inspect.script"
    grep -q '^JAM:CAM.ProbeInspectSurfacePointMoveBuilder' "$work/out" && fail "a page without builder wrote one"
    # The bore/boss page takes a boss face: the cycle is External; a plane
    # cannot be picked.
    run 0 open Velkor::CamUI::ProbeInspectBorebossMove --log --items "$examples/probe-bore.items" \
        --host "$examples/probe-bore.host" --script "$examples/probe-bore.script"
    has_line '  Velkor::UICOMP_enum "Cycle" = "External" (1)'
    has_pattern '^JAM:CAM.MoveCollection 19\([0-9]+, 0, out\) -> 0$'
    has_pattern '^JAM:CAM.ProbeInspectBorebossMoveBuilder 4\([0-9]+, [1-9][0-9]*\) -> 0$'
    has_pattern '^JAM:CAM.ProbeInspectBorebossMoveBuilder 10\([0-9]+, 1\) -> 0$'
    has_pattern '^UICOMP::on_apply\(Velkor::CamUI::ProbeInspectBorebossMove#[0-9]+\)$'
    { cat "$examples/probe-bore.host"; printf 'shaped-face FLOOR plane 0 0 0 0 0 1\n'; } >"$work/host"
    printf 'pick-face-refused "Probing Cylinder" FLOOR\nok\n' >"$work/script"
    run 0 open Velkor::CamUI::ProbeInspectBorebossMove --log --items "$examples/probe-bore.items" \
        --host "$work/host" --script "$work/script"
    grep -q '^JAM:CAM.ProbeInspectBorebossMoveBuilder' "$work/out" && fail "a plane was taken as a cylinder"
    printf 'pick-face "Probing Cylinder" NOPE\nok\n' >"$work/script"
    run 1 open Velkor::CamUI::ProbeInspectBorebossMove --items "$examples/probe-bore.items" \
        --host "$examples/probe-bore.host" --script "$work/script"
    stderr_mentions 'no face "NOPE"'
    # The clearance page shows the clearance panel.
    printf 'ok\n' >"$work/script"
    run 0 open Velkor::CamUI::ProbeClearanceMove --log --items "$examples/probe-inspect.items" \
        --host "$examples/probe-inspect.host" --script "$work/script"
    shows 'Velkor::CamUI::NcmClearance "Clearance" [label "##07Clearance"]'
    has_pattern '^dialog items: 2 '
    has_pattern '^JAM:CAM.MoveCollection 20\([0-9]+, 0, out\) -> 0$'
    # The host's check asks whether the point infers a direction unseen: a
    # raise scripted after the opening is left for the page's own calls.
    printf 'move-root\nmove-before 10 0 0 0 0 1\nprobe-point point 5 5 5\nprobe-value directionType 0\n' >"$work/host"
    printf 'raise ProbeInspectPointMoveBuilder::HasInferredDirection 5\nok\n' >"$work/script"
    run 0 open Velkor::CamUI::ProbeInspectPointMove --log --items "$examples/probe-inspect.items" \
        --host "$work/host" --script "$work/script"
    logged_once ProbeInspectPointMoveBuilder::HasInferredDirection
    ;;
follow-pages)
    # The follow curve and follow part pages on their stand-in builders.
    examples=$(dirname "$0")/../../examples
    run 0 classes
    has_line "Velkor::CamUI::FollowGeometryMove${tab}Velkor::CamUI::CustomizedMove${tab}Velkor::CamUI::FollowGeometryMove${tab}0x1200${tab}0x80000009${tab}9${tab}yes"
    # A chain selected: the start and end tools go to its ends, the builder
    # holds both points; the start tool dragged: the start point follows. Cancel.
    run 0 open Velkor::CamUI::FollowCurveMove --log --items "$examples/follow-curve.items" \
        --host "$examples/follow-curve.host" --script "$examples/follow-curve.script"
    has_line '  Velkor::UICOMP_section "" = C1 C2'
    has_line '    Velkor::UICOMP_point "Start Point" = 3 4 5'
    has_line '    Velkor::UICOMP_point "End Point" = 10 5 0'
    has_line '    Velkor::UICOMP_vector "Specify End Tool Axis" = 0 0 1'
    shows 'Velkor::UICOMP_group "Extensions" [collapsed]'
    has_pattern '^JAM:CAM.MoveCollection 25\([0-9]+, 0, out\) -> 0$'
    has_pattern '^JAM:CAM.FollowCurveMoveBuilder 2\([0-9]+, [0-9]+\) -> 0$'
    has_pattern '^UICOMP_manip::set_origin\(Velkor::UICOMP_manip#[0-9]+, \(10, 5, 0\)\)$'
    has_pattern '^UICOMP_point::set_point\(Velkor::UICOMP_point#[0-9]+, 3, 4, 5\) -> [1-9][0-9]*$'
    has_pattern '^DIRECTION_create\(3, 4, 5, 0, 0, 1\) -> [1-9][0-9]*$'
    has_pattern '^UICOMP::on_cancel\(Velkor::CamUI::FollowCurveMove#[0-9]+\)$'
    # A curve without ends is no line; a script picking into no section says so.
    printf 'follow-curve C1 1 2 3 1 2 3\n' >"$work/host"
    run 2 open Velkor::CamUI::FollowCurveMove --items "$examples/follow-curve.items" --host "$work/host" \
        --script "$examples/follow-curve.script"
    stderr_mentions 'follow-curve: a curve needs two different ends'
    printf 'pick-section C1\ncancel\n' >"$work/script"
    { cat "$examples/follow-curve.host"; printf 'answer "move collection" 1\n'; } >"$work/host"
    run 1 open Velkor::CamUI::FollowCurveMove --log --items "$examples/follow-curve.items" \
        --host "$work/host" --script "$work/script"
    stderr_mentions 'the dialog shows no section'
    grep -qF '"Move Definition"' "$work/out" && fail "a page without builder shows its widgets"
    grep -q '^FollowGeometryMoveBuilder::' "$work/out" && fail "a page without builder asked one"
    # The part page: a start point on the offset's second curve finds the
    # start frame there; reversing the handle writes the builder's direction.
    { cat "$examples/follow-curve.host"; printf 'follow-curve O1 0 10 0 10 10 0\nfollow-curve O2 10 10 0 10 20 0\nfollow-offset O1 O2\n'; } >"$work/host"
    printf 'set "Start Point" 9 11 0\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::FollowPartMove --log --items "$examples/follow-curve.items" \
        --host "$work/host" --script "$work/script"
    has_pattern '^FollowPartOffsetEvaluator::AskPointsAlong\(.*\) -> 2 points$'
    has_pattern '^UICOMP_direction::set_origin\(Velkor::UICOMP_direction#[0-9]+, \(10, 10, 0\)\)$'
    has_pattern '^UICOMP_direction::set_direction\(Velkor::UICOMP_direction#[0-9]+, \(0, 1, 0\)\)$'
    has_pattern '^RING_delete\(list#[0-9]+\[O1 O2\]\)$'
    # A new part move after a rotary-point move starts at its point and vector;
    # the builder asked for that move goes back, unjournalled.
    printf 'move-root\nmove-tool T1\nmove-before 10 0 0 0 0 1\nfollow-rotary-before 4 5 6 0 1 0\n' >"$work/host"
    printf 'cancel\n' >"$work/script"
    run 0 open Velkor::CamUI::FollowPartMove --log --items "$examples/follow-curve.items" \
        --host "$work/host" --script "$work/script"
    has_line '    Velkor::UICOMP_point "Start Point" = 4 5 6'
    has_line '    Velkor::UICOMP_vector "Specify Start Tool Axis" = 0 1 0'
    has_pattern '^JAM\(unjournalled\):Builder 2\([0-9]+\) -> 0$'
    ;;
geometry-groups)
    # The geometry-group and MCS-group dialogs on their group builders.
    examples=$(dirname "$0")/../../examples
    # A milling workpiece group: a part material, the part geometry, the part offset, OK.
    run 0 open Velkor::CamUI::MillGeom --log --items "$examples/geometry-group.items" \
        --host "$examples/geometry-group.host" --script "$examples/geometry-group.script"
    shows 'Velkor::UICOMP_button "Material: ALUMINUM"'
    grep -qE '^JAM:CAM.FeatureGeomBuilder 2\([0-9]+, [0-9]+\) -> 0$' "$work/out" || fail "the material was not stored"
    shows '  Velkor::UICOMP_double "Trim Offset"'
    sed '/^log:$/q' "$work/out" | grep -qF '"Blank Offset"' && fail "an offset the group does not have is shown"
    grep -qE '^JAM:Builder 1\([0-9]+\) -> 0$' "$work/out" || fail "OK did not commit the group"
    # A milling MCS group: OK waits for an MCS; the choices are stored, the MCS saved.
    run 0 open Velkor::CamUI::MillOrientGeom --log --items "$examples/mcs.items" --host "$examples/mcs.host" \
        --script "$examples/mcs.script"
    grep -qE '^JAM:CAM.OrientGeomBuilder 4\([0-9]+, 1\) -> 0$' "$work/out" || fail "the purpose was not stored"
    grep -qE '^JAM:CAM.OrientGeomBuilder 13\([0-9]+, 1\) -> 0$' "$work/out" || fail "the tool axis was not stored"
    grep -qE '^ES_create_csys_in_wkpt\([0-9]+, 0, 10, 20, 30, false\) -> [0-9]+$' "$work/out" || fail "the MCS was not saved"
    grep -qE '^JAM:CAM.MillOrientGeomBuilder 7\([0-9]+, 1\) -> 0$' "$work/out" || fail "no lower-limit plane"
    shows 'Velkor::UICOMP_enum "Special Output" [hidden]'
    shows 'Velkor::UICOMP_coord_system "Specify RCS" [hidden]'
    [ "$(grep -c '^JAM:Builder 1(' "$work/out")" -eq 1 ] || fail "OK without an MCS was not refused"
    # The bottom surface of a drilling operation: a face, then a constant ZC, shown and listed.
    run 0 open Velkor::CamUI::DrillSurface --log --items "$examples/drill-surface.items" \
        --host "$examples/drill-surface.host" --script "$examples/drill-surface.script"
    grep -qE '^JAM:CAM.DrillSurfaceBuilder 4\([0-9]+, 77\) -> 0$' "$work/out" || fail "the face was not stored"
    grep -qE '^JAM:CAM.DrillSurfaceBuilder 6\([0-9]+, -12.5\) -> 0$' "$work/out" || fail "the ZC was not stored"
    has_line 'DSS_TEMP_display_plane(-3, 3, 0, 0, -12.5, 0, 0, 1, 0.3, 0)'
    grep -qE '^PARAM_dump_point\(Velkor::PARAM#[0-9]+, "##21Point", 0, 0, -12.5\)$' "$work/out" ||
        fail "the plane was not listed"
    shows 'Velkor::UICOMP_group "Bottom Surface"'
    # The block makes its own builder when the host gives none, and writes it directly.
    printf 'param Velkor::PARAM DRILLING_1 DRILLING\ndrill-surface bottom\nsurface-own-builder\n' >"$work/host"
    run 0 open Velkor::CamUI::DrillSurface --log --items "$examples/drill-surface.items" --host "$work/host" \
        --script "$examples/drill-surface.script"
    grep -q '^JAM:CAM.DrillSurfaceBuilder' "$work/out" && fail "an own builder was written through the journal"
    grep -qE '^DrillSurfaceBuilderFactory::Create\(Velkor::PARAM#[0-9]+, 857\)' "$work/out" || fail "no own builder"
    # A drill geometry group: "+ZM Axis" switches the arc axis off; Cancel commits nothing.
    run 0 open Velkor::CamUI::DrillGeom --log --items "$examples/drill-geometry.items" \
        --host "$examples/drill-geometry.host" --script "$examples/drill-geometry.script"
    grep -qE '^JAM:CAM.DrillGeomBuilder 4\([0-9]+, 0\) -> 0$' "$work/out" || fail "the arc axis stayed on"
    grep -qE '^JAM:CAM.DrillGeomBuilder 4\([0-9]+, 1\) -> 0$' "$work/out" || fail "the arc axis was not used again"
    grep -q '^JAM:Builder 1(' "$work/out" && fail "Cancel committed the group"
    grep -q '^UICOMP::on_cancel(Velkor::CamUI::DrillGeom#' "$work/out" || fail "Cancel did not reach the dialog"
    # Its surface rows select in the drill surface block: a cancelled bottom surface is not
    # taken, the accepted top surface is the group's and the rebuilt dialog displays it.
    run 0 open Velkor::CamUI::DrillGeom --log --items "$examples/drill-surfaces.items" \
        --host "$examples/drill-surfaces.host" --script "$examples/drill-surfaces.script"
    grep -qE '^UI_PARAM_ptpop_surface_select\(Velkor::PARAM#[0-9]+, Velkor::CamBuilder::DrillSurfaceBuilder#[0-9]+, 857, 3012\)$' \
        "$work/out" || fail "the bottom surface was not selected on the group's builder"
    [ "$(grep -c '^UIFW_dialog::Open("Velkor::CamUI::DrillSurface"' "$work/out")" -eq 2 ] ||
        fail "the surface rows did not open the drill surface block"
    [ "$(grep -c '^ParamBuilder::NotifyGeometryChange(' "$work/out")" -eq 1 ] ||
        fail "the cancelled selection was announced, or the accepted one was not"
    grep -qE '^ParamBuilder::NotifyGeometryChange\(Velkor::CamBuilder::DrillGeomBuilder#[0-9]+, 856, 0\)$' "$work/out" ||
        fail "the top surface change was not announced"
    grep -qE '^PARAM_set_tag\(Velkor::PARAM#[0-9]+, 857' "$work/out" && fail "the cancelled bottom surface was stored"
    grep -qE '^UI_PARAM_ptpop_surface_display\([0-9]+, 2\)$' "$work/out" || fail "the top surface was not displayed"
    # A turning feature group: the cut regions are shown; the preview and Cancel commit nothing.
    run 0 open Velkor::CamUI::TurnFeatureGeom --log --items "$examples/turn-feature.items" \
        --host "$examples/turn-feature.host" --script "$examples/turn-feature.script"
    has_line 'UI_TOPR__display_containment("ui", 2, 0, 40, 0, 0, 0, 0, 0, 0, 0)'
    grep -qE '^DisplayTrimPlane\(Velkor::TROPR#[0-9]+, 0, 2, 0, 40, " Radial 1"\)$' "$work/out" ||
        fail "the preview did not draw the radial limit"
    grep -qE '^(JAM:Builder 1|[A-Za-z_:]*::Commit)\(' "$work/out" && fail "the preview or Cancel committed the group"
    # Cancel paths: an MCS picked, a drill surface chosen; neither is committed.
    printf 'pick-new-csys "Specify MCS" 1 2 3\nset "Purpose" Main\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::MillOrientGeom --log --items "$examples/mcs.items" --script "$work/script"
    grep -q '^JAM:Builder 1(' "$work/out" && fail "Cancel committed the MCS group"
    grep -q '^UICOMP::on_cancel(Velkor::CamUI::MillOrientGeom#' "$work/out" || fail "Cancel did not reach the MCS group"
    printf 'pick-object "Select Face" 5\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::DrillSurface --log --items "$examples/drill-surface.items" --script "$work/script"
    grep -q '^CamBuilder::Commit' "$work/out" && fail "Cancel committed the drill surface"
    # A cancelled part-material choice stores nothing.
    printf 'answer -3\npress Material: \ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::MillGeom --log --items "$examples/geometry-group.items" --script "$work/script"
    grep -q '^JAM:CAM.FeatureGeomBuilder 2(' "$work/out" && fail "a cancelled material choice was stored"
    printf '4114 Material\n' >"$work/items"
    # Settings and actions that are not ones are refused with their line.
    for setting in 'geometry-offsets side' 'lathe-plane 2' 'drill-surface left' 'surface-option 4' 'drill-tool-axis 3'; do
        printf 'param Velkor::PARAM GROUP GROUP\n%s\n' "$setting" >"$work/host"
        for class in Velkor::CamUI::MillGeom Velkor::CamUI::TurnOrientGeom Velkor::CamUI::DrillSurface \
            Velkor::CamUI::DrillGeom; do
            run 2 open "$class" --items "$work/items" --host "$work/host"
            no_stdout
            stderr_mentions "$work/host:2:"
        done
    done
    for script in 'pick-new-csys "Specify MCS" 1 2' 'pick-new-csys Specify 1 2 3' 'pick-new-csys "Specify MCS" 1 2 x'; do
        printf '%s\n' "$script" >"$work/script"
        run 2 open Velkor::CamUI::MillOrientGeom --items "$examples/mcs.items" --script "$work/script"
        no_stdout
        stderr_mentions "$work/script:1:"
    done
    ;;
floor-milling)
    # A floor milling dialog that may preview: a change draws the two cut
    # regions, their level planes and the blank body the user had hidden;
    # "Cutting Parameters" runs its list on the same builder, where undercuts
    # are allowed; the host leaves and comes back and refreshes the display;
    # Display shows the preview once more; the preview goes off and OK closes
    # the dialog, which deletes the preview and gives the body back its look.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::FloorMilling --log --items "$examples/floor-milling.items" \
        --host "$examples/floor-milling.host" --script "$examples/floor-milling.script"
    shows '  Velkor::UICOMP_group "Preview" [collapsed]'
    has_pattern '^PMOP_fc_display_cut_regions\(Velkor::PMOP_fc#[0-9]+\)$'
    has_pattern '^ASSO_reassign_priview_body\(0, [0-9]+\) -> 0, [0-9]+$'
    has_pattern '^DSS_TEMP_display_plane\(-3, 3, 0, 0, 10, 0, 0, 1, 0.25, [0-9]+\)$'
    has_pattern '^UI_CAM_run_component_dialog\("Velkor::CamUI::FloorMilling", '
    has_line 'CMEM_private_delete_pool("FloorMilling Cutting dialog pool")'
    has_pattern '^DSS_REFRSH_register_callback\('
    has_pattern '^DSS_REFRSH_unregister_callback\('
    has_pattern '^ASSO_delete_preview_body\([0-9]+\)$'
    # The blank body gets its own colour and translucency back, and stays hidden.
    body=$(grep -oE '^DSS_ATTR_ask_blank_status\([0-9]+\)' "$work/out" | head -n 1 | grep -oE '[0-9]+')
    [ -n "$body" ] || fail "no blank body was taken"
    grep -E "^(ES_write_color|ES_write_translucency|DSS_ATTR_blank_objects|DSS_ATTR_unblank_objects)\($body[,)]" \
        "$work/out" | tail -n 3 >"$work/restored"
    [ "$(cat "$work/restored")" = "$(printf 'ES_write_color(%s, 12)\nES_write_translucency(%s, 0)\nDSS_ATTR_blank_objects(%s)' \
        "$body" "$body" "$body")" ] || fail "the blank body did not get its look back: $(cat "$work/restored")"
    # A slow preview: the user turns it off in the message.
    printf 'performance-hit on\n' | cat "$examples/floor-milling.host" - >"$work/slow.host"
    printf 'answer -2\nset "Extend Walls" 1\ncancel\n' >"$work/slow.script"
    run 0 open Velkor::CamUI::FloorMilling --log --items "$examples/floor-milling.items" \
        --host "$work/slow.host" --script "$work/slow.script"
    has_pattern '^MT_user_controlled_message\("CamUI_FloorMilling_Preview", 2, "Preview", '
    has_pattern '^FloorMillingBuilder::SetPreviewStatus\(.*, false\)$'
    # OK in "Cutting Parameters" validates a builder that raises: the step
    # fails, and what it made goes with it (the sanitizers' leak check at exit).
    printf 'validation-error 5 Display\n' | cat "$examples/floor-milling.host" - >"$work/raise.host"
    printf 'press-and-set "Cutting Parameters" "Allow Undercutting" 1\ncancel\n' >"$work/raise.script"
    run 1 open Velkor::CamUI::FloorMilling --items "$examples/floor-milling.items" \
        --host "$work/raise.host" --script "$work/raise.script"
    stderr_mentions ":1: host error 5"
    grep -q "LeakSanitizer" "$work/err" && fail "the failed step left what it made: $(grep -m 3 ' in Velkor' "$work/err")"
    printf 'cut-region\n' >"$work/bad.host"
    run 2 open Velkor::CamUI::FloorMilling --items "$examples/floor-milling.items" --host "$work/bad.host"
    stderr_mentions "bad.host:1:"
    printf 'blank-body 12 200 on\n' >"$work/bad.host"
    run 2 open Velkor::CamUI::FloorMilling --items "$examples/floor-milling.items" --host "$work/bad.host"
    stderr_mentions "bad.host:1:"
    ;;
face-family)
    # Face, floor-and-wall and feature milling open on builders of their own;
    # their own items take values, their older item dialogs answer, Cancel closes.
    printf '4186\n4288\n4289\n4290\n' >"$work/face.items"
    printf 'param Velkor::PMOP_fc FACE_MILL_1 FACE_MILL\npattern-test 0\n' >"$work/face.host"
    printf 'set "Tool Run Off" Specify\nset "Distance" 20\nset "Rounding" ".001"\ncancel\n' >"$work/face.script"
    run 0 open Velkor::CamUI::FaceMilling --log --items "$work/face.items" --host "$work/face.host" --script "$work/face.script"
    has_pattern '^JAM:CAM.RoundPointBuilder 4\([0-9]+, 7\) -> 0$'
    grep -q '^UIFW_dialog::Close' "$work/out" || fail "Cancel did not close the face milling dialog"
    printf '57\n4235\n4287\n' >"$work/wall.items"
    printf 'cancel\n' >"$work/cancel.script"
    run 0 open Velkor::CamUI::FloorWallMilling --items "$work/wall.items" --script "$work/cancel.script"
    shows '  Velkor::UICOMP_double "Wall Blank Thickness"'
    shows 'Velkor::UICOMP_enum "Extend Floor To"'
    printf '5\n14\n2014\n2015\n' >"$work/feature.items"
    printf 'param Velkor::PMOP_fb HOLE_MILL_1 HOLE_MILL\nprofile-kind 2\n' >"$work/feature.host"
    printf 'set "Automatic Type" "##05Circular"\nanswer -3\npress "Engage/Retract"\npress "Cutter Compensation"\ncancel\n' \
        >"$work/feature.script"
    run 0 open Velkor::CamUI::FeatureMilling --log --items "$work/feature.items" --host "$work/feature.host" \
        --script "$work/feature.script"
    has_pattern '^UI_PMOP__run_sub_dialog\(ui, "\[13 1000 14\]", 3, false, "Automatic Engage/Retract", '
    has_pattern '^UI_PMOP_run_sub_dialog\(Velkor::PMOP_fb#[0-9]+, "\[2015 2019 1000 4143 4177\]", 5, '
    ;;
open-planar-milling)
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::PlanarMilling --log --items "$examples/planar-milling.items" \
        --host "$examples/planar-milling.host" --script "$examples/planar-milling.script"
    # Both sub-dialogs run on the dialog's own class; in "Cut Levels" the cut
    # level type goes without its label, and the common depth is written.
    [ "$(grep -c '^UI_CAM_run_component_dialog("Velkor::CamUI::PlanarMilling", ' "$work/out")" -eq 2 ] ||
        fail "the two sub-dialogs did not run"
    has_pattern '^UICOMP_enumFactory::Create\("", 5\) -> '
    has_pattern '^JAM:CAM.InheritableDoubleBuilder 2\([0-9]+, 2.5\) -> 0$'
    has_line "mtStatusAreaImmediate(\"Generating Tool Path\")"
    has_line "JAM:Builder 1(102) -> 0"
    # Cancel in the sub-dialog and in the dialog commits nothing.
    run 0 open Velkor::CamUI::PlanarMilling --log --items "$examples/planar-milling.items" \
        --host "$examples/planar-milling.host" --script "$examples/planar-milling-cancel.script"
    has_pattern '^UI_CAM_run_component_dialog\("Velkor::CamUI::PlanarMilling", '
    grep -qF "JAM:Builder 1(" "$work/out" && fail "a cancelled dialog committed its builder"
    # Plunge milling opens its cut levels by class name and commits with OK.
    run 0 open Velkor::CamUI::PlungeMilling --log --items "$examples/plunge-milling.items" \
        --host "$examples/plunge-milling.host" --script "$examples/plunge-milling.script"
    has_pattern '^JAM:CAM.CutLevel 13\([0-9]+, out\) -> 1$'
    has_pattern '^UIFW_edit_command\("Velkor::CamUI::CutLevel", '
    has_pattern '^UI_CAM_run_component_dialog\("Velkor::CamUI::PlungeMilling", '
    has_line "JAM:Builder 1(102) -> 0"
    # Cavity, Z-level milling and engraving open on their builders and run their cutting parameters.
    printf '32\n4156\n-4711\n16\n' >"$work/family.items"
    printf 'param Velkor::PMOP_pm OPERATION_1 MILL\n' >"$work/family.host"
    printf 'press Cutting Parameters\nok\n' >"$work/family.script"
    for dialog in CavityMilling ZLevelMilling Engraving; do
        run 0 open "Velkor::CamUI::$dialog" --log --items "$work/family.items" --host "$work/family.host" \
            --script "$work/family.script"
        has_pattern "^UI_CAM_run_component_dialog\\(\"Velkor::CamUI::$dialog\", "
    done
    ;;
planar-family-rules)
    # The planar family's visibility rules and actions as a user meets them.
    # A profile drive point shows neither the floor stock nor the merge distance.
    printf '19\n4080\n' >"$work/profile.items"
    printf 'param Velkor::PMOP_pm PLANAR_MILL_1 PLANAR_MILL\nplanar-profile profile-drive-point\n' >"$work/profile.host"
    printf 'planar-ipw-usage 4\ncut-pattern 7\n' >>"$work/profile.host"
    printf 'set 4080 1\n' >"$work/profile.script"
    run 1 open Velkor::CamUI::PlanarMilling --items "$work/profile.items" --host "$work/profile.host" \
        --script "$work/profile.script"
    stderr_mentions 'item 4080 is in Velkor::CamUI::InheritableToolDep "", which is hidden'
    without_values | grep -A1 '^Velkor::CamUI::InheritableDouble "" \[hidden\]$' |
        grep -qxF '  Velkor::UICOMP_double "Final Floor Stock"' || fail "the floor stock shows for a profile drive point"
    # A 2D single profile shows the merge distance; a negative one is reported and kept as typed and journalled.
    sed 's/profile-drive-point/2d-single-profile/' "$work/profile.host" >"$work/single.host"
    printf 'set 4080 -1\nok\n' >"$work/single.script"
    run 0 open Velkor::CamUI::PlanarMilling --log --items "$work/profile.items" --host "$work/single.host" \
        --script "$work/single.script"
    has_error Velkor::CamUI::PlanarMilling '3775242, "Error 3775242", 0)'
    merge=$(sed -n 's/^JAM:CAM.InheritableDoubleBuilder 2(\([0-9]*\), -1) -> 0$/\1/p' "$work/out")
    [ -n "$merge" ] || fail "the typed merge distance was not journalled"
    [ "$(grep -c "^InheritableDoubleBuilder::SetValue(Velkor::CamBuilder::InheritableToolDepBuilder#$merge, " \
        "$work/out")" -eq 1 ] || fail "the merge distance was set again after the user's value"
    # Without cut levels, the cut-level items act on nothing and "Cut Levels" says why it cannot open.
    printf '49\n52\n54\n' >"$work/levels.items"
    printf 'param Velkor::PMOP_cv CAVITY_MILL_1 CAVITY_MILL\nplanar-cut-levels off\n' >"$work/levels.host"
    printf 'set 52 "Only at Range Bottom"\nset "Maximum Distance" 3\npress "Cut Levels"\nok\n' >"$work/levels.script"
    run 0 open Velkor::CamUI::CavityMilling --log --items "$work/levels.items" --host "$work/levels.host" \
        --script "$work/levels.script"
    has_line 'mtErrorDialog("Cut Levels", "Cannot create default cut levels.", 1, 0) -> -2'
    grep -qF 'JAM:CAM.CutLevel ' "$work/out" && fail "cut levels were written that the operation has not"
    # Cavity milling: tolerant machining off shows undercutting and hides what only it cuts with.
    printf '32\n20\n2026\n4079\n4149\n4171\n' >"$work/cavity.items"
    printf 'param Velkor::PMOP_cv CAVITY_MILL_1 CAVITY_MILL\n' >"$work/cavity.host"
    printf 'set 32 1\nset 32 0\nok\n' >"$work/cavity.script"
    run 0 open Velkor::CamUI::CavityMilling --items "$work/cavity.items" --host "$work/cavity.host" \
        --script "$work/cavity.script"
    shows 'Velkor::UICOMP_toggle "Allow Undercutting"'
    shows 'Velkor::CamUI::ParentEditCi "" [hidden]'
    shows '  Velkor::UICOMP_enum "Steep Containment" [hidden]'
    shows 'Velkor::UICOMP_enum "In Process Workpiece" [hidden]'
    without_values | grep -A1 '^Velkor::CamUI::InheritableDouble "" \[hidden\]$' |
        grep -qxF '  Velkor::UICOMP_double "Minimum Material Removed"' || fail "the minimum material shows"
    # A changed cutter compensation applies the non-cutting and tool-change builders through the
    # journal, each with validation skipped for that commit and then as it was.
    printf '2032\n2015\n' >"$work/ncm.items"
    printf 'param Velkor::PMOP_pm PLANAR_MILL_1 PLANAR_MILL\nplanar-non-cutting on\ntool-change\n' >"$work/ncm.host"
    printf 'press-page-and-set "Non Cutting Moves" "More" "Cutcom Location" "All Finish Passes"\nok\n' \
        >"$work/ncm.script"
    run 0 open Velkor::CamUI::PlanarOperation --log --items "$work/ncm.items" --host "$work/ncm.host" \
        --script "$work/ncm.script"
    grep -E '^(CamBuilder::SetSkipValidationOnCommit\(Velkor::CamBuilder::(NcmPlanar|ToolChangeCi)Builder|JAM:Builder 1\((109|103)\)|JAX_BASE_BUILDER::validate\(Velkor::CamBuilder::(NcmPlanar|ToolChangeCi))' \
        "$work/out" >"$work/steps"
    {
        echo 'CamBuilder::SetSkipValidationOnCommit(Velkor::CamBuilder::NcmPlanarBuilder#109, true)'
        echo 'JAM:Builder 1(109) -> 0'
        echo 'CamBuilder::SetSkipValidationOnCommit(Velkor::CamBuilder::NcmPlanarBuilder#109, false)'
        echo 'CamBuilder::SetSkipValidationOnCommit(Velkor::CamBuilder::ToolChangeCiBuilder#103, true)'
        echo 'JAM:Builder 1(103) -> 0'
        echo 'CamBuilder::SetSkipValidationOnCommit(Velkor::CamBuilder::ToolChangeCiBuilder#103, false)'
    } >"$work/expected"
    cmp -s "$work/steps" "$work/expected" || fail "the non-cutting moves were applied so: $(cat "$work/steps")"
    printf 'press-page-and-set "Non Cutting Moves" "More" 3\n' >"$work/short.script"
    run 2 open Velkor::CamUI::PlanarOperation --items "$work/ncm.items" --host "$work/ncm.host" \
        --script "$work/short.script"
    stderr_mentions "press-page-and-set needs a quoted button label, a quoted page title"
    printf 'planar-ipw-usage 6\n' >"$work/usage.host"
    run 2 open Velkor::CamUI::PlanarOperation --items "$work/ncm.items" --host "$work/usage.host"
    stderr_mentions "planar-ipw-usage: not an in-process workpiece usage (0 to 5): 6"
    ;;
tool-axis-dialogs)
    # The tool-axis sub-dialogs, each opened by its class name on the variable
    # tool axis of a surface contour: its title's help, one "Tool Axis" group.
    examples=$(dirname "$0")/../../examples
    while IFS='|' read -r dialog code help first; do
        printf 'param Velkor::SCOPR CONTOUR_1 VARIABLE_CONTOUR\nvariable-axis %s\n' "$code" >"$work/host"
        run 0 open "Velkor::CamUI::$dialog" --items "$examples/tool-axis-dialog.items" --host "$work/host" --log HELP
        has_line "HELP_push_context(\"$help\")"
        [ "$(sed -n 3p "$work/out")" = 'Velkor::UICOMP_group "Tool Axis"' ] || fail "$dialog: no Tool Axis group first"
        shows "$first"
    done <<'CASES'
ToolAxisLine|2|UI_CAM_AWAYLINETAXIS|  Velkor::UICOMP_point "Point"
RelativeToVector|4|UI_CAM_RELVECTAXIS|  Velkor::UICOMP_double "Tilt Angle"
RelativeToPart|6|UI_CAM_RELPARTTAXIS|  Velkor::UICOMP_double "Maximum Tilt Angle"
ToolAxis4AxisNormal|17|UI_CAM_NORMDRVTAXIS|  Velkor::UICOMP_double "Rotation Angle"
ToolAxis4AxisRelative|8|UI_CAM_4AXRELTAXIS|  Velkor::UICOMP_double "Rotation Angle"
ToolAxisDual4Axis|19|UI_CAM_DUALDRIVETAXIS|    Velkor::UICOMP_group "Zag Cut"
OptimizedToDrive|13|UI_CAM_OPTIMIZEDTAXIS|  Velkor::UICOMP_toggle "Apply Smoothing"
CASES
    # Without a variable tool axis to edit, a sub-dialog opens empty.
    printf 'param Velkor::SCOPR CONTOUR_1 VARIABLE_CONTOUR\n' >"$work/host"
    run 0 open Velkor::CamUI::RelativeToPart --items "$examples/tool-axis-dialog.items" --host "$work/host" --log none
    [ "$(sed -n 3p "$work/out" | cut -c1-4)" = "log:" ] || fail "an empty sub-dialog showed widgets"
    # "Toward Line": a new vector, a point of the user's own, OK.
    run 0 open Velkor::CamUI::ToolAxisLine --items "$examples/tool-axis-dialog.items" \
        --host "$examples/toward-line.host" --script "$examples/toward-line.script" --log HELP,UICOMP_point,UIFW_dialog
    has_line 'HELP_push_context("UI_CAM_TOWARDLINETAXIS")'
    has_pattern '^UICOMP_point::set_point\(Velkor::UICOMP_point#[0-9]+, 0, 0, 0\) -> [1-9][0-9]*$'
    has_line '  Velkor::UICOMP_vector "Specify Vector" = 0 1 0'
    has_line '  Velkor::UICOMP_point "Point" = 10 20 30'
    # "Optimized to Drive" on a 30 mm end mill of lower radius 5 at a lead of
    # 10 degrees: 2.66 fits, 2.67 warns once; Cancel.
    run 0 open Velkor::CamUI::OptimizedToDrive --log --items "$examples/tool-axis-dialog.items" \
        --host "$examples/optimized-to-drive.host" --script "$examples/optimized-to-drive.script"
    [ "$(grep -c '^UIFW::ShowWarning("Minimum Heel Clearance Distance may be too large' "$work/out")" -eq 1 ] ||
        fail "not one heel clearance warning"
    has_pattern '^CUTTER_ask_mill_size\([0-9]+\) -> D=30 R1=5$'
    grep -q '^JAX_BASE_BUILDER::validate' "$work/out" && fail "Cancel validated the builder"
    # The same from the surface contour's "Edit": the warning, then Cancel leaves the choice.
    printf 'answer -3\npress-and-set "Edit" "Minimum Heel Clearance Distance" 3\n' >"$work/script"
    run 0 open Velkor::CamUI::SurfaceContour --items "$examples/variable-axis.items" \
        --host "$examples/optimized-to-drive.host" --script "$work/script" --log UIFW_create,UIFW::Show,UIFW_dialog
    sed -n '/^log:/,$p' "$work/out" | grep -E '^(UIFW_create_command|UIFW::ShowWarning|UIFW_dialog::Close)' |
        sed -E 's/[(#].*//' >"$work/order"
    printf 'UIFW_create_command\nUIFW::ShowWarning\nUIFW_dialog::Close\nUIFW_dialog::Close\n' >"$work/expected"
    cmp -s "$work/order" "$work/expected" || fail "Edit, warning, Cancel: $(tr '\n' ' ' <"$work/order")"
    has_pattern '^    Velkor::UICOMP_enum "Axis" = "Optimized to Drive" \(13\)$'
    # The tool tilt of variable-axis Z-level milling: toward a point, which is asked for; OK.
    run 0 open Velkor::CamUI::VazlMilling --items "$examples/tool-tilt.items" --host "$examples/tool-tilt.host" \
        --script "$examples/tool-tilt.script" --log UIFW::SetFocus,JAX
    has_line '          Velkor::UICOMP_enum "Tool Tilt Direction" = "Toward point" (10)'
    has_line '          Velkor::UICOMP_point "Point" = 50 0 10'
    has_line '          Velkor::UICOMP_selection "Curve" [hidden]'
    has_line '          Velkor::UICOMP_double "Degrees" = 15 [label "##02Degrees"]'
    has_pattern '^UIFW::SetFocus\(Velkor::UICOMP_point#[0-9]+\)$'
    has_pattern '^JAX_BASE_BUILDER::validate\(Velkor::CamBuilder::PlanarOperationBuilder#[0-9]+\)$'
    # Without a tilt the collision check has nothing to check.
    sed 's/^tool-tilt 7 1 10$/tool-tilt 0 0 0/' "$examples/tool-tilt.host" >"$work/host"
    run 0 open Velkor::CamUI::VazlMilling --items "$examples/tool-tilt.items" --host "$work/host" --log none
    has_line '        Velkor::UICOMP_toggle "Check for IPW Collisions" = off [insensitive]'
    has_line '          Velkor::UICOMP_enum "Tilt Angle" = "Automatic" (0) [hidden]'
    # What a scenario cannot say.
    while IFS='|' read -r setting message; do
        printf 'param Velkor::SCOPR A B\n%s\n' "$setting" >"$work/host"
        run 2 open Velkor::CamUI::SurfaceContour --items "$examples/variable-axis.items" --host "$work/host"
        stderr_mentions "$message"
    done <<'CASES'
drive-tool-size 10 6|a lower radius from 0 to half of it
drive-tool-size 0 0|a diameter above 0
tool-tilt 7 0 0|tool-tilt needs a Velkor::CamBuilder::PlanarOperationBuilder
CASES
    printf 'tool-tilt 15 0 0\n' >"$work/host"
    run 2 open Velkor::CamUI::VazlMilling --items "$examples/tool-tilt.items" --host "$work/host"
    stderr_mentions "not a tilt direction (0 to 14): 15"
    ;;
hole-operations)
    examples=$(dirname "$0")/../../examples
    # Cylinder milling: each cut pattern in turn, "Cutting Parameters"
    # opened and left with Cancel, then Cancel.
    run 0 open Velkor::CamUI::CylinderMilling --items "$examples/cylinder-milling.items" \
        --host "$examples/cylinder-milling.host" --script "$examples/cylinder-milling.script" --log UIFW_dialog
    has_pattern '^ *Velkor::UICOMP_enum "Cut Pattern" = "Spiral" \(0\)'
    has_pattern '^ *Velkor::UICOMP_enum "Blank Diameter" = "Diameter" \(0\)$'
    has_pattern '^ *Velkor::UICOMP_enum "Diameter for Helix" = "Helix Diameter" \(0\) \[hidden\]$'
    has_pattern '^ *Velkor::UICOMP_enum "Depth per Revolution" = "Distance" \(0\) \[hidden\]$'
    has_pattern '^ *Velkor::UICOMP_toggle "Start from Center" = off$'
    [ "$(grep -c '^UIFW_dialog::Open' "$work/out")" -eq 2 ] || fail "the cutting parameters did not open once"
    grep -q '^CamBuilder::Commit\|^JAM:Builder 1' "$work/out" && fail "Cancel committed the builder"
    # Without non-cutting moves item 6 places nothing.
    { cat "$examples/cylinder-milling.host"; printf 'hole-non-cutting off\n'; } >"$work/host"
    run 0 open Velkor::CamUI::CylinderMilling --items "$examples/cylinder-milling.items" --host "$work/host" --log none
    grep -q '"Start from Center"' "$work/out" && fail "Start from Center placed without non-cutting moves"
    # Hole making: a fixed axis shows its vector; the query stores into the
    # operation, and OK commits what the user edits after it.
    run 0 open Velkor::CamUI::HoleMaking --items "$examples/hole-making.items" \
        --host "$examples/hole-making.host" --script "$examples/hole-making.script" \
        --log UI_HMOP,JAM:Builder,CamBuilder::Commit,UIFW::SetFocus
    has_pattern '^UI_HMOP_query_dialog\(Velkor::HMOP#[0-9]+, "DRILLING_TOOL"\) -> 0$'
    has_pattern '^UIFW::SetFocus\(Velkor::UICOMP_vector#[0-9]+\)$'
    [ "$(grep -c '^JAM:Builder 1' "$work/out")" -eq 2 ] || fail "the query and OK did not each commit through the journal"
    grep -q '^CamBuilder::Commit' "$work/out" && fail "the builder was committed outside the journal"
    # Without a tool class the query says so.
    sed '/^tool-class/d' "$examples/hole-making.host" >"$work/host"
    printf 'press "Query"\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::HoleMaking --items "$examples/hole-making.items" --host "$work/host" \
        --script "$work/script" --log mtErrorDialog
    has_pattern '^mtErrorDialog\("Query Error", "No Class has been specified"'
    # A user-defined operation: a name that is no variable's is refused, a
    # good one taken; "User Parameters" commits through the journal and
    # marks the exit; the name field gets the host string setting 1.
    run 0 open Velkor::CamUI::MillUserDefined --items "$examples/user-defined.items" \
        --host "$examples/user-defined.host" --script "$examples/user-defined.script" \
        --log JAM:Builder,CamBuilder::Commit,CstdDataObject::SetUserExitPending,UICOMP_string::set_setting
    has_pattern '^UICOMP_string::set_setting\(Velkor::UICOMP_string#[0-9]+, 1\)$'
    has_pattern '^ *Velkor::UICOMP_string "" = "MY_EXIT"$'
    has_pattern '^JAM:Builder 1\([0-9]+\) -> 0$'
    has_pattern '^CstdDataObject::SetUserExitPending\(.*, true\)$'
    grep -q '^CamBuilder::Commit' "$work/out" && fail "the builder was committed outside the journal"
    printf 'set 1 "rm -rf /"\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::MillUserDefined --items "$examples/user-defined.items" \
        --host "$examples/user-defined.host" --script "$work/script" --log none
    has_pattern '^ *Velkor::UICOMP_string "" = "UDOP_EXIT"$'
    # A name held from before that names no variable is shown, but a refused
    # entry never brings it back: the field and the builder are left empty.
    printf 'param Velkor::UDOP USER_DEFINED_1 MILL_USER\nexit-name "bad name"\n' >"$work/host"
    printf 'set 1 "also bad"\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::MillUserDefined --items "$examples/user-defined.items" \
        --host "$work/host" --script "$work/script" --log UICOMP_string::set_value
    has_pattern '^UICOMP_string::set_value\(Velkor::UICOMP_string#[0-9]+, ""\)$'
    has_pattern '^ *Velkor::UICOMP_string "" = ""$'
    # Machine control places the start events of its channel.
    printf '0 Use Selected Tool\n1 User Defined Events\n2 Feeds\n4118 Start Events\n' >"$work/items"
    run 0 open Velkor::CamUI::MillMachineControl --items "$work/items" --log none
    has_pattern '^ *Velkor::UICOMP_toggle "Use Selected Tool"'
    has_pattern '^ *Velkor::UICOMP_button "Feeds and Speeds"'
    ;;
point-to-point)
    examples=$(dirname "$0")/../../examples
    # A cycle picked through the older cycle dialog; "Specify Vector" commits
    # the builder through the journal with validation skipped for that
    # commit only; the cancelled vector dialog changes no mode; OK validates.
    run 0 open Velkor::CamUI::PointToPoint --items "$examples/point-to-point.items" \
        --host "$examples/point-to-point.host" --script "$examples/point-to-point.script" \
        --log pti010,JAM:,CamBuilder::,UI_CAM_get_smart_vector,JAX_BASE_BUILDER::validate
    has_pattern '^ *Velkor::UICOMP_enum "Cycle" = "Peck Drill..." \(1\)$'
    has_pattern '^ *Velkor::UICOMP_enum "Vector" = "None" \(0\)$'
    has_pattern '^ *Velkor::UICOMP_button "Machine" \[icon machine_control\]$'
    has_pattern '^pti010\(0, 1\) -> 0$'
    has_pattern '^UI_CAM_get_smart_vector\(Velkor::PMOP#[0-9]+, 1213\) -> Cancel$'
    grep -q '^CamBuilder::Commit' "$work/out" && fail "the builder was committed outside the journal"
    grep -q '^JAM:CAM.PointToPointBuilder' "$work/out" && fail "a cancelled vector changed a mode"
    [ "$(grep -c 'SetSkipValidationOnCommit(.*, true)$' "$work/out")" -eq 1 ] || fail "validation not skipped once"
    tail -n 3 "$work/out" | grep -q '^JAX_BASE_BUILDER::validate' || fail "OK did not validate"
    # A cancelled cycle dialog keeps "No Cycle"; the material side takes a vector.
    { cat "$examples/point-to-point.host"; printf 'answer pti010 1\n'; } >"$work/host"
    printf 'set "Cycle" "Break Chip..."\nset "Material Side" "Specify Vector"\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::PointToPoint --items "$examples/point-to-point.items" --host "$work/host" \
        --script "$work/script" --log JAM:CAM.PointToPointBuilder,pti010
    has_pattern '^ *Velkor::UICOMP_enum "Cycle" = "No Cycle" \(0\)$'
    has_pattern '^ *Velkor::UICOMP_enum "Material Side" = "Specify Vector" \(1\)$'
    has_pattern '^JAM:CAM.PointToPointBuilder 20\([0-9]+, 1\) -> 0$'
    # "Machine" opens the machine-control sub-dialog once.
    printf 'press "Machine"\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::PointToPoint --items "$examples/point-to-point.items" \
        --host "$examples/point-to-point.host" --script "$work/script" --log UIFW_dialog::Open
    [ "$(grep -c '^UIFW_dialog::Open' "$work/out")" -eq 2 ] || fail "Machine did not open its sub-dialog once"
    # A machine-control dialog the host closes with its answer 4 runs the
    # machine-control routine again; OK runs it once.
    printf 'answer 4\npress "Machine"\npress "Machine"\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::PointToPoint --items "$examples/point-to-point.items" \
        --host "$examples/point-to-point.host" --script "$work/script" --log pti001
    [ "$(grep '^pti001' "$work/out" | tr '\n' ' ')" = "pti001(1) pti001(2) pti001(1) " ] ||
        fail "answer 4 did not run the machine-control routine again, or OK did"
    # The older dialogs' aftermath: the cycle's feed goes to the cut feed and
    # marks the three entries; "Machine" takes the ring away while its dialog
    # runs and loads it again from the operation's geometry; the avoidance
    # dialog's "none" (226: 2) takes no plane; engage/retract marks again.
    run 0 open Velkor::CamUI::PointToPoint --items "$examples/point-to-point.items" \
        --host "$examples/point-to-point-legacy.host" --script "$examples/point-to-point-legacy.script" \
        --log PARAM_set_feed,PARAM_set_entry_state,pti001,PTP_,RING_,PTPOP_load_geom,CamPlane::SetPlane,um1020
    has_pattern '^PARAM_set_feed\(Velkor::PMOP#[0-9]+, 17, 250, 1\)$'
    [ "$(grep -c '^PARAM_set_entry_state(.*, 2)$' "$work/out")" -eq 9 ] || fail "the entries were not marked three times"
    has_line 'pti001(1)'
    has_line 'PTP_set_current_geom_ring(null)'
    has_line 'RING_recycle(ring 1)'
    has_pattern '^PTPOP_load_geom\(Velkor::PMOP#[0-9]+, ring 1\)$'
    has_line 'PTP_set_current_geom_ring(ring 1)'
    has_pattern '^CamPlane::SetPlane\(Velkor::CamBuilder::CamPlane#[0-9]+, 0\)$'
    ;;
skip-validation)
    # Every action that commits a builder without validation leaves the flag
    # as it found it: each switch-off is followed by its switch-back, and OK
    # after the action validates the builder, which fails, so the dialog says
    # "Input Validation" and stays open. A row: class | items | scenario |
    # script, lines split at ';', an @NAME the example's file.
    examples=$(dirname "$0")/../../examples
    expand()
    {
        case "$1" in
        @*) cat "$examples/${1#@}.$2" ;;
        *) printf '%s\n' "$1" | tr ';' '\n' ;;
        esac
    }
    while IFS='|' read -r class items scenario script; do
        expand "$items" items >"$work/rows.items"
        { expand "$scenario" host; printf 'validation-error 1990001 Not valid.\n'; } >"$work/rows.host"
        { printf '%s\n' "$script" | tr ';' '\n'; printf 'ok\n'; } >"$work/rows.script"
        run 0 open "$class" --log --items "$work/rows.items" --host "$work/rows.host" --script "$work/rows.script"
        off=$(grep -c 'SetSkipValidationOnCommit(.*, true)$' "$work/out")
        on=$(grep -c 'SetSkipValidationOnCommit(.*, false)$' "$work/out")
        [ "$off" -gt 0 ] && [ "$off" -eq "$on" ] || fail "$class, $script: validation switched off $off times, back on $on"
        grep -q '^mtErrorDialog("Input Validation", "Not valid."' "$work/out" ||
            fail "$class, $script: OK did not validate the builder"
    done <<'ROWS'
Velkor::CamUI::Param|4130|param Velkor::PARAM PLANAR_MILL_1 PLANAR_MILL|press Class
Velkor::CamUI::Param|4130|param Velkor::PARAM PLANAR_MILL_1 PLANAR_MILL|press Query
Velkor::CamUI::Param|4125|param Velkor::PARAM PLANAR_MILL_1 PLANAR_MILL|set 4125 1;press Edit Parameters
Velkor::CamUI::MillTool|@tool|@tool|press Export Tool to Library
Velkor::CamUI::MillTool|@tool|@tool|answer 2;press Material : ##227None
Velkor::CamUI::MillTool|@milling-tool|@milling-tool|press Holder
Velkor::CamUI::MillTool|@milling-tool|@milling-tool|set 8001 "Ball Mill"
Velkor::CamUI::PlanarOperation|15|param Velkor::PMOP_pl PLUNGE_MILL_1 PLUNGE_MILL|press Engage/Retract
Velkor::CamUI::PlanarOperation|2|param Velkor::PMOP_pl PLUNGE_MILL_1 PLUNGE_MILL|press Points
Velkor::CamUI::PlanarOperation|2016|param Velkor::PMOP_pl PLUNGE_MILL_1 PLUNGE_MILL|press Avoidance Geometry
Velkor::CamUI::PlanarOperation|1|param Velkor::PMOP_pl PLUNGE_MILL_1 PLUNGE_MILL|press Select or Edit the Boundary Geometry
Velkor::CamUI::FeatureMilling|5;14|param Velkor::PMOP_fb FEATURE_MILL_1 FEATURE_MILL|press Engage/Retract
Velkor::CamUI::FeatureMilling|2014;2015|param Velkor::PMOP_fb FEATURE_MILL_1 FEATURE_MILL|press Cutter Compensation
Velkor::CamUI::FloorMilling|@floor-milling|@floor-milling|set "Extend Walls" 1
Velkor::CamUI::SurfaceContour|@surface-contour|@surface-contour|press More Drive Parameters
Velkor::CamUI::SurfaceContour|7|param Velkor::SCOPR A B;drive-method 30|press Select or Edit the drive geometry
Velkor::CamUI::Operation|@geometry|@geometry|press Select or Edit the Part Geometry
Velkor::CamUI::HoleMaking|4130|param Velkor::HMOP HOLE_MAKING_1 HOLE_MAKING;tool-class DRILLING_TOOL|press Query
Velkor::CamUI::MillUserDefined|3|param Velkor::UDOP USER_DEFINED_1 MILL_USER|press User Parameters
ROWS
    ;;
surface-area)
    # The surface-area drive panels: the percentage form with OK, then
    # Cancel, the cut direction, the flip, "On" refused with scallop, the
    # contact points; a failing contact run, absorbed or passed on.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::SurfaceContour --log --items "$examples/surface-area.items" \
        --host "$examples/surface-area.host" --script "$examples/surface-area.script"
    surface=$(sed -n 's/^JAM:CAM.DmSurfBuilder 1(\([0-9]*\), 0) -> 0$/\1/p' "$work/out" | head -n 1)
    [ -n "$surface" ] || fail "the cut area was not written"
    has_line 'mtDialogExtended("Please enter surface percentages", "Surface Percentage Method", 4, "10 90 0 100") -> -2'
    has_line 'mtDialogExtended("Please enter surface percentages", "Surface Percentage Method", 4, "25 75 0 50") -> -3'
    # OK writes the six percentages once, the last pair as the first; Cancel nothing.
    [ "$(grep -c "^JAM:CAM.DmSurfBuilder 2(" "$work/out")" -eq 1 ] || fail "Cancel wrote the percentages"
    [ "$(grep -c "^JAM:CAM.DmSurfBuilder 1(" "$work/out")" -eq 1 ] || fail "Cancel wrote the cut area"
    has_pattern "^DmSurfBuilder::SetSurfacePercentages\(Velkor::CamBuilder::DmSurfBuilder#$surface, 10, 90, 10, 90, 0, 100\)$"
    grep -q "^DmSurfBuilder::SetSurfacePercentages(.*, 25, 75" "$work/out" && fail "the cancelled entry reached the builder"
    skipped=$(grep -c "^CamBuilder::SetSkipValidationOnCommit(.*, true)$" "$work/out")
    restored=$(grep -c "^CamBuilder::SetSkipValidationOnCommit(.*, false)$" "$work/out")
    [ "$skipped" -eq 2 ] && [ "$restored" -eq 2 ] || fail "the cut area left validation switched off"
    has_line "JAM:CAM.DmSurfBuilder 9($surface, 3) -> 0"
    has_line "JAM:CAM.DmSurfBuilder 10($surface) -> 0"
    has_line 'UI_SCOP_dm_surf_flip_mside("2") -> -1'
    has_line 'UIFW::ShowWarning("Tool Position must be TANTO in order to use Scallop Height as Stepover method.")'
    has_line "JAM:CAM.DmSurfBuilder 8($surface, 1) -> 0"
    has_line '    Velkor::UICOMP_enum "Tool Position" = "Tanto" (1)'
    shows '    Velkor::UICOMP_integer "Last Cut"'
    has_pattern '^DPM_run_processor\(Velkor::DPMSA#[0-9]+, true\) -> 1$'
    has_pattern '^DPMSA_set_drive_display\(Velkor::DPMSA#[0-9]+, 0\)$'
    # A contact run that fails: shown; absorbed it is given up, else the step fails.
    printf 'press "Display Contact Points"\ncancel\n' >"$work/script"
    for absorbed in on off; do
        { cat "$examples/surface-area.host"; printf 'contact-run-error 3520007\ncontact-error-absorbed %s\n' "$absorbed"; } \
            >"$work/host"
        if [ "$absorbed" = on ]; then expected=0; else expected=1; fi
        run "$expected" open Velkor::CamUI::SurfaceContour --log --items "$examples/surface-area.items" --host "$work/host" \
            --script "$work/script"
        has_pattern '^mtErrorDialog\("Processor Error", '
        has_pattern '^DPMSA_set_drive_display\(Velkor::DPMSA#[0-9]+, 0\)$'
        [ "$absorbed" = on ] || stderr_mentions ":1: host error 3520007"
    done
    # Without drive surfaces the cut area, the cut direction and the flip hide.
    grep -v '^drive-surfaces' "$examples/surface-area.host" >"$work/host"
    run 0 open Velkor::CamUI::SurfaceContour --items "$examples/surface-area.items" --host "$work/host"
    shows '    Velkor::UICOMP_enum "Cut Area" [hidden]'
    shows '    Velkor::UICOMP_button "Cut Direction" [hidden]'
    shows '    Velkor::UICOMP_button "Flip Material" [hidden]'
    # What a scenario cannot say.
    while IFS='|' read -r setting message; do
        printf 'param Velkor::SCOPR A B\n%s\n' "$setting" >"$work/host"
        run 2 open Velkor::CamUI::SurfaceContour --items "$examples/surface-area.items" --host "$work/host"
        stderr_mentions "$message"
    done <<'CASES'
percent-entry 1 2 3|percent-entry takes 4 or 6 finite numbers
surface-percentages 0 100 0 100 0 101|a percentage lies between 0 and 100: 101
surface-area everything 1|not a surface-area value
surface-area gouge 4|gouge takes 0 to 3: 4
drive-surfaces 101|the drive surfaces are 0 to 100: 101
cut-direction-refused 0|a refusal is not 0
CASES
    printf 'corner-fillet off\n' >"$work/host"
    run 2 open Velkor::CamUI::SurfaceContour --items "$examples/surface-area.items" --host "$work/host"
    stderr_mentions "corner-fillet needs a Velkor::CamBuilder::PlanarOperationBuilder"
    ;;
boundary-corners)
    # The boundary and corner panels of planar milling with their pictures;
    # the cut directions each operation kind offers; a refused cut direction.
    examples=$(dirname "$0")/../../examples
    VQII_CAM_AUXILIARY_DIR=$work run 0 open Velkor::CamUI::PlanarMilling --log --items "$examples/boundary-corners.items" \
        --host "$examples/boundary-corners.host" --script "$examples/boundary-corners.script"
    has_pattern '^JAM:CAM.CutDirection 1\([0-9]+, 2\) -> 0$'
    has_pattern '^MillOperationBuilder::SetCutWallCleanupStatus\(Velkor::CamBuilder::PlanarMillingBuilder#[0-9]+, 3\)$'
    has_pattern '^PlanarOperationBuilder::SetCutIslandCleanup\(Velkor::CamBuilder::PlanarMillingBuilder#[0-9]+, true\)$'
    shows '              Velkor::UICOMP_double "Finish Stock"'
    shows '            Velkor::UICOMP_enum "Convex Corners"'
    shows '              Velkor::UICOMP_double "Stepover Limit"'
    for key in corner_control_method_extend corner_control_all_passes corner_control_fillet_radius \
        corner_control_fillet_stepover_limit; do
        grep -qF "TIF_vq_read_image_buffer(\"$work/images/$key.tif\")" "$work/out" || fail "picture $key not shown"
    done
    # Without the builder's fillet flag smoothing is not offered.
    { cat "$examples/boundary-corners.host"; printf 'corner-fillet off\n'; } >"$work/host"
    run 0 open Velkor::CamUI::PlanarMilling --items "$examples/boundary-corners.items" --host "$work/host"
    shows '            Velkor::UICOMP_enum "Smoothing" [hidden]'
    # Z-level milling offers the mixed direction, planar milling follows or reverses the boundary.
    run 0 open Velkor::CamUI::ZLevelMilling --log --items "$examples/zlevel-cut-direction.items" \
        --host "$examples/zlevel-cut-direction.host" --script "$examples/zlevel-cut-direction.script"
    has_pattern '^JAM:CAM.CutDirection 1\([0-9]+, 4\) -> 0$'
    has_line '  Velkor::UICOMP_enum "Cut Order" = "Depth First" (1)'
    run 0 codes Velkor::CamUI::ZLevelMilling --host "$examples/zlevel-cut-direction.host" --range 3004-3004
    has_line '    Velkor::UICOMP_enum "Cut Direction" = "Climb Cut" (0) [choices 0 "Climb Cut", 1 "Conventional Cut", 4 "Mixed"]'
    run 0 codes Velkor::CamUI::PlanarMilling --host "$examples/boundary-corners.host" --range 3004-3004
    has_line '    Velkor::UICOMP_enum "Cut Direction" = "Climb Cut" (0) [choices 0 "Climb Cut", 1 "Conventional Cut", 2 "Follow Boundary", 3 "Reverse Boundary"]'
    # A direction the builder refuses is reported, and the choice goes back.
    { cat "$examples/zlevel-cut-direction.host"; printf 'cut-direction-refused 3520011\n'; } >"$work/host"
    run 0 open Velkor::CamUI::ZLevelMilling --log --items "$examples/zlevel-cut-direction.items" --host "$work/host" \
        --script "$examples/zlevel-cut-direction.script"
    has_error Velkor::CamUI::ZLevelMilling '3520011, "", 0)'
    has_line '    Velkor::UICOMP_enum "Cut Direction" = "Climb Cut" (0)'
    has_line '  Velkor::UICOMP_enum "Cut Order" = "Level First" (0)'
    ;;
hole-positions)
    # "Hole or Boss Geometry" shows the position list of its builder's type
    # (hole, on a milling operation): two arcs picked at once become rows
    # 1 and 2 in place of "New", a diameter typed with both rows selected goes
    # to both sets, the manipulator turned gives the set a new tool axis and
    # deletes only the one it replaced, turned over it reverses the set, and a
    # deleted row takes its set with it. Cancel commits nothing.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::HoleBossGeom --log \
        --items "$examples/hole-positions.items" --host "$examples/hole-positions.host" \
        --script "$examples/hole-positions.script"
    [ "$(grep -c '^JAM:CAM.HoleBossGeom 20(' "$work/out")" -eq 2 ] || fail "the two arcs did not make two sets"
    has_pattern '^JAM:ObjectList 17\([0-9]+, 0, [0-9]+\) -> 0$'
    has_pattern '^JAM:ObjectList 17\([0-9]+, 1, [0-9]+\) -> 0$'
    [ "$(grep -c '^JAM:CAM.InferredDouble 4([0-9]*, 12) -> 0$' "$work/out")" -eq 2 ] ||
        fail "the diameter did not go to both selected sets"
    [ "$(grep -c '^JAM:CAM.InferredDouble 2([0-9]*, 1) -> 0$' "$work/out")" -eq 2 ] ||
        fail "the depth's lock did not go to both selected sets"
    has_pattern '^JAM:CAM.HoleBossSet 4\([0-9]+, [0-9]+\) -> 0$'
    axis=$(sed -nE 's/^JAM:CAM.HoleBossSet 4\([0-9]+, ([0-9]+)\) -> 0$/\1/p' "$work/out")
    [ "$(grep -c '^UPDATE_log_entity_to_delete(' "$work/out")" -eq 1 ] || fail "not one tool axis was deleted"
    grep -qxF "UPDATE_log_entity_to_delete($axis)" "$work/out" && fail "the new tool axis was deleted"
    has_pattern '^JAM:CAM.HoleBossSet 21\([0-9]+\) -> 0$'
    has_pattern '^JAM:ObjectList 9\([0-9]+, 0, 1\) -> 0$'
    has_line '      - |    1 |  12.0000 |   0.0000 [selected]'
    grep -q '^JAM:Builder 1(' "$work/out" && fail "Cancel committed the builder"
    # The filter takes no boss for a hole list; a list the journal withholds stays empty, and says so.
    printf 'position-type hole\nposition-entity b1 arc 1 0 0 boss\n' >"$work/host"
    printf 'pick-positions "b1"\n' >"$work/script"
    run 1 open Velkor::CamUI::HoleBossGeom \
        --items "$examples/hole-positions.items" --host "$work/host" --script "$work/script"
    stderr_mentions 'the selection does not take "b1"'
    printf 'position-list-withheld on\nposition-entity a1 arc 1 0 0\n' >"$work/host"
    printf 'pick-positions "a1"\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::HoleBossGeom --log \
        --items "$examples/hole-positions.items" --host "$work/host" --script "$work/script"
    has_pattern '^ERROR_note\(.*Builder\(UICOMPJA_list\)needs to be provided for list creation'
    grep -q '^JAM:CAM.HoleBossGeom 20(' "$work/out" && fail "a list without its journalled list made a set"
    # A builder without an owner: the dialog shows no blocks, and a pick has nothing to take it.
    printf 'position-owner none\nposition-entity a1 arc 1 0 0\n' >"$work/host"
    printf 'pick-positions "a1"\n' >"$work/script"
    run 1 open Velkor::CamUI::HoleBossGeom \
        --items "$examples/hole-positions.items" --host "$work/host" --script "$work/script"
    stderr_mentions 'the dialog shows no position list'
    # The pop-up beside a row's field offers only its own entries.
    printf 'pick-positions "arc1"\nchoose-row "Position" 0 "Depth" "Sideways"\n' >"$work/script"
    run 1 open Velkor::CamUI::HoleBossGeom \
        --items "$examples/hole-positions.items" --host "$examples/hole-positions.host" --script "$work/script"
    stderr_mentions 'the pop-up beside the field "Depth" of row 0 has no entry "Sideways"'
    # A set the list will not give up keeps its row, and a type change that
    # would take it keeps the type; a set the list will not take gets no row.
    printf 'position-type hole\nposition-entity a1 arc 1 0 0 hole\nposition-entity a2 arc 2 0 0 hole\nposition-set a1 5 1\nposition-list-refuse remove 7\nposition-list-refuse insert 8\n' >"$work/host"
    printf 'delete "Position" 0\nchoose-hole-boss-type "Boss"\npick-positions "a2"\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::HoleBossGeom --log \
        --items "$examples/hole-positions.items" --host "$work/host" --script "$work/script"
    [ "$(grep -c '^JAM:ObjectList 9([0-9]*, 0, 1) -> 7$' "$work/out")" -eq 2 ] || fail "not both removals were asked"
    grep -q '^JAM:CAM.HoleBossGeom 2(' "$work/out" && fail "the type changed while its set stayed"
    has_pattern '^JAM:ObjectList 17\([0-9]+, 1, [0-9]+\) -> 8$'
    grep -q '^JAM:CAM.HoleBossSet 18(' "$work/out" && fail "a refused set's entity went to another set"
    has_line '  Velkor::UICOMP_enum "" = "Hole" (0)'
    [ "$(grep -c '^      - |    [0-9] |' "$work/out")" -eq 1 ] || fail "not one row for the one set"
    ;;
hole-boss)
    # "Hole or Boss Geometry" on a thread milling operation's builder: "Hole"
    # and "Boss" are not offered; the change to "Threaded Boss" is declined
    # and the threaded hole stays; "From Table" is agreed to and the list
    # starts again; the form, a standard and a size of its table give the
    # builder the table's pitch; OK.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::HoleBossGeom --log --items "$examples/hole-boss.items" \
        --host "$examples/hole-boss.host" --script "$examples/hole-boss.script"
    has_pattern '^MT_user_controlled_message\("Manufacturing_ThreadMilling_HoleBossTypeChange", '
    has_line 'Do you want to proceed?", 1, 1) -> -3'
    grep -q '^JAM:CAM.HoleBossGeom 2(' "$work/out" && fail "the declined type was journalled"
    has_pattern '^JAM:CAM.HoleBossGeom 4\([0-9]+, 1\) -> 0$'
    has_pattern '^JAM:CAM.HoleBossGeom 6\([0-9]+, 1, ""\) -> 0$'
    has_line 'HoleStandardQuery::GetThreadHoleParameters("DIN", "ThreadForm", "ThreadType", "M10", "Normal") -> ok'
    has_pattern '^HoleBossGeom::SetPitch\(Velkor::CamBuilder::HoleBossGeom#[0-9]+, 1.5\)$'
    has_line '  Velkor::UICOMP_enum "" = "Threaded Hole" (2)'
    has_line '  Velkor::UICOMP_double "Pitch" = 1.5 [label "##02Pitch"] [insensitive]'
    # A type the thread milling operation does not machine is refused.
    printf 'choose-hole-boss-type "Hole"\n' >"$work/script"
    run 1 open Velkor::CamUI::HoleBossGeom --items "$examples/hole-boss.items" \
        --host "$examples/hole-boss.host" --script "$work/script"
    stderr_mentions 'the type menu refuses "Hole"'
    ;;
feature-based-geom)
    # The feature-based group: the first NC feature type made current (its
    # features made again), a face of the first classification group keeps
    # that group (the feature of F3 removed, the ring emptied), an empty and
    # a duplicate type add nothing, STEP is added, and OK stores the list.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::FeatureBasedGeom --log \
        --items "$examples/feature-based-geom.items" --host "$examples/feature-based-geom.host" \
        --script "$examples/feature-based-geom.script"
    has_line 'Velkor::UICOMP_enum "" = "POCKET_ROUGH" (0)'
    has_pattern '^FBM_geom_set_nc_feature_name\([0-9]+, "POCKET_ROUGH"\)'
    has_pattern '^FBM_geom_create_nc_features\([0-9]+\)'
    has_pattern '^FeatureContainerUtils::EraseAttributes'
    [ "$(grep -c '^FBM_geom::RemoveFeature(' "$work/out")" -eq 1 ] || fail "not one feature was removed"
    has_pattern '^RING_delete_all_nodes\('
    [ "$(grep -c '^UICOMP_list_box::insert_item(' "$work/out")" -eq 1 ] || fail "not one type was added"
    has_pattern '^UIFW_set_status_message\(.*Feature type .STEP. is added'
    has_pattern '^PARAM_set_string_list\(Velkor::FBM_geom#[0-9]+, 5226, 3\)'
    # OK is refused while two groups remain; Cancel stores the list left by a deletion.
    run 0 open Velkor::CamUI::FeatureBasedGeom --log \
        --items "$examples/feature-based-geom.items" --host "$examples/feature-based-geom.host" \
        --script "$examples/feature-based-geom-cancel.script"
    has_pattern 'OK refused'
    has_pattern '^UIFW_set_status_message\(.*1 feature type is deleted'
    has_pattern '^PARAM_set_string_list\(Velkor::FBM_geom#[0-9]+, 5226, 1\)'
    # Without NC feature types item 8500 places nothing; a list without an add button is refused.
    grep -v '^nc-feature-type' "$examples/feature-based-geom.host" >"$work/host"
    run 0 open Velkor::CamUI::FeatureBasedGeom \
        --items "$examples/feature-based-geom.items" --host "$work/host"
    grep -q '^Velkor::UICOMP_enum' "$work/out" && fail "an NC feature type without types"
    printf 'add-entry 8503\n' >"$work/script"
    run 1 open Velkor::CamUI::FeatureBasedGeom \
        --items "$examples/feature-based-geom.items" --host "$examples/feature-based-geom.host" --script "$work/script"
    stderr_mentions 'item 8503 shows no list box'
    printf 'delete-entries 4197\n' >"$work/script"
    run 2 open Velkor::CamUI::FeatureBasedGeom \
        --items "$examples/feature-based-geom.items" --host "$examples/feature-based-geom.host" --script "$work/script"
    stderr_mentions 'delete-entries needs an item code and entry numbers from 0, or a quoted list title'
    ;;
manual-hole)
    # "Manual Hole" on a geometry with one manual hole: two arcs picked at once
    # become holes, the first hole and one new one deselected go again, a point
    # picked becomes one; the status line counts them. Cancel keeps a picked
    # hole: each gesture changed the geometry at once.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::ManualHolemakingGeometry --log \
        --items "$examples/manual-hole.items" --host "$examples/manual-hole.host" \
        --script "$examples/manual-hole.script"
    [ "$(grep -c '^FBM_geom_add_manual_hole(' "$work/out")" -eq 3 ] || fail "not three holes were added"
    [ "$(grep -c '^FBM_geom_remove_nc_feature(' "$work/out")" -eq 2 ] || fail "not two holes were removed"
    has_pattern '^UIFW_set_status_message\(.*3 holes selected'
    has_pattern '^UIFW_set_status_message\(.*1 holes selected'
    has_pattern '^UIFW_set_status_message\(.*2 holes selected'
    has_pattern '^UI_FBM_geom_highlight_manual_hole\(true\)'
    has_pattern '^DSS_REFRSH_refresh_display'
    run 0 open Velkor::CamUI::ManualHolemakingGeometry --log \
        --items "$examples/manual-hole.items" --host "$examples/manual-hole.host" \
        --script "$examples/manual-hole-cancel.script"
    [ "$(grep -c '^FBM_geom_add_manual_hole(' "$work/out")" -eq 1 ] || fail "the pick made no hole"
    grep -q '^FBM_geom_remove_nc_feature(' "$work/out" && fail "Cancel removed a hole"
    # The host refuses e5 as a hole; an arc that is no manual hole cannot be deselected.
    printf 'select-holes "e5"\n' >"$work/script"
    run 1 open Velkor::CamUI::ManualHolemakingGeometry \
        --items "$examples/manual-hole.items" --host "$examples/manual-hole.host" --script "$work/script"
    stderr_mentions 'the hole selection takes none of them'
    printf 'deselect-holes "a2"\n' >"$work/script"
    run 1 open Velkor::CamUI::ManualHolemakingGeometry \
        --items "$examples/manual-hole.items" --host "$examples/manual-hole.host" --script "$work/script"
    stderr_mentions 'none of them is a manual hole to deselect'
    ;;
feeds)
    # "Feeds and Speeds" on a cavity-milling operation's feeds builder: two
    # values changed wait for a calculator (the message, OK refused), the
    # feed-per-tooth calculator, the cut units, a library miss, a refused
    # optimisation limit, OK.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::Feeds --log --items "$examples/feeds.items" --host "$examples/feeds.host" \
        --script "$examples/feeds.script"
    has_pattern '^UIFW::error\([^,]*, -1, "Feeds and Speeds must be updated by choosing one of the calculator buttons.", 0\)$'
    has_pattern '^JAM:CAM.FeedsBuilder 26\([0-9]+, 0\) -> 0$'
    has_pattern '^JAM:CAM.FeedsBuilder 26\([0-9]+, 3\) -> 0$'
    has_pattern '^mtInformationDialog\(" Feeds Speeds Error", "Unable to find an entry in the Feeds and'
    has_error Velkor::CamUI::Feeds '0, "The Lower Limit must be less than Upper Limit.", 0)'
    has_pattern '^JAM:CAM.FeedsOptimizationData 8\([0-9]+, 80\) -> 0$'
    grep -qE '^JAM:CAM.FeedsOptimizationData 8\([0-9]+, 200\)' "$work/out" && fail "a refused limit was written"
    has_pattern '^OPR_set_path_status\(Velkor::PMOP#[0-9]+, 2\)$'
    shows '  Velkor::UICOMP_double "Lower Limit %"'
    # Limits that reach OK out of order: the data's own check refuses OK once.
    { cat "$examples/feeds.host"; printf 'feeds-limits 200 150 100 2000\n'; } >"$work/host"
    printf 'set "Optimize Feed Rate When Generating" 1\nok\n' >"$work/script"
    run 0 open Velkor::CamUI::Feeds --log --items "$examples/feeds.items" --host "$work/host" --script "$work/script"
    has_error Velkor::CamUI::Feeds '1, "", 0)'
    grep -qE '^OPR_set_path_status\(' "$work/out" && fail "a refused OK marked the path for optimisation"
    # "Feeds" on a milling method: the feed rates alone, no calculator.
    printf 'param Velkor::MILL_mthd MILL_METHOD MILL_METHOD\n' >"$work/host"
    printf 'set "Cut" 700\nok\n' >"$work/script"
    run 0 open Velkor::CamUI::Feeds --log --items "$examples/feeds.items" --host "$work/host" --script "$work/script"
    has_pattern '^UICOMP::set_title\(Velkor::CamUI::Feeds#[0-9]+, "Feeds"\)$'
    grep -qF 'Surface Speed' "$work/out" && fail "a method's feeds show the automatic settings"
    grep -qF 'JAM:CAM.FeedsBuilder 26' "$work/out" && fail "a method's feeds calculated"
    # "Reset from Table": an approach feed keeps the library's fraction, 18
    # its whole part, through the journal; a percentage no feed can take
    # refuses the entry and changes nothing.
    printf 'param Velkor::PMOP CAVITY_MILL_1 CAVITY_MILL\nfeeds-table-percent 13 40.5\nfeeds-table-percent 18 75.6\n' \
        >"$work/host"
    printf 'press "Reset from Table"\nok\n' >"$work/script"
    run 0 open Velkor::CamUI::Feeds --log --items "$examples/feeds.items" --host "$work/host" --script "$work/script"
    has_pattern '^JAM:CAM.InheritableFeedBuilder 2\([0-9]+, 40.5\) -> 0$'
    has_pattern '^JAM:CAM.InheritableFeedBuilder 2\([0-9]+, 75\) -> 0$'
    printf 'param Velkor::PMOP CAVITY_MILL_1 CAVITY_MILL\nfeeds-table-percent 13 40.5\nfeeds-table-percent 18 3e9\n' \
        >"$work/host"
    run 0 open Velkor::CamUI::Feeds --log --items "$examples/feeds.items" --host "$work/host" --script "$work/script"
    has_pattern '^mtInformationDialog\(" Feeds Speeds Error", "The Feeds and Speeds library entry holds a percentage'
    grep -qF 'JAM:CAM.InheritableFeedBuilder 2' "$work/out" && fail "a refused entry changed a feed"
    # "Feed Rate Optimize" on an operation of an inch part: a refused upper
    # limit, the constant limits, Cancel.
    run 0 open Velkor::CamUI::FeedsOptimize --log --items "$examples/feeds.items" \
        --host "$examples/feed-rate-optimize.host" --script "$examples/feed-rate-optimize.script"
    has_pattern '^JAM:CAM.CAMSetup 43\([0-9]+, [0-9]+, out\) -> 0$'
    has_error Velkor::CamUI::FeedsOptimize '0, "The Upper Limit must be greater than Lower Limit.", 0)'
    has_pattern '^JAM:CAM.FeedsOptimizationData 12\([0-9]+, 40\) -> 0$'
    has_pattern '^UICOMP::on_cancel\(Velkor::CamUI::FeedsOptimize#[0-9]+\)$'
    # A lower limit not above 0 is refused by the field itself.
    printf 'set "Lower Limit %%" 0\n' >"$work/script"
    run 1 open Velkor::CamUI::FeedsOptimize --items "$examples/feeds.items" \
        --host "$examples/feed-rate-optimize.host" --script "$work/script"
    stderr_mentions "it takes only numbers above 0"
    ;;
feeds-wedm)
    # "Feed Rates" on a wire-EDM operation's feeds builder: "All moves" shows
    # "Units"; both reach the builder on OK. The approach feed the operation
    # type lacks has no field.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::FeedsWedm --log --items "$examples/feeds-wedm.items" --host "$examples/feeds-wedm.host" \
        --script "$examples/feeds-wedm.script"
    has_pattern '^UICOMP::set_title\(Velkor::CamUI::FeedsWedm#[0-9]+, "Feed Rates"\)$'
    has_pattern '^JAM:CAM.InheritableIntBuilder 2\([0-9]+, 2\) -> 0$'
    has_pattern '^FeedsWedmBuilder::SetUnitsToggle\(Velkor::CamBuilder::FeedsWedmBuilder#[0-9]+, true\)$'
    has_line '  Velkor::UICOMP_toggle "Units" = on'
    has_line '      Velkor::UICOMP_double "Retract" = 6'
    grep -qF 'UICOMP_double "Wire Feed 1"' "$work/out" && fail "an inactive feed has a field"
    # Cancel writes nothing.
    printf 'cancel\n' >"$work/script"
    run 0 open Velkor::CamUI::FeedsWedm --log --items "$examples/feeds-wedm.items" --host "$examples/feeds-wedm.host" \
        --script "$work/script"
    grep -qE '^JAM:|^FeedsWedmBuilder::SetUnitsToggle' "$work/out" && fail "Cancel wrote to the builder"
    shows '  Velkor::UICOMP_toggle "Units" [hidden]'
    # A wire-EDM method: the feed rates alone.
    printf 'param Velkor::WEDM_mthd WEDM_METHOD WEDM_METHOD\n' >"$work/host"
    printf 'ok\n' >"$work/script"
    run 0 open Velkor::CamUI::FeedsWedm --log --items "$examples/feeds-wedm.items" --host "$work/host" --script "$work/script"
    has_pattern '^UICOMP::set_title\(Velkor::CamUI::FeedsWedm#[0-9]+, "Feed Rates in Method"\)$'
    grep -qF 'UICOMP_group "Output"' "$work/out" && fail "a method's feed rates show the output"
    # A refused option is reported once; the enum and "Units" stay as the builder holds them.
    printf 'refuse CAM.InheritableIntBuilder 2 5 1\nset "Feed Rates" "All moves"\nok\n' >"$work/script"
    run 0 open Velkor::CamUI::FeedsWedm --log --items "$examples/feeds-wedm.items" --host "$examples/feeds-wedm.host" \
        --script "$work/script"
    [ "$(grep -c '^UIFW::error([^,]*, 5, ' "$work/out")" -eq 1 ] || fail "a refused option was not reported once"
    has_line '  Velkor::UICOMP_enum "Feed Rates" = "Rapid only" (1)'
    shows '  Velkor::UICOMP_toggle "Units" [hidden]'
    # A wrong setting stops the run with its line.
    printf 'param Velkor::PMOP WEDM_ROUGH_1 WEDM_ROUGH\nwedm-feed 21 4 inside\n' >"$work/host"
    run 2 open Velkor::CamUI::FeedsWedm --items "$examples/feeds-wedm.items" --host "$work/host" --script "$work/script"
    stderr_mentions 'a wire-EDM feed is one of the parameter indexes 9 to 19: 21'
    ;;
machine-pocket-group)
    # A pocket storing one holding system: it is selected and two are added
    # after it ("##19New", indexes 2 and 3); the adjust register is
    # specified, the second channel chosen; OK commits.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::MachinePocketGroup --log --items "$examples/machine-pocket-group.items" \
        --host "$examples/machine-pocket-group.host" --script "$examples/machine-pocket-group.script"
    has_line '    - | HSK63'
    has_pattern '^JAM:CAM\.MachinePocketGroupBuilder 8\([0-9]+, 2, "##19New", out\) -> 0$'
    has_pattern '^JAM:CAM\.MachinePocketGroupBuilder 8\([0-9]+, 3, "##19New", out\) -> 0$'
    has_pattern '^JAM:CAM\.MachinePocketGroupBuilder 3\([0-9]+, 1\) -> 0$'
    has_pattern '^JAM:CAM\.MachinePocketGroupBuilder 11\([0-9]+, "CHANNEL_2"\) -> 0$'
    has_pattern '^JAM:Builder 1\([0-9]+\) -> 0$'
    # A holding-system builder the host refuses while a row is added is
    # reported; the list keeps its one row.
    printf 'refuse CAM.MachinePocketGroupBuilder 8 1250004 1\nadd "Holding Systems"\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::MachinePocketGroup --log --items "$examples/machine-pocket-group.items" \
        --host "$examples/machine-pocket-group.host" --script "$work/script"
    has_pattern '^UIFW::error\([^,]*, 1250004, '
    [ "$(grep -c '^    - | ' "$work/out")" -eq 1 ] || fail "a refused holding system added a row"
    # Opened without its builder, the group asks the collection (operation 41).
    printf 'param Velkor::PARAM P P\ncarrier-without-builder\n' >"$work/host"
    printf 'cancel\n' >"$work/script"
    run 0 open Velkor::CamUI::MachinePocketGroup --log --items "$examples/machine-pocket-group.items" \
        --host "$work/host" --script "$work/script"
    has_pattern '^JAM:CAM\.NCGroupCollection 41\([0-9]+, [0-9]+, out\) -> 0$'
    # A bad line of the scenario is named.
    printf 'param Velkor::PARAM P P\ncarrier-channels 3 A B\n' >"$work/host"
    run 2 open Velkor::CamUI::MachinePocketGroup --items "$examples/machine-pocket-group.items" \
        --host "$work/host" --script "$work/script"
    stderr_mentions 'carrier-channels'
    ;;
machine-turret-group)
    # A head carrier: "Head Name"; with channels and no simulated machine
    # only "Same as Carrier"; "Use Plane" Z/X is written and shown, the work
    # plane saved into the work part; Cancel commits nothing.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::MachineTurretGroup --log --items "$examples/machine-turret-group.items" \
        --host "$examples/machine-turret-group.host" --script "$examples/machine-turret-group.script"
    has_line '    Velkor::UICOMP_string "Head Name" = ""'
    has_line 'Velkor::UICOMP_enum "Channel" = "Same as Carrier" (0)'
    has_pattern '^JAM:CAM\.MachineTurretGroupBuilder 7\([0-9]+, 1\) -> 0$'
    has_pattern '^TOPR__display_wpl\(1, [0-9]+\)$'
    has_pattern '^ES_create_csys_in_wkpt\([0-9]+, 0, 10, 20, 30, false\) -> [0-9]+$'
    has_pattern '^DSS_REGEN_regen_object\([0-9]+\)$'
    grep -qE '^JAM:Builder 1\(' "$work/out" && fail "Cancel committed"
    # In the inspection application the turret asks its own collection.
    printf 'param Velkor::PARAM P P\ninspection-application\ncarrier-without-builder\n' >"$work/host"
    printf 'cancel\n' >"$work/script"
    run 0 open Velkor::CamUI::MachineTurretGroup --log --items "$examples/machine-turret-group.items" \
        --host "$work/host" --script "$work/script"
    has_pattern '^JAM:CAM\.InspectionGroupCollection 9\([0-9]+, [0-9]+, out\) -> 0$'
    has_line 'Velkor::UICOMP_enum "Channel" = "None" (0)'
    ;;
mill-method)
    # A milling method with the display items: "Fill" shows the silhouette;
    # "Edit Display" runs the display options on the same builder (OK);
    # "Colors" opens the method's colours, where every motion gets the
    # common colour; the library's third cut method is picked and retitles
    # the button; OK commits.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::MillMethod --log --items "$examples/mill-method.items" \
        --host "$examples/mill-method.host" --script "$examples/mill-method.script"
    has_line '    Velkor::UICOMP_enum "Path Display" = "Fill" (3)'
    has_line '  Velkor::CamUI::DisplaySilhouette ""'
    has_line '  Velkor::UICOMP_group "More" [collapsed]'
    [ "$(grep -c '^UI_CAM_run_component_dialog("Velkor::CamUI::MillMethod", ' "$work/out")" -eq 1 ] ||
        fail "Edit Display did not run the display options once"
    has_pattern '^UIFW_create_command\("Velkor::CamUI::PathDisplayColors", Velkor::CamBuilder::PathDisplayColorsBuilder#[0-9]+\)$'
    has_pattern '^JAM:CAM\.PathDisplayColors 25\([0-9]+\) -> 0$'
    chosen=$(sed -nE 's/^UI_CUTMTHD_lib\(Velkor::MILL_mthd#[0-9]+\) -> ([0-9]+)$/\1/p' "$work/out")
    [ -n "$chosen" ] && [ "$chosen" != 0 ] || fail "no cut method was picked"
    has_pattern "^MethodBuilder::SetCutMethod\\(Velkor::CamBuilder::MillMethodBuilder#[0-9]+, $chosen\\)\$"
    has_line 'UICOMP::set_label(Velkor::UICOMP_button#'"$(sed -nE 's/^UICOMP::set_label\(Velkor::UICOMP_button#([0-9]+), "##01Cut Method: FINISHING"\)$/\1/p' "$work/out")"', "##01Cut Method: FINISHING")'
    has_pattern '^JAM:Builder 1\([0-9]+\) -> 0$'
    # Dashed hides the silhouette; no choice from the library changes nothing.
    printf 'set "Path Display" Dashed\nanswer 0\npress Cut Method: ROUGHING\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::MillMethod --log --items "$examples/mill-method.items" \
        --host "$examples/mill-method.host" --script "$work/script"
    has_line '  Velkor::CamUI::DisplaySilhouette "" [hidden]'
    [ "$(grep -c '^MethodBuilder::SetCutMethod(' "$work/out")" -eq 1 ] || fail "choosing none set a cut method"
    grep -qE '^JAM:Builder 1\(' "$work/out" && fail "Cancel committed"
    # Without the cut method parameter the title names none.
    { cat "$examples/mill-method.host"; printf 'method-cut-method-state 2\n'; } >"$work/host"
    printf 'cancel\n' >"$work/script"
    run 0 open Velkor::CamUI::MillMethod --items "$examples/mill-method.items" --host "$work/host" --script "$work/script"
    has_line 'Velkor::UICOMP_button "Cut Method: " [icon edit]'
    # Opened without its builder, the dialog asks the group collection for
    # one; a refusal leaves it unopened.
    printf 'param Velkor::MILL_mthd M M\nmethod-without-builder\n' >"$work/host"
    run 0 open Velkor::CamUI::MillMethod --log --items "$examples/mill-method.items" --host "$work/host" \
        --script "$work/script"
    has_pattern '^JAM:CAM\.NCGroupCollection 9\([0-9]+, [0-9]+, out\) -> 0$'
    has_pattern '^UICOMP::SetBuilder\(Velkor::CamUI::MillMethod#[0-9]+, Velkor::CamBuilder::MillMethodBuilder#[0-9]+\)$'
    printf 'answer "group collection" 7\n' >>"$work/host"
    run 1 open Velkor::CamUI::MillMethod --items "$examples/mill-method.items" --host "$work/host" --script "$work/script"
    stderr_mentions 3775001
    # A cut method the library does not offer is the scenario's fault.
    printf 'param Velkor::MILL_mthd M M\nmethod-cut-method NOWHERE\n' >"$work/host"
    run 2 open Velkor::CamUI::MillMethod --items "$examples/mill-method.items" --host "$work/host"
    no_stdout
    stderr_mentions "$work/host:2:"
    ;;
turn-method)
    # A turning method in mode 2 (insert and holder, not displayed): showing
    # collisions writes mode 3 and shows "Check"; Cancel commits nothing.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::TurnMethod --log --items "$examples/turn-method.items" \
        --host "$examples/turn-method.host" --script "$examples/turn-method.script"
    has_pattern '^JAM:CAM\.TurnMethodBuilder 2\([0-9]+, 3\) -> 0$'
    has_line '  Velkor::UICOMP_enum "Display Collisions" = "Specify" (1)'
    has_line '  Velkor::UICOMP_enum "Check" = "Insert and Holder" (1)'
    for label in Part Face Radial "Min Distance"; do
        shows "  Velkor::UICOMP_double \"$label\""
    done
    grep -qE '^JAM:Builder 1\(' "$work/out" && fail "Cancel committed"
    # Refused once: told once, and the choices show the builder's mode 2.
    { printf 'refuse CAM.TurnMethodBuilder 2 5 1\n'; cat "$examples/turn-method.script"; } >"$work/script"
    run 0 open Velkor::CamUI::TurnMethod --log --items "$examples/turn-method.items" \
        --host "$examples/turn-method.host" --script "$work/script"
    [ "$(grep -c '^UIFW::error([^,]*, 5, ' "$work/out")" -eq 1 ] || fail "the refusal was not reported once"
    has_line '  Velkor::UICOMP_enum "Display Collisions" = "None" (0)'
    has_line '  Velkor::UICOMP_enum "Check" = "Insert and Holder" (1) [hidden]'
    # A mode out of range is the scenario's fault.
    printf 'param Velkor::NCMTHD T T\ncollision-display-mode 4\n' >"$work/host"
    run 2 open Velkor::CamUI::TurnMethod --items "$examples/turn-method.items" --host "$work/host"
    no_stdout
    stderr_mentions "$work/host:2:"
    ;;
display-options)
    # "Display Options" on an operation's display-options builder: "Fill"
    # shows the silhouette panel; its width reaches the builder; OK validates
    # and stores.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::DisplayOptions --log --items "$examples/display-options.items" \
        --host "$examples/display-options.host" --script "$examples/display-options.script"
    has_line '    Velkor::UICOMP_integer "% Tool" = 60'
    has_pattern '^OperationDisplayOptionsBuilder::ApplyDisplayOptions\('
    # Dashed hides it again.
    printf 'set "Path Display" "Dashed"\nok\n' >"$work/script"
    run 0 open Velkor::CamUI::DisplayOptions --items "$examples/display-options.items" \
        --host "$examples/display-options.host" --script "$work/script"
    shows '  Velkor::CamUI::DisplaySilhouette "" [hidden]'
    # An operation's "Edit Display": each opening pushes its help context and pops it on Cancel.
    run 0 open Velkor::CamUI::Operation --log --items "$examples/operation-display-options.items" \
        --host "$examples/operation-display-options.host" --script "$examples/operation-display-options.script"
    [ "$(grep -c '^HELP_push_context("UI_CAM_DIS_OPER")$' "$work/out")" -eq 2 ] || fail "not opened twice"
    [ "$(grep -c '^HELP_pop_context()$' "$work/out")" -eq 2 ] || fail "a help context was left pushed"
    has_pattern '^UIFW::ActivateBlock\(Velkor::UICOMP_vector#[0-9]+\)$'
    # The colours: every motion takes the common colour and the pickers show it.
    run 0 open Velkor::CamUI::PathDisplayColors --log --items "$examples/path-display-colors.items" \
        --host "$examples/path-display-colors.host" --script "$examples/path-display-colors.script"
    has_pattern '^JAM:CAM.PathDisplayColors 25\([0-9]+\) -> 0$'
    has_pattern '^ColorPicker::set_value\(Velkor::UI::Comp::ColorPicker#[0-9]+, 7\)$'
    has_pattern '^HELP_pop_context\(\)$'
    shows '  Velkor::UI::Comp::ColorPicker "Side Cut" [hidden]'
    # Refused: reported once, the pickers keep the builder's colours.
    printf 'refuse CAM.PathDisplayColors 25 7 1\npress "Set All Motions to Common Color"\nok\n' >"$work/script"
    run 0 open Velkor::CamUI::PathDisplayColors --log --items "$examples/path-display-colors.items" \
        --host "$examples/path-display-colors.host" --script "$work/script"
    [ "$(grep -c '^UIFW::error([^,]*, 7, ' "$work/out")" -eq 1 ] || fail "a refusal was not reported once"
    grep -q '^PathDisplayColorsBuilder::SetAllToCommonColor' "$work/out" && fail "a refused call changed the colours"
    # A wrong setting stops the run with its line.
    printf 'param Velkor::MILL_mthd M M\ndisplay-color purple 3\n' >"$work/host"
    run 2 open Velkor::CamUI::PathDisplayColors --items "$examples/path-display-colors.items" --host "$work/host" \
        --script "$work/script"
    stderr_mentions 'purple'
    ;;
feeds-turn)
    # "Feeds and Speeds" on a rough-turning operation's turning feeds builder:
    # "SFM" with "Maximum RPM" on, every non-cut feed rapid but the rapid
    # feed, "Reset from Table" with an entry, OK; what reaches the builders.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::FeedsTurn --log --items "$examples/feeds-turn.items" --host "$examples/feeds-turn.host" \
        --script "$examples/feeds-turn.script"
    has_pattern '^FeedsTurnBuilder::SetSpindleToggle\(Velkor::CamBuilder::FeedsTurnBuilder#[0-9]+, 1\)$'
    has_pattern '^JAM:CAM.InheritableFeedBuilder 4\([0-9]+, 3\) -> 0$'
    grep -F '"Rapid Feed"' -A2 "$work/out" | grep -qF '"mmpm"' || fail "the rapid feed took the non-cut unit"
    has_line 'PARAM_compute_spindle_speed(157.08, 50) -> 1000'
    has_line 'PARAM_compute_cut_feed_rate(0.25, 1, 1000, 1) -> 250'
    [ "$(grep -cE '^JAM:CAM.InheritableDoubleBuilder 2\([0-9]+, 1000\) -> 0$' "$work/out")" -eq 2 ] ||
        fail "the spindle values did not both reach their builders"
    has_pattern '^JAM:CAM.InheritableDoubleBuilder 2\([0-9]+, 157.08\) -> 0$'
    has_pattern '^JAM:CAM.InheritableFeedBuilder 2\([0-9]+, 30\) -> 0$'
    has_pattern '^JAM:CAM.InheritableFeedBuilder 2\([0-9]+, 40\) -> 0$'
    has_pattern '^JAM:CAM.InheritableFeedBuilder 2\([0-9]+, 100\) -> 0$'
    has_pattern '^JAX_BASE_BUILDER::validate\(Velkor::CamBuilder::FeedsTurnBuilder#[0-9]+\)$'
    # A refused surface speed is told once; the field shows what the builder holds.
    { printf 'refuse CAM.InheritableDoubleBuilder 2 5 1\n'; cat "$examples/feeds-turn.script"; } >"$work/script"
    run 0 open Velkor::CamUI::FeedsTurn --log --items "$examples/feeds-turn.items" --host "$examples/feeds-turn.host" \
        --script "$work/script"
    [ "$(grep -c '^UIFW::error([^,]*, 5, ' "$work/out")" -eq 1 ] || fail "the refusal was not reported once"
    grep -qxF '    Velkor::UICOMP_double "Surface Speed (smm)" = 0' "$work/out" ||
        fail "the refused surface speed does not show the builder's value"
    # A refused non-cut unit stops the command at its first feed: told once,
    # no feed shows Rapid.
    run 0 open Velkor::CamUI::FeedsTurn --log --items "$examples/feeds-turn.items" --host "$examples/feeds-turn.host" \
        --script "$examples/feeds-turn-refused.script"
    [ "$(grep -c '^JAM:CAM.InheritableFeedBuilder 4(' "$work/out")" -eq 1 ] || fail "units were asked after the refusal"
    [ "$(grep -c '^UIFW::error([^,]*, 77, ' "$work/out")" -eq 1 ] || fail "the refusal was not reported once"
    grep -E '^ +Velkor::UICOMP_enum "" = "Rapid"' "$work/out" && fail "a feed shows a unit its builder refused"
    # The method's feeds: no automatic settings; a changed cut feed, Cancel.
    run 0 open Velkor::CamUI::FeedsTurn --log --items "$examples/feeds-turn.items" \
        --host "$examples/feeds-turn-method.host" --script "$examples/feeds-turn-method.script"
    has_pattern '^UICOMP::set_title\(Velkor::CamUI::FeedsTurn#[0-9]+, "Feeds"\)$'
    has_pattern '^UICOMP::on_cancel\(Velkor::CamUI::FeedsTurn#[0-9]+\)$'
    grep -qF 'Reset from Table' "$work/out" && fail "a method's feeds offer the library"
    grep -qF 'JAX_BASE_BUILDER::validate' "$work/out" && fail "Cancel validated the feeds"
    # An operation whose cut method is undefined: only that message, nothing changed.
    { cat "$examples/feeds-turn.host"; printf 'turn-feeds-undefined cut-method\n'; } >"$work/host"
    printf 'press "Reset from Table"\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::FeedsTurn --log --items "$examples/feeds-turn.items" --host "$work/host" --script "$work/script"
    has_pattern '^mtErrorDialog\("Feeds and Speeds - Reset from table", "The Cut Method is undefined."'
    [ "$(grep -c '^mtErrorDialog(' "$work/out")" -eq 1 ] || fail "more than the cut method's message"
    grep -qF 'CAM_feeds_library_select' "$work/out" && fail "the library was read without a cut method"
    # No library object in the session: nothing is looked up.
    { cat "$examples/feeds-turn.host"; printf 'feeds-table-result 1\n'; } >"$work/host"
    run 0 open Velkor::CamUI::FeedsTurn --log --items "$examples/feeds-turn.items" --host "$work/host" --script "$work/script"
    has_line 'CAM_session_ask_feeds_library() -> null'
    grep -qF 'JAM:CAM.Inheritable' "$work/out" && fail "a reset without a library wrote a value"
    # A kind out of range is the scenario's fault, said so.
    printf 'param Velkor::OPR T T\nturn-feeds-kind 9\n' >"$work/host"
    run 2 open Velkor::CamUI::FeedsTurn --items "$examples/feeds-turn.items" --host "$work/host" --script "$work/script"
    stderr_mentions 'turn-feeds-kind: not an integer from 0 to 7'
    ;;
blade-tool-axis)
    # The blade tool axis of the multi-blade drive methods, the blade cut levels and the blend drive mode.
    examples=$(dirname "$0")/../../examples
    # Blade finish without a shroud: "Interpolate Vector" is refused, nothing is journalled.
    run 0 open Velkor::CamUI::SurfaceContour --log --items "$examples/blade-tool-axis.items" \
        --host "$examples/blade-finish-axis.host" --script "$examples/blade-finish-axis.script"
    has_line 'mtErrorDialog("Input Validation", "Hub, blade, and shroud geometry must be '
    has_line '    Velkor::UICOMP_enum "Axis" = "Automatic" (0)'
    grep -q '^JAM:CAM.ToolAxisAdvanced' "$work/out" && fail "a refused axis was journalled"
    # Blade rough: the declined warning keeps "Interpolate Vector" journalled and opens nothing;
    # "Automatic" opens the blade axis dialog, whose "Display" shows the axes; "Cut Levels"
    # draws four levels from the shroud to 60 %.
    run 0 open Velkor::CamUI::SurfaceContour --log --items "$examples/blade-tool-axis.items" \
        --host "$examples/blade-rough-axis.host" --script "$examples/blade-rough-axis.script"
    grep -E '^JAM:CAM.ToolAxisAdvanced 1\(' "$work/out" | sed -E 's/\([0-9]+, /(/' >"$work/writes"
    printf 'JAM:CAM.ToolAxisAdvanced 1(1) -> 0\nJAM:CAM.ToolAxisAdvanced 1(0) -> 0\n' >"$work/expected"
    cmp -s "$work/writes" "$work/expected" || fail "the blade axis types written: $(cat "$work/writes")"
    has_pattern '^mtWarningDialog\("Interpolate Vector", "Interpolate Vector cannot be used for the Tool Axis'
    [ "$(grep -c '^UIFW_create_command("Velkor::CamUI::ToolAxisAdvanced"' "$work/out")" -eq 2 ] ||
        fail "the blade axis dialog did not open twice"
    grep -q '^UIFW_create_command("Velkor::CamUI::ToolAxisInterpolateVector"' "$work/out" &&
        fail "the declined warning opened the interpolated vectors"
    has_pattern '^SCOPR__displayToolAxis\(Velkor::SCOPR#[0-9]+\)$'
    has_line 'UI_CLV_display_all_levels(0, 0, 0, 10) -> 10 8.5 7 5.5 4'
    has_pattern '^SCOPR__unload_Geometry_OnCancel\(Velkor::SCOPR#[0-9]+\)$'
    # Blend finish: a reference tool of 12 with sequencing; the band in stepovers keeps Zig.
    run 0 open Velkor::CamUI::SurfaceContour --log --items "$examples/blend-drive-mode.items" \
        --host "$examples/blend-drive-mode.host" --script "$examples/blend-drive-mode.script"
    has_line '    Velkor::UICOMP_double "Reference Tool Diameter" = 12'
    has_line '    Velkor::UICOMP_enum "Sequencing" = "Inside-Out" (0)'
    has_pattern '^JAM:CAM.CutPatternBuilder 1\([0-9]+, 10\) -> 0$'
    # What a scenario cannot say.
    while IFS='|' read -r setting message; do
        printf 'param Velkor::SCOPR A B\ndrive-method 130\n%s\n' "$setting" >"$work/host"
        run 2 open Velkor::CamUI::SurfaceContour --items "$examples/blade-tool-axis.items" --host "$work/host"
        stderr_mentions "$message"
    done <<'CASES'
blade-tool-axis 4|a blade tool axis is 0 to 3: 4
blade-bodies 1 11 1|a count of bodies is 0 to 10: 11
blade-axis-refused 0|an error code is not 0
CASES
    ;;
tool-path-floor)
    # The tool-path drive method, the automatic auxiliary floor and the blade dialogs on their own.
    examples=$(dirname "$0")/../../examples
    # Reopened on FINISH, the path after the operation's own (place 2): it is the one selected.
    run 0 open Velkor::CamUI::SurfaceContour --log --items "$examples/tool-path.items" \
        --host "$examples/tool-path.host" --script "$examples/tool-path.script"
    has_line '      - ROUGH [selected]'
    has_line 'UI_CLSF_display_path("", "FINISH")'
    has_pattern '^DmTpBuilder::SetSelPosition\(Velkor::CamBuilder::DmTpBuilder#[0-9]+, 0\)$'
    has_pattern '^JAM:CAM.DmTpBuilder 2\([0-9]+, "ROUGH"\) -> 0$'
    has_pattern '^DmTpBuilder::Refresh\(Velkor::CamBuilder::DmTpBuilder#[0-9]+\) -> 250 0.0005$'
    grep -q 'CONTOUR_TP_1$' "$work/out" && fail "the operation's own path is listed"
    run 0 open Velkor::CamUI::DmTpToolpathCi --items "$examples/blade-dialogs.items" --host "$examples/tool-path.host"
    has_line '    - FINISH [selected]'
    # Every feed deselected clears the choice; a declined listing; Cancel.
    run 0 open Velkor::CamUI::SurfaceContour --log --items "$examples/motion-types.items" \
        --host "$examples/tool-path.host" --script "$examples/tool-path-cancel.script"
    has_pattern '^DmTpBuilder::ClearSelectedFeeds\('
    has_line 'g510(1) -> 2'
    has_line 'um2012(1, "FINISH")'
    # Contour profile shows the floor over the part's box and drags it.
    run 0 open Velkor::CamUI::SurfaceContour --log --items "$examples/auto-floor.items" \
        --host "$examples/auto-floor.host" --script "$examples/auto-floor.script"
    has_line 'DSS_TEMP_display_polyline(false, 0, 5, "0 0 0 10 0 0 10 20 0 0 20 0 0 0 0", 4, 78, 1)'
    for distance in 2.5 4 1.5; do
        has_pattern "^JAM:CAM.SurfaceContourBuilder 42\\([0-9]+, $distance\\) -> 0\$"
    done
    has_line '  Velkor::UICOMP_double "Distance" = 1.5'
    run 0 open Velkor::UICOMP_auto_floor --log --items "$examples/blade-dialogs.items" \
        --host "$examples/auto-floor.host" --script "$examples/auto-floor-own.script"
    has_pattern '^PARAM_set_double\(Velkor::SCOPR#[0-9]+, 3023, 3\)$'
    # The blade dialogs open on the builders the surface-contour dialog hands them.
    run 0 open Velkor::CamUI::ToolAxisAdvanced --log --items "$examples/blade-dialogs.items" \
        --host "$examples/blade-dialogs.host" --script "$examples/blade-axis-own.script"
    has_pattern '^UIFW_dialog::Open\("Velkor::CamUI::ToolAxisAdvanced", Velkor::CamBuilder::ToolAxisAdvanced#[0-9]+\)$'
    has_line '  Velkor::UICOMP_double "Lead/Lag at Leading Edge" = 5'
    run 0 open Velkor::CamUI::ToolAxisSwarfBlade --log --items "$examples/blade-dialogs.items" \
        --host "$examples/blade-dialogs.host" --script "$examples/swarf-blade-own.script"
    has_pattern '^SCOPR__unload_Geometry_OnCancel\(Velkor::SCOPR#[0-9]+\)$'
    run 0 open Velkor::CamUI::BladeCutLevels --items "$examples/blade-dialogs.items" \
        --host "$examples/blade-dialogs.host" --script "$examples/blade-cut-levels-own.script"
    has_line '  Velkor::UICOMP_enum "Depth Mode" = "Interpolate from Shroud to Hub" (3)'
    # What a scenario cannot say.
    while IFS='|' read -r setting message; do
        printf 'param Velkor::SCOPR A B\ndrive-method 50\n%s\n' "$setting" >"$work/host"
        run 2 open Velkor::CamUI::SurfaceContour --items "$examples/tool-path.items" --host "$work/host"
        stderr_mentions "$message"
    done <<'CASES'
tool-path P -3|a feed rate is a number from 0 to 3.40282e+38: "-3"
tool-path-chosen Q 0|no tool-path Q declared before
floor-box 1 0 0 0 0 0|a box goes from its low corner to its high one
CASES
    ;;
geometry-set)
    # The row of a geometry set on a geometry of two sets: a rectangle over
    # two components keeps the set's component and parks the other's face;
    # a fine custom tolerance reaches the set; the material side reverses;
    # "Specify" asks for the loops dialog at once. Another set's face is not
    # added (Cancel). A direct pick the set cannot store is unselected and
    # the user is told.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::GeometrySet --log --items "$examples/geometry-set.items" \
        --host "$examples/geometry-set.host" --script "$examples/geometry-set.script"
    [ "$(grep -c '^SC_collector::add_member(' "$work/out")" -eq 2 ] || fail "the set did not collect two faces"
    has_pattern '^SEL_remove_object_from_list\(Velkor::CamUI::GeometrySelection#[0-9]+, [0-9]+\)$'
    has_line '    Velkor::UICOMP_double "Intol" = 8e-05'
    has_pattern '^Property::Framework::SetEnum\(Velkor::CamBuilder::GeometrySet#[0-9]+, "material_side", 2\)$'
    has_line '  Velkor::UICOMP_button "Specify Loops to Ignore" [icon mw_tools_surfpatch]'
    has_pattern '^UIFW_dialog::Open\("Velkor::CamUI::CustomLoops", Velkor::CamBuilder::CustomLoops#[0-9]+\)$'
    run 0 open Velkor::CamUI::GeometrySet --log --items "$examples/geometry-set.items" \
        --host "$examples/geometry-set-cancel.host" --script "$examples/geometry-set-cancel.script"
    has_pattern '^CamBuilder::Geometry::FindGeometrySet\(Velkor::CamBuilder::Geometry#[0-9]+, [0-9]+\) -> Velkor::CamBuilder::GeometrySet#[0-9]+$'
    grep -q '^SC_collector::add_member(' "$work/out" && fail "another set's face was added"
    { grep -v '^held-by-other-set' "$examples/geometry-set-cancel.host"; printf 'set-direct-only on\nassembly-entity sheet 111 A\n'; } >"$work/host"
    printf 'gesture 1 sheet\n' >"$work/script"
    run 0 open Velkor::CamUI::GeometrySet --log --items "$examples/geometry-set.items" --host "$work/host" \
        --script "$work/script"
    has_error Velkor::CamUI::GeometrySet '0, "The selected object cannot be stored in this geometry set.", 0)'
    has_pattern '^SEL_unhighlight_single\([0-9]+\)$'
    # The editor on a geometry of two sets: a rectangle over two components
    # makes B's face a set of its own after the first and says why; "Preselect"
    # adds a set. A component the host makes no set of is reported; Cancel.
    run 0 open Velkor::CamUI::Geometry --log --items "$examples/geometry-editor.items" \
        --host "$examples/geometry-editor.host" --script "$examples/geometry-editor.script"
    has_pattern '^JAM:CAM\.Geometry 4\([0-9]+, [0-9]+, 1, out, out\) -> 0$'
    has_error Velkor::CamUI::Geometry '0, "Multiple geometry sets were created because sets can only contain geometry from one component.", 0)'
    has_pattern '^JAM:CAM\.Geometry 7\([0-9]+\) -> 0$'
    has_line '    - | 4 | 0 | No'
    { cat "$examples/geometry-editor.host"; printf 'answer "set from entities" 0\n'; } >"$work/host"
    run 0 open Velkor::CamUI::Geometry --log --items "$examples/geometry-editor.items" --host "$work/host" \
        --script "$examples/geometry-editor-cancel.script"
    has_error Velkor::CamUI::Geometry '0, "Geometry picked from a component could not be made into a set and was not added.", 0)'
    grep -q 'Multiple geometry sets' "$work/out" && fail "a message of sets no set was made of"
    # The second set clicked, the first ctrl-clicked: the first is the
    # selected row, the list still shows the second's options, and the
    # custom-data block stays with the second set (its number label).
    run 0 open Velkor::CamUI::Geometry --log --items "$examples/geometry-editor.items" \
        --host "$examples/geometry-editor.host" --script "$examples/geometry-editor-owner.script"
    has_line '    - | 1 | 0 | No [selected]'
    has_pattern '^Velkor::CamUI::CustomData ""$'
    [ "$(grep -A1 '^Velkor::CamUI::CustomData ""$' "$work/out" | tail -1)" = '  Velkor::UICOMP_label "2"' ] ||
        fail "the custom-data block left the row whose options show"
    has_pattern '^UICOMP_list::CopyDialogOwnerProperties\(Velkor::CamUI::GeometryList#[0-9]+, Velkor::CamUI::GeometrySet#[0-9]+\)$'
    has_pattern '^OM_ask_pointer\(Velkor::CamUI::GeometryList#[0-9]+, [0-9]+\)$'
    # "Expand" from the graphics window's pop-up menu splits the selected
    # set of two faces into a set each; the menu has no other entry.
    run 0 open Velkor::CamUI::Geometry --log --items "$examples/geometry-editor.items" \
        --host "$examples/geometry-editor-expand.host" --script "$examples/geometry-editor-expand.script"
    has_pattern '^JAM:CAM\.Geometry 6\([0-9]+, 1, out\) -> 0$'
    has_line '    - | 3 | 0 | No'
    printf 'graphics-menu "Shrink"\n' >"$work/script"
    run 1 open Velkor::CamUI::Geometry --items "$examples/geometry-editor.items" \
        --host "$examples/geometry-editor.host" --script "$work/script"
    stderr_mentions "the graphics window's pop-up menu has no entry \"Shrink\""
    # What a scenario cannot say.
    while IFS='|' read -r setting message; do
        printf '%s\n' "$setting" >"$work/host"
        run 2 open Velkor::CamUI::GeometrySet --items "$examples/geometry-set.items" --host "$work/host"
        stderr_mentions "$message"
    done <<'CASES'
geometry-sets 0|a number of sets from 1 to 20
assembly-face f p Z|no component named on an earlier line: "Z"
set-valid -1 0|the valid-item and valid-stock words, not negative
CASES
    # "Specify Loops to Ignore" on its own: a tick shows at once, a picked
    # loop edge selects its row, another edge is refused; Cancel.
    run 0 open Velkor::CamUI::CustomLoops --log --items "$examples/custom-loops.items" \
        --host "$examples/custom-loops.host" --script "$examples/custom-loops.script"
    has_line '  - | 1 | boss-hole | Ignore'
    has_line '  - | 2 | pocket-hole | Ignore [selected]'
    has_line 'UIFW::ShowError("Not a valid loop in face!")'
    run 0 open Velkor::CamUI::CustomLoops --items "$examples/custom-loops.items" \
        --host "$examples/custom-loops.host" --script "$examples/custom-loops-cancel.script"
    has_line '  - | 1 | boss-hole | '
    printf 'gesture 1 nothing\n' >"$work/script"
    run 1 open Velkor::CamUI::GeometrySet --items "$examples/geometry-set.items" \
        --host "$examples/geometry-set.host" --script "$work/script"
    stderr_mentions "no entity of that name"
    ;;
blank-group)
    examples=$(dirname "$0")/../../examples
    # A bounding-block group: +X offset 5 moves the +X face and its handle,
    # "Part Outline" along a vector of its own, the in-process workpiece
    # whose local update does not find its source; OK applies the group.
    run 0 open Velkor::CamUI::GeometryGroup --log --items "$examples/blank-group.items" \
        --host "$examples/blank-group.host" --script "$examples/blank-group.script"
    has_pattern '^UICOMP_display_plane::set_display_data\(Velkor::CamUI::AutoBlockPlane#[0-9]+, 105, 25, 10\)$'
    has_pattern '^JAM:CAM\.GeometryGroup 2\([0-9]+, 5\) -> 0$'
    has_pattern '^PartOffsetGeometry::Recompute\('
    has_pattern '^UIFW::error\([^,]*, -1, "The source for the IPW cannot be found\. $'
    has_line '    Velkor::UICOMP_label "Status: Unable to Update"'
    has_pattern '^Geometry::Apply\(Velkor::CamBuilder::GeometryGroup#[0-9]+\) -> 0$'
    run 0 open Velkor::CamUI::GeometryGroup --log --items "$examples/blank-group.items" \
        --host "$examples/blank-group.host" --script "$examples/blank-group-cancel.script"
    has_pattern '^JAM:CAM\.GeometryGroup 2\([0-9]+, 1\) -> 0$'
    grep -q '^Geometry::Apply(' "$work/out" && fail "Cancel applied the group"
    # "Blank Geometry" opens on the part outline; the bounding block; Cancel.
    run 0 open Velkor::CamUI::ParametricBlank --log --items "$examples/blank-geometry.items" \
        --host "$examples/blank-geometry.host" --script "$examples/blank-geometry.script"
    has_line 'UIFW_type_block::announce(3)'
    has_line 'mtPromptArea("Choose blank type and specify parameters or drag block sides")'
    has_pattern '^ParametricBlank::SetBlankDefinitionType\(Velkor::CamBuilder::ParametricBlank#[0-9]+, 2\)$'
    # A cavity milling operation's part row opens the group dialog on its group.
    run 0 open Velkor::CamUI::Operation --log --items "$examples/group-geometry.items" \
        --host "$examples/group-geometry.host" --script "$examples/group-geometry.script"
    has_pattern '^UIFW_dialog::Open\("Velkor::CamUI::GeometryGroup", Velkor::CamBuilder::GeometryGroup#[0-9]+\)$'
    has_pattern '^BoundingBlockGeometry::AskBox\('
    printf 'choose-type "Nothing"\n' >"$work/script"
    run 1 open Velkor::CamUI::GeometryGroup --items "$examples/blank-group.items" \
        --host "$examples/blank-group.host" --script "$work/script"
    stderr_mentions 'offers no type "Nothing"'
    while IFS='|' read -r setting message; do
        printf '%s\n' "$setting" >"$work/host"
        run 2 open Velkor::CamUI::GeometryGroup --items "$examples/blank-group.items" --host "$work/host"
        stderr_mentions "$message"
    done <<'CASES'
group-type 7|a type from 0 to 6
block-extent 5 1 0 1 0 1|each minimum at most its maximum
blank-vector 0 0 0|a direction that is not zero
CASES
    ;;
ipw-source)
    examples=$(dirname "$0")/../../examples
    # "IPW Source": the work part's tree; the roughing operation becomes the source.
    run 0 open Velkor::CamUI::SelectIpwSource --log --items "$examples/ipw-source.items" \
        --host "$examples/ipw-source.host" --script "$examples/ipw-source.script"
    has_line '  Velkor::UICOMP_enum "Copy IPW from" = "Work Part" (0)'
    has_line '        - ROUGH_MILL [selected]'
    has_pattern '^JAM:CAM\.BlankIpw 1\([0-9]+, "work\.prt", true, [0-9]+\) -> 0$'
    # OK without a pick does nothing; the refused source is reported and the
    # dialog stays open until Cancel.
    run 0 open Velkor::CamUI::SelectIpwSource --log --items "$examples/ipw-source.items" \
        --host "$examples/ipw-source-refused.host" --script "$examples/ipw-source-refused.script"
    [ "$(grep -c '^JAM:CAM\.BlankIpw 1(' "$work/out")" = 1 ] || fail "OK without a pick set a source"
    has_pattern '^JAM:CAM\.BlankIpw 1\([0-9]+, "work\.prt", true, [0-9]+\) -> 1$'
    # (The host draws the tree in between, asking which rows are marked.)
    sed -n '/^UIFW::error([^,]*, 1, null, 0)$/,$p' "$work/out" | grep -m1 -E '^(UICOMP::on_cancel|UIFW_dialog::Close)\(' |
        grep -q '^UICOMP::on_cancel(' || fail "the refused source was not reported, or the dialog closed before Cancel"
    # Apply is offered only where OK is: without a pick it is refused alike, and said so.
    printf 'apply\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::SelectIpwSource --items "$examples/ipw-source.items" \
        --host "$examples/ipw-source-refused.host" --script "$work/script" --log
    has_pattern '^UIFW_dialog::Refused\(Velkor::CamUI::SelectIpwSource#[0-9]+, "Apply"\) -> Apply refused$'
    grep -q '^JAM:CAM\.BlankIpw 1(' "$work/out" && fail "a refused Apply set a source"
    # "Browse...": the inch part is refused and unloaded, the menu goes back;
    # the metric part joins the menu and its operation becomes the source.
    run 0 open Velkor::CamUI::SelectIpwSource --log --items "$examples/ipw-source.items" \
        --host "$examples/ipw-source-browse.host" --script "$examples/ipw-source-browse.script"
    has_error Velkor::CamUI::SelectIpwSource '-1, "Source IPW must have the same part units as the work part.", 0)'
    grep -A1 '^UIFW::error([^,]*, -1, "Source IPW' "$work/out" | grep -q '^PART_unload_single_part([0-9]*, 2) -> 0$' ||
        fail "the refused part was not unloaded"
    has_line '  Velkor::UICOMP_enum "Copy IPW from" = "mill.prt" (1)'
    has_line '        - FINISH_MILL [selected]'
    has_pattern '^JAM:CAM\.BlankIpw 1\([0-9]+, "mill\.prt", true, [0-9]+\) -> 0$'
    # Without browsing allowed, the menu offers no "Browse...".
    printf 'ipw-part-file mill.prt metric\n' >"$work/host"
    printf 'set "Copy IPW from" "Browse..."\n' >"$work/script"
    run 1 open Velkor::CamUI::SelectIpwSource --items "$examples/ipw-source.items" \
        --host "$work/host" --script "$work/script"
    stderr_mentions 'it offers no such choice; it offers 0 "Work Part"'
    while IFS='|' read -r line message; do
        printf '%s\n' "$line" >"$work/host"
        run 2 open Velkor::CamUI::SelectIpwSource --items "$examples/ipw-source.items" --host "$work/host"
        stderr_mentions "$message"
    done <<'CASES'
ipw-part-file a.prt feet|units metric or inch, not "feet"
ipw-file-dialog 5|an answer from 1 to 4
ipw-file-dialog 2|answers 2 and 3 name the part file chosen
CASES
    ;;
ipw-source-marked)
    examples=$(dirname "$0")/../../examples
    # An operation that cannot be a source is marked and drawn in the colour of
    # groups not in use; the click on it picks nothing: OK is refused and
    # nothing is set.
    printf 'select "IPW Source" "FINISH_MILL"\nok\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::SelectIpwSource --log --items "$examples/ipw-source.items" \
        --host "$examples/ipw-source-marked.host" --script "$work/script"
    has_line '        - FINISH_MILL [#575757] [unusable]'
    grep -q '^JAM:CAM\.BlankIpw 1(' "$work/out" && fail "OK on a marked operation set a source"
    # A part beside the work part is stored by its file name alone, and by
    # its command-line name under data management.
    run 0 open Velkor::CamUI::SelectIpwSource --log --items "$examples/ipw-source.items" \
        --host "$examples/ipw-source-marked.host" --script "$examples/ipw-source-marked.script"
    has_line '        - MILL_ROUGH [selected]'
    has_pattern '^JAM:CAM\.BlankIpw 1\([0-9]+, "mill\.prt", true, [0-9]+\) -> 0$'
    [ "$(grep -c '^JAM:CAM\.BlankIpw 1(' "$work/out")" = 1 ] || fail "the refused OK set a source"
    { cat "$examples/ipw-source-marked.host"; echo 'data-manager on'; } >"$work/host"
    run 0 open Velkor::CamUI::SelectIpwSource --log --items "$examples/ipw-source.items" \
        --host "$work/host" --script "$examples/ipw-source-marked.script"
    has_pattern '^JAM:CAM\.BlankIpw 1\([0-9]+, "@DB/mill\.prt", true, [0-9]+\) -> 0$'
    ;;
ipw-source-groups)
    examples=$(dirname "$0")/../../examples
    # A group the host shows without a row leaves its groups to "GEOMETRY";
    # the fixture group, with nothing in it that can be a source, is marked
    # and cannot be picked; the roughing operation becomes the source.
    run 0 open Velkor::CamUI::SelectIpwSource --log --items "$examples/ipw-source.items" \
        --host "$examples/ipw-source-groups.host" --script "$examples/ipw-source-groups.script"
    has_line '    - GEOMETRY'
    has_line '      - WORKPIECE'
    has_line '        - ROUGH_MILL [selected]'
    has_line '      - FIXTURE [#575757] [unusable] [nothing to choose]'
    has_line '        - FIXTURE_MILL [#575757] [unusable]'
    grep -q -- '- MCS_MILL' "$work/out" && fail "the group without a row shows one"
    [ "$(grep -c '^JAM:CAM\.BlankIpw 1(' "$work/out")" = 1 ] || fail "OK on the marked group set a source"
    has_pattern '^JAM:CAM\.BlankIpw 1\([0-9]+, "work\.prt", true, [0-9]+\) -> 0$'
    # Nothing below the root can be a source: the tree is empty and OK is refused.
    printf 'view geometry Velkor::NCGEOM WORKPIECE\nview geometry Velkor::OPR ROUGH_MILL WORKPIECE\n' >"$work/host"
    printf 'ipw-group-without-node GEOMETRY\nipw-invalid-source WORKPIECE\nipw-invalid-source ROUGH_MILL\n' >>"$work/host"
    printf 'ok\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::SelectIpwSource --log --items "$examples/ipw-source.items" \
        --host "$work/host" --script "$work/script"
    grep -qE '^ +- ' "$work/out" && fail "a tree with nothing to choose shows rows"
    grep -q '^JAM:CAM\.BlankIpw 1(' "$work/out" && fail "OK on an empty tree set a source"
    # The current source's part is chosen when the dialog opens, named as the
    # builder lists it: by its full path, under data management by its
    # command-line name; so is a browsed part once it is loaded.
    printf 'ipw-part /library/other.prt\nipw-source /library/other.prt NONE\n' >"$work/host"
    run 0 open Velkor::CamUI::SelectIpwSource --items "$examples/ipw-source.items" --host "$work/host"
    has_line '  Velkor::UICOMP_enum "Copy IPW from" = "/library/other.prt" (1)'
    printf 'data-manager on\nipw-part /library/other.prt\nipw-source @DB/other.prt NONE\n' >"$work/host"
    run 0 open Velkor::CamUI::SelectIpwSource --items "$examples/ipw-source.items" --host "$work/host"
    has_line '  Velkor::UICOMP_enum "Copy IPW from" = "@DB/other.prt" (1)'
    { cat "$examples/ipw-source-marked.host"; echo 'data-manager on'; } >"$work/host"
    run 0 open Velkor::CamUI::SelectIpwSource --items "$examples/ipw-source.items" \
        --host "$work/host" --script "$examples/ipw-source-marked.script"
    has_line '  Velkor::UICOMP_enum "Copy IPW from" = "@DB/mill.prt" (1)'
    has_line '        - MILL_ROUGH [selected]'
    ;;
drive-geometry)
    examples=$(dirname "$0")/../../examples
    # "Drive Geometry": two picked surfaces make two rows; a surface that
    # cannot make a set and one that does not fit the next row's waiting set
    # are reported and leave the list; the invalid OK shows "Input Validation"
    # and keeps the geometry shown until Cancel.
    run 0 open Velkor::CamUI::SurfaceDriveGeometry --log --items "$examples/drive-geometry.items" \
        --host "$examples/drive-geometry.host" --script "$examples/drive-geometry.script"
    has_line '    - | 1 | 1 | No'
    has_line '    - | 2 | 1 | No'
    has_line '    - | New | 0 | No [selected]'
    [ "$(grep -c '^JAM:CAM\.SurfaceDriveGeometry 3(.*) -> 0$' "$work/out")" = 2 ] || fail "not two sets made"
    has_error Velkor::CamUI::SurfaceDriveGeometry '3776651, null, 0)'
    has_pattern '^JAM:CAM\.SurfaceDriveGeometry 4\([0-9]+, 0, out\) -> 0$'
    has_error Velkor::CamUI::SurfaceDriveGeometry '3776650, null, 0)'
    grep -q '^JAM:CAM\.SurfaceDriveGeometrySet 22(' "$work/out" && fail "the waiting set took a surface that does not fit"
    has_line 'mtErrorDialog("Input Validation", "Each row of the drive geometry needs a surface.", 1, 0) -> -2'
    [ "$(sed -n '/^mtErrorDialog("Input Validation"/,/^UICOMP::on_cancel(/p' "$work/out" |
        grep -c '^SurfaceDriveGeometry::ShowDriveGeometry(.*, false)$')" = 1 ] ||
        fail "the refused OK hid the drive geometry, or Cancel did not"
    # A surface that fits the waiting set fills it; a valid OK hides the drive geometry.
    grep -v '^validation-error' "$examples/drive-geometry.host" >"$work/host"
    printf 'pick-surface S1\npress "Start Next Row"\npick-surface S2\nok\n' >"$work/script"
    run 0 open Velkor::CamUI::SurfaceDriveGeometry --log --items "$examples/drive-geometry.items" \
        --host "$work/host" --script "$work/script"
    has_pattern '^JAM:CAM\.SurfaceDriveGeometrySet 22\([0-9]+, [0-9]+\) -> 0$'
    grep -q '^UICOMP::on_cancel(' "$work/out" && fail "the valid OK cancelled"
    [ "$(grep '^SurfaceDriveGeometry::ShowDriveGeometry(' "$work/out" | tail -1 | grep -c 'false)$')" = 1 ] ||
        fail "the valid OK left the drive geometry shown"
    # The selection's reset empties the list.
    printf 'pick-surface S1\npick-surface S2\nreset-surfaces\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::SurfaceDriveGeometry --log --items "$examples/drive-geometry.items" \
        --host "$work/host" --script "$work/script"
    grep -q '^    - | ' "$work/out" && fail "the reset left rows"
    # A surface the builder refuses, or one a set holds, cannot be picked.
    printf 'drive-surface S1\ndrive-surface S2\ndrive-surface-refused S2\n' >"$work/host"
    printf 'pick-surface S2\n' >"$work/script"
    run 1 open Velkor::CamUI::SurfaceDriveGeometry --items "$examples/drive-geometry.items" \
        --host "$work/host" --script "$work/script"
    stderr_mentions 'the selection does not take "S2"'
    printf 'pick-surface S1\npick-surface S1\n' >"$work/script"
    run 1 open Velkor::CamUI::SurfaceDriveGeometry --items "$examples/drive-geometry.items" \
        --host "$work/host" --script "$work/script"
    stderr_mentions 'the selection does not take "S1"'
    while IFS='|' read -r line message; do
        printf 'drive-surface S1\n%s\n' "$line" >"$work/host"
        run 2 open Velkor::CamUI::SurfaceDriveGeometry --items "$examples/drive-geometry.items" --host "$work/host"
        stderr_mentions "$message"
    done <<'CASES'
drive-surface-refused S9|no drive surface "S9" declared before
drive-surface-set-error S1 0|an error code is positive
drive-surface S1|drive surface "S1" is declared already
CASES
    ;;
geometry-collection)
    examples=$(dirname "$0")/../../examples
    # The test geometry collection: the listed row holds F3, focus makes an
    # empty row, and each pick makes the next one; the picks join the row
    # builders, whose list takes each new row's builder.
    run 0 --test-library "$test_library" open Velkor::CamUI::CollectionTestDialog \
        --items "$examples/geometry-collection.items" --host "$examples/geometry-collection.host" \
        --script "$examples/geometry-collection.script" --log GeometrySeed,JAM:,UIFW_dialog
    has_line '  Velkor::UICOMP_list "Rows"'
    has_line '    - | 0 F3 | 1'
    has_line '    - | 1 F1 | 1'
    has_line '    - | 2 F2 | 1'
    has_line '    - | 0 New | 0 [selected]'
    [ "$(grep -c '^JAM:ObjectList 1(' "$work/out")" = 3 ] || fail "the new rows' builders did not join the list"
    has_pattern '^GeometrySeed::AddToSelection\(Velkor::CamBuilder::GeometrySeed#[0-9]+, [0-9]+\)$'
    has_pattern '^UIFW_dialog::Close\(Velkor::CamUI::CollectionTestDialog#[0-9]+\)$'
    # Rows that take many: no row holds anything, OK is refused and the
    # dialog stays open until Cancel.
    run 0 --test-library "$test_library" open Velkor::CamUI::CollectionManyTestDialog \
        --items "$examples/geometry-collection.items" --host "$examples/geometry-collection-empty.host" \
        --script "$examples/geometry-collection-refused.script" --log UICOMP::on_cancel,UIFW_dialog::Close
    has_line '    - | 0 New | 0 [selected]'
    grep -A1 '^UICOMP::on_cancel(' "$work/out" | grep -q '^UIFW_dialog::Close(' ||
        fail "OK closed the dialog with no row holding anything"
    ;;
cut-volume)
    examples=$(dirname "$0")/../../examples
    # An operation's cut volume: POCKET_1 picked with the operation's stocks,
    # both edited; "Create Feature" on a collection of its own makes
    # FEATURE_1 from TOP, which joins the row and its item; the second one,
    # cancelled, leaves the row; the collections are deleted either way.
    run 0 open Velkor::CamUI::CutVolumeGeom --log --items "$examples/cut-volume.items" \
        --host "$examples/cut-volume.host" --script "$examples/cut-volume.script"
    has_line '    - | POCKET_1 |  0.750 |  0.400'
    has_pattern '^CutVolume::SetFloorStock\(Velkor::CamBuilder::CutVolume#[0-9]+, 0\.5\)$'
    has_pattern '^CutVolume::SetFloorStock\(Velkor::CamBuilder::CutVolume#[0-9]+, 0\.75\)$'
    has_pattern '^CutVolume::SetWallStock\(Velkor::CamBuilder::CutVolume#[0-9]+, 0\.4\)$'
    has_pattern '^PX_ask_face_normal_at_midpoint\([0-9]+, false\) -> 0$'
    has_pattern '^UICOMP_manip::set_origin\(Velkor::UICOMP_manip#[0-9]+, \(10, 20, 30\)\)$'
    has_pattern '^PX_ask_face_normal_at_midpoint\([0-9]+, true\) -> 0$'
    has_pattern '^GeometrySeed::AddToSelection\(Velkor::CamBuilder::CutVolume#[0-9]+, [0-9]+\)$'
    [ "$(grep -c '^GeometrySeed::AddToSelection(Velkor::CamBuilder::CutVolume#' "$work/out")" = 3 ] ||
        fail "the new feature did not join the row's item"
    [ "$(grep -c '^MachiningFeatureGeom::Commit(' "$work/out")" = 1 ] || fail "not only the accepted run committed"
    [ "$(grep -c '^UPDATE_delete_objects_immediately(' "$work/out")" = 2 ] ||
        fail "the create-feature collections were not both deleted"
    # A group's cut volume shows the feature only, and offers no stocks.
    run 0 open Velkor::CamUI::CutVolumeGeom --items "$examples/cut-volume.items" \
        --host "$examples/cut-volume-group.host" --script "$examples/cut-volume-group.script"
    has_line '    - | POCKET_1'
    printf 'pick-row 0 POCKET_1\nrow-stock 0 floor 1\nok\n' >"$work/script"
    run 1 open Velkor::CamUI::CutVolumeGeom --items "$examples/cut-volume.items" \
        --host "$examples/cut-volume-group.host" --script "$work/script"
    stderr_mentions 'row 0 shows no floor stock'
    # The geometry block's cut-volume row opens "Cut Volume" on the cut volume its builder holds.
    printf '4088 Geometry\n4090\n3031 Cut Volume\n4089\n' >"$work/items"
    printf 'param Velkor::OPR MILL_1 MILL\ngeometry\ncut-volume\n' >"$work/host"
    printf 'press Select or Edit the Cut Volume Geometry\nok\n' >"$work/script"
    run 0 open Velkor::CamUI::Operation --log --items "$work/items" --host "$work/host" --script "$work/script"
    has_pattern '^UIFW_dialog::Open\("Velkor::CamUI::CutVolumeGeom", Velkor::CamBuilder::CutVolumeGeom#[0-9]+\)$'
    ;;
multi-blade)
    # A multi-blade group's geometry block opens the member panels for real.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::MultiBladeGeom --log --items "$examples/multi-blade.items" \
        --host "$examples/multi-blade.host" --script "$examples/multi-blade.script"
    shows 'Velkor::UICOMP_group "Axis"'
    grep -qE '^UIFW_create_command\("Velkor::CamUI::MultiBladeBladeBlendGeometry", Velkor::CamBuilder::MultiBladeBaseGeometry#[0-9]+\)$' \
        "$work/out" || fail "the blade blend row opened no panel"
    grep -qE '^JAM:CAM.MultiBladeBaseGeometry 2\([0-9]+, 1, out\) -> 0$' "$work/out" || fail "the picked blend face was not appended"
    has_line 'mtStatusAreaImmediate("2 objects selected, 1 objects appended")'
    [ "$(grep -cE '^JAM:CAM.MultiBladeBaseGeometry 2\([0-9]+, 1, out\) -> 0$' "$work/out")" -eq 2 ] ||
        fail "the preselected blend face did not reach the builder as the pick did"
    grep -qE '^JAM:CAM.Splitter 2\([0-9]+, 1, out\) -> 0$' "$work/out" || fail "the new splitter got no wall face"
    grep -qE '^CamBuilder::Commit\(Velkor::CamBuilder::MultiBladeSplittersGeometry#[0-9]+, false\)$' "$work/out" ||
        fail "OK did not commit the splitters"
    # Cancel in both panels commits neither.
    run 0 open Velkor::CamUI::MultiBladeGeom --log --items "$examples/multi-blade.items" \
        --host "$examples/multi-blade.host" --script "$examples/multi-blade-cancel.script"
    grep -qE '^JAM:CAM.MultiBladeBaseGeometry 3\([0-9]+, 1, out\) -> 0$' "$work/out" || fail "the hub face was not removed"
    grep -q '^CamBuilder::Commit(Velkor::CamBuilder::MultiBlade' "$work/out" && fail "a cancelled panel committed"
    # Faces the builder refuses: the preselection appends none; a splitter
    # the list refuses gets no row.
    { cat "$examples/multi-blade.host"; printf 'multi-blade-refuse member-faces 5\nmulti-blade-refuse splitter-list 6\n'; } >"$work/host"
    printf 'in-next-dialog press Preselect\npress Select or Edit the Blade Blend Geometry\nend-next-dialog\nin-next-dialog add "Define Splitters"\npress Select or Edit the Splitters Geometry\nend-next-dialog\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::MultiBladeGeom --log --items "$examples/multi-blade.items" \
        --host "$work/host" --script "$work/script"
    has_line 'mtStatusAreaImmediate("2 objects selected, 0 objects appended")'
    has_pattern '^JAM:CAM.MultiBladeBaseGeometry 2\([0-9]+, 1, out\) -> 5$'
    has_pattern '^JAM:ObjectList 1\([0-9]+, [0-9]+\) -> 6$'
    ;;
spun-outline)
    # A turning group's spun-outline rows: a failed automatic outline switches
    # to planes at angles, whose section planes the user edits before OK;
    # Cancel in the section planes stores nothing.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::TurnGeom --log --items "$examples/spun-outline.items" \
        --host "$examples/spun-outline.host" --script "$examples/spun-outline.script"
    has_pattern '^MT_user_controlled_message\("Manufacturing_SpunOutline_AutoGenerateChange", 1, "Part Spun Outline", '
    has_pattern '^UIFW::ShowError\("Part Boundary cannot be generated using the specified Spun Outline\.'
    has_pattern '^UIFW_edit_command\("Velkor::CamUI::SpunOutline", Velkor::CamBuilder::SpunOutline#[0-9]+\)'
    grep -qE '^JAM:CAM.SpunOutlineGeom 3\([0-9]+, 1, 0, 45, 4\) -> 0$' "$work/out" || fail "the edited set was not stored"
    grep -qE '^SpunOutlineGeom::Generate\(Velkor::CamBuilder::SpunOutlineGeom#[0-9]+, 2\) -> true$' "$work/out" ||
        fail "the stored planes made no outline"
    grep -E '^JAM:CAM.SpunOutlineGeom 2\(' "$work/out" | sed -E 's/\([0-9]+, /(/' >"$work/options"
    printf 'JAM:CAM.SpunOutlineGeom 2(1) -> 0\nJAM:CAM.SpunOutlineGeom 2(1) -> 0\n' >"$work/expected"
    cmp -s "$work/options" "$work/expected" || fail "the options stored: $(cat "$work/options")"
    has_pattern '^UPDATE_log_object_to_delete\(Velkor::CamBuilder::SpunOutline#[0-9]+\)'
    has_line '    Velkor::UICOMP_enum "Part Spun Outline" = "Planes at Angles" (1)'
    # Cancel: the set was edited, nothing stored; the menu shows "None" again.
    run 0 open Velkor::CamUI::TurnGeom --log --items "$examples/spun-outline.items" \
        --host "$examples/spun-outline.host" --script "$examples/spun-outline-cancel.script"
    has_pattern '^SpunOutlineSet::SetNumber\(Velkor::CamBuilder::SpunOutlineSet#[0-9]+, 6\)'
    grep -q '^JAM:CAM.SpunOutlineGeom' "$work/out" && fail "a cancelled section-plane dialog stored something"
    has_line '    Velkor::UICOMP_enum "Part Spun Outline" = "None" (4)'
    # Planes the outline refuses to store: reported, nothing generated, the option stays.
    { cat "$examples/spun-outline.host"; printf 'spun-outline-planes-refused 5\n'; } >"$work/host"
    printf 'in-next-dialog edit "Radial Section Planes" 0 "Number of Planes" 6\nset "Part Spun Outline" "Planes at Angles"\nend-next-dialog\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::TurnGeom --log --items "$examples/spun-outline.items" \
        --host "$work/host" --script "$work/script"
    has_pattern '^JAM:CAM.SpunOutlineGeom 3\([0-9]+, 1, 0, 90, 6\) -> 5$'
    has_error Velkor::CamUI::SpunOutline '5, "", 0)'
    grep -q '^JAM:CAM.SpunOutlineGeom [27](' "$work/out" && fail "refused planes were generated or their option stored"
    has_line '    Velkor::UICOMP_enum "Part Spun Outline" = "None" (4)'
    # More planes than the stand-in lists: typed, the host cannot list them
    # and says so; in a scenario, the line is refused.
    sed 's/"Number of Planes" 6/"Number of Planes" 2000000000/' "$examples/spun-outline-cancel.script" >"$work/script"
    run 1 open Velkor::CamUI::TurnGeom --items "$examples/spun-outline.items" \
        --host "$examples/spun-outline.host" --script "$work/script"
    stderr_mentions "script:5: host error 640002: 2000000000 section planes: the stand-in lists at most 3600"
    while IFS='|' read -r planes status; do
        printf 'param Velkor::PARAM TURNING_WORKPIECE TURNING_WORKPIECE\nspun-outline part 1\n%b\nspun-outline blank 3\n' \
            "$planes" >"$work/host"
        printf 'press Edit\nok\n' >"$work/script"
        run "$status" open Velkor::CamUI::TurnGeom --items "$examples/spun-outline.items" --host "$work/host" \
            --script "$work/script"
        [ "$status" -eq 0 ] ||
            stderr_mentions "host:4: spun-outline-planes: an outline's sets have at most 3600 planes in all, which the stand-in lists"
    done <<'CASES'
spun-outline-planes part 0 1 1\nspun-outline-planes part 0 1 2000000000|2
spun-outline-planes part 0 1 3000\nspun-outline-planes part 0 1 601|2
spun-outline-planes part 0 1 3000\nspun-outline-planes part 0 1 600|0
CASES
    ;;
surface-contour-dialog)
    # The surface-contour dialog's own widgets: a helical area pattern cannot
    # apply its stepover on the part, so "Area Milling Warning" shows once;
    # focused fields show their pictures; OK commits, Cancel does not. The
    # same items on a flow cut (one fixed tool axis) and a blade rough (the
    # one method button, and the blade tool axis).
    examples=$(dirname "$0")/../../examples
    VQII_CAM_AUXILIARY_DIR=$work run 0 open Velkor::CamUI::SurfaceContour --log \
        --items "$examples/surface-contour-dialog.items" --host "$examples/surface-contour-dialog.host" \
        --script "$examples/surface-contour-dialog.script"
    [ "$(grep -c '^mtWarningDialog("Area Milling Warning", "Apply On Part is not supported for this Cut Pattern.$' \
        "$work/out")" -eq 1 ] || fail "the area-milling warning did not show once"
    # ... and the stepover goes back to the plane, as the log tells.
    has_pattern '^StepoverBuilder::SetAppliedOption\([A-Za-z:]+#[0-9]+, 0\)$'
    for key in cd_cut_direction_0 cd_part_multi_passes_cut_flag_0 cd_edge_trace_removal_flag_1; do
        grep -qF "TIF_vq_read_image_buffer(\"$work/images/$key.tif\")" "$work/out" || fail "picture $key not shown"
    done
    shows '            Velkor::UICOMP_enum "Method"'
    shows '          Velkor::CamUI::ToolAxisFixed "Tool Axis" [collapsed]'
    has_line "JAM:Builder 1(102) -> 0"
    run 0 open Velkor::CamUI::SurfaceContour --log --items "$examples/surface-contour-dialog.items" \
        --host "$examples/surface-contour-dialog.host" --script "$examples/surface-contour-dialog-cancel.script"
    grep -q '^mtWarningDialog("Area Milling Warning"' "$work/out" || fail "Cancel: no warning"
    grep -q '^JAM:Builder 1(' "$work/out" && fail "Cancel committed the builder"
    { cat "$examples/flow-cut.host"; printf 'tool-axis-kind 10\ntool-axis-parameters 1\n'; } >"$work/host"
    printf 'ok\n' >"$work/script"
    run 0 open Velkor::CamUI::SurfaceContour --items "$examples/surface-contour-dialog.items" --host "$work/host" \
        --script "$work/script"
    shows '          Velkor::CamUI::ToolAxisFixed "Tool Axis" [collapsed]'
    shows '          Velkor::UICOMP_toggle "Steep Areas" [hidden]'
    run 0 open Velkor::CamUI::SurfaceContour --items "$examples/surface-contour-dialog.items" \
        --host "$examples/blade-rough.host" --script "$work/script"
    shows '            Velkor::UICOMP_button "Blade Rough"'
    shows '          Velkor::CamUI::ToolAxisAdvancedCi "Tool Axis" [collapsed]'
    # On the surface area a scallop stepover refuses "Follow Periphery" (the
    # pattern accepted before comes back), and with the tool position on the
    # scallop method itself goes back to "Number".
    printf 'param Velkor::SCOPR CONTOUR_SURFACE_1 CONTOUR_SURFACE\ndrive-method 30\nsurface-area tool-position 1\nsurface-cut-pattern 11\nsurface-stepover 2\ncommit-on-apply on\n' >"$work/host"
    printf '1017 Drive Settings\n40\n42\n1018\n' >"$work/items"
    printf 'set "Cut Pattern" "Follow Periphery"\nset "##06Stepover" "##46Number"\nset "##06Stepover" "Scallop"\nok\n' \
        >"$work/script"
    run 0 open Velkor::CamUI::SurfaceContour --log --items "$work/items" --host "$work/host" --script "$work/script"
    [ "$(grep -c '^Resetting Cut Pattern to previous value.")$' "$work/out")" -eq 1 ] ||
        fail "Follow Periphery was not refused once"
    has_pattern '^JAM:CAM.CutPatternBuilder 1\([0-9]+, 11\) -> 0$'
    [ "$(grep -c '^Resetting Stepover method to previous value.")$' "$work/out")" -eq 1 ] ||
        fail "the scallop stepover was not refused once"
    has_pattern '^JAM:CAM.StepoverBuilder 2\([0-9]+, 5\) -> 0$'
    # What a scenario cannot say.
    while IFS='|' read -r setting message; do
        printf 'param Velkor::SCOPR A B\n%s\n' "$setting" >"$work/host"
        run 2 open Velkor::CamUI::SurfaceContour --items "$examples/surface-contour-dialog.items" --host "$work/host"
        stderr_mentions "$message"
    done <<'CASES'
area-stepover-applied 2|area-stepover-applied takes 0 to 1: 2
cleanup-type 7|cleanup-type takes 0 to 6: 7
tool-axis-parameters -1|tool-axis-parameters takes 0 to 10: -1
CASES
    # The life cycle: a click into a "From Curves" row shows the list's
    # status text; the row it leaves becomes the list's current row, which
    # the new row is given. The IPW used as the whole part hides what merges
    # and skips; the pocket direction, part stock offset and the base's
    # checks show their pictures; Cancel unloads the operation's geometry.
    VQII_CAM_AUXILIARY_DIR=$work run 0 open Velkor::CamUI::SurfaceContour --log \
        --items "$examples/surface-contour-lifecycle.items" --host "$examples/surface-contour-lifecycle.host" \
        --script "$examples/surface-contour-lifecycle.script"
    [ "$(grep -c '^UIFW_set_status_message(true, 0, "Selected From Curves")$' "$work/out")" -eq 2 ] ||
        fail "the rows did not show the status text"
    has_pattern '^SectionList::TakeSectionState\(Velkor::UI::Comp::SectionList#[0-9]+, Velkor::UICOMP_section#[0-9]+\)$'
    has_pattern '^UICOMP_section::SetCurrentValue\(Velkor::UICOMP_section#[0-9]+, 1\)$'
    [ "$(grep -c '^mtWarningDialog("Area Milling Warning"' "$work/out")" -eq 1 ] || fail "lifecycle: not one warning"
    for key in cd_pocket_direction_arcs_0 cd_part_stock_offset cd_use_tool_holder_0 cd_collision_check_0; do
        grep -qF "TIF_vq_read_image_buffer(\"$work/images/$key.tif\")" "$work/out" || fail "picture $key not shown"
    done
    shows '          Velkor::CamUI::InheritableToolDep "Hookup Distance" [hidden]'
    shows '          Velkor::UICOMP_toggle "Minimize Non Cutting Moves" [hidden]'
    shows '          Velkor::UICOMP_toggle "Apply To Last Pass" [hidden]'
    shows '          Velkor::CamUI::ParentEditCi "" [hidden]'
    has_pattern '^UICOMP::deactivate\(Velkor::CamUI::SurfaceContour#[0-9]+\)$'
    grep -q '^SCOPR__unload_Geometry_OnCancel' "$work/out" && fail "OK unloaded the geometry"
    run 0 open Velkor::CamUI::SurfaceContour --log --items "$examples/surface-contour-lifecycle.items" \
        --host "$examples/surface-contour-lifecycle.host" --script "$examples/surface-contour-lifecycle-cancel.script"
    [ "$(grep -c '^SCOPR__unload_Geometry_OnCancel(Velkor::SCOPR#' "$work/out")" -eq 1 ] ||
        fail "Cancel did not unload the geometry once"
    printf 'param Velkor::SCOPR A B\nipw-geometry-usage 4\n' >"$work/host"
    run 2 open Velkor::CamUI::SurfaceContour --items "$examples/surface-contour-lifecycle.items" --host "$work/host"
    stderr_mentions "ipw-geometry-usage takes 0 to 3: 4"
    printf 'focus-row "From Curves" 4\n' >"$work/script"
    run 1 open Velkor::CamUI::SurfaceContour --items "$examples/surface-contour-lifecycle.items" \
        --host "$examples/surface-contour-lifecycle.host" --script "$work/script"
    stderr_mentions '"From Curves" has 3 rows, no row 4'
    ;;
drive-method-change)
    # A boundary drive becomes "Contour Profile": confirmed, committed
    # without validation, written (3), the cleanup type reset (29); the
    # drive method's dialog opens on the same builder, where "Specify" takes
    # the vector dialog's answer and rebuilds it, so it runs again; "Cut
    # Direction" of "Cutting Parameters" writes the cut direction type; a
    # maximum angle below the minimum is reported and goes back; OK commits.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::SurfaceContour --log --items "$examples/drive-method-change.items" \
        --host "$examples/drive-method-change.host" --script "$examples/drive-method-change.script"
    grep -q '^MT_user_controlled_message("Manufacturing_SurfaceContour_DriveMethodChange", 2, "Drive Method"' \
        "$work/out" || fail "the change was not confirmed"
    has_line 'JAM:CAM.SurfaceContourBuilder 3(102, 9) -> 0'
    has_line 'JAM:CAM.SurfaceContourBuilder 29(102, 0) -> 0'
    [ "$(grep -c '^UIFW_edit_command("Velkor::CamUI::SurfaceContour"' "$work/out")" -eq 2 ] ||
        fail "the drive method's dialog did not run again after its rebuild"
    has_pattern '^SurfaceContourBuilder::SetAccessVector\(.*#102, 0, 0.6, 0.8\)$'
    has_pattern '^SurfaceContourBuilder::SetCutDirType\(.*#102, 2\)$'
    has_error Velkor::CamUI::SurfaceContour '3779231, null, 0)'
    shows '  Velkor::UICOMP_enum "Method"'
    grep -qxF '  Velkor::UICOMP_enum "Method" = "Contour Profile" (9)' "$work/out" || fail "the method is not Contour Profile"
    grep -qxF '  Velkor::UICOMP_double "Max Angle From Part Axis" = 90' "$work/out" || fail "the refused maximum stayed"
    grep '^CamBuilder::SetSkipValidationOnCommit(.*#102, ' "$work/out" | tail -n 1 | grep -q 'false)$' ||
        fail "a commit left validation skipped"
    [ "$(grep -c '^JAM:Builder 1(102) -> 0' "$work/out")" -eq 3 ] ||
        fail "not committed by the change, the access vector and OK"
    # Declined, then the boundary's own dialog cancelled: nothing written, the dialog rebuilt.
    run 0 open Velkor::CamUI::SurfaceContour --log --items "$examples/drive-method-change.items" \
        --host "$examples/drive-method-change.host" --script "$examples/drive-method-change-cancel.script"
    grep -q '^JAM:CAM.SurfaceContourBuilder 3(' "$work/out" && fail "a declined change was written"
    grep -qxF '  Velkor::UICOMP_enum "Method" = "Boundary" (3)' "$work/out" || fail "the method left Boundary"
    has_pattern '^UIFW_edit_command\("Velkor::CamUI::SurfaceContour"'
    has_pattern '^UIFW_framework::RebuildDialog\('
    # What a scenario cannot say.
    while IFS='|' read -r setting message; do
        printf 'param Velkor::SCOPR A B\n%s\n' "$setting" >"$work/host"
        run 2 open Velkor::CamUI::SurfaceContour --items "$examples/drive-method-change.items" --host "$work/host"
        stderr_mentions "$message"
    done <<'CASES'
sc-drive-path 2|sc-drive-path takes -1, 0 or 1: 2
sc-host-error DPM_nothing 5|sc-host-error names one of
CASES
    ;;
cam-faceting)
    # "CAM Faceting" on the setup's builder ("CAM.CAMSetup" 23): a picked
    # body becomes a representation ("CAM.PreprocessGeometryBuilder" 5) with
    # the selected row's tolerance; a finer tolerance makes it out of date,
    # "Update Facets" regenerates it with that tolerance; "Information"
    # lists its tool axis. The dialog leaves the builder to the setup.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::PreprocessGeometry --items "$examples/cam-faceting.items" \
        --host "$examples/cam-faceting.host" --script "$examples/cam-faceting.script" \
        --log JAM:,PreprocessGeometryBuilder::Regenerate,base_ListWin,UIFW_dialog,OM_delete_object
    has_pattern '^JAM:CAM\.PreprocessGeometryBuilder 5\([0-9]+, [0-9]+, 0\.01, [0-9]+\) -> 0$'
    has_pattern '^PreprocessGeometryBuilder::RegenerateFacets\(.*, 0\.005, [0-9]+\)$'
    has_pattern '^base_ListWin_OutputPrintf\("K = 1'
    has_line '    - | Body | 0.005000 | ##04Current [selected]'
    run 0 open Velkor::CamUI::PreprocessGeometry --items "$examples/cam-faceting.items" \
        --host "$examples/cam-faceting.host" --script "$examples/cam-faceting-cancel.script" --log UIFW::ShowError
    has_pattern '^UIFW::ShowError\("Triangle Tolerance must be greater than zero"\)$'
    # The refused tolerance changed nothing: the row stays current, "Update Facets" insensitive.
    has_line '    - | Body | 0.010000 | ##03Current [selected]'
    has_line '  Velkor::UICOMP_button "Update Facets" [icon update_arrow_blue] [insensitive]'
    # A default tolerance the builder refuses shows the builder's own again.
    # A source it will not represent gets no row.
    { cat "$examples/cam-faceting.host"; printf 'facet-refused default-tolerance 4\nfacet-refused create 3\n'; } >"$work/host"
    printf 'set "Triangle Tolerance" 0.05\npick-entity "Select Object" Boss\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::PreprocessGeometry --log --items "$examples/cam-faceting.items" \
        --host "$work/host" --script "$work/script"
    has_pattern '^JAM:CAM\.PreprocessGeometryBuilder 2\([0-9]+, 0\.05\) -> 4$'
    has_line '  Velkor::UICOMP_double "Triangle Tolerance" = 0.02'
    has_pattern '^JAM:CAM\.PreprocessGeometryBuilder 5\(.*\) -> 3$'
    grep -q '^    - | Body | .* | ##05Current' "$work/out" && fail "a refused source got a row"
    printf 'facet-axis 0 0 1\n' >"$work/host"
    run 2 open Velkor::CamUI::PreprocessGeometry --items "$examples/cam-faceting.items" --host "$work/host"
    stderr_mentions 'facet-axis needs a facet-representation line before it'
    ;;
analyze-tool)
    # "Analyze Tool" on two features and three levels: the second feature
    # sets the level back to 1 and the cycle to "All"; the third level has
    # no shapes, and stepping past the last is told; "Display" offers only
    # the kinds with shapes; "Edit Display" opens the display options by
    # class name and, on OK only, tells their builder.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::AnalyzeTool --items "$examples/analyze-tool.items" \
        --host "$examples/analyze-tool.host" --script "$examples/analyze-tool.script" \
        --log AnalyzeToolBuilder::NextFeature,AnalyzeToolBuilder::Set,UIFW::ShowWarning,UIFW_edit_command,DisplayOptionBuilder::
    has_pattern '^AnalyzeToolBuilder::SetCycleType\(Velkor::CamBuilder::AnalyzeToolBuilder#[0-9]+, 0\)$'
    has_pattern '^AnalyzeToolBuilder::SetCurrentLevel\(Velkor::CamBuilder::AnalyzeToolBuilder#[0-9]+, 1\)$'
    has_line 'UIFW::ShowWarning("There are no analysis shapes at level #3")'
    has_line 'UIFW::ShowWarning("Level number is too big.  Using lowest level as current.")'
    has_pattern '^AnalyzeToolBuilder::SetDisplayType\(Velkor::CamBuilder::AnalyzeToolBuilder#[0-9]+, 11\)$'
    has_pattern '^UIFW_edit_command\("Velkor::CamUI::OperationDisplayOptions", Velkor::CamBuilder::DisplayOptionBuilder#[0-9]+\)'
    has_pattern '^DisplayOptionBuilder::AcceptEdit\(Velkor::CamBuilder::DisplayOptionBuilder#[0-9]+\)'
    shows '  Velkor::UICOMP_integer "Current Level"'
    grep -qE '"Display" = "Part Shape" \(11\)' "$work/out" || fail "Display does not show Part Shape"
    run 0 open Velkor::CamUI::AnalyzeTool --items "$examples/analyze-tool.items" \
        --host "$examples/analyze-tool.host" --script "$examples/analyze-tool-cancel.script" \
        --log UIFW_edit_command,DisplayOptionBuilder::
    has_pattern '^UIFW_edit_command\("Velkor::CamUI::OperationDisplayOptions", '
    grep -q '^DisplayOptionBuilder::AcceptEdit' "$work/out" && fail "a cancelled edit was accepted"
    # Debug mode by region: the switches reach the host, a region tree is
    # drawn by its key, the current region is listed, and closing switches
    # the host's debugging off.
    printf 'param Velkor::PMOP FLOOR_WALL FLOOR_WALL\nanalyze-debug on\nanalyze-values 0 0 0\nanalyze-region 4 1 3 0 1 2\n' \
        >"$work/host"
    printf 'set "PMRP Debug" "Build"\nset "Display Regions with APP_DATA_key_t" "APP_DATA_key_exclude_region"\npress "Info Curr Region"\ncancel\n' \
        >"$work/script"
    run 0 open Velkor::CamUI::AnalyzeTool --items "$examples/analyze-tool.items" --host "$work/host" \
        --script "$work/script" --log PMRP_set,UI_PMP_debug_draw,base_ListWin,MF_set
    has_line 'PMRP_set_pmrp_debug_status(1)'
    has_pattern '^UI_PMP_debug_draw_regions_tree\(ptr, 109, false\)$'
    grep -q 'Region Type Velkor::Cam::IRegDefPlanar::REG_TYPE_CAVITY' "$work/out" || fail "the region was not listed"
    has_line 'PMRP_set_pmrp_debug_status(0)'
    has_line 'MF_set_debug_status(0)'
    # Another builder is refused.
    printf 'builder Velkor::CamBuilder::NCGroupBuilder\n' >"$work/host"
    run 1 open Velkor::CamUI::AnalyzeTool --items "$examples/analyze-tool.items" --host "$work/host"
    stderr_mentions 'AnalyzeTool got invalide builder object'
    printf 'analyze-mode 3\n' >"$work/host"
    run 2 open Velkor::CamUI::AnalyzeTool --items "$examples/analyze-tool.items" --host "$work/host"
    stderr_mentions 'analyze-mode is 1'
    ;;
gouge-check)
    # "Gouge and Collision Check": a limit of 0 is refused and the builder
    # keeps 10; Apply prepares the operation and every operation of the
    # group and its nested group (the old contact-contour path is warned
    # of), runs the limited checker and reports the selection's status,
    # then commits.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::GougeCheck --items "$examples/gouge-check.items" \
        --host "$examples/gouge-check.host" --script "$examples/gouge-check.script" \
        --log UIFW::ShowError,GougeCheckBuilder::SetMaxLimit,TP_GOUGE_remove,TP_GOUGE_tool,mtWarningDialog,UI_SETUP,CamBuilder::Commit,JAM:CAM.CAMSetup
    has_line 'UIFW::ShowError("Maximum Limit must be greater than zero.")'
    grep -qE '^GougeCheckBuilder::SetMaxLimit\(.*, 0\)$' "$work/out" && fail "the builder took the limit 0"
    has_pattern '^GougeCheckBuilder::SetMaxLimit\(Velkor::CamBuilder::GougeCheckBuilder#[0-9]+, 5\)$'
    for operation in FLOOR_1 WALL_1 FINISH_1; do
        has_line "TP_GOUGE_remove_gouged_markers(\"$operation\")"
    done
    grep -q 'TP_GOUGE_remove_gouged_markers("CONTOUR_OLD")' "$work/out" && fail "the old path was prepared"
    has_pattern '^mtWarningDialog\("Gouge Check", "Gouge checking is not allowed .* \| CONTOUR_OLD", 3, 0\)'
    has_line 'TP_GOUGE_tool_path_gouge_checking_limit("[FLOOR_1 PROGRAM_A]", 2, false, false, true, 5, 1, "UI_SETUP__tp_gouge_dialog")'
    has_line 'UI_SETUP_output_gouge_status([FLOOR_1 PROGRAM_A])'
    [ "$(grep -c '^CamBuilder::Commit(' "$work/out")" -eq 1 ] || fail "the builder was not committed once"
    grep -q '^JAM:CAM.CAMSetup 30' "$work/out" && fail "the setup checked as well"
    run 0 open Velkor::CamUI::GougeCheck --items "$examples/gouge-check.items" \
        --host "$examples/gouge-check.host" --script "$examples/gouge-check-cancel.script" --log CamBuilder::Commit,TP_GOUGE
    no_commit=$(grep -c '^CamBuilder::Commit(' "$work/out")
    [ "$no_commit" -eq 0 ] || fail "Cancel committed"
    # Neither pause nor limit: the setup checks; a checker failure is shown and the check still commits.
    printf 'gouge-operation OP\ngouge-select OP\ngouge-failure check 3295001\n' >"$work/host"
    printf 'apply\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::GougeCheck --items "$examples/gouge-check.items" --host "$work/host" \
        --script "$work/script" --log JAM:CAM.CAMSetup,mtErrorDialog,CamBuilder::Commit
    has_pattern '^JAM:CAM\.CAMSetup 30\(.*, 1, .*, false\) -> raised$'
    has_line 'mtErrorDialog("Gouge Checker Error", "Error 3295001", 1, 0) -> -2'
    has_pattern '^CamBuilder::Commit\('
    # On another builder the dialog builds nothing and refuses OK.
    printf 'builder Velkor::CamBuilder::NCGroupBuilder\n' >"$work/host"
    printf 'ok\napply\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::GougeCheck --items "$examples/gouge-check.items" --host "$work/host" \
        --script "$work/script" --log UIFW_dialog,CamBuilder::Commit
    grep -q '^CamBuilder::Commit(' "$work/out" && fail "the missing builder was committed"
    printf 'gouge-operation OP NOWHERE\n' >"$work/host"
    run 2 open Velkor::CamUI::GougeCheck --items "$examples/gouge-check.items" --host "$work/host"
    stderr_mentions 'no gouge group NOWHERE declared before'
    ;;
operation-transform)
    # "Transformations" on three operations, one of them edited: the line
    # through two points, a quarter turn, Copy. OK runs with the preview off,
    # so the edited path is told of in a dialog, not on the message line;
    # the host's apply copies the two generated paths, each shown in a
    # display of its own and told to the navigator.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::OperationTransform --items "$examples/operation-transform.items" \
        --host "$examples/operation-transform.host" --script "$examples/operation-transform.script" \
        --log OperationTransformBuilder::Apply,mtInformationDialog,UIFW_set_status_message,OntToolPath,UI_CAM_session_ont,UIFW_dialog::Close
    has_line 'mtInformationDialog("CAM Transformations", "Some selected operations are'
    has_line 'edited or without tool paths", 1, 0) -> -2'
    grep -q '^UIFW_set_status_message' "$work/out" && fail "OK told on the message line"
    has_pattern '^OperationTransformBuilder::Apply\(.*, 1\) -> 0 made 2 transform_type=3 line_method=1 line_start_point=[0-9]+ line_end_point=[0-9]+ angle=90 result=1 copies=1$'
    for copy in FLOOR_1_COPY HOLE_1_COPY; do
        has_pattern "^OntToolPathDisplay::Show\(.*, \"$copy\"\)$"
        has_line "UI_CAM_session_ont_object_changed(true, \"$copy\")"
    done
    [ "$(grep -c '^OntToolPathDisplayFactory::Create(' "$work/out")" -eq 2 ] || fail "not one display a copy"
    grep -q 'WALL_1_COPY' "$work/out" && fail "the edited path was copied"
    has_pattern '^UIFW_dialog::Close\('
    # A host whose apply refuses: OK keeps the dialog open and shows nothing.
    cp "$examples/operation-transform.host" "$work/host"
    printf 'transform-apply-fails 3775099\n' >>"$work/host"
    printf 'ok\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::OperationTransform --items "$examples/operation-transform.items" \
        --host "$work/host" --script "$work/script" --log OperationTransformBuilder::Apply,OntToolPath,UIFW_dialog
    has_pattern '^OperationTransformBuilder::Apply\(.*\) -> 3775099$'
    grep -q '^OntToolPathDisplay' "$work/out" && fail "a refused apply showed results"
    printf 'transform-operation OP copied\n' >"$work/host"
    run 2 open Velkor::CamUI::OperationTransform --items "$examples/operation-transform.items" --host "$work/host"
    stderr_mentions 'not tool path state (none, generated, edited): "copied"'
    printf 'transform-choice type 9\n' >"$work/host"
    run 2 open Velkor::CamUI::OperationTransform --items "$examples/operation-transform.items" --host "$work/host"
    stderr_mentions 'transform-choice: not an integer from 0 to 8: "9"'
    ;;
operation-transform-cancel)
    # Cancel after choosing a picked line: the focus goes to the line
    # selection, and nothing is applied or shown.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::OperationTransform --items "$examples/operation-transform.items" \
        --host "$examples/operation-transform.host" --script "$examples/operation-transform-cancel.script" \
        --log OperationTransformBuilder::Apply,mtInformationDialog,OntToolPath,UIFW::SetFocus,UIFW_dialog::Close
    has_pattern '^UIFW::SetFocus\(Velkor::UICOMP_selection#[0-9]+\)$'
    grep -qE '^(OperationTransformBuilder::Apply|mtInformationDialog|OntToolPath)' "$work/out" && fail "Cancel applied"
    has_pattern '^UIFW_dialog::Close\('
    ;;
surface-regions)
    # "Surface Regions" makes its builder through "CAM.CAMSetup" 24: OK is
    # refused until a seed face is picked ("CAM.SurfaceRegions" 4), then the
    # dialog closes and destroys the builder once ("Builder" 2). With
    # "Adjacent Faces" a picked face brings its neighbours into the builder's
    # face list ("SelectObjectList" 6).
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::SurfaceRegions --items "$examples/surface-regions.items" \
        --host "$examples/surface-regions.host" --script "$examples/surface-regions.script" --log JAM:,UIFW_dialog
    has_pattern '^JAM:CAM\.CAMSetup 24\([0-9]+, 0, out\) -> 0$'
    [ "$(grep -n 'JAM:CAM.SurfaceRegions 4(' "$work/out" | cut -d: -f1)" -lt \
        "$(grep -n 'UIFW_dialog::Close' "$work/out" | cut -d: -f1)" ] || fail "OK closed the dialog before the seed face"
    [ "$(grep -c '^JAM:Builder 2(' "$work/out")" -eq 1 ] || fail "the builder was not destroyed once"
    run 0 open Velkor::CamUI::SurfaceRegions --items "$examples/surface-regions.items" \
        --host "$examples/surface-regions.host" --script "$examples/surface-regions-cancel.script" --log JAM:
    [ "$(grep -c '^JAM:SelectObjectList 6(' "$work/out")" -eq 3 ] || fail "the face and its two neighbours were not listed"
    has_pattern '^JAM:Builder 2\([0-9]+\) -> 0$'
    # The filter: a seed face on another body than the boundary faces is refused.
    printf 'set-member "Type" "Region of Faces"\npick-entity "Boundary Faces" Bottom\npick-entity "Seed Face" PinTop\ncancel\n' \
        >"$work/script"
    run 1 open Velkor::CamUI::SurfaceRegions --items "$examples/surface-regions.items" --script "$work/script"
    stderr_mentions '"Seed Face" does not take "PinTop"'
    # A failed destruction is reported once the dialog is gone.
    printf 'region-delete-fails 3775077\n' >"$work/host"
    printf 'cancel\n' >"$work/script"
    run 1 open Velkor::CamUI::SurfaceRegions --items "$examples/surface-regions.items" --host "$work/host" \
        --script "$work/script" --log UIFW_dialog
    stderr_mentions 'Surface Region delete builder failed'
    printf 'region-edge E9 Nowhere\n' >"$work/host"
    run 2 open Velkor::CamUI::SurfaceRegions --items "$examples/surface-regions.items" --host "$work/host"
    stderr_mentions 'no region face "Nowhere" declared before'
    ;;
topology)
    # "Topology" on three shell sets: "Unify All" of the inconsistent set
    # unifies it ("CAM.Topology" 7) and turns it consistent; its concave
    # edge shows with the material side's arrow; the set with selection
    # intent stays after "No" and goes once ("CAM.Topology" 9) after "Yes".
    # A rebuild runs the button's callback (6) before the dialog's update.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::Topology --items "$examples/topology.items" \
        --host "$examples/topology.host" --script "$examples/topology.script" --log JAM:,mtWarning,DSS_TEMP,UIFW_dialog
    has_pattern '^JAM:CAM\.Topology 7\([0-9]+, 1\) -> 0$'
    has_pattern '^DSS_TEMP_display_polyline\(true, 4, 2, "5 2\.5 0 4\.425 2\.4 0", 1, 0, 0\)$'
    [ "$(grep -c '^JAM:CAM.Topology 9(' "$work/out")" -eq 1 ] || fail "the set was not deleted exactly once"
    has_pattern '^JAM:CAM\.Topology 9\([0-9]+, 2\) -> 0$'
    [ "$(grep -c '^mtWarningDialog("Topology", "Selection Intent will be removed. $' "$work/out")" -eq 2 ] ||
        fail "the warning was not asked twice"
    has_line '    - | 1 | 2'
    has_line '    - | 2 | 2 [selected]'
    has_line '  Velkor::UICOMP_toggle "Display Material Side" = on'
    run 0 open Velkor::CamUI::Topology --items "$examples/topology.items" \
        --host "$examples/topology.host" --script "$examples/topology-cancel.script" --log JAM:,UIFW_dialog
    has_pattern '^JAM:CAM\.Topology 6\([0-9]+\) -> 0$'
    has_line '    - | 3 | 1 [selected]'
    # A set of the stand-in's own three when the scenario declares none.
    printf 'shell-sets-deletable off\n' >"$work/host"
    printf 'delete "Shell" 0\n' >"$work/script"
    run 1 open Velkor::CamUI::Topology --items "$examples/topology.items" --host "$work/host" --script "$work/script"
    stderr_mentions 'cannot delete row 0'
    has_line '    - | 3 | 1 [selected]'
    printf 'shell-face X same\n' >"$work/host"
    run 2 open Velkor::CamUI::Topology --items "$examples/topology.items" --host "$work/host"
    stderr_mentions 'shell-face needs a shell-set line before it'
    ;;
swarf-direction)
    # The swarf-drive direction on its own: the arrows stand on the middle
    # cell of the drive grid, turned by its side code; the second arrow
    # picked hands the grid direction (0, 1) to the drive, then Cancel.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::ToolAxisSwarfDirection --log --items "$examples/blade-dialogs.items" \
        --host "$examples/swarf-direction.host" --script "$examples/swarf-direction-own.script"
    has_pattern '^UIFW_dialog::Open\("Velkor::CamUI::ToolAxisSwarfDirection", Velkor::CamBuilder::ToolAxisVariable#[0-9]+\)$'
    has_line 'CAMGEOM_eval_surface(SURFACE_5, 3, 2) -> 3, 2, 0'
    has_pattern '^UIFW_vector_handle::SetDirection\(Velkor::UIFW_vector_handle#[0-9]+, 1, 0, 0\)$'
    has_line 'TAXDS_set_swarf_direction(true, 0, 1)'
    [ "$(grep -c '^Velkor::CamUI::VectorHandle ""$' "$work/out")" -eq 4 ] || fail "the dialog does not hold four arrows"
    # From the variable tool axis of the surface-contour dialog: the third arrow, OK.
    run 0 open Velkor::CamUI::SurfaceContour --log --items "$examples/variable-axis.items" \
        --host "$examples/swarf-direction.host" --script "$examples/swarf-direction.script"
    has_pattern '^UIFW_create_command\("Velkor::CamUI::ToolAxisSwarfDirection", Velkor::CamBuilder::ToolAxisVariable#[0-9]+\)'
    has_line 'TAXDS_set_swarf_direction(true, -1, 0)'
    # Another drive method has no grid: the arrows stay at the origin and a pick hands nothing on.
    printf 'param Velkor::SCOPR A B\noperation-type 211\ndrive-method 100\nvariable-axis 15\n' >"$work/host"
    run 0 open Velkor::CamUI::ToolAxisSwarfDirection --log --items "$examples/blade-dialogs.items" \
        --host "$work/host" --script "$examples/swarf-direction-own.script"
    grep -q '^TAXDS_set_swarf_direction' "$work/out" && fail "a pick without a grid drive reached the drive"
    has_pattern '^UIFW_vector_handle::Pick\(Velkor::UIFW_vector_handle#[0-9]+\)$'
    # What a scenario or a script cannot say.
    printf 'param Velkor::SCOPR A B\ndrive-method 30\ndrive-grid 0 2 1 1\n' >"$work/host"
    run 2 open Velkor::CamUI::ToolAxisSwarfDirection --items "$examples/blade-dialogs.items" --host "$work/host"
    stderr_mentions 'a drive grid has 1 to 10 rows and columns'
    printf 'pick-arrow 5\n' >"$work/script"
    run 1 open Velkor::CamUI::ToolAxisSwarfDirection --items "$examples/blade-dialogs.items" \
        --host "$examples/swarf-direction.host" --script "$work/script"
    stderr_mentions 'the dialog shows 4 arrows to pick, not 5'
    ;;
pattern-topol)
    # The developers' pattern viewer shows both topology trees, tells the
    # pattern a stop point, draws and lists, and on closing deletes the root
    # container each navigator made.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::Debug::PatternTopol --log --items "$examples/pattern-topol.items" \
        --host "$examples/pattern-topol.host" --script "$examples/pattern-topol.script"
    has_line '    Velkor::UICOMP_group "Raw Pattern Topology"'
    has_line '          - LOOP'
    has_line '            - CUT_2'
    has_line '    Velkor::UICOMP_group "Trim Pattern Topology"'
    has_line '            - CUT_T'
    has_line '  Velkor::UICOMP_button "Tool Overhang Region" [hidden]'
    has_line 'PatternDebug::SetStopAtOutputPassToggle(true)'
    has_line 'PatternDebug::DrawRegion(Trim 148)'
    has_line 'PatternDebug::DrawTopology(TRIM 95)'
    has_line 'PatternDebug::ListMotionPath()'
    for topology in RAW TRIM; do
        container=$(sed -n "s/^TPTopolRootFactory::Create(\"$topology\") -> \(.*\)$/\1/p" "$work/out")
        [ -n "$container" ] || fail "no root container of $topology"
        has_line "OM_delete_object($container)"
    done
    ;;
thickness-by-color)
    # Two points measured on the IPW, each labelled with the thickness of its
    # face; blended colours, OK; pre-highlighting back on at the end.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::IpwAnalysis --log --items "$examples/thickness-by-color.items" \
        --host "$examples/thickness-by-color.host" --script "$examples/thickness-by-color.script"
    has_pattern '^UIFW_handle::set_description\(Velkor::UIFW_point_handle#[0-9]+, "Distance: 2.500000"\)$'
    has_pattern '^UIFW_handle::set_description\(Velkor::UIFW_point_handle#[0-9]+, "Distance: 0.750000"\)$'
    has_line 'IpwFringePlot::SetBlending(true)'
    has_line '  Velkor::UICOMP_enum "Color Legend Control" = "Blend" (1)'
    has_line 'Velkor::UICOMP_group "Containment Curves" [hidden]'
    [ "$(grep -c '^SEL_set_preselection_mode' "$work/out")" -eq 2 ] && has_line 'SEL_set_preselection_mode(true)' ||
        fail "pre-highlighting was not switched off and back"
    # The containment-curves layout: the working row's curves kept as an entry.
    run 0 open Velkor::CamUI::IpwAnalysis --log --items "$examples/thickness-by-color.items" \
        --host "$examples/containment-curves.host" --script "$examples/containment-curves.script"
    has_line '    - | Pocket | 2.000000 | 0.050000'
    has_line '    - | Pocket | 1.500000 | 0.000000 [selected]'
    has_line 'IFpGeometry::ComputeCurves(1, 2, -1, 0, 0, 0, 0, false) -> 3'
    has_line 'mtStatusAreaImmediate("3 containment curves found")'
    has_line 'IFpGeometry::SmoothCurves("70000 70001 70002", 0.05, 3) -> 70003 70004 70005'
    has_line 'Velkor::UICOMP_group "Measure Distance" [hidden]'
    # Without options the dialog shows nothing a user could reach.
    run 0 open Velkor::CamUI::IpwAnalysis --items "$examples/thickness-by-color.items" \
        --host "$examples/thickness-by-color-empty.host" --script "$examples/thickness-by-color-empty.script"
    has_line 'Velkor::UICOMP_group "Measure Distance" [hidden]'
    has_line 'Velkor::UICOMP_group "Settings" [hidden] [collapsed]'
    printf 'ipw-snap "Measure Point" 7 1 2 3\n' >"$work/script"
    run 1 open Velkor::CamUI::IpwAnalysis --items "$examples/thickness-by-color.items" \
        --host "$examples/thickness-by-color-empty.host" --script "$work/script"
    stderr_mentions "$work/script:1:"
    # What a scenario cannot say.
    printf 'ipw-legend purple\n' >"$work/host"
    run 2 open Velkor::CamUI::IpwAnalysis --items "$examples/thickness-by-color.items" --host "$work/host"
    stderr_mentions 'not sharp or blend'
    ;;
teach-linear)
    # The teach-mode linear move on the stand-in teach-mode root: the page's
    # builder is made on the teach-mode operation, the move ends past the
    # first curve and on the second, and the initial retract is linear.
    examples=$(dirname "$0")/../../examples
    run 0 classes
    has_line "Velkor::CamUI::TeachmodeLinearMove${tab}Velkor::CamUI::Move${tab}Velkor::CamUI::TeachmodeLinearMove${tab}0x1200${tab}0x80000010${tab}16${tab}yes"
    run 0 open Velkor::CamUI::TeachmodeLinearMove --log --items "$examples/teach-linear.items" \
        --host "$examples/teach-linear.host" --script "$examples/teach-linear.script"
    operation=$(sed -nE 's/^SubopRootContainer::GetOperation\(.*\) -> Velkor::TTMOPR#([0-9]+)$/\1/p' "$work/out" | head -1)
    [ -n "$operation" ] || fail "the root container does not stand for the teach-mode operation"
    has_line "JAM:CAM.MoveCollection 21($operation, 0, out) -> 0"
    has_line '  Velkor::UICOMP_enum "End Position" = "Curves" (1)'
    shows '  Velkor::CamUI::PointVisual "End Point" [label "Point Visual"] [hidden]'
    has_line '    Velkor::UICOMP_enum "Tool Position" = "Past" (2)'
    has_line '    Velkor::UICOMP_enum "Tool Position" = "On" (1)'
    has_line '    Velkor::UICOMP_double "Stock" = 0.25 [label "##72Stock"]'
    has_line '  Velkor::UICOMP_double "Angle" = 45'
    has_line '  Velkor::UICOMP_double "Distance" = 2'
    # Each curve goes to the builder once, by its own operation.
    sed -nE 's/^UICOMP_selection::insert\(Velkor::UICOMP_selection#[0-9]+, ([0-9]+)\)$/\1/p' "$work/out" >"$work/curves"
    [ "$(wc -l <"$work/curves")" -eq 2 ] || fail "the two curves were not picked"
    first=$(sed -n 1p "$work/curves")
    second=$(sed -n 2p "$work/curves")
    [ "$first" != "$second" ] || fail "both selections hold one curve"
    grep -E '^JAM:CAM\.TeachmodeLinearMoveBuilder ' "$work/out" | sed -E 's/\([0-9]+, /(/' >"$work/writes"
    printf '%s\n' "JAM:CAM.TeachmodeLinearMoveBuilder 8($first) -> 0" \
        "JAM:CAM.TeachmodeLinearMoveBuilder 14($second) -> 0" | diff - "$work/writes" >&2 ||
        fail "the curves did not reach the builder as picked"
    has_pattern '^JAX_BASE_BUILDER::validate\(Velkor::CamBuilder::TeachmodeLinearMove#[0-9]+\)$'
    has_pattern '^UICOMP::on_apply\(Velkor::CamUI::TeachmodeLinearMove#[0-9]+\)$'
    # Cancel after the first curve: it went to the builder, the second did not.
    printf 'set "End Position" "Curves"\npick-entity "Curve 1" FACE_LINE\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::TeachmodeLinearMove --log --items "$examples/teach-linear.items" \
        --host "$examples/teach-linear.host" --script "$work/script"
    has_pattern '^JAM:CAM\.TeachmodeLinearMoveBuilder 8\([0-9]+, [1-9][0-9]*\) -> 0$'
    grep -q '^JAM:CAM\.TeachmodeLinearMoveBuilder 14' "$work/out" && fail "a cancelled page wrote the second curve"
    has_pattern '^UICOMP::on_cancel\(Velkor::CamUI::TeachmodeLinearMove#[0-9]+\)$'
    # The move collection refuses the page's builder: the Motion group alone, and no OK.
    { cat "$examples/teach-linear.host"; printf 'answer "move collection" 1\n'; } >"$work/host"
    printf 'set "Motion Type" Return\nok\n' >"$work/script"
    run 0 open Velkor::CamUI::TeachmodeLinearMove --log --items "$examples/teach-linear.items" \
        --host "$work/host" --script "$work/script"
    shows 'Velkor::UICOMP_group "Motion" [collapsed]'
    grep -qF '"Move Definition"' "$work/out" && fail "a page without builder shows its definition"
    grep -q '^JAM:CAM\.MoveBuilder [0-9]' "$work/out" && fail "a page without builder wrote to one"
    has_pattern '^UIFW_dialog::Refused\(Velkor::CamUI::TeachmodeLinearMove#[0-9]+, "OK"\) -> OK refused$'
    # The settings pages: their panel titled "Profiling", no Motion group.
    for kind in Engage Retract; do
        run 0 open Velkor::CamUI::Teachmode${kind}Settings --log --items "$examples/teach-linear.items" \
            --host "$examples/teach-linear.host"
        shows 'Velkor::CamUI::TurnEngageRetract "Profiling"'
        shows 'Velkor::UICOMP_group "Motion" [hidden] [collapsed]'
        has_pattern "^JAM:CAM\\.Teachmode${kind}SettingsBuilder 1\\([0-9]+, out\\) -> 0$"
    done
    ;;
find-features)
    # "Find Features" from the navigator with an assembly selected searches
    # the bodies of it and its visible component; TAP_HOLE unchecked under
    # the parametric library is not given to recognition; the first run's
    # warning answered "Yes" runs again with the repeat flag; the nameless
    # feature gets no row, so deleting the second row deletes the pocket;
    # OK stores the unchecked rule and the dialog opened again shows it.
    examples=$(dirname "$0")/../../examples
    key='HKEY_CURRENT_USER\Software\Tessaline Solutions\###\@@@\General\MFN\Find_Features_Dlg_State\'
    run 0 open Velkor::CamUI::FeatureRecognition --log --items "$examples/find-features.items" \
        --host "$examples/find-features.host" --script "$examples/find-features.script"
    has_pattern '^JAM:CAM\.CAMSetup 25\([0-9]+, 0, out\) -> 0$'
    has_pattern '^JAM:CAM\.FeatureRecognitionBuilder 9\([0-9]+, 2\) -> 0$'
    has_pattern '^JAM:CAM\.FeatureRecognitionBuilder 5\([0-9]+, 2, [0-9]+, [0-9]+\) -> 0$'
    has_pattern '^JAM:CAM\.FeatureRecognitionBuilder 27\([0-9]+, 2, "DRILL_HOLE", "POCKET_RULE"\) -> 0$'
    has_pattern '^JAM:CAM\.FeatureRecognitionBuilder 22\([0-9]+, out, out\) -> 3935016$'
    has_line 'mtWarningDialog("Find Features", "Features were recognized before. Recognize again?", 1, 0) -> -2'
    has_pattern '^JAM:CAM\.FeatureRecognitionBuilder 39\([0-9]+, true\) -> 0$'
    has_pattern '^JAM:CAM\.FeatureRecognitionBuilder 22\([0-9]+, out, out\) -> 0$'
    has_line 'mtStatusArea("Feature(s) deleted: 1")'
    [ "$(grep -c '^JAM:CAM\.FeatureRecognitionBuilder 33(' "$work/out")" -eq 1 ] || fail "not one feature deleted"
    deleted=$(sed -n 's/^JAM:CAM\.FeatureRecognitionBuilder 33([0-9]*, \([0-9]*\)) -> 0$/\1/p' "$work/out")
    has_line "NCFEAT_ask_name($deleted) -> POCKET_RULE"
    has_line "REG_store_string(\"$key\", \"UncheckedParametricTypes\", \"TAP_HOLE\")"
    grep -q '^UNDO_VQ_delete_to_mark(' "$work/out" || fail "the undo mark of the search stayed"
    # The dialog opened again: the stored rule unchecked, its library partly checked.
    shows '        - TAP_HOLE [unchecked]'
    shows '        - DRILL_HOLE [checked]'
    # Cancel paths: "Workpiece" without a body leaves nothing to search;
    # "Legacy Face and Pocket Recognition" checks one type at a time; Cancel
    # stores nothing.
    run 0 open Velkor::CamUI::FeatureRecognition --log --items "$examples/find-features.items" \
        --host "$examples/find-features-cancel.host" --script "$examples/find-features-cancel.script"
    has_line 'mtStatusArea("No workpiece body available")'
    shows '    - FACE [unchecked]'
    shows '    - POCKET [checked]'
    grep -q '^REG_store_string(' "$work/out" && fail "Cancel stored the dialog's state"
    printf '%s\n' 'set "Search Method" "Workpiece"' 'press "Find Features"' >"$work/find.script"
    run 1 open Velkor::CamUI::FeatureRecognition --items "$examples/find-features.items" \
        --host "$examples/find-features-cancel.host" --script "$work/find.script"
    stderr_mentions 'find.script:2'
    ;;
teach-features)
    # "Teach Features" makes its builder ("CAM.CAMSetup" 26): a sub-type of
    # POCKET is added (7) and renamed in place (9), a rule for it added to
    # the custom library (10) and renamed (12); the teach sends the rule, the
    # faces and the match options before teaching (4, 6, 1, 13), shows and
    # counts the features found, and OK closes and destroys the builder.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::FeatureTeaching --items "$examples/teach-features.items" \
        --host "$examples/teach-features.host" --script "$examples/teach-features.script" \
        --log JAM:,mtStatus,UIFW_dialog
    has_pattern '^JAM:CAM\.CAMSetup 26\([0-9]+, 0, out\) -> 0$'
    has_pattern '^JAM:CAM\.FeatureTeaching 7\([0-9]+, "SUB_POCKET", "POCKET"\) -> 0$'
    has_pattern '^JAM:CAM\.FeatureTeaching 9\([0-9]+, "SUB_POCKET", "BLIND_POCKET"\) -> 0$'
    has_pattern '^JAM:CAM\.FeatureTeaching 10\([0-9]+, "BLIND_POCKET", "Recognition/Custom", "BLIND_POCKET"\) -> 0$'
    has_pattern '^JAM:CAM\.FeatureTeaching 12\([0-9]+, "Recognition/Custom/BLIND_POCKET", "blind_pocket_rule"\) -> 0$'
    [ "$(grep -o '^JAM:CAM.FeatureTeaching [0-9]*' "$work/out" | tail -4 | cut -d' ' -f2 | tr '\n' ' ')" = "4 6 1 13 " ] ||
        fail "the teach did not send rule, faces and options before teaching"
    has_pattern '^JAM:CAM\.FeatureTeaching 6\([0-9]+, 2, out\) -> 0$'
    has_line 'mtStatusArea("Features found: 2")'
    has_line '        - BLIND_POCKET [selected]'
    has_line '        - blind_pocket_rule | BLIND_POCKET [selected]'
    [ "$(grep -n 'UIFW_dialog::Close' "$work/out" | cut -d: -f1)" -lt \
        "$(grep -n '^JAM:Builder 2(' "$work/out" | cut -d: -f1)" ] || fail "the builder was not destroyed with the dialog"
    # A read-only source warns; a clashing name keeps the row open and the
    # old name; a failed teach is shown; OK is not offered, Cancel closes.
    run 0 open Velkor::CamUI::FeatureTeaching --items "$examples/teach-features.items" \
        --host "$examples/teach-features-failed.host" --script "$examples/teach-features-cancel.script" \
        --log JAM:CAM.F,mtWarning,mtError,UIFW_dialog
    has_line 'mtWarningDialog("Teach Features", "The Machining Knowledge Source is read-only, you will not be able to save it", 1, 0) -> -2'
    has_line 'mtErrorDialog("Teach Features", "A feature type of that name exists already", 1, 0) -> -2'
    has_pattern '^JAM:CAM\.FeatureTeaching 9\([0-9]+, "POCKET", "POCKET_2"\) -> 0$'
    grep -q '"HOLE") ->' "$work/out" && fail "a clashing name reached the journal"
    has_line 'mtErrorDialog("Teach Features", "No feature matches the example faces", 1, 0) -> -2'
    [ "$(grep -c 'UIFW_dialog::Close' "$work/out")" -eq 1 ] || fail "the dialog did not stay open until Cancel"
    # A click elsewhere while a new row is edited: the row edited is renamed,
    # not the one clicked; a renamed type shows in the rule tree's column too.
    printf '%s\n' 'select "FeatureTypes" "POCKET"' 'press "Add New Feature Type"' 'select "FeatureTypes" "HOLE"' \
        'type-name "FeatureTypes" "deep pocket"' 'select "FeatureTypes" "POCKET"' 'edit-name "FeatureTypes" "POCKET"' \
        'type-name "FeatureTypes" "pocket 2"' cancel >"$work/script"
    run 0 open Velkor::CamUI::FeatureTeaching --items "$examples/teach-features.items" \
        --host "$examples/teach-features.host" --script "$work/script" --log JAM:CAM.F
    has_pattern '^JAM:CAM\.FeatureTeaching 9\([0-9]+, "SUB_POCKET", "DEEP_POCKET"\) -> 0$'
    has_line '        - DEEP_POCKET'
    has_line '      - HOLE'
    has_line '      - pocket | POCKET_2'
    # Only the selected row may be renamed.
    printf 'select "FeatureTypes" "POCKET"\nedit-name "FeatureTypes" "HOLE"\ncancel\n' >"$work/script"
    run 1 open Velkor::CamUI::FeatureTeaching --items "$examples/teach-features.items" \
        --host "$examples/teach-features.host" --script "$work/script"
    stderr_mentions 'row "HOLE" of "FeatureTypes" may not be renamed now'
    printf 'recognition-rule r Nowhere POCKET\n' >"$work/host"
    run 2 open Velkor::CamUI::FeatureTeaching --items "$examples/teach-features.items" --host "$work/host"
    stderr_mentions 'no knowledge library "Nowhere" declared before'
    ;;
find-features-manual)
    # "Find Features" in Manual Recognition: the current row's builder
    # ("CAM.FeatureRecognitionBuilder" 29) takes the name and the two face
    # collectors ("CAM.ManualFeatureBuilder" 2, 4, 6); Define Feature makes
    # the first feature (31, first true) and starts the next row; a face
    # picked in the defined row rebuilds its feature (33, then 31, false).
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::FeatureRecognition --items "$examples/find-features-manual.items" \
        --host "$examples/find-features-manual.host" --script "$examples/find-features-manual.script" \
        --log JAM:CAM.FeatureRecognitionBuilder,JAM:CAM.ManualFeatureBuilder,mtStatus,UIFW_dialog
    has_pattern '^JAM:CAM\.FeatureRecognitionBuilder 29\([0-9]+, out\) -> 0$'
    has_pattern '^JAM:CAM\.ManualFeatureBuilder 2\([0-9]+, "POCKET"\) -> 0$'
    has_pattern '^JAM:CAM\.ManualFeatureBuilder 4\([0-9]+, [1-9][0-9]*\) -> 0$'
    has_pattern '^JAM:CAM\.ManualFeatureBuilder 6\([0-9]+, [1-9][0-9]*\) -> 0$'
    has_pattern '^JAM:CAM\.FeatureRecognitionBuilder 31\([0-9]+, "POCKET", 1, [0-9]+, 1, [0-9]+, true, out\) -> 0$'
    has_line 'mtStatusArea("Feature(s) added: 1")'
    [ "$(grep -o '^JAM:CAM.FeatureRecognitionBuilder 3[13]' "$work/out" | cut -d' ' -f2 | tr '\n' ' ')" = "31 33 31 " ] ||
        fail "the edited row's feature was not deleted and made again"
    has_pattern '^JAM:CAM\.FeatureRecognitionBuilder 31\([0-9]+, "POCKET", 1, [0-9]+, 1, [0-9]+, false, out\) -> 0$'
    has_pattern '^UIFW_dialog::Close'
    # A refused definition: the row is not added, no feature; OK is not offered.
    run 0 open Velkor::CamUI::FeatureRecognition --items "$examples/find-features-manual.items" \
        --host "$examples/find-features-manual-cancel.host" --script "$examples/find-features-manual-cancel.script" \
        --log JAM:CAM.FeatureRecognitionBuilder,mtStatus,UIFW_dialog
    has_pattern '^JAM:CAM\.FeatureRecognitionBuilder 31\([0-9]+, "POCKET", 1, [0-9]+, 0, true, out\) -> 3935099$'
    grep -q 'Feature(s) added' "$work/out" && fail "a refused definition was reported as added"
    has_pattern '^UIFW_dialog::Refused\(Velkor::CamUI::FeatureRecognition#[0-9]+, "OK"\) -> OK refused$'
    [ "$(grep -c 'UIFW_dialog::Close' "$work/out")" -eq 1 ] || fail "the dialog did not close once, on Cancel"
    ;;
teach-operations)
    # "Teach Operations" on the host's builder: the pocket library and one
    # feature teach two rules ("CAM.OperationTeaching" 1, 2, 3), which the
    # tree shows under the library; OK closes, and the builder stays.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::OperationTeaching --items "$examples/teach-operations.items" \
        --host "$examples/teach-operations.host" --script "$examples/teach-operations.script" \
        --log JAM:,UIFW_dialog,JAM:Builder
    has_pattern '^JAM:CAM\.OperationTeaching 1\([0-9]+, "Machining/Pockets"\) -> 0$'
    has_pattern '^JAM:CAM\.OperationTeaching 3\([0-9]+, out, out\) -> 0$'
    has_line '        - POCKET_1_ROUGH'
    has_line '        - POCKET_1_FINISH'
    has_pattern '^UIFW_dialog::Close'
    grep -q '^JAM:Builder 2(' "$work/out" && fail "the dialog destroyed the host's builder"
    # Two features make no teach; a failed teach is shown; no OK; Cancel.
    run 0 open Velkor::CamUI::OperationTeaching --items "$examples/teach-operations.items" \
        --host "$examples/teach-operations-failed.host" --script "$examples/teach-operations-cancel.script" \
        --log JAM:CAM.O,mtError,UIFW_dialog
    [ "$(grep -c '^JAM:CAM.OperationTeaching 3(' "$work/out")" -eq 1 ] || fail "not one teach"
    has_line 'mtErrorDialog("Operation Teaching", "The feature has no operations to teach", 1, 0) -> -2'
    [ "$(grep -c 'UIFW_dialog::Close' "$work/out")" -eq 1 ] || fail "OK closed the dialog after a failed teach"
    # A source that cannot be saved: the teach goes through, OK is still refused.
    { cat "$examples/teach-operations.host"; printf 'knowledge-source locked\n'; } >"$work/host"
    printf 'select "Rule" "Pockets"\npick-entity "Select Machining Feature" POCKET_1\npress "Teach Machining Rules"\nok\ncancel\n' \
        >"$work/script"
    run 0 open Velkor::CamUI::OperationTeaching --items "$examples/teach-operations.items" --host "$work/host" \
        --script "$work/script" --log JAM:CAM.O,mtWarning,UIFW_dialog
    has_line 'mtWarningDialog("Teach Operations", "The Machining Knowledge Source is locked, you will not be able to save it", 1, 0) -> -2'
    has_pattern '^JAM:CAM\.OperationTeaching 3\([0-9]+, out, out\) -> 0$'
    [ "$(grep -c 'UIFW_dialog::Close' "$work/out")" -eq 1 ] || fail "OK closed the dialog on a source that cannot be saved"
    # The teach button is not reachable with two features picked.
    printf 'select "Rule" "Pockets"\npick-entity "Select Machining Feature" POCKET_1\npick-entity "Select Machining Feature" HOLE_SET\npress "Teach Machining Rules"\n' \
        >"$work/script"
    run 1 open Velkor::CamUI::OperationTeaching --items "$examples/teach-operations.items" \
        --host "$examples/teach-operations.host" --script "$work/script"
    stderr_mentions 'Teach Machining Rules'
    ;;
sc-test)
    # "SC test - Main" makes two collectors of the work part; each button runs
    # the selection dialog on its own collector (OK, then Cancel), and the main
    # dialog walks that collector after it.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::SCTestMain --log --items "$examples/sc-test.items" --script "$examples/sc-test.script"
    has_line '  Velkor::UICOMP_button "Selection 1"'
    has_line '  Velkor::UICOMP_button "Selection 2"'
    for n in 1 2; do
        collector=$(sed -n "s/^OM::SetReferencedObject(.*, \"m_collector$n\", \(.*\))$/\1/p" "$work/out")
        [ -n "$collector" ] || fail "no collector $n"
        has_line "InvokeDialog(\"Velkor::CamUI::SCTestDialog\", $collector, 1)"
        grep -q "^UICOMP_sc_selection::init(.*, $collector)$" "$work/out" || fail "no selection on collector $n"
        # Once as the selection dialog opens, once after it closes.
        [ "$(grep -c "^SC_collector::AskVqEids($collector)" "$work/out")" = 2 ] || fail "collector $n not walked twice"
    done
    [ "$(grep -c '^UICOMP::set_cue(Velkor::UICOMP_sc_selection#[0-9]*, "Select face")$' "$work/out")" = 2 ] ||
        fail "the selection cue not set in both runs"
    grep -q '^UICOMP::on_apply(Velkor::CamUI::SCTestDialog#' "$work/out" || fail "the first run not accepted"
    grep -q '^UICOMP::on_cancel(Velkor::CamUI::SCTestDialog#' "$work/out" || fail "the second run not cancelled"
    ;;
refusals)
    # A refusal of each row list's add, delete and move, and of a bound write:
    # the dialog, its example, the scenario line, the script, and the rows the
    # dialog shows after it (as many as the builder holds: the refused change
    # is not in the list). The refused call answers its code, the builder
    # changes nothing, and no later call finds the builder out of step.
    examples=$(dirname "$0")/../../examples
    while IFS='|' read -r dialog example refusal steps rows; do
        { cat "$examples/$example.host"; printf '%s\n' "$refusal"; } >"$work/host"
        # shellcheck disable=SC2059
        printf "$steps" >"$work/script"
        run 0 open "Velkor::CamUI::$dialog" --items "$examples/$example.items" --host "$work/host" \
            --script "$work/script" --log JAM:,ERROR_raise,UIFW::error
        set -- $refusal
        has_line "JAM::refused(JAM:$2 $3) -> $4"
        has_pattern "^JAM:$2 $3\(.*\) -> $4$"
        has_error "Velkor::CamUI::$dialog" "$4, \"\", 0)"
        [ "$(grep -cE '^ *- \|' "$work/out")" -eq "$rows" ] ||
            fail "$dialog after '$refusal': $(grep -cE '^ *- \|' "$work/out") rows shown, $rows held"
        grep -E '^JAM:[^:].* -> -?[1-9][0-9]*$' "$work/out" | grep -v "^JAM:$2 $3(" && fail "$dialog after '$refusal': a call found the builder out of step"
    done <<'CASES'
MillTool|milling-tool|refuse CAM.HolderSectionBuilder 12 5|select-row "Holder Steps" 0\nadd "Holder Steps"\n|2
MillTool|milling-tool|refuse CAM.HolderSectionBuilder 5 5|delete "Holder Steps" 0\n|2
MillTool|milling-tool|refuse CAM.HolderSectionBuilder 8 5|move "Holder Steps" 1 0\n|2
MillTool|milling-tool|refuse CAM.HolderSectionBuilder 7 5 1|move "Holder Steps" 0 1\n|2
DrillStepTool|step-drill|refuse CAM.StepParamsBuilder 1 5|add "Drill Steps"\n|2
DrillStepTool|step-drill|refuse CAM.StepParamsBuilder 3 5|delete "Drill Steps" 0\n|2
DrillStepTool|step-drill|refuse CAM.StepParamsBuilder 5 5|move "Drill Steps" 1 0\n|2
DrillStepTool|step-drill|refuse CAM.StepParamsBuilder 4 5|move "Drill Steps" 0 1\n|2
MillingTrackpointList|tracking-points|refuse CAM.MillingTrackpointBuilder 1 5|add "Tracking Points"\n|2
MillingTrackpointList|tracking-points|refuse CAM.MillingTrackpointBuilder 3 5|delete "Tracking Points" 0\n|2
MillingTrackpointList|tracking-points|refuse CAM.MillingTrackpointBuilder 4 5|move "Tracking Points" 0 1\n|2
MillingTrackpointList|tracking-points|refuse CAM.MillingTrackpointBuilder 5 5|move "Tracking Points" 1 0\n|2
FloorMilling|cutting|refuse CAM.MultipleStepoverBuilder 1 5|set 0 "Follow Periphery"\nset "##06Stepover" Multiple\nadd "List"\n|2
FloorMilling|cutting|refuse CAM.MultipleStepoverBuilder 3 5|set 0 "Follow Periphery"\nset "##06Stepover" Multiple\ndelete "List" 0\n|2
FloorMilling|cutting|refuse CAM.MultipleStepoverBuilder 5 5|set 0 "Follow Periphery"\nset "##06Stepover" Multiple\nmove "List" 0 1\n|2
FloorMilling|cutting|refuse CAM.MultipleStepoverBuilder 4 5|set 0 "Follow Periphery"\nset "##06Stepover" Multiple\nmove "List" 1 0\n|2
Topology|topology|refuse CAM.Topology 9 5|delete "Shell" 2\n|3
CutLevel|cut-levels|refuse CAM.CutLevel 5 5|select-row "Range Definition" 1\ndelete "Range Definition" 1\n|3
CASES
    # TIMES: the first add is refused, the second goes to the builder.
    examples=$(dirname "$0")/../../examples
    { cat "$examples/step-drill.host"; printf 'refuse CAM.StepParamsBuilder 1 5 1\n'; } >"$work/host"
    printf 'add "Drill Steps"\nadd "Drill Steps"\n' >"$work/script"
    run 0 open Velkor::CamUI::DrillStepTool --items "$examples/step-drill.items" --host "$work/host" \
        --script "$work/script" --log JAM:
    [ "$(grep -cE '^JAM:CAM.StepParamsBuilder 1\(.*\) -> 5$' "$work/out")" -eq 1 ] || fail "not refused once"
    [ "$(grep -cE '^JAM:CAM.StepParamsBuilder 1\(.*\) -> 0$' "$work/out")" -eq 1 ] || fail "the second add was refused"
    [ "$(grep -cE '^ *- \|' "$work/out")" -eq 3 ] || fail "the accepted add is not shown"
    # A raised host error stops the step, with the list as the builder holds it.
    { cat "$examples/milling-tool.host"; printf 'raise CAM.HolderSectionBuilder 12 1234567\n'; } >"$work/host"
    printf 'select-row "Holder Steps" 0\nadd "Holder Steps"\n' >"$work/script"
    run 1 open Velkor::CamUI::MillTool --items "$examples/milling-tool.items" --host "$work/host" \
        --script "$work/script" --log JAM:,ERROR_raise
    stderr_mentions "script:2: host error 1234567: JAM:CAM.HolderSectionBuilder 12 refused"
    has_pattern '^JAM:CAM.HolderSectionBuilder 12\(.*\) -> raised$'
    [ "$(grep -cE '^ *- \|' "$work/out")" -eq 2 ] || fail "the list shows a step the builder refused"
    # A move raised on leaves the rows in the builder's order.
    { cat "$examples/tracking-points.host"; printf 'raise CAM.MillingTrackpointBuilder 4 1234567\n'; } >"$work/host"
    printf 'move "Tracking Points" 0 1\n' >"$work/script"
    run 1 open Velkor::CamUI::MillingTrackpointList --items "$examples/tracking-points.items" --host "$work/host" \
        --script "$work/script" --log JAM:
    stderr_mentions "script:1: host error 1234567: JAM:CAM.MillingTrackpointBuilder 4 refused"
    [ "$(grep -E '^ *- \|' "$work/out" | cut -d'|' -f2 | tr -d ' \n')" = "TIPSIDE" ] ||
        fail "the rows after a raised move: $(grep -E '^ *- \|' "$work/out" | cut -d'|' -f2 | tr -d '\n')"
    # A type the group builder refuses is not chosen: the type list shows its own.
    { cat "$examples/blank-group.host"; printf 'refuse CAM.GeometryGroup 2 5\n'; } >"$work/host"
    printf 'choose-type "Part Outline"\n' >"$work/script"
    run 0 open Velkor::CamUI::GeometryGroup --items "$examples/blank-group.items" --host "$work/host" \
        --script "$work/script" --log JAM:,UIFW::error,UIFW_type_block::select
    has_pattern '^JAM:CAM\.GeometryGroup 2\([0-9]+, 5\) -> 5$'
    has_error Velkor::CamUI::GeometryGroup '5, "", 0)'
    [ "$(grep '^UIFW_type_block::select' "$work/out" | tail -n 1)" = "UIFW_type_block::select(2)" ] ||
        fail "the refused type is shown: $(grep '^UIFW_type_block::select' "$work/out" | tail -n 1)"
    # What the settings take: an interface the host offers, numbers in range.
    while IFS='|' read -r line message; do
        printf '%s\n' "$line" >"$work/host"
        run 2 open Velkor::CamUI::DrillStepTool --items "$examples/step-drill.items" --host "$work/host"
        stderr_mentions "$work/host:1: $message"
    done <<'CASES'
refuse CAM.NoSuchBuilder 1 5|refuse: not an interface the host offers or a host function that can fail: "CAM.NoSuchBuilder"
raise ObjectList 10000 5|raise: an operation is 0 to 9999: 10000
refuse ObjectList 1 0|refuse: a refusal answers a code other than 0
refuse ObjectList 1 5 0|refuse: a refusal counts 1 to 1000000 calls: 0
refuse ObjectList 1 99999999999|refuse: not an integer from -2147483648 to 2147483647: "99999999999"
CASES
    ;;
refusal-lists)
    # A refusal of each row list's add, delete and move: the dialog (test:
    # one of the test support library), its example (ITEMS+SCENARIO where
    # they differ), the steps before the refusal, the refusal (a script step,
    # so that what comes before reaches the builder), the refused step and
    # how many rows the lists show. They show the rows the builder holds, in
    # its order: those shown after the steps before; the refusal is reported
    # once, and no later call finds the builder out of step. Delete and move
    # of the drive chain's and the collision pairs' rows, and the move of
    # hole positions, go to the builder's list without a journalled call.
    examples=$(dirname "$0")/../../examples
    # rows_shown: the rows the lists show, their selection left aside, but
    # for the "New" rows waiting for their input, which no builder holds.
    rows_shown()
    {
        grep -E '^ *- \|' "$work/out" | grep -vE '^ *- \| (##[0-9]+)?New \|' | sed 's/ \[selected\]$//'
    }
    while IFS='|' read -r dialog example before refusal step rows; do
        case $dialog in
        test:*) set -- --test-library "$test_library" open "Velkor::CamUI::${dialog#test:}" ;;
        *) set -- open "Velkor::CamUI::$dialog" ;;
        esac
        set -- "$@" --items "$examples/${example%+*}.items" --host "$examples/${example#*+}.host" --script "$work/script"
        # The rows held after the steps before, once for the cases that share them.
        held=$work/held-$(printf '%s|%s|%s' "$dialog" "$example" "$before" | cksum | cut -d' ' -f1)
        if [ ! -f "$held" ]; then
            # shellcheck disable=SC2059
            printf "$before" >"$work/script"
            run 0 "$@" --log none
            rows_shown >"$held"
        fi
        # shellcheck disable=SC2059
        printf "$before%s\n$step" "$refusal" >"$work/script"
        run 0 "$@" --log JAM:,UIFW::error,UIFW_set_status_message,mtErrorDialog
        what="$dialog: $(printf "$step" | tr '\n' ' ')after '$refusal'"
        set -- $refusal
        has_line "JAM::refused(JAM:$2 $3) -> $4"
        [ "$(grep -cE "^(UIFW::error\([^,]*, $4, |UIFW_set_status_message\(true, $4, |mtErrorDialog\()" "$work/out")" -eq 1 ] ||
            fail "$what: not one error reported"
        rows_shown >"$work/shown"
        [ "$(wc -l <"$work/shown")" -eq "$rows" ] || fail "$what: $(wc -l <"$work/shown") rows shown, $rows held"
        diff "$held" "$work/shown" >&2 || fail "$what: the rows shown are not those the builder holds"
        grep -E '^JAM:[^:].* -> -?[1-9][0-9]*$' "$work/out" | grep -v "^JAM:$2 $3(" &&
            fail "$what: a call found the builder out of step"
    done <<'CASES'
NcmPlanar|noncutting|page "Start/Drill Points"\n|refuse CAM.NcmPlanarBuilder 13 5|add "Region Start Points"\n|1
NcmPlanar|noncutting|page "Start/Drill Points"\nadd "Region Start Points"\n|refuse CAM.NcmPlanarBuilder 13 5|edit "Region Start Points" 1 "##33Point" 40 25 0\n|1
NcmPlanar|noncutting|page "Start/Drill Points"\n|refuse CAM.NcmPlanarBuilder 13 5|delete "Region Start Points" 0\n|1
NcmPlanar|noncutting|page "Start/Drill Points"\nadd "Region Start Points"\nedit "Region Start Points" 1 "##33Point" 40 25 0\n|refuse CAM.NcmPlanarBuilder 13 5|move "Region Start Points" 1 0\n|2
TurningOperation|turn-avoidance|set 5003 "Points"\nedit "Approach Point" 0 "Point Visual" 10 5 0\nadd "Approach Point"\n|refuse CAM.TurnAvoidancePathPointsBuilder 7 5|edit "Approach Point" 1 "Point Visual" 20 6 0\n|1
TurningOperation|turn-avoidance|set 5003 "Points"\nedit "Approach Point" 0 "Point Visual" 10 5 0\n|refuse CAM.TurnAvoidancePathPointsBuilder 10 5|delete "Approach Point" 0\n|1
TurningOperation|turn-avoidance|set 5003 "Points"\nedit "Approach Point" 0 "Point Visual" 10 5 0\nadd "Approach Point"\nedit "Approach Point" 1 "Point Visual" 20 6 0\n|refuse CAM.TurnAvoidancePathPointsBuilder 11 5|move "Approach Point" 0 1\n|2
TurningOperation|turn-avoidance|set 5003 "Points"\nedit "Approach Point" 0 "Point Visual" 10 5 0\nadd "Approach Point"\nedit "Approach Point" 1 "Point Visual" 20 6 0\n|refuse CAM.TurnAvoidancePathPointsBuilder 12 5|move "Approach Point" 1 0\n|2
CollisionConfiguration|sim-options+collision-pairs-debug||refuse SIM.KinematicConfigurator 37 5|add "Collision List"\n|1
SurfaceContour|drive-chain|add "Drive Chain List"\nedit "Drive Chain List" 0 "Drive Set  1" CURVE_1 CURVE_2\n|refuse SectionCollection 1 5|add "Drive Chain List"\n|1
SurfaceContour|drive-chain|add "Drive Chain List"\nedit "Drive Chain List" 0 "Drive Set  1" CURVE_1 CURVE_2\n|refuse CAM.DmCurveBuilder 1 5|add "Drive Chain List"\n|1
NcmSc|ncm-sc|page "Transfer/Rapid"\nset "Approach Method" "Along Vector"\n|refuse ObjectList 1 5|press-and-add-event "End of Move Events" "Coolant On"\n|0
HoleBossGeom|hole-positions|pick-positions "arc1"\n|refuse CAM.HoleBossGeom 20 5|pick-positions "arc2"\n|1
HoleBossGeom|hole-positions|pick-positions "arc1"\n|refuse ObjectList 17 5|pick-positions "arc2"\n|1
HoleBossGeom|hole-positions|pick-positions "arc1" "arc2"\n|refuse ObjectList 9 5|delete "Position" 0\n|2
ToolAxisInterpolateVector|interpolate-vector|add "Interpolation Vectors"\n|refuse CAM.InterpolateVector 1 5|edit "Interpolation Vectors" 4 "Point" 30 4 2\n|4
ToolAxisInterpolateVector|interpolate-vector||refuse CAM.InterpolateVector 3 5|delete "Interpolation Vectors" 1\n|4
ToolAxisInterpolateVector|interpolate-vector||refuse CAM.InterpolateVector 5 5|move "Interpolation Vectors" 1 2\n|4
ToolAxisInterpolateVector|interpolate-vector||refuse CAM.InterpolateVector 4 5|move "Interpolation Vectors" 2 1\n|4
test:CollectionTestDialog|geometry-collection||refuse ObjectList 1 5|focus "Rows"\n|1
FormTool|form-tool|focus "Nose Segments"\nedit "Nose Segments" 0 "(NR) Nose Radius" 0.4\nselect-row "Nose Segments" 0\n|refuse CAM.FormEdgesBuilder 5 5|add "Nose Segments"\n|3
FormTool|form-tool|focus "Nose Segments"\nedit "Nose Segments" 0 "(NR) Nose Radius" 0.4\nselect-row "Nose Segments" 0\n|refuse CAM.FormEdgesBuilder 6 5|edit "Nose Segments" 0 "(NA) Nose Angle" 30\n|3
FormTool|form-tool|focus "Nose Segments"\nedit "Nose Segments" 0 "(NR) Nose Radius" 0.4\nselect-row "Nose Segments" 0\n|refuse CAM.FormEdgesBuilder 7 5|delete "Nose Segments" 0\n|3
CASES
    # A script's refusal takes what the scenario's takes.
    while IFS='|' read -r line message; do
        printf '%s\n' "$line" >"$work/script"
        run 2 open Velkor::CamUI::DrillStepTool --items "$examples/step-drill.items" --host "$examples/step-drill.host" \
            --script "$work/script"
        stderr_mentions "$work/script:1: $message"
    done <<'CASES'
refuse CAM.NoSuchBuilder 1 5|refuse: not an interface the host offers or a host function that can fail: "CAM.NoSuchBuilder"
raise ObjectList 1 0|raise: a refusal answers a code other than 0
refuse ObjectList 1|refuse: an interface's refusal is INTERFACE OPERATION CODE [TIMES]
refuse ObjectList 1 5 0|refuse: a refusal counts 1 to 1000000 calls: 0
CASES
    ;;
refusal-writes)
    # A refused write of a bound field in each family of dialogs: the dialog
    # (test: one of the test support library), its example (ITEMS+SCENARIO),
    # the steps before, the refusal, the refused step and the field's tree
    # line. The field shows what the builder holds, as it did before the
    # step; the refusal is reported once, and no later call finds the
    # builder out of step. The feature dialogs write their settings only on
    # Apply, where a refusal ends the run (create-feature-process).
    examples=$(dirname "$0")/../../examples
    while IFS='|' read -r family dialog example before refusal step field; do
        case $dialog in
        test:*) set -- --test-library "$test_library" open "Velkor::CamUI::${dialog#test:}" ;;
        *) set -- open "Velkor::CamUI::$dialog" ;;
        esac
        set -- "$@" --items "$examples/${example%+*}.items" --host "$examples/${example#*+}.host" --script "$work/script"
        # shellcheck disable=SC2059
        printf "$before" >"$work/script"
        run 0 "$@" --log none
        grep -F -- "$field" "$work/out" >"$work/held"
        # shellcheck disable=SC2059
        printf "$before%s\n$step" "$refusal" >"$work/script"
        run 0 "$@" --log JAM:,UIFW::error
        what="$family: $dialog: $(printf "$step" | tr '\n' ' ')after '$refusal'"
        set -- $refusal
        has_line "JAM::refused(JAM:$2 $3) -> $4"
        [ "$(grep -c "^UIFW::error([^,]*, $4, " "$work/out")" -eq 1 ] || fail "$what: not one error reported"
        [ -s "$work/held" ] || fail "$what: no field $field"
        grep -F -- "$field" "$work/out" | diff "$work/held" - >&2 || fail "$what: the field does not show what the builder holds"
        grep -E '^JAM:[^:].* -> -?[1-9][0-9]*$' "$work/out" | grep -v "^JAM:$2 $3(" &&
            fail "$what: a call found the builder out of step"
    done <<'CASES'
framework|SurfaceContour|spiral||refuse CAM.InheritableDoubleBuilder 2 5|set "Max Spiral Radius" 40\n|Velkor::UICOMP_double "Max Spiral Radius"
operations|Feeds|feeds||refuse CAM.InheritableDoubleBuilder 2 5|set "Surface Speed (smm)" 150\n|Velkor::UICOMP_double "Surface Speed (smm)"
operations|FeedsWedm|feeds-wedm||refuse CAM.InheritableIntBuilder 2 5|set "Feed Rates" "All moves"\n|Velkor::UICOMP_enum "Feed Rates"
operations|FeedsTurn|feeds-turn||refuse CAM.InheritableDoubleBuilder 2 5 1|press "Reset from Table"\n|Velkor::UICOMP_double "Surface Speed (smm)"
cutting|PlanarMilling|motion-output|set "Motion Output Type" "Molvane Spline"\n|refuse CAM.ArcOutputTypeCiBuilder 1 5|set "Percent of Intol and Outtol" 150\n|Velkor::UICOMP_double "Percent of Intol and Outtol"
drive|SurfaceContour|projection-vector||refuse CAM.ProjVecCiBuilder 1 5|set "Vector" "Specify Vector"\n|Velkor::UICOMP_enum "Vector"
geometry|DrillGeom|drill-geometry||refuse CAM.DrillGeomBuilder 4 5|set "Use Arc Axis" 0\n|Velkor::UICOMP_toggle "Use Arc Axis"
tools|MillTool|milling-tool||refuse CAM.MillToolBuilder 2 5|set 8001 "Ball Mill"\n|Velkor::UICOMP_enum "" =
noncutting|NcmPlanar|noncutting||refuse CAM.NcmPlanarEngRetBuilder 2 5|set "Engage Type" 4\n|Velkor::UICOMP_enum "Engage Type"
turning|RoughTurning|rough-turning||refuse CAM.ProfileStrategy 1 5|set 100 "Towards Corner"\n|Velkor::UICOMP_enum "Strategy"
pathedit|test:CustomizedMoveTestPage|customized-move|set "Depth " true\n|refuse CAM.UdeParameter 8 5|set "Depth" 7.5\n|Velkor::UICOMP_double "Depth"
simulation|CollisionConfiguration|sim-options+collision-pairs|select-row "Collision List" 0\n|refuse CAM.CollisionPairBuilder 10 5|edit "Collision List" 0 "Collision Clearance" 3\n|- | SPINDLE |
CASES
    ;;
turn-display)
    # A turning tool's preview: a groove tool's hand follows its left
    # tracking point; Cancel gives the tool back its hand, OK keeps it.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::Tool --log --items "$examples/turn-display.items" --host "$examples/turn-display.host" \
        --script "$examples/turn-display-cancel.script"
    has_pattern '^PARAM_set_int\(Velkor::CUTTER#[0-9]+, 1132, 0\)$'
    has_pattern '^UICOMP_manip::SetVisibilityOfIndividualHandles\(Velkor::UICOMP_manip#[0-9]+, 1111000111\)$'
    has_pattern '^CUTTER__turn_compute_corner_radii\(Velkor::CUTTER#[0-9]+, 1\) -> 2$'
    sed -n '/^UICOMP::on_cancel(Velkor::CamUI::Tool#/,$p' "$work/out" |
        grep -qE '^PARAM_set_int\(Velkor::CUTTER#[0-9]+, 1132, 2\)$' || fail "Cancel left the hand the display set"
    run 0 open Velkor::CamUI::Tool --log --items "$examples/turn-display.items" --host "$examples/turn-display.host" \
        --script "$examples/turn-display.script"
    grep -qE '^PARAM_set_int\(Velkor::CUTTER#[0-9]+, 1132, 2\)$' "$work/out" && fail "OK gave back the hand"
    grep -qE '^ToolDisplay::Display\(Velkor::CamUI::ToolDisplay#[0-9]+, \(10, 20, 0\), \(1, 0, 0\)\)' "$work/out" ||
        fail "the tool was not drawn along the manipulator's X axis where it was dragged"
    # A turning tool: the other points and the corner without one are
    # labelled; a point on a corner the insert does not have sits at the
    # current point's offset, turned back by the holder angle and flipped.
    run 0 open Velkor::CamUI::Tool --log --items "$examples/turn-display.items" \
        --host "$examples/turn-display-turn.host" --script "$examples/turn-display.script"
    for label in OTHER FAR R3 MAIN; do
        has_pattern "^MT_change_item_label\\(Velkor::UIFW_gwif_dialog#[0-9]+, 0, \"$label\", 1\\)$"
    done
    has_pattern '^UIFW_point_handle::SetOrigin\(Velkor::UIFW_point_handle#[0-9]+, 0\.54641, -0\.14641, '
    has_pattern '^MTX4_multiply\(\)$'
    # Settings that are not ones are refused with their line.
    for setting in 'turn-display-point A 1 3 sideways' 'turn-display-corner 0 -1 0 0' 'turn-display-record 0 2 0 0' \
        'turn-display-axis 0 0 0' 'turn-display-point A 0 3'; do
        printf 'param Velkor::CUTTER T1 TURN\n%s\n' "$setting" >"$work/host"
        run 2 open Velkor::CamUI::Tool --items "$examples/turn-display.items" --host "$work/host"
        no_stdout
        stderr_mentions "$work/host:2:"
    done
    printf 'param Velkor::CUTTER T1 TURN\nturn-display-point A 1 3 current\nturn-display-point B 1 3 current\n' >"$work/host"
    run 2 open Velkor::CamUI::Tool --items "$examples/turn-display.items" --host "$work/host"
    stderr_mentions "$work/host:3:"
    ;;
form-tool)
    # A form tool without nose segments keeps both its R1 points as it
    # opens; the "New" row's first edit makes segment 0, two copies make the
    # most (3) and Add stops; a deletion renumbers and offers Add again; OK
    # commits. Cancel commits nothing and leaves the subtype. Refusals of 5,
    # 6 and 7 are reported once each and the list shows what the builder holds.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::FormTool --log --items "$examples/form-tool.items" \
        --host "$examples/form-tool.host" --script "$examples/form-tool.script"
    has_pattern '^UICOMP_label::set_image\(Velkor::UICOMP_label#[0-9]+, "form_tool_sketch"\)$'
    grep -qE '^JAM:CAM\.TrackingBuilder 3\(' "$work/out" && fail "a tracking point went"
    [ "$(grep -c '^      - | R1_P' "$work/out")" -eq 2 ] || fail "the tracking list does not show both points"
    [ "$(grep -cE '^JAM:CAM\.FormEdgesBuilder 5\([0-9]+, 0\.4, [0-9]+, 0, out\) -> 0$' "$work/out")" -eq 3 ] ||
        fail "not three segments appended"
    sed -n '/^JAM:CAM\.FormEdgesBuilder 5(.*90, 0, out) -> 0$/,/^JAM:CAM\.FormEdgesBuilder 7(/p' "$work/out" |
        sed -n '3,$p' | grep -qE '^UICOMP_list::set_add_button_sensitivity\(Velkor::UICOMP_list#[0-9]+, false\)$' ||
        fail "Add was still offered with the most segments"
    has_pattern '^JAM:CAM\.FormEdgesBuilder 7\([0-9]+, 1\) -> 0$'
    has_line '      - | 1 | 0.400000 | 90.000000 | 0.000000'
    has_line '      - | 2 | 0.400000 | 90.000000 | 0.000000 [selected]'
    has_line '    Velkor::UICOMP_double "(A) Angle" = 45'
    has_pattern '^JAM:Builder 1\([0-9]+\) -> 0$'
    run 0 open Velkor::CamUI::FormTool --log --items "$examples/form-tool.items" \
        --host "$examples/form-tool.host" --script "$examples/form-tool-cancel.script"
    grep -qE '^JAM:Builder 1\(' "$work/out" && fail "Cancel committed"
    grep -qE '^CUTTER_set_subtype\(' "$work/out" && fail "the form tool wrote a subtype"
    run 0 open Velkor::CamUI::FormTool --log --items "$examples/form-tool.items" \
        --host "$examples/form-tool.host" --script "$examples/form-tool-refused.script"
    for code in 7 8 9; do
        [ "$(grep -c "^UIFW::error([^,]*, $code, " "$work/out")" -eq 1 ] || fail "refusal $code not reported once"
    done
    [ "$(grep -c '^      - | [0-9]* | [0-9.]* | ' "$work/out")" -eq 1 ] || fail "the list is not the builder's one segment"
    has_line '      - | 1 | 0.500000 | 0.000000 | 0.000000 [selected]'
    has_pattern '^JAM:Builder 1\([0-9]+\) -> 0$'
    # Settings that are not ones are refused with their line.
    for setting in 'form-segment -1 0 0' 'form-segment-limit 0' 'form-segment-limit 101' 'form-initial-edge 30' \
        'form-initial-edge 30 -1'; do
        printf 'param Velkor::CUTTER F1 TURN\ntool-type 9\n%s\n' "$setting" >"$work/host"
        run 2 open Velkor::CamUI::FormTool --items "$examples/form-tool.items" --host "$work/host"
        no_stdout
        stderr_mentions "$work/host:3:"
    done
    ;;
generic-tracking)
    # A generic tool's tracking points: TIP's adjust register through the
    # journal, its point picked on a cap bounded by one circle (written
    # directly), a second point added, named, offset and picked on a point;
    # OK makes both the tool's. Refused: the register (the column keeps 1) and
    # the new point's builder (no row); Cancel. What a scenario cannot say.
    examples=$(dirname "$0")/../../examples
    run 0 --test-library "$test_library" open Velkor::CamUI::GenericTrackingTestDialog --log \
        --items "$examples/generic-tracking.items" --host "$examples/generic-tracking.host" \
        --script "$examples/generic-tracking.script"
    has_pattern '^JAM:CAM\.TrackpointBuilder 4\([0-9]+, 5\) -> 0$'
    has_pattern '^JAM:CAM\.SolidTrackingBuilder 6\([0-9]+, 40\) -> 0$'
    [ "$(grep -c '^SolidTrackingBuilder::SetTPLocationTag(' "$work/out")" -eq 2 ] ||
        fail "the two picks did not both reach their builders"
    has_line '      - | TIP | 5 | 11'
    has_line '      - | SHANK | 0 | 0 [selected]'
    has_pattern '^PARAM_set_tag_list\(Velkor::CUTTER#[0-9]+, 1060, 2, \[[0-9]+ [0-9]+\]\)$'
    run 0 --test-library "$test_library" open Velkor::CamUI::GenericTrackingTestDialog --log \
        --items "$examples/generic-tracking.items" --host "$examples/generic-tracking.host" \
        --script "$examples/generic-tracking-refused.script"
    has_error Velkor::CamUI::GenericTrackingTestDialog '41, "", 0)'
    has_error Velkor::CamUI::GenericTracking '23, "", 0)'
    has_line '      - | TIP | 1 | 11 [selected]'
    [ "$(grep -c '^      - | ' "$work/out")" -eq 1 ] || fail "a refused tracking point got a row"
    [ "$(grep -c '^PARAM_set_tag_list(' "$work/out")" -eq 1 ] || fail "Cancel committed the tracking points"
    # A face with two edges gives no point: the row refuses it.
    printf '%s\n' 'pick-in-row "Tracking Points" 0 SIDE' >"$work/script"
    run 1 --test-library "$test_library" open Velkor::CamUI::GenericTrackingTestDialog \
        --items "$examples/generic-tracking.items" --host "$examples/generic-tracking.host" --script "$work/script"
    stderr_mentions 'does not take "SIDE"'
    for setting in 'solid-trackpoint TP 1 2 0 0 0 NOWHERE' 'solid-trackpoint TP 1 2 0 0' 'solid-face F 21 1 2 3 4 5 6 7 8 9' \
        'solid-trackpoint TP -1 2' 'solid-point CORNER'; do
        printf 'param Velkor::CUTTER T1 GENERIC\nsolid-point CORNER\n%s\n' "$setting" >"$work/host"
        run 2 --test-library "$test_library" open Velkor::CamUI::GenericTrackingTestDialog \
            --items "$examples/generic-tracking.items" --host "$work/host"
        no_stdout
        stderr_mentions "$work/host:3:"
    done
    ;;
groove-tool)
    # A groove tool takes a full nose radius insert: one radius ID, the
    # point on R2 goes, the subtype becomes 3; a 90-degree left-hand holder
    # on the topside turns the insert by -90. Cancel gives the subtype back.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::GrooveTool --log --items "$examples/groove-tool.items" \
        --host "$examples/groove-tool.host" --script "$examples/groove-tool.script"
    has_pattern '^UICOMP_label::set_image\(Velkor::UICOMP_label#[0-9]+, "groove_fnr_tool"\)$'
    has_pattern '^CUTTER_set_subtype\(Velkor::CUTTER#[0-9]+, 3\)$'
    [ "$(grep -c '^JAM:CAM\.TrackingBuilder 3(' "$work/out")" -eq 1 ] || fail "the R2 point did not go"
    [ "$(grep -c '^      - | ' "$work/out")" -eq 1 ] || fail "the list is not the builder's one point"
    has_line '  Velkor::UICOMP_double "(OA) Orient angle" = 270'
    has_pattern '^JAM:Builder 1\([0-9]+\) -> 0$'
    run 0 open Velkor::CamUI::GrooveTool --log --items "$examples/groove-tool.items" \
        --host "$examples/groove-tool.host" --script "$examples/groove-tool-cancel.script"
    sed -n '/^CUTTER_set_subtype(Velkor::CUTTER#[0-9]*, 2)$/,$p' "$work/out" |
        grep -qE '^CUTTER_set_subtype\(Velkor::CUTTER#[0-9]+, 1\)$' || fail "Cancel did not give the tool its subtype back"
    grep -qE '^JAM:Builder 1\(' "$work/out" && fail "Cancel committed"
    ;;
generic-tool)
    # A generic tool's tracking point is picked on a face bounded by one
    # circular edge (written directly); a face with two edges is refused and
    # leaves the row's pick as it was; Cancel commits nothing.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::GenericTool --log --items "$examples/generic-tool.items" \
        --host "$examples/generic-tool.host" --script "$examples/generic-tool.script"
    has_line '      - | TIP | 1 | 11 [selected]'
    shows 'Velkor::UICOMP_coord_system "Mounting Junction"'
    grep -qF '"All other Parameters"' "$work/out" && fail "the dialog shows All other Parameters"
    [ "$(grep -c '^SolidTrackingBuilder::SetTPLocationTag(' "$work/out")" -eq 1 ] ||
        fail "not only the face with one circular edge reached the builder"
    [ "$(grep -c '^UICOMP::filter(Velkor::CamUI::GenericTracking#' "$work/out")" -eq 2 ] ||
        fail "the row did not see both picks"
    grep -qE '^JAM:Builder 1\(' "$work/out" && fail "Cancel committed"
    [ "$(grep -c '^PARAM_set_tag_list(' "$work/out")" -eq 1 ] || fail "Cancel committed the tracking points"
    # A pick the row takes is no refusal; a row that is not there is no refusal either.
    for line in '1:pick-in-row-refused "Tracking Points" 0 CAP:took "CAP"' \
        '1:pick-in-row-refused "Tracking Points" 3 SIDE:has no row 3' \
        '2:pick-in-row-refused "Tracking Points" SIDE:pick-in-row-refused needs'; do
        rest=${line#*:}
        printf '%s\n' "${rest%%:*}" >"$work/script"
        run "${line%%:*}" open Velkor::CamUI::GenericTool --items "$examples/generic-tool.items" \
            --host "$examples/generic-tool.host" --script "$work/script"
        stderr_mentions "${rest#*:}"
    done
    ;;
probe-tool)
    # A probe in the machining application: TIP renamed and given adjust
    # register 5 (its columns follow), its axis and stem top picked (written
    # directly), a row added and SHANK deleted through its builder; OK.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::ProbeTool --log --items "$examples/probe-tool.items" \
        --host "$examples/probe-tool.host" --script "$examples/probe-tool.script"
    shows 'Velkor::UICOMP_coord_system "Mounting Junction"'
    grep -qF '"All other Parameters"' "$work/out" && fail "the dialog shows All other Parameters"
    has_pattern '^JAM:CAM\.TrackpointBuilder 4\([0-9]+, 5\) -> 0$'
    has_pattern '^ProbeTrackingBuilder::SetTPAxisTag\(Velkor::CamBuilder::ProbeTrackingBuilder#[0-9]+, [1-9][0-9]*\)$'
    has_pattern '^ProbeTrackingBuilder::SetTPStemTopTag\(Velkor::CamBuilder::ProbeTrackingBuilder#[0-9]+, [1-9][0-9]*\)$'
    has_pattern '^JAM:CAM\.ProbeTrackingBuilder 5\([0-9]+\) -> 0$'
    grep -qE '^JAM:CAM\.InspectionTool ' "$work/out" && fail "the machining application used the inspection interfaces"
    has_line '      - | STYLUS | 5'
    has_line '      - |  | 0 [selected]'
    [ "$(grep -c '^      - | ' "$work/out")" -eq 2 ] || fail "SHANK still has a row"
    has_pattern '^JAM:Builder 1\([0-9]+\) -> 0$'
    ;;
probe-tool-cancel)
    # A probe just created in the inspection application: its builder and
    # rows from the inspection interfaces; the only row deleted, a fresh one
    # takes its place; a refused Apply keeps the list working; Cancel.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::ProbeTool --log --items "$examples/probe-tool.items" \
        --host "$examples/probe-tool-cancel.host" --script "$examples/probe-tool-cancel.script"
    has_pattern '^JAM:CAM\.InspectionGroupCollection 7\([0-9]+, [0-9]+, out\) -> 0$'
    grep -qE '^JAM:CAM\.(NCGroupCollection|Tool) ' "$work/out" && fail "the inspection application used the machining interfaces"
    has_pattern '^JAM:CAM\.ProbeTrackingBuilder 5\([0-9]+\) -> 0$'
    has_error Velkor::CamUI::ProbeTool '5, "", 0)'
    has_pattern '^JAM:CAM\.TrackpointBuilder 2\([0-9]+, "PROBE_TIP"\) -> 0$'
    has_line '      - | PROBE_TIP | 0 [selected]'
    [ "$(grep -c '^      - | ' "$work/out")" -eq 1 ] || fail "not one row after the last was deleted"
    # Refused, the probe's builder opens no dialog.
    { cat "$examples/probe-tool-cancel.host"; printf 'refuse CAM.InspectionGroupCollection 7 12\n'; } >"$work/host"
    run 1 open Velkor::CamUI::ProbeTool --items "$examples/probe-tool.items" --host "$work/host"
    stderr_mentions 'Failed to create a builder object.'
    ;;
probe-stem-state)
    # A stem without a tool cannot hold in the state the scenario declares:
    # refused before any dialog opens (status 2, its line, nothing on stdout,
    # with --json too). One on a tracking point the tool does not have fails
    # as the dialog opens (probe-tracking): `codes` says it does not open.
    examples=$(dirname "$0")/../../examples
    : >"$work/items"
    printf 'probe-stem solid-face -1 4096 1\n' >"$work/host"
    run 2 open Velkor::CamUI::TurnTool --items "$work/items" --host "$work/host" --json
    no_stdout
    stderr_mentions "$work/host:1: probe-stem needs a tool"
    { cat "$examples/probe-tool.host"; printf 'probe-stem NOSE 0 0 1\n'; } >"$work/host"
    run 1 codes Velkor::CamUI::ProbeTool --host "$work/host"
    stderr_mentions "does not open in this host state, whatever its items: $work/host:11: the tool has no tracking point"
    ;;
refusals-after-setup)
    # A scenario's refusals start once the host is set up: a raise of a call
    # the set-up makes (the wizard step's data objects log themselves for
    # undo) does not stop the program before the dialog opens.
    examples=$(dirname "$0")/../../examples
    { cat "$examples/wizard-create.host"; printf 'raise OM__log 5\n'; } >"$work/host"
    run 0 open Velkor::CamUI::WizcamBaseStep --items "$examples/wizard-step.items" --host "$work/host" --json
    python3 -c 'import json, sys; assert json.load(open(sys.argv[1]))["tree"]' "$work/out" ||
        fail "the wizard step did not open"
    ;;
solid-tool)
    # A solid tool's mounting junction: the coordinate system the host had
    # condemned is revived, shown and taken by the builder; OK commits. The
    # dialog has no "All other Parameters".
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::SolidTool --log --items "$examples/solid-tool.items" \
        --host "$examples/solid-tool.host" --script "$examples/solid-tool.script"
    shows 'Velkor::UICOMP_coord_system "Mounting Junction"'
    grep -qF '"All other Parameters"' "$work/out" && fail "the dialog shows All other Parameters"
    sed -n '/^RM_ask_condemned_state(7005) -> 1$/,$p' "$work/out" >"$work/picked"
    for call in 'RM_uncondemn_entity\(7005\)' 'SO_set_visibility_option\(7005, 1\)' \
        'SolidToolBuilder::SetTLMountingJunction\(Velkor::CamBuilder::SolidToolBuilder#[0-9]+, 7005\)' \
        'JAM:Builder 1\([0-9]+\) -> 0'; do
        grep -qE "^$call$" "$work/picked" || fail "after the pick, no line matching: $call"
    done
    # A generic tool opened without a builder makes one through the group
    # collection; refused, the dialog does not open.
    printf 'param Velkor::CUTTER GENERIC_1 SOLID\ntool-type 11\nsolid-tool-without-builder\n' >"$work/host"
    run 0 open Velkor::CamUI::GenericTool --log --items "$examples/solid-tool.items" --host "$work/host"
    has_pattern '^JAM:CAM\.NCGroupCollection 66\([0-9]+, [0-9]+, out\) -> 0$'
    has_pattern '^UICOMP::SetBuilder\(Velkor::CamUI::GenericTool#[0-9]+, Velkor::CamBuilder::GenericToolBuilder#[0-9]+\)$'
    printf 'refuse CAM.NCGroupCollection 66 5\n' >>"$work/host"
    run 1 open Velkor::CamUI::GenericTool --items "$examples/solid-tool.items" --host "$work/host"
    stderr_mentions "Failed to create a builder object."
    ;;
thread-tool)
    # A thread tool's trapezoidal insert becomes standard: the nose radius
    # shows instead of the nose width, the subtype becomes 1 and the point on
    # R2 goes; OK commits. Cancel gives the tool its subtype back.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::ThreadTool --log --items "$examples/thread-tool.items" \
        --host "$examples/thread-tool.host" --script "$examples/thread-tool.script"
    has_line '  Velkor::UICOMP_double "(NR) Nose Radius" = 0.2'
    has_line 'Velkor::CamUI::InheritableDouble "" [hidden]'
    grep -A1 -xF 'Velkor::CamUI::InheritableDouble "" [hidden]' "$work/out" | grep -qF '"(NW) Nose Width"' ||
        fail "the nose width is not hidden"
    has_pattern '^UICOMP_label::set_image\(Velkor::UICOMP_label#[0-9]+, "thread_std_tool"\)$'
    has_pattern '^CUTTER_set_subtype\(Velkor::CUTTER#[0-9]+, 1\)$'
    [ "$(grep -c '^JAM:CAM\.TrackingBuilder 3(' "$work/out")" -eq 1 ] || fail "the R2 point did not go"
    [ "$(grep -c '^      - | ' "$work/out")" -eq 1 ] || fail "the list is not the builder's one point"
    has_pattern '^JAM:Builder 1\([0-9]+\) -> 0$'
    run 0 open Velkor::CamUI::ThreadTool --log --items "$examples/thread-tool.items" \
        --host "$examples/thread-tool.host" --script "$examples/thread-tool-cancel.script"
    sed -n '/^CUTTER_set_subtype(Velkor::CUTTER#[0-9]*, 1)$/,$p' "$work/out" |
        grep -qE '^CUTTER_set_subtype\(Velkor::CUTTER#[0-9]+, 4\)$' || fail "Cancel did not give the tool its subtype back"
    grep -qE '^JAM:Builder 1\(' "$work/out" && fail "Cancel committed"
    ;;
turn-tool-points)
    # The turn tool with points on R1, R2 and R4: a round insert keeps the
    # R1 point only and takes an A-style holder; a new P number with the
    # offsets kept ("&No"); a cleared name named by the builder; a holder
    # angle; the second spindle group; OK commits.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::TurnTool --log --items "$examples/turn-tool.items" \
        --host "$examples/turn-tool-points.host" --script "$examples/turn-tool-points.script"
    [ "$(grep -c '^JAM:CAM\.TrackingBuilder 3(' "$work/out")" -eq 2 ] || fail "the R2 and R4 points did not go"
    [ "$(grep -c '^      - | ' "$work/out")" -eq 1 ] || fail "the list is not the builder's one point"
    has_line '      - | R1_P2_0 | 1 | P2 |  |  | 0.200000 | 0.100000 | 0 | 0 [selected]'
    has_line 'Velkor::UICOMP_enum "Style" = "A-Style" (0)'
    has_line 'mtWarningDialog("Tracking Point", "Do you want to adjust X and Y offsets?", 1, 0) -> -1'
    [ "$(grep -c '^JAM:CAM\.TrackingBuilder 2([0-9]*, [0-9]*, "R1_P2_0", 0, 0, 0, 0, 0.2, 0.1, 0, 0) -> 0$' "$work/out")" -eq 2 ] ||
        fail "the P number and the cleared name did not reach the builder with the offsets kept"
    has_line '  Velkor::UICOMP_double "(HA) Holder Angle" = 30'
    has_line 'Velkor::UICOMP_enum "MCS Spindle Group" = "SUB_SPINDLE" (1)'
    has_pattern '^JAM:CAM\.TurningToolBuilder 42\([0-9]+, [0-9]+\) -> 0$'
    has_pattern '^JAM:Builder 1\([0-9]+\) -> 0$'
    # Without spindle groups the menu offers "None", choosing it changes
    # nothing; Cancel gives the tool back its subtype.
    run 0 open Velkor::CamUI::TurnTool --log --items "$examples/turn-tool.items" \
        --host "$examples/turn-tool-nogroups.host" --script "$examples/turn-tool-nogroups.script"
    has_line 'Velkor::UICOMP_enum "MCS Spindle Group" = "None" (0)'
    grep -qE '^JAM:CAM\.TurningToolBuilder 42\(|^MCS_map_wcs_to_mcs\(' "$work/out" && fail "choosing no group changed the group"
    grep -qE '^JAM:Builder 1\(' "$work/out" && fail "Cancel committed"
    sed -n '/^CUTTER_set_subtype(Velkor::CUTTER#[0-9]*, 2)$/,$p' "$work/out" |
        grep -qE '^CUTTER_set_subtype\(Velkor::CUTTER#[0-9]+, 1\)$' || fail "Cancel did not give the tool its subtype back"
    ;;
turn-tool)
    # The turn tool on a C insert, in a setup of two spindle groups: the
    # holder angle sets the orient angle, an L insert takes the B style before
    # its angles are converted, a maximum depth shows its distance, and the
    # tool goes to the main spindle, where the work coordinate system follows.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::TurnTool --log --items "$examples/turn-tool.items" --host "$examples/turn-tool.host" \
        --script "$examples/turn-tool.script"
    has_line 'Velkor::UICOMP_enum "Style" = "B-Style" (1)'
    has_line '  Velkor::UICOMP_double "(OA) Orient angle" = 20'
    has_line '  Velkor::UICOMP_double "(HA) Holder Angle" = 95'
    grep -A1 -xF 'Velkor::UICOMP_toggle "Maximum Depth" = on' "$work/out" | grep -qxF 'Velkor::CamUI::InheritableDouble ""' ||
        fail "the maximum depth does not show its distance"
    has_line 'Velkor::UICOMP_enum "MCS Spindle Group" = "MAIN_SPINDLE" (0)'
    has_pattern '^JAM:CAM\.TurningToolBuilder 42\([0-9]+, [0-9]+\) -> 0$'
    has_line 'WCS_ask_matrix() -> 0, 1, 0, -1, 0, 0, 0, 0, 1'
    # A refused spindle group, a round insert's subtype, Cancel.
    run 0 open Velkor::CamUI::TurnTool --log --items "$examples/turn-tool.items" --host "$examples/turn-tool.host" \
        --script "$examples/turn-tool-cancel.script"
    has_error Velkor::CamUI::TurnTool '17, "", 0)'
    grep -q '^MCS_map_wcs_to_mcs(' "$work/out" && fail "a refused spindle group moved the work coordinate system"
    grep -E '^CUTTER_set_subtype\(|^UICOMP::on_cancel\(' "$work/out" | sed -E 's/#[0-9]+//g' >"$work/subtypes"
    printf '%s\n' 'CUTTER_set_subtype(Velkor::CUTTER, 2)' 'CUTTER_set_subtype(Velkor::CUTTER, 1)' \
        'UICOMP::on_cancel(Velkor::CamUI::TurnTool)' | diff - "$work/subtypes" >&2 ||
        fail "Cancel did not give the tool its subtype back"
    ;;
probe-params)
    # "Probing Parameters" on a probing parameters builder whose validation
    # fails: "Nominal" typed switches its toggle on and is written once
    # though typed twice; OK shows the validation error and keeps the
    # dialog open; Cancel.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::ProbeParams --log --items "$examples/probe-params.items" \
        --host "$examples/probe-params.host" --script "$examples/probe-params.script"
    shows 'Velkor::CamUI::ProbeStockItems ""'
    shows '  Velkor::UICOMP_group "Stock" [label "##69Stock"]'
    has_line '    Velkor::UICOMP_double "Nominal" = 0.05'
    has_line '    Velkor::UICOMP_integer "Adjust" = 0 [label "##03Adjust"] [hidden]'
    has_line '    Velkor::UICOMP_double "Minimum Clearance Distance" = 0'
    has_line '    Velkor::UICOMP_enum "Output Adjustment" = "None" (0)'
    [ "$(grep -c '^JAM:CAM.ProbeToleranceParametersBuilder 10([0-9]*, 0.05) -> 0$' "$work/out")" -eq 1 ] ||
        fail "the nominal tolerance was not written exactly once"
    grep -B3 '^JAM:CAM.ProbeToleranceParametersBuilder 10(' "$work/out" |
        grep -qE '^UICOMP_toggle::set_value\(Velkor::UICOMP_toggle#[0-9]+, true\)$' ||
        fail "the output toggle did not go on before the value was written"
    has_line 'mtErrorDialog("Input Validation", "Probe tolerance out of range", 1, 0) -> -2'
    has_pattern '^UICOMP::on_cancel\(Velkor::CamUI::ProbeParams#[0-9]+\)$'
    # Without a failing validation OK closes it.
    printf 'set "Zero Offset" 54\nok\n' >"$work/valid.script"
    run 0 open Velkor::CamUI::ProbeParams --log --items "$examples/probe-params.items" --script "$work/valid.script"
    has_pattern '^JAM:CAM.ProbeControlParametersBuilder 14\([0-9]+, 54\) -> 0$'
    grep -q '^UICOMP::on_cancel(' "$work/out" && fail "the dialog stayed open after a valid OK"
    has_pattern '^JAX_BASE_BUILDER::validate\(Velkor::CamBuilder::ProbeParamsBuilder#[0-9]+\)$'
    ;;
ude-tracking-pages)
    # The set tracking point page on a turning tool with two tracking
    # points: the second chosen, its X offset typed (its toggle goes on),
    # the first and the second again (the offset comes back), OK.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::ToolTrackingPoint --log --items "$examples/move-tracking-point.items" \
        --host "$examples/move-tracking-point.host" --script "$examples/move-tracking-point.script"
    has_line '  Velkor::UICOMP_enum "Tracking Point" = "P2" (1)'
    has_line '  Velkor::UICOMP_double "X Offset" = 1.5'
    has_line '  Velkor::UICOMP_double "Z Offset" = 0 [insensitive]'
    has_pattern '^ToolTrackingPointBuilder::SetXoffsetToggleStatus\(Velkor::CamBuilder::ToolTrackingPointBuilder#[0-9]+, true\)$'
    has_pattern '^ToolTrackingPointBuilder::SetXDelta\(Velkor::CamBuilder::ToolTrackingPointBuilder#[0-9]+, 2\)$'
    has_pattern '^ToolTrackingPointBuilder::SetYDelta\(Velkor::CamBuilder::ToolTrackingPointBuilder#[0-9]+, 5\)$'
    [ "$(grep -c '^ToolTrackingPointBuilder::SetXOffset(.*, 1.5)$' "$work/out")" -eq 2 ] ||
        fail "the typed X offset did not come back with its tracking point"
    # A user-defined move type's page: its title passed as the type's name,
    # the rows its builder declares; Cancel.
    run 0 open Velkor::CamUI::UserDefinedMove --log --items "$examples/move-user-defined.items" \
        --host "$examples/move-user-defined.host" --script "$examples/move-user-defined.script"
    has_pattern '^JAM:CAM.MoveCollection 27\([0-9]+, 0, "Probe Cycle", out\) -> 0$'
    has_line 'Velkor::UICOMP_double "Probe Depth" = 7.5'
    has_pattern '^UICOMP::on_cancel\(Velkor::CamUI::UserDefinedMove#[0-9]+\)$'
    # The user-defined events page: an event added, written to the move as
    # its events path; OK.
    run 0 open Velkor::CamUI::Ude --log --items "$examples/move-user-events.items" \
        --host "$examples/move-user-defined.host" --script "$examples/move-user-events.script"
    has_line 'Velkor::UICOMP_group "Motion" [hidden] [collapsed]'
    has_pattern '^JAM:CAM.UdeMoveBuilder 1\([0-9]+, out\) -> 0$'
    has_pattern '^JAM:CAM.UdeSet 2\([0-9]+, "Coolant_On", out\) -> 0$'
    has_pattern '^UdeMoveBuilder::SetUdes\(Velkor::CamBuilder::UdeMoveBuilder#[0-9]+, [1-9][0-9]*\)$'
    # Wrong lines are refused with their place.
    { cat "$examples/move-tracking-point.host"; echo "tracking-tool-point P3 sideways 0 0 - -"; } >"$work/bad.host"
    run 2 open Velkor::CamUI::ToolTrackingPoint --items "$examples/move-tracking-point.items" --host "$work/bad.host"
    stderr_mentions "bad.host:8: tracking-tool-point: not a tracking point kind (turning or solid)"
    # A solid tool's delta is the chosen point's position less the first one's.
    printf 'move-root\nmove-tool T1\ntracking-tool-type 11\ntracking-tool-point S1 solid 0 0 0 -\n' >"$work/solid.host"
    printf 'tracking-tool-point S2 solid 1 0 - -\ntracking-tool-point-at S2 1 2 3\n' >>"$work/solid.host"
    printf 'set "Tracking Point" S2\nok\n' >"$work/solid.script"
    run 0 open Velkor::CamUI::ToolTrackingPoint --log --items "$examples/move-tracking-point.items" \
        --host "$work/solid.host" --script "$work/solid.script"
    has_pattern '^ToolTrackingPointBuilder::SetZDelta\(Velkor::CamBuilder::ToolTrackingPointBuilder#[0-9]+, 3\)$'
    has_pattern '^ToolTrackingPointBuilder::SetTurnTool\(Velkor::CamBuilder::ToolTrackingPointBuilder#[0-9]+, false\)$'
    printf 'tracking-tool-point-at S9 1 2 3\n' >>"$work/solid.host"
    run 2 open Velkor::CamUI::ToolTrackingPoint --items "$examples/move-tracking-point.items" --host "$work/solid.host"
    stderr_mentions 'no tracking-tool-point "S9" before it'
    printf 'add-event Coolant\n' >"$work/bad.script"
    run 2 open Velkor::CamUI::Ude --items "$examples/move-user-events.items" \
        --host "$examples/move-user-defined.host" --script "$work/bad.script"
    stderr_mentions "add-event needs a quoted event"
    ;;
teachmode-turning)
    # The teach-mode turning dialog on a teach-mode operation: the navigator
    # on the operation's teach-mode root, which offers the teach-mode moves;
    # "Add" opens "Create Move" on them, whose linear move goes into the
    # operation after the selected one through the interface the dialog
    # installed (journalled); the feeds confirmed once commit the operation
    # with validation skipped and rebuild the tree; the non-cutting moves
    # commit without a rebuild; the interface goes with the dialog.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::TeachmodeTurning --log --items "$examples/teachmode-turning.items" \
        --host "$examples/teachmode-turning.host" --script "$examples/teachmode-turning.script"
    has_pattern '^TeachmodeSubopTreeRootFactory::Create\(Velkor::CamBuilder::TeachmodeRoot#[0-9]+, 4\) -> '
    has_pattern '^SubopRootContainer::GetMoveTypes\(Velkor::CamBuilder::TeachmodeRoot#[0-9]+\) -> 904 201 1000 905$'
    has_pattern '^ToolDisplayFactory::Create\(Velkor::CUTTER#[0-9]+, 6\) -> '
    has_pattern '^JAM:CAM.MoveCollection 21\([0-9]+, 0, out\) -> 0$'
    has_pattern '^JAM:CAM.Operation 2\([0-9]+, [0-9]+, [0-9]+\) -> 0$'
    has_line "operation outline(ENGAGE | LINEAR_1 | MOVE_1)"
    [ "$(grep -c '^UIFW_edit_command("Velkor::CamUI::FeedsTurn"' "$work/out")" -eq 1 ] ||
        fail "one press of Feeds and Speeds did not open one feeds dialog"
    [ "$(grep -cE '^JAM:Builder 1\([0-9]+\) -> 0$' "$work/out")" -eq 2 ] ||
        fail "the feeds and the non-cutting moves did not commit the operation once each"
    [ "$(grep -c '^SubopTreeRoot::RebuildTree(' "$work/out")" -eq 1 ] || fail "the tree was not rebuilt once after the feeds"
    [ "$(grep -c '^CamBuilder::SetSkipValidationOnCommit(Velkor::CamBuilder::TeachmodeTurning#[0-9]*, true)$' "$work/out")" -eq \
      "$(grep -c '^CamBuilder::SetSkipValidationOnCommit(Velkor::CamBuilder::TeachmodeTurning#[0-9]*, false)$' "$work/out")" ] ||
        fail "a commit skipping validation left the flag on"
    has_pattern '^UI_CAM_run_component_dialog\("Velkor::CamUI::TeachmodeTurning", '
    grep '^SubopRootContainer::SetApi(' "$work/out" | tail -n 1 | grep -q ', null)$' ||
        fail "the dialog did not take its interface off the root when it went"
    # What a scenario cannot say.
    printf 'param Velkor::TTMOPR A B\nteach-subop S\nteach-subop S\n' >"$work/host"
    run 2 open Velkor::CamUI::TeachmodeTurning --items "$examples/teachmode-turning.items" --host "$work/host"
    stderr_mentions 'a sub-operation named "S" is declared already'
    ;;
create-move)
    # "Create Move" on an operation offering four move types: "Delta Move"
    # chosen from the type list, a delta typed, OK; the new move joins the
    # operation through the move command's commit.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::CreateSubopMove --log --items "$examples/create-move.items" \
        --host "$examples/create-move.host" --script "$examples/create-move.script"
    has_line 'UIFW_type_block::set_label("Move Type")'
    has_pattern '^SubopRootContainer::GetMoveTypes\(Velkor::CamBuilder::SubopRootContainer#[0-9]+\) -> 110 113 131 1801$'
    has_pattern '^OPR_ask_user_move_type_title\(Velkor::OPR#[0-9]+, 1801\) -> "Probe Cycle"$'
    has_line 'UIFW_type_block::select(1)'
    shows 'Velkor::CamUI::VectorDistanceMove "" [hidden]'
    shows 'Velkor::CamUI::DeltaMove ""'
    shows 'Velkor::CamUI::UserDefinedMove "" [hidden]'
    has_line '    Velkor::UICOMP_double "Delta XC" = 12.5'
    has_pattern '^JAM:Session 1\(0, "Create Move", out\) -> 0$'
    has_pattern '^JAM:Builder 1\([0-9]+, out\) -> 0$'
    has_pattern '^SubopMoveBuilder::SetNewSubop\(Velkor::CamBuilder::SubopMoveBuilder#[0-9]+, Velkor::Cam::ManualMove#[0-9]+\)$'
    has_pattern '^SubopRootContainer::Insert\(Velkor::CamBuilder::SubopRootContainer#[0-9]+, "MOVE_1", ""\) -> true$'
    has_line 'DSS_REFRSH_unregister_callback(ptr)'
    # Apply yielding no move: told, the dialog stays open on the type; Cancel.
    { cat "$examples/create-move.host"; printf 'answer "move commit" 1\n'; } >"$work/host"
    printf 'choose-type "Delta Move"\napply\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::CreateSubopMove --log --items "$examples/create-move.items" --host "$work/host" \
        --script "$work/script"
    has_line 'mtErrorDialog("Create Move", "The move was not created: the host made no new sub-operation.", 1, 0) -> -2'
    grep -q '^SubopMoveBuilder::SetNewSubop' "$work/out" && fail "a commit that made nothing handed a move on"
    grep -q '^SubopRootContainer::Insert' "$work/out" && fail "a commit that made nothing put a move in"
    has_pattern '^UICOMP::on_cancel\(Velkor::CamUI::CreateSubopMove#[0-9]+\)$'
    # Apply makes a move and ends the chosen type: OK is refused until a
    # type is chosen again, then makes a second move.
    printf 'apply\nok\nchoose-type "Delta Move"\nok\n' >"$work/script"
    run 0 open Velkor::CamUI::CreateSubopMove --log --items "$examples/create-move.items" \
        --host "$examples/create-move.host" --script "$work/script"
    has_pattern '^UIFW_dialog::Refused\(Velkor::CamUI::CreateSubopMove#[0-9]+, "OK"\) -> OK refused$'
    has_pattern '^SubopRootContainer::Insert\(Velkor::CamBuilder::SubopRootContainer#[0-9]+, "MOVE_1", ""\) -> true$'
    has_pattern '^SubopRootContainer::Insert\(Velkor::CamBuilder::SubopRootContainer#[0-9]+, "MOVE_2", "MOVE_1"\) -> true$'
    # An inspection operation: the interface the host installed puts the
    # first move at the end and the second after it, through the journal.
    run 0 open Velkor::CamUI::CreateSubopMove --log --items "$examples/create-move-inspection.items" \
        --host "$examples/create-move-inspection.host" --script "$examples/create-move-inspection.script"
    has_pattern '^SubopRootContainer::SetApi\(Velkor::CamBuilder::SubopRootContainer#[0-9]+, ptr\)$'
    has_pattern '^JAM:CAM.InspectionOperation 2\([0-9]+, [0-9]+\) -> 0$'
    has_pattern '^JAM:CAM.InspectionOperation 3\([0-9]+, [0-9]+, [0-9]+\) -> 0$'
    has_pattern '^SubopRootContainer::Insert\(Velkor::CamBuilder::SubopRootContainer#[0-9]+, "MOVE_2", "MOVE_1"\) -> true$'
    grep -q '^JAM:CAM.Operation ' "$work/out" && fail "an inspection operation's move went through CAM.Operation"
    # More types than the dialog's registered table holds: every one is
    # offered, the last one chosen shows its page.
    printf 'move-root\nmove-types 110' >"$work/host"
    for code in $(seq 1801 1835); do printf ' %s' "$code" >>"$work/host"; done
    printf '\nuser-move-title 1835 "Cycle 35"\n' >>"$work/host"
    printf 'choose-type "Cycle 35"\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::CreateSubopMove --log --items "$examples/create-move.items" --host "$work/host" \
        --script "$work/script"
    has_line 'UIFW_type_block::select(35)'
    [ "$(grep -c '^JAM:CAM.MoveCollection 27(' "$work/out")" -eq 35 ] || fail "not one user-defined page per offered code"
    grep -q '^JAM:Builder 1' "$work/out" && fail "Cancel committed"
    # Wrong lines are refused with their place.
    printf 'move-root\nmove-types 113 abc\n' >"$work/bad.host"
    run 2 open Velkor::CamUI::CreateSubopMove --items "$examples/create-move.items" --host "$work/bad.host"
    stderr_mentions 'bad.host:2: move-types: not an integer'
    printf 'move-root\nmove-types 113\nmove-types 110\n' >"$work/bad.host"
    run 2 open Velkor::CamUI::CreateSubopMove --items "$examples/create-move.items" --host "$work/bad.host"
    stderr_mentions 'bad.host:3'
    ;;
wedm-geometry)
    # The geometry row of the wire-EDM operation: a first selection the host
    # accepts is copied into the operation and the dialog rebuilt on it, and
    # OK still commits; Cancel (cut type 2, an edit) copies and rebuilds
    # nothing; a host error resumes the journal and frees the record; no
    # temporary feature outlives its step.
    printf '4032\n4140\n4144\n4253\n' >"$work/items"
    printf 'param Velkor::WEOP WIRE_EDM_1 WIRE_EDM\nbuilder Velkor::CamBuilder::WedmOperationBuilder\n' >"$work/base.host"
    cp "$work/base.host" "$work/host"
    printf 'wedm-geometry none\n' >>"$work/host"
    printf 'press "Select or Edit the Geometry"\nok\n' >"$work/script"
    run 0 open Velkor::CamUI::WedmOperation --log --items "$work/items" --host "$work/host" --script "$work/script"
    has_pattern '^UI_PARAM__act_wedm_geom\(ptr, item null, flag 1\) -> -2$'
    has_pattern '^CamBuilder::SetCustomBoundaryDataToCgapList\(Velkor::CamBuilder::WedmCustomBoundaryDataList#[0-9]+, Velkor::WEOP#[0-9]+\)$'
    has_pattern '^UIFW_framework::RebuildDialog\('
    [ "$(grep -c '^JAM:Builder 1(' "$work/out")" -eq 2 ] || fail "not committed before the host action and on OK"
    [ "$(grep -c '^WEOP_create_feature(' "$work/out")" -eq "$(grep -c '^WEOP_delete_feature(.*-> deleted$' "$work/out")" ] ||
        fail "a temporary feature was left"
    cp "$work/base.host" "$work/host"
    printf 'wedm-cut-type 2\nwedm-geometry rings\nwedm-query 962 1\n' >>"$work/host"
    printf 'answer -3\npress "Select or Edit the Geometry"\nok\n' >"$work/script"
    run 0 open Velkor::CamUI::WedmOperation --log --items "$work/items" --host "$work/host" --script "$work/script"
    has_pattern '^UI_PARAM__act_wedm_geom\(ptr, item null, flag 0\) -> -3$'
    grep -qE '^CamBuilder::SetCustomBoundaryDataToCgapList|^UIFW_framework::RebuildDialog' "$work/out" &&
        fail "a cancelled geometry edit was copied or rebuilt"
    printf 'answer "wedm geometry error" 3775100\n' >>"$work/host"
    printf 'press "Select or Edit the Geometry"\nok\n' >"$work/script"
    run 1 open Velkor::CamUI::WedmOperation --log --items "$work/items" --host "$work/host" --script "$work/script"
    stderr_mentions 'host error 3775100'
    [ "$(grep -c '^JAM::JournalPauser::AddPause' "$work/out")" -eq "$(grep -c '^JAM::JournalPauser::RemovePause' "$work/out")" ] ||
        fail "the journal stayed paused"
    has_pattern '^IBndCustomData::DetachCustomData\('
    [ "$(grep -c '^CMEM_private_alloc_persistent(' "$work/out")" -eq "$(grep -c '^CMEM_private_delete_object(' "$work/out")" ] ||
        fail "the record's flag was not freed"
    # Wrong lines are refused with their place.
    printf 'wedm-geometry some\n' >"$work/bad.host"
    run 2 open Velkor::CamUI::WedmOperation --items "$work/items" --host "$work/bad.host"
    stderr_mentions 'bad.host:1: wedm-geometry'
    printf 'wedm-query 961 1\n' >"$work/bad.host"
    run 2 open Velkor::CamUI::WedmOperation --items "$work/items" --host "$work/bad.host"
    stderr_mentions 'bad.host:1: wedm-query'
    ;;
wedm-geom)
    # The wire-EDM geometry group on a stand-in group of cut type 0: item
    # 4025 shows three buttons; "Corner Control" among them opens "Corners"
    # on the group's builder, where smoothing and looping convex corners
    # are written through "CAM.WedmGeomBuilder"; the group takes the
    # temporary geometry feature through its interface; OK commits. No
    # "Current:" status text: the group leaves out Param's step.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::WedmGeom --log --items "$examples/wedm-geom.items" \
        --host "$examples/wedm-geom.host" --script "$examples/wedm-geom.script"
    has_pattern '^OM::SetReferencedSubObject\(Velkor::CamUI::WedmGeom#[0-9]+, "m_machParamsCornerButton", '
    has_pattern '^UI_CAM_run_component_dialog\("Velkor::CamUI::WedmGeom", '
    has_pattern '^UICOMP::set_title\(Velkor::CamUI::WedmGeom#[0-9]+, "Corners"\)$'
    has_pattern '^UICOMP_groupFactory::Create\("Corner Shapes", 0\)'
    has_pattern '^UICOMP_groupFactory::Create\("Corner Definition", 0\)'
    has_pattern '^JAM:CAM.WedmGeomBuilder 23\([0-9]+, 1\) -> 0$'
    has_pattern '^JAM:CAM.WedmGeomBuilder 21\([0-9]+, 1\) -> 0$'
    has_pattern '^IWedmFeatureGeom::SetWedmFeature\(Velkor::WEGEOM#[0-9]+, ptr\)$'
    has_pattern '^JAM:Builder 1\([0-9]+\) -> 0$'
    grep -q '^JAM:CAM.WedmOperationBuilder' "$work/out" && fail "the group wrote an operation builder"
    grep -q '^mtStatusAreaImmediate' "$work/out" && fail "the group showed Param's status text"
    [ "$(grep -c '^WEOP_create_feature(' "$work/out")" -eq "$(grep -c '^WEOP_delete_feature(.*-> deleted$' "$work/out")" ] ||
        fail "a temporary feature was left"
    # A wrong option is refused with its place.
    printf 'param Velkor::WEGEOM G G\nwedm-geom-option corner 1\n' >"$work/bad.host"
    run 2 open Velkor::CamUI::WedmGeom --items "$examples/wedm-geom.items" --host "$work/bad.host"
    stderr_mentions 'bad.host:2: wedm-geom-option'
    printf 'param Velkor::WEGEOM G G\nwedm-geom-tabs 21\n' >"$work/bad.host"
    run 2 open Velkor::CamUI::WedmGeom --items "$examples/wedm-geom.items" --host "$work/bad.host"
    stderr_mentions 'bad.host:2: wedm-geom-tabs'
    # The lines need the group's builder.
    printf 'param Velkor::WEOP O O\nwedm-geom-tabs 2\n' >"$work/bad.host"
    run 2 open Velkor::CamUI::WedmOperation --items "$examples/wedm-geom.items" --host "$work/bad.host"
    stderr_mentions 'wedm-geom-tabs needs a Velkor::CamBuilder::WedmGeomBuilder'
    ;;
toolpath-divide)
    # The divide dialog on its builder: two motions picked, one unpicked
    # again, OK: one dividing position, committed.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::ToolPathDivide --log --items "$examples/toolpath-divide.items" \
        --host "$examples/toolpath-divide.host" --script "$examples/toolpath-divide.script"
    shows '  Velkor::CamUI::PathSelection "Select Path Segment"'
    [ "$(grep -c '^JAM:CAM.ToolPathDivideBuilder 18(' "$work/out")" -eq 2 ] || fail "not two positions added"
    has_pattern '^JAM:CAM.ToolPathDivideBuilder 18\([0-9]+, 6\)'
    has_pattern '^JAM:CAM.ToolPathDivideBuilder 20\([0-9]+, 0\)'
    grep -q '^JAM:CAM.ToolPathDivideBuilder 16(' "$work/out" && fail "the positions were cleared"
    has_pattern '^CamBuilder::Commit\(.*, false\)'
    # Refused OK: Selected Motions without a dividing position.
    printf 'divide-path 4\ndivide-type motions\n' >"$work/bad.host"
    printf 'ok\n' >"$work/ok.script"
    run 0 open Velkor::CamUI::ToolPathDivide --log --items "$examples/toolpath-divide.items" --host "$work/bad.host" \
        --script "$work/ok.script"
    has_pattern '^UIFW_dialog::Refused\(.*"OK"\) -> OK refused$'
    grep -q '^CamBuilder::Commit(' "$work/out" && fail "a divide without a position was committed"
    # A place the path lacks is refused with its line.
    printf 'divide-path 4\ndivide-other 9\n' >"$work/bad.host"
    run 2 open Velkor::CamUI::ToolPathDivide --items "$examples/toolpath-divide.items" --host "$work/bad.host"
    stderr_mentions 'bad.host:2: divide-other'
    ;;
toolpath-tilt)
    # "Tilt": 180.5 degrees is refused with the host's text and the command
    # keeps 90; 30 is taken; OK commits ("Builder" 1).
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::ToolPathTilt --items "$examples/toolpath-tilt.items" \
        --host "$examples/toolpath-tilt.host" --script "$examples/toolpath-tilt.script" \
        --log UIFW::ShowError,ToolPathTiltBuilder::Set,JAM:Builder
    has_line 'UIFW::ShowError("Degrees from +ZM must lie between 0 and 180.")'
    grep -q '^ToolPathTiltBuilder::SetMaxTiltAngle(.*, 180.5)$' "$work/out" && fail "the builder took 180.5"
    has_pattern '^ToolPathTiltBuilder::SetMaxTiltAngle\(Velkor::CamBuilder::ToolPathTiltBuilder#[0-9]+, 30\)$'
    has_pattern '^JAM:Builder 1\([0-9]+\) -> 0$'
    has_pattern 'Shank Clearance'
    # Without its tool reference every event is refused; a refused commit keeps the dialog open.
    printf 'tilt-missing-reference\nrefuse Builder 1 4102\n' >"$work/host"
    printf 'set "Degrees per Step" 5\nok\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::ToolPathTilt --items "$examples/toolpath-tilt.items" --host "$work/host" \
        --script "$work/script" --log UIFW::ShowError,UIFW::error,ToolPathTiltBuilder::Set,JAM:Builder
    has_line 'UIFW::ShowError("The tilt command has no tool to check against.")'
    grep -q '^ToolPathTiltBuilder::SetMaxToolAxisChange' "$work/out" && fail "the builder took a value"
    has_pattern '^JAM:Builder 1\([0-9]+\) -> 4102$'
    has_error Velkor::CamUI::ToolPathTilt '4102, "", 0)'
    printf 'tilt-missing-reference\n' >"$work/host"
    run 2 open Velkor::CamUI::ToolPathSplit --items "$examples/toolpath-split.items" --host "$work/host"
    stderr_mentions 'tilt-missing-reference needs a Velkor::CamBuilder::ToolPathTiltBuilder'
    ;;
toolpath-split)
    # "Split" dividing by holder: the split moves to transfers; Cancel commits nothing.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::ToolPathSplit --items "$examples/toolpath-split.items" \
        --host "$examples/toolpath-split.host" --script "$examples/toolpath-split.script" \
        --log CamBuilder::Commit,JAM:Builder,ToolPathSplitBuilder
    grep -q '^CamBuilder::Commit(' "$work/out" && fail "Cancel committed"
    grep -q '^JAM:Builder 1' "$work/out" && fail "Cancel committed"
    # Without dividing by holder "Transfer" is all it offers, and what OK sends.
    printf 'divide-by-holder off\nsplit-type 0\n' >"$work/host"
    printf 'ok\n' >"$work/script"
    run 0 open Velkor::CamUI::ToolPathSplit --items "$examples/toolpath-split.items" --host "$work/host" \
        --script "$work/script" --log CamBuilder::Commit,ToolPathSplitBuilder::SetSplitType
    has_pattern '^ToolPathSplitBuilder::SetSplitType\(Velkor::CamBuilder::ToolPathSplitBuilder#[0-9]+, 1\)$'
    [ "$(grep -c '^CamBuilder::Commit(' "$work/out")" -eq 1 ] || fail "OK did not commit once"
    printf 'split-type 3\n' >"$work/host"
    run 2 open Velkor::CamUI::ToolPathSplit --items "$examples/toolpath-split.items" --host "$work/host"
    stderr_mentions 'split-type'
    ;;
mass-edit-moves)
    # Two cuts edited together from the navigator: they share their motion
    # type but not their feed type, which shows no choice; OK gives both
    # "Return" at a custom feed of 250 and the other moves keep theirs.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::Operation --log --items "$examples/mass-edit-moves.items" \
        --host "$examples/mass-edit-moves.host" --script "$examples/mass-edit-moves.script"
    has_pattern '^UIFW_edit_command\("Velkor::CamUI::MassEditMoves", Velkor::Cam::FeedData#[0-9]+\)$'
    has_pattern '^UICOMP::set_title\(Velkor::CamUI::MassEditMoves#[0-9]+, "Edit Multiple Moves"\)$'
    has_pattern '^UICOMP_enum::set_value\(Velkor::UICOMP_enum#[0-9]+, -1\)$'
    has_pattern '^FeedData::SetMotionType\(Velkor::Cam::FeedData#[0-9]+, 9\)$'
    has_pattern '^FeedData::SetFeedType\(Velkor::Cam::FeedData#[0-9]+, 1\)$'
    has_pattern '^FeedData::SetFeedRate\(Velkor::Cam::FeedData#[0-9]+, 250\)$'
    has_pattern '^SubopRootContainer::NoteEdited\(.*, "CUT2"\)$'
    has_pattern '^OM_delete_object\(Velkor::Cam::FeedData#[0-9]+\)$'
    has_line "subop feeds(APPROACH motion 6 feed type 0 feed rate 0 | CUT1 motion 9 feed type 1 feed rate 250 | CUT2 motion 9 feed type 1 feed rate 250 | RETRACT motion 5 feed type 0 feed rate 0)"
    # Values without a choice show none and are written only when chosen.
    sed 's/^subop-feed CUT[12] .*//' "$examples/mass-edit-moves.host" >"$work/host"
    printf 'subop-feed CUT1 12 7 40\nsubop-feed CUT2 12 7 40\n' >>"$work/host"
    printf 'select "Sub-Operations" "CUT1"\nalso-select "Sub-Operations" "CUT2"\nin-next-dialog set "Motion Type" "Engage"\npress Edit\nend-next-dialog\nsubop-feeds\n' \
        >"$work/script"
    run 0 open Velkor::CamUI::Operation --log --items "$examples/mass-edit-moves.items" --host "$work/host" \
        --script "$work/script"
    [ "$(grep -cE '^UICOMP_enum::set_value\(Velkor::UICOMP_enum#[0-9]+, -1\)$' "$work/out")" -eq 2 ] ||
        fail "a stored value without a choice selected one"
    grep -q '^FeedData::SetFeedType' "$work/out" && fail "a feed type the user did not choose was written"
    has_line "subop feeds(APPROACH motion 6 feed type 0 feed rate 0 | CUT1 motion 2 feed type 7 feed rate 40 | CUT2 motion 2 feed type 7 feed rate 40 | RETRACT motion 5 feed type 0 feed rate 0)"
    # Without the root's leave, Edit of two moves is greyed.
    grep -v '^subop-mass-edit' "$examples/mass-edit-moves.host" >"$work/host"
    run 1 open Velkor::CamUI::Operation --items "$examples/mass-edit-moves.items" --host "$work/host" \
        --script "$examples/mass-edit-moves.script"
    # Wrong lines are refused with their place.
    for bad in 'subop-feed CUT1 3 0' 'subop-feed CUT1 3 0 inf' 'subop-feed CUT1 3000 0 1' 'subop-mass-edit maybe'; do
        printf 'param Velkor::OPR G G\n%s\n' "$bad" >"$work/bad.host"
        run 2 open Velkor::CamUI::Operation --items "$examples/mass-edit-moves.items" --host "$work/bad.host"
        stderr_mentions "bad.host:2: ${bad%% *}"
    done
    ;;
mass-edit-moves-cancel)
    # The same edit cancelled: the feed data is freed and no move changes.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::Operation --log --items "$examples/mass-edit-moves.items" \
        --host "$examples/mass-edit-moves.host" --script "$examples/mass-edit-moves-cancel.script"
    has_pattern '^FeedData::SetFeedRate\(Velkor::Cam::FeedData#[0-9]+, 250\)$'
    has_pattern '^OM_delete_object\(Velkor::Cam::FeedData#[0-9]+\)$'
    grep -q '^SubopRootContainer::NoteEdited' "$work/out" && fail "a cancelled edit noted moves edited"
    has_line "subop feeds(APPROACH motion 6 feed type 0 feed rate 0 | CUT1 motion 3 feed type 0 feed rate 0 | CUT2 motion 3 feed type 1 feed rate 120 | RETRACT motion 5 feed type 0 feed rate 0)"
    ;;
probe-tracking)
    # A probe's tracking point in the probe tool dialog: its builder from
    # "CAM.Tool" 3 with the stem the scenario gives it (axis and top face),
    # another top face picked (written directly); refused, no row and the
    # user told. What a scenario cannot say.
    printf 'param Velkor::CUTTER PROBE_1 PROBE\ntool-type 11\nsolid-face BALL 3\nsolid-face TOP 21 3001\n%s\n%s\n%s\n' \
        'solid-face TOP2 16' 'solid-trackpoint TIP 1 11 0 0 0 BALL' 'probe-stem TIP 0 0 1 TOP' >"$work/probe.host"
    printf '8118\n' >"$work/probe.items"
    printf '%s\n' 'pick-stem-top "Tracking Points" 0 TOP2' ok >"$work/script"
    run 0 open Velkor::CamUI::ProbeTool --log --items "$work/probe.items" --host "$work/probe.host" --script "$work/script"
    has_pattern '^JAM:CAM\.Tool 3\([0-9]+, [0-9]+, out\) -> 0$'
    has_pattern '^ProbeTrackingBuilder::GetTPAxisTag\(Velkor::CamBuilder::ProbeTrackingBuilder#[0-9]+\) -> [1-9][0-9]*$'
    has_pattern '^ProbeTrackingBuilder::GetTPStemTopTag\(Velkor::CamBuilder::ProbeTrackingBuilder#[0-9]+\) -> [1-9][0-9]*$'
    has_pattern '^ProbeTrackingBuilder::SetTPStemTopTag\(Velkor::CamBuilder::ProbeTrackingBuilder#[0-9]+, [1-9][0-9]*\)$'
    printf '%s\n' 'pick-stem-top "Tracking Points" 0 NOWHERE' >"$work/script"
    run 1 open Velkor::CamUI::ProbeTool --items "$work/probe.items" --host "$work/probe.host" --script "$work/script"
    stderr_mentions 'no face "NOWHERE"'
    printf '%s\n' 'pick-stem-top "Tracking Points" x TOP2' >"$work/script"
    run 2 open Velkor::CamUI::ProbeTool --items "$work/probe.items" --host "$work/probe.host" --script "$work/script"
    stderr_mentions 'pick-stem-top needs a quoted list title'
    printf 'refuse CAM.Tool 3 23\n' >>"$work/probe.host"
    printf 'ok\n' >"$work/script"
    run 0 open Velkor::CamUI::ProbeTool --log --items "$work/probe.items" --host "$work/probe.host" --script "$work/script"
    has_error Velkor::CamUI::ProbeTracking '23, "", 0)'
    grep -q '^      - | ' "$work/out" && fail "a refused tracking point got a row"
    # A line that does not read is refused at once (2, nothing on stdout); a
    # name no tracking point or face has keeps the dialog from opening once
    # the tool is made (1), and the run prints its JSON all the same.
    while IFS='|' read -r setting status; do
        printf 'param Velkor::CUTTER T1 PROBE\ntool-type 11\nsolid-face TOP 21 3001\nsolid-trackpoint TIP 1 2\n%s\n' \
            "$setting" >"$work/host"
        run "$status" open Velkor::CamUI::ProbeTool --items "$work/probe.items" --host "$work/host" --json
        stderr_mentions "$work/host:5:"
        if [ "$status" -eq 2 ]; then
            no_stdout
        else
            stderr_mentions "the dialog did not open: $work/host:5:"
            python3 -c 'import json, sys; assert json.load(open(sys.argv[1]))["tree"] == []' "$work/out" ||
                fail "no JSON of a dialog that did not open: $setting"
        fi
    done <<'CASES'
probe-stem NOPE 0 0 1|1
probe-stem TIP 0 0 1 NOWHERE|1
probe-stem TIP 0 0 0|2
probe-stem TIP x 0 1|2
probe-stem TIP 1 0 0 TOP extra|2
CASES
    ;;
machine-group)
    # The machine tool group: a machine retrieved in place renames the dialog
    # and OK still commits the rapid feed set afterwards; the navigator update
    # commits first. Without replacement in place, "Machine Selection" picks
    # an environment and the session replaces its machine.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::MachineGroup --log --items "$examples/machine-group.items" \
        --host "$examples/machine-group.host" --script "$examples/machine-group.script"
    has_pattern '^UI_NCMCT_retrieve_machine\([0-9]+, true\)$'
    has_pattern '^CstdDataObject::SetDialogTitle\(Velkor::CamUI::CstdBuilderDataObject#[0-9]+, "MILL_5AX"\)$'
    has_pattern '^JAM:CAM.InheritableFeedBuilder 2\([0-9]+, 2500\) -> 0$'
    has_pattern '^JAM:CAM.MachineGroupBuilder 3\([0-9]+\) -> 0$'
    [ "$(grep -cE '^JAM:Builder 1\(' "$work/out")" -eq 2 ] || fail "the navigator update and OK commit once each"
    # A refused commit is reported and the navigator is not updated.
    printf 'refuse Builder 1 5 1\npress Update Operation Navigator\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::MachineGroup --log --items "$examples/machine-group.items" \
        --host "$examples/machine-group.host" --script "$work/script"
    has_error Velkor::CamUI::MachineGroup '5, "", 0)'
    grep -qE '^JAM:CAM.MachineGroupBuilder 3\(' "$work/out" && fail "a refused commit updated the navigator"
    # A machine whose builder takes no times shows only the update button.
    printf 'param Velkor::PARAM GENERIC_MACHINE GENERIC_MACHINE\nmachine-times off\nmachine-widgets off\n' >"$work/host"
    printf 'ok\n' >"$work/script"
    run 0 open Velkor::CamUI::MachineGroup --items "$examples/machine-group.items" --host "$work/host" --script "$work/script"
    shows 'Velkor::CamUI::InheritableFeed "" [hidden]'
    shows 'Velkor::CamUI::InheritableDouble "" [hidden]'
    shows 'Velkor::UICOMP_button "Retrieve Machine from Library" [hidden]'
    run 0 open Velkor::CamUI::MachineGroup --log --items "$examples/machine-group.items" \
        --host "$examples/machine-selection.host" --script "$examples/machine-selection.script"
    has_pattern '^UIFW_edit_command\("Velkor::CamUI::MachineSelection", Velkor::CamBuilder::MachineGroupBuilder#[0-9]+\)$'
    has_line 'SMEUtils::InitENV("lathe_2ax")'
    has_pattern '^JAM:CAM.CAMSession 162\(\) -> 0$'
    has_line 'UI_CAM_session_replace_machine()'
    grep -q '^UI_NCMCT_retrieve_machine' "$work/out" && fail "a machine was retrieved in place"
    # A line that does not read stops at once.
    printf 'param Velkor::PARAM GENERIC_MACHINE GENERIC_MACHINE\nmachine-in-place maybe\n' >"$work/host"
    run 2 open Velkor::CamUI::MachineGroup --items "$examples/machine-group.items" --host "$work/host"
    stderr_mentions "$work/host:2:"
    ;;
program-order-group)
    # A program group opened without its builder asks the NC group collection
    # for one (the inspection one in the inspection application); its start
    # and end events show, -4711 places nothing; OK commits the builder.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::ProgramOrderGroup --log --items "$examples/program-order-group.items" \
        --host "$examples/program-order-group.host" --script "$examples/program-order-group.script"
    has_line "dialog items: 4 (the items the host made for the dialog's own layout)"
    has_line '  Velkor::UICOMP_group "Start Events"'
    has_line '  Velkor::UICOMP_group "End Events"'
    has_pattern '^JAM:CAM\.NCGroupCollection 64\([0-9]+, [0-9]+, out\) -> 0$'
    has_pattern '^UICOMP::SetBuilder\(Velkor::CamUI::ProgramOrderGroup#[0-9]+, Velkor::CamBuilder::ProgramOrderGroupBuilder#[0-9]+\)$'
    has_pattern '^JAM:Builder 1\([0-9]+\) -> 0$'
    grep -q 'InspectionGroupCollection' "$work/out" && fail "the NC application asked the inspection collection"
    { cat "$examples/program-order-group.host"; printf 'inspection-application\n'; } >"$work/host"
    run 0 open Velkor::CamUI::ProgramOrderGroup --log --items "$examples/program-order-group.items" \
        --host "$work/host" --script "$examples/program-order-group.script"
    has_pattern '^JAM:CAM\.InspectionGroupCollection 5\([0-9]+, [0-9]+, out\) -> 0$'
    grep -q 'JAM:CAM\.NCGroupCollection' "$work/out" && fail "the inspection application asked the NC collection"
    # A refused builder leaves the dialog unopened; a line with arguments does not read.
    { cat "$examples/program-order-group.host"; printf 'answer "group collection" 7\n'; } >"$work/host"
    run 1 open Velkor::CamUI::ProgramOrderGroup --items "$examples/program-order-group.items" --host "$work/host" \
        --script "$examples/program-order-group.script"
    stderr_mentions '3775001'
    { cat "$examples/program-order-group.host"; printf 'program-group-without-builder now\n'; } >"$work/host"
    run 2 open Velkor::CamUI::ProgramOrderGroup --items "$examples/program-order-group.items" --host "$work/host"
    stderr_mentions "$work/host:5:"
    ;;
machine-head-group)
    # A right-angle head: the legend, the distance and the direction start at
    # what the builder holds; X and the direction changed reach the builder;
    # OK commits. Cancel commits nothing.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::MachineHeadGroup --log --items "$examples/machine-head-group.items" \
        --host "$examples/machine-head-group.host" --script "$examples/machine-head-group.script"
    has_line 'Velkor::UICOMP_group "Legend"'
    has_line 'Velkor::UICOMP_group "Distance from Spindle Gauge Point"'
    has_line 'Velkor::UICOMP_group "Direction from Spindle Axis"'
    has_line '  Velkor::UICOMP_double "X" = 135'
    has_line '  Velkor::UICOMP_double "Z" = -40'
    has_line '  Velkor::UICOMP_double "J" = -1'
    has_pattern '^UICOMP_labelFactory::Create\("", "rightanglehead\.bmp"\) -> '
    has_pattern '^UICOMP_doubleFactory::Create\("X", 120, 0\) -> '
    has_pattern '^MachineHeadGroupBuilder::SetProperty\(Velkor::CamBuilder::MachineHeadGroupBuilder#[0-9]+, "x_distance_builder", 135\)$'
    has_pattern '^MachineHeadGroupBuilder::SetProperty\(Velkor::CamBuilder::MachineHeadGroupBuilder#[0-9]+, "j_direction_builder", -1\)$'
    has_pattern '^MachineHeadGroupBuilder::SetProperty\(Velkor::CamBuilder::MachineHeadGroupBuilder#[0-9]+, "i_direction_builder", 0\)$'
    has_pattern '^JAM:Builder 1\([0-9]+\) -> 0$'
    run 0 open Velkor::CamUI::MachineHeadGroup --log --items "$examples/machine-head-group.items" \
        --host "$examples/machine-head-group.host" --script "$examples/machine-head-group-cancel.script"
    has_pattern '^MachineHeadGroupBuilder::SetProperty\(Velkor::CamBuilder::MachineHeadGroupBuilder#[0-9]+, "z_distance_builder", -55\)$'
    grep -qE '^JAM:Builder 1\(' "$work/out" && fail "Cancel committed"
    # Opened without its builder: the NC group collection's operation 42.
    { cat "$examples/machine-head-group.host"; printf 'head-group-without-builder\n'; } >"$work/host"
    printf 'cancel\n' >"$work/script"
    run 0 open Velkor::CamUI::MachineHeadGroup --log --items "$examples/machine-head-group.items" --host "$work/host" \
        --script "$work/script"
    has_pattern '^JAM:CAM\.NCGroupCollection 42\([0-9]+, [0-9]+, out\) -> 0$'
    # Lines that do not read stop at once (2).
    while read -r setting; do
        printf 'param Velkor::NCMCT_head H H\n%s\n' "$setting" >"$work/host"
        run 2 open Velkor::CamUI::MachineHeadGroup --items "$examples/machine-head-group.items" --host "$work/host"
        no_stdout
        stderr_mentions "$work/host:2:"
    done <<'CASES'
head-distance 1 2
head-distance 1 2 x
head-direction 1 0 inf
head-direction 0 0 1 2
CASES
    ;;
optimize-tool-paths)
    # "Optimize Tool Paths" with three operations selected, two of them not
    # consecutive: the membership warning accepted, the consecutive warning
    # follows and the setup optimises the selection in its order with the
    # three flags.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::Optimize --log --items "$examples/optimize.items" \
        --host "$examples/optimize.host" --script "$examples/optimize.script"
    has_line 'OptimizeBuilder::SetCreateOptimizationGroup(true)'
    has_pattern '^mtWarningDialog\("Optimize", "Following operations cannot be included in an Optimization Group: \| PLANAR_3 \| Do you want to continue\?", 3, 1\) -> -2$'
    has_pattern '^mtWarningDialog\("Optimization Warning", "Operations selected are not consecutive! \| Operation Reordering will be only among those in consecutive orders", 2, 0\) -> -2$'
    has_pattern '^CAM_SETUP_optimize\(tags [0-9]+ [0-9]+ [0-9]+, flags 1 0 1\) -> 0$'
    has_pattern '^JAM:CAM.CAMSetup 28\([0-9]+, 3, out, true, false, true\) -> 0$'
    has_pattern '^UIFW_dialog::Close\(Velkor::CamUI::Optimize#[0-9]+\)$'
    # Declined, the membership warning stops: the dialog closes, nothing is
    # optimised and the mark stays.
    printf 'set "Create Optimization Group" 1\nanswer -3\nok\n' >"$work/script"
    run 0 open Velkor::CamUI::Optimize --log --items "$examples/optimize.items" \
        --host "$examples/optimize.host" --script "$work/script"
    has_pattern '^UIFW_dialog::Close\(Velkor::CamUI::Optimize#[0-9]+\)$'
    grep -q '^JAM:CAM.CAMSetup 28' "$work/out" && fail "a declined warning optimised"
    grep -q '^UNDO_VQ_delete_to_mark' "$work/out" && fail "a declined warning removed the mark"
    # A refused optimisation is reported; the dialog closes, the mark stays.
    printf 'refuse CAM.CAMSetup 28 5 1\nok\n' >"$work/script"
    run 0 open Velkor::CamUI::Optimize --log --items "$examples/optimize.items" \
        --host "$examples/optimize.host" --script "$work/script"
    has_error Velkor::CamUI::Optimize '5, "", 0)'
    has_pattern '^UIFW_dialog::Close\(Velkor::CamUI::Optimize#[0-9]+\)$'
    grep -q '^UNDO_VQ_delete_to_mark' "$work/out" && fail "a refused optimisation removed the mark"
    # Cancel optimises nothing; the option went to the builder.
    run 0 open Velkor::CamUI::Optimize --log --items "$examples/optimize.items" \
        --host "$examples/optimize.host" --script "$examples/optimize-cancel.script"
    has_line 'OptimizeBuilder::SetMinimizeToolChanges(true)'
    grep -q '^JAM:CAM.CAMSetup 28' "$work/out" && fail "Cancel optimised"
    grep -q '^UNDO_VQ_set_mark' "$work/out" && fail "Cancel set a mark"
    # A line that does not read stops at once.
    printf 'optimize-operation A milling PROGRAM\n' >"$work/host"
    run 2 open Velkor::CamUI::Optimize --items "$examples/optimize.items" --host "$work/host"
    stderr_mentions "$work/host:1:"
    printf 'optimize-select NOBODY\n' >"$work/host"
    run 2 open Velkor::CamUI::Optimize --items "$examples/optimize.items" --host "$work/host"
    stderr_mentions "$work/host:1:"
    printf 'optimize-operation A planar PROGRAM\noptimize-select A A\n' >"$work/host"
    run 2 open Velkor::CamUI::Optimize --items "$examples/optimize.items" --host "$work/host"
    stderr_mentions "$work/host:2:"
    ;;
optimization-group)
    # An optimisation group generates (check, commit, the legacy call under
    # abort lock 0) and lists; a listing the user aborts is reported; the
    # IPW button never shows. A refused commit generates nothing.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::OptimizeTraverseGroup --log --items "$examples/optimization-group.items" \
        --host "$examples/optimization-group.host" --script "$examples/optimization-group.script"
    has_pattern '^JAM:CAM.OptimizeTraverseGroupBuilder 143\([0-9]+\) -> 0$'
    has_pattern '^UI_NCOPTIM__generate\(ptr\) -> 0$'
    has_pattern '^UI_NCOPTIM__list\(ptr\) -> error 950001$'
    has_line 'mtErrorDialog("Tool Path Listing", "User abort detected.", 1, 0) -> -2'
    grep -qF 'Velkor::UICOMP_button "Display Resulting IPW" [icon ipw_3d_out_arrow] [hidden]' "$work/out" ||
        fail "the IPW button shows"
    shows 'Velkor::CamUI::NcmAvoidancePoint "Go Home Point" [collapsed]'
    printf 'refuse Builder 1 5 1\npress Generate\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::OptimizeTraverseGroup --log --items "$examples/optimization-group.items" \
        --host "$examples/optimization-group.host" --script "$work/script"
    has_error Velkor::CamUI::OptimizeTraverseGroup '5, "", 0)'
    grep -q '^UI_NCOPTIM__generate' "$work/out" && fail "a refused commit generated"
    printf 'optimization-group-state 61 on\n' >"$work/host"
    run 2 open Velkor::CamUI::OptimizeTraverseGroup --items "$examples/optimization-group.items" --host "$work/host"
    stderr_mentions "$work/host:1:"
    ;;
general-properties)
    # The "General" page refuses an invalid name with a message and shows the
    # old one again; a valid name renames the object on Apply and refreshes
    # its navigator node once; OK commits again without a second refresh.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::GeneralProperties --log --items "$examples/general-properties.items" \
        --host "$examples/general-properties.host" --script "$examples/general-properties.script"
    has_pattern '^JAM:PropertiesManager 4\([0-9]+, 1, out, out\) -> 0$'
    has_pattern '^mtErrorDialog\("Name", ""_ROUGH" is not a valid name\. \| The name is left as it was\.", 2, 0\) -> -2$'
    has_pattern '^GeneralPropertiesBuilder rename\(Velkor::PARAM#[0-9]+, "PLANAR_MILL", "ROUGH_1"\)$'
    grep -q 'rename(.*"_ROUGH")' "$work/out" && fail "an invalid name was committed"
    [ "$(grep -cE '^UI_ONT_refresh_node\(true, Velkor::PARAM#[0-9]+\)$' "$work/out")" -eq 1 ] ||
        fail "the navigator node is refreshed once"
    # A refused builder leaves the page unopened; a refused commit raises.
    { cat "$examples/general-properties.host"; printf 'refuse PropertiesManager 4 7\n'; } >"$work/host"
    run 1 open Velkor::CamUI::GeneralProperties --items "$examples/general-properties.items" --host "$work/host" \
        --script "$examples/general-properties.script"
    stderr_mentions 'Create GeneralPropertiesBuilder failed'
    printf 'set "Name" ROUGH_1\nrefuse Builder 1 9 1\napply\ncancel\n' >"$work/script"
    run 1 open Velkor::CamUI::GeneralProperties --log --items "$examples/general-properties.items" \
        --host "$examples/general-properties.host" --script "$work/script"
    stderr_mentions 'Commit failed'
    grep -q '^UI_ONT_refresh_node' "$work/out" && fail "a refused commit refreshed the navigator"
    # A fixed name cannot be edited.
    { cat "$examples/general-properties.host"; printf 'properties-name-fixed\n'; } >"$work/host"
    printf 'set "Name" ROUGH_1\n' >"$work/script"
    run 1 open Velkor::CamUI::GeneralProperties --items "$examples/general-properties.items" --host "$work/host" \
        --script "$work/script"
    has_line '  Velkor::UICOMP_string "Name" = "PLANAR_MILL" [insensitive]'
    stderr_mentions 'widget "Name" is insensitive'
    # Lines that do not read stop at once (2).
    printf 'properties-object\n' >"$work/host"
    run 2 open Velkor::CamUI::GeneralProperties --items "$examples/general-properties.items" --host "$work/host"
    stderr_mentions "$work/host:1:"
    ;;
template-setting)
    # Three operations, both toggles on, OK: one setup call with all three tags.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::TemplateSetting --log --items "$examples/template-setting.items" \
        --host "$examples/template-setting.host" --script "$examples/template-setting.script"
    has_pattern '^JAM:CAM\.CAMSetup 29\([0-9]+, 3, out, true, true\) -> 0$'
    has_pattern '^CAM\.CAMSetup 29 template settings\("\[[0-9]+ [0-9]+ [0-9]+\]", true, true\)$'
    [ "$(grep -cE '^JAM:CAM\.CAMSetup 29\(' "$work/out")" -eq 1 ] || fail "one setup call for three operations"
    # A refusal is shown and keeps the dialog open; the second OK applies.
    run 0 open Velkor::CamUI::TemplateSetting --log --items "$examples/template-setting.items" \
        --host "$examples/template-setting.host" --script "$examples/template-setting-refused.script"
    has_error Velkor::CamUI::TemplateSetting '5, "", 0)'
    [ "$(grep -cE '^JAM:CAM\.CAMSetup 29\(' "$work/out")" -eq 2 ] || fail "the refused OK did not close the dialog"
    # The inspection application hands the settings to its own setup.
    { cat "$examples/template-setting.host"; printf 'inspection-application\n'; } >"$work/host"
    run 0 open Velkor::CamUI::TemplateSetting --log --items "$examples/template-setting.items" \
        --host "$work/host" --script "$examples/template-setting.script"
    has_pattern '^JAM:CAM\.InspectionSetup 8\([0-9]+, 3, out, true, true\) -> 0$'
    grep -q '^JAM:CAM\.CAMSetup 29' "$work/out" && fail "the inspection application asked the CAM setup"
    # Cancel applies nothing.
    printf 'set "Object can be used as a template" 1\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::TemplateSetting --log --items "$examples/template-setting.items" \
        --host "$examples/template-setting.host" --script "$work/script"
    grep -q '^JAM:CAM\.CAMSetup 29' "$work/out" && fail "Cancel applied the settings"
    printf 'template-status maybe\n' >"$work/host"
    run 2 open Velkor::CamUI::TemplateSetting --items "$examples/template-setting.items" --host "$work/host"
    stderr_mentions "$work/host:1:"
    ;;
layout-save)
    # A geometry group saves its view as a layout: a name that does not begin
    # with a letter or digit is refused, replacing the user layout MINE is
    # declined and then taken, a system-defined layout's name is refused.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::MillGeom --log --items "$examples/layout-save.items" \
        --host "$examples/layout-save.host" --script "$examples/layout-save.script"
    has_line 'mtErrorDialog("Input Validation", "The layout name must begin with a letter or a number.", 1, 0) -> -2'
    has_line 'mtQuestionDialog("Input Validation", "The layout name MINE is already used. | Replace this layout with the current layout?", 2, 0) -> 2'
    has_line 'mtQuestionDialog("Input Validation", "The layout name MINE is already used. | Replace this layout with the current layout?", 2, 0) -> 1'
    has_line 'mtErrorDialog("Input Validation", "The layout named TWO_VIEWS is a system defined layout. | Cannot replace a system defined layout.", 2, 0) -> -2'
    [ "$(grep -c '^PARAM_save_view_state(' "$work/out")" -eq 1 ] || fail "a refused name was saved"
    has_pattern '^PARAM_save_view_state\(Velkor::PARAM#[0-9]+, "MINE", true\) -> 1$'
    sed -n '/^PARAM_save_view_state(/,$p' "$work/out" | grep -qE '^JAM:CAM.LayoutCiBuilder 4\([0-9]+, "MINE"\) -> 0$' ||
        fail "the saved name was not stored"
    has_pattern '^JAM:Builder 1\([0-9]+\) -> 0$'
    # A view the host cannot save stores nothing after it; a validation result
    # the host does not document refuses the name with a message.
    printf 'param Velkor::PARAM WORKPIECE WORKPIECE\nanswer "view state" 0\nanswer "name validate" 0\nanswer "name validate" 7\n' >"$work/host"
    printf 'layout-name MY_VIEW\npress Save Layout/Layer\npress Save Layout/Layer\nok\n' >"$work/script"
    run 0 open Velkor::CamUI::MillGeom --log --items "$examples/layout-save.items" --host "$work/host" --script "$work/script"
    has_pattern '^PARAM_save_view_state\(Velkor::PARAM#[0-9]+, "MY_VIEW", false\) -> 0$'
    [ "$(grep -c '^JAM:CAM.LayoutCiBuilder 4(' "$work/out")" -eq 1 ] || fail "a name was stored after a failed save"
    has_line 'mtErrorDialog("Input Validation", "The layout name could not be validated.", 1, 0) -> -2'
    has_pattern '^JAM:Builder 1\([0-9]+\) -> 0$'
    # A typed name of 35 characters is saved cut to 30; the builder refuses
    # the cut name: reported, and the field shows the name the builder holds.
    long=ABCDEFGHIJKLMNOPQRSTUVWXYZ123456789
    printf 'layout-name %s\nrefuse CAM.LayoutCiBuilder 4 5 1\npress Save Layout/Layer\nok\n' "$long" >"$work/script"
    run 0 open Velkor::CamUI::MillGeom --log --items "$examples/layout-save.items" \
        --host "$examples/layout-save.host" --script "$work/script"
    has_pattern '^PARAM_save_view_state\(Velkor::PARAM#[0-9]+, "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234", false\) -> 1$'
    has_error Velkor::CamUI::MillGeom '5, "", 0)'
    has_line "  Velkor::UICOMP_string \"\" = \"$long\""
    # Lines that are not ones stop at once.
    printf 'param Velkor::PARAM WORKPIECE WORKPIECE\nlayout-user ONE_VIEW\n' >"$work/host"
    run 2 open Velkor::CamUI::MillGeom --items "$examples/layout-save.items" --host "$work/host"
    no_stdout
    stderr_mentions "$work/host:2:"
    printf 'layout-name MY VIEW\n' >"$work/script"
    run 2 open Velkor::CamUI::MillGeom --items "$examples/layout-save.items" --script "$work/script"
    no_stdout
    stderr_mentions "$work/script:1:"
    ;;
preferences)
    # Seven pages on a configurable environment: the help context follows
    # each page shown and is popped as the dialog closes; "Save IPW Model"
    # shows the IPW folder, "Use Directory of Original Part" hides it again;
    # the walls filter becomes sheet bodies; the configuration file is reset
    # without a default (emptied, its load flag set), a template set chosen
    # (its flag set); OK commits and loads both, but the empty configuration
    # is no valid file: no wizard load.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::Preferences --log --items "$examples/preferences.items" \
        --host "$examples/preferences.host" --script "$examples/preferences.script"
    has_pattern '^UICOMP_tabs::set_pages\(Velkor::UICOMP_tabs#[0-9]+, 7\)$'
    has_pattern '^UICOMP_tabs::SetNumTabsPerRows\(Velkor::UICOMP_tabs#[0-9]+, 3\)$'
    for context in OPERATION GEOMETRY SELECTION VISUALIZE OUTPUT CONFIGURATION; do
        has_line "HELP_push_context(\"UI_CAM_PREFERENCE_$context\")"
    done
    [ "$(grep -c '^HELP_push_context' "$work/out")" -eq "$(grep -c '^HELP_pop_context' "$work/out")" ] ||
        fail "the help contexts pushed are not all popped"
    [ "$(grep -E '^UICOMP::set_visibility\(Velkor::UI::Comp::NativeFolderBrowser#[0-9]+, ' "$work/out" | tail -1 |
        grep -c 'false)$')" -eq 1 ] || fail "the IPW folder shows with the directory of the original part"
    has_pattern '^JAM:CAM\.Preferences 82\([0-9]+, 5, 6\) -> 0$'
    has_pattern '^JAM:CAM\.Preferences 146\([0-9]+, out\) -> 0$'
    has_pattern '^JAM:CAM\.Preferences 145\([0-9]+, ""\) -> 0$'
    has_pattern '^JAM:CAM\.Preferences 148\([0-9]+, "/home/cam/templates/shop_mill.opt"\) -> 0$'
    has_pattern '^Preferences::Commit\(Velkor::CamBuilder::Preferences#[0-9]+, true, true\)$'
    has_line 'CAM session loads template set("/home/cam/templates/shop_mill.opt")'
    has_line 'CAM_validate_file_spec("", 87, 0, false) -> 0'
    grep -q '^UI_CAM_session_load_wizard' "$work/out" && fail "an invalid configuration file was loaded"
    # Six pages without a configurable environment; Cancel commits nothing.
    run 0 open Velkor::CamUI::Preferences --log --items "$examples/preferences.items" \
        --host "$examples/preferences-cancel.host" --script "$examples/preferences-cancel.script"
    has_pattern '^UICOMP_tabs::set_pages\(Velkor::UICOMP_tabs#[0-9]+, 6\)$'
    shows 'Velkor::UICOMP_group "Configuration" [hidden]'
    grep -q '^Preferences::Commit' "$work/out" && fail "Cancel committed"
    [ "$(grep -c '^HELP_push_context' "$work/out")" -eq "$(grep -c '^HELP_pop_context' "$work/out")" ] ||
        fail "the help contexts pushed are not all popped after Cancel"
    # A valid configuration file with a setup database under data
    # management: the wizard loads, the menu buttons are made available, the
    # resources exported and the navigator refreshed.
    { cat "$examples/preferences.host"; printf 'preferences-setup-database on\ndata-manager on\n'; } >"$work/host"
    printf 'ok\n' >"$work/script"
    run 0 open Velkor::CamUI::Preferences --log --items "$examples/preferences.items" --host "$work/host" \
        --script "$work/script"
    has_line 'UI_CAM_session_load_wizard()'
    has_line 'MB_set_button_availability(19556, 1, 1)'
    has_line 'MB_set_button_availability(19560, 1, 1)'
    has_line 'VQMGR_cam_export_resources(1)'
    [ "$(grep -c '^UI_CAM_session_refresh_all_ont' "$work/out")" -eq 2 ] || fail "the navigator is not refreshed twice"
    grep -q '^JAM:CAM.Preferences 148' "$work/out" && fail "OK wrote the template set file the user never chose"
    # A refused filter is reported and the choice shows the builder's filter.
    printf 'page "Selection"\nrefuse CAM.Preferences 82 5 1\nset "Walls" "Sheet Bodies"\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::Preferences --log --items "$examples/preferences.items" \
        --host "$examples/preferences.host" --script "$work/script"
    has_error Velkor::CamUI::Preferences '5, "", 0)'
    has_pattern '^UICOMP_enum::set_value\(Velkor::UICOMP_enum#[0-9]+, 3\)$'
    # The session refuses the builder: the dialog does not open (1).
    { cat "$examples/preferences.host"; printf 'refuse CAM.CAMSession 4 7\n'; } >"$work/host"
    run 1 open Velkor::CamUI::Preferences --items "$examples/preferences.items" --host "$work/host"
    # An object of another class, with run-time checking off: the dialog opens
    # without a builder, and Apply says so.
    printf 'preferences-session-answer wrong-class\n' >"$work/host"
    printf 'apply\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::Preferences --log --items "$examples/preferences.items" --host "$work/host" \
        --script "$work/script"
    has_line 'UIFW::ShowError("The dialog is missing a BUILDER object.")'
    # A chosen IPW folder goes to the builder.
    printf 'preferences-value save_ipw_model on\n' >"$work/host"
    printf 'page "Geometry"\nbrowse "IPW Component Parts Folder" /home/cam/ipw\nok\n' >"$work/script"
    run 0 open Velkor::CamUI::Preferences --log --items "$examples/preferences.items" --host "$work/host" \
        --script "$work/script"
    has_pattern '^JAM:CAM\.Preferences 92\([0-9]+, "/home/cam/ipw"\) -> 0$'
    # Without a builder Apply fails with a message and the dialog stays open.
    printf 'preferences-session-answer none\n' >"$work/host"
    printf 'apply\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::Preferences --log --items "$examples/preferences.items" --host "$work/host" \
        --script "$work/script"
    has_line 'UIFW::ShowError("The dialog is missing a BUILDER object.")'
    # Lines that do not read stop at once (2).
    while read -r setting; do
        printf '%s\n' "$setting" >"$work/host"
        run 2 open Velkor::CamUI::Preferences --items "$examples/preferences.items" --host "$work/host"
        no_stdout
        stderr_mentions "$work/host:1:"
    done <<'CASES'
preferences-configurable maybe
preferences-value no_such_property on
preferences-value save_ipw_model 3
preferences-value scroll_area_size many
preferences-filter 7 3
preferences-filter 5 10
preferences-file drawer /tmp
preferences-default configuration
preferences-session-answer sometimes
CASES
    printf 'browse "Template Set File"\n' >"$work/script"
    run 2 open Velkor::CamUI::Preferences --items "$examples/preferences.items" --script "$work/script"
    stderr_mentions "$work/script:1:"
    ;;
machine-component)
    # "Create Machine Component" below the table: two bodies reach the list
    # and the builder; the table's own body is refused with the message; the
    # new component goes into the kinematics tree and the menu comes back.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::SimKimComponent --log --items "$examples/machine-component.items" \
        --host "$examples/machine-component.host" --script "$examples/machine-component.script"
    has_line '  Velkor::UICOMP_string "Name" = "COMPONENT"'
    has_line '      - Solid Body '
    has_line '      - VISE [selected]'
    has_line 'UIFW::ShowError("Invalid geometry selection")'
    has_pattern '^JAM:SIM\.KinematicComponentCollection 2\([0-9]+, [0-9]+, 0, out\) -> 0$'
    [ "$(grep -c '^JAM:SIM\.KinematicComponentBuilder 22(' "$work/out")" = 2 ] ||
        fail "not exactly the two accepted bodies reached the builder"
    has_pattern '^UI_SIM_KIM_tree::InsertItem\("COMPONENT", 1, -65534\) -> '
    has_line 'UI_SIM_KIM_disable_vq_menu(0)'
    # Its trees and junction row, step by step: "_DEVICE" given (24 with
    # code 2) and the device ID sent again; a class added under its default
    # name (4, assigned 29), then renamed (6, 39); the channel the table uses
    # deleted (14, unassigned 33) only after the warning is accepted; the
    # junction row classified as the tool mount (8 with 3).
    steps=$(sed -nE -e 's/^JAM:SIM\.Kinematic(Configurator|ComponentBuilder) (4|6|14|24|29|33|39)\(.*/\1 \2/p' \
        -e 's/^mtWarningDialog\("Delete Channel".*/warning/p' \
        -e 's/^JAM:SIM\.KinematicJunctionBuilder 8\([0-9]+, 3\).*/junction 8 3/p' "$work/out" | tr '\n' ,)
    [ "$steps" = "ComponentBuilder 24,ComponentBuilder 4,Configurator 4,ComponentBuilder 29,Configurator 6,\
ComponentBuilder 39,warning,warning,Configurator 14,ComponentBuilder 33,junction 8 3," ] ||
        fail "the trees' and the junction row's steps reached the host as: $steps"
    has_pattern '^JAM:SIM\.KinematicComponentBuilder 24\([0-9]+, 2\) -> 0$'
    has_pattern '^JAM:SIM\.KinematicConfigurator 4\([0-9]+, "NEW_CLASS"\) -> 0$'
    has_pattern '^JAM:SIM\.KinematicConfigurator 6\([0-9]+, "NEW_CLASS", "CLAMPS"\) -> 0$'
    has_pattern '^JAM:SIM\.KinematicComponentBuilder 39\([0-9]+, "NEW_CLASS", "CLAMPS"\) -> 0$'
    has_pattern '^JAM:SIM\.KinematicConfigurator 14\([0-9]+, "CHANNEL_1"\) -> 0$'
    has_line ' | TABLE | '
    has_line 'Do you really want to delete the channel?", 5, 0) -> -3'
    has_line 'Do you really want to delete the channel?", 5, 0) -> -2'
    has_line '    - _DEVICE [checked]'
    has_line '    - CLAMPS [checked] [selected]'
    grep -q '^ *- CHANNEL_1 ' "$work/out" && fail "the deleted channel is still in its tree"
    has_pattern '^JAM:SIM\.KinematicJunctionBuilder 2\([0-9]+, "CLAMP_MOUNT"\) -> 0$'
    # "Edit Machine Component" cancelled: the component by its name, the tree refreshed.
    run 0 open Velkor::CamUI::SimKimComponent --log --items "$examples/machine-component.items" \
        --host "$examples/machine-component-edit.host" --script "$examples/machine-component-edit.script"
    has_pattern '^JAM:SIM\.KinematicComponentCollection 1\([0-9]+, "TABLE", out\) -> 0$'
    has_line 'KinematicsEditorOwner::RefreshDisplay(1)'
    has_line 'UI_SIM_KIM_update_all_column_data(tree)'
    # Operation 38 only hands the junction list over.
    grep '^JAM:SIM\.KinematicComponentBuilder' "$work/out" | grep -qv '^JAM:SIM\.KinematicComponentBuilder 38(' &&
        fail "a cancelled edit wrote to the builder"
    # Without the work part's configurator the dialog shows no widgets and writes nothing.
    { cat "$examples/machine-component.host"; printf 'refuse Part 40 5\n'; } >"$work/host"
    printf 'pick-body "Select Object" CLAMP_BODY\n' >"$work/script"
    run 1 open Velkor::CamUI::SimKimComponent --log --items "$examples/machine-component.items" --host "$work/host" \
        --script "$work/script"
    stderr_mentions '"Select Object" is not in the dialog'
    grep -qE '^JAM:SIM\.KinematicComponent' "$work/out" && fail "a dialog without a builder asked the collection"
    grep -q '^UI_SIM_KIM_disable_vq_menu' "$work/out" && fail "a dialog without a builder took the menu"
    # An action the kinematics tree does not have is refused with the scenario line.
    sed 's/^kim-action 1$/kim-action 7/' "$examples/machine-component.host" >"$work/host"
    run 2 open Velkor::CamUI::SimKimComponent --items "$examples/machine-component.items" --host "$work/host" \
        --script "$examples/machine-component-edit.script"
    stderr_mentions "kim-action is 1, 2, 3, 4, 10 or 31"
    # A class name longer than its record is refused with the message and
    # its new row goes; one of 29 characters is taken. A rename the
    # configuration list refuses leaves the row its name and the component
    # its class.
    { printf '%s\n' 'press "Add Class"' 'tree-rename "Class Name" CLAMPS_FOR_THE_SECOND_TABLE_XY'
      printf '%s\n' 'press "Add Class"' 'tree-rename "Class Name" CLAMPS_FOR_THE_SECOND_TABLE_X'
      printf '%s\n' 'refuse SIM.KinematicConfigurator 6 1' 'tree-menu "Class Name" "CLAMPS_FOR_THE_SECOND_TABLE_X" "Rename"'
      printf '%s\n' 'tree-rename "Class Name" CLAMPS' ok; } >"$work/script"
    run 0 open Velkor::CamUI::SimKimComponent --log --items "$examples/machine-component.items" \
        --host "$examples/machine-component.host" --script "$work/script"
    has_line 'mtErrorDialog("Class Name", "A classification name may have at most 29 characters.", 1, 0) -> -2'
    grep '^JAM:' "$work/out" | grep -q 'CLAMPS_FOR_THE_SECOND_TABLE_XY' &&
        fail "a name longer than its record reached the host"
    [ "$(grep -c '^JAM:SIM\.KinematicConfigurator 4(' "$work/out")" = 1 ] ||
        fail "not only the name that fits reached the configuration list"
    has_pattern '^JAM:SIM\.KinematicConfigurator 4\([0-9]+, "CLAMPS_FOR_THE_SECOND_TABLE_X"\) -> 0$'
    has_pattern '^JAM:SIM\.KinematicConfigurator 6\([0-9]+, "CLAMPS_FOR_THE_SECOND_TABLE_X", "CLAMPS"\) -> 1$'
    grep -q '^JAM:SIM\.KinematicComponentBuilder 39(' "$work/out" && fail "a refused rename reached the component"
    has_line '    - CLAMPS_FOR_THE_SECOND_TABLE_X [checked] [selected]'
    # The rows' menus and labels as a script reaches them: a row without a
    # menu, an entry the menu lacks, no label being edited, a tree the
    # dialog hides (the channels before "_DEVICE"): the step fails, named.
    for step in 'tree-menu "Class Name" "_DEVICE" "Delete"|row "_DEVICE" of "Class Name" has no menu' \
        'tree-menu "Class Name" "FIXTURES" "Copy"|has no entry "Copy"; it offers "Delete", "Rename"' \
        'tree-menu "Class Name" "FIXTURE" "Delete"|no row "FIXTURE" in "Class Name"' \
        'tree-rename "Class Name" CLAMPS|no row of "Class Name" is being renamed' \
        'tree-menu "Channel List" "CHANNEL_1" "Delete"|is hidden'; do
        printf '%s\n' "${step%%|*}" >"$work/script"
        run 1 open Velkor::CamUI::SimKimComponent --log --items "$examples/machine-component.items" \
            --host "$examples/machine-component.host" --script "$work/script"
        stderr_mentions "${step#*|}"
        grep -qE '^JAM:SIM\.KinematicConfigurator (4|5|6|8|9|11|13|14|16)\(' "$work/out" &&
            fail "a failed step changed the configuration list: ${step%%|*}"
    done
    printf '%s\n' 'tree-menu "Channel List" "CHANNEL_1"' >"$work/script"
    run 2 open Velkor::CamUI::SimKimComponent --items "$examples/machine-component.items" \
        --host "$examples/machine-component.host" --script "$work/script"
    stderr_mentions "tree-menu needs a quoted tree title, row and menu entry"
    cp "$examples/machine-component.host" "$work/host"
    printf 'machine-channel VISE CHANNEL_1\n' >>"$work/host"
    run 2 open Velkor::CamUI::SimKimComponent --items "$examples/machine-component.items" --host "$work/host" \
        --script "$examples/machine-component.script"
    stderr_mentions 'no machine-component line before names "VISE"'
    ;;
failing-calls)
    # A plain host function fails by its name as an interface's operation
    # does. A code: the session refuses the undo mark of "Find Features" (a
    # script step, once), which the dialog raises with its own text, and
    # nothing is recognised. A raise: the cut-method library (a scenario
    # line, once): the step fails with the host's error, the library's
    # exception scope still closes, and the next press chooses.
    examples=$(dirname "$0")/../../examples
    printf 'refuse UNDO_VQ_set_mark 1150002 1\npress "Find Features"\n' >"$work/script"
    run 1 open Velkor::CamUI::FeatureRecognition --items "$examples/find-features.items" \
        --host "$examples/find-features.host" --script "$work/script" --log UNDO_VQ,FTR_
    has_line 'UNDO_VQ_set_mark(1, "Find Machining Features") -> error 1150002'
    grep -q '^FTR_' "$work/out" && fail "recognition ran without its undo mark"
    stderr_mentions "$work/script:2: host error 1150002: Find Features cannot set undo mark"
    cp "$examples/mill-method.host" "$work/host"
    printf 'raise UI_CUTMTHD_lib 4321 1\n' >>"$work/host"
    printf 'answer 3\npress Cut Method: ROUGHING\nanswer 3\npress Cut Method: ROUGHING\n' >"$work/script"
    run 1 open Velkor::CamUI::MillMethod --items "$examples/mill-method.items" --host "$work/host" \
        --script "$work/script" --log UI_CUTMTHD_lib,vqUI
    stderr_mentions "$work/script:2: host error 4321: UI_CUTMTHD_lib raised"
    [ "$(grep -c '^vqUIendException()$' "$work/out")" -eq 2 ] || fail "an exception scope was left open"
    has_pattern '^UI_CUTMTHD_lib\(.*\) -> raised 4321$'
    has_pattern '^ *Velkor::UICOMP_button "Cut Method: FINISHING"'
    # What cannot fail so, and a function whose answer is the user's choice, are refused with the line.
    while IFS='|' read -r line message; do
        printf '%s\n' "$line" >"$work/host"
        run 2 open Velkor::CamUI::Cstd --items "$examples/layout.items" --host "$work/host"
        stderr_mentions "$work/host:1: $message"
    done <<CASES
refuse NO_SUCH_CALL 5|refuse: "NO_SUCH_CALL" answers no error code: it can only raise
refuse UI_CUTMTHD_lib 5|refuse: "UI_CUTMTHD_lib" answers no error code: it can only raise
refuse UNDO_VQ_set_mark 0|refuse: a refusal answers a code other than 0
raise UNDO_VQ_set_mark 5 0|raise: a refusal counts 1 to 1000000 calls: 0
refuse UNDO_VQ_set_mark 5 1 1|refuse: a host function's refusal is FUNCTION CODE [TIMES]
refuse Builder 2|refuse: an interface's refusal is INTERFACE OPERATION CODE [TIMES]
CASES
    ;;
destroy-raise)
    # A host error raised while a dialog is destroyed reaches the host: the
    # dialog ends all the same, nothing is left (the run's leak check), and
    # the program says so with status 1. Find Features with no item list
    # and the raise as its one step; then a raise on each destroy-time call
    # of the dialogs that destroy their builder through the journal, before
    # the step that closes them. Each run is a process of its own (the
    # library named): the leak check at its end sees every object left.
    examples=$(dirname "$0")/../../examples
    : >"$work/items"
    printf 'raise Builder 2 -1 1000\n' >"$work/script"
    run 1 --library "$library" open Velkor::CamUI::FeatureRecognition --items "$work/items" --script "$work/script" --log JAM:Builder
    has_line 'JAM:Builder 2(106) -> raised'
    stderr_mentions "the dialog raised while it closed: host error -1: JAM:Builder 2 refused"
    left()
    {
        grep -q "LeakSanitizer" "$work/err" && fail "$1 left what it made: $(grep -m 3 ' in Velkor' "$work/err")"
    }
    left "Find Features"
    while IFS='|' read -r dialog items host script; do
        sed '$d' "$examples/$script.script" >"$work/script"
        printf 'raise Builder 2 -7 1\n' >>"$work/script"
        sed -n '$p' "$examples/$script.script" >>"$work/script"
        last=$(wc -l <"$work/script")
        run 1 --library "$library" open "Velkor::CamUI::$dialog" --items "$examples/$items.items" --host "$examples/$host.host" \
            --script "$work/script" --log JAM:Builder
        has_pattern '^JAM:Builder 2\([0-9]+\) -> raised$'
        stderr_mentions "$work/script:$last: host error -7"
        left "$dialog ($script)"
    done <<CASES
FeatureRecognition|find-features|find-features-cancel|find-features-cancel
FeatureRecognition|find-features-manual|find-features-manual|find-features-manual
CreateFeatureProcess|create-feature-process|create-feature-process|create-feature-process-cancel
SurfaceRegions|surface-regions|surface-regions|surface-regions-cancel
FeatureTeaching|teach-features|teach-features|teach-features
CASES
    # The part's update raises as the blank dialogs go (their preview body).
    for case in GeometryGroup:blank-group ParametricBlank:blank-geometry; do
        printf 'raise UPDATE_do_update -8 1\ncancel\n' >"$work/script"
        run 1 --library "$library" open "Velkor::CamUI::${case%%:*}" --items "$examples/${case#*:}.items" \
            --host "$examples/${case#*:}.host" --script "$work/script" --log UPDATE_do_update
        has_line 'UPDATE_do_update() -> raised -8'
        stderr_mentions "$work/script:2: host error -8"
        left "${case%%:*}"
    done
    ;;
creation-raise)
    # A host error raised while a dialog makes a page or a list makes a row:
    # the dialog does not open, and nothing made is left (each run is a
    # process of its own, the library named: the leak check at its end sees
    # every object left). "Create Move" with one page at a time: each
    # journalled call the page makes while it is made, raised in turn (its
    # builder first, then the calls of its init). Then what dialogs make as
    # they open.
    examples=$(dirname "$0")/../../examples
    left()
    {
        grep -q "LeakSanitizer" "$work/err" && fail "$1 left what it made: $(grep -m 3 ' in Velkor' "$work/err")"
    }
    printf '%s\n' 'move-root' 'move-before 10 0 0 0 0 1' 'user-move-title 1801 "Probe Cycle"' >"$work/move-host"
    for code in 110 111 112 113 114 115 131 201 810 811 812 813 814 821 822 901 902 903 904 905 950 951 952 953 954 \
        955 956 1000 1801; do
        printf '%s Page\n' "$code" >"$work/items"
        { cat "$work/move-host"; printf 'move-types %s\n' "$code"; } >"$work/host"
        run 0 open Velkor::CamUI::CreateSubopMove --items "$work/items" --host "$work/host" --log JAM:
        # Every journalled call of the opening but the builders' own (destroy-raise has those).
        calls=$(sed -n 's/^JAM:\([^ ]*\) \([0-9]*\)(.*/\1 \2/p' "$work/out" | grep -v '^Builder ' | sort -u)
        [ -n "$calls" ] || fail "Create Move $code: the page made no journalled call"
        while read -r interface operation; do
            [ -n "$interface" ] || continue
            { cat "$work/host"; printf 'raise %s %s 4104\n' "$interface" "$operation"; } >"$work/raising"
            run 1 --library "$library" open Velkor::CamUI::CreateSubopMove --items "$work/items" --host "$work/raising" \
                --log JAM:
            has_pattern "^JAM:$interface $operation\(.*\) -> raised$"
            left "Create Move $code (raise $interface $operation)"
        done <<CALLS
$calls
CALLS
    done
    # The first row of the cut volume's list; the thread angle panel, whose
    # first write raises before the dialog held it; the parts the machine
    # model holds, while the builder's list takes them; the tool base's
    # builder, named as the dialog opens; the faceting list's rows, each
    # made once its representation is known.
    while IFS='|' read -r dialog example raise; do
        { cat "$examples/$example.host"; printf '%s\n' "$raise"; } >"$work/host"
        run 1 --library "$library" open "Velkor::CamUI::$dialog" --items "$examples/$example.items" --host "$work/host" \
            --log JAM:
        set -- $raise
        has_pattern "^JAM:$2 $3\(.*\) -> raised$"
        left "$dialog ($raise)"
    done <<'CASES'
CutVolumeGeom|cut-volume|raise ObjectList 1 4104
ThreadTurning|thread-turning|raise CAM.CutAngle 2 4104
NcmctPartMounting|part-mounting|raise SelectObjectList 6 4104
SimKimComponent|tool-base|raise SIM.KinematicComponentBuilder 2 4104
PreprocessGeometry|cam-faceting|raise CAM.PreprocessGeometryBuilder 7 4104
CASES
    # Floor milling's "Extend Floor To", made before the unjournalled query of
    # the blank's use raises as the dialog opens.
    { cat "$examples/cutting.host"; printf 'raise CAM.CutParameters 5 4104\n'; } >"$work/host"
    run 1 --library "$library" open Velkor::CamUI::FloorMilling --items "$examples/cutting.items" --host "$work/host" \
        --log JAM
    has_pattern "^JAM\(unjournalled\):CAM.CutParameters 5\(.*\) -> raised$"
    left "FloorMilling (raise CAM.CutParameters 5)"
    ;;
step-raise)
    # A host error raised by the call a script step makes: the step fails and
    # leaves nothing of what it held (each run a process of its own, the
    # library named, for the leak check at its end). The head name and a
    # device's id go to the builder in the locale's encoding.
    examples=$(dirname "$0")/../../examples
    while IFS='|' read -r dialog example raise step; do
        printf '%s\n%s\ncancel\n' "$raise" "$step" >"$work/script"
        run 1 --library "$library" open "Velkor::CamUI::$dialog" --items "$examples/$example.items" \
            --host "$examples/$example.host" --script "$work/script" --log JAM:
        set -- $raise
        has_pattern "^JAM:$2 $3\(.*\) -> raised$"
        ! grep -q "LeakSanitizer" "$work/err" || fail "$dialog ($step) left what it held: $(grep -m 3 ' in ' "$work/err")"
    done <<'CASES'
MachineTurretGroup|machine-turret-group|raise CAM.MachineTurretGroupBuilder 2 4104 1|set "Head Name" "HEAD_A"
SimKimComponent|machine-component|raise SIM.KinematicComponentBuilder 4 4104 1|tree-check "_DEVICE"
CASES
    ;;
repeated-items)
    # A list that repeats one code costs each copy alike: rough turning
    # fills each copy of item 0 itself and hears of each once it stands, and
    # no hearing walks the whole list. On 1024 copies it calls the host a
    # few dozen times a copy (a walk of the list at each copy made three
    # calls a copy for every other), and its JSON, the log with it, grows
    # with the copies.
    examples=$(dirname "$0")/../../examples
    i=0
    while [ $i -lt 1024 ]; do
        printf '0\n'
        i=$((i + 1))
    done >"$work/items"
    run 0 open Velkor::CamUI::RoughTurning --items "$work/items" --host "$examples/rough-turning.host" --log --json
    python3 -c 'import json, sys; d = json.load(open(sys.argv[1])); sys.exit(not (d["log_calls"] < 100 * 1024))' \
        "$work/out" || fail "rough turning called the host more than 100 times a copy of item 0"
    [ "$(wc -c <"$work/out")" -lt $((10 * 1024 * 1024)) ] || fail "the JSON of 1024 copies holds more than 10 MiB"
    ;;
host-bounds)
    # The host log is bounded: a replay of a tool path of 1000 lines for
    # 6000 idle steps calls the host some 600000 times; the log keeps its
    # first 500000 calls, counts the others, and says so, in text and in
    # valid JSON.
    examples=$(dirname "$0")/../../examples
    {
        grep -v '^path-' "$examples/replay.host"
        printf 'path-subop CUT\n'
        i=1
        while [ $i -le 1000 ]; do
            printf 'path-line %d 0 0\n' $i
            i=$((i + 1))
        done
    } >"$work/host"
    printf 'set "Speed" 10\npress Play\n' >"$work/script"
    for i in 1 2 3 4 5 6; do
        printf 'idle 1000\n'
    done >>"$work/script"
    run 0 open Velkor::CamUI::Operation --items "$examples/replay.items" --host "$work/host" --script "$work/script" \
        --log standin::
    has_pattern '^log: the host stopped recording at its bound of 500000 calls \(64 MiB\); [0-9]+ later calls were counted, not recorded$'
    has_line 'standin::log_bound(the host log holds 500000 calls; later calls are counted, not recorded)'
    run 0 open Velkor::CamUI::Operation --items "$examples/replay.items" --host "$work/host" --script "$work/script" \
        --log none --json
    python3 -c 'import json, sys; d = json.load(open(sys.argv[1])); sys.exit(not (d["log_unrecorded"] > 0 and d["log_calls"] == 500000 + d["log_unrecorded"]))' \
        "$work/out" || fail "the JSON does not count the calls past the bound"
    # A count a scenario gives is bounded by what the host holds at once:
    # the containment curves' example with a find of 2147483647 curves is
    # refused with its line before anything runs.
    sed 's/^ipw-curves-found .*/ipw-curves-found 2147483647 2/' "$examples/containment-curves.host" >"$work/host"
    line=$(grep -n '^ipw-curves-found' "$work/host" | cut -d: -f1)
    run 2 open Velkor::CamUI::IpwAnalysis --items "$examples/thickness-by-color.items" --host "$work/host" --json
    no_stdout
    stderr_mentions "$work/host:$line: ipw-curves-found: not an integer from 0 to 10000: \"2147483647\""
    ;;
raise-by-name)
    # Any host call raises by the name the log shows it under. Each host call
    # the first point block of the turning operation's avoidance makes while
    # it is made, raised in turn in the scenario: the operation does not open
    # and nothing it made is left (each run a process of its own, the library
    # named: the leak check at its end). The same for each call a
    # holding-system row of the pocket group makes at an Add, raised in the
    # script before it: the Add fails, no row is added, nothing is left.
    examples=$(dirname "$0")/../../examples
    left()
    {
        grep -q "LeakSanitizer" "$work/err" && fail "$1 left what it made: $(grep -m 3 ' in Velkor' "$work/err")"
    }
    run 0 open Velkor::CamUI::TurningOperation --log --items "$examples/turn-avoidance.items" \
        --host "$examples/turn-avoidance.host"
    # From the block's creation to the host's own init of the point block:
    # its making (the object model's writes of attributes left out: a write
    # that fails leaves what it was to store to its caller, everywhere alike).
    calls=$(awk '/^ObjectFactory::CreateObject\("Velkor::CamUI::PointVisual"/ { on = 1; next }
                 on { line = $0; sub(/\(.*/, ""); print }
                 on && line ~ /^UICOMP_point::InitCreate\(/ { exit }' "$work/out" |
        grep -E '^[A-Za-z_][A-Za-z0-9_:]*$' | grep -vxE 'OM::SetReferenced(Sub)?Object|OM_set_pointer' | sort -u)
    [ "$(printf '%s\n' "$calls" | grep -c .)" -ge 5 ] || fail "the point block's making calls the host little: $calls"
    for call in $calls; do
        { cat "$examples/turn-avoidance.host"; printf 'raise %s 4104 1\n' "$call"; } >"$work/host"
        run 1 --library "$library" open Velkor::CamUI::TurningOperation --items "$examples/turn-avoidance.items" \
            --host "$work/host" --log "$call"
        stderr_mentions "the dialog did not open: host error 4104: $call raised"
        has_pattern "^$call\(.*\) -> raised 4104$"
        left "the point block (raise $call)"
    done
    run 0 open Velkor::CamUI::MachinePocketGroup --log --items "$examples/machine-pocket-group.items" \
        --host "$examples/machine-pocket-group.host" --script "$examples/machine-pocket-group.script"
    # The second row's making (the first is the seed row): until the list takes it.
    calls=$(awk '/^OM_create_object\("Velkor::CamUI::HoldingSystem"\)/ { n++ }
                 n == 2 && /^UICOMP(JA)?_list::/ { exit }
                 n == 2 { sub(/\(.*/, ""); print }' "$work/out" |
        grep -E '^[A-Za-z_][A-Za-z0-9_:]*$' | grep -vxE 'OM::SetReferenced(Sub)?Object|OM_set_pointer' | sort -u)
    [ "$(printf '%s\n' "$calls" | grep -c .)" -ge 5 ] || fail "a holding-system row's making calls the host little: $calls"
    printf 'select-row "Holding Systems" 0\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::MachinePocketGroup --items "$examples/machine-pocket-group.items" \
        --host "$examples/machine-pocket-group.host" --script "$work/script" --log none
    rows=$(grep -c '^ *- ' "$work/out")
    for call in $calls; do
        printf 'select-row "Holding Systems" 0\nraise %s 4104 1\nadd "Holding Systems"\ncancel\n' "$call" >"$work/script"
        run 1 --library "$library" open Velkor::CamUI::MachinePocketGroup --items "$examples/machine-pocket-group.items" \
            --host "$examples/machine-pocket-group.host" --script "$work/script" --log none
        stderr_mentions "$work/script:3: host error 4104: $call raised"
        [ "$(grep -c '^ *- ' "$work/out")" -eq "$rows" ] || fail "raise $call: a row was added"
        left "a holding-system row (raise $call)"
    done
    # The example: the raising Add adds no row, the next makes one.
    run 1 open Velkor::CamUI::MachinePocketGroup --items "$examples/machine-pocket-group.items" \
        --host "$examples/machine-pocket-group.host" --script "$examples/machine-pocket-group-raise.script" \
        --log UICOMP_stringFactory::Create,OM_delete_object
    stderr_mentions "machine-pocket-group-raise.script:6: host error 4104: UICOMP_stringFactory::Create raised"
    has_line 'UICOMP_stringFactory::Create("Holding System Name", "##19New") -> raised 4104'
    [ "$(grep -c '^UICOMP_stringFactory::Create("Holding System Name", "##19New") -> Velkor::UICOMP_string#' "$work/out")" -eq 1 ] ||
        fail "the Add after the raise made no row"
    # A name no call met is said on stderr; what cannot raise is refused with the line.
    printf 'raise UI_POINT_init_optionz 4104\ncancel\n' >"$work/script"
    run 0 open Velkor::CamUI::TurningOperation --items "$examples/turn-avoidance.items" \
        --host "$examples/turn-avoidance.host" --script "$work/script" --log none
    stderr_mentions 'raise "UI_POINT_init_optionz": the host made no call of that name while the raise was in force'
    while IFS='|' read -r line message; do
        printf '%s\n' "$line" >"$work/host"
        run 2 open Velkor::CamUI::Cstd --items "$examples/layout.items" --host "$work/host"
        stderr_mentions "$work/host:1: $message"
    done <<'CASES'
raise UIFW_events::Deliver 5|raise: not an interface the host offers or a host function that can fail: "UIFW_events::Deliver"
raise IPositionalIsv::~IPositionalIsv 5|raise: not an interface the host offers or a host function that can fail: "IPositionalIsv::~IPositionalIsv"
raise ERROR_raise 5|raise: not an interface the host offers or a host function that can fail: "ERROR_raise"
raise UICOMP_stringFactory::Create 5 0|raise: a refusal counts 1 to 1000000 calls: 0
refuse UICOMP_stringFactory::Create 5|refuse: "UICOMP_stringFactory::Create" answers no error code: it can only raise
CASES
    ;;
pause-dialog)
    # "Path Generation" on the generation's pause data object: mode 2 shows
    # and saves the uncut regions with the overlap typed; mode 0 replays and
    # accepts; without the generated object nothing acts.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::Pause --items "$examples/pause.items" --host "$examples/pause.host" \
        --script "$examples/pause.script" --log PauseDataObject,PM_,UICOMP::on_okay
    has_line 'PauseDataObject::SetDisplayUncutRegions(true)'
    has_line 'PauseDataObject::SetOverlapDistance(1.5)'
    has_line 'PM_set_overlap_distance(ptr, 1.5)'
    has_line 'PM_save_uncut_regions(ptr)'
    has_line '  Velkor::UICOMP_toggle "Pause After Display" = on'
    has_line '  Velkor::UICOMP_button "Save Uncut Regions" [icon filesave] [insensitive]'
    shows 'Velkor::UICOMP_group "Uncut Regions"'
    run 0 open Velkor::CamUI::Pause --items "$examples/pause.items" --host "$examples/pause-replay.host" \
        --script "$examples/pause-replay.script" --log PauseDataObject,OPR_
    has_line 'OPR_replay(Velkor::PMOP#101)'
    has_line 'PauseDataObject::SetAcceptPath(true)'
    # An optimisation group replays as a group; without an object the buttons do nothing.
    printf 'param Velkor::NCOPTIM OPTIMIZE_1 OPTIMIZE\n' >"$work/host"
    printf 'press "Replay"\nok\n' >"$work/script"
    run 0 open Velkor::CamUI::Pause --items "$examples/pause.items" --host "$work/host" --script "$work/script" \
        --log NCOPTIM_,OPR_
    has_pattern '^NCOPTIM_replay\(Velkor::NCOPTIM#[0-9]+\)$'
    printf 'param Velkor::PMOP A B\npause-object off\n' >"$work/host"
    run 0 open Velkor::CamUI::Pause --items "$examples/pause.items" --host "$work/host" --script "$work/script" \
        --log OPR_
    grep -q '^OPR_replay' "$work/out" && fail "a pause without its object replayed"
    while IFS='|' read -r line message; do
        printf '%s\n' "$line" >"$work/host"
        run 2 open Velkor::CamUI::Pause --items "$examples/pause.items" --host "$work/host"
        stderr_mentions "$work/host:1: $message"
    done <<'CASES'
pause-mode 3|pause-mode: not an integer from 0 to 2: "3"
pause-on pause later|pause-on: not display setting (cut-regions, uncut-regions, pause, refresh, accept, continue): "later"
CASES
    ;;
event-parameters)
    # The start events of a wire-EDM machine control, made from their
    # definitions: each parameter a widget named by its label, an optional one
    # after its status toggle, the help button; each change written to its
    # parameter through the journal. "Goto" shows its point and tool axis.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::WedmMachineControl --items "$examples/event-parameters.items" \
        --host "$examples/event-parameters.host" --script "$examples/event-parameters.script" --log JAM:CAM.Ude
    has_line '    Velkor::UICOMP_enum "Type" = "MIST" (1)'
    has_line '    Velkor::UICOMP_toggle "Pressure Status" = on'
    has_line '    Velkor::UICOMP_double "Pressure" = 20'
    has_line '    Velkor::UICOMP_button "Coolant Help" [icon help]'
    has_line '    Velkor::UICOMP_vector "Vector" = 0 0 1'
    has_line '    Velkor::UICOMP_double "Feed" = 300'
    has_pattern '^JAM:CAM\.UdeParameter 22\([0-9]+, "MIST"\) -> 0$'
    has_pattern '^JAM:CAM\.UdeParameter 4\([0-9]+, true\) -> 0$'
    has_pattern '^JAM:CAM\.UdeParameter 8\([0-9]+, 20\) -> 0$'
    has_pattern '^JAM:CAM\.UdeParameter 12\([0-9]+, false\) -> 0$'
    has_pattern '^JAM:CAM\.UdeParameter 8\([0-9]+, 300\) -> 0$'
    # Before "Custom Feed" is on, the feed takes no value.
    printf 'set "Feed" 300\n' >"$work/script"
    run 1 open Velkor::CamUI::WedmMachineControl --items "$examples/event-parameters.items" \
        --host "$examples/event-parameters.host" --script "$work/script"
    stderr_mentions 'is insensitive'
    while IFS='|' read -r line message; do
        printf '%s\n' "$line" >"$work/host"
        run 2 open Velkor::CamUI::WedmMachineControl --items "$examples/event-parameters.items" --host "$work/host"
        stderr_mentions "$work/host:1: $message"
    done <<'CASES'
event-parameter Coolant on switch On|event-parameter: not parameter type (integer, double, string, point, vector, option, boolean, label, group): "switch"
event-parameter Coolant on boolean On yes|event-parameter: a boolean parameter's value is on or off: "yes"
event-parameter Coolant on boolean On on later|event-parameter: not parameter flag (optional, inactive): "later"
event-options Coolant type A B|event-options: no event-parameter line before names parameter "type" of event "Coolant"
CASES
    ;;
json-dialogs)
    # The dialogs a script's dialog ran modally are in the JSON, as the user
    # left them: the multi-blade group's blade blend and splitters panels
    # (OK), the section planes of a spun outline (cancelled); the text output
    # shows the dialog alone.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::MultiBladeGeom --items "$examples/multi-blade.items" --host "$examples/multi-blade.host" \
        --script "$examples/multi-blade.script" --json --log none
    python3 - "$work/out" <<'PY' || fail "the multi-blade panels' trees"
import json, sys
result = json.load(open(sys.argv[1]))
dialogs = result["dialogs"]
assert [(d["class"], d["depth"], d["answer"]) for d in dialogs] == [
    ("Velkor::CamUI::MultiBladeBladeBlendGeometry", 1, -2), ("Velkor::CamUI::MultiBladeSplittersGeometry", 1, -2)], dialogs
assert result["dialogs_unrecorded"] == 0
assert dialogs[0]["tree"][0]["label"] == "Define Blade Blend", dialogs[0]["tree"]
def labels(nodes):
    for node in nodes:
        yield node["label"]
        yield from labels(node["children"])
assert "Preselect" in labels(dialogs[1]["tree"]), dialogs[1]["tree"]
PY
    run 0 open Velkor::CamUI::MultiBladeGeom --items "$examples/multi-blade.items" --host "$examples/multi-blade.host" \
        --script "$examples/multi-blade.script" --log none
    grep -q 'Define Blade Blend' "$work/out" && fail "the text output shows a panel the dialog ran"
    run 0 open Velkor::CamUI::TurnGeom --items "$examples/spun-outline.items" --host "$examples/spun-outline.host" \
        --script "$examples/spun-outline-cancel.script" --json --log none
    python3 - "$work/out" <<'PY' || fail "the section planes' tree"
import json, sys
dialogs = json.load(open(sys.argv[1]))["dialogs"]
assert [(d["class"], d["answer"]) for d in dialogs] == [("Velkor::CamUI::SpunOutline", -3)], dialogs
PY
    ;;
hole-boss-group)
    # The hole/boss geometry group on its builder, with the blocks of its
    # items on the group's own hole/boss builder: a model thread of two
    # starts is refused, one of one start makes the first position.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::HoleBossGeometry --items "$examples/hole-boss-group.items" \
        --host "$examples/hole-boss-group.host" --script "$examples/hole-boss-group.script" \
        --log UIFW::error,JAM:CAM.HoleBossGeom,IEntityInterrogator::GetThreadStarts,HoleBossGeometry::
    has_error Velkor::CamUI::HoleBossGeometry '-1, "Thread with multiple starts is not supported.", 0)'
    [ "$(grep -c '^JAM:CAM.HoleBossGeom 17(' "$work/out")" -eq 1 ] || fail "not one threaded boss made"
    has_pattern '^IEntityInterrogator::GetThreadStarts\([0-9]+\) -> 2$'
    has_pattern '^HoleBossGeometry::GetHoleBossGeomBuilder\(Velkor::CamBuilder::HoleBossGeometry#[0-9]+\) -> [0-9]+$'
    has_line '  Velkor::CamUI::ThreadedBossPositionList ""'
    has_pattern '^      - \|    1 \|'
    while IFS='|' read -r line message; do
        printf 'position-entity A face 0 0 0 boss\n%s\n' "$line" >"$work/host"
        run 2 open Velkor::CamUI::HoleBossGeometry --items "$examples/hole-boss-group.items" --host "$work/host"
        stderr_mentions "$work/host:2: $message"
    done <<'CASES'
position-model-thread B 2|position-model-thread: no entity of that name is declared (position-entity): "B"
position-model-thread A 0|position-model-thread: not an integer from 1 to 100: "0"
position-model-thread A 2 A|position-model-thread: a thread's feature names both its entities, or neither
CASES
    ;;
parent-groups)
    # The parents a host offers outside the wizard, in an operation's "Group
    # Edit" rows: sorted, the tools by their descriptions; a method and a
    # tool chosen, each committing the operation, changing its parent and
    # rebuilding the dialog.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::Operation --items "$examples/parent-groups.items" --host "$examples/parent-groups.host" \
        --script "$examples/parent-groups.script" --log UI_PARAM_ask_class_root,UI_OPER_group_edit_change_parent,JAM:Builder
    has_pattern '^UI_PARAM_ask_class_root\("Velkor::NCMTHD"\) -> Velkor::NCMTHD#[0-9]+$'
    has_pattern '^UI_OPER_group_edit_change_parent\(Velkor::OPR#[0-9]+, null, 0, "MILL_FINISH"\) -> Velkor::NCMTHD#[0-9]+$'
    has_pattern '^UI_OPER_group_edit_change_parent\(Velkor::OPR#[0-9]+, null, 2, "T1"\) -> Velkor::NCMCT#[0-9]+$'
    has_line '    Velkor::UICOMP_enum "Method" = "MILL_FINISH" (0)'
    has_line '    Velkor::UICOMP_enum "Tool" = "End mill 10" (1) [label "##08Tool"]'
    has_line '    Velkor::UICOMP_enum "Program" = "PROGRAM" (1)'
    printf 'parent-choice machine M\n' >"$work/host"
    run 2 open Velkor::CamUI::Operation --items "$examples/parent-groups.items" --host "$work/host"
    stderr_mentions "not a group kind (method, geometry, tool, reference-tool, program): \"machine\""
    ;;
customize-answers)
    # What the customisation builder answers: a group that takes no
    # separator, and the item type 11 of the sub-operation manager's editor.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::Customize --items "$examples/customize.items" --host "$examples/customize-group.host" \
        --script "$examples/customize-group.script" --log UIFW::error,CustomizeBuilder::AddSeparator,CustomizeBuilder::CanGroupTakeItem
    has_error Velkor::CamUI::Customize '0, "This item cannot be added to this group.", 0)'
    has_pattern '^CustomizeBuilder::CanGroupTakeItem\([0-9]+, 1000\) -> false$'
    [ "$(grep -c '^CustomizeBuilder::AddSeparator(' "$work/out")" -eq 1 ] || fail "not one separator added"
    run 0 open Velkor::CamUI::CustomizeSubops --items "$examples/subops.items" --host "$examples/subops-move-type.host" \
        --script "$examples/subops-move-type.script" --log UIFW::error,CustomizeSubops::
    has_line 'CustomizeSubops::AddSubop(4, "Helix") -> true'
    has_error Velkor::CamUI::CustomizeSubops '0, "The label specified does not contain any characters. Specify at least one character for the label.", 0)'
    has_line 'CustomizeSubops::CommitSubopTypes()'
    # Type 11 chosen with no row selected: the new move type would go first,
    # outside the group, and the builder refuses it. Without type 11
    # offered, a user cannot choose it (a move type's row still takes it).
    printf 'set "Dialog Item Type" "User Defined Move Type"\nset "Label" Helix\npress "Add to Dialog"\ncancel\n' \
        >"$work/script"
    run 0 open Velkor::CamUI::CustomizeSubops --items "$examples/subops.items" --host "$examples/subops-move-type.host" \
        --script "$work/script" --log UIFW::error,CustomizeSubops::AddSubop
    has_line 'CustomizeSubops::AddSubop(1, "Helix") -> false'
    has_error Velkor::CamUI::CustomizeSubops '0, "The item cannot be added at this position.", 0)'
    grep -v '^item-types' "$examples/subops-move-type.host" >"$work/host"
    run 1 open Velkor::CamUI::CustomizeSubops --items "$examples/subops.items" --host "$work/host" \
        --script "$work/script" --log CustomizeSubops::AddSubop
    stderr_mentions 'it offers no such choice'
    grep -q '^CustomizeSubops::AddSubop' "$work/out" && fail "a move type was added while type 11 was not offered"
    while IFS='|' read -r line message; do
        printf '%s\n' "$line" >"$work/host"
        run 2 open Velkor::CamUI::CustomizeSubops --items "$examples/subops.items" --host "$work/host"
        stderr_mentions "$work/host:1: $message"
    done <<'CASES'
item-types 0 12|item-types: not an integer from 0 to 11: "12"
refuse-in-group x|refuse-in-group: not an integer
CASES
    printf 'refuse-in-group 1000\n' >"$work/host"
    run 2 open Velkor::CamUI::Cstd --items "$examples/layout.items" --host "$work/host"
    stderr_mentions "refuse-in-group needs a Velkor::CamBuilder::CustomizeBuilder"
    ;;
feeds-labels)
    # The extended feeds named by their labels: a number to the value, a text
    # to the unit that offers it; a text no unit offers fails the step.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::Feeds --items "$examples/feeds.items" --host "$examples/feeds.host" \
        --script "$examples/feeds-more.script" --log JAM:CAM.Inheritable
    has_pattern '^JAM:CAM\.InheritableFeedBuilder 2\([0-9]+, 250\) -> 0$'
    has_pattern '^JAM:CAM\.InheritableFeedBuilder 4\([0-9]+, 2\) -> 0$'
    has_pattern '^JAM:CAM\.InheritableBuilder 2\([0-9]+, true\) -> 0$'
    printf 'set "Approach" ipm\n' >"$work/script"
    run 1 open Velkor::CamUI::Feeds --items "$examples/feeds.items" --host "$examples/feeds.host" --script "$work/script"
    stderr_mentions 'no field beside the label "Approach" takes "ipm"'
    ;;
machine-simulation)
    # The machine simulation an animation block's processor runs: the VCR
    # buttons follow its running state, a failing controller-emulation query
    # falls back to the tool path; a machine that cannot reach the tool axis
    # a positioning asks warns and colours the tool.
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::GmcOp --items "$examples/gmc-op.items" --host "$examples/gmc-op.host" \
        --script "$examples/gmc-op-run.script" --log SimManager::,SimVcr::Halt
    has_line 'SimManager::Play(1)'
    has_line 'SimManager::SingleStep(1)'
    has_line 'SimManager::CreateSimManager(1, 1) -> manager 2'
    has_line '        Velkor::UICOMP_button "Stop" [icon vcr_stop] [insensitive]'
    has_line '        Velkor::UICOMP_button "Play" [icon vcr_play]'
    printf 'sim-end\n' >"$work/script"
    run 1 open Velkor::CamUI::GmcOp --items "$examples/gmc-op.items" --host "$examples/gmc-op.host" --script "$work/script"
    stderr_mentions 'no running machine simulation'
    run 0 open Velkor::CamUI::GmcOp --items "$examples/gmc-op.items" --host "$examples/gmc-op-cse.host" \
        --log NCMCT_is_isv_based_on_cse,UI_show_message,SimManager::CreateSimManager
    has_line 'NCMCT_is_isv_based_on_cse() -> raised 3220001'
    has_line 'UI_show_message("Problem found with machine configuration file.") -> -2'
    has_line 'SimManager::CreateSimManager(1, 2) -> manager 1'
    run 0 open Velkor::CamUI::PlanarOperation --items "$examples/fixed-axis.items" --host "$examples/fixed-axis-reach.host" \
        --script "$examples/fixed-axis.script" --log UI_show_message,DSS_OCL_set_override_color
    has_line 'UI_show_message("Machine cannot be positioned to the current tool axis.") -> -2'
    has_pattern '^DSS_OCL_set_override_color\(1, [0-9]+, 186\)$'
    run 0 open Velkor::CamUI::PlanarOperation --items "$examples/fixed-axis.items" --host "$examples/fixed-axis.host" \
        --script "$examples/fixed-axis.script" --log UI_show_message
    grep -q 'cannot be positioned' "$work/out" && fail "a machine that reaches every axis warned"
    printf 'machine-reachable-axis 0 0 0\n' >"$work/host"
    run 2 open Velkor::CamUI::Cstd --items "$examples/layout.items" --host "$work/host"
    stderr_mentions "$work/host:1: machine-reachable-axis: a tool axis is not the zero vector"
    ;;
*)
    fail "unknown case $case_name"
    ;;
esac
exit $failed
