Option VBASupport 1
Option Explicit

' LibreOffice Basic raises no events: the ticker's own state is checked.
Public Sub Run(iFile As Integer)
    Dim t As Ticker
    Set t = New Ticker
    Expect iFile, t.Interval = 1000 And t.Name = "ticker" And Not t.Enabled, "Ticker: the defaults"
    t.Advance
    Expect iFile, t.Count = 0, "Ticker: no tick while disabled"
    t.Enabled = True
    t.Advance
    t.Advance
    Expect iFile, t.Count = 2 And t.Enabled, "Ticker: two ticks"
    t.Name = "clock"
    t.Interval = 250
    t.Reset
    Expect iFile, t.Count = 0 And t.Name = "clock" And t.Interval = 250, "Ticker: Reset, Name and Interval"
End Sub
