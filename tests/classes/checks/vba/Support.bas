Option VBASupport 1
Option Explicit

' What the checks share, and the one constant of VBA that LibreOffice Basic does not know: the
' classes raise their own errors from vbObjectError.
Public Const vbObjectError As Long = -2147221504

Public Sub Expect(iFile As Integer, bOk As Boolean, sWhat As String)
    If bOk Then
        Print #iFile, "ok: " & sWhat
    Else
        Print #iFile, "failed: " & sWhat
    End If
End Sub
