# Sourced by the benchmark scripts. budget NAME FIGURE LIMIT UNIT prints a line like those of the benchmark programs,
# for a figure that must be at most LIMIT, and sets `failed` to 1 when it is over.
failed=0
budget() {
    if awk -v figure="$2" -v limit="$3" 'BEGIN { exit !(figure <= limit) }'; then
        echo "ok   $1: $2 $4 (budget at most $3 $4)"
    else
        echo "FAIL $1: $2 $4 (budget at most $3 $4)"
        failed=1
    fi
}
