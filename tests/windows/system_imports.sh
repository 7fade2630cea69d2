# Sourced by the executable checks: the system's own DLLs, and the API sets that stand for
# them; Qt and the compiler's runtime are linked into the programs.
system_dll='^(advapi32|authz|comdlg32|d3d9|d3d11|dwmapi|dwrite|dxgi|gdi32|imm32|kernel32|msvcrt|netapi32|ole32|oleaut32|setupapi|shcore|shell32|shlwapi|user32|userenv|uxtheme|version|winmm|ws2_32|wtsapi32|api-ms-win-[a-z0-9-]+)\.dll$'

# check_system_imports HEADERS: fails (with the caller's fail) for each DLL the objdump
# headers import that is not the system's.
check_system_imports() {
    while read -r dll; do
        grep -qiE "$system_dll" <<<"$dll" || fail "imports $dll, which is not a DLL of the system"
    done < <(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$1")
}
