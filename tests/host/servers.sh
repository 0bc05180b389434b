#!/bin/sh
# The test run's two servers, which load the libraries once for all the
# host program's cases: `tessaro-host sessions`, one with the library
# ("plain"), one with the test support library ("test"). Each case then
# forks its own session from them (host-program.sh, start_session).
# usage: servers.sh start FOLDER PROGRAM TEST-LIBRARY | servers.sh stop FOLDER
# A server's output goes to FOLDER/NAME.log, its exit status to
# FOLDER/NAME.status; stop fails on a server that ended otherwise than with 0.
set -u
action=$1
folder=$2
names="plain test"

# ended NAME: true once the server NAME's status is written.
ended() { [ -s "$folder/$1.status" ]; }

# gone NAME: stops what is left of an earlier run's server NAME.
gone()
{
    [ -s "$folder/$1.group" ] || return 0
    group=$(cat "$folder/$1.group")
    case $group in '' | *[!0-9]*) return 0 ;; esac
    # Only a group that is still a servers' group: its number may be another's now.
    grep -qF "$folder/$1.control" "/proc/$group/cmdline" 2>/dev/null && kill -TERM "-$group" 2>/dev/null
    rm -f "$folder/$1.group"
}

# tell SECONDS NAME LINE: a line to the server's control, within SECONDS: a
# server that is gone, or not yet loaded, has no reader.
tell() { timeout "$1" sh -c 'printf "%s\n" "$1" >"$2"' sh "$3" "$folder/$2.control"; }

case $action in
start)
    program=$3
    test_library=$4
    mkdir -p "$folder" || exit 1
    for name in $names; do
        gone "$name"
        rm -f "$folder/$name.control" "$folder/$name.status" "$folder/$name.log"
        mkfifo "$folder/$name.control" || exit 1
        case $name in
        plain) set -- ;;
        test) set -- --test-library "$test_library" ;;
        esac
        # In a group of its own, with no descriptor of ctest's: ctest waits
        # for this entry's output, not for the servers. Bound at load, so
        # that no session binds a function again on its first call.
        LD_BIND_NOW=1 setsid sh -c 'echo $$ >"$1/$2.group"; shift 2; "$@"; echo $? >"$0"' \
            "$folder/$name.status" "$folder" "$name" "$program" "$@" sessions "$folder/$name.control" \
            </dev/null >"$folder/$name.log" 2>&1 &
    done
    # Ready once its control has a reader: it opens it after loading.
    status=0
    for name in $names; do
        if ! tell 120 "$name" ""; then
            echo "FAIL: the $name server is not ready:" >&2
            sed 's/^/    /' "$folder/$name.log" >&2
            status=1
        fi
    done
    exit $status
    ;;
stop)
    status=0
    for name in $names; do
        [ -p "$folder/$name.control" ] || continue
        tell 10 "$name" stop
        waited=0
        while ! ended "$name" && [ $waited -lt 600 ]; do
            sleep 0.1
            waited=$((waited + 1))
        done
        if [ "$(cat "$folder/$name.status" 2>/dev/null)" != 0 ]; then
            echo "FAIL: the $name server ended with status $(cat "$folder/$name.status" 2>/dev/null || echo '(none)'):" >&2
            sed 's/^/    /' "$folder/$name.log" >&2
            gone "$name"
            status=1
        fi
        rm -f "$folder/$name.control" "$folder/$name.group"
    done
    exit $status
    ;;
*)
    echo "usage: servers.sh start FOLDER PROGRAM TEST-LIBRARY | servers.sh stop FOLDER" >&2
    exit 2
    ;;
esac
