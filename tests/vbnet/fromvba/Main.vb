' Uses the VB.NET classes that propwright-gen --from-code --style vbnet made of hand-written VBA
' class modules (tests/classes/vba): each property starts at the default that the VBA class gives
' it in Class_Initialize, and each value written reads back.
Module Main
    Private checks As Integer
    Private failures As Integer

    Private Sub Check(what As String, holds As Boolean)
        checks += 1
        If Not holds Then
            failures += 1
            System.Console.WriteLine("failed: " & what)
        End If
    End Sub

    Sub Main()
        Dim point As New Point3D()
        Check("Point3D.X starts at 0", point.X = 0)
        point.X = 1.5
        point.Y = -2
        point.Z = 1.0E+300
        Check("Point3D.X", point.X = 1.5)
        Check("Point3D.Y", point.Y = -2)
        Check("Point3D.Z", point.Z = 1.0E+300)

        Dim rectangle As New RectangleShape()
        Check("RectangleShape.Width starts at 10", rectangle.Width = 10)
        Check("RectangleShape.Caption starts as Rectangle", rectangle.Caption = "Rectangle")
        rectangle.Width = 2.25
        rectangle.Caption = "Door"
        Check("RectangleShape.Width", rectangle.Width = 2.25)
        Check("RectangleShape.Caption", rectangle.Caption = "Door")

        Dim settings As New SettingsStore()
        Check("SettingsStore.Count starts at 0", settings.Count = 0)
        Check("SettingsStore.FileName starts as settings.ini", settings.FileName = "settings.ini")
        Check("SettingsStore.AutoSave starts off", Not settings.AutoSave)
        settings.FileName = "other.ini"
        settings.AutoSave = True
        Check("SettingsStore.FileName", settings.FileName = "other.ini")
        Check("SettingsStore.AutoSave", settings.AutoSave)

        Dim range As New DateRange()
        Check("DateRange.StartDate starts on 2000-01-01", range.StartDate = New Date(2000, 1, 1))
        Check("DateRange.Label starts as Nothing", range.Label Is Nothing)
        range.StartDate = New Date(2026, 12, 24)
        range.Label = "Winter sale"
        Check("DateRange.StartDate", range.StartDate = New Date(2026, 12, 24))
        Check("DateRange.Label", range.Label = "Winter sale")

        Dim ticker As New Ticker()
        Check("Ticker.Interval starts at 1000", ticker.Interval = 1000)
        Check("Ticker.Count starts at 0", ticker.Count = 0)
        Check("Ticker.Name starts as ticker", ticker.Name = "ticker")
        ticker.Interval = 250
        ticker.Name = "clock"
        Check("Ticker.Interval", ticker.Interval = 250)
        Check("Ticker.Name", ticker.Name = "clock")

        Dim builder As New StringBuilder()
        Check("StringBuilder.Growth starts at 256", builder.Growth = 256)
        Check("StringBuilder.Length starts at 0", builder.Length = 0)
        Check("StringBuilder.Appends starts at 0", builder.Appends = 0)
        builder.Growth = 4096
        Check("StringBuilder.Growth", builder.Growth = 4096)

        Dim queue As New Queue()
        Check("Queue.Name starts as queue", queue.Name = "queue")
        queue.Name = "jobs"
        Check("Queue.Name", queue.Name = "jobs")

        System.Console.WriteLine(checks & " checks: " & (checks - failures) & " passed, " &
                                 failures & " failed")
        If failures > 0 Then System.Environment.Exit(1)
    End Sub
End Module
