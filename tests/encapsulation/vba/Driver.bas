Option Explicit

' Runs the check, writing its results to RESULTS_FILE (the runner puts the path in).
Sub Main
    Dim iFile As Integer
    iFile = FreeFile
    Open "RESULTS_FILE" For Output As #iFile
    On Error GoTo Failed
    BasicLibraries.LoadLibrary("Checks")
    Checks.Check.Run(iFile)
    Print #iFile, "end"
    GoTo Done
Failed:
    Print #iFile, "failed: error " & Err & " (" & Error$ & ")"
Done:
    Close #iFile
    StarDesktop.terminate
End Sub
