Option VBASupport 1
Option Explicit

Public Sub Run(iFile As Integer)
    Dim a As ListNode, b As ListNode, c As ListNode
    Set a = New ListNode: Set b = New ListNode: Set c = New ListNode
    a.Value = 1
    Set b.Value = New Collection
    c.Key = "third"
    a.InsertAfter c
    a.InsertAfter b
    Expect iFile, a.NextNode Is b And b.NextNode Is c And c.PreviousNode Is b And c.IsLast, "ListNode: a, b, c"
    Expect iFile, a.Value = 1 And IsObject(b.Value) And c.Key = "third", "ListNode: values and keys"
    b.Unlink
    Expect iFile, a.NextNode Is c And c.PreviousNode Is a And b.NextNode Is Nothing, "ListNode: b taken out"
End Sub
