Option VBASupport 1
Option Explicit

Public Sub Run(iFile As Integer)
    Dim l As TickerListener
    Dim t As Ticker
    Set l = New TickerListener
    Set t = New Ticker
    Expect iFile, l.Ticker Is Nothing And l.Heard = 0 And l.LastReason = "", "TickerListener: listens to nothing yet"
    Set l.Ticker = t
    Expect iFile, l.Ticker Is t, "TickerListener: the ticker kept"
    Set l.Ticker = Nothing
    Expect iFile, l.Ticker Is Nothing And l.Button Is Nothing, "TickerListener: the ticker let go"
End Sub
