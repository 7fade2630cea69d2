#!/usr/bin/env bash
# vba_rules on class modules that keep VBA's rules and on ones that each break one: the first
# must pass, the others fail with the fault named. The cases are in rules_cases.txt.
# Usage: vba_rules_test.sh VBA_RULES RULES_CASES
set -euo pipefail

rules=$1 cases=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Splits the cases into files case1.cls… with CR LF line ends (a bare LF where {LF} stands),
# and case1.expect… holding "ok" or the fault's text.
awk -v dir="$work" '
    /^=== (ok|fault): / {
        n++
        file = dir "/case" n ".cls"
        printf "" > file
        kind = $2; sub(/:$/, "", kind)
        text = $0; sub(/^=== (ok|fault): /, "", text)
        print (kind == "ok" ? "ok" : "fault") > (dir "/case" n ".kind")
        print text > (dir "/case" n ".expect")
        next
    }
    n && !/^#/ { lines[n] = lines[n] $0 "\n" }
    END {
        for (i = 1; i <= n; i++) {
            body = lines[i]
            sub(/\n+$/, "\n", body)
            gsub(/\n/, "\r\n", body)
            gsub(/\{LF\}\r\n/, "\n", body)
            printf "%s", body > (dir "/case" i ".cls")
        }
    }' "$cases"

failed=0 count=0
for kind in "$work"/case*.kind; do
    c=${kind%.kind}
    expect=$(cat "$c.expect")
    count=$((count + 1))
    status=0
    "$rules" "$c.cls" >"$c.out" 2>&1 || status=$?
    if [ "$(cat "$kind")" = ok ]; then
        if [ "$status" -ne 0 ]; then
            echo "FAILED: $expect: vba_rules found faults:"
            cat "$c.out"
            failed=$((failed + 1))
        fi
    elif [ "$status" -ne 1 ] || ! grep -qF -- "$expect" "$c.out"; then
        echo "FAILED: vba_rules (status $status) did not say: $expect"
        sed 's/^/    /' "$c.out"
        failed=$((failed + 1))
    fi
done
echo "vba_rules: $((count - failed)) of $count cases as expected"
[ "$failed" -eq 0 ]
