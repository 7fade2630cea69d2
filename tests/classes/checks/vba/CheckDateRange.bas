Option VBASupport 1
Option Explicit

Public Sub Run(iFile As Integer)
    Dim r As DateRange
    Dim q As DateRange
    Set r = New DateRange
    Set q = New DateRange
    Expect iFile, r.StartDate = DateSerial(2000, 1, 1) And r.EndDate = DateSerial(2000, 12, 31), "DateRange: the year 2000"
    Expect iFile, r.Days = 366 And r.Contains(DateSerial(2000, 2, 29)), "DateRange: a leap year"
    On Error Resume Next
    r.EndDate = DateSerial(1999, 12, 31)
    Expect iFile, Err.Number = 380 And r.EndDate = DateSerial(2000, 12, 31), "DateRange: no end before the start"
    On Error GoTo 0
    q.Shift 366
    Expect iFile, Not r.Overlaps(q) And q.StartDate = DateSerial(2001, 1, 1), "DateRange: shifted by a year"
    r.Label = "Y2K"
    Expect iFile, r.Label = "Y2K" And r.Description = "2000-01-01 to 2000-12-31", "DateRange: " & r.Description
End Sub
