Option VBASupport 1
Option Explicit

Public Sub Run(iFile As Integer)
    Dim p As CsvParser
    Set p = New CsvParser
    Expect iFile, p.Delimiter = "," And p.QuoteChar = Chr$(34) And p.HasHeader And p.TrimSpaces, "CsvParser: the defaults"
    Expect iFile, p.ParseLine("a, ""b, c"",""say """"hi"""""", d") = 4, "CsvParser: four fields"
    Expect iFile, p.Field(0) = "a" And p.Field(1) = "b, c" And p.Field(2) = "say ""hi""" And p.Field(3) = "d", "CsvParser: quoted fields: " & p.Field(1) & "|" & p.Field(2)
    p.Delimiter = ";"
    p.TrimSpaces = False
    Expect iFile, p.ParseLine("1; 2") = 2 And p.Field(1) = " 2" And p.LineNumber = 2, "CsvParser: another delimiter"
End Sub
