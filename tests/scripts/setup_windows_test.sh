#!/usr/bin/env bash
# scripts/setup-windows.sh and the folder PROPWRIGHT_QT_MINGW names: a folder that holds files
# and is not a kit, or a file, is refused at once with status 2, before anything is installed or
# built, and nothing there is removed or changed; an empty folder, a missing one and a kit are
# taken (a kit kept). The taken cases run with --check, which stops before installing.
# Every command the script could install or build with is a stand-in that notes its call, so
# a refusal that came late shows, and nothing is installed or built here.
# Usage: setup_windows_test.sh SOURCE_DIR
set -uo pipefail
source_dir=$(realpath "${1:?usage: setup_windows_test.sh SOURCE_DIR}")
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

stubs=$work/stubs
calls=$work/calls
mkdir -p "$stubs"
for tool in apt-get apt sudo dpkg dpkg-query cmake ninja tar sed mv rm; do
    printf '#!/bin/sh\necho "%s $*" >>"%s"\nexit 0\n' "$tool" "$calls" >"$stubs/$tool"
    chmod +x "$stubs/$tool"
done

# listing DIR: every path under DIR with its type, size and checksum, to compare before and after.
listing() {
    (cd "$1" && find . -printf '%y %s %p\n' | sort && find . -type f -exec md5sum {} + | sort)
}

# run_case NAME MAKE EXPECTED_STATUS EXPECTED_MESSAGE [ARGS...]: makes the target with the
# function MAKE, runs the script on it with ARGS, and checks the status, the message and that
# the target is as it was.
run_case() {
    local name=$1 make=$2 expected_status=$3 expected_message=$4
    shift 4
    local root=$work/$name
    mkdir -p "$root/home"
    local target=$root/place/kit
    mkdir -p "$root/place"
    "$make" "$target"
    local before after status output
    before=$(listing "$root/place")
    : >"$calls"
    output=$(HOME=$root/home PATH="$stubs:$PATH" PROPWRIGHT_QT_MINGW=$target \
        bash "$source_dir/scripts/setup-windows.sh" "$@" 2>&1)
    status=$?
    after=$(listing "$root/place")
    [ "$status" -eq "$expected_status" ] || fail "$name: status $status, expected $expected_status: $output"
    grep -qF -- "$expected_message" <<<"$output" || fail "$name: the message does not say '$expected_message': $output"
    [ "$before" = "$after" ] || fail "$name: the target changed
before:
$before
after:
$after"
    [ ! -s "$calls" ] || fail "$name: the script ran $(tr '\n' ';' <"$calls")before it decided"
    echo "$name: status $status"
}

make_nothing() { :; }
make_empty_folder() { mkdir "$1"; }
make_folder_with_files() {
    mkdir -p "$1/notes" && echo "a user's text" >"$1/notes/todo.txt" && echo data >"$1/data.bin"
}
make_kit() {
    mkdir -p "$1/lib/cmake/Qt6" "$1/bin" && echo '# Qt' >"$1/lib/cmake/Qt6/Qt6Config.cmake" && echo tool >"$1/bin/qmake"
}
make_file() { echo "a user's file" >"$1"; }
make_hidden_file_only() { mkdir "$1" && echo x >"$1/.keep"; }
make_link_to_folder_with_files() {
    mkdir -p "$1.real" && echo kept >"$1.real/file.txt" && ln -s "$1.real" "$1"
}

run_case refuses_a_folder_with_files make_folder_with_files 2 "holds files and is not a Qt kit"
run_case refuses_a_folder_with_a_hidden_file make_hidden_file_only 2 "holds files and is not a Qt kit"
run_case refuses_a_link_to_a_folder_with_files make_link_to_folder_with_files 2 "holds files and is not a Qt kit"
run_case refuses_a_file make_file 2 "is not a folder"
run_case takes_an_empty_folder make_empty_folder 0 "would build the Qt kit into the empty folder" --check
run_case takes_a_missing_folder make_nothing 0 "would build the Qt kit into" --check
run_case keeps_a_kit make_kit 0 "would keep the Qt kit in" --check
# A mistyped option is a usage error before anything else, not a build.
run_case refuses_an_unknown_option make_folder_with_files 2 "usage:" --rebuild

[ "$failures" -eq 0 ] || exit 1
echo "setup-windows.sh refuses what is not its own and touches nothing before it decides"
