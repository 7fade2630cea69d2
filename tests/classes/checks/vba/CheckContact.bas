Option VBASupport 1
Option Explicit

Public Sub Run(iFile As Integer)
    Dim c As Contact
    Set c = New Contact
    Expect iFile, c.Company = "(none)" And c.Phones.Count = 0 And c.FullName = "", "Contact: the defaults"
    c.FirstName = "Ada"
    Expect iFile, c.FullName = "Ada", "Contact: a first name alone"
    c.LastName = "Lovelace"
    c.SetAddress "12 St James's Square", "London", "SW1Y 4JH"
    c.Phones.Add "+44 20 7946 0000"
    Expect iFile, c.FullName = "Ada Lovelace" And c.Street = "12 St James's Square" And c.City = "London", "Contact: name and address"
    Expect iFile, c.AddressLabel() = "Ada Lovelace" & vbCrLf & "12 St James's Square" & vbCrLf & "SW1Y 4JH London", "Contact: the label"
    c.Email = "Ada@Example.org"
    On Error Resume Next
    c.Email = "none"
    Expect iFile, Err.Number = 380 And c.Email = "ada@example.org" And c.Phones.Count = 1, "Contact: e-mail address and phones"
    On Error GoTo 0
End Sub
