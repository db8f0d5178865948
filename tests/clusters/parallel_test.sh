#!/usr/bin/env bash
# The GNU parallel examples of doc/clusters.md, run as printed: on this
# machine's cores, and in a shared folder through parallel's own host list
# (-S :, this machine; there is no ssh server to reach here). Each must give
# the single process's aggregate, byte for byte, and a plot.
# Usage: parallel_test.sh BIN_DIR DOC
set -euo pipefail
bin=$(realpath "$1")
doc=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/doc_blocks.sh"
command -v parallel >/dev/null || { echo "parallel_test: GNU parallel is not installed (script/bootstrap)" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/junction-parallel-XXXXXX")
trap 'rm -rf "$work"' EXIT
export PATH="$bin:$PATH"

sweep=$(doc_sweep "$doc")
[ -n "$sweep" ] || { echo "parallel_test: no sweep=... line in $doc" >&2; exit 1; }
# shellcheck disable=SC2086 # the doc's words, split as the doc splits them
junction-sim $sweep --jobs 3 --aggregate "$work/expected.csv"

for name in parallel-local parallel-shared; do
    mkdir "$work/$name"
    block=$(doc_block "$doc" run "$name")
    (cd "$work/$name" && bash -euo pipefail -c "$block") || { echo "parallel_test: $name failed" >&2; exit 1; }
    cmp "$work/expected.csv" "$work/$name/aggregate.csv" \
        || { echo "parallel_test: $name: the aggregate differs from the single process's" >&2; exit 1; }
    [ -s "$work/$name/flow.png" ] || { echo "parallel_test: $name: no plot" >&2; exit 1; }
    echo "parallel_test: $name: the shards' aggregate is the single process's"
done
