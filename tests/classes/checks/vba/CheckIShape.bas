Option VBASupport 1
Option Explicit

Public Sub Run(iFile As Integer)
    Dim s As IShape
    Set s = New IShape
    Expect iFile, s.Name = "" And s.Area() = 0, "IShape: the interface's empty members"
End Sub
