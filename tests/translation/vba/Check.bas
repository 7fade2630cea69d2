Option VBASupport 1
Option Explicit

' Prints each property of the VBA original as expected.txt has it.

Private Function Shown(s As String) As String
    Dim i As Long
    Dim sOut As String
    sOut = "s:"
    For i = 1 To Len(s)
        If i > 1 Then sOut = sOut & " "
        ' LibreOffice's AscW refuses the null character.
        If Mid(s, i, 1) = vbNullChar Then
            sOut = sOut & "0"
        Else
            sOut = sOut & Hex(AscW(Mid(s, i, 1)))
        End If
    Next i
    Shown = sOut
End Function

Public Sub Run(iFile As Integer)
    Dim d As Defaults
    Set d = New Defaults
    Print #iFile, "Quoted " & Shown(d.Quoted)
    Print #iFile, "Path " & Shown(d.Path)
    Print #iFile, "Lines " & Shown(d.Lines)
    Print #iFile, "Tabbed " & Shown(d.Tabbed)
    Print #iFile, "Controls " & Shown(d.Controls)
    Print #iFile, "Accented " & Shown(d.Accented)
    Print #iFile, "Blank " & Shown(d.Blank)
    Print #iFile, "Joined " & Shown(d.Joined)
    Print #iFile, "Quote " & Shown(d.Quote)
    Print #iFile, "Separator " & Shown(d.Separator)
    Print #iFile, "Typographic " & Shown(d.Typographic)
    Print #iFile, "Minus n:" & CStr(d.Minus)
    Print #iFile, "Wide n:" & CStr(d.Wide)
    Print #iFile, "Flag b:" & IIf(d.Flag, "1", "0")
    Print #iFile, "Started d:" & Year(d.Started) & "-" & Month(d.Started) & "-" & Day(d.Started) & " " & Hour(d.Started) & ":" & Minute(d.Started) & ":" & Second(d.Started)
    Print #iFile, "Product n:" & CStr(d.Product)
End Sub
