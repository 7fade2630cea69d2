Option VBASupport 1
Option Explicit

Public Sub Run(iFile As Integer)
    Dim i As InventoryItem
    Set i = New InventoryItem
    Expect iFile, i.ReorderLevel = 5 And i.Quantity = 0 And i.NeedsReorder, "InventoryItem: the defaults"
    i.Sku = "  ab-100 "
    i.Description = "Hex bolts, M8"
    i.UnitPrice = 0.25
    i.Receive 40
    i.Issue 4
    Expect iFile, i.Sku = "AB-100" And i.Description = "Hex bolts, M8", "InventoryItem: Sku made upper case"
    Expect iFile, i.Quantity = 36 And i.StockValue = 9 And Not i.NeedsReorder, "InventoryItem: stock after receiving and issuing"
    On Error Resume Next
    i.Issue 37
    Expect iFile, Err.Number = vbObjectError + 2000 And i.Quantity = 36, "InventoryItem: no more issued than in stock"
    Err.Clear
    i.UnitPrice = -1
    Expect iFile, Err.Number = 380 And i.UnitPrice = 0.25, "InventoryItem: a negative price is refused"
    On Error GoTo 0
    i.Location = "B-12"
    i.Discontinued = True
    i.Quantity = 1
    Expect iFile, i.Location = "B-12" And Not i.NeedsReorder, "InventoryItem: public fields"
End Sub
