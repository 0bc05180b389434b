#!/bin/sh
# Installs the Debian packages named that are missing (as root), or names them.
missing=""
for package in "$@"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)
    case "$status" in
        *"install ok installed"*) ;;
        *) missing="$missing $package" ;;
    esac
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
    echo "missing Debian packages:$missing (install them as root: apt-get install$missing)" >&2
    exit 1
fi
echo "installing:$missing"
apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
