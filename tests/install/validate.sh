#!/bin/bash
# Runs a freedesktop validator over the program's data:
#   validate.sh desktop FILE    desktop-file-validate; its warnings fail too
#   validate.sh metainfo FILE   appstreamcli validate, offline
#   validate.sh tree PREFIX     appstreamcli validate-tree, offline: the
#                               installed metainfo together with the desktop
#                               file it launches
# Exits 77 (skipped) when the validator is not installed.

set -u
. "$(dirname "$0")/../support/checks.sh"

kind=${1:?usage: validate.sh desktop|metainfo|tree PATH}
path=${2:?usage: validate.sh desktop|metainfo|tree PATH}

case $kind in
desktop)
    need_tools desktop-file-validate
    [ -f "$path" ] || skip "$path is missing: its setup did not run"
    output=$(desktop-file-validate "$path" 2>&1)
    status=$?
    [ -n "$output" ] && echo "$output"
    if [ "$status" -ne 0 ] || grep -qE ': (error|warning): ' <<<"$output"; then
        fail "desktop-file-validate $path"
    else
        pass "desktop-file-validate $path"
    fi
    ;;
metainfo | tree)
    need_tools appstreamcli
    [ -e "$path" ] || skip "$path is missing: its setup did not run"
    command=validate
    [ "$kind" = tree ] && command=validate-tree
    if appstreamcli "$command" --no-net --explain "$path"; then
        pass "appstreamcli $command $path"
    else
        fail "appstreamcli $command $path"
    fi
    ;;
*)
    echo "unknown kind: $kind" >&2
    exit 2
    ;;
esac
finish
