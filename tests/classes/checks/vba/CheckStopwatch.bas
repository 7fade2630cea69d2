Option VBASupport 1
Option Explicit

' The performance counter is Windows' own: the check stays off Start.
Public Sub Run(iFile As Integer)
    Dim w As Stopwatch
    Set w = New Stopwatch
    Expect iFile, w.Label = "Stopwatch" And Not w.Running And w.Elapsed = 0 And w.Laps.Count = 0, "Stopwatch: the defaults"
    w.Label = "import"
    w.Lap
    w.StopTiming
    Expect iFile, w.Label = "import" And w.Laps.Count = 1 And w.Laps.Item(1) = 0, "Stopwatch: a lap while stopped"
    w.Reset
    Expect iFile, w.Laps.Count = 0, "Stopwatch: Reset"
End Sub
