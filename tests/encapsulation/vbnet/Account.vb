Option Strict On

Imports System.Collections.Generic

Namespace Bank

    ''' <summary>A bank account with its holder and its entries.</summary>
    <Serializable>
    Public Class Account

        ''' <summary>Who holds the account: "Holder" &amp; co.</summary>
        Public Holder As String = "nobody"
        ' The lines booked, newest last
        Public Entries As New List(Of String)()
        Private _balance As Decimal
        Dim bookings As Integer
        Public Owner As Person = New Person("Ann", 30)

        ''' <summary>One booking's amount and text.</summary>
        Public Structure Booking
            Public Amount As Decimal
            Public Text As String
        End Structure

        Public Sub New(holder As String)
            ' The parameter hides the field: Me.Holder is the field.
            Me.Holder = holder
        End Sub

        Public Sub Book(amount As Decimal, text As String)
            Dim b As Booking
            b.Amount = amount
            b.Text = text
            _balance += b.Amount
            bookings = bookings + 1
            Entries.Add(b.Text)
        End Sub

        Public Function Describe() As String
            Dim Entries As String = "Entries"
            Return Holder & ": " & _balance.ToString(System.Globalization.CultureInfo.InvariantCulture) &
                " in " & bookings.ToString() & " " & Entries & " (" & Me.Entries.Count.ToString() & ")"
        End Function

        Public ReadOnly Property HolderKnown As Boolean
            Get
                Return Holder <> "nobody"
            End Get
        End Property
    End Class

    Public Class Person
        Public Name As String
        Public Age As Integer

        Public Sub New(name As String, age As Integer)
            Me.Name = name
            Me.Age = age
        End Sub
    End Class

End Namespace
