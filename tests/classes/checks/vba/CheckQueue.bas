Option VBASupport 1
Option Explicit

Public Sub Run(iFile As Integer)
    Dim q As Queue
    Dim i As Long
    Dim bOrder As Boolean
    Set q = New Queue
    Expect iFile, q.Count = 0 And Not q.HasItems And q.Name = "queue", "Queue: empty"
    For i = 1 To 20
        q.Enqueue i
    Next i
    Expect iFile, q.Count = 20 And q.Peek = 1, "Queue: twenty items"
    bOrder = True
    For i = 1 To 15
        If q.Dequeue() <> i Then bOrder = False
    Next i
    For i = 21 To 30
        q.Enqueue i
    Next i
    For i = 16 To 30
        If q.Dequeue() <> i Then bOrder = False
    Next i
    Expect iFile, bOrder And q.Count = 0, "Queue: first in, first out across growing"
    q.Name = "jobs"
    On Error Resume Next
    q.Dequeue
    Expect iFile, Err.Number = 5 And InStr(Err.Description, "jobs") = 1, "Queue: an empty queue names itself: " & Err.Description
    On Error GoTo 0
End Sub
