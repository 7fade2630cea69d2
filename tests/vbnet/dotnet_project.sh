# Sourced by the tests that build VB.NET with the .NET SDK: a quiet SDK that talks to no server
# and no package feed, and a console project in the folder given whose code is held to Option
# Strict, Explicit and no Infer, with its documentation comments checked and every warning an
# error. "$dotnet" names the SDK's program.
#     make_vb_project FOLDER NAME [ITEMS]   ITEMS: more of the project's XML, such as imports
export LC_ALL=C
export DOTNET_CLI_TELEMETRY_OPTOUT=1 DOTNET_NOLOGO=1 DOTNET_SKIP_FIRST_TIME_EXPERIENCE=1
export DOTNET_CLI_WORKLOAD_UPDATE_NOTIFY_DISABLE=1 DOTNET_CLI_USE_MSBUILD_SERVER=0
export MSBUILDDISABLENODEREUSE=1

make_vb_project() {
    local folder=$1 name=$2 items=${3:-}
    mkdir -p "$folder"
    # The framework of the SDK that builds it: 10.0.401 builds net10.0.
    local sdk
    sdk=$("$dotnet" --version)
    cat >"$folder/$name.vbproj" <<PROJECT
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
    <GenerateDocumentationFile>true</GenerateDocumentationFile>
    <TreatWarningsAsErrors>true</TreatWarningsAsErrors>
    <UseSharedCompilation>false</UseSharedCompilation>
  </PropertyGroup>$items
</Project>
PROJECT
    cat >"$folder/NuGet.config" <<'CONFIG'
<?xml version="1.0" encoding="utf-8"?>
<configuration>
  <packageSources>
    <clear />
  </packageSources>
</configuration>
CONFIG
}

# The project built, quietly; its log in the file given.
build_vb_project() {
    "$dotnet" build "$1" --disable-build-servers -nodeReuse:false -clp:NoSummary >"$2" 2>&1
}
