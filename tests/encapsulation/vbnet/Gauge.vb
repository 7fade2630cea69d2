Imports System.ComponentModel

Namespace Instruments
    ' A gauge that tells of its changes already, by its own event and Sub.
    Public Class Gauge
        Implements INotifyPropertyChanged

        Public Event PropertyChanged As PropertyChangedEventHandler _
            Implements INotifyPropertyChanged.PropertyChanged

        Public Pressure As Single
        Private mUnit As String = "bar"

        Public Property Told As Integer

        Protected Sub OnPropertyChanged(propertyName As String)
            Told += 1
            RaiseEvent PropertyChanged(Me, New PropertyChangedEventArgs(propertyName))
        End Sub

        Public Function Show() As String
            Dim unit As String = "(" & mUnit & ")"
            Return Pressure.ToString(System.Globalization.CultureInfo.InvariantCulture) & unit
        End Function
    End Class
End Namespace
