; The user's PATH (HKCU\Environment, value Path) as Setup changes it: one entry, the install
; folder, added at the end and taken out again leaving the rest of the value as it was,
; character for character, with its type (REG_EXPAND_SZ or REG_SZ) kept. An entry already
; there, in any case of letters, is not added twice.
;
; The value is read and written through the registry API into a buffer of its own: a PATH
; can be longer than NSIS's strings (1024 characters), and going through a string would cut
; it short. Only the entry itself is ever an NSIS string.
;
;   Push ENTRY / Call AddToUserPath / Pop RESULT         RESULT: added, present or failed
;   Push ENTRY / Call un.RemoveFromUserPath / Pop RESULT RESULT: removed, absent or failed
;
; Both tell running programs that the environment changed (WM_SETTINGCHANGE), so that a
; command prompt opened from Explorer afterwards sees the new PATH.

!include LogicLib.nsh
!include WinCore.nsh
!include WinMessages.nsh

!define USERPATH_ACCESS 3 ; KEY_QUERY_VALUE | KEY_SET_VALUE
!define USERPATH_SEPARATOR 59 ; ';'
!define USERPATH_IGNORE_CASE 1 ; CompareStringOrdinal: folder names compare as Windows does
!define USERPATH_EQUAL 2 ; CSTR_EQUAL

; Saves $R0-$R9 under the argument on the stack and leaves the argument in $R9.
!macro USERPATH_ENTER
    Exch $R9
    Push $R0
    Push $R1
    Push $R2
    Push $R3
    Push $R4
    Push $R5
    Push $R6
    Push $R7
    Push $R8
!macroend

; Restores $R0-$R9 and leaves the result, $R8, on the stack.
!macro USERPATH_LEAVE
    StrCpy $R9 $R8
    Pop $R8
    Pop $R7
    Pop $R6
    Pop $R5
    Pop $R4
    Pop $R3
    Pop $R2
    Pop $R1
    Pop $R0
    Exch $R9
!macroend

!macro USERPATH_FUNCTIONS UN

; Opens the key and reads the value, with room for one more entry of $R9's length.
; Out: $R0 the key (0: not opened), $R1 the value in a buffer (0: there is no value),
; $R2 its type, $R3 0 when the value could be read and may be written back.
Function ${UN}UserPathRead
    StrCpy $R1 0
    StrCpy $R2 ${REG_EXPAND_SZ}
    System::Call 'advapi32::RegCreateKeyExW(p ${HKEY_CURRENT_USER}, w "Environment", i 0, p 0, i 0, \
        i ${USERPATH_ACCESS}, p 0, *p .R0, p 0) i .R3'
    ${If} $R3 <> 0
        StrCpy $R0 0
        Return
    ${EndIf}
    System::Call 'advapi32::RegQueryValueExW(p R0, w "Path", p 0, *i .R2, p 0, *i .R4) i .R3'
    ${If} $R3 = 2 ; ERROR_FILE_NOT_FOUND: no PATH of the user's own yet
        StrCpy $R2 ${REG_EXPAND_SZ}
        StrCpy $R3 0
        Return
    ${EndIf}
    ${If} $R3 <> 0
        Return
    ${EndIf}
    ; A value of another type is not a list of folders that Setup can add to.
    ${If} $R2 <> ${REG_EXPAND_SZ}
    ${AndIf} $R2 <> ${REG_SZ}
        StrCpy $R3 1
        Return
    ${EndIf}
    ; The value, the entry and its separator, and two terminating zeros: the value need not
    ; end with one. The buffer starts zeroed.
    StrLen $R5 $R9
    IntOp $R5 $R5 + 3
    IntOp $R5 $R5 * 2
    IntOp $R5 $R5 + $R4
    System::Alloc $R5
    Pop $R1
    System::Call 'advapi32::RegQueryValueExW(p R0, w "Path", p 0, *i .R2, p R1, *i R4R4) i .R3'
FunctionEnd

; Finds the entry $R9 among the value's entries in $R1. Out: $R5 its first character's
; address, or 0.
Function ${UN}UserPathFind
    StrLen $R6 $R9
    StrCpy $R5 0
    StrCpy $R7 $R1
    ${Do}
        System::Call 'shlwapi::StrChrW(p R7, i ${USERPATH_SEPARATOR}) p .R4'
        ${If} $R4 P= 0
            System::Call 'kernel32::lstrlenW(p R7) i .R8'
        ${Else}
            IntPtrOp $R8 $R4 - $R7
            IntOp $R8 $R8 / 2
        ${EndIf}
        System::Call 'kernel32::CompareStringOrdinal(p R7, i R8, w R9, i R6, \
            i ${USERPATH_IGNORE_CASE}) i .R3'
        ${If} $R3 = ${USERPATH_EQUAL}
            StrCpy $R5 $R7
            Return
        ${EndIf}
        ${If} $R4 P= 0
            Return
        ${EndIf}
        IntPtrOp $R7 $R4 + 2
    ${Loop}
