Option VBASupport 1
Option Explicit

Public Sub Run(iFile As Integer)
    Dim c As CircleShape
    Set c = New CircleShape
    Expect iFile, c.Radius = 1 And c.Diameter = 2, "CircleShape: the unit circle"
    c.Diameter = 10
    Expect iFile, c.Radius = 5 And Abs(c.Area - 78.5398163397448) < 0.000001, "CircleShape: the diameter sets the radius"
    c.CenterX = 1: c.CenterY = -1
    Expect iFile, c.Contains(5, 2) And Not c.Contains(7, -1), "CircleShape: Contains"
    On Error Resume Next
    c.Radius = -1
    Expect iFile, Err.Number = 380 And c.Radius = 5, "CircleShape: no negative radius"
    On Error GoTo 0
End Sub
