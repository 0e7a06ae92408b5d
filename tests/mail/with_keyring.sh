#!/bin/sh
# Runs a test inside a D-Bus session of its own with a freshly unlocked gnome-keyring (secrets
# component only), so that the desktop's real secret store is used without touching the user's.
# The keyring lives in a temporary home that is removed afterwards; the daemon ends with its bus.
set -e
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/runtime"
mkdir -p "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
dbus-run-session -- sh -c 'echo -n test-keyring | gnome-keyring-daemon --unlock --components=secrets >/dev/null && "$@"' \
    sh "$@"
