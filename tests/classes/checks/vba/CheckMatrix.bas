Option VBASupport 1
Option Explicit

' LibreOffice passes a Property Let's arguments wrongly when it has more than the value, so
' Cell is only read here and Multiply (which writes cells) is not called. It does not cut a
' String * n to its length either.
Public Sub Run(iFile As Integer)
    Dim a As Matrix
    Set a = New Matrix
    Expect iFile, a.Rows = 1 And a.Cols = 1 And a.IsSquare, "Matrix: starts 1 by 1"
    a.Resize 2, 3
    Expect iFile, a.Rows = 2 And a.Cols = 3 And Not a.IsSquare And a.Cell(2, 3) = 0, "Matrix: resized to 2 by 3"
    a.Name = "A"
    Expect iFile, RTrim$(a.Name) = "A", "Matrix: the name"
    On Error Resume Next
    a.MakeIdentity
    Expect iFile, Err.Number = 5, "Matrix: no identity for a 2 by 3 matrix"
    On Error GoTo 0
    a.Resize 3, 3
    a.MakeIdentity
    Expect iFile, a.Trace() = 3 And a.Cell(2, 2) = 1 And a.Cell(1, 2) = 0, "Matrix: the identity"
End Sub
