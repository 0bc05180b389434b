#!/bin/sh
# Runs the built tessaro-host the way a user does and checks one case.
# usage: host-program.sh PROGRAM LIBRARY CASE
# Other classes may join the library at any time, so checks name the lines
# they need instead of comparing whole listings.
set -u
program=$1
library=$2
case_name=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tab=$(printf '\t')
failed=0

fail()
{
    echo "FAIL: $*" >&2
    failed=1
}

# run STATUS ARGS...: runs the program, keeps stdout and stderr, checks the status.
run()
{
    expected=$1
    shift
    "$program" "$@" >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" -eq "$expected" ] || fail "tessaro-host $* exited $status, expected $expected"
}

has_line()
{
    grep -qxF -- "$1" "$work/out" || fail "no line: $1"
}

stderr_mentions()
{
    grep -qF -- "$1" "$work/err" || fail "stderr does not mention '$1'"
}

no_stdout()
{
    [ ! -s "$work/out" ] || fail "unexpected output on stdout"
}

case "$case_name" in
classes)
    run 0 classes
    has_line "Velkor::CamUI::PreviewBlock${tab}Velkor::UICOMP${tab}Velkor::CamUI::PreviewBlock${tab}0x1200${tab}0x80000006${tab}6"
    has_line "Velkor::CamUI::Cstd${tab}Velkor::UICOMP${tab}Velkor::CamUI::Cstd${tab}0x1200${tab}0x80000016${tab}19"
    has_line "Velkor::CamUI::LabelCi${tab}Velkor::UICOMP${tab}Velkor::CamUI::Cstd${tab}0x1200${tab}0x80000017${tab}3"
    has_line "Velkor::CamUI::SeparatorCi${tab}Velkor::UICOMP${tab}Velkor::CamUI::Cstd${tab}0x1200${tab}0x80000018${tab}0"
    LC_ALL=C sort -c -t "$tab" -k1,1 "$work/out" 2>/dev/null || fail "classes are not sorted by name"
    # Host classes, even those named like library ones, are not the library's.
    grep -qE "^(Velkor::UICOMP|Velkor::OM::Object|Velkor::CamUI::CstdDataObject)${tab}" "$work/out" &&
        fail "host classes listed"
    awk -F "$tab" 'NF != 6 { exit 1 }' "$work/out" || fail "a line without six fields"
    ;;
attributes)
    run 0 attributes Velkor::CamUI::PreviewBlock
    # Owned objects first (8-byte members), then the logicals; offsets are the host's.
    sed -E "s/^([^$tab]*$tab[^$tab]*$tab[^$tab]*$tab[^$tab]*$tab)[0-9]+$tab/\\1OFFSET$tab/" "$work/out" >"$work/table"
    cat >"$work/expected" <<EOF
m_group${tab}0x80000000${tab}0x4${tab}0x10001${tab}OFFSET${tab}Velkor::UICOMP_group${tab}0
m_toggle${tab}0x80000001${tab}0x4${tab}0x10001${tab}OFFSET${tab}Velkor::UICOMP_toggle${tab}0
m_button${tab}0x80000002${tab}0x4${tab}0x10001${tab}OFFSET${tab}Velkor::UICOMP_button${tab}0
m_dynamicsVisible${tab}0x80000003${tab}0x0${tab}0x1${tab}OFFSET${tab}-${tab}1
m_showResultVisible${tab}0x80000004${tab}0x0${tab}0x1${tab}OFFSET${tab}-${tab}1
m_dynamicPreviewEnabled${tab}0x80000005${tab}0x0${tab}0x1${tab}OFFSET${tab}-${tab}1
EOF
    diff "$work/expected" "$work/table" >&2 || fail "attribute table of PreviewBlock"
    # Members follow one another: three pointers, then three bytes.
    awk -F "$tab" 'NR == 1 { first = $5 } { offset[NR] = $5 }
        END { exit !(offset[2] == first + 8 && offset[3] == first + 16 && offset[4] == first + 24 &&
                     offset[5] == first + 25 && offset[6] == first + 26) }' "$work/out" ||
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
    has_line "Velkor::CamUI::PreviewBlock${tab}Velkor::UICOMP${tab}Velkor::CamUI::PreviewBlock${tab}0x1200${tab}0x80000006${tab}6"
    ;;
open-example)
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::Cstd --items "$examples/layout.items" --script "$examples/layout.script"
    has_line "items: 11"
    has_line "Velkor::UICOMP_group \"Collapsed Group\" [collapsed]"
    has_line "    Velkor::UICOMP_group \"Outer Group\""
    has_line "Velkor::CamUI::PreviewBlock \"\" [hidden]"
    has_line "UIFW_options::SetDockPolicy(false)"
    has_line "CstdDataObject::SetActiveTabPage(Velkor::CamUI::CstdBuilderDataObject#103, 1)"
    has_line "JAM:Builder 1(102) -> 0"
    has_line "UIFW_dialog::Close(Velkor::CamUI::Cstd#104)"
    ;;
open-param)
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::Param --items "$examples/param.items" --script "$examples/param.script"
    has_line "  Velkor::UICOMP_button \"Query\""
    has_line "    Velkor::UICOMP_button \"Edit Parameters\""
    has_line "  Velkor::UICOMP_group \"Start Events\""
    has_line "mtStatusAreaImmediate(\"Current: STAND_IN_Param\")"
    has_line "CamBuilder::SetSkipValidationOnCommit(Velkor::CamBuilder::ParamBuilder#102, true)"
    has_line "UI_PARAM_reseq_trav_dialog(Velkor::PARAM#101) -> -2"
    has_line "UIFW_framework::RebuildDialog(Velkor::CamUI::Param#104)"
    ;;
open-operation)
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::Operation --items "$examples/operation.items" --script "$examples/operation.script"
    has_line "    Velkor::UICOMP_button \"Generate\""
    has_line "mtStatusAreaImmediate(\"Generating Tool Path\")"
    has_line "ABORT_set_lock_level(0) -> 1"
    has_line "ABORT_set_lock_level(1) -> 0"
    ;;
open-customize)
    examples=$(dirname "$0")/../../examples
    run 0 open Velkor::CamUI::Customize --items "$examples/customize.items" \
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
    has_line "  Velkor::UICOMP_enum \"Dialog Item Type\""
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
*)
    fail "unknown case $case_name"
    ;;
esac
exit $failed