FunctionEnd

; Writes the buffer $R1 back as the value, of type $R2; an empty value is deleted. Out: $R3
; 0 on success.
Function ${UN}UserPathWrite
    System::Call 'kernel32::lstrlenW(p R1) i .R4'
    ${If} $R4 = 0
        System::Call 'advapi32::RegDeleteValueW(p R0, w "Path") i .R3'
    ${Else}
        IntOp $R4 $R4 + 1
        IntOp $R4 $R4 * 2
        System::Call 'advapi32::RegSetValueExW(p R0, w "Path", i 0, i R2, p R1, i R4) i .R3'
    ${EndIf}
FunctionEnd

Function ${UN}UserPathClose
    ${If} $R1 P<> 0
        System::Free $R1
    ${EndIf}
    ${If} $R0 P<> 0
        System::Call 'advapi32::RegCloseKey(p R0)'
    ${EndIf}
FunctionEnd

!macroend

!insertmacro USERPATH_FUNCTIONS ""
!insertmacro USERPATH_FUNCTIONS "un."

Function AddToUserPath
    !insertmacro USERPATH_ENTER
    StrCpy $R8 failed
    Call UserPathRead
    ${If} $R3 = 0
        ${If} $R1 P= 0
            ; No value yet: the entry becomes the user's PATH.
            StrLen $R4 $R9
            IntOp $R4 $R4 + 1
            IntOp $R4 $R4 * 2
            System::Call 'advapi32::RegSetValueExW(p R0, w "Path", i 0, i R2, w R9, i R4) i .R3'
            ${IfThen} $R3 = 0 ${|} StrCpy $R8 added ${|}
        ${Else}
            Call UserPathFind
            ${If} $R5 P<> 0
                StrCpy $R8 present
            ${Else}
                ; "A;B" becomes "A;B;entry", and "A;B;" "A;B;entry;": no empty entry, which
                ; some programs stop at, and taking the entry away with the separator before
                ; it gives back exactly the value as it was.
                System::Call 'kernel32::lstrlenW(p R1) i .R4'
                ${If} $R4 = 0
                    System::Call 'kernel32::lstrcatW(p R1, w R9)'
                ${Else}
                    IntOp $R4 $R4 - 1
                    IntOp $R4 $R4 * 2
                    IntPtrOp $R4 $R1 + $R4
                    System::Call '*$R4(&i2 .R4)'
                    ${If} $R4 = ${USERPATH_SEPARATOR}
                        System::Call 'kernel32::lstrcatW(p R1, w R9)'
                        System::Call 'kernel32::lstrcatW(p R1, w ";")'
                    ${Else}
                        System::Call 'kernel32::lstrcatW(p R1, w ";")'
                        System::Call 'kernel32::lstrcatW(p R1, w R9)'
                    ${EndIf}
                ${EndIf}
                Call UserPathWrite
                ${IfThen} $R3 = 0 ${|} StrCpy $R8 added ${|}
            ${EndIf}
        ${EndIf}
    ${EndIf}
    Call UserPathClose
    ${If} $R8 == added
        SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
    ${EndIf}
    !insertmacro USERPATH_LEAVE
FunctionEnd

Function un.RemoveFromUserPath
    !insertmacro USERPATH_ENTER
    StrCpy $R8 failed
    Call un.UserPathRead
    ${If} $R3 = 0
        StrCpy $R8 absent
        ${If} $R1 P<> 0
            Call un.UserPathFind
        ${Else}
            StrCpy $R5 0
        ${EndIf}
        ${If} $R5 P<> 0
            ; The entry and one separator go: the one before it, or, for the first entry,
            ; the one after it.
            StrLen $R6 $R9
            IntOp $R6 $R6 * 2
            IntPtrOp $R7 $R5 + $R6
            System::Call '*$R7(&i2 .R4)'
            ${If} $R5 P<> $R1
                IntPtrOp $R5 $R5 - 2
            ${ElseIf} $R4 = ${USERPATH_SEPARATOR}
                IntPtrOp $R7 $R7 + 2
            ${EndIf}
            System::Call 'kernel32::lstrlenW(p R7) i .R4'
            IntOp $R4 $R4 + 1
            IntOp $R4 $R4 * 2
            System::Call 'kernel32::RtlMoveMemory(p R5, p R7, p R4)'
            Call un.UserPathWrite
            ${If} $R3 = 0
                StrCpy $R8 removed
            ${Else}
                StrCpy $R8 failed
            ${EndIf}
        ${EndIf}
    ${EndIf}
    Call un.UserPathClose
    ${If} $R8 == removed
        SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
    ${EndIf}
    !insertmacro USERPATH_LEAVE
FunctionEnd
