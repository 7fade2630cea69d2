Option VBASupport 1
Option Explicit

Public Sub Run(iFile As Integer)
    Dim p As Point3D
    Dim q As Point3D
    Set p = New Point3D
    p.X = 1: p.Y = 2: p.Z = 2
    Expect iFile, p.Length = 3, "Point3D: the length"
    Set q = p.Clone()
    q.Move 3, 4, 0
    Expect iFile, q.X = 4 And q.Y = 6 And q.Z = 2 And p.X = 1 And p.DistanceTo(q) = 5, "Point3D: a moved clone"
End Sub
