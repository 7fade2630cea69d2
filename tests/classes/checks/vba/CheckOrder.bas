Option VBASupport 1
Option Explicit

' LibreOffice keeps a class's Public Enum to the class: the values are given as numbers
' (osDraft 0, osPaid 2, osShipped 3, osCancelled 99; opNormal 0, opHigh 1).
Public Sub Run(iFile As Integer)
    Dim o As Order
    Set o = New Order
    Expect iFile, o.Status = 0 And o.Priority = 0 And o.OrderDate = Date, "Order: the defaults"
    Expect iFile, o.DueDate = Date + 14, "Order: due in two weeks"
    o.Number = "A-17"
    o.Advance
    o.Advance
    Expect iFile, o.Status = 2 And o.StatusText = "Paid", "Order: placed and paid"
    o.Advance
    On Error Resume Next
    o.Advance
    Expect iFile, Err.Number = 5 And InStr(Err.Description, "A-17") > 0, "Order: nothing after shipped"
    Err.Clear
    o.Cancel
    Expect iFile, Err.Number = 5 And o.Status = 3, "Order: a shipped order stays"
    On Error GoTo 0
    o.Status = 0
    o.Priority = 1
    o.Cancel
    Expect iFile, o.Status = 99 And o.Priority = 1, "Order: cancelled"
End Sub
