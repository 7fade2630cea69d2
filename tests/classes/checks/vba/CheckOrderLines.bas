Option VBASupport 1
Option Explicit

Public Sub Run(iFile As Integer)
    Dim o As OrderLines
    Dim c As Collection
    Set o = New OrderLines
    Expect iFile, o.Count = 0 And o.Total = 0, "OrderLines: empty, the collection not made"
    o.Add 10, "a"
    o.Add 2.5
    Expect iFile, o.Count = 2 And o.Total = 12.5 And o.Item(2) = 2.5 And o.Item("a") = 10, "OrderLines: two lines"
    o.Remove "a"
    Expect iFile, o.Count = 1 And o.Total = 2.5, "OrderLines: one removed"
    Set c = New Collection
    Set o.Order = c
    Expect iFile, o.Order Is c, "OrderLines: the order kept"
End Sub
