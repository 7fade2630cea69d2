Option VBASupport 1
Option Explicit

Public Sub Run(iFile As Integer)
    Dim b As StringBuilder
    Dim i As Integer
    Set b = New StringBuilder
    Expect iFile, b.Length = 0 And b.Growth = 256 And b.Capacity = 256, "StringBuilder: the defaults"
    b.Append("ab").Append("cd").AppendLine "e"
    Expect iFile, b.Text = "abcde" & vbCrLf And b.Length = 7 And b.Appends = 3, "StringBuilder: chained appends"
    For i = 1 To 100
        b.Append "xyz"
    Next i
    Expect iFile, b.Length = 307 And b.Capacity >= 307 And Right$(b.ToString(), 3) = "xyz", "StringBuilder: the buffer grew"
    b.Clear
    Expect iFile, b.Text = "" And b.Capacity >= 307, "StringBuilder: Clear keeps the buffer"
End Sub
