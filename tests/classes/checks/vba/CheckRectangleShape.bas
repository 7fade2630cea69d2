Option VBASupport 1
Option Explicit

' LibreOffice takes Implements without acting on it: the class's own members are checked.
Public Sub Run(iFile As Integer)
    Dim r As RectangleShape
    Set r = New RectangleShape
    Expect iFile, r.Width = 10 And r.Height = 5 And r.Caption = "Rectangle" And r.Area = 50, "RectangleShape: the defaults"
    r.Width = 3
    r.Height = 4
    Expect iFile, r.Area = 12, "RectangleShape: the area"
    On Error Resume Next
    r.Height = 0
    Expect iFile, Err.Number = 380 And r.Height = 4, "RectangleShape: no height of 0"
    On Error GoTo 0
End Sub
