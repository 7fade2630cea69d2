Option VBASupport 1
Option Explicit

' LibreOffice keeps a class's Public Enum to the class: the levels are given by their values
' (llError 1, llInfo 3, llDebug 4).
Public Sub Run(iFile As Integer)
    Dim l As Logger
    Set l = New Logger
    Expect iFile, l.Level = 3 And l.MaxLines = 200 And l.Enabled, "Logger: the defaults"
    Expect iFile, l.Source = "Général", "Logger: the default source, from a Windows-1252 text: " & l.Source
    l.Log 3, "one"
    l.Log 4, "dropped: above the level"
    l.Level = 4
    l.Log 4, "two"
    l.Log 1, "three"
    Expect iFile, l.Count = 3, "Logger: three lines kept, " & l.Count
    l.MaxLines = 2
    Expect iFile, l.Count = 2, "Logger: MaxLines drops the oldest"
    On Error Resume Next
    l.MaxLines = 0
    Expect iFile, Err.Number = 380 And l.MaxLines = 2, "Logger: MaxLines refuses 0"
    On Error GoTo 0
    l.Enabled = False
    l.Log 1, "not logged"
    Expect iFile, l.Count = 2, "Logger: nothing logged when disabled"
    Expect iFile, l.LevelName(2) = "WARN", "Logger: the level names"
    l.Clear
    Expect iFile, l.Count = 0, "Logger: Clear"
End Sub
