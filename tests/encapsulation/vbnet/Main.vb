Imports System.Collections.Generic
Imports System.ComponentModel

' Uses the encapsulated classes as their callers did: each field's name is now a property's,
' read and written from outside; the classes' own procedures see the same values; the setters
' of the notifying classes raise PropertyChanged once per change, with the property's name.
Module Main
    Private passed As Integer
    Private failed As Integer

    Private Sub Check(what As String, ok As Boolean)
        If ok Then
            passed += 1
        Else
            failed += 1
            Console.WriteLine("failed: " & what)
        End If
    End Sub

    Private Function IsProperty(t As System.Type, name As String) As Boolean
        Return t.GetProperty(name) IsNot Nothing AndAlso t.GetField(name) Is Nothing
    End Function

    Private Sub AccountUses()
        Dim a As New Bank.Account("Ann")
        Check("Account.Holder read", a.Holder = "Ann")
        a.Book(5D, "rent")
        a.Book(2.5D, "food")
        Check("Account.balance seen by Book", a.balance = 7.5D)
        Check("Account.bookings read-only", a.bookings = 2 AndAlso
              GetType(Bank.Account).GetProperty("bookings").CanWrite = False)
        Check("Account.Entries filled by Book", a.Entries.Count = 2 AndAlso a.Entries(1) = "food")
        Check("Account.Describe", a.Describe() = "Ann: 7.5 in 2 Entries (2)")
        a.Holder = "Bob"
        Check("Account.Holder written", a.Describe().StartsWith("Bob: ") AndAlso a.HolderKnown)
        a.balance = 1D
        Check("Account.balance written", a.Describe().StartsWith("Bob: 1 in"))
        a.Entries = New List(Of String) From {"one"}
        Check("Account.Entries written", a.Describe().EndsWith("(1)"))
        Check("Account.Owner made by its New", a.Owner.Name = "Ann" AndAlso a.Owner.Age = 30)
        a.Owner = New Bank.Person("Cy", 4)
        Check("Account.Owner written", a.Owner.Name = "Cy")
        For Each name As String In {"Holder", "Entries", "balance", "bookings", "Owner"}
            Check("Account." & name & " is a property", IsProperty(GetType(Bank.Account), name))
        Next
        Check("Person.Name stays a field", GetType(Bank.Person).GetField("Name") IsNot Nothing)
    End Sub

    Private Sub MeterUses()
        Dim m As New Meter()
        Dim told As New List(Of String)
        AddHandler m.PropertyChanged, Sub(sender As Object, e As PropertyChangedEventArgs)
                                          Check("Meter's sender", sender Is m)
                                          told.Add(e.PropertyName)
                                      End Sub
        Check("Meter is INotifyPropertyChanged", TypeOf m Is INotifyPropertyChanged)
        Check("Meter.Label's default", m.Label = "kWh")
        m.Reading = 2.5
        m.Reading = 2.5
        m.Reading = 3
        m.Label = "kWh"
        m.Label = "MWh"
        m.Serial = 7
        m.Serial = 7
        m.Serial = Nothing
        Dim limits As New List(Of Double)
        m.Limits = limits
        m.Limits = limits
        Check("Meter told once per change", String.Join(",", told) =
              "Reading,Reading,Label,Serial,Serial,Limits")
        Check("Meter.ToString sees the values", m.ToString() = "MWh 3")
        told.Clear()
        m.Reset()
        Check("Meter.Reset sets the fields, untold", m.ToString() = "kWh 0" AndAlso told.Count = 0)
        Check("Meter.Reading read after Reset", m.Reading = 0 AndAlso m.Label = "kWh")
    End Sub

    Private Sub GaugeUses()
        Dim g As New Instruments.Gauge()
        Dim told As New List(Of String)
        AddHandler g.PropertyChanged, Sub(sender As Object, e As PropertyChangedEventArgs)
                                          told.Add(e.PropertyName)
                                      End Sub
        g.Pressure = 1.5F
        g.Pressure = 1.5F
        g.Unit = "psi"
        Check("Gauge's own OnPropertyChanged raised", g.Told = 2 AndAlso
              String.Join(",", told) = "Pressure,Unit")
        Check("Gauge.Show sees the values", g.Show() = "1.5(psi)")
    End Sub

    Private Sub ShapeUses()
        Dim c As New Geometry.Circle()
        Check("Circle keeps its fields", GetType(Geometry.Circle).GetField("Radius") IsNot Nothing)
        Check("Circle.Area", c.Area() > 3.14 AndAlso c.Area() < 3.15)
        Dim s As New Geometry.Square()
        Check("Square.Side's default", s.Side = 2.0 AndAlso s.Area() = 4.0)
        s.Side = 3.0
        Check("Square.Side written", s.Area() = 9.0)
        s.MoveBy(4)
        Check("Square.MoveBy moves its field", s.Corner.X = 4)
        Dim p As Geometry.Point
        p.Y = 2
        s.Corner = p
        Check("Square.Corner written", s.Corner.Y = 2 AndAlso s.Corner.X = 0)
        Check("Square.Side is a property", IsProperty(GetType(Geometry.Square), "Side"))
    End Sub

    Sub Main()
        AccountUses()
        MeterUses()
        GaugeUses()
        ShapeUses()
        Console.WriteLine(passed.ToString() & " passed, " & failed.ToString() & " failed")
        If failed > 0 Then Environment.Exit(1)
    End Sub
End Module
