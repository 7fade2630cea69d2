; The Windows installer: Propwright for the current user, without administrator rights, in
; %LOCALAPPDATA%\Programs\Propwright, with a Start menu shortcut, an entry in Apps & features
; and, when asked for, the folder in the user's PATH for propwright-gen.
;
; cmake/writewindowsinstaller.cmake builds it from the files of the Windows zip:
;   makensis -INPUTCHARSET UTF8 -WX -DVERSION=1.2.3 -DFILE_VERSION=1.2.3.0 -DCOPYRIGHT=...
;            -DSOURCE=<folder> -DICON=propwright.ico -DOUTFILE=<setup.exe> propwright.nsi
; -DCOMPRESSOR=... sets another compressor than solid LZMA, "none" none at all.
;
; A running Propwright is asked to be closed first (running.nsh); silently, Setup and the
; uninstaller then end with exit code 2, the installed version as it was.
;
; Switches: /S installs or uninstalls silently; /PATH ticks the PATH option (an upgrade keeps
; the choice of the install it replaces); the uninstaller's /REMOVESETTINGS ticks the removal
; of the user's code style setting, kept otherwise; /D=FOLDER, last and unquoted even with
; spaces, installs into FOLDER.

Unicode true
Target amd64-unicode
!ifndef COMPRESSOR
    !define COMPRESSOR "/SOLID lzma"
!endif
!if "${COMPRESSOR}" == "none"
    SetCompress off
!else
    SetCompressor ${COMPRESSOR}
!endif

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include Sections.nsh
!include "${__FILEDIR__}\userpath.nsh"
!include "${__FILEDIR__}\running.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Propwright"
; Where the program keeps its setting: QSettings of organisation Propwright, application
; propwright (ui/services/application.cpp).
!define SETTINGS_PARENT_KEY "Software\Propwright"
!define SETTINGS_KEY "${SETTINGS_PARENT_KEY}\propwright"

Name "Propwright"
OutFile "${OUTFILE}"
RequestExecutionLevel user
ManifestDPIAware true
InstallDir "$LOCALAPPDATA\Programs\Propwright"
; An upgrade goes where the installed version is.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Propwright ${VERSION}"

; Where an installed version is, and the PATH entry its Setup added, if any.
Var PreviousDir
Var PreviousPathEntry

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_SMALLDESC

!insertmacro MUI_PAGE_LICENSE "${SOURCE}\LICENSE.txt"
!insertmacro MUI_PAGE_COMPONENTS
!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipFolderOnUpgrade
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\propwright.exe"
!insertmacro MUI_PAGE_FINISH

!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.HideSpaceRequired
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES

; English first: the language for a Windows whose language is none of these. Setup and the
; uninstaller take Windows' display language when it is one of them.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "Russian"
!include "${__FILEDIR__}\strings.nsh"

