' Prints each property of the translated class as expected.txt has it.
Module Main
    Function Shown(s As String) As String
        Dim codes As New System.Collections.Generic.List(Of String)()
        For Each c As Char In s
            codes.Add(System.Convert.ToInt32(c).ToString("X"))
        Next
        Return "s:" & String.Join(" ", codes)
    End Function

    Sub Main()
        Dim d As New Defaults()
        System.Console.WriteLine("Quoted " & Shown(d.Quoted))
        System.Console.WriteLine("Path " & Shown(d.Path))
        System.Console.WriteLine("Lines " & Shown(d.Lines))
        System.Console.WriteLine("Tabbed " & Shown(d.Tabbed))
        System.Console.WriteLine("Controls " & Shown(d.Controls))
        System.Console.WriteLine("Accented " & Shown(d.Accented))
        System.Console.WriteLine("Blank " & Shown(d.Blank))
        System.Console.WriteLine("Joined " & Shown(d.Joined))
        System.Console.WriteLine("Quote " & Shown(d.Quote))
        System.Console.WriteLine("Separator " & Shown(d.Separator))
        System.Console.WriteLine("Typographic " & Shown(d.Typographic))
        System.Console.WriteLine("Minus n:" & d.Minus.ToString())
        System.Console.WriteLine("Wide n:" & d.Wide.ToString())
        System.Console.WriteLine("Flag b:" & If(d.Flag, "1", "0"))
        Dim t As Date = d.Started
        System.Console.WriteLine("Started d:" & t.Year.ToString() & "-" & t.Month.ToString() & "-" &
                                 t.Day.ToString() & " " & t.Hour.ToString() & ":" &
                                 t.Minute.ToString() & ":" & t.Second.ToString())
        System.Console.WriteLine("Product n:" & d.Product.ToString())
    End Sub
End Module
