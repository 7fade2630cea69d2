Imports System.Globalization

' A meter whose readings its listeners hear of.
Public Class Meter
    Inherits Object

    Public Reading As Double
    ''' <summary>What the meter shows, as "kWh" &lt;unit&gt;.</summary>
    Public Label As String = "kWh"
    Public Limits As New System.Collections.Generic.List(Of Double)
    Public Serial As Integer?

    Public Sub Reset()
        ' Through the field: no change is told.
        Reading = 0
        Me.Label = "kWh"
    End Sub

    Public Overrides Function ToString() As String
        Return Label & " " & Reading.ToString(CultureInfo.InvariantCulture)
    End Function
End Class
