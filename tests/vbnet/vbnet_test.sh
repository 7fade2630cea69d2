#!/usr/bin/env bash
# Generated VB.NET classes, compiled by the .NET SDK's compiler and run: random property tables
# (vbnet_cases) written by propwright-gen --style vbnet, each into a Class ... End Class file,
# with the checking program's Main module, in one project built under Option Strict On with
# warnings as errors, the documentation comments checked, and no project-wide Imports, so that
# every framework name in the code must be written in full. Offline: no package source.
# Usage: vbnet_test.sh PROPWRIGHT_GEN VBNET_CASES DOTNET
set -euo pipefail

gen=$1 cases=$2 dotnet=$3
if [ ! -x "$dotnet" ]; then
    echo "dotnet not found (the .NET SDK; scripts/setup.sh says how to install it)" >&2
    exit 1
fi
seed=${PROPWRIGHT_VBNET_SEED:-20261217}
echo "seed $seed (set PROPWRIGHT_VBNET_SEED to repeat another)"

# A point before the decimals of EPOCHREALTIME, and the SDK's messages in English.
export LC_ALL=C
export DOTNET_CLI_TELEMETRY_OPTOUT=1 DOTNET_NOLOGO=1 DOTNET_SKIP_FIRST_TIME_EXPERIENCE=1
export DOTNET_CLI_WORKLOAD_UPDATE_NOTIFY_DISABLE=1 DOTNET_CLI_USE_MSBUILD_SERVER=0
export MSBUILDDISABLENODEREUSE=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
project=$work/project
mkdir -p "$work/tables" "$project"

# The framework of the SDK that builds it: 10.0.401 builds net10.0.
sdk=$("$dotnet" --version)
framework=net${sdk%%.*}.0

cat >"$project/Check.vbproj" <<PROJECT
<Project Sdk="Microsoft.NET.Sdk">
  <PropertyGroup>
    <OutputType>Exe</OutputType>
    <TargetFramework>$framework</TargetFramework>
    <RootNamespace></RootNamespace>
    <StartupObject>Main</StartupObject>
    <OptionStrict>On</OptionStrict>
    <OptionExplicit>On</OptionExplicit>
    <OptionInfer>Off</OptionInfer>
    <DisableImplicitNamespaceImports>true</DisableImplicitNamespaceImports>
    <GenerateDocumentationFile>true</GenerateDocumentationFile>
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

"$cases" "$work/tables" "$project/Main.vb" "$seed"
for table in "$work/tables"/*.json; do
    class=$(basename "$table" .json)
    {
        printf 'Public Class %s\r\n' "$class"
        "$gen" --style vbnet "$table"
        printf 'End Class\r\n'
    } >"$project/$class.vb"
done
classes=$(find "$work/tables" -name '*.json' | wc -l)

# Seconds since a start taken from EPOCHREALTIME, to a tenth.
since() { awk -v from="$1" -v to="$EPOCHREALTIME" 'BEGIN { printf "%.1f", to - from }'; }

started=$EPOCHREALTIME
if ! "$dotnet" build "$project" --disable-build-servers -nodeReuse:false -clp:NoSummary \
    >"$work/build.log" 2>&1; then
    echo "the .NET SDK's compiler rejected the generated code:"
    grep -E 'error|warning' "$work/build.log" | sed "s|$project/||" | sort -u | head -n 40
    for class in $(grep -o '\bClass[0-9]\+\.vb\b' "$work/build.log" | sort -u -V); do
        echo "--- ${class%.vb}.json"
        cat "$work/tables/${class%.vb}.json"
        echo "--- $class"
        tr -d '\r' <"$project/$class" | cat -n
    done
    exit 1
fi
built=$(since "$started")

started=$EPOCHREALTIME
status=0
output=$("$dotnet" run --project "$project" --no-build 2>&1) || status=$?
ran=$(since "$started")
if [ "$status" -ne 0 ] || ! grep -q ' 0 failed$' <<<"$output"; then
    echo "the generated classes did not behave:"
    echo "$output"
    exit 1
fi
echo "$classes classes built in ${built}s and run in ${ran}s: $(tail -n 1 <<<"$output")"
