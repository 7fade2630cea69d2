#!/usr/bin/env bash
# A VBA class's defaults (Defaults.cls: strings of quotes, backslashes, line breaks, control
# characters and characters beyond ASCII, a negative and a wide hexadecimal number, a Boolean, a
# date, a product) give the same values in each language: the original run by LibreOffice
# Basic, and the class that propwright-gen --from-code --style gambas or vbnet writes of it, run
# by Gambas or by the .NET SDK. Each run prints every property's value, a string as its
# characters' codes, and must print expected.txt, the values that VBA gives those defaults.
# Usage: translated_defaults_test.sh vba SOFFICE
#        translated_defaults_test.sh gambas PROPWRIGHT_GEN GBC3 GBX3
#        translated_defaults_test.sh vbnet PROPWRIGHT_GEN DOTNET
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
language=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Compares what the run printed with what VBA gives.
compare() {
    if ! diff -u "$here/expected.txt" "$1"; then
        echo "the $language class's values differ from the VBA original's (above: - VBA, + $language)"
        if [ -f "$work/class.txt" ]; then
            echo "--- the class:"
            cat -n "$work/class.txt"
        fi
        exit 1
    fi
    echo "$(wc -l <"$here/expected.txt") defaults give in $language the values of the VBA original"
}

# The class written in the language, its defaults translated, with nothing noted.
translated() {
    local gen=$1 style=$2
    if ! "$gen" --from-code --strict --style "$style" "$here/Defaults.cls" >"$work/class.txt" \
        2>"$work/gen.log"; then
        echo "propwright-gen did not translate every default:"
        cat "$work/gen.log"
        exit 1
    fi
}

case $language in
vba)
    soffice=$1
    source "$here/../vba/libreoffice.sh"
    trap 'end_office; rm -rf "$work"' EXIT
    trap 'exit 143' TERM INT HUP
    mkdir -p "$work/modules" "$work/classes"
    results=$work/results.txt
    sed "s|RESULTS_FILE|$results|" "$here/../encapsulation/vba/Driver.bas" \
        >"$work/modules/Driver.bas"
    cp "$here/vba/Check.bas" "$work/modules/"
    cp "$here/Defaults.cls" "$work/classes/"
    run_modules "$work/modules" "$work/classes" 120 || exit 1
    if [ ! -f "$results" ] || [ "$(tail -n 1 "$results")" != end ]; then
        echo "the VBA class did not run in LibreOffice Basic:"
        cat "$results" 2>/dev/null || echo "(no results: LibreOffice did not run the driver)"
        office_log
        exit 1
    fi
    sed '$d' "$results" | tr -d '\r' >"$work/printed.txt"
    compare "$work/printed.txt"
    ;;
gambas)
    gen=$1 gbc3=$2 gbx3=$3
    translated "$gen" gambas
    project=$work/project
    mkdir -p "$project/.src"
    printf '# Gambas Project File 3.0\nTitle=TranslatedDefaults\nStartup=Main\n' \
        >"$project/.project"
    cp "$here/gambas/Main.module" "$project/.src/"
    { printf "' Gambas class file\n\n"; cat "$work/class.txt"; } >"$project/.src/Defaults.class"
    if ! "$gbc3" --all "$project" >"$work/compile.log" 2>&1; then
        echo "gbc3 rejected the translated class:"
        cat "$work/compile.log"
        cat -n "$project/.src/Defaults.class"
        exit 1
    fi
    "$gbx3" "$project" >"$work/printed.txt" 2>&1 || true
    compare "$work/printed.txt"
    ;;
vbnet)
    gen=$1 dotnet=$2
    translated "$gen" vbnet
    export LC_ALL=C
    export DOTNET_CLI_TELEMETRY_OPTOUT=1 DOTNET_NOLOGO=1 DOTNET_SKIP_FIRST_TIME_EXPERIENCE=1
    export DOTNET_CLI_WORKLOAD_UPDATE_NOTIFY_DISABLE=1 DOTNET_CLI_USE_MSBUILD_SERVER=0
    export MSBUILDDISABLENODEREUSE=1
    project=$work/project
    mkdir -p "$project"
    sdk=$("$dotnet" --version)
    # Built as tests/vbnet builds the generated classes: Option Strict On, warnings as errors
    # and no project-wide Imports; offline.
    cat >"$project/Check.vbproj" <<PROJECT
<Project Sdk="Microsoft.NET.Sdk">
  <PropertyGroup>
    <OutputType>Exe</OutputType>
    <TargetFramework>net${sdk%%.*}.0</TargetFramework>
    <RootNamespace></RootNamespace>
    <StartupObject>Main</StartupObject>
    <OptionStrict>On</OptionStrict>
    <OptionExplicit>On</OptionExplicit>
    <OptionInfer>Off</OptionInfer>
    <DisableImplicitNamespaceImports>true</DisableImplicitNamespaceImports>
    <TreatWarningsAsErrors>true</TreatWarningsAsErrors>
    <UseSharedCompilation>false</UseSharedCompilation>
  </PropertyGroup>
</Project>
PROJECT
    cat >"$project/NuGet.config" <<'CONFIG'
<?xml version="1.0" encoding="utf-8"?>
<configuration>
  <packageSources>
    <clear />
  </packageSources>
</configuration>
CONFIG
    cp "$here/vbnet/Main.vb" "$project/"
    { printf 'Public Class Defaults\r\n'; cat "$work/class.txt"; printf 'End Class\r\n'; } \
        >"$project/Defaults.vb"
    if ! "$dotnet" build "$project" --disable-build-servers -nodeReuse:false -clp:NoSummary \
        >"$work/build.log" 2>&1; then
        echo "the .NET SDK's compiler rejected the translated class:"
        grep -E 'error|warning' "$work/build.log" | sed "s|$project/||" | sort -u | head -n 40
        tr -d '\r' <"$project/Defaults.vb" | cat -n
        exit 1
    fi
    "$dotnet" run --project "$project" --no-build >"$work/printed.txt" 2>&1 || true
    compare "$work/printed.txt"
    ;;
*)
    echo "unknown language $language: expected vba, gambas or vbnet" >&2
    exit 2
    ;;
esac