VIProductVersion "${FILE_VERSION}"
VIFileVersion "${FILE_VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "Propwright"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "Propwright Setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${FILE_VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "the Propwright authors"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "${COPYRIGHT}"

; --- Setup ---------------------------------------------------------------------------------

Section "Propwright" SecProgram
    SectionIn RO
    ; Nothing changes while the program runs, neither here nor where the installed version is.
    Push "$INSTDIR"
    Call CloseRunning
    ${If} $PreviousDir != ""
    ${AndIf} $PreviousDir != "$INSTDIR"
        Push "$PreviousDir"
        Call CloseRunning
    ${EndIf}
    Call RemovePrevious

    SetOutPath "$INSTDIR"
    File "${SOURCE}\propwright.exe"
    File "${SOURCE}\propwright-gen.exe"
    File "${SOURCE}\README.txt"
    File "${SOURCE}\LICENSE.txt"
    File "${SOURCE}\THIRD-PARTY-NOTICES.txt"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateShortcut "$SMPROGRAMS\Propwright.lnk" "$INSTDIR\propwright.exe"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Propwright"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "the Propwright authors"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\propwright.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K /G=0" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section /o "$(SecPathName)" SecPath
    Push "$INSTDIR"
    Call AddToUserPath
    Pop $0
    ; The uninstaller takes out only an entry that Setup added: one the user had made stays.
    ${If} $0 == added
    ${OrIf} $PreviousPathEntry == "$INSTDIR"
        WriteRegStr HKCU "${UNINSTALL_KEY}" "PathEntry" "$INSTDIR"
    ${ElseIf} $0 == failed
        DetailPrint "$(PathNotChanged)"
    ${EndIf}
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
    !insertmacro MUI_DESCRIPTION_TEXT ${SecProgram} "$(SecProgramText)"
    !insertmacro MUI_DESCRIPTION_TEXT ${SecPath} "$(SecPathText)"
!insertmacro MUI_FUNCTION_DESCRIPTION_END

Function .onInit
    ReadRegStr $PreviousDir HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ReadRegStr $PreviousPathEntry HKCU "${UNINSTALL_KEY}" "PathEntry"
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/PATH" $1
    ${IfNot} ${Errors}
    ${OrIf} $PreviousPathEntry != ""
        !insertmacro SelectSection ${SecPath}
    ${EndIf}
FunctionEnd

; An upgrade replaces the installed version in its folder.
Function SkipFolderOnUpgrade
    ${If} $PreviousDir != ""
        Abort
    ${EndIf}
FunctionEnd

; The installed version's own uninstaller takes it away, silently and in place, keeping the
; user's setting: what it installed goes, even files that this version no longer has.
Function RemovePrevious
    ${If} $PreviousDir == ""
    ${OrIfNot} ${FileExists} "$PreviousDir\uninstall.exe"
        Return
    ${EndIf}
    ExecWait '"$PreviousDir\uninstall.exe" /S _?=$PreviousDir'
    Delete "$PreviousDir\uninstall.exe"
    RMDir "$PreviousDir"
FunctionEnd

; --- The uninstaller -----------------------------------------------------------------------

Section "un.Propwright" UnSecProgram
    SectionIn RO
    Push "$INSTDIR"
    Call un.CloseRunning
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "PathEntry"
    ${If} $0 != ""
        Push $0
        Call un.RemoveFromUserPath
        Pop $1
        ${IfThen} $1 == failed ${|} DetailPrint "$(PathNotChanged)" ${|}
    ${EndIf}

    Delete "$SMPROGRAMS\Propwright.lnk"
    Delete "$INSTDIR\propwright.exe"
    Delete "$INSTDIR\propwright-gen.exe"
    Delete "$INSTDIR\README.txt"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\THIRD-PARTY-NOTICES.txt"
    Delete "$INSTDIR\uninstall.exe"
    ; Only when empty: files the user put there stay.
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd

Section /o "un.$(UnSecSettingsName)" UnSecSettings
    DeleteRegKey HKCU "${SETTINGS_KEY}"
    DeleteRegKey /ifempty HKCU "${SETTINGS_PARENT_KEY}"
SectionEnd

!insertmacro MUI_UNFUNCTION_DESCRIPTION_BEGIN
    !insertmacro MUI_DESCRIPTION_TEXT ${UnSecProgram} "$(UnSecProgramText)"
    !insertmacro MUI_DESCRIPTION_TEXT ${UnSecSettings} "$(UnSecSettingsText)"
!insertmacro MUI_UNFUNCTION_DESCRIPTION_END

; Removing needs no space: the line that tells how much is left out.
Function un.HideSpaceRequired
    ShowWindow $mui.ComponentsPage.SpaceRequired ${SW_HIDE}
FunctionEnd

Function un.onInit
    ${GetParameters} $0
    ClearErrors
    ${un.GetOptions} $0 "/REMOVESETTINGS" $1
    ${IfNot} ${Errors}
        !insertmacro SelectSection ${UnSecSettings}
    ${EndIf}
FunctionEnd
