# The host program's checks of the 32-bit flavour, read by
# tests/host/host-program.sh with its helpers (its fifth argument).
case "$case_name" in
classes)
    run 0 classes
    has_line "Velkor::CamUI::Cstd${tab}Velkor::UICOMP${tab}Velkor::CamUI::Cstd${tab}0x1200${tab}0x80000016${tab}19${tab}yes"
    grep -qE "^Velkor::CamUI::Vcr${tab}" "$work/out" || fail "no Vcr"
    # The flavour's animation block: seven attributes, no processor.
    grep -qE "^Velkor::CamUI::Animation${tab}Velkor::UICOMP${tab}.*${tab}0x1200${tab}[^$tab]*${tab}7${tab}" "$work/out" ||
        fail "no 32-bit Animation"
    # Only the replay and simulation blocks of the simulation folder are built.
    grep -qE "^Velkor::CamUI::(IsvControlPanel|SimKimAxis|FeatureTeaching)${tab}" "$work/out" &&
        fail "a class the flavour leaves out is registered"
    ;;
legacy-classes)
    run 0 classes
    grep -qE "^Velkor::CamUI::ToolDisplay${tab}Velkor::UICOMP${tab}Velkor::CamUI::ToolDisplay${tab}0x1200${tab}[^$tab]*${tab}16${tab}" \
        "$work/out" || fail "no tool display base"
    grep -qE "^Velkor::CamUI::MillToolDisplay${tab}Velkor::CamUI::ToolDisplay${tab}.*${tab}0${tab}" "$work/out" ||
        fail "no milling tool display"
    grep -qE "^Velkor::CamUI::TurnToolDisplay${tab}Velkor::CamUI::ToolDisplay${tab}.*${tab}0${tab}" "$work/out" ||
        fail "no turning tool display"
    ;;
replay)
    # The replay draws with the library's own milling tool display.
    # The flavour's VCR labels its buttons without a mask.
    examples=$(dirname "$0")/../../examples
    sed -e 's/Rewind to the Start/Rewind to Previous Operation/' -e 's/##08Step/Step/' \
        -e 's/Forward to the End/Forward to Next Operation/' "$examples/replay.script" >"$work/script"
    run 0 open Velkor::CamUI::Operation --log --items "$examples/replay.items" --host "$examples/replay.host" \
        --script "$work/script"
    grep -qE '^TLDSP_create\(0, 0, 1, ' "$work/out" || fail "no milling tool display object"
    grep -qE '^UI_CUTTER_display\(ptr, ptr, at ' "$work/out" || fail "the tool was not drawn"
    grep -qF 'at 14.3301, 2.5, 0, axis 0, 0, 1' "$work/out" || fail "the half circle was not replayed"
    grep -qE '^ToolDisplay::Display\(' "$work/out" && fail "the host's tool display drew"
    ;;
*)
    fail "unknown case $case_name"
    ;;
esac
