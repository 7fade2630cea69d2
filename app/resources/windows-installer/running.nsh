; Before Setup or the uninstaller changes a file, neither program may be running from the
; folder: Windows refuses to open a running program's file for writing (and to replace or
; delete it), which is how a running one is found. The user is asked to close it and choose
; Retry; Cancel, and any silent run (/S), ends with exit code 2 and nothing changed.

; Defines ${un}CloseRunning, which takes the folder from the stack.
!macro PROPWRIGHT_CLOSE_RUNNING un
    Function ${un}CloseRunning
        Exch $R0
        Push $R1
        retry:
        StrCpy $R1 "$R0\propwright.exe"
        Call ${un}IsLocked
        StrCmp $R1 "" 0 running
        StrCpy $R1 "$R0\propwright-gen.exe"
        Call ${un}IsLocked
        StrCmp $R1 "" done running
        running:
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(ProgramRunning)" /SD IDCANCEL IDRETRY retry
        SetErrorLevel 2
        Quit
        done:
        Pop $R1
        Pop $R0
    FunctionEnd

    ; $R1: a file's path in, "" out unless it exists and cannot be opened for writing. Opened
    ; for appending, nothing is written: the file stays as it was, its date too.
    Function ${un}IsLocked
        Push $0
        ${If} ${FileExists} "$R1"
            ClearErrors
            FileOpen $0 "$R1" a
            ${If} ${Errors}
                Pop $0
                Return
            ${EndIf}
            FileClose $0
        ${EndIf}
        StrCpy $R1 ""
        Pop $0
    FunctionEnd
!macroend
!insertmacro PROPWRIGHT_CLOSE_RUNNING ""
!insertmacro PROPWRIGHT_CLOSE_RUNNING "un."
