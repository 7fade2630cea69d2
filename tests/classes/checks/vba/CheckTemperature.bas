Option VBASupport 1
Option Explicit

Public Sub Run(iFile As Integer)
    Dim t As Temperature
    Set t = New Temperature
    Expect iFile, t.Station = "????" And t.Celsius = 0 And t.Kelvin = 273.15, "Temperature: the defaults"
    t.Fahrenheit = 212
    Expect iFile, t.Celsius = 100 And t.Fahrenheit = 212, "Temperature: Fahrenheit sets Celsius"
    t.Station = "EBBR"
    t.TakenAt = DateSerial(2024, 7, 1) + TimeSerial(14, 30, 0)
    Expect iFile, t.ToText() = "EBBR 14:30 100" & Mid$(Format$(0.5, "0.0"), 2, 1) & "0 °C", "Temperature: " & t.ToText()
End Sub
