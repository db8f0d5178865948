# Blocks of doc/clusters.md, cut out as they are printed there: the fenced
# block that follows a line "<!-- run: NAME -->" or "<!-- file: NAME -->".
# Sourced by the cluster tests.

# doc_block DOC KIND NAME: the block's lines, on standard output; fails when
# the doc has no such block.
doc_block() {
    local doc=$1 kind=$2 name=$3 text
    text=$(awk -v mark="<!-- $kind: $name -->" '
        $0 == mark { found = 1; next }
        found == 1 && /^```/ { found = 2; next }
        found == 2 && /^```/ { exit }
        found == 2 { print }
    ' "$doc")
    if [ -z "$text" ]; then
        echo "no block '$kind: $name' in $doc" >&2
        return 1
    fi
    printf '%s\n' "$text"
}

# The sweep that every example of the doc runs, as the single process runs it.
doc_sweep() {
    local doc=$1
    doc_block "$doc" run parallel-local | sed -n 's/^sweep="\(.*\)"$/\1/p'
}
